/*
 * Builds a component box from an instance and its component: the instance gives the title, the
 * component the interface names, and both together with the library the fill colour.
 */
#include "SWComponentPreviewItem.h"

#include "UiColors.h"

#include <docmodel/common/LibraryInterface.h>
#include <docmodel/designconfiguration/ApiInterface.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/SWInstance.h>

namespace
{
QStringList softwareInterfaceNames(const Component& component)
{
    QStringList names;
    for (const QSharedPointer<ApiInterface>& api : component.getApiInterfaces())
    {
        names.append(api->name());
    }
    for (const QSharedPointer<ComInterface>& com : component.getComInterfaces())
    {
        names.append(com->name());
    }
    return names;
}

// The draft state is tested first, so a draft gets its own colour even when the library lacks its
// component. Otherwise a null library counts as one that does not contain the component.
QColor softwareFill(LibraryInterface* libraryInterface, const SWInstance& instance, const Component& component)
{
    if (instance.isDraft())
    {
        return UiColors::DRAFT_COMPONENT;
    }
    return libraryInterface && libraryInterface->contains(component.getVlnv()) ? UiColors::SW_COMPONENT
                                                                              : UiColors::INVALID_ITEM;
}
}

// The instance and component are dereferenced for the base class, so neither may be null; the
// library may. Title, names and colour are worked out once, here.
SWComponentPreviewItem::SWComponentPreviewItem(LibraryInterface* libraryInterface, QSharedPointer<Component> component,
    QSharedPointer<SWInstance> instance, QGraphicsItem* parent)
    : ComponentBoxItem(instance->getInstanceName(), softwareInterfaceNames(*component),
          softwareFill(libraryInterface, *instance, *component), parent),
      component_(component),
      instance_(instance)
{
}
