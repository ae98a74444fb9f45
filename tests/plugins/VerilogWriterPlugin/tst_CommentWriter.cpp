/*
 * Checks the exact text that CommentWriter produces: where it cuts long lines, which blanks it
 * drops, what it does at line breaks and how the overwrite warning's text comes out. Each table
 * row gives a text, an indent and the expected output, and a helper renders it through a fresh
 * writer into a string. The rows run at the writer's default line length, which their word lengths
 * take to be 80, while a separate test passes lengths below one.
 */
#include <plugins/VerilogWriterPlugin/CommentWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogSyntax.h>

#include <QTextStream>
#include <QtTest>

class tst_CommentWriter : public QObject
{
    Q_OBJECT

private slots:
    void wrapsAtBlanks_data();
    void wrapsAtBlanks();
    void lineLengthBelowOneCountsAsOne();
};

namespace
{
QString render(const QString& text, int indent, int lineLength = CommentWriter::DEFAULT_LINE_LENGHT)
{
    CommentWriter writer(text);
    writer.setIndent(indent);
    writer.setLineLength(lineLength);
    QString output;
    QTextStream stream(&output);
    writer.write(stream);
    return output;
}
}

void tst_CommentWriter::wrapsAtBlanks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("indent");
    QTest::addColumn<QString>("expected");

    const QString eighty(80, QLatin1Char('a'));
    const QString hundred(100, QLatin1Char('b'));
    const QString words79 = QString(39, QLatin1Char('c')) + QLatin1Char(' ') + QString(39, QLatin1Char('d'));

    QTest::newRow("empty text writes nothing") << QString() << 4 << QString();
    QTest::newRow("indent before the marker") << "abc" << 4 << "    // abc\n";
    QTest::newRow("empty line between breaks") << "a\n\nb" << 0 << "// a\n// \n// b\n";
    QTest::newRow("trailing break gives an empty last line") << "a\n" << 0 << "// a\n// \n";
    // The limit counts the text alone: with the marker and its blank in front, this output line is
    // 83 characters long.
    QTest::newRow("80 characters fit") << eighty << 0 << "// " + eighty + "\n";
    QTest::newRow("blank at position 80 is the cut and dropped")
        << eighty + " tail" << 0 << "// " + eighty + "\n// tail\n";
    QTest::newRow("a fitting line keeps its blanks") << words79 << 0 << "// " + words79 + "\n";
    // The text has 84 characters and its only blank is at index 3, so "one" gets a line to itself
    // and the 80 letters left just fit.
    QTest::newRow("cut at the last blank within 80")
        << "one " + eighty << 0 << "// one\n// " + eighty + "\n";
    QTest::newRow("long word runs to the next blank")
        << hundred + " x" << 0 << "// " + hundred + "\n// x\n";
    QTest::newRow("long word without blank stays whole") << hundred << 0 << "// " + hundred + "\n";
    QTest::newRow("only blank first gives an empty first line")
        << " " + hundred << 0 << "// \n// " + hundred + "\n";
    // The blanks are at indexes 80 and 81. The cut uses up the first, and the second stays in
    // front of x, hence two blanks after the slashes.
    QTest::newRow("only the blank at the cut is dropped")
        << eighty + "  x" << 0 << "// " + eighty + "\n//  x\n";
    // Mended: iverilog ends the comment at a carriage return and reads the rest as code.
    QTest::newRow("mended: every line break starts a comment line")
        << "a\rb\r\nc" + QString(QChar(0x2028)) + "d" << 4 << "    // a\n    // b\n    // c\n    // d\n";
    // Mended: a text holding the warning line gave the very line above which the next run
    // overwrites the file.
    const QString warning = VerilogSyntax::overwriteWarningLine;
    QTest::newRow("mended: the warning's text is no warning line") << "x\n" + warning + "  " << 0
        << "// x\n//  " + warning + "  \n";
    // Mended: the reader takes the warning line at any indentation, as a formatter leaves it.
    QTest::newRow("mended: indented, the warning's text is no warning line either") << warning << 4
        << "    //  " + warning + "\n";
}

void tst_CommentWriter::wrapsAtBlanks()
{
    QFETCH(QString, text);
    QFETCH(int, indent);
    QFETCH(QString, expected);

    QCOMPARE(render(text, indent), expected);
}

void tst_CommentWriter::lineLengthBelowOneCountsAsOne()
{
    // No blank lies within a single character, so "ab" runs on to the blank at index 2, which is
    // dropped, and "cd" follows on its own line.
    QCOMPARE(render("ab cd", 0, 0), QString("// ab\n// cd\n"));
    QCOMPARE(render("ab cd", 0, -5), QString("// ab\n// cd\n"));
}

QTEST_GUILESS_MAIN(tst_CommentWriter)
#include "tst_CommentWriter.moc"
