#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/common/Protocol.h>
#include <docmodel/common/RetainedElements.h>

#include <QSharedPointer>
#include <QString>

// A logical transactional port as seen on one side of an interface.
class DOCMODEL_EXPORT TransactionalPort
{
public:
    TransactionalPort() = default;
    TransactionalPort(const TransactionalPort& other);
    TransactionalPort& operator=(const TransactionalPort& other) = delete;

    QString getSystemGroup() const;
    void setSystemGroup(const QString& systemGroup);

    PresenceTypes::Presence getPresence() const;
    void setPresence(PresenceTypes::Presence presence);

    QString getInitiative() const;
    void setInitiative(const QString& initiative);

    // One of the standard kind words, or the name of a custom kind itself.
    QString getKind() const;
    void setKind(const QString& kind);

    QString getBusWidth() const;
    void setBusWidth(const QString& busWidth);

    bool hasProtocol() const;
    QSharedPointer<Protocol> getProtocol() const;
    void setProtocol(QSharedPointer<Protocol> protocol);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString systemGroup_;
    PresenceTypes::Presence presence_ = PresenceTypes::UNSPECIFIED;
    QString initiative_;
    QString kind_;
    QString busWidth_;
    QSharedPointer<Protocol> protocol_;
    RetainedElements retained_;
};
