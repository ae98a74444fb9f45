// Times one keystroke in the dialer's vendor box on the library benchmark's 10,000 documents:
// the cascade of the four boxes and the refiltering of the VLNV tree and the hierarchy.
//   CORVENA_BENCH_LIBRARY=<folder> build/bench/bench_library       (writes the library once)
//   CORVENA_BENCH_LIBRARY=<folder> build/bench/bench_libraryDialer [repetitions]

#include <library/HierarchyWidget.h>
#include <library/LibraryItem.h>
#include <library/LibraryHandler.h>
#include <library/LibraryTreeWidget.h>
#include <library/VLNVDialer.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTreeView>

#include <algorithm>

namespace
{
QTextStream out(stdout);

// Counts the rows below parent at every depth by adding each child's subtree to its own row count.
// Two top rows, one of them with three leaves, give 2 + 3 = 5. The loop bound is copied into count
// first because rows grows inside the loop.
int visibleRows(const QAbstractItemModel* model, const QModelIndex& parent = QModelIndex())
{
    int rows = model->rowCount(parent);
    for (int row = 0, count = rows; row < count; ++row)
    {
        rows += visibleRows(model, model->index(row, 0, parent));
    }
    return rows;
}

// Returns the milliseconds spent in the key press alone. sendEvent delivers synchronously, so
// whatever the press triggers directly is done when the clock is read; work posted to the event
// loop is not included. The release is sent after the reading.
double keystroke(QLineEdit* edit, int key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QElapsedTimer clock;
    clock.start();
    QApplication::sendEvent(edit, &press);
    const qint64 elapsed = clock.nsecsElapsed();
    QApplication::sendEvent(edit, &release);
    return elapsed / 1e6;
}
}

int main(int argc, char* argv[])
{
    // The platform plugin is chosen when QApplication is constructed, so the default has to be set
    // before it. A platform the caller has set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
    {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    QTemporaryDir settingsDir;
    QCoreApplication::setOrganizationName("CorvenaBench");
    QCoreApplication::setApplicationName("LibraryDialerBench");
    // Redirected before the first QSettings object is created, so the value written below goes to
    // the temporary folder and not to the user's own settings.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsDir.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settingsDir.path());

    const QString root = qEnvironmentVariable("CORVENA_BENCH_LIBRARY");
    if (root.isEmpty() || QDir(root).isEmpty())
    {
        out << "Set CORVENA_BENCH_LIBRARY to the folder that bench_library generated.\n";
        return 1;
    }
    // Text that is not a number converts to 0 and is raised to 1, so the sample lists are never
    // empty when the median and maximum are read.
    const int repetitions = argc > 1 ? qMax(1, QString(argv[1]).toInt()) : 5;
    QSettings().setValue("Library/ActiveLocations", QStringList(root));

    VLNVDialer dialer;
    // The variable counts as set even when its value is empty. The handler then gets no dialer,
    // while the dialer itself still receives the library tree below.
    VLNVDialer* connected = qEnvironmentVariableIsSet("CORVENA_BENCH_DIALER_ONLY") ? nullptr : &dialer;
    LibraryHandler handler(connected, nullptr);
    QObject::connect(&handler, &LibraryHandler::refreshDialer, &dialer, &VLNVDialer::refreshLibrary);
    handler.rescanLibrary();
    dialer.setRootItem(handler.getTreeRoot());
    out << "Library of " << handler.getTreeRoot()->getVLNVs().size() << " documents\n";

    // Relies on the vendor box being the first combo box found and on it being editable, since
    // lineEdit() is null otherwise.
    QLineEdit* vendor = dialer.findChildren<QComboBox*>().first()->lineEdit();
    const QAbstractItemModel* tree = handler.treeWidget()->view()->model();
    const QAbstractItemModel* hierarchy = handler.hierarchyWidget()->view()->model();

    QVector<double> typed;
    QVector<double> erased;
    for (int i = 0; i < repetitions; ++i)
    {
        typed << keystroke(vendor, Qt::Key_V, "v");
        // Counted before the backspace changes the filter again, and outside both timed presses.
        const int treeRows = visibleRows(tree);
        const int hierarchyTop = hierarchy->rowCount();
        erased << keystroke(vendor, Qt::Key_Backspace, QString());
        if (i == 0)
        {
            out << "after \"v\": " << treeRows << " tree rows, " << hierarchyTop << " hierarchy top rows\n";
        }
    }
    // Sorting puts the median at size / 2 and the maximum last. Five samples use index 2; four
    // also use index 2, the upper of the middle pair.
    std::sort(typed.begin(), typed.end());
    std::sort(erased.begin(), erased.end());
    out << "keystroke \"v\" (both views refiltered): median " << QString::number(typed.at(typed.size() / 2), 'f', 1)
        << " ms, max " << QString::number(typed.last(), 'f', 1) << " ms\n";
    out << "backspace (both views refiltered):     median " << QString::number(erased.at(erased.size() / 2), 'f', 1)
        << " ms, max " << QString::number(erased.last(), 'f', 1) << " ms\n";
    return 0;
}
