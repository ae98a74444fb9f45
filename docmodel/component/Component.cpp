#include "Component.h"

#include "BusInterface.h"
#include "Port.h"
#include "View.h"

#include <docmodel/designconfiguration/SystemView.h>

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

QSharedPointer<QList<QSharedPointer<View>>> Component::getViews() const { return views_; }

QStringList Component::getViewNames() const
{
    QStringList names;
    for (const QSharedPointer<View>& view : *views_)
    {
        if (view)
        {
            names.append(view->name());
        }
    }
    return names;
}

QStringList Component::getSystemViewNames() const
{
    QStringList names;
    for (const auto& extension : getGroupedExtensionsByType(QStringLiteral("corvena:systemViews"),
             QStringLiteral("corvena:systemView")))
    {
        if (const auto systemView = extension.dynamicCast<SystemView>())
        {
            names.append(systemView->name());
        }
    }
    return names;
}

void Component::copyLists(const Component& other)
{
    views_->clear();
    for (const QSharedPointer<View>& view : *other.views_)
    {
        if (view)
        {
            views_->append(QSharedPointer<View>(new View(*view)));
        }
    }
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
