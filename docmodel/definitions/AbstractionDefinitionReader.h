/*
 * Turns a document node into a new abstraction definition: one public method runs the private
 * steps, which fill the definition they are given, while parsePort returns a new port for the
 * list.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentReader.h>
#include <docmodel/definitions/AbstractionDefinition.h>

#include <QDomNode>
#include <QSharedPointer>

// Reads an abstraction definition document; any document gives a definition, however empty.
class DOCMODEL_EXPORT AbstractionDefinitionReader : public DocumentReader
{
public:
    explicit AbstractionDefinitionReader(QObject* parent = nullptr);

    // The node must be the document itself, since the root element is looked up among its
    // children.
    QSharedPointer<AbstractionDefinition> createAbstractionDefinitionFrom(const QDomNode& document) const;

private:
    void parseBusType(const QDomElement& root, QSharedPointer<AbstractionDefinition> definition) const;
    void parseExtends(const QDomElement& root, QSharedPointer<AbstractionDefinition> definition) const;
    void parsePorts(const QDomElement& root, QSharedPointer<AbstractionDefinition> definition) const;
    QSharedPointer<PortAbstraction> parsePort(const QDomElement& portElement) const;
};
