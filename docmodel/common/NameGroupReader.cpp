#include "NameGroupReader.h"

#include "NameGroup.h"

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
    if (!nameGroup)
    {
        return;
    }
    nameGroup->setName(parseName(node));

    const QString displayName = parseDisplayName(node);
    if (!displayName.isEmpty())
    {
        nameGroup->setDisplayName(displayName);
    }
    const QString description = parseDescription(node);
    if (!description.isEmpty())
    {
        nameGroup->setDescription(description);
    }
}
