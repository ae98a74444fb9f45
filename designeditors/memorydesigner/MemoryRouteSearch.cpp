/*
 * Finds the routes through a memory graph by a depth-first walk that starts at each master
 * interface that is neither hierarchical nor bridged. The recursion carries the route so far by
 * value, while finished routes gather in one shared list that a new search empties first. Local
 * memory map edges that begin and end at the same interface are added after the walk.
 */
#include "MemoryRouteSearch.h"

#include "ConnectivityEdge.h"
#include "ConnectivityInterface.h"
#include "MemoryGraph.h"

namespace
{
const QString MASTER_MODE = QStringLiteral("master");
const QString MIRRORED_SLAVE_MODE = QStringLiteral("mirroredSlave");
const QString LOCAL_MEMORY_MAP_EDGE = QStringLiteral("_to_local_memory_map_");

// Whether the walk may step from the current interface to the candidate: never back into the
// route, and from a mirrored slave only out of its own instance.
bool canFollow(const QSharedPointer<ConnectivityInterface>& candidate,
    const QSharedPointer<ConnectivityInterface>& current, bool currentIsMirroredSlave,
    const MemoryRouteSearch::Route& route)
{
    return !route.contains(candidate) &&
        (!currentIsMirroredSlave || candidate->getInstance() != current->getInstance());
}
}

QVector<MemoryRouteSearch::Route> MemoryRouteSearch::findRoutes(QSharedPointer<MemoryGraph> graph)
{
    routes_.clear();
    if (!graph)
    {
        return routes_;
    }

    for (const QSharedPointer<ConnectivityInterface>& master : findMasterInterfaces(graph))
    {
        extendRoute(master, QSharedPointer<ConnectivityEdge>(), Route(), graph);
    }

    // The walk can't take an edge whose two ends are one interface, as that interface is already
    // in the route. Such an edge becomes a route that names its interface twice.
    for (const QSharedPointer<ConnectivityEdge>& edge : graph->getEdges())
    {
        if (edge->getName().contains(LOCAL_MEMORY_MAP_EDGE) &&
            edge->getFirstInterface() == edge->getSecondInterface())
        {
            routes_.append(Route({edge->getFirstInterface(), edge->getSecondInterface()}));
        }
    }

    return routes_;
}

QVector<QSharedPointer<ConnectivityInterface>> MemoryRouteSearch::findMasterInterfaces(
    QSharedPointer<MemoryGraph> graph) const
{
    QVector<QSharedPointer<ConnectivityInterface>> masters;
    if (!graph)
    {
        return masters;
    }
    for (const QSharedPointer<ConnectivityInterface>& interface : graph->getInterfaces())
    {
        if (interface->getMode() == MASTER_MODE && !interface->isHierarchical() &&
            !interface->isBridged())
        {
            masters.append(interface);
        }
    }
    return masters;
}

void MemoryRouteSearch::extendRoute(QSharedPointer<ConnectivityInterface> interface,
    QSharedPointer<ConnectivityEdge> incomingEdge, Route route, QSharedPointer<MemoryGraph> graph)
{
    // Appending before the edges are tried is what lets canFollow refuse a step back to this
    // interface.
    route.append(interface);

    QVector<QSharedPointer<ConnectivityEdge>> edges = graph->getEdgesOf(interface);
    if (incomingEdge)
    {
        edges.removeOne(incomingEdge);
    }

    // A route is recorded only when no edge besides the incoming one remains. With M joined to S
    // alone, S has nothing left and [M, S] is stored; a master without edges gives a route of one.
    if (edges.isEmpty())
    {
        routes_.append(route);
        return;
    }

    const bool isMirroredSlave =
        interface->getMode().compare(MIRRORED_SLAVE_MODE, Qt::CaseInsensitive) == 0;
    for (const QSharedPointer<ConnectivityEdge>& edge : edges)
    {
        const QSharedPointer<ConnectivityInterface> first = edge->getFirstInterface();
        const QSharedPointer<ConnectivityInterface> second = edge->getSecondInterface();
        // Either end of the edge may be the current interface, which the route check rejects, so
        // the other end is tried next. Each branch extends its own copy: from [M, S], edges to A
        // and B give [M, S, A] and [M, S, B].
        if (canFollow(first, interface, isMirroredSlave, route))
        {
            extendRoute(first, edge, route, graph);
        }
        else if (canFollow(second, interface, isMirroredSlave, route))
        {
            extendRoute(second, edge, route, graph);
        }
    }
}
