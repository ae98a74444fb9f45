/*
 * Sorts a small two-column table through the proxy and compares the resulting order of texts with
 * the expected one. Each data row gives the column to sort by, the unsorted texts and the wanted
 * order. The test fills a plain source model, sorts it ascending and reads the texts back from the
 * proxy. A parameter worth 128 is added to the fixture first, so that its id can serve as an
 * expression.
 */
#include "MemoryFixture.h"

#include <componenteditor/memoryMaps/ExpressionProxyModel.h>

#include <QAbstractItemModelTester>
#include <QStandardItemModel>
#include <QtTest>

class tst_ExpressionProxyModel : public QObject
{
    Q_OBJECT

private slots:
    void lessThan_data();
    void lessThan();
};

void tst_ExpressionProxyModel::lessThan_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QStringList>("sorted");

    // Column 0 sorts by value, column 1 by text.
    QTest::newRow("8 before 'h10") << 0 << QStringList({"'h10", "8"}) << QStringList({"8", "'h10"});
    // The id evaluates to 128, so 64 comes first.
    QTest::newRow("by the parameter's value") << 0 << QStringList({"uuid_size", "64"})
                                              << QStringList({"64", "uuid_size"});
    // An expression that cannot be evaluated counts as 0, ahead of 1 and 2.
    QTest::newRow("no number sorts as 0") << 0 << QStringList({"2", "bad(", "1"}) << QStringList({"bad(", "1", "2"});
    QTest::newRow("negative sorts as 0") << 0 << QStringList({"1", "-5"}) << QStringList({"-5", "1"});
    // Mended: read as unsigned 32 bits, 'h1_0000_0000 sorted as 0.
    QTest::newRow("mended: above 4 GiB") << 0 << QStringList({"'h100000000", "'hFFFFFFFF", "1"})
                                         << QStringList({"1", "'hFFFFFFFF", "'h100000000"});
    // 'h80000000 is 2147483648, one past the signed 32-bit maximum; read as signed it would turn
    // negative and land before 16.
    QTest::newRow("above 2 GiB") << 0 << QStringList({"'h80000000", "'h10"}) << QStringList({"'h10", "'h80000000"});
    // As text "10" precedes "9", because the first characters decide.
    QTest::newRow("other columns by text") << 1 << QStringList({"9", "10"}) << QStringList({"10", "9"});
}

void tst_ExpressionProxyModel::lessThan()
{
    QFETCH(int, column);
    QFETCH(QStringList, texts);
    QFETCH(QStringList, sorted);

    EditorFixture fixture;
    fixture.add("uuid_size", "SIZE", "128");
    QStandardItemModel source(texts.size(), 2);
    for (int row = 0; row < texts.size(); ++row)
    {
        source.setData(source.index(row, column), texts.at(row), Qt::EditRole);
    }

    ExpressionProxyModel proxy(fixture.parser);
    // Attached before the source model is set, so that the tester also watches the reset and the
    // sort.
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    proxy.setColumnToAcceptExpressions(0);
    proxy.setSourceModel(&source);
    proxy.sort(column, Qt::AscendingOrder);

    QStringList order;
    for (int row = 0; row < proxy.rowCount(); ++row)
    {
        order << proxy.index(row, column).data(Qt::EditRole).toString();
    }
    QCOMPARE(order, sorted);
}

QTEST_GUILESS_MAIN(tst_ExpressionProxyModel)
#include "tst_ExpressionProxyModel.moc"
