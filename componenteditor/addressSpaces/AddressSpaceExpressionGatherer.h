#pragma once

#include <QSharedPointer>
#include <QStringList>

class AddressSpace;

// Lists the expressions of an address space that may refer to parameters: its range and width,
// the offset and range of each segment, and the expressions of its local memory map.
class AddressSpaceExpressionGatherer
{
public:
    AddressSpaceExpressionGatherer() = default;
    virtual ~AddressSpaceExpressionGatherer() = default;

    // Texts as stored, empty ones included. The address unit bits, the presence texts and the
    // space's parameters are not listed.
    QStringList getExpressions(QSharedPointer<AddressSpace> space) const;
};
