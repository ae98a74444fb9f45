/*
 * Exercises the register table of an address block editor through its view: the delegate's cell
 * editors, the menu entries, the CSV import and the usage counts of parameters. A test builds a
 * BlockEditorUnderTest around its own block, acts on the view or the delegate, and then checks the
 * cells, the block's register data or the signals of the editor. The clipboard and the scripted
 * dialogs are shared by the whole process, so init() resets them. The view sorts by offset, so its
 * rows need not follow the order in which a test lists its registers.
 */
#include "EditorTableFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/memoryMaps/AddressBlockEditor.h>
#include <componenteditor/memoryMaps/AddressBlockModel.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
using M = AddressBlockModel;

struct BlockEditorUnderTest
{
    // Members are destroyed in reverse order, so the editor goes first, while the block, library
    // and cache it was given still exist. Keep it the last member.
    EditorTableFixture fixture;
    QSharedPointer<AddressBlock> block = makeBlock("blk", "0", "256");
    QScopedPointer<AddressBlockEditor> editor;

    explicit BlockEditorUnderTest(const QList<QSharedPointer<RegisterBase>>& entries = {})
    {
        // The entries go in before the editor is built: appending to this list sends no signal, so
        // an existing model would not hear of the new rows.
        block->getRegisterData()->append(entries);
        editor.reset(new AddressBlockEditor(block, fixture.component, &fixture.library, fixture.cache,
            fixture.cacheFormatter, fixture.registerValidator));
    }

    EditableTableView* view() const { return viewOf(editor.data()); }
    // The row counts in the sorted order of the view, not in the order of the block's list.
    QModelIndex cell(int row, int column) const { return view()->model()->index(row, column); }
    QStringList names() const
    {
        QStringList names;
        for (const QSharedPointer<RegisterBase>& entry : *block->getRegisterData())
        {
            names << entry->name();
        }
        return names;
    }
};
}

class tst_AddressBlockEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void buildsTheTable();
    void delegateEditors_data();
    void delegateEditors();
    void addRowUsesTheAddressUnitBits();
    void addRowRefusedByUsage();
    void csvImportIntoAMemoryBlockWritesNothing();
    void removeThenPasteKeepsUsageCounts();
};

// Qt Test calls this before each test function, and in a data-driven one before each data row.
void tst_AddressBlockEditor::init()
{
    ScriptedUserDialogs::current().reset();
    QApplication::clipboard()->clear();
}

void tst_AddressBlockEditor::buildsTheTable()
{
    // The offsets are 16 and 8, so sorting puts "low" in row 0 and "high" in row 1, the reverse of
    // the order given here.
    BlockEditorUnderTest test({makeRegister("high", "'h10"), makeRegister("low", "8")});
    QCOMPARE(test.editor->title(), QStringLiteral("Registers summary"));

    EditableTableView* view = test.view();
    QHeaderView* rowHeader = view->verticalHeader();
    QVERIFY(!rowHeader->isHidden());
    QCOMPARE(rowHeader->maximumWidth(), 300);
    // The minimum follows the font of the horizontal header, so it is compared with a measured
    // width; the maximum is a fixed number of pixels.
    QCOMPARE(rowHeader->minimumWidth(), view->horizontalHeader()->fontMetrics().horizontalAdvance("Name") * 2);
    QCOMPARE(rowHeader->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(M::OFFSET));
    QCOMPARE(view->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("low"));

    showBox(test.editor.data());
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The answer has to be set before the menu entry opens the dialog. What counts here is the
    // path the dialog was opened with, not the answer.
    dialogs.answerPath(QString());
    QVERIFY(triggerMenuEntry(view, QModelIndex(), "Import csv-file"));
    QCOMPARE(dialogs.requests().last().directory,
        QStringLiteral("/library/corvena.org/ip/timer/1.0/registerList.csv"));

    // The header follows a rename at once.
    QVERIFY(view->model()->setData(test.cell(1, M::NAME), "status"));
    QCOMPARE(view->model()->headerData(1, Qt::Vertical).toString(), QStringLiteral("status"));
}

void tst_AddressBlockEditor::delegateEditors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("editorClass");
    // Both indexes apply to combo boxes only. The value -1 marks rows with another kind of editor,
    // where the test reads neither.
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<QString>("stored");

    // In the rows without a combo box the stored text equals the cell text, because the test
    // writes the editor's content back untouched.
    QTest::newRow("name: no validator") << int(M::NAME) << "1st" << "QLineEdit" << -1 << -1 << "1st";
    QTest::newRow("dimension") << int(M::DIMENSION) << "2" << "ExpressionEditor" << -1 << -1 << "2";
    QTest::newRow("description") << int(M::DESCRIPTION) << "a\nb" << "QTextEdit" << -1 << -1 << "a\nb";
    // The items are true, false and not given, in this order: a cell with "true" shows index 0,
    // and choosing index 1 stores "false".
    QTest::newRow("volatile: true is 0") << int(M::VOLATILE) << "true" << "BooleanComboBox" << 0 << 1 << "false";
    QTest::newRow("volatile: false is 1") << int(M::VOLATILE) << "false" << "BooleanComboBox" << 1 << 2 << "";
    QTest::newRow("volatile: not given is 2") << int(M::VOLATILE) << "" << "BooleanComboBox" << 2 << 0 << "true";
    QTest::newRow("access") << int(M::ACCESS) << "write-only" << "AccessComboBox" << 2 << 3 << "read-writeOnce";
    QTest::newRow("access: empty item") << int(M::ACCESS) << "" << "AccessComboBox" << 5 << 0 << "read-write";
}

void tst_AddressBlockEditor::delegateEditors()
{
    QFETCH(int, column);
    QFETCH(QString, cellText);
    QFETCH(QString, editorClass);
    QFETCH(int, shownIndex);
    QFETCH(int, chosenIndex);
    QFETCH(QString, stored);

    BlockEditorUnderTest test({makeRegister("r", "0")});
    EditableTableView* view = test.view();
    const QModelIndex cell = test.cell(0, column);
    // setEditorData() reads the cell, so the text must be in the model before the editor is
    // filled.
    QVERIFY(view->model()->setData(cell, cellText));

    QAbstractItemDelegate* delegate = view->itemDelegate();
    QScopedPointer<QWidget> editor(delegate->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
    // inherits() also accepts a class derived from the named one. On failure the message gives the
    // actual class.
    QVERIFY2(editor->inherits(editorClass.toLatin1().constData()), editor->metaObject()->className());
    delegate->setEditorData(editor.data(), cell);
    if (auto* combo = qobject_cast<QComboBox*>(editor.data()))
    {
        QCOMPARE(combo->currentIndex(), shownIndex);
        combo->setCurrentIndex(chosenIndex);
    }
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor.data()))
    {
        QVERIFY(!lineEdit->validator());
    }
    delegate->setModelData(editor.data(), view->model(), cell);
    QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
}

void tst_AddressBlockEditor::addRowUsesTheAddressUnitBits()
{
    BlockEditorUnderTest test({makeRegister("r", "'h4", "32", "2")});
    showBox(test.editor.data());
    QSignalSpy added(test.editor.data(), &AddressBlockEditor::childAdded);

    // Added before the editor is told the address unit bits, this row gets 'h4, the same offset as
    // "r".
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Add row"));
    // With 8 bits to a unit, "r" covers 2 * 32 / 8 = 8 units from offset 4, so the next row starts
    // at 12, which is 'hc.
    emit test.editor->addressUnitBitsChanged(8);
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Add row"));

    const auto offsets = [&test] {
        QStringList offsets;
        for (const QSharedPointer<RegisterBase>& entry : *test.block->getRegisterData())
        {
            offsets << entry.dynamicCast<Register>()->getAddressOffset();
        }
        return offsets;
    };
    QCOMPARE(offsets(), QStringList({"'h4", "'h4", "'hc"}));
    QCOMPARE(added.size(), 2);
}

void tst_AddressBlockEditor::addRowRefusedByUsage()
{
    BlockEditorUnderTest test({makeRegister("r", "0")});
    test.block->setUsage(General::MEMORY);
    showBox(test.editor.data());
    QSignalSpy errors(test.editor.data(), &AddressBlockEditor::errorMessage);

    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Add row"));
    QCOMPARE(errors.size(), 1);
    QCOMPARE(errors.first().first().toString(),
        QStringLiteral("Registers can only be added to address blocks with usage register."));
    QCOMPARE(test.names(), QStringList({"r"}));

    // The usage is read when a row is added, so the same editor accepts one after the change
    // without being rebuilt.
    test.block->setUsage(General::REGISTER);
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Add row"));
    QCOMPARE(test.names(), QStringList({"r", ""}));
}

void tst_AddressBlockEditor::csvImportIntoAMemoryBlockWritesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("registers.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Text));
    file.write("Register name;Offset;\nnew1;'h10;\nnew2;'h20;\n");
    // Closing writes out the buffered text, which the import then reads through the path.
    file.close();

    BlockEditorUnderTest test({makeRegister("r", "'h4")});
    test.block->setUsage(General::RESERVED);
    QSignalSpy errors(test.editor.data(), &AddressBlockEditor::errorMessage);
    // Mended: the import wrote each line over the last register when the block refused new rows.
    test.view()->onCSVImport(path);
    QCOMPARE(test.names(), QStringList({"r"}));
    QCOMPARE(test.block->getRegisterData()->first().dynamicCast<Register>()->getAddressOffset(), QStringLiteral("'h4"));
    // The file has two data lines, yet the refusal is reported once.
    QCOMPARE(errors.size(), 1);

    // The same file is accepted as soon as the usage allows registers, so the usage alone caused
    // the refusal. The heading line makes no register.
    test.block->setUsage(General::REGISTER);
    test.view()->onCSVImport(path);
    QCOMPARE(test.names(), QStringList({"r", "new1", "new2"}));
}

void tst_AddressBlockEditor::removeThenPasteKeepsUsageCounts()
{
    // uuid_p1 occurs three times, in two of the register's expressions and in the field, and
    // uuid_p10 twice, in the register and in the field. The counts given to the parameters below
    // must match, or the removal would not bring them to 0.
    QSharedPointer<Register> counted = makeRegister("ctrl", "uuid_p1", "uuid_p10", "uuid_p1");
    counted->getFields()->append(makeField("f", "uuid_p1", "uuid_p10"));
    BlockEditorUnderTest test({counted});
    const QSharedPointer<Parameter> p1 = test.fixture.addToComponent("uuid_p1", "p1", 3);
    const QSharedPointer<Parameter> p10 = test.fixture.addToComponent("uuid_p10", "p10", 2);
    // The counts change only through the editor's signals, so the counter must be connected before
    // the first menu entry runs.
    test.fixture.countReferencesOf(test.editor.data());
    showBox(test.editor.data());

    // The copy comes first, since after the removal there is no row left to copy.
    QVERIFY(triggerMenuEntry(test.view(), test.cell(0, M::SIZE), "Copy element"));
    QVERIFY(triggerMenuEntry(test.view(), test.cell(0, M::SIZE), "Remove row"));
    QCOMPARE(p1->getUsageCount(), 0);
    QCOMPARE(p10->getUsageCount(), 0);
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Paste element"));
    // The name returns without a suffix, because the removed register no longer holds it.
    QCOMPARE(test.names(), QStringList({"ctrl"}));
    QCOMPARE(p1->getUsageCount(), 3);
    QCOMPARE(p10->getUsageCount(), 2);
}

// The test class has Q_OBJECT in a source file, so its generated meta-object code must be included
// below the class.
QTEST_MAIN(tst_AddressBlockEditor)
#include "tst_AddressBlockEditor.moc"
