#pragma once

#include <QCoreApplication>
#include <QSharedPointer>

class ConnectionEndpoint;
class ConnectionRoute;
class Design;
class GraphicsConnection;
class HierInterface;
class HWMappingItem;
class Interconnection;
class QGraphicsItem;
class QPointF;
class SWInterfaceItem;
class SystemComponentItem;
class SystemDesignDiagram;

// Builds the scene of a SW or system design from its model: the columns, the mapping boxes, the SW
// instances, the top-level interfaces and the API and COM connections. What the design names but
// the library or the scene lacks is reported and stood in for, so that nothing stored is lost.
class SystemDesignLoader
{
    Q_DECLARE_TR_FUNCTIONS(SystemDesignDiagram)

public:
    explicit SystemDesignLoader(SystemDesignDiagram* diagram);

    void load(QSharedPointer<Design> design);

private:
    void addDefaultColumns(QSharedPointer<Design> design) const;
    void loadColumns(QSharedPointer<Design> design);
    void loadHWInstances(QSharedPointer<Design> design);
    void loadSWInstances(QSharedPointer<Design> design);
    // Into the column under the stored position when it takes the item, else the next one in turn.
    void placeAtStoredPosition(QGraphicsItem* item, const QPointF& position);
    // Into the column whose turn it is, without asking the column.
    void placeInNextColumn(QGraphicsItem* item);

    void loadTopLevelInterfaces(QSharedPointer<Design> design);
    void placeTopLevelInterface(SWInterfaceItem* item);
    void loadApiConnections(QSharedPointer<Design> design);
    void loadComConnections(QSharedPointer<Design> design);
    ConnectionEndpoint* resolveConnectionEnd(QSharedPointer<HierInterface> end, int endpointType,
        const QString& connectionName, QSharedPointer<Design> design);
    ConnectionEndpoint* resolveTopLevelEnd(const QString& interfaceName, int endpointType,
        const QString& connectionName);
    ConnectionEndpoint* findTopLevelInterfaceItem(const QString& name) const;
    ConnectionEndpoint* createMissingTopLevelInterface(const QString& kind, const QString& name);
    ConnectionEndpoint* findOrCreatePort(SystemComponentItem* item, const QString& name, int endpointType,
        QSharedPointer<Design> design);
    QSharedPointer<ConnectionRoute> findOrCreateRoute(const QString& connectionName);
    HWMappingItem* findMappingItemByUuid(const QString& uuid);
    // Both ends are off-page connectors when the connection is marked off-page.
    bool resolveEnds(const Interconnection& connection, QSharedPointer<HierInterface> endInterface, int endpointType,
        QSharedPointer<Design> design, ConnectionEndpoint*& start, ConnectionEndpoint*& end);
    void addLoadedConnection(GraphicsConnection* connection, bool routeOffPage);

    // Not owned.
    SystemDesignDiagram* diagram_;
    const bool onlySW_;
    int placementCounter_ = 0;
};
