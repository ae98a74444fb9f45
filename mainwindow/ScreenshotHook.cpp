#include "ScreenshotHook.h"

#include "MainWindow.h"

#include <library/LibraryHandler.h>
#include <library/LibraryTreeView.h>
#include <library/LibraryTreeWidget.h>

#include <QAbstractItemModel>
#include <QPixmap>
#include <QSaveFile>
#include <QSettings>
#include <QTextStream>
#include <QTimer>

const char* const ScreenshotHook::ENVIRONMENT_VARIABLE = "CORVENA_SCREENSHOT";

ScreenshotHook* ScreenshotHook::fromEnvironment(MainWindow* window)
{
    const QString path = qEnvironmentVariable(ENVIRONMENT_VARIABLE);
    return path.isEmpty() ? nullptr : new ScreenshotHook(window, path);
}

ScreenshotHook::ScreenshotHook(MainWindow* window, const QString& imagePath)
    : QObject(window), window_(window), imagePath_(imagePath)
{
}

void ScreenshotHook::afterScan(int timeLimitMs)
{
    QTimer::singleShot(timeLimitMs, this, &ScreenshotHook::shoot);
    // The scan runs its progress dialog modally, so it is over when the search returns.
    window_->onLibrarySearch();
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
    QSaveFile rows(imagePath_ + QStringLiteral(".rows.txt"));
    bool rowsWritten = rows.open(QIODevice::WriteOnly | QIODevice::Text);
    if (rowsWritten)
    {
        QTextStream out(&rows);
        for (const QString& row : libraryRows())
        {
            out << row << '\n';
        }
        out.flush();
        rowsWritten = rows.commit();
    }

    // A shot of the whole screen is taken meanwhile, from outside.
    QTimer::singleShot(3000, this, &ScreenshotHook::closeWindow);
    return imageWritten && rowsWritten;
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
