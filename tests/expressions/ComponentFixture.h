#pragma once

// A small component built in code, with one parameter in every place that a component finder
// searches. Each parameter's id is "uuid_" plus its name in lower case, and its value is its name
// with "_value" appended, unless said otherwise.

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RegisterFile.h>
#include <docmodel/component/View.h>

#include <QSharedPointer>

namespace ComponentFixture
{
template <typename T = Parameter>
QSharedPointer<T> parameter(const QString& name, const QString& id = QString())
{
    QSharedPointer<T> made(new T());
    made->setName(name);
    made->setValueId(id.isNull() ? QStringLiteral("uuid_") + name.toLower() : id);
    made->setValue(name + QStringLiteral("_value"));
    return made;
}

inline QSharedPointer<View> view(const QString& name, const QString& instantiationRef)
{
    QSharedPointer<View> made(new View(name));
    made->setComponentInstantiationRef(instantiationRef);
    return made;
}

inline QSharedPointer<ComponentInstantiation> instantiation(const QString& name, const QString& parameterName)
{
    QSharedPointer<ComponentInstantiation> made(new ComponentInstantiation(name));
    made->getModuleParameters()->append(parameter<ModuleParameter>(parameterName + "_MODULE"));
    made->getParameters()->append(parameter(parameterName));
    return made;
}

inline QSharedPointer<MemoryMap> memoryMap()
{
    QSharedPointer<RegisterFile> registerFile(new RegisterFile("file"));
    registerFile->getParameters()->append(parameter("FILE"));
    QSharedPointer<Register> inner(new Register("inner"));
    inner->getParameters()->append(parameter("INNER"));
    registerFile->getRegisterData()->append(inner);

    QSharedPointer<Field> field(new Field("field"));
    field->getParameters()->append(parameter("FIELD"));
    QSharedPointer<Register> topRegister(new Register("register"));
    topRegister->getParameters()->append(parameter("REGISTER"));
    topRegister->getFields()->append(field);

    QSharedPointer<AddressBlock> block(new AddressBlock("block"));
    block->getParameters()->append(parameter("BLOCK"));
    block->getRegisterData()->append(topRegister);
    block->getRegisterData()->append(registerFile);

    QSharedPointer<Register> remapped(new Register("remapped"));
    remapped->getParameters()->append(parameter("REMAPPED"));
    QSharedPointer<AddressBlock> remapBlock(new AddressBlock("remapBlock"));
    remapBlock->getRegisterData()->append(remapped);
    QSharedPointer<MemoryRemap> remap(new MemoryRemap("remap"));
    remap->getMemoryBlocks()->append(remapBlock);

    QSharedPointer<MemoryMap> map(new MemoryMap("map"));
    map->getMemoryBlocks()->append(block);
    map->getMemoryRemaps()->append(remap);
    return map;
}

inline QSharedPointer<AddressSpace> addressSpace()
{
    QSharedPointer<AddressBlock> localBlock(new AddressBlock("localBlock"));
    localBlock->getParameters()->append(parameter("LOCAL"));
    QSharedPointer<MemoryMapBase> localMap(new MemoryMapBase("local"));
    localMap->getMemoryBlocks()->append(localBlock);

    QSharedPointer<AddressSpace> made(new AddressSpace("space"));
    made->getParameters()->append(parameter("SPACE"));
    made->setLocalMemoryMap(localMap);
    return made;
}

// Component parameters COMPONENT and SHARED; view_a uses inst_a (INST_A_MODULE, INST_A), view_b
// uses inst_b (INST_B_MODULE, INST_B), view_none names no instantiation; bus interface bus holds
// BUS and a second parameter with SHARED's id, named BUS_SHARED; the memory map holds REGISTER and
// FILE directly in its block, and BLOCK, FIELD, INNER (in the register file) and REMAPPED deeper;
// the address space holds SPACE and, in its local memory map, LOCAL.
inline QSharedPointer<Component> component()
{
    QSharedPointer<Component> made(new Component(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "fixture", "1.0")));
    made->getParameters()->append(parameter("COMPONENT"));
    made->getParameters()->append(parameter("SHARED"));

    made->getComponentInstantiations()->append(instantiation("inst_a", "INST_A"));
    made->getComponentInstantiations()->append(instantiation("inst_b", "INST_B"));
    made->getViews()->append(view("view_a", "inst_a"));
    made->getViews()->append(view("view_b", "inst_b"));
    made->getViews()->append(view("view_none", "missing"));

    QSharedPointer<BusInterface> bus(new BusInterface());
    bus->setName("bus");
    bus->getParameters()->append(parameter("BUS"));
    bus->getParameters()->append(parameter("BUS_SHARED", "uuid_shared"));
    made->getBusInterfaces()->append(bus);

    made->getMemoryMaps()->append(memoryMap());
    made->getAddressSpaces()->append(addressSpace());
    return made;
}
}
