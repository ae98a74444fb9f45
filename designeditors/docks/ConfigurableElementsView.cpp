/*
 * Shows a tree of configurable element values with a line under each row and a context menu for
 * the values that can be removed. A right click stores the index under the pointer and builds a
 * menu only if the model marks that index; triggering the action then emits the stored index. The
 * view changes no data itself: removal is left to whoever receives the signal.
 */
#include "ConfigurableElementsView.h"

#include <common/CellEditorSnapshot.h>

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPainter>

namespace
{
// The model marks the values that name no parameter of the component in this role.
constexpr int STRAY_ELEMENT_ROLE = Qt::UserRole;
}

ConfigurableElementsView::ConfigurableElementsView(QWidget* parent) :
    QTreeView(parent),
    removeAction_(new QAction(tr("Remove configurable element"), this))
{
    setSortingEnabled(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setIndentation(10);
    connect(removeAction_, &QAction::triggered, this, &ConfigurableElementsView::onRemoveItem, Qt::UniqueConnection);
}

QMenu* ConfigurableElementsView::createContextMenu(const QPoint& position)
{
    // Stored before the check, because contextMenuEvent reads it after a null result to tell empty
    // space from an ordinary row.
    clickedIndex_ = indexAt(position);
    if (!clickedIndex_.isValid() || !clickedIndex_.data(STRAY_ELEMENT_ROLE).toBool())
    {
        return nullptr;
    }
    removeAction_->setEnabled(true);
    auto* menu = new QMenu(this);
    menu->addAction(removeAction_);
    return menu;
}

void ConfigurableElementsView::onRemoveItem()
{
    emit removeItem(clickedIndex_);
}

void ConfigurableElementsView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = createContextMenu(event->pos());
    if (menu)
    {
        // popup() returns at once, so the menu has to delete itself when it closes.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
        event->accept();
    }
    else if (!clickedIndex_.isValid())
    {
        event->accept();
    }
    else
    {
        event->ignore();
    }
}

void ConfigurableElementsView::drawRow(QPainter* painter, const QStyleOptionViewItem& options,
    const QModelIndex& index) const
{
    // The base class paints first, so the line lies on top of the row's own background.
    QTreeView::drawRow(painter, options, index);

    painter->save();
    // Width 0 makes a cosmetic pen, one pixel wide under any painter scaling.
    QPen pen(Qt::lightGray, 0, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    painter->drawLine(options.rect.bottomLeft(), options.rect.bottomRight());
    painter->restore();
}

QAction* ConfigurableElementsView::removeAction() const
{
    return removeAction_;
}

QModelIndex ConfigurableElementsView::clickedIndex() const
{
    return clickedIndex_;
}

bool ConfigurableElementsView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    return CellEditorSnapshot::edit(this, index, trigger, event,
        [&] { return QTreeView::edit(index, trigger, event); });
}

void ConfigurableElementsView::commitData(QWidget* editor)
{
    CellEditorSnapshot::commit(editor, [&] { QTreeView::commitData(editor); });
}
