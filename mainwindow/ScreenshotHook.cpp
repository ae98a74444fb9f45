#include "ScreenshotHook.h"

#include "MainWindow.h"

#include "RibbonGroup.h"

#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>
#include <pluginhost/IGeneratorPlugin.h>

#include <QAbstractItemModel>
#include <QAction>
#include <QPixmap>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

const char* const ScreenshotHook::ENVIRONMENT_VARIABLE = "CORVENA_SCREENSHOT";
const char* const ScreenshotHook::COMPONENT_VARIABLE = "CORVENA_SCREENSHOT_COMPONENT";

namespace
{
bool writeLines(const QString& path, const QStringList& lines)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
    {
        return false;
    }
    QTextStream out(&file);
    for (const QString& line : lines)
    {
        out << line << '\n';
    }
    out.flush();
    return file.commit();
}
}

ScreenshotHook* ScreenshotHook::fromEnvironment(MainWindow* window)
{
    const QString path = qEnvironmentVariable(ENVIRONMENT_VARIABLE);
    const VLNV component(VLNV::COMPONENT, qEnvironmentVariable(COMPONENT_VARIABLE), QStringLiteral(":"));
    return path.isEmpty() ? nullptr : new ScreenshotHook(window, path, component);
}

ScreenshotHook::ScreenshotHook(MainWindow* window, const QString& imagePath, const VLNV& component)
    : QObject(window), window_(window), imagePath_(imagePath), component_(component)
{
}

void ScreenshotHook::afterScan(int timeLimitMs)
{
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

bool ScreenshotHook::shoot()
{
    if (done_)
    {
        return false;
    }
    done_ = true;

    const bool imageWritten = window_->grab().save(imagePath_, "PNG");
    const bool rowsWritten = writeLines(imagePath_ + QStringLiteral(".rows.txt"), libraryRows());
    const bool generatorsWritten =
        !component_.isValid() || writeLines(imagePath_ + QStringLiteral(".generators.txt"), shownGenerators());

    // A shot of the whole screen is taken meanwhile, from outside.
    QTimer::singleShot(3000, this, &ScreenshotHook::closeWindow);
    return imageWritten && rowsWritten && generatorsWritten;
}

void ScreenshotHook::closeWindow()
{
    // Closing for CI must not wait on the exit screen; the user's choice is put back at once.
    QSettings settings;
    const QVariant showExitScreen = settings.value(QStringLiteral("General/showExitScreen"));
    settings.setValue(QStringLiteral("General/showExitScreen"), false);
    window_->close();
    if (showExitScreen.isValid())
    {
        settings.setValue(QStringLiteral("General/showExitScreen"), showExitScreen);
    }
    else
    {
        settings.remove(QStringLiteral("General/showExitScreen"));
    }
}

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

QStringList ScreenshotHook::shownGenerators() const
{
    QStringList texts;
    RibbonGroup* generation = window_->ribbonGroup(QStringLiteral("Generation"));
    for (QAction* action : generation->actions())
    {
        QWidget* button = generation->widgetForAction(action);
        if (action->data().value<IGeneratorPlugin*>() && button && button->isVisibleTo(window_))
        {
            texts.append(action->text());
        }
    }
    return texts;
}
