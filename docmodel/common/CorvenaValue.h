#pragma once

#include "VendorExtension.h"

// An own extension holding one text, written as a text element named by its qualified name.
class DOCMODEL_EXPORT CorvenaValue : public VendorExtension
{
public:
    CorvenaValue(const QString& name, const QString& value);

    VendorExtension* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    QString value() const;
    void setValue(const QString& value);

private:
    QString name_;
    QString value_;
};
