#pragma once

#include "NameGroup.h"
#include "RetainedElements.h"

// A named expression of a document that must evaluate to 1.
class DOCMODEL_EXPORT Assertion : public NameGroup
{
public:
    Assertion() = default;
    Assertion(const Assertion& other) = default;
    Assertion& operator=(const Assertion& other) = default;
    ~Assertion() override;

    QString getAssert() const;
    void setAssert(const QString& assert);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString assert_;
    RetainedElements retained_;
};
