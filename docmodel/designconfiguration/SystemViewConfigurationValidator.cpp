/*
 * Widens the view check of the base class so that a reference may also name a system view of the
 * instance's component. Only the lookup behind hasValidViewReference() is replaced; validate() and
 * findErrorsIn() reach it through the virtual call, while the name and presence checks run
 * unchanged on the list handed to the base.
 */
#include "SystemViewConfigurationValidator.h"

#include "ConfigurationChecks.h"
#include "ViewConfiguration.h"

#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/SWInstance.h>

SystemViewConfigurationValidator::SystemViewConfigurationValidator(LibraryInterface* library,
    QSharedPointer<ExpressionParser> expressionParser) :
    ViewConfigurationValidator(library, expressionParser)
{
}

SystemViewConfigurationValidator::~SystemViewConfigurationValidator() = default;

bool SystemViewConfigurationValidator::hasValidViewReference(QSharedPointer<ViewConfiguration> configuration)
{
    changeAvailableSystemViews(configuration);
    const QString reference = configuration->getViewReference();
    return !reference.isEmpty() && availableSystemViews_.contains(reference);
}

void SystemViewConfigurationValidator::changeComponentInstances(const QList<QSharedPointer<SWInstance>>& instances)
{
    // The base needs a list of ComponentInstance pointers, so a new one is built. It is a
    // snapshot: instances later added to the caller's list are not seen, though the instance
    // objects themselves are shared.
    QSharedPointer<InstanceList> componentInstances(new InstanceList());
    for (const QSharedPointer<SWInstance>& instance : instances)
    {
        componentInstances->append(instance);
    }
    ViewConfigurationValidator::changeComponentInstances(componentInstances);
}

void SystemViewConfigurationValidator::changeAvailableSystemViews(QSharedPointer<ViewConfiguration> configuration)
{
    availableSystemViews_.clear();
    const auto instances = getAvailableInstances();
    if (configuration->getInstanceName().isEmpty() || !instances)
    {
        return;
    }
    if (const auto component = ConfigurationChecks::findComponent(getLibraryHandler(), *instances,
            configuration->getInstanceName()))
    {
        // With views {rtl} and system views {boot}, both "rtl" and "boot" are accepted here,
        // whereas the base class accepts only "rtl".
        availableSystemViews_ = component->getViewNames() + component->getSystemViewNames();
    }
}
