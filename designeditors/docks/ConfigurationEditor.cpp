/*
 * Lets the user choose, add and remove the configurations of the design open in a tab.
 * setConfiguration binds the editor to the tab and fills the selector with the component's views
 * that lead to that design; a change of the selector reopens the tab on the chosen view. Adding
 * and removing change library documents and the component together, put the component back when
 * writing it fails, and otherwise reopen the tab and call setConfiguration again. The selector is
 * disconnected while code refills it, so that only a user's choice reopens the design.
 */
#include "ConfigurationEditor.h"

#include "ActiveViewEditor.h"

#include <common/CreateConfigurationDialog.h>
#include <common/ScreenFit.h>
#include <common/UserDialogs.h>
#include <common/WaitCursor.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DesignWidget.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <settings/VersionHelper.h>

#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
const int SYSTEM_DESIGN = 2;

// Turns the tab's number into the attribute written to a new configuration: 1 gives SW, 2 gives
// SYSTEM, and any other number, such as 0, gives HW.
CorvenaAttribute::Implementation implementationOf(int kind)
{
    switch (kind)
    {
    case 1:
        return CorvenaAttribute::SW;
    case SYSTEM_DESIGN:
        return CorvenaAttribute::SYSTEM;
    default:
        return CorvenaAttribute::HW;
    }
}

// What removing a configuration changes in the component, to put back when the write fails.
struct ComponentViews
{
    QList<QSharedPointer<View>> views;
    // The copied list shares its View objects with the component, so blanking the references of a
    // view shows through it. The strings are therefore kept apart, entry i belonging to
    // views.at(i).
    QList<QPair<QString, QString>> viewReferences;
    QList<QSharedPointer<SystemView>> systemViews;

    // Has to be built before the component is touched, since it records the state restore() goes
    // back to.
    explicit ComponentViews(const Component& component)
        : views(*component.getViews()),
          systemViews(component.getSystemViews())
    {
        for (const QSharedPointer<View>& view : views)
        {
            viewReferences.append({view->getDesignInstantiationRef(), view->getDesignConfigurationInstantiationRef()});
        }
    }

    // Only the side that was changed is put back: the system views for a system design, otherwise
    // the views with their two references. The views are assigned into the component's existing
    // list, so the list object itself stays the same.
    void restore(Component& component, bool systemDesign) const
    {
        if (systemDesign)
        {
            component.setSystemViews(systemViews);
            return;
        }
        *component.getViews() = views;
        for (int i = 0; i < views.size(); ++i)
        {
            views.at(i)->setDesignInstantiationRef(viewReferences.at(i).first);
            views.at(i)->setDesignConfigurationInstantiationRef(viewReferences.at(i).second);
        }
    }
};
}

ConfigurationEditor::ConfigurationEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      library_(library),
      addNewButton_(new QPushButton(tr("Add new\nconfiguration"), this)),
      removeButton_(new QPushButton(tr("Remove\nconfiguration"), this)),
      configurationSelector_(new QComboBox(this)),
      activeViewEditor_(new ActiveViewEditor(this))
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Design Configuration Details"));
    setObjectName(QStringLiteral("Configuration editor"));

    auto* buttons = new QHBoxLayout();
    buttons->addWidget(addNewButton_);
    buttons->addWidget(removeButton_);

    auto* selector = new QFormLayout();
    selector->addRow(tr("Current configuration:"), configurationSelector_);

    // Scrolls where its parts need more height than the dock gets beside the other design docks.
    auto* layout = new QVBoxLayout(ScreenFit::scrollingBody(this));
    layout->addLayout(buttons);
    layout->addLayout(selector);
    layout->addWidget(activeViewEditor_);

    connect(addNewButton_, &QPushButton::clicked, this, &ConfigurationEditor::onAdd, Qt::UniqueConnection);
    connect(removeButton_, &QPushButton::clicked, this, &ConfigurationEditor::onRemove, Qt::UniqueConnection);
    connectSelector();
    clear();
}

// Can be called again for the same tab, which is how the editor refreshes itself after a reload, a
// failed save or a change of configurations. A null tab empties the editor.
void ConfigurationEditor::setConfiguration(DesignWidget* designWidget)
{
    if (!designWidget)
    {
        clear();
        return;
    }

    // A tab left behind must no longer refresh this editor or be told of edits made for another
    // design. For the same tab the connections stay, and Qt::UniqueConnection below keeps repeated
    // calls from doubling them.
    if (designWidget_ && designWidget_ != designWidget)
    {
        disconnect(designWidget_, nullptr, this, nullptr);
        disconnect(activeViewEditor_, &ActiveViewEditor::contentChanged, designWidget_, &DesignWidget::contentChanged);
    }
    designWidget_ = designWidget;
    connect(designWidget, &TabDocument::refreshed, this, &ConfigurationEditor::onRefresh, Qt::UniqueConnection);
    connect(activeViewEditor_, &ActiveViewEditor::contentChanged, designWidget, &DesignWidget::contentChanged,
        Qt::UniqueConnection);

    const bool locked = designWidget->isProtected();
    addNewButton_->setEnabled(!locked);
    removeButton_->setEnabled(!locked);
    configurationSelector_->setEnabled(true);

    component_ = designWidget->getEditedComponent();
    const int kind = designWidget->getImplementation();
    QStringList names;
    if (component_)
    {
        const QStringList candidates =
            kind == SYSTEM_DESIGN ? component_->getSystemViewNames() : component_->getHierViews();
        const VLNV designVLNV = designWidget->getIdentifyingVLNV();
        for (const QString& candidate : candidates)
        {
            const VLNV reference =
                kind == SYSTEM_DESIGN ? component_->getHierSystemRef(candidate) : component_->getHierRef(candidate);
            // A view counts as a configuration of this design when its reference resolves to the
            // tab's design. If views A and B lead to the open design and C leads to another, the
            // selector offers A and B.
            if (reference.isValid() && library_ && library_->getDesignVLNV(reference) == designVLNV)
            {
                names.append(candidate);
            }
        }
    }
    // The last configuration cannot be removed from here. This comes after the lock has set the
    // button, so it can only disable it further.
    if (names.size() < 2)
    {
        removeButton_->setEnabled(false);
    }

    // Clearing and filling a combo box both emit currentIndexChanged. With the slot connected,
    // each would come back through onConfigurationChanged and reopen the design in the middle of
    // this update.
    disconnectSelector();
    configurationSelector_->clear();
    configurationSelector_->addItems(names);
    // An open view that is not among the names gives index -1, which leaves the selector with no
    // current entry.
    configurationSelector_->setCurrentIndex(names.indexOf(designWidget->getOpenViewName()));
    connectSelector();

    activeViewEditor_->setDesign(designWidget);
    if (parentWidget())
    {
        parentWidget()->raise();
    }
}

// Also serves as the initial state, called at the end of the constructor, so it has to work with
// no tab bound.
void ConfigurationEditor::clear()
{
    if (designWidget_)
    {
        disconnect(designWidget_, nullptr, this, nullptr);
        disconnect(activeViewEditor_, &ActiveViewEditor::contentChanged, designWidget_, &DesignWidget::contentChanged);
    }
    designWidget_ = nullptr;
    component_.clear();

    disconnectSelector();
    configurationSelector_->clear();
    connectSelector();
    configurationSelector_->setEnabled(false);
    addNewButton_->setEnabled(false);
    removeButton_->setEnabled(false);

    activeViewEditor_->setDesign(nullptr);
}

void ConfigurationEditor::onRefresh()
{
    if (designWidget_)
    {
        setConfiguration(designWidget_);
    }
}

void ConfigurationEditor::setLocked(bool locked)
{
    addNewButton_->setEnabled(!locked);
    removeButton_->setEnabled(configurationSelector_->count() >= 2);
    // Editing needs both an open configuration and an unlocked design; unlocking alone does not
    // enable the view of a design opened without a configuration.
    activeViewEditor_->view()->setEnabled(activeViewEditor_->model()->hasConfiguration() && !locked);
}

// The new name is announced before the tab is reopened, so listeners to configurationChanged run
// while the tab still shows the old configuration.
void ConfigurationEditor::onSelectorIndexChanged(int index)
{
    const QString name = configurationSelector_->itemText(index);
    emit configurationChanged(name);
    onConfigurationChanged(name);
}

void ConfigurationEditor::onConfigurationChanged(const QString& newConfigName)
{
    if (!designWidget_)
    {
        return;
    }
    if (!askToSave())
    {
        // The edits stay in the tab, and so does the configuration they belong to.
        setConfiguration(designWidget_);
        return;
    }

    // Read before setDesign and applied again after it, so that switching configurations keeps the
    // tab's protection. setConfiguration comes last because it takes the state of the buttons from
    // the tab.
    const bool locked = designWidget_->isProtected();
    designWidget_->setDesign(designWidget_->getComponentVLNV(), newConfigName);
    designWidget_->setProtection(locked);
    setConfiguration(designWidget_);
    emit designConfigurationChanged(openConfiguration());
}

void ConfigurationEditor::onAdd()
{
    // askToSave stands last, so the user is not asked about saving when there is nothing to add
    // to. A failed save ends the action before the dialog opens.
    if (!designWidget_ || !component_ || !library_ || !askToSave())
    {
        return;
    }
    const int kind = designWidget_->getImplementation();

    CreateConfigurationDialog dialog(library_, component_, kind, this, Qt::Dialog);
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    // Created only once the dialog has closed, and kept until the function returns on whichever
    // path.
    WaitCursor wait;
    const QString viewName = dialog.getViewName();
    const VLNV configurationVLNV = dialog.getConfigurationVLNV();
    const CreateConfigurationDialog::DesignSelection selection = dialog.getDesignSelection();

    // The design the new configuration will refer to. newDesign stays null when the current design
    // is reused, which tells addConfiguration that there is no design document to write or to
    // remove again.
    VLNV designRef;
    QSharedPointer<Document> newDesign;
    if (selection == CreateConfigurationDialog::USE_CURRENT)
    {
        const QSharedPointer<DesignConfiguration> open = openConfiguration();
        // A view that names its design directly has no configuration to take the reference from.
        designRef = open ? open->getDesignRef() : designWidget_->getIdentifyingVLNV();
    }
    else
    {
        designRef = dialog.getDesignVLNV();
        if (selection == CreateConfigurationDialog::CREATE_EMPTY)
        {
            newDesign = QSharedPointer<Design>::create(designRef);
        }
        else
        {
            // A copy, so that the tab's design keeps its own identifier whatever the write does.
            QSharedPointer<Design> open = designWidget_->getDiagram() ? designWidget_->getDiagram()->getDesign()
                                                                       : QSharedPointer<Design>();
            // The diagram's design is preferred because it is the one open in the tab; the
            // library's model is used when there is no diagram or it holds no design.
            newDesign = open ? open->clone()
                             : library_->getModel(designWidget_->getIdentifyingVLNV()).dynamicCast<Design>();
            if (!newDesign)
            {
                return;
            }
            newDesign->setVlnv(designRef);
        }
    }

    if (!addConfiguration(kind, viewName, configurationVLNV, designRef, newDesign))
    {
        return;
    }

    designWidget_->setDesign(designWidget_->getComponentVLNV(), viewName);
    designWidget_->setProtection(false);
    setConfiguration(designWidget_);
    emit designConfigurationChanged(openConfiguration());
    removeButton_->setEnabled(true);
}

// Writes the documents in the order of their dependence: the design, the configuration that refers
// to it, then the component that refers to the configuration. A failure at any step removes the
// documents written before it and returns false, so the caller leaves the tab as it is.
bool ConfigurationEditor::addConfiguration(int kind, const QString& viewName, const VLNV& configurationVLNV,
    const VLNV& designRef, QSharedPointer<Document> newDesign)
{
    const QString directory = QFileInfo(library_->getPath(component_->getVlnv())).absolutePath();

    auto configuration = QSharedPointer<DesignConfiguration>::create(configurationVLNV);
    configuration->setDesignConfigImplementation(implementationOf(kind));
    configuration->setVersion(getDocumentVersionString());
    configuration->setDesignRef(designRef);

    if (newDesign && !library_->writeModelToFile(directory, newDesign))
    {
        return false;
    }
    // The design is already on disk here, and without its configuration nothing would lead to it.
    if (!library_->writeModelToFile(directory, configuration))
    {
        if (newDesign)
        {
            library_->removeObject(newDesign->getVlnv());
        }
        return false;
    }

    QSharedPointer<View> view;
    QSharedPointer<DesignConfigurationInstantiation> instantiation;
    QSharedPointer<ConfigurableVLNVReference> oldReference;
    // The list is changed as a copy and handed back with setSystemViews, so this one stays intact
    // for undoing the change.
    const QList<QSharedPointer<SystemView>> oldSystemViews = component_->getSystemViews();
    if (kind == SYSTEM_DESIGN)
    {
        auto systemView = QSharedPointer<SystemView>::create(viewName);
        systemView->setHierarchyRef(configurationVLNV);
        QList<QSharedPointer<SystemView>> systemViews = oldSystemViews;
        systemViews.append(systemView);
        component_->setSystemViews(systemViews);
    }
    else
    {
        view = QSharedPointer<View>::create(viewName);
        // The view finds its instantiation by name, so both carry viewName.
        view->setDesignConfigurationInstantiationRef(viewName);
        // Removing a configuration keeps its instantiation; a new one of the same name would
        // never be found behind the first, so the one left behind is given the new reference.
        for (const QSharedPointer<DesignConfigurationInstantiation>& existing :
            *component_->getDesignConfigurationInstantiations())
        {
            if (existing->name() == viewName)
            {
                instantiation = existing;
                // Doubles as the mark of a reused instantiation: when it is set and the component
                // cannot be written, the old reference goes back; when it is null, the
                // instantiation is taken out of the list.
                oldReference = existing->getDesignConfigurationReference();
                break;
            }
        }
        if (!instantiation)
        {
            instantiation = QSharedPointer<DesignConfigurationInstantiation>::create(viewName);
            component_->getDesignConfigurationInstantiations()->append(instantiation);
        }
        instantiation->setDesignConfigurationReference(
            QSharedPointer<ConfigurableVLNVReference>::create(configurationVLNV));
        component_->getViews()->append(view);
    }

    if (!library_->writeModelToFile(component_))
    {
        // The component stays as it was, and no document is left that nothing refers to.
        if (kind == SYSTEM_DESIGN)
        {
            component_->setSystemViews(oldSystemViews);
        }
        else
        {
            component_->getViews()->removeAll(view);
            if (oldReference)
            {
                instantiation->setDesignConfigurationReference(oldReference);
            }
            else
            {
                component_->getDesignConfigurationInstantiations()->removeAll(instantiation);
            }
        }
        library_->removeObject(configurationVLNV);
        if (newDesign)
        {
            library_->removeObject(newDesign->getVlnv());
        }
        return false;
    }
    return true;
}

// Takes the selected view out of the component, then deletes its configuration and design
// documents if no remaining view needs them, and opens a neighbouring configuration.
void ConfigurationEditor::onRemove()
{
    if (!designWidget_ || !component_ || !library_)
    {
        return;
    }
    const QString name = configurationSelector_->currentText();
    if (UserDialogs::question(this, tr("Remove the configuration"),
            tr("Are you sure you want to remove the configuration %1?").arg(name),
            QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel) != QMessageBox::Yes)
    {
        return;
    }

    const int kind = designWidget_->getImplementation();
    const int removedIndex = configurationSelector_->currentIndex();
    // The neighbour is picked by position, with the index capped at the last entry. Removing index
    // 0 of A, B, C leaves B, C and picks index 0, B; removing index 2 leaves A, B and picks min(2,
    // 1) = 1, again B.
    QStringList remainingNames;
    for (int i = 0; i < configurationSelector_->count(); ++i)
    {
        if (i != removedIndex)
        {
            remainingNames.append(configurationSelector_->itemText(i));
        }
    }
    // The entry that takes the removed one's place in the selector.
    const QString newName = remainingNames.value(qMin(removedIndex, remainingNames.size() - 1));

    // The reference is looked up by the view's name, so this must happen before the view leaves
    // the component.
    VLNV configurationVLNV;
    if (kind == SYSTEM_DESIGN)
    {
        const QSharedPointer<SystemView> systemView = component_->findSystemView(name);
        configurationVLNV = systemView ? systemView->getHierarchyRef() : VLNV();
    }
    else
    {
        configurationVLNV = component_->getHierRef(name);
    }

    VLNV designVLNV;
    const VLNV::IPXactType type = library_->getDocumentType(configurationVLNV);
    if (type == VLNV::DESIGNCONFIGURATION)
    {
        const QSharedPointer<DesignConfiguration> configuration =
            library_->getModel(configurationVLNV).dynamicCast<DesignConfiguration>();
        designVLNV = configuration ? configuration->getDesignRef() : VLNV();
    }
    else if (type == VLNV::DESIGN)
    {
        // The view names a design directly. Emptying the configuration reference keeps the design
        // from being deleted as if it were a configuration; it is then handled through designVLNV
        // alone.
        designVLNV = configurationVLNV;
        configurationVLNV = VLNV();
    }

    // Taken before the first change, to undo the removal in memory if the component cannot be
    // written.
    const ComponentViews before(*component_);
    QList<VLNV> remaining;
    if (kind == SYSTEM_DESIGN)
    {
        QList<QSharedPointer<SystemView>> systemViews = component_->getSystemViews();
        for (int i = 0; i < systemViews.size(); ++i)
        {
            if (systemViews.at(i)->name() == name)
            {
                systemViews.removeAt(i);
                break;
            }
        }
        if (!systemViews.isEmpty())
        {
            component_->setSystemViews(systemViews);
        }
        remaining = component_->getHierSystemRefs();
    }
    else
    {
        const QSharedPointer<QList<QSharedPointer<View>>> views = component_->getViews();
        for (const QSharedPointer<View>& view : *views)
        {
            if (view->name() == name)
            {
                // This changes the View object that the snapshot also points to, which is why the
                // snapshot keeps the reference strings separately.
                view->setDesignInstantiationRef(QString());
                view->setDesignConfigurationInstantiationRef(QString());
            }
        }
        for (int i = 0; i < views->size(); ++i)
        {
            if (views->at(i)->name() == name)
            {
                views->removeAt(i);
                break;
            }
        }
        remaining = component_->getHierRefs();
    }

    // Both flags start from deletion, and each remaining reference can only veto it. If
    // configurations C1 and C2 both use design D, removing C1 finds D through C2: C1 is deleted
    // and D stays. Without C2, both go.
    bool removeConfiguration = configurationVLNV.isValid();
    bool removeDesign = true;
    for (const VLNV& reference : remaining)
    {
        // Another view uses the same configuration, so that document must stay, and with it the
        // design it refers to. There is no need to load it.
        if (reference == configurationVLNV)
        {
            removeConfiguration = false;
            removeDesign = false;
            continue;
        }
        // A remaining view may refer to the design directly, without a configuration between them.
        if (reference == designVLNV)
        {
            removeDesign = false;
        }
        // The cast gives null for a reference that is not a design configuration, and such a
        // reference has no say here.
        const QSharedPointer<DesignConfiguration> other =
            library_->getModel(reference).dynamicCast<DesignConfiguration>();
        if (other && other->getDesignRef() == designVLNV)
        {
            removeDesign = false;
        }
    }

    // The component is written first: when that fails, no file it still refers to is deleted.
    if (!library_->writeModelToFile(component_))
    {
        before.restore(*component_, kind == SYSTEM_DESIGN);
        // The selector and buttons are filled again from the restored component.
        setConfiguration(designWidget_);
        return;
    }
    if (removeConfiguration)
    {
        library_->removeObject(configurationVLNV);
    }
    // designVLNV is invalid when the removed reference was neither a configuration nor a design,
    // or when the configuration could not be loaded; then there is no design to delete.
    if (removeDesign && designVLNV.isValid())
    {
        library_->removeObject(designVLNV);
    }

    // The lock is noted before the tab reopens. Protection is lifted while the editor is refilled
    // and put back at the end, so a locked tab is locked again after the removal.
    const bool locked = designWidget_->isProtected();
    designWidget_->setDesign(designWidget_->getComponentVLNV(), newName);
    designWidget_->setProtection(false);
    setConfiguration(designWidget_);
    emit designConfigurationChanged(openConfiguration());
    if (locked)
    {
        designWidget_->setProtection(true);
        setLocked(true);
    }
}

void ConfigurationEditor::connectSelector()
{
    connect(configurationSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
        &ConfigurationEditor::onSelectorIndexChanged, Qt::UniqueConnection);
}

void ConfigurationEditor::disconnectSelector()
{
    // Drops every connection from the selector to this editor, so connectSelector has to follow
    // once the refill is done.
    disconnect(configurationSelector_, nullptr, this, nullptr);
}

// Tells whether the caller may go on. Answering No also returns true, as does an unmodified tab;
// false means that the user chose to save and the save failed, and callers then keep the tab as it
// is.
bool ConfigurationEditor::askToSave()
{
    if (!designWidget_ || !designWidget_->isModified())
    {
        return true;
    }
    UserDialogs::Message message;
    message.icon = QMessageBox::Warning;
    message.title = QCoreApplication::applicationName();
    message.text = tr("Do you want to save changes to %1?").arg(designWidget_->getDocumentName());
    message.buttons = QMessageBox::Yes | QMessageBox::No;
    message.parent = this;
    if (UserDialogs::instance().showMessage(message) != QMessageBox::Yes)
    {
        return true;
    }
    return designWidget_->save();
}

// Null when no tab is bound, when the tab has no diagram, or when the diagram has no
// configuration, so callers and receivers of designConfigurationChanged must expect null.
QSharedPointer<DesignConfiguration> ConfigurationEditor::openConfiguration() const
{
    return designWidget_ && designWidget_->getDiagram() ? designWidget_->getDiagram()->getDesignConfiguration()
                                                        : QSharedPointer<DesignConfiguration>();
}
