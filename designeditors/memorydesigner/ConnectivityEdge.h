#pragma once

#include <QSharedPointer>
#include <QString>

class ConnectivityInterface;

// A connection between two interfaces of the graph; the order of the ends records how it was
// found.
class ConnectivityEdge
{
public:
    ConnectivityEdge(const QString& name, QSharedPointer<ConnectivityInterface> firstInterface,
        QSharedPointer<ConnectivityInterface> secondInterface);

    QString getName() const;
    QSharedPointer<ConnectivityInterface> getFirstInterface() const;
    QSharedPointer<ConnectivityInterface> getSecondInterface() const;

private:
    QString name_;
    QSharedPointer<ConnectivityInterface> firstInterface_;
    QSharedPointer<ConnectivityInterface> secondInterface_;
};
