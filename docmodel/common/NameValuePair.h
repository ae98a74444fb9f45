#pragma once

#include "Extendable.h"
#include "NameGroup.h"

// A named value, as of a file define or a function argument.
class DOCMODEL_EXPORT NameValuePair : public NameGroup, public Extendable
{
public:
    NameValuePair(const QString& name = QString(), const QString& value = QString());
    NameValuePair(const NameValuePair& other) = default;
    NameValuePair& operator=(const NameValuePair& other) = default;
    ~NameValuePair() override;

    QString getValue() const;
    void setValue(const QString& value);

private:
    QString value_;
};
