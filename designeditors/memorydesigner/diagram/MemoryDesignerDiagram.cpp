#include "MemoryDesignerDiagram.h"

#include "MemoryDesignConstructor.h"

#include <common/TabDocument.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/component/Component.h>

#include <QGraphicsSceneWheelEvent>
#include <QPainter>
#include <QPen>

namespace
{
constexpr int GRID_X = 10;
constexpr int GRID_Y = 30;
// One wheel notch of 120 is ten percent.
constexpr int ZOOM_WHEEL_DIVISOR = 12;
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
    setSceneRect(0, 0, 100000, 100000);
}

MemoryDesignerDiagram::~MemoryDesignerDiagram()
{
    constructor_->forgetItems();
    delete constructor_;
}

bool MemoryDesignerDiagram::loadDesign(QSharedPointer<const Component> component, const QString& viewName)
{
    clearScene();
    QSharedPointer<MemoryGraph> graph = graphBuilder_.createGraph(component, viewName);
    if (!graph)
    {
        return false;
    }
    return constructor_->createMemoryDesign(graph);
}

void MemoryDesignerDiagram::clearScene()
{
    constructor_->forgetItems();
    QSharedPointer<GraphicsColumnLayout> newLayout(new GraphicsColumnLayout(this));
    constructor_->setNewLayout(newLayout);
    // The old layout deletes its columns with their boxes; clear() takes the bands and markers.
    layout_ = newLayout;
    clear();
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
        event->accept();
        return;
    }
    QGraphicsScene::wheelEvent(event);
}

void MemoryDesignerDiagram::drawBackground(QPainter* painter, const QRectF& rect)
{
    painter->setWorldMatrixEnabled(true);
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
