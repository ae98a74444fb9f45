/*
 * Declares a writer that puts an abstraction definition out through the QXmlStreamWriter its
 * caller supplies. The public call and the helpers for the document's larger parts take the whole
 * definition, while the port helpers take a single port. The class adds no fields and its write
 * methods are const, so writer and data travel through the calls as parameters.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentWriter.h>
#include <docmodel/definitions/AbstractionDefinition.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes an abstraction definition as a whole document.
class DOCMODEL_EXPORT AbstractionDefinitionWriter : public DocumentWriter
{
public:
    explicit AbstractionDefinitionWriter(QObject* parent = nullptr);

    void writeAbstractionDefinition(QXmlStreamWriter& writer, QSharedPointer<AbstractionDefinition> definition) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<AbstractionDefinition> definition) const;
    void writeBusType(QXmlStreamWriter& writer, QSharedPointer<AbstractionDefinition> definition) const;
    void writeExtends(QXmlStreamWriter& writer, QSharedPointer<AbstractionDefinition> definition) const;
    void writePorts(QXmlStreamWriter& writer, QSharedPointer<AbstractionDefinition> definition) const;
    void writePort(QXmlStreamWriter& writer, QSharedPointer<PortAbstraction> port) const;
    void writeWire(QXmlStreamWriter& writer, QSharedPointer<PortAbstraction> port) const;
    void writeTransactional(QXmlStreamWriter& writer, QSharedPointer<PortAbstraction> port) const;
};
