/*
 * Takes a connection out of the scene and the design, with a child command for each of its
 * association lines. redo() detaches the connection and drops its records before the children run;
 * undo() runs the children first and then restores the item, its ends and its records.
 */
#include "SWConnectionDeleteCommand.h"

#include "SWGraphicsConnection.h"
#include "SWConnectionRecords.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/AssociationRemoveCommand.h>

#include <QGraphicsScene>

SWConnectionDeleteCommand::SWConnectionDeleteCommand(SWGraphicsConnection* connection,
    QSharedPointer<Design> design, QUndoCommand* parent)
    : QUndoCommand(parent), connection_(connection), scene_(connection->scene()), design_(design),
      alive_(connection)
{
    for (Association* association : connection_->getAssociations())
    {
        // Passing this as parent hands the child to QUndoCommand, which deletes it and runs it
        // from the base undo() and redo().
        new AssociationRemoveCommand(association, scene_, this);
    }
}

SWConnectionDeleteCommand::~SWConnectionDeleteCommand()
{
    if (ownsConnection_ && alive_)
    {
        delete connection_;
    }
}

void SWConnectionDeleteCommand::undo()
{
    QUndoCommand::undo();
    if (connection_->scene() != scene_)
    {
        scene_->addItem(connection_);
        stackingPlace_.restore(connection_);
    }
    // Attaching renames the connection after its ends; it keeps the name it had.
    const QString name = connection_->name();
    if (connection_->connectEnds())
    {
        connection_->setName(name);
        SWConnectionRecords::addToDesign(connection_, design_);
    }
    scene_->clearSelection();
    ownsConnection_ = false;
}

void SWConnectionDeleteCommand::redo()
{
    connection_->setSelected(false);
    if (connection_->scene() == scene_)
    {
        // The place has to be noted while the item is still in the scene; undo() restores it after
        // adding the item back.
        stackingPlace_.note(connection_);
        scene_->removeItem(connection_);
    }
    connection_->disconnectEnds();
    SWConnectionRecords::removeFromDesign(connection_, design_);
    ownsConnection_ = true;
    QUndoCommand::redo();
}
