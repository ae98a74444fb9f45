/*
 * Deletes a top-level interface as one undoable command with the dependent deletions as its
 * children. The constructor collects those children while the item is still connected. redo runs
 * them and then detaches the item from its column, the scene, the top component and the design's
 * extensions; undo puts the item back before the children are undone. Ownership of the graphics
 * item changes hands with each redo and undo.
 */
#include "InterfaceDeleteCommand.h"

#include "AdHocVisibilityChangeCommand.h"
#include "BusInterfaceItem.h"
#include "ConnectionDeleteCommand.h"
#include "DeletePhysicalPortCommand.h"
#include "HWConnection.h"

#include <designeditors/framework/AdHocEnabled.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>

#include <docmodel/common/VendorExtension.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

namespace
{
QSharedPointer<InterfaceGraphicsData> graphicsDataOf(HWConnectionEndpoint* interface)
{
    auto* item = dynamic_cast<BusInterfaceItem*>(interface);
    return item ? item->getInterfaceGraphicsData() : QSharedPointer<InterfaceGraphicsData>();
}

void addBusDeletions(const QList<GraphicsConnection*>& connections, DesignDiagram* diagram, QUndoCommand* parent)
{
    for (GraphicsConnection* connection : connections)
    {
        // Connections of other classes are passed over and get no command here.
        if (auto* busConnection = dynamic_cast<HWConnection*>(connection))
        {
            new ConnectionDeleteCommand(diagram, busConnection, parent);
        }
    }
}
}

InterfaceDeleteCommand::InterfaceDeleteCommand(DesignDiagram* diagram, HWConnectionEndpoint* interface,
    bool removePorts, QUndoCommand* parent)
    : QObject(), QUndoCommand(parent),
      interface_(interface),
      busInterface_(interface->getBusInterface()),
      column_(dynamic_cast<GraphicsColumn*>(interface->parentItem())),
      diagram_(diagram)
{
    auto* item = dynamic_cast<BusInterfaceItem*>(interface_);
    if (removePorts && item)
    {
        auto* adHocSource = dynamic_cast<AdHocEnabled*>(diagram_);
        for (const QSharedPointer<Port>& port : item->getPhysicalPorts())
        {
            auto* portCommand = new DeletePhysicalPortCommand(interface_->getOwnerComponent(), port, this);
            if (adHocSource && adHocSource->getDiagramAdHocPort(port->name()))
            {
                // The visibility change hangs under the port's own command, so it is done and
                // undone together with that port.
                new AdHocVisibilityChangeCommand(adHocSource, port->name(), false, portCommand);
            }
        }
    }
    addBusDeletions(interface_->getConnections(), diagram_, this);
    // An off-page connector keeps its own connections, which the interface's list does not cover,
    // so both lists are gone through.
    if (ConnectionEndpoint* connector = interface_->getOffPageConnector())
    {
        addBusDeletions(connector->getConnections(), diagram_, this);
    }
}

InterfaceDeleteCommand::~InterfaceDeleteCommand()
{
    // After an undo the item belongs to the diagram again and must outlive the command.
    if (ownsItem_)
    {
        delete interface_;
    }
}

void InterfaceDeleteCommand::redo()
{
    // The connections go first, while the interface is still in its column and scene.
    QUndoCommand::redo();
    if (column_)
    {
        column_->removeItem(interface_);
    }
    // The scene is asked again because the item may have no column or may have left the scene
    // already.
    if (interface_->scene())
    {
        interface_->scene()->removeItem(interface_);
    }
    QSharedPointer<Component> top = interface_->getOwnerComponent();
    if (top && busInterface_)
    {
        // Undo appends the interface again, so it leaves the top component here.
        top->getBusInterfaces()->removeOne(busInterface_);
    }
    QSharedPointer<Design> design = diagram_->getDesign();
    QSharedPointer<InterfaceGraphicsData> graphicsData = graphicsDataOf(interface_);
    if (design && graphicsData)
    {
        auto extensions = design->getVendorExtensions();
        for (int i = 0; i < extensions->size(); ++i)
        {
            // The record is found by identity, not by content, so another record with equal data
            // stays. The loop ends at the removal, before the shifted indexes matter.
            if (extensions->at(i).data() == graphicsData.data())
            {
                extensions->removeAt(i);
                break;
            }
        }
    }
    emit interfaceDeleted();
    ownsItem_ = true;
}

void InterfaceDeleteCommand::undo()
{
    if (column_)
    {
        column_->addItem(interface_, false);
    }
    else
    {
        // An interface that had no column goes directly into the diagram.
        diagram_->addItem(interface_);
    }
    ownsItem_ = false;
    auto* item = dynamic_cast<BusInterfaceItem*>(interface_);
    if (busInterface_ && item)
    {
        item->setBusInterface(busInterface_);
        if (QSharedPointer<Design> design = diagram_->getDesign())
        {
            if (QSharedPointer<InterfaceGraphicsData> graphicsData = item->getInterfaceGraphicsData())
            {
                design->getVendorExtensions()->append(graphicsData);
            }
        }
    }
    QUndoCommand::undo();
    // The refresh comes last so that it runs with the children's deletions undone.
    interface_->updateInterface();
}
