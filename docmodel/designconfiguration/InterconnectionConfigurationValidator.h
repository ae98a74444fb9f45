#pragma once

#include <docmodel/common/DocmodelExport.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVector>

class AbstractorInstance;
class BusInterface;
class ComponentInstance;
class Design;
class ExpressionParser;
class InterconnectionConfiguration;
class InterfaceRef;
class Interconnection;
class LibraryInterface;
class MonitorInterconnection;
class MultipleAbstractorInstances;

// Checks one interconnection configuration against the design it was last given and the bus
// interfaces of the instances' components in the library.
class DOCMODEL_EXPORT InterconnectionConfigurationValidator
{
public:
    InterconnectionConfigurationValidator(QSharedPointer<ExpressionParser> expressionParser,
        LibraryInterface* library);
    ~InterconnectionConfigurationValidator();

    InterconnectionConfigurationValidator(const InterconnectionConfigurationValidator&) = delete;
    InterconnectionConfigurationValidator& operator=(const InterconnectionConfigurationValidator&) = delete;

    // Holds the design's own lists; a null design leaves nothing known, as before the first one.
    void designChanged(QSharedPointer<Design> design);

    bool validate(QSharedPointer<InterconnectionConfiguration> configuration);
    void findErrorsIn(QVector<QString>& errors, QSharedPointer<InterconnectionConfiguration> configuration,
        const QString& context);

    bool hasValidInterconnectionReference(QSharedPointer<InterconnectionConfiguration> configuration) const;
    bool hasValidIsPresent(const QString& isPresent) const;
    bool hasValidMultipleAbstractorInstances(QSharedPointer<InterconnectionConfiguration> configuration);

private:
    bool hasValidName(const QString& name) const;
    bool multipleAbstractorInstanceIsValid(QSharedPointer<MultipleAbstractorInstances> group);
    bool hasValidInterfaceReferences(QSharedPointer<MultipleAbstractorInstances> group);
    bool interfaceReferenceComponentReferenceIsValid(QSharedPointer<InterfaceRef> reference) const;
    bool interfaceReferenceBusReferenceIsValid(QSharedPointer<InterfaceRef> reference);
    void changeAvailableBusInterfaces(QSharedPointer<InterfaceRef> reference);
    bool abstractorInstanceIsValid(QSharedPointer<AbstractorInstance> instance) const;

    void findErrorsInInterconnectionReference(QVector<QString>& errors,
        QSharedPointer<InterconnectionConfiguration> configuration, const QString& context) const;
    void findErrorsInIsPresent(QVector<QString>& errors, const QString& isPresent, const QString& elementText,
        const QString& context) const;
    void findErrorsInMultipleAbstractorInstances(QVector<QString>& errors,
        QSharedPointer<InterconnectionConfiguration> configuration, const QString& configurationContext,
        const QString& context);
    void findErrorsInOneMultipleAbstractorInstance(QVector<QString>& errors,
        QSharedPointer<MultipleAbstractorInstances> group, const QString& context);
    void findErrorsInAbstractorInstance(QVector<QString>& errors, QSharedPointer<AbstractorInstance> instance,
        const QString& context) const;

    QSharedPointer<ExpressionParser> expressionParser_;
    LibraryInterface* libraryHandler_;
    QSharedPointer<QList<QSharedPointer<Interconnection>>> availableInterconnections_;
    QSharedPointer<QList<QSharedPointer<MonitorInterconnection>>> availableMonitorInterconnections_;
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> availableComponentInstances_;
    // The component's own list, held while it is the one checked against; never emptied here,
    // since it may be the library's.
    QSharedPointer<QList<QSharedPointer<BusInterface>>> availableBusInterfaces_;
};
