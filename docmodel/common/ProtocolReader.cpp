/*
 * Builds a Protocol from its DOM element, first the protocol type and then the payload child.
 * Lookups go by tag name with the literal "ipxact:" prefix. Values are taken over unjudged, so an
 * invalid payload type reaches the model and is left for ProtocolValidator to report.
 */
#include "ProtocolReader.h"

#include "GenericVendorExtension.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/XmlBoolean.h>

#include <QDomElement>
#include <QDomNode>

ProtocolReader::ProtocolReader(QObject* parent) : QObject(parent)
{
}

QSharedPointer<Protocol> ProtocolReader::createProtocolFrom(const QDomNode& protocolNode) const
{
    QSharedPointer<Protocol> protocol(new Protocol());
    const QDomElement protocolElement = protocolNode.toElement();
    parseProtocolType(protocolElement, protocol);
    parsePayload(protocolElement.firstChildElement(QStringLiteral("ipxact:payload")), protocol);
    return protocol;
}

void ProtocolReader::parseProtocolType(const QDomElement& protocolElement,
    QSharedPointer<Protocol> protocol) const
{
    const QDomElement typeElement =
        protocolElement.firstChildElement(QStringLiteral("ipxact:protocolType"));
    QString protocolType = elementText(typeElement);
    // The text "custom" says that the name is in the attribute; without the attribute the name is
    // empty. Other text goes to the setter as it is, so "abc" as element text also ends up as a
    // custom protocol named "abc".
    if (protocolType == QLatin1String("custom"))
    {
        protocolType = typeElement.attribute(QStringLiteral("custom"));
    }
    protocol->setProtocolType(protocolType);
}

void ProtocolReader::parsePayload(const QDomElement& payloadElement,
    QSharedPointer<Protocol> protocol) const
{
    protocol->setPayloadName(childText(payloadElement, QStringLiteral("ipxact:name")));
    protocol->setPayloadType(childText(payloadElement, QStringLiteral("ipxact:type")));

    const QDomElement extension =
        payloadElement.firstChildElement(QStringLiteral("ipxact:extension"));
    // Two fields hold three cases: true sets the first, false sets the second, and a flag that is
    // neither leaves both unset.
    const XmlBoolean mandatory = XmlBoolean::of(extension, QStringLiteral("mandatory"));
    protocol->setPayloadExtension(elementText(extension), mandatory.isTrue());
    protocol->setPayloadExtensionMandatoryStated(mandatory.isFalse());

    const QDomElement extensions =
        payloadElement.firstChildElement(QStringLiteral("ipxact:vendorExtensions"));
    // Walks nodes rather than elements, so comments between the extensions are taken along in
    // their order.
    for (QDomNode child = extensions.firstChild(); !child.isNull(); child = child.nextSibling())
    {
        protocol->getVendorExtensions()->append(
            QSharedPointer<VendorExtension>(new GenericVendorExtension(child)));
    }
}
