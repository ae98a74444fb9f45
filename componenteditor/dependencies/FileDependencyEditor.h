#pragma once

#include "FileDependencyModel.h"

#include <QHash>
#include <QList>
#include <QMap>
#include <QSharedPointer>
#include <QStringList>
#include <QWidget>

class Component;
class File;
class FileDependencyGraphView;
class FileDependencyGraphWidget;
class FileDependencyInfoWidget;
class FileDependencySourceEditor;
class FileSet;
class PluginManager;
class QAction;
class QActionGroup;
class QProgressBar;
class QTimer;
class QToolBar;

// Scans the component's source folders, puts the files found there that belong to no file set
// into a set named after their folder, and shows their dependencies as the analysis finds them.
class FileDependencyEditor : public QWidget
{
    Q_OBJECT

public:
    // The base path is the folder of the component's file.
    FileDependencyEditor(QSharedPointer<Component> component, const QString& basePath,
        const PluginManager& pluginManager, QWidget* parent = nullptr);
    // Stops a running analysis and gives the cursor back.
    ~FileDependencyEditor() override;

    bool isScanning() const;

    // Embedders without the editor's full room hide the filters, the record box or the column in
    // which records are drawn by hand.
    void setToolBarVisible(bool visible);
    void setInformationVisible(bool visible);
    void setManualDependencyColumnVisible(bool visible);

    FileDependencyModel* getModel();
    FileDependencyGraphView* getView() const;
    FileDependencyGraphWidget* getGraphWidget() const;
    FileDependencyInfoWidget* getInformationWidget() const;
    FileDependencySourceEditor* getSourceEditor() const;
    QToolBar* getToolBar() const;
    QProgressBar* getProgressBar() const;
    QAction* getRescanAction() const;

public slots:
    void refresh();
    // Starts a scan that ends in the analysis, or stops the running one.
    void scan();
    // Ends a running scan at once, whether it is still to scan the folders or analysing.
    void stopScan();

    // Lists the files of the source folders and the file sets without analysing them, so that no
    // hash or dependency is recorded; a running scan goes on.
    void listFiles();

signals:
    void fileSetAdded(FileSet* fileSet);
    void fileAdded(File* file);
    void filesUpdated();
    void dependenciesChanged();
    void contentChanged();
    void scanStarted();
    void scanCompleted();

private slots:
    void scanDirectories();
    void updateProgressBar(int value);
    void filterToggle(QAction* action);
    void onSourceDirectoriesChanged();

private:
    void setUpToolBar();
    void setUpView();
    void setUpLayout();
    void loadFileTypeSettings();
    void scanFolder(const QString& path, QStringList& descent);
    void startScan(bool analyse);
    void addScannedFile(FileDependencyItem* folder, const QString& folderPath, const QString& absolutePath,
        const QString& completeSuffix);
    void addFileSetFiles();
    void collectFileSetFiles();
    QSharedPointer<FileSet> fileSetFor(const QString& folderPath);
    void endScanning();

    static bool isIpxactDocument(const QString& path);
    static QString fileSetName(const QString& folderPath);

    QSharedPointer<Component> component_;
    QString basePath_;
    FileDependencyModel model_;
    QToolBar* toolBar_;
    QProgressBar* progressBar_;
    FileDependencyGraphWidget* graphWidget_;
    FileDependencyInfoWidget* informationWidget_;
    FileDependencySourceEditor* sourceEditor_;
    QActionGroup* filterActions_;
    QAction* rescanAction_ = nullptr;
    QTimer* scanTimer_ = nullptr;
    QMap<QString, QString> typeByExtension_;
    QStringList ignoredExtensions_;
    QStringList ignoredFiles_;
    // The files of the component's file sets by name, while a scan runs.
    QHash<QString, QList<QSharedPointer<File>>> filesByName_;
    bool scanning_ = false;
    bool scanFolders_ = false;
    bool analyseAfterScan_ = false;
    bool stopRequested_ = false;
};
