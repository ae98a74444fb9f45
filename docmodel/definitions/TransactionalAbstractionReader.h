/*
 * Declares a reader with no fields of its own: a single public call returns a new transactional
 * part, and private helpers handle the qualifier and one side each.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/definitions/TransactionalAbstraction.h>

#include <QDomNode>
#include <QObject>
#include <QSharedPointer>

// Reads the "ipxact:transactional" element of a logical port.
class DOCMODEL_EXPORT TransactionalAbstractionReader : public QObject
{
public:
    explicit TransactionalAbstractionReader(QObject* parent = nullptr);

    // Expects the ipxact:transactional element itself, not the port around it.
    QSharedPointer<TransactionalAbstraction> createTransactionalAbstractionFrom(
        const QDomNode& transactionalElement) const;

private:
    void parseQualifier(const QDomElement& transactionalElement,
        QSharedPointer<TransactionalAbstraction> transactional) const;
    // Leaves the system group for the caller to set.
    QSharedPointer<TransactionalPort> parseTransactionalPort(const QDomElement& portElement) const;
};
