/*
 * Turns a stored design into items of the diagram's scene and gives every drawn line a route
 * record in the design. Instances are loaded between beginInstances and endInstances, and the
 * lines of interconnections and ad-hoc connections between beginConnections and endConnections,
 * since both kinds look up the instance items made before. Each connection is first broken into
 * pairs of endpoints, the pairs are matched with stored routes, and then one item is made per
 * pair. The set routesDesign_ pointer marks a running connection load and switches the lookups
 * from fresh searches to indexes. fixOverlapsOfNewRoutes comes last: it works on the lines
 * remembered during the load and on what endInstances found out about the placement.
 */
#include "HWDesignLoader.h"

#include "AdHocConnectionItem.h"
#include "AdHocInterfaceItem.h"
#include "AdHocPortItem.h"
#include "AdHocTieOffResolver.h"
#include "BusInterfaceItem.h"
#include "BusPortItem.h"
#include "HWComponentItem.h"
#include "HWConnection.h"
#include "HWDesignDiagram.h"
#include "OffPageConnectorItem.h"
#include "RecordedConnection.h"

#include <designeditors/framework/ChannelRoutes.h>
#include <designeditors/framework/ClearRoutes.h>
#include <designeditors/framework/ColumnGaps.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QLineF>
#include <QObject>

#include <algorithm>

namespace
{
const QString VISIBILITY_GROUP = QStringLiteral("corvena:adHocVisibilities");
// The record type and the attribute name below serve for reading as well as writing, so changing
// either text would leave the records that stored designs already hold unrecognised.
const QString VISIBILITY_RECORD = QStringLiteral("corvena:adHocVisible");
const QString PORT_NAME = QStringLiteral("portName");
// Further down than any column stacks its items.
constexpr qreal BELOW_EVERY_SLOT = 1.0e7;
}

HWDesignLoader::HWDesignLoader(HWDesignDiagram* diagram) : diagram_(*diagram), topAdHocItems_(*diagram)
{
}

HWDesignLoader::~HWDesignLoader()
{
    // Ports made for tie-offs may still stand outside any scene, and then no scene deletes them.
    // Those that have joined one since are left to it.
    releaseUnplacedItems();
}

// Makes the item of one instance and places it in one of three ways: it waits for endInstances
// when no instance of the design has a position, goes through the layout when others have one but
// this one lacks it, and else goes to its stored position. A position of exactly (0, 0) counts as
// none, because that is what isNull tests.
void HWDesignLoader::loadComponentInstance(QSharedPointer<ComponentInstance> instance, QSharedPointer<Design> design)
{
    const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
    const VLNV referenced = reference ? VLNV(*reference) : VLNV();
    QSharedPointer<Component> component;
    // A draft or an instance without a valid reference is not looked up, so it gives no error
    // message; that is kept for a reference the library cannot resolve.
    if (!instance->isDraft() && referenced.isValid())
    {
        component = diagram_.getLibraryInterface()->getModel(referenced).dynamicCast<Component>();
        if (!component)
        {
            emit diagram_.errorMessage(
                QObject::tr("Component %1 instantiated within design %2 was not found in the library")
                    .arg(referenced.getName(), design->getVlnv().getName()));
        }
    }
    if (!component)
    {
        // Drafts, unresolved references and missing ones all get an empty component that carries
        // the reference. The instance thus still has an item that lines can end at, and
        // findOrCreateBusPort adds the bus ports this component lacks.
        component = QSharedPointer<Component>::create(referenced);
        component->setImplementation(CorvenaAttribute::HW);
    }

    auto* item = new HWComponentItem(diagram_.getLibraryInterface(), instance, component, nullptr);
    if (instance->getPosition().isNull() && deferPlacement_)
    {
        // It joins the scene before it has a column, so that the scene owns it even if
        // endInstances finds no column that takes it.
        diagram_.addItem(item);
        deferredItems_.append(item);
    }
    else if (instance->getPosition().isNull())
    {
        placeByLayout(item);
    }
    else
    {
        item->setPos(instance->getPosition());
        placeByStoredPosition(item);
    }
    // A later instance of the same name replaces the earlier one in this lookup, so lines naming
    // it end at the one loaded last. The load order list below keeps both.
    loadedInstances_.insert(instance->getInstanceName(), item);
    loadOrder_.append(item);
    diagram_.onComponentInstanceAdded(item);
}

// Must run before the first loadComponentInstance of a load, as it decides whether placement is
// deferred. A single instance with a position turns deferring off for all of them; a design
// without instances leaves it on, since all_of holds for an empty list.
void HWDesignLoader::beginInstances(QSharedPointer<Design> design)
{
    deferredItems_.clear();
    loadOrder_.clear();
    const QList<QSharedPointer<ComponentInstance>>& instances = *design->getComponentInstances();
    deferPlacement_ = std::all_of(instances.cbegin(), instances.cend(),
        [](const QSharedPointer<ComponentInstance>& instance) { return instance->getPosition().isNull(); });
}

// Gives the deferred items their columns in one go and then records whether the instances stand as
// they would without stored positions, which fixOverlapsOfNewRoutes reads to choose its way of
// routing.
void HWDesignLoader::endInstances()
{
    // Kept before the reset because the last step still needs it. The reset itself makes an
    // instance loaded after this one go straight to the layout instead of into a list nobody
    // empties.
    const bool nothingPlaced = deferPlacement_;
    deferPlacement_ = false;
    // The layout gives each item the first column that takes it; columns do not meet.
    QHash<GraphicsColumn*, QList<HWComponentItem*>> byColumn;
    // Holds the columns in the order in which they were first chosen, because a QHash gives no
    // dependable order to walk them in.
    QList<GraphicsColumn*> targets;
    for (HWComponentItem* item : qAsConst(deferredItems_))
    {
        GraphicsColumn* target = diagram_.getLayout()->firstColumnTaking(item);
        if (!target)
        {
            // No column takes it: it stays in the scene where it stands.
            continue;
        }
        if (!byColumn.contains(target))
        {
            targets.append(target);
        }
        byColumn[target].append(item);
    }
    deferredItems_.clear();

    for (GraphicsColumn* column : qAsConst(targets))
    {
        const QList<HWComponentItem*> items = byColumn.value(column);
        if (!column->getItems().isEmpty())
        {
            // Items the column holds already go below the new ones: one at a time, as without deferring.
            for (HWComponentItem* item : items)
            {
                column->addItem(item, false);
            }
            continue;
        }
        // The last one loaded ends on top: added in reverse, each below everything stacked so far,
        // an insert moves only the new item.
        for (auto item = items.crbegin(); item != items.crend(); ++item)
        {
            (*item)->setPos(column->scenePos().x(), BELOW_EVERY_SLOT);
            // Loaded as A, B, C, the items are added as C, B, A: C lands in the empty column, B
            // below it and A below B, which leaves C on top without moving what is already
            // stacked.
            column->addItem(*item, false);
        }
    }
    // The comparison runs only when some instance had a position; with none, the arrangement is
    // the unplaced one by definition. It reads loadOrder_, so that list is cleared after it.
    arrangedAsUnplaced_ = nothingPlaced || standsAsUnplaced();
    loadOrder_.clear();
}

// Builds the stack each column would hold if no position were stored and compares it with the
// instances it does hold, order included. With A and B loaded into one column the expected stack
// is B, A; stored positions that put A above B give A, B and the answer false.
bool HWDesignLoader::standsAsUnplaced() const
{
    // The layout gives each instance the first column that takes it, the last loaded on top.
    QHash<const GraphicsColumn*, QList<const QGraphicsItem*>> unplaced;
    for (auto item = loadOrder_.crbegin(); item != loadOrder_.crend(); ++item)
    {
        const GraphicsColumn* first = *item ? diagram_.getLayout()->firstColumnTaking(*item) : nullptr;
        if (!first)
        {
            // An item that is gone, or one that no column takes, has no place in the expected
            // stacks, so the arrangement cannot count as the unplaced one.
            return false;
        }
        unplaced[first].append(*item);
    }
    for (const GraphicsColumn* column : diagram_.getLayout()->getColumns())
    {
        QList<const QGraphicsItem*> stacked;
        for (const QGraphicsItem* item : column->getItems())
        {
            // Other items in the column, such as interfaces, do not count: only the instances and
            // their order among themselves decide.
            if (dynamic_cast<const HWComponentItem*>(item))
            {
                stacked.append(item);
            }
        }
        // A column that expects no instance compares with an empty list, so an instance moved to a
        // column other than its first possible one is noticed there as well.
        if (stacked != unplaced.value(column))
        {
            return false;
        }
    }
    return true;
}

// Routes come back in the order of the lines, one for each, so both lists share an index.
// Hierarchical lines stand before those between instances, and that order also settles which line
// gets a leftover route first.
void HWDesignLoader::loadInterconnection(QSharedPointer<Interconnection> interconnection,
    QSharedPointer<Design> design)
{
    // Every line first: a stored route goes to the line it runs between before any other.
    QList<Line> lines;
    addHierarchicalLines(lines, *interconnection, design);
    addLinesBetweenInstances(lines, *interconnection, design);
    const QList<QSharedPointer<ConnectionRoute>> routes =
        findOrCreateLineRoutes(design, interconnection->name(), lines);
    for (int i = 0; i < lines.size(); ++i)
    {
        createBusConnection(lines.at(i), interconnection, routes.at(i));
    }
}

// Draws the interconnection as a star: the start interface is one end of every line. A start at a
// with active interfaces b and c gives the lines a-b and a-c, and an interface whose instance is
// not found is left out.
void HWDesignLoader::addLinesBetweenInstances(QList<Line>& lines, const Interconnection& interconnection,
    QSharedPointer<Design> design)
{
    const QSharedPointer<ActiveInterface> start = interconnection.getStartInterface();
    if (!start || interconnection.getActiveInterfaces()->isEmpty())
    {
        return;
    }
    HWComponentItem* startItem = reportedInstanceItem(start->getComponentReference());
    if (!startItem)
    {
        return;
    }
    HWConnectionEndpoint* first = nullptr;
    for (const QSharedPointer<ActiveInterface>& other : *interconnection.getActiveInterfaces())
    {
        HWComponentItem* otherItem = reportedInstanceItem(other->getComponentReference());
        if (!otherItem)
        {
            continue;
        }
        if (!first)
        {
            // The start port is looked up when the first usable other end turns up and then
            // reused. A missing bus interface is thus reported and made once for all these lines,
            // and not at all when no other end exists.
            first = findOrCreateBusPort(startItem, start->getComponentReference(), start->getBusReference(), design);
        }
        HWConnectionEndpoint* second =
            findOrCreateBusPort(otherItem, other->getComponentReference(), other->getBusReference(), design);
        lines.append(Line{first, second});
    }
}

// The counterpart for top-level interfaces, with the instance's port as first end and the
// top-level item as second. The start port is again looked up once and shared by the lines.
void HWDesignLoader::addHierarchicalLines(QList<Line>& lines, const Interconnection& interconnection,
    QSharedPointer<Design> design)
{
    const QSharedPointer<ActiveInterface> start = interconnection.getStartInterface();
    if (!start || interconnection.getHierInterfaces()->isEmpty())
    {
        return;
    }
    HWComponentItem* startItem = reportedInstanceItem(start->getComponentReference());
    if (!startItem)
    {
        return;
    }

    HWConnectionEndpoint* portEnd = nullptr;
    for (const QSharedPointer<HierInterface>& hierarchical : *interconnection.getHierInterfaces())
    {
        HWConnectionEndpoint* topEnd = findOrCreateTopBusInterfaceItem(hierarchical->getBusReference(), design);
        // An item that findOrCreateTopBusInterfaceItem has just made belongs to no scene yet. It
        // has to get its place before the line is made, because routes are matched by where the
        // ends stand.
        if (GraphicsColumn* column = diagram_.getLayout()->findColumnAt(topEnd->scenePos()))
        {
            column->addItem(topEnd);
        }
        else
        {
            placeByLayout(topEnd);
        }
        if (!portEnd)
        {
            portEnd = findOrCreateBusPort(startItem, start->getComponentReference(), start->getBusReference(), design);
        }
        lines.append(Line{portEnd, topEnd});
    }
}

// Opens a connection load: drops what an earlier one left and indexes the design's routes by name,
// so that each connection need not walk through all of them.
void HWDesignLoader::beginConnections(QSharedPointer<Design> design)
{
    // Doubles as the sign that a load is running and as the identity of the design the index
    // belongs to; helpers compare it or test it for null.
    routesDesign_ = design.data();
    routesByName_.clear();
    takenRoutes_.clear();
    topBusItems_.clear();
    topAdHocItems_.reset();
    shownTopAdHocPorts_.clear();
    // Cleared here and not in endConnections, because fixOverlapsOfNewRoutes still needs the lines
    // after the load has ended.
    loadedLines_.clear();
    const QList<QSharedPointer<ConnectionRoute>> routes = design->getRoutes();
    for (auto route = routes.crbegin(); route != routes.crend(); ++route)
    {
        routesByName_.insert((*route)->name(), *route);
    }
}

// Lays out the top-level ports that connections made visible, together in one call, and then drops
// the indexes. With routesDesign_ null again, later lookups search the scene and the design as
// they are at that time.
void HWDesignLoader::endConnections()
{
    diagram_.getLayout()->addItems(shownTopAdHocPorts_);
    shownTopAdHocPorts_.clear();
    routesDesign_ = nullptr;
    routesByName_.clear();
    takenRoutes_.clear();
    topBusItems_.clear();
    topAdHocItems_.reset();
}

// Returns one route per line, in the order of the lines. Say there are three lines and two stored
// routes, R1 between the ends of the second line and R2 between no line's ends: the first pass
// gives none, R1, none; R2 is then spare and goes to the first line, and the third gets a new
// route.
QList<QSharedPointer<ConnectionRoute>> HWDesignLoader::findOrCreateLineRoutes(QSharedPointer<Design> design,
    const QString& name, const QList<Line>& lines)
{
    QList<QSharedPointer<ConnectionRoute>> stored;
    for (const QSharedPointer<ConnectionRoute>& route : routesNamed(design, name))
    {
        // The name is tested again because routesNamed may answer with the whole route list.
        // Routes in takenRoutes_ already belong to a line made earlier in this load, perhaps of
        // another connection with the same name.
        if (route->name() == name && !takenRoutes_.contains(route.data()))
        {
            stored.append(route);
        }
    }
    // Takes the pointer by value on purpose: the caller passes an element of the stored list, and
    // removing it there would leave a reference dangling.
    auto take = [this, &stored](QSharedPointer<ConnectionRoute> route) {
        stored.removeOne(route);
        takenRoutes_.insert(route.data());
        return route;
    };

    QList<QSharedPointer<ConnectionRoute>> routes;
    for (const Line& line : lines)
    {
        const auto between = std::find_if(stored.cbegin(), stored.cend(),
            [&line](const QSharedPointer<ConnectionRoute>& route) { return runsBetween(route->getRoute(), line); });
        routes.append(between != stored.cend() ? take(*between) : QSharedPointer<ConnectionRoute>());
    }
    // A file of an earlier release holds one route for all the lines, of whichever line it was
    // stored from; a record that runs between no line's ends was stored before an end moved.
    QList<QSharedPointer<ConnectionRoute>> spare;
    for (const QSharedPointer<ConnectionRoute>& route : stored)
    {
        // A surplus route between the ends of a line that is already served is no spare. It stays
        // in the design unassigned instead of being drawn for a line between other ends.
        if (std::none_of(lines.cbegin(), lines.cend(),
                [&route](const Line& line) { return runsBetween(route->getRoute(), line); }))
        {
            spare.append(route);
        }
    }
    for (QSharedPointer<ConnectionRoute>& route : routes)
    {
        if (!route)
        {
            route = take(spare.isEmpty() ? createRoute(design, name) : spare.takeFirst());
        }
    }
    return routes;
}

// May answer with more routes than those of the name, so the caller has to filter. The index
// counts only for the design being loaded; for another one, or outside a load, the design's full
// list is returned.
QList<QSharedPointer<ConnectionRoute>> HWDesignLoader::routesNamed(QSharedPointer<Design> design,
    const QString& name) const
{
    if (design.data() != routesDesign_)
    {
        return design->getRoutes();
    }
    QList<QSharedPointer<ConnectionRoute>> named = routesByName_.values(name);
    // The index answers the last inserted first.
    std::reverse(named.begin(), named.end());
    // Renamed since: a connection without a name names its route as it is made.
    auto hasTheName = [&name](const QSharedPointer<ConnectionRoute>& route) { return route->name() == name; };
    if (!named.isEmpty() && std::none_of(named.cbegin(), named.cend(), hasTheName))
    {
        return design->getRoutes();
    }
    // A name the index lacks has no stored route.
    return named;
}

// Direction does not matter here, since a route may have been stored from either end. orientRoute
// turns it round later where needed.
bool HWDesignLoader::runsBetween(const QList<QPointF>& route, const Line& line)
{
    return runsFrom(route, line.first, line.second) || runsFrom(route, line.second, line.first);
}

// True when the route's first point stands at one end and its last at the other. The off-page
// connector of an end counts as well, so a route stored between connectors is still recognised for
// the line between the ports.
bool HWDesignLoader::runsFrom(const QList<QPointF>& route, const ConnectionEndpoint* from,
    const ConnectionEndpoint* to)
{
    // The design keeps six digits of a point.
    auto at = [](const QPointF& point, const ConnectionEndpoint* end) {
        const ConnectionEndpoint* connector = end->getOffPageConnector();
        // An end at (100, 40) matches a stored point (100.3, 40.2), about 0.36 away, but not
        // (100.4, 40.4), about 0.57 away.
        return QLineF(point, end->scenePos()).length() < 0.5 ||
            (connector && QLineF(point, connector->scenePos()).length() < 0.5);
    };
    // The size test has to come first, as first() and last() may not be called on an empty list; a
    // single point is no route either.
    return route.size() >= 2 && at(route.first(), from) && at(route.last(), to);
}

// Makes the stored points start at the first end, as the connection item is built from first to
// second. With the first end at (100, 50), a route (200, 50), (100, 50) is reversed in the record
// itself. A route that fits both ways, its ends lying within the tolerance of each other, stays as
// it is.
void HWDesignLoader::orientRoute(ConnectionRoute& route, const ConnectionEndpoint* first,
    const ConnectionEndpoint* second)
{
    QList<QPointF> points = route.getRoute();
    if (runsFrom(points, second, first) && !runsFrom(points, first, second))
    {
        std::reverse(points.begin(), points.end());
        route.setRoute(points);
    }
}

QSharedPointer<ConnectionRoute> HWDesignLoader::createRoute(QSharedPointer<Design> design, const QString& name)
{
    auto route = QSharedPointer<ConnectionRoute>::create(name);
    design->addRoute(route);
    if (design.data() == routesDesign_)
    {
        rememberRoute(route);
    }
    return route;
}

// Called when a route is created and again once its connection item exists, because making the
// item may have given the route a name. The entry under the old name stays, which is why
// routesNamed checks names. A name already indexed is left alone.
void HWDesignLoader::rememberRoute(QSharedPointer<ConnectionRoute> route)
{
    if (routesDesign_ && !routesByName_.contains(route->name()))
    {
        routesByName_.insert(route->name(), route);
    }
}

// Copies the points as the record holds them at this call. Callers make it before updatePosition,
// which may change the route, so that fixOverlapsOfNewRoutes can tell what was stored from what
// was routed during the load.
void HWDesignLoader::rememberLoadedLine(RecordedConnection* line)
{
    loadedLines_.append(LoadedLine{line, line->getConnectionRoute()->getRoute()});
}

// Routes the lines that came without a stored route and writes changed routes back to their
// records. If at least one line has a stored route, the others are fitted in around it line by
// line. If none has, the gaps are widened and lines fitted in when the instances stand as
// unplaced; otherwise everything goes through the channels.
void HWDesignLoader::fixOverlapsOfNewRoutes()
{
    // The scene holds no line but those the load made.
    QList<GraphicsConnection*> sceneLines;
    QList<GraphicsConnection*> routedAnew;
    QList<GraphicsConnection*> unrouted;
    // A design that stores no route at all is laid out here for the first time: its gaps widen
    // where more lines must run along them than they have tracks for.
    QList<GraphicsConnection*> drawn;
    bool storesRoutes = false;
    for (const LoadedLine& loaded : qAsConst(loadedLines_))
    {
        if (loaded.line && loaded.line->scene() == &diagram_)
        {
            drawn.append(loaded.line);
            // Two points are the least that make a route, so an empty or one-point record counts
            // as not stored. One line with a stored route is enough to treat the whole design as
            // opened before.
            storesRoutes = storesRoutes || loaded.storedRoute.size() >= 2;
        }
    }
    // The first open of a design that stands as one that stores no place is routed line by line,
    // as it always was, so that it draws as that design does; any other first open through the
    // channels between the columns, which widen the gaps for themselves.
    const bool lineByLine = storesRoutes || arrangedAsUnplaced_;
    QHash<GraphicsColumn*, unsigned int> widths;
    if (!storesRoutes && lineByLine)
    {
        for (GraphicsColumn* column : diagram_.getLayout()->getColumns())
        {
            // Noted before widenFor changes them, so that routeThroughChannels can start from the
            // original widths. In the other cases the map stays empty and nothing is restored.
            widths.insert(column, column->getColumnDesc()->getWidth());
        }
        ColumnGaps::widenFor(*diagram_.getLayout(), drawn);
    }
    for (const LoadedLine& loaded : qAsConst(loadedLines_))
    {
        if (!loaded.line || loaded.line->scene() != &diagram_)
        {
            continue;
        }
        sceneLines.append(loaded.line);
        // Off-page lines are hidden and stand for their connectors, so they get no new route here,
        // though they still count among the lines of the scene.
        if (loaded.storedRoute.size() < 2 && !loaded.line->isOffPage())
        {
            unrouted.append(loaded.line);
            // Where its ends stand now: the route a line took as they moved during the load depends
            // on the order the load showed the ports in.
            loaded.line->createRoute(loaded.line->endpoint1(), loaded.line->endpoint2());
        }
        // Catches the newly routed lines and also those with a stored route that changed because
        // an end moved during the load.
        if (loaded.line->route() != loaded.storedRoute)
        {
            routedAnew.append(loaded.line);
        }
    }
    loadedLines_.clear();
    if (!lineByLine)
    {
        routeThroughChannels(unrouted, sceneLines, widths);
    }
    else
    {
        GraphicsConnection::fixOverlaps(routedAnew, sceneLines);
        // Where a line of a first open finds no way apart from the others, the whole design goes
        // through the channels: a search for each such line grew with the square of the lines.
        if (!ClearRoutes::clear(unrouted, sceneLines,
                storesRoutes ? ClearRoutes::Unshaped::SEARCH : ClearRoutes::Unshaped::GIVE_UP))
        {
            // The fallback starts afresh: it puts the noted widths back and routes the same lines
            // again, replacing what the attempt above gave them.
            routeThroughChannels(unrouted, sceneLines, widths);
        }
    }
    // Also a line that nothing moved since it was routed: a save keeps what is drawn.
    for (GraphicsConnection* line : qAsConst(routedAnew))
    {
        // The cast holds because routedAnew was filled from loadedLines_ alone, whose lines are
        // all RecordedConnection items.
        static_cast<RecordedConnection*>(line)->getConnectionRoute()->setRoute(line->route());
    }
}

// Routes the given lines through the gaps between the columns. The widths map holds column widths
// from before an earlier widening and may be empty; sceneLines also includes lines that are not to
// be rerouted but must be kept apart from.
void HWDesignLoader::routeThroughChannels(const QList<GraphicsConnection*>& lines,
    const QList<GraphicsConnection*>& sceneLines, const QHash<GraphicsColumn*, unsigned int>& widths)
{
    // The channels widen each gap for the tracks its lines take, no more.
    for (auto width = widths.cbegin(); width != widths.cend(); ++width)
    {
        if (width.key()->getColumnDesc()->getWidth() != width.value())
        {
            // Done before the channels are planned, because changing a width afterwards would move
            // columns away from routes already laid between them.
            width.key()->setWidth(width.value());
        }
    }
    // What comes back are the lines the channels had no plan for. Those get an ordinary route
    // between their ends and are then moved off the overlaps, while the last step looks at all the
    // lines given.
    const QList<GraphicsConnection*> unplanned = ChannelRoutes::route(*diagram_.getLayout(), lines);
    for (GraphicsConnection* line : unplanned)
    {
        line->createRoute(line->endpoint1(), line->endpoint2());
    }
    GraphicsConnection::fixOverlaps(unplanned, sceneLines);
    ClearRoutes::clear(lines, sceneLines);
}

// Does not return null: a bus interface the item lacks is reported and then replaced by a
// temporary port, so the line can still be drawn and the stored connection stays visible.
HWConnectionEndpoint* HWDesignLoader::findOrCreateBusPort(HWComponentItem* item, const QString& instanceName,
    const QString& busInterfaceName, QSharedPointer<Design> design)
{
    if (BusPortItem* port = item->getBusPort(busInterfaceName))
    {
        return port;
    }
    emit diagram_.errorMessage(
        QObject::tr("Bus interface %1 was not found in the component %2").arg(busInterfaceName, instanceName));
    return createMissingBusPort(busInterfaceName, item, design);
}

BusPortItem* HWDesignLoader::createMissingBusPort(const QString& busInterfaceName, HWComponentItem* item,
    QSharedPointer<Design> design)
{
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(busInterfaceName);
    auto* port = new BusPortItem(busInterface, diagram_.getLibraryInterface(), item);
    port->setTemporary(true);

    // Read before the port joins the item: joining stores the port's current position.
    const QSharedPointer<ComponentInstance> instance = design->findComponentInstance(item->name());
    // Both an unknown instance and an interface without a stored position give (0, 0), the latter
    // because value() answers a missing key with a default point.
    port->setPos(instance ? instance->getBusInterfacePositions().value(busInterfaceName) : QPointF());
    item->addPort(port);
    item->onMovePort(port);
    return port;
}

// Finds the item by the identity of the top component's bus interface, not by the item's name.
// Failing that, it reports the name and returns a temporary item that has neither parent nor
// scene, so the caller has to place it.
HWConnectionEndpoint* HWDesignLoader::findOrCreateTopBusInterfaceItem(const QString& busInterfaceName,
    QSharedPointer<Design> design)
{
    const QSharedPointer<Component> top = diagram_.getEditedComponent();
    if (const QSharedPointer<BusInterface> busInterface = top->getBusInterface(busInterfaceName))
    {
        // Outside a load, the scene's items may have changed since the last look.
        if (!routesDesign_)
        {
            topBusItems_.clear();
        }
        // The first lookup of a load walks through the scene once and the later ones use the
        // result. While the map is still empty, the next lookup searches again.
        if (topBusItems_.isEmpty())
        {
            for (QGraphicsItem* item : diagram_.items())
            {
                if (item->type() == BusInterfaceItem::TYPE)
                {
                    auto* interfaceItem = static_cast<BusInterfaceItem*>(item);
                    // The scene lists its items from the top of the stack down, so if two items
                    // show the same interface, the upper one is kept.
                    if (!topBusItems_.contains(interfaceItem->getBusInterface().data()))
                    {
                        topBusItems_.insert(interfaceItem->getBusInterface().data(), interfaceItem);
                    }
                }
            }
        }
        if (BusInterfaceItem* interfaceItem = topBusItems_.value(busInterface.data()))
        {
            return interfaceItem;
        }
    }

    emit diagram_.errorMessage(QObject::tr("Bus interface %1 was not found in the top-component").arg(busInterfaceName));
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(busInterfaceName);
    auto record = QSharedPointer<InterfaceGraphicsData>::create(busInterfaceName, QPointF(), QVector2D());
    // The record goes into the design as well as to the item, so that the place the item is given
    // has somewhere to be stored.
    design->getVendorExtensions()->append(record);

    auto* interfaceItem = new BusInterfaceItem(top, busInterface, record, nullptr);
    interfaceItem->setTemporary(true);
    interfaceItem->updateInterface();
    return interfaceItem;
}

// Makes items from two sources in turn: first the visibility records of the design, then the ports
// marked visible in the top component that no record has covered. The list of shown names keeps a
// port from getting two items.
void HWDesignLoader::loadTopAdHocInterfaces(QSharedPointer<Design> design)
{
    releaseUnplacedItems();
    topAdHocItems_.reset();
    const QSharedPointer<CorvenaGroup> group = findOrCreateVisibilityGroup(design);
    const QSharedPointer<Component> top = diagram_.getEditedComponent();

    QStringList shown;
    for (const QSharedPointer<VendorExtension>& extension : group->getByType(VISIBILITY_RECORD))
    {
        const auto record = extension.dynamicCast<CorvenaPlaceholder>();
        if (!record)
        {
            continue;
        }
        const QString portName = record->getAttributeValue(PORT_NAME);
        AdHocItem* item = nullptr;
        if (const QSharedPointer<Port> port = top->getPort(portName))
        {
            item = new AdHocInterfaceItem(top, port, record);
            shown.append(portName);
        }
        else
        {
            // A record whose port is gone from the top component still gets an item, so that
            // connections naming this port find an end to attach to.
            item = createMissingTopAdHocItem(portName, record);
        }
        placeByStoredPosition(item);
    }

    // Into their columns together, as the lines' ports are.
    QList<QGraphicsItem*> laidOut;
    for (const QSharedPointer<Port>& port : *top->getPorts())
    {
        if (!port->isAdHocVisible() || shown.contains(port->name()))
        {
            continue;
        }
        auto record = QSharedPointer<CorvenaPlaceholder>::create(VISIBILITY_RECORD);
        record->setAttribute(PORT_NAME, port->name());
        // Adding the record now lets the next load find the port through the first loop and place
        // it by its stored position.
        group->addToGroup(record);
        auto* item = new AdHocInterfaceItem(top, port, record);
        // In the scene first: when no column takes the item, it stays where it is, drawn and owned.
        diagram_.addItem(item);
        laidOut.append(item);
    }
    diagram_.getLayout()->addItems(laidOut);
}

// The port is made up for the item alone, with the given name and direction in, and is not added
// to the top component.
AdHocItem* HWDesignLoader::createMissingTopAdHocItem(const QString& portName,
    QSharedPointer<CorvenaPlaceholder> record)
{
    return new AdHocInterfaceItem(diagram_.getEditedComponent(),
        QSharedPointer<Port>::create(portName, DirectionTypes::IN), record);
}

// A connection with a tied value sets that value on its ports and draws no line. Otherwise the
// lines are paired with routes by index, and at most one of them also takes charge of the
// connection's own route; an index of -1 matches none.
void HWDesignLoader::loadAdHocConnection(QSharedPointer<AdHocConnection> connection)
{
    const QSharedPointer<Design> design = diagram_.getDesign();
    if (!connection->getTiedValue().isEmpty())
    {
        applyTieOffs(connection, design);
        return;
    }

    // Every line first: a stored route goes to the line it runs between before any other.
    const QList<Line> lines = adHocLinesOf(*connection);
    const QList<QSharedPointer<ConnectionRoute>> routes = findOrCreateLineRoutes(design, connection->name(), lines);
    const int ownRouteLine = lineOfOwnRoute(connection->getRoute(), lines);
    for (int i = 0; i < lines.size(); ++i)
    {
        createAdHocConnectionItem(connection, lines.at(i), routes.at(i), i == ownRouteLine);
    }
}

// Without external references, the first internal port is joined to each of the others, so three
// internal ports give two lines. With external ones, each is joined to every internal port: two
// external and three internal ports give up to six lines.
QList<HWDesignLoader::Line> HWDesignLoader::adHocLinesOf(const AdHocConnection& connection)
{
    QList<Line> lines;
    const QSharedPointer<QList<QSharedPointer<PortReference>>> internals = connection.getInternalPortReferences();
    const QSharedPointer<QList<QSharedPointer<PortReference>>> externals = connection.getExternalPortReferences();
    if (externals->isEmpty() && !internals->isEmpty())
    {
        const QSharedPointer<PortReference> firstReference = internals->first();
        HWComponentItem* item = reportedInstanceItem(firstReference->getComponentRef());
        if (!item)
        {
            return lines;
        }
        HWConnectionEndpoint* firstEnd = findOrShowAdHocPort(item, firstReference->getPortRef());
        if (!firstEnd)
        {
            emit diagram_.errorMessage(QObject::tr("Port %1 was not found in the component %2")
                                           .arg(firstReference->getPortRef(), firstReference->getComponentRef()));
            return lines;
        }
        if (connection.isOffPage())
        {
            // Only the shared end is exchanged here. Where the route record is off-page too,
            // createAdHocConnectionItem exchanges both ends, and offPageEnd leaves one that is
            // already a connector unchanged.
            firstEnd = offPageEnd(firstEnd);
        }
        for (int i = 1; i < internals->size(); ++i)
        {
            addAdHocLine(lines, firstEnd, *internals->at(i));
        }
    }

    for (const QSharedPointer<PortReference>& external : *externals)
    {
        const QString portName = external->getPortRef();
        HWConnectionEndpoint* topEnd = topAdHocPort(portName);
        if (!topEnd)
        {
            if (!diagram_.getEditedComponent()->hasPort(portName))
            {
                emit diagram_.errorMessage(QObject::tr("Port %1 was not found in the top-level component").arg(portName));
                // Lines gathered for earlier external ports are still returned and drawn; the
                // external references after this one are not looked at.
                return lines;
            }
            diagram_.showAdHocPort(portName);
            // A second lookup, as the port has an item only once it has been shown. During a load,
            // noteShownTopAdHocPort is what puts such an item into the lookup.
            topEnd = topAdHocPort(portName);
            if (!topEnd)
            {
                return lines;
            }
        }
        for (const QSharedPointer<PortReference>& internal : *internals)
        {
            addAdHocLine(lines, topEnd, *internal);
        }
    }
    return lines;
}

// Adds nothing when the instance or its port is not found. The list can therefore be shorter than
// the references, and a line's index says nothing about which reference it came from.
void HWDesignLoader::addAdHocLine(QList<Line>& lines, HWConnectionEndpoint* firstEnd,
    const PortReference& reference)
{
    HWComponentItem* item = reportedInstanceItem(reference.getComponentRef());
    if (!item)
    {
        return;
    }
    if (HWConnectionEndpoint* secondEnd = findOrShowAdHocPort(item, reference.getPortRef()))
    {
        lines.append(Line{firstEnd, secondEnd});
    }
}

// Sets the tied value on the port items themselves, making an item wherever there is none, because
// the resolver works on items and not on names.
void HWDesignLoader::applyTieOffs(QSharedPointer<AdHocConnection> connection, QSharedPointer<Design> design)
{
    AdHocTieOffResolver* resolver = diagram_.getTieOffResolver();
    for (const QSharedPointer<PortReference>& internal : *connection->getInternalPortReferences())
    {
        // The lookup reports a missing instance itself.
        HWComponentItem* item = instanceItem(internal->getComponentRef());
        if (!item)
        {
            continue;
        }
        // Shown as a line's end is, so that the design keeps where the port stands: placed anew
        // at the next open, it would stand elsewhere and move the boxes below and their lines.
        HWConnectionEndpoint* port = findOrShowAdHocPort(item, internal->getPortRef());
        if (!port)
        {
            // Reached when the component has no port of that name: an item is made all the same,
            // so that the stored tie-off has something to hold it.
            port = item->createAdhocItem(internal->getPortRef());
        }
        resolver->applyTieOff(connection->getTiedValue(), dynamic_cast<AdHocItem*>(port));
    }

    for (const QSharedPointer<PortReference>& external : *connection->getExternalPortReferences())
    {
        auto* port = dynamic_cast<AdHocItem*>(topAdHocPort(external->getPortRef()));
        if (!port)
        {
            port = createAdHocPortItem(external->getPortRef(), design);
            // The item stands in no scene and so has no owner yet. The list keeps it until the
            // next load of top-level ports or the destructor, where it is deleted if no scene has
            // taken it by then.
            unplacedItems_.append(port);
        }
        resolver->applyTieOff(connection->getTiedValue(), port);
    }
}

// Picks the line that the connection's own route belongs to, or -1 for none. A route between the
// ends of the second of three lines gives 1; one that fits none of the three gives -1. With a
// single line the answer is 0 even then, as there is no other it could belong to.
int HWDesignLoader::lineOfOwnRoute(const QList<QPointF>& ownRoute, const QList<Line>& lines)
{
    if (ownRoute.size() < 2)
    {
        return -1;
    }
    const auto between = std::find_if(
        lines.cbegin(), lines.cend(), [&ownRoute](const Line& line) { return runsBetween(ownRoute, line); });
    if (between != lines.cend())
    {
        return int(between - lines.cbegin());
    }
    return lines.size() == 1 ? 0 : -1;
}

// Makes one line between two ends. The ends are settled first, then the route is turned to run
// from first to second, and only then is the item built from both.
void HWDesignLoader::createAdHocConnectionItem(QSharedPointer<AdHocConnection> connection, const Line& line,
    QSharedPointer<ConnectionRoute> route, bool keepsOwnRoute)
{
    HWConnectionEndpoint* firstEnd = line.first;
    HWConnectionEndpoint* secondEnd = line.second;
    if (route->isOffpage())
    {
        secondEnd = offPageEnd(secondEnd);
        firstEnd = offPageEnd(firstEnd);
    }
    orientRoute(*route, firstEnd, secondEnd);
    auto* connectionItem = new AdHocConnectionItem(firstEnd, secondEnd, connection, route, &diagram_);
    rememberRoute(route);
    // A record that runs between the line's ends holds where the line was last put: the
    // connection's own route, which the tab did not keep in step before, may be older. Without
    // such a record the own route is drawn; one of fewer than two points leaves the record's.
    if (!runsBetween(route->getRoute(), line))
    {
        connectionItem->setRoute(connection->getRoute());
    }
    if (keepsOwnRoute)
    {
        // One line at most gets this for a connection: if several kept the single own route in
        // step, each would overwrite what another had put there.
        connectionItem->keepOwnRouteInStep();
    }
    if (route->isOffpage())
    {
        connectionItem->hide();
    }
    QObject::connect(connectionItem, &GraphicsConnection::errorMessage, &diagram_, &DesignDiagram::errorMessage,
        Qt::UniqueConnection);
    diagram_.addItem(connectionItem);
    // Between joining the scene and updatePosition: the copy must show the route before the line
    // adjusts to its ends, and lines outside the scene are passed over later.
    rememberLoadedLine(connectionItem);
    connectionItem->updatePosition();
}

// The item returned has no parent and no scene, so the caller has to keep hold of it. Its record
// is already in the design's group, for a known port as well as for one the top component lacks.
AdHocItem* HWDesignLoader::createAdHocPortItem(const QString& portName, QSharedPointer<Design> design)
{
    const QSharedPointer<CorvenaGroup> group = findOrCreateVisibilityGroup(design);
    auto record = QSharedPointer<CorvenaPlaceholder>::create(VISIBILITY_RECORD);
    group->addToGroup(record);

    const QSharedPointer<Component> top = diagram_.getEditedComponent();
    if (const QSharedPointer<Port> port = top->getPort(portName))
    {
        return new AdHocInterfaceItem(top, port, record);
    }
    return createMissingTopAdHocItem(portName, record);
}

// Works both for a port shown for the first time and for one shown again after hideAdHocPort has
// taken its record out of the design. Other item types are ignored, which also makes the cast
// below valid.
void HWDesignLoader::showAdHocPort(AdHocItem* port, QSharedPointer<Design> design)
{
    if (!port || port->type() != AdHocInterfaceItem::TYPE)
    {
        return;
    }
    // Without its record a save would lose the shown port.
    const QSharedPointer<CorvenaPlaceholder> record = static_cast<AdHocInterfaceItem*>(port)->getDataGroup();
    if (design && record)
    {
        const QSharedPointer<CorvenaGroup> group = findOrCreateVisibilityGroup(design);
        // Compares the shared pointers, so the same record is not put into the group twice when a
        // port that already has its record is shown.
        if (!group->getByType(VISIBILITY_RECORD).contains(record))
        {
            group->addToGroup(record);
        }
    }
    GraphicsColumn* column = diagram_.getLayout()->findColumnAt(port->scenePos());
    if (column && column->isItemAllowed(port))
    {
        column->addItem(port);
    }
    else
    {
        placeByLayout(port);
    }
}

// Undoes showAdHocPort: takes the item out of its column and removes the records that carry the
// port's name, duplicates included. The item itself is not deleted here.
void HWDesignLoader::hideAdHocPort(AdHocItem* port, QSharedPointer<Design> design)
{
    if (!port || port->type() != AdHocInterfaceItem::TYPE || !design)
    {
        return;
    }
    const auto group = design->getAdHocPortPositions().dynamicCast<CorvenaGroup>();
    if (!group)
    {
        return;
    }

    if (auto* column = dynamic_cast<IGraphicsItemStack*>(port->parentItem()))
    {
        column->removeItem(port);
    }
    for (const QSharedPointer<VendorExtension>& extension : group->getByType(VISIBILITY_RECORD))
    {
        const auto record = extension.dynamicCast<CorvenaPlaceholder>();
        if (record && record->getAttributeValue(PORT_NAME) == port->name())
        {
            group->removeFromGroup(record);
        }
    }
    if (group->getByType(VISIBILITY_RECORD).isEmpty())
    {
        // A group without records tells nothing, so it is not left in the design;
        // findOrCreateVisibilityGroup makes a new one when it is next needed.
        design->getVendorExtensions()->removeAll(group);
    }
}

// Adds the group as a side effect of asking for it. hideAdHocPort therefore asks the design
// directly, as it has nothing to do when there is no group.
QSharedPointer<CorvenaGroup> HWDesignLoader::findOrCreateVisibilityGroup(QSharedPointer<Design> design)
{
    if (const auto group = design->getAdHocPortPositions().dynamicCast<CorvenaGroup>())
    {
        return group;
    }
    auto group = QSharedPointer<CorvenaGroup>::create(VISIBILITY_GROUP);
    design->getVendorExtensions()->append(group);
    return group;
}

// Needs the item's position to be set beforehand. The stored place is kept only if a column lies
// there and accepts this kind of item; otherwise, for example after the columns have changed, the
// layout chooses.
void HWDesignLoader::placeByStoredPosition(QGraphicsItem* item)
{
    GraphicsColumn* column = diagram_.getLayout()->findColumnAt(item->scenePos());
    if (column && column->isItemAllowed(item))
    {
        column->addItem(item, true);
    }
    else
    {
        placeByLayout(item);
    }
}

void HWDesignLoader::placeByLayout(QGraphicsItem* item)
{
    // In the scene first: when no column takes the item, it stays where it is, drawn and owned.
    if (!item->scene())
    {
        diagram_.addItem(item);
    }
    diagram_.getLayout()->addItem(item);
}

// During a load the indexed lookup is enough, because ports shown meanwhile are added to it by
// noteShownTopAdHocPort. Outside a load the items may have changed, so the current ones are
// searched.
HWConnectionEndpoint* HWDesignLoader::topAdHocPort(const QString& portName)
{
    return routesDesign_ ? topAdHocItems_.find(portName) : topAdHocItems_.findCurrent(portName);
}

// True means that the port is queued and gets its column in endConnections, together with the
// others. False means that no load is running and nothing was queued, so the port still has to be
// placed.
bool HWDesignLoader::noteShownTopAdHocPort(HWConnectionEndpoint* port)
{
    if (!routesDesign_)
    {
        return false;
    }
    topAdHocItems_.add(port);
    shownTopAdHocPorts_.append(port);
    return true;
}

// Can be applied twice without harm, which the ad-hoc lines rely on: their first end may have been
// exchanged before the route is looked at.
HWConnectionEndpoint* HWDesignLoader::offPageEnd(HWConnectionEndpoint* end)
{
    if (end->type() == OffPageConnectorItem::TYPE)
    {
        return end;
    }
    return static_cast<HWConnectionEndpoint*>(end->getOffPageConnector());
}

// Null means that the component itself lacks the port, and callers treat that differently: lines
// are left out, while applyTieOffs makes an item anyway. A port that exists but is hidden is shown
// as a side effect.
HWConnectionEndpoint* HWDesignLoader::findOrShowAdHocPort(HWComponentItem* item, const QString& portName)
{
    if (HWConnectionEndpoint* port = item->getAdHocPort(portName))
    {
        return port;
    }
    if (!item->getComponentModel()->getPort(portName))
    {
        return nullptr;
    }
    // Placed as a new port below the others: a port that only a connection shows has no place of
    // its own yet, and must not take one another port stands at.
    HWConnectionEndpoint* portItem = item->createAdhocItem(portName);
    item->showAdHocPort(portName);
    return portItem;
}

// The counterpart of createAdHocConnectionItem for bus interfaces. Here the two ends are also told
// of each other and given the connection, and the line is validated between those two steps.
void HWDesignLoader::createBusConnection(const Line& line, QSharedPointer<Interconnection> interconnection,
    QSharedPointer<ConnectionRoute> route)
{
    ConnectionEndpoint* first = line.first;
    ConnectionEndpoint* second = line.second;
    if (route->isOffpage())
    {
        first = first->getOffPageConnector();
        second = second->getOffPageConnector();
    }
    orientRoute(*route, first, second);
    auto* connection = new HWConnection(first, second, interconnection, route, &diagram_);
    rememberRoute(route);
    diagram_.addItem(connection);
    // The stored points are copied before the calls below can change the route by moving the line.
    rememberLoadedLine(connection);
    first->onConnect(second);
    second->onConnect(first);
    connection->validate();
    first->addConnection(connection);
    second->addConnection(connection);
    if (route->isOffpage())
    {
        connection->hide();
    }
    connection->updatePosition();
    QObject::connect(connection, &GraphicsConnection::errorMessage, &diagram_, &DesignDiagram::errorMessage,
        Qt::UniqueConnection);
}

// loadedInstances_ is not emptied between loads, so a hit counts only if the item is still in this
// scene under the same name. An item renamed or taken out since then leads to the diagram's own
// search.
HWComponentItem* HWDesignLoader::instanceItem(const QString& instanceName)
{
    HWComponentItem* item = loadedInstances_.value(instanceName);
    if (item && item->scene() == &diagram_ && item->name() == instanceName)
    {
        return item;
    }
    return diagram_.getComponentItem(instanceName);
}

// For the ends of lines, where the missing instance is to be reported with the design in mind. The
// null is passed on, and the callers then skip the line.
HWComponentItem* HWDesignLoader::reportedInstanceItem(const QString& instanceName)
{
    HWComponentItem* item = instanceItem(instanceName);
    if (!item)
    {
        emit diagram_.errorMessage(QObject::tr("Component %1 was not found in the design").arg(instanceName));
    }
    return item;
}

void HWDesignLoader::releaseUnplacedItems()
{
    for (const QPointer<AdHocItem>& item : unplacedItems_)
    {
        // The QPointer is null if the item was deleted elsewhere, and an item that has entered a
        // scene is owned there, so only those still outside are deleted.
        if (item && !item->scene())
        {
            delete item.data();
        }
    }
    unplacedItems_.clear();
}
