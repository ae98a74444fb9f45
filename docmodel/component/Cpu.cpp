/*
 * Holds a processor's presence, its address space references and its parameters. Both lists sit
 * behind shared pointers that the getters hand out directly, so a change made through a getter
 * changes the CPU itself. Copying therefore fills lists of its own instead of sharing those of the
 * source, through copyLists, which the copy constructor and the assignment have in common.
 */
#include "Cpu.h"

#include "ListCopy.h"

#include <docmodel/common/Parameter.h>

Cpu::Cpu(const QString& name)
    : NameGroup(name),
      Extendable(),
      addressSpaceRefs_(new QList<QSharedPointer<AddressSpaceRef>>()),
      parameters_(new QList<QSharedPointer<Parameter>>())
{
}

// The new lists must exist before the body runs, because copyLists fills them and does not create
// them.
Cpu::Cpu(const Cpu& other)
    : NameGroup(other),
      Extendable(other),
      isPresent_(other.isPresent_),
      addressSpaceRefs_(new QList<QSharedPointer<AddressSpaceRef>>()),
      parameters_(new QList<QSharedPointer<Parameter>>())
{
    copyLists(other);
}

Cpu& Cpu::operator=(const Cpu& other)
{
    // Without this test, assigning a CPU to itself would clear the lists that are about to be
    // copied.
    if (this != &other)
    {
        NameGroup::operator=(other);
        Extendable::operator=(other);
        isPresent_ = other.isPresent_;
        // Clearing keeps the list object, so code that got it earlier from the getter sees the new
        // contents.
        addressSpaceRefs_->clear();
        parameters_->clear();
        copyLists(other);
    }
    return *this;
}

Cpu::~Cpu() = default;

QString Cpu::getIsPresent() const
{
    return isPresent_;
}

void Cpu::setIsPresent(const QString& isPresent)
{
    isPresent_ = isPresent;
}

QSharedPointer<QList<QSharedPointer<Cpu::AddressSpaceRef>>> Cpu::getAddressSpaceReferences() const
{
    return addressSpaceRefs_;
}

void Cpu::setAddressSpaceReferences(QSharedPointer<QList<QSharedPointer<AddressSpaceRef>>> references)
{
    ListCopy::emptyAndReplace(addressSpaceRefs_, references);
}

// Null entries are skipped, so the result can be shorter than the reference list and its indexes
// need not match: entries A, null, B give "A", "B".
QStringList Cpu::getAddressSpaceRefs() const
{
    QStringList names;
    for (const QSharedPointer<AddressSpaceRef>& reference : *addressSpaceRefs_)
    {
        if (reference)
        {
            names.append(reference->addressSpaceRef_);
        }
    }
    return names;
}

// Names are taken as given: duplicates and empty strings each get a reference. What the old
// references retained goes with them.
void Cpu::setAddressSpaceRefs(const QStringList& addressSpaceNames)
{
    addressSpaceRefs_->clear();
    for (const QString& name : addressSpaceNames)
    {
        addressSpaceRefs_->append(QSharedPointer<AddressSpaceRef>(new AddressSpaceRef(name)));
    }
}

QSharedPointer<QList<QSharedPointer<Parameter>>> Cpu::getParameters() const
{
    return parameters_;
}

void Cpu::copyLists(const Cpu& other)
{
    ListCopy::copyInto(other.addressSpaceRefs_, addressSpaceRefs_);
    ListCopy::copyInto(other.parameters_, parameters_);
}
