#pragma once

#include <docmodel/common/VLNV.h>

#include <QObject>
#include <QUndoCommand>

class ComponentDesignDiagram;
class ComponentItem;

// A draft instance's component given a VLNV and stored in the library; the design tab counts
// the new document among its related ones.
class ComponentPacketizeCommand : public QObject, public QUndoCommand
{
    Q_OBJECT

public:
    ComponentPacketizeCommand(ComponentDesignDiagram* diagram, ComponentItem* item, const VLNV& vlnv);

    // Both run the children first.
    void undo() override;
    void redo() override;

private:
    // Not owned.
    ComponentDesignDiagram* diagram_;
    ComponentItem* item_;
    VLNV vlnv_;
};
