/*
 * Holds the visibility of a component's ports by name and calls a hook when one changes.
 * setAdHocData fills the map without calling a hook, while showAdHocPort and setPortAdHocVisible
 * store the new value first, so a hook that asks isPortAdHocVisible sees the new state. The
 * default hooks do nothing and the default item lookups return null.
 */
#include "AdHocEnabled.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>

void AdHocEnabled::setAdHocData(QSharedPointer<Component> component, const QMap<QString, bool>& portAdHocVisibilities)
{
    component_ = component;
    portAdHocVisibilities_.clear();

    if (component_ && component_->hasPorts())
    {
        for (const QSharedPointer<Port>& port : *component_->getPorts())
        {
            // A port flagged as visible but given as false is stored as false; the port's own flag
            // counts only when its name is not given.
            portAdHocVisibilities_.insert(port->name(),
                portAdHocVisibilities.value(port->name(), port->isAdHocVisible()));
        }
    }

    for (auto given = portAdHocVisibilities.cbegin(); given != portAdHocVisibilities.cend(); ++given)
    {
        if (!portAdHocVisibilities_.contains(given.key()))
        {
            portAdHocVisibilities_.insert(given.key(), given.value());
        }
    }
}

QSharedPointer<QList<QSharedPointer<Port>>> AdHocEnabled::getPorts() const
{
    // Null without a component, so a caller checks the list before going through it.
    return component_ ? component_->getPorts() : QSharedPointer<QList<QSharedPointer<Port>>>();
}

QSharedPointer<Component> AdHocEnabled::getAdHocComponent() const
{
    return component_;
}

bool AdHocEnabled::isPortAdHocVisible(const QString& portName) const
{
    return portAdHocVisibilities_.value(portName, false);
}

QMap<QString, bool> AdHocEnabled::getPortAdHocVisibilities() const
{
    return portAdHocVisibilities_;
}

void AdHocEnabled::showAdHocPort(const QString& portName)
{
    if (isPortAdHocVisible(portName))
    {
        return;
    }
    portAdHocVisibilities_.insert(portName, true);
    onAdHocVisibilityChanged(portName, true);
}

void AdHocEnabled::setPortAdHocVisible(const QString& portName, AdHocItem* port, bool visible)
{
    // Hiding a name never stored returns here, since it already reads as false, and adds no entry
    // to the map.
    if (isPortAdHocVisible(portName) == visible)
    {
        return;
    }
    portAdHocVisibilities_.insert(portName, visible);
    if (visible)
    {
        onShowAdHocPort(port);
    }
    else
    {
        onHideAdHocPort(port);
    }
}

void AdHocEnabled::onAdHocVisibilityChanged(const QString&, bool)
{
}

HWConnectionEndpoint* AdHocEnabled::getDiagramAdHocPort(const QString&)
{
    return nullptr;
}

HWConnectionEndpoint* AdHocEnabled::createAdhocItem(const QString&)
{
    return nullptr;
}

void AdHocEnabled::onShowAdHocPort(AdHocItem*)
{
}

void AdHocEnabled::onHideAdHocPort(AdHocItem*)
{
}
