#pragma once

#include <QString>
#include <QUndoCommand>

class GraphicsConnection;

// A connection's new name and description; both are set on every step.
class ConnectionChangeCommand : public QUndoCommand
{
public:
    ConnectionChangeCommand(GraphicsConnection* connection, const QString& newName, const QString& newDescription);

    void undo() override;
    void redo() override;

private:
    // Not owned.
    GraphicsConnection* connection_;
    QString newName_;
    QString newDescription_;
    QString oldName_;
    QString oldDescription_;
};
