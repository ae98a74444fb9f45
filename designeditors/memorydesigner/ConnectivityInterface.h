#pragma once

#include <QSharedPointer>
#include <QString>

class ConnectivityInstance;
class MemoryItem;

// A vertex of the connectivity graph: one bus interface of one instance, or the stand-in for an
// address space with a local memory map that no bus interface references.
class ConnectivityInterface
{
public:
    explicit ConnectivityInterface(const QString& name);

    QString getName() const;

    QString getMode() const;
    void setMode(const QString& mode);

    QString getBaseAddress() const;
    void setBaseAddress(const QString& baseAddress);

    QString getRemapAddress() const;
    void setRemapAddress(const QString& remapAddress);

    QString getRemapRange() const;
    void setRemapRange(const QString& remapRange);

    QSharedPointer<ConnectivityInstance> getInstance() const;
    void setInstance(QSharedPointer<ConnectivityInstance> instance);

    QSharedPointer<MemoryItem> getConnectedMemory() const;
    void setConnectedMemory(QSharedPointer<MemoryItem> memory);

    // The flags are only ever raised.
    bool isHierarchical() const;
    void setHierarchical();

    bool isBridged() const;
    void setBridged();

private:
    QString name_;
    QString mode_;
    QString baseAddress_;
    QString remapAddress_;
    QString remapRange_;
    QSharedPointer<ConnectivityInstance> instance_;
    QSharedPointer<MemoryItem> connectedMemory_;
    bool hierarchical_ = false;
    bool bridged_ = false;
};
