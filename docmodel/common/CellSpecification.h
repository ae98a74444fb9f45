#pragma once

#include "DocmodelExport.h"

#include <QString>

// Drive or load constraint of a wire port: a cell function or a cell class, never both.
class DOCMODEL_EXPORT CellSpecification
{
public:
    enum CellStrength
    {
        LOW = 0,
        MEDIAN,
        HIGH,
        STRENGTH_UNSPECIFIED
    };

    enum CellClass
    {
        COMBINATORIAL = 0,
        SEQUENTIAL,
        CLASS_UNSPECIFIED
    };

    CellSpecification() = default;

    int getCellStrength() const;
    void setCellStrength(int strength);

    QString getCellFunction() const;
    // Also clears the class.
    void setCellFunction(const QString& function);
    // A function that a document names in the "other" attribute, as it may name any, a standard
    // one too: it is written back there. Also clears the class.
    void setOtherCellFunction(const QString& function);
    // Whether the function was named in the "other" attribute; setting a function or a class
    // clears it.
    bool isOtherCellFunction() const;

    int getCellClass() const;
    // Also clears the function.
    void setCellClass(int cellClass);

private:
    int strength_ = STRENGTH_UNSPECIFIED;
    QString function_;
    int class_ = CLASS_UNSPECIFIED;
    bool otherFunction_ = false;
};
