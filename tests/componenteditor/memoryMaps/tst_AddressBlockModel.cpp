/*
 * Checks the table model of an address block by calling it directly, without a view: cell data by
 * role, headers, edits, and adding, removing, copying and pasting rows. Each test builds a
 * BlockUnderTest, whose four rows cover the valid, duplicate, absent and register file cases.
 * Where the order of signals matters, a SignalLog turns them into short strings, which are
 * compared as one list. A register file keeps its row and its header, but the model gives no text
 * for its cells, refuses to edit them and does not paste it.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/AddressBlockModel.h>

#include <common/UiColors.h>
#include <docmodel/component/RegisterFile.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace
{
using M = AddressBlockModel;

// Four entries: a valid register, two registers of one name (the second not present and of an
// invalid size) and a register file.
struct BlockUnderTest
{
    MemoryFixture fixture;
    QSharedPointer<AddressBlock> block = makeBlock("blk", "'h0", "256");
    QSharedPointer<Register> ctrl = makeRegister("ctrl", "'h0");
    // OFFSET is 8, so the four entries lie at 0, 8, 16 and 32 in list order.
    QSharedPointer<Register> first = makeRegister("dup", "uuid_offset");
    QSharedPointer<Register> second = makeRegister("dup", "'h10", "0");
    QSharedPointer<RegisterFile> file{new RegisterFile("file", "'h20", "16")};
    // A plain pointer, deleted in the destructor body. The body runs before the members are
    // destroyed, so the model is gone before the parser, finder and validator it was given. A test
    // that replaces the model must delete the old one itself.
    AddressBlockModel* model = nullptr;

    BlockUnderTest()
    {
        fixture.add("uuid_offset", "OFFSET", "8");
        fixture.add("uuid_zero", "ZERO", "0");
        block->setUsage(General::REGISTER);
        ctrl->setVolatile(true);
        ctrl->setAccess(AccessTypes::READ_ONLY);
        ctrl->setDescription("One\nTwo");
        // The presence is an expression: uuid_zero evaluates to 0, which makes this register
        // absent.
        second->setIsPresent("uuid_zero");
        // This reference sits inside the register file. It lets the removal test see that removing
        // a register file releases nothing.
        file->getRegisterData()->append(makeRegister("inner", "uuid_offset"));
        block->getRegisterData()->append({ctrl, first, second, file});
        // The model is built last, since changes made straight to the block's list send it no
        // signal.
        model = new AddressBlockModel(block, fixture.parser, fixture.finder, fixture.formatter,
            fixture.registerValidator);
    }
    ~BlockUnderTest() { delete model; }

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

class tst_AddressBlockModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void data_data();
    void data();
    void headers();
    void renamingFollowsInHeaderAndDuplicates();
    void setData_data();
    void setData();
    void addRowFollowsUsage_data();
    void addRowFollowsUsage();
    void removeReleasesReferencesOfRegistersOnly();
    void pasteCopiesRegistersOnly();
};

// The clipboard belongs to the process and would carry copied rows from one test into the next.
void tst_AddressBlockModel::init()
{
    QApplication::clipboard()->clear();
}

void tst_AddressBlockModel::data_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    // An invalid QVariant means that the model gives nothing for the role. It differs from
    // QVariant(""), which stands for a cell whose text is empty, such as a dimension not given.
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

    QTest::newRow("name") << 0 << int(M::NAME) << display << QVariant("ctrl");
    // One expression in three forms: the cell shows the parameter's name, editing works on its id,
    // and the tool tip gives the value, here "OFFSET", "uuid_offset" and "8".
    QTest::newRow("offset: names shown") << 1 << int(M::OFFSET) << display << QVariant("OFFSET");
    QTest::newRow("offset: ids edited") << 1 << int(M::OFFSET) << edit << QVariant("uuid_offset");
    QTest::newRow("offset: evaluated tip") << 1 << int(M::OFFSET) << tip << QVariant("8");
    QTest::newRow("size") << 0 << int(M::SIZE) << display << QVariant("32");
    QTest::newRow("dimension not given") << 0 << int(M::DIMENSION) << display << QVariant("");
    QTest::newRow("volatile") << 0 << int(M::VOLATILE) << display << QVariant("true");
    QTest::newRow("access") << 0 << int(M::ACCESS) << display << QVariant("read-only");
    // A description of several lines is cut after the first and marked with dots. Editing must get
    // the whole text, or committing an untouched editor would lose the rest.
    QTest::newRow("description: first line") << 0 << int(M::DESCRIPTION) << display << QVariant("One...");
    QTest::newRow("description: whole to edit") << 0 << int(M::DESCRIPTION) << edit << QVariant("One\nTwo");
    QTest::newRow("name mandatory") << 0 << int(M::NAME) << back << mandatory;
    QTest::newRow("size mandatory") << 0 << int(M::SIZE) << back << mandatory;
    QTest::newRow("dimension white") << 0 << int(M::DIMENSION) << back << white;
    QTest::newRow("unique name black") << 0 << int(M::NAME) << fore << black;
    // Both holders of a name turn red, this present register and the absent one in row 2.
    QTest::newRow("duplicate name red") << 1 << int(M::NAME) << fore << red;
    // The size 0 is invalid. Error red takes precedence over the grey of an absent register, so a
    // cell in row 2 is grey only where its value is valid, as the offset 'h10 is.
    QTest::newRow("absent: red wins over grey") << 2 << int(M::SIZE) << fore << red;
    QTest::newRow("absent: duplicate name stays red") << 2 << int(M::NAME) << fore << red;
    QTest::newRow("absent: valid cell grey") << 2 << int(M::OFFSET) << fore << grey;
    // The presence cell is the exception to the grey: it stays black even though its own value
    // makes the register absent.
    QTest::newRow("absent: own presence black") << 2 << int(M::IS_PRESENT) << fore << black;
    // The register file has a name and an offset, but its cells stay empty in the display, edit
    // and tool tip roles. The colour roles still answer, with red text and the mandatory
    // background.
    QTest::newRow("register file: empty") << 3 << int(M::NAME) << display << QVariant();
    QTest::newRow("register file: nothing to edit") << 3 << int(M::OFFSET) << edit << QVariant();
    QTest::newRow("register file: no tip") << 3 << int(M::OFFSET) << tip << QVariant();
    QTest::newRow("register file: red") << 3 << int(M::NAME) << fore << red;
    QTest::newRow("register file: mandatory colours") << 3 << int(M::OFFSET) << back << mandatory;
    QTest::newRow("no font") << 1 << int(M::OFFSET) << int(Qt::FontRole) << QVariant();
}

void tst_AddressBlockModel::data()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    BlockUnderTest test;
    // The tester reports broken rules of the item model interface as test failures. It is declared
    // after the block, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QVariant actual = test.model->data(test.model->index(row, column), role);
    // Colours are compared as QColor. If the model gave nothing, value() would yield an invalid
    // colour, which differs from the expected one, so the check still fails.
    if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(actual.value<QColor>(), expected.value<QColor>());
    }
    else
    {
        QCOMPARE(actual, expected);
    }
}

void tst_AddressBlockModel::headers()
{
    BlockUnderTest test;
    // The character is built from its code point, so the expected text does not depend on the
    // encoding of this source. The suffix marks the columns that hold expressions: offset, size,
    // dimension and presence.
    const QString f = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
    const QStringList titles = {"Register\nname", "Offset\n[AUB]" + f, "Size\n[bits]" + f, "Dimension" + f,
        "Volatile", "Access", "Is present" + f, "Description"};
    // Comparing the counts first catches a column that the model has but this list lacks; the loop
    // below would pass it by.
    QCOMPARE(test.model->columnCount(), titles.size());
    for (int column = 0; column < titles.size(); ++column)
    {
        QCOMPARE(test.model->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    }
    // The vertical header names the register file, although the name cell of the same row is
    // empty.
    QCOMPARE(test.model->headerData(3, Qt::Vertical).toString(), QStringLiteral("file"));
    // Row 4 is one past the last of the four entries and gets no header.
    QCOMPARE(test.model->headerData(4, Qt::Vertical), QVariant());
    QCOMPARE(test.model->headerData(0, Qt::Vertical, Qt::ToolTipRole), QVariant());
    QCOMPARE(test.model->mimeTypes().last(), QStringLiteral("text/xml/ipxact:register"));
    // The flags make no difference for a register file. That its cells cannot be changed is
    // decided in setData(), which returns false for them.
    QCOMPARE(test.model->flags(test.model->index(3, M::NAME)),
        Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
}

void tst_AddressBlockModel::renamingFollowsInHeaderAndDuplicates()
{
    BlockUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The rename leaves "dup" to row 2 alone, so row 2 changes colour without being edited. It
    // turns grey rather than black, because its register is absent.
    QVERIFY(test.model->setData(test.model->index(1, M::NAME), "status"));

    QCOMPARE(test.model->headerData(1, Qt::Vertical).toString(), QStringLiteral("status"));
    QCOMPARE(test.model->index(1, M::NAME).data(Qt::ForegroundRole).value<QColor>(), UiColors::REGULAR_TEXT);
    QCOMPARE(test.model->index(2, M::NAME).data(Qt::ForegroundRole).value<QColor>(), UiColors::DISABLED_TEXT);
}

void tst_AddressBlockModel::setData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    // The text read back in the edit role afterwards. For a register file it is empty, as its
    // cells give no text.
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("events");

    const int edit = Qt::EditRole;
    // The events of an edit that also affects the drawing: name, offset, size, dimension and
    // presence. The graphics signal comes before the change of the cell is announced.
    const auto drawn = [](int row, int column) {
        return QStringList({"graphics", QStringLiteral("data %1,%2").arg(row).arg(column), "content"});
    };
    // The events of an edit to volatile, access or description, which sends no graphics signal.
    const auto shown = [](int row, int column) {
        return QStringList({QStringLiteral("data %1,%2").arg(row).arg(column), "content"});
    };

    // The name also stands in the vertical header, so the change of header section 0 is announced
    // ahead of the usual events.
    QTest::newRow("name") << 0 << int(M::NAME) << edit << QVariant("status") << true << "status"
                          << QStringList({"header v 0"}) + drawn(0, 0);
    QTest::newRow("offset") << 0 << int(M::OFFSET) << edit << QVariant("'h4") << true << "'h4" << drawn(0, 1);
    QTest::newRow("size") << 0 << int(M::SIZE) << edit << QVariant("16") << true << "16" << drawn(0, 2);
    QTest::newRow("dimension") << 0 << int(M::DIMENSION) << edit << QVariant("4") << true << "4" << drawn(0, 3);
    QTest::newRow("volatile false") << 0 << int(M::VOLATILE) << edit << QVariant("false") << true << "false"
                                    << shown(0, 4);
    // An empty text means not given, a third state beside true and false.
    QTest::newRow("volatile empty clears") << 0 << int(M::VOLATILE) << edit << QVariant("") << true << ""
                                           << shown(0, 4);
    QTest::newRow("access") << 0 << int(M::ACCESS) << edit << QVariant("writeOnce") << true << "writeOnce"
                            << shown(0, 5);
    // Access names are matched by case. Unknown text is not refused: the edit returns true and
    // leaves the access empty.
    QTest::newRow("access in capitals unknown") << 0 << int(M::ACCESS) << edit << QVariant("Read-Only") << true
                                                << "" << shown(0, 5);
    QTest::newRow("presence") << 0 << int(M::IS_PRESENT) << edit << QVariant("1") << true << "1" << drawn(0, 6);
    QTest::newRow("description") << 0 << int(M::DESCRIPTION) << edit << QVariant("text") << true << "text"
                                 << shown(0, 7);
    // An invalid QVariant clears the cell. The old expression held uuid_offset once, so one
    // reference is released, before the other signals go out.
    QTest::newRow("clear releases first") << 1 << int(M::OFFSET) << edit << QVariant() << true << ""
                                          << QStringList({"-uuid_offset"}) + drawn(1, 1);
    // A refused edit returns false and sends no signal at all, and a clear is refused in the same
    // way.
    QTest::newRow("register file refuses") << 3 << int(M::NAME) << edit << QVariant("x") << false << ""
                                           << QStringList();
    QTest::newRow("register file refuses a clear") << 3 << int(M::OFFSET) << edit << QVariant() << false << ""
                                                   << QStringList();
    QTest::newRow("display role refused") << 0 << int(M::NAME) << int(Qt::DisplayRole) << QVariant("x") << false
                                          << "ctrl" << QStringList();
}

void tst_AddressBlockModel::setData()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QString, stored);
    QFETCH(QStringList, events);

    BlockUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    // Graphics and reference signals are watched in every row, so an expected list without them
    // also states that none were sent.
    log.watchGraphics(test.model);
    log.watchReferences(test.model);

    QCOMPARE(test.model->setData(test.model->index(row, column), value, role), written);
    QCOMPARE(log.takeEvents(), events);
    QCOMPARE(test.model->index(row, column).data(Qt::EditRole).toString(), stored);
    // The cell of a register file reads empty whatever its name is, so the name is checked on the
    // object itself.
    QCOMPARE(test.file->name(), QStringLiteral("file"));
    // With four rows, sibling(4, 0) gives an invalid index, which setData() must refuse.
    QVERIFY(!test.model->setData(test.model->index(0, 0).sibling(4, 0), "x"));
}

void tst_AddressBlockModel::addRowFollowsUsage_data()
{
    QTest::addColumn<int>("usage");
    QTest::addColumn<bool>("added");

    QTest::newRow("register") << int(General::REGISTER) << true;
    // USAGE_COUNT stands for a usage not given, which accepts registers just as REGISTER does.
    QTest::newRow("not given") << int(General::USAGE_COUNT) << true;
    QTest::newRow("memory") << int(General::MEMORY) << false;
    QTest::newRow("reserved") << int(General::RESERVED) << false;
}

void tst_AddressBlockModel::addRowFollowsUsage()
{
    QFETCH(int, usage);
    QFETCH(bool, added);

    BlockUnderTest test;
    // The usage is set after the model was built, so the model has to read it when the row is
    // added.
    test.block->setUsage(static_cast<General::Usage>(usage));
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy errors(test.model, &M::errorMessage);
    SignalLog log(test.model);
    log.watchRows(test.model, &M::itemAdded, &M::itemRemoved);

    // The index names the row to insert before: the new register takes row 1 and the first "dup"
    // moves to row 2.
    test.model->onAddItem(test.model->index(1, 0));
    if (added)
    {
        // The added signal follows the end of the insertion. Pasting has another order, with the
        // added signals inside the insertion.
        QCOMPARE(log.takeEvents(), QStringList({"insert 1-1", "inserted 1-1", "added 1", "content"}));
        QCOMPARE(test.names(), QStringList({"ctrl", "", "dup", "dup", "file"}));
        const QSharedPointer<Register> newRegister = test.block->getRegisterData()->at(1).dynamicCast<Register>();
        QCOMPARE(newRegister->getSize(), QStringLiteral("32"));
        QCOMPARE(newRegister->getDimension(), QStringLiteral("0"));
        QVERIFY(errors.isEmpty());
    }
    else
    {
        // The refusal comes before any insertion begins, so a view would see no change, and only
        // the error message is sent.
        QCOMPARE(log.takeEvents(), QStringList());
        QCOMPARE(test.names(), QStringList({"ctrl", "dup", "dup", "file"}));
        QCOMPARE(errors.size(), 1);
        QCOMPARE(errors.first().first().toString(),
            QStringLiteral("Registers can only be added to address blocks with usage register."));
    }
}

void tst_AddressBlockModel::removeReleasesReferencesOfRegistersOnly()
{
    BlockUnderTest test;
    test.fixture.add("uuid_width", "WIDTH", "4");
    // With the field below, each id occurs twice in this register: uuid_offset as the offset and
    // in the field, uuid_width as the dimension and in the field.
    test.first->setDimension("uuid_width");
    test.first->getFields()->append(makeField("f", "uuid_offset", "uuid_width"));
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);
    log.watchRows(test.model, &M::itemAdded, &M::itemRemoved);

    test.model->onRemoveItem(test.model->index(1, M::SIZE));
    // There is one release for each occurrence, the field's included, grouped by id. They come
    // after the removal is announced and before it is reported as done.
    QCOMPARE(log.takeEvents(), QStringList({"remove 1 of 4", "-uuid_offset", "-uuid_offset", "-uuid_width",
        "-uuid_width", "removed 1", "removed row 1", "content"}));

    // The register file has moved up from row 3 to row 2. It leaves without a release, though the
    // register inside it uses uuid_offset.
    test.model->onRemoveItem(test.model->index(2, 0));
    QCOMPARE(log.takeEvents(), QStringList({"remove 2 of 3", "removed 2", "removed row 2", "content"}));
    QCOMPARE(test.names(), QStringList({"ctrl", "dup"}));
}

void tst_AddressBlockModel::pasteCopiesRegistersOnly()
{
    BlockUnderTest test;
    // This register has the same name as the register file. It becomes row 4, so the paste below
    // meets a name that is already held twice.
    QSharedPointer<Register> named = makeRegister("file", "uuid_offset");
    named->getFields()->append(makeField("f", "uuid_offset", "1"));
    test.block->getRegisterData()->append(named);
    // The register was appended behind the model's back, so a fresh model is built for five rows.
    // The tester and the log must come after this, as they attach to the new model.
    delete test.model;
    test.model = new AddressBlockModel(test.block, test.fixture.parser, test.fixture.finder, test.fixture.formatter,
        test.fixture.registerValidator);
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);
    log.watchRows(test.model, &M::itemAdded, &M::itemRemoved);

    // A register file is copied with the rest but never pasted.
    test.model->onCopyRows({test.model->index(3, 0), test.model->index(0, 0), test.model->index(4, 0)});
    // The rows travel as the image data of the clipboard's MIME data, so they can be read back
    // only with this exact list type.
    const auto copied = QApplication::clipboard()->mimeData()->imageData().value<QList<QSharedPointer<RegisterBase>>>();
    QCOMPARE(copied.size(), 3);
    // The list starts with the first index passed, and it holds the very object from the block,
    // not a copy of it.
    QCOMPARE(copied.first(), test.file.staticCast<RegisterBase>());

    test.model->onPasteRows();
    // Both registers are inserted in one step at the end, as rows 5 and 6. The copy of "ctrl" has
    // no references. The copy of "file" raises uuid_offset twice, for its offset and its field,
    // before its own added signal.
    QCOMPARE(log.takeEvents(), QStringList({"insert 5-6", "added 5", "+uuid_offset", "+uuid_offset", "added 6",
        "inserted 5-6", "content"}));
    // A pasted name that is already in use gets a number. The second "file" still ends in _1,
    // since no "file_1" existed.
    QCOMPARE(test.names(), QStringList({"ctrl", "dup", "dup", "file", "file", "ctrl_1", "file_1"}));

    // With only a register file on the clipboard there is nothing to paste, so not even an empty
    // insertion or a content change is signalled.
    test.model->onCopyRows({test.model->index(3, 0)});
    test.model->onPasteRows();
    QCOMPARE(log.takeEvents(), QStringList());
    // Five rows plus the two pasted before; the second paste added none.
    QCOMPARE(test.block->getRegisterData()->size(), 7);
}

// QTEST_MAIN also creates the application object, which the clipboard needs.
QTEST_MAIN(tst_AddressBlockModel)
#include "tst_AddressBlockModel.moc"
