#pragma once

#include "Port.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes a port as one "ipxact:port" element in the order of the standard.
class DOCMODEL_EXPORT PortWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit PortWriter(QObject* parent = nullptr);
    ~PortWriter() override = default;

    void writePort(QXmlStreamWriter& writer, QSharedPointer<Port> port) const;

private:
    void writeWire(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const;
    void writeVector(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const;
    void writeWireTypeDefinitions(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const;
    void writeSingleTypeDefinition(QXmlStreamWriter& writer, QSharedPointer<WireTypeDef> entry,
                                   const QString& elementName, const QString& flagAttribute) const;
    void writeWireDefaultValue(QXmlStreamWriter& writer, QSharedPointer<Wire> wire) const;

    void writeTransactional(QXmlStreamWriter& writer, QSharedPointer<Transactional> transactional) const;
    void writeTransactionalKind(QXmlStreamWriter& writer, const QString& kind) const;
    void writeTransactionalBusWidth(QXmlStreamWriter& writer, const QString& busWidth) const;
    void writeTransactionalTypeDefinitions(QXmlStreamWriter& writer,
                                           QSharedPointer<Transactional> transactional) const;
    void writeTransactionalMinMaxConnections(QXmlStreamWriter& writer,
                                             QSharedPointer<Transactional> transactional) const;

    void writeArrays(QXmlStreamWriter& writer, QSharedPointer<QList<QSharedPointer<Array>>> arrays) const;
};
