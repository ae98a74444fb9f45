/*
 * Picks the cell editor by column: a text line for free text, a combo box where values are
 * suggested, and the base class's choice for any other column.
 */
#include "ComPropertyDelegate.h"

#include "ComPropertyModel.h"

#include <QComboBox>
#include <QLineEdit>

ComPropertyDelegate::ComPropertyDelegate(QObject* parent) : DefinitionCellDelegate(parent)
{
}

QWidget* ComPropertyDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case ComPropertyModel::NAME:
    case ComPropertyModel::DEFAULT_VALUE:
    case ComPropertyModel::DESCRIPTION:
        return createLineEdit(parent);
    case ComPropertyModel::REQUIRED:
        // These are the texts ComPropertyModel::setData() expects: "true" sets the flag, anything
        // else clears it.
        return createComboBox(parent, {QStringLiteral("false"), QStringLiteral("true")}, false);
    case ComPropertyModel::TYPE:
        return createComboBox(parent,
            {QStringLiteral("integer"), QStringLiteral("ip_address"), QStringLiteral("string")}, true);
    default:
        return DefinitionCellDelegate::createEditor(parent, option, index);
    }
}
