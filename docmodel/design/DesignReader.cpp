/*
 * Turns the DOM tree of a design document into a Design object. createDesignFrom sets the order:
 * identity and namespaces first, then component instances and connections, and the vendor
 * extensions last. The parse methods take an element and either return a newly built object or
 * fill the one passed in, so results travel through arguments and return values. A missing element
 * is a null QDomElement, whose children are null again and whose attributes are empty, so most
 * steps need no test for presence. Content outside the model goes to the retained elements of the
 * design or of the object being read.
 */
#include "DesignReader.h"

#include "ActiveInterface.h"
#include "AdHocConnection.h"
#include "ComponentInstance.h"
#include "ComponentInstanceReader.h"
#include "CoordinateText.h"
#include "Design.h"
#include "HierInterface.h"
#include "Interconnection.h"
#include "MonitorInterconnection.h"
#include "MonitorInterface.h"
#include "PortReference.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlUtils.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QDomDocument>
#include <QDomElement>

namespace
{
// The root children that count as known when createDesignFrom asks for the unknown ones to be
// retained. A child element that gains a parser of its own has to be added here too, or it would
// be treated as unknown as well as parsed.
const QStringList DESIGN_ELEMENTS = {QStringLiteral("ipxact:vendor"), QStringLiteral("ipxact:library"),
    QStringLiteral("ipxact:name"), QStringLiteral("ipxact:version"), QStringLiteral("ipxact:componentInstances"),
    QStringLiteral("ipxact:interconnections"), QStringLiteral("ipxact:adHocConnections"),
    QStringLiteral("ipxact:description"), QStringLiteral("ipxact:parameters"),
    QStringLiteral("ipxact:assertions"), QStringLiteral("ipxact:vendorExtensions")};

// Gives a null element when there are no vendor extensions. Callers chain firstChildElement
// straight onto the result, which is null again in that case.
QDomElement extensionsOf(const QDomElement& element)
{
    return element.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
}

// Text that is no unsigned number reads as 0, just like a missing attribute: "240" gives 240,
// while "-5", "12.5" and "" give 0. Callers that must tell a missing attribute from a zero test
// hasAttribute first.
unsigned int unsignedAttribute(const QDomElement& element, const QString& name)
{
    return element.attribute(name).toUInt();
}

// Builds one column of the layout from attributes alone. The content type has to be set before the
// width, because the width's fallback asks the column for it.
QSharedPointer<ColumnDesc> createColumn(const QDomElement& columnElement)
{
    QSharedPointer<ColumnDesc> column(new ColumnDesc());
    column->setName(columnElement.attribute(QStringLiteral("name")));
    // The attribute holds the enumerator's number, not its name, so renumbering ColumnContentType
    // would change the meaning of saved documents. A missing attribute reads as 0.
    column->setContentType(
        static_cast<ColumnTypes::ColumnContentType>(columnElement.attribute(QStringLiteral("contentType")).toInt()));
    column->setAllowedItems(unsignedAttribute(columnElement, QStringLiteral("allowedItems")));
    // Set only when present: an absent attribute leaves the minimum that ColumnDesc starts with,
    // where reading it regardless would force 0.
    if (columnElement.hasAttribute(QStringLiteral("minWidth")))
    {
        column->setMinimumWidth(static_cast<int>(unsignedAttribute(columnElement, QStringLiteral("minWidth"))));
    }
    // An explicit width wins for any content type, so an IO column with width="200" gets 200.
    // Without the attribute an IO column gets 119, and a column of another type keeps the width
    // that ColumnDesc starts with.
    if (columnElement.hasAttribute(QStringLiteral("width")))
    {
        column->setWidth(unsignedAttribute(columnElement, QStringLiteral("width")));
    }
    else if (column->getContentType() == ColumnTypes::IO)
    {
        column->setWidth(119);
    }
    // The position comes from the "x" attribute, and a column without one is placed at 0.
    column->setPosition(unsignedAttribute(columnElement, QStringLiteral("x")));
    return column;
}

// The route is tied to its connection only by the reference in "corvena:connRef"; nothing here
// checks that such a connection exists. The points are added in the order in which the positions
// are found, which is the order of the line's bends.
QSharedPointer<ConnectionRoute> createRoute(const QDomElement& routeElement)
{
    QSharedPointer<ConnectionRoute> route(new ConnectionRoute(routeElement.attribute(QStringLiteral("corvena:connRef"))));
    // The value counts here, not the mere presence: the flag is set only for the word "true". The
    // "corvena:offPage" element of a connection works differently, as its presence alone is
    // enough.
    route->setOffpage(attributeWord(routeElement, QStringLiteral("corvena:offPage")) == QLatin1String("true"));
    for (const QDomElement& position : ItemElements::find(routeElement, QStringLiteral("corvena:position")))
    {
        route->addPoint(CoordinateText::parsePoint(position));
    }
    return route;
}

// An element of another kind in one of the design's lists (an ad-hoc connection among the
// interconnections, say) is none of the list's items: it is kept and written back in its place.
void keepStrangers(const QDomElement& list, const QSharedPointer<Design>& design, const QStringList& itemNames)
{
    // An absent list has no children to keep and no tag name to file them under.
    if (!list.isNull())
    {
        // The list's tag name goes along with its strangers because several lists of one design
        // share the same retained elements, and the name tells them apart.
        design->getRetainedElements().retainStrangers(list, list.tagName(), itemNames);
    }
}

// Bounds and indices stay text, so an expression survives as written. A range with left "7" and
// right "0" becomes PartSelect("7", "0"); without a range the lookups run on a null element and
// both bounds are empty.
QSharedPointer<PartSelect> createPartSelect(const QDomElement& partSelectElement)
{
    const QDomElement range = partSelectElement.firstChildElement(QStringLiteral("ipxact:range"));
    QSharedPointer<PartSelect> partSelect(new PartSelect(childText(range, QStringLiteral("ipxact:left")),
        childText(range, QStringLiteral("ipxact:right"))));

    const QDomElement indices = partSelectElement.firstChildElement(QStringLiteral("ipxact:indices"));
    for (const QDomElement& index : ItemElements::find(indices, QStringLiteral("ipxact:index")))
    {
        partSelect->getIndices()->append(elementText(index));
    }
    return partSelect;
}
}

DesignReader::DesignReader(QObject* parent) : DocumentReader(parent) {}

// Builds a new Design on each call. The lists are looked up by tag name below the root, so their
// order in the document does not matter to the result.
QSharedPointer<Design> DesignReader::createDesignFrom(const QDomDocument& document) const
{
    QSharedPointer<Design> design(new Design());
    parseTopComments(document, design);
    parseXMLProcessingInstructions(document, design);

    // Comments and processing instructions beside the root are no elements, so this finds the root
    // behind them; they were read from the document itself above. The root's tag name is not
    // compared with anything, so the caller has to pass a document that is a design.
    const QDomElement designElement = document.firstChildElement();
    // The scope needs a name: as an unnamed temporary it would end with this statement, before any
    // child has been parsed.
    const RetentionScope retention(designElement, design->getRetainedElements());
    parseNamespaceDeclarations(designElement, design);
    parseVLNVElements(designElement, design, VLNV::DESIGN);
    design->getRetainedElements().retainUnknownChildren(designElement, DESIGN_ELEMENTS);

    parseComponentInstances(designElement, design);
    parseInterconnections(designElement, design);
    parseAdHocConnections(designElement, design);

    parseDescription(designElement, design);
    parseParameters(designElement, design);
    parseAssertions(designElement, design);
    // Handles the design's own vendor extensions only. Those of interconnections, interfaces and
    // ad-hoc connections have been read along with their owners.
    parseDesignExtensions(designElement, design);
    return design;
}

void DesignReader::parseComponentInstances(const QDomElement& designElement, QSharedPointer<Design> design) const
{
    const ComponentInstanceReader instanceReader;
    const QString instanceName = QStringLiteral("ipxact:componentInstance");
    const QDomElement instances = designElement.firstChildElement(QStringLiteral("ipxact:componentInstances"));
    keepStrangers(instances, design, {instanceName});
    // Only instance elements are instances: comments and other elements among them must not
    // become empty ones.
    for (QDomElement child = instances.firstChildElement(instanceName); !child.isNull();
         child = child.nextSiblingElement(instanceName))
    {
        design->getComponentInstances()->append(instanceReader.createComponentInstanceFrom(child));
    }
}

// Splits one document list into two lists of the design. For the children a, m, b, where m is a
// monitor interconnection, the interconnections become a, b and the monitor interconnections m.
// The order within a kind is kept, but the two lists do not tell where m stood between a and b.
void DesignReader::parseInterconnections(const QDomElement& designElement, QSharedPointer<Design> design) const
{
    const QDomElement interconnections = designElement.firstChildElement(QStringLiteral("ipxact:interconnections"));
    // Both names have to be listed, since an item kind left out here would be retained as a
    // stranger and also parsed by the loop below.
    keepStrangers(interconnections, design,
        {QStringLiteral("ipxact:interconnection"), QStringLiteral("ipxact:monitorInterconnection")});
    // Walks the children of whatever kind and picks by tag. A third kind matches neither branch
    // and adds nothing, having been kept above.
    for (QDomElement child = interconnections.firstChildElement(); !child.isNull();
         child = child.nextSiblingElement())
    {
        if (child.tagName() == QLatin1String("ipxact:interconnection"))
        {
            design->getInterconnections()->append(parseSingleInterconnection(child));
        }
        else if (child.tagName() == QLatin1String("ipxact:monitorInterconnection"))
        {
            design->getMonitorInterconnecions()->append(parseMonitorInterconnection(child));
        }
    }
}

// The first active interface is a constructor argument of Interconnection, so it is parsed before
// the object exists. The remaining interfaces are added afterwards by
// parseComponentInterconnection.
QSharedPointer<Interconnection> DesignReader::parseSingleInterconnection(
    const QDomElement& interconnectionElement) const
{
    // Opened before there is an object to hold the retained elements, so that it already encloses
    // the parsing of the first active interface. The target is supplied by setRetained once the
    // interconnection has been built.
    RetentionScope retention(interconnectionElement);
    const NameGroupReader nameReader;
    // Not null even when the element is missing: parseActiveInterface then returns an interface
    // with empty references.
    const QSharedPointer<ActiveInterface> start = parseActiveInterface(
        interconnectionElement.firstChildElement(QStringLiteral("ipxact:activeInterface")));

    QSharedPointer<Interconnection> interconnection(new Interconnection(nameReader.parseName(interconnectionElement),
        start, nameReader.parseDisplayName(interconnectionElement),
        nameReader.parseDescription(interconnectionElement)));
    retention.setRetained(interconnection->getRetainedElements());
    // The presence condition is stored as text and not evaluated while reading. The same holds for
    // the other objects that have one.
    interconnection->setIsPresent(childText(interconnectionElement, QStringLiteral("ipxact:isPresent")));

    parseComponentInterconnection(interconnectionElement, interconnection);
    parseInterconnectionExtensions(interconnectionElement, interconnection);
    return interconnection;
}

// Expects an interconnection that already holds its first active interface, and adds the others
// and the hierarchical interfaces.
void DesignReader::parseComponentInterconnection(const QDomElement& interconnectionElement,
    QSharedPointer<Interconnection> interconnection) const
{
    const QString activeName = QStringLiteral("ipxact:activeInterface");
    // Starting after the first one keeps the start interface from being listed twice. With A, B
    // and C in the document, A is the start and the list receives B and C. With one or none there
    // is no next sibling and the loop does not run.
    const QDomElement first = interconnectionElement.firstChildElement(activeName);
    for (QDomElement active = first.nextSiblingElement(activeName); !active.isNull();
         active = active.nextSiblingElement(activeName))
    {
        interconnection->getActiveInterfaces()->append(parseActiveInterface(active));
    }

    // Hierarchical interfaces have no part in the constructor, so this loop begins with the first
    // of them.
    const QString hierName = QStringLiteral("ipxact:hierInterface");
    for (QDomElement hier = interconnectionElement.firstChildElement(hierName); !hier.isNull();
         hier = hier.nextSiblingElement(hierName))
    {
        QSharedPointer<HierInterface> hierInterface(new HierInterface());
        // Declared inside the loop, so a scope ends with its own interface before the next one is
        // opened.
        const RetentionScope retention(hier, hierInterface->getRetainedElements());
        parseHierInterface(hier, hierInterface);
        interconnection->getHierInterfaces()->append(hierInterface);
    }
}

// An active interface is a HierInterface with a component reference and excluded ports added, so
// the common part is left to parseHierInterface. The result is never null; a null element gives an
// interface with empty values.
QSharedPointer<ActiveInterface> DesignReader::parseActiveInterface(const QDomElement& interfaceElement) const
{
    QSharedPointer<ActiveInterface> activeInterface(new ActiveInterface());
    const RetentionScope retention(interfaceElement, activeInterface->getRetainedElements());
    parseHierInterface(interfaceElement, activeInterface);
    activeInterface->setComponentReference(interfaceElement.attribute(QStringLiteral("componentRef")));

    const QDomElement excludePorts = interfaceElement.firstChildElement(QStringLiteral("ipxact:excludePorts"));
    // Takes the text of any child element whatever its tag, while comments are passed over. The
    // names are kept in document order, repeated ones included.
    for (QDomElement port = excludePorts.firstChildElement(); !port.isNull(); port = port.nextSiblingElement())
    {
        activeInterface->getExcludePorts()->append(elementText(port));
    }
    return activeInterface;
}

// Reads what hierarchical and active interfaces have in common. It opens no retention scope, so
// the caller must have one in place for the same element.
void DesignReader::parseHierInterface(const QDomElement& interfaceElement,
    QSharedPointer<HierInterface> hierInterface) const
{
    hierInterface->setBusReference(interfaceElement.attribute(QStringLiteral("busRef")));
    hierInterface->setIsPresent(childText(interfaceElement, QStringLiteral("ipxact:isPresent")));
    hierInterface->setDescription(childText(interfaceElement, QStringLiteral("ipxact:description")));
    parseHierInterfaceExtensions(interfaceElement, hierInterface);
}

// Also used for monitor interfaces, which read their references and texts themselves. Without a
// route element the route is set to an empty list.
void DesignReader::parseHierInterfaceExtensions(const QDomElement& interfaceElement,
    QSharedPointer<HierInterface> hierInterface) const
{
    hierInterface->setRoute(parseRoute(interfaceElement));
    parseVendorExtensions(interfaceElement, hierInterface);
}

void DesignReader::parseInterconnectionExtensions(const QDomElement& interconnectionElement,
    QSharedPointer<Interconnection> interconnection) const
{
    // Presence alone decides, so even an element with the text "false" puts the connection off
    // page. When it is absent the setter is not called and the object keeps its initial value.
    if (!extensionsOf(interconnectionElement).firstChildElement(QStringLiteral("corvena:offPage")).isNull())
    {
        interconnection->setOffPage(true);
    }
    parseVendorExtensions(interconnectionElement, interconnection);
}

// Follows parseSingleInterconnection: the monitored interface is a constructor argument, so the
// retention scope is opened first and receives its target after the object is built.
QSharedPointer<MonitorInterconnection> DesignReader::parseMonitorInterconnection(const QDomElement& element) const
{
    RetentionScope retention(element);
    const NameGroupReader nameReader;
    const QSharedPointer<MonitorInterface> monitored =
        parseMonitorInterface(element.firstChildElement(QStringLiteral("ipxact:monitoredActiveInterface")));

    QSharedPointer<MonitorInterconnection> connection(new MonitorInterconnection(nameReader.parseName(element),
        monitored, nameReader.parseDisplayName(element), nameReader.parseDescription(element)));
    retention.setRetained(connection->getRetainedElements());
    connection->setIsPresent(childText(element, QStringLiteral("ipxact:isPresent")));

    // The monitored interface has a tag name of its own, so nothing has to be skipped here, unlike
    // with active interfaces.
    const QString monitorName = QStringLiteral("ipxact:monitorInterface");
    for (QDomElement monitor = element.firstChildElement(monitorName); !monitor.isNull();
         monitor = monitor.nextSiblingElement(monitorName))
    {
        connection->getMonitorInterfaces()->append(parseMonitorInterface(monitor));
    }
    return connection;
}

// Cannot go through parseHierInterface, because the component and bus references are constructor
// arguments; only the reading of route and vendor extensions is shared. A null element gives an
// interface with empty references, not a null pointer.
QSharedPointer<MonitorInterface> DesignReader::parseMonitorInterface(const QDomElement& interfaceElement) const
{
    QSharedPointer<MonitorInterface> monitorInterface(new MonitorInterface(
        interfaceElement.attribute(QStringLiteral("componentRef")), interfaceElement.attribute(QStringLiteral("busRef"))));
    const RetentionScope retention(interfaceElement, monitorInterface->getRetainedElements());
    monitorInterface->setPath(interfaceElement.attribute(QStringLiteral("path")));
    monitorInterface->setDescription(childText(interfaceElement, QStringLiteral("ipxact:description")));
    monitorInterface->setIsPresent(childText(interfaceElement, QStringLiteral("ipxact:isPresent")));
    parseHierInterfaceExtensions(interfaceElement, monitorInterface);
    return monitorInterface;
}

void DesignReader::parseAdHocConnections(const QDomElement& designElement, QSharedPointer<Design> design) const
{
    const QString connectionName = QStringLiteral("ipxact:adHocConnection");
    const QDomElement connections = designElement.firstChildElement(QStringLiteral("ipxact:adHocConnections"));
    keepStrangers(connections, design, {connectionName});
    // Only connection elements are connections: comments and other elements among them must not
    // become empty ones.
    for (QDomElement child = connections.firstChildElement(connectionName); !child.isNull();
         child = child.nextSiblingElement(connectionName))
    {
        design->getAdHocConnections()->append(parseSingleAdHocConnection(child));
    }
}

QSharedPointer<AdHocConnection> DesignReader::parseSingleAdHocConnection(const QDomElement& connectionElement) const
{
    const NameGroupReader nameReader;
    // The constructor needs only texts of direct children, so the object can be built before the
    // retention scope and handed to it at once. The tied value stays text, and is empty when the
    // connection is tied to nothing.
    QSharedPointer<AdHocConnection> connection(new AdHocConnection(nameReader.parseName(connectionElement),
        nameReader.parseDisplayName(connectionElement), nameReader.parseDescription(connectionElement),
        childText(connectionElement, QStringLiteral("ipxact:tiedValue"))));
    const RetentionScope retention(connectionElement, connection->getRetainedElements());
    connection->setIsPresent(childText(connectionElement, QStringLiteral("ipxact:isPresent")));

    // One wrapper element holds both kinds of reference, and the two calls below search it in
    // turn, each for its own tag. Without the wrapper both find nothing and the lists gain no
    // entries.
    const QDomElement references = connectionElement.firstChildElement(QStringLiteral("ipxact:portReferences"));
    parseInternalPortReferences(references, connection);
    parseExternalPortReferences(references, connection);
    parseAdHocConnectionExtensions(connectionElement, connection);
    return connection;
}

void DesignReader::parseInternalPortReferences(const QDomElement& referencesElement,
    QSharedPointer<AdHocConnection> connection) const
{
    for (const QDomElement& element :
         ItemElements::find(referencesElement, QStringLiteral("ipxact:internalPortReference")))
    {
        // The common part comes from createPortReference; the component reference exists only for
        // internal ports and is added before the reference is listed.
        QSharedPointer<PortReference> reference = createPortReference(element);
        reference->setComponentRef(element.attribute(QStringLiteral("componentRef")));
        connection->getInternalPortReferences()->append(reference);
    }
}

void DesignReader::parseExternalPortReferences(const QDomElement& referencesElement,
    QSharedPointer<AdHocConnection> connection) const
{
    for (const QDomElement& element :
         ItemElements::find(referencesElement, QStringLiteral("ipxact:externalPortReference")))
    {
        // An external reference names a port and no component, so the common part is already the
        // whole of it.
        connection->getExternalPortReferences()->append(createPortReference(element));
    }
}

// Serves internal and external references alike, and leaves the component reference to the caller.
QSharedPointer<PortReference> DesignReader::createPortReference(const QDomElement& referenceElement) const
{
    QSharedPointer<PortReference> reference(new PortReference(referenceElement.attribute(QStringLiteral("portRef"))));
    const RetentionScope retention(referenceElement, reference->getRetainedElements());
    reference->setIsPresent(childText(referenceElement, QStringLiteral("ipxact:isPresent")));

    const QDomElement partSelect = referenceElement.firstChildElement(QStringLiteral("ipxact:partSelect"));
    // The test keeps "no part select" apart from "an empty one": createPartSelect returns an
    // object even for a null element, so without the test a reference to a whole port would carry
    // a part select with empty bounds.
    if (!partSelect.isNull())
    {
        reference->setPartSelect(createPartSelect(partSelect));
    }
    return reference;
}

void DesignReader::parseAdHocConnectionExtensions(const QDomElement& connectionElement,
    QSharedPointer<AdHocConnection> connection) const
{
    // The same rule as for interconnections: the element's presence sets the flag, whatever its
    // text.
    if (!extensionsOf(connectionElement).firstChildElement(QStringLiteral("corvena:offPage")).isNull())
    {
        connection->setOffPage(true);
    }
    connection->setRoute(parseRoute(connectionElement));
    parseVendorExtensions(connectionElement, connection);
}

// Returns the points in the order found, or an empty list when there are no extensions, no route
// or no positions.
QList<QPointF> DesignReader::parseRoute(const QDomElement& element) const
{
    QList<QPointF> route;
    const QDomElement routeElement = extensionsOf(element).firstChildElement(QStringLiteral("corvena:route"));
    for (const QDomElement& position : ItemElements::find(routeElement, QStringLiteral("corvena:position")))
    {
        route.append(CoordinateText::parsePoint(position));
    }
    return route;
}

// The base class reads the extensions it knows first, then the methods below pick out the design's
// own groups. They share one extensions element, and when it is null they still run, so the
// software instances, port positions, API and COM connections are set to empty collections.
void DesignReader::parseDesignExtensions(const QDomElement& designElement, QSharedPointer<Design> design) const
{
    parseCorvenaAndVendorExtensions(designElement, design);

    const QDomElement extensions = extensionsOf(designElement);
    parseColumnLayout(extensions, design);
    parseRoutes(extensions, design);
    parseSwInstances(extensions, design);
    parseAdHocPortPositions(extensions, design);
    parseApiConnections(extensions, design);
    parseComConnections(extensions, design);
    parseInterfaceGraphicsAndNotes(extensions, design);
}

// Columns are added in document order, and other elements within the layout are passed over.
void DesignReader::parseColumnLayout(const QDomElement& extensionsElement, QSharedPointer<Design> design) const
{
    const QDomElement layout = extensionsElement.firstChildElement(QStringLiteral("corvena:columnLayout"));
    for (QDomElement column = layout.firstChildElement(QStringLiteral("corvena:column")); !column.isNull();
         column = column.nextSiblingElement(QStringLiteral("corvena:column")))
    {
        design->addColumn(createColumn(column));
    }
}

// Routes have no list of their own in the design. They are gathered in one group that is stored
// among the vendor extensions.
void DesignReader::parseRoutes(const QDomElement& extensionsElement, QSharedPointer<Design> design) const
{
    // Element children only: a comment is no route.
    const QDomElement routesElement = extensionsElement.firstChildElement(QStringLiteral("corvena:routes"));
    QSharedPointer<CorvenaGroup> routes(new CorvenaGroup(QStringLiteral("corvena:routes")));
    // The tag name is not tested: any child element of the group is read as a route.
    for (QDomElement route = routesElement.firstChildElement(); !route.isNull(); route = route.nextSiblingElement())
    {
        routes->addToGroup(createRoute(route));
    }
    // A missing group and one without child elements are treated alike: nothing is appended, so
    // the design does not gain an empty group.
    if (!routesElement.firstChildElement().isNull())
    {
        design->getVendorExtensions()->append(routes);
    }
}

void DesignReader::parseSwInstances(const QDomElement& extensionsElement, QSharedPointer<Design> design) const
{
    const QDomElement instancesElement = extensionsElement.firstChildElement(QStringLiteral("corvena:swInstances"));
    QList<QSharedPointer<SWInstance>> instances;
    for (QDomElement instance = instancesElement.firstChildElement(QStringLiteral("corvena:swInstance"));
         !instance.isNull(); instance = instance.nextSiblingElement(QStringLiteral("corvena:swInstance")))
    {
        // SWInstance reads itself from the element, so the format of a software instance is
        // defined there and not in this reader.
        instances.append(QSharedPointer<SWInstance>(new SWInstance(instance)));
    }
    design->setSWInstances(instances);
}

void DesignReader::parseAdHocPortPositions(const QDomElement& extensionsElement, QSharedPointer<Design> design) const
{
    const QDomElement visibilities = extensionsElement.firstChildElement(QStringLiteral("corvena:adHocVisibilities"));
    QMap<QString, QPointF> positions;
    for (QDomElement port = visibilities.firstChildElement(QStringLiteral("corvena:adHocVisible")); !port.isNull();
         port = port.nextSiblingElement(QStringLiteral("corvena:adHocVisible")))
    {
        // The port name is the key, so a repeated name replaces the earlier position: "clk" at (0,
        // 10) and later "clk" at (0, 40) leaves one entry with (0, 40). The map is sorted by name
        // and does not keep the document order.
        positions.insert(port.attribute(QStringLiteral("portName")), CoordinateText::parsePoint(port));
    }
    design->setAdHocPortPositions(positions);
}

void DesignReader::parseApiConnections(const QDomElement& extensionsElement, QSharedPointer<Design> design) const
{
    const QDomElement connectionsElement =
        extensionsElement.firstChildElement(QStringLiteral("corvena:apiConnections"));
    QList<QSharedPointer<ApiInterconnection>> connections;
    // Filters by kind of node only: comments are skipped, while any child element becomes an API
    // connection.
    for (QDomElement connection = connectionsElement.firstChildElement(); !connection.isNull();
         connection = connection.nextSiblingElement())
    {
        connections.append(QSharedPointer<ApiInterconnection>(new ApiInterconnection(connection)));
    }
    design->setApiConnections(connections);
}

void DesignReader::parseComConnections(const QDomElement& extensionsElement, QSharedPointer<Design> design) const
{
    const QDomElement connectionsElement =
        extensionsElement.firstChildElement(QStringLiteral("corvena:comConnections"));
    QList<QSharedPointer<ComInterconnection>> connections;
    // As with the API connections, any child element is handed to the ComInterconnection
    // constructor, whatever its tag.
    for (QDomElement connection = connectionsElement.firstChildElement(); !connection.isNull();
         connection = connection.nextSiblingElement())
    {
        connections.append(QSharedPointer<ComInterconnection>(new ComInterconnection(connection)));
    }
    design->setComConnections(connections);
}

// One search finds graphics and notes together; two passes then append the graphics before the
// notes. For note n1, graphics g1, note n2 the vendor extensions gain g1, n1, n2, so the order
// within a kind is kept but not the order between the kinds.
void DesignReader::parseInterfaceGraphicsAndNotes(const QDomElement& extensionsElement,
    QSharedPointer<Design> design) const
{
    const QString graphicsName = QStringLiteral("corvena:interfaceGraphics");
    const QList<QDomElement> items =
        ItemElements::find(extensionsElement, {graphicsName, QStringLiteral("corvena:note")});
    for (const QDomElement& item : items)
    {
        if (item.tagName() == graphicsName)
        {
            parseInterfaceGraphics(item, design);
        }
    }
    for (const QDomElement& item : items)
    {
        // The search asked for two names only, so what is not interface graphics here is a note.
        if (item.tagName() != graphicsName)
        {
            parseNotes(item, design);
        }
    }
}

void DesignReader::parseInterfaceGraphics(const QDomElement& graphicsElement, QSharedPointer<Design> design) const
{
    const QString name = childText(graphicsElement, QStringLiteral("corvena:name"));
    const QPointF position =
        XmlUtils::parsePoint(graphicsElement.firstChildElement(QStringLiteral("corvena:position")));
    // The direction is stored as a point in the document and converted to a vector. QVector2D
    // holds floats, so it has less precision than the position's QPointF.
    const QVector2D direction(
        XmlUtils::parsePoint(graphicsElement.firstChildElement(QStringLiteral("corvena:direction"))));
    design->getVendorExtensions()->append(
        QSharedPointer<VendorExtension>(new InterfaceGraphicsData(name, position, direction)));
}

// The note's element is passed on unparsed, so its content needs no knowledge here.
void DesignReader::parseNotes(const QDomElement& noteElement, QSharedPointer<Design> design) const
{
    design->getVendorExtensions()->append(QSharedPointer<VendorExtension>(new GenericVendorExtension(noteElement)));
}
