/*
 * Presents the library to Qt views as a tree of LibraryItem nodes and turns requests on its rows
 * into signals that name documents. LibraryTreeView's signals arrive at the onOpen, onCreate,
 * onDelete, onExport and onShowErrors slots with an index of this model, and the outgoing signals
 * carry a VLNV or a list of them instead. LibraryTreeWidget listens to the model's resets and to
 * refreshDialer to carry the open branches and the current row over a rebuild.
 */
#pragma once

#include <docmodel/common/VLNV.h>

#include <QAbstractItemModel>

class Document;
class LibraryData;
class LibraryHandler;
class LibraryItem;

// The item model of the VLNV tree: vendor, library, name and version rows over the library map.
class LibraryTreeModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    LibraryTreeModel(LibraryHandler* handler, LibraryData* dataSource, QObject* parent = nullptr);
    ~LibraryTreeModel() override;

    // The start of searches by VLNV or by path. The root has no parent item and no row of its own,
    // so it corresponds to the invalid index.
    LibraryItem* getRoot() const;

    // The internal pointer of an index is its LibraryItem; the view and the widget cast it back,
    // so its type must not change on one side alone.
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The resource of the icon of a version item, empty when its kind has none.
    QString iconPath(const VLNV& vlnv) const;

    // Takes the item out of the tree with one row removal.
    void removeLibraryItem(LibraryItem* item);

public slots:
    // The index belongs to this model, not to the filter above it. LibraryTreeView maps its
    // indexes before it emits.
    void onOpenDesign(const QModelIndex& index);
    void onOpenMemoryDesign(const QModelIndex& index);
    void onOpenSWDesign(const QModelIndex& index);
    void onOpenSystemDesign(const QModelIndex& index);
    // One slot serves components, buses, catalogs, COM and API definitions: LibraryTreeWidget
    // connects five view signals to it.
    void onOpenDocument(const QModelIndex& index);
    void onCreateNewComponent(const QModelIndex& index);
    void onCreateNewDesign(const QModelIndex& index);
    void onCreateNewSWDesign(const QModelIndex& index);
    void onCreateNewSystemDesign(const QModelIndex& index);
    void onDeleteItem(const QModelIndex& index);
    void onExportItem(const QModelIndex& index);
    void onShowErrors(const QModelIndex& index);
    void onCreateBus(const QModelIndex& index);
    void onCreateAbsDef(const QModelIndex& index);
    void onCreateComDef(const QModelIndex& index);
    void onCreateApiDef(const QModelIndex& index);

    void onRemoveVLNV(const VLNV& vlnv);
    void onAddVLNV(const VLNV& vlnv);
    void onDocumentSaved(const VLNV& vlnv);
    void onResetModel();

signals:
    void openDesign(const VLNV& vlnv);
    void openSWDesign(const VLNV& vlnv);
    void openSystemDesign(const VLNV& vlnv);
    void openMemoryDesign(const VLNV& vlnv);
    void editItem(const VLNV& vlnv);
    void createBus(const VLNV& vlnv);
    void createAbsDef(const VLNV& vlnv);
    void createComponent(const VLNV& vlnv);
    void createDesign(const VLNV& vlnv);
    void createSWDesign(const VLNV& vlnv);
    void createSystemDesign(const VLNV& vlnv);
    void createComDef(const VLNV& vlnv);
    void createApiDef(const VLNV& vlnv);
    void removeVLNV(const QList<VLNV>& vlnvs);
    // A list, since an export covers an item and its sub-items.
    void exportItems(const QList<VLNV>& list);
    void showErrors(const VLNV& vlnv);
    // LibraryTreeWidget reopens the remembered branches on this signal, so it has to follow the
    // end of a reset, when the new items can be found.
    void refreshDialer();

private:
    LibraryItem* itemOf(const QModelIndex& index) const;
    QModelIndex indexOf(LibraryItem* item) const;
    bool validate(LibraryItem* item);
    VLNV creationVLNV(const QModelIndex& index, VLNV::IPXactType presetType) const;
    QString toolTip(const LibraryItem* item) const;
    QVariant icon(const LibraryItem* item) const;
    QString componentIcon(const QSharedPointer<const Document>& component) const;

    LibraryData* dataSource_;
    LibraryItem* rootItem_ = nullptr;
    LibraryHandler* handler_;
};
