/*
 * Judges parameters by their value alone, but describes a changed one by six fields. The base
 * class's diff() asks compare() first, so diffFields() runs only for parameters whose values
 * differ.
 */
#include "ParameterComparator.h"

bool ParameterComparator::compareFields(QSharedPointer<Parameter> first, QSharedPointer<Parameter> second) const
{
    // A new description with the same value counts as equal and therefore never shows up in a list
    // difference.
    return first->getValue() == second->getValue();
}

DiffList ParameterComparator::diffFields(QSharedPointer<Parameter> reference, QSharedPointer<Parameter> subject) const
{
    QSharedPointer<ElementDiff> record = modifiedDiff(reference->name());
    record->checkForChange(QStringLiteral("description"), reference->description(), subject->description());
    record->checkForChange(QStringLiteral("type"), reference->getType(), subject->getType());
    record->checkForChange(QStringLiteral("value"), reference->getValue(), subject->getValue());
    record->checkForChange(QStringLiteral("minimum value"), reference->getMinimumValue(), subject->getMinimumValue());
    record->checkForChange(QStringLiteral("maximum value"), reference->getMaximumValue(), subject->getMaximumValue());
    record->checkForChange(QStringLiteral("resolve"), reference->getValueResolve(), subject->getValueResolve());
    return {record};
}

QString ParameterComparator::elementType() const
{
    return QStringLiteral("parameter");
}

bool ParameterComparator::compare(QSharedPointer<const Parameter> first, QSharedPointer<const Parameter> second) const
{
    // The casts select the inherited overload for non-const pointers, which handles identity and
    // null; without them this method would call itself. The parameters are only read.
    return compare(qSharedPointerConstCast<Parameter>(first), qSharedPointerConstCast<Parameter>(second));
}
