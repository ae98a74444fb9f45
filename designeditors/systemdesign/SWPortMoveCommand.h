#pragma once

#include <QPointF>
#include <QUndoCommand>

class SWPortItem;

// A port of a system component box moved along the box's edges. Positions are local to the box;
// the box settles the port after each step, so undo and redo end where its layout puts the port.
class SWPortMoveCommand : public QUndoCommand
{
public:
    // The port has been moved: the new position is where it stands now.
    SWPortMoveCommand(SWPortItem* port, const QPointF& oldPosition, QUndoCommand* parent = nullptr);
    SWPortMoveCommand(SWPortItem* port, const QPointF& oldPosition, const QPointF& newPosition,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void place(const QPointF& position);

    // Not owned.
    SWPortItem* port_;
    QPointF oldPosition_;
    QPointF newPosition_;
};
