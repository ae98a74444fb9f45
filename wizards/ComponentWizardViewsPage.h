#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QWizardPage>

class Component;
class ComponentParameterFinder;
class ComponentWizard;
class ExpressionFormatter;
class LibraryInterface;
class QListView;
class QModelIndex;
class QPushButton;
class QTabWidget;
class View;
class ViewEditor;
class ViewListModel;
class ViewValidator;

// The views of the wizard's working component: a list to add and remove them, and one editor
// tab per view, marked while its view is invalid.
class ComponentWizardViewsPage : public QWizardPage
{
    Q_OBJECT

public:
    ComponentWizardViewsPage(LibraryInterface* handler, QSharedPointer<ComponentParameterFinder> parameterFinder,
        QSharedPointer<ExpressionFormatter> expressionFormatter, ComponentWizard* parent);
    ~ComponentWizardViewsPage() override;

    int nextId() const override;
    void initializePage() override;

    QTabWidget* editorTabs() const;
    QListView* viewList() const;
    QPushButton* addButton() const;
    QPushButton* removeButton() const;

protected slots:
    virtual void onViewEdited();

private slots:
    void onViewAdded();
    void onViewRemoved();
    void onViewSelected(const QModelIndex& index);

private:
    void createViewEditor(QSharedPointer<Component> component, QSharedPointer<View> view);
    void updateIcon(int tabIndex, QSharedPointer<View> view);
    void removeEditorTab(int tabIndex);
    void updateRemoveButton(QSharedPointer<Component> component);

    LibraryInterface* library_;
    ComponentWizard* wizard_;
    QTabWidget* editorTabs_;
    QPushButton* addButton_;
    QPushButton* removeButton_;
    QListView* viewList_;
    ViewListModel* viewListModel_;
    QSharedPointer<ComponentParameterFinder> parameterFinder_;
    QSharedPointer<ExpressionFormatter> expressionFormatter_;
    QSharedPointer<ViewValidator> viewValidator_;
    // The view each editor shows: tabs and views part ways once tabs of a shared name are closed.
    QHash<ViewEditor*, QSharedPointer<View>> editedViews_;
};
