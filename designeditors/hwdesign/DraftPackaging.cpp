/*
 * Asks for the new component's identity, changes the component in memory, lets its bus ports adopt
 * from what they are connected to, and then writes the file. The command that collects these
 * adoptions goes to the edit provider only after the write succeeds; until then restore() can take
 * everything back from the values noted by the constructor and adoptConnectedInterfaces(). One
 * object serves one run().
 */
#include "DraftPackaging.h"

#include "ComponentPacketizeCommand.h"
#include "HWComponentItem.h"
#include "HWConnectionEndpoint.h"
#include "HWDesignDiagram.h"

#include <common/NewObjectDialog.h>
#include <common/UserDialogs.h>
#include <designeditors/framework/DesignWidget.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/PackagingQuestion.h>

#include <common/IEditProvider.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>

#include <QCoreApplication>
#include <QUndoCommand>

namespace
{
const QString FLAT_VIEW = QStringLiteral("flat");

QString tr(const char* text)
{
    return QCoreApplication::translate("HWDesignDiagram", text);
}

HWConnectionEndpoint* connectedPartner(ConnectionEndpoint* endpoint)
{
    // The first end found that is neither the endpoint itself nor temporary decides the result,
    // which is null if that end is not a hardware endpoint; later connections are not tried.
    for (GraphicsConnection* connection : endpoint->getConnections())
    {
        for (ConnectionEndpoint* end : {connection->endpoint1(), connection->endpoint2()})
        {
            if (end && end != endpoint && !end->isTemporary())
            {
                return dynamic_cast<HWConnectionEndpoint*>(end);
            }
        }
    }
    return nullptr;
}
}

DraftPackaging::DraftPackaging(HWDesignDiagram* diagram, HWComponentItem* item)
    : diagram_(diagram),
      item_(item),
      component_(item->getComponentModel()),
      oldVlnv_(component_->getVlnv()),
      oldHierarchy_(component_->getHierarchy()),
      oldFirmness_(component_->getFirmness())
{
}

void DraftPackaging::run()
{
    LibraryInterface* library = diagram_->getLibraryInterface();
    VLNV proposed = oldVlnv_;
    proposed.setType(VLNV::COMPONENT);
    proposed.setName(item_->name());

    NewObjectDialog dialog(library, VLNV::COMPONENT, true, diagram_->getParentTab());
    dialog.setVLNV(proposed);
    dialog.updateDirectory();
    dialog.setWindowTitle(tr("Add Component to Library"));
    // Nothing has been changed yet, so cancelling needs no clean-up.
    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    const VLNV vlnv = dialog.getVLNV();
    auto* command = new ComponentPacketizeCommand(diagram_, item_, vlnv);
    component_->setVlnv(vlnv);
    component_->setHierarchy(dialog.getProductHierarchy());
    component_->setFirmness(dialog.getFirmness());
    component_->getViews()->append(QSharedPointer<View>::create(FLAT_VIEW));

    // Must come before the write, so that the file contains the adopted types, port maps and
    // ports.
    adoptConnectedInterfaces(command);

    if (!library->writeModelToFile(dialog.getPath(), component_))
    {
        // The children have to be undone before the command is deleted, since deleting it deletes
        // them too. The edit provider has not received it yet.
        restore(command);
        delete command;
        emit diagram_->errorMessage(tr("Could not write the component %1 into %2; it stays a draft.")
            .arg(vlnv.toString(QStringLiteral(":")), dialog.getPath()));
        return;
    }

    diagram_->getEditProvider()->addCommand(QSharedPointer<QUndoCommand>(command));
    command->redo();
    askToContinue();
}

void DraftPackaging::adoptConnectedInterfaces(QUndoCommand* command)
{
    for (ConnectionEndpoint* endpoint : item_->getEndpoints())
    {
        // Noted before the flag is cleared, so that restore() can give each endpoint its own
        // former value.
        oldTemporaryFlags_.append(qMakePair(endpoint, endpoint->isTemporary()));
        endpoint->setSelectionHighlight(true);
        endpoint->setTemporary(false);
        auto* own = dynamic_cast<HWConnectionEndpoint*>(endpoint);
        HWConnectionEndpoint* partner = connectedPartner(endpoint);
        if (own && partner && endpoint->isBus())
        {
            // The mode comes first because copyPortMaps() looks up port directions by the mode of
            // the own endpoint. Endpoints that are not buses or have no partner only lose their
            // temporary flag.
            diagram_->adoptInterfaceMode(partner, own, command);
            diagram_->adoptBusAndAbstractionType(partner, own, command);
            diagram_->copyPortMaps(partner->getOwnerComponent(), partner->getBusInterface(), own, command);
        }
        endpoint->setSelectionHighlight(false);
        endpoint->updateInterface();
    }
}

void DraftPackaging::restore(QUndoCommand* command)
{
    // The base undo runs only the children, not the packaging itself, which never ran.
    command->QUndoCommand::undo();
    component_->setVlnv(oldVlnv_);
    component_->setHierarchy(oldHierarchy_);
    component_->setFirmness(oldFirmness_);
    QSharedPointer<QList<QSharedPointer<View>>> views = component_->getViews();
    // Takes away only the view that run() appended at the end; a view of another name in last
    // place is left alone.
    if (!views->isEmpty() && views->last()->name() == FLAT_VIEW)
    {
        views->removeLast();
    }
    for (const auto& flag : oldTemporaryFlags_)
    {
        flag.first->setTemporary(flag.second);
        flag.first->updateInterface();
    }
}

void DraftPackaging::askToContinue()
{
    if (PackagingQuestion::continueToEditor(diagram_->getParentTab()))
    {
        diagram_->openComponentOfItem(item_);
    }
}
