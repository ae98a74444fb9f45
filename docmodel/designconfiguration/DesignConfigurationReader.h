#pragma once

#include <docmodel/common/DocumentReader.h>

#include <QList>
#include <QSharedPointer>

class DesignConfiguration;
class MultipleAbstractorInstances;
class QDomDocument;
class QDomElement;

// Reads a design configuration document; never fails.
class DOCMODEL_EXPORT DesignConfigurationReader : public DocumentReader
{
    Q_OBJECT
public:
    explicit DesignConfigurationReader(QObject* parent = nullptr);
    ~DesignConfigurationReader() override;

    // Always a new configuration; a root of any name is read as a design configuration.
    QSharedPointer<DesignConfiguration> createDesignConfigurationFrom(const QDomDocument& document) const;

private:
    void parseDesignReference(const QDomNode& root, QSharedPointer<DesignConfiguration> configuration) const;

    // These collect their elements from anywhere in the document, in document order.
    void parseGeneratorChainConfigurations(const QDomElement& root,
        QSharedPointer<DesignConfiguration> configuration) const;
    void parseSingleGeneratorChainConfiguration(const QDomNode& chainNode,
        QSharedPointer<DesignConfiguration> configuration) const;
    void parseInterconnectionConfigurations(const QDomElement& root,
        QSharedPointer<DesignConfiguration> configuration) const;
    QSharedPointer<MultipleAbstractorInstances> parseMultipleAbstractors(const QDomNode& groupNode) const;
    void parseInterfaceReferences(const QDomNode& groupNode, QSharedPointer<MultipleAbstractorInstances> group) const;
    void parseAbstractorInstances(const QDomNode& groupNode, QSharedPointer<MultipleAbstractorInstances> group) const;
    void parseViewConfigurations(const QDomElement& root,
        QSharedPointer<DesignConfiguration> configuration) const;

    void parseDesignConfigurationExtensions(const QDomNode& root,
        QSharedPointer<DesignConfiguration> configuration) const;
    void parseInstanceConfigurableElementValues(const QDomNode& valuesNode,
        QSharedPointer<DesignConfiguration> configuration) const;
    void parseViewOverrides(const QDomNode& overridesNode, QSharedPointer<DesignConfiguration> configuration) const;

    // The direct children of the node with exactly this name, in document order.
    QList<QDomNode> getNamedChildNodes(const QDomNode& node, const QString& name) const;
};
