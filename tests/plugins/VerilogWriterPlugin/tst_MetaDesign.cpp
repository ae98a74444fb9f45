/*
 * Writes a library of components, designs and configurations to a temporary folder, has MetaDesign
 * walk hierarchies from it, and compares the resulting levels, wires, port assignments and
 * messages with expected texts. initTestCase() writes and scans the library once; parse() then
 * loads the documents for one walk and collects its messages afresh. The tests share that one
 * handler, and the describe() helpers turn records into short strings so that whole lists can be
 * compared. Later tests render the levels as Verilog and, where the tools are installed, compile
 * and lint them. The last test does without the files and uses a small library in memory.
 */
#include "HierarchyFixture.h"
#include "VerilogTools.h"
#include "library/LibraryFixture.h"
#include "support/FakeLibrary.h"

#include <plugins/VerilogWriterPlugin/GenerationInput.h>
#include <plugins/VerilogWriterPlugin/MessagePasser.h>
#include <plugins/VerilogWriterPlugin/MetaDesign.h>
#include <plugins/VerilogWriterPlugin/TextBodyWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogDocument.h>
#include <plugins/VerilogWriterPlugin/VerilogWriterFactory.h>

#include <library/LibraryHandler.h>

#include <plugins/VerilogWriterPlugin/ComponentVerilogWriter.h>

#include <docmodel/component/Model.h>

#include <QtTest>

using namespace ComponentFixture;
using namespace HierarchyFixture;

class tst_MetaDesign : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void levelsInBreadthFirstOrder();
    void messagesInOrder();
    void evaluatedParameters_data();
    void evaluatedParameters();
    void assignments_data();
    void assignments();
    void wires_data();
    void wires();
    void sharedRecords();
    void largerBounds_data();
    void largerBounds();
    void shapes_data();
    void shapes();
    void faultyHierarchy();
    void selfContainingHierarchyIsRefused();
    void wideHierarchyStopsAtTheLimit();
    void rendersAfterTheWalkIsGone();
    void realToolsAccept();
    void instanceModuleNames_data();
    void instanceModuleNames();

private:
    // Returns the levels of one walk, the top level first. The optional list receives the texts of
    // refusals, which also arrive as messages.
    QList<QSharedPointer<MetaDesign>> parse(const QString& top, const QString& design, const QString& configuration,
                                            QStringList* refusals = nullptr);

    // Both folders are members so that they last for the whole run: the handler works on the
    // library from initTestCase() to cleanupTestCase().
    QTemporaryDir settings_;
    QTemporaryDir library_;
    LibraryHandler* handler_ = nullptr;
    // Holds the messages of the latest parse() only, since each call clears it first.
    QStringList messages_;
};

namespace
{
void writeLeaves(const LibraryFolder& folder)
{
    QSharedPointer<Component> master = component("master");
    // The designs and ports refer to this parameter by the id id_width and not by its name. The
    // default 8 can be overridden by a configuration or by an instance.
    addParameter(master, "WIDTH", "8", "user");
    addParameter(master, "DEPTH", "2", "generated");
    addParameter(master, "LOCAL", "1", "immediate");
    addPort(master, "data_out", DirectionTypes::OUT, "id_width - 1", "0");
    addPort(master, "valid_out", DirectionTypes::OUT);
    // No bus interface maps this port, so it is left free for the ad-hoc connections of the top
    // design.
    addPort(master, "flag_out", DirectionTypes::OUT, "7", "0");
    addBusInterface(master, "m", {"DATA=data_out", "VALID=valid_out"});
    // The top configuration chooses a view named rtl for the master, so the component has to have
    // one.
    master->getViews()->append(QSharedPointer<View>::create("rtl"));
    folder.write(master);

    QSharedPointer<Component> slave = component("slave");
    addPort(slave, "data_in", DirectionTypes::IN, "7", "0");
    addPort(slave, "valid_in", DirectionTypes::IN);
    addPort(slave, "enable_in", DirectionTypes::IN);
    // The only port declared with ascending bounds. It checks that a connection keeps the port's
    // own direction.
    addPort(slave, "asc_in", DirectionTypes::IN, "0", "7");
    addPort(slave, "tie_in", DirectionTypes::IN, "7", "0");
    addPort(slave, "def_in", DirectionTypes::IN)->setDefaultValue("1");
    addPort(slave, "nodef_in", DirectionTypes::IN);
    addPort(slave, "open_out", DirectionTypes::OUT);
    // Only the slave maps DFLT; the master does not. The logical signal therefore has a single end
    // when the two are connected.
    addBusInterface(slave, "s", {"DATA=data_in", "VALID=valid_in", "DFLT=enable_in"});
    folder.write(slave);

    QSharedPointer<Component> split = component("split");
    addPort(split, "lo", DirectionTypes::IN, "3", "0");
    addPort(split, "hi", DirectionTypes::IN, "3", "0");
    addPort(split, "valid", DirectionTypes::IN);
    // One logical vector is spread over two ports: lo takes bits 3 to 0 and hi takes bits 7 to 4,
    // each with its own physical bounds 3:0.
    addBusInterface(split, "s", {"DATA[3:0]=lo", "DATA[7:4]=hi", "VALID=valid"});
    folder.write(split);

    QSharedPointer<Component> memory = component("memory");
    addPort(memory, "mem_data", DirectionTypes::INOUT, "7", "0");
    // NOPE is not a logical port of the abstraction definition. It causes the first message
    // expected in messagesInOrder().
    addBusInterface(memory, "mem", {"DATA=mem_data", "NOPE=mem_data"});
    folder.write(memory);
}

// M is used twice by the top design and once more inside W, one level deeper.
void writeHierarchicalComponents(const LibraryFolder& folder)
{
    QSharedPointer<Component> m = component("M");
    addPort(m, "s_data", DirectionTypes::IN, "7", "0");
    addPort(m, "s_valid", DirectionTypes::IN);
    addBusInterface(m, "sub_s", {"DATA=s_data", "VALID=s_valid"});
    addHierarchicalView(m, "structure", "M_design", "M_cfg");
    folder.write(m);
    QSharedPointer<Design> mDesign = design("M_design");
    addInstance(mDesign, "inner", "slave");
    // The inner slave is connected to the interface sub_s of M itself. The last list names
    // interfaces of the enclosing component, not of instances.
    addInterconnection(mDesign, "ic_in", "inner.s", {}, {"sub_s"});
    folder.write(mDesign);
    folder.write(configuration("M_cfg", "M_design", {}));

    QSharedPointer<Component> w = component("W");
    addHierarchicalView(w, "structure", "W_design", "W_cfg");
    folder.write(w);
    QSharedPointer<Design> wDesign = design("W_design");
    addInstance(wDesign, "deep", "M");
    folder.write(wDesign);
    // The view structure of deep is what makes this M a level of its own and not a leaf.
    folder.write(configuration("W_cfg", "W_design", {"deep=structure"}));
}

void writeTop(const LibraryFolder& folder)
{
    QSharedPointer<Component> top = component("top");
    addParameter(top, "TOP_W", "8");
    addPort(top, "t_data", DirectionTypes::IN, "7", "0");
    addPort(top, "t_valid", DirectionTypes::IN);
    addPort(top, "io", DirectionTypes::INOUT, "7", "0");
    addPort(top, "t_flag", DirectionTypes::OUT, "3", "0");
    addPort(top, "t_spare", DirectionTypes::OUT);
    addBusInterface(top, "t", {"DATA=t_data", "VALID=t_valid"});
    addBusInterface(top, "tio", {"DATA=io"});
    addHierarchicalView(top, "structure", "top_design", "top_cfg");
    folder.write(top);

    QSharedPointer<Design> topDesign = design("top_design");
    // The instance sets the width through the top's parameter TOP_W, which is 8, while the
    // configuration below asks for 4.
    addInstance(topDesign, "u_master", "master", {"id_width=id_top_w"}, "The bus master.");
    addInstance(topDesign, "u_slave", "slave");
    addInstance(topDesign, "u_mem", "memory");
    addInstance(topDesign, "M1", "M");
    addInstance(topDesign, "M2", "M");
    addInstance(topDesign, "W1", "W");
    addInterconnection(topDesign, "ic1", "u_master.m", {"u_slave.s"});
    // u_master.m is already used by ic1, so this connection joins the record of ic1 and gets no
    // wires of its own.
    addInterconnection(topDesign, "ic2", "M2.sub_s", {"u_master.m"});
    addInterconnection(topDesign, "ic_top", "M1.sub_s", {}, {"t"});
    addInterconnection(topDesign, "ic_mem", "u_mem.mem", {}, {"tio"});
    // Both ends are wrong: there is no instance ghost, and the master has no interface nosuch.
    // With nothing left to connect, a third message follows.
    addInterconnection(topDesign, "ic_broken", "ghost.m", {"u_master.nosuch"});
    addAdHoc(topDesign, "adhoc_pair", {"u_master.flag_out", "u_slave.asc_in"}, {});
    // The part select takes the lower four bits of flag_out, whose full width is used by
    // adhoc_pair at the same time.
    addAdHoc(topDesign, "adhoc_top", {"u_master.flag_out[3:0]"}, {"t_flag"});
    addAdHoc(topDesign, "tie_hex", {"u_slave.tie_in"}, {}, "8'hA5");
    addAdHoc(topDesign, "tie_default", {"u_slave.def_in"}, {}, "default");
    addAdHoc(topDesign, "tie_nodefault", {"u_slave.nodef_in"}, {}, "default");
    // One port marked open needs no wire and gets no assignment. A message about too few ports is
    // still expected for it.
    addAdHoc(topDesign, "tie_open", {"u_slave.open_out"}, {}, "open");
    // Three faulty ends of three kinds: an unknown instance, an unknown port of an instance and an
    // unknown port of the top.
    addAdHoc(topDesign, "adhoc_broken", {"ghost.x", "u_slave.nosuch"}, {"nosuch_top"});
    folder.write(topDesign);
    // Y reaches u_b, already in Z, and the top's t, already in X: the top's record wins.
    QSharedPointer<Design> records = design("records_design");
    // None of these instances has a view chosen, because this design is parsed without a
    // configuration.
    addInstance(records, "u_a", "slave");
    addInstance(records, "u_b", "slave");
    addInstance(records, "u_c", "slave");
    addInstance(records, "u_split", "split");
    addInstance(records, "u_m", "master");
    addInterconnection(records, "X", "u_a.s", {}, {"t"});
    addInterconnection(records, "Z", "u_b.s", {"u_c.s"});
    // This line joins two existing records: u_b.s belongs to Z and t belongs to X. It has to come
    // after both to make the conflict.
    addInterconnection(records, "Y", "u_b.s", {}, {"t"});
    addInterconnection(records, "S", "u_split.s", {"u_m.m"});
    folder.write(records);

    // After the view name come values for that view's parameters. The width 4 loses to the
    // instance's own value, while the depth 16 replaces the default 2.
    folder.write(configuration("top_cfg", "top_design",
        {"M1=structure", "M2=structure", "W1=structure", "u_master=rtl:id_width=4,id_depth=16"}));
}
}

namespace
{
// Hierarchies that go wrong in every way the walk reports, and two instances of one name.
void writeFaulty(const LibraryFolder& folder)
{
    // Each entry gives a component, its design and its configuration. In turn the design is
    // missing, the configuration is missing, the configuration belongs to another design, and the
    // design is named only by the configuration.
    const QList<QStringList> hierarchical = {{"NoDesign", "gone_design", "M_cfg"}, {"NoCfg", "M_design", "gone_cfg"},
                                             {"OtherCfg", "W_design", "M_cfg"}, {"CfgOnly", "", "M_cfg"}};
    for (const QStringList& names : hierarchical)
    {
        QSharedPointer<Component> document = component(names.at(0));
        addHierarchicalView(document, "structure", names.at(1), names.at(2));
        folder.write(document);
    }

    QSharedPointer<Component> badBus = component("BadBus");
    QSharedPointer<BusInterface> noType = QSharedPointer<BusInterface>::create();
    noType->setName("noabs");
    badBus->getBusInterfaces()->append(noType);
    // The abstraction type itself is kept and only its reference is removed, so this case differs
    // from noabs, which has no abstraction type.
    addBusInterface(badBus, "noref", {})->getAbstractionTypes()->first()->setAbstractionRef(
        QSharedPointer<ConfigurableVLNVReference>());
    addBusInterface(badBus, "missingdef", {}, "gone.absDef");
    addBusInterface(badBus, "notdef", {}, "data");
    folder.write(badBus);

    QSharedPointer<Component> top = component("faulty_top");
    addHierarchicalView(top, "structure", "faulty_design", "faulty_cfg");
    folder.write(top);
    QSharedPointer<Design> faulty = design("faulty_design");
    // No component of this name is written, so the instance cannot be built and must be absent
    // from the level.
    addInstance(faulty, "lost", "missing");
    addInstance(faulty, "nodesign", "NoDesign");
    addInstance(faulty, "nocfg", "NoCfg");
    addInstance(faulty, "othercfg", "OtherCfg");
    addInstance(faulty, "cfgonly", "CfgOnly");
    addInstance(faulty, "badbus", "BadBus");
    folder.write(faulty);
    folder.write(configuration("faulty_cfg", "faulty_design",
        {"nodesign=structure", "nocfg=structure", "othercfg=structure", "cfgonly=structure"}));

    folder.write(design("empty_design"));
}

// A component whose design holds an instance of itself.
void writeLoop(const LibraryFolder& folder)
{
    QSharedPointer<Component> loop = component("loop");
    addHierarchicalView(loop, "structure", "loop_design", "loop_cfg");
    folder.write(loop);
    QSharedPointer<Design> loopDesign = design("loop_design");
    // The only instance is of the component that owns this design, so the walk would meet the same
    // component again on each deeper level.
    addInstance(loopDesign, "again", "loop");
    folder.write(loopDesign);
    folder.write(configuration("loop_cfg", "loop_design", {"again=structure"}));
}

// A hierarchy of a thousand sub-designs without a cycle: 999 hierarchical cells in one design,
// each holding one hierarchical tip.
void writeWide(const LibraryFolder& folder)
{
    QSharedPointer<Component> wide = component("wide");
    addHierarchicalView(wide, "structure", "wide_design", "wide_cfg");
    folder.write(wide);
    QSharedPointer<Design> wideDesign = design("wide_design");
    QStringList views;
    // 999 cells leave room for exactly one more sub-design. The tip of the first cell is the
    // thousandth, where the walk must stop.
    for (int index = 0; index < 999; ++index)
    {
        addInstance(wideDesign, "cell" + QString::number(index), "cell");
        views.append("cell" + QString::number(index) + "=structure");
    }
    folder.write(wideDesign);
    folder.write(configuration("wide_cfg", "wide_design", views));

    QSharedPointer<Component> cell = component("cell");
    addHierarchicalView(cell, "structure", "cell_design", "cell_cfg");
    folder.write(cell);
    QSharedPointer<Design> cellDesign = design("cell_design");
    addInstance(cellDesign, "u_tip", "tip");
    folder.write(cellDesign);
    folder.write(configuration("cell_cfg", "cell_design", {"u_tip=structure"}));

    QSharedPointer<Component> tip = component("tip");
    // The tip names a design and no configuration, which is enough to make it hierarchical.
    addHierarchicalView(tip, "structure", "tip_design", "");
    folder.write(tip);
    folder.write(design("tip_design"));
}

// "key phys=l:r log=l:r wire=name default=value", the wire "-" when there is none.
QStringList describe(const QMap<QString, QSharedPointer<MetaPortAssignment>>& assignments)
{
    QStringList texts;
    // QMap goes through its keys in sorted order, so the texts are in the order of the connection
    // or logical port names, not in the order of creation.
    for (auto entry = assignments.cbegin(); entry != assignments.cend(); ++entry)
    {
        const QSharedPointer<MetaPortAssignment> assignment = entry.value();
        // All seven texts go into one arg() call, which replaces the places in a single pass. A
        // percent sign within a value is therefore not taken for another place.
        texts.append(QString("%1 phys=%2:%3 log=%4:%5 wire=%6 default=%7")
                         .arg(entry.key(), assignment->physicalBounds.first, assignment->physicalBounds.second,
                              assignment->logicalBounds.first, assignment->logicalBounds.second,
                              assignment->wire ? assignment->wire->name : "-", assignment->defaultValue));
    }
    return texts;
}

// "name l:r count [hierarchical ports]".
QString describe(const QSharedPointer<MetaWire>& wire)
{
    // The ports are listed in the order stored in the wire, so a port recorded twice would show up
    // twice.
    QStringList ports;
    for (const QSharedPointer<MetaPort>& port : wire->hierarchicalPorts)
    {
        ports.append(port->port->name());
    }
    return QString("%1 %2:%3 %4 [%5]").arg(wire->name, wire->bounds.first, wire->bounds.second)
        .arg(wire->assignmentCount).arg(ports.join(","));
}
}

void tst_MetaDesign::initTestCase()
{
    // The settings are redirected before anything is set or read through them, and the active
    // locations must be stored before the handler is created.
    LibraryFixture::useTemporarySettings(settings_.path());
    const LibraryFolder folder(library_.path());
    writeBus(folder);
    writeLeaves(folder);
    writeHierarchicalComponents(folder);
    writeTop(folder);
    writeFaulty(folder);
    writeLoop(folder);
    writeWide(folder);

    LibraryFixture::setActiveLocations({library_.path()});
    handler_ = new LibraryHandler;
    // The files have to be written by now: the tests ask the handler for documents by VLNV, and
    // the scan is what finds them.
    handler_->rescanLibrary();
}

void tst_MetaDesign::cleanupTestCase()
{
    delete handler_;
}

QList<QSharedPointer<MetaDesign>> tst_MetaDesign::parse(const QString& top, const QString& designName,
                                                        const QString& configurationName, QStringList* refusals)
{
    messages_.clear();
    MessagePasser messages;
    // The passer is local to this call, so the connection ends with it, and later walks cannot add
    // to this list.
    connect(&messages, &MessagePasser::errorMessage, this, [this](const QString& text) { messages_.append(text); });

    GenerationInput input;
    // The cast gives null if the VLNV leads to no document or to one of another type.
    input.component = handler_->getModel(vlnv(VLNV::COMPONENT, top)).dynamicCast<Component>();
    input.design = handler_->getModel(vlnv(VLNV::DESIGN, designName)).dynamicCast<Design>();
    // An empty name leaves the configuration null, which is how the tests ask for a walk without
    // chosen views.
    if (!configurationName.isEmpty())
    {
        input.designConfiguration =
            handler_->getModel(vlnv(VLNV::DESIGNCONFIGURATION, configurationName)).dynamicCast<DesignConfiguration>();
    }
    input.messages = &messages;
    // The top's view is always the one called structure. Without a component it is null, so
    // findView() is not called on a null document.
    const QSharedPointer<View> view = input.component ? input.component->getModel()->findView("structure")
                                                      : QSharedPointer<View>();
    return MetaDesign::parseHierarchy(handler_, input, view, refusals);
}

void tst_MetaDesign::levelsInBreadthFirstOrder()
{
    const QList<QSharedPointer<MetaDesign>> levels = parse("top", "top_design", "top_cfg");

    QStringList modules;
    for (const QSharedPointer<MetaDesign>& level : levels)
    {
        modules.append(level->getTopInstance()->getModuleName());
    }
    // The three sub-designs of the top come before the one inside W. Numbers count per module name
    // over the whole hierarchy in this order, so the deep M is M_2, and the top keeps its plain
    // name.
    QCOMPARE(modules, QStringList({"top", "M_0", "M_1", "W_0", "M_2"}));

    // An instance with a design is both its parent's instance and the top of its own level.
    const QSharedPointer<MetaDesign> top = levels.first();
    // The keys are sorted with capitals before small letters. This is the order of the map, not
    // that of the instances in the design.
    QCOMPARE(top->getSubInstances()->keys(), QStringList({"M1", "M2", "W1", "u_master", "u_mem", "u_slave"}));
    // These comparisons are by pointer. Both levels work on one object, so the parent writes its
    // upper assignments and the level itself its lower ones.
    QCOMPARE(top->getSubInstances()->value("M1"), levels.at(1)->getTopInstance());
    QCOMPARE(top->getSubInstances()->value("M2"), levels.at(2)->getTopInstance());
    QCOMPARE(top->getSubInstances()->value("W1"), levels.at(3)->getTopInstance());
    QCOMPARE(levels.at(3)->getSubInstances()->value("deep"), levels.at(4)->getTopInstance());
    QCOMPARE(top->getSubDesigns().size(), 3);
    // Two calls must give the same map object and not a fresh copy each time.
    QCOMPARE(top->getSubInstances(), top->getSubInstances());
    // A leaf is not numbered, since its module is written once and shared by its instances.
    QCOMPARE(top->getSubInstances()->value("u_slave")->getModuleName(), QString("slave"));
}

void tst_MetaDesign::messagesInOrder()
{
    parse("top", "top_design", "top_cfg");
    const QString design = "Design corvena.org:ip:top_design:1.0: ";
    // The whole list is compared, so an extra message fails as well. The problem inside the memory
    // component comes first, then the interconnections and then the ad-hoc connections. For
    // ic_broken the wrong interface of u_master comes before the missing instance ghost, although
    // ghost is the first end.
    QCOMPARE(messages_, QStringList({
        "Component corvena.org:ip:memory:1.0, Bus interface mem: Port abstraction was not found for logical port NOPE "
        "at abstraction definition corvena.org:ip:data.absDef:1.0.",
        design + "Bus interface nosuch referred by interconnection ic_broken does not exist within component "
                 "corvena.org:ip:master:1.0.",
        design + "Instance ghost referred by interconnection ic_broken does not exist.",
        design + "No bus interfaces were found for ad-hoc interconnection ic_broken.",
        design + "Ad-hoc connection tie_open needs either more ports or a tie-off.",
        design + "Instance ghost referred by ad-hoc connection adhoc_broken does not exist.",
        design + "Port nosuch referred by ad-hoc connection adhoc_broken does not exist within component "
                 "corvena.org:ip:slave:1.0.",
        design + "Port nosuch_top referred by ad-hoc connection adhoc_broken does not exist within component "
                 "corvena.org:ip:top:1.0.",
        design + "No ports were found for ad-hoc connection adhoc_broken."}));
}

void tst_MetaDesign::evaluatedParameters_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QStringList>("expected");

    // id_top_w evaluates to 8 and beats the 4 of the configuration. DEPTH has no value at the
    // instance, so the configuration's 16 replaces the default 2. LOCAL keeps its default.
    QTest::newRow("instance value beats the view's, evaluated through the top's parameter")
        << 0 << "u_master" << QStringList{"WIDTH=8", "DEPTH=16", "LOCAL=1"};
    QTest::newRow("the top alone") << 0 << "" << QStringList{"TOP_W=8"};
    // Level 1 is the first M, and its only instance inner is a slave, a component without
    // parameters.
    QTest::newRow("no parameters") << 1 << "inner" << QStringList{};
}

void tst_MetaDesign::evaluatedParameters()
{
    QFETCH(int, level);
    QFETCH(QString, instance);
    QFETCH(QStringList, expected);

    // The returned list is gone after this line; the copied shared pointer keeps the chosen level
    // in use.
    const QSharedPointer<MetaDesign> parsed = parse("top", "top_design", "top_cfg").at(level);
    const QSharedPointer<MetaInstance> model =
        instance.isEmpty() ? parsed->getTopInstance() : parsed->getSubInstances()->value(instance);
    QStringList values;
    for (const QSharedPointer<Parameter>& parameter : *model->getParameters())
    {
        values.append(parameter->name() + "=" + parameter->getValue());
    }
    QCOMPARE(values, expected);
}

void tst_MetaDesign::assignments_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QStringList>("expected");

    // The wire's name is the interconnection's name followed by the logical port, here ic1 and
    // DATA.
    QTest::newRow("port map of a whole vector") << 0 << "u_master" << "data_out"
        << QStringList{"DATA phys=7:0 log=7:0 wire=ic1DATA default="};
    // One port has two records, one for each connection, and the second covers only the four
    // selected bits.
    QTest::newRow("two ad-hoc connections, by name") << 0 << "u_master" << "flag_out"
        << QStringList{"adhoc_pair phys=7:0 log=7:0 wire=adhoc_pair default=",
                       "adhoc_top phys=3:0 log=3:0 wire=adhoc_top default="};
    // The physical side keeps the declared 0:7 while the logical side runs from high to low.
    QTest::newRow("mended: ascending port, positive logical bound") << 0 << "u_slave" << "asc_in"
        << QStringList{"adhoc_pair phys=0:7 log=7:0 wire=adhoc_pair default="};
    // The master has no DFLT to drive this input, so the assignment has no wire and carries a
    // default value of 1 instead.
    QTest::newRow("logical default mapped on one side keeps its value") << 0 << "u_slave" << "enable_in"
        << QStringList{"DFLT phys=0:0 log=0:0 wire=- default=1"};
    QTest::newRow("tie-off constant unchanged") << 0 << "u_slave" << "tie_in"
        << QStringList{"tie_hex phys=7:0 log=7:0 wire=- default=8'hA5"};
    // The 1 is the port's own default value, which the word default asks for.
    QTest::newRow("tie-off default") << 0 << "u_slave" << "def_in"
        << QStringList{"tie_default phys=0:0 log=0:0 wire=- default=1"};
    // A missing default value evaluates to 0 like any empty expression.
    QTest::newRow("tie-off default without default") << 0 << "u_slave" << "nodef_in"
        << QStringList{"tie_nodefault phys=0:0 log=0:0 wire=- default=0"};
    QTest::newRow("tie-off open gives nothing") << 0 << "u_slave" << "open_out" << QStringList{};
    QTest::newRow("inout to a top inout") << 0 << "u_mem" << "mem_data"
        << QStringList{"DATA phys=7:0 log=7:0 wire=ic_memDATA default="};
    QTest::newRow("top port of an ad-hoc connection") << 0 << "" << "t_flag"
        << QStringList{"adhoc_top phys=3:0 log=3:0 wire=adhoc_top default="};
    QTest::newRow("top inout") << 0 << "" << "io" << QStringList{"DATA phys=7:0 log=7:0 wire=ic_memDATA default="};
    QTest::newRow("unconnected top port") << 0 << "" << "t_spare" << QStringList{};
    // M1 connects to the top's interface t, so seen from the parent its port is on the wire of
    // ic_top.
    QTest::newRow("upper copy in the parent") << 0 << "M1" << "s_data"
        << QStringList{"DATA phys=7:0 log=7:0 wire=ic_topDATA default="};
    // The same port of the same object seen from inside: level 1 is the level of M1, and its lower
    // side is on the wire to inner.
    QTest::newRow("lower copy in its own level") << 1 << "" << "s_data"
        << QStringList{"DATA phys=7:0 log=7:0 wire=ic_inDATA default="};
    // M2 is named only by ic2, yet its wire is called after ic1, whose record ic2 joined through
    // the shared master interface.
    QTest::newRow("through the shared interconnection") << 0 << "M2" << "s_data"
        << QStringList{"DATA phys=7:0 log=7:0 wire=ic1DATA default="};
    // Level 3 is W, whose design has no connections. DATA and VALID have no defaults to fall back
    // on, so nothing is assigned.
    QTest::newRow("unconnected interface without defaults") << 3 << "deep" << "s_data" << QStringList{};
}

void tst_MetaDesign::assignments()
{
    QFETCH(int, level);
    QFETCH(QString, instance);
    QFETCH(QString, port);
    QFETCH(QStringList, expected);

    const QSharedPointer<MetaDesign> parsed = parse("top", "top_design", "top_cfg").at(level);
    // An empty instance name means the level's own top, seen from inside through its lower
    // assignments. An instance is seen from its parent through the upper ones.
    if (instance.isEmpty())
    {
        QCOMPARE(describe(parsed->getTopInstance()->getPorts()->value(port)->lowerAssignments), expected);
    }
    else
    {
        QCOMPARE(describe(parsed->getSubInstances()->value(instance)->getPorts()->value(port)->upperAssignments),
                 expected);
    }
}

void tst_MetaDesign::wires_data()
{
    QTest::addColumn<int>("level");
    QTest::addColumn<QStringList>("interconnections");
    // The number in each text counts the ends wired. ic1DATA has 4: master and slave from ic1,
    // then M2 and the master again from ic2. Top ports appear in the brackets.
    QTest::addColumn<QStringList>("expected");

    // ic2 shares the master's interface with ic1 and so its record; DFLT has one end only.
    QTest::newRow("top") << 0 << QStringList{"ic1", "ic_top", "ic_mem"}
        << QStringList{"ic1DATA 7:0 4 []", "ic1DFLT 0:0 1 []", "ic1VALID 0:0 4 []",
                       "ic_topDATA 7:0 2 [t_data]", "ic_topVALID 0:0 2 [t_valid]", "ic_memDATA 7:0 2 [io]",
                       "adhoc_pair 7:0 2 []", "adhoc_top 3:0 2 [t_flag]"};
    // ic_inDATA has two ends, data_in of inner and the level's own s_data. Only the slave maps
    // DFLT, so that wire has one end.
    QTest::newRow("sub-design") << 1 << QStringList{"ic_in"}
        << QStringList{"ic_inDATA 7:0 2 [s_data]", "ic_inDFLT 0:0 1 []", "ic_inVALID 0:0 2 [s_valid]"};
    QTest::newRow("no connections") << 3 << QStringList{} << QStringList{};
}

void tst_MetaDesign::wires()
{
    QFETCH(int, level);
    QFETCH(QStringList, interconnections);
    QFETCH(QStringList, expected);

    const QSharedPointer<MetaDesign> parsed = parse("top", "top_design", "top_cfg").at(level);
    QStringList names;
    QStringList wires;
    for (const QSharedPointer<MetaInterconnection>& interconnection : *parsed->getInterconnections())
    {
        names.append(interconnection->name);
        for (const QSharedPointer<MetaWire>& wire : interconnection->wires)
        {
            wires.append(describe(wire));
        }
    }
    // Ad-hoc wires are kept apart from the interconnections, so their texts come last in the
    // expected lists.
    for (const QSharedPointer<MetaWire>& wire : *parsed->getAdHocWires())
    {
        wires.append(describe(wire));
    }
    QCOMPARE(names, interconnections);
    QCOMPARE(wires, expected);
}

void tst_MetaDesign::sharedRecords()
{
    // The design is given with the unrelated component top, whose interface t it uses. Without a
    // configuration there is only the one level.
    const QSharedPointer<MetaDesign> level = parse("top", "records_design", "").first();
    QVERIFY(messages_.isEmpty());

    QStringList names;
    QStringList wires;
    for (const QSharedPointer<MetaInterconnection>& interconnection : *level->getInterconnections())
    {
        names.append(interconnection->name);
        for (const QSharedPointer<MetaWire>& wire : interconnection->wires)
        {
            wires.append(describe(wire));
        }
    }
    // Y has no record of its own. It adds two ends to X, so XDATA counts u_a and t, then u_b and
    // t, which makes 4. SDATA counts 3: lo, hi and the master's data_out.
    QCOMPARE(names, QStringList({"X", "Z", "S"}));
    // The top's ports are listed once per wire, however often they are wired.
    QCOMPARE(wires, QStringList({"XDATA 7:0 4 [t_data]", "XDFLT 0:0 2 []", "XVALID 0:0 4 [t_valid]",
                                 "ZDATA 7:0 2 []", "ZDFLT 0:0 2 []", "ZVALID 0:0 2 []",
                                 "SDATA 7:0 3 []", "SVALID 0:0 2 []"}));

    const QSharedPointer<QMap<QString, QSharedPointer<MetaInstance>>> instances = level->getSubInstances();
    // u_b was first wired to ZDATA by Z. Y then moved it to the record of X, and the count of
    // ZDATA was not taken back.
    QCOMPARE(describe(instances->value("u_b")->getPorts()->value("data_in")->upperAssignments),
             QStringList({"DATA phys=7:0 log=7:0 wire=XDATA default="}));
    // The slice shows on the logical side only: hi is wired in full as 3:0 and takes bits 7:4 of
    // the wire.
    QCOMPARE(describe(instances->value("u_split")->getPorts()->value("hi")->upperAssignments),
             QStringList({"DATA phys=3:0 log=7:4 wire=SDATA default="}));
    QCOMPARE(describe(instances->value("u_split")->getPorts()->value("lo")->upperAssignments),
             QStringList({"DATA phys=3:0 log=3:0 wire=SDATA default="}));
}

// Pairs written "left:right"; the wire starts as the first.
void tst_MetaDesign::largerBounds_data()
{
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QStringList>("given");
    QTest::addColumn<QString>("expected");

    // A wire without bounds takes the first pair as it stands, so even an ascending range is kept.
    QTest::newRow("first bounds taken unchanged") << ":" << QStringList{"0:7"} << "0:7";
    // The second pair brings the comparison: the largest of 0, 7, 3 and 0 goes to the left and the
    // smallest to the right.
    QTest::newRow("then always high to low") << ":" << QStringList{"0:7", "3:0"} << "7:0";
    // The result spans both slices, 7 as the highest and 0 as the lowest of the four bounds.
    QTest::newRow("two slices") << ":" << QStringList{"3:0", "7:4"} << "7:0";
    // The x counts as 0, so the pair is 0 and 3. Against 5:2 the highest is 5 and the lowest is 0.
    QTest::newRow("text that is no number counts as 0") << "5:2" << QStringList{"x:3"} << "5:0";
}

void tst_MetaDesign::largerBounds()
{
    QFETCH(QString, wire);
    QFETCH(QStringList, given);
    QFETCH(QString, expected);

    QSharedPointer<MetaWire> metaWire = QSharedPointer<MetaWire>::create();
    metaWire->bounds = qMakePair(wire.section(':', 0, 0), wire.section(':', 1));
    for (const QString& bounds : given)
    {
        // Each call widens the same wire, so the order of the pairs matters for the first one
        // only.
        MetaDesign::assignLargerBounds(metaWire, qMakePair(bounds.section(':', 0, 0), bounds.section(':', 1)));
    }
    QCOMPARE(metaWire->bounds.first + ":" + metaWire->bounds.second, expected);
}

void tst_MetaDesign::shapes_data()
{
    QTest::addColumn<QString>("design");
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QStringList>("instanceModules");

    // The modules follow the sorted instance names M1, M2, W1, u_master, u_mem and u_slave. No
    // numbers are added, since no instance has a level of its own.
    QTest::newRow("no configuration: no views, no sub-designs") << "top_design" << ""
        << QStringList{"M", "M", "W", "master", "memory", "slave"};
    QTest::newRow("empty design") << "empty_design" << "" << QStringList{};
}

void tst_MetaDesign::shapes()
{
    QFETCH(QString, design);
    QFETCH(QString, configuration);
    QFETCH(QStringList, instanceModules);

    const QList<QSharedPointer<MetaDesign>> levels = parse("top", design, configuration);
    QCOMPARE(levels.size(), 1);
    QStringList modules;
    for (const QSharedPointer<MetaInstance>& instance : *levels.first()->getSubInstances())
    {
        modules.append(instance->getModuleName());
    }
    QCOMPARE(modules, instanceModules);
}

void tst_MetaDesign::faultyHierarchy()
{
    const QList<QSharedPointer<MetaDesign>> levels = parse("faulty_top", "faulty_design", "faulty_cfg");

    const QString design = "Design corvena.org:ip:faulty_design:1.0: ";
    const QString badBus = "Component corvena.org:ip:BadBus:1.0: ";
    // The messages follow the instances in the order of the design, and one fault does not stop
    // the next instance. The last two come from the second level, where M_design runs inside
    // CfgOnly, which lacks the interface sub_s.
    QCOMPARE(messages_, QStringList({
        design + "Component of instance lost was not found: corvena.org:ip:missing:1.0",
        design + "Subdesign referred by instantiation did not exist: corvena.org:ip:gone_design:1.0",
        design + "Design configuration referred by instantiation did not exist: corvena.org:ip:gone_cfg:1.0",
        design + "Design configuration corvena.org:ip:M_cfg:1.0 of sub design corvena.org:ip:W_design:1.0 refers to "
                 "different VLNV: corvena.org:ip:M_design:1.0",
        badBus + "Bus interface noabs does not have an abstraction type!",
        // Mended: a document read back holds the missing reference as an empty one.
        badBus + "Abstraction type of bus interface noref does not have abstraction reference!",
        badBus + "Abstraction definition for bus interface missingdef was not found: corvena.org:ip:gone.absDef:1.0",
        badBus + "Abstraction definition for bus interface notdef was not found: corvena.org:ip:data:1.0",
        "Design corvena.org:ip:M_design:1.0: Bus interface sub_s referred by interconnection ic_in does not exist "
        "within component corvena.org:ip:CfgOnly:1.0.",
        "Design corvena.org:ip:M_design:1.0: No bus interfaces were found for ad-hoc interconnection ic_in."}));

    // The design is found through the configuration alone.
    QCOMPARE(levels.size(), 2);
    // CfgOnly names no design, so M_design was taken from M_cfg.
    QCOMPARE(levels.at(1)->getTopInstance()->getModuleName(), QString("CfgOnly_0"));
    const QSharedPointer<QMap<QString, QSharedPointer<MetaInstance>>> instances = levels.first()->getSubInstances();
    // Only lost is missing, since it has no component. Instances whose sub-design could not be
    // used stay in the level as leaves.
    QCOMPARE(instances->keys(), QStringList({"badbus", "cfgonly", "nocfg", "nodesign", "othercfg"}));
    // An interface without a usable abstraction definition is left out of the instance, and all
    // four interfaces of BadBus are of this kind.
    QVERIFY(instances->value("badbus")->getInterfaces()->isEmpty());
}

// Mended: a hierarchy that contains itself was walked to the limit and written as a thousand
// modules, each instantiating the next.
void tst_MetaDesign::selfContainingHierarchyIsRefused()
{
    QStringList refusals;
    const QList<QSharedPointer<MetaDesign>> levels = parse("loop", "loop_design", "loop_cfg", &refusals);

    const QString cycle = "Design corvena.org:ip:loop_design:1.0: Cyclic instantiation for vlnv corvena.org:ip:loop:1.0 "
                          "was found";
    // The same text goes to the messages and to the refusals, so a caller can tell a refused
    // hierarchy from one with ordinary errors.
    QCOMPARE(messages_, QStringList{cycle});
    QCOMPARE(refusals, QStringList{cycle});
    // Not even the top level is returned, so there is nothing from which a partial result could be
    // written.
    QVERIFY(levels.isEmpty());
}

void tst_MetaDesign::wideHierarchyStopsAtTheLimit()
{
    QStringList refusals;
    const QList<QSharedPointer<MetaDesign>> levels = parse("wide", "wide_design", "wide_cfg", &refusals);

    // Reaching the limit is reported but is not a refusal: the levels parsed up to then are still
    // returned.
    QCOMPARE(messages_, QStringList({"Hit the limit: 1000 DESIGNS IN ONE HIERARCHY!!!"}));
    QVERIFY(refusals.isEmpty());
    // The top finds 999 sub-designs, and parsing the first cell finds the thousandth, its tip. The
    // walk ends there with two levels.
    QCOMPARE(levels.size(), 2);
    QCOMPARE(levels.first()->getTopInstance()->getModuleName(), QString("wide"));
    // All cells already have their numbers, from 0 to 998, although only the first one was parsed.
    QCOMPARE(levels.first()->getSubDesigns().last()->getTopInstance()->getModuleName(), QString("cell_998"));
    QCOMPARE(levels.last()->getTopInstance()->getModuleName(), QString("cell_0"));
    // The last level's own sub-design is found but neither numbered nor parsed.
    QCOMPARE(levels.last()->getSubDesigns().first()->getTopInstance()->getModuleName(), QString("tip"));
    QVERIFY(levels.last()->getSubDesigns().first()->getSubInstances()->isEmpty());
}

namespace
{
QString rendered(const Writer& writer)
{
    QString text;
    QTextStream stream(&text);
    writer.write(stream);
    stream.flush();
    return text;
}

// The document of one level as the plug-in makes it.
QSharedPointer<VerilogDocument> levelDocument(LibraryInterface* library, const QSharedPointer<MetaDesign>& level)
{
    MessagePasser messages;
    bool writerFlag = false;
    // The factory and the objects it is given are local, so the returned document must not need
    // them when it is rendered later.
    VerilogWriterFactory factory(library, &messages, &writerFlag, "1.0", "2.0d");
    return factory.createDesignOutput(level).staticCast<VerilogDocument>();
}
}

// The documents keep only their writers, which must render the same text again and again.
void tst_MetaDesign::rendersAfterTheWalkIsGone()
{
    // Declared outside the block so that only the writer remains when the levels are gone.
    QSharedPointer<ComponentVerilogWriter> writer;
    QString first;
    {
        const QList<QSharedPointer<MetaDesign>> levels = parse("top", "top_design", "top_cfg");
        // Only the writer is taken from the document. The document, the factory and, at the end of
        // the block, the levels are released.
        writer = levelDocument(handler_, levels.first())->topWriter;
        first = rendered(*writer);
    }
    // The evaluated bounds of the connection to the memory show that the instances are written,
    // not just the module's head.
    QVERIFY(first.contains("        .mem_data            (io[7:0]));"));
    // Rendering must not use up or change anything in the writer, so the second text equals the
    // one made while the levels existed.
    QCOMPARE(rendered(*writer), first);
}

namespace
{
void writeText(const QString& path, const QString& text)
{
    QFile file(path);
    file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    file.write(text.toUtf8());
}

// A leaf written alone, as for a component generated alone, with a body driving its outputs.
QString leafText(QSharedPointer<Component> component, const QString& body)
{
    // A null view gives the leaf its plain module name, which has to match the name that its
    // instances use.
    QSharedPointer<MetaComponent> model = QSharedPointer<MetaComponent>::create(nullptr, component, QSharedPointer<View>());
    model->formatComponent();
    ComponentVerilogWriter writer(model, false);
    writer.setImplementation(QSharedPointer<TextBodyWriter>::create(body));
    writer.setPostModule(QSharedPointer<TextBodyWriter>::create(QString()));
    return rendered(writer);
}
}

// Each level as the factory makes it, the leaves written alone; only the warnings that the
// fixture means are allowed.
void tst_MetaDesign::realToolsAccept()
{
    if (!VerilogTools::available())
    {
        QSKIP("iverilog and verilator are not installed.");
    }

    QTemporaryDir folder;
    QStringList files;
    // The bodies keep the linter quiet about the leaves: the master uses all its parameters and
    // drives all its outputs, and the slave folds all its inputs into one output.
    const QList<QPair<QString, QString>> leaves = {
        {"master", "    assign data_out = {WIDTH{1'b0}};\n    assign valid_out = DEPTH > LOCAL;\n"
                   "    assign flag_out = 8'd0;\n"},
        {"slave", "    assign open_out = ^{data_in, valid_in, enable_in, asc_in, tie_in, def_in, nodef_in};\n"},
        {"memory", "    assign mem_data = 8'bz;\n"}};
    for (const auto& leaf : leaves)
    {
        const QSharedPointer<Component> component =
            handler_->getModel(vlnv(VLNV::COMPONENT, leaf.first)).dynamicCast<Component>();
        files.append(folder.filePath(leaf.first + ".v"));
        writeText(files.last(), leafText(component, leaf.second));
    }
    for (const QSharedPointer<MetaDesign>& level : parse("top", "top_design", "top_cfg"))
    {
        files.append(folder.filePath(level->getTopInstance()->getModuleName() + ".v"));
        const QSharedPointer<VerilogDocument> document = levelDocument(handler_, level);
        document->writeContent();
        // The factory's file name has to be the module name with .v, the same as the one the test
        // chose.
        QCOMPARE(document->fileName, QFileInfo(files.last()).fileName());
        writeText(files.last(), document->content);
    }

    // The options select Verilog 2005 and make top the root module. The output goes into the
    // temporary folder.
    const VerilogTools::Result iverilog = VerilogTools::run("iverilog", QStringList{"-g2005", "-s", "top", "-o",
        folder.filePath("top.vvp")} + files, folder.path());
    QVERIFY(iverilog.finished);
    QCOMPARE(iverilog.exitCode, 0);
    // Inputs left unconnected take their evaluated default, an unsized 0, which iverilog fits
    // to the port's width.
    const QRegularExpression widthNote("(expects \\d+ bits, got 32\\.|Pruning \\(signed\\) \\d+ high bits)");
    for (const QString& line : iverilog.output.split('\n', Qt::SkipEmptyParts))
    {
        // A line that is not one of the two width notes fails the test and is shown in the failure
        // text.
        QVERIFY2(widthNote.match(line).hasMatch(), qPrintable(line));
    }

    // -Wno-fatal keeps warnings from failing the run, so exit code 0 does not mean there were
    // none. That is why the warning codes are compared below.
    const VerilogTools::Result verilator = VerilogTools::run("verilator", QStringList{"--lint-only", "-Wall",
        "-Wno-fatal", "--top-module", "top"} + files, folder.path());
    QVERIFY(verilator.finished);
    QCOMPARE(verilator.exitCode, 0);
    QVERIFY2(!verilator.output.contains("%Error"), qPrintable(verilator.output));
    // Outputs left open, the top's parameter whose uses were evaluated, the declared [0:7] port and
    // its port wire, and the DFLT wires left with one end.
    QCOMPARE(VerilogTools::warningCodes(verilator.output),
             QSet<QString>({"PINCONNECTEMPTY", "UNUSEDPARAM", "LITENDIAN", "UNUSEDSIGNAL"}));
}

// The leaf's views are behav (VHDL, ahbram_vhd), rtl (Verilog, leon2Ahbram) and structure,
// hierarchical; the configuration names the given view for u_ram. Mended: without a view of
// the design's choice the instance named the VLNV name, ahbram, while the leaf's own file,
// generated from its default view, declares leon2Ahbram.
void tst_MetaDesign::instanceModuleNames_data()
{
    QTest::addColumn<bool>("configured");
    QTest::addColumn<QString>("view");
    QTest::addColumn<bool>("withViews");
    QTest::addColumn<QString>("moduleName");

    // The configuration's choice is followed even though this view is not the one a leaf generated
    // alone would use.
    QTest::newRow("the view of the configuration") << true << "behav" << true << "ahbram_vhd";
    QTest::newRow("mended: no configuration, the default view's module") << false << "" << true << "leon2Ahbram";
    QTest::newRow("mended: a view the leaf lacks, the default view's module") << true << "gone" << true
        << "leon2Ahbram";
    // With no view there is no instantiation that could give a module name.
    QTest::newRow("no views, the VLNV name") << false << "" << false << "ahbram";
}

void tst_MetaDesign::instanceModuleNames()
{
    QFETCH(bool, configured);
    QFETCH(QString, view);
    QFETCH(bool, withViews);

    QSharedPointer<Component> leaf = component("ahbram");
    addPort(leaf, "clk", DirectionTypes::IN);
    if (withViews)
    {
        // last() below is the view this call added, so the renaming has to come before the second
        // addRtlView().
        addRtlView(leaf, "ahbram_vhd")->setLanguage("vhdl");
        leaf->getViews()->last()->setName("behav");
        addRtlView(leaf, "leon2Ahbram");
        // The second instantiation gets a name of its own and its view is pointed at it. The two
        // views then lead to different module names.
        leaf->getComponentInstantiations()->last()->setName("ahbram_verilog");
        leaf->getViews()->last()->setComponentInstantiationRef("ahbram_verilog");
        addHierarchicalView(leaf, "structure", "ahbram_design", "");
    }
    FakeLibrary library;
    // Only the leaf is looked up in the library; the top component and the design are passed in
    // directly.
    library.add(leaf);

    QSharedPointer<Component> top = component("chip");
    // The qualified call is needed because the variable being declared hides the function of the
    // same name.
    QSharedPointer<Design> design = HierarchyFixture::design("chip_design");
    addInstance(design, "u_ram", "ahbram");
    GenerationInput input;
    input.component = top;
    input.design = design;
    if (configured)
    {
        // The text has the form instance=view. For the view gone it names a view that the leaf
        // does not have.
        input.designConfiguration = configuration("chip_cfg", "chip_design", {"u_ram=" + view});
    }
    const QList<QSharedPointer<MetaDesign>> levels =
        MetaDesign::parseHierarchy(&library, input, QSharedPointer<View>());
    // The leaf's hierarchical view is not chosen in any row, so the leaf never opens a level of
    // its own.
    QCOMPARE(levels.size(), 1);
    QTEST(levels.first()->getSubInstances()->value("u_ram")->getModuleName(), "moduleName");
}

QTEST_MAIN(tst_MetaDesign)
#include "tst_MetaDesign.moc"
