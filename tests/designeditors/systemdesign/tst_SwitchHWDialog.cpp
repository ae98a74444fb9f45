/*
 * Drives the switch dialog against a library that is filled once for the whole class. The library
 * holds a hardware component with two system views, and a component, a design and a configuration
 * whose names a copy may meet. Each test function opens its own dialog, finds the widgets by type
 * and watches how the OK button, the copy fields and the result react. Radio buttons are reached
 * by position, with 0 for moving and 1 for copying. Message boxes are answered from a shared
 * script, which is reset before a test and has to be used up by its end.
 */
#include "SystemDialogFixtures.h"

#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <designeditors/systemdesign/SwitchHWDialog.h>

#include <common/AssistedLineEdit.h>
#include <common/LibraryPathSelector.h>
#include <common/LibrarySelectorWidget.h>
#include <common/LineEditEx.h>
#include <common/VLNVEditor.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using namespace SystemDialogFixtures;

namespace
{
// Returns the first label below the field, or null if it has none; the callers rely on there being
// one.
QLabel* iconOf(LineEditEx* field)
{
    return field->findChild<QLabel*>();
}
}

class tst_SwitchHWDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void switchStartsWithMove();
    void switchNameField();
    void switchActionShowsCopyFields();
    void switchRefusesTakenCopy_data();
    void switchRefusesTakenCopy();
    void switchViewSelector();

private:
    QScopedPointer<TestLibrary> library_;
    QSharedPointer<Component> hardware_;
};

void tst_SwitchHWDialog::initTestCase()
{
    library_.reset(new TestLibrary);
    hardware_ = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "hw", "soc", "1.0"));
    // These two names count as taken when a view is named: "sys2" is refused below, while "sys3"
    // and "sys4" are accepted.
    hardware_->setSystemViews({QSharedPointer<SystemView>::create("sys"), QSharedPointer<SystemView>::create("sys2")});
    library_->add(hardware_);
    library_->add(QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "taken", "1.0")));
    // The suffix is part of the stored name. A user who types "used" meets this design, and one
    // who types "busy" meets the configuration added next.
    library_->add(QSharedPointer<Design>::create(VLNV(VLNV::DESIGN, "corvena.org", "sw", "used.sysdesign", "1.0")));
    library_->add(QSharedPointer<DesignConfiguration>::create(
        VLNV(VLNV::DESIGNCONFIGURATION, "corvena.org", "sw", "busy.sysdesigncfg", "1.0")));
    library_->handler()->rescanLibrary();
}

void tst_SwitchHWDialog::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_SwitchHWDialog::cleanup()
{
    // An answer still queued here means that a message box the test expected never opened.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_SwitchHWDialog::switchStartsWithMove()
{
    SwitchHWDialog dialog(hardware_, "sys3", library_->handler(), nullptr);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Switch HW"));
    QVERIFY(!dialog.isCopy());
    QCOMPARE(dialog.getSystemViewName(), QStringLiteral("sys3"));
    // The dialog is not shown in this test, so isVisible() would be false for any child.
    // isHidden() tells whether the widget itself was hidden.
    QVERIFY(dialog.findChild<VLNVEditor*>()->isHidden());
    QVERIFY(dialog.findChild<LibrarySelectorWidget*>()->isHidden());
    // The directory rule holds for moving too.
    QVERIFY(okButton(dialog)->isEnabled());
    // The selector is hidden while moving, yet its path still counts: a directory the dialog does
    // not accept disables OK.
    dialog.findChild<LibrarySelectorWidget*>()->pathSelector()->setEditText("/elsewhere");
    QVERIFY(!okButton(dialog)->isEnabled());
}

void tst_SwitchHWDialog::switchNameField()
{
    SwitchHWDialog dialog(hardware_, QString(), library_->handler(), nullptr);
    // The icon can only report itself visible once the window around it is shown.
    dialog.show();
    auto* name = dialog.findChild<LineEditEx*>();
    QVERIFY(!okButton(dialog)->isEnabled());

    name->setText("sys2");
    QVERIFY(!okButton(dialog)->isEnabled());
    QVERIFY(iconOf(name)->isVisible());
    QCOMPARE(iconOf(name)->toolTip(), QStringLiteral("System view name 'sys2' is already in use!"));

    name->setText("sys4");
    QVERIFY(okButton(dialog)->isEnabled());
    QVERIFY(!iconOf(name)->isVisible());
}

void tst_SwitchHWDialog::switchActionShowsCopyFields()
{
    SwitchHWDialog dialog(hardware_, "sys3", library_->handler(), nullptr);
    dialog.show();
    // Taken in move mode, so that the end of the test can check that the dialog shrinks back to
    // exactly this height.
    const int moveHeight = dialog.height();
    // The button is picked by position; the text check that follows guards against a changed
    // order.
    QRadioButton* copy = dialog.findChildren<QRadioButton*>().at(1);
    QCOMPARE(copy->text(), QStringLiteral("Copy as a new system design"));
    copy->click();
    QVERIFY(dialog.isCopy());
    QVERIFY(dialog.findChild<VLNVEditor*>()->isVisible());
    QVERIFY(dialog.height() > moveHeight);
    // Choosing to copy makes the still incomplete VLNV count, so OK is disabled until it is filled
    // in.
    QVERIFY(!okButton(dialog)->isEnabled());

    fillVLNV(dialog, {"corvena.org", "sw", "copy", "1.0"});
    QVERIFY(okButton(dialog)->isEnabled());
    QCOMPARE(dialog.getPath(), library_->path() + "/corvena.org/sw/copy/1.0");

    dialog.findChildren<QRadioButton*>().at(0)->click();
    QVERIFY(!dialog.isCopy());
    QVERIFY(dialog.findChild<VLNVEditor*>()->isHidden());
    QCOMPARE(dialog.height(), moveHeight);
}

void tst_SwitchHWDialog::switchRefusesTakenCopy_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");

    // The component of the same name is no obstacle: only the design and configuration are made.
    QTest::newRow("component taken") << "taken" << QString();
    // "used" collides through "used.sysdesign" alone, and "busy" through "busy.sysdesigncfg"
    // alone, so the two rows show that both names are looked up. An empty message, as in the row
    // before, stands for a copy that is accepted.
    QTest::newRow("design") << "used" << "VLNV corvena.org:sw:used.sysdesign:1.0 already exists in the library.";
    QTest::newRow("configuration") << "busy"
                                   << "VLNV corvena.org:sw:busy.sysdesigncfg:1.0 already exists in the library.";
}

void tst_SwitchHWDialog::switchRefusesTakenCopy()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    SwitchHWDialog dialog(hardware_, "sys3", library_->handler(), nullptr);
    dialog.findChildren<QRadioButton*>().at(1)->click();
    fillVLNV(dialog, {"corvena.org", "sw", name, "1.0"});
    // The answer has to be queued before accept(), which opens the box. The accepted row queues
    // none, because cleanup() would find it left over.
    if (!message.isEmpty())
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    dialog.accept();

    // QDialog::Rejected is 0, which is also the result of a dialog that has not been closed, so a
    // refused accept() shows up as Rejected.
    QCOMPARE(dialog.result(), message.isEmpty() ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (!message.isEmpty())
    {
        QCOMPARE(ScriptedUserDialogs::current().requests().first().message.text, message);
    }
}

void tst_SwitchHWDialog::switchViewSelector()
{
    SwitchHWDialog dialog(hardware_, "sys3", library_->handler(), nullptr);
    dialog.show();
    QVERIFY(okButton(dialog)->isEnabled());

    // With a selector but no views to choose from, OK is disabled although the name "sys3" is
    // fine. With "rtl" and "gates" the first one is already selected.
    dialog.showHWViewSelector({});
    QVERIFY(!okButton(dialog)->isEnabled());

    dialog.showHWViewSelector({"rtl", "gates"});
    QVERIFY(okButton(dialog)->isEnabled());
    QCOMPARE(dialog.getHWViewRef(), QStringLiteral("rtl"));
}

QTEST_MAIN(tst_SwitchHWDialog)
#include "tst_SwitchHWDialog.moc"
