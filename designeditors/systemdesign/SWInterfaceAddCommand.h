#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QSharedPointer>
#include <QUndoCommand>

class ApiInterface;
class ComInterface;
class Design;
class IGraphicsItemStack;
class SWInterfaceItem;

// A new top-level interface put into a column, its layout record kept with the design. Owns the
// item while undone.
class SWInterfaceAddCommand : public QUndoCommand
{
public:
    SWInterfaceAddCommand(IGraphicsItemStack* stack, SWInterfaceItem* item, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~SWInterfaceAddCommand() override;

    // The lines of the items that moved back get the routes they had, last.
    void undo() override;
    void redo() override;

private:
    SWInterfaceItem* item_;
    QSharedPointer<ApiInterface> apiInterface_;
    QSharedPointer<ComInterface> comInterface_;
    // Not owned.
    IGraphicsItemStack* stack_;
    bool ownsItem_ = false;
    QSharedPointer<Design> design_;
    MovedRoutes movedRoutes_;
};
