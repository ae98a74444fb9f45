/*
 * Runs ModuleParameterVerilogWriter on one Parameter per data row and compares the written
 * declaration character by character. Rows of declaration_data() pass through declaration(), which
 * builds the Parameter, writes it to a string and checks the text. The rows fix the column layout,
 * the removal of blanks, the data types that are left out and the quoting of string values. A
 * second test covers parameters that write no text at all.
 */
#include <plugins/VerilogWriterPlugin/ModuleParameterVerilogWriter.h>

#include <docmodel/common/Parameter.h>

#include <QTextStream>
#include <QtTest>

// Expected texts write blanks as "~" so that the column widths can be seen.
class tst_ModuleParameterVerilogWriter : public QObject
{
    Q_OBJECT

private slots:
    void declaration_data();
    void declaration();
    void namelessOrNullWritesNothing();
};

void tst_ModuleParameterVerilogWriter::declaration_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("dataType");
    QTest::addColumn<QStringList>("bounds");   // array left, array right, vector left, vector right
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");

    // declaration() reads four entries with at(), which needs them to exist, so an absent bound is
    // an empty string and not a shorter list.
    const QStringList none = {"", "", "", ""};
    // After the keyword and a blank come the type in 7 columns, the ranges in 20 and the name in
    // 16, with one blank after each. WIDTH has 5 characters, so 11 blanks of padding and the
    // separating one make the 12 before the equals sign.
    QTest::newRow("padded fields") << "WIDTH" << "" << "integer" << none << "8"
        << "parameter~integer~~~~~~~~~~~~~~~~~~~~~~WIDTH~~~~~~~~~~~~=~8";
    // Both ranges share the 20 columns: [0:3][WIDTH-1:0] takes 16 of them, which leaves 4 to pad.
    QTest::newRow("array then vector, blanks removed") << "P" << "" << "" << QStringList{"0", " 3", "WIDTH - 1", "0"}
        << "4" << "parameter~~~~~~~~~[0:3][WIDTH-1:0]~~~~~P~~~~~~~~~~~~~~~~=~4";
    QTest::newRow("long fields are not cut") << "A_VERY_LONG_PARAMETER_NAME" << "" << "realtime"
        << none << "1" << "parameter~realtime~~~~~~~~~~~~~~~~~~~~~~A_VERY_LONG_PARAMETER_NAME~=~1";
    // Mended: a VHDL or user type copied into the declaration is a syntax error.
    QTest::newRow("mended: boolean written plain") << "B" << "" << "boolean" << none << "1"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~B~~~~~~~~~~~~~~~~=~1";
    QTest::newRow("mended: std_logic_vector as its range") << "V" << "" << "std_logic_vector"
        << QStringList{"", "", "7", "0"} << "8'hA5"
        << "parameter~~~~~~~~~[7:0]~~~~~~~~~~~~~~~~V~~~~~~~~~~~~~~~~=~8'hA5";
    QTest::newRow("mended: user type written plain") << "C" << "" << "t_config" << none << "3"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~C~~~~~~~~~~~~~~~~=~3";
    QTest::newRow("empty value ends after the padded name") << "N" << "" << "" << none << ""
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~N~~~~~~~~~~~~~~~";
    QTest::newRow("non-string value loses blanks") << "N" << "" << "" << none << "4 * 2"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~N~~~~~~~~~~~~~~~~=~4*2";
    QTest::newRow("string value quoted") << "S" << "string" << "" << none << "abc"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~S~~~~~~~~~~~~~~~~=~\"abc\"";
    QTest::newRow("string keeps the quoted part") << "S" << "string" << "" << none << "x \"a b\" y"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~S~~~~~~~~~~~~~~~~=~\"a~b\"";
    QTest::newRow("string quoted at one end only") << "S" << "string" << "" << none << "\"abc"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~S~~~~~~~~~~~~~~~~=~\"abc\"";
    // The type is compared with regard to case, so this value gets no quotes and loses its blank
    // like an expression: a b becomes ab.
    QTest::newRow("type other than exactly string") << "S" << "String" << "" << none << "a b"
        << "parameter~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~S~~~~~~~~~~~~~~~~=~ab";
}

void tst_ModuleParameterVerilogWriter::declaration()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, dataType);
    QFETCH(QStringList, bounds);
    QFETCH(QString, value);
    QFETCH(QString, expected);

    QSharedPointer<Parameter> parameter = QSharedPointer<Parameter>::create();
    parameter->setName(name);
    parameter->setType(type);
    parameter->setValue(value);
    if (!dataType.isEmpty())
    {
        parameter->setAttribute("dataType", dataType);
    }
    // The left bound decides for the pair: a row with a right bound alone would set neither.
    if (!bounds.at(0).isEmpty())
    {
        parameter->setAttribute("corvena:arrayLeft", bounds.at(0));
        parameter->setAttribute("corvena:arrayRight", bounds.at(1));
    }
    if (!bounds.at(2).isEmpty())
    {
        parameter->setVectorLeft(bounds.at(2));
        parameter->setVectorRight(bounds.at(3));
    }

    QString output;
    QTextStream stream(&output);
    ModuleParameterVerilogWriter(parameter).write(stream);
    stream.flush();

    // Every tilde of the expected text becomes a blank, so a row cannot expect a real ~ operator
    // in the output.
    QCOMPARE(output, expected.replace('~', ' '));
}

void tst_ModuleParameterVerilogWriter::namelessOrNullWritesNothing()
{
    QSharedPointer<Parameter> nameless = QSharedPointer<Parameter>::create();
    nameless->setValue("8");

    QString output;
    QTextStream stream(&output);
    ModuleParameterVerilogWriter(nameless).write(stream);
    // Both writers share the stream, so the one comparison below fails if either of them writes.
    ModuleParameterVerilogWriter(QSharedPointer<Parameter>()).write(stream);
    stream.flush();
    QCOMPARE(output, QString());
}

QTEST_GUILESS_MAIN(tst_ModuleParameterVerilogWriter)
#include "tst_ModuleParameterVerilogWriter.moc"
