#pragma once

#include <QSharedPointer>
#include <QString>
#include <QWizardPage>

class Component;
class ComponentParameterFinder;
class EditableTableView;
class FileDependencyEditor;
class FileSetsModel;
class PluginManager;
class QSortFilterProxyModel;
class QSplitter;

// The file sets of the new component, built again from its source folders each time the page is
// entered, above the dependency analysis of their files.
class ComponentWizardDependencyPage : public QWizardPage
{
    Q_OBJECT

public:
    ComponentWizardDependencyPage(QSharedPointer<Component> component,
        QSharedPointer<ComponentParameterFinder> parameterFinder, const QString& basePath,
        const PluginManager& pluginManager, QWidget* parent);
    ~ComponentWizardDependencyPage() override = default;

    int nextId() const override;
    void initializePage() override;
    // Not while a scan runs: its file sets are still growing.
    bool isComplete() const override;

    FileDependencyEditor* dependencyEditor() const;
    EditableTableView* fileSetView() const;

private:
    QSharedPointer<Component> component_;
    QSplitter* splitter_;
    EditableTableView* view_;
    QSortFilterProxyModel* proxy_;
    FileSetsModel* model_;
    FileDependencyEditor* editor_;
};
