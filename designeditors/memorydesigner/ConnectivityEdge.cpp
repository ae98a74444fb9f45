/*
 * Holds the name and the two ends of a connection, fixed at construction; it shares ownership of
 * both ends, and MemoryGraph::addEdge makes one only after checking that neither is null.
 */
#include "ConnectivityEdge.h"

#include "ConnectivityInterface.h"

ConnectivityEdge::ConnectivityEdge(const QString& name,
    QSharedPointer<ConnectivityInterface> firstInterface,
    QSharedPointer<ConnectivityInterface> secondInterface) :
    name_(name), firstInterface_(firstInterface), secondInterface_(secondInterface)
{
}

QString ConnectivityEdge::getName() const
{
    return name_;
}

QSharedPointer<ConnectivityInterface> ConnectivityEdge::getFirstInterface() const
{
    return firstInterface_;
}

QSharedPointer<ConnectivityInterface> ConnectivityEdge::getSecondInterface() const
{
    return secondInterface_;
}
