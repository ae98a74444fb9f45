/*
 * Declares a reader whose three public factories each take the node of one instantiation element
 * and return a newly created object. The private helpers fill in or return single parts of it, and
 * those for the language serve two of the kinds.
 */
#pragma once

#include "ComponentInstantiation.h"
#include "DesignConfigurationInstantiation.h"
#include "DesignInstantiation.h"

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

// Reads the three kinds of instantiation of a component's model section.
class DOCMODEL_EXPORT InstantiationsReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit InstantiationsReader(QObject* parent = nullptr);
    ~InstantiationsReader() override = default;

    QSharedPointer<ComponentInstantiation> createComponentInstantiationFrom(const QDomNode& node) const;
    QSharedPointer<DesignInstantiation> createDesignInstantiationFrom(const QDomNode& node) const;
    QSharedPointer<DesignConfigurationInstantiation> createDesignConfigurationInstantiationFrom(
        const QDomNode& node) const;

private:
    QString parseLanguageFrom(const QDomNode& node) const;
    // False both when strict is absent and when there is no language element at all.
    bool parseLanguageStrictnessFrom(const QDomNode& node) const;
    bool isLanguageStrictnessStatedFalse(const QDomNode& node) const;
    void parseNameReferences(const QDomNode& node, QSharedPointer<ComponentInstantiation> instantiation) const;
    void parseModuleParameters(const QDomNode& node, QSharedPointer<ComponentInstantiation> instantiation) const;
    void parseDefaultFileBuilders(const QDomNode& node, QSharedPointer<ComponentInstantiation> instantiation) const;
    // Has to run after the unknown children have been retained, as does parseDefaultFileBuilders,
    // because both search the whole instantiation node.
    void parseFileSetReferences(const QDomNode& node, QSharedPointer<ComponentInstantiation> instantiation) const;
};
