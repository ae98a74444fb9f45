#pragma once

#include <QSharedPointer>
#include <QVector>

class ConnectivityEdge;
class ConnectivityInterface;
class MemoryGraph;

// Finds every way in which a master reaches the end of a walk through the connectivity graph,
// plus one route per local memory map of an address space.
class MemoryRouteSearch
{
public:
    using Route = QVector<QSharedPointer<ConnectivityInterface>>;

    QVector<Route> findRoutes(QSharedPointer<MemoryGraph> graph);

    // The leaf masters of the hierarchy, in graph order.
    QVector<QSharedPointer<ConnectivityInterface>> findMasterInterfaces(
        QSharedPointer<MemoryGraph> graph) const;

    // One step of the walk; the route is a copy of its own for every branch.
    void extendRoute(QSharedPointer<ConnectivityInterface> interface,
        QSharedPointer<ConnectivityEdge> incomingEdge, Route route, QSharedPointer<MemoryGraph> graph);

private:
    QVector<Route> routes_;
};
