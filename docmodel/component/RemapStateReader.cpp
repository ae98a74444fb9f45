#include "RemapStateReader.h"

#include "ComponentXml.h"
#include "RemapState.h"

#include <docmodel/common/NameGroupReader.h>

#include <QDomElement>
#include <QDomNodeList>

RemapStateReader::RemapStateReader(QObject* parent) : CommonItemsReader(parent)
{
}

RemapStateReader::~RemapStateReader() = default;

QSharedPointer<RemapState> RemapStateReader::createRemapStateFrom(const QDomNode& remapStateNode) const
{
    QSharedPointer<RemapState> remapState(new RemapState());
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
    const QDomNodeList portNodes = list.elementsByTagName(QStringLiteral("ipxact:remapPort"));
    for (int i = 0; i < portNodes.count(); ++i)
    {
        const QDomElement portElement = portNodes.at(i).toElement();
        QSharedPointer<RemapPort> remapPort(new RemapPort(portElement.attribute(QStringLiteral("portRef"))));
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
        remapPort->setPortIndex(ComponentXml::textOf(index));
    }
}

void RemapStateReader::parseRemapPortValue(const QDomNode& remapPortNode, QSharedPointer<RemapPort> remapPort) const
{
    remapPort->setValue(ComponentXml::textOf(remapPortNode.firstChildElement(QStringLiteral("ipxact:value"))));
}
