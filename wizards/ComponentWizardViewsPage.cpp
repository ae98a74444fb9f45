/*
 * Shows the views of the wizard's component in a list and in editor tabs. Entering the page
 * rebuilds the tabs from the component the wizard holds at that moment. Adding and removing go
 * through the list model, which changes the component's own list, while this page creates or
 * deletes the editors. A hash from editor to view tells which view a tab belongs to, since neither
 * its position nor its title is a dependable key. Edits come back through onViewEdited(), which
 * renews the tab's title and its validity icon.
 */
#include "ComponentWizardViewsPage.h"

#include "ComponentWizard.h"
#include "ViewListModel.h"
#include "WizardFit.h"

#include <componenteditor/views/ViewEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/component/ViewValidator.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QItemSelectionModel>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

// The parent wizard must not be null and must already hold its component, because the initialiser
// list reads getComponent() to build the validator.
ComponentWizardViewsPage::ComponentWizardViewsPage(LibraryInterface* handler,
    QSharedPointer<ComponentParameterFinder> parameterFinder, QSharedPointer<ExpressionFormatter> expressionFormatter,
    ComponentWizard* parent)
    : QWizardPage(parent),
      library_(handler),
      wizard_(parent),
      editorTabs_(new QTabWidget(this)),
      addButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/add.png")), QString(), this)),
      removeButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/remove.png")), QString(), this)),
      viewList_(new QListView(this)),
      viewListModel_(new ViewListModel(this)),
      parameterFinder_(parameterFinder),
      expressionFormatter_(expressionFormatter),
      viewValidator_(new ViewValidator(QSharedPointer<IPXactSystemVerilogParser>::create(parameterFinder),
          parent->getComponent()->getModel()))
{
    setTitle(tr("Views"));
    setSubTitle(tr("Setup the view(s) for the component.\nViews specify different representations of the "
                   "component for e.g. simulation and synthesis."));
    setFinalPage(true);

    addButton_->setToolTip(tr("Add new view"));
    removeButton_->setToolTip(tr("Remove selection"));
    viewList_->setModel(viewListModel_);
    viewList_->setSelectionMode(QAbstractItemView::SingleSelection);
    viewList_->setMaximumHeight(75);

    connect(addButton_, &QPushButton::clicked, this, &ComponentWizardViewsPage::onViewAdded, Qt::UniqueConnection);
    connect(removeButton_, &QPushButton::clicked, this, &ComponentWizardViewsPage::onViewRemoved,
        Qt::UniqueConnection);
    connect(viewList_, &QListView::clicked, this, &ComponentWizardViewsPage::onViewSelected, Qt::UniqueConnection);

    auto* buttons = new QDialogButtonBox(Qt::Vertical, this);
    buttons->addButton(addButton_, QDialogButtonBox::ActionRole);
    buttons->addButton(removeButton_, QDialogButtonBox::ActionRole);
    auto* viewsBox = new QGroupBox(tr("Component views"), this);
    auto* viewsLayout = new QHBoxLayout(viewsBox);
    viewsLayout->addWidget(viewList_);
    viewsLayout->addWidget(buttons);

    auto* layout = new QVBoxLayout(WizardFit::scrollingBody(this));
    layout->addWidget(viewsBox);
    // Stretch 1 gives the tabs the height left over by the list above, which is kept to 75 pixels.
    layout->addWidget(editorTabs_, 1);
}

ComponentWizardViewsPage::~ComponentWizardViewsPage() = default;

int ComponentWizardViewsPage::nextId() const
{
    return ComponentWizard::CONCLUSION;
}

void ComponentWizardViewsPage::initializePage()
{
    // QWizard calls this each time the page is reached with Next, so the tabs of an earlier visit
    // go first; otherwise the views would get a second set. Index 0 is enough, as the remaining
    // tabs move down after each removal.
    while (editorTabs_->count() > 0)
    {
        removeEditorTab(0);
    }

    QSharedPointer<Component> component = wizard_->getComponent();
    viewListModel_->setComponent(component);
    // The validator has to be given the component's model before the loop below, because
    // createViewEditor() validates each view at once to choose its tab icon.
    viewValidator_->componentChange(component->getModel());
    for (const QSharedPointer<View>& view : *component->getViews())
    {
        createViewEditor(component, view);
    }
    updateRemoveButton(component);
}

QTabWidget* ComponentWizardViewsPage::editorTabs() const
{
    return editorTabs_;
}

QListView* ComponentWizardViewsPage::viewList() const
{
    return viewList_;
}

QPushButton* ComponentWizardViewsPage::addButton() const
{
    return addButton_;
}

QPushButton* ComponentWizardViewsPage::removeButton() const
{
    return removeButton_;
}

void ComponentWizardViewsPage::onViewEdited()
{
    // Title and icon follow the editor that changed, not whichever tab is current.
    auto* editor = qobject_cast<ViewEditor*>(sender());
    // The cast gives null when the slot was not started by an editor's signal, for instance in a
    // direct call; the current tab is then refreshed instead.
    if (!editor)
    {
        editor = qobject_cast<ViewEditor*>(editorTabs_->currentWidget());
    }
    const int tabIndex = editorTabs_->indexOf(editor);
    QSharedPointer<View> view = editedViews_.value(editor);
    // indexOf() returns -1 for a widget that is not in a tab, and the hash returns a null view for
    // an unknown editor. Either way there is no tab to refresh.
    if (tabIndex < 0 || !view)
    {
        return;
    }
    editorTabs_->setTabText(tabIndex, view->name());
    updateIcon(tabIndex, view);
}

void ComponentWizardViewsPage::onViewAdded()
{
    QSharedPointer<Component> component = wizard_->getComponent();
    viewListModel_->addView();
    // The model appends new views at the end, so the last one is the view just added. The list can
    // still be empty here if the model has no component, as addView() then does nothing.
    if (!component->getViews()->isEmpty())
    {
        createViewEditor(component, component->getViews()->last());
    }
    updateRemoveButton(component);
    emit completeChanged();
}

void ComponentWizardViewsPage::onViewRemoved()
{
    const QModelIndexList selected = viewList_->selectionModel()->selectedIndexes();
    if (selected.isEmpty())
    {
        return;
    }
    const QModelIndex index = selected.first();
    QSharedPointer<Component> component = wizard_->getComponent();
    // The name is read while the view is still in the list; after removeView() the same row would
    // hold the following view or none.
    const QString name = component->getViews()->at(index.row())->name();
    // Runs downwards because closing a tab shifts the later ones. With tabs a, b, b and the name
    // b, an upward loop would close tab 1, go on to index 2 and miss the second b, which has moved
    // to index 1.
    for (int tab = editorTabs_->count() - 1; tab >= 0; --tab)
    {
        if (editorTabs_->tabText(tab) == name)
        {
            removeEditorTab(tab);
        }
    }
    viewListModel_->removeView(index);
    updateRemoveButton(component);
    emit completeChanged();
}

void ComponentWizardViewsPage::onViewSelected(const QModelIndex& index)
{
    QSharedPointer<Component> component = wizard_->getComponent();
    if (!index.isValid() || index.row() >= component->getViews()->size())
    {
        return;
    }
    // The tab of the selected view itself: after closing tabs of a shared name, rows and tabs differ.
    QSharedPointer<View> view = component->getViews()->at(index.row());
    // Compares the view objects rather than their names, so two views that are both called rtl
    // still lead to their own tabs. If no tab shows the view, the current tab stays.
    for (int tab = 0; tab < editorTabs_->count(); ++tab)
    {
        if (editedViews_.value(qobject_cast<ViewEditor*>(editorTabs_->widget(tab))) == view)
        {
            editorTabs_->setCurrentIndex(tab);
            return;
        }
    }
}

void ComponentWizardViewsPage::createViewEditor(QSharedPointer<Component> component, QSharedPointer<View> view)
{
    auto* editor = new ViewEditor(component, view, library_, parameterFinder_, expressionFormatter_, this);
    editor->setContentsMargins(2, 2, 2, 2);
    // Recorded before contentChanged is connected, because onViewEdited() finds the view through
    // this entry and ignores an editor that has none.
    editedViews_.insert(editor, view);
    const int tabIndex = editorTabs_->addTab(editor, view->name());
    updateIcon(tabIndex, view);
    connect(editor, &ViewEditor::contentChanged, this, &ComponentWizardViewsPage::onViewEdited, Qt::UniqueConnection);
    connect(editor, &ViewEditor::contentChanged, this, &ComponentWizardViewsPage::completeChanged,
        Qt::UniqueConnection);
}

void ComponentWizardViewsPage::updateIcon(int tabIndex, QSharedPointer<View> view)
{
    if (viewValidator_->validate(view))
    {
        // The empty icon clears an earlier mark, so the tab loses its exclamation sign as soon as
        // an edit makes the view valid.
        editorTabs_->setTabIcon(tabIndex, QIcon());
    }
    else
    {
        editorTabs_->setTabIcon(tabIndex, QIcon(QStringLiteral(":icons/common/graphics/exclamation.png")));
    }
}

void ComponentWizardViewsPage::removeEditorTab(int tabIndex)
{
    auto* editor = qobject_cast<ViewEditor*>(editorTabs_->widget(tabIndex));
    // removeTab() only takes the widget out of the tab bar and does not delete it, so the editor
    // is deleted here. Its hash entry goes first, which leaves no dangling key behind and releases
    // the hash's hold on the view. The editor must be fetched before the tab is removed, as the
    // index means another tab afterwards.
    editorTabs_->removeTab(tabIndex);
    editedViews_.remove(editor);
    delete editor;
}

void ComponentWizardViewsPage::updateRemoveButton(QSharedPointer<Component> component)
{
    // With two views the button is enabled, with one or none it is disabled, so the last view
    // cannot be removed with it. This has to be called after each change to the number of views.
    removeButton_->setEnabled(component->getViews()->size() > 1);
}
