/*
 * Checks the rules of `ParameterValidator2014` from three sides: the predicate for one rule,
 * `validate`, which joins rules into a yes or no, and `findErrorsIn`, which lists messages. Most
 * tests build a parameter in memory, set the fields that one rule reads, and hold these answers
 * against the columns of a row. Expressions are evaluated by a test parser that is handed to the
 * validator together with a list of choices. Small subclasses override virtual methods to show
 * which rules are reached through them.
 */
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>

#include "support/TestExpressionParser.h"

#include <QtTest>

namespace
{
using Choices = QSharedPointer<QList<QSharedPointer<Choice>>>;

// Answers fixed values for texts the test evaluator cannot compute in 64 bits.
class FixedExpressionParser : public TestExpressionParser
{
public:
    // The keys must match the expression letter for letter, including blanks, as the map is
    // searched by plain text.
    explicit FixedExpressionParser(const QMap<QString, QString>& values) : values_(values) {}

    // The fallback is an ordinary argument, so the base parser runs even for a text found in the
    // map; its result is then dropped.
    QString parseExpression(const QString& expression) const override
    {
        return values_.value(expression, TestExpressionParser::parseExpression(expression));
    }

    // Must agree with `parseExpression`: a text that has a fixed value also has to count as valid,
    // or the validator could reject it before asking for its value.
    bool isValidExpression(const QString& expression) const override
    {
        return values_.contains(expression) || TestExpressionParser::isValidExpression(expression);
    }

private:
    QMap<QString, QString> values_;
};

// Compares values by their magnitude, so that -20 lies above a minimum of 5.
class MagnitudeValidator : public ParameterValidator2014
{
public:
    using ParameterValidator2014::ParameterValidator2014;

protected:
    // The base class still converts the text; the sign is dropped from its result afterwards.
    double valueOf(const QString& value, const QString& type) const override
    {
        return qAbs(ParameterValidator2014::valueOf(value, type));
    }
};

// Never compares a value with its boundaries.
class UnboundedValidator : public ParameterValidator2014
{
public:
    using ParameterValidator2014::ParameterValidator2014;

protected:
    // Ignores both arguments, so the answer is the same for int and real, which the base class
    // does compare.
    bool shouldCompareValueAndBoundary(const QString&, const QString&) const override
    {
        return false;
    }
};

// Records which rules run.
class RecordingValidator : public ParameterValidator2014
{
public:
    using ParameterValidator2014::ParameterValidator2014;

    // This override and the four below note their name before they delegate. A rule that fails is
    // therefore recorded as well, and the outcome stays that of the base class.
    bool hasValidType(QSharedPointer<const Parameter> parameter) const override
    {
        calls.append("type");
        return ParameterValidator2014::hasValidType(parameter);
    }

    bool hasValidValue(QSharedPointer<const Parameter> parameter) const override
    {
        calls.append("value");
        return ParameterValidator2014::hasValidValue(parameter);
    }

    bool hasValidMinimumValue(QSharedPointer<const Parameter> parameter) const override
    {
        calls.append("minimum");
        return ParameterValidator2014::hasValidMinimumValue(parameter);
    }

    bool hasValidMaximumValue(QSharedPointer<const Parameter> parameter) const override
    {
        calls.append("maximum");
        return ParameterValidator2014::hasValidMaximumValue(parameter);
    }

    bool hasValidVector(QSharedPointer<const Parameter> parameter) const override
    {
        calls.append("vector");
        return ParameterValidator2014::hasValidVector(parameter);
    }

    // Mutable because the overrides are const and the test holds a const validator. Entries stand
    // in call order and pile up until the test clears them.
    mutable QStringList calls;
};

QSharedPointer<ExpressionParser> testParser()
{
    return QSharedPointer<ExpressionParser>(new TestExpressionParser());
}

// The name `p` appears in the expected messages of the tests that use this helper without renaming
// the result. Fields not set here keep the defaults of a new `Parameter`.
QSharedPointer<Parameter> parameter(const QString& value, const QString& type)
{
    QSharedPointer<Parameter> result(new Parameter());
    result->setName("p");
    result->setValue(value);
    result->setType(type);
    return result;
}

// One choice "mode" with the enumerations 1 and 2.
QSharedPointer<Choice> choiceOf(const QString& name, const QStringList& values)
{
    QSharedPointer<Choice> choice(new Choice());
    choice->setName(name);
    for (const QString& value : values)
    {
        QSharedPointer<Enumeration> enumeration(new Enumeration());
        enumeration->setValue(value);
        choice->enumerations()->append(enumeration);
    }
    return choice;
}

// `address` and `based` hold the same number in two notations, as hexadecimal 10000000 is
// 268435456. That lets the rows pair a value in one notation with an enumeration in the other. The
// quotation marks around the `pace` entries are part of the stored text.
Choices modeChoice()
{
    return Choices(new QList<QSharedPointer<Choice>>({choiceOf("mode", {"1", "2"}),
        choiceOf("pace", {"\"slow\"", "\"fast\""}), choiceOf("address", {"268435456"}),
        choiceOf("based", {"'h10000000"})}));
}

// Starts from an empty list, so the result holds the messages of this one call. The context
// `component c` ends up at the end of each expected message.
QVector<QString> errorsOf(const ParameterValidator2014& validator,
    QSharedPointer<Parameter> parameter)
{
    QVector<QString> errors;
    validator.findErrorsIn(errors, parameter, "component c");
    return errors;
}
}

class tst_ParameterValidator2014 : public QObject
{
    Q_OBJECT

private slots:
    void valueForType_data();
    void valueForType();
    void bitValueBeyond64BitsOfTestParser();
    void boundaries_data();
    void boundaries();
    void invalidBoundaryIsReported();
    void overriddenSlotsChangeBoundaryRules();
    void choice_data();
    void choice();
    void vector_data();
    void vector();
    void resolve_data();
    void resolve();
    void composites_data();
    void composites();
    void moduleParameterIsNamedParameter();
    void validateSkipsTypeRule();
};

void tst_ParameterValidator2014::valueForType_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<bool>("valid");

    // Without a type a value merely has to evaluate: `2+3` and a quoted string do, while the bare
    // word `width` and a division by zero do not.
    QTest::newRow("no type, number") << "2+3" << "" << true;
    QTest::newRow("no type, string") << "\"a\"" << "" << true;
    QTest::newRow("no type, not an expression") << "width" << "" << false;
    QTest::newRow("no type, division by zero") << "1/0" << "" << false;
    // A bit value is a non-negative whole number and is not limited to 0 and 1: 5, `8'hFF` and
    // 2^40 pass, 1.5 and -1 fail.
    QTest::newRow("bit 0") << "0" << "bit" << true;
    QTest::newRow("bit 5") << "5" << "bit" << true;
    QTest::newRow("bit sized literal") << "8'hFF" << "bit" << true;
    QTest::newRow("bit 2^40") << "1099511627776" << "bit" << true;
    QTest::newRow("bit 1.5") << "1.5" << "bit" << false;
    QTest::newRow("bit negative") << "-1" << "bit" << false;
    // Neighbouring rows stand one step apart on both sides of a signed limit. For byte, 127 and
    // -128 pass while 128 and -129 fail; shortint and int are tried at their upper limits in the
    // same way.
    QTest::newRow("byte 127") << "127" << "byte" << true;
    QTest::newRow("byte -128") << "-128" << "byte" << true;
    QTest::newRow("byte 128") << "128" << "byte" << false;
    QTest::newRow("byte -129") << "-129" << "byte" << false;
    QTest::newRow("shortint 32767") << "32767" << "shortint" << true;
    QTest::newRow("shortint 32768") << "32768" << "shortint" << false;
    QTest::newRow("int 2^31-1") << "2147483647" << "int" << true;
    QTest::newRow("int 2^31") << "2147483648" << "int" << false;
    QTest::newRow("int real") << "1.5" << "int" << false;
    QTest::newRow("longint 2^40") << "1099511627776" << "longint" << true;
    // This is -2^63. Its digits without the sign exceed the largest signed 64-bit number, so code
    // that reads the digits first and negates afterwards would overflow.
    QTest::newRow("longint most negative") << "-9223372036854775808" << "longint" << true;
    QTest::newRow("shortreal") << "1.5" << "shortreal" << true;
    QTest::newRow("real") << "1.5*3" << "real" << true;
    // Quotation marks make the value a string, even when a number stands between them.
    QTest::newRow("real string") << "\"1.5\"" << "real" << false;
    QTest::newRow("string quoted") << "\"abc\"" << "string" << true;
    // Blanks outside the quotation marks are tolerated, but the marks themselves are required:
    // `abc` and 5 are no strings.
    QTest::newRow("string quoted with blanks") << "  \"abc\" " << "string" << true;
    QTest::newRow("string unquoted") << "abc" << "string" << false;
    QTest::newRow("string number") << "5" << "string" << false;
    // Here the value 5 is fine and the type is at fault: names are compared with their letter
    // case, and `integer` is not one of the accepted names.
    QTest::newRow("type letter case") << "5" << "Int" << false;
    QTest::newRow("unknown type") << "5" << "integer" << false;
    QTest::newRow("empty value") << "" << "int" << false;
    QTest::newRow("beyond 64 bits") << "'h1FFFFFFFFFFFFFFFF" << "longint" << false;
    // An array is written in braces, with or without a leading apostrophe, and its elements are
    // judged one by one. A single bad element is enough to reject it, as in `{1,1.5}`, and one
    // element in braces is still held to the range of its type.
    QTest::newRow("int array") << "{1,2}" << "int" << true;
    QTest::newRow("int array with blanks") << "{ 1, 2 }" << "int" << true;
    QTest::newRow("apostrophe array") << "'{4,5}" << "int" << true;
    QTest::newRow("one element") << "{128}" << "byte" << false;
    QTest::newRow("array with bad element") << "{1,1.5}" << "int" << false;
    QTest::newRow("string array") << "{\"a\",\"b\"}" << "string" << true;
    // The elements of a bit array need the same width. In binary 2 and 3 are 10 and 11, two digits
    // each, while 1 takes one digit and 2 takes two.
    QTest::newRow("bit array of equal widths") << "{2,3}" << "bit" << true;
    QTest::newRow("bit array of unequal widths") << "{1,2}" << "bit" << false;
    // Unpaired braces, an array with nothing in it and one with empty elements are all rejected,
    // so no element having failed is not enough to pass.
    QTest::newRow("opening brace only") << "{" << "int" << false;
    QTest::newRow("empty array") << "{}" << "int" << false;
    QTest::newRow("empty elements") << "{,}" << "int" << false;
    QTest::newRow("closing brace only") << "1}" << "int" << false;
}

void tst_ParameterValidator2014::valueForType()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(bool, valid);

    // `Choices()` is a null pointer, not an empty list. The validator has to cope with it wherever
    // no choice is referenced.
    const ParameterValidator2014 validator(testParser(), Choices());
    QCOMPARE(validator.hasValidValueForType(value, type), valid);
    // Both overloads must agree, whether the value and type come as texts or inside a parameter.
    QCOMPARE(validator.hasValidValueForType(parameter(value, type)), valid);
}

// 64'hFFFF_FFFF_FFFF_FFFF is a valid bit value, whose evaluation only fits 64 unsigned bits.
void tst_ParameterValidator2014::bitValueBeyond64BitsOfTestParser()
{
    const QString allOnes = "64'hFFFF_FFFF_FFFF_FFFF";
    // The first entry is 2^64 - 1, the largest unsigned 64-bit number, and the second is one more.
    // The key `2^64` is just a label that the map turns into that number.
    const QSharedPointer<ExpressionParser> parser(new FixedExpressionParser(
        {{allOnes, "18446744073709551615"}, {"2^64", "18446744073709551616"}}));
    const ParameterValidator2014 validator(parser, Choices());

    QVERIFY(validator.hasValidValueForType(allOnes, "bit"));
    // The pattern is accepted for longint too, although read as an unsigned number it lies above
    // 2^63 - 1. The narrower int refuses it.
    QVERIFY(validator.hasValidValueForType(allOnes, "longint"));
    QVERIFY(!validator.hasValidValueForType(allOnes, "int"));
    // One past the largest unsigned 64-bit number is too much for a bit value, so the limit lies
    // exactly between the two map entries.
    QVERIFY(!validator.hasValidValueForType("2^64", "bit"));
    QVERIFY(validator.validate(parameter(allOnes, "bit")));
}

void tst_ParameterValidator2014::boundaries_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("maximum");
    QTest::addColumn<bool>("below");
    QTest::addColumn<bool>("above");

    // The last two columns say which limit is broken. Limits are inclusive: with 5 and 10 as
    // boundaries, 3 is below and 11 is above, but 5 and 10 themselves break neither.
    QTest::newRow("below") << "3" << "int" << "5" << "10" << true << false;
    QTest::newRow("equal to minimum") << "5" << "int" << "5" << "10" << false << false;
    QTest::newRow("equal to maximum") << "10" << "int" << "5" << "10" << false << false;
    QTest::newRow("above") << "11" << "int" << "5" << "10" << false << true;
    // Boundaries are evaluated like values, so `2*2` is a minimum of 4 and 3 lies below it. The
    // empty maximum sets no limit.
    QTest::newRow("minimum as expression") << "3" << "int" << "2*2" << "" << true << false;
    QTest::newRow("value as expression") << "2*2" << "int" << "2*2" << "" << false << false;
    // Hexadecimal 10 is 16 and hexadecimal F is 15, so the value is above by one.
    QTest::newRow("based literals") << "'h10" << "int" << "" << "8'hF" << false << true;
    // A comparison cut down to whole numbers would see 1 on both sides and miss that 1.2 is below
    // 1.25.
    QTest::newRow("real fraction") << "1.2" << "real" << "1.25" << "" << true << false;
    QTest::newRow("real within") << "1.3" << "shortreal" << "1.25" << "1.5" << false << false;
    // With a minimum of 5 and a maximum of 1, a compared 3 would break both limits. That neither
    // is reported shows that bit, string and untyped values are left out of the comparison.
    QTest::newRow("bit never compared") << "3" << "bit" << "5" << "1" << false << false;
    QTest::newRow("string never compared") << "\"a\"" << "string" << "5" << "1" << false << false;
    QTest::newRow("no type never compared") << "3" << "" << "5" << "1" << false << false;
    // Neither `width` nor `x` evaluates to a number. Both comparisons then answer false, and no
    // message is listed for this row.
    QTest::newRow("invalid boundary not compared") << "3" << "int" << "width" << "x" << false << false;
    // One element outside the limits is enough: 1 is below 2 in `{7,1}` and 12 is above 10 in
    // `{3,12}`. Elements equal to a limit pass, as in `{2,10}`.
    QTest::newRow("array element below") << "{7,1}" << "int" << "2" << "10" << true << false;
    QTest::newRow("array element above") << "{3,12}" << "int" << "2" << "10" << false << true;
    QTest::newRow("array within") << "{2,10}" << "int" << "2" << "10" << false << false;
    QTest::newRow("bit array not compared") << "{0,1}" << "bit" << "2" << "" << false << false;
}

void tst_ParameterValidator2014::boundaries()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, minimum);
    QFETCH(QString, maximum);
    QFETCH(bool, below);
    QFETCH(bool, above);

    const auto checked = parameter(value, type);
    checked->setMinimumValue(minimum);
    checked->setMaximumValue(maximum);

    const ParameterValidator2014 validator(testParser(), Choices());
    QCOMPARE(validator.valueIsLessThanMinimum(checked), below);
    QCOMPARE(validator.valueIsGreaterThanMaximum(checked), above);
    // The types in the table accept their values, so the boundaries alone decide the result here.
    QCOMPARE(validator.hasValidValue(checked), !below && !above);

    QVector<QString> expected;
    if (below)
    {
        // Messages quote the texts as stored and not their results: a minimum of `2*2` appears as
        // `2*2`, not as 4.
        expected.append(QString("Value '%1' violates minimum value %2 in parameter p within component c")
                            .arg(value, minimum));
    }
    if (above)
    {
        expected.append(QString("Value '%1' violates maximum value %2 in parameter p within component c")
                            .arg(value, maximum));
    }
    QCOMPARE(errorsOf(validator, checked), expected);
}

// A boundary that does not fit the type fails validation and is listed too.
void tst_ParameterValidator2014::invalidBoundaryIsReported()
{
    // The value 3 lies between the two boundaries, so no violation is listed. What fails is the
    // boundaries themselves: 1.5 is not whole and 4294967296 is 2^32, beyond int.
    const auto checked = parameter("3", "int");
    checked->setMinimumValue("1.5");
    checked->setMaximumValue("4294967296");

    const ParameterValidator2014 validator(testParser(), Choices());
    QVERIFY(!validator.hasValidMinimumValue(checked));
    QVERIFY(!validator.hasValidMaximumValue(checked));
    QVERIFY(!validator.validate(checked));
    QCOMPARE(errorsOf(validator, checked), QVector<QString>({
        "Invalid minimum value 1.5 specified for parameter p within component c",
        "Invalid maximum value 4294967296 specified for parameter p within component c"}));

    // Bit values are not compared with boundaries, so an unsuitable minimum does not matter for
    // them, and the parameter as a whole stays valid.
    const auto bit = parameter("3", "bit");
    bit->setMinimumValue("1.5");
    QVERIFY(validator.hasValidMinimumValue(bit));
    QVERIFY(validator.validate(bit));
}

void tst_ParameterValidator2014::overriddenSlotsChangeBoundaryRules()
{
    // Gives the plain answer first: -20 is below 5. The subclass sees 20 instead, and its override
    // has to reach `validate` and the message list as well as the single rule.
    const auto negative = parameter("-20", "int");
    negative->setMinimumValue("5");
    QVERIFY(ParameterValidator2014(testParser(), Choices()).valueIsLessThanMinimum(negative));

    const MagnitudeValidator magnitude(testParser(), Choices());
    QVERIFY(!magnitude.valueIsLessThanMinimum(negative));
    QVERIFY(magnitude.validate(negative));
    QVERIFY(errorsOf(magnitude, negative).isEmpty());

    // As plain numbers both 6 and -20 are under 10. That the array counts as too large shows that
    // its elements go through the overridden `valueOf` too.
    const auto array = parameter("{6,-20}", "int");
    array->setMaximumValue("10");
    QVERIFY(magnitude.valueIsGreaterThanMaximum(array));

    // Breaks two rules at once: 11 is above 10, and 1.5 is no int boundary. Switching off the
    // comparison must silence both, since a boundary that is not compared is not judged either.
    const auto outOfRange = parameter("11", "int");
    outOfRange->setMinimumValue("1.5");
    outOfRange->setMaximumValue("10");
    const UnboundedValidator unbounded(testParser(), Choices());
    QVERIFY(!unbounded.valueIsGreaterThanMaximum(outOfRange));
    QVERIFY(unbounded.hasValidMinimumValue(outOfRange));
    QVERIFY(unbounded.validate(outOfRange));
    QVERIFY(errorsOf(unbounded, outOfRange).isEmpty());
}

void tst_ParameterValidator2014::choice_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("choiceRef");
    QTest::addColumn<bool>("withChoices");
    QTest::addColumn<bool>("validChoice");
    QTest::addColumn<bool>("validValue");

    // Without a reference the choice rules pass, even though no list of choices exists.
    QTest::newRow("no reference") << "7" << "" << false << true << true;
    QTest::newRow("listed value") << "2" << "mode" << true << true << true;
    // Values are matched after evaluation, so `'h1` finds the enumeration 1.
    QTest::newRow("evaluated value listed") << "'h1" << "mode" << true << true << true;
    QTest::newRow("value not listed") << "3" << "mode" << true << true << false;
    // When the choice cannot be found, both the choice rule and the value rule fail, which leads
    // to two messages. A different letter case or a missing list has the same effect.
    QTest::newRow("unknown choice") << "1" << "speed" << true << false << false;
    QTest::newRow("reference letter case") << "1" << "Mode" << true << false << false;
    QTest::newRow("no choice list") << "1" << "mode" << false << false << false;
    // Array elements are looked up separately and by value: in `{1,1+1}` the second one evaluates
    // to 2, which is listed. In `{1,3}` the 3 is not, and that rejects the whole array.
    QTest::newRow("array of listed values") << "{1,2}" << "mode" << true << true << true;
    QTest::newRow("array with blank, compared by value") << "{1, 2}" << "mode" << true << true << true;
    QTest::newRow("array parts compared by value") << "{1,1+1}" << "mode" << true << true << true;
    QTest::newRow("array part not listed") << "{1,3}" << "mode" << true << true << false;
    QTest::newRow("string listed") << "\"fast\"" << "pace" << true << true << true;
    QTest::newRow("string not listed") << "\"medium\"" << "pace" << true << true << false;
    // The notation of value and enumeration may differ in either direction. The row with
    // 268435457, one higher, shows that the numbers are really compared.
    QTest::newRow("based value, decimal enumeration") << "'h10000000" << "address" << true << true << true;
    QTest::newRow("based value, same enumeration text") << "'h10000000" << "based" << true << true << true;
    QTest::newRow("decimal value, based enumeration") << "268435456" << "based" << true << true << true;
    QTest::newRow("other value, based enumeration") << "268435457" << "based" << true << true << false;
    QTest::newRow("array, unknown choice") << "{1,2}" << "speed" << true << false << false;
}

void tst_ParameterValidator2014::choice()
{
    QFETCH(QString, value);
    QFETCH(QString, choiceRef);
    QFETCH(bool, withChoices);
    QFETCH(bool, validChoice);
    QFETCH(bool, validValue);

    // The type stays empty so that type and boundary rules have no say, and `validate` depends on
    // the two choice rules.
    const auto checked = parameter(value, "");
    checked->setChoiceRef(choiceRef);

    const ParameterValidator2014 validator(testParser(), withChoices ? modeChoice() : Choices());
    QCOMPARE(validator.hasValidChoice(checked), validChoice);
    QCOMPARE(validator.hasValidValueForChoice(checked), validValue);
    QCOMPARE(validator.validate(checked), validChoice && validValue);

    QVector<QString> expected;
    // The message about the enumeration comes before the one about the choice. The lists are
    // compared in order, so swapping the two checks in the validator would fail the rows with an
    // unknown choice.
    if (!validValue)
    {
        expected.append(QString("Value '%1' references unknown enumeration for choice %2 in "
            "parameter p within component c").arg(value, choiceRef));
    }
    if (!validChoice)
    {
        expected.append(QString("Choice %1 referenced in parameter p is not specified within "
            "component c").arg(choiceRef));
    }
    QCOMPARE(errorsOf(validator, checked), expected);
}

void tst_ParameterValidator2014::vector_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("valid");

    // A parameter without bounds is fine whatever its type; the rule starts to matter once a bound
    // is set.
    QTest::newRow("no vector") << "int" << "" << "" << true;
    QTest::newRow("bit vector") << "bit" << "7" << "0" << true;
    // Bounds are evaluated first: `2*4-1` gives 7 and `'h0` gives 0.
    QTest::newRow("bit vector of expressions") << "bit" << "2*4-1" << "'h0" << true;
    // Bounds belong to the type bit. On int, or without a type, even well-formed ones are refused.
    QTest::newRow("vector on int") << "int" << "7" << "0" << false;
    QTest::newRow("vector without type") << "" << "7" << "0" << false;
    // A left bound needs a right one, and both have to be numbers that fit: 4294967296 is 2^32 and
    // too large.
    QTest::newRow("left bound only") << "bit" << "7" << "" << false;
    QTest::newRow("bound not a number") << "bit" << "width" << "0" << false;
    QTest::newRow("bound beyond 32 bits") << "bit" << "4294967296" << "0" << false;
}

void tst_ParameterValidator2014::vector()
{
    QFETCH(QString, type);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, valid);

    // The value 0 suits every type in the table, so a failing `validate` can be put down to the
    // vector.
    const auto checked = parameter("0", type);
    checked->setVectorLeft(left);
    checked->setVectorRight(right);

    const ParameterValidator2014 validator(testParser(), Choices());
    QCOMPARE(validator.hasValidVector(checked), valid);
    QCOMPARE(validator.validate(checked), valid);
    // The same single message stands for each of these causes, so it does not tell which bound or
    // type was wrong.
    QCOMPARE(errorsOf(validator, checked), valid ? QVector<QString>() :
        QVector<QString>({"Invalid bit vector values specified for parameter p within component c"}));
}

void tst_ParameterValidator2014::resolve_data()
{
    QTest::addColumn<QString>("resolve");
    QTest::addColumn<QString>("valueId");
    QTest::addColumn<bool>("validResolve");
    QTest::addColumn<bool>("validId");

    // An identifier is required for `user` and `generated`, but not for `immediate` or when no
    // resolve is given.
    QTest::newRow("none") << "" << "" << true << true;
    QTest::newRow("immediate without id") << "immediate" << "" << true << true;
    QTest::newRow("user with id") << "user" << "id1" << true << true;
    QTest::newRow("user without id") << "user" << "" << true << false;
    QTest::newRow("generated without id") << "generated" << "" << true << false;
    // A resolve that is not recognised fails its own rule and asks for no identifier, so `User`
    // without one breaks one rule and not two.
    QTest::newRow("letter case") << "User" << "" << false << true;
    QTest::newRow("unknown") << "later" << "id1" << false << true;
}

void tst_ParameterValidator2014::resolve()
{
    QFETCH(QString, resolve);
    QFETCH(QString, valueId);
    QFETCH(bool, validResolve);
    QFETCH(bool, validId);

    const auto checked = parameter("1", "int");
    checked->setValueResolve(resolve);
    // Set even when empty, so that the outcome does not hang on the identifier a new parameter may
    // start with.
    checked->setValueId(valueId);

    const ParameterValidator2014 validator(testParser(), Choices());
    QCOMPARE(validator.hasValidResolve(checked), validResolve);
    QCOMPARE(validator.hasValidValueId(checked), validId);
    // A missing identifier makes the parameter invalid although the message list stays empty, so
    // an empty list alone does not prove that `validate` passes.
    QCOMPARE(validator.validate(checked), validResolve && validId);
    // The identifier rule adds no message.
    QCOMPARE(errorsOf(validator, checked), validResolve ? QVector<QString>() :
        QVector<QString>({QString("Invalid resolve %1 specified for parameter p within component c")
                              .arg(resolve)}));
}

void tst_ParameterValidator2014::composites_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("minimum");
    QTest::addColumn<QString>("choiceRef");
    QTest::addColumn<QString>("resolve");
    QTest::addColumn<QString>("vectorLeft");
    QTest::addColumn<QVector<QString>>("errors");

    // The empty name leaves two blanks in a row in the messages. A missing value is reported as
    // such and is not judged against the type as well.
    QTest::newRow("empty name, no value, type Int")
        << "" << "" << "Int" << "" << "" << "" << ""
        << QVector<QString>({"No valid name specified for parameter  within component c",
               "No value specified for parameter  within component c",
               "Invalid type Int specified for parameter  within component c"});
    // A name made of blanks counts as no name, yet it is put into the messages unchanged.
    QTest::newRow("blank name, value of wrong type")
        << "  " << "1.5" << "int" << "" << "" << "" << ""
        << QVector<QString>({"No valid name specified for parameter    within component c",
               "Value '1.5' is not valid for type int in parameter    within component c"});
    // `2*2` is 4, which fits byte but is below 5. The validator has no choices, so `mode` is
    // unknown and adds two more messages, after those about the value.
    QTest::newRow("every value rule, then choice")
        << "w" << "2*2" << "byte" << "5" << "mode" << "" << ""
        << QVector<QString>({"Value '2*2' violates minimum value 5 in parameter w within component c",
               "Value '2*2' references unknown enumeration for choice mode in parameter w within "
               "component c",
               "Choice mode referenced in parameter w is not specified within component c"});
    // Hexadecimal FF is 255, more than the 127 that byte allows. The message still shows the
    // stored text.
    QTest::newRow("type judged on evaluated value")
        << "w" << "8'hFF" << "byte" << "" << "" << "" << ""
        << QVector<QString>({"Value '8'hFF' is not valid for type byte in parameter w within "
               "component c"});
    // The empty type shows up as two blanks after `type`.
    QTest::newRow("stored value not an expression")
        << "w" << "width" << "" << "" << "" << "" << ""
        << QVector<QString>({"Value 'width' is not valid for type  in parameter w within component c"});
    // One fault does not hide the next, so six messages follow in a fixed order. An unknown type
    // such as `Int`, unlike an empty one, does not stop the comparison: 3 is reported as below 4,
    // and 4 is reported as unsuitable for `Int`. The vector fails as its right bound is missing.
    QTest::newRow("type, minimum, resolve and vector")
        << "w" << "3" << "Int" << "4" << "" << "never" << "7"
        << QVector<QString>({"Value '3' is not valid for type Int in parameter w within component c",
               "Value '3' violates minimum value 4 in parameter w within component c",
               "Invalid type Int specified for parameter w within component c",
               "Invalid minimum value 4 specified for parameter w within component c",
               "Invalid resolve never specified for parameter w within component c",
               "Invalid bit vector values specified for parameter w within component c"});
}

void tst_ParameterValidator2014::composites()
{
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(QString, minimum);
    QFETCH(QString, choiceRef);
    QFETCH(QString, resolve);
    QFETCH(QString, vectorLeft);
    QFETCH(QVector<QString>, errors);

    const auto checked = parameter(value, type);
    checked->setName(name);
    checked->setMinimumValue(minimum);
    checked->setChoiceRef(choiceRef);
    checked->setValueResolve(resolve);
    checked->setVectorLeft(vectorLeft);

    const ParameterValidator2014 validator(testParser(), Choices());
    QCOMPARE(errorsOf(validator, checked), errors);
    QVERIFY(!validator.validate(checked));

    // Messages are added to the list passed in. What was there before must stay, and stay in
    // front, so that a caller can gather the errors of several parameters in one list.
    QVector<QString> appended = {"earlier"};
    validator.findErrorsIn(appended, checked, "component c");
    QCOMPARE(appended.size(), errors.size() + 1);
    QCOMPARE(appended.first(), QString("earlier"));
}

void tst_ParameterValidator2014::moduleParameterIsNamedParameter()
{
    // Passes as a `Parameter` through its base class, and the message calls it a parameter too. No
    // value is set, and the type `real` adds no second message about that.
    QSharedPointer<ModuleParameter> checked(new ModuleParameter());
    checked->setName("m");
    checked->setType("real");

    const ParameterValidator2014 validator(testParser(), Choices());
    QCOMPARE(errorsOf(validator, checked),
        QVector<QString>({"No value specified for parameter m within component c"}));
}

void tst_ParameterValidator2014::validateSkipsTypeRule()
{
    const RecordingValidator validator(testParser(), Choices());

    const auto valid = parameter("1", "int");
    QVERIFY(validator.validate(valid));
    // The exact list shows the order of the rules and that `hasValidType` is not among them. Rules
    // without a recording override, such as those for name, choice and resolve, leave no trace
    // here.
    QCOMPARE(validator.calls, QStringList({"value", "minimum", "maximum", "vector"}));

    validator.calls.clear();
    // The type is unknown, so the value rule fails first and `validate` stops there; minimum,
    // maximum and vector are not asked.
    const auto badValue = parameter("1", "Int");
    QVERIFY(!validator.validate(badValue));
    QCOMPARE(validator.calls, QStringList({"value"}));

    validator.calls.clear();
    // Called for its effect on `calls`; the messages are ignored. Listing errors does ask the type
    // rule, which `validate` leaves to the value rule.
    errorsOf(validator, badValue);
    QVERIFY(validator.calls.contains("type"));
}

QTEST_GUILESS_MAIN(tst_ParameterValidator2014)
#include "tst_ParameterValidator2014.moc"
