#include "PortVerilogWriter.h"

#include "MetaPort.h"
#include "VerilogSyntax.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Port.h>

#include <QTextStream>

PortVerilogWriter::PortVerilogWriter(QSharedPointer<MetaPort> port) : port(port)
{
}

void PortVerilogWriter::write(QTextStream& output) const
{
    if (!nothingToWrite())
    {
        output << createDeclaration();
    }
}

bool PortVerilogWriter::nothingToWrite() const
{
    if (port.isNull() || port->port.isNull())
    {
        return true;
    }
    const DirectionTypes::Direction portDirection = port->port->getDirection();
    return portDirection == DirectionTypes::PHANTOM || portDirection == DirectionTypes::DIRECTION_INVALID;
}

QString PortVerilogWriter::createDeclaration() const
{
    return direction().leftJustified(6) + QLatin1Char(' ')
        + typeName().leftJustified(7) + QLatin1Char(' ')
        + vectorBounds().leftJustified(20) + QLatin1Char(' ')
        + VerilogSyntax::identifier(port->port->name());
}

QString PortVerilogWriter::direction() const
{
    switch (port->port->getDirection())
    {
    case DirectionTypes::IN:
        return QStringLiteral("input");
    case DirectionTypes::OUT:
        return QStringLiteral("output");
    case DirectionTypes::INOUT:
        return QStringLiteral("inout");
    default:
        return QString();
    }
}

// The ports page types ports for VHDL (std_logic, std_logic_vector) and users name their own
// types: a port of a type that is no Verilog one is declared by its range alone.
QString PortVerilogWriter::typeName() const
{
    const QString type = port->port->getTypeName(QString());
    return VerilogSyntax::isPortType(type) ? type : QString();
}

// A one-bit port and a port without bounds are declared as scalars.
QString PortVerilogWriter::vectorBounds() const
{
    const QString bounds = VerilogSyntax::withoutBlanks(QLatin1Char('[') + port->vectorBounds.first
        + QLatin1Char(':') + port->vectorBounds.second + QLatin1Char(']'));
    if (bounds == QLatin1String("[0:0]") || bounds == QLatin1String("[:]"))
    {
        return QString();
    }
    return bounds;
}
