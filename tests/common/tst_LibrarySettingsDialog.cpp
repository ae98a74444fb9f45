/*
 * Drives the library table through added folders, clicks and removals, and compares what accept or
 * reject leaves in QSettings. Column 0 marks the default library, column 1 the active ones and
 * column 2 holds the path. The dialog works on the QSettings object it is given, so the tests fill
 * that object before construction and read it after closing. Folder choices are answered by
 * ScriptedUserDialogs, whose answer must be queued before addLocation is called.
 */
#include "support/ScriptedUserDialogs.h"

#include <common/LibrarySettingsDialog.h>

#include <QDir>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

namespace
{
// The cell must hold an item, since the pointer is used without a null test.
bool checked(QTableWidget* table, int row, int column)
{
    return table->item(row, column)->checkState() == Qt::Checked;
}

// visualItemRect gives viewport coordinates, so the click goes to the viewport and not to the
// table. The dialog has to be shown first for the cells to have their layout.
void clickCell(QTableWidget* table, int row, int column)
{
    const QRect cell = table->visualItemRect(table->item(row, column));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
}
}

class tst_LibrarySettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void firstAddedIsActiveAndDefault();
    void defaultClickChecksActive();
    void removingDefaultStoresEmptyDefault();
    void relativeEntriesStoredAbsolute();
    void scanOnlyWhenChanged();
    void cancelWritesNothing();
};

// Queued answers and stored libraries are both cleared, so each test begins with an empty table
// unless it writes settings itself.
void tst_LibrarySettingsDialog::init()
{
    ScriptedUserDialogs::current().reset();
    QSettings().clear();
}

// The first folder added becomes default and active; the second becomes active only. The path cell
// cannot be edited in place.
void tst_LibrarySettingsDialog::firstAddedIsActiveAndDefault()
{
    QSettings settings;
    LibrarySettingsDialog dialog(settings);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Configure Library"));
    QTableWidget* table = dialog.table();
    QCOMPARE(table->rowCount(), 0);

    ScriptedUserDialogs::current().answerPath("/libs/first");
    dialog.addLocation();
    ScriptedUserDialogs::current().answerPath("/libs/second");
    dialog.addLocation();
    QCOMPARE(ScriptedUserDialogs::current().requests().at(0).caption, QStringLiteral("Select library location:"));

    QCOMPARE(table->rowCount(), 2);
    QVERIFY(checked(table, 0, 0) && checked(table, 0, 1));
    QVERIFY(!checked(table, 1, 0) && checked(table, 1, 1));
    QVERIFY(!(table->item(0, 2)->flags() & Qt::ItemIsEditable));

    // An empty path is what a cancelled folder choice returns, and it adds no row.
    ScriptedUserDialogs::current().answerPath(QString());
    dialog.addLocation();
    QCOMPARE(table->rowCount(), 2);
}

// There is one default at a time, and the default is active as well. Clicking it on "/b" takes the
// mark from "/a" and also activates "/b".
void tst_LibrarySettingsDialog::defaultClickChecksActive()
{
    QSettings settings;
    settings.setValue("Library/Locations", QStringList{"/a", "/b"});
    settings.setValue("Library/ActiveLocations", QStringList{"/a"});
    settings.setValue("Library/DefaultLocation", "/a");
    LibrarySettingsDialog dialog(settings);
    dialog.show();
    QTableWidget* table = dialog.table();
    QVERIFY(!checked(table, 1, 1));

    clickCell(table, 1, 0);
    QVERIFY(checked(table, 1, 0) && checked(table, 1, 1));
    QVERIFY(!checked(table, 0, 0));
    // A second click on the same default cell must not clear it, as it would an ordinary check
    // box.
    clickCell(table, 1, 0);
    QVERIFY(checked(table, 1, 0));

    // "/a" is no longer the default, so its active mark can be taken off; only "/b" is then stored
    // as active.
    clickCell(table, 0, 1);
    QVERIFY(!checked(table, 0, 1));

    dialog.accept();
    QCOMPARE(settings.value("Library/DefaultLocation").toString(), QStringLiteral("/b"));
    QCOMPARE(settings.value("Library/ActiveLocations").toStringList(), QStringList({"/b"}));
}

// Removing the default does not promote another library: "/b" stays in the list and the stored
// default is empty.
void tst_LibrarySettingsDialog::removingDefaultStoresEmptyDefault()
{
    QSettings settings;
    settings.setValue("Library/Locations", QStringList{"/a", "/b"});
    settings.setValue("Library/ActiveLocations", QStringList{"/a", "/b"});
    settings.setValue("Library/DefaultLocation", "/a");
    LibrarySettingsDialog dialog(settings);
    QTableWidget* table = dialog.table();

    QVERIFY(!dialog.findChildren<QPushButton*>().isEmpty());
    // removeLocation works on the current row, so one has to be chosen first.
    table->setCurrentCell(0, 2);
    dialog.removeLocation();
    dialog.accept();
    QCOMPARE(settings.value("Library/DefaultLocation").toString(), QString());
    QCOMPARE(settings.value("Library/Locations").toStringList(), QStringList({"/b"}));
}

// Relative entries are shown and stored as absolute paths, resolved against the current directory.
void tst_LibrarySettingsDialog::relativeEntriesStoredAbsolute()
{
    QSettings settings;
    settings.setValue("Library/Locations", QStringList{"rel/lib", "rel/other"});
    // The second entry names the same folder as "rel/other" but is spelled absolutely, so the
    // texts differ and row 1 comes up inactive.
    settings.setValue("Library/ActiveLocations", QStringList{"rel/lib", QDir::current().absoluteFilePath("rel/other")});
    settings.setValue("Library/DefaultLocation", "rel/lib");
    LibrarySettingsDialog dialog(settings);
    QTableWidget* table = dialog.table();
    const QString absolute = QDir::current().absoluteFilePath("rel/lib");
    QCOMPARE(table->item(0, 2)->text(), absolute);
    QVERIFY(checked(table, 0, 0) && checked(table, 0, 1));
    // Membership is decided on the stored texts.
    QVERIFY(!checked(table, 1, 1));

    dialog.accept();
    QCOMPARE(settings.value("Library/Locations").toStringList().first(), absolute);
    QCOMPARE(settings.value("Library/DefaultLocation").toString(), absolute);
}

// accept closes the dialog as accepted either way, but asks for a scan only after a change. Each
// half builds its own dialog, so a change in one cannot count in the other.
void tst_LibrarySettingsDialog::scanOnlyWhenChanged()
{
    QSettings settings;
    settings.setValue("Library/Locations", QStringList{"/a"});
    settings.setValue("Library/ActiveLocations", QStringList{"/a"});
    {
        LibrarySettingsDialog dialog(settings);
        QSignalSpy scan(&dialog, &LibrarySettingsDialog::scanLibrary);
        dialog.accept();
        QCOMPARE(scan.count(), 0);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }
    {
        LibrarySettingsDialog dialog(settings);
        QSignalSpy scan(&dialog, &LibrarySettingsDialog::scanLibrary);
        // Calling the slot directly needs no shown dialog or mouse event, and that one call
        // already counts as a change.
        dialog.onItemClicked(dialog.table()->item(0, 1));
        dialog.accept();
        QCOMPARE(scan.count(), 1);
    }
}

// The settings start empty, so the missing key shows that neither adding a folder nor reject wrote
// it.
void tst_LibrarySettingsDialog::cancelWritesNothing()
{
    QSettings settings;
    LibrarySettingsDialog dialog(settings);
    ScriptedUserDialogs::current().answerPath("/libs/new");
    dialog.addLocation();
    dialog.reject();
    QVERIFY(!settings.contains("Library/Locations"));
}

QTEST_MAIN(tst_LibrarySettingsDialog)
#include "tst_LibrarySettingsDialog.moc"
