/*
 * Exercises the field table's model without a view: what the cells give for each role, what a
 * write stores, and how rows are added, removed and pasted. The tests start from the same register
 * of four fields, built anew each time. A SignalLog turns the watched signals into short texts, so
 * their order is compared as well as their number; takeEvents() also empties the log, which lets
 * one test check several steps. Texts such as +uuid_width and -uuid_width stand for the signals
 * that keep the parameters' usage counts in step with the fields.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/AddressBlockModel.h>
#include <componenteditor/memoryMaps/RegisterTableModel.h>

#include <common/UiColors.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace
{
using M = RegisterTableModel;

// Four fields: a valid, testable one; one without a name that is not present; one that is not
// testable and one whose testability is not given.
struct RegisterUnderTest
{
    MemoryFixture fixture;
    QSharedPointer<Register> reg = makeRegister("reg", "'h0");
    QSharedPointer<Field> ctrl = makeField("ctrl", "0", "uuid_width");
    QSharedPointer<Field> unnamed = makeField("", "4", "4");
    QSharedPointer<Field> untested = makeField("untested", "8", "1");
    QSharedPointer<Field> unknown = makeField("unknown", "9", "1");
    // Deleted in the destructor's body, which runs before the members are destroyed, so the model
    // goes while the fixture's parser, finder and validator still exist.
    RegisterTableModel* model = nullptr;

    RegisterUnderTest()
    {
        // ctrl refers to this id twice, in its width and in its reset value. The tests that remove
        // or paste ctrl therefore expect two signals for it.
        fixture.add("uuid_width", "WIDTH", "4");
        fixture.add("uuid_zero", "ZERO", "0");
        ctrl->setResetValue("uuid_width");
        ctrl->setResetMask("'hF");
        ctrl->setVolatile(true);
        ctrl->setAccess(AccessTypes::READ_WRITE);
        ctrl->setModifiedWrite(General::ONE_TO_CLEAR);
        ctrl->setReadAction(General::READ_CLEAR);
        ctrl->setTestable(true);
        ctrl->setTestConstraint(General::TEST_RESTORE);
        ctrl->setDescription("One\nTwo");
        // The presence evaluates to 0, so this field counts as absent; together with the empty
        // name it has an error and a disabled state at once.
        unnamed->setIsPresent("uuid_zero");
        untested->setTestable(false);
        // The order fixes the row numbers used in the tests: 0 is ctrl, 1 the absent field, 2 the
        // one that is not testable, 3 the one with testability not given.
        reg->getFields()->append({ctrl, unnamed, untested, unknown});
        model = new RegisterTableModel(reg, fixture.parser, fixture.finder, fixture.formatter, fixture.fieldValidator);
    }
    ~RegisterUnderTest() { delete model; }

    // Reads the register and not the model, so a comparison shows that a change really arrived in
    // the data, and at which position.
    QStringList names() const
    {
        QStringList names;
        for (const QSharedPointer<Field>& field : *reg->getFields())
        {
            names << field->name();
        }
        return names;
    }
};
}

class tst_RegisterTableModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void data_data();
    void data();
    void headersAndFlags();
    void setData_data();
    void setData();
    void testableFalseClearsTheConstraint();
    void addRowInsertsAnEmptyField();
    void removeReleasesEveryExpressionOfTheField();
    void pasteCountsTheFieldsReferences();
};

void tst_RegisterTableModel::init()
{
    // Copied rows stay on the clipboard after a test ends, so without this a paste could take in
    // rows of the test before.
    QApplication::clipboard()->clear();
}

void tst_RegisterTableModel::data_data()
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

    QTest::newRow("name") << 0 << int(M::NAME) << display << QVariant("ctrl");
    // An expression has three faces: the display role replaces ids by names, the edit role keeps
    // the ids, as in the next row, and the tip gives the calculated value.
    QTest::newRow("width: names shown") << 0 << int(M::WIDTH) << display << QVariant("WIDTH");
    QTest::newRow("reset: ids edited") << 0 << int(M::RESET_VALUE) << edit << QVariant("uuid_width");
    QTest::newRow("reset: evaluated tip") << 0 << int(M::RESET_VALUE) << tip << QVariant("4");
    QTest::newRow("mask") << 0 << int(M::RESET_MASK) << display << QVariant("'hF");
    QTest::newRow("volatile") << 0 << int(M::VOLATILE) << display << QVariant("true");
    QTest::newRow("access") << 0 << int(M::ACCESS) << display << QVariant("read-write");
    QTest::newRow("modified write") << 0 << int(M::MODIFIED_WRITE) << display << QVariant("oneToClear");
    QTest::newRow("read action") << 0 << int(M::READ_ACTION) << display << QVariant("clear");
    QTest::newRow("testable") << 0 << int(M::TESTABLE) << display << QVariant("true");
    // Not given is a third state beside true and false and shows as an empty text, not as false.
    QTest::newRow("testable not given") << 3 << int(M::TESTABLE) << display << QVariant("");
    QTest::newRow("test constraint") << 0 << int(M::TEST_CONSTRAINT) << display << QVariant("restore");
    QTest::newRow("description: first line") << 0 << int(M::DESCRIPTION) << display << QVariant("One...");
    QTest::newRow("description: whole as tip") << 0 << int(M::DESCRIPTION) << tip << QVariant("One\nTwo");
    QTest::newRow("offset mandatory") << 0 << int(M::OFFSET) << back << mandatory;
    QTest::newRow("width mandatory") << 0 << int(M::WIDTH) << back << mandatory;
    QTest::newRow("reset value white") << 0 << int(M::RESET_VALUE) << back << white;
    QTest::newRow("valid black") << 0 << int(M::NAME) << fore << black;
    // The missing name is an error, and an error's red is chosen before the grey of an absent
    // field. The offset in the same row is valid and so turns grey.
    QTest::newRow("absent: red wins over grey") << 1 << int(M::NAME) << fore << red;
    QTest::newRow("absent: valid cell grey") << 1 << int(M::OFFSET) << fore << grey;
    // The cell that makes the field absent stays black, so it stands out in a row that is
    // otherwise grey or red.
    QTest::newRow("absent: own presence black") << 1 << int(M::IS_PRESENT) << fore << black;
    QTest::newRow("no font") << 0 << int(M::WIDTH) << int(Qt::FontRole) << QVariant();
}

void tst_RegisterTableModel::data()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    RegisterUnderTest test;
    // The tester watches the model for as long as it lives and reports breaches of the item model
    // rules, such as wrong row signals, as failures of this test.
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QVariant actual = test.model->data(test.model->index(row, column), role);
    // The expected value decides how to compare. Colours are taken out of the variant first; where
    // the model returns nothing, this gives an invalid colour, which differs from the expected
    // one.
    if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(actual.value<QColor>(), expected.value<QColor>());
    }
    else
    {
        QCOMPARE(actual, expected);
    }
}

void tst_RegisterTableModel::headersAndFlags()
{
    RegisterUnderTest test;
    // This ending marks the columns that take expressions: offset, width, the two reset columns
    // and presence. The other titles go without it.
    const QString f = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
    const QStringList titles = {"Field\nname", "Offset \n[bits]" + f, "Width \n[bits]" + f, "Reset value" + f,
        "Reset mask" + f, "Volatile", "Access", "Modified\nwrite value", "Read\naction", "Testable",
        "Test\nconstraint", "Is present" + f, "Description"};
    QCOMPARE(test.model->columnCount(), titles.size());
    // The position in the list is the column number, so this loop also fixes the column order. The
    // signal texts further down, such as "data 0,10" for the test constraint, rely on it.
    for (int column = 0; column < titles.size(); ++column)
    {
        QCOMPARE(test.model->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    }
    QCOMPARE(test.model->headerData(2, Qt::Vertical).toString(), QStringLiteral("untested"));
    QCOMPARE(test.model->mimeTypes().last(), QStringLiteral("text/xml/ipxact:field"));

    const Qt::ItemFlags editable = Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
    QCOMPARE(test.model->flags(test.model->index(0, M::TEST_CONSTRAINT)), editable);
    // Only a testable field can have a test constraint. Both false and not given disable the cell,
    // so rows 2 and 3 get no flags at all.
    QCOMPARE(test.model->flags(test.model->index(2, M::TEST_CONSTRAINT)), Qt::NoItemFlags);
    QCOMPARE(test.model->flags(test.model->index(3, M::TEST_CONSTRAINT)), Qt::NoItemFlags);
    // The testable cell has to stay editable when it is false, or the constraint could never be
    // enabled again. Likewise an absent field can still be edited.
    QCOMPARE(test.model->flags(test.model->index(2, M::TESTABLE)), editable);
    QCOMPARE(test.model->flags(test.model->index(1, M::NAME)), editable);
    QCOMPARE(test.model->flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_RegisterTableModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QStringList>("events");

    // Columns that change the drawing announce it first, before the cell and the content. The
    // other columns use the list below, without that entry, so editing a reset value causes no
    // redraw.
    const auto drawn = [](int column) {
        return QStringList({"graphics", QStringLiteral("data 0,%1").arg(column), "content"});
    };
    const auto shown = [](int column) { return QStringList({QStringLiteral("data 0,%1").arg(column), "content"}); };

    // The name is also the title of the row, so the vertical header is announced as changed before
    // the cell is.
    QTest::newRow("name") << int(M::NAME) << QVariant("status") << true << "status"
                          << QStringList({"header v 0"}) + drawn(0);
    QTest::newRow("offset") << int(M::OFFSET) << QVariant("2") << true << "2" << drawn(1);
    QTest::newRow("width") << int(M::WIDTH) << QVariant("2") << true << "2" << drawn(2);
    QTest::newRow("reset value") << int(M::RESET_VALUE) << QVariant("1") << true << "1" << shown(3);
    QTest::newRow("reset mask") << int(M::RESET_MASK) << QVariant("1") << true << "1" << shown(4);
    QTest::newRow("volatile empty clears") << int(M::VOLATILE) << QVariant("") << true << "" << shown(5);
    QTest::newRow("access") << int(M::ACCESS) << QVariant("read-only") << true << "read-only" << shown(6);
    // Letter case is ignored on input, but the stored text has the standard spelling zeroToSet.
    QTest::newRow("modified write ignores case") << int(M::MODIFIED_WRITE) << QVariant("ZEROTOSET") << true
                                                 << "zeroToSet" << shown(7);
    // An unknown word is no failure: setData returns true, the value becomes empty and the usual
    // signals follow, so a former value is lost.
    QTest::newRow("modified write unknown") << int(M::MODIFIED_WRITE) << QVariant("flip") << true << ""
                                            << shown(7);
    QTest::newRow("read action") << int(M::READ_ACTION) << QVariant("modify") << true << "modify" << shown(8);
    QTest::newRow("testable cleared") << int(M::TESTABLE) << QVariant("") << true << "" << shown(9);
    QTest::newRow("test constraint") << int(M::TEST_CONSTRAINT) << QVariant("writeAsRead") << true << "writeAsRead"
                                     << shown(10);
    QTest::newRow("presence") << int(M::IS_PRESENT) << QVariant("1") << true << "1" << drawn(11);
    QTest::newRow("description") << int(M::DESCRIPTION) << QVariant("text") << true << "text" << shown(12);
    // An empty variant clears the reset value and releases its reference before the cell is
    // reported as changed. Writing the text 1 over the same reference, as in the reset value row
    // above, sends no release from the model.
    QTest::newRow("clear releases first") << int(M::RESET_VALUE) << QVariant() << true << ""
                                          << QStringList({"-uuid_width"}) + shown(3);
    QTest::newRow("column past the end") << int(M::COLUMN_COUNT) << QVariant("x") << false << "" << QStringList();
}

void tst_RegisterTableModel::setData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QString, stored);
    QFETCH(QStringList, events);

    RegisterUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchGraphics(test.model);
    log.watchReferences(test.model);

    // For the row past the end there is no such cell; setData must return false and send no
    // signal.
    const QModelIndex index = test.model->index(0, 0).sibling(0, column);
    QCOMPARE(test.model->setData(index, value), written);
    // Taken right after the write and before the second call below, so the list holds the signals
    // of this one write.
    QCOMPARE(log.takeEvents(), events);
    QCOMPARE(index.data(Qt::EditRole).toString(), stored);
    // Values are accepted in the edit role only; the display role is refused even for a column and
    // value that were just written.
    QVERIFY(!test.model->setData(test.model->index(0, column), value, Qt::DisplayRole));
}

void tst_RegisterTableModel::testableFalseClearsTheConstraint()
{
    RegisterUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    const QModelIndex constraint = test.model->index(0, M::TEST_CONSTRAINT);

    QVERIFY(test.model->setData(test.model->index(0, M::TESTABLE), "false"));
    // The constraint in column 10 is cleared and reported before the testable cell in column 9. A
    // view then redraws both cells, and the content is reported as changed once, not twice.
    QCOMPARE(log.takeEvents(), QStringList({"data 0,10", "data 0,9", "content"}));
    // The count value of the enumeration stands for no constraint.
    QCOMPARE(test.ctrl->getTestConstraint(), General::TESTCONSTRAINT_COUNT);
    QCOMPARE(test.model->flags(constraint), Qt::NoItemFlags);

    QVERIFY(test.model->setData(test.model->index(0, M::TESTABLE), "true"));
    // Switching back to true enables the cell again but does not bring back the former constraint,
    // restore.
    QCOMPARE(constraint.data().toString(), QString());
    QVERIFY(test.model->flags(constraint) & Qt::ItemIsEditable);
}

void tst_RegisterTableModel::addRowInsertsAnEmptyField()
{
    RegisterUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchRows(test.model, &M::fieldAdded, &M::fieldRemoved);

    // The new row goes in front of the given one, so it takes number 1 and the absent field moves
    // to 2. The column of the index plays no part.
    test.model->onAddItem(test.model->index(1, 4));
    QCOMPARE(log.takeEvents(), QStringList({"insert 1-1", "inserted 1-1", "added 1", "content"}));
    // Without a valid index the row goes to the end. There are five rows by now, so the new one
    // gets number 5.
    test.model->onAddItem(QModelIndex());
    QCOMPARE(log.takeEvents(), QStringList({"insert 5-5", "inserted 5-5", "added 5", "content"}));
    QCOMPARE(test.names(), QStringList({"ctrl", "", "", "untested", "unknown", ""}));

    const QSharedPointer<Field> added = test.reg->getFields()->at(1);
    QCOMPARE(added->getBitOffset(), QString());
    QCOMPARE(added->getBitWidth(), QString());
    // Offset and width of a new field are left empty, not filled with defaults. The missing name
    // shows as an error and the width keeps the background of a mandatory cell until the user
    // fills them in.
    QCOMPARE(test.model->index(1, M::NAME).data(Qt::ForegroundRole).value<QColor>(), UiColors::ERROR_TEXT);
    QCOMPARE(test.model->index(1, M::WIDTH).data(Qt::BackgroundRole).value<QColor>(), UiColors::MANDATORY_FIELD);
}

void tst_RegisterTableModel::removeReleasesEveryExpressionOfTheField()
{
    RegisterUnderTest test;
    test.fixture.add("uuid_max", "MAX", "7");
    // The write constraint has no column in this table, yet it holds an expression. Its reference
    // has to be released along with those of the visible cells, or the parameter would count as
    // used after the field is gone.
    QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
    constraint->setMaximum("uuid_max");
    test.ctrl->setWriteConstraint(constraint);
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);
    log.watchRows(test.model, &M::fieldAdded, &M::fieldRemoved);

    test.model->onRemoveItem(test.model->index(0, M::DESCRIPTION));
    // The log starts with the row still counted among the 4. The releases follow: two for
    // uuid_width, from width and reset value, and one for uuid_max. The mask 'hF names no
    // parameter and sends nothing.
    QCOMPARE(log.takeEvents(), QStringList({"remove 0 of 4", "-uuid_width", "-uuid_width", "-uuid_max", "removed 0",
        "removed row 0", "content"}));
    QCOMPARE(test.names(), QStringList({"", "untested", "unknown"}));

    // Three rows are left, numbered 0 to 2, so row 3 does not exist and the call must change and
    // report nothing.
    test.model->onRemoveItem(test.model->index(0, 0).sibling(3, 0));
    QCOMPARE(log.takeEvents(), QStringList());
}

void tst_RegisterTableModel::pasteCountsTheFieldsReferences()
{
    RegisterUnderTest test;
    test.fixture.add("uuid_min", "MIN", "1");
    QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
    constraint->setMinimum("uuid_min");
    test.ctrl->setWriteConstraint(constraint);
    // This takes the first free name a copy of ctrl could get. With ctrl and ctrl_1 both in use,
    // the pasted field has to become ctrl_2.
    test.untested->setName("ctrl_1");
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchReferences(test.model);
    log.watchRows(test.model, &M::fieldAdded, &M::fieldRemoved);

    test.model->onCopyRows({test.model->index(0, 0)});
    test.model->onPasteRows();
    // The copy goes to the end, as row 4, and counts three references: one from the write
    // constraint and two for uuid_width. They are sent before fieldAdded and before the insertion
    // is finished, whereas adding an empty row reports the field after the insertion.
    QCOMPARE(log.takeEvents(), QStringList({"insert 4-4", "+uuid_min", "+uuid_width", "+uuid_width", "added 4",
        "inserted 4-4", "content"}));
    QCOMPARE(test.names().last(), QStringLiteral("ctrl_2"));
    // The copy must have a constraint object of its own. If it were shared, editing the limits of
    // one field would change the other.
    QVERIFY(test.reg->getFields()->last()->getWriteConstraint() != constraint);

    // Registers of the table above are no fields.
    QSharedPointer<AddressBlock> block = makeBlock("blk", "0", "4");
    // The register is wrapped in a block so that another table's model can put it on the
    // clipboard, replacing the field copied before.
    block->getRegisterData()->append(test.reg);
    AddressBlockModel registers(block, test.fixture.parser, test.fixture.finder, test.fixture.formatter,
        test.fixture.registerValidator);
    registers.onCopyRows({registers.index(0, 0)});
    // The clipboard is not empty, but it holds a register. The field table must ignore it without
    // starting an insertion or counting references.
    test.model->onPasteRows();
    QCOMPARE(log.takeEvents(), QStringList());
}

// The clipboard needs a GUI application object, so the variant without a GUI is not enough here.
QTEST_MAIN(tst_RegisterTableModel)
#include "tst_RegisterTableModel.moc"
