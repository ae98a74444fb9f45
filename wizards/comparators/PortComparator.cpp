/*
 * Compares two ports field by field and describes the differences as text. compareFields() decides
 * whether a port counts as changed, diffFields() then names the fields. A field added to the first
 * must be added to the second too, or a port would be reported as Modified without showing why.
 */
#include "PortComparator.h"

#include <docmodel/common/DirectionTypes.h>

bool PortComparator::compareFields(QSharedPointer<Port> first, QSharedPointer<Port> second) const
{
    return first->name() == second->name() &&
        first->getTypeName(QString()) == second->getTypeName(QString()) &&
        first->getTypeDefinitions() == second->getTypeDefinitions() &&
        first->getDefaultValue() == second->getDefaultValue() &&
        first->getDirection() == second->getDirection() &&
        first->getLeftBound() == second->getLeftBound() &&
        first->getRightBound() == second->getRightBound();
}

DiffList PortComparator::diffFields(QSharedPointer<Port> reference, QSharedPointer<Port> subject) const
{
    // The name itself is not recorded as a field: in a list difference the two ports were matched
    // by it.
    QSharedPointer<ElementDiff> record = modifiedDiff(reference->name());
    record->checkForChange(QStringLiteral("type name"), reference->getTypeName(QString()),
        subject->getTypeName(QString()));
    // Records hold plain text, so the definitions are joined: "a" and "b" become "a, b". Their
    // order counts, here as in compareFields().
    record->checkForChange(QStringLiteral("type definitions"), reference->getTypeDefinitions().join(QStringLiteral(", ")),
        subject->getTypeDefinitions().join(QStringLiteral(", ")));
    record->checkForChange(QStringLiteral("default value"), reference->getDefaultValue(), subject->getDefaultValue());
    // The direction is turned into its word, since checkForChange() takes strings.
    record->checkForChange(QStringLiteral("direction"), DirectionTypes::direction2Str(reference->getDirection()),
        DirectionTypes::direction2Str(subject->getDirection()));
    record->checkForChange(QStringLiteral("left bound"), reference->getLeftBound(), subject->getLeftBound());
    record->checkForChange(QStringLiteral("right bound"), reference->getRightBound(), subject->getRightBound());
    return {record};
}

QString PortComparator::elementType() const
{
    return tr("port");
}
