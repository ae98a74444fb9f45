/*
 * Turns the library's documents into a tree of HierarchyItem nodes and serves that tree to Qt
 * views. onResetModel builds the tree in two passes; after that the read methods find the item
 * behind an index through its internal pointer, and an invalid index stands for the hidden root.
 * The slots that take an index change nothing in the tree: they read the item and emit a signal
 * that names a document. The tree changes only in onResetModel and onRemoveVLNV, both between
 * beginResetModel and endResetModel, while onDocumentSaved just updates the validity of existing
 * items.
 */
#include "HierarchyModel.h"

#include "ComponentQueries.h"
#include "HierarchyItem.h"
#include "LibraryData.h"
#include "LibraryHandler.h"

#include <docmodel/common/Document.h>
#include <docmodel/definitions/AbstractionDefinition.h>

#include <QBrush>
#include <QIcon>

#include <algorithm>

HierarchyModel::HierarchyModel(LibraryData* libraryData, LibraryHandler* library, QObject* parent):
    QAbstractItemModel(parent),
    libraryData_(libraryData),
    library_(library)
{
    if (library_)
    {
        // Messages travel up a chain: from the root item to this model, and from here to the
        // library handler.
        connect(this, &HierarchyModel::errorMessage, library_, &LibraryHandler::errorMessage, Qt::UniqueConnection);
        connect(this, &HierarchyModel::noticeMessage, library_, &LibraryHandler::noticeMessage, Qt::UniqueConnection);
    }
    // Makes the root before the constructor returns. The other methods use rootItem_ without a
    // null test and rely on this call.
    onResetModel();
}

HierarchyItem* HierarchyModel::getRoot() const
{
    return rootItem_;
}

// The result is the length of the list once the root has searched, not the number the root's own
// getOwners returns.
int HierarchyModel::getOwners(QList<VLNV>& owners, const VLNV& vlnv) const
{
    rootItem_->getOwners(owners, vlnv);
    return owners.size();
}

void HierarchyModel::getChildren(QList<VLNV>& children, const VLNV& vlnv) const
{
    rootItem_->getChildren(children, vlnv);
}

// Builds the whole tree anew. The first pass gives documents a top-level row each; the second also
// puts each abstraction definition below the bus definitions it refers to. The second must wait,
// because getItems may list an abstraction definition before its bus.
void HierarchyModel::onResetModel()
{
    // Indexes held by views carry raw item pointers, so the reset has to be announced before the
    // first item is touched.
    beginResetModel();
    if (rootItem_)
    {
        // The root object itself is kept, so pointers from getRoot and the two connections made
        // below stay good across resets.
        rootItem_->clear();
    }
    else
    {
        rootItem_ = new HierarchyItem(library_, this);
        connect(rootItem_, &HierarchyItem::errorMessage, this, &HierarchyModel::errorMessage, Qt::UniqueConnection);
        connect(rootItem_, &HierarchyItem::noticeMessage, this, &HierarchyModel::noticeMessage, Qt::UniqueConnection);
    }

    QList<VLNV> abstractionDefinitions;
    for (const VLNV& vlnv : libraryData_->getItems())
    {
        // A document whose model cannot be had gets no row and takes no part in the second pass.
        if (!library_->getModelReadOnly(vlnv))
        {
            continue;
        }
        switch (library_->getDocumentType(vlnv))
        {
        case VLNV::ABSTRACTIONDEFINITION:
            // Remembered for the second pass, and still given a top-level row of its own, so it
            // can be found even if no bus matches.
            abstractionDefinitions.append(vlnv);
            rootItem_->createChild(vlnv);
            break;
        case VLNV::BUSDEFINITION:
        case VLNV::COMPONENT:
        case VLNV::CATALOG:
        case VLNV::COMDEFINITION:
        case VLNV::APIDEFINITION:
            rootItem_->createChild(vlnv);
            break;
        // Types not listed get no top-level row; they can enter the tree only within the subtree
        // of another item.
        default:
            break;
        }
    }

    // One index of the tree, in pre-order, in place of a search per abstraction definition. The
    // items that get children here are bus definitions, which are never indexed twice.
    const QMultiHash<QString, HierarchyItem*> index = rootItem_->indexItems();
    // The index is a snapshot: children added in this loop are not in it, so the loop never meets
    // its own additions.
    for (const VLNV& abstraction : qAsConst(abstractionDefinitions))
    {
        const auto definition = library_->getModelReadOnly(abstraction).dynamicCast<const AbstractionDefinition>();
        if (!definition)
        {
            continue;
        }
        // The key is case-folded, so a reference matches a bus whose name differs only in letter
        // case. The same bus may sit in several places, and each of them gets the child.
        QList<HierarchyItem*> buses = index.values(HierarchyItem::keyOf(definition->getBusType()));
        // values() gives the last inserted first; pre-order is the insertion order.
        std::reverse(buses.begin(), buses.end());
        for (HierarchyItem* bus : qAsConst(buses))
        {
            // The index holds the root as well. Should its key match, adding there would try to
            // list the abstraction definition at the top level a second time.
            if (bus != rootItem_)
            {
                bus->createChild(abstraction);
            }
        }
    }
    // Runs last, so that it sees the finished tree, the children of the second pass included.
    rootItem_->markDuplicates();
    endResetModel();
}

// An invalid index gives the root, as Qt uses it for the parent of top-level rows. A caller that
// means a real row must therefore test isValid first, or it would act on the root.
HierarchyItem* HierarchyModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<HierarchyItem*>(index.internalPointer()) : rootItem_;
}

QModelIndex HierarchyModel::index(int row, int column, const QModelIndex& parent) const
{
    // Checks row and column against rowCount and columnCount, so getChild is asked only for rows
    // that exist.
    if (!hasIndex(row, column, parent))
    {
        return QModelIndex();
    }
    HierarchyItem* child = itemOf(parent)->getChild(row);
    // Both columns of a row carry the same item pointer; itemOf does not depend on the column.
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex HierarchyModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
    {
        return QModelIndex();
    }
    HierarchyItem* parentItem = itemOf(child)->parentItem();
    // A child of the root reports no parent, since the root has no index of its own. A parent
    // without a row number cannot be given an index either.
    if (!parentItem || parentItem == rootItem_ || parentItem->row() < 0)
    {
        return QModelIndex();
    }
    // Column 0, because rowCount and hasChildren grant children to that column alone.
    return createIndex(parentItem->row(), 0, parentItem);
}

int HierarchyModel::rowCount(const QModelIndex& parent) const
{
    return parent.column() > 0 ? 0 : itemOf(parent)->getNumberOfChildren();
}

int HierarchyModel::columnCount(const QModelIndex&) const
{
    return 2;
}

bool HierarchyModel::hasChildren(const QModelIndex& parent) const
{
    return parent.column() > 0 ? false : itemOf(parent)->getNumberOfChildren() > 0;
}

QVariant HierarchyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
    {
        return QVariant();
    }
    if (section == 0)
    {
        return tr("Library items");
    }
    return section == 1 ? QVariant(tr("Instances")) : QVariant();
}

Qt::ItemFlags HierarchyModel::flags(const QModelIndex& index) const
{
    if (!index.isValid() || index.column() != 0)
    {
        // The instance column can be neither selected nor enabled, so selecting a row means
        // selecting its cell in column 0.
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant HierarchyModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }

    const HierarchyItem* item = itemOf(index);
    const VLNV vlnv = item->getVLNV();
    switch (role)
    {
    case Qt::DisplayRole:
        if (index.column() == 0)
        {
            return vlnv.isValid() ? QVariant(vlnv.toString(":")) : QVariant(QString());
        }
        if (item->getType() == HierarchyItem::COMPONENT && item->parentItem())
        {
            // The count belongs to the place, not to the component, so the parent is asked. A
            // component placed three times in one design and once in another shows 3 in the first
            // row and 1 in the second. A count of 0 leaves the cell empty.
            const int count = item->parentItem()->getInstanceCount(vlnv);
            return count > 0 ? QVariant(count) : QVariant(QString());
        }
        return QVariant(QString());
    case Qt::ForegroundRole:
        return QBrush(item->isValid() ? QColor(Qt::black) : QColor(Qt::red));
    case Qt::ToolTipRole:
        return toolTip(item);
    case Qt::DecorationRole:
        return index.column() == 0 ? QVariant(QIcon(iconPath(item))) : QVariant();
    default:
        return QVariant();
    }
}

// Builds rich text, hence the tags and line breaks. Without a document or a description that
// section is left out, and the rest is still shown.
QString HierarchyModel::toolTip(const HierarchyItem* item) const
{
    const VLNV vlnv = item->getVLNV();
    QString text = QStringLiteral("<b>Vendor:</b> ") + vlnv.getVendor() + QStringLiteral("<br>")
        + QStringLiteral("<b>Library:</b> ") + vlnv.getLibrary() + QStringLiteral("<br>")
        + QStringLiteral("<b>Name:</b> ") + vlnv.getName() + QStringLiteral("<br>")
        + QStringLiteral("<b>Version:</b> ") + vlnv.getVersion() + QStringLiteral("<br>");
    const QSharedPointer<const Document> document = library_->getModelReadOnly(vlnv);
    if (document && !document->getDescription().isEmpty())
    {
        text += QStringLiteral("<br><b>Description:</b><br>") + document->getDescription();
    }
    // arg works on the last literal only, as it binds before the plus. A description that happens
    // to contain %1 is thus left as it is.
    return text + QStringLiteral("<br><b>File Path:</b><br>%1").arg(libraryData_->getPath(vlnv));
}

QString HierarchyModel::iconPath(const HierarchyItem* item)
{
    const QString folder = QStringLiteral(":/icons/common/graphics/");
    switch (item->getType())
    {
    case HierarchyItem::COMPONENT:
    {
        const QSharedPointer<const Document> component = item->getComponent();
        // A component without a document counts as hardware. Both view tests then fail as well, so
        // it ends up with hw-component.png.
        const CorvenaAttribute::Implementation implementation =
            component ? component->getImplementation() : CorvenaAttribute::HW;
        if (implementation == CorvenaAttribute::SYSTEM)
        {
            return folder + QStringLiteral("system-component.png");
        }
        if (implementation == CorvenaAttribute::SW)
        {
            const bool withViews = component && ComponentQueries::hasViews(*component);
            return folder + (withViews ? QStringLiteral("hier-sw-component.png") : QStringLiteral("sw-component24x24.png"));
        }
        const bool hierarchical = component && ComponentQueries::isHierarchical(*component);
        return folder + (hierarchical ? QStringLiteral("hier-hw-component.png") : QStringLiteral("hw-component.png"));
    }
    case HierarchyItem::ABSTRACTION_DEFINITION:
        return folder + QStringLiteral("abs-def.png");
    case HierarchyItem::COM_DEFINITION:
        return folder + QStringLiteral("new-com_definition.png");
    case HierarchyItem::API_DEFINITION:
        return folder + QStringLiteral("new-api_definition.png");
    case HierarchyItem::HW_DESIGN:
        return folder + QStringLiteral("hw-design.png");
    case HierarchyItem::SW_DESIGN:
        return folder + QStringLiteral("sw-design24x24.png");
    case HierarchyItem::SYSTEM_DESIGN:
        return folder + QStringLiteral("system-design.png");
    case HierarchyItem::CATALOG:
        return folder + QStringLiteral("catalog.png");
    // Reached by bus definitions, and by the root, which no view asks for.
    default:
        return folder + QStringLiteral("new-bus.png");
    }
}

// A design is opened through the component that contains it: the signal carries the owner's VLNV
// and the name of the view. For a hardware design below component C with the view name "rtl",
// openDesign(C, "rtl") is emitted. A top-level item has the root as owner, which is no component,
// so an error message goes out instead.
void HierarchyModel::onOpenDesign(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    const HierarchyItem* item = itemOf(index);
    const HierarchyItem* owner = item->parentItem();
    if (!owner || owner == rootItem_)
    {
        emit errorMessage(tr("Design did not have containing component and could not be opened."));
        return;
    }
    switch (item->getType())
    {
    case HierarchyItem::HW_DESIGN:
        emit openDesign(owner->getVLNV(), item->getViewName());
        break;
    case HierarchyItem::SW_DESIGN:
        emit openSWDesign(owner->getVLNV(), item->getViewName());
        break;
    case HierarchyItem::SYSTEM_DESIGN:
        emit openSystemDesign(owner->getVLNV(), item->getViewName());
        break;
    default:
        break;
    }
}

void HierarchyModel::onOpenMemoryDesign(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return;
    }
    const HierarchyItem* item = itemOf(index);
    const HierarchyItem* owner = item->parentItem();
    if (!owner || owner == rootItem_)
    {
        emit errorMessage(tr("Design did not have containing component and could not be opened."));
        return;
    }
    // The item type is not tested here. HierarchyView adds the matching menu entry to hardware
    // designs only.
    emit openMemoryDesign(owner->getVLNV(), item->getViewName());
}

void HierarchyModel::onOpenItem(const QModelIndex& index)
{
    if (index.isValid() && itemOf(index)->getVLNV().isValid())
    {
        emit editItem(itemOf(index)->getVLNV());
    }
}

// Changes the type on a copy, so the item keeps its own VLNV. An invalid index would yield the
// root's VLNV; the callers rule that out first.
VLNV HierarchyModel::typedVLNV(const QModelIndex& index, VLNV::IPXactType type) const
{
    VLNV vlnv = itemOf(index)->getVLNV();
    vlnv.setType(type);
    return vlnv;
}

void HierarchyModel::onCreateNewDesign(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit createDesign(typedVLNV(index, VLNV::COMPONENT));
    }
}

void HierarchyModel::onCreateNewSWDesign(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit createSWDesign(typedVLNV(index, VLNV::COMPONENT));
    }
}

void HierarchyModel::onCreateNewSystemDesign(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit createSystemDesign(typedVLNV(index, VLNV::COMPONENT));
    }
}

void HierarchyModel::onCreateNewAbsDef(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit createAbsDef(typedVLNV(index, VLNV::BUSDEFINITION));
    }
}

void HierarchyModel::onExportItem(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit exportItem(itemOf(index)->getVLNV());
    }
}

void HierarchyModel::onDeleteItem(const QModelIndex& index)
{
    if (index.isValid())
    {
        // The signal takes a list, so the single VLNV is wrapped in one. The rows stay until
        // onRemoveVLNV is called.
        emit removeVLNV({itemOf(index)->getVLNV()});
    }
}

void HierarchyModel::onShowErrors(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit showErrors(itemOf(index)->getVLNV());
    }
}

// A document can sit in several places of the tree, so one full reset covers them all in place of
// a row removal for each. As with any reset, views lose their expansion and selection.
void HierarchyModel::onRemoveVLNV(const VLNV& vlnv)
{
    if (!vlnv.isValid())
    {
        return;
    }
    beginResetModel();
    rootItem_->removeItems(vlnv);
    endResetModel();
}

// Refreshes validity, and with it the text colour, in every place where the document occurs.
// Children are not rebuilt: if the saved document now uses other documents, that shows only after
// onResetModel.
void HierarchyModel::onDocumentSaved(const VLNV& vlnv)
{
    const bool valid = library_->isValid(vlnv);
    for (HierarchyItem* item : rootItem_->findItems(vlnv))
    {
        // Without a row number no index can be made, so there is nothing to report to the views.
        if (item->row() < 0)
        {
            continue;
        }
        item->setValidity(valid);
        // Tell the views, as the tree model does for its saved item.
        const QModelIndex index = createIndex(item->row(), 0, item);
        emit dataChanged(index, index);
    }
}
