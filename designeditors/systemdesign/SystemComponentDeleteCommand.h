#pragma once

#include <designeditors/framework/MovedRoutes.h>

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

class ComponentItem;
class Design;
class IGraphicsItemStack;
class QGraphicsScene;

// An instance box taken out of the design with the API and COM connections at its ports. The
// connection deletions are made at the first redo, so that those a column deletion removed
// before are not met again. Undo gives the lines of the items the stack moved back the routes they
// had. Owns the box while applied.
class SystemComponentDeleteCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    SystemComponentDeleteCommand(ComponentItem* item, QSharedPointer<Design> design, QUndoCommand* parent = nullptr);
    ~SystemComponentDeleteCommand() override;

    void undo() override;
    void redo() override;

signals:
    void componentInstantiated(ComponentItem* comp);
    void componentInstanceRemoved(ComponentItem* comp);

private:
    void createConnectionDeletions();

    ComponentItem* item_;
    // Not owned; null for a box that stands in no stack.
    IGraphicsItemStack* stack_;
    QGraphicsScene* scene_;
    bool ownsItem_ = true;
    bool firstRun_ = true;
    QSharedPointer<Design> design_;
    MovedRoutes movedRoutes_;
};
