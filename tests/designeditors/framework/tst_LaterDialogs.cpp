/*
 * Runs a dialog through the scripted user-dialog seam and checks that it gives an information
 * notice and ends rejected. The answers are queued on ScriptedUserDialogs first, then
 * UserDialogs::runDialog() runs the dialog and the recorded requests are examined. The script
 * object is shared state, so it is reset before every test.
 */
#include "support/FakeLibrary.h"
#include "support/ScriptedUserDialogs.h"

#include <designeditors/docks/ViewConfigurer.h>
#include <docmodel/component/Component.h>

#include <QSignalSpy>
#include <QtTest>

// The dialogs that come with later versions: run through the dialog seam, each tells the user
// so and ends rejected at once, so the caller changes and writes nothing.
class tst_LaterDialogs : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScriptedUserDialogs::current().reset(); }

    void rejectAtOnceWithANotice_data();
    void rejectAtOnceWithANotice();

private:
    QDialog* makeDialog(const QString& which);

    FakeLibrary library_;
    QWidget window_;
};

QDialog* tst_LaterDialogs::makeDialog(const QString& which)
{
    QSharedPointer<Component> component(new Component(VLNV(VLNV::COMPONENT, "acme", "ip", "uart", "1.0")));
    return new ViewConfigurer(component, QSharedPointer<Design>(), QSharedPointer<DesignConfiguration>(),
        &library_, QString(), &window_);
}

void tst_LaterDialogs::rejectAtOnceWithANotice_data()
{
    QTest::addColumn<QString>("which");
    QTest::newRow("view configurer") << "ViewConfigurer";
}

void tst_LaterDialogs::rejectAtOnceWithANotice()
{
    QFETCH(QString, which);
    QScopedPointer<QDialog> dialog(makeDialog(which));
    QSignalSpy rejected(dialog.data(), &QDialog::rejected);
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // Both answers must be queued before runDialog(): one lets the dialog itself run, the other
    // presses Ok on the notice it raises. A count of zero pending answers afterwards shows that
    // the notice really appeared.
    dialogs.letDialogRun();
    dialogs.answerButton(QMessageBox::Ok);

    QCOMPARE(UserDialogs::instance().runDialog(*dialog), int(QDialog::Rejected));

    QCOMPARE(rejected.count(), 1);
    QCOMPARE(dialogs.pendingAnswers(), 0);
    const ScriptedUserDialogs::Request notice = dialogs.requests().last();
    QCOMPARE(notice.kind, ScriptedUserDialogs::MessageBox);
    QCOMPARE(notice.message.icon, QMessageBox::Information);
    // The notice belongs to the window behind the dialog, not to the dialog being rejected.
    QCOMPARE(notice.message.parent, &window_);
    QVERIFY(notice.message.text.contains("not available in this version"));
    QVERIFY(!dialog->isVisible());
}

QTEST_MAIN(tst_LaterDialogs)
#include "tst_LaterDialogs.moc"
