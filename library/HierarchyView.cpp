/*
 * Shows the usage hierarchy through a filter proxy and turns mouse and menu input into signals.
 * The view works with proxy indexes, but items can be read only from source indexes, so each index
 * goes through filter_->mapToSource before itemOf or a signal gets it. The menu actions are made
 * once in the constructor and lent to each new context menu, which is put together from the type
 * of the current item. Expanding on a press and starting a drag are handled here and not left to
 * QTreeView.
 */
#include "HierarchyView.h"

#include "HierarchyFilter.h"
#include "HierarchyItem.h"
#include "HierarchyItemDelegate.h"
#include "LibraryTreeView.h"

#include <common/UserDialogs.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

HierarchyView::HierarchyView(QWidget* parent, LibraryInterface* library, HierarchyFilter* filter):
    QTreeView(parent),
    library_(library),
    filter_(filter)
{
    // The hardware, software and system design actions share one slot; it passes on the index
    // alone, and the item's type tells the receiver which kind of design it is.
    openHWDesignAction_ = makeAction(tr("Open HW Design"), tr("Open a HW design"), &HierarchyView::onOpenDesign);
    openMemoryDesignAction_ = makeAction(tr("Open Memory Design"), tr("Open a memory design"),
        &HierarchyView::onOpenMemoryDesign);
    openSWDesignAction_ = makeAction(tr("Open SW Design"), tr("Open a SW design"), &HierarchyView::onOpenDesign);
    openComponentAction_ = makeAction(tr("Open Component"), tr("Open component editor"), &HierarchyView::onOpenItem);
    openCatalogAction_ = makeAction(tr("Open Catalog"), tr("Open catalog editor"), &HierarchyView::onOpenItem);
    createNewDesignAction_ = makeAction(tr("New HW Design..."), tr("Create new HW design"),
        &HierarchyView::onCreateDesign);
    createNewSWDesignAction_ = makeAction(tr("New SW Design..."), tr("Create new SW design"),
        &HierarchyView::onCreateSWDesign);
    createNewSystemDesignAction_ = makeAction(tr("New System Design..."), tr("Create new System design"),
        &HierarchyView::onCreateSystemDesign);
    deleteAction_ = makeAction(tr("Delete Item..."), tr("Delete item from the library"),
        &HierarchyView::onDeleteAction);
    // Replaces the tool tip that makeAction has just set from the status tip, so this line must
    // follow that call.
    deleteAction_->setToolTip(tr("Delete the item from the library"));
    exportAction_ = makeAction(tr("Export"), tr("Export item and it's sub-items to another location"),
        &HierarchyView::onExportAction);
    showErrorsAction_ = makeAction(tr("Show Errors"), tr("Show all errors of the item"), &HierarchyView::onShowErrors);
    openBusAction_ = makeAction(tr("Open Bus"), tr("Open the bus in bus editor"), &HierarchyView::onOpenItem);
    addSignalsAction_ = makeAction(tr("New Abstraction Definition..."),
        tr("Create new abstraction definition for the bus"), &HierarchyView::onAddSignals);
    openComDefAction_ = makeAction(tr("Open COM Definition"), tr("Open the COM definition in an editor"),
        &HierarchyView::onOpenItem);
    openApiDefAction_ = makeAction(tr("Open API Definition"), tr("Open the API definition in an editor"),
        &HierarchyView::onOpenItem);
    openSystemAction_ = makeAction(tr("Open System Design"), tr("Open system design for editing"),
        &HierarchyView::onOpenDesign);
    openXmlAction_ = makeAction(tr("Open XML File"), QString(), &HierarchyView::onOpenXml);
    openContainingFolderAction_ = makeAction(tr("Open Containing Folder"), QString(),
        &HierarchyView::onOpenContainingFolder);

    setIconSize(QSize(24, 24));
    // A view does not own its delegate; the parent given here is what gets it deleted with the
    // view.
    setItemDelegate(new HierarchyItemDelegate(this));
    setSortingEnabled(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    // With single selection, selectedIndexes holds one index at the most, so the loop in
    // emitForSelected runs once or not at all.
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The press handler toggles rows; the tree's own controls would toggle them twice.
    setItemsExpandable(false);
}

// The view is the parent of each action. Menus only borrow them, so a menu can be deleted on
// closing while its actions remain for the next one.
QAction* HierarchyView::makeAction(const QString& text, const QString& tip, void (HierarchyView::*slot)())
{
    auto* action = new QAction(text, this);
    // With no tip set, QAction falls back on its text for the tool tip.
    if (!tip.isEmpty())
    {
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
    connect(action, &QAction::triggered, this, slot, Qt::UniqueConnection);
    return action;
}

// Takes source indexes only: the internal pointer of a proxy index is not a HierarchyItem, and the
// cast would not notice. An invalid index gives null, not the root as in the model's function of
// the same name.
HierarchyItem* HierarchyView::itemOf(const QModelIndex& sourceIndex) const
{
    return sourceIndex.isValid() ? static_cast<HierarchyItem*>(sourceIndex.internalPointer()) : nullptr;
}

void HierarchyView::setCurrentIndex(const QModelIndex& index)
{
    // Opens the ancestors from the nearest one up to the top level, so that the new current row
    // can be seen. For a top-level or invalid index the loop does not run.
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
    {
        expand(ancestor);
    }
    QTreeView::setCurrentIndex(index);
}

// Returns null if there is no current item. Otherwise the caller has to see to it that the menu is
// deleted after use, as it would else live on as a child of the view.
QMenu* HierarchyView::createContextMenu()
{
    const HierarchyItem* item = itemOf(filter_->mapToSource(currentIndex()));
    if (!item)
    {
        return nullptr;
    }

    auto* menu = new QMenu(this);
    const VLNV vlnv = item->getVLNV();
    if (vlnv.isValid())
    {
        addKindEntries(*menu, *item, vlnv);
        menu->addSeparator();
        // Errors are offered only for an item marked invalid, the same mark that colours its row
        // red.
        if (!item->isValid())
        {
            menu->addAction(showErrorsAction_);
        }
        menu->addAction(openContainingFolderAction_);
        menu->addAction(openXmlAction_);
    }
    menu->addAction(exportAction_);
    menu->addAction(deleteAction_);
    return menu;
}

void HierarchyView::addKindEntries(QMenu& menu, const HierarchyItem& item, const VLNV& vlnv)
{
    switch (item.getType())
    {
    case HierarchyItem::COMPONENT:
        addComponentEntries(menu, vlnv);
        break;
    case HierarchyItem::BUS_DEFINITION:
        menu.addAction(openBusAction_);
        menu.addSeparator();
        menu.addMenu(tr("Add"))->addAction(addSignalsAction_);
        break;
    case HierarchyItem::ABSTRACTION_DEFINITION:
        menu.addAction(openBusAction_);
        break;
    case HierarchyItem::COM_DEFINITION:
        menu.addAction(openComDefAction_);
        break;
    case HierarchyItem::API_DEFINITION:
        menu.addAction(openApiDefAction_);
        break;
    case HierarchyItem::HW_DESIGN:
        menu.addAction(openHWDesignAction_);
        menu.addAction(openMemoryDesignAction_);
        break;
    case HierarchyItem::SW_DESIGN:
        menu.addAction(openSWDesignAction_);
        break;
    case HierarchyItem::SYSTEM_DESIGN:
        menu.addAction(openSystemAction_);
        break;
    case HierarchyItem::CATALOG:
        menu.addAction(openCatalogAction_);
        break;
    default:
        break;
    }
}

// Fills the submenu for new designs by implementation. A hardware component with hierarchical
// views gets hardware, software and system design entries; without such views the system entry is
// missing. A software component gets the software entry alone, and a system component has no
// submenu.
void HierarchyView::addComponentEntries(QMenu& menu, const VLNV& vlnv)
{
    menu.addAction(openComponentAction_);
    const auto component = library_->getModelReadOnly(vlnv).dynamicCast<const Component>();
    // The cast gives null both when the library has no model and when the model is not a
    // component; the entry for opening is then the only one.
    if (!component || component->getImplementation() == CorvenaAttribute::SYSTEM)
    {
        return;
    }
    // If no submenu follows, this separator meets the one added by createContextMenu; QMenu shows
    // neighbouring separators as one by default.
    menu.addSeparator();
    if (selectedIndexes().size() != 1)
    {
        return;
    }
    QMenu* add = menu.addMenu(tr("Add"));
    if (component->getImplementation() != CorvenaAttribute::SW)
    {
        add->addAction(createNewDesignAction_);
    }
    add->addAction(createNewSWDesignAction_);
    if (component->getImplementation() != CorvenaAttribute::SW && !component->getHierViews().isEmpty())
    {
        add->addAction(createNewSystemDesignAction_);
    }
}

void HierarchyView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (QMenu* menu = createContextMenu())
    {
        // popup returns at once, while the menu is still open, so the menu lives on the heap and
        // deletes itself when closed.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

void HierarchyView::mousePressEvent(QMouseEvent* event)
{
    // Kept for mouseMoveEvent, which measures the drag distance from here.
    startPos_ = event->pos();
    const QModelIndex index = indexAt(startPos_);
    // Read before anything changes the row, as the toggle below needs the state from before the
    // press.
    const bool wasExpanded = index.isValid() && isExpanded(index);
    if (event->button() == Qt::LeftButton)
    {
        // Already mapped to the source, ready for a drag. A press on blank space stores an invalid
        // index, so no drag can start from an earlier row.
        pressedIndex_ = filter_->mapToSource(index);
        setExpanded(index, !wasExpanded);
    }
    QTreeView::mousePressEvent(event);
}

void HierarchyView::mouseReleaseEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->pos());
    // Clicks in the instance column select no component. The button is not tested, so releasing
    // the right one emits the signal too.
    if (index.isValid() && index.column() == 0)
    {
        if (const HierarchyItem* item = itemOf(filter_->mapToSource(index)))
        {
            emit componentSelected(item->getVLNV());
        }
    }
    QTreeView::mouseReleaseEvent(event);
}

void HierarchyView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    const QModelIndex index = indexAt(event->pos());
    const QModelIndex source = filter_->mapToSource(index);
    if (const HierarchyItem* item = itemOf(source))
    {
        const HierarchyItem::ItemType type = item->getType();
        // Designs go out by their own signal because they are opened through the containing
        // component, while other documents are opened by their own VLNV.
        if (type == HierarchyItem::HW_DESIGN || type == HierarchyItem::SW_DESIGN
            || type == HierarchyItem::SYSTEM_DESIGN)
        {
            emit openDesign(source);
        }
        else
        {
            emit openItem(source);
        }
        // A double click on the instance column makes the document cell of the same row current,
        // since the model gives column 1 no flags.
        setCurrentIndex(index.sibling(index.row(), 0));
    }
    QTreeView::mouseDoubleClickEvent(event);
}

void HierarchyView::mouseMoveEvent(QMouseEvent* event)
{
    // The distance is the sum of both offsets: with a drag distance of 10, moving 6 right and 5
    // down gives 11 and starts a drag, so small jitters during a click do not.
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - startPos_).manhattanLength() >= QApplication::startDragDistance())
    {
        // The item that was pressed is dragged, even if the pointer has since moved onto another
        // row.
        const HierarchyItem* item = itemOf(pressedIndex_);
        if (item && item->getVLNV().isValid())
        {
            auto* drag = new QDrag(this);
            drag->setMimeData(LibraryTreeView::createDragData(item->getVLNV()));
            // Blocks until the drop or its cancellation. Qt deletes the QDrag object afterwards.
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        }
    }
    QTreeView::mouseMoveEvent(event);
}

// Gives an empty string when there is no current item; both callers take an empty path as nothing
// to open.
QString HierarchyView::currentPath() const
{
    const HierarchyItem* item = itemOf(filter_->mapToSource(currentIndex()));
    return item ? library_->getPath(item->getVLNV()) : QString();
}

void HierarchyView::openUrl(const QUrl& url)
{
    if (!UserDialogs::instance().openUrl(url))
    {
        emit errorMessage(UserDialogs::openUrlFailedMessage(url));
    }
}

void HierarchyView::onOpenXml()
{
    const QString path = currentPath();
    if (!path.isEmpty())
    {
        openUrl(QUrl::fromLocalFile(path));
    }
}

void HierarchyView::onOpenContainingFolder()
{
    const QString path = currentPath();
    if (!path.isEmpty())
    {
        // Drops the file name: for /lib/uart/uart.xml the folder /lib/uart is opened.
        openUrl(QUrl::fromLocalFile(QFileInfo(path).absolutePath()));
    }
}

// Takes the signal as a member pointer, so that one loop serves four slots. emit expands to
// nothing, and the line is a plain call through that pointer with the source index.
void HierarchyView::emitForSelected(void (HierarchyView::*signal)(const QModelIndex&))
{
    for (const QModelIndex& index : selectedIndexes())
    {
        emit(this->*signal)(filter_->mapToSource(index));
    }
}

void HierarchyView::onOpenItem() { emitForSelected(&HierarchyView::openItem); }
void HierarchyView::onOpenDesign() { emitForSelected(&HierarchyView::openDesign); }
void HierarchyView::onOpenMemoryDesign() { emitForSelected(&HierarchyView::openMemoryDesign); }
void HierarchyView::onExportAction() { emitForSelected(&HierarchyView::exportItem); }
// This slot and those below use the current index, not the selection, and emit even when there is
// no current row. The index is then invalid, which the HierarchyModel slots for these tasks
// ignore.
void HierarchyView::onCreateDesign() { emit createNewDesign(filter_->mapToSource(currentIndex())); }
void HierarchyView::onCreateSWDesign() { emit createNewSWDesign(filter_->mapToSource(currentIndex())); }
void HierarchyView::onCreateSystemDesign() { emit createNewSystemDesign(filter_->mapToSource(currentIndex())); }
void HierarchyView::onAddSignals() { emit createNewAbsDef(filter_->mapToSource(currentIndex())); }
void HierarchyView::onDeleteAction() { emit deleteItem(filter_->mapToSource(currentIndex())); }
void HierarchyView::onShowErrors() { emit showErrors(filter_->mapToSource(currentIndex())); }
