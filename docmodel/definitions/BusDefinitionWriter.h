/*
 * Declares the counterpart of BusDefinitionReader. The public call takes the caller's stream
 * writer, and the private helpers work on the buffer's writer that writeDocumentContent() passes
 * down to them. The class adds no fields, so the definition travels along as a parameter.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentWriter.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes a bus definition as a whole document.
class DOCMODEL_EXPORT BusDefinitionWriter : public DocumentWriter
{
public:
    explicit BusDefinitionWriter(QObject* parent = nullptr);

    void writeBusDefinition(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;
    // This helper and the next four write nothing when their value is empty.
    void writeBroadcast(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;
    void writeExtends(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;
    void writeMaximumMasters(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;
    void writeMaximumSlaves(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;
    void writeSystemGroupNames(QXmlStreamWriter& writer, QSharedPointer<BusDefinition> busDefinition) const;
    QString bool2Str(bool value) const;
};
