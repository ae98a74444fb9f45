/*
 * Drives the configuration dock as a user would, against a library on disk: views are opened in a
 * test design tab, entries picked in the selector, and the add and remove buttons clicked. init()
 * builds a fresh library, tab and editor for each test, and open() loads the tab before pointing
 * the editor at it. Questions and dialogs are answered from a queue, so an answer has to be queued
 * before the click or pick that raises it. Results are checked in the files, in the library
 * handler, and in the tab and selector.
 */
#include "ConfigurationFixture.h"

#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "support/ScriptedUserDialogs.h"

#include <common/CreateConfigurationDialog.h>
#include <common/VLNVEditor.h>
#include <designeditors/docks/ActiveViewEditor.h>
#include <designeditors/docks/ConfigurationEditor.h>
#include <docmodel/component/Model.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

using namespace ConfigurationFixture;

namespace
{
// A system design tab: its views are the component's system views.
class SystemTestTab : public TestDesignTab
{
public:
    using TestDesignTab::TestDesignTab;
    using TestDesignTab::setDesign;

    // Follows the view's system reference to the design configuration and from there to the
    // design. A null component, or a reference that does not lead to the expected document type,
    // gives a null pointer and the result false without open() being called. The using-declaration
    // above keeps base class overloads visible that this override would otherwise hide.
    bool setDesign(QSharedPointer<Component> component, const QString& viewName) override
    {
        const QSharedPointer<DesignConfiguration> configuration = component
            ? library()->getModel(component->getHierSystemRef(viewName)).dynamicCast<DesignConfiguration>()
            : QSharedPointer<DesignConfiguration>();
        const QSharedPointer<Design> design = configuration
            ? library()->getModel(configuration->getDesignRef()).dynamicCast<Design>() : QSharedPointer<Design>();
        return design && open(component, viewName, design, configuration);
    }
    int getImplementation() const override { return 2; }
};

QStringList itemsOf(const QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
    {
        items.append(box->itemText(i));
    }
    return items;
}

// A folder where the document's file must go makes every write of it fail.
void blockFile(const QString& path)
{
    // mkpath() cannot create a folder where a file of that name exists, so the file goes first. A
    // failed QVERIFY in a helper records the failure but returns from the helper only.
    QFile::remove(path);
    QVERIFY(QDir().mkpath(path));
}
}

// The configuration dock: the configurations it lists for a design tab, picking one, and adding
// and removing configurations with the documents written and deleted in the library.
class tst_ConfigurationEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void listsTheViewsOfTheOpenDesign_data();
    void listsTheViewsOfTheOpenDesign();
    void lockRules_data();
    void lockRules();
    void pickAsksToSaveAndKeepsTheLock_data();
    void pickAsksToSaveAndKeepsTheLock();
    void addWritesTheChosenDocuments_data();
    void addWritesTheChosenDocuments();
    void copyLeavesTheOpenDesignItsOwn();
    void cancelledAddChangesNothing();
    void failedAddWriteLeavesEverythingAsItWas_data();
    void failedAddWriteLeavesEverythingAsItWas();
    void removeDeletesWhatNothingElseUses_data();
    void removeDeletesWhatNothingElseUses();
    void removeAfterAddDeletesBothAndRestoresTheLock();
    void addAfterRemoveOfTheSameNameLeadsToTheNewConfiguration();
    void failedRemoveWriteDeletesNothing();
    void systemDesignUsesSystemViews();

private:
    void open(const QString& viewName);
    QPushButton* button(const QString& text) const;
    QComboBox* selector() const;
    // The file of a document the fixture wrote, each in a folder of its own.
    QString pathOf(const VLNV& vlnv) const;
    // The file of a document the dock wrote beside the component.
    QString newPathOf(const VLNV& vlnv) const;
    // Answers the next configuration dialog with the view name, the choice and, when given, a
    // configuration name other than the one proposed.
    void answerAdd(const QString& viewName, const QString& choice, const QString& configurationName = QString());

    // Destroyed in reverse order: the editor before the tab it was given, and the tab before the
    // library whose handler it uses. cleanup() keeps the same order.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<TestDesignTab> tab_;
    QScopedPointer<ConfigurationEditor> editor_;
};

void tst_ConfigurationEditor::init()
{
    // The script object is shared by the tests, so answers and requests of an earlier one are
    // dropped first.
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
    writeCore(*library_);
    // D names the design directly; E names a configuration the library lacks; F a configuration
    // of another design; A2 shares A's configuration.
    QSharedPointer<Component> core = stored<Component>(*library_, component("core"));
    auto direct = QSharedPointer<DesignInstantiation>::create("D_inst");
    direct->setDesignReference(QSharedPointer<ConfigurableVLNVReference>::create(design("core.design")));
    core->getDesignInstantiations()->append(direct);
    auto viewD = QSharedPointer<View>::create("D");
    viewD->setDesignInstantiationRef("D_inst");
    core->getViews()->append(viewD);
    auto missing = QSharedPointer<DesignConfigurationInstantiation>::create("E_inst");
    missing->setDesignConfigurationReference(
        QSharedPointer<ConfigurableVLNVReference>::create(configuration("core.E.designcfg")));
    core->getDesignConfigurationInstantiations()->append(missing);
    auto viewE = QSharedPointer<View>::create("E");
    viewE->setDesignConfigurationInstantiationRef("E_inst");
    core->getViews()->append(viewE);
    // open() loads the core by its VLNV, so the added views have to be written to the library
    // before a test opens one.
    QVERIFY(library_->handler()->writeModelToFile(core));

    tab_.reset(new TestDesignTab(library_->handler()));
    editor_.reset(new ConfigurationEditor(library_->handler(), nullptr));
}

void tst_ConfigurationEditor::cleanup()
{
    // An answer left in the queue means that an expected question or dialog did not come up.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    editor_.reset();
    tab_.reset();
    library_.reset();
}

// Loads the view into the tab first, because what the editor lists depends on the design the tab
// has open.
void tst_ConfigurationEditor::open(const QString& viewName)
{
    QVERIFY(tab_->setDesign(component("core"), viewName));
    editor_->setConfiguration(tab_.data());
}

// Matches only the start of the text, because the labels continue after a line break with the word
// configuration. Returns null when no button fits.
QPushButton* tst_ConfigurationEditor::button(const QString& text) const
{
    for (QPushButton* candidate : editor_->findChildren<QPushButton*>())
    {
        if (candidate->text().startsWith(text))
        {
            return candidate;
        }
    }
    return nullptr;
}

QComboBox* tst_ConfigurationEditor::selector() const
{
    return editor_->findChild<QComboBox*>();
}

// For core.design this gives acme/ip/core.design/core.design.1.0.xml under the library's folder.
QString tst_ConfigurationEditor::pathOf(const VLNV& vlnv) const
{
    return library_->path() + "/acme/ip/" + vlnv.getName() + "/" + vlnv.getName() + ".1.0.xml";
}

// The dock saves next to the component, so core.N.design is expected at
// acme/ip/core/core.N.design.1.0.xml.
QString tst_ConfigurationEditor::newPathOf(const VLNV& vlnv) const
{
    return library_->path() + "/acme/ip/core/" + vlnv.getName() + ".1.0.xml";
}

void tst_ConfigurationEditor::answerAdd(const QString& viewName, const QString& choice,
    const QString& configurationName)
{
    // The lambda runs later, when the dialog opens, and therefore captures the strings by value:
    // the parameters may refer to temporaries that are gone by then.
    ScriptedUserDialogs::current().answerDialog([viewName, choice, configurationName](QDialog& dialog) {
        auto& create = static_cast<CreateConfigurationDialog&>(dialog);
        // Limited to direct children so that a line edit nested in another widget, such as the
        // VLNVEditor, is not taken for the view name.
        QLineEdit* name = create.findChild<QLineEdit*>(QString(), Qt::FindDirectChildrenOnly);
        name->setText(viewName);
        // setText() does not emit textEdited, so the slot is called directly. It leads to names
        // proposed from the view name, such as core.N.designcfg for N, and therefore comes before
        // setName(), whose name has to be the last one set.
        create.onConfNameChanged(viewName);
        if (!configurationName.isEmpty())
        {
            create.findChild<VLNVEditor*>()->setName(configurationName);
        }
        for (QRadioButton* radio : create.findChildren<QRadioButton*>())
        {
            // Radio buttons under one parent are exclusive by default, and the checked one ignores
            // setChecked(false); it is released when the button with the wanted text is checked.
            radio->setChecked(radio->text() == choice);
        }
        create.onOk();
    });
}

void tst_ConfigurationEditor::listsTheViewsOfTheOpenDesign_data()
{
    QTest::addColumn<QString>("openView");
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<bool>("removeEnabled");

    // A, B and D lead to core.design. A2 is left out because it shares A's configuration, E
    // because its configuration is not in the library, and F because its configuration is for
    // another design. C is alone with its design, and with this single entry Remove is off.
    QTest::newRow("shared design") << "A" << QStringList({"A", "B", "D"}) << true;
    QTest::newRow("design of its own") << "C" << QStringList({"C"}) << false;
}

void tst_ConfigurationEditor::listsTheViewsOfTheOpenDesign()
{
    QFETCH(QString, openView);
    open(openView);

    QTEST(itemsOf(selector()), "listed");
    QCOMPARE(selector()->currentText(), openView);
    QVERIFY(selector()->isEnabled());
    QTEST(button("Remove")->isEnabled(), "removeEnabled");
    QVERIFY(button("Add new")->isEnabled());
    QCOMPARE(button("Add new")->text(), QString("Add new\nconfiguration"));
    QCOMPARE(button("Remove")->text(), QString("Remove\nconfiguration"));

    editor_->clear();
    QCOMPARE(selector()->count(), 0);
    QVERIFY(!selector()->isEnabled());
    QVERIFY(!button("Add new")->isEnabled());
    QVERIFY(!button("Remove")->isEnabled());
    QVERIFY(!editor_->findChild<ActiveViewEditor*>()->view()->isEnabled());
}

void tst_ConfigurationEditor::lockRules_data()
{
    QTest::addColumn<QString>("openView");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("add");
    QTest::addColumn<bool>("remove");
    QTest::addColumn<bool>("table");

    QTest::newRow("unlocked") << "A" << false << true << true << true;
    // The lock turns off adding and the active view table but not removing, which here depends on
    // how many entries are listed: three for A, one for C.
    QTest::newRow("locked") << "A" << true << false << true << false;
    QTest::newRow("locked, one listed") << "C" << true << false << false << false;
    // A view that names its design directly has no configuration to keep active views in.
    QTest::newRow("no configuration") << "D" << false << true << true << false;
}

void tst_ConfigurationEditor::lockRules()
{
    QFETCH(QString, openView);
    QFETCH(bool, locked);
    open(openView);
    tab_->setProtection(locked);

    editor_->setLocked(locked);

    QTEST(button("Add new")->isEnabled(), "add");
    QTEST(button("Remove")->isEnabled(), "remove");
    QTEST(editor_->findChild<ActiveViewEditor*>()->view()->isEnabled(), "table");
}

void tst_ConfigurationEditor::pickAsksToSaveAndKeepsTheLock_data()
{
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("saveFails");
    QTest::addColumn<QString>("shown");

    // No question is asked for an unmodified tab, so this answer only fills the column and is not
    // queued.
    QTest::newRow("unmodified") << false << int(QMessageBox::NoButton) << false << "B";
    QTest::newRow("saved first") << true << int(QMessageBox::Yes) << false << "B";
    QTest::newRow("not saved") << true << int(QMessageBox::No) << false << "B";
    QTest::newRow("save failed") << true << int(QMessageBox::Yes) << true << "A";
}

void tst_ConfigurationEditor::pickAsksToSaveAndKeepsTheLock()
{
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, saveFails);
    QFETCH(QString, shown);
    open("A");
    tab_->setProtection(true);
    // The edit goes into the open configuration in every data row, while the modified flag is set
    // separately. The stored description at the end therefore shows whether a save took place.
    tab_->diagram()->getDesignConfiguration()->setDescription("edited");
    tab_->setModified(modified);
    if (saveFails)
    {
        blockFile(pathOf(design("core.design")));
    }
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    if (modified)
    {
        // Queued only when the question will come, since cleanup() fails on an unused answer.
        dialogs.answerButton(QMessageBox::StandardButton(answer));
    }
    QSignalSpy picked(editor_.data(), &ConfigurationEditor::configurationChanged);
    QList<QSharedPointer<DesignConfiguration>> reloaded;
    connect(editor_.data(), &ConfigurationEditor::designConfigurationChanged, this,
        [&reloaded](QSharedPointer<DesignConfiguration> configuration) { reloaded.append(configuration); });

    selector()->setCurrentIndex(1);

    // The signal names the picked entry even when the save then fails. The count of 1 also shows
    // that setting the selector back to A is not reported as another pick.
    QCOMPARE(picked.count(), 1);
    QCOMPARE(picked.first().first().toString(), QString("B"));
    QCOMPARE(tab_->getOpenViewName(), shown);
    QCOMPARE(selector()->currentText(), shown);
    QVERIFY(tab_->isProtected());
    if (modified)
    {
        const ScriptedUserDialogs::Request question = dialogs.requests().last();
        QCOMPARE(question.message.icon, QMessageBox::Warning);
        QCOMPARE(question.message.text, QString("Do you want to save changes to core.design?"));
        QCOMPARE(question.message.buttons, QMessageBox::Yes | QMessageBox::No);
    }
    if (saveFails)
    {
        // The edits are still in the tab.
        QCOMPARE(reloaded.count(), 0);
        QCOMPARE(tab_->diagram()->getDesignConfiguration()->getDescription(), QString("edited"));
        return;
    }
    QCOMPARE(reloaded.count(), 1);
    QCOMPARE(reloaded.first(), tab_->diagram()->getDesignConfiguration());
    QCOMPARE(tab_->diagram()->getDesignConfiguration()->getVlnv(), configuration("core.B.designcfg"));
    // Only Yes writes the edit to A's file; after No, or without a question, the stored
    // description is still empty.
    const bool saved = answer == QMessageBox::Yes;
    QCOMPARE(stored<DesignConfiguration>(*library_, configuration("core.A.designcfg"))->getDescription(),
        saved ? QString("edited") : QString());
}

void tst_ConfigurationEditor::addWritesTheChosenDocuments_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("designName");
    QTest::addColumn<QStringList>("listed");

    // With the current design N joins the views of core.design. A new or copied design is used by
    // N alone, so the list shrinks to that entry.
    QTest::newRow("use current") << "Use current design" << "core.design" << QStringList({"A", "B", "D", "N"});
    QTest::newRow("new") << "Create new design" << "core.N.design" << QStringList({"N"});
    QTest::newRow("copy") << "Copy old design to new configuration" << "core.N.design" << QStringList({"N"});
}

void tst_ConfigurationEditor::addWritesTheChosenDocuments()
{
    QFETCH(QString, choice);
    QFETCH(QString, designName);
    open("A");
    answerAdd("N", choice);
    QList<QSharedPointer<DesignConfiguration>> reloaded;
    connect(editor_.data(), &ConfigurationEditor::designConfigurationChanged, this,
        [&reloaded](QSharedPointer<DesignConfiguration> configuration) { reloaded.append(configuration); });

    button("Add new")->click();

    const QSharedPointer<DesignConfiguration> written =
        stored<DesignConfiguration>(*library_, configuration("core.N.designcfg"));
    QVERIFY(written);
    QVERIFY(QFileInfo::exists(newPathOf(configuration("core.N.designcfg"))));
    // A design file is written only when the choice asks for one; otherwise the new configuration
    // points at core.design.
    QCOMPARE(QFileInfo::exists(newPathOf(design("core.N.design"))), choice != "Use current design");
    QCOMPARE(written->getDesignRef(), design(designName));
    QCOMPARE(written->getDesignConfigImplementation(), CorvenaAttribute::HW);
    QCOMPARE(written->getVersion(), QString("3,4,0,0"));

    const QSharedPointer<Design> writtenDesign = stored<Design>(*library_, design(designName));
    QVERIFY(writtenDesign);
    const int instances = choice == "Create new design" ? 0 : 3;
    QCOMPARE(writtenDesign->getComponentInstances()->size(), instances);

    const QSharedPointer<Component> core = stored<Component>(*library_, component("core"));
    QCOMPARE(core->getHierRef("N"), configuration("core.N.designcfg"));
    QVERIFY(core->getModel()->findView("N"));

    QCOMPARE(tab_->getOpenViewName(), QString("N"));
    QVERIFY(!tab_->isProtected());
    QTEST(itemsOf(selector()), "listed");
    QCOMPARE(selector()->currentText(), QString("N"));
    QVERIFY(button("Remove")->isEnabled());
    QCOMPARE(reloaded.count(), 1);
    // overrideCursor() is null only when every override has been restored, so a busy cursor left
    // behind would show here.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_ConfigurationEditor::copyLeavesTheOpenDesignItsOwn()
{
    open("A");
    // The pointer is kept to see that copying does not touch the open object. Renaming that object
    // for the copy instead of cloning it would change its VLNV to core.N.design and fail the first
    // comparison below. The copy takes the edit from memory, while the file of core.design keeps
    // its empty description.
    const QSharedPointer<Design> openDesign = tab_->diagram()->getDesign();
    openDesign->setDescription("unsaved edit");
    answerAdd("N", "Copy old design to new configuration");

    button("Add new")->click();

    QCOMPARE(openDesign->getVlnv(), design("core.design"));
    QCOMPARE(stored<Design>(*library_, design("core.N.design"))->getDescription(), QString("unsaved edit"));
    QCOMPARE(stored<Design>(*library_, design("core.design"))->getDescription(), QString());
}

void tst_ConfigurationEditor::cancelledAddChangesNothing()
{
    open("A");
    // Reads the file in a lambda so that it is closed again before the dock runs. If it cannot be
    // opened the result is empty, and the comparison with the component's text below then fails
    // instead of passing unnoticed.
    const QByteArray before = [this] {
        QFile file(pathOf(component("core")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    ScriptedUserDialogs::current().answerDialog([](QDialog& dialog) { dialog.reject(); });

    button("Add new")->click();

    QFile file(pathOf(component("core")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
    QCOMPARE(tab_->getOpenViewName(), QString("A"));
    QCOMPARE(ScriptedUserDialogs::current().requests().last().dialogClass, QString("CreateConfigurationDialog"));
}

void tst_ConfigurationEditor::failedAddWriteLeavesEverythingAsItWas_data()
{
    QTest::addColumn<QString>("blocked");
    QTest::newRow("configuration") << "configuration";
    QTest::newRow("component") << "component";
}

void tst_ConfigurationEditor::failedAddWriteLeavesEverythingAsItWas()
{
    QFETCH(QString, blocked);
    open("A");
    const QString componentPath = pathOf(component("core"));
    QFile componentFile(componentPath);
    QVERIFY(componentFile.open(QIODevice::ReadOnly));
    const QByteArray before = componentFile.readAll();
    componentFile.close();
    blockFile(blocked == "component" ? componentPath : newPathOf(configuration("core.N.designcfg")));
    answerAdd("N", "Create new design");

    button("Add new")->click();

    // Neither the new configuration nor its design is left behind.
    QVERIFY(!QFileInfo(newPathOf(design("core.N.design"))).isFile());
    // Tested with isFile() rather than exists(), because the folder that blocks the write may
    // still stand at this path.
    QVERIFY(!QFileInfo(newPathOf(configuration("core.N.designcfg"))).isFile());
    // Cleaning up the disk is not enough: the handler must not know the documents, and the open
    // component in memory must not keep the view or its reference.
    QVERIFY(!library_->handler()->contains(configuration("core.N.designcfg")));
    QVERIFY(!library_->handler()->contains(design("core.N.design")));
    QVERIFY(!tab_->getEditedComponent()->getModel()->findView("N"));
    QVERIFY(tab_->getEditedComponent()->getHierRef("N").isEmpty());
    // When the component is the blocked document its path is now a folder, so there is no file to
    // compare.
    if (blocked != "component")
    {
        QVERIFY(componentFile.open(QIODevice::ReadOnly));
        QCOMPARE(componentFile.readAll(), before);
    }
    QCOMPARE(tab_->getOpenViewName(), QString("A"));
    QCOMPARE(itemsOf(selector()), QStringList({"A", "B", "D"}));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_ConfigurationEditor::removeDeletesWhatNothingElseUses_data()
{
    QTest::addColumn<QString>("removed");
    QTest::addColumn<bool>("configurationDeleted");
    QTest::addColumn<QStringList>("listed");

    // B's design stays for A.
    QTest::newRow("configuration only") << "B" << true << QStringList({"A", "D"});
    // D names the design that A's configuration uses.
    QTest::newRow("design named directly") << "D" << false << QStringList({"A", "B"});
}

void tst_ConfigurationEditor::removeDeletesWhatNothingElseUses()
{
    QFETCH(QString, removed);
    QFETCH(bool, configurationDeleted);
    open("A");
    selector()->setCurrentText(removed);
    QCOMPARE(tab_->getOpenViewName(), removed);
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // Cancel comes first and must leave the view in the stored component; the same click is then
    // repeated with Yes.
    dialogs.answerButton(QMessageBox::Cancel);
    button("Remove")->click();
    QVERIFY(stored<Component>(*library_, component("core"))->getModel()->findView(removed));

    dialogs.answerButton(QMessageBox::Yes);
    button("Remove")->click();

    const ScriptedUserDialogs::Request question = dialogs.requests().last();
    QCOMPARE(question.message.title, QString("Remove the configuration"));
    QCOMPARE(question.message.text, QString("Are you sure you want to remove the configuration %1?").arg(removed));
    QCOMPARE(question.message.defaultButton, QMessageBox::Cancel);

    // D has no configuration of its own, so removing it leaves B's file in place. The design file
    // stays in both data rows, because A still uses it.
    QCOMPARE(QFileInfo::exists(pathOf(configuration("core.B.designcfg"))), !configurationDeleted);
    QVERIFY(QFileInfo::exists(pathOf(design("core.design"))));
    const QSharedPointer<Component> core = stored<Component>(*library_, component("core"));
    QVERIFY(!core->getModel()->findView(removed));
    // The instantiation the view referred to stays in the component.
    QCOMPARE(core->getDesignConfigurationInstantiations()->size(), 4);
    // The one design instantiation is D_inst, added by init(), and it stays even when D is the
    // view removed.
    QCOMPARE(core->getDesignInstantiations()->size(), 1);
    QTEST(itemsOf(selector()), "listed");
    QCOMPARE(tab_->getOpenViewName(), selector()->currentText());
}

void tst_ConfigurationEditor::removeAfterAddDeletesBothAndRestoresTheLock()
{
    // C starts as the only entry, with Remove off. After the add the tab shows N over its own new
    // design, so C is no longer listed.
    open("C");
    QVERIFY(!button("Remove")->isEnabled());
    answerAdd("N", "Create new design");
    button("Add new")->click();
    QCOMPARE(itemsOf(selector()), QStringList({"N"}));
    // Enabled after every add, even for the only entry.
    QVERIFY(button("Remove")->isEnabled());
    tab_->setProtection(true);
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);

    button("Remove")->click();

    // Nothing else uses either document; the tab is left without a configuration to show.
    QVERIFY(!QFileInfo::exists(newPathOf(configuration("core.N.designcfg"))));
    QVERIFY(!QFileInfo::exists(newPathOf(design("core.N.design"))));
    QVERIFY(QFileInfo::exists(pathOf(configuration("core.C.designcfg"))));
    QVERIFY(!stored<Component>(*library_, component("core"))->getModel()->findView("N"));
    // No listed view is left to switch to, so the dock ends up empty with both buttons off,
    // although C's configuration is still in the library.
    QCOMPARE(selector()->count(), 0);
    QVERIFY(tab_->isProtected());
    QVERIFY(!button("Add new")->isEnabled());
    QVERIFY(!button("Remove")->isEnabled());
}

void tst_ConfigurationEditor::addAfterRemoveOfTheSameNameLeadsToTheNewConfiguration()
{
    open("A");
    answerAdd("N", "Use current design");
    button("Add new")->click();
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
    button("Remove")->click();
    QCOMPARE(itemsOf(selector()), QStringList({"A", "B", "D"}));

    // Removing N left its instantiation in the component. The second add uses the same view name
    // with another configuration name and has to end with one instantiation named N: with two of
    // them, the view's reference by name could lead to the old configuration.
    answerAdd("N", "Use current design", "core.N2.designcfg");
    button("Add new")->click();

    const QSharedPointer<Component> core = stored<Component>(*library_, component("core"));
    QCOMPARE(core->getHierRef("N"), configuration("core.N2.designcfg"));
    int named = 0;
    for (const QSharedPointer<DesignConfigurationInstantiation>& instantiation :
        *core->getDesignConfigurationInstantiations())
    {
        named += instantiation->name() == "N" ? 1 : 0;
    }
    QCOMPARE(named, 1);
    QCOMPARE(tab_->diagram()->getDesignConfiguration()->getVlnv(), configuration("core.N2.designcfg"));
}

void tst_ConfigurationEditor::failedRemoveWriteDeletesNothing()
{
    open("B");
    // Blocked only after the view is open, so that what fails is the write of the component during
    // the removal.
    blockFile(pathOf(component("core")));
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);

    button("Remove")->click();

    // The configuration may be deleted only once the component without B is stored. In the
    // opposite order, a failed write would leave B pointing to a configuration that no longer
    // exists.
    QVERIFY(QFileInfo::exists(pathOf(configuration("core.B.designcfg"))));
    QVERIFY(library_->handler()->contains(configuration("core.B.designcfg")));
    QCOMPARE(tab_->getEditedComponent()->getHierRef("B"), configuration("core.B.designcfg"));
    QCOMPARE(itemsOf(selector()), QStringList({"A", "B", "D"}));
    QCOMPARE(tab_->getOpenViewName(), QString("B"));
}

void tst_ConfigurationEditor::systemDesignUsesSystemViews()
{
    library_->add(makeDesign("core.sysdesign", {{"cpu_0", "reg", "uuid-cpu"}}));
    for (const QString& name : {"S1", "S2"})
    {
        QSharedPointer<DesignConfiguration> system =
            makeConfiguration("core." + name + ".sysdesigncfg", "core.sysdesign");
        system->setDesignConfigImplementation(CorvenaAttribute::SYSTEM);
        library_->add(system);
    }
    QSharedPointer<Component> core = stored<Component>(*library_, component("core"));
    QList<QSharedPointer<SystemView>> systemViews;
    for (const QString& name : {"S1", "S2"})
    {
        auto view = QSharedPointer<SystemView>::create(name);
        view->setHierarchyRef(configuration("core." + name + ".sysdesigncfg"));
        systemViews.append(view);
    }
    core->setSystemViews(systemViews);
    QVERIFY(library_->handler()->writeModelToFile(core));
    // Replaces the tab from init() after the system views are stored. The editor can stay, since
    // it has not been given a tab yet.
    tab_.reset(new SystemTestTab(library_->handler()));
    open("S1");
    QCOMPARE(itemsOf(selector()), QStringList({"S1", "S2"}));

    answerAdd("N", "Use current design");
    button("Add new")->click();

    const QSharedPointer<DesignConfiguration> written =
        stored<DesignConfiguration>(*library_, configuration("core.N.designcfg"));
    QVERIFY(written);
    QCOMPARE(written->getDesignConfigImplementation(), CorvenaAttribute::SYSTEM);
    QCOMPARE(written->getDesignRef(), design("core.sysdesign"));
    core = stored<Component>(*library_, component("core"));
    // The new view belongs to the system views only; an ordinary view of the same name must not
    // appear beside it.
    QVERIFY(core->findSystemView("N"));
    QCOMPARE(core->getHierSystemRef("N"), configuration("core.N.designcfg"));
    QVERIFY(!core->getModel()->findView("N"));
    QCOMPARE(itemsOf(selector()), QStringList({"S1", "S2", "N"}));

    selector()->setCurrentText("S2");
    ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
    button("Remove")->click();

    // S2's configuration was used by S2 alone, while the system design is still used by S1 and N.
    QVERIFY(!QFileInfo::exists(pathOf(configuration("core.S2.sysdesigncfg"))));
    QVERIFY(QFileInfo::exists(pathOf(design("core.sysdesign"))));
    QVERIFY(!stored<Component>(*library_, component("core"))->findSystemView("S2"));
    QCOMPARE(itemsOf(selector()), QStringList({"S1", "N"}));
}

QTEST_MAIN(tst_ConfigurationEditor)
#include "tst_ConfigurationEditor.moc"
