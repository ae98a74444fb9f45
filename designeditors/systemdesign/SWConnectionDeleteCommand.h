#pragma once

#include <designeditors/framework/StackingPlace.h>

#include <QPointer>
#include <QSharedPointer>
#include <QUndoCommand>

class SWGraphicsConnection;
class Design;
class QGraphicsScene;

// An API or COM connection taken out of the design with its association lines. Owns the connection
// while applied; undo re-attaches it by position and appends its records at the lists' end.
class SWConnectionDeleteCommand : public QUndoCommand
{
public:
    SWConnectionDeleteCommand(SWGraphicsConnection* connection, QSharedPointer<Design> design,
        QUndoCommand* parent = nullptr);
    ~SWConnectionDeleteCommand() override;

    void undo() override;
    void redo() override;

private:
    SWGraphicsConnection* connection_;
    QGraphicsScene* scene_;
    QSharedPointer<Design> design_;
    bool ownsConnection_ = true;
    StackingPlace stackingPlace_;
    // The diagram is the connection's QObject parent and may have deleted it already.
    QPointer<SWGraphicsConnection> alive_;
};
