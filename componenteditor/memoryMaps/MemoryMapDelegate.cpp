/*
 * Chooses an editor for each column of the memory map table and moves values between editor and
 * model. Usage, access and volatility use combo boxes, names a validated line editor, and the
 * remaining columns the expression delegate. For usage and access the box position is the enum
 * value, converted to text on the way to the model and back from text on the way to the editor.
 */
#include "MemoryMapDelegate.h"

#include "MemoryMapModel.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/UsageComboBox.h>
#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/General.h>
#include <docmodel/common/NameValidator.h>

#include <QLineEdit>

MemoryMapDelegate::MemoryMapDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

QWidget* MemoryMapDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case MemoryMapModel::NAME:
    {
        // Calls the plain Qt delegate, passing over ExpressionDelegate, so a name is edited as
        // simple text and not as an expression.
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        {
            // The line editor owns the validator, which is therefore deleted with it.
            lineEdit->setValidator(new NameValidator(lineEdit));
            connect(lineEdit, &QLineEdit::editingFinished, this, &MemoryMapDelegate::commitAndCloseEditor,
                Qt::UniqueConnection);
        }
        return editor;
    }
    case MemoryMapModel::USAGE: return new UsageComboBox(parent);
    case MemoryMapModel::ACCESS: return new AccessComboBox(parent);
    case MemoryMapModel::VOLATILE: return new BooleanComboBox(parent);
    default: return ExpressionDelegate::createEditor(parent, option, index);
    }
}

void MemoryMapDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (index.column() == MemoryMapModel::USAGE && combo)
    {
        // The entries of the box must stand in the order of the enum, because its value is used as
        // the position. USAGE_COUNT is the fallback handed over for a text that names no usage.
        combo->setCurrentIndex(General::str2Usage(text, General::USAGE_COUNT));
    }
    else if (index.column() == MemoryMapModel::ACCESS && combo)
    {
        combo->setCurrentIndex(AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT));
    }
    else if (auto* booleanCombo = qobject_cast<BooleanComboBox*>(editor))
    {
        booleanCombo->setCurrentValue(text);
    }
    else
    {
        ExpressionDelegate::setEditorData(editor, index);
    }
}

void MemoryMapDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (index.column() == MemoryMapModel::USAGE && combo)
    {
        // The inverse of the step in setEditorData(): the position becomes the enum value, and the
        // model receives its text.
        model->setData(index, General::usage2Str(static_cast<General::Usage>(combo->currentIndex())), Qt::EditRole);
    }
    else if (index.column() == MemoryMapModel::ACCESS && combo)
    {
        model->setData(index, AccessTypes::access2Str(static_cast<AccessTypes::Access>(combo->currentIndex())),
            Qt::EditRole);
    }
    else if (auto* booleanCombo = qobject_cast<BooleanComboBox*>(editor))
    {
        model->setData(index, booleanCombo->getCurrentValue(), Qt::EditRole);
    }
    else
    {
        ExpressionDelegate::setModelData(editor, model, index);
    }
}

bool MemoryMapDelegate::columnAcceptsExpression(int column) const
{
    // The addresses, sizes and presence are expressions; names, descriptions and the combo box
    // columns are not.
    return column == MemoryMapModel::BASE_ADDRESS || column == MemoryMapModel::RANGE ||
        column == MemoryMapModel::WIDTH || column == MemoryMapModel::IS_PRESENT;
}

int MemoryMapDelegate::descriptionColumn() const
{
    return MemoryMapModel::DESCRIPTION;
}

void MemoryMapDelegate::commitAndCloseEditor()
{
    // sender() is the line editor whose signal called this slot; on a direct call it is null and
    // nothing happens.
    if (auto* editor = qobject_cast<QWidget*>(sender()))
    {
        // The commit has to come before the close, since the view reads the text from the editor
        // and may discard it once closed.
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
