/*
 * Creates, fills and reads the cell editors of the API interfaces table, choosing by column in
 * each of the three steps. The steps must agree on the widget type: a column that gets a line edit
 * in createEditor() is also read as one later. Both text and dependency cells exchange plain
 * display text with the model, which does any conversion.
 */
#include "ApiInterfacesDelegate.h"

#include "ApiInterfacesModel.h"

#include <QComboBox>
#include <QLineEdit>

ApiInterfacesDelegate::ApiInterfacesDelegate(QObject* parent) : QStyledItemDelegate(parent)
{
}

QWidget* ApiInterfacesDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    switch (index.column())
    {
    case ApiInterfacesModel::NAME_COLUMN:
    case ApiInterfacesModel::DISPLAY_NAME_COLUMN:
    case ApiInterfacesModel::DESCRIPTION_COLUMN:
    {
        auto* editor = new QLineEdit(parent);
        connect(editor, &QLineEdit::editingFinished, this, &ApiInterfacesDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return editor;
    }
    case ApiInterfacesModel::API_DEFINITION_COLUMN:
        // Without an editor widget the view opens nothing, so the cell cannot be typed into.
        return nullptr;
    case ApiInterfacesModel::DEPENDENCY_COLUMN:
    {
        auto* combo = new QComboBox(parent);
        combo->setEditable(false);
        combo->addItem(tr("requester"));
        combo->addItem(tr("provider"));
        // "requester" is the starting choice and remains if setEditorData() finds no matching
        // item.
        combo->setCurrentIndex(0);
        return combo;
    }
    default:
        return QStyledItemDelegate::createEditor(parent, option, index);
    }
}

void ApiInterfacesDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    const QString text = index.data(Qt::DisplayRole).toString();
    switch (index.column())
    {
    case ApiInterfacesModel::NAME_COLUMN:
    case ApiInterfacesModel::DISPLAY_NAME_COLUMN:
    case ApiInterfacesModel::DESCRIPTION_COLUMN:
        if (auto* line = qobject_cast<QLineEdit*>(editor))
        {
            line->setText(text);
        }
        return;
    case ApiInterfacesModel::API_DEFINITION_COLUMN:
        return;
    case ApiInterfacesModel::DEPENDENCY_COLUMN:
        if (auto* combo = qobject_cast<QComboBox*>(editor))
        {
            // The match is exact and case-sensitive. The text "provider" gives index 1, while an
            // unknown text gives -1 and leaves the selection alone.
            const int found = combo->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive);
            if (found >= 0)
            {
                combo->setCurrentIndex(found);
            }
        }
        return;
    default:
        QStyledItemDelegate::setEditorData(editor, index);
    }
}

void ApiInterfacesDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    switch (index.column())
    {
    case ApiInterfacesModel::NAME_COLUMN:
    case ApiInterfacesModel::DISPLAY_NAME_COLUMN:
    case ApiInterfacesModel::DESCRIPTION_COLUMN:
        if (auto* line = qobject_cast<QLineEdit*>(editor))
        {
            model->setData(index, line->text(), Qt::EditRole);
        }
        return;
    case ApiInterfacesModel::API_DEFINITION_COLUMN:
        return;
    case ApiInterfacesModel::DEPENDENCY_COLUMN:
        if (auto* combo = qobject_cast<QComboBox*>(editor))
        {
            // The item's text is passed on, not its index, because the model's setData() parses
            // the direction from text.
            model->setData(index, combo->currentText(), Qt::EditRole);
        }
        return;
    default:
        QStyledItemDelegate::setModelData(editor, model, index);
    }
}

void ApiInterfacesDelegate::commitAndCloseEditor()
{
    // sender() is set only while a signal is being handled, so this slot does nothing when called
    // directly.
    auto* editor = qobject_cast<QWidget*>(sender());
    if (editor)
    {
        // Committing has to come first: it makes the view read the text through setModelData(),
        // which needs the editor still open.
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
