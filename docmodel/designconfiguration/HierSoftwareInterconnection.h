#pragma once

#include "SoftwareConnection.h"

#include <docmodel/common/VendorExtension.h>
#include <docmodel/design/Interconnection.h>

#include <QList>
#include <QPointF>
#include <QSharedPointer>
#include <QVector2D>

class QDomNode;

// A connection from an instance's API or COM interface to an interface of the top component,
// with the diagram place, facing and route of the top end point. The route is that of the
// start interface. The two kinds differ only in their element names.
class DOCMODEL_EXPORT HierSoftwareInterconnection : public Interconnection, public VendorExtension
{
public:
    ~HierSoftwareInterconnection() override;

    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    const QString& getTopInterfaceRef() const;
    void setTopInterfaceRef(const QString& interfaceName);
    const QPointF& getPosition() const;
    void setPosition(const QPointF& position);
    const QVector2D& getDirection() const;
    void setDirection(const QVector2D& direction);

    QSharedPointer<ActiveInterface> getInterface() const;
    void setInterface(QSharedPointer<ActiveInterface> interface);

    // Empty without a start interface, which then keeps no route either.
    QList<QPointF> getRoute() const;
    void setRoute(const QList<QPointF>& route);

protected:
    explicit HierSoftwareInterconnection(const SoftwareConnection::Names& names);
    // The interface is shared, not copied.
    HierSoftwareInterconnection(const SoftwareConnection::Names& names, const QString& name,
        const QString& displayName, const QString& description, const QString& topInterfaceRef,
        QSharedPointer<ActiveInterface> interface, const QPointF& position, const QVector2D& direction,
        const QList<QPointF>& route);
    HierSoftwareInterconnection(const SoftwareConnection::Names& names, const QDomNode& node);
    HierSoftwareInterconnection(const HierSoftwareInterconnection& other);
    HierSoftwareInterconnection& operator=(const HierSoftwareInterconnection& other);

private:
    SoftwareConnection::Names names_;
    SoftwareConnection::HierData data_;
};
