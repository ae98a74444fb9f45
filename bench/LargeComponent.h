/*
 * Builds the XML text of a component by joining strings, without the document model, so that the
 * text does not depend on the writer being measured. document() writes the root and its
 * identifying elements, then lets section() repeat one item template per section, and closes with
 * the vendor extensions. The count sets the size of the text, and the same count always gives the
 * same bytes. Nothing is escaped or checked here, so the templates themselves must be well formed.
 */
#pragma once

#include <QByteArray>

#include <functional>

// The text of a component with every section, for the benchmarks of reading and writing.
namespace LargeComponent
{
// Calls item with the index as text, from "0" to count - 1, and puts the results between the
// wrapper's tags. The wrapper is given without its prefix: "cpus" becomes ipxact:cpus. With a
// count of zero the wrapper is still written, with nothing inside.
inline QByteArray section(const QByteArray& wrapper, int count, const std::function<QByteArray(const QByteArray&)>& item)
{
    QByteArray text = "<ipxact:" + wrapper + ">";
    for (int i = 0; i < count; ++i)
        text += item(QByteArray::number(i));
    return text + "</ipxact:" + wrapper + ">";
}

// A component with every section, each holding count items (ports ten times as many).
inline QByteArray document(int count)
{
    // The root element binds both namespace prefixes, and the sections below rely on that. It
    // stays open until the last append of this function.
    QByteArray text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:component "
        "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
        "xmlns:corvena=\"http://corvena.org/XMLSchema/corvena\"><ipxact:vendor>v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>bench</ipxact:name><ipxact:version>1</ipxact:version>";
    // Bus interface n maps its logical port to physical port pn. With a count of 100 these are p0
    // to p99, which are among the p0 to p999 written in the ports section.
    text += section("busInterfaces", count, [](const QByteArray& n) {
        return "<ipxact:busInterface><ipxact:name>bus" + n + "</ipxact:name><ipxact:busType vendor=\"v\" "
               "library=\"l\" name=\"b\" version=\"1\"/><ipxact:abstractionTypes><ipxact:abstractionType>"
               "<ipxact:abstractionRef vendor=\"v\" library=\"l\" name=\"a\" version=\"1\"/><ipxact:portMaps>"
               "<ipxact:portMap><ipxact:logicalPort><ipxact:name>L</ipxact:name></ipxact:logicalPort>"
               "<ipxact:physicalPort><ipxact:name>p" + n + "</ipxact:name></ipxact:physicalPort></ipxact:portMap>"
               "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes><ipxact:slave/>"
               "</ipxact:busInterface>";
    });
    // The remap states all refer to port p0, which exists whenever there is a remap state, as both
    // need a count of at least 1.
    text += section("remapStates", count, [](const QByteArray& n) {
        return "<ipxact:remapState><ipxact:name>r" + n + "</ipxact:name><ipxact:remapPorts><ipxact:remapPort "
               "portRef=\"p0\"><ipxact:value>1</ipxact:value></ipxact:remapPort></ipxact:remapPorts></ipxact:remapState>";
    });
    // The map's name carries the index, while the block, register and field inside have the same
    // names in each map. One item is thus four levels deep: a count of 100 gives 100 maps, blocks,
    // registers and fields. The field covers bits 0 to 7 of a 32-bit register.
    text += section("memoryMaps", count, [](const QByteArray& n) {
        return "<ipxact:memoryMap><ipxact:name>m" + n + "</ipxact:name><ipxact:addressBlock><ipxact:name>b"
               "</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range>"
               "<ipxact:width>32</ipxact:width><ipxact:register><ipxact:name>r</ipxact:name><ipxact:addressOffset>0"
               "</ipxact:addressOffset><ipxact:size>32</ipxact:size><ipxact:field><ipxact:name>f</ipxact:name>"
               "<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>8</ipxact:bitWidth></ipxact:field>"
               "</ipxact:register></ipxact:addressBlock></ipxact:memoryMap>";
    });
    // The ports need an additional model element around their wrapper, so section() is called
    // inside the string here. Each port is a vector from 7 down to 0, eight bits wide.
    text += "<ipxact:model>" + section("ports", count * 10, [](const QByteArray& n) {
        return "<ipxact:port><ipxact:name>p" + n + "</ipxact:name><ipxact:wire><ipxact:direction>in"
               "</ipxact:direction><ipxact:vectors><ipxact:vector><ipxact:left>7</ipxact:left><ipxact:right>0"
               "</ipxact:right></ipxact:vector></ipxact:vectors></ipxact:wire></ipxact:port>";
    }) + "</ipxact:model>";
    text += section("componentGenerators", count, [](const QByteArray& n) {
        return "<ipxact:componentGenerator scope=\"entity\"><ipxact:name>g" + n + "</ipxact:name><ipxact:phase>1"
               "</ipxact:phase><ipxact:generatorExe>g.sh</ipxact:generatorExe></ipxact:componentGenerator>";
    });
    // The index is used twice, for the set and for its file: item 3 is set fs3 with file f3.v.
    text += section("fileSets", count, [](const QByteArray& n) {
        return "<ipxact:fileSet><ipxact:name>fs" + n + "</ipxact:name><ipxact:file><ipxact:name>f" + n +
               ".v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file></ipxact:fileSet>";
    });
    text += section("cpus", count, [](const QByteArray& n) {
        return "<ipxact:cpu><ipxact:name>c" + n + "</ipxact:name><ipxact:addressSpaceRef addressSpaceRef=\"as\"/>"
               "</ipxact:cpu>";
    });
    text += section("otherClockDrivers", count, [](const QByteArray& n) {
        return "<ipxact:otherClockDriver clockName=\"clk" + n + "\"><ipxact:clockPeriod units=\"ns\">10"
               "</ipxact:clockPeriod><ipxact:clockPulseOffset>0</ipxact:clockPulseOffset><ipxact:clockPulseValue>1"
               "</ipxact:clockPulseValue><ipxact:clockPulseDuration>5</ipxact:clockPulseDuration>"
               "</ipxact:otherClockDriver>";
    });
    // The explicit QByteArray gives the + operators an object to work on, since two string
    // literals cannot be added in C++. This append also closes the component, so a new section has
    // to go before it.
    text += "<ipxact:vendorExtensions><corvena:author>bench</corvena:author><corvena:sourceDirectories>" +
        QByteArray("<corvena:sourceDirectory>rtl</corvena:sourceDirectory>") +
        "</corvena:sourceDirectories></ipxact:vendorExtensions></ipxact:component>\n";
    return text;
}
}
