/*
 * Shows the filtered library tree and turns clicks, drags and menu choices into signals for the
 * library model. The view works on indexes of the filter, while its requests carry source indexes,
 * so currentSource or mapToSource stands between the two. A mouse press makes the row current, and
 * the context menu and nearly all action slots then work on that current row. The actions are made
 * once in the constructor, and createContextMenu picks those that suit the row's document.
 */
#include "LibraryTreeView.h"

#include "LibraryItem.h"
#include "LibraryTreeFilter.h"

#include <common/UserDialogs.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDrag>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>

// The view keeps the handler and the filter as plain pointers and doesn't delete them, so both
// must outlive its use of them.
LibraryTreeView::LibraryTreeView(LibraryInterface* handler, LibraryTreeFilter* filter, QWidget* parent):
    QTreeView(parent),
    handler_(handler),
    filter_(filter)
{
    openHWDesignAction_ = makeAction(tr("Open HW Design"), tr("Open a HW design"), &LibraryTreeView::onOpenDesign);
    openSWDesignAction_ = makeAction(tr("Open SW Design"), tr("Open a SW design"), &LibraryTreeView::onOpenSWDesign);
    openMemoryDesignAction_ = makeAction(tr("Open Memory Design"), tr("Open a memory design"),
        &LibraryTreeView::onOpenMemoryDesign);
    openComponentAction_ = makeAction(tr("Open Component"), tr("Open component editor"),
        &LibraryTreeView::onOpenComponent);
    createNewDesignAction_ = makeAction(tr("New HW Design..."), tr("Create new HW design"),
        &LibraryTreeView::onCreateDesign);
    createNewSWDesignAction_ = makeAction(tr("New SW Design..."), tr("Create new SW design"),
        &LibraryTreeView::onCreateSWDesign);
    createNewSystemDesignAction_ = makeAction(tr("New System Design..."), tr("Create new system design"),
        &LibraryTreeView::onCreateSystemDesign);
    deleteAction_ = makeAction(tr("Delete Item..."), tr("Delete item from the library"),
        &LibraryTreeView::onDeleteAction);
    // Replaces the tool tip that makeAction has just set; the status tip keeps the shorter text.
    deleteAction_->setToolTip(tr("Delete the item from the library"));
    exportAction_ = makeAction(tr("Export..."), tr("Export item and it's sub-items to another location"),
        &LibraryTreeView::onExportAction);
    showErrorsAction_ = makeAction(tr("Show Errors..."), tr("Show all errors of the item"),
        &LibraryTreeView::onShowErrors);
    // Serves bus definitions and abstraction definitions alike. The three actions labelled Open
    // differ only in the signal that their slot emits.
    openBusAction_ = makeAction(tr("Open"), tr("Open"), &LibraryTreeView::onOpenBus);
    openCatalogAction_ = makeAction(tr("Open Catalog"), tr("Open a catalog"), &LibraryTreeView::onOpenCatalog);
    addSignalsAction_ = makeAction(tr("New Abstraction Definition..."),
        tr("Create new abstraction definition for the bus"), &LibraryTreeView::onAddSignals);
    openComDefAction_ = makeAction(tr("Open"), tr("Open"), &LibraryTreeView::onOpenComDef);
    openApiDefAction_ = makeAction(tr("Open"), tr("Open"), &LibraryTreeView::onOpenApiDef);
    openSystemAction_ = makeAction(tr("Open System Design"), tr("Open system design for editing"),
        &LibraryTreeView::onOpenSystemDesign);
    openXmlAction_ = makeAction(tr("Open XML File"), QString(), &LibraryTreeView::onOpenXml);
    openContainingFolderAction_ = makeAction(tr("Open Containing Folder"), QString(),
        &LibraryTreeView::onOpenContainingFolder);
    expandChilds_ = makeAction(tr("Expand Branches"), QString(), &LibraryTreeView::onExpandBranches);
    collapseChilds_ = makeAction(tr("Collapse Branches"), QString(), &LibraryTreeView::onCollapseBranches);
    expandAllAction_ = new QAction(tr("Expand All"), this);
    connect(expandAllAction_, &QAction::triggered, this, &QTreeView::expandAll, Qt::UniqueConnection);
    collapseAllAction_ = new QAction(tr("Collapse All"), this);
    connect(collapseAllAction_, &QAction::triggered, this, &QTreeView::collapseAll, Qt::UniqueConnection);

    setIconSize(QSize(20, 20));
    setSortingEnabled(true);
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A double click opens the document, so it must not start an editor in the row.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
}

// The view is the parent of the action, so the action survives each context menu that shows it. An
// empty tip leaves the status tip unset and Qt falls back to the action's text for the tool tip.
QAction* LibraryTreeView::makeAction(const QString& text, const QString& tip, void (LibraryTreeView::*slot)())
{
    auto* action = new QAction(text, this);
    if (!tip.isEmpty())
    {
        action->setStatusTip(tip);
        action->setToolTip(tip);
    }
    connect(action, &QAction::triggered, this, slot, Qt::UniqueConnection);
    return action;
}

// Without a current row the result is invalid, and slots that emit it unchecked pass that invalid
// index on to the receiver.
QModelIndex LibraryTreeView::currentSource() const
{
    return filter_->mapToSource(currentIndex());
}

// Needs a source index: the internal pointer of a filter index is not a LibraryItem. An invalid
// index gives a default VLNV, which callers sort out with isValid.
VLNV LibraryTreeView::vlnvOf(const QModelIndex& sourceIndex) const
{
    const auto* item = static_cast<const LibraryItem*>(sourceIndex.internalPointer());
    return sourceIndex.isValid() && item ? item->getVLNV() : VLNV();
}

// Opens the ancestors from the nearest one upwards, so that the row can be seen, but leaves the
// row's own state alone. An invalid index has no ancestors and simply clears the current row. The
// method of the base class is not virtual, so a call through a QTreeView pointer skips the
// expansion.
void LibraryTreeView::setCurrentIndex(const QModelIndex& index)
{
    for (QModelIndex ancestor = index.parent(); ancestor.isValid(); ancestor = ancestor.parent())
    {
        expand(ancestor);
    }
    QTreeView::setCurrentIndex(index);
}

QMenu* LibraryTreeView::createContextMenu()
{
    if (!currentIndex().isValid())
    {
        return nullptr;
    }

    const VLNV vlnv = vlnvOf(currentSource());
    auto* menu = new QMenu(this);
    // A row without a valid VLNV stands for no single document and gets only the entries further
    // down.
    if (vlnv.isValid())
    {
        // addDocumentEntries uses the document without a null check, so a missing one has to end
        // the menu here.
        if (!handler_->getModelReadOnly(vlnv))
        {
            delete menu;
            emit errorMessage(tr("Item not found in the library"));
            return nullptr;
        }
        addDocumentEntries(*menu, vlnv);
        menu->addSeparator();
        if (!handler_->isValid(vlnv))
        {
            menu->addAction(showErrorsAction_);
        }
        menu->addAction(openContainingFolderAction_);
        menu->addAction(openXmlAction_);
    }

    menu->addAction(exportAction_);
    menu->addAction(deleteAction_);
    menu->addSeparator();
    // The model of the view is the filter, so children that are filtered out don't count.
    if (model()->rowCount(currentIndex()) > 0)
    {
        menu->addAction(expandChilds_);
        menu->addAction(collapseChilds_);
    }
    menu->addAction(expandAllAction_);
    menu->addAction(collapseAllAction_);
    return menu;
}

// The caller must have checked that the handler has a document for this VLNV. The type is taken
// from the document itself, not from the VLNV passed in.
void LibraryTreeView::addDocumentEntries(QMenu& menu, const VLNV& vlnv)
{
    const QSharedPointer<const Document> document = handler_->getModelReadOnly(vlnv);
    switch (document->getVlnv().getType())
    {
    case VLNV::BUSDEFINITION:
        menu.addAction(openBusAction_);
        menu.addSeparator();
        menu.addMenu(tr("Add"))->addAction(addSignalsAction_);
        break;
    case VLNV::ABSTRACTIONDEFINITION:
        menu.addAction(openBusAction_);
        break;
    case VLNV::CATALOG:
        menu.addAction(openCatalogAction_);
        break;
    case VLNV::COMDEFINITION:
        menu.addAction(openComDefAction_);
        break;
    case VLNV::APIDEFINITION:
        menu.addAction(openApiDefAction_);
        break;
    case VLNV::COMPONENT:
        if (const auto component = document.dynamicCast<const Component>())
        {
            addComponentEntries(menu, *component);
        }
        break;
    default:
        break;
    }
}

// Builds the entries from the kind of implementation and the views. A hardware component with a
// hierarchical view gets the HW and memory design entries and all three kinds of new design under
// Add. Without that view it can add a HW or SW design, and a software component only a SW design.
void LibraryTreeView::addComponentEntries(QMenu& menu, const Component& component)
{
    menu.addAction(openComponentAction_);
    if (component.getImplementation() == CorvenaAttribute::SYSTEM)
    {
        if (component.hasSystemViews())
        {
            menu.addAction(openSystemAction_);
        }
        // A system component gets neither the SW design check nor an Add menu.
        return;
    }

    const bool hardware = component.getImplementation() == CorvenaAttribute::HW;
    const bool hierarchical = !component.getHierViews().isEmpty();
    if (hardware && hierarchical)
    {
        menu.addAction(openHWDesignAction_);
        menu.addAction(openMemoryDesignAction_);
    }
    if (hardware && component.hasSystemViews())
    {
        menu.addAction(openSystemAction_);
    }
    if (refersToSWDesign(component))
    {
        menu.addAction(openSWDesignAction_);
    }
    menu.addSeparator();
    QMenu* add = menu.addMenu(tr("Add"));
    if (hardware)
    {
        add->addAction(createNewDesignAction_);
        if (hierarchical)
        {
            add->addAction(createNewSystemDesignAction_);
        }
    }
    add->addAction(createNewSWDesignAction_);
}

// Looks up the design behind each view by the view's name and stops at the first software one. A
// view whose reference leads to no document is passed over.
bool LibraryTreeView::refersToSWDesign(const Component& component)
{
    const QSharedPointer<Model> model = component.getModel();
    for (const QSharedPointer<View>& view : *component.getViews())
    {
        const QSharedPointer<const Document> design = handler_->getModelReadOnly(model->getHierRef(view->name()));
        if (design && design->getImplementation() == CorvenaAttribute::SW)
        {
            return true;
        }
    }
    return false;
}

// The menu is for the current row, not for the event's position. With the mouse the two agree,
// because the press has already made the row under the pointer current.
void LibraryTreeView::contextMenuEvent(QContextMenuEvent* event)
{
    event->accept();
    if (QMenu* menu = createContextMenu())
    {
        // popup returns while the menu is still open, so the menu has to delete itself; otherwise
        // each request would leave one more child in the view.
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(event->globalPos());
    }
}

void LibraryTreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (!currentIndex().isValid())
    {
        return;
    }
    // Emitted for a row of any kind. The widget connects this signal to the same slot as the other
    // document types, so no choice by type is needed here.
    emit openComponent(currentSource());
    QTreeView::mouseDoubleClickEvent(event);
}

// Prepares a possible drag, makes the row current and lets a left click anywhere on a row open or
// close it.
void LibraryTreeView::mousePressEvent(QMouseEvent* event)
{
    startPos_ = event->pos();
    const QModelIndex index = indexAt(startPos_);
    if (event->button() == Qt::LeftButton)
    {
        // Kept as a source index for mouseMoveEvent, which must drag the row that was pressed and
        // not the one the pointer has reached since.
        dragIndex_ = filter_->mapToSource(index);
    }
    // A press on empty space gives an invalid index and so clears the current row.
    setCurrentIndex(index);

    const bool wasExpanded = isExpanded(index);
    QTreeView::mousePressEvent(event);
    // The base class toggles the branch itself when its arrow is pressed, and a second toggle
    // would undo that. For a closed row, a press on the text leaves it closed after the base call,
    // so it is opened here; a press on the arrow has already opened it, the states differ and
    // nothing more happens.
    if (event->button() == Qt::LeftButton && index.isValid() && isExpanded(index) == wasExpanded)
    {
        setExpanded(index, !wasExpanded);
    }
}

// Reports the row under the pointer at release, which may differ from the pressed one. Empty space
// and rows without a valid VLNV report nothing.
void LibraryTreeView::mouseReleaseEvent(QMouseEvent* event)
{
    const VLNV vlnv = vlnvOf(filter_->mapToSource(indexAt(event->pos())));
    if (vlnv.isValid())
    {
        emit itemSelected(vlnv);
    }
    QTreeView::mouseReleaseEvent(event);
}

QMimeData* LibraryTreeView::createDragData(const VLNV& vlnv)
{
    auto* data = new QMimeData;
    data->setImageData(QVariant::fromValue(vlnv));
    return data;
}

void LibraryTreeView::mouseMoveEvent(QMouseEvent* event)
{
    // Small movements during a click must not start a drag. With a start distance of 10, a move
    // from (10, 10) to (16, 15) counts 6 + 5 = 11 and starts one.
    if ((event->buttons() & Qt::LeftButton)
        && (event->pos() - startPos_).manhattanLength() >= QApplication::startDragDistance())
    {
        const VLNV vlnv = vlnvOf(dragIndex_);
        if (vlnv.isValid())
        {
            auto* drag = new QDrag(this);
            drag->setMimeData(createDragData(vlnv));
            // Blocks until the drop or its cancellation. The drag object owns the MIME data.
            drag->exec(Qt::CopyAction | Qt::MoveAction | Qt::LinkAction);
        }
    }
    QTreeView::mouseMoveEvent(event);
}

void LibraryTreeView::openUrl(const QUrl& url)
{
    if (!UserDialogs::instance().openUrl(url))
    {
        emit errorMessage(UserDialogs::openUrlFailedMessage(url));
    }
}

void LibraryTreeView::onOpenXml()
{
    const VLNV vlnv = vlnvOf(currentSource());
    if (vlnv.isValid())
    {
        openUrl(QUrl::fromLocalFile(handler_->getPath(vlnv)));
    }
}

void LibraryTreeView::onOpenContainingFolder()
{
    const VLNV vlnv = vlnvOf(currentSource());
    if (vlnv.isValid())
    {
        // For a document at /lib/a/a.xml this opens /lib/a.
        openUrl(QUrl::fromLocalFile(QFileInfo(handler_->getPath(vlnv)).absolutePath()));
    }
}

void LibraryTreeView::onExpandBranches()
{
    // The helper only touches descendants, so the row itself is opened separately.
    // onCollapseBranches leaves the row as it is.
    expand(currentIndex());
    setChildrenExpandStates(currentIndex(), true);
}

void LibraryTreeView::onCollapseBranches()
{
    setChildrenExpandStates(currentIndex(), false);
}

// Walks the whole subtree depth first through the filter, so hidden rows keep their state. A row
// without children ends the recursion.
void LibraryTreeView::setChildrenExpandStates(const QModelIndex& index, bool expanded)
{
    if (!index.isValid())
    {
        return;
    }
    for (int row = 0; row < model()->rowCount(index); ++row)
    {
        const QModelIndex child = model()->index(row, 0, index);
        setExpanded(child, expanded);
        setChildrenExpandStates(child, expanded);
    }
}

// Goes by the selection, not by the current row: with nothing selected it emits nothing. Single
// selection keeps it to one signal at most.
void LibraryTreeView::onOpenMemoryDesign()
{
    for (const QModelIndex& index : selectedIndexes())
    {
        emit openMemoryDesign(filter_->mapToSource(index));
    }
}

// These slots only forward the current row as a source index. They check neither its validity nor
// the document's type, which the context menu has settled by the actions it offers.
void LibraryTreeView::onOpenDesign() { emit openDesign(currentSource()); }
void LibraryTreeView::onOpenSWDesign() { emit openSWDesign(currentSource()); }
void LibraryTreeView::onOpenSystemDesign() { emit openSystemDesign(currentSource()); }
void LibraryTreeView::onOpenComponent() { emit openComponent(currentSource()); }
void LibraryTreeView::onCreateComponent() { emit createNewComponent(currentSource()); }
void LibraryTreeView::onCreateDesign() { emit createNewDesign(currentSource()); }
void LibraryTreeView::onCreateSWDesign() { emit createNewSWDesign(currentSource()); }
void LibraryTreeView::onCreateSystemDesign() { emit createNewSystemDesign(currentSource()); }
void LibraryTreeView::onDeleteAction() { emit deleteItem(currentSource()); }
void LibraryTreeView::onExportAction() { emit exportItem(currentSource()); }
void LibraryTreeView::onShowErrors() { emit showErrors(currentSource()); }
void LibraryTreeView::onOpenBus() { emit openBus(currentSource()); }
void LibraryTreeView::onOpenCatalog() { emit openCatalog(currentSource()); }
void LibraryTreeView::onAddSignals() { emit createAbsDef(currentSource()); }
void LibraryTreeView::onOpenComDef() { emit openComDef(currentSource()); }
void LibraryTreeView::onOpenApiDef() { emit openApiDef(currentSource()); }
void LibraryTreeView::onCreateBus() { emit createBus(currentSource()); }
void LibraryTreeView::onCreateComDef() { emit createComDef(currentSource()); }
void LibraryTreeView::onCreateApiDef() { emit createApiDef(currentSource()); }
