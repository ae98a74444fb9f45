#pragma once

#include <docmodel/common/VLNV.h>
#include <docmodel/definitions/Catalog.h>

#include <QAbstractItemModel>
#include <QHash>
#include <QSharedPointer>
#include <QVector>

class IpxactFile;
class LibraryInterface;

// A catalog's file entries grouped by document kind: one category row per kind, the entries
// below it. The first eight categories are the catalog's own lists, so edits change the
// catalog; the ninth, "Unknown", belongs to no document.
class CatalogFileModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        VENDOR = 0,
        LIBRARY,
        NAME,
        VERSION,
        PATH,
        COLUMN_COUNT
    };

    enum Category
    {
        CATALOGS = 0,
        BUS_DEFINITIONS,
        ABSTRACTION_DEFINITIONS,
        COMPONENTS,
        ABSTRACTORS,
        DESIGNS,
        DESIGN_CONFIGURATIONS,
        GENERATOR_CHAINS,
        UNKNOWN,
        CATEGORY_COUNT
    };

    CatalogFileModel(LibraryInterface* library, QObject* parent = nullptr);

    // Shows the catalog's lists; the entries under "Unknown" are dropped.
    void refresh(QSharedPointer<Catalog> catalog);
    // Shows another catalog's lists and keeps the entries under "Unknown".
    void rebind(QSharedPointer<Catalog> catalog);

    void setLocked(bool locked);
    bool isLocked() const;

    // The document type of a category's entries.
    static VLNV::IPXactType categoryType(int category);

    void addFile(QSharedPointer<IpxactFile> file);
    bool contains(const VLNV& vlnv) const;
    bool isValidPath(const QString& path) const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    bool dropMimeData(const QMimeData* data, Qt::DropAction action, int row, int column,
        const QModelIndex& parent) override;
    Qt::DropActions supportedDropActions() const override;

public slots:
    void onAddItem(const QModelIndex& index);
    void onRemoveItem(const QModelIndex& index);
    void onOpenItem(const QModelIndex& index);

signals:
    void contentChanged();
    void openCatalog(const VLNV& vlnv);
    void openComponent(const VLNV& vlnv);
    void openBus(const VLNV& busVLNV, const VLNV& absVLNV);

private:
    bool isCategory(const QModelIndex& index) const;
    bool isEntry(const QModelIndex& index) const;
    // The category of an entry index; -1 for anything else.
    int categoryOf(const QModelIndex& index) const;
    IpxactFile* entryOf(const QModelIndex& index) const;
    QVariant categoryData(int category, int column, int role) const;
    QVariant entryData(const IpxactFile* file, int category, int column, int role) const;
    VLNV::IPXactType libraryType(const VLNV& vlnv) const;
    QSharedPointer<IpxactFile> entryFor(const VLNV& vlnv, const QString& catalogPath) const;
    void bind(QSharedPointer<Catalog> catalog, const Catalog::FileList& unknown);
    void indexEntries();

    LibraryInterface* library_;
    QSharedPointer<Catalog> catalog_;
    QVector<Catalog::FileList> categories_;
    // The category of every entry object, as entry indexes carry the entry alone.
    QHash<const IpxactFile*, int> entryCategories_;
    bool locked_ = true;
};
