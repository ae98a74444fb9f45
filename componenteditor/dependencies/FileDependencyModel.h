#pragma once

#include "FileDependencyItem.h"

#include <QAbstractItemModel>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QString>

class Component;
class FileDependency;
class ISourceAnalyzerPlugin;
class PluginManager;
class QTimer;

// The tree of a component's source folders and files with their change status, and the file
// dependency records shown beside it. The analysis hashes one file per zero-interval timer step
// and asks the source analyzers for its dependencies, so the window stays usable.
class FileDependencyModel : public QAbstractItemModel
{
    Q_OBJECT

public:
    enum Column
    {
        FILE_DEPENDENCY_COLUMN_TREE = 0,
        FILE_DEPENDENCY_COLUMN_STATUS,
        FILE_DEPENDENCY_COLUMN_PATH,
        FILE_DEPENDENCY_COLUMN_FILESETS,
        FILE_DEPENDENCY_COLUMN_CREATE,
        FILE_DEPENDENCY_COLUMN_DEPENDENCIES,
        FILE_DEPENDENCY_COLUMN_COUNT
    };

    // The pseudo file set that stands for each child's own further sets.
    static const QString MULTIPLE;

    // The base path is the folder of the component's file followed by "/".
    FileDependencyModel(const PluginManager& pluginManager, QSharedPointer<Component> component,
        const QString& basePath, QObject* parent = nullptr);
    ~FileDependencyModel() override;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    bool hasChildren(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The tree is rebuilt between these two; the end loads the component's records.
    void beginReset();
    FileDependencyItem* addFolder(const QString& path);
    void endReset();

    FileDependencyItem* findLocationItem(const QString& path) const;
    FileDependencyItem* findFileItem(const QString& path) const;
    QModelIndex indexOf(const FileDependencyItem* item, int column = 0) const;
    FileDependencyItem* itemOf(const QModelIndex& index) const;
    FileDependencyItem* getRoot() const;

    void startAnalysis();
    void stopAnalysis();
    bool isAnalysing() const;
    int getTotalStepCount() const;

    FileDependency* findDependency(const QString& file1, const QString& file2) const;
    void addDependency(QSharedPointer<FileDependency> dependency);
    void removeDependency(FileDependency* dependency);
    QList<QSharedPointer<FileDependency>> getDependencies() const;

    // Moves a file of a location below the external location of the folder.
    void defineLocation(FileDependencyItem* item, const QString& folder);
    // Moves a file of an external location back to the unknown location.
    void resetLocation(FileDependencyItem* item);

    // Takes the files of the file sets anew, after the sets changed elsewhere.
    void refresh();

    // The lower-case hexadecimal MD5 of the file, read in 256 KiB chunks; empty input when the
    // file cannot be read.
    static QString md5Hash(const QString& path);

public slots:
    void performAnalysisStep();

signals:
    void analysisProgressChanged(int value);
    void dependencyAdded(FileDependency* dependency);
    void dependencyRemoved(FileDependency* dependency);
    void dependencyChanged(FileDependency* dependency);
    void dependenciesReset();
    void contentChanged();
    void dependenciesChanged();

private slots:
    void storeDependencies();

private:
    void loadDependencies();
    FileDependencyItem* ensureLocation(const QString& location);
    FileDependencyItem* addLocationFile(FileDependencyItem* location, const QString& path);

    void prepareAnalyzers();
    void analyzeFile(FileDependencyItem* item);
    bool analyzeDependencies(FileDependencyItem* item, ISourceAnalyzerPlugin* analyzer, const QString& absolutePath);
    QString resolveTarget(const QString& analysedPath, const QString& fileName, FileDependencyItem*& target) const;
    FileDependencyItem* findInLocations(const QString& fileName) const;
    bool markUnreported(const QString& path, const QList<QSharedPointer<FileDependency>>& unreported);
    void finishFolder(FileDependencyItem* folder);
    void endAnalysis();

    void moveItem(FileDependencyItem* item, FileDependencyItem* newParent);
    void emitRowChanged(FileDependencyItem* item);

    const PluginManager& pluginManager_;
    QSharedPointer<Component> component_;
    QString basePath_;
    FileDependencyItem* root_;
    QTimer* timer_ = nullptr;
    int folderCursor_ = 0;
    int fileCursor_ = 0;
    int progress_ = 0;
    QList<ISourceAnalyzerPlugin*> analyzers_;
    QMap<QString, ISourceAnalyzerPlugin*> analyzerMap_;
    QList<QSharedPointer<FileDependency>> dependencies_;
    // Records of the component that the tree has no rows for: not shown, but stored back with the
    // shown ones so that they are never lost.
    QList<QSharedPointer<FileDependency>> hiddenDependencies_;
    // The records of the tree being rebuilt, kept until the rebuild ends.
    QList<QSharedPointer<FileDependency>> retiredDependencies_;
};
