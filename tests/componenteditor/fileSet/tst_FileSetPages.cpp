/*
 * Checks the editor pages for file sets and files from the user's side: typing, clicking, browsing
 * and showing a page, with the effect read back from the component. File dialogs are answered by a
 * script that a test fills before it triggers the dialog and can inspect afterwards. Tests on the
 * whole file sets page also run the dependency scan, which goes on after the call that started it,
 * so they wait for its end before they compare anything that the scan could alter.
 */
#include "FileSetFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/BasicLineContentMatcher.h>
#include <common/DirListManager.h>
#include <common/EditableListView.h>
#include <common/ListManagerModel.h>
#include <componenteditor/dependencies/FileDependencyEditor.h>
#include <componenteditor/dependencies/FileDependencyModel.h>
#include <componenteditor/fileSet/FileBuildCommand.h>
#include <componenteditor/fileSet/FileEditor.h>
#include <componenteditor/fileSet/FileGeneralEditor.h>
#include <componenteditor/fileSet/FileNameEditor.h>
#include <componenteditor/fileSet/FileSetEditor.h>
#include <componenteditor/fileSet/FileSetsEditor.h>
#include <componenteditor/fileSet/FileSetsModel.h>
#include <componenteditor/fileSet/FileTypeEditor.h>
#include <componenteditor/fileSet/FileTypeEditorDelegate.h>
#include <componenteditor/fileSet/FilesEditor.h>
#include <componenteditor/fileSet/FilesView.h>
#include <componenteditor/fileSet/GroupManager.h>
#include <componenteditor/fileSet/GroupManagerDelegate.h>
#include <docmodel/common/FileTypes.h>
#include <docmodel/component/BuildCommand.h>
#include <pluginhost/PluginManager.h>

#include <QCheckBox>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

// The pages are built on a fresh fixture in each test that edits one. Where a page offers no
// direct way to act as the user, the test emits the signal of the inner widget itself.
class tst_FileSetPages : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The scripted dialogs are shared by the whole
    // program, so without the reset, requests().first() could belong to an earlier test.
    void init() { ScriptedUserDialogs::current().reset(); }

    void browsedFilesAreAppendedRelative();
    void fileListMenuHasNoCut();
    void groupEditsReachTheFileSet();
    void suggestions_data();
    void suggestions();
    void fileTypeSuggestionsFollowTheSettings();

    void buildCommandFollowsItsFields();
    void buildCommandWithOnlyATargetIsKeptUntilCleared();
    void browsedTargetIsRelativeAndMayNotExist();
    void refreshShowsOutsideChangesWithoutReportingThem();
    void logicalNameAndDefaultFlagAreStoredTogether();
    void fileTypeListReplacesTheFilesTypes();

    void firstShowScansOnce_data();
    void firstShowScansOnce();
    void tableEditRefreshesTheDependencyEditor();
    void onlyTheUsersAnalysisRecordsHashesOfFilesAtHand();
};

// Paths chosen in the dialog are absolute and are stored relative to the component's folder. A
// chosen path that does not exist is left out, so two of the three are added.
void tst_FileSetPages::browsedFilesAreAppendedRelative()
{
    FileSetFixture fixture;
    const QString first = fixture.write(QStringLiteral("src/a.vhd"));
    const QString second = fixture.write(QStringLiteral("b.v"));
    FilesEditor editor(fixture.component, fixture.fileSet, &fixture.library);
    QSignalSpy added(&editor, &FilesEditor::fileAdded);
    auto& dialogs = ScriptedUserDialogs::current();
    // The answer has to be in place before the signal is emitted, because the dialog is asked for
    // during the emit.
    dialogs.answerPaths({first, second, fixture.componentFolder() + QStringLiteral("/gone.vhd")});
    emit editor.view()->addItemByBrowsing();

    QCOMPARE(dialogs.requests().size(), 1);
    QCOMPARE(dialogs.requests().first().kind, ScriptedUserDialogs::OpenFiles);
    QCOMPARE(dialogs.requests().first().caption, QStringLiteral("Select files to add."));
    QCOMPARE(dialogs.requests().first().directory, fixture.componentFolder() + QStringLiteral("/timer.xml"));
    QCOMPARE(fixture.fileSet->getFileNames(), QStringList({"src/a.vhd", "b.v"}));
    QCOMPARE(added.count(), 2);

    // An empty answer stands for a cancelled dialog and adds nothing.
    dialogs.answerPaths(QStringList());
    emit editor.view()->addItemByBrowsing();
    QCOMPARE(fixture.fileSet->getFiles()->size(), 2);
}

void tst_FileSetPages::fileListMenuHasNoCut()
{
    FileSetFixture fixture;
    fixture.addFile(QStringLiteral("a.vhd"));
    FilesEditor editor(fixture.component, fixture.fileSet, &fixture.library);
    editor.resize(600, 300);
    editor.show();
    // The position of a cell is known once the window has been laid out, so the test waits before
    // it asks for the cell's rectangle.
    QVERIFY(QTest::qWaitForWindowExposed(&editor));
    FilesView* view = editor.view();
    // The caller owns the returned menu, hence the scoped pointer.
    QScopedPointer<QMenu> onCell(view->createContextMenu(view->visualRect(view->model()->index(0, 1)).center()));
    QStringList texts;
    for (QAction* action : onCell->actions())
    {
        if (!action->isSeparator())
        {
            texts << action->text();
        }
    }
    QCOMPARE(texts.first(), QStringLiteral("Add file(s)..."));
    QVERIFY(!texts.join(QLatin1Char('|')).contains(QStringLiteral("Cut")));
    // Separators were skipped above, so these are eight real actions. The count of 6 below
    // includes separators.
    QCOMPARE(texts.size(), 8);
    // This point lies near the lower right corner of the 600 by 300 editor, away from the single
    // row, so entries that need a cell are missing.
    QScopedPointer<QMenu> offCell(view->createContextMenu(QPoint(590, 290)));
    QCOMPARE(offCell->actions().size(), 6);
}

void tst_FileSetPages::groupEditsReachTheFileSet()
{
    FileSetFixture fixture;
    fixture.fileSet->getGroups()->append(QStringLiteral("simulation"));
    FileSetEditor page(&fixture.library, fixture.component, fixture.fileSet, fixture.finder, fixture.parser,
        fixture.formatter);
    page.refresh();
    QCOMPARE(page.groupManager()->items(), QStringList({"simulation"}));
    QSignalSpy changed(&page, &FileSetEditor::contentChanged);
    // Filling the list does not itself report a change; the signal emitted next does, which is why
    // the page's signal is counted once.
    page.groupManager()->initialize({"sourceFiles", "documentation"});
    emit page.groupManager()->contentChanged();
    QCOMPARE(*fixture.fileSet->getGroups(), QStringList({"sourceFiles", "documentation"}));
    QCOMPARE(changed.count(), 1);
}

// Suggestions match at the start of the word and ignore case. "s" does not offer generatedFiles,
// although that name contains the letter.
void tst_FileSetPages::suggestions_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("offered");
    QTest::newRow("s") << "s" << QStringList({"simulation", "sourceFiles"});
    QTest::newRow("capitals") << "GEN" << QStringList({"generatedFiles"});
    QTest::newRow("nothing") << "x" << QStringList();
}

void tst_FileSetPages::suggestions()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, offered);
    QCOMPARE(GroupManagerDelegate::groupSuggestions().size(), 6);
    QCOMPARE(BasicLineContentMatcher::matchingItems(typed, GroupManagerDelegate::groupSuggestions()),
        offered);
}

// With no file types in the settings, the full standard list is offered. As soon as the settings
// define one, they replace the standard list and are not merged with it.
void tst_FileSetPages::fileTypeSuggestionsFollowTheSettings()
{
    // Not used directly, but its constructor clears the file type settings that this test depends
    // on.
    FileSetFixture fixture;
    const QStringList standard = FileTypeEditorDelegate::fileTypeSuggestions();
    QCOMPARE(standard.size(), FileTypes::FILE_TYPE_COUNT);
    QCOMPARE(standard.first(), QStringLiteral("asmSource"));
    QSettings().setValue(QStringLiteral("FileTypes/tclSource/Extensions"), QStringLiteral("tcl"));
    QCOMPARE(FileTypeEditorDelegate::fileTypeSuggestions(), QStringList({"tclSource"}));
}

// A file has a build command just as long as at least one field of the box is filled in. The first
// letter typed attaches one to the file, and emptying the last field takes it away again.
void tst_FileSetPages::buildCommandFollowsItsFields()
{
    FileSetFixture fixture;
    QSharedPointer<File> file = fixture.addFile(QStringLiteral("a.c"));
    FileBuildCommand box(file, fixture.componentFolder(), fixture.finder, fixture.parser);
    QSignalSpy changed(&box, &FileBuildCommand::contentChanged);
    QVERIFY(!file->getBuildCommand());

    QTest::keyClicks(box.commandEdit(), QStringLiteral("g"));
    QVERIFY(file->getBuildCommand());
    QCOMPARE(file->getBuildCommand()->getCommand(), QStringLiteral("g"));
    QTest::keyClicks(box.flagsEdit(), QStringLiteral("-O"));
    QCOMPARE(file->getBuildCommand()->getFlags(), QStringLiteral("-O"));

    box.commandEdit()->selectAll();
    QTest::keyClick(box.commandEdit(), Qt::Key_Backspace);
    // The flags still hold "-O", so emptying the command alone must not remove the build command.
    QVERIFY(file->getBuildCommand());
    box.flagsEdit()->selectAll();
    QTest::keyClick(box.flagsEdit(), Qt::Key_Backspace);
    QVERIFY(!file->getBuildCommand());

    // The free command takes up again where it was left.
    QTest::keyClicks(box.commandEdit(), QStringLiteral("cc"));
    QCOMPARE(file->getBuildCommand()->getCommand(), QStringLiteral("cc"));
    // One change is counted for each key press: one for "g", two for "-O", two for the deletions
    // and two for "cc".
    QCOMPARE(changed.count(), 7);
}

// A target name alone is enough to keep a build command, even when the user leaves the field
// without editing it.
void tst_FileSetPages::buildCommandWithOnlyATargetIsKeptUntilCleared()
{
    FileSetFixture fixture;
    QSharedPointer<File> file = fixture.addFile(QStringLiteral("a.c"));
    QSharedPointer<BuildCommand> command(new BuildCommand());
    command->setTargetName(QStringLiteral("a.o"));
    file->setBuildcommand(command);
    FileBuildCommand box(file, fixture.componentFolder(), fixture.finder, fixture.parser);
    QCOMPARE(box.targetEdit()->text(), QStringLiteral("a.o"));
    // Setting or clearing the text from code does not emit editingFinished, so the test sends it
    // by hand, as if the user had left the field.
    emit box.targetEdit()->editingFinished();
    // Compares pointers: the file must keep the same command object, not receive a new one with
    // equal content.
    QCOMPARE(file->getBuildCommand(), command);
    box.targetEdit()->clear();
    emit box.targetEdit()->editingFinished();
    QVERIFY(!file->getBuildCommand());
}

// A target is the result of a build, so a file that does not exist yet is accepted, unlike in the
// file list.
void tst_FileSetPages::browsedTargetIsRelativeAndMayNotExist()
{
    FileSetFixture fixture;
    QSharedPointer<File> file = fixture.addFile(QStringLiteral("a.c"));
    FileBuildCommand box(file, fixture.componentFolder(), fixture.finder, fixture.parser);
    auto& dialogs = ScriptedUserDialogs::current();
    dialogs.answerPath(fixture.componentFolder() + QStringLiteral("/src/out.o"));
    box.browseButton()->click();
    QCOMPARE(dialogs.requests().first().caption, QStringLiteral("Set a target file"));
    QCOMPARE(dialogs.requests().first().directory, fixture.componentFolder());
    QCOMPARE(file->getBuildCommand()->getTargetName(), QStringLiteral("src/out.o"));

    // Cancelling the dialog must keep the earlier target and not overwrite it with an empty one.
    dialogs.answerPath(QString());
    box.browseButton()->click();
    QCOMPARE(file->getBuildCommand()->getTargetName(), QStringLiteral("src/out.o"));
}

// refresh() copies the file's present state into the widgets. Filling a widget can emit the same
// signals as typing, so the page has to hold them back, or showing a change made elsewhere would
// count as an edit by the user.
void tst_FileSetPages::refreshShowsOutsideChangesWithoutReportingThem()
{
    FileSetFixture fixture;
    QSharedPointer<File> file = fixture.addFile(QStringLiteral("src/a.vhd"));
    file->getDependencies()->append(QStringLiteral("src"));
    FileEditor page(&fixture.library, fixture.component, file, fixture.finder, fixture.parser);
    QSignalSpy changed(&page, &FileEditor::contentChanged);
    file->setDescription(QStringLiteral("changed elsewhere"));
    file->getExportedNames()->append(QStringLiteral("pkg"));
    page.refresh();
    QCOMPARE(page.nameEditor()->findChild<QPlainTextEdit*>()->toPlainText(), QStringLiteral("changed elsewhere"));
    QCOMPARE(page.exportedNames()->items(), QStringList({"pkg"}));
    QCOMPARE(page.dependencies()->items(), QStringList({"src"}));
    QCOMPARE(changed.count(), 0);

    // The same widget does report after the refresh, which shows that its signals were held back
    // for the refresh alone.
    page.nameEditor()->findChild<QPlainTextEdit*>()->setPlainText(QStringLiteral("typed"));
    QCOMPARE(file->getDescription(), QStringLiteral("typed"));
    QCOMPARE(changed.count(), 1);

    for (QPushButton* button : {page.editButton(), page.runButton(), page.folderButton()})
    {
        // An icon whose image cannot be loaded yields a null pixmap, and the message then names
        // the button concerned.
        QVERIFY2(!button->icon().pixmap(16, 16).isNull(), qPrintable(button->text()));
    }
}

// Clicking the default box must store the flag together with the name in the line edit, so that
// neither overwrites the other.
void tst_FileSetPages::logicalNameAndDefaultFlagAreStoredTogether()
{
    FileSetFixture fixture;
    QSharedPointer<File> file = fixture.addFile(QStringLiteral("a.vhd"));
    FileGeneralEditor box(nullptr, file);
    // Set before the spy exists, so the count of 2 covers the two clicks and nothing else.
    box.findChild<QLineEdit*>()->setText(QStringLiteral("work"));
    QSignalSpy changed(&box, &FileGeneralEditor::contentChanged);
    const QList<QCheckBox*> boxes = box.findChildren<QCheckBox*>();
    // The boxes are picked by position below, so a box added or removed has to fail here first.
    // The first is the default flag of the logical name, the third marks an include file.
    QCOMPARE(boxes.size(), 4);
    boxes.first()->click();
    QVERIFY(file->isLogicalNameDefault());
    QCOMPARE(file->getLogicalName(), QStringLiteral("work"));
    boxes.at(2)->click();
    QVERIFY(file->isIncludeFile());
    QCOMPARE(changed.count(), 2);
}

// The type editor writes straight into the file's own list, so the list object stays the same
// while its content is replaced.
void tst_FileSetPages::fileTypeListReplacesTheFilesTypes()
{
    FileSetFixture fixture;
    QSharedPointer<File> file = fixture.addFile(QStringLiteral("a.vhd"));
    file->getFileTypes()->append(QStringLiteral("vhdlSource"));
    const QSharedPointer<QStringList> types = file->getFileTypes();
    FileEditor page(&fixture.library, fixture.component, file, fixture.finder, fixture.parser);
    FileTypeEditor* typeEditor = page.fileTypeEditor();
    QCOMPARE(typeEditor->items(), QStringList({"vhdlSource"}));
    // This editor takes its items from the file and ignores the ones passed in, so the list still
    // shows vhdlSource.
    typeEditor->initialize({"ignored"});
    QCOMPARE(typeEditor->items(), QStringList({"vhdlSource"}));
    QCOMPARE(typeEditor->view()->property("mandatoryField").toBool(), true);

    QSignalSpy changed(&page, &FileEditor::contentChanged);
    // Changing the items in the model does not tell the editor that the user is done, so
    // contentChanged is emitted by hand. That is when the types reach the file.
    typeEditor->model()->setItems({"vhdlSource-93", "user"});
    emit typeEditor->contentChanged();
    QCOMPARE(*file->getFileTypes(), QStringList({"vhdlSource-93", "user"}));
    QCOMPARE(file->getFileTypes(), types);
    QCOMPARE(changed.count(), 1);
}

// A locked page still has to scan, since it shows the dependencies too, so both states expect the
// same count.
void tst_FileSetPages::firstShowScansOnce_data()
{
    QTest::addColumn<bool>("locked");
    QTest::newRow("editable") << false;
    QTest::newRow("locked") << true;
}

void tst_FileSetPages::firstShowScansOnce()
{
    QFETCH(bool, locked);
    FileSetFixture fixture;
    PluginManager plugins;
    FileSetsEditor page(fixture.component, &fixture.library, plugins, fixture.finder);
    page.setProtection(locked);
    QSignalSpy scans(page.dependencyEditor(), &FileDependencyEditor::scanStarted);
    QSignalSpy help(&page, &FileSetsEditor::helpUrlRequested);
    // Hiding and showing the page again must not start a second scan.
    page.show();
    page.hide();
    page.show();
    QCOMPARE(scans.count(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/filesets.html"));
    QCOMPARE(page.isEnabled(), !locked);
    // The scan may still be running here; waiting lets it end before the page, the plugins and the
    // temporary folder are destroyed.
    QTRY_VERIFY(!page.dependencyEditor()->isScanning());
}

// An edit in the file sets table must reach the dependency editor, because both show the same file
// sets.
void tst_FileSetPages::tableEditRefreshesTheDependencyEditor()
{
    FileSetFixture fixture;
    fixture.write(QStringLiteral("src/a.vhd"));
    fixture.addFile(QStringLiteral("src/a.vhd"));
    PluginManager plugins;
    FileSetsEditor page(fixture.component, &fixture.library, plugins, fixture.finder);
    page.show();
    // The first scan fills the dependency rows. If it were still running, its own changes could be
    // counted as the result of the edit below.
    QTRY_VERIFY(!page.dependencyEditor()->isScanning());
    QVERIFY(page.dependencyEditor()->getModel()->rowCount() > 0);
    QSignalSpy pageChanged(&page, &FileSetsEditor::contentChanged);
    QSignalSpy added(&page, &FileSetsEditor::childAdded);
    QSignalSpy dependencyRows(page.dependencyEditor()->getModel(), &QAbstractItemModel::dataChanged);
    page.model()->setData(page.model()->index(0, FileSetsModel::NAME), QStringLiteral("renamed"));
    QCOMPARE(pageChanged.count(), 1);
    // Renaming the file set refreshes the dependency rows in one step, not once for each file.
    QCOMPARE(dependencyRows.count(), 1);
    // An invalid index appends, so the new file set is reported at row 1, behind the fixture's
    // own.
    emit page.view()->addItem(QModelIndex());
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toInt(), 1);
}

// Opening the page and asking for an analysis both scan the files, but they differ in effect: the
// scan on show must leave the component untouched, or merely looking at the page would mark it as
// modified.
void tst_FileSetPages::onlyTheUsersAnalysisRecordsHashesOfFilesAtHand()
{
    FileSetFixture fixture;
    fixture.write(QStringLiteral("src/a.vhd"), QByteArray("entity a"));
    QSharedPointer<File> present = fixture.addFile(QStringLiteral("src/a.vhd"));
    // Listed in the file set but not written to disk, so there is no content to hash and its
    // pending hash stays empty throughout.
    QSharedPointer<File> missing = fixture.addFile(QStringLiteral("src/gone.vhd"));
    PluginManager plugins;
    FileSetsEditor page(fixture.component, &fixture.library, plugins, fixture.finder);
    QSignalSpy changed(&page, &FileSetsEditor::contentChanged);

    // Showing the page lists the files and records nothing.
    page.show();
    QTRY_VERIFY(!page.dependencyEditor()->isScanning());
    QVERIFY(page.dependencyEditor()->getModel()->findFileItem(QStringLiteral("src/a.vhd")));
    QCOMPARE(present->getPendingHash(), QString());
    QCOMPARE(missing->getPendingHash(), QString());
    QCOMPARE(changed.count(), 0);

    // The user's analysis hashes the file at hand and marks the tab modified.
    page.dependencyEditor()->getRescanAction()->trigger();
    QTRY_VERIFY(!page.dependencyEditor()->isScanning());
    QCOMPARE(present->getPendingHash(),
        QString::fromLatin1(QCryptographicHash::hash("entity a", QCryptographicHash::Md5).toHex()));
    QCOMPARE(missing->getPendingHash(), QString());
    // The number of reports during an analysis is left open; what matters is that the change is
    // reported.
    QVERIFY(changed.count() >= 1);
}

QTEST_MAIN(tst_FileSetPages)
#include "tst_FileSetPages.moc"
