/*
 * Declares the page that edits one file set, with a child editor for each of its parts. Only
 * groups and dependencies have slots here, because those two are copied back by the page itself;
 * other editors' changes are forwarded as signals.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

#include <QSharedPointer>

class DirListManager;
class ExpressionFormatter;
class ExpressionParser;
class FileBuildersEditor;
class FileSet;
class FilesEditor;
class GroupManager;
class NameGroupEditor;
class ParameterFinder;

// The page of one file set: names, group identifiers, files, dependent directories and default
// build commands.
class FileSetEditor : public ItemEditor
{
    Q_OBJECT

public:
    FileSetEditor(LibraryInterface* handler, QSharedPointer<Component> component, QSharedPointer<FileSet> fileSet,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<ExpressionFormatter> expressionFormatter);
    ~FileSetEditor() override = default;

    void refresh() override;

    FilesEditor* filesEditor() const;
    FileBuildersEditor* buildersEditor() const;
    GroupManager* groupManager() const;
    DirListManager* dependencyManager() const;

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onGroupsChange();
    void onDependenciesChange();

private:
    // Shared with the child editors, so all of them work on the same object.
    QSharedPointer<FileSet> fileSet_;
    // The Qt parents own these widgets, so nothing is deleted by hand.
    NameGroupEditor* nameEditor_;
    GroupManager* groupManager_;
    FileBuildersEditor* buildersEditor_;
    FilesEditor* filesEditor_;
    DirListManager* dependencyManager_;
};
