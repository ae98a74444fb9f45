/*
 * Completes the port maps where the connections alone do not give VHDL what it needs: tied values
 * become literals, a formal that reaches both a signal and a top port is cut to one of them, and
 * uncovered bits and idle inputs get an actual of their own. The steps change the generator's
 * instances in place and add to its lists of assignments and filler signals. Each reads the port
 * maps as they stand, so the defaults must come after the connections, as ports that count as
 * connected are passed over there.
 */
#include "VhdlPortMapCompleter.h"

#include "VhdlComponentDeclaration.h"
#include "VhdlComponentInstance.h"
#include "VhdlGeneral.h"
#include "VhdlGenerator2.h"
#include "VhdlPort.h"
#include "VhdlPortMap.h"
#include "VhdlSignal.h"
#include "VhdlValueResolver.h"

#include <docmodel/common/PartSelect.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/PortReference.h>

#include <QSet>

#include <algorithm>

namespace
{
}

VhdlPortMapCompleter::VhdlPortMapCompleter(VhdlGenerator2& generator) : generator_(generator)
{
}

void VhdlPortMapCompleter::tieToValue(const QString& connectionName, const QString& tiedValue,
    const QList<InstancePortSlice>& slices, const QList<QSharedPointer<PortReference>>& externalReferences)
{
    // "open" leaves the ports unconnected and "default" to their default values.
    if (tiedValue.compare(QLatin1String("open"), Qt::CaseInsensitive) == 0 ||
        tiedValue.compare(QLatin1String("default"), Qt::CaseInsensitive) == 0)
    {
        return;
    }
    const QString owner = VhdlGenerator2::tr("the tied value of connection %1").arg(connectionName);
    for (const InstancePortSlice& slice : slices)
    {
        // Each slice must name a port that the instance's component model holds, since the pointer
        // is used at once.
        const QSharedPointer<Port> port = slice.instance->componentModel()->getPort(slice.portName);
        // Only an input can take a constant as its actual. A port of another direction is reported
        // and skipped, and the remaining slices are still tied.
        if (port->getDirection() != DirectionTypes::IN)
        {
            emit generator_.errorMessage(VhdlGenerator2::tr("Port %1 of instance %2 is no input; the tied value of connection %3 does not "
                "reach it.").arg(slice.portName, slice.instance->getName(), connectionName));
            continue;
        }
        const QString type = slice.instance->portType(slice.portName);
        const bool scalar = slice.instance->declaration()->isScalarPort(slice.portName);
        const QString left = scalar ? VhdlPortMap::SCALAR_BOUND : QString::number(slice.left);
        const QString right = scalar ? VhdlPortMap::SCALAR_BOUND : QString::number(slice.right);
        VhdlPortMap portEnd(slice.portName, left, right, type);
        // A scalar has no bits to select, so it is never partial; a vector is partial only when
        // the slice leaves out some of its bits.
        portEnd.setPartial(!scalar && !generator_.isWholePort(slice.instance, slice.portName, left, right));
        // A single bit of a vector takes a literal of the element type.
        const bool element = portEnd.isPartial() && slice.left == slice.right;
        // The width is -1 for a scalar, which has no bits to count, while a slice 7..4 asks for a
        // literal of 4 bits.
        const QString literal = generator_.resolverOf(slice.instance).literal(tiedValue, element ? vhdlElementType(type) : type,
            scalar ? -1 : vhdlBitCount(slice.left, slice.right), owner);
        // An empty literal means there is nothing to write for this type, so no association is
        // made.
        if (!literal.isEmpty())
        {
            slice.instance->addPortMap(portEnd, VhdlPortMap::literal(literal));
        }
    }
    for (const QSharedPointer<PortReference>& reference : externalReferences)
    {
        const QSharedPointer<VhdlPort> topPort = generator_.findTopPort(reference->getPortRef());
        if (!topPort)
        {
            emit generator_.errorMessage(VhdlGenerator2::tr("The port %1 is not found in top component %2")
                .arg(reference->getPortRef(), generator_.topComponent->getVlnv().toString()));
            continue;
        }
        // Seen from inside the architecture the directions turn round: a top output is what the
        // design has to drive, just as it drives an instance's input.
        if (topPort->getDirection() != DirectionTypes::OUT)
        {
            emit generator_.errorMessage(VhdlGenerator2::tr("Port %1 of top component %2 is no output; the tied value of connection %3 does "
                "not reach it.").arg(topPort->getName(), generator_.topComponent->getVlnv().toString(), connectionName));
            continue;
        }
        const bool scalar = isScalarVhdlType(topPort->getType());
        const QSharedPointer<PartSelect> select = reference->getPartSelect();
        // Without a part select the whole port is meant. Either way the bounds are evaluated with
        // the values of the top component.
        const qint64 left = generator_.topResolver_->evaluate(select ? select->getLeftRange() : topPort->getLeftBound(),
            owner);
        const qint64 right = generator_.topResolver_->evaluate(
            select ? select->getRightRange() : topPort->getRightBound(), owner);
        QString target = topPort->getVhdlLegalName();
        QString type = topPort->getType();
        if (!scalar && !generator_.isWholeTopPort(topPort->getName(), QString::number(left), QString::number(right)))
        {
            // The target is text of the file, so the slice has to follow the indexing of the
            // port's declaration. One selected bit has the element type and takes a literal such
            // as '1', where a longer slice needs a string.
            target += vhdlSliceText(left, right, topPort->indexOffset(), topPort->isAscending());
            type = left == right ? vhdlElementType(type) : type;
        }
        const QString literal =
            generator_.topResolver_->literal(tiedValue, type, scalar ? -1 : vhdlBitCount(left, right), owner);
        if (!literal.isEmpty())
        {
            // No instance port is involved here, so the value reaches the port by an assignment. A
            // port starts commented out and must be live before the architecture can name it.
            topPort->setCommented(false);
            generator_.connectionAssignments_.append(target + QStringLiteral(" <= ") + literal);
        }
    }
}

void VhdlPortMapCompleter::joinSignalsToTopPorts()
{
    // VHDL associates a formal once: an instance port that reaches a signal and a top port keeps
    // the association that its top port's direction needs, and an assignment joins the other.
    QSet<QString> signalNames;
    for (const QSharedPointer<VhdlSignal>& signal : qAsConst(generator_.signalTable))
    {
        // These are the names before the legal-name rule, which is also what getName() gives for
        // the actuals compared with them below.
        signalNames.insert(signal->getName());
    }
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(generator_.instances))
    {
        // A copy is walked, because removePortMap() changes the instance's own map inside the
        // loop.
        const QMultiMap<VhdlPortMap, VhdlPortMap> portMap = instance->portMap();
        for (const VhdlPortMap& formal : portMap.uniqueKeys())
        {
            // This list is separate from the map, so signalEnd still points to a valid entry after
            // an association is removed.
            const QList<VhdlPortMap> actuals = portMap.values(formal);
            const auto signalEnd = std::find_if(actuals.cbegin(), actuals.cend(),
                [&signalNames](const VhdlPortMap& actual) { return signalNames.contains(actual.getName()); });
            if (signalEnd == actuals.cend())
            {
                continue;
            }
            for (const VhdlPortMap& actual : actuals)
            {
                const QSharedPointer<VhdlPort> topPort = generator_.findTopPort(actual.getName());
                // A name that belongs to both a signal and a top port is treated as the signal.
                if (!topPort || signalNames.contains(actual.getName()))
                {
                    continue;
                }
                const bool input = topPort->getDirection() == DirectionTypes::IN;
                if (input || topPort->getDirection() == DirectionTypes::OUT)
                {
                    // A top input drives the signal, so the text is "signal <= port"; a top output
                    // is driven by it, so the text is "port <= signal".
                    const QString assignment = input
                        ? signalEnd->getMappingText() + QStringLiteral(" <= ") + actual.getMappingText()
                        : actual.getMappingText() + QStringLiteral(" <= ") + signalEnd->getMappingText();
                    // Several instance ports can lead to the same pair, and a second copy of the
                    // assignment would give its target a second driver.
                    if (!generator_.connectionAssignments_.contains(assignment))
                    {
                        generator_.connectionAssignments_.append(assignment);
                    }
                    // With a top input the formal keeps the top port and loses the signal; with a
                    // top output it keeps the signal, which then feeds the port through the
                    // assignment.
                    instance->removePortMap(formal, input ? *signalEnd : actual);
                }
                else
                {
                    emit generator_.errorMessage(VhdlGenerator2::tr("Port %1 of instance %2 reaches signal %3 and the inout port %4 of the top "
                        "component; VHDL cannot join them.").arg(formal.getName(), instance->getName(),
                        signalEnd->getName(), topPort->getName()));
                }
            }
        }
    }
}

void VhdlPortMapCompleter::coverPartialFormals()
{
    // VHDL associates a formal either whole or element by element, every element exactly once:
    // the bits of a partly connected port that no connection reaches get a signal of their own.
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(generator_.instances))
    {
        QSet<QString> whole;
        QMap<QString, QList<QPair<qint64, qint64>>> partial;
        // Slices are gathered by port first and covered in a second loop, so coverFormal() adds
        // its associations when this walk over the port map has ended.
        const QMultiMap<VhdlPortMap, VhdlPortMap>& portMap = instance->portMap();
        for (auto entry = portMap.cbegin(); entry != portMap.cend(); ++entry)
        {
            if (entry.key().isPartial())
            {
                partial[entry.key().getName()].append(qMakePair(entry.key().getLeft().toLongLong(),
                    entry.key().getRight().toLongLong()));
            }
            else
            {
                whole.insert(entry.key().getName());
            }
        }
        for (auto formal = partial.cbegin(); formal != partial.cend(); ++formal)
        {
            // A formal that is also mapped whole has no bits left to cover.
            if (!whole.contains(formal.key()))
            {
                coverFormal(instance, formal.key(), formal.value());
            }
        }
    }
}

void VhdlPortMapCompleter::coverFormal(QSharedPointer<VhdlComponentInstance> instance, const QString& portName,
    const QList<QPair<qint64, qint64>>& slices)
{
    VhdlValueResolver& resolver = generator_.resolverOf(instance);
    const QString owner = VhdlGenerator2::tr("port %1 of instance %2").arg(portName, instance->getName());
    // The bounds are evaluated with this instance's values, so two instances of one component can
    // have different widths and different gaps.
    const qint64 fullLeft = resolver.evaluate(instance->portLeftBound(portName), owner);
    const qint64 fullRight = resolver.evaluate(instance->portRightBound(portName), owner);
    const qint64 high = qMax(fullLeft, fullRight);
    const qint64 low = qMin(fullLeft, fullRight);
    const qint64 maximumWidth = 1 << 16;
    // Ports of more than 65536 bits are not covered, which limits the table below and keeps the
    // count within an int.
    if (vhdlBitCount(low, high) > maximumWidth)
    {
        return;
    }
    // Bits as indices from the lowest one, which stay far from the ends of the 64-bit integers.
    const int count = int(vhdlBitCount(low, high));
    // Entry 0 stands for the lowest bit of the port: in a range 11..4, bit 6 is entry 2.
    QVector<bool> covered(count, false);
    for (const QPair<qint64, qint64>& slice : slices)
    {
        // The slice may run in either direction and is cut to the port's range, since a bit
        // outside it would index past the table. A slice that lies wholly outside ends with first
        // above last and is skipped.
        const qint64 first = qMax(low, qMin(slice.first, slice.second));
        const qint64 last = qMin(high, qMax(slice.first, slice.second));
        if (first > last)
        {
            continue;
        }
        for (qint64 index = first - low; index <= last - low; ++index)
        {
            covered[int(index)] = true;
        }
    }

    const QString type = instance->portType(portName);
    // Walks from the highest bit down and gives each unbroken run of uncovered bits one signal. On
    // a port 7..0 with bits 5..4 mapped, the runs are 7..6 and 3..0.
    int index = count - 1;
    while (index >= 0)
    {
        if (covered.at(index))
        {
            --index;
            continue;
        }
        const int topIndex = index;
        while (index >= 0 && !covered.at(index))
        {
            --index;
        }
        // The index now stands one below the run, hence the + 1 for the bottom. For the run 7..6
        // of a port 7..0, topIndex is 7 and index 5, which gives top 7, bottom 6 and width 2.
        const qint64 top = low + topIndex;
        const qint64 bottom = low + index + 1;
        const int width = topIndex - index;
        // The proposed name holds the instance, the port and the bits, such as "u1_data_7_6". What
        // signalNameFor() returns is the name to use from here on.
        const QString name = generator_.signalNameFor(
            QStringLiteral("%1_%2_%3_%4").arg(instance->getName(), portName).arg(top).arg(bottom));
        // A run of one bit is associated as an element of the array, so its signal must have the
        // element type.
        const QString signalType = width == 1 ? vhdlElementType(type) : type;
        // The signal counts from 0 whatever bits it meets: bits 7..6 of the port go to a signal
        // with bounds 1 and 0.
        generator_.fillerSignals_.append(QSharedPointer<VhdlSignal>::create(name, signalType, width - 1, 0));
        // The slice keeps the direction of the port's own range.
        const bool ascending = fullLeft < fullRight;
        VhdlPortMap formal(portName, QString::number(ascending ? bottom : top),
            QString::number(ascending ? top : bottom), type);
        formal.setPartial(true);
        // The signal is as wide as the slice, so it is named whole, without bounds.
        instance->addPortMap(formal, VhdlPortMap(name));
        emit generator_.noticeMessage(VhdlGenerator2::tr("Bits %1 to %2 of port %3 of instance %4 are connected to signal %5 alone.")
            .arg(top).arg(bottom).arg(portName, instance->getName(), name));
    }
}

void VhdlPortMapCompleter::mapDefaultValues()
{
    for (const QSharedPointer<VhdlComponentInstance>& instance : qAsConst(generator_.instances))
    {
        VhdlValueResolver& resolver = generator_.resolverOf(instance);
        // Holds an entry for every port of the component: the literal to map, or an empty text
        // where no value is to be mapped.
        QMap<QString, QString> literals;
        for (const QSharedPointer<Port>& port : *instance->componentModel()->getPorts())
        {
            // Only an input takes a value as its actual; the VHDL holds no phantom port at all.
            const QString name = port->name();
            if (port->getDirection() != DirectionTypes::IN || instance->hasConnection(name))
            {
                literals.insert(name, QString());
                continue;
            }
            const QString type = instance->portType(name);
            const QString owner = VhdlGenerator2::tr("port %1 of instance %2").arg(name, instance->getName());
            // Only an array type has a width to work out; -1 stands for every other type.
            const qint64 width =
                isVhdlArrayType(type) ? resolver.width(port->getLeftBound(), port->getRightBound(), owner) : -1;
            // The sources are tried in turn and the first that is not empty wins: the port's own
            // default, the undriven value of its type, then the zero of its type. Only the port's
            // own default is used without a message.
            QString literal = resolver.literal(port->getDefaultValue(), type, width, owner);
            if (literal.isEmpty())
            {
                // VHDL refuses an input without a default that nothing drives.
                literal = vhdlUndrivenValue(type);
                if (literal.isEmpty())
                {
                    // Characters, strings and times, which no array or number is.
                    literal = vhdlZeroLiteral(type);
                }
                if (literal.isEmpty())
                {
                    // The port gets a signal as its actual instead, so its entry stays empty to
                    // keep a value from being mapped as well.
                    literals.insert(name, QString());
                    connectUndrivenSignal(instance, name, type);
                    continue;
                }
                emit generator_.errorMessage(VhdlGenerator2::tr("Input port %1 of instance %2 is connected to nothing "
                    "and has no default value; it is tied to %3.").arg(name, instance->getName(), literal));
            }
            literals.insert(name, literal);
        }
        // Handed over after the loop, when the signals for ports without a literal have already
        // been associated.
        instance->useDefaultsForOtherPorts(literals);
    }
}

void VhdlPortMapCompleter::connectUndrivenSignal(QSharedPointer<VhdlComponentInstance> instance,
    const QString& portName, const QString& type)
{
    // A type of the user's has no literal known here, but a signal of it that nothing drives
    // holds its first value, so the input is associated and every declaration keeps it.
    const QString name = generator_.signalNameFor(QStringLiteral("%1_%2_open").arg(instance->getName(), portName));
    generator_.fillerSignals_.append(QSharedPointer<VhdlSignal>::create(name, type, 0, 0));
    // Both ends are made from a name alone, so they are not partial and port and signal are
    // associated whole.
    instance->addPortMap(VhdlPortMap(portName), VhdlPortMap(name));
    emit generator_.errorMessage(VhdlGenerator2::tr("Input port %1 of instance %2 is connected to nothing and has no "
        "default value; it is connected to signal %3, which nothing drives.").arg(portName, instance->getName(), name));
}
