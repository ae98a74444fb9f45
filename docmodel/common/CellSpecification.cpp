/*
 * Keeps a cell function and a cell class from being set together by letting the setter of one
 * reset the other; the strength is independent of both.
 */
#include "CellSpecification.h"

int CellSpecification::getCellStrength() const { return strength_; }
void CellSpecification::setCellStrength(int strength) { strength_ = strength; }

QString CellSpecification::getCellFunction() const { return function_; }

void CellSpecification::setCellFunction(const QString& function)
{
    function_ = function;
    class_ = CLASS_UNSPECIFIED;
    otherFunction_ = false;
}

void CellSpecification::setOtherCellFunction(const QString& function)
{
    // This call clears the flag, so the flag can be set only after it.
    setCellFunction(function);
    otherFunction_ = true;
}

bool CellSpecification::isOtherCellFunction() const { return otherFunction_; }

int CellSpecification::getCellClass() const { return class_; }

void CellSpecification::setCellClass(int cellClass)
{
    class_ = cellClass;
    function_.clear();
    otherFunction_ = false;
}
