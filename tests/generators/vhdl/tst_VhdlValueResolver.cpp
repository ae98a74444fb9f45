/*
 * Table-driven Qt tests that turn value expressions into VHDL text and compare the result exactly.
 * A slot whose name ends in _data fills the table that its namesake fetches row by row; dependsOn
 * has no table. The tests that need a resolver build a fresh one over the component from scope(),
 * so rows share no state, while zero literals and generic expressions are asked for without one.
 * Refused literals are checked from two sides: the returned text is empty and one errorMessage
 * signal carries the full explanation.
 */
#include <generators/vhdl/VhdlValueResolver.h>

#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <expressions/ComponentParameterFinder.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
// Parameters whose ids are plain names, as other tools write them.
QSharedPointer<Component> scope()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, QStringLiteral("acme.example"), QStringLiteral("ip"), QStringLiteral("scope"),
            QStringLiteral("1.0")));
    // Rows in several tables depend on these values, so a change here moves their expected
    // results: width 8 makes double_width 16, and double_width + 1 is expected as 17. The value of
    // address_range is 2147483648, one above the largest 32-bit signed integer, which the range
    // test and typeForValue both need.
    const QList<QPair<QString, QString>> parameters = {{"width", "8"}, {"double_width", "width * 2"},
        {"flag", "true"}, {"label", "\"abc\""}, {"reset_value", "'h0"}, {"step", "1.5"},
        {"scaler_init", "8'b00000001"}, {"code_file", "rom.hex"}, {"address_range", "'h80000000"}};
    for (const auto& entry : parameters)
    {
        QSharedPointer<Parameter> parameter = QSharedPointer<Parameter>::create();
        // The name differs from the id in case alone, WIDTH against width, so a case-sensitive
        // lookup by name instead of by id would not find what the rows refer to.
        parameter->setName(entry.first.toUpper());
        parameter->setValueId(entry.first);
        parameter->setValue(entry.second);
        component->getParameters()->append(parameter);
    }
    return component;
}
}

// Qt Test runs the private slots and pairs a test with its table by name, so a slot and its _data
// slot must be renamed together or QFETCH finds no data.
class tst_VhdlValueResolver : public QObject
{
    Q_OBJECT

private slots:
    void literal_data();
    void literal();
    void literalWithoutVhdlForm_data();
    void literalWithoutVhdlForm();
    void literalOutsideItsRange_data();
    void literalOutsideItsRange();
    void zeroLiteral_data();
    void zeroLiteral();
    void typeForValue_data();
    void typeForValue();
    void dependsOn();
    void vhdlExpression_data();
    void vhdlExpression();
};

// Rows whose value has a literal. Width is what the caller knows of the vector, with -1 for
// unknown; the digits then follow the constraint in the type, else the size of the value, else the
// shortest form.
void tst_VhdlValueResolver::literal_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("expected");

    QTest::newRow("based zero on a bit") << "'h0" << "std_logic" << -1 << "'0'";
    QTest::newRow("sized one on a bit") << "1'b1" << "std_logic" << -1 << "'1'";
    // The reference is followed first: reset_value gives 'h0, which becomes the character '0'.
    QTest::newRow("a parameter naming a literal") << "reset_value" << "std_ulogic" << -1 << "'0'";
    QTest::newRow("a VHDL character stays") << "'Z'" << "std_logic" << -1 << "'Z'";
    QTest::newRow("bit type") << "1" << "bit" << -1 << "'1'";
    QTest::newRow("zero on a vector of 8") << "'h0" << "std_logic_vector" << 8 << "\"00000000\"";
    // 5 is 101 in binary and is padded on the left to the four digits asked for.
    QTest::newRow("number on an unsigned of 4") << "5" << "unsigned" << 4 << "\"0101\"";
    // Negative numbers take two's complement at the given width, so -1 in four bits is 1111.
    QTest::newRow("negative on a signed of 4") << "-1" << "signed" << 4 << "\"1111\"";
    // Neither the type, the caller nor the value gives a size here, so no leading zeros are added.
    QTest::newRow("vector of unknown width") << "'h5" << "std_logic_vector" << -1 << "\"101\"";
    QTest::newRow("VHDL hex string stays") << "x\"0F\"" << "std_logic_vector" << 8 << "x\"0F\"";
    QTest::newRow("VHDL aggregate stays") << "(others => '1')" << "std_logic_vector" << 8 << "(others => '1')";
    QTest::newRow("a plain-name id") << "width" << "integer" << -1 << "8";
    QTest::newRow("an expression over ids") << "double_width + 1" << "natural" << -1 << "17";
    QTest::newRow("boolean by name") << "flag" << "boolean" << -1 << "true";
    QTest::newRow("boolean from a number") << "0" << "boolean" << -1 << "false";
    QTest::newRow("string literal") << "\"abc\"" << "string" << -1 << "\"abc\"";
    // The capital letter checks that type names match in any case, as VHDL identifiers do.
    QTest::newRow("string by name") << "label" << "String" << -1 << "\"abc\"";
    // A VHDL real literal needs a decimal point, so a whole number gains one.
    QTest::newRow("whole number as real") << "3" << "real" << -1 << "3.0";
    QTest::newRow("real by name") << "step" << "real" << -1 << "1.5";
    QTest::newRow("time") << "10 ns" << "time" << -1 << "10 ns";
    // IDLE names no parameter, and with a type the resolver does not know it passes as it stands.
    // An unknown name on an integer is refused instead, as literalWithoutVhdlForm_data shows.
    QTest::newRow("enumeration literal of a user type") << "IDLE" << "state_type" << -1 << "IDLE";
    QTest::newRow("number of a user type") << "width" << "word_type" << -1 << "8";
    QTest::newRow("no type: boolean") << "flag" << "" << -1 << "true";
    QTest::newRow("no type: number") << "width - 1" << "" << -1 << "7";
    // An empty value is no failure: the result is empty too, but no error may be signalled, which
    // is what tells it from a refused value.
    QTest::newRow("empty value") << "" << "integer" << -1 << "";
    QTest::newRow("empty value of a string") << "" << "string" << -1 << "";
    // Vectors: a bit string of the vector's width, from whatever form the value takes.
    QTest::newRow("sized value through a parameter, width of the type") << "scaler_init"
        << "std_logic_vector(7 downto 0)" << -1 << "\"00000001\"";
    QTest::newRow("plain number, width of the type") << "1" << "std_logic_vector (7 downto 0)" << -1 << "\"00000001\"";
    // An ascending range counts the same as a descending one: 0 to 7 is eight elements, and 'h80
    // is 128, so the leading digit is the one that is set.
    QTest::newRow("based number, ascending range") << "'h80" << "unsigned(0 to 7)" << -1 << "\"10000000\"";
    QTest::newRow("sized value, unconstrained vector") << "8'h3" << "std_logic_vector" << -1 << "\"00000011\"";
    // The value says eight bits and the caller four; four wins, and 3 still fits as 0011.
    QTest::newRow("width given wins over the size") << "8'h3" << "std_logic_vector" << 4 << "\"0011\"";
    QTest::newRow("sized value of a bit") << "1'b1" << "std_logic" << -1 << "'1'";
    QTest::newRow("selected type name") << "'h2" << "ieee.numeric_std.unsigned(3 downto 0)" << -1 << "\"0010\"";
    // The expression escapes the inner quote with a backslash, while VHDL writes a quote inside a
    // string by doubling it.
    QTest::newRow("quoted string") << "\"a\\\"b\"" << "string" << -1 << "\"a\"\"b\"";
    // The parameter holds rom.hex without quotes; the string type is what makes the resolver add
    // them.
    QTest::newRow("text value as a string") << "code_file" << "string" << -1 << "\"rom.hex\"";
    QTest::newRow("boolean from true") << "true" << "boolean" << -1 << "true";
    // The bounds are inclusive: 'hFF is 255, the last value allowed here, and the next row sits on
    // a negative lower bound.
    QTest::newRow("integer in its constraint") << "'hFF" << "integer range 0 to 255" << -1 << "255";
    QTest::newRow("negative bound of a constraint") << "-8" << "integer range -8 to 7" << -1 << "-8";
}

void tst_VhdlValueResolver::literal()
{
    QFETCH(QString, expression);
    QFETCH(QString, type);
    QFETCH(int, width);
    QFETCH(QString, expected);
    VhdlValueResolver resolver(QSharedPointer<ComponentParameterFinder>::create(scope()));
    // The spy must exist before literal() runs, since it records just the signals sent after it is
    // connected.
    QSignalSpy errors(&resolver, &VhdlValueResolver::errorMessage);
    QCOMPARE(resolver.literal(expression, type, width, "generic G"), expected);
    QCOMPARE(errors.count(), 0);
}

void tst_VhdlValueResolver::literalWithoutVhdlForm_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("width");

    QTest::newRow("two on a bit") << "2" << "std_logic" << -1;
    // 256 is 100000000 in binary, nine digits for eight places; it is refused rather than cut to
    // zeros.
    QTest::newRow("too wide for the vector") << "256" << "std_logic_vector" << 8;
    QTest::newRow("unknown name on an integer") << "nothing" << "integer" << -1;
    // The reference resolves to a quoted text, which is not a string of bits.
    QTest::newRow("text on a vector") << "label" << "std_logic_vector" << 8;
    // Mended: written as they stood, they ended the literal's line or read as a keyword.
    QTest::newRow("mended: a control as a character") << "'\r'" << "character" << -1;
    QTest::newRow("mended: a reserved word as an enumeration literal") << "begin" << "state_type" << -1;
}

void tst_VhdlValueResolver::literalWithoutVhdlForm()
{
    QFETCH(QString, expression);
    QFETCH(QString, type);
    QFETCH(int, width);
    VhdlValueResolver resolver(QSharedPointer<ComponentParameterFinder>::create(scope()));
    QSignalSpy errors(&resolver, &VhdlValueResolver::errorMessage);
    // QCOMPARE treats a null and an empty QString as equal, so this checks for no text, not for a
    // null string.
    QCOMPARE(resolver.literal(expression, type, width, "port p of instance u1"), QString());
    // A failed QCOMPARE leaves the function, so first() below is not reached with an empty list.
    QCOMPARE(errors.count(), 1);
    // The message quotes the expression as the caller gave it, label and not the text it resolves
    // to. Both arguments go in with one arg() call, so a percent sign in the first is not taken
    // for a placeholder.
    QCOMPARE(errors.first().first().toString(), QString("The value %1 of port p of instance u1 has no VHDL form of "
        "type %2; it is not written.").arg(expression, type));
}

// These values are numbers, so the message differs from the one for a missing form: it gives the
// expression, the number it resolves to and the range it misses.
void tst_VhdlValueResolver::literalOutsideItsRange_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("message");
    QTest::newRow("an address range on an integer") << "address_range" << "integer"
        << "The value address_range of generic G is 2147483648, outside the range -2147483648 to 2147483647 of type "
           "integer; it is not written.";
    QTest::newRow("negative natural") << "-1" << "natural"
        << "The value -1 of generic G is -1, outside the range 0 to 2147483647 of type natural; it is not written.";
    // The type is matched in any case but quoted in the message as it was written.
    QTest::newRow("zero positive") << "0" << "POSITIVE"
        << "The value 0 of generic G is 0, outside the range 1 to 2147483647 of type POSITIVE; it is not written.";
    // 8 would suit a plain integer; it is the constraint's upper bound of 7 that refuses it.
    QTest::newRow("beyond the constraint") << "width" << "integer range 0 to 7"
        << "The value width of generic G is 8, outside the range 0 to 7 of type integer range 0 to 7; it is not "
           "written.";
}

void tst_VhdlValueResolver::literalOutsideItsRange()
{
    QFETCH(QString, expression);
    QFETCH(QString, type);
    QFETCH(QString, message);
    VhdlValueResolver resolver(QSharedPointer<ComponentParameterFinder>::create(scope()));
    QSignalSpy errors(&resolver, &VhdlValueResolver::errorMessage);
    QCOMPARE(resolver.literal(expression, type, -1, "generic G"), QString());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(), message);
}

void tst_VhdlValueResolver::zeroLiteral_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("zero");
    QTest::newRow("std_logic") << "std_logic" << -1 << "'0'";
    QTest::newRow("vector of its constraint") << "std_logic_vector(3 downto 0)" << -1 << "\"0000\"";
    QTest::newRow("vector of a given width") << "unsigned" << 2 << "\"00\"";
    // With no width from the type or the caller, the result is one digit rather than an empty
    // vector.
    QTest::newRow("unconstrained vector") << "std_logic_vector" << -1 << "\"0\"";
    QTest::newRow("string") << "string" << -1 << "\"\"";
    QTest::newRow("integer") << "integer" << -1 << "0";
    // Zero is not a positive, so the result is the lowest value the type allows; the next row
    // likewise starts at its lower bound, 4.
    QTest::newRow("positive") << "positive" << -1 << "1";
    QTest::newRow("range above zero") << "integer range 4 to 8" << -1 << "4";
    QTest::newRow("real") << "real" << -1 << "0.0";
    QTest::newRow("boolean") << "boolean" << -1 << "false";
    QTest::newRow("time") << "time" << -1 << "0 ns";
    // Empty means that no literal is known, unlike the string row, whose result is the two quotes
    // of an empty VHDL string.
    QTest::newRow("a type of the user's has none") << "state_type" << -1 << "";
}

void tst_VhdlValueResolver::zeroLiteral()
{
    QFETCH(QString, type);
    QFETCH(int, width);
    QFETCH(QString, zero);
    QCOMPARE(vhdlZeroLiteral(type, width), zero);
}

void tst_VhdlValueResolver::typeForValue_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("type");
    QTest::newRow("whole number") << "'h10" << "integer";
    QTest::newRow("reference to a number") << "double_width" << "integer";
    QTest::newRow("reference to a boolean") << "flag" << "boolean";
    QTest::newRow("reference to a string") << "label" << "string";
    QTest::newRow("decimal") << "step" << "real";
    // The same value is refused as an integer in literalOutsideItsRange_data, so a declaration
    // made from it has to take a vector type.
    QTest::newRow("beyond integer: the bits of a vector") << "address_range" << "std_logic_vector";
}

void tst_VhdlValueResolver::typeForValue()
{
    QFETCH(QString, expression);
    QFETCH(QString, type);
    const VhdlValueResolver resolver(QSharedPointer<ComponentParameterFinder>::create(scope()));
    QCOMPARE(resolver.typeForValue(expression), type);
}

void tst_VhdlValueResolver::dependsOn()
{
    const VhdlValueResolver resolver(QSharedPointer<ComponentParameterFinder>::create(scope()));
    // Dependence is followed through parameter values: double_width is width * 2, so an expression
    // over it depends on width.
    QVERIFY(resolver.dependsOn("double_width + 1", "width"));
    // An expression that is the id itself counts as dependent.
    QVERIFY(resolver.dependsOn("width", "width"));
    QVERIFY(!resolver.dependsOn("flag", "width"));
    QVERIFY(!resolver.dependsOn("8", "width"));
}

// The ids width and depth stand for the generics W and D. Mended: a text that looked like
// arithmetic of generics was written as it stood, so that "--" made a comment of the rest of the
// line, a parenthesis stayed open and a sign followed an operator, which VHDL takes nowhere.
void tst_VhdlValueResolver::vhdlExpression_data()
{
    // The expected text has generic names in place of ids; an empty one means that the expression
    // cannot be written over generics.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a generic minus one") << "width-1" << "W-1";
    QTest::newRow("blanks kept, one each") << "width  *  (depth + 1)" << "W * (D + 1)";
    QTest::newRow("a sign in front") << "-width + 8" << "-W + 8";
    // A sign may open an expression or follow an opening parenthesis; directly after an operator
    // it is refused, as the row with width - -1 shows.
    QTest::newRow("a sign after a parenthesis") << "8 * (-depth)" << "8 * (-D)";
    QTest::newRow("a power") << "2 ** width - 1" << "2 ** W - 1";
    // The arithmetic is valid, but without a generic in it there is nothing to keep symbolic.
    QTest::newRow("a number alone names no generic") << "7" << "";
    QTest::newRow("a word that is no generic") << "width + x" << "";
    QTest::newRow("a division, which the generator leaves to the value") << "width / 2" << "";
    QTest::newRow("mended: a comment") << "width -- 1" << "";
    QTest::newRow("mended: a sign after an operator") << "width - -1" << "";
    QTest::newRow("mended: an open parenthesis") << "(width - 1" << "";
    QTest::newRow("mended: a closing parenthesis too many") << "width - 1)" << "";
    QTest::newRow("mended: two operands") << "width depth" << "";
    QTest::newRow("mended: a statement after it") << "width; x" << "";
    QTest::newRow("mended: a line break and a unit") << "width\nentity e is end;" << "";
    // The expression language binds a sign before ** and reads a ** b ** c; VHDL does neither.
    QTest::newRow("a signed power") << "-width ** 2" << "";
    // VHDL takes no second ** without parentheses. The signed power above would instead change its
    // value: for a width of 3 it is 9 when the sign binds first and -9 in VHDL.
    QTest::newRow("a power of a power") << "2 ** width ** 2" << "";
}

void tst_VhdlValueResolver::vhdlExpression()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);
    // This map is the whole scope of the static call: x is refused because it is no key here, and
    // no parameter values are looked up.
    const QMap<QString, QString> names = {{"width", "W"}, {"depth", "D"}};
    QCOMPARE(VhdlValueResolver::vhdlExpression(expression, names), expected);
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_VhdlValueResolver)
#include "tst_VhdlValueResolver.moc"
