/*
 * Shows the selected connection of a design diagram in a dock and lets the user edit its name,
 * description and, for an ad hoc connection, its bit bounds. setConnection() is the one way in: it
 * fills the fields from the two endpoints and then decides which widgets are visible, while
 * clear() empties and hides them again. The connection's contentChanged signal leads through
 * refresh() back into setConnection(), and its destroyed signal leads to clear(). Edits go the
 * other way: the handler wraps the name and description in an undo command and runs it with the
 * refresh signal detached. For a bus, fillPortTable() pairs the port maps of both ends and
 * addPortRow() works out the bits that meet.
 */
#include "ConnectionEditor.h"

#include "DockHeight.h"

#include <common/IEditProvider.h>
#include <common/ScreenFit.h>
#include <common/ShownText.h>
#include <common/VLNVDisplayer.h>
#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionChangeCommand.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/BusTypeMatch.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/NameValidator.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/MultipleParameterFinder.h>
#include <expressions/ParameterCache.h>

#include <QDockWidget>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace
{
// Evaluates an expression to a decimal integer. A result that does not read as one, such as an
// empty text, counts as 0, so callers can do arithmetic on the bounds without checking.
int evaluated(const ExpressionParser& parser, const QString& expression)
{
    bool ok = false;
    const int value = parser.parseExpression(expression).toInt(&ok, 10);
    return ok ? value : 0;
}

// Gives an empty list for a missing interface or one without port maps, so that fillPortTable()
// can loop over both ends without null checks. Single entries may still be null and are tested
// there.
QList<QSharedPointer<PortMap>> portMapsOf(const QSharedPointer<BusInterface>& busInterface)
{
    if (!busInterface || !busInterface->getPortMaps())
    {
        return {};
    }
    return *busInterface->getPortMaps();
}

// The instance name of the endpoint's box, or for a top-level interface its component's name.
QString headerName(ConnectionEndpoint* endpoint)
{
    if (ComponentItem* owner = endpoint->getOwnerItem())
    {
        return owner->name();
    }
    // With neither an owner item nor a component the header is left empty.
    const QSharedPointer<Component> component = endpoint->getOwnerComponent();
    return component ? component->getVlnv().getName() : QString();
}
}

// Builds every widget once, for all kinds of connection, and ends in clear(), so the dock starts
// empty and folded. setConnection() later changes only contents and visibility.
ConnectionEditor::ConnectionEditor(LibraryInterface* library, QWidget* parent)
    : QWidget(parent),
      typeDisplay_(new VLNVDisplayer(this)),
      abstractionDisplay_(new VLNVDisplayer(this)),
      connectedLabel_(new QLabel(tr("Connected interfaces:"), this)),
      interfacesLabel_(new QLabel(this)),
      separator_(new QGroupBox(this)),
      nameLabel_(new QLabel(tr("Connection name:"), this)),
      nameEdit_(new QLineEdit(this)),
      descriptionLabel_(new QLabel(tr("Description:"), this)),
      descriptionEdit_(new QPlainTextEdit(this)),
      portsLabel_(new QLabel(tr("Connected physical ports:"), this)),
      portTable_(new QTableWidget(0, 2, this)),
      library_(library),
      boundsTable_(new QTableView(this)),
      boundsModel_(this)
{
    // The title and name of the main window's dock that holds the editor.
    setWindowTitle(tr("Connection Editor"));
    setObjectName(QStringLiteral("Connection Editor"));

    typeDisplay_->setTitle(tr("Bus type VLNV"));
    typeDisplay_->setFlat(false);
    abstractionDisplay_->setTitle(tr("Abstraction type VLNV"));
    abstractionDisplay_->setFlat(false);
    separator_->setFlat(true);
    // With a validator set, QLineEdit emits editingFinished only for acceptable text, so a name
    // the validator refuses does not reach onNameOrDescriptionChanged().
    nameEdit_->setValidator(new NameValidator(nameEdit_));
    descriptionEdit_->setMaximumHeight(50);

    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);

    // The header items must exist before the first fill: fillPortTable() writes the instance names
    // through horizontalHeaderItem(), which returns null for a column without one. clearContents()
    // and setRowCount(0) leave them in place.
    portTable_->setHorizontalHeaderItem(0, new QTableWidgetItem(tr("instance1")));
    portTable_->setHorizontalHeaderItem(1, new QTableWidgetItem(tr("instance2")));
    portTable_->horizontalHeader()->setStretchLastSection(true);
    portTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    portTable_->verticalHeader()->hide();
    portTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);

    // The proxy sorts for the view alone; the rows of boundsModel_ keep their own order.
    auto proxy = new QSortFilterProxyModel(this);
    proxy->setSourceModel(&boundsModel_);
    boundsTable_->setModel(proxy);
    boundsTable_->setSortingEnabled(true);
    boundsTable_->setSelectionMode(QAbstractItemView::SingleSelection);
    boundsTable_->verticalHeader()->hide();
    boundsTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    // A narrow dock elides the port names' header; the bounds take what their headers need.
    boundsTable_->horizontalHeader()->setTextElideMode(Qt::ElideRight);
    // Needs the model to be set already, as the size hint comes from the header texts. The mode is
    // changed first because a stretched section ignores a set width. A hint of 55 gives a width of
    // 70, a hint of 90 stays 90.
    for (int column : {1, 2})
    {
        boundsTable_->horizontalHeader()->setSectionResizeMode(column, QHeaderView::Fixed);
        boundsTable_->setColumnWidth(column, std::max(70, boundsTable_->horizontalHeader()->sectionSizeHint(column)));
    }

    // Scrolls where its parts need more height than the dock gets beside the other design docks.
    auto layout = new QVBoxLayout(ScreenFit::scrollingBody(this));
    layout->addWidget(typeDisplay_);
    layout->addWidget(abstractionDisplay_);
    layout->addWidget(connectedLabel_);
    layout->addWidget(interfacesLabel_);
    layout->addWidget(separator_);
    layout->addWidget(nameLabel_);
    layout->addWidget(nameEdit_);
    layout->addWidget(descriptionLabel_);
    layout->addWidget(descriptionEdit_);
    layout->addWidget(portsLabel_);
    // Both tables have stretch 1 and take the spare height. They are not visible together, since
    // one is for connection type 3 and the other for type 4.
    layout->addWidget(portTable_, 1);
    layout->addWidget(boundsTable_, 1);

    clear();
}

// The name is taken when the field is left or Enter is pressed, the description at each change of
// its text. The unique connections make a repeated call harmless.
void ConnectionEditor::connectEdits()
{
    connect(nameEdit_, &QLineEdit::editingFinished, this, &ConnectionEditor::onNameOrDescriptionChanged,
        Qt::UniqueConnection);
    connect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &ConnectionEditor::onNameOrDescriptionChanged,
        Qt::UniqueConnection);
}

void ConnectionEditor::disconnectEdits()
{
    disconnect(nameEdit_, &QLineEdit::editingFinished, this, &ConnectionEditor::onNameOrDescriptionChanged);
    disconnect(descriptionEdit_, &QPlainTextEdit::textChanged, this, &ConnectionEditor::onNameOrDescriptionChanged);
}

// Also the slot for the connection's destroyed signal. diagram_ keeps its value, but with
// connection_ null the edit handler returns at once.
void ConnectionEditor::clear()
{
    if (connection_)
    {
        disconnect(connection_, &GraphicsConnection::destroyed, this, &ConnectionEditor::clear);
        disconnect(connection_, &GraphicsConnection::contentChanged, this, &ConnectionEditor::refresh);
        connection_ = nullptr;
    }
    disconnectEdits();

    typeDisplay_->setVLNV(VLNV(), true);
    abstractionDisplay_->setVLNV(VLNV(), true);
    interfacesLabel_->clear();
    nameEdit_->clear();
    descriptionEdit_->clear();
    portTable_->clearContents();
    portTable_->setRowCount(0);
    boundsModel_.setConnection(nullptr, nullptr);

    for (QWidget* widget : std::initializer_list<QWidget*>{typeDisplay_, abstractionDisplay_, connectedLabel_,
             interfacesLabel_, separator_, nameLabel_, nameEdit_, descriptionLabel_, descriptionEdit_, portsLabel_,
             portTable_, boundsTable_})
    {
        widget->hide();
    }
    DockHeight::limit(this, DockHeight::FOLDED);
}

// Runs the whole fill again for the same connection, so a change made elsewhere shows up.
// setConnection() drops the old signal links before making them anew, so they do not pile up.
void ConnectionEditor::refresh()
{
    setConnection(connection_, diagram_);
}

// Detaches from the old connection before taking the new one, otherwise changes to the old one
// would still refresh the dock. A null connection leaves the widgets as they are; emptying and
// hiding them is the work of clear().
void ConnectionEditor::setConnection(GraphicsConnection* connection, DesignDiagram* diagram)
{
    if (parentWidget())
    {
        parentWidget()->raise();
    }
    if (connection_)
    {
        disconnect(connection_, &GraphicsConnection::destroyed, this, &ConnectionEditor::clear);
        disconnect(connection_, &GraphicsConnection::contentChanged, this, &ConnectionEditor::refresh);
    }
    connection_ = connection;
    diagram_ = diagram;

    if (!connection_)
    {
        return;
    }
    if (!connection_->endpoint1() || !connection_->endpoint2())
    {
        // Nothing to show, but the pointer must not outlive the connection.
        connect(connection_, &GraphicsConnection::destroyed, this, &ConnectionEditor::clear, Qt::UniqueConnection);
        return;
    }
    ConnectionEndpoint* end1 = connection_->endpoint1();
    ConnectionEndpoint* end2 = connection_->endpoint2();

    VLNV abstraction;
    // Reset before the kind of connection is known, so that after a switch from an ad hoc
    // connection to a bus the model does not stay on the former one. Only the ad hoc branch below
    // sets it again.
    boundsModel_.setConnection(nullptr, nullptr);
    if (end1->getType() == 2)
    {
        typeDisplay_->setTitle(tr("COM type VLNV"));
        const auto comInterface = end1->getComInterface();
        // The first end decides the kind, and the type is shown only if the second end is of the
        // same kind. Otherwise, or without an interface, the display gets an empty VLNV. The API
        // branch below works the same way.
        typeDisplay_->setVLNV(end2->getType() == 2 && comInterface ? comInterface->getComType() : VLNV(), true);
    }
    else if (end1->getType() == 1)
    {
        typeDisplay_->setTitle(tr("API type VLNV"));
        const auto apiInterface = end1->getApiInterface();
        typeDisplay_->setVLNV(end2->getType() == 1 && apiInterface ? apiInterface->getApiType() : VLNV(), true);
    }
    else if (end1->isBus())
    {
        typeDisplay_->setTitle(tr("Bus type VLNV"));
        const auto busInterface = end1->getBusInterface();
        if (busInterface)
        {
            // Both the bus type and the abstraction are read from the first end. The abstraction
            // also goes to fillPortTable(), where it decides whether rows count as valid.
            abstraction = BusTypeMatch::firstAbstractionRef(*busInterface);
        }
        typeDisplay_->setVLNV(busInterface ? BusTypeMatch::busType(*busInterface) : VLNV(), true);
        abstractionDisplay_->setVLNV(abstraction, true);
        fillPortTable(abstraction);
        portTable_->scrollToTop();
    }
    else if (end1->isAdHoc())
    {
        // The cast gives null if the connection is not an AdHocConnectionItem, and without a
        // diagram the model gets no edit provider.
        boundsModel_.setConnection(qobject_cast<AdHocConnectionItem*>(connection_),
            diagram_ ? diagram_->getEditProvider() : nullptr);
        boundsTable_->resizeRowsToContents();
    }

    interfacesLabel_->setText(QStringLiteral("%1 - %2").arg(end1->name(), end2->name()));

    // setPlainText() emits textChanged, so the edit slots are detached while the fields are
    // filled; filling them must not look like typing.
    disconnectEdits();
    nameEdit_->setText(connection_->name());
    descriptionEdit_->setPlainText(connection_->description());
    connectEdits();

    connect(connection_, &GraphicsConnection::destroyed, this, &ConnectionEditor::clear, Qt::UniqueConnection);
    connect(connection_, &GraphicsConnection::contentChanged, this, &ConnectionEditor::refresh, Qt::UniqueConnection);

    const bool locked = diagram_ && diagram_->isProtected();
    const bool adhoc = connection_->getConnectionType() == 4;
    // An ad hoc connection does not count as hierarchical even if one of its ends is, so its name
    // and description stay visible. Any other connection with a hierarchical end hides both
    // fields.
    const bool hierarchical = !adhoc && (end1->isHierarchical() || end2->isHierarchical());

    nameLabel_->setVisible(!hierarchical);
    nameEdit_->setVisible(!hierarchical);
    nameEdit_->setEnabled(!hierarchical && !locked);
    descriptionLabel_->setVisible(!hierarchical);
    descriptionEdit_->setVisible(!hierarchical);
    descriptionEdit_->setEnabled(!hierarchical && !locked);
    boundsTable_->setEnabled(!locked);
    boundsTable_->setVisible(adhoc);
    connectedLabel_->show();
    interfacesLabel_->show();
    separator_->show();
    typeDisplay_->setVisible(end1->getType() != 0 && end2->getType() != 0 && !adhoc);
    const bool bus = connection_->getConnectionType() == 3;
    abstractionDisplay_->setVisible(bus);
    portsLabel_->setVisible(bus);
    portTable_->setVisible(bus);

    // Counterpart of the height limit set in clear(). It comes after the visibility changes, when
    // the parts to be shown are known.
    DockHeight::release(this);
}

// Handles both fields together, whichever of them changed, so one command carries the new name and
// description.
void ConnectionEditor::onNameOrDescriptionChanged()
{
    if (!connection_ || !diagram_)
    {
        return;
    }
    // Leaving the name field, or filling the fields, with nothing typed is no change.
    const QString description = ShownText::edited(connection_->description(), descriptionEdit_->toPlainText());
    if (nameEdit_->text() == connection_->name() && description == connection_->description())
    {
        return;
    }
    // A refresh during the command would refill the fields under the user's hands: setPlainText()
    // puts the cursor back to the start, which would disturb typing in the description.
    disconnect(connection_, &GraphicsConnection::contentChanged, this, &ConnectionEditor::refresh);

    // A typed name that another connection holds is numbered, as every name the editor gives
    // is, so that the saved design names each connection once; the edit shows the name taken.
    const QString name = connection_->uniqueName(nameEdit_->text());
    QSharedPointer<QUndoCommand> command(new ConnectionChangeCommand(connection_, name, description));
    if (const auto provider = diagram_->getEditProvider())
    {
        provider->addCommand(command);
    }
    // Run here whether or not there is a provider, so without one the change is still made.
    command->redo();
    // setText() does not emit editingFinished, so this does not enter the handler again.
    if (nameEdit_->text() != name)
    {
        nameEdit_->setText(name);
    }

    // Attached again only after the edit is done, so that later changes to the connection refresh
    // the dock.
    connect(connection_, &GraphicsConnection::contentChanged, this, &ConnectionEditor::refresh, Qt::UniqueConnection);
}

// Groups by logical port name and tries each map of the first end with each map of the second: two
// maps against three under one name give six candidates, from which addPortRow() drops those whose
// logical bits do not meet. A logical port mapped at one end only gives no row.
void ConnectionEditor::fillPortTable(const VLNV& abstraction)
{
    portTable_->clearContents();
    // Must be off while rows are added. With sorting on, setting the first cell could move the
    // row, and the second cell would land in another one.
    portTable_->setSortingEnabled(false);
    portTable_->setRowCount(0);
    if (!connection_)
    {
        return;
    }

    ConnectionEndpoint* end1 = connection_->endpoint1();
    ConnectionEndpoint* end2 = connection_->endpoint2();
    const QSharedPointer<BusInterface> busInterface1 = end1->getBusInterface();
    const QSharedPointer<BusInterface> busInterface2 = end2->getBusInterface();
    const QSharedPointer<Component> component1 = end1->getOwnerComponent();
    const QSharedPointer<Component> component2 = end2->getOwnerComponent();

    portTable_->horizontalHeaderItem(0)->setText(headerName(end1));
    portTable_->horizontalHeaderItem(1)->setText(headerName(end2));

    // One finder searches the parameters of both components, so the same parser can evaluate
    // expressions from either end.
    auto finder = QSharedPointer<MultipleParameterFinder>::create();
    finder->addFinder(QSharedPointer<ParameterCache>::create(component1));
    finder->addFinder(QSharedPointer<ParameterCache>::create(component2));
    const IPXactSystemVerilogParser parser(finder);

    const QList<QSharedPointer<PortMap>> portMaps1 = portMapsOf(busInterface1);
    const QList<QSharedPointer<PortMap>> portMaps2 = portMapsOf(busInterface2);

    QSharedPointer<AbstractionDefinition> definition;
    // If the reference is invalid, is not an abstraction definition in the library or cannot be
    // loaded as one, definition stays null and every row is drawn in red.
    if (library_ && abstraction.isValid() &&
        library_->getDocumentType(abstraction) == VLNV::ABSTRACTIONDEFINITION)
    {
        definition = library_->getModel(abstraction).dynamicCast<AbstractionDefinition>();
    }
    // INTERFACE_MODE_COUNT fills in for an end without a bus interface. The port map list of that
    // end is empty as well, so no row depends on it.
    const General::InterfaceMode mode1 = busInterface1 ? busInterface1->getInterfaceMode() : General::INTERFACE_MODE_COUNT;
    const General::InterfaceMode mode2 = busInterface2 ? busInterface2->getInterfaceMode() : General::INTERFACE_MODE_COUNT;

    // Collects each logical name once, in the order of first appearance, the first end's names
    // before those only the second has.
    QStringList logicalNames;
    for (const auto& maps : {portMaps1, portMaps2})
    {
        for (const QSharedPointer<PortMap>& map : maps)
        {
            if (map && map->getLogicalPort() && !logicalNames.contains(map->getLogicalPort()->name))
            {
                logicalNames.append(map->getLogicalPort()->name);
            }
        }
    }

    for (const QString& logicalName : logicalNames)
    {
        // The abstraction must have the port for the modes of both ends. A failed check affects
        // only the colour; the row is still added.
        const bool valid = definition && definition->hasPort(logicalName, mode1) &&
            definition->hasPort(logicalName, mode2);
        for (const QSharedPointer<PortMap>& map1 : portMaps1)
        {
            if (!map1 || !map1->getLogicalPort() || map1->getLogicalPort()->name != logicalName ||
                !map1->getPhysicalPort())
            {
                continue;
            }
            for (const QSharedPointer<PortMap>& map2 : portMaps2)
            {
                if (map2 && map2->getLogicalPort() && map2->getLogicalPort()->name == logicalName &&
                    map2->getPhysicalPort())
                {
                    addPortRow(*map1, *map2, valid, component1, component2, parser);
                }
            }
        }
    }

    // Turning sorting back on sorts the finished rows at once.
    portTable_->setSortingEnabled(true);
}

// Adds a row with the physical bits that meet through the shared logical bits. Example: a[7:0]
// mapped to logical [11:4] and b[7:0] mapped to logical [7:0] share logical bits 7 to 4. The first
// side loses 11 - 7 = 4 bits at the top and becomes a[3:0], the second loses 4 - 0 = 4 at the
// bottom and becomes b[7:4]. Both maps must have a logical and a physical port, which
// fillPortTable() checks.
void ConnectionEditor::addPortRow(const PortMap& map1, const PortMap& map2, bool valid,
    const QSharedPointer<Component>& component1, const QSharedPointer<Component>& component2,
    const ExpressionParser& parser)
{
    struct Side
    {
        QString name;
        int hi = 0;
        int lo = 0;
        bool hasPort = false;
    };
    auto physicalSide = [&parser](const PortMap& map, const QSharedPointer<Component>& component) {
        Side side;
        side.name = map.getPhysicalPort()->name;
        side.hasPort = component && component->hasPort(side.name);
        int left = 0;
        int right = 0;
        // A part select in the map wins over the bounds of the port itself. With neither, both
        // bounds stay 0, which is a single bit.
        if (const auto partSelect = map.getPhysicalPort()->partSelect)
        {
            left = evaluated(parser, partSelect->getLeftRange());
            right = evaluated(parser, partSelect->getRightRange());
        }
        else if (side.hasPort)
        {
            const auto port = component->getPort(side.name);
            left = evaluated(parser, port->getLeftBound());
            right = evaluated(parser, port->getRightBound());
        }
        // Bounds may be written in either direction: [0:7] and [7:0] both give hi 7 and lo 0.
        side.hi = std::max(left, right);
        side.lo = std::min(left, right);
        return side;
    };
    Side side1 = physicalSide(map1, component1);
    Side side2 = physicalSide(map2, component2);

    const auto range1 = map1.getLogicalPort()->range;
    const auto range2 = map2.getLogicalPort()->range;
    // Trimming needs a logical range at both ends. If one is missing, each side keeps its full
    // physical range.
    if (range1 && range2)
    {
        const int left1 = evaluated(parser, range1->getLeft());
        const int right1 = evaluated(parser, range1->getRight());
        const int left2 = evaluated(parser, range2->getLeft());
        const int right2 = evaluated(parser, range2->getRight());
        const int logicalHi1 = std::max(left1, right1);
        const int logicalLo1 = std::min(left1, right1);
        const int logicalHi2 = std::max(left2, right2);
        const int logicalLo2 = std::min(left2, right2);
        // Logical ranges without a common bit, such as [3:0] and [7:4], are not connected to each
        // other, so the pair gets no row.
        if (logicalHi2 < logicalLo1 || logicalHi1 < logicalLo2)
        {
            return;
        }
        const int top = std::min(logicalHi1, logicalHi2);
        const int bottom = std::max(logicalLo1, logicalLo2);
        // Each side gives up as many physical bits at the top and bottom as its logical range
        // reaches beyond the shared part.
        side1.hi -= std::abs(logicalHi1 - top);
        side1.lo += std::abs(bottom - logicalLo1);
        side2.hi -= std::abs(logicalHi2 - top);
        side2.lo += std::abs(bottom - logicalLo2);
    }

    // Compared after trimming. A physical [3:0] mapped to logical [7:0] against a full [7:0] gives
    // 4 and 8 bits, so both cells turn red.
    const bool sameWidth = (std::abs(side1.hi - side1.lo) + 1) == (std::abs(side2.hi - side2.lo) + 1);

    auto cell = [](const Side& side, bool ok) {
        auto item = new QTableWidgetItem(General::port2String(side.name, side.hi, side.lo));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        item->setForeground(ok ? QColor(Qt::black) : QColor(Qt::red));
        return item;
    };

    const int row = portTable_->rowCount();
    portTable_->insertRow(row);
    // An invalid logical port or unequal widths colour both cells red, a port missing from its
    // component only the cell of its own side. The table takes ownership of the items.
    portTable_->setItem(row, 0, cell(side1, valid && sameWidth && side1.hasPort));
    portTable_->setItem(row, 1, cell(side2, valid && sameWidth && side2.hasPort));
}
