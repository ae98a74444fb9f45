/*
 * Lets the user pick a known tag or type a new one, moving the text between the model and an
 * editable combo box. An editor of any other class is left to QStyledItemDelegate.
 */
#include "PortTagEditorDelegate.h"

#include <QComboBox>

namespace
{
// The text of the list editor's row for a new item.
const QString NEW_ITEM_TEXT = QStringLiteral("Double click to add new item.");
}

PortTagEditorDelegate::PortTagEditorDelegate(const QStringList& knownTags, QObject* parent) :
    QStyledItemDelegate(parent),
    knownTags_(knownTags)
{
}

QWidget* PortTagEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& /*option*/,
    const QModelIndex& /*index*/) const
{
    auto* editor = new QComboBox(parent);
    editor->setEditable(true);
    editor->addItems(knownTags_);
    return editor;
}

void PortTagEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
    {
        QStyledItemDelegate::setEditorData(editor, index);
        return;
    }
    const QString text = index.data(Qt::DisplayRole).toString();
    // The row for a new item opens with an empty field, so its prompt isn't taken for a tag. As
    // the box is editable, a tag missing from its list is still shown.
    combo->setCurrentText(text == NEW_ITEM_TEXT ? QString() : text);
}

void PortTagEditorDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
    {
        QStyledItemDelegate::setModelData(editor, model, index);
        return;
    }
    model->setData(index, combo->currentText(), Qt::EditRole);
}
