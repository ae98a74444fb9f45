/*
 * Takes the three texts from the children of a DOM node, one at a time through childText or
 * together through ChildElements. The node overload of parseNameGroup only gathers the children
 * and hands them to the other overload, so the rules for missing texts stand in one place.
 */
#include "NameGroupReader.h"

#include "NameGroup.h"

#include <docmodel/common/ChildElements.h>
#include <docmodel/common/ChildText.h>

#include <QDomElement>

NameGroupReader::NameGroupReader(QObject* parent) : QObject(parent) {}

QString NameGroupReader::parseName(const QDomNode& node) const
{
    return childText(node, QStringLiteral("ipxact:name"));
}

QString NameGroupReader::parseDisplayName(const QDomNode& node) const
{
    return childText(node, QStringLiteral("ipxact:displayName"));
}

QString NameGroupReader::parseDescription(const QDomNode& node) const
{
    return childText(node, QStringLiteral("ipxact:description"));
}

void NameGroupReader::parseNameGroup(const QDomNode& node, QSharedPointer<NameGroup> nameGroup) const
{
    parseNameGroup(ChildElements(node), nameGroup);
}

void NameGroupReader::parseNameGroup(const ChildElements& children, QSharedPointer<NameGroup> nameGroup) const
{
    if (!nameGroup)
    {
        return;
    }
    nameGroup->setName(children.text(QStringLiteral("ipxact:name")));

    // A group that is filled a second time keeps its earlier display name or description when the
    // new element has none, though its name is replaced.
    const QString displayName = children.text(QStringLiteral("ipxact:displayName"));
    if (!displayName.isEmpty())
    {
        nameGroup->setDisplayName(displayName);
    }
    const QString description = children.text(QStringLiteral("ipxact:description"));
    if (!description.isEmpty())
    {
        nameGroup->setDescription(description);
    }
}
