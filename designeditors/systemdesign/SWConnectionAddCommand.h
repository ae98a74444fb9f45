#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class SWGraphicsConnection;
class Design;
class QGraphicsScene;

// An API or COM connection drawn between two endpoints. Its records enter the design only when
// the connection attaches to the endpoints under its route ends; an end still untyped after
// attaching keeps its place under the connection's kind (the endpoint type, API or COM).
class SWConnectionAddCommand : public QUndoCommand
{
public:
    SWConnectionAddCommand(QGraphicsScene* scene, SWGraphicsConnection* connection, QSharedPointer<Design> design,
        int endpointType);
    ~SWConnectionAddCommand() override;

    void undo() override;
    void redo() override;

private:
    // Owned while undone.
    SWGraphicsConnection* connection_;
    QGraphicsScene* scene_;
    bool ownsConnection_ = false;
    QSharedPointer<Design> design_;
    int endpointType_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<SWGraphicsConnection> alive_;
};
