/*
 * Checks the text that PortVerilogWriter produces for a MetaPort, which joins a Port with vector
 * bounds held as strings. The rows of declaration_data() give direction, type and bounds;
 * declaration() builds the MetaPort from them and compares what render() returns. The rows settle
 * when a range is written, which type names survive and how the columns are padded. The last test
 * passes ports that have no declaration, and null pointers, through the same render().
 */
#include <plugins/VerilogWriterPlugin/MetaPort.h>
#include <plugins/VerilogWriterPlugin/PortVerilogWriter.h>

#include <docmodel/component/Port.h>
#include <docmodel/component/Transactional.h>

#include <QTextStream>
#include <QtTest>

// Expected texts write blanks as "~" so that the column widths can be seen.
class tst_PortVerilogWriter : public QObject
{
    Q_OBJECT

private slots:
    void declaration_data();
    void declaration();
    void undeclaredPortsWriteNothing();
};

// QTest columns hold their values in a QVariant, so the enum has to be known as a meta-type before
// addColumn() and QFETCH use it.
Q_DECLARE_METATYPE(DirectionTypes::Direction)

namespace
{
QString render(QSharedPointer<MetaPort> port)
{
    QString output;
    QTextStream stream(&output);
    PortVerilogWriter(port).write(stream);
    stream.flush();
    return output;
}
}

void tst_PortVerilogWriter::declaration_data()
{
    QTest::addColumn<DirectionTypes::Direction>("direction");
    QTest::addColumn<QString>("typeName");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("expected");

    // The direction fills 6 columns, the type 7 and the range 20, with one blank after each. The
    // 10 blanks before [7:0] are 1 that pads input, 1 that separates and 8 for the empty type.
    QTest::newRow("input vector") << DirectionTypes::IN << "" << "7" << "0"
        << "input~~~~~~~~~~[7:0]~~~~~~~~~~~~~~~~data";
    QTest::newRow("one bit is a scalar") << DirectionTypes::OUT << "" << "0" << "0"
        << "output~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~data";
    QTest::newRow("no bounds is a scalar") << DirectionTypes::INOUT << "" << "" << ""
        << "inout~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~data";
    QTest::newRow("blanks removed from bounds") << DirectionTypes::IN << "" << "WIDTH - 1" << " 0"
        << "input~~~~~~~~~~[WIDTH-1:0]~~~~~~~~~~data";
    // The test for a one-bit port has to see the bounds without their blanks; compared as given, "
    // 0" and "0 " would bring out a [0:0] range.
    QTest::newRow("blanked zero bounds are a scalar") << DirectionTypes::IN << "" << " 0" << "0 "
        << "input~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~data";
    QTest::newRow("verilog type kept") << DirectionTypes::OUT << "reg" << "3" << "0"
        << "output~reg~~~~~[3:0]~~~~~~~~~~~~~~~~data";
    QTest::newRow("signed kept") << DirectionTypes::IN << "signed" << "3" << "0"
        << "input~~signed~~[3:0]~~~~~~~~~~~~~~~~data";
    // Mended: VHDL type names would make the declaration a syntax error.
    QTest::newRow("mended: std_logic_vector left blank") << DirectionTypes::IN << "std_logic_vector" << "7" << "0"
        << "input~~~~~~~~~~[7:0]~~~~~~~~~~~~~~~~data";
    QTest::newRow("mended: std_logic left blank") << DirectionTypes::IN << "std_logic" << "" << ""
        << "input~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~data";
    QTest::newRow("mended: user type left blank") << DirectionTypes::IN << "t_apb_in" << "" << ""
        << "input~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~data";
    // A field wider than its column pushes the rest to the right but keeps its separating blank,
    // so realtime with its 8 characters does not run into the range.
    QTest::newRow("long fields are not cut") << DirectionTypes::IN << "realtime" << "ADDRESS_WIDTH-1" << "BASE_OFFSET"
        << "input~~realtime~[ADDRESS_WIDTH-1:BASE_OFFSET]~data";
}

void tst_PortVerilogWriter::declaration()
{
    QFETCH(DirectionTypes::Direction, direction);
    QFETCH(QString, typeName);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, expected);

    QSharedPointer<MetaPort> port = QSharedPointer<MetaPort>::create();
    port->port = QSharedPointer<Port>::create("data", direction);
    if (!typeName.isEmpty())
    {
        port->port->setTypeName(typeName);
    }
    // The bounds go straight into the MetaPort; the Port itself gets none, so the range in the
    // output stems from this pair.
    port->vectorBounds = qMakePair(left, right);

    QCOMPARE(render(port), expected.replace('~', ' '));
}

void tst_PortVerilogWriter::undeclaredPortsWriteNothing()
{
    QSharedPointer<MetaPort> phantom = QSharedPointer<MetaPort>::create();
    phantom->port = QSharedPointer<Port>::create("p", DirectionTypes::PHANTOM);
    QCOMPARE(render(phantom), QString());

    QSharedPointer<MetaPort> transactional = QSharedPointer<MetaPort>::create();
    transactional->port = QSharedPointer<Port>::create("t");
    transactional->port->setWire(QSharedPointer<Wire>());
    transactional->port->setTransactional(QSharedPointer<Transactional>::create());
    // Confirms the setup first: the port must really have no valid direction for the empty text
    // below to show how that case is handled.
    QCOMPARE(transactional->port->getDirection(), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(render(transactional), QString());

    QCOMPARE(render(QSharedPointer<MetaPort>()), QString());
    // Here the MetaPort exists but no port was assigned to it, a case apart from the null MetaPort
    // above.
    QCOMPARE(render(QSharedPointer<MetaPort>::create()), QString());
}

QTEST_GUILESS_MAIN(tst_PortVerilogWriter)
#include "tst_PortVerilogWriter.moc"
