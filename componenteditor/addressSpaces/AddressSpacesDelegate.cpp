/*
 * Tells the base expression delegate which column of AddressSpacesModel holds the description and
 * which take expressions: range, width and presence, the same three as the model's
 * isExpressionColumn().
 */
#include "AddressSpacesDelegate.h"

#include "AddressSpacesModel.h"

AddressSpacesDelegate::AddressSpacesDelegate(QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

int AddressSpacesDelegate::descriptionColumn() const
{
    return AddressSpacesModel::DESCRIPTION;
}

bool AddressSpacesDelegate::columnAcceptsExpression(int column) const
{
    return column == AddressSpacesModel::RANGE || column == AddressSpacesModel::WIDTH ||
        column == AddressSpacesModel::IS_PRESENT;
}
