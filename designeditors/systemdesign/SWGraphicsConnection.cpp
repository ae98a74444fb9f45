/*
 * Ties a drawn connection to two design records, its interconnection and its route. The
 * constructor with records first brings them and the drawing into line. After that the setters
 * write to both sides, while the name and description getters prefer the record over the base
 * class's own copy. A line built from two points has neither record, so the methods that touch the
 * records test the pointers first.
 */
#include "SWGraphicsConnection.h"

#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

SWGraphicsConnection::SWGraphicsConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    QSharedPointer<Interconnection> interconnection, QSharedPointer<ConnectionRoute> route, bool autoConnect,
    DesignDiagram* parent)
    : GraphicsConnection(endpoint1, endpoint2, autoConnect, interconnection->name(), interconnection->description(),
          parent),
      interconnection_(interconnection),
      route_(route)
{
    // The generated default name goes into the design too, or item and design would disagree.
    if (interconnection_->name().isEmpty())
    {
        // Qualified on purpose: the override would read the still empty name back from the record.
        interconnection_->setName(GraphicsConnection::name());
    }
    // Ends already at the off-page connectors are drawn off-page; a toggle would take them back.
    if (route_->isOffpage())
    {
        if (!isOffPage())
        {
            // The base call changes the drawing alone; the override would also flip the record's
            // mark from true to false.
            GraphicsConnection::toggleOffPage();
        }
    }
    else
    {
        GraphicsConnection::setRoute(route_->getRoute());
    }
}

SWGraphicsConnection::SWGraphicsConnection(const QPointF& p1, const QVector2D& dir1, const QPointF& p2,
    const QVector2D& dir2, DesignDiagram* parent)
    : GraphicsConnection(p1, dir1, p2, dir2, parent)
{
}

SWGraphicsConnection::~SWGraphicsConnection() = default;

void SWGraphicsConnection::toggleOffPage()
{
    if (route_)
    {
        // Inverts the mark instead of setting it from the drawing, so record and drawing must
        // agree before the call to agree after it.
        route_->setOffpage(!route_->isOffpage());
    }
    GraphicsConnection::toggleOffPage();
}

void SWGraphicsConnection::routeChanged()
{
    if (route_)
    {
        route_->setRoute(route());
    }
}

void SWGraphicsConnection::setName(const QString& name)
{
    GraphicsConnection::setName(name);
    if (interconnection_)
    {
        interconnection_->setName(name);
    }
    if (route_)
    {
        // The route record carries the connection's name too, so both records are renamed
        // together.
        route_->setName(name);
    }
    emit contentChanged();
}

void SWGraphicsConnection::setDescription(const QString& description)
{
    if (interconnection_)
    {
        interconnection_->setDescription(description);
    }
    GraphicsConnection::setDescription(description);
    emit contentChanged();
}

QString SWGraphicsConnection::name() const
{
    // With a record, a name set directly on it shows here at once, without going through setName.
    return interconnection_ ? interconnection_->name() : GraphicsConnection::name();
}

QString SWGraphicsConnection::description() const
{
    return interconnection_ ? interconnection_->description() : GraphicsConnection::description();
}

void SWGraphicsConnection::changeConnectionComponentReference(const QString& oldName, const QString& newName)
{
    if (interconnection_)
    {
        interconnection_->changeInterfaceComponentReferences(oldName, newName);
    }
}

QSharedPointer<ConnectionRoute> SWGraphicsConnection::getRouteExtension() const
{
    return route_;
}
