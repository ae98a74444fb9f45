#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QString>

// One reset of a field: the reset type it belongs to (empty for the default reset), the value
// after that reset and the mask of the bits it applies to.
class DOCMODEL_EXPORT FieldReset
{
public:
    FieldReset() = default;
    FieldReset(const FieldReset& other) = default;
    FieldReset& operator=(const FieldReset& other) = default;
    virtual ~FieldReset();

    QString getResetTypeReference() const;
    void setResetTypeReference(const QString& reference);

    QString getResetValue() const;
    void setResetValue(const QString& value);

    QString getResetMask() const;
    void setResetMask(const QString& mask);

    // True when the type reference, the value and the mask are all empty.
    bool isEmpty() const;

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString resetTypeReference_;
    QString resetValue_;
    QString resetMask_;
    RetainedElements retained_;
};
