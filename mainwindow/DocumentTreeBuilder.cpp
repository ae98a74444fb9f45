/*
 * Walks the library recursively from a VLNV and builds a QObject tree of the documents reached.
 * createFrom picks the branch by document type: a component leads to its hierarchical references,
 * a configuration to its design, and a design to the components it instantiates, which come back
 * through createFrom. The branches share path_, the chain of documents being expanded; a branch
 * appends its VLNV before descending and removes it afterwards.
 */
#include "DocumentTreeBuilder.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QObject>
#include <QVariant>

namespace
{
// The node starts without a parent, so whoever receives it has to attach it or own it.
QObject* namedNode(const VLNV& vlnv)
{
    auto node = new QObject();
    node->setObjectName(vlnv.toString(QStringLiteral(":")));
    return node;
}

QObject* typedNode(const VLNV& vlnv, const char* type)
{
    QObject* node = namedNode(vlnv);
    node->setProperty("VLNVType", QString::fromLatin1(type));
    return node;
}
}

DocumentTreeBuilder::DocumentTreeBuilder(LibraryInterface* library) : library_(library)
{
}

QObject* DocumentTreeBuilder::createFrom(const VLNV& vlnv)
{
    // An unknown document still yields a node, with a name but no "VLNVType", which tells it apart
    // from the found ones.
    if (!library_->contains(vlnv))
    {
        return namedNode(vlnv);
    }

    switch (library_->getDocumentType(vlnv))
    {
    case VLNV::COMPONENT:
        return createFromComponent(vlnv);
    case VLNV::DESIGN:
        return createFromDesign(vlnv);
    case VLNV::DESIGNCONFIGURATION:
        return createFromDesignConfiguration(vlnv);
    default:
        return namedNode(vlnv);
    }
}

QObject* DocumentTreeBuilder::createFromComponent(const VLNV& vlnv)
{
    // A listed document that cannot be read counts as not found.
    const auto component = library_->getModelReadOnly(vlnv).dynamicCast<const Component>();
    if (!component)
    {
        return namedNode(vlnv);
    }

    QObject* node = typedNode(vlnv, "Component");
    node->setProperty("implementation",
        component->getImplementation() == CorvenaAttribute::SW ? QStringLiteral("SW") : QStringLiteral("HW"));
    // Checked after the properties are set, so a repeated document still shows what it is. If
    // component A has design D and D instantiates A, the tree is A, D, A and ends there.
    if (onPath(vlnv))
    {
        return node;
    }

    path_.append(vlnv);
    for (const VLNV& reference : component->getHierRefs())
    {
        // References the library lacks are left out here, whereas a design's instances of unknown
        // components get a bare node from createFrom.
        if (!library_->contains(reference))
        {
            continue;
        }
        const VLNV::IPXactType type = library_->getDocumentType(reference);
        if (type == VLNV::DESIGNCONFIGURATION)
        {
            createFromDesignConfiguration(reference)->setParent(node);
        }
        else if (type == VLNV::DESIGN)
        {
            createFromDesign(reference)->setParent(node);
        }
    }
    // Pairs with the append above. As path_ holds ancestors only, a component instantiated twice
    // in one design is expanded both times.
    path_.removeLast();
    return node;
}

QObject* DocumentTreeBuilder::createFromDesignConfiguration(const VLNV& vlnv)
{
    const auto configuration = library_->getModelReadOnly(vlnv).dynamicCast<const DesignConfiguration>();
    if (!configuration)
    {
        return namedNode(vlnv);
    }

    QObject* node = typedNode(vlnv, "DesignConfiguration");
    if (onPath(vlnv))
    {
        return node;
    }

    const VLNV designVLNV = configuration->getDesignRef();
    // Covers a configuration without a usable design reference too: its node then has no children.
    if (library_->contains(designVLNV))
    {
        path_.append(vlnv);
        createFromDesign(designVLNV)->setParent(node);
        path_.removeLast();
    }
    return node;
}

QObject* DocumentTreeBuilder::createFromDesign(const VLNV& vlnv)
{
    const auto design = library_->getModelReadOnly(vlnv).dynamicCast<const Design>();
    if (!design)
    {
        return namedNode(vlnv);
    }

    QObject* node = typedNode(vlnv, "Design");
    const CorvenaAttribute::Implementation implementation = design->getDesignImplementation();
    node->setProperty("implementation", implementation == CorvenaAttribute::SW ? QStringLiteral("SW")
            : implementation == CorvenaAttribute::SYSTEM                        ? QStringLiteral("System")
                                                                                : QStringLiteral("HW"));
    if (onPath(vlnv))
    {
        return node;
    }

    path_.append(vlnv);
    for (const QSharedPointer<ComponentInstance>& instance : *design->getComponentInstances())
    {
        // An instance may lack a component reference, and the pointer is dereferenced below.
        if (instance && instance->getComponentRef())
        {
            createFrom(*instance->getComponentRef())->setParent(node);
        }
    }
    // Software instances follow the component instances, so the children keep that order.
    for (const QSharedPointer<SWInstance>& instance : design->getSWInstances())
    {
        if (instance && instance->getComponentRef())
        {
            createFrom(*instance->getComponentRef())->setParent(node);
        }
    }
    path_.removeLast();
    return node;
}

bool DocumentTreeBuilder::onPath(const VLNV& vlnv) const
{
    return path_.contains(vlnv);
}
