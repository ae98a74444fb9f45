/*
 * Declares the checks for a design in two parallel forms: public yes-or-no questions, one for each
 * section, and private collectors that append messages to a list owned by the caller. The methods
 * are const, so findings leave only through the return value or that list. The per-kind validators
 * are held as shared members.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

// Only pointers to these types appear below, so forward declarations are enough here. Code that
// creates or calls one of the validators needs its full definition.
class AdHocConnectionValidator;
class AssertionValidator;
class ComponentInstanceValidator;
class Design;
class ExpressionParser;
class InterconnectionValidator;
class LibraryInterface;
class ParameterValidator2014;

// Judges a whole design: its identifier and the uniqueness of names within each list, the rest
// through one validator per kind of item.
class DOCMODEL_EXPORT DesignValidator
{
public:
    // The shared pointer keeps the parser alive for whoever stores it. The plain library pointer
    // keeps nothing alive, so the library has to outlast its use.
    DesignValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library);
    virtual ~DesignValidator();

    // A memberwise copy would hold the same validator objects as its source, since the members are
    // shared pointers.
    DesignValidator(const DesignValidator&) = delete;
    DesignValidator& operator=(const DesignValidator&) = delete;

    // Stops at the first problem.
    bool validate(QSharedPointer<Design> design) const;
    // Appends one message per problem.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<Design> design) const;

    bool hasValidVLNV(QSharedPointer<Design> design) const;
    bool hasValidComponentInstances(QSharedPointer<Design> design) const;
    bool hasValidInterconnections(QSharedPointer<Design> design) const;
    // Has its own check, though the members include no separate validator for monitor
    // interconnections.
    bool hasValidMonitorInterconnections(QSharedPointer<Design> design) const;
    bool hasValidAdHocConnections(QSharedPointer<Design> design) const;
    bool hasValidParameters(QSharedPointer<Design> design) const;
    bool hasValidAssertions(QSharedPointer<Design> design) const;

private:
    void findErrorsInVLNV(QVector<QString>& errors, QSharedPointer<Design> design) const;
    void findErrorsInComponentInstances(QVector<QString>& errors, QSharedPointer<Design> design,
        const QString& context) const;
    void findErrorsInInterconnections(QVector<QString>& errors, QSharedPointer<Design> design,
        const QString& context) const;
    void findErrorsInMonitorInterconnections(QVector<QString>& errors, QSharedPointer<Design> design,
        const QString& context) const;
    void findErrorsInAdHocConnections(QVector<QString>& errors, QSharedPointer<Design> design,
        const QString& context) const;
    void findErrorsInParameters(QVector<QString>& errors, QSharedPointer<Design> design,
        const QString& context) const;
    void findErrorsInAssertions(QVector<QString>& errors, QSharedPointer<Design> design,
        const QString& context) const;

    QSharedPointer<ComponentInstanceValidator> instanceValidator_;
    QSharedPointer<InterconnectionValidator> interconnectionValidator_;
    QSharedPointer<AdHocConnectionValidator> adHocValidator_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    QSharedPointer<AssertionValidator> assertionValidator_;
};
