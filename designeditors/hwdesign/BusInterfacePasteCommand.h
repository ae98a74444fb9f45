#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QSharedPointer>
#include <QUndoCommand>

class BusInterface;
class BusInterfaceItem;
class Component;
class DesignDiagram;
class GraphicsColumn;

// A top-level bus interface pasted into a column, with its graphics record in the design.
class BusInterfacePasteCommand : public QUndoCommand
{
public:
    BusInterfacePasteCommand(QSharedPointer<Component> component, BusInterfaceItem* item, GraphicsColumn* column,
        DesignDiagram* diagram, QUndoCommand* parent = nullptr);
    ~BusInterfacePasteCommand() override;

    // Both run the children first. Undo ends with the lines of the items that moved back getting
    // the routes they had.
    void redo() override;
    void undo() override;

private:
    QSharedPointer<Component> component_;
    QSharedPointer<BusInterface> busInterface_;
    // Owned while undone.
    BusInterfaceItem* item_;
    // Not owned.
    GraphicsColumn* column_;
    DesignDiagram* diagram_;
    bool ownsItem_ = false;
    MovedRoutes movedRoutes_;
};
