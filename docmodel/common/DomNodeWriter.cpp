#include "DomNodeWriter.h"

#include "RetainedOutput.h"
#include "XmlUtils.h"

#include <QDomNode>
#include <QDomProcessingInstruction>
#include <QVarLengthArray>
#include <QXmlStreamWriter>

#include <algorithm>

namespace
{
// Beyond this many, a document's retained output takes an element's attributes aside.
const int MANY_ATTRIBUTES = 256;

// Whether the element's children are its text: it holds character data, or nothing but nodes
// such as comments. Only between the children of other elements may the writer lay out.
bool holdsText(const QDomNode& element)
{
    bool holdsElements = false;
    for (QDomNode child = element.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        // A CDATA section counts as text.
        if (child.isText() || child.isEntityReference())
        {
            return true;
        }
        holdsElements = holdsElements || child.isElement();
    }
    return !holdsElements;
}

// Whether the writer would put a line break and indentation before the node, unless it follows
// character data.
bool isLaidOut(const QDomNode& node)
{
    return node.isElement() || node.isComment() || node.isProcessingInstruction();
}

bool followsText(const QDomNode& node)
{
    const QDomNode previous = node.previousSibling();
    return previous.isText() || previous.isEntityReference();
}
}

// Walks the tree in document order without recursion, so no depth of a kept element can
// exhaust the stack.
void DomNodeWriter::write(QXmlStreamWriter& writer, const QDomNode& node)
{
    // For each element entered, whether its children are its text.
    QVarLengthArray<bool, 32> inText;
    QDomNode current = node;
    while (!current.isNull())
    {
        if (!inText.isEmpty() && inText.last() && isLaidOut(current) && !followsText(current))
        {
            XmlUtils::continueText(writer);
        }
        if (open(writer, current) && current.hasChildNodes())
        {
            inText.append(current.isElement() && holdsText(current));
            current = current.firstChild();
            continue;
        }
        close(writer, current);
        while (current != node && current.nextSibling().isNull())
        {
            const bool endsInNode = isLaidOut(current);
            current = current.parentNode();
            const bool parentInText = inText.last();
            inText.removeLast();
            if (parentInText && endsInNode)
            {
                XmlUtils::continueText(writer);
            }
            close(writer, current);
        }
        if (current == node)
        {
            return;
        }
        current = current.nextSibling();
    }
}

// Writes what comes before the node's children; true when the node can hold children.
bool DomNodeWriter::open(QXmlStreamWriter& writer, const QDomNode& node)
{
    switch (node.nodeType())
    {
    case QDomNode::ElementNode:
        writer.writeStartElement(node.nodeName());
        writeAttributes(writer, node);
        return true;
    case QDomNode::TextNode:
        writer.writeCharacters(node.nodeValue());
        return false;
    case QDomNode::CDATASectionNode:
        // Dropped here, since dropping them from the written section could close it early.
        writer.writeCDATA(XmlUtils::withoutForbiddenCharacters(node.nodeValue()));
        return false;
    case QDomNode::CommentNode:
        XmlUtils::writeComment(writer, node.nodeValue());
        return false;
    case QDomNode::ProcessingInstructionNode:
    {
        const QDomProcessingInstruction instruction = node.toProcessingInstruction();
        XmlUtils::writeProcessingInstruction(writer, instruction.target(), instruction.data());
        return false;
    }
    case QDomNode::EntityReferenceNode:
        writer.writeEntityReference(node.nodeName());
        return false;
    case QDomNode::DocumentNode:
    case QDomNode::DocumentFragmentNode:
        return true;
    default:
        return false;
    }
}

void DomNodeWriter::close(QXmlStreamWriter& writer, const QDomNode& node)
{
    if (node.isElement())
    {
        writer.writeEndElement();
    }
}

void DomNodeWriter::writeAttributes(QXmlStreamWriter& writer, const QDomNode& element)
{
    // The DOM keeps no attribute order, so a fixed one makes the output reproducible:
    // namespace declarations first, then the other attributes, each by name.
    QVector<QPair<QString, QString>> declarations;
    QVector<QPair<QString, QString>> others;
    for (const auto& attribute : XmlUtils::attributesOf(element))
    {
        const QString& name = attribute.first;
        const bool isDeclaration = name == QLatin1String("xmlns") || name.startsWith(QLatin1String("xmlns:"));
        (isDeclaration ? declarations : others).append(attribute);
    }
    std::sort(declarations.begin(), declarations.end());
    std::sort(others.begin(), others.end());
    const QVector<QPair<QString, QString>> ordered = declarations + others;
    if (ordered.size() > MANY_ATTRIBUTES && RetainedOutput::deferAttributes(writer, ordered))
    {
        return;
    }
    for (const auto& attribute : ordered)
    {
        writer.writeAttribute(attribute.first, attribute.second);
    }
}
