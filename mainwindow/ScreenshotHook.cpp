/*
 * Photographs the running window unattended and writes text files beside the picture that list
 * what the window holds. Timers drive the steps: afterScan() searches the library and leads to
 * shoot(), which queues shootNewDialog(), which in turn queues closeWindow(). Two timers aim at
 * shoot(), and done_ lets only the first through, so the later steps are queued once.
 */
#include "ScreenshotHook.h"

#include "MainWindow.h"

#include "IconSources.h"
#include "RibbonGroup.h"

#include <common/SafeFileWriter.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>
#include <pluginhost/IGeneratorPlugin.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QPushButton>
#include <QRegularExpression>
#include <QPixmap>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

// The first holds the image path and switches the hook on; the others are optional and hold a
// colon-separated VLNV to open and a window size such as 1280x800.
const char* const ScreenshotHook::ENVIRONMENT_VARIABLE = "CORVENA_SCREENSHOT";
const char* const ScreenshotHook::COMPONENT_VARIABLE = "CORVENA_SCREENSHOT_COMPONENT";
const char* const ScreenshotHook::SIZE_VARIABLE = "CORVENA_SCREENSHOT_SIZE";

namespace
{
bool writeLines(const QString& path, const QStringList& lines)
{
    QByteArray content;
    QTextStream out(&content, QIODevice::WriteOnly);
    for (const QString& line : lines)
    {
        out << line << '\n';
    }
    // The stream buffers its text, so without the flush content could still lack some of it when
    // it is written below.
    out.flush();
    SafeFileWriter file(path);
    return file.open(QIODevice::Text) && file.write(content) && file.commit();
}
}

// Returns null when no image path is set; otherwise the window owns the hook as its parent. A size
// of "1280x800" splits into two parts and gives 1280 by 800, while "1280" or an unset variable
// gives an invalid size, which leaves the window as it is.
ScreenshotHook* ScreenshotHook::fromEnvironment(MainWindow* window)
{
    const QString path = qEnvironmentVariable(ENVIRONMENT_VARIABLE);
    const VLNV component(VLNV::COMPONENT, qEnvironmentVariable(COMPONENT_VARIABLE), QStringLiteral(":"));
    const QStringList size = qEnvironmentVariable(SIZE_VARIABLE).split(QLatin1Char('x'));
    const QSize windowSize = size.size() == 2 ? QSize(size.first().toInt(), size.last().toInt()) : QSize();
    return path.isEmpty() ? nullptr : new ScreenshotHook(window, path, component, windowSize);
}

ScreenshotHook::ScreenshotHook(MainWindow* window, const QString& imagePath, const VLNV& component,
    const QSize& windowSize)
    : QObject(window), window_(window), imagePath_(imagePath), component_(component), windowSize_(windowSize)
{
}

void ScreenshotHook::afterScan(int timeLimitMs)
{
    if (windowSize_.isValid())
    {
        // A maximized window has to return to its normal state first for the geometry to take
        // hold.
        window_->showNormal();
        const QScreen* screen = QGuiApplication::primaryScreen();
        window_->setGeometry(QRect(screen ? screen->availableGeometry().topLeft() : QPoint(), windowSize_));
    }
    // Started before the search, which blocks: the timer can still fire in the progress dialog's
    // event loop. With a limit of 60000, a scan of 90 s is photographed after 60 s, while after a
    // scan of 5 s the short timer below shoots first and this one finds done_ set.
    QTimer::singleShot(timeLimitMs, this, &ScreenshotHook::shoot);
    // The scan runs its progress dialog modally, so it is over when the search returns.
    window_->onLibrarySearch();
    if (component_.isValid())
    {
        window_->openComponent(component_);
    }
    // Let the views take in the scanned library before the picture is taken.
    QTimer::singleShot(500, this, &ScreenshotHook::shoot);
}

// Returns false if any output failed, and also when the picture has already been taken.
bool ScreenshotHook::shoot()
{
    if (done_)
    {
        return false;
    }
    done_ = true;

    // Each result gets its own variable so that a failed output does not keep the later ones from
    // being written; they are combined only at the end.
    const bool imageWritten = window_->grab().save(imagePath_, "PNG");
    const bool rowsWritten = writeLines(imagePath_ + QStringLiteral(".rows.txt"), libraryRows());
    // Generators are listed only when a component was asked for; otherwise the step counts as
    // done.
    const bool generatorsWritten =
        !component_.isValid() || writeLines(imagePath_ + QStringLiteral(".generators.txt"), shownGenerators());
    const bool ribbonWritten = writeLines(imagePath_ + QStringLiteral(".ribbon.txt"), ribbonPlaces());
    const bool iconsWritten = writeLines(imagePath_ + QStringLiteral(".icons.txt"), iconSources());

    // A shot of the whole screen is taken meanwhile, from outside.
    QTimer::singleShot(2000, this, &ScreenshotHook::shootNewDialog);
    return imageWritten && rowsWritten && generatorsWritten && ribbonWritten && iconsWritten;
}

void ScreenshotHook::shootNewDialog()
{
    const QString path = QFileInfo(imagePath_).absolutePath() + QStringLiteral("/new-dialog.png");
    // The dialog runs modally: it is grabbed and closed from inside its own event loop.
    QTimer::singleShot(1000, this, [path]() {
        if (QWidget* dialog = QApplication::activeModalWidget())
        {
            dialog->grab().save(path, "PNG");
            dialog->close();
        }
    });
    // Blocks until the dialog is closed, so the timer above must already be running and the one
    // for closeWindow() starts only afterwards.
    window_->createNew();
    QTimer::singleShot(1000, this, &ScreenshotHook::closeWindow);
}

void ScreenshotHook::closeWindow()
{
    // Closing for CI must not wait on the exit screen; the user's choice is put back at once.
    QSettings settings;
    const QVariant showExitScreen = settings.value(QStringLiteral("General/showExitScreen"));
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
    window_->close();
    // An invalid value means the key was absent, so it is removed again instead of being stored
    // with a value the user never chose.
    if (showExitScreen.isValid())
    {
        settings.setValue(QStringLiteral("General/showExitScreen"), showExitScreen);
    }
    else
    {
        settings.remove(QStringLiteral("General/showExitScreen"));
    }
}

// Walks the model breadth first from the invalid root index: with A and B at the top and A1 below
// A, the rows come out as A, B, A1.
QStringList ScreenshotHook::libraryRows() const
{
    QStringList rows;
    const QAbstractItemModel* model = window_->library()->treeWidget()->view()->model();
    QList<QModelIndex> pending{QModelIndex()};
    while (!pending.isEmpty())
    {
        const QModelIndex parent = pending.takeFirst();
        for (int row = 0; row < model->rowCount(parent); ++row)
        {
            const QModelIndex index = model->index(row, 0, parent);
            rows.append(index.data().toString());
            pending.append(index);
        }
    }
    return rows;
}

// Positions are relative to the window. The title comes last on a group's line because it may
// contain blanks.
QStringList ScreenshotHook::ribbonPlaces() const
{
    QStringList places{QStringLiteral("window %1 %2").arg(window_->width()).arg(window_->height())};
    for (RibbonGroup* group : window_->ribbonGroups())
    {
        if (group->isVisibleTo(window_))
        {
            const QRect place(group->mapTo(window_, QPoint(0, 0)), group->size());
            places.append(QStringLiteral("group %1 %2 %3 %4 %5").arg(place.left()).arg(place.top())
                .arg(place.width()).arg(place.height()).arg(group->title()));
        }
    }
    // The scroll arrows are found by object names that begin with "scroll", so renaming them would
    // drop them from the list.
    for (const QPushButton* arrow : window_->findChildren<QPushButton*>(QRegularExpression(QStringLiteral("^scroll"))))
    {
        places.append(QStringLiteral("arrow %1 %2").arg(arrow->objectName(),
            arrow->isVisibleTo(window_) ? QStringLiteral("shown") : QStringLiteral("hidden")));
    }
    return places;
}

// Covers hidden groups and actions too, unlike ribbonPlaces().
QStringList ScreenshotHook::iconSources() const
{
    const IconSources sources;
    QStringList lines;
    for (RibbonGroup* group : window_->ribbonGroups())
    {
        for (QAction* action : group->actions())
        {
            const QString source = sources.sourceOf(action->icon());
            lines.append(action->text() + QLatin1Char('\t') + (source.isEmpty() ? QStringLiteral("unknown") : source));
        }
    }
    return lines;
}

QStringList ScreenshotHook::shownGenerators() const
{
    QStringList texts;
    RibbonGroup* generation = window_->ribbonGroup(QStringLiteral("Generation"));
    for (QAction* action : generation->actions())
    {
        QWidget* button = generation->widgetForAction(action);
        // Only actions that carry a plug-in pointer count, which leaves out the group's other
        // commands; the button must also be shown.
        if (action->data().value<IGeneratorPlugin*>() && button && button->isVisibleTo(window_))
        {
            texts.append(action->text());
        }
    }
    return texts;
}
