/*
 * Declares a holder that is copied like a value although its ports sit behind shared pointers.
 * That is why copying is written out: the default members would leave two objects editing the same
 * ports.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Qualifier.h>
#include <docmodel/definitions/TransactionalPort.h>

#include <QList>
#include <QSharedPointer>

// The transactional part of a logical port: what it carries and how it looks on each side.
class DOCMODEL_EXPORT TransactionalAbstraction
{
public:
    TransactionalAbstraction();
    TransactionalAbstraction(const TransactionalAbstraction& other);
    TransactionalAbstraction& operator=(const TransactionalAbstraction& other);

    Qualifier getQualifier() const;
    // Keeps what the document stated false.
    void setQualifier(Qualifier::Type type);
    // Replaces the whole qualifier, including the flags stated false.
    void setQualifier(const Qualifier& qualifier);

    bool hasMasterPort() const;
    QSharedPointer<TransactionalPort> getMasterPort() const;
    void setMasterPort(QSharedPointer<TransactionalPort> port);

    bool hasSlavePort() const;
    QSharedPointer<TransactionalPort> getSlavePort() const;
    void setSlavePort(QSharedPointer<TransactionalPort> port);

    // Not null, but empty when no system side is defined.
    QSharedPointer<QList<QSharedPointer<TransactionalPort>>> getSystemPorts() const;
    void addSystemPort(QSharedPointer<TransactionalPort> port);

private:
    Qualifier qualifier_;
    // Null means that the side is not defined; the same holds for the slave.
    QSharedPointer<TransactionalPort> onMaster_;
    QSharedPointer<TransactionalPort> onSlave_;
    QSharedPointer<QList<QSharedPointer<TransactionalPort>>> onSystem_;
};
