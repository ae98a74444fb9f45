#pragma once

#include <QSharedPointer>
#include <QStringList>

class AddressBlock;

// Lists the expressions of an address block and of the registers in it.
class AddressBlockExpressionGatherer
{
public:
    AddressBlockExpressionGatherer() = default;
    virtual ~AddressBlockExpressionGatherer() = default;

    // Base address, range, width and presence, then the expressions of each entry of the
    // register data that is a register; register files are passed over whole.
    QStringList getExpressions(QSharedPointer<AddressBlock> block) const;
};
