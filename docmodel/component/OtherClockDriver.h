#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QSharedPointer>
#include <QString>

class ClockUnit;

// A clock of a component that no port drives: its name, source, period and pulse.
class DOCMODEL_EXPORT OtherClockDriver
{
public:
    explicit OtherClockDriver(const QString& clockName = QString());
    // The copy holds units of its own.
    OtherClockDriver(const OtherClockDriver& other);
    // Holds new copies of the source's units; units held before are released, not changed.
    OtherClockDriver& operator=(const OtherClockDriver& other);
    ~OtherClockDriver();

    QString getClockName() const;
    void setClockName(const QString& clockName);

    QString getClockSource() const;
    void setClockSource(const QString& clockSource);

    // The unit getters hand out the held unit itself.
    QSharedPointer<ClockUnit> getClockPeriod() const;
    void setClockPeriod(QSharedPointer<ClockUnit> clockPeriod);

    QSharedPointer<ClockUnit> getClockPulseOffset() const;
    void setClockPulseOffset(QSharedPointer<ClockUnit> clockPulseOffset);

    QString getClockPulseValue() const;
    void setClockPulseValue(const QString& clockPulseValue);

    QSharedPointer<ClockUnit> getClockPulseDuration() const;
    void setClockPulseDuration(QSharedPointer<ClockUnit> clockPulseDuration);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyUnits(const OtherClockDriver& other);

    QString clockName_;
    QString clockSource_;
    QSharedPointer<ClockUnit> clockPeriod_;
    QSharedPointer<ClockUnit> clockPulseOffset_;
    QString clockPulseValue_;
    QSharedPointer<ClockUnit> clockPulseDuration_;
    RetainedElements retained_;
};
