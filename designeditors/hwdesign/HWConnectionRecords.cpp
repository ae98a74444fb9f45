/*
 * Turns a line drawn between two endpoints into design records and an undoable command.
 * createConnection chooses ad-hoc or bus records by the start endpoint, fills in the references of
 * both ends and hands back the item; createAddCommand then picks the command by the item's type.
 * The item has to exist before its records can be named, because the default name is asked of it.
 */
#include "HWConnectionRecords.h"

#include "AdHocConnectionAddCommand.h"
#include "AdHocConnectionItem.h"
#include "ConnectionAddCommand.h"
#include "HWConnection.h"
#include "HWConnectionEndpoint.h"
#include "HWDesignDiagram.h"

#include <designeditors/framework/ComponentItem.h>

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>

#include <QUndoCommand>

namespace
{
// Matches the exact type number, so a static cast is enough; null in gives null out.
template <typename T>
T* itemAs(QGraphicsItem* item)
{
    return item && item->type() == T::TYPE ? static_cast<T*>(item) : nullptr;
}
}

HWConnectionRecords::HWConnectionRecords(HWDesignDiagram* diagram) : diagram_(diagram)
{
}

GraphicsConnection* HWConnectionRecords::createConnection(ConnectionEndpoint* start, ConnectionEndpoint* end)
{
    auto route = QSharedPointer<ConnectionRoute>::create(QString());
    auto* first = dynamic_cast<HWConnectionEndpoint*>(start);
    auto* second = dynamic_cast<HWConnectionEndpoint*>(end);
    // Both ends must be hardware endpoints; otherwise null is returned before an item is made.
    if (!first || !second)
    {
        return nullptr;
    }

    if (start->isAdHoc())
    {
        auto adHoc = QSharedPointer<AdHocConnection>::create();
        for (ConnectionEndpoint* endpoint : {start, end})
        {
            if (endpoint->isHierarchical())
            {
                adHoc->getExternalPortReferences()->append(QSharedPointer<PortReference>::create(endpoint->name()));
            }
            else
            {
                adHoc->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(endpoint->name(),
                    endpoint->getOwnerItem() ? endpoint->getOwnerItem()->name() : QString()));
            }
        }
        auto* connection = new AdHocConnectionItem(first, second, adHoc, route, diagram_);
        connection->createRoute(start, end);
        const QString name = connection->uniqueDefaultName();
        adHoc->setName(name);
        route->setName(name);
        connection->setName(name);
        return connection;
    }

    auto interconnection = QSharedPointer<Interconnection>::create();
    for (ConnectionEndpoint* endpoint : {start, end})
    {
        if (endpoint->isHierarchical())
        {
            interconnection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(endpoint->name()));
            continue;
        }
        auto active = QSharedPointer<ActiveInterface>::create(
            endpoint->getOwnerItem() ? endpoint->getOwnerItem()->name() : QString(), endpoint->name());
        // An instance end becomes the start interface whichever way the line was drawn. From
        // top-level "ext" to cpu/m the start is cpu/m; from cpu/m to mem/s the start is cpu/m and
        // mem/s a further interface. Between two top-level ends no start is set.
        if (endpoint == start || start->isHierarchical())
        {
            interconnection->setStartInterface(active);
        }
        else
        {
            interconnection->getActiveInterfaces()->append(active);
        }
    }
    auto* connection = new HWConnection(start, end, interconnection, route, diagram_);
    connection->createRoute(start, end);
    const QString name = connection->uniqueDefaultName();
    interconnection->setName(name);
    route->setName(name);
    connection->setName(name);
    return connection;
}

QSharedPointer<QUndoCommand> HWConnectionRecords::createAddCommand(GraphicsConnection* connection)
{
    if (auto* adHoc = itemAs<AdHocConnectionItem>(connection))
    {
        return QSharedPointer<QUndoCommand>(new AdHocConnectionAddCommand(diagram_, adHoc, diagram_->getDesign()));
    }
    auto* busConnection = itemAs<HWConnection>(connection);
    if (!busConnection)
    {
        return QSharedPointer<QUndoCommand>(new QUndoCommand());
    }

    auto* command = new ConnectionAddCommand(diagram_, connection, diagram_->getDesign());
    // Owns the command from here on, so the early return below also deletes it; that is why the
    // connection has to be released first.
    QSharedPointer<QUndoCommand> result(command);
    auto* first = dynamic_cast<HWConnectionEndpoint*>(connection->endpoint1());
    auto* second = dynamic_cast<HWConnectionEndpoint*>(connection->endpoint2());
    HWConnectionEndpoint* source = nullptr;
    HWConnectionEndpoint* draft = nullptr;
    // With just one end locked, that end is the source and the other the draft to complete. If
    // both or neither are locked, draft stays null and the plain add command is returned.
    if (first && second && first->isTypeLocked() != second->isTypeLocked())
    {
        source = first->isTypeLocked() ? first : second;
        draft = first->isTypeLocked() ? second : first;
    }
    if (draft && draft->isHierarchical() && !diagram_->completeDraftInterface(source, draft, connection, command))
    {
        command->undo();
        // The caller deletes the connection; the command must not do it a second time.
        command->releaseConnection();
        return QSharedPointer<QUndoCommand>(new QUndoCommand());
    }
    return result;
}
