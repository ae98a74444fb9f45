#pragma once

#include <docmodel/common/VLNV.h>

#include <QPointF>
#include <QSharedPointer>

class Component;
class QGraphicsScene;
class QGraphicsSceneDragDropEvent;
class SWConnectionEndpoint;
class SWInstance;
class SystemComponentItem;
class SystemDesignDiagram;

// Library documents dragged onto a SW or system design: a SW component becomes an instance in a
// column or mapping box or replaces the box under the cursor, a HW component takes over the design
// as its new platform, an API or COM definition types the SW endpoint under the cursor, and a SW
// design is imported into a column.
class SystemDropHandler
{
public:
    // What is dragged over the scene.
    enum DragKind
    {
        NOTHING = 0,
        SW_COMPONENT = 1,
        HW_COMPONENT = 2,
        DEFINITION = 3,
        DESIGN = 4
    };

    explicit SystemDropHandler(SystemDesignDiagram* diagram);

    void dragEnter(QGraphicsSceneDragDropEvent* event);
    void updateDropAction(QGraphicsSceneDragDropEvent* event);
    void dragLeave();
    void drop(QGraphicsSceneDragDropEvent* event);

    // A new instance of the component, named uniquely in the design.
    QSharedPointer<SWInstance> createSWInstance(QSharedPointer<Component> component) const;

    int dragKind() const;
    SWConnectionEndpoint* highlightedEndpoint() const;

private:
    void classifyComponent(const VLNV& vlnv);
    void updateSWComponentAction(QGraphicsSceneDragDropEvent* event);
    void updateDefinitionAction(QGraphicsSceneDragDropEvent* event);
    void dropSWComponent(QGraphicsSceneDragDropEvent* event, const VLNV& vlnv);
    void addSWInstance(const QPointF& position, QSharedPointer<Component> component);
    void replaceByDrop(const QPointF& position, QSharedPointer<Component> component);
    void dropHWComponent(const VLNV& vlnv);
    void dropDefinition(const VLNV& vlnv);
    void dropDesign(const QPointF& position, const VLNV& vlnv);
    void clearHighlight();

    // Not owned.
    SystemDesignDiagram* diagram_;
    int dragKind_ = NOTHING;
    // Not owned; would receive a dragged definition.
    SWConnectionEndpoint* highlightedEndpoint_ = nullptr;
};

// The SW endpoint of the scene whose bounding rectangle lies nearest to the point, within the
// radius; among equally near ones the topmost; null when none.
SWConnectionEndpoint* findNearestSWEndpoint(const QPointF& point, QGraphicsScene* scene, qreal radius);
