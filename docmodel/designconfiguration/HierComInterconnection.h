#pragma once

#include "HierSoftwareInterconnection.h"

// A connection from an instance's COM interface to an interface of the top component.
class DOCMODEL_EXPORT HierComInterconnection : public HierSoftwareInterconnection
{
public:
    HierComInterconnection();
    // The interface is shared, not copied; a null interface keeps no route.
    HierComInterconnection(const QString& name, const QString& displayName, const QString& description,
        const QString& topInterfaceRef, QSharedPointer<ActiveInterface> interface, const QPointF& position,
        const QVector2D& direction, const QList<QPointF>& route);
    HierComInterconnection(const HierComInterconnection& other) = default;
    HierComInterconnection& operator=(const HierComInterconnection& other) = default;
    explicit HierComInterconnection(const QDomNode& node);
    ~HierComInterconnection() override;

    HierComInterconnection* clone() const override;
};
