/*
 * Declares the data of an address space: its size, segments, parameters and an optional local
 * memory map. Range, width and unit bits are stored as expression text and not as numbers, so
 * evaluating them is left to code such as the validator.
 */
#pragma once

#include "MemoryMapBase.h"
#include "Segment.h"

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/Parameter.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// The range of addresses a master interface or processor reaches.
class DOCMODEL_EXPORT AddressSpace : public NameGroup, public Extendable
{
public:
    AddressSpace(const QString& name = QString(), const QString& range = QString(),
                 const QString& width = QString());
    AddressSpace(const AddressSpace& other);
    AddressSpace& operator=(const AddressSpace& other);
    virtual ~AddressSpace();

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getRange() const;
    void setRange(const QString& range);

    QString getWidth() const;
    void setWidth(const QString& width);

    // Gives the live list, not a snapshot; appending to it adds a segment to this space.
    QSharedPointer<QList<QSharedPointer<Segment> > > getSegments() const;
    void setSegments(QSharedPointer<QList<QSharedPointer<Segment> > > segments);

    QString getAddressUnitBits() const;
    void setAddressUnitBits(const QString& addressUnitBits);

    bool hasLocalMemoryMap() const;
    // Null when the space has no local map, so ask hasLocalMemoryMap or test the pointer first.
    QSharedPointer<MemoryMapBase> getLocalMemoryMap() const;
    void setLocalMemoryMap(QSharedPointer<MemoryMapBase> localMemoryMap);

    QSharedPointer<QList<QSharedPointer<Parameter> > > getParameters() const;
    void setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters);
private:
    void copyLocalMemoryMap(const AddressSpace& other);

    QString isPresent_;
    QString range_;
    QString width_;
    QSharedPointer<QList<QSharedPointer<Segment> > > segments_;
    QString addressUnitBits_;
    // Unlike the two lists, this may be null, and null is how a missing map is represented.
    QSharedPointer<MemoryMapBase> localMemoryMap_;
    QSharedPointer<QList<QSharedPointer<Parameter> > > parameters_;
};
