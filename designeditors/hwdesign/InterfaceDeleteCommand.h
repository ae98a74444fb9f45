#pragma once

#include <QObject>
#include <QSharedPointer>
#include <QUndoCommand>

class BusInterface;
class DesignDiagram;
class GraphicsColumn;
class HWConnectionEndpoint;

// A top-level bus interface taken out of its column, the top component and the design's layout
// records, with its connections and, when asked, the top component's ports its port maps name.
// Owns the item while done.
class InterfaceDeleteCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    InterfaceDeleteCommand(DesignDiagram* diagram, HWConnectionEndpoint* interface, bool removePorts,
        QUndoCommand* parent = nullptr);
    ~InterfaceDeleteCommand() override;

    // Children first.
    void redo() override;
    // The children follow, in reverse.
    void undo() override;

signals:
    void interfaceDeleted();

private:
    // Not owned while in the scene.
    HWConnectionEndpoint* interface_;
    QSharedPointer<BusInterface> busInterface_;
    GraphicsColumn* column_;
    DesignDiagram* diagram_;
    bool ownsItem_ = true;
};
