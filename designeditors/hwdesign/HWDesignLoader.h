#pragma once

#include "TopAdHocPortIndex.h"

#include <QHash>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>

class AdHocConnection;
class AdHocItem;
class BusInterface;
class BusInterfaceItem;
class BusPortItem;
class ComponentInstance;
class ConnectionEndpoint;
class ConnectionRoute;
class CorvenaGroup;
class CorvenaPlaceholder;
class Design;
class GraphicsColumn;
class GraphicsConnection;
class HWComponentItem;
class HWConnectionEndpoint;
class HWDesignDiagram;
class Interconnection;
class PortReference;
class RecordedConnection;
class QGraphicsItem;

// Builds the items of a HW design in its diagram: instance boxes, bus connections, top-level
// ad-hoc ports, ad-hoc connections and tie-off labels. What a design names but the library or
// the components lack is reported through the diagram and drawn as a temporary item where
// something can still be connected; a load never stops. Also shows and hides the top-level
// ad-hoc ports for the diagram.
class HWDesignLoader
{
public:
    // The diagram owns the loader.
    explicit HWDesignLoader(HWDesignDiagram* diagram);
    ~HWDesignLoader();

    HWDesignLoader(const HWDesignLoader&) = delete;
    HWDesignLoader& operator=(const HWDesignLoader&) = delete;

    void loadComponentInstance(QSharedPointer<ComponentInstance> instance, QSharedPointer<Design> design);
    // While no instance of the design stores a position, the instances that the layout places are
    // stacked once they are all loaded, into the places one at a time would give them: each new one
    // on top. Stacking one at a time would move every box below on each insert.
    void beginInstances(QSharedPointer<Design> design);
    void endInstances();
    // The lines to the top-level interfaces first, then those between instances, each from the
    // start interface; each keeps a route of its own under the interconnection's name.
    void loadInterconnection(QSharedPointer<Interconnection> interconnection, QSharedPointer<Design> design);

    // Between these the design's routes are looked up by name: reading the route list anew for
    // each connection made large designs slow to open.
    void beginConnections(QSharedPointer<Design> design);
    void endConnections();
    // Once the columns have placed every item: the lines that the load routed anew, not drawn as
    // their records stored them, are moved off the other lines, as after a drag, and their
    // records take the routes drawn. On the first open of a design that stores no route, the lines
    // are moved clear of other nets; where the design's instances do not stand as those of one
    // that stores no place, or a line finds no way apart so, every line takes a track and a row of
    // its own through the channels between the columns instead.
    void fixOverlapsOfNewRoutes();
    HWConnectionEndpoint* findOrCreateBusPort(HWComponentItem* item, const QString& instanceName,
        const QString& busInterfaceName, QSharedPointer<Design> design);
    // A temporary port of that name on the instance, at the position the instance stores for it.
    BusPortItem* createMissingBusPort(const QString& busInterfaceName, HWComponentItem* item,
        QSharedPointer<Design> design);
    // The item of the top component's interface, or a temporary one with a new graphics record.
    HWConnectionEndpoint* findOrCreateTopBusInterfaceItem(const QString& busInterfaceName,
        QSharedPointer<Design> design);

    void loadTopAdHocInterfaces(QSharedPointer<Design> design);
    // An item on a new in-port of that name that the top component does not hold.
    AdHocItem* createMissingTopAdHocItem(const QString& portName, QSharedPointer<CorvenaPlaceholder> record);
    // Into the diagram's design.
    void loadAdHocConnection(QSharedPointer<AdHocConnection> connection);
    void applyTieOffs(QSharedPointer<AdHocConnection> connection, QSharedPointer<Design> design);

    // The top-level ad-hoc item of the port with a new visibility record; it is placed nowhere.
    AdHocItem* createAdHocPortItem(const QString& portName, QSharedPointer<Design> design);
    // Puts a top-level ad-hoc item back into the columns, and its visibility record back into the
    // design when hiding dropped it.
    void showAdHocPort(AdHocItem* port, QSharedPointer<Design> design);
    // Takes a top-level ad-hoc item out of its column and drops its visibility records, and the
    // group when no record is left.
    void hideAdHocPort(AdHocItem* port, QSharedPointer<Design> design);

    static QSharedPointer<CorvenaGroup> findOrCreateVisibilityGroup(QSharedPointer<Design> design);

    // The scene's topmost top-level ad-hoc item of the port, or null: during the connections of a
    // load through an index of the scene's items made at the first look, which the diagram tells
    // of each port it shows meanwhile. A look through the scene for each line to a port of the top
    // made large designs slow to open.
    HWConnectionEndpoint* topAdHocPort(const QString& portName);
    // A top-level ad-hoc port the diagram just showed. During the connections of a load, the ports
    // that lines show join their columns together once the connections are loaded, at the places
    // one after the other would give them: each new one goes on top of its column and would move
    // every port below, and the lines on them. True when the port waits for that.
    bool noteShownTopAdHocPort(HWConnectionEndpoint* port);

private:
    // The ends of one line: an ad-hoc connection with more than two ends, and an interconnection
    // of more than two interfaces, are drawn as several lines.
    struct Line
    {
        HWConnectionEndpoint* first;
        HWConnectionEndpoint* second;
    };
    struct LoadedLine
    {
        QPointer<RecordedConnection> line;
        // As the design stored it; empty for none.
        QList<QPointF> storedRoute;
    };

    // A line from the start interface's instance port to the port of each further interface of an
    // instance that is there, or to each interface of the top: an interconnection of several
    // interfaces is drawn as several lines, so that the picture shows every interface it joins.
    void addLinesBetweenInstances(QList<Line>& lines, const Interconnection& interconnection,
        QSharedPointer<Design> design);
    void addHierarchicalLines(QList<Line>& lines, const Interconnection& interconnection,
        QSharedPointer<Design> design);
    // The lines the connection's references give, their ports shown.
    QList<Line> adHocLinesOf(const AdHocConnection& connection);
    void addAdHocLine(QList<Line>& lines, HWConnectionEndpoint* firstEnd, const PortReference& reference);
    // The route of each line: each keeps a route of its own under the connection's name. A stored
    // one goes to the line it runs between; one that no line runs between goes to a line that has
    // none, in the design's order; a line left without gets a new one.
    QList<QSharedPointer<ConnectionRoute>> findOrCreateLineRoutes(QSharedPointer<Design> design, const QString& name,
        const QList<Line>& lines);
    // The design's routes, or, during its load, those the index holds under the name.
    QList<QSharedPointer<ConnectionRoute>> routesNamed(QSharedPointer<Design> design, const QString& name) const;
    // The line an ad-hoc connection's own route stands for: the first it runs between, or the
    // connection's only line; -1 for none or a route of fewer than two points.
    static int lineOfOwnRoute(const QList<QPointF>& ownRoute, const QList<Line>& lines);
    void createAdHocConnectionItem(QSharedPointer<AdHocConnection> connection, const Line& line,
        QSharedPointer<ConnectionRoute> route, bool keepsOwnRoute);
    // The route's first point lies on one end, its last on the other, or on their off-page
    // connectors.
    static bool runsBetween(const QList<QPointF>& route, const Line& line);
    static bool runsFrom(const QList<QPointF>& route, const ConnectionEndpoint* from, const ConnectionEndpoint* to);
    // A route stored from the line's second end to its first is turned to run the line's way: the
    // tab joins a line drawn by the user at the instance's end first, while a design lists the
    // port of its own component first.
    static void orientRoute(ConnectionRoute& route, const ConnectionEndpoint* first, const ConnectionEndpoint* second);
    void rememberLoadedLine(RecordedConnection* line);
    // Whether each instance of the load stands as in a design that stores no place: in the first
    // column that takes it, the last one loaded on top.
    bool standsAsUnplaced() const;
    // The lines of a first open through the channels, the columns first back at the widths they
    // had before the gaps widened for the lines one by one.
    void routeThroughChannels(const QList<GraphicsConnection*>& lines, const QList<GraphicsConnection*>& sceneLines,
        const QHash<GraphicsColumn*, unsigned int>& widths);
    // A new route of that name, added to the design and, during a load, to the index.
    QSharedPointer<ConnectionRoute> createRoute(QSharedPointer<Design> design, const QString& name);
    // Indexes the route under its name, unless an earlier one has that name; only during a load.
    void rememberRoute(QSharedPointer<ConnectionRoute> route);
    // Into the column under the item when it accepts the item, keeping its y; else the first
    // column that does.
    void placeByStoredPosition(QGraphicsItem* item);
    void placeByLayout(QGraphicsItem* item);
    // The end when it is an off-page connector already, else its connector.
    static HWConnectionEndpoint* offPageEnd(HWConnectionEndpoint* end);
    // The instance's ad-hoc port item of the name, created and shown when its component has the
    // port; null when it has not.
    static HWConnectionEndpoint* findOrShowAdHocPort(HWComponentItem* item, const QString& portName);
    // On the off-page connectors of the ends when the route is off page.
    void createBusConnection(const Line& line, QSharedPointer<Interconnection> interconnection,
        QSharedPointer<ConnectionRoute> route);
    // The instance item of that name that this loader made, else the diagram's lookup (which
    // reports a missing one). Sorting the whole scene for each end made large designs slow.
    HWComponentItem* instanceItem(const QString& instanceName);
    // The same lookup; a missing instance is then also reported as missing from the design.
    HWComponentItem* reportedInstanceItem(const QString& instanceName);
    // Deletes the tie-off items of an earlier load that never went into the scene.
    void releaseUnplacedItems();

    HWDesignDiagram& diagram_;
    bool deferPlacement_ = false;
    // The instances of the load, in the design's order, while they are placed.
    QList<QPointer<HWComponentItem>> loadOrder_;
    // The instances of the last load stand as in a design that stores no place.
    bool arrangedAsUnplaced_ = true;
    // Loaded, in the scene, and waiting for their column.
    QList<HWComponentItem*> deferredItems_;
    QHash<QString, QPointer<HWComponentItem>> loadedInstances_;
    // The routes of the design being loaded by name, the first of each name most recently
    // inserted; null outside a load.
    Design* routesDesign_ = nullptr;
    QMultiHash<QString, QSharedPointer<ConnectionRoute>> routesByName_;
    // The routes the lines of the load took.
    QSet<const ConnectionRoute*> takenRoutes_;
    // The lines of the load, with the routes they were loaded with.
    QList<LoadedLine> loadedLines_;
    // The top-level items of the top component's bus interfaces, the topmost of each, found in the
    // scene at the first hierarchical interconnection of a load and kept to its end: a look in the
    // scene for each would cost the square of the interconnections.
    QHash<const BusInterface*, BusInterfaceItem*> topBusItems_;
    // The same for the top-level ad-hoc items by port name, for the ad-hoc connections of a load.
    TopAdHocPortIndex topAdHocItems_;
    // The top-level ad-hoc ports that lines showed during the load, waiting for their columns.
    QList<QGraphicsItem*> shownTopAdHocPorts_;
    // Items made only to carry a tie-off label; the scene never took them.
    QList<QPointer<AdHocItem>> unplacedItems_;
};
