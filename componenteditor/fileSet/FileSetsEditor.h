#pragma once

#include <componenteditor/ItemEditor.h>

#include <QSharedPointer>
#include <QSortFilterProxyModel>

class EditableTableView;
class File;
class FileDependencyEditor;
class FileSetsModel;
class ParameterFinder;
class PluginManager;
class QSplitter;

// The "File sets" page: the summary of the file sets above the file dependency editor, whose
// scan starts when the page is first shown.
class FileSetsEditor : public ItemEditor
{
    Q_OBJECT

public:
    FileSetsEditor(QSharedPointer<Component> component, LibraryInterface* handler, PluginManager& pluginManager,
        QSharedPointer<ParameterFinder> parameterFinder);
    ~FileSetsEditor() override = default;

    void refresh() override;

    EditableTableView* view() const;
    FileSetsModel* model() const;
    FileDependencyEditor* dependencyEditor() const;

public slots:
    void refreshDependencyModel();

signals:
    void fileAdded(File* file);
    void filesUpdated();
    void dependenciesChanged();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QSplitter* splitter_;
    EditableTableView* view_;
    FileSetsModel* model_;
    QSortFilterProxyModel proxy_;
    FileDependencyEditor* dependencyEditor_;
    bool firstShow_ = true;
};
