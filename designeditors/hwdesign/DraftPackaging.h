#pragma once

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/VLNV.h>

#include <QList>
#include <QSharedPointer>

class Component;
class ConnectionEndpoint;
class HWComponentItem;
class HWDesignDiagram;
class QUndoCommand;

// Packages a draft instance's component into the library: a VLNV and a flat view for the
// component, the types and port maps of the interfaces its ports are connected to, the file, and
// the undoable packaging. A write that fails leaves the draft as it was.
class DraftPackaging
{
public:
    DraftPackaging(HWDesignDiagram* diagram, HWComponentItem* item);

    void run();

private:
    void adoptConnectedInterfaces(QUndoCommand* command);
    // Takes back what the packaging changed in the component and its ports before the write.
    void restore(QUndoCommand* command);
    void askToContinue();

    // Not owned.
    HWDesignDiagram* diagram_;
    HWComponentItem* item_;
    QSharedPointer<Component> component_;
    VLNV oldVlnv_;
    CorvenaAttribute::ProductHierarchy oldHierarchy_;
    CorvenaAttribute::Firmness oldFirmness_;
    QList<QPair<ConnectionEndpoint*, bool>> oldTemporaryFlags_;
};
