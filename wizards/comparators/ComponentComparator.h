#pragma once

#include "IPXactElementComparator.h"

#include <docmodel/component/Component.h>

#include <QCoreApplication>

// Components are equal when identity, parameters, ports and views are; the difference lists
// them in that order.
class ComponentComparator : public IPXactElementComparator<Component>
{
    Q_DECLARE_TR_FUNCTIONS(ComponentComparator)

public:
    bool compareFields(QSharedPointer<Component> reference, QSharedPointer<Component> subject) const override;
    DiffList diffFields(QSharedPointer<Component> reference, QSharedPointer<Component> subject) const override;
    QString elementType() const override;
};
