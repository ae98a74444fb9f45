#include "TopAdHocPortIndex.h"

#include "AdHocInterfaceItem.h"

#include <QGraphicsScene>

TopAdHocPortIndex::TopAdHocPortIndex(const QGraphicsScene& scene) : scene_(scene) {}

void TopAdHocPortIndex::reset()
{
    items_.clear();
    found_ = false;
}

HWConnectionEndpoint* TopAdHocPortIndex::find(const QString& portName)
{
    if (!found_)
    {
        // The topmost of each name, as a look through the scene answers.
        for (QGraphicsItem* item : scene_.items(Qt::DescendingOrder))
        {
            if (item->type() == AdHocInterfaceItem::TYPE)
            {
                auto* port = static_cast<AdHocInterfaceItem*>(item);
                if (!items_.contains(port->name()))
                {
                    items_.insert(port->name(), port);
                }
            }
        }
        found_ = true;
    }
    if (!items_.contains(portName))
    {
        return nullptr;
    }
    HWConnectionEndpoint* port = items_.value(portName);
    if (port && port->scene() == &scene_ && port->name() == portName)
    {
        return port;
    }
    return lookUp(scene_, portName);
}

void TopAdHocPortIndex::add(HWConnectionEndpoint* port)
{
    if (found_ && !items_.value(port->name()))
    {
        items_.insert(port->name(), port);
    }
}

HWConnectionEndpoint* TopAdHocPortIndex::lookUp(const QGraphicsScene& scene, const QString& portName)
{
    for (QGraphicsItem* item : scene.items(Qt::DescendingOrder))
    {
        if (item->type() == AdHocInterfaceItem::TYPE && static_cast<AdHocInterfaceItem*>(item)->name() == portName)
        {
            return static_cast<AdHocInterfaceItem*>(item);
        }
    }
    return nullptr;
}
