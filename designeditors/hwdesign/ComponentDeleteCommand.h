#pragma once

#include <QObject>
#include <QUndoCommand>

class ComponentItem;
class DesignDiagram;
class GraphicsColumn;

// An instance item taken out of its column and the scene, and its instance out of the design.
// Owns the item while done.
class ComponentDeleteCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    ComponentDeleteCommand(DesignDiagram* diagram, GraphicsColumn* column, ComponentItem* item,
        QUndoCommand* parent = nullptr);
    ~ComponentDeleteCommand() override;

    // Children first.
    void redo() override;
    // The children follow, in reverse.
    void undo() override;

signals:
    void componentInstantiated(ComponentItem* item);
    void componentInstanceRemoved(ComponentItem* item);

private:
    // Not owned.
    DesignDiagram* diagram_;
    GraphicsColumn* column_;
    ComponentItem* item_;
    bool ownsItem_ = false;
};
