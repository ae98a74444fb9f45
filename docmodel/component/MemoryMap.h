#pragma once

#include "MemoryMapBase.h"
#include "MemoryRemap.h"

#include <docmodel/common/BooleanValue.h>
#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>

// An ipxact:memoryMap: blocks, remaps, the address unit size and the sharing flag.
class DOCMODEL_EXPORT MemoryMap : public MemoryMapBase, public Extendable
{
public:
    explicit MemoryMap(const QString& name = QString());
    MemoryMap(const MemoryMap& other);
    MemoryMap& operator=(const MemoryMap& other);
    virtual ~MemoryMap();

    // The map's record is the one every memory map base keeps.
    using MemoryMapBase::getRetainedElements;

    QSharedPointer<QList<QSharedPointer<MemoryRemap> > > getMemoryRemaps() const;
    void setMemoryRemaps(QSharedPointer<QList<QSharedPointer<MemoryRemap> > > remaps);

    QString getAddressUnitBits() const;
    void setAddressUnitBits(const QString& addressUnitBits);

    // "true", "false", or empty when not given.
    QString getShared() const;
    void setShared(bool shared);
    void clearShared();

private:
    QSharedPointer<QList<QSharedPointer<MemoryRemap> > > memoryRemaps_;
    QString addressUnitBits_;
    BooleanValue shared_;
};
