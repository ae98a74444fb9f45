/*
 * Drives a real settings dialog and compares what it shows, asks and stores with fixed
 * expectations. A test builds its own plug-in manager and dialog over the application's QSettings,
 * which init() puts back to three known values. Questions to the user go to one shared script: a
 * test queues its answers first, triggers the action, then reads the recorded requests. cleanup()
 * fails a test that leaves an answer unused, so a queued answer also checks that the question was
 * asked.
 */
#include "ScriptedUserDialogs.h"
#include "WidgetTexts.h"

#include <settings/CodeEditorSettingsPage.h>
#include <settings/CvEnvVariableSettingsPage.h>
#include <settings/GeneralSettingsPage.h>
#include <settings/SettingsDialog.h>

#include <common/DirectoryListSelector.h>
#include <common/EditableTableView.h>
#include <mainwindow/shared/HighlightStyleDesc.h>
#include <pluginhost/PluginManager.h>
#include <settings/PluginSettingsPage.h>

#include <QLineEdit>
#include <QListWidget>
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

// Syncs first, so that changes still held in memory are in the file before it is read. A file that
// cannot be opened gives the same empty result as an empty one.
QByteArray settingsFileBytes()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Looks at direct children only, so a stacked widget inside one of the pages cannot be taken for
// the dialog's own.
QStackedWidget* pages(SettingsDialog& dialog)
{
    return dialog.findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly);
}

// Finds the field by its validator: the first line edit of the page that has one. Callers rely on
// a result that is not null, so the page must keep such a field.
QLineEdit* indentWidth(SettingsDialog& dialog)
{
    for (QLineEdit* edit : dialog.findChild<CodeEditorSettingsPage*>()->findChildren<QLineEdit*>())
    {
        if (edit->validator())
        {
            return edit;
        }
    }
    return nullptr;
}

// Leaves one page that does not validate.
void spoil(SettingsDialog& dialog, const QString& page)
{
    if (page == "General")
    {
        dialog.findChild<GeneralSettingsPage*>()->findChild<QLineEdit*>()->clear();
    }
    else if (page == "Code Editor")
    {
        // setText() is not held back by the validator as typing is, so the out-of-range 0 gets
        // into the field.
        indentWidth(dialog)->setText("0");
    }
    else
    {
        auto* view = dialog.findChild<CvEnvVariableSettingsPage*>()->findChild<EditableTableView*>();
        // Emitting the view's signal asks for a new row as the user would; the variable added has
        // no name yet, which is what the page refuses.
        emit view->addItem(QModelIndex());
    }
}
}

class tst_SettingsDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void pagesInListOrder();
    void refusalStoresNothing_data();
    void refusalStoresNothing();
    void leavingAPageValidatesIt();
    void freshSettingsOfALinuxSessionLetTheUserMoveOn();
    void acceptAppliesEveryPage();
    void cancelLeavesTheFileByteForByte();
    void environmentListsActivePluginVariables();
};

void tst_SettingsDialog::initTestCase()
{
    qputenv("USERNAME", "tester");
    registerHighlightStyleType();
}

void tst_SettingsDialog::init()
{
    QSettings settings;
    settings.clear();
    // The cancel test picks a second directory and counts two, so exactly one must be stored here.
    settings.setValue("Platform/PluginsPath", QStringList{TEST_PLUGIN_ROOT "/first"});
    settings.setValue("General/Username", "alice");
    settings.setValue("Editor/IndentWidth", 4);
    dialogs().reset();
}

void tst_SettingsDialog::cleanup()
{
    QCOMPARE(dialogs().pendingAnswers(), 0);
}

void tst_SettingsDialog::pagesInListOrder()
{
    PluginManager plugins;
    QWidget window;
    // Declared last, the dialog is destroyed first; otherwise its parent window would delete an
    // object that lives on the stack.
    SettingsDialog dialog(plugins, &window);

    QCOMPARE(dialog.windowTitle(), QString("Settings"));
    QCOMPARE(dialog.parentWidget(), &window);
    QCOMPARE(dialog.pageList()->iconSize(), QSize(24, 24));
    QCOMPARE(dialog.pageList()->viewMode(), QListView::ListMode);
    QCOMPARE(itemTexts(*dialog.pageList()),
             (QStringList{"General", "Naming Policies", "Code Editor", "Component Editor Visibilities", "File Types",
                          "Plugins", "Environment variables"}));
    const QStringList classes{"GeneralSettingsPage", "NamingPolicySettingsPage", "CodeEditorSettingsPage",
                              "ComponentEditorSettingsPage", "FileTypeSettingsPage", "PluginSettingsPage",
                              "CvEnvVariableSettingsPage"};
    // Row and stack index must agree, because other tests go to a page by its number, such as 2
    // for the code editor.
    for (int row = 0; row < classes.size(); ++row)
    {
        QVERIFY(!dialog.pageList()->item(row)->icon().isNull());
        QCOMPARE(pages(dialog)->widget(row)->metaObject()->className(), qPrintable(classes.at(row)));
    }
    QCOMPARE(dialog.pageList()->currentRow(), 0);
}

// Every page validates before any applies: a refusal on a later page leaves the earlier valid
// pages unstored too.
void tst_SettingsDialog::refusalStoresNothing_data()
{
    QTest::addColumn<QString>("page");
    // The icon travels as an int, which a test data column takes without registering a type.
    QTest::addColumn<int>("icon");
    QTest::addColumn<QString>("message");

    QTest::newRow("empty user name") << "General" << int(QMessageBox::Warning) << "The user name must be set.";
    QTest::newRow("indent width 0") << "Code Editor" << int(QMessageBox::Critical)
                                    << "Please enter an indent width between 1 and 60.";
    QTest::newRow("variable without a name") << "Environment variables" << int(QMessageBox::Critical)
                                             << "All environment variables must have defined name.";
}

void tst_SettingsDialog::refusalStoresNothing()
{
    QFETCH(QString, page);
    QFETCH(int, icon);
    QFETCH(QString, message);

    // Taken before the dialog exists, so a write during its construction would show up as well.
    const QByteArray before = settingsFileBytes();
    PluginManager plugins;
    SettingsDialog dialog(plugins, nullptr);
    dialog.findChild<GeneralSettingsPage*>()->findChild<QLineEdit*>()->setText("bob");
    // Must follow the "bob" edit: in the "General" case it clears that same field, in the other
    // cases the new name stays as a valid edit that must not be stored.
    spoil(dialog, page);

    dialogs().answerButton(QMessageBox::Ok);
    dialog.accept();

    // Rejected is also the result of a dialog that has not finished, so this shows that accept()
    // stopped at the refusal.
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QCOMPARE(dialogs().requests().size(), 1);
    QCOMPARE(int(dialogs().requests().first().message.icon), icon);
    QCOMPARE(dialogs().requests().first().message.title, QString("Corvena"));
    QCOMPARE(dialogs().requests().first().message.text, message);
    QCOMPARE(dialog.pageList()->currentRow(), 0);
    QCOMPARE(settingsFileBytes(), before);
}

void tst_SettingsDialog::leavingAPageValidatesIt()
{
    PluginManager plugins;
    SettingsDialog dialog(plugins, nullptr);
    spoil(dialog, "General");

    dialogs().answerButton(QMessageBox::Ok);
    // The refused move must be undone in both places: the list selection returns to row 0 and the
    // stack stays on page 0.
    dialog.pageList()->setCurrentRow(2);
    QCOMPARE(dialog.pageList()->currentRow(), 0);
    QCOMPARE(pages(dialog)->currentIndex(), 0);
    QCOMPARE(dialogs().requests().last().message.text, QString("The user name must be set."));

    dialog.findChild<GeneralSettingsPage*>()->findChild<QLineEdit*>()->setText("bob");
    // The same move now succeeds with no answer queued, because the name is filled in again.
    dialog.pageList()->setCurrentRow(2);
    QCOMPARE(pages(dialog)->currentIndex(), 2);
    // 61 is the first value above the allowed range of 1 to 60.
    indentWidth(dialog)->setText("61");
    dialogs().answerButton(QMessageBox::Ok);
    dialog.pageList()->setCurrentRow(4);
    QCOMPARE(dialog.pageList()->currentRow(), 2);
    QCOMPARE(dialogs().requests().last().message.text, QString("Please enter an indent width between 1 and 60."));
    QVERIFY(dialog.okButton()->isEnabled());
}

// A Linux session names its user in USER, not USERNAME: with no stored user name the General page
// starts filled, and a click on another page leaves it without a question.
void tst_SettingsDialog::freshSettingsOfALinuxSessionLetTheUserMoveOn()
{
    QSettings().remove("General/Username");
    qunsetenv("USERNAME");
    qputenv("USER", "tux");
    PluginManager plugins;
    SettingsDialog dialog(plugins, nullptr);
    dialog.show();
    // The list needs its final layout before an item's rectangle can be used as a click position.
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(dialog.findChild<GeneralSettingsPage*>()->findChild<QLineEdit*>()->text(), QString("tux"));

    QListWidget* list = dialog.pageList();
    // The click goes to the viewport because visualItemRect() is given in viewport coordinates.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());

    QCOMPARE(list->currentRow(), 2);
    QCOMPARE(pages(dialog)->currentIndex(), 2);
    QVERIFY(dialogs().requests().isEmpty());
    dialog.accept();
    QCOMPARE(QSettings().value("General/Username").toString(), QString("tux"));
    // Environment variables belong to the whole process, so the value from initTestCase() is put
    // back for the tests that follow.
    qputenv("USERNAME", "tester");
}

void tst_SettingsDialog::acceptAppliesEveryPage()
{
    PluginManager plugins;
    plugins.loadPlugins({TEST_PLUGIN_ROOT "/first"});
    SettingsDialog dialog(plugins, nullptr);
    dialog.findChild<GeneralSettingsPage*>()->findChild<QLineEdit*>()->setText("bob");
    indentWidth(dialog)->setText("2");

    dialog.accept();

    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QSettings settings;
    QCOMPARE(settings.value("General/Username").toString(), QString("bob"));
    QCOMPARE(settings.value("Editor/IndentWidth").toInt(), 2);
    // This is a list holding one empty string, not an empty list.
    QCOMPARE(settings.value("Policies/InstanceNames").toStringList(), QStringList(""));
    // The test edits neither the plug-in page nor the environment page, so their keys show that
    // untouched pages are applied too.
    QVERIFY(settings.contains("PluginSettings/Test_Generator/Active"));
    QVERIFY(settings.contains("CvVariables/variableNames"));
}

void tst_SettingsDialog::cancelLeavesTheFileByteForByte()
{
    PluginManager plugins;
    plugins.loadPlugins({TEST_PLUGIN_ROOT "/first"});
    // Read after the plug-ins are loaded, so that only the dialog can account for a difference.
    const QByteArray before = settingsFileBytes();
    {
        // The inner block destroys the dialog before the file is compared, which covers writes
        // made on destruction too.
        SettingsDialog dialog(plugins, nullptr);
        dialog.findChild<GeneralSettingsPage*>()->findChild<QLineEdit*>()->setText("bob");
        indentWidth(dialog)->setText("8");
        auto* pluginPage = dialog.findChild<PluginSettingsPage*>();
        pluginPage->pluginTree()->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
        // The browse click uses up two answers, a path and a dialog that gets accepted.
        dialogs().answerPath(TEST_PLUGIN_ROOT "/include");
        dialogs().answerDialog([](QDialog& announced) { announced.accept(); });
        for (QPushButton* button : pluginPage->directorySelector()->findChildren<QPushButton*>())
        {
            if (button->toolTip() == "Browse...")
            {
                button->click();
            }
        }
        QCOMPARE(pluginPage->directorySelector()->getDirectories().size(), 2);
        dialog.reject();
    }
    QCOMPARE(settingsFileBytes(), before);
    // The manager still holds its three plug-ins, although a directory was added and a plug-in
    // unchecked before the cancel.
    QCOMPARE(plugins.getAllPlugins().size(), 3);
}

// The environment page lists what the active plug-ins ask for.
void tst_SettingsDialog::environmentListsActivePluginVariables()
{
    PluginManager plugins;
    plugins.loadPlugins({TEST_PLUGIN_ROOT "/first"});
    // Builds a new dialog per call, so the page is filled from the settings as they are at that
    // moment.
    auto variableNames = [&plugins]() {
        SettingsDialog dialog(plugins, nullptr);
        QAbstractItemModel* model =
            dialog.findChild<CvEnvVariableSettingsPage*>()->findChild<EditableTableView*>()->model();
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
        {
            names.append(model->index(row, 0).data().toString());
        }
        return names;
    };
    QCOMPARE(variableNames(), QStringList("loaded"));
    // The manager is not reloaded in between: the stored flag alone takes the plug-in's variable
    // off the list.
    QSettings().setValue("PluginSettings/Memory_Map_Header_Generator/Active", false);
    QCOMPARE(variableNames(), QStringList());
}

QTEST_MAIN(tst_SettingsDialog)
#include "tst_SettingsDialog.moc"
