// The component editor in the main window on a laptop's 1280 x 800 screen, for CI's screenshot
// step: the window, maximised, opens the example timer and then soc, and every row of each
// component's navigation tree is clicked in turn. With every page shown, the window's frame must
// lie within the screen's available room and its status line whole on the screen; a table header
// whose text its column cuts must end in "…". The picture is of the whole screen on the timer's
// General page. Ends with 1 when a component does not open or a check fails.
//   shot_ComponentEditorScreen <picture.png> <examples folder>

#include "ShotFiles.h"
#include "ShotSettle.h"
#include "support/HeaderTexts.h"

#include <componenteditor/ComponentEditor.h>
#include <mainwindow/DrawingBoard.h>
#include <mainwindow/MainWindow.h>

#include <QApplication>
#include <QScreen>
#include <QStatusBar>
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
QString text(const QRect& rect)
{
    return QStringLiteral("%1,%2 %3 x %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect onScreen(const QWidget& widget)
{
    return QRect(widget.mapToGlobal(QPoint()), widget.size());
}

// What of the window lies off the room or is cut, one line each; empty when nothing is.
QString problemsOf(const MainWindow& window, const QRect& room, const QString& when)
{
    QString problems;
    if (!room.contains(window.frameGeometry()))
    {
        problems += when + QStringLiteral(": the window's frame at ") + text(window.frameGeometry()) + "\n";
    }
    const QStatusBar* statusLine = window.statusBar();
    if (!statusLine->isVisible() || !room.contains(onScreen(*statusLine)))
    {
        problems += when + QStringLiteral(": the status line at ") + text(onScreen(*statusLine)) + "\n";
    }
    for (const QString& header : cutHeaderTexts(window))
    {
        problems += when + QStringLiteral(": the header ") + header + "\n";
    }
    return problems;
}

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
    window.onLibrarySearch();
    window.setWindowState(Qt::WindowMaximized);
    settle(800);
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    if (window.frameGeometry().size() != room.size())
    {
        // Without a window manager the program gives the window the room as one would.
        window.setGeometry(room);
        settle(300);
    }
    QTextStream out(stdout);
    out << "Room " << text(room) << ", the window at " << text(window.frameGeometry()) << "\n";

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
            problems += problemsOf(window, room, when);
            if (!pictured && pages == 1)
            {
                pictured = QGuiApplication::primaryScreen()->grabWindow(0).save(picture, "PNG");
            }
        }
        out << name << ": " << pages << " rows clicked, the window at " << text(window.frameGeometry()) << "\n";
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
