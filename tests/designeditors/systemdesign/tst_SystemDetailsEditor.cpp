/*
 * Drives a SystemDetailsEditor attached to a SystemDesignWidget and checks what its four buttons
 * do to the open tab and to the components stored in a test library. init() refills the library
 * for each test and opens the "system" view of "board", so tests may rewrite components freely.
 * Input goes in through the dock's child widgets; answers to the dialogs a click raises must be
 * queued in ScriptedUserDialogs before that click. Outcomes are read from the contentChanged
 * signal, the enabled buttons, the tab and the library.
 */
#include "SystemSwitchFixtures.h"

#include "support/ScriptedUserDialogs.h"

#include <designeditors/systemdesign/SystemDesignWidget.h>
#include <designeditors/systemdesign/SystemDetailsEditor.h>

#include <common/AssistedLineEdit.h>
#include <common/LineEditEx.h>
#include <common/VLNVEditor.h>
#include <designeditors/framework/DesignDiagram.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <library/LibraryHandler.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QSignalSpy>
#include <QtTest>

using namespace SystemSwitchFixtures;

namespace
{
// Matches the visible text exactly and searches nested children too. The callers dereference the
// result directly, so the texts they pass must be the labels the dock really shows.
QPushButton* button(SystemDetailsEditor& dock, const QString& text)
{
    for (QPushButton* candidate : dock.findChildren<QPushButton*>())
    {
        if (candidate->text() == text)
        {
            return candidate;
        }
    }
    return nullptr;
}

// Relies on the view selector being the first combo box that findChild() meets below the dock.
QComboBox* viewCombo(SystemDetailsEditor& dock)
{
    return dock.findChild<QComboBox*>();
}

// The result keeps the order Apply, Revert, Remove HW, Export SW whatever the layout is, so
// expected lists have to be written in that order too. An untouched hardware mapping gives
// {"Remove HW", "Export SW"}.
QStringList buttonStates(SystemDetailsEditor& dock)
{
    QStringList enabled;
    for (const QString& text : {"Apply", "Revert", "Remove HW", "Export SW"})
    {
        if (button(dock, text)->isEnabled())
        {
            enabled.append(text);
        }
    }
    return enabled;
}

// The script runs later, when the dialog comes up, so title and name are captured by value.
ScriptedUserDialogs::DialogScript vlnvAnswer(const QString& title, const QString& name)
{
    return [title, name](QDialog& dialog) {
        // On a mismatch QCOMPARE returns from this script only, and accept() is not reached.
        QCOMPARE(dialog.windowTitle(), title);
        // The fields are addressed by position: vendor, library, name, version.
        const QList<AssistedLineEdit*> fields = dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>();
        fields.at(0)->setText("corvena.org");
        fields.at(1)->setText("sys");
        fields.at(2)->setText(name);
        fields.at(3)->setText("1.0");
        dialog.accept();
    };
}
}

class tst_SystemDetailsEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void attachShowsStoredMapping();
    void systemComponentHasNoHardware();
    void sameComponentApplyStoresView();
    void revertRestoresStoredMapping();
    void unknownComponentIsReported();
    void switchToOtherHardware_data();
    void switchToOtherHardware();
    void failedWriteKeepsMapping_data();
    void failedWriteKeepsMapping();
    void removeMappingMakesSystemComponent();
    void exportWritesSoftwareOnly();
    void unsavedEditsAreOfferedForSaving();

private:
    void openBoard();

    // Members are destroyed in reverse order, so the library outlives the tab and the dock, which
    // both work on its handler.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<SystemDesignWidget> tab_;
    QScopedPointer<SystemDetailsEditor> dock_;
};

void tst_SystemDetailsEditor::init()
{
    // Answers and requests left by a previous test must not reach this one, above all when that
    // test stopped early.
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
    fillLibrary(*library_);
    // Written before openBoard(), so the setting is in place when the widgets are built.
    QSettings().setValue("Policies/SysViewNames", QStringList{"sys"});
    openBoard();
}

void tst_SystemDetailsEditor::cleanup()
{
    // The dock was given a plain pointer to the tab, so it goes first.
    dock_.reset();
    tab_.reset();
    // A remaining answer means that a dialog the test counted on was not shown.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_SystemDetailsEditor::openBoard()
{
    tab_.reset(new SystemDesignWidget(false, library_->handler(), nullptr));
    // If this fails, openBoard() returns with dock_ still empty. Qt Test then skips the test
    // function, because the failure happened during init().
    QVERIFY(tab_->setDesign(component("board"), "system"));
    tab_->setProtection(false);
    dock_.reset(new SystemDetailsEditor(library_->handler(), nullptr));
    dock_->setSystem(tab_.data());
}

// Walks the dock through its states: attached, locked, edited and cleared. The two views offered
// for "board" are "hw", which is the stored one, and "hw2".
void tst_SystemDetailsEditor::attachShowsStoredMapping()
{
    SystemDetailsEditor& dock = *dock_;
    QCOMPARE(dock.findChild<VLNVEditor*>()->getVLNV().toString(), component("board").toString());
    QCOMPARE(viewCombo(dock)->count(), 2);
    QCOMPARE(viewCombo(dock)->currentText(), QStringLiteral("hw"));
    QCOMPARE(buttonStates(dock), QStringList({"Remove HW", "Export SW"}));

    // Export SW stays available under the lock: it writes new documents and leaves the open design
    // as it is.
    dock.setLocked(true);
    QVERIFY(!viewCombo(dock)->isEnabled());
    QCOMPARE(buttonStates(dock), QStringList({"Export SW"}));
    dock.setLocked(false);

    // Choosing another view already counts as an edit, without any change to the component, so
    // Apply and Revert join the list.
    viewCombo(dock)->setCurrentText("hw2");
    QCOMPARE(buttonStates(dock), QStringList({"Apply", "Revert", "Remove HW", "Export SW"}));

    dock.clear();
    QVERIFY(!viewCombo(dock)->isEnabled());
    QVERIFY(!dock.findChild<VLNVEditor*>()->isEnabled());
    QCOMPARE(viewCombo(dock)->count(), 0);
    QCOMPARE(buttonStates(dock), QStringList());
}

// Opens the board's design through a SYSTEM component instead. The same design then has no
// hardware component behind it, so there is nothing to remove and the VLNV field is empty.
void tst_SystemDetailsEditor::systemComponentHasNoHardware()
{
    auto standalone = QSharedPointer<Component>::create(component("alone"));
    standalone->setImplementation(CorvenaAttribute::SYSTEM);
    auto view = QSharedPointer<SystemView>::create("system");
    view->setHierarchyRef(vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    standalone->setSystemViews({view});
    library_->add(standalone, "alone");
    // The component is added after the library was set up, so a rescan comes before the tab looks
    // it up.
    library_->handler()->rescanLibrary();
    SystemDesignWidget tab(false, library_->handler(), nullptr);
    QVERIFY(tab.setDesign(component("alone"), "system"));
    tab.setProtection(false);

    dock_->setSystem(&tab);
    QVERIFY(!dock_->findChild<VLNVEditor*>()->getVLNV().isValid());
    QCOMPARE(buttonStates(*dock_), QStringList());
    dock_->findChild<VLNVEditor*>()->setVLNV(component("soc"));
    // The slot is called by hand after setVLNV(), so the test does not depend on the editor
    // announcing a change made from code.
    dock_->onHWRefChanged();
    QCOMPARE(buttonStates(*dock_), QStringList({"Apply", "Revert"}));
    dock_->revert();
    QVERIFY(!dock_->findChild<VLNVEditor*>()->getVLNV().isValid());
    QCOMPARE(buttonStates(*dock_), QStringList());
    // The local tab dies at the end of this function while dock_ lives on until cleanup(), so the
    // dock has to let go of it here.
    dock_->clear();
}

// With the hardware component unchanged, Apply only stores the new view reference. No dialog
// answer is queued, since no target has to be asked for.
void tst_SystemDetailsEditor::sameComponentApplyStoresView()
{
    QSignalSpy changed(dock_.data(), &SystemDetailsEditor::contentChanged);
    viewCombo(*dock_)->setCurrentText("hw2");
    button(*dock_, "Apply")->click();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(readComponent(*library_, "board")->findSystemView(QStringLiteral("system"))->getHWViewRef(),
        QStringLiteral("hw2"));
    QCOMPARE(viewCombo(*dock_)->currentText(), QStringLiteral("hw2"));
    QCOMPARE(buttonStates(*dock_), QStringList({"Remove HW", "Export SW"}));
}

// Entering "soc" brings in another component's views, so Revert has to bring back both the VLNV
// and the view selection of "board".
void tst_SystemDetailsEditor::revertRestoresStoredMapping()
{
    dock_->findChild<VLNVEditor*>()->setVLNV(component("soc"));
    dock_->onHWRefChanged();
    QCOMPARE(buttonStates(*dock_), QStringList({"Apply", "Revert", "Remove HW", "Export SW"}));

    button(*dock_, "Revert")->click();
    QCOMPARE(dock_->findChild<VLNVEditor*>()->getVLNV().toString(), component("board").toString());
    QCOMPARE(viewCombo(*dock_)->currentText(), QStringLiteral("hw"));
    QCOMPARE(buttonStates(*dock_), QStringList({"Remove HW", "Export SW"}));
}

void tst_SystemDetailsEditor::unknownComponentIsReported()
{
    dock_->findChild<VLNVEditor*>()->setVLNV(component("nowhere"));
    dock_->onHWRefChanged();
    QCOMPARE(viewCombo(*dock_)->count(), 0);
    QVERIFY(!button(*dock_, "Apply")->isEnabled());

    QSignalSpy changed(dock_.data(), &SystemDetailsEditor::contentChanged);
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    // Called directly because the Apply button is disabled for an unknown component; a click would
    // do nothing and the message would not be reached.
    dock_->applyHW();
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.text,
        QStringLiteral("No HW component found with the given VLNV."));
    QCOMPARE(changed.count(), 0);
}

void tst_SystemDetailsEditor::switchToOtherHardware_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("move") << false;
    QTest::newRow("copy") << true;
}

// Moves or copies the open view to "soc" under the new name "mapped". Both rows end with the tab
// on the new component; they differ in what "board" keeps and in which design the new view refers
// to.
void tst_SystemDetailsEditor::switchToOtherHardware()
{
    QFETCH(bool, copy);
    QSignalSpy changed(dock_.data(), &SystemDetailsEditor::contentChanged);
    dock_->findChild<VLNVEditor*>()->setVLNV(component("soc"));
    dock_->onHWRefChanged();
    viewCombo(*dock_)->setCurrentText("hw2");
    ScriptedUserDialogs::current().answerDialog(switchAnswer("mapped", copy));
    button(*dock_, "Apply")->click();
    QCOMPARE(changed.count(), 1);

    const QSharedPointer<SystemView> mapped = readComponent(*library_, "soc")->findSystemView(QStringLiteral("mapped"));
    QVERIFY(mapped);
    QCOMPARE(mapped->getHWViewRef(), QStringLiteral("hw2"));
    // Only a move takes "system" away from the board, so the expected value is the copy flag
    // itself: false for "move", true for "copy".
    const bool boardKeepsView = readComponent(*library_, "board")->findSystemView(QStringLiteral("system"));
    QCOMPARE(boardKeepsView, copy);
    if (copy)
    {
        // Without a configuration the new view points straight at the copied design.
        const VLNV designCopy = vlnv(VLNV::DESIGN, "copy.sysdesign");
        QCOMPARE(mapped->getHierarchyRef(), designCopy);
        auto written = library_->handler()->getModel(designCopy).dynamicCast<Design>();
        QVERIFY(written);
        QCOMPARE(written->getSWInstances().size(), 1);
        QVERIFY(!library_->handler()->contains(vlnv(VLNV::DESIGNCONFIGURATION, "copy.sysdesigncfg")));
    }
    else
    {
        // A move creates no new design; the new view takes over the reference the board had.
        QCOMPARE(mapped->getHierarchyRef(), vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    }

    QCOMPARE(tab_->getEditedComponent()->getVlnv(), component("soc"));
    QCOMPARE(tab_->getOpenViewName(), QStringLiteral("mapped"));
    QCOMPARE(viewCombo(*dock_)->currentText(), QStringLiteral("hw2"));
    QCOMPARE(buttonStates(*dock_), QStringList({"Remove HW", "Export SW"}));
}

void tst_SystemDetailsEditor::failedWriteKeepsMapping_data()
{
    QTest::addColumn<bool>("copy");
    QTest::newRow("move") << false;
    QTest::newRow("copy") << true;
}

// The write of the hardware component fails halfway through Apply. Neither the board's file nor
// the tab may change then, or the view would be lost from one component without arriving in the
// other.
void tst_SystemDetailsEditor::failedWriteKeepsMapping()
{
    QFETCH(bool, copy);
    const QString socFile = library_->handler()->getPath(component("soc"));
    const QString boardFile = library_->handler()->getPath(component("board"));
    // Compared byte by byte later, so even a rewrite with equivalent content would be noticed.
    const QByteArray boardBefore = fileContent(boardFile);

    dock_->findChild<VLNVEditor*>()->setVLNV(component("soc"));
    dock_->onHWRefChanged();
    // Once the dialog was answered, a folder stands where the HW component's document was, so
    // that it cannot be written.
    const ScriptedUserDialogs::DialogScript answer = switchAnswer("mapped", copy);
    ScriptedUserDialogs::current().answerDialog([answer, socFile](QDialog& dialog) {
        QVERIFY(QFile::remove(socFile));
        QVERIFY(QDir().mkpath(socFile));
        answer(dialog);
    });
    // The second answer is for the error message that follows the dialog.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QSignalSpy changed(dock_.data(), &SystemDetailsEditor::contentChanged);
    button(*dock_, "Apply")->click();
    // rmdir() removes empty folders only, so this also shows that nothing was written inside it.
    QVERIFY(QDir().rmdir(socFile));

    QCOMPARE(changed.count(), 0);
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.icon, QMessageBox::Critical);
    QCOMPARE(fileContent(boardFile), boardBefore);
    QCOMPARE(tab_->getEditedComponent()->getVlnv(), component("board"));
    QVERIFY(tab_->getEditedComponent()->findSystemView(QStringLiteral("system")));
}

// The "system" view leaves "board" for a new SYSTEM component. The design is not copied: the new
// view still refers to the board's design document. With no hardware left, the dock ends with no
// button enabled.
void tst_SystemDetailsEditor::removeMappingMakesSystemComponent()
{
    QSignalSpy changed(dock_.data(), &SystemDetailsEditor::contentChanged);
    ScriptedUserDialogs::current().answerDialog(vlnvAnswer("Set System Component VLNV", "alone"));
    button(*dock_, "Remove HW")->click();
    QCOMPARE(changed.count(), 1);

    QVERIFY(!readComponent(*library_, "board")->findSystemView(QStringLiteral("system")));
    const QSharedPointer<Component> standalone = readComponent(*library_, "alone");
    QVERIFY(standalone);
    QCOMPARE(standalone->getImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(standalone->findSystemView(QStringLiteral("system"))->getHierarchyRef(),
        vlnv(VLNV::DESIGN, "board.system.sysdesign"));
    QCOMPARE(tab_->getEditedComponent()->getVlnv(), component("alone"));
    QCOMPARE(buttonStates(*dock_), QStringList());
}

// Export writes a new component and design beside the open ones, so contentChanged must stay
// silent.
void tst_SystemDetailsEditor::exportWritesSoftwareOnly()
{
    QSignalSpy changed(dock_.data(), &SystemDetailsEditor::contentChanged);
    ScriptedUserDialogs::current().answerDialog(vlnvAnswer("Export SW", "exported"));
    button(*dock_, "Export SW")->click();
    QCOMPARE(changed.count(), 0);

    const QSharedPointer<Component> exported = readComponent(*library_, "exported");
    QVERIFY(exported);
    QCOMPARE(exported->getImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(exported->findSystemView(QStringLiteral("system"))->getHierarchyRef(),
        vlnv(VLNV::DESIGN, "exported.sysdesign"));
    auto design = library_->handler()->getModel(vlnv(VLNV::DESIGN, "exported.sysdesign")).dynamicCast<Design>();
    QVERIFY(design);
    QVERIFY(design->getComponentInstances()->isEmpty());
    QCOMPARE(design->getSWInstances().size(), 1);
    // The hardware instances are left out of the exported design, so a mapping to one of them
    // would point at nothing.
    QVERIFY(design->getSWInstances().first()->getMapping().isEmpty());

    // The open design keeps its hardware and mapping.
    QCOMPARE(tab_->getDiagram()->getDesign()->getSWInstances().first()->getMapping(), QStringLiteral("{uuid-cpu0}"));
    QCOMPARE(tab_->getEditedComponent()->getVlnv(), component("board"));
}

void tst_SystemDetailsEditor::unsavedEditsAreOfferedForSaving()
{
    // The flag is set by hand; no real edit is needed for the save question to come up.
    tab_->setModified(true);
    viewCombo(*dock_)->setCurrentText("hw2");
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
    button(*dock_, "Apply")->click();

    // The save question is also the last request, so storing the view raised no further dialog
    // after it.
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.title, QStringLiteral("Save changes to file?"));
    QVERIFY(!tab_->isModified());
    QCOMPARE(readComponent(*library_, "board")->findSystemView(QStringLiteral("system"))->getHWViewRef(),
        QStringLiteral("hw2"));
}

// The Q_OBJECT class is defined in this source file, so its moc output is included below.
QTEST_MAIN(tst_SystemDetailsEditor)
#include "tst_SystemDetailsEditor.moc"
