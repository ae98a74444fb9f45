#pragma once

#include "VendorExtension.h"

// An own extension holding a left and a right bound.
class DOCMODEL_EXPORT CorvenaArray : public VendorExtension
{
public:
    CorvenaArray(const QString& left, const QString& right);

    VendorExtension* clone() const override;
    QString type() const override;
    // The outer element is named by type(), so derived kinds write their own name.
    void write(QXmlStreamWriter& writer) const override;

    QString getLeft() const;
    void setLeft(const QString& left);
    QString getRight() const;
    void setRight(const QString& right);

private:
    QString left_;
    QString right_;
};
