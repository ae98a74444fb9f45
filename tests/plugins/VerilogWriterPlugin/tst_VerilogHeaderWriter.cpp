/*
 * Compares the comment block that VerilogHeaderWriter puts at the top of a generated file, line by
 * line. headerLines() fixes the component, path, versions and time, and lets the tests vary the
 * description and the author. The tests cover the whole block, the splitting of a long description
 * and fields that contain line breaks.
 */
#include <plugins/VerilogWriterPlugin/VerilogHeaderWriter.h>

#include <QTextStream>
#include <QtTest>

class tst_VerilogHeaderWriter : public QObject
{
    Q_OBJECT

private slots:
    void header();
    void descriptionLines_data();
    void descriptionLines();
    void fieldsStayOnTheirLines();
};

namespace
{
const QString SEPARATOR = "//-----------------------------------------------------------------------------";

QStringList headerLines(const QString& description, const QString& author)
{
    VerilogHeaderWriter writer(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "uart", "1.0"),
                               "/lib/uart.1.0.xml", author, description, "1.2.3", "2.0d");
    QString output;
    QTextStream stream(&output);
    // The time is passed in, so the output is the same on each run. Its one-digit parts show the
    // zero padding: 01.02.2018 with the day first, and 09:05:03.
    writer.write(stream, "uart.v", QDateTime(QDate(2018, 2, 1), QTime(9, 5, 3)));
    return output.split('\n');
}
}

void tst_VerilogHeaderWriter::header()
{
    const QStringList expected = {
        SEPARATOR,
        "// File          : uart.v",
        "// Creation date : 01.02.2018",
        "// Creation time : 09:05:03",
        "// Description   : A serial port.",
        "// Created by    : ",
        "// Tool : Corvena 1.2.3",
        "// Plugin : Verilog generator 2.0d",
        "// This file was generated based on IP-XACT component corvena.org:ip:uart:1.0",
        "// whose XML file is /lib/uart.1.0.xml",
        SEPARATOR,
        "",
        ""};
    QCOMPARE(SEPARATOR.length(), 79);
    QCOMPARE(headerLines("A serial port.", QString()), expected);
}

void tst_VerilogHeaderWriter::descriptionLines_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("expected");

    // The 19 characters match the length of the description label, so continued text lines up
    // under the first line.
    const QString more = "//                 ";
    QTest::newRow("empty is one line") << QString() << QStringList{"// Description   : "};
    QTest::newRow("three lines") << "a\nb\nc" << QStringList{"// Description   : a", more + "b", more + "c"};
    QTest::newRow("final break gives an empty continuation") << "a\n"
        << QStringList{"// Description   : a", more};
    // The pair \r\n counts as one break, so this text gives three lines and not four.
    QTest::newRow("mended: a carriage return breaks the line too") << "a\rb\r\nc"
        << QStringList{"// Description   : a", more + "b", more + "c"};
}

void tst_VerilogHeaderWriter::descriptionLines()
{
    QFETCH(QString, description);
    QFETCH(QStringList, expected);

    const QStringList lines = headerLines(description, "designer");
    QCOMPARE(lines.mid(4, expected.size()), expected);
    // The author line must follow at once, at index 7 for three description lines, which shows
    // that no further line was added.
    QCOMPARE(lines.at(4 + expected.size()), QString("// Created by    : designer"));
}

// Mended: a line break in the user name or another field ended the comment.
void tst_VerilogHeaderWriter::fieldsStayOnTheirLines()
{
    const QStringList lines = headerLines("A serial port.", "two\rlines\vhere");
    QCOMPARE(lines.size(), 13);
    // The text is split at \n alone, so the line count cannot reveal a leftover \r or \v; this
    // comparison does.
    QCOMPARE(lines.at(5), QString("// Created by    : two lines here"));
}

QTEST_GUILESS_MAIN(tst_VerilogHeaderWriter)
#include "tst_VerilogHeaderWriter.moc"
