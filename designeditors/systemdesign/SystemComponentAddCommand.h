#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class ComponentItem;
class Design;
class IGraphicsItemStack;
class QGraphicsItem;

// An instance box put into a column or, for a SW instance, into a mapping box whose HW instance
// becomes its mapping. Owns the box while undone.
class SystemComponentAddCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    SystemComponentAddCommand(IGraphicsItemStack* stack, QGraphicsItem* item, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~SystemComponentAddCommand() override;

    // The lines of the items that moved back get the routes they had, last.
    void undo() override;
    // Adds the box only: children are the creator's later moves, undone with it.
    void redo() override;

signals:
    void componentInstantiated(ComponentItem* comp);
    void componentInstanceRemoved(ComponentItem* comp);

private:
    QGraphicsItem* item_;
    // Not owned.
    IGraphicsItemStack* stack_;
    bool ownsItem_ = false;
    QString mappingUuid_;
    QSharedPointer<Design> design_;
    MovedRoutes movedRoutes_;
};
