#pragma once

#include <QHash>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class ConnectivityEdge;
class ConnectivityInstance;
class ConnectivityInterface;

// The memories of one design hierarchy as a graph: instance records with their memory trees, a
// vertex per interface and an edge per connection. Built once, then only read.
class MemoryGraph
{
public:
    QVector<QSharedPointer<ConnectivityInterface>> getInterfaces() const;
    QVector<QSharedPointer<ConnectivityEdge>> getEdges() const;
    QVector<QSharedPointer<ConnectivityInstance>> getInstances() const;

    void addInterface(QSharedPointer<ConnectivityInterface> interface);
    void addInstance(QSharedPointer<ConnectivityInstance> instance);

    // Makes an edge only when both ends exist.
    void addEdge(const QString& name, QSharedPointer<ConnectivityInterface> first,
        QSharedPointer<ConnectivityInterface> second);

    // The edges at the interface (this very object), in graph order; an edge with the interface
    // at both ends is listed once.
    QVector<QSharedPointer<ConnectivityEdge>> getEdgesOf(
        const QSharedPointer<ConnectivityInterface>& interface) const;

private:
    QVector<QSharedPointer<ConnectivityInterface>> interfaces_;
    QVector<QSharedPointer<ConnectivityEdge>> edges_;
    QVector<QSharedPointer<ConnectivityInstance>> instances_;

    // The route search asks for the edges of every interface it passes; the index spares it a
    // walk over all edges at each step.
    QHash<const ConnectivityInterface*, QVector<QSharedPointer<ConnectivityEdge>>> edgesByInterface_;
};
