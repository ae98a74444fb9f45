#pragma once

#include <QObject>
#include <QString>

class MainWindow;

// For CI: when the environment names a PNG file ("CORVENA_SCREENSHOT"), the window grabs itself
// there once the first library scan is over, writes the library tree's row texts beside it
// ("<file>.rows.txt") and, after a pause for a shot of the whole screen, closes without the exit
// screen.
class ScreenshotHook : public QObject
{
    Q_OBJECT

public:
    static const char* const ENVIRONMENT_VARIABLE;

    // Null when the environment asks for no screenshot.
    static ScreenshotHook* fromEnvironment(MainWindow* window);

    ScreenshotHook(MainWindow* window, const QString& imagePath);

    // Grabs and writes the rows, then closes the window a little later; true when both files
    // were written.
    bool shoot();

public slots:
    // Shoots once the scan, started now, is over; at the latest after the time limit.
    void afterScan(int timeLimitMs);

private slots:
    void closeWindow();

private:
    QStringList libraryRows() const;

    MainWindow* window_;
    QString imagePath_;
    bool done_ = false;
};
