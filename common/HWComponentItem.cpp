/*
 * Builds the box of a component instance from its name, its bus interface names and a fill colour
 * that fillFor picks at construction.
 */
#include "HWComponentItem.h"

#include "UiColors.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

// Both pointers are dereferenced for the base class before the members are set, so neither may be
// null.
HWComponentItem::HWComponentItem(LibraryInterface* libraryInterface, QSharedPointer<ComponentInstance> instance,
    QSharedPointer<Component> component, QGraphicsItem* parent)
    : ComponentBoxItem(instance->getInstanceName(), component->getBusInterfaceNames(),
          fillFor(libraryInterface, *instance, *component), parent),
      instance_(instance),
      component_(component)
{
}

QColor HWComponentItem::fillFor(LibraryInterface* libraryInterface, const ComponentInstance& instance,
    const Component& component)
{
    if (instance.isDraft())
    {
        return UiColors::DRAFT_COMPONENT;
    }
    // A draft has returned by now, whatever the library holds; without a library interface,
    // everything else gets the invalid colour.
    if (libraryInterface && libraryInterface->contains(component.getVlnv()))
    {
        return component.isBus() ? UiColors::BUS_COMPONENT : UiColors::HW_COMPONENT;
    }
    return UiColors::INVALID_ITEM;
}
