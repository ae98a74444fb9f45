/*
 * Checks how a table model presents and edits a shared list of enumerated values, from cell data
 * and colours to adding, removing, copying and pasting rows. A test builds its own two-value list
 * and model, acts through the model, and then compares either what the model returns or what the
 * shared list holds. Tests that change rows also record the model's signals as strings, so the
 * order of notifications is part of what is checked. The clipboard is shared by the whole process
 * and is therefore emptied before a test runs.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/EnumeratedValueModel.h>
#include <componenteditor/memoryMaps/RegisterTableModel.h>

#include <common/UiColors.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QtTest>

namespace
{
using M = EnumeratedValueModel;
using ValueList = QList<QSharedPointer<EnumeratedValue>>;

// Owns the model and the list it works on. The list is held by shared pointer and also given to
// the model, so edits made through the model can be read back from values.
struct ValuesUnderTest
{
    MemoryFixture fixture;
    QSharedPointer<ValueList> values{new ValueList()};
    EnumeratedValueModel* model = nullptr;

    ValuesUnderTest()
    {
        QSharedPointer<EnumeratedValue> on(new EnumeratedValue("ON", "1"));
        on->setDisplayName("Switched on");
        on->setUsage(EnumeratedValue::READ_WRITE);
        on->setDescription("One\nTwo");
        // Row 0 is complete, while row 1 has a value but an empty name, which makes it the invalid
        // row in the colour tests.
        values->append({on, QSharedPointer<EnumeratedValue>(new EnumeratedValue("", "0"))});
        model = new EnumeratedValueModel(values, fixture.enumeratedValueValidator);
    }
    // The destructor body runs before members are destroyed, so the model goes while the fixture
    // that supplied its validator still exists.
    ~ValuesUnderTest() { delete model; }

    // Reads the list directly instead of asking the model, so a comparison shows what was stored
    // and in which order.
    QStringList names() const
    {
        QStringList names;
        for (const QSharedPointer<EnumeratedValue>& value : *values)
        {
            names << value->name();
        }
        return names;
    }
};
}

class tst_EnumeratedValueModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void data_data();
    void data();
    void headersAndFlags();
    void setData_data();
    void setData();
    void rowColourFollowsTheWholeValue();
    void addAndRemove();
    void paste();
};

void tst_EnumeratedValueModel::init()
{
    // Qt Test calls init() before every test function and again for each data row, so no copied
    // rows leak from one case into the next.
    QApplication::clipboard()->clear();
}

void tst_EnumeratedValueModel::data_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("name") << 0 << int(M::NAME) << int(Qt::DisplayRole) << QVariant("ON");
    QTest::newRow("display name") << 0 << int(M::DISPLAY_NAME) << int(Qt::DisplayRole) << QVariant("Switched on");
    QTest::newRow("value") << 0 << int(M::VALUE) << int(Qt::EditRole) << QVariant("1");
    QTest::newRow("usage") << 0 << int(M::USAGE) << int(Qt::DisplayRole) << QVariant("read-write");
    // The line break must survive in the display text; the description is not cut to its first
    // line.
    QTest::newRow("description shown whole") << 0 << int(M::DESCRIPTION) << int(Qt::DisplayRole)
                                             << QVariant("One\nTwo");
    QTest::newRow("description as tip") << 0 << int(M::DESCRIPTION) << int(Qt::ToolTipRole) << QVariant("One\nTwo");
    QTest::newRow("name mandatory") << 0 << int(M::NAME) << int(Qt::BackgroundRole)
                                    << QVariant(UiColors::MANDATORY_FIELD);
    QTest::newRow("value mandatory") << 0 << int(M::VALUE) << int(Qt::BackgroundRole)
                                     << QVariant(UiColors::MANDATORY_FIELD);
    QTest::newRow("usage white") << 0 << int(M::USAGE) << int(Qt::BackgroundRole)
                                 << QVariant(UiColors::REGULAR_FIELD);
    QTest::newRow("valid row black") << 0 << int(M::USAGE) << int(Qt::ForegroundRole)
                                     << QVariant(UiColors::REGULAR_TEXT);
    // The cell asked for holds a valid "0", yet it must be red because the name in the same row is
    // empty.
    QTest::newRow("empty name: whole row red") << 1 << int(M::VALUE) << int(Qt::ForegroundRole)
                                               << QVariant(UiColors::ERROR_TEXT);
    QTest::newRow("no other role") << 0 << int(M::NAME) << int(Qt::FontRole) << QVariant();
}

void tst_EnumeratedValueModel::data()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    ValuesUnderTest test;
    // Declared after the values, so it is destroyed before the model it watches.
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    const QVariant actual = test.model->data(test.model->index(row, column), role);
    // Colours are unpacked on both sides so that QColor values are compared, not the variants that
    // wrap them.
    if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(actual.value<QColor>(), expected.value<QColor>());
    }
    else
    {
        QCOMPARE(actual, expected);
    }
}

void tst_EnumeratedValueModel::headersAndFlags()
{
    ValuesUnderTest test;
    const QStringList titles = {"Enumeration name", "Display name", "Value", "Usage", "Description"};
    QCOMPARE(test.model->columnCount(), titles.size());
    for (int column = 0; column < titles.size(); ++column)
    {
        QCOMPARE(test.model->headerData(column, Qt::Horizontal).toString(), titles.at(column));
    }
    QCOMPARE(test.model->headerData(0, Qt::Vertical), QVariant());
    QCOMPARE(test.model->mimeTypes().last(), QStringLiteral("text/xml/ipxact:enumeratedValue"));
    QCOMPARE(test.model->flags(test.model->index(1, M::USAGE)),
        Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable);
    QCOMPARE(test.model->flags(QModelIndex()), Qt::NoItemFlags);
    // Only rows 0 and 1 exist, so row 2 is one past the end and must yield a null variant.
    QCOMPARE(test.model->data(test.model->index(0, 0).sibling(2, 0)), QVariant());
}

void tst_EnumeratedValueModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QString>("stored");

    QTest::newRow("name") << int(M::NAME) << QVariant("OFF") << true << "OFF";
    QTest::newRow("display name") << int(M::DISPLAY_NAME) << QVariant("Off") << true << "Off";
    QTest::newRow("value") << int(M::VALUE) << QVariant("0") << true << "0";
    QTest::newRow("usage") << int(M::USAGE) << QVariant("write") << true << "write";
    // Usage matching is case-sensitive: the write is accepted and signalled, but the earlier
    // read-write usage is replaced by an unset one, which reads back as empty.
    QTest::newRow("usage in capitals unknown") << int(M::USAGE) << QVariant("READ") << true << "";
    QTest::newRow("empty usage unspecified") << int(M::USAGE) << QVariant("") << true << "";
    QTest::newRow("description") << int(M::DESCRIPTION) << QVariant("text") << true << "text";
    QTest::newRow("column past the end") << int(M::COLUMN_COUNT) << QVariant("x") << false << "";
}

void tst_EnumeratedValueModel::setData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QString, stored);

    ValuesUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);

    // Going through sibling() lets the same line serve the past-the-end column, where the write
    // must return false, emit nothing and read back as empty.
    const QModelIndex index = test.model->index(0, 0).sibling(0, column);
    QCOMPARE(test.model->setData(index, value), written);
    QCOMPARE(log.takeEvents(),
        written ? QStringList({QStringLiteral("data 0,%1").arg(column), "content"}) : QStringList());
    QCOMPARE(index.data(Qt::EditRole).toString(), stored);
    // Only the default edit role writes; a display-role write is refused even on a valid cell.
    QVERIFY(!test.model->setData(test.model->index(0, 0), "x", Qt::DisplayRole));
}

void tst_EnumeratedValueModel::rowColourFollowsTheWholeValue()
{
    ValuesUnderTest test;
    // Collects the text colour of every column, so one comparison proves that the whole row
    // changes together.
    const auto rowColours = [&test](int row) {
        QList<QColor> colours;
        for (int column = 0; column < M::COLUMN_COUNT; ++column)
        {
            colours << test.model->index(row, column).data(Qt::ForegroundRole).value<QColor>();
        }
        return colours;
    };
    const QList<QColor> red = QVector<QColor>(M::COLUMN_COUNT, UiColors::ERROR_TEXT).toList();
    const QList<QColor> black = QVector<QColor>(M::COLUMN_COUNT, UiColors::REGULAR_TEXT).toList();

    QCOMPARE(rowColours(1), red);
    test.model->setData(test.model->index(1, M::NAME), "OFF");
    QCOMPARE(rowColours(1), black);
    // Clearing the name turns a valid row red again, so validity is worked out from current
    // content in both directions.
    test.model->setData(test.model->index(0, M::NAME), "");
    QCOMPARE(rowColours(0), red);
}

void tst_EnumeratedValueModel::addAndRemove()
{
    ValuesUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchRows(test.model, &M::enumAdded, &M::enumRemoved);

    // The new row goes in before the given index, and column 3 plays no part.
    test.model->onAddItem(test.model->index(0, 3));
    QCOMPARE(log.takeEvents(), QStringList({"insert 0-0", "inserted 0-0", "added 0", "content"}));
    QCOMPARE(test.values->first()->getValue(), QString());
    QCOMPARE(test.values->first()->getUsage(), EnumeratedValue::USAGE_UNSET);
    // An invalid index appends instead: with three rows present, the new one becomes row 3.
    test.model->onAddItem(QModelIndex());
    QCOMPARE(test.names(), QStringList({"", "ON", "", ""}));

    test.model->onRemoveItem(test.model->index(1, 0));
    // The log still holds the second addition, since it was not emptied after that call; the
    // removal of "ON" from row 1 follows it.
    QCOMPARE(log.takeEvents(), QStringList({"insert 3-3", "inserted 3-3", "added 3", "content", "remove 1 of 4",
        "removed 1", "removed row 1", "content"}));
    // Removing without a valid index must leave the list alone and emit nothing.
    test.model->onRemoveItem(QModelIndex());
    QCOMPARE(log.takeEvents(), QStringList());
    QCOMPARE(test.names(), QStringList({"", "", ""}));
}

void tst_EnumeratedValueModel::paste()
{
    ValuesUnderTest test;
    QAbstractItemModelTester tester(test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    SignalLog log(test.model);
    log.watchRows(test.model, &M::enumAdded, &M::enumRemoved);

    // The two indexes lie in different columns, but whole rows are copied.
    test.model->onCopyRows({test.model->index(0, 0), test.model->index(1, 2)});
    test.model->onPasteRows();
    test.model->onPasteRows();
    // Names are made unique with the first free suffix: "ON" gives "ON_1", then "ON_2" once that
    // is taken. The empty name follows the same rule and gives "_1" and "_2".
    QCOMPARE(test.names(), QStringList({"ON", "", "ON_1", "_1", "ON_2", "_2"}));
    // One paste is a single insertion of two rows, with the added signals between its begin and
    // end; onAddItem() sends its added signal after the end.
    QCOMPARE(log.takeEvents(), QStringList({"insert 2-3", "added 2", "added 3", "inserted 2-3", "content",
        "insert 4-5", "added 4", "added 5", "inserted 4-5", "content"}));
    // A pasted row must be a separate object, or editing it would change the source row too.
    QVERIFY(test.values->at(2) != test.values->at(0));
    QCOMPARE(test.values->at(2)->getUsage(), EnumeratedValue::READ_WRITE);

    // Fields of the table above are no enumerated values.
    QSharedPointer<Register> reg = makeRegister("reg", "0");
    reg->getFields()->append(makeField("f", "0", "1"));
    RegisterTableModel fields(reg, test.fixture.parser, test.fixture.finder, test.fixture.formatter,
        test.fixture.fieldValidator);
    fields.onCopyRows({fields.index(0, 0)});
    test.model->onPasteRows();
    QCOMPARE(log.takeEvents(), QStringList());
}

// Supplies the application object that the clipboard needs. The moc file is included below because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(tst_EnumeratedValueModel)
#include "tst_EnumeratedValueModel.moc"
