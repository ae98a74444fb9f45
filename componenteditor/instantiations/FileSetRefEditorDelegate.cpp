/*
 * Offers the component's file set names in a combo box when a cell is edited, then selects the
 * entry that matches the cell's text.
 */
#include "FileSetRefEditorDelegate.h"

#include <docmodel/component/Component.h>

#include <QComboBox>

FileSetRefEditorDelegate::FileSetRefEditorDelegate(QSharedPointer<Component> component, QObject* parent) :
    ComboDelegate(parent),
    component_(component)
{
}

QWidget* FileSetRefEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(ComboDelegate::createEditor(parent, option, index));
    combo->addItems(component_->getFileSetNames());
    return combo;
}

void FileSetRefEditorDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo)
    {
        return;
    }
    // A name the component does not have gives -1 from findText(), which leaves the combo box with
    // no current item.
    combo->setCurrentIndex(combo->findText(index.data(Qt::DisplayRole).toString(), Qt::MatchFixedString));
}
