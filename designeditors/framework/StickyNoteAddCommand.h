#pragma once

#include "StickyNotePlacementCommand.h"

#include <QPointF>

// A note put on the diagram at the place it had when the command was made.
class StickyNoteAddCommand : public StickyNotePlacementCommand
{
    Q_OBJECT

public:
    StickyNoteAddCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    QPointF position_;
};
