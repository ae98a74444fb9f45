#pragma once

#include "ComponentBoxItem.h"

#include <QSharedPointer>

class Component;
class ComponentInstance;
class LibraryInterface;

// The graphics item of a HW component instance with its bus interfaces.
class HWComponentItem : public ComponentBoxItem
{
    Q_OBJECT

public:
    HWComponentItem(LibraryInterface* libraryInterface, QSharedPointer<ComponentInstance> instance,
        QSharedPointer<Component> component, QGraphicsItem* parent = nullptr);

    // Draft, then bus or HW component when the library holds it, otherwise invalid.
    static QColor fillFor(LibraryInterface* libraryInterface, const ComponentInstance& instance,
        const Component& component);

private:
    QSharedPointer<ComponentInstance> instance_;
    QSharedPointer<Component> component_;
};
