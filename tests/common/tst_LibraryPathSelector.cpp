/*
 * Checks which library paths count as lying inside an active location, how typing is held to the
 * current location, and how browsing deals with a folder outside. Locations come from QSettings,
 * which init fills before each test. Dialog answers are queued in ScriptedUserDialogs before the
 * action that asks for them, and the requests it records are compared afterwards.
 * LibrarySelectorWidget wraps the selector and puts its current location in front of the relative
 * paths it is given.
 */
#include "support/ScriptedUserDialogs.h"

#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/LibrarySettingsDialog.h>

#include <QLineEdit>
#include <QSettings>
#include <QSignalSpy>
#include <QTableWidget>
#include <QtTest>

class tst_LibraryPathSelector : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void insideActiveLocation_data();
    void insideActiveLocation();
    void editsKeepTheLocation_data();
    void editsKeepTheLocation();
    void backspaceRefusedAtLocation();
    void defaultLocationFirst();
    void noSettingsNothingValid();
    void browseOutsideAndCancel();
    void browseConfiguresUntilInside();
    void browsedPathStays();
};

// Runs before each test function and each data row, so settings and queued answers do not leak
// between them. One location ends in a slash and the other does not, to cover both spellings.
void tst_LibraryPathSelector::init()
{
    ScriptedUserDialogs::current().reset();
    QSettings settings;
    settings.clear();
    settings.setValue("Library/ActiveLocations", QStringList{"/lib", "/srv/ip/"});
    settings.setValue("Library/DefaultLocation", "/lib");
}

// A path is inside when, with its dots resolved, it equals a location or continues it after a
// separator. "/lib/a/../b" becomes "/lib/b" and is inside; "/lib2/x" shares the first four
// characters with "/lib" but is not.
void tst_LibraryPathSelector::insideActiveLocation_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("inside");

    QTest::newRow("the location itself") << "/lib" << true;
    QTest::newRow("location with slash") << "/lib/" << true;
    QTest::newRow("below") << "/lib/acme/ip/cpu/1.0" << true;
    QTest::newRow("below a location ending in slash") << "/srv/ip/x" << true;
    QTest::newRow("dots that stay inside") << "/lib/a/../b" << true;
    QTest::newRow("sibling sharing the prefix") << "/lib2/x" << false;
    QTest::newRow("dots leading out") << "/lib/../../x" << false;
    QTest::newRow("case differs") << "/LIB/x" << false;
    QTest::newRow("shorter") << "/li" << false;
    QTest::newRow("empty") << "" << false;
}

// The direct question and the validity of the edited text must agree for the same path.
void tst_LibraryPathSelector::insideActiveLocation()
{
    QFETCH(QString, path);
    QFETCH(bool, inside);

    LibraryPathSelector selector;
    QCOMPARE(selector.isInActiveLocation(path), inside);
    selector.setEditText(path);
    QCOMPARE(selector.isValid(), inside);
}

// The editor's validator is looser than the location check: "/LIB/x" may be typed here, although
// isInActiveLocation refuses it.
void tst_LibraryPathSelector::editsKeepTheLocation_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("below") << "/lib/x" << true;
    QTest::newRow("other case passes the editor") << "/LIB/x" << true;
    QTest::newRow("cut into the location") << "/li" << false;
    QTest::newRow("other folder") << "/tmp" << false;
    QTest::newRow("empty") << "" << false;
}

void tst_LibraryPathSelector::editsKeepTheLocation()
{
    QFETCH(QString, text);
    QFETCH(bool, accepted);

    LibraryPathSelector selector;
    QString input = text;
    // validate takes both arguments by non-const reference, so it needs local variables it may
    // change.
    int position = input.size();
    QCOMPARE(selector.validator()->validate(input, position) == QValidator::Acceptable, accepted);
}

// Backspace shortens "/lib/a" to "/lib/" and then to "/lib". The next one would give "/li", which
// the validator refuses, so the text stays.
void tst_LibraryPathSelector::backspaceRefusedAtLocation()
{
    LibraryPathSelector selector;
    selector.show();
    QLineEdit* edit = selector.lineEdit();
    selector.setEditText("/lib/a");
    edit->end(false);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("/lib/"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QCOMPARE(edit->text(), QStringLiteral("/lib"));
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(edit->text(), QStringLiteral("/lib"));
}

// The default location decides which one is current but does not reorder the list. selectPath
// moves to the location that holds the path and keeps the whole path as text; for a path outside
// all of them it returns false.
void tst_LibraryPathSelector::defaultLocationFirst()
{
    QSettings().setValue("Library/DefaultLocation", "/srv/ip/");
    LibraryPathSelector selector;
    QCOMPARE(selector.getLibraryLocations(), QStringList({"/lib", "/srv/ip/"}));
    QCOMPARE(selector.currentLocation(), QStringLiteral("/srv/ip/"));
    QVERIFY(selector.selectPath("/lib/x/y"));
    QCOMPARE(selector.currentLocation(), QStringLiteral("/lib"));
    QCOMPARE(selector.currentText(), QStringLiteral("/lib/x/y"));
    QVERIFY(!selector.selectPath("/elsewhere"));
}

// With no locations the current one is empty and no path is valid. The selector also opens no
// dialog of its own accord.
void tst_LibraryPathSelector::noSettingsNothingValid()
{
    QSettings().clear();
    LibraryPathSelector selector;
    QCOMPARE(selector.currentLocation(), QString());
    selector.setEditText("/lib/x");
    QVERIFY(!selector.isValid());
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_LibraryPathSelector::browseOutsideAndCancel()
{
    LibrarySelectorWidget widget;
    // The path is joined to the current location, "/lib", which gives "/lib/acme/ip/cpu/1.0".
    widget.updatePath("/acme/ip/cpu/1.0");
    QCOMPARE(widget.getPath(), QStringLiteral("/lib/acme/ip/cpu/1.0"));

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.answerPath("/lib2/x");
    // Cancel answers the question that follows the choice of an outside folder; the earlier path
    // must then survive.
    dialogs.answerButton(QMessageBox::Cancel);
    widget.onBrowse();
    QCOMPARE(widget.getPath(), QStringLiteral("/lib/acme/ip/cpu/1.0"));

    // The first request is the folder choice, which starts at the present path, and the second is
    // the question.
    QCOMPARE(dialogs.requests().size(), 2);
    QCOMPARE(dialogs.requests().at(0).caption, QStringLiteral("Choose target directory"));
    QCOMPARE(dialogs.requests().at(0).directory, QStringLiteral("/lib/acme/ip/cpu/1.0"));
    const UserDialogs::Message& question = dialogs.requests().at(1).message;
    QCOMPARE(question.title, QStringLiteral("Warning"));
    QCOMPARE(question.text,
        QStringLiteral("Chosen path is not in any active library. Do you want to configure libraries?"));
    QCOMPARE(question.detailedText, QStringLiteral("/lib2/x\nis not in any of the active libraries:\n/lib\n/srv/ip/"));
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::Cancel);
}

// The question returns until the chosen folder lies in an active location. Answers are used in the
// order asked: folder, Yes, dialog, Yes, dialog.
void tst_LibraryPathSelector::browseConfiguresUntilInside()
{
    LibrarySelectorWidget widget;
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.answerPath("/data/new/cpu");
    // First round: the dialog is closed without a change, so the question repeats.
    dialogs.answerButton(QMessageBox::Yes);
    dialogs.answerDialog([](QDialog& dialog) { dialog.reject(); });
    // Second round: the folder's library is added.
    dialogs.answerButton(QMessageBox::Yes);
    dialogs.answerDialog([](QDialog& dialog) {
        // Queued inside the callback, just before addLocation asks for a folder.
        ScriptedUserDialogs::current().answerPath("/data/new");
        // The cast is unchecked and relies on the settings dialog being the one opened at this
        // step.
        static_cast<LibrarySettingsDialog&>(dialog).addLocation();
        dialog.accept();
    });
    widget.onBrowse();

    // An empty queue proves that both rounds took place.
    QCOMPARE(dialogs.pendingAnswers(), 0);
    QCOMPARE(widget.getPath(), QStringLiteral("/data/new/cpu"));
    QCOMPARE(widget.pathSelector()->currentLocation(), QStringLiteral("/data/new"));
}

// Once the user has browsed, updatePath no longer replaces the path. resetBrowsed lifts this, and
// the location picked by browsing remains current.
void tst_LibraryPathSelector::browsedPathStays()
{
    LibrarySelectorWidget widget;
    QSignalSpy changed(&widget, &LibrarySelectorWidget::contentChanged);
    ScriptedUserDialogs::current().answerPath("/srv/ip/chosen");
    widget.onBrowse();
    QCOMPARE(widget.getPath(), QStringLiteral("/srv/ip/chosen"));
    widget.updatePath("/acme/ip/cpu/1.0");
    QCOMPARE(widget.getPath(), QStringLiteral("/srv/ip/chosen"));
    QVERIFY(changed.count() > 0);

    widget.resetBrowsed();
    widget.updatePath("/acme");
    // The parts are joined as they are: "/srv/ip/" and "/acme" give a double slash.
    QCOMPARE(widget.getPath(), QStringLiteral("/srv/ip//acme"));
}

QTEST_MAIN(tst_LibraryPathSelector)
#include "tst_LibraryPathSelector.moc"
