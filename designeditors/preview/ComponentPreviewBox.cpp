/*
 * Shows one component as a drawing in a small graphics view. Both setComponent() overloads store
 * the component, or null if none is found, and then call updatePreview(), which builds a new scene
 * and adds an item suited to the component's implementation. The item's endpoint moves are passed
 * on as this view's own signal.
 */
#include "ComponentPreviewBox.h"

#include <common/GridScene.h>
#include <common/SWComponentItem.h>
#include <designeditors/framework/ConnectionEndpoint.h>
#include <designeditors/hwdesign/HWComponentItem.h>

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
    // The view ignores mouse and key input for its items, so the preview is for looking at only.
    setInteractive(false);
}

void ComponentPreviewBox::updatePreview()
{
    // Deleting the scene also deletes the items in it, and their connections go with them. Without
    // a component the new scene stays blank.
    delete scene_;
    scene_ = new GridScene(this);
    setScene(scene_);
    if (!component_)
    {
        return;
    }

    const VLNV vlnv = component_->getVlnv();
    switch (component_->getImplementation())
    {
    case CorvenaAttribute::HW:
    {
        auto instance = QSharedPointer<ComponentInstance>::create(vlnv.getName(),
            QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
        auto* item = new HWComponentItem(library_, instance, component_);
        connect(item, &ComponentItem::endpointMoved, this, &ComponentPreviewBox::endpointsRearranged);
        // The scene takes ownership of the item, so it lasts until the next update.
        scene_->addItem(item);
        break;
    }
    case CorvenaAttribute::SW:
    {
        auto instance = QSharedPointer<SWInstance>::create();
        instance->setInstanceName(vlnv.getName());
        instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>::create(vlnv));
        auto* item = new SWComponentItem(library_, component_, instance);
        // By meta-method: the endpoint is only declared down here, too little for a typed connection.
        connect(item, QMetaMethod::fromSignal(&ComponentBoxItem::endpointMoved), this,
            QMetaMethod::fromSignal(&ComponentPreviewBox::endpointsRearranged));
        scene_->addItem(item);
        break;
    }
    // Other implementations have no drawing here and leave the scene empty.
    default:
        return;
    }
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
    // Cleared first, so an unknown reference or a document of another type gives a blank preview
    // instead of the previous component.
    component_.clear();
    if (library_ && library_->getDocumentType(vlnv) == VLNV::COMPONENT)
    {
        component_ = library_->getModel(vlnv).dynamicCast<Component>();
    }
    updatePreview();
}
