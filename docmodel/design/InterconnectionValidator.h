/*
 * Declares the checks for the two kinds of connection in a design, those between interfaces and
 * those that monitor an interface. Each kind has a yes-or-no entry point and one that collects
 * messages, and the hasValid methods let a caller test a single part. The instance list has to be
 * set through changeComponentInstances before references can be resolved. The checks are const and
 * keep no results between calls: uniqueness records live only inside one call, and messages go
 * into the caller's vector.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QMultiMap>
#include <QSharedPointer>
#include <QString>
#include <QVector>

// Forward declarations are enough because the header uses these types only through pointers and
// references. Code that looks inside them has to include their own headers.
class ActiveInterface;
class BusInterface;
class Component;
class ComponentInstance;
class ExpressionParser;
class Interconnection;
class LibraryInterface;
class MonitorInterconnection;
class MonitorInterface;

// Checks interconnections and monitor interconnections against the design's component
// instances, which the caller hands in first, and against their components in the library.
class DOCMODEL_EXPORT InterconnectionValidator
{
public:
    // The parser is shared, while the library is a plain pointer that is not deleted here and so
    // must outlive the validator.
    InterconnectionValidator(QSharedPointer<ExpressionParser> parser, LibraryInterface* library);
    ~InterconnectionValidator();

    InterconnectionValidator(const InterconnectionValidator&) = delete;
    InterconnectionValidator& operator=(const InterconnectionValidator&) = delete;

    // Keeps that very list, so later changes of the design are seen.
    void changeComponentInstances(QSharedPointer<QList<QSharedPointer<ComponentInstance>>> instances);

    // Returns false for a null connection, so callers need no test of their own.
    bool validateInterconnection(QSharedPointer<Interconnection> interconnection) const;
    bool hasValidName(const QString& name) const;
    bool hasValidIsPresent(const QString& isPresent) const;
    // This check and hasValidInterfaces dereference the connection, so it must not be null when
    // they are called directly.
    bool hasValidStartInterface(QSharedPointer<Interconnection> interconnection) const;
    bool hasValidInterfaces(QSharedPointer<Interconnection> interconnection) const;
    // The context is the text placed after "within" in most messages, such as the name of the
    // design.
    void findErrorsInInterconnection(QVector<QString>& errors, QSharedPointer<Interconnection> interconnection,
        const QString& context) const;

    bool validateMonitorInterconnection(QSharedPointer<MonitorInterconnection> connection) const;
    // As with interconnections, the single-part checks expect a connection that is not null.
    bool hasValidMonitoredActiveInterface(QSharedPointer<MonitorInterconnection> connection) const;
    bool hasValidMonitorInterfaces(QSharedPointer<MonitorInterconnection> connection) const;
    void findErrorsInMonitorInterconnection(QVector<QString>& errors,
        QSharedPointer<MonitorInterconnection> connection, const QString& context) const;

private:
    // Pairs of (component reference, bus reference) already used in one connection.
    using ReferenceRecord = QMultiMap<QString, QString>;

    QSharedPointer<ComponentInstance> getReferencedComponentInstance(const QString& instanceName) const;
    QSharedPointer<const Component> getReferencedComponent(QSharedPointer<ComponentInstance> instance) const;
    bool busReferenceIsValid(QSharedPointer<const Component> component, const QString& busReference) const;
    bool singleExcludePortIsValid(const QString& portName, QSharedPointer<BusInterface> busInterface) const;
    // Needs a non-null component, so it may run only after the component lookup has succeeded.
    bool excludePortsAreValid(QSharedPointer<const Component> component,
        QSharedPointer<ActiveInterface> activeInterface) const;
    bool activeInterfaceIsValid(QSharedPointer<ActiveInterface> activeInterface) const;
    bool monitorInterfaceIsValid(QSharedPointer<MonitorInterface> monitorInterface) const;
    // Only asks; the caller has to insert the pair afterwards, or later repeats go unnoticed.
    bool referenceCombinationIsUnique(ReferenceRecord record, const QString& componentReference,
        const QString& busReference) const;

    void findErrorsInName(QVector<QString>& errors, const QString& name, const QString& elementName,
        const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, const QString& isPresent, const QString& identifier,
        const QString& context) const;
    void findErrorsInStartInterface(QVector<QString>& errors, QSharedPointer<Interconnection> interconnection,
        const QString& identifier, const QString& context) const;
    void findErrorsInInterfaces(QVector<QString>& errors, QSharedPointer<Interconnection> interconnection,
        const QString& identifier, const QString& context) const;
    // Expects a non-null interface; the callers filter out null ones beforehand.
    void findErrorsInActiveInterface(QVector<QString>& errors, QSharedPointer<ActiveInterface> activeInterface,
        const QString& identifier, const QString& context) const;
    // Gives the instance's component, null when it was not found.
    QSharedPointer<const Component> findErrorsInComponentReference(QVector<QString>& errors,
        const QString& componentReference, const QString& elementName, const QString& identifier,
        const QString& context) const;
    void findErrorsInBusReference(QVector<QString>& errors, QSharedPointer<const Component> component,
        const QString& busReference, const QString& elementName, const QString& identifier,
        const QString& context) const;
    void findErrorsInExcludePorts(QVector<QString>& errors, QSharedPointer<const Component> component,
        QSharedPointer<ActiveInterface> activeInterface, const QString& identifier) const;
    void findErrorsInMonitoredActiveInterface(QVector<QString>& errors,
        QSharedPointer<MonitorInterconnection> connection, const QString& identifier, const QString& context) const;
    void findErrorsInMonitorInterfaces(QVector<QString>& errors, QSharedPointer<MonitorInterconnection> connection,
        const QString& identifier, const QString& context) const;
    // Serves both the monitored interface and its monitors; elementName tells them apart in the
    // messages.
    void findErrorsInSingleMonitorInterface(QVector<QString>& errors, QSharedPointer<MonitorInterface> monitor,
        const QString& elementName, const QString& identifier, const QString& context) const;

    QSharedPointer<ExpressionParser> parser_;
    LibraryInterface* library_;
    // Shared with the caller and read afresh at each lookup, so no instance is cached between
    // checks.
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> availableInstances_;
};
