/*
 * Flattens a register and its fields into one list of expressions, keeping repeated and empty
 * entries, so that a parameter used in several places is counted for each use.
 */
#include "RegisterExpressionsGatherer.h"

#include "FieldExpressionsGatherer.h"

#include <docmodel/component/Register.h>

QStringList RegisterExpressionsGatherer::getExpressions(QSharedPointer<Register> targetRegister) const
{
    QStringList expressions{targetRegister->getAddressOffset(), targetRegister->getSize(),
        targetRegister->getDimension(), targetRegister->getIsPresent()};

    FieldExpressionsGatherer fieldGatherer;
    for (const QSharedPointer<Field>& field : *targetRegister->getFields())
    {
        expressions.append(fieldGatherer.getExpressions(field));
    }
    return expressions;
}
