/*
 * Builds the page for one file and keeps the file and its widgets in step. Data reaches the
 * widgets through refresh(), which reloads the sub-editors and the three list models from the
 * file. On the way back there are two paths: the name and general editors write to the file
 * themselves and their signal is merely forwarded, while file types, dependencies, exported names
 * and image types are copied into the file by slots of this class. Each of those slots finishes
 * its change before it emits contentChanged, so a receiver reads the new state.
 */
#include "FileEditor.h"

#include "FileBuildCommand.h"
#include "FileGeneralEditor.h"
#include "FileNameEditor.h"
#include "FileTypeEditor.h"

#include <common/DirListManager.h>
#include <common/ListManagerModel.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>

#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace
{
// Puts the items of a list manager into the file's own list, which others share.
void replaceItems(QStringList& target, const QStringList& items)
{
    // The list object stays the same and only its contents change, so whoever holds a pointer to
    // it sees the new items. The two arguments must be different lists, because clearing comes
    // first: passing one list as both would leave it empty.
    target.clear();
    target.append(items);
}
}

FileEditor::FileEditor(LibraryInterface* handler, QSharedPointer<Component> component, QSharedPointer<File> file,
    QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser) :
    ItemEditor(component, handler),
    file_(file)
{
    // Without a library handler the folder is an empty string, and the build command and the
    // directory list are created with that.
    const QString componentFolder = handler ? handler->getDirectoryPath(component->getVlnv()) : QString();
    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    auto* inner = new QWidget(scrollArea);
    inner->setContentsMargins(0, 0, 0, 0);

    nameEditor_ = new FileNameEditor(file, inner);
    fileTypeEditor_ = new FileTypeEditor(inner, file);
    generalEditor_ = new FileGeneralEditor(inner, file);
    exportedNames_ = new ListManager(tr("Exported names"), inner);
    buildCommand_ = new FileBuildCommand(file, componentFolder, parameterFinder, expressionParser, inner);
    imageTypes_ = new ListManager(tr("Image types"), inner);
    dependencies_ = new DirListManager(tr("Dependent directories"), componentFolder, inner);
    editButton_ = new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/settings-code_editor.png")),
        tr("Edit file"), inner);
    runButton_ = new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/plugin-generator.png")),
        tr("Run file"), inner);
    folderButton_ = new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/folder-horizontal-open.png")),
        tr("Open containing folder"), inner);

    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(nameEditor_, 0, 0);
    grid->addWidget(fileTypeEditor_, 0, 1);
    grid->addWidget(generalEditor_, 1, 0);
    grid->addWidget(exportedNames_, 1, 1);
    grid->addWidget(buildCommand_, 2, 0);
    grid->addWidget(imageTypes_, 2, 1);
    grid->addWidget(dependencies_, 3, 0);
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(editButton_);
    buttons->addWidget(runButton_);
    buttons->addWidget(folderButton_);
    buttons->addStretch();
    grid->addLayout(buttons, 4, 0, 1, 2);
    // Rows 0 to 4 hold widgets and row 5 is empty. The factors add up to 12, so the empty row
    // takes 6 of 12 parts of the stretch and keeps the content towards the top, while the
    // dependent directories in row 3 get 2 parts.
    const int stretches[] = {1, 1, 1, 2, 1, 6};
    for (int row = 0; row < 6; ++row)
    {
        grid->setRowStretch(row, stretches[row]);
    }
    // QScrollArea needs the layout of its widget to be in place before this call, which is why the
    // grid is filled first. The scroll area also takes ownership of the inner widget here.
    scrollArea->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    // These calls come before the connections below, so nothing they emit can reach the slots that
    // overwrite the file's lists.
    fileTypeEditor_->initialize();
    exportedNames_->initialize();
    imageTypes_->initialize();
    dependencies_->initialize();

    // With a unique connection, a repeated connect of the same signal and slot fails instead of
    // making the slot run twice per change.
    const auto unique = Qt::UniqueConnection;
    connect(editButton_, &QPushButton::clicked, this, &FileEditor::editFile, unique);
    connect(runButton_, &QPushButton::clicked, this, &FileEditor::runFile, unique);
    connect(folderButton_, &QPushButton::clicked, this, &FileEditor::openContainingFolder, unique);
    connect(generalEditor_, &FileGeneralEditor::contentChanged, this, &FileEditor::contentChanged, unique);
    connect(buildCommand_, &FileBuildCommand::contentChanged, this, &FileEditor::contentChanged, unique);
    connect(nameEditor_, &FileNameEditor::contentChanged, this, &FileEditor::contentChanged, unique);
    // From here on four editors go to slots instead of straight to contentChanged, because their
    // items still have to be copied into the file.
    connect(fileTypeEditor_, &FileTypeEditor::contentChanged, this, &FileEditor::onFileTypesChanged, unique);
    connect(dependencies_, &DirListManager::contentChanged, this, &FileEditor::onDependenciesChanged, unique);
    connect(exportedNames_, &ListManager::contentChanged, this, &FileEditor::onExportedNamesChanged, unique);
    connect(imageTypes_, &ListManager::contentChanged, this, &FileEditor::onImageTypesChanged, unique);
    connect(buildCommand_, &FileBuildCommand::increaseReferences, this, &FileEditor::increaseReferences, unique);
    connect(buildCommand_, &FileBuildCommand::decreaseReferences, this, &FileEditor::decreaseReferences, unique);
}

void FileEditor::refresh()
{
    nameEditor_->refresh();
    generalEditor_->refresh();
    fileTypeEditor_->refresh();
    buildCommand_->refresh();
    // A list manager may have no model, in which case its part of the refresh is skipped. The
    // model is given a temporary copy of the file's list, so editing in the view does not alter
    // the file until the matching slot runs.
    if (dependencies_->model())
    {
        dependencies_->model()->setItems(QStringList(*file_->getDependencies()));
    }
    if (exportedNames_->model())
    {
        exportedNames_->model()->setItems(QStringList(*file_->getExportedNames()));
    }
    if (imageTypes_->model())
    {
        imageTypes_->model()->setItems(QStringList(*file_->getImageTypes()));
    }
}

FileNameEditor* FileEditor::nameEditor() const
{
    return nameEditor_;
}

FileTypeEditor* FileEditor::fileTypeEditor() const
{
    return fileTypeEditor_;
}

FileGeneralEditor* FileEditor::generalEditor() const
{
    return generalEditor_;
}

FileBuildCommand* FileEditor::buildCommand() const
{
    return buildCommand_;
}

ListManager* FileEditor::exportedNames() const
{
    return exportedNames_;
}

ListManager* FileEditor::imageTypes() const
{
    return imageTypes_;
}

DirListManager* FileEditor::dependencies() const
{
    return dependencies_;
}

QPushButton* FileEditor::editButton() const
{
    return editButton_;
}

QPushButton* FileEditor::runButton() const
{
    return runButton_;
}

QPushButton* FileEditor::folderButton() const
{
    return folderButton_;
}

void FileEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Requested at every show event, so the help follows when the user returns to this page.
    emit helpUrlRequested(QStringLiteral("componenteditor/filegeneral.html"));
}

void FileEditor::onFileTypesChanged()
{
    // The old types are dropped first and the editor's items appended in their order, so a type
    // removed in the editor also leaves the file. Without the clearing, a file with one type would
    // hold it twice after any edit.
    file_->clearFileTypes();
    for (const QString& type : fileTypeEditor_->items())
    {
        file_->getFileTypes()->append(type);
    }
    emit contentChanged();
}

void FileEditor::onDependenciesChanged()
{
    replaceItems(*file_->getDependencies(), dependencies_->items());
    emit contentChanged();
}

void FileEditor::onExportedNamesChanged()
{
    replaceItems(*file_->getExportedNames(), exportedNames_->items());
    emit contentChanged();
}

void FileEditor::onImageTypesChanged()
{
    replaceItems(*file_->getImageTypes(), imageTypes_->items());
    emit contentChanged();
}
