/*
 * Chooses the cell editors for a table of property names and values, working from a list of
 * allowed properties. The list is read each time an editor is opened, so a new list takes effect
 * at the next edit. Columns other than name and value fall back to the base delegate.
 */
#include "PropertyValueDelegate.h"

#include "PropertyValueModel.h"

#include <docmodel/designconfiguration/ComProperty.h>

#include <QComboBox>
#include <QLineEdit>

PropertyValueDelegate::PropertyValueDelegate(QObject* parent) : DefinitionCellDelegate(parent)
{
}

void PropertyValueDelegate::setAllowedProperties(const QList<QSharedPointer<ComProperty>>& properties)
{
    allowedProperties_ = properties;
}

QWidget* PropertyValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == PropertyValueModel::NAME)
    {
        // Required properties are left out because the model gives them rows of their own with
        // fixed names. If A is required and B and C are optional, the list offers B and C.
        QStringList optionalNames;
        for (const QSharedPointer<ComProperty>& property : allowedProperties_)
        {
            if (!property->isRequired())
            {
                optionalNames.append(property->name());
            }
        }
        return createComboBox(parent, optionalNames, false);
    }
    if (index.column() == PropertyValueModel::VALUE)
    {
        return createLineEdit(parent);
    }
    return DefinitionCellDelegate::createEditor(parent, option, index);
}
