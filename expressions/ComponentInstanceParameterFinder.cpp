/*
 * Lets the values configured on an instance take precedence over the component's own when a
 * parameter value is looked up by id.
 */
#include "ComponentInstanceParameterFinder.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/design/ComponentInstance.h>

ComponentInstanceParameterFinder::ComponentInstanceParameterFinder(
    QSharedPointer<const ComponentInstance> instance, QSharedPointer<const Component> component) :
    ParameterCache(component),
    instance_(instance)
{
}

QString ComponentInstanceParameterFinder::valueForId(const QString& id) const
{
    const auto values = instance_ ? instance_->getConfigurableElementValues() :
        QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>();
    if (values)
    {
        for (const QSharedPointer<ConfigurableElementValue>& value : *values)
        {
            // The first match is returned even if its value is empty; only an id that the instance
            // does not configure falls through to the component.
            if (value && value->getReferenceId() == id)
            {
                return value->getConfigurableValue();
            }
        }
    }
    return ComponentParameterFinder::valueForId(id);
}
