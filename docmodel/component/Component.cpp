#include "Component.h"

#include "BusInterface.h"
#include "Port.h"

Component::Component()
    : busInterfaces_(new QList<QSharedPointer<BusInterface>>()), ports_(new QList<QSharedPointer<Port>>())
{
}

Component::Component(const VLNV& vlnv)
    : Document(vlnv), busInterfaces_(new QList<QSharedPointer<BusInterface>>()), ports_(new QList<QSharedPointer<Port>>())
{
}

Component::Component(const Component& other)
    : Document(other), busInterfaces_(new QList<QSharedPointer<BusInterface>>()), ports_(new QList<QSharedPointer<Port>>())
{
    copyLists(other);
}

Component& Component::operator=(const Component& other)
{
    if (this != &other)
    {
        Document::operator=(other);
        busInterfaces_->clear();
        ports_->clear();
        copyLists(other);
    }
    return *this;
}

Component::~Component() = default;

QSharedPointer<Document> Component::clone() const
{
    return QSharedPointer<Document>(new Component(*this));
}

QStringList Component::getDependentFiles() const { return QStringList(); }

QList<VLNV> Component::getDependentVLNVs() const { return QList<VLNV>(); }

QSharedPointer<QList<QSharedPointer<BusInterface>>> Component::getBusInterfaces() const { return busInterfaces_; }

QSharedPointer<QList<QSharedPointer<Port>>> Component::getPorts() const { return ports_; }

void Component::copyLists(const Component& other)
{
    for (const QSharedPointer<BusInterface>& busInterface : *other.busInterfaces_)
    {
        if (busInterface)
        {
            busInterfaces_->append(QSharedPointer<BusInterface>(new BusInterface(*busInterface)));
        }
    }
    for (const QSharedPointer<Port>& port : *other.ports_)
    {
        if (port)
        {
            ports_->append(QSharedPointer<Port>(new Port(*port)));
        }
    }
}
