/*
 * Builds the port map editor of one bus interface and wires its parts together, leaving the
 * mapping itself to the models. Physical ports flow from their model through a filter proxy to the
 * upper table, and port maps flow from the tree model through a sort proxy to the lower tree.
 * Connections reported by the tree model keep the filter's list of connected ports up to date. An
 * abstraction definition has to be set before auto connection can find anything, and refresh
 * reloads both models and then the filter.
 */
#include "BusInterfacePortMapTab.h"

#include "PhysicalPortMappingTableModel.h"
#include "PhysicalPortMappingTableView.h"
#include "PortDirectionIcon.h"
#include "PortListSortProxyModel.h"
#include "PortMapAutoConnector.h"
#include "PortMapHeaderView.h"
#include "PortMapTreeDelegate.h"
#include "PortMapTreeModel.h"
#include "PortMapTreeSortProxyModel.h"
#include "PortMapTreeView.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/PortMap.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterTableSetup.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QSplitter>
#include <QVBoxLayout>

// The child objects take this tab as their Qt parent and are deleted with it. The tree proxy and
// the delegate start as null and are made in the body, so nothing may use them before that.
BusInterfacePortMapTab::BusInterfacePortMapTab(LibraryInterface* library, QSharedPointer<Component> component,
    QSharedPointer<BusInterface> busInterface, QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<ExpressionFormatter> expressionFormatter, QSharedPointer<ParameterFinder> parameterFinder,
    QSharedPointer<PortMapValidator> portMapValidator, QWidget* parent) :
    QWidget(parent),
    busInterface_(busInterface),
    component_(component),
    library_(library),
    physicalView_(new PhysicalPortMappingTableView(this)),
    physicalModel_(new PhysicalPortMappingTableModel(component, expressionParser, this)),
    physicalFilter_(new PortListSortProxyModel(component, this)),
    nameFilterEditor_(new QLineEdit(this)),
    directionFilterEditor_(new QComboBox(this)),
    hideConnectedPortsBox_(new QCheckBox(this)),
    portMapModel_(new PortMapTreeModel(busInterface, component, library, expressionParser, expressionFormatter,
        parameterFinder, portMapValidator, this)),
    portMapView_(new PortMapTreeView(this)),
    portMapProxy_(nullptr),
    autoConnectButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/connect.png")),
        tr("Auto connect all"), this)),
    removeAllMappingsButton_(new QPushButton(QIcon(QStringLiteral(":/icons/common/graphics/cleanup.png")),
        tr("Remove all"), this)),
    autoConnector_(new PortMapAutoConnector(component, busInterface, expressionParser, library, this)),
    portMapDelegate_(nullptr)
{
    // Matches the filter's own starting value, which also hides connected ports. The toggled
    // signal is not connected yet, so this call does not reach the filter, and the two defaults
    // have to be changed together.
    hideConnectedPortsBox_->setChecked(true);
    physicalFilter_->setSourceModel(physicalModel_);
    physicalView_->setModel(physicalFilter_);

    // The view sees proxy indexes, while the tree model keeps its own order whatever the user
    // sorts by.
    portMapProxy_ = new PortMapTreeSortProxyModel(busInterface, this);
    portMapProxy_->setSourceModel(portMapModel_);
    portMapView_->setModel(portMapProxy_);

    ParameterCompleter* parameterCompleter = ParameterTableSetup::createCompleter(parameterFinder, expressionParser, this);

    // The completer has to exist before the delegate that receives it. The port names are asked
    // for once, here.
    portMapDelegate_ = new PortMapTreeDelegate(component, parameterCompleter, parameterFinder,
        component->getPortNames(), library, this);
    connect(portMapDelegate_, &PortMapTreeDelegate::increaseReferences, this,
        &BusInterfacePortMapTab::increaseReferences, Qt::UniqueConnection);
    connect(portMapDelegate_, &PortMapTreeDelegate::decreaseReferences, this,
        &BusInterfacePortMapTab::decreaseReferences, Qt::UniqueConnection);

    auto* header = new PortMapHeaderView(Qt::Horizontal, portMapView_);
    portMapView_->setHeader(header);
    header->setStretchLastSection(true);
    // A plain QHeaderView starts without clickable sections and without a sort indicator, so both
    // are turned on for the replaced header.
    header->setSectionsClickable(true);
    header->setSortIndicatorShown(true);
    portMapView_->setItemDelegate(portMapDelegate_);
    // After the header: a new header brings its own sort order.
    portMapView_->sortByColumn(0, Qt::AscendingOrder);
    // Needs the model and the header in place, since the widths come from the contents present
    // now. A later refresh does not repeat it.
    for (int column = 0; column < PortMapTreeModel::COLUMN_COUNT; ++column)
    {
        portMapView_->resizeColumnToContents(column);
    }

    setupLayout();
    nameFilterEditor_->setToolTip(tr("Filter ports by name"));
    setTabOrder(nameFilterEditor_, physicalView_);

    // The empty first entry stands for no direction filter. The texts are left untranslated
    // because onDirectionFilterChanged compares against these very words. Filling the box before
    // its signal is connected keeps the first entry from triggering that slot.
    directionFilterEditor_->addItem(QString());
    directionFilterEditor_->addItem(PortDirectionIcon::iconFor(DirectionTypes::IN), QStringLiteral("In"));
    directionFilterEditor_->addItem(PortDirectionIcon::iconFor(DirectionTypes::OUT), QStringLiteral("Out"));
    directionFilterEditor_->addItem(PortDirectionIcon::iconFor(DirectionTypes::INOUT), QStringLiteral("InOut"));

    // Connected before the view's slot for the same signal. Qt calls slots in the order of
    // connection, so the view picks its row from the list that the new text has already filtered.
    connect(nameFilterEditor_, &QLineEdit::textChanged, physicalFilter_, &PortListSortProxyModel::setFilterPortName,
        Qt::UniqueConnection);
    connect(nameFilterEditor_, &QLineEdit::textChanged, physicalView_,
        &PhysicalPortMappingTableView::onFilterNameChanged, Qt::UniqueConnection);
    connect(directionFilterEditor_, &QComboBox::currentTextChanged, this,
        &BusInterfacePortMapTab::onDirectionFilterChanged, Qt::UniqueConnection);
    connect(portMapModel_, &PortMapTreeModel::contentChanged, this, &BusInterfacePortMapTab::contentChanged,
        Qt::UniqueConnection);
    // These two signals keep the hidden ports in step with the tree without rebuilding the whole
    // list of connections.
    connect(portMapModel_, &PortMapTreeModel::portConnected, this, &BusInterfacePortMapTab::onPortConnected,
        Qt::UniqueConnection);
    connect(portMapModel_, &PortMapTreeModel::portDisconnected, this, &BusInterfacePortMapTab::onPortDisconnected,
        Qt::UniqueConnection);
    connect(portMapView_, &PortMapTreeView::addItem, portMapModel_, &PortMapTreeModel::onAddPortMap,
        Qt::UniqueConnection);
    connect(portMapView_, &PortMapTreeView::removeItem, portMapModel_, &PortMapTreeModel::onRemovePort,
        Qt::UniqueConnection);
    connect(portMapView_, &PortMapTreeView::removeAllChildItemsFromIndex, portMapModel_,
        &PortMapTreeModel::onRemoveAllChildItemsFrom, Qt::UniqueConnection);
    connect(hideConnectedPortsBox_, &QCheckBox::toggled, physicalFilter_,
        &PortListSortProxyModel::setFilterHideConnected, Qt::UniqueConnection);
    connect(removeAllMappingsButton_, &QPushButton::clicked, portMapModel_,
        &PortMapTreeModel::onRemoveAllPortMappings, Qt::UniqueConnection);
    // The connector does not touch the tree itself: it emits one portMapCreated for each pair it
    // settles on, and the tree model adds the map. The same path serves the request for chosen
    // logical signals below.
    connect(autoConnectButton_, &QPushButton::clicked, autoConnector_, &PortMapAutoConnector::onAutoConnect,
        Qt::UniqueConnection);
    connect(autoConnector_, &PortMapAutoConnector::portMapCreated, portMapModel_,
        &PortMapTreeModel::onAddConnectedPortMap, Qt::UniqueConnection);
    connect(portMapView_, &PortMapTreeView::autoConnecteLogicalSignals, autoConnector_,
        &PortMapAutoConnector::onAutoConnectLogicalSignals, Qt::UniqueConnection);
}

BusInterfacePortMapTab::~BusInterfacePortMapTab() = default;

// The filter comes last: it reads the connected ports again from the component's bus interfaces
// and then filters the rows that the physical model has just reloaded.
void BusInterfacePortMapTab::refresh()
{
    physicalModel_->refresh();
    portMapModel_->refresh();
    physicalFilter_->onConnectionsReset();
}

// The tree, the delegate and the connector must agree on definition and mode, or ports would be
// offered or scored against another definition than the one shown. The refresh follows once the
// three have been told.
void BusInterfacePortMapTab::setAbstractionDefinition(const VLNV& abstractionVLNV, General::InterfaceMode mode)
{
    portMapModel_->setAbstractionDefinition(abstractionVLNV, mode);
    portMapDelegate_->setAbstractionDefinition(abstractionVLNV, mode);
    autoConnector_->setAbstractionDefinition(abstractionVLNV, mode);
    refresh();
}

void BusInterfacePortMapTab::setPhysicalPorts(const QStringList& portNames)
{
    // The filter text is a regular expression, so the bar makes a choice between names: clk and
    // rst become clk|rst. It matches anywhere in a name, so clk_en is shown too. An empty list
    // gives an empty pattern, which lets every name through. The changed text reaches the filter
    // through textChanged.
    nameFilterEditor_->setText(portNames.join(QLatin1Char('|')));
    refresh();
}

void BusInterfacePortMapTab::showEvent(QShowEvent* event)
{
    // The base class handles the event first; the help page is then requested each time the tab is
    // shown.
    QWidget::showEvent(event);
    emit helpUrlRequested(QStringLiteral("componenteditor/portmaps.html"));
}

void BusInterfacePortMapTab::onPortConnected(const QString& portName)
{
    physicalFilter_->onPortConnected(portName);
}

// Looks through every bus interface of the component, this one included. The port map must
// therefore be gone from its interface when the signal arrives, because one still in the list ends
// the search and keeps the port marked as connected.
void BusInterfacePortMapTab::onPortDisconnected(const QString& portName)
{
    // A port that another interface still maps stays hidden.
    for (const QSharedPointer<BusInterface>& busInterface : *component_->getBusInterfaces())
    {
        if (!busInterface || !busInterface->getPortMaps())
        {
            continue;
        }
        for (const QSharedPointer<PortMap>& portMap : *busInterface->getPortMaps())
        {
            if (portMap && portMap->getPhysicalPort() && portMap->getPhysicalPort()->name == portName)
            {
                return;
            }
        }
    }
    physicalFilter_->onPortDisconnected(portName);
}

// Turns the chosen text into two flags. In sets the first, Out the second and InOut both, which
// the filter reads as inout ports alone and not as any direction. The empty entry clears both and
// lifts the filter.
void BusInterfacePortMapTab::onDirectionFilterChanged(const QString& direction)
{
    const bool in = direction.compare(QLatin1String("In"), Qt::CaseInsensitive) == 0 ||
        direction.compare(QLatin1String("InOut"), Qt::CaseInsensitive) == 0;
    const bool out = direction.compare(QLatin1String("Out"), Qt::CaseInsensitive) == 0 ||
        direction.compare(QLatin1String("InOut"), Qt::CaseInsensitive) == 0;
    // Each setter filters the list anew, so a change from In to Out passes through a moment with
    // no direction filter.
    physicalFilter_->setFilterInDirection(in);
    physicalFilter_->setFilterOutDirection(out);
}

// Nests the existing widgets in boxes and layouts. Only the last layout is installed on the tab
// itself; the others hang below it and are owned through it or through their boxes.
void BusInterfacePortMapTab::setupLayout()
{
    auto* filterLayout = new QFormLayout();
    filterLayout->addRow(tr("Port name:"), nameFilterEditor_);
    filterLayout->addRow(tr("Direction:"), directionFilterEditor_);
    filterLayout->addRow(tr("Hide connected ports:"), hideConnectedPortsBox_);
    auto* filterBox = new QGroupBox(tr("Filters"), this);
    filterBox->setLayout(filterLayout);

    auto* buttonLayout = new QHBoxLayout();
    buttonLayout->addWidget(autoConnectButton_);
    buttonLayout->addWidget(removeAllMappingsButton_);

    auto* sideLayout = new QVBoxLayout();
    sideLayout->addWidget(filterBox);
    // Takes up the spare height, so the filters stay at the top and the buttons at the bottom.
    sideLayout->addStretch();
    sideLayout->addLayout(buttonLayout);

    auto* physicalBox = new QGroupBox(tr("Physical ports"), this);
    auto* physicalLayout = new QVBoxLayout(physicalBox);
    physicalLayout->addWidget(physicalView_);

    auto* upperWidget = new QWidget(this);
    auto* upperLayout = new QHBoxLayout(upperWidget);
    // The stretch of 1 gives extra width to the port table, while the filter column keeps its
    // preferred width.
    upperLayout->addWidget(physicalBox, 1);
    upperLayout->addLayout(sideLayout);

    auto* portMapBox = new QGroupBox(tr("Port Maps"), this);
    auto* portMapLayout = new QVBoxLayout(portMapBox);
    portMapLayout->addWidget(portMapView_);

    auto* splitter = new QSplitter(Qt::Vertical, this);
    splitter->addWidget(upperWidget);
    splitter->addWidget(portMapBox);
    // The first argument is the index in the splitter, so extra height goes to the port map box.
    splitter->setStretchFactor(1, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(splitter);
}
