#pragma once

#include <QList>
#include <QObject>
#include <QPointF>
#include <QSharedPointer>
#include <QUndoCommand>

class ComponentItem;
class Design;
class GraphicsConnection;
class HWComponentItem;

// One instance item takes the place, the connections, the association lines and the name of
// another; the children built at construction do the work.
class ReplaceComponentCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    ReplaceComponentCommand(ComponentItem* oldItem, ComponentItem* newItem, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);

    // The new item stands where the old one stood, then the children run.
    void redo() override;
    // The children in reverse; the connections back at the old item then name it again.
    void undo() override;

signals:
    void componentInstantiated(ComponentItem* item);
    void componentInstanceRemoved(ComponentItem* item);

private:
    // A connection between two ports of one item is met at both ends, and it is exchanged once.
    void exchangeEndpoints(ComponentItem* from, ComponentItem* to, QList<GraphicsConnection*>& exchangedConnections);

    QPointF oldPosition_;
    // Not owned.
    ComponentItem* newItem_;
    ComponentItem* oldItem_;
};
