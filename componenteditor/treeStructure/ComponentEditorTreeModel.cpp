/*
 * Serves a tree of ComponentEditorItem objects to Qt views, with the raw item pointer as the
 * internal pointer of each index and the invalid index standing for the root. Structural edits go
 * through addItem, removeItem and moveItem, which check the rows, open a Qt notification, let the
 * parent item change its own list and close the notification. The foreground role also records in
 * shownValidity_ the validity a row was painted with. After a content change, a zero-delay timer
 * compares these records with the current validity and announces the rows that differ.
 */
#include "ComponentEditorTreeModel.h"

#include "ComponentEditorItem.h"
#include "ComponentEditorRootItem.h"

#include <QColor>
#include <QTimer>

ComponentEditorTreeModel::ComponentEditorTreeModel(QObject* parent) :
    QAbstractItemModel(parent)
{
}

ComponentEditorTreeModel::~ComponentEditorTreeModel()
{
    // The root is also a child object of the model: let go of it as an object child, so that only
    // its last shared owner deletes it, whoever that is.
    if (rootItem_)
    {
        rootItem_->setParent(nullptr);
    }
    rootItem_.clear();
}

void ComponentEditorTreeModel::setRootItem(QSharedPointer<ComponentEditorRootItem> root)
{
    beginResetModel();
    // Setting the same root again must leave its object parent in place, so only a root that is
    // really replaced is detached.
    if (rootItem_ && rootItem_ != root)
    {
        rootItem_->setParent(nullptr);
    }
    rootItem_ = root;
    // The keys are raw pointers, so records of the old tree must not outlive it: a new item
    // allocated at an old address would inherit a stale value.
    shownValidity_.clear();
    endResetModel();
}

ComponentEditorRootItem* ComponentEditorTreeModel::rootItem() const
{
    return rootItem_.data();
}

QModelIndex ComponentEditorTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    // hasIndex asks rowCount and columnCount, so child() is reached only with an existing row and
    // column 0.
    if (!hasIndex(row, column, parent))
    {
        return QModelIndex();
    }
    ComponentEditorItem* parentItem = itemOf(parent);
    if (!parentItem)
    {
        return QModelIndex();
    }
    QSharedPointer<ComponentEditorItem> childItem = parentItem->child(row);
    if (!childItem)
    {
        return QModelIndex();
    }
    return createIndex(row, column, childItem.data());
}

QModelIndex ComponentEditorTreeModel::parent(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        return QModelIndex();
    }
    auto item = static_cast<ComponentEditorItem*>(index.internalPointer());
    ComponentEditorItem* parentItem = item->parentItem();
    // An item directly below the root has a parent without a parent of its own. Its parent index
    // is the invalid one, matching itemOf, which turns the invalid index back into the root.
    if (!parentItem || !parentItem->parentItem())
    {
        return QModelIndex();
    }
    const int row = parentItem->parentItem()->indexOf(parentItem);
    if (row < 0)
    {
        return QModelIndex();
    }
    return createIndex(row, 0, parentItem);
}

int ComponentEditorTreeModel::rowCount(const QModelIndex& parent) const
{
    // By Qt convention only the first column carries children; the column of an invalid index is
    // -1, so the root passes.
    if (parent.column() > 0)
    {
        return 0;
    }
    ComponentEditorItem* parentItem = itemOf(parent);
    return parentItem ? parentItem->childCount() : 0;
}

int ComponentEditorTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool ComponentEditorTreeModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant ComponentEditorTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }
    auto item = static_cast<ComponentEditorItem*>(index.internalPointer());
    switch (role)
    {
    case Qt::DisplayRole:
    {
        const QString text = item->text();
        // The placeholder counts as the row's text for every reader of this role, so the search by
        // text and the proxy's hidden list also see it.
        return text.isEmpty() ? tr("unnamed") : text;
    }
    case Qt::DecorationRole:
        return item->hasIcon() ? QVariant(item->getIcon()) : QVariant();
    case Qt::ToolTipRole:
        return item->getTooltip();
    case Qt::FontRole:
        return item->getFont();
    case Qt::ForegroundRole:
    {
        const bool valid = item->isValid();
        // The record is made while a view asks for the colour, which is why the map is mutable. A
        // row never asked for its foreground has no record, and no validity change is announced
        // for it.
        shownValidity_.insert(item, valid);
        if (!valid)
        {
            return QColor(Qt::red);
        }
        return QColor(item->highlight() ? Qt::blue : Qt::black);
    }
    default:
        return QVariant();
    }
}

Qt::ItemFlags ComponentEditorTreeModel::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsSelectable | Qt::ItemIsEnabled : Qt::NoItemFlags;
}

QModelIndex ComponentEditorTreeModel::getIndexOfItem(ComponentEditorItem* item) const
{
    if (!item || !item->parentItem())
    {
        return QModelIndex();
    }
    const int row = item->parentItem()->indexOf(item);
    if (row < 0)
    {
        return QModelIndex();
    }
    return createIndex(row, 0, item);
}

QModelIndex ComponentEditorTreeModel::findIndexByIdentifierChain(const QVector<QString>& identifierChain) const
{
    QModelIndex current;
    for (const QString& text : identifierChain)
    {
        // A miss returns the parent passed in, which is how a text gets skipped. For the chain
        // "Views", "nothing", "flat", the second step stays on Views and "flat" is then looked for
        // among its children. An empty chain gives the invalid index.
        current = findChildIndexByText(text, current);
    }
    return current;
}

QModelIndex ComponentEditorTreeModel::findChildIndexByText(const QString& text, const QModelIndex& parent) const
{
    const int rows = rowCount(parent);
    for (int i = 0; i < rows; ++i)
    {
        const QModelIndex childIndex = index(i, 0, parent);
        if (childIndex.isValid() &&
            childIndex.data(Qt::DisplayRole).toString().compare(text, Qt::CaseInsensitive) == 0)
        {
            return childIndex;
        }
    }
    return parent;
}

void ComponentEditorTreeModel::onContentChanged(ComponentEditorItem* item)
{
    // The root has no row to repaint.
    const QModelIndex itemIndex = getIndexOfItem(item);
    if (itemIndex.isValid())
    {
        emit dataChanged(itemIndex, itemIndex);
    }
    // Runs for the root too: its edit repaints no row of its own but may change the validity of
    // others.
    checkShownValidity();
}

void ComponentEditorTreeModel::addItem(ComponentEditorItem* parentItem, int childIndex)
{
    // An index equal to the child count appends: with 3 children, 0 to 3 are accepted.
    if (!parentItem || childIndex < 0 || childIndex > parentItem->childCount())
    {
        return;
    }
    const QModelIndex parentIndex = getIndexOfItem(parentItem);
    beginInsertRows(parentIndex, childIndex, childIndex);
    parentItem->createChildItem(childIndex);
    endInsertRows();
    // The insertion happens below parentIndex and leaves that row where it is, so the index taken
    // before it still fits.
    emit expandItem(parentIndex);
}

void ComponentEditorTreeModel::removeItem(ComponentEditorItem* parentItem, int childIndex)
{
    if (!parentItem || childIndex < 0 || childIndex >= parentItem->childCount())
    {
        return;
    }
    beginRemoveRows(getIndexOfItem(parentItem), childIndex, childIndex);
    // The records of the whole subtree go while its items can still be walked; after the removal
    // their pointers may dangle.
    forgetShownValidity(parentItem->child(childIndex).data());
    parentItem->removeChildItem(childIndex);
    endRemoveRows();
}

void ComponentEditorTreeModel::moveItem(ComponentEditorItem* parentItem, int childSource, int childtarget)
{
    // A null parent counts as having no children, so the range check below turns it away as well.
    const int count = parentItem ? parentItem->childCount() : 0;
    if (childSource == childtarget || childSource < 0 || childSource >= count || childtarget < 0 ||
        childtarget >= count)
    {
        return;
    }
    // Qt names the row before which the moved row lands: one further for a move downwards.
    const int destination = childSource < childtarget ? childtarget + 1 : childtarget;
    const QModelIndex parentIndex = getIndexOfItem(parentItem);
    // Moving row 1 to row 3 passes 4 as the destination, moving row 3 to row 1 passes 1. Data may
    // change only after Qt has accepted the move.
    if (!beginMoveRows(parentIndex, childSource, childSource, parentIndex, destination))
    {
        return;
    }
    // The item gets the final position, not Qt's destination: 3 in the first example, not 4.
    parentItem->moveChildItem(childSource, childtarget);
    endMoveRows();
}

void ComponentEditorTreeModel::setLocked(bool locked)
{
    if (rootItem_)
    {
        rootItem_->setLocked(locked);
    }
}

void ComponentEditorTreeModel::onSelectBusInterface(const QString& interfaceName)
{
    if (!rootItem_)
    {
        return;
    }
    QSharedPointer<ComponentEditorItem> interfaceItem = rootItem_->getBusInterfaceItem(interfaceName);
    if (interfaceItem)
    {
        emit selectItem(getIndexOfItem(interfaceItem.data()));
    }
}

void ComponentEditorTreeModel::onSelectItem(ComponentEditorItem* item)
{
    emit selectItem(getIndexOfItem(item));
}

// An edit reaches the model as several changed rows, one after the other: one check after them.
void ComponentEditorTreeModel::checkShownValidity()
{
    if (validityCheckPending_)
    {
        return;
    }
    validityCheckPending_ = true;
    // The timer fires once control is back in the event loop. With the model as context object,
    // the call is dropped if the model is destroyed first.
    QTimer::singleShot(0, this, &ComponentEditorTreeModel::announceValidityChanges);
}

void ComponentEditorTreeModel::announceValidityChanges()
{
    // Cleared before anything is emitted, so an edit made in answer to the announcements can
    // schedule a check of its own.
    validityCheckPending_ = false;
    if (!rootItem_ || shownValidity_.isEmpty())
    {
        return;
    }
    // Only rows a view has shown are asked again; the walk also drops rows that are gone.
    QHash<const ComponentEditorItem*, bool> kept;
    QVector<ComponentEditorItem*> changed;
    collectValidityChanges(rootItem_.data(), kept, changed);
    // The new records must be in place before the signals: a receiver may call data() at once,
    // which writes to shownValidity_, and a later assignment would overwrite that.
    shownValidity_ = kept;
    for (ComponentEditorItem* item : changed)
    {
        const QModelIndex index = getIndexOfItem(item);
        emit dataChanged(index, index, {Qt::ForegroundRole});
    }
}

void ComponentEditorTreeModel::collectValidityChanges(ComponentEditorItem* item,
    QHash<const ComponentEditorItem*, bool>& kept, QVector<ComponentEditorItem*>& changed) const
{
    for (int row = 0; row < item->childCount(); ++row)
    {
        ComponentEditorItem* child = item->child(row).data();
        const auto shown = shownValidity_.constFind(child);
        if (shown != shownValidity_.constEnd())
        {
            const bool valid = child->isValid();
            kept.insert(child, valid);
            if (valid != shown.value())
            {
                changed.append(child);
            }
        }
        // Descends below a child without a record too, since a deeper row may have one.
        collectValidityChanges(child, kept, changed);
    }
}

void ComponentEditorTreeModel::forgetShownValidity(ComponentEditorItem* item)
{
    if (!item)
    {
        return;
    }
    shownValidity_.remove(item);
    for (int row = 0; row < item->childCount(); ++row)
    {
        forgetShownValidity(item->child(row).data());
    }
}

ComponentEditorItem* ComponentEditorTreeModel::itemOf(const QModelIndex& index) const
{
    if (!index.isValid())
    {
        // Null as long as no root is set, so callers have to test the result.
        return rootItem_.data();
    }
    return static_cast<ComponentEditorItem*>(index.internalPointer());
}
