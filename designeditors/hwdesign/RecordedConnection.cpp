/*
 * Keeps a drawn line, its design element and its route record in step. Several lines may stand for
 * one element, so a shared table maps elements to lines and lets a rename reach every sibling's
 * route record. When an end is attached anew, the records are noted before and after the subclass
 * follows the ends, and the pair waits until a drag's command collects it. A refusal noted on the
 * way makes the attach fail with a message.
 */
#include "RecordedConnection.h"

#include "OffPageConnectorItem.h"
#include "RecordsRestoreCommand.h"
#include "UniqueName.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/DesignDiagram.h>

#include <common/UserDialogs.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QCoreApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMultiHash>

#include <algorithm>

namespace
{
// The lines drawn for each design element.
QMultiHash<const NameGroup*, RecordedConnection*>& linesOf()
{
    // The keys are plain pointers and keep no element alive. They stay valid because each listed
    // line holds a shared pointer to its element and leaves the table when destroyed.
    static QMultiHash<const NameGroup*, RecordedConnection*> lines;
    return lines;
}
}

RecordedConnection::RecordedConnection(ConnectionEndpoint* endpoint1, ConnectionEndpoint* endpoint2,
    bool autoConnect, QSharedPointer<NameGroup> element, QSharedPointer<ConnectionRoute> route,
    DesignDiagram* parent)
    : GraphicsConnection(endpoint1, endpoint2, autoConnect, element->name(), element->description(), parent),
      element_(element),
      route_(route)
{
    GraphicsConnection::setRoute(route_->getRoute());
    linesOf().insert(element_.data(), this);
}

RecordedConnection::~RecordedConnection()
{
    // Removes this pair only, so the element's other lines stay listed.
    linesOf().remove(element_.data(), this);
}

RecordedConnection::Placement RecordedConnection::placement() const
{
    return Placement{endpoint1(), endpoint2(), route()};
}

bool RecordedConnection::restorePlacement(const Placement& placement)
{
    // The recorded ends turn null when their endpoints are deleted, so this must be checked before
    // anything is changed.
    if (!placement.endpoint1 || !placement.endpoint2)
    {
        return false;
    }
    reconnectEnds(placement.endpoint1, placement.endpoint2);
    // The route goes in after the ends are attached, and the position update then fits it to where
    // they stand.
    setRoute(placement.route);
    updatePosition();
    return true;
}

bool RecordedConnection::connectEnds()
{
    // Cleared first, so that a text found after the base call can only come from this attach.
    dropRefusal_.clear();
    if (!GraphicsConnection::connectEnds())
    {
        return false;
    }
    if (dropRefusal_.isEmpty())
    {
        return true;
    }
    UserDialogs::Message refusal;
    refusal.icon = QMessageBox::Information;
    refusal.title = QCoreApplication::applicationName();
    refusal.text = dropRefusal_;
    // A line without a scene, or a scene without a view, gives a message with no parent window.
    refusal.parent = scene() && !scene()->views().isEmpty() ? scene()->views().first() : nullptr;
    dropRefusal_.clear();
    UserDialogs::instance().showMessage(refusal);
    return false;
}

QSharedPointer<NameGroup> RecordedConnection::element() const
{
    return element_;
}

void RecordedConnection::standFor(QSharedPointer<NameGroup> element)
{
    // Must happen while the old element is still the key, or the table would keep listing this
    // line under it.
    linesOf().remove(element_.data(), this);
    element_ = element;
    linesOf().insert(element_.data(), this);
    // The base version is called on purpose: this class's own would write the name into the
    // records.
    GraphicsConnection::setName(element_->name());
}

void RecordedConnection::recordAttachChanges(QUndoCommand* command)
{
    if (attachNoted_)
    {
        new RecordsRestoreCommand<ConnectionRecords>(beforeAttach_, afterAttach_, command);
    }
    // The snapshots are handed over once; a second call adds nothing until another attach is
    // noted.
    attachNoted_ = false;
}

void RecordedConnection::nameAfterEnds()
{
    attachNoted_ = false;
    // The check for a doubled line applies only when there are ends from before a drop to go back
    // to.
    if (!endsBeforeDrop().isEmpty() && joinsThePortsOfAnotherLine())
    {
        refuseDrop(tr("The line's end stays where it was: another line of %1 already joins the same two ports.")
                       .arg(name()));
        return;
    }
    const QSharedPointer<NameGroup> former = element_;
    // Gathered before the subclass runs, because it may switch this line to another element, and
    // the siblings are looked up by element.
    const QList<QSharedPointer<ConnectionRoute>> routes = routesOfTheLines();
    const QSharedPointer<Design> design = getDiagram() ? getDiagram()->getDesign() : QSharedPointer<Design>();
    beforeAttach_ = ConnectionRecords(this, {former}, routes, design);
    recordEnds(design);
    // Leaves the note unset, so a refused drop adds no undo step for the records.
    if (!dropRefusal_.isEmpty())
    {
        return;
    }
    // If the line moved from element A to element B, the later snapshot covers both, as both may
    // have changed.
    QList<QSharedPointer<NameGroup>> elements {former};
    if (element_ != former)
    {
        elements.append(element_);
    }
    afterAttach_ = ConnectionRecords(this, elements, routes, design);
    attachNoted_ = true;
}

QString RecordedConnection::freeDefaultName(const Design& design) const
{
    return UniqueName::forConnection(createDefaultName(), design, UniqueName::scopeOf(*element_));
}

QString RecordedConnection::uniqueName(const QString& wanted) const
{
    const QSharedPointer<Design> design = getDiagram() ? getDiagram()->getDesign() : QSharedPointer<Design>();
    // The line's own element is passed along so that its present name does not count as taken.
    // Without a design there is nothing to compare with, and the wanted name is returned as it is.
    return design ? UniqueName::forConnection(wanted, *design, UniqueName::scopeOf(*element_), element_.data())
                  : wanted;
}

bool RecordedConnection::endsAnotherLineAt(const ConnectionEndpoint* end) const
{
    const ConnectionEndpoint* port = portOf(end);
    const QList<RecordedConnection*> others = otherLines();
    return port && std::any_of(others.cbegin(), others.cend(), [port](const RecordedConnection* other) {
        return portOf(other->endpoint1()) == port || portOf(other->endpoint2()) == port;
    });
}

void RecordedConnection::refuseDrop(const QString& reason)
{
    dropRefusal_ = reason;
}

bool RecordedConnection::joinsThePortsOfAnotherLine() const
{
    const ConnectionEndpoint* first = portOf(endpoint1());
    const ConnectionEndpoint* second = portOf(endpoint2());
    const QList<RecordedConnection*> others = otherLines();
    return std::any_of(others.cbegin(), others.cend(), [first, second](const RecordedConnection* other) {
        const ConnectionEndpoint* otherFirst = portOf(other->endpoint1());
        const ConnectionEndpoint* otherSecond = portOf(other->endpoint2());
        // Direction does not matter: a line from A to B matches one from B to A.
        return (otherFirst == first && otherSecond == second) || (otherFirst == second && otherSecond == first);
    });
}

QList<QSharedPointer<ConnectionRoute>> RecordedConnection::routesOfTheLines() const
{
    QList<QSharedPointer<ConnectionRoute>> routes {route_};
    for (RecordedConnection* other : otherLines())
    {
        routes.append(other->route_);
    }
    return routes;
}

void RecordedConnection::toggleOffPage()
{
    route_->setOffpage(!route_->isOffpage());
    GraphicsConnection::toggleOffPage();
}

void RecordedConnection::routeChanged()
{
    route_->setRoute(route());
}

void RecordedConnection::setName(const QString& name)
{
    // The base tells of the change first, before the records follow.
    GraphicsConnection::setName(name);
    element_->setName(name);
    route_->setName(name);
    for (RecordedConnection* line : otherLines())
    {
        // Writes to the sibling's record directly; calling its setName would come back to this
        // line and never end.
        line->route_->setName(name);
    }
    emit contentChanged();
}

void RecordedConnection::setDescription(const QString& description)
{
    element_->setDescription(description);
    emit contentChanged();
}

QString RecordedConnection::name() const
{
    return element_->name();
}

QString RecordedConnection::description() const
{
    return element_->description();
}

QSharedPointer<ConnectionRoute> RecordedConnection::getConnectionRoute() const
{
    return route_;
}

QList<RecordedConnection*> RecordedConnection::otherLines() const
{
    QList<RecordedConnection*> others;
    // A line taken out of its scene has no siblings, so a rename then reaches only its own route
    // record.
    if (!scene())
    {
        return others;
    }
    // Entries with the same key lie next to each other in the table, so the walk can stop at the
    // first different key.
    for (auto line = linesOf().constFind(element_.data()); line != linesOf().cend() && line.key() == element_.data();
         ++line)
    {
        // The table is shared by all diagrams, and the scene tells apart lines of one element
        // drawn in different ones.
        if (line.value() != this && line.value()->scene() == scene())
        {
            others.append(line.value());
        }
    }
    return others;
}

QString RecordedConnection::ownerName(const ConnectionEndpoint* end)
{
    // The end must not be null here, unlike in portOf.
    return end->getOwnerItem() ? end->getOwnerItem()->name() : QString();
}

const ConnectionEndpoint* RecordedConnection::portOf(const ConnectionEndpoint* end)
{
    if (end && end->type() == OffPageConnectorItem::TYPE)
    {
        // A connector is a child item of its port, so the parent is the port itself.
        return dynamic_cast<const ConnectionEndpoint*>(end->parentItem());
    }
    return end;
}
