/*
 * Gives the shared hierarchical interconnection its COM element and attribute names, which each
 * constructor hands to the base class ahead of its own arguments; reading and storing are left to
 * that base.
 */
#include "HierComInterconnection.h"

namespace
{
// The order of the strings matters. They exist only once this file's statics are initialised, so
// other files' static objects must not construct this class.
const SoftwareConnection::Names names{QStringLiteral("corvena:hierComConnection"),
    QStringLiteral("corvena:activeComInterface"), QString(), QStringLiteral("comRef")};
}

HierComInterconnection::HierComInterconnection() : HierSoftwareInterconnection(names) {}

HierComInterconnection::HierComInterconnection(const QString& name, const QString& displayName,
    const QString& description, const QString& topInterfaceRef, QSharedPointer<ActiveInterface> interface,
    const QPointF& position, const QVector2D& direction, const QList<QPointF>& route) :
    HierSoftwareInterconnection(names, name, displayName, description, topInterfaceRef, interface, position,
        direction, route)
{
}

HierComInterconnection::HierComInterconnection(const QDomNode& node) :
    HierSoftwareInterconnection(names, node)
{
}

HierComInterconnection::~HierComInterconnection() = default;

HierComInterconnection* HierComInterconnection::clone() const { return new HierComInterconnection(*this); }
