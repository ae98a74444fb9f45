/*
 * Checks the table models behind the file set pages: default file builders, file sets and files.
 * Each test builds a fixture, puts a model on the fixture's own lists and then compares three
 * things: what the cells show, what was stored in the component, and which signals were sent. The
 * signals matter as much as the data, because parameter reference counts and the navigation tree
 * are kept up to date from them. Several tests therefore check signal order, row numbers and exact
 * counts.
 */
#include "FileSetFixture.h"

#include <common/EditableTableView.h>
#include <componenteditor/fileSet/FileBuildersEditor.h>
#include <componenteditor/fileSet/FileBuildersModel.h>
#include <componenteditor/fileSet/FileSetsModel.h>
#include <componenteditor/fileSet/FilesModel.h>
#include <docmodel/common/FileBuilder.h>
#include <docmodel/component/BuildCommand.h>

#include <QMimeData>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

namespace
{
// Makes a builder whose replace expression is empty unless one is given, so tests about types need
// not mention it.
QSharedPointer<FileBuilder> builder(const QString& type, const QString& replace = QString())
{
    QSharedPointer<FileBuilder> made(new FileBuilder(type));
    made->setReplaceDefaultFlags(replace);
    return made;
}

// Lists the names in stored order, so that comparing the result checks the order as well as the
// content.
QStringList fileNames(const FileSet& fileSet)
{
    QStringList names;
    for (const QSharedPointer<File>& file : *fileSet.getFiles())
    {
        names << file->name();
    }
    return names;
}
}

// Each test makes its own fixture, so lists and settings do not carry over from one to the next. A
// test with a matching _data function runs once for each row of that table.
class tst_FileSetModels : public QObject
{
    Q_OBJECT

private slots:
    void builderFileTypes_data();
    void builderFileTypes();
    void builderReplaceDefaultColumn();
    void builderReferencesAreReleasedOnClearAndRemoval();
    void buildersShowSortedWhileTheListKeepsItsOrder();

    void fileSetCells_data();
    void fileSetCells();
    void fileSetIsInsertedBeforeTheSelectedRow();
    void fileSetRemovalReleasesBuilderAndFileReferences();
    void fileSetFromElsewhereResetsAndIsAnnouncedOnce();

    void droppedLocalFilesAreAppendedWithTypes();
    void fileCells();
    void emptyRowAndEmptyPath();
    void moves_data();
    void moves();
};

// A typed text that is a standard type is stored as the file type itself. Another text is stored
// as the user file type, with "user" as the file type, and an empty text leaves both empty.
void tst_FileSetModels::builderFileTypes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("fileType");
    QTest::addColumn<QString>("userFileType");
    QTest::newRow("standard type") << "vhdlSource" << "vhdlSource" << "";
    // Differs from "vhdlSource" in case alone, and must still end up as a user type.
    QTest::newRow("standard names are case-sensitive") << "VHDLsource" << "user" << "VHDLsource";
    QTest::newRow("user type") << "myScript" << "user" << "myScript";
    QTest::newRow("empty clears both") << "" << "" << "";
}

void tst_FileSetModels::builderFileTypes()
{
    QFETCH(QString, typed);
    QFETCH(QString, fileType);
    QFETCH(QString, userFileType);
    FileSetFixture fixture;
    auto builders = fixture.fileSet->getDefaultFileBuilders();
    // The builder starts with a type already set, so that the empty row has something to clear and
    // the other rows have something to replace.
    builders->append(builder(QStringLiteral("user")));
    builders->first()->setFileType(QStringLiteral("oldType"));
    FileBuildersModel model(builders, fixture.finder, fixture.formatter, fixture.parser);
    // Both handlers write into one list, which records the order across the two signals; two
    // separate spies would give counts but not the order.
    QStringList signalOrder;
    connect(&model, &FileBuildersModel::contentChanged, [&signalOrder]() { signalOrder << "content"; });
    connect(&model, &FileBuildersModel::dataChanged, [&signalOrder]() { signalOrder << "data"; });

    QVERIFY(model.setData(model.index(0, FileBuildersModel::FILE_TYPE), typed));
    QCOMPARE(builders->first()->getFileType(), fileType);
    QCOMPARE(builders->first()->getUserFileType(), userFileType);
    // The cell puts the two stored values back together: for "myScript" it shows the user type,
    // not the word "user".
    QCOMPARE(model.data(model.index(0, 0)).toString(), typed);
    QCOMPARE(signalOrder, QStringList({"content", "data"}));
    // The background stays the same for an empty type, since this line also runs for the row that
    // clears the cell.
    QCOMPARE(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));

    // A write under the display role is refused, and so is one to row 1, because the list holds a
    // single builder at row 0.
    QVERIFY(!model.setData(model.index(0, 0), typed, Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(1, 0), typed));
}

// The column gives three views of one expression. The display role replaces parameter ids with
// names, the edit role returns the stored text, and the tooltip holds the evaluated result, or
// "n/a" when the expression cannot be evaluated.
void tst_FileSetModels::builderReplaceDefaultColumn()
{
    FileSetFixture fixture;
    auto builders = fixture.fileSet->getDefaultFileBuilders();
    builders->append(builder(QStringLiteral("vhdlSource"), QStringLiteral("uuid_width-7")));
    builders->append(builder(QStringLiteral("cSource"), QStringLiteral("nonsense+")));
    FileBuildersModel model(builders, fixture.finder, fixture.formatter, fixture.parser);
    const QModelIndex valid = model.index(0, FileBuildersModel::REPLACE_DEFAULT);
    QCOMPARE(model.data(valid).toString(), QStringLiteral("WIDTH-7"));
    QCOMPARE(model.data(valid, Qt::EditRole).toString(), QStringLiteral("uuid_width-7"));
    // WIDTH is 8 in the fixture, so uuid_width-7 evaluates to 1.
    QCOMPARE(model.data(valid, Qt::ToolTipRole).toString(), QStringLiteral("1"));
    QCOMPARE(model.data(model.index(1, FileBuildersModel::REPLACE_DEFAULT), Qt::ToolTipRole).toString(),
        QStringLiteral("n/a"));
    QVERIFY(model.headerData(3, Qt::Horizontal).toString().startsWith(QStringLiteral("Replace default flags, ")));
}

// The model sends decreaseReferences once for each occurrence of a parameter id in an expression
// that goes away, not once for each parameter. Both expressions here name the id twice, so
// clearing the first brings the count to 2 and removing the second builder brings it to 4.
void tst_FileSetModels::builderReferencesAreReleasedOnClearAndRemoval()
{
    FileSetFixture fixture;
    auto builders = fixture.fileSet->getDefaultFileBuilders();
    builders->append(builder(QStringLiteral("vhdlSource"), QStringLiteral("uuid_width+uuid_width")));
    builders->append(builder(QStringLiteral("cSource"), QStringLiteral("uuid_width*2+uuid_width")));
    FileBuildersModel model(builders, fixture.finder, fixture.formatter, fixture.parser);
    QSignalSpy released(&model, &FileBuildersModel::decreaseReferences);

    // The view's "Clear" writes a null value.
    QVERIFY(model.setData(model.index(0, FileBuildersModel::REPLACE_DEFAULT), QVariant()));
    QCOMPARE(released.count(), 2);
    QCOMPARE(builders->first()->getReplaceDefaultFlags(), QString());

    // A typed value releases nothing: the expression editor counts its own references.
    QVERIFY(model.setData(model.index(0, FileBuildersModel::REPLACE_DEFAULT), QStringLiteral("1")));
    QCOMPARE(released.count(), 2);

    // Removing the row has to release its references too, or the parameter would still count as
    // used by a builder that is gone.
    model.onRemoveItem(model.index(1, 0));
    QCOMPARE(released.count(), 4);
    QCOMPARE(released.last().first().toString(), QStringLiteral("uuid_width"));
    QCOMPARE(builders->size(), 1);
    // Row 5 does not exist, so the request is ignored and the remaining builder stays.
    model.onRemoveItem(model.index(5, 0));
    QCOMPARE(builders->size(), 1);
}

// The editor's view sorts the builders for display, while the model and the list behind it keep
// the order in which they were added. Row numbers of the view must therefore not be used as
// positions in the list.
void tst_FileSetModels::buildersShowSortedWhileTheListKeepsItsOrder()
{
    FileSetFixture fixture;
    auto builders = fixture.fileSet->getDefaultFileBuilders();
    FileBuildersEditor editor(builders, fixture.finder, fixture.parser, fixture.formatter);
    FileBuildersModel* model = editor.model();
    QSignalSpy changed(&editor, &FileBuildersEditor::contentChanged);
    // An invalid index appends, so the two new builders become rows 0 and 1.
    model->onAddItem(QModelIndex());
    model->onAddItem(QModelIndex());
    model->setData(model->index(0, 0), QStringLiteral("verilogSource"));
    model->setData(model->index(1, 0), QStringLiteral("cSource"));
    model->onAddItem(QModelIndex());
    // Two additions, two edits and a third addition came before; the test asks for a lower bound
    // and leaves the exact number open.
    QVERIFY(changed.count() >= 3);

    QCOMPARE(builders->at(0)->getFileType(), QStringLiteral("verilogSource"));
    QCOMPARE(builders->at(1)->getFileType(), QStringLiteral("cSource"));
    // The list holds verilogSource, cSource and an untyped builder. Sorted, the untyped one comes
    // first, then cSource, then verilogSource.
    const QAbstractItemModel* shown = editor.view()->model();
    QCOMPARE(shown->index(0, 0).data().toString(), QString());
    QCOMPARE(shown->index(1, 0).data().toString(), QStringLiteral("cSource"));
    QCOMPARE(shown->index(2, 0).data().toString(), QStringLiteral("verilogSource"));
    // The third builder still has no type, and this does not make the editor invalid.
    QVERIFY(editor.isValid());
}

// The groups column of this table is the group list expected after the edit. Rows that edit
// another column expect the starting value "old", which proves that the edit left the groups
// alone.
void tst_FileSetModels::fileSetCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("groups");
    // Runs of blanks separate groups and blanks at either end are dropped, so no empty group
    // arises and the cell shows single blanks.
    QTest::newRow("groups at blanks") << int(FileSetsModel::GROUPS) << "  sourceFiles   simulation "
                                      << "sourceFiles simulation" << QStringList({"sourceFiles", "simulation"});
    QTest::newRow("no groups") << int(FileSetsModel::GROUPS) << "" << "" << QStringList();
    // A description of several lines is shown as its first line followed by "...", so the cell
    // gives no sign of the full text except through its tooltip.
    QTest::newRow("two-line description") << int(FileSetsModel::DESCRIPTION) << "first\nsecond" << "first..."
                                          << QStringList({"old"});
    QTest::newRow("name") << int(FileSetsModel::NAME) << "sim" << "sim" << QStringList({"old"});
}

void tst_FileSetModels::fileSetCells()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QStringList, groups);
    FileSetFixture fixture;
    fixture.fileSet->getGroups()->append(QStringLiteral("old"));
    // Keeps the pointer to the list from before the edit. The model has to change that list in
    // place, because others holding the same pointer would otherwise go on reading the old groups.
    const QSharedPointer<QStringList> groupList = fixture.fileSet->getGroups();
    FileSetsModel model(fixture.component, fixture.finder);
    QStringList signalOrder;
    connect(&model, &FileSetsModel::contentChanged, [&signalOrder]() { signalOrder << "content"; });
    connect(&model, &FileSetsModel::dataChanged, [&signalOrder]() { signalOrder << "data"; });

    const QModelIndex cell = model.index(0, column);
    QVERIFY(model.setData(cell, typed));
    QCOMPARE(model.data(cell).toString(), shown);
    // The edit role returns a description in full, both lines, where the display role shortens it.
    // Groups are the exception: they are stored as a list, so the typed spacing is lost and both
    // roles return the joined text.
    QCOMPARE(model.data(cell, Qt::EditRole).toString(),
        column == FileSetsModel::GROUPS ? model.data(cell).toString() : typed);
    QCOMPARE(*fixture.fileSet->getGroups(), groups);
    QCOMPARE(fixture.fileSet->getGroups(), groupList);
    // This model sends dataChanged before contentChanged, the reverse of the file builders model.
    QCOMPARE(signalOrder, QStringList({"data", "content"}));
    QVERIFY(!model.data(cell, Qt::ForegroundRole).isValid());
    if (column == FileSetsModel::DESCRIPTION)
    {
        QCOMPARE(model.data(cell, Qt::ToolTipRole).toString(), typed);
    }
}

// A new file set goes in front of the selected row, or to the end when no row is selected, and
// fileSetAdded carries the row it was given.
void tst_FileSetModels::fileSetIsInsertedBeforeTheSelectedRow()
{
    FileSetFixture fixture;
    FileSetsModel model(fixture.component, fixture.finder);
    QSignalSpy added(&model, &FileSetsModel::fileSetAdded);
    // The fixture's file set is at row 0, so appending puts the new one at row 1. The next call
    // inserts at row 0 and moves the fixture's file set to row 1.
    model.onAddItem(QModelIndex());
    model.onAddItem(model.index(0, 0));
    const auto fileSets = fixture.component->getFileSets();
    QCOMPARE(fileSets->size(), 3);
    QCOMPARE(fileSets->at(0)->name(), QString());
    QCOMPARE(fileSets->at(1), fixture.fileSet);
    QCOMPARE(fileSets->at(2)->name(), QString());
    QVERIFY(fileSets->at(2)->getGroups()->isEmpty());
    QCOMPARE(added.count(), 2);
    QCOMPARE(added.at(0).first().toInt(), 1);
    QCOMPARE(added.at(1).first().toInt(), 0);
}

// Removing a file set must release the parameter references of everything inside it: its default
// file builders as well as the build commands of its files.
void tst_FileSetModels::fileSetRemovalReleasesBuilderAndFileReferences()
{
    FileSetFixture fixture;
    fixture.fileSet->getDefaultFileBuilders()->append(
        builder(QStringLiteral("vhdlSource"), QStringLiteral("uuid_width+uuid_width")));
    QSharedPointer<BuildCommand> command(new BuildCommand());
    command->setReplaceDefaultFlags(QStringLiteral("uuid_width==8"));
    fixture.addFile(QStringLiteral("src/a.vhd"))->setBuildcommand(command);
    FileSetsModel model(fixture.component, fixture.finder);
    // Ids and row numbers go into one list, so the test can see that the references are released
    // before the removal is announced.
    QStringList events;
    connect(&model, &FileSetsModel::decreaseReferences, [&events](const QString& id) { events << id; });
    connect(&model, &FileSetsModel::fileSetRemoved, [&events](int row) { events << QString::number(row); });

    // There is no row 3, so nothing may be released or announced.
    model.onRemoveItem(model.index(3, 0));
    QVERIFY(events.isEmpty());
    model.onRemoveItem(model.index(0, 0));
    // Two ids come from the builder's uuid_width+uuid_width and one from the file's uuid_width==8;
    // the removed row 0 follows.
    QCOMPARE(events, QStringList({"uuid_width", "uuid_width", "uuid_width", "0"}));
    QVERIFY(fixture.component->getFileSets()->isEmpty());
}

// Covers a file set that other code has already put into the component's list. The model was not
// told beforehand and cannot announce an ordinary row insertion, so it resets itself and then
// reports the row where it finds the file set.
void tst_FileSetModels::fileSetFromElsewhereResetsAndIsAnnouncedOnce()
{
    FileSetFixture fixture;
    FileSetsModel model(fixture.component, fixture.finder);
    QSignalSpy reset(&model, &FileSetsModel::modelReset);
    QSignalSpy added(&model, &FileSetsModel::fileSetAdded);
    QSignalSpy changed(&model, &FileSetsModel::contentChanged);
    QSharedPointer<FileSet> scanned(new FileSet(QStringLiteral("src")));
    // The append must come before the call, since the model looks the file set up in the
    // component's list and does not add it itself.
    fixture.component->getFileSets()->append(scanned);
    model.onFileSetAdded(scanned.data());
    QCOMPARE(reset.count(), 1);
    QCOMPARE(added.count(), 1);
    QCOMPARE(added.first().first().toInt(), 1);
    QCOMPARE(changed.count(), 1);

    // This file set is not in the component's list. The model still resets, but it has no row to
    // report and fileSetAdded stays at 1.
    FileSet stranger;
    model.onFileSetAdded(&stranger);
    QCOMPARE(reset.count(), 2);
    QCOMPARE(added.count(), 1);

    // Other code can bracket its own changes with this pair, which yields one reset.
    model.beginReset();
    model.endReset();
    QCOMPARE(reset.count(), 3);
}

// Dropped files are appended whatever row they are dropped on, with paths relative to the
// component's folder and file types taken from the extensions in the settings.
void tst_FileSetModels::droppedLocalFilesAreAppendedWithTypes()
{
    FileSetFixture fixture;
    QSettings().setValue(QStringLiteral("FileTypes/vhdlSource/Extensions"), QStringLiteral("vhd;vhdl"));
    QSettings().setValue(QStringLiteral("FileTypes/verilogSource/Extensions"), QStringLiteral("v"));
    // The settings list "vhd" in lower case, so this name checks that extensions match regardless
    // of case.
    const QString inFolder = fixture.write(QStringLiteral("top.VHD"));
    const QString below = fixture.write(QStringLiteral("src/core.v"));
    const QString sibling = fixture.folder.path() + QStringLiteral("/shared/pkg.txt");
    QFile(sibling).open(QIODevice::WriteOnly);
    fixture.fileSet->getFiles()->clear();

    FilesModel model(&fixture.library, fixture.component, fixture.fileSet);
    QSignalSpy added(&model, &FilesModel::fileAdded);
    QMimeData data;
    // Three of the seven addresses survive. The web address, the repeated src/core.v, the folder
    // and the file that does not exist are all skipped.
    data.setUrls({QUrl::fromLocalFile(inFolder), QUrl::fromLocalFile(below), QUrl::fromLocalFile(sibling),
        QUrl(QStringLiteral("https://vendor.test/ip/top.vhd")), QUrl::fromLocalFile(below),
        QUrl::fromLocalFile(fixture.componentFolder() + QStringLiteral("/src")),
        QUrl::fromLocalFile(fixture.componentFolder() + QStringLiteral("/missing.vhd"))});
    QVERIFY(model.mimeTypes().contains(QStringLiteral("text/uri-list")));
    QVERIFY(model.dropMimeData(&data, Qt::CopyAction, 0, 0, QModelIndex()));

    QCOMPARE(fileNames(*fixture.fileSet), QStringList({"top.VHD", "src/core.v", "../shared/pkg.txt"}));
    QCOMPARE(*fixture.fileSet->getFiles()->at(0)->getFileTypes(), QStringList({"vhdlSource"}));
    QCOMPARE(*fixture.fileSet->getFiles()->at(1)->getFileTypes(), QStringList({"verilogSource"}));
    // No file type is registered for "txt", so the file is added without one.
    QVERIFY(fixture.fileSet->getFiles()->at(2)->getFileTypes()->isEmpty());
    // One signal is sent for each file added, not one for the whole drop; the last carries row 2.
    QCOMPARE(added.count(), 3);
    QCOMPARE(added.last().first().toInt(), 2);

    // An ignored drop changes nothing; a name already there is not added again.
    QVERIFY(model.dropMimeData(&data, Qt::IgnoreAction, 0, 0, QModelIndex()));
    model.onAddItem(QModelIndex(), inFolder);
    QCOMPARE(fixture.fileSet->getFiles()->size(), 3);
}

// The three rows are a file on disk, a file that is missing, and a web address with its scheme in
// capitals. The missing one alone is marked as broken.
void tst_FileSetModels::fileCells()
{
    FileSetFixture fixture;
    fixture.write(QStringLiteral("src/a.vhd"));
    fixture.addFile(QStringLiteral("src/a.vhd"));
    fixture.addFile(QStringLiteral("src/gone.vhd"));
    fixture.addFile(QStringLiteral("HTTPS://vendor.test/ip/top.vhd"));
    FilesModel model(&fixture.library, fixture.component, fixture.fileSet);
    const QString brokenTip = QStringLiteral("File path is not found or defines an invalid URI.");

    QCOMPARE(model.data(model.index(0, FilesModel::NAME)).toString(), QStringLiteral("a.vhd"));
    QVERIFY(!model.data(model.index(0, FilesModel::PATH), Qt::ForegroundRole).isValid());
    QVERIFY(!model.data(model.index(0, FilesModel::PATH), Qt::ToolTipRole).isValid());
    QCOMPARE(model.data(model.index(1, FilesModel::PATH), Qt::ForegroundRole).value<QColor>(), QColor("red"));
    // The tooltip about the broken path appears on the types cell as well, not just on the path
    // itself.
    QCOMPARE(model.data(model.index(1, FilesModel::TYPES), Qt::ToolTipRole).toString(), brokenTip);
    // The address is not looked up on disk, and the capitals in "HTTPS" must not cause it to be
    // taken for a relative path.
    QVERIFY(!model.data(model.index(2, FilesModel::PATH), Qt::ForegroundRole).isValid());
    QVERIFY(!model.flags(model.index(0, FilesModel::NAME)).testFlag(Qt::ItemIsEditable));
    // An invalid index stands for the area outside the rows. It has to accept drops, or files
    // could not be dropped into an empty table.
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemIsDropEnabled);

    QVERIFY(model.setData(model.index(0, FilesModel::TYPES), QStringLiteral("  vhdlSource   user ")));
    QCOMPARE(*fixture.fileSet->getFiles()->at(0)->getFileTypes(), QStringList({"vhdlSource", "user"}));
    QVERIFY(model.setData(model.index(0, FilesModel::DESCRIPTION), QStringLiteral("one\ntwo")));
    QCOMPARE(model.data(model.index(0, FilesModel::DESCRIPTION)).toString(), QStringLiteral("one..."));
    // The name is derived from the path, so it can be changed through the path column alone.
    QVERIFY(!model.setData(model.index(0, FilesModel::NAME), QStringLiteral("x")));
}

// A row added without a path gets a file with an empty name, shown with red placeholder texts.
// Once the path is set, it cannot be emptied again.
void tst_FileSetModels::emptyRowAndEmptyPath()
{
    FileSetFixture fixture;
    FilesModel model(&fixture.library, fixture.component, fixture.fileSet);
    QSignalSpy changed(&model, &FilesModel::contentChanged);
    model.onAddItem(QModelIndex());
    QCOMPARE(fixture.fileSet->getFiles()->size(), 1);
    const QModelIndex name = model.index(0, FilesModel::NAME);
    const QModelIndex path = model.index(0, FilesModel::PATH);
    QCOMPARE(model.data(name).toString(), QStringLiteral("unnamed"));
    QCOMPARE(model.data(name, Qt::ForegroundRole).value<QColor>(), QColor("red"));
    QCOMPARE(model.data(path).toString(), QStringLiteral("no path or URI defined"));
    QCOMPARE(model.data(path, Qt::ForegroundRole).value<QColor>(), QColor("red"));
    QCOMPARE(changed.count(), 1);

    QVERIFY(model.setData(path, QStringLiteral("src/new.vhd")));
    QVERIFY(!model.setData(path, QString()));
    // A path of blanks counts as empty. Both refused writes leave the old path in place and send
    // no signal, so the count of 2 covers the new row and the one accepted path.
    QVERIFY(!model.setData(path, QStringLiteral("   ")));
    QCOMPARE(fixture.fileSet->getFiles()->first()->name(), QStringLiteral("src/new.vhd"));
    QCOMPARE(changed.count(), 2);

    // A component without a folder in the library takes no chosen file.
    FolderLibrary noFolder{QString()};
    noFolder.add(fixture.component);
    FilesModel homeless(&noFolder, fixture.component, fixture.fileSet);
    homeless.onAddItem(QModelIndex(), fixture.write(QStringLiteral("b.vhd")));
    QCOMPARE(fixture.fileSet->getFiles()->size(), 1);
}

// Moving onto a row swaps the two files, and moving to no row puts the file at the end. The moves
// column lists the reported pairs of from and to, flattened into one list.
void tst_FileSetModels::moves_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<QList<int>>("moves");
    QTest::newRow("neighbours") << 0 << 1 << QStringList({"b", "a", "c", "d"}) << QList<int>({0, 1});
    // The swap of a and c takes two single moves. Moving 0 to 2 turns a b c d into b c a d, and
    // moving 1 to 0 then gives c b a d.
    QTest::newRow("jump down") << 0 << 2 << QStringList({"c", "b", "a", "d"}) << QList<int>({0, 2, 1, 0});
    // Moving 3 to 0 gives d a b c, and moving 1 to 3 then gives d b c a.
    QTest::newRow("jump up") << 3 << 0 << QStringList({"d", "b", "c", "a"}) << QList<int>({3, 0, 1, 3});
    QTest::newRow("to no row") << 1 << -1 << QStringList({"a", "c", "d", "b"}) << QList<int>({1, 3});
}

void tst_FileSetModels::moves()
{
    QFETCH(int, source);
    QFETCH(int, target);
    QFETCH(QStringList, order);
    QFETCH(QList<int>, moves);
    FileSetFixture fixture;
    for (const char* name : {"a", "b", "c", "d"})
    {
        fixture.addFile(QString::fromLatin1(name));
    }
    FilesModel model(&fixture.library, fixture.component, fixture.fileSet);
    QList<int> reported;
    connect(&model, &FilesModel::fileMoved, [&reported](int from, int to) { reported << from << to; });
    // The -1 of the last table row becomes an invalid index, meaning that no row was hit.
    model.onMoveItem(model.index(source, 0), target < 0 ? QModelIndex() : model.index(target, 0));
    QCOMPARE(fileNames(*fixture.fileSet), order);
    QCOMPARE(reported, moves);

    // Replaying the reported moves on a plain list, one element each, gives the same order, as
    // the navigation tree does with its rows.
    QStringList rows({"a", "b", "c", "d"});
    // Two entries make up one move, hence the step of 2.
    for (int i = 0; i < reported.size(); i += 2)
    {
        // The element is taken out before it is inserted, so the target position counts the rows
        // that remain after the removal.
        rows.insert(reported.at(i + 1), rows.takeAt(reported.at(i)));
    }
    QCOMPARE(rows, fileNames(*fixture.fileSet));
}

// The test class is declared in this source file, so the generated meta-object code has to be
// included below, after the class.
QTEST_MAIN(tst_FileSetModels)
#include "tst_FileSetModels.moc"
