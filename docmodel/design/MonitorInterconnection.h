#pragma once

#include "MonitorInterface.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>

// A connection from one monitored instance interface to the interfaces that monitor it. It
// carries no vendor extensions.
class DOCMODEL_EXPORT MonitorInterconnection : public NameGroup
{
public:
    // The monitored interface is an empty one, never missing.
    MonitorInterconnection();
    MonitorInterconnection(QString name, QSharedPointer<MonitorInterface> monitoredInterface,
        const QString& displayName = QString(), const QString& description = QString());
    // Deep: new interfaces; empty entries are dropped.
    MonitorInterconnection(const MonitorInterconnection& other);
    MonitorInterconnection& operator=(const MonitorInterconnection& other);
    ~MonitorInterconnection() override;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<MonitorInterface> getMonitoredActiveInterface() const;
    void setMonitoredctiveInterface(QSharedPointer<MonitorInterface> monitoredInterface);

    QSharedPointer<QList<QSharedPointer<MonitorInterface>>> getMonitorInterfaces() const;
    void setMonitorInterfaces(QSharedPointer<QList<QSharedPointer<MonitorInterface>>> monitorInterfaces);

    // What the element held when read that the model has no field for.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    void copyInterfaces(const MonitorInterconnection& other);

    QString isPresent_;
    QSharedPointer<MonitorInterface> monitoredInterface_;
    QSharedPointer<QList<QSharedPointer<MonitorInterface>>> monitorInterfaces_;
    RetainedElements retained_;
};
