#pragma once

#include "DocmodelExport.h"
#include "Extendable.h"

#include <QString>

// The protocol of a transactional port and the payload it carries. The vendor extensions are
// those of the payload.
class DOCMODEL_EXPORT Protocol : public Extendable
{
public:
    Protocol() = default;
    Protocol(const Protocol& other);
    ~Protocol() override = default;

    QString getProtocolType() const;
    QString getCustomProtocolType() const;

    // "tlm" gives a tlm protocol; any other text, empty included, names a custom protocol.
    void setProtocolType(const QString& protocolType);

    QString getPayloadName() const;
    void setPayloadName(const QString& payloadName);

    QString getPayloadType() const;
    void setPayloadType(const QString& payloadType);

    QString getPayloadExtension() const;
    bool hasMandatoryPayloadExtension() const;
    void setPayloadExtension(const QString& extension, bool mandatory);
    // Whether the file stated the flag false: it is written back as stated while it stays false.
    bool isPayloadExtensionMandatoryStated() const;
    void setPayloadExtensionMandatoryStated(bool stated);

    // True when the payload has a type, a name or an extension.
    bool hasPayload() const;

private:
    QString protocolType_;
    QString customProtocolType_;
    QString payloadName_;
    QString payloadType_;
    QString payloadExtension_;
    bool payloadExtensionMandatory_ = false;
    bool payloadExtensionMandatoryStated_ = false;
};
