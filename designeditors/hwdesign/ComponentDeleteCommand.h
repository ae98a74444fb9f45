#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QList>
#include <QObject>
#include <QUndoCommand>

class ComponentItem;
class DesignDiagram;
class GraphicsColumn;
class GraphicsConnection;

// An instance item taken out of its column and the scene, and its instance out of the design,
// with the connections at its ports and their off-page connectors. Owns the item while done.
class ComponentDeleteCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    ComponentDeleteCommand(DesignDiagram* diagram, GraphicsColumn* column, ComponentItem* item,
        QUndoCommand* parent = nullptr);
    // Connections in the covered list are left to whoever deleted them already.
    ComponentDeleteCommand(DesignDiagram* diagram, GraphicsColumn* column, ComponentItem* item,
        QList<GraphicsConnection*> covered, QUndoCommand* parent);
    ~ComponentDeleteCommand() override;

    // Children first: the connections go before the item.
    void redo() override;
    // The children follow, in reverse: the connections come back after the item. The lines of the
    // items the column moved back get the routes they had.
    void undo() override;

signals:
    void componentInstantiated(ComponentItem* item);
    void componentInstanceRemoved(ComponentItem* item);

private:
    // Not owned while in the scene.
    ComponentItem* item_;
    GraphicsColumn* column_;
    DesignDiagram* diagram_;
    bool ownsItem_ = true;
    MovedRoutes movedRoutes_;
};
