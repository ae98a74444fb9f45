#pragma once

#include <QList>
#include <QSharedPointer>
#include <QUndoCommand>

class HWConnectionEndpoint;
class PortMap;

// The port maps of a bus endpoint's interface replaced as a whole.
class EndPointPortMapCommand : public QUndoCommand
{
public:
    EndPointPortMapCommand(HWConnectionEndpoint* endpoint, QList<QSharedPointer<PortMap>> newPortMaps,
        QUndoCommand* parent = nullptr);

    // Endpoints without bus interface or port map list are left alone.
    void undo() override;
    void redo() override;

private:
    void apply(const QList<QSharedPointer<PortMap>>& portMaps);

    // Not owned.
    HWConnectionEndpoint* endpoint_;
    QList<QSharedPointer<PortMap>> oldPortMaps_;
    QList<QSharedPointer<PortMap>> newPortMaps_;
};
