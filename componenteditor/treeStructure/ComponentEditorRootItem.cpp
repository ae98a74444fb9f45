/*
 * Holds the top-level rows and links the ports page to the bus interfaces row. When an interface
 * has been appended to the component, the slot finds that row by its type, has the model add a
 * child to it, refreshes its page and highlights the new child.
 */
#include "ComponentEditorRootItem.h"

#include "ComponentEditorBusInterfacesItem.h"
#include "ComponentEditorTreeModel.h"

ComponentEditorRootItem::ComponentEditorRootItem(LibraryInterface* libHandler, QSharedPointer<Component> component,
    QObject* parent) :
    ComponentEditorItem(libHandler, component, parent)
{
}

QString ComponentEditorRootItem::text() const
{
    return QStringLiteral("root");
}

QString ComponentEditorRootItem::getTooltip() const
{
    return tr("The root item of the navigation tree");
}

bool ComponentEditorRootItem::isValid() const
{
    // Fixed, so an invalid row below does not make the root invalid.
    return true;
}

ItemEditor* ComponentEditorRootItem::editor()
{
    return nullptr;
}

void ComponentEditorRootItem::addChildItem(QSharedPointer<ComponentEditorItem> child)
{
    // Rows stand in the order of these calls; nothing is announced to the model from here.
    childItems_.append(child);
}

QSharedPointer<ComponentEditorItem> ComponentEditorRootItem::getBusInterfaceItem(const QString& interfaceName) const
{
    ComponentEditorBusInterfacesItem* interfaces = busInterfacesItem();
    return interfaces ? interfaces->getBusInterfaceItem(interfaceName) : QSharedPointer<ComponentEditorItem>();
}

void ComponentEditorRootItem::onInterfaceAdded()
{
    ComponentEditorBusInterfacesItem* interfaces = busInterfacesItem();
    if (!interfaces || !model_)
    {
        return;
    }
    // Taken before the model adds the row, because the new interface is the last one: with three
    // rows the index is 3, and child(3) exists only after the insertion.
    const int newIndex = interfaces->childCount();
    model_->addItem(interfaces, newIndex);
    interfaces->refreshEditor();
    // Null when no row came into being at that index, and then nothing is highlighted.
    if (QSharedPointer<ComponentEditorItem> added = interfaces->child(newIndex))
    {
        added->setHighlight(true);
    }
}

ComponentEditorBusInterfacesItem* ComponentEditorRootItem::busInterfacesItem() const
{
    for (const QSharedPointer<ComponentEditorItem>& childItem : childItems_)
    {
        // The cast gives null for rows of other types, so the position of the row among its
        // siblings does not matter.
        if (auto interfaces = qobject_cast<ComponentEditorBusInterfacesItem*>(childItem.data()))
        {
            return interfaces;
        }
    }
    return nullptr;
}
