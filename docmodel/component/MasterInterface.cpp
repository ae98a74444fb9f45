/*
 * Holds the values of a master interface as plain text and hands them back unchanged; no
 * expression is evaluated or checked here.
 */
#include "MasterInterface.h"

MasterInterface::MasterInterface() = default;

QString MasterInterface::getAddressSpaceRef() const
{
    return addressSpaceRef_;
}

void MasterInterface::setAddressSpaceRef(const QString& addressSpaceRef)
{
    addressSpaceRef_ = addressSpaceRef;
}

QString MasterInterface::getIsPresent() const
{
    return isPresent_;
}

void MasterInterface::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QString MasterInterface::getBaseAddress() const
{
    return baseAddress_;
}

void MasterInterface::setBaseAddress(const QString& baseAddress)
{
    baseAddress_ = baseAddress;
}

QMap<QString, QString> MasterInterface::getBaseAttributes() const
{
    return baseAttributes_;
}

void MasterInterface::setBaseAttributes(const QMap<QString, QString>& attributes)
{
    // Replaces the whole map, so a prompt that is missing from the new attributes is gone
    // afterwards.
    baseAttributes_ = attributes;
}

QString MasterInterface::getPrompt() const
{
    // The key includes the prefix: an entry stored under plain "prompt" is not found.
    return baseAttributes_.value(QStringLiteral("ipxact:prompt"));
}
