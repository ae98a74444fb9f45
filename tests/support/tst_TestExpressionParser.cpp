/*
 * Runs expressions through TestExpressionParser and compares the text it returns, its verdict on
 * validity and the number base it reports. Each test has a _data function whose rows Qt feeds to
 * the test one at a time through QFETCH, and each comparison uses a new parser, so no state passes
 * between rows.
 */
#include "TestExpressionParser.h"

#include <QtTest>

// The evaluator the document model's tests judge validators with must itself be right.
class tst_TestExpressionParser : public QObject
{
    Q_OBJECT

private slots:
    void parseExpression_data();
    void parseExpression();
    void baseForExpression_data();
    void baseForExpression();
};

void tst_TestExpressionParser::parseExpression_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("value");

    QTest::newRow("decimal") << "42" << "42";
    QTest::newRow("sized hexadecimal") << "8'hFF" << "255";
    QTest::newRow("unsized binary") << "'b101" << "5";
    QTest::newRow("precedence") << "2+3*4" << "14";
    QTest::newRow("parentheses") << "(2+3)*4" << "20";
    QTest::newRow("integer division truncates") << "7/2" << "3";
    QTest::newRow("real") << "1.5*2" << "3";
    QTest::newRow("negative") << "-5+2" << "-3";
    QTest::newRow("true comparison") << "3 > 2" << "1";
    QTest::newRow("false comparison") << "3 == 2" << "0";
    QTest::newRow("string") << " \"text\" " << "\"text\"";
    QTest::newRow("array") << "{1, 2+1}" << "{1,3}";
    QTest::newRow("apostrophe array") << "'{4,5}" << "{4,5}";
    // The result x stands for an expression that has no value; a name and empty text give it as
    // well.
    QTest::newRow("division by zero") << "1/0" << "x";
    QTest::newRow("name") << "width" << "x";
    QTest::newRow("empty") << "" << "x";
    // Ten F digits are 40 bits, so the value is 2^40 - 1, more than a 32-bit result could hold.
    QTest::newRow("64-bit hexadecimal") << "'hFFFFFFFFFF" << "1099511627775";
}

void tst_TestExpressionParser::parseExpression()
{
    QFETCH(QString, expression);
    QFETCH(QString, value);

    QCOMPARE(TestExpressionParser().parseExpression(expression), value);
    // Validity has no column of its own: a row that expects x also expects isValidExpression to
    // return false.
    QCOMPARE(TestExpressionParser().isValidExpression(expression), value != "x");
}

void tst_TestExpressionParser::baseForExpression_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<int>("base");

    QTest::newRow("hexadecimal wins") << "'h10 + 'b1" << 16;
    QTest::newRow("decimal over binary") << "5 + 'b1" << 10;
    QTest::newRow("binary only") << "'b1 * 'b10" << 2;
    QTest::newRow("no number") << "\"true\"" << 0;
}

void tst_TestExpressionParser::baseForExpression()
{
    QFETCH(QString, expression);
    QFETCH(int, base);

    QCOMPARE(TestExpressionParser().baseForExpression(expression), base);
}

QTEST_GUILESS_MAIN(tst_TestExpressionParser)
#include "tst_TestExpressionParser.moc"
