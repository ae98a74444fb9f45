#pragma once

#include "DocmodelExport.h"
#include "Protocol.h"

#include <QObject>
#include <QSharedPointer>

class QXmlStreamWriter;

// Writes a protocol as an "ipxact:protocol" element.
class DOCMODEL_EXPORT ProtocolWriter : public QObject
{
    Q_OBJECT

public:
    explicit ProtocolWriter(QObject* parent = nullptr);

    // A null protocol writes nothing.
    void writeProtocol(QXmlStreamWriter& writer, QSharedPointer<Protocol> protocol) const;

private:
    void writeProtocolType(QXmlStreamWriter& writer, QSharedPointer<Protocol> protocol) const;
    void writePayload(QXmlStreamWriter& writer, QSharedPointer<Protocol> protocol) const;
};
