/*
 * Picks an editor by column for the cells of the memory map table, fills it from the model and
 * writes its text back. createEditor(), setEditorData() and setModelData() branch on the same
 * columns, so a column with its own editor has to be handled in all three; the rest falls through
 * to ExpressionDelegate. The line edits made here finish through commitAndCloseEditor().
 */
#include "MemoryMapsDelegate.h"

#include "MemoryMapsModel.h"

#include <expressions/editors/ReferenceSelector.h>

#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

MemoryMapsDelegate::MemoryMapsDelegate(QCompleter* parameterCompleter, QSharedPointer<ParameterFinder> parameterFinder,
    const QStringList& remapStateNames, QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent),
    remapStateNames_(remapStateNames)
{
}

void MemoryMapsDelegate::setRemapStateNames(const QStringList& remapStateNames)
{
    // createEditor() reads this list each time it builds a selector, so new names show from the
    // next opened editor on.
    remapStateNames_ = remapStateNames;
}

QWidget* MemoryMapsDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case MemoryMapsModel::NAME:
    {
        auto* lineEdit = new QLineEdit(parent);
        connect(lineEdit, &QLineEdit::editingFinished, this, &MemoryMapsDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return lineEdit;
    }
    case MemoryMapsModel::REMAP_STATE:
    {
        auto* selector = new ReferenceSelector(parent);
        selector->refresh(remapStateNames_);
        return selector;
    }
    case MemoryMapsModel::ADDRESS_UNIT_BITS:
    {
        auto* lineEdit = new QLineEdit(parent);
        // The pattern also matches an empty text, so the user can clear the cell.
        lineEdit->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), lineEdit));
        connect(lineEdit, &QLineEdit::editingFinished, this, &MemoryMapsDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return lineEdit;
    }
    default: return ExpressionDelegate::createEditor(parent, option, index);
    }
}

void MemoryMapsDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const int column = index.column();
    if (column == MemoryMapsModel::NAME || column == MemoryMapsModel::ADDRESS_UNIT_BITS)
    {
        if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        {
            lineEdit->setText(index.data(Qt::DisplayRole).toString());
            return;
        }
    }
    if (column == MemoryMapsModel::REMAP_STATE)
    {
        if (auto* selector = qobject_cast<ReferenceSelector*>(editor))
        {
            QString state = index.data(Qt::DisplayRole).toString();
            // The model displays this phrase for a remap whose state is empty. It is no state
            // name, so the selector is asked for an empty one instead.
            if (state == tr("No remap state selected."))
            {
                state.clear();
            }
            selector->selectItem(state);
            return;
        }
    }
    ExpressionDelegate::setEditorData(editor, index);
}

void MemoryMapsDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const int column = index.column();
    if (column == MemoryMapsModel::NAME)
    {
        if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        {
            model->setData(index, lineEdit->text(), Qt::EditRole);
            return;
        }
    }
    if (column == MemoryMapsModel::REMAP_STATE)
    {
        if (auto* selector = qobject_cast<ReferenceSelector*>(editor))
        {
            model->setData(index, selector->currentText(), Qt::EditRole);
            return;
        }
    }
    if (column == MemoryMapsModel::ADDRESS_UNIT_BITS)
    {
        if (auto* lineEdit = qobject_cast<QLineEdit*>(editor))
        {
            const QString text = lineEdit->text();
            // setText() bypasses the validator, so an untouched "2*4" arrives here as unacceptable
            // input. Going on would store 0, because toULongLong() can't read it. An untouched "8"
            // is acceptable and is simply written again.
            if (text == index.data(Qt::EditRole).toString() && !lineEdit->hasAcceptableInput())
            {
                return;
            }
            // An empty cell leaves the bits unset, which means 8; a number loses its leading zeros.
            model->setData(index, text.isEmpty() ? QString() : QString::number(text.toULongLong()),
                Qt::EditRole);
            return;
        }
    }
    ExpressionDelegate::setModelData(editor, model, index);
}

bool MemoryMapsDelegate::columnAcceptsExpression(int column) const
{
    // Has to name the same column as MemoryMapsModel::isValidExpressionColumn().
    return column == MemoryMapsModel::IS_PRESENT;
}

int MemoryMapsDelegate::descriptionColumn() const
{
    return MemoryMapsModel::DESCRIPTION;
}

void MemoryMapsDelegate::commitAndCloseEditor()
{
    // sender() is the line edit that has just finished, so this works only when called through a
    // signal.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (editor)
    {
        // The commit comes first, because closing lets the view dispose of the editor while its
        // text is still to be read.
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
