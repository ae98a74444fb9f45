/*
 * Builds a continuous assignment from two sides: the port's wire with its physical slice, and the
 * connected wire with its logical slice or, without a wire, the default value. assignmentForPort
 * picks which side stands on the left from the port's direction and from whether the port belongs
 * to the module itself; write adds the keyword and the semicolon.
 */
#include "VerilogAssignmentWriter.h"

#include "MetaPort.h"
#include "MetaPortAssignment.h"
#include "MetaWire.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Port.h>

#include <QTextStream>

namespace
{
QString slice(const QPair<QString, QString>& bounds)
{
    return QLatin1Char('[') + bounds.first + QLatin1Char(':') + bounds.second + QLatin1Char(']');
}
}

VerilogAssignmentWriter::VerilogAssignmentWriter(const QString& portWireName,
                                                 QSharedPointer<MetaPortAssignment> assignment,
                                                 QSharedPointer<MetaPort> port, bool isHierarchicalPort) :
    portWireName(portWireName), assignment(assignment), port(port), isHierarchicalPort(isHierarchicalPort)
{
}

QString VerilogAssignmentWriter::assignmentForPort() const
{
    if (assignment.isNull() || port.isNull() || port->port.isNull())
    {
        return QString();
    }

    const DirectionTypes::Direction direction = port->port->getDirection();
    bool portIsDriven = false;
    if (direction == DirectionTypes::INOUT)
    {
        // An inout port stands on the left whether it belongs to an instance or to the module.
        portIsDriven = true;
    }
    else if (direction == DirectionTypes::IN || direction == DirectionTypes::OUT)
    {
        // An instance input gives true != false, so the port is driven; a module input gives true
        // != true, so it drives the wire instead. Outputs come out the other way round.
        portIsDriven = (direction == DirectionTypes::IN) != isHierarchicalPort;
    }
    else
    {
        return QString();
    }

    const QString logical = logicalSide();
    // Only a driven port can take a value; a value of nothing would be no statement at all.
    if (assignment->wire.isNull() && (!portIsDriven || logical.isEmpty()))
    {
        return QString();
    }

    const QString physical = portWireName + physicalSide();
    return portIsDriven ? physical + QStringLiteral(" = ") + logical : logical + QStringLiteral(" = ") + physical;
}

void VerilogAssignmentWriter::write(QTextStream& output) const
{
    const QString text = assignmentForPort();
    if (!text.isEmpty())
    {
        output << "    assign " << text << ";" << Qt::endl;
    }
}

QString VerilogAssignmentWriter::logicalSide() const
{
    const QSharedPointer<MetaWire> wire = assignment->wire;
    if (wire.isNull())
    {
        // May be empty, in which case assignmentForPort writes no statement.
        return assignment->defaultValue;
    }

    const QPair<QString, QString> bounds = assignment->logicalBounds;
    // Bounds are compared as text. Logical bounds 7:0 give w[7:0]; 3:3 on a wire of 31:0 give
    // w[3]; 0:0 on a wire of 0:0 give plain w, since a scalar takes no bit select.
    if (bounds.first != bounds.second)
    {
        return wire->name + slice(bounds);
    }
    if (wire->bounds.first != wire->bounds.second)
    {
        return wire->name + QLatin1Char('[') + bounds.first + QLatin1Char(']');
    }
    return wire->name;
}

QString VerilogAssignmentWriter::physicalSide() const
{
    const QPair<QString, QString> bounds = assignment->physicalBounds;
    if (bounds.first != bounds.second)
    {
        return slice(bounds);
    }
    // One bit is selected only when the port itself is a vector, the same rule that logicalSide
    // applies to the wire.
    if (port->vectorBounds.first != port->vectorBounds.second)
    {
        return QLatin1Char('[') + bounds.first + QLatin1Char(']');
    }
    return QString();
}
