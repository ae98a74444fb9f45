/*
 * Implements an interface reference that adds a component reference and an exclude-port list to
 * HierInterface. The list is cloned on copying but shared through the getter and setter, and it
 * plays no part in equality or ordering.
 */
#include "ActiveInterface.h"

namespace
{
// A null source gives an empty list, so a copy has a list even when the original had none.
QSharedPointer<QStringList> copyOf(const QSharedPointer<QStringList>& list)
{
    return QSharedPointer<QStringList>(list ? new QStringList(*list) : new QStringList());
}
}

ActiveInterface::ActiveInterface(const QString& componentRef, const QString& busRef)
    : HierInterface(busRef), componentRef_(componentRef), excludePorts_(new QStringList())
{
}

ActiveInterface::ActiveInterface(const ActiveInterface& other)
    : HierInterface(other), componentRef_(other.componentRef_), excludePorts_(copyOf(other.excludePorts_))
{
}

ActiveInterface& ActiveInterface::operator=(const ActiveInterface& other)
{
    if (this != &other)
    {
        HierInterface::operator=(other);
        componentRef_ = other.componentRef_;
        excludePorts_ = copyOf(other.excludePorts_);
    }
    return *this;
}

ActiveInterface::~ActiveInterface() = default;

bool ActiveInterface::operator==(const ActiveInterface& other) const
{
    return HierInterface::operator==(other)
        && componentRef_.compare(other.componentRef_, Qt::CaseInsensitive) == 0;
}

bool ActiveInterface::operator!=(const ActiveInterface& other) const { return !(*this == other); }

bool ActiveInterface::operator<(const ActiveInterface& other) const
{
    // The bus reference decides first and the component only breaks ties: bus "A" with component
    // "z" sorts before bus "b" with component "a".
    const int busOrder = getBusReference().compare(other.getBusReference(), Qt::CaseInsensitive);
    if (busOrder != 0)
    {
        return busOrder < 0;
    }
    return componentRef_.compare(other.componentRef_, Qt::CaseInsensitive) < 0;
}

// Letter case counts here: "CPU" does not match "cpu", though operator== treats those component
// references as equal.
bool ActiveInterface::references(const QString& instanceName, const QString& busInterfaceName) const
{
    return componentRef_ == instanceName && getBusReference() == busInterfaceName;
}

QString ActiveInterface::getComponentReference() const { return componentRef_; }
void ActiveInterface::setComponentReference(const QString& componentRef) { componentRef_ = componentRef; }
// Gives out the list itself, so appending to it changes this interface.
QSharedPointer<QStringList> ActiveInterface::getExcludePorts() const { return excludePorts_; }
void ActiveInterface::setExcludePorts(QSharedPointer<QStringList> excludePorts) { excludePorts_ = excludePorts; }
