/*
 * Keeps a range and a shared list of remap addresses, and gives a copied object a list and entries
 * of its own. Copy construction and assignment both end in copyRemapAddressesFrom(), which
 * appends, so the target list has to be empty beforehand. getRemapAddresses() hands out the held
 * list itself, so changes made through it show here.
 */
#include "MirroredSlaveInterface.h"

MirroredSlaveInterface::RemapAddress::RemapAddress(const QString& address) : remapAddress(address)
{
}

MirroredSlaveInterface::MirroredSlaveInterface() : remapAddresses_(new QList<QSharedPointer<RemapAddress> >())
{
}

MirroredSlaveInterface::MirroredSlaveInterface(const MirroredSlaveInterface& other) : MirroredSlaveInterface()
{
    range_ = other.range_;
    copyRemapAddressesFrom(other);
}

MirroredSlaveInterface& MirroredSlaveInterface::operator=(const MirroredSlaveInterface& other)
{
    if (this != &other) {
        range_ = other.range_;
        // Emptying the list in place keeps pointers from getRemapAddresses() attached to this
        // object after an assignment.
        remapAddresses_->clear();
        copyRemapAddressesFrom(other);
    }
    return *this;
}

MirroredSlaveInterface::~MirroredSlaveInterface() = default;

void MirroredSlaveInterface::copyRemapAddressesFrom(const MirroredSlaveInterface& other)
{
    for (const QSharedPointer<RemapAddress>& address : *other.remapAddresses_) {
        // Null entries are dropped, so the copy can be shorter than its source.
        if (address) {
            remapAddresses_->append(QSharedPointer<RemapAddress>::create(*address));
        }
    }
}

QString MirroredSlaveInterface::getRange() const
{
    return range_;
}

void MirroredSlaveInterface::setRange(const QString& range)
{
    range_ = range;
}

QSharedPointer<QList<QSharedPointer<MirroredSlaveInterface::RemapAddress> > >
MirroredSlaveInterface::getRemapAddresses() const
{
    return remapAddresses_;
}

void MirroredSlaveInterface::setRemapAddress(const QString& address)
{
    if (address.isEmpty()) {
        if (!remapAddresses_->isEmpty()) {
            remapAddresses_->removeFirst();
        }
    } else if (remapAddresses_->isEmpty()) {
        remapAddresses_->append(QSharedPointer<RemapAddress>::create(address));
    } else {
        // Changes the text alone: the state, attributes and retained content of the first entry
        // stay.
        remapAddresses_->first()->remapAddress = address;
    }
}
