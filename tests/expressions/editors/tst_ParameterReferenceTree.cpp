/*
 * Builds components whose elements refer to a parameter and compares the complete content of a
 * ParameterReferenceTree with expected text. referringComponent assembles the model, partly
 * through referringBlock and parameter, treeOf builds a tree for one id, and outline turns its
 * items into indented lines that one QCOMPARE can check. Elements without a reference stand beside
 * the referring ones, so a superfluous row fails the test just as a lost one does. The model in
 * referringComponent and the text in everyGroupInOrder describe the same data and have to be
 * changed together.
 */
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
#include <expressions/ComponentParameterFinder.h>
#include <expressions/ExpressionFormatter.h>
#include <expressions/editors/ParameterReferenceTree.h>

#include <QtTest>

namespace
{
// Every item as one line: indented by depth, the expression after " = ", grey items marked.
QString outline(const QTreeWidget& tree)
{
    QStringList lines;
    // The lambda calls itself through the captured variable, which needs a declared type: with
    // auto, visit could not be used inside its own initializer.
    std::function<void(QTreeWidgetItem*, int)> visit = [&](QTreeWidgetItem* item, int depth) {
        QString line = QString(depth * 2, QLatin1Char(' ')) + item->text(0);
        // Group and element rows have no expression, so their line ends after the name, without a
        // dangling equals sign.
        if (!item->text(1).isEmpty())
        {
            line += " = " + item->text(1);
        }
        // Both columns must have the grey background. An item coloured in only one of them comes
        // out unmarked and so differs from an expected line that has the mark.
        if (item->background(0).color() == QColor(230, 230, 230) && item->background(1).color() == QColor(230, 230, 230))
        {
            line += " [grey]";
        }
        // Appending before visiting the children puts a parent above its children and keeps
        // siblings in tree order, which is what lets the comparison check the order of rows too.
        lines.append(line);
        for (int i = 0; i < item->childCount(); ++i)
        {
            visit(item->child(i), depth + 1);
        }
    };
    for (int i = 0; i < tree.topLevelItemCount(); ++i)
    {
        visit(tree.topLevelItem(i), 0);
    }
    // There is no newline at the end, so a tree of a single item equals its bare text, as the
    // singleItems rows expect.
    return lines.join(QLatin1Char('\n'));
}

// T is Parameter unless the caller names another type, as is done for the module parameter of the
// instantiation. Expressions in the model contain the id, while the tree shows the name: with name
// "ten" and id "p10", the expression p10+1 is shown as ten+1.
template <typename T = Parameter>
QSharedPointer<T> parameter(const QString& name, const QString& id, const QString& value)
{
    QSharedPointer<T> made(new T());
    made->setName(name);
    made->setValueId(id);
    made->setValue(value);
    return made;
}

// Refers to uuid_p at each level: base address of the block, size of the register, reset value and
// write constraint of the field. The range, the register offset and the bit offset are plain
// numbers and have no row in the expected outline.
QSharedPointer<AddressBlock> referringBlock(const QString& name)
{
    QSharedPointer<AddressBlock> block(new AddressBlock(name, "uuid_p"));
    block->setRange("16");
    QSharedPointer<Register> reg(new Register("reg", "0"));
    reg->setSize("uuid_p");
    QSharedPointer<Field> field(new Field("field"));
    field->setBitOffset("0");
    field->setResetValue("uuid_p-1");
    QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
    // Only the maximum refers to the parameter, so the outline has a row for the write constraint
    // maximum and none for the minimum.
    constraint->setMinimum("0");
    constraint->setMaximum("uuid_p");
    field->setWriteConstraint(constraint);
    reg->getFields()->append(field);
    // A field without any reference; no row named quiet may appear under Fields.
    reg->getFields()->append(QSharedPointer<Field>(new Field("quiet")));
    block->getRegisterData()->append(reg);
    return block;
}

// A component that refers to the parameter P (id uuid_p) once from every group, beside elements
// that do not refer to it.
QSharedPointer<Component> referringComponent()
{
    QSharedPointer<Component> component(new Component());

    QSharedPointer<FileSet> fileSet(new FileSet("sources"));
    QSharedPointer<FileBuilder> builder(new FileBuilder("myType"));
    // Ids come out as names within a larger expression: this one is expected as P==1.
    builder->setReplaceDefaultFlags("uuid_p==1");
    fileSet->getDefaultFileBuilders()->append(builder);
    QSharedPointer<File> file(new File("top.v"));
    QSharedPointer<BuildCommand> command(new BuildCommand());
    command->setReplaceDefaultFlags("uuid_p");
    file->setBuildcommand(command);
    fileSet->getFiles()->append(file);
    // Neither this file nor the file set "unused" below refers to the parameter, so both must be
    // absent although their siblings are listed.
    fileSet->getFiles()->append(QSharedPointer<File>(new File("other.v")));
    component->getFileSets()->append(fileSet);
    component->getFileSets()->append(QSharedPointer<FileSet>(new FileSet("unused")));

    // The value of P itself is a plain 8, so P gets no row under Parameters and Q is the only one
    // listed there.
    component->getParameters()->append(parameter("P", "uuid_p", "8"));
    QSharedPointer<Parameter> user = parameter("Q", "uuid_q", "uuid_p*2");
    // An attribute is searched as well as the value. It is expected as the row Array Right = P-1,
    // after the row for the value.
    user->setAttribute("corvena:arrayRight", "uuid_p-1");
    component->getParameters()->append(user);

    QSharedPointer<MemoryMap> map(new MemoryMap("map"));
    // A block held directly by the map is expected under a remap row called Default, ahead of the
    // named remaps.
    map->getMemoryBlocks()->append(referringBlock("block"));
    QSharedPointer<MemoryRemap> remap(new MemoryRemap("remap", "state"));
    // This remap has a block at a plain address, so the whole remap is left out of the outline,
    // not just its block.
    remap->getMemoryBlocks()->append(QSharedPointer<AddressBlock>(new AddressBlock("plain", "0")));
    map->getMemoryRemaps()->append(remap);
    QSharedPointer<MemoryRemap> referringRemap(new MemoryRemap("remap2", "state"));
    referringRemap->getMemoryBlocks()->append(QSharedPointer<AddressBlock>(new AddressBlock("moved", "uuid_p")));
    map->getMemoryRemaps()->append(referringRemap);
    component->getMemoryMaps()->append(map);

    // This map has no blocks of its own. It must still be listed because of its remap, and without
    // a Default row.
    QSharedPointer<MemoryMap> remapOnly(new MemoryMap("remapOnly"));
    QSharedPointer<MemoryRemap> onlyRemap(new MemoryRemap("r", "state"));
    onlyRemap->getMemoryBlocks()->append(QSharedPointer<AddressBlock>(new AddressBlock("b", "uuid_p")));
    remapOnly->getMemoryRemaps()->append(onlyRemap);
    component->getMemoryMaps()->append(remapOnly);

    // The second argument is the one shown as Range = P; the plain 32 gives no row. In the segment
    // below, the second argument likewise becomes the Offset row.
    QSharedPointer<AddressSpace> space(new AddressSpace("space", "uuid_p", "32"));
    space->getSegments()->append(QSharedPointer<Segment>(new Segment("segment", "uuid_p", "4")));
    // The blocks of a local map are expected directly under its name, with no Memory remaps level
    // between as for the component's memory maps.
    QSharedPointer<MemoryMapBase> local(new MemoryMapBase("local"));
    local->getMemoryBlocks()->append(QSharedPointer<AddressBlock>(new AddressBlock("localBlock", "uuid_p")));
    space->setLocalMemoryMap(local);
    component->getAddressSpaces()->append(space);

    QSharedPointer<ComponentInstantiation> instantiation(new ComponentInstantiation("rtl"));
    // The instantiation refers to P in three separate lists, and each has its own grey group:
    // parameters, module parameters and default file build commands.
    instantiation->getParameters()->append(parameter("IP", "uuid_ip", "uuid_p"));
    instantiation->getModuleParameters()->append(parameter<ModuleParameter>("MP", "uuid_mp", "uuid_p+1"));
    QSharedPointer<FileBuilder> instantiationBuilder(new FileBuilder("verilogSource"));
    instantiationBuilder->setReplaceDefaultFlags("uuid_p");
    instantiation->getDefaultFileBuilders()->append(instantiationBuilder);
    component->getComponentInstantiations()->append(instantiation);

    QSharedPointer<Port> port(new Port("data"));
    port->setLeftBound("uuid_p-1");
    // The right bound is a plain number, so only the left bound and the default value appear for
    // this port.
    port->setRightBound("0");
    port->setDefaultValue("uuid_p");
    component->getPorts()->append(port);

    QSharedPointer<BusInterface> slave(new BusInterface());
    slave->setName("mirror");
    slave->setInterfaceMode(General::MIRROREDSLAVE);
    QSharedPointer<MirroredSlaveInterface> mirrored(new MirroredSlaveInterface());
    // This address holds no reference, yet the expected outline lists it along with the second
    // one, in list order.
    mirrored->getRemapAddresses()->append(QSharedPointer<MirroredSlaveInterface::RemapAddress>(
        new MirroredSlaveInterface::RemapAddress("'h100")));
    mirrored->getRemapAddresses()->append(QSharedPointer<MirroredSlaveInterface::RemapAddress>(
        new MirroredSlaveInterface::RemapAddress("uuid_p")));
    mirrored->setRange("uuid_p*4");
    slave->setMirroredSlave(mirrored);
    // Parameters of a bus interface stand directly below it: BP is a sibling of the Mirrored Slave
    // Interface row, not part of a Parameters group.
    slave->getParameters()->append(parameter("BP", "uuid_bp", "uuid_p"));
    component->getBusInterfaces()->append(slave);

    // Both modes store their data through setMaster; only the interface mode decides whether the
    // row reads Master Interface or Mirrored Master Interface.
    for (const auto& modeAndName : QList<QPair<General::InterfaceMode, QString>>{
             {General::MASTER, "master"}, {General::MIRROREDMASTER, "mirroredMaster"}})
    {
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setName(modeAndName.second);
        busInterface->setInterfaceMode(modeAndName.first);
        QSharedPointer<MasterInterface> master(new MasterInterface());
        master->setBaseAddress("uuid_p");
        busInterface->setMaster(master);
        component->getBusInterfaces()->append(busInterface);
    }

    QSharedPointer<RemapState> state(new RemapState("state"));
    QSharedPointer<RemapPort> indexed(new RemapPort("sel"));
    // The index becomes part of the row name, giving sel[2]. The next port has no index and is
    // shown as plain mode.
    indexed->setPortIndex("2");
    indexed->setValue("uuid_p");
    QSharedPointer<RemapPort> bare(new RemapPort("mode"));
    bare->setValue("uuid_p==0");
    QSharedPointer<RemapPort> quiet(new RemapPort("quiet"));
    quiet->setValue("1");
    state->getRemapPorts()->append(indexed);
    state->getRemapPorts()->append(bare);
    state->getRemapPorts()->append(quiet);
    component->getRemapStates()->append(state);
    return component;
}

// The constructor is the only call made on the tree before it is read, so the tree has to be
// filled by then. The result is a plain string, which remains usable after the local tree is
// destroyed. The component may be null; the finder and the tree then both receive the null
// pointer.
QString treeOf(QSharedPointer<Component> component, const QString& id)
{
    QSharedPointer<ExpressionFormatter> formatter(
        new ExpressionFormatter(QSharedPointer<ParameterFinder>(new ComponentParameterFinder(component))));
    ParameterReferenceTree tree(component, formatter, id);
    return outline(tree);
}
}

class tst_ParameterReferenceTree : public QObject
{
    Q_OBJECT

private slots:
    void everyGroupInOrder();
    void singleItems_data();
    void singleItems();
    void wholeIdsOnly();
    void headerAndColumnWidth();
};

// Covers the groups one after another, from file sets to remap states, together with their
// nesting, labels and grey marks.
void tst_ParameterReferenceTree::everyGroupInOrder()
{
    // Whitespace in the raw string counts: two spaces per level, as outline writes them, and no
    // newline before the closing delimiter.
    const QString expected = QStringLiteral(R"(File sets [grey]
  sources
    Default file build commands [grey]
      File type: myType
        Replace default flags = P==1
    Files [grey]
      top.v
        Build command
          Replace default flags = P
Parameters [grey]
  Q
    Value = P*2
    Array Right = P-1
Memory maps [grey]
  map
    Memory remaps [grey]
      Default
        Address blocks [grey]
          block
            Base Address = P
            Registers [grey]
              reg
                Size = P
                Fields [grey]
                  field
                    Reset value = P-1
                    Write constraint maximum = P
      remap2
        Address blocks [grey]
          moved
            Base Address = P
  remapOnly
    Memory remaps [grey]
      r
        Address blocks [grey]
          b
            Base Address = P
Address Spaces [grey]
  space
    Range = P
    Segments [grey]
      segment
        Offset = P
    local
      Address blocks [grey]
        localBlock
          Base Address = P
Component instantiations [grey]
  rtl
    Parameters [grey]
      IP
        Value = P
    Module Parameters [grey]
      MP
        Value = P+1
    Default file build commands [grey]
      File type: verilogSource
        Replace default flags = P
Ports [grey]
  data
    Left Bound = P-1
    Default Value = P
Bus Interfaces [grey]
  mirror
    Mirrored Slave Interface
      Remap Address = 'h100
      Remap Address = P
      Range = P*4
    BP
      Value = P
  master
    Master Interface
      Base Address = P
  mirroredMaster
    Mirrored Master Interface
      Base Address = P
Remap States [grey]
  state
    Remap Ports [grey]
      sel[2] = P
      mode = P==0)");

    QCOMPARE(treeOf(referringComponent(), "uuid_p"), expected);
}

void tst_ParameterReferenceTree::singleItems_data()
{
    QTest::addColumn<bool>("withComponent");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("expected");

    // In each of these cases the tree holds one grey item with a message instead of groups.
    QTest::newRow("null component") << false << "uuid_p" << "Component does not exist. [grey]";
    QTest::newRow("no references") << true << "uuid_none" << "No references found. [grey]";
    // Ids are compared with case, so UUID_P does not find the uuid_p in the component.
    QTest::newRow("other letter case") << true << "UUID_P" << "No references found. [grey]";
    QTest::newRow("mended: empty id matches nothing") << true << "" << "No references found. [grey]";
}

void tst_ParameterReferenceTree::singleItems()
{
    QFETCH(bool, withComponent);
    QFETCH(QString, id);
    QFETCH(QString, expected);

    QCOMPARE(treeOf(withComponent ? referringComponent() : QSharedPointer<Component>(), id), expected);
}

// The id p1 is a prefix of p10, so a plain substring search would find p1 in the expression p10+1
// and report a false reference.
void tst_ParameterReferenceTree::wholeIdsOnly()
{
    QSharedPointer<Component> component(new Component());
    component->getParameters()->append(parameter("one", "p1", "1"));
    component->getParameters()->append(parameter("ten", "p10", "10"));
    component->getParameters()->append(parameter("user", "p2", "p10+1"));

    QCOMPARE(treeOf(component, "p1"), QStringLiteral("No references found. [grey]"));
    // The formatter has to respect whole ids too: replacing p1 first would turn p10+1 into one0+1
    // instead of ten+1.
    QCOMPARE(treeOf(component, "p10"), QStringLiteral("Parameters [grey]\n  user\n    Value = ten+1"));
}

void tst_ParameterReferenceTree::headerAndColumnWidth()
{
    // The formatter is null here although the component has references, so constructing the tree
    // must get by without one.
    ParameterReferenceTree tree(referringComponent(), QSharedPointer<ExpressionFormatter>(), "uuid_p");
    QCOMPARE(tree.columnCount(), 2);
    QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Referencing elements"));
    QCOMPARE(tree.headerItem()->text(1), QStringLiteral("Referencing expression"));
    QCOMPARE(tree.columnWidth(0), 240);
}

// QTEST_MAIN provides the application object that widgets need. The moc file is included because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_ParameterReferenceTree)
#include "tst_ParameterReferenceTree.moc"
