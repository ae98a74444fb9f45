/*
 * Declares the page that edits a single file through a set of child widgets, all bound to the same
 * shared file object. The private slots take changes from the list-like editors, and the three
 * button signals pass the user's request outwards without acting on it here.
 */
#pragma once

#include <componenteditor/ItemEditor.h>

#include <QSharedPointer>

class DirListManager;
class ExpressionParser;
class File;
class FileBuildCommand;
class FileGeneralEditor;
class FileNameEditor;
class FileTypeEditor;
class ListManager;
class ParameterFinder;
class QPushButton;

// The page of one file: path and description, file types, general options, build command,
// exported names, image types and dependent directories, and buttons that open, run or locate it.
class FileEditor : public ItemEditor
{
    Q_OBJECT

public:
    FileEditor(LibraryInterface* handler, QSharedPointer<Component> component, QSharedPointer<File> file,
        QSharedPointer<ParameterFinder> parameterFinder, QSharedPointer<ExpressionParser> expressionParser);
    ~FileEditor() override = default;

    void refresh() override;

    FileNameEditor* nameEditor() const;
    FileTypeEditor* fileTypeEditor() const;
    FileGeneralEditor* generalEditor() const;
    FileBuildCommand* buildCommand() const;
    ListManager* exportedNames() const;
    ListManager* imageTypes() const;
    DirListManager* dependencies() const;
    QPushButton* editButton() const;
    QPushButton* runButton() const;
    QPushButton* folderButton() const;

signals:
    // These signals carry no argument, so a receiver has to know from the sending page which file
    // is meant.
    void editFile();
    void runFile();
    void openContainingFolder();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void onFileTypesChanged();
    void onDependenciesChanged();
    void onExportedNamesChanged();
    void onImageTypesChanged();

private:
    QSharedPointer<File> file_;
    // Plain pointers are enough for the widgets: each has a Qt parent that deletes it, which is
    // why the destructor can be defaulted.
    FileNameEditor* nameEditor_;
    FileTypeEditor* fileTypeEditor_;
    FileGeneralEditor* generalEditor_;
    ListManager* exportedNames_;
    FileBuildCommand* buildCommand_;
    ListManager* imageTypes_;
    DirListManager* dependencies_;
    QPushButton* editButton_;
    QPushButton* runButton_;
    QPushButton* folderButton_;
};
