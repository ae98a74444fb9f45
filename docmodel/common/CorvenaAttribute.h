#pragma once

#include "VendorExtension.h"

// The document attributes: product hierarchy, implementation and firmness, each of which may
// be not set (its count value).
class DOCMODEL_EXPORT CorvenaAttribute : public VendorExtension
{
public:
    enum ProductHierarchy
    {
        FLAT = 0,
        PRODUCT,
        BOARD,
        CHIP,
        SOC,
        IP,
        HIERARCHY_COUNT
    };

    enum Firmness
    {
        MUTABLE = 0,
        TEMPLATE,
        FIXED,
        FIRMNESS_COUNT
    };

    enum Implementation
    {
        HW = 0,
        SW,
        SYSTEM,
        IMPLEMENTATION_COUNT
    };

    CorvenaAttribute();
    CorvenaAttribute& operator=(const CorvenaAttribute& other) = delete;

    VendorExtension* clone() const override;
    QString type() const override;
    void write(QXmlStreamWriter& writer) const override;

    ProductHierarchy getHierarchy() const;
    void setHierarchy(ProductHierarchy hierarchy);
    Implementation getImplementation() const;
    void setImplementation(Implementation implementation);
    Firmness getFirmness() const;
    void setFirmness(Firmness firmness);

    // The empty text for the count value.
    static QString hierarchyToString(ProductHierarchy hierarchy);
    static QString firmnessToString(Firmness firmness);
    static QString implementationToString(Implementation implementation);

    // Letter case is ignored; no match gives the count value.
    static ProductHierarchy hierarchyFrom(const QString& text);
    static Firmness firmnessFrom(const QString& text);
    static Implementation implementationFrom(const QString& text);

private:
    CorvenaAttribute(const CorvenaAttribute& other) = default;

    ProductHierarchy hierarchy_ = HIERARCHY_COUNT;
    Implementation implementation_ = IMPLEMENTATION_COUNT;
    Firmness firmness_ = FIRMNESS_COUNT;
};
