#pragma once

#include "ComponentBoxItem.h"

#include <QSharedPointer>

class Component;
class LibraryInterface;
class SWInstance;

// The preview box of a SW component with its API and COM interfaces, until the preview shows the
// system design's own box.
class SWComponentPreviewItem : public ComponentBoxItem
{
    Q_OBJECT

public:
    SWComponentPreviewItem(LibraryInterface* libraryInterface, QSharedPointer<Component> component,
        QSharedPointer<SWInstance> instance, QGraphicsItem* parent = nullptr);

private:
    QSharedPointer<Component> component_;
    QSharedPointer<SWInstance> instance_;
};
