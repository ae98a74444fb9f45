/*
 * Puts a pasted interface in three places, the component, the column and the design's extensions,
 * and takes it out of them again on undo. Redo tests each place first, so running it twice does no
 * harm. The item belongs to the scene while the paste stands and to this command while it is
 * undone.
 */
#include "BusInterfacePasteCommand.h"

#include "BusInterfaceItem.h"

#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/framework/GraphicsColumn.h>

#include <docmodel/common/VendorExtension.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

BusInterfacePasteCommand::BusInterfacePasteCommand(QSharedPointer<Component> component, BusInterfaceItem* item,
    GraphicsColumn* column, DesignDiagram* diagram, QUndoCommand* parent)
    : QUndoCommand(parent),
      component_(component),
      busInterface_(item->getBusInterface()),
      item_(item),
      column_(column),
      diagram_(diagram)
{
}

BusInterfacePasteCommand::~BusInterfacePasteCommand()
{
    if (ownsItem_)
    {
        // Only an undone paste still holds its item here; otherwise the scene deletes it.
        delete item_;
    }
}

void BusInterfacePasteCommand::redo()
{
    QUndoCommand::redo();
    // A paste runs the command as it builds it and again with its parent: nothing goes in twice.
    if (!component_->getBusInterfaces()->contains(busInterface_))
    {
        component_->getBusInterfaces()->append(busInterface_);
    }
    if (item_->parentItem() != column_ || !column_->getItems().contains(item_))
    {
        // Inserting the item can push others aside, so their routes are recorded around this call
        // for undo() to restore.
        movedRoutes_.record(diagram_, [this]() { column_->addItem(item_, false); });
    }
    QSharedPointer<Design> design = diagram_->getDesign();
    if (design && !design->getVendorExtensions()->contains(item_->getInterfaceGraphicsData()))
    {
        design->getVendorExtensions()->append(item_->getInterfaceGraphicsData());
    }
    ownsItem_ = false;
    item_->updateInterface();
}

void BusInterfacePasteCommand::undo()
{
    QUndoCommand::undo();
    component_->getBusInterfaces()->removeOne(busInterface_);
    column_->removeItem(item_);
    diagram_->removeItem(item_);
    if (QSharedPointer<Design> design = diagram_->getDesign())
    {
        design->getVendorExtensions()->removeOne(item_->getInterfaceGraphicsData());
    }
    ownsItem_ = true;
    // Comes last, when the pasted item is gone and the others are back in their places.
    movedRoutes_.restore();
}
