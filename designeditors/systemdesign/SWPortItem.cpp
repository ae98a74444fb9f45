/*
 * Implements a port on the side of an instance box, either typed by an API or COM interface or
 * untyped until a partner or a type definition gives it one. Changes of type or name end in
 * updateInterface(), which redraws the shape, stub, label and off-page connector from the current
 * interface. Position changes pass through itemChange(), which snaps the port to a side of the box
 * and updates its direction, label and lines. A drag stores positions on press, lets the box
 * rearrange its ports on each move, and turns the differences into one undo command on release.
 */
#include "SWPortItem.h"

#include "ComponentInterfaceLists.h"
#include "HWMappingItem.h"
#include "SWOffPageConnectorItem.h"
#include "SWPortMoveCommand.h"
#include "SystemComponentItem.h"
#include "SystemDragSupport.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>

#include <cmath>

namespace
{
// Rounds to the nearest multiple of 10, halves away from zero: 14 gives 10, 15 gives 20 and -15
// gives -20.
qreal roundToGrid(qreal value)
{
    return std::round(value / 10.0) * 10.0;
}

// Shapes are in the port's own coordinates, where the stub runs towards negative y. The plain
// arrow has its tip on the stub's side at (0, -5); an API requester gets a notch there instead,
// and a COM input points the other way. Providers, untyped ports and typed ports without an
// interface get the plain arrow.
QPolygonF portShape(int endpointType, const ApiInterface* apiInterface, const ComInterface* comInterface)
{
    const QPolygonF arrowUp({QPointF(-5, 5), QPointF(-5, 0), QPointF(0, -5), QPointF(5, 0), QPointF(5, 5)});
    if (endpointType == ConnectionEndpoint::ENDPOINT_TYPE_API && apiInterface &&
        apiInterface->getDependencyDirection() == DEPENDENCY_REQUESTER)
    {
        return QPolygonF({QPointF(-5, 5), QPointF(-5, -5), QPointF(0, 0), QPointF(5, -5), QPointF(5, 5)});
    }
    if (endpointType == ConnectionEndpoint::ENDPOINT_TYPE_COM && comInterface)
    {
        switch (comInterface->getDirection())
        {
        case DirectionTypes::IN:
            return QPolygonF({QPointF(-5, 0), QPointF(-5, -5), QPointF(5, -5), QPointF(5, 0), QPointF(0, 5)});
        case DirectionTypes::OUT:
            return arrowUp;
        default:
            // A direction other than IN or OUT gets a shape with a tip at both ends, at y -5 and y
            // 10.
            return QPolygonF(
                {QPointF(-5, 5), QPointF(-5, 0), QPointF(0, -5), QPointF(5, 0), QPointF(5, 5), QPointF(0, 10)});
        }
    }
    return arrowUp;
}

DependencyDirection opposite(DependencyDirection direction)
{
    return direction == DEPENDENCY_PROVIDER ? DEPENDENCY_REQUESTER : DEPENDENCY_PROVIDER;
}
}

// The type has to be set before initialize(), since the off-page connector made there asks for it
// and updateInterface() draws by it. The same order holds in the other two constructors.
SWPortItem::SWPortItem(const QString& name, QGraphicsItem* parent)
    : SWInterfaceEndpoint(parent, name), nameLabel_(this), stub_(0, 0, 0, -10, this)
{
    setDirection(QVector2D(0.0f, -1.0f));
    setType(ENDPOINT_TYPE_UNDEFINED);
    setTemporary(true);
    setTypeLocked(false);
    setLabelHtml(&nameLabel_, labelHtml(name));
    initialize();
}

SWPortItem::SWPortItem(QSharedPointer<ApiInterface> apiInterface, QGraphicsItem* parent)
    : SWInterfaceEndpoint(parent, apiInterface), nameLabel_(this), stub_(0, 0, 0, -10, this)
{
    setDirection(QVector2D(0.0f, -1.0f));
    setType(ENDPOINT_TYPE_API);
    setTypeLocked(true);
    initialize();
}

SWPortItem::SWPortItem(QSharedPointer<ComInterface> comInterface, QGraphicsItem* parent)
    : SWInterfaceEndpoint(parent, comInterface), nameLabel_(this), stub_(0, 0, 0, -10, this)
{
    setDirection(QVector2D(0.0f, -1.0f));
    setType(ENDPOINT_TYPE_COM);
    setTypeLocked(true);
    initialize();
}

SWPortItem::~SWPortItem() = default;

void SWPortItem::initialize()
{
    stub_.setVisible(false);
    // stubPen_ keeps the colour the stub has without selection; the highlight is drawn with a
    // changed copy.
    stubPen_ = stub_.pen();
    stubPen_.setWidth(3);
    stub_.setPen(stubPen_);
    stub_.setFlag(ItemStacksBehindParent);

    QFont font = nameLabel_.font();
    font.setPointSize(8);
    nameLabel_.setFont(font);
    nameLabel_.setFlag(ItemStacksBehindParent);
    auto* shadow = new QGraphicsDropShadowEffect();
    shadow->setXOffset(0);
    shadow->setYOffset(0);
    shadow->setBlurRadius(5);
    nameLabel_.setGraphicsEffect(shadow);

    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    // Qt reports position and rotation changes to itemChange() only with this flag, and snapping
    // to the box side relies on that.
    setFlag(ItemSendsGeometryChanges);

    // Made before updateInterface(), which passes the refresh on to the connector.
    offPageConnector_ = SWOffPageConnectorItem::createFor(this);
    updateInterface();
}

int SWPortItem::type() const
{
    return TYPE;
}

void SWPortItem::setSelectionHighlight(bool on)
{
    ConnectionEndpoint::setSelectionHighlight(on);
    // Only the copy turns blue, so that deselecting brings back the black, green or red held in
    // stubPen_.
    QPen pen = stubPen_;
    if (on)
    {
        pen.setColor(Qt::blue);
    }
    stub_.setPen(pen);
}

void SWPortItem::addConnection(GraphicsConnection* connection)
{
    ConnectionEndpoint::addConnection(connection);
    stub_.setVisible(true);
    if (connection->isInvalid())
    {
        stubPen_.setColor(Qt::red);
        stub_.setPen(stubPen_);
    }
}

void SWPortItem::removeConnection(GraphicsConnection* connection)
{
    // Validity is read before the connection is taken out. The stub loses its red only when no
    // invalid line is left: with two invalid lines, removing one keeps it red.
    const bool wasInvalid = connection->isInvalid();
    ConnectionEndpoint::removeConnection(connection);
    if (wasInvalid && !hasInvalidConnections())
    {
        stubPen_.setColor(normalStubColor());
        stub_.setPen(stubPen_);
    }
    if (getConnections().isEmpty())
    {
        stub_.setVisible(false);
    }
}

// Gives an untyped port an interface that fits its partner, named after the port and listed with
// the box's component. The API or COM type is copied and the direction is mirrored, unless the
// partner is hierarchical, in which case it is kept: a provider on another box makes this port a
// requester, a top-level provider makes it a provider. Typed and invalid ports, and partners
// without an interface, change nothing, and the result is true in each case. Unlike
// setTypeDefinition(), this does not lock the type.
bool SWPortItem::onConnect(const ConnectionEndpoint* other)
{
    if (!other || isInvalid() || getType() != ENDPOINT_TYPE_UNDEFINED)
    {
        return true;
    }

    const QSharedPointer<Component> owner = getOwnerComponent();
    if (other->getType() == ENDPOINT_TYPE_API && other->getApiInterface())
    {
        const QSharedPointer<ApiInterface> partner = other->getApiInterface();
        apiInterface_ = QSharedPointer<ApiInterface>::create();
        apiInterface_->setName(untypedName_);
        apiInterface_->setApiType(partner->getApiType());
        apiInterface_->setDependencyDirection(
            other->isHierarchical() ? partner->getDependencyDirection() : opposite(partner->getDependencyDirection()));
        ComponentInterfaceLists::appendApi(owner, apiInterface_);
    }
    else if (other->getType() == ENDPOINT_TYPE_COM && other->getComInterface())
    {
        const QSharedPointer<ComInterface> partner = other->getComInterface();
        comInterface_ = QSharedPointer<ComInterface>::create();
        comInterface_->setName(untypedName_);
        comInterface_->setComType(partner->getComType());
        comInterface_->setTransferType(partner->getTransferType());
        // An OUT partner on another box gives IN here, a top-level OUT gives OUT, and INOUT stays
        // INOUT. Other directions of a non-hierarchical partner are not copied, so the new
        // interface keeps its initial one.
        const DirectionTypes::Direction direction = partner->getDirection();
        if (other->isHierarchical())
        {
            comInterface_->setDirection(direction);
        }
        else if (direction == DirectionTypes::IN)
        {
            comInterface_->setDirection(DirectionTypes::OUT);
        }
        else if (direction == DirectionTypes::OUT)
        {
            comInterface_->setDirection(DirectionTypes::IN);
        }
        else if (direction == DirectionTypes::INOUT)
        {
            comInterface_->setDirection(DirectionTypes::INOUT);
        }
        ComponentInterfaceLists::appendCom(owner, comInterface_);
    }
    else
    {
        return true;
    }

    // The type goes first because updateInterface() picks the shape and stub colour by it.
    setType(other->getType());
    updateInterface();
    return true;
}

// Checks run from general to specific: the base rules, the mapping of both boxes, then the
// interface types and finally the directions. An untyped end skips the last two, as onConnect()
// will derive a matching interface.
bool SWPortItem::canConnect(const ConnectionEndpoint* other) const
{
    if (!SWConnectionEndpoint::canConnect(other))
    {
        return false;
    }

    // An API connection between two boxes needs both on the same mapping item. Two unmapped boxes
    // also pass, as both pointers are null, while a mapped and an unmapped one are refused. One
    // API end is enough to apply the rule, so an untyped port cannot get round it.
    if ((getType() == ENDPOINT_TYPE_API || other->getType() == ENDPOINT_TYPE_API) && !other->isHierarchical())
    {
        SystemComponentItem* ownBox = ownerBox();
        auto* otherBox = dynamic_cast<SystemComponentItem*>(other->getOwnerItem());
        HWMappingItem* ownMapping = ownBox ? ownBox->getMappingItem() : nullptr;
        HWMappingItem* otherMapping = otherBox ? otherBox->getMappingItem() : nullptr;
        if (ownMapping != otherMapping)
        {
            return false;
        }
    }

    if (getType() == ENDPOINT_TYPE_UNDEFINED || other->getType() == ENDPOINT_TYPE_UNDEFINED)
    {
        return true;
    }

    if (!interfaceTypesAgree(other))
    {
        return false;
    }
    if (getType() == ENDPOINT_TYPE_API)
    {
        const bool sameDirection =
            apiInterface_->getDependencyDirection() == other->getApiInterface()->getDependencyDirection();
        // Between boxes a provider needs a requester; a hierarchical partner must have the same
        // direction as this port.
        return other->isHierarchical() ? sameDirection : !sameDirection;
    }
    const DirectionTypes::Direction mine = comInterface_->getDirection();
    const DirectionTypes::Direction theirs = other->getComInterface()->getDirection();
    if (other->isHierarchical())
    {
        return mine == theirs;
    }
    // IN with OUT passes, IN with IN is refused, and INOUT goes with every direction.
    return mine == DirectionTypes::INOUT || theirs == DirectionTypes::INOUT || mine != theirs;
}

bool SWPortItem::isExclusive() const
{
    return getType() == ENDPOINT_TYPE_COM;
}

bool SWPortItem::isDirectionFixed() const
{
    return true;
}

void SWPortItem::setName(const QString& name)
{
    beginUpdateConnectionNames();
    renameInterface(name);
    updateInterface();
    updateConnectionNames();
}

void SWPortItem::updateInterface()
{
    SWConnectionEndpoint::updateInterface();
    refreshStubPen();
    setPolygon(portShape(getType(), apiInterface_.data(), comInterface_.data()));
    // The full name is set again here, so a shortening made by shortenNameLabel() lasts only until
    // the next update.
    setLabelHtml(&nameLabel_, labelHtml(name()));
    positionNameLabel();
    if (offPageConnector_)
    {
        offPageConnector_->updateInterface();
    }
    emit contentChanged();
}

// Null while the port has no parent or its parent is not a component item; getOwnerComponent()
// then returns null too.
ComponentItem* SWPortItem::getOwnerItem() const
{
    return dynamic_cast<ComponentItem*>(parentItem());
}

QSharedPointer<Component> SWPortItem::getOwnerComponent() const
{
    ComponentItem* owner = getOwnerItem();
    return owner ? owner->getComponentModel() : QSharedPointer<Component>();
}

bool SWPortItem::isHierarchical() const
{
    return false;
}

// Replaces the port's interface by a new one of the given type, or makes the port untyped when the
// type is invalid. Partners are released before the change and reconnected after it, once the new
// interface and type are in place. A valid type that is neither an API nor a COM definition leaves
// interface, type and lock as they were, but the partners still go through release and
// reconnection.
void SWPortItem::setTypeDefinition(const VLNV& type)
{
    releasePartners();

    const QSharedPointer<Component> owner = getOwnerComponent();
    // Read before the interfaces are dropped, so that the replacement carries on the port's name.
    const QString portName = name();
    if (type.isValid() && type.getType() == VLNV::APIDEFINITION)
    {
        // The replaced interface leaves the component, or it would keep two interfaces of one name.
        dropInterfaces();
        apiInterface_ = QSharedPointer<ApiInterface>::create();
        apiInterface_->setName(portName);
        apiInterface_->setApiType(type);
        ComponentInterfaceLists::appendApi(owner, apiInterface_);
        setType(ENDPOINT_TYPE_API);
        setTypeLocked(true);
    }
    else if (type.isValid() && type.getType() == VLNV::COMDEFINITION)
    {
        dropInterfaces();
        comInterface_ = QSharedPointer<ComInterface>::create();
        comInterface_->setName(portName);
        comInterface_->setComType(type);
        ComponentInterfaceLists::appendCom(owner, comInterface_);
        setType(ENDPOINT_TYPE_COM);
        setTypeLocked(true);
    }
    else if (!type.isValid())
    {
        dropInterfaces();
        // Without an interface the name lives on here, and onConnect() names the next interface by
        // it.
        untypedName_ = portName;
        setType(ENDPOINT_TYPE_UNDEFINED);
        setTypeLocked(false);
    }

    updateInterface();

    reconnectPartners();

    // Validated last, as whether a line is valid can depend on the new type and the reconnected
    // partners.
    for (GraphicsConnection* connection : getConnections())
    {
        connection->validate();
    }
}

VLNV SWPortItem::getTypeDefinition() const
{
    if (getType() == ENDPOINT_TYPE_COM && comInterface_)
    {
        return comInterface_->getComType();
    }
    if (getType() == ENDPOINT_TYPE_API && apiInterface_)
    {
        return apiInterface_->getApiType();
    }
    return VLNV();
}

void SWPortItem::showConnectionStub()
{
    stub_.setVisible(true);
}

// A port with connections keeps its stub, so that ending a connection preview does not hide one in
// use.
void SWPortItem::hideConnectionStub()
{
    if (getConnections().isEmpty())
    {
        stub_.setVisible(false);
    }
}

bool SWPortItem::hasInvalidConnections() const
{
    for (GraphicsConnection* connection : getConnections())
    {
        if (connection->isInvalid())
        {
            return true;
        }
    }
    return false;
}

// Places the label on the side away from the stub, starting 10 units from the port's origin and
// centred across it. This counts on the port being turned a quarter towards its side and the label
// being turned back by itemChange(). A label 60 wide and 20 high goes to (-10, 70) on the right,
// where its text runs from y 70 back to 10, and to (10, 10) on the left, where it runs from 10 to
// 70.
void SWPortItem::positionNameLabel()
{
    const QRectF bounds = nameLabel_.boundingRect();
    if (pos().x() >= 0)
    {
        nameLabel_.setPos(-bounds.height() / 2, bounds.width() + 10);
    }
    else
    {
        nameLabel_.setPos(bounds.height() / 2, 10);
    }
}

qreal SWPortItem::getNameLength() const
{
    return getTextWidth(name(), nameLabel_.font());
}

// Only the shown text is cut; name() and getNameLength() still go by the full name.
void SWPortItem::shortenNameLabel(qreal width)
{
    setLabelHtml(&nameLabel_, labelHtml(elideName(name(), nameLabel_.font(), width)));
    positionNameLabel();
}

const QGraphicsTextItem& SWPortItem::nameLabel() const
{
    return nameLabel_;
}

const QGraphicsLineItem& SWPortItem::connectionStub() const
{
    return stub_;
}

QString SWPortItem::labelHtml(const QString& text)
{
    return QStringLiteral("<div style=\"background-color:#eeeeee; padding:10px 10px;\">") + text +
        QStringLiteral("</div>");
}

QVariant SWPortItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        QPointF position = value.toPointF();
        if (QGraphicsItem* parent = parentItem())
        {
            auto* box = dynamic_cast<QGraphicsRectItem*>(parent);
            // The bounding rectangle of a rect item includes half its pen width, so rect() is used
            // to put the port on the edge itself.
            const QRectF edges = box ? box->rect() : parent->boundingRect();
            // The sign of x only chooses the side. On a box from -80 to 80, x 30 becomes 80 and x
            // -5 becomes -80.
            position.setX(position.x() < 0 ? edges.left() : edges.left() + edges.width());
        }
        // Rounding comes after snapping, so an edge off the grid puts the port on the nearest grid
        // line: an edge at -85 gives -90.
        position = QPointF(roundToGrid(position.x()), roundToGrid(position.y()));
        QGraphicsItem::itemChange(change, position);
        // Qt moves the item to the value returned here, so it has to be the snapped one.
        return position;
    }

    if (change == ItemPositionHasChanged && parentItem())
    {
        // The position is already snapped at this point, so the sign of x tells the side the port
        // is on.
        setDirection(pos().x() < 0 ? QVector2D(-1.0f, 0.0f) : QVector2D(1.0f, 0.0f));
        positionNameLabel();
    }
    else if (change == ItemRotationHasChanged)
    {
        // Turning the label against the port keeps its text level.
        nameLabel_.setRotation(-rotation());
    }
    else if (change == ItemScenePositionHasChanged)
    {
        SystemComponentItem* owner = ownerBox();
        // The box can hold back line updates; the stub length is refreshed regardless.
        if (!owner || !owner->isConnectionUpdateDisabled())
        {
            for (GraphicsConnection* connection : getConnections())
            {
                connection->updatePosition();
            }
        }
        stub_.setLine(0, 0, 0, stubLength());
    }
    // Kept apart from the chain above so that listeners are told after direction and label are up
    // to date, and also when the port has no parent.
    if (change == ItemPositionHasChanged)
    {
        // The box tells the port of its own moves; the port's own is told here.
        notifyScenePositionChanged();
    }
    return QGraphicsItem::itemChange(change, value);
}

void SWPortItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    SWConnectionEndpoint::mousePressEvent(event);
    positionAtPress_ = pos();
    otherPositionsAtPress_.clear();
    // The box may push other ports aside during the drag, so their places are kept as well and
    // compared on release.
    if (QGraphicsItem* owner = parentItem())
    {
        for (QGraphicsItem* child : owner->childItems())
        {
            if (child != this && child->type() == TYPE)
            {
                otherPositionsAtPress_.insert(static_cast<SWPortItem*>(child), child->pos());
            }
        }
    }
    SystemDragSupport::rememberRoutes(scene());
}

void SWPortItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (SystemDragSupport::isLocked(this))
    {
        return;
    }
    // The base moves the port first, so the box arranges its ports around the new place.
    SWConnectionEndpoint::mouseMoveEvent(event);
    if (SystemComponentItem* owner = ownerBox())
    {
        owner->onMovePort(this);
    }
}

void SWPortItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    SWConnectionEndpoint::mouseReleaseEvent(event);
    const bool hasMoved =
        !SystemDragSupport::samePosition(pos().x(), pos().y(), positionAtPress_.x(), positionAtPress_.y());

    // Outside a design diagram no undo command is made here. The position goes straight into the
    // interface as its default, even after a plain click, while moved() is emitted only for a real
    // move. An untyped port has no interface to store it in.
    DesignDiagram* diagram = SystemDragSupport::designDiagramOf(this);
    if (!diagram)
    {
        otherPositionsAtPress_.clear();
        if (comInterface_)
        {
            comInterface_->setDefaultPos(pos());
        }
        else if (apiInterface_)
        {
            apiInterface_->setDefaultPos(pos());
        }
        if (hasMoved)
        {
            emit moved(this);
        }
        return;
    }

    // When the port itself has not moved, an empty command serves as parent for the other changes,
    // so the whole drag is still undone in one step.
    QSharedPointer<QUndoCommand> command = hasMoved ?
        QSharedPointer<QUndoCommand>(new SWPortMoveCommand(this, positionAtPress_)) :
        QSharedPointer<QUndoCommand>::create();
    for (auto i = otherPositionsAtPress_.cbegin(); i != otherPositionsAtPress_.cend(); ++i)
    {
        if (!SystemDragSupport::samePosition(i.key()->pos().x(), i.key()->pos().y(), i.value().x(), i.value().y()))
        {
            new SWPortMoveCommand(i.key(), i.value(), command.data());
        }
    }
    otherPositionsAtPress_.clear();
    SystemDragSupport::recordRouteChanges(scene(), command.data());

    // A click that moved nothing and changed no route leaves the undo stack alone.
    if (command->childCount() > 0 || hasMoved)
    {
        diagram->getEditProvider()->addCommand(command);
    }
}

SystemComponentItem* SWPortItem::ownerBox() const
{
    return dynamic_cast<SystemComponentItem*>(parentItem());
}

QColor SWPortItem::normalStubColor() const
{
    return getType() == ENDPOINT_TYPE_COM ? QColor(49, 132, 61) : QColor(Qt::black);
}

void SWPortItem::refreshStubPen()
{
    // Red covers both an invalid port and a valid one with at least one invalid line.
    stubPen_.setColor(isInvalid() || hasInvalidConnections() ? QColor(Qt::red) : normalStubColor());
    stub_.setPen(stubPen_);
}

// Gives the y of the stub's far end, zero or negative. A box on a mapping item gets a stub
// reaching that item's edge, so that lines start outside it; elsewhere it is 10 long. For a port
// on the right at scene x 100 and a mapping edge at 150, the result is -50. A port at or beyond
// the edge gets 0, not a stub pointing inwards.
qreal SWPortItem::stubLength() const
{
    QGraphicsItem* owner = parentItem();
    QGraphicsItem* holder = owner ? owner->parentItem() : nullptr;
    if (!holder || holder->type() != HWMappingItem::TYPE)
    {
        return -10;
    }
    const QRectF mappingRect = holder->sceneBoundingRect();
    const qreal sceneX = scenePos().x();
    if (pos().x() >= 0)
    {
        return std::min(sceneX - mappingRect.right(), 0.0);
    }
    return std::min(mappingRect.left() - sceneX, 0.0);
}

// Takes the interfaces out of the owner's lists and lets go of them. An invalid port only lets go,
// leaving the component's lists untouched. The endpoint type stays as it was, so the caller has to
// set one that matches before updateInterface().
void SWPortItem::dropInterfaces()
{
    const QSharedPointer<Component> owner = getOwnerComponent();
    if (apiInterface_)
    {
        if (!isInvalid())
        {
            ComponentInterfaceLists::removeApi(owner, apiInterface_);
        }
        apiInterface_.clear();
    }
    if (comInterface_)
    {
        if (!isInvalid())
        {
            ComponentInterfaceLists::removeCom(owner, comInterface_);
        }
        comInterface_.clear();
    }
}

