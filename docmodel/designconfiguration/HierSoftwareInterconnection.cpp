#include "HierSoftwareInterconnection.h"

#include <docmodel/design/ActiveInterface.h>

HierSoftwareInterconnection::HierSoftwareInterconnection(const SoftwareConnection::Names& names) : names_(names) {}

HierSoftwareInterconnection::HierSoftwareInterconnection(const SoftwareConnection::Names& names,
    const QString& name, const QString& displayName, const QString& description, const QString& topInterfaceRef,
    QSharedPointer<ActiveInterface> interface, const QPointF& position, const QVector2D& direction,
    const QList<QPointF>& route) :
    Interconnection(name, interface, displayName, description),
    names_(names),
    data_{topInterfaceRef, position, direction}
{
    setRoute(route);
}

HierSoftwareInterconnection::HierSoftwareInterconnection(const SoftwareConnection::Names& names,
    const QDomNode& node) :
    names_(names),
    data_(SoftwareConnection::readHierConnection(node, *this, names))
{
}

HierSoftwareInterconnection::HierSoftwareInterconnection(const HierSoftwareInterconnection& other) = default;

HierSoftwareInterconnection& HierSoftwareInterconnection::operator=(const HierSoftwareInterconnection& other)
{
    if (this != &other)
    {
        Interconnection::operator=(other);
        data_ = other.data_;
    }
    return *this;
}

HierSoftwareInterconnection::~HierSoftwareInterconnection() = default;

QString HierSoftwareInterconnection::type() const { return names_.element; }

void HierSoftwareInterconnection::write(QXmlStreamWriter& writer) const
{
    SoftwareConnection::writeHierConnection(writer, *this, data_, names_);
}

const QString& HierSoftwareInterconnection::getTopInterfaceRef() const { return data_.topInterfaceRef; }
void HierSoftwareInterconnection::setTopInterfaceRef(const QString& interfaceName)
{
    data_.topInterfaceRef = interfaceName;
}
const QPointF& HierSoftwareInterconnection::getPosition() const { return data_.position; }
void HierSoftwareInterconnection::setPosition(const QPointF& position) { data_.position = position; }
const QVector2D& HierSoftwareInterconnection::getDirection() const { return data_.direction; }
void HierSoftwareInterconnection::setDirection(const QVector2D& direction) { data_.direction = direction; }

QSharedPointer<ActiveInterface> HierSoftwareInterconnection::getInterface() const { return getStartInterface(); }

void HierSoftwareInterconnection::setInterface(QSharedPointer<ActiveInterface> interface)
{
    setStartInterface(interface);
}

QList<QPointF> HierSoftwareInterconnection::getRoute() const
{
    return getStartInterface() ? getStartInterface()->getRoute() : QList<QPointF>();
}

void HierSoftwareInterconnection::setRoute(const QList<QPointF>& route)
{
    if (getStartInterface())
    {
        getStartInterface()->setRoute(route);
    }
}
