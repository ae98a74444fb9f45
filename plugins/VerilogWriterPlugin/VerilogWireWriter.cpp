/*
 * Builds one wire declaration from a name and two bound texts, both written as given.
 */
#include "VerilogWireWriter.h"

#include <QTextStream>

VerilogWireWriter::VerilogWireWriter(const QString& name, const QPair<QString, QString>& bounds) :
    name(name), bounds(bounds)
{
}

void VerilogWireWriter::write(QTextStream& output) const
{
    output << QStringLiteral("    ") << createDeclaration() << Qt::endl;
}

QString VerilogWireWriter::createDeclaration() const
{
    // Padding aligns the names: bounds 7 and 0 fill five of the six columns, and a longer range is
    // not cut.
    return QStringLiteral("wire ") + formattedSize().leftJustified(6) + QLatin1Char(' ') + name
        + QLatin1Char(';');
}

// Equal bound texts make a scalar.
QString VerilogWireWriter::formattedSize() const
{
    // Texts are compared, not values: 1-1 and 0 still give [1-1:0].
    if (bounds.first == bounds.second)
    {
        return QString();
    }
    return QLatin1Char('[') + bounds.first + QLatin1Char(':') + bounds.second + QLatin1Char(']');
}
