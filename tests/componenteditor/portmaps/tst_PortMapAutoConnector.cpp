/*
 * Checks how the auto connector pairs logical with physical ports, from the similarity of two
 * names up to the ranges of a finished map. ConnectorUnderTest offers the connector the fixture's
 * definition and ports or small ones made for the test, and collects each map the connector
 * signals; proposals() turns them into texts to compare. The connector does not store its maps in
 * the bus interface, so a test that needs them there appends them itself. The table tests pin the
 * name measure, the score and the ranges, and the others pin which port wins.
 */
#include "PortMapFixture.h"

#include <componenteditor/portmaps/PortMapAutoConnector.h>

#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
QSharedPointer<PortAbstraction> logicalWire(const QString& name, DirectionTypes::Direction direction,
    const QString& width = QString(), PresenceTypes::Presence presence = PresenceTypes::OPTIONAL)
{
    QSharedPointer<WirePort> master(new WirePort());
    master->setDirection(direction);
    master->setWidth(width);
    master->setPresence(presence);
    QSharedPointer<WireAbstraction> wire(new WireAbstraction());
    wire->setMasterPort(master);
    QSharedPointer<PortAbstraction> port(new PortAbstraction());
    port->setLogicalName(name);
    port->setWire(wire);
    return port;
}

// A connector over its own definition and component ports, catching what it proposes.
struct ConnectorUnderTest : PortMapFixture
{
    // The fixture is a base, so its component, interface, parser and library exist before the
    // connector is built from them and outlive it.
    PortMapAutoConnector connector{component, busInterface, expressions.parser, &library};
    QList<QSharedPointer<PortMap>> made;

    explicit ConnectorUnderTest(const QList<QSharedPointer<PortAbstraction>>& logicalPorts = {},
        const QList<QSharedPointer<Port>>& physicalPorts = {})
    {
        // An empty list of logical ports keeps the fixture's definition and ports, and any
        // physical ports given are then ignored.
        if (!logicalPorts.isEmpty())
        {
            QSharedPointer<AbstractionDefinition> own(new AbstractionDefinition());
            own->setVlnv(VLNV(VLNV::ABSTRACTIONDEFINITION, "acme.example", "test", "own.absDef", "1.0"));
            own->getLogicalPorts()->append(logicalPorts);
            library.add(own);
            // Only the reference handed to the connector changes; the interface was built earlier
            // and still names the fixture's definition.
            definitionVLNV = own->getVlnv();
            component->getPorts()->clear();
            component->getPorts()->append(physicalPorts);
        }
        connector.setAbstractionDefinition(definitionVLNV, General::MASTER);
        QObject::connect(&connector, &PortMapAutoConnector::portMapCreated,
            [this](QSharedPointer<PortMap> portMap) { made.append(portMap); });
    }

    // "logical->physical" per proposal, with ranges where they were set.
    QStringList proposals() const
    {
        QStringList texts;
        for (const QSharedPointer<PortMap>& portMap : made)
        {
            QString text = portMap->getLogicalPort()->name;
            if (portMap->getLogicalPort()->range)
            {
                text += QStringLiteral("[%1:%2]").arg(portMap->getLogicalPort()->range->getLeft(),
                    portMap->getLogicalPort()->range->getRight());
            }
            text += QStringLiteral("->") + portMap->getPhysicalPort()->name;
            if (portMap->getPhysicalPort()->partSelect)
            {
                text += QStringLiteral("[%1:%2]").arg(portMap->getPhysicalPort()->partSelect->getLeftRange(),
                    portMap->getPhysicalPort()->partSelect->getRightRange());
            }
            texts << text;
        }
        return texts;
    }
};

double rounded(double value)
{
    return qRound(value * 10000.0) / 10000.0;
}
}

class tst_PortMapAutoConnector : public QObject
{
    Q_OBJECT

private slots:
    void nameTerms_data();
    void nameTerms();
    void scores_data();
    void scores();
    void connectsEveryKindOfPortOfTheDefinition();
    void skipsMappedAndIllegalPorts();
    void tiesGoToTheSmallerNameByCodeUnits();
    void aLaterPortClaimsOnlyWhatItFitsStrictlyBetter();
    void aSecondRunMapsNoPortTwice();
    void ranges_data();
    void ranges();
    void selectedLogicalPortsAndMissingDefinition();
};

void tst_PortMapAutoConnector::nameTerms_data()
{
    QTest::addColumn<QString>("physical");
    QTest::addColumn<QString>("logical");
    QTest::addColumn<double>("similarity");
    QTest::addColumn<int>("prefix");
    QTest::addColumn<double>("term");

    // The rows fit this sum: the similarity is the mean of the matched share of each name and the
    // share in order, and the term adds a tenth of the rest per prefix character. data_o and DATA
    // match in 4 characters: (4/6 + 4/4 + 1) / 3 = 0.8889, then 0.8889 + 4 * 0.1 * 0.1111 =
    // 0.9333.
    QTest::newRow("data_o / DATA") << "data_o" << "DATA" << 0.8889 << 4 << 0.9333;
    QTest::newRow("rst_n / RESETn") << "rst_n" << "RESETn" << 0.8222 << 1 << 0.84;
    // Only the w matches, as the two e are too far apart: (1/5 + 1/2 + 1) / 3 = 0.5667.
    QTest::newRow("wr_en / WE") << "wr_en" << "WE" << 0.5667 << 1 << 0.61;
    QTest::newRow("case only") << "Clk" << "CLK" << 1.0 << 3 << 1.0;
    QTest::newRow("prefix at most 4") << "address" << "ADDRESS" << 1.0 << 4 << 1.0;
    QTest::newRow("nothing common") << "xyz" << "ABC" << 0.0 << 0 << 0.0;
    // Jaro's measure: each character matches once, and half the transpositions count.
    QTest::newRow("matches used up") << "aab" << "abb" << 0.7778 << 1 << 0.8;
    // Four matches with two characters out of order count as one transposition: (1 + 1 + 3/4) / 3
    // = 0.9167.
    QTest::newRow("transpositions halved") << "abab" << "aabb" << 0.9167 << 1 << 0.925;
    // This row and the next both match h, s, e and l, but the common prefix, hsel against hs,
    // widens the gap between the terms to 0.8489 and 0.7867.
    QTest::newRow("select of slave 0") << "hsel_slv0" << "HSELx" << 0.7481 << 4 << 0.8489;
    QTest::newRow("size of slave 0") << "hsize_slv0" << "HSELx" << 0.7333 << 2 << 0.7867;
}

void tst_PortMapAutoConnector::nameTerms()
{
    QFETCH(QString, physical);
    QFETCH(QString, logical);
    QFETCH(double, similarity);
    QFETCH(int, prefix);
    QFETCH(double, term);

    QCOMPARE(rounded(PortMapAutoConnector::nameSimilarity(physical, logical)), similarity);
    QCOMPARE(PortMapAutoConnector::commonPrefixLength(physical, logical), prefix);
    QCOMPARE(rounded(PortMapAutoConnector::nameTerm(physical, logical)), term);
}

void tst_PortMapAutoConnector::scores_data()
{
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<double>("score");

    // The rows fit a score of name term, plus 2 for the same direction, plus 0.2 times the smaller
    // width over the larger. data_o at 8 bits gives 0.9333 + 2 + 0.2 = 3.1333; at 16 bits the last
    // part halves to 0.1.
    QTest::newRow("same direction, same width") << int(DirectionTypes::OUT) << "data_o" << "7" << "0" << 3.1333;
    QTest::newRow("same direction, twice the width") << int(DirectionTypes::OUT) << "data_o" << "15" << "0" << 3.0333;
    // An inout earns nothing for direction: 0.9333 + 0.2.
    QTest::newRow("inout substitute") << int(DirectionTypes::INOUT) << "data_o" << "7" << "0" << 1.1333;
    QTest::newRow("opposite direction") << int(DirectionTypes::IN) << "data_o" << "7" << "0" << -1.0;
    QTest::newRow("phantom") << int(DirectionTypes::PHANTOM) << "data_o" << "7" << "0" << -1.0;
    QTest::newRow("dissimilar name") << int(DirectionTypes::OUT) << "wr_en" << "7" << "0" << -1.0;
    QTest::newRow("equal name, any case") << int(DirectionTypes::OUT) << "data" << "0" << "7" << 3.2;
    // Both bounds count as 0, so the port is one bit wide against 8: 1 + 2 + 0.2 * 1/8 = 3.025.
    QTest::newRow("bounds no numbers count 0") << int(DirectionTypes::OUT) << "data" << "x" << "y" << 3.025;
}

void tst_PortMapAutoConnector::scores()
{
    QFETCH(int, direction);
    QFETCH(QString, name);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(double, score);

    ConnectorUnderTest test({logicalWire("DATA", DirectionTypes::OUT, "8")});
    const QSharedPointer<Port> port = makePort(name, DirectionTypes::Direction(direction), left, right);
    const double actual = test.connector.score(logicalWire("DATA", DirectionTypes::OUT, "8"), port);
    // A negative score stands for a pair that does not fit, so all of them are folded into -1 and
    // the table does not depend on the exact value.
    QCOMPARE(actual < 0 ? -1.0 : rounded(actual), score);
}

void tst_PortMapAutoConnector::connectsEveryKindOfPortOfTheDefinition()
{
    ConnectorUnderTest test;
    // By name alone reset_n is closer to RESETn than rst_n is, so this port shows that the
    // direction outweighs the name.
    test.component->getPorts()->append(makePort(QStringLiteral("reset_n"), DirectionTypes::INOUT));
    test.connector.onAutoConnect();
    // The output takes the output, the input prefers its own direction to an inout, the inout
    // and the phantom take their own kinds, the transactional port the transactional one;
    // the illegal ENABLE and SLAVEONLY, which has no master side, get nothing.
    QCOMPARE(test.proposals(), QStringList({"DATA[7:0]->data_o[7:0]", "RESETn->rst_n", "BIDIR->bidir",
        "GHOST->ghost", "TRANS->trans"}));

    // Without a same-direction port an input takes an inout of a similar name.
    ConnectorUnderTest substitute({logicalWire("RESETn", DirectionTypes::IN)},
        {makePort(QStringLiteral("rst_n"), DirectionTypes::INOUT), makePort(QStringLiteral("rst_n2"), DirectionTypes::OUT)});
    // rst_n2 is an output and so no candidate for an input, however close its name.
    substitute.connector.onAutoConnect();
    QCOMPARE(substitute.proposals(), QStringList({"RESETn->rst_n"}));
}

void tst_PortMapAutoConnector::skipsMappedAndIllegalPorts()
{
    ConnectorUnderTest test({logicalWire("DATA", DirectionTypes::OUT), logicalWire("CLK", DirectionTypes::IN),
        logicalWire("EN", DirectionTypes::IN, QString(), PresenceTypes::ILLEGAL),
        logicalWire("RDY", DirectionTypes::IN, QString(), PresenceTypes::REQUIRED)},
        {makePort(QStringLiteral("data"), DirectionTypes::OUT), makePort(QStringLiteral("clk"), DirectionTypes::IN),
            makePort(QStringLiteral("en"), DirectionTypes::IN), makePort(QStringLiteral("rdy"), DirectionTypes::IN)});
    // The DATA map has only a tie-off and no physical port, yet it counts as mapped. The name clk
    // differs from CLK in case, so CLK is still free.
    test.portMaps()->append({makePortMap("DATA", QString(), "0"), makePortMap("clk", QString(), "1")});
    test.connector.onAutoConnect();
    // Mapped means mapped by exact name; a required port and an optional one are alike.
    QCOMPARE(test.proposals(), QStringList({"CLK->clk", "RDY->rdy"}));
    QCOMPARE(test.portMaps()->size(), 2);
}

void tst_PortMapAutoConnector::tiesGoToTheSmallerNameByCodeUnits()
{
    // Case is ignored in the score, so both ports tie. D comes before d in code units, and data is
    // listed first to show that list order does not decide.
    ConnectorUnderTest test({logicalWire("DATA", DirectionTypes::OUT)},
        {makePort(QStringLiteral("data"), DirectionTypes::OUT), makePort(QStringLiteral("DATA"), DirectionTypes::OUT)});
    test.connector.onAutoConnect();
    QCOMPARE(test.proposals(), QStringList({"DATA->DATA"}));
}

void tst_PortMapAutoConnector::aLaterPortClaimsOnlyWhatItFitsStrictlyBetter()
{
    const QList<QSharedPointer<Port>> physical{makePort(QStringLiteral("DATA"), DirectionTypes::OUT),
        makePort(QStringLiteral("DATB"), DirectionTypes::OUT)};

    // DAT scores DATA lower than DATA does: it moves on to DATB.
    ConnectorUnderTest yields({logicalWire("DAT", DirectionTypes::OUT), logicalWire("DATA", DirectionTypes::OUT)}, physical);
    // DAT has a name term of 0.9417 with DATA and DATB alike, so the smaller name DATA is its
    // first choice. The logical DATA fits that port with 1.0, which is more, and DAT has to move
    // on. The proposals still come in the order of the logical ports, not of the claims.
    yields.connector.onAutoConnect();
    QCOMPARE(yields.proposals(), QStringList({"DAT->DATB", "DATA->DATA"}));

    // DATA scores DATA higher than DAT does and keeps it; DAT, last, takes what is left.
    ConnectorUnderTest keeps({logicalWire("DATA", DirectionTypes::OUT), logicalWire("DAT", DirectionTypes::OUT)}, physical);
    keeps.connector.onAutoConnect();
    QCOMPARE(keeps.proposals(), QStringList({"DATA->DATA", "DAT->DATB"}));

    // A logical port named twice is connected once.
    ConnectorUnderTest twice({logicalWire("DATA", DirectionTypes::OUT)}, physical);
    twice.connector.onAutoConnectLogicalSignals({"DATA", "DATA"});
    QCOMPARE(twice.proposals(), QStringList({"DATA->DATA"}));
}

void tst_PortMapAutoConnector::aSecondRunMapsNoPortTwice()
{
    // DAT yields DATA to the later DATA and has nothing else; run again, it is left unmapped.
    ConnectorUnderTest test({logicalWire("DAT", DirectionTypes::OUT), logicalWire("DATA", DirectionTypes::OUT)},
        {makePort(QStringLiteral("DATA"), DirectionTypes::OUT)});
    test.connector.onAutoConnect();
    QCOMPARE(test.proposals(), QStringList({"DATA->DATA"}));
    // The test plays the receiver and stores the maps. The second run then finds DATA used on both
    // sides, and DAT may not take the physical port that this interface has mapped.
    test.portMaps()->append(test.made);
    test.made.clear();
    test.connector.onAutoConnect();
    QCOMPARE(test.proposals(), QStringList());

    // A select line pairs with the select of its slave, not with the size beside it.
    ConnectorUnderTest select({logicalWire("HSELx", DirectionTypes::IN)},
        {makePort(QStringLiteral("hsize_slv0"), DirectionTypes::IN), makePort(QStringLiteral("hsel_slv0"), DirectionTypes::IN)});
    select.connector.onAutoConnect();
    QCOMPARE(select.proposals(), QStringList({"HSELx->hsel_slv0"}));
}

void tst_PortMapAutoConnector::ranges_data()
{
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("proposal");

    // A port wider than the logical one gives its lowest bits: 8 of 16 bits are indexes 0 to 7,
    // written in the direction of the port's own bounds, [7:0] here and [0:7] in the next row.
    QTest::newRow("[15:0] cut from below") << "8" << "15" << "0" << "DATA[7:0]->data[7:0]";
    QTest::newRow("[0:15] cut from below") << "8" << "0" << "15" << "DATA[7:0]->data[0:7]";
    // The narrower side sets the size, so only 4 of the 8 logical bits are mapped.
    QTest::newRow("[3:0] narrower") << "8" << "3" << "0" << "DATA[3:0]->data[3:0]";
    QTest::newRow("[7:0] equal") << "8" << "7" << "0" << "DATA[7:0]->data[7:0]";
    QTest::newRow("no bounds") << "8" << "" << "" << "DATA[0:0]->data[0:0]";
    // Without a width that reads as a positive number no ranges are set, and the ports are mapped
    // as a whole.
    QTest::newRow("no width") << "" << "7" << "0" << "DATA->data";
    QTest::newRow("width no number") << "WIDTH_OF_BUS" << "7" << "0" << "DATA->data";
    QTest::newRow("width x") << "x" << "7" << "0" << "DATA->data";
    QTest::newRow("width 0") << "0" << "7" << "0" << "DATA->data";
}

void tst_PortMapAutoConnector::ranges()
{
    QFETCH(QString, width);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, proposal);

    ConnectorUnderTest test({logicalWire("DATA", DirectionTypes::OUT, width)},
        {makePort(QStringLiteral("data"), DirectionTypes::OUT, left, right)});
    test.connector.onAutoConnect();
    QCOMPARE(test.proposals(), QStringList({proposal}));
}

void tst_PortMapAutoConnector::selectedLogicalPortsAndMissingDefinition()
{
    ConnectorUnderTest test;
    // GHOST comes out first because the given order counts, not that of the definition. The names
    // nothing and data belong to no logical port, as case matters here, and are passed over.
    test.connector.onAutoConnectLogicalSignals({"GHOST", "nothing", "data", "DATA"});
    QCOMPARE(test.proposals(), QStringList({"GHOST->ghost", "DATA[7:0]->data_o[7:0]"}));

    ConnectorUnderTest none;
    // Three runs follow without a usable definition: an empty reference with both entry points,
    // then the reference of a component, which is no abstraction definition and was not added to
    // the library. None may propose a map, so one check at the end covers them.
    none.connector.setAbstractionDefinition(VLNV(), General::MASTER);
    none.connector.onAutoConnect();
    none.connector.onAutoConnectLogicalSignals({"DATA"});
    none.connector.setAbstractionDefinition(none.component->getVlnv(), General::MASTER);
    none.connector.onAutoConnect();
    QVERIFY(none.made.isEmpty());
}

QTEST_MAIN(tst_PortMapAutoConnector)
#include "tst_PortMapAutoConnector.moc"
