/*
 * Turns one level of a design into the text of a Verilog module. moduleWriter() walks the ports of
 * the top, then the instances, the interconnections and the ad-hoc wires, and sorts what it finds
 * into groups of writers; the groups enter the module only at the end, in a fixed order.
 * moduleText() renders the result to a string. The level must already hold its wires and port
 * assignments, since they are only read here.
 */
#pragma once

// Lays out the module of one design level from the writers, in the order of the groups that the
// Verilog writer factory gives it, until the factory itself is there to do it.

#include <plugins/VerilogWriterPlugin/CommentWriter.h>
#include <plugins/VerilogWriterPlugin/ComponentInstanceVerilogWriter.h>
#include <plugins/VerilogWriterPlugin/ComponentVerilogWriter.h>
#include <plugins/VerilogWriterPlugin/InterfaceDirectionNameSorter.h>
#include <plugins/VerilogWriterPlugin/MetaDesign.h>
#include <plugins/VerilogWriterPlugin/VerilogAssignmentWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogTopDefaultWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogWireWriter.h>

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ComponentInstance.h>

#include <QTextStream>

namespace DesignLevelLayout
{
// Indented by four, to sit within the body of the module.
inline QSharedPointer<CommentWriter> comment(const QString& text)
{
    QSharedPointer<CommentWriter> writer = QSharedPointer<CommentWriter>::create(text);
    writer->setIndent(4);
    return writer;
}

// True as soon as one port of the top on this wire is an inout. Such a wire gets no declaration in
// moduleWriter(). A wire without hierarchical ports gives false and is declared.
inline bool reachesInout(const QSharedPointer<MetaWire>& wire)
{
    for (const QSharedPointer<MetaPort>& port : wire->hierarchicalPorts)
    {
        if (port->port->getDirection() == DirectionTypes::INOUT)
        {
            return true;
        }
    }
    return false;
}

inline QSharedPointer<ComponentVerilogWriter> moduleWriter(const QSharedPointer<MetaDesign>& level)
{
    const QSharedPointer<MetaInstance> top = level->getTopInstance();
    QSharedPointer<ComponentVerilogWriter> module = QSharedPointer<ComponentVerilogWriter>::create(top, false);
    const QSharedPointer<const PortSorter> sorter = QSharedPointer<InterfaceDirectionNameSorter>::create();

    // One group for each section of the module. The loops below fill several of them in the same
    // pass, which is why their order in the text is settled separately at the end.
    auto topDefaults = QSharedPointer<WriterGroup>::create();
    auto interconnectionWires = QSharedPointer<WriterGroup>::create();
    auto adHocWires = QSharedPointer<WriterGroup>::create();
    auto instancePortWires = QSharedPointer<WriterGroup>::create();
    auto topAssignments = QSharedPointer<WriterGroup>::create();
    auto instanceAssignments = QSharedPointer<WriterGroup>::create();

    if (!top->getPorts()->isEmpty())
    {
        topAssignments->add(comment("Assignments for the ports of the encompassing component:"));
    }
    for (const QSharedPointer<MetaPort>& port : *top->getPorts())
    {
        // Nothing inside the level is assigned to this port, so it goes to the default writer and
        // gets no assignment.
        if (port->lowerAssignments.isEmpty())
        {
            topDefaults->add(QSharedPointer<VerilogTopDefaultWriter>::create(port));
            continue;
        }
        for (const QSharedPointer<MetaPortAssignment>& assignment : port->lowerAssignments)
        {
            // An inout joined to a wire is left out here. An inout assignment without a wire is
            // still written, as is each assignment of a port of another direction.
            if (port->port->getDirection() != DirectionTypes::INOUT || assignment->wire.isNull())
            {
                topAssignments->add(
                    QSharedPointer<VerilogAssignmentWriter>::create(port->port->name(), assignment, port, true));
            }
        }
    }

    QList<QSharedPointer<WriterGroup>> instances;
    for (const QSharedPointer<MetaInstance>& instance : *level->getSubInstances())
    {
        const QString name = instance->getComponentInstance()->getInstanceName();
        QString header = instance->getComponentInstance()->getDescription();
        // The line break is added only after a description, so an instance without one has no
        // blank line at the head of its comment. With the description "Core", the comment reads
        // "Core" and then the VLNV on a line of its own.
        if (!header.isEmpty())
        {
            header += "\n";
        }
        auto group = QSharedPointer<WriterGroup>::create();
        group->add(comment(header + "IP-XACT VLNV: " + instance->getComponent()->getVlnv().toString()));
        group->add(QSharedPointer<ComponentInstanceVerilogWriter>::create(instance, sorter, false));
        instances.append(group);

        // The headings depend on the instance having ports at all, not on the filter below, so
        // they also appear when each port is skipped.
        if (!instance->getPorts()->isEmpty())
        {
            instancePortWires->add(comment(name + " port wires:"));
            instanceAssignments->add(comment(name + " assignments:"));
        }
        for (const QSharedPointer<MetaPort>& port : *instance->getPorts())
        {
            // Unconnected ports need no wire of their own, and inout ports get neither the wire
            // nor an assignment, because an assignment drives in one direction only.
            if (port->upperAssignments.isEmpty() || port->port->getDirection() == DirectionTypes::INOUT)
            {
                continue;
            }
            // Port q of the instance u_src0 gets the wire u_src0_q. The assignments below use the
            // same name, so the two must be changed together.
            const QString wireName = name + "_" + port->port->name();
            instancePortWires->add(QSharedPointer<VerilogWireWriter>::create(wireName, port->vectorBounds));
            // A port has one wire but may have several assignments, for example one for each slice
            // that goes to a different place.
            for (const QSharedPointer<MetaPortAssignment>& assignment : port->upperAssignments)
            {
                instanceAssignments->add(
                    QSharedPointer<VerilogAssignmentWriter>::create(wireName, assignment, port, false));
            }
        }
    }

    for (const QSharedPointer<MetaInterconnection>& interconnection : *level->getInterconnections())
    {
        // The heading is written when the interconnection has wires, even if the filter below
        // leaves all of them out.
        if (!interconnection->wires.isEmpty())
        {
            interconnectionWires->add(comment(interconnection->name + " wires:"));
        }
        for (const QSharedPointer<MetaWire>& wire : interconnection->wires)
        {
            if (!reachesInout(wire))
            {
                interconnectionWires->add(QSharedPointer<VerilogWireWriter>::create(wire->name, wire->bounds));
            }
        }
    }

    // The heading follows the same rule as for the interconnections.
    if (!level->getAdHocWires()->isEmpty())
    {
        adHocWires->add(comment("Ad-hoc wires:"));
    }
    for (const QSharedPointer<MetaWire>& wire : *level->getAdHocWires())
    {
        if (!reachesInout(wire))
        {
            adHocWires->add(QSharedPointer<VerilogWireWriter>::create(wire->name, wire->bounds));
        }
    }

    // The order is what makes the text work: wires are declared first and the assignments that use
    // them come after. Adding a group earlier or later moves its whole section.
    for (const QSharedPointer<WriterGroup>& group :
         {interconnectionWires, adHocWires, instancePortWires, topAssignments, topDefaults, instanceAssignments})
    {
        module->add(group);
    }
    // The instances come last, after the wires their ports connect to, and keep the order of the
    // design.
    for (const QSharedPointer<WriterGroup>& group : instances)
    {
        module->add(group);
    }
    return module;
}

inline QString rendered(const Writer& writer)
{
    QString text;
    QTextStream stream(&text);
    writer.write(stream);
    stream.flush();
    return text;
}

inline QString moduleText(const QSharedPointer<MetaDesign>& level)
{
    // The temporary writer lives until the end of this expression, so the reference passed on
    // stays valid while it renders.
    return rendered(*moduleWriter(level));
}
}
