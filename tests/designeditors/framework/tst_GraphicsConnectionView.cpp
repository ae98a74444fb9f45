/*
 * Drives GraphicsConnection through an offscreen view and checks its routes, its attachments and
 * the pixels it paints. DiagramView holds the scene; a test adds endpoints and a connection with a
 * known route, sends a mouse drag, then compares the route and counts the recorded commands by
 * undoing them. Undo must restore the former state, and a redo after it the changed one. The
 * painting tests render the scene into an image and sample single pixels beside crossings, boxes
 * and free ends. QtTest runs a function that has a _data partner once for each row.
 */
#include "RouteText.h"
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QtTest>

namespace
{
// A diagram on an offscreen view that shows scene coordinates one to one. Endpoints stand off
// their boxes so that a press on a line's end reaches the line.
class DiagramView
{
public:
    // The view is larger than its 800 by 600 scene rect, and with top left alignment and no scroll
    // bars nothing shifts the scene, so tests can state mouse positions in scene coordinates. The
    // cpu box sits at x = -20: its endpoint at (120, 20) thus lands at (100, 20), where the routes
    // begin.
    DiagramView()
    {
        diagram.setSceneRect(0, 0, 800, 600);
        view.setSceneRect(0, 0, 800, 600);
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(820, 620);
        view.show();
        cpu->setPos(-20, 0);
        timer->setPos(300, 0);
        diagram.addItem(cpu);
        diagram.addItem(timer);
    }

    // The route is set last, so that a test starts from exactly the corners it names, whatever the
    // constructor laid out. This records no command: tests expect undoAll() to return 0 when
    // nothing was changed afterwards.
    GraphicsConnection* connect(ConnectionEndpoint* a, ConnectionEndpoint* b, const Route& route,
        const QString& name = QString())
    {
        auto* connection = new GraphicsConnection(a, b, true, name, QString(), &diagram);
        diagram.addItem(connection);
        connection->setRoute(route);
        return connection;
    }

    // Sends one press, one move and one release, so the whole distance is covered in a single
    // step. The move event is built by hand to report the left button as held while it names no
    // button as its cause, which is how Qt describes a drag.
    void drag(const QPointF& from, const QPointF& to)
    {
        QWidget* viewport = view.viewport();
        QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, view.mapFromScene(from));
        const QPoint target = view.mapFromScene(to);
        QMouseEvent move(QEvent::MouseMove, target, viewport->mapToGlobal(target), Qt::NoButton, Qt::LeftButton,
            Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, target);
    }

    // The number of commands recorded since the start: each one undone.
    int undoAll()
    {
        int count = 0;
        // Ends with every command undone, so the caller sees the starting state and can redo from
        // there. Where the count was 1, a single redo() brings the whole change back.
        while (diagram.provider()->canUndo())
        {
            diagram.provider()->undo();
            ++count;
        }
        return count;
    }

    // The order matters: the view is built on the diagram and must be destroyed before it. The
    // boxes belong to the scene once the constructor has added them, so nothing here deletes them.
    TestDiagram diagram;
    QGraphicsView view{&diagram};
    TestBox* cpu = TestBox::create("cpu_0");
    TestBox* timer = TestBox::create("timer_1");
};

// Source and target are both 400 by 400, so the scene point (x, y) is the pixel (x, y). Items
// beyond that area do not show.
QImage render(QGraphicsScene& scene)
{
    QImage image(400, 400, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    scene.render(&painter, QRectF(0, 0, 400, 400), QRectF(0, 0, 400, 400));
    return image;
}

// The colour is compared exactly, so a blended shade at a sampled pixel fails the test.
const QColor GREY(160, 160, 160);
}

class tst_GraphicsConnectionView : public QObject
{
    Q_OBJECT

private slots:
    void verticalSegmentKeepsItsDistance();
    void horizontalSegment_data();
    void horizontalSegment();
    void lockedOrAttachedSegmentsStay();
    void endDrop_data();
    void endDrop();
    void clickOnAnEndChangesNothing();
    void paintsCrossings();
    void crossingMarksFollowChanges_data();
    void crossingMarksFollowChanges();
};

void tst_GraphicsConnectionView::verticalSegmentKeepsItsDistance()
{
    DiagramView scene;
    TestEndpoint* clk = scene.cpu->addEndpoint("clk", QPointF(120, 20));
    TestEndpoint* tick = scene.timer->addEndpoint("tick", QPointF(-100, 220));
    const Route before{{100, 20}, {150, 20}, {150, 220}, {200, 220}};
    GraphicsConnection* connection = scene.connect(clk, tick, before);

    // The line ends at x = 200. A drag to 260 would carry the segment past that end, so it stops
    // at 180, which leaves a last segment of 20.
    scene.drag(QPointF(150, 120), QPointF(260, 120));
    const Route after{{100, 20}, {180, 20}, {180, 220}, {200, 220}};
    COMPARE_ROUTE(connection->route(), after);

    QCOMPARE(scene.undoAll(), 1);
    COMPARE_ROUTE(connection->route(), before);
    scene.diagram.provider()->redo();
    COMPARE_ROUTE(connection->route(), after);
}

void tst_GraphicsConnectionView::horizontalSegment_data()
{
    QTest::addColumn<qreal>("targetY");
    QTest::addColumn<qreal>("expectedY");

    // The dragged segment starts at y = 120 between corners at 20 and 220. A target of 215 counts
    // as 220 and 24 as 20; either would flatten a neighbouring segment to nothing, so the line
    // stays at 120. At 210 a piece of 10 remains, which is enough.
    QTest::newRow("free of its neighbours: follows") << 160.0 << 160.0;
    QTest::newRow("snapped onto the next corner's y: stays") << 215.0 << 120.0;
    QTest::newRow("snapped onto the previous corner's y: stays") << 24.0 << 120.0;
    QTest::newRow("10 from the next corner: follows") << 210.0 << 210.0;
}

void tst_GraphicsConnectionView::horizontalSegment()
{
    QFETCH(qreal, targetY);
    QFETCH(qreal, expectedY);

    DiagramView scene;
    TestEndpoint* clk = scene.cpu->addEndpoint("clk", QPointF(120, 20));
    TestEndpoint* tick = scene.timer->addEndpoint("tick", QPointF(0, 220));
    const Route before{{100, 20}, {150, 20}, {150, 120}, {250, 120}, {250, 220}, {300, 220}};
    GraphicsConnection* connection = scene.connect(clk, tick, before);

    scene.drag(QPointF(200, 120), QPointF(200, targetY));
    // The extra parentheses keep the commas of the braced list from splitting the macro's
    // arguments.
    COMPARE_ROUTE(connection->route(),
        (Route{{100, 20}, {150, 20}, {150, expectedY}, {250, expectedY}, {250, 220}, {300, 220}}));
    // An expected y of 120 means the drag was turned down, and then not even an empty command may
    // be recorded.
    QCOMPARE(scene.undoAll(), expectedY == 120.0 ? 0 : 1);
    COMPARE_ROUTE(connection->route(), before);
}

void tst_GraphicsConnectionView::lockedOrAttachedSegmentsStay()
{
    DiagramView scene;
    TestEndpoint* clk = scene.cpu->addEndpoint("clk", QPointF(120, 20));
    TestEndpoint* tick = scene.timer->addEndpoint("tick", QPointF(-100, 220));
    const Route before{{100, 20}, {150, 20}, {150, 220}, {200, 220}};
    GraphicsConnection* connection = scene.connect(clk, tick, before);

    // The first segment of an attached line is not dragged.
    scene.drag(QPointF(130, 20), QPointF(130, 60));
    COMPARE_ROUTE(connection->route(), before);

    scene.diagram.setProtection(true);
    // With protection on, the middle segment, which could otherwise be dragged, and the attached
    // end are both tried. The final count of 0 covers these two drags and the earlier one on the
    // first segment.
    scene.drag(QPointF(150, 120), QPointF(170, 120));
    scene.drag(QPointF(200, 220), QPointF(200, 320));
    COMPARE_ROUTE(connection->route(), before);
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
    QCOMPARE(scene.undoAll(), 0);
}

void tst_GraphicsConnectionView::endDrop_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("attached");

    QTest::newRow("onto a free endpoint: attached, one command") << "free" << true;
    QTest::newRow("mended: onto nothing, put back") << "nothing" << false;
    QTest::newRow("onto an exclusive endpoint in use: put back") << "exclusive" << false;
    QTest::newRow("onto an endpoint that refuses: put back") << "refusing" << false;
    QTest::newRow("mended: onto the endpoint of its other end: put back") << "own" << false;
}

// Mended: an end dropped where it cannot attach no longer leaves the connection without ends, and
// the undo of one that attached brings back the former ends, not only the route. As a line drawn
// anew, a line never joins an endpoint to itself.
void tst_GraphicsConnectionView::endDrop()
{
    QFETCH(QString, target);
    QFETCH(bool, attached);

    DiagramView scene;
    TestEndpoint* clk = scene.cpu->addEndpoint("clk", QPointF(120, 20));
    TestEndpoint* tick = scene.timer->addEndpoint("tick", QPointF(-100, 220));
    TestEndpoint::Options exclusive;
    exclusive.exclusive = true;
    TestEndpoint* irq = scene.timer->addEndpoint("irq", QPointF(-100, 320), exclusive);
    if (target == "exclusive")
    {
        TestEndpoint* other = scene.timer->addEndpoint("other", QPointF(100, 320));
        // Takes up irq before the tested line exists, so that the later drop finds the exclusive
        // endpoint in use.
        scene.connect(irq, other, Route{{200, 320}, {400, 320}});
    }
    irq->setRefusing(target == "refusing");
    const Route before{{100, 20}, {150, 20}, {150, 220}, {200, 220}};
    GraphicsConnection* connection = scene.connect(clk, tick, before, "bus_a");

    // The points match the endpoints in the scene: timer at x = 300 puts irq at (200, 320), and
    // (100, 20) is clk, the line's own other end. Nothing lies at (200, 420). The free, exclusive
    // and refusing rows all drop on irq and differ only in its state.
    const QPointF dropped = target == "nothing" ? QPointF(200, 420)
        : target == "own"                        ? QPointF(100, 20)
                                                 : QPointF(200, 320);
    scene.drag(QPointF(200, 220), dropped);
    if (!attached)
    {
        QCOMPARE(connection->endpoint1(), static_cast<ConnectionEndpoint*>(clk));
        QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
        // The endpoint's own list is checked as well as the line's pointer: the two must agree,
        // with the line listed exactly once.
        QCOMPARE(tick->getConnections(), QList<GraphicsConnection*>{connection});
        COMPARE_ROUTE(connection->route(), before);
        QCOMPARE(connection->name(), QString("bus_a"));
        QCOMPARE(scene.undoAll(), 0);
        return;
    }

    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(irq));
    // Attaching to another endpoint replaces the given name with one built from both boxes and
    // endpoints. The name is therefore part of what undo has to restore.
    QCOMPARE(connection->name(), QString("cpu_0_clk_to_timer_1_irq"));
    // Only the last point is fixed by the drop. The full route is kept to compare with what redo
    // produces.
    const Route after = connection->route();
    QCOMPARE(after.last(), QPointF(200, 320));
    QVERIFY(tick->getConnections().isEmpty());

    QCOMPARE(scene.undoAll(), 1);
    QCOMPARE(connection->endpoint1(), static_cast<ConnectionEndpoint*>(clk));
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
    QCOMPARE(tick->getConnections(), QList<GraphicsConnection*>{connection});
    QVERIFY(irq->getConnections().isEmpty());
    COMPARE_ROUTE(connection->route(), before);
    QCOMPARE(connection->name(), QString("bus_a"));

    scene.diagram.provider()->redo();
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(irq));
    COMPARE_ROUTE(connection->route(), after);
    QCOMPARE(connection->name(), QString("cpu_0_clk_to_timer_1_irq"));
}

void tst_GraphicsConnectionView::clickOnAnEndChangesNothing()
{
    DiagramView scene;
    TestEndpoint* clk = scene.cpu->addEndpoint("clk", QPointF(120, 20));
    TestEndpoint* tick = scene.timer->addEndpoint("tick", QPointF(-100, 220));
    const Route before{{100, 20}, {150, 20}, {150, 220}, {200, 220}};
    GraphicsConnection* connection = scene.connect(clk, tick, before, "bus_a");

    // Press and release at the same point on the end. Had this counted as a new attachment, the
    // name would have been replaced as in endDrop(); instead the click only selects the line.
    scene.drag(QPointF(200, 220), QPointF(200, 220));
    QCOMPARE(connection->name(), QString("bus_a"));
    QCOMPARE(connection->endpoint2(), static_cast<ConnectionEndpoint*>(tick));
    QVERIFY(connection->isSelected());
    QCOMPARE(scene.undoAll(), 0);
}

void tst_GraphicsConnectionView::paintsCrossings()
{
    TestDiagram diagram;
    // These endpoints have no box as parent, so their position is already the scene position the
    // routes use.
    auto endpointAt = [&diagram](const QPointF& position) {
        auto* endpoint = new TestEndpoint("e");
        endpoint->setPos(position);
        diagram.addItem(endpoint);
        return endpoint;
    };
    auto connect = [&diagram](ConnectionEndpoint* a, ConnectionEndpoint* b, const Route& route) {
        auto* connection = new GraphicsConnection(a, b, true, QString(), QString(), &diagram);
        diagram.addItem(connection);
        connection->setRoute(route);
        return connection;
    };

    // Unrelated lines crossing at (100, 100): the vertical one gets grey gaps.
    connect(endpointAt({20, 100}), endpointAt({180, 100}), Route{{20, 100}, {180, 100}});
    connect(endpointAt({100, 20}), endpointAt({100, 180}), Route{{100, 20}, {100, 180}});
    // Two lines of one endpoint crossing at (300, 100): a junction dot.
    TestEndpoint* shared = endpointAt({220, 100});
    connect(shared, endpointAt({380, 100}), Route{{220, 100}, {380, 100}});
    connect(shared, endpointAt({380, 140}), Route{{220, 100}, {220, 60}, {300, 60}, {300, 140}, {380, 140}});
    // A line through a box, and a line whose ends are free.
    TestBox* box = TestBox::create("cpu_0", QPointF(200, 220));
    diagram.addItem(box);
    connect(endpointAt({20, 260}), endpointAt({380, 260}), Route{{20, 260}, {380, 260}});
    auto* loose = new GraphicsConnection(QPointF(40, 360), QVector2D(1, 0), QPointF(160, 360), QVector2D(-1, 0),
        &diagram);
    diagram.addItem(loose);

    const QImage image = render(diagram);
    // The horizontal line runs through unbroken, black at (100, 100) and (93, 100). The vertical
    // one is grey 7 above and below the crossing and black again 20 above it. White at (102, 102)
    // shows that unrelated lines get no junction dot.
    QCOMPARE(image.pixelColor(100, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(100, 93), GREY);
    QCOMPARE(image.pixelColor(100, 107), GREY);
    QCOMPARE(image.pixelColor(100, 80), QColor(Qt::black));
    QCOMPARE(image.pixelColor(93, 100), QColor(Qt::black));
    QCOMPARE(image.pixelColor(102, 102), QColor(Qt::white));

    // (302, 102) lies 2 off both lines, so the dot is what makes it black. Lines that share an
    // endpoint leave no gap either: 7 above the crossing the vertical piece is still black.
    QCOMPARE(image.pixelColor(302, 102), QColor(Qt::black));
    QCOMPARE(image.pixelColor(300, 93), QColor(Qt::black));

    // The line is grey where it passes the box and black well before it.
    QCOMPARE(image.pixelColor(200, 260), GREY);
    QCOMPARE(image.pixelColor(60, 260), QColor(Qt::black));

    // Each sample lies 2 left of and 2 above a free end, off the line itself, so the red comes
    // from the mark at the end.
    QCOMPARE(image.pixelColor(38, 358), QColor(Qt::red));
    QCOMPARE(image.pixelColor(158, 358), QColor(Qt::red));
    QCOMPARE(image.pixelColor(100, 360), QColor(Qt::black));
}

void tst_GraphicsConnectionView::crossingMarksFollowChanges_data()
{
    QTest::addColumn<QString>("change");
    // Where the vertical line shows grey before and after the change, and where black after it.
    QTest::addColumn<QPoint>("greyBefore");
    QTest::addColumn<QPoint>("greyAfter");
    QTest::addColumn<QPoint>("blackAfter");

    // Samples sit 7 above a crossing: 93 for the line at y = 100, 113 once it is dragged to 120,
    // 133 once it runs straight at 140. A null greyAfter means that no grey is expected anywhere.
    // The box row samples inside the moved box and above it.
    QTest::newRow("the crossing line is dragged down") << "drag" << QPoint(100, 93) << QPoint(100, 113)
                                                       << QPoint(100, 93);
    QTest::newRow("the crossing line takes another route") << "route" << QPoint(100, 93) << QPoint(100, 133)
                                                           << QPoint(100, 93);
    QTest::newRow("the crossing line goes") << "remove" << QPoint(100, 93) << QPoint() << QPoint(100, 93);
    QTest::newRow("a box moves under the line") << "box" << QPoint(100, 93) << QPoint(100, 240)
                                                << QPoint(100, 180);
}

// The marks are kept between paints: a change to the other line, a box or the ends shows on the
// next paint of the line that did not change.
void tst_GraphicsConnectionView::crossingMarksFollowChanges()
{
    QFETCH(QString, change);
    QFETCH(QPoint, greyBefore);
    QFETCH(QPoint, greyAfter);
    QFETCH(QPoint, blackAfter);

    DiagramView scene;
    auto endpointAt = [&scene](const QPointF& position) {
        auto* endpoint = new TestEndpoint("e");
        endpoint->setPos(position);
        scene.diagram.addItem(endpoint);
        return endpoint;
    };
    // The vertical line is added first here and second in paintsCrossings(), yet it takes the gaps
    // in both: the order of adding does not decide which line is broken.
    scene.connect(endpointAt({100, 20}), endpointAt({100, 380}), Route{{100, 20}, {100, 380}});
    // Its middle segment crosses the vertical line at (100, 100).
    GraphicsConnection* crossing = scene.connect(endpointAt({20, 140}), endpointAt({200, 140}),
        Route{{20, 140}, {40, 140}, {40, 100}, {180, 100}, {180, 140}, {200, 140}});
    // Beyond the rendered 400 by 400 area, so that the box marks no line until the "box" row moves
    // it.
    scene.cpu->setPos(500, 300);

    // This first paint is needed to fill the kept marks. Without it the second would compute them
    // afresh and could not show a stale one.
    const QImage before = render(scene.diagram);
    QCOMPARE(before.pixelColor(greyBefore), GREY);
    QCOMPARE(before.pixelColor(100, 240), QColor(Qt::black));

    if (change == "drag")
    {
        // Grabs the middle segment at x = 140, clear of the crossing at x = 100. The route is
        // checked at once, so a drag that missed fails here and not as a puzzling pixel.
        scene.drag(QPointF(140, 100), QPointF(140, 120));
        QCOMPARE(crossing->route().at(3), QPointF(180, 120));
    }
    else if (change == "route")
    {
        crossing->setRoute(Route{{20, 140}, {200, 140}});
    }
    else if (change == "remove")
    {
        // removeItem() hands the item back to the caller, who then has to delete it.
        scene.diagram.removeItem(crossing);
        delete crossing;
    }
    else if (change == "box")
    {
        scene.cpu->setPos(100, 200);
    }

    const QImage after = render(scene.diagram);
    if (!greyAfter.isNull())
    {
        QCOMPARE(after.pixelColor(greyAfter), GREY);
    }
    QCOMPARE(after.pixelColor(blackAfter), QColor(Qt::black));
}

// Supplies main() with the application object that the view and its events need.
QTEST_MAIN(tst_GraphicsConnectionView)

#include "tst_GraphicsConnectionView.moc"
