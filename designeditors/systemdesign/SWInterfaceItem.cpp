/*
 * Draws a top-level interface and keeps its interface object, the component's lists and the layout
 * record in step with it. An untyped item gets its kind from a typed partner in onConnect, which
 * leaves the type unlocked, or from setTypeDefinition, which locks it; the undo commands use
 * define and undefine instead. Each of these refreshes the outline and label through
 * updateInterface. A drag spans three mouse events: the press notes positions and routes, the
 * moves let the stack arrange its items, and the release gathers the differences into one undo
 * command.
 */
#include "SWInterfaceItem.h"

#include "ComponentInterfaceLists.h"
#include "SWInterfaceMoveCommand.h"
#include "SWOffPageConnectorItem.h"
#include "SWPortItem.h"
#include "SystemDragSupport.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/IGraphicsItemStack.h>

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QFont>
#include <QGraphicsDropShadowEffect>
#include <QGraphicsScene>

#include <cmath>

namespace
{
// Nearest multiple of 10, halves away from zero: 14 gives 10, 15 gives 20 and -15 gives -20.
qreal roundToGrid(qreal value)
{
    return std::round(value / 10.0) * 10.0;
}

const QPolygonF hexagon({QPointF(-5, 5), QPointF(-5, -5), QPointF(0, -10), QPointF(5, -5), QPointF(5, 5),
    QPointF(0, 10)});
const QPolygonF arrowDown({QPointF(-5, 5), QPointF(-5, -10), QPointF(5, -10), QPointF(5, 5), QPointF(0, 10)});

}

SWInterfaceItem::SWInterfaceItem(QSharedPointer<Component> component, const QString& name,
    QSharedPointer<InterfaceGraphicsData> layoutRecord)
    : SWInterfaceEndpoint(nullptr, name), nameLabel_(this), component_(component)
{
    setDirection(QVector2D(1.0f, 0.0f));
    setType(ENDPOINT_TYPE_UNDEFINED);
    // Unlocked, so a typed partner can give the item its kind and losing the last connection takes
    // it away again.
    setTypeLocked(false);
    nameLabel_.setPlainText(name);
    initialize(layoutRecord);
}

SWInterfaceItem::SWInterfaceItem(QSharedPointer<Component> component, QSharedPointer<ApiInterface> apiInterface,
    QSharedPointer<InterfaceGraphicsData> layoutRecord)
    : SWInterfaceEndpoint(nullptr, apiInterface), nameLabel_(this), component_(component)
{
    setDirection(QVector2D(1.0f, 0.0f));
    setType(ENDPOINT_TYPE_API);
    // Locked, because the interface was given and not derived: losing the last connection must not
    // clear it.
    setTypeLocked(true);
    initialize(layoutRecord);
}

SWInterfaceItem::SWInterfaceItem(QSharedPointer<Component> component, QSharedPointer<ComInterface> comInterface,
    QSharedPointer<InterfaceGraphicsData> layoutRecord)
    : SWInterfaceEndpoint(nullptr, comInterface), nameLabel_(this), component_(component)
{
    setDirection(QVector2D(1.0f, 0.0f));
    setType(ENDPOINT_TYPE_COM);
    setTypeLocked(true);
    initialize(layoutRecord);
}

SWInterfaceItem::~SWInterfaceItem() = default;

void SWInterfaceItem::initialize(QSharedPointer<InterfaceGraphicsData> layoutRecord)
{
    QFont font = nameLabel_.font();
    font.setPointSize(8);
    nameLabel_.setFont(font);
    nameLabel_.setFlag(ItemStacksBehindParent);
    // The label is a child and turns with the item; the opposite rotation keeps the text level.
    nameLabel_.setRotation(-rotation());
    auto* shadow = new QGraphicsDropShadowEffect();
    shadow->setXOffset(0);
    shadow->setYOffset(0);
    shadow->setBlurRadius(5);
    // The label takes ownership of the effect, so it is not deleted anywhere here.
    nameLabel_.setGraphicsEffect(shadow);

    setFlag(ItemIsMovable);
    setFlag(ItemIsSelectable);
    setFlag(ItemSendsGeometryChanges);
    setFlag(ItemSendsScenePositionChanges);

    offPageConnector_ = SWOffPageConnectorItem::createFor(this);

    // Taken only now: the facing set first must not overwrite the record's.
    layoutRecord_ = layoutRecord;
    if (layoutRecord_)
    {
        layoutRecord_->setName(name());
        if (layoutRecord_->hasPosition())
        {
            // The flags set above send this through itemChange, so a stored (42, 17) lands on (40,
            // 20).
            setPos(layoutRecord_->getPosition());
        }
        if (layoutRecord_->hasDirection())
        {
            setDirection(layoutRecord_->getDirection());
        }
        else
        {
            // A record without a direction receives the one the constructor set, (1, 0).
            layoutRecord_->setDirection(getDirection());
        }
    }
    updateInterface();
}

int SWInterfaceItem::type() const
{
    return TYPE;
}

// Every path returns true; only a valid item that is still untyped takes anything from the
// partner. It gets a new interface object of its own, with its own name and the partner's type and
// direction, so later changes to one do not reach the other.
bool SWInterfaceItem::onConnect(const ConnectionEndpoint* other)
{
    if (!other || isInvalid() || getType() != ENDPOINT_TYPE_UNDEFINED)
    {
        return true;
    }

    // Read before an interface is created: name() prefers a held interface, and the new one has no
    // name yet.
    const QString interfaceName = name();
    if (other->getType() == ENDPOINT_TYPE_API && other->getApiInterface())
    {
        const QSharedPointer<ApiInterface> partner = other->getApiInterface();
        apiInterface_ = QSharedPointer<ApiInterface>::create();
        apiInterface_->setName(interfaceName);
        apiInterface_->setApiType(partner->getApiType());
        // Copied and not mirrored, since canConnect demands equal directions between a top-level
        // interface and its partner.
        apiInterface_->setDependencyDirection(partner->getDependencyDirection());
        ComponentInterfaceLists::appendApi(component_, apiInterface_);
    }
    else if (other->getType() == ENDPOINT_TYPE_COM && other->getComInterface())
    {
        const QSharedPointer<ComInterface> partner = other->getComInterface();
        comInterface_ = QSharedPointer<ComInterface>::create();
        comInterface_->setName(interfaceName);
        comInterface_->setComType(partner->getComType());
        comInterface_->setTransferType(partner->getTransferType());
        comInterface_->setDirection(partner->getDirection());
        ComponentInterfaceLists::appendCom(component_, comInterface_);
    }
    else
    {
        return true;
    }

    // The lock is left open, which lets onDisconnect drop the derived interface later.
    setType(other->getType());
    updateInterface();
    return true;
}

bool SWInterfaceItem::canConnect(const ConnectionEndpoint* other) const
{
    if (!SWConnectionEndpoint::canConnect(other))
    {
        return false;
    }
    // Two untyped ends may join as well; onConnect then derives nothing and both stay untyped.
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
        // Both interfaces exist here, as interfaceTypesAgree returned true. A provider connects to
        // a provider, not to its opposite.
        return apiInterface_->getDependencyDirection() == other->getApiInterface()->getDependencyDirection();
    }
    return comInterface_->getDirection() == other->getComInterface()->getDirection();
}

// True for COM whatever its direction, but for API only as a provider. An untyped item is not
// exclusive, so the answer can change when it gets its kind.
bool SWInterfaceItem::isExclusive() const
{
    if (getType() == ENDPOINT_TYPE_COM)
    {
        return true;
    }
    return getType() == ENDPOINT_TYPE_API && apiInterface_ &&
        apiInterface_->getDependencyDirection() == DEPENDENCY_PROVIDER;
}

void SWInterfaceItem::setDirection(const QVector2D& direction)
{
    ConnectionEndpoint::setDirection(direction);
    if (layoutRecord_)
    {
        layoutRecord_->setDirection(direction);
    }
    positionNameLabel();
}

bool SWInterfaceItem::isDirectionFixed() const
{
    return false;
}

void SWInterfaceItem::setName(const QString& name)
{
    // This call and updateConnectionNames bracket the rename: the first still sees the old name,
    // the second the new one.
    beginUpdateConnectionNames();
    renameInterface(name);
    if (layoutRecord_)
    {
        layoutRecord_->setName(name);
    }
    updateInterface();
    updateConnectionNames();
}

// Must follow a change of name, kind or interface direction, because the outline and label are
// computed from the interface only here.
void SWInterfaceItem::updateInterface()
{
    SWConnectionEndpoint::updateInterface();
    setPolygon(outline());
    setLabelHtml(&nameLabel_, SWPortItem::labelHtml(name()));
    // After the new text is set, since the position depends on the label's width.
    positionNameLabel();
    if (offPageConnector_)
    {
        offPageConnector_->updateInterface();
    }
    emit contentChanged();
}

// In Qt's scene coordinates y grows downwards, so before rotation the tip at (0, 10) points down,
// for API providers and COM outputs. Other API interfaces have a notch at the bottom, COM inputs a
// tip at the top. The hexagon, tipped at both ends, covers untyped items and COM interfaces of any
// other direction.
QPolygonF SWInterfaceItem::outline() const
{
    if (getType() == ENDPOINT_TYPE_API && apiInterface_)
    {
        if (apiInterface_->getDependencyDirection() == DEPENDENCY_PROVIDER)
        {
            return arrowDown;
        }
        return QPolygonF({QPointF(-5, 10), QPointF(-5, -10), QPointF(5, -10), QPointF(5, 10), QPointF(0, 5)});
    }
    if (getType() == ENDPOINT_TYPE_COM && comInterface_)
    {
        if (comInterface_->getDirection() == DirectionTypes::IN)
        {
            return QPolygonF({QPointF(-5, 10), QPointF(-5, -5), QPointF(0, -10), QPointF(5, -5), QPointF(5, 10)});
        }
        if (comInterface_->getDirection() == DirectionTypes::OUT)
        {
            return arrowDown;
        }
    }
    return hexagon;
}

ComponentItem* SWInterfaceItem::getOwnerItem() const
{
    return nullptr;
}

QSharedPointer<Component> SWInterfaceItem::getOwnerComponent() const
{
    return component_;
}

bool SWInterfaceItem::isHierarchical() const
{
    return true;
}

// Replaces the interface with a new one of the given type, or with none when the type is invalid.
// Only the name is carried over; the old interface's direction is not. A valid type that is
// neither an API nor a COM definition changes neither interface nor lock, though the partners are
// still released and reconnected.
void SWInterfaceItem::setTypeDefinition(const VLNV& type)
{
    releasePartners();

    // Saved first, because dropInterfaces clears the object that name() reads from.
    const QString interfaceName = name();
    if (!type.isValid())
    {
        dropInterfaces();
        untypedName_ = interfaceName;
        setType(ENDPOINT_TYPE_UNDEFINED);
        setTypeLocked(false);
    }
    else if (type.getType() == VLNV::APIDEFINITION)
    {
        dropInterfaces();
        apiInterface_ = QSharedPointer<ApiInterface>::create();
        apiInterface_->setName(interfaceName);
        apiInterface_->setApiType(type);
        ComponentInterfaceLists::appendApi(component_, apiInterface_);
        setType(ENDPOINT_TYPE_API);
        setTypeLocked(true);
    }
    else if (type.getType() == VLNV::COMDEFINITION)
    {
        dropInterfaces();
        comInterface_ = QSharedPointer<ComInterface>::create();
        comInterface_->setName(interfaceName);
        comInterface_->setComType(type);
        ComponentInterfaceLists::appendCom(component_, comInterface_);
        setType(ENDPOINT_TYPE_COM);
        setTypeLocked(true);
    }

    updateInterface();

    // Partners that lost their derived kind in releasePartners can take the new one here. If this
    // item has become untyped, the call returns at once.
    reconnectPartners();
}

VLNV SWInterfaceItem::getTypeDefinition() const
{
    if (comInterface_)
    {
        return comInterface_->getComType();
    }
    if (apiInterface_)
    {
        return apiInterface_->getApiType();
    }
    return VLNV();
}

void SWInterfaceItem::showConnectionStub()
{
}

void SWInterfaceItem::hideConnectionStub()
{
}

QSharedPointer<InterfaceGraphicsData> SWInterfaceItem::getInterfaceGraphicsData() const
{
    return layoutRecord_;
}

// Takes the given object instead of creating one, so undo and redo keep working with the same
// interface. The item must not still hold a COM interface, which would go on answering for its
// name and type.
void SWInterfaceItem::define(QSharedPointer<ApiInterface> apiInterface)
{
    apiInterface_ = apiInterface;
    ComponentInterfaceLists::appendApi(component_, apiInterface_);
    setType(ENDPOINT_TYPE_API);
    updateInterface();
}

void SWInterfaceItem::define(QSharedPointer<ComInterface> comInterface)
{
    comInterface_ = comInterface;
    ComponentInterfaceLists::appendCom(component_, comInterface_);
    setType(ENDPOINT_TYPE_COM);
    updateInterface();
}

// Unlike setTypeDefinition with an invalid type, this touches neither the lock nor the partners,
// so an item that was locked still is when define types it again.
void SWInterfaceItem::undefine()
{
    const QString interfaceName = name();
    dropInterfaces();
    untypedName_ = interfaceName;
    setType(ENDPOINT_TYPE_UNDEFINED);
    updateInterface();
}

void SWInterfaceItem::positionNameLabel()
{
    const qreal halfWidth = nameLabel_.boundingRect().width() / 2;
    // For a label 40 wide, y is 27.5 when the item faces right and -12.5 when it faces left. A
    // direction with x of 0 counts as right.
    nameLabel_.setPos(0, getDirection().x() >= 0 ? 7.5 + halfWidth : 7.5 - halfWidth);
}

const QGraphicsTextItem& SWInterfaceItem::nameLabel() const
{
    return nameLabel_;
}

// Each interface leaves the component's list before its pointer is cleared, as the removal needs
// the pointer. Afterwards name() falls back to the untyped name, so callers save the name
// beforehand and store it there.
void SWInterfaceItem::dropInterfaces()
{
    if (apiInterface_)
    {
        ComponentInterfaceLists::removeApi(component_, apiInterface_);
        apiInterface_.clear();
    }
    if (comInterface_)
    {
        ComponentInterfaceLists::removeCom(component_, comInterface_);
        comInterface_.clear();
    }
}

QVariant SWInterfaceItem::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemPositionChange)
    {
        // This change is announced before the move and the returned value is the position taken,
        // so positions snap to the grid in the parent's coordinates.
        const QPointF position = value.toPointF();
        const QPointF rounded(roundToGrid(position.x()), roundToGrid(position.y()));
        return QGraphicsItem::itemChange(change, rounded);
    }
    if (change == ItemRotationHasChanged)
    {
        nameLabel_.setRotation(-rotation());
        if (layoutRecord_)
        {
            layoutRecord_->setDirection(getDirection());
        }
    }
    else if (change == ItemScenePositionHasChanged)
    {
        if (layoutRecord_)
        {
            // These are scene coordinates, so the record also follows when the parent moves and
            // the item's own position stays the same.
            layoutRecord_->setPosition(value.toPointF());
        }
        for (GraphicsConnection* connection : getConnections())
        {
            connection->updatePosition();
        }
        notifySceneMoveToConnector();
    }
    return QGraphicsItem::itemChange(change, value);
}

void SWInterfaceItem::mousePressEvent(QGraphicsSceneMouseEvent* event)
{
    SWConnectionEndpoint::mousePressEvent(event);
    scenePositionAtPress_ = scenePos();
    // Null when the item stands in no stack; move and release then stop after the base class's
    // handling.
    stackAtPress_ = dynamic_cast<IGraphicsItemStack*>(parentItem());
    positionsAtPress_.clear();
    if (scene())
    {
        for (QGraphicsItem* item : scene()->items())
        {
            // The type test is what makes the static_cast below valid. All interfaces in the scene
            // are noted, not just the dragged one, because others can be shifted during the drag.
            if (item->type() == TYPE)
            {
                positionsAtPress_.insert(static_cast<SWInterfaceItem*>(item), item->scenePos());
            }
        }
    }
    SystemDragSupport::rememberRoutes(scene());
}

void SWInterfaceItem::mouseMoveEvent(QGraphicsSceneMouseEvent* event)
{
    if (SystemDragSupport::isLocked(this))
    {
        return;
    }
    SWConnectionEndpoint::mouseMoveEvent(event);
    if (!stackAtPress_)
    {
        return;
    }
    // Takes pos() as a point in the stack of the press and carries it through the scene into the
    // coordinates of the present parent, which may be another stack by now.
    const QPointF scenePoint = stackAtPress_->mapStackToScene(pos());
    setPos(parentItem() ? parentItem()->mapFromScene(scenePoint) : scenePoint);
    if (auto* stack = dynamic_cast<IGraphicsItemStack*>(parentItem()))
    {
        stack->onMoveItem(this);
    }
}

void SWInterfaceItem::mouseReleaseEvent(QGraphicsSceneMouseEvent* event)
{
    SWConnectionEndpoint::mouseReleaseEvent(event);
    if (!stackAtPress_)
    {
        return;
    }
    if (auto* stack = dynamic_cast<IGraphicsItemStack*>(parentItem()))
    {
        // Before the positions are read, so whatever the stack changes on release counts as part
        // of the move.
        stack->onReleaseItem(this);
    }

    const QPointF position = scenePos();
    const bool hasMoved =
        !SystemDragSupport::samePosition(position.x(), position.y(), scenePositionAtPress_.x(), scenePositionAtPress_.y());
    // If this item ended where it began, an empty command still serves as parent for the others
    // that moved.
    QSharedPointer<QUndoCommand> command = hasMoved ?
        QSharedPointer<QUndoCommand>(new SWInterfaceMoveCommand(this, scenePositionAtPress_, stackAtPress_)) :
        QSharedPointer<QUndoCommand>::create();
    for (auto i = positionsAtPress_.cbegin(); i != positionsAtPress_.cend(); ++i)
    {
        SWInterfaceItem* other = i.key();
        const QPointF now = other->scenePos();
        if (other != this && !SystemDragSupport::samePosition(now.x(), now.y(), i.value().x(), i.value().y()))
        {
            // Owned by the parent command, so one undo step takes the whole drag back.
            new SWInterfaceMoveCommand(other, i.value(), dynamic_cast<IGraphicsItemStack*>(other->parentItem()),
                command.data());
        }
    }
    positionsAtPress_.clear();
    // Comes before the childCount test, so that children added here count in it.
    SystemDragSupport::recordRouteChanges(scene(), command.data());

    DesignDiagram* diagram = SystemDragSupport::designDiagramOf(this);
    // A plain click moves nothing and adds no children, so it leaves no undo step.
    if (diagram && (command->childCount() > 0 || hasMoved))
    {
        diagram->getEditProvider()->addCommand(command);
        command->redo();
    }
    // A move or release without a new press then ends at the null test.
    stackAtPress_ = nullptr;
}
