/*
 * Shows one ConnectionEndpoint at a time on a page for bus, COM or API interfaces and turns edits
 * into undo commands. setInterface() stores the endpoint, fills the matching page and unfolds the
 * dock; clear() returns to the empty page and folds it. Edits reach the change slots, which build
 * a command for pushCommand() to record and run. Port exclusions go another way, through the port
 * map model and onPortExclusionChanged(). Filling a field can emit the same signal as an edit, so
 * the show methods cut these connections first and restore them afterwards.
 */
#include "InterfaceEditor.h"

#include "DockHeight.h"

#include "InterfacePortMapDelegate.h"
#include "InterfacePortMapModel.h"

#include <common/EditableTableView.h>
#include <common/GenericEditProvider.h>
#include <common/IEditProvider.h>
#include <common/ScreenFit.h>
#include <common/ShownText.h>
#include <common/VLNVDisplayer.h>
#include <componenteditor/software/PropertyValueEditor.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/hwdesign/BusTypeMatch.h>
#include <designeditors/hwdesign/EndpointChangeCommand.h>
#include <designeditors/hwdesign/EndpointComDirectionChangeCommand.h>
#include <designeditors/hwdesign/EndpointDependencyDirectionChangeCommand.h>
#include <designeditors/hwdesign/EndpointDescChangeCommand.h>
#include <designeditors/hwdesign/EndpointNameChangeCommand.h>
#include <designeditors/hwdesign/EndpointPropertyValuesChangeCommand.h>
#include <designeditors/hwdesign/EndpointTransferTypeChangeCommand.h>
#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/NameValidator.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComProperty.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/DependencyDirection.h>

#include <QComboBox>
#include <QDockWidget>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QVBoxLayout>

namespace
{
VLNVDisplayer* createDisplay(const QString& title, QWidget* parent)
{
    auto display = new VLNVDisplayer(parent);
    display->setTitle(title);
    display->setFlat(false);
    return display;
}

QLineEdit* createNameEdit(QWidget* parent)
{
    auto edit = new QLineEdit(parent);
    // QLineEdit does not own its validator; as a child of the edit it is deleted along with it.
    edit->setValidator(new NameValidator(edit));
    return edit;
}

// Selects the entry of exactly this text; none when the box does not offer it.
void selectText(QComboBox* box, const QString& text)
{
    // In a box of in, out and inout, the text "out" gives index 1. "Out" gives -1, since case
    // counts, and setting -1 leaves the box without a choice. The change emits
    // currentIndexChanged, so callers disconnect their slot beforehand.
    box->setCurrentIndex(box->findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
}
}

InterfaceEditor::InterfaceEditor(QWidget* parent, LibraryInterface* library)
    : QStackedWidget(parent),
      library_(library),
      busTypeDisplay_(nullptr),
      abstractionTypeDisplay_(nullptr),
      busNameEdit_(nullptr),
      modeSelector_(nullptr),
      busDescriptionEdit_(nullptr),
      portMapView_(nullptr),
      portMapModel_(new InterfacePortMapModel(library, this)),
      comTypeDisplay_(nullptr),
      comNameEdit_(nullptr),
      transferTypeSelector_(nullptr),
      comDirectionSelector_(nullptr),
      comDescriptionEdit_(nullptr),
      propertyValueEditor_(nullptr),
      apiTypeDisplay_(nullptr),
      apiNameEdit_(nullptr),
      dependencyDirectionSelector_(nullptr),
      apiDescriptionEdit_(nullptr)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Interface Editor"));
    // Not translated, unlike the title, so the name stays the same in every language.
    setObjectName(QStringLiteral("Interface Editor"));

    // The order of these four calls sets the page indexes 0 to 3, which BUS_PAGE, COM_PAGE,
    // API_PAGE and EMPTY_PAGE have to match. The create methods also set the widget pointers that
    // are null until then, so the connections below must come later.
    addWidget(createBusPage());
    addWidget(createComPage());
    addWidget(createApiPage());
    addWidget(new QWidget(this));

    connect(portMapModel_, &InterfacePortMapModel::contentChanged, this, &InterfaceEditor::onPortExclusionChanged,
        Qt::UniqueConnection);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    for (QLineEdit* edit : {busNameEdit_, comNameEdit_, apiNameEdit_})
    {
        connect(edit, &QLineEdit::textEdited, this, &InterfaceEditor::onInterfaceNameChanged, Qt::UniqueConnection);
    }
    for (QPlainTextEdit* edit : {busDescriptionEdit_, comDescriptionEdit_, apiDescriptionEdit_})
    {
        connect(edit, &QPlainTextEdit::textChanged, this, &InterfaceEditor::onDescriptionChanged,
            Qt::UniqueConnection);
    }
    connect(modeSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onModeIndexChanged, Qt::UniqueConnection);
    connect(transferTypeSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onTransferTypeIndexChanged, Qt::UniqueConnection);
    connect(comDirectionSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onComDirectionIndexChanged, Qt::UniqueConnection);
    connect(dependencyDirectionSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onDependencyDirectionIndexChanged, Qt::UniqueConnection);
    connect(propertyValueEditor_, &PropertyValueEditor::contentChanged,
        this, &InterfaceEditor::onComPropertyValuesChanged, Qt::UniqueConnection);

    // Starts on the empty page. The dock folds here only if the parent is already a dock widget;
    // with another parent DockHeight::limit() does nothing.
    clear();
}

// Uses portMapModel_, which the initializer list has made by the time the constructor body calls
// this method.
QWidget* InterfaceEditor::createBusPage()
{
    auto page = new QWidget(this);
    busTypeDisplay_ = createDisplay(tr("Bus type VLNV"), page);
    abstractionTypeDisplay_ = createDisplay(tr("Abstraction type VLNV"), page);
    busNameEdit_ = createNameEdit(page);
    modeSelector_ = new QComboBox(page);
    // The bound is inclusive, so INTERFACE_MODE_COUNT gets an entry of its own; showBusInterface()
    // can then select the text of that value too.
    for (int mode = General::MASTER; mode <= General::INTERFACE_MODE_COUNT; ++mode)
    {
        modeSelector_->addItem(General::interfaceMode2Str(static_cast<General::InterfaceMode>(mode)));
    }
    busDescriptionEdit_ = new QPlainTextEdit(page);

    portMapView_ = new EditableTableView(page);
    // Sorting by a header click reorders only the proxy's rows; portMapModel_ keeps its own order.
    // Indexes that come from the view belong to the proxy and need mapping before they are used on
    // the model.
    auto proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(portMapModel_);
    portMapView_->setModel(proxy);
    // The view takes no ownership of a delegate, so the editor is its parent.
    portMapView_->setItemDelegate(new InterfacePortMapDelegate(this));
    portMapView_->setSortingEnabled(true);
    portMapView_->setSelectionMode(QAbstractItemView::SingleSelection);
    portMapView_->verticalHeader()->hide();
    portMapView_->resizeColumnsToContents();
    portMapView_->setContextMenuPolicy(Qt::NoContextMenu);
    portMapView_->setAlternatingRowColors(false);
    portMapView_->horizontalHeader()->setStretchLastSection(true);

    // Each page scrolls where its parts need more height than the dock gets beside the other
    // design docks.
    auto layout = new QVBoxLayout(ScreenFit::scrollingBody(page));
    layout->addWidget(busTypeDisplay_);
    layout->addWidget(abstractionTypeDisplay_);
    layout->addWidget(new QLabel(tr("Bus interface name:"), page));
    layout->addWidget(busNameEdit_);
    layout->addWidget(new QLabel(tr("Interface mode:"), page));
    layout->addWidget(modeSelector_);
    layout->addWidget(new QLabel(tr("Description:"), page));
    layout->addWidget(busDescriptionEdit_, 1);
    layout->addWidget(new QLabel(tr("Port maps:"), page));
    layout->addWidget(portMapView_, 1, Qt::AlignTop);
    return page;
}

QWidget* InterfaceEditor::createComPage()
{
    auto page = new QWidget(this);
    comTypeDisplay_ = createDisplay(tr("COM type VLNV"), page);
    comNameEdit_ = createNameEdit(page);
    transferTypeSelector_ = new QComboBox(page);
    comDirectionSelector_ = new QComboBox(page);
    // These texts have to equal what DirectionTypes::direction2Str() returns, letter for letter,
    // or showComInterface() finds no entry to select. The chosen text also goes back through
    // str2Direction(), so an entry may not be translated or reworded alone.
    comDirectionSelector_->addItems({QStringLiteral("in"), QStringLiteral("out"), QStringLiteral("inout")});
    comDescriptionEdit_ = new QPlainTextEdit(page);
    propertyValueEditor_ = new PropertyValueEditor(page);

    auto layout = new QVBoxLayout(ScreenFit::scrollingBody(page));
    layout->addWidget(comTypeDisplay_);
    layout->addWidget(new QLabel(tr("COM interface name:"), page));
    layout->addWidget(comNameEdit_);
    layout->addWidget(new QLabel(tr("Transfer type:"), page));
    layout->addWidget(transferTypeSelector_);
    layout->addWidget(new QLabel(tr("Direction:"), page));
    layout->addWidget(comDirectionSelector_);
    layout->addWidget(new QLabel(tr("Description:"), page));
    layout->addWidget(comDescriptionEdit_);
    layout->addWidget(propertyValueEditor_, 1);
    return page;
}

QWidget* InterfaceEditor::createApiPage()
{
    auto page = new QWidget(this);
    apiTypeDisplay_ = createDisplay(tr("API type VLNV"), page);
    apiNameEdit_ = createNameEdit(page);
    dependencyDirectionSelector_ = new QComboBox(page);
    // Tied in the same way to dependencyDirection2Str() and str2DependencyDirection(): a changed
    // text here would leave the box blank for endpoints of that direction.
    dependencyDirectionSelector_->addItems({QStringLiteral("requester"), QStringLiteral("provider")});
    apiDescriptionEdit_ = new QPlainTextEdit(page);

    auto layout = new QVBoxLayout(ScreenFit::scrollingBody(page));
    layout->addWidget(apiTypeDisplay_);
    layout->addWidget(new QLabel(tr("API interface name:"), page));
    layout->addWidget(apiNameEdit_);
    layout->addWidget(new QLabel(tr("Dependency direction:"), page));
    layout->addWidget(dependencyDirectionSelector_);
    layout->addWidget(new QLabel(tr("Description:"), page));
    layout->addWidget(apiDescriptionEdit_, 1);
    // The stretch factor equals that of the description, so the two share the spare height and the
    // description does not fill the whole page.
    layout->addStretch(1);
    return page;
}

// Serves as both the entry point for a new selection and the way refresh() fills the page again.
// Works in a fixed order: let go of the old endpoint, store the arguments, fill the page, listen
// to the new endpoint, set what may be edited, and open the dock. A null endpoint ends in clear().
void InterfaceEditor::setInterface(ConnectionEndpoint* endpoint, QSharedPointer<Design> design,
    QSharedPointer<IEditProvider> editProvider, bool locked)
{
    if (parentWidget())
    {
        // Brings the dock forward when it is tabbed with others. This happens on a refresh too,
        // not just on a new selection.
        parentWidget()->raise();
    }
    // Has to come before the assignment below: afterwards the old endpoint is out of reach, and
    // its later signals would still refresh or clear an editor that shows something else.
    if (endpoint_)
    {
        disconnect(endpoint_, &ConnectionEndpoint::destroyed, this, &InterfaceEditor::clear);
        disconnect(endpoint_, &ConnectionEndpoint::contentChanged, this, &InterfaceEditor::refresh);
    }
    endpoint_ = endpoint;
    design_ = design;
    editProvider_ = editProvider;
    locked_ = locked;

    if (!endpoint_)
    {
        // endpoint_ is already null, so clear() skips its disconnecting part and only empties the
        // port map model, switches the page and folds the dock.
        clear();
        return;
    }

    // Buses are tested first; otherwise type 1 is shown as API and type 2 as COM.
    // onDescriptionChanged() tells the kinds apart by the same numbers, so a new kind needs a
    // branch in both places.
    if (endpoint_->isBus())
    {
        showBusInterface();
    }
    else if (endpoint_->getType() == 1)
    {
        showApiInterface();
    }
    else if (endpoint_->getType() == 2)
    {
        showComInterface();
    }
    else
    {
        setCurrentIndex(EMPTY_PAGE);
    }

    // Connected after the page is filled. UniqueConnection keeps one link per signal, so that one
    // change of the endpoint runs refresh() once.
    connect(endpoint_, &ConnectionEndpoint::destroyed, this, &InterfaceEditor::clear, Qt::UniqueConnection);
    connect(endpoint_, &ConnectionEndpoint::contentChanged, this, &InterfaceEditor::refresh, Qt::UniqueConnection);

    // A lock rules out editing altogether. Without it a temporary endpoint can be edited even if
    // its type is locked, while any other needs an unlocked type: unlocked, not temporary and type
    // locked gives false. Port maps and property values follow locked_ alone, so they can stay
    // open to edits while the name and description are disabled.
    setEditable(!locked_ && (endpoint_->isTemporary() || !endpoint_->isTypeLocked()));
    portMapModel_->setLocked(locked_);
    propertyValueEditor_->setLocked(locked_);

    // Comes last because a folded dock opens to the height its content asks for, which depends on
    // the page chosen above. Folding sets the maximum height to 20, and release() takes a maximum
    // of 20 or less as folded. On a refresh the dock is already open, so the height the user gave
    // it stays.
    DockHeight::release(this);
}

void InterfaceEditor::setEditable(bool editable)
{
    // Covers the fields of all three pages, whichever is shown. The list type is spelled out
    // because the pointers are of different classes, from which the compiler cannot deduce one
    // element type.
    for (QWidget* widget : std::initializer_list<QWidget*>{busNameEdit_, comNameEdit_, apiNameEdit_,
             busDescriptionEdit_, comDescriptionEdit_, apiDescriptionEdit_, modeSelector_, transferTypeSelector_,
             comDirectionSelector_, dependencyDirectionSelector_})
    {
        widget->setEnabled(editable);
    }
}

void InterfaceEditor::refresh()
{
    // The shared pointers are passed by value, so setInterface() can assign them back to the
    // members they came from. After clear() the endpoint is null and this just clears again.
    setInterface(endpoint_, design_, editProvider_, locked_);
}

// Runs from the constructor, for a null endpoint and when the shown endpoint is destroyed. In the
// last case the signal comes from the QObject destructor, when the ConnectionEndpoint part is
// already gone, so nothing here may ask the endpoint for its name, type or interface.
void InterfaceEditor::clear()
{
    if (endpoint_)
    {
        disconnect(endpoint_, &ConnectionEndpoint::destroyed, this, &InterfaceEditor::clear);
        disconnect(endpoint_, &ConnectionEndpoint::contentChanged, this, &InterfaceEditor::refresh);
        // Set to null so that the change slots, which test it first, build no command from here
        // on. The edit provider is let go together with the endpoint.
        endpoint_ = nullptr;
        editProvider_.clear();
    }
    // The model must not keep a pointer to an endpoint that may go away unseen.
    portMapModel_->setInterface(nullptr, {});
    setCurrentIndex(EMPTY_PAGE);
    // Folds the dock to its title bar; the next setInterface() with an endpoint lifts the limit
    // through release().
    DockHeight::limit(this, DockHeight::FOLDED);
}

// Shared by the three show methods; needs a non-null endpoint_.
void InterfaceEditor::setNameAndDescription(QLineEdit* nameEdit, QPlainTextEdit* descriptionEdit)
{
    disconnect(nameEdit, &QLineEdit::textEdited, this, &InterfaceEditor::onInterfaceNameChanged);
    nameEdit->setText(endpoint_->name());
    connect(nameEdit, &QLineEdit::textEdited, this, &InterfaceEditor::onInterfaceNameChanged, Qt::UniqueConnection);

    // setPlainText() emits textChanged just as typing does. Left connected, loading an endpoint
    // would run onDescriptionChanged() for text that nobody typed. QLineEdit differs here: its
    // textEdited comes from user edits and not from setText().
    disconnect(descriptionEdit, &QPlainTextEdit::textChanged, this, &InterfaceEditor::onDescriptionChanged);
    descriptionEdit->setPlainText(endpoint_->description());
    connect(descriptionEdit, &QPlainTextEdit::textChanged, this, &InterfaceEditor::onDescriptionChanged,
        Qt::UniqueConnection);
}

void InterfaceEditor::showBusInterface()
{
    // May be null; the type displays then get a default VLNV and the mode box is asked for an
    // empty text.
    const QSharedPointer<BusInterface> busInterface = endpoint_->getBusInterface();
    busTypeDisplay_->setVLNV(busInterface ? BusTypeMatch::busType(*busInterface) : VLNV(), true);
    setNameAndDescription(busNameEdit_, busDescriptionEdit_);
    abstractionTypeDisplay_->setVLNV(busInterface ? BusTypeMatch::firstAbstractionRef(*busInterface) : VLNV(), true);

    // Going from an endpoint with entry 0 to one with entry 1 emits currentIndexChanged(1). With
    // the slot connected, merely selecting the second endpoint would push an EndpointChangeCommand
    // onto the undo history.
    disconnect(modeSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onModeIndexChanged);
    selectText(modeSelector_, busInterface ? General::interfaceMode2Str(busInterface->getInterfaceMode()) : QString());
    connect(modeSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onModeIndexChanged, Qt::UniqueConnection);

    // The active interfaces are looked up by the endpoint's present instance and bus names, so
    // each refresh hands the model a list that fits the current design.
    portMapModel_->setInterface(endpoint_, getActiveInterfaces());
    setCurrentIndex(BUS_PAGE);
}

void InterfaceEditor::showComInterface()
{
    const QSharedPointer<ComInterface> comInterface = endpoint_->getComInterface();
    const VLNV comType = comInterface ? comInterface->getComType() : VLNV();
    comTypeDisplay_->setVLNV(comType, true);
    setNameAndDescription(comNameEdit_, comDescriptionEdit_);

    // Must precede clear(): emptying the box moves its index to -1 and adding the first item moves
    // it to 0. Each step would otherwise push a command with an empty transfer type and overwrite
    // the endpoint's value before it is read below.
    disconnect(transferTypeSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onTransferTypeIndexChanged);
    transferTypeSelector_->clear();
    transferTypeSelector_->addItem(QString());
    QSharedPointer<const ComDefinition> definition;
    if (library_ && comType.isValid())
    {
        // The cast gives null when the library's document is not a COM definition, which is then
        // treated like a type that was not found.
        definition = library_->getModelReadOnly(comType).dynamicCast<const ComDefinition>();
    }
    // Without a definition the box holds just the blank entry, which Qt makes current as the first
    // item added to an empty box. The endpoint's own transfer type is then left as it is and not
    // shown.
    if (definition)
    {
        if (const auto transferTypes = definition->getTransferTypes())
        {
            transferTypeSelector_->addItems(*transferTypes);
        }
        selectText(transferTypeSelector_, comInterface ? comInterface->getTransferType() : QString());
    }
    connect(transferTypeSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onTransferTypeIndexChanged, Qt::UniqueConnection);

    disconnect(comDirectionSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onComDirectionIndexChanged);
    selectText(comDirectionSelector_,
        comInterface ? DirectionTypes::direction2Str(comInterface->getDirection()) : QString());
    connect(comDirectionSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onComDirectionIndexChanged, Qt::UniqueConnection);

    // Held off while values and allowed properties are loaded, so that loading cannot be recorded
    // as an edit of the property values.
    disconnect(propertyValueEditor_, &PropertyValueEditor::contentChanged,
        this, &InterfaceEditor::onComPropertyValuesChanged);
    propertyValueEditor_->setData(comInterface ? comInterface->getPropertyValues() : QMap<QString, QString>());
    // Without a definition nothing is allowed, so no property of an earlier interface lingers.
    propertyValueEditor_->setAllowedProperties(definition && definition->getProperties()
            ? *definition->getProperties() : QList<QSharedPointer<ComProperty>>());
    connect(propertyValueEditor_, &PropertyValueEditor::contentChanged,
        this, &InterfaceEditor::onComPropertyValuesChanged, Qt::UniqueConnection);

    setCurrentIndex(COM_PAGE);
}

void InterfaceEditor::showApiInterface()
{
    const QSharedPointer<ApiInterface> apiInterface = endpoint_->getApiInterface();
    apiTypeDisplay_->setVLNV(apiInterface ? apiInterface->getApiType() : VLNV(), true);
    setNameAndDescription(apiNameEdit_, apiDescriptionEdit_);

    disconnect(dependencyDirectionSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onDependencyDirectionIndexChanged);
    selectText(dependencyDirectionSelector_,
        apiInterface ? dependencyDirection2Str(apiInterface->getDependencyDirection()) : QString());
    connect(dependencyDirectionSelector_, QOverload<int>::of(&QComboBox::currentIndexChanged),
        this, &InterfaceEditor::onDependencyDirectionIndexChanged, Qt::UniqueConnection);

    setCurrentIndex(API_PAGE);
}

// Collects the active interfaces in the design that refer to the shown endpoint, for the port map
// model and for renaming. The result is empty if there is no endpoint, owner item, design or
// interconnection list.
QList<QSharedPointer<ActiveInterface>> InterfaceEditor::getActiveInterfaces() const
{
    QList<QSharedPointer<ActiveInterface>> found;
    ComponentItem* owner = endpoint_ ? endpoint_->getOwnerItem() : nullptr;
    if (!owner || !design_ || !design_->getInterconnections())
    {
        return found;
    }
    const QString instanceName = owner->name();
    const QString busName = endpoint_->name();
    // Both names have to match, because instances of one component share their bus names. For bus
    // "m0" on instance "cpu_1", a reference to "m0" on "cpu_0" is passed over. Null candidates are
    // dropped here, so callers need no check.
    auto take = [&](const QSharedPointer<ActiveInterface>& candidate) {
        if (candidate && candidate->getComponentReference() == instanceName &&
            candidate->getBusReference() == busName)
        {
            found.append(candidate);
        }
    };
    for (const auto& interconnection : *design_->getInterconnections())
    {
        if (!interconnection)
        {
            continue;
        }
        // An interconnection holds its start interface apart from its other active ones, so both
        // places are searched. An endpoint that starts two interconnections yields two entries.
        take(interconnection->getStartInterface());
        if (const auto activeInterfaces = interconnection->getActiveInterfaces())
        {
            for (const auto& activeInterface : *activeInterfaces)
            {
                take(activeInterface);
            }
        }
    }
    return found;
}

// Finds what has to follow when the endpoint is renamed. Reads endpoint_ unchecked, so a caller
// must have tested it, as onInterfaceNameChanged() does.
QList<QSharedPointer<HierInterface>> InterfaceEditor::getReferencingInterfaces() const
{
    QList<QSharedPointer<HierInterface>> found;
    if (!endpoint_->isHierarchical())
    {
        // Copied one by one: a list of ActiveInterface pointers does not convert to a list of
        // HierInterface pointers, though each single pointer does.
        for (const auto& activeInterface : getActiveInterfaces())
        {
            found.append(activeInterface);
        }
        return found;
    }
    if (!design_ || !design_->getInterconnections())
    {
        return found;
    }
    for (const auto& interconnection : *design_->getInterconnections())
    {
        if (!interconnection || !interconnection->getHierInterfaces())
        {
            continue;
        }
        for (const auto& hierInterface : *interconnection->getHierInterfaces())
        {
            // A hierarchical reference is compared by bus name alone, with no instance name as in
            // getActiveInterfaces().
            if (hierInterface && hierInterface->getBusReference() == endpoint_->name())
            {
                found.append(hierInterface);
            }
        }
    }
    return found;
}

// qobject_cast gives null for a missing provider or one of another class; then only the signal
// goes out.
void InterfaceEditor::onPortExclusionChanged()
{
    // The exclusions change the design outside its history: no undo leads back to the saved
    // design any more.
    if (auto* history = qobject_cast<GenericEditProvider*>(editProvider_.data()))
    {
        history->resetClean();
    }
    emit contentChanged();
}

// Recorded first and run second; the endpoint's change signal is held off meanwhile so that the
// fields the user types in are not filled anew.
void InterfaceEditor::pushCommand(QUndoCommand* command)
{
    // A refresh during typing would call setText(), which puts the cursor at the end: a letter
    // inserted in the middle of a name would send the next one to its end. Callers make sure that
    // endpoint_ is not null.
    disconnect(endpoint_, &ConnectionEndpoint::contentChanged, this, &InterfaceEditor::refresh);
    // Takes ownership of the raw pointer, so callers pass a new command and never delete it.
    // Without an edit provider the command still runs once, and is deleted when this method
    // returns.
    QSharedPointer<QUndoCommand> shared(command);
    if (editProvider_)
    {
        editProvider_->addCommand(shared);
    }
    shared->redo();
    // Tested again because destroyed stays connected while the command runs, and clear() may have
    // set the endpoint to null meanwhile.
    if (endpoint_)
    {
        connect(endpoint_, &ConnectionEndpoint::contentChanged, this, &InterfaceEditor::refresh,
            Qt::UniqueConnection);
    }
}

void InterfaceEditor::onInterfaceNameChanged(const QString& newName)
{
    if (endpoint_)
    {
        // The references are gathered before the command runs, while name() still gives the old
        // name they are found by. textEdited comes with each edit, so typing three letters makes
        // three commands, each starting from the name the one before it left.
        pushCommand(new EndpointNameChangeCommand(endpoint_, newName, getReferencingInterfaces()));
    }
}

void InterfaceEditor::onInterfaceModeChanged(const QString& newMode)
{
    if (endpoint_)
    {
        pushCommand(new EndpointChangeCommand(endpoint_,
            General::str2Interfacemode(newMode, General::INTERFACE_MODE_COUNT)));
    }
}

void InterfaceEditor::onDescriptionChanged()
{
    if (!endpoint_)
    {
        return;
    }
    QString description;
    if (endpoint_->isBus())
    {
        description = busDescriptionEdit_->toPlainText();
    }
    else if (endpoint_->getType() == 2)
    {
        description = comDescriptionEdit_->toPlainText();
    }
    else if (endpoint_->getType() == 1)
    {
        description = apiDescriptionEdit_->toPlainText();
    }
    description = ShownText::edited(endpoint_->description(), description);
    // A text equal to the stored one adds no step to the undo history.
    if (description != endpoint_->description())
    {
        pushCommand(new EndpointDescChangeCommand(endpoint_, description));
    }
}

void InterfaceEditor::onDependencyDirectionChanged(const QString& newDir)
{
    if (endpoint_)
    {
        pushCommand(new EndpointDependencyDirectionChangeCommand(endpoint_,
            str2DependencyDirection(newDir, DEPENDENCY_PROVIDER)));
    }
}

void InterfaceEditor::onComDirectionChanged(const QString& newDir)
{
    if (endpoint_)
    {
        pushCommand(new EndpointComDirectionChangeCommand(endpoint_,
            DirectionTypes::str2Direction(newDir, DirectionTypes::IN)));
    }
}

void InterfaceEditor::onComTransferTypeChanged(const QString& newTransferType)
{
    if (endpoint_)
    {
        pushCommand(new EndpointTransferTypeChangeCommand(endpoint_, newTransferType));
    }
}

void InterfaceEditor::onComPropertyValuesChanged()
{
    if (endpoint_)
    {
        // Passes the editor's full set of values and not just the one that changed.
        pushCommand(new EndpointPropertyValuesChangeCommand(endpoint_, propertyValueEditor_->getPropertyValues()));
    }
}

void InterfaceEditor::onModeIndexChanged(int index)
{
    // Passes on the entry's text instead of its index, so the order of the entries need not follow
    // the numbers of the enum.
    onInterfaceModeChanged(modeSelector_->itemText(index));
}

void InterfaceEditor::onDependencyDirectionIndexChanged(int index)
{
    onDependencyDirectionChanged(dependencyDirectionSelector_->itemText(index));
}

void InterfaceEditor::onComDirectionIndexChanged(int index)
{
    // Index 2, for example, becomes "inout", which onComDirectionChanged() turns into a direction
    // for the command.
    onComDirectionChanged(comDirectionSelector_->itemText(index));
}

void InterfaceEditor::onTransferTypeIndexChanged(int index)
{
    // Index 0 is the blank entry from showComInterface(); choosing it pushes a command with an
    // empty transfer type.
    onComTransferTypeChanged(transferTypeSelector_->itemText(index));
}
