/*
 * Keeps interfaces, instances and edges in the order they were added, together with an index from
 * each interface to its edges, which addEdge maintains alongside the edge list.
 */
#include "MemoryGraph.h"

#include "ConnectivityEdge.h"
#include "ConnectivityInstance.h"
#include "ConnectivityInterface.h"

QVector<QSharedPointer<ConnectivityInterface>> MemoryGraph::getInterfaces() const
{
    return interfaces_;
}

QVector<QSharedPointer<ConnectivityEdge>> MemoryGraph::getEdges() const
{
    return edges_;
}

QVector<QSharedPointer<ConnectivityInstance>> MemoryGraph::getInstances() const
{
    return instances_;
}

void MemoryGraph::addInterface(QSharedPointer<ConnectivityInterface> interface)
{
    interfaces_.append(interface);
}

void MemoryGraph::addInstance(QSharedPointer<ConnectivityInstance> instance)
{
    instances_.append(instance);
}

void MemoryGraph::addEdge(const QString& name, QSharedPointer<ConnectivityInterface> first,
    QSharedPointer<ConnectivityInterface> second)
{
    // Callers pass the results of their searches straight in, so an end that was not found arrives
    // as null and drops the edge here.
    if (!first || !second)
    {
        return;
    }

    const auto edge = QSharedPointer<ConnectivityEdge>::create(name, first, second);
    edges_.append(edge);
    // The raw pointer stays a valid key because the stored edge shares ownership of the interface.
    edgesByInterface_[first.data()].append(edge);
    if (second != first)
    {
        edgesByInterface_[second.data()].append(edge);
    }
}

QVector<QSharedPointer<ConnectivityEdge>> MemoryGraph::getEdgesOf(
    const QSharedPointer<ConnectivityInterface>& interface) const
{
    // An interface without edges gives an empty vector.
    return edgesByInterface_.value(interface.data());
}
