#pragma once

#include <QPointF>
#include <QUndoCommand>

class IGraphicsItemStack;
class QGraphicsItem;

// An item moved within its stack or to another one. Positions are scene positions.
class ItemMoveCommand : public QUndoCommand
{
public:
    // The item has been moved: the new state is where it stands now.
    ItemMoveCommand(QGraphicsItem* item, const QPointF& oldPosition, IGraphicsItemStack* oldStack,
        QUndoCommand* parent = nullptr);
    ItemMoveCommand(QGraphicsItem* item, const QPointF& oldPosition, IGraphicsItemStack* oldStack,
        const QPointF& newPosition, IGraphicsItemStack* newStack, QUndoCommand* parent = nullptr);

    // The columns take the item at the recorded place instead of placing it anew: for a move
    // recorded together with every item that moved along, each under a command of its own.
    void keepRecordedPlaces();

    void undo() override;
    void redo() override;

private:
    void move(IGraphicsItemStack* source, const QPointF& targetPosition, IGraphicsItemStack* target);

    // Not owned.
    QGraphicsItem* item_;
    QPointF oldPosition_;
    IGraphicsItemStack* oldStack_;
    QPointF newPosition_;
    IGraphicsItemStack* newStack_;
    bool keepsRecordedPlaces_ = false;
};
