#pragma once

#include "DocmodelExport.h"
#include "Protocol.h"

#include <QObject>
#include <QSharedPointer>

class QDomElement;
class QDomNode;

// Reads an "ipxact:protocol" element.
class DOCMODEL_EXPORT ProtocolReader : public QObject
{
    Q_OBJECT

public:
    explicit ProtocolReader(QObject* parent = nullptr);

    // Never null; a null node gives an empty protocol.
    QSharedPointer<Protocol> createProtocolFrom(const QDomNode& protocolNode) const;

private:
    void parseProtocolType(const QDomElement& protocolElement,
        QSharedPointer<Protocol> protocol) const;
    void parsePayload(const QDomElement& payloadElement, QSharedPointer<Protocol> protocol) const;
};
