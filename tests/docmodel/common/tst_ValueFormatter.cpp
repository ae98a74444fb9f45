/*
 * Checks how ValueFormatter renders a decimal text, or an array of them in braces, in bases 2, 8
 * and 16 with the prefixes 'b, 'o and 'h, and that bases 10 and 3 return the text unchanged. The
 * rows of format_data() are run one by one through format(), each with a formatter of its own.
 */
#include <docmodel/common/ValueFormatter.h>

#include <QtTest>

class tst_ValueFormatter : public QObject
{
    Q_OBJECT

private slots:
    void format_data();
    void format();
};

void tst_ValueFormatter::format_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("base");
    QTest::addColumn<QString>("expected");

    QTest::newRow("5 binary") << "5" << 2 << "'b101";
    QTest::newRow("5 octal") << "5" << 8 << "'o5";
    QTest::newRow("5 hexadecimal") << "5" << 16 << "'h5";
    QTest::newRow("5 decimal unchanged") << "5" << 10 << "5";
    QTest::newRow("other base unchanged") << "x" << 3 << "x";
    QTest::newRow("255 lower-case hexadecimal") << "255" << 16 << "'hff";
    QTest::newRow("minus after prefix") << "-5" << 2 << "'b-101";
    QTest::newRow("not a number") << "x" << 2 << "'b0";
    QTest::newRow("empty") << "" << 16 << "'h0";
    QTest::newRow("2^40") << "1099511627776" << 16 << "'h10000000000";
    QTest::newRow("2^40 binary") << "1099511627776" << 2 << "'b1" + QString(40, '0');
    QTest::newRow("64 bits all ones") << "18446744073709551615" << 16 << "'hffffffffffffffff";
    // The sign goes between prefix and digits, and the digits are those of 2^63.
    QTest::newRow("most negative 64 bits") << "-9223372036854775808" << 16 << "'h-8000000000000000";
    // 2^64 needs a 65th bit; the result is that of zero, as for a text that is not a number.
    QTest::newRow("beyond 64 bits") << "18446744073709551616" << 16 << "'h0";
    QTest::newRow("array") << "{1,2,3}" << 2 << "{'b1,'b10,'b11}";
    QTest::newRow("apostrophe array") << "'{4,5}" << 16 << "{'h4,'h5}";
    QTest::newRow("one element") << "{5}" << 2 << "{'b101}";
    // In base 10 the blank stays because the text is returned as it is; the next row converts the
    // same text and loses it.
    QTest::newRow("array parts not trimmed") << "{1, 2}" << 10 << "{1, 2}";
    QTest::newRow("array with blanks converted") << "{1, 2}" << 2 << "{'b1,'b10}";
    QTest::newRow("empty array") << "{}" << 2 << "{'b0}";
    QTest::newRow("empty elements") << "{,}" << 8 << "{'o0,'o0}";
    QTest::newRow("opening brace only") << "{" << 2 << "'b0";
    QTest::newRow("closing brace only") << "1}" << 2 << "'b0";
}

void tst_ValueFormatter::format()
{
    QFETCH(QString, value);
    QFETCH(int, base);
    QFETCH(QString, expected);

    QCOMPARE(ValueFormatter().format(value, base), expected);
}

QTEST_GUILESS_MAIN(tst_ValueFormatter)
#include "tst_ValueFormatter.moc"
