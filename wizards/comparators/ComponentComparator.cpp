/*
 * Compares two components by VLNV, parameters, ports and views, handing each part to its own
 * comparator. compareFields() gives a yes or no, and diffFields() collects the differences of the
 * same four parts. The two must cover the same parts, or a component could be reported as changed
 * with no difference listed.
 */
#include "ComponentComparator.h"

#include "ParameterComparator.h"
#include "PortComparator.h"
#include "VLNVComparator.h"
#include "ViewComparator.h"

namespace
{
// The VLNV comparator takes shared pointers, so the component's VLNV is copied into a new object.
QSharedPointer<VLNV> vlnvOf(const Component& component)
{
    return QSharedPointer<VLNV>::create(component.getVlnv());
}

// Appends the list difference when the lists differ; equal lists add nothing.
template <class Comparator, class T>
void appendListDiff(DiffList& result, const QList<QSharedPointer<T>>& references,
    const QList<QSharedPointer<T>>& subjects)
{
    Comparator comparator;
    if (!comparator.compareLists(references, subjects))
    {
        result.append(comparator.diffLists(references, subjects));
    }
}
}

// Stops at the first part that differs. Neither component may be null, as both are dereferenced at
// once.
bool ComponentComparator::compareFields(QSharedPointer<Component> reference, QSharedPointer<Component> subject) const
{
    // Parameters count too: a summary of an import that dropped parameters but kept every port
    // must still show what it dropped.
    return VLNVComparator().compare(vlnvOf(*reference), vlnvOf(*subject)) &&
        ParameterComparator().compareLists(*reference->getParameters(), *subject->getParameters()) &&
        PortComparator().compareLists(*reference->getPorts(), *subject->getPorts()) &&
        ViewComparator().compareLists(*reference->getViews(), *subject->getViews());
}

// Unlike compareFields(), this goes through all four parts even after a difference, and the result
// keeps their order: VLNV, parameters, ports, views.
DiffList ComponentComparator::diffFields(QSharedPointer<Component> reference, QSharedPointer<Component> subject) const
{
    DiffList result;
    const QSharedPointer<VLNV> referenceVlnv = vlnvOf(*reference);
    const QSharedPointer<VLNV> subjectVlnv = vlnvOf(*subject);
    VLNVComparator vlnvComparator;
    // The diff is appended only on inequality, so equal VLNVs leave no entry.
    if (!vlnvComparator.compare(referenceVlnv, subjectVlnv))
    {
        result.append(vlnvComparator.diff(referenceVlnv, subjectVlnv));
    }
    appendListDiff<ParameterComparator>(result, *reference->getParameters(), *subject->getParameters());
    appendListDiff<PortComparator>(result, *reference->getPorts(), *subject->getPorts());
    appendListDiff<ViewComparator>(result, *reference->getViews(), *subject->getViews());
    return result;
}

QString ComponentComparator::elementType() const
{
    return tr("component");
}
