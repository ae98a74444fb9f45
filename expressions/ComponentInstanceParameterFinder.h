#pragma once

#include "ParameterCache.h"

class ComponentInstance;

// The parameters of a component as one of its instances in a design sees them: the values that
// the instance configures replace the component's own values; names and ids stay the component's.
class ComponentInstanceParameterFinder : public ParameterCache
{
    Q_OBJECT

public:
    // A null instance configures nothing.
    ComponentInstanceParameterFinder(QSharedPointer<const ComponentInstance> instance,
        QSharedPointer<const Component> component);

    // The first configured value whose reference id equals the id, unevaluated; else the
    // component parameter's value, empty when no parameter has the id.
    QString valueForId(const QString& id) const override;

private:
    QSharedPointer<const ComponentInstance> instance_;
};
