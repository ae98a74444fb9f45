/*
 * Serves a component's source folders, their files and the locations of foreign files as a
 * two-level Qt item tree, and keeps the dependency records between those files. The tree is filled
 * between beginReset() and endReset(), which also loads the records from the component. A timer
 * then drives the analysis one file at a time: each file is hashed, compared with its stored hash
 * and, if it differs, handed to a source analyzer whose findings are merged into the records.
 * Records refer to rows by path only, so a moved row needs its records changed too. Record edits
 * are written back to the component through storeDependencies().
 */
#include "FileDependencyModel.h"

#include <docmodel/common/General.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <pluginhost/IPlugin.h>
#include <pluginhost/ISourceAnalyzerPlugin.h>
#include <pluginhost/PluginManager.h>

#include <QColor>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QSet>
#include <QSize>
#include <QTimer>

// Left untranslated because setData() compares the names it is given with this exact text. The
// display text for a folder without shared sets goes through tr() instead and is not meant to be
// read back.
const QString FileDependencyModel::MULTIPLE = QStringLiteral("[multiple]");

namespace
{
// Serves as both buffer size and loop condition in md5Hash(), and has to fit an int because the
// read count is cast to one.
const qint64 HASH_CHUNK_SIZE = 262144;

const QColor LOCATION_BACKGROUND(230, 230, 230);
const QColor MISSING_BACKGROUND(255, 215, 215);
const QColor CREATE_COLUMN_BACKGROUND(240, 240, 240);

// The status is used directly as an array index, so the order of the icons has to follow the
// numbers of the item's status values. A status outside 0 to 3 gives an empty icon.
QIcon statusIcon(int status)
{
    // Built on the first call, not at program start, because icons need a running GUI application.
    static const QIcon icons[] = {
        QIcon(QStringLiteral(":icons/common/graphics/traffic-light_gray.png")),
        QIcon(QStringLiteral(":icons/common/graphics/traffic-light_green.png")),
        QIcon(QStringLiteral(":icons/common/graphics/traffic-light_yellow.png")),
        QIcon(QStringLiteral(":icons/common/graphics/traffic-light_red.png")),
    };
    return status >= 0 && status < 4 ? icons[status] : QIcon();
}

QStringList fileSetNames(const QList<QSharedPointer<FileSet>>& fileSets)
{
    QStringList names;
    for (const QSharedPointer<FileSet>& fileSet : fileSets)
    {
        names.append(fileSet->name());
    }
    return names;
}

// Ignores direction, unlike FileDependencyModel::findDependency(): a record from A to B also joins
// B and A. The analysis needs this to notice that a file reports the reverse of a known record.
bool joins(const FileDependency& dependency, const QString& file1, const QString& file2)
{
    return (dependency.getFile1() == file1 && dependency.getFile2() == file2) ||
        (dependency.getFile1() == file2 && dependency.getFile2() == file1);
}
}

FileDependencyModel::FileDependencyModel(const PluginManager& pluginManager, QSharedPointer<Component> component,
    const QString& basePath, QObject* parent)
    : QAbstractItemModel(parent), pluginManager_(pluginManager), component_(component), basePath_(basePath),
      root_(new FileDependencyItem())
{
    // The three signals about single records are chained to dependenciesChanged, so a listener
    // that only needs to know that something differs can connect once. A dependenciesReset is not
    // passed on this way.
    connect(this, &FileDependencyModel::dependencyAdded, this, &FileDependencyModel::dependenciesChanged,
        Qt::UniqueConnection);
    connect(this, &FileDependencyModel::dependencyChanged, this, &FileDependencyModel::dependenciesChanged,
        Qt::UniqueConnection);
    connect(this, &FileDependencyModel::dependencyRemoved, this, &FileDependencyModel::dependenciesChanged,
        Qt::UniqueConnection);
    // A changed record is stored like an added one, so that the change is saved.
    connect(this, &FileDependencyModel::dependencyChanged, this, &FileDependencyModel::storeDependencies,
        Qt::UniqueConnection);
}

// Every analyzer that was begun still gets its endAnalysis() call. stopAnalysis() is not used here
// because it would emit signals from a model that is being destroyed. The timer is a child object,
// so QObject deletes it.
FileDependencyModel::~FileDependencyModel()
{
    if (timer_)
    {
        timer_->stop();
        for (ISourceAnalyzerPlugin* analyzer : analyzers_)
        {
            analyzer->endAnalysis(component_.data(), basePath_);
        }
    }
    delete root_;
}

int FileDependencyModel::rowCount(const QModelIndex& parent) const
{
    // By Qt convention only column 0 carries children. Views would otherwise find the same subtree
    // below each cell of a row.
    if (parent.isValid() && parent.column() != 0)
    {
        return 0;
    }
    const FileDependencyItem* item = parent.isValid() ? itemOf(parent) : root_;
    return item ? item->getChildCount() : 0;
}

int FileDependencyModel::columnCount(const QModelIndex&) const
{
    return FILE_DEPENDENCY_COLUMN_COUNT;
}

// The index carries the item pointer itself, which itemOf() reads back. It relies on getChild()
// giving null for a row that does not exist, so such a request ends as an invalid index.
QModelIndex FileDependencyModel::index(int row, int column, const QModelIndex& parent) const
{
    if (column < 0 || column >= FILE_DEPENDENCY_COLUMN_COUNT || (parent.isValid() && parent.column() != 0))
    {
        return QModelIndex();
    }
    const FileDependencyItem* parentItem = parent.isValid() ? itemOf(parent) : root_;
    FileDependencyItem* child = parentItem ? parentItem->getChild(row) : nullptr;
    return child ? createIndex(row, column, child) : QModelIndex();
}

QModelIndex FileDependencyModel::parent(const QModelIndex& child) const
{
    const FileDependencyItem* item = itemOf(child);
    // The root item has no index of its own. Top-level items therefore report an invalid parent,
    // which is how Qt marks the top of a tree.
    if (!item || !item->getParent() || item->getParent() == root_)
    {
        return QModelIndex();
    }
    return indexOf(item->getParent());
}

bool FileDependencyModel::hasChildren(const QModelIndex& parent) const
{
    return rowCount(parent) > 0;
}

QVariant FileDependencyModel::data(const QModelIndex& index, int role) const
{
    const FileDependencyItem* item = itemOf(index);
    if (!item)
    {
        return QVariant();
    }

    const bool fileOfFolder = item->isFile() && item->isTracked();
    // The disk is asked on each call, so a deleted file turns red at the next repaint without any
    // signal. The test for a tracked file comes first and spares other rows the lookup.
    const bool missing = fileOfFolder && !QFileInfo::exists(General::getAbsolutePath(basePath_, item->getPath()));
    switch (role)
    {
    case Qt::DisplayRole:
        if (index.column() == FILE_DEPENDENCY_COLUMN_PATH)
        {
            return item->getDisplayPath();
        }
        if (index.column() == FILE_DEPENDENCY_COLUMN_FILESETS && item->isTracked())
        {
            const QStringList names = fileSetNames(item->getFileSets());
            // Tells that children have sets beyond those listed for the folder. With the shared
            // set "synth" the cell reads "synth; [multiple]", and without a shared set just the
            // marker.
            const bool multiple = item->isFolder() && item->hasUnsharedChildFileSets();
            if (names.isEmpty())
            {
                return multiple ? tr("[multiple]") : tr("[none]");
            }
            return names.join(QStringLiteral("; ")) + (multiple ? QStringLiteral("; ") + MULTIPLE : QString());
        }
        return QVariant();
    case Qt::DecorationRole:
        if (index.column() == FILE_DEPENDENCY_COLUMN_STATUS && item->isTracked())
        {
            return statusIcon(item->getStatus());
        }
        return QVariant();
    case Qt::SizeHintRole:
        return index.column() == FILE_DEPENDENCY_COLUMN_STATUS ? QVariant(QSize(16, 16)) : QVariant();
    case Qt::BackgroundRole:
        // The order of these tests decides the colour: folders and locations keep theirs in all
        // columns, a missing file is marked across its whole row, and only the remaining rows show
        // the shade of the create column.
        if (item->isFolder() || item->isLocation())
        {
            return LOCATION_BACKGROUND;
        }
        if (missing)
        {
            return MISSING_BACKGROUND;
        }
        return index.column() == FILE_DEPENDENCY_COLUMN_CREATE ? QVariant(CREATE_COLUMN_BACKGROUND) : QVariant();
    case Qt::ForegroundRole:
        if (missing)
        {
            return QColor(Qt::red);
        }
        if (fileOfFolder && item->getFileSets().isEmpty())
        {
            return QColor(Qt::lightGray);
        }
        return QVariant();
    // Gives the set names as a list in the form that setData() accepts, with the marker first, so
    // that an editor can hand the list back unchanged without losing the children's own sets.
    case Qt::UserRole:
    {
        QStringList names;
        if (item->isFolder() && item->hasUnsharedChildFileSets())
        {
            names.append(MULTIPLE);
        }
        return names + fileSetNames(item->getFileSets());
    }
    default:
        return QVariant();
    }
}

QVariant FileDependencyModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
    {
        return QVariant();
    }
    if (role == Qt::TextAlignmentRole)
    {
        return int(Qt::AlignHCenter | Qt::AlignVCenter);
    }
    if (role != Qt::DisplayRole)
    {
        return QVariant();
    }
    switch (section)
    {
    case FILE_DEPENDENCY_COLUMN_STATUS:
        return tr("Status");
    case FILE_DEPENDENCY_COLUMN_PATH:
        return tr("Path");
    case FILE_DEPENDENCY_COLUMN_FILESETS:
        return tr("Filesets");
    case FILE_DEPENDENCY_COLUMN_CREATE:
        return tr("#");
    case FILE_DEPENDENCY_COLUMN_DEPENDENCIES:
        return tr("Dependencies");
    default:
        return QVariant();
    }
}

// Decides what can be edited as well, since setData() asks here before it accepts a value. A
// folder without files is not editable.
Qt::ItemFlags FileDependencyModel::flags(const QModelIndex& index) const
{
    const FileDependencyItem* item = itemOf(index);
    if (!item)
    {
        return Qt::NoItemFlags;
    }
    // Left without ItemIsEnabled, so views treat these cells as disabled.
    if (index.column() == FILE_DEPENDENCY_COLUMN_CREATE || index.column() == FILE_DEPENDENCY_COLUMN_DEPENDENCIES)
    {
        return Qt::ItemIsSelectable;
    }
    // Only folders and their files take file sets: a location's files have no path of the
    // component to put into a set.
    if (index.column() == FILE_DEPENDENCY_COLUMN_FILESETS && item->isTracked() &&
        (item->isFile() || item->getChildCount() > 0))
    {
        return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    }
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled;
}

// Accepts a list of set names for the file set column. Names that the component does not know and
// repeated names are dropped: "[multiple]", "a", "a" becomes the one set "a" plus the marker flag.
bool FileDependencyModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    FileDependencyItem* item = itemOf(index);
    if (!item || role != Qt::EditRole || index.column() != FILE_DEPENDENCY_COLUMN_FILESETS ||
        !(flags(index) & Qt::ItemIsEditable))
    {
        return false;
    }

    const QStringList names = value.toStringList();
    QList<QSharedPointer<FileSet>> fileSets;
    for (const QString& name : names)
    {
        // The marker is no real set, so it is not looked up. It reaches the item as the second
        // argument of setFileSets() below.
        const QSharedPointer<FileSet> fileSet = name == MULTIPLE ? QSharedPointer<FileSet>() : component_->getFileSet(name);
        if (fileSet && !fileSets.contains(fileSet))
        {
            fileSets.append(fileSet);
        }
    }
    item->setFileSets(fileSets, names.contains(MULTIPLE));

    emit dataChanged(index, index);
    // Sets given to a folder can show in its files as well, so their cells are announced too.
    // Without children the last row would be -1, hence the check.
    if (item->getChildCount() > 0)
    {
        emit dataChanged(this->index(0, FILE_DEPENDENCY_COLUMN_FILESETS, indexOf(item)),
            this->index(item->getChildCount() - 1, FILE_DEPENDENCY_COLUMN_FILESETS, indexOf(item)));
    }
    emit contentChanged();
    return true;
}

// Must be followed by endReset(), with addFolder() calls in between. All item pointers and indexes
// taken before this call are invalid afterwards, because the whole tree is deleted.
void FileDependencyModel::beginReset()
{
    beginResetModel();
    delete root_;
    root_ = new FileDependencyItem();
    // The records stay alive until the reset ends: views may still point at them.
    hiddenDependencies_.clear();
    retiredDependencies_ = dependencies_;
    dependencies_.clear();
}

// Emits no row signals, so it may only run inside a reset. Outside one, views would not learn of
// the new rows.
FileDependencyItem* FileDependencyModel::addFolder(const QString& path)
{
    return root_->addFolder(component_, path);
}

void FileDependencyModel::endReset()
{
    // Has to run before endResetModel(), because loading may add location rows without announcing
    // them.
    loadDependencies();
    endResetModel();
    retiredDependencies_.clear();
    emit dependenciesReset();
}

// Searches the whole top level, so it finds component folders as well as locations. findFileItem()
// depends on that.
FileDependencyItem* FileDependencyModel::findLocationItem(const QString& path) const
{
    for (FileDependencyItem* item : root_->getChildren())
    {
        if (item->getPath() == path)
        {
            return item;
        }
    }
    return nullptr;
}

// Finds the parent row first and then compares full paths among its children. A path that starts
// with a location is looked up there, and any other path below the folder that contains it.
FileDependencyItem* FileDependencyModel::findFileItem(const QString& path) const
{
    QString folder = FileDependencyItem::locationOf(path);
    if (folder.isEmpty())
    {
        // For a bare name such as "a.vhd" Qt returns ".", so the file is found only if a top-level
        // item has that path.
        folder = QFileInfo(path).path();
    }
    if (folder.isEmpty())
    {
        return nullptr;
    }
    const FileDependencyItem* parent = findLocationItem(folder);
    if (!parent)
    {
        return nullptr;
    }
    for (FileDependencyItem* child : parent->getChildren())
    {
        if (child->getPath() == path)
        {
            return child;
        }
    }
    return nullptr;
}

// An item taken out of the tree has no parent and gets an invalid index, as do null and the root.
// moveItem() passes only attached parents here, so an invalid index there would mean the top
// level.
QModelIndex FileDependencyModel::indexOf(const FileDependencyItem* item, int column) const
{
    if (!item || item == root_ || !item->getParent())
    {
        return QModelIndex();
    }
    return createIndex(item->getRow(), column, const_cast<FileDependencyItem*>(item));
}

// The model check keeps an index of another model, such as a proxy, from having its internal
// pointer read as a tree item.
FileDependencyItem* FileDependencyModel::itemOf(const QModelIndex& index) const
{
    return index.isValid() && index.model() == this ? static_cast<FileDependencyItem*>(index.internalPointer())
                                                    : nullptr;
}

FileDependencyItem* FileDependencyModel::getRoot() const
{
    return root_;
}

// One step for preparing the analyzers plus one per file in a component folder: folders with 2 and
// 1 files give 4. Files of locations are not analysed and do not count. The sum is taken anew on
// each call, so it follows changes of the tree.
int FileDependencyModel::getTotalStepCount() const
{
    int count = 1;
    for (const FileDependencyItem* item : root_->getChildren())
    {
        if (item->isFolder())
        {
            count += item->getChildCount();
        }
    }
    return count;
}

// Direction matters here: a record from A to B is found for B and A only if it is bidirectional.
// The first match wins, and the returned pointer stays owned by the model.
FileDependency* FileDependencyModel::findDependency(const QString& file1, const QString& file2) const
{
    for (const QSharedPointer<FileDependency>& dependency : dependencies_)
    {
        if ((dependency->getFile1() == file1 && dependency->getFile2() == file2) ||
            (dependency->isBidirectional() && dependency->getFile1() == file2 && dependency->getFile2() == file1))
        {
            return dependency.data();
        }
    }
    return nullptr;
}

// Stores before it signals, so listeners that read the component already find the new record. Null
// is ignored, and no check for an equal record is made.
void FileDependencyModel::addDependency(QSharedPointer<FileDependency> dependency)
{
    if (!dependency)
    {
        return;
    }
    dependencies_.append(dependency);
    storeDependencies();
    emit dependencyAdded(dependency.data());
}

void FileDependencyModel::removeDependency(FileDependency* dependency)
{
    for (int index = 0; index < dependencies_.size(); ++index)
    {
        if (dependencies_.at(index).data() == dependency)
        {
            // Signalled while the list still holds the record, so the raw pointer is valid for the
            // listeners. Removing it first could delete the record before they see it.
            emit dependencyRemoved(dependency);
            dependencies_.removeAt(index);
            storeDependencies();
            return;
        }
    }
}

// The list is a copy but the records are shared, so a change made to one of them is a change to
// the model's own record.
QList<QSharedPointer<FileDependency>> FileDependencyModel::getDependencies() const
{
    return dependencies_;
}

void FileDependencyModel::defineLocation(FileDependencyItem* item, const QString& folder)
{
    if (!item || !item->isFile() || !item->getParent() || item->getParent()->isFolder() || folder.isEmpty())
    {
        return;
    }
    // A folder "lib" becomes the location "$lib$", created if it has no row yet. The item's parent
    // is compared afterwards, so that defining the same location twice moves nothing.
    FileDependencyItem* location = ensureLocation(QLatin1Char('$') + folder + QLatin1Char('$'));
    if (location != item->getParent())
    {
        moveItem(item, location);
    }
}

// A file that is already in the unknown location, or that sits in a component folder, is left
// alone.
void FileDependencyModel::resetLocation(FileDependencyItem* item)
{
    if (!item || !item->isFile() || !item->getParent() ||
        item->getParent()->getType() != FileDependencyItem::ITEM_TYPE_EXTERNAL_LOCATION)
    {
        return;
    }
    moveItem(item, ensureLocation(FileDependencyItem::UNKNOWN_LOCATION));
}

void FileDependencyModel::refresh()
{
    for (FileDependencyItem* folder : root_->getChildren())
    {
        if (!folder->isFolder())
        {
            continue;
        }
        for (FileDependencyItem* file : folder->getChildren())
        {
            file->refreshFiles();
        }
    }
    if (root_->getChildCount() > 0)
    {
        emit dataChanged(index(0, 0), index(root_->getChildCount() - 1, FILE_DEPENDENCY_COLUMN_COUNT - 1));
    }
}

// Reads in pieces so that memory use does not grow with the file. 600000 bytes arrive as 262144,
// 262144 and 75712, and the short read ends the loop. A file of exactly one chunk ends with a read
// of 0 bytes, and an error ends it as well.
QString FileDependencyModel::md5Hash(const QString& path)
{
    QCryptographicHash hash(QCryptographicHash::Md5);
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
    {
        QByteArray chunk(HASH_CHUNK_SIZE, Qt::Uninitialized);
        qint64 read = 0;
        do
        {
            read = file.read(chunk.data(), HASH_CHUNK_SIZE);
            if (read > 0)
            {
                hash.addData(chunk.constData(), int(read));
            }
        } while (read == HASH_CHUNK_SIZE);
    }
    return QString::fromLatin1(hash.result().toHex());
}

// Does nothing while an analysis is running. The analyzers are not prepared here but in the first
// timer step, so the call returns at once.
void FileDependencyModel::startAnalysis()
{
    if (timer_)
    {
        return;
    }
    folderCursor_ = 0;
    fileCursor_ = 0;
    progress_ = 0;
    analyzers_.clear();
    analyzerMap_.clear();
    emit analysisProgressChanged(1);

    timer_ = new QTimer(this);
    connect(timer_, &QTimer::timeout, this, &FileDependencyModel::performAnalysisStep);
    // An interval of 0 fires once per turn of the event loop, which lets user input in between two
    // files.
    timer_->start(0);
}

void FileDependencyModel::stopAnalysis()
{
    if (!timer_)
    {
        return;
    }
    // The last step stops the analysis from inside the timer's own signal.
    timer_->stop();
    // Deleted later because deleting a QTimer inside its own timeout signal would destroy the
    // sender during the call. The pointer is cleared before any signal goes out, so listeners see
    // isAnalysing() as false and a nested stop returns early.
    timer_->deleteLater();
    timer_ = nullptr;
    emit analysisProgressChanged(0);
    endAnalysis();
    emit dependenciesReset();
}

bool FileDependencyModel::isAnalysing() const
{
    return timer_ != nullptr;
}

// Does one unit of work per call. With folders of 2 and 1 files the total is 4: the first call
// prepares and reports 2, the next two analyse the first folder's files and report 3 and 4, and
// the last analyses the remaining file and stops, which reports 0.
void FileDependencyModel::performAnalysisStep()
{
    if (!timer_ || progress_ == getTotalStepCount())
    {
        return;
    }

    // Gives null at the first item that is no folder, which ends the walk. Folders therefore have
    // to stand before the locations at the top level.
    auto currentFolder = [this]() -> FileDependencyItem* {
        FileDependencyItem* item = root_->getChild(folderCursor_);
        return item && item->isFolder() ? item : nullptr;
    };

    if (progress_ == 0)
    {
        prepareAnalyzers();
        progress_ = 1;
    }
    else if (FileDependencyItem* folder = currentFolder(); folder && fileCursor_ < folder->getChildCount())
    {
        analyzeFile(folder->getChild(fileCursor_));
        ++fileCursor_;
        ++progress_;
        // Analysing a file emits signals, and a listener may have called stopAnalysis(). The rest
        // of the step would then work for an analysis that is already over.
        if (!timer_)
        {
            return;
        }
    }

    // Folders whose files are all done, empty ones among them, are passed in the same step.
    for (FileDependencyItem* folder = currentFolder(); folder && fileCursor_ >= folder->getChildCount();
         folder = currentFolder())
    {
        finishFolder(folder);
        ++folderCursor_;
        fileCursor_ = 0;
    }

    // The tree may have changed under the analysis: with no folder left to analyse it ends.
    if (progress_ >= getTotalStepCount() || !currentFolder())
    {
        stopAnalysis();
    }
    else
    {
        emit analysisProgressChanged(progress_ + 1);
    }
}

// Writes the full list each time. The hidden records have to be added back, because the component
// would otherwise lose those that have no row.
void FileDependencyModel::storeDependencies()
{
    component_->setFileDependendencies(dependencies_ + hiddenDependencies_);
}

// Runs inside a reset. Shown records are copies, so that status changes do not touch the
// component's own objects, while hidden ones are kept as they are.
void FileDependencyModel::loadDependencies()
{
    for (const QSharedPointer<FileDependency>& stored : component_->getFileDependencies())
    {
        if (!stored)
        {
            continue;
        }
        // The first file must have a row already. Only a missing second file can be given one, and
        // only if its path names a location.
        if (!findFileItem(stored->getFile1()))
        {
            hiddenDependencies_.append(stored);
            continue;
        }

        QSharedPointer<FileDependency> copy(new FileDependency(*stored));
        // The status describes what the current analysis found, so a loaded record starts without
        // any mark from an earlier one.
        copy->setStatus(FileDependency::STATUS_UNCHANGED);
        if (findFileItem(copy->getFile2()))
        {
            dependencies_.append(copy);
            continue;
        }

        const QString location = FileDependencyItem::locationOf(copy->getFile2());
        if (location.isEmpty())
        {
            hiddenDependencies_.append(stored);
            continue;
        }
        FileDependencyItem* locationItem = findLocationItem(location);
        if (!locationItem)
        {
            // No insert signals are needed here, as the surrounding reset makes views read the
            // whole tree again.
            locationItem = root_->addLocation(component_, location);
        }
        locationItem->addFile(component_, copy->getFile2(), QString(), QList<QSharedPointer<File>>());
        dependencies_.append(copy);
    }
}

FileDependencyItem* FileDependencyModel::ensureLocation(const QString& location)
{
    if (FileDependencyItem* existing = findLocationItem(location))
    {
        return existing;
    }
    int row = root_->getChildCount();
    // The unknown location stays last. With "src", "$a$" and the unknown location in rows 0 to 2,
    // a new external location is announced for row 2 and the unknown one moves to row 3. The
    // announced row must be the one where addLocation() puts the item.
    if (location != FileDependencyItem::UNKNOWN_LOCATION && row > 0 &&
        root_->getChild(row - 1)->getType() == FileDependencyItem::ITEM_TYPE_UNKNOWN_LOCATION)
    {
        --row;
    }
    beginInsertRows(QModelIndex(), row, row);
    FileDependencyItem* item = root_->addLocation(component_, location);
    endInsertRows();
    return item;
}

FileDependencyItem* FileDependencyModel::addLocationFile(FileDependencyItem* location, const QString& path)
{
    // Qt wants the row before the insertion takes place, so the location is asked in advance where
    // the path will go.
    const int row = location->insertionRow(path);
    beginInsertRows(indexOf(location), row, row);
    FileDependencyItem* item = location->addFile(component_, path, QString(), QList<QSharedPointer<File>>());
    endInsertRows();
    return item;
}

// Collects the active plugins that can analyse sources and begins the analysis with each of them.
// endAnalysis() later walks the same list, so begin and end calls stay paired.
void FileDependencyModel::prepareAnalyzers()
{
    analyzerMap_.clear();
    analyzers_.clear();
    for (IPlugin* plugin : pluginManager_.getActivePlugins())
    {
        auto* analyzer = dynamic_cast<ISourceAnalyzerPlugin*>(plugin);
        if (!analyzer)
        {
            continue;
        }
        for (const QString& type : analyzer->getSupportedFileTypes())
        {
            // If two plugins support the same file type, the first active one gets it. The other
            // is still begun and ended like the rest.
            if (!analyzerMap_.contains(type))
            {
                analyzerMap_.insert(type, analyzer);
            }
        }
        analyzers_.append(analyzer);
    }
    for (ISourceAnalyzerPlugin* analyzer : analyzers_)
    {
        analyzer->beginAnalysis(component_.data(), basePath_);
    }
}

// Compares the file's hash with the stored one, lets the analyzer look for dependencies if they
// differ, and sets the status from the outcome. The new hash is only noted as pending here.
void FileDependencyModel::analyzeFile(FileDependencyItem* item)
{
    ISourceAnalyzerPlugin* analyzer = nullptr;
    // The order of the item's file types sets the priority: the first one that has an analyzer
    // decides. Without an analyzer the file is only hashed, with md5Hash().
    for (const QString& type : item->getFileTypes())
    {
        analyzer = analyzerMap_.value(type, nullptr);
        if (analyzer)
        {
            break;
        }
    }

    const QString absolutePath = General::getAbsolutePath(basePath_, item->getPath());
    // The first file object stands for all objects that share this path. An item without any has
    // no stored hash and is handled like a file seen for the first time.
    const QString storedHash = item->getFiles().isEmpty() ? QString() : item->getFiles().first()->getLastHash();
    bool dependenciesChanged = false;
    QString hash;
    // A named pipe, a device or a socket in a file set is neither hashed nor analysed: a read of
    // one would wait for good.
    const QFileInfo standing(absolutePath);
    const bool readable = !standing.exists() || standing.isFile();
    if (readable && analyzer)
    {
        hash = analyzer->calculateHash(absolutePath);
        // An unchanged hash skips the analyzer, so the known records stay as they are. A file
        // without a stored hash differs from any real one and is analysed.
        if (hash != storedHash)
        {
            dependenciesChanged = analyzeDependencies(item, analyzer, absolutePath);
        }
    }
    else if (readable)
    {
        hash = md5Hash(absolutePath);
    }

    bool changed = false;
    // Without a stored hash there is nothing to compare with, so a first-time file counts as OK
    // even if its analysis has just added records.
    if (storedHash.isEmpty() || hash == storedHash)
    {
        item->setStatus(FileDependencyItem::STATUS_OK);
    }
    else
    {
        item->setStatus(dependenciesChanged ? FileDependencyItem::STATUS_DEPENDENCIES_CHANGED
                                            : FileDependencyItem::STATUS_CHANGED);
        changed = true;
    }

    // Only a file at hand has a hash worth keeping: one that is missing would store the hash of
    // nothing. A hash that the next save writes is a change of the component.
    if (standing.isFile())
    {
        // The same path can have several file objects, and each gets the pending hash. The
        // comparison may be skipped once a change is known, but the assignment is not.
        for (const QSharedPointer<File>& file : item->getFiles())
        {
            changed = changed || file->getLastHash() != hash;
            file->setPendingHash(hash);
        }
    }
    if (changed)
    {
        emit contentChanged();
    }
    const QModelIndex statusIndex = indexOf(item, FILE_DEPENDENCY_COLUMN_STATUS);
    emit dataChanged(statusIndex, statusIndex);
}

// Merges the analyzer's report into the records and returns whether anything changed. Known
// records that touch the file are collected first and struck off as they are reported. What
// remains goes to markUnreported().
bool FileDependencyModel::analyzeDependencies(FileDependencyItem* item, ISourceAnalyzerPlugin* analyzer,
    const QString& absolutePath)
{
    const QString path = item->getPath();
    QList<QSharedPointer<FileDependency>> unreported;
    for (const QSharedPointer<FileDependency>& dependency : dependencies_)
    {
        if (dependency->getFile1() == path || dependency->getFile2() == path)
        {
            unreported.append(dependency);
        }
    }

    bool changed = false;
    QSet<QString> reportedTargets;
    for (const FileDependencyDesc& description :
        analyzer->getFileDependencies(component_.data(), basePath_, absolutePath))
    {
        if (description.filename.trimmed().isEmpty())
        {
            continue;
        }
        FileDependencyItem* target = nullptr;
        QString targetPath = resolveTarget(absolutePath, description.filename, target);
        if (!target)
        {
            // The path gets its prefix before the comparisons below, so that the name equals the
            // form kept in stored records.
            targetPath = FileDependencyItem::UNKNOWN_LOCATION + QLatin1Char('/') + description.filename;
        }
        // A file naming itself, or a file named twice, adds no record.
        if (targetPath == path || reportedTargets.contains(targetPath))
        {
            continue;
        }
        reportedTargets.insert(targetPath);

        QSharedPointer<FileDependency> existing;
        for (const QSharedPointer<FileDependency>& candidate : unreported)
        {
            if (joins(*candidate, path, targetPath))
            {
                existing = candidate;
                break;
            }
        }

        if (existing)
        {
            unreported.removeOne(existing);
            // The record so far ran only from the other file to this one. If A to B is known and B
            // now reports A, the record becomes bidirectional and carries both descriptions on
            // separate lines.
            if (!existing->isBidirectional() && existing->getFile1() != path)
            {
                existing->setBidirectional(true);
                existing->setDescription(existing->getDescription() + QLatin1Char('\n') + description.description);
                emit dependencyChanged(existing.data());
                changed = true;
            }
            continue;
        }

        // A null target means that no location has a row for this name. Once added, the row is
        // found by findInLocations(), so a later file that names the same target does not add a
        // second one.
        if (!target)
        {
            addLocationFile(ensureLocation(FileDependencyItem::UNKNOWN_LOCATION), targetPath);
        }
        QSharedPointer<FileDependency> dependency(new FileDependency());
        dependency->setFile1(path);
        dependency->setFile2(targetPath);
        dependency->setDescription(description.description);
        dependency->setStatus(FileDependency::STATUS_ADDED);
        addDependency(dependency);
        changed = true;
    }

    // markUnreported() has to stand first: if changed came first and were true, the short-circuit
    // would skip the call and leave vanished dependencies unmarked.
    return markUnreported(path, unreported) || changed;
}

// Tries the name relative to the analysed file first and then the locations. On success target
// points to the row and the result is its path. Otherwise target is null and the bare name comes
// back, which the caller puts below the unknown location.
QString FileDependencyModel::resolveTarget(const QString& analysedPath, const QString& fileName,
    FileDependencyItem*& target) const
{
    // From "/p/src/a.vhd" the name "../inc/b.vhd" leads to "/p/inc/b.vhd", and with the base "/p/"
    // to "inc/b.vhd". An absolute name is taken as it is. The canonical path is empty if the file
    // does not exist, which leaves only the search in the locations.
    const QString candidate = QDir(QFileInfo(analysedPath).absolutePath()).filePath(fileName);
    const QString canonical = QFileInfo(candidate).canonicalFilePath();
    QString targetPath;
    if (!canonical.isEmpty())
    {
        // Compared with the canonical base, so that a base reached through a link still matches.
        const QString canonicalBase = QFileInfo(basePath_).canonicalFilePath();
        // canonicalFilePath() drops the trailing slash that basePath_ has, so it is put back.
        const QString base = canonicalBase.isEmpty() ? basePath_ : canonicalBase + QLatin1Char('/');
        targetPath = General::getRelativePath(base, canonical);
    }

    target = targetPath.isEmpty() ? nullptr : findFileItem(targetPath);
    if (target)
    {
        return targetPath;
    }
    target = findInLocations(fileName);
    return target ? target->getPath() : fileName;
}

// Finds a file by the end of its path: "defs.h" matches "$lib$/inc/defs.h". If several files
// match, the first in row order is taken.
FileDependencyItem* FileDependencyModel::findInLocations(const QString& fileName) const
{
    const QString ending = QLatin1Char('/') + fileName;
    for (const FileDependencyItem* location : root_->getChildren())
    {
        if (location->isFolder())
        {
            continue;
        }
        for (FileDependencyItem* file : location->getChildren())
        {
            // Whole names only: "a.vhd" is not "data.vhd".
            if (file->getPath() == fileName || file->getPath().endsWith(ending))
            {
                return file;
            }
        }
    }
    return nullptr;
}

// Handles records that the analysed file no longer reports. A one-way record from another file to
// this one is left alone, since it rests on the other file's report. The records come as a
// separate list, so addDependency() can append to the model's own list during the loop.
bool FileDependencyModel::markUnreported(const QString& path, const QList<QSharedPointer<FileDependency>>& unreported)
{
    bool changed = false;
    for (const QSharedPointer<FileDependency>& dependency : unreported)
    {
        // Only the direction from this file is gone. If A and B were joined both ways and A no
        // longer reports B, a new record from A to B is marked as removed and the old one is kept
        // as B to A.
        if (dependency->isBidirectional())
        {
            QSharedPointer<FileDependency> removed(new FileDependency());
            removed->setFile1(path);
            removed->setFile2(dependency->getFile1() == path ? dependency->getFile2() : dependency->getFile1());
            removed->setStatus(FileDependency::STATUS_REMOVED);
            addDependency(removed);

            dependency->setBidirectional(false);
            if (dependency->getFile1() == path)
            {
                dependency->reverse();
            }
            emit dependencyChanged(dependency.data());
            changed = true;
        }
        else if (dependency->getFile1() == path)
        {
            // The record is marked, not deleted, so that the lost dependency can still be shown.
            dependency->setStatus(FileDependency::STATUS_REMOVED);
            emit dependencyChanged(dependency.data());
            changed = true;
        }
    }
    return changed;
}

// Called once the folder's files have been passed, because the folder's status is worked out from
// theirs.
void FileDependencyModel::finishFolder(FileDependencyItem* folder)
{
    folder->updateFolderStatus();
    emitRowChanged(folder);
}

// The list is emptied so that no analyzer is ended twice.
void FileDependencyModel::endAnalysis()
{
    for (ISourceAnalyzerPlugin* analyzer : analyzers_)
    {
        analyzer->endAnalysis(component_.data(), basePath_);
    }
    analyzers_.clear();
}

// Moves a file row to another location and takes its records along. The parents must differ.
// Removal and insertion are announced separately, each around the actual change, so views never
// see a row count that disagrees with the tree.
void FileDependencyModel::moveItem(FileDependencyItem* item, FileDependencyItem* newParent)
{
    const QString oldPath = item->getPath();
    FileDependencyItem* oldParent = item->getParent();

    const int oldRow = item->getRow();
    beginRemoveRows(indexOf(oldParent), oldRow, oldRow);
    oldParent->takeChild(item);
    endRemoveRows();

    const QString newPath = newParent->getPath() + QLatin1Char('/') + FileDependencyItem::withoutLocation(oldPath);
    // The path is set while the item is detached, because its place among the new siblings depends
    // on it.
    item->setPath(newPath);
    const int newRow = newParent->insertionRow(newPath);
    beginInsertRows(indexOf(newParent), newRow, newRow);
    newParent->insertChild(item);
    endInsertRows();

    // An external location exists only for its files and goes with the last one, while the unknown
    // location stays even when empty. takeChild() hands the item over, so it has to be deleted
    // here.
    if (oldParent->getType() == FileDependencyItem::ITEM_TYPE_EXTERNAL_LOCATION && oldParent->getChildCount() == 0)
    {
        const int locationRow = oldParent->getRow();
        beginRemoveRows(QModelIndex(), locationRow, locationRow);
        root_->takeChild(oldParent);
        endRemoveRows();
        delete oldParent;
    }

    // Records find their rows by path, so those that target the old path would no longer match any
    // row.
    for (const QSharedPointer<FileDependency>& dependency : dependencies_)
    {
        if (dependency->getFile2() == oldPath)
        {
            dependency->setFile2(newPath);
        }
    }
    storeDependencies();
    emit dependenciesReset();
}

void FileDependencyModel::emitRowChanged(FileDependencyItem* item)
{
    emit dataChanged(indexOf(item, 0), indexOf(item, FILE_DEPENDENCY_COLUMN_COUNT - 1));
}
