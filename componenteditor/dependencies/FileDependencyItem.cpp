/*
 * Keeps the rows of the dependency tree in order and links each file row to the matching file
 * objects in the component's file sets. The root lists folders first, then external locations,
 * then the unknown location, while files are sorted by path below their parent. File set
 * membership isn't stored in the rows: it is worked out from the component on each request, and a
 * folder or location derives it from its children. Changing the sets of a folder passes down to
 * the file rows, which add files to and remove them from the component itself.
 */
#include "FileDependencyItem.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>

#include <QCoreApplication>

const QString FileDependencyItem::UNKNOWN_LOCATION = QStringLiteral("$External$");

namespace
{
// Compares the shared pointers, not the names: two file objects with the same path in different
// sets count as different files.
bool containsObject(const QSharedPointer<FileSet>& fileSet, const QSharedPointer<File>& file)
{
    for (const QSharedPointer<File>& candidate : *fileSet->getFiles())
    {
        if (candidate == file)
        {
            return true;
        }
    }
    return false;
}

void appendUnique(QList<QSharedPointer<FileSet>>& sets, const QSharedPointer<FileSet>& fileSet)
{
    if (!sets.contains(fileSet))
    {
        sets.append(fileSet);
    }
}
}

FileDependencyItem::FileDependencyItem() = default;

// Only records the parent; the caller must insert the item into the parent's children. The QObject
// base gets no parent, so the children list alone decides who deletes the item.
FileDependencyItem::FileDependencyItem(FileDependencyItem* parent, QSharedPointer<Component> component,
    ItemType type, const QString& path, const QString& fileType, const QList<QSharedPointer<File>>& files)
    : parent_(parent), type_(type), component_(component), path_(path), fileType_(fileType), files_(files)
{
}

// Deletes the whole subtree but doesn't remove the item from its parent's list. A single child
// must go through takeChild before it is deleted, or the parent keeps a dangling pointer.
FileDependencyItem::~FileDependencyItem()
{
    qDeleteAll(children_);
}

FileDependencyItem* FileDependencyItem::addFile(QSharedPointer<Component> component, const QString& path,
    const QString& fileType, const QList<QSharedPointer<File>>& files)
{
    auto* item = new FileDependencyItem(this, component, ITEM_TYPE_FILE, path, fileType, files);
    children_.insert(insertionRow(path), item);
    return item;
}

FileDependencyItem* FileDependencyItem::addFolder(QSharedPointer<Component> component, const QString& path)
{
    int row = 0;
    // Stops at the first row that isn't a folder, so a folder never lands among the locations.
    // With folders "a" and "c" before a location, "b" gets row 1 and "d" gets row 2.
    while (row < children_.size() && children_.at(row)->isFolder() && children_.at(row)->getPath() <= path)
    {
        ++row;
    }
    auto* item = new FileDependencyItem(this, component, ITEM_TYPE_FOLDER, path);
    children_.insert(row, item);
    return item;
}

FileDependencyItem* FileDependencyItem::addLocation(QSharedPointer<Component> component, const QString& path)
{
    if (path == UNKNOWN_LOCATION)
    {
        auto* item = new FileDependencyItem(this, component, ITEM_TYPE_UNKNOWN_LOCATION, path);
        children_.append(item);
        return item;
    }

    // With one folder and the unknown location present, the size is 2 and the new row becomes 1,
    // which keeps the unknown location last. External locations stay in the order they were added.
    int row = children_.size();
    if (!children_.isEmpty() && children_.last()->getType() == ITEM_TYPE_UNKNOWN_LOCATION)
    {
        --row;
    }
    auto* item = new FileDependencyItem(this, component, ITEM_TYPE_EXTERNAL_LOCATION, path);
    children_.insert(row, item);
    return item;
}

// The caller owns the child from here on, until insertChild hands it to a parent again.
void FileDependencyItem::takeChild(FileDependencyItem* child)
{
    children_.removeOne(child);
    child->parent_ = nullptr;
}

void FileDependencyItem::insertChild(FileDependencyItem* child)
{
    children_.insert(insertionRow(child->getPath()), child);
    child->parent_ = this;
}

// Counts the leading children whose path isn't greater, so an equal path goes after the existing
// one. Among "a/b.v" and "a/d.v", "a/c.v" gets row 1. The result is right only while the children
// are sorted by path.
int FileDependencyItem::insertionRow(const QString& path) const
{
    int row = 0;
    while (row < children_.size() && children_.at(row)->getPath() <= path)
    {
        ++row;
    }
    return row;
}

FileDependencyItem* FileDependencyItem::getParent() const
{
    return parent_;
}

int FileDependencyItem::getChildCount() const
{
    return children_.size();
}

FileDependencyItem* FileDependencyItem::getChild(int row) const
{
    // A row out of range gives null.
    return children_.value(row, nullptr);
}

const QList<FileDependencyItem*>& FileDependencyItem::getChildren() const
{
    return children_;
}

// Searches the parent's list on each call, so the result stays right after insertions and
// removals. An item without a parent reports row 0.
int FileDependencyItem::getRow() const
{
    return parent_ ? parent_->children_.indexOf(const_cast<FileDependencyItem*>(this)) : 0;
}

FileDependencyItem::ItemType FileDependencyItem::getType() const
{
    return type_;
}

bool FileDependencyItem::isFolder() const
{
    return type_ == ITEM_TYPE_FOLDER;
}

bool FileDependencyItem::isFile() const
{
    return type_ == ITEM_TYPE_FILE;
}

bool FileDependencyItem::isLocation() const
{
    return type_ == ITEM_TYPE_EXTERNAL_LOCATION || type_ == ITEM_TYPE_UNKNOWN_LOCATION;
}

bool FileDependencyItem::isTracked() const
{
    return isFolder() || (isFile() && parent_ && parent_->isFolder());
}

int FileDependencyItem::getStatus() const
{
    return status_;
}

void FileDependencyItem::setStatus(int status)
{
    status_ = status;
}

// A child with changed dependencies outranks everything and ends the search, while a changed child
// only raises the status and the search goes on. A folder without children, or with children of
// unknown status, becomes STATUS_OK.
void FileDependencyItem::updateFolderStatus()
{
    status_ = STATUS_OK;
    for (const FileDependencyItem* child : children_)
    {
        if (child->getStatus() == STATUS_DEPENDENCIES_CHANGED)
        {
            status_ = STATUS_DEPENDENCIES_CHANGED;
            return;
        }
        if (child->getStatus() == STATUS_CHANGED)
        {
            status_ = STATUS_CHANGED;
        }
    }
}

const QString& FileDependencyItem::getPath() const
{
    return path_;
}

void FileDependencyItem::setPath(const QString& path)
{
    path_ = path;
}

QString FileDependencyItem::getDisplayPath() const
{
    switch (type_)
    {
    case ITEM_TYPE_FOLDER:
        return path_ + QLatin1Char('/');
    case ITEM_TYPE_EXTERNAL_LOCATION:
        // Cuts the "$" at both ends: "$ext$" is shown as "External: ext/".
        return QCoreApplication::translate("FileDependencyItem", "External: ") + path_.mid(1, path_.size() - 2) +
            QLatin1Char('/');
    case ITEM_TYPE_UNKNOWN_LOCATION:
        return QCoreApplication::translate("FileDependencyItem", "Unspecified");
    case ITEM_TYPE_FILE:
        if (parent_ && parent_->isFolder())
        {
            // Without a "/" lastIndexOf gives -1, so the text starts at 0 and the whole path is
            // shown.
            return path_.mid(path_.lastIndexOf(QLatin1Char('/')) + 1);
        }
        return withoutLocation(path_);
    default:
        return QString();
    }
}

// "$ext$/a.v" gives "$ext$". A path that starts with "$" but has no second one, such as
// "$ext/a.v", counts as having no location.
QString FileDependencyItem::locationOf(const QString& path)
{
    if (!path.startsWith(QLatin1Char('$')))
    {
        return QString();
    }
    const int end = path.indexOf(QLatin1Char('$'), 1);
    return end < 0 ? QString() : path.left(end + 1);
}

// "$ext$/sub/a.v" becomes "sub/a.v"; a path without a location comes back unchanged.
QString FileDependencyItem::withoutLocation(const QString& path)
{
    const QString location = locationOf(path);
    if (location.isEmpty())
    {
        return path;
    }
    QString rest = path.mid(location.size());
    if (rest.startsWith(QLatin1Char('/')))
    {
        rest.remove(0, 1);
    }
    return rest;
}

const QString& FileDependencyItem::getFileType() const
{
    return fileType_;
}

QStringList FileDependencyItem::getFileTypes() const
{
    QStringList types;
    for (const QSharedPointer<File>& file : files_)
    {
        for (const QString& type : *file->getFileTypes())
        {
            if (!types.contains(type))
            {
                types.append(type);
            }
        }
    }
    if (types.isEmpty() && !fileType_.isEmpty())
    {
        types.append(fileType_);
    }
    return types;
}

const QList<QSharedPointer<File>>& FileDependencyItem::getFiles() const
{
    return files_;
}

void FileDependencyItem::setFiles(const QList<QSharedPointer<File>>& files)
{
    files_ = files;
}

// Needs a component, which a default-constructed root doesn't have. The name must equal the path
// exactly, and a file object held by several sets is listed once.
void FileDependencyItem::refreshFiles()
{
    files_.clear();
    for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            if (file->name() == path_ && !files_.contains(file))
            {
                files_.append(file);
            }
        }
    }
}

QList<QSharedPointer<FileSet>> FileDependencyItem::getFileSets() const
{
    QList<QSharedPointer<FileSet>> sets;
    if (type_ == ITEM_TYPE_FILE)
    {
        for (const QSharedPointer<File>& file : files_)
        {
            for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
            {
                if (containsObject(fileSet, file))
                {
                    appendUnique(sets, fileSet);
                }
            }
        }
        return sets;
    }

    // The root and an empty folder share no sets, and the early return also protects the call to
    // first() below.
    if (type_ == ITEM_TYPE_ROOT || children_.isEmpty())
    {
        return sets;
    }
    // Starts from the first child's sets and strikes out whatever a later child lacks: {A, B} and
    // {B, C} leave {B}. The loop ends early once nothing is left.
    sets = children_.first()->getFileSets();
    for (int row = 1; row < children_.size() && !sets.isEmpty(); ++row)
    {
        const QList<QSharedPointer<FileSet>> childSets = children_.at(row)->getFileSets();
        // Runs backwards so that removeAt doesn't shift entries still to be checked.
        for (int index = sets.size() - 1; index >= 0; --index)
        {
            if (!childSets.contains(sets.at(index)))
            {
                sets.removeAt(index);
            }
        }
    }
    return sets;
}

bool FileDependencyItem::hasUnsharedChildFileSets() const
{
    if (type_ == ITEM_TYPE_FILE || type_ == ITEM_TYPE_ROOT)
    {
        return false;
    }
    const QList<QSharedPointer<FileSet>> shared = getFileSets();
    for (const FileDependencyItem* child : children_)
    {
        for (const QSharedPointer<FileSet>& fileSet : child->getFileSets())
        {
            if (!shared.contains(fileSet))
            {
                return true;
            }
        }
    }
    return false;
}

// For children in {A, B} and {A, C}, choosing {D} with keepOthers gives {D, B} and {D, C}: the
// shared A is replaced and the rest stays. Without keepOthers both end up in {D} alone.
void FileDependencyItem::setFileSets(const QList<QSharedPointer<FileSet>>& fileSets, bool keepOthers)
{
    if (type_ == ITEM_TYPE_FILE)
    {
        setFileSetsOfFile(fileSets);
        return;
    }

    // Must be read before the loop, because changing the first child already changes what the
    // children share.
    const QList<QSharedPointer<FileSet>> shared = getFileSets();
    for (FileDependencyItem* child : children_)
    {
        QList<QSharedPointer<FileSet>> childSets = fileSets;
        if (keepOthers)
        {
            for (const QSharedPointer<FileSet>& fileSet : child->getFileSets())
            {
                if (!fileSets.contains(fileSet) && !shared.contains(fileSet))
                {
                    childSets.append(fileSet);
                }
            }
        }
        child->setFileSets(childSets, false);
    }
}

// Gives each chosen set one file object for this path. If the row has f1 in set A and {A, B} is
// chosen, f1 is reused for A, a new f2 is added to B, and the row then holds both. An empty list
// takes the row's files out of every set and leaves the row without files.
void FileDependencyItem::setFileSetsOfFile(const QList<QSharedPointer<FileSet>>& fileSets)
{
    QList<QSharedPointer<File>> kept;
    for (const QSharedPointer<FileSet>& fileSet : fileSets)
    {
        QSharedPointer<File> reused;
        for (const QSharedPointer<File>& file : files_)
        {
            if (containsObject(fileSet, file))
            {
                reused = file;
                break;
            }
        }
        if (!reused)
        {
            // The new file carries only the path and the scanned type; nothing else is copied from
            // the row's other files.
            reused = QSharedPointer<File>::create(path_);
            if (!fileType_.isEmpty())
            {
                reused->addFileType(fileType_);
            }
            fileSet->addFile(reused);
        }
        // One file object can sit in several chosen sets and is then listed once.
        if (!kept.contains(reused))
        {
            kept.append(reused);
        }
    }

    // A set that was not chosen loses the row's files; a chosen one keeps only the reused file.
    for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
    {
        const bool chosen = fileSets.contains(fileSet);
        for (const QSharedPointer<File>& file : files_)
        {
            if ((!chosen || !kept.contains(file)) && containsObject(fileSet, file))
            {
                fileSet->getFiles()->removeAll(file);
            }
        }
    }
    // Replaced last, because both loops above still need the old list to find files to reuse or
    // remove.
    files_ = kept;
}
