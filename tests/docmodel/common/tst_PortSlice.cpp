/*
 * Checks how PortSlice works out the left and right bit of a slice and its width. One group
 * derives the slice from a part select and the port's own bounds, a second from a logical range
 * beside a physical slice, and the third takes bounds at the limits of 64-bit integers. Bounds
 * given as text go through TestExpressionParser, while the physical slices are filled in directly.
 */
#include "TestExpressionParser.h"

#include <docmodel/common/PartSelect.h>
#include <docmodel/common/PortSlice.h>
#include <docmodel/common/Range.h>

#include <QtTest>

class tst_PortSlice : public QObject
{
    Q_OBJECT

private slots:
    void ofPort_data();
    void ofPort();
    void ofLogical_data();
    void ofLogical();
    void widestSlices_data();
    void widestSlices();
};

// A part select written "left:right", "none" for no part select.
void tst_PortSlice::ofPort_data()
{
    QTest::addColumn<QString>("partSelect");
    QTest::addColumn<qlonglong>("left");
    QTest::addColumn<qlonglong>("right");
    QTest::addColumn<qlonglong>("width");

    QTest::newRow("no part select: the whole port") << "none" << 7LL << 0LL << 8LL;
    QTest::newRow("one bit") << "4:4" << 4LL << 4LL << 1LL;
    // The bounds are 2*3 = 6 and 1+1 = 2, so the width is 6 - 2 + 1 = 5.
    QTest::newRow("expressions are evaluated") << "2*3:(1+1)" << 6LL << 2LL << 5LL;
    QTest::newRow("an ascending range keeps its order") << "0:3" << 0LL << 3LL << 4LL;
    // One bound is not enough: the 3 is dropped as well, and the port's 7 and 0 are used.
    QTest::newRow("a bound missing: the whole port") << "3:" << 7LL << 0LL << 8LL;
    QTest::newRow("no number counts as 0") << "x:1" << 0LL << 1LL << 2LL;
}

void tst_PortSlice::ofPort()
{
    QFETCH(QString, partSelect);
    QSharedPointer<PartSelect> select;
    if (partSelect != "none")
    {
        // Text without a second part, as in "3:", gives an empty right bound rather than no part
        // select.
        select = QSharedPointer<PartSelect>::create(partSelect.section(':', 0, 0), partSelect.section(':', 1));
    }

    const PortSlice slice = PortSlice::ofPort(select, "8 - 1", "0", TestExpressionParser());
    QTEST(slice.left, "left");
    QTEST(slice.right, "right");
    QTEST(slice.width(), "width");
}

void tst_PortSlice::ofLogical_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<qlonglong>("left");
    QTest::addColumn<qlonglong>("right");

    QTest::newRow("no range: as wide as the physical slice, ending at 0") << "none" << 3LL << 0LL;
    QTest::newRow("the range") << "11:8" << 11LL << 8LL;
    QTest::newRow("a range without bounds counts as none") << ":" << 3LL << 0LL;
}

void tst_PortSlice::ofLogical()
{
    QFETCH(QString, range);
    QSharedPointer<Range> logical;
    if (range != "none")
    {
        logical = QSharedPointer<Range>::create(range.section(':', 0, 0), range.section(':', 1));
    }

    // Ascending on purpose: 2 to 5 is 4 bits wide, so without a logical range the result is 3 down
    // to 0, not a copy of these bounds.
    PortSlice physical;
    physical.left = 2;
    physical.right = 5;
    const PortSlice slice = PortSlice::ofLogical(logical, physical, TestExpressionParser());
    QTEST(slice.left, "left");
    QTEST(slice.right, "right");
}

// Mended: the width of a slice of 2**63 bits or more overflowed.
void tst_PortSlice::widestSlices_data()
{
    QTest::addColumn<qlonglong>("left");
    QTest::addColumn<qlonglong>("right");
    QTest::addColumn<qlonglong>("width");

    const qlonglong largest = std::numeric_limits<qlonglong>::max();
    const qlonglong smallest = std::numeric_limits<qlonglong>::min();
    QTest::newRow("the widest that fits") << largest - 1 << 0LL << largest;
    // The true width is one more than qlonglong can hold, so the largest value is expected
    // instead.
    QTest::newRow("2**63 bits from 0") << largest << 0LL << largest;
    QTest::newRow("2**63 bits below 0") << -1LL << smallest << largest;
    QTest::newRow("every 64-bit integer") << largest << smallest << largest;
}

void tst_PortSlice::widestSlices()
{
    QFETCH(qlonglong, left);
    QFETCH(qlonglong, right);

    PortSlice physical;
    physical.left = left;
    physical.right = right;
    QTEST(physical.width(), "width");
    // Without a range the left bit is the width less one, so it has to follow the capped width and
    // not the true one.
    QCOMPARE(PortSlice::ofLogical(QSharedPointer<Range>(), physical, TestExpressionParser()).left, physical.width() - 1);
}

QTEST_APPLESS_MAIN(tst_PortSlice)
#include "tst_PortSlice.moc"
