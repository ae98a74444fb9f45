/*
 * Checks, over four sample texts, that this parser hands each expression back as it came and
 * counts it as valid and plain.
 */
#include <expressions/NullParser.h>

#include <QtTest>

class tst_NullParser : public QObject
{
    Q_OBJECT

private slots:
    void acceptsEverythingUnchanged_data();
    void acceptsEverythingUnchanged();
};

void tst_NullParser::acceptsEverythingUnchanged_data()
{
    QTest::addColumn<QString>("expression");

    QTest::newRow("empty") << "";
    QTest::newRow("arithmetic") << "1 + 2";
    QTest::newRow("array") << "{1,2}";
    QTest::newRow("name") << "width";
}

void tst_NullParser::acceptsEverythingUnchanged()
{
    QFETCH(QString, expression);

    const NullParser parser;
    QCOMPARE(parser.parseExpression(expression), expression);
    QVERIFY(parser.isValidExpression(expression));
    QVERIFY(parser.isPlainValue(expression));
    // Braces get no special treatment: the row "{1,2}" must also count as not being an array, and
    // its base is 0 too.
    QVERIFY(!parser.isArrayExpression(expression));
    QCOMPARE(parser.baseForExpression(expression), 0);
}

QTEST_GUILESS_MAIN(tst_NullParser)
#include "tst_NullParser.moc"
