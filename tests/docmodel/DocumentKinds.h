/*
 * Turns XML bytes into a document object and back for tests that work on whole files. Reading
 * parses the bytes into a DOM tree and lets the root element's tag decide which kind of document
 * DocumentIO builds. Writing sends the document through DocumentIO into a byte array in memory, so
 * no file on disk is involved.
 */
#pragma once

#include <docmodel/common/Document.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/Register.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <library/DocumentIO.h>

#include <QBuffer>
#include <QDomDocument>
#include <QXmlStreamWriter>

// Reading and writing a document of any of the eight kinds, chosen by its root element, the way
// the library writes files (formatted, UTF-8).
namespace DocumentKinds
{
inline QSharedPointer<Document> read(const QByteArray& xml)
{
    QDomDocument document;
    // Input that does not parse gives a null pointer, so a caller can tell it from a document
    // before using the result.
    if (!XmlParser::parse(xml, document))
    {
        return {};
    }
    return DocumentIO::read(VLNV::string2Type(document.documentElement().tagName()), document);
}

inline QByteArray write(const QSharedPointer<Document>& document)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    // The buffer has to be open for writing before the stream writer puts anything into it. It
    // fills the byte array declared above.
    buffer.open(QIODevice::WriteOnly);
    QXmlStreamWriter writer(&buffer);
    writer.setAutoFormatting(true);
    // A negative indent makes QXmlStreamWriter use tabs, here one for each nesting level.
    writer.setAutoFormattingIndent(-1);
    DocumentIO::write(writer, document);
    return bytes;
}
}
