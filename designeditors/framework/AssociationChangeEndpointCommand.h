#pragma once

#include <QUndoCommand>

class Associable;
class Association;

// An association line moved from a replaced item to the item that replaced it.
class AssociationChangeEndpointCommand : public QUndoCommand
{
public:
    AssociationChangeEndpointCommand(Association* association, Associable* oldEndItem, Associable* newEndItem,
        QUndoCommand* parent = nullptr);

    void undo() override;
    void redo() override;

private:
    void moveEndTo(Associable* endItem);

    // Not owned.
    Association* association_;
    Associable* oldEndItem_;
    Associable* newEndItem_;
};
