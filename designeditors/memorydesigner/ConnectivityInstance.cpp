/*
 * Plain record of an instance and its memories, filled through setters by the graph builder and
 * then shared by the interfaces of that instance.
 */
#include "ConnectivityInstance.h"

ConnectivityInstance::ConnectivityInstance(const QString& name) : name_(name)
{
}

QString ConnectivityInstance::getName() const
{
    return name_;
}

QString ConnectivityInstance::getVlnv() const
{
    return vlnv_;
}

void ConnectivityInstance::setVlnv(const QString& vlnv)
{
    vlnv_ = vlnv;
}

QString ConnectivityInstance::getInstanceUuid() const
{
    return instanceUuid_;
}

void ConnectivityInstance::setInstanceUuid(const QString& uuid)
{
    instanceUuid_ = uuid;
}

QString ConnectivityInstance::getActiveView() const
{
    return activeView_;
}

void ConnectivityInstance::setActiveView(const QString& view)
{
    activeView_ = view;
}

QVector<QSharedPointer<MemoryItem>> ConnectivityInstance::getMemories() const
{
    return memories_;
}

void ConnectivityInstance::addMemory(QSharedPointer<MemoryItem> memory)
{
    // The order of adding counts: MemoryGraphBuilder searches the list from its end, so of two
    // memories with one name the later is connected.
    memories_.append(memory);
}
