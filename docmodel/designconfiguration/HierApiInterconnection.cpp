/*
 * Binds the API element and attribute names to the shared hierarchical interconnection: each
 * constructor passes them to the base class with its own arguments, and no other behaviour is
 * added here.
 */
#include "HierApiInterconnection.h"

namespace
{
// Matched by position. Built during static initialisation, so no static object in another source
// file may construct this class.
const SoftwareConnection::Names names{QStringLiteral("corvena:hierApiDependency"),
    QStringLiteral("corvena:activeApiInterface"), QString(), QStringLiteral("apiRef")};
}

HierApiInterconnection::HierApiInterconnection() : HierSoftwareInterconnection(names) {}

HierApiInterconnection::HierApiInterconnection(const QString& name, const QString& displayName,
    const QString& description, const QString& topInterfaceRef, QSharedPointer<ActiveInterface> interface,
    const QPointF& position, const QVector2D& direction, const QList<QPointF>& route) :
    HierSoftwareInterconnection(names, name, displayName, description, topInterfaceRef, interface, position,
        direction, route)
{
}

HierApiInterconnection::HierApiInterconnection(const QDomNode& node) :
    HierSoftwareInterconnection(names, node)
{
}

HierApiInterconnection::~HierApiInterconnection() = default;

HierApiInterconnection* HierApiInterconnection::clone() const { return new HierApiInterconnection(*this); }
