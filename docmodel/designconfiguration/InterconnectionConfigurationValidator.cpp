#include "InterconnectionConfigurationValidator.h"

#include "AbstractorInstance.h"
#include "ConfigurationChecks.h"
#include "InterconnectionConfiguration.h"
#include "MultipleAbstractorInstances.h"
#include "RepeatedNames.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/ExpressionParser.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/ConnectionChecks.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>

#include <QObject>

namespace
{
template <typename T>
bool containsNamed(const QSharedPointer<QList<QSharedPointer<T>>>& list, const QString& name)
{
    if (!list)
    {
        return false;
    }
    for (const QSharedPointer<T>& item : *list)
    {
        if (item && item->name() == name)
        {
            return true;
        }
    }
    return false;
}

template <typename T>
QList<QSharedPointer<T>> entriesOf(const QSharedPointer<QList<QSharedPointer<T>>>& list)
{
    return list ? *list : QList<QSharedPointer<T>>();
}
}

InterconnectionConfigurationValidator::InterconnectionConfigurationValidator(
    QSharedPointer<ExpressionParser> expressionParser, LibraryInterface* library) :
    expressionParser_(expressionParser),
    libraryHandler_(library)
{
}

InterconnectionConfigurationValidator::~InterconnectionConfigurationValidator() = default;

void InterconnectionConfigurationValidator::designChanged(QSharedPointer<Design> design)
{
    if (!design)
    {
        availableInterconnections_.reset();
        availableMonitorInterconnections_.reset();
        availableComponentInstances_.reset();
        return;
    }
    availableInterconnections_ = design->getInterconnections();
    availableMonitorInterconnections_ = design->getMonitorInterconnecions();
    availableComponentInstances_ = design->getComponentInstances();
}

bool InterconnectionConfigurationValidator::validate(QSharedPointer<InterconnectionConfiguration> configuration)
{
    return hasValidInterconnectionReference(configuration) && hasValidIsPresent(configuration->getIsPresent()) &&
        hasValidMultipleAbstractorInstances(configuration);
}

void InterconnectionConfigurationValidator::findErrorsIn(QVector<QString>& errors,
    QSharedPointer<InterconnectionConfiguration> configuration, const QString& context)
{
    const QString configurationContext =
        QObject::tr("interconnection configuration %1").arg(configuration->getInterconnectionReference());

    findErrorsInInterconnectionReference(errors, configuration, context);
    findErrorsInIsPresent(errors, configuration->getIsPresent(), configurationContext, context);
    findErrorsInMultipleAbstractorInstances(errors, configuration, configurationContext, context);
}

bool InterconnectionConfigurationValidator::hasValidInterconnectionReference(
    QSharedPointer<InterconnectionConfiguration> configuration) const
{
    const QString reference = configuration->getInterconnectionReference();
    return containsNamed(availableInterconnections_, reference) ||
        containsNamed(availableMonitorInterconnections_, reference);
}

bool InterconnectionConfigurationValidator::hasValidIsPresent(const QString& isPresent) const
{
    return ConnectionChecks::isValidIsPresent(*expressionParser_, isPresent);
}

bool InterconnectionConfigurationValidator::hasValidMultipleAbstractorInstances(
    QSharedPointer<InterconnectionConfiguration> configuration)
{
    const auto groups = entriesOf(configuration->getAbstractorInstances());
    if (groups.isEmpty())
    {
        return false;
    }
    for (const QSharedPointer<MultipleAbstractorInstances>& group : groups)
    {
        if (group && !multipleAbstractorInstanceIsValid(group))
        {
            return false;
        }
    }
    return true;
}

bool InterconnectionConfigurationValidator::hasValidName(const QString& name) const
{
    return ConnectionChecks::isValidName(name);
}

bool InterconnectionConfigurationValidator::multipleAbstractorInstanceIsValid(
    QSharedPointer<MultipleAbstractorInstances> group)
{
    const auto instances = entriesOf(group->getAbstractorInstances());
    if (instances.isEmpty() || !hasValidIsPresent(group->getIsPresent()) || !hasValidInterfaceReferences(group))
    {
        return false;
    }

    RepeatedNames names;
    for (const QSharedPointer<AbstractorInstance>& instance : instances)
    {
        if (instance && (names.isRepeat(instance->getInstanceName()) || !abstractorInstanceIsValid(instance)))
        {
            return false;
        }
    }
    return true;
}

bool InterconnectionConfigurationValidator::hasValidInterfaceReferences(
    QSharedPointer<MultipleAbstractorInstances> group)
{
    for (const QSharedPointer<InterfaceRef>& reference : entriesOf(group->getInterfaceReferences()))
    {
        if (reference && (!interfaceReferenceComponentReferenceIsValid(reference) ||
                !interfaceReferenceBusReferenceIsValid(reference) || !hasValidIsPresent(reference->getIsPresent())))
        {
            return false;
        }
    }
    return true;
}

bool InterconnectionConfigurationValidator::interfaceReferenceComponentReferenceIsValid(
    QSharedPointer<InterfaceRef> reference) const
{
    const QString componentRef = reference->getComponentRef();
    if (componentRef.isEmpty())
    {
        return false;
    }
    for (const QSharedPointer<ComponentInstance>& instance : entriesOf(availableComponentInstances_))
    {
        if (instance && instance->getInstanceName() == componentRef)
        {
            return true;
        }
    }
    return false;
}

bool InterconnectionConfigurationValidator::interfaceReferenceBusReferenceIsValid(
    QSharedPointer<InterfaceRef> reference)
{
    changeAvailableBusInterfaces(reference);
    return !reference->getBusRef().isEmpty() && containsNamed(availableBusInterfaces_, reference->getBusRef());
}

void InterconnectionConfigurationValidator::changeAvailableBusInterfaces(QSharedPointer<InterfaceRef> reference)
{
    // The pointer is dropped, never the list cleared: the list may be the library's own.
    availableBusInterfaces_.reset();
    if (const auto component = ConfigurationChecks::findComponent(libraryHandler_,
            entriesOf(availableComponentInstances_), reference->getComponentRef()))
    {
        availableBusInterfaces_ = component->getBusInterfaces();
    }
}

bool InterconnectionConfigurationValidator::abstractorInstanceIsValid(
    QSharedPointer<AbstractorInstance> instance) const
{
    const auto reference = instance->getAbstractorRef();
    return hasValidName(instance->getInstanceName()) && reference->getType() == VLNV::ABSTRACTOR &&
        reference->isValid() && hasValidName(instance->getViewName());
}

void InterconnectionConfigurationValidator::findErrorsInInterconnectionReference(QVector<QString>& errors,
    QSharedPointer<InterconnectionConfiguration> configuration, const QString& context) const
{
    if (!hasValidInterconnectionReference(configuration))
    {
        errors.append(QObject::tr("Invalid interconnection reference '%1' given for interconnection "
                                  "configuration within %2.")
            .arg(configuration->getInterconnectionReference(), context));
    }
}

void InterconnectionConfigurationValidator::findErrorsInIsPresent(QVector<QString>& errors, const QString& isPresent,
    const QString& elementText, const QString& context) const
{
    if (!hasValidIsPresent(isPresent))
    {
        errors.append(QObject::tr("Invalid isPresent set for %1 within %2").arg(elementText, context));
    }
}

void InterconnectionConfigurationValidator::findErrorsInMultipleAbstractorInstances(QVector<QString>& errors,
    QSharedPointer<InterconnectionConfiguration> configuration, const QString& configurationContext,
    const QString& context)
{
    const auto groups = entriesOf(configuration->getAbstractorInstances());
    if (groups.isEmpty())
    {
        errors.append(QObject::tr("No abstractor instances found in interconnection configuration '%1' within %2")
            .arg(configuration->getInterconnectionReference(), context));
    }
    for (const QSharedPointer<MultipleAbstractorInstances>& group : groups)
    {
        if (group)
        {
            findErrorsInOneMultipleAbstractorInstance(errors, group, configurationContext);
        }
    }
}

void InterconnectionConfigurationValidator::findErrorsInOneMultipleAbstractorInstance(QVector<QString>& errors,
    QSharedPointer<MultipleAbstractorInstances> group, const QString& context)
{
    const QString groupText = QObject::tr("abstractor instance group");
    findErrorsInIsPresent(errors, group->getIsPresent(), groupText, context);

    for (const QSharedPointer<InterfaceRef>& reference : entriesOf(group->getInterfaceReferences()))
    {
        if (!reference)
        {
            continue;
        }
        if (!interfaceReferenceComponentReferenceIsValid(reference))
        {
            errors.append(QObject::tr("Invalid component instance reference '%1' set for %2 within %3")
                .arg(reference->getComponentRef(), groupText, context));
        }
        if (!interfaceReferenceBusReferenceIsValid(reference))
        {
            errors.append(QObject::tr("Invalid bus interface reference '%1' set for %2 within %3")
                .arg(reference->getBusRef(), groupText, context));
        }
        if (!hasValidIsPresent(reference->getIsPresent()))
        {
            errors.append(QObject::tr("Invalid isPresent set for interface reference in %1 within %2")
                .arg(groupText, context));
        }
    }

    const auto instances = entriesOf(group->getAbstractorInstances());
    if (instances.isEmpty())
    {
        errors.append(QObject::tr("No abstractor instances found in %1 within %2").arg(groupText, context));
        return;
    }
    RepeatedNames names;
    for (const QSharedPointer<AbstractorInstance>& instance : instances)
    {
        if (!instance)
        {
            continue;
        }
        if (names.isFirstRepeat(instance->getInstanceName()))
        {
            errors.append(QObject::tr("Abstractor instance name '%1' within %2 is not unique.")
                .arg(instance->getInstanceName(), context));
        }
        findErrorsInAbstractorInstance(errors, instance, context);
    }
}

void InterconnectionConfigurationValidator::findErrorsInAbstractorInstance(QVector<QString>& errors,
    QSharedPointer<AbstractorInstance> instance, const QString& context) const
{
    if (!hasValidName(instance->getInstanceName()))
    {
        errors.append(QObject::tr("Invalid instance name '%1' set for abstractor instance within %2")
            .arg(instance->getInstanceName(), context));
    }
    instance->getAbstractorRef()->isValid(errors,
        QObject::tr("abstractor instance %1").arg(instance->getInstanceName()));
    if (!hasValidName(instance->getViewName()))
    {
        errors.append(QObject::tr("Invalid view name '%1' set for abstractor instance %2 within %3")
            .arg(instance->getViewName(), instance->getInstanceName(), context));
    }
}
