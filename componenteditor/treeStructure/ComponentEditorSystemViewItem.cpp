/*
 * Shows one system view and opens its design, from the "Edit" action or a direct call, through the
 * same openItem(). Validity looks at the view as it is being edited, while opening also compares
 * it with the component stored in the library. If the two differ, an error message goes out
 * instead of the request to open.
 */
#include "ComponentEditorSystemViewItem.h"

#include <componenteditor/software/systemView/SystemViewEditor.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QAction>

ComponentEditorSystemViewItem::ComponentEditorSystemViewItem(QSharedPointer<SystemView> systemView,
    ComponentEditorTreeModel* model, LibraryInterface* libHandler, QSharedPointer<Component> component,
    ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    systemView_(systemView),
    editAction_(new QAction(tr("Edit"), this))
{
    // The action is a child of this item and is deleted with it.
    connect(editAction_, &QAction::triggered, this, &ComponentEditorSystemViewItem::openItem, Qt::UniqueConnection);
}

QString ComponentEditorSystemViewItem::getTooltip() const
{
    return tr("Contains the details of a software view");
}

QString ComponentEditorSystemViewItem::text() const
{
    return systemView_->name();
}

bool ComponentEditorSystemViewItem::isValid() const
{
    // The view is checked against the component's current file set and view names, and the design
    // it refers to must also be in the library.
    return systemView_->isValid(component_->getFileSetNames(), component_->getViewNames()) &&
        libHandler_->contains(systemView_->getHierarchyRef());
}

ItemEditor* ComponentEditorSystemViewItem::editor()
{
    if (!editor_)
    {
        editor_ = new SystemViewEditor(component_, systemView_, libHandler_);
        connectPage(editor_);
    }
    return editor_;
}

bool ComponentEditorSystemViewItem::canBeOpened() const
{
    if (!libHandler_->contains(systemView_->getHierarchyRef()))
    {
        return false;
    }
    // The library may hold no document, or another kind, under the component's identity.
    const QSharedPointer<const Component> saved =
        libHandler_->getModelReadOnly(component_->getVlnv()).dynamicCast<const Component>();
    // Looks up the view's current name in the stored component. If the stored view refers to
    // design A and the edited one to design B, the references differ and the view stays closed,
    // even when the library holds both.
    return saved && saved->getHierSystemRef(systemView_->name()) == systemView_->getHierarchyRef();
}

QList<QAction*> ComponentEditorSystemViewItem::getActions() const
{
    return {editAction_};
}

void ComponentEditorSystemViewItem::openItem()
{
    if (canBeOpened())
    {
        // The request carries the component's identity and the view's name, not the reference, so
        // it fits just when the stored component agrees with the edited one.
        emit openSystemDesign(component_->getVlnv(), systemView_->name());
    }
    else
    {
        emit errorMessage(tr("The changes to component must be saved before view can be opened."));
    }
}
