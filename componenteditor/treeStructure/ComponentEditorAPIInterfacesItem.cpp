/*
 * Keeps one child row per API interface of the component and builds the page that lists them. The
 * constructor creates the first rows; later the page's childAdded and childRemoved signals drive
 * onAddChild() and onRemoveChild(), and createChildItem() inserts a row at the position it is
 * given. Row order has to match the order in the component, because both are addressed by the same
 * index.
 */
#include "ComponentEditorAPIInterfacesItem.h"

#include "ComponentEditorAPIInterfaceItem.h"

#include <componenteditor/software/apiInterfaces/ApiInterfacesEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiInterface.h>

ComponentEditorAPIInterfacesItem::ComponentEditorAPIInterfacesItem(ComponentEditorTreeModel* model,
    LibraryInterface* libHandler, QSharedPointer<Component> component, ComponentEditorItem* parent) :
    ComponentEditorItem(model, libHandler, component, parent),
    apiInterfaces_(component->getApiInterfaces())
{
    for (const QSharedPointer<ApiInterface>& apiInterface : apiInterfaces_)
    {
        childItems_.append(QSharedPointer<ComponentEditorItem>(
            new ComponentEditorAPIInterfaceItem(apiInterface, model_, libHandler_, component_, this)));
    }
}

QFont ComponentEditorAPIInterfacesItem::getFont() const
{
    return fontBoldWhen(!apiInterfaces_.isEmpty());
}

void ComponentEditorAPIInterfacesItem::createChildItem(int index)
{
    // The page hands the component a new list after each change.
    const QList<QSharedPointer<ApiInterface>> apiInterfaces = component_->getApiInterfaces();
    // The index may equal the row count but not pass it: with two rows and three interfaces, 2
    // appends a row, while 3 is refused because there is no such interface.
    if (index < 0 || index >= apiInterfaces.size() || index > childItems_.size())
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> apiItem(
        new ComponentEditorAPIInterfaceItem(apiInterfaces.at(index), model_, libHandler_, component_, this));
    // A row added to a locked parent starts out locked as well.
    apiItem->setLocked(locked_);
    childItems_.insert(index, apiItem);
}

QString ComponentEditorAPIInterfacesItem::getTooltip() const
{
    return tr("Contains the API interfaces of the component");
}

QString ComponentEditorAPIInterfacesItem::text() const
{
    return tr("API interfaces");
}

ItemEditor* ComponentEditorAPIInterfacesItem::editor()
{
    if (!editor_)
    {
        editor_ = new ApiInterfacesEditor(component_, libHandler_);
        connectPage(editor_);
        connect(editor_, &ItemEditor::childAdded, this, &ComponentEditorAPIInterfacesItem::onAddChild,
            Qt::UniqueConnection);
        connect(editor_, &ItemEditor::childRemoved, this, &ComponentEditorAPIInterfacesItem::onRemoveChild,
            Qt::UniqueConnection);
    }
    return editor_;
}
