/*
 * Feeds expression texts to one shared parser and compares validity, value, literal base and
 * overflow status with tables of expected answers. Validity and value are asked for separately,
 * because a well-formed expression can still have no value: "1/0" is valid and gives "x", while
 * "(5" is invalid and gives "x" too. The test functions take their rows from the function of the
 * same name ending in _data, except the one on texts with blanks, which builds its own input. One
 * table pushes length and nesting to extremes, where both calls must still return the expected
 * pair.
 */
#include <expressions/SystemVerilogExpressionParser.h>

#include <QtTest>

// Rows named "mended: ..." show where the evaluator deliberately gives a sounder answer than
// a naive reading of its rules would: an "x" operand poisons the result, fractions carry,
// integers stay exact in 64 bits, and values out of range give "x" instead of garbage.
class tst_SystemVerilogExpressionParser : public QObject
{
    Q_OBJECT

private slots:
    void parseExpression_data();
    void parseExpression();
    void isPlainValueAndBase_data();
    void isPlainValueAndBase();
    void convertToReal_data();
    void convertToReal();
    void badInputGivesNoValue_data();
    void badInputGivesNoValue();
    void valueAndValidityAgreeAtTheLimits_data();
    void valueAndValidityAgreeAtTheLimits();
    void invalidTextsWithBlanksAreRejected();
    void valuesBeyondTheIntegersAreToldApart_data();
    void valuesBeyondTheIntegersAreToldApart();

private:
    // QtTest runs all rows on the same test object, so this parser lives through the whole run. A
    // result must not depend on anything an earlier row left behind.
    SystemVerilogExpressionParser parser_;
};

void tst_SystemVerilogExpressionParser::parseExpression_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << "" << false << "x";
    QTest::newRow("blank") << "   " << false << "x";
    QTest::newRow("blanks around") << " 5 " << true << "5";
    QTest::newRow("leading zeros") << "007" << true << "7";
    QTest::newRow("eighteen digits") << "123456789012345678" << true << "123456789012345678";
    QTest::newRow("underscores in a decimal") << "1_000" << true << "1000";
    QTest::newRow("decimals in a sum") << "0010+02" << true << "12";
    QTest::newRow("parenthesised") << "(5)" << true << "5";
    QTest::newRow("doubly parenthesised") << "((5))" << true << "5";
    QTest::newRow("unbalanced") << "(5" << false << "x";
    QTest::newRow("underscores") << "1_000" << true << "1000";
    QTest::newRow("18 decimal digits") << "123456789012345678" << true << "123456789012345678";
    QTest::newRow("19 decimal digits") << "1234567890123456789" << true << "1234567890123456789";
    QTest::newRow("largest 64-bit decimal") << "18446744073709551615" << true << "18446744073709551615";
    // A literal must fit into 64 unsigned bits, so 18446744073709551615 is the last one accepted.
    // One more makes the expression invalid, unlike a computed overflow such as 2**70, which stays
    // valid and merely has no value.
    QTest::newRow("decimal past 64 bits") << "18446744073709551616" << false << "x";
    QTest::newRow("21 decimal digits") << "123456789012345678901" << false << "x";
    // The limit applies to the value and not to the number of characters, so any count of digits
    // has to ignore the zeros in front.
    QTest::newRow("leading zeros beyond the digits") << "000000000000000000000007" << true << "7";
    QTest::newRow("sized decimal") << "8'd255" << true << "255";
    QTest::newRow("signed decimal") << "'sd5" << true << "5";
    QTest::newRow("plus sign dropped") << "+5" << true << "5";
    QTest::newRow("sized hexadecimal") << "8'hFF" << true << "255";
    QTest::newRow("upper-case base") << "8'HfF" << true << "255";
    // This value is odd and far above 2**53, where a double can no longer hold odd integers. Going
    // through floating point would change the last digits.
    QTest::newRow("mended: 15 hex characters exact") << "'h123456789abcdef" << true << "81985529216486895";
    QTest::newRow("16 hex digits") << "'h123456789abcdef0" << true << "1311768467463790320";
    QTest::newRow("underscores do not count as digits") << "'hFFFF_FFFF_FFFF_FFFF" << true << "18446744073709551615";
    QTest::newRow("sized 64-bit address") << "64'hFFFF_FFFF_FFFF_F000" << true << "18446744073709547520";
    QTest::newRow("leading zeros of a 64-bit hex") << "'h0000_0000_0000_0001" << true << "1";
    QTest::newRow("17 hex digits") << "'h1_0000_0000_0000_0000" << false << "x";
    QTest::newRow("octal") << "'o17" << true << "15";
    QTest::newRow("21 octal characters") << "'o777777777777777777777" << true << "9223372036854775807";
    QTest::newRow("largest 64-bit octal") << "'o1777777777777777777777" << true << "18446744073709551615";
    QTest::newRow("octal past 64 bits") << "'o2000000000000000000000" << false << "x";
    // The digits are read as a plain number and the sign is applied afterwards: binary 1010 is 10,
    // so the result is -10. The size of 4 bits does not turn the pattern into a two's complement
    // value.
    QTest::newRow("negative sized binary") << "-4'b1010" << true << "-10";
    QTest::newRow("62 binary digits") << "'b" + QString(62, '1') << true << "4611686018427387903";
    QTest::newRow("64 binary digits") << "'b" + QString(64, '1') << true << "18446744073709551615";
    QTest::newRow("65 binary digits") << "'b1" + QString(64, '0') << false << "x";
    // A lone real literal keeps its text, including the trailing zero. A computed real is
    // formatted anew, so 1.5*2 further down gives "3" and not "3.0".
    QTest::newRow("real keeps its decimals") << "1.50" << true << "1.50";
    QTest::newRow("real with exponent") << "1.5e3" << false << "x";
    QTest::newRow("true in upper case") << "TRUE" << true << "1";
    QTest::newRow("false plus one") << "false + 1" << true << "1";
    QTest::newRow("string") << "\"word\"" << true << "\"word\"";
    QTest::newRow("string trimmed") << "  \"two words\" " << true << "\"two words\"";
    // A text that begins and ends with a quote counts as one string literal, whatever stands
    // between, so nothing is added here. The two quotes must be separate characters, which is why
    // a lone quote fails and three quotes pass.
    QTest::newRow("two strings form one literal") << "\"a\" + \"b\"" << true << "\"a\" + \"b\"";
    QTest::newRow("lone quote") << "\"" << false << "x";
    QTest::newRow("three quotes form one literal") << "\"\"\"" << true << "\"\"\"";
    // Grouping from the left gives (2**3)**2 = 8**2 = 64; grouping from the right would give 2**9
    // = 512.
    QTest::newRow("power is left-associative") << "2**3**2" << true << "64";
    QTest::newRow("product before sum") << "2+3*4" << true << "14";
    QTest::newRow("group first") << "(2+3)*4" << true << "20";
    QTest::newRow("difference is left-associative") << "10-4-3" << true << "3";
    QTest::newRow("spaced chain") << " 1 + 2 * ( 3 - 1 ) " << true << "5";
    QTest::newRow("integer division truncates") << "7/2" << true << "3";
    QTest::newRow("negative division truncates toward zero") << "-7/2" << true << "-3";
    // The dividend alone decides whether a quotient is cut to an integer: 7.0/2 keeps 3.5, while
    // 7/2.0 in the next row becomes 3 although its divisor is real.
    QTest::newRow("real dividend") << "7.0/2" << true << "3.5";
    QTest::newRow("integer dividend truncates a real quotient") << "7/2.0" << true << "3";
    // An integer base keeps the result an integer, so one half is cut to 0. The function $pow(2,
    // -1) differs on purpose of the table and gives 0.5.
    QTest::newRow("negative power of an integer") << "2**-1" << true << "0";
    QTest::newRow("division by zero") << "1/0" << true << "x";
    QTest::newRow("zero to a negative power") << "0**-1" << true << "x";
    QTest::newRow("negative literal") << "-5" << true << "-5";
    QTest::newRow("negative right operand") << "2*-3" << true << "-6";
    QTest::newRow("negative in a group") << "(-3)" << true << "-3";
    QTest::newRow("times a negative group") << "2*(-3)" << true << "-6";
    // The first minus is the operator and the second the sign of the literal: 2 - (-3) = 5.
    QTest::newRow("minus a negative") << "2--3" << true << "5";
    QTest::newRow("blank between a sign and its literal") << "2 - - 3" << true << "5";
    QTest::newRow("sign before a group") << "-(2+3)" << true << "-5";
    QTest::newRow("sum of reals") << "1.5+1.25" << true << "2.75";
    QTest::newRow("negative real below one") << "2-2.5" << true << "-0.5";
    // A real result is rounded to the largest number of decimals among its operands, which hides
    // the binary error of 0.1+0.2. With 1.5+1.25 that number is two, giving 2.75.
    QTest::newRow("fraction rounded to the operands") << "0.1+0.2" << true << "0.3";
    QTest::newRow("whole real result") << "1.5*2" << true << "3";
    // The product is 1.98, and one decimal is kept, so it rounds to 2.0 and prints as "2". The
    // carry has to reach the integer part; rounding the fraction on its own would lose it.
    QTest::newRow("mended: fraction rounding carries") << "1.1*1.8" << true << "2";
    QTest::newRow("mended: negative fraction carries") << "-1.1*1.8" << true << "-2";
    QTest::newRow("small fraction in fixed notation") << "0.00001*1.0" << true << "0.00001";
    // One gives 1, not the 0 that its rounded-up logarithm would be. The row with 2000 nested
    // calls relies on this too.
    QTest::newRow("clog2 of one") << "$clog2(1)" << true << "1";
    QTest::newRow("clog2 of zero") << "$clog2(0)" << true << "0";
    QTest::newRow("clog2 of a power of two") << "$clog2(8)" << true << "3";
    QTest::newRow("clog2 rounds up") << "$clog2(9)" << true << "4";
    QTest::newRow("clog2 of a negative") << "$clog2(-2)" << true << "x";
    QTest::newRow("clog2 of an expression") << "$clog2(2*(1+1))" << true << "2";
    QTest::newRow("nested clog2") << "$clog2($clog2(16))" << true << "2";
    QTest::newRow("clog2 in a sum") << "1 + $clog2(4) * 2" << true << "5";
    // A word as the argument leaves the call valid but without a value, whereas a bare word such
    // as "width" is invalid. Similarly, blanks between the brackets pass as valid, but empty
    // brackets do not.
    QTest::newRow("mended: clog2 of a word") << "$clog2(foo)" << true << "x";
    QTest::newRow("mended: clog2 of no value") << "$clog2(1/0)" << true << "x";
    // Function names are case-sensitive, unlike the base letter in 8'HfF and the word TRUE.
    QTest::newRow("mended: clog2 in upper case") << "$CLOG2(8)" << false << "x";
    QTest::newRow("clog2 without argument") << "$clog2()" << false << "x";
    QTest::newRow("clog2 of blanks") << "$clog2( )" << true << "x";
    QTest::newRow("array") << "{1,2,3}" << true << "{1,2,3}";
    // Elements are evaluated one by one and joined again without blanks, and the leading
    // apostrophe is dropped.
    QTest::newRow("apostrophe array") << "'{1, 2+3}" << true << "{1,5}";
    QTest::newRow("array of strings") << "{\"a\", 2}" << true << "{\"a\",2}";
    // Only commas at the top level separate elements. Those inside the call and inside the string
    // must not split them, so there are two elements here and not four.
    QTest::newRow("array of calls with commas") << "{$pow(2,3), \"a,b\"}" << true << "{8,\"a,b\"}";
    QTest::newRow("array with a word") << "{1,x}" << false << "x";
    QTest::newRow("unclosed array") << "{1,2" << false << "x";
    QTest::newRow("nested array") << "{{1},2}" << false << "x";
    QTest::newRow("mended: blanks around an array") << " {1,2} " << true << "{1,2}";
    QTest::newRow("greater") << "3 > 2" << true << "1";
    QTest::newRow("equal sums") << "1+1 == 2" << true << "1";
    QTest::newRow("not equal") << "2 != 2" << true << "0";
    QTest::newRow("less or equal") << "2 <= 2" << true << "1";
    QTest::newRow("greater or equal") << "1 >= 2" << true << "0";
    // Cutting both sides to integers would compare 1 > 1 and give 0.
    QTest::newRow("mended: real sides compare by value") << "1.5 > 1" << true << "1";
    QTest::newRow("mended: wide sides compare by value") << "5000000000 > 1" << true << "1";
    QTest::newRow("comparison inside a group") << "(1 < 2) + 1" << true << "2";
    // The first comparison gives 1, and 1 > 1 is then 0.
    QTest::newRow("comparisons from left to right") << "3 > 2 > 1" << true << "0";
    QTest::newRow("mended: no value on a side") << "1/0 < 1" << true << "x";
    QTest::newRow("mended: no value as an operand") << "1/0+2" << true << "x";
    QTest::newRow("mended: wide quotient") << "10000000000/2" << true << "5000000000";
    QTest::newRow("mended: exact wide sum") << "'h123456789abcdef + 1" << true << "81985529216486896";
    // One above the largest signed 64-bit integer, so positive results need the unsigned range.
    // Together with the rows below, integer arithmetic covers -2**63 to 2**64 - 1, and a result
    // outside that gives "x" instead of wrapping around.
    QTest::newRow("largest power") << "2**63" << true << "9223372036854775808";
    QTest::newRow("sum above the signed range") << "'h7FFF_FFFF_FFFF_FFFF + 1" << true << "9223372036854775808";
    QTest::newRow("offset into the top page") << "'hFFFF_FFFF_FFFF_F000 + 'hFFF" << true << "18446744073709551615";
    QTest::newRow("sum past 64 bits") << "'hFFFF_FFFF_FFFF_F000 + 'h1000" << true << "x";
    QTest::newRow("difference of wide values") << "'hFFFF_FFFF_FFFF_FFFF - 'hFFFF_FFFF_FFFF_F000" << true << "4095";
    QTest::newRow("negative past the signed range") << "-'h8000_0000_0000_0001" << true << "x";
    QTest::newRow("smallest signed value") << "-'h8000_0000_0000_0000" << true << "-9223372036854775808";
    QTest::newRow("wide values compare") << "'hFFFF_FFFF_FFFF_F000 > 'h7FFF_FFFF_FFFF_FFFF" << true << "1";
    QTest::newRow("wide quotient") << "'hFFFF_FFFF_FFFF_F000 / 'h1000" << true << "4503599627370495";
    QTest::newRow("wide remainder") << "'hFFFF_FFFF_FFFF_F001 % 'h1000" << true << "1";
    // The complement of 'hFFF alone is the negative number -4096. Combined with an operand above
    // the signed range, the 64-bit pattern must be read as unsigned, or the result would print as
    // -4096.
    QTest::newRow("wide mask") << "'hFFFF_FFFF_FFFF_FFFF & ~'hFFF" << true << "18446744073709547520";
    QTest::newRow("wide value shifted right") << "'hFFFF_FFFF_FFFF_F000 >> 60" << true << "15";
    // A value above the signed range is positive, so even the arithmetic shift fills with zeros:
    // the top four bits remain, which are 15.
    QTest::newRow("wide value shifted arithmetically") << "'hFFFF_FFFF_FFFF_F000 >>> 60" << true << "15";
    // Shifts drop the bits pushed out at the top instead of giving "x" as a product would: the
    // highest bit is lost and the lowest one moves up to make 2.
    QTest::newRow("wide value shifted left") << "'h8000_0000_0000_0001 << 1" << true << "2";
    QTest::newRow("wide value in a real product") << "'hFFFF_FFFF_FFFF_F000 * 0.5" << true << "9223372036854773760";
    QTest::newRow("mended: power out of range") << "2**70" << true << "x";
    QTest::newRow("mended: product out of range") << "'hFFFFFFFFFFFFFFF * 'hFFFFFFFFFFFFFFF" << true << "x";
    QTest::newRow("mended: root of a negative") << "(-8)**0.5" << true << "x";
    QTest::newRow("mended: real out of range") << "'hFFFFFFFFFFFFFFF * 1000.0" << true << "x";
    QTest::newRow("parameter id") << "uuid_0a1b" << false << "x";
    QTest::newRow("name") << "width" << false << "x";

    QTest::newRow("remainder") << "7 % 3" << true << "1";
    QTest::newRow("remainder keeps the dividend's sign") << "-7 % 3" << true << "-1";
    QTest::newRow("remainder binds like a product") << "1 + 7 % 3 * 2" << true << "3";
    QTest::newRow("remainder by zero") << "7 % 0" << true << "x";
    QTest::newRow("remainder of a real") << "7.5 % 2" << true << "x";
    // Quotient and remainder share one level and run from the left: 'h12345678 / 256 is 'h123456,
    // and its remainder by 65536 is 'h3456 = 13398.
    QTest::newRow("quotient of powers, remainder") << "('h12345678) / $pow(2,8) % $pow(2,16)" << true << "13398";
    QTest::newRow("not") << "!0" << true << "1";
    QTest::newRow("not of a number") << "!5" << true << "0";
    QTest::newRow("and") << "2 && 3" << true << "1";
    QTest::newRow("or of an assertion") << "0 || !0" << true << "1";
    QTest::newRow("and binds tighter than or") << "1 || 0 && 0" << true << "1";
    // A side without a value matters only when the other side cannot settle the result. The next
    // row shows that this also holds when the side without a value comes first, so stopping at the
    // first "x" would be wrong.
    QTest::newRow("false side decides an and") << "0 && 1/0" << true << "0";
    QTest::newRow("true side decides an or") << "1/0 || 1" << true << "1";
    QTest::newRow("and with no value") << "1 && 1/0" << true << "x";
    QTest::newRow("condition true") << "1 ? 2 : 3" << true << "2";
    QTest::newRow("condition false") << "0 ? 2 : 3" << true << "3";
    QTest::newRow("conditions nest to the right") << "0 ? 2 : 0 ? 3 : 4" << true << "4";
    QTest::newRow("condition in a sum") << "(5 > 4 ? 10 : 20) + 1" << true << "11";
    // The condition is (0 || 1), which selects 7. If ?: bound tighter, 0 || 7 would give 1.
    QTest::newRow("condition below or") << "0 || 1 ? 7 : 8" << true << "7";
    QTest::newRow("branch not taken has no value") << "1 ? 5 : 1/0" << true << "5";
    QTest::newRow("condition without a value") << "1/0 ? 1 : 2" << true << "x";
    QTest::newRow("condition without alternative") << "1 ? 2" << false << "x";
    QTest::newRow("alternative without condition") << "1 : 2" << false << "x";
    QTest::newRow("bitwise and") << "12 & 10" << true << "8";
    QTest::newRow("bitwise or") << "12 | 3" << true << "15";
    QTest::newRow("bitwise exclusive or") << "12 ^ 10" << true << "6";
    // The exclusive or of 12 and 10 is 6, and inverting all 64 bits of it gives -7.
    QTest::newRow("bitwise equivalence") << "12 ~^ 10" << true << "-7";
    // From the tightest operator outwards: 3 & 2 = 2, then 6 ^ 2 = 4, then 1 | 4 = 5. Plain
    // left-to-right evaluation would end in 0.
    QTest::newRow("and before exclusive or before or") << "1 | 6 ^ 3 & 2" << true << "5";
    QTest::newRow("complement in 64 bits") << "~0" << true << "-1";
    QTest::newRow("bitwise of a real") << "1.5 & 1" << true << "x";
    QTest::newRow("shift left") << "1 << 4" << true << "16";
    // The sum is taken first, giving 1 << 3 = 8; shifting first would give 4 + 1 = 5.
    QTest::newRow("sum before shift") << "1 << 2 + 1" << true << "8";
    QTest::newRow("shift before comparison") << "1 << 3 > 7" << true << "1";
    QTest::newRow("arithmetic shift right") << "-8 >>> 1" << true << "-4";
    // The logical shift treats -8 as the pattern of 2**64 - 8 and halves it to 2**63 - 4, while
    // the arithmetic shift above keeps the sign.
    QTest::newRow("logical shift right in 64 bits") << "-8 >> 1" << true << "9223372036854775804";
    // The same bit pattern as 2**63, but a shift of a small operand is read as signed and the
    // power as unsigned, so the two print differently.
    QTest::newRow("shift into the sign bit") << "1 << 63" << true << "-9223372036854775808";
    QTest::newRow("shift past 64 bits") << "1 << 64" << true << "0";
    QTest::newRow("relation before equality") << "1 < 2 == 1" << true << "1";
    QTest::newRow("equality before bitwise and") << "3 & 2 == 2" << true << "1";
    // The sign belongs to the literal, so this is (-2)**2 = 4 and not -(2**2) = -4.
    QTest::newRow("unary minus before power") << "-2 ** 2" << true << "4";
    // The left factor is 2**59 - 1, so the product is 2**63 - 16 and just fits the signed range.
    // Times 17 it needs the unsigned range. The factor two rows down is 2**60 - 1, and 17 times
    // that passes 2**64.
    QTest::newRow("largest 64-bit product") << "'h7FFFFFFFFFFFFFF * 16" << true << "9223372036854775792";
    QTest::newRow("product above the signed range") << "'h7FFFFFFFFFFFFFF * 17" << true << "9799832789158199279";
    QTest::newRow("product past 64 bits") << "'hFFFFFFFFFFFFFFF * 17" << true << "x";
    QTest::newRow("negative product past 64 bits") << "'hFFFFFFFFFFFFFFF * -9" << true << "x";
    QTest::newRow("power function") << "$pow(2, 10)" << true << "1024";
    // An odd result above 2**53 again, so the power has to be multiplied out in integers.
    QTest::newRow("power function exact in 64 bits") << "$pow(3, 39)" << true << "4052555153018976267";
    QTest::newRow("power function of a negative exponent") << "$pow(2, -1)" << true << "0.5";
    QTest::newRow("power function of zero to a negative power") << "$pow(0, -1)" << true << "x";
    QTest::newRow("power function to 64 bits") << "$pow(2, 63)" << true << "9223372036854775808";
    QTest::newRow("power function past 64 bits") << "$pow(2, 64)" << true << "x";
    QTest::newRow("square root") << "$sqrt(16)" << true << "4";
    // Integer arguments offer no decimals to go by, so the result carries up to fifteen places
    // after the point.
    QTest::newRow("square root in fifteen digits") << "$sqrt(2)" << true << "1.414213562373095";
    QTest::newRow("square root of a negative") << "$sqrt(-1)" << true << "x";
    QTest::newRow("natural logarithm") << "$ln(1)" << true << "0";
    QTest::newRow("natural logarithm of zero") << "$ln(0)" << true << "x";
    QTest::newRow("decimal logarithm") << "$log10(1000)" << true << "3";
    QTest::newRow("exponential") << "$exp(1)" << true << "2.718281828459045";
    QTest::newRow("exponential past 64 bits") << "$exp(1000)" << true << "x";
    QTest::newRow("floor") << "$floor(-7.5)" << true << "-8";
    QTest::newRow("ceiling") << "$ceil(7.2)" << true << "8";
    QTest::newRow("ceiling of an integer") << "$ceil(7)" << true << "7";
    QTest::newRow("functions nested") << "$clog2($pow(2, 10)) + $floor($sqrt(10))" << true << "13";
    // A wrong number of arguments is a fault of form, so it makes the expression invalid, unlike a
    // wrong argument such as $sqrt(-1).
    QTest::newRow("too few arguments") << "$pow(2)" << false << "x";
    QTest::newRow("too many arguments") << "$sqrt(4, 1)" << false << "x";
    QTest::newRow("unknown function") << "$foo(1)" << false << "x";
    QTest::newRow("two numbers in a row") << "1 2" << false << "x";
    QTest::newRow("lone equals sign") << "1 = 1" << false << "x";
    QTest::newRow("hexadecimal of another language") << "0x1F" << false << "x";
    QTest::newRow("size suffix") << "8K" << false << "x";
}

void tst_SystemVerilogExpressionParser::parseExpression()
{
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QFETCH(QString, value);

    QCOMPARE(parser_.isValidExpression(expression), valid);
    QCOMPARE(parser_.parseExpression(expression), value);
}

void tst_SystemVerilogExpressionParser::isPlainValueAndBase_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<int>("base");

    QTest::newRow("empty") << "" << true << 0;
    QTest::newRow("decimal") << "5" << true << 10;
    QTest::newRow("parenthesised decimal") << " ( 5 ) " << true << 10;
    // Plain means one literal, possibly signed or in brackets. The base is found independently of
    // that: it is the largest base among the literals, so 5 + 'b1 gives 10 and 'h10 + 'b1 gives
    // 16. It stays 0 where no number occurs, and is found even beside an unknown name.
    QTest::newRow("sized binary") << "4'b1010" << true << 2;
    QTest::newRow("negative octal") << "-'o7" << true << 8;
    QTest::newRow("real") << "1.5" << true << 10;
    QTest::newRow("string") << "\"text\"" << true << 0;
    QTest::newRow("boolean") << "true" << false << 0;
    QTest::newRow("sum") << "1+2" << false << 10;
    QTest::newRow("hexadecimal in a sum") << "8'hFF + 1" << false << 16;
    QTest::newRow("hexadecimal over binary") << "'h10 + 'b1" << false << 16;
    QTest::newRow("decimal over binary") << "5 + 'b1" << false << 10;
    QTest::newRow("binary only") << "'b1 * 'b10" << false << 2;
    QTest::newRow("literal inside clog2") << "$clog2('h10)" << false << 16;
    QTest::newRow("literal beside a name") << "width + 'o7" << false << 8;
}

void tst_SystemVerilogExpressionParser::isPlainValueAndBase()
{
    QFETCH(QString, expression);
    QFETCH(bool, plain);
    QFETCH(int, base);

    QCOMPARE(parser_.isPlainValue(expression), plain);
    QCOMPARE(parser_.baseForExpression(expression), base);
}

void tst_SystemVerilogExpressionParser::convertToReal_data()
{
    QTest::addColumn<QString>("literal");
    QTest::addColumn<qreal>("value");

    QTest::newRow("sized hexadecimal") << "8'hFF" << 255.0;
    QTest::newRow("negative sized binary") << "-4'b1010" << -10.0;
    QTest::newRow("octal") << "'o17" << 15.0;
    QTest::newRow("underscores") << "1_000" << 1000.0;
    QTest::newRow("signed decimal") << "'sd5" << 5.0;
    QTest::newRow("real") << "2.5" << 2.5;
    QTest::newRow("true") << "True" << 1.0;
    QTest::newRow("false") << "FALSE" << 0.0;
    // A text without a value also converts to 0, so the result alone cannot tell "x" from a real
    // zero.
    QTest::newRow("no value") << "x" << 0.0;
}

void tst_SystemVerilogExpressionParser::convertToReal()
{
    QFETCH(QString, literal);
    QFETCH(qreal, value);

    QCOMPARE(parser_.convertToReal(literal), value);
}

void tst_SystemVerilogExpressionParser::badInputGivesNoValue_data()
{
    QTest::addColumn<QString>("expression");

    // Three brackets open and three close, so comparing the totals is not enough: the second
    // closing bracket comes before its partner.
    QTest::newRow("crossed nesting") << "(1))+((2)";
    QTest::newRow("crossed nesting inside clog2") << "$clog2(1))+((2)";
    // 400 digits exceed the range of a double, so the conversion cannot yield a finite number, and
    // the parser must answer "x" instead of printing an infinity.
    QTest::newRow("huge real") << QString(400, '9') + ".5 * 10.0";
    QTest::newRow("huge clog2 argument") << "$clog2(" + QString(400, '9') + ".0)";
    QTest::newRow("operators only") << "+-*/";
    QTest::newRow("closing first") << ")1(";
}

void tst_SystemVerilogExpressionParser::badInputGivesNoValue()
{
    QFETCH(QString, expression);

    QCOMPARE(parser_.parseExpression(expression), QString("x"));
    // The results of these two calls are left unchecked; the calls only have to return for
    // malformed text.
    parser_.baseForExpression(expression);
    parser_.isPlainValue(expression);
}

namespace
{
// Wraps the core in the given number of bracket pairs: nested(2, "7") gives "((7))".
QString nested(int depth, const QString& core)
{
    return QString(depth, '(') + core + QString(depth, ')');
}

// Joins equal operands with an operation between them: chain(3, "1", "+") gives "1+1+1", one
// operation fewer than operands.
QString chain(int operands, const QString& operand, const QString& operation)
{
    return QStringList(QVector<QString>(operands, operand).toList()).join(operation);
}
}

void tst_SystemVerilogExpressionParser::valueAndValidityAgreeAtTheLimits_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("value");

    QTest::newRow("64 nested groups") << nested(64, "1+1") << true << "2";
    QTest::newRow("65 nested groups") << nested(65, "1+1") << true << "2";
    // Depth at this scale would strain a parser that calls itself for each bracket, and so would
    // the nested calls below.
    QTest::newRow("5000 nested groups") << nested(5000, "7") << true << "7";
    QTest::newRow("5000 nested groups, one left open") << "(" + nested(5000, "7") << false << "x";
    // The values settle quickly: 5 gives 3, 3 gives 2, 2 gives 1, and 1 stays 1 through all the
    // remaining calls.
    QTest::newRow("2000 nested calls") << QString("$clog2(").repeated(2000) + "5" + QString(2000, ')') << true << "1";
    // Evaluated from the left, the result alternates: 1<1 is 0, 0<1 is 1, 1<1 is 0 again. After
    // 2999 comparisons, an odd number, it is 0.
    QTest::newRow("2999 comparisons in a row") << chain(3000, "1", "<") << true << "0";
    QTest::newRow("600,000 characters") << chain(300000, "1", "+") << true << "300000";
    // The fault is the very last character, so validity is known only once the whole text has been
    // read.
    QTest::newRow("600,000 characters ending in a fault") << chain(300000, "1", "+") + "+" << false << "x";
    // Builds 0?1:0?1: and so on up to a final 9. Each condition is false and passes on to the
    // next, so just the 9 at the end can be the result.
    QTest::newRow("600,000 characters of conditions") << chain(150000, "0?1", ":") + ":9" << true << "9";
}

void tst_SystemVerilogExpressionParser::valueAndValidityAgreeAtTheLimits()
{
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QFETCH(QString, value);

    QCOMPARE(parser_.isValidExpression(expression), valid);
    QCOMPARE(parser_.parseExpression(expression), value);
}

void tst_SystemVerilogExpressionParser::invalidTextsWithBlanksAreRejected()
{
    // Where the matcher backtracks over blanks these are rejected only because it gives up.
    QString chain = "1";
    for (int operand = 0; operand < 40; ++operand)
    {
        chain += " + ( 2 * 3 ) ";
    }
    QVERIFY(parser_.isValidExpression(chain));
    QCOMPARE(parser_.parseExpression(chain), QString::number(1 + 40 * 6));
    // The faults come after a long valid start: an unknown name at the end of the sum, then two
    // numbers in a row in the last array element. Both must be rejected although the text before
    // them passes.
    QVERIFY(!parser_.isValidExpression(chain + " + width"));
    QVERIFY(!parser_.isValidExpression("{" + chain + ", 1 2}"));
}

// The generators refuse a width that no tool holds and say so; a value without one for another
// reason, a division by zero, they report as such.
void tst_SystemVerilogExpressionParser::valuesBeyondTheIntegersAreToldApart_data()
{
    // There is no value column because each row gives "x"; the last column tells whether the
    // reason was a number outside the 64-bit range.
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("beyond");

    QTest::newRow("2**64") << "2**64" << true << true;
    QTest::newRow("2**100000") << "2**100000" << true << true;
    QTest::newRow("a sum past 2**64") << "18446744073709551615 + 1" << true << true;
    QTest::newRow("a product past 2**64") << "9223372036854775807*3" << true << true;
    QTest::newRow("a negation below -2**63") << "-(2**64 - 1)" << true << true;
    QTest::newRow("a quotient below -2**63") << "(2**64 - 1) / -1" << true << true;
    QTest::newRow("$pow past 2**64") << "$pow(2, 64)" << true << true;
    QTest::newRow("a real past the 64-bit integers") << "2.0**100" << true << true;
    // The true difference is 5, but once a step has left the range the result stays without a
    // value and keeps that reason. The same holds for 2**64 - 1 further down, although it would
    // fit if written as a literal.
    QTest::newRow("an operation on a value beyond") << "(2**64 + 5) - 2**64" << true << true;
    // An oversized literal is invalid and still reported as beyond the range, so the two answers
    // are independent of each other.
    QTest::newRow("a decimal literal of 2**64") << "18446744073709551616" << false << true;
    QTest::newRow("a literal of 2**64 in a sum") << "18446744073709551616 + 1" << false << true;
    QTest::newRow("a hexadecimal literal of 2**64") << "65'h1_0000_0000_0000_0000" << false << true;
    QTest::newRow("2**64 - 1, through 2**64") << "2**64 - 1" << true << true;
    QTest::newRow("a division by zero") << "1/0" << true << false;
    QTest::newRow("a remainder by zero") << "7%0" << true << false;
    QTest::newRow("$clog2 of a negative number") << "$clog2(-1)" << true << false;
    QTest::newRow("0 to a negative power") << "0**-1" << true << false;
    QTest::newRow("$sqrt of a negative number") << "$sqrt(-1)" << true << false;
    QTest::newRow("a string in a sum") << "\"abc\" + 1" << true << false;
    QTest::newRow("a word") << "width" << false << false;
}

void tst_SystemVerilogExpressionParser::valuesBeyondTheIntegersAreToldApart()
{
    QFETCH(QString, expression);
    QFETCH(bool, valid);
    QFETCH(bool, beyond);

    QCOMPARE(parser_.isValidExpression(expression), valid);
    QCOMPARE(parser_.parseExpression(expression), QString("x"));
    QCOMPARE(parser_.isBeyondIntegers(expression), beyond);
}

QTEST_GUILESS_MAIN(tst_SystemVerilogExpressionParser)
#include "tst_SystemVerilogExpressionParser.moc"
