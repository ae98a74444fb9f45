/*
 * Checks the text of a single wire declaration: rows of a left bound, a right bound and an
 * expected line go through a VerilogWireWriter that prints into a string, and the whole line is
 * compared, blanks and line end included.
 */
#include <plugins/VerilogWriterPlugin/VerilogWireWriter.h>

#include <QTextStream>
#include <QtTest>

// Expected texts write blanks as "~" so that the column widths can be seen.
class tst_VerilogWireWriter : public QObject
{
    Q_OBJECT

private slots:
    void declaration_data();
    void declaration();
};

void tst_VerilogWireWriter::declaration_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("expected");

    // The range has a field of six characters and a blank follows it: [7:0] takes five, so two
    // blanks stand before w.
    QTest::newRow("vector") << "7" << "0" << "~~~~wire~[7:0]~~w;\n";
    QTest::newRow("equal bounds are a scalar") << "0" << "0" << "~~~~wire~~~~~~~~w;\n";
    QTest::newRow("equal expressions are a scalar") << "N" << "N" << "~~~~wire~~~~~~~~w;\n";
    QTest::newRow("case counts") << "n" << "N" << "~~~~wire~[n:N]~~w;\n";
    QTest::newRow("blanks kept, size not cut") << "WIDTH - 1" << "0" << "~~~~wire~[WIDTH~-~1:0]~w;\n";
}

void tst_VerilogWireWriter::declaration()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, expected);

    QString output;
    QTextStream stream(&output);
    VerilogWireWriter("w", qMakePair(left, right)).write(stream);

    QCOMPARE(output, expected.replace('~', ' '));
}

QTEST_GUILESS_MAIN(tst_VerilogWireWriter)
#include "tst_VerilogWireWriter.moc"
