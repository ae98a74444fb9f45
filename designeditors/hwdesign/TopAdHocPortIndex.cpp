/*
 * Answers which item is the topmost of a port name from a hash that one pass over the scene fills.
 * During a load, find keeps that hash and relies on add for newcomers; findCurrent first empties
 * it when the change counter has moved on. A hit is a hint: find checks its scene and name, and
 * falls back to lookUp when they no longer fit.
 */
#include "TopAdHocPortIndex.h"

#include "AdHocInterfaceItem.h"

#include <QGraphicsScene>

namespace
{
// Shared by the indexes of all scenes, so a change in one scene makes the others refill too. It
// starts at 1 so that a foundAt_ of 0 counts as out of date.
quint64 changes = 1;
}

TopAdHocPortIndex::TopAdHocPortIndex(const QGraphicsScene& scene) : scene_(scene) {}

void TopAdHocPortIndex::reset()
{
    items_.clear();
    shared_.clear();
    found_ = false;
    foundAt_ = 0;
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
                if (items_.contains(port->name()))
                {
                    shared_.insert(port->name());
                }
                else
                {
                    items_.insert(port->name(), port);
                }
            }
        }
        found_ = true;
    }
    if (!items_.contains(portName))
    {
        // A name missing from the filled hash is answered without a look at the scene, so a port
        // shown during a load must pass through add to be found.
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
    // The entry of a deleted item reads as null through its QPointer, so a new port of that name
    // replaces it. Before the first look nothing is stored, as that look finds the port in the
    // scene.
    if (found_ && !items_.value(port->name()))
    {
        items_.insert(port->name(), port);
    }
    foundAt_ = 0;
}

HWConnectionEndpoint* TopAdHocPortIndex::findCurrent(const QString& portName)
{
    if (foundAt_ != changes)
    {
        reset();
        foundAt_ = changes;
    }
    HWConnectionEndpoint* port = find(portName);
    // Which of the items of one name is the topmost follows the stacking order of their columns too.
    return shared_.contains(portName) ? lookUp(scene_, portName) : port;
}

void TopAdHocPortIndex::changed()
{
    ++changes;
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
