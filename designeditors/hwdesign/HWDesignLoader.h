#pragma once

#include <QSharedPointer>
#include <QString>

class AdHocConnection;
class ComponentInstance;
class ConnectionEndpoint;
class ConnectionRoute;
class Design;
class HWComponentItem;
class HWConnectionEndpoint;
class HWDesignDiagram;
class Interconnection;
class PortReference;

// Builds the items of one instance, one interconnection, the top-level ad-hoc ports and one
// ad-hoc connection of a design being loaded into a hardware diagram. Whatever it cannot find it
// reports through the diagram and skips.
class HWDesignLoader
{
public:
    explicit HWDesignLoader(HWDesignDiagram* diagram);

    void loadComponentInstance(QSharedPointer<ComponentInstance> instance, QSharedPointer<Design> design);
    void loadInterconnection(QSharedPointer<Interconnection> interconnection, QSharedPointer<Design> design);
    void loadTopAdHocInterfaces(QSharedPointer<Design> design);
    void loadAdHocConnection(QSharedPointer<AdHocConnection> connection);

private:
    QSharedPointer<ConnectionRoute> findOrCreateRoute(const QString& name);
    // A port the component lacks is made for the design only, temporary.
    HWConnectionEndpoint* findOrCreateBusPort(HWComponentItem* item, const QString& busName);
    void createLoadedConnection(ConnectionEndpoint* first, ConnectionEndpoint* second,
        QSharedPointer<Interconnection> interconnection);
    // The item of an ad-hoc connection's end, made visible when its component has the port.
    HWConnectionEndpoint* findAdHocEnd(QSharedPointer<PortReference> reference, bool internal);

    // Not owned.
    HWDesignDiagram* diagram_;
};
