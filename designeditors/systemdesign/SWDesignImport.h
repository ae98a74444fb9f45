#pragma once

#include <QMap>
#include <QPointF>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

class ConnectionEndpoint;
class Design;
class HierInterface;
class IGraphicsItemStack;
class Interconnection;
class SWInstance;
class SystemComponentItem;
class SystemDesignDiagram;

// Brings a library SW design into a SW or system diagram: its instances become boxes stacked in
// the target column, renamed where the scene already shows their names, and its API and COM
// connections are drawn between them. Only the scene changes; the edited design and the undo list
// stay as they were. Every problem goes to the diagram's errorMessage.
class SWDesignImport
{
public:
    explicit SWDesignImport(SystemDesignDiagram* diagram);

    void importDesign(QSharedPointer<Design> design, IGraphicsItemStack* stack, const QPointF& position);

private:
    // Instance name in the imported design -> instance name in the scene.
    using RenameTable = QMap<QString, QString>;

    void importInstance(QSharedPointer<SWInstance> instance, IGraphicsItemStack* stack, const QPointF& position,
        QStringList& sceneNames, RenameTable& renames);
    void importApiConnections(QSharedPointer<Design> design, const RenameTable& renames);
    void importComConnections(const Design& design, const RenameTable& renames);

    // The boxes at both ends, or false (with the messages given) when an end is not an instance's
    // interface or its instance is not in the scene.
    bool findEndItems(const Interconnection& connection, QSharedPointer<HierInterface> endInterface,
        const RenameTable& renames, SystemComponentItem*& startItem, SystemComponentItem*& endItem);
    SystemComponentItem* findRenamedItem(const QString& instanceName, const RenameTable& renames);
    ConnectionEndpoint* findOrCreateApiPort(SystemComponentItem* item, QSharedPointer<HierInterface> end,
        QSharedPointer<Design> design);
    ConnectionEndpoint* findComPort(SystemComponentItem* item, QSharedPointer<HierInterface> end);
    void addConnection(ConnectionEndpoint* start, ConnectionEndpoint* end, const Interconnection& connection,
        bool imported);

    QStringList sceneInstanceNames() const;

    // Not owned.
    SystemDesignDiagram* diagram_;
};
