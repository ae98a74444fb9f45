#pragma once

#include <QSharedPointer>
#include <QString>
#include <QVector>

class MemoryItem;

// One component instance of the design hierarchy, or the top component itself, with the
// memories it holds.
class ConnectivityInstance
{
public:
    explicit ConnectivityInstance(const QString& name);

    QString getName() const;

    QString getVlnv() const;
    void setVlnv(const QString& vlnv);

    QString getInstanceUuid() const;
    void setInstanceUuid(const QString& uuid);

    QString getActiveView() const;
    void setActiveView(const QString& view);

    QVector<QSharedPointer<MemoryItem>> getMemories() const;
    void addMemory(QSharedPointer<MemoryItem> memory);

private:
    QString name_;
    QString vlnv_;
    QString instanceUuid_;
    QString activeView_;
    QVector<QSharedPointer<MemoryItem>> memories_;
};
