/*
 * Identifies a bus interface of an instance and compares such references. Ordering and equality
 * ignore the letter case of the component reference, while references() matches it exactly; the
 * path takes no part in ordering or in references().
 */
#include "MonitorInterface.h"

MonitorInterface::MonitorInterface(QString componentRef, QString busRef)
    : HierInterface(busRef), componentRef_(componentRef)
{
}

MonitorInterface::~MonitorInterface() = default;

bool MonitorInterface::operator==(const MonitorInterface& other) const
{
    return HierInterface::operator==(other)
        && componentRef_.compare(other.componentRef_, Qt::CaseInsensitive) == 0;
}

bool MonitorInterface::operator!=(const MonitorInterface& other) const { return !(*this == other); }

bool MonitorInterface::operator<(const MonitorInterface& other) const
{
    // The bus reference decides first, the component only on a tie: component cpu on a_bus comes
    // before alu on b_bus.
    const int busOrder = getBusReference().compare(other.getBusReference(), Qt::CaseInsensitive);
    if (busOrder != 0)
    {
        return busOrder < 0;
    }
    return componentRef_.compare(other.componentRef_, Qt::CaseInsensitive) < 0;
}

bool MonitorInterface::references(const QString& instanceName, const QString& busInterfaceName) const
{
    // QString's == is case-sensitive, so component "CPU" does not match "cpu" here.
    return componentRef_ == instanceName && getBusReference() == busInterfaceName;
}

QString MonitorInterface::getComponentReference() const { return componentRef_; }
void MonitorInterface::setComponentReference(const QString& componentRef) { componentRef_ = componentRef; }
QString MonitorInterface::getPath() const { return path_; }
void MonitorInterface::setPath(const QString& path) { path_ = path; }
