#pragma once

#include <docmodel/common/VLNV.h>

#include <QSharedPointer>

class BusInterface;

// The type tests that instance ports and top-level interfaces share.
namespace BusTypeMatch
{
// The bus type of the interface as a plain VLNV.
VLNV busType(const BusInterface& busInterface);
// The reference of the first abstraction type; an empty VLNV when the list is empty or its first
// entry has no reference.
VLNV firstAbstractionRef(const BusInterface& busInterface);
}
