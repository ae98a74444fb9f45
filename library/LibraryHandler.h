#pragma once

#include "DesignViewChooser.h"
#include "DocumentOrigins.h"

#include <docmodel/common/CorvenaAttribute.h>
#include <docmodel/common/LibraryInterface.h>
#include <docmodel/common/VLNV.h>

#include <QMap>
#include <QScopedPointer>
#include <QSharedPointer>
#include <QStringList>
#include <QTabWidget>
#include <QVector>

class Design;
class Document;
class LibraryData;
class LibraryErrorModel;
class LibraryFileWriter;
class LibraryItem;
class LibraryTreeModel;
class HierarchyModel;
class HierarchyWidget;
class LibraryTreeWidget;
class ObjectRemoveDialog;
class ScanProgressDialog;
class TableViewDialog;
class VLNVDialer;

// The library as the rest of the program sees it: whether a document exists, its model for
// editing or reading, its file, writing it back (also in batches), its dependencies, owners and
// validity. It keeps the model and validity caches over the library index.
class LibraryHandler : public QTabWidget, public LibraryInterface
{
    Q_OBJECT

public:
    explicit LibraryHandler(QWidget* parent = nullptr);
    ~LibraryHandler() override;

    QSharedPointer<Document> getModel(const VLNV& vlnv) override;
    QSharedPointer<const Document> getModelReadOnly(const VLNV& vlnv) override;
    bool contains(const VLNV& vlnv) const override;
    QString getPath(const VLNV& vlnv);
    QString getDirectoryPath(const VLNV& vlnv);
    bool writeModelToFile(QSharedPointer<Document> model);
    bool writeModelToFile(const QString& directory, QSharedPointer<Document> model);
    // Asks and checks as writing the document to a new file in the folder does, and registers it
    // there, but leaves the file there is as it is: writing the document to its registered file
    // replaces it later.
    bool reserveNewFile(const QString& directory, QSharedPointer<Document> model);
    QString lastWriteFailure() const override;
    void rescanLibrary();
    void getNeededVLNVs(const VLNV& vlnv, QList<VLNV>& list);
    void getDependencyFiles(const VLNV& vlnv, QStringList& list);
    void getHierarchicalDependencyFiles(const VLNV& vlnv, QStringList& list);
    LibraryItem* getTreeRoot() const;
    VLNV::IPXactType getDocumentType(const VLNV& vlnv) override;
    int getOwnerCount(const VLNV& vlnv) const;
    int getOwners(QList<VLNV>& owners, const VLNV& vlnvToSearch) const;
    int getChildren(QList<VLNV>& children, const VLNV& vlnvToSearch) const;
    VLNV getDesignVLNV(const VLNV& hierarchyRef);
    QSharedPointer<Design> getDesign(const VLNV& hierarchyRef) override;
    bool isValid(const VLNV& vlnv);

    LibraryData* libraryData() const;
    LibraryTreeModel* treeModel() const;
    HierarchyModel* hierarchyModel() const;

    // Used by the integrity check that follows a complete scan, while the caches are empty.
    void cacheCheckedModel(const VLNV& vlnv, const QSharedPointer<Document>& model, const FileStamp& stamp);
    void cacheCheckedValidity(const QMap<VLNV, bool>& validity);

public slots:
    void onCheckLibraryIntegrity();
    void onEditItem(const VLNV& vlnv) override;
    void onOpenDesign(const VLNV& vlnv) override;
    void onCreateNewItem(const VLNV& vlnv) override;
    void onCreateDesign(const VLNV& vlnv) override;
    void removeObject(const VLNV& vlnv) override;
    // Takes the document out of the library and its views, leaving its file as it is.
    void forgetDocument(const VLNV& vlnv);
    virtual void onOpenMemoryDesign(const VLNV& vlnv);
    virtual void onOpenSWDesign(const VLNV& vlnv);
    virtual void onOpenSystemDesign(const VLNV& vlnv);
    void beginSave();
    void endSave();
    void onItemSaved(const VLNV& vlnv);

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void openDesign(const VLNV& vlnv, const QString& viewName);
    void openMemoryDesign(const VLNV& vlnv, const QString& viewName);
    void openSWDesign(const VLNV& vlnv, const QString& viewName);
    void openSystemDesign(const VLNV& vlnv, const QString& viewName);
    void openBus(const VLNV& busDefVLNV, const VLNV& absDefVLNV, bool disableBusDef);
    void openComponent(const VLNV& vlnv);
    void openCatalog(const VLNV& vlnv);
    void openComDefinition(const VLNV& vlnv);
    void openApiDefinition(const VLNV& vlnv);
    void createAbsDef(const VLNV& busDefVLNV, const QString& directory, bool disableBusDef);
    void createBus(const VLNV& vlnv, const QString& directory);
    void createComponent(CorvenaAttribute::ProductHierarchy hierarchy, CorvenaAttribute::Firmness firmness,
        const VLNV& vlnv, const QString& directory);
    void createComDef(const VLNV& vlnv, const QString& directory);
    void createApiDef(const VLNV& vlnv, const QString& directory);
    void createDesignForExistingComponent(const VLNV& vlnv);
    void createSWDesign(const VLNV& vlnv);
    void createSystemDesign(const VLNV& vlnv);
    void refreshDialer();
    void itemSelected(const VLNV& vlnv);

private slots:
    void onCreateAbsDef(const VLNV& busDefVLNV);

private:
    QSharedPointer<Document> cachedModel(const VLNV& vlnv);
    VLNV designOfConfiguration(const VLNV& configurationVLNV);
    void editAbstractionDefinition(const VLNV& vlnv);
    QString viewToOpen(const VLNV& vlnv, DesignViewChooser::Kind kind);
    void dropCaches(const VLNV& vlnv);
    // Writes the document to a new file in the folder, or only registers it there.
    bool placeInNewFile(const QString& directory, QSharedPointer<Document> model, bool write);
    void afterSaveRefresh(const VLNV& vlnv);
    void notifySaved(const VLNV& vlnv, const VLNV& typed);
    void notifyAdded(const VLNV& vlnv);
    void notifySavedInBatch(const VLNV& vlnv);
    void collectDependencyFiles(const VLNV& vlnv, QStringList& list, QList<VLNV>& visited);

    QScopedPointer<ScanProgressDialog> progress_;
    LibraryData* data_;
    LibraryFileWriter* fileWriter_;
    LibraryTreeModel* treeModel_;
    HierarchyModel* hierarchyModel_;
    QMap<VLNV, QSharedPointer<Document>> modelCache_;
    // What of their files the cached models and the documents handed out stand for.
    DocumentOrigins origins_;
    QMap<VLNV, bool> validityCache_;
    bool saveInProgress_ = false;
    QVector<VLNV> deferredSaved_;

    // The library dock: its two tabs under the dialer, and the requests of the views' models
    // (error listings, removal, export).
public:
    // Builds the handler with the "VLNV Tree" and "Hierarchy" tabs; the dialer (not owned, may be
    // null) drives the filters of both.
    LibraryHandler(VLNVDialer* dialer, QWidget* parent);

    LibraryTreeWidget* treeWidget() const;
    HierarchyWidget* hierarchyWidget() const;
    TableViewDialog* integrityReport() const;

public slots:
    void onSelectionChanged(const VLNV& vlnv) override;
    void onClearSelection() override;
    void removeObjects(const QList<VLNV>& vlnvs) override;
    void onShowErrors(const VLNV& vlnv);
    void onGenerateIntegrityReport();
    void onExportItem(const VLNV& vlnv);
    void onExportItems(const QList<VLNV>& vlnvs);

private slots:
    void onCloseIntegrityReport();
    void onRemoveVLNV(const QList<VLNV>& vlnvs);

private:
    void buildViews(VLNVDialer* dialer);
    template <typename Filter>
    void connectDialer(VLNVDialer* dialer, Filter* filter);
    TableViewDialog* createErrorDialog(const QString& title, const QSize& size);
    void addUnmodelledFiles(LibraryErrorModel& errors) const;

    LibraryTreeWidget* treeWidget_ = nullptr;
    HierarchyWidget* hierarchyWidget_ = nullptr;
    TableViewDialog* integrityReport_ = nullptr;
};
