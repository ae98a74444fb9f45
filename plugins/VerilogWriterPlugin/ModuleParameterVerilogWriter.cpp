#include "ModuleParameterVerilogWriter.h"

#include "VerilogSyntax.h"

#include <docmodel/common/Parameter.h>

#include <QTextStream>

namespace
{
// "[left:right]" without blanks; empty when both bounds are.
QString boundsText(const QString& left, const QString& right)
{
    const QString bounds =
        VerilogSyntax::withoutBlanks(QLatin1Char('[') + left + QLatin1Char(':') + right + QLatin1Char(']'));
    return bounds == QLatin1String("[:]") ? QString() : bounds;
}
}

ModuleParameterVerilogWriter::ModuleParameterVerilogWriter(QSharedPointer<Parameter> parameter) :
    parameter(parameter)
{
}

void ModuleParameterVerilogWriter::write(QTextStream& output) const
{
    if (!nothingToWrite())
    {
        output << createDeclaration();
    }
}

bool ModuleParameterVerilogWriter::nothingToWrite() const
{
    return parameter.isNull() || parameter->name().isEmpty();
}

// Fields are padded but never cut, so a long one pushes the rest to the right.
QString ModuleParameterVerilogWriter::createDeclaration() const
{
    QString declaration = QStringLiteral("parameter ")
        + dataType().leftJustified(7) + QLatin1Char(' ')
        + arrayBounds().leftJustified(20) + QLatin1Char(' ')
        + VerilogSyntax::identifier(parameter->name()).leftJustified(16);

    if (!parameter->getValue().isEmpty())
    {
        declaration += QStringLiteral(" = ") + formattedValue();
    }
    return declaration;
}

// A VHDL type (boolean, std_logic_vector) or a user type is no Verilog declaration; the
// parameter is then written plain, a vector with its range.
QString ModuleParameterVerilogWriter::dataType() const
{
    const QString type = parameter->getAttribute(QStringLiteral("dataType"));
    return VerilogSyntax::isParameterType(type) ? type : QString();
}

QString ModuleParameterVerilogWriter::arrayBounds() const
{
    return boundsText(parameter->getAttribute(QStringLiteral("corvena:arrayLeft")),
                      parameter->getAttribute(QStringLiteral("corvena:arrayRight")))
        + boundsText(parameter->getVectorLeft(), parameter->getVectorRight());
}

QString ModuleParameterVerilogWriter::formattedValue() const
{
    return VerilogSyntax::parameterValue(parameter->getType(), parameter->getValue());
}
