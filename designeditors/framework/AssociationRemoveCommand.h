#pragma once

#include <QUndoCommand>

class Association;
class QGraphicsScene;

// An association line taken away, alone or with its note or item. Owns the line while done.
class AssociationRemoveCommand : public QUndoCommand
{
public:
    AssociationRemoveCommand(Association* association, QGraphicsScene* scene, QUndoCommand* parent = nullptr);
    ~AssociationRemoveCommand() override;

    void undo() override;
    void redo() override;

private:
    // Not owned while the line is in the scene.
    Association* association_;
    QGraphicsScene* scene_;
    bool del_ = true;
};
