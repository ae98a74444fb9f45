#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

class ComponentItem;
class Design;
class IGraphicsItemStack;

// An instance item put into a column and its instance into the design. Owns the item while
// undone.
class HWComponentAddCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    HWComponentAddCommand(QSharedPointer<Design> design, IGraphicsItemStack* stack, ComponentItem* item,
        QUndoCommand* parent = nullptr);
    ~HWComponentAddCommand() override;

    // Runs no children.
    void redo() override;
    // The children follow, in reverse; then the lines of the items the column moved back get the
    // routes they had.
    void undo() override;

signals:
    void componentInstantiated(ComponentItem* item);
    void componentInstanceRemoved(ComponentItem* item);

private:
    QSharedPointer<Design> design_;
    // Not owned.
    IGraphicsItemStack* stack_;
    ComponentItem* item_;
    bool ownsItem_ = false;
    MovedRoutes movedRoutes_;
};
