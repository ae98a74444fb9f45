/*
 * Declares an undo step that keeps both descriptions by value, so undo and redo depend on nothing
 * but the item still being alive.
 */
#pragma once

#include <QString>
#include <QUndoCommand>

class ComponentItem;

// An instance's description changed.
class ComponentChangeDescriptionNameCommand : public QUndoCommand
{
public:
    ComponentChangeDescriptionNameCommand(ComponentItem* item, const QString& newDescription);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    ComponentItem* item_;
    QString oldDescription_;
    QString newDescription_;
};
