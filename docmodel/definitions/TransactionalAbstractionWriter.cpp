/*
 * Turns a TransactionalAbstraction into XML on a stream writer supplied by the caller.
 * writeTransactional opens the outer element and hands the same stream to its helpers, first for
 * the qualifier, then for the system, master and slave ports, whose common children come from
 * writeTransactionalPortContent. The helpers write at the stream's current position, so the order
 * of the calls is the order of the elements.
 */
#include "TransactionalAbstractionWriter.h"

#include <docmodel/common/ProtocolWriter.h>
#include <docmodel/definitions/QualifierXml.h>

TransactionalAbstractionWriter::TransactionalAbstractionWriter(QObject* parent):
    QObject(parent)
{
}

void TransactionalAbstractionWriter::writeTransactional(QXmlStreamWriter& writer,
    QSharedPointer<TransactionalAbstraction> transactional) const
{
    writer.writeStartElement(QStringLiteral("ipxact:transactional"));
    writeQualifier(writer, transactional->getQualifier());
    // Neither the list nor an entry may be null here, unlike the master and slave ports; an empty
    // list writes no element.
    for (const QSharedPointer<TransactionalPort>& systemPort : *transactional->getSystemPorts())
    {
        writer.writeStartElement(QStringLiteral("ipxact:onSystem"));
        systemPort->getRetainedElements().attachTo(writer);
        writer.writeTextElement(QStringLiteral("ipxact:group"), systemPort->getSystemGroup());
        writeTransactionalPortContent(writer, systemPort);
        writer.writeEndElement();
    }
    writeTransactionalPort(writer, QStringLiteral("ipxact:onMaster"), transactional->getMasterPort());
    writeTransactionalPort(writer, QStringLiteral("ipxact:onSlave"), transactional->getSlavePort());
    writer.writeEndElement();
}

void TransactionalAbstractionWriter::writeQualifier(QXmlStreamWriter& writer, const Qualifier& qualifier) const
{
    // Transactional ports carry data and address only.
    QualifierXml::write(writer, qualifier, false);
}

void TransactionalAbstractionWriter::writeTransactionalPort(QXmlStreamWriter& writer, const QString& elementName,
    QSharedPointer<TransactionalPort> port) const
{
    // A null port means that the side is absent, so not even an empty element is written.
    if (port.isNull())
    {
        return;
    }

    writer.writeStartElement(elementName);
    // Follows the start tag directly, while QXmlStreamWriter still accepts attributes, and comes
    // before the port's own children.
    port->getRetainedElements().attachTo(writer);
    writeTransactionalPortContent(writer, port);
    writer.writeEndElement();
}

void TransactionalAbstractionWriter::writeTransactionalPortContent(QXmlStreamWriter& writer,
    QSharedPointer<TransactionalPort> port) const
{
    const QString presence = PresenceTypes::presence2Str(port->getPresence());
    if (!presence.isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:presence"), presence);
    }
    if (!port->getInitiative().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:initiative"), port->getInitiative());
    }
    writeKind(writer, port->getKind());
    if (!port->getBusWidth().isEmpty())
    {
        writer.writeTextElement(QStringLiteral("ipxact:busWidth"), port->getBusWidth());
    }
    if (port->hasProtocol())
    {
        ProtocolWriter protocolWriter(nullptr);
        protocolWriter.writeProtocol(writer, port->getProtocol());
    }
}

void TransactionalAbstractionWriter::writeKind(QXmlStreamWriter& writer, const QString& kind) const
{
    static const QStringList standardKinds{QStringLiteral("tlm_port"), QStringLiteral("tlm_socket"),
        QStringLiteral("simple_socket"), QStringLiteral("multi_socket")};
    if (kind.isEmpty())
    {
        return;
    }

    // The match is case-sensitive, so "TLM_PORT" is treated as a custom kind.
    if (standardKinds.contains(kind))
    {
        writer.writeTextElement(QStringLiteral("ipxact:kind"), kind);
        return;
    }

    // A kind "my_port" becomes an element with the attribute custom="my_port" and the fixed text
    // "custom".
    writer.writeStartElement(QStringLiteral("ipxact:kind"));
    writer.writeAttribute(QStringLiteral("custom"), kind);
    writer.writeCharacters(QStringLiteral("custom"));
    writer.writeEndElement();
}
