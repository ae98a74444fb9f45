/*
 * Tests the address block table of a memory map, and at the end the whole chain of tables from
 * blocks down to enumerated values. Edits go in through the view, its delegate, its menu or its
 * signals, and are checked on the document objects behind them. The last test also writes the map
 * as XML and compares what is read back. Dialogs are scripted: answers are queued before the
 * action that asks, and the recorded requests are examined afterwards. These answers and the
 * clipboard outlive a test, so both are reset before each one.
 */
#include "EditorTableFixture.h"
#include "docmodel/component/MemoryTestXml.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/memoryMaps/AddressBlockEditor.h>
#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/EnumeratedValueModel.h>
#include <componenteditor/memoryMaps/ExpressionProxyModel.h>
#include <componenteditor/memoryMaps/FieldEditor.h>
#include <componenteditor/memoryMaps/MemoryMapEditor.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>
#include <componenteditor/memoryMaps/RegisterEditor.h>
#include <componenteditor/memoryMaps/RegisterTableModel.h>

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/UsageComboBox.h>
#include <docmodel/common/NameValidator.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/MemoryMapReader.h>
#include <docmodel/component/MemoryMapWriter.h>
#include <expressions/editors/ExpressionEditor.h>

#include <QApplication>
#include <QClipboard>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

namespace
{
using M = MemoryMapModel;

// Bundles an editor with the map it edits. The editor is declared last and so is destroyed first,
// while the fixture's component, library and validators still exist.
struct MapEditorUnderTest
{
    EditorTableFixture fixture;
    QSharedPointer<MemoryMap> map{new MemoryMap(QStringLiteral("map"))};
    QScopedPointer<MemoryMapEditor> editor;

    // The blocks are put into the map before the editor is built, so its table has them from the
    // start. The expression parser is a separate object, but works on the same parameter cache as
    // the rest of the fixture.
    explicit MapEditorUnderTest(const QList<QSharedPointer<MemoryBlockBase>>& blocks = {})
    {
        map->getMemoryBlocks()->append(blocks);
        editor.reset(new MemoryMapEditor(fixture.component, &fixture.library, map, fixture.cache,
            fixture.cacheFormatter, QSharedPointer<ExpressionParser>(new IPXactSystemVerilogParser(fixture.cache)),
            fixture.blockValidator, "8"));
    }

    EditableTableView* view() const { return viewOf(editor.data()); }
    // Takes a row of the sorted view, not a position in the map; buildsTheTable has "low" in row 0
    // although it is the second block.
    QModelIndex cell(int row, int column) const { return view()->model()->index(row, column); }
    // Lists names in the map's own order, whatever the table's sorting, so a pasted block is seen
    // where it was really inserted.
    QStringList names() const
    {
        QStringList names;
        for (const QSharedPointer<MemoryBlockBase>& block : *map->getMemoryBlocks())
        {
            names << block->name();
        }
        return names;
    }
};
}

class tst_MemoryMapEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void buildsTheTable();
    void delegateEditors_data();
    void delegateEditors();
    void nameEditorCommitsWhenFinished();
    void copyAndPasteThroughTheClipboard();
    void removeThenPasteKeepsUsageCounts();
    void csvExportAndImport();
    void csvPathsThatCannotBeOpened();
    void editsReadBackFromTheWrittenMap();
};

void tst_MemoryMapEditor::init()
{
    ScriptedUserDialogs::current().reset();
    QApplication::clipboard()->clear();
}

void tst_MemoryMapEditor::buildsTheTable()
{
    // The base addresses are 16 and 8, so sorting by value puts "low" first. Sorted as text,
    // "'h10" would come first, since an apostrophe precedes the digits.
    MapEditorUnderTest test({makeBlock("high", "'h10", "4"), makeBlock("low", "8", "4")});
    QCOMPARE(test.editor->title(), QStringLiteral("Address blocks summary"));

    EditableTableView* view = test.view();
    QVERIFY(qobject_cast<ExpressionProxyModel*>(view->model()));
    QVERIFY(view->isSortingEnabled());
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(M::BASE_ADDRESS));
    QCOMPARE(view->horizontalHeader()->sortIndicatorOrder(), Qt::AscendingOrder);
    QCOMPARE(test.cell(0, M::NAME).data().toString(), QStringLiteral("low"));
    QVERIFY(view->verticalHeader()->isHidden());

    // The menu is opened at the position of a cell, which calls for a table that has been shown
    // and laid out.
    showBox(test.editor.data());
    // "Paste element" is absent because the clipboard was cleared in init().
    QCOMPARE(menuTexts(view->createContextMenu(view->visualRect(test.cell(0, 0)).center())),
        QStringList({"Add row", "Remove row", "Clear", "Cut", "Copy", "Paste", "Copy element", "Import csv-file",
            "Export csv-file"}));

    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.answerPath(QString());
    QVERIFY(triggerMenuEntry(view, QModelIndex(), "Export csv-file"));
    QCOMPARE(dialogs.requests().last().directory,
        QStringLiteral("/library/corvena.org/ip/timer/1.0/addrBlockList.csv"));

    // The box repaints only; the model reads the blocks afresh.
    test.map->getMemoryBlocks()->first()->setName("renamed");
    test.editor->refresh();
    // The first block in the map is the one at 'h10, which stands in the second row of the sorted
    // table.
    QCOMPARE(test.cell(1, M::NAME).data().toString(), QStringLiteral("renamed"));
}

// Each row names a column, the text put in its cell, the editor class expected for it and the text
// stored in the end. The two indexes matter for combo boxes only. Where they are -1 the editor is
// left as it was filled, so the same text has to come back.
void tst_MemoryMapEditor::delegateEditors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<QString>("stored");

    QTest::newRow("name") << int(M::NAME) << "blk" << "QLineEdit" << -1 << -1 << "blk";
    QTest::newRow("base address") << int(M::BASE_ADDRESS) << "'h0" << "ExpressionEditor" << -1 << -1 << "'h0";
    QTest::newRow("presence") << int(M::IS_PRESENT) << "1" << "ExpressionEditor" << -1 << -1 << "1";
    QTest::newRow("description") << int(M::DESCRIPTION) << "a\nb" << "QTextEdit" << -1 << -1 << "a\nb";
    // The usage items run memory 0, register 1, reserved 2 and empty 3, as the three usage rows
    // show together. Here 1 is shown, 0 is chosen and "memory" is stored.
    QTest::newRow("usage: register") << int(M::USAGE) << "register" << "UsageComboBox" << 1 << 0 << "memory";
    QTest::newRow("usage: not given") << int(M::USAGE) << "" << "UsageComboBox" << 3 << 2 << "reserved";
    QTest::newRow("usage: empty item") << int(M::USAGE) << "memory" << "UsageComboBox" << 0 << 3 << "";
    QTest::newRow("access") << int(M::ACCESS) << "read-only" << "AccessComboBox" << 1 << 4 << "writeOnce";
    // The empty item is the sixth, index 5; choosing it clears the access.
    QTest::newRow("access: empty item") << int(M::ACCESS) << "writeOnce" << "AccessComboBox" << 4 << 5 << "";
    // True comes before false in this box, so the index is not the truth value: index 0 is "true"
    // and index 1 is "false".
    QTest::newRow("volatile: true is 0") << int(M::VOLATILE) << "true" << "BooleanComboBox" << 0 << 1 << "false";
    QTest::newRow("volatile: false is 1") << int(M::VOLATILE) << "false" << "BooleanComboBox" << 1 << 0 << "true";
    QTest::newRow("volatile: not given is 2") << int(M::VOLATILE) << "" << "BooleanComboBox" << 2 << 1 << "false";
    QTest::newRow("volatile: empty item clears") << int(M::VOLATILE) << "true" << "BooleanComboBox" << 0 << 2 << "";
}

// Runs the steps a view takes for one edit: create the editor, fill it from the cell, change it,
// write it back. Calling the delegate directly makes each step checkable without simulated input.
void tst_MemoryMapEditor::delegateEditors()
{
    QFETCH(int, column);
    QFETCH(QString, cellText);
    QFETCH(QString, editorClass);
    QFETCH(int, shownIndex);
    QFETCH(int, chosenIndex);
    QFETCH(QString, stored);

    MapEditorUnderTest test({makeBlock("blk", "'h0", "4")});
    EditableTableView* view = test.view();
    const QModelIndex cell = test.cell(0, column);
    // The text is stored through the model first, so the editor is filled with what the model
    // returns for it. The map has a single block, so sorting cannot move the row and the index
    // stays usable.
    QVERIFY(view->model()->setData(cell, cellText));

    QAbstractItemDelegate* delegate = view->itemDelegate();
    QScopedPointer<QWidget> editor(delegate->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
    // Compares by class name, as the data rows carry it as text; on failure the actual class is
    // printed.
    QVERIFY2(editor->inherits(editorClass.toLatin1().constData()), editor->metaObject()->className());
    delegate->setEditorData(editor.data(), cell);
    if (auto* combo = qobject_cast<QComboBox*>(editor.data()))
    {
        QCOMPARE(combo->currentIndex(), shownIndex);
        combo->setCurrentIndex(chosenIndex);
    }
    // A name editor is expected to carry a validator of the NameValidator type, not just any
    // validator.
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor.data()))
    {
        QVERIFY(qobject_cast<const NameValidator*>(lineEdit->validator()));
    }
    delegate->setModelData(editor.data(), view->model(), cell);
    // Read back from the model under the edit role, so this checks the stored text and not the one
    // in the editor.
    QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
}

void tst_MemoryMapEditor::nameEditorCommitsWhenFinished()
{
    MapEditorUnderTest test({makeBlock("blk", "'h0", "4")});
    QAbstractItemDelegate* delegate = test.view()->itemDelegate();
    QSignalSpy committed(delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy closed(delegate, &QAbstractItemDelegate::closeEditor);

    QScopedPointer<QWidget> editor(
        delegate->createEditor(test.view()->viewport(), QStyleOptionViewItem(), test.cell(0, M::NAME)));
    // The signal is emitted by hand, which stands for pressing Enter or leaving the field. The
    // delegate has to answer with one commit and one close.
    emit qobject_cast<QLineEdit*>(editor.data())->editingFinished();
    QCOMPARE(committed.size(), 1);
    QCOMPARE(closed.size(), 1);
    // The commit signal carries the editor it is about, so the argument must be the very widget
    // created above.
    QCOMPARE(committed.first().first().value<QWidget*>(), editor.data());
}

void tst_MemoryMapEditor::copyAndPasteThroughTheClipboard()
{
    MapEditorUnderTest source({makeBlock("blk", "'h0", "4"), makeBlock("other", "'h10", "4")});
    MapEditorUnderTest target({makeBlock("blk", "'h100", "4")});
    // This third table holds registers. It shows that a copied address block is not accepted where
    // registers are listed.
    QSharedPointer<AddressBlock> registerBlock = makeBlock("regs", "0", "4");
    AddressBlockEditor registers(registerBlock, source.fixture.component, &source.fixture.library,
        source.fixture.cache, source.fixture.cacheFormatter, source.fixture.registerValidator);
    showBox(source.editor.data());
    showBox(target.editor.data());
    showBox(&registers);
    QSignalSpy added(target.editor.data(), &MemoryMapEditor::childAdded);

    // Plain text on the clipboard is not an element, even when it equals a block's name, so the
    // paste entry cannot be triggered.
    QApplication::clipboard()->setText("blk");
    QVERIFY(!triggerMenuEntry(target.view(), QModelIndex(), "Paste element"));

    // Started from the range cell; still the whole block is copied.
    QVERIFY(triggerMenuEntry(source.view(), source.cell(0, M::RANGE), "Copy element"));
    QVERIFY(!triggerMenuEntry(viewOf(&registers), QModelIndex(), "Paste element"));
    QVERIFY(triggerMenuEntry(target.view(), QModelIndex(), "Paste element"));
    // Pasting on the first row also appends, as the order of names below shows.
    QVERIFY(triggerMenuEntry(target.view(), target.cell(0, 0), "Paste element"));

    // The name "blk" is taken in the target map, so the copies become blk_1 and then blk_2.
    QCOMPARE(target.names(), QStringList({"blk", "blk_1", "blk_2"}));
    QCOMPARE(added.size(), 2);
    // The signal's argument is the index of the new block: the second paste makes it the third
    // block, index 2.
    QCOMPARE(added.last().first().toInt(), 2);
    // Copying leaves the source map as it was.
    QCOMPARE(source.names(), QStringList({"blk", "other"}));
    QVERIFY(registerBlock->getRegisterData()->isEmpty());
}

void tst_MemoryMapEditor::removeThenPasteKeepsUsageCounts()
{
    // The ids are spread on purpose. uuid_p1 is used in the base address and in the offset of the
    // register below, which makes 2 uses; uuid_p10 is used once, as the range.
    QSharedPointer<AddressBlock> block = makeBlock("blk", "uuid_p1*2", "uuid_p10");
    block->getRegisterData()->append(makeRegister("r", "uuid_p1"));
    MapEditorUnderTest test({block, makeBlock("next", "'h100", "4")});
    // p1's id stands inside p10's: each is counted as a whole id only.
    const QSharedPointer<Parameter> p1 = test.fixture.addToComponent("uuid_p1", "p1", 2);
    // The last argument matches the real number of uses, so that removing the block brings both
    // counts to exactly 0.
    const QSharedPointer<Parameter> p10 = test.fixture.addToComponent("uuid_p10", "p10", 1);
    // Has to come before the first removal; otherwise the changes made by the editor would not
    // reach the counts.
    test.fixture.countReferencesOf(test.editor.data());
    showBox(test.editor.data());
    EditableTableView* view = test.view();

    // Copied while the block still exists, since the paste below needs it after the row is gone.
    QVERIFY(triggerMenuEntry(view, test.cell(0, M::NAME), "Copy element"));
    // The row to remove is selected first; blk is row 0 because its base address sorts before
    // 'h100.
    view->selectRow(0);
    QVERIFY(triggerMenuEntry(view, test.cell(0, M::NAME), "Remove row"));
    QCOMPARE(test.names(), QStringList({"next"}));
    // Both uses are released, including the one in the register inside the removed block.
    QCOMPARE(p1->getUsageCount(), 0);
    QCOMPARE(p10->getUsageCount(), 0);

    QVERIFY(triggerMenuEntry(view, QModelIndex(), "Paste element"));
    // The old block is gone, so its name is free again and gets no suffix. The block is appended
    // to the map, although the table shows it first.
    QCOMPARE(test.names(), QStringList({"next", "blk"}));
    // Pasting counts the uses anew, those in nested registers included.
    QCOMPARE(p1->getUsageCount(), 2);
    QCOMPARE(p10->getUsageCount(), 1);

    // The clear action releases the references of the cell it empties; blk sorts first.
    view->clearSelection();
    QVERIFY(triggerMenuEntry(view, test.cell(0, M::BASE_ADDRESS), "Clear"));
    // Only the base address was emptied; the register's offset still refers to p1, so one use is
    // left.
    QCOMPARE(p1->getUsageCount(), 1);
    QCOMPARE(test.map->getMemoryBlocks()->last().dynamicCast<AddressBlock>()->getBaseAddress(), QString());
}

void tst_MemoryMapEditor::csvExportAndImport()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("blocks.csv");
    QSharedPointer<AddressBlock> block = makeBlock("blk", "'h10", "4", "8");
    block->setUsage(General::REGISTER);
    // The semicolon is the field separator, so this text tests quoting on export and unquoting on
    // import.
    block->setDescription("Two; parts");
    MapEditorUnderTest source({block});
    viewOf(source.editor.data())->onCSVExport(path);

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    // The header, one block and the empty piece after the final line break make three.
    QCOMPARE(lines.size(), 3);
    // The suffix of the expression columns as the file's encoding keeps it.
    const QString f = lines.at(0).section(';', 1, 1).mid(QStringLiteral("Base address [AUB]").size());
    // The length of 6 is ", " with 2 characters, one character that is left open, and "(x)" with
    // 3.
    QVERIFY2(f.startsWith(", ") && f.endsWith("(x)") && f.size() == 6, qPrintable(lines.at(0)));
    QCOMPARE(lines.at(0), "Address block name;Base address [AUB]" + f + ";Range [AUB]" + f + ";Width [bits]" + f +
        ";Usage;Access;Volatile;Is present" + f + ";Description;");
    // After the usage come three empty fields for access, volatile and presence. Only the
    // description is quoted, as it contains the separator.
    QCOMPARE(lines.at(1), QStringLiteral("blk;'h10;4;8;register;;;;\"Two; parts\";"));

    MapEditorUnderTest target;
    viewOf(target.editor.data())->onCSVImport(path);
    // The target map started empty, so one block means that the header line was not taken for a
    // block.
    QCOMPARE(target.map->getMemoryBlocks()->size(), 1);
    const QSharedPointer<AddressBlock> imported = target.map->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    QCOMPARE(imported->name(), QStringLiteral("blk"));
    QCOMPARE(imported->getBaseAddress(), QStringLiteral("'h10"));
    QCOMPARE(imported->getWidth(), QStringLiteral("8"));
    QCOMPARE(imported->getUsage(), General::REGISTER);
    QCOMPARE(imported->description(), QStringLiteral("Two; parts"));
    // Successful transfers ask and report nothing.
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_MemoryMapEditor::csvPathsThatCannotBeOpened()
{
    MapEditorUnderTest test({makeBlock("blk", "'h10", "4")});
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    QTemporaryDir folder;
    // The parent folders do not exist, so neither writing nor reading can open the file.
    const QString missing = folder.filePath("no/such/folder/blocks.csv");

    // One answer is queued for each message box, right before the call that opens it.
    dialogs.answerButton(QMessageBox::Ok);
    test.view()->onCSVExport(missing);
    dialogs.answerButton(QMessageBox::Ok);
    test.view()->onCSVImport(missing);

    QCOMPARE(dialogs.requests().size(), 2);
    QCOMPARE(dialogs.requests().at(0).message.icon, QMessageBox::Critical);
    // The export message ends with the system's reason, the import message below does not.
    QCOMPARE(dialogs.requests().at(0).message.text, "Could not open file " + missing + " for writing. No such file or directory.");
    QCOMPARE(dialogs.requests().at(1).message.text, "Could not open file " + missing + " for reading");
    // A failed import leaves the existing blocks in place.
    QCOMPARE(test.names(), QStringList({"blk"}));
    QVERIFY(!QFile::exists(missing));
}

namespace
{
// Adds a row to the box's table and writes the texts into its cells, by column.
void addRow(QWidget* box, const QMap<int, QString>& cells)
{
    EditableTableView* view = viewOf(box);
    // The signal is emitted with an invalid index, meaning no particular row; the new row is then
    // looked up as the last one of the source model.
    emit view->addItem(QModelIndex());
    QAbstractItemModel* model = view->model();
    const auto* proxy = qobject_cast<QSortFilterProxyModel*>(model);
    // The proxy may show the new row elsewhere, so its position is mapped from the source. It is
    // determined once, before the cells are written. That suffices here because each table
    // receives a single row, which no edit of the sorting column can move.
    const int row = proxy->mapFromSource(proxy->sourceModel()->index(proxy->sourceModel()->rowCount() - 1, 0)).row();
    for (auto cell = cells.cbegin(); cell != cells.cend(); ++cell)
    {
        // On failure QVERIFY leaves this helper only and the calling test goes on, though the
        // failure is recorded. The map runs through the cells in ascending column order.
        QVERIFY(model->setData(model->index(row, cell.key()), cell.value()));
    }
}
}

// Each level is added through its own editor, and the object created there is fetched from the
// document and handed to the next editor: block, register, field, enumerated value. Expected
// values therefore mix what was typed with the defaults of cells left alone.
void tst_MemoryMapEditor::editsReadBackFromTheWrittenMap()
{
    MapEditorUnderTest test;
    test.fixture.addToComponent("uuid_size", "SIZE", 0);
    test.map->setAddressUnitBits("8");
    // Base address, range and width are not typed in. They are read back below as 'h0, 4 and 32.
    addRow(test.editor.data(), {{M::NAME, "regs"}, {M::USAGE, "register"}, {M::VOLATILE, "false"},
                                   {M::DESCRIPTION, "Two\nlines"}});
    const QSharedPointer<AddressBlock> block = test.map->getMemoryBlocks()->first().dynamicCast<AddressBlock>();

    AddressBlockEditor registers(block, test.fixture.component, &test.fixture.library, test.fixture.cache,
        test.fixture.cacheFormatter, test.fixture.registerValidator);
    // The offset is left out and comes back as 'h0; the size is given as a parameter id and has to
    // stay one.
    addRow(&registers, {{AddressBlockModel::NAME, "ctrl"}, {AddressBlockModel::SIZE, "uuid_size"},
                           {AddressBlockModel::DIMENSION, "4"}, {AddressBlockModel::ACCESS, "read-only"}});
    const QSharedPointer<Register> ctrl = block->getRegisterData()->first().dynamicCast<Register>();

    RegisterEditor fields(ctrl, test.fixture.component, &test.fixture.library, test.fixture.cache,
        test.fixture.cacheFormatter, test.fixture.fieldValidator);
    addRow(&fields, {{RegisterTableModel::NAME, "enable"}, {RegisterTableModel::OFFSET, "0"},
                        {RegisterTableModel::WIDTH, "1"}, {RegisterTableModel::RESET_VALUE, "1"},
                        {RegisterTableModel::MODIFIED_WRITE, "oneToClear"}, {RegisterTableModel::TESTABLE, "false"}});

    // Works on the field's own list of values, so the row added next belongs to that field.
    FieldEditor values(ctrl->getFields()->first()->getEnumeratedValues(), test.fixture.enumeratedValueValidator,
        test.fixture.component, &test.fixture.library);
    addRow(&values, {{EnumeratedValueModel::NAME, "ON"}, {EnumeratedValueModel::VALUE, "1"},
                        {EnumeratedValueModel::USAGE, "read"}});

    EditableTableView* registerView = viewOf(&registers);
    // The signals are emitted directly, so no box has to be shown. This happens after the field
    // and its value were added, so that the copied register contains them.
    emit registerView->copyRows({registerView->model()->index(0, 0)});
    emit registerView->pasteRows();

    // The map is written inside an enclosing ipxact:memoryMaps element, from which the first
    // ipxact:memoryMap is picked for reading.
    const QByteArray written = MemoryTestXml::write("ipxact:memoryMaps",
        [&test](QXmlStreamWriter& writer) { MemoryMapWriter().writeMemoryMap(writer, test.map); });
    const QSharedPointer<MemoryMap> read = MemoryMapReader().createMemoryMapFrom(
        MemoryTestXml::firstElement(MemoryTestXml::parse(written), "ipxact:memoryMap"));

    const QSharedPointer<AddressBlock> readBlock = read->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    QCOMPARE(readBlock->name(), QStringLiteral("regs"));
    QCOMPARE(readBlock->getBaseAddress(), QStringLiteral("'h0"));
    QCOMPARE(readBlock->getRange(), QStringLiteral("4"));
    QCOMPARE(readBlock->getWidth(), QStringLiteral("32"));
    QCOMPARE(readBlock->getUsage(), General::REGISTER);
    QCOMPARE(readBlock->getVolatile(), QStringLiteral("false"));
    QCOMPARE(readBlock->description(), QStringLiteral("Two\nlines"));
    QCOMPARE(readBlock->getRegisterData()->size(), 2);

    const QSharedPointer<Register> readRegister = readBlock->getRegisterData()->first().dynamicCast<Register>();
    QCOMPARE(readRegister->name(), QStringLiteral("ctrl"));
    QCOMPARE(readRegister->getAddressOffset(), QStringLiteral("'h0"));
    // The id is stored as typed and not replaced by the parameter's value.
    QCOMPARE(readRegister->getSize(), QStringLiteral("uuid_size"));
    QCOMPARE(readRegister->getDimension(), QStringLiteral("4"));
    QCOMPARE(readRegister->getAccess(), AccessTypes::READ_ONLY);
    // The pasted register comes last, renamed because "ctrl" is taken.
    QCOMPARE(readBlock->getRegisterData()->last()->name(), QStringLiteral("ctrl_1"));

    const QSharedPointer<Field> readField = readRegister->getFields()->first();
    QCOMPARE(readField->name(), QStringLiteral("enable"));
    QCOMPARE(readField->getBitWidth(), QStringLiteral("1"));
    QCOMPARE(readField->getResetValue(), QStringLiteral("1"));
    QCOMPARE(readField->getModifiedWrite(), General::ONE_TO_CLEAR);
    QCOMPARE(readField->getTestable().toString(), QStringLiteral("false"));
    // Testable was set without a constraint; the enumeration's count value stands for none given.
    QCOMPARE(readField->getTestConstraint(), General::TESTCONSTRAINT_COUNT);

    const QSharedPointer<EnumeratedValue> readValue = readField->getEnumeratedValues()->first();
    QCOMPARE(readValue->name(), QStringLiteral("ON"));
    QCOMPARE(readValue->getValue(), QStringLiteral("1"));
    QCOMPARE(readValue->getUsage(), EnumeratedValue::READ);
    // The field came along with the copied register.
    QCOMPARE(readBlock->getRegisterData()->last().dynamicCast<Register>()->getFields()->first()->name(),
        QStringLiteral("enable"));
}

QTEST_MAIN(tst_MemoryMapEditor)
#include "tst_MemoryMapEditor.moc"
