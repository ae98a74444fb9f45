/*
 * Shows one component as a navigation tree with an editor page and a visualizer beside it, and
 * saves, copies, validates and generates VHDL from it. Activating a row leads from the proxy to
 * the source item, whose page and visualizer go into the two slots. The parameter finder, the
 * expression tools and the reference counter are created once and shared by the tree items.
 * Replacing the component therefore follows a fixed order: empty the slots, set the new root,
 * point the finder at the new component, then activate the first row.
 */
#include "ComponentEditor.h"

#include "ComponentEditorGroupSlot.h"
#include "ComponentFileCopier.h"
#include "ComponentVhdlQuestions.h"
#include "ItemEditor.h"
#include "ItemVisualizer.h"
#include "referenceCounter/ParameterReferenceCounter.h"
#include "treeStructure/ComponentEditorAPIInterfacesItem.h"
#include "addressSpaces/ComponentEditorAddrSpacesItem.h"
#include "treeStructure/ComponentEditorBusInterfacesItem.h"
#include "treeStructure/ComponentEditorChannelsItem.h"
#include "treeStructure/ComponentEditorChoicesItem.h"
#include "treeStructure/ComponentEditorComInterfacesItem.h"
#include "treeStructure/ComponentEditorCpusItem.h"
#include "treeStructure/ComponentEditorFileSetsItem.h"
#include "treeStructure/ComponentEditorGeneralItem.h"
#include "memoryMaps/ComponentEditorMemMapsItem.h"
#include "treeStructure/ComponentEditorOtherClocksItem.h"
#include "treeStructure/ComponentEditorParametersItem.h"
#include "treeStructure/ComponentEditorPortsItem.h"
#include "treeStructure/ComponentEditorRootItem.h"
#include "treeStructure/ComponentEditorSWPropertiesItem.h"
#include "treeStructure/ComponentEditorSystemViewsItem.h"
#include "treeStructure/ComponentEditorTreeModel.h"
#include "treeStructure/ComponentEditorTreeProxyModel.h"
#include "treeStructure/ComponentEditorViewsItem.h"
#include "treeStructure/ComponentTreeView.h"
#include "treeStructure/InstantiationsItem.h"
#include "treeStructure/RemapStatesItem.h"
#include "general/GeneralEditor.h"

#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <common/WaitCursor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ParameterCache.h>
#include <expressions/editors/ParameterReferenceTree.h>
#include <generators/vhdl/VhdlGenerationRun.h>

#include <QApplication>
#include <QDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QSettings>
#include <QSplitter>

namespace
{
// A component named uart in version 1.0 gives "uart (1.0)". Vendor and library are left out, so
// two documents can share a tab name. Both parts go into a single arg call, so a percent sign in
// the name is not taken for a placeholder.
QString documentNameOf(const VLNV& vlnv)
{
    return QStringLiteral("%1 (%2)").arg(vlnv.getName(), vlnv.getVersion());
}
}

// The finder is handed to the counter, the formatter and the parser, and the parser to the
// validator. C++ initialises members in the order the class declares them, whatever the order
// written here, so those declarations must keep each object ahead of the ones built from it.
ComponentEditor::ComponentEditor(LibraryInterface* libHandler, PluginManager& pluginMgr,
    QSharedPointer<Component> component, QWidget* parent) :
    TabDocument(parent, ProtectionSupport, 100, 100),
    libHandler_(libHandler),
    pluginManager_(pluginMgr),
    component_(component),
    navigationSplitter_(new QSplitter(Qt::Horizontal, this)),
    editorVisualizerSplitter_(new QSplitter(Qt::Horizontal, navigationSplitter_)),
    navigationModel_(new ComponentEditorTreeModel(this)),
    navigationView_(new ComponentTreeView(libHandler, component->getVlnv(), navigationSplitter_)),
    proxy_(new ComponentEditorTreeProxyModel(this)),
    editorSlot_(new ComponentEditorGroupSlot(editorVisualizerSplitter_)),
    visualizerSlot_(new ComponentEditorGroupSlot(editorVisualizerSplitter_)),
    parameterFinder_(new ParameterCache(component)),
    referenceCounter_(new ParameterReferenceCounter(parameterFinder_)),
    expressionFormatter_(new ExpressionFormatter(parameterFinder_)),
    expressionParser_(new IPXactSystemVerilogParser(parameterFinder_)),
    validator_(expressionParser_, libHandler_)
{
    setObjectName(QStringLiteral("ComponentEditor"));
    navigationSplitter_->setObjectName(QStringLiteral("NavigationSplitter"));
    editorVisualizerSplitter_->setObjectName(QStringLiteral("EditorVisualizerSplitter"));
    navigationModel_->setObjectName(QStringLiteral("ComponentEditorTreeModel"));
    editorSlot_->setObjectName(QStringLiteral("EditorSlot"));
    visualizerSlot_->setObjectName(QStringLiteral("VisualizerSlot"));

    setDocumentName(documentNameOf(component_->getVlnv()));
    const QString kind = documentTypeText(component_->getImplementation());
    if (!kind.isEmpty())
    {
        setDocumentType(kind);
    }
    addRelatedVLNV(component_->getVlnv());

    setupLayout();
    navigationModel_->setRootItem(createNavigationRootForComponent(component_));

    QSettings settings;
    setRowVisibility(settings);

    proxy_->setSourceModel(navigationModel_);
    navigationView_->setModel(proxy_);
    navigationView_->sortByColumn(0, Qt::AscendingOrder);
    // This is the first row left after filtering and sorting, so the filter, the source model and
    // the sort order have to be set before it. If no row is left, the index is invalid and
    // onItemActivated returns without a change.
    onItemActivated(proxy_->index(0, 0));

    // The connections are made after the first tree is built and its first row shown, so signals
    // the model sends during that start-up reach none of these handlers and do not count as edits.
    const auto unique = Qt::UniqueConnection;
    connect(navigationModel_, &ComponentEditorTreeModel::expandItem, this, &ComponentEditor::onExpand, unique);
    connect(navigationView_, &QAbstractItemView::activated, this, &ComponentEditor::onItemActivated, unique);
    // A row repainted because its validity changed is no edit.
    connect(navigationModel_, &QAbstractItemModel::dataChanged, this,
        [this](const QModelIndex&, const QModelIndex&, const QVector<int>& roles) {
            // The list must hold the foreground role alone to be passed over. An empty list, with
            // which Qt says that any role may have changed, counts as an edit, and so does
            // foreground together with another role.
            if (roles != QVector<int>{Qt::ForegroundRole})
            {
                emit contentChanged();
            }
        });
    connect(navigationModel_, &ComponentEditorTreeModel::contentChanged, this, &TabDocument::contentChanged, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::helpUrlRequested, this, &TabDocument::helpUrlRequested,
        unique);
    connect(navigationModel_, &ComponentEditorTreeModel::errorMessage, this, &ComponentEditor::onErrorDialog, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::openCSource, this, &ComponentEditor::openCSource, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::selectItem, this,
        &ComponentEditor::onNavigationTreeSelection, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::openDesign, this, &TabDocument::openDesign, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::openBus, this, &TabDocument::openBus, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::openComDefinition, this, &TabDocument::openComDefinition,
        unique);
    connect(navigationModel_, &ComponentEditorTreeModel::openSWDesign, this, &TabDocument::openSWDesign, unique);
    connect(navigationModel_, &ComponentEditorTreeModel::openSystemDesign, this, &TabDocument::openSystemDesign,
        unique);
}

ComponentEditor::~ComponentEditor()
{
    // The pages belong to the tree items: the slots let go of them before anything is deleted.
    editorSlot_->setWidget(nullptr);
    visualizerSlot_->setWidget(nullptr);
}

QStringList ComponentEditor::getHwItemNames()
{
    return {QStringLiteral("File_sets"), QStringLiteral("Choices"), QStringLiteral("Parameters"),
        QStringLiteral("Memory_maps"), QStringLiteral("Address_spaces"), QStringLiteral("Instantiations"),
        QStringLiteral("Views"), QStringLiteral("Software_views"), QStringLiteral("System_views"),
        QStringLiteral("Ports"), QStringLiteral("Bus_interfaces"), QStringLiteral("Channels"),
        QStringLiteral("Remap_states"), QStringLiteral("Cpus"), QStringLiteral("Other_clock_drivers"),
        QStringLiteral("COM_interfaces"), QStringLiteral("Software_properties")};
}

QStringList ComponentEditor::getSwItemNames()
{
    return {QStringLiteral("File_sets"), QStringLiteral("Choices"), QStringLiteral("Parameters"),
        QStringLiteral("Software_views"), QStringLiteral("COM_interfaces"), QStringLiteral("API_interfaces"),
        QStringLiteral("Software_properties")};
}

VLNV ComponentEditor::getIdentifyingVLNV() const
{
    return getDocumentVLNV();
}

VLNV ComponentEditor::getDocumentVLNV() const
{
    return component_->getVlnv();
}

void ComponentEditor::refresh()
{
    WaitCursor wait;
    // The lock state is read first and set again last, when the navigation model holds the new
    // tree, because setProtection passes it on to that model as well.
    const bool locked = isProtected();

    // Looked up before anything is dropped: without a fresh copy the tab keeps what it shows.
    const VLNV vlnv = component_->getVlnv();
    QSharedPointer<Component> fresh = libHandler_->getModel(vlnv).dynamicCast<Component>();
    // The cast gives null both when the library returns nothing and when the document is not a
    // component. In both cases the tree, the pages and the modified state stay as they were.
    if (!fresh)
    {
        emit errorMessage(tr("VLNV %1 was not found in the library").arg(vlnv.toString()));
        return;
    }

    // Items of the old tree own the pages shown here, so the slots must be empty before the new
    // root takes that tree's place.
    editorSlot_->setWidget(nullptr);
    visualizerSlot_->setWidget(nullptr);

    navigationModel_->setRootItem(createNavigationRootForComponent(fresh));
    component_ = fresh;
    // The finder object is kept and given the new component, since the counter, the formatter and
    // the parser were built on this same object. A new finder would leave them working with the
    // old component.
    dynamic_cast<ComponentParameterFinder*>(parameterFinder_.data())->setComponent(component_);

    // Activation refreshes the page, so it waits until component_ and the finder both refer to the
    // fresh copy.
    onItemActivated(proxy_->index(0, 0));
    if (isModified())
    {
        setModified(false);
    }
    emit refreshed();
    setProtection(locked);
}

void ComponentEditor::applySettings(QSettings& settings)
{
    setRowVisibility(settings);
}

// False for system components as well as software ones, so an unmapped system reads its row filter
// from the SW group and gets the save dialog without hierarchy and firmness.
bool ComponentEditor::isHWImplementation() const
{
    return component_->getImplementation() == CorvenaAttribute::HW;
}

void ComponentEditor::openItem(const QVector<QString>& identifierChain)
{
    // The chain is looked up in the source model, so the index bypasses the proxy, which
    // onItemActivated accepts. An item hidden by the row filter therefore still opens its page,
    // while a chain without a match changes nothing.
    const QModelIndex index = navigationModel_->findIndexByIdentifierChain(identifierChain);
    if (!index.isValid())
    {
        return;
    }
    expandWithAncestors(index);
    onItemActivated(index);
}

bool ComponentEditor::validate(QVector<QString>& errorList)
{
    // The messages are gathered in a second pass, run after the check has failed; for a valid
    // component errorList is left untouched.
    if (validator_.validate(component_))
    {
        return true;
    }
    validator_.findErrorsIn(errorList, component_);
    return false;
}

bool ComponentEditor::save()
{
    // The base class's save runs after the file has been written. A failed write skips it and
    // returns false, which onVhdlGenerate takes as the sign to stop.
    if (libHandler_->writeModelToFile(component_))
    {
        return TabDocument::save();
    }
    emit errorMessage(tr("Component was not saved to disk."));
    return false;
}

bool ComponentEditor::saveAs()
{
    // These are starting values. The hardware form of the dialog takes both; for other kinds they
    // go to the copy unchanged, so the copy keeps the hierarchy and firmness of the original.
    CorvenaAttribute::ProductHierarchy hierarchy = component_->getHierarchy();
    CorvenaAttribute::Firmness firmness = component_->getFirmness();
    const VLNV oldVLNV = component_->getVlnv();
    VLNV newVLNV;
    QString directory;
    const bool accepted = isHWImplementation()
        ? NewObjectDialog::saveAsDialog(parentWidget(), libHandler_, oldVLNV, hierarchy, firmness, newVLNV,
              directory)
        : NewObjectDialog::saveAsDialog(parentWidget(), libHandler_, oldVLNV, newVLNV, directory, tr("Save As"));
    if (!accepted)
    {
        return false;
    }

    QSharedPointer<Component> copy(new Component(*component_));
    // The type is set here so that the copy is identified as a component, whatever type the dialog
    // left in newVLNV.
    newVLNV.setType(VLNV::COMPONENT);
    copy->setVlnv(newVLNV);
    copy->setHierarchy(hierarchy);
    copy->setFirmness(firmness);
    // The files are copied before the document is written, so that a change the copier makes to
    // the copy still gets into the written document. A file that fails to copy is reported but
    // does not stop the save.
    copyFilesToNewLocation(copy, component_, directory);

    // The tab keeps the component it edits until the copy is on disk.
    if (!libHandler_->writeModelToFile(directory, copy))
    {
        emit errorMessage(tr("Component was not saved to disk."));
        return false;
    }
    component_ = copy;
    setDocumentName(documentNameOf(newVLNV));
    return TabDocument::saveAs();
}

bool ComponentEditor::onVhdlGenerate()
{
    if (component_->isHierarchical())
    {
        UserDialogs::Message message;
        message.icon = QMessageBox::Information;
        message.title = tr("Corvena component editor");
        message.text = tr("This component contains hierarchical views so you must open it in a design editor "
                          "and run the vhdl generator there.");
        message.parent = this;
        UserDialogs::instance().showMessage(message);
        return false;
    }
    // A save the user asked for that fails ends the command: the recording would fail the same
    // way and only repeat the report.
    if (isModified() && askSaveChanges() && !save())
    {
        return false;
    }

    // Both objects live on the stack, so the generation has to be finished when run.run returns,
    // and the connections below end with them. The questions object is declared first and so
    // destroyed last, because the run is given its address.
    ComponentVhdlQuestions questions(this);
    VhdlGenerationRun run(expressionParser_, libHandler_, &questions, this);
    connect(&run, &VhdlGenerationRun::errorMessage, this, &TabDocument::errorMessage, Qt::UniqueConnection);
    connect(&run, &VhdlGenerationRun::noticeMessage, this, &TabDocument::noticeMessage, Qt::UniqueConnection);
    const bool written = run.run(component_, QString());
    // A run that wrote nothing returns false either way, but the message about saving appears just
    // when the user had accepted the recording. After a refusal the command ends without it.
    if (questions.recordingAccepted() && !written)
    {
        emit errorMessage(tr("Component was not saved to disk."));
        return false;
    }
    return written;
}

void ComponentEditor::setProtection(bool locked)
{
    TabDocument::setProtection(locked);
    navigationModel_->setLocked(locked);
}

void ComponentEditor::setRowVisibility(QSettings& settings)
{
    // Read before a group is opened, because QSettings looks up a key inside the group that is
    // open at the time.
    const QString workspace = settings.value(QStringLiteral("Workspaces/CurrentWorkspace")).toString();
    settings.beginGroup(QStringLiteral("Workspaces/") + workspace + QStringLiteral("/ComponentEditorFilters"));
    // Counts the open groups so that as many are closed below and the caller gets the settings
    // object back at the level it was passed in. Hardware opens three; other kinds open two. The
    // path with slashes counts as one group, since one beginGroup call opens it.
    int groups = 1;
    if (isHWImplementation())
    {
        settings.beginGroup(QStringLiteral("HW"));
        settings.beginGroup(CorvenaAttribute::hierarchyToString(component_->getHierarchy()));
        groups += 2;
    }
    else
    {
        settings.beginGroup(QStringLiteral("SW"));
        groups += 1;
    }

    QStringList hiddenItems;
    for (const QString& key : settings.childKeys())
    {
        // A row is hidden by a stored false; an item without a key stays off the hidden list. The
        // key Bus_interfaces with the value false, for example, puts "Bus interfaces" on the list,
        // as the underscores stand for spaces.
        if (!settings.value(key, true).toBool())
        {
            hiddenItems.append(QString(key).replace(QLatin1Char('_'), QLatin1Char(' ')));
        }
    }
    for (int i = 0; i < groups; ++i)
    {
        settings.endGroup();
    }
    proxy_->setRowVisibility(hiddenItems);
}

void ComponentEditor::openReferenceTree(const QString& parameterId)
{
    auto dialog = new QDialog(this);
    dialog->setWindowTitle(tr("References to ") + parameterFinder_->nameForId(parameterId));
    dialog->setMinimumWidth(600);
    dialog->setMinimumHeight(400);
    auto layout = new QHBoxLayout(dialog);
    layout->addWidget(new ParameterReferenceTree(component_, expressionFormatter_, parameterId, dialog));
    // Not modal, so the user can go on working in the editor while the references are on view.
    dialog->setModal(false);
    dialog->show();
}

void ComponentEditor::onItemActivated(const QModelIndex& index)
{
    // The view delivers proxy indexes, while openItem and onNavigationTreeSelection pass source
    // ones. Both kinds end up as a source index here.
    const QModelIndex sourceIndex = index.model() == proxy_ ? proxy_->mapToSource(index) : index;
    // The cast below holds just for indexes of the navigation model, whose internal pointer is
    // read as a ComponentEditorItem. An invalid index or one from a different model must not get
    // past this check.
    if (!sourceIndex.isValid() || sourceIndex.model() != navigationModel_)
    {
        return;
    }
    auto item = static_cast<ComponentEditorItem*>(sourceIndex.internalPointer());

    ItemEditor* page = item->editor();
    // Measured before the slot changes its content, because slotWidth reads the width of the page
    // that is still in place.
    const int editorWidth = slotWidth(editorSlot_, page);
    if (page)
    {
        page->refresh();
    }
    editorSlot_->setWidget(page);

    ItemVisualizer* visualizer = item->visualizer();
    const int visualizerWidth = slotWidth(visualizerSlot_, visualizer);
    visualizerSlot_->setWidget(visualizer);

    // An item without a visualizer gives the second slot the size 0, which leaves the room to the
    // editor page. QSplitter fits the two sizes to the width it really has, so they act as
    // proportions.
    editorVisualizerSplitter_->setSizes({editorWidth, visualizerWidth});
}

void ComponentEditor::onNavigationTreeSelection(const QModelIndex& index)
{
    // The view works with proxy indexes, so the source index is mapped for it. Setting the current
    // row does not emit activated, which is why the page is opened by a call of its own.
    const QModelIndex proxyIndex = proxy_->mapFromSource(index);
    navigationView_->setCurrentIndex(proxyIndex);
    onItemActivated(index);
}

void ComponentEditor::onExpand(const QModelIndex& index)
{
    expandWithAncestors(index);
}

void ComponentEditor::onErrorDialog(const QString& message)
{
    UserDialogs::warning(this, tr("Component editor"), message);
}

void ComponentEditor::setupLayout()
{
    auto layout = new QHBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    layout->addWidget(navigationSplitter_);

    // The widgets were created as children of their splitters; adding them here in sequence fixes
    // their places from left to right: tree, editor page, visualizer.
    editorVisualizerSplitter_->addWidget(editorSlot_);
    editorVisualizerSplitter_->addWidget(visualizerSlot_);

    navigationSplitter_->addWidget(navigationView_);
    navigationSplitter_->addWidget(editorVisualizerSplitter_);
    // The stretch factor sends width gained by a larger window to the editor side, while the tree
    // keeps its own. The sizes below start the tree at 180 of 900.
    navigationSplitter_->setStretchFactor(1, 1);
    navigationSplitter_->setSizes({180, 720});
}

// Works on the component passed in and not on component_, which still refers to the old one while
// refresh builds the new tree. The order of the add calls is the order of the root's children in
// the source model.
QSharedPointer<ComponentEditorRootItem> ComponentEditor::createNavigationRootForComponent(
    QSharedPointer<Component> component)
{
    QSharedPointer<ComponentEditorRootItem> root(new ComponentEditorRootItem(libHandler_, component,
        navigationModel_));
    ComponentEditorTreeModel* model = navigationModel_;
    LibraryInterface* library = libHandler_;
    ComponentEditorItem* parent = root.data();
    const CorvenaAttribute::Implementation implementation = component->getImplementation();
    // Two flags are needed because a system component is neither. It gets the general page, file
    // sets, instantiations, views, system views, COM interfaces and software properties, but no
    // ports, memory maps or API interfaces.
    const bool hardware = implementation == CorvenaAttribute::HW;
    const bool software = implementation == CorvenaAttribute::SW;
    // The raw pointer goes into a shared pointer at once and the root keeps the item, so the local
    // pointers stay usable after the call. An item may be added once: a second shared pointer made
    // from the same raw one would delete it twice.
    auto add = [&root](ComponentEditorItem* item) { root->addChildItem(QSharedPointer<ComponentEditorItem>(item)); };
    const auto unique = Qt::UniqueConnection;

    auto general = new ComponentEditorGeneralItem(model, library, component, parent);
    add(general);
    if (auto generalPage = qobject_cast<GeneralEditor*>(general->editor()))
    {
        // The hierarchy is part of the settings path for hardware, so a change on the general page
        // can select another set of hidden rows and the filter is read again.
        connect(generalPage, &GeneralEditor::hierarchyChanged, this, &ComponentEditor::setRowVisibility);
    }
    add(new ComponentEditorFileSetsItem(model, library, pluginManager_, component, referenceCounter_,
        parameterFinder_, expressionParser_, expressionFormatter_, parent));
    if (hardware)
    {
        add(new ComponentEditorChoicesItem(model, library, component, expressionParser_, parent));
        auto parameters = new ComponentEditorParametersItem(model, library, component, referenceCounter_,
            parameterFinder_, expressionParser_, expressionFormatter_, parent);
        connect(parameters, &ComponentEditorItem::openReferenceTree, this, &ComponentEditor::openReferenceTree,
            unique);
        add(parameters);
        add(new ComponentEditorMemMapsItem(model, library, component, referenceCounter_, parameterFinder_,
            expressionFormatter_, expressionParser_, parent));
        add(new ComponentEditorAddrSpacesItem(model, library, component, referenceCounter_, parameterFinder_,
            expressionFormatter_, expressionParser_, parent));
    }
    auto instantiations = new InstantiationsItem(model, library, component, referenceCounter_, parameterFinder_,
        expressionFormatter_, expressionParser_, parent);
    connect(instantiations, &ComponentEditorItem::openReferenceTree, this, &ComponentEditor::openReferenceTree,
        unique);
    add(instantiations);
    auto views = new ComponentEditorViewsItem(model, library, component, referenceCounter_, parameterFinder_,
        expressionFormatter_, expressionParser_, parent);
    connect(views, &ComponentEditorItem::openReferenceTree, this, &ComponentEditor::openReferenceTree, unique);
    add(views);
    if (!software)
    {
        add(new ComponentEditorSystemViewsItem(model, library, component, parent));
    }
    if (hardware)
    {
        auto ports = new ComponentEditorPortsItem(model, library, component, referenceCounter_, parameterFinder_,
            expressionFormatter_, expressionParser_, parent);
        // The receiver is the root of this same tree and not the editor, so the connection ends
        // with the tree when refresh replaces it.
        connect(ports, &ComponentEditorPortsItem::createInterface, root.data(),
            &ComponentEditorRootItem::onInterfaceAdded, unique);
        add(ports);
        auto busInterfaces = new ComponentEditorBusInterfacesItem(model, library, component, referenceCounter_,
            parameterFinder_, expressionFormatter_, expressionParser_, parent, parentWidget());
        connect(busInterfaces, &ComponentEditorItem::openReferenceTree, this, &ComponentEditor::openReferenceTree,
            unique);
        add(busInterfaces);
        add(new ComponentEditorChannelsItem(model, library, component, expressionParser_, parent));
        add(new RemapStatesItem(model, library, component, referenceCounter_, parameterFinder_,
            expressionFormatter_, expressionParser_, parent));
        add(new ComponentEditorCpusItem(model, library, component, expressionParser_, parent));
        add(new ComponentEditorOtherClocksItem(model, library, component, expressionParser_, parent));
    }
    if (software)
    {
        add(new ComponentEditorAPIInterfacesItem(model, library, component, parent));
    }
    add(new ComponentEditorComInterfacesItem(model, library, component, parent));
    add(new ComponentEditorSWPropertiesItem(model, library, component, parent));
    return root;
}

void ComponentEditor::copyFilesToNewLocation(QSharedPointer<Component> copy, QSharedPointer<Component> original,
    const QString& targetDirectory)
{
    // With the same object on both sides there is no second component whose files would need
    // copying.
    if (copy == original)
    {
        return;
    }
    const QString xmlPath = libHandler_->getPath(original->getVlnv());
    if (xmlPath.isEmpty())
    {
        // Without the path of the original document there is no folder to copy from. That is worth
        // a message just when the component names files; a component without files loses nothing.
        if (!ComponentFileCopier::getComponentFileNames(original).isEmpty())
        {
            emit errorMessage(tr("The files of %1 were not copied: the library knows no file of the component.")
                .arg(original->getVlnv().toString()));
        }
        return;
    }
    // The source folder is the one that holds the original's document: /lib/uart/uart.xml gives
    // /lib/uart.
    const ComponentFileCopier copier(QFileInfo(xmlPath).absolutePath(), targetDirectory);
    // The copying happens in the loop head, which calls copyFiles once. The loop then reports the
    // failures it returned, one message for each.
    for (const QString& failure : copier.copyFiles(original, copy))
    {
        emit errorMessage(failure);
    }
}

void ComponentEditor::expandWithAncestors(const QModelIndex& sourceIndex)
{
    // Climbs from the item to the top level, since a row shows in the tree view just when its
    // ancestors are expanded. An ancestor hidden by the filter maps to an invalid index, which the
    // view ignores.
    for (QModelIndex index = sourceIndex; index.isValid(); index = index.parent())
    {
        navigationView_->expand(proxy_->mapFromSource(index));
    }
}

int ComponentEditor::slotWidth(ComponentEditorGroupSlot* slot, QWidget* content)
{
    if (!content)
    {
        return 0;
    }
    // A page that replaces another takes over its width, so a splitter position the user chose
    // survives a change of row. If the old page is 500 wide, the new one gets 500 even with a size
    // hint of 300; in an empty slot it gets the 300.
    return slot->getWidget() ? slot->getWidget()->width() : content->sizeHint().width();
}

QString ComponentEditor::documentTypeText(CorvenaAttribute::Implementation implementation)
{
    switch (implementation)
    {
    case CorvenaAttribute::HW:
        return tr("HW Component");
    case CorvenaAttribute::SW:
        return tr("SW Component");
    case CorvenaAttribute::SYSTEM:
        return tr("Unmapped System");
    // For other values the text is empty, and the constructor then leaves the document type as the
    // base class has it.
    default:
        return QString();
    }
}
