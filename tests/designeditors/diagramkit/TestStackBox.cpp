/*
 * Keeps a list of the items stacked on the box and leaves their layout alone: releasing an item or
 * updating positions does nothing. Adding an item takes it out of its former stack and makes it a
 * child of this box, while a move just counts and lists it.
 */
#include "TestStackBox.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

TestStackBox::TestStackBox(QSharedPointer<ComponentInstance> instance, QSharedPointer<Component> component)
    : TestBox(instance, component)
{
}

TestStackBox* TestStackBox::create(const QString& instanceName)
{
    const VLNV vlnv(VLNV::COMPONENT, "corvena.org", "test", "stack", "1.0");
    auto component = QSharedPointer<Component>::create(vlnv);
    auto instance = QSharedPointer<ComponentInstance>::create(instanceName,
        QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
    auto* box = new TestStackBox(instance, component);
    // As tall as a mapping box holding a few items.
    box->setRect(-110, 0, 220, 200);
    return box;
}

void TestStackBox::addItem(QGraphicsItem* item, bool)
{
    // Adding an item already stacked here removes it first as well, so it moves to the end of the
    // list.
    if (auto* oldStack = dynamic_cast<IGraphicsItemStack*>(item->parentItem()))
    {
        oldStack->removeItem(item);
    }
    // Worked out before the parent changes, since reparenting alters scenePos(). With this box at
    // (100, 50), an item at scene position (120, 80) gets (20, 30) and stays where it was on
    // screen.
    const QPointF position = mapFromScene(item->scenePos());
    item->setParentItem(this);
    item->setPos(position);
    if (!stacked.contains(item))
    {
        stacked.append(item);
    }
}

void TestStackBox::removeItem(QGraphicsItem* item)
{
    // Affects the list alone; the item remains a child of this box until someone reparents it.
    stacked.removeAll(item);
}

void TestStackBox::onMoveItem(QGraphicsItem* item)
{
    ++moves;
    if (!stacked.contains(item))
    {
        stacked.append(item);
    }
}

void TestStackBox::onReleaseItem(QGraphicsItem*)
{
}

void TestStackBox::updateItemPositions()
{
}

QPointF TestStackBox::mapStackToScene(const QPointF& pos) const
{
    return mapToScene(pos);
}

QPointF TestStackBox::mapStackFromScene(const QPointF& pos) const
{
    return mapFromScene(pos);
}

bool TestStackBox::isItemAllowed(QGraphicsItem* item) const
{
    // Another stack box passes too, being a TestBox itself; a null item does not.
    return item != this && dynamic_cast<TestBox*>(item) != nullptr;
}

ColumnTypes::ColumnContentType TestStackBox::getContentType() const
{
    return ColumnTypes::COMPONENTS;
}
