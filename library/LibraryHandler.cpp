/*
 * Serves the library's documents to the rest of the program, saves and removes them, and shows
 * them in a tree and a hierarchy tab. A document is read once through LibraryData and kept in
 * modelCache_, while origins_ records the state of the file it came from; editors receive clones
 * and read-only callers share the cached object. Saves pass the checks of LibraryFileWriter, then
 * the caches are dropped and both models are told. Between beginSave and endSave, registrations
 * and notifications are held back and then carried out together. Requests from the two models
 * either leave as signals for the program to act on or are handled here with dialogs.
 */
#include "LibraryHandler.h"

#include "DesignViewChooser.h"
#include "DocumentExporter.h"
#include "EmptyFolderCleanup.h"
#include "HierarchyFilter.h"
#include "HierarchyModel.h"
#include "HierarchyWidget.h"
#include "LibraryData.h"
#include "LibraryErrorModel.h"
#include "LibraryFileName.h"
#include "LibraryFileWriter.h"
#include "LibraryItem.h"
#include "LibraryTreeFilter.h"
#include "LibraryTreeModel.h"
#include "LibraryTreeWidget.h"
#include "RemovalOffer.h"
#include "ScanProgressDialog.h"
#include "TableViewDialog.h"
#include "VLNVDialer.h"

#include <common/NewObjectDialog.h>
#include <common/ObjectRemoveDialog.h>
#include <common/UserDialogs.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/General.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QApplication>
#include <QFileInfo>
#include <QSettings>

// Members are initialised in the order of their declaration, so progress_ must be declared before
// data_ and data_ before fileWriter_, because each is handed to the next. The models are made in
// the body, once the messages of the data and the writer are connected.
LibraryHandler::LibraryHandler(QWidget* parent):
    QTabWidget(parent),
    progress_(new ScanProgressDialog(parent)),
    data_(new LibraryData(this, progress_.data(), this)),
    fileWriter_(new LibraryFileWriter(data_, this)),
    treeModel_(nullptr),
    hierarchyModel_(nullptr)
{
    setWindowTitle(QStringLiteral("LibraryHandler"));
    connect(data_, &LibraryData::errorMessage, this, &LibraryHandler::errorMessage, Qt::UniqueConnection);
    connect(data_, &LibraryData::noticeMessage, this, &LibraryHandler::noticeMessage, Qt::UniqueConnection);
    connect(fileWriter_, &LibraryFileWriter::errorMessage, this, &LibraryHandler::errorMessage, Qt::UniqueConnection);
    connect(fileWriter_, &LibraryFileWriter::noticeMessage, this, &LibraryHandler::noticeMessage,
        Qt::UniqueConnection);
    connect(data_, &LibraryData::checkedModel, this, &LibraryHandler::cacheCheckedModel, Qt::UniqueConnection);
    connect(data_, &LibraryData::checkedValidity, this, &LibraryHandler::cacheCheckedValidity,
        Qt::UniqueConnection);

    treeModel_ = new LibraryTreeModel(this, data_, this);
    hierarchyModel_ = new HierarchyModel(data_, this, this);

    // The hierarchy rebuilds before the tree.
    connect(data_, &LibraryData::resetModel, hierarchyModel_, &HierarchyModel::onResetModel,
        Qt::UniqueConnection);
    // Directly connected slots run in the order of their connections, so this connection must stay
    // below that of the hierarchy.
    connect(data_, &LibraryData::resetModel, treeModel_, &LibraryTreeModel::onResetModel,
        Qt::UniqueConnection);
    // The name addVLNV also belongs to the method that registers a path, so qOverload picks the
    // signal with the single VLNV.
    connect(data_, qOverload<const VLNV&>(&LibraryData::addVLNV), treeModel_, &LibraryTreeModel::onAddVLNV, Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::createSWDesign, this, &LibraryHandler::createSWDesign,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::createSystemDesign, this, &LibraryHandler::createSystemDesign,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::refreshDialer, this, &LibraryHandler::refreshDialer,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::editItem, this, &LibraryHandler::onEditItem, Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::createDesign, this, &LibraryHandler::onCreateDesign,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::createAbsDef, this, &LibraryHandler::onCreateAbsDef,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::openDesign, this, &LibraryHandler::onOpenDesign, Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::openMemoryDesign, this, &LibraryHandler::onOpenMemoryDesign,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::openSWDesign, this, &LibraryHandler::onOpenSWDesign,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::openSystemDesign, this, &LibraryHandler::onOpenSystemDesign,
        Qt::UniqueConnection);
    // The four creation signals share one signature and one slot; onCreateNewItem tells the kinds
    // apart by the type inside the VLNV.
    for (auto createSignal : {&LibraryTreeModel::createComponent, &LibraryTreeModel::createBus,
             &LibraryTreeModel::createComDef, &LibraryTreeModel::createApiDef})
    {
        connect(treeModel_, createSignal, this, &LibraryHandler::onCreateNewItem, Qt::UniqueConnection);
    }
    connect(treeModel_, &LibraryTreeModel::removeVLNV, this, &LibraryHandler::onRemoveVLNV, Qt::UniqueConnection);
    // This request already carries the view, so it is passed straight on, while the same request
    // from the tree goes through onOpenDesign, which chooses a view first.
    connect(hierarchyModel_, &HierarchyModel::openDesign, this, &LibraryHandler::openDesign, Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::openSWDesign, this, &LibraryHandler::openSWDesign,
        Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::openSystemDesign, this, &LibraryHandler::openSystemDesign,
        Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::createSWDesign, this, &LibraryHandler::createSWDesign,
        Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::createSystemDesign, this, &LibraryHandler::createSystemDesign,
        Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::editItem, this, &LibraryHandler::onEditItem, Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::createDesign, this, &LibraryHandler::onCreateDesign,
        Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::createAbsDef, this, &LibraryHandler::onCreateAbsDef,
        Qt::UniqueConnection);
    // The hierarchy names the view; the library opens the component's first hierarchical one.
    connect(hierarchyModel_, &HierarchyModel::openMemoryDesign, this,
        [this](const VLNV& vlnv, const QString&) { onOpenMemoryDesign(vlnv); });
    connect(hierarchyModel_, &HierarchyModel::removeVLNV, this, &LibraryHandler::onRemoveVLNV,
        Qt::UniqueConnection);
}

// Gives up the cached documents while the child objects still exist, since QObject deletes its
// children after this body. A document that a caller still holds lives on through its shared
// pointer.
LibraryHandler::~LibraryHandler()
{
    modelCache_.clear();
    validityCache_.clear();
}

LibraryData* LibraryHandler::libraryData() const
{
    return data_;
}

LibraryTreeModel* LibraryHandler::treeModel() const
{
    return treeModel_;
}

HierarchyModel* LibraryHandler::hierarchyModel() const
{
    return hierarchyModel_;
}

// Returns the one shared object of the cache and reads the file on a miss. A failed read is not
// stored, so the next call tries again. Callers must not change the result, because the other
// readers see the same object.
QSharedPointer<Document> LibraryHandler::cachedModel(const VLNV& vlnv)
{
    const auto entry = modelCache_.constFind(vlnv);
    if (entry != modelCache_.constEnd())
    {
        return entry.value();
    }

    const LibraryData::LoadedDocument read = data_->getModelForCache(vlnv);
    if (read.model)
    {
        modelCache_.insert(vlnv, read.model);
        // The stamp is recorded together with the model it belongs to, so that a later save can
        // tell the writer which state of the file the document stands for.
        origins_.modelRead(vlnv, read.stamp);
    }
    return read.model;
}

// Hands out a clone that the caller may edit without touching the cache. The clone is reported to
// origins_, since writeModelToFile later asks for the stamp by the model it is given.
QSharedPointer<Document> LibraryHandler::getModel(const VLNV& vlnv)
{
    const QSharedPointer<Document> model = cachedModel(vlnv);
    if (!model)
    {
        return QSharedPointer<Document>();
    }
    const QSharedPointer<Document> copy = model->clone();
    origins_.copyHandedOut(vlnv, copy);
    return copy;
}

QSharedPointer<const Document> LibraryHandler::getModelReadOnly(const VLNV& vlnv)
{
    return cachedModel(vlnv);
}

// A document that is cached but not registered counts as contained too, so a true result does not
// promise a path.
bool LibraryHandler::contains(const VLNV& vlnv) const
{
    return modelCache_.contains(vlnv) || data_->contains(vlnv);
}

QString LibraryHandler::getPath(const VLNV& vlnv)
{
    return vlnv.isValid() ? data_->getPath(vlnv) : QString();
}

// For a document at /lib/uart/uart.xml this gives /lib/uart; an unknown path stays an empty
// string.
QString LibraryHandler::getDirectoryPath(const VLNV& vlnv)
{
    const QString path = getPath(vlnv);
    return path.isEmpty() ? QString() : QFileInfo(path).absolutePath();
}

VLNV::IPXactType LibraryHandler::getDocumentType(const VLNV& vlnv)
{
    return vlnv.isValid() ? data_->getType(vlnv) : VLNV::INVALID;
}

// The model, its origin and its verdict all speak of one reading of the file, so they are
// forgotten together. Dropping just the model would leave isValid answering for content that is no
// longer held.
void LibraryHandler::dropCaches(const VLNV& vlnv)
{
    modelCache_.remove(vlnv);
    origins_.modelDropped(vlnv);
    validityCache_.remove(vlnv);
}

// Writes a document over its registered file. False means that nothing was announced to the
// models: the model was null, the replacement was refused or the write failed.
bool LibraryHandler::writeModelToFile(QSharedPointer<Document> model)
{
    if (!model)
    {
        return false;
    }

    const VLNV vlnv = model->getVlnv();
    // The caches go before the checks, so even after a refused or failed save the next read comes
    // from the file and not from an older object.
    dropCaches(vlnv);

    const QString registered = data_->getPath(vlnv);
    QString path = registered;
    const QFileInfo info(path);
    // For a link whose target exists, the content goes to the target and the link stays in place.
    // The checks and the origin still use the registered path, which is the one the library knows.
    // A link that leads nowhere is not followed.
    if (info.isSymLink() && QFileInfo::exists(info.symLinkTarget()))
    {
        path = info.symLinkTarget();
    }

    if (!fileWriter_->mayReplaceFile(vlnv, registered, origins_.stampOf(model, registered)))
    {
        return false;
    }

    FileStamp written;
    if (!fileWriter_->saveFile(model, path, &written))
    {
        return false;
    }
    // From here on the model stands for the file as just written, so its next save is compared
    // with this state and not with the one it was first read from.
    origins_.written(model, registered, written);

    // During a batch the models hear nothing yet; the VLNV waits in deferredSaved_ for endSave.
    // Outside a batch the refresh follows at once, except for an invalid VLNV, which no model
    // could look up.
    if (saveInProgress_)
    {
        deferredSaved_.append(vlnv);
    }
    else if (vlnv.isValid())
    {
        afterSaveRefresh(vlnv);
    }
    return true;
}

bool LibraryHandler::writeModelToFile(const QString& directory, QSharedPointer<Document> model)
{
    return placeInNewFile(directory, model, true);
}

// Goes through the same checks, folder and registration as a new file but writes no content, so
// the name and path are taken before the document is saved.
bool LibraryHandler::reserveNewFile(const QString& directory, QSharedPointer<Document> model)
{
    return placeInNewFile(directory, model, false);
}

// The order matters: the name is checked before the folder is made, so a refused name leaves no
// new folder behind, and the full path is checked before anything is written to it.
bool LibraryHandler::placeInNewFile(const QString& directory, QSharedPointer<Document> model, bool write)
{
    if (directory.isEmpty() || !model)
    {
        return false;
    }

    const VLNV vlnv = model->getVlnv();
    validityCache_.remove(vlnv);

    if (!fileWriter_->mayNameNewFile(vlnv, directory))
    {
        return false;
    }

    if (!fileWriter_->makeFolder(directory))
    {
        return false;
    }

    // The file name is derived from the VLNV, so the caller chooses the folder and not the name.
    const QString path = LibraryFileName::pathIn(directory, vlnv);
    if (!fileWriter_->mayWriteNewFile(vlnv, path))
    {
        return false;
    }
    if (write)
    {
        FileStamp written;
        if (!fileWriter_->saveFile(model, path, &written))
        {
            return false;
        }
        origins_.written(model, path, written);
    }

    // In a batch the writer keeps the path, and the library learns of it in endSave; until then
    // data_ does not list the document on account of this call.
    if (saveInProgress_)
    {
        fileWriter_->rememberBatchFile(vlnv, path);
    }
    else
    {
        // Registration comes before the notification, so a lookup made from the models' slots
        // already finds the path.
        data_->addVLNV(vlnv, path);
        notifyAdded(vlnv);
    }
    return true;
}

// Lets a caller tell the two kinds of false apart: after a refusal by the writer's checks the text
// is empty, after a file system failure it gives the reason.
QString LibraryHandler::lastWriteFailure() const
{
    return fileWriter_->failure();
}

// The caches are dropped before the models are told, so that whatever they read in response is the
// new file. This is needed here as well because onItemSaved arrives without having dropped them.
// The hierarchy receives a copy of the VLNV that carries the type registered in the library.
void LibraryHandler::afterSaveRefresh(const VLNV& vlnv)
{
    VLNV typed = vlnv;
    typed.setType(data_->getType(vlnv));
    dropCaches(vlnv);
    notifySaved(vlnv, typed);
}

void LibraryHandler::notifySaved(const VLNV& vlnv, const VLNV& typed)
{
    treeModel_->onDocumentSaved(vlnv);
    hierarchyModel_->onDocumentSaved(typed);
}

// A new document may be what others already refer to, so the hierarchy is rebuilt as a whole,
// while the tree takes in the one item.
void LibraryHandler::notifyAdded(const VLNV& vlnv)
{
    treeModel_->onDocumentSaved(vlnv);
    hierarchyModel_->onResetModel();
}

// Passes the VLNV on with the type it was saved with, and tells the hierarchy before the tree.
void LibraryHandler::notifySavedInBatch(const VLNV& vlnv)
{
    hierarchyModel_->onDocumentSaved(vlnv);
    treeModel_->onDocumentSaved(vlnv);
}

void LibraryHandler::onItemSaved(const VLNV& vlnv)
{
    if (vlnv.isValid())
    {
        afterSaveRefresh(vlnv);
    }
}

// This is a flag and not a counter, so batches do not nest: the first endSave closes the batch for
// everyone.
void LibraryHandler::beginSave()
{
    saveInProgress_ = true;
}

void LibraryHandler::endSave()
{
    // Cleared first, so that a save started by one of the slots below takes the direct way and is
    // not queued in a batch that is already ending.
    saveInProgress_ = false;

    const QMap<VLNV, QString> registrations = fileWriter_->takeBatchFiles();
    // New files are registered before any saved document is announced, so documents of one batch
    // that refer to each other can be found.
    for (auto entry = registrations.constBegin(); entry != registrations.constEnd(); ++entry)
    {
        data_->addVLNV(entry.key(), entry.value());
    }

    // The list is copied and emptied before the loop, so a batch begun from a slot starts with an
    // empty list and cannot disturb the iteration.
    const QVector<VLNV> saved = deferredSaved_;
    deferredSaved_.clear();
    for (const VLNV& vlnv : saved)
    {
        notifySavedInBatch(vlnv);
        // An isValid call during the batch may have stored a verdict again after the write dropped
        // it; removing it makes the next call check afresh.
        validityCache_.remove(vlnv);
    }
}

// The caches must be emptied before parsing. cacheCheckedModel keeps an entry that is already
// there, so a model left behind would outlive the rescan.
void LibraryHandler::rescanLibrary()
{
    modelCache_.clear();
    origins_.modelsDropped();
    validityCache_.clear();
    data_->parseLibrary();
}

// Takes over a document that LibraryData has read during its check, which spares a second read. An
// existing entry wins, as readers may already share that object, and the stamp is recorded just
// when its model is stored, so the two keep belonging together.
void LibraryHandler::cacheCheckedModel(const VLNV& vlnv, const QSharedPointer<Document>& model,
    const FileStamp& stamp)
{
    if (model && !modelCache_.contains(vlnv))
    {
        modelCache_.insert(vlnv, model);
        origins_.modelRead(vlnv, stamp);
    }
}

// Here the new verdict replaces the old one, unlike in cacheCheckedModel, since a verdict is a
// plain value that nobody shares.
void LibraryHandler::cacheCheckedValidity(const QMap<VLNV, bool>& validity)
{
    for (auto entry = validity.constBegin(); entry != validity.constEnd(); ++entry)
    {
        validityCache_.insert(entry.key(), entry.value());
    }
}

// Walks the dependencies depth first, and the list is both the result and the record of what was
// visited. If A needs B and C, and B needs C and A, the list becomes A, B, C. A document that
// cannot be read is reported and left out, and the walk goes on with the others.
void LibraryHandler::getNeededVLNVs(const VLNV& vlnv, QList<VLNV>& list)
{
    if (!vlnv.isValid())
    {
        return;
    }

    const QSharedPointer<const Document> model = getModelReadOnly(vlnv);
    if (!model)
    {
        emit errorMessage(tr("No item with following info was found in library: \nVendor: %1\n"
            "Library: %2\nName: %3\nVersion: %4")
            .arg(vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion()));
        return;
    }

    // Appended before its dependencies are followed; otherwise two documents that need each other
    // would recurse without end.
    list.append(vlnv);
    for (const VLNV& dependency : model->getDependentVLNVs())
    {
        if (!list.contains(dependency))
        {
            getNeededVLNVs(dependency, list);
        }
    }
}

// Collects the files that one document names itself, without following other documents. A document
// whose own file is gone is reported and adds nothing.
void LibraryHandler::getDependencyFiles(const VLNV& vlnv, QStringList& list)
{
    const QSharedPointer<const Document> model = getModelReadOnly(vlnv);
    const QString path = data_->getPath(vlnv);
    if (path.isEmpty() || !QFileInfo::exists(path))
    {
        emit errorMessage(tr("File %1 can't be found in file system").arg(path));
        return;
    }
    if (!model)
    {
        return;
    }

    for (const QString& file : model->getDependentFiles())
    {
        // The canonical path resolves links and dots, so a file named once as x.v and once as
        // ./x.v enters the list once. It is empty for a file that does not exist, which is
        // therefore skipped without a message.
        const QString canonical = QFileInfo(General::getAbsolutePath(path, file)).canonicalFilePath();
        if (!canonical.isEmpty() && !list.contains(canonical))
        {
            list.append(canonical);
        }
    }
}

void LibraryHandler::getHierarchicalDependencyFiles(const VLNV& vlnv, QStringList& list)
{
    // The file list cannot show which documents were visited, because a document without dependent
    // files leaves no trace in it; hence the separate list.
    QList<VLNV> visited;
    collectDependencyFiles(vlnv, list, visited);
}

// Each document is visited once, so documents that depend on each other end the walk.
void LibraryHandler::collectDependencyFiles(const VLNV& vlnv, QStringList& list, QList<VLNV>& visited)
{
    if (visited.contains(vlnv))
    {
        return;
    }
    // Must precede the recursion, or a cycle would come back here before the document is marked.
    visited.append(vlnv);

    getDependencyFiles(vlnv, list);
    const QSharedPointer<const Document> model = getModelReadOnly(vlnv);
    if (!model)
    {
        return;
    }
    for (const VLNV& dependency : model->getDependentVLNVs())
    {
        collectDependencyFiles(dependency, list, visited);
    }
}

LibraryItem* LibraryHandler::getTreeRoot() const
{
    return treeModel_->getRoot();
}

int LibraryHandler::getOwnerCount(const VLNV& vlnv) const
{
    QList<VLNV> owners;
    return getOwners(owners, vlnv);
}

int LibraryHandler::getOwners(QList<VLNV>& owners, const VLNV& vlnvToSearch) const
{
    return hierarchyModel_->getOwners(owners, vlnvToSearch);
}

// The result is the size of the whole list, so hand in an empty list to get the number of
// children. An invalid VLNV gives 0 and leaves the list as it was.
int LibraryHandler::getChildren(QList<VLNV>& children, const VLNV& vlnvToSearch) const
{
    if (!vlnvToSearch.isValid())
    {
        return 0;
    }
    hierarchyModel_->getChildren(children, vlnvToSearch);
    return children.size();
}

// Resolves a reference to the design behind it: a design is its own answer, a design configuration
// leads to the design it names. Anything else is reported and gives an invalid VLNV, which callers
// must test for.
VLNV LibraryHandler::getDesignVLNV(const VLNV& hierarchyRef)
{
    const VLNV::IPXactType type = data_->getType(hierarchyRef);
    if (!data_->contains(hierarchyRef))
    {
        emit errorMessage(tr("VLNV: %1 was not found in library.").arg(hierarchyRef.toString(":")));
        return VLNV();
    }
    if (type == VLNV::DESIGN)
    {
        return hierarchyRef;
    }
    if (type == VLNV::DESIGNCONFIGURATION)
    {
        return designOfConfiguration(hierarchyRef);
    }
    emit errorMessage(tr("VLNV: %1 was not valid hierarchical reference.").arg(hierarchyRef.toString(":")));
    return VLNV();
}

VLNV LibraryHandler::designOfConfiguration(const VLNV& configurationVLNV)
{
    // The shared object is enough here, as the configuration is just read; the cast gives null for
    // an unreadable document or one of another kind.
    const QSharedPointer<const DesignConfiguration> configuration =
        getModelReadOnly(configurationVLNV).dynamicCast<const DesignConfiguration>();
    if (!configuration)
    {
        return VLNV();
    }

    VLNV design = configuration->getDesignRef();
    if (!data_->contains(design))
    {
        emit errorMessage(tr("VLNV: %1 was not found in library.").arg(design.toString(":")));
        return VLNV();
    }
    if (data_->getType(design) != VLNV::DESIGN)
    {
        emit errorMessage(tr("VLNV: %1 was not for design.").arg(design.toString(":")));
        return VLNV();
    }
    // The library has just confirmed the type, so the result carries it whatever type the
    // reference in the configuration had.
    design.setType(VLNV::DESIGN);
    return design;
}

// Returns a clone that the caller may edit, or null when the reference does not lead to a readable
// design. The first check reports a missing reference once and stops before getDesignVLNV would
// report it again.
QSharedPointer<Design> LibraryHandler::getDesign(const VLNV& hierarchyRef)
{
    if (!data_->contains(hierarchyRef))
    {
        emit errorMessage(tr("VLNV: %1 was not found in library.").arg(hierarchyRef.toString(":")));
        return QSharedPointer<Design>();
    }
    const VLNV design = getDesignVLNV(hierarchyRef);
    return design.isValid() ? getModel(design).dynamicCast<Design>() : QSharedPointer<Design>();
}

// The verdict is remembered until the caches of the document are dropped. A document that cannot
// be read counts as invalid, but this is not stored, so it is tried again on the next call.
bool LibraryHandler::isValid(const VLNV& vlnv)
{
    const auto entry = validityCache_.constFind(vlnv);
    if (entry != validityCache_.constEnd())
    {
        return entry.value();
    }

    const QSharedPointer<Document> model = cachedModel(vlnv);
    if (!model)
    {
        return false;
    }
    const bool valid = data_->validateDocument(model);
    validityCache_.insert(vlnv, valid);
    return valid;
}

void LibraryHandler::onCheckLibraryIntegrity()
{
    saveInProgress_ = false;
    // Override cursors form a stack, so each one set needs exactly one restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    data_->checkLibraryIntegrity();
    QApplication::restoreOverrideCursor();
}

// The kind comes from the library and not from the VLNV passed in, whose own type may be unset.
// Designs and other kinds without a case get the notice.
void LibraryHandler::onEditItem(const VLNV& vlnv)
{
    if (!vlnv.isValid())
    {
        return;
    }

    switch (data_->getType(vlnv))
    {
    case VLNV::COMPONENT:
        emit openComponent(vlnv);
        break;
    case VLNV::CATALOG:
        emit openCatalog(vlnv);
        break;
    case VLNV::COMDEFINITION:
        emit openComDefinition(vlnv);
        break;
    case VLNV::APIDEFINITION:
        emit openApiDefinition(vlnv);
        break;
    case VLNV::BUSDEFINITION:
    {
        // A bus opens together with its abstraction definition when it has exactly one. With none
        // or with several there is no clear choice, so an invalid VLNV is passed and the bus opens
        // alone.
        QList<VLNV> children;
        getChildren(children, vlnv);
        emit openBus(vlnv, children.size() == 1 ? children.first() : VLNV(), false);
        break;
    }
    case VLNV::ABSTRACTIONDEFINITION:
        editAbstractionDefinition(vlnv);
        break;
    default:
        emit noticeMessage(tr("Item can not be edited."));
        break;
    }
}

// The bus definition stays editable beside the abstraction definition only when it is its one.
void LibraryHandler::editAbstractionDefinition(const VLNV& vlnv)
{
    const auto definition = getModelReadOnly(vlnv).dynamicCast<const AbstractionDefinition>();
    if (!definition)
    {
        return;
    }
    const VLNV busDefinition = definition->getBusType();
    if (!data_->contains(busDefinition))
    {
        emit errorMessage(tr("Library does not contain bus definition %1 required by abstraction definition %2")
            .arg(busDefinition.toString(":"), vlnv.toString(":")));
        return;
    }
    // If the bus has the children A and B, opening A passes true as the last argument; if A is its
    // single child, it passes false and the bus stays editable.
    QList<VLNV> children;
    getChildren(children, busDefinition);
    const bool onlyDefinition = children.size() == 1 && children.first() == vlnv;
    emit openBus(busDefinition, vlnv, !onlyDefinition);
}

// The view of the component whose design is opened; empty when the component has none of the
// kind, is of another document kind (silently) or cannot be read (reported).
QString LibraryHandler::viewToOpen(const VLNV& vlnv, DesignViewChooser::Kind kind)
{
    bool readable = false;
    const QString view = DesignViewChooser(this).viewToOpen(vlnv, kind, readable);
    if (!readable)
    {
        emit errorMessage(tr("Component was not found"));
    }
    return view;
}

// The tree names a component but no view, so one is chosen first. An empty result ends the request
// here, after viewToOpen has reported what needs reporting; the three slots below work the same
// way with their own kind of view.
void LibraryHandler::onOpenDesign(const VLNV& vlnv)
{
    const QString view = viewToOpen(vlnv, DesignViewChooser::Kind::Hierarchical);
    if (!view.isEmpty())
    {
        emit openDesign(vlnv, view);
    }
}

void LibraryHandler::onOpenMemoryDesign(const VLNV& vlnv)
{
    const QString view = viewToOpen(vlnv, DesignViewChooser::Kind::Hierarchical);
    if (!view.isEmpty())
    {
        emit openMemoryDesign(vlnv, view);
    }
}

void LibraryHandler::onOpenSystemDesign(const VLNV& vlnv)
{
    const QString view = viewToOpen(vlnv, DesignViewChooser::Kind::System);
    if (!view.isEmpty())
    {
        emit openSystemDesign(vlnv, view);
    }
}

void LibraryHandler::onOpenSWDesign(const VLNV& vlnv)
{
    const QString view = viewToOpen(vlnv, DesignViewChooser::Kind::Software);
    if (!view.isEmpty())
    {
        emit openSWDesign(vlnv, view);
    }
}

// Asks for the name and folder of a new item and passes the answer on as a signal; nothing is
// created or written here. The kind is that of the VLNV the request came with.
void LibraryHandler::onCreateNewItem(const VLNV& vlnv)
{
    const VLNV::IPXactType type = vlnv.getType();
    NewObjectDialog dialog(this, type, type == VLNV::COMPONENT, this);

    // When the request starts from an existing component, its hierarchy and firmness are offered
    // as the first choice for the new one.
    if (contains(vlnv) && getDocumentType(vlnv) == VLNV::COMPONENT)
    {
        if (const QSharedPointer<const Document> component = getModelReadOnly(vlnv))
        {
            dialog.setAttributes(component->getHierarchy(), component->getFirmness());
        }
    }
    dialog.setVLNV(vlnv);
    dialog.updateDirectory();

    switch (type)
    {
    case VLNV::BUSDEFINITION:
    case VLNV::ABSTRACTIONDEFINITION:
        dialog.setWindowTitle(tr("New Bus"));
        break;
    case VLNV::COMPONENT:
        dialog.setWindowTitle(tr("New Component"));
        break;
    case VLNV::COMDEFINITION:
        dialog.setWindowTitle(tr("New COM Definition"));
        break;
    case VLNV::APIDEFINITION:
        dialog.setWindowTitle(tr("New API Definition"));
        break;
    default:
        break;
    }

    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    // Read back from the dialog, because the user may have changed the proposed name and folder.
    const VLNV newVLNV = dialog.getVLNV();
    const QString directory = dialog.getPath();
    switch (type)
    {
    case VLNV::BUSDEFINITION:
    case VLNV::ABSTRACTIONDEFINITION:
        emit createBus(newVLNV, directory);
        break;
    case VLNV::COMPONENT:
        emit createComponent(dialog.getProductHierarchy(), dialog.getFirmness(), newVLNV, directory);
        break;
    case VLNV::COMDEFINITION:
        emit createComDef(newVLNV, directory);
        break;
    case VLNV::APIDEFINITION:
        emit createApiDef(newVLNV, directory);
        break;
    default:
        emit noticeMessage(tr("The item type is not supported"));
        break;
    }
}

void LibraryHandler::onCreateDesign(const VLNV& vlnv)
{
    emit createDesignForExistingComponent(vlnv);
}

// Proposes the folder of the bus definition for the new abstraction definition. The last argument
// tells the receiver whether the bus already has at least one.
void LibraryHandler::onCreateAbsDef(const VLNV& busDefVLNV)
{
    if (!busDefVLNV.isValid())
    {
        return;
    }
    const QString directory = getDirectoryPath(busDefVLNV);
    QList<VLNV> children;
    getChildren(children, busDefVLNV);
    emit createAbsDef(busDefVLNV, directory, !children.isEmpty());
}

// Forgets the document first and then deletes its file. If the file is missing or cannot be
// deleted, an error is reported, but the document stays out of the library views.
void LibraryHandler::removeObject(const VLNV& vlnv)
{
    if (!vlnv.isValid() || !data_->contains(vlnv))
    {
        return;
    }

    // The path must be fetched before forgetDocument, which removes the entry that holds it.
    const QString path = data_->getPath(vlnv);
    forgetDocument(vlnv);
    if (!QFileInfo::exists(path))
    {
        emit errorMessage(tr("File %1 was not found in file system").arg(path));
    }
    else if (!QFile::remove(path))
    {
        emit errorMessage(tr("Could not remove file %1").arg(path));
    }
}

// Takes a document out of the caches, both models and the library, and leaves its file on disk.
void LibraryHandler::forgetDocument(const VLNV& vlnv)
{
    if (!vlnv.isValid() || !data_->contains(vlnv))
    {
        return;
    }

    // The tree holds the texts of the registered key, which may differ in letter case.
    const VLNV registered = data_->registeredVLNV(vlnv);
    // The library entry goes last, so the models can still look the document up while they remove
    // their own items.
    dropCaches(vlnv);
    treeModel_->onRemoveVLNV(registered);
    hierarchyModel_->onRemoveVLNV(vlnv);
    data_->onRemoveVLNV(vlnv);
}

// The library dock: its tabs and the requests of the views' models.

LibraryHandler::LibraryHandler(VLNVDialer* dialer, QWidget* parent):
    LibraryHandler(parent)
{
    buildViews(dialer);
}

void LibraryHandler::buildViews(VLNVDialer* dialer)
{
    connect(treeModel_, &LibraryTreeModel::showErrors, this, &LibraryHandler::onShowErrors, Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::showErrors, this, &LibraryHandler::onShowErrors, Qt::UniqueConnection);
    // The other constructor has already made this connection and the next one. The unique type
    // refuses a repeat, so one request runs the removal once.
    connect(treeModel_, &LibraryTreeModel::removeVLNV, this, &LibraryHandler::onRemoveVLNV, Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::removeVLNV, this, &LibraryHandler::onRemoveVLNV,
        Qt::UniqueConnection);
    connect(treeModel_, &LibraryTreeModel::exportItems, this, &LibraryHandler::onExportItems, Qt::UniqueConnection);
    connect(hierarchyModel_, &HierarchyModel::exportItem, this, &LibraryHandler::onExportItem, Qt::UniqueConnection);

    treeWidget_ = new LibraryTreeWidget(this, treeModel_, this);
    connect(treeWidget_, &LibraryTreeWidget::itemSelected, this, &LibraryHandler::itemSelected, Qt::UniqueConnection);
    connect(treeWidget_, &LibraryTreeWidget::errorMessage, this, &LibraryHandler::errorMessage, Qt::UniqueConnection);
    connect(treeWidget_, &LibraryTreeWidget::noticeMessage, this, &LibraryHandler::noticeMessage,
        Qt::UniqueConnection);
    // Both filters follow the same dialer, so the two tabs narrow down together.
    connectDialer(dialer, treeWidget_->getFilter());

    hierarchyWidget_ = new HierarchyWidget(this, hierarchyModel_, this);
    connect(hierarchyWidget_, &HierarchyWidget::componentSelected, this, &LibraryHandler::itemSelected,
        Qt::UniqueConnection);
    connectDialer(dialer, hierarchyWidget_->getFilter());

    addTab(treeWidget_, tr("VLNV Tree"));
    addTab(hierarchyWidget_, tr("Hierarchy"));
}

// A template, because the two tabs have filters of different classes with slots of the same names.
// Without a dialer nothing is connected, and the filters keep the patterns they started with.
template <typename Filter>
void LibraryHandler::connectDialer(VLNVDialer* dialer, Filter* filter)
{
    if (!dialer)
    {
        return;
    }
    connect(dialer, &VLNVDialer::vendorChanged, filter, &Filter::onVendorChanged, Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::libraryChanged, filter, &Filter::onLibraryChanged, Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::nameChanged, filter, &Filter::onNameChanged, Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::versionChanged, filter, &Filter::onVersionChanged, Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::firmnessChanged, filter, &Filter::onFirmnessChanged, Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::implementationChanged, filter, &Filter::onImplementationChanged,
        Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::hierarchyChanged, filter, &Filter::onHierarchyChanged, Qt::UniqueConnection);
    connect(dialer, &VLNVDialer::typeChanged, filter, &Filter::onTypeChanged, Qt::UniqueConnection);
}

LibraryTreeWidget* LibraryHandler::treeWidget() const
{
    return treeWidget_;
}

HierarchyWidget* LibraryHandler::hierarchyWidget() const
{
    return hierarchyWidget_;
}

// Null while no report is open.
TableViewDialog* LibraryHandler::integrityReport() const
{
    return integrityReport_;
}

void LibraryHandler::onSelectionChanged(const VLNV& vlnv)
{
    if (vlnv.isValid() && treeWidget_)
    {
        treeWidget_->selectItem(vlnv);
    }
}

// An invalid VLNV stands for no selection, which is why onSelectionChanged does not let one
// through.
void LibraryHandler::onClearSelection()
{
    if (treeWidget_)
    {
        treeWidget_->selectItem(VLNV());
    }
}

TableViewDialog* LibraryHandler::createErrorDialog(const QString& title, const QSize& size)
{
    auto* dialog = new TableViewDialog(this);
    dialog->setWindowTitle(title);
    dialog->setDescription(tr("The following errors were found:"));
    dialog->resize(size);
    return dialog;
}

// Checks a copy of one document and shows the result in a window of its own, so several of these
// may be open side by side, unlike the integrity report.
void LibraryHandler::onShowErrors(const VLNV& vlnv)
{
    if (!vlnv.isValid())
    {
        return;
    }
    const QSharedPointer<Document> document = getModel(vlnv);
    if (!document)
    {
        return;
    }

    TableViewDialog* dialog = createErrorDialog(tr("Errors in %1").arg(vlnv.toString(":")), QSize(700, 350));
    // The dialog owns its model, so both are freed together.
    auto* errors = new LibraryErrorModel(dialog);
    errors->addErrors(data_->findErrorsInDocument(document), vlnv.toString(":"));
    dialog->show();
    dialog->setModel(errors);
    // show returns at once, so the dialog must outlive this method; deleteLater lets its closing
    // signal finish before it is destroyed.
    connect(dialog, &QDialog::finished, dialog, &QObject::deleteLater, Qt::UniqueConnection);
}

// There is one report at a time. While it is open, a new request merely raises it and does not
// check the library again; closing it first gives a fresh one.
void LibraryHandler::onGenerateIntegrityReport()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    if (!integrityReport_)
    {
        integrityReport_ = createErrorDialog(tr("Library Integrity Report"), QSize(1000, 800));
        auto* errors = new LibraryErrorModel(integrityReport_);
        for (const VLNV& vlnv : data_->getItems())
        {
            // A document that cannot be read adds no entry of its own here.
            if (const QSharedPointer<Document> document = getModel(vlnv))
            {
                errors->addErrors(data_->findErrorsInDocument(document), vlnv.toString(":"));
            }
        }
        addUnmodelledFiles(*errors);
        integrityReport_->setModel(errors);
        integrityReport_->show();
        connect(integrityReport_, &QDialog::finished, this, &LibraryHandler::onCloseIntegrityReport,
            Qt::UniqueConnection);
    }
    QApplication::restoreOverrideCursor();
    integrityReport_->raise();
}

namespace
{
// A free function has no translation context of its own, so it borrows the tr of the handler.
QString kindName(VLNV::IPXactType type)
{
    switch (type)
    {
    case VLNV::ABSTRACTOR:
        return LibraryHandler::tr("abstractor");
    case VLNV::GENERATORCHAIN:
        return LibraryHandler::tr("generator chain");
    default:
        return VLNV::IPXactType2String(type);
    }
}
}

// The check drops documents of the kinds without a model; the report names them once a kind.
void LibraryHandler::addUnmodelledFiles(LibraryErrorModel& errors) const
{
    const QMap<VLNV::IPXactType, QStringList> unmodelled = data_->unmodelledFiles();
    for (auto kind = unmodelled.constBegin(); kind != unmodelled.constEnd(); ++kind)
    {
        // Three abstractor files, for example, give the single error "no model for abstractor
        // documents: 3 files", with the three paths on separate lines as the place.
        errors.addErrors({tr("no model for %1 documents: %2 files").arg(kindName(kind.key())).arg(kind.value().size())},
            kind.value().join(QLatin1Char('\n')));
    }
}

void LibraryHandler::onCloseIntegrityReport()
{
    if (integrityReport_)
    {
        // Called from the dialog's own signal, so the deletion is deferred. The pointer is cleared
        // at once, so that the next request builds a new report.
        integrityReport_->deleteLater();
        integrityReport_ = nullptr;
    }
}

// Takes the same way as a removal from the views, so the user is asked here too.
void LibraryHandler::removeObjects(const QList<VLNV>& vlnvs)
{
    onRemoveVLNV(vlnvs);
}

// Gathers the documents and what is related to them in one dialog and deletes what the user leaves
// selected there. Nothing is deleted before the dialog is accepted.
void LibraryHandler::onRemoveVLNV(const QList<VLNV>& vlnvs)
{
    ObjectRemoveDialog dialog(this);
    QStringList folders;
    for (const VLNV& vlnv : vlnvs)
    {
        if (!vlnv.isValid())
        {
            continue;
        }
        if (!data_->contains(vlnv))
        {
            // A document unknown to the library has no file to offer, but a cached model of it may
            // remain and is dropped, even if the dialog is then cancelled.
            dropCaches(vlnv);
            continue;
        }
        // The folder is noted now, since the path can no longer be asked for once the document is
        // forgotten.
        folders.append(QFileInfo(data_->getPath(vlnv)).absolutePath());
        dialog.addVLNV(vlnv, true);
        RemovalOffer(*this).addRelated(dialog, vlnv);
    }

    if (UserDialogs::instance().runDialog(dialog) != QDialog::Accepted)
    {
        return;
    }

    for (const ObjectRemoveModel::Item& item : dialog.getItemsToRemove())
    {
        if (item.type == ObjectRemoveModel::Item::VLNVOBJECT)
        {
            // Documents go through removeObject, so that the caches, models and library forget
            // them; other files are unknown to the library and are simply deleted below.
            removeObject(item.vlnv);
            continue;
        }
        const QFileInfo file(item.path);
        // A file that is already gone needs no message, as the wanted state is reached.
        if (!file.exists())
        {
            continue;
        }
        folders.append(file.absolutePath());
        if (!QFile::remove(item.path))
        {
            emit errorMessage(tr("File %1 could not be removed from file system.").arg(item.path));
        }
    }

    // Three documents from one folder would otherwise have it cleaned three times. The cleanup
    // comes after the deletions, because a folder can be empty only once its files are gone.
    folders.removeDuplicates();
    const EmptyFolderCleanup cleanup(QSettings().value(QStringLiteral("Library/Locations")).toStringList());
    for (const QString& folder : folders)
    {
        cleanup.clean(folder);
    }
}

void LibraryHandler::onExportItem(const VLNV& vlnv)
{
    if (vlnv.isValid())
    {
        onExportItems({vlnv});
    }
}

void LibraryHandler::onExportItems(const QList<VLNV>& vlnvs)
{
    // The exporter lives on the stack, so the export must be complete when exportItems returns;
    // its connection ends with it.
    DocumentExporter exporter(this, this);
    connect(&exporter, &DocumentExporter::errorMessage, this, &LibraryHandler::errorMessage, Qt::UniqueConnection);
    exporter.exportItems(vlnvs);
}
