#pragma once

#include <QSharedPointer>
#include <QStringList>

class Register;

// Lists the expressions of a register and of its fields.
class RegisterExpressionsGatherer
{
public:
    RegisterExpressionsGatherer() = default;
    virtual ~RegisterExpressionsGatherer() = default;

    // Offset, size, dimension and presence, then each field's expressions in list order.
    QStringList getExpressions(QSharedPointer<Register> targetRegister) const;
};
