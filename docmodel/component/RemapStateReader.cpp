#include "RemapStateReader.h"

#include "ComponentXml.h"
#include "RemapState.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

RemapStateReader::RemapStateReader(QObject* parent) : CommonItemsReader(parent)
{
}

RemapStateReader::~RemapStateReader() = default;

QSharedPointer<RemapState> RemapStateReader::createRemapStateFrom(const QDomNode& remapStateNode) const
{
    QSharedPointer<RemapState> remapState(new RemapState());
    const RetentionScope retention(remapStateNode.toElement(), remapState->getRetainedElements());
    parseNameGroup(remapStateNode, remapState);
    parseRemapPorts(remapStateNode, remapState);
    parseVendorExtensions(remapStateNode, remapState);
    return remapState;
}

void RemapStateReader::parseNameGroup(const QDomNode& remapStateNode, QSharedPointer<RemapState> remapState) const
{
    NameGroupReader().parseNameGroup(remapStateNode, remapState);
}

void RemapStateReader::parseRemapPorts(const QDomNode& remapStateNode, QSharedPointer<RemapState> remapState) const
{
    const QDomElement list = remapStateNode.firstChildElement(QStringLiteral("ipxact:remapPorts"));
    for (const QDomElement& portElement : ItemElements::find(list, QStringLiteral("ipxact:remapPort")))
    {
        QSharedPointer<RemapPort> remapPort(new RemapPort(portElement.attribute(QStringLiteral("portRef"))));
        const RetentionScope retention(portElement, remapPort->getRetainedElements());
        parseRemapPortIndex(portElement, remapPort);
        parseRemapPortValue(portElement, remapPort);
        remapState->getRemapPorts()->append(remapPort);
    }
}

void RemapStateReader::parseRemapPortIndex(const QDomNode& remapPortNode, QSharedPointer<RemapPort> remapPort) const
{
    const QDomElement index = remapPortNode.firstChildElement(QStringLiteral("ipxact:portIndex"));
    if (!index.isNull())
    {
        remapPort->setPortIndex(elementText(index));
    }
}

void RemapStateReader::parseRemapPortValue(const QDomNode& remapPortNode, QSharedPointer<RemapPort> remapPort) const
{
    remapPort->setValue(childText(remapPortNode, QStringLiteral("ipxact:value")));
}
