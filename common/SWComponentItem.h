#pragma once

#include "ComponentBoxItem.h"

#include <QSharedPointer>

class Component;
class LibraryInterface;
class SWInstance;

// The graphics item of a SW component instance with its API and COM interfaces.
class SWComponentItem : public ComponentBoxItem
{
    Q_OBJECT

public:
    SWComponentItem(LibraryInterface* libraryInterface, QSharedPointer<Component> component,
        QSharedPointer<SWInstance> instance, QGraphicsItem* parent = nullptr);

private:
    QSharedPointer<Component> component_;
    QSharedPointer<SWInstance> instance_;
};
