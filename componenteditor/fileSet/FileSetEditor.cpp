/*
 * Assembles the page of one file set from five editors placed in a scrollable grid. Names, files
 * and build commands are handled by editors that were given the file set or its builder list, and
 * their signals are passed on. Group identifiers and dependent directories work on separate lists,
 * which refresh() loads from the file set and two slots write back. File additions, removals and
 * moves leave the page as child signals, and changes in parameter use as reference signals.
 */
#include "FileSetEditor.h"

#include "FileBuildersEditor.h"
#include "FilesEditor.h"
#include "FilesModel.h"
#include "GroupManager.h"

#include <common/DirListManager.h>
#include <common/EditableTableView.h>
#include <common/NameGroupEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>

#include <QGridLayout>
#include <QScrollArea>
#include <QVBoxLayout>

// The file set is dereferenced in the initialiser list for its default builders, so it must not be
// null. A null handler is accepted here and gives the directory list an empty base folder. The
// group and directory managers receive no items yet; refresh() supplies them.
FileSetEditor::FileSetEditor(LibraryInterface* handler, QSharedPointer<Component> component,
    QSharedPointer<FileSet> fileSet, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<ExpressionParser> expressionParser, QSharedPointer<ExpressionFormatter> expressionFormatter) :
    ItemEditor(component, handler),
    fileSet_(fileSet),
    nameEditor_(new NameGroupEditor(fileSet, this, tr("File set name and description"))),
    groupManager_(new GroupManager(tr("Group identifiers"), this)),
    buildersEditor_(new FileBuildersEditor(fileSet->getDefaultFileBuilders(), parameterFinder, expressionParser,
        expressionFormatter, this)),
    filesEditor_(new FilesEditor(component, fileSet, handler, this, tr("Files"))),
    dependencyManager_(new DirListManager(tr("Dependent directories"),
        handler ? handler->getDirectoryPath(component->getVlnv()) : QString(), this))
{
    // The constructor of the files editor is not given the parameter finder, so its model gets it
    // here, before the model's decreaseReferences signal is connected.
    filesEditor_->model()->setParameterFinder(parameterFinder);

    auto* scrollArea = new QScrollArea(this);
    scrollArea->setWidgetResizable(true);
    scrollArea->setFrameShape(QFrame::NoFrame);
    scrollArea->setContentsMargins(0, 0, 0, 0);
    auto* inner = new QWidget(scrollArea);
    auto* grid = new QGridLayout(inner);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(nameEditor_, 0, 0);
    grid->addWidget(groupManager_, 0, 1);
    grid->addWidget(filesEditor_, 1, 0, 1, 2);
    grid->addWidget(dependencyManager_, 2, 0);
    grid->addWidget(buildersEditor_, 2, 1);
    // The factors 1, 10 and 2 add up to 13, so the file table in the middle row takes most of the
    // spare height.
    grid->setRowStretch(0, 1);
    grid->setRowStretch(1, 10);
    grid->setRowStretch(2, 2);
    // Called once the grid is complete, because QScrollArea expects the widget's layout to exist
    // by then.
    scrollArea->setWidget(inner);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scrollArea);

    const auto unique = Qt::UniqueConnection;
    connect(nameEditor_, &NameGroupEditor::contentChanged, this, &FileSetEditor::contentChanged, unique);
    connect(filesEditor_, &FilesEditor::contentChanged, this, &FileSetEditor::contentChanged, unique);
    // Files are the children of this page, so their changes are renamed to the general child
    // signals, which carry the same arguments on to the listeners.
    connect(filesEditor_, &FilesEditor::fileAdded, this, &FileSetEditor::childAdded, unique);
    connect(filesEditor_, &FilesEditor::fileRemoved, this, &FileSetEditor::childRemoved, unique);
    connect(filesEditor_, &FilesEditor::fileMoved, this, &FileSetEditor::childMoved, unique);
    connect(filesEditor_->model(), &FilesModel::decreaseReferences, this, &FileSetEditor::decreaseReferences,
        unique);
    connect(buildersEditor_, &FileBuildersEditor::contentChanged, this, &FileSetEditor::contentChanged, unique);
    connect(buildersEditor_, &FileBuildersEditor::increaseReferences, this, &FileSetEditor::increaseReferences,
        unique);
    connect(buildersEditor_, &FileBuildersEditor::decreaseReferences, this, &FileSetEditor::decreaseReferences,
        unique);
    connect(groupManager_, &GroupManager::contentChanged, this, &FileSetEditor::onGroupsChange, unique);
    connect(dependencyManager_, &DirListManager::contentChanged, this, &FileSetEditor::onDependenciesChange,
        unique);
}

void FileSetEditor::refresh()
{
    nameEditor_->refresh();
    // The manager gets a copy, not the file set's own list. onGroupsChange() empties that list
    // before it reads the manager's items, so sharing one list would lose them.
    groupManager_->initialize(QStringList(*fileSet_->getGroups()));
    filesEditor_->refresh();
    buildersEditor_->view()->update();
    dependencyManager_->initialize(QStringList(*fileSet_->getDependencies()));
}

FilesEditor* FileSetEditor::filesEditor() const
{
    return filesEditor_;
}

FileBuildersEditor* FileSetEditor::buildersEditor() const
{
    return buildersEditor_;
}

GroupManager* FileSetEditor::groupManager() const
{
    return groupManager_;
}

DirListManager* FileSetEditor::dependencyManager() const
{
    return dependencyManager_;
}

void FileSetEditor::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/fileset.html"));
}

void FileSetEditor::onGroupsChange()
{
    // The list is emptied and refilled in place, which keeps pointers to it valid. The signal
    // comes last, so listeners find the complete list.
    fileSet_->getGroups()->clear();
    fileSet_->getGroups()->append(groupManager_->items());
    emit contentChanged();
}

void FileSetEditor::onDependenciesChange()
{
    fileSet_->getDependencies()->clear();
    fileSet_->getDependencies()->append(dependencyManager_->items());
    emit contentChanged();
}
