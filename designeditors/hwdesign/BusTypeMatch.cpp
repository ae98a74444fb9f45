/*
 * Reads the two references that canConnect() of ports and top-level interfaces compares.
 */
#include "BusTypeMatch.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>

VLNV BusTypeMatch::busType(const BusInterface& busInterface)
{
    return busInterface.getBusType();
}

VLNV BusTypeMatch::firstAbstractionRef(const BusInterface& busInterface)
{
    const auto abstractionTypes = busInterface.getAbstractionTypes();
    // A missing list, an empty one and a null first entry all end in the same empty VLNV, so
    // callers need no null tests.
    if (!abstractionTypes || abstractionTypes->isEmpty() || !abstractionTypes->first())
    {
        return VLNV();
    }
    QSharedPointer<ConfigurableVLNVReference> reference = abstractionTypes->first()->getAbstractionRef();
    return reference ? VLNV(*reference) : VLNV();
}
