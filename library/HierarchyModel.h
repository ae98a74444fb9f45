/*
 * Presents the library to Qt views as a tree of HierarchyItem nodes, which is built in the
 * constructor and rebuilt as a whole on a reset. Slots that take an index expect one of this
 * model, not of a proxy, and answer with a signal, so that opening, creating, exporting and
 * deleting are left to the receivers. Indexes point straight at items and must not be kept across
 * a reset.
 */
#pragma once

#include <docmodel/common/VLNV.h>

#include <QAbstractItemModel>

class HierarchyItem;
class LibraryData;
class LibraryHandler;

// The item model of the usage hierarchy: the document in column 0 and, for a component placed in
// a design, the number of its instances in column 1.
class HierarchyModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    // Both pointers are stored and used for as long as the model lives; the model does not take
    // ownership of them.
    HierarchyModel(LibraryData* libraryData, LibraryHandler* library, QObject* parent = nullptr);

    virtual int getOwners(QList<VLNV>& owners, const VLNV& vlnv) const;
    void getChildren(QList<VLNV>& children, const VLNV& vlnv) const;
    // The same object for the model's whole life, whereas the items below it change with each
    // reset.
    HierarchyItem* getRoot() const;

    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    static QString iconPath(const HierarchyItem* item);

public slots:
    void onResetModel();
    // Picks one of three signals by the kind of design: openDesign, openSWDesign or
    // openSystemDesign.
    void onOpenDesign(const QModelIndex& index);
    void onOpenMemoryDesign(const QModelIndex& index);
    void onOpenItem(const QModelIndex& index);
    void onCreateNewDesign(const QModelIndex& index);
    void onCreateNewSWDesign(const QModelIndex& index);
    void onCreateNewSystemDesign(const QModelIndex& index);
    void onCreateNewAbsDef(const QModelIndex& index);
    void onExportItem(const QModelIndex& index);
    void onDeleteItem(const QModelIndex& index);
    void onShowErrors(const QModelIndex& index);
    void onRemoveVLNV(const VLNV& vlnv);
    void onDocumentSaved(const VLNV& vlnv);

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    // In the four open signals the VLNV is that of the component that contains the design, not of
    // the design.
    void openDesign(const VLNV& vlnv, const QString& viewName);
    void openMemoryDesign(const VLNV& vlnv, const QString& viewName);
    void openSWDesign(const VLNV& vlnv, const QString& viewName);
    void openSystemDesign(const VLNV& vlnv, const QString& viewName);
    void editItem(const VLNV& vlnv);
    void createAbsDef(const VLNV& busDefVLNV);
    void createDesign(const VLNV& vlnv);
    void createSWDesign(const VLNV& vlnv);
    void createSystemDesign(const VLNV& vlnv);
    void exportItem(const VLNV& vlnv);
    void removeVLNV(const QList<VLNV>& vlnvs);
    void showErrors(const VLNV& vlnv);

private:
    HierarchyItem* itemOf(const QModelIndex& index) const;
    VLNV typedVLNV(const QModelIndex& index, VLNV::IPXactType type) const;
    QString toolTip(const HierarchyItem* item) const;

    LibraryData* libraryData_;
    // Null only until the constructor's first onResetModel.
    HierarchyItem* rootItem_ = nullptr;
    LibraryHandler* library_;
};
