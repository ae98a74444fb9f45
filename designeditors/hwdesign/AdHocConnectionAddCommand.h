#pragma once

#include "RecordedConnection.h"

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class AdHocConnectionItem;
class Design;
class QGraphicsScene;

// An ad-hoc connection drawn between two ports, with its design record and route. Owns the item
// while undone.
class AdHocConnectionAddCommand : public QUndoCommand
{
public:
    AdHocConnectionAddCommand(QGraphicsScene* scene, AdHocConnectionItem* connection, QSharedPointer<Design> design);
    ~AdHocConnectionAddCommand() override;

    // Children first. After an undo the connection goes back onto the ends and route it had.
    void redo() override;
    // Children last.
    void undo() override;

    // The caller deletes the undone item itself.
    void releaseConnection();

private:
    // Not owned.
    QGraphicsScene* scene_;
    AdHocConnectionItem* connection_;
    QSharedPointer<Design> design_;
    bool ownsConnection_ = false;
    // Taken by undo as the connection leaves its ports.
    RecordedConnection::Placement placement_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<AdHocConnectionItem> alive_;
};
