#pragma once

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QUndoCommand>

class ConnectionEndpoint;
class HierInterface;

// An endpoint renamed, with the design's hierarchical references that name its interface.
class EndpointNameChangeCommand : public QUndoCommand
{
public:
    EndpointNameChangeCommand(ConnectionEndpoint* endpoint, const QString& newName,
        QList<QSharedPointer<HierInterface>> affectedInterfaces, QUndoCommand* parent = nullptr);

    // Both run the children first.
    void undo() override;
    void redo() override;

private:
    void apply(const QString& name);

    // Not owned.
    ConnectionEndpoint* endpoint_;
    QString oldName_;
    QString newName_;
    QList<QSharedPointer<HierInterface>> affectedInterfaces_;
};
