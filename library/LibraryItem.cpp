/*
 * Builds and searches the VLNV tree that LibraryTreeModel shows and LibraryTreeFilter tests.
 * Adding a VLNV walks down by text, one level for each of its four fields, and hangs a new chain
 * of items below the deepest match; the VLNV itself is stored at the version level. The child
 * vector holds order and ownership, the hash beside it serves look-ups by text, and a child knows
 * its own row, so changes to the children must keep these three in step.
 */
#include "LibraryItem.h"

LibraryItem::LibraryItem(const QString& name, QObject* parent):
    QObject(parent),
    name_(name),
    level_(ROOT)
{
}

// The item's text is looked up with the level above its own: VENDOR (1) asks textForLevel with 0
// and gets the vendor. Above the version level the constructor goes on to the next level, so a
// LIBRARY item brings its name and version items along.
LibraryItem::LibraryItem(const VLNV& vlnv, Level level, LibraryItem* parent):
    QObject(parent),
    name_(textForLevel(vlnv, level - 1)),
    level_(level),
    parentItem_(parent)
{
    if (level_ == VERSION)
    {
        vlnv_ = vlnv;
    }
    else
    {
        appendChild(new LibraryItem(vlnv, Level(level_ + 1), this));
    }
}

LibraryItem::~LibraryItem()
{
    // A deleted child also leaves QObject's own child list, so the base destructor does not delete
    // it again.
    qDeleteAll(children_);
}

// The text looked for below an item of the given level: the vendor below the root, and so on.
QString LibraryItem::textForLevel(const VLNV& vlnv, int level)
{
    switch (level)
    {
    case ROOT:
        return vlnv.getVendor();
    case VENDOR:
        return vlnv.getLibrary();
    case LIBRARY:
        return vlnv.getName();
    case NAME:
        return vlnv.getVersion();
    default:
        return QString();
    }
}

QString LibraryItem::name() const { return name_; }
LibraryItem::Level LibraryItem::getLevel() const { return level_; }
VLNV LibraryItem::getVLNV() const { return vlnv_; }
int LibraryItem::getNumberOfChildren() const { return children_.size(); }
LibraryItem* LibraryItem::parentItem() const { return parentItem_; }
int LibraryItem::row() const { return row_; }
bool LibraryItem::isValid() const { return valid_; }
void LibraryItem::setValid(bool valid) { valid_ = valid; }

LibraryItem* LibraryItem::getChild(int index) const
{
    return index >= 0 && index < children_.size() ? children_.at(index) : nullptr;
}

void LibraryItem::appendChild(LibraryItem* child)
{
    child->row_ = children_.size();
    children_.append(child);
    // The first child of a text keeps the look-up, as a search in child order would find it.
    if (!childIndex_.contains(child->name_))
    {
        childIndex_.insert(child->name_, child);
    }
}

// The level given must be that of this item. With acme/lib/uart/1.0 in the tree, adding
// acme/lib/uart/2.0 from the root matches at levels 0, 1 and 2, stops at the name item with
// currentLevel 3 and appends a VERSION item there.
void LibraryItem::createChild(const VLNV& vlnv, Level level)
{
    if (findItem(vlnv))
    {
        return;
    }

    LibraryItem* current = this;
    int currentLevel = level;
    while (LibraryItem* next = current->findChildItem(Level(currentLevel), vlnv))
    {
        current = next;
        ++currentLevel;
    }
    if (currentLevel < VERSION)
    {
        current->appendChild(new LibraryItem(vlnv, Level(currentLevel + 1), current));
    }
}

LibraryItem* LibraryItem::findChildItem(Level level, const VLNV& vlnv) const
{
    return childIndex_.value(textForLevel(vlnv, level), nullptr);
}

// The four texts lead to a version item, whose stored VLNV must then also equal the one asked for.
LibraryItem* LibraryItem::findItem(const VLNV& vlnv)
{
    LibraryItem* current = this;
    while (current->level_ != VERSION)
    {
        current = current->findChildItem(current->level_, vlnv);
        if (!current)
        {
            return nullptr;
        }
    }
    return current->vlnv_ == vlnv ? current : nullptr;
}

// Serves two purposes. For an incomplete path it gives the deepest item that exists, where
// onAddVLNV inserts; for a complete one it gives the highest item that holds this version and
// nothing else, which onRemoveVLNV takes out.
LibraryItem* LibraryItem::findBranch(const VLNV& vlnv)
{
    LibraryItem* current = this;
    while (current->level_ != VERSION)
    {
        LibraryItem* next = current->findChildItem(current->level_, vlnv);
        if (!next)
        {
            return current;
        }
        current = next;
    }
    return current->parentItem_ ? current->parentItem_->findHighestUnique(current) : current;
}

// Climbs while the parent has the candidate as its sole child. If vendor acme holds just
// lib/uart/1.0, the climb from the version ends at acme; with a second name under lib it ends at
// uart. The root has no parent item, so the climb stops below it.
LibraryItem* LibraryItem::findHighestUnique(LibraryItem* child)
{
    LibraryItem* item = this;
    LibraryItem* candidate = child;
    while (item->parentItem_ && item->children_.size() == 1 && item->children_.first() == candidate)
    {
        candidate = item;
        item = item->parentItem_;
    }
    return candidate;
}

void LibraryItem::fillVLNV(VLNV& vlnv) const
{
    for (const LibraryItem* item = this; item && item->level_ != ROOT; item = item->parentItem_)
    {
        switch (item->level_)
        {
        case VENDOR:
            vlnv.setVendor(item->name_);
            break;
        case LIBRARY:
            vlnv.setLibrary(item->name_);
            break;
        case NAME:
            vlnv.setName(item->name_);
            break;
        case VERSION:
            vlnv.setVersion(item->name_);
            vlnv.setType(item->vlnv_.getType());
            break;
        default:
            break;
        }
    }
}

QList<VLNV> LibraryItem::getVLNVs() const
{
    QList<VLNV> vlnvs;
    collectVLNVs(vlnvs);
    return vlnvs;
}

void LibraryItem::collectVLNVs(QList<VLNV>& vlnvs) const
{
    if (level_ == VERSION)
    {
        vlnvs.append(vlnv_);
        return;
    }
    for (const LibraryItem* child : children_)
    {
        child->collectVLNVs(vlnvs);
    }
}

bool LibraryItem::anyVLNV(const std::function<bool(const VLNV&)>& test) const
{
    if (level_ == VERSION)
    {
        return test(vlnv_);
    }
    for (const LibraryItem* child : children_)
    {
        if (child->anyVLNV(test))
        {
            return true;
        }
    }
    return false;
}

void LibraryItem::removeChild(LibraryItem* child)
{
    const int index = children_.indexOf(child);
    if (index < 0)
    {
        return;
    }

    children_.remove(index);
    for (int i = index; i < children_.size(); ++i)
    {
        children_.at(i)->row_ = i;
    }
    // If the look-up points at the removed child, the first remaining sibling of the same text
    // takes over; otherwise that sibling could no longer be found.
    if (childIndex_.value(child->name_) == child)
    {
        childIndex_.remove(child->name_);
        for (LibraryItem* other : qAsConst(children_))
        {
            if (other->name_ == child->name_)
            {
                childIndex_.insert(other->name_, other);
                break;
            }
        }
    }
    // Deleted last, since the steps above still read its name.
    delete child;
}

// The item itself stays, so a pointer to the root outlives a reset of the model; pointers to the
// items below it do not.
void LibraryItem::clear()
{
    qDeleteAll(children_);
    children_.clear();
    childIndex_.clear();
}

QVector<LibraryItem*> LibraryItem::getVendors() const
{
    return level_ == ROOT ? children_ : QVector<LibraryItem*>();
}

QVector<LibraryItem*> LibraryItem::getLibraries() const
{
    if (level_ == VENDOR)
    {
        return children_;
    }
    QVector<LibraryItem*> libraries;
    if (level_ == ROOT)
    {
        for (const LibraryItem* vendor : children_)
        {
            libraries += vendor->getLibraries();
        }
    }
    return libraries;
}

QVector<LibraryItem*> LibraryItem::getNames() const
{
    if (level_ == LIBRARY)
    {
        return children_;
    }
    QVector<LibraryItem*> names;
    if (level_ == ROOT || level_ == VENDOR)
    {
        for (const LibraryItem* child : children_)
        {
            names += child->getNames();
        }
    }
    return names;
}

QVector<LibraryItem*> LibraryItem::getVersions() const
{
    return level_ == NAME ? children_ : QVector<LibraryItem*>();
}
