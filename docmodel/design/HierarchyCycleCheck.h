#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>

#include <optional>

class Design;
class LibraryInterface;

// Walks the hierarchy below a design as the library's integrity check does: through every
// hierarchical view of every instantiated component. A component found again below itself makes
// a cycle that no generated file can instantiate.
class DOCMODEL_EXPORT HierarchyCycleCheck
{
public:
    explicit HierarchyCycleCheck(LibraryInterface& library);

    // True, with the component that closes the cycle and the design that instantiates it there,
    // when the design of the top component instantiates a component inside itself, directly or
    // through others.
    bool findCycle(const VLNV& top, const Design& design, VLNV* cycle, VLNV* closingDesign = nullptr);

private:
    bool visitInstances(const Design& design, QList<VLNV>& path, VLNV* cycle);
    bool visit(const VLNV& component, QList<VLNV>& path, VLNV* cycle);
    // The design that a design or design configuration reference names; null when there is none.
    QSharedPointer<const Design> designOf(const VLNV& reference);

    LibraryInterface& library_;
    // Components whose hierarchy holds no cycle.
    QList<VLNV> checked_;
    std::optional<VLNV> closingDesign_;
};
