/*
 * Plays the endpoint role for connections with plain stored state, so a test can steer the answers
 * and read back the calls. Options fixed at construction decide the exclusive, hierarchical and
 * direction answers, while setters change name, type, refusal and owner component later. The
 * counters grow with each callback and are never reset here, so compare them with an earlier
 * reading.
 */
#include "TestEndpoint.h"

#include "TestOffPageConnector.h"

#include <designeditors/framework/ComponentItem.h>

#include <docmodel/component/Component.h>

TestEndpoint::TestEndpoint(const QString& name, QGraphicsItem* parent, const Options& options)
    : ConnectionEndpoint(parent), name_(name), options_(options)
{
    setPolygon(QPolygonF(QRectF(-HALF_SIZE, -HALF_SIZE, 2 * HALF_SIZE, 2 * HALF_SIZE)));
    setType(options.endpointType);
    updateOutline();
    // Has to follow setType(), because the connector's constructor copies this endpoint's type
    // through getType().
    if (options.offPageConnector)
    {
        offPageConnector_ = new TestOffPageConnector(this);
    }
}

TestEndpoint::TestEndpoint(const QString& name, QGraphicsItem* parent) : TestEndpoint(name, parent, Options())
{
}

int TestEndpoint::type() const
{
    return Type;
}

bool TestEndpoint::onConnect(const ConnectionEndpoint*)
{
    // Counted before the answer, so a refused attempt raises connectCount() too.
    ++connectCount_;
    return !refusing_;
}

void TestEndpoint::onDisconnect(const ConnectionEndpoint*)
{
    ++disconnectCount_;
}

bool TestEndpoint::isExclusive() const
{
    return options_.exclusive;
}

bool TestEndpoint::isDirectionFixed() const
{
    return options_.fixedDirection;
}

QString TestEndpoint::name() const
{
    return name_;
}

void TestEndpoint::setName(const QString& name)
{
    beginUpdateConnectionNames();
    name_ = name;
    updateConnectionNames();
}

QString TestEndpoint::description() const
{
    return description_;
}

void TestEndpoint::setDescription(const QString& description)
{
    description_ = description;
}

void TestEndpoint::updateInterface()
{
    ++updateCount_;
    updateOutline();
}

ComponentItem* TestEndpoint::getOwnerItem() const
{
    // A hierarchical endpoint reports no owner even when its parent is a box; otherwise the result
    // is null if the parent is missing or no ComponentItem.
    return options_.hierarchical ? nullptr : dynamic_cast<ComponentItem*>(parentItem());
}

QSharedPointer<Component> TestEndpoint::getOwnerComponent() const
{
    // A component set explicitly wins over the box's. With neither, as for a hierarchical endpoint
    // given none, the result is a null pointer.
    if (ownerComponent_)
    {
        return ownerComponent_;
    }
    ComponentItem* owner = getOwnerItem();
    return owner ? owner->getComponentModel() : QSharedPointer<Component>();
}

ConnectionEndpoint* TestEndpoint::getOffPageConnector() const
{
    return offPageConnector_;
}

bool TestEndpoint::isHierarchical() const
{
    return options_.hierarchical;
}

void TestEndpoint::setOwnerComponent(QSharedPointer<Component> component)
{
    ownerComponent_ = component;
}

void TestEndpoint::setRefusing(bool refusing)
{
    refusing_ = refusing;
}

void TestEndpoint::setEndpointType(int endpointType)
{
    setType(endpointType);
}

int TestEndpoint::connectCount() const
{
    return connectCount_;
}

int TestEndpoint::disconnectCount() const
{
    return disconnectCount_;
}

int TestEndpoint::updateCount() const
{
    return updateCount_;
}
