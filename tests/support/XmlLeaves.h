#pragma once

#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QDomProcessingInstruction>
#include <QHash>
#include <QStringList>

#include <algorithm>

// The leaves of a document, in document order, for comparing a written document with the one it
// was read from: one line per attribute ("path@name=value", an element's attributes in name
// order), per text that is not only blanks ("path=text"), per comment ("path<!--text-->"), per
// processing instruction ("path<?target data?>") and per element that holds none of these nor
// any element ("path"). A path names each element from the root with
// its index among its siblings of that name: "/ipxact:component[0]/ipxact:model[0]/ipxact:ports[0]".
namespace XmlLeaves
{
inline QStringList of(const QByteArray& xml)
{
    QDomDocument document;
    if (!XmlParser::parse(xml, document))
    {
        return {QStringLiteral("(not well-formed)")};
    }

    struct Entry
    {
        QDomNode node;
        // The element's own path, or the path of the element holding another node.
        QString path;
    };
    const QDomElement root = document.documentElement();
    QVector<Entry> stack{{root, QStringLiteral("/") + root.tagName() + QStringLiteral("[0]")}};
    QStringList leaves;
    while (!stack.isEmpty())
    {
        const Entry entry = stack.takeLast();
        const QDomNode& node = entry.node;
        if (node.isComment())
        {
            leaves.append(entry.path + QStringLiteral("<!--") + node.nodeValue() + QStringLiteral("-->"));
            continue;
        }
        if (node.isProcessingInstruction())
        {
            const QDomProcessingInstruction instruction = node.toProcessingInstruction();
            leaves.append(entry.path + QStringLiteral("<?") + instruction.target() + QLatin1Char(' ') +
                instruction.data() + QStringLiteral("?>"));
            continue;
        }
        if (!node.isElement())
        {
            leaves.append(entry.path + QLatin1Char('=') + node.nodeValue());
            continue;
        }

        const QDomNamedNodeMap attributes = node.attributes();
        QStringList attributeLines;
        for (int i = 0; i < attributes.count(); ++i)
        {
            attributeLines.append(entry.path + QLatin1Char('@') + attributes.item(i).nodeName() +
                QLatin1Char('=') + attributes.item(i).nodeValue());
        }
        attributeLines.sort();
        leaves += attributeLines;

        QHash<QString, int> counts;
        QVector<Entry> children;
        for (QDomNode child = node.firstChild(); !child.isNull(); child = child.nextSibling())
        {
            if (child.isElement())
            {
                const QString name = child.nodeName();
                children.append({child, entry.path + QLatin1Char('/') + name + QLatin1Char('[') +
                        QString::number(counts[name]++) + QLatin1Char(']')});
            }
            else if (child.isComment() || child.isProcessingInstruction() ||
                ((child.isText() || child.isCDATASection()) && !child.nodeValue().trimmed().isEmpty()))
            {
                children.append({child, entry.path});
            }
        }
        // An element that holds nothing is a leaf of its own.
        if (children.isEmpty())
        {
            leaves.append(entry.path);
        }
        // Last first, so that they come off the stack in document order.
        std::reverse(children.begin(), children.end());
        stack += children;
    }
    return leaves;
}

// The lines of from that in does not hold, each counted as often as it occurs.
inline QStringList missing(const QStringList& from, const QStringList& in)
{
    QHash<QString, int> available;
    for (const QString& line : in)
    {
        ++available[line];
    }
    QStringList result;
    for (const QString& line : from)
    {
        if (available.value(line) > 0)
        {
            --available[line];
        }
        else
        {
            result.append(line);
        }
    }
    return result;
}
}
