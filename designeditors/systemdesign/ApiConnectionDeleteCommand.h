#pragma once

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class ApiGraphicsConnection;
class Design;
class QGraphicsScene;

// An API connection taken out of the design with its association lines. Owns the connection
// while applied; undo re-attaches it by position and appends its records at the lists' end.
class ApiConnectionDeleteCommand : public QUndoCommand
{
public:
    ApiConnectionDeleteCommand(ApiGraphicsConnection* connection, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~ApiConnectionDeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    ApiGraphicsConnection* connection_;
    QGraphicsScene* scene_;
    QSharedPointer<Design> design_;
    bool ownsConnection_ = true;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<ApiGraphicsConnection> alive_;
};
