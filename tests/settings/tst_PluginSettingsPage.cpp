/*
 * Checks the plug-in page against real test plug-ins in folders below TEST_PLUGIN_ROOT. init()
 * points the settings at one folder; each test builds a page, changes folders, checks or the
 * selection, and compares the tree, the panels and the settings. Folder and plug-in dialogs are
 * answered from a script queued beforehand, and cleanup() fails a test that leaves answers unused.
 * The page lists plug-ins from its own manager and touches the program's manager only on apply(),
 * so that one must outlive the page.
 */
#include "ScriptedUserDialogs.h"

#include <settings/PluginSettingsPage.h>

#include <common/DirectoryListSelector.h>
#include <pluginhost/IPlugin.h>
#include <pluginhost/PluginInfoWidget.h>
#include <pluginhost/PluginManager.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTreeWidget>
#include <QtTest>

namespace
{
ScriptedUserDialogs& dialogs()
{
    return ScriptedUserDialogs::current();
}

// The kinds with their plug-ins, as "Kind: name (version) [x]".
QStringList treeTexts(QTreeWidget* tree)
{
    QStringList texts;
    for (int kind = 0; kind < tree->topLevelItemCount(); ++kind)
    {
        QTreeWidgetItem* kindItem = tree->topLevelItem(kind);
        texts.append(kindItem->text(0));
        for (int child = 0; child < kindItem->childCount(); ++child)
        {
            QTreeWidgetItem* item = kindItem->child(child);
            texts.append("  " + item->text(0) + (item->checkState(0) == Qt::Checked ? " [x]" : " [ ]"));
        }
    }
    return texts;
}

// Plug-ins are children of the kind items, so the search has to be recursive. The text includes
// the version, which tells two versions of one plug-in apart.
QTreeWidgetItem* itemOf(PluginSettingsPage& page, const QString& text)
{
    const QList<QTreeWidgetItem*> found = page.pluginTree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

// Chooses the folder; the new-plug-ins dialog, when it comes, is answered by the script.
void browse(PluginSettingsPage& page, const QString& folder,
    const ScriptedUserDialogs::DialogScript& announcement = ScriptedUserDialogs::DialogScript())
{
    // The click below runs the dialogs before it returns, so their answers must already be
    // waiting, in the order the dialogs come: folder first, then the new plug-ins.
    dialogs().answerPath(folder);
    // Without a script no second answer is queued; an unused one would make cleanup() fail.
    if (announcement)
    {
        dialogs().answerDialog(announcement);
    }
    for (QPushButton* button : page.directorySelector()->findChildren<QPushButton*>())
    {
        if (button->toolTip() == "Browse...")
        {
            button->click();
        }
    }
}

// The texts of the information panel shown: empty for the placeholder.
QString shownInformation(PluginSettingsPage& page)
{
    for (QStackedWidget* stack : page.findChildren<QStackedWidget*>())
    {
        if (auto* information = qobject_cast<PluginInfoWidget*>(stack->currentWidget()))
        {
            QStringList texts;
            for (const QLabel* label : information->findChildren<QLabel*>())
            {
                texts.append(label->text());
            }
            return texts.join(' ');
        }
    }
    // A text that differs from the placeholder's empty one, so a missing panel cannot pass as an
    // empty panel.
    return "no information stack";
}
}

class tst_PluginSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // An answer left over means that an expected dialog never opened.
    void cleanup() { QCOMPARE(dialogs().pendingAnswers(), 0); }

    void pluginsByKind();
    void selectionShowsThePanels();
    void persistentFolders();
    void newFolderAnnouncesOnlyNewPlugins();
    void applyStoresFoldersAndActiveFlags();
    void settingsModelsMustValidate();
};

void tst_PluginSettingsPage::init()
{
    QSettings settings;
    settings.clear();
    // The macro must be a string literal, as it is joined to the folder name at compile time.
    settings.setValue("Platform/PluginsPath", QStringList{TEST_PLUGIN_ROOT "/first"});
    dialogs().reset();
}

// A plug-in of none of the kinds is not listed.
void tst_PluginSettingsPage::pluginsByKind()
{
    QSettings settings;
    settings.setValue("Platform/PluginsPath", QStringList{TEST_PLUGIN_ROOT "/first", TEST_PLUGIN_ROOT "/plain"});
    // In the key the blanks of the plug-in's name become underscores. Only this plug-in is stored
    // as inactive; the others have no flag and appear checked.
    settings.setValue("PluginSettings/Test_Analyzer/Active", false);
    PluginManager programPlugins;
    PluginSettingsPage page(settings, programPlugins);

    QVERIFY(page.pluginTree()->isHeaderHidden());
    QCOMPARE(treeTexts(page.pluginTree()),
             (QStringList{"Generators", "  Test Generator (1.0) [x]", "Source Analyzers", "  Test Analyzer (1.0) [ ]",
                          "Import Plugins", "  Memory Map  Header Generator (1.0) [x]"}));
    QVERIFY(page.pluginTree()->topLevelItem(0)->font(0).bold());
    QVERIFY(page.pluginTree()->topLevelItem(0)->isExpanded());
    QCOMPARE(page.directorySelector()->getDirectories().size(), 2);
    // Built without announcing, and from a manager of its own.
    QVERIFY(dialogs().requests().isEmpty());
    QVERIFY(programPlugins.getAllPlugins().isEmpty());
}

void tst_PluginSettingsPage::selectionShowsThePanels()
{
    QSettings settings;
    PluginManager programPlugins;
    PluginSettingsPage page(settings, programPlugins);
    QCOMPARE(shownInformation(page), QString());

    page.pluginTree()->setCurrentItem(itemOf(page, "Test Analyzer (1.0)"));
    QVERIFY(shownInformation(page).contains("Test Analyzer"));
    // Selecting a kind must bring the placeholder back and not leave the last plug-in's text
    // standing.
    page.pluginTree()->setCurrentItem(page.pluginTree()->topLevelItem(2));
    QCOMPARE(shownInformation(page), QString());
    page.pluginTree()->setCurrentItem(itemOf(page, "Test Generator (1.0)"));
    QVERIFY(shownInformation(page).contains("Generates nothing."));
}

void tst_PluginSettingsPage::persistentFolders()
{
    QSettings settings;
    settings.setValue("Platform/PluginsPath", QStringList{"Plugins", TEST_PLUGIN_ROOT "/first"});
    PluginManager programPlugins;
    PluginSettingsPage page(settings, programPlugins);
    DirectoryListSelector* selector = page.directorySelector();

    selector->view()->setCurrentIndex(selector->view()->model()->index(0, 0));
    // setCurrentIndex() does not count as a click, so the signal is sent by hand to let the
    // selector react to the chosen folder.
    emit selector->view()->clicked(selector->view()->currentIndex());
    QVERIFY(!selector->removeButton()->isEnabled());
    // click() does nothing on a disabled button, so both folders remain.
    selector->removeButton()->click();
    QCOMPARE(selector->getDirectories().size(), 2);

    page.pluginTree()->setCurrentItem(itemOf(page, "Test Analyzer (1.0)"));
    // The QPointer turns null when the panel is deleted, which lets the last check of this test
    // detect that without touching freed memory.
    QPointer<PluginInfoWidget> shown;
    for (QStackedWidget* stack : page.findChildren<QStackedWidget*>())
    {
        if (!shown)
        {
            shown = qobject_cast<PluginInfoWidget*>(stack->currentWidget());
        }
    }
    QVERIFY(shown);

    selector->view()->setCurrentIndex(selector->view()->model()->index(1, 0));
    emit selector->view()->clicked(selector->view()->currentIndex());
    selector->removeButton()->click();
    QCOMPARE(selector->getDirectories(), QStringList("Plugins"));
    // The tree follows the folders at once; the panels of the plug-ins shown before go with them.
    QCOMPARE(treeTexts(page.pluginTree()), (QStringList{"Generators", "Source Analyzers", "Import Plugins"}));
    QVERIFY(shown.isNull());
}

void tst_PluginSettingsPage::newFolderAnnouncesOnlyNewPlugins()
{
    QSettings settings;
    PluginManager programPlugins;
    PluginSettingsPage page(settings, programPlugins);
    // This change is never applied; the tree rebuilt after browsing must show the plug-in checked
    // again.
    itemOf(page, "Test Analyzer (1.0)")->setCheckState(0, Qt::Unchecked);

    QStringList announced;
    // The script runs inside browse(), while the list it captures by reference is still alive.
    // Accepting the dialog lets the click return.
    browse(page, TEST_PLUGIN_ROOT "/second", [&announced](QDialog& dialog) {
        QListWidget* list = dialog.findChild<QListWidget*>();
        for (int row = 0; row < list->count(); ++row)
        {
            announced.append(list->item(row)->text());
        }
        dialog.accept();
    });

    QCOMPARE(dialogs().requests().last().dialogClass, QString("NewPluginsDialog"));
    // The copy of the generator 1.0 in that folder is the one already listed.
    QCOMPARE(announced, QStringList("Test Generator (2.0)"));
    // Unaccepted checks go back to what is stored.
    QCOMPARE(treeTexts(page.pluginTree()),
             (QStringList{"Generators", "  Test Generator (1.0) [x]", "  Test Generator (2.0) [x]", "Source Analyzers",
                          "  Test Analyzer (1.0) [x]", "Import Plugins", "  Memory Map  Header Generator (1.0) [x]"}));

    // The same folder again adds nothing and opens no announcement: the count stays at two, the
    // seeded folder and this one.
    browse(page, TEST_PLUGIN_ROOT "/second");
    QCOMPARE(page.directorySelector()->getDirectories().size(), 2);
}

void tst_PluginSettingsPage::applyStoresFoldersAndActiveFlags()
{
    QSettings settings;
    PluginManager programPlugins;
    {
        PluginSettingsPage page(settings, programPlugins);
        itemOf(page, "Test Generator (1.0)")->setCheckState(0, Qt::Unchecked);
        page.apply();
    }
    // Each default is the opposite of the expected value, so a key that was never written fails
    // the check.
    QCOMPARE(settings.value("PluginSettings/Test_Generator/Active", true).toBool(), false);
    QCOMPARE(settings.value("PluginSettings/Test_Analyzer/Active", false).toBool(), true);
    // The listed name has two blanks between "Map" and "Header", but the key has a single
    // underscore there.
    QVERIFY(settings.value("PluginSettings/Memory_Map_Header_Generator/Saved").toBool());
    // One stored folder, unchanged on the page: the program's plug-ins stay as they were.
    QVERIFY(programPlugins.getAllPlugins().isEmpty());

    PluginSettingsPage page(settings, programPlugins);
    QVERIFY(treeTexts(page.pluginTree()).contains("  Test Generator (1.0) [ ]"));
    browse(page, TEST_PLUGIN_ROOT "/include", [](QDialog& dialog) { dialog.accept(); });
    // The added folder is on the page only; the settings get it with apply().
    QCOMPARE(settings.value("Platform/PluginsPath").toStringList(), QStringList{TEST_PLUGIN_ROOT "/first"});
    page.apply();
    // A folder below the program's is listed relative to it.
    const QString include = QDir(QFileInfo(QCoreApplication::applicationDirPath()).canonicalFilePath())
                                .relativeFilePath(QFileInfo(TEST_PLUGIN_ROOT "/include").canonicalFilePath());
    // relativeFilePath() works on the path text alone, so both ends are made canonical first;
    // otherwise a symbolic link in either could give a different result.
    QCOMPARE(settings.value("Platform/PluginsPath").toStringList(), (QStringList{TEST_PLUGIN_ROOT "/first", include}));
    // The folder list has changed this time, so apply() loads the program's manager: four
    // plug-ins, of which three are active because Test Generator 1.0 was stored as unchecked.
    QCOMPARE(programPlugins.getAllPlugins().size(), 4);
    QCOMPARE(programPlugins.getActivePlugins().size(), 3);
}

// One plug-in whose settings do not validate blocks both accepting and leaving the page, and the
// page itself opens no dialog about it.
void tst_PluginSettingsPage::settingsModelsMustValidate()
{
    QSettings settings;
    settings.setValue("PluginSettings/Memory_Map_Header_Generator/Invalid", true);
    PluginManager programPlugins;
    PluginSettingsPage page(settings, programPlugins);
    QVERIFY(!page.validate());
    QVERIFY(!page.onPageChange());
    QVERIFY(dialogs().requests().isEmpty());

    settings.setValue("PluginSettings/Memory_Map_Header_Generator/Invalid", false);
    // A new page is built on the changed flag, so its result does not depend on what the first one
    // has read.
    PluginSettingsPage valid(settings, programPlugins);
    QVERIFY(valid.validate());
}

QTEST_MAIN(tst_PluginSettingsPage)
#include "tst_PluginSettingsPage.moc"
