#include "RecordedConnection.h"

#include "RecordsRestoreCommand.h"
#include "UniqueName.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>

#include <docmodel/common/NameGroup.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QMultiHash>

namespace
{
// The lines drawn for each design element.
QMultiHash<const NameGroup*, RecordedConnection*>& linesOf()
{
    static QMultiHash<const NameGroup*, RecordedConnection*> lines;
    return lines;
}
}

RecordedConnection::RecordedConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    bool autoConnect, QSharedPointer<NameGroup> element, QSharedPointer<ConnectionRoute> route,
    DesignDiagram* parent)
    : GraphicsConnection(endpoint1, endpoint2, autoConnect, element->name(), element->description(), parent),
      element_(element),
      route_(route)
{
    GraphicsConnection::setRoute(route_->getRoute());
    linesOf().insert(element_.data(), this);
}

RecordedConnection::~RecordedConnection()
{
    linesOf().remove(element_.data(), this);
}

RecordedConnection::Placement RecordedConnection::placement() const
{
    return Placement{endpoint1(), endpoint2(), route()};
}

bool RecordedConnection::restorePlacement(const Placement& placement)
{
    if (!placement.endpoint1 || !placement.endpoint2)
    {
        return false;
    }
    reconnectEnds(placement.endpoint1, placement.endpoint2);
    setRoute(placement.route);
    updatePosition();
    return true;
}

QSharedPointer<NameGroup> RecordedConnection::element() const
{
    return element_;
}

void RecordedConnection::standFor(QSharedPointer<NameGroup> element)
{
    linesOf().remove(element_.data(), this);
    element_ = element;
    linesOf().insert(element_.data(), this);
    GraphicsConnection::setName(element_->name());
}

void RecordedConnection::recordAttachChanges(QUndoCommand* command)
{
    if (attachNoted_)
    {
        new RecordsRestoreCommand<ConnectionRecords>(beforeAttach_, afterAttach_, command);
    }
    attachNoted_ = false;
}

void RecordedConnection::nameAfterEnds()
{
    const QSharedPointer<NameGroup> former = element_;
    const QList<QSharedPointer<ConnectionRoute>> routes = routesOfTheLines();
    const QSharedPointer<Design> design = getDiagram() ? getDiagram()->getDesign() : QSharedPointer<Design>();
    beforeAttach_ = ConnectionRecords(this, {former}, routes, design);
    recordEnds(design);
    QList<QSharedPointer<NameGroup>> elements {former};
    if (element_ != former)
    {
        elements.append(element_);
    }
    afterAttach_ = ConnectionRecords(this, elements, routes, design);
    attachNoted_ = true;
}

QString RecordedConnection::freeDefaultName(const Design& design) const
{
    return UniqueName::forConnection(createDefaultName(), design, UniqueName::scopeOf(*element_));
}

QString RecordedConnection::uniqueName(const QString& wanted) const
{
    const QSharedPointer<Design> design = getDiagram() ? getDiagram()->getDesign() : QSharedPointer<Design>();
    return design ? UniqueName::forConnection(wanted, *design, UniqueName::scopeOf(*element_), element_.data())
                  : wanted;
}

QList<QSharedPointer<ConnectionRoute>> RecordedConnection::routesOfTheLines() const
{
    QList<QSharedPointer<ConnectionRoute>> routes {route_};
    for (RecordedConnection* other : otherLines())
    {
        routes.append(other->route_);
    }
    return routes;
}

void RecordedConnection::toggleOffPage()
{
    route_->setOffpage(!route_->isOffpage());
    GraphicsConnection::toggleOffPage();
}

void RecordedConnection::routeChanged()
{
    route_->setRoute(route());
}

void RecordedConnection::setName(const QString& name)
{
    // The base tells of the change first, before the records follow.
    GraphicsConnection::setName(name);
    element_->setName(name);
    route_->setName(name);
    for (RecordedConnection* line : otherLines())
    {
        line->route_->setName(name);
    }
    emit contentChanged();
}

void RecordedConnection::setDescription(const QString& description)
{
    element_->setDescription(description);
    emit contentChanged();
}

QString RecordedConnection::name() const
{
    return element_->name();
}

QString RecordedConnection::description() const
{
    return element_->description();
}

QSharedPointer<ConnectionRoute> RecordedConnection::getConnectionRoute() const
{
    return route_;
}

QList<RecordedConnection*> RecordedConnection::otherLines() const
{
    QList<RecordedConnection*> others;
    if (!scene())
    {
        return others;
    }
    for (auto line = linesOf().constFind(element_.data()); line != linesOf().cend() && line.key() == element_.data();
         ++line)
    {
        if (line.value() != this && line.value()->scene() == scene())
        {
            others.append(line.value());
        }
    }
    return others;
}

QString RecordedConnection::ownerName(const ConnectionEndpoint* end)
{
    return end->getOwnerItem() ? end->getOwnerItem()->name() : QString();
}
