/*
 * Holds one monitored interface and a list of monitoring ones through shared pointers. Getters and
 * setters pass these pointers on as they are, so a caller that edits what it got edits this
 * object. Copying and assigning go through copyInterfaces, which builds new MonitorInterface
 * objects. It appends to the target's list, so both callers give it an existing, empty one.
 */
#include "MonitorInterconnection.h"

MonitorInterconnection::MonitorInterconnection()
    : monitoredInterface_(new MonitorInterface()),
      monitorInterfaces_(new QList<QSharedPointer<MonitorInterface>>())
{
}

// Shares the caller's interface object; a null pointer is kept as null.
MonitorInterconnection::MonitorInterconnection(QString name, QSharedPointer<MonitorInterface> monitoredInterface,
    const QString& displayName, const QString& description)
    : NameGroup(name, displayName, description),
      monitoredInterface_(monitoredInterface),
      monitorInterfaces_(new QList<QSharedPointer<MonitorInterface>>())
{
}

MonitorInterconnection::MonitorInterconnection(const MonitorInterconnection& other)
    : NameGroup(other), isPresent_(other.isPresent_), monitorInterfaces_(new QList<QSharedPointer<MonitorInterface>>()),
      retained_(other.retained_)
{
    copyInterfaces(other);
}

MonitorInterconnection& MonitorInterconnection::operator=(const MonitorInterconnection& other)
{
    if (this != &other)
    {
        NameGroup::operator=(other);
        isPresent_ = other.isPresent_;
        retained_ = other.retained_;
        // setMonitorInterfaces accepts a null list, so there may be none to clear here.
        if (!monitorInterfaces_)
        {
            monitorInterfaces_.reset(new QList<QSharedPointer<MonitorInterface>>());
        }
        // An existing list object is kept, so pointers from getMonitorInterfaces see the new
        // contents. Without the clear, the copies would land behind the old entries.
        monitorInterfaces_->clear();
        copyInterfaces(other);
    }
    return *this;
}

MonitorInterconnection::~MonitorInterconnection() = default;

QString MonitorInterconnection::getIsPresent() const { return isPresent_; }
void MonitorInterconnection::setIsPresent(const QString& isPresent) { isPresent_ = isPresent; }

QSharedPointer<MonitorInterface> MonitorInterconnection::getMonitoredActiveInterface() const
{
    return monitoredInterface_;
}

void MonitorInterconnection::setMonitoredctiveInterface(QSharedPointer<MonitorInterface> monitoredInterface)
{
    monitoredInterface_ = monitoredInterface;
}

QSharedPointer<QList<QSharedPointer<MonitorInterface>>> MonitorInterconnection::getMonitorInterfaces() const
{
    return monitorInterfaces_;
}

void MonitorInterconnection::setMonitorInterfaces(
    QSharedPointer<QList<QSharedPointer<MonitorInterface>>> monitorInterfaces)
{
    monitorInterfaces_ = monitorInterfaces;
}

void MonitorInterconnection::copyInterfaces(const MonitorInterconnection& other)
{
    monitoredInterface_ = other.monitoredInterface_
        ? QSharedPointer<MonitorInterface>(new MonitorInterface(*other.monitoredInterface_))
        : QSharedPointer<MonitorInterface>();
    // A source without a list gives the copy an empty list, not a null one.
    if (!other.monitorInterfaces_)
    {
        return;
    }
    for (const QSharedPointer<MonitorInterface>& monitor : *other.monitorInterfaces_)
    {
        // A source list of A, null, B gives two entries: a new A, then a new B.
        if (monitor)
        {
            monitorInterfaces_->append(QSharedPointer<MonitorInterface>(new MonitorInterface(*monitor)));
        }
    }
}

RetainedElements& MonitorInterconnection::getRetainedElements() { return retained_; }

const RetainedElements& MonitorInterconnection::getRetainedElements() const { return retained_; }
