/*
 * Searches depth first for a component that is instantiated somewhere below itself. The walk
 * alternates between the instances of a design and the designs behind a component, with the path
 * from the top component carried along.
 */
#include "HierarchyCycleCheck.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

HierarchyCycleCheck::HierarchyCycleCheck(LibraryInterface& library) : library_(library)
{
}

bool HierarchyCycleCheck::findCycle(const VLNV& top, const Design& design, VLNV* cycle, VLNV* closingDesign)
{
    // Starting with the top component lets an instance of it at any depth count as a cycle.
    QList<VLNV> path{top};
    closingDesign_.reset();
    const bool found = visitInstances(design, path, cycle);
    if (found && closingDesign)
    {
        *closingDesign = closingDesign_.value_or(VLNV());
    }
    return found;
}

bool HierarchyCycleCheck::visitInstances(const Design& design, QList<VLNV>& path, VLNV* cycle)
{
    for (const QSharedPointer<ComponentInstance>& instance : *design.getComponentInstances())
    {
        const QSharedPointer<ConfigurableVLNVReference> reference = instance ? instance->getComponentRef() : nullptr;
        if (reference && visit(VLNV(*reference), path, cycle))
        {
            // The innermost design, which instantiates the component again, is the first to return.
            if (!closingDesign_)
            {
                // If A's design instantiates B and B's design instantiates A, the call for B's
                // design records itself; the call for A's design then finds the value set and
                // leaves it.
                closingDesign_ = design.getVlnv();
            }
            return true;
        }
    }
    return false;
}

bool HierarchyCycleCheck::visit(const VLNV& component, QList<VLNV>& path, VLNV* cycle)
{
    // Must come before any descent, as this test ends the recursion on a cycle. The cycle pointer
    // is written without a null check, so callers have to supply one.
    if (path.contains(component))
    {
        *cycle = component;
        return true;
    }
    // A component reached by several routes is walked once. The list survives between searches on
    // the same object, unlike the closing design.
    if (checked_.contains(component))
    {
        return false;
    }
    const QSharedPointer<const Component> model = library_.getModelReadOnly(component).dynamicCast<const Component>();
    if (model)
    {
        path.append(component);
        for (const VLNV& reference : model->getHierRefs())
        {
            const QSharedPointer<const Design> design = designOf(reference);
            if (design && visitInstances(*design, path, cycle))
            {
                return true;
            }
        }
        // Takes the component off again, so that a sibling instance of it isn't mistaken for a
        // nested one.
        path.removeLast();
    }
    // Reached only when no cycle was found below, or when no component model could be obtained.
    checked_.append(component);
    return false;
}

QSharedPointer<const Design> HierarchyCycleCheck::designOf(const VLNV& reference)
{
    VLNV designVlnv = reference;
    if (library_.getDocumentType(reference) == VLNV::DESIGNCONFIGURATION)
    {
        const QSharedPointer<const DesignConfiguration> configuration =
            library_.getModelReadOnly(reference).dynamicCast<const DesignConfiguration>();
        // A configuration that can't be loaded leaves a default VLNV, which then goes through the
        // document type test below.
        designVlnv = configuration ? configuration->getDesignRef() : VLNV();
    }
    return library_.getDocumentType(designVlnv) == VLNV::DESIGN
        ? library_.getModelReadOnly(designVlnv).dynamicCast<const Design>()
        : QSharedPointer<const Design>();
}
