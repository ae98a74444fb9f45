/*
 * Turns the model's expressions for generics and ports into text that a VHDL declaration can hold.
 * The steps in declare have a fixed order, types, names, generic defaults, the table of generic
 * names and then port ranges and defaults, since later steps read what earlier ones set. The
 * results are stored in the generic and port objects that the caller passes in. Ports whose range
 * cannot be indexed are set aside at the start and make the result false, while the rest is still
 * completed.
 */
#include "VhdlDeclarationBuilder.h"

#include "VhdlDeclarativeRegion.h"
#include "VhdlGeneral.h"
#include "VhdlGeneric.h"
#include "VhdlPort.h"
#include "VhdlValueResolver.h"

#include <docmodel/common/ExpressionParser.h>
#include <expressions/ParameterFinder.h>

#include <limits>

VhdlDeclarationBuilder::VhdlDeclarationBuilder(VhdlValueResolver& resolver, const QString& componentName,
    VhdlDeclarativeRegion& names) :
    resolver_(resolver), componentName_(componentName), names_(names)
{
}

// Two passes, so that a generic's own parameter id wins over a value that merely refers to it:
// with generic A of id p1 and generic B of value p1, p1 yields A whatever their order in the map.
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

int VhdlDeclarationBuilder::typeWidth(const VhdlGeneric& generic,
    const QMap<QString, QSharedPointer<VhdlGeneric>>& generics, const VhdlValueResolver& resolver)
{
    QString left;
    QString right;
    if (!isVhdlArrayType(vhdlTypeMark(generic.getType())) ||
        !vhdlTypeConstraint(generic.getType(), &left, &right))
    {
        return -1;
    }
    // A generic named in the constraint stands for its parameter, whose value the scope knows.
    const auto parameterOf = [&generics, &resolver](const QString& name) {
        for (const QSharedPointer<VhdlGeneric>& other : generics)
        {
            if (other->getVhdlLegalName().compare(name, Qt::CaseInsensitive) == 0 ||
                other->getName().compare(name, Qt::CaseInsensitive) == 0)
            {
                // The parentheses keep the bound's arithmetic intact: 2*W with W valued 3+1
                // becomes 2*(3+1), which is 8, not 7. An id that the finder does not know gives
                // way to the value expression.
                const bool known = resolver.finder()->hasId(other->getParameterId());
                return QLatin1Char('(') + (known ? other->getParameterId() : other->getValueExpression()) +
                    QLatin1Char(')');
            }
        }
        return name;
    };
    const auto substituted = [&parameterOf](const QString& bound) {
        return VhdlValueResolver::replaceTokens(bound, parameterOf);
    };
    // A bound that does not evaluate (a constant of a package) leaves the width unknown.
    bool leftOk = false;
    bool rightOk = false;
    const int leftValue = resolver.parser()->parseExpression(substituted(left)).toInt(&leftOk);
    const int rightValue = resolver.parser()->parseExpression(substituted(right)).toInt(&rightOk);
    const qint64 width = vhdlBitCount(leftValue, rightValue);
    // A bound that fails to convert, or a count beyond int, gives -1; the flags keep the 0 that
    // toInt leaves on failure from passing for a bound. Bounds 7 and 0 give 8.
    return leftOk && rightOk && width <= std::numeric_limits<int>::max() ? int(width) : -1;
}

bool VhdlDeclarationBuilder::declare(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
    const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports)
{
    // The types come first: a generic's name gives way to the types the declaration names.
    const QSet<QSharedPointer<VhdlPort>> unheld = typeByWidth(ports);
    bool writable = unheld.isEmpty();
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        if (generic->getType().trimmed().isEmpty())
        {
            generic->setType(resolver_.typeForValue(generic->getValueExpression()));
        }
    }
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        // The type check stands before writable in the conjunction so that it runs, and reports,
        // for each remaining port even after an earlier failure. A port in unheld already has its
        // message and made writable false at the start.
        writable = (unheld.contains(port) ||
            hasTypeText(port->getType(), tr("port %1 of component %2").arg(port->getName(), componentName_))) &&
            writable;
    }
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        writable = hasTypeText(generic->getType(),
            tr("generic %1 of component %2").arg(generic->getName(), componentName_)) && writable;
    }
    nameGenerics(generics, ports);
    declareGenerics(generics);
    // The generics' own values tell which parameters they stand for, so they are read first.
    // Only a generic that is a number may stand in a port's range.
    genericNames_.clear();
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        static const QStringList numbers = {QStringLiteral("integer"), QStringLiteral("natural"),
            QStringLiteral("positive")};
        if (!numbers.contains(vhdlTypeMark(generic->getType()), Qt::CaseInsensitive))
        {
            continue;
        }
        for (const QString& id : {generic->getParameterId(), generic->getValueExpression().trimmed()})
        {
            // The lookup must lead back to this generic; a value that is another generic's own id
            // is left to that one. A value that is no parameter id, such as 8, finds no generic
            // and is not entered.
            if (!id.isEmpty() && !genericNames_.contains(id) && genericFor(id, generics, resolver_) == generic->getName())
            {
                genericNames_.insert(id, generic->getVhdlLegalName());
            }
        }
    }
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        if (!unheld.contains(port))
        {
            declarePort(*port);
        }
    }
    return writable;
}

QSet<QSharedPointer<VhdlPort>> VhdlDeclarationBuilder::typeByWidth(
    const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports)
{
    QSet<QSharedPointer<VhdlPort>> unheld;
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        // Connections take their bits from the range, whatever the type.
        const QString owner = tr("port %1 of component %2").arg(port->getName(), componentName_);
        // A port that fails here keeps its type, even an empty one, and declare then skips its
        // type check, range and default.
        if (!resolver_.isIndexable(port->getLeftBound(), port->getRightBound(), owner))
        {
            unheld.insert(port);
        }
        else if (port->getType().isEmpty())
        {
            // Without a type name the width decides, as for a signal.
            port->setType(getVhdlTypeForBounds(resolver_.evaluate(port->getLeftBound(), owner),
                resolver_.evaluate(port->getRightBound(), owner)));
        }
    }
    return unheld;
}

bool VhdlDeclarationBuilder::hasTypeText(const QString& type, const QString& owner)
{
    // The type is written as it stands, so it must be one.
    if (isVhdlTypeText(type))
    {
        return true;
    }
    emit errorMessage(tr("The type %1 of %2 is no VHDL type; no vhdl file is written.").arg(type, owner));
    return false;
}

void VhdlDeclarationBuilder::nameGenerics(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics,
    const QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>& ports)
{
    // The types stay visible and the ports keep their names, which the entity and every
    // declaration of it share; a generic gives way.
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        names_.holdType(port->getType());
    }
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        names_.holdType(generic->getType());
    }
    for (const QSharedPointer<VhdlPort>& port : ports)
    {
        names_.reserve(tr("port"), port->getName(), port->getVhdlLegalName());
    }
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        const QString legal = generic->getVhdlLegalName();
        // With a port width and a generic WIDTH, the port keeps its name and the generic takes the
        // suffix, since names that differ only in case are one name in VHDL.
        const QString name = names_.claim(tr("generic"), generic->getName(), legal, QStringLiteral("_gen"));
        if (name != legal)
        {
            generic->setVhdlName(name);
        }
    }
}

void VhdlDeclarationBuilder::declareGenerics(const QMap<QString, QSharedPointer<VhdlGeneric>>& generics)
{
    for (const QSharedPointer<VhdlGeneric>& generic : generics)
    {
        const QString value = generic->getValueExpression();
        const QString owner = tr("generic %1 of component %2").arg(generic->getName(), componentName_);
        // The literal depends on the generic's type and, for an array, on its width, so the types
        // must be filled in before this runs.
        generic->setDefaultValue(
            resolver_.literal(value, generic->getType(), typeWidth(*generic, generics, resolver_), owner));
    }
}

void VhdlDeclarationBuilder::declarePort(VhdlPort& port)
{
    const QString owner = tr("port %1 of component %2").arg(port.getName(), componentName_);
    const bool ranged = isVhdlRangedPortType(port.getType());
    if (ranged)
    {
        declareRange(port, owner);
    }
    // Only input ports get a default literal, and a blank default counts as none. The width comes
    // from the model's bounds, which is also the width of a range moved to 0; a port without a
    // range passes -1.
    if (port.getDirection() == DirectionTypes::IN && !port.getDefaultValue().trimmed().isEmpty())
    {
        const qint64 width = ranged ? resolver_.width(port.getLeftBound(), port.getRightBound(), owner) : -1;
        port.setDefaultLiteral(resolver_.literal(port.getDefaultValue(), port.getType(), width, owner));
    }
}

void VhdlDeclarationBuilder::declareRange(VhdlPort& port, const QString& owner)
{
    // The range has as many elements as a natural index reaches (typeByWidth).
    const qint64 left = resolver_.evaluate(port.getLeftBound(), owner);
    const qint64 right = resolver_.evaluate(port.getRightBound(), owner);
    // Equal bounds count as descending.
    const bool ascending = left < right;
    const qint64 low = qMin(left, right);
    const qint64 high = qMax(left, right);
    // The vector types take a natural index, which integer bounds.
    if (low >= 0 && high <= std::numeric_limits<int>::max())
    {
        port.setIndexing(0, ascending);
        port.setRangeText(vhdlRangeText(boundText(port.getLeftBound(), left), boundText(port.getRightBound(), right),
            ascending));
        return;
    }
    // As wide, from 0, in the same direction; connections to the port are shifted alike.
    const qint64 last = vhdlBitCount(low, high) - 1;
    port.setIndexing(low, ascending);
    const QString range = vhdlRangeText(QString::number(ascending ? 0 : last),
        QString::number(ascending ? last : 0), ascending);
    port.setRangeText(range);
    // The numbers are filled in first and the three texts together in one call, so a name that
    // itself contains a marker such as %5 is not filled in again.
    emit errorMessage(tr("The range [%1:%2] of port %3 of component %4 has bounds that VHDL cannot index; it is "
        "written as %5.").arg(left).arg(right).arg(port.getName(), componentName_, range));
}

QString VhdlDeclarationBuilder::boundText(const QString& expression, qint64 value)
{
    // An empty text means that the bound has no form in the generic names alone, so the evaluated
    // number stands in for it.
    const QString written = VhdlValueResolver::vhdlExpression(expression, genericNames_);
    return written.isEmpty() ? QString::number(value) : written;
}
