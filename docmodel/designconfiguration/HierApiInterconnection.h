#pragma once

#include "HierSoftwareInterconnection.h"

// A dependency of an instance's API interface on an interface of the top component.
class DOCMODEL_EXPORT HierApiInterconnection : public HierSoftwareInterconnection
{
public:
    HierApiInterconnection();
    // The interface is shared, not copied; a null interface keeps no route.
    HierApiInterconnection(const QString& name, const QString& displayName, const QString& description,
        const QString& topInterfaceRef, QSharedPointer<ActiveInterface> interface, const QPointF& position,
        const QVector2D& direction, const QList<QPointF>& route);
    HierApiInterconnection(const HierApiInterconnection& other) = default;
    HierApiInterconnection& operator=(const HierApiInterconnection& other) = default;
    explicit HierApiInterconnection(const QDomNode& node);
    ~HierApiInterconnection() override;

    HierApiInterconnection* clone() const override;
};
