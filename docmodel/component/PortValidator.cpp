/*
 * Checks a port against naming, value and reference rules, either as a yes or no answer or as a
 * list of messages. validate stops at the first failure, while findErrorsIn goes through the same
 * rules and appends one message for each fault it meets. Both rest on the same small predicates,
 * so a rule changed in a predicate reaches both, but a rule added to one of the two paths has to
 * be added to the other by hand. Numeric text is evaluated by the shared expression parser, and
 * view references are looked up in the shared view list.
 */
#include "PortValidator.h"

#include <docmodel/common/ProtocolValidator.h>
#include <docmodel/common/TransactionalTypes.h>

#include <QObject>
#include <QRegularExpression>

namespace
{
// The view references of every type definition, in order; none for a missing list.
QStringList viewRefsOf(const QSharedPointer<QList<QSharedPointer<WireTypeDef>>>& typeDefs)
{
    // Null entries are passed over, so callers can loop over the result without checks of their
    // own. Repeated references are kept, and each one can produce its own message.
    QStringList viewRefs;
    if (typeDefs)
    {
        for (const auto& typeDef : *typeDefs)
        {
            if (typeDef)
                viewRefs.append(typeDef->getViewRefs());
        }
    }
    return viewRefs;
}
}

PortValidator::PortValidator(QSharedPointer<ExpressionParser> expressionParser,
                             QSharedPointer<QList<QSharedPointer<View>>> views) :
    expressionParser_(expressionParser),
    views_(views)
{
}

void PortValidator::componentChange(QSharedPointer<QList<QSharedPointer<View>>> newViews)
{
    // Swaps the pointer only. It is needed when the component gets another list object; views
    // added to or removed from the current list are seen without it.
    views_ = newViews;
}

// The port must not be null. The wire and transactional checks accept a part that is absent, so
// the last condition is what rejects a port that has neither.
bool PortValidator::validate(QSharedPointer<Port> port) const
{
    return hasValidName(port->name()) && hasValidIsPresent(port) && hasValidArrays(port) && hasValidWire(port) &&
        hasValidTransactionalPort(port) && (port->getWire() || port->getTransactional());
}

// Appends to errors and leaves existing entries alone, so one list can gather the faults of many
// ports. The context text names the place of the port in some of the messages.
void PortValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Port> port, const QString& context) const
{
    if (!hasValidName(port->name()))
        errors.append(QObject::tr("Invalid name set for port %1 within %2").arg(port->name()).arg(context));

    if (!hasValidIsPresent(port))
    {
        errors.append(QObject::tr("The presence is invalid: %1 in port %2").arg(port->getIsPresent())
                          .arg(port->name()));
    }

    // Tests the two bounds separately, so an array with two bad bounds gives two messages, where
    // hasValidArrays stops at the first.
    for (const auto& array : *port->getArrays())
    {
        if (!array)
            continue;
        if (!arrayValueIsValid(array->getLeft()))
        {
            errors.append(QObject::tr("The left of array is invalid: %1 in port %2").arg(array->getLeft())
                              .arg(port->name()));
        }
        if (!arrayValueIsValid(array->getRight()))
        {
            errors.append(QObject::tr("The right of array is invalid: %1 in port %2").arg(array->getRight())
                              .arg(port->name()));
        }
    }

    // The helpers below dereference their part without a check, so these conditions must stay in
    // front of them.
    if (port->getWire())
        findErrorsInWire(errors, port, context);
    if (port->getTransactional())
        findErrorsInTransactional(errors, port, context);

    if (!port->getWire() && !port->getTransactional())
    {
        errors.append(QObject::tr("Port %1 has neither a wire nor a transactional type within %2")
                          .arg(port->name()).arg(context));
    }
}

bool PortValidator::hasValidName(const QString& name) const
{
    // Static, so the pattern is built once. Anchoring makes it cover the whole name: "data_in.0"
    // matches, while "0data", "data in" and the empty name do not, as at least one letter, colon
    // or underscore has to come first.
    static const QRegularExpression namePattern(
        QRegularExpression::anchoredPattern(QStringLiteral("[a-zA-Z:_]+[a-zA-Z0-9:_.-]*")));
    return namePattern.match(name).hasMatch();
}

// An empty presence is valid. Anything else has to evaluate to exactly 0 or 1: a result of "1"
// passes, while "2" and text that does not convert to an integer fail.
bool PortValidator::hasValidIsPresent(QSharedPointer<Port> port) const
{
    const QString isPresent = port->getIsPresent();
    if (isPresent.isEmpty())
        return true;

    bool converted = false;
    const int value = expressionParser_->parseExpression(isPresent).toInt(&converted, 10);
    return converted && (value == 0 || value == 1);
}

// A null entry counts as valid here and is skipped by findErrorsIn as well. The list itself must
// not be null.
bool PortValidator::hasValidArrays(QSharedPointer<Port> port) const
{
    for (const auto& array : *port->getArrays())
    {
        if (array && (!arrayValueIsValid(array->getLeft()) || !arrayValueIsValid(array->getRight())))
            return false;
    }
    return true;
}

bool PortValidator::arrayValueIsValid(const QString& arrayValue) const
{
    // A value that does not read as an integer counts as 0 here.
    return !arrayValue.isEmpty() && expressionParser_->isValidExpression(arrayValue) &&
        expressionParser_->parseExpression(arrayValue).toInt() >= 0;
}

// Takes the port rather than the wire because the default value check expects a port. A port
// without a wire passes.
bool PortValidator::hasValidWire(QSharedPointer<Port> port) const
{
    const QSharedPointer<Wire> wire = port->getWire();
    if (!wire)
        return true;

    if (!wireHasValidDirection(wire) || !vectorIsValid(wire) || !hasValidDefaultValue(port))
        return false;

    for (const QString& viewRef : viewRefsOf(wire->getWireTypeDefs()))
    {
        if (!referencedViewExists(viewRef))
            return false;
    }
    return true;
}

bool PortValidator::wireHasValidDirection(QSharedPointer<Wire> wire) const
{
    return wire->getDirection() != DirectionTypes::DIRECTION_INVALID;
}

// Stricter than arrayValueIsValid: the result has to convert to an integer. A result of "1.5"
// fails here, but would count as 0 and pass as an array bound. Negative values fail in both.
bool PortValidator::portBoundIsValid(const QString& portBound) const
{
    if (portBound.isEmpty() || !expressionParser_->isValidExpression(portBound))
        return false;

    bool converted = false;
    const int value = expressionParser_->parseExpression(portBound).toInt(&converted, 10);
    return converted && value >= 0;
}

// Only in and inout ports may carry a default value. For other directions the value has to be
// empty, so an out port with "1" fails and one with no value passes.
bool PortValidator::hasValidDefaultValue(QSharedPointer<Port> port) const
{
    const QSharedPointer<Wire> wire = port->getWire();
    if (!wire)
        return true;

    const DirectionTypes::Direction direction = wire->getDirection();
    return direction == DirectionTypes::IN || direction == DirectionTypes::INOUT ||
        wire->getDefaultDriverValue().isEmpty();
}

// Runs the checks in order and leaves at the first failure. The initiative has to be a recognised
// one, whereas kind, bus width, connection limits and protocol may be left unset.
bool PortValidator::hasValidTransactionalPort(QSharedPointer<Port> port) const
{
    const QSharedPointer<Transactional> transactional = port->getTransactional();
    if (!transactional)
        return true;

    if (!TransactionalTypes::isIpXactInitiativeType(transactional->getInitiative()))
        return false;

    const QString kind = transactional->getKind();
    if (!kind.isEmpty() && !TransactionalTypes::isIpXactKindType(kind))
        return false;

    // Only asks whether the text is a valid expression; its value is not evaluated or limited
    // here.
    if (!isEmptyOrValidExpression(transactional->getBusWidth()) ||
        !isEmptyOrValidExpression(transactional->getMaxConnections()) ||
        !isEmptyOrValidExpression(transactional->getMinConnections()))
        return false;

    for (const QString& viewRef : viewRefsOf(transactional->getTransTypeDef()))
    {
        if (!referencedViewExists(viewRef))
            return false;
    }

    ProtocolValidator protocolValidator;
    return !transactional->getProtocol() || protocolValidator.validate(transactional->getProtocol());
}

// Compares names exactly, including case. Null views are skipped, and with no list at all no
// reference can be resolved.
bool PortValidator::referencedViewExists(const QString& viewName) const
{
    if (!views_)
        return false;

    for (const auto& view : *views_)
    {
        if (view && view->name() == viewName)
            return true;
    }
    return false;
}

void PortValidator::findErrorsInWire(QVector<QString>& errors, QSharedPointer<Port> port,
                                     const QString& context) const
{
    const QSharedPointer<Wire> wire = port->getWire();
    const QString left = wire->getVectorLeftBound();
    const QString right = wire->getVectorRightBound();
    // Same condition as in vectorIsValid: two empty bounds mean a scalar wire and are fine. With
    // left "7" and an empty right, only the right bound is reported.
    if (!left.isEmpty() || !right.isEmpty())
    {
        if (!portBoundIsValid(left))
            errors.append(QObject::tr("The left of vector is invalid: %1 in port %2").arg(left).arg(port->name()));
        if (!portBoundIsValid(right))
            errors.append(QObject::tr("The right of vector is invalid: %1 in port %2").arg(right).arg(port->name()));
    }

    if (!wireHasValidDirection(wire))
        errors.append(QObject::tr("Invalid direction set for port %1 within %2").arg(port->name()).arg(context));

    // A direction that is invalid can be reported twice if a default value is set, once above and
    // once here.
    if (!hasValidDefaultValue(port))
    {
        errors.append(QObject::tr("Default value cannot be set for direction %1 for port %2 within %3.")
                          .arg(DirectionTypes::direction2Str(wire->getDirection()))
                          .arg(port->name())
                          .arg(context));
    }

    for (const QString& viewRef : viewRefsOf(wire->getWireTypeDefs()))
    {
        if (!referencedViewExists(viewRef))
        {
            errors.append(QObject::tr("A view reference does not exist: %1 in port %2").arg(viewRef)
                              .arg(port->name()));
        }
    }
}

// Mirrors hasValidTransactionalPort check by check but carries on after a fault, so a bad
// initiative does not hide a bad bus width.
void PortValidator::findErrorsInTransactional(QVector<QString>& errors, QSharedPointer<Port> port,
                                              const QString& context) const
{
    const QSharedPointer<Transactional> transactional = port->getTransactional();
    const QString name = port->name();

    if (!TransactionalTypes::isIpXactInitiativeType(transactional->getInitiative()))
    {
        errors.append(QObject::tr("The transactional initiative is invalid: %1 in port %2")
                          .arg(transactional->getInitiative()).arg(name));
    }

    const QString kind = transactional->getKind();
    if (!kind.isEmpty() && !TransactionalTypes::isIpXactKindType(kind))
        errors.append(QObject::tr("The transactional kind is invalid: %1 in port %2").arg(kind).arg(name));

    if (!isEmptyOrValidExpression(transactional->getBusWidth()))
    {
        errors.append(QObject::tr("The transactional bus width is invalid: %1 in port %2")
                          .arg(transactional->getBusWidth()).arg(name));
    }
    if (!isEmptyOrValidExpression(transactional->getMaxConnections()))
    {
        errors.append(QObject::tr("The transactional max connections is invalid: %1 in port %2")
                          .arg(transactional->getMaxConnections()).arg(name));
    }
    if (!isEmptyOrValidExpression(transactional->getMinConnections()))
    {
        errors.append(QObject::tr("The transactional min connections is invalid: %1 in port %2")
                          .arg(transactional->getMinConnections()).arg(name));
    }

    for (const QString& viewRef : viewRefsOf(transactional->getTransTypeDef()))
    {
        if (!referencedViewExists(viewRef))
        {
            errors.append(QObject::tr("A referenced view does not exist: %1 in port %2").arg(viewRef)
                              .arg(name));
        }
    }

    if (transactional->getProtocol())
    {
        ProtocolValidator protocolValidator;
        // The protocol validator appends to the same list, so its messages follow those of the
        // port.
        protocolValidator.findErrorsIn(errors, transactional->getProtocol(), context);
    }
}

// Bounds come in pairs. Both empty passes, as the wire then has no vector; "7" and "0" pass; "7"
// with an empty right fails, because portBoundIsValid rejects empty text.
bool PortValidator::vectorIsValid(QSharedPointer<Wire> wire) const
{
    const QString left = wire->getVectorLeftBound();
    const QString right = wire->getVectorRightBound();
    if (left.isEmpty() && right.isEmpty())
        return true;
    return portBoundIsValid(left) && portBoundIsValid(right);
}

bool PortValidator::isEmptyOrValidExpression(const QString& expression) const
{
    return expression.isEmpty() || expressionParser_->isValidExpression(expression);
}
