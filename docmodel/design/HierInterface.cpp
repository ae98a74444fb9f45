/*
 * Holds a bus reference with its presence and description, and keeps the drawn route as a group of
 * position entries in the inherited vendor extensions. No separate copy of the route exists, so
 * reading parses the entries again and writing replaces the group.
 */
#include "HierInterface.h"

#include "CoordinateText.h"
#include "VendorData.h"

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>

namespace
{
// Reader and writer of the route find each other through these two names, so both methods have to
// use them.
const QString ROUTE = QStringLiteral("corvena:route");
const QString POSITION = QStringLiteral("corvena:position");
}

HierInterface::HierInterface(QString busRef) : busRef_(busRef) {}

HierInterface::~HierInterface() = default;

bool HierInterface::operator==(const HierInterface& other) const
{
    // Uses the same comparison as operator<, so two interfaces are equal exactly when neither
    // sorts before the other. "Bus_A" equals "bus_a" even if their descriptions or routes differ.
    return busRef_.compare(other.busRef_, Qt::CaseInsensitive) == 0;
}

bool HierInterface::operator!=(const HierInterface& other) const { return !(*this == other); }

bool HierInterface::operator<(const HierInterface& other) const
{
    return busRef_.compare(other.busRef_, Qt::CaseInsensitive) < 0;
}

QString HierInterface::getBusReference() const { return busRef_; }
void HierInterface::setBusReference(const QString& busRef) { busRef_ = busRef; }
QString HierInterface::getIsPresent() const { return isPresent_; }
void HierInterface::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }
QString HierInterface::getDescription() const { return description_; }
void HierInterface::setDescription(const QString& description) { description_ = description; }

QList<QPointF> HierInterface::getRoute() const
{
    QList<QPointF> route;
    for (const auto& member : VendorData::groupMembers(*getVendorExtensions(), ROUTE, POSITION))
    {
        // Members of another type are passed over, so they add no point.
        if (const auto position = member.dynamicCast<CorvenaPlaceholder>())
        {
            route.append(QPointF(CoordinateText::parse(position->getAttributeValue(QStringLiteral("x"))),
                CoordinateText::parse(position->getAttributeValue(QStringLiteral("y")))));
        }
    }
    return route;
}

void HierInterface::setRoute(QList<QPointF> route)
{
    // Removal comes before the test for an empty route; that is how an empty route clears the old
    // one.
    VendorData::removeFirst(*getVendorExtensions(), ROUTE);
    if (route.isEmpty())
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(ROUTE));
    for (const QPointF& point : route)
    {
        QSharedPointer<CorvenaPlaceholder> position(new CorvenaPlaceholder(POSITION));
        // The point (10.9, -3.7) is stored as x "10" and y "-3".
        position->setAttribute(QStringLiteral("x"), QString::number(static_cast<qint64>(point.x())));
        position->setAttribute(QStringLiteral("y"), QString::number(static_cast<qint64>(point.y())));
        group->addToGroup(position);
    }
    getVendorExtensions()->append(group);
}
