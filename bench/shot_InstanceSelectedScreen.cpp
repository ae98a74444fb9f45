// The example soc design in the main window on a laptop's 1280 x 800 screen, for CI's screenshot
// step: the window as it first opens, then maximised with the design open and an instance
// selected by a click. Both times the window's frame, with the title bar the window manager gives
// it, must lie within the screen's available room, its status line whole on the screen, and no
// table header cut without "…"; once the instance is selected, its dock must show the instance's
// name. The window manager places and maximises the window. The picture is of the whole screen with
// the instance selected. Ends with 1 when the design does not open or a check fails.
//   shot_InstanceSelectedScreen <picture.png> <examples folder>

#include "ShotFiles.h"
#include "ShotScreen.h"

#include <designeditors/framework/ComponentItem.h>
#include <designeditors/framework/DesignDiagram.h>
#include <designeditors/hwdesign/HWDesignWidget.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QApplication>
#include <QGraphicsView>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>
#include <QtTest>

// The icons live in the common library, linked as an archive; the macro stands outside any
// namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// The instance dock's field that shows the name, where the dock shows it.
bool showsName(const QDockWidget& dock, const QString& name)
{
    for (const QLineEdit* field : dock.findChildren<QLineEdit*>())
    {
        if (field->text() == name && field->isVisible() && !field->visibleRegion().isEmpty())
        {
            return true;
        }
    }
    return false;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    if (argc < 3)
    {
        return shotFailed(QStringLiteral("usage: shot_InstanceSelectedScreen <picture.png> <examples folder>"));
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir scratch;
    QTemporaryDir plugins;
    useOwnSettings(scratch.path());
    useWindowSettings({examples}, plugins.path());

    // As on a first start: the window places itself.
    MainWindow window;
    window.show();
    settle(800);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QTextStream out(stdout);
    out << "Room " << rectText(room) << ", the window first at " << rectText(frameOnScreen(window)) << "\n";
    QString problems = windowOffTheScreen(window, room, QStringLiteral("First opened"));

    maximiseAfterTheScan(window);
    window.openDesign(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org:ip:soc:1.0"), QStringLiteral(":")),
        QStringLiteral("structural"));
    auto* tab = qobject_cast<HWDesignWidget*>(window.drawingBoard()->currentWidget());
    if (!tab || tab->getDiagram()->getInstances().isEmpty())
    {
        return shotFailed(QStringLiteral("The soc design did not open from ") + examples);
    }
    settle(500);

    ComponentItem* instance = tab->getDiagram()->getInstances().first();
    QGraphicsView* view = tab->getView();
    view->ensureVisible(instance);
    settle(200);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
        view->mapFromScene(instance->sceneBoundingRect().center()));
    settle(800);
    out << "With " << instance->name() << " selected, the window at " << rectText(frameOnScreen(window))
        << ", its status line at " << rectText(onScreen(*window.statusBar())) << "\n";
    problems += windowOffTheScreen(window, room, instance->name() + QStringLiteral(" selected"));
    if (!instance->isSelected() || !showsName(*window.dock(InstanceWindow), instance->name()))
    {
        problems += QStringLiteral("The instance dock does not show ") + instance->name() + "\n";
    }

    if (!QGuiApplication::primaryScreen()->grabWindow(0).save(picture, "PNG"))
    {
        return shotFailed(QStringLiteral("Could not write ") + picture);
    }
    out << "Picture " << picture << "\n";
    if (!problems.isEmpty())
    {
        return shotFailed(QStringLiteral("Off the screen or not shown:\n") + problems);
    }
    return 0;
}
