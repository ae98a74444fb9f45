#pragma once

#include <docmodel/common/VLNV.h>

#include <QObject>
#include <QSize>
#include <QString>

class MainWindow;

// For CI: when the environment names a PNG file ("CORVENA_SCREENSHOT"), the window grabs itself
// there once the first library scan is over, writes the library tree's row texts beside it
// ("<file>.rows.txt") and, after a pause for a shot of the whole screen, grabs the New dialog
// ("new-dialog.png" in the same folder) and closes without the exit screen. When the environment
// also names a component ("CORVENA_SCREENSHOT_COMPONENT", as "vendor:library:name:version"), it is
// opened before the grab, and the texts of the generator plug-in actions that its tab shows on
// the ribbon go beside the picture too ("<file>.generators.txt"). A size
// ("CORVENA_SCREENSHOT_SIZE", as "1280x800") is given to the window before the scan.
// Beside the picture also go the ribbon's visible groups with their places in the window
// ("<file>.ribbon.txt") and, for every ribbon action, where its icon came from
// ("<file>.icons.txt", "unknown" for an icon that is none of the program's).
class ScreenshotHook : public QObject
{
    Q_OBJECT

public:
    static const char* const ENVIRONMENT_VARIABLE;
    static const char* const COMPONENT_VARIABLE;
    static const char* const SIZE_VARIABLE;

    // Null when the environment asks for no screenshot.
    static ScreenshotHook* fromEnvironment(MainWindow* window);

    // An invalid component opens nothing.
    ScreenshotHook(MainWindow* window, const QString& imagePath, const VLNV& component = VLNV(),
        const QSize& windowSize = QSize());

    // Grabs and writes the rows and the generators, then closes the window a little later; true
    // when every file was written.
    bool shoot();

public slots:
    // Shoots once the scan, started now, is over; at the latest after the time limit.
    void afterScan(int timeLimitMs);

private slots:
    void shootNewDialog();
    void closeWindow();

private:
    QStringList libraryRows() const;
    QStringList shownGenerators() const;
    QStringList ribbonPlaces() const;
    QStringList iconSources() const;

    MainWindow* window_;
    QString imagePath_;
    VLNV component_;
    QSize windowSize_;
    bool done_ = false;
};
