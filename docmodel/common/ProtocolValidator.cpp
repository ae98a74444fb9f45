/*
 * Checks a protocol with three shared predicates, either as a yes or no that stops at the first
 * failure or as a list of messages that carries on past it. Both apply the payload checks under
 * the same condition, so validate() is false exactly when findErrorsIn() adds a message. The
 * protocol must not be null.
 */
#include "ProtocolValidator.h"

#include <QObject>
#include <QRegularExpression>

bool ProtocolValidator::validate(QSharedPointer<Protocol> protocol) const
{
    if (!hasValidProtocolType(protocol))
    {
        return false;
    }
    // Without this condition a protocol with no payload would fail, as its empty payload type is
    // not an accepted one.
    return !protocol->hasPayload() ||
        (hasValidPayloadName(protocol) && hasValidPayloadType(protocol));
}

void ProtocolValidator::findErrorsIn(QVector<QString>& errors, QSharedPointer<Protocol> protocol,
    const QString& /*context*/) const
{
    // Protocol's setter stores "tlm" or "custom", so this catches a protocol whose type was not
    // set.
    if (!hasValidProtocolType(protocol))
    {
        errors.append(QObject::tr("The transactional protocol type '%1' is invalid.")
                          .arg(protocol->getProtocolType()));
    }

    if (!protocol->hasPayload())
    {
        return;
    }
    if (!hasValidPayloadName(protocol))
    {
        errors.append(
            QObject::tr("The payload name '%1' is invalid.").arg(protocol->getPayloadName()));
    }
    if (!hasValidPayloadType(protocol))
    {
        errors.append(
            QObject::tr("The payload type '%1' is invalid.").arg(protocol->getPayloadType()));
    }
}

bool ProtocolValidator::hasValidProtocolType(QSharedPointer<Protocol> protocol) const
{
    return protocol->getProtocolType() == QLatin1String("tlm") ||
        protocol->getProtocolType() == QLatin1String("custom");
}

bool ProtocolValidator::hasValidPayloadName(QSharedPointer<Protocol> protocol) const
{
    // An empty name passes, as the pattern needs at least one character: "  " fails, " a" passes.
    const QRegularExpression whiteSpaceOnly(QStringLiteral("^\\s+$"));
    return !whiteSpaceOnly.match(protocol->getPayloadName()).hasMatch();
}

bool ProtocolValidator::hasValidPayloadType(QSharedPointer<Protocol> protocol) const
{
    return protocol->getPayloadType() == QLatin1String("generic") ||
        protocol->getPayloadType() == QLatin1String("specific");
}
