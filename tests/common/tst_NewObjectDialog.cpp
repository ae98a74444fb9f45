/*
 * Checks NewObjectDialog, its static save-as functions and NewBusDialog: how a VLNV becomes a
 * folder, how the chosen hierarchy rewrites the library field, and when OK is disabled or refused.
 * One TestLibrary serves all tests, and init() resets the scripted dialogs before each. Most tests
 * build a dialog and work on it directly. The save-as tests cannot, because saveAsDialog() returns
 * only once its dialog is closed, so they queue a callback beforehand that inspects, fills and
 * closes it.
 */
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/AssistedLineEdit.h>
#include <common/CorvenaAttributeEditor.h>
#include <common/NewBusDialog.h>
#include <common/NewObjectDialog.h>
#include <common/VLNVEditor.h>

#include <library/LibraryHandler.h>

#include <QComboBox>
#include <QGroupBox>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

namespace
{
// The caption must match with its mnemonic sign. Null means that no such button exists; the tests
// use the result without checking it.
QPushButton* okButton(QDialog& dialog)
{
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        if (button->text() == QStringLiteral("&OK"))
        {
            return button;
        }
    }
    return nullptr;
}

// Fields in child order; the tests rely on index 3 being the version.
QList<AssistedLineEdit*> vlnvFields(QDialog& dialog)
{
    return dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>();
}

// Takes the first combo box of the attribute editor as the product hierarchy. Its rows follow the
// enum, which is why the tests pass enum values as indexes.
QComboBox* hierarchyBox(QDialog& dialog)
{
    return dialog.findChild<CorvenaAttributeEditor*>()->findChildren<QComboBox*>().at(0);
}
}

class tst_NewObjectDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void emptyLibraryStartsFlat();
    void hierarchyReplacesLibrary_data();
    void hierarchyReplacesLibrary();
    void relativePath_data();
    void relativePath();
    void proposesFolderAndEnablesOk();
    void existingVLNVRefused();
    void saveAsWithAttributes();
    void saveAsCancelLeavesArguments();
    void saveAsAttributesHiddenForBus_data();
    void saveAsAttributesHiddenForBus();
    void busDialogAsksSignalSource();

private:
    QScopedPointer<TestLibrary> library_;
};

void tst_NewObjectDialog::initTestCase()
{
    library_.reset(new TestLibrary);
}

void tst_NewObjectDialog::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_NewObjectDialog::emptyLibraryStartsFlat()
{
    NewObjectDialog dialog(library_->handler(), VLNV::COMPONENT, false);
    QCOMPARE(dialog.getVLNV().getLibrary(), QStringLiteral("flat"));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New HW Design"));
    // isHidden() tells whether the editor was hidden explicitly. The dialog is never shown here,
    // so isVisible() would be false in either case.
    QVERIFY(dialog.findChild<CorvenaAttributeEditor*>()->isHidden());
    QVERIFY(!okButton(dialog)->isEnabled());
}

void tst_NewObjectDialog::hierarchyReplacesLibrary_data()
{
    QTest::addColumn<QString>("library");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty") << "" << "soc";
    QTest::newRow("a hierarchy") << "Board" << "soc";
    QTest::newRow("a hierarchy in capitals") << "BOARD" << "soc";
    QTest::newRow("ip") << "ip" << "soc";
    QTest::newRow("no hierarchy") << "mylib" << "mylib";
}

void tst_NewObjectDialog::hierarchyReplacesLibrary()
{
    QFETCH(QString, library);
    QFETCH(QString, expected);

    NewObjectDialog dialog(library_->handler(), VLNV::COMPONENT, true);
    dialog.setVLNV(VLNV(VLNV::COMPONENT, "acme", library, "cpu", "1.0"));
    // Choosing a hierarchy overwrites a library that is empty or is itself a hierarchy name,
    // whatever its case: "BOARD" becomes "soc". A name of the user's own such as "mylib" stays.
    hierarchyBox(dialog)->setCurrentIndex(CorvenaAttribute::SOC);
    QCOMPARE(dialog.getVLNV().getLibrary(), expected);
    QCOMPARE(dialog.getProductHierarchy(), CorvenaAttribute::SOC);
}

void tst_NewObjectDialog::relativePath_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("path");

    QTest::newRow("whole") << VLNV(VLNV::COMPONENT, "abc", "ip", "cpu", "1.0") << "/abc/ip/cpu/1.0";
    // The path ends at the first empty part, and later parts are dropped even if they are filled:
    // vendor "abc" with no library gives "/abc", not "/abc//cpu/1.0". An empty vendor therefore
    // gives an empty path.
    QTest::newRow("empty library ends it") << VLNV(VLNV::COMPONENT, "abc", "", "cpu", "1.0") << "/abc";
    QTest::newRow("empty version") << VLNV(VLNV::COMPONENT, "abc", "ip", "cpu", "") << "/abc/ip/cpu";
    QTest::newRow("empty vendor") << VLNV(VLNV::COMPONENT, "", "ip", "cpu", "1.0") << "";
}

void tst_NewObjectDialog::relativePath()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, path);
    QCOMPARE(NewObjectDialog::relativePath(vlnv), path);
}

void tst_NewObjectDialog::proposesFolderAndEnablesOk()
{
    NewObjectDialog dialog(library_->handler(), VLNV::COMPONENT, true);
    dialog.setVLNV(VLNV(VLNV::COMPONENT, "acme", "ip", "dma", "1.0"));
    // The proposed folder is the library's path followed by the parts of the VLNV, as
    // relativePath() joins them.
    QCOMPARE(dialog.getPath(), library_->path() + "/acme/ip/dma/1.0");
    QVERIFY(okButton(dialog)->isEnabled());

    // One missing part is enough to disable OK again.
    vlnvFields(dialog).at(3)->clear();
    QVERIFY(!okButton(dialog)->isEnabled());
}

void tst_NewObjectDialog::existingVLNVRefused()
{
    NewObjectDialog dialog(library_->handler(), VLNV::COMPONENT, false);
    // initTestCase() adds nothing, so this component comes with the TestLibrary itself. It is
    // stored as version 1.0 only, which leaves 2.0 free for the second attempt.
    const VLNV timer(VLNV::COMPONENT, "acme", "ip", "timer", "1.0");
    dialog.setVLNV(timer);
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    okButton(dialog)->click();

    // A refusal keeps the dialog open with its VLNV untouched, so the entry can be corrected in
    // place.
    QCOMPARE(dialog.result(), 0);
    QCOMPARE(dialog.getVLNV(), timer);
    QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
    const UserDialogs::Message& message = ScriptedUserDialogs::current().requests().first().message;
    QCOMPARE(message.icon, QMessageBox::Critical);
    QCOMPARE(message.title, QStringLiteral("Corvena"));
    QCOMPARE(message.text, QStringLiteral("The design cannot be created because the VLNV already exists."));

    // The same dialog goes through once the version is free; no further answer is queued because
    // no message is expected.
    vlnvFields(dialog).at(3)->setText("2.0");
    okButton(dialog)->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_NewObjectDialog::saveAsWithAttributes()
{
    // Runs while saveAsDialog() below is waiting. A failing check in here returns from the lambda
    // only, not from the test function, so the checks after the call still run.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) {
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Save As"));
        QVERIFY(!dialog.findChild<CorvenaAttributeEditor*>()->isHidden());
        // The version is emptied while the other parts are kept, so the copy needs a version of
        // its own before OK is enabled.
        QVERIFY(vlnvFields(dialog).at(3)->text().isEmpty());
        QVERIFY(!okButton(dialog)->isEnabled());
        QCOMPARE(hierarchyBox(dialog)->currentIndex(), int(CorvenaAttribute::CHIP));
        // The library is already "ip", so this choice leaves it as it is and the saved VLNV keeps
        // it.
        hierarchyBox(dialog)->setCurrentIndex(CorvenaAttribute::IP);
        vlnvFields(dialog).at(3)->setText("2.0");
        QVERIFY(okButton(dialog)->isEnabled());
        okButton(dialog)->click();
    });

    // Both attributes go in and come out: they preselect the boxes, as the CHIP check in the
    // callback shows, and take the chosen values on acceptance. Firmness is not touched in the
    // dialog and returns as FIXED.
    CorvenaAttribute::ProductHierarchy hierarchy = CorvenaAttribute::CHIP;
    CorvenaAttribute::Firmness firmness = CorvenaAttribute::FIXED;
    VLNV saved;
    QString directory;
    QVERIFY(NewObjectDialog::saveAsDialog(nullptr, library_->handler(),
        VLNV(VLNV::COMPONENT, "acme", "ip", "timer", "1.0"), hierarchy, firmness, saved, directory));
    QCOMPARE(hierarchy, CorvenaAttribute::IP);
    QCOMPARE(firmness, CorvenaAttribute::FIXED);
    QCOMPARE(saved, VLNV(VLNV::COMPONENT, "acme", "ip", "timer", "2.0"));
    QCOMPARE(directory, library_->path() + "/acme/ip/timer/2.0");
}

void tst_NewObjectDialog::saveAsCancelLeavesArguments()
{
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) {
        // Changes are made before the rejection, so there is something that could wrongly reach
        // the caller.
        hierarchyBox(dialog)->setCurrentIndex(CorvenaAttribute::IP);
        vlnvFields(dialog).at(3)->setText("2.0");
        dialog.reject();
    });
    CorvenaAttribute::ProductHierarchy hierarchy = CorvenaAttribute::CHIP;
    CorvenaAttribute::Firmness firmness = CorvenaAttribute::MUTABLE;
    // Filled with a marker, since a write to an empty value could go unnoticed.
    VLNV saved(VLNV::COMPONENT, "kept", "kept", "kept", "kept");
    QString directory = "kept";
    QVERIFY(!NewObjectDialog::saveAsDialog(nullptr, library_->handler(),
        VLNV(VLNV::COMPONENT, "acme", "ip", "timer", "1.0"), hierarchy, firmness, saved, directory));
    QCOMPARE(hierarchy, CorvenaAttribute::CHIP);
    QCOMPARE(saved.getName(), QStringLiteral("kept"));
    QCOMPARE(directory, QStringLiteral("kept"));

    // The form without attributes takes a title instead and follows the same rule on cancel.
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });
    QVERIFY(!NewObjectDialog::saveAsDialog(nullptr, library_->handler(),
        VLNV(VLNV::COMPONENT, "acme", "ip", "timer", "1.0"), saved, directory, "Save design as"));
    QCOMPARE(directory, QStringLiteral("kept"));
}

void tst_NewObjectDialog::saveAsAttributesHiddenForBus_data()
{
    // The document type travels as int and is cast back to the enum in the test.
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("withAttributes");
    QTest::addColumn<bool>("hidden");

    // The type can override the caller: a bus definition hides the attributes even when they are
    // passed in, while a catalog shows them.
    QTest::newRow("bus definition") << int(VLNV::BUSDEFINITION) << true << true;
    QTest::newRow("catalog") << int(VLNV::CATALOG) << true << false;
    QTest::newRow("form without attributes") << int(VLNV::COMPONENT) << false << true;
}

void tst_NewObjectDialog::saveAsAttributesHiddenForBus()
{
    QFETCH(int, type);
    QFETCH(bool, withAttributes);
    QFETCH(bool, hidden);

    // Starts as the opposite of what is expected, so the test fails if the callback never runs.
    bool wasHidden = !hidden;
    QString title;
    // Capturing the locals by reference works because the callback runs inside saveAsDialog(),
    // while they are still in scope.
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        wasHidden = dialog.findChild<CorvenaAttributeEditor*>()->isHidden();
        title = dialog.windowTitle();
        dialog.reject();
    });
    const VLNV vlnv(VLNV::IPXactType(type), "acme", "lib", "doc", "1.0");
    VLNV saved;
    QString directory;
    if (withAttributes)
    {
        CorvenaAttribute::ProductHierarchy hierarchy = CorvenaAttribute::FLAT;
        CorvenaAttribute::Firmness firmness = CorvenaAttribute::MUTABLE;
        NewObjectDialog::saveAsDialog(nullptr, library_->handler(), vlnv, hierarchy, firmness, saved, directory);
        QCOMPARE(title, QStringLiteral("Save As"));
    }
    else
    {
        NewObjectDialog::saveAsDialog(nullptr, library_->handler(), vlnv, saved, directory, "Save design as");
        QCOMPARE(title, QStringLiteral("Save design as"));
    }
    QCOMPARE(wasHidden, hidden);
}

void tst_NewObjectDialog::busDialogAsksSignalSource()
{
    NewBusDialog dialog(library_->handler());
    QCOMPARE(dialog.windowTitle(), QStringLiteral("New bus interface"));
    // The source group has to be the first item of the dialog's layout; for another widget the
    // cast gives null and the check below ends the test.
    auto* top = qobject_cast<QGroupBox*>(dialog.layout()->itemAt(0)->widget());
    QVERIFY(top);
    QCOMPARE(top->title(), QStringLiteral("Select source for logical signal generation"));
    QCOMPARE(dialog.getSignalSelection(), NewBusDialog::NAME);
    // Searching within the group keeps radio buttons elsewhere in the dialog out of the count. The
    // second one stands for DESCRIPTION, and checking it releases the first.
    top->findChildren<QRadioButton*>().at(1)->setChecked(true);
    QCOMPARE(dialog.getSignalSelection(), NewBusDialog::DESCRIPTION);
    QCOMPARE(dialog.getVLNV().getType(), VLNV::BUSDEFINITION);
}

QTEST_MAIN(tst_NewObjectDialog)
#include "tst_NewObjectDialog.moc"
