/*
 * Turns the design's ad-hoc connections and the port maps of hierarchical interfaces into port map
 * associations on the instances. Ad-hoc references first become slices with numeric bounds, which
 * then go to a tied value, to a signal between instances or to top ports. Both public methods end
 * in connectTopPort for top ports, so the choice between scalar, partial and whole associations is
 * made in one place. The generator supplies the instances, top ports and resolvers, so these must
 * be in place before either method is called.
 */
#include "VhdlTopPortConnector.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlComponentInstance.h"
#include "VhdlGeneral.h"
#include "VhdlGenerator2.h"
#include "VhdlPort.h"
#include "VhdlPortMap.h"
#include "VhdlPortMapAlignment.h"
#include "VhdlPortMapCompleter.h"
#include "VhdlValueResolver.h"

#include <docmodel/common/PartSelect.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/PortReference.h>

// Keeps only a reference, so the generator must outlive this object.
VhdlTopPortConnector::VhdlTopPortConnector(VhdlGenerator2& generator):
    generator_(generator)
{
}

void VhdlTopPortConnector::connectAdHocConnections()
{
    for (const QSharedPointer<AdHocConnection>& connection : *generator_.design->getAdHocConnections())
    {
        const QList<InstancePortSlice> slices = adHocSlices(*connection->getInternalPortReferences());
        // A value of blanks alone counts as no tied value. A real one takes precedence over the
        // rest: the connection's ports get the value and are not joined to each other.
        const QString tiedValue = connection->getTiedValue().trimmed();
        if (!tiedValue.isEmpty())
        {
            VhdlPortMapCompleter(generator_).tieToValue(connection->name(), tiedValue, slices,
                *connection->getExternalPortReferences());
            continue;
        }
        // With no top port involved, the instance ports are joined among themselves; otherwise
        // they meet through the top port below.
        if (connection->getExternalPortReferences()->isEmpty())
        {
            generator_.connectEndPoints(connection->name(), connection->description(), slices);
            continue;
        }
        // Every top port referenced gets the full list of slices, so an instance port can end up
        // with an association for each of them.
        for (const QSharedPointer<PortReference>& reference : *connection->getExternalPortReferences())
        {
            const QSharedPointer<Port> port = generator_.topComponent->getPort(reference->getPortRef());
            if (!port)
            {
                continue;
            }
            const QSharedPointer<VhdlPort> topPort = generator_.findTopPort(port->name());
            if (!topPort)
            {
                emit generator_.errorMessage(VhdlGenerator2::tr("The port %1 is not found in top component %2")
                    .arg(reference->getPortRef(), generator_.topComponent->getVlnv().toString()));
                continue;
            }
            QString topLeft = topPort->getLeftBound();
            QString topRight = topPort->getRightBound();
            // A part select replaces both bounds: a port of 31 to 0 with a select of 7 to 0 is
            // connected as 7 to 0. The bounds stay text here because connectTopPort evaluates
            // them.
            if (reference->getPartSelect())
            {
                topLeft = reference->getPartSelect()->getLeftRange();
                topRight = reference->getPartSelect()->getRightRange();
            }
            connectTopPort(port->name(), topLeft, topRight, slices);
        }
    }
}

// A reference that cannot be resolved is reported and dropped while the others go on, so the
// result can be shorter than the input, or empty.
QList<InstancePortSlice> VhdlTopPortConnector::adHocSlices(const QList<QSharedPointer<PortReference>>& references)
{
    QList<InstancePortSlice> slices;
    for (const QSharedPointer<PortReference>& reference : references)
    {
        const QSharedPointer<VhdlComponentInstance> instance = generator_.instances.value(reference->getComponentRef());
        if (!instance)
        {
            emit generator_.errorMessage(
                VhdlGenerator2::tr("Instance %1 was not found in design.").arg(reference->getComponentRef()));
            continue;
        }
        const QSharedPointer<Port> port = instance->componentModel()->getPort(reference->getPortRef());
        if (!port)
        {
            emit generator_.errorMessage(VhdlGenerator2::tr("Port %1 was not found in instance %2 of type %3")
                .arg(reference->getPortRef(), instance->getName(), instance->componentModelVLNV().toString()));
            continue;
        }
        // Phantom ports are left out without a message, as no slice is wanted for them.
        if (port->getDirection() == DirectionTypes::PHANTOM)
        {
            continue;
        }
        // Bounds are evaluated with the instance's own resolver, since two instances of one
        // component may give the same expression different values. The owner text tells the
        // resolver which port the expression belongs to.
        VhdlValueResolver& resolver = generator_.resolverOf(instance);
        const QString owner = VhdlGenerator2::tr("port %1 of instance %2").arg(port->name(), instance->getName());
        InstancePortSlice slice{instance, port->name(), 0, 0};
        if (reference->getPartSelect())
        {
            slice.left = resolver.evaluate(reference->getPartSelect()->getLeftRange(), owner);
            slice.right = resolver.evaluate(reference->getPartSelect()->getRightRange(), owner);
        }
        else
        {
            slice.left = resolver.evaluate(port->getLeftBound(), owner);
            slice.right = resolver.evaluate(port->getRightBound(), owner);
        }
        slices.append(slice);
    }
    return slices;
}

void VhdlTopPortConnector::connectTopPort(const QString& topPortName, const QString& topLeft, const QString& topRight,
    const QList<InstancePortSlice>& slices)
{
    const QString owner = VhdlGenerator2::tr("top port %1").arg(topPortName);
    // The top port's bounds belong to the top component, so its resolver evaluates them and not an
    // instance's.
    QString left = QString::number(generator_.topResolver_->evaluate(topLeft, owner));
    QString right = QString::number(generator_.topResolver_->evaluate(topRight, owner));
    for (const InstancePortSlice& slice : slices)
    {
        const bool scalarPort = slice.instance->declaration()->isScalarPort(slice.portName);
        const QSharedPointer<VhdlPort> topPort = generator_.findTopPort(topPortName);
        if (!topPort)
        {
            emit generator_.errorMessage(VhdlGenerator2::tr("Port %1 was not found in top component %2.")
                .arg(topPortName, generator_.topComponent->getVlnv().toString()));
            continue;
        }
        // Reached once per slice, so a top port with an empty slice list keeps its commented
        // state.
        topPort->setCommented(false);
        const bool scalarTop = isScalarVhdlType(topPort->getType());
        // A scalar has no index, so the marker bound replaces the numbers on whichever end is
        // scalar.
        if (scalarTop)
        {
            left = VhdlPortMap::SCALAR_BOUND;
            right = VhdlPortMap::SCALAR_BOUND;
        }
        const QString portLeft = scalarPort ? VhdlPortMap::SCALAR_BOUND : QString::number(slice.left);
        const QString portRight = scalarPort ? VhdlPortMap::SCALAR_BOUND : QString::number(slice.right);
        VhdlPortMap portEnd(slice.portName, portLeft, portRight, slice.instance->portType(slice.portName));
        VhdlPortMap topEnd(topPortName, left, right, topPort->getType());
        topEnd.setVhdlName(topPort->getVhdlLegalName());
        topEnd.setIndexing(topPort->indexOffset(), topPort->isAscending());
        // VHDL does not accept a vector as a match for a scalar, even one of a single element. A
        // vector port on a scalar top is therefore partial whatever its width: bit 3 of a port
        // goes to a scalar top as an indexed formal. The next statement mirrors this for a scalar
        // port on a vector top.
        portEnd.setPartial(!scalarPort
            && (scalarTop || !generator_.isWholePort(slice.instance, slice.portName, portLeft, portRight)));
        topEnd.setPartial(!scalarTop && (scalarPort || !generator_.isWholeTopPort(topPortName, left, right)));
        slice.instance->addPortMap(portEnd, topEnd);
    }
}

void VhdlTopPortConnector::connectHierarchicalPorts(QSharedPointer<VhdlComponentInstance> instance,
    QSharedPointer<BusInterface> instanceInterface, QSharedPointer<BusInterface> topInterface)
{
    const QSharedPointer<ExpressionParser> parser = generator_.parserOf(instance);
    // Each pair of maps is tried, so a logical port that is split over several maps is connected
    // piece by piece.
    for (const QSharedPointer<PortMap>& portMap1 : portMapsOf(instanceInterface))
    {
        for (const QSharedPointer<PortMap>& portMap2 : portMapsOf(topInterface))
        {
            if (!sameLogicalPort(portMap1, portMap2))
            {
                continue;
            }
            const QSharedPointer<Port> port1 = generator_.mappedPort(instance->componentModel(), portMap1);
            // The second lookup runs only if the first succeeded, so the one null test below
            // covers both ports.
            const QSharedPointer<Port> port2 =
                port1 ? generator_.mappedPort(generator_.topComponent, portMap2) : nullptr;
            if (!port2)
            {
                continue;
            }
            // Each side's bounds go in with the parser of its own component. A misaligned pair is
            // reported and skipped, and the remaining pairs are still connected.
            const General::PortAlignment alignment = alignPortMaps(portMap1, port1->getLeftBound(),
                port1->getRightBound(), parser, portMap2, port2->getLeftBound(), port2->getRightBound(),
                generator_.topParser);
            if (alignment.misaligned)
            {
                generator_.reportMisalignment(portMap1, VhdlGenerator2::tr("instance %1").arg(instance->getName()),
                    port1->name(), VhdlGenerator2::tr("the top component"), port2->name());
                continue;
            }
            // The instance's bounds must be plain integers in text here, since toLongLong gives 0
            // for anything else.
            connectTopPort(port2->name(), alignment.secondLeft, alignment.secondRight,
                {{instance, port1->name(), alignment.firstLeft.toLongLong(), alignment.firstRight.toLongLong()}});
        }
    }
}
