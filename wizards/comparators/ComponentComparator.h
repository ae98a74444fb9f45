#pragma once

#include "IPXactElementComparator.h"

#include <docmodel/component/Component.h>

#include <QCoreApplication>

// Components are equal when identity, ports and views are; parameters show only in the
// difference, which lists identity, parameters, ports and views in that order.
class ComponentComparator : public IPXactElementComparator<Component>
{
    Q_DECLARE_TR_FUNCTIONS(ComponentComparator)

public:
    bool compareFields(QSharedPointer<Component> reference, QSharedPointer<Component> subject) const override;
    DiffList diffFields(QSharedPointer<Component> reference, QSharedPointer<Component> subject) const override;
    QString elementType() const override;
};
