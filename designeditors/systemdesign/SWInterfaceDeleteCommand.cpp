/*
 * Takes an interface item out of the diagram together with its matching connections, and brings
 * both back. The constructor captures what is gone once the item is removed: its interface, stack
 * and scene, and one child command for each connection to delete. Redo runs the children first,
 * while the item is still typed and in place, and only then strips and removes it. Undo goes the
 * other way round, so the connections return to an item that has its place and kind again.
 */
#include "SWInterfaceDeleteCommand.h"

#include "ApiConnectionDeleteCommand.h"
#include "ApiGraphicsConnection.h"
#include "ComConnectionDeleteCommand.h"
#include "ComGraphicsConnection.h"
#include "SWInterfaceItem.h"

#include <designeditors/framework/IGraphicsItemStack.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QGraphicsScene>

SWInterfaceDeleteCommand::SWInterfaceDeleteCommand(SWInterfaceItem* item, QSharedPointer<Design> design,
    QSharedPointer<Component> topComponent, QUndoCommand* parent)
    : QUndoCommand(parent), item_(item), apiInterface_(item->getApiInterface()),
      comInterface_(item->getComInterface()), stack_(dynamic_cast<IGraphicsItemStack*>(item->parentItem())),
      scene_(item->scene()), design_(design), topComponent_(topComponent)
{
    // Connections at the off-page connector stay: they are not the interface's own. An untyped
    // interface takes those of both kinds, which would be left without their end.
    const bool untyped = !apiInterface_ && !comInterface_;
    // An API interface selects only API connections and a COM interface only COM ones, while an
    // untyped one selects both.
    for (GraphicsConnection* connection : item_->getConnections())
    {
        if (connection->type() == ApiGraphicsConnection::TYPE && (untyped || apiInterface_))
        {
            // Passing this command as parent hands over ownership and lets QUndoCommand's own redo
            // and undo run the child.
            new ApiConnectionDeleteCommand(static_cast<ApiGraphicsConnection*>(connection), design_, this);
        }
        else if (connection->type() == ComGraphicsConnection::TYPE && (untyped || !apiInterface_))
        {
            new ComConnectionDeleteCommand(static_cast<ComGraphicsConnection*>(connection), design_, this);
        }
    }
}

SWInterfaceDeleteCommand::~SWInterfaceDeleteCommand()
{
    if (ownsItem_)
    {
        delete item_;
    }
}

void SWInterfaceDeleteCommand::undo()
{
    if (stack_)
    {
        stack_->addItem(item_, false);
    }
    else if (scene_ && item_->scene() != scene_)
    {
        // Without a stack the item goes straight back into the scene it was in at construction,
        // unless it is already there.
        scene_->addItem(item_);
    }
    ownsItem_ = false;
    if (const QSharedPointer<InterfaceGraphicsData> record = item_->getInterfaceGraphicsData())
    {
        design_->getVendorExtensions()->append(record);
    }
    // Defining the item lists the interface with the item's component already; the top component
    // must not list it twice.
    if (apiInterface_)
    {
        item_->define(apiInterface_);
        QList<QSharedPointer<ApiInterface>> interfaces = topComponent_->getApiInterfaces();
        // Shared pointers compare by address, so another interface of the same name does not count
        // as listed.
        if (!interfaces.contains(apiInterface_))
        {
            interfaces.append(apiInterface_);
            topComponent_->setApiInterfaces(interfaces);
        }
    }
    else if (comInterface_)
    {
        item_->define(comInterface_);
        QList<QSharedPointer<ComInterface>> interfaces = topComponent_->getComInterfaces();
        if (!interfaces.contains(comInterface_))
        {
            interfaces.append(comInterface_);
            topComponent_->setComInterfaces(interfaces);
        }
    }
    // Last, because the children reattach connections to the item, which must be back and defined
    // by then.
    QUndoCommand::undo();
}

void SWInterfaceDeleteCommand::redo()
{
    QUndoCommand::redo();
    if (apiInterface_ || comInterface_)
    {
        // The item forgets its interface here; the steps below use the pointers captured by the
        // constructor.
        item_->undefine();
    }
    if (apiInterface_)
    {
        QList<QSharedPointer<ApiInterface>> interfaces = topComponent_->getApiInterfaces();
        // If undefine has already taken the interface out of this same component, removeAll finds
        // nothing and the list is set back unchanged.
        interfaces.removeAll(apiInterface_);
        topComponent_->setApiInterfaces(interfaces);
    }
    else if (comInterface_)
    {
        QList<QSharedPointer<ComInterface>> interfaces = topComponent_->getComInterfaces();
        interfaces.removeAll(comInterface_);
        topComponent_->setComInterfaces(interfaces);
    }
    if (const QSharedPointer<InterfaceGraphicsData> record = item_->getInterfaceGraphicsData())
    {
        design_->getVendorExtensions()->removeAll(record);
    }
    if (stack_)
    {
        stack_->removeItem(item_);
    }
    if (item_->scene())
    {
        item_->scene()->removeItem(item_);
    }
    ownsItem_ = true;
}
