#pragma once

#include <docmodel/common/DocumentReader.h>

#include <QSharedPointer>

class ApiDefinition;

// Reads an API definition document; never fails.
class DOCMODEL_EXPORT ApiDefinitionReader : public DocumentReader
{
    Q_OBJECT
public:
    explicit ApiDefinitionReader(QObject* parent = nullptr);

    // Takes the parsed document node; always a new definition.
    QSharedPointer<ApiDefinition> createApiDefinitionFrom(const QDomNode& document) const;

private:
    void parseDataTypes(const QDomNode& dataTypesElement, QSharedPointer<ApiDefinition> definition) const;
    void parseFunctions(const QDomNode& functionsElement, QSharedPointer<ApiDefinition> definition) const;
};
