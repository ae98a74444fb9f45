/*
 * Stores what the graph knows of one interface: its mode, its evaluated addresses as text, and
 * shared pointers to its instance and memory. Which address fields are filled depends on the mode,
 * and the others stay empty.
 */
#include "ConnectivityInterface.h"

#include "ConnectivityInstance.h"
#include "MemoryItem.h"

ConnectivityInterface::ConnectivityInterface(const QString& name) : name_(name)
{
}

QString ConnectivityInterface::getName() const
{
    return name_;
}

QString ConnectivityInterface::getMode() const
{
    return mode_;
}

void ConnectivityInterface::setMode(const QString& mode)
{
    mode_ = mode;
}

QString ConnectivityInterface::getBaseAddress() const
{
    return baseAddress_;
}

// The builder sets this for masters, and the remap address and range for mirrored slaves.
void ConnectivityInterface::setBaseAddress(const QString& baseAddress)
{
    baseAddress_ = baseAddress;
}

QString ConnectivityInterface::getRemapAddress() const
{
    return remapAddress_;
}

void ConnectivityInterface::setRemapAddress(const QString& remapAddress)
{
    remapAddress_ = remapAddress;
}

QString ConnectivityInterface::getRemapRange() const
{
    return remapRange_;
}

void ConnectivityInterface::setRemapRange(const QString& remapRange)
{
    remapRange_ = remapRange;
}

QSharedPointer<ConnectivityInstance> ConnectivityInterface::getInstance() const
{
    return instance_;
}

// Needed before the interface is searched for by instance name, as that search reads the name
// through this pointer.
void ConnectivityInterface::setInstance(QSharedPointer<ConnectivityInstance> instance)
{
    instance_ = instance;
}

// Null when the interface references no memory or its instance has none of that name.
QSharedPointer<MemoryItem> ConnectivityInterface::getConnectedMemory() const
{
    return connectedMemory_;
}

void ConnectivityInterface::setConnectedMemory(QSharedPointer<MemoryItem> memory)
{
    connectedMemory_ = memory;
}

bool ConnectivityInterface::isHierarchical() const
{
    return hierarchical_;
}

void ConnectivityInterface::setHierarchical()
{
    hierarchical_ = true;
}

bool ConnectivityInterface::isBridged() const
{
    return bridged_;
}

void ConnectivityInterface::setBridged()
{
    bridged_ = true;
}
