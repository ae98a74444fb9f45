#include "PortVerilogWriter.h"

#include "MetaPort.h"

#include <docmodel/common/DirectionTypes.h>
#include <docmodel/component/Port.h>

#include <QStringList>
#include <QTextStream>

namespace
{
// The names the ports page offers for VHDL; none but "signed" is a Verilog type.
bool isVhdlOnlyType(const QString& typeName)
{
    static const QStringList vhdlTypes = {
        QStringLiteral("bit"), QStringLiteral("bit_vector"), QStringLiteral("boolean"),
        QStringLiteral("character"), QStringLiteral("integer"), QStringLiteral("natural"),
        QStringLiteral("positive"), QStringLiteral("real"), QStringLiteral("severity_level"),
        QStringLiteral("std_logic"), QStringLiteral("std_logic_vector"), QStringLiteral("std_ulogic"),
        QStringLiteral("std_ulogic_vector"), QStringLiteral("string"), QStringLiteral("time"),
        QStringLiteral("unsigned")};
    return vhdlTypes.contains(typeName, Qt::CaseInsensitive);
}
}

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
        + port->port->name();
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

QString PortVerilogWriter::typeName() const
{
    const QString type = port->port->getTypeName(QString());
    return isVhdlOnlyType(type) ? QString() : type;
}

// A one-bit port and a port without bounds are declared as scalars.
QString PortVerilogWriter::vectorBounds() const
{
    QString bounds = QLatin1Char('[') + port->vectorBounds.first + QLatin1Char(':')
        + port->vectorBounds.second + QLatin1Char(']');
    bounds.remove(QLatin1Char(' '));
    if (bounds == QLatin1String("[0:0]") || bounds == QLatin1String("[:]"))
    {
        return QString();
    }
    return bounds;
}
