#pragma once

#include "RecordedConnection.h"
#include "TakenEntries.h"

#include <designeditors/framework/StackingPlace.h>

#include <QList>
#include <QPointer>
#include <QUndoCommand>

class ActiveInterface;
class ConnectionEndpoint;
class DesignDiagram;
class GraphicsConnection;
class HierInterface;
class HWConnection;
class Interconnection;

// A bus connection taken out of the scene, off its ends and, with its route, out of the design;
// the association lines attached to it go after it. Owns the item while done. An interconnection
// of more than two interfaces is drawn as several lines: the design loses only the interfaces that
// no other of its lines still ends at, and the whole interconnection with its last line.
class ConnectionDeleteCommand : public QUndoCommand
{
public:
    ConnectionDeleteCommand(DesignDiagram* diagram, HWConnection* connection, QUndoCommand* parent = nullptr);
    ~ConnectionDeleteCommand() override;

    void redo() override;
    // The connection goes back onto the ends and route it had; the design gets it back only when
    // it attaches to its ends again.
    void undo() override;

    // A deletion of its own kind under the parent for every connection of the endpoint and of its
    // off-page connector that the covered list does not hold yet; each is then added to the list.
    static void deleteConnectionsOf(ConnectionEndpoint* endpoint, DesignDiagram* diagram,
        QList<GraphicsConnection*>& covered, QUndoCommand* parent);

private:
    // While the line is still in the scene among the other lines of its interconnection.
    void takeOutOfDesign();
    void putBackIntoDesign();
    // The recorded ends, or, without them, the endpoints under the route's ends.
    bool reattach();

    // Not owned while in the scene.
    HWConnection* connection_;
    DesignDiagram* diagram_;
    bool ownsItem_ = true;
    // Taken as the connection leaves its ends.
    RecordedConnection::Placement placement_;
    StackingPlace stackingPlace_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<HWConnection> alive_;
    // The whole interconnection, only with its last line.
    TakenEntries<Interconnection> takenInterconnection_;
    TakenEntries<ActiveInterface> takenActives_;
    TakenEntries<HierInterface> takenHierarchicals_;
};
