#pragma once

// A component of two memory maps for the tests of the memory maps pages: "map" with a block at
// WIDTH twice, presence ON and a remap "rmp" in state "low" with a block of its own, bound to
// the slave interface "bus"; "other", without blocks, bound to "s1" and "s2". The component's
// parameters are counted by the component editor's reference counter.

#include "MemoryFixture.h"
#include "support/FakeLibrary.h"

#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapValidator.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/SlaveInterface.h>

struct MemoryMapsFixture : MemoryFixture
{
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0"))};
    FakeLibrary library;
    QSharedPointer<MemoryMapValidator> mapValidator;
    ParameterReferenceCounter counter{finder};
    QSharedPointer<MemoryMap> map{new MemoryMap(QStringLiteral("map"))};
    QSharedPointer<MemoryRemap> remap{new MemoryRemap(QStringLiteral("rmp"), QStringLiteral("low"))};
    QSharedPointer<MemoryMap> other{new MemoryMap(QStringLiteral("other"))};
    QSharedPointer<Parameter> width;
    QSharedPointer<Parameter> on;

    MemoryMapsFixture()
    {
        finder->setParameterList(component->getParameters());
        library.add(component);
        width = addParameter("uuid_width", "WIDTH", "32");
        on = addParameter("uuid_on", "ON", "1");
        component->getRemapStates()->append(QSharedPointer<RemapState>(new RemapState(QStringLiteral("low"))));
        component->getRemapStates()->append(QSharedPointer<RemapState>(new RemapState(QStringLiteral("high"))));
        mapValidator.reset(new MemoryMapValidator(parser, blockValidator, component->getRemapStates()));

        map->setAddressUnitBits(QStringLiteral("8"));
        map->setIsPresent(QStringLiteral("uuid_on"));
        map->setDescription(QStringLiteral("Registers\nof the timer"));
        map->getMemoryBlocks()->append(makeBlock("blk", "uuid_width", "4096", "uuid_width"));
        remap->getMemoryBlocks()->append(makeBlock("alt", "uuid_width*2", "4096"));
        map->getMemoryRemaps()->append(remap);
        component->getMemoryMaps()->append({map, other});

        addSlave("bus", "map");
        addSlave("s1", "other");
        addSlave("s2", "other");
    }

    QSharedPointer<Parameter> addParameter(const QString& id, const QString& name, const QString& value)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(id);
        parameter->setName(name);
        parameter->setValue(value);
        component->getParameters()->append(parameter);
        return parameter;
    }

    void addSlave(const QString& name, const QString& memoryMapName)
    {
        QSharedPointer<SlaveInterface> slave(new SlaveInterface());
        slave->setMemoryMapRef(memoryMapName);
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setName(name);
        busInterface->setSlave(slave);
        component->getBusInterfaces()->append(busInterface);
    }

    // Keeps the usage counts as the component editor's counter does.
    template <typename Source>
    void countReferencesOf(Source* source)
    {
        QObject::connect(source, &Source::increaseReferences, &counter,
            &ParameterReferenceCounter::increaseReferenceCount);
        QObject::connect(source, &Source::decreaseReferences, &counter,
            &ParameterReferenceCounter::decreaseReferenceCount);
    }

    QStringList mapNames() const { return component->getMemoryMapNames(); }
};
