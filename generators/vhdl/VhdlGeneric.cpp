/*
 * Copies a module parameter's data at construction and writes the generic's declaration from it:
 * padded name, type and, where one exists, a default.
 */
#include "VhdlGeneric.h"

#include "VhdlGeneral.h"

#include <docmodel/common/ModuleParameter.h>

#include <QTextStream>

VhdlGeneric::VhdlGeneric(QSharedPointer<ModuleParameter> parameter) :
    VhdlTypedObject(parameter->name(), parameter->getDataType(), parameter->getValue(), parameter->description()),
    parameterId_(parameter->getValueId()),
    valueExpression_(parameter->getValue())
{
}

void VhdlGeneric::write(QTextStream& stream) const
{
    stream << vhdlPadded(getVhdlLegalName()) << " : " << getType();
    const QString value = getDefaultValue();
    // With no default the line ends after the type, since := must be followed by an expression.
    if (value.isEmpty())
    {
        return;
    }
    stream << " := ";
    // Each end is checked for its own quote, so abc becomes "abc" and "abc" stays unchanged.
    const bool isString = getType().compare(QLatin1String("string"), Qt::CaseInsensitive) == 0;
    if (isString && !value.startsWith(QLatin1Char('"')))
    {
        stream << "\"";
    }
    stream << value;
    if (isString && !value.endsWith(QLatin1Char('"')))
    {
        stream << "\"";
    }
}

QString VhdlGeneric::getParameterId() const
{
    return parameterId_;
}

QString VhdlGeneric::getValueExpression() const
{
    return valueExpression_;
}
