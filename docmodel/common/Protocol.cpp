/*
 * Stores a transactional port's protocol as plain values, with one rule in the protocol type
 * setter: the type and the custom name change together. The payload setters store what they get
 * without checks, so judging the values is left to ProtocolValidator. The reader fills these
 * fields and the writer turns them back into XML.
 */
#include "Protocol.h"

// A new field has to be added to this list too, or copies would get its default value.
Protocol::Protocol(const Protocol& other) :
    Extendable(other),
    protocolType_(other.protocolType_),
    customProtocolType_(other.customProtocolType_),
    payloadName_(other.payloadName_),
    payloadType_(other.payloadType_),
    payloadExtension_(other.payloadExtension_),
    payloadExtensionMandatory_(other.payloadExtensionMandatory_),
    payloadExtensionMandatoryStated_(other.payloadExtensionMandatoryStated_)
{
}

QString Protocol::getProtocolType() const
{
    return protocolType_;
}

QString Protocol::getCustomProtocolType() const
{
    return customProtocolType_;
}

void Protocol::setProtocolType(const QString& protocolType)
{
    if (protocolType == QLatin1String("tlm"))
    {
        protocolType_ = protocolType;
        customProtocolType_.clear();
    }
    else
    {
        // "abc" gives the type "custom" with the name "abc". Passing "custom" itself gives a
        // custom protocol named "custom", so feeding getProtocolType() back in loses the name.
        protocolType_ = QStringLiteral("custom");
        customProtocolType_ = protocolType;
    }
}

QString Protocol::getPayloadName() const
{
    return payloadName_;
}

void Protocol::setPayloadName(const QString& payloadName)
{
    payloadName_ = payloadName;
}

QString Protocol::getPayloadType() const
{
    return payloadType_;
}

void Protocol::setPayloadType(const QString& payloadType)
{
    payloadType_ = payloadType;
}

QString Protocol::getPayloadExtension() const
{
    return payloadExtension_;
}

bool Protocol::hasMandatoryPayloadExtension() const
{
    return payloadExtensionMandatory_;
}

void Protocol::setPayloadExtension(const QString& extension, bool mandatory)
{
    payloadExtension_ = extension;
    payloadExtensionMandatory_ = mandatory;
}

bool Protocol::hasPayload() const
{
    // The mandatory flag and the vendor extensions do not count as a payload.
    return !payloadType_.isEmpty() || !payloadName_.isEmpty() || !payloadExtension_.isEmpty();
}

bool Protocol::isPayloadExtensionMandatoryStated() const { return payloadExtensionMandatoryStated_; }

void Protocol::setPayloadExtensionMandatoryStated(bool stated) { payloadExtensionMandatoryStated_ = stated; }
