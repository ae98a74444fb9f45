/*
 * Reads and writes software connections, with the element and attribute names supplied by the
 * caller in Names. For a plain connection, readConnection passes each end point it finds to a
 * callback, where placeInterface can sort it into start or end. The functions writeConnectionStart
 * and writeEndInterface put the two ends back, in that order, inside an element that the caller
 * opens and closes. A hierarchical connection is handled whole by readHierConnection and
 * writeHierConnection, split between the Interconnection and HierData.
 */
#include "SoftwareConnection.h"

#include "RecordXml.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/General.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/XmlUtils.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Interconnection.h>

#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QXmlStreamWriter>

namespace
{
QString attribute(const QDomNode& node, const QString& name)
{
    return node.attributes().namedItem(name).nodeValue();
}

void readNameGroup(const QDomNode& node, Interconnection& connection)
{
    connection.setName(childText(node, QStringLiteral("ipxact:name")));
    connection.setDisplayName(childText(node, QStringLiteral("ipxact:displayName")));
    connection.setDescription(childText(node, QStringLiteral("ipxact:description")));
}

QSharedPointer<ActiveInterface> readActiveInterface(const QDomNode& node, const QString& reference)
{
    // A null node or one without the attributes gives an interface with empty references, not a
    // null pointer.
    return QSharedPointer<ActiveInterface>(
        new ActiveInterface(attribute(node, QStringLiteral("componentRef")), attribute(node, reference)));
}

void writeActiveInterface(QXmlStreamWriter& writer, const QString& elementName, const QString& reference,
    const QSharedPointer<ActiveInterface>& interface)
{
    // Written even for a null interface, to hold its place: if a missing start were left out, the
    // end's element would come first and be read back as the start.
    writer.writeEmptyElement(elementName);
    writer.writeAttribute(QStringLiteral("componentRef"), interface ? interface->getComponentReference() : QString());
    writer.writeAttribute(reference, interface ? interface->getBusReference() : QString());
}
}

void SoftwareConnection::readConnection(const QDomNode& node, Interconnection& connection, const Names& names,
    const std::function<void(QSharedPointer<HierInterface>)>& setInterface)
{
    readNameGroup(node, connection);
    // Any other kind of node has no end points to look for; the name group is already set by then
    // and the callback is not called.
    if (!node.isElement())
    {
        return;
    }
    // The order of the elements decides their roles. With placeInterface behind the callback,
    // interfaces A, B and C make A the start and B the end, and then C replaces B.
    for (const QDomElement& activeInterface : ItemElements::find(node, names.activeInterface))
    {
        setInterface(readActiveInterface(activeInterface, names.reference));
    }
    // Reported after the active interfaces, and only the first such element counts.
    const QDomElement hierInterface = node.firstChildElement(names.hierInterface);
    if (!hierInterface.isNull())
    {
        setInterface(QSharedPointer<HierInterface>(new HierInterface(attribute(hierInterface, names.reference))));
    }
}

void SoftwareConnection::writeConnectionStart(QXmlStreamWriter& writer, const Interconnection& connection,
    const Names& names)
{
    writer.writeTextElement(QStringLiteral("ipxact:name"), connection.name());
    if (!connection.displayName().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:displayName"), connection.displayName());
    }
    if (!connection.description().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:description"), connection.description());
    }
    writeActiveInterface(writer, names.activeInterface, names.reference, connection.getStartInterface());
}

void SoftwareConnection::writeEndInterface(QXmlStreamWriter& writer, QSharedPointer<HierInterface> endInterface,
    const Names& names)
{
    // An ActiveInterface is also a HierInterface, so this test has to come first; the form below
    // would drop the component reference.
    if (const auto active = endInterface.dynamicCast<ActiveInterface>())
    {
        writeActiveInterface(writer, names.activeInterface, names.reference, active);
        return;
    }
    writer.writeEmptyElement(names.hierInterface);
    // The pointer must not be null here. For a connection without an end, endInterface() supplies
    // an empty ActiveInterface, which takes the branch above.
    writer.writeAttribute(names.reference, endInterface->getBusReference());
}

SoftwareConnection::HierData SoftwareConnection::readHierConnection(const QDomNode& node,
    Interconnection& connection, const Names& names)
{
    readNameGroup(node, connection);
    HierData data;
    data.topInterfaceRef = attribute(node, QStringLiteral("interfaceRef"));

    // Created even when the element is missing, so that a route read below has an interface to be
    // stored on.
    const QSharedPointer<ActiveInterface> start =
        readActiveInterface(node.firstChildElement(names.activeInterface), names.reference);
    connection.setStartInterface(start);

    data.position = XmlUtils::parsePoint(node.firstChildElement(QStringLiteral("corvena:position")));
    data.direction = QVector2D(XmlUtils::parsePoint(node.firstChildElement(QStringLiteral("corvena:direction"))));

    const QDomElement route = node.firstChildElement(QStringLiteral("corvena:route"));
    if (!route.isNull())
    {
        // Only "true" turns the flag on, and any other value turns it off. Without a route element
        // the connection keeps the flag it had.
        connection.setOffPage(attributeWord(route, QStringLiteral("corvena:offPage")) == QLatin1String("true"));
        QList<QPointF> points;
        // Each child element counts as a point whatever its name, in document order.
        for (QDomElement point = route.firstChildElement(); !point.isNull(); point = point.nextSiblingElement())
        {
            points.append(XmlUtils::parsePoint(point));
        }
        start->setRoute(points);
    }
    return data;
}

void SoftwareConnection::writeHierConnection(QXmlStreamWriter& writer, const Interconnection& connection,
    const HierData& data, const Names& names)
{
    writer.writeStartElement(names.element);
    writer.writeAttribute(QStringLiteral("interfaceRef"), data.topInterfaceRef);
    writer.writeTextElement(QStringLiteral("ipxact:name"), connection.name());
    // Unlike in writeConnectionStart, the display name and the description are written here also
    // when empty.
    writer.writeTextElement(QStringLiteral("ipxact:displayName"), connection.displayName());
    writer.writeTextElement(QStringLiteral("ipxact:description"), connection.description());
    writeActiveInterface(writer, names.activeInterface, names.reference, connection.getStartInterface());
    RecordXml::writeWholePoint(writer, QStringLiteral("corvena:position"), data.position);
    // The parts are cut to whole numbers, so a direction along an axis such as (0, -1) is written
    // exactly.
    RecordXml::writeWholePoint(writer, QStringLiteral("corvena:direction"), data.direction.toPointF());

    const QList<QPointF> route =
        connection.getStartInterface() ? connection.getStartInterface()->getRoute() : QList<QPointF>();
    // The off-page flag is an attribute of the route and is therefore written only together with
    // points.
    if (!route.isEmpty())
    {
        writer.writeStartElement(QStringLiteral("corvena:route"));
        writer.writeAttribute(QStringLiteral("corvena:offPage"), General::bool2Str(connection.isOffPage()));
        for (const QPointF& point : route)
        {
            RecordXml::writeWholePoint(writer, QStringLiteral("corvena:position"), point);
        }
        writer.writeEndElement();
    }
    writer.writeEndElement();
}

void SoftwareConnection::placeInterface(Interconnection& connection, QSharedPointer<HierInterface> interface)
{
    if (const auto active = interface.dynamicCast<ActiveInterface>())
    {
        if (!connection.getStartInterface())
        {
            connection.setStartInterface(active);
            return;
        }
        // Clearing first keeps at most one further active interface, so the latest one placed is
        // the end.
        connection.getActiveInterfaces()->clear();
        connection.getActiveInterfaces()->append(active);
        return;
    }
    connection.getHierInterfaces()->clear();
    connection.getHierInterfaces()->append(interface);
}

QSharedPointer<HierInterface> SoftwareConnection::endInterface(const Interconnection& connection)
{
    // The active interface wins when both lists have an entry.
    if (!connection.getActiveInterfaces()->isEmpty())
    {
        return connection.getActiveInterfaces()->first();
    }
    if (!connection.getHierInterfaces()->isEmpty())
    {
        return connection.getHierInterfaces()->first();
    }
    return QSharedPointer<HierInterface>(new ActiveInterface());
}
