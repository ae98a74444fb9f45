/*
 * Declares a reader that turns a parsed XML document into a Component through one public call,
 * with private steps that each take a node and the object to fill. The steps return nothing, so
 * what they read reaches the caller through the Component, Model or RetainedElements passed in.
 * All of them are const, so a step cannot hand a result to the next one through ordinary members
 * of the reader.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/DocumentReader.h>

#include <QDomDocument>
#include <QDomNode>
#include <QSharedPointer>

// Forward declarations are enough for the pointers and references below; a source that uses the
// finished component has to include its full header.
class Component;
class Model;
class RetainedElements;

// Builds a component from a parsed "ipxact:component" document. Element names are compared as
// written; only the first wrapper of each section is read.
class DOCMODEL_EXPORT ComponentReader : public DocumentReader
{
    Q_OBJECT
public:
    // explicit keeps a bare QObject pointer from being converted to a reader without notice.
    explicit ComponentReader(QObject* parent = nullptr);
    ~ComponentReader() override;

    // Never null, whatever the document holds.
    QSharedPointer<Component> createComponentFrom(const QDomDocument& document) const;

private:
    // The shared pointer is passed by value: changes made through it reach the caller's component,
    // but pointing the parameter at another component would be lost on return.
    void parseBusInterfaces(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseChannels(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseRemapStates(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseAddressSpaces(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseMemoryMaps(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseModel(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseComponentGenerators(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseChoices(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseFileSets(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseCPUs(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseOtherClockDrivers(const QDomNode& root, QSharedPointer<Component> component) const;
    void parseComponentExtensions(const QDomNode& root, QSharedPointer<Component> component) const;

    // The model's sections; what they hold of other kinds is kept in the component's record.
    void parseViews(const QDomNode& modelNode, QSharedPointer<Model> model, RetainedElements& retained) const;
    void parseInstantiations(const QDomNode& modelNode, QSharedPointer<Model> model,
        RetainedElements& retained) const;
    void parsePorts(const QDomNode& modelNode, QSharedPointer<Model> model, RetainedElements& retained) const;
    // These three start from the instantiations node, not the model node, and have no access to
    // the record through their parameters.
    void parseComponentInstantiations(const QDomNode& instantiationsNode, QSharedPointer<Model> model) const;
    void parseDesignInstantiations(const QDomNode& instantiationsNode, QSharedPointer<Model> model) const;
    void parseDesignConfigurationInstantiations(const QDomNode& instantiationsNode, QSharedPointer<Model> model) const;

    void parseSwProperties(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseSystemViews(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseComInterfaces(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseApiInterfaces(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseFileDependencies(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseSourceDirectories(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseIgnoredFiles(const QDomNode& groupNode, QSharedPointer<Component> component) const;
    void parseAuthor(const QDomNode& authorNode, QSharedPointer<Component> component) const;
};
