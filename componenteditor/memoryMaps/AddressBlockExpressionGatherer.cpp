/*
 * Collects the expression texts of an address block and its registers into one list, in which
 * repeated expressions stay repeated.
 */
#include "AddressBlockExpressionGatherer.h"

#include "RegisterExpressionsGatherer.h"

#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Register.h>

QStringList AddressBlockExpressionGatherer::getExpressions(QSharedPointer<AddressBlock> block) const
{
    QStringList expressions{block->getBaseAddress(), block->getRange(), block->getWidth(), block->getIsPresent()};

    RegisterExpressionsGatherer registerGatherer;
    for (const QSharedPointer<RegisterBase>& entry : *block->getRegisterData())
    {
        // The register data holds entries of the base type, and the cast yields null for those
        // that are not registers.
        if (QSharedPointer<Register> targetRegister = entry.dynamicCast<Register>())
        {
            expressions.append(registerGatherer.getExpressions(targetRegister));
        }
    }
    return expressions;
}
