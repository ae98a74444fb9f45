/*
 * Turns the connections of a parsed design level into nets that can be written, with all the work
 * done from the constructor. Competing drivers are settled first: the loser's assignment is erased
 * from its port's map in the shared model, and a wire that lost all its ends this way is marked
 * undeclared. Then the wires get their final names, written back into the model, and after them
 * the port wires, which may take over the name of a wire. The public queries only look up the sets
 * and maps filled on the way.
 */
#include "ModuleNets.h"

#include "MessagePasser.h"
#include "MetaDesign.h"
#include "MetaInstance.h"
#include "MetaInterconnection.h"
#include "MetaPort.h"
#include "MetaWire.h"
#include "VerilogSyntax.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>

#include <algorithm>

namespace
{
using AssignmentMap = QMap<QString, QSharedPointer<MetaPortAssignment>>;

// Text that is no decimal 64-bit integer counts as 0, an empty bound included.
qlonglong number(const QString& text)
{
    bool ok = false;
    const qlonglong value = text.toLongLong(&ok);
    return ok ? value : 0;
}

// Compares values, not text, and keeps left and right apart: ("", "") equals ("0", "0"), so a port
// without bounds matches a wire of 0:0, while 7:0 and 0:7 differ.
bool sameBounds(const QPair<QString, QString>& first, const QPair<QString, QString>& second)
{
    return number(first.first) == number(second.first) && number(first.second) == number(second.second);
}

DirectionTypes::Direction directionOf(const QSharedPointer<MetaPort>& port)
{
    return port->port->getDirection();
}

QString instanceNameOf(const QSharedPointer<MetaInstance>& instance)
{
    const QSharedPointer<ComponentInstance> componentInstance = instance->getComponentInstance();
    return componentInstance ? componentInstance->getInstanceName() : QString();
}

// The line break keeps the parts apart: instance a_b with port c and instance a with port b_c
// would both give a_b_c if joined with an underscore.
QString portKey(const QString& instanceName, const QString& portName)
{
    return instanceName + QLatin1Char('\n') + portName;
}

bool reachesInout(const QSharedPointer<MetaWire>& wire)
{
    return std::any_of(wire->hierarchicalPorts.cbegin(), wire->hierarchicalPorts.cend(),
                       [](const QSharedPointer<MetaPort>& port) { return directionOf(port) == DirectionTypes::INOUT; });
}

// Searches by pointer because one key may hold several assignments, and removing by key would drop
// them all. The erase invalidates the iterator, so the loop ends there.
void removeAssignment(AssignmentMap& assignments, const QSharedPointer<MetaPortAssignment>& assignment)
{
    for (auto entry = assignments.begin(); entry != assignments.end(); ++entry)
    {
        if (entry.value() == assignment)
        {
            assignments.erase(entry);
            return;
        }
    }
}
}

ModuleNets::ModuleNets(QSharedPointer<MetaDesign> level, MessagePasser* messages) : level(level), messages(messages)
{
    // Must come before the naming, which skips undeclared wires and counts the assignments that
    // each port has left.
    keepOneDriverPerBit();
    nameNets();
}

bool ModuleNets::isDeclared(const QSharedPointer<MetaWire>& wire) const
{
    return !undeclaredWires.contains(wire);
}

bool ModuleNets::isWritten(const QSharedPointer<MetaPortAssignment>& assignment) const
{
    return !unwrittenAssignments.contains(assignment);
}

// Ports that the naming passed over, such as inout ports and ports without assignments, have no
// entry and get the plain joined name, for example u1_clk for port clk of instance u1.
QString ModuleNets::portWireName(const QString& instanceName, const QString& portName) const
{
    return portWireNames.value(portKey(instanceName, portName), instanceName + QLatin1Char('_') + portName);
}

bool ModuleNets::declaresPortWire(const QString& instanceName, const QString& portName) const
{
    return !directPorts.contains(portKey(instanceName, portName));
}

// Instance inputs and the module's outputs are driven through their assignments, wires by the
// instances' outputs, the module's inputs and a tied value.
void ModuleNets::keepOneDriverPerBit()
{
    const QSharedPointer<MetaInstance> top = level->getTopInstance();
    const QString topName = QStringLiteral("component ") + top->getComponent()->getVlnv().toString();

    // Both collections are filled completely before anything is erased, because portDrivers ranks
    // a connection by whether its wire is driven at all, by whichever port.
    QHash<QSharedPointer<MetaWire>, QList<Driver>> wireDrivers;
    QSet<QSharedPointer<MetaWire>> drivenWires;
    for (const QSharedPointer<MetaWire>& wire : allWires())
    {
        // A tied value claims the full bounds of the wire. It is the first entry of the wire's
        // list and the only preferred one, so it wins over each port that drives bits within those
        // bounds.
        if (!wire->tiedValue.isEmpty())
        {
            wireDrivers[wire].append({QSharedPointer<MetaPortAssignment>(), nullptr, wire->bounds,
                                      QStringLiteral("value ") + wire->tiedValue, true});
            drivenWires.insert(wire);
        }
    }

    const auto collectWireDrivers = [&](AssignmentMap& assignments, DirectionTypes::Direction direction,
                                        const QString& source) {
        for (const QSharedPointer<MetaPortAssignment>& assignment : assignments)
        {
            if (assignment->wire && (direction == DirectionTypes::INOUT || direction == DirectionTypes::IN
                                     || direction == DirectionTypes::OUT))
            {
                drivenWires.insert(assignment->wire);
                // An inout end marks the wire as driven but does not compete for its bits, so
                // several inout ports can share one wire without a message.
                if (direction != DirectionTypes::INOUT)
                {
                    // Drivers of a wire are compared by the wire's bits, hence logicalBounds;
                    // portDrivers compares the drivers of a port by the port's bits, hence
                    // physicalBounds. The owner points at the map inside the port record, where a
                    // losing assignment is erased later.
                    wireDrivers[assignment->wire].append(
                        {assignment, &assignments, assignment->logicalBounds, source, false});
                }
            }
        }
    };
    for (const QSharedPointer<MetaInstance>& instance : *level->getSubInstances())
    {
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            const DirectionTypes::Direction direction = directionOf(port);
            if (direction == DirectionTypes::OUT || direction == DirectionTypes::INOUT)
            {
                collectWireDrivers(port->upperAssignments, direction,
                                   QStringLiteral("port %1 of instance %2").arg(port->port->name(), instanceNameOf(instance)));
            }
        }
    }
    for (const QSharedPointer<MetaPort>& port : *top->getPorts())
    {
        const DirectionTypes::Direction direction = directionOf(port);
        if (direction == DirectionTypes::IN || direction == DirectionTypes::INOUT)
        {
            collectWireDrivers(port->lowerAssignments, direction,
                               QStringLiteral("port %1 of %2").arg(port->port->name(), topName));
        }
    }

    // A port connected both to a wire that something drives and to one that nothing drives
    // takes the driven one.
    const auto portDrivers = [&](AssignmentMap& assignments) {
        QList<Driver> drivers;
        for (const QSharedPointer<MetaPortAssignment>& assignment : assignments)
        {
            if (assignment->wire)
            {
                drivers.append({assignment, &assignments, assignment->physicalBounds,
                                QStringLiteral("wire ") + assignment->wire->name, drivenWires.contains(assignment->wire)});
            }
            else
            {
                // An assignment without a wire stands for its default value and ranks like a
                // driven wire. It therefore goes ahead of an undriven wire wherever it sits in the
                // map; against a driven one the map order decides.
                drivers.append({assignment, &assignments, assignment->physicalBounds,
                                QStringLiteral("value ") + assignment->defaultValue, true});
            }
        }
        return drivers;
    };

    // Wires that took part in a comparison, whether they won or lost. Only these can have lost an
    // end here, so a wire that had no assignment from the start is not judged and stays declared.
    QSet<QSharedPointer<MetaWire>> touched;
    const auto resolve = [&](const QString& net, const QList<Driver>& drivers) {
        for (const Driver& driver : drivers)
        {
            if (driver.assignment && driver.assignment->wire)
            {
                touched.insert(driver.assignment->wire);
            }
        }
        keepFirstDrivers(net, drivers);
    };
    for (const QSharedPointer<MetaInstance>& instance : *level->getSubInstances())
    {
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            // Several assignments are not yet a conflict, since they may fill different bits of
            // the port; keepFirstDrivers decides that by their ranges.
            if (directionOf(port) == DirectionTypes::IN && port->upperAssignments.size() > 1)
            {
                resolve(QStringLiteral("Port %1 of instance %2").arg(port->port->name(), instanceNameOf(instance)),
                        portDrivers(port->upperAssignments));
            }
        }
    }
    for (const QSharedPointer<MetaPort>& port : *top->getPorts())
    {
        if (directionOf(port) == DirectionTypes::OUT && port->lowerAssignments.size() > 1)
        {
            resolve(QStringLiteral("Port %1 of %2").arg(port->port->name(), topName), portDrivers(port->lowerAssignments));
        }
    }
    // The lists gathered at the start still hold: the two loops above erase only from instance
    // inputs and module outputs, and none of those assignments was collected as a driver of a
    // wire.
    for (const QSharedPointer<MetaWire>& wire : allWires())
    {
        const QList<Driver> drivers = wireDrivers.value(wire);
        if (drivers.size() > 1)
        {
            resolve(QStringLiteral("Wire ") + wire->name, drivers);
        }
    }
    // Has to wait until all conflicts are settled, as a wire may lose its last end in any of the
    // three loops.
    dropUnusedWires(touched);
}

// Goes through the drivers in order of rank and keeps each one whose bits are still free. With 7:0
// kept, a later 3:0 overlaps and is erased, while 15:8 stays. A driver that overlaps only in part
// is dropped whole, not cut to its free bits.
void ModuleNets::keepFirstDrivers(const QString& net, QList<Driver> drivers)
{
    // The sort must be stable: among drivers of equal rank the one gathered first has to stay in
    // front, since the first one keeps the bits.
    std::stable_sort(drivers.begin(), drivers.end(),
                     [](const Driver& first, const Driver& second) { return first.preferred && !second.preferred; });

    QList<Driver> kept;
    for (const Driver& driver : drivers)
    {
        // Bounds may run either way; 0:7 and 7:0 both give low 0 and high 7.
        const qlonglong low = qMin(number(driver.bits.first), number(driver.bits.second));
        const qlonglong high = qMax(number(driver.bits.first), number(driver.bits.second));
        const auto overlapping = std::find_if(kept.cbegin(), kept.cend(), [low, high](const Driver& other) {
            return qMax(number(other.bits.first), number(other.bits.second)) >= low
                && qMin(number(other.bits.first), number(other.bits.second)) <= high;
        });
        // A driver without an assignment is a tied value with a null owner. It is kept in any
        // case, so the code below can rely on both pointers.
        if (overlapping == kept.cend() || driver.assignment.isNull())
        {
            kept.append(driver);
            continue;
        }

        // Names the first kept driver that overlaps, even if the dropped one collides with
        // several.
        sendError(QStringLiteral("Design %1: %2 is driven both by %3 and by %4; only %3 is written.")
                      .arg(designName(), net, overlapping->source, driver.source));
        removeAssignment(*driver.owner, driver.assignment);
    }
}

// Puts the wires of the interconnections before the ad-hoc ones. Names are handed out in this
// order, so when two wires want the same name, the later one gets the suffix.
QList<QSharedPointer<MetaWire>> ModuleNets::allWires() const
{
    QList<QSharedPointer<MetaWire>> wires;
    for (const QSharedPointer<MetaInterconnection>& interconnection : *level->getInterconnections())
    {
        wires.append(interconnection->wires.values());
    }
    wires.append(*level->getAdHocWires());
    return wires;
}

// A wire that every one of its ends left for another driver is not declared either.
void ModuleNets::dropUnusedWires(const QSet<QSharedPointer<MetaWire>>& candidates)
{
    if (candidates.isEmpty())
    {
        return;
    }

    // An end of any direction counts as use, so a wire that is read but no longer driven stays
    // declared.
    QSet<QSharedPointer<MetaWire>> used;
    const auto collect = [&used](const AssignmentMap& assignments) {
        for (const QSharedPointer<MetaPortAssignment>& assignment : assignments)
        {
            if (assignment->wire)
            {
                used.insert(assignment->wire);
            }
        }
    };
    for (const QSharedPointer<MetaInstance>& instance : *level->getSubInstances())
    {
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            collect(port->upperAssignments);
        }
    }
    for (const QSharedPointer<MetaPort>& port : *level->getTopInstance()->getPorts())
    {
        collect(port->lowerAssignments);
    }

    for (const QSharedPointer<MetaWire>& wire : candidates)
    {
        // A tied wire stays declared even without ends.
        if (!used.contains(wire) && wire->tiedValue.isEmpty())
        {
            undeclaredWires.insert(wire);
        }
    }
}

// The names of the module's own ports, parameters and instances are the user's and stay; the
// generator's wires make room for them.
void ModuleNets::nameNets()
{
    const QSharedPointer<MetaInstance> top = level->getTopInstance();
    // A component and a module parameter of one name are declared once.
    QStringList parameterNames;
    for (const QSharedPointer<Parameter>& parameter : *top->getParameters())
    {
        if (!parameter->name().isEmpty() && !parameterNames.contains(parameter->name()))
        {
            parameterNames.append(parameter->name());
        }
    }
    // A parameter that shares its name with a port or an instance is still in this list twice and
    // is thus found as a clash; only repeats among the parameters were taken out above.
    QStringList fixedNames = top->getPorts()->keys() + parameterNames;
    for (const QSharedPointer<MetaInstance>& instance : *level->getSubInstances())
    {
        fixedNames.append(instanceNameOf(instance));
    }
    // These names cannot give way to each other, so each clash becomes a refusal that is both
    // reported and kept for refusals().
    for (const QPair<QString, QString>& pair : VerilogSyntax::sameIdentifiers(fixedNames))
    {
        const QString refusal = QStringLiteral("Design %1: ").arg(designName())
            + sameIdentifierMessage(pair, top->getModuleName());
        sendError(refusal);
        refusalTexts.append(refusal);
    }
    // All fixed names have to be in the set before the first wire is named, because uniqueName
    // avoids only what is already there.
    for (const QString& name : fixedNames)
    {
        usedNames.insert(VerilogSyntax::identity(VerilogSyntax::identifier(name)));
    }

    // Wires come before port wires: namePortWire may copy the name of a wire, which must be final
    // by then.
    for (const QSharedPointer<MetaWire>& wire : allWires())
    {
        nameWire(wire);
    }
    for (const QSharedPointer<MetaInstance>& instance : *level->getSubInstances())
    {
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            // Inout ports are left out and keep the fallback name of portWireName.
            if (!port->upperAssignments.isEmpty() && directionOf(port) != DirectionTypes::INOUT)
            {
                namePortWire(instanceNameOf(instance), port);
            }
        }
    }
}

void ModuleNets::nameWire(const QSharedPointer<MetaWire>& wire)
{
    if (undeclaredWires.contains(wire))
    {
        return;
    }

    // Kept for the port lookup and the notice, as wire->name is overwritten below.
    const QString original = wire->name;
    const QString legal = VerilogSyntax::legalIdentifier(original);

    // Named after a port of the module that it joins whole, the wire is that port, a port of a
    // name that Verilog refuses included.
    const QString portName = level->getTopInstance()->getPorts()->contains(original) ? original : legal;
    const QSharedPointer<MetaPort> port = level->getTopInstance()->getPorts()->value(portName);
    // An equal name alone does not make the wire the port; the port must also be listed at the
    // wire.
    if (port && wire->hierarchicalPorts.contains(port))
    {
        QList<QSharedPointer<MetaPortAssignment>> joins;
        for (const QSharedPointer<MetaPortAssignment>& assignment : port->lowerAssignments)
        {
            if (assignment->wire == wire)
            {
                joins.append(assignment);
            }
        }
        // A port joined in two slices, say 7:4 and 3:0, has two joins and fails here; the wire
        // then needs a name of its own beside the port.
        if (joins.size() == 1 && joinsWhole(port, joins.first()))
        {
            wire->name = VerilogSyntax::identifier(portName);
            // Both marks belong together: the port's declaration already stands for the wire, and
            // the assignment would tie the port to itself.
            undeclaredWires.insert(wire);
            unwrittenAssignments.insert(joins.first());
            return;
        }
    }

    wire->name = uniqueName(legal);
    // uniqueName does not reserve what it returns; without this the next wire could get the same
    // name.
    usedNames.insert(wire->name);
    if (wire->name != original)
    {
        sendNotice(QStringLiteral("Design %1: Wire %2 is written as %3.").arg(designName(), original, wire->name));
    }
}

void ModuleNets::namePortWire(const QString& instanceName, const QSharedPointer<MetaPort>& port)
{
    const QString key = portKey(instanceName, port->port->name());
    const QString original = instanceName + QLatin1Char('_') + port->port->name();
    const QString legal = VerilogSyntax::legalIdentifier(original);

    // A port wire named after a port of the module is left out where the instance's port joins
    // one wire whole: the instance is connected to that wire, or to the port the wire is.
    if (level->getTopInstance()->getPorts()->contains(legal) && port->upperAssignments.size() == 1)
    {
        const QSharedPointer<MetaPortAssignment> assignment = port->upperAssignments.first();
        // joinsWhole has to be asked first, since it turns down an assignment without a wire
        // before reachesInout dereferences it. A wire that reaches an inout port keeps the
        // separate port wire.
        if (joinsWhole(port, assignment) && !reachesInout(assignment->wire))
        {
            // The wire was named before, so this is its written name, or the port's identifier if
            // the wire became a port of the module.
            portWireNames.insert(key, assignment->wire->name);
            directPorts.insert(key);
            unwrittenAssignments.insert(assignment);
            return;
        }
    }

    const QString name = uniqueName(legal);
    usedNames.insert(name);
    portWireNames.insert(key, name);
    if (name != original)
    {
        sendNotice(QStringLiteral("Design %1: Port wire %2 is written as %3.").arg(designName(), original, name));
    }
}

// The assignment ties the whole port to the whole wire, bit for bit with the same indices.
bool ModuleNets::joinsWhole(const QSharedPointer<MetaPort>& port,
                            const QSharedPointer<MetaPortAssignment>& assignment) const
{
    // All three ranges must agree. Port 7:0 on bits 7:0 of a wire declared 15:0 fails the second
    // comparison; port 7:0 on the whole of a wire declared 15:8 passes it but fails the third.
    return assignment->wire && sameBounds(assignment->physicalBounds, port->vectorBounds)
        && sameBounds(assignment->logicalBounds, assignment->wire->bounds)
        && sameBounds(port->vectorBounds, assignment->wire->bounds);
}

QStringList ModuleNets::refusals() const
{
    return refusalTexts;
}

QString ModuleNets::sameIdentifierMessage(const QPair<QString, QString>& names, const QString& moduleName)
{
    if (names.first == names.second)
    {
        return QStringLiteral("The name %1 is declared more than once in module %2.").arg(names.first, moduleName);
    }
    // Verilog ends an escaped identifier with a blank; trimmed() keeps such a blank out of the
    // sentence.
    return QStringLiteral("The names %1 and %2 are both written as %3 in module %4.")
        .arg(names.first, names.second, VerilogSyntax::identifier(names.first).trimmed(), moduleName);
}

// Tries the name itself, then name_1, name_2 and so on: with clk and clk_1 taken, clk gives clk_2.
// The caller has to insert the result into usedNames.
QString ModuleNets::uniqueName(const QString& name) const
{
    QString candidate = name;
    for (int number = 1; usedNames.contains(candidate); ++number)
    {
        candidate = name + QLatin1Char('_') + QString::number(number);
    }
    return candidate;
}

QString ModuleNets::designName() const
{
    return level->getDesign()->getVlnv().toString();
}

// Without a message passer the text is dropped, but conflicts are still settled and refusals still
// recorded.
void ModuleNets::sendError(const QString& message) const
{
    if (messages)
    {
        emit messages->errorMessage(message);
    }
}

void ModuleNets::sendNotice(const QString& message) const
{
    if (messages)
    {
        emit messages->noticeMessage(message);
    }
}
