/*
 * Checks a timing constraint by three rules: a value between 0 and 100, a known edge, and a clock
 * name equal to the logical name of a listed port. validate stops at the first rule that fails,
 * while findErrorsIn tries all three and appends one message for each failure.
 */
#include "TimingConstraintValidator.h"

#include <QObject>

bool TimingConstraintValidator::validate(QSharedPointer<TimingConstraint> timingConstraint,
    QSharedPointer<QList<QSharedPointer<PortAbstraction>>> ports) const
{
    return hasValidValue(timingConstraint) && hasValidEdge(timingConstraint) &&
        hasValidClockName(timingConstraint, ports);
}

void TimingConstraintValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<TimingConstraint> timingConstraint,
    const QString& context, QSharedPointer<QList<QSharedPointer<PortAbstraction>>> ports) const
{
    if (!hasValidValue(timingConstraint))
    {
        errors.append(QObject::tr("Invalid value '%1' in timing constraint in %2.")
            .arg(QString::number(timingConstraint->getValue(), 'g', 6), context));
    }
    if (!hasValidEdge(timingConstraint))
    {
        errors.append(QObject::tr("Invalid edge type in timing constraint in %1.").arg(context));
    }
    if (!hasValidClockName(timingConstraint, ports))
    {
        // One arg call fills both places at once, so a clock name that itself contains "%2" is
        // kept as it is.
        errors.append(QObject::tr("Invalid port name '%1' referenced in timing constraint in %2.")
            .arg(timingConstraint->getClockName(), context));
    }
}

bool TimingConstraintValidator::hasValidValue(QSharedPointer<TimingConstraint> timingConstraint) const
{
    // Comparisons with a value that is not a number are false.
    const double value = timingConstraint->getValue();
    // Both bounds are excluded: 0 and 100 fail, 0.5 and 99.9 pass. A newly built constraint holds
    // 0 and so fails until a value is set.
    return value > 0 && value < 100;
}

bool TimingConstraintValidator::hasValidEdge(QSharedPointer<TimingConstraint> timingConstraint) const
{
    // A constraint that names no edge is relative to the rising one.
    const auto edge = timingConstraint->getClockEdge();
    // The edge is a plain integer, so a number such as 3 can arrive here and is rejected.
    return edge == TimingConstraint::RISE || edge == TimingConstraint::FALL || edge == TimingConstraint::NO_EDGE;
}

bool TimingConstraintValidator::hasValidClockName(QSharedPointer<TimingConstraint> timingConstraint,
    QSharedPointer<QList<QSharedPointer<PortAbstraction>>> ports) const
{
    // The comparison is exact and case-sensitive, and an empty list rejects every name. Neither
    // the list nor its entries may be null.
    for (const QSharedPointer<PortAbstraction>& port : *ports)
    {
        if (port->getLogicalName() == timingConstraint->getClockName())
        {
            return true;
        }
    }
    return false;
}
