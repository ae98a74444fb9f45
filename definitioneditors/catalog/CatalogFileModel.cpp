/*
 * Presents a catalog's file lists as a tree of two levels, with fixed category rows on top and
 * file entries below them. The lists are held by shared pointer, and rows are added to and removed
 * from them in place. An entry's index carries a pointer to its file, and entryCategories_ leads
 * from that pointer back to the category, so the map has to change together with the lists.
 * Requests for a new entry and drops both end in addFile, which picks the category from the type
 * in the VLNV.
 */
#include "CatalogFileModel.h"

#include <common/UiColors.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/General.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/IpxactFile.h>
#include <library/UrlPattern.h>

#include <QFileInfo>
#include <QIcon>
#include <QMimeData>

namespace
{
// What a category row shows and which document type belongs under it. The table is addressed by
// category number, so its order has to agree with the category constants and with the order of the
// lists in bind.
struct CategoryInfo
{
    const char* name;
    const char* icon;
    VLNV::IPXactType type;
};

// The category names are the standard's group names, shown untranslated.
const CategoryInfo CATEGORIES[CatalogFileModel::CATEGORY_COUNT] = {
    {"Catalogs", ":icons/common/graphics/catalog.png", VLNV::CATALOG},
    {"Bus definitions", ":icons/common/graphics/new-bus.png", VLNV::BUSDEFINITION},
    {"Abstraction definitions", ":icons/common/graphics/abs-def.png", VLNV::ABSTRACTIONDEFINITION},
    {"Components", ":icons/common/graphics/hw-component.png", VLNV::COMPONENT},
    {"Abstractors", ":icons/common/graphics/connect.png", VLNV::ABSTRACTOR},
    {"Designs", ":icons/common/graphics/hw-design.png", VLNV::DESIGN},
    {"Design configurations", ":icons/common/graphics/configuration.png", VLNV::DESIGNCONFIGURATION},
    {"Generator chains", ":icons/common/graphics/generatorChain.png", VLNV::GENERATORCHAIN},
    {"Unknown", ":icons/common/graphics/exclamation--frame.png", VLNV::INVALID}};

// The format under which QMimeData keeps its image data, which is where dropMimeData finds the
// dragged VLNV.
const QString IMAGE_MIME_TYPE = QStringLiteral("application/x-qt-image");

// Returns -1 for a type that has no row. VLNV::INVALID does have one, so untyped entries go under
// "Unknown".
int categoryForType(VLNV::IPXactType type)
{
    for (int i = 0; i < CatalogFileModel::CATEGORY_COUNT; ++i)
    {
        if (CATEGORIES[i].type == type)
        {
            return i;
        }
    }
    return -1;
}
}

CatalogFileModel::CatalogFileModel(LibraryInterface* library, QObject* parent)
    : QAbstractItemModel(parent), library_(library)
{
    // Even without a catalog every category gets an empty list, so no list pointer is null before
    // the first refresh.
    bind(QSharedPointer<Catalog>(), Catalog::FileList(new QList<QSharedPointer<IpxactFile>>()));
}

void CatalogFileModel::refresh(QSharedPointer<Catalog> catalog)
{
    beginResetModel();
    // A new list here drops the unknown entries gathered for the previous catalog.
    bind(catalog, Catalog::FileList(new QList<QSharedPointer<IpxactFile>>()));
    endResetModel();
}

void CatalogFileModel::rebind(QSharedPointer<Catalog> catalog)
{
    beginResetModel();
    // The unknown entries are not among the lists taken from the catalog, so they are carried
    // over. value returns a copy of the shared pointer, which keeps the list alive while bind
    // clears categories_.
    bind(catalog, categories_.value(UNKNOWN));
    endResetModel();
}

void CatalogFileModel::setLocked(bool locked)
{
    locked_ = locked;
    for (int category = 0; category < categories_.size(); ++category)
    {
        const int entries = categories_.at(category)->size();
        // The entries' text colour depends on the lock and has to be fetched again. An empty
        // category is skipped, as its last row would be -1.
        if (entries > 0)
        {
            const QModelIndex parentIndex = index(category, 0);
            emit dataChanged(index(0, 0, parentIndex), index(entries - 1, COLUMN_COUNT - 1, parentIndex));
        }
    }
}

bool CatalogFileModel::isLocked() const
{
    return locked_;
}

VLNV::IPXactType CatalogFileModel::categoryType(int category)
{
    // Numbers out of range, -1 included, give INVALID; onAddItem relies on this when its index
    // belongs to no category.
    return category >= 0 && category < CATEGORY_COUNT ? CATEGORIES[category].type : VLNV::INVALID;
}

void CatalogFileModel::addFile(QSharedPointer<IpxactFile> file)
{
    const VLNV vlnv = file->getVlnv();
    // An empty identifier skips the duplicate check, so several blank entries can exist until they
    // are filled in.
    if (!vlnv.isEmpty() && contains(vlnv))
    {
        return;
    }
    // Kinds without a category (API and COM definitions) have no element in a catalog.
    const int category = categoryForType(vlnv.getType());
    if (category < 0)
    {
        return;
    }
    const int row = categories_.at(category)->size();
    beginInsertRows(index(category, 0), row, row);
    categories_.at(category)->append(file);
    // The map has to know the file before endInsertRows: views may ask for the new row's parent at
    // once, and parent finds it through this map.
    entryCategories_.insert(file.data(), category);
    endInsertRows();
    emit contentChanged();
}

bool CatalogFileModel::contains(const VLNV& vlnv) const
{
    for (const Catalog::FileList& list : categories_)
    {
        for (const QSharedPointer<IpxactFile>& file : *list)
        {
            if (file->getVlnv() == vlnv)
            {
                return true;
            }
        }
    }
    return false;
}

bool CatalogFileModel::isValidPath(const QString& path) const
{
    if (path.isEmpty())
    {
        return false;
    }
    // A URL is accepted by its form alone, without checking that its target exists.
    if (Utils::urlExpression().match(path).hasMatch())
    {
        return true;
    }
    QString absolute = path;
    if (QFileInfo(path).isRelative())
    {
        // Relative paths start from the catalog's own location in the library. With no catalog the
        // base is empty.
        const QString catalogPath = catalog_ ? library_->getPath(catalog_->getVlnv()) : QString();
        absolute = General::getAbsolutePath(catalogPath, path);
    }
    return !absolute.isEmpty() && QFileInfo::exists(absolute);
}

QModelIndex CatalogFileModel::index(int row, int column, const QModelIndex& parent) const
{
    if (!hasIndex(row, column, parent))
    {
        return QModelIndex();
    }
    if (!parent.isValid())
    {
        // The address of categories_ marks a top-level row. It stays the same when bind replaces
        // the lists, and it is only compared, never written through, despite the cast.
        return createIndex(row, column, const_cast<QVector<Catalog::FileList>*>(&categories_));
    }
    if (isCategory(parent))
    {
        // The index holds a bare pointer while the list owns the file, so it must not be used to
        // reach the file once the entry is removed.
        return createIndex(row, column, categories_.at(parent.row())->at(row).data());
    }
    return QModelIndex();
}

QModelIndex CatalogFileModel::parent(const QModelIndex& child) const
{
    // The index stores only the row within its category, so the category comes from the file
    // pointer. A category row gives -1 here and therefore has no parent.
    const int category = categoryOf(child);
    if (category < 0)
    {
        return QModelIndex();
    }
    return createIndex(category, 0, const_cast<QVector<Catalog::FileList>*>(&categories_));
}

int CatalogFileModel::rowCount(const QModelIndex& parent) const
{
    if (!parent.isValid())
    {
        return CATEGORY_COUNT;
    }
    // Entries have no children, which ends the tree at the second level.
    return isCategory(parent) ? categories_.at(parent.row())->size() : 0;
}

int CatalogFileModel::columnCount(const QModelIndex&) const
{
    return COLUMN_COUNT;
}

QVariant CatalogFileModel::data(const QModelIndex& index, int role) const
{
    if (isCategory(index))
    {
        return categoryData(index.row(), index.column(), role);
    }
    const int category = categoryOf(index);
    if (category < 0)
    {
        return QVariant();
    }
    return entryData(entryOf(index), category, index.column(), role);
}

bool CatalogFileModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (locked_ || !isEntry(index) || role != Qt::EditRole)
    {
        return false;
    }
    IpxactFile* file = entryOf(index);
    const QString text = value.toString();
    if (index.column() < PATH)
    {
        // This is a copy, so the changed VLNV has to be set back as a whole. Its type is left
        // alone, and the entry stays in its category whatever is typed.
        VLNV vlnv = file->getVlnv();
        switch (index.column())
        {
        case VENDOR: vlnv.setVendor(text); break;
        case LIBRARY: vlnv.setLibrary(text); break;
        case NAME: vlnv.setName(text); break;
        default: vlnv.setVersion(text); break;
        }
        file->setVlnv(vlnv);
    }
    else if (index.column() == PATH)
    {
        file->setName(text);
    }
    emit dataChanged(index, index);
    emit contentChanged();
    return true;
}

QVariant CatalogFileModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
    {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
    {
        return int(Qt::AlignCenter);
    }
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case VENDOR: return tr("Vendor");
    case LIBRARY: return tr("Library");
    case NAME: return tr("Name");
    case VERSION: return tr("Version");
    case PATH: return tr("Path");
    default: return QVariant();
    }
}

Qt::ItemFlags CatalogFileModel::flags(const QModelIndex& index) const
{
    if (locked_)
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    }
    // Categories take drops but no edits. The invalid index gets the drop flag too, which lets a
    // view accept a drop on its empty area.
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsDropEnabled;
    if (isEntry(index))
    {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

QStringList CatalogFileModel::mimeTypes() const
{
    // The default canDropMimeData checks this list, so a drag from the library would be refused
    // without the added format.
    return QAbstractItemModel::mimeTypes() << IMAGE_MIME_TYPE;
}

// A document dragged from the library comes with its direct dependencies, each as an entry
// whose path is relative to the catalog's file.
bool CatalogFileModel::dropMimeData(const QMimeData* data, Qt::DropAction action, int, int, const QModelIndex&)
{
    if (action == Qt::IgnoreAction)
    {
        return true;
    }
    if (locked_ || !data)
    {
        return false;
    }
    const QVariant image = data->imageData();
    // canConvert alone would also admit a type that merely converts to a VLNV; the second test
    // asks for exactly that type.
    if (!image.canConvert<VLNV>() || image.userType() != qMetaTypeId<VLNV>())
    {
        return false;
    }
    const VLNV dropped = image.value<VLNV>();
    const QString catalogPath = catalog_ ? library_->getPath(catalog_->getVlnv()) : QString();
    // The drop position is ignored, because the document's type decides the category. addFile also
    // discards what the catalog already lists.
    addFile(entryFor(dropped, catalogPath));

    // A dropped catalog is entered alone, without the documents it refers to.
    if (dropped.getType() != VLNV::CATALOG)
    {
        const QSharedPointer<const Document> document = library_->getModelReadOnly(dropped);
        if (document)
        {
            for (const VLNV& dependency : document->getDependentVLNVs())
            {
                addFile(entryFor(dependency, catalogPath));
            }
        }
    }
    return true;
}

Qt::DropActions CatalogFileModel::supportedDropActions() const
{
    return Qt::CopyAction | Qt::MoveAction;
}

void CatalogFileModel::onAddItem(const QModelIndex& index)
{
    if (locked_)
    {
        return;
    }
    int category = -1;
    if (isCategory(index))
    {
        category = index.row();
    }
    else
    {
        // An entry stands for its category, so the new file becomes its sibling. An index outside
        // both levels gives -1, hence type INVALID, and the file goes under "Unknown".
        category = categoryOf(index);
    }
    VLNV vlnv;
    vlnv.setType(categoryType(category));
    auto file = QSharedPointer<IpxactFile>::create();
    file->setVlnv(vlnv);
    addFile(file);
}

void CatalogFileModel::onRemoveItem(const QModelIndex& index)
{
    const int category = categoryOf(index);
    if (locked_ || category < 0)
    {
        return;
    }
    // The parent has to be taken while the map still holds the file; after the removal below,
    // index.parent() would be invalid and the wrong rows would be announced.
    beginRemoveRows(index.parent(), index.row(), index.row());
    entryCategories_.remove(entryOf(index));
    categories_.at(category)->removeAt(index.row());
    endRemoveRows();
    emit contentChanged();
}

void CatalogFileModel::onOpenItem(const QModelIndex& index)
{
    const int category = categoryOf(index);
    if (category < 0)
    {
        return;
    }
    const VLNV vlnv = entryOf(index)->getVlnv();
    switch (category)
    {
    case CATALOGS:
        emit openCatalog(vlnv);
        break;
    case BUS_DEFINITIONS:
        // A bus definition is opened without an abstraction definition, which the empty second
        // identifier expresses.
        emit openBus(vlnv, VLNV());
        break;
    case ABSTRACTION_DEFINITIONS:
    {
        // The bus to open is named inside the abstraction definition, so the document has to be
        // read first. If the library yields none, or one of another class, nothing is opened.
        const auto abstraction = library_->getModelReadOnly(vlnv).dynamicCast<const AbstractionDefinition>();
        if (abstraction)
        {
            emit openBus(abstraction->getBusType(), vlnv);
        }
        break;
    }
    case COMPONENTS:
        emit openComponent(vlnv);
        break;
    default:
        break;
    }
}

bool CatalogFileModel::isCategory(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this && index.internalPointer() == &categories_;
}

bool CatalogFileModel::isEntry(const QModelIndex& index) const
{
    return categoryOf(index) >= 0;
}

int CatalogFileModel::categoryOf(const QModelIndex& index) const
{
    if (!index.isValid() || index.model() != this || isCategory(index))
    {
        return -1;
    }
    // The pointer serves as a key and is not dereferenced here; a file missing from the map gives
    // -1.
    return entryCategories_.value(static_cast<const IpxactFile*>(index.internalPointer()), -1);
}

// Valid only for an index that categoryOf places in a category. A category row's pointer leads to
// categories_, not to a file.
IpxactFile* CatalogFileModel::entryOf(const QModelIndex& index) const
{
    return static_cast<IpxactFile*>(index.internalPointer());
}

QVariant CatalogFileModel::categoryData(int category, int column, int role) const
{
    // Answered before the column is checked, so that the group colour fills the whole row; name
    // and icon belong to the first column only.
    if (role == Qt::BackgroundRole)
    {
        return UiColors::GROUP_ROW;
    }
    if (column != 0)
    {
        return QVariant();
    }
    if (role == Qt::DisplayRole)
    {
        return QString::fromLatin1(CATEGORIES[category].name);
    }
    if (role == Qt::DecorationRole)
    {
        return QIcon(QString::fromLatin1(CATEGORIES[category].icon));
    }
    return QVariant();
}

QVariant CatalogFileModel::entryData(const IpxactFile* file, int category, int column, int role) const
{
    if (role == Qt::DisplayRole || role == Qt::EditRole)
    {
        const VLNV vlnv = file->getVlnv();
        switch (column)
        {
        case VENDOR: return vlnv.getVendor();
        case LIBRARY: return vlnv.getLibrary();
        case NAME: return vlnv.getName();
        case VERSION: return vlnv.getVersion();
        case PATH: return file->getName();
        default: return QVariant();
        }
    }
    if (role != Qt::ForegroundRole)
    {
        return QVariant();
    }
    // While locked, all entries look disabled and the checks below are skipped.
    if (locked_)
    {
        return UiColors::DISABLED_TEXT;
    }
    // The path is checked anew at each request for the colour, so a file that appears or vanishes
    // shows at the next repaint.
    if (column == PATH && !isValidPath(file->getName()))
    {
        return UiColors::ERROR_TEXT;
    }
    // Of another kind than the category, or unknown to the library ("Unknown" excepted).
    if (column < PATH && libraryType(file->getVlnv()) != CATEGORIES[category].type)
    {
        return UiColors::ERROR_TEXT;
    }
    return QVariant();
}

// The library knows a document's kind better than a reference to it does.
QSharedPointer<IpxactFile> CatalogFileModel::entryFor(const VLNV& vlnv, const QString& catalogPath) const
{
    VLNV typed = vlnv;
    const VLNV::IPXactType known = libraryType(vlnv);
    // If the library does not know the document, the type that came with the reference stays and
    // decides the category in addFile.
    if (known != VLNV::INVALID)
    {
        typed.setType(known);
    }
    auto file = QSharedPointer<IpxactFile>::create();
    file->setVlnv(typed);
    file->setName(General::getRelativePath(catalogPath, library_->getPath(vlnv)));
    return file;
}

// The library answers for typed identifiers only, but ignores the type in its lookup.
VLNV::IPXactType CatalogFileModel::libraryType(const VLNV& vlnv) const
{
    VLNV typed = vlnv;
    if (typed.getType() == VLNV::INVALID)
    {
        typed.setType(VLNV::CATALOG);
    }
    // INVALID is the type of the "Unknown" category, so entryData leaves an entry with that answer
    // unmarked there and colours it as an error in the others.
    return library_->getDocumentType(typed);
}

// Sends no signals itself, so once views are attached the caller has to wrap it in a model reset,
// as refresh and rebind do.
void CatalogFileModel::bind(QSharedPointer<Catalog> catalog, const Catalog::FileList& unknown)
{
    catalog_ = catalog;
    categories_.clear();
    if (catalog_)
    {
        // The position in categories_ is the category number: these eight lists take 0 to 7, and
        // the unknown list follows them.
        categories_ << catalog_->getCatalogs() << catalog_->getBusDefinitions()
                    << catalog_->getAbstractionDefinitions() << catalog_->getComponents()
                    << catalog_->getAbstractors() << catalog_->getDesigns() << catalog_->getDesignConfigurations()
                    << catalog_->getGeneratorChains();
    }
    else
    {
        for (int i = 0; i < UNKNOWN; ++i)
        {
            categories_ << Catalog::FileList(new QList<QSharedPointer<IpxactFile>>());
        }
    }
    categories_ << unknown;
    indexEntries();
}

void CatalogFileModel::indexEntries()
{
    // The keys are bare pointers, so one left from an earlier catalog could match a new file
    // created at the same address.
    entryCategories_.clear();
    for (int category = 0; category < categories_.size(); ++category)
    {
        for (const QSharedPointer<IpxactFile>& file : *categories_.at(category))
        {
            entryCategories_.insert(file.data(), category);
        }
    }
}
