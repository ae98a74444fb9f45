/*
 * Checks the rules that an endpoint applies to itself and to its connections: outline, rotation,
 * validity, who may connect, and how renames and deletion reach the other side. The first tests
 * use a bare endpoint, the later ones boxes in a diagram with real GraphicsConnection objects.
 * Validity runs through many of them, as it decides the normal outline, blocks new connections and
 * turns existing ones red. The last tests delete endpoints before their connections, and the
 * surviving end and the connection must both stay usable.
 */
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "designeditors/diagramkit/TestOffPageConnector.h"
#include "designeditors/diagramkit/TwoBoxes.h"

#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/component/Component.h>

#include <QSignalSpy>
#include <QtTest>

class tst_ConnectionEndpoint : public QObject
{
    Q_OBJECT

private slots:
    void highlights_data();
    void highlights();
    void selectionHighlight();
    void setDirection_data();
    void setDirection();
    void connectionRules_data();
    void connectionRules();
    void isInvalid_data();
    void isInvalid();
    void renamesCarryDefaultNames();
    void revalidatesConnections();
    void destroyedComesFirst();
    void deletedBeforeItsConnections();
    void lostEndLeavesTheRestWorking();
};

namespace
{
// A filled-in VLNV is needed for a temporary endpoint to count as invalid; with an empty one it
// stays valid, as isInvalid_data() shows.
const VLNV LIBRARY_COMPONENT(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0");

// A failing QCOMPARE returns from this helper only. The test is marked as failed, but the caller
// carries on with its next line.
void comparePen(const QPen& pen, const QColor& color, int width)
{
    QCOMPARE(pen.color(), color);
    QCOMPARE(pen.width(), width);
    QCOMPARE(pen.style(), Qt::SolidLine);
    QCOMPARE(pen.capStyle(), Qt::SquareCap);
    QCOMPARE(pen.joinStyle(), Qt::BevelJoin);
}

TestEndpoint::Options options(bool exclusive, bool hierarchical)
{
    TestEndpoint::Options result;
    result.exclusive = exclusive;
    result.hierarchical = hierarchical;
    return result;
}
}

void tst_ConnectionEndpoint::highlights_data()
{
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("width");

    QTest::newRow("0: normal") << false << 0 << QColor(Qt::black) << 0;
    // Kind 0 goes back to the endpoint's normal outline, which depends on its validity: black when
    // valid, red when invalid.
    QTest::newRow("0: normal of an invalid endpoint") << true << 0 << QColor(Qt::red) << 0;
    QTest::newRow("1: may take the connection") << false << 1 << QColor(Qt::magenta) << 2;
    QTest::newRow("2: under the cursor") << false << 2 << QColor(Qt::blue) << 2;
    QTest::newRow("any other kind keeps the outline") << false << 3 << QColor(Qt::blue) << 2;
}

void tst_ConnectionEndpoint::highlights()
{
    QFETCH(bool, invalid);
    QFETCH(int, kind);
    QFETCH(QColor, color);
    QFETCH(int, width);

    TestEndpoint endpoint("clk");
    endpoint.setOwnerComponent(QSharedPointer<Component>::create(LIBRARY_COMPONENT));
    endpoint.setTemporary(invalid);
    // Starts from the blue outline of kind 2, so that a kind which changes nothing, such as 3, can
    // be told from one that resets the pen.
    endpoint.setHighlight(2);
    endpoint.setHighlight(kind);
    comparePen(endpoint.pen(), color, width);
}

void tst_ConnectionEndpoint::selectionHighlight()
{
    TestEndpoint endpoint("clk");
    endpoint.setSelectionHighlight(true);
    comparePen(endpoint.pen(), Qt::blue, 2);
    endpoint.setSelectionHighlight(false);
    comparePen(endpoint.pen(), Qt::black, 0);
}

void tst_ConnectionEndpoint::setDirection_data()
{
    QTest::addColumn<QVector2D>("direction");
    QTest::addColumn<qreal>("rotation");

    QTest::newRow("up") << QVector2D(0, -1) << 0.0;
    QTest::newRow("down") << QVector2D(0, 1) << 180.0;
    // The endpoint points up when unrotated and Qt turns clockwise for positive angles, so right
    // is 90 and left is -90.
    QTest::newRow("right") << QVector2D(1, 0) << 90.0;
    QTest::newRow("left") << QVector2D(-1, 0) << -90.0;
    QTest::newRow("diagonal keeps the rotation") << QVector2D(0.7f, 0.7f) << 45.0;
    // The four directions are matched exactly: a sideways part of 0.00001 is enough for the vector
    // not to count as up.
    QTest::newRow("almost up keeps the rotation") << QVector2D(0.00001f, -1) << 45.0;
    QTest::newRow("null keeps the rotation") << QVector2D(0, 0) << 45.0;
}

void tst_ConnectionEndpoint::setDirection()
{
    QFETCH(QVector2D, direction);
    QFETCH(qreal, rotation);

    TestEndpoint endpoint("clk");
    // None of the four directions gives 45, so finding it afterwards means the rotation was left
    // alone. The direction itself is stored in every row, including the null vector.
    endpoint.setRotation(45);
    endpoint.setDirection(direction);
    QCOMPARE(endpoint.getDirection(), direction);
    QCOMPARE(endpoint.rotation(), rotation);
}

void tst_ConnectionEndpoint::connectionRules_data()
{
    QTest::addColumn<bool>("exclusive");
    QTest::addColumn<bool>("connected");
    QTest::addColumn<bool>("hierarchical");
    QTest::addColumn<bool>("otherHierarchical");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("otherInvalid");
    QTest::addColumn<bool>("canConnect");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("two instance ports") << false << false << false << false << false << false << true << true;
    QTest::newRow("instance port to top-level") << false << false << false << true << false << false << true << true;
    // Two hierarchical endpoints cannot be joined; one hierarchical end with an ordinary one can,
    // as the row above shows.
    QTest::newRow("two top-level interfaces") << false << false << true << true << false << false << false << false;
    QTest::newRow("invalid endpoint") << false << false << false << false << true << false << false << false;
    // The question is put to one endpoint, which looks at its own validity and not at the other's.
    // The answer can therefore depend on which end is asked.
    QTest::newRow("only its own validity counts") << false << false << false << false << false << true << true
                                                  << true;
    // This is where the two answers part: canConnect() judges whether the ends suit each other,
    // while isConnectionAllowed() also refuses an exclusive endpoint that already has a
    // connection.
    QTest::newRow("exclusive and connected") << true << true << false << false << false << false << true << false;
    QTest::newRow("exclusive and free") << true << false << false << false << false << false << true << true;
    QTest::newRow("connected, not exclusive") << false << true << false << false << false << false << true << true;
}

void tst_ConnectionEndpoint::connectionRules()
{
    QFETCH(bool, exclusive);
    QFETCH(bool, connected);
    QFETCH(bool, hierarchical);
    QFETCH(bool, otherHierarchical);
    QFETCH(bool, invalid);
    QFETCH(bool, otherInvalid);
    QFETCH(bool, canConnect);
    QFETCH(bool, allowed);

    TestDiagram diagram;
    // The box needs a packaged component, because a temporary endpoint on an unpackaged one would
    // still be valid and the invalid row would fail.
    TestBox* box = TestBox::create("cpu_0", QPointF(), LIBRARY_COMPONENT);
    diagram.addItem(box);
    TestEndpoint* endpoint = box->addEndpoint("clk", QPointF(-110, 20), options(exclusive, hierarchical));
    TestEndpoint* other = box->addEndpoint("tick", QPointF(110, 20), options(false, otherHierarchical));
    endpoint->setTemporary(invalid);
    other->setTemporary(otherInvalid);
    if (connected)
    {
        // The third endpoint is there only to occupy the first. The true passed to the connection
        // attaches it to its ends at once, which is what makes the endpoint count as connected.
        TestEndpoint* third = box->addEndpoint("rst", QPointF(110, 40));
        diagram.addItem(new GraphicsConnection(endpoint, third, true, QString(), QString(), &diagram));
    }

    QCOMPARE(endpoint->canConnect(other), canConnect);
    QCOMPARE(endpoint->isConnectionAllowed(other), allowed);
    // A null endpoint is refused in every row, also where the real one is accepted.
    QVERIFY(!endpoint->canConnect(nullptr));
}

void tst_ConnectionEndpoint::isInvalid_data()
{
    QTest::addColumn<bool>("temporary");
    QTest::addColumn<VLNV>("ownerVlnv");
    QTest::addColumn<bool>("hasOwner");
    QTest::addColumn<bool>("invalid");

    // Invalid takes all three: temporary, an owner, and an owner with a filled-in VLNV. Each of
    // the other rows drops one of them and expects false.
    QTest::newRow("draft interface on a library component") << true << LIBRARY_COMPONENT << true << true;
    QTest::newRow("draft interface on a draft component") << true << VLNV() << true << false;
    QTest::newRow("draft interface without owner") << true << LIBRARY_COMPONENT << false << false;
    QTest::newRow("the component's own interface") << false << LIBRARY_COMPONENT << true << false;
}

void tst_ConnectionEndpoint::isInvalid()
{
    QFETCH(bool, temporary);
    QFETCH(VLNV, ownerVlnv);
    QFETCH(bool, hasOwner);
    QFETCH(bool, invalid);

    TestEndpoint endpoint("clk");
    if (hasOwner)
    {
        endpoint.setOwnerComponent(QSharedPointer<Component>::create(ownerVlnv));
    }
    endpoint.setTemporary(temporary);
    QCOMPARE(endpoint.isTemporary(), temporary);
    QCOMPARE(endpoint.isInvalid(), invalid);
}

void tst_ConnectionEndpoint::renamesCarryDefaultNames()
{
    TwoBoxes boxes;
    TestEndpoint::Options withConnector;
    withConnector.offPageConnector = true;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk_out", QPointF(110, 20), withConnector);
    TestEndpoint* tick = boxes.timer->addEndpoint("clk", QPointF(-110, 20), withConnector);
    TestEndpoint* irq = boxes.timer->addEndpoint("irq", QPointF(-110, 40));

    // Given no name, the connection builds one from box and endpoint names: cpu_0 and clk_out,
    // then _to_, then timer_1 and clk.
    GraphicsConnection* byDefault = boxes.connect(clk, tick);
    GraphicsConnection* named = boxes.connect(clk, irq, "interrupt");
    GraphicsConnection* offPage = boxes.connect(clk->getOffPageConnector(), tick->getOffPageConnector(), "far_away");
    QCOMPARE(byDefault->name(), QString("cpu_0_clk_out_to_timer_1_clk"));

    QSignalSpy renamed(byDefault, &GraphicsConnection::contentChanged);
    clk->setName("clock");
    // A connection that still carries its default name follows the rename, and contentChanged is
    // sent once. The one called interrupt keeps the name it was given.
    QCOMPARE(byDefault->name(), QString("cpu_0_clock_to_timer_1_clk"));
    QCOMPARE(renamed.count(), 1);
    QCOMPARE(named->name(), QString("interrupt"));
    // The connection on the off-page connector is renamed along with the endpoint. It takes the
    // default name in place of far_away, built from the endpoint's name rather than from one of
    // the connector's own.
    QCOMPARE(offPage->name(), QString("cpu_0_clock_to_timer_1_clk"));
}

void tst_ConnectionEndpoint::revalidatesConnections()
{
    TestDiagram diagram;
    TestBox* cpu = TestBox::create("cpu_0", QPointF(), LIBRARY_COMPONENT);
    TestBox* timer = TestBox::create("timer_0", QPointF(400, 0));
    diagram.addItem(cpu);
    diagram.addItem(timer);
    TestEndpoint* clk = cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = timer->addEndpoint("tick", QPointF(-110, 20));
    auto* connection = new GraphicsConnection(clk, tick, true, QString(), QString(), &diagram);
    diagram.addItem(connection);
    QVERIFY(!connection->isInvalid());
    // Attaching the connection may already have updated this end, so the count is taken afterwards
    // and only the difference is checked.
    const int updates = tick->updateCount();

    clk->setTemporary(true);
    // setTemporary() only sets the state; this call carries it to the connections. The line turns
    // red, the far end is updated once and the endpoint redraws its own outline.
    clk->revalidateConnections();
    QVERIFY(connection->isInvalid());
    QCOMPARE(connection->pen().color(), QColor(Qt::red));
    QCOMPARE(tick->updateCount(), updates + 1);
    comparePen(clk->pen(), Qt::red, 0);

    clk->setTemporary(false);
    // Asking the far end works as well, since validating the connection looks at both ends and not
    // only at the one that asked.
    tick->revalidateConnections();
    QVERIFY(!connection->isInvalid());
    QCOMPARE(connection->pen().color(), QColor(Qt::black));
}

void tst_ConnectionEndpoint::destroyedComesFirst()
{
    TestDiagram diagram;
    TestBox* box = TestBox::create("cpu_0");
    diagram.addItem(box);
    TestEndpoint* clk = box->addEndpoint("clk", QPointF(-110, 20));
    TestEndpoint* tick = box->addEndpoint("tick", QPointF(110, 20));
    auto* connection = new GraphicsConnection(clk, tick, true, QString(), QString(), &diagram);
    diagram.addItem(connection);

    ConnectionEndpoint* told = nullptr;
    ConnectionEndpoint* stillAttached = nullptr;
    // The slot reads the connection while the signal is being sent. It still finds clk as the
    // first end, so listeners are told before the endpoint is detached.
    connect(clk, &ConnectionEndpoint::destroyed, this, [&](ConnectionEndpoint* endpoint) {
        told = endpoint;
        stillAttached = connection->endpoint1();
    });
    delete clk;
    QCOMPARE(told, static_cast<ConnectionEndpoint*>(clk));
    QCOMPARE(stillAttached, static_cast<ConnectionEndpoint*>(clk));
}

// Mended: boxes and columns die with their endpoints before the scene deletes the connections;
// the connections then must not reach the freed endpoints.
void tst_ConnectionEndpoint::deletedBeforeItsConnections()
{
    // The diagram is on the heap so that its destruction can be a step of the test.
    auto* diagram = new TestDiagram;
    TestBox* cpu = TestBox::create("cpu_0");
    TestBox* timer = TestBox::create("timer_0", QPointF(400, 0));
    diagram->addItem(cpu);
    diagram->addItem(timer);
    TestEndpoint* clk = cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = timer->addEndpoint("tick", QPointF(-110, 20));
    auto* connection = new GraphicsConnection(clk, tick, true, QString(), QString(), diagram);
    diagram->addItem(connection);
    const int connects = tick->connectCount();

    // Takes the endpoint clk with it, as a child item of the box. The connection loses that end
    // only: tick stays its second end and still lists it.
    delete cpu;
    QCOMPARE(connection->endpoint1(), nullptr);
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
    QCOMPARE(tick->getConnections(), QList<GraphicsConnection*>{connection});

    // With one end already gone, the connection must still take itself off the list of the other.
    // Neither the connect nor the disconnect count of tick goes up when it does.
    delete connection;
    QVERIFY(tick->getConnections().isEmpty());
    QCOMPARE(tick->disconnectCount(), 0);
    QCOMPARE(tick->connectCount(), connects);

    // A connection built without attaching is in no end's list, yet must not keep a dead end.
    auto* pending = new GraphicsConnection(tick, timer->addEndpoint("irq", QPointF(-110, 60)), false, "kept",
        QString(), diagram);
    diagram->addItem(pending);
    // Both ends belong to this box, so both must become null although neither endpoint lists the
    // connection. The pointers timer and tick dangle from here on, which is why they are set anew
    // below.
    delete timer;
    QCOMPARE(pending->endpoint1(), nullptr);
    QCOMPARE(pending->endpoint2(), nullptr);
    delete pending;
    timer = TestBox::create("timer_0", QPointF(400, 0));
    diagram->addItem(timer);
    tick = timer->addEndpoint("tick", QPointF(-110, 20));

    // The scene's own teardown, in whatever order it deletes boxes and lines.
    TestEndpoint* rst = timer->addEndpoint("rst", QPointF(-110, 40));
    diagram->addItem(new GraphicsConnection(tick, rst, true, QString(), QString(), diagram));
    // There is nothing left to compare after this; the check is that the teardown runs through
    // without touching a freed endpoint or connection.
    delete diagram;
}

void tst_ConnectionEndpoint::lostEndLeavesTheRestWorking()
{
    TwoBoxes boxes;
    TestBox* cpu = boxes.cpu;
    TestBox* timer = boxes.timer;
    TestEndpoint* clk = cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = timer->addEndpoint("tick", QPointF(-110, 20));
    GraphicsConnection* connection = boxes.connect(clk, tick);
    // The point is saved while both ends exist, since the route is compared with it after the
    // first end is gone.
    const QPointF lostEnd = connection->route().first();

    delete cpu;
    // With one end left, the default name is just that end's box and endpoint, without the _to_
    // part.
    QCOMPARE(connection->createDefaultName(), QString("timer_1_tick"));
    // A missing end does not make the connection invalid; only the end that is left is judged.
    connection->validate();
    QVERIFY(!connection->isInvalid());

    timer->setPos(400, 100);
    // The route is rebuilt from one live end. The lost side stays where it was last drawn, while
    // the other follows the moved box.
    connection->updatePosition();
    const QList<QPointF> route = connection->route();
    QCOMPARE(route.first(), lostEnd);
    QCOMPARE(route.last(), tick->scenePos());
    // The type can still be read after the first end is gone, and it is that of a bus endpoint.
    QCOMPARE(connection->getConnectionType(), static_cast<int>(ConnectionEndpoint::ENDPOINT_TYPE_BUS));

    // A new name and a toggle need both ends: nothing happens.
    connection->toggleOffPage();
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
}

QTEST_MAIN(tst_ConnectionEndpoint)

#include "tst_ConnectionEndpoint.moc"
