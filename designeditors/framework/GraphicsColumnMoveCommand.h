#pragma once

#include <QPointF>
#include <QUndoCommand>

class GraphicsColumn;
class GraphicsColumnLayout;

// A column dragged to another slot. Its new position is the column's position at creation; the
// child commands (connection routes) run after the column is placed.
class GraphicsColumnMoveCommand : public QUndoCommand
{
public:
    GraphicsColumnMoveCommand(GraphicsColumnLayout* layout, GraphicsColumn* column, const QPointF& oldPosition,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void moveTo(const QPointF& position);

    // Not owned.
    GraphicsColumnLayout* layout_;
    GraphicsColumn* column_;
    QPointF oldPosition_;
    QPointF newPosition_;
};
