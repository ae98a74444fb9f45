#include "DesignDiagram.h"

#include "DesignWidget.h"

#include <common/IEditProvider.h>

DesignDiagram::DesignDiagram(LibraryInterface* library, QSharedPointer<IEditProvider> editProvider,
    DesignWidget* parent)
    : QGraphicsScene(parent), library_(library), editProvider_(editProvider)
{
}

QSharedPointer<IEditProvider> DesignDiagram::getEditProvider() const
{
    return editProvider_;
}

LibraryInterface* DesignDiagram::getLibraryInterface() const
{
    return library_;
}

bool DesignDiagram::isProtected() const
{
    return locked_;
}

void DesignDiagram::setProtection(bool locked)
{
    locked_ = locked;
}
