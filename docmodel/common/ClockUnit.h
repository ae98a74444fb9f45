#pragma once

#include "DocmodelExport.h"

#include <QString>

// A clock period, offset or duration as written, with its time unit.
class DOCMODEL_EXPORT ClockUnit
{
public:
    enum TimeUnit
    {
        NS = 0,
        PS,
        TIMEUNIT_UNSPECIFIED
    };

    ClockUnit(const QString& value = QString());

    QString getValue() const;
    void setValue(const QString& value);

    TimeUnit getTimeUnit() const;
    void setTimeUnit(TimeUnit timeUnit);
    // "ns" and "ps" exactly; any other text means not given.
    void setTimeUnit(const QString& timeUnit);
    QString timeUnitToString() const;

private:
    QString value_;
    TimeUnit timeUnit_ = TIMEUNIT_UNSPECIFIED;
};
