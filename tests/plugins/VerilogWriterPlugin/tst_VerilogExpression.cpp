/*
 * Checks how VerilogExpression turns an expression into text that can stand in a Verilog file, or
 * refuses it. Both tests use the parser that parser() builds over two known parameters. written()
 * keeps references and operators as they are, while writtenValue() puts values in place of
 * references. Input that is more or less than one complete expression has no written form.
 */
#include <plugins/VerilogWriterPlugin/VerilogExpression.h>

#include <docmodel/common/Parameter.h>

#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/ListParameterFinder.h>

#include <QtTest>

namespace
{
// The parameters W (8) and NAME ("rom"), by the ids id_w and id_name.
QSharedPointer<IPXactSystemVerilogParser> parser()
{
    auto parameters = QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
    for (const auto& entry : QList<QPair<QString, QString>>{{"id_w", "8"}, {"id_name", "\"rom\""}})
    {
        QSharedPointer<Parameter> parameter = QSharedPointer<Parameter>::create();
        parameter->setValueId(entry.first);
        parameter->setValue(entry.second);
        parameters->append(parameter);
    }
    auto finder = QSharedPointer<ListParameterFinder>::create();
    // The parser resolves ids through this list, so a name outside it, such as depth below, is
    // unknown and makes the expression unwritable.
    finder->setParameterList(parameters);
    return QSharedPointer<IPXactSystemVerilogParser>::create(finder);
}
}

class tst_VerilogExpression : public QObject
{
    Q_OBJECT

private slots:
    void written_data();
    void written();
    void writtenValue_data();
    void writtenValue();
};

// An empty expected text: the expression has no written form.
void tst_VerilogExpression::written_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("expected");

    QTest::newRow("number") << "32" << "32";
    QTest::newRow("sized literal") << "8'hFF" << "8'hFF";
    QTest::newRow("a number with unknown digits") << "4'b10x1" << "4'b10x1";
    // The reference stays in the text and is not replaced by its value 8; the two blanks after it
    // shrink to one.
    QTest::newRow("expression of a parameter, its blanks one each") << "id_w  * 2 - 1" << "id_w * 2 - 1";
    QTest::newRow("a call and a condition") << "$clog2(id_w) > 2 ? 1 : 0" << "$clog2(id_w) > 2 ? 1 : 0";
    // Without the blank the two signs would be read as the SystemVerilog decrement operator.
    QTest::newRow("a sign after an operator keeps a blank") << "1--1" << "1- -1";
    QTest::newRow("string with blanks") << "\"two words\"" << "\"two words\"";
    QTest::newRow("a Verilog escape stays") << "\"a\\tb\"" << "\"a\\tb\"";
    QTest::newRow("array") << "'{1, 2 + 3, \"a\"}" << "'{1,2 + 3,\"a\"}";
    // The expression language reads a text in quotes as one string: so is it written.
    QTest::newRow("one string from the first quote to the last") << "\"a\"); $finish; //\""
        << "\"a\\\"); $finish; //\"";
    // The input holds a real carriage return and line feed. Written raw they would break the
    // literal across lines, so they come out as the octal escape \015 and as \n.
    QTest::newRow("controls of a string escaped") << "\"a\rb\nc\"" << "\"a\\015b\\nc\"";
    // A single backslash before the closing quote would escape that quote and leave the string
    // open, so it is doubled.
    QTest::newRow("a backslash before the closing quote") << "\"dir\\\"" << "\"dir\\\\\"";
    QTest::newRow("a statement after the value") << "1; initial $finish;" << "";
    QTest::newRow("a line break and a module") << "1\nmodule m; endmodule" << "";
    QTest::newRow("an unbalanced parenthesis") << "(id_w + 1" << "";
    QTest::newRow("a lone quote") << "\"rom" << "";
    QTest::newRow("a line comment") << "1 // x" << "";
    QTest::newRow("a block comment") << "1 /* x" << "";
    QTest::newRow("an unknown name") << "id_w + depth" << "";
    QTest::newRow("a name of a separator") << "`define" << "";
}

void tst_VerilogExpression::written()
{
    QFETCH(QString, expression);
    QFETCH(QString, expected);

    // value_or() maps a refused expression to an empty string, which is why the rows mark refusal
    // with an empty expected text.
    QCOMPARE(VerilogExpression::written(expression, *parser()).value_or(QString()), expected);
}

// A tied value or default stands where the parameters it names need not be declared.
void tst_VerilogExpression::writtenValue_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a sized literal as written") << "1'b0" << true << "1'b0";
    // id_w is 8, so the reference is worked out and 8 - 1 is written as 7.
    QTest::newRow("a reference as its value") << "id_w - 1" << true << "7";
    QTest::newRow("a string by reference") << "id_name" << true << "\"rom\"";
    QTest::newRow("blank: no value") << "  " << true << "";
    QTest::newRow("no expression") << "1; initial $finish;" << false << "";
    QTest::newRow("a reference without value") << "id_w / 0" << false << "";
}

void tst_VerilogExpression::writtenValue()
{
    QFETCH(QString, expression);
    QFETCH(bool, writable);
    QFETCH(QString, expected);

    const std::optional<QString> written = VerilogExpression::writtenValue(expression, *parser());
    // Blank input and refused input both end in an empty text below; has_value() tells them apart,
    // being true for the blank one.
    QCOMPARE(written.has_value(), writable);
    QCOMPARE(written.value_or(QString()), expected);
}

QTEST_GUILESS_MAIN(tst_VerilogExpression)
#include "tst_VerilogExpression.moc"
