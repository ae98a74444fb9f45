/*
 * Writes one assign line for an output or inout port that has a default value, and nothing for a
 * null port, an empty value or another direction.
 */
#include "VerilogTopDefaultWriter.h"

#include "MetaPort.h"
#include "VerilogSyntax.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Port.h>

#include <QTextStream>

VerilogTopDefaultWriter::VerilogTopDefaultWriter(QSharedPointer<MetaPort> port) : port(port)
{
}

void VerilogTopDefaultWriter::write(QTextStream& output) const
{
    if (port.isNull() || port->port.isNull() || port->defaultValue.isEmpty())
    {
        return;
    }

    const DirectionTypes::Direction direction = port->port->getDirection();
    if (direction == DirectionTypes::OUT || direction == DirectionTypes::INOUT)
    {
        // The default goes out as it stands; only the name is turned into a legal identifier.
        output << "    assign " << VerilogSyntax::identifier(port->port->name()) << " = " << port->defaultValue << ";"
               << Qt::endl;
    }
}
