#include "Design.h"

#include "AdHocConnection.h"
#include "ComponentInstance.h"
#include "CoordinateText.h"
#include "Interconnection.h"
#include "MonitorInterconnection.h"
#include "VendorData.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>

namespace
{
const QString AD_HOC_VISIBILITIES = QStringLiteral("corvena:adHocVisibilities");
const QString AD_HOC_VISIBLE = QStringLiteral("corvena:adHocVisible");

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
    return list ? *list : QList<QSharedPointer<T>>();
}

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

Design::Design(const Design& other)
    : Document(other),
      componentInstances_(new InstanceList()),
      interconnections_(new InterconnectionList()),
      monitorInterconnections_(new MonitorInterconnectionList()),
      adHocConnections_(new AdHocConnectionList()),
      retained_(other.retained_)
{
    copySharedLists(other);
}

Design& Design::operator=(const Design& other)
{
    if (this != &other)
    {
        Document::operator=(other);
        refill(componentInstances_);
        refill(interconnections_);
        refill(monitorInterconnections_);
        refill(adHocConnections_);
        copySharedLists(other);
        retained_ = other.retained_;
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
    QList<VLNV> components;
    for (const QSharedPointer<ComponentInstance>& instance : listOf(componentInstances_))
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance ? instance->getComponentRef() : nullptr;
        if (reference && reference->isValid() && !components.contains(*reference))
        {
            components.append(VLNV(*reference));
        }
    }
    return components;
}

QSharedPointer<Design::InstanceList> Design::getComponentInstances() const { return componentInstances_; }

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
    VendorData::removeFirst(*getVendorExtensions(), AD_HOC_VISIBILITIES);
    if (positions.isEmpty())
    {
        return;
    }
    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(AD_HOC_VISIBILITIES));
    for (auto it = positions.cbegin(); it != positions.cend(); ++it)
    {
        QSharedPointer<CorvenaPlaceholder> item(new CorvenaPlaceholder(AD_HOC_VISIBLE));
        item->setAttribute(QStringLiteral("portName"), it.key());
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
    return instance && instance->getComponentRef()
        && instance->getComponentRef()->hasConfigurableElementValue(referenceId);
}

QString Design::getConfElementValue(const QString& instanceName, const QString& referenceId) const
{
    const QSharedPointer<ComponentInstance> instance = findInstanceIgnoringCase(instanceName);
    return instance && instance->getComponentRef()
        ? instance->getComponentRef()->getSingleConfigurableElementValue(referenceId) : QString();
}

bool Design::hasInterconnection(const QString& instanceName, const QString& busInterfaceName) const
{
    for (const QSharedPointer<Interconnection>& interconnection : listOf(interconnections_))
    {
        if (interconnection && interconnection->hasInterfaceReferencingComponent(instanceName, busInterfaceName))
        {
            return true;
        }
    }
    return false;
}

RetainedElements& Design::getRetainedElements() { return retained_; }
const RetainedElements& Design::getRetainedElements() const { return retained_; }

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
        if (instance && instance->getInstanceName().compare(instanceName, Qt::CaseInsensitive) == 0)
        {
            return instance;
        }
    }
    return QSharedPointer<ComponentInstance>();
}
