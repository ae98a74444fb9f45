/*
 * Keeps software boxes in a vertical stack and sizes itself and places its ports to suit. The list
 * of held boxes drives the layout, the stack height and the port offset, so a change to it is
 * followed by shifting the ports and then updating the size. The class plays two parts in a drag:
 * as the dragged box it reports its moves to the stack it stands in, and as a stack it receives
 * the moves of its own boxes. In the second part it may hand a box over to the column around it.
 */
#include "HWMappingItem.h"

#include "SWComponentItem.h"
#include "SWPortItem.h"
#include "SystemDragSupport.h"


#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QBrush>
#include <QGraphicsSceneMouseEvent>

#include <algorithm>

namespace
{
constexpr qreal STACK_MIN_Y = 40;
constexpr qreal RAISED_Z = 1001;

ComponentItem* asComponentItem(QGraphicsItem* item)
{
    return dynamic_cast<ComponentItem*>(item);
}
}

HWMappingItem::HWMappingItem(LibraryInterface* library, QSharedPointer<Component> component,
    QSharedPointer<ComponentInstance> instance)
    : SystemComponentItem(QRectF(-120, 0, 240, 0), library, instance, component),
      layout_(QSharedPointer<VStackedLayout<ComponentItem>>::create(10))
{
    setFlag(ItemIsMovable);
    // A virtual call made while the base class is constructed does not reach the override here, so
    // the fill is set from this constructor.
    updateComponent();
    layout_->updateItemPositions(swComponents_, 0, STACK_MIN_Y);
    shiftPortsBelowStack();
    updateSize();
}

HWMappingItem::~HWMappingItem()
{
    // Takes the box out of its stack's list, which would otherwise keep a pointer to a destroyed
    // item.
    if (auto* stack = dynamic_cast<IGraphicsItemStack*>(parentItem()))
    {
        stack->removeItem(this);
    }
}

int HWMappingItem::type() const
{
    return TYPE;
}

void HWMappingItem::updateComponent()
{
    ComponentItem::updateComponent();
    const QSharedPointer<Component> component = getComponentModel();
    const bool valid = component && component->getVlnv().isValid();
    LibraryInterface* library = getLibraryInterface();
    setBrush(QBrush(fillColor(valid, valid && library && library->contains(component->getVlnv()))));
}

qreal HWMappingItem::getHeight() const
{
    // The tallest demand wins: an empty stack asks for 60, so the box is still at least 100 high,
    // while a stack of 210 stretches it to 210 or more.
    return std::max({getComponentStackHeight(), qreal(100), SystemComponentItem::getHeight()});
}

qreal HWMappingItem::getWidth() const
{
    return 240;
}

HWMappingItem* HWMappingItem::getMappingItem()
{
    return this;
}

void HWMappingItem::addItem(QGraphicsItem* item, bool load)
{
    // Mapped before the parent changes, because setParentItem() keeps the local coordinates and
    // the item would otherwise jump in the scene. With x at 0 the item sits on the centre line, as
    // the box runs from -120 to 120.
    QPointF position = mapFromScene(item->scenePos());
    position.setX(0);
    item->setParentItem(this);
    item->setPos(position);
    item->setFlag(ItemStacksBehindParent, false);

    ComponentItem* box = asComponentItem(item);
    if (!box)
    {
        // Other items become children but take no place in the stack.
        return;
    }
    if (!load)
    {
        swComponents_.append(box);
        // The box was appended last; the layout now sorts it in by its height in the stack, then
        // gives it its slot.
        layout_->updateItemMove(swComponents_, box, STACK_MIN_Y);
        layout_->setItemPos(swComponents_, box, 0, STACK_MIN_Y);
        updateItemPositions();
        return;
    }

    // While loading, boxes keep their stored positions and only their order is worked out. With
    // boxes held at y 40 and 150, one at 100 goes between them; one with the same y as a held box
    // goes after it.
    auto below = std::find_if(swComponents_.begin(), swComponents_.end(),
        [box](ComponentItem* held) { return held->y() > box->y(); });
    swComponents_.insert(below, box);
    shiftPortsBelowStack();
    updateSize();
}

void HWMappingItem::removeItem(QGraphicsItem* item)
{
    swComponents_.removeAll(asComponentItem(item));
    // The item becomes top-level with its local coordinates unchanged, so a caller that wants it
    // elsewhere must position it afterwards.
    item->setParentItem(nullptr);
    updateItemPositions();
}

void HWMappingItem::onMoveItem(QGraphicsItem* item)
{
    ComponentItem* box = asComponentItem(item);
    if (!box)
    {
        return;
    }
    layout_->updateItemMove(swComponents_, box, STACK_MIN_Y);
    shiftPortsBelowStack();
    updateSize();

    const QSharedPointer<SWInstance> software = box->getComponentInstance().dynamicCast<SWInstance>();
    if (software && getComponentInstance())
    {
        // Set on each move while the box is held here; it is cleared again below if this same move
        // takes the box out.
        software->setMapping(getComponentInstance()->getUuid());
    }

    auto* systemBox = dynamic_cast<SystemComponentItem*>(box);
    // An imported box stays in this stack however far it is dragged.
    if (systemBox && systemBox->isImported())
    {
        setZValue(RAISED_Z);
        return;
    }

    // Without overlap the intersection is empty and its height 0: if this box spans y 100 to 330,
    // one at 340 to 420 has left it and goes to the column.
    if (sceneBoundingRect().intersected(item->sceneBoundingRect()).height() <= 0)
    {
        auto* column = dynamic_cast<IGraphicsItemStack*>(parentItem());
        if (!column)
        {
            setZValue(RAISED_Z);
            return;
        }
        // Taken from the list directly, as removeItem() would also clear the parent, which is
        // about to become the column.
        swComponents_.removeAll(box);
        const QPointF columnPosition = column->mapStackFromScene(item->scenePos());
        item->setParentItem(parentItem());
        item->setPos(columnPosition);
        item->setFlag(ItemStacksBehindParent, true);
        updateItemPositions();
        setZValue(0);
        if (software)
        {
            software->setMapping(QString());
        }
        // Called last, when the box is already a child of the column and stands in its
        // coordinates.
        column->onMoveItem(item);
        return;
    }
    setZValue(RAISED_Z);
}

void HWMappingItem::onReleaseItem(QGraphicsItem* item)
{
    setZValue(0);
    if (ComponentItem* box = asComponentItem(item))
    {
        // The drag leaves the box where the mouse dropped it; this snaps it into the slot its
        // order in the list gives it.
        layout_->setItemPos(swComponents_, box, 0, STACK_MIN_Y);
    }
    shiftPortsBelowStack();
}

void HWMappingItem::updateItemPositions()
{
    layout_->updateItemPositions(swComponents_, 0, STACK_MIN_Y);
    shiftPortsBelowStack();
    updateSize();
}

QPointF HWMappingItem::mapStackToScene(const QPointF& pos) const
{
    return mapToScene(pos);
}

QPointF HWMappingItem::mapStackFromScene(const QPointF& pos) const
{
    return mapFromScene(pos);
}

bool HWMappingItem::isItemAllowed(QGraphicsItem* item) const
{
    const QSharedPointer<Component> component = getComponentModel();
    // Without a component model the answer is no, as it cannot be known to be a CPU.
    return item && component && component->isCpu() && item->type() == SWComponentItem::TYPE;
}

ColumnTypes::ColumnContentType HWMappingItem::getContentType() const
{
    return ColumnTypes::COMPONENTS;
}

qreal HWMappingItem::getComponentStackHeight() const
{
    if (swComponents_.isEmpty())
    {
        return 60;
    }
    // Two boxes of 80 and 60 give 60 + 10 + 140 = 210, and the ports then start from 220.
    qreal height = 60 + 10 * (swComponents_.size() - 1);
    for (ComponentItem* box : swComponents_)
    {
        height += box->boundingRect().height();
    }
    return height;
}

QList<ComponentItem*> HWMappingItem::heldItems() const
{
    return swComponents_;
}

QColor HWMappingItem::fillColor(bool validVlnv, bool inLibrary)
{
    if (!validVlnv)
    {
        return QColor(217, 217, 217);
    }
    return inLibrary ? QColor(165, 195, 239) : QColor(232, 197, 197);
}

void HWMappingItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    SystemComponentItem::mousePressEvent(event);
    setZValue(RAISED_Z);
    // Start position and stack are kept for the release, which needs both to describe the whole
    // move. The stack is null when the parent is not one, and the release then ends early.
    scenePositionAtPress_ = scenePos();
    stackAtPress_ = dynamic_cast<IGraphicsItemStack*>(parentItem());
    SystemDragSupport::rememberRoutes(scene());
}

void HWMappingItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (SystemDragSupport::isLocked(this))
    {
        return;
    }
    // Connections are held still while the box moves and may change parent, then routed once at
    // the end.
    setConnectionUpdateDisabled(true);
    SystemComponentItem::mouseMoveEvent(event);
    if (stackAtPress_)
    {
        // The drag position is counted in the coordinates of the stack at the press, but
        // onMoveItem() may have given the box another parent since. Going through scene
        // coordinates keeps it under the mouse.
        const QPointF scenePoint = stackAtPress_->mapStackToScene(pos());
        setPos(parentItem() ? parentItem()->mapFromScene(scenePoint) : scenePoint);
        if (auto* stack = dynamic_cast<IGraphicsItemStack*>(parentItem()))
        {
            stack->onMoveItem(this);
        }
    }
    setConnectionUpdateDisabled(false);
    SystemDragSupport::rerouteBoxPorts(this);
}

void HWMappingItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    SystemComponentItem::mouseReleaseEvent(event);
    setZValue(0);
    if (!stackAtPress_)
    {
        return;
    }
    SystemDragSupport::finishBoxMove(this, scenePositionAtPress_, stackAtPress_, true);
    // Ends the drag; until the next press, moves and releases skip the stack handling.
    stackAtPress_ = nullptr;
}

void HWMappingItem::shiftPortsBelowStack()
{
    shiftPortsDown(getComponentStackHeight() + 10);
}
