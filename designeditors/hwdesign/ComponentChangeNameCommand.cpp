/*
 * Renames an instance and carries the new name to whatever refers to it by name. Undo and redo
 * share one routine with the two names swapped, so both directions follow the same order:
 * connection references, then the item, then default connection names, then tie-offs in the
 * design. The tie-offs are reached through the design, the other connections through the item's
 * endpoints and their off-page connectors.
 */
#include "ComponentChangeNameCommand.h"

#include "UniqueName.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>

namespace
{
const QString TIE_OFF_SUFFIX = QStringLiteral("_to_tiedValue");
}

ComponentChangeNameCommand::ComponentChangeNameCommand(ComponentItem* item, const QString& newName,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QUndoCommand(parent), item_(item), oldName_(item->name()), newName_(newName), design_(design)
{
}

void ComponentChangeNameCommand::undo()
{
    rename(newName_, oldName_);
}

void ComponentChangeNameCommand::redo()
{
    rename(oldName_, newName_);
}

void ComponentChangeNameCommand::rename(const QString& from, const QString& to)
{
    // A connection between two ports of the instance comes twice; the second change finds
    // nothing left to change.
    QList<GraphicsConnection*> connections;
    for (ConnectionEndpoint* endpoint : item_->getEndpoints())
    {
        connections.append(endpoint->getConnections());
        if (ConnectionEndpoint* connector = endpoint->getOffPageConnector())
        {
            connections.append(connector->getConnections());
        }
    }

    // Connections that go by a default name are picked out while the item still has its old name.
    // They are renamed after the item has the new one. The contains check enters a connection
    // listed twice only once, so it is renamed once.
    QList<GraphicsConnection*> defaultNamed;
    for (GraphicsConnection* connection : connections)
    {
        connection->changeConnectionComponentReference(from, to);
    }
    for (GraphicsConnection* connection : connections)
    {
        if (!defaultNamed.contains(connection) && connection->hasDefaultName())
        {
            defaultNamed.append(connection);
        }
    }

    item_->setName(to);

    for (GraphicsConnection* connection : defaultNamed)
    {
        connection->setName(connection->uniqueDefaultName());
    }

    // Without a design there are no tie-offs to follow, and the rename ends with the items.
    if (!design_)
    {
        return;
    }
    for (const QSharedPointer<AdHocConnection>& tied : *design_->getAdHocConnections())
    {
        if (tied->getTiedValue().isEmpty())
        {
            continue;
        }
        for (const QSharedPointer<PortReference>& reference : *tied->getInternalPortReferences())
        {
            if (reference->getComponentRef() != from)
            {
                continue;
            }
            reference->setComponentRef(to);
            // The name the tie-off took, as its default or made unique, follows the instance.
            const QString former = from + QLatin1Char('_') + reference->getPortRef() + TIE_OFF_SUFFIX;
            const auto adHoc = UniqueName::ConnectionScope::AdHocConnections;
            // With uart_0 renamed to uart_1 and a port rx, former is uart_0_rx_to_tiedValue. A
            // tie-off with that name, or with the unique form of it, is renamed from
            // uart_1_rx_to_tiedValue; one with another name keeps it and changes just its
            // reference.
            if (tied->name() == former ||
                tied->name() == UniqueName::forConnection(former, *design_, adHoc, tied.data()))
            {
                tied->setName(UniqueName::forConnection(
                    to + QLatin1Char('_') + reference->getPortRef() + TIE_OFF_SUFFIX, *design_, adHoc, tied.data()));
            }
        }
    }
}
