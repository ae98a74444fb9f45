#pragma once

#include <docmodel/common/DirectionTypes.h>

#include <QList>
#include <QSharedPointer>
#include <QStringList>

class BusInterface;
class Component;
class GraphicsConnection;
class HWConnectionEndpoint;
class HWDesignDiagram;
class Port;
class QUndoCommand;

// How an interface without a fixed type takes over the name, mode, types and port maps of the
// interface it is connected to. Every change is a child command of the caller's command, run at
// once so that the next step sees it.
class DraftInterfaceCompletion
{
public:
    explicit DraftInterfaceCompletion(HWDesignDiagram* diagram);

    // False when the user cancelled the port map setup.
    bool completeDraftInterface(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
        GraphicsConnection* connection, QUndoCommand* parentCommand);
    void adoptInterfaceMode(HWConnectionEndpoint* source, HWConnectionEndpoint* target, QUndoCommand* parentCommand);
    void adoptBusAndAbstractionType(HWConnectionEndpoint* source, HWConnectionEndpoint* target,
        QUndoCommand* parentCommand);
    // The source interface's port maps with evaluated values, and copies of the ports they name
    // added to the target's component.
    void copyPortMaps(QSharedPointer<Component> sourceComponent, QSharedPointer<BusInterface> sourceInterface,
        HWConnectionEndpoint* target, QUndoCommand* parentCommand);

    // A copy of the port for the direction, renamed by its direction ending and made unique
    // against the taken names.
    QSharedPointer<Port> derivePortCopy(QSharedPointer<Port> sourcePort, DirectionTypes::Direction direction,
        const QStringList& takenNames) const;

private:
    void renameDraftInterface(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
        GraphicsConnection* connection, QUndoCommand* parentCommand);
    bool askPortMapSetup(HWConnectionEndpoint* source, HWConnectionEndpoint* draft, QUndoCommand* parentCommand);
    bool editPortMapsByHand(HWConnectionEndpoint* source, HWConnectionEndpoint* draft, QUndoCommand* parentCommand);
    QString evaluated(const QString& expression) const;

    // Not owned.
    HWDesignDiagram* diagram_;
};
