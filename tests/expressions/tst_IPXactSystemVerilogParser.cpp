/*
 * Checks how IPXactSystemVerilogParser evaluates expressions that refer to parameters by id. A
 * ListParameterFinder built from short definitions supplies the values, which may refer to further
 * parameters. The tests compare value, validity and number base, and cover self-references, deep
 * chains, very long values and results too large for an integer. The value "x" stands for no
 * result, and an expression can be valid and still give it. One test runs ParameterValidator2014
 * on top of the parser.
 */
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>

#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>

#include <QtTest>

namespace
{
using ParameterList = QList<QSharedPointer<Parameter>>;

// Parameters given as "id=value", each named after its id.
QSharedPointer<ListParameterFinder> finderOf(const QStringList& definitions)
{
    QSharedPointer<ParameterList> parameters(new ParameterList());
    for (const QString& definition : definitions)
    {
        // Only the first equals sign splits, so a value may contain more of them. A definition
        // without one would end up whole as both id and value.
        const int split = definition.indexOf('=');
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(definition.left(split));
        parameter->setName(definition.left(split));
        parameter->setValue(definition.mid(split + 1));
        parameters->append(parameter);
    }
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    return finder;
}

// P1 names P2, and so on; the last one is 5.
QStringList chainOf(int length)
{
    // chainOf(3) gives P1=P2, P2=P3 and P3=5, so the length counts the parameters, including the
    // one that holds the number.
    QStringList definitions;
    for (int level = 1; level < length; ++level)
    {
        definitions.append(QString("P%1=P%2").arg(level).arg(level + 1));
    }
    definitions.append(QString("P%1=5").arg(length));
    return definitions;
}
}

class tst_IPXactSystemVerilogParser : public QObject
{
    Q_OBJECT

private slots:
    void resolvesIds_data();
    void resolvesIds();
    void referenceChains_data();
    void referenceChains();
    void repeatedSelfReferenceEndsAtOnce_data();
    void repeatedSelfReferenceEndsAtOnce();
    void finderChangesAreSeen();
    void withoutFinderActsAsPlainParser();
    void validatorJudgesValuesThroughReferences_data();
    void validatorJudgesValuesThroughReferences();
    void valueAndValidityAgreeAtTheLimits_data();
    void valueAndValidityAgreeAtTheLimits();
    void valuesBeyondTheIntegersThroughReferences_data();
    void valuesBeyondTheIntegersThroughReferences();
};

void tst_IPXactSystemVerilogParser::resolvesIds_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("base");

    // A is B*2 and B is 3, so this is 6+1.
    QTest::newRow("nested reference") << "A+1" << true << "7" << 10;
    // N is -3. Pasting its text would give 2--3; its value has to act as one operand, 2-(-3) = 5.
    QTest::newRow("negative value after a minus") << "2-N" << true << "5" << 10;
    // S is 1+2 and counts as 3, giving 9. Pasted as text it would give 1+2*3 = 7.
    QTest::newRow("value evaluated before insertion") << "S*3" << true << "9" << 10;
    QTest::newRow("in groups") << "(F)*(F+1)" << true << "30" << 10;
    QTest::newRow("in a clog2 call") << "$clog2(E)" << true << "3" << 0;
    QTest::newRow("both comparison sides") << "F > E" << true << "0" << 10;
    QTest::newRow("comparison side") << "F > 2" << true << "1" << 10;
    // H is 'h10, so the sum is 17. The base 16 comes from the literal inside the referenced value.
    QTest::newRow("literal base of a referenced value") << "H + 1" << true << "17" << 16;
    QTest::newRow("blanks of a value") << "V*2" << true << "8" << 10;
    // Ids in an array are not replaced, so this stays invalid although F is known.
    QTest::newRow("not inside an array") << "{F,2}" << false << "x" << 0;
    QTest::newRow("not inside a string") << "\"F\"" << true << "\"F\"" << 0;
    QTest::newRow("unknown id") << "uuid_1" << false << "x" << 0;
    // The base is taken from the literal even though the expression has no value.
    QTest::newRow("base beside an unknown id") << "uuid_1 + 'h1" << false << "x" << 16;
    QTest::newRow("mended: clog2 of an unknown id") << "$clog2(uuid_1)" << true << "x" << 0;
    // Z is 1/0. The reference is well formed and so valid, but there is nothing to calculate with.
    QTest::newRow("mended: no value in a reference") << "Z + 1" << true << "x" << 10;
    // L is L+1, which can never be resolved. Unlike the division by zero this makes the expression
    // invalid.
    QTest::newRow("self-reference") << "L" << false << "x" << 10;
    QTest::newRow("self-reference in a sum") << "F + L" << false << "x" << 10;
    QTest::newRow("reference to a self-reference") << "R*2" << false << "x" << 10;
    // 5 > 8 is false, so the result is B, which is 3.
    QTest::newRow("references in a condition") << "F > E ? A : B" << true << "3" << 10;
    QTest::newRow("references beside logical operators") << "!Z0 && F || L0" << true << "1" << 10;
    QTest::newRow("reference in a remainder") << "E % F" << true << "3" << 10;
    // $pow(3, 5) is 243 and $clog2(8) is 3, which leaves 240.
    QTest::newRow("references in a system function") << "$pow(B, F) - $clog2(E)" << true << "240" << 10;
    QTest::newRow("reference beside a shift") << "H << B" << true << "128" << 16;
    QTest::newRow("string reference compared") << "M == \"AXI\"" << true << "1" << 0;
    QTest::newRow("string reference compared, other text") << "M != \"APB\"" << true << "1" << 0;
    QTest::newRow("self-reference inside a clog2 call") << "$clog2(L)" << false << "x" << 0;
    // T lies 'h1000 below 2^64, so adding 'hFFF reaches the largest unsigned 64-bit number. One
    // more, as in the next row, leaves no value but keeps the expression valid.
    QTest::newRow("64-bit address in a reference") << "T + 'hFFF" << true << "18446744073709551615" << 16;
    QTest::newRow("64-bit address past its range") << "T + 'h1000" << true << "x" << 16;
}

void tst_IPXactSystemVerilogParser::resolvesIds()
{
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QFETCH(QString, value);
    QFETCH(int, base);

    const IPXactSystemVerilogParser parser(finderOf({"A=B*2", "B=3", "N=-3", "S=1+2", "F=5", "E=8", "H='h10",
        "V= 4 ", "Z=1/0", "L=L+1", "R=L", "Z0=0", "L0=1 < 2", "M=\"AXI\"",
        "T=64'hFFFF_FFFF_FFFF_F000"}));

    QCOMPARE(parser.isValidExpression(expression), valid);
    QCOMPARE(parser.parseExpression(expression), value);
    QCOMPARE(parser.baseForExpression(expression), base);
}

void tst_IPXactSystemVerilogParser::referenceChains_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("value");

    // The limit counts parameters in the chain: P1 to P24 still resolve, and one more gives "x"
    // and makes P1 invalid.
    QTest::newRow("24 levels resolve") << 24 << "5";
    QTest::newRow("25 levels are too deep") << 25 << "x";
}

void tst_IPXactSystemVerilogParser::referenceChains()
{
    QFETCH(int, length);
    QFETCH(QString, value);

    const IPXactSystemVerilogParser parser(finderOf(chainOf(length)));

    QCOMPARE(parser.parseExpression("P1"), value);
    QCOMPARE(parser.isValidExpression("P1"), value != "x");
}

void tst_IPXactSystemVerilogParser::repeatedSelfReferenceEndsAtOnce_data()
{
    QTest::addColumn<QString>("definition");

    // Followed path by path these take 2^24 substitutions and texts of many megabytes.
    QTest::newRow("mended: doubling self-reference") << "A=A+A";
    QTest::newRow("mended: doubling inside clog2 calls") << "A=$clog2(A)+$clog2(A)";
    QTest::newRow("mended: doubling strings") << "A=\"s\"+A+A";
}

void tst_IPXactSystemVerilogParser::repeatedSelfReferenceEndsAtOnce()
{
    QFETCH(QString, definition);

    const IPXactSystemVerilogParser parser(finderOf({definition}));

    QCOMPARE(parser.parseExpression("A"), QString("x"));
    QVERIFY(!parser.isValidExpression("A"));
    // The failure also has to carry over to an expression that merely uses the parameter.
    QCOMPARE(parser.parseExpression("A*2"), QString("x"));
}

void tst_IPXactSystemVerilogParser::finderChangesAreSeen()
{
    QSharedPointer<ParameterList> parameters(new ParameterList());
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    // The parser is built while the list is still empty. It must ask the finder at each call, as a
    // result kept from an earlier call would go stale below.
    const IPXactSystemVerilogParser parser(finder);
    QCOMPARE(parser.parseExpression("W+1"), QString("x"));

    QSharedPointer<Parameter> width(new Parameter());
    width->setValueId("W");
    width->setValue("7");
    parameters->append(width);
    QCOMPARE(parser.parseExpression("W+1"), QString("8"));

    width->setValue("'b11");
    // 'b11 is 3. W alone has base 2, but beside the decimal 1 the result takes base 10.
    QCOMPARE(parser.parseExpression("W+1"), QString("4"));
    QCOMPARE(parser.baseForExpression("W+1"), 10);
    QCOMPARE(parser.baseForExpression("W"), 2);
}

void tst_IPXactSystemVerilogParser::withoutFinderActsAsPlainParser()
{
    // A null finder is allowed: literals are calculated as usual and every id is unknown.
    const IPXactSystemVerilogParser parser{QSharedPointer<ParameterFinder>()};

    QCOMPARE(parser.parseExpression("2*(1+1)"), QString("4"));
    QCOMPARE(parser.parseExpression("uuid_1"), QString("x"));
    QVERIFY(!parser.isValidExpression("uuid_1"));
    QCOMPARE(parser.baseForExpression("uuid_1 + 'o1"), 8);
}

void tst_IPXactSystemVerilogParser::validatorJudgesValuesThroughReferences_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("valid");

    // W is 8, so this compares 16 with a maximum of 32. Two rows further down 40 exceeds the same
    // maximum.
    QTest::newRow("reference") << "int" << "W*2" << "W*4" << true;
    QTest::newRow("unknown id") << "int" << "uuid_x*2" << "" << false;
    QTest::newRow("above a referenced maximum") << "int" << "W*5" << "W*4" << false;
    // 8*100 = 800 does not fit in the range of a byte.
    QTest::newRow("referenced value too large for a byte") << "byte" << "W*100" << "" << false;
    QTest::newRow("self-reference") << "int" << "P+1" << "" << false;
}

void tst_IPXactSystemVerilogParser::validatorJudgesValuesThroughReferences()
{
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, maximum);
    QFETCH(bool, valid);

    const QSharedPointer<ListParameterFinder> finder = finderOf({"W=8", "P=" + value});
    // This is the same object that the finder holds, so type and maximum are set on the parameter
    // that references to P reach.
    const QSharedPointer<Parameter> parameter = finder->getParameterWithID("P");
    parameter->setType(type);
    parameter->setMaximumValue(maximum);
    // The validator needs a list of choices; an empty one will do, as the parameter is not tied to
    // a choice.
    const ParameterValidator2014 validator(QSharedPointer<ExpressionParser>(new IPXactSystemVerilogParser(finder)),
        QSharedPointer<QList<QSharedPointer<Choice>>>(new QList<QSharedPointer<Choice>>()));

    QCOMPARE(validator.hasValidValue(parameter), valid);
}

void tst_IPXactSystemVerilogParser::valueAndValidityAgreeAtTheLimits_data()
{
    QTest::addColumn<QStringList>("definitions");
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value");

    // 40000 ones and 39999 plus signs make 79999 characters, and the value doubled is 80000.
    const QString longSum = QStringList(QVector<QString>(40000, "1").toList()).join("+");
    QTest::newRow("referenced value longer than 64 KiB") << QStringList("P=" + longSum) << "P*2" << true << "80000";
    QStringList doubling;
    for (int level = 1; level < 24; ++level)
    {
        // Each level names the next one twice, so D1 is 2^23 = 8388608. Following every path
        // separately would take millions of evaluations, so a value has to be reused once it is
        // known. The 24 levels are also the deepest chain allowed.
        doubling.append(QString("D%1=D%2+D%2").arg(level).arg(level + 1));
    }
    doubling.append("D24=1");
    QTest::newRow("references doubling over 24 levels") << doubling << "D1" << true << "8388608";
    // Comparisons run from the left: 4 < 4 is 0, then 0 < 4 is 1, and 1 < 4 stays 1 to the end.
    QTest::newRow("thousands of references in one value") << QStringList({"W=4", "P=" + QStringList(
        QVector<QString>(20000, "W").toList()).join(" < ")}) << "P" << true << "1";
    // U is an unfinished sum and comes last, so the reference that spoils the result is met only
    // after 20000 good ones.
    QTest::newRow("one bad reference among thousands") << QStringList({"W=4", "U=1 +", "P=" + QStringList(
        QVector<QString>(20000, "W").toList()).join(" + ") + " + U"}) << "P" << false << "x";
}

void tst_IPXactSystemVerilogParser::valueAndValidityAgreeAtTheLimits()
{
    QFETCH(QStringList, definitions);
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QFETCH(QString, value);

    const IPXactSystemVerilogParser parser(finderOf(definitions));

    QCOMPARE(parser.isValidExpression(expression), valid);
    QCOMPARE(parser.parseExpression(expression), value);
}

void tst_IPXactSystemVerilogParser::valuesBeyondTheIntegersThroughReferences_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("beyond");

    // The difference itself would fit in 64 bits, but W is already 2^64 and has no integer value
    // to subtract from.
    QTest::newRow("a reference to 2**64") << "W - 1" << true << true;
    QTest::newRow("a reference through another") << "WW" << true << true;
    // A literal that is too large makes the expression invalid, whereas a calculation that grows
    // too large stays valid. Both count as beyond the integers.
    QTest::newRow("a reference to a literal beyond") << "G + 1" << false << true;
    QTest::newRow("a sum of references past 2**64") << "T + 'h1000" << true << true;
    // Also without a value, but not because of size, so it must not be reported as beyond.
    QTest::newRow("a reference to a division by zero") << "Z + 1" << true << false;
    QTest::newRow("a self-reference") << "L" << false << false;
}

void tst_IPXactSystemVerilogParser::valuesBeyondTheIntegersThroughReferences()
{
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QFETCH(bool, beyond);

    const IPXactSystemVerilogParser parser(finderOf({"W=2**64", "WW=W", "G=18446744073709551616", "Z=1/0",
        "L=L+1", "T=64'hFFFF_FFFF_FFFF_F000"}));
    QCOMPARE(parser.isValidExpression(expression), valid);
    // All rows give "x", so only isBeyondIntegers tells a result that is too large from other
    // failures.
    QCOMPARE(parser.parseExpression(expression), QString("x"));
    QCOMPARE(parser.isBeyondIntegers(expression), beyond);
}

QTEST_GUILESS_MAIN(tst_IPXactSystemVerilogParser)
#include "tst_IPXactSystemVerilogParser.moc"
