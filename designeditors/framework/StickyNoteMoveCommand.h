#pragma once

#include <QPointF>
#include <QUndoCommand>

class QGraphicsItem;

// A note dragged from one place to another.
class StickyNoteMoveCommand : public QUndoCommand
{
public:
    StickyNoteMoveCommand(QGraphicsItem* note, const QPointF& oldPosition, const QPointF& newPosition,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    QGraphicsItem* note_;
    QPointF oldPosition_;
    QPointF newPosition_;
};
