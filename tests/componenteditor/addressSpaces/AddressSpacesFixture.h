#pragma once

// A component of two address spaces for the tests of the address space pages. "cpu" (AUB 8,
// range SIZE, presence ON) has the segment "boot" at 0 of range SIZE, present when ON, and a
// local memory map "local" with the block "blk" of range SIZE; it is bound to the master m0 and
// the mirrored master m1, while "CPU" names the space of m2. "dsp" (AUB 16) has neither segments
// nor a local map. Usage counts start as the component's references: SIZE 3, ON 2.

#include "../memoryMaps/MemoryFixture.h"
#include "support/FakeLibrary.h"

#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/AddressSpaceValidator.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MemoryMapBase.h>
#include <docmodel/component/MemoryMapBaseValidator.h>

struct AddressSpacesFixture : MemoryFixture
{
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "cpu", "1.0"))};
    FakeLibrary library;
    QSharedPointer<MemoryMapBaseValidator> localMapValidator{new MemoryMapBaseValidator(parser, blockValidator)};
    QSharedPointer<AddressSpaceValidator> spaceValidator{
        new AddressSpaceValidator(parser, localMapValidator, parameterValidator)};
    ParameterReferenceCounter counter{finder};
    QSharedPointer<AddressSpace> cpu{new AddressSpace(QStringLiteral("cpu"), QStringLiteral("uuid_size"),
        QStringLiteral("32"))};
    QSharedPointer<AddressSpace> dsp{new AddressSpace(QStringLiteral("dsp"), QStringLiteral("256"),
        QStringLiteral("16"))};
    QSharedPointer<Segment> boot{new Segment(QStringLiteral("boot"), QStringLiteral("0"), QStringLiteral("uuid_size"))};
    QSharedPointer<MemoryMapBase> local{new MemoryMapBase(QStringLiteral("local"))};
    QSharedPointer<Parameter> size;
    QSharedPointer<Parameter> on;

    AddressSpacesFixture()
    {
        finder->setParameterList(component->getParameters());
        library.add(component);
        size = addParameter("uuid_size", "SIZE", "4096", 3);
        on = addParameter("uuid_on", "ON", "1", 2);

        cpu->setAddressUnitBits(QStringLiteral("8"));
        cpu->setIsPresent(QStringLiteral("uuid_on"));
        cpu->setDescription(QStringLiteral("Seen by the core\nand its debugger"));
        boot->setIsPresent(QStringLiteral("uuid_on"));
        cpu->getSegments()->append(boot);
        local->getMemoryBlocks()->append(makeBlock("blk", "0", "uuid_size"));
        cpu->setLocalMemoryMap(local);
        dsp->setAddressUnitBits(QStringLiteral("16"));
        component->getAddressSpaces()->append({cpu, dsp});

        addMaster("m0", General::MASTER, "cpu");
        addMaster("m1", General::MIRROREDMASTER, "cpu");
        addMaster("m2", General::MASTER, "CPU");
    }

    QSharedPointer<Parameter> addParameter(const QString& id, const QString& name, const QString& value,
        int usageCount)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(id);
        parameter->setName(name);
        parameter->setValue(value);
        for (int i = 0; i < usageCount; ++i)
        {
            parameter->increaseUsageCount();
        }
        component->getParameters()->append(parameter);
        return parameter;
    }

    void addMaster(const QString& name, General::InterfaceMode mode, const QString& spaceName)
    {
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setName(name);
        busInterface->setInterfaceMode(mode);
        QSharedPointer<MasterInterface> master(new MasterInterface());
        master->setAddressSpaceRef(spaceName);
        busInterface->setMaster(master);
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

    QPair<int, int> usageCounts() const { return {size->getUsageCount(), on->getUsageCount()}; }
};
