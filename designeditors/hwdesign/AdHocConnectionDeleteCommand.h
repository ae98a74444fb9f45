#pragma once

#include "RecordedConnection.h"

#include <designeditors/framework/StackingPlace.h>

#include <QPointer>
#include <QUndoCommand>

class AdHocConnectionItem;
class DesignDiagram;

// An ad-hoc connection taken out of the scene, off its ports and out of the diagram's design with
// its route; the association lines attached to it go with it. Owns the item while done.
class AdHocConnectionDeleteCommand : public QUndoCommand
{
public:
    AdHocConnectionDeleteCommand(DesignDiagram* diagram, AdHocConnectionItem* connection,
        QUndoCommand* parent = nullptr);
    ~AdHocConnectionDeleteCommand() override;

    // The children (the association lines) last.
    void redo() override;
    // The children first; the connection goes back onto the ends and route it had.
    void undo() override;

private:
    // Not owned while in the scene.
    AdHocConnectionItem* connection_;
    DesignDiagram* diagram_;
    bool ownsItem_ = true;
    // Taken as the connection leaves its ports.
    RecordedConnection::Placement placement_;
    StackingPlace stackingPlace_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<AdHocConnectionItem> alive_;
};
