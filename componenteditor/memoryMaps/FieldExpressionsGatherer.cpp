/*
 * Builds a flat list of a field's expression texts: five entries for a field without a write value
 * constraint, seven for one that has it.
 */
#include "FieldExpressionsGatherer.h"

#include <docmodel/component/Field.h>

QStringList FieldExpressionsGatherer::getExpressions(QSharedPointer<Field> field) const
{
    QStringList expressions{field->getBitOffset(), field->getBitWidth(), field->getIsPresent(),
        field->getResetValue(), field->getResetMask()};

    if (QSharedPointer<WriteValueConstraint> constraint = field->getWriteConstraint())
    {
        expressions << constraint->getMinimum() << constraint->getMaximum();
    }
    return expressions;
}
