#include "ConfigurationChecks.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

QSharedPointer<const Component> ConfigurationChecks::findComponent(LibraryInterface* library,
    const QList<QSharedPointer<ComponentInstance>>& instances, const QString& instanceName)
{
    if (!library)
    {
        return {};
    }
    for (const QSharedPointer<ComponentInstance>& instance : instances)
    {
        if (!instance || instance->getInstanceName() != instanceName)
        {
            continue;
        }
        const QSharedPointer<ConfigurableVLNVReference> reference = instance->getComponentRef();
        if (reference && reference->isValid())
        {
            if (const auto component = library->getModelReadOnly(*reference).dynamicCast<const Component>())
            {
                return component;
            }
        }
    }
    return {};
}
