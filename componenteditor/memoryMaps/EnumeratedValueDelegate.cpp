/*
 * Edits the usage column through a fixed choice of texts and leaves the other columns to the base
 * delegate. The box is filled from the cell's display text, and the chosen text goes back through
 * the model's setData() under the edit role.
 */
#include "EnumeratedValueDelegate.h"

#include "EnumeratedValueModel.h"

#include <QComboBox>

EnumeratedValueDelegate::EnumeratedValueDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* EnumeratedValueDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() != EnumeratedValueModel::USAGE)
    {
        return QStyledItemDelegate::createEditor(parent, option, index);
    }

    auto* usageSelector = new QComboBox(parent);
    usageSelector->setEditable(false);
    // The empty last entry lets the user choose no usage; the model reads it with USAGE_UNSET as
    // the fallback.
    usageSelector->addItems({tr("read-write"), tr("read"), tr("write"), QString()});
    return usageSelector;
}

void EnumeratedValueDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* usageSelector = qobject_cast<QComboBox*>(editor);
    if (index.column() == EnumeratedValueModel::USAGE && usageSelector)
    {
        // MatchFixedString ignores case. A text that matches no entry gives -1, which leaves the
        // box without a selection.
        usageSelector->setCurrentIndex(
            usageSelector->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchFixedString));
        return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
}

void EnumeratedValueDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    auto* usageSelector = qobject_cast<QComboBox*>(editor);
    if (index.column() == EnumeratedValueModel::USAGE && usageSelector)
    {
        model->setData(index, usageSelector->currentText(), Qt::EditRole);
        return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
}
