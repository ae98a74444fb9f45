/*
 * Keeps the interconnection record of a drawn bus line in step with the two ends the line has in
 * the picture. After an end has moved, recordEnds goes one of two ways: a line that left a start
 * interface other lines still use is split off into a new interconnection; otherwise outdated
 * references are renamed or replaced in place. Both ways match ends to references by name. The
 * record can be shared with other lines, so edits have to spare the references those lines end at.
 */
#include "HWConnection.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <algorithm>

namespace
{
// A reference with both names blank counts as none, just like a null one; nameEndsInRecord uses
// such a blank reference to clear the start.
bool isEmpty(const QSharedPointer<ActiveInterface>& reference)
{
    return !reference || (reference->getComponentReference().isEmpty() && reference->getBusReference().isEmpty());
}

// A top-level end matches a plain HierInterface by bus name alone; an end on an instance needs an
// ActiveInterface whose component and bus names both match. So a top-level end "bus" is not named
// by a reference to cpu/bus. For a hierarchical end the reference must not be null.
bool names(const QSharedPointer<HierInterface>& reference, const ConnectionEndpoint* end)
{
    auto active = reference.dynamicCast<ActiveInterface>();
    if (end->isHierarchical())
    {
        return !active && reference->getBusReference() == end->name();
    }
    return active && active->getComponentReference() == RecordedConnection::ownerName(end) &&
        active->getBusReference() == end->name();
}
}

HWConnection::HWConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    QSharedPointer<Interconnection> interconnection, QSharedPointer<ConnectionRoute> route, DesignDiagram* parent)
    : RecordedConnection(endpoint1, endpoint2, false, interconnection, route, parent),
      interconnection_(interconnection)
{
}

int HWConnection::type() const
{
    return TYPE;
}

void HWConnection::recordEnds(QSharedPointer<Design> design)
{
    // Without a design there is no list to take a new interconnection, so the line then stays with
    // its present record.
    if (design && leftSharedStart())
    {
        takeOutOfInterconnection(*design);
        return;
    }
    GraphicsConnection::nameAfterEnds();
    nameEndsInRecord();
}

void HWConnection::changeConnectionComponentReference(const QString& oldName, const QString& newName)
{
    interconnection_->changeInterfaceComponentReferences(oldName, newName);
}

QSharedPointer<Interconnection> HWConnection::getInterconnection() const
{
    return interconnection_;
}

void HWConnection::standFor(QSharedPointer<NameGroup> element)
{
    // The element must be an Interconnection: the cast gives null for anything else, and the other
    // methods use the pointer unchecked.
    interconnection_ = element.dynamicCast<Interconnection>();
    RecordedConnection::standFor(element);
}

QList<QSharedPointer<HierInterface>> HWConnection::interfacesOfThisLineAlone() const
{
    // The start interface is not gathered, so the result leaves it out even when this is the only
    // line.
    QList<QSharedPointer<HierInterface>> further;
    for (const QSharedPointer<ActiveInterface>& active : *interconnection_->getActiveInterfaces())
    {
        further.append(active);
    }
    for (const QSharedPointer<HierInterface>& hierarchical : *interconnection_->getHierInterfaces())
    {
        further.append(hierarchical);
    }
    QList<QSharedPointer<HierInterface>> alone;
    for (const ConnectionEndpoint* end : {endpoint1(), endpoint2()})
    {
        if (!end || endsAnotherLineAt(end))
        {
            continue;
        }
        for (const QSharedPointer<HierInterface>& reference : qAsConst(further))
        {
            if (names(reference, end) && !alone.contains(reference))
            {
                alone.append(reference);
            }
        }
    }
    return alone;
}

// Needs three things: the record has a start interface, neither end of this line matches it, and
// another line still ends at it. With start cpu/m and lines to mem/s and uart/s, moving the cpu
// end of the second line to dma/m gives true.
bool HWConnection::leftSharedStart() const
{
    const QSharedPointer<ActiveInterface> start = interconnection_->getStartInterface();
    if (isEmpty(start) || names(start, endpoint1()) || names(start, endpoint2()))
    {
        return false;
    }
    const QList<RecordedConnection*> others = otherLines();
    return std::any_of(others.cbegin(), others.cend(), [&start](const RecordedConnection* other) {
        return names(start, other->endpoint1()) || names(start, other->endpoint2());
    });
}

// In that example uart/s leaves the old record and joins the new one as the same object, while
// dma/m is newly made; whichever belongs to endpoint1 becomes the start. The removals must come
// before standFor, which points interconnection_ at the new record.
void HWConnection::takeOutOfInterconnection(Design& design)
{
    // The interfaces that stood for this line alone go with it; those of the other lines stay.
    const QList<QSharedPointer<HierInterface>> alone = interfacesOfThisLineAlone();
    for (const QSharedPointer<HierInterface>& reference : alone)
    {
        if (const auto active = reference.dynamicCast<ActiveInterface>())
        {
            interconnection_->getActiveInterfaces()->removeAll(active);
        }
        else
        {
            interconnection_->getHierInterfaces()->removeAll(reference);
        }
    }

    auto own = QSharedPointer<Interconnection>::create(freeDefaultName(design), QSharedPointer<ActiveInterface>());
    // As for a line drawn between the ends: the end on an instance starts it, the other is a
    // further interface of an instance or one of the top. A reference that went along keeps what
    // else it held.
    for (ConnectionEndpoint* end : {endpoint1(), endpoint2()})
    {
        const auto reference = std::find_if(alone.cbegin(), alone.cend(),
            [end](const QSharedPointer<HierInterface>& candidate) { return names(candidate, end); });
        if (end->isHierarchical())
        {
            own->getHierInterfaces()->append(
                reference != alone.cend() ? *reference : QSharedPointer<HierInterface>::create(end->name()));
            continue;
        }
        const QSharedPointer<ActiveInterface> active = reference != alone.cend()
            ? reference->dynamicCast<ActiveInterface>()
            : QSharedPointer<ActiveInterface>::create(ownerName(end), end->name());
        if (isEmpty(own->getStartInterface()))
        {
            own->setStartInterface(active);
        }
        else
        {
            own->getActiveInterfaces()->append(active);
        }
    }
    design.getInterconnections()->append(own);
    // Comes before setName, so that the line already stands for its own record when the name is
    // set, not for the one the other lines keep.
    standFor(own);
    setName(own->name());
}

// Pairs ends that no reference names with references that name no end, then mends each pair. With
// start cpu/m and active mem/s, moving the mem end to uart/s leaves one of each, and mem/s is
// renamed to uart/s.
void HWConnection::nameEndsInRecord()
{
    QList<ConnectionEndpoint*> unnamedEnds;
    QList<QSharedPointer<HierInterface>> references;
    if (!isEmpty(interconnection_->getStartInterface()))
    {
        references.append(interconnection_->getStartInterface());
    }
    for (const QSharedPointer<ActiveInterface>& active : *interconnection_->getActiveInterfaces())
    {
        references.append(active);
    }
    for (const QSharedPointer<HierInterface>& hierarchical : *interconnection_->getHierInterfaces())
    {
        references.append(hierarchical);
    }

    const QList<ConnectionEndpoint*> ends({endpoint1(), endpoint2()});
    for (ConnectionEndpoint* end : ends)
    {
        if (std::none_of(references.cbegin(), references.cend(),
                [end](const QSharedPointer<HierInterface>& reference) { return names(reference, end); }))
        {
            unnamedEnds.append(end);
        }
    }
    // A reference that names an end of another line of the interconnection stands for that line.
    const QList<RecordedConnection*> others = otherLines();
    auto endsAnotherLine = [&others](const QSharedPointer<HierInterface>& reference) {
        return std::any_of(others.cbegin(), others.cend(), [&reference](const RecordedConnection* other) {
            return names(reference, other->endpoint1()) || names(reference, other->endpoint2());
        });
    };
    QList<QSharedPointer<HierInterface>> staleReferences;
    for (const QSharedPointer<HierInterface>& reference : references)
    {
        if (!names(reference, ends.first()) && !names(reference, ends.last()) && !endsAnotherLine(reference))
        {
            staleReferences.append(reference);
        }
    }
    // Only a reference that stood for a former end is renamed; a record naming further
    // interfaces the picture does not show is left as it is.
    if (unnamedEnds.isEmpty() || staleReferences.size() != unnamedEnds.size())
    {
        return;
    }

    // Pairs go by position: ends as endpoint1, endpoint2, and references as start, further, then
    // top-level ones.
    for (int i = 0; i < unnamedEnds.size(); ++i)
    {
        ConnectionEndpoint* end = unnamedEnds.at(i);
        QSharedPointer<HierInterface> stale = staleReferences.at(i);
        auto staleActive = stale.dynamicCast<ActiveInterface>();
        // True when end and reference are of the same kind, both top-level or both on an instance.
        // Then new names are enough and the object stays; otherwise the reference is replaced by
        // one of the other type.
        if (end->isHierarchical() == !staleActive)
        {
            stale->setBusReference(end->name());
            if (staleActive)
            {
                staleActive->setComponentReference(ownerName(end));
            }
            continue;
        }

        if (staleActive)
        {
            if (interconnection_->getStartInterface() == staleActive)
            {
                interconnection_->setStartInterface(QSharedPointer<ActiveInterface>::create());
            }
            interconnection_->getActiveInterfaces()->removeAll(staleActive);
            interconnection_->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(end->name()));
        }
        else
        {
            interconnection_->getHierInterfaces()->removeAll(stale);
            auto active = QSharedPointer<ActiveInterface>::create(ownerName(end), end->name());
            if (isEmpty(interconnection_->getStartInterface()))
            {
                interconnection_->setStartInterface(active);
            }
            else
            {
                interconnection_->getActiveInterfaces()->append(active);
            }
        }
    }

    // Moving the start end to a top-level interface leaves the start blank. With start cpu/m and
    // active mem/s, dropping the cpu end on "ext" adds ext to the hierarchical list, and mem/s
    // moves up to be the start.
    if (isEmpty(interconnection_->getStartInterface()) && !interconnection_->getActiveInterfaces()->isEmpty())
    {
        interconnection_->setStartInterface(interconnection_->getActiveInterfaces()->takeFirst());
    }
}
