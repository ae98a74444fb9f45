/*
 * Checks string lists from the bare model up to the widgets around it. An empty ListManagerModel
 * still shows one placeholder row, which is not among its items. ListManager joins such a model to
 * a view and passes changes on, and DirListManagerModel colours entries by whether the directory
 * exists. DirectoryListSelector turns folders chosen in scripted dialogs into relative entries and
 * guards the persistent ones against removal.
 */
#include "support/ScriptedUserDialogs.h"

#include <common/DirListManagerModel.h>
#include <common/DirectoryListSelector.h>
#include <common/EditableListView.h>
#include <common/ListManager.h>
#include <common/ListManagerModel.h>
#include <common/UiColors.h>

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

class tst_ListManagerModel : public QObject
{
    Q_OBJECT

private slots:
    void init() { ScriptedUserDialogs::current().reset(); }

    void placeholderRowTurnsIntoTheFirstItem();
    void addingOnThePlaceholderInsertsNewItem();
    void moveItem_data();
    void moveItem();
    void missingDirectoriesShowRed();
    void managerReportsEdits();
    void directorySelectorStoresRelativePaths();
    void persistentDirectoryCannotBeRemoved();
};

// Editing the placeholder replaces it, so the row count is 1 before and after, while items() goes
// from empty to "first".
void tst_ListManagerModel::placeholderRowTurnsIntoTheFirstItem()
{
    ListManagerModel model;
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0).data().toString(), QStringLiteral("Double click to add new item."));
    QCOMPARE(model.index(0).data(Qt::ForegroundRole).value<QColor>(), UiColors::DISABLED_TEXT);
    QVERIFY(model.setData(model.index(0), "first", Qt::EditRole));
    QCOMPARE(model.items(), QStringList({"first"}));
    QCOMPARE(model.rowCount(), 1);
}

// Adding at the placeholder replaces it with the text "new item" and reports one change, not one
// for a removal and one for an insertion.
void tst_ListManagerModel::addingOnThePlaceholderInsertsNewItem()
{
    ListManagerModel model;
    QSignalSpy changed(&model, &ListManagerModel::contentChanged);
    model.addItem(model.index(0));
    QCOMPARE(model.items(), QStringList({"new item"}));
    QCOMPARE(changed.count(), 1);
}

// A target of -1 becomes an invalid index, as for a drop below the last row. From "a, b, c",
// moving row 0 onto row 2 swaps the two, while moving it to -1 shifts the others up.
void tst_ListManagerModel::moveItem_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("onto another item swaps") << 0 << 2 << QStringList({"c", "b", "a"});
    QTest::newRow("below the last row moves to the end") << 0 << -1 << QStringList({"b", "c", "a"});
    QTest::newRow("onto itself changes nothing") << 1 << 1 << QStringList({"a", "b", "c"});
}

void tst_ListManagerModel::moveItem()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QFETCH(QStringList, expected);
    ListManagerModel model({"a", "b", "c"});
    model.moveItem(model.index(from), to < 0 ? QModelIndex() : model.index(to));
    QCOMPARE(model.items(), expected);
}

// Entries are resolved against the base directory. Existence is looked up when the data is asked
// for, so creating the folder changes the colour without any call to the model.
void tst_ListManagerModel::missingDirectoriesShowRed()
{
    QTemporaryDir base;
    QVERIFY(QDir(base.path()).mkdir("there"));
    DirListManagerModel model(base.path(), {"there", "missing"});
    QCOMPARE(model.index(0).data(Qt::ForegroundRole).value<QColor>(), UiColors::REGULAR_TEXT);
    QVERIFY(!model.index(0).data(Qt::DecorationRole).isValid());
    QCOMPARE(model.index(1).data(Qt::ForegroundRole).value<QColor>(), UiColors::ERROR_TEXT);
    QVERIFY(model.index(1).data(Qt::DecorationRole).isValid());
    QVERIFY(QDir(base.path()).mkdir("missing"));
    QCOMPARE(model.index(1).data(Qt::ForegroundRole).value<QColor>(), UiColors::REGULAR_TEXT);
}

void tst_ListManagerModel::managerReportsEdits()
{
    ListManager manager("Types");
    QVERIFY(manager.items().isEmpty());
    manager.initialize({"a"});
    QSignalSpy changed(&manager, &ListManager::contentChanged);
    // Sends the view's signal by hand in place of a user action. The invalid index appends a row
    // after "a", which the next line then edits as row 1, making two changes.
    emit manager.view()->addItem(QModelIndex());
    manager.model()->setData(manager.model()->index(1), "b");
    QCOMPARE(manager.items(), QStringList({"a", "b"}));
    QCOMPARE(changed.count(), 2);
    manager.initialize({"x"});
    QCOMPARE(manager.items(), QStringList({"x"}));
}

void tst_ListManagerModel::directorySelectorStoresRelativePaths()
{
    QTemporaryDir base;
    QTemporaryDir elsewhere;
    // The canonical path is used because the temporary directory may be reached through a symbolic
    // link, and the comparisons below need the resolved spelling.
    const QString root = QFileInfo(base.path()).canonicalFilePath();
    QVERIFY(QDir(root).mkdir("plugins"));
    DirectoryListSelector selector(base.path(), {});
    QSignalSpy changed(&selector, &DirectoryListSelector::contentChanged);
    auto& dialogs = ScriptedUserDialogs::current();
    const QString outside = QFileInfo(elsewhere.path()).canonicalFilePath();
    // Of six answers three are stored: "plugins", "." for the base itself, and the outside folder
    // as an absolute path. The two repeats and the empty answer of a cancelled choice add nothing
    // and send no signal.
    for (const QString& path : {root + "/plugins", root, outside, root + "/plugins", outside, QString()})
    {
        dialogs.answerPath(path);
        // The slot is called by name, which works whatever its access level, and directly, as both
        // objects live in this thread.
        QMetaObject::invokeMethod(&selector, "addDirectory");
    }
    QCOMPARE(selector.getDirectories(), QStringList({"plugins", ".", outside}));
    QCOMPARE(changed.count(), 3);
    QCOMPARE(dialogs.requests().first().caption, QStringLiteral("Choose Directory"));
    QCOMPARE(dialogs.requests().first().directory, root);
}

// The persistent entry is protected twice: its row disables the button, and removeDirectory
// refuses it even when called past the button.
void tst_ListManagerModel::persistentDirectoryCannotBeRemoved()
{
    DirectoryListSelector selector(QDir::tempPath(), {"Plugins", "other"});
    selector.addPersistentDirectory("Plugins");
    selector.view()->setCurrentIndex(selector.view()->model()->index(0, 0));
    // setCurrentIndex does not emit clicked, so the signal is sent by hand to update the button.
    emit selector.view()->clicked(selector.view()->currentIndex());
    QVERIFY(!selector.removeButton()->isEnabled());
    QMetaObject::invokeMethod(&selector, "removeDirectory");
    QCOMPARE(selector.getDirectories().size(), 2);

    selector.view()->setCurrentIndex(selector.view()->model()->index(1, 0));
    emit selector.view()->clicked(selector.view()->currentIndex());
    QVERIFY(selector.removeButton()->isEnabled());
    selector.removeButton()->click();
    QCOMPARE(selector.getDirectories(), QStringList({"Plugins"}));
}

QTEST_MAIN(tst_ListManagerModel)
#include "tst_ListManagerModel.moc"
