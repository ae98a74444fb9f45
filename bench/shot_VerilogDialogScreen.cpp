// The Verilog generator's dialog on a laptop's 1280 x 800 screen, for CI's screenshot step: the
// main window, maximised by the window manager, opens the example timer and then soc, and runs
// the generator of its ribbon on each, the plug-in loaded from the program's plug-in folder. The
// window's frame and, each time, the dialog's frame, with the title bar the manager gives each,
// and every button of the dialog must lie within the screen's available room where the manager
// placed them; where the room holds the preview at 850 px beside the log at 500 px, they keep
// those widths. The dialog is cancelled, so nothing is written. The picture is of the whole screen
// with soc's dialog. Ends with 1 when the dialog does not show or a check fails.
//   shot_VerilogDialogScreen <picture.png> <examples folder> <plug-in folder>

#include "ShotFiles.h"
#include "ShotScreen.h"

#include <mainwindow/MainWindow.h>
#include <mainwindow/RibbonGroup.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

// The icons live in the common library, linked as an archive; the macro stands outside any
// namespace.
static void initResources()
{
    Q_INIT_RESOURCE(corvena);
}

namespace
{
QAction* verilogAction(const MainWindow& window)
{
    RibbonGroup* generation = window.ribbonGroup(QStringLiteral("Generation"));
    for (QAction* action : generation ? generation->actions() : QList<QAction*>())
    {
        if (action->text() == QStringLiteral("Verilog Generator") && action->isVisible())
        {
            return action;
        }
    }
    return nullptr;
}

// What of the dialog lies off the room or keeps less than its widths where the room holds them,
// one line each; empty when nothing does. The plug-in carries its own copy of the log's class, so
// the log is told from the preview by its class name.
QString checkDialog(const QDialog& dialog, const QRect& room, QTextStream& out)
{
    QString problems = frameFault(dialog, QStringLiteral("the dialog"));
    out << "  dialog at " << rectText(frameOnScreen(dialog)) << ", inside its frame at "
        << rectText(dialog.geometry()) << "\n";
    if (!room.contains(frameOnScreen(dialog)))
    {
        problems += QStringLiteral("the dialog's frame at ") + rectText(frameOnScreen(dialog)) + "\n";
    }
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
    {
        if (!button->isVisible())
        {
            continue;
        }
        const QRect placed(button->mapToGlobal(QPoint()), button->size());
        out << "  button \"" << button->text() << "\" at " << rectText(placed) << "\n";
        if (!room.contains(placed))
        {
            problems +=
                QStringLiteral("the button \"") + button->text() + QStringLiteral("\" at ") + rectText(placed) + "\n";
        }
    }
    int previewWidth = 0;
    int logWidth = 0;
    for (const QPlainTextEdit* edit : dialog.findChildren<QPlainTextEdit*>())
    {
        const bool log = QByteArray(edit->metaObject()->className()) == "MessageConsole";
        (log ? logWidth : previewWidth) = edit->width();
    }
    out << "  preview " << previewWidth << " px, log " << logWidth << " px wide\n";
    const int frameWidth = frameOnScreen(dialog).width() - dialog.width();
    const int wide = dialog.width() - previewWidth - logWidth;
    if (room.width() >= wide + frameWidth + 850 + 500 && (previewWidth < 850 || logWidth < 500))
    {
        problems += QStringLiteral("the preview or the log is narrower than the screen lets them be\n");
    }
    if (previewWidth < 300 || logWidth < 200)
    {
        problems += QStringLiteral("the preview or the log has almost no width\n");
    }
    return problems;
}
}

int main(int argc, char* argv[])
{
    initResources();
    QApplication application(argc, argv);
    if (argc < 4)
    {
        return shotFailed(
            QStringLiteral("usage: shot_VerilogDialogScreen <picture.png> <examples folder> <plug-in folder>"));
    }
    const QString picture = QString::fromLocal8Bit(argv[1]);
    const QString examples = QString::fromLocal8Bit(argv[2]);

    QTemporaryDir scratch;
    useOwnSettings(scratch.path());
    useWindowSettings({examples}, QString::fromLocal8Bit(argv[3]));

    MainWindow window;
    window.show();
    settle(800);
    const QRect room = maximiseAfterTheScan(window);
    QTextStream out(stdout);
    out << "Room " << rectText(room) << ", the window at " << rectText(frameOnScreen(window)) << "\n";

    QString problems = frameFault(window, QStringLiteral("the main window"));
    if (!room.contains(frameOnScreen(window)))
    {
        problems += QStringLiteral("the main window's frame at ") + rectText(frameOnScreen(window)) + "\n";
    }
    bool pictured = false;
    for (const QString& name : {QStringLiteral("timer"), QStringLiteral("soc")})
    {
        window.openComponent(VLNV(VLNV::COMPONENT, QStringLiteral("corvena.org:ip:%1:1.0").arg(name),
            QStringLiteral(":")));
        settle(500);
        QAction* action = verilogAction(window);
        if (!action)
        {
            return shotFailed(QStringLiteral("The ribbon shows no Verilog Generator for ") + name);
        }
        bool shown = false;
        // The dialog runs modally: it is checked and cancelled from inside its own event loop.
        QTimer::singleShot(1500, &window, [&, name]() {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog)
            {
                return;
            }
            shown = true;
            out << name << "'s dialog \"" << dialog->windowTitle() << "\":\n";
            const QString found = checkDialog(*dialog, room, out);
            if (!found.isEmpty())
            {
                problems += name + QStringLiteral(": ") + found;
            }
            if (name == QStringLiteral("soc"))
            {
                pictured = QGuiApplication::primaryScreen()->grabWindow(0).save(picture, "PNG");
            }
            dialog->reject();
        });
        action->trigger();
        settle(300);
        if (!shown)
        {
            problems += name + QStringLiteral(": the Verilog dialog did not show\n");
        }
    }

    if (!pictured)
    {
        return shotFailed(QStringLiteral("Could not write ") + picture);
    }
    out << "Picture " << picture << "\n";
    if (!problems.isEmpty())
    {
        return shotFailed(QStringLiteral("Off the screen or too narrow:\n") + problems);
    }
    return 0;
}
