#pragma once

#include "CorvenaArray.h"

// As an own array extension, written as "corvena:vector".
class DOCMODEL_EXPORT CorvenaVector : public CorvenaArray
{
public:
    CorvenaVector(const QString& left, const QString& right);

    VendorExtension* clone() const override;
    QString type() const override;
};
