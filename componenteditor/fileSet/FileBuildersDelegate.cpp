/*
 * Picks the cell editor by column and moves text between it and the model. File type, command and
 * flags are handled here, and whatever is left goes to ExpressionDelegate. The three editor
 * methods must agree on the columns, since the load and store steps cast to the widget type that
 * createEditor made for that column.
 */
#include "FileBuildersDelegate.h"

#include "FileBuildersModel.h"

#include <common/FileTypeSelector.h>

#include <QLineEdit>

FileBuildersDelegate::FileBuildersDelegate(QCompleter* parameterCompleter,
    QSharedPointer<ParameterFinder> parameterFinder, QObject* parent) :
    ExpressionDelegate(parameterCompleter, parameterFinder, parent)
{
}

QWidget* FileBuildersDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
    const QModelIndex& index) const
{
    if (index.column() == FileBuildersModel::FILE_TYPE)
    {
        auto* selector = new FileTypeSelector(parent);
        // The selector is filled before it is returned, because setEditorData then looks up the
        // cell's file type among its entries.
        selector->refresh();
        selector->setMaxVisibleItems(25);
        selector->setMinimumContentsLength(30);
        return selector;
    }
    if (index.column() == FileBuildersModel::COMMAND || index.column() == FileBuildersModel::FLAGS)
    {
        auto* edit = new QLineEdit(parent);
        // Line edits made here report their own end of editing; the slot finds out which one
        // through sender().
        connect(edit, &QLineEdit::editingFinished, this, &FileBuildersDelegate::commitAndCloseEditor,
            Qt::UniqueConnection);
        return edit;
    }
    return ExpressionDelegate::createEditor(parent, option, index);
}

void FileBuildersDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    // The display text is used so that a user-defined file type appears under its own name.
    const QString text = index.data(Qt::DisplayRole).toString();
    if (index.column() == FileBuildersModel::FILE_TYPE)
    {
        // An editor of another type falls through to the base class instead of being dropped.
        if (auto* selector = qobject_cast<FileTypeSelector*>(editor))
        {
            selector->selectFileType(text);
            return;
        }
    }
    if (index.column() == FileBuildersModel::COMMAND || index.column() == FileBuildersModel::FLAGS)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
        {
            edit->setText(text);
            return;
        }
    }
    ExpressionDelegate::setEditorData(editor, index);
}

void FileBuildersDelegate::setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    if (index.column() == FileBuildersModel::FILE_TYPE)
    {
        if (auto* selector = qobject_cast<FileTypeSelector*>(editor))
        {
            // Stores the visible text of the choice, not its position in the list.
            model->setData(index, selector->currentText(), Qt::EditRole);
            return;
        }
    }
    if (index.column() == FileBuildersModel::COMMAND || index.column() == FileBuildersModel::FLAGS)
    {
        if (auto* edit = qobject_cast<QLineEdit*>(editor))
        {
            model->setData(index, edit->text(), Qt::EditRole);
            return;
        }
    }
    ExpressionDelegate::setModelData(editor, model, index);
}

bool FileBuildersDelegate::columnAcceptsExpression(int column) const
{
    // Must name the same column as FileBuildersModel::isValidExpressionColumn.
    return column == FileBuildersModel::REPLACE_DEFAULT;
}

int FileBuildersDelegate::descriptionColumn() const
{
    // Columns count from 0, so -1 matches none: this table has no description column.
    return -1;
}

void FileBuildersDelegate::commitAndCloseEditor()
{
    if (auto* editor = qobject_cast<QWidget*>(sender()))
    {
        // The commit has to come first: it makes the view call setModelData, which reads the
        // editor's text, and closing gives the editor up.
        emit commitData(editor);
        emit closeEditor(editor);
    }
}
