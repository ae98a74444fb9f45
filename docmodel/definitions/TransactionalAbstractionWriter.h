/*
 * Declares a writer with no fields of its own: one public call emits the whole element, and the
 * private const helpers each add a part of it to the stream passed in.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/definitions/TransactionalAbstraction.h>

#include <QObject>
#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes the "ipxact:transactional" element of a logical port.
class DOCMODEL_EXPORT TransactionalAbstractionWriter : public QObject
{
public:
    explicit TransactionalAbstractionWriter(QObject* parent = nullptr);

    void writeTransactional(QXmlStreamWriter& writer, QSharedPointer<TransactionalAbstraction> transactional) const;

private:
    void writeQualifier(QXmlStreamWriter& writer, const Qualifier& qualifier) const;
    // Writes nothing for a null port, so callers can pass an absent side as it is.
    void writeTransactionalPort(QXmlStreamWriter& writer, const QString& elementName,
        QSharedPointer<TransactionalPort> port) const;
    void writeTransactionalPortContent(QXmlStreamWriter& writer, QSharedPointer<TransactionalPort> port) const;
    void writeKind(QXmlStreamWriter& writer, const QString& kind) const;
};
