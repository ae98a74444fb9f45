/*
 * Shows where a component uses one parameter, as a tree of the elements whose expressions contain
 * the parameter's id. The constructor builds the tree through setupTree, which hands each kind of
 * element to addGroup with a test and a builder. The test functions search an element and what
 * lies below it; the add functions walk the same path again and create items for the parts that
 * refer. Labelled expression lists such as portRows serve both sides, so what is found and what is
 * shown stay in step. Ids are matched in the raw expressions and replaced by names only for
 * display.
 */
#include "ParameterReferenceTree.h"

#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryRemap.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Register.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/Segment.h>
#include <docmodel/component/WriteValueConstraint.h>
#include <expressions/ExpressionFormatter.h>

namespace
{
const QColor GROUP_BACKGROUND(230, 230, 230);
const QString REPLACE_DEFAULT_FLAGS = QStringLiteral("Replace default flags");

// Copies the list without its null entries, and gives an empty list for a null one: {a, null, b}
// becomes {a, b}. Callers can thus loop over the result and use each element without a check.
template <typename Element>
QList<QSharedPointer<Element>> listOf(const QSharedPointer<QList<QSharedPointer<Element>>>& list)
{
    QList<QSharedPointer<Element>> elements;
    if (list)
    {
        for (const QSharedPointer<Element>& element : *list)
        {
            if (element)
            {
                elements.append(element);
            }
        }
    }
    return elements;
}

// Keeps the order of the elements, so the tree lists them as the component does.
template <typename Element, typename Test>
QList<QSharedPointer<Element>> referring(const QList<QSharedPointer<Element>>& elements, Test test)
{
    QList<QSharedPointer<Element>> found;
    for (const QSharedPointer<Element>& element : elements)
    {
        if (test(element))
        {
            found.append(element);
        }
    }
    return found;
}

// Elements of another kind are left out, both of the search and of the tree. The word template in
// the cast is needed because the type of element depends on a template parameter.
template <typename Derived, typename Base>
QList<QSharedPointer<Derived>> ofKind(const QSharedPointer<QList<QSharedPointer<Base>>>& list)
{
    QList<QSharedPointer<Derived>> elements;
    for (const QSharedPointer<Base>& element : listOf(list))
    {
        if (const QSharedPointer<Derived> derived = element.template dynamicCast<Derived>())
        {
            elements.append(derived);
        }
    }
    return elements;
}
}

ParameterReferenceTree::ParameterReferenceTree(QSharedPointer<Component> component,
    QSharedPointer<ExpressionFormatter> formatter, const QString& parameterId, QWidget* parent) :
    QTreeWidget(parent),
    component_(component),
    parameterId_(parameterId),
    formatter_(formatter)
{
    setHeaderLabels({tr("Referencing elements"), tr("Referencing expression")});
    setColumnCount(2);
    // Reads the component, the id and the formatter, so it has to run after the members are set.
    setupTree();
    setColumnWidth(0, 240);
}

void ParameterReferenceTree::setupTree()
{
    if (!component_)
    {
        addTopItem(tr("Component does not exist."));
        return;
    }

    // Every group is tried, in this order.
    bool found = addGroup(
        listOf(component_->getFileSets()), [this](const QSharedPointer<FileSet>& set) { return fileSetRefers(set); },
        tr("File sets"),
        [this](QTreeWidgetItem* group, const QSharedPointer<FileSet>& set) { addFileSetItem(group, set); });
    // The call stands to the left of || on purpose: with found first, a hit in one group would
    // stop the later groups from being searched and added.
    found = addGroup(listOf(component_->getParameters()),
                [this](const QSharedPointer<Parameter>& parameter) { return anyRefers(parameterRows(parameter)); },
                tr("Parameters"),
                [this](QTreeWidgetItem* group, const QSharedPointer<Parameter>& parameter) {
                    // addParameterItems takes a list, while the builder gets one parameter at a
                    // time, hence the list of one.
                    addParameterItems(group, {parameter});
                }) ||
        found;
    found = addGroup(
                listOf(component_->getMemoryMaps()),
                [this](const QSharedPointer<MemoryMap>& map) { return memoryMapRefers(map); }, tr("Memory maps"),
                [this](QTreeWidgetItem* group, const QSharedPointer<MemoryMap>& map) { addMemoryMapItem(group, map); }) ||
        found;
    found = addGroup(listOf(component_->getAddressSpaces()),
                [this](const QSharedPointer<AddressSpace>& space) { return addressSpaceRefers(space); },
                tr("Address Spaces"),
                [this](QTreeWidgetItem* group, const QSharedPointer<AddressSpace>& space) {
                    addAddressSpaceItem(group, space);
                }) ||
        found;
    found = addGroup(listOf(component_->getComponentInstantiations()),
                [this](const QSharedPointer<ComponentInstantiation>& instantiation) {
                    return instantiationRefers(instantiation);
                },
                tr("Component instantiations"),
                [this](QTreeWidgetItem* group, const QSharedPointer<ComponentInstantiation>& instantiation) {
                    addInstantiationItem(group, instantiation);
                }) ||
        found;
    found = addGroup(
                listOf(component_->getPorts()), [this](const QSharedPointer<Port>& port) { return anyRefers(portRows(port)); },
                tr("Ports"),
                [this](QTreeWidgetItem* group, const QSharedPointer<Port>& port) {
                    // A port has no nested elements, so its rows hang directly below its name.
                    addValueRows(addItem(group, port->name()), portRows(port));
                }) ||
        found;
    found = addGroup(listOf(component_->getBusInterfaces()),
                [this](const QSharedPointer<BusInterface>& busInterface) { return busInterfaceRefers(busInterface); },
                tr("Bus Interfaces"),
                [this](QTreeWidgetItem* group, const QSharedPointer<BusInterface>& busInterface) {
                    addBusInterfaceItem(group, busInterface);
                }) ||
        found;
    found = addGroup(listOf(component_->getRemapStates()),
                [this](const QSharedPointer<RemapState>& state) { return remapStateRefers(state); },
                tr("Remap States"),
                [this](QTreeWidgetItem* group, const QSharedPointer<RemapState>& state) {
                    addRemapStateItem(group, state);
                }) ||
        found;
    // Reached with found still false only when none of the groups was added, so the message never
    // stands beside results.
    if (!found)
    {
        addTopItem(tr("No references found."));
    }
}

// The searches in this class all end here, so this decides what counts as a use of the parameter.
bool ParameterReferenceTree::refers(const QString& expression) const
{
    // Whole ids only: p1 is not found inside p10, and an empty id nowhere.
    return ExpressionFormatter::countIdOccurrences(expression, parameterId_) > 0;
}

// Looks at the expression, the second of each pair; the label in the first is not searched. An
// empty list refers to nothing.
bool ParameterReferenceTree::anyRefers(const ValueRows& rows) const
{
    return std::any_of(rows.cbegin(), rows.cend(), [this](const QPair<QString, QString>& row) {
        return refers(row.second);
    });
}

// Passing the tree as parent inserts the item at the top level and makes the tree its owner. Both
// columns are coloured so that the heading reads as one bar.
QTreeWidgetItem* ParameterReferenceTree::addTopItem(const QString& text)
{
    auto* item = new QTreeWidgetItem(this, {text});
    item->setBackground(0, GROUP_BACKGROUND);
    item->setBackground(1, GROUP_BACKGROUND);
    return item;
}

// A heading below the top level, coloured like the top items to set it apart from the elements it
// groups.
QTreeWidgetItem* ParameterReferenceTree::addGroupItem(QTreeWidgetItem* parent, const QString& text) const
{
    QTreeWidgetItem* item = addItem(parent, text);
    item->setBackground(0, GROUP_BACKGROUND);
    item->setBackground(1, GROUP_BACKGROUND);
    return item;
}

// The constructor appends the item to its parent, which then owns it, so callers may ignore the
// returned pointer.
QTreeWidgetItem* ParameterReferenceTree::addItem(QTreeWidgetItem* parent, const QString& text) const
{
    return new QTreeWidgetItem(parent, {text});
}

// Tests each row again, since an element is shown as soon as one of its expressions refers. For a
// port whose left bound uses the parameter and whose right bound is 0, just the left bound gets a
// row. Without a formatter the expression is shown with its ids.
void ParameterReferenceTree::addValueRows(QTreeWidgetItem* parent, const ValueRows& rows) const
{
    for (const auto& row : rows)
    {
        if (refers(row.second))
        {
            new QTreeWidgetItem(parent, {row.first, formatter_ ? formatter_->replaceIdsWithNames(row.second) : row.second});
        }
    }
}

// Used for the test and for the display alike: an expression added to this list is both searched
// and shown. The array bounds are read as attributes, by name, where the other values have their
// own getters.
ParameterReferenceTree::ValueRows ParameterReferenceTree::parameterRows(const QSharedPointer<Parameter>& parameter)
{
    return {{tr("Value"), parameter->getValue()}, {tr("Bit Width Left"), parameter->getVectorLeft()},
        {tr("Bit Width Right"), parameter->getVectorRight()},
        {tr("Array Left"), parameter->getAttribute(QStringLiteral("corvena:arrayLeft"))},
        {tr("Array Right"), parameter->getAttribute(QStringLiteral("corvena:arrayRight"))}};
}

// The order here is the order of the rows below a port.
ParameterReferenceTree::ValueRows ParameterReferenceTree::portRows(const QSharedPointer<Port>& port)
{
    return {{tr("Left Bound"), port->getLeftBound()}, {tr("Right Bound"), port->getRightBound()},
        {tr("Default Value"), port->getDefaultValue()}, {tr("Array Left"), port->getArrayLeft()},
        {tr("Array Right"), port->getArrayRight()}};
}

ParameterReferenceTree::ValueRows ParameterReferenceTree::addressSpaceRows(const QSharedPointer<AddressSpace>& space)
{
    return {{tr("Width"), space->getWidth()}, {tr("Range"), space->getRange()}};
}

ParameterReferenceTree::ValueRows ParameterReferenceTree::segmentRows(const QSharedPointer<Segment>& segment)
{
    return {{tr("Offset"), segment->getAddressOffset()}, {tr("Range"), segment->getRange()}};
}

ParameterReferenceTree::ValueRows ParameterReferenceTree::addressBlockRows(const QSharedPointer<AddressBlock>& block)
{
    return {{tr("Base Address"), block->getBaseAddress()}, {tr("Range"), block->getRange()},
        {tr("Width"), block->getWidth()}};
}

// Holds the register's own expressions; its fields are searched separately by registerRefers and
// added by addRegisterItem.
ParameterReferenceTree::ValueRows ParameterReferenceTree::registerRows(const QSharedPointer<Register>& reg)
{
    return {{tr("Offset"), reg->getAddressOffset()}, {tr("Dimension"), reg->getDimension()},
        {tr("Is present"), reg->getIsPresent()}, {tr("Size"), reg->getSize()}};
}

ParameterReferenceTree::ValueRows ParameterReferenceTree::fieldRows(const QSharedPointer<Field>& field)
{
    ValueRows rows = {{tr("Offset"), field->getBitOffset()}, {tr("Width"), field->getBitWidth()},
        {tr("Is Present"), field->getIsPresent()}, {tr("Reset value"), field->getResetValue()},
        {tr("Reset mask"), field->getResetMask()}};
    // The constraint is optional. Its two rows are added when there is one, so a field without it
    // gives five rows and a field with it seven.
    if (const QSharedPointer<WriteValueConstraint> constraint = field->getWriteConstraint())
    {
        rows.append({tr("Write constraint minimum"), constraint->getMinimum()});
        rows.append({tr("Write constraint maximum"), constraint->getMaximum()});
    }
    return rows;
}

// For the type "user" the actual type is a second text: with "user" and "myFormat" the title reads
// "File type: myFormat".
QString ParameterReferenceTree::fileBuilderTitle(const QSharedPointer<FileBuilder>& builder)
{
    const QString type =
        builder->getFileType() == QLatin1String("user") ? builder->getUserFileType() : builder->getFileType();
    return tr("File type: %1").arg(type);
}

// Covers the same two lists that addFileSetItem shows. If one side gains a list without the other,
// a file set is either missed or shown without the reason for it.
bool ParameterReferenceTree::fileSetRefers(const QSharedPointer<FileSet>& fileSet) const
{
    const auto builderTest = [this](const QSharedPointer<FileBuilder>& builder) { return fileBuilderRefers(builder); };
    const auto fileTest = [this](const QSharedPointer<File>& file) { return fileRefers(file); };
    return !referring(listOf(fileSet->getDefaultFileBuilders()), builderTest).isEmpty() ||
        !referring(listOf(fileSet->getFiles()), fileTest).isEmpty();
}

// A file without a build command does not refer. addFileSetItem depends on this, as it uses the
// command of a file that passed without checking it again.
bool ParameterReferenceTree::fileRefers(const QSharedPointer<File>& file) const
{
    const QSharedPointer<BuildCommand> command = file->getBuildCommand();
    return command && refers(command->getReplaceDefaultFlags());
}

bool ParameterReferenceTree::fileBuilderRefers(const QSharedPointer<FileBuilder>& builder) const
{
    return refers(builder->getReplaceDefaultFlags());
}

// Looks at the map's own blocks first, then at those of each remap, and stops at the first hit;
// which parts refer is found out again when the tree is built.
bool ParameterReferenceTree::memoryMapRefers(const QSharedPointer<MemoryMap>& map) const
{
    if (blocksRefer(map->getMemoryBlocks()))
    {
        return true;
    }
    for (const QSharedPointer<MemoryRemap>& remap : listOf(map->getMemoryRemaps()))
    {
        if (blocksRefer(remap->getMemoryBlocks()))
        {
            return true;
        }
    }
    return false;
}

// A null list is taken as empty and gives false. Only address blocks are looked into.
bool ParameterReferenceTree::blocksRefer(const QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>>& blocks) const
{
    const QList<QSharedPointer<AddressBlock>> addressBlocks = ofKind<AddressBlock>(blocks);
    return std::any_of(addressBlocks.cbegin(), addressBlocks.cend(),
        [this](const QSharedPointer<AddressBlock>& block) { return addressBlockRefers(block); });
}

// The search goes down from block to register to field. A field whose width uses the parameter
// thus makes its register, its block and the map around them refer, and each of those levels gets
// an item that leads to the field.
bool ParameterReferenceTree::addressBlockRefers(const QSharedPointer<AddressBlock>& block) const
{
    if (anyRefers(addressBlockRows(block)))
    {
        return true;
    }
    const QList<QSharedPointer<Register>> registers = ofKind<Register>(block->getRegisterData());
    return std::any_of(registers.cbegin(), registers.cend(),
        [this](const QSharedPointer<Register>& reg) { return registerRefers(reg); });
}

// The register's own expressions are tried before its fields, so a hit there saves the walk
// through the fields.
bool ParameterReferenceTree::registerRefers(const QSharedPointer<Register>& reg) const
{
    if (anyRefers(registerRows(reg)))
    {
        return true;
    }
    const QList<QSharedPointer<Field>> fields = listOf(reg->getFields());
    return std::any_of(fields.cbegin(), fields.cend(),
        [this](const QSharedPointer<Field>& field) { return anyRefers(fieldRows(field)); });
}

// Three places count: the space's own width and range, its segments, and the address blocks of its
// local memory map, which may be missing.
bool ParameterReferenceTree::addressSpaceRefers(const QSharedPointer<AddressSpace>& space) const
{
    if (anyRefers(addressSpaceRows(space)))
    {
        return true;
    }
    for (const QSharedPointer<Segment>& segment : listOf(space->getSegments()))
    {
        if (anyRefers(segmentRows(segment)))
        {
            return true;
        }
    }
    const QSharedPointer<MemoryMapBase> localMap = space->getLocalMemoryMap();
    return localMap && blocksRefer(localMap->getMemoryBlocks());
}

bool ParameterReferenceTree::instantiationRefers(const QSharedPointer<ComponentInstantiation>& instantiation) const
{
    const auto parameterTest = [this](const QSharedPointer<Parameter>& parameter) {
        return anyRefers(parameterRows(parameter));
    };
    const auto moduleParameterTest = [this](const QSharedPointer<ModuleParameter>& parameter) {
        // A module parameter is searched through the same rows as a plain parameter, since its
        // pointer converts to one of the base type.
        return anyRefers(parameterRows(parameter));
    };
    const auto builderTest = [this](const QSharedPointer<FileBuilder>& builder) { return fileBuilderRefers(builder); };
    return !referring(listOf(instantiation->getParameters()), parameterTest).isEmpty() ||
        !referring(listOf(instantiation->getModuleParameters()), moduleParameterTest).isEmpty() ||
        !referring(listOf(instantiation->getDefaultFileBuilders()), builderTest).isEmpty();
}

// One hit in the parameters, the mirrored slave part or the master part is enough;
// addBusInterfaceItem asks about each part again to decide what to show.
bool ParameterReferenceTree::busInterfaceRefers(const QSharedPointer<BusInterface>& busInterface) const
{
    const auto parameterTest = [this](const QSharedPointer<Parameter>& parameter) {
        return anyRefers(parameterRows(parameter));
    };
    return !referring(listOf(busInterface->getParameters()), parameterTest).isEmpty() ||
        mirroredSlaveRefers(busInterface) || masterRefers(busInterface);
}

// False when the interface has no mirrored slave part, so a true result also tells
// addBusInterfaceItem that getMirroredSlave() is not null.
bool ParameterReferenceTree::mirroredSlaveRefers(const QSharedPointer<BusInterface>& busInterface) const
{
    const QSharedPointer<MirroredSlaveInterface> mirroredSlave = busInterface->getMirroredSlave();
    if (!mirroredSlave)
    {
        return false;
    }
    for (const auto& remapAddress : listOf(mirroredSlave->getRemapAddresses()))
    {
        if (refers(remapAddress->remapAddress))
        {
            return true;
        }
    }
    return refers(mirroredSlave->getRange());
}

// As with the mirrored slave, a true result implies that getMaster() is not null.
bool ParameterReferenceTree::masterRefers(const QSharedPointer<BusInterface>& busInterface) const
{
    const QSharedPointer<MasterInterface> master = busInterface->getMaster();
    return master && refers(master->getBaseAddress());
}

// One port value that refers is enough to list the state; addRemapStateItem then picks out the
// ports concerned.
bool ParameterReferenceTree::remapStateRefers(const QSharedPointer<RemapState>& state) const
{
    const QList<QSharedPointer<RemapPort>> ports = listOf(state->getRemapPorts());
    return std::any_of(ports.cbegin(), ports.cend(),
        [this](const QSharedPointer<RemapPort>& port) { return refers(port->getValue()); });
}

// Filters first and creates the heading only when something is left, so no empty group appears.
// With three ports of which one refers, the tree gets one "Ports" heading with one child. The
// builder is handed only elements that passed the test, and the add functions count on that. The
// result tells setupTree whether the group was added.
template <typename Element, typename Test, typename Build>
bool ParameterReferenceTree::addGroup(const QList<QSharedPointer<Element>>& elements, Test test,
    const QString& title, Build build)
{
    const QList<QSharedPointer<Element>> found = referring(elements, test);
    if (found.isEmpty())
    {
        return false;
    }
    QTreeWidgetItem* group = addTopItem(title);
    for (const QSharedPointer<Element>& element : found)
    {
        build(group, element);
    }
    return true;
}

// Expects a file set that passed fileSetRefers; each of the two headings is added only if its own
// list has a hit.
void ParameterReferenceTree::addFileSetItem(QTreeWidgetItem* parent, const QSharedPointer<FileSet>& fileSet) const
{
    QTreeWidgetItem* item = addItem(parent, fileSet->name());

    const auto builderTest = [this](const QSharedPointer<FileBuilder>& builder) { return fileBuilderRefers(builder); };
    const QList<QSharedPointer<FileBuilder>> builders = referring(listOf(fileSet->getDefaultFileBuilders()), builderTest);
    if (!builders.isEmpty())
    {
        addFileBuilderItems(addGroupItem(item, tr("Default file build commands")), builders);
    }

    const auto fileTest = [this](const QSharedPointer<File>& file) { return fileRefers(file); };
    const QList<QSharedPointer<File>> files = referring(listOf(fileSet->getFiles()), fileTest);
    if (!files.isEmpty())
    {
        QTreeWidgetItem* filesItem = addGroupItem(item, tr("Files"));
        for (const QSharedPointer<File>& file : files)
        {
            // Makes two levels, the file name and "Build command" below it, and keeps the inner
            // one to hang the expression on.
            QTreeWidgetItem* commandItem = addItem(addItem(filesItem, file->getFileName()), tr("Build command"));
            // The command is not null here, because fileRefers lets through only files that have
            // one.
            addValueRows(commandItem, {{REPLACE_DEFAULT_FLAGS, file->getBuildCommand()->getReplaceDefaultFlags()}});
        }
    }
}

// Does not filter: a builder that doesn't refer would get an item with no row below it, so callers
// pass only those that do.
void ParameterReferenceTree::addFileBuilderItems(QTreeWidgetItem* parent,
    const QList<QSharedPointer<FileBuilder>>& builders) const
{
    for (const QSharedPointer<FileBuilder>& builder : builders)
    {
        addValueRows(addItem(parent, fileBuilderTitle(builder)),
            {{REPLACE_DEFAULT_FLAGS, builder->getReplaceDefaultFlags()}});
    }
}

// Leaves the choice of parameters to the caller too. It serves the component's own parameters as
// well as those of instantiations and bus interfaces, and an empty list adds nothing.
void ParameterReferenceTree::addParameterItems(QTreeWidgetItem* parent,
    const QList<QSharedPointer<Parameter>>& parameters) const
{
    for (const QSharedPointer<Parameter>& parameter : parameters)
    {
        addValueRows(addItem(parent, parameter->name()), parameterRows(parameter));
    }
}

void ParameterReferenceTree::addMemoryMapItem(QTreeWidgetItem* parent, const QSharedPointer<MemoryMap>& map) const
{
    // Added without a test, since a map that passed memoryMapRefers has at least one entry to put
    // below it.
    QTreeWidgetItem* remapsItem = addGroupItem(addItem(parent, map->name()), tr("Memory remaps"));
    if (blocksRefer(map->getMemoryBlocks()))
    {
        // The map's own blocks, which belong to no remap, are listed as "Default" beside the named
        // remaps.
        addAddressBlockTree(addItem(remapsItem, tr("Default")), map->getMemoryBlocks());
    }
    for (const QSharedPointer<MemoryRemap>& remap : listOf(map->getMemoryRemaps()))
    {
        if (blocksRefer(remap->getMemoryBlocks()))
        {
            addAddressBlockTree(addItem(remapsItem, remap->name()), remap->getMemoryBlocks());
        }
    }
}

// Call it only for blocks that passed blocksRefer, or the heading is left with nothing below it.
void ParameterReferenceTree::addAddressBlockTree(QTreeWidgetItem* parent,
    const QSharedPointer<QList<QSharedPointer<MemoryBlockBase>>>& blocks) const
{
    QTreeWidgetItem* blocksItem = addGroupItem(parent, tr("Address blocks"));
    for (const QSharedPointer<AddressBlock>& block : ofKind<AddressBlock>(blocks))
    {
        if (!addressBlockRefers(block))
        {
            continue;
        }
        QTreeWidgetItem* blockItem = addItem(blocksItem, block->name());
        // Adds no row when the block is listed merely because of one of its registers; the
        // reference is then found further down.
        addValueRows(blockItem, addressBlockRows(block));

        const auto test = [this](const QSharedPointer<Register>& reg) { return registerRefers(reg); };
        const QList<QSharedPointer<Register>> registers = referring(ofKind<Register>(block->getRegisterData()), test);
        if (!registers.isEmpty())
        {
            QTreeWidgetItem* registersItem = addGroupItem(blockItem, tr("Registers"));
            for (const QSharedPointer<Register>& reg : registers)
            {
                addRegisterItem(registersItem, reg);
            }
        }
    }
}

// The register's own rows come first and the "Fields" heading after them, and that heading is left
// out when no field refers.
void ParameterReferenceTree::addRegisterItem(QTreeWidgetItem* parent, const QSharedPointer<Register>& reg) const
{
    QTreeWidgetItem* registerItem = addItem(parent, reg->name());
    addValueRows(registerItem, registerRows(reg));

    const auto test = [this](const QSharedPointer<Field>& field) { return anyRefers(fieldRows(field)); };
    const QList<QSharedPointer<Field>> fields = referring(listOf(reg->getFields()), test);
    if (fields.isEmpty())
    {
        return;
    }
    QTreeWidgetItem* fieldsItem = addGroupItem(registerItem, tr("Fields"));
    for (const QSharedPointer<Field>& field : fields)
    {
        addValueRows(addItem(fieldsItem, field->name()), fieldRows(field));
    }
}

// Follows the order of addressSpaceRefers: own expressions, segments, local memory map. Each part
// is tested on its own, because the space may be listed for any one of them.
void ParameterReferenceTree::addAddressSpaceItem(QTreeWidgetItem* parent,
    const QSharedPointer<AddressSpace>& space) const
{
    QTreeWidgetItem* spaceItem = addItem(parent, space->name());
    addValueRows(spaceItem, addressSpaceRows(space));

    const auto test = [this](const QSharedPointer<Segment>& segment) { return anyRefers(segmentRows(segment)); };
    const QList<QSharedPointer<Segment>> segments = referring(listOf(space->getSegments()), test);
    if (!segments.isEmpty())
    {
        QTreeWidgetItem* segmentsItem = addGroupItem(spaceItem, tr("Segments"));
        for (const QSharedPointer<Segment>& segment : segments)
        {
            addValueRows(addItem(segmentsItem, segment->name()), segmentRows(segment));
        }
    }

    const QSharedPointer<MemoryMapBase> localMap = space->getLocalMemoryMap();
    // The local map may be missing, so it is checked before its blocks are read. It has no "Memory
    // remaps" level: its address blocks follow directly below its name.
    if (localMap && blocksRefer(localMap->getMemoryBlocks()))
    {
        addAddressBlockTree(addItem(spaceItem, localMap->name()), localMap->getMemoryBlocks());
    }
}

// Shows up to three headings, one for each kind of list that instantiationRefers searches, and
// leaves out those without a hit.
void ParameterReferenceTree::addInstantiationItem(QTreeWidgetItem* parent,
    const QSharedPointer<ComponentInstantiation>& instantiation) const
{
    QTreeWidgetItem* item = addItem(parent, instantiation->name());

    const auto parameterTest = [this](const QSharedPointer<Parameter>& parameter) {
        return anyRefers(parameterRows(parameter));
    };
    const QList<QSharedPointer<Parameter>> parameters = referring(listOf(instantiation->getParameters()), parameterTest);
    if (!parameters.isEmpty())
    {
        addParameterItems(addGroupItem(item, tr("Parameters")), parameters);
    }

    // A list of ModuleParameter pointers does not convert to a list of Parameter pointers, though
    // each single pointer does. The matches are therefore appended one by one to a list that
    // addParameterItems accepts.
    QList<QSharedPointer<Parameter>> moduleParameters;
    for (const QSharedPointer<ModuleParameter>& parameter : listOf(instantiation->getModuleParameters()))
    {
        if (anyRefers(parameterRows(parameter)))
        {
            moduleParameters.append(parameter);
        }
    }
    if (!moduleParameters.isEmpty())
    {
        addParameterItems(addGroupItem(item, tr("Module Parameters")), moduleParameters);
    }

    const auto builderTest = [this](const QSharedPointer<FileBuilder>& builder) { return fileBuilderRefers(builder); };
    const QList<QSharedPointer<FileBuilder>> builders =
        referring(listOf(instantiation->getDefaultFileBuilders()), builderTest);
    if (!builders.isEmpty())
    {
        addFileBuilderItems(addGroupItem(item, tr("Default file build commands")), builders);
    }
}

// The mirrored slave and master parts get an item of their own, while matching parameters are put
// directly below the interface, without a heading.
void ParameterReferenceTree::addBusInterfaceItem(QTreeWidgetItem* parent,
    const QSharedPointer<BusInterface>& busInterface) const
{
    QTreeWidgetItem* item = addItem(parent, busInterface->name());

    if (mirroredSlaveRefers(busInterface))
    {
        // Not null, since mirroredSlaveRefers has just returned true.
        const QSharedPointer<MirroredSlaveInterface> mirroredSlave = busInterface->getMirroredSlave();
        QTreeWidgetItem* slaveItem = addItem(item, tr("Mirrored Slave Interface"));
        const auto addresses = listOf(mirroredSlave->getRemapAddresses());
        const bool addressRefers = std::any_of(addresses.cbegin(), addresses.cend(),
            [this](const QSharedPointer<MirroredSlaveInterface::RemapAddress>& address) {
                return refers(address->remapAddress);
            });
        // If the second of two remap addresses refers, both get a row; if only the range refers,
        // neither does.
        if (addressRefers)
        {
            // Every remap address is shown once any one of them refers.
            for (const auto& address : addresses)
            {
                new QTreeWidgetItem(slaveItem, {tr("Remap Address"),
                    formatter_ ? formatter_->replaceIdsWithNames(address->remapAddress) : address->remapAddress});
            }
        }
        // Needs no condition, as addValueRows drops the range by itself when it doesn't refer.
        addValueRows(slaveItem, {{tr("Range"), mirroredSlave->getRange()}});
    }

    if (masterRefers(busInterface))
    {
        // Both kinds of interface keep their base address in the same master object, so the
        // interface mode is what tells the titles apart.
        const QString title = busInterface->getInterfaceMode() == General::MASTER ? tr("Master Interface") :
                                                                                   tr("Mirrored Master Interface");
        addValueRows(addItem(item, title), {{tr("Base Address"), busInterface->getMaster()->getBaseAddress()}});
    }

    const auto parameterTest = [this](const QSharedPointer<Parameter>& parameter) {
        return anyRefers(parameterRows(parameter));
    };
    addParameterItems(item, referring(listOf(busInterface->getParameters()), parameterTest));
}

void ParameterReferenceTree::addRemapStateItem(QTreeWidgetItem* parent, const QSharedPointer<RemapState>& state) const
{
    // The heading can't stay empty, because a state that passed remapStateRefers has at least one
    // port whose value refers.
    QTreeWidgetItem* portsItem = addGroupItem(addItem(parent, state->name()), tr("Remap Ports"));
    for (const QSharedPointer<RemapPort>& port : listOf(state->getRemapPorts()))
    {
        if (!refers(port->getValue()))
        {
            continue;
        }
        QString label = port->getPortNameRef();
        // With an index the label names the single bit or element: port "sel" with index "2" gives
        // "sel[2]", and without an index just "sel".
        if (!port->getPortIndex().isEmpty())
        {
            label += QLatin1Char('[') + port->getPortIndex() + QLatin1Char(']');
        }
        // The value was tested above in its raw form; here its ids are replaced by names if there
        // is a formatter.
        new QTreeWidgetItem(portsItem,
            {label, formatter_ ? formatter_->replaceIdsWithNames(port->getValue()) : port->getValue()});
    }
}
