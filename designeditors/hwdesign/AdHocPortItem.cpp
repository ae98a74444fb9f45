/*
 * Lets a port slide along the sides of its instance's box and decides which other ad-hoc ports it
 * may join. Each new position is first snapped by snapPortToSide(); the sign of the resulting x
 * then gives the port's direction and the side of its labels. During a drag the parent box is told
 * of every unlocked mouse move. On release the move ends in drag_, and where no design diagram is
 * found the port's default position is updated as well.
 */
#include "AdHocPortItem.h"

#include "HWDragSupport.h"
#include "PortSide.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DiagramUtilities.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>

namespace
{
const qreal LABEL_GAP = 5;

// False for INOUT and for an invalid direction.
bool inOrOut(DirectionTypes::Direction direction)
{
    return direction == DirectionTypes::IN || direction == DirectionTypes::OUT;
}
}

AdHocPortItem::AdHocPortItem(QSharedPointer<Port> port, ComponentItem* parent)
    : AdHocItem(port, parent, QVector2D(0.0f, -1.0f), true), parentItem_(parent)
{
    setPolygon(getPortShape());
    updateInterface();
}

int AdHocPortItem::type() const
{
    return TYPE;
}

bool AdHocPortItem::canConnect(const ConnectionEndpoint* other) const
{
    if (!other || isInvalid() || (isHierarchical() && other->isHierarchical()) || !other->isAdHoc())
    {
        return false;
    }
    QSharedPointer<Port> otherPort = other->getPort();
    if (!getPort() || !otherPort)
    {
        return false;
    }
    const DirectionTypes::Direction own = getPort()->getDirection();
    const DirectionTypes::Direction theirs = otherPort->getDirection();
    // A two-way port on either end fits whatever the other end is.
    if (own == DirectionTypes::INOUT || theirs == DirectionTypes::INOUT)
    {
        return true;
    }
    // A port of the enclosing design passes its signal straight through, so both ends need the
    // same direction: IN joins IN. Between two instances one end must drive the other, so OUT
    // joins IN and two outputs are refused.
    if (other->isHierarchical())
    {
        return own == theirs;
    }
    return inOrOut(own) && inOrOut(theirs) && own != theirs;
}

bool AdHocPortItem::isDirectionFixed() const
{
    return true;
}

void AdHocPortItem::updateInterface()
{
    refreshAdHocInterface();
}

ComponentItem* AdHocPortItem::getOwnerItem() const
{
    return parentItem_;
}

QSharedPointer<Component> AdHocPortItem::getOwnerComponent() const
{
    return parentItem_ ? parentItem_->getComponentModel() : QSharedPointer<Component>();
}

bool AdHocPortItem::isHierarchical() const
{
    return false;
}

qreal AdHocPortItem::getNameLength()
{
    // Measures the full name, not the label's text, so the result is the same after shortening.
    return getTextWidth(name(), nameLabel()->font());
}

void AdHocPortItem::shortenNameLabel(qreal width)
{
    // Changes the label alone. The next updateInterface() writes the full name back, so the
    // shortening must then be applied again.
    setLabelHtml(nameLabel(), labelHtml(elideName(name(), nameLabel()->font(), width)));
    positionNameLabel();
}

QPolygonF AdHocPortItem::getInPortShape(int size) const
{
    return pointingDown(size);
}

QPolygonF AdHocPortItem::getOutPortShape(int size) const
{
    return pointingUp(size);
}

bool AdHocPortItem::labelShouldBeDrawnLeft() const
{
    // An x of exactly 0 counts as the right side, as it does in itemChange() and
    // positionNameLabel().
    return pos().x() < 0;
}

bool AdHocPortItem::portExistsInComponent() const
{
    QSharedPointer<Component> component = getOwnerComponent();
    return component && component->getPort(name());
}

void AdHocPortItem::positionNameLabel()
{
    // The port's own y axis points into the box once it faces left or right, and the
    // counter-rotated text runs along it. For a label 40 wide and 20 high the left side gives (10,
    // 5). On the right the text runs back towards the port, so it starts a width further in, at
    // (-10, 45).
    const QRectF bounds = nameLabel()->boundingRect();
    if (pos().x() < 0)
    {
        nameLabel()->setPos(bounds.height() / 2, LABEL_GAP);
    }
    else
    {
        nameLabel()->setPos(-bounds.height() / 2, bounds.width() + LABEL_GAP);
    }
}

QVariant AdHocPortItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        // The returned point is the one Qt takes, so the port cannot come to rest off the place
        // chosen by the snapping.
        return snapPortToSide(this, value.toPointF());
    }
    if (change == ItemPositionHasChanged && parentItem())
    {
        setDirection(pos().x() < 0 ? QVector2D(-1.0f, 0.0f) : QVector2D(1.0f, 0.0f));
        positionNameLabel();
        positionTieOffLabel();
    }
    else if (change == ItemRotationHasChanged)
    {
        counterRotateLabels();
    }
    else if (change == ItemScenePositionHasChanged)
    {
        rerouteConnections();
    }
    // Kept apart from the chain above, whose first branch needs a parent; this notice goes out
    // without one too.
    if (change == ItemPositionHasChanged)
    {
        // The box tells the port of its own moves; the port's own is told here.
        notifyScenePositionChanged();
    }
    return QGraphicsItem::itemChange(change, value);
}

void AdHocPortItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    AdHocItem::mousePressEvent(event);
    drag_.press(this);
}

void AdHocPortItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (HWDragSupport::isLocked(this))
    {
        return;
    }
    AdHocItem::mouseMoveEvent(event);
    if (parentItem_)
    {
        parentItem_->onMovePort(this);
    }
}

void AdHocPortItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    AdHocItem::mouseReleaseEvent(event);
    // Called whether or not a diagram is found, so each press gets its release.
    const bool moved = drag_.release(this);
    // The component preview keeps no undo history: the port's default place takes the move.
    if (!HWDragSupport::designDiagramOf(this))
    {
        if (getPort())
        {
            getPort()->setDefaultPos(pos());
        }
        if (moved)
        {
            // The local variable hides the signal of the same name, hence this->.
            emit this->moved(this);
        }
    }
}
