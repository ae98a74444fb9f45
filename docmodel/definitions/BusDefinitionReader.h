/*
 * Declares the reader that builds a BusDefinition from a DOM document. The single public call
 * returns a new object, and the private steps fill that object through the shared pointer they are
 * given, which is why they return nothing. The class adds no fields of its own, so what was read
 * lives in the returned object alone.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentReader.h>
#include <docmodel/definitions/BusDefinition.h>

#include <QDomNode>
#include <QSharedPointer>

// Reads a bus definition document.
class DOCMODEL_EXPORT BusDefinitionReader : public DocumentReader
{
public:
    explicit BusDefinitionReader(QObject* parent = nullptr);

    QSharedPointer<BusDefinition> createBusDefinitionFrom(const QDomNode& document) const;

private:
    void parseDirectConnection(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
    void parseBroadcast(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
    void parseIsAddressable(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
    void parseExtends(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
    void parseMaximumMasters(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
    void parseMaximumSlaves(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
    void parseSystemGroupNames(const QDomNode& root, QSharedPointer<BusDefinition> busDefinition) const;
};
