#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QSharedPointer>
#include <QUndoCommand>

class Design;
class QGraphicsScene;
class SWPortItem;
class SystemComponentItem;

// A port taken off its instance box with the connections of its own kind, those of its off-page
// connector included, and its position entries. Owns the port while applied.
class SWPortDeleteCommand : public QUndoCommand
{
public:
    SWPortDeleteCommand(SWPortItem* port, QSharedPointer<Design> design, QUndoCommand* parent = nullptr);
    ~SWPortDeleteCommand() override;

    // The lines of the items the box's new size moved back get the routes they had.
    void undo() override;
    void redo() override;

private:
    SWPortItem* port_;
    // Not owned.
    SystemComponentItem* item_;
    QGraphicsScene* scene_;
    bool ownsPort_ = true;
    MovedRoutes movedRoutes_;
};
