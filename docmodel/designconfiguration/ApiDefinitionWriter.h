#pragma once

#include <docmodel/common/DocumentWriter.h>

#include <QSharedPointer>

class ApiDefinition;

// Writes an API definition document, from the XML declaration to the end.
class DOCMODEL_EXPORT ApiDefinitionWriter : public DocumentWriter
{
    Q_OBJECT
public:
    explicit ApiDefinitionWriter(QObject* parent = nullptr);

    void writeApiDefinition(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const;

private:
    // The document itself, written into the buffer of a RetainedOutput.
    void writeDocumentContent(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const;
    void writeLanguage(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const;
    void writeDataTypes(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const;
    void writeFunctions(QXmlStreamWriter& writer, QSharedPointer<ApiDefinition> definition) const;
};
