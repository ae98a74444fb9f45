#pragma once

#include <docmodel/common/VLNV.h>

#include <QHash>
#include <QObject>
#include <QVector>

#include <functional>

// A node of the VLNV tree: root, vendor, library, name or version. Children keep their insertion
// order and are found by their exact text.
class LibraryItem : public QObject
{
    Q_OBJECT

public:
    enum Level
    {
        ROOT = 0,
        VENDOR,
        LIBRARY,
        NAME,
        VERSION
    };

    // The root item.
    LibraryItem(const QString& name, QObject* parent);
    // An item of the level for the VLNV, followed by the chain of items down to the version.
    LibraryItem(const VLNV& vlnv, Level level, LibraryItem* parent);
    ~LibraryItem() override;

    QString name() const;
    Level getLevel() const;
    VLNV getVLNV() const;
    int getNumberOfChildren() const;
    LibraryItem* getChild(int index) const;
    LibraryItem* parentItem() const;
    // The position among the parent's children, -1 for the root.
    int row() const;

    bool isValid() const;
    void setValid(bool valid);

    void createChild(const VLNV& vlnv, Level level);
    LibraryItem* findChildItem(Level level, const VLNV& vlnv) const;
    LibraryItem* findItem(const VLNV& vlnv);
    LibraryItem* findBranch(const VLNV& vlnv);
    LibraryItem* findHighestUnique(LibraryItem* child);
    void fillVLNV(VLNV& vlnv) const;
    QList<VLNV> getVLNVs() const;
    // Whether a VLNV at or below the item passes the test, taken in the order of getVLNVs and
    // stopping at the first that does, so a branch is answered without gathering all of them.
    bool anyVLNV(const std::function<bool(const VLNV&)>& test) const;
    void removeChild(LibraryItem* child);
    void clear();

    QVector<LibraryItem*> getVendors() const;
    QVector<LibraryItem*> getLibraries() const;
    QVector<LibraryItem*> getNames() const;
    QVector<LibraryItem*> getVersions() const;

private:
    static QString textForLevel(const VLNV& vlnv, int level);
    void appendChild(LibraryItem* child);
    void collectVLNVs(QList<VLNV>& vlnvs) const;

    QString name_;
    Level level_;
    QVector<LibraryItem*> children_;
    QHash<QString, LibraryItem*> childIndex_;
    LibraryItem* parentItem_ = nullptr;
    int row_ = -1;
    VLNV vlnv_;
    bool valid_ = false;
};
