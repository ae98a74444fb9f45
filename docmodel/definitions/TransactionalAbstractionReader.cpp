/*
 * Builds a TransactionalAbstraction from its DOM element: the qualifier, then the onSystem
 * entries, then the optional onMaster and onSlave. The three kinds of side share
 * parseTransactionalPort, and a system entry gets its group on top. Absent sides are no error:
 * master and slave stay null and the system list stays empty. Each call returns a new object, and
 * the reader keeps no hold on it.
 */
#include "TransactionalAbstractionReader.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/ProtocolReader.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/definitions/QualifierXml.h>

#include <QDomElement>

TransactionalAbstractionReader::TransactionalAbstractionReader(QObject* parent):
    QObject(parent)
{
}

QSharedPointer<TransactionalAbstraction> TransactionalAbstractionReader::createTransactionalAbstractionFrom(
    const QDomNode& transactionalElement) const
{
    // A node that is not an element converts to a null element, whose child lookups are null too,
    // so neither master nor slave gets set.
    const QDomElement element = transactionalElement.toElement();
    QSharedPointer<TransactionalAbstraction> transactional(new TransactionalAbstraction());

    parseQualifier(element, transactional);

    for (const QDomElement& systemElement : ItemElements::find(element, QStringLiteral("ipxact:onSystem")))
    {
        QSharedPointer<TransactionalPort> systemPort = parseTransactionalPort(systemElement);
        // The group is set here and not in parseTransactionalPort, because that method also serves
        // master and slave.
        systemPort->setSystemGroup(childText(systemElement, QStringLiteral("ipxact:group")));
        transactional->addSystemPort(systemPort);
    }

    const QDomElement masterElement = element.firstChildElement(QStringLiteral("ipxact:onMaster"));
    // The element's existence is what counts: an empty ipxact:onMaster still creates a port, and
    // hasMasterPort is then true.
    if (!masterElement.isNull())
    {
        transactional->setMasterPort(parseTransactionalPort(masterElement));
    }
    const QDomElement slaveElement = element.firstChildElement(QStringLiteral("ipxact:onSlave"));
    if (!slaveElement.isNull())
    {
        transactional->setSlavePort(parseTransactionalPort(slaveElement));
    }
    return transactional;
}

void TransactionalAbstractionReader::parseQualifier(const QDomElement& transactionalElement,
    QSharedPointer<TransactionalAbstraction> transactional) const
{
    // The false argument marks a port that is not a wire, so only address and data are read. An
    // absent qualifier is passed on as a null element.
    transactional->setQualifier(
        QualifierXml::read(transactionalElement.firstChildElement(QStringLiteral("ipxact:qualifier")), false));
}

QSharedPointer<TransactionalPort> TransactionalAbstractionReader::parseTransactionalPort(
    const QDomElement& portElement) const
{
    QSharedPointer<TransactionalPort> port(new TransactionalPort());
    // Must stay a named local: it then lives until the method returns and spans all the reads
    // below, whereas a temporary would end on this line.
    const RetentionScope retention(portElement, port->getRetainedElements());
    port->setPresence(PresenceTypes::str2Presence(childText(portElement, QStringLiteral("ipxact:presence")),
        PresenceTypes::UNSPECIFIED));
    port->setInitiative(childText(portElement, QStringLiteral("ipxact:initiative")));

    const QDomElement kindElement = portElement.firstChildElement(QStringLiteral("ipxact:kind"));
    QString kind = elementText(kindElement);
    // The text "custom" only points to the attribute of that name: with the attribute set to
    // "burst", the stored kind is "burst". Without the attribute it is empty.
    if (kind == QLatin1String("custom"))
    {
        kind = kindElement.attribute(QStringLiteral("custom"));
    }
    port->setKind(kind);

    port->setBusWidth(childText(portElement, QStringLiteral("ipxact:busWidth")));

    const QDomElement protocolElement = portElement.firstChildElement(QStringLiteral("ipxact:protocol"));
    // With no protocol element the port keeps the protocol state it was constructed with.
    if (!protocolElement.isNull())
    {
        ProtocolReader protocolReader(nullptr);
        port->setProtocol(protocolReader.createProtocolFrom(protocolElement));
    }
    return port;
}
