#include "VhdlDeclarationBuilder.h"

#include "VhdlGeneral.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"
#include "VhdlValueResolver.h"

#include <expressions/ParameterFinder.h>

#include <QCoreApplication>
#include <QRegularExpression>

namespace
{
QString tr(const char* text)
{
    return QCoreApplication::translate("VhdlDeclarationBuilder", text);
}
}

VhdlDeclarationBuilder::VhdlDeclarationBuilder(VhdlValueResolver& resolver, const QString& componentName) :
    resolver_(resolver), componentName_(componentName)
{
}

QString VhdlDeclarationBuilder::genericFor(const QString& id,
    const QMap<QString, QSharedPointer<VhdlGeneric>>& generics, const VhdlValueResolver& resolver)
{
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        if (generic->getParameterId() == id)
        {
            return generic->getName();
        }
    }
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        const QString value = generic->getValueExpression().trimmed();
        if (value == id && resolver.finder()->hasId(value))
        {
            return generic->getName();
        }
    }
    return QString();
}

void VhdlDeclarationBuilder::declare(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
    const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports)
{
    // The generics' own values tell which parameters they stand for, so they are read first.
    genericNames_.clear();
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        for (const QString& id : {generic->getParameterId(), generic->getValueExpression().trimmed()})
        {
            if (!id.isEmpty() && !genericNames_.contains(id) && genericFor(id, generics, resolver_) == generic->getName())
            {
                genericNames_.insert(id, generic->getVhdlLegalName());
            }
        }
    }
    declareGenerics(generics);
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        declarePort(*port);
    }
}

void VhdlDeclarationBuilder::declareGenerics(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics)
{
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        const QString value = generic->getValueExpression();
        if (generic->getType().trimmed().isEmpty())
        {
            generic->setType(resolver_.typeForValue(value));
        }
        const QString owner = tr("generic %1 of component %2").arg(generic->getName(), componentName_);
        generic->setDefaultValue(resolver_.literal(value, generic->getType(), -1, owner));
    }
}

void VhdlDeclarationBuilder::declarePort(VhdlPort& port)
{
    const QString owner = tr("port %1 of component %2").arg(port.getName(), componentName_);
    if (port.getType().isEmpty())
    {
        // Without a type name the width decides, as for a signal.
        port.setType(getVhdlTypeForBounds(resolver_.evaluate(port.getLeftBound(), owner),
            resolver_.evaluate(port.getRightBound(), owner)));
    }
    const bool ranged = isVhdlArrayType(port.getType()) &&
        port.getType().compare(QLatin1String("string"), Qt::CaseInsensitive) != 0;
    if (ranged)
    {
        port.setRangeText(vhdlRangeText(boundText(port.getLeftBound(), owner),
            boundText(port.getRightBound(), owner), false));
    }
    if (port.getDirection() == DirectionTypes::IN && !port.getDefaultValue().trimmed().isEmpty())
    {
        const int width = ranged ? resolver_.width(port.getLeftBound(), port.getRightBound(), owner) : -1;
        port.setDefaultLiteral(resolver_.literal(port.getDefaultValue(), port.getType(), width, owner));
    }
}

QString VhdlDeclarationBuilder::boundText(const QString& expression, const QString& owner)
{
    static const QRegularExpression token(QStringLiteral("[a-zA-Z0-9:_.]+"));
    static const QRegularExpression plainArithmetic(QStringLiteral("^[A-Za-z0-9_ +*()-]+$"));
    bool namesGeneric = false;
    bool onlyGenerics = true;
    QRegularExpressionMatchIterator tokens = token.globalMatch(expression);
    while (tokens.hasNext())
    {
        const QString candidate = tokens.next().captured(0);
        if (genericNames_.contains(candidate))
        {
            namesGeneric = true;
        }
        else if (!candidate.at(0).isDigit())
        {
            onlyGenerics = false;
        }
    }
    if (!namesGeneric || !onlyGenerics || !plainArithmetic.match(expression).hasMatch())
    {
        return QString::number(resolver_.evaluate(expression, owner));
    }
    QString text;
    int position = 0;
    QRegularExpressionMatchIterator parts = token.globalMatch(expression);
    while (parts.hasNext())
    {
        const QRegularExpressionMatch part = parts.next();
        text += expression.midRef(position, part.capturedStart() - position);
        text += genericNames_.value(part.captured(0), part.captured(0));
        position = part.capturedEnd();
    }
    text += expression.midRef(position);
    return text.simplified();
}
