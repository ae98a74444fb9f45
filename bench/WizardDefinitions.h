/*
 * Builds the documents a bus interface wizard starts from: a bus definition and an abstraction
 * definition that carry little more than their identifiers, and a master interface in a component
 * that refers to both. The two functions share no state, only the pair of VLNVs, so a caller gives
 * both the same pair for the interface's references to match the library's documents.
 */
#pragma once

#include "support/TestLibrary.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>

// The empty bus definition and abstraction definition that the ports page writes before the bus
// interface wizard runs, and the new interface over them in the component.
inline bool addEmptyDefinitions(TestLibrary& library, const VLNV& busVLNV, const VLNV& absVLNV)
{
    auto bus = QSharedPointer<BusDefinition>::create();
    bus->setVlnv(busVLNV);
    auto abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(absVLNV);
    abstraction->setBusType(busVLNV);
    // Both documents go in under the bus definition's name. When adding the bus definition fails,
    // the abstraction definition is not added at all.
    return library.add(bus, busVLNV.getName()) && library.add(abstraction, busVLNV.getName());
}

inline QSharedPointer<BusInterface> addInterface(Component& component, const QString& name, const VLNV& busVLNV,
    const VLNV& absVLNV)
{
    auto busInterface = QSharedPointer<BusInterface>::create();
    busInterface->setName(name);
    busInterface->setInterfaceMode(General::MASTER);
    busInterface->setBusType(ConfigurableVLNVReference(busVLNV));
    auto abstractionType = QSharedPointer<AbstractionType>::create();
    abstractionType->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(absVLNV));
    // The component and the caller share this one object: what the caller changes through the
    // returned pointer changes the component's interface.
    busInterface->getAbstractionTypes()->append(abstractionType);
    component.getBusInterfaces()->append(busInterface);
    return busInterface;
}
