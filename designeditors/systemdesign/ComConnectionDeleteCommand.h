#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class ComGraphicsConnection;
class Design;
class QGraphicsScene;

// A COM connection taken out of the design with its association lines. Owns the connection
// while applied; undo re-attaches it by position and appends its records at the lists' end.
class ComConnectionDeleteCommand : public QUndoCommand
{
public:
    ComConnectionDeleteCommand(ComGraphicsConnection* connection, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~ComConnectionDeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    ComGraphicsConnection* connection_;
    QGraphicsScene* scene_;
    QSharedPointer<Design> design_;
    bool ownsConnection_ = true;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<ComGraphicsConnection> alive_;
};
