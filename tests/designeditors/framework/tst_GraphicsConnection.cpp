#include "RouteText.h"
#include "designeditors/diagramkit/SharedTracks.h"
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "designeditors/diagramkit/TestOffPageConnector.h"
#include "designeditors/diagramkit/TwoBoxes.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/component/Component.h>

#include <QSignalSpy>
#include <QUndoCommand>
#include <QtTest>

namespace
{
TestEndpoint::Options topLevel()
{
    TestEndpoint::Options options;
    options.hierarchical = true;
    return options;
}

TestEndpoint* addTopLevel(QGraphicsScene& scene, const QString& name, const QPointF& position)
{
    auto* endpoint = new TestEndpoint(name, nullptr, topLevel());
    endpoint->setPos(position);
    scene.addItem(endpoint);
    return endpoint;
}
}

class tst_GraphicsConnection : public QObject
{
    Q_OBJECT

private slots:
    void buildsBetweenEndpoints();
    void defaultName_data();
    void defaultName();
    void colours_data();
    void colours();
    void selectionHighlightsEnds();
    void connectEnds_data();
    void connectEnds();
    void setRouteTurnsFreeEnds_data();
    void setRouteTurnsFreeEnds();
    void exchangesAnEnd();
    void togglesOffPage();
    void findEndpointAt_data();
    void findEndpointAt();
    void connectionPoint_data();
    void connectionPoint();
    void followsMovedEnds();
    void endUpdatePositionRecordsChangedRoutes();
    void fixOverlapSkipsLinesOfTheSameEndpoint_data();
    void fixOverlapSkipsLinesOfTheSameEndpoint();
    void fixOverlapsMovesEachLineAsFixOverlapWould();
};

void tst_GraphicsConnection::buildsBetweenEndpoints()
{
    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk_out", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("clk", QPointF(-110, 20));
    GraphicsConnection* connection = boxes.connect(clk, tick);

    QCOMPARE(connection->zValue(), -1000.0);
    QVERIFY(connection->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(connection->pen().width(), 2);
    QCOMPARE(connection->name(), QString("cpu_0_clk_out_to_timer_1_clk"));
    QCOMPARE(clk->getConnections(), QList<GraphicsConnection*>{connection});
    QCOMPARE(tick->getConnections(), QList<GraphicsConnection*>{connection});
    QCOMPARE(clk->connectCount(), 1);
    QCOMPARE(tick->connectCount(), 1);
    // Free ends face each other.
    QCOMPARE(clk->getDirection(), QVector2D(1, 0));
    QCOMPARE(tick->getDirection(), QVector2D(-1, 0));
    COMPARE_ROUTE(connection->route(), (Route{{110, 20}, {290, 20}}));
    QVERIFY(connection->shape().contains(QPointF(200, 20)));
    QVERIFY(!connection->shape().contains(QPointF(200, 25)));

    auto* pending = new GraphicsConnection(clk, tick, false, "kept", QString(), &boxes.diagram);
    boxes.diagram.addItem(pending);
    QCOMPARE(pending->name(), QString("kept"));
    QCOMPARE(clk->getConnections().size(), 1);
    QCOMPARE(clk->connectCount(), 1);

    TestEndpoint::Options adHoc;
    adHoc.endpointType = ConnectionEndpoint::ENDPOINT_TYPE_ADHOC;
    TestEndpoint* port = boxes.cpu->addEndpoint("irq", QPointF(110, 60), adHoc);
    QCOMPARE(boxes.connect(port, tick)->pen().width(), 1);

    GraphicsConnection drawn(QPointF(0, 0), QVector2D(1, 0), QPointF(100, 50), QVector2D(-1, 0), &boxes.diagram);
    COMPARE_ROUTE(drawn.route(), (Route{{0, 0}, {80, 0}, {80, 50}, {100, 50}}));
    QVERIFY(drawn.name().isEmpty());
    QCOMPARE(drawn.endpoint1(), nullptr);
}

void tst_GraphicsConnection::defaultName_data()
{
    QTest::addColumn<bool>("firstOnInstance");
    QTest::addColumn<bool>("secondOnInstance");
    QTest::addColumn<QString>("expected");

    QTest::newRow("two instance ports") << true << true << "cpu_0_clk_out_to_timer_1_clk";
    QTest::newRow("top-level first: the instance's end leads") << false << true << "timer_1_clk_to_clk_out";
    QTest::newRow("instance first, top-level second") << true << false << "cpu_0_clk_out_to_clk";
    QTest::newRow("two top-level interfaces") << false << false << "clk_to_clk_out";
}

void tst_GraphicsConnection::defaultName()
{
    QFETCH(bool, firstOnInstance);
    QFETCH(bool, secondOnInstance);
    QFETCH(QString, expected);

    TwoBoxes boxes;
    ConnectionEndpoint* first = firstOnInstance ? boxes.cpu->addEndpoint("clk_out", QPointF(110, 20))
                                                : addTopLevel(boxes.diagram, "clk_out", QPointF(0, 300));
    ConnectionEndpoint* second = secondOnInstance ? boxes.timer->addEndpoint("clk", QPointF(-110, 20))
                                                  : addTopLevel(boxes.diagram, "clk", QPointF(400, 300));
    GraphicsConnection connection(first, second, false, QString(), QString(), &boxes.diagram);
    QCOMPARE(connection.createDefaultName(), expected);
}

void tst_GraphicsConnection::colours_data()
{
    QTest::addColumn<bool>("selected");
    QTest::addColumn<bool>("invalid");
    QTest::addColumn<bool>("offPage");
    QTest::addColumn<int>("endpointType");
    QTest::addColumn<QColor>("color");

    const int bus = ConnectionEndpoint::ENDPOINT_TYPE_BUS;
    const int com = ConnectionEndpoint::ENDPOINT_TYPE_COM;
    QTest::newRow("selected above all") << true << true << true << com << QColor(Qt::blue);
    QTest::newRow("invalid above off-page") << false << true << true << com << QColor(Qt::red);
    QTest::newRow("off-page above COM") << false << false << true << com << QColor(180, 180, 180);
    QTest::newRow("COM") << false << false << false << com << QColor(49, 132, 61);
    QTest::newRow("otherwise black") << false << false << false << bus << QColor(Qt::black);
}

void tst_GraphicsConnection::colours()
{
    QFETCH(bool, selected);
    QFETCH(bool, invalid);
    QFETCH(bool, offPage);
    QFETCH(int, endpointType);
    QFETCH(QColor, color);

    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20));
    clk->setEndpointType(endpointType);
    clk->setOwnerComponent(QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "c", "1")));
    clk->setTemporary(invalid);
    GraphicsConnection* connection = boxes.connect(clk, tick);
    connection->setRoutingMode(offPage ? GraphicsConnection::ROUTING_MODE_OFFPAGE
                                       : GraphicsConnection::ROUTING_MODE_NORMAL);
    QCOMPARE(connection->isOffPage(), offPage);
    connection->setSelected(selected);
    connection->setDefaultColor();
    QCOMPARE(connection->pen().color(), color);
    QCOMPARE(connection->getConnectionType(), endpointType);
}

void tst_GraphicsConnection::selectionHighlightsEnds()
{
    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20));
    GraphicsConnection* connection = boxes.connect(clk, tick);

    connection->setSelected(true);
    QCOMPARE(connection->pen().color(), QColor(Qt::blue));
    QCOMPARE(clk->pen().color(), QColor(Qt::blue));
    QCOMPARE(tick->pen().width(), 2);
    connection->setSelected(false);
    QCOMPARE(connection->pen().color(), QColor(Qt::black));
    QCOMPARE(clk->pen().color(), QColor(Qt::black));
    QCOMPARE(tick->pen().width(), 0);
}

void tst_GraphicsConnection::connectEnds_data()
{
    QTest::addColumn<bool>("topLevelFirst");
    QTest::addColumn<bool>("firstRefuses");
    QTest::addColumn<bool>("secondRefuses");
    QTest::addColumn<bool>("lastEndOnNothing");
    QTest::addColumn<bool>("inScene");
    QTest::addColumn<bool>("attached");

    QTest::newRow("both ends on endpoints") << false << false << false << false << true << true;
    QTest::newRow("top-level end first: swapped, route reversed") << true << false << false << false << true << true;
    QTest::newRow("the first end refuses") << false << true << false << false << true << false;
    QTest::newRow("the second end refuses: the first is told") << false << false << true << false << true << false;
    QTest::newRow("an end on no endpoint: unchanged") << false << false << false << true << true << false;
    QTest::newRow("outside a scene") << false << false << false << false << false << false;
}

void tst_GraphicsConnection::connectEnds()
{
    QFETCH(bool, topLevelFirst);
    QFETCH(bool, firstRefuses);
    QFETCH(bool, secondRefuses);
    QFETCH(bool, lastEndOnNothing);
    QFETCH(bool, inScene);
    QFETCH(bool, attached);

    TwoBoxes boxes;
    TestEndpoint* onCpu = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* top = addTopLevel(boxes.diagram, "tick", QPointF(600, 300));
    TestEndpoint* first = topLevelFirst ? top : onCpu;
    TestEndpoint* second = topLevelFirst ? onCpu : top;
    first->setRefusing(firstRefuses);
    second->setRefusing(secondRefuses);
    TestEndpoint* previous = boxes.timer->addEndpoint("old", QPointF(-110, 60));
    TestEndpoint* previousOther = boxes.timer->addEndpoint("old2", QPointF(-110, 40));

    auto* connection = new GraphicsConnection(previous, previousOther, true, "mine", QString(), &boxes.diagram);
    Route route{first->scenePos() + QPointF(3, -4), {200, 20}, {200, 300}, second->scenePos() + QPointF(-2, 1)};
    if (lastEndOnNothing)
    {
        route.last() = QPointF(900, 900);
    }
    connection->setRoute(route);
    if (inScene)
    {
        boxes.diagram.addItem(connection);
    }
    QSignalSpy changed(connection, &GraphicsConnection::contentChanged);

    QCOMPARE(connection->connectEnds(), attached);
    if (attached)
    {
        QCOMPARE(connection->endpoint1(), static_cast<ConnectionEndpoint*>(onCpu));
        QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(top));
        QCOMPARE(connection->route().first(), onCpu->scenePos());
        QCOMPARE(connection->route().last(), top->scenePos());
        QCOMPARE(connection->name(), QString("cpu_0_clk_to_tick"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(onCpu->getConnections(), QList<GraphicsConnection*>{connection});
        QVERIFY(previous->getConnections().isEmpty());
    }
    else if (lastEndOnNothing || !inScene)
    {
        QCOMPARE(connection->endpoint1(), static_cast<ConnectionEndpoint*>(previous));
        COMPARE_ROUTE(connection->route(), route);
        QCOMPARE(connection->name(), QString("mine"));
    }
    else
    {
        QCOMPARE(connection->endpoint1(), nullptr);
        QCOMPARE(connection->endpoint2(), nullptr);
        QVERIFY(first->getConnections().isEmpty() && second->getConnections().isEmpty());
        QCOMPARE(first->disconnectCount(), secondRefuses ? 1 : 0);
        QCOMPARE(second->connectCount(), firstRefuses ? 0 : 1);
        COMPARE_ROUTE(connection->route(), route);
    }
    if (!inScene)
    {
        delete connection;
    }
}

void tst_GraphicsConnection::setRouteTurnsFreeEnds_data()
{
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<QVector2D>("facing");
    QTest::addColumn<QVector2D>("expected");

    QTest::newRow("facing away from its first segment: turned") << false << QVector2D(1, 0) << QVector2D(-1, 0);
    QTest::newRow("fixed direction: kept") << true << QVector2D(1, 0) << QVector2D(1, 0);
    QTest::newRow("across its first segment: kept") << false << QVector2D(0, 1) << QVector2D(0, 1);
    QTest::newRow("along its first segment: kept") << false << QVector2D(-1, 0) << QVector2D(-1, 0);
}

void tst_GraphicsConnection::setRouteTurnsFreeEnds()
{
    QFETCH(bool, fixed);
    QFETCH(QVector2D, facing);
    QFETCH(QVector2D, expected);

    TwoBoxes boxes;
    TestEndpoint::Options options;
    options.fixedDirection = fixed;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20), options);
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20), options);
    GraphicsConnection* connection = boxes.connect(clk, tick);
    clk->setDirection(facing);
    tick->setDirection(-facing);

    connection->setRoute(Route{{110, 20}, {60, 20}, {60, 100}, {330, 100}, {330, 20}, {290, 20}});
    QCOMPARE(clk->getDirection(), expected);
    QCOMPARE(tick->getDirection(), -expected);
    QCOMPARE(connection->route().size(), 6);

    connection->setRoute(Route{{0, 0}});
    QCOMPARE(connection->route().size(), 6);
}

void tst_GraphicsConnection::exchangesAnEnd()
{
    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20));
    TestEndpoint* irq = boxes.timer->addEndpoint("irq", QPointF(-110, 60));
    GraphicsConnection* connection = boxes.connect(clk, tick, "mine");

    connection->setEndpoint2(irq);
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(irq));
    QVERIFY(tick->getConnections().isEmpty());
    QCOMPARE(tick->disconnectCount(), 1);
    QCOMPARE(irq->getConnections(), QList<GraphicsConnection*>{connection});
    QCOMPARE(irq->connectCount(), 1);
    QCOMPARE(connection->name(), QString("cpu_0_clk_to_timer_1_irq"));
    QCOMPARE(connection->route().last(), irq->scenePos());

    connection->setEndpoint1(tick);
    QCOMPARE(connection->name(), QString("timer_1_tick_to_timer_1_irq"));
    QVERIFY(clk->getConnections().isEmpty());
}

void tst_GraphicsConnection::togglesOffPage()
{
    TwoBoxes boxes;
    TestEndpoint::Options withConnector;
    withConnector.offPageConnector = true;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20), withConnector);
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20), withConnector);
    GraphicsConnection* connection = boxes.connect(clk, tick);
    const Route normalRoute = connection->route();
    ConnectionEndpoint* clkConnector = clk->getOffPageConnector();
    ConnectionEndpoint* tickConnector = tick->getOffPageConnector();
    QVERIFY(!clkConnector->isVisible());

    connection->toggleOffPage();
    QCOMPARE(connection->endpoint1(), clkConnector);
    QCOMPARE(connection->endpoint2(), tickConnector);
    QVERIFY(connection->isOffPage());
    QCOMPARE(connection->pen().color(), QColor(180, 180, 180));
    COMPARE_ROUTE(connection->route(), (Route{clkConnector->scenePos(), tickConnector->scenePos()}));
    QVERIFY(clkConnector->isVisible() && tickConnector->isVisible());
    QVERIFY(clk->getConnections().isEmpty());

    connection->toggleOffPage();
    QCOMPARE(connection->endpoint1(), static_cast<ConnectionEndpoint*>(clk));
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
    QVERIFY(!connection->isOffPage());
    QCOMPARE(connection->pen().color(), QColor(Qt::black));
    COMPARE_ROUTE(connection->route(), normalRoute);
    QVERIFY(!clkConnector->isVisible());
    QCOMPARE(clk->connectCount(), 1);
    QCOMPARE(clk->disconnectCount(), 0);

    // Without connectors nothing moves.
    TestEndpoint* irq = boxes.cpu->addEndpoint("irq", QPointF(110, 60));
    GraphicsConnection* plain = boxes.connect(irq, tick);
    plain->toggleOffPage();
    QCOMPARE(plain->endpoint1(), static_cast<ConnectionEndpoint*>(irq));
    QVERIFY(!plain->isOffPage());
}

void tst_GraphicsConnection::findEndpointAt_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<qreal>("tolerance");
    QTest::addColumn<QString>("expected");

    QTest::newRow("inside one") << QPointF(100, 100) << 10.0 << "low";
    QTest::newRow("10 away from its edge") << QPointF(115, 100) << 10.0 << "low";
    QTest::newRow("just beyond the tolerance") << QPointF(115.5, 100) << 10.0 << "";
    QTest::newRow("nearer of two") << QPointF(100, 122) << 10.0 << "below";
    QTest::newRow("overlapping: the upper one in stacking order") << QPointF(300, 100) << 10.0 << "upper";
    QTest::newRow("no tolerance, on an edge") << QPointF(105, 100) << 0.0 << "low";
}

void tst_GraphicsConnection::findEndpointAt()
{
    QFETCH(QPointF, point);
    QFETCH(qreal, tolerance);
    QFETCH(QString, expected);

    QGraphicsScene scene;
    const QList<QPair<QString, QPointF>> placed{{"low", {100, 100}}, {"below", {100, 130}}, {"lower", {300, 100}},
        {"upper", {302, 100}}};
    for (const auto& entry : placed)
    {
        auto* endpoint = new TestEndpoint(entry.first);
        endpoint->setPos(entry.second);
        endpoint->setZValue(entry.first == "upper" ? 1 : 0);
        scene.addItem(endpoint);
    }
    scene.addRect(0, 0, 500, 500);

    ConnectionEndpoint* found = ::findEndpointAt(point, &scene, tolerance);
    QCOMPARE(found ? found->name() : QString(), expected);
    QCOMPARE(::findEndpointAt(point, nullptr, tolerance), nullptr);
}

void tst_GraphicsConnection::connectionPoint_data()
{
    QTest::addColumn<QPointF>("otherEnd");
    QTest::addColumn<bool>("offPage");
    QTest::addColumn<QPointF>("expected");

    QTest::newRow("nearest segment midpoint") << QPointF(90, 10) << false << QPointF(80, 25);
    QTest::newRow("equally near: the earlier") << QPointF(60, 12.5) << false << QPointF(40, 0);
    QTest::newRow("the null point: the route's ends") << QPointF(0, 0) << false << QPointF(0, 0);
    QTest::newRow("off-page: the route's ends") << QPointF(95, 45) << true << QPointF(100, 50);
}

void tst_GraphicsConnection::connectionPoint()
{
    QFETCH(QPointF, otherEnd);
    QFETCH(bool, offPage);
    QFETCH(QPointF, expected);

    TestDiagram diagram;
    GraphicsConnection connection(QPointF(0, 0), QVector2D(1, 0), QPointF(100, 50), QVector2D(-1, 0), &diagram);
    connection.setRoutingMode(offPage ? GraphicsConnection::ROUTING_MODE_OFFPAGE
                                      : GraphicsConnection::ROUTING_MODE_NORMAL);
    QCOMPARE(connection.connectionPoint(otherEnd), expected);
}

void tst_GraphicsConnection::followsMovedEnds()
{
    TwoBoxes boxes;
    TestEndpoint* out = boxes.cpu->addEndpoint("out", QPointF(110, 20));
    TestEndpoint* in = boxes.cpu->addEndpoint("in", QPointF(110, 60));
    GraphicsConnection* loop = boxes.connect(out, in);
    loop->setRoute(Route{{110, 20}, {150, 20}, {150, 60}, {110, 60}});

    // Both ends on one moved box: the route is translated, not rebuilt.
    boxes.cpu->setPos(0, 50);
    loop->updatePosition();
    COMPARE_ROUTE(loop->route(), (Route{{110, 70}, {150, 70}, {150, 110}, {110, 110}}));

    // One end moved across its stub: the other corners stay.
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, -50));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 40));
    GraphicsConnection* across = boxes.connect(clk, tick);
    COMPARE_ROUTE(across->route(), (Route{{110, 0}, {270, 0}, {270, 40}, {290, 40}}));
    boxes.timer->setPos(400, 20);
    across->updatePosition();
    COMPARE_ROUTE(across->route(), (Route{{110, 0}, {270, 0}, {270, 60}, {290, 60}}));

    // Moved to the other side: a fresh route, the free ends turned to face each other.
    boxes.timer->setPos(0, 300);
    across->updatePosition();
    QCOMPARE(across->route().first(), clk->scenePos());
    QCOMPARE(across->route().last(), tick->scenePos());
    QCOMPARE(clk->getDirection(), QVector2D(-1, 0));
    QCOMPARE(tick->getDirection(), QVector2D(1, 0));
}

void tst_GraphicsConnection::endUpdatePositionRecordsChangedRoutes()
{
    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 20));
    GraphicsConnection* connection = boxes.connect(clk, tick);
    const Route before = connection->route();

    QUndoCommand parent;
    connection->beginUpdatePosition();
    QCOMPARE(connection->endUpdatePosition(&parent), nullptr);

    connection->beginUpdatePosition();
    boxes.timer->setPos(400, 100);
    connection->updatePosition();
    const Route after = connection->route();
    QUndoCommand* command = connection->endUpdatePosition(&parent);
    QVERIFY(command);
    QCOMPARE(parent.childCount(), 1);
    QCOMPARE(parent.child(0), command);
    parent.undo();
    COMPARE_ROUTE(connection->route(), before);
    parent.redo();
    COMPARE_ROUTE(connection->route(), after);
}

void tst_GraphicsConnection::fixOverlapSkipsLinesOfTheSameEndpoint_data()
{
    QTest::addColumn<bool>("together");

    QTest::newRow("the line alone") << false;
    QTest::newRow("the line among others fixed together") << true;
}

void tst_GraphicsConnection::fixOverlapSkipsLinesOfTheSameEndpoint()
{
    QFETCH(bool, together);
    TwoBoxes boxes;
    TestEndpoint* clk = boxes.cpu->addEndpoint("clk", QPointF(110, 20));
    TestEndpoint* tick = boxes.timer->addEndpoint("tick", QPointF(-110, 60));
    TestEndpoint* irq = boxes.timer->addEndpoint("irq", QPointF(-110, 20));
    GraphicsConnection* moved = boxes.connect(clk, tick);
    const Route zigzag{{110, 20}, {200, 20}, {200, 60}, {290, 60}};
    moved->setRoute(zigzag);
    auto fix = [&]() {
        if (together)
        {
            GraphicsConnection::fixOverlaps({moved}, SharedTracks::linesOf(boxes.diagram));
        }
        else
        {
            moved->fixOverlap();
        }
    };

    // A line of the same endpoint on the same x is no obstacle.
    GraphicsConnection* sibling = boxes.connect(clk, irq);
    sibling->setRoute(Route{{110, 20}, {200, 0}, {200, 80}, {290, 20}});
    fix();
    COMPARE_ROUTE(moved->route(), zigzag);

    TestEndpoint* a = boxes.cpu->addEndpoint("a", QPointF(110, 70));
    TestEndpoint* b = boxes.timer->addEndpoint("b", QPointF(-110, 70));
    GraphicsConnection* unrelated = boxes.connect(a, b);
    unrelated->setRoute(Route{{110, 70}, {200, 70}, {200, 30}, {290, 30}});
    fix();
    COMPARE_ROUTE(moved->route(), (Route{{110, 20}, {210, 20}, {210, 60}, {290, 60}}));

    moved->setRoutingMode(GraphicsConnection::ROUTING_MODE_OFFPAGE);
    moved->setRoute(zigzag);
    fix();
    COMPARE_ROUTE(moved->route(), zigzag);
}

// Six lines between the two boxes, all on one vertical track and three on one horizontal one,
// two of them sharing an end: fixed together, each line ends where fixing the lines one after the
// other puts it, and no two lines of different ends share a stretch of track.
void tst_GraphicsConnection::fixOverlapsMovesEachLineAsFixOverlapWould()
{
    auto drawLines = [](TwoBoxes& boxes) {
        QList<GraphicsConnection*> lines;
        TestEndpoint* shared = boxes.cpu->addEndpoint("shared", QPointF(110, 20));
        for (int i = 0; i < 6; ++i)
        {
            TestEndpoint* from = i < 2 ? shared : boxes.cpu->addEndpoint(QString("out%1").arg(i), QPointF(110, 20 * i));
            TestEndpoint* to = boxes.timer->addEndpoint(QString("in%1").arg(i), QPointF(-110, 150 - 20 * i));
            GraphicsConnection* line = boxes.connect(from, to);
            const QPointF start = from->scenePos();
            const QPointF end = to->scenePos();
            // Three of them run along y 200 between two vertical segments.
            line->setRoute(i % 2 ? Route{start, {200, start.y()}, {200, end.y()}, end}
                                 : Route{start, {200, start.y()}, {200, 200}, {250, 200}, {250, end.y()}, end});
            lines.append(line);
        }
        return lines;
    };

    TwoBoxes oneByOne;
    const QList<GraphicsConnection*> fixedInTurn = drawLines(oneByOne);
    for (GraphicsConnection* line : fixedInTurn)
    {
        line->fixOverlap();
    }
    TwoBoxes together;
    const QList<GraphicsConnection*> fixedTogether = drawLines(together);
    GraphicsConnection::fixOverlaps(fixedTogether, fixedTogether);

    for (int i = 0; i < fixedInTurn.size(); ++i)
    {
        COMPARE_ROUTE(fixedTogether.at(i)->route(), fixedInTurn.at(i)->route());
    }
    QCOMPARE(SharedTracks::of(fixedTogether), QStringList());
}

QTEST_MAIN(tst_GraphicsConnection)

#include "tst_GraphicsConnection.moc"
