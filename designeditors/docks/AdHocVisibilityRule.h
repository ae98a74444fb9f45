#pragma once

#include <QList>
#include <QSharedPointer>

class AdHocConnection;
class AdHocEnabled;
class Port;

// Decides which ports of an ad hoc source may be hidden: none that the diagram connects, that the
// design ties off, or that the component itself shows.
class AdHocVisibilityRule
{
public:
    using AdHocConnectionList = QList<QSharedPointer<AdHocConnection>>;

    void setDataSource(AdHocEnabled* source, QSharedPointer<AdHocConnectionList> adHocConnections);
    void clear();

    AdHocEnabled* getDataSource() const;

    bool canChangeVisibility(QSharedPointer<Port> port) const;
    bool portHasConnections(QSharedPointer<Port> port) const;
    bool portHasTieOff(QSharedPointer<Port> port) const;
    // The first connection that ties the port of this source to a value, or null.
    QSharedPointer<AdHocConnection> findTieOffConnection(QSharedPointer<Port> port) const;

private:
    AdHocEnabled* source_ = nullptr;
    QSharedPointer<AdHocConnectionList> adHocConnections_ {new AdHocConnectionList()};
};
