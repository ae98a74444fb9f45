/*
 * Judges one ad-hoc connection in two forms: yes/no checks, and findErrors methods that take a
 * vector for messages along with context text. The two sets largely mirror each other by topic, so
 * keep them in step when a rule changes. An internal reference is followed by name from instance
 * to component to port, which needs the instance list, the library and the parser held as fields.
 * The caller supplies the instance list through changeComponentInstances before connections are
 * checked.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AdHocConnection;
class Component;
class ComponentInstance;
class ExpressionParser;
class LibraryInterface;
class PartSelect;
class Port;
class PortReference;

// Checks an ad-hoc connection: name, presence, tied value and port references. Internal
// references are resolved against the design's instances, which the caller hands in first.
class DOCMODEL_EXPORT AdHocConnectionValidator
{
public:
    AdHocConnectionValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library);
    ~AdHocConnectionValidator();

    // Declaring the copy operations as deleted also leaves the class without move operations, so
    // pass a validator by reference or pointer.
    AdHocConnectionValidator(const AdHocConnectionValidator&) = delete;
    AdHocConnectionValidator& operator=(const AdHocConnectionValidator&) = delete;

    // Keeps that very list, so later changes of the design are seen.
    void changeComponentInstances(QSharedPointer<QList<QSharedPointer<ComponentInstance>>> instances);

    bool validate(QSharedPointer<AdHocConnection> connection) const;
    // Returns nothing: the outcome reaches the caller only through the vector, which is taken by
    // non-const reference.
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<AdHocConnection> connection,
        const QString& context) const;

    bool hasValidName(QSharedPointer<AdHocConnection> connection) const;
    // Takes the bare expression instead of a connection, so it can be applied to any element that
    // has a presence text.
    bool hasValidIsPresent(const QString& isPresent) const;
    bool hasValidTiedValue(QSharedPointer<AdHocConnection> connection) const;
    bool hasValidPortReferences(QSharedPointer<AdHocConnection> connection) const;

private:
    bool unsignedIntExpressionIsValid(const QString& expression) const;
    bool tiedValueIsValidWithReferencedPort(const QString& tiedValue, QSharedPointer<Port> port) const;
    bool portReferencePartSelectIsValid(QSharedPointer<PartSelect> partSelect) const;
    // Only the internal check is given the tied value; the external one below judges a reference
    // without it.
    bool internalPortReferenceIsValid(QSharedPointer<PortReference> reference, const QString& tiedValue) const;
    bool externalPortReferenceIsValid(QSharedPointer<PortReference> reference) const;
    QSharedPointer<ComponentInstance> getReferencedComponentInstance(const QString& instanceName) const;
    // The component comes back as const, so the checks can read its ports but not change it.
    QSharedPointer<const Component> getReferencedComponent(QSharedPointer<ComponentInstance> instance) const;
    QSharedPointer<Port> getReferencedPort(QSharedPointer<const Component> component,
        QSharedPointer<PortReference> reference) const;

    void findErrorsInName(QVector<QString>& errors, QSharedPointer<AdHocConnection> connection,
        const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, const QString& isPresent, const QString& element,
        const QString& context) const;
    void findErrorsInTiedValue(QVector<QString>& errors, QSharedPointer<AdHocConnection> connection,
        const QString& context) const;
    void findErrorsInPortReferences(QVector<QString>& errors, QSharedPointer<AdHocConnection> connection,
        const QString& connectionContext, const QString& context) const;
    void findErrorsInInternalPortReference(QVector<QString>& errors, QSharedPointer<PortReference> reference,
        const QString& tiedValue, const QString& element, const QString& connectionContext,
        const QString& context) const;
    void findErrorsInExternalPortReference(QVector<QString>& errors, QSharedPointer<PortReference> reference,
        const QString& element, const QString& connectionContext, const QString& context) const;
    void findErrorsInPortReferencePartSelect(QVector<QString>& errors, QSharedPointer<PartSelect> partSelect,
        const QString& element, const QString& connectionContext, const QString& context) const;

    QSharedPointer<ExpressionParser> parser_;
    // A plain pointer keeps nothing alive, so the library has to exist for as long as checks use
    // it.
    LibraryInterface* library_;
    // Shares ownership of the list. If the design switches to another list object, this one still
    // points to the former list until changeComponentInstances is called again.
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> availableInstances_;
};
