/*
 * Shows one component as a diagram item in a view that passes no mouse input to it. Both
 * setComponent() overloads store the component and call updatePreview(), which throws the scene
 * away and builds a new one with at most one item. The item is picked by the component's
 * implementation, and its endpoint moves are passed on as endpointsRearranged.
 */
#include "ComponentPreviewBox.h"

#include "GridScene.h"
#include "HWComponentItem.h"
#include "SWComponentPreviewItem.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QMetaMethod>

ComponentPreviewBox::ComponentPreviewBox(LibraryInterface* libraryInterface, QWidget* parent)
    : QGraphicsView(parent), library_(libraryInterface), scene_(new GridScene(this))
{
    setScene(scene_);
    centerOn(0, 0);
    setMinimumHeight(120);
    setInteractive(false);
}

void ComponentPreviewBox::updatePreview()
{
    // Deletes the previous item along with its scene, which owned it.
    delete scene_;
    scene_ = new GridScene(this);
    setScene(scene_);
    if (!component_)
    {
        return;
    }

    const VLNV vlnv = component_->getVlnv();
    ComponentBoxItem* item = nullptr;
    switch (component_->getImplementation())
    {
    case CorvenaAttribute::HW:
    {
        // The item needs an instance and there is no design to take one from, so one is made up
        // with the component's name.
        auto instance = QSharedPointer<ComponentInstance>::create(vlnv.getName(),
            QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
        item = new HWComponentItem(library_, instance, component_);
        break;
    }
    case CorvenaAttribute::SW:
    {
        auto instance = QSharedPointer<SWInstance>::create();
        instance->setInstanceName(vlnv.getName());
        instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
        item = new SWComponentPreviewItem(library_, component_, instance);
        break;
    }
    default:
        // Any other implementation has no item here and leaves the scene empty.
        return;
    }
    // By meta-method: the endpoint is only declared down here, too little for a typed connection.
    connect(item, QMetaMethod::fromSignal(&ComponentBoxItem::endpointMoved), this,
        QMetaMethod::fromSignal(&ComponentPreviewBox::endpointsRearranged));
    scene_->addItem(item);
}

QSharedPointer<Component> ComponentPreviewBox::component() const
{
    return component_;
}

void ComponentPreviewBox::setComponent(QSharedPointer<Component> component)
{
    component_ = component;
    updatePreview();
}

void ComponentPreviewBox::setComponent(const VLNV& vlnv)
{
    // Cleared first, so a VLNV of another type or a missing library ends in an empty preview, not
    // in the previous component.
    component_.clear();
    if (library_ && library_->getDocumentType(vlnv) == VLNV::COMPONENT)
    {
        component_ = library_->getModel(vlnv).dynamicCast<Component>();
    }
    updatePreview();
}
