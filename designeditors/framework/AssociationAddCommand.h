#pragma once

#include <QUndoCommand>

class Association;
class QGraphicsScene;

// An association line drawn from a note. Owns the line while undone.
class AssociationAddCommand : public QUndoCommand
{
public:
    AssociationAddCommand(Association* association, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~AssociationAddCommand() override;

    void undo() override;
    void redo() override;

private:
    // Not owned while the line is in the scene.
    Association* association_;
    QGraphicsScene* scene_;
    bool del_ = false;
};
