/*
 * Tests which side of a Verilog assign statement a port lands on, which bits are selected and when
 * nothing is written. The rows of assignment_data() describe port, wire and bounds in short
 * strings, which assignment() turns into a MetaPortAssignment and a MetaPort for
 * VerilogAssignmentWriter. The same small helpers serve topDefault(), which checks the default
 * value that VerilogTopDefaultWriter assigns to a top-level port. Both tests compare the complete
 * output, line end included.
 */
#include "ComponentFixture.h"

#include <plugins/VerilogWriterPlugin/MetaPort.h>
#include <plugins/VerilogWriterPlugin/MetaWire.h>
#include <plugins/VerilogWriterPlugin/VerilogAssignmentWriter.h>
#include <plugins/VerilogWriterPlugin/VerilogTopDefaultWriter.h>

#include <QTextStream>
#include <QtTest>

using namespace ComponentFixture;

Q_DECLARE_METATYPE(DirectionTypes::Direction)

class tst_VerilogAssignmentWriter : public QObject
{
    Q_OBJECT

private slots:
    void assignment_data();
    void assignment();
    void topDefault_data();
    void topDefault();
};

namespace
{
QPair<QString, QString> bounds(const QString& text)
{
    // "7:0" gives the pair 7 and 0, and an empty text gives two empty bounds. The split is at the
    // first colon, so anything after it belongs to the right bound.
    return qMakePair(text.section(':', 0, 0), text.section(':', 1));
}

QSharedPointer<MetaPort> metaPort(DirectionTypes::Direction direction, const QString& vector,
                                  const QString& defaultValue = QString())
{
    QSharedPointer<MetaPort> port = QSharedPointer<MetaPort>::create();
    // An invalid direction stands for a port that is not a wire port: it is created by name alone,
    // then loses its wire and becomes transactional below.
    port->port = direction == DirectionTypes::DIRECTION_INVALID
        ? QSharedPointer<Port>::create("d")
        : QSharedPointer<Port>::create("d", direction);
    if (direction == DirectionTypes::DIRECTION_INVALID)
    {
        port->port->setWire(QSharedPointer<Wire>());
        port->port->setTransactional(QSharedPointer<Transactional>::create());
    }
    port->vectorBounds = bounds(vector);
    port->defaultValue = defaultValue;
    return port;
}

QString rendered(const Writer& writer)
{
    QString text;
    QTextStream stream(&text);
    writer.write(stream);
    stream.flush();
    return text;
}
}

// The wire is written "name=left:right", or empty for an assignment without wire.
void tst_VerilogAssignmentWriter::assignment_data()
{
    QTest::addColumn<DirectionTypes::Direction>("direction");
    QTest::addColumn<bool>("hierarchical");
    QTest::addColumn<QString>("vector");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<QString>("logical");
    QTest::addColumn<QString>("wire");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    const auto in = DirectionTypes::IN;
    const auto out = DirectionTypes::OUT;
    // Seen from outside an instance, its input receives a value and so stands on the left. The
    // physical bounds select bits of the port, the logical bounds bits of the wire.
    QTest::newRow("instance input driven by the wire") << in << false << "7:0" << "7:0" << "7:0" << "bus_d=7:0"
        << "" << "u1_d[7:0] = bus_d[7:0]";
    QTest::newRow("instance output drives the wire") << out << false << "7:0" << "7:0" << "7:0" << "bus_d=7:0"
        << "" << "bus_d[7:0] = u1_d[7:0]";
    QTest::newRow("instance inout is driven") << DirectionTypes::INOUT << false << "7:0" << "7:0" << "7:0"
        << "bus_d=7:0" << "" << "u1_d[7:0] = bus_d[7:0]";
    // The port is one bit wide (0:0) and gets no brackets, while the wire is 7:0, so the logical
    // bounds 3:3 shrink to the single index [3].
    QTest::newRow("one-bit slice of a wider wire") << in << false << "0:0" << "0:0" << "3:3" << "bus_d=7:0"
        << "" << "u1_d = bus_d[3]";
    QTest::newRow("one-bit wire without brackets") << in << false << "0:0" << "0:0" << "0:0" << "bus_d=0:0"
        << "" << "u1_d = bus_d";
    // The reverse case: physical bounds 5:5 within a 7:0 port give [5], and the one-bit wire stays
    // without brackets.
    QTest::newRow("one-bit slice of a vector port") << in << false << "7:0" << "5:5" << "0:0" << "bus_d=0:0"
        << "" << "u1_d[5] = bus_d";
    QTest::newRow("tied-off instance input") << in << false << "7:0" << "7:0" << "7:0" << "" << "1'b0"
        << "u1_d[7:0] = 1'b0";
    QTest::newRow("tied-off instance output gives nothing") << out << false << "7:0" << "7:0" << "7:0" << ""
        << "1'b0" << "";
    // With the hierarchical flag the sides swap: from inside the top module an output is driven
    // and an input is the source.
    QTest::newRow("top output driven by the wire") << out << true << "3:0" << "3:0" << "3:0" << "w=3:0" << ""
        << "u1_d[3:0] = w[3:0]";
    QTest::newRow("top input drives the wire") << in << true << "3:0" << "3:0" << "3:0" << "w=3:0" << ""
        << "w[3:0] = u1_d[3:0]";
    QTest::newRow("top output takes its default") << out << true << "0:0" << "0:0" << "0:0" << "" << "0"
        << "u1_d = 0";
    QTest::newRow("top input without wire gives nothing") << in << true << "0:0" << "0:0" << "0:0" << "" << "1"
        << "";
    // The direction alone rules these ports out, as a wire is given here and in the next row.
    QTest::newRow("phantom port") << DirectionTypes::PHANTOM << false << "0:0" << "0:0" << "0:0" << "w=0:0"
        << "" << "";
    QTest::newRow("port without wire direction") << DirectionTypes::DIRECTION_INVALID << false << "0:0" << "0:0"
        << "0:0" << "w=0:0" << "" << "";
    QTest::newRow("mended: no wire and no value gives nothing") << in << false << "0:0" << "0:0" << "0:0" << ""
        << "" << "";
}

void tst_VerilogAssignmentWriter::assignment()
{
    QFETCH(DirectionTypes::Direction, direction);
    QFETCH(bool, hierarchical);
    QFETCH(QString, vector);
    QFETCH(QString, physical);
    QFETCH(QString, logical);
    QFETCH(QString, wire);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);

    QSharedPointer<MetaPortAssignment> assignment = QSharedPointer<MetaPortAssignment>::create();
    assignment->physicalBounds = bounds(physical);
    assignment->logicalBounds = bounds(logical);
    // The default is set on the assignment and not on the MetaPort, so the tied-off rows show that
    // the writer takes it from here.
    assignment->defaultValue = defaultValue;
    // An empty cell leaves the wire pointer null, which is how an assignment without a wire is
    // expressed. Otherwise "bus_d=7:0" splits into the name bus_d and the bounds 7 and 0.
    if (!wire.isEmpty())
    {
        assignment->wire = QSharedPointer<MetaWire>::create();
        assignment->wire->name = wire.section('=', 0, 0);
        assignment->wire->bounds = bounds(wire.section('=', 1));
    }

    const VerilogAssignmentWriter writer("u1_d", assignment, metaPort(direction, vector), hierarchical);
    QCOMPARE(writer.assignmentForPort(), expected);
    // write() adds the indent, the keyword and the line end around the same text. For an empty
    // assignment it must write nothing, not even a blank line.
    QCOMPARE(rendered(writer), expected.isEmpty() ? QString() : "    assign " + expected + ";\n");
}

void tst_VerilogAssignmentWriter::topDefault_data()
{
    QTest::addColumn<DirectionTypes::Direction>("direction");
    QTest::addColumn<QString>("defaultValue");
    QTest::addColumn<QString>("expected");

    QTest::newRow("output with a default") << DirectionTypes::OUT << "0" << "    assign d = 0;\n";
    QTest::newRow("inout with a default") << DirectionTypes::INOUT << "8'hz" << "    assign d = 8'hz;\n";
    QTest::newRow("input") << DirectionTypes::IN << "0" << "";
    QTest::newRow("output without default") << DirectionTypes::OUT << "" << "";
}

void tst_VerilogAssignmentWriter::topDefault()
{
    QFETCH(DirectionTypes::Direction, direction);
    QFETCH(QString, defaultValue);
    QFETCH(QString, expected);

    // Here the default belongs to the MetaPort, and the name in the output is the port's own d,
    // without an instance prefix. The bounds 0:0 keep brackets out of the text.
    QCOMPARE(rendered(VerilogTopDefaultWriter(metaPort(direction, "0:0", defaultValue))), expected);
}

QTEST_GUILESS_MAIN(tst_VerilogAssignmentWriter)
#include "tst_VerilogAssignmentWriter.moc"
