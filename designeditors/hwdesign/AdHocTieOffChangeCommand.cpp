/*
 * Sets or clears the constant an ad-hoc port is tied to, in the design and on the port's label
 * together. The constructor settles which connection is used, making one if needed, but leaves the
 * design untouched; undo() and redo() both go through apply() with the old or the new set of
 * values. The command shares ownership of the connection, so one taken out of the design lives on
 * and the same object is put back later.
 */
#include "AdHocTieOffChangeCommand.h"

#include "AdHocItem.h"
#include "AdHocPortItem.h"
#include "UniqueName.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <docmodel/common/ValueFormatter.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>

AdHocTieOffChangeCommand::AdHocTieOffChangeCommand(AdHocItem* port, QSharedPointer<AdHocConnection> tieOffConnection,
    const QString& newValue, const QString& newParsedValue, const QString& newFormattedValue, int newBase,
    const QString& oldValue, const QString& oldParsedValue, const QString& oldFormattedValue, int oldBase,
    DesignDiagram* diagram, QUndoCommand* parent) :
    QUndoCommand(parent),
    port_(port),
    connection_(tieOffConnection),
    design_(diagram ? diagram->getDesign() : QSharedPointer<Design>()),
    new_ {newValue, newParsedValue, newFormattedValue, newBase},
    old_ {oldValue, oldParsedValue, oldFormattedValue, oldBase}
{
    // With no connection and an empty new value there is nothing to create; connection_ stays null
    // and apply() does nothing.
    if (connection_ || newValue.isEmpty() || !port)
    {
        return;
    }

    auto* instancePort = qobject_cast<AdHocPortItem*>(port);
    const QString instanceName =
        instancePort && instancePort->getOwnerItem() ? instancePort->getOwnerItem()->name() : QString();
    // Port "irq" on instance "uart" gives "uart_irq_to_tiedValue"; on the design's own component
    // it gives "irq_to_tiedValue". An empty instance name also makes the reference an external one
    // below.
    const QString prefix = instanceName.isEmpty() ? QString() : instanceName + "_";
    const QString name = prefix + port->name() + "_to_tiedValue";
    connection_ = QSharedPointer<AdHocConnection>(
        new AdHocConnection(design_
                ? UniqueName::forConnection(name, *design_, UniqueName::ConnectionScope::AdHocConnections)
                : name));
    QSharedPointer<PortReference> reference(new PortReference(port->name(), instanceName));
    if (instanceName.isEmpty())
    {
        connection_->getExternalPortReferences()->append(reference);
    }
    else
    {
        connection_->getInternalPortReferences()->append(reference);
    }
}

void AdHocTieOffChangeCommand::undo()
{
    QUndoCommand::undo();
    // Child commands are undone before this one, mirroring redo(), where they run after it.
    apply(old_);
}

void AdHocTieOffChangeCommand::redo()
{
    apply(new_);
    QUndoCommand::redo();
}

QSharedPointer<AdHocConnection> AdHocTieOffChangeCommand::getTieOffConnection() const
{
    return connection_;
}

void AdHocTieOffChangeCommand::apply(const TieOff& tieOff)
{
    if (!connection_)
    {
        return;
    }
    connection_->setTiedValue(tieOff.value);

    if (design_ && design_->getAdHocConnections())
    {
        auto connections = design_->getAdHocConnections();
        if (tieOff.value.isEmpty())
        {
            // An empty value means no tie-off, so the connection leaves the design. Going from one
            // value to another finds it already there and must not add it twice.
            connections->removeAll(connection_);
        }
        else if (!connections->contains(connection_))
        {
            connections->append(connection_);
        }
    }

    // The item may have been deleted since; the QPointer is then null and the design alone is
    // changed.
    if (!port_)
    {
        return;
    }
    if (tieOff.value.isEmpty())
    {
        port_->removeTieOffLabel();
        return;
    }
    bool valid = false;
    // Valid means a whole decimal number within 64 bits: "12" passes, while "12.5" and an empty
    // text give "n/a" on the label.
    tieOff.parsedValue.toLongLong(&valid, 10);
    QString shown = ValueFormatter().format(tieOff.parsedValue, tieOff.base);
    if (shown.isEmpty())
    {
        shown = tieOff.value;
    }
    port_->changeTieOffLabel(tieOff.formattedValue, shown, valid);
}
