#pragma once

#include "MemoryBlockBase.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/RetainedElements.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// What memory maps, memory remaps and local memory maps share: name, presence and blocks.
class DOCMODEL_EXPORT MemoryMapBase : public NameGroup
{
public:
    explicit MemoryMapBase(const QString& name = QString());
    MemoryMapBase(const MemoryMapBase& other);
    MemoryMapBase& operator=(const MemoryMapBase& other);
    virtual ~MemoryMapBase();

    // The kind of element, as messages name it.
    virtual QString elementName() const;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QSharedPointer<QList<QSharedPointer<MemoryBlockBase> > > getMemoryBlocks() const;
    // Empties the list held until now (unless it is the given one) and holds the given one.
    void setMemoryBlocks(QSharedPointer<QList<QSharedPointer<MemoryBlockBase> > > blocks);

    bool hasMemoryBlocks() const;

    // Content kept as read and written back in place: banks and subspace maps.
    RetainedElements& getRetainedElements();
    const RetainedElements& getRetainedElements() const;

private:
    QString isPresent_;
    QSharedPointer<QList<QSharedPointer<MemoryBlockBase> > > memoryBlocks_;
    RetainedElements retained_;
};
