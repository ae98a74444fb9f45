/*
 * Builds the "File sets" branch of the component editor tree on a real folder and checks its rows,
 * their validity on disk, how files are run or opened, and how rows follow edits on the pages.
 * Tests put files and settings into fixture_ first and then call buildTree(), which replaces the
 * model and root and stores the branch in fileSets_. Tools and editors for file types are read
 * from QSettings. Errors are observed as errorMessage signals of the model. Requests to the
 * desktop or the user end up in the shared ScriptedUserDialogs, which is reset before each test,
 * and its answers must be queued before the action that asks for them.
 */
#include "componenteditor/fileSet/FileSetFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/fileSet/FileSetEditor.h>
#include <componenteditor/fileSet/FileSetsEditor.h>
#include <componenteditor/fileSet/FileSetsModel.h>
#include <componenteditor/fileSet/FilesEditor.h>
#include <componenteditor/fileSet/FilesModel.h>
#include <componenteditor/treeStructure/ComponentEditorFileItem.h>
#include <componenteditor/treeStructure/ComponentEditorFileSetItem.h>
#include <componenteditor/treeStructure/ComponentEditorFileSetsItem.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <pluginhost/PluginManager.h>

#include <QAction>
#include <QApplication>
#include <QSignalSpy>
#include <QtTest>

class tst_FileSetItems : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void textsToolTipsAndFont();
    void validityFollowsTheDisk();
    void expandsOnlyTheFirstReference_data();
    void expandsOnlyTheFirstReference();
    void executableIsTheFirstRunnableOfTheTypes();
    void runStartsTheProgramWithTheFile();
    void failuresAreReported();
    void openItemOpensPathsAndUrls();
    void builtInEditorOpensTheSource();
    void jumpingMoveKeepsTreeRowsLikeTheList();
    void childrenFollowThePages();

private:
    // Must run before fileItem() or any use of fileSets_, since init() builds no tree.
    ComponentEditorFileSetsItem* buildTree();
    ComponentEditorFileItem* fileItem(int fileSet, int file) const;

    // Owns the component, the library and the folder on disk. Rows receive the plain address of
    // its library, so the fixture must outlive the tree.
    QScopedPointer<FileSetFixture> fixture_;
    QScopedPointer<ComponentEditorTreeModel> model_;
    QSharedPointer<ComponentEditorRootItem> root_;
    // Passed to the tree by reference, so it too has to live at least as long as the rows.
    QScopedPointer<PluginManager> plugins_;
    // Borrowed: the row belongs to the shared pointer handed to root_. It is null between tests
    // and changes with each buildTree().
    ComponentEditorFileSetsItem* fileSets_ = nullptr;
};

// The dialogs object is reached through a static call and outlives a single test, so its requests
// and queued answers are cleared first; otherwise counts such as requests().size() would include
// earlier tests.
void tst_FileSetItems::init()
{
    ScriptedUserDialogs::current().reset();
    fixture_.reset(new FileSetFixture());
    plugins_.reset(new PluginManager());
}

// Takes the tree down while the fixture and plugin manager still exist. The next init() replaces
// both, and rows still alive at that point would be left with pointers to destroyed objects.
void tst_FileSetItems::cleanup()
{
    root_.reset();
    model_.reset();
    fileSets_ = nullptr;
}

// Can be called more than once in a test. Each call discards the previous model and root, so row
// pointers taken from an earlier tree must not be used afterwards.
ComponentEditorFileSetsItem* tst_FileSetItems::buildTree()
{
    model_.reset(new ComponentEditorTreeModel(nullptr));
    root_.reset(new ComponentEditorRootItem(&fixture_->library, fixture_->component, model_.data()));
    model_->setRootItem(root_);
    fileSets_ = new ComponentEditorFileSetsItem(model_.data(), &fixture_->library, *plugins_, fixture_->component,
        QSharedPointer<ReferenceCounter>(), fixture_->finder, fixture_->parser, fixture_->formatter, root_.data());
    // The root takes over ownership; fileSets_ keeps only the raw pointer for later lookups.
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(fileSets_));
    fileSets_->setLocked(false);
    return fileSets_;
}

// Looks the row up anew on each call, so it follows rows that have moved or gone. Both indexes
// must exist; a row of another class would give null.
ComponentEditorFileItem* tst_FileSetItems::fileItem(int fileSet, int file) const
{
    return qobject_cast<ComponentEditorFileItem*>(fileSets_->child(fileSet)->child(file).data());
}

// Starts with no file sets to see the plain font, then puts the same set back and rebuilds to see
// the bold one with its child rows.
void tst_FileSetItems::textsToolTipsAndFont()
{
    fixture_->component->getFileSets()->clear();
    ComponentEditorFileSetsItem* empty = buildTree();
    QCOMPARE(empty->text(), QStringLiteral("File sets"));
    QCOMPARE(empty->getTooltip(), QStringLiteral("Contains the file sets of the component"));
    QVERIFY(!empty->getFont().bold());

    fixture_->component->getFileSets()->append(fixture_->fileSet);
    fixture_->addFile(QStringLiteral("src/top.vhd"));
    ComponentEditorFileSetsItem* item = buildTree();
    QVERIFY(item->getFont().bold());
    QCOMPARE(item->childCount(), 1);
    QCOMPARE(item->child(0)->text(), QStringLiteral("rtl"));
    QCOMPARE(item->child(0)->getTooltip(), QStringLiteral("Contains a list of files and their build commands"));
    // The row shows only the last part of the path: "src/top.vhd" becomes "top.vhd".
    QCOMPARE(fileItem(0, 0)->text(), QStringLiteral("top.vhd"));
    QCOMPARE(fileItem(0, 0)->getTooltip(), QStringLiteral("Specifies a single file associated with the file set"));
    QVERIFY(fileItem(0, 0)->canBeOpened());

    // An edit on the file page repaints the "File sets" row first, then the usual rows.
    QSignalSpy repainted(fileItem(0, 0), qOverload<ComponentEditorItem*>(&ComponentEditorItem::contentChanged));
    emit fileItem(0, 0)->editor()->contentChanged();
    // The order is part of the expectation: first the branch, then the file set. The third repaint
    // is only counted, its row is not compared.
    QCOMPARE(repainted.count(), 3);
    QCOMPARE(repainted.at(0).first().value<ComponentEditorItem*>(), static_cast<ComponentEditorItem*>(item));
    QCOMPARE(repainted.at(1).first().value<ComponentEditorItem*>(), item->child(0).data());
}

// The tree is built once and then only the disk and the dependency list change. Validity must
// therefore be worked out at each call and not be remembered from when the row was created.
void tst_FileSetItems::validityFollowsTheDisk()
{
    fixture_->write(QStringLiteral("src/top.vhd"));
    fixture_->addFile(QStringLiteral("src/top.vhd"))->getFileTypes()->append(QStringLiteral("vhdlSource"));
    // Nothing is written to disk for this entry; a file named by URL is expected to be valid
    // without a local copy.
    fixture_->addFile(QStringLiteral("https://vendor.test/ip/pkg.vhd"))->getFileTypes()->append(
        QStringLiteral("vhdlSource"));
    // The folder "src" exists because the file above was written into it, so this dependency
    // resolves.
    fixture_->fileSet->getDependencies()->append(QStringLiteral("src"));
    buildTree();
    ComponentEditorItem* set = fileSets_->child(0).data();
    QVERIFY(fileItem(0, 0)->isValid());
    QVERIFY(fileItem(0, 1)->isValid());
    QVERIFY(set->isValid());
    QVERIFY(fileSets_->isValid());

    // One file gone makes its own row, the file set and the whole branch invalid, although the
    // second file is still fine.
    QFile::remove(fixture_->componentFolder() + QStringLiteral("/src/top.vhd"));
    QVERIFY(!fileItem(0, 0)->isValid());
    QVERIFY(!set->isValid());
    QVERIFY(!fileSets_->isValid());

    // Writing the file again removes the first cause, so the unresolved dependency alone must keep
    // the set invalid.
    fixture_->write(QStringLiteral("src/top.vhd"));
    fixture_->fileSet->getDependencies()->append(QStringLiteral("missing"));
    QVERIFY(!set->isValid());

    // A component without a folder in the library finds no file at all.
    FolderLibrary homeless{QString()};
    homeless.add(fixture_->component);
    // Built by hand without model, validator or parent. The file itself is on disk again at this
    // point, so the result can only come from the library having no folder for the component.
    ComponentEditorFileItem loose(fixture_->fileSet->getFiles()->first(), nullptr, &homeless, fixture_->component,
        QSharedPointer<FileValidator>(), fixture_->finder, fixture_->parser, QSharedPointer<ReferenceCounter>(),
        nullptr);
    QVERIFY(!loose.isValid());
    QCOMPARE(loose.fileAbsolutePath(), QString());
}

// Each row pairs a text with its expansion. Only the first variable named is replaced, but at each
// place it occurs, so "$(TOOLS)/a:$(TOOLS)/b" changes twice while "$(A)/$(B)/tool" keeps "$(B)".
void tst_FileSetItems::expandsOnlyTheFirstReference_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expanded");
    QTest::newRow("parenthesised") << "$(TOOLS)/bin/sim" << "/opt/tools/bin/sim";
    QTest::newRow("bare") << "$TOOLS/bin/sim" << "/opt/tools/bin/sim";
    QTest::newRow("repeated") << "$(TOOLS)/a:$(TOOLS)/b" << "/opt/tools/a:/opt/tools/b";
    QTest::newRow("only the first of two") << "$(A)/$(B)/tool" << "/a/$(B)/tool";
    // Without the closing parenthesis the reference yields empty text even though TOOLS has a
    // value, the same result as for an unset variable.
    QTest::newRow("unclosed") << "$(TOOLS/sim" << "/sim";
    QTest::newRow("unset") << "$(NONE)/sim" << "/sim";
    QTest::newRow("no reference") << "/usr/bin/sim" << "/usr/bin/sim";
}

// The values are written to QSettings under CvVariables/<name>/value, so despite the method's name
// the process environment is not what supplies them. NONE gets no value here, which gives the
// "unset" case.
void tst_FileSetItems::expandsOnlyTheFirstReference()
{
    QFETCH(QString, text);
    QFETCH(QString, expanded);
    QSettings settings;
    settings.setValue(QStringLiteral("CvVariables/TOOLS/value"), QStringLiteral("/opt/tools"));
    settings.setValue(QStringLiteral("CvVariables/A/value"), QStringLiteral("/a"));
    settings.setValue(QStringLiteral("CvVariables/B/value"), QStringLiteral("/b"));
    QCOMPARE(ComponentEditorFileItem::expandEnvironmentVariables(text), expanded);
}

// File types are tried in their order in the file. cSource comes first but its setting is a
// folder, so the search has to go on to vhdlSource, whose program is found through the TOOLS
// variable.
void tst_FileSetItems::executableIsTheFirstRunnableOfTheTypes()
{
    const QString tool = fixture_->write(QStringLiteral("tools/run.sh"), "#!/bin/sh\n");
    // The execute bit is needed, as a script without it would not count as runnable.
    QFile(tool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSharedPointer<File> file = fixture_->addFile(QStringLiteral("a.c"));
    file->getFileTypes()->append({QStringLiteral("cSource"), QStringLiteral("vhdlSource")});
    buildTree();
    ComponentEditorFileItem* item = fileItem(0, 0);
    QCOMPARE(item->getActions().at(2)->text(), QStringLiteral("Run"));
    // No program has been set for either type yet, so "Run" is listed but disabled.
    QVERIFY(!item->getActions().at(2)->isEnabled());

    QSettings settings;
    // A folder passes the executable test of the file system, yet it is no program.
    settings.setValue(QStringLiteral("FileTypes/cSource/Executable"), fixture_->componentFolder());
    // TOOLS is the script's own folder, so "$(TOOLS)/run.sh" expands to exactly the path in tool.
    settings.setValue(QStringLiteral("CvVariables/TOOLS/value"), QFileInfo(tool).path());
    settings.setValue(QStringLiteral("FileTypes/vhdlSource/Executable"), QStringLiteral("$(TOOLS)/run.sh"));
    QCOMPARE(item->getExecutable(), tool);
    // The list is fetched again because the enabled state of "Run" reflects the settings at the
    // time of the call.
    const QList<QAction*> actions = item->getActions();
    QStringList texts;
    for (QAction* action : actions)
    {
        texts << action->text();
    }
    QCOMPARE(texts, QStringList({"Edit", "Edit/Run with...", "Run", "Open Containing Folder"}));
    QVERIFY(actions.at(2)->isEnabled());

    // Without the variable the setting expands to "/run.sh", which is no longer the script, so
    // "Run" must be disabled again.
    settings.remove(QStringLiteral("CvVariables"));
    QVERIFY(!item->getActions().at(2)->isEnabled());
}

// A small script stands in for the tool and writes its first argument to a file, which lets the
// test read back exactly what the program was given.
void tst_FileSetItems::runStartsTheProgramWithTheFile()
{
    const QString output = fixture_->folder.path() + QStringLiteral("/argument.txt");
    const QString tool = fixture_->write(QStringLiteral("tools/record.sh"),
        QByteArray("#!/bin/sh\nprintf '%s' \"$1\" > '") + output.toUtf8() + "'\n");
    QFile(tool).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // The space, semicolon and "$(x)" would be split or interpreted by a shell, and "$(x)" also
    // looks like a variable reference. The name has to reach the program as one unchanged
    // argument.
    fixture_->write(QStringLiteral("src/with space;$(x).vhd"));
    QSharedPointer<File> file = fixture_->addFile(QStringLiteral("src/with space;$(x).vhd"));
    file->getFileTypes()->append(QStringLiteral("vhdlSource"));
    QSettings().setValue(QStringLiteral("FileTypes/vhdlSource/Executable"), tool);
    buildTree();
    QSignalSpy errors(model_.data(), &ComponentEditorTreeModel::errorMessage);
    fileItem(0, 0)->run();
    // The program runs in its own process, so the result is polled for. The size is tested instead
    // of existence because the shell creates the file empty before printf fills it.
    QTRY_VERIFY(QFileInfo(output).size() > 0);
    QFile written(output);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), fileItem(0, 0)->fileAbsolutePath());
    QCOMPARE(errors.count(), 0);

    // "Edit/Run with..." runs the chosen program the same way.
    QFile::remove(output);
    // The answer is queued before openWith(), which asks for the program while it runs. The old
    // output was deleted above, so a new file proves a second start.
    ScriptedUserDialogs::current().answerPath(tool);
    fileItem(0, 0)->openWith();
    QCOMPARE(ScriptedUserDialogs::current().requests().first().caption, QStringLiteral("Select Application"));
    QTRY_VERIFY(QFile::exists(output));
}

// Goes through the failures in turn on one spy, so the expected counts build up from 1 to 3 and a
// step that must stay silent leaves the count as it was.
void tst_FileSetItems::failuresAreReported()
{
    QSharedPointer<File> file = fixture_->addFile(QStringLiteral("a.vhd"));
    file->getFileTypes()->append(QStringLiteral("vhdlSource"));
    buildTree();
    QSignalSpy errors(model_.data(), &ComponentEditorTreeModel::errorMessage);
    // No program has been set for vhdlSource in this test, so nothing can be started and the
    // message says so.
    fileItem(0, 0)->run();
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.last().first().toString(), QStringLiteral("No executable set for file type(s)."));

    // The script exists and may be executed, so it is accepted as a program, but its interpreter
    // does not exist and the start itself fails. The message has to contain the path of the
    // program.
    const QString broken = fixture_->write(QStringLiteral("tools/broken.sh"), "#!/nonexistent/interpreter\n");
    QFile(broken).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QSettings().setValue(QStringLiteral("FileTypes/vhdlSource/Executable"), broken);
    fileItem(0, 0)->run();
    QCOMPARE(errors.count(), 2);
    QVERIFY(errors.last().first().toString().contains(broken));

    // A program that is not chosen, or no program, starts nothing and says nothing.
    auto& dialogs = ScriptedUserDialogs::current();
    dialogs.answerPath(fixture_->componentFolder());
    fileItem(0, 0)->openWith();
    QCOMPARE(errors.count(), 2);

    // The desktop could not open the file.
    dialogs.setFailOnUnexpected(false);
    fileItem(0, 0)->openItem();
    QCOMPARE(errors.count(), 3);
    QVERIFY(errors.last().first().toString().contains(QStringLiteral("a.vhd")));
    dialogs.reset();
}

// Expects three requests in the order of the calls: the local file, the web address and the folder
// of the local file.
void tst_FileSetItems::openItemOpensPathsAndUrls()
{
    fixture_->write(QStringLiteral("src/top.vhd"));
    fixture_->addFile(QStringLiteral("src/top.vhd"));
    fixture_->addFile(QStringLiteral("https://vendor.test/ip/pkg.vhd"));
    buildTree();
    QSignalSpy errors(model_.data(), &ComponentEditorTreeModel::errorMessage);
    auto& dialogs = ScriptedUserDialogs::current();
    // One answer for each of the three requests below; a further request would find none left.
    for (int i = 0; i < 3; ++i)
    {
        dialogs.answerPath(QString());
    }
    fileItem(0, 0)->openItem();
    fileItem(0, 1)->openItem();
    emit fileItem(0, 0)->getActions().at(3)->trigger();
    QCOMPARE(dialogs.requests().size(), 3);
    // A relative file name is resolved against the component's folder and turned into a file URL,
    // while the web address below must pass through unchanged.
    QCOMPARE(dialogs.requests().at(0).url,
        QUrl::fromLocalFile(fixture_->componentFolder() + QStringLiteral("/src/top.vhd")));
    QCOMPARE(dialogs.requests().at(1).url, QUrl(QStringLiteral("https://vendor.test/ip/pkg.vhd")));
    QCOMPARE(dialogs.requests().at(2).url, QUrl::fromLocalFile(fixture_->componentFolder() + QStringLiteral("/src")));
    QCOMPARE(errors.count(), 0);

    // A file named by URL has no folder to open.
    fileItem(0, 1)->getActions().at(3)->trigger();
    // The count stays at 3: the failure is reported before the desktop is asked for anything.
    QCOMPARE(dialogs.requests().size(), 3);
    QCOMPARE(errors.count(), 1);
}

// The first type, "user", turns the built-in editor off and the second, "cSource", turns it on.
// One type that allows it is enough, whatever its position.
void tst_FileSetItems::builtInEditorOpensTheSource()
{
    QSharedPointer<File> file = fixture_->addFile(QStringLiteral("src/main.c"));
    file->getFileTypes()->append({QStringLiteral("user"), QStringLiteral("cSource")});
    QSettings().setValue(QStringLiteral("FileTypes/user/EditInCorvena"), false);
    QSettings().setValue(QStringLiteral("FileTypes/cSource/EditInCorvena"), true);
    buildTree();
    QSignalSpy opened(model_.data(), &ComponentEditorTreeModel::openCSource);
    QVERIFY(fileItem(0, 0)->usesBuiltInEditor());
    fileItem(0, 0)->openItem();
    QCOMPARE(opened.count(), 1);
    // The signal carries the absolute path, not the name relative to the component.
    QCOMPARE(opened.first().first().toString(), fixture_->componentFolder() + QStringLiteral("/src/main.c"));
    // With the built-in editor in charge, the desktop must not be asked as well.
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

// Moves files over more than one position at a time and after each move compares the row texts
// with the names in the file set, so tree and list cannot drift apart unnoticed.
void tst_FileSetItems::jumpingMoveKeepsTreeRowsLikeTheList()
{
    for (const char* name : {"a.vhd", "b.vhd", "c.vhd", "d.vhd"})
    {
        fixture_->addFile(QString::fromLatin1(name));
    }
    buildTree();
    ComponentEditorItem* set = fileSets_->child(0).data();
    auto* page = qobject_cast<FileSetEditor*>(set->editor());
    QVERIFY(page);
    FilesModel* files = page->filesEditor()->model();
    // Row texts can be compared directly with the file names only because these names have no
    // folder part, which a row would leave out.
    auto treeRows = [set]() {
        QStringList rows;
        for (int i = 0; i < set->childCount(); ++i)
        {
            rows << set->child(i)->text();
        }
        return rows;
    };
    files->onMoveItem(files->index(0, 0), files->index(2, 0));
    QCOMPARE(treeRows(), fixture_->fileSet->getFileNames());
    files->onMoveItem(files->index(3, 0), files->index(0, 0));
    QCOMPARE(treeRows(), fixture_->fileSet->getFileNames());
    // The invalid index stands for a move without a target row; the tree must agree with the list
    // after that too.
    files->onMoveItem(files->index(1, 0), QModelIndex());
    QCOMPARE(treeRows(), fixture_->fileSet->getFileNames());
    // Tree and list would also agree if nothing had moved, so the final order is fixed here: a, b,
    // c, d has become d, a, c, b.
    QCOMPARE(fixture_->fileSet->getFileNames(), QStringList({"d.vhd", "a.vhd", "c.vhd", "b.vhd"}));
}

// Changes files and file sets in three ways, through a file set's page, through the component's
// data and through the summary page, and expects matching rows each time.
void tst_FileSetItems::childrenFollowThePages()
{
    fixture_->addFile(QStringLiteral("a.vhd"));
    QSharedPointer<FileSet> second(new FileSet(QStringLiteral("sim")));
    fixture_->component->getFileSets()->append(second);
    buildTree();
    QSignalSpy refresh(fileSets_, &ComponentEditorFileSetsItem::refreshDependencyModel);

    // A file removed on a file set page takes its row and refreshes the dependency view.
    auto* setPage = qobject_cast<FileSetEditor*>(fileSets_->child(0)->editor());
    setPage->filesEditor()->model()->onRemoveItem(setPage->filesEditor()->model()->index(0, 0));
    QCOMPARE(fileSets_->child(0)->childCount(), 0);
    // The spy was connected after the tree was built, so this one signal comes from the removal
    // alone.
    QCOMPARE(refresh.count(), 1);

    // A file that the analysis added to the second set gets its row there, found by identity.
    QSharedPointer<File> scanned(new File(QStringLiteral("a.vhd")));
    // Appending to the list directly tells the tree nothing; the row appears only once onFileAdded
    // is called with that file.
    second->getFiles()->append(scanned);
    File lookalike(QStringLiteral("a.vhd"));
    // The object has the same name as the added file but is in no file set, so it must get no row.
    // The call by name returns false if no such slot exists, which QVERIFY turns into a failure.
    QVERIFY(QMetaObject::invokeMethod(fileSets_, "onFileAdded", Q_ARG(File*, &lookalike)));
    QCOMPARE(fileSets_->child(1)->childCount(), 0);
    QVERIFY(QMetaObject::invokeMethod(fileSets_, "onFileAdded", Q_ARG(File*, scanned.data())));
    QCOMPARE(fileSets_->child(1)->childCount(), 1);

    // A file set added in the summary gets a row before the selected one.
    auto* summary = qobject_cast<FileSetsEditor*>(fileSets_->editor());
    QVERIFY(summary);
    // Index 1 is the row of "sim". The new set is inserted there and pushes "sim" to index 2, so
    // the tree has three children with "sim" last.
    summary->model()->onAddItem(summary->model()->index(1, 0));
    QCOMPARE(fileSets_->childCount(), 3);
    QCOMPARE(fileSets_->child(2)->text(), QStringLiteral("sim"));
}

// Provides the QApplication and event loop support that the editor widgets and the polling macros
// rely on.
QTEST_MAIN(tst_FileSetItems)
#include "tst_FileSetItems.moc"
