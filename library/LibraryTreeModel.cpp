/*
 * Presents the LibraryItem tree to Qt's views as a one-column model and keeps it in step with the
 * library. An index carries its LibraryItem as internal pointer, and an invalid index stands for
 * the root. Resets, additions and removals change the items between Qt's begin and end calls and
 * then emit refreshDialer, while a saved document has its validity flags refreshed. Requests from
 * the views run the other way: slots turn an index into VLNVs and emit a signal, leaving the tree
 * as it is.
 */
#include "LibraryTreeModel.h"

#include "ComponentQueries.h"
#include "LibraryData.h"
#include "LibraryHandler.h"
#include "LibraryItem.h"

#include <docmodel/common/Document.h>

#include <QBrush>
#include <QIcon>

LibraryTreeModel::LibraryTreeModel(LibraryHandler* handler, LibraryData* dataSource, QObject* parent):
    QAbstractItemModel(parent),
    dataSource_(dataSource),
    handler_(handler)
{
    // The tree is filled and validated right here, so the data source and the handler, where
    // given, must already be able to answer getItems and isValid.
    onResetModel();
}

LibraryTreeModel::~LibraryTreeModel() = default;

LibraryItem* LibraryTreeModel::getRoot() const
{
    return rootItem_;
}

LibraryItem* LibraryTreeModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() ? static_cast<LibraryItem*>(index.internalPointer()) : rootItem_;
}

// An index needs a row, and the root has none (-1), so it maps to the invalid index that Qt uses
// for the top of a model.
QModelIndex LibraryTreeModel::indexOf(LibraryItem* item) const
{
    if (!item || item == rootItem_ || item->row() < 0)
    {
        return QModelIndex();
    }
    return createIndex(item->row(), 0, item);
}

QModelIndex LibraryTreeModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
    {
        return QModelIndex();
    }
    LibraryItem* child = itemOf(parent)->getChild(row);
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex LibraryTreeModel::parent(const QModelIndex& child) const
{
    if (!child.isValid())
    {
        return QModelIndex();
    }
    // A vendor's parent item is the root, which indexOf turns into the invalid index, making the
    // vendor a top-level row.
    LibraryItem* parentItem = itemOf(child)->parentItem();
    return indexOf(parentItem);
}

int LibraryTreeModel::rowCount(const QModelIndex& parent) const
{
    if (parent.column() > 0)
    {
        return 0;
    }
    return itemOf(parent)->getNumberOfChildren();
}

int LibraryTreeModel::columnCount(const QModelIndex&) const
{
    return 1;
}

bool LibraryTreeModel::hasChildren(const QModelIndex& parent) const
{
    if (parent.column() > 0)
    {
        return false;
    }
    return itemOf(parent)->getNumberOfChildren() > 0;
}

Qt::ItemFlags LibraryTreeModel::flags(const QModelIndex& index) const
{
    // The root is no item of the views; Qt's item models give it no flags.
    if (!index.isValid())
    {
        return Qt::NoItemFlags;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

QVariant LibraryTreeModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (section == 0 && orientation == Qt::Horizontal && role == Qt::DisplayRole)
    {
        return tr("Library items");
    }
    return QVariant();
}

QVariant LibraryTreeModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
    {
        return QVariant();
    }

    const LibraryItem* item = itemOf(index);
    switch (role)
    {
    case Qt::DisplayRole:
        return item->name();
    case Qt::ForegroundRole:
        return QBrush(item->isValid() ? QColor(Qt::black) : QColor(Qt::red));
    // Tool tips and icons describe a document, and just the version items stand for one.
    case Qt::ToolTipRole:
        return item->getLevel() == LibraryItem::VERSION ? QVariant(toolTip(item)) : QVariant();
    case Qt::DecorationRole:
        return item->getLevel() == LibraryItem::VERSION ? icon(item) : QVariant();
    default:
        return QVariant();
    }
}

QString LibraryTreeModel::toolTip(const LibraryItem* item) const
{
    const VLNV vlnv = item->getVLNV();
    QString text = QStringLiteral("<b>Vendor:</b> ") + vlnv.getVendor() + QStringLiteral("<br>")
        + QStringLiteral("<b>Library:</b> ") + vlnv.getLibrary() + QStringLiteral("<br>")
        + QStringLiteral("<b>Name:</b> ") + vlnv.getName() + QStringLiteral("<br>")
        + QStringLiteral("<b>Version:</b> ") + vlnv.getVersion() + QStringLiteral("<br>");

    const QSharedPointer<const Document> document = handler_->getModelReadOnly(vlnv);
    if (document && !document->getDescription().isEmpty())
    {
        text += QStringLiteral("<br><b>Description:</b><br>") + document->getDescription();
    }
    text += QStringLiteral("<br><b>File Path:</b><br>") + dataSource_->getPath(vlnv);
    return text;
}

QVariant LibraryTreeModel::icon(const LibraryItem* item) const
{
    const QString path = iconPath(item->getVLNV());
    return path.isEmpty() ? QVariant() : QVariant(QIcon(path));
}

QString LibraryTreeModel::iconPath(const VLNV& vlnv) const
{
    const QString folder = QStringLiteral(":/icons/common/graphics/");
    switch (vlnv.getType())
    {
    case VLNV::BUSDEFINITION:
        return folder + QStringLiteral("new-bus.png");
    case VLNV::COMPONENT:
        return folder + componentIcon(handler_->getModelReadOnly(vlnv));
    case VLNV::DESIGN:
    {
        const QSharedPointer<const Document> design = handler_->getModelReadOnly(vlnv);
        const bool software = design && design->getImplementation() == CorvenaAttribute::SW;
        return folder + (software ? QStringLiteral("sw-design24x24.png") : QStringLiteral("hw-design.png"));
    }
    case VLNV::DESIGNCONFIGURATION:
        return folder + QStringLiteral("configuration.png");
    case VLNV::ABSTRACTIONDEFINITION:
        return folder + QStringLiteral("abs-def.png");
    case VLNV::CATALOG:
        return folder + QStringLiteral("catalog.png");
    case VLNV::COMDEFINITION:
        return folder + QStringLiteral("new-com_definition.png");
    case VLNV::APIDEFINITION:
        return folder + QStringLiteral("new-api_definition.png");
    default:
        return QString();
    }
}

// A component without a model still gets the plain hardware icon. System components have one icon,
// hierarchical or not, and implementations other than SYSTEM and SW are drawn as hardware.
QString LibraryTreeModel::componentIcon(const QSharedPointer<const Document>& component) const
{
    if (!component)
    {
        return QStringLiteral("hw-component.png");
    }
    const bool hierarchical = ComponentQueries::isHierarchical(*component);
    switch (component->getImplementation())
    {
    case CorvenaAttribute::SYSTEM:
        return QStringLiteral("system-component.png");
    case CorvenaAttribute::SW:
        return hierarchical ? QStringLiteral("hier-sw-component.png") : QStringLiteral("sw-component24x24.png");
    default:
        return hierarchical ? QStringLiteral("hier-hw-component.png") : QStringLiteral("hw-component.png");
    }
}

// The root item is emptied, not replaced, so a pointer from getRoot stays good. Pointers to the
// items below it dangle afterwards; the reset makes the views drop the indexes that hold them.
void LibraryTreeModel::onResetModel()
{
    beginResetModel();
    if (rootItem_)
    {
        rootItem_->clear();
    }
    else
    {
        rootItem_ = new LibraryItem(tr("root"), this);
    }

    if (dataSource_)
    {
        for (const VLNV& vlnv : dataSource_->getItems())
        {
            rootItem_->createChild(vlnv, LibraryItem::ROOT);
        }
    }
    // The flags are set before endResetModel, so the views read current colours when they fetch
    // the data again.
    validate(rootItem_);
    endResetModel();
    emit refreshDialer();
}

// For a path not yet in the tree, findBranch gives the deepest existing item and createChild hangs
// the rest below it as one new row. With acme/lib/uart/1.0 present, acme/lib/spi/1.0 is announced
// as row 1 of lib and arrives as the item spi with its version below. A VLNV already present must
// return early, as findBranch would then give a branch to remove, not a place to insert.
void LibraryTreeModel::onAddVLNV(const VLNV& vlnv)
{
    if (!vlnv.isValid() || rootItem_->findItem(vlnv))
    {
        return;
    }

    LibraryItem* branch = rootItem_->findBranch(vlnv);
    const int row = branch->getNumberOfChildren();
    beginInsertRows(indexOf(branch), row, row);
    rootItem_->createChild(vlnv, LibraryItem::ROOT);
    endInsertRows();
    emit refreshDialer();
}

// Takes out the highest item that holds this document alone, so no empty vendor, library or name
// stays behind. If uart has versions 1.0 and 2.0, removing 2.0 takes out one version row; removing
// 1.0 after that takes uart along.
void LibraryTreeModel::onRemoveVLNV(const VLNV& vlnv)
{
    if (!vlnv.isValid() || !rootItem_->findItem(vlnv))
    {
        return;
    }
    removeLibraryItem(rootItem_->findBranch(vlnv));
}

void LibraryTreeModel::removeLibraryItem(LibraryItem* item)
{
    if (!item || item == rootItem_ || !item->parentItem())
    {
        return;
    }

    // The parent and the row are read first, because removeChild deletes the item.
    LibraryItem* parentItem = item->parentItem();
    const int row = item->row();
    beginRemoveRows(indexOf(parentItem), row, row);
    parentItem->removeChild(item);
    endRemoveRows();
    emit refreshDialer();
}

// If the vendor is in the tree, validation is limited to one branch: the highest that holds the
// document alone or, for a path not in the tree, its deepest existing item. Without the vendor the
// whole tree is validated.
void LibraryTreeModel::onDocumentSaved(const VLNV& vlnv)
{
    LibraryItem* item = rootItem_;
    if (rootItem_->findChildItem(LibraryItem::ROOT, vlnv))
    {
        item = rootItem_->findChildItem(LibraryItem::ROOT, vlnv)->findBranch(vlnv);
    }
    validate(item);
    if (item != rootItem_)
    {
        const QModelIndex index = indexOf(item);
        emit dataChanged(index, index, QVector<int>());
    }
    else if (rootItem_->getNumberOfChildren() > 0)
    {
        // The root has no index of its own: every top-level row may have changed.
        emit dataChanged(index(0, 0), index(rootItem_->getNumberOfChildren() - 1, 0), QVector<int>());
    }
}

// An item above the version level is valid when at least one document below it is. A name with a
// valid 1.0 and an invalid 2.0 shows in black and its 2.0 in red; a root without children is
// invalid.
bool LibraryTreeModel::validate(LibraryItem* item)
{
    bool valid = false;
    if (item->getLevel() == LibraryItem::VERSION)
    {
        valid = handler_ && handler_->isValid(item->getVLNV());
    }
    else
    {
        for (int i = 0; i < item->getNumberOfChildren(); ++i)
        {
            // Every child is visited, so every flag below is current.
            valid = validate(item->getChild(i)) || valid;
        }
    }
    item->setValid(valid);
    return valid;
}

namespace
{
// Items above the version level hold a default VLNV, so the open slots test isValid before they
// emit.
VLNV versionVLNV(const QModelIndex& index)
{
    if (!index.isValid())
    {
        return VLNV();
    }
    return static_cast<LibraryItem*>(index.internalPointer())->getVLNV();
}
}

void LibraryTreeModel::onOpenDocument(const QModelIndex& index)
{
    const VLNV vlnv = versionVLNV(index);
    if (vlnv.isValid())
    {
        emit editItem(vlnv);
    }
}

void LibraryTreeModel::onOpenDesign(const QModelIndex& index)
{
    const VLNV vlnv = versionVLNV(index);
    if (vlnv.isValid())
    {
        emit openDesign(vlnv);
    }
}

void LibraryTreeModel::onOpenMemoryDesign(const QModelIndex& index)
{
    const VLNV vlnv = versionVLNV(index);
    if (vlnv.isValid())
    {
        emit openMemoryDesign(vlnv);
    }
}

void LibraryTreeModel::onOpenSWDesign(const QModelIndex& index)
{
    const VLNV vlnv = versionVLNV(index);
    if (vlnv.isValid())
    {
        emit openSWDesign(vlnv);
    }
}

void LibraryTreeModel::onOpenSystemDesign(const QModelIndex& index)
{
    const VLNV vlnv = versionVLNV(index);
    if (vlnv.isValid())
    {
        emit openSystemDesign(vlnv);
    }
}

// Prefills the VLNV of a new document from a place in the tree. The name item uart under acme/lib
// gives vendor acme, library lib, name uart and the preset type, with the version left unset; on a
// version item the type of its document replaces the preset.
VLNV LibraryTreeModel::creationVLNV(const QModelIndex& index, VLNV::IPXactType presetType) const
{
    const LibraryItem* item = itemOf(index);
    VLNV vlnv;
    vlnv.setType(presetType);
    switch (item->getLevel())
    {
    case LibraryItem::VENDOR:
        vlnv.setVendor(item->name());
        break;
    case LibraryItem::LIBRARY:
        vlnv.setLibrary(item->name());
        break;
    case LibraryItem::NAME:
        vlnv.setName(item->name());
        break;
    case LibraryItem::VERSION:
        vlnv.setVersion(item->name());
        vlnv.setType(item->getVLNV().getType());
        break;
    default:
        break;
    }
    // A parent is never a version item, so fillVLNV adds the texts of the upper levels and leaves
    // the type alone.
    if (item->parentItem() && item->parentItem()->getLevel() != LibraryItem::ROOT)
    {
        item->parentItem()->fillVLNV(vlnv);
    }
    return vlnv;
}

// Defines one slot: a valid index becomes a prefilled VLNV that goes out with the named signal.
// The type is given without its VLNV scope, which the macro adds.
#define CREATE_SLOT(slotName, type, signalName)                 \
    void LibraryTreeModel::slotName(const QModelIndex& index)   \
    {                                                           \
        if (index.isValid())                                    \
        {                                                       \
            emit signalName(creationVLNV(index, VLNV::type));   \
        }                                                       \
    }

// The preset need not be the kind to be created: onCreateAbsDef starts from a bus definition, and
// the design slots start from a component.
CREATE_SLOT(onCreateBus, BUSDEFINITION, createBus)
CREATE_SLOT(onCreateAbsDef, BUSDEFINITION, createAbsDef)
CREATE_SLOT(onCreateComDef, COMDEFINITION, createComDef)
CREATE_SLOT(onCreateApiDef, APIDEFINITION, createApiDef)
CREATE_SLOT(onCreateNewComponent, COMPONENT, createComponent)
CREATE_SLOT(onCreateNewDesign, COMPONENT, createDesign)
CREATE_SLOT(onCreateNewSWDesign, COMPONENT, createSWDesign)
CREATE_SLOT(onCreateNewSystemDesign, COMPONENT, createSystemDesign)

#undef CREATE_SLOT

void LibraryTreeModel::onExportItem(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit exportItems(itemOf(index)->getVLNVs());
    }
}

// Just asks for the removal, with the VLNVs at or below the item; the rows stay until onRemoveVLNV
// or a reset takes them out.
void LibraryTreeModel::onDeleteItem(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit removeVLNV(itemOf(index)->getVLNVs());
    }
}

void LibraryTreeModel::onShowErrors(const QModelIndex& index)
{
    if (index.isValid())
    {
        emit showErrors(itemOf(index)->getVLNV());
    }
}
