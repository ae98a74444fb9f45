/*
 * Holds what the two kinds of ad-hoc port share: a polygon shaped by the port's direction, a name
 * label, and a tie-off label with its short line that exist only while a value is shown. Name,
 * description and direction are read from the Port, so a null port gives empty texts and the
 * two-way shape. Subclasses supply the outline for each direction, the side of the labels and the
 * test for presence in the component. Their updateInterface() leads back to
 * refreshAdHocInterface(), which repaints the fill and places the labels.
 */
#include "AdHocItem.h"

#include "OffPageConnectorItem.h"

#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/component/Port.h>

#include <QBrush>
#include <QGraphicsPathItem>
#include <QGraphicsTextItem>
#include <QPainterPath>

namespace
{
const int PORT_SIZE = 6;
const int TIE_OFF_SHOWN_LENGTH = 4;
}

// The pure virtuals cannot be reached while this constructor runs, so nothing is drawn here; each
// subclass sets its polygon and calls updateInterface() in its own constructor.
AdHocItem::AdHocItem(QSharedPointer<Port> port, QGraphicsItem* parent, const QVector2D& direction, bool onBox)
    : HWConnectionEndpoint(parent, direction), nameLabel_(createLabel(this, true)), port_(port),
      offPageConnector_(nullptr)
{
    setType(ENDPOINT_TYPE_ADHOC);
    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    // Without this flag Qt would not send the position and rotation changes that the subclasses
    // handle in itemChange().
    setFlag(ItemSendsGeometryChanges);
    // Set once: clearing the flag of an item in a scene makes Qt forget, until its next event
    // loop pass, the notices every ancestor's other descendants asked for.
    setFlag(ItemSendsScenePositionChanges, !onBox);
    offPageConnector_ = OffPageConnectorItem::createFor(this);
    // Presses on the labels act on the port.
    setHandlesChildEvents(true);
}

bool AdHocItem::onConnect(const ConnectionEndpoint* /*other*/)
{
    // Accepts whatever it is given; the choice of partners is made in the subclasses'
    // canConnect().
    return true;
}

void AdHocItem::onDisconnect(const ConnectionEndpoint* /*other*/)
{
}

bool AdHocItem::isExclusive() const
{
    return false;
}

bool AdHocItem::isBus() const
{
    return false;
}

QString AdHocItem::name() const
{
    return port_ ? port_->name() : QString();
}

void AdHocItem::setName(const QString& name)
{
    // Has to run while the old name still stands; updateConnectionNames() closes the pair once the
    // port is renamed and redrawn.
    beginUpdateConnectionNames();
    if (port_)
    {
        port_->setName(name);
    }
    updateInterface();
    emit contentChanged();
    updateConnectionNames();
}

QString AdHocItem::description() const
{
    return port_ ? port_->description() : QString();
}

void AdHocItem::setDescription(const QString& description)
{
    if (port_)
    {
        port_->setDescription(description);
    }
    emit contentChanged();
}

QSharedPointer<Port> AdHocItem::getPort() const
{
    return port_;
}

ConnectionEndpoint* AdHocItem::getOffPageConnector() const
{
    return offPageConnector_;
}

void AdHocItem::setInterfaceMode(General::InterfaceMode /*mode*/)
{
}

General::InterfaceMode AdHocItem::getInterfaceMode() const
{
    return General::INTERFACE_MODE_COUNT;
}

QPolygonF AdHocItem::getPortShape() const
{
    const DirectionTypes::Direction direction = port_ ? port_->getDirection() : DirectionTypes::DIRECTION_INVALID;
    if (direction == DirectionTypes::IN)
    {
        return getInPortShape(PORT_SIZE);
    }
    if (direction == DirectionTypes::OUT)
    {
        return getOutPortShape(PORT_SIZE);
    }
    // INOUT, an invalid direction and a missing port all end here.
    return bothWays(PORT_SIZE);
}

QPolygonF AdHocItem::pointingDown(int size)
{
    // The y axis points down in Qt, so a positive tip is the lower one. Size 6 gives half 3: a
    // body from -3 to 3 both ways and a tip at (0, 6). An odd size rounds down, so 7 also gives
    // half 3.
    const int half = size / 2;
    return QPolygonF({QPointF(-half, half), QPointF(-half, -half), QPointF(half, -half), QPointF(half, half),
        QPointF(0, size)});
}

QPolygonF AdHocItem::pointingUp(int size)
{
    // The same body with the tip above it, at (0, -6) for size 6.
    const int half = size / 2;
    return QPolygonF({QPointF(-half, half), QPointF(-half, -half), QPointF(0, -size), QPointF(half, -half),
        QPointF(half, half)});
}

QPolygonF AdHocItem::bothWays(int size)
{
    // With a tip at both ends the shape is twice as high as its size: 12 units for size 6, and 6
    // wide.
    const int half = size / 2;
    return QPolygonF({QPointF(-half, half), QPointF(-half, -half), QPointF(0, -size), QPointF(half, -half),
        QPointF(half, half), QPointF(0, size)});
}

void AdHocItem::changeTieOffLabel(const QString& expression, const QString& value, bool valid)
{
    if (!tieOffLabel_)
    {
        createTieOffLabel();
    }

    QString colour = QStringLiteral("#000000");
    QString shown = value;
    // The word "open" in any letter case is exempt, so a port left open keeps its given text in
    // black although it has no number.
    if (!valid && expression.compare(QLatin1String("open"), Qt::CaseInsensitive) != 0)
    {
        shown = QStringLiteral("n/a");
        colour = QStringLiteral("#FF0000");
    }
    // Cutting from value is right even after the switch to "n/a", which at three characters never
    // gets here. "1234" is shown whole, "12345" becomes "1234...".
    if (shown.size() > TIE_OFF_SHOWN_LENGTH)
    {
        shown = value.left(TIE_OFF_SHOWN_LENGTH) + QStringLiteral("...");
    }

    tieOffLabel_->setPlainText(shown);
    tieOffLabel_->setToolTip(expression);
    positionTieOffLabel();
    tieOffLabel_->setHtml(QStringLiteral("<div style=\"color:") + colour +
        QStringLiteral("; background-color:#eeeeee; border-style:solid; border-width: 1px\">") + shown +
        QStringLiteral("</div>"));
}

void AdHocItem::createTieOffLabel()
{
    // Overwrites the pointer, so it is to be called only when no label stands, as
    // changeTieOffLabel() does. The path makes that check itself.
    tieOffLabel_ = createLabel(this, false);
    tieOffLabel_->setRotation(-rotation());
    createTieOffPath();
}

void AdHocItem::createTieOffPath()
{
    if (tieOffPath_)
    {
        return;
    }
    QPainterPath path;
    // A line one unit wide from the port's origin to 15 units above it, in the port's own
    // coordinates, so it turns with the port.
    path.addRect(0, -15, 1, 15);
    tieOffPath_ = new QGraphicsPathItem(path, this);
    tieOffPath_->setFlag(ItemStacksBehindParent);
}

void AdHocItem::positionTieOffLabel()
{
    if (!tieOffLabel_)
    {
        return;
    }
    // On a port turned by 90 degrees the counter-rotated label runs along the port's y axis: half
    // its height centres it, and the text starts 10 units out. Turned by -90 it runs the other
    // way, so its start also moves out by the width. A label 30 wide and 20 high goes to (-10,
    // -10), or to (10, -40) when drawn left.
    const QRectF bounds = tieOffLabel_->boundingRect();
    if (labelShouldBeDrawnLeft())
    {
        tieOffLabel_->setPos(bounds.height() / 2, -10 - bounds.width());
    }
    else
    {
        tieOffLabel_->setPos(-bounds.height() / 2, -10);
    }
}

void AdHocItem::removeTieOffLabel()
{
    // Deleting a child item also takes it off its parent and scene. The pointers are cleared
    // because the create and position methods test them; a second call then does nothing.
    delete tieOffPath_;
    tieOffPath_ = nullptr;
    delete tieOffLabel_;
    tieOffLabel_ = nullptr;
}

QGraphicsTextItem* AdHocItem::getTieOffLabel() const
{
    return tieOffLabel_;
}

void AdHocItem::refreshAdHocInterface()
{
    HWConnectionEndpoint::updateInterface();
    setBrush(QBrush(portExistsInComponent() ? Qt::black : Qt::red));
    // The text is set before the label is placed, because placing it can depend on its bounds, as
    // in AdHocPortItem.
    setLabelHtml(nameLabel_, labelHtml(name()));
    positionNameLabel();
    positionTieOffLabel();
    if (offPageConnector_)
    {
        offPageConnector_->updateInterface();
    }
}

QGraphicsTextItem* AdHocItem::nameLabel() const
{
    return nameLabel_;
}

void AdHocItem::counterRotateLabels()
{
    nameLabel_->setRotation(-rotation());
    if (tieOffLabel_)
    {
        tieOffLabel_->setRotation(-rotation());
    }
}

void AdHocItem::rerouteConnections()
{
    for (GraphicsConnection* connection : getConnections())
    {
        connection->updatePosition();
    }
}
