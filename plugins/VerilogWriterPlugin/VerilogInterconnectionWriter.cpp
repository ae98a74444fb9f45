#include "VerilogInterconnectionWriter.h"

#include "MetaInterconnection.h"

#include <QTextStream>

VerilogInterconnectionWriter::VerilogInterconnectionWriter(QSharedPointer<MetaInterconnection> interconnection) :
    interconnection(interconnection)
{
}

// An interconnection has no module type of its own, so the type stays empty.
void VerilogInterconnectionWriter::write(QTextStream& output) const
{
    if (interconnection.isNull())
    {
        return;
    }
    output << indentation() << " " << parameterAssignments() << interconnection->name << "();" << Qt::endl;
}

QString VerilogInterconnectionWriter::parameterAssignments() const
{
    return QString();
}

QString VerilogInterconnectionWriter::indentation(int depth) const
{
    return QString(4 * depth, QLatin1Char(' '));
}
