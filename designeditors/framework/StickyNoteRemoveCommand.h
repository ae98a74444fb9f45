#pragma once

#include "StickyNotePlacementCommand.h"

// A note taken off the diagram with its association lines (child commands).
class StickyNoteRemoveCommand : public StickyNotePlacementCommand
{
    Q_OBJECT

public:
    StickyNoteRemoveCommand(StickyNote* note, QGraphicsScene* scene, QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;
};
