#include "SlaveInterface.h"

SlaveInterface::SlaveInterface()
    : bridges_(new QList<QSharedPointer<Bridge> >()),
      fileSetRefGroups_(new QList<QSharedPointer<FileSetRefGroup> >())
{
}

SlaveInterface::SlaveInterface(const SlaveInterface& other) : SlaveInterface()
{
    memoryMapRef_ = other.memoryMapRef_;
    copyListsFrom(other);
}

SlaveInterface& SlaveInterface::operator=(const SlaveInterface& other)
{
    if (this != &other) {
        memoryMapRef_ = other.memoryMapRef_;
        bridges_ = QSharedPointer<QList<QSharedPointer<Bridge> > >(new QList<QSharedPointer<Bridge> >());
        fileSetRefGroups_ = QSharedPointer<QList<QSharedPointer<FileSetRefGroup> > >(
            new QList<QSharedPointer<FileSetRefGroup> >());
        copyListsFrom(other);
    }
    return *this;
}

SlaveInterface::~SlaveInterface() = default;

void SlaveInterface::copyListsFrom(const SlaveInterface& other)
{
    for (const QSharedPointer<Bridge>& bridge : *other.bridges_) {
        if (bridge) {
            bridges_->append(QSharedPointer<Bridge>::create(*bridge));
        }
    }
    for (const QSharedPointer<FileSetRefGroup>& group : *other.fileSetRefGroups_) {
        if (group) {
            fileSetRefGroups_->append(QSharedPointer<FileSetRefGroup>::create(*group));
        }
    }
}

QString SlaveInterface::getMemoryMapRef() const
{
    return memoryMapRef_;
}

void SlaveInterface::setMemoryMapRef(const QString& memoryMapRef)
{
    memoryMapRef_ = memoryMapRef;
}

QSharedPointer<QList<QSharedPointer<SlaveInterface::Bridge> > > SlaveInterface::getBridges() const
{
    return bridges_;
}

QSharedPointer<QList<QSharedPointer<SlaveInterface::FileSetRefGroup> > > SlaveInterface::getFileSetRefGroup() const
{
    return fileSetRefGroups_;
}

bool SlaveInterface::hasBridge() const
{
    return !bridges_->isEmpty();
}

QStringList SlaveInterface::getMasterReferences() const
{
    QStringList references;
    for (const QSharedPointer<Bridge>& bridge : *bridges_) {
        if (bridge) {
            references.append(bridge->masterRef);
        }
    }
    return references;
}
