#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

class ComponentItem;
class ConnectionEndpoint;
class Design;
class GraphicsConnection;

// One instance box put in the place of another: the new box takes the old one's position, stack
// and connections, port by matching port. The old box either stays (taking the new one's place
// when both already stood in the diagram) or is deleted; connections without a matching port go.
class ReplaceSystemComponentCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    ReplaceSystemComponentCommand(ComponentItem* oldItem, ComponentItem* newItem, bool existing, bool keepOld,
        QSharedPointer<Design> design);

    void redo() override;

signals:
    void componentInstantiated(ComponentItem* comp);
    void componentInstanceRemoved(ComponentItem* comp);

private:
    void exchangeEndpoints(ComponentItem* from, ComponentItem* to, const QSharedPointer<Design>& design);
    void exchangeConnection(GraphicsConnection* connection, ConnectionEndpoint* from, ConnectionEndpoint* to);
    void deleteConnection(GraphicsConnection* connection, const QSharedPointer<Design>& design);

    // Not owned.
    ComponentItem* oldItem_;
    ComponentItem* newItem_;
    bool existing_;
};
