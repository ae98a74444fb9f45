/*
 * Builds a small library of IP-XACT documents in memory, whose texts carry carriage returns in
 * several notations, and writes it to disk. The content functions return XML with the placeholder
 * @T@ where a text belongs; frame() puts the root element and the identification around it, and
 * withTexts() turns the placeholders into numbered, marked texts. documents() pairs the results
 * with their VLNVs, and write() and original() both draw on it, so the bytes on disk can be
 * compared with what was built. otherReaderTexts() has xmllint extract the marked texts of an XML
 * document, which gives an independent reading to compare with.
 */
#pragma once

#include <docmodel/common/VLNV.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QVector>

// Documents of every kind, as a tool on another system writes them: every text that an editor
// shows (descriptions, and the texts the definitions keep in attributes) holds a carriage return
// as a decimal and as a hexadecimal reference and a line end as it stands. A component of every
// element kind is the top of a design of two instances of a cell; a SW component, a bus with its
// abstraction definition, a catalog and the API and COM definitions stand beside them. They are
// drafts, which open unlocked.
namespace CarriageReturnLibrary
{
// Vendor, library and version are the same throughout. frame(), ref() and pathOf() repeat them as
// literals, so a change here has to be made there as well.
inline VLNV vlnv(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, QStringLiteral("acme"), QStringLiteral("texts"), name, QStringLiteral("draft"));
}

// The documents refer to one another by these names, which ref() calls and documents() spell out
// again. Renaming one means changing its references too, or they lead nowhere.
inline VLNV board() { return vlnv(VLNV::COMPONENT, QStringLiteral("board")); }
inline VLNV driver() { return vlnv(VLNV::COMPONENT, QStringLiteral("driver")); }
inline VLNV bus() { return vlnv(VLNV::BUSDEFINITION, QStringLiteral("link")); }
inline VLNV abstraction() { return vlnv(VLNV::ABSTRACTIONDEFINITION, QStringLiteral("link.absDef")); }
inline VLNV catalog() { return vlnv(VLNV::CATALOG, QStringLiteral("all")); }
inline VLNV comDefinition() { return vlnv(VLNV::COMDEFINITION, QStringLiteral("messages")); }
inline VLNV apiDefinition() { return vlnv(VLNV::APIDEFINITION, QStringLiteral("driverApi")); }
inline VLNV design() { return vlnv(VLNV::DESIGN, QStringLiteral("board.design")); }
inline VLNV designConfiguration() { return vlnv(VLNV::DESIGNCONFIGURATION, QStringLiteral("board.designcfg")); }

// The mark that every such text starts with.
inline QString mark()
{
    // The mark goes into XML text, into attribute values and into a quoted XPath string, so it
    // must not contain quotes, an ampersand or an angle bracket. It must also not occur elsewhere
    // in the documents, or otherReaderTexts() would pick up other nodes.
    return QStringLiteral("~T");
}

namespace Detail
{
// Adds the XML declaration, a comment of two lines ahead of the root, the namespaces and the four
// identifying elements. The root comes with its prefix, since definitions of both namespaces pass
// through here. Name and content are inserted without escaping, so they must already be valid XML.
inline QByteArray frame(const QByteArray& root, const QString& name, const QByteArray& content)
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!-- Written on another system,\r\nin two lines -->\r\n"
           "<" + root + " xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
           "xmlns:corvena=\"http://corvena.org/xmlns/1.0\" xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
           "xsi:schemaLocation=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014 "
           "http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd\">\r\n"
           "<ipxact:vendor>acme</ipxact:vendor><ipxact:library>texts</ipxact:library>"
           "<ipxact:name>" + name.toUtf8() + "</ipxact:name><ipxact:version>draft</ipxact:version>\r\n" + content +
        "</" + root + ">\r\n";
}

// Makes an empty element that refers to a document of this library. instance() cuts off its last
// two characters to open it again, so the result must keep ending in a slash and a bracket with
// nothing behind them.
inline QByteArray ref(const char* element, const char* name)
{
    return QByteArray("<") + element + " vendor=\"acme\" library=\"texts\" name=\"" + name + "\" version=\"draft\"/>";
}

// The mode is a complete element, such as an empty slave element, and is placed after the
// abstraction types. The port map ties logical DATA to physical data, so a component using this
// needs a port named "data", and the abstraction definition has to define DATA.
inline QByteArray busInterface(const char* name, const QByteArray& mode)
{
    return QByteArray("<ipxact:busInterface><ipxact:name>") + name + "</ipxact:name>"
           "<ipxact:description>@T@</ipxact:description>" + ref("ipxact:busType", "link") +
        "<ipxact:abstractionTypes><ipxact:abstractionType>" + ref("ipxact:abstractionRef", "link.absDef") +
        "<ipxact:portMaps><ipxact:portMap><ipxact:logicalPort><ipxact:name>DATA</ipxact:name></ipxact:logicalPort>"
        "<ipxact:physicalPort><ipxact:name>data</ipxact:name></ipxact:physicalPort></ipxact:portMap>"
        "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes>" + mode + "</ipxact:busInterface>\r\n";
}

// A wire port without a range. Its description holds a placeholder, so a port adds one numbered
// text to its document.
inline QByteArray port(const char* name, const char* direction)
{
    return QByteArray("<ipxact:port><ipxact:name>") + name + "</ipxact:name>"
           "<ipxact:description>@T@</ipxact:description><ipxact:wire><ipxact:direction>" + direction +
        "</ipxact:direction></ipxact:wire></ipxact:port>\r\n";
}

// Only the implementation varies: the board and the cell pass "HW", the driver passes "SW".
inline QByteArray attributes(const char* implementation)
{
    return QByteArray("<corvena:cvn_attributes><corvena:cvn_productHier>IP</corvena:cvn_productHier>"
                      "<corvena:cvn_implementation>") + implementation + "</corvena:cvn_implementation>"
        "<corvena:cvn_firmness>Mutable</corvena:cvn_firmness></corvena:cvn_attributes>";
}

// The parts refer to each other by name and have to be changed together. Interface host and the
// cpu use address space "space", and ctrl uses memory map "registers". The channel joins the
// mirrored interfaces side and other. The memory remap needs state "running", which in turn needs
// port "enable". View rtl leads through rtl_impl to file set rtl, and view structure leads to the
// design and its configuration.
inline QByteArray boardContent()
{
    // Expressions name a parameter by its id, not by its name: "base" is the parameter BASE with
    // value 4, so register LOAD lies at offset 4 and the module parameter DEPTH comes to 4*2 = 8.
    // Neighbouring literals are joined by the compiler; a plus sign is needed only next to a
    // QByteArray. Most texts here are element content, while the choice's text and the property's
    // description are attributes.
    return "<ipxact:busInterfaces>\r\n" +
        busInterface("host", "<ipxact:master><ipxact:addressSpaceRef addressSpaceRef=\"space\">"
                             "<ipxact:baseAddress>base</ipxact:baseAddress></ipxact:addressSpaceRef></ipxact:master>") +
        busInterface("ctrl", "<ipxact:slave><ipxact:memoryMapRef memoryMapRef=\"registers\"/></ipxact:slave>") +
        busInterface("side", "<ipxact:mirroredSlave><ipxact:baseAddresses><ipxact:remapAddress>0</ipxact:remapAddress>"
                             "<ipxact:range>16</ipxact:range></ipxact:baseAddresses></ipxact:mirroredSlave>") +
        busInterface("other", "<ipxact:mirroredMaster/>") +
        busInterface("sys", "<ipxact:system><ipxact:group>sys</ipxact:group></ipxact:system>") +
        busInterface("watch", "<ipxact:monitor interfaceMode=\"slave\"/>") +
        "</ipxact:busInterfaces>\r\n"
        "<ipxact:channels><ipxact:channel><ipxact:name>pass</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:busInterfaceRef><ipxact:localName>side</ipxact:localName></ipxact:busInterfaceRef>"
        "<ipxact:busInterfaceRef><ipxact:localName>other</ipxact:localName></ipxact:busInterfaceRef>"
        "</ipxact:channel></ipxact:channels>\r\n"
        "<ipxact:remapStates><ipxact:remapState><ipxact:name>running</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description><ipxact:remapPorts><ipxact:remapPort portRef=\"enable\">"
        "<ipxact:value>1</ipxact:value></ipxact:remapPort></ipxact:remapPorts></ipxact:remapState>"
        "</ipxact:remapStates>\r\n"
        "<ipxact:addressSpaces><ipxact:addressSpace><ipxact:name>space</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description><ipxact:range>4096</ipxact:range><ipxact:width>32</ipxact:width>"
        "<ipxact:segments><ipxact:segment><ipxact:name>low</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:range>256</ipxact:range></ipxact:segment>"
        "</ipxact:segments></ipxact:addressSpace></ipxact:addressSpaces>\r\n"
        "<ipxact:memoryMaps><ipxact:memoryMap><ipxact:name>registers</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>"
        "<ipxact:addressBlock><ipxact:name>control</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>"
        "<ipxact:register><ipxact:name>LOAD</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:addressOffset>base</ipxact:addressOffset><ipxact:size>32</ipxact:size>"
        "<ipxact:field><ipxact:name>value</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>8</ipxact:bitWidth>"
        "<ipxact:access>read-write</ipxact:access><ipxact:enumeratedValues><ipxact:enumeratedValue>"
        "<ipxact:name>zero</ipxact:name><ipxact:description>@T@</ipxact:description><ipxact:value>0</ipxact:value>"
        "</ipxact:enumeratedValue></ipxact:enumeratedValues></ipxact:field></ipxact:register></ipxact:addressBlock>"
        "<ipxact:memoryRemap state=\"running\"><ipxact:name>alt</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>"
        "<ipxact:addressBlock><ipxact:name>shadow</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>"
        "</ipxact:addressBlock></ipxact:memoryRemap></ipxact:memoryMap></ipxact:memoryMaps>\r\n"
        "<ipxact:model><ipxact:views>"
        "<ipxact:view><ipxact:name>rtl</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:envIdentifier>VHDL:corvena.org:</ipxact:envIdentifier>"
        "<ipxact:componentInstantiationRef>rtl_impl</ipxact:componentInstantiationRef></ipxact:view>"
        "<ipxact:view><ipxact:name>structure</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:designInstantiationRef>structure_design</ipxact:designInstantiationRef>"
        "<ipxact:designConfigurationInstantiationRef>structure_config</ipxact:designConfigurationInstantiationRef>"
        "</ipxact:view></ipxact:views>\r\n<ipxact:instantiations>"
        "<ipxact:componentInstantiation><ipxact:name>rtl_impl</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:language>vhdl</ipxact:language><ipxact:moduleName>board_top</ipxact:moduleName>"
        "<ipxact:moduleParameters><ipxact:moduleParameter parameterId=\"depth\" resolve=\"user\" type=\"int\">"
        "<ipxact:name>DEPTH</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:value>base*2</ipxact:value>"
        "</ipxact:moduleParameter></ipxact:moduleParameters>"
        "<ipxact:fileSetRef><ipxact:localName>rtl</ipxact:localName></ipxact:fileSetRef>"
        "</ipxact:componentInstantiation>"
        "<ipxact:designInstantiation><ipxact:name>structure_design</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>" + ref("ipxact:designRef", "board.design") +
        "</ipxact:designInstantiation>"
        "<ipxact:designConfigurationInstantiation><ipxact:name>structure_config</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>" + ref("ipxact:designConfigurationRef", "board.designcfg") +
        "</ipxact:designConfigurationInstantiation></ipxact:instantiations>\r\n<ipxact:ports>\r\n" +
        port("data", "in") + port("enable", "in") +
        "</ipxact:ports></ipxact:model>\r\n"
        "<ipxact:choices><ipxact:choice><ipxact:name>modes</ipxact:name>"
        "<ipxact:enumeration text=\"@T@\">1</ipxact:enumeration></ipxact:choice></ipxact:choices>\r\n"
        "<ipxact:fileSets><ipxact:fileSet><ipxact:name>rtl</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:file><ipxact:name>src/board.vhd</ipxact:name><ipxact:fileType>vhdlSource</ipxact:fileType>"
        "<ipxact:description>@T@</ipxact:description></ipxact:file>"
        "<ipxact:defaultFileBuilder><ipxact:fileType>vhdlSource</ipxact:fileType><ipxact:command>ghdl</ipxact:command>"
        "</ipxact:defaultFileBuilder></ipxact:fileSet></ipxact:fileSets>\r\n"
        "<ipxact:cpus><ipxact:cpu><ipxact:name>core</ipxact:name><ipxact:description>@T@</ipxact:description>"
        "<ipxact:addressSpaceRef addressSpaceRef=\"space\"/></ipxact:cpu></ipxact:cpus>\r\n"
        "<ipxact:otherClockDrivers><ipxact:otherClockDriver clockName=\"ref\">"
        "<ipxact:clockPeriod>10</ipxact:clockPeriod>"
        "<ipxact:clockPulseOffset>0</ipxact:clockPulseOffset><ipxact:clockPulseValue>1</ipxact:clockPulseValue>"
        "<ipxact:clockPulseDuration>5</ipxact:clockPulseDuration></ipxact:otherClockDriver>"
        "</ipxact:otherClockDrivers>\r\n"
        "<ipxact:description>@T@</ipxact:description>\r\n"
        "<ipxact:parameters><ipxact:parameter parameterId=\"base\" resolve=\"user\" type=\"int\">"
        "<ipxact:name>BASE</ipxact:name><ipxact:description>@T@</ipxact:description><ipxact:value>4</ipxact:value>"
        "</ipxact:parameter></ipxact:parameters>\r\n"
        "<ipxact:vendorExtensions>" + attributes("HW") +
        "<corvena:properties><corvena:property name=\"speed\" required=\"true\" propertyType=\"integer\" "
        "defaultValue=\"1\" description=\"@T@\"/></corvena:properties>"
        "<corvena:systemViews><corvena:systemView><ipxact:name>system</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description><corvena:hwViewRef>rtl</corvena:hwViewRef></corvena:systemView>"
        "</corvena:systemViews>"
        "<corvena:comInterfaces><corvena:comInterface><ipxact:name>events</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>" + ref("corvena:comType", "messages") +
        "<corvena:transferType>event</corvena:transferType><corvena:comDirection>out</corvena:comDirection>"
        "</corvena:comInterface></corvena:comInterfaces>"
        "<corvena:fileDependencies><corvena:fileDependency manual=\"true\" bidirectional=\"false\" locked=\"false\">"
        "<corvena:fileRef1>src/board.vhd</corvena:fileRef1><corvena:fileRef2>src/pkg.vhd</corvena:fileRef2>"
        "<ipxact:description>@T@</ipxact:description></corvena:fileDependency></corvena:fileDependencies>"
        "</ipxact:vendorExtensions>\r\n";
}

// The cell that the design instantiates twice. The design connects its interfaces m and s and its
// ports irq and wake by name, and the first instance overrides the parameter with the id "depth",
// whose default is 8.
inline QByteArray cellContent()
{
    return "<ipxact:busInterfaces>" +
        busInterface("m", "<ipxact:master/>") +
        busInterface("s", "<ipxact:slave/>") +
        "</ipxact:busInterfaces><ipxact:model><ipxact:ports>" + port("data", "in") + port("irq", "out") +
        port("wake", "in") + "</ipxact:ports></ipxact:model><ipxact:description>@T@</ipxact:description>"
        "<ipxact:parameters><ipxact:parameter parameterId=\"depth\" resolve=\"user\" type=\"int\">"
        "<ipxact:name>DEPTH</ipxact:name><ipxact:value>8</ipxact:value></ipxact:parameter>"
        "<ipxact:parameter parameterId=\"mode\" resolve=\"user\"><ipxact:name>MODE</ipxact:name>"
        "<ipxact:value>fast</ipxact:value></ipxact:parameter></ipxact:parameters>"
        "<ipxact:vendorExtensions>" + attributes("HW") + "</ipxact:vendorExtensions>\r\n";
}

// The software side of the library: it has no ports or bus interfaces, but offers an API interface
// that refers to the API definition.
inline QByteArray driverContent()
{
    return "<ipxact:description>@T@</ipxact:description><ipxact:vendorExtensions>" + attributes("SW") +
        "<corvena:apiInterfaces><corvena:apiInterface><ipxact:name>timer</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>" + ref("corvena:apiType", "driverApi") +
        "<corvena:dependencyDirection>provider</corvena:dependencyDirection></corvena:apiInterface>"
        "</corvena:apiInterfaces></ipxact:vendorExtensions>\r\n";
}

// An instance of the cell; the first gives its depth a value of its own.
inline QByteArray instance(const char* name)
{
    // Both instances refer to the same component; the one chosen below is extended from this text.
    const QByteArray reference = ref("ipxact:componentRef", "cell");
    // Wrapping the name in a QByteArray compares characters; two plain char pointers would compare
    // addresses. For cell_0 the two closing characters are cut off, so that the element can take a
    // child setting depth to 16 and a closing tag of its own. The appended literals belong to that
    // branch alone, as plus binds tighter than the conditional operator.
    const QByteArray configured = QByteArray(name) != "cell_0" ? reference : reference.chopped(2) +
        "><ipxact:configurableElementValues><ipxact:configurableElementValue referenceId=\"depth\">"
        "16</ipxact:configurableElementValue></ipxact:configurableElementValues></ipxact:componentRef>";
    return QByteArray("<ipxact:componentInstance><ipxact:instanceName>") + name + "</ipxact:instanceName>"
           "<ipxact:description>@T@</ipxact:description>" + configured + "</ipxact:componentInstance>\r\n";
}

// Holds one connection of each sort: between two instances (m of cell_0 to s of cell_1), from an
// instance up to the board's own interface ctrl, and between single ports (irq to wake). The names
// must exist in cellContent() and boardContent().
inline QByteArray designContent()
{
    return "<ipxact:componentInstances>" + instance("cell_0") + instance("cell_1") + "</ipxact:componentInstances>"
        "<ipxact:interconnections><ipxact:interconnection><ipxact:name>cell_0_m_to_cell_1_s</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>"
        "<ipxact:activeInterface componentRef=\"cell_0\" busRef=\"m\"/>"
        "<ipxact:activeInterface componentRef=\"cell_1\" busRef=\"s\"/></ipxact:interconnection>"
        "<ipxact:interconnection><ipxact:name>ctrl_to_cell_0_s</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description><ipxact:activeInterface componentRef=\"cell_0\" busRef=\"s\"/>"
        "<ipxact:hierInterface busRef=\"ctrl\"/></ipxact:interconnection></ipxact:interconnections>"
        "<ipxact:adHocConnections><ipxact:adHocConnection><ipxact:name>wake_up</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description>"
        "<ipxact:portReferences><ipxact:internalPortReference componentRef=\"cell_0\" portRef=\"irq\"/>"
        "<ipxact:internalPortReference componentRef=\"cell_1\" portRef=\"wake\"/></ipxact:portReferences>"
        "</ipxact:adHocConnection></ipxact:adHocConnections>\r\n<ipxact:description>@T@</ipxact:description>\r\n";
}

// The system group "sys" is the one that the board's interface of that name belongs to.
inline QByteArray busContent()
{
    return "<ipxact:directConnection>true</ipxact:directConnection><ipxact:isAddressable>true</ipxact:isAddressable>"
           "<ipxact:maxMasters>1</ipxact:maxMasters><ipxact:systemGroupNames>"
           "<ipxact:systemGroupName>sys</ipxact:systemGroupName></ipxact:systemGroupNames>"
           "<ipxact:description>@T@</ipxact:description>\r\n";
}

// Defines the logical port DATA that the port maps of busInterface() refer to, driven by the
// master and read by the slave.
inline QByteArray abstractionContent()
{
    return Detail::ref("ipxact:busType", "link") +
        "<ipxact:ports><ipxact:port><ipxact:logicalName>DATA</ipxact:logicalName>"
        "<ipxact:description>@T@</ipxact:description><ipxact:wire><ipxact:onMaster>"
        "<ipxact:direction>out</ipxact:direction></ipxact:onMaster><ipxact:onSlave>"
        "<ipxact:direction>in</ipxact:direction></ipxact:onSlave></ipxact:wire></ipxact:port></ipxact:ports>"
        "<ipxact:description>@T@</ipxact:description>\r\n";
}

// Lists a single document, the bus definition. The catalog has a description of its own and one
// for the entry, which makes two texts.
inline QByteArray catalogContent()
{
    return "<ipxact:description>@T@</ipxact:description><ipxact:busDefinitions><ipxact:ipxactFile>" +
        Detail::ref("ipxact:vlnv", "link") + "<ipxact:name>link.xml</ipxact:name>"
        "<ipxact:description>@T@</ipxact:description></ipxact:ipxactFile></ipxact:busDefinitions>\r\n";
}

// The descriptions of the function, its return value and its parameter are attributes, so this
// document tests attribute values more than element content. The parameter's type count_t is the
// data type declared just before.
inline QByteArray apiContent()
{
    return "<ipxact:description>@T@</ipxact:description><corvena:language>C</corvena:language>" +
        Detail::ref("corvena:comDefinitionRef", "messages") +
        "<corvena:dataTypes><corvena:dataType name=\"count_t\"/></corvena:dataTypes><corvena:functions>"
        "<corvena:function name=\"start\" description=\"@T@\"><corvena:returnValue type=\"int\" description=\"@T@\"/>"
        "<corvena:functionParameter name=\"load\" type=\"count_t\" transferType=\"\" contentSource=\"\" "
        "dependentParamIndex=\"-1\" description=\"@T@\"/></corvena:function></corvena:functions>\r\n";
}

// Declares the transfer type "event" that the board's communication interface uses. The
// description of the property is again an attribute.
inline QByteArray comContent()
{
    return "<ipxact:description>@T@</ipxact:description><corvena:transferTypes>"
           "<corvena:transferType name=\"event\"/></corvena:transferTypes><corvena:properties>"
           "<corvena:property name=\"depth\" required=\"true\" propertyType=\"integer\" defaultValue=\"4\" "
           "description=\"@T@\"/></corvena:properties>\r\n";
}

// Belongs to the design of the board and selects a view for cell_0; cell_1 has no entry.
inline QByteArray configurationContent()
{
    return Detail::ref("ipxact:designRef", "board.design") +
        "<ipxact:viewConfiguration><ipxact:instanceName>cell_0</ipxact:instanceName>"
        "<ipxact:view viewRef=\"rtl\"/></ipxact:viewConfiguration><ipxact:description>@T@</ipxact:description>\r\n";
}

// Each @T@ becomes a text of its own, numbered in order.
inline QByteArray withTexts(QByteArray xml)
{
    // Numbering starts anew for each document. In the board the six bus interfaces take 1 to 6 and
    // the channel gets 7, so a number in a failed comparison leads to the place in the content
    // function.
    int number = 0;
    for (int at = xml.indexOf("@T@"); at >= 0; at = xml.indexOf("@T@", at))
    {
        // Both references stand for a carriage return, which a parser must keep as a character.
        // The line end after "three" is written as it stands: a parser turns it into one line feed
        // in element content and into a blank in an attribute value. The three notations must
        // therefore not be made uniform.
        const QByteArray text = mark().toUtf8() + QByteArray::number(++number) + " one&#13;two&#xD;three\r\nfour";
        xml.replace(at, 3, text);
        // Goes on behind the inserted text, so that it is not searched again.
        at += text.size();
    }
    return xml;
}
}

// One document of the library: its identification and the exact bytes of its file.
struct Document
{
    VLNV vlnv;
    QByteArray xml;
};

// Builds the whole library anew on each call. The content depends on nothing outside this code, so
// repeated calls give equal bytes, and that lets original() stand for what write() stored.
inline QVector<Document> documents()
{
    using namespace Detail;
    // An entry gives its name twice, once in the VLNV and once to frame(). The two have to agree,
    // since the file's path follows from the first and the name inside the file from the second.
    return {{board(), withTexts(frame("ipxact:component", "board", boardContent()))},
        {vlnv(VLNV::COMPONENT, "cell"), withTexts(frame("ipxact:component", "cell", cellContent()))},
        {driver(), withTexts(frame("ipxact:component", "driver", driverContent()))},
        {design(), withTexts(frame("ipxact:design", "board.design", designContent()))},
        {designConfiguration(),
            withTexts(frame("ipxact:designConfiguration", "board.designcfg", configurationContent()))},
        {bus(), withTexts(frame("ipxact:busDefinition", "link", busContent()))},
        {abstraction(), withTexts(frame("ipxact:abstractionDefinition", "link.absDef", abstractionContent()))},
        {catalog(), withTexts(frame("ipxact:catalog", "all", catalogContent()))},
        {apiDefinition(), withTexts(frame("corvena:apiDefinition", "driverApi", apiContent()))},
        {comDefinition(), withTexts(frame("corvena:comDefinition", "messages", comContent()))}};
}

// Where write() puts the document of the VLNV below the library folder.
inline QString pathOf(const QString& folder, const VLNV& vlnv)
{
    // Takes just the name from the VLNV; the other parts are fixed, so this suits only documents
    // of this library. For the folder "lib" the design ends up in
    // lib/acme/texts/board.design/board.design.draft.xml. Passing both values to one arg() call
    // keeps a percent sign in the folder from being taken as a placeholder.
    return QStringLiteral("%1/acme/texts/%2/%2.draft.xml").arg(folder, vlnv.getName());
}

// Stops at the first document that cannot be written and returns false; files written before it
// stay. An existing file of the same path is overwritten.
inline bool write(const QString& folder)
{
    for (const Document& document : documents())
    {
        const QString path = pathOf(folder, document.vlnv);
        QFile file(path);
        // The folder has to be made before the file can be opened in it. Opening without the text
        // flag matters: line ends must reach the disk unchanged on any system. A short write
        // counts as a failure too.
        if (!QDir().mkpath(QFileInfo(path).absolutePath()) || !file.open(QIODevice::WriteOnly) ||
            file.write(document.xml) != document.xml.size())
        {
            return false;
        }
    }
    return true;
}

// Gives the bytes that write() stores for this VLNV, and an empty array if the library has no such
// document.
inline QByteArray original(const VLNV& vlnv)
{
    for (const Document& document : documents())
    {
        // The type is compared on its own as well, so that a document is found only under its own
        // kind.
        if (document.vlnv == vlnv && document.vlnv.getType() == vlnv.getType())
        {
            return document.xml;
        }
    }
    return QByteArray();
}

// Searches the PATH for xmllint. Ask this before otherReaderTexts(), which without the program
// returns just a failure entry.
inline bool otherReaderFound()
{
    return !QStandardPaths::findExecutable(QStringLiteral("xmllint")).isEmpty();
}

// The marked texts and attribute values as libxml2 reads them, one an entry in its own escaped
// form (a carriage return as "&#13;", a line feed as "\n"), sorted: a writer may order attributes
// otherwise.
inline QStringList otherReaderTexts(const QByteArray& xml)
{
    QProcess xmllint;
    // Selects text nodes and attributes that contain the mark. Both places are filled by the one
    // argument.
    const QString xpath = QStringLiteral("//text()[contains(., '%1')] | //@*[contains(., '%1')]").arg(mark());
    // The final dash makes xmllint read the document from standard input, so no temporary file is
    // needed. The network option keeps it from fetching anything over the network.
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--nonet"), QStringLiteral("--xpath"), xpath,
                                                 QStringLiteral("-")});
    xmllint.write(xml);
    // Signals the end of the input; without it xmllint would go on waiting for more and run into
    // the timeout.
    xmllint.closeWriteChannel();
    // Waits up to 30 seconds. A program that could not be started ends up here too, since
    // waitForFinished() then returns false.
    if (!xmllint.waitForFinished(30000) || xmllint.exitCode() != 0)
    {
        // The failure is returned as an entry, so a comparison with the expected texts shows the
        // reason instead of an empty list.
        return {QStringLiteral("(xmllint failed: ") + QString::fromLocal8Bit(xmllint.readAllStandardError()) +
            QLatin1Char(')')};
    }
    // Each text or attribute starts with the mark; a line feed of a text continues it.
    QString output = QString::fromUtf8(xmllint.readAllStandardOutput());
    // xmllint ends each node it prints with a line feed of its own.
    output.chop(1);
    QStringList lines;
    // Puts together again what the line feeds inside a text have split. The first text prints as
    // "~T1 one&#13;two&#13;three" and, on the next line, "four"; the result is one entry with a
    // backslash and an n between them. In an attribute the line end has become a blank, so the
    // value stays on one line.
    for (const QString& line : output.split(QLatin1Char('\n')))
    {
        const QString trimmed = line.trimmed();
        // A text starts with the mark itself, an attribute with its name and an opening quote
        // before the mark. The check for an empty list sends the first line here whatever it
        // holds, so last() below always has an entry to extend.
        if (trimmed.startsWith(mark()) || trimmed.contains(QStringLiteral("=\"") + mark()) || lines.isEmpty())
        {
            lines.append(trimmed);
        }
        else
        {
            // Appends the line untrimmed, so that blanks at the start of a continued line still
            // count in a comparison.
            lines.last() += QStringLiteral("\\n") + line;
        }
    }
    // The order is that of plain text, with ~T10 ahead of ~T2. That does no harm as long as both
    // lists compared come from this function.
    lines.sort();
    return lines;
}
}
