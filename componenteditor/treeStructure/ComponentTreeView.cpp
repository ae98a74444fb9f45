/*
 * Turns mouse and selection events in the tree into calls on the item behind a row. Press, double
 * click and context menu first store their position in pressedPoint_, and currentItem then
 * resolves that position to an item.
 */
#include "ComponentTreeView.h"

#include "ComponentEditorItem.h"
#include "ComponentEditorTreeProxyModel.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>

ComponentTreeView::ComponentTreeView(LibraryInterface* handler, const VLNV& componentVLNV, QWidget* parent) :
    QTreeView(parent),
    handler_(handler),
    componentVLNV_(componentVLNV)
{
    setObjectName(QStringLiteral("ComponentTreeView"));
    header()->hide();
    setIndentation(20);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectItems);
}

ComponentEditorItem* ComponentTreeView::currentItem() const
{
    auto proxy = qobject_cast<ComponentEditorTreeProxyModel*>(model());
    if (!proxy)
    {
        return nullptr;
    }
    // Internal pointers of proxy indexes are not items, so the index is mapped to the source
    // first. The position is looked up anew on each call: after scrolling, another row may lie
    // there.
    const QModelIndex sourceIndex = proxy->mapToSource(indexAt(pressedPoint_));
    return sourceIndex.isValid() ? static_cast<ComponentEditorItem*>(sourceIndex.internalPointer()) : nullptr;
}

QMenu* ComponentTreeView::createContextMenu(const QPoint& position)
{
    if (!indexAt(position).isValid())
    {
        return nullptr;
    }
    pressedPoint_ = position;
    ComponentEditorItem* item = currentItem();
    if (!item)
    {
        return nullptr;
    }
    auto menu = new QMenu(this);
    if (item->canBeOpened())
    {
        menu->addActions(item->getActions());
    }
    return menu;
}

void ComponentTreeView::currentChanged(const QModelIndex& current, const QModelIndex& previous)
{
    QTreeView::currentChanged(current, previous);
    // Keyboard and programmatic moves of the current row are reported as well, not only clicks.
    emit activated(current);
}

void ComponentTreeView::mousePressEvent(QMouseEvent* event)
{
    // Stored before the base class runs, since its handling may change the current row and so emit
    // activated while receivers ask for currentItem.
    pressedPoint_ = event->pos();
    QTreeView::mousePressEvent(event);
}

void ComponentTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    setCursor(Qt::ArrowCursor);
    QTreeView::mouseReleaseEvent(event);
}

void ComponentTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    // The base class is not called, which keeps a double click from expanding the row.
    event->accept();
    if (indexAt(event->pos()).isValid())
    {
        pressedPoint_ = event->pos();
        if (ComponentEditorItem* item = currentItem())
        {
            item->openItem();
        }
    }
}

void ComponentTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    QMenu* menu = createContextMenu(event->pos());
    if (menu)
    {
        menu->exec(event->globalPos());
        // As a child of the view, the menu would otherwise live as long as the view. The actions
        // belong to the item and survive it.
        delete menu;
    }
}
