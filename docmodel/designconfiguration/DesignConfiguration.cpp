#include "DesignConfiguration.h"

#include "InterconnectionConfiguration.h"
#include "ViewConfiguration.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/component/ListCopy.h>

namespace
{
const QString VIEW_OVERRIDES = QStringLiteral("corvena:viewOverrides");
const QString INSTANCE_VIEW = QStringLiteral("corvena:instanceView");
const QString INSTANCE_VALUES = QStringLiteral("corvena:configurableElementValues");
const QString COMPONENT_INSTANCE = QStringLiteral("corvena:componentInstance");
const QString UUID = QStringLiteral("corvena:uuid");
const QString ELEMENT_VALUE = QStringLiteral("corvena:configurableElementValue");
const QString REFERENCE_ID = QStringLiteral("referenceId");
const QString VALUE = QStringLiteral("value");

template <typename T>
void holdOrCreate(QSharedPointer<T>& held, QSharedPointer<T> given)
{
    held = given ? given : QSharedPointer<T>(new T());
}

// The first extension of the type when it is a group; null otherwise.
QSharedPointer<CorvenaGroup> firstGroup(const QList<QSharedPointer<VendorExtension>>& extensions,
    const QString& type)
{
    for (const QSharedPointer<VendorExtension>& extension : extensions)
    {
        if (extension && extension->type() == type)
        {
            return extension.dynamicCast<CorvenaGroup>();
        }
    }
    return {};
}

// Unlike firstGroup, passes over an entry of the type that is no group, so that values once
// set are always found and replaced in the same group.
QSharedPointer<CorvenaGroup> firstOfTypeThatIsGroup(const QList<QSharedPointer<VendorExtension>>& extensions,
    const QString& type)
{
    for (const QSharedPointer<VendorExtension>& extension : extensions)
    {
        const auto group = extension.dynamicCast<CorvenaGroup>();
        if (group && group->type() == type)
        {
            return group;
        }
    }
    return {};
}

QString uuidOf(const CorvenaGroup& instanceGroup)
{
    const auto uuids = instanceGroup.getByType(UUID);
    const auto uuid = uuids.isEmpty() ? QSharedPointer<CorvenaValue>() : uuids.first().dynamicCast<CorvenaValue>();
    return uuid ? uuid->value() : QString();
}

QSharedPointer<CorvenaGroup> findInstanceGroup(const CorvenaGroup& valuesGroup, const QString& instanceUuid)
{
    for (const QSharedPointer<VendorExtension>& member : valuesGroup.getByType(COMPONENT_INSTANCE))
    {
        const auto instanceGroup = member.dynamicCast<CorvenaGroup>();
        if (instanceGroup && uuidOf(*instanceGroup) == instanceUuid)
        {
            return instanceGroup;
        }
    }
    return {};
}

QSharedPointer<VendorExtension> newValueEntry(const QString& referenceId, const QString& value)
{
    QSharedPointer<CorvenaPlaceholder> entry(new CorvenaPlaceholder(ELEMENT_VALUE));
    entry->setAttribute(REFERENCE_ID, referenceId);
    entry->setAttribute(VALUE, value);
    return entry;
}
}

DesignConfiguration::DesignConfiguration() :
    generatorChainConfs_(new GeneratorChainList()),
    interconnectionConfs_(new InterconnectionConfigurationList()),
    viewConfigurations_(new ViewConfigurationList())
{
}

DesignConfiguration::DesignConfiguration(const VLNV& vlnv) : DesignConfiguration()
{
    setVlnv(vlnv);
}

DesignConfiguration::DesignConfiguration(const DesignConfiguration& other) :
    Document(other),
    designRef_(other.designRef_),
    generatorChainConfs_(new GeneratorChainList()),
    interconnectionConfs_(new InterconnectionConfigurationList()),
    viewConfigurations_(new ViewConfigurationList())
{
    copyLists(other);
}

DesignConfiguration& DesignConfiguration::operator=(const DesignConfiguration& other)
{
    if (this != &other)
    {
        Document::operator=(other);
        designRef_ = other.designRef_;
        ListCopy::replaceWithCopies(other.generatorChainConfs_, generatorChainConfs_);
        ListCopy::replaceWithCopies(other.interconnectionConfs_, interconnectionConfs_);
        ListCopy::replaceWithCopies(other.viewConfigurations_, viewConfigurations_);
    }
    return *this;
}

DesignConfiguration::~DesignConfiguration() = default;

QSharedPointer<Document> DesignConfiguration::clone() const
{
    return QSharedPointer<Document>(new DesignConfiguration(*this));
}

void DesignConfiguration::setVlnv(const VLNV& vlnv)
{
    VLNV typed(vlnv);
    typed.setType(VLNV::DESIGNCONFIGURATION);
    Document::setVlnv(typed);
}

QStringList DesignConfiguration::getDependentFiles() const { return {}; }

QList<VLNV> DesignConfiguration::getDependentVLNVs() const
{
    QList<VLNV> dependencies;
    if (designRef_.isValid())
    {
        dependencies.append(designRef_);
    }
    for (const QSharedPointer<ConfigurableVLNVReference>& chain : *generatorChainConfs_)
    {
        if (chain && chain->isValid())
        {
            dependencies.append(*chain);
        }
    }
    for (const QSharedPointer<InterconnectionConfiguration>& configuration : *interconnectionConfs_)
    {
        if (configuration)
        {
            dependencies.append(configuration->getDependantVLNVs());
        }
    }
    return dependencies;
}

VLNV DesignConfiguration::getDesignRef() const { return designRef_; }
void DesignConfiguration::setDesignRef(const VLNV& designRef) { designRef_ = designRef; }

QSharedPointer<DesignConfiguration::GeneratorChainList> DesignConfiguration::getGeneratorChainConfs() const
{
    return generatorChainConfs_;
}

void DesignConfiguration::setGeneratorChainConfs(QSharedPointer<GeneratorChainList> generatorChainConfs)
{
    holdOrCreate(generatorChainConfs_, generatorChainConfs);
}

QSharedPointer<DesignConfiguration::InterconnectionConfigurationList>
DesignConfiguration::getInterconnectionConfs() const
{
    return interconnectionConfs_;
}

void DesignConfiguration::setInterconnectionConfs(
    QSharedPointer<InterconnectionConfigurationList> interconnectionConfs)
{
    holdOrCreate(interconnectionConfs_, interconnectionConfs);
}

QSharedPointer<DesignConfiguration::ViewConfigurationList> DesignConfiguration::getViewConfigurations() const
{
    return viewConfigurations_;
}

void DesignConfiguration::setViewConfigurations(QSharedPointer<ViewConfigurationList> viewConfigurations)
{
    holdOrCreate(viewConfigurations_, viewConfigurations);
}

CorvenaAttribute::Implementation DesignConfiguration::getDesignConfigImplementation() const
{
    return getImplementation();
}

void DesignConfiguration::setDesignConfigImplementation(CorvenaAttribute::Implementation implementation)
{
    setImplementation(implementation);
}

QSharedPointer<ViewConfiguration> DesignConfiguration::getViewConfiguration(const QString& instanceName) const
{
    for (const QSharedPointer<ViewConfiguration>& configuration : *viewConfigurations_)
    {
        if (configuration && configuration->getInstanceName() == instanceName)
        {
            return configuration;
        }
    }
    return {};
}

QString DesignConfiguration::getActiveView(const QString& instanceName) const
{
    const auto configuration = getViewConfiguration(instanceName);
    return configuration ? configuration->getViewReference() : QString();
}

bool DesignConfiguration::hasActiveView(const QString& instanceName) const
{
    return !getActiveView(instanceName).isEmpty();
}

void DesignConfiguration::addViewConfiguration(const QString& instanceName, const QString& viewName)
{
    if (viewName.isEmpty())
    {
        return;
    }
    QSharedPointer<ViewConfiguration> configuration(new ViewConfiguration(instanceName));
    configuration->setViewReference(viewName);
    viewConfigurations_->append(configuration);
}

void DesignConfiguration::removeViewConfiguration(const QString& instanceName)
{
    for (int i = viewConfigurations_->size() - 1; i >= 0; --i)
    {
        const auto& configuration = viewConfigurations_->at(i);
        if (configuration && configuration->getInstanceName() == instanceName)
        {
            viewConfigurations_->removeAt(i);
        }
    }
}

QMap<QString, QString> DesignConfiguration::getCorvenaViewOverrides() const
{
    QMap<QString, QString> overrides;
    const auto group = firstGroup(*getVendorExtensions(), VIEW_OVERRIDES);
    if (!group)
    {
        return overrides;
    }
    for (const QSharedPointer<VendorExtension>& member : group->getByType(INSTANCE_VIEW))
    {
        if (const auto instanceView = member.dynamicCast<CorvenaPlaceholder>())
        {
            overrides.insert(instanceView->getAttributeValue(QStringLiteral("id")),
                instanceView->getAttributeValue(QStringLiteral("viewName")));
        }
    }
    return overrides;
}

void DesignConfiguration::setCorvenaViewOverrides(const QMap<QString, QString>& overrides)
{
    const auto extensions = getVendorExtensions();
    for (int i = 0; i < extensions->size(); ++i)
    {
        if (extensions->at(i) && extensions->at(i)->type() == VIEW_OVERRIDES)
        {
            extensions->removeAt(i);
            break;
        }
    }
    if (overrides.isEmpty())
    {
        return;
    }

    QSharedPointer<CorvenaGroup> group(new CorvenaGroup(VIEW_OVERRIDES));
    for (auto it = overrides.cbegin(); it != overrides.cend(); ++it)
    {
        QSharedPointer<CorvenaPlaceholder> instanceView(new CorvenaPlaceholder(INSTANCE_VIEW));
        instanceView->setAttribute(QStringLiteral("id"), it.key());
        instanceView->setAttribute(QStringLiteral("viewName"), it.value());
        group->addToGroup(instanceView);
    }
    extensions->append(group);
}

QMap<QString, QString> DesignConfiguration::getConfigurableElementValues(const QString& instanceUuid) const
{
    QMap<QString, QString> values;
    for (const QSharedPointer<VendorExtension>& extension : *getVendorExtensions())
    {
        const auto valuesGroup = extension.dynamicCast<CorvenaGroup>();
        if (!valuesGroup || valuesGroup->type() != INSTANCE_VALUES)
        {
            continue;
        }
        for (const QSharedPointer<VendorExtension>& member : valuesGroup->getByType(COMPONENT_INSTANCE))
        {
            const auto instanceGroup = member.dynamicCast<CorvenaGroup>();
            if (!instanceGroup || uuidOf(*instanceGroup) != instanceUuid)
            {
                continue;
            }
            for (const QSharedPointer<VendorExtension>& entry : instanceGroup->getByType(ELEMENT_VALUE))
            {
                if (const auto value = entry.dynamicCast<CorvenaPlaceholder>())
                {
                    values.insert(value->getAttributeValue(REFERENCE_ID), value->getAttributeValue(VALUE));
                }
            }
        }
    }
    return values;
}

void DesignConfiguration::setConfigurableElementValues(const QString& instanceUuid,
    const QMap<QString, QString>& values)
{
    if (values.isEmpty())
    {
        return;
    }

    QMap<QString, QString> remaining(values);
    const auto instanceGroup = findOrCreateInstanceExtension(instanceUuid).staticCast<CorvenaGroup>();
    for (const QSharedPointer<VendorExtension>& entry : instanceGroup->getByType(ELEMENT_VALUE))
    {
        const auto value = entry.dynamicCast<CorvenaPlaceholder>();
        if (!value)
        {
            continue;
        }
        const QString referenceId = value->getAttributeValue(REFERENCE_ID);
        if (remaining.contains(referenceId))
        {
            value->setAttribute(VALUE, remaining.take(referenceId));
        }
        else
        {
            instanceGroup->removeFromGroup(entry);
        }
    }
    for (auto it = remaining.cbegin(); it != remaining.cend(); ++it)
    {
        instanceGroup->addToGroup(newValueEntry(it.key(), it.value()));
    }
}

QSharedPointer<VendorExtension> DesignConfiguration::findOrCreateInstanceExtension(const QString& instanceUuid)
{
    auto valuesGroup = firstOfTypeThatIsGroup(*getVendorExtensions(), INSTANCE_VALUES);
    if (!valuesGroup)
    {
        valuesGroup.reset(new CorvenaGroup(INSTANCE_VALUES));
        getVendorExtensions()->append(valuesGroup);
    }

    auto instanceGroup = findInstanceGroup(*valuesGroup, instanceUuid);
    if (!instanceGroup)
    {
        instanceGroup.reset(new CorvenaGroup(COMPONENT_INSTANCE));
        instanceGroup->addToGroup(QSharedPointer<VendorExtension>(new CorvenaValue(UUID, instanceUuid)));
        valuesGroup->addToGroup(instanceGroup);
    }
    return instanceGroup;
}

void DesignConfiguration::copyLists(const DesignConfiguration& other)
{
    ListCopy::copyInto(other.generatorChainConfs_, generatorChainConfs_);
    ListCopy::copyInto(other.interconnectionConfs_, interconnectionConfs_);
    ListCopy::copyInto(other.viewConfigurations_, viewConfigurations_);
}
