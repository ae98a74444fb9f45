/*
 * Declares the check of a CPU's name, presence, address space references and parameters. The
 * validator shares its helpers and the address space list with its creator, and componentChange
 * swaps that list when another component is to be checked.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AddressSpace;
class Cpu;
class ExpressionParser;
class ParameterValidator2014;

// Checks one CPU against the address spaces of its component.
class DOCMODEL_EXPORT CPUValidator
{
public:
    CPUValidator(QSharedPointer<ParameterValidator2014> parameterValidator,
        QSharedPointer<ExpressionParser> expressionParser,
        QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces);
    virtual ~CPUValidator();

    // Not copyable, so a validator cannot be duplicated with a second pointer to the same address
    // space list.
    CPUValidator(const CPUValidator&) = delete;
    CPUValidator& operator=(const CPUValidator&) = delete;

    // Call this before checking CPUs of another component; otherwise their references are resolved
    // against the previous list.
    void componentChange(QSharedPointer<QList<QSharedPointer<AddressSpace>>> newAddressSpaces);

    virtual bool validate(QSharedPointer<Cpu> cpu) const;
    // Appends to errors and does not clear it, so one vector can gather messages from several
    // validators.
    virtual void findErrorsIn(QVector<QString>& errors, QSharedPointer<Cpu> cpu, const QString& context) const;

    // False for a CPU without references.
    bool hasValidAddressSpaceReferences(QSharedPointer<Cpu> cpu) const;

private:
    bool hasValidName(const QString& name) const;
    bool hasValidIsPresent(const QString& isPresent) const;
    bool isValidAddressSpaceReference(const QString& reference) const;
    bool hasValidParameters(QSharedPointer<Cpu> cpu) const;
    void findErrorsInAddressSpaceReferences(QVector<QString>& errors, QSharedPointer<Cpu> cpu,
        const QString& context) const;

    QSharedPointer<ParameterValidator2014> parameterValidator_;
    QSharedPointer<ExpressionParser> expressionParser_;
    // May be null, in which case no reference is found.
    QSharedPointer<QList<QSharedPointer<AddressSpace>>> addressSpaces_;
};
