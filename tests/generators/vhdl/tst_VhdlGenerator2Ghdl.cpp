// The generator's files of whole hierarchies, run through ghdl: a fixture library written as
// other tools write IP-XACT (ids as plain names, values in SystemVerilog notation) and the
// example library that the project ships.

#include "VhdlDocuments.h"

#include <library/LibraryHandler.h>

#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

using namespace VhdlDocuments;

namespace
{

// The leaves, a sub-system of two of them and the top over the sub-system and a monitor.
QMap<QString, QString> hierarchyDocuments()
{
    // Interface mode shared by the slave interfaces of this hierarchy; ctrl's data interface is
    // the one master and mon's is a monitor.
    const QString slave = QStringLiteral("<ipxact:slave/>");
    QMap<QString, QString> documents;
    // The list given to busInterface alternates logical and physical names, so DATA maps to code
    // and SENSE to the phantom port ghost. WIDTH takes its value from the id resolution, and the
    // left bound of code uses the same id: with RESOLUTION at 12 the generic defaults to 12 and
    // the port spans 11 down to 0. OFFSET is typed without bounds, which leaves the length of its
    // literal to the value 'h5.
    documents.insert("dac", document("component", "dac",
        "<ipxact:busInterfaces>" + busInterface("data", slave, {"DATA", "code", "SENSE", "ghost", "TRIM", "trim"}) +
        busInterface("clock", slave, {"CLK", "clk"}) + "</ipxact:busInterfaces>" +
        model("dac",
            port("clk", "in") + port("code", "in", "resolution-1", "0") +
            port("word", "out", QString(), QString(), QString(), "dac_word_type") +
            port("mode", "in", "3", "0", "'h0") + port("en", "in", QString(), QString(), "1'b1") +
            port("trim", "in", "1", "0") +
            port("ghost", "phantom"),
            R"(<ipxact:moduleParameter parameterId="dac_width" resolve="generated"><ipxact:name>WIDTH</ipxact:name><ipxact:value>resolution</ipxact:value></ipxact:moduleParameter>
<ipxact:moduleParameter parameterId="dac_enabled"><ipxact:name>ENABLED</ipxact:name><ipxact:value>true</ipxact:value></ipxact:moduleParameter>
<ipxact:moduleParameter parameterId="dac_offset" dataType="std_logic_vector"><ipxact:name>OFFSET</ipxact:name><ipxact:value>'h5</ipxact:value></ipxact:moduleParameter>)",
            QString(), "<ipxact:fileSetRef><ipxact:localName>rtl_files</ipxact:localName></ipxact:fileSetRef>") +
        R"(<ipxact:fileSets><ipxact:fileSet><ipxact:name>rtl_files</ipxact:name><ipxact:file><ipxact:name>dac_types.vhd</ipxact:name>
<ipxact:fileType>vhdlSource</ipxact:fileType><ipxact:logicalName>dac_lib</ipxact:logicalName></ipxact:file></ipxact:fileSet></ipxact:fileSets>
<ipxact:parameters><ipxact:parameter parameterId="resolution" resolve="user"><ipxact:name>RESOLUTION</ipxact:name><ipxact:value>12</ipxact:value></ipxact:parameter></ipxact:parameters>
)"));
    // The master drives DATA with eight fixed bits, so it fits the dac only where an instance sets
    // resolution to 8. A physical name that starts with an equals sign is a tie-off instead of a
    // port: TRIM carries the constant 2, which must arrive at the dac's two-bit trim as "10".
    documents.insert("ctrl", document("component", "ctrl",
        "<ipxact:busInterfaces>" + busInterface("data", "<ipxact:master/>", {"DATA", "data", "SENSE", "sense", "TRIM", "=2"}) +
        busInterface("clock", slave, {"CLK", "clk"}) + "</ipxact:busInterfaces>" +
        model("ctrl", port("clk", "in") + port("start", "in") + port("data", "out", "7", "0") + port("sense", "out"))));
    // The monitor's clk belongs to no bus interface, so the top design has to connect it ad hoc,
    // while probe can get a signal through the watch interface only.
    documents.insert("mon", document("component", "mon",
        "<ipxact:busInterfaces>" +
        busInterface("watch", "<ipxact:monitor interfaceMode=\"slave\"/>", {"DATA", "probe"}) +
        "</ipxact:busInterfaces>" + model("mon", port("clk", "in") + port("probe", "in", "7", "0"))));

    // The sub-system and the top share these ports, so that start and word pass through both
    // levels under one name. The type of word is the dac's own, which makes both levels need the
    // package that declares it.
    const QString subPorts = port("clk", "in") + port("start", "in") +
        port("word", "out", QString(), QString(), QString(), "dac_word_type");
    // The design's name gives this component its structural view. The document of that design has
    // to be stored under the component's name plus ".design", since generateEach chooses the view
    // by that key.
    documents.insert("sub", document("component", "sub",
        "<ipxact:busInterfaces>" + busInterface("clock", slave, {"CLK", "clk"}) + "</ipxact:busInterfaces>" +
        model("sub", subPorts, QString(), "sub.design")));
    // The reference is to the parameter's id, not to the generic. WIDTH has resolution as its
    // value, so 8 must come through to WIDTH and narrow code to 7 down to 0, the width of ctrl's
    // data.
    const QString setting = R"(<ipxact:configurableElementValues><ipxact:configurableElementValue referenceId="resolution">8</ipxact:configurableElementValue></ipxact:configurableElementValues>)";
    // The last argument of adHoc is a tie-off value. One connection can tie ports of different
    // widths: 0 becomes "00" on mode bits 3 to 2 and '0' on en. The value 3 becomes "11" on mode
    // bits 1 to 0, so the two slices together cover the four bits of mode. The clocks
    // interconnection also names the interface of sub itself, which ties both instances to its clk
    // port.
    documents.insert("sub.design", document("design", "sub.design",
        "<ipxact:componentInstances>" + instance("u_ctrl", "ctrl") + instance("u_dac", "dac", setting) +
        "</ipxact:componentInstances><ipxact:interconnections>"
        R"(<ipxact:interconnection><ipxact:name>bus</ipxact:name><ipxact:activeInterface componentRef="u_ctrl" busRef="data"/><ipxact:activeInterface componentRef="u_dac" busRef="data"/></ipxact:interconnection>
<ipxact:interconnection><ipxact:name>clocks</ipxact:name><ipxact:activeInterface componentRef="u_ctrl" busRef="clock"/><ipxact:activeInterface componentRef="u_dac" busRef="clock"/><ipxact:hierInterface busRef="clock"/></ipxact:interconnection>)"
        "</ipxact:interconnections><ipxact:adHocConnections>" +
        adHoc("start", internal("u_ctrl", "start") + external("start")) +
        adHoc("word", internal("u_dac", "word") + external("word")) +
        adHoc("logic_zero", internal("u_dac", "mode", "3", "2") + internal("u_dac", "en"), "0") +
        adHoc("logic_one", internal("u_dac", "mode", "1", "0"), "3") + "</ipxact:adHocConnections>"));

    // The top repeats the clock interface of sub, so that its design can pass the clock down
    // through an interconnection as well.
    documents.insert("top", document("component", "top",
        "<ipxact:busInterfaces>" + busInterface("clock", slave, {"CLK", "clk"}) + "</ipxact:busInterfaces>" +
        model("top", subPorts, QString(), "top.design")));
    // The monitored interface belongs to u_dac inside u_sub, reached by the path attribute. No
    // port of u_sub carries that bus up to this level, so probe has no signal here and the test
    // expects it tied off with an error.
    documents.insert("top.design", document("design", "top.design",
        "<ipxact:componentInstances>" + instance("u_sub", "sub") + instance("u_mon", "mon") +
        "</ipxact:componentInstances><ipxact:interconnections>"
        R"(<ipxact:interconnection><ipxact:name>clocks</ipxact:name><ipxact:activeInterface componentRef="u_sub" busRef="clock"/><ipxact:hierInterface busRef="clock"/></ipxact:interconnection>
<ipxact:monitorInterconnection><ipxact:name>watch</ipxact:name><ipxact:monitoredActiveInterface componentRef="u_dac" busRef="data" path="u_sub"/><ipxact:monitorInterface componentRef="u_mon" busRef="watch"/></ipxact:monitorInterconnection>)"
        "</ipxact:interconnections><ipxact:adHocConnections>" +
        adHoc("start", internal("u_sub", "start") + external("start")) +
        adHoc("word", internal("u_sub", "word") + external("word")) +
        adHoc("mon_clk", internal("u_mon", "clk") + external("clk")) + "</ipxact:adHocConnections>"));
    return documents;
}


// Three levels: a system over a bus master and a wrapper, whose design reaches its core through
// a few ad-hoc connections only and leaves inputs, an output and its whole bus interface open;
// the system connects or ties every one of them but an input of a type of the user's, which has
// no value to tie it to.
QMap<QString, QString> openPortDocuments()
{
    QMap<QString, QString> documents;
    // The core has no bus interface and just three ports, so the wrapper's design can connect it
    // completely with ad-hoc connections.
    documents.insert("core", document("component", "core",
        model("core", port("clk", "in") + port("din", "in", "7", "0") + port("dout", "out", "7", "0"))));
    // The master's port directions mirror those of the wrapper's slave interface: paddr and psel
    // go out, prdata comes in.
    documents.insert("master", document("component", "master",
        "<ipxact:busInterfaces>" + busInterface("apb", "<ipxact:master/>",
            {"PADDR", "paddr", "PSEL", "psel", "PRDATA", "prdata"}) + "</ipxact:busInterfaces>" +
        model("master", port("clk", "in") + port("paddr", "out", "3", "0") + port("psel", "out") +
            port("prdata", "in", "7", "0"))));
    // Six of these ports stay open inside: rst_n, irq, paddr, psel, prdata and word. They cover a
    // scalar input, an output, a whole bus interface and an input of a user's type. The phantom
    // ghost is open too, but it must show up neither in the entity nor among the expected notices.
    documents.insert("wrap", document("component", "wrap",
        "<ipxact:busInterfaces>" + busInterface("apb", "<ipxact:slave/>",
            {"PADDR", "paddr", "PSEL", "psel", "PRDATA", "prdata"}) + "</ipxact:busInterfaces>" +
        model("wrap", port("clk", "in") + port("rst_n", "in") + port("din", "in", "7", "0") +
            port("dout", "out", "7", "0") + port("irq", "out") + port("paddr", "in", "3", "0") + port("psel", "in") +
            port("prdata", "out", "7", "0") + port("ghost", "phantom") +
            port("word", "in", QString(), QString(), QString(), "dac_word_type"), QString(), "wrap.design")));
    // Just clk, din and dout reach the core. An entity built from the connected ports alone would
    // lack the other six, and the system's port map would then name ports that do not exist.
    documents.insert("wrap.design", document("design", "wrap.design",
        "<ipxact:componentInstances>" + instance("u_core", "core") + "</ipxact:componentInstances>"
        "<ipxact:adHocConnections>" + adHoc("clk", internal("u_core", "clk") + external("clk")) +
        adHoc("din", internal("u_core", "din") + external("din")) +
        adHoc("dout", internal("u_core", "dout") + external("dout")) + "</ipxact:adHocConnections>"));
    // The system gives the wrapper's rst_n the constant 1 and passes irq out, though neither is
    // used inside the wrapper. The port word is left out of the connections, so that the generator
    // has to deal with an input that has neither a driver nor a default.
    addTop(documents, "system", port("clk", "in") + port("din", "in", "7", "0") + port("dout", "out", "7", "0") +
            port("irq", "out"), instance("u_master", "master") + instance("u_wrap", "wrap"),
        adHoc("clk", internal("u_master", "clk") + internal("u_wrap", "clk") + external("clk")) +
            adHoc("din", internal("u_wrap", "din") + external("din")) +
            adHoc("dout", internal("u_wrap", "dout") + external("dout")) +
            adHoc("irq", internal("u_wrap", "irq") + external("irq")) +
            adHoc("rst_n", internal("u_wrap", "rst_n"), "1"));
    // addTop stores the design under the top's name plus ".design". The reference points into the
    // map, so the insertion below changes the stored document itself.
    QString& design = documents["system.design"];
    // The interconnections go in front of the ad-hoc connections, the order in which an IP-XACT
    // design lists them. They link the APB interfaces of the master and the wrapper, whose bus
    // ports are open inside.
    design.insert(design.indexOf("<ipxact:adHocConnections>"), R"(<ipxact:interconnections><ipxact:interconnection>
<ipxact:name>apb</ipxact:name><ipxact:activeInterface componentRef="u_master" busRef="apb"/>
<ipxact:activeInterface componentRef="u_wrap" busRef="apb"/></ipxact:interconnection></ipxact:interconnections>)");
    return documents;
}

// A generic of a vector type whose value is the id of a parameter with a sized value.
QMap<QString, QString> vectorGenericDocuments()
{
    QMap<QString, QString> documents;
    // The generic's value is the id scaler_init, not a literal, so its default has to be looked
    // up: 8'b00000001 becomes "00000001".
    documents.insert("scaler", document("component", "scaler",
        model("scaler", port("clk", "in") + port("q", "out", "7", "0"),
            moduleParameter("scaler_value", "ScalerValue", "scaler_init", "std_logic_vector(7 downto 0)")) +
        "<ipxact:parameters><ipxact:parameter parameterId=\"scaler_init\"><ipxact:name>SCALER_INIT</ipxact:name>"
        "<ipxact:value>8'b00000001</ipxact:value></ipxact:parameter></ipxact:parameters>"));
    // Three ways to a value: u_one keeps the default and needs no generic map, u_three sets the
    // parameter behind the generic, and u_five sets the generic itself. The 'h5 of u_five has no
    // width of its own and must be filled up to the eight bits of the type, "00000101".
    addTop(documents, "scaled", port("clk", "in"),
        instance("u_one", "scaler") + instance("u_three", "scaler", settings({{"scaler_init", "8'b00000011"}})) +
            instance("u_five", "scaler", settings({{"scaler_value", "'h5"}})),
        adHoc("clk", internal("u_one", "clk") + internal("u_three", "clk") + internal("u_five", "clk") + external("clk")));
    return documents;
}

// Generics without a value, with and without a default, and a file name as a text value.
QMap<QString, QString> emptyGenericDocuments()
{
    QMap<QString, QString> documents;
    // The arguments of moduleParameter are id, name, value and type. code_file has no value and so
    // no default in the entity; depth has no type and gets integer from its value 16.
    documents.insert("rom", document("component", "rom", model("rom", port("clk", "in"),
        moduleParameter("rom_code", "code_file", "", "string") +
            moduleParameter("rom_init", "init_file", "boot.hex", "string") + moduleParameter("rom_depth", "depth", "16"))));
    // u_rom0 sets init_file and depth to nothing. Both have a default in the component, so no
    // association is written for them. Its code_file has no default to fall back on, and VHDL
    // demands an actual there, hence the empty string that the test expects with an error.
    addTop(documents, "roms", port("clk", "in"),
        instance("u_rom0", "rom", settings({{"rom_init", ""}, {"rom_depth", ""}})) +
            instance("u_rom1", "rom", settings({{"rom_code", "app.hex"}})),
        adHoc("clk", internal("u_rom0", "clk") + internal("u_rom1", "clk") + external("clk")));
    return documents;
}

// Ports whose types are given for the SystemC view only, or for both views.
QMap<QString, QString> tlmTypedDocuments()
{
    // Builds one wire port. The vector argument is empty for a scalar port, and the type
    // definitions come ready made from typeDef. The four-argument form of arg replaces the places
    // in one pass, so text already filled in is not searched for place markers again.
    const auto typed = [](const QString& name, const QString& direction, const QString& vector,
                           const QString& typeDefs) {
        return QStringLiteral("<ipxact:port><ipxact:name>%1</ipxact:name><ipxact:wire><ipxact:direction>%2"
            "</ipxact:direction>%3<ipxact:wireTypeDefs>%4</ipxact:wireTypeDefs></ipxact:wire></ipxact:port>")
            .arg(name, direction, vector, typeDefs);
    };
    // The view reference is what limits a type to one view: "tlm" leads to the SystemC
    // instantiation and "rtl" to the VHDL one.
    const auto typeDef = [](const QString& type, const QString& definition, const QString& view) {
        return QStringLiteral("<ipxact:wireTypeDef><ipxact:typeName>%1</ipxact:typeName><ipxact:typeDefinition>%2"
            "</ipxact:typeDefinition><ipxact:viewRef>%3</ipxact:viewRef></ipxact:wireTypeDef>").arg(type, definition, view);
    };
    const QString vector = "<ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right>"
        "</ipxact:vector></ipxact:vectors>";
    QMap<QString, QString> documents;
    // The model is written out here because the component needs two views with an instantiation
    // each, in VHDL and in SystemC. clk and data have a type for tlm only, so the VHDL has to fall
    // back to std_logic and std_logic_vector(7 downto 0). ready also has one for rtl, and
    // std_ulogic must win there.
    documents.insert("bridge", document("component", "bridge",
        "<ipxact:model><ipxact:views><ipxact:view><ipxact:name>rtl</ipxact:name><ipxact:componentInstantiationRef>"
        "vhdl_impl</ipxact:componentInstantiationRef></ipxact:view><ipxact:view><ipxact:name>tlm</ipxact:name>"
        "<ipxact:componentInstantiationRef>sc_impl</ipxact:componentInstantiationRef></ipxact:view></ipxact:views>"
        "<ipxact:instantiations><ipxact:componentInstantiation><ipxact:name>vhdl_impl</ipxact:name><ipxact:language>"
        "vhdl</ipxact:language><ipxact:moduleName>bridge</ipxact:moduleName></ipxact:componentInstantiation>"
        "<ipxact:componentInstantiation><ipxact:name>sc_impl</ipxact:name><ipxact:language>systemc</ipxact:language>"
        "<ipxact:moduleName>bridge_tlm</ipxact:moduleName></ipxact:componentInstantiation></ipxact:instantiations>"
        "<ipxact:ports>" + typed("clk", "in", QString(), typeDef("sc_logic", "systemc.h", "tlm")) +
        typed("data", "in", vector, typeDef("sc_lv", "systemc.h", "tlm")) +
        typed("ready", "out", QString(), typeDef("sc_logic", "systemc.h", "tlm") +
            typeDef("std_ulogic", "IEEE.std_logic_1164.all", "rtl")) + "</ipxact:ports></ipxact:model>"));
    // The top's ready gives no type of its own, while the bridge's is std_ulogic. VHDL accepts the
    // association, since std_logic is a subtype of std_ulogic.
    addTop(documents, "bridged", port("clk", "in") + port("data", "in", "7", "0") + port("ready", "out"),
        instance("u_bridge", "bridge"),
        adHoc("clk", internal("u_bridge", "clk") + external("clk")) +
            adHoc("data", internal("u_bridge", "data") + external("data")) +
            adHoc("ready", internal("u_bridge", "ready") + external("ready")));
    return documents;
}

// Names that VHDL takes for one: a reserved word, a generic named as a port, a generic, an
// instance label and a signal named as a component or a type, told apart only by case.
QMap<QString, QString> clashingNameDocuments()
{
    QMap<QString, QString> documents;
    // in, out and range are reserved words in VHDL and need the extended form, such as \range\.
    // The generic clk and the port CLK share one declarative region where case does not count, so
    // one must give way: the port keeps its name and the generic becomes clk_gen.
    documents.insert("timer", document("component", "timer", model("timer",
        port("CLK", "in") + port("in", "in", QString(), QString(), "0") + port("out", "out"),
        moduleParameter("timer_clk", "clk", "1", "integer") + moduleParameter("timer_range", "range", "4", "integer"))));
    // Here the name timer is wanted by the top's generic, the component, an instance label and a
    // net. The generic keeps it, and the others become timer_comp, Timer_inst and TIMER_sig. An
    // instance labelled std_logic would hide the type inside the architecture, so it takes a
    // suffix too. The in port of Timer stays open and gets its default '0'.
    addTop(documents, "names", port("clk", "in") + port("irq", "out"),
        instance("Timer", "timer") + instance("std_logic", "timer"),
        adHoc("TIMER", internal("Timer", "out") + internal("std_logic", "in")) +
            adHoc("clk", internal("Timer", "CLK") + internal("std_logic", "CLK") + external("clk")) +
            adHoc("irq", internal("std_logic", "out") + external("irq")),
        moduleParameter("names_timer", "timer", "2", "integer"));
    return documents;
}

// An address range of 'h80000000: beyond integer, in a generic typed by its value and in one
// typed integer.
QMap<QString, QString> integerRangeDocuments()
{
    QMap<QString, QString> documents;
    // 'h80000000 is 2147483648, one more than the largest value of integer, 2147483647. ADDR_RANGE
    // has no type given and can become a vector of 32 bits; LIMIT is fixed to integer, so its
    // default has to be left out and reported.
    documents.insert("window", document("component", "window", model("window", port("clk", "in"),
        moduleParameter("win_range", "ADDR_RANGE", "'h80000000") +
            moduleParameter("win_limit", "LIMIT", "'h80000000", "integer"))));
    // u_low brings both values back into range: 'h100 is 256, and 'h40000000 needs 31 bits. u_high
    // sets nothing, so its LIMIT has neither a value nor a default and is expected to be given 0.
    addTop(documents, "windows", port("clk", "in"),
        instance("u_low", "window", settings({{"win_limit", "'h100"}, {"win_range", "'h40000000"}})) +
            instance("u_high", "window"),
        adHoc("clk", internal("u_low", "clk") + internal("u_high", "clk") + external("clk")));
    return documents;
}

// A leaf of the parameters and of ports of the range, and two instances of it in a ring; the
// first instance gives the parameter of the id the value.
QMap<QString, QString> leftOutValueDocuments(const QString& moduleParameters, const QString& parameters,
    const QString& left, const QString& id, const QString& value)
{
    // Input and output have the same range, so in the ring both signals must have the width that
    // the leaf really has. A signal sized by a value that was not written would differ from the
    // port.
    const QString ports = port("clk", "in") + port("d", "in", left, "0") + port("q", "out", left, "0");
    QMap<QString, QString> documents;
    // The parameters element is left out altogether when there are none, instead of being written
    // empty.
    documents.insert("sized", document("component", "sized", model("sized", ports, moduleParameters) +
        (parameters.isEmpty() ? QString() : "<ipxact:parameters>" + parameters + "</ipxact:parameters>")));
    // u_one carries the value under test and u_two stays at the defaults. The signal ahead runs
    // from the first to the second and back the other way, so each of them touches a port of
    // u_one.
    addTop(documents, "sizes", port("clk", "in"),
        instance("u_one", "sized", settings({{id, value}})) + instance("u_two", "sized"),
        adHoc("clk", internal("u_one", "clk") + internal("u_two", "clk") + external("clk")) +
            adHoc("ahead", internal("u_one", "q") + internal("u_two", "d")) +
            adHoc("back", internal("u_two", "q") + internal("u_one", "d")));
    return documents;
}

QString componentParameter(const QString& name, const QString& value)
{
    // The name serves as the id as well, so that expressions such as X*2 or X-1 can refer to the
    // parameter by its name.
    return QStringLiteral("<ipxact:parameter parameterId=\"%1\" resolve=\"user\"><ipxact:name>%1</ipxact:name>"
        "<ipxact:value>%2</ipxact:value></ipxact:parameter>").arg(name, value);
}

// Names that differ in case only, which VHDL takes for one: ports of a leaf and of the top, each
// reaching the top's port of its name, and instance labels and the nets between them.
QMap<QString, QString> caseTwinPortDocuments()
{
    // q and Q differ in width, 8 bits against 4, so mixing them up cannot elaborate. clk and CLK
    // are both single bits; a swap of those shows only in the expected texts or in a simulation.
    const QString ports = port("clk", "in") + port("CLK", "in") + port("q", "out", "7", "0") + port("Q", "out", "3", "0");
    QMap<QString, QString> documents;
    documents.insert("twins", document("component", "twins", model("twins", ports)));
    QString adHocs;
    // Each port goes to the top's port of exactly the same spelling. A lookup that ignores case
    // would join the pairs.
    for (const QString& name : QStringList{"clk", "CLK", "q", "Q"})
    {
        adHocs += adHoc(name, internal("u_twins", name) + external(name));
    }
    addTop(documents, "twin_top", ports, instance("u_twins", "twins"), adHocs);
    return documents;
}

QMap<QString, QString> caseTwinLabelDocuments()
{
    QMap<QString, QString> documents;
    documents.insert("cell", document("component", "cell", model("cell", port("a", "in") + port("y", "out"))));
    // The nets cross over: net runs from u_x to U_X and NET runs back. If labels or nets were
    // merged by case, an input would lose its driver or both outputs would land on one signal.
    addTop(documents, "cells", port("clk", "in"), instance("u_x", "cell") + instance("U_X", "cell"),
        adHoc("net", internal("u_x", "y") + internal("U_X", "a")) +
            adHoc("NET", internal("U_X", "y") + internal("u_x", "a")));
    return documents;
}

// The documents as a value of a test table.
QVariantMap variants(const QMap<QString, QString>& documents)
{
    // The test functions read the entries back with toString, so the texts must stay plain strings
    // here.
    QVariantMap map;
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        map.insert(entry.key(), entry.value());
    }
    return map;
}

// The package's name and the type's match the use clause expected in the generated files,
// dac_lib.types.dac_word_type. The library part comes from the --work option at analysis, not from
// this text.
const QString DAC_TYPES = QStringLiteral("library IEEE;\nuse IEEE.std_logic_1164.all;\npackage types is\n"
    "  subtype dac_word_type is std_logic_vector(11 downto 0);\nend package types;\n");

// Analyses the package of the dac's types into its library, then the files, and elaborates the top.
void analyseWithDacTypes(const QString& folder, const QStringList& files, const QString& top)
{
    // The package must be in dac_lib before the generated files are analysed, since their use
    // clauses refer to it. A failing check here returns from this helper alone, so callers make it
    // their last step.
    QVERIFY(writeText(folder + "/dac_types.vhd", DAC_TYPES));
    // --work names the library that takes the package and --workdir puts its library file into the
    // folder of the generated files, where the later analysis finds it.
    const Ghdl types = ghdl(folder, {"-a", "--std=08", "--work=dac_lib", "--workdir=" + folder, "dac_types.vhd"});
    QVERIFY2(types.exitCode == 0, qPrintable(types.output));
    analyseAndElaborate(folder, files, top);
}

}

// The tests share one temporary folder and one library handler. useLibrary replaces the handler,
// so each test has to load its own documents before it generates, and needs folder names that do
// not collide with those of other tests.
class tst_VhdlGenerator2Ghdl : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void hierarchyAnalysesAndElaborates();
    void portsOpenInsideElaborateTopDown();
    void namesTypesAndValuesAnalyseAndElaborate_data();
    void namesTypesAndValuesAnalyseAndElaborate();
    void namesEqualButForCaseKeepTheirConnections_data();
    void namesEqualButForCaseKeepTheirConnections();
    void portsEqualButForCaseCarryTheirOwnSignals();
    void exampleStructuralViewsAnalyseAndElaborate_data();
    void exampleStructuralViewsAnalyseAndElaborate();

private:
    // Looks the component up in the library and hands it to the helper of the same name in
    // VhdlDocuments. An empty view name stands for flat generation.
    Run generate(LibraryHandler& library, const VLNV& vlnv, const QString& view, const QString& path);
    // Writes the documents into a library of the name and generates the components in the order
    // given into the folder of the name and "_vhdl": one with a design through its structural
    // view, the others flat.
    QMap<QString, Run> generateEach(const QString& name, const QMap<QString, QString>& documents,
        const QStringList& order);
    // Generates the leaves flat and the top through its structural view, checks the texts and the
    // errors of all runs, then analyses and elaborates the files with ghdl.
    void generateAnalyseAndElaborate(const QString& vendor, const QString& libraryName, const QStringList& leaves,
        const QString& top, const QString& out, const QVariantMap& expectedTexts, const QStringList& expectedErrors,
        QStringList* notices = nullptr);
    // Makes the location the single active one and loads it into a new handler; models taken from
    // the former handler should not be used afterwards.
    void useLibrary(const QString& location);

    // Holds the written libraries and the generated VHDL, and is deleted with the test object. It
    // is declared before library_, so the handler is destroyed first, while its files still exist.
    QTemporaryDir folder_;
    // Null until useLibrary has run; generateEach and generateAnalyseAndElaborate dereference it.
    QScopedPointer<LibraryHandler> library_;
};

void tst_VhdlGenerator2Ghdl::initTestCase()
{
    // The folder is the base of all written paths. When this check fails, Qt Test does not run the
    // other tests.
    QVERIFY(folder_.isValid());
    QSettings().setValue("General/Username", "tester");
}

void tst_VhdlGenerator2Ghdl::useLibrary(const QString& location)
{
    QSettings settings;
    // The list is replaced, not extended, so libraries of earlier tests drop out. Several fixtures
    // use the same vendor and library name and would otherwise be found side by side.
    settings.setValue("Library/ActiveLocations", QStringList(location));
    // Writes the setting out at once, before the handler is made and scans.
    settings.sync();
    // The new handler is constructed before the old one is deleted. The documents must be on disk
    // by now, as the scan that follows is what finds them.
    library_.reset(new LibraryHandler);
    library_->rescanLibrary();
}

Run tst_VhdlGenerator2Ghdl::generate(LibraryHandler& library, const VLNV& vlnv, const QString& view,
    const QString& path)
{
    // The qualification is needed: inside the class the member of the same name hides the function
    // from the namespace. The dynamic cast yields a null pointer if the identifier does not lead
    // to a component.
    return VhdlDocuments::generate(library, library.getModel(vlnv).dynamicCast<Component>(), view, path);
}

QMap<QString, Run> tst_VhdlGenerator2Ghdl::generateEach(const QString& name, const QMap<QString, QString>& documents,
    const QStringList& order)
{
    // The name also decides the output folder: "hierarchy" gives the library folder hierarchy and
    // the VHDL folder hierarchy_vhdl, which callers rebuild to read the files.
    const QString location = folder_.path() + "/" + name;
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        // The key appears twice in the path, as folder and as file, for example
        // hierarchy/sub.design/sub.design.xml. This function returns a value, so QVERIFY, which
        // returns without one, cannot be used in it; callers check the runs instead.
        writeText(QStringLiteral("%1/%2/%2.xml").arg(location, entry.key()), entry.value());
    }
    useLibrary(location);

    // The output lies beside the library folder, not in it, so the generated files stay outside
    // the scanned location.
    const QString out = location + "_vhdl";
    QDir().mkpath(out);
    QMap<QString, Run> runs;
    for (const QString& component : order)
    {
        // The documents decide the view: sub has sub.design beside it and is generated as
        // structural, dac has no design and goes flat with an empty view name.
        const QString view = documents.contains(component + ".design") ? "structural" : "";
        // Vendor, library and version are those of the fixture documents, as the messages expected
        // with acme.example:hier show. The runs are keyed by component, so a name given twice
        // would keep its later run only.
        runs.insert(component, generate(*library_, VLNV(VLNV::COMPONENT, "acme.example", "hier", component, "1.0"),
            view, out + "/" + component + ".vhd"));
    }
    return runs;
}

void tst_VhdlGenerator2Ghdl::hierarchyAnalysesAndElaborates()
{
    // This must follow the naming in generateEach, the library's name with "_vhdl" added.
    const QString out = folder_.path() + "/hierarchy_vhdl";
    const QMap<QString, Run> runs = generateEach("hierarchy", hierarchyDocuments(), {"dac", "ctrl", "mon", "sub", "top"});
    // Checked before any text is read, so that a failed run is reported with its own errors and
    // not as a missing line in a file.
    for (auto run = runs.cbegin(); run != runs.cend(); ++run)
    {
        QVERIFY2(run.value().written, qPrintable(run.key() + ": " + run.value().errors.join('\n')));
    }

    const QString dac = readText(out + "/dac.vhd");
    const QString sub = readText(out + "/sub.vhd");
    const QString top = readText(out + "/top.vhd");
    // Generics typed from their values, defaults as literals, ranges in generic names.
    QVERIFY2(dac.contains("    WIDTH            : integer := 12\n"), qPrintable(dac));
    // The value true makes the generic a boolean, although the document gives no type.
    QVERIFY(dac.contains("    ENABLED          : boolean := true;\n"));
    // Neither the type nor 'h5 sets a width, so the literal has just the bits that the value
    // needs: 5 is 101.
    QVERIFY(dac.contains("    OFFSET           : std_logic_vector := \"101\";\n"));
    // The document says resolution-1. That id is no name in the VHDL, so the bound has to be
    // written with the generic that takes its value from it.
    QVERIFY(dac.contains("    code             : in std_logic_vector(WIDTH-1 downto 0);\n"));
    // Here the range sets the width: 'h0 fills four bits. The scalar en below takes a character
    // literal in single quotes instead.
    QVERIFY(dac.contains("    mode             : in std_logic_vector(3 downto 0) := \"0000\";\n"));
    QVERIFY(dac.contains("    en               : in std_logic := '1';\n"));
    QVERIFY(dac.contains("library dac_lib;\n") && dac.contains("use dac_lib.types.dac_word_type;\n"));
    // The instance's setting of RESOLUTION reaches WIDTH, whose value it is.
    QVERIFY2(sub.contains("      WIDTH            => 8\n"), qPrintable(sub));
    // The signal is named after the interconnection and the logical port. Its eight bits fit
    // ctrl's fixed data port and the dac's code with WIDTH at 8; the default of 12 would not
    // match.
    QVERIFY(sub.contains("  signal bus_DATA         : std_logic_vector(7 downto 0);\n"));
    // The two slices of mode are separate associations with literals of their own widths, from the
    // ad-hoc values 0 and 3.
    QVERIFY(sub.contains("      mode(3 downto 2) => \"00\",\n"));
    QVERIFY(sub.contains("      mode(1 downto 0) => \"11\",\n"));
    QVERIFY(sub.contains("      en               => '0',\n"));
    // The driver ties the logical port off; the dac's input takes the value.
    QVERIFY(sub.contains("      trim             => \"10\",\n"));
    // Both instances must take the clock straight from the port of sub, to which the
    // interconnection ties them through the hierarchical interface.
    QCOMPARE(sub.count("      clk              => clk"), 2);
    // The monitored bus lies inside u_sub, so nothing at this level can drive probe; the matching
    // error is compared below.
    QVERIFY(top.contains("      probe            => (others => 'Z')\n"));
    // The top has no dac instance of its own, but its port word has the dac's type and so needs
    // the library clause too.
    QVERIFY(top.contains("library dac_lib;\n"));
    // ctrl's sense output meets the phantom ghost on the bus. The phantom must leave no trace in
    // any of the three files, neither as a name nor as a remark about an undefined port.
    for (const QString& text : {dac, sub, top})
    {
        QVERIFY(!text.contains("ghost") && !text.contains("undefined port"));
    }

    QCOMPARE(runs.value("dac").errors, QStringList());
    QCOMPARE(runs.value("sub").errors, QStringList());
    QCOMPARE(runs.value("top").errors, QStringList("Input port probe of instance u_mon is connected to nothing and "
        "has no default value; it is tied to (others => 'Z')."));

    // The skip comes after the text and message checks, so those count even where ghdl is absent.
    if (QStandardPaths::findExecutable("ghdl").isEmpty())
    {
        QSKIP("ghdl is not installed");
    }
    // The files go in from the leaves upwards, with each level after the ones that it
    // instantiates.
    analyseWithDacTypes(out, {"dac.vhd", "ctrl.vhd", "mon.vhd", "sub.vhd", "top.vhd"}, "top");
}

void tst_VhdlGenerator2Ghdl::portsOpenInsideElaborateTopDown()
{
    // From the top down, as the design tab of each level generates it.
    const QString out = folder_.path() + "/open_vhdl";
    // This order concerns generation only. It shows that the system's declaration of wrap does not
    // depend on the wrapper's VHDL having been written first; ghdl later gets the files bottom up.
    const QMap<QString, Run> runs = generateEach("open", openPortDocuments(), {"system", "wrap", "master", "core"});
    for (auto run = runs.cbegin(); run != runs.cend(); ++run)
    {
        QVERIFY2(run.value().written, qPrintable(run.key() + ": " + run.value().errors.join('\n')));
    }

    // The wrapper's entity declares what its design leaves open, as the system's declaration of it does.
    const QString wrap = readText(out + "/wrap.vhd");
    const QString system = readText(out + "/system.vhd");
    // The same declaration is looked for in two places. The line break and the indent tell them
    // apart: four spaces in the wrapper's entity, six in the component declaration inside the
    // system.
    for (const QString& declaration : QStringList{"rst_n            : in std_logic", "irq              : out std_logic",
             "paddr            : in std_logic_vector(3 downto 0)", "psel             : in std_logic",
             "prdata           : out std_logic_vector(7 downto 0)"})
    {
        QVERIFY2(wrap.contains("\n    " + declaration), qPrintable(declaration + "\n" + wrap));
        QVERIFY2(system.contains("\n      " + declaration), qPrintable(declaration + "\n" + system));
    }
    QVERIFY(!wrap.contains("ghost"));
    // The constant reaches the instance although the wrapper's design does not use the port.
    QVERIFY2(system.contains("      rst_n            => '1',\n"), qPrintable(system));
    // Each port open inside is said once.
    const QString open = "Port %1 of component acme.example:hier:wrap:1.0 is connected to nothing in design "
        "acme.example:hier:wrap.design:1.0.";
    // These are the ports of wrap that its design does not mention. The phantom ghost is left out
    // on purpose, and word counts as open like the rest.
    for (const QString& name : QStringList{"irq", "paddr", "prdata", "psel", "rst_n", "word"})
    {
        // Counting finds a repeated notice as well as an absent one. An open port inside is a
        // notice, not an error, which the empty error list below confirms.
        QCOMPARE(runs.value("wrap").notices.count(open.arg(name)), 1);
    }
    QCOMPARE(runs.value("wrap").errors, QStringList());
    // The input that nothing can tie is still associated, so that the declaration holds it.
    QVERIFY(system.contains("  signal u_wrap_word_open : dac_word_type;\n"));
    // No comma follows, as word is the last association of the map.
    QVERIFY(system.contains("      word             => u_wrap_word_open\n"));
    // For a std_logic input the generator can write 'Z' values, but it knows none for
    // dac_word_type. It therefore declares a signal without a driver and says so.
    QCOMPARE(runs.value("system").errors, QStringList("Input port word of instance u_wrap is connected to nothing and "
        "has no default value; it is connected to signal u_wrap_word_open, which nothing drives."));

    if (QStandardPaths::findExecutable("ghdl").isEmpty())
    {
        QSKIP("ghdl is not installed");
    }
    // The package is needed here as well, since the wrapper and the system both use dac_word_type.
    analyseWithDacTypes(out, {"core.vhd", "master.vhd", "wrap.vhd", "system.vhd"}, "system");
}

void tst_VhdlGenerator2Ghdl::namesTypesAndValuesAnalyseAndElaborate_data()
{
    QTest::addColumn<QVariantMap>("documents");
    // The leaves are generated flat in the order given and the top after them, which is also the
    // order in which ghdl analyses the files.
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QString>("top");
    // "file|text" of the generated files, with the times that the text occurs in the file.
    QTest::addColumn<QVariantMap>("expectedTexts");
    // The errors of all runs in one list, compared as a whole: first those of the leaves in their
    // order, then those of the top.
    QTest::addColumn<QStringList>("expectedErrors");

    // The indent separates the entity, four spaces, from the component declaration and the port
    // maps, six. The count of 2 for the bare association proves that u_one, which keeps the
    // default, gets no generic map entry.
    QTest::newRow("vector generic through a parameter") << variants(vectorGenericDocuments())
        << QStringList{"scaler"} << "scaled"
        << QVariantMap{{"scaler|    ScalerValue      : std_logic_vector(7 downto 0) := \"00000001\"\n", 1},
               {"scaled|      ScalerValue      : std_logic_vector(7 downto 0) := \"00000001\"\n", 1},
               {"scaled|      ScalerValue      => \"00000011\"\n", 1}, {"scaled|      ScalerValue      => \"00000101\"\n", 1},
               {"scaled|      ScalerValue      => ", 2}}
        << QStringList();
    // A count of 0 asserts absence: the emptied init_file and depth of u_rom0 must not be
    // associated, so that boot.hex and 16 stay in force.
    QTest::newRow("generics without values") << variants(emptyGenericDocuments()) << QStringList{"rom"} << "roms"
        << QVariantMap{{"rom|    code_file        : string;\n", 1}, {"rom|    depth            : integer := 16;\n", 1},
               {"rom|    init_file        : string := \"boot.hex\"\n", 1},
               {"roms|      code_file        => \"\"\n", 1}, {"roms|      code_file        => \"app.hex\"\n", 1},
               {"roms|      init_file        =>", 0}, {"roms|      depth            =>", 0}}
        << QStringList{"Generic code_file of instance u_rom0 has neither a value nor a default; it is given \"\"."};
    // The count of 0 for "sc_" in both files ensures that no SystemC type leaks into the VHDL from
    // the bridge or through the top's declaration of it.
    QTest::newRow("ports typed for a TLM view") << variants(tlmTypedDocuments()) << QStringList{"bridge"} << "bridged"
        << QVariantMap{{"bridge|    clk              : in std_logic;\n", 1},
               {"bridge|    data             : in std_logic_vector(7 downto 0);\n", 1},
               {"bridge|    ready            : out std_ulogic\n", 1}, {"bridge|sc_", 0}, {"bridged|sc_", 0},
               {"bridged|      ready            : out std_ulogic\n", 1}}
        << QStringList();
    // Renaming the component to timer_comp breaks the default binding, which goes by name. The
    // configuration specifications are therefore expected for both labels, to bind timer_comp to
    // the entity work.timer.
    QTest::newRow("names clashing in VHDL") << variants(clashingNameDocuments()) << QStringList{"timer"} << "names"
        << QVariantMap{{"timer|    clk_gen          : integer := 1;\n", 1}, {"timer|    \\range\\          : integer := 4\n", 1},
               {"timer|    \\out\\            : out std_logic\n", 1},
               {"names|    timer            : integer := 2\n", 1}, {"names|  component timer_comp\n", 1},
               {"names|  for Timer_inst : timer_comp use entity work.timer;\n", 1},
               {"names|  for std_logic_inst : timer_comp use entity work.timer;\n", 1},
               {"names| Timer_inst : timer_comp\n", 1}, {"names| std_logic_inst : timer_comp\n", 1},
               {"names|  signal TIMER_sig        : std_logic;\n", 1}, {"names|      \\out\\            => TIMER_sig\n", 1},
               {"names|      \\in\\             => '0',\n", 1}}
        << QStringList();
    // The message about LIMIT appears twice because the component is read in two runs, once for
    // the window itself and once for the top that declares it. The third error belongs to u_high,
    // which is left without any value.
    QTest::newRow("integer beyond its range") << variants(integerRangeDocuments()) << QStringList{"window"} << "windows"
        << QVariantMap{{"window|    ADDR_RANGE       : std_logic_vector := \"10000000000000000000000000000000\";\n", 1},
               {"window|    LIMIT            : integer\n", 1}, {"windows|      LIMIT            => 256\n", 1},
               {"windows|      ADDR_RANGE       => \"1000000000000000000000000000000\",\n", 1},
               {"windows|      LIMIT            => 0\n", 1}}
        << QStringList{"The value 'h80000000 of generic LIMIT of component acme.example:hier:window:1.0 is 2147483648, "
               "outside the range -2147483648 to 2147483647 of type integer; it is not written.",
               "The value 'h80000000 of generic LIMIT of component acme.example:hier:window:1.0 is 2147483648, "
               "outside the range -2147483648 to 2147483647 of type integer; it is not written.",
               "Generic LIMIT of instance u_high has neither a value nor a default; it is given 0."};
    // Mended: where the file left an instance's value out, so that the component's own stood,
    // the signals to its ports took the width of the value left out, or of 0 for one without a
    // value, which was named as the value used.
    const QVariantMap eightBits{{"sizes|  signal ahead            : std_logic_vector(7 downto 0);\n", 1},
        {"sizes|  signal back             : std_logic_vector(7 downto 0);\n", 1}, {"sizes|generic map", 0}};
    // 1/0 has no value, so nothing is written for u_one and the component's 8 applies. The signals
    // then need 7 down to 0, the same as for u_two.
    QTest::newRow("an instance's value that does not evaluate")
        << variants(leftOutValueDocuments(moduleParameter("WIDTH", "WIDTH", "8", "integer"), QString(), "WIDTH-1",
               "WIDTH", "1/0"))
        << QStringList{"sized"} << "sizes" << eightBits
        << QStringList{"The value 1/0 of generic WIDTH of instance u_one could not be evaluated; 8 is used."};
    // 0 evaluates but is no positive number. If the signals followed it, their range would be -1
    // down to 0, while the instance without a generic map has eight bits.
    QTest::newRow("an instance's value outside the generic's type")
        << variants(leftOutValueDocuments(moduleParameter("WIDTH", "WIDTH", "8", "positive"), QString(), "WIDTH-1",
               "WIDTH", "0"))
        << QStringList{"sized"} << "sizes" << eightBits
        << QStringList{"The value 0 of generic WIDTH of instance u_one is 0, outside the range 1 to 2147483647 of type "
               "positive; it is not written."};
    // The failure lies one step away: u_one sets X, and WIDTH is X*2. The whole expression falls
    // back to the component's X of 8, which gives 16 and signals of 15 down to 0.
    QTest::newRow("an instance's value of a parameter that a generic's value uses")
        << variants(leftOutValueDocuments(moduleParameter("WIDTH", "WIDTH", "X*2", "integer"),
               componentParameter("X", "8"), "WIDTH-1", "X", "1/0"))
        << QStringList{"sized"} << "sizes"
        << QVariantMap{{"sizes|  signal ahead            : std_logic_vector(15 downto 0);\n", 1},
               {"sizes|  signal back             : std_logic_vector(15 downto 0);\n", 1}, {"sizes|generic map", 0}}
        << QStringList{"The value X*2 of generic WIDTH of instance u_one could not be evaluated; 16 is used."};
    // The leaf's ports depend on X, yet there is no generic through which an instance could change
    // it. The entity therefore has eight bits for both instances, and signals sized by the 4 would
    // be too narrow.
    QTest::newRow("an instance's value of a parameter that no generic declares")
        << variants(leftOutValueDocuments(QString(), componentParameter("X", "8"), "X-1", "X", "4"))
        << QStringList{"sized"} << "sizes" << eightBits
        << QStringList{"The instance u_one sets X, which component acme.example:hier:sized:1.0 does not declare as a "
               "generic; the value is not written."};
}

void tst_VhdlGenerator2Ghdl::namesTypesAndValuesAnalyseAndElaborate()
{
    QFETCH(QVariantMap, documents);
    QFETCH(QStringList, leaves);
    QFETCH(QString, top);
    QFETCH(QVariantMap, expectedTexts);
    QFETCH(QStringList, expectedErrors);

    // The folder is named after the top. The four rows with the top sizes share one and overwrite
    // each other's documents; this works because they use the same document names. A row that
    // reuses a top with other names would find the earlier documents still in its library.
    const QString location = folder_.path() + "/" + top;
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        // Each document goes to a folder and a file of its own name, as in generateEach, before
        // the library is scanned.
        QVERIFY(writeText(QStringLiteral("%1/%2/%2.xml").arg(location, entry.key()), entry.value().toString()));
    }
    useLibrary(location);

    generateAnalyseAndElaborate("acme.example", "hier", leaves, top, location + "_vhdl", expectedTexts,
        expectedErrors);
}

// Mended: the entity left out the first of two ports whose names differ in case only, and the
// signal table took two instances or ports so named for one, so that an instance lost its port
// map's association and an input was tied as if nothing connected it.
void tst_VhdlGenerator2Ghdl::namesEqualButForCaseKeepTheirConnections_data()
{
    QTest::addColumn<QVariantMap>("documents");
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QString>("top");
    // "file|text" of the generated files, with the times that the text occurs in the file.
    QTest::addColumn<QVariantMap>("expectedTexts");
    // Each said once in all the runs.
    QTest::addColumn<QStringList>("expectedNotices");

    // The later port of a name keeps its case as an extended identifier, in the entity and in the
    // declaration alike.
    const QString twins = QStringLiteral("acme.example:hier:twins:1.0");
    QTest::newRow("ports clk and CLK, q[7:0] and Q[3:0]") << variants(caseTwinPortDocuments())
        << QStringList{"twins"} << "twin_top"
        << QVariantMap{{"twins|    \\CLK\\            : in std_logic;\n    clk              : in std_logic;\n", 1},
               {"twins|    \\Q\\              : out std_logic_vector(3 downto 0);\n"
                "    q                : out std_logic_vector(7 downto 0)\n", 1},
               {"twin_top|    \\CLK\\            : in std_logic;\n    clk              : in std_logic;\n", 1},
               {"twin_top|      \\CLK\\            : in std_logic;\n      clk              : in std_logic;\n", 1},
               {"twin_top| u_twins : twins\n    port map (\n      \\CLK\\            => \\CLK\\,\n"
                "      clk              => clk,\n      \\Q\\              => \\Q\\,\n      q                => q\n", 1}}
        << QStringList{"The port name CLK of component " + twins + " is written as \\CLK\\.",
               "The port name Q of component " + twins + " is written as \\Q\\."};
    // A label and a signal that give way take a suffix.
    QTest::newRow("labels u_x and U_X with nets net and NET") << variants(caseTwinLabelDocuments())
        << QStringList{"cell"} << "cells"
        << QVariantMap{{"cells|  signal net              : std_logic;\n  signal NET_sig          : std_logic;\n", 1},
               {"cells| U_X : cell\n    port map (\n      a                => net,\n"
                "      y                => NET_sig\n    );\n", 1},
               {"cells| u_x_inst : cell\n    port map (\n      a                => NET_sig,\n"
                "      y                => net\n    );\n", 1}}
        << QStringList{"The instance name u_x is written as u_x_inst, since the instance U_X has that name.",
               "The signal name NET is written as NET_sig, since the signal net has that name."};
}

void tst_VhdlGenerator2Ghdl::namesEqualButForCaseKeepTheirConnections()
{
    QFETCH(QVariantMap, documents);
    QFETCH(QStringList, leaves);
    QFETCH(QString, top);
    QFETCH(QVariantMap, expectedTexts);
    QFETCH(QStringList, expectedNotices);

    // As above, the top's name keeps the rows apart, here twin_top and cells.
    const QString location = folder_.path() + "/" + top;
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        QVERIFY(writeText(QStringLiteral("%1/%2/%2.xml").arg(location, entry.key()), entry.value().toString()));
    }
    useLibrary(location);

    QStringList notices;
    // The empty list means that renaming may produce notices but no errors. An input tied off
    // because its connection was lost would be reported as an error and fail the comparison.
    generateAnalyseAndElaborate("acme.example", "hier", leaves, top, location + "_vhdl", expectedTexts, QStringList(),
        &notices);
    // The notices cover the leaf's run and the top's together, so a renaming that both runs repeat
    // would be counted twice and fail.
    for (const QString& notice : expectedNotices)
    {
        QVERIFY2(notices.count(notice) == 1, qPrintable(notice + "\n" + notices.join('\n')));
    }
}

// The leaf's code, added by hand, sends each input to its own output; a simulation of the top
// tells whether clk and \CLK\ reach the leaf's inputs of their names.
void tst_VhdlGenerator2Ghdl::portsEqualButForCaseCarryTheirOwnSignals()
{
    // A folder of its own, apart from the twin_top library of the test before, because the leaf is
    // changed by hand further down.
    const QString location = folder_.path() + "/twins_simulated";
    const QMap<QString, QString> documents = caseTwinPortDocuments();
    for (auto entry = documents.cbegin(); entry != documents.cend(); ++entry)
    {
        QVERIFY(writeText(QStringLiteral("%1/%2/%2.xml").arg(location, entry.key()), entry.value()));
    }
    useLibrary(location);
    // No texts are checked here, as the data-driven test already does that; the run only has to be
    // free of errors.
    generateAnalyseAndElaborate("acme.example", "hier", {"twins"}, "twin_top", location + "_vhdl", QVariantMap(),
        QStringList());
    // A failed check in the helper returns from the helper alone. Without this test the code below
    // would go on with files that may not have been written.
    if (QTest::currentTestFailed())
    {
        return;
    }

    const QString out = location + "_vhdl";
    QString leaf = readText(out + "/twins.vhd");
    const QString begin = "  -- ##CORVENA_BLACK_BOX_ASSIGNMENTS_BEGIN##\n";
    // The marker must occur exactly once, since replace acts on each occurrence and would
    // otherwise insert the assignments repeatedly.
    QCOMPARE(leaf.count(begin), 1);
    leaf.replace(begin, begin + "  q <= \"0000000\" & clk;\n  \\Q\\ <= \"000\" & \\CLK\\;\n");
    QVERIFY(writeText(out + "/twins.vhd", leaf));
    QVERIFY(writeText(out + "/tb.vhd", "library IEEE;\nuse IEEE.std_logic_1164.all;\nentity tb is\nend tb;\n"
        "architecture sim of tb is\n"
        "  signal clk, \\CLK\\ : std_logic := '0';\n  signal q : std_logic_vector(7 downto 0);\n"
        "  signal \\Q\\ : std_logic_vector(3 downto 0);\n"
        "begin\n"
        "  dut : entity work.twin_top port map (clk => clk, \\CLK\\ => \\CLK\\, q => q, \\Q\\ => \\Q\\);\n"
        "  process\n  begin\n"
        "    clk <= '1'; \\CLK\\ <= '0'; wait for 1 ns;\n"
        "    assert q = \"00000001\" and \\Q\\ = \"0000\" report \"clk is not apart\" severity failure;\n"
        "    clk <= '0'; \\CLK\\ <= '1'; wait for 1 ns;\n"
        "    assert q = \"00000000\" and \\Q\\ = \"0001\" report \"CLK is not apart\" severity failure;\n"
        "    report \"done\";\n    wait;\n  end process;\nend sim;\n"));
    // The leaf has changed since the first analysis, so it and the top are analysed again before
    // the bench that instantiates them.
    analyseAndElaborate(out, {"twins.vhd", "twin_top.vhd", "tb.vhd"}, "tb");
    // -r runs the elaborated bench, and -P adds the folder to the places where ghdl looks for
    // libraries.
    const Ghdl simulated = ghdl(out, {"-r", "--std=08", "--workdir=" + out, "-P" + out, "tb"});
    // Both conditions count: the exit code reports a failed assertion, and "done" proves that the
    // process got past both of them.
    QVERIFY2(simulated.exitCode == 0 && simulated.output.contains("done"), qPrintable(simulated.output));
}

void tst_VhdlGenerator2Ghdl::exampleStructuralViewsAnalyseAndElaborate_data()
{
    QTest::addColumn<QString>("libraryName");
    // The components that the top instantiates, generated flat before it, as in the fixture
    // tables.
    QTest::addColumn<QStringList>("leaves");
    QTest::addColumn<QString>("top");
    // "file|text" of the generated files, with the times that the text occurs in the file.
    QTest::addColumn<QVariantMap>("expectedTexts");
    QTest::addColumn<QStringList>("expectedErrors");

    // The timer's instance takes 16 bits of write data, the cpu drives 32: said, not dropped silently.
    QTest::newRow("soc") << "ip" << QStringList{"cpu", "timer"} << "soc"
        << QVariantMap{{"timer|    WIDTH            : integer := 32\n", 1},
               {"timer|    wdata            : in std_logic_vector(WIDTH-1 downto 0)", 1},
               {"soc|      WIDTH            => 16\n", 1},
               // The clock reaches both instances from the top port; the bus's clock signal follows it.
               {"soc|      clk              => clk,\n", 2}, {"soc|  cpu_0_bus_to_timer_0_ctrl_CLK <= clk;\n", 1}}
        << QStringList{"The logical port WDATA maps port wdata of instance cpu_0 and port wdata of instance timer_0 onto "
               "bits that do not line up; these ports are not connected.",
               "Input port wdata of instance timer_0 is connected to nothing and has no default value; it is tied to "
               "(others => 'Z')."};
    // Instances named as their components: the labels give way, the components keep the entities' names.
    QTest::newRow("memsys") << "memsys" << QStringList{"cpu32", "interconnect", "ram32", "timer32", "uart"} << "memsys"
        << QVariantMap{{"memsys|  component uart\n", 1}, {"memsys| uart_inst : uart;\n", 1},
               {"memsys| cpu : cpu32;\n", 1}}
        << QStringList();
}

void tst_VhdlGenerator2Ghdl::exampleStructuralViewsAnalyseAndElaborate()
{
    QFETCH(QString, libraryName);
    QFETCH(QStringList, leaves);
    QFETCH(QString, top);
    QFETCH(QVariantMap, expectedTexts);
    QFETCH(QStringList, expectedErrors);

    // Searches for the path relative to this source file among other places, and is empty when
    // nothing is found. The check keeps an empty path from being made into an absolute one and
    // scanned.
    const QString examples = QFINDTESTDATA("../../examples");
    QVERIFY2(!examples.isEmpty(), "the example library was not found");
    useLibrary(QDir(examples).absolutePath());

    // The output goes into the temporary folder, so the example library is read but not written
    // to.
    generateAnalyseAndElaborate("corvena.org", libraryName, leaves, top, folder_.path() + "/example_" + top,
        expectedTexts, expectedErrors);
}

void tst_VhdlGenerator2Ghdl::generateAnalyseAndElaborate(const QString& vendor, const QString& libraryName,
    const QStringList& leaves, const QString& top, const QString& out, const QVariantMap& expectedTexts,
    const QStringList& expectedErrors, QStringList* notices)
{
    QVERIFY(QDir().mkpath(out));
    QStringList files;
    QStringList errors;
    // The top comes last, which fixes the order of both lists: files are analysed after the parts
    // that they use, and the top's errors follow those of the leaves.
    for (const QString& name : leaves + QStringList(top))
    {
        // The view is chosen by name, so a leaf must not be called the same as the top.
        const Run run = generate(*library_, VLNV(VLNV::COMPONENT, vendor, libraryName, name, "1.0"),
            name == top ? "structural" : "", out + "/" + name + ".vhd");
        QVERIFY2(run.written, qPrintable(name + ": " + run.errors.join('\n')));
        files.append(name + ".vhd");
        errors.append(run.errors);
        // The pointer is null for callers that do not look at the notices. The list is filled
        // before ghdl comes into play.
        if (notices)
        {
            notices->append(run.notices);
        }
    }
    // The key splits at its first bar: the part before it names the file without its suffix, and
    // the rest, further bars included, is the text to find.
    for (auto expected = expectedTexts.cbegin(); expected != expectedTexts.cend(); ++expected)
    {
        const QString text = readText(out + "/" + expected.key().section('|', 0, 0) + ".vhd");
        const QString expectedText = expected.key().section('|', 1);
        // Exact counts, so 0 demands that a text be absent. The check for empty associations below
        // runs once per entry, and so covers the files that the table names.
        QVERIFY2(text.count(expectedText) == expected.value().toInt(), qPrintable(expectedText + "\n" + text));
        // No association is left without its actual.
        QVERIFY2(!text.contains(QRegularExpression("=>\\s*[,)\n]")), qPrintable(text));
    }
    // Compared as a whole, so an additional error, a lacking one or a different order fails.
    QCOMPARE(errors, expectedErrors);

    // Everything up to here needs no tool; only the analysis depends on ghdl.
    if (QStandardPaths::findExecutable("ghdl").isEmpty())
    {
        QSKIP("ghdl is not installed");
    }
    analyseAndElaborate(out, files, top);
}

// The test class is declared in this source file, so the code that moc generates for it has to be
// included here, after the class is complete.
QTEST_MAIN(tst_VhdlGenerator2Ghdl)
#include "tst_VhdlGenerator2Ghdl.moc"
