#pragma once

#include <docmodel/common/DocumentReader.h>

#include <QSharedPointer>

class ComDefinition;

// Reads a COM definition document; never fails.
class DOCMODEL_EXPORT ComDefinitionReader : public DocumentReader
{
    Q_OBJECT
public:
    explicit ComDefinitionReader(QObject* parent = nullptr);

    // Takes the parsed document node; always a new definition.
    QSharedPointer<ComDefinition> createComDefinitionFrom(const QDomNode& document) const;

private:
    void parseTransferTypes(const QDomNode& transferTypesElement, QSharedPointer<ComDefinition> definition) const;
    void parseProperties(const QDomNode& propertiesElement, QSharedPointer<ComDefinition> definition) const;
};
