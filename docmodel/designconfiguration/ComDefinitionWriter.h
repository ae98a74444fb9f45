#pragma once

#include <docmodel/common/DocumentWriter.h>

#include <QSharedPointer>

class ComDefinition;

// Writes a COM definition document, from the XML declaration to the end.
class DOCMODEL_EXPORT ComDefinitionWriter : public DocumentWriter
{
    Q_OBJECT
public:
    explicit ComDefinitionWriter(QObject* parent = nullptr);

    void writeComDefinition(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const;
    void writeTransferTypes(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const;
    void writeProperties(QXmlStreamWriter& writer, QSharedPointer<ComDefinition> definition) const;
};
