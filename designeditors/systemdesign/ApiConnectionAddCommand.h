#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class ApiGraphicsConnection;
class Design;
class QGraphicsScene;

// An API connection drawn between two endpoints. Its records enter the design only when the
// connection attaches to the endpoints under its route ends.
class ApiConnectionAddCommand : public QUndoCommand
{
public:
    ApiConnectionAddCommand(QGraphicsScene* scene, ApiGraphicsConnection* connection, QSharedPointer<Design> design);
    ~ApiConnectionAddCommand() override;

    void undo() override;
    void redo() override;

private:
    // Owned while undone.
    ApiGraphicsConnection* connection_;
    QGraphicsScene* scene_;
    bool ownsConnection_ = false;
    QSharedPointer<Design> design_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<ApiGraphicsConnection> alive_;
};
