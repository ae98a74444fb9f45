#include "LibraryData.h"

#include "DocumentHead.h"
#include "DocumentIO.h"
#include "ScanProgress.h"
#include "UrlPattern.h"

#include <common/FileHold.h>
#include <common/FileRestorePoint.h>
#include <common/RegularFile.h>
#include <common/SafeFileWriter.h>
#include <docmodel/common/Document.h>
#include <docmodel/common/General.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/AbstractionDefinitionValidator.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/BusDefinitionValidator.h>
#include <docmodel/definitions/Catalog.h>
#include <docmodel/definitions/CatalogValidator.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignValidator.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentValidator.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationValidator.h>
#include <docmodel/designconfiguration/SystemDesignConfigurationValidator.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>
#include <expressions/ParameterCache.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QDir>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTimer>
#include <QtConcurrent>

#include <algorithm>
#include <exception>
#include <new>

namespace
{
QString cleanPath(const QString& path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

// Documents read ahead per batch of the integrity check: enough to keep the worker threads busy
// while the steps validate, few enough to keep little in memory.
const int CHECK_BATCH_SIZE = 32;

// Reads and builds the document of the file, and stamps what it read; null when the file cannot
// be read or parsed. What the file names of entities that are not read goes to the list. Touches
// nothing shared, so the integrity check runs it on worker threads; no exception leaves it, as
// one would end the program there.
QSharedPointer<Document> readDocument(VLNV::IPXactType type, const QString& path, FileStamp& stamp,
    QStringList& unreadEntities)
{
    try
    {
        // The scan took the file as a regular one; a named pipe put in its place since would keep
        // the read waiting for good.
        QFile file(path);
        if (!RegularFile::openToRead(file).isEmpty())
        {
            return QSharedPointer<Document>();
        }
        const QByteArray content = file.readAll();
        stamp = FileStamp::of(path, content);
        QDomDocument document;
        if (!XmlParser::parse(content, document, nullptr, path, &unreadEntities))
        {
            return QSharedPointer<Document>();
        }
        return DocumentIO::read(type, document);
    }
    catch (...)
    {
        return QSharedPointer<Document>();
    }
}

QString exceptionMessage(const QString& path, std::exception_ptr exception)
{
    try
    {
        std::rethrow_exception(exception);
    }
    catch (const std::bad_alloc&)
    {
        return LibraryData::tr("File %1 could not be read: there was not enough memory.").arg(path);
    }
    catch (...)
    {
        return LibraryData::tr("File %1 could not be read.").arg(path);
    }
}

// Why the file of a registered document failed to read in the check: empty when the file is
// gone, which drops its entry silently, or when it parses, as the document of a type without
// a reader does.
QString readFailure(const QString& path)
{
    if (!QFileInfo::exists(path))
    {
        return QString();
    }
    const QString refusal = RegularFile::refusal(path);
    if (!refusal.isEmpty())
    {
        return LibraryData::tr("File %1 could not be read: %2").arg(path, refusal);
    }
    try
    {
        QDomDocument document;
        XmlParser::Error error;
        if (XmlParser::parseFile(path, document, &error))
        {
            return QString();
        }
        if (error.overLimit)
        {
            return error.message;
        }
        return LibraryData::tr("File %1 could not be read: %2 (line %3).").arg(path, error.message).arg(error.line);
    }
    catch (...)
    {
        return exceptionMessage(path, std::current_exception());
    }
}

QSharedPointer<ExpressionParser> plainParser()
{
    return QSharedPointer<ExpressionParser>(new SystemVerilogExpressionParser());
}

// A parser that resolves the parameters the document declares itself.
QSharedPointer<ExpressionParser> ownParametersParser(const QSharedPointer<Document>& document)
{
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(document->getParameters());
    return QSharedPointer<ExpressionParser>(new IPXactSystemVerilogParser(finder));
}

// Validates the document as the validator's model class, or lists its findings when errors is
// given; a document of another class does not pass.
template <class Model, class Validator>
bool runAs(Validator& validator, const QSharedPointer<Document>& document, QVector<QString>* errors)
{
    const QSharedPointer<Model> model = document.dynamicCast<Model>();
    if (!model)
    {
        return false;
    }
    if (errors)
    {
        validator.findErrorsIn(*errors, model);
        return true;
    }
    return validator.validate(model);
}

QString notFoundMessage(const VLNV& vlnv, const QString& ending)
{
    return LibraryData::tr("The VLNV \nVendor: %1\nLibrary: %2\nName: %3\nVersion: %4\n%5")
        .arg(vlnv.getVendor(), vlnv.getLibrary(), vlnv.getName(), vlnv.getVersion(), ending);
}
}

LibraryData::LibraryData(LibraryInterface* handler, ScanProgress* progress, QObject* parent):
    QObject(parent),
    handler_(handler),
    progress_(progress),
    checkPosition_(libraryItems_.end()),
    urlExpression_(Utils::urlExpression()),
    parameterCache_(new ParameterCache(QSharedPointer<const Component>())),
    componentValidator_(new ComponentValidator(
        QSharedPointer<ExpressionParser>(new IPXactSystemVerilogParser(parameterCache_)), handler)),
    designValidator_(new DesignValidator(plainParser(), handler)),
    designConfigurationValidator_(new DesignConfigurationValidator(plainParser(), handler)),
    systemDesignConfigurationValidator_(new SystemDesignConfigurationValidator(plainParser(), handler))
{
}

LibraryData::~LibraryData()
{
    stopReadAhead();
}

void LibraryData::parseLibrary()
{
    libraryItems_.clear();
    pathIndex_.clear();
    checkFillsCaches_ = false;

    QSettings settings;
    locations_ = settings.value(QStringLiteral("Library/ActiveLocations"), QStringList()).toStringList();
    if (locations_.isEmpty())
    {
        // Nothing to scan, but the views must still forget the old library.
        emit resetModel();
        return;
    }

    stepCounter_ = 0;
    stepTotal_ = locations_.size();
    progress_->open(QString(), stepTotal_, tr("Scanning location: \n") + locations_.first());
    startSteps(SLOT(performParseLibraryStep()));
    endSteps();

    if (stepCounter_ == stepTotal_)
    {
        checkFillsCaches_ = true;
        checkLibraryIntegrity();
    }
    else
    {
        emit resetModel();
    }
}

void LibraryData::startSteps(const char* stepSlot)
{
    timer_ = new QTimer(this);
    timer_->setInterval(0);
    connect(timer_, SIGNAL(timeout()), this, stepSlot, Qt::UniqueConnection);
    timer_->start();
    QTimer* timer = timer_;
    progress_->run([timer]() { timer->stop(); });
}

void LibraryData::endSteps()
{
    delete timer_;
    timer_ = nullptr;
    progress_->close();
}

void LibraryData::performParseLibraryStep()
{
    if (stepCounter_ >= stepTotal_)
    {
        return;
    }

    const QString location = locations_.at(stepCounter_);
    const QFileInfo info(location);
    QStringList files;
    if (info.isDir())
    {
        walkedFolders_.clear();
        parseDirectory(location, files);
    }
    else if (info.isFile())
    {
        files.append(location);
    }
    parseFiles(files);
    for (const QString& kept : keptFileMessages_)
    {
        emit errorMessage(kept);
    }
    keptFileMessages_.clear();

    ++stepCounter_;
    if (stepCounter_ < stepTotal_)
    {
        progress_->setMessage(tr("Scanning location: \n") + locations_.at(stepCounter_));
        progress_->setValue(stepCounter_ + 1);
    }
    else
    {
        timer_->stop();
        progress_->accept();
    }
}

// Lists the files of the walk in walk order; they are read afterwards.
void LibraryData::parseDirectory(const QString& directoryPath, QStringList& files)
{
    if (!directoryPath.isEmpty())
    {
        walkDirectory(directoryPath, QFileInfo(directoryPath).canonicalFilePath(), files);
    }
}

// A folder's canonical path is its parent's and its name unless it is a symbolic link: resolving
// every folder of a deep library from the root cost more than listing it.
void LibraryData::walkDirectory(const QString& directoryPath, const QString& canonical, QStringList& files)
{
    if (canonical.isEmpty() || walkedFolders_.contains(canonical))
    {
        return;
    }
    walkedFolders_.insert(canonical);

    // Hidden entries are listed only for the files kept aside by a step that did not end.
    const QDir directory(directoryPath);
    const QFileInfoList entries = directory.entryInfoList(
        QDir::Files | QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& entry : entries)
    {
        if (!entry.exists())
        {
            continue;
        }
        if (entry.fileName().startsWith(QLatin1Char('.')))
        {
            noteKeptFile(entry);
        }
        else if (entry.isFile())
        {
            if (entry.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0)
            {
                files.append(entry.absoluteFilePath());
            }
        }
        else if (entry.isDir())
        {
            const QString child = entry.isSymLink() ? entry.canonicalFilePath()
                : canonical + (canonical.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/")) + entry.fileName();
            walkDirectory(entry.absoluteFilePath(), child, files);
        }
    }

    walkedFolders_.remove(canonical);
}

// A file that a step replacing a file kept beside it holds the user's bytes, and a file that a
// write left beside the one it was to replace holds what it wrote: the step ended before it could
// put the one back or the other in place. Each is named at the end of the location's scan. A kept
// file that is still the very file at its path was kept by a step that ended before it replaced
// anything: it holds nothing that is not there, and goes. A file that a running step holds, of
// this program or of another one on the same library, is left to it: the step puts it in place,
// puts it back or drops it, or has told the user where it is.
void LibraryData::noteKeptFile(const QFileInfo& entry)
{
    if (!entry.isFile())
    {
        return;
    }
    const QString path = entry.absoluteFilePath();
    const QString original = FileRestorePoint::keptFrom(path);
    const QString unfinished = SafeFileWriter::unfinishedFor(path);
    if ((original.isEmpty() && unfinished.isEmpty()) || FileHold::isHeld(path))
    {
        return;
    }
    if (!original.isEmpty() && !FileRestorePoint::dropUnreplaced(path))
    {
        keptFileMessages_.append(tr("File %1 holds the earlier content of %2, kept aside by a run of the program that "
                             "ended before it was done.").arg(path, original));
    }
    if (!unfinished.isEmpty())
    {
        keptFileMessages_.append(tr("File %1 holds content written for %2 by a run of the program that ended before "
                                    "it was done.").arg(path, unfinished));
    }
}

namespace
{
struct FileHead
{
    bool opened = false;
    DocumentHead head;
    // Set when reading failed with an exception, which must not leave the worker thread.
    QString failure;
};

FileHead readFileHead(const QString& filePath)
{
    FileHead result;
    try
    {
        QFile file(filePath);
        if (!filePath.isEmpty() && file.open(QIODevice::ReadOnly))
        {
            result.opened = true;
            result.head = DocumentHead::read(file.readAll(), filePath);
        }
    }
    catch (...)
    {
        result.head = DocumentHead();
        result.failure = exceptionMessage(filePath, std::current_exception());
    }
    return result;
}
}

// The heads are read in parallel; they are entered one by one in walk order, so the first file
// found for a VLNV wins and the messages come in walk order.
void LibraryData::parseFiles(const QStringList& files)
{
    const QVector<FileHead> heads = QtConcurrent::blockingMapped<QVector<FileHead>>(files, readFileHead);
    for (int i = 0; i < files.size(); ++i)
    {
        const FileHead& file = heads.at(i);
        if (!file.opened && file.failure.isEmpty())
        {
            continue;
        }
        const QString& filePath = files.at(i);
        if (!file.failure.isEmpty() || !file.head.refusal.isEmpty())
        {
            emit errorMessage(file.failure.isEmpty() ? file.head.refusal : file.failure);
        }
        else if (!file.head.wellFormed)
        {
            emit errorMessage(tr("File %1 was not valid xml and could not be read.").arg(filePath));
        }
        else if (file.head.vlnv.isValid())
        {
            if (libraryItems_.contains(file.head.vlnv))
            {
                emit noticeMessage(tr("VLNV %1 was already found in the library")
                    .arg(file.head.vlnv.toString(":")));
            }
            else
            {
                enter(file.head.vlnv, filePath);
            }
        }
        else if (file.head.rootName.startsWith(QLatin1String("spirit:")))
        {
            emit noticeMessage(tr("File %1 contains an IP-XACT description not compatible with the "
                "1685-2014 standard and could not be read.").arg(filePath));
        }
    }
}

void LibraryData::enter(const VLNV& vlnv, const QString& path)
{
    libraryItems_.insert(vlnv, path);
    pathIndex_.insert(cleanPath(path), vlnv);
}

QMap<VLNV, QString>::iterator LibraryData::forget(QMap<VLNV, QString>::iterator entry)
{
    pathIndex_.remove(cleanPath(entry.value()));
    return libraryItems_.erase(entry);
}

QList<VLNV> LibraryData::getItems() const
{
    return libraryItems_.keys();
}

QString LibraryData::getPath(const VLNV& vlnv)
{
    const auto entry = libraryItems_.constFind(vlnv);
    if (entry == libraryItems_.constEnd())
    {
        emit errorMessage(notFoundMessage(vlnv, tr("was not found in the library.")));
        return QString();
    }
    return entry.value();
}

bool LibraryData::addVLNV(const VLNV& vlnv, const QString& path)
{
    if (libraryItems_.contains(vlnv))
    {
        emit errorMessage(notFoundMessage(vlnv, tr("Already existed in the library and was not added.")));
        return false;
    }
    if (!QFileInfo::exists(path))
    {
        emit errorMessage(tr("File %1 was not found in file system").arg(path));
        return false;
    }

    enter(vlnv, path);
    emit addVLNV(vlnv);
    return true;
}

VLNV::IPXactType LibraryData::getType(const VLNV& vlnv) const
{
    const auto entry = libraryItems_.constFind(vlnv);
    return entry == libraryItems_.constEnd() ? VLNV::INVALID : entry.key().getType();
}

bool LibraryData::contains(const VLNV& vlnv) const
{
    return libraryItems_.contains(vlnv);
}

VLNV LibraryData::registeredVLNV(const VLNV& vlnv) const
{
    const auto entry = libraryItems_.constFind(vlnv);
    return entry == libraryItems_.constEnd() ? VLNV() : entry.key();
}

VLNV LibraryData::findVLNVByPath(const QString& path) const
{
    return pathIndex_.value(cleanPath(path));
}

QSharedPointer<Document> LibraryData::getModel(const VLNV& vlnv)
{
    return told(load(vlnv)).model;
}

LibraryData::LoadedDocument LibraryData::getModelForCache(const VLNV& vlnv)
{
    const int index = heldCheckIndex(vlnv);
    if (index < 0)
    {
        return told(load(vlnv));
    }
    const LoadedDocument read = checkReadForLookUp(index);
    tellOnce(index, read);
    return read;
}

// What the read file names of entities that were not read, said at each read.
const LibraryData::LoadedDocument& LibraryData::told(const LoadedDocument& read)
{
    for (const QString& message : read.unreadEntities)
    {
        emit errorMessage(message);
    }
    return read;
}

// A read of the integrity check is said once, whether its step or a look-up takes it first.
void LibraryData::tellOnce(int index, const LoadedDocument& read)
{
    if (!toldCheckReads_.contains(index))
    {
        toldCheckReads_.insert(index);
        told(read);
    }
}

LibraryData::LoadedDocument LibraryData::load(const VLNV& vlnv)
{
    const auto entry = libraryItems_.constFind(vlnv);
    return entry == libraryItems_.constEnd() ? LoadedDocument() : readEntry(entry.key().getType(), entry.value());
}

LibraryData::LoadedDocument LibraryData::readEntry(VLNV::IPXactType type, const QString& path)
{
    if (path.isEmpty() || !DocumentIO::canRead(type))
    {
        return LoadedDocument();
    }
    documentReads_.fetchAndAddRelaxed(1);
    LoadedDocument read;
    read.model = readDocument(type, path, read.stamp, read.unreadEntities);
    return read;
}

int LibraryData::documentReads() const
{
    return documentReads_.loadRelaxed();
}

int LibraryData::documentValidations() const
{
    return documentValidations_;
}

QMap<VLNV::IPXactType, QStringList> LibraryData::unmodelledFiles() const
{
    QMap<VLNV::IPXactType, QStringList> files;
    for (auto entry = libraryItems_.constBegin(); entry != libraryItems_.constEnd(); ++entry)
    {
        if (!DocumentIO::canRead(entry.key().getType()))
        {
            files[entry.key().getType()].append(entry.value());
        }
    }
    return files;
}

void LibraryData::onRemoveVLNV(const VLNV& vlnv)
{
    const auto entry = libraryItems_.find(vlnv);
    if (entry != libraryItems_.end())
    {
        forget(entry);
    }
}

void LibraryData::resetLibrary()
{
    emit resetModel();
}

void LibraryData::setCheckFillsCaches(bool fill)
{
    checkFillsCaches_ = fill;
}

int LibraryData::errorCount() const
{
    return errorCount_;
}

int LibraryData::fileCount() const
{
    return fileCount_;
}

void LibraryData::checkLibraryIntegrity()
{
    errorCount_ = 0;
    fileCount_ = 0;
    stepCounter_ = 0;
    stepTotal_ = libraryItems_.size();
    checkPosition_ = libraryItems_.begin();
    checkDroppedUnreadable_ = false;
    checkedValidity_.clear();
    checkQueue_.clear();
    checkQueue_.reserve(stepTotal_);
    for (auto entry = libraryItems_.constBegin(); entry != libraryItems_.constEnd(); ++entry)
    {
        checkQueue_.append(qMakePair(entry.key(), entry.value()));
    }

    progress_->open(tr("Checking integrity..."), stepTotal_,
        tr("Validating %1 items. Please wait...").arg(stepTotal_));
    startSteps(SLOT(performIntegrityCheckStep()));
    const bool completed = stepCounter_ > stepTotal_;
    endSteps();
    stopReadAhead();

    checkFillsCaches_ = false;
    checkedValidity_.clear();
    if (!completed)
    {
        // A cancelled check still leaves the views on the library as it is now.
        emit resetModel();
    }

    emit noticeMessage(tr("========== Library integrity check complete =========="));
    emit noticeMessage(tr("Total library object count: %1").arg(libraryItems_.size()));
    emit noticeMessage(tr("Total file count in the library: %1").arg(fileCount_));
    if (errorCount_ > 0)
    {
        emit errorMessage(tr("Total items containing errors: %1").arg(errorCount_));
    }
}

void LibraryData::performIntegrityCheckStep()
{
    if (!progress_->isOpen() || !timer_)
    {
        return;
    }

    if (stepCounter_ < stepTotal_)
    {
        const VLNV vlnv = checkPosition_.key();
        const LoadedDocument read = takeCheckRead(stepCounter_, vlnv);
        tellOnce(stepCounter_, read);
        const QSharedPointer<Document>& model = read.model;
        if (model)
        {
            const bool valid = validateDocument(model);
            if (!valid)
            {
                ++errorCount_;
            }
            countFiles(model, checkPosition_.value());
            if (checkFillsCaches_)
            {
                emit checkedModel(vlnv, model, read.stamp);
                checkedValidity_.insert(vlnv, valid);
            }
            ++checkPosition_;
        }
        else if (!DocumentIO::canRead(vlnv.getType()))
        {
            // No model reads these kinds, but documents refer to them: they stay as scanned.
            ++checkPosition_;
        }
        else
        {
            const QString failure = readFailure(checkPosition_.value());
            if (!failure.isEmpty())
            {
                emit errorMessage(failure);
            }
            checkDroppedUnreadable_ = true;
            checkPosition_ = forget(checkPosition_);
        }
    }
    else if (stepCounter_ == stepTotal_)
    {
        // An unreadable entry that was dropped may change the validity of the documents that
        // refer to it.
        if (checkFillsCaches_ && !checkDroppedUnreadable_)
        {
            emit checkedValidity(checkedValidity_);
        }
        emit resetModel();
    }

    ++stepCounter_;
    progress_->setValue(stepCounter_);
    if (stepCounter_ == stepTotal_)
    {
        progress_->setMessage(tr("Updating library view..."));
    }
    else if (stepCounter_ > stepTotal_)
    {
        timer_->stop();
        progress_->accept();
    }
}

LibraryData::LoadedDocument LibraryData::takeCheckRead(int index, const VLNV& vlnv)
{
    if (index < 0 || index >= checkQueue_.size() || !(checkQueue_.at(index).first == vlnv))
    {
        return load(vlnv);
    }

    advanceReadAhead(index);
    const auto early = earlyReads_.constFind(index);
    return early != earlyReads_.constEnd() ? early.value() : resultOf(checkBatch_, index);
}

void LibraryData::advanceReadAhead(int index)
{
    if (checkBatchStart_ >= 0 && index >= checkBatchStart_ && index < checkBatchStart_ + CHECK_BATCH_SIZE)
    {
        return;
    }

    const int start = index - index % CHECK_BATCH_SIZE;
    if (checkBatchStart_ >= 0 && start == checkBatchStart_ + CHECK_BATCH_SIZE)
    {
        // The checked batch is let go on a worker thread: freeing its documents takes as long as
        // validating them.
        QtConcurrent::run([done = checkBatch_]() mutable { done = QFuture<LoadedDocument>(); });
        checkBatch_ = nextCheckBatch_;
    }
    else
    {
        // Not the batch read ahead: start over from here.
        checkBatch_.cancel();
        nextCheckBatch_.cancel();
        checkBatch_ = readAhead(start);
    }
    nextCheckBatch_ = readAhead(start + CHECK_BATCH_SIZE);
    checkBatchStart_ = start;
}

// The read-ahead's function; an entry without a path was read already.
struct LibraryData::QueuedRead
{
    using result_type = LoadedDocument;
    LibraryData* data;

    LoadedDocument operator()(const QPair<VLNV, QString>& entry) const
    {
        return data->readEntry(entry.first.getType(), entry.second);
    }
};

QFuture<LibraryData::LoadedDocument> LibraryData::readAhead(int start)
{
    if (start >= checkQueue_.size())
    {
        return QFuture<LoadedDocument>();
    }
    QVector<QPair<VLNV, QString>> batch = checkQueue_.mid(start, CHECK_BATCH_SIZE);
    for (int i = 0; i < batch.size(); ++i)
    {
        if (earlyReads_.contains(start + i))
        {
            batch[i].second.clear();
        }
    }
    return QtConcurrent::mapped(batch, QueuedRead{this});
}

// The batch's document at the queue index, or the document read here when the batch came to an
// end without it.
LibraryData::LoadedDocument LibraryData::resultOf(QFuture<LoadedDocument> batch, int index)
{
    const int position = index % CHECK_BATCH_SIZE;
    batch.waitForFinished();
    if (position < batch.resultCount())
    {
        return batch.resultAt(position);
    }
    return readEntry(checkQueue_.at(index).first.getType(), checkQueue_.at(index).second);
}

int LibraryData::heldCheckIndex(const VLNV& vlnv) const
{
    if (checkBatchStart_ < 0)
    {
        return -1;
    }
    const auto found = std::lower_bound(checkQueue_.constBegin(), checkQueue_.constEnd(), vlnv,
        [](const QPair<VLNV, QString>& entry, const VLNV& key) { return entry.first < key; });
    if (found == checkQueue_.constEnd() || !(found->first == vlnv))
    {
        return -1;
    }
    const int index = int(found - checkQueue_.constBegin());
    return index >= checkBatchStart_ ? index : -1;
}

// A look-up takes the document from the read-ahead when it is read there; one beyond it is read
// now and kept for its step, and the read-ahead passes over it.
LibraryData::LoadedDocument LibraryData::checkReadForLookUp(int index)
{
    const auto early = earlyReads_.constFind(index);
    if (early != earlyReads_.constEnd())
    {
        return early.value();
    }
    if (index < checkBatchStart_ + CHECK_BATCH_SIZE)
    {
        return resultOf(checkBatch_, index);
    }
    if (index < checkBatchStart_ + 2 * CHECK_BATCH_SIZE)
    {
        return resultOf(nextCheckBatch_, index);
    }
    const LoadedDocument read = readEntry(checkQueue_.at(index).first.getType(), checkQueue_.at(index).second);
    earlyReads_.insert(index, read);
    return read;
}

void LibraryData::stopReadAhead()
{
    checkBatch_.cancel();
    nextCheckBatch_.cancel();
    checkBatch_.waitForFinished();
    nextCheckBatch_.waitForFinished();
    checkBatch_ = QFuture<LoadedDocument>();
    nextCheckBatch_ = QFuture<LoadedDocument>();
    checkBatchStart_ = -1;
    checkQueue_.clear();
    earlyReads_.clear();
    toldCheckReads_.clear();
}

void LibraryData::countFiles(const QSharedPointer<Document>& document, const QString& documentPath)
{
    for (const QString& file : document->getDependentFiles())
    {
        if (isUrl(file) || referenceExists(documentPath, file))
        {
            ++fileCount_;
        }
    }
}

bool LibraryData::isUrl(const QString& reference) const
{
    return urlExpression_.match(reference).hasMatch();
}

bool LibraryData::referenceExists(const QString& documentPath, const QString& reference) const
{
    const QString resolved = General::getAbsolutePath(documentPath, reference);
    return !resolved.isEmpty() && QFileInfo::exists(resolved);
}

bool LibraryData::validateDocument(const QSharedPointer<Document>& document)
{
    if (!document)
    {
        return false;
    }
    ++documentValidations_;

    // One look-up gives both the path and the registered type.
    const auto entry = libraryItems_.constFind(document->getVlnv());
    if (entry == libraryItems_.constEnd())
    {
        getPath(document->getVlnv()); // reports the missing entry
        return false;
    }
    const QString path = entry.value();
    if (path.isEmpty() || !QFileInfo::exists(path))
    {
        return false;
    }
    if (!runTypeValidator(document, entry.key().getType(), nullptr))
    {
        return false;
    }
    for (const VLNV& reference : document->getDependentVLNVs())
    {
        if (!libraryItems_.contains(reference))
        {
            return false;
        }
    }
    for (const QString& folder : document->getDependentDirs())
    {
        if (!referenceExists(path, folder))
        {
            return false;
        }
    }
    for (const QString& file : document->getDependentFiles())
    {
        if (!isUrl(file) && !referenceExists(path, file))
        {
            return false;
        }
    }
    return true;
}

QVector<QString> LibraryData::findErrorsInDocument(const QSharedPointer<Document>& document)
{
    QVector<QString> errors;
    if (!document)
    {
        return errors;
    }

    const VLNV vlnv = document->getVlnv();
    const QString path = getPath(vlnv);
    if (path.isEmpty() || !QFileInfo::exists(path))
    {
        errors.append(tr("File %1 for the document was not found.").arg(path));
    }

    runTypeValidator(document, getType(vlnv), &errors);

    for (const VLNV& reference : document->getDependentVLNVs())
    {
        if (!libraryItems_.contains(reference))
        {
            errors.append(tr("The referenced VLNV was not found in the library: %1").arg(reference.toString(":")));
        }
    }
    for (const QString& folder : document->getDependentDirs())
    {
        if (!referenceExists(path, folder))
        {
            errors.append(tr("\tDirectory %1 was not found in the file system.")
                .arg(General::getAbsolutePath(path, folder)));
        }
    }
    for (const QString& file : document->getDependentFiles())
    {
        if (!isUrl(file) && !referenceExists(path, file))
        {
            errors.append(tr("File %1 was not found in the file system.").arg(file));
        }
    }
    return errors;
}

bool LibraryData::runTypeValidator(const QSharedPointer<Document>& document, VLNV::IPXactType type,
    QVector<QString>* errors)
{
    switch (type)
    {
    case VLNV::BUSDEFINITION:
    {
        BusDefinitionValidator validator(ownParametersParser(document));
        return runAs<BusDefinition>(validator, document, errors);
    }
    case VLNV::ABSTRACTIONDEFINITION:
    {
        AbstractionDefinitionValidator validator(handler_, ownParametersParser(document));
        return runAs<AbstractionDefinition>(validator, document, errors);
    }
    case VLNV::CATALOG:
    {
        CatalogValidator validator;
        return runAs<Catalog>(validator, document, errors);
    }
    case VLNV::COMPONENT:
        // The validator's parser resolves the parameters of the component it is given.
        parameterCache_->setComponent(document.dynamicCast<const Component>());
        return runAs<Component>(*componentValidator_, document, errors);
    case VLNV::DESIGN:
        return runAs<Design>(*designValidator_, document, errors);
    case VLNV::DESIGNCONFIGURATION:
        if (document->getImplementation() == CorvenaAttribute::SYSTEM)
        {
            return runAs<DesignConfiguration>(*systemDesignConfigurationValidator_, document, errors);
        }
        return runAs<DesignConfiguration>(*designConfigurationValidator_, document, errors);
    default:
        return true;
    }
}
