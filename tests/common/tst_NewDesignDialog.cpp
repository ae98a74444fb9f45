/*
 * Checks how NewDesignDialog and CreateConfigurationDialog turn a view name into design and
 * configuration VLNVs, and when they refuse one. A single library, stocked once with VLNVs that
 * collide on purpose, serves all tests, while init() clears scripted answers and stored policies
 * before each run. A test builds a dialog around a component, enters a view name, then reads the
 * VLNVs or clicks OK. Message boxes get their answer queued before the click, and lastWarning()
 * reads back what they said.
 */
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/AssistedLineEdit.h>
#include <common/CreateConfigurationDialog.h>
#include <common/LineEditEx.h>
#include <common/NewDesignDialog.h>
#include <common/VLNVEditor.h>

#include <library/LibraryHandler.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>
#include <QtTest>

namespace
{
// Compares the whole caption, mnemonic sign included: the new-design dialog has "&OK" and the
// configuration dialog "OK". Gives null if no caption matches, and the callers rely on a match.
QPushButton* button(QDialog& dialog, const QString& text)
{
    for (QPushButton* candidate : dialog.findChildren<QPushButton*>())
    {
        if (candidate->text() == text)
        {
            return candidate;
        }
    }
    return nullptr;
}

// Counts the fields inside the VLNV editor only; index 0 is the vendor and index 2 the name.
AssistedLineEdit* vlnvField(QDialog& dialog, int index)
{
    return dialog.findChild<VLNVEditor*>()->findChildren<AssistedLineEdit*>().at(index);
}

// Text of the latest message. With no message at all it gives an empty string, so a comparison
// fails instead of reading the last entry of an empty list.
QString lastWarning()
{
    const auto& requests = ScriptedUserDialogs::current().requests();
    return requests.isEmpty() ? QString() : requests.last().message.text;
}
}

// The new-design dialog and the configuration dialog share the view-name and VLNV rules.
class tst_NewDesignDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void namesFollowViewName();
    void takenViewNameRefused_data();
    void takenViewNameRefused();
    void warningNamesDesignFirst();
    void configurationSuffixForEveryKind();
    void useCurrentDesignSkipsDesignCheck_data();
    void useCurrentDesignSkipsDesignCheck();
    void noSuggestionsNothingPrefilled();

private:
    QSharedPointer<Component> cpuWithView(const QString& viewName) const;

    // Shared by all test functions; what initTestCase() adds stays for the whole run.
    QScopedPointer<TestLibrary> library_;
};

void tst_NewDesignDialog::initTestCase()
{
    library_.reset(new TestLibrary);
    // The entries differ in what they block: "taken" exists as design and configuration, "sim" as
    // configuration only, and "used" as design only.
    library_->add(QSharedPointer<Design>::create(TestLibrary::design("acme:ip:cpu.taken.design:1.0")));
    library_->add(QSharedPointer<DesignConfiguration>::create(
        TestLibrary::designConfiguration("acme:ip:cpu.taken.designcfg:1.0")));
    library_->add(QSharedPointer<DesignConfiguration>::create(
        TestLibrary::designConfiguration("acme:ip:cpu.sim.designcfg:1.0")));
    library_->add(QSharedPointer<Design>::create(TestLibrary::design("acme:sw:stack.used.design:1.0")));
}

void tst_NewDesignDialog::init()
{
    ScriptedUserDialogs::current().reset();
    QSettings settings;
    // QSettings outlives a test, and configurationSuffixForEveryKind() stores suggested view names
    // under this group. Left in place, they would prefill the name in tests that expect an empty
    // field.
    settings.remove("Policies");
}

// Gives the cpu component one more view, so that viewName counts as taken in a dialog built on it.
// The cast would yield null if the library returned another kind of document.
QSharedPointer<Component> tst_NewDesignDialog::cpuWithView(const QString& viewName) const
{
    auto component = library_->handler()->getModel(TestLibrary::component("acme:ip:cpu.comp:1.0")).dynamicCast<Component>();
    auto view = QSharedPointer<View>::create();
    view->setName(viewName);
    component->getViews()->append(view);
    return component;
}

void tst_NewDesignDialog::namesFollowViewName()
{
    NewDesignDialog dialog(library_->handler(), cpuWithView("structure"), 0);
    // The name part is left empty on purpose: it has to come from the component and the view name.
    dialog.setVLNV(VLNV(VLNV::DESIGN, "acme", "ip", "", "1.0"));
    dialog.setViewName("rtl");
    dialog.updateDirectory();

    // The field shows the common stem "cpu.rtl". The endings ".design" and ".designcfg" appear
    // only in the returned VLNVs, and the folder uses the stem, so both documents share one
    // directory.
    QCOMPARE(vlnvField(dialog, 2)->text(), QStringLiteral("cpu.rtl"));
    QCOMPARE(dialog.getDesignVLNV(), VLNV(VLNV::DESIGN, "acme", "ip", "cpu.rtl.design", "1.0"));
    QCOMPARE(dialog.getDesignVLNV().getType(), VLNV::DESIGN);
    QCOMPARE(dialog.getDesignConfVLNV(), VLNV(VLNV::DESIGNCONFIGURATION, "acme", "ip", "cpu.rtl.designcfg", "1.0"));
    QCOMPARE(dialog.getDesignConfVLNV().getType(), VLNV::DESIGNCONFIGURATION);
    QCOMPARE(dialog.getPath(), library_->path() + "/acme/ip/cpu.rtl/1.0");
    QVERIFY(button(dialog, "&OK")->isEnabled());

    button(dialog, "&OK")->click();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void tst_NewDesignDialog::takenViewNameRefused_data()
{
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<bool>("okEnabled");

    QTest::newRow("taken") << "rtl" << false;
    // View names are compared by case, so "Rtl" is free beside an existing "rtl".
    QTest::newRow("other case is free") << "Rtl" << true;
    QTest::newRow("empty") << "" << false;
}

void tst_NewDesignDialog::takenViewNameRefused()
{
    QFETCH(QString, viewName);
    QFETCH(bool, okEnabled);

    NewDesignDialog dialog(library_->handler(), cpuWithView("rtl"), 0);
    dialog.setVLNV(VLNV(VLNV::DESIGN, "acme", "ip", "", "1.0"));
    dialog.setViewName(viewName);
    auto* field = dialog.findChild<LineEditEx*>();
    // An empty name is no invalid input for the field itself, which objects only to the taken one;
    // it is the OK button that stays disabled for it.
    QCOMPARE(field->isInputValid(), viewName != "rtl");
    if (viewName == "rtl")
    {
        QCOMPARE(field->findChild<QLabel*>()->toolTip(), QStringLiteral("View name 'rtl' already exists!"));
    }
    QCOMPARE(button(dialog, "&OK")->isEnabled(), okEnabled);
}

void tst_NewDesignDialog::warningNamesDesignFirst()
{
    NewDesignDialog dialog(library_->handler(), cpuWithView("structure"), 0);
    dialog.setVLNV(VLNV(VLNV::DESIGN, "acme", "ip", "", "1.0"));

    // The answer must be queued first, because the click does not return before the message has
    // been answered.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    dialog.setViewName("taken");
    button(dialog, "&OK")->click();
    // Both VLNVs of "taken" exist, so the text shows that the design is looked up before the
    // configuration.
    QCOMPARE(lastWarning(), QStringLiteral("VLNV acme:ip:cpu.taken.design:1.0 already exists in the library."));
    QCOMPARE(ScriptedUserDialogs::current().requests().last().message.icon, QMessageBox::Warning);

    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    dialog.setViewName("sim");
    button(dialog, "&OK")->click();
    // No cpu.sim.design was added, so the check passes the design and stops at the configuration.
    QCOMPARE(lastWarning(), QStringLiteral("VLNV acme:ip:cpu.sim.designcfg:1.0 already exists in the library."));
    // Still the initial value: neither refused click has accepted the dialog.
    QCOMPARE(dialog.result(), 0);
}

void tst_NewDesignDialog::configurationSuffixForEveryKind()
{
    // The policy must be stored before the dialog is built, since the name is expected right after
    // construction. The first entry wins: "firmware" gives stack.firmware.designcfg and
    // stack.firmware.design.
    QSettings().setValue("Policies/SWViewNames", QStringList{"firmware", "boot"});
    auto stack = library_->handler()->getModel(TestLibrary::component("acme:sw:stack:1.0")).dynamicCast<Component>();
    CreateConfigurationDialog dialog(library_->handler(), stack, 1);

    QCOMPARE(dialog.getViewName(), QStringLiteral("firmware"));
    QCOMPARE(dialog.getConfigurationVLNV(),
        VLNV(VLNV::DESIGNCONFIGURATION, "acme", "sw", "stack.firmware.designcfg", "1.0"));
    QCOMPARE(dialog.getDesignVLNV(), VLNV(VLNV::DESIGN, "acme", "sw", "stack.firmware.design", "1.0"));
    QCOMPARE(dialog.getDesignVLNV().getType(), VLNV::DESIGN);
    QVERIFY(button(dialog, "OK")->isEnabled());

    // The hierarchical view of the stack is taken.
    dialog.findChild<LineEditEx*>()->setText("software");
    QVERIFY(!button(dialog, "OK")->isEnabled());
}

void tst_NewDesignDialog::useCurrentDesignSkipsDesignCheck_data()
{
    // The number serves both as the position of the radio button and as the expected value of
    // getDesignSelection(), so buttons and enum must keep the same order.
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("use current") << 0 << true;
    QTest::newRow("create new") << 1 << false;
    QTest::newRow("copy") << 2 << false;
}

void tst_NewDesignDialog::useCurrentDesignSkipsDesignCheck()
{
    QFETCH(int, choice);
    QFETCH(bool, accepted);

    auto stack = library_->handler()->getModel(TestLibrary::component("acme:sw:stack:1.0")).dynamicCast<Component>();
    CreateConfigurationDialog dialog(library_->handler(), stack, 1);
    auto* field = dialog.findChild<LineEditEx*>();
    // With the policies cleared the field starts empty, so the typed keys form the whole name.
    // "used" collides with the stored design but with none of the configurations added above.
    QTest::keyClicks(field, "used");
    QCOMPARE(dialog.getDesignVLNV().getName(), QStringLiteral("stack.used.design"));
    dialog.findChildren<QRadioButton*>().at(choice)->setChecked(true);
    QCOMPARE(int(dialog.getDesignSelection()), choice);

    if (!accepted)
    {
        // Only the refused choices open a warning, so only they need an answer waiting.
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    button(dialog, "OK")->click();
    // Keeping the current design creates none, so an existing stack.used.design is no obstacle;
    // creating or copying would need that VLNV and is refused.
    QCOMPARE(dialog.result() == QDialog::Accepted, accepted);
    if (!accepted)
    {
        QCOMPARE(lastWarning(), QStringLiteral("VLNV acme:sw:stack.used.design:1.0 already exists in the library."));
    }
}

void tst_NewDesignDialog::noSuggestionsNothingPrefilled()
{
    auto stack = library_->handler()->getModel(TestLibrary::component("acme:sw:stack:1.0")).dynamicCast<Component>();
    CreateConfigurationDialog dialog(library_->handler(), stack, 2);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Create New Configuration"));
    // init() removed the policies, so there is no view name to suggest. The name part of the VLNV
    // stays empty with it, while the vendor is still taken from the component.
    QVERIFY(dialog.getViewName().isEmpty());
    QVERIFY(vlnvField(dialog, 2)->text().isEmpty());
    QCOMPARE(vlnvField(dialog, 0)->text(), QStringLiteral("acme"));
    QVERIFY(!button(dialog, "OK")->isEnabled());
    QCOMPARE(dialog.getDesignSelection(), CreateConfigurationDialog::USE_CURRENT);
}

QTEST_MAIN(tst_NewDesignDialog)
#include "tst_NewDesignDialog.moc"
