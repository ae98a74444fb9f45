#include "RemapStateValidator.h"

#include "Port.h"
#include "RemapState.h"

#include <docmodel/common/ExpressionParser.h>

#include <QObject>
#include <QRegularExpression>

#include <algorithm>

RemapStateValidator::RemapStateValidator(QSharedPointer<ExpressionParser> expressionParser,
    QSharedPointer<QList<QSharedPointer<Port>>> ports)
    : expressionParser_(expressionParser), ports_(ports)
{
}

void RemapStateValidator::componentChange(QSharedPointer<QList<QSharedPointer<Port>>> newPorts)
{
    ports_ = newPorts;
}

bool RemapStateValidator::validate(QSharedPointer<RemapState> remapState) const
{
    return hasValidName(remapState) && hasValidRemapPorts(remapState);
}

void RemapStateValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<RemapState> remapState,
    const QString& context) const
{
    findErrorsInName(errors, remapState, context);
    findErrorsInRemapPorts(errors, remapState);
}

bool RemapStateValidator::hasValidName(QSharedPointer<RemapState> remapState) const
{
    static const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s*$"));
    return !remapState->name().isEmpty() && !whiteSpaceOnly.match(remapState->name()).hasMatch();
}

bool RemapStateValidator::hasValidRemapPorts(QSharedPointer<RemapState> remapState) const
{
    for (const QSharedPointer<RemapPort>& remapPort : *remapState->getRemapPorts())
    {
        if (remapPort && (!remapPortHasValidPortReference(remapPort) || !remapPortHasValidValue(remapPort)))
        {
            return false;
        }
    }
    return true;
}

QSharedPointer<Port> RemapStateValidator::findPort(const QString& name) const
{
    if (ports_)
    {
        for (const QSharedPointer<Port>& port : *ports_)
        {
            if (port && port->name() == name)
            {
                return port;
            }
        }
    }
    return QSharedPointer<Port>();
}

bool RemapStateValidator::remapPortHasValidPortReference(QSharedPointer<RemapPort> remapPort) const
{
    const QSharedPointer<Port> port = findPort(remapPort->getPortNameRef());
    return port && remapPortHasValidIndex(remapPort, port);
}

bool RemapStateValidator::remapPortHasValidIndex(QSharedPointer<RemapPort> remapPort, QSharedPointer<Port> port) const
{
    if (remapPort->getPortIndex().isEmpty())
    {
        return true;
    }

    bool leftIsInteger = false;
    bool rightIsInteger = false;
    bool indexIsInteger = false;
    const qlonglong left = expressionParser_->parseExpression(port->getLeftBound()).toLongLong(&leftIsInteger, 10);
    const qlonglong right = expressionParser_->parseExpression(port->getRightBound()).toLongLong(&rightIsInteger, 10);
    const qlonglong index =
        expressionParser_->parseExpression(remapPort->getPortIndex()).toLongLong(&indexIsInteger, 10);

    return leftIsInteger && rightIsInteger && indexIsInteger && index >= 0 && index <= std::max(left, right);
}

bool RemapStateValidator::remapPortHasValidValue(QSharedPointer<RemapPort> remapPort) const
{
    bool isUnsigned = false;
    expressionParser_->parseExpression(remapPort->getValue()).toULongLong(&isUnsigned, 10);
    return isUnsigned;
}

void RemapStateValidator::findErrorsInName(QVector<QString>& errors, QSharedPointer<RemapState> remapState,
    const QString& context) const
{
    if (!hasValidName(remapState))
    {
        errors.append(QObject::tr("Invalid name specified for remap state %1 within %2").arg(remapState->name(), context));
    }
}

void RemapStateValidator::findErrorsInRemapPorts(QVector<QString>& errors, QSharedPointer<RemapState> remapState) const
{
    const QString ownContext = QObject::tr("remap state ") + remapState->name();
    for (const QSharedPointer<RemapPort>& remapPort : *remapState->getRemapPorts())
    {
        if (!remapPort)
        {
            continue;
        }
        findErrorsInRemapPortPortReference(errors, remapPort, ownContext);
        if (!remapPortHasValidValue(remapPort))
        {
            errors.append(QObject::tr("Invalid value set for remap port %1 within %2")
                              .arg(remapPort->getPortNameRef(), ownContext));
        }
    }
}

void RemapStateValidator::findErrorsInRemapPortPortReference(QVector<QString>& errors,
    QSharedPointer<RemapPort> remapPort, const QString& context) const
{
    const QSharedPointer<Port> port = findPort(remapPort->getPortNameRef());
    if (!port)
    {
        errors.append(QObject::tr("Invalid port %1 set for %2").arg(remapPort->getPortNameRef(), context));
    }
    else if (!remapPortHasValidIndex(remapPort, port))
    {
        errors.append(QObject::tr("Invalid port index set for remap port %1 within %2")
                          .arg(remapPort->getPortNameRef(), context));
    }
}
