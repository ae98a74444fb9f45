/*
 * Runs a data-driven Qt test that feeds the document readers XML in which one fixed word is
 * wrapped in white space, a comment, an instruction or a CDATA section, and compares the saved
 * result with that of the same document holding the bare word. Small builder functions make
 * templates around the marker WORD, and flags() and places() list them with the element or
 * attribute to look in. The data slot crosses the places with the shapes for text or attributes,
 * putting the word into the shape and the shape into the template. The test slot then reads,
 * writes, rereads and, where a schema checker is available, validates each row.
 */
#include "DocumentKinds.h"

#include <SchemaCheck.h>
#include <XmlLeaves.h>

#include <docmodel/common/ChildText.h>

#include <QDomComment>
#include <QDomDocument>
#include <QDomProcessingInstruction>
#include <QtTest>

// Every value that the readers take as one of a few fixed words and whose type the schema
// collapses white space for (the words of token and name enumerations, booleans, and the system's
// own fixed words in its extensions), written as other tools and hands format it: with blanks
// and line breaks around the word, a comment or an instruction beside it, or a CDATA section.
// Each reads as the plain word does, is written back as the word with the comment or instruction
// kept beside it, and the saved file validates where the file read did. A boolean stands in each
// word it takes.
class tst_FixedWords : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs this slot with the test by its "_data" suffix and runs it first to fill the
    // table. Renaming one without the other leaves the test without rows.
    void wordsReadAsThePlainWord_data();
    // Runs once for each row, so a failure names the place and the shape that caused it and the
    // remaining rows still run.
    void wordsReadAsThePlainWord();
};

namespace
{
// Where a document template takes its word.
const QByteArray WORD = "@word@";

// Each raw literal but the last ends in a blank, which keeps neighbouring attributes apart. The
// blank that ends the third literal lies inside the value of schemaLocation, where it separates
// the namespace from the location of its schema.
const QByteArray NAMESPACES = R"(xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" )"
    R"(xmlns:corvena="http://corvena.org/xmlns/1.0" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
    R"(xsi:schemaLocation="http://www.accellera.org/XMLSchema/IPXACT/1685-2014 )"
    R"(http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd")";

// Wraps content in a complete document. The four identifying elements come first, so content has
// to begin with what may follow the version in the given root. The root name carries its own
// prefix, and since NAMESPACES declares both prefixes, "ipxact:design" and "corvena:apiDefinition"
// work alike.
QByteArray document(const QByteArray& root, const QByteArray& content)
{
    // The content is pasted in as raw XML without escaping, which is what lets a caller pass
    // markup, and later lets a shape bring in a comment or a CDATA section.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " " + NAMESPACES +
        "><ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>test</ipxact:library>"
        "<ipxact:name>words</ipxact:name><ipxact:version>1.0</ipxact:version>" + content + "</" + root + ">\n";
}

QByteArray component(const QByteArray& content)
{
    return document("ipxact:component", content);
}

// Puts one port named "p" into a component. The views "rtl" and "tlm" are declared beforehand
// because the type definitions in flags() refer to them through viewRef, so renaming a view here
// means changing those rows too.
QByteArray ports(const QByteArray& port)
{
    return component("<ipxact:model><ipxact:views><ipxact:view><ipxact:name>rtl</ipxact:name></ipxact:view>"
        "<ipxact:view><ipxact:name>tlm</ipxact:name></ipxact:view></ipxact:views><ipxact:ports><ipxact:port>"
        "<ipxact:name>p</ipxact:name>" + port + "</ipxact:port></ipxact:ports></ipxact:model>");
}

// The attributes are glued directly to the element name, so a non-empty argument has to start with
// a blank, as in " allLogicalInitiativesAllowed=...". The same holds for generator() and
// parameter().
QByteArray transactional(const QByteArray& attributes, const QByteArray& content)
{
    return ports("<ipxact:transactional" + attributes + "><ipxact:initiative>provides</ipxact:initiative>" +
        content + "</ipxact:transactional>");
}

// The name "rtl" here is that of the instantiation. It is unrelated to the view of the same name
// in ports(), which this document does not contain.
QByteArray instantiation(const QByteArray& content)
{
    return component("<ipxact:model><ipxact:instantiations><ipxact:componentInstantiation>"
        "<ipxact:name>rtl</ipxact:name>" + content +
        "</ipxact:componentInstantiation></ipxact:instantiations></ipxact:model>");
}

// content lands inside the file, after its type, while afterFile lands beside the file in the file
// set. The row for a function uses the second, and its fileRef "a" points at the fileId given
// here.
QByteArray file(const QByteArray& content, const QByteArray& afterFile = "")
{
    return component("<ipxact:fileSets><ipxact:fileSet><ipxact:name>files</ipxact:name><ipxact:file fileId=\"a\">"
        "<ipxact:name>a.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType>" + content +
        "</ipxact:file>" + afterFile + "</ipxact:fileSet></ipxact:fileSets>");
}

// An address block holding a register holding a field, each with the given data after its size.
QByteArray memory(const QByteArray& block, const QByteArray& reg, const QByteArray& field,
    const QByteArray& map = "")
{
    // The three data arguments go in at three depths of one nested structure, so an element such
    // as ipxact:volatile can be tested on the block, the register or the field by moving the
    // argument. map comes after the whole address block, still inside the memory map, which is
    // where ipxact:shared is placed.
    return component("<ipxact:memoryMaps><ipxact:memoryMap><ipxact:name>map</ipxact:name><ipxact:addressBlock>"
        "<ipxact:name>block</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range>"
        "<ipxact:width>32</ipxact:width>" + block + "<ipxact:register><ipxact:name>reg</ipxact:name>"
        "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>32</ipxact:size>" + reg +
        "<ipxact:field><ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset>"
        "<ipxact:bitWidth>8</ipxact:bitWidth>" + field + "</ipxact:field></ipxact:register></ipxact:addressBlock>" +
        map + "</ipxact:memoryMap></ipxact:memoryMaps>");
}

// content is placed between the name and the generatorExe, so apiType and transportMethods precede
// the executable in the document.
QByteArray generator(const QByteArray& attributes, const QByteArray& content)
{
    return component("<ipxact:componentGenerators><ipxact:componentGenerator" + attributes +
        "><ipxact:name>gen</ipxact:name>" + content + "<ipxact:generatorExe>gen.sh</ipxact:generatorExe>"
        "</ipxact:componentGenerator></ipxact:componentGenerators>");
}

// The order of the arguments is not the order in the XML: portMap is written first, inside the
// abstraction type, then mode, then afterMode. The component also gets a model with a wire port
// "p", so that the physical port named in the port map exists.
QByteArray busInterface(const QByteArray& mode, const QByteArray& portMap, const QByteArray& afterMode = "")
{
    return component("<ipxact:busInterfaces><ipxact:busInterface><ipxact:name>bus</ipxact:name>"
        "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
        "<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef vendor=\"corvena.org\" "
        "library=\"test\" name=\"bus.absDef\" version=\"1.0\"/><ipxact:portMaps><ipxact:portMap>"
        "<ipxact:logicalPort><ipxact:name>clk</ipxact:name></ipxact:logicalPort><ipxact:physicalPort>"
        "<ipxact:name>p</ipxact:name></ipxact:physicalPort>" + portMap + "</ipxact:portMap></ipxact:portMaps>"
        "</ipxact:abstractionType></ipxact:abstractionTypes>" + mode + afterMode + "</ipxact:busInterface>"
        "</ipxact:busInterfaces><ipxact:model><ipxact:ports><ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire>"
        "<ipxact:direction>in</ipxact:direction></ipxact:wire></ipxact:port></ipxact:ports></ipxact:model>");
}

// The value is fixed at 8, so an attribute put here has to suit that number. The row for the sign
// passes type="int" along with it.
QByteArray parameter(const QByteArray& attributes)
{
    return component("<ipxact:parameters><ipxact:parameter parameterId=\"width\"" + attributes +
        "><ipxact:name>width</ipxact:name><ipxact:value>8</ipxact:value></ipxact:parameter></ipxact:parameters>");
}

QByteArray componentExtensions(const QByteArray& extensions)
{
    return component("<ipxact:vendorExtensions>" + extensions + "</ipxact:vendorExtensions>");
}

// A logical port of a wire: its qualifier, then the master's port with the given content.
QByteArray wire(const QByteArray& qualifier, const QByteArray& onMaster, const QByteArray& driver = "")
{
    return document("ipxact:abstractionDefinition",
        "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/><ipxact:ports>"
        "<ipxact:port><ipxact:logicalName>clk</ipxact:logicalName><ipxact:wire>" + qualifier +
        "<ipxact:onMaster><ipxact:presence>required</ipxact:presence>" + onMaster + "</ipxact:onMaster>" + driver +
        "</ipxact:wire></ipxact:port></ipxact:ports>");
}

// The counterpart of wire() for a transactional port. The isAddress and isData rows exist for both
// kinds of port, since the qualifier sits under a different parent in each.
QByteArray transactionalPort(const QByteArray& qualifier)
{
    return document("ipxact:abstractionDefinition",
        "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/><ipxact:ports>"
        "<ipxact:port><ipxact:logicalName>data</ipxact:logicalName><ipxact:transactional>" + qualifier +
        "<ipxact:onMaster><ipxact:initiative>requires</ipxact:initiative></ipxact:onMaster>"
        "</ipxact:transactional></ipxact:port></ipxact:ports>");
}

// The three flags are all written. A row puts WORD in one and the plain "false" in the other two,
// and as their element names differ, the lookup by name still finds the one under test.
QByteArray busDefinition(const QByteArray& directConnection, const QByteArray& broadcast,
    const QByteArray& isAddressable)
{
    return document("ipxact:busDefinition", "<ipxact:directConnection>" + directConnection +
        "</ipxact:directConnection><ipxact:broadcast>" + broadcast + "</ipxact:broadcast><ipxact:isAddressable>" +
        isAddressable + "</ipxact:isAddressable>");
}

QByteArray design(const QByteArray& extensions)
{
    return document("ipxact:design", "<ipxact:vendorExtensions>" + extensions + "</ipxact:vendorExtensions>");
}

// A value that the readers take as a fixed word, in a document that holds it once.
struct Place
{
    // Becomes the first part of the row's name, in front of the shape's name.
    QByteArray name;
    // Holds WORD still unreplaced. Both the plain and the shaped input are made from this one
    // template, so they differ in nothing but what surrounds the word.
    QByteArray document;
    // Both the word put in and the word expected back. It goes into the XML unescaped, so it can
    // hold no markup characters.
    QByteArray word;
    // The element that holds the word, or carries it as the attribute.
    QString element;
    // Empty when the word is the element's text. This also decides which shapes the place gets,
    // since comments, instructions and CDATA sections cannot stand in an attribute value.
    QString attribute;
    // False for the system's own kinds of document, which the schema does not know.
    bool schemaValid;
};

// A boolean, in a document that holds it once.
struct Flag
{
    // The word is missing here on purpose: places() adds it to this name, so "a field's testable"
    // becomes "a field's testable true" and so on.
    QByteArray name;
    QByteArray document;
    QString element;
    QString attribute;
    // Copied unchanged to the Place. It is independent of isStandard: a system flag inside the
    // vendor extensions of a component has this true and isStandard false.
    bool schemaValid;
    // The standard's booleans take "1" and "0" too; the system's own flags, which it writes
    // "true" or "false", take those two.
    bool isStandard;
};

// Lists each boolean once, with WORD in its document. places() is what multiplies an entry by the
// words it takes, so a new boolean needs one entry here and none there.
QVector<Flag> flags()
{
    const QByteArray w = WORD;
    // Starts by closing the attribute value and the start tag that the rows leave open. A row
    // supplies "<corvena:fileDependency locked=\"" and the word, and this completes the element,
    // so the three rows state one flag apiece.
    const QByteArray fileDependency = "\"><corvena:fileRef1>a.v</corvena:fileRef1><corvena:fileRef2>b.v"
        "</corvena:fileRef2></corvena:fileDependency></corvena:fileDependencies>";
    // The element and the attribute have to lead to the word in the document beside them, and the
    // lookup takes the first element of that name. Where an attribute is tested on an element that
    // has text of its own, as with externalDeclarations, the text is a fixed plain value and is
    // not the word looked at.
    QVector<Flag> result = {
        // Ports, instantiations, files and file sets.
        {"a wire's allLogicalDirectionsAllowed",
            ports("<ipxact:wire allLogicalDirectionsAllowed=\"" + w + "\"><ipxact:direction>in</ipxact:direction>"
                  "</ipxact:wire>"), "ipxact:wire", "allLogicalDirectionsAllowed", true, true},
        {"a wire type's constrained",
            ports("<ipxact:wire><ipxact:direction>in</ipxact:direction><ipxact:wireTypeDefs><ipxact:wireTypeDef>"
                  "<ipxact:typeName constrained=\"" + w + "\">logic</ipxact:typeName>"
                  "<ipxact:viewRef>rtl</ipxact:viewRef></ipxact:wireTypeDef></ipxact:wireTypeDefs></ipxact:wire>"),
            "ipxact:typeName", "constrained", true, true},
        {"a transactional port's allLogicalInitiativesAllowed",
            transactional(" allLogicalInitiativesAllowed=\"" + w + "\"", ""), "ipxact:transactional",
            "allLogicalInitiativesAllowed", true, true},
        {"a transaction type's exact",
            transactional("", "<ipxact:transTypeDefs><ipxact:transTypeDef><ipxact:typeName exact=\"" + w +
                "\">payload</ipxact:typeName><ipxact:viewRef>tlm</ipxact:viewRef></ipxact:transTypeDef>"
                "</ipxact:transTypeDefs>"), "ipxact:typeName", "exact", true, true},
        {"a payload extension's mandatory",
            transactional("", "<ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType><ipxact:payload>"
                "<ipxact:name>load</ipxact:name><ipxact:type>generic</ipxact:type><ipxact:extension mandatory=\"" + w +
                "\">ext</ipxact:extension></ipxact:payload></ipxact:protocol>"),
            "ipxact:extension", "mandatory", true, true},
        {"an instantiation's isVirtual", instantiation("<ipxact:isVirtual>" + w + "</ipxact:isVirtual>"),
            "ipxact:isVirtual", "", true, true},
        {"a language's strict", instantiation("<ipxact:language strict=\"" + w + "\">vhdl</ipxact:language>"),
            "ipxact:language", "strict", true, true},
        {"a file's isStructural", file("<ipxact:isStructural>" + w + "</ipxact:isStructural>"), "ipxact:isStructural",
            "", true, true},
        {"a file's isIncludeFile", file("<ipxact:isIncludeFile>" + w + "</ipxact:isIncludeFile>"),
            "ipxact:isIncludeFile", "", true, true},
        {"an include file's externalDeclarations",
            file("<ipxact:isIncludeFile externalDeclarations=\"" + w + "\">true</ipxact:isIncludeFile>"),
            "ipxact:isIncludeFile", "externalDeclarations", true, true},
        {"a logical name's default", file("<ipxact:logicalName default=\"" + w + "\">work</ipxact:logicalName>"),
            "ipxact:logicalName", "default", true, true},
        {"build flags' append",
            file("<ipxact:buildCommand><ipxact:flags append=\"" + w + "\">-g</ipxact:flags></ipxact:buildCommand>"),
            "ipxact:flags", "append", true, true},
        {"a function's replicate",
            file("", "<ipxact:function replicate=\"" + w + "\"><ipxact:fileRef>a</ipxact:fileRef></ipxact:function>"),
            "ipxact:function", "replicate", true, true},
        // Memory.
        {"a block's volatile", memory("<ipxact:volatile>" + w + "</ipxact:volatile>", "", ""), "ipxact:volatile", "",
            true, true},
        {"a register's volatile", memory("", "<ipxact:volatile>" + w + "</ipxact:volatile>", ""), "ipxact:volatile",
            "", true, true},
        {"a field's volatile", memory("", "", "<ipxact:volatile>" + w + "</ipxact:volatile>"), "ipxact:volatile", "",
            true, true},
        {"a field's testable", memory("", "", "<ipxact:testable>" + w + "</ipxact:testable>"), "ipxact:testable", "",
            true, true},
        // A field's write value constraint: a flag stated false says that no such constraint holds.
        {"a field's writeAsRead",
            memory("", "", "<ipxact:writeValueConstraint><ipxact:writeAsRead>" + w +
                "</ipxact:writeAsRead></ipxact:writeValueConstraint>"), "ipxact:writeAsRead", "", true, true},
        {"a field's useEnumeratedValues",
            memory("", "", "<ipxact:writeValueConstraint><ipxact:useEnumeratedValues>" + w +
                "</ipxact:useEnumeratedValues></ipxact:writeValueConstraint>"), "ipxact:useEnumeratedValues", "",
            true, true},
        // Generators and bus interfaces.
        {"a generator's hidden", generator(" hidden=\"" + w + "\"", ""), "ipxact:componentGenerator", "hidden", true,
            true},
        {"a bus interface's connectionRequired",
            busInterface("<ipxact:slave/>", "", "<ipxact:connectionRequired>" + w + "</ipxact:connectionRequired>"),
            "ipxact:connectionRequired", "", true, true},
        {"a port map's isInformative",
            busInterface("<ipxact:slave/>", "<ipxact:isInformative>" + w + "</ipxact:isInformative>"),
            "ipxact:isInformative", "", true, true},
        // Abstraction and bus definitions.
        {"a wire's isAddress",
            wire("<ipxact:qualifier><ipxact:isAddress>" + w + "</ipxact:isAddress></ipxact:qualifier>", ""),
            "ipxact:isAddress", "", true, true},
        {"a wire's isData", wire("<ipxact:qualifier><ipxact:isData>" + w + "</ipxact:isData></ipxact:qualifier>", ""),
            "ipxact:isData", "", true, true},
        {"a wire's isClock", wire("<ipxact:qualifier><ipxact:isClock>" + w + "</ipxact:isClock></ipxact:qualifier>",
            ""), "ipxact:isClock", "", true, true},
        {"a wire's isReset", wire("<ipxact:qualifier><ipxact:isReset>" + w + "</ipxact:isReset></ipxact:qualifier>",
            ""), "ipxact:isReset", "", true, true},
        {"a transactional port's isAddress",
            transactionalPort("<ipxact:qualifier><ipxact:isAddress>" + w + "</ipxact:isAddress></ipxact:qualifier>"),
            "ipxact:isAddress", "", true, true},
        {"a transactional port's isData",
            transactionalPort("<ipxact:qualifier><ipxact:isData>" + w + "</ipxact:isData></ipxact:qualifier>"),
            "ipxact:isData", "", true, true},
        {"a wire's requiresDriver", wire("", "", "<ipxact:requiresDriver>" + w + "</ipxact:requiresDriver>"),
            "ipxact:requiresDriver", "", true, true},
        {"a bus's directConnection", busDefinition(w, "false", "false"), "ipxact:directConnection", "", true, true},
        {"a bus's broadcast", busDefinition("false", w, "false"), "ipxact:broadcast", "", true, true},
        {"a bus's isAddressable", busDefinition("false", "false", w), "ipxact:isAddressable", "", true, true},
        // The system's own extensions.
        {"a software property's required",
            componentExtensions("<corvena:properties><corvena:property name=\"depth\" required=\"" + w +
                "\" propertyType=\"integer\" defaultValue=\"4\" description=\"\"/></corvena:properties>"),
            "corvena:property", "required", true, false},
        {"a file dependency's locked",
            componentExtensions("<corvena:fileDependencies><corvena:fileDependency locked=\"" + w + fileDependency),
            "corvena:fileDependency", "locked", true, false},
        {"a file dependency's bidirectional",
            componentExtensions("<corvena:fileDependencies><corvena:fileDependency bidirectional=\"" + w +
                fileDependency), "corvena:fileDependency", "bidirectional", true, false},
        {"a file dependency's manual",
            componentExtensions("<corvena:fileDependencies><corvena:fileDependency manual=\"" + w + fileDependency),
            "corvena:fileDependency", "manual", true, false},
        {"a route's offPage",
            design("<corvena:routes><corvena:route corvena:connRef=\"c\" corvena:offPage=\"" + w +
                "\"><corvena:position x=\"0\" y=\"0\"/><corvena:position x=\"20\" y=\"0\"/></corvena:route>"
                "</corvena:routes>"), "corvena:route", "corvena:offPage", true, false},
        {"a COM definition property's required",
            document("corvena:comDefinition", "<corvena:transferTypes/><corvena:properties><corvena:property "
                "name=\"depth\" required=\"" + w + "\" propertyType=\"integer\" defaultValue=\"4\" description=\"\"/>"
                "</corvena:properties>"), "corvena:property", "required", false, false},
    };
    return result;
}

// Gives the complete list that the data slot works through: the enumeration words written out
// below, followed by the booleans expanded from flags().
QVector<Place> places()
{
    const QByteArray w = WORD;
    // One word per place is enough for most entries, chosen from those the element or attribute
    // takes. The word is matched exactly, case included, as in "read-writeOnce", "TGI_2009" or
    // "Board".
    QVector<Place> result = {
        // Ports, instantiations, files and file sets.
        {"a port's direction", ports("<ipxact:wire><ipxact:direction>" + w + "</ipxact:direction></ipxact:wire>"),
            "out", "ipxact:direction", "", true},
        // Memory.
        {"a block's usage", memory("<ipxact:usage>" + w + "</ipxact:usage>", "", ""), "register", "ipxact:usage", "",
            true},
        {"a block's access", memory("<ipxact:access>" + w + "</ipxact:access>", "", ""), "read-writeOnce",
            "ipxact:access", "", true},
        {"a register's access", memory("", "<ipxact:access>" + w + "</ipxact:access>", ""), "write-only",
            "ipxact:access", "", true},
        {"a field's access", memory("", "", "<ipxact:access>" + w + "</ipxact:access>"), "read-only",
            "ipxact:access", "", true},
        {"a field's modifiedWriteValue",
            memory("", "", "<ipxact:modifiedWriteValue>" + w + "</ipxact:modifiedWriteValue>"), "oneToClear",
            "ipxact:modifiedWriteValue", "", true},
        {"a field's readAction", memory("", "", "<ipxact:readAction>" + w + "</ipxact:readAction>"), "clear",
            "ipxact:readAction", "", true},
        {"a map's shared", memory("", "", "", "<ipxact:shared>" + w + "</ipxact:shared>"), "no", "ipxact:shared", "",
            true},
        // Generators, clocks, bus interfaces and parameters.
        {"a generator's apiType", generator("", "<ipxact:apiType>" + w + "</ipxact:apiType>"), "TGI_2009",
            "ipxact:apiType", "", true},
        {"a generator's transportMethod",
            generator("", "<ipxact:transportMethods><ipxact:transportMethod>" + w +
                "</ipxact:transportMethod></ipxact:transportMethods>"), "file", "ipxact:transportMethod", "", true},
        {"a clock period's units",
            component("<ipxact:otherClockDrivers><ipxact:otherClockDriver clockName=\"clk\"><ipxact:clockPeriod "
                "units=\"" + w + "\">10</ipxact:clockPeriod><ipxact:clockPulseOffset>0</ipxact:clockPulseOffset>"
                "<ipxact:clockPulseValue>1</ipxact:clockPulseValue><ipxact:clockPulseDuration>5"
                "</ipxact:clockPulseDuration></ipxact:otherClockDriver></ipxact:otherClockDrivers>"),
            "ps", "ipxact:clockPeriod", "units", true},
        {"a monitor's interfaceMode", busInterface("<ipxact:monitor interfaceMode=\"" + w + "\"/>", ""),
            "mirroredMaster", "ipxact:monitor", "interfaceMode", true},
        {"a parameter's resolve", parameter(" resolve=\"" + w + "\""), "user", "ipxact:parameter", "resolve", true},
        {"a parameter's type", parameter(" type=\"" + w + "\""), "longint", "ipxact:parameter", "type", true},
        {"a parameter's sign", parameter(" type=\"int\" sign=\"" + w + "\""), "unsigned", "ipxact:parameter", "sign",
            true},
        // Abstraction and bus definitions.
        {"a driver's driverType",
            wire("", "", "<ipxact:requiresDriver driverType=\"" + w + "\">true</ipxact:requiresDriver>"), "clock",
            "ipxact:requiresDriver", "driverType", true},
        {"a logical port's direction", wire("", "<ipxact:direction>" + w + "</ipxact:direction>"), "out",
            "ipxact:direction", "", true},
        {"a timing constraint's clockEdge",
            wire("", "<ipxact:modeConstraints><ipxact:timingConstraint clockEdge=\"" + w +
                "\" clockName=\"clk\">50</ipxact:timingConstraint></ipxact:modeConstraints>"),
            "fall", "ipxact:timingConstraint", "clockEdge", true},
        {"a timing constraint's delayType",
            wire("", "<ipxact:modeConstraints><ipxact:timingConstraint delayType=\"" + w +
                "\" clockName=\"clk\">50</ipxact:timingConstraint></ipxact:modeConstraints>"),
            "max", "ipxact:timingConstraint", "delayType", true},
        {"a cell's cellStrength",
            wire("", "<ipxact:modeConstraints><ipxact:driveConstraint><ipxact:cellSpecification cellStrength=\"" + w +
                "\"><ipxact:cellFunction>inv</ipxact:cellFunction></ipxact:cellSpecification></ipxact:driveConstraint>"
                "</ipxact:modeConstraints>"), "high", "ipxact:cellSpecification", "cellStrength", true},
        {"a cell's cellFunction",
            wire("", "<ipxact:modeConstraints><ipxact:loadConstraint><ipxact:cellSpecification><ipxact:cellFunction>" +
                w + "</ipxact:cellFunction></ipxact:cellSpecification></ipxact:loadConstraint>"
                "</ipxact:modeConstraints>"),
            "inv", "ipxact:cellFunction", "", true},
        {"a cell's cellFunction nand2",
            wire("", "<ipxact:modeConstraints><ipxact:loadConstraint><ipxact:cellSpecification><ipxact:cellFunction>" +
                w + "</ipxact:cellFunction></ipxact:cellSpecification></ipxact:loadConstraint>"
                "</ipxact:modeConstraints>"),
            "nand2", "ipxact:cellFunction", "", true},
        {"a cell's cellClass",
            wire("", "<ipxact:modeConstraints><ipxact:loadConstraint><ipxact:cellSpecification><ipxact:cellClass>" + w +
                "</ipxact:cellClass></ipxact:cellSpecification></ipxact:loadConstraint></ipxact:modeConstraints>"),
            "sequential", "ipxact:cellClass", "", true},
        // The system's own extensions.
        {"a document's product hierarchy",
            componentExtensions("<corvena:cvn_attributes><corvena:cvn_productHier>" + w +
                "</corvena:cvn_productHier></corvena:cvn_attributes>"), "Board", "corvena:cvn_productHier", "", true},
        {"a document's implementation",
            componentExtensions("<corvena:cvn_attributes><corvena:cvn_implementation>" + w +
                "</corvena:cvn_implementation></corvena:cvn_attributes>"), "SW", "corvena:cvn_implementation", "",
            true},
        {"a document's firmness",
            componentExtensions("<corvena:cvn_attributes><corvena:cvn_firmness>" + w +
                "</corvena:cvn_firmness></corvena:cvn_attributes>"), "Fixed", "corvena:cvn_firmness", "", true},
        {"a COM interface's direction",
            componentExtensions("<corvena:comInterfaces><corvena:comInterface><ipxact:name>com</ipxact:name>"
                "<corvena:comDirection>" + w + "</corvena:comDirection></corvena:comInterface>"
                "</corvena:comInterfaces>"),
            "out", "corvena:comDirection", "", true},
        {"an API interface's dependency direction",
            componentExtensions("<corvena:apiInterfaces><corvena:apiInterface><ipxact:name>api</ipxact:name>"
                "<corvena:dependencyDirection>" + w + "</corvena:dependencyDirection></corvena:apiInterface>"
                "</corvena:apiInterfaces>"), "requester", "corvena:dependencyDirection", "", true},
        {"a software instance's COM direction",
            design("<corvena:swInstances><corvena:swInstance><corvena:instanceName>sw</corvena:instanceName>"
                "<corvena:componentRef vendor=\"corvena.org\" library=\"sw\" name=\"ticker\" version=\"1.0\"/>"
                "<corvena:comInterfaces><corvena:comInterface><ipxact:name>com</ipxact:name>"
                "<corvena:comDirection>" + w +
                "</corvena:comDirection></corvena:comInterface></corvena:comInterfaces></corvena:swInstance>"
                "</corvena:swInstances>"), "out", "corvena:comDirection", "", true},
        {"an API function parameter's COM direction",
            document("corvena:apiDefinition", "<corvena:language>C</corvena:language><corvena:comDefinitionRef "
                "vendor=\"\" library=\"\" name=\"\" version=\"\"/><corvena:dataTypes/><corvena:functions>"
                "<corvena:function name=\"wait\" description=\"\"><corvena:returnValue type=\"int\" description=\"\"/>"
                "<corvena:functionParameter name=\"event\" type=\"int\" transferType=\"event\" comDirection=\"" + w +
                "\" contentSource=\"\" dependentParamIndex=\"-1\" description=\"\"/></corvena:function>"
                "</corvena:functions>"), "out", "corvena:functionParameter", "comDirection", false},
        // A function named in the attribute "other", the name a standard one: the word stays
        // "other" and the name stays in the attribute.
        {"a cell's cellFunction other naming nand2",
            wire("", "<ipxact:modeConstraints><ipxact:loadConstraint><ipxact:cellSpecification>"
                "<ipxact:cellFunction other=\"nand2\">" + w + "</ipxact:cellFunction></ipxact:cellSpecification>"
                "</ipxact:loadConstraint></ipxact:modeConstraints>"),
            "other", "ipxact:cellFunction", "", true},
    };
    // Each boolean in each word it takes, written back in that word.
    const QVector<QByteArray> standardWords = {"true", "1", "false", "0"};
    // Leaving out "1" and "0" here matters, because the test expects the very word that was read
    // to be written back, and the system's flags are written as "true" or "false".
    const QVector<QByteArray> ownWords = {"true", "false"};
    for (const Flag& flag : flags())
    {
        // Both lists are constants of the same type, so the choice refers to one of them without a
        // copy. A standard flag yields four places and a system flag two.
        for (const QByteArray& word : flag.isStandard ? standardWords : ownWords)
        {
            // The word also goes into the name, which keeps the rows of one flag apart. With 15
            // text shapes, "a block's volatile" ends up as 4 × 15 = 60 rows; the attribute "a
            // generator's hidden", with 4 shapes, as 16.
            result.append(
                {flag.name + " " + word, flag.document, word, flag.element, flag.attribute, flag.schemaValid});
        }
    }
    return result;
}

// One way to dress up a word, independent of which word and which document it goes into.
struct Shape
{
    // Completes the row's name after the place, as in "a port's direction: a tab before", and so
    // has to differ from the other names in its list.
    QString name;
    // "%w" stands for the word.
    QByteArray form;
    // The comment or instruction beside the word, empty when there is none.
    QByteArray node;
};

// The forms a text takes around its word; those of attributes hold no nodes.
QVector<Shape> textShapes()
{
    // These first shapes hold no node, so the test skips its check for one. The carriage returns
    // are given as references because an XML parser turns a literal one into a line feed, and the
    // value would then hold no carriage return. Blanks inside a CDATA section belong to the text
    // as well and have to be dropped like those outside.
    QVector<Shape> shapes = {{QStringLiteral("blanks before and after"), " %w ", ""},
        {QStringLiteral("line breaks and tabs around"), "\n\t\t%w\n\t", ""},
        {QStringLiteral("a tab before"), "\t%w", ""},
        {QStringLiteral("carriage returns given as references around"), "&#13;%w&#xD;", ""},
        {QStringLiteral("a CDATA section and a blank after it"), "<![CDATA[%w]]> ", ""},
        {QStringLiteral("a blank and a CDATA section"), " <![CDATA[%w]]>", ""},
        {QStringLiteral("a CDATA section holding blanks around"), "<![CDATA[ %w\n]]>", ""}};
    // Each node before and after the word, a blank before and after the node, the blank a space
    // or a line break and a tab in turn.
    const QVector<QPair<const char*, QByteArray>> nodes = {{"a comment", "<!--c-->"}, {"an instruction", "<?pi x?>"}};
    // Counts over all the loops below, not per node. Each innermost loop makes two steps, so a
    // blank that precedes a node is the space and one that follows it is the line break and tab.
    // Adding a step to a loop would change that pairing.
    int turn = 0;
    for (const auto& node : nodes)
    {
        for (const bool beforeWord : {true, false})
        {
            for (const bool blankFirst : {true, false})
            {
                // For the comment, the four turns give " <!--c-->%w", "<!--c-->\n\t%w", "%w
                // <!--c-->" and "%w<!--c-->\n\t". The instruction starts at turn 4, which is even
                // again, and so gets the same four.
                const QByteArray blank = turn++ % 2 == 0 ? " " : "\n\t";
                // blankFirst refers to the node, not to the word. A blank after the node lies
                // between the node and the word when the node comes first, and at the end of the
                // text when it comes last.
                const QByteArray around = blankFirst ? blank + node.second : node.second + blank;
                const QByteArray form = beforeWord ? around + "%w" : "%w" + around;
                // The closing "it" is the node: turn 1 is named "a comment before the word, a line
                // break and a tab after it".
                const QString name = QStringLiteral("%1 %2 the word, %3 %4 it")
                                         .arg(QLatin1String(node.first), beforeWord ? "before" : "after",
                                             blank == " " ? "a blank" : "a line break and a tab",
                                             blankFirst ? "before" : "after");
                // The bare node is kept next to the form so that the test can look for it in the
                // written file without taking the form apart.
                shapes.append({name, form, node.second});
            }
        }
    }
    return shapes;
}

// Literal tabs and line breaks in an attribute value reach the reader as spaces, because XML
// normalizes them. A character given as a reference is exempt from that, so the last shape is the
// one that leaves a real carriage return in the value.
QVector<Shape> attributeShapes()
{
    return {{QStringLiteral("blanks before and after"), " %w ", ""},
        {QStringLiteral("line breaks and tabs around"), "\n\t%w\n\t", ""}, {QStringLiteral("a tab before"), "\t%w", ""},
        {QStringLiteral("a carriage return given as a reference after"), "%w&#13;", ""}};
}

// Finds an element by its prefixed name, in document order. If there is none, the list yields a
// null node and the result is a null element, whose attributes read as empty, so the comparison
// with the expected word fails.
QDomElement firstElement(const QByteArray& xml, const QString& name)
{
    // Within this function the name hides the builder document() above.
    QDomDocument document;
    XmlParser::parse(xml, document);
    return document.elementsByTagName(name).at(0).toElement();
}

// The text or attribute value at the word's place, as it stands.
QString wordAt(const QByteArray& xml, const QString& element, const QString& attribute)
{
    // Works on the saved bytes, not on the model, so it shows what another tool opening the file
    // would find.
    const QDomElement holder = firstElement(xml, element);
    return attribute.isEmpty() ? elementText(holder) : holder.attribute(attribute);
}

// Looks at the direct children alone, so a comment that was moved out beside the element, or down
// into a child, does not count as kept.
bool holdsNode(const QDomElement& element, const QByteArray& node)
{
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        // Rebuilds the markup of the child and compares it with the shape's node. The instruction
        // is put together from target "pi", one blank and data "x", which gives "<?pi x?>"; a node
        // with other spacing between target and data would not match.
        if ((child.isComment() && "<!--" + child.nodeValue().toUtf8() + "-->" == node) ||
            (child.isProcessingInstruction() &&
                "<?" + child.toProcessingInstruction().target().toUtf8() + " " +
                        child.toProcessingInstruction().data().toUtf8() + "?>" == node))
        {
            return true;
        }
    }
    return false;
}

// The leaves of a written document but for its comments and instructions.
QStringList leavesWithoutNodes(const QByteArray& xml)
{
    // The plain document has no nodes, so those of the shaped one have to go before the two lists
    // can be equal. What is left keeps its order.
    QStringList leaves = XmlLeaves::of(xml);
    // The two endings repeat the nodes in textShapes(). A node added or changed there has to be
    // changed here as well, or its leaf stays in the list and the comparison with the plain
    // document fails.
    leaves.erase(std::remove_if(leaves.begin(), leaves.end(),
                     [](const QString& leaf) { return leaf.endsWith(QLatin1String("<!--c-->")) ||
                         leaf.endsWith(QLatin1String("<?pi x?>")); }),
        leaves.end());
    return leaves;
}
}

void tst_FixedWords::wordsReadAsThePlainWord_data()
{
    // The columns are filled by position below and fetched by name in the test, so their order and
    // types have to agree with the streamed values, and their names with the variables fetched.
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("word");
    QTest::addColumn<QString>("element");
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<QByteArray>("node");
    QTest::addColumn<bool>("schemaValid");

    for (const Place& place : places())
    {
        // replace() changes the array it is called on, so it works on a copy and the template
        // stays usable for the next shape. It would replace every occurrence of WORD, which is why
        // a document holds it once.
        const QByteArray plain = QByteArray(place.document).replace(WORD, place.word);
        // A place with text gives 15 rows and one with an attribute gives 4.
        for (const Shape& shape : place.attribute.isEmpty() ? textShapes() : attributeShapes())
        {
            // The word goes into the shape first and the result into the document next. For a
            // port's direction, " %w " becomes " out ", and the input then holds
            // "<ipxact:direction> out </ipxact:direction>" where the plain document has
            // "<ipxact:direction>out</ipxact:direction>".
            const QByteArray shaped = QByteArray(shape.form).replace("%w", place.word);
            const QByteArray input = QByteArray(place.document).replace(WORD, shaped);
            // The row's name is the place and the shape together, which makes it unique as long as
            // both lists keep their names distinct.
            QTest::newRow(qPrintable(QLatin1String(place.name) + QStringLiteral(": ") + shape.name))
                << plain << input << QString::fromUtf8(place.word) << place.element << place.attribute << shape.node
                << place.schemaValid;
        }
    }
}

void tst_FixedWords::wordsReadAsThePlainWord()
{
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, input);
    QFETCH(QString, word);
    QFETCH(QString, element);
    QFETCH(QString, attribute);
    QFETCH(QByteArray, node);
    QFETCH(bool, schemaValid);

    // The white space is not touched before reading, so the shaped bytes reach the reader as
    // another tool would have left them.
    const QSharedPointer<Document> read = DocumentKinds::read(input);
    // Stops the row here if nothing could be read, before the pointer is handed to the writer.
    QVERIFY(read);
    const QByteArray written = DocumentKinds::write(read);
    // The plain document goes through the same reading and writing as the shaped one. Comparing
    // with this result, and not with the plain input, keeps changes that saving makes to both
    // documents out of the comparison.
    const QByteArray writtenPlain = DocumentKinds::write(DocumentKinds::read(plain));
    // Guards the comparisons that follow. If the word were lost in reading or writing, it would be
    // missing from both results, and these could then agree with each other without showing
    // anything.
    QCOMPARE(wordAt(writtenPlain, element, attribute), word);

    // What was read is what the plain word gives, in every field the model writes.
    QCOMPARE(leavesWithoutNodes(written), XmlLeaves::of(writtenPlain));
    // The value has to equal the word exactly, so blanks, tabs or carriage returns left around it
    // fail here.
    QCOMPARE(wordAt(written, element, attribute), word);
    // Shapes without a comment or instruction, which include all those of attributes, have nothing
    // to look for.
    if (!node.isEmpty())
    {
        // Asks for the node inside the element that holds the word. The whole written file is
        // given as the message, since the place where the node ended up is what one needs to see.
        QVERIFY2(holdsNode(firstElement(written, element), node), written.constData());
        // Counts over the whole file, so a node that was kept in its place but also written a
        // second time elsewhere is caught.
        QCOMPARE(written.count(node), 1);
    }
    // Saving has to be stable: reading the saved file and saving it again gives the same text,
    // down to the place of the node and the white space. A blank or a line break added on each
    // save would show up here.
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(written))), QString::fromUtf8(written));

    // Without a schema checker this part is skipped and the row passes on the comparisons above.
    if (SchemaCheck::isAvailable())
    {
        QString report;
        // The input is validated too, which shows that the shaped word is one the schema accepts
        // and that the template itself is well chosen.
        const bool inputValid = SchemaCheck::validate(input, &report);
        // A place marked schemaValid has to validate as input, so a mistake in its template fails
        // here with the checker's report. For the system's own kinds of document either result is
        // accepted.
        QVERIFY2(inputValid || !schemaValid, qPrintable(report));
        // Depends on the actual result and not on the mark, so a document of the system's own kind
        // is held to the same rule if its input does validate.
        if (inputValid)
        {
            // The report is filled anew for the written file, and the file's text is added to it
            // so that the complaint can be read against the XML.
            QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report + QString::fromUtf8(written)));
        }
    }
}

// Supplies main() with a core application and no GUI, so the test runs without a display. The moc
// output is included after it because the class with Q_OBJECT is defined in this source file and
// not in a header.
QTEST_GUILESS_MAIN(tst_FixedWords)
#include "tst_FixedWords.moc"
