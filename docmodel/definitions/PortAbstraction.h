#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/General.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/PresenceTypes.h>
#include <docmodel/common/Qualifier.h>
#include <docmodel/definitions/TransactionalAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>

#include <QSharedPointer>
#include <QString>

// A logical port of an abstraction definition; its name is the logical name. It is a wire port
// or a transactional port by the part it has; the queries give the wire part precedence.
class DOCMODEL_EXPORT PortAbstraction : public NameGroup, public Extendable
{
public:
    PortAbstraction() = default;
    PortAbstraction(const PortAbstraction& other);
    PortAbstraction& operator=(const PortAbstraction& other);
    ~PortAbstraction() override = default;

    QString getLogicalName() const;
    void setLogicalName(const QString& name);

    QString isPresent() const;
    void setIsPresent(const QString& isPresent);

    bool hasWire() const;
    QSharedPointer<WireAbstraction> getWire() const;
    void setWire(QSharedPointer<WireAbstraction> wire);

    bool hasTransactional() const;
    QSharedPointer<TransactionalAbstraction> getTransactional() const;
    void setTransactional(QSharedPointer<TransactionalAbstraction> transactional);

    Qualifier getQualifier() const;

    bool requiresDriver() const;
    // Both make the port a wire port when it has no wire yet.
    void setRequiresDriver(bool required);
    QString getDefaultValue() const;
    void setDefaultValue(const QString& value);

    bool hasMode(General::InterfaceMode mode) const;
    PresenceTypes::Presence getPresence(General::InterfaceMode mode) const;

private:
    void ensureWire();

    QString isPresent_;
    QSharedPointer<WireAbstraction> wire_;
    QSharedPointer<TransactionalAbstraction> transactional_;
};
