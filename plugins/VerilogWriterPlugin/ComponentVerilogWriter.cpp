/*
 * Writes a complete Verilog module: header with parameters and ports, then the wires and instances
 * held by the WriterGroup base, an optional hand-written body, endmodule and optional text after
 * it. write fixes this order and does nothing without a component. Parameters and ports are first
 * filtered into lists, because the comma after an entry depends on whether another written entry
 * follows. Headings and descriptions are line comments, so whatever belongs to the code of a line
 * has to be written before them.
 */
#include "ComponentVerilogWriter.h"

#include "CommentWriter.h"
#include "InterfaceDirectionNameSorter.h"
#include "MetaComponent.h"
#include "ModuleParameterVerilogWriter.h"
#include "PortInterfaceNames.h"
#include "PortVerilogWriter.h"
#include "TextBodyWriter.h"
#include "VerilogSyntax.h"

#include <common/Utils.h>

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapState.h>

#include <QStringList>
#include <QSet>
#include <QTextStream>

namespace
{
// A description comment on the line it follows, or the end of that line.
void writeDescription(QTextStream& output, const QString& description)
{
    // Either way the line is ended here: CommentWriter ends its own lines, so a line break is
    // needed just for the empty description. A description of several lines continues on comment
    // lines of its own below the declaration.
    if (description.isEmpty())
    {
        output << Qt::endl;
        return;
    }
    CommentWriter comment(description);
    comment.setIndent(4);
    comment.write(output);
}

bool isDeclaredDirection(DirectionTypes::Direction direction)
{
    // Ports of another direction, such as phantom ones, have no Verilog declaration and stay out
    // of the header.
    return direction == DirectionTypes::IN || direction == DirectionTypes::OUT
        || direction == DirectionTypes::INOUT;
}
}

ComponentVerilogWriter::ComponentVerilogWriter(QSharedPointer<MetaComponent> component,
                                               bool omitInterfacePorts) :
    component(component),
    omitInterfacePorts(omitInterfacePorts),
    sorter(QSharedPointer<InterfaceDirectionNameSorter>::create())
{
}

void ComponentVerilogWriter::setImplementation(QSharedPointer<TextBodyWriter> implementation)
{
    // May stay null; write then leaves out the remap defines and the warning line along with the
    // body.
    this->implementation = implementation;
}

void ComponentVerilogWriter::setPostModule(QSharedPointer<TextBodyWriter> postModule)
{
    this->postModule = postModule;
}

void ComponentVerilogWriter::write(QTextStream& output) const
{
    if (component.isNull() || component->getComponent().isNull())
    {
        return;
    }

    writeModuleDeclaration(output);
    writeInternalWiresAndComponentInstances(output);

    if (implementation)
    {
        writeRemapSates(output);
        // This line marks where the hand-written text begins, so it has to stand directly above
        // the implementation. CommentWriter alters a description line that would look the same, to
        // keep the mark unambiguous.
        output << "// " << VerilogSyntax::overwriteWarningLine << Qt::endl;
        implementation->write(output);
    }

    writeModuleEnd(output);

    if (postModule)
    {
        // Comes after endmodule and thus lies outside the module.
        postModule->write(output);
    }
}

void ComponentVerilogWriter::writeModuleDeclaration(QTextStream& output) const
{
    output << "module " << VerilogSyntax::identifier(component->getModuleName());
    writeParameterDeclarations(output);
    writePortDeclarations(output);
}

void ComponentVerilogWriter::writeParameterDeclarations(QTextStream& output) const
{
    // A name is declared once; a design level's top may hold a component and a module parameter
    // of one name, evaluated alike.
    QList<QSharedPointer<Parameter>> named;
    QSet<QString> names;
    for (const QSharedPointer<Parameter>& parameter : *component->getParameters())
    {
        // The first parameter of a name wins, and null or unnamed entries are dropped. Parameters
        // A, A, B leave A and B, with a comma after A alone.
        if (parameter && !parameter->name().isEmpty() && !names.contains(parameter->name()))
        {
            names.insert(parameter->name());
            named.append(parameter);
        }
    }

    if (named.isEmpty())
    {
        // Verilog needs no parameter list here, so the port bracket follows the module name
        // directly.
        return;
    }

    output << " #(" << Qt::endl;
    for (int i = 0; i < named.size(); ++i)
    {
        writeParameter(output, named.at(i), i == named.size() - 1);
    }
    output << ") ";
}

void ComponentVerilogWriter::writeParameter(QTextStream& output, QSharedPointer<Parameter> parameter,
                                            bool last) const
{
    output << indentation();
    ModuleParameterVerilogWriter(parameter).write(output);
    if (!last)
    {
        // The comma must come before the description; written after it, the comma would be part of
        // the comment and the declarations would run together.
        output << ",";
    }
    writeDescription(output, parameter->description());
}

void ComponentVerilogWriter::writePortDeclarations(QTextStream& output) const
{
    output << "(";

    const PortInterfaceNames interfaces(component->getComponent());
    const QList<QSharedPointer<MetaPort>> ports = writtenPorts(interfaces);
    QString previousInterfaceName;
    for (int i = 0; i < ports.size(); ++i)
    {
        const QSharedPointer<Port> port = ports.at(i)->port;
        const QString interface = interfaces.interfaceName(port->name());
        // Starts a new group when the interface differs from that of the port before. The call
        // below updates previousInterfaceName through its reference parameter.
        if (interface != previousInterfaceName)
        {
            writeInterfaceIntroduction(interface, port->description(), previousInterfaceName, output);
        }
        writePort(output, ports.at(i), i == ports.size() - 1);
    }

    // With ports, the last one has already ended its line and the bracket stands on a line of its
    // own; without ports the header closes as "();".
    output << ");" << Qt::endl;
}

void ComponentVerilogWriter::writePort(QTextStream& output, QSharedPointer<MetaPort> port, bool last) const
{
    output << indentation();
    PortVerilogWriter(port).write(output);
    if (!last)
    {
        output << ",";
    }
    writeDescription(output, port->port->description());
}

void ComponentVerilogWriter::writeInterfaceIntroduction(const QString& interfaceName,
                                                        const QString& description,
                                                        QString& previousInterfaceName,
                                                        QTextStream& output) const
{
    // For the first group this line break ends the line of the opening bracket. For later groups
    // the port above has ended its line already, so the break gives a blank line between the
    // groups.
    output << Qt::endl << indentation();
    if (interfaceName == PortInterfaceNames::NO_INTERFACE)
    {
        output << "// These ports are not in any interface" << Qt::endl;
    }
    else if (interfaceName == PortInterfaceNames::SEVERAL_INTERFACES)
    {
        output << "// There ports are contained in many interfaces" << Qt::endl;
    }
    else
    {
        output << "// Interface: " << Utils::commentLine(interfaceName) << Qt::endl;
        CommentWriter comment(description);
        comment.setIndent(4);
        comment.write(output);
    }
    // Writes into the caller's variable; without it the heading would be repeated for the next
    // port of the same interface.
    previousInterfaceName = interfaceName;
}

// A remap port naming no port of the component leaves its term out.
void ComponentVerilogWriter::writeRemapSates(QTextStream& output) const
{
    const QSharedPointer<QList<QSharedPointer<MetaRemapState>>> states = component->getRemapStates();
    if (states->isEmpty())
    {
        // No states, no heading comment either.
        return;
    }

    output << indentation() << VerilogSyntax::remapStatesComment << Qt::endl;
    for (const QSharedPointer<MetaRemapState>& state : *states)
    {
        QStringList terms;
        for (const QSharedPointer<MetaRemapPort>& remapPort : state->ports)
        {
            // A define ends at the end of its line.
            if (remapPort->port)
            {
                // Terms are joined so that all must hold: ports sel with value 1 and en with value
                // 0 give (sel == 1) && (en == 0). Each comparison has its own brackets, which
                // keeps it whole next to the && operators.
                terms.append(QLatin1Char('(') + VerilogSyntax::identifier(remapPort->port->name())
                             + QStringLiteral(" == ") + Utils::singleLine(remapPort->value) + QLatin1Char(')'));
            }
        }

        output << indentation() << "`define " << VerilogSyntax::macroName(state->state->name());
        // A state left without terms still gets its define, with an empty body, so the macro name
        // exists.
        if (!terms.isEmpty())
        {
            output << " " << terms.join(QStringLiteral(" && "));
        }
        output << Qt::endl;
    }
    output << Qt::endl;
}

void ComponentVerilogWriter::writeInternalWiresAndComponentInstances(QTextStream& output) const
{
    output << Qt::endl;
    // The base class writes the members of the group; the line break before it sets them off from
    // the header.
    WriterGroup::write(output);
}

void ComponentVerilogWriter::writeModuleEnd(QTextStream& output) const
{
    output << "endmodule" << Qt::endl;
}

QString ComponentVerilogWriter::indentation(int depth) const
{
    return QString(4 * depth, QLatin1Char(' '));
}

QList<QSharedPointer<MetaPort>> ComponentVerilogWriter::writtenPorts(const PortInterfaceNames& interfaces) const
{
    const QSharedPointer<Component> document = component->getComponent();
    const QSharedPointer<QMap<QString, QSharedPointer<MetaPort>>> metaPorts = component->getPorts();

    QList<QSharedPointer<MetaPort>> ports;
    for (const QSharedPointer<Port>& port : sorter->sortedPorts(document))
    {
        // The check for the name also protects the callers, which dereference the entries: value()
        // would return a null pointer for a port the MetaComponent does not hold.
        if (!isDeclaredDirection(port->getDirection()) || !metaPorts->contains(port->name()))
        {
            continue;
        }
        // With the flag set, a port that belongs to an interface is left out of the header
        // altogether, not merely written without its heading.
        if (omitInterfacePorts && interfaces.isInAnyInterface(port->name()))
        {
            continue;
        }
        ports.append(metaPorts->value(port->name()));
    }
    return ports;
}
