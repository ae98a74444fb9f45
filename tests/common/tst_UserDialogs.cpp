#include "support/ScriptedUserDialogs.h"

#include <common/UserDialogs.h>

#include <QDialog>
#include <QSettings>
#include <QTimer>
#include <QtTest>

class tst_UserDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScriptedUserDialogs::current().reset(); }

    void testEntryInstallsScriptedDialogsAndPrivateSettings();
    void scriptedAnswersAreGivenInOrderAndRecorded();
    void dialogScriptFillsAndEndsTheDialog();
    void selfEndingDialogRunsUnderTimeLimit();
    void severalFilesAreAnsweredAsOneListAndNotAsOnePath();
    void unexpectedRequestFailsAndRefuses();
    void customButtonIsAnsweredByTextWithTextsAndRolesRecorded();
};

void tst_UserDialogs::testEntryInstallsScriptedDialogsAndPrivateSettings()
{
    // Nothing in this class installs the scripted dialogs, so they must be in place before the
    // first test runs. The cast gives both pointers one type, which QCOMPARE needs.
    QCOMPARE(&UserDialogs::instance(), static_cast<UserDialogs*>(&ScriptedUserDialogs::current()));
    QCOMPARE(QCoreApplication::organizationName(), QStringLiteral("XAL"));
    QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("Corvena"));
    QSettings settings;
    QCOMPARE(settings.format(), QSettings::IniFormat);
    // A default QSettings takes its place from the names and format set for the application. This
    // makes sure that tests don't read or change the settings of the user who runs them.
    QVERIFY(!settings.fileName().startsWith(QDir::homePath() + QStringLiteral("/.config")));
}

void tst_UserDialogs::scriptedAnswersAreGivenInOrderAndRecorded()
{
    auto& dialogs = ScriptedUserDialogs::current();
    // Answers are used in the order they are queued: the button serves the warning and the path
    // serves the file request after it.
    dialogs.answerButton(QMessageBox::Yes);
    dialogs.answerPath(QStringLiteral("/tmp/x.csv"));

    // The default button is No, so getting Yes shows that the result comes from the script.
    QCOMPARE(UserDialogs::warning(nullptr, "Title", "Text", QMessageBox::Yes | QMessageBox::No, QMessageBox::No),
        QMessageBox::Yes);
    QCOMPARE(UserDialogs::instance().saveFileName(nullptr, "Caption", "/start", "csv-files (*.csv)"),
        QStringLiteral("/tmp/x.csv"));

    QCOMPARE(dialogs.requests().size(), 2);
    const auto message = dialogs.requests().at(0).message;
    QCOMPARE(message.icon, QMessageBox::Warning);
    QCOMPARE(message.title, QStringLiteral("Title"));
    QCOMPARE(message.text, QStringLiteral("Text"));
    QCOMPARE(message.defaultButton, QMessageBox::No);
    QCOMPARE(dialogs.requests().at(1).kind, ScriptedUserDialogs::SaveFile);
    QCOMPARE(dialogs.requests().at(1).filter, QStringLiteral("csv-files (*.csv)"));
    // Both answers were taken, one by each request.
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

void tst_UserDialogs::dialogScriptFillsAndEndsTheDialog()
{
    auto& dialogs = ScriptedUserDialogs::current();
    // The script is called with the dialog during runDialog() and has to end it itself, here with
    // accept(), which sets the result that runDialog() returns.
    dialogs.answerDialog([](QDialog& dialog) {
        dialog.setWindowTitle(QStringLiteral("filled"));
        dialog.accept();
    });
    QDialog dialog;
    QCOMPARE(UserDialogs::instance().runDialog(dialog), int(QDialog::Accepted));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("filled"));
    QCOMPARE(dialogs.requests().first().dialogClass, QStringLiteral("QDialog"));
}

void tst_UserDialogs::selfEndingDialogRunsUnderTimeLimit()
{
    auto& dialogs = ScriptedUserDialogs::current();
    dialogs.letDialogRun(2000);
    QDialog dialog;
    // Started before runDialog(), which returns only when the dialog has ended. The timer needs a
    // running event loop to fire, so this also proves that the dialog is really run; 10 ms is well
    // inside the limit given above.
    QTimer::singleShot(10, &dialog, &QDialog::accept);
    QCOMPARE(UserDialogs::instance().runDialog(dialog), int(QDialog::Accepted));
}

void tst_UserDialogs::severalFilesAreAnsweredAsOneListAndNotAsOnePath()
{
    auto& dialogs = ScriptedUserDialogs::current();
    const QStringList chosen = {QStringLiteral("/tmp/a.vhd"), QStringLiteral("/tmp/b.v")};
    dialogs.answerPaths(chosen);
    // An empty list is an answer in its own right, as when the user picks nothing. It isn't
    // counted as unexpected: the count at the end of this test is 1, from the mismatched answer
    // alone.
    dialogs.answerPaths(QStringList());
    QCOMPARE(UserDialogs::instance().openFileNames(nullptr, "Add", "/start", QString()), chosen);
    QCOMPARE(UserDialogs::instance().openFileNames(nullptr, "Add", "/start", QString()), QStringList());
    QCOMPARE(dialogs.requests().first().kind, ScriptedUserDialogs::OpenFiles);
    QCOMPARE(dialogs.requests().first().directory, QStringLiteral("/start"));

    // A single-path answer does not fit a request for several files.
    dialogs.setFailOnUnexpected(false);
    dialogs.answerPath(QStringLiteral("/tmp/a.vhd"));
    QCOMPARE(UserDialogs::instance().openFileNames(nullptr, "Add", QString(), QString()), QStringList());
    QCOMPARE(dialogs.unexpectedRequests(), 1);
    dialogs.reset();
}

void tst_UserDialogs::unexpectedRequestFailsAndRefuses()
{
    // Unscripted requests fail the test; here they are only counted, to see their answers.
    auto& dialogs = ScriptedUserDialogs::current();
    dialogs.setFailOnUnexpected(false);
    // Of Yes and No the refusal is No, so a request nobody scripted can't agree to anything. A
    // file request likewise gets an empty path, and a dialog is rejected.
    const auto button = UserDialogs::question(nullptr, "Title", "Text", QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(button, QMessageBox::No);

    QCOMPARE(UserDialogs::instance().openFileName(nullptr, "Open file", QString(), QString()), QString());

    QDialog dialog;
    QCOMPARE(UserDialogs::instance().runDialog(dialog), int(QDialog::Rejected));
    QCOMPARE(dialogs.unexpectedRequests(), 3);
    // Refused requests are recorded like answered ones, so a test can still look at what was
    // asked.
    QCOMPARE(dialogs.requests().size(), 3);
    dialogs.reset();
}

void tst_UserDialogs::customButtonIsAnsweredByTextWithTextsAndRolesRecorded()
{
    auto& dialogs = ScriptedUserDialogs::current();
    UserDialogs::Message message;
    message.title = QStringLiteral("Title");
    message.text = QStringLiteral("Go on?");
    message.informativeText = QStringLiteral("Going on opens the editor.");
    // No standard button is offered, so the custom buttons below are the only valid answers.
    message.buttons = QMessageBox::NoButton;
    message.customButtons = {{QStringLiteral("Continue"), QMessageBox::ActionRole},
        {QStringLiteral("Skip"), QMessageBox::RejectRole}};

    dialogs.answerCustomButton(QStringLiteral("Skip"));
    // The result is the button's position in customButtons: "Skip" is the second entry, so 1.
    QCOMPARE(UserDialogs::instance().showCustomMessage(message), 1);
    const UserDialogs::Message recorded = dialogs.requests().first().message;
    QCOMPARE(recorded.informativeText, QStringLiteral("Going on opens the editor."));
    QCOMPARE(recorded.customButtons.size(), 2);
    QCOMPARE(recorded.customButtons.at(0).text, QStringLiteral("Continue"));
    QCOMPARE(recorded.customButtons.at(0).role, QMessageBox::ActionRole);
    QCOMPARE(recorded.customButtons.at(1).role, QMessageBox::RejectRole);

    // A standard-button answer does not fit a box of custom buttons: closed, -1.
    dialogs.setFailOnUnexpected(false);
    dialogs.answerButton(QMessageBox::Ok);
    // Since positions start at 0, -1 can't be mistaken for one of the buttons.
    QCOMPARE(UserDialogs::instance().showCustomMessage(message), -1);
    QCOMPARE(dialogs.unexpectedRequests(), 1);
    dialogs.reset();
}

QTEST_MAIN(tst_UserDialogs)
#include "tst_UserDialogs.moc"
