#include "DesignWriter.h"

#include "ActiveInterface.h"
#include "AdHocConnection.h"
#include "ComponentInstance.h"
#include "ComponentInstanceWriter.h"
#include "Design.h"
#include "HierInterface.h"
#include "Interconnection.h"
#include "MonitorInterconnection.h"
#include "MonitorInterface.h"
#include "PortReference.h"

#include <docmodel/common/NameGroupWriter.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/RetainedList.h>
#include <docmodel/common/RetainedOutput.h>

#include <QXmlStreamWriter>

namespace
{
// A list that a caller replaced by null is written as empty.
template <typename T>
QList<QSharedPointer<T>> listOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    // The result is a value, so a range-for can run over it directly: the temporary lives until
    // the loop ends. QList shares its data implicitly, which keeps the copy cheap.
    return list ? *list : QList<QSharedPointer<T>>();
}

template <typename T>
bool hasEntries(const QList<QSharedPointer<T>>& list)
{
    // Compares the number of null entries with the size, so that a list of nothing but nulls
    // counts as empty. Two nulls give 2 < 2, false; one null and one item give 1 < 2, true; an
    // empty list gives 0 < 0, false.
    return list.count(QSharedPointer<T>()) < list.size();
}

void writeTextIfNotEmpty(QXmlStreamWriter& writer, const QString& name, const QString& text)
{
    // Used for optional elements, which are left out altogether rather than written without
    // content.
    if (!text.isEmpty())
    {
        writer.writeTextElement(name, text);
    }
}
}

DesignWriter::DesignWriter(QObject* parent) : DocumentWriter(parent) {}

void DesignWriter::writeDesign(QXmlStreamWriter& writer, QSharedPointer<Design> design) const
{
    // The lambda captures the design by reference, so it may run only while this call is in
    // progress and must not be stored for later.
    RetainedOutput::write(writer,
        [this, &design](QXmlStreamWriter& buffer) { writeDocumentContent(buffer, design); });
}

void DesignWriter::writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<Design> design) const
{
    // A null design produces no content at all, not even the XML declaration.
    if (!design)
    {
        return;
    }
    const RetainedElements& retained = design->getRetainedElements();

    writer.writeStartDocument();
    // Leaves the ipxact:design start tag open. The namespace declarations belong to that tag, so
    // they come next, before any child element closes it.
    writeDesignStart(writer, design);
    writeNamespaceDeclarations(writer, design);
    retained.write(writer, QString());
    // Writes the identifier elements in one go, which is why four retained calls follow it
    // together instead of one after each element.
    writeVLNVElements(writer, design->getVlnv());
    retained.write(writer, QStringLiteral("ipxact:vendor"));
    retained.write(writer, QStringLiteral("ipxact:library"));
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:version"));

    // The schema fixes the order of the child elements, so the sections can't be rearranged
    // freely. Each retained call names the section directly before it; when a section is moved or
    // added, its call has to go with it.
    writeComponentInstances(writer, design);
    retained.write(writer, QStringLiteral("ipxact:componentInstances"));
    writeInterconnections(writer, design);
    retained.write(writer, QStringLiteral("ipxact:interconnections"));
    writeAdHocConnections(writer, design);
    retained.write(writer, QStringLiteral("ipxact:adHocConnections"));

    writeDescription(writer, design);
    retained.write(writer, QStringLiteral("ipxact:description"));
    writeParameters(writer, design);
    retained.write(writer, QStringLiteral("ipxact:parameters"));
    writeAssertions(writer, design);
    retained.write(writer, QStringLiteral("ipxact:assertions"));
    writeVendorExtensions(writer, design);
    retained.write(writer, QStringLiteral("ipxact:vendorExtensions"));

    // Closes the ipxact:design element that writeDesignStart opened.
    writer.writeEndElement();
    writer.writeEndDocument();
}

void DesignWriter::writeDesignStart(QXmlStreamWriter& writer, QSharedPointer<Design> design) const
{
    // Comments and processing instructions go ahead of the root element, so both calls must
    // precede writeStartElement.
    writeTopComments(writer, design);
    writeXMLProcessingInstructions(writer, design);
    writer.writeStartElement(QStringLiteral("ipxact:design"));
}

void DesignWriter::writeComponentInstances(QXmlStreamWriter& writer, QSharedPointer<Design> design) const
{
    const auto instances = listOf(design->getComponentInstances());
    RetainedList list(writer, design->getRetainedElements(), QStringLiteral("ipxact:componentInstances"));
    // The list helper is told whether there is a real entry to write, and its answer decides
    // whether the method goes on. When it returns false, end() is not called either.
    if (!list.start(hasEntries(instances)))
    {
        return;
    }
    const ComponentInstanceWriter instanceWriter;
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        if (instance)
        {
            instanceWriter.writeComponentInstance(writer, instance);
            // Reported only after an instance has really been written, so the helper's view of the
            // items matches the output. For an instance, a null and another instance, it is called
            // twice, not three times.
            list.itemWritten(QStringLiteral("ipxact:componentInstance"));
        }
    }
    list.end();
}

void DesignWriter::writeInterconnections(QXmlStreamWriter& writer, QSharedPointer<Design> design) const
{
    const auto interconnections = listOf(design->getInterconnections());
    const auto monitorInterconnections = listOf(design->getMonitorInterconnecions());
    RetainedList list(writer, design->getRetainedElements(), QStringLiteral("ipxact:interconnections"));
    // Both kinds of interconnection share one enclosing element, so an entry in either list is
    // enough. A design with only monitor interconnections still passes true here.
    if (!list.start(hasEntries(interconnections) || hasEntries(monitorInterconnections)))
    {
        return;
    }
    for (const QSharedPointer<Interconnection>& interconnection : interconnections)
    {
        if (interconnection)
        {
            writeSingleInterconncetion(writer, interconnection);
            list.itemWritten(QStringLiteral("ipxact:interconnection"));
        }
    }
    // Monitor interconnections follow all the plain ones, so an order that mixed the two kinds is
    // not kept. The item name passed to the helper differs between the loops and has to match the
    // element just written.
    for (const QSharedPointer<MonitorInterconnection>& interconnection : monitorInterconnections)
    {
        if (interconnection)
        {
            writeMonitorInterconnection(writer, interconnection);
            list.itemWritten(QStringLiteral("ipxact:monitorInterconnection"));
        }
    }
    list.end();
}

void DesignWriter::writeSingleInterconncetion(QXmlStreamWriter& writer,
    QSharedPointer<Interconnection> interconnection) const
{
    if (!interconnection)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:interconnection"));
    // In each item writer the retained elements are attached after the start tag and its
    // attributes, and before the first child element.
    interconnection->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, interconnection);
    writeIsPresent(writer, interconnection->getIsPresent());

    // The element requires a start interface: a missing one is written empty.
    QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
    // writeActiveInterface returns at once on null, so a missing start interface needs a fresh
    // object to appear at all. Null entries in the list below are left to that same guard and
    // vanish. The start interface has the same element name as the others, so only its first
    // position marks it out.
    writeActiveInterface(writer, start ? start : QSharedPointer<ActiveInterface>(new ActiveInterface()));
    for (const QSharedPointer<ActiveInterface>& active : listOf(interconnection->getActiveInterfaces()))
    {
        writeActiveInterface(writer, active);
    }
    for (const QSharedPointer<HierInterface>& hier : listOf(interconnection->getHierInterfaces()))
    {
        writeHierInterface(writer, hier);
    }
    writeVendorExtensions(writer, interconnection);
    writer.writeEndElement();
}

void DesignWriter::writeActiveInterface(QXmlStreamWriter& writer, QSharedPointer<ActiveInterface> activeInterface) const
{
    if (!activeInterface)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:activeInterface"));
    // Both references are written even when empty, unlike the optional parts below. Attributes
    // must precede everything else, because QXmlStreamWriter accepts them only while the start tag
    // is open.
    writer.writeAttribute(QStringLiteral("componentRef"), activeInterface->getComponentReference());
    writer.writeAttribute(QStringLiteral("busRef"), activeInterface->getBusReference());
    activeInterface->getRetainedElements().attachTo(writer);
    writeIsPresent(writer, activeInterface->getIsPresent());
    writeTextIfNotEmpty(writer, QStringLiteral("ipxact:description"), activeInterface->getDescription());

    const QSharedPointer<QStringList> excludePorts = activeInterface->getExcludePorts();
    // A null list and an empty one both leave out the enclosing element. Single ports are not
    // filtered: a list holding "clk" and an empty string gives two ipxact:excludePort elements,
    // the second without text.
    if (excludePorts && !excludePorts->isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:excludePorts"));
        for (const QString& port : *excludePorts)
        {
            writer.writeTextElement(QStringLiteral("ipxact:excludePort"), port);
        }
        writer.writeEndElement();
    }
    writeVendorExtensions(writer, activeInterface);
    writer.writeEndElement();
}

void DesignWriter::writeHierInterface(QXmlStreamWriter& writer, QSharedPointer<HierInterface> hierInterface) const
{
    if (!hierInterface)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:hierInterface"));
    // There is no componentRef here, since the interface belongs to the design's own component and
    // not to an instance.
    writer.writeAttribute(QStringLiteral("busRef"), hierInterface->getBusReference());
    hierInterface->getRetainedElements().attachTo(writer);
    writeIsPresent(writer, hierInterface->getIsPresent());
    writeTextIfNotEmpty(writer, QStringLiteral("ipxact:description"), hierInterface->getDescription());
    // This also saves the drawn route, because HierInterface::setRoute stores it as a group among
    // the vendor extensions.
    writeVendorExtensions(writer, hierInterface);
    writer.writeEndElement();
}

void DesignWriter::writeMonitorInterconnection(QXmlStreamWriter& writer,
    QSharedPointer<MonitorInterconnection> interconnection) const
{
    if (!interconnection)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:monitorInterconnection"));
    interconnection->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, interconnection);
    writeIsPresent(writer, interconnection->getIsPresent());

    // The element requires a monitored interface: a missing one is written empty.
    QSharedPointer<MonitorInterface> monitored = interconnection->getMonitoredActiveInterface();
    // One method serves both roles, and the element name passed in tells them apart. The
    // substitute object is needed because writeMonitorInterface skips null.
    writeMonitorInterface(writer, monitored ? monitored : QSharedPointer<MonitorInterface>(new MonitorInterface()),
        QStringLiteral("ipxact:monitoredActiveInterface"));
    for (const QSharedPointer<MonitorInterface>& monitor : listOf(interconnection->getMonitorInterfaces()))
    {
        writeMonitorInterface(writer, monitor, QStringLiteral("ipxact:monitorInterface"));
    }
    writer.writeEndElement();
}

void DesignWriter::writeMonitorInterface(QXmlStreamWriter& writer, QSharedPointer<MonitorInterface> monitorInterface,
    const QString& elementName) const
{
    if (!monitorInterface)
    {
        return;
    }
    writer.writeStartElement(elementName);
    writer.writeAttribute(QStringLiteral("componentRef"), monitorInterface->getComponentReference());
    writer.writeAttribute(QStringLiteral("busRef"), monitorInterface->getBusReference());
    // The path is an optional attribute, so it is left out when empty. It has to be written before
    // the retained elements and children that follow.
    if (!monitorInterface->getPath().isEmpty())
    {
        writer.writeAttribute(QStringLiteral("path"), monitorInterface->getPath());
    }
    monitorInterface->getRetainedElements().attachTo(writer);
    writeTextIfNotEmpty(writer, QStringLiteral("ipxact:description"), monitorInterface->getDescription());
    writeVendorExtensions(writer, monitorInterface);
    // Comes last here, after the vendor extensions, whereas active and hierarchical interfaces
    // write it ahead of their description.
    writeIsPresent(writer, monitorInterface->getIsPresent());
    writer.writeEndElement();
}

void DesignWriter::writeAdHocConnections(QXmlStreamWriter& writer, QSharedPointer<Design> design) const
{
    const auto connections = listOf(design->getAdHocConnections());
    RetainedList list(writer, design->getRetainedElements(), QStringLiteral("ipxact:adHocConnections"));
    // Works as for component instances: a list of only null connections counts as having no
    // entries.
    if (!list.start(hasEntries(connections)))
    {
        return;
    }
    for (const QSharedPointer<AdHocConnection>& connection : connections)
    {
        if (connection)
        {
            writeSingleAdHocConnection(writer, connection);
            list.itemWritten(QStringLiteral("ipxact:adHocConnection"));
        }
    }
    list.end();
}

void DesignWriter::writeSingleAdHocConnection(QXmlStreamWriter& writer,
    QSharedPointer<AdHocConnection> connection) const
{
    if (!connection)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:adHocConnection"));
    connection->getRetainedElements().attachTo(writer);
    NameGroupWriter().writeNameGroup(writer, connection);
    writeIsPresent(writer, connection->getIsPresent());
    // An empty tied value leaves no element, so a connection without one goes straight on to its
    // port references.
    writeTextIfNotEmpty(writer, QStringLiteral("ipxact:tiedValue"), connection->getTiedValue());
    writeAdHocPortReferences(writer, connection);
    writeVendorExtensions(writer, connection);
    writer.writeEndElement();
}

void DesignWriter::writeAdHocPortReferences(QXmlStreamWriter& writer, QSharedPointer<AdHocConnection> connection) const
{
    const auto internals = listOf(connection->getInternalPortReferences());
    const auto externals = listOf(connection->getExternalPortReferences());
    // The enclosing element appears only if at least one list has a real reference. With internals
    // holding just a null and externals holding one port, it is written with a single
    // ipxact:externalPortReference, as writePortReference drops the null.
    if (!hasEntries(internals) && !hasEntries(externals))
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:portReferences"));
    for (const QSharedPointer<PortReference>& reference : internals)
    {
        writePortReference(writer, reference, QStringLiteral("ipxact:internalPortReference"));
    }
    for (const QSharedPointer<PortReference>& reference : externals)
    {
        writePortReference(writer, reference, QStringLiteral("ipxact:externalPortReference"));
    }
    writer.writeEndElement();
}

void DesignWriter::writePortReference(QXmlStreamWriter& writer, QSharedPointer<PortReference> reference,
    const QString& elementName) const
{
    if (!reference)
    {
        return;
    }
    writer.writeStartElement(elementName);
    // The element name also selects the attributes: an internal reference needs the instance it
    // points into, an external one names only a port. The literal must stay identical to the one
    // writeAdHocPortReferences passes, or componentRef silently disappears.
    if (elementName == QLatin1String("ipxact:internalPortReference"))
    {
        writer.writeAttribute(QStringLiteral("componentRef"), reference->getComponentRef());
    }
    writer.writeAttribute(QStringLiteral("portRef"), reference->getPortRef());
    reference->getRetainedElements().attachTo(writer);
    writeIsPresent(writer, reference->getIsPresent());
    // A reference without a part select is passed on as null, and nothing is written for it.
    writePartSelect(writer, reference->getPartSelect());
    writer.writeEndElement();
}

void DesignWriter::writePartSelect(QXmlStreamWriter& writer, QSharedPointer<PartSelect> partSelect) const
{
    if (!partSelect)
    {
        return;
    }
    writer.writeStartElement(QStringLiteral("ipxact:partSelect"));

    // The schema puts indices before the range, and wants a range when there are no indices.
    const QSharedPointer<QStringList> indices = partSelect->getIndices();
    // Null and empty index lists are treated alike, and this flag also decides below whether a
    // range is compulsory.
    const bool hasIndices = indices && !indices->isEmpty();
    if (hasIndices)
    {
        writer.writeStartElement(QStringLiteral("ipxact:indices"));
        for (const QString& index : *indices)
        {
            writer.writeTextElement(QStringLiteral("ipxact:index"), index);
        }
        writer.writeEndElement();
    }
    // Indices alone, with both bounds empty, give no range. Indices with a left bound of "7" give
    // both parts, and the right bound is written even if empty. Without indices the range is
    // always written, with empty left and right elements if neither bound is set.
    if (!hasIndices || !partSelect->getLeftRange().isEmpty() || !partSelect->getRightRange().isEmpty())
    {
        writer.writeStartElement(QStringLiteral("ipxact:range"));
        writer.writeTextElement(QStringLiteral("ipxact:left"), partSelect->getLeftRange());
        writer.writeTextElement(QStringLiteral("ipxact:right"), partSelect->getRightRange());
        writer.writeEndElement();
    }
    writer.writeEndElement();
}
