/*
 * Checks how the table model of memory blocks reads, edits, adds, removes, copies and pastes the
 * rows of one memory map. Most tests build a four-block map around the model, let a
 * QAbstractItemModelTester watch it and compare a log of its signals with an expected list, so the
 * order of signals is tested as strictly as the data. The _data slots feed the test slots of the
 * same name through QFETCH, column by column. Copy and paste go through the application's
 * clipboard, which all tests share, so it is emptied before each test function and data row.
 */
#include "MemoryFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/ElementClipboard.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>

#include <common/UiColors.h>
#include <docmodel/component/MemoryMap.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QtTest>

#include <functional>

using ClipboardSetup = std::function<void()>;
// A test column travels inside a QVariant, so the function type must be known to the meta-type
// system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(ClipboardSetup)

namespace
{
using M = MemoryMapModel;

// Four blocks: a valid one, one without a name at twice a parameter, one that is not present
// with an invalid range, and a block of another kind.
struct MapUnderTest
{
    // Declared first, so that the parser, finder, formatter and validator handed to the model are
    // built before the blocks and destroyed after them.
    MemoryFixture fixture;
    QSharedPointer<MemoryMap> map{new MemoryMap(QStringLiteral("map"))};
    QSharedPointer<AddressBlock> blk = makeBlock("blk", "'h0", "4096");
    // With BASE at 4096 this evaluates to 4096 + 4096 = 8192. The id stands here twice, which lets
    // the tests check that references are counted per occurrence and not per expression.
    QSharedPointer<AddressBlock> unnamed = makeBlock("", "uuid_base+uuid_base", "4");
    // The range of 0 alone would turn its cell red; together with a presence of ZERO it shows
    // which colour wins.
    QSharedPointer<AddressBlock> absent = makeBlock("absent", "'h3000", "0", "8");
    // Not an AddressBlock, so the model can offer just the cells that the common base has, such as
    // name and description.
    QSharedPointer<MemoryBlockBase> other{new OtherMemoryBlock("bank", "'h4000")};
    // Owned by this struct through a plain pointer, because the model can be built only after the
    // map has been filled in the constructor body.
    MemoryMapModel* model = nullptr;

    MapUnderTest()
    {
        // The arguments are the id that expressions store, the name shown to the user and the
        // value. The tests tell the first two apart by role: uuid_base to edit, BASE to display.
        fixture.add("uuid_base", "BASE", "4096");
        fixture.add("uuid_zero", "ZERO", "0");
        blk->setUsage(General::REGISTER);
        blk->setAccess(AccessTypes::READ_WRITE);
        blk->setVolatile(true);
        blk->setDescription("First line\nsecond line");
        absent->setIsPresent("uuid_zero");
        other->setDescription("Bank");
        // The order fixes the row numbers that the data tables use: 0 blk, 1 unnamed, 2 absent, 3
        // other. A block put in between would shift the expectations of nearly every test.
        map->getMemoryBlocks()->append({blk, unnamed, absent, other});
        // The setters above emit no model signals, so the map is completed before the model sees
        // it.
        model = new MemoryMapModel(map, fixture.parser, fixture.finder, fixture.formatter, fixture.blockValidator,
            QStringLiteral("8"));
    }
    // The destructor body runs before the members are destroyed, so the model goes while the map
    // and the fixture's objects still exist.
    ~MapUnderTest() { delete model; }

    // Reads the map and not the model, so a test sees what was really stored, whatever the model
    // reports.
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

class tst_MemoryMapModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void data_data();
    void data();
    void headersAndFlags();
    void setData_data();
    void setData();
    void addRowGoesBeforeTheSelectedRow();
    void removeReleasesReferencesInsideTheBracket();
    void copyPutsTheBlocksThemselvesOnTheClipboard();
    void pasteMakesDeepCopiesAndCountsTheirReferences();
    void paste_data();
    void paste();
    void pasteWithNothingPastable_data();
    void pasteWithNothingPastable();
};

void tst_MemoryMapModel::init()
{
    // The clipboard outlives a test function; without this a paste test could find the blocks that
    // an earlier one copied.
    QApplication::clipboard()->clear();
}

// Each row names one cell, one role and the value expected there. An empty string means that the
// cell exists but its value is not given, while an invalid QVariant means that the model has
// nothing to say for that cell and role.
void tst_MemoryMapModel::data_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int display = Qt::DisplayRole;
    const int edit = Qt::EditRole;
    const int tip = Qt::ToolTipRole;
    const int back = Qt::BackgroundRole;
    const int fore = Qt::ForegroundRole;
    const QVariant black(UiColors::REGULAR_TEXT);
    const QVariant red(UiColors::ERROR_TEXT);
    const QVariant grey(UiColors::DISABLED_TEXT);
    const QVariant mandatory(UiColors::MANDATORY_FIELD);
    const QVariant white(UiColors::REGULAR_FIELD);

    QTest::newRow("name") << 0 << int(M::NAME) << display << QVariant("blk");
    // Both ids are replaced by the parameter's name for display, while the edit role below keeps
    // the ids, since they are what is stored.
    QTest::newRow("base: names shown") << 1 << int(M::BASE_ADDRESS) << display << QVariant("BASE+BASE");
    QTest::newRow("base: ids edited") << 1 << int(M::BASE_ADDRESS) << edit << QVariant("uuid_base+uuid_base");
    QTest::newRow("base: evaluated tip") << 1 << int(M::BASE_ADDRESS) << tip << QVariant("8192");
    QTest::newRow("range") << 0 << int(M::RANGE) << display << QVariant("4096");
    QTest::newRow("usage text") << 0 << int(M::USAGE) << display << QVariant("register");
    QTest::newRow("usage not given") << 1 << int(M::USAGE) << display << QVariant("");
    QTest::newRow("access text") << 0 << int(M::ACCESS) << display << QVariant("read-write");
    QTest::newRow("volatile") << 0 << int(M::VOLATILE) << display << QVariant("true");
    QTest::newRow("volatile not given") << 1 << int(M::VOLATILE) << edit << QVariant("");
    QTest::newRow("presence: names shown") << 2 << int(M::IS_PRESENT) << display << QVariant("ZERO");
    // The dots mark that more lines follow. A description of one line, like that of the other
    // block below, is shown without them.
    QTest::newRow("description: first line") << 0 << int(M::DESCRIPTION) << display << QVariant("First line...");
    QTest::newRow("description: whole to edit") << 0 << int(M::DESCRIPTION) << edit
                                                << QVariant("First line\nsecond line");
    QTest::newRow("description: whole as tip") << 0 << int(M::DESCRIPTION) << tip
                                               << QVariant("First line\nsecond line");
    QTest::newRow("name mandatory") << 0 << int(M::NAME) << back << mandatory;
    QTest::newRow("base mandatory") << 0 << int(M::BASE_ADDRESS) << back << mandatory;
    QTest::newRow("width mandatory") << 0 << int(M::WIDTH) << back << mandatory;
    QTest::newRow("usage white") << 0 << int(M::USAGE) << back << white;
    QTest::newRow("presence white") << 0 << int(M::IS_PRESENT) << back << white;
    QTest::newRow("valid name black") << 0 << int(M::NAME) << fore << black;
    QTest::newRow("empty name red") << 1 << int(M::NAME) << fore << red;
    QTest::newRow("absent: grey") << 2 << int(M::NAME) << fore << grey;
    QTest::newRow("absent: grey wins over red") << 2 << int(M::RANGE) << fore << grey;
    // The cell that makes the row absent keeps its own colour: uuid_zero is a valid expression, so
    // it stays black and the user can see where to bring the block back.
    QTest::newRow("absent: own presence by validity") << 2 << int(M::IS_PRESENT) << fore << black;
    QTest::newRow("other kind: shared cells shown") << 3 << int(M::NAME) << display << QVariant("bank");
    QTest::newRow("other kind: range empty") << 3 << int(M::RANGE) << display << QVariant("");
    // The edit role gives nothing in this row even for the name, although setData accepts a new
    // name here. Readers of the edit role must therefore cope with an invalid value.
    QTest::newRow("other kind: nothing to edit") << 3 << int(M::NAME) << edit << QVariant();
    QTest::newRow("other kind: red") << 3 << int(M::NAME) << fore << red;
    QTest::newRow("other kind: description") << 3 << int(M::DESCRIPTION) << display << QVariant("Bank");
    QTest::newRow("no font") << 1 << int(M::BASE_ADDRESS) << int(Qt::FontRole) << QVariant();
    // Rows run from 0 to 3 and columns to COLUMN_COUNT - 1, so these two cases are the first
    // values outside the table.
    QTest::newRow("row past the end") << 4 << int(M::NAME) << display << QVariant();
    QTest::newRow("column past the end") << 0 << int(M::COLUMN_COUNT) << display << QVariant();
}

// Reads one cell of a fresh map and compares it with the expected value of the data row.
void tst_MemoryMapModel::data()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    MapUnderTest test;
    // The tester checks the rules of item models while it is alive and reports a breach as a
    // failure of the running test.
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Indexes past the end are made by hand: the model refuses them.
    const QModelIndex index = row < 4 && column < M::COLUMN_COUNT ? test.model->index(row, column)
                                                                    : test.model->index(0, 0).sibling(row, column);
    const QVariant actual = test.model->data(index, role);
    // Colours are compared as QColor values. If the model gave no colour, the conversion would
    // yield an invalid QColor, which differs from each expected one, so the row would still fail.
    if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(actual.value<QColor>(), expected.value<QColor>());
    }
    else
    {
        QCOMPARE(actual, expected);
    }
}

void tst_MemoryMapModel::headersAndFlags()
{
    MapUnderTest test;
    // The suffix ", ƒ(x)" marks the columns that take expressions: base address, range, width and
    // presence. The sign is given by its code point, which keeps the source independent of file
    // encoding.
    const QString f = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
    const QStringList titles = {"Address block\nname", "Base address\n [AUB]" + f, "Range\n [AUB]" + f,
        "Width\n [bits]" + f, "Usage", "Access", "Volatile", "Is present" + f, "Description"};
    // Comparing the counts first makes a column added without a title fail here, since the loop
    // runs over the titles and would not reach it.
    QCOMPARE(test.model->columnCount(), titles.size());
    for (int column = 0; column < titles.size(); ++column)
    {
        QCOMPARE(test.model->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    }
    QCOMPARE(test.model->headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(test.model->headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());

    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    // The flags do not depend on the kind of block: this range cell counts as editable, and it is
    // setData that refuses the value.
    QCOMPARE(test.model->flags(test.model->index(3, M::RANGE)), editable);
    QCOMPARE(test.model->flags(test.model->index(0, M::DESCRIPTION)), editable);
    QCOMPARE(test.model->flags(QModelIndex()), Qt::NoItemFlags);
    // The table is flat, so a valid index has neither rows nor columns below it. Answering with
    // the table's own counts here would make it look like an endless tree.
    QCOMPARE(test.model->rowCount(test.model->index(0, 0)), 0);
    QCOMPARE(test.model->columnCount(test.model->index(0, 0)), 0);
    QCOMPARE(test.model->mimeTypes().last(), QStringLiteral("text/xml/ipxact:addressBlock"));
}

// Each row gives a cell, a role and a value, then the result of setData, the text the edit role
// returns afterwards and the exact list of signals.
void tst_MemoryMapModel::setData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("events");

    const int edit = Qt::EditRole;
    // Events of a change that also alters the drawing: drawn(0, 1) gives "graphics", "data 0,1",
    // "content". The graphics signal comes first and the content signal last.
    const auto drawn = [](int row, int column) {
        return QStringList({"graphics", QStringLiteral("data %1,%2").arg(row).arg(column), "content"});
    };
    // The same without the graphics event, for usage, access, volatile and description.
    const auto shown = [](int row, int column) {
        return QStringList({QStringLiteral("data %1,%2").arg(row).arg(column), "content"});
    };

    QTest::newRow("name") << 0 << int(M::NAME) << edit << QVariant("ctrl") << true << "ctrl" << drawn(0, 0);
    QTest::newRow("base") << 0 << int(M::BASE_ADDRESS) << edit << QVariant("'h10") << true << "'h10" << drawn(0, 1);
    QTest::newRow("range") << 0 << int(M::RANGE) << edit << QVariant("8") << true << "8" << drawn(0, 2);
    QTest::newRow("width") << 0 << int(M::WIDTH) << edit << QVariant("16") << true << "16" << drawn(0, 3);
    QTest::newRow("usage") << 0 << int(M::USAGE) << edit << QVariant("memory") << true << "memory" << shown(0, 4);
    // The text is matched by case. Unknown text is not refused: the write succeeds, the old usage
    // is lost and the cell becomes empty.
    QTest::newRow("usage in capitals unknown") << 0 << int(M::USAGE) << edit << QVariant("Memory") << true << ""
                                               << shown(0, 4);
    QTest::newRow("access") << 0 << int(M::ACCESS) << edit << QVariant("read-only") << true << "read-only"
                            << shown(0, 5);
    QTest::newRow("access unknown") << 0 << int(M::ACCESS) << edit << QVariant("rw") << true << "" << shown(0, 5);
    QTest::newRow("volatile false") << 0 << int(M::VOLATILE) << edit << QVariant("false") << true << "false"
                                    << shown(0, 6);
    // Volatile has three states: true, false and not given. The empty text leads back to the third
    // and must not be read as false.
    QTest::newRow("volatile empty clears") << 0 << int(M::VOLATILE) << edit << QVariant("") << true << ""
                                           << shown(0, 6);
    QTest::newRow("presence") << 0 << int(M::IS_PRESENT) << edit << QVariant("1") << true << "1" << drawn(0, 7);
    QTest::newRow("description") << 0 << int(M::DESCRIPTION) << edit << QVariant("text") << true << "text"
                                 << shown(0, 8);
    // An invalid QVariant stands for clearing the cell. The stored expression holds uuid_base
    // twice, so two releases come, and they come before the change is announced because the old
    // text is needed to find them.
    QTest::newRow("clear releases each occurrence first")
        << 1 << int(M::BASE_ADDRESS) << edit << QVariant() << true << ""
        << QStringList({"-uuid_base", "-uuid_base"}) + drawn(1, 1);
    QTest::newRow("clear of a presence") << 2 << int(M::IS_PRESENT) << edit << QVariant() << true << ""
                                         << QStringList({"-uuid_zero"}) + drawn(2, 7);
    // An empty string removes the expression as well, but announces no release. The model thus
    // treats a typed empty text and a clear differently, and the two values must not be merged.
    QTest::newRow("typed empty text releases nothing") << 1 << int(M::BASE_ADDRESS) << edit << QVariant("") << true
                                                       << "" << drawn(1, 1);
    // The name is written, yet the stored text is empty because the edit role returns nothing for
    // a block of another kind.
    QTest::newRow("other kind: name edited") << 3 << int(M::NAME) << edit << QVariant("bank2") << true << ""
                                             << drawn(3, 0);
    // A refused edit returns false and must stay silent: a content signal here would mark the
    // component as changed for nothing.
    QTest::newRow("other kind: range refused") << 3 << int(M::RANGE) << edit << QVariant("8") << false << ""
                                               << QStringList();
    QTest::newRow("other kind: usage refused") << 3 << int(M::USAGE) << edit << QVariant("memory") << false << ""
                                               << QStringList();
    QTest::newRow("display role refused") << 0 << int(M::NAME) << int(Qt::DisplayRole) << QVariant("x") << false
                                          << "blk" << QStringList();
    QTest::newRow("row past the end refused") << 4 << int(M::NAME) << edit << QVariant("x") << false << ""
                                              << QStringList();
}

// Writes one cell and checks the return value, the signals, the value read back and that no block
// was added or lost.
void tst_MemoryMapModel::setData()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QString, stored);
    QFETCH(QStringList, events);

    MapUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The log starts after the map is set up, so it holds the events of the one setData call
    // below.
    SignalLog log(test.model);
    log.watchGraphics(test.model);
    log.watchReferences(test.model);

    const QModelIndex index = row < 4 ? test.model->index(row, column) : test.model->index(0, 0).sibling(row, column);
    QCOMPARE(test.model->setData(index, value, role), written);
    QCOMPARE(log.takeEvents(), events);
    // Row 4 has no cell to read back; for it the return value, the empty log and the unchanged
    // block count are what is checked.
    if (row < 4)
    {
        QCOMPARE(test.model->index(row, column).data(Qt::EditRole).toString(), stored);
    }
    QCOMPARE(test.map->getMemoryBlocks()->size(), 4);
}

// A valid index inserts before its row, an invalid one appends. The new block starts with nothing
// given, so its empty name shows in the error colour at once.
void tst_MemoryMapModel::addRowGoesBeforeTheSelectedRow()
{
    MapUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchRows(test.model, &M::itemAdded, &M::itemRemoved);

    test.model->onAddItem(test.model->index(2, 0));
    // The block that was in row 2 has moved to row 3. The cast is needed because QCOMPARE wants
    // both sides to have the same type.
    QCOMPARE(test.map->getMemoryBlocks()->at(3), test.absent.staticCast<MemoryBlockBase>());
    QCOMPARE(log.takeEvents(), QStringList({"insert 2-2", "inserted 2-2", "added 2", "content"}));

    // The map holds five blocks by now, so the appended one gets row 5.
    test.model->onAddItem(QModelIndex());
    QCOMPARE(log.takeEvents(), QStringList({"insert 5-5", "inserted 5-5", "added 5", "content"}));
    const QSharedPointer<AddressBlock> added = test.map->getMemoryBlocks()->last().dynamicCast<AddressBlock>();
    QVERIFY(added);
    // The COUNT values stand for "not given" in both enumerations, which is how a fresh block
    // differs from one with a chosen usage or access.
    QCOMPARE(added->getUsage(), General::USAGE_COUNT);
    QCOMPARE(added->getAccess(), AccessTypes::ACCESS_COUNT);
    QCOMPARE(added->getVolatile(), QString());
    QCOMPARE(added->getIsPresent(), QString());
    QCOMPARE(test.model->index(5, M::NAME).data(Qt::ForegroundRole).value<QColor>(), UiColors::ERROR_TEXT);
}

// References are released between the start and the end of the row removal, for the block itself
// and for the registers and fields inside it.
void tst_MemoryMapModel::removeReleasesReferencesInsideTheBracket()
{
    MapUnderTest test;
    test.fixture.add("uuid_size", "SIZE", "32");
    // Evaluates to 4096 - 4095 = 1, so the block counts as present and still holds a reference of
    // its own.
    test.blk->setIsPresent("uuid_base-4095");
    QSharedPointer<Register> inside = makeRegister("r", "uuid_base", "uuid_size");
    // Together with the register above, this makes two uses of uuid_base, one in the presence and
    // one in the register, and two of uuid_size, one in the register and one in its field.
    inside->getFields()->append(makeField("f", "0", "uuid_size"));
    test.blk->getRegisterData()->append(inside);

    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);
    log.watchRows(test.model, &M::itemAdded, &M::itemRemoved);

    // The column plays no part: a cell in column 3 removes the whole row.
    test.model->onRemoveItem(test.model->index(0, 3));
    // The log shows four rows still in place when the removal begins. The content signal comes
    // last, after the references and the row itself are settled.
    QCOMPARE(log.takeEvents(), QStringList({"remove 0 of 4", "-uuid_base", "-uuid_base", "-uuid_size", "-uuid_size",
        "removed 0", "removed row 0", "content"}));
    QCOMPARE(test.names(), QStringList({"", "absent", "bank"}));

    // A block of another kind can be removed like the rest, and this one has no references to
    // release.
    test.model->onRemoveItem(test.model->index(2, 0));
    QCOMPARE(log.takeEvents(), QStringList({"remove 2 of 3", "removed 2", "removed row 2", "content"}));

    // Neither an invalid index nor one for row 9 may touch the map or emit anything.
    test.model->onRemoveItem(QModelIndex());
    test.model->onRemoveItem(test.model->index(0, 0).sibling(9, 0));
    QCOMPARE(log.takeEvents(), QStringList());
    QCOMPARE(test.names(), QStringList({"", "absent"}));
}

// The clipboard gets the shared pointers and no copies; the copying is left to the paste.
void tst_MemoryMapModel::copyPutsTheBlocksThemselvesOnTheClipboard()
{
    MapUnderTest test;
    // Invalid indexes are skipped and the given order is kept, so row 2 comes before row 0 on the
    // clipboard as well.
    test.model->onCopyRows({test.model->index(2, 1), test.model->index(0, 0), QModelIndex()});

    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied->hasFormat("text/xml/ipxact:addressBlock"));
    // The format is an empty marker that tells what kind of rows are held. The blocks themselves
    // travel in the image data, which can carry any QVariant.
    QVERIFY(copied->data("text/xml/ipxact:addressBlock").isEmpty());
    // With no text in it, copied blocks cannot be mistaken for cell text by a paste that asks for
    // text.
    QVERIFY(!copied->hasText());
    // The list must be registered under exactly this name, because type() looks it up by its text.
    QCOMPARE(copied->imageData().userType(), QMetaType::type("QList<QSharedPointer<MemoryBlockBase>>"));
    QVERIFY(QMetaType::type("QSharedPointer<MemoryBlockBase>") != QMetaType::UnknownType);
    const auto blocks = copied->imageData().value<QList<QSharedPointer<MemoryBlockBase>>>();
    QCOMPARE(blocks, (QList<QSharedPointer<MemoryBlockBase>>{test.absent, test.blk}));
}

// Rows 3 and 0 are copied, then blk is changed and removed, and the paste must still bring back
// its latest state as an independent block.
void tst_MemoryMapModel::pasteMakesDeepCopiesAndCountsTheirReferences()
{
    MapUnderTest test;
    test.blk->getRegisterData()->append(makeRegister("r", "uuid_base"));
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);
    log.watchRows(test.model, &M::itemAdded, &M::itemRemoved);

    // The clipboard holds the blocks: what is pasted is their state at the time of the paste.
    test.model->onCopyRows({test.model->index(3, 0), test.model->index(0, 0)});
    // Changed after the copy. As the clipboard shares the block, the pasted range is uuid_base and
    // not 4096.
    test.model->setData(test.model->index(0, M::RANGE), "uuid_base");
    test.model->onRemoveItem(test.model->index(0, 0));
    // Throws away the events of the preparation, so the next comparison covers the paste alone.
    log.takeEvents();

    test.model->onPasteRows();
    // Three blocks are left, so the copy lands in row 3. One reference comes from the changed
    // range and one from the register. The other copied block is of another kind and is passed
    // over. Here "added" comes before "inserted", unlike when a row is added.
    QCOMPARE(log.takeEvents(), QStringList({"insert 3-3", "+uuid_base", "+uuid_base", "added 3", "inserted 3-3",
        "content"}));
    const QSharedPointer<AddressBlock> pasted = test.map->getMemoryBlocks()->last().dynamicCast<AddressBlock>();
    QVERIFY(pasted && pasted != test.blk);
    QCOMPARE(pasted->name(), QStringLiteral("blk"));
    QCOMPARE(pasted->getRange(), QStringLiteral("uuid_base"));
    // A shallow copy would share the registers, and an edit in the pasted block would then change
    // the original too.
    QVERIFY(pasted->getRegisterData()->first() != test.blk->getRegisterData()->first());
    QCOMPARE(pasted->getRegisterData()->first()->name(), QStringLiteral("r"));
}

// Lists the names already in the target map, how often the same block is pasted and the names the
// pasted blocks must get.
void tst_MemoryMapModel::paste_data()
{
    QTest::addColumn<QString>("copiedName");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<int>("pastes");
    QTest::addColumn<QStringList>("pastedNames");

    QTest::newRow("a free name is kept") << "blk" << QStringList({"other"}) << 1 << QStringList({"blk"});
    QTest::newRow("blk beside blk and blk_1") << "blk" << QStringList({"blk", "blk_1"}) << 1
                                              << QStringList({"blk_2"});
    // The order of the names matters here: a single walk through the list would pass blk_1 before
    // the candidate blk becomes blk_1, and so end on a taken name. The search must start again
    // until a whole pass finds no clash.
    QTest::newRow("repeated passes") << "blk" << QStringList({"blk_1", "blk"}) << 1 << QStringList({"blk_2"});
    // The second paste sees the result of the first, so blk_1 is taken and blk_2 follows.
    QTest::newRow("pasted twice") << "blk" << QStringList({"blk"}) << 2 << QStringList({"blk_1", "blk_2"});
    QTest::newRow("empty beside empty") << "" << QStringList({""}) << 1 << QStringList({"_1"});
    QTest::newRow("case matters") << "blk" << QStringList({"BLK"}) << 1 << QStringList({"blk"});
}

void tst_MemoryMapModel::paste()
{
    QFETCH(QString, copiedName);
    QFETCH(QStringList, present);
    QFETCH(int, pastes);
    QFETCH(QStringList, pastedNames);

    MemoryFixture fixture;
    QSharedPointer<MemoryMap> map(new MemoryMap());
    for (const QString& name : present)
    {
        map->getMemoryBlocks()->append(makeBlock(name, "'h0", "4"));
    }
    MemoryMapModel model(map, fixture.parser, fixture.finder, fixture.formatter, fixture.blockValidator, "8");
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The block is copied from a map of its own, so its name does not count among the names
    // already present in the target.
    QSharedPointer<MemoryMap> source(new MemoryMap());
    source->getMemoryBlocks()->append(makeBlock(copiedName, "'h0", "4"));
    MemoryMapModel sourceModel(source, fixture.parser, fixture.finder, fixture.formatter, fixture.blockValidator, "8");
    sourceModel.onCopyRows({sourceModel.index(0, 0)});

    for (int i = 0; i < pastes; ++i)
    {
        model.onPasteRows();
    }
    QStringList names;
    // Pasted blocks are appended, so they start right after the blocks that were there before.
    for (int row = present.size(); row < map->getMemoryBlocks()->size(); ++row)
    {
        names << map->getMemoryBlocks()->at(row)->name();
    }
    QCOMPARE(names, pastedNames);
}

// Each row fills the clipboard in its own way. The later ones come ever closer to a real copy, so
// that each check of the paste is reached.
void tst_MemoryMapModel::pasteWithNothingPastable_data()
{
    QTest::addColumn<ClipboardSetup>("setup");

    QTest::newRow("empty clipboard") << ClipboardSetup([] { QApplication::clipboard()->clear(); });
    QTest::newRow("text") << ClipboardSetup([] { QApplication::clipboard()->setText("blk\t'h0\t4"); });
    QTest::newRow("a picture") << ClipboardSetup([] {
        auto* data = new QMimeData();
        // Both the right marker and image data are there, but the image data is a picture. The
        // paste must therefore check the type held in it before using it as a list of blocks.
        data->setData("text/xml/ipxact:addressBlock", QByteArray());
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        // The clipboard takes ownership of the data object, so it must not be deleted here.
        QApplication::clipboard()->setMimeData(data);
    });
    QTest::newRow("registers of another table") << ClipboardSetup([] {
        MemoryFixture fixture;
        QSharedPointer<AddressBlock> block = makeBlock("blk", "0", "4");
        block->getRegisterData()->append(makeRegister("r", "0"));
        AddressBlockModel registers(block, fixture.parser, fixture.finder, fixture.formatter,
            fixture.registerValidator);
        registers.onCopyRows({registers.index(0, 0)});
        // Makes sure that the registers really are on the clipboard; otherwise this case would
        // pass for the same reason as the empty one.
        QVERIFY(QApplication::clipboard()->mimeData()->hasImage());
    });
    // The list has the right type but holds no address block, so nothing remains to paste after
    // the other kinds are left out.
    QTest::newRow("blocks of another kind only") << ClipboardSetup([] {
        MemoryFixture fixture;
        QSharedPointer<MemoryMap> other(new MemoryMap());
        other->getMemoryBlocks()->append(QSharedPointer<MemoryBlockBase>(new OtherMemoryBlock("bank")));
        MemoryMapModel blocks(other, fixture.parser, fixture.finder, fixture.formatter, fixture.blockValidator, "8");
        blocks.onCopyRows({blocks.index(0, 0)});
    });
}

void tst_MemoryMapModel::pasteWithNothingPastable()
{
    QFETCH(ClipboardSetup, setup);

    MapUnderTest test;
    // Runs before the log is attached, so the log covers the paste alone.
    setup();
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);

    test.model->onPasteRows();
    // Not even a content signal may come when nothing was pasted.
    QCOMPARE(log.takeEvents(), QStringList());
    QCOMPARE(test.map->getMemoryBlocks()->size(), 4);
}

// Creates the QApplication that the clipboard needs.
QTEST_MAIN(tst_MemoryMapModel)
#include "tst_MemoryMapModel.moc"
