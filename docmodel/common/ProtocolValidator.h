#pragma once

#include "DocmodelExport.h"
#include "Protocol.h"

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Judges the protocol type and, when there is a payload, its name and type.
class DOCMODEL_EXPORT ProtocolValidator
{
public:
    ProtocolValidator() = default;

    virtual bool validate(QSharedPointer<Protocol> protocol) const;

    // The messages name no context: the caller's message around them does.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Protocol> protocol,
        const QString& context) const;

private:
    bool hasValidProtocolType(QSharedPointer<Protocol> protocol) const;
    bool hasValidPayloadName(QSharedPointer<Protocol> protocol) const;
    bool hasValidPayloadType(QSharedPointer<Protocol> protocol) const;
};
