/*
 * Answers whether a component instance is valid and, separately, collects the reasons when it is
 * not. The single checks are public as well, so a caller can ask about one property alone. The
 * methods are const and work from the parser and library given at construction.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>
#include <QString>
#include <QVector>

class ComponentInstance;
class ExpressionParser;
class LibraryInterface;

// Checks one component instance on its own: name, presence and component reference.
class DOCMODEL_EXPORT ComponentInstanceValidator
{
public:
    ComponentInstanceValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library);
    ~ComponentInstanceValidator();

    // Deleting the copy operations also leaves the class without move operations, so a validator
    // is handed on by reference or pointer.
    ComponentInstanceValidator(const ComponentInstanceValidator&) = delete;
    ComponentInstanceValidator& operator=(const ComponentInstanceValidator&) = delete;

    bool validate(QSharedPointer<ComponentInstance> instance) const;
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<ComponentInstance> instance,
        const QString& context) const;

    // The hasValid methods dereference the instance without a test, so callers pass a non-null
    // one; validate tests it for them.
    bool hasValidName(QSharedPointer<ComponentInstance> instance) const;
    bool hasValidIsPresent(QSharedPointer<ComponentInstance> instance) const;
    // A complete reference to a component that the library holds.
    bool hasValidComponentReference(QSharedPointer<ComponentInstance> instance) const;

private:
    void findErrorsInName(QVector<QString>& errors, QSharedPointer<ComponentInstance> instance,
        const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, QSharedPointer<ComponentInstance> instance,
        const QString& context) const;
    void findErrorsInComponentReference(QVector<QString>& errors, QSharedPointer<ComponentInstance> instance,
        const QString& context) const;

    QSharedPointer<ExpressionParser> parser_;
    // Not owned: the destructor does not delete it, so the library must outlive the validator.
    // Null is accepted and makes every component reference fail.
    LibraryInterface* library_;
};
