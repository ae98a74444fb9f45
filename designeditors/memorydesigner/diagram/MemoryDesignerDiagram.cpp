/*
 * Turns a component view into columns, boxes and bands and keeps the scene rectangle around them.
 * Loading runs from clearScene() through the graph builder to drawGraph(), which hands the graph
 * to the constructor object and may draw a second time condensed. The layout is handed to the
 * constructor object as well, so replacing it has to reach both. Loading, clearing and width
 * changes end in updateSceneRect(), which measures the shown items. Painting adds a dotted grid
 * below and a second pass of the column headers on top.
 */
#include "MemoryDesignerDiagram.h"

#include "MainMemoryGraphicsItem.h"
#include "MemoryDesignConstructor.h"
#include "MemoryDiagram.h"
#include "MemoryLinkBuilder.h"

#include <common/TabDocument.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/memorydesigner/ConnectivityInstance.h>
#include <designeditors/memorydesigner/MemoryGraph.h>
#include <designeditors/memorydesigner/MemoryItem.h>
#include <docmodel/component/Component.h>

#include <QGraphicsSceneWheelEvent>
#include <QGraphicsTextItem>
#include <QPainter>
#include <QPen>
#include <QStyleOptionGraphicsItem>

namespace
{
constexpr int GRID_X = 10;
constexpr int GRID_Y = 30;
// One wheel notch of 120 is ten percent.
constexpr int ZOOM_WHEEL_DIVISOR = 12;
// The room left around the items.
constexpr qreal SCENE_MARGIN = 100;
}

MemoryDesignerDiagram::MemoryDesignerDiagram(LibraryInterface* library, QObject* parent)
    : QGraphicsScene(parent)
    , parentDocument_(parent)
    , layout_(new GraphicsColumnLayout(this))
    , library_(library)
    , graphBuilder_(library)
    , constructor_(new MemoryDesignConstructor(layout_))
{
    connect(constructor_, &MemoryDesignConstructor::openComponentDocument, this,
        &MemoryDesignerDiagram::openComponentDocument, Qt::UniqueConnection);
    updateSceneRect();
}

MemoryDesignerDiagram::~MemoryDesignerDiagram()
{
    // Called while the scene's items still exist: the base class deletes what is left only after
    // this body.
    constructor_->forgetItems();
    delete constructor_;
}

// Clears first, so a view that yields no graph leaves an empty scene and returns false.
bool MemoryDesignerDiagram::loadDesign(QSharedPointer<const Component> component, const QString& viewName)
{
    clearScene();
    return drawGraph(graphBuilder_.createGraph(component, viewName));
}

bool MemoryDesignerDiagram::drawGraph(QSharedPointer<MemoryGraph> graph)
{
    if (!graph)
    {
        return false;
    }

    const QSharedPointer<MemoryLinkBuilder> links = constructor_->getLinkBuilder();
    const bool condense = links->memoryItemsAreCondensed();
    // One space that is too tall by itself is found before drawing, which spares a drawing that
    // would be thrown away.
    bool condensedInstead = !condense && holdsTooTallSpace(graph);
    links->setCondenseMemoryItems(condense || condensedInstead);
    bool drawn = constructor_->createMemoryDesign(graph);
    // Several items can each be low enough and still reach too great a height together, so the
    // finished drawing is measured as well.
    if (drawn && !condense && !condensedInstead && drawnItemsRect().height() > MemoryDiagram::MAXIMUM_SCENE_EXTENT)
    {
        clearScene();
        condensedInstead = true;
        links->setCondenseMemoryItems(true);
        drawn = constructor_->createMemoryDesign(graph);
    }
    // The override lasts for this drawing only: the setting found at the start is put back.
    links->setCondenseMemoryItems(condense);
    updateSceneRect();

    if (condensedInstead)
    {
        emit noticeMessage(tr("The memory design is too tall to draw uncondensed, so its memory items are "
                              "drawn condensed."));
    }
    for (const QString& notice : links->getNotices())
    {
        emit noticeMessage(notice);
    }
    return drawn;
}

// Looks at each address space by itself. A range that does not parse as a decimal number becomes 0
// and so counts as one row.
bool MemoryDesignerDiagram::holdsTooTallSpace(const QSharedPointer<MemoryGraph>& graph)
{
    for (const QSharedPointer<ConnectivityInstance>& instance : graph->getInstances())
    {
        for (const QSharedPointer<MemoryItem>& memory : instance->getMemories())
        {
            if (memory->getType().compare(QLatin1String("addressSpace"), Qt::CaseInsensitive) == 0 &&
                MemoryDiagram::rowsHeight(MemoryDiagram::rowCount(memory->getRange().toULongLong())) >
                    MemoryDiagram::MAXIMUM_SCENE_EXTENT)
            {
                return true;
            }
        }
    }
    return false;
}

void MemoryDesignerDiagram::clearScene()
{
    // The constructor object is told to forget its items while they still exist, and it gets the
    // new layout before the reference held here to the old one is replaced.
    constructor_->forgetItems();
    QSharedPointer<GraphicsColumnLayout> newLayout(new GraphicsColumnLayout(this));
    constructor_->setNewLayout(newLayout);
    // The old layout deletes its columns with their boxes; clear() takes the bands and markers.
    layout_ = newLayout;
    clear();
    updateSceneRect();
}

namespace
{
// Paints the item alone, where it stands in the scene.
void paintInScene(QPainter* painter, QGraphicsItem* item)
{
    QStyleOptionGraphicsItem option;
    option.exposedRect = item->boundingRect();
    option.rect = option.exposedRect.toAlignedRect();
    if (item->isSelected())
    {
        option.state |= QStyle::State_Selected;
    }
    painter->save();
    // Combined with the painter's present transform, so the view's scroll and zoom still apply.
    painter->setTransform(item->sceneTransform(), true);
    item->paint(painter, &option, nullptr);
    painter->restore();
}

// The scene rectangle of the item and its descendants that are shown. The scene's own bounding
// rectangle counts hidden items too, such as a chained address space that was never condensed.
QRectF shownBounds(const QGraphicsItem* item)
{
    // A hidden item ends the walk, so its whole subtree adds nothing; uniting with the empty
    // rectangle leaves the caller's bounds as they are.
    if (!item->isVisible())
    {
        return QRectF();
    }
    QRectF bounds = item->sceneBoundingRect();
    for (const QGraphicsItem* child : item->childItems())
    {
        bounds |= shownBounds(child);
    }
    return bounds;
}
}

QRectF MemoryDesignerDiagram::drawnItemsRect() const
{
    QRectF bounds;
    for (const QGraphicsItem* item : items())
    {
        // items() lists children too; they are reached through their top-level item instead.
        if (item->parentItem() != nullptr)
        {
            continue;
        }
        // A column's own rectangle would bring in its header, so just the memory boxes in it are
        // measured.
        if (dynamic_cast<const GraphicsColumn*>(item))
        {
            for (const QGraphicsItem* child : item->childItems())
            {
                if (dynamic_cast<const MainMemoryGraphicsItem*>(child))
                {
                    bounds |= shownBounds(child);
                }
            }
        }
        else
        {
            bounds |= shownBounds(item);
        }
    }
    return bounds;
}

void MemoryDesignerDiagram::updateSceneRect()
{
    // The origin stays in the scene, where the view starts; the items may reach left of it.
    QRectF bounds = drawnItemsRect().united(QRectF(0, 0, 1, 1));
    for (const GraphicsColumn* column : layout_->getColumns())
    {
        bounds |= column->sceneBoundingRect();
    }
    // The top gets no margin. With no items or columns the scene spans -100 to 101 across and 0 to
    // 101 down.
    bounds.adjust(-SCENE_MARGIN, 0, SCENE_MARGIN, SCENE_MARGIN);
    // Left and top are limited first because right and bottom are measured from them.
    bounds.setLeft(qMax(bounds.left(), -MemoryDiagram::MAXIMUM_SCENE_EXTENT / 2));
    bounds.setTop(qMax(bounds.top(), -MemoryDiagram::MAXIMUM_SCENE_EXTENT / 2));
    bounds.setRight(qMin(bounds.right(), bounds.left() + MemoryDiagram::MAXIMUM_SCENE_EXTENT));
    bounds.setBottom(qMin(bounds.bottom(), bounds.top() + MemoryDiagram::MAXIMUM_SCENE_EXTENT));
    setSceneRect(bounds);
}

void MemoryDesignerDiagram::extendFieldItems()
{
    constructor_->extendFieldItems();
    updateSceneRect();
}

void MemoryDesignerDiagram::condenseFieldItems()
{
    constructor_->condenseFieldItems();
    updateSceneRect();
}

QSharedPointer<GraphicsColumnLayout> MemoryDesignerDiagram::getColumnLayout() const
{
    return layout_;
}

MemoryDesignConstructor* MemoryDesignerDiagram::getConstructor() const
{
    return constructor_;
}

void MemoryDesignerDiagram::wheelEvent(QGraphicsSceneWheelEvent* event)
{
    // The modifiers have to match exactly: Ctrl with Shift goes to the default handling, as does
    // Ctrl when the parent is no TabDocument.
    if (event->modifiers() == Qt::ControlModifier)
    {
        if (auto* document = qobject_cast<TabDocument*>(parentDocument_))
        {
            document->setZoomLevel(document->getZoomLevel() + event->delta() / ZOOM_WHEEL_DIVISOR);
            event->accept();
            return;
        }
    }
    else if (event->modifiers() == Qt::AltModifier && constructor_->fieldItemsShow())
    {
        constructor_->changeFieldWidthByWheel(event->delta());
        updateSceneRect();
        event->accept();
        return;
    }
    QGraphicsScene::wheelEvent(event);
}

void MemoryDesignerDiagram::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->setWorldMatrixEnabled(true);
    // Width 0 makes the pen cosmetic: a dot stays one pixel wide at any zoom.
    painter->setPen(QPen(QBrush(Qt::black), 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));

    const int left = int(rect.left()) / GRID_X * GRID_X;
    const int top = int(rect.top()) / GRID_X * GRID_X;
    for (int x = left; x < rect.right(); x += GRID_X)
    {
        for (int y = top; y < rect.bottom(); y += GRID_Y)
        {
            painter->drawPoint(x, y);
        }
    }
}

void MemoryDesignerDiagram::drawForeground(QPainter* painter, const QRectF& rect)
{
    // Bands, their address labels and collision markers stand above the columns so that they lie
    // over the boxes; the headers, which stay in sight while the view scrolls, go above them.
    for (GraphicsColumn* column : layout_->getColumns())
    {
        if (!column->isVisible() || !rect.intersects(column->sceneBoundingRect()))
        {
            continue;
        }
        paintInScene(painter, column);
        for (QGraphicsItem* child : column->childItems())
        {
            // The memory boxes are children of the column too; painting them again would cover the
            // bands, so only texts are repeated.
            if (child->isVisible() && dynamic_cast<QGraphicsTextItem*>(child))
            {
                paintInScene(painter, child);
            }
        }
    }
}
