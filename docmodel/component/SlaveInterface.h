#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QStringList>

// The record of a slave bus interface: a memory map, or transparent bridges to masters, and
// the file sets that belong to the interface.
class DOCMODEL_EXPORT SlaveInterface
{
public:
    struct Bridge
    {
        QString masterRef;
        QString isPresent;
        RetainedElements retained;
    };

    struct FileSetRefGroup
    {
        QString group;
        QStringList fileSetRefs;
        RetainedElements retained;
    };

    SlaveInterface();
    SlaveInterface(const SlaveInterface& other);
    SlaveInterface& operator=(const SlaveInterface& other);
    ~SlaveInterface();

    QString getMemoryMapRef() const;
    void setMemoryMapRef(const QString& memoryMapRef);

    QSharedPointer<QList<QSharedPointer<Bridge> > > getBridges() const;
    QSharedPointer<QList<QSharedPointer<FileSetRefGroup> > > getFileSetRefGroup() const;

    bool hasBridge() const;

    // The master reference of every bridge, in list order.
    QStringList getMasterReferences() const;

private:
    void copyListsFrom(const SlaveInterface& other);

    QString memoryMapRef_;
    QSharedPointer<QList<QSharedPointer<Bridge> > > bridges_;
    QSharedPointer<QList<QSharedPointer<FileSetRefGroup> > > fileSetRefGroups_;
};
