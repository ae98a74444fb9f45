#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class ComGraphicsConnection;
class Design;
class QGraphicsScene;

// A COM connection drawn between two endpoints. Its records enter the design only when the
// connection attaches to the endpoints under its route ends.
class ComConnectionAddCommand : public QUndoCommand
{
public:
    ComConnectionAddCommand(QGraphicsScene* scene, ComGraphicsConnection* connection, QSharedPointer<Design> design);
    ~ComConnectionAddCommand() override;

    void undo() override;
    void redo() override;

private:
    // Owned while undone.
    ComGraphicsConnection* connection_;
    QGraphicsScene* scene_;
    bool ownsConnection_ = false;
    QSharedPointer<Design> design_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<ComGraphicsConnection> alive_;
};
