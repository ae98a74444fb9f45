/*
 * Scans the component's source folders into a dependency tree, adds newly found files to file sets
 * and then has the model analyse the dependencies. startScan() sets the state and a timer,
 * scanDirectories() builds the tree from the event loop, and the model's progress signal leads to
 * endScanning(). The flag scanning_ covers the whole run, from the wait cursor being set to its
 * removal, and filesByName_ lives only while a tree is being built. The rest connects the graph,
 * the information box, the source folder list and the tool bar to the one model.
 */
#include "FileDependencyEditor.h"

#include "FileDependencyDelegate.h"
#include "FileDependencyGraphView.h"
#include "FileDependencyGraphWidget.h"
#include "FileDependencyInfoWidget.h"
#include "FileDependencySortFilter.h"
#include "FileDependencySourceEditor.h"

#include <docmodel/common/General.h>
#include <docmodel/common/VLNV.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/designconfiguration/FileDependency.h>
#include <library/UrlPattern.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QProgressBar>
#include <QSettings>
#include <QTimer>
#include <QToolBar>
#include <QXmlStreamReader>

namespace
{
const QString ICON_FOLDER = QStringLiteral(":/icons/common/graphics/");
// The type of a scanned file whose suffix no file type in the settings claims.
const QString UNKNOWN_FILE_TYPE = QStringLiteral("unknown");

// One toggle button of the tool bar: its icon file, its untranslated text and the filter bit it
// switches.
struct FilterAction
{
    const char* icon;
    const char* text;
    int bit;
};

// The buttons appear in this order. The texts are only marked for translation here; tr() looks
// them up under the class name when the buttons are made, so the context must stay the same as the
// class.
const FilterAction FILTER_ACTIONS[] = {
    {"traffic-light_green.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Unchanged Files"),
        FileDependencySortFilter::FILTER_GREEN},
    {"traffic-light_yellow.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Changed Files (Only Contents Changed)"),
        FileDependencySortFilter::FILTER_YELLOW},
    {"traffic-light_red.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Changed Files (Dependencies Changed)"),
        FileDependencySortFilter::FILTER_RED},
    {"dependency_twoway.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Bidirectional Dependencies"),
        FileDependencySortFilter::FILTER_TWO_WAY},
    {"dependency_oneway.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Unidirectional Dependencies"),
        FileDependencySortFilter::FILTER_ONE_WAY},
    {"dependency_manual.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Manual Dependencies"),
        FileDependencySortFilter::FILTER_MANUAL},
    {"dependency_auto.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Analyzed Dependencies"),
        FileDependencySortFilter::FILTER_AUTOMATIC},
    {"external.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show External"), FileDependencySortFilter::FILTER_EXTERNAL},
    {"diff.png", QT_TRANSLATE_NOOP("FileDependencyEditor", "Show Differences"), FileDependencySortFilter::FILTER_DIFFERENCE},
};

QIcon icon(const QString& name)
{
    return QIcon(ICON_FOLDER + name);
}
}

FileDependencyEditor::FileDependencyEditor(QSharedPointer<Component> component, const QString& basePath,
    const PluginManager& pluginManager, QWidget* parent)
    : QWidget(parent), component_(component), basePath_(basePath),
      model_(pluginManager, component, basePath + QLatin1Char('/')), toolBar_(new QToolBar(this)),
      progressBar_(new QProgressBar(this)), graphWidget_(new FileDependencyGraphWidget(this)),
      informationWidget_(new FileDependencyInfoWidget(this)),
      sourceEditor_(new FileDependencySourceEditor(basePath, component->getSourceDirectories(), this)),
      filterActions_(new QActionGroup(this))
{
    progressBar_->setStyleSheet(QStringLiteral("QProgressBar:horizontal { margin: 0px; border: none; "
                                               "background: #cccccc; } QProgressBar::chunk:horizontal { "
                                               "background: #009eff;}"));
    progressBar_->setFixedHeight(2);
    progressBar_->setTextVisible(false);
    progressBar_->setContentsMargins(0, 0, 0, 0);
    progressBar_->setValue(0);
    graphWidget_->setContentsMargins(0, 0, 0, 0);

    setUpView();
    setUpToolBar();
    setUpLayout();

    connect(&model_, &FileDependencyModel::contentChanged, this, &FileDependencyEditor::contentChanged,
        Qt::UniqueConnection);
    connect(&model_, &FileDependencyModel::dependenciesChanged, this, &FileDependencyEditor::dependenciesChanged,
        Qt::UniqueConnection);
    // Progress drives more than the bar: a value of 0 also ends the scanning.
    connect(&model_, &FileDependencyModel::analysisProgressChanged, this, &FileDependencyEditor::updateProgressBar,
        Qt::UniqueConnection);
    connect(getView(), &FileDependencyGraphView::selectionChanged, informationWidget_,
        &FileDependencyInfoWidget::setEditedDependency, Qt::UniqueConnection);
    // Passes the edit on as the model's own signal, so it reaches whoever listens to the model,
    // the box itself included through the next connection.
    connect(informationWidget_, &FileDependencyInfoWidget::dependencyChanged, &model_,
        &FileDependencyModel::dependencyChanged, Qt::UniqueConnection);
    // A record changed from the graph's menu shows its new state in the box too.
    connect(&model_, &FileDependencyModel::dependencyChanged, informationWidget_,
        &FileDependencyInfoWidget::onDependencyChanged, Qt::UniqueConnection);
    // Connected before the forwarding of contentChanged below. Slots run in the order of
    // connection, so the component has its new folders by the time the outside hears of the
    // change.
    connect(sourceEditor_, &FileDependencySourceEditor::contentChanged, this,
        &FileDependencyEditor::onSourceDirectoriesChanged, Qt::UniqueConnection);
    connect(sourceEditor_, &FileDependencySourceEditor::contentChanged, this, &FileDependencyEditor::contentChanged,
        Qt::UniqueConnection);
}

FileDependencyEditor::~FileDependencyEditor()
{
    // Closing the page mid-scan must not leave the analyzers open nor the program under the
    // wait cursor; the editor's owner is going away and hears nothing more.
    disconnect(&model_, nullptr, this, nullptr);
    delete scanTimer_;
    scanTimer_ = nullptr;
    model_.stopAnalysis();
    if (scanning_)
    {
        scanning_ = false;
        QApplication::restoreOverrideCursor();
    }
    // model_ is a member and is destroyed before the child widgets, so the view has to let go of
    // it first.
    getView()->setModel(nullptr);
}

bool FileDependencyEditor::isScanning() const
{
    return scanning_;
}

void FileDependencyEditor::setToolBarVisible(bool visible)
{
    toolBar_->setVisible(visible);
}

void FileDependencyEditor::setInformationVisible(bool visible)
{
    informationWidget_->setVisible(visible);
}

void FileDependencyEditor::setManualDependencyColumnVisible(bool visible)
{
    getView()->setColumnHidden(FileDependencyModel::FILE_DEPENDENCY_COLUMN_CREATE, !visible);
}

FileDependencyModel* FileDependencyEditor::getModel()
{
    // The model is part of the editor, so the pointer lasts no longer than the editor does.
    return &model_;
}

FileDependencyGraphView* FileDependencyEditor::getView() const
{
    return graphWidget_->getView();
}

FileDependencyGraphWidget* FileDependencyEditor::getGraphWidget() const
{
    return graphWidget_;
}

FileDependencyInfoWidget* FileDependencyEditor::getInformationWidget() const
{
    return informationWidget_;
}

FileDependencySourceEditor* FileDependencyEditor::getSourceEditor() const
{
    return sourceEditor_;
}

QToolBar* FileDependencyEditor::getToolBar() const
{
    return toolBar_;
}

QProgressBar* FileDependencyEditor::getProgressBar() const
{
    return progressBar_;
}

QAction* FileDependencyEditor::getRescanAction() const
{
    return rescanAction_;
}

void FileDependencyEditor::refresh()
{
    model_.refresh();
}

// Works as a toggle: called while a scan runs, it stops that scan instead of starting another.
void FileDependencyEditor::scan()
{
    startScan(true);
}

// Builds the tree without analysing dependencies. The test is needed because startScan() would
// take a second call as a request to stop.
void FileDependencyEditor::listFiles()
{
    if (!scanning_)
    {
        startScan(false);
    }
}

// Starts a run, or stops the one under way. The folder scan is not done here but from a timer,
// after control has returned to the event loop. With analyse false the run ends once the tree is
// built.
void FileDependencyEditor::startScan(bool analyse)
{
    if (scanning_)
    {
        if (model_.isAnalysing())
        {
            model_.stopAnalysis();
        }
        else
        {
            // The folder scan is still to run: it ends the scanning instead of analysing.
            stopRequested_ = true;
        }
        return;
    }

    emit scanStarted();
    // Qt keeps override cursors on a stack, so this call needs exactly one restore, made by
    // endScanning() or by the destructor.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    rescanAction_->setIcon(icon(QStringLiteral("control-stop.png")));
    scanning_ = true;
    stopRequested_ = false;
    loadFileTypeSettings();

    // A timer can still be pending although scanning_ is false: a disabled editor ends the
    // scanning below before its timer has fired.
    delete scanTimer_;
    scanTimer_ = new QTimer(this);
    scanTimer_->setInterval(0);
    connect(scanTimer_, &QTimer::timeout, this, &FileDependencyEditor::scanDirectories);
    scanTimer_->start();

    // The analysis starts from the folder scan, so that it always works on the new tree.
    scanFolders_ = isEnabled();
    analyseAfterScan_ = scanFolders_ && analyse;
    if (!scanFolders_)
    {
        endScanning();
    }
}

void FileDependencyEditor::stopScan()
{
    if (!scanning_)
    {
        return;
    }
    if (model_.isAnalysing())
    {
        // The analysis reports its end, which ends the scanning.
        model_.stopAnalysis();
        return;
    }
    // The folder scan has not run yet. Removing the timer cancels it, so the tree stays as it was,
    // and the end has to be reported from here.
    delete scanTimer_;
    scanTimer_ = nullptr;
    endScanning();
}

void FileDependencyEditor::scanDirectories()
{
    if (scanTimer_)
    {
        // The timer repeats, so it is stopped before the work begins. It is deleted later because
        // this method runs inside the timer's own signal.
        scanTimer_->stop();
        scanTimer_->deleteLater();
        scanTimer_ = nullptr;
    }

    // Has to come before the folders are read: addScannedFile() uses this table to tell known
    // files from new ones.
    collectFileSetFiles();
    ignoredFiles_ = component_->getIgnoredFiles();
    model_.beginReset();
    if (scanFolders_)
    {
        for (const QString& folder : component_->getSourceDirectories())
        {
            // Each source folder starts with an empty descent, since the circle test concerns just
            // the folders above the current one.
            QStringList descent;
            scanFolder(folder, descent);
        }
    }
    // Comes after the folders, so that only files the scan did not reach are still to be added.
    addFileSetFiles();
    model_.endReset();
    filesByName_.clear();
    // Set before the analysis starts, so that its progress is measured against the new tree.
    progressBar_->setMaximum(model_.getTotalStepCount());

    if (analyseAfterScan_ && !stopRequested_)
    {
        model_.startAnalysis();
    }
    else
    {
        endScanning();
    }
}

// The model reports 0 when the analysis is over. A 0 that arrives outside a scan does no harm, as
// endScanning() returns at once.
void FileDependencyEditor::updateProgressBar(int value)
{
    progressBar_->setValue(value);
    if (value == 0)
    {
        endScanning();
    }
}

void FileDependencyEditor::filterToggle(QAction* action)
{
    FileDependencyGraphView* view = getView();
    // Flips the one bit of the button and keeps the others: filters 101 with bit 001 become 100 in
    // binary. This works because setUpToolBar() sets the buttons to match the view's filters at
    // the start.
    view->setFilters(view->getFilters() ^ action->data().toInt());
}

void FileDependencyEditor::onSourceDirectoriesChanged()
{
    QStringList folders = sourceEditor_->items();
    // Empty lines in the folder list are dropped before the component gets it.
    folders.removeAll(QString());
    component_->setSourceDirectories(folders);
    scan();
}

void FileDependencyEditor::setUpToolBar()
{
    toolBar_->setFloatable(false);
    toolBar_->setMovable(false);
    toolBar_->setStyleSheet(QStringLiteral("QToolBar { border: none; }"));

    // An action group is exclusive by default, which would allow just one filter at a time.
    filterActions_->setExclusive(false);
    const int filters = getView()->getFilters();
    for (const FilterAction& filter : FILTER_ACTIONS)
    {
        QAction* action = toolBar_->addAction(icon(QLatin1String(filter.icon)), tr(filter.text));
        action->setCheckable(true);
        action->setData(filter.bit);
        action->setChecked(filters & filter.bit);
        filterActions_->addAction(action);
    }
    connect(filterActions_, &QActionGroup::triggered, this, &FileDependencyEditor::filterToggle, Qt::UniqueConnection);

    toolBar_->addSeparator();
    rescanAction_ = toolBar_->addAction(icon(QStringLiteral("control-play.png")), tr("Rescan"));
    connect(rescanAction_, &QAction::triggered, this, &FileDependencyEditor::scan, Qt::UniqueConnection);
}

void FileDependencyEditor::setUpView()
{
    FileDependencyGraphView* view = getView();
    // The model goes in first, because the header has no sections to size without one.
    view->setModel(&model_);
    view->setItemDelegate(new FileDependencyDelegate(component_, this));

    for (int column : {int(FileDependencyModel::FILE_DEPENDENCY_COLUMN_TREE),
             int(FileDependencyModel::FILE_DEPENDENCY_COLUMN_STATUS),
             int(FileDependencyModel::FILE_DEPENDENCY_COLUMN_CREATE)})
    {
        view->resizeColumnToContents(column);
        view->header()->setSectionResizeMode(column, QHeaderView::Fixed);
    }
    view->setColumnWidth(FileDependencyModel::FILE_DEPENDENCY_COLUMN_PATH, 250);
}

void FileDependencyEditor::setUpLayout()
{
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(toolBar_, 0, 0, 1, 2);
    layout->addWidget(progressBar_, 1, 0, 1, 2);
    layout->addWidget(graphWidget_, 2, 0, 1, 2);
    layout->addWidget(sourceEditor_, 3, 0);
    layout->addWidget(informationWidget_, 3, 1);
    // Spare height is shared 4 to 1 between the graph and the row with the source folders and the
    // information box.
    layout->setRowStretch(2, 4);
    layout->setRowStretch(3, 1);
}

// Reads the settings again at each scan, so changed file types apply from the next run.
void FileDependencyEditor::loadFileTypeSettings()
{
    QSettings settings;
    ignoredExtensions_ = settings.value(QStringLiteral("FileTypes/IgnoredExtensions")).toString().split(QLatin1Char(';'));

    typeByExtension_.clear();
    settings.beginGroup(QStringLiteral("FileTypes"));
    for (const QString& type : settings.childGroups())
    {
        const QString extensions = settings.value(type + QStringLiteral("/Extensions")).toString();
        for (const QString& extension : extensions.split(QLatin1Char(';')))
        {
            // The first type to claim a suffix keeps it. If one type lists "c;h" and a later one
            // "cpp;h", then "h" stays with the first.
            if (!typeByExtension_.contains(extension))
            {
                typeByExtension_.insert(extension, type);
            }
        }
    }
    settings.endGroup();
}

// Adds a folder and everything below it to the tree. The descent holds the real paths of the
// folders from the source folder down to this one: with "src/loop" linking back to "src", the
// second visit finds "src" in the list and returns.
void FileDependencyEditor::scanFolder(const QString& path, QStringList& descent)
{
    const QString absolutePath = General::getAbsolutePath(basePath_ + QLatin1Char('/'), path);
    // A link to a folder above would lead the scan round in a circle.
    const QString canonical = QFileInfo(absolutePath).canonicalFilePath();
    if (!canonical.isEmpty() && descent.contains(canonical))
    {
        return;
    }

    FileDependencyItem* folder = model_.addFolder(path);
    // Added even when empty, as it is for a folder that does not exist, so that removeLast() at
    // the end takes off this call's own entry. Once removed, the same folder may be visited again
    // by another branch.
    descent.append(canonical);
    const QFileInfoList entries =
        QDir(absolutePath).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries)
    {
        if (entry.isDir())
        {
            const QString relative = General::getRelativePath(basePath_ + QLatin1Char('/'), entry.absoluteFilePath());
            if (!relative.isEmpty())
            {
                scanFolder(relative, descent);
            }
        }
        // A named pipe, a device or a socket is passed over, as the library scan does: no source
        // file, and a read of one would wait for good.
        else if (entry.isFile())
        {
            addScannedFile(folder, path, entry.absoluteFilePath(), entry.completeSuffix());
        }
    }
    descent.removeLast();
}

// Puts one found file into the tree and, if it is new, into a file set. The suffix is everything
// after the first dot of the name, so "a.tar.gz" is looked up as "tar.gz" and not as "gz". The
// suffix is tested first, which spares opening files that are ignored anyway.
void FileDependencyEditor::addScannedFile(FileDependencyItem* folder, const QString& folderPath,
    const QString& absolutePath, const QString& completeSuffix)
{
    if (ignoredExtensions_.contains(completeSuffix) || isIpxactDocument(absolutePath))
    {
        return;
    }

    const QString fileType = typeByExtension_.value(completeSuffix, UNKNOWN_FILE_TYPE);
    const QString path = General::getRelativePath(basePath_ + QLatin1Char('/'), absolutePath);
    QList<QSharedPointer<File>> files = filesByName_.value(path);
    // A file on the component's ignore list joins no file set, but it still gets its item in the
    // tree, with an empty list of records.
    if (files.isEmpty() && !ignoredFiles_.contains(path))
    {
        const QSharedPointer<FileSet> fileSet = fileSetFor(folderPath);
        const QSharedPointer<File> file(new File(path, fileType));
        fileSet->addFile(file);
        // Recorded at once, so that overlapping source folders such as "src" and "src/sub" do not
        // create a second File for the same path.
        filesByName_[path].append(file);
        emit fileAdded(file.data());
        files.append(file);
    }
    folder->addFile(component_, path, fileType, files);
}

// Adds the file set entries that the folder scan did not bring in, for example files outside the
// source folders. Web addresses are left out, and so is a name that already has an item, which
// also keeps a file in two sets from appearing twice.
void FileDependencyEditor::addFileSetFiles()
{
    const QRegularExpression url = Utils::urlExpression();
    for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            const QString name = file->name();
            if (url.match(name).hasMatch() || model_.findFileItem(name))
            {
                continue;
            }
            // For "src/a.c" this is "src", and for a bare "a.c" it is ".".
            const QString folderPath = QFileInfo(name).path();
            FileDependencyItem* folder = model_.findLocationItem(folderPath);
            if (!folder)
            {
                folder = model_.addFolder(folderPath);
            }
            const QString fileType = file->getFileTypes()->isEmpty() ? QString() : file->getFileTypes()->first();
            folder->addFile(component_, name, fileType, filesByName_.value(name));
        }
    }
}

// Groups the File records by name. A file listed in two file sets has two records under one name,
// and its single tree item receives both.
void FileDependencyEditor::collectFileSetFiles()
{
    filesByName_.clear();
    for (const QSharedPointer<FileSet>& fileSet : *component_->getFileSets())
    {
        for (const QSharedPointer<File>& file : *fileSet->getFiles())
        {
            QList<QSharedPointer<File>>& named = filesByName_[file->name()];
            // Compares pointers, not contents: two separate records with equal names are both
            // kept.
            if (!named.contains(file))
            {
                named.append(file);
            }
        }
    }
}

// Finds the file set for a folder or creates it in the component. fileSetAdded goes out while the
// new set is still empty; the file follows with its own signal.
QSharedPointer<FileSet> FileDependencyEditor::fileSetFor(const QString& folderPath)
{
    const QString name = fileSetName(folderPath);
    QSharedPointer<FileSet> fileSet = component_->getFileSet(name);
    if (!fileSet)
    {
        fileSet = QSharedPointer<FileSet>(new FileSet(name));
        component_->getFileSets()->append(fileSet);
        emit fileSetAdded(fileSet.data());
    }
    return fileSet;
}

// The common end of a run, whether finished or stopped. The test lets the several paths that lead
// here call it freely, while the cursor is restored and the signals are sent once per run.
void FileDependencyEditor::endScanning()
{
    if (!scanning_)
    {
        return;
    }
    // Cleared before the signals, so that a listener can start a new scan from its slot.
    scanning_ = false;
    rescanAction_->setIcon(icon(QStringLiteral("control-play.png")));
    QApplication::restoreOverrideCursor();
    emit filesUpdated();
    emit scanCompleted();
}

// Judges a file by its first XML element, with its prefix, and reads no further. A file that is
// not XML makes the reader report an error, which ends the loop with false, and one that cannot be
// opened also counts as an ordinary file.
bool FileDependencyEditor::isIpxactDocument(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
    {
        return false;
    }
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
    {
        if (reader.readNext() == QXmlStreamReader::StartElement)
        {
            return VLNV::string2Type(reader.qualifiedName().toString()) != VLNV::INVALID;
        }
    }
    return false;
}

// Names the file set after the folder: "." becomes the base set and "src/rtl" keeps its path. A
// folder reached by going up is cut to its last part, so "../ext/rtl" gives "external_rtl".
// Folders outside with the same last part, such as "../a/rtl" and "../b/rtl", therefore share one
// set.
QString FileDependencyEditor::fileSetName(const QString& folderPath)
{
    if (folderPath == QLatin1String("."))
    {
        return tr("base");
    }
    int stepEnd = -1;
    if (folderPath.startsWith(QLatin1String("../")))
    {
        stepEnd = 3;
    }
    else if (folderPath.startsWith(QLatin1String("./../")))
    {
        stepEnd = 5;
    }
    // Requires another slash after the first step up: "../ext/rtl" has one at position 6, while
    // "../rtl" has none from position 3 on and keeps its path as the name.
    if (stepEnd >= 0 && folderPath.indexOf(QLatin1Char('/'), stepEnd) >= 0)
    {
        return QStringLiteral("external_") + folderPath.mid(folderPath.lastIndexOf(QLatin1Char('/')) + 1);
    }
    return folderPath;
}
