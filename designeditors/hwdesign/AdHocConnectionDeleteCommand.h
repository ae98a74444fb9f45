#pragma once

#include "RecordedConnection.h"
#include "TakenEntries.h"

#include <designeditors/framework/StackingPlace.h>

#include <QList>
#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class AdHocConnection;
class AdHocConnectionItem;
class DesignDiagram;
class PortReference;

// One line of an ad-hoc connection taken out of the scene, off its ports and, with its route, out
// of the diagram's design; the association lines attached to it go with it. Owns the item while
// done. A connection with more than two ends is drawn as several lines: the design loses only the
// port references that no other of its lines still ends at, and the whole connection with its
// last line.
class AdHocConnectionDeleteCommand : public QUndoCommand
{
public:
    AdHocConnectionDeleteCommand(DesignDiagram* diagram, AdHocConnectionItem* connection,
        QUndoCommand* parent = nullptr);
    ~AdHocConnectionDeleteCommand() override;

    // The children (the association lines) last.
    void redo() override;
    // The children first; the connection goes back onto the ends and route it had, and what the
    // design lost goes back to its place.
    void undo() override;

private:
    // While the line still ends at its ports.
    void takeOutOfDesign();
    void putBackIntoDesign();

    // Not owned while in the scene.
    AdHocConnectionItem* connection_;
    DesignDiagram* diagram_;
    bool ownsItem_ = true;
    // Taken as the connection leaves its ports.
    RecordedConnection::Placement placement_;
    StackingPlace stackingPlace_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<AdHocConnectionItem> alive_;
    // The whole connection, only with its last line.
    TakenEntries<AdHocConnection> takenConnection_;
    TakenEntries<PortReference> takenInternals_;
    TakenEntries<PortReference> takenExternals_;
};
