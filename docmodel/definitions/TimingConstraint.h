#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QString>

// A timing constraint of a logical wire port: a delay in percent of the cycle of a named clock.
class DOCMODEL_EXPORT TimingConstraint
{
public:
    enum ClockEdge
    {
        RISE = 0,
        FALL = 1,
        NO_EDGE = 2
    };

    enum DelayType
    {
        MIN_DELAY = 0,
        MAX_DELAY = 1,
        NO_DELAY = 2
    };

    TimingConstraint() = default;
    TimingConstraint(const TimingConstraint& other) = default;
    TimingConstraint& operator=(const TimingConstraint& other) = default;

    double getValue() const;
    void setValue(double value);

    int getClockEdge() const;
    void setClockEdge(int edge);

    int getDelayType() const;
    void setDelayType(int delayType);

    QString getClockName() const;
    void setClockName(const QString& clockName);

private:
    double value_ = 0;
    int clockEdge_ = NO_EDGE;
    int delayType_ = NO_DELAY;
    QString clockName_;
};
