/*
 * Holds two design documents as XML text and the helpers that take them through the reader and the
 * writer. read() turns text into a Design, write() turns a Design into text, and describe()
 * reduces a text to plain lines. A test can thus compare describe(xml) with
 * describe(write(read(xml))) and see a lost, moved or altered element as a differing line, while
 * indentation and attribute order play no part. The functions are inline and the text pointers are
 * const, so several sources can include this header without clashing definitions.
 */
#pragma once

// Design documents and helpers shared by the design reader and writer tests.

#include <docmodel/common/XmlParser.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignWriter.h>

#include <QDomDocument>
#include <QStringList>
#include <QXmlStreamWriter>

#include <algorithm>

namespace DesignFixtures
{
// Every element and attribute that a design keeps, in the order in which it is written.
const char* const FULL_DESIGN = R"(<?xml version="1.0" encoding="UTF-8"?>
<ipxact:design xmlns:corvena="http://corvena.example/extensions" xmlns:other="http://other.example/tool"
    xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <ipxact:vendor>acme</ipxact:vendor>
  <ipxact:library>soc</ipxact:library>
  <ipxact:name>top</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:componentInstances>
    <ipxact:componentInstance>
      <ipxact:instanceName>cpu0</ipxact:instanceName>
      <ipxact:displayName>CPU</ipxact:displayName>
      <ipxact:description>The processor</ipxact:description>
      <ipxact:isPresent>1</ipxact:isPresent>
      <ipxact:componentRef vendor="acme" library="ip" name="cpu" version="1.0">
        <ipxact:configurableElementValues>
          <ipxact:configurableElementValue referenceId="width" xml:id="w1">32</ipxact:configurableElementValue>
        </ipxact:configurableElementValues>
      </ipxact:componentRef>
      <ipxact:vendorExtensions>
        <corvena:uuid>{0b7a3f2e-1111-2222-3333-444455556666}</corvena:uuid>
        <corvena:draft/>
        <corvena:position x="120" y="12.5"/>
        <corvena:imported importRef="legacy"/>
        <corvena:portPositions>
          <corvena:portPosition busRef="master" x="10" y="20"/>
        </corvena:portPositions>
        <corvena:adHocVisibilities>
          <corvena:adHocVisible portName="clk" x="-5" y="30"/>
        </corvena:adHocVisibilities>
        <corvena:apiInterfacePositions>
          <corvena:apiInterfacePosition apiRef="api" x="1" y="2"/>
        </corvena:apiInterfacePositions>
        <corvena:comInterfacePositions>
          <corvena:comInterfacePosition comRef="com" x="3" y="4"/>
        </corvena:comInterfacePositions>
        <corvena:propertyValues>
          <corvena:propertyValue name="speed" value="fast"/>
        </corvena:propertyValues>
        <other:note level="2">instance note</other:note>
      </ipxact:vendorExtensions>
    </ipxact:componentInstance>
    <ipxact:componentInstance>
      <ipxact:instanceName>mem0</ipxact:instanceName>
      <ipxact:componentRef vendor="acme" library="ip" name="mem" version="1.0"/>
    </ipxact:componentInstance>
  </ipxact:componentInstances>
  <ipxact:interconnections>
    <ipxact:interconnection>
      <ipxact:name>bus</ipxact:name>
      <ipxact:displayName>Bus</ipxact:displayName>
      <ipxact:description>The system bus</ipxact:description>
      <ipxact:isPresent>1</ipxact:isPresent>
      <ipxact:activeInterface componentRef="cpu0" busRef="master">
        <ipxact:isPresent>1</ipxact:isPresent>
        <ipxact:description>start</ipxact:description>
        <ipxact:excludePorts>
          <ipxact:excludePort>irq</ipxact:excludePort>
          <ipxact:excludePort>err</ipxact:excludePort>
        </ipxact:excludePorts>
        <ipxact:vendorExtensions>
          <corvena:route>
            <corvena:position x="1" y="2"/>
            <corvena:position x="3" y="-4"/>
          </corvena:route>
          <other:mark/>
        </ipxact:vendorExtensions>
      </ipxact:activeInterface>
      <ipxact:activeInterface componentRef="mem0" busRef="slave"/>
      <ipxact:activeInterface componentRef="mem0" busRef="slave2"/>
      <ipxact:hierInterface busRef="top_master">
        <ipxact:isPresent>0</ipxact:isPresent>
        <ipxact:description>out</ipxact:description>
        <ipxact:vendorExtensions>
          <corvena:route>
            <corvena:position x="7" y="8"/>
          </corvena:route>
          <other:mark/>
        </ipxact:vendorExtensions>
      </ipxact:hierInterface>
      <ipxact:hierInterface busRef="top_slave"/>
      <ipxact:vendorExtensions>
        <corvena:offPage/>
        <other:connection colour="red"/>
      </ipxact:vendorExtensions>
    </ipxact:interconnection>
    <ipxact:monitorInterconnection>
      <ipxact:name>watch</ipxact:name>
      <ipxact:displayName>Watch</ipxact:displayName>
      <ipxact:description>Monitors the bus</ipxact:description>
      <ipxact:isPresent>1</ipxact:isPresent>
      <ipxact:monitoredActiveInterface componentRef="mem0" busRef="slave" path="/top/mem0">
        <ipxact:description>watched</ipxact:description>
        <ipxact:vendorExtensions>
          <other:mark/>
        </ipxact:vendorExtensions>
      </ipxact:monitoredActiveInterface>
      <ipxact:monitorInterface componentRef="cpu0" busRef="monitor" path="/top/cpu0">
        <ipxact:description>watcher</ipxact:description>
        <ipxact:vendorExtensions>
          <corvena:route>
            <corvena:position x="5" y="6"/>
          </corvena:route>
        </ipxact:vendorExtensions>
        <ipxact:isPresent>1</ipxact:isPresent>
      </ipxact:monitorInterface>
    </ipxact:monitorInterconnection>
  </ipxact:interconnections>
  <ipxact:adHocConnections>
    <ipxact:adHocConnection>
      <ipxact:name>clocks</ipxact:name>
      <ipxact:displayName>Clocks</ipxact:displayName>
      <ipxact:description>Clock wire</ipxact:description>
      <ipxact:isPresent>1</ipxact:isPresent>
      <ipxact:tiedValue>0</ipxact:tiedValue>
      <ipxact:portReferences>
        <ipxact:internalPortReference componentRef="cpu0" portRef="data">
          <ipxact:isPresent>1</ipxact:isPresent>
          <ipxact:partSelect>
            <ipxact:range>
              <ipxact:left>7</ipxact:left>
              <ipxact:right>0</ipxact:right>
            </ipxact:range>
          </ipxact:partSelect>
        </ipxact:internalPortReference>
        <ipxact:internalPortReference componentRef="mem0" portRef="bank">
          <ipxact:partSelect>
            <ipxact:indices>
              <ipxact:index>1</ipxact:index>
              <ipxact:index>2</ipxact:index>
            </ipxact:indices>
            <ipxact:range>
              <ipxact:left>3</ipxact:left>
              <ipxact:right>0</ipxact:right>
            </ipxact:range>
          </ipxact:partSelect>
        </ipxact:internalPortReference>
        <ipxact:externalPortReference portRef="top_clk">
          <ipxact:isPresent>1</ipxact:isPresent>
          <ipxact:partSelect>
            <ipxact:indices>
              <ipxact:index>0</ipxact:index>
            </ipxact:indices>
          </ipxact:partSelect>
        </ipxact:externalPortReference>
      </ipxact:portReferences>
      <ipxact:vendorExtensions>
        <corvena:offPage/>
        <corvena:route>
          <corvena:position x="10" y="-3"/>
        </corvena:route>
        <other:wire/>
      </ipxact:vendorExtensions>
    </ipxact:adHocConnection>
  </ipxact:adHocConnections>
  <ipxact:description>A design with everything</ipxact:description>
  <ipxact:parameters>
    <ipxact:parameter parameterId="p1" resolve="user">
      <ipxact:name>depth</ipxact:name>
      <ipxact:value>4</ipxact:value>
    </ipxact:parameter>
  </ipxact:parameters>
  <ipxact:assertions>
    <ipxact:assertion>
      <ipxact:name>deep</ipxact:name>
      <ipxact:assert>1</ipxact:assert>
    </ipxact:assertion>
  </ipxact:assertions>
  <ipxact:vendorExtensions>
    <other:designData>kept</other:designData>
  </ipxact:vendorExtensions>
</ipxact:design>
)";

// Shaped like the standard's sample design: comments stand among the items of every list.
const char* const COMMENTED_DESIGN = R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- top comment -->
<ipxact:design xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>accellera.org</ipxact:vendor>
  <ipxact:library>Sample</ipxact:library>
  <ipxact:name>SampleDesign</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <!-- two instances -->
  <ipxact:componentInstances>
    <!-- the first -->
    <ipxact:componentInstance>
      <ipxact:instanceName>U1</ipxact:instanceName>
      <ipxact:componentRef vendor="accellera.org" library="Sample" name="SampleComponent" version="1.0"/>
    </ipxact:componentInstance>
    <ipxact:componentInstance>
      <ipxact:instanceName>U2</ipxact:instanceName>
      <ipxact:componentRef vendor="accellera.org" library="Sample" name="SampleComponent" version="1.0"/>
    </ipxact:componentInstance>
  </ipxact:componentInstances>
  <ipxact:interconnections>
    <!-- a connection -->
    <ipxact:interconnection>
      <ipxact:name>TwoIntfs</ipxact:name>
      <!-- the start -->
      <ipxact:activeInterface componentRef="U1" busRef="Master">
        <ipxact:excludePorts>
          <!-- left out -->
          <ipxact:excludePort>irq</ipxact:excludePort>
        </ipxact:excludePorts>
      </ipxact:activeInterface>
      <ipxact:activeInterface componentRef="U2" busRef="Slave"/>
    </ipxact:interconnection>
    <!-- a monitor -->
    <ipxact:monitorInterconnection>
      <ipxact:name>MonitorConnection</ipxact:name>
      <ipxact:monitoredActiveInterface componentRef="U2" busRef="Slave"/>
      <ipxact:monitorInterface componentRef="U2" busRef="Monitor"/>
    </ipxact:monitorInterconnection>
  </ipxact:interconnections>
  <ipxact:adHocConnections>
    <!-- one -->
    <!-- two -->
    <ipxact:adHocConnection>
      <ipxact:name>SimpleWire</ipxact:name>
      <ipxact:portReferences>
        <!-- three -->
        <ipxact:internalPortReference componentRef="U1" portRef="anotherPort"/>
        <ipxact:internalPortReference componentRef="U2" portRef="status">
          <ipxact:partSelect>
            <ipxact:range><ipxact:left>7</ipxact:left><ipxact:right>4</ipxact:right></ipxact:range>
          </ipxact:partSelect>
        </ipxact:internalPortReference>
      </ipxact:portReferences>
    </ipxact:adHocConnection>
    <!-- four -->
    <ipxact:adHocConnection>
      <ipxact:name>TieOpen</ipxact:name>
      <ipxact:tiedValue>open</ipxact:tiedValue>
      <ipxact:portReferences>
        <ipxact:internalPortReference componentRef="U1" portRef="status"/>
      </ipxact:portReferences>
    </ipxact:adHocConnection>
    <!-- five -->
  </ipxact:adHocConnections>
</ipxact:design>
)";

// Parses the text into a DOM document first, since the reader works on the document and not on
// bytes. DOM keeps comments as child nodes, which is what COMMENTED_DESIGN is about: its
// adHocConnections element has six child nodes, four comments and two connections. A reader that
// took child nodes for items would go wrong there. The DesignReader is made anew for each call, so
// nothing carries over from one document to the next.
inline QSharedPointer<Design> read(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    return DesignReader().createDesignFrom(document);
}

// Gives the whole document as bytes, laid out with line breaks. The writer object lives for one
// call, so two calls with the same design start from the same state and their results can be
// compared directly.
inline QByteArray write(QSharedPointer<Design> design)
{
    // Declared before the stream writer, which keeps a pointer to this array and does not own it.
    // In this order the array outlives the writer.
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    // A negative number asks Qt for tabs in place of spaces, so -1 means one tab per level. It has
    // an effect just because auto formatting is switched on above. The fixtures are indented with
    // two blanks, so a written text differs from its source in layout, and the two are to be
    // compared through describe().
    writer.setAutoFormattingIndent(-1);
    DesignWriter().writeDesign(writer, design);
    return text;
}

// The elements with their sorted attributes and texts, one line each, comments and the root's
// namespace attributes left out: two documents with the same lines hold the same content in
// the same order.
inline void describe(const QDomElement& element, const QString& indent, QStringList& lines)
{
    // Attributes are gathered as "name=value" strings and not added to the line at once, because
    // they must be sorted before they are joined.
    QStringList attributes;
    // QDomNamedNodeMap promises no particular order, so the index below is good for visiting the
    // attributes but says nothing about their place in the text.
    const QDomNamedNodeMap map = element.attributes();
    for (int i = 0; i < map.count(); ++i)
    {
        const QString name = map.item(i).nodeName();
        // The prefix test catches a plain xmlns as well as xmlns:ipxact and the like. It runs at
        // each level, so a declaration on an inner element is left out too. A writer may therefore
        // declare its namespaces in another order or place without changing the lines. Other
        // attributes, xml:id among them, stay in.
        if (!name.startsWith("xmlns") && name != "xsi:schemaLocation")
        {
            attributes.append(name + "=" + map.item(i).nodeValue());
        }
    }
    // Makes the line independent of attribute order. The reference to the cpu component, written
    // as vendor, library, name, version, becomes "library=ip name=cpu vendor=acme version=1.0"
    // whichever way round the source has them.
    std::sort(attributes.begin(), attributes.end());
    QString text;
    // Looks at direct children alone; text inside child elements is left to the recursive calls
    // below and so lands on their own lines.
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        if (child.isText())
        {
            // Each piece is trimmed and the pieces are joined without a blank. Text split by a
            // comment, such as "a", comment, "b", gives "ab", the same as unsplit "ab". Where a
            // piece stood among child elements is not recorded.
            text += child.nodeValue().trimmed();
        }
    }
    // The line goes in before those of the children, so the list follows document order. Both
    // blanks are added even when a part is empty: a tiedValue of 0 without attributes shows two
    // blanks before the 0, and an element without text ends in a blank. Since both sides are built
    // alike, this does no harm to a comparison.
    lines.append(indent + element.tagName() + " " + attributes.join(' ') + " " + text);
    // A second pass, over elements this time, keeps siblings in their order. That matters for
    // FULL_DESIGN, where isPresent opens an activeInterface but closes a monitorInterface, after
    // its vendor extensions: a writer that put it elsewhere would give the same lines in another
    // sequence. Comments are taken up by neither pass.
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
    {
        // The deeper indent makes nesting part of the comparison. An element that slipped out of
        // its parent to become the next sibling would keep its place in the list but lose two
        // blanks.
        describe(child, indent + "  ", lines);
    }
}

// Parses a text and describes it from the root down. This is the form for a test to call; the
// other overload needs a list to add to.
inline QStringList describe(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    QStringList lines;
    // Starting at the root element leaves out what stands before it, such as the XML declaration
    // and the top comment of COMMENTED_DESIGN. The empty indent puts the root at the left edge. A
    // document without a root still gives one line, made of the two separating blanks, so the
    // result is not an empty list.
    describe(document.documentElement(), QString(), lines);
    return lines;
}
}
