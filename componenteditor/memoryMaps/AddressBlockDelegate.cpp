/*
 * Chooses the editors of the registers table and carries values between them and the model.
 * Volatile and access cells use combo boxes, and the rest is left to ExpressionDelegate. A value
 * travels as text in both directions: setEditorData reads the displayed text, and setModelData
 * writes text back under the edit role, where the model interprets it.
 */
#include "AddressBlockDelegate.h"

#include "AddressBlockModel.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <docmodel/common/AccessTypes.h>

AddressBlockDelegate::AddressBlockDelegate(QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

QWidget* AddressBlockDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case AddressBlockModel::VOLATILE: return new BooleanComboBox(parent);
    case AddressBlockModel::ACCESS: return new AccessComboBox(parent);
    default: return ExpressionDelegate::createEditor(parent, option, index);
    }
}

void AddressBlockDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    auto* accessCombo = qobject_cast<AccessComboBox*>(editor);
    if (auto* booleanCombo = qobject_cast<BooleanComboBox*>(editor))
    {
        booleanCombo->setCurrentValue(text);
    }
    else if (index.column() == AddressBlockModel::ACCESS && accessCombo)
    {
        // The combo box index and the numeric value of AccessTypes::Access are treated as the same
        // number, here and in setModelData. The items of the combo box must therefore stand in the
        // order of the enum.
        accessCombo->setCurrentIndex(AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT));
    }
    else
    {
        ExpressionDelegate::setEditorData(editor, index);
    }
}

void AddressBlockDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* accessCombo = qobject_cast<AccessComboBox*>(editor);
    if (auto* booleanCombo = qobject_cast<BooleanComboBox*>(editor))
    {
        // The model stores "true" and "false" as a volatile setting and takes any other text as
        // clearing it.
        model->setData(index, booleanCombo->getCurrentValue(), Qt::EditRole);
    }
    else if (index.column() == AddressBlockModel::ACCESS && accessCombo)
    {
        model->setData(index, AccessTypes::access2Str(static_cast<AccessTypes::Access>(accessCombo->currentIndex())),
            Qt::EditRole);
    }
    else
    {
        ExpressionDelegate::setModelData(editor, model, index);
    }
}

// The same four columns are registered with the proxy in AddressBlockEditor and listed in the
// model's isExpressionColumn. A new expression column has to be added in all three places.
bool AddressBlockDelegate::columnAcceptsExpression(int column) const
{
    return column == AddressBlockModel::OFFSET || column == AddressBlockModel::SIZE ||
        column == AddressBlockModel::DIMENSION || column == AddressBlockModel::IS_PRESENT;
}

int AddressBlockDelegate::descriptionColumn() const
{
    return AddressBlockModel::DESCRIPTION;
}
