/*
 * Finds the parameters of a component by walking everything that can declare them.
 * forEachParameter() fixes the order: the component's own, then views, bus interfaces, registers
 * directly in memory map blocks, and the rest of the memory. The lookups and the id list are built
 * on that walk, so the order also decides which parameter wins when an id occurs twice. The
 * helpers share one protocol: the visitor returns false to stop, and each helper passes that false
 * up so that nothing further is visited. An active view narrows the view step to that view alone.
 */
#include "ComponentParameterFinder.h"

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterReader.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/AlternateRegister.h>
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

#include <QDomElement>
#include <QDomNodeList>

namespace
{
using Visitor = std::function<bool(const QSharedPointer<Parameter>&)>;

// Returns false only when the visitor asked to stop. A null list counts as fully walked and null
// entries are skipped, so visitors called from here can dereference the parameter.
template <typename T>
bool visitList(const QSharedPointer<QList<QSharedPointer<T>>>& parameters, const Visitor& visit)
{
    if (!parameters)
    {
        return true;
    }
    for (const QSharedPointer<T>& parameter : *parameters)
    {
        if (parameter && !visit(parameter))
        {
            return false;
        }
    }
    return true;
}

bool visitView(const QSharedPointer<const View>& view, const Model& model, const Visitor& visit)
{
    if (!view)
    {
        return true;
    }
    const QSharedPointer<ComponentInstantiation> instantiation =
        model.findComponentInstantiation(view->getComponentInstantiationRef());
    // A view whose component instantiation is not found contributes nothing and does not end the
    // walk. Module parameters come before the instantiation's other parameters and so win on an
    // equal id.
    return !instantiation ||
        (visitList(instantiation->getModuleParameters(), visit) && visitList(instantiation->getParameters(), visit));
}

bool visitViews(const QSharedPointer<const View>& activeView, const Component& component, const Visitor& visit)
{
    const QSharedPointer<Model> model = component.getModel();
    if (!model)
    {
        return true;
    }
    // With an active view only its instantiation is searched; without one, every view of the model
    // is. Two views referring to the same instantiation then cause its parameters to be visited
    // twice.
    if (activeView)
    {
        return visitView(activeView, *model, visit);
    }
    for (const QSharedPointer<View>& view : *model->getViews())
    {
        if (!visitView(view, *model, visit))
        {
            return false;
        }
    }
    return true;
}

bool visitBusInterfaces(const Component& component, const Visitor& visit)
{
    for (const QSharedPointer<BusInterface>& busInterface : *component.getBusInterfaces())
    {
        if (busInterface && !visitList(busInterface->getParameters(), visit))
        {
            return false;
        }
    }
    return true;
}

QList<QSharedPointer<AddressBlock>> addressBlocksOf(const MemoryMapBase& map)
{
    QList<QSharedPointer<AddressBlock>> blocks;
    if (!map.getMemoryBlocks())
    {
        return blocks;
    }
    for (const QSharedPointer<MemoryBlockBase>& block : *map.getMemoryBlocks())
    {
        const QSharedPointer<AddressBlock> addressBlock = block.dynamicCast<AddressBlock>();
        // Leaving out blocks without register data lets callers dereference getRegisterData() on
        // each returned block without a test of their own.
        if (addressBlock && addressBlock->getRegisterData())
        {
            blocks.append(addressBlock);
        }
    }
    return blocks;
}

// The parameters declared inside content the model keeps only as read, such as the blocks of
// banks and subspace maps, made anew from that content on each walk.
bool visitRetained(const RetainedElements& retained, const Visitor& visit)
{
    const ParameterReader reader;
    for (const QDomElement& element : retained.elements())
    {
        // Matches descendants at any depth below the retained element, but not the element itself.
        const QDomNodeList declared = element.elementsByTagName(QStringLiteral("ipxact:parameter"));
        for (int index = 0; index < declared.count(); ++index)
        {
            // The parameter object is created for this visit. Looking the same id up again can
            // therefore yield a different object, and changes made to it do not reach the
            // component.
            if (!visit(reader.createParameterFrom(declared.at(index))))
            {
                return false;
            }
        }
    }
    return true;
}

// The register elements directly in the address blocks of the memory maps: searched before the
// rest of the memory, so that their ids win over any later duplicate as they always have.
bool visitTopLevelRegisters(const Component& component, const Visitor& visit)
{
    for (const QSharedPointer<MemoryMap>& memoryMap : *component.getMemoryMaps())
    {
        if (!memoryMap)
        {
            continue;
        }
        for (const QSharedPointer<AddressBlock>& addressBlock : addressBlocksOf(*memoryMap))
        {
            for (const QSharedPointer<RegisterBase>& registerElement : *addressBlock->getRegisterData())
            {
                // Only the register element's own parameters are visited here. For a register with
                // parameter p and a field with parameter q, p is reached now and q later, through
                // visitMemory().
                if (registerElement && !visitList(registerElement->getParameters(), visit))
                {
                    return false;
                }
            }
        }
    }
    return true;
}

bool visitFields(const QSharedPointer<RegisterBase>& registerElement, const Visitor& visit)
{
    const QSharedPointer<RegisterDefinition> definition = registerElement.dynamicCast<RegisterDefinition>();
    // An element that is not a RegisterDefinition has no fields to visit, so it counts as done
    // rather than as a stop.
    if (!definition || !definition->getFields())
    {
        return true;
    }
    for (const QSharedPointer<Field>& field : *definition->getFields())
    {
        if (field && !visitList(field->getParameters(), visit))
        {
            return false;
        }
    }
    return true;
}

// Declared ahead because visitRegisterContent() and visitRegisterData() call each other, which is
// how register files nested to any depth are walked.
bool visitRegisterData(const QSharedPointer<QList<QSharedPointer<RegisterBase>>>& registerData, bool withOwnParameters,
    const Visitor& visit);

// A register element's fields, its alternate registers and, for a register file, what it holds.
bool visitRegisterContent(const QSharedPointer<RegisterBase>& registerElement, const Visitor& visit)
{
    if (!visitFields(registerElement, visit))
    {
        return false;
    }
    if (const QSharedPointer<Register> target = registerElement.dynamicCast<Register>())
    {
        for (const QSharedPointer<AlternateRegister>& alternate : *target->getAlternateRegisters())
        {
            // An alternate register's own parameters are visited in every case, since
            // visitTopLevelRegisters() does not descend to alternates.
            if (alternate && (!visitList(alternate->getParameters(), visit) || !visitFields(alternate, visit)))
            {
                return false;
            }
        }
    }
    const QSharedPointer<RegisterFile> registerFile = registerElement.dynamicCast<RegisterFile>();
    // Passes true because the registers inside a register file are not covered by
    // visitTopLevelRegisters(); with false their own parameters would never be found.
    return !registerFile || visitRegisterData(registerFile->getRegisterData(), true, visit);
}

bool visitRegisterData(const QSharedPointer<QList<QSharedPointer<RegisterBase>>>& registerData, bool withOwnParameters,
    const Visitor& visit)
{
    if (!registerData)
    {
        return true;
    }
    for (const QSharedPointer<RegisterBase>& registerElement : *registerData)
    {
        // withOwnParameters governs only the elements of this list. Their fields, alternates and
        // nested register files are walked either way.
        if (registerElement && ((withOwnParameters && !visitList(registerElement->getParameters(), visit)) ||
            !visitRegisterContent(registerElement, visit)))
        {
            return false;
        }
    }
    return true;
}

// Every parameter declared in the map's blocks; the parameters of the registers directly in
// the blocks only with withTopLevelRegisters.
bool visitMapContent(const MemoryMapBase& map, bool withTopLevelRegisters, const Visitor& visit)
{
    for (const QSharedPointer<AddressBlock>& addressBlock : addressBlocksOf(map))
    {
        // Depth first: a block's own parameters, then everything in its registers, before the next
        // block begins.
        if (!visitList(addressBlock->getParameters(), visit) ||
            !visitRegisterData(addressBlock->getRegisterData(), withTopLevelRegisters, visit))
        {
            return false;
        }
    }
    // Retained content comes after all modelled blocks, so on an equal id a modelled parameter in
    // this map is found first.
    return visitRetained(map.getRetainedElements(), visit);
}

// The memory beyond the registers directly in memory map blocks: block, register file and field
// parameters, remaps, address spaces and their local memory maps, and what banks and subspace
// maps declare, which the model keeps as read.
bool visitMemory(const Component& component, const Visitor& visit)
{
    for (const QSharedPointer<MemoryMap>& memoryMap : *component.getMemoryMaps())
    {
        if (!memoryMap)
        {
            continue;
        }
        // False, since visitTopLevelRegisters() has already visited these registers' own
        // parameters; with true their ids would be listed and counted twice.
        if (!visitMapContent(*memoryMap, false, visit))
        {
            return false;
        }
        for (const QSharedPointer<MemoryRemap>& remap : *memoryMap->getMemoryRemaps())
        {
            // True here and for local memory maps below: the earlier register pass looks only at
            // the memory maps themselves, so this is the one visit these registers get.
            if (remap && !visitMapContent(*remap, true, visit))
            {
                return false;
            }
        }
    }
    for (const QSharedPointer<AddressSpace>& addressSpace : *component.getAddressSpaces())
    {
        if (!addressSpace)
        {
            continue;
        }
        if (!visitList(addressSpace->getParameters(), visit))
        {
            return false;
        }
        const QSharedPointer<MemoryMapBase> localMap = addressSpace->getLocalMemoryMap();
        if (localMap && !visitMapContent(*localMap, true, visit))
        {
            return false;
        }
    }
    return true;
}
}

ComponentParameterFinder::ComponentParameterFinder(QSharedPointer<const Component> component) :
    component_(component)
{
}

QSharedPointer<Parameter> ComponentParameterFinder::getParameterWithID(const QString& id) const
{
    QSharedPointer<Parameter> found;
    forEachParameter([&id, &found](const QSharedPointer<Parameter>& parameter) {
        // The first parameter with the id ends the walk. If a component parameter and a bus
        // interface parameter share an id, the component's is returned. An empty id matches the
        // first parameter that has none.
        if (parameter->getValueId() == id)
        {
            found = parameter;
            return false;
        }
        return true;
    });
    return found;
}

bool ComponentParameterFinder::hasId(const QString& id) const
{
    return !getParameterWithID(id).isNull();
}

QString ComponentParameterFinder::nameForId(const QString& id) const
{
    const QSharedPointer<Parameter> parameter = getParameterWithID(id);
    return parameter ? parameter->name() : QString();
}

QString ComponentParameterFinder::valueForId(const QString& id) const
{
    const QSharedPointer<Parameter> parameter = getParameterWithID(id);
    // Empty both for an unknown id and for a parameter with an empty value; hasId() tells the two
    // apart.
    return parameter ? parameter->getValue() : QString();
}

QStringList ComponentParameterFinder::getAllParameterIds() const
{
    QStringList ids;
    // Always returns true, so the walk runs to its end. Ids are listed in walk order, and an id
    // met twice is listed twice.
    forEachParameter([&ids](const QSharedPointer<Parameter>& parameter) {
        if (!parameter->getValueId().isEmpty())
        {
            ids.append(parameter->getValueId());
        }
        return true;
    });
    return ids;
}

int ComponentParameterFinder::getNumberOfParameters() const
{
    // The qualified call counts this class's own walk even if a subclass overrides
    // getAllParameterIds(). Parameters without an id do not count: three parameters, one of them
    // without an id, give 2.
    return ComponentParameterFinder::getAllParameterIds().size();
}

void ComponentParameterFinder::setComponent(QSharedPointer<const Component> component)
{
    // The active view is left as it is. Since setActiveView() by name searches the component held
    // at that moment, the component has to be set before the view is chosen by name.
    component_ = component;
}

void ComponentParameterFinder::setActiveView(const QString& viewName)
{
    // Cleared first, so an empty name, or a component without a model, ends with no active view,
    // and the walk then covers all views instead of keeping the former one.
    activeView_.clear();
    if (component_ && component_->getModel() && !viewName.isEmpty())
    {
        activeView_ = component_->getModel()->findView(viewName);
    }
}

void ComponentParameterFinder::setActiveView(QSharedPointer<const View> view)
{
    // Taken as given, without checking that it belongs to the component; null means that all views
    // are walked.
    activeView_ = view;
}

QSharedPointer<const Component> ComponentParameterFinder::component() const
{
    return component_;
}

void ComponentParameterFinder::forEachParameter(const Visitor& visit) const
{
    if (!component_)
    {
        return;
    }
    const Component& component = *component_;
    // The && chain carries the visitor's stop: once a step returns false, the later ones are not
    // started. The result of visitMemory() is not needed, as nothing follows it.
    if (visitList(component.getParameters(), visit) && visitViews(activeView_, component, visit) &&
        visitBusInterfaces(component, visit) && visitTopLevelRegisters(component, visit))
    {
        visitMemory(component, visit);
    }
}
