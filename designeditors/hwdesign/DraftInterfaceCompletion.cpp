/*
 * Fills in a draft interface from the interface it is connected to, in the order name, mode, bus
 * and abstraction type, port maps. The steps make child commands under the caller's command and,
 * apart from the manual port map setup, run them at once, so copyPortMaps() can rely on the mode
 * that adoptInterfaceMode() has just set. The user chooses between copied port maps, which also
 * bring copies of the physical ports, and a manual setup. A false result leaves the earlier
 * children applied and still owned by the parent command.
 */
#include "DraftInterfaceCompletion.h"

#include "AddPhysicalPortCommand.h"
#include "AdHocTieOffResolver.h"
#include "EndPointPortMapCommand.h"
#include "EndPointTypesCommand.h"
#include "EndpointChangeCommand.h"
#include "EndpointNameChangeCommand.h"
#include "HWConnection.h"
#include "HWConnectionEndpoint.h"
#include "HWDesignDiagram.h"

#include <common/UserDialogs.h>
#include <designeditors/docks/PortmapDialog.h>
#include <designeditors/framework/DesignWidget.h>

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>

#include <QCoreApplication>
#include <QMap>
#include <QRegularExpression>
#include <QUndoCommand>

DraftInterfaceCompletion::DraftInterfaceCompletion(HWDesignDiagram* diagram) : diagram_(diagram)
{
}

bool DraftInterfaceCompletion::completeDraftInterface(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
    GraphicsConnection* connection, QUndoCommand* parentCommand)
{
    // Unanchored: any name that contains the text of a default name is replaced.
    static const QRegularExpression defaultName(QStringLiteral("bus(_\\d+)?"));
    // Only a hierarchical draft is renamed; a draft on a component instance keeps its name
    // whatever it is.
    if (draft->isHierarchical() && defaultName.match(draft->name()).hasMatch())
    {
        renameDraftInterface(source, draft, connection, parentCommand);
    }
    adoptInterfaceMode(source, draft, parentCommand);
    adoptBusAndAbstractionType(source, draft, parentCommand);
    return askPortMapSetup(source, draft, parentCommand);
}

void DraftInterfaceCompletion::renameDraftInterface(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
    GraphicsConnection* connection, QUndoCommand* parentCommand)
{
    // The source's name is made unique among the top interface names.
    const QString newName = HWDesignDiagram::createUniqueName(source->name(), diagram_->getTopInterfaceNames());
    QList<QSharedPointer<HierInterface>> affected;
    if (auto* busConnection = dynamic_cast<HWConnection*>(connection))
    {
        const auto hierInterfaces = busConnection->getInterconnection()->getHierInterfaces();
        for (const QSharedPointer<HierInterface>& hierInterface : *hierInterfaces)
        {
            // The match needs the draft's old name, so the references are gathered before the
            // rename command runs. With a connection of another type the list stays empty and only
            // the endpoint is renamed.
            if (hierInterface->getBusReference() == draft->name())
            {
                affected.append(hierInterface);
            }
        }
    }
    auto* command = new EndpointNameChangeCommand(draft, newName, affected, parentCommand);
    command->redo();
}

void DraftInterfaceCompletion::adoptInterfaceMode(HWConnectionEndpoint* source, HWConnectionEndpoint* target,
    QUndoCommand* parentCommand)
{
    // INTERFACE_MODE_COUNT stands for a mode not yet chosen, and any other mode of the target is
    // kept. Between two component instances the source's mode is turned into its compatible
    // counterpart; as soon as one end is hierarchical, the mode is taken over unchanged.
    General::InterfaceMode mode = target->getInterfaceMode();
    if (mode == General::INTERFACE_MODE_COUNT)
    {
        mode = source->getInterfaceMode();
        if (!source->isHierarchical() && !target->isHierarchical())
        {
            mode = General::getCompatibleInterfaceMode(mode);
        }
    }
    auto* command = new EndpointChangeCommand(target, mode, parentCommand);
    command->redo();
}

void DraftInterfaceCompletion::adoptBusAndAbstractionType(HWConnectionEndpoint* source,
    HWConnectionEndpoint* target, QUndoCommand* parentCommand)
{
    QSharedPointer<BusInterface> sourceInterface = source->getBusInterface();
    if (!sourceInterface)
    {
        return;
    }
    // Stays empty when the source has no abstraction type or its first one has no reference; the
    // bus type is adopted in either case.
    VLNV abstractionType;
    if (!sourceInterface->getAbstractionTypes()->isEmpty() &&
        sourceInterface->getAbstractionTypes()->first()->getAbstractionRef())
    {
        abstractionType = *sourceInterface->getAbstractionTypes()->first()->getAbstractionRef();
    }
    auto* command = new EndPointTypesCommand(target, sourceInterface->getBusType(), abstractionType, parentCommand);
    command->redo();
}

bool DraftInterfaceCompletion::askPortMapSetup(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
    QUndoCommand* parentCommand)
{
    UserDialogs::Message question;
    question.icon = QMessageBox::Question;
    question.title = QCoreApplication::applicationName();
    question.text = QCoreApplication::translate("HWDesignDiagram",
        "Do you want to auto-copy the port maps or perform a manual setup using the existing ports instead?");
    question.buttons = QMessageBox::NoButton;
    // The answer below is compared with the position in this list: 0 is Copy and 1 is Manual
    // Setup, while anything else counts as cancelled. Reordering the buttons means changing those
    // comparisons too.
    question.customButtons = {{QCoreApplication::translate("HWDesignDiagram", "Copy"), QMessageBox::YesRole},
        {QCoreApplication::translate("HWDesignDiagram", "Manual Setup"), QMessageBox::NoRole},
        {QCoreApplication::translate("HWDesignDiagram", "Cancel"), QMessageBox::RejectRole}};
    question.parent = diagram_->getParentTab();

    // The highlight shows which interface the question is about while the dialog is open.
    draft->setSelectionHighlight(true);
    const int answer = UserDialogs::instance().showCustomMessage(question);
    draft->setSelectionHighlight(false);

    if (answer == 0)
    {
        // Choosing Copy counts as completed even when copyPortMaps() finds nothing to copy and
        // returns early.
        copyPortMaps(source->getOwnerComponent(), source->getBusInterface(), draft, parentCommand);
        return true;
    }
    if (answer == 1)
    {
        return editPortMapsByHand(source, draft, parentCommand);
    }
    return false;
}

bool DraftInterfaceCompletion::editPortMapsByHand(HWConnectionEndpoint* source, HWConnectionEndpoint* draft,
    QUndoCommand* parentCommand)
{
    QSharedPointer<BusInterface> draftInterface = draft->getBusInterface();
    if (!draftInterface)
    {
        return false;
    }
    PortmapDialog dialog(diagram_->getLibraryInterface(), draft->getOwnerComponent(), draftInterface,
        source->getBusInterface(), diagram_->getParentTab());
    const bool accepted = UserDialogs::instance().runDialog(dialog) == QDialog::Accepted;

    // The dialog edited the maps in place; the command gives them back on every redo.
    QList<QSharedPointer<PortMap>> portMaps;
    if (draftInterface->getPortMaps())
    {
        // The list is emptied before the command is made, because the command's constructor
        // records the interface's current maps as the old ones. Undo therefore leads to an empty
        // list, not to the maps just edited.
        portMaps = *draftInterface->getPortMaps();
        draftInterface->getPortMaps()->clear();
    }
    // Not run here, unlike the other commands: the interface has no port maps until this command's
    // redo() is called. The parent command owns it.
    new EndPointPortMapCommand(draft, portMaps, parentCommand);
    return accepted;
}

QString DraftInterfaceCompletion::evaluated(const QString& expression) const
{
    // An empty expression stays empty, so a bound or tie-off that was not set does not turn into a
    // value.
    return expression.isEmpty() ? expression : diagram_->getTieOffResolver()->parseExpression(expression);
}

void DraftInterfaceCompletion::copyPortMaps(QSharedPointer<Component> sourceComponent,
    QSharedPointer<BusInterface> sourceInterface, HWConnectionEndpoint* target, QUndoCommand* parentCommand)
{
    if (!sourceComponent || !sourceInterface || sourceInterface->getAbstractionTypes()->isEmpty())
    {
        return;
    }
    QSharedPointer<AbstractionType> abstraction = sourceInterface->getAbstractionTypes()->first();
    if (!abstraction->getAbstractionRef() || !abstraction->getAbstractionRef()->isValid() ||
        !sourceInterface->getPortMaps())
    {
        return;
    }
    // Stays null without a library or when the reference does not lead to an abstraction
    // definition; the copied ports then keep the directions of their source ports.
    QSharedPointer<const AbstractionDefinition> definition;
    if (LibraryInterface* library = diagram_->getLibraryInterface())
    {
        definition = library->getModelReadOnly(*abstraction->getAbstractionRef())
            .dynamicCast<const AbstractionDefinition>();
    }
    // The expressions in the ports and maps belong to the source component, so the resolver has to
    // be set to it before the first call of evaluated().
    diagram_->getTieOffResolver()->setComponent(sourceComponent);

    const General::InterfaceMode targetMode = target->getInterfaceMode();
    QSharedPointer<Component> targetComponent = target->getOwnerComponent();
    QStringList takenNames = targetComponent ? targetComponent->getPortNames() : QStringList();

    // Gathers the port additions and the new port maps under one child of the parent. Children are
    // undone in reverse order, so the maps go back before the ports they name are removed.
    auto* group = new QUndoCommand(parentCommand);
    // Maps each physical port name to the name of its copy. When two port maps use different bits
    // of a port "data", the first one creates the copy and the second finds it here, so one port
    // is added.
    QMap<QString, QString> mappedNames;
    QList<QSharedPointer<PortMap>> newPortMaps;
    for (const QSharedPointer<PortMap>& portMap : *sourceInterface->getPortMaps())
    {
        QSharedPointer<PortMap::PhysicalPort> physical = portMap->getPhysicalPort();
        QSharedPointer<PortMap::LogicalPort> logical = portMap->getLogicalPort();
        if (!physical || !logical)
        {
            continue;
        }
        QSharedPointer<Port> sourcePort = sourceComponent->getPort(physical->name);
        if (!mappedNames.contains(physical->name) && sourcePort && targetComponent)
        {
            DirectionTypes::Direction direction = sourcePort->getDirection();
            // The definition's direction for the target's mode wins over the source port's own, as
            // the two ends of a bus may drive the same signal in opposite directions.
            if (definition && definition->hasPort(logical->name, targetMode))
            {
                direction = definition->getPortDirection(logical->name, targetMode);
            }
            QSharedPointer<Port> copy = derivePortCopy(sourcePort, direction, takenNames);
            // Two copies of one call must not arrive at the same name.
            takenNames.append(copy->name());
            mappedNames.insert(physical->name, copy->name());
            auto* addPort = new AddPhysicalPortCommand(targetComponent, copy, group);
            addPort->redo();
        }

        auto newMap = QSharedPointer<PortMap>::create(*portMap);
        // A physical port that was not copied, because the source component lacks it or the target
        // has no component, gives an empty name here; the map is still kept.
        newMap->getPhysicalPort()->name = mappedNames.value(physical->name);
        if (QSharedPointer<PartSelect> partSelect = newMap->getPhysicalPort()->partSelect)
        {
            partSelect->setLeftRange(evaluated(partSelect->getLeftRange()));
            partSelect->setRightRange(evaluated(partSelect->getRightRange()));
        }
        if (QSharedPointer<Range> range = newMap->getLogicalPort()->range)
        {
            range->setLeft(evaluated(range->getLeft()));
            range->setRight(evaluated(range->getRight()));
        }
        newMap->setLogicalTieOff(evaluated(newMap->getLogicalTieOff()));
        newPortMaps.append(newMap);
    }
    // Comes after the loop so that the copied ports are already in the component when the endpoint
    // updates with the new maps.
    auto* portMapCommand = new EndPointPortMapCommand(target, newPortMaps, group);
    portMapCommand->redo();
}

QSharedPointer<Port> DraftInterfaceCompletion::derivePortCopy(QSharedPointer<Port> sourcePort,
    DirectionTypes::Direction direction, const QStringList& takenNames) const
{
    static const QRegularExpression directionEnding(QStringLiteral("_((i)|(in)|(o)|(out)|(inout))$"));
    auto copy = QSharedPointer<Port>::create(*sourcePort);
    QString name = copy->name();
    // The name changes only if the direction does and the name has one of these endings. For a
    // changed direction "data_o" loses "_o" and gets an underscore and the new direction's text,
    // while "data" and "data_io" stay as they are.
    if (direction != sourcePort->getDirection() && directionEnding.match(name).hasMatch())
    {
        name.replace(directionEnding, QLatin1Char('_') + DirectionTypes::direction2Str(direction));
    }
    copy->setName(HWDesignDiagram::createUniqueName(name, takenNames));
    copy->setDirection(direction);
    // Bounds, default value and array limits are stored evaluated, so the copy does not carry
    // expressions written for the source component.
    copy->setLeftBound(evaluated(copy->getLeftBound()));
    copy->setRightBound(evaluated(copy->getRightBound()));
    copy->setDefaultValue(evaluated(copy->getDefaultValue()));
    copy->setArrayLeft(evaluated(copy->getArrayLeft()));
    copy->setArrayRight(evaluated(copy->getArrayRight()));
    return copy;
}
