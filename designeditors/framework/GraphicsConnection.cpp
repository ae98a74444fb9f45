/*
 * Keeps a route of points between up to two endpoints and turns it into the painted line. Ends are
 * attached at construction or by finding the endpoints under the route's ends; attaching tells
 * both endpoints of each other, validates the pair and enters the line in their lists, and
 * detaching takes the line out again. When an endpoint moves, the stored route is adapted or built
 * anew, and updatePath then rebuilds the painter path and calls the subclass hook. Changes that
 * can move a crossing raise a revision shared by the lines, which painting compares with the one
 * its cached marks were found at.
 */
#include "GraphicsConnection.h"

#include "ComponentItem.h"
#include "ConnectionEndpoint.h"
#include "ConnectionRouting.h"
#include "CrossingIndex.h"
#include "DesignDiagram.h"
#include "DiagramUtilities.h"
#include "MovedRoutes.h"
#include "ObstacleIndex.h"
#include "StackingPlace.h"

#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QPainter>
#include <QPainterPathStroker>
#include <QStyleOptionGraphicsItem>

#include <algorithm>

namespace
{
// Below the default z of 0, so that lines lie behind items left at that value.
const qreal CONNECTION_Z = -1000;
const int DEFAULT_PEN_WIDTH = 2;
const int AD_HOC_PEN_WIDTH = 1;
// The item type of an off-page connector.
const int OFFPAGE_CONNECTOR_TYPE = QGraphicsItem::UserType + 9;

const QColor OFFPAGE_COLOR(180, 180, 180);
const QColor COM_COLOR(49, 132, 61);

// The endpoint's name, after its instance's name when it sits on one.
QString endName(const ConnectionEndpoint* endpoint)
{
    if (endpoint->getOwnerItem())
    {
        return endpoint->getOwnerItem()->name() + QLatin1Char('_') + endpoint->name();
    }
    return endpoint->name();
}
}

GraphicsConnection::GraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    bool autoConnect, const QString& name, const QString& description, DesignDiagram* parent)
    : QObject(parent), QGraphicsPathItem(), diagram_(parent), name_(name), description_(description),
      endpoint1_(endpoint1), endpoint2_(endpoint2)
{
    applyItemSettings();
    // With either end null this does nothing and the route stays empty. During construction
    // routeChanged runs as this class's empty version, so a subclass does not hear of this first
    // route.
    createRoute(endpoint1_, endpoint2_);
    if (endpoint1_ && endpoint1_->isAdHoc())
    {
        QPen adHocPen = pen();
        adHocPen.setWidth(AD_HOC_PEN_WIDTH);
        setPen(adHocPen);
    }
    if (autoConnect)
    {
        attachEnds();
        // A given name is kept. The plain default name is used for an empty one: a call to the
        // virtual uniqueName from here would not reach a subclass's version.
        if (name_.isEmpty())
        {
            name_ = createDefaultName();
        }
    }
    else
    {
        // Not yet in the ends' lists, so their destructors would not tell it.
        for (ConnectionEndpoint* end : {endpoint1_, endpoint2_})
        {
            if (end)
            {
                // If both ends are the same endpoint, the unique connection keeps forgetEndpoint
                // from being connected twice.
                connect(end, &ConnectionEndpoint::destroyed, this, &GraphicsConnection::forgetEndpoint,
                    Qt::UniqueConnection);
            }
        }
    }
    // Without autoConnect no validate has run yet, so this is what gives the line the colour of
    // its type.
    setDefaultColor();
}

GraphicsConnection::GraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2,
    const QVector2D& dir2, DesignDiagram* parent)
    : QObject(parent), QGraphicsPathItem(), diagram_(parent)
{
    applyItemSettings();
    createRoute(p1, p2, dir1, dir2);
    setDefaultColor();
}

GraphicsConnection::~GraphicsConnection()
{
    // The ends are left before the signal, so receivers find both endpoints null. A subclass's
    // part is already gone by then, and virtual calls on the pointer run this class's versions.
    disconnectEnds();
    emit destroyed(this);
}

// There are two kinds of failure. Without a scene, a route or an endpoint under both of its ends,
// the line keeps the ends it had. If an endpoint refuses the other, the old ends have already been
// left, and the line stays without any.
bool GraphicsConnection::connectEnds()
{
    if (!scene() || route_.isEmpty())
    {
        return false;
    }

    ConnectionEndpoint* first = findEndpointAt(route_.first(), scene(), END_TOLERANCE);
    ConnectionEndpoint* last = findEndpointAt(route_.last(), scene(), END_TOLERANCE);
    if (!first || !last)
    {
        return false;
    }

    prepareGeometryChange();
    disconnectEnds();

    // An end on an instance comes first.
    const bool reversed = !first->getOwnerItem();
    // The ends and the route are turned together, so that route_.first() still belongs to
    // endpoint1_. A route (0,0), (50,0), (50,30) becomes (50,30), (50,0), (0,0). This also happens
    // when neither end sits on an instance.
    if (reversed)
    {
        std::swap(first, last);
        std::reverse(route_.begin(), route_.end());
    }

    bool accepted = first->onConnect(last);
    if (accepted && !last->onConnect(first))
    {
        // The first end had already accepted, so its side of the link is taken back when the
        // second refuses.
        first->onDisconnect(last);
        accepted = false;
    }
    if (!accepted)
    {
        if (reversed)
        {
            std::reverse(route_.begin(), route_.end());
        }
        return false;
    }

    endpoint1_ = first;
    endpoint2_ = last;
    CrossingIndex::changed();
    // Validation comes before the line enters the ends' lists, as in attachEnds and
    // replaceEndpoint, so canConnect is asked while the line is not yet listed there.
    validate();
    endpoint1_->addConnection(this);
    endpoint2_->addConnection(this);
    simplifyPath();
    // The route's ends may still lie a little off the endpoints, within END_TOLERANCE. This call
    // first turns the endpoints that may turn, and updatePosition then fits the route to their
    // exact positions and directions.
    setRoute(route_);
    updatePosition();
    nameAfterEnds();
    return true;
}

void GraphicsConnection::recordAttachChanges(QUndoCommand*)
{
}

void GraphicsConnection::nameAfterEnds()
{
    setName(uniqueDefaultName());
}

void GraphicsConnection::toggleOffPage()
{
    if (!endpoint1_ || !endpoint2_)
    {
        return;
    }

    ConnectionEndpoint* new1 = nullptr;
    ConnectionEndpoint* new2 = nullptr;
    // The first end alone decides the direction of the switch. An off-page connector is a child
    // item of the endpoint it stands for, so the way back goes through the parent; the cast gives
    // null for a parent of another type.
    if (endpoint1_->type() == OFFPAGE_CONNECTOR_TYPE)
    {
        new1 = dynamic_cast<ConnectionEndpoint*>(endpoint1_->parentItem());
        new2 = dynamic_cast<ConnectionEndpoint*>(endpoint2_->parentItem());
    }
    else
    {
        new1 = endpoint1_->getOffPageConnector();
        new2 = endpoint2_->getOffPageConnector();
    }
    // Both ends move or neither does, so a line never runs from an endpoint to an off-page
    // connector through this switch.
    if (!new1 || !new2)
    {
        return;
    }

    endpoint1_->removeConnection(this);
    endpoint2_->removeConnection(this);
    endpoint1_ = new1;
    endpoint2_ = new2;
    CrossingIndex::changed();
    endpoint1_->addConnection(this);
    endpoint2_->addConnection(this);
    // The connectors set the routing mode as the line comes and goes, and updatePosition branches
    // on that mode, so it runs after both lists have changed.
    updatePosition();
}

void GraphicsConnection::setRoute(QList<QPointF> route)
{
    if (route.size() < 2)
    {
        return;
    }

    const int n = route.size();
    // Both directions point from the end into the line. For (0,0), (40,0), (40,30) the first is
    // (1,0) and the last is (0,-1).
    const QVector2D firstDirection = QVector2D(route.at(1) - route.at(0)).normalized();
    const QVector2D lastDirection = QVector2D(route.at(n - 2) - route.at(n - 1)).normalized();
    // Endpoints that may turn face their connection.
    if (endpoint1_ && !endpoint1_->isDirectionFixed() &&
        QVector2D::dotProduct(firstDirection, endpoint1_->getDirection()) < 0)
    {
        // Only a negative product, an endpoint facing away from its segment, leads here; one at a
        // right angle to it gives 0 and keeps its direction.
        endpoint1_->setDirection(firstDirection);
    }
    if (endpoint2_ && !endpoint2_->isDirectionFixed() &&
        QVector2D::dotProduct(lastDirection, endpoint2_->getDirection()) < 0)
    {
        endpoint2_->setDirection(lastDirection);
    }

    route_ = route;
    updatePath();
}

void GraphicsConnection::updatePosition()
{
    if (!endpoint1_ && !endpoint2_)
    {
        return;
    }

    if (routingMode_ == ROUTING_MODE_OFFPAGE)
    {
        if (!route_.isEmpty())
        {
            // endPosition falls back on the stored route for a lost end, so this form needs a
            // route with points; the branch below needs both endpoints instead.
            setRoute(QList<QPointF>{endPosition(1), endPosition(2)});
        }
        else if (endpoint1_ && endpoint2_)
        {
            setRoute(QList<QPointF>{endpoint1_->scenePos(), endpoint2_->scenePos()});
        }
        return;
    }

    // There is nothing to adapt yet. With only one endpoint createRoute returns at once and the
    // route stays as short as it is.
    if (route_.size() < 2)
    {
        createRoute(endpoint1_, endpoint2_);
        return;
    }

    // The adaptation works on a copy, so an unchanged result leaves the route alone and causes no
    // redraw.
    QList<QPointF> adapted = route_;
    switch (ConnectionRouting::adaptRoute(adapted, endPosition(1), endDirection(1), endPosition(2), endDirection(2)))
    {
    case ConnectionRouting::EndMove::Unchanged:
        break;
    case ConnectionRouting::EndMove::Translated:
        setRoute(adapted);
        break;
    case ConnectionRouting::EndMove::Adapted:
        // simplifyPath works on route_ itself, so the adapted points have to be stored before it
        // runs; setRoute then turns the endpoints and redraws.
        route_ = adapted;
        simplifyPath();
        setRoute(route_);
        break;
    case ConnectionRouting::EndMove::Reroute:
        createRouteFromEnds();
        break;
    }
}

void GraphicsConnection::setName(const QString& name)
{
    // The signal goes out even when the name is the same as before.
    name_ = name;
    emit contentChanged();
}

void GraphicsConnection::setDescription(const QString& description)
{
    description_ = description;
    emit contentChanged();
}

QString GraphicsConnection::name() const
{
    return name_;
}

QString GraphicsConnection::description() const
{
    return description_;
}

void GraphicsConnection::changeConnectionComponentReference(const QString&, const QString&)
{
}

void GraphicsConnection::reconnectEnds(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2)
{
    disconnectEnds();
    endpoint1_ = endpoint1;
    endpoint2_ = endpoint2;
    CrossingIndex::changed();
    attachEnds();
    update();
}

ConnectionEndpoint* GraphicsConnection::endpoint1() const
{
    return endpoint1_;
}

ConnectionEndpoint* GraphicsConnection::endpoint2() const
{
    return endpoint2_;
}

QList<QPointF> GraphicsConnection::route() const
{
    return route_;
}

bool GraphicsConnection::takesEndAt(const QPointF& scenePoint) const
{
    return drag_.takesEndAt(snapPointToGrid(scenePoint));
}

QList<ConnectionEndpoint*> GraphicsConnection::endsBeforeDrop() const
{
    return drag_.endsBeforeDrop();
}

bool GraphicsConnection::isInvalid() const
{
    return invalid_;
}

int GraphicsConnection::getConnectionType() const
{
    // The second end is asked only when the first is missing or has no defined type.
    if (endpoint1_ && endpoint1_->getType() != ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
    {
        return endpoint1_->getType();
    }
    return endpoint2_ ? endpoint2_->getType() : ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED;
}

GraphicsConnection::RoutingMode GraphicsConnection::getRoutingMode() const
{
    return routingMode_;
}

bool GraphicsConnection::isOffPage() const
{
    return routingMode_ == ROUTING_MODE_OFFPAGE;
}

void GraphicsConnection::setRoutingMode(RoutingMode mode)
{
    // Only the mode is stored: the route follows at the next updatePosition, the colour at the
    // next setDefaultColor.
    routingMode_ = mode;
}

bool GraphicsConnection::isImported() const
{
    return imported_;
}

void GraphicsConnection::setImported(bool imported)
{
    imported_ = imported;
    setDefaultColor();
}

void GraphicsConnection::setDefaultColor()
{
    // The order of the tests is the order of precedence: an imported line that is invalid shows
    // red, and blue while it is selected.
    QColor color = Qt::black;
    if (isSelected())
    {
        color = Qt::blue;
    }
    else if (invalid_)
    {
        color = Qt::red;
    }
    else if (routingMode_ == ROUTING_MODE_OFFPAGE || imported_)
    {
        color = OFFPAGE_COLOR;
    }
    else if (getConnectionType() == ConnectionEndpoint::ENDPOINT_TYPE_COM)
    {
        color = COM_COLOR;
    }

    // Starting from the current pen keeps its width, such as the 1 of an ad hoc line.
    QPen linePen = pen();
    linePen.setColor(color);
    setPen(linePen);
}

void GraphicsConnection::validate()
{
    if (endpoint1_ && endpoint2_)
    {
        // Both ends have to agree, since each judges the other by its own rules.
        invalid_ = !(endpoint1_->canConnect(endpoint2_) && endpoint2_->canConnect(endpoint1_));
    }
    else
    {
        // A connection that lost an end answers for the end that is left.
        const ConnectionEndpoint* remaining = endpoint1_ ? endpoint1_ : endpoint2_;
        invalid_ = remaining && remaining->isInvalid();
    }

    // The colour depends on invalid_, so it is set after the verdict.
    setDefaultColor();
    if (endpoint1_)
    {
        endpoint1_->updateInterface();
    }
    if (endpoint2_)
    {
        endpoint2_->updateInterface();
    }
}

void GraphicsConnection::disconnectEnds()
{
    // Each end is told of the other while both pointers still stand; they are cleared only at the
    // end. With no ends attached the call changes nothing but the crossing revision, so it can be
    // repeated.
    if (endpoint1_)
    {
        endpoint1_->removeConnection(this);
        if (endpoint2_)
        {
            endpoint1_->onDisconnect(endpoint2_);
        }
        endpoint1_->setSelectionHighlight(false);
    }
    if (endpoint2_)
    {
        endpoint2_->removeConnection(this);
        if (endpoint1_)
        {
            endpoint2_->onDisconnect(endpoint1_);
        }
        endpoint2_->setSelectionHighlight(false);
    }
    endpoint1_ = nullptr;
    endpoint2_ = nullptr;
    CrossingIndex::changed();
}

void GraphicsConnection::setEndpoint1(ConnectionEndpoint* endpoint)
{
    replaceEndpoint(endpoint1_, endpoint2_, endpoint);
}

void GraphicsConnection::setEndpoint2(ConnectionEndpoint* endpoint)
{
    replaceEndpoint(endpoint2_, endpoint1_, endpoint);
}

void GraphicsConnection::forgetEndpoint(ConnectionEndpoint* endpoint)
{
    // The endpoint is already being destroyed, so none of its methods is called here. Both ends
    // are tested because the same endpoint may stand at either. The route stays, and the free end
    // is then painted as a red square.
    if (endpoint1_ == endpoint)
    {
        endpoint1_ = nullptr;
    }
    if (endpoint2_ == endpoint)
    {
        endpoint2_ = nullptr;
    }
    CrossingIndex::changed();
    update();
}

QString GraphicsConnection::createDefaultName() const
{
    if (!endpoint1_ || !endpoint2_)
    {
        const ConnectionEndpoint* remaining = endpoint1_ ? endpoint1_ : endpoint2_;
        return remaining ? endName(remaining) : QString();
    }

    // The end on an instance is named first: port clk on instance U1 and a diagram port rst give
    // U1_clk_to_rst whichever of them is endpoint1_. With both on instances endpoint1_ leads, with
    // neither endpoint2_ does.
    const bool firstOnInstance = endpoint1_->getOwnerItem() != nullptr;
    const ConnectionEndpoint* a = firstOnInstance ? endpoint1_ : endpoint2_;
    const ConnectionEndpoint* b = firstOnInstance ? endpoint2_ : endpoint1_;
    return endName(a) + QStringLiteral("_to_") + endName(b);
}

QString GraphicsConnection::uniqueName(const QString& wanted) const
{
    return wanted;
}

QString GraphicsConnection::uniqueDefaultName() const
{
    return uniqueName(createDefaultName());
}

bool GraphicsConnection::hasDefaultName() const
{
    const QString current = name();
    // Both forms count, because a subclass's uniqueName may have altered the default name when the
    // line took it.
    return current == createDefaultName() || current == uniqueDefaultName();
}

void GraphicsConnection::beginUpdatePosition()
{
    drag_.beginItemMove();
}

QUndoCommand* GraphicsConnection::endUpdatePosition(QUndoCommand* parent)
{
    return drag_.endItemMove(parent);
}

void GraphicsConnection::createRoute(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2)
{
    if (!endpoint1 || !endpoint2)
    {
        return;
    }

    const QPointF p1 = endpoint1->scenePos();
    const QPointF p2 = endpoint2->scenePos();
    // Ends that may turn are made to face each other horizontally. From (0,0) to (100,50) the
    // first looks right and the second left; equal x counts as rightwards.
    const bool rightwards = p2.x() >= p1.x();
    if (!endpoint1->isDirectionFixed())
    {
        endpoint1->setDirection(QVector2D(rightwards ? 1.0f : -1.0f, 0.0f));
    }
    if (!endpoint2->isDirectionFixed())
    {
        endpoint2->setDirection(QVector2D(rightwards ? -1.0f : 1.0f, 0.0f));
    }
    createRoute(p1, p2, endpoint1->getDirection(), endpoint2->getDirection());
}

void GraphicsConnection::createRoute(const QPointF& p1, const QPointF& p2, const QVector2D& dir1,
    const QVector2D& dir2)
{
    // The new route is stored and drawn directly, not through setRoute, so the endpoints are not
    // turned here.
    route_ = ConnectionRouting::createRoute(p1, p2, dir1, dir2);
    simplifyPath();
    updatePath();
}

void GraphicsConnection::simplifyPath()
{
    if (ConnectionRouting::simplifyPath(route_))
    {
        // The part picked by the drag was chosen on the route before it was simplified and may no
        // longer fit its points.
        drag_.forgetPickedPart();
    }
}

void GraphicsConnection::fixOverlap()
{
    if (routingMode_ != ROUTING_MODE_NORMAL || !scene())
    {
        return;
    }

    QList<QList<QPointF>> obstacles;
    const QList<QGraphicsItem*> items = scene()->items();
    for (QGraphicsItem* item : items)
    {
        auto* other = dynamic_cast<GraphicsConnection*>(item);
        // Lines that share an endpoint are no obstacles, since they meet there in any case.
        if (other && other != this && !sharesEndpointWith(other))
        {
            obstacles.append(other->route_);
        }
    }
    ConnectionRouting::fixOverlap(route_, obstacles);
    updatePath();
}

void GraphicsConnection::fixOverlaps(const QList<GraphicsConnection*>& lines,
    const QList<GraphicsConnection*>& sceneLines)
{
    ObstacleIndex obstacles;
    for (const GraphicsConnection* other : sceneLines)
    {
        obstacles.add(other, other->route_);
    }
    for (GraphicsConnection* line : lines)
    {
        if (line->routingMode_ != ROUTING_MODE_NORMAL || !line->scene())
        {
            continue;
        }
        // The lines that share an end with this one are those its ends hold.
        QVector<const void*> ignored{line};
        for (const ConnectionEndpoint* end : {line->endpoint1_, line->endpoint2_})
        {
            // A missing end contributes no lines.
            for (const GraphicsConnection* other : end ? end->getConnections() : QList<GraphicsConnection*>())
            {
                ignored.append(other);
            }
        }
        QList<QPointF> route = line->route_;
        if (ConnectionRouting::fixOverlap(route, obstacles, ignored))
        {
            // The index still holds the old segments, so they are removed with the old route_
            // before it is replaced. Lines later in the list then keep clear of the new course.
            obstacles.remove(line, line->route_);
            obstacles.add(line, route);
            line->route_ = route;
            line->updatePath();
        }
    }
}

QPointF GraphicsConnection::connectionPoint(const QPointF& otherEnd) const
{
    QList<QPointF> candidates;
    // isNull is true for exactly (0,0), so that point gets one of the route's two ends instead of
    // the middle of a segment.
    if (otherEnd.isNull() || routingMode_ == ROUTING_MODE_OFFPAGE || route_.size() < 2)
    {
        if (!route_.isEmpty())
        {
            candidates << route_.first() << route_.last();
        }
    }
    else
    {
        // The middles of the segments are the candidates. The route (0,0), (40,0), (40,30) offers
        // (20,0) and (40,15), and for another end at (60,15) the second wins with a distance of
        // 20.
        for (int i = 0; i + 1 < route_.size(); ++i)
        {
            candidates.append((route_.at(i) + route_.at(i + 1)) / 2);
        }
    }

    QPointF nearest;
    // A negative distance means no candidate has been seen yet. On a tie the earlier one stays,
    // and an empty route returns (0,0).
    qreal nearestDistance = -1;
    for (const QPointF& candidate : candidates)
    {
        const qreal distance = QLineF(candidate, otherEnd).length();
        if (nearestDistance < 0 || distance < nearestDistance)
        {
            nearest = candidate;
            nearestDistance = distance;
        }
    }
    return nearest;
}

void GraphicsConnection::mousePressEvent(QGraphicsSceneMouseEvent* mouseEvent)
{
    drag_.press(snapPointToGrid(mouseEvent->scenePos()));
    QGraphicsPathItem::mousePressEvent(mouseEvent);
}

void GraphicsConnection::mouseMoveEvent(QGraphicsSceneMouseEvent* mouseEvent)
{
    // The lock stops only the moving; a press still reaches the base class, so the line can be
    // selected in a protected diagram.
    if (isLocked())
    {
        return;
    }

    drag_.move(snapPointToGrid(mouseEvent->scenePos()));
    QGraphicsPathItem::mouseMoveEvent(mouseEvent);
}

void GraphicsConnection::mouseReleaseEvent(QGraphicsSceneMouseEvent* mouseEvent)
{
    drag_.release();
    QGraphicsPathItem::mouseReleaseEvent(mouseEvent);
}

QVariant GraphicsConnection::itemChange(GraphicsItemChange change, const QVariant& value)
{
    if (change == ItemSelectedHasChanged)
    {
        // The notice comes after the change, so isSelected() already gives the new state when the
        // colour is chosen.
        setDefaultColor();
        const bool selected = value.toBool();
        if (endpoint1_)
        {
            endpoint1_->setSelectionHighlight(selected);
        }
        if (endpoint2_)
        {
            endpoint2_->setSelectionHighlight(selected);
        }
    }
    // A line taken out of the scene leaves the others' order as it was.
    if ((change == ItemSceneHasChanged && value.value<QGraphicsScene*>()) || change == ItemParentHasChanged ||
        change == ItemZValueHasChanged)
    {
        StackingPlace::stackingChanged();
    }
    if (change == ItemSceneHasChanged || change == ItemParentHasChanged || change == ItemZValueHasChanged ||
        change == ItemTransformHasChanged || change == ItemPositionHasChanged)
    {
        // Leaving the scene counts here too, because the marks other lines drew for this one have
        // to go.
        CrossingIndex::changed();
    }
    return QGraphicsPathItem::itemChange(change, value);
}

DesignDiagram* GraphicsConnection::getDiagram() const
{
    return diagram_;
}

void GraphicsConnection::applyItemSettings()
{
    setZValue(CONNECTION_Z);
    setFlag(ItemIsSelectable);
    setPen(QPen(Qt::black, DEFAULT_PEN_WIDTH, Qt::SolidLine));
}

void GraphicsConnection::updatePath()
{
    CrossingIndex::changed();
    // drawnRoute_ still holds the previous route at this point and has to be passed on before the
    // next line overwrites it.
    MovedRoutes::routeChanging(this, drawnRoute_);
    drawnRoute_ = route_;
    if (route_.isEmpty())
    {
        setPath(QPainterPath());
    }
    else
    {
        // Route points are scene points used unchanged as item coordinates, which fits as long as
        // the item has no offset of its own.
        QPainterPath path(route_.first());
        for (int i = 1; i < route_.size(); ++i)
        {
            path.lineTo(route_.at(i));
        }
        // The path is stored as the outline of a thin stroke. An open line with bends would count
        // as a filled area in the item's shape, and a click between its bends would hit it.
        setPath(QPainterPathStroker().createStroke(path));
    }
    routeChanged();
}

void GraphicsConnection::routeChanged()
{
}

void GraphicsConnection::attachEnds()
{
    // The answers of onConnect are not looked at here, unlike in connectEnds: a pair that refuses
    // is attached all the same, and validate judges it by canConnect.
    if (endpoint1_ && endpoint2_)
    {
        endpoint1_->onConnect(endpoint2_);
        endpoint2_->onConnect(endpoint1_);
    }
    validate();
    if (endpoint1_)
    {
        endpoint1_->addConnection(this);
    }
    if (endpoint2_)
    {
        endpoint2_->addConnection(this);
    }
}

void GraphicsConnection::replaceEndpoint(ConnectionEndpoint*& end, ConnectionEndpoint* other,
    ConnectionEndpoint* endpoint)
{
    if (end)
    {
        end->removeConnection(this);
        if (other)
        {
            end->onDisconnect(other);
        }
    }
    // end is a reference to endpoint1_ or endpoint2_, so this assignment changes the member, and
    // validate and updatePosition below already see the new endpoint.
    end = endpoint;
    CrossingIndex::changed();
    if (end)
    {
        if (other)
        {
            end->onConnect(other);
        }
        validate();
        end->addConnection(this);
    }
    updatePosition();
    // The default name of the new ends replaces whatever name the line had, even one that was
    // given to it.
    setName(uniqueDefaultName());
}

void GraphicsConnection::createRouteFromEnds()
{
    // With both endpoints, those that may turn are set to face each other first. Otherwise the
    // lost end keeps its stored point and direction.
    if (endpoint1_ && endpoint2_)
    {
        createRoute(endpoint1_, endpoint2_);
    }
    else
    {
        createRoute(endPosition(1), endPosition(2), endDirection(1), endDirection(2));
    }
}

QPointF GraphicsConnection::endPosition(int end) const
{
    const ConnectionEndpoint* endpoint = end == 1 ? endpoint1_ : endpoint2_;
    if (endpoint)
    {
        return endpoint->scenePos();
    }
    // A lost end is read from the route, so callers need a route with points when an endpoint is
    // missing.
    return end == 1 ? route_.first() : route_.last();
}

QVector2D GraphicsConnection::endDirection(int end) const
{
    const ConnectionEndpoint* endpoint = end == 1 ? endpoint1_ : endpoint2_;
    if (endpoint)
    {
        return endpoint->getDirection();
    }
    // A lost end keeps facing along its stub.
    const int n = route_.size();
    if (n < 2)
    {
        return QVector2D();
    }
    return end == 1 ? QVector2D(route_.at(1) - route_.at(0)).normalized()
                    : QVector2D(route_.at(n - 2) - route_.at(n - 1)).normalized();
}

bool GraphicsConnection::isLocked() const
{
    // A line without a diagram counts as unlocked.
    return diagram_ && diagram_->isProtected();
}

void GraphicsConnection::paint(QPainter* painter, const QStyleOptionGraphicsItem* option, QWidget* widget)
{
    // No selection frame: a selected line shows in blue.
    QStyleOptionGraphicsItem plainOption(*option);
    plainOption.state = QStyle::State_None;
    QGraphicsPathItem::paint(painter, &plainOption, widget);

    if (!isSelected() && routingMode_ == ROUTING_MODE_NORMAL)
    {
        drawJumps(painter);
    }

    if (route_.isEmpty())
    {
        return;
    }
    // A free end shows as a small red square.
    const QSizeF freeEndSize(4, 4);
    if (!endpoint1_)
    {
        // The square is centred on the end: for (40,30) it covers (38,28) to (42,32).
        painter->fillRect(QRectF(route_.first() - QPointF(2, 2), freeEndSize), Qt::red);
    }
    if (!endpoint2_)
    {
        painter->fillRect(QRectF(route_.last() - QPointF(2, 2), freeEndSize), Qt::red);
    }
}

void GraphicsConnection::drawJumps(QPainter* painter)
{
    if (!scene())
    {
        return;
    }
    // The marks are searched again only when something has raised the revision since; repaints in
    // between use the cached ones.
    if (crossingsRevision_ != CrossingIndex::revision())
    {
        findCrossings();
    }
    CrossingMarks::draw(painter, crossings_, pen().width());
}

void GraphicsConnection::findCrossings()
{
    // In stacking order, by bounding rectangle: the scene's index leaves hidden items out, and
    // the segment tests find the exact crossings anyway.
    crossings_.clear();
    const QRectF bounds = sceneBoundingRect();
    const bool thickPen = pen().widthF() >= 3;
    for (const CrossingIndex::Entry& entry : CrossingIndex::entries(scene()))
    {
        // The rectangles are a cheap first test that spares distant items the segment tests.
        if (entry.item == this || !entry.bounds.intersects(bounds))
        {
            continue;
        }
        if (const GraphicsConnection* other = entry.connection)
        {
            // A crossing counts as thick only if both pens are at least 3 wide, so the default
            // width of 2 never does.
            const bool thick = thickPen && other->pen().widthF() >= 3;
            CrossingMarks::addConnectionCrossings(crossings_, route_, other->route_, sharesEndpointWith(other), thick);
        }
        else
        {
            CrossingMarks::addBoxCrossings(crossings_, route_, entry.boxRect);
        }
    }
    // Noted after the search, so that the next paint takes the marks as current.
    crossingsRevision_ = CrossingIndex::revision();
}

bool GraphicsConnection::sharesEndpointWith(const GraphicsConnection* other) const
{
    const QList<const ConnectionEndpoint*> own{endpoint1_, endpoint2_};
    for (const ConnectionEndpoint* end : own)
    {
        // Null ends are skipped; otherwise two lines that each lost an end would count as sharing
        // one.
        if (end && (end == other->endpoint1_ || end == other->endpoint2_))
        {
            return true;
        }
    }
    return false;
}
