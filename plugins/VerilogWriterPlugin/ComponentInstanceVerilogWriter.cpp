/*
 * Writes one module instantiation as text: module name, optional parameter block, instance name
 * and named port connections. write assembles the statement from helpers that each return a
 * string, so the output stream is touched in one place. The MetaInstance supplies the parameters
 * and ports, the PortSorter fixes the port order, and names set through setPortWireName replace
 * the default wire names. Such names must be set before write is called, since the connections are
 * worked out during the call.
 */
#include "ComponentInstanceVerilogWriter.h"

#include "MetaInstance.h"
#include "MetaWire.h"
#include "PortInterfaceNames.h"
#include "PortSorter.h"
#include "VerilogSyntax.h"

#include <common/Utils.h>

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ComponentInstance.h>

#include <QSet>
#include <QStringList>
#include <QTextStream>

ComponentInstanceVerilogWriter::ComponentInstanceVerilogWriter(QSharedPointer<MetaInstance> instance,
                                                               QSharedPointer<const PortSorter> sorter,
                                                               bool writerFlag) :
    instance(instance), sorter(sorter), writerFlag(writerFlag)
{
}

void ComponentInstanceVerilogWriter::write(QTextStream& output) const
{
    if (instance.isNull())
    {
        return;
    }

    // Without overrides this gives a line beginning "fifo u_fifo("; with them, the block opens
    // after the module name and the instance name follows on a line below it.
    output << indentation() << VerilogSyntax::identifier(instance->getModuleName()) << " " << parameterAssignments()
           << formattedInstanceName() << "(" << portConnections() << ");" << Qt::endl;
}

void ComponentInstanceVerilogWriter::setPortWireName(const QString& portName, const QString& wireName)
{
    // A second call for the same port replaces the first name. The entry is looked up for
    // connected ports other than inouts; an inout takes its name from the wire instead.
    portWireNames.insert(portName, wireName);
}

// Only the parameters whose values the design decides are overridden.
QString ComponentInstanceVerilogWriter::parameterAssignments() const
{
    // A module written by hand declares the module parameters of its instantiation and no
    // other, and a name is set once.
    QSet<QString> declared;
    const QSharedPointer<ComponentInstantiation> instantiation = instance->getComponentInstantiation();
    if (instantiation)
    {
        for (const QSharedPointer<ModuleParameter>& moduleParameter : *instantiation->getModuleParameters())
        {
            declared.insert(moduleParameter->name());
        }
    }

    // The set of declared names stays empty when there is no instantiation or it lists no module
    // parameters. The filter below then lets all names through instead of none.
    QStringList entries;
    QSet<QString> written;
    for (const QSharedPointer<Parameter>& parameter : *instance->getParameters())
    {
        const QString resolve = parameter->getValueResolve();
        if ((resolve == QLatin1String("user") || resolve == QLatin1String("generated"))
            && (declared.isEmpty() || declared.contains(parameter->name())) && !written.contains(parameter->name()))
        {
            written.insert(parameter->name());
            const QString value = VerilogSyntax::parameterValue(parameter->getType(), parameter->getValue());
            // Padding to 20 characters lines up the opening brackets: WIDTH gets 15 blanks after
            // it. A longer name is kept whole and just pushes its bracket to the right.
            entries.append(indentation(2) + QLatin1Char('.')
                           + VerilogSyntax::identifier(parameter->name()).leftJustified(20) + QLatin1Char('(') + value
                           + QLatin1Char(')'));
        }
    }

    if (entries.isEmpty())
    {
        // An empty result leaves the whole block out, so no empty brackets follow the module name.
        return QString();
    }
    return QStringLiteral("#(\n") + entries.join(QStringLiteral(",\n")) + QStringLiteral(")\n");
}

QString ComponentInstanceVerilogWriter::formattedInstanceName() const
{
    const QString name = VerilogSyntax::identifier(instanceName());
    // The parameter block ends with a line break, so the name after it starts a new line and needs
    // its own indentation.
    return instance->getParameters()->isEmpty() ? name : indentation() + name;
}

QString ComponentInstanceVerilogWriter::portConnections() const
{
    if (sorter.isNull())
    {
        // Without a sorter there is no port order to follow, and the instance is written with
        // empty brackets.
        return QString();
    }

    const QSharedPointer<Component> component = instance->getComponent();
    const PortInterfaceNames interfaces(component);
    const QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>> metaPorts = instance->getPorts();

    QStringList entries;
    QString previousInterfaceName;
    for (const QSharedPointer<Port>& port : sorter->sortedPorts(component))
    {
        if (port->getDirection() == DirectionTypes::PHANTOM)
        {
            // Phantom ports get no connection, and neither do ports the MetaInstance does not
            // hold. Both are skipped before the previous interface name is updated, so a skipped
            // port never uses up the heading of its group.
            continue;
        }
        const QSharedPointer<MetaPort> metaPort = metaPorts->value(port->name());
        if (metaPort.isNull())
        {
            continue;
        }

        const QString interfaceName = interfaces.interfaceName(port->name());
        const QString separator = createInterfaceSeparator(interfaceName, previousInterfaceName);
        previousInterfaceName = interfaceName;

        entries.append(separator + indentation(2) + QLatin1Char('.')
                       + VerilogSyntax::identifier(port->name()).leftJustified(20) + QLatin1Char('(')
                       + assignmentForInstancePort(metaPort) + QLatin1Char(')'));
    }
    // The heading is part of the entry it precedes, so the joining comma lands at the end of the
    // connection before it and not inside the comment.
    return entries.join(QStringLiteral(",\n"));
}

QString ComponentInstanceVerilogWriter::createInterfaceSeparator(const QString& interfaceName,
                                                                 const QString& previousInterfaceName) const
{
    QString separator;
    // A heading appears where the name changes from one port to the next. An interface whose ports
    // the sorter does not keep together would therefore get several headings.
    if (interfaceName != previousInterfaceName)
    {
        separator = indentation(2);
        if (interfaceName == PortInterfaceNames::NO_INTERFACE)
        {
            separator += QStringLiteral("// These ports are not in any interface\n");
        }
        else if (interfaceName == PortInterfaceNames::SEVERAL_INTERFACES)
        {
            separator += QStringLiteral("// There ports are contained in many interfaces\n");
        }
        else
        {
            separator += QStringLiteral("// Interface: ") + Utils::commentLine(interfaceName) + QLatin1Char('\n');
        }
    }

    // The first connection starts on the line after the instance name.
    if (previousInterfaceName.isEmpty())
    {
        separator.prepend(QLatin1Char('\n'));
    }
    return separator;
}

QString ComponentInstanceVerilogWriter::assignmentForInstancePort(QSharedPointer<MetaPort> port) const
{
    const DirectionTypes::Direction direction = port->port->getDirection();
    if (!port->upperAssignments.isEmpty())
    {
        if (direction == DirectionTypes::INOUT)
        {
            return getInOutAssignment(port);
        }
        // Port data of instance u_fifo is connected to u_fifo_data unless another name was set for
        // it.
        return portWireNames.value(port->port->name(), instanceName() + QLatin1Char('_') + port->port->name());
    }

    // An unconnected input takes its default, anything else is left open.
    return direction == DirectionTypes::IN ? port->defaultValue : QString();
}

// Inout ports get no port wire: they are connected to the wire or to the module's own port.
QString ComponentInstanceVerilogWriter::getInOutAssignment(QSharedPointer<MetaPort> port) const
{
    QSharedPointer<MetaWire> wire;
    for (const QSharedPointer<MetaPortAssignment>& assignment : port->upperAssignments)
    {
        if (assignment->wire)
        {
            wire = assignment->wire;
            // The first assignment that has a wire decides the connection; later ones are not
            // looked at. If none has a wire, the port is left open.
            break;
        }
    }
    if (wire.isNull())
    {
        return QString();
    }
    if (wire->hierarchicalPorts.isEmpty())
    {
        // The wire does not reach a port of the enclosing module, so it is connected by its own
        // name.
        return wire->name;
    }

    // With several module ports on the wire, the first one is used. Its lower assignment to this
    // same wire tells which bits of the port the wire covers.
    const QSharedPointer<MetaPort> topPort = wire->hierarchicalPorts.first();
    QSharedPointer<MetaPortAssignment> topAssignment;
    for (const QSharedPointer<MetaPortAssignment>& assignment : topPort->lowerAssignments)
    {
        if (assignment->wire == wire)
        {
            topAssignment = assignment;
            break;
        }
    }
    if (topAssignment.isNull())
    {
        return QString();
    }

    const QPair<QString, QString> bounds = topAssignment->physicalBounds;
    QString connection = VerilogSyntax::identifier(topPort->port->name());
    // The bounds are compared as text. Bounds 7 and 0 give data[7:0]. Bounds 3 and 3 give data[3]
    // if the port itself is a vector, say 7 to 0. If the port's own bounds are equal too, the
    // plain name is written, because Verilog allows no bit select on a scalar.
    if (bounds.first != bounds.second)
    {
        connection += QLatin1Char('[') + bounds.first + QLatin1Char(':') + bounds.second + QLatin1Char(']');
    }
    else if (topPort->vectorBounds.first != topPort->vectorBounds.second)
    {
        connection += QLatin1Char('[') + bounds.first + QLatin1Char(']');
    }
    return connection;
}

QString ComponentInstanceVerilogWriter::indentation(int depth) const
{
    return QString(4 * depth, QLatin1Char(' '));
}

QString ComponentInstanceVerilogWriter::instanceName() const
{
    const QSharedPointer<ComponentInstance> componentInstance = instance->getComponentInstance();
    // Without a component instance the name is empty, which also leaves default wire names
    // starting with the underscore.
    return componentInstance ? componentInstance->getInstanceName() : QString();
}
