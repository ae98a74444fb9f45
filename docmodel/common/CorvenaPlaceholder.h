#pragma once

#include "VendorExtension.h"

#include <QMap>

// An own extension written as an empty element carrying its attributes in name order.
class DOCMODEL_EXPORT CorvenaPlaceholder : public VendorExtension
{
public:
    explicit CorvenaPlaceholder(const QString& name);

    VendorExtension* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    void setAttribute(const QString& attributeName, const QString& value);
    QString getAttributeValue(const QString& attributeName) const;

private:
    QString name_;
    QMap<QString, QString> attributes_;
};
