#pragma once

#include <docmodel/common/VLNV.h>

#include <QPointF>
#include <QSharedPointer>

class Component;
class HWComponentItem;
class HWConnectionEndpoint;
class HWDesignDiagram;
class QGraphicsSceneDragDropEvent;

// Library items dragged onto a hardware diagram: components become instances or replace the
// instance under the cursor, bus and abstraction definitions type a top-level interface. Also
// packages a draft instance's component into the library.
class HWDropHandler
{
public:
    explicit HWDropHandler(HWDesignDiagram* diagram);

    void dragEnter(QGraphicsSceneDragDropEvent* event);
    void updateDropAction(QGraphicsSceneDragDropEvent* event);
    void dragLeave();
    void drop(QGraphicsSceneDragDropEvent* event);

    // "Add to Library" of the selected draft instance.
    void addToLibrary();

    unsigned int droppedItemKind() const;
    bool isBusDragActive() const;
    HWConnectionEndpoint* dropTargetEndpoint() const;

private:
    void dropComponent(QGraphicsSceneDragDropEvent* event, const VLNV& vlnv);
    void replaceInstanceByDrop(const QPointF& position, QSharedPointer<Component> component);
    void applyBusDefinitionDrop(const VLNV& vlnv);
    void clearDropTarget();

    // Not owned.
    HWDesignDiagram* diagram_;
    // The allowed-item flag of the dragged component: 2 component, 4 channel, 8 bridge; 0 none.
    unsigned int droppedItemKind_ = 0;
    bool busDragActive_ = false;
    // Not owned; highlighted while a bus definition is dragged over it.
    HWConnectionEndpoint* dropTargetEndpoint_ = nullptr;
};
