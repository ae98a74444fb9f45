/*
 * Shows a file's types in an editable list whose delegate suggests type names; refresh() reloads
 * the list from the file.
 */
#include "FileTypeEditor.h"

#include "FileTypeEditorDelegate.h"

#include <common/EditableListView.h>
#include <common/ListManagerModel.h>
#include <docmodel/component/File.h>

FileTypeEditor::FileTypeEditor(QWidget* parent, QSharedPointer<File> file) :
    ListManager(tr("File types"), parent),
    file_(file)
{
}

void FileTypeEditor::initialize(const QStringList& items)
{
    ListManager::initialize(items);
    view()->setProperty("mandatoryField", true);
    view()->setItemDelegate(new FileTypeEditorDelegate(this));
    refresh();
}

void FileTypeEditor::refresh()
{
    // A refresh without a model does nothing. The model gets its own copy of the strings.
    if (model())
    {
        model()->setItems(QStringList(*file_->getFileTypes()));
    }
}
