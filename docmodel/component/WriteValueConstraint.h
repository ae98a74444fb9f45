#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QString>

// What software may write into a field: the value read, one of the field's enumerated values,
// or a value between a minimum and a maximum.
class DOCMODEL_EXPORT WriteValueConstraint
{
public:
    enum Type
    {
        WRITE_AS_READ = 0,
        USE_ENUMERATED_VALUES,
        MINIMUM_MAXIMUM,
        TYPE_UNSET
    };

    WriteValueConstraint() = default;
    WriteValueConstraint(const WriteValueConstraint& other) = default;
    WriteValueConstraint& operator=(const WriteValueConstraint& other) = default;
    virtual ~WriteValueConstraint();

    Type getType() const;
    // Stores the type and empties both bounds.
    void setType(Type type);

    // The bounds are meaningful for the minimum-maximum type only; other types give empty texts.
    QString getMinimum() const;
    QString getMaximum() const;

    // Each stores its bound and makes the type minimum-maximum.
    void setMinimum(const QString& minimum);
    void setMaximum(const QString& maximum);

private:
    Type type_ = TYPE_UNSET;
    QString minimum_;
    QString maximum_;
};
