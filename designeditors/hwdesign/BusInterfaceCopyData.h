#pragma once

#include <QList>
#include <QPointF>
#include <QSharedPointer>

class BusInterface;
class Component;

// One copied bus interface: the live interface and its owner, so that a paste copies what the
// interface holds at the time of pasting.
struct BusInterfaceCopyData
{
    QSharedPointer<Component> sourceComponent;
    QSharedPointer<BusInterface> busInterface;
    // The item's position in its parent.
    QPointF position;
    // Copied from a top-level interface rather than from an instance's port.
    bool topLevel = false;
};
