/*
 * Moves one end of a connection between two endpoints and keeps its interconnection record in
 * step. The constructor works out a reference for each endpoint, and exchange() serves both
 * directions with from and to swapped. Subclasses supply the record and the way its second end is
 * written.
 */
#include "SWConnectionExchangeCommand.h"

#include "SWGraphicsConnection.h"
#include "SWConnectionRecords.h"

#include <designeditors/framework/ConnectionEndpoint.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

namespace
{
// Off-page ends are referenced through the port or interface the connector belongs to.
QSharedPointer<HierInterface> referenceThroughParent(ConnectionEndpoint* connector)
{
    // A connector without a parent endpoint yields a null reference, which makes exchange() refuse
    // the move.
    auto* owner = connector ? dynamic_cast<ConnectionEndpoint*>(connector->parentItem()) : nullptr;
    return owner ? SWConnectionRecords::endReference(owner) : QSharedPointer<HierInterface>();
}
}

SWConnectionExchangeCommand::SWConnectionExchangeCommand(SWGraphicsConnection* connection,
    ConnectionEndpoint* oldEndpoint, ConnectionEndpoint* newEndpoint, QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), oldEndpoint_(oldEndpoint), newEndpoint_(newEndpoint)
{
    const QSharedPointer<ConnectionRoute> route = connection_->getRouteExtension();
    if (route && route->isOffpage())
    {
        oldReference_ = referenceThroughParent(oldEndpoint_);
        newReference_ = referenceThroughParent(newEndpoint_);
    }
    else
    {
        oldReference_ = SWConnectionRecords::endReference(oldEndpoint_);
        newReference_ = SWConnectionRecords::endReference(newEndpoint_);
    }
}

void SWConnectionExchangeCommand::undo()
{
    // Child commands are undone before the exchange because redo() runs them after it.
    QUndoCommand::undo();
    // The name goes back only when an end really moved; a refused exchange leaves it untouched.
    if (exchange(newEndpoint_, oldEndpoint_, oldReference_))
    {
        // Moving an end renames the connection after its ends; undo gives back the old name.
        connection_->setName(nameBefore_);
    }
}

void SWConnectionExchangeCommand::redo()
{
    // Has to be read before the exchange, which may rename the connection.
    nameBefore_ = connection_->name();
    exchange(oldEndpoint_, newEndpoint_, newReference_);
    QUndoCommand::redo();
}

bool SWConnectionExchangeCommand::exchange(ConnectionEndpoint* from, ConnectionEndpoint* to,
    const QSharedPointer<HierInterface>& reference)
{
    const QSharedPointer<Interconnection> interconnection = record();
    // Checked before anything is touched: with a null newReference_, redo() leaves the connection
    // at oldEndpoint_ and the record as it was.
    if (!interconnection || !reference)
    {
        return false;
    }
    // A step that left the connection where it was must not move the other end on its way back.
    if (connection_->endpoint1() != from && connection_->endpoint2() != from)
    {
        return false;
    }
    if (connection_->endpoint1() == from)
    {
        connection_->setEndpoint1(to);
        if (const QSharedPointer<ActiveInterface> active = reference.dynamicCast<ActiveInterface>())
        {
            interconnection->setStartInterface(active);
        }
    }
    else
    {
        connection_->setEndpoint2(to);
        setSecondInterface(reference);
    }
    return true;
}
