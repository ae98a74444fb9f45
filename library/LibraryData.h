#pragma once

#include "FileStamp.h"

#include <docmodel/common/VLNV.h>

#include <QAtomicInt>
#include <QFuture>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QRegularExpression>
#include <QScopedPointer>
#include <QSet>
#include <QSharedPointer>
#include <QStringList>
#include <QVector>

class ComponentValidator;
class DesignConfigurationValidator;
class DesignValidator;
class ParameterCache;
class SystemDesignConfigurationValidator;
class Document;
class LibraryInterface;
class QFileInfo;
class QTimer;
class ScanProgress;

// The index of the document library: every document found under the active library locations,
// keyed by its VLNV (typed from the root element of its file), with the path of its file. It
// reads documents on request, keeps no models, and runs the validation rule and the library
// integrity check.
class LibraryData : public QObject
{
    Q_OBJECT

public:
    // The handler answers the validators' look-ups; the progress (not owned) shows the steps.
    LibraryData(LibraryInterface* handler, ScanProgress* progress, QObject* parent);
    ~LibraryData() override;

    void parseLibrary();

    QList<VLNV> getItems() const;
    QString getPath(const VLNV& vlnv);
    bool addVLNV(const VLNV& vlnv, const QString& path);
    VLNV::IPXactType getType(const VLNV& vlnv) const;
    bool contains(const VLNV& vlnv) const;
    // The key as registered (its letter case and type), invalid when not registered.
    VLNV registeredVLNV(const VLNV& vlnv) const;
    // The VLNV registered for the file at the path, empty when none is.
    VLNV findVLNVByPath(const QString& path) const;

    // A document read from its file, with the stamp of what was read and the messages on the
    // entities the file names whose text was not read.
    struct LoadedDocument
    {
        QSharedPointer<Document> model;
        FileStamp stamp;
        QStringList unreadEntities;
    };

    QSharedPointer<Document> getModel(const VLNV& vlnv);
    // The model for the handler's cache: while an integrity check runs, a document it has not yet
    // checked comes from the check's own read (waiting for it when it is in flight), so that no
    // document is parsed twice.
    LoadedDocument getModelForCache(const VLNV& vlnv);
    // How many documents have been parsed so far, on any thread, for measurements.
    int documentReads() const;
    // How many documents validateDocument has validated so far, for measurements.
    int documentValidations() const;
    // The files of the kinds that have no model, by kind.
    QMap<VLNV::IPXactType, QStringList> unmodelledFiles() const;

    void checkLibraryIntegrity();
    int errorCount() const;
    int fileCount() const;

    bool validateDocument(const QSharedPointer<Document>& document);
    QVector<QString> findErrorsInDocument(const QSharedPointer<Document>& document);

    // Whether the next integrity check may hand what it read and validated to the caches of the
    // handler: true only for the check that follows a complete scan, when the caches are empty.
    void setCheckFillsCaches(bool fill);

public slots:
    void performParseLibraryStep();
    void performIntegrityCheckStep();
    void onRemoveVLNV(const VLNV& vlnv);
    void resetLibrary();

signals:
    void errorMessage(const QString& message);
    void noticeMessage(const QString& message);
    void addVLNV(const VLNV& vlnv);
    void resetModel();
    // What the integrity check after a complete scan read and validated, for the handler's caches.
    void checkedModel(const VLNV& vlnv, const QSharedPointer<Document>& model, const FileStamp& stamp);
    void checkedValidity(const QMap<VLNV, bool>& validity);

private:
    void parseDirectory(const QString& directoryPath, QStringList& files);
    void walkDirectory(const QString& directoryPath, const QString& canonical, QStringList& files);
    void noteKeptFile(const QFileInfo& entry);
    void parseFiles(const QStringList& files);
    void enter(const VLNV& vlnv, const QString& path);
    QMap<VLNV, QString>::iterator forget(QMap<VLNV, QString>::iterator entry);

    // The integrity check reads its documents ahead on worker threads, a batch at a time and in
    // check order; each step takes its document from there and validates it here.
    LoadedDocument takeCheckRead(int index, const VLNV& vlnv);
    void advanceReadAhead(int index);
    struct QueuedRead;
    QFuture<LoadedDocument> readAhead(int start);
    LoadedDocument resultOf(QFuture<LoadedDocument> batch, int index);
    // The queue index of a document the running check has not let go of yet; -1 when none.
    int heldCheckIndex(const VLNV& vlnv) const;
    LoadedDocument checkReadForLookUp(int index);
    void stopReadAhead();
    // The registered document read from its file; empty when it is not registered.
    LoadedDocument load(const VLNV& vlnv);
    // Parses and builds a document, counting the parse; safe on worker threads.
    LoadedDocument readEntry(VLNV::IPXactType type, const QString& path);
    const LoadedDocument& told(const LoadedDocument& read);
    void tellOnce(int index, const LoadedDocument& read);

    void startSteps(const char* stepSlot);
    void endSteps();
    void countFiles(const QSharedPointer<Document>& document, const QString& documentPath);
    bool isUrl(const QString& reference) const;
    bool referenceExists(const QString& documentPath, const QString& reference) const;
    // Runs the validator of the registered type: validate when errors is null, otherwise
    // findErrorsIn into it. Types without a validator pass.
    bool runTypeValidator(const QSharedPointer<Document>& document, VLNV::IPXactType type,
        QVector<QString>* errors);

    QMap<VLNV, QString> libraryItems_;
    // Cleaned absolute path of every registered file, to find the document a file holds.
    QHash<QString, VLNV> pathIndex_;
    LibraryInterface* handler_;
    ScanProgress* progress_;
    int stepTotal_ = 0;
    int stepCounter_ = 0;
    QTimer* timer_ = nullptr;
    QStringList locations_;
    QMap<VLNV, QString>::iterator checkPosition_;
    int errorCount_ = 0;
    int fileCount_ = 0;
    QRegularExpression urlExpression_;
    QSharedPointer<ParameterCache> parameterCache_;
    QScopedPointer<ComponentValidator> componentValidator_;
    QScopedPointer<DesignValidator> designValidator_;
    QScopedPointer<DesignConfigurationValidator> designConfigurationValidator_;
    QScopedPointer<SystemDesignConfigurationValidator> systemDesignConfigurationValidator_;
    // Folders of the walk in progress, to end on a symbolic link back into one of them.
    QSet<QString> walkedFolders_;
    // What the walk of a location found kept aside, to be named after its scan.
    QStringList keptFileMessages_;

    QAtomicInt documentReads_;
    int documentValidations_ = 0;
    bool checkFillsCaches_ = false;
    bool checkDroppedUnreadable_ = false;
    QMap<VLNV, bool> checkedValidity_;
    QVector<QPair<VLNV, QString>> checkQueue_;
    QFuture<LoadedDocument> checkBatch_;
    QFuture<LoadedDocument> nextCheckBatch_;
    int checkBatchStart_ = -1;
    // Documents a look-up needed before the read-ahead came to them, by queue index, kept to the
    // end of the check; the read-ahead passes over them.
    QHash<int, LoadedDocument> earlyReads_;
    // Reads of the check, by queue index, whose messages were said.
    QSet<int> toldCheckReads_;
};
