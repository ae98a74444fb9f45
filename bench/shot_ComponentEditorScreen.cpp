// The component editor in the main window on a laptop's 1280 x 800 screen, for CI's screenshot
// step: the window, maximised, opens the example timer and then soc, and every row of each
// component's navigation tree is clicked in turn. With every page shown, the window's frame, with
// the title bar the window manager gives it, must lie within the screen's available room and its
// status line whole on the screen; a table header
// whose text its column cuts must end in "…". The picture is of the whole screen on the timer's
// General page. Ends with 1 when a component does not open or a check fails.
//   shot_ComponentEditorScreen <picture.png> <examples folder>

#include "ShotFiles.h"
#include "ShotScreen.h"

#include <componenteditor/ComponentEditor.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>
#include <QtTest>

// The icons live in the common library, linked as an archive; the macro stands outside any
// namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
// The text of the row and of its parents, as the user finds it in the tree.
QString rowPath(const QModelIndex& index)
{
    return index.parent().isValid() ? rowPath(index.parent()) + QStringLiteral(" / ") + index.data().toString()
                                    : index.data().toString();
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    if (argc < 3)
    {
        return shotFailed(QStringLiteral("usage: shot_ComponentEditorScreen <picture.png> <examples folder>"));
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir scratch;
    QTemporaryDir plugins;
    useOwnSettings(scratch.path());
    useWindowSettings({examples}, plugins.path());

    MainWindow window;
    window.show();
    settle(800);
    const QRect room = maximiseAfterTheScan(window);
    QTextStream out(stdout);
    out << "Room " << rectText(room) << ", the window at " << rectText(frameOnScreen(window)) << "\n";

    QString problems;
    bool pictured = false;
    for (const QString& name : {QStringLiteral("timer"), QStringLiteral("soc")})
    {
        window.openComponent(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org:ip:%1:1.0").arg(name),
            QStringLiteral(":")));
        settle(500);
        auto* tab = qobject_cast<ComponentEditor*>(window.drawingBoard()->currentWidget());
        auto* tree = tab ? tab->findChild<QTreeView*>() : nullptr;
        if (!tree)
        {
            return shotFailed(QStringLiteral("The component ") + name + QStringLiteral(" did not open from ") +
                examples);
        }
        tree->expandAll();
        settle(200);
        int pages = 0;
        for (QModelIndex row = tree->model()->index(0, 0); row.isValid(); row = tree->indexBelow(row))
        {
            tree->scrollTo(row);
            QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, tree->visualRect(row).center());
            settle(150);
            ++pages;
            const QString when = name + QStringLiteral(": ") + rowPath(row);
            problems += windowOffTheScreen(window, room, when);
            if (!pictured && pages == 1)
            {
                pictured = QGuiApplication::primaryScreen()->grabWindow(0).save(picture, "PNG");
            }
        }
        out << name << ": " << pages << " rows clicked, the window at " << rectText(frameOnScreen(window)) << "\n";
    }

    if (!pictured)
    {
        return shotFailed(QStringLiteral("Could not write ") + picture);
    }
    out << "Picture " << picture << "\n";
    if (!problems.isEmpty())
    {
        return shotFailed(QStringLiteral("Off the screen or cut:\n") + problems);
    }
    return 0;
}
