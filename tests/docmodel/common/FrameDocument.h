/*
 * Reads a document into a small concrete document type, writes it back and lists its modelled
 * content as lines of text. The reader passes the root element through the parsing steps inherited
 * from DocumentReader and hands the children outside the frame to a RetainedElements member. The
 * writer then interleaves that retained content with the frame elements. A test can therefore
 * compare the written bytes, the described lines or both after a round trip.
 */
#pragma once

// A minimal document kind for the frame's tests: any document whose own content is not
// modelled but kept, so that the frame alone decides what comes back. Its type is that of the
// root element.

#include <docmodel/common/Assertion.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/DocumentReader.h>
#include <docmodel/common/DocumentWriter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/Vector.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/common/Array.h>

#include <QDomDocument>
#include <QXmlStreamWriter>

namespace FrameDocument
{
// The order matters: the writer takes the first four names as the identifier group by position,
// with mid(0, 4). The whole list also tells the reader which children of the root are not to be
// retained.
const QStringList FRAME_ELEMENTS = {"ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version",
    "ipxact:description", "ipxact:parameters", "ipxact:assertions", "ipxact:vendorExtensions"};

class Kind : public Document
{
public:
    Kind() = default;
    Kind(const Kind& other) = default;
    Kind& operator=(const Kind& other) = default;

    // The defaulted copy constructor does the work, so the clone carries the retained content
    // along with what the base class copies.
    QSharedPointer<Document> clone() const override { return QSharedPointer<Document>(new Kind(*this)); }
    QStringList getDependentFiles() const override { return {}; }
    QList<VLNV> getDependentVLNVs() const override { return {}; }

    RetainedElements retained;
};

class Reader : public DocumentReader
{
public:
    QSharedPointer<Kind> createFrom(const QDomDocument& file) const
    {
        QSharedPointer<Kind> document(new Kind());
        parseTopComments(file, document);
        parseXMLProcessingInstructions(file, document);

        // Called without a name, firstChildElement skips comments and processing instructions in
        // front of the root and yields the root element itself.
        const QDomElement root = file.firstChildElement();
        parseNamespaceDeclarations(root, document);
        // The root tag is kept only as the type inside the VLNV. The writer gets the tag name back
        // from there through getTypestr.
        parseVLNVElements(root, document, VLNV::string2Type(root.tagName()));
        document->retained.retainUnknownChildren(root, FRAME_ELEMENTS);
        parseDescription(root, document);
        parseParameters(root, document);
        parseAssertions(root, document);
        parseCorvenaAndVendorExtensions(root, document);
        return document;
    }
};

class Writer : public DocumentWriter
{
public:
    void write(QXmlStreamWriter& writer, QSharedPointer<Kind> document) const
    {
        writer.writeStartDocument();
        // Comments and instructions go out before the root's start tag is written, which keeps
        // them outside the root element.
        writeTopComments(writer, document);
        writeXMLProcessingInstructions(writer, document);

        writer.writeStartElement(document->getVlnv().getTypestr());
        // Namespace declarations belong to the start tag, so they must be written before any child
        // closes it.
        writeNamespaceDeclarations(writer, document);
        const RetainedElements& retained = document->retained;
        // Content filed under the empty name comes before all frame elements. Content filed under
        // a frame name follows the place of that element.
        retained.write(writer, QString());
        writeVLNVElements(writer, document->getVlnv());
        // The identifier is written in one call, so content retained under any of its four names
        // comes out after the whole group. What is filed under ipxact:library, for example,
        // follows the version and does not stand between library and name.
        for (const QString& name : FRAME_ELEMENTS.mid(0, 4))
        {
            retained.write(writer, name);
        }
        writeDescription(writer, document);
        retained.write(writer, "ipxact:description");
        writeParameters(writer, document);
        retained.write(writer, "ipxact:parameters");
        writeAssertions(writer, document);
        retained.write(writer, "ipxact:assertions");
        writeVendorExtensions(writer, document);
        retained.write(writer, "ipxact:vendorExtensions");
        writer.writeEndElement();
        writer.writeEndDocument();
    }
};

inline QSharedPointer<Kind> read(const QByteArray& xml)
{
    QDomDocument file;
    XmlParser::parse(xml, file);
    return Reader().createFrom(file);
}

inline QByteArray write(QSharedPointer<Kind> document)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    Writer().write(writer, document);
    return text;
}

// Every field of the model as text, so that two models can be compared.
inline QStringList describe(QSharedPointer<Document> document)
{
    QStringList lines;
    lines << "vlnv " + document->getVlnv().toString(":") + " " + document->getVlnv().getTypestr();
    lines << "description " + document->getDescription();
    lines << "comments " + document->getTopComments().join('|');
    for (const auto& pair : document->getXmlProcessingInstructions())
    {
        lines << "instruction " + pair.first + " " + pair.second;
    }
    for (const auto& pair : document->getXmlNameSpaces())
    {
        lines << "namespace " + pair.first + " " + pair.second;
    }
    for (const auto& parameter : *document->getParameters())
    {
        // The four fixed fields come first even when they are empty, so positions stay stable. A
        // parameter named p with only the value 3 starts as "parameter p|||3".
        QStringList fields{parameter->name(), parameter->displayName(), parameter->description(),
            parameter->getValue()};
        for (const QString& name : parameter->getAttributeNames())
        {
            fields << name + "=" + parameter->getAttribute(name);
        }
        for (const QString& name : parameter->getValueAttributeNames())
        {
            // The prefix keeps an attribute of the value element apart from an attribute of the
            // same name on the parameter.
            fields << "value " + name + "=" + parameter->getValueAttribute(name);
        }
        for (const auto& vector : *parameter->getVectors())
        {
            fields << "vector " + vector->getLeft() + ":" + vector->getRight();
        }
        for (const auto& array : *parameter->getArrays())
        {
            fields << "array " + array->getLeft() + ":" + array->getRight();
        }
        for (const auto& extension : *parameter->getVendorExtensions())
        {
            QString text;
            // A new writer without formatting is used for each extension, so indentation added by
            // a writer cannot make two equal models differ.
            QXmlStreamWriter writer(&text);
            extension->write(writer);
            fields << "extension " + text;
        }
        lines << "parameter " + fields.join('|');
    }
    for (const auto& assertion : *document->getAssertions())
    {
        lines << "assertion " + QStringList{assertion->name(), assertion->displayName(),
            assertion->description(), assertion->getAssert()}.join('|');
    }
    for (const auto& extension : *document->getVendorExtensions())
    {
        QString text;
        QXmlStreamWriter writer(&text);
        extension->write(writer);
        lines << "extension " + extension->type() + " " + text;
    }
    return lines;
}
}
