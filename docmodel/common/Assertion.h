#pragma once

#include "NameGroup.h"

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

private:
    QString assert_;
};
