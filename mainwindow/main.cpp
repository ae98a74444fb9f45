// Starts Corvena: the main window behind the splash, shown once the splash has had its time,
// and the first library scan just after the window is up.

#include <mainwindow/MainWindow.h>
#include <mainwindow/ScreenshotHook.h>
#include <mainwindow/SplashScreen.h>
#include <settings/VersionHelper.h>

#include <QApplication>
#include <QPalette>
#include <QTimer>

int main(int argc, char* argv[])
{
    Q_INIT_RESOURCE(corvena);
    QApplication application(argc, argv);

    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Active, QPalette::Highlight, QColor(33, 135, 237));
    palette.setColor(QPalette::Inactive, QPalette::Highlight, QColor(166, 200, 234));
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(166, 200, 234));
    QApplication::setPalette(palette);

    MainWindow window;

    SplashScreen splash(getVersionWithBits());
    splash.show();
    splash.showMessage(QString(), Qt::AlignBottom | Qt::AlignLeft, Qt::black);
    application.processEvents();

    QTimer::singleShot(1500, &splash, &QWidget::close);
    QTimer::singleShot(1500, &window, &QWidget::show);
    if (ScreenshotHook* hook = ScreenshotHook::fromEnvironment(&window))
    {
        QTimer::singleShot(1700, hook, [hook]() { hook->afterScan(60000); });
    }
    else
    {
        QTimer::singleShot(1700, &window, &MainWindow::onLibrarySearch);
    }

    return application.exec();
}
