/*
 * Checks when the SW export dialog enables its OK button, which folder it proposes, and how it
 * refuses a VLNV that the library already has. One library, filled once, serves all the tests.
 * Message boxes are answered by a script that is reset before each test and has to be used up
 * after it.
 */
#include "SystemDialogFixtures.h"

#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/ExportSWDialog.h>

#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <library/LibraryHandler.h>

#include <QtTest>

using namespace SystemDialogFixtures;

class tst_ExportSWDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void exportOkNeedsVLNVAndDirectory();
    void exportRefusesTakenVLNVs_data();
    void exportRefusesTakenVLNVs();

private:
    QScopedPointer<TestLibrary> library_;
};

void tst_ExportSWDialog::initTestCase()
{
    library_.reset(new TestLibrary);
    library_->add(QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "taken", "1.0")));
    // The design and the configuration carry a suffix in their names, while the tests enter only
    // "used" and "busy". The dialog therefore has to look for the derived names as well.
    library_->add(QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "sw", "used.sysdesign", "1.0")));
    library_->add(QSharedPointer<DesignConfiguration>::create(
        VLNV(VLNV::DESIGNCONFIGURATION, "corvena.org", "sw", "busy.sysdesigncfg", "1.0")));
    // The handler has to know the added documents before a dialog looks them up.
    library_->handler()->rescanLibrary();
}

void tst_ExportSWDialog::init()
{
    // The script is shared by the tests, so answers and requests left by an earlier one would
    // otherwise count here.
    ScriptedUserDialogs::current().reset();
}

void tst_ExportSWDialog::cleanup()
{
    // An answer left over means that an expected message box never came up.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_ExportSWDialog::exportOkNeedsVLNVAndDirectory()
{
    ExportSWDialog dialog(library_->handler(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Export SW"));
    QCOMPARE(dialog.width(), 400);
    QVERIFY(!okButton(dialog)->isEnabled());

    // The suffix stops at the first empty part.
    fillVLNV(dialog, {"corvena.org", "", "free"});
    QCOMPARE(dialog.getPath(), library_->path() + "/corvena.org");
    QVERIFY(!okButton(dialog)->isEnabled());

    fillVLNV(dialog, {"corvena.org", "sw", "free", "1.0"});
    QCOMPARE(dialog.getPath(), library_->path() + "/corvena.org/sw/free/1.0");
    QVERIFY(okButton(dialog)->isEnabled());
    QCOMPARE(dialog.getVLNV(), VLNV(VLNV::COMPONENT, "corvena.org", "sw", "free", "1.0"));

    // A folder outside the library is refused.
    dialog.findChild<LibrarySelectorWidget*>()->pathSelector()->setEditText("/elsewhere/free");
    // The VLNV is still complete and free at this point, so only the folder can have disabled the
    // button.
    QVERIFY(!okButton(dialog)->isEnabled());
}

void tst_ExportSWDialog::exportRefusesTakenVLNVs_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    QTest::newRow("component") << "taken" << "VLNV corvena.org:sw:taken:1.0 already exists in the library.";
    // The message names the document found, not the entry: "used" is reported as "used.sysdesign".
    QTest::newRow("design") << "used" << "VLNV corvena.org:sw:used.sysdesign:1.0 already exists in the library.";
    QTest::newRow("configuration") << "busy"
                                   << "VLNV corvena.org:sw:busy.sysdesigncfg:1.0 already exists in the library.";
    // An empty message marks the case that has to be accepted.
    QTest::newRow("free") << "free" << QString();
}

void tst_ExportSWDialog::exportRefusesTakenVLNVs()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    // Declared before the dialog so that it is destroyed after it. A parent that goes first
    // deletes its children, and this child lives on the stack.
    QWidget owner;
    ExportSWDialog dialog(library_->handler(), &owner);
    fillVLNV(dialog, {"corvena.org", "sw", name, "1.0"});
    if (!message.isEmpty())
    {
        // The answer has to be queued before accept(), which brings up the message box.
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    dialog.accept();

    // Rejected is also a dialog's initial result, so this shows that the refusal left the dialog
    // unaccepted.
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    const auto& requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty())
    {
        QCOMPARE(requests.first().message.text, message);
        QCOMPARE(requests.first().message.icon, QMessageBox::Warning);
        // The box belongs to the dialog's parent, not to the dialog.
        QCOMPARE(requests.first().message.parent, &owner);
    }
}


// Supplies main() with an application object. The moc file is included below because the Q_OBJECT
// class is defined in this source file.
QTEST_MAIN(tst_ExportSWDialog)
#include "tst_ExportSWDialog.moc"
