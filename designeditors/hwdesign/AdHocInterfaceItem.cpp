/*
 * Puts one port of the design's own component on the diagram and mirrors its name and place in the
 * data group it was given. A drag enters through the mouse handlers and comes back through
 * itemChange(), which rounds the position before Qt takes it and, once the item has moved, writes
 * the scene coordinates to the data group, reroutes the connections and tells the connector. A
 * rename goes to the data group, then through AdHocItem to the port. TopAdHocPortIndex is told
 * whenever the item changes its name or scene or is destroyed.
 */
#include "AdHocInterfaceItem.h"

#include "HWDragSupport.h"
#include "TopAdHocPortIndex.h"
#include "TopLevelLabel.h"

#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>

namespace
{
const QString PORT_NAME = QStringLiteral("portName");
const QString X = QStringLiteral("x");
const QString Y = QStringLiteral("y");
}

AdHocInterfaceItem::AdHocInterfaceItem(QSharedPointer<Component> component, QSharedPointer<Port> port,
    QSharedPointer<CorvenaPlaceholder> dataGroup, QGraphicsItem* parent)
    : AdHocItem(port, parent, QVector2D(1.0f, 0.0f), false), component_(component), dataGroup_(dataGroup)
{
    if (dataGroup_)
    {
        // Fills a missing name only; a name already in the data group stays, even if it differs
        // from the port's.
        if (dataGroup_->getAttributeValue(PORT_NAME).isEmpty())
        {
            dataGroup_->setAttribute(PORT_NAME, name());
        }
        // An empty y needs no test of its own: toInt() fails on it, and both numbers must parse
        // before the item moves. setPos() runs through itemChange(), so a stored place is rounded
        // like a dragged one.
        if (!dataGroup_->getAttributeValue(X).isEmpty())
        {
            bool xIsNumber = false;
            bool yIsNumber = false;
            const int x = dataGroup_->getAttributeValue(X).toInt(&xIsNumber, 10);
            const int y = dataGroup_->getAttributeValue(Y).toInt(&yIsNumber, 10);
            // A place that is no number leaves the item where it stands.
            if (xIsNumber && yIsNumber)
            {
                setPos(x, y);
            }
        }
    }
    // A child turns with its parent, so the opposite angle keeps the text level: a port at 90
    // degrees gives its label -90. Turns made by the base constructors cannot reach this class's
    // itemChange(), hence the call here.
    nameLabel()->setRotation(-rotation());
    setPolygon(getPortShape());
    updateInterface();
    // Made on a parent in a scene, it came into the scene before it could tell.
    if (scene())
    {
        TopAdHocPortIndex::changed();
    }
}

AdHocInterfaceItem::~AdHocInterfaceItem()
{
    TopAdHocPortIndex::changed();
}

int AdHocInterfaceItem::type() const
{
    return TYPE;
}

bool AdHocInterfaceItem::canConnect(const ConnectionEndpoint* other) const
{
    // As this item is itself hierarchical, any other hierarchical endpoint is refused.
    return other && !isInvalid() && !(isHierarchical() && other->isHierarchical()) && !other->isBus();
}

bool AdHocInterfaceItem::isDirectionFixed() const
{
    return false;
}

void AdHocInterfaceItem::setDirection(const QVector2D& direction)
{
    // The new direction has to be in place first, because labelShouldBeDrawnLeft() and the name
    // label's place are worked out from it.
    AdHocItem::setDirection(direction);
    positionNameLabel();
    positionTieOffLabel();
}

void AdHocInterfaceItem::setName(const QString& name)
{
    if (dataGroup_)
    {
        dataGroup_->setAttribute(PORT_NAME, name);
    }
    AdHocItem::setName(name);
    // Told last, when the data group and the port both carry the new name.
    TopAdHocPortIndex::changed();
}

void AdHocInterfaceItem::updateInterface()
{
    refreshAdHocInterface();
}

ComponentItem* AdHocInterfaceItem::getOwnerItem() const
{
    return nullptr;
}

QSharedPointer<Component> AdHocInterfaceItem::getOwnerComponent() const
{
    return component_;
}

bool AdHocInterfaceItem::isHierarchical() const
{
    return true;
}

QPolygonF AdHocInterfaceItem::getInPortShape(int size) const
{
    // Inputs point up and outputs down, the reverse of AdHocPortItem.
    return pointingUp(size);
}

QPolygonF AdHocInterfaceItem::getOutPortShape(int size) const
{
    return pointingDown(size);
}

bool AdHocInterfaceItem::labelShouldBeDrawnLeft() const
{
    return getDirection().x() < 0;
}

bool AdHocInterfaceItem::portExistsInComponent() const
{
    return component_ && component_->getPort(name());
}

void AdHocInterfaceItem::positionNameLabel()
{
    positionTopLevelLabel(nameLabel(), getDirection());
}

QVariant AdHocInterfaceItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        return roundTopLevelPosition(value.toPointF());
    }
    if (change == ItemRotationHasChanged)
    {
        counterRotateLabels();
    }
    else if (change == ItemSceneHasChanged)
    {
        TopAdHocPortIndex::changed();
    }
    else if (change == ItemScenePositionHasChanged)
    {
        if (dataGroup_)
        {
            // The scene position is stored rather than pos(), since this notice also comes when an
            // ancestor moves and pos() stays the same.
            const QPointF position = scenePos();
            dataGroup_->setAttribute(X, QString::number(position.x(), 'g', 6));
            dataGroup_->setAttribute(Y, QString::number(position.y(), 'g', 6));
        }
        rerouteConnections();
        positionNameLabel();
        notifySceneMoveToConnector();
    }
    return QGraphicsItem::itemChange(change, value);
}

void AdHocInterfaceItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    AdHocItem::mousePressEvent(event);
    drag_.press(this);
}

void AdHocInterfaceItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    // While locked, neither the base class nor drag_ hears of the move, so the item stays where it
    // is.
    if (HWDragSupport::isLocked(this))
    {
        return;
    }
    AdHocItem::mouseMoveEvent(event);
    drag_.move(this, pos());
}

void AdHocInterfaceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    AdHocItem::mouseReleaseEvent(event);
    drag_.release(this);
}

QSharedPointer<CorvenaPlaceholder> AdHocInterfaceItem::getDataGroup() const
{
    return dataGroup_;
}
