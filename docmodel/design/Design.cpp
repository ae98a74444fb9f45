/*
 * Keeps a design's data in two places: four shared lists hold the component instances and the
 * connections between them, while diagram and software data sit in the document's vendor-extension
 * list. The latter have no fields here. Their getters search the extensions by type on each call,
 * and their setters replace a whole group, so there is no second copy to keep in step. Copying a
 * design duplicates the list items one by one and leaves the rest to Document. Instances are
 * looked up by name either exactly or ignoring letter case.
 */
#include "Design.h"

#include "AdHocConnection.h"
#include "ComponentInstance.h"
#include "CoordinateText.h"
#include "Interconnection.h"
#include "MonitorInterconnection.h"
#include "VendorData.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>

namespace
{
// Getters and setters find a group by these texts alone, so a changed text no longer matches
// groups stored under the old one.
const QString AD_HOC_VISIBILITIES = QStringLiteral("corvena:adHocVisibilities");
const QString AD_HOC_VISIBLE = QStringLiteral("corvena:adHocVisible");
const QString COLUMN_LAYOUT = QStringLiteral("corvena:columnLayout");
const QString ROUTES = QStringLiteral("corvena:routes");
const QString SW_INSTANCES = QStringLiteral("corvena:swInstances");
const QString API_CONNECTIONS = QStringLiteral("corvena:apiConnections");
const QString COM_CONNECTIONS = QStringLiteral("corvena:comConnections");
const QString INTERFACE_GRAPHICS = QStringLiteral("corvena:interfaceGraphics");

// The members of the given type of the first group of the group type, as that class.
template <typename T>
QList<QSharedPointer<T>> membersAs(const VendorData::ExtensionList& list, const QString& groupType,
    const QString& memberType)
{
    QList<QSharedPointer<T>> members;
    for (const QSharedPointer<VendorExtension>& member : VendorData::groupMembers(list, groupType, memberType))
    {
        // A member of the right type text but another class is dropped silently, so the result can
        // be shorter than the group.
        if (const auto typed = member.dynamicCast<T>())
        {
            members.append(typed);
        }
    }
    return members;
}

template <typename T>
void appendCopies(const QSharedPointer<QList<QSharedPointer<T>>>& source,
    const QSharedPointer<QList<QSharedPointer<T>>>& target)
{
    if (!source)
    {
        return;
    }
    for (const QSharedPointer<T>& item : *source)
    {
        // Null entries are not carried over, so a copied list can be shorter than its source and
        // positions can shift.
        if (item)
        {
            target->append(QSharedPointer<T>(new T(*item)));
        }
    }
}

// A list that a caller replaced by null reads as empty.
template <typename T>
QList<QSharedPointer<T>> listOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    // Returned by value: appending to the result leaves the design's list as it was, though the
    // items themselves are shared.
    return list ? *list : QList<QSharedPointer<T>>();
}

// Clears the existing list object instead of replacing it, so whoever holds the pointer from a
// getter sees the new content after an assignment. A new list is made only where a setter had
// stored null.
template <typename T>
void refill(QSharedPointer<QList<QSharedPointer<T>>>& target)
{
    if (target)
    {
        target->clear();
    }
    else
    {
        target.reset(new QList<QSharedPointer<T>>());
    }
}
}

// The constructors create all four lists, so the list getters return non-null pointers until a
// setter stores a null one.
Design::Design()
    : componentInstances_(new InstanceList()),
      interconnections_(new InterconnectionList()),
      monitorInterconnections_(new MonitorInterconnectionList()),
      adHocConnections_(new AdHocConnectionList())
{
}

Design::Design(const VLNV& vlnv)
    : Document(vlnv),
      componentInstances_(new InstanceList()),
      interconnections_(new InterconnectionList()),
      monitorInterconnections_(new MonitorInterconnectionList()),
      adHocConnections_(new AdHocConnectionList())
{
}

// The lists are created fresh instead of taking over the source's pointers; otherwise both designs
// would edit the same lists.
Design::Design(const Design& other)
    : Document(other),
      componentInstances_(new InstanceList()),
      interconnections_(new InterconnectionList()),
      monitorInterconnections_(new MonitorInterconnectionList()),
      adHocConnections_(new AdHocConnectionList())
{
    copySharedLists(other);
}

Design& Design::operator=(const Design& other)
{
    // Without this test a self-assignment would clear the lists it is about to copy from.
    if (this != &other)
    {
        Document::operator=(other);
        refill(componentInstances_);
        refill(interconnections_);
        refill(monitorInterconnections_);
        refill(adHocConnections_);
        // Must follow the refills: it only appends, and it needs non-null targets.
        copySharedLists(other);
    }
    return *this;
}

Design::~Design() = default;

QSharedPointer<Document> Design::clone() const
{
    return QSharedPointer<Document>(new Design(*this));
}

void Design::setVlnv(const VLNV& vlnv)
{
    VLNV designVlnv(vlnv);
    designVlnv.setType(VLNV::DESIGN);
    Document::setVlnv(designVlnv);
}

QStringList Design::getDependentFiles() const { return QStringList(); }

QList<VLNV> Design::getDependentVLNVs() const
{
    // This is a copy of the list, so the software instances appended below do not end up among the
    // design's component instances.
    QList<QSharedPointer<ComponentInstance>> instances = listOf(componentInstances_);
    for (const QSharedPointer<SWInstance>& instance : getSWInstances())
    {
        instances.append(instance);
    }

    QList<VLNV> components;
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance ? instance->getComponentRef() : nullptr;
        // The validity test keeps incomplete references out, and the contains test keeps the first
        // of equal ones: references A, B, A give A, B.
        if (reference && reference->isValid() && !components.contains(*reference))
        {
            components.append(VLNV(*reference));
        }
    }
    return components;
}

// Hands out the list object itself, so what a caller adds or removes changes the design directly.
QSharedPointer<Design::InstanceList> Design::getComponentInstances() const { return componentInstances_; }

// Stores the caller's list without copying it. Null is accepted: this class's own queries then
// read it as empty, but the getter returns the null.
void Design::setComponentInstances(QSharedPointer<InstanceList> instances) { componentInstances_ = instances; }

QSharedPointer<Design::InterconnectionList> Design::getInterconnections() const { return interconnections_; }

void Design::setInterconnections(QSharedPointer<InterconnectionList> interconnections)
{
    interconnections_ = interconnections;
}

QSharedPointer<Design::MonitorInterconnectionList> Design::getMonitorInterconnecions() const
{
    return monitorInterconnections_;
}

void Design::setMonitorInterconnections(QSharedPointer<MonitorInterconnectionList> interconnections)
{
    monitorInterconnections_ = interconnections;
}

QSharedPointer<Design::AdHocConnectionList> Design::getAdHocConnections() const { return adHocConnections_; }

void Design::setAdHocConnections(QSharedPointer<AdHocConnectionList> connections)
{
    adHocConnections_ = connections;
}

CorvenaAttribute::Implementation Design::getDesignImplementation() const { return getImplementation(); }

void Design::setDesignImplementation(CorvenaAttribute::Implementation implementation)
{
    setImplementation(implementation);
}

QMap<QString, bool> Design::getPortAdHocVisibilities() const
{
    QMap<QString, bool> visibilities;
    for (const auto& member : VendorData::groupMembers(*getVendorExtensions(), AD_HOC_VISIBILITIES, AD_HOC_VISIBLE))
    {
        if (const auto item = member.dynamicCast<CorvenaPlaceholder>())
        {
            // Only visible ports get an entry, always with true, so a port missing from the map is
            // a hidden one. A repeated name yields a single entry.
            visibilities.insert(item->getAttributeValue(QStringLiteral("portName")), true);
        }
    }
    return visibilities;
}

QSharedPointer<VendorExtension> Design::getAdHocPortPositions() const
{
    return VendorData::findFirst(*getVendorExtensions(), AD_HOC_VISIBILITIES);
}

void Design::setAdHocPortPositions(const QMap<QString, QPointF>& positions)
{
    // Removal comes before the test for an empty map, so the old group goes even when nothing
    // takes its place.
    VendorData::removeFirst(*getVendorExtensions(), AD_HOC_VISIBILITIES);
    if (positions.isEmpty())
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(AD_HOC_VISIBILITIES));
    // QMap iterates in key order, so the ports are stored sorted by name, whatever order they were
    // added in.
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        QSharedPointer<CorvenaPlaceholder> item(new CorvenaPlaceholder(AD_HOC_VISIBLE));
        item->setAttribute(QStringLiteral("portName"), it.key());
        // Positions are rounded to six significant digits: 1234567 is stored as 1.23457e+06 and
        // reads back as 1234570.
        item->setAttribute(QStringLiteral("x"), CoordinateText::format(it.value().x()));
        item->setAttribute(QStringLiteral("y"), CoordinateText::format(it.value().y()));
        group->addToGroup(item);
    }
    getVendorExtensions()->append(group);
}

QSharedPointer<ComponentInstance> Design::findComponentInstance(const QString& instanceName) const
{
    for (const QSharedPointer<ComponentInstance>& instance : listOf(componentInstances_))
    {
        // The first match in list order wins. An empty name is not refused here, unlike in
        // ConnectionChecks::findInstance, and matches an instance whose name is empty.
        if (instance && instance->getInstanceName() == instanceName)
        {
            return instance;
        }
    }
    return QSharedPointer<ComponentInstance>();
}

bool Design::containsHWInstance(const QString& instanceName) const
{
    return !findInstanceIgnoringCase(instanceName).isNull();
}

VLNV Design::getHWComponentVLNV(const QString& instanceName) const
{
    const QSharedPointer<ComponentInstance> instance = findInstanceIgnoringCase(instanceName);
    // An unknown instance and one without a reference both give an empty identifier;
    // containsHWInstance tells the two apart.
    return instance && instance->getComponentRef() ? VLNV(*instance->getComponentRef()) : VLNV();
}

QString Design::getHWInstanceDescription(const QString& instanceName) const
{
    const QSharedPointer<ComponentInstance> instance = findInstanceIgnoringCase(instanceName);
    return instance ? instance->getDescription() : QString();
}

bool Design::hasConfElementValue(const QString& instanceName, const QString& referenceId) const
{
    const QSharedPointer<ComponentInstance> instance = findInstanceIgnoringCase(instanceName);
    // The reference is tested before it is asked, so an unknown instance or a missing reference
    // reads as "no value".
    return instance && instance->getComponentRef()
        && instance->getComponentRef()->hasConfigurableElementValue(referenceId);
}

QString Design::getConfElementValue(const QString& instanceName, const QString& referenceId) const
{
    const QSharedPointer<ComponentInstance> instance = findInstanceIgnoringCase(instanceName);
    // The conditional applies to the whole && chain, so both pointers are known to be set before
    // the value is read. An empty result may also mean that there is no instance or no reference;
    // hasConfElementValue answers that.
    return instance && instance->getComponentRef()
        ? instance->getComponentRef()->getSingleConfigurableElementValue(referenceId) : QString();
}

bool Design::hasInterconnection(const QString& instanceName, const QString& busInterfaceName) const
{
    for (const QSharedPointer<Interconnection>& interconnection : listOf(interconnections_))
    {
        // Only the plain interconnections are searched, not the monitor or ad-hoc ones. How the
        // names are compared is up to Interconnection, so the case-insensitive lookup of the
        // queries above does not apply here.
        if (interconnection && interconnection->hasInterfaceReferencingComponent(instanceName, busInterfaceName))
        {
            return true;
        }
    }
    return false;
}

// Appends to this design's lists, which must exist and be empty beforehand: appendCopies tests its
// source for null, but not its target. The copy constructor and the assignment both prepare them.
void Design::copySharedLists(const Design& other)
{
    appendCopies(other.componentInstances_, componentInstances_);
    appendCopies(other.interconnections_, interconnections_);
    appendCopies(other.monitorInterconnections_, monitorInterconnections_);
    appendCopies(other.adHocConnections_, adHocConnections_);
}

QSharedPointer<ComponentInstance> Design::findInstanceIgnoringCase(const QString& instanceName) const
{
    for (const QSharedPointer<ComponentInstance>& instance : listOf(componentInstances_))
    {
        // compare returns 0 for equal texts, so "CPU_0" finds "cpu_0". If two names differ only in
        // case, the earlier instance is returned for either spelling.
        if (instance && instance->getInstanceName().compare(instanceName, Qt::CaseInsensitive) == 0)
        {
            return instance;
        }
    }
    return QSharedPointer<ComponentInstance>();
}

QList<QSharedPointer<ColumnDesc>> Design::getColumns() const
{
    // The list is built anew on each call, so adding to it does not add a column to the design;
    // addColumn and removeColumn do that. The columns in it are the stored objects, and edits to
    // them take effect.
    return membersAs<ColumnDesc>(*getVendorExtensions(), COLUMN_LAYOUT, QStringLiteral("corvena:column"));
}

void Design::addColumn(QSharedPointer<ColumnDesc> column)
{
    QSharedPointer<CorvenaGroup> layout = getLayoutExtension();
    if (!layout)
    {
        layout.reset(new CorvenaGroup(COLUMN_LAYOUT));
        getVendorExtensions()->append(layout);
    }
    layout->addToGroup(column);
}

void Design::removeColumn(QSharedPointer<ColumnDesc> column)
{
    // Without a layout group there is nothing to remove, and none is created.
    if (const QSharedPointer<CorvenaGroup> layout = getLayoutExtension())
    {
        layout->removeFromGroup(column);
    }
}

QList<QSharedPointer<ConnectionRoute>> Design::getRoutes() const
{
    return membersAs<ConnectionRoute>(*getVendorExtensions(), ROUTES, QStringLiteral("corvena:route"));
}

void Design::addRoute(QSharedPointer<ConnectionRoute> route)
{
    QSharedPointer<CorvenaGroup> routes = getRoutesExtension();
    if (!routes)
    {
        routes.reset(new CorvenaGroup(ROUTES));
        getVendorExtensions()->append(routes);
    }
    routes->addToGroup(route);
}

void Design::removeRoute(QSharedPointer<ConnectionRoute> route)
{
    const QSharedPointer<CorvenaGroup> routes = getRoutesExtension();
    if (!routes)
    {
        return;
    }
    routes->removeFromGroup(route);
    // Asked after the removal: with two routes, the first call leaves one and keeps the group, the
    // second leaves none and drops the group.
    if (routes->getByType(QStringLiteral("corvena:route")).isEmpty())
    {
        getVendorExtensions()->removeOne(routes);
    }
}

QList<QSharedPointer<SWInstance>> Design::getSWInstances() const
{
    return membersAs<SWInstance>(*getVendorExtensions(), SW_INSTANCES, QStringLiteral("corvena:swInstance"));
}

void Design::setSWInstances(const QList<QSharedPointer<SWInstance>>& instances)
{
    replaceGroup(SW_INSTANCES, instances);
}

QList<QSharedPointer<ApiInterconnection>> Design::getApiConnections() const
{
    return membersAs<ApiInterconnection>(*getVendorExtensions(), API_CONNECTIONS,
        QStringLiteral("corvena:apiConnection"));
}

void Design::setApiConnections(const QList<QSharedPointer<ApiInterconnection>>& connections)
{
    replaceGroup(API_CONNECTIONS, connections);
}

QList<QSharedPointer<ComInterconnection>> Design::getComConnections() const
{
    return membersAs<ComInterconnection>(*getVendorExtensions(), COM_CONNECTIONS,
        QStringLiteral("corvena:comConnection"));
}

void Design::setComConnections(const QList<QSharedPointer<ComInterconnection>>& connections)
{
    replaceGroup(COM_CONNECTIONS, connections);
}

QList<QSharedPointer<InterfaceGraphicsData>> Design::getInterfaceGraphicsData() const
{
    QList<QSharedPointer<InterfaceGraphicsData>> graphics;
    // These records are direct entries of the extension list, not members of a group, so the list
    // is walked here instead of through membersAs.
    for (const QSharedPointer<VendorExtension>& extension : *getVendorExtensions())
    {
        const auto data = extension.dynamicCast<InterfaceGraphicsData>();
        // The cast result is tested first, which also skips null extensions before their type is
        // read.
        if (data && extension->type() == INTERFACE_GRAPHICS)
        {
            graphics.append(data);
        }
    }
    return graphics;
}

void Design::removeInterfaceGraphicsData(const QString& name)
{
    // The loop runs over the separate list that the getter built, so taking an entry out of the
    // extensions does not disturb it. Only the first record of the name goes; later ones stay.
    for (const QSharedPointer<InterfaceGraphicsData>& data : getInterfaceGraphicsData())
    {
        if (data->getName() == name)
        {
            getVendorExtensions()->removeOne(data);
            return;
        }
    }
}

// Null means there is no layout group yet: addColumn then creates one, and removeColumn does
// nothing.
QSharedPointer<CorvenaGroup> Design::getLayoutExtension() const
{
    return VendorData::findFirstAs<CorvenaGroup>(*getVendorExtensions(), COLUMN_LAYOUT);
}

QSharedPointer<CorvenaGroup> Design::getRoutesExtension() const
{
    return VendorData::findFirstAs<CorvenaGroup>(*getVendorExtensions(), ROUTES);
}

// The template can be defined in this source file because the setters that use it are here too; a
// use from another source file would need the definition in the header.
template <typename T>
void Design::replaceGroup(const QString& groupType, const QList<QSharedPointer<T>>& items)
{
    // The old group is removed before the empty test, so an empty list clears the stored data. A
    // new group goes to the end, which can change its place among the extensions.
    VendorData::removeFirst(*getVendorExtensions(), groupType);
    if (items.isEmpty())
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(groupType));
    for (const QSharedPointer<T>& item : items)
    {
        group->addToGroup(item);
    }
    getVendorExtensions()->append(group);
}
