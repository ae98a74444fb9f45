/*
 * Checks the view configurations of a system design, in which a configuration may name a hardware
 * or a software instance. Both entry points first call updateInstances, which loads the design and
 * gives each of the two view validators its own instances. Then validatorFor picks the validator
 * for each configuration by its instance name. One entry point stops at the first failure, the
 * other goes through the whole list and collects messages.
 */
#include "SystemDesignConfigurationValidator.h"

#include "DesignConfiguration.h"
#include "RepeatedNames.h"
#include "SystemViewConfigurationValidator.h"
#include "ViewConfiguration.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QObject>

SystemDesignConfigurationValidator::SystemDesignConfigurationValidator(
    QSharedPointer<ExpressionParser> expressionParser, LibraryInterface* library) :
    DesignConfigurationValidator(expressionParser, library),
    systemViewConfigurationValidator_(new SystemViewConfigurationValidator(library, expressionParser))
{
}

SystemDesignConfigurationValidator::~SystemDesignConfigurationValidator() = default;

bool SystemDesignConfigurationValidator::hasValidViewConfigurations(QSharedPointer<DesignConfiguration> configuration)
{
    const auto views = *configuration->getViewConfigurations();
    // Without a design there is nothing to check the configurations against.
    if (views.isEmpty() || !configuration->getDesignRef().isValid())
    {
        return true;
    }
    // Must come before the loop: the validators check against the instances they were last given,
    // which may belong to another design.
    const auto hardwareInstances = updateInstances(configuration);

    RepeatedNames names;
    for (const QSharedPointer<ViewConfiguration>& view : views)
    {
        // Null entries are skipped. The repeat test runs first, so a repeated name fails without
        // the view being validated again.
        if (view && (names.isRepeat(view->getInstanceName()) || !validatorFor(view, hardwareInstances).validate(view)))
        {
            return false;
        }
    }
    return true;
}

void SystemDesignConfigurationValidator::findErrorsInViewConfigurations(QVector<QString>& errors,
    QSharedPointer<DesignConfiguration> configuration, const QString& context)
{
    const auto views = *configuration->getViewConfigurations();
    // The same condition as in hasValidViewConfigurations, so what passes there as having nothing
    // to check gives no message here.
    if (views.isEmpty() || !configuration->getDesignRef().isValid())
    {
        return;
    }
    const auto hardwareInstances = updateInstances(configuration);

    RepeatedNames names;
    for (const QSharedPointer<ViewConfiguration>& view : views)
    {
        if (!view)
        {
            continue;
        }
        if (names.isFirstRepeat(view->getInstanceName()))
        {
            errors.append(QObject::tr("View configuration name '%1' within %2 is not unique.")
                .arg(view->getInstanceName(), context));
        }
        // Repeats are examined too: three views named "a" give one uniqueness message, but each is
        // searched for its own errors.
        validatorFor(view, hardwareInstances).findErrorsIn(errors, view, context);
    }
}

bool SystemDesignConfigurationValidator::viewConfigurationReferencesHWInstance(
    QSharedPointer<ViewConfiguration> configuration, QSharedPointer<ViewConfigurationValidator::InstanceList> instances) const
{
    for (const QSharedPointer<ComponentInstance>& instance : *instances)
    {
        // Names are compared exactly, and null instances are skipped. The configuration itself
        // must not be null, which the callers' loops ensure.
        if (instance && instance->getInstanceName() == configuration->getInstanceName())
        {
            return true;
        }
    }
    return false;
}

QSharedPointer<ViewConfigurationValidator::InstanceList> SystemDesignConfigurationValidator::updateInstances(
    QSharedPointer<DesignConfiguration> configuration)
{
    const QSharedPointer<Design> design = getLibraryHandler()->getDesign(configuration->getDesignRef());
    // Stays null when the library returns no design; the software list is then empty.
    const auto hardwareInstances = design ? design->getComponentInstances()
                                          : QSharedPointer<ViewConfigurationValidator::InstanceList>();
    getViewConfigurationValidator()->changeComponentInstances(hardwareInstances);
    systemViewConfigurationValidator_->changeComponentInstances(
        design ? design->getSWInstances() : QList<QSharedPointer<SWInstance>>());
    return hardwareInstances;
}

ViewConfigurationValidator& SystemDesignConfigurationValidator::validatorFor(
    QSharedPointer<ViewConfiguration> configuration,
    QSharedPointer<ViewConfigurationValidator::InstanceList> hardwareInstances) const
{
    // The null test protects the dereference in the search. A name used by both a hardware and a
    // software instance counts as hardware.
    if (hardwareInstances && viewConfigurationReferencesHWInstance(configuration, hardwareInstances))
    {
        return *getViewConfigurationValidator();
    }
    // Also takes names that match no instance at all, and every name when there is no design.
    return *systemViewConfigurationValidator_;
}
