#include "ConnectionRoute.h"

#include <docmodel/common/General.h>

#include <QXmlStreamWriter>

ConnectionRoute::ConnectionRoute(const QString& name) : name_(name) {}

ConnectionRoute::~ConnectionRoute() = default;

ConnectionRoute* ConnectionRoute::clone() const { return new ConnectionRoute(*this); }

QString ConnectionRoute::type() const { return QStringLiteral("corvena:route"); }

void ConnectionRoute::write(QXmlStreamWriter& writer) const
{
    writer.writeStartElement(type());
    writer.writeAttribute(QStringLiteral("corvena:connRef"), name_);
    writer.writeAttribute(QStringLiteral("corvena:offPage"), General::bool2Str(offpage_));
    for (const QPointF& point : route_)
    {
        writer.writeEmptyElement(QStringLiteral("corvena:position"));
        writer.writeAttribute(QStringLiteral("x"), QString::number(point.x(), 'g', 6));
        writer.writeAttribute(QStringLiteral("y"), QString::number(point.y(), 'g', 6));
    }
    writer.writeEndElement();
}

QString ConnectionRoute::name() const { return name_; }
void ConnectionRoute::setName(const QString& name) { name_ = name; }
bool ConnectionRoute::isOffpage() const { return offpage_; }
void ConnectionRoute::setOffpage(bool offpage) { offpage_ = offpage; }
QList<QPointF> ConnectionRoute::getRoute() const { return route_; }
void ConnectionRoute::setRoute(const QList<QPointF>& route) { route_ = route; }
void ConnectionRoute::addPoint(const QPointF& point) { route_.append(point); }
