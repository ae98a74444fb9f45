/*
 * Declares the abstract block that a memory map keeps in its list, with copying that derived kinds
 * build on and a clone call that preserves the derived kind.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/Extendable.h>
#include <docmodel/common/NameGroup.h>
#include <docmodel/common/Parameter.h>

#include <QList>
#include <QSharedPointer>
#include <QString>

// The base of every memory block of a memory map.
class DOCMODEL_EXPORT MemoryBlockBase : public NameGroup, public Extendable
{
public:
    MemoryBlockBase(const QString& name = QString(), const QString& baseAddress = QString());
    MemoryBlockBase(const MemoryBlockBase& other);
    MemoryBlockBase& operator=(const MemoryBlockBase& other);
    virtual ~MemoryBlockBase();

    // Lists of blocks are copied through this call, because copying by the base type would lose
    // the derived part. Overrides must return this exact pointer type.
    virtual QSharedPointer<MemoryBlockBase> clone() const = 0;

    QString getIsPresent() const;
    void setIsPresent(const QString& isPresent);

    QString getBaseAddress() const;
    // An override is not run by the constructors or the assignment, which write the field
    // directly.
    virtual void setBaseAddress(const QString& baseAddress);

    QSharedPointer<QList<QSharedPointer<Parameter> > > getParameters() const;
    void setParameters(QSharedPointer<QList<QSharedPointer<Parameter> > > parameters);

private:
    QString isPresent_;
    QString baseAddress_;
    QSharedPointer<QList<QSharedPointer<Parameter> > > parameters_;
};
