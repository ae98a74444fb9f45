/*
 * Declares the checks for an OtherClockDriver: validate() and findErrorsIn() take a whole driver,
 * and the hasValid methods can also be called by themselves.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class ClockUnit;
class ExpressionParser;
class OtherClockDriver;

// Checks one other clock driver: its name, the three clock values and the pulse value.
class DOCMODEL_EXPORT OtherClockDriverValidator
{
public:
    explicit OtherClockDriverValidator(QSharedPointer<ExpressionParser> expressionParser);

    bool validate(QSharedPointer<OtherClockDriver> driver) const;
    // Appends to the vector and leaves the entries already there, so one list can collect the
    // errors of several drivers; the context ends up in each message.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<OtherClockDriver> driver, const QString& context) const;

    bool hasValidName(const QString& name) const;
    // False for a missing unit.
    bool hasValidClockValue(QSharedPointer<ClockUnit> unit) const;
    // Stricter than hasValidClockValue(): the evaluated value has to be a whole number of zero or
    // more.
    bool hasValidClockPulseValue(QSharedPointer<OtherClockDriver> driver) const;

private:
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<OtherClockDriver> driver,
        const QString& context) const;
    void findErrorsInClockUnits(QVector<QString>& errors, QSharedPointer<OtherClockDriver> driver,
        const QString& context) const;
    void findErrorsInClockPulseValue(QVector<QString>& errors, QSharedPointer<OtherClockDriver> driver,
        const QString& context) const;

    QSharedPointer<ExpressionParser> expressionParser_;
};
