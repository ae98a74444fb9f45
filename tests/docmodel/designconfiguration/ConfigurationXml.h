/*
 * Turns XML text into a design configuration and back, through the library's own parser, reader
 * and writer. A test can read a document, write it and read the result again to see what survives.
 * The XML comes from a file on disk or, where that gives nothing, from a built-in document of the
 * same shape.
 */
#pragma once

#include <docmodel/common/XmlParser.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationReader.h>
#include <docmodel/designconfiguration/DesignConfigurationWriter.h>

#include <QDomDocument>
#include <QFile>
#include <QXmlStreamWriter>

// Reading and writing whole design configurations the way the library does.
namespace ConfigurationXml
{
// The text goes through a DOM document first, since the reader works on that and not on the raw
// bytes.
inline QSharedPointer<DesignConfiguration> read(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    return DesignConfigurationReader().createDesignConfigurationFrom(document);
}

inline QByteArray write(QSharedPointer<DesignConfiguration> configuration)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    // A negative indent makes QXmlStreamWriter use tabs, here one for each level. Both format
    // settings must come before the first element is written.
    writer.setAutoFormattingIndent(-1);
    DesignConfigurationWriter().writeDesignConfiguration(writer, configuration);
    return text;
}

// A file that cannot be opened gives an empty array, the same as an empty file, so callers can
// test for emptiness to choose the built-in sample.
inline QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The shape of the standard's sample configuration, for where the sample itself is not at hand.
inline QByteArray sampleShape()
{
    // The raw string must open directly with the XML declaration, because XML allows nothing
    // before it, not even a line break. Comments stand ahead of the root, inside the abstractor
    // instances and between the configurations, so a reader that takes every child node for an
    // element would stumble. Of the three view configurations, U3 alone carries configurable
    // element values.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<!-- an example configuration -->
<ipxact:designConfiguration xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance"
    xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>accellera.org</ipxact:vendor>
  <ipxact:library>Sample</ipxact:library>
  <ipxact:name>SampleDesignConfiguration</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:generatorChainConfiguration vendor="accellera.org" library="Sample" name="SampleGeneratorChain" version="1.0">
    <ipxact:configurableElementValues>
      <ipxact:configurableElementValue referenceId="genParm1">7</ipxact:configurableElementValue>
    </ipxact:configurableElementValues>
  </ipxact:generatorChainConfiguration>
  <ipxact:interconnectionConfiguration>
    <ipxact:interconnectionRef>ExportTLM</ipxact:interconnectionRef>
    <ipxact:abstractorInstances>
      <!-- a comment among the groups -->
      <ipxact:abstractorInstance>
        <ipxact:instanceName>U_tlm2rtl</ipxact:instanceName>
        <ipxact:abstractorRef vendor="accellera.org" library="Sample" name="SampleAbstractor" version="1.0"/>
        <ipxact:viewName>default</ipxact:viewName>
      </ipxact:abstractorInstance>
    </ipxact:abstractorInstances>
  </ipxact:interconnectionConfiguration>
  <!-- RTL for U1 and U2, TLM for U3 -->
  <ipxact:viewConfiguration>
    <ipxact:instanceName>U1</ipxact:instanceName>
    <ipxact:view viewRef="RTLview"/>
  </ipxact:viewConfiguration>
  <ipxact:viewConfiguration>
    <ipxact:instanceName>U2</ipxact:instanceName>
    <ipxact:view viewRef="RTLview"/>
  </ipxact:viewConfiguration>
  <ipxact:viewConfiguration>
    <ipxact:instanceName>U3</ipxact:instanceName>
    <ipxact:view viewRef="TLMview">
      <ipxact:configurableElementValues>
        <ipxact:configurableElementValue referenceId="vdp">1</ipxact:configurableElementValue>
      </ipxact:configurableElementValues>
    </ipxact:view>
  </ipxact:viewConfiguration>
</ipxact:designConfiguration>
)";
}
}
