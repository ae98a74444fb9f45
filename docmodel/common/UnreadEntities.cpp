/*
 * Turns a parsed document's type declaration and its leftover entity references into messages for
 * the user. The tree is walked once to count the references by entity name. The declared external
 * entities are then matched against that map, each match being taken out of it, so that what
 * remains at the end are references no external declaration accounted for. This order keeps an
 * entity from being reported twice.
 */
#include "UnreadEntities.h"

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QMap>
#include <QObject>

namespace
{
struct Uses
{
    int firstLine = 0;
    int count = 0;
};

// The references the parser kept as they were, which are those it did not expand; the walk
// keeps its place in the tree itself, so a deep tree costs no stack.
QMap<QString, Uses> unexpandedReferences(const QDomDocument& document)
{
    QMap<QString, Uses> references;
    QDomNode node = document.firstChild();
    while (!node.isNull())
    {
        if (node.isEntityReference())
        {
            Uses& uses = references[node.nodeName()];
            uses.firstLine = uses.count == 0 ? node.lineNumber() : uses.firstLine;
            ++uses.count;
        }
        // The declarations are no uses.
        if (node.hasChildNodes() && !node.isDocumentType())
        {
            node = node.firstChild();
            continue;
        }
        // Climbs until a node has a next sibling. Past the document itself the parent is null,
        // which ends the outer loop too.
        while (!node.isNull() && node.nextSibling().isNull())
        {
            node = node.parentNode();
        }
        if (!node.isNull())
        {
            node = node.nextSibling();
        }
    }
    return references;
}

QString where(const Uses& uses)
{
    return uses.count == 1 ? QObject::tr("at line %1").arg(uses.firstLine)
                           : QObject::tr("%1 times, first at line %2").arg(uses.count).arg(uses.firstLine);
}

QString subject(const QString& source)
{
    return source.isEmpty() ? QObject::tr("The document") : QObject::tr("File %1").arg(source);
}
}

QStringList UnreadEntities::of(const QDomDocument& document, const QString& source)
{
    const QDomDocumentType type = document.doctype();
    // A document without a type declaration gives a null doctype, whose name is empty.
    if (type.name().isEmpty())
    {
        return QStringList();
    }

    QStringList messages;
    const QString file = subject(source);
    const QString definition = type.systemId().isEmpty() ? type.publicId() : type.systemId();
    if (!definition.isEmpty())
    {
        messages.append(QObject::tr("%1 names the external document type definition %2, which is not read.")
            .arg(file, definition));
    }

    QMap<QString, Uses> references = unexpandedReferences(document);
    const QDomNamedNodeMap entities = type.entities();
    for (int i = 0; i < entities.count(); ++i)
    {
        const QDomEntity entity = entities.item(i).toEntity();
        const QString location = entity.systemId().isEmpty() ? entity.publicId() : entity.systemId();
        // With neither a system nor a public identifier the entity is internal: its text stands in
        // the declaration itself, so there is nothing external to report.
        if (location.isEmpty())
        {
            continue;
        }
        const auto used = references.constFind(entity.nodeName());
        if (used == references.constEnd())
        {
            messages.append(QObject::tr("%1 declares the external entity %2 (%3), which is not read.")
                .arg(file, entity.nodeName(), location));
            continue;
        }
        messages.append(QObject::tr("%1 uses the external entity %2 (%3) %4, which is not read: the text it "
                                    "stands for is left out of the document.")
            .arg(file, entity.nodeName(), location, where(used.value())));
        // Taken out so that the last loop does not report it again as undeclared. The iterator
        // used is not touched after this.
        references.remove(entity.nodeName());
    }

    // Declared where nothing is read: in the external definition or an external parameter entity.
    for (auto reference = references.constBegin(); reference != references.constEnd(); ++reference)
    {
        messages.append(QObject::tr("%1 uses the entity %2 %3, whose declaration is not read: the text it stands "
                                    "for is left out of the document.")
            .arg(file, reference.key(), where(reference.value())));
    }
    return messages;
}
