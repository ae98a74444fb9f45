/*
 * Declares the reader that turns a generator node into a ComponentGenerator, with one public entry
 * point that hands the same new object to each private helper.
 */
#pragma once

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

class ComponentGenerator;

// Reads one "ipxact:componentGenerator" element.
class DOCMODEL_EXPORT ComponentGeneratorReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit ComponentGeneratorReader(QObject* parent = nullptr);
    ~ComponentGeneratorReader() override;

    // Never null.
    QSharedPointer<ComponentGenerator> createComponentGeneratorFrom(const QDomNode& generatorNode) const;

private:
    // The helpers take the shared pointer by value but change the object it points to, so what
    // they read is visible to the caller without a return value.
    void readAttributes(const QDomNode& generatorNode, QSharedPointer<ComponentGenerator> generator) const;
    void readParameters(const QDomNode& generatorNode, QSharedPointer<ComponentGenerator> generator) const;
    void readApiType(const QDomNode& generatorNode, QSharedPointer<ComponentGenerator> generator) const;
    void readTransportMethods(const QDomNode& generatorNode, QSharedPointer<ComponentGenerator> generator) const;
    void parseGroups(const QDomNode& generatorNode, QSharedPointer<ComponentGenerator> generator) const;
};
