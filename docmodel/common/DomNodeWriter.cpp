#include "DomNodeWriter.h"

#include "XmlUtils.h"

#include <QDomNode>
#include <QDomProcessingInstruction>
#include <QStringList>
#include <QXmlStreamWriter>

void DomNodeWriter::write(QXmlStreamWriter& writer, const QDomNode& node)
{
    switch (node.nodeType())
    {
    case QDomNode::ElementNode:
        writeElement(writer, node);
        break;
    case QDomNode::TextNode:
        writer.writeCharacters(node.nodeValue());
        break;
    case QDomNode::CDATASectionNode:
        writer.writeCDATA(node.nodeValue());
        break;
    case QDomNode::CommentNode:
        XmlUtils::writeComment(writer, node.nodeValue());
        break;
    case QDomNode::ProcessingInstructionNode:
    {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        writer.writeProcessingInstruction(instruction.target(), instruction.data());
        break;
    }
    case QDomNode::EntityReferenceNode:
        writer.writeEntityReference(node.nodeName());
        break;
    case QDomNode::DocumentNode:
    case QDomNode::DocumentFragmentNode:
        writeChildren(writer, node);
        break;
    default:
        break;
    }
}

void DomNodeWriter::writeElement(QXmlStreamWriter& writer, const QDomNode& element)
{
    writer.writeStartElement(element.nodeName());
    writeAttributes(writer, element);
    writeChildren(writer, element);
    writer.writeEndElement();
}

void DomNodeWriter::writeAttributes(QXmlStreamWriter& writer, const QDomNode& element)
{
    // The DOM keeps no attribute order, so a fixed one makes the output reproducible:
    // namespace declarations first, then the other attributes, each by name.
    const QDomNamedNodeMap attributes = element.attributes();
    QStringList declarations;
    QStringList others;
    for (int i = 0; i < attributes.count(); ++i)
    {
        const QString name = attributes.item(i).nodeName();
        const bool isDeclaration = name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
        (isDeclaration ? declarations : others).append(name);
    }
    declarations.sort();
    others.sort();
    for (const QString& name : declarations + others)
    {
        writer.writeAttribute(name, attributes.namedItem(name).nodeValue());
    }
}

void DomNodeWriter::writeChildren(QXmlStreamWriter& writer, const QDomNode& node)
{
    for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        write(writer, child);
    }
}
