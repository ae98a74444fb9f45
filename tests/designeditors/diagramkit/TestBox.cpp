/*
 * Builds a component box of fixed size and reports its drags to the stack that holds it. The
 * create function makes a component and an instance that share one VLNV, then hands both to the
 * constructor. Endpoints added later become children of the box and move with it.
 */
#include "TestBox.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

#include <designeditors/framework/IGraphicsItemStack.h>

namespace
{
const qreal WIDTH = 220;
const qreal HEIGHT = 80;
}

// The rectangle runs from x -110 to 110 and from y 0 to 80, so the item's origin is the middle of
// the top edge. An endpoint on the left edge therefore has x -110, not 0.
TestBox::TestBox(QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component,
    QGraphicsItem* parent)
    : ComponentItem(QRectF(-WIDTH / 2, 0, WIDTH, HEIGHT), nullptr, instance, component, parent)
{
    setFlag(ItemIsMovable);
    updateComponent();
}

TestBox* TestBox::create(const QString& instanceName, const QPointF& position, const VLNV& vlnv)
{
    auto component = QSharedPointer<Component>::create(vlnv);
    auto instance = QSharedPointer<ComponentInstance>::create(instanceName,
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
    // Set before the box is built, so that whatever the constructor reads from the instance
    // already finds the position.
    instance->setPosition(position);
    return new TestBox(instance, component);
}

int TestBox::type() const
{
    return itemType_;
}

void TestBox::setItemType(int itemType)
{
    itemType_ = itemType;
}

void TestBox::setPackaged()
{
    packaged_ = true;
}

void TestBox::setDraft()
{
    draft_ = true;
}

bool TestBox::isPackaged() const
{
    return packaged_;
}

bool TestBox::isDraft() const
{
    return draft_;
}

TestEndpoint* TestBox::addEndpoint(const QString& name, const QPointF& position, const TestEndpoint::Options& options)
{
    auto* endpoint = new TestEndpoint(name, this, options);
    endpoint->setPos(position);
    return endpoint;
}

void TestBox::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    ComponentItem::mouseMoveEvent(event);
    // The base class has handled the step by now, so the stack is told after the move. A box
    // outside any stack has a null parent stack and just moves.
    if (IGraphicsItemStack* stack = getParentStack())
    {
        stack->onMoveItem(this);
    }
}

void TestBox::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    ComponentItem::mouseReleaseEvent(event);
    if (IGraphicsItemStack* stack = getParentStack())
    {
        stack->onReleaseItem(this);
    }
}
