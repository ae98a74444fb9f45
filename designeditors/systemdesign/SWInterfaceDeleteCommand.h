#pragma once

#include <QSharedPointer>
#include <QUndoCommand>

class ApiInterface;
class ComInterface;
class Component;
class Design;
class IGraphicsItemStack;
class QGraphicsScene;
class SWInterfaceItem;

// A top-level interface taken out of the design with the connections of its own kind: its API or
// COM interface leaves the top component, its layout record the design. Owns the item while applied.
class SWInterfaceDeleteCommand : public QUndoCommand
{
public:
    SWInterfaceDeleteCommand(SWInterfaceItem* item, QSharedPointer<Design> design,
        QSharedPointer<Component> topComponent, QUndoCommand* parent = nullptr);
    ~SWInterfaceDeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    SWInterfaceItem* item_;
    QSharedPointer<ApiInterface> apiInterface_;
    QSharedPointer<ComInterface> comInterface_;
    // Not owned; null for an interface that stands in no column.
    IGraphicsItemStack* stack_;
    QGraphicsScene* scene_;
    bool ownsItem_ = true;
    QSharedPointer<Design> design_;
    QSharedPointer<Component> topComponent_;
};
