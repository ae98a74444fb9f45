#pragma once

#include "ListComparator.h"

#include <docmodel/component/Port.h>

#include <QCoreApplication>

// Ports are equal when name, type, default value, direction and bounds are.
class PortComparator : public ListComparator<Port>
{
    Q_DECLARE_TR_FUNCTIONS(PortComparator)

public:
    bool compareFields(QSharedPointer<Port> first, QSharedPointer<Port> second) const override;
    DiffList diffFields(QSharedPointer<Port> reference, QSharedPointer<Port> subject) const override;
    QString elementType() const override;
};
