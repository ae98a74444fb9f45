/*
 * Declares an undo step that holds the old and new display names as its own copies beside a
 * borrowed item.
 */
#pragma once

#include <QString>
#include <QUndoCommand>

class ComponentItem;

class ComponentChangeDisplayNameCommand : public QUndoCommand
{
public:
    ComponentChangeDisplayNameCommand(ComponentItem* item, const QString& newDisplayName);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    ComponentItem* item_;
    QString oldDisplayName_;
    QString newDisplayName_;
};
