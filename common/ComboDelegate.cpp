/*
 * Moves a cell's value as text between the model and a combo box: the display text selects the
 * item, and the chosen item's text goes back under the edit role, so item positions are not
 * stored.
 */
#include "ComboDelegate.h"

#include <QComboBox>

ComboDelegate::ComboDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* ComboDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* combo = new QComboBox(parent);
    combo->setEditable(false);
    combo->setMinimumHeight(20);
    return combo;
}

void ComboDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    const QString text = index.data(Qt::DisplayRole).toString();
    // Whole and case-sensitive: a cell holding "RTL" does not select an item "rtl".
    const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0)
    {
        combo->setCurrentIndex(found);
    }
    else
    {
        combo->setEditText(text);
    }
}

void ComboDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    model->setData(index, qobject_cast<QComboBox*>(editor)->currentText(), Qt::EditRole);
}
