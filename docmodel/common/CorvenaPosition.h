#pragma once

#include "VendorExtension.h"

#include <QPointF>

// An own extension holding a point, written as "corvena:position" with whole coordinates.
class DOCMODEL_EXPORT CorvenaPosition : public VendorExtension
{
public:
    explicit CorvenaPosition(const QPointF& position);

    VendorExtension* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    QPointF position() const;
    void setPosition(const QPointF& position);

private:
    QPointF position_;
};
