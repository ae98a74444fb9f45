/*
 * Sends synthetic mouse and key events to a diagram shown in a view and checks the endpoints,
 * connections, selection, cursor and undo stack that result. A fresh scene per test keeps the
 * diagram's state apart, while the scripted dialogs and the override cursor are shared by the
 * whole application and are reset around each test. Box positions and pointer positions are tied
 * together: an endpoint lies 110 beside and 40 below its box's position, and the literal points in
 * the tests follow from that. The last test calls the diagram directly and needs no view.
 */
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestColumn.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "designeditors/diagramkit/TestOffPageConnector.h"
#include "support/ScriptedUserDialogs.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QAction>
#include <QGraphicsView>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

// Lets a DrawMode be held in a QVariant, the form in which QSignalSpy keeps the arguments of a
// signal.
Q_DECLARE_METATYPE(DrawMode)

namespace
{
// The identity of the component that owns the design, for the tests that call setDesign. No
// document of this name is loaded here.
const VLNV TOP(VLNV::COMPONENT, "corvena.org", "test", "top", "1.0");

// Two columns of components at x 0..299 and 300..599 and one of interfaces from 600; boxes with an
// endpoint on their left and right edges (each with an off-page connector 30 above it). The view's
// pixels are scene units from the origin.
struct DrawingScene
{
    DrawingScene()
    {
        diagram.setSceneRect(0, 0, 1200, 900);
        // A view centres a scene smaller than itself by default. Aligned to the top left, and
        // larger than the scene rectangle so that nothing scrolls, it keeps pixel and scene
        // coordinates equal.
        view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        view.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view.resize(1220, 920);
        diagram.addColumn(QSharedPointer<ColumnDesc>::create("A", ColumnTypes::COMPONENTS, ColumnTypes::COMPONENT, 299));
        diagram.addColumn(QSharedPointer<ColumnDesc>::create("B", ColumnTypes::COMPONENTS, ColumnTypes::COMPONENT, 299));
        // This column ends near x 899, which leaves the scene from there to 1200 free of columns
        // for presses outside them.
        diagram.addColumn(QSharedPointer<ColumnDesc>::create("IO", ColumnTypes::IO, ColumnTypes::INTERFACE, 299));
        // Qt holds back the resize event of a hidden widget until it is shown, so the view is
        // shown and exposed before any test sends it events.
        view.show();
        QTest::qWaitForWindowExposed(&view);
    }

    // A box on the scene (not in a column) at the position, its endpoints at x -110 and 110, y 40.
    TestBox* box(const QString& name, const QPointF& position)
    {
        TestBox* box = TestBox::create(name, position);
        // Qt ignores setSelected on an item without this flag, and the selection tests rely on it.
        box->setFlag(QGraphicsItem::ItemIsSelectable);
        // The scene takes ownership, so the pointer given back is valid only as long as the
        // DrawingScene.
        diagram.addItem(box);
        TestEndpoint::Options options;
        options.offPageConnector = true;
        // For a box at (150, 100) this gives "in" at (40, 140) and "out" at (260, 140); for one at
        // (550, 100), "in" is at (440, 140). The tests press at these points, so a change of the
        // offsets must be carried into them.
        box->addEndpoint("in", QPointF(-110, 40), options);
        box->addEndpoint("out", QPointF(110, 40), options);
        return box;
    }

    // The first endpoint of that name wins, and null comes back when there is none. The callers
    // use the result unchecked, so a misspelt name crashes the test. The cast requires that the
    // box has endpoints of the type TestEndpoint only.
    static TestEndpoint* endpoint(TestBox* box, const QString& name)
    {
        for (ConnectionEndpoint* endpoint : box->getEndpoints())
        {
            if (endpoint->name() == name)
            {
                return static_cast<TestEndpoint*>(endpoint);
            }
        }
        return nullptr;
    }

    // The event is handled before sendEvent returns, so a test can check the diagram right after
    // the call. As in Qt's own events, button is the one that changed and buttons are those held
    // afterwards: a release of the left button has LeftButton and then NoButton.
    void send(QEvent::Type type, const QPointF& scenePoint, Qt::MouseButton button, Qt::MouseButtons buttons,
        Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        const QPoint point = view.mapFromScene(scenePoint);
        QMouseEvent event(type, point, view.viewport()->mapToGlobal(point), button, buttons, modifiers);
        QApplication::sendEvent(view.viewport(), &event);
    }
    void hover(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::NoButton, m); }
    void press(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) { send(QEvent::MouseButtonPress, p, Qt::LeftButton, Qt::LeftButton, m); }
    // Unlike hover, this reports the left button as held, which makes it a drag between press and
    // release.
    void move(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) { send(QEvent::MouseMove, p, Qt::NoButton, Qt::LeftButton, m); }
    void release(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier) { send(QEvent::MouseButtonRelease, p, Qt::LeftButton, Qt::NoButton, m); }
    // Sends the press alone, with neither a release nor a context menu event, so tests that want
    // the menu call createContextMenu themselves.
    void rightPress(const QPointF& p) { send(QEvent::MouseButtonPress, p, Qt::RightButton, Qt::RightButton); }
    void click(const QPointF& p, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        // The pointer arrives before the button goes down, as with a real mouse, so the diagram
        // can update its highlight and the loose end of a line first.
        hover(p, m);
        press(p, m);
        release(p, m);
    }

    // Looks through all items of the scene, so a line still being drawn is counted too. A test
    // that may have one must subtract it.
    QList<GraphicsConnection*> connections()
    {
        QList<GraphicsConnection*> found;
        for (QGraphicsItem* item : diagram.items())
        {
            if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
            {
                found.append(connection);
            }
        }
        return found;
    }

    // Declared before the view, which takes its address at construction and is destroyed before
    // it.
    TestDiagram diagram;
    QGraphicsView view {&diagram};
};

// Counts by undoing everything, then redoes it, so the design ends with all steps applied. Steps
// that were already undone before the call are not counted but are redone as well.
int undoSteps(GenericEditProvider& provider)
{
    int steps = 0;
    while (provider.canUndo())
    {
        provider.undo();
        ++steps;
    }
    // A caller may go on from the finished state: the off-page test calls undo() once after the
    // count and expects its change to be taken back.
    while (provider.canRedo())
    {
        provider.redo();
    }
    return steps;
}
}

// The drawing tools, the replacement of instances, the selection rules and the context menu of a
// component design diagram, driven by mouse and keys through a view.
class tst_ComponentDesignDiagram : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order of declaration. A slot ending in _data only
    // supplies the rows for the test of the same name, initTestCase runs once, and init and
    // cleanup run around every row.
    void initTestCase();
    void init();
    void cleanup();

    void drawsConnectionByTwoPresses();
    void pressNeedsEndpointWithinTolerance_data();
    void pressNeedsEndpointWithinTolerance();
    void temporaryEndSnapsToGrid();
    void refusedEndKeepsTheStart();
    void shiftConnectsOffPageConnectors();
    void shiftReleaseHidesUnusedConnector();
    void offPageConnectorToEndpointJoinsConnectors();
    void rightClickCancelsDrawing();
    void toolsAct_data();
    void toolsAct();
    void lockedToolsDoNothing();
    void dragMovesOnlyASingleSelection();
    void altDragReplaces_data();
    void altDragReplaces();
    void togglesOffPageWithUndoStep();
    void selectedConnectionComesForward();
    void contextMenu();
    void contextMenuOnlyAfterRightPressInSelect();
    void openInstanceDesign_data();
    void openInstanceDesign();
};

void tst_ComponentDesignDiagram::initTestCase()
{
    // Done once before any test, so that the type is known by the time a spy connects to a signal.
    qRegisterMetaType<DrawMode>();
}

void tst_ComponentDesignDiagram::init()
{
    // The scripted dialogs are one shared object, so an unused answer or a recorded request would
    // otherwise reach the next test, and altDragReplaces counts the requests.
    ScriptedUserDialogs::current().reset();
}

void tst_ComponentDesignDiagram::cleanup()
{
    // A failed check returns from the test at once, possibly in the middle of a drag that has set
    // a cursor. Override cursors form a stack in the application, so the loop removes them until
    // none is left.
    while (QApplication::overrideCursor())
    {
        QApplication::restoreOverrideCursor();
    }
}

void tst_ComponentDesignDiagram::drawsConnectionByTwoPresses()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    TestBox* timer = scene.box("timer", QPointF(550, 100));
    TestEndpoint* out = DrawingScene::endpoint(cpu, "out");
    TestEndpoint* in = DrawingScene::endpoint(timer, "in");
    scene.diagram.setMode(MODE_CONNECT);

    // The "out" endpoint of cpu: 150 + 110 and 100 + 40.
    scene.hover(QPointF(260, 140));
    QCOMPARE(scene.diagram.getHighlightedEndpoint(), out);
    QCOMPARE(out->pen().color(), QColor(Qt::blue));
    scene.press(QPointF(260, 140));
    QCOMPARE(scene.diagram.getStartEndpoint(), out);
    QVERIFY(scene.diagram.getTemporaryConnection());
    // Every visible endpoint but the start may end the line; hidden connectors may not.
    QCOMPARE(scene.diagram.getPotentialEndpoints().size(), 3);
    // The colours tell the states apart: magenta for an endpoint that may end the line, blue for
    // the one under the pointer, and black again once the line is finished.
    QCOMPARE(in->pen().color(), QColor(Qt::magenta));

    scene.hover(QPointF(440, 140));
    QCOMPARE(scene.diagram.getHighlightedEndpoint(), in);
    QCOMPARE(in->pen().color(), QColor(Qt::blue));
    // Hovering already attaches the loose end to the endpoint; the press that follows makes the
    // connection permanent.
    QCOMPARE(scene.diagram.getTemporaryConnection()->endpoint2(), in);
    scene.press(QPointF(440, 140));

    // The finished line also ends the gesture: neither the temporary line nor the start is carried
    // over to the next press.
    QVERIFY(!scene.diagram.getTemporaryConnection());
    QVERIFY(!scene.diagram.getStartEndpoint());
    // Exactly one, so the temporary line has not stayed on the scene beside the real one.
    QCOMPARE(scene.connections().size(), 1);
    GraphicsConnection* connection = scene.connections().first();
    QCOMPARE(connection->endpoint1(), out);
    QCOMPARE(connection->endpoint2(), in);
    QCOMPARE(in->getConnections().size(), 1);
    QCOMPARE(in->pen().color(), QColor(Qt::black));
    // Counted last, because the count undoes and redoes the connection, while the checks above
    // look at it as first drawn.
    QCOMPARE(undoSteps(*scene.diagram.provider()), 1);
}

void tst_ComponentDesignDiagram::pressNeedsEndpointWithinTolerance_data()
{
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<bool>("started");
    // The endpoint's outline spans x 255..265.
    QTest::newRow("on the endpoint") << QPointF(260, 140) << true;
    // The right edge is at 265, and 265 + 10 = 275 still starts a line: the limit is inclusive.
    // The next whole pixel, 276, is 11 away and is refused.
    QTest::newRow("10 from its edge") << QPointF(275, 140) << true;
    QTest::newRow("11 from its edge") << QPointF(276, 140) << false;
}

void tst_ComponentDesignDiagram::pressNeedsEndpointWithinTolerance()
{
    QFETCH(QPointF, point);
    DrawingScene scene;
    scene.box("cpu", QPointF(150, 100));
    scene.diagram.setMode(MODE_CONNECT);

    // No hover comes first, so the press has to find the endpoint by itself and cannot rely on an
    // earlier highlight.
    scene.press(point);

    QTEST(scene.diagram.getTemporaryConnection() != nullptr, "started");
}

void tst_ComponentDesignDiagram::temporaryEndSnapsToGrid()
{
    DrawingScene scene;
    scene.box("cpu", QPointF(150, 100));
    scene.diagram.setMode(MODE_CONNECT);
    scene.press(QPointF(260, 140));

    // From (23, 37) x goes down to 20 and y goes up to 40, which shows that the end is rounded to
    // the nearest grid point and not cut off.
    scene.hover(QPointF(23, 37));

    QCOMPARE(scene.diagram.getTemporaryConnection()->route().last(), QPointF(20, 40));
    QVERIFY(!scene.diagram.getTemporaryConnection()->endpoint2());
}

// A refused end differs from a cancelled drawing: here the start survives, while a right click
// clears it along with the line.
void tst_ComponentDesignDiagram::refusedEndKeepsTheStart()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    scene.diagram.setMode(MODE_CONNECT);
    scene.click(QPointF(260, 140));

    // The box's own start cannot be the end; the press drops the line but keeps the start.
    scene.click(QPointF(260, 140));
    QVERIFY(!scene.diagram.getTemporaryConnection());
    QCOMPARE(scene.diagram.getStartEndpoint(), DrawingScene::endpoint(cpu, "out"));
    QVERIFY(scene.connections().isEmpty());
    // A refusal must leave no undo step behind, or the user would undo something that never
    // changed the design.
    QVERIFY(!scene.diagram.provider()->canUndo());
}

// With Shift held, a click on an endpoint takes its off-page connector instead, and the start is
// kept after each connection, so one start serves several targets in turn.
void tst_ComponentDesignDiagram::shiftConnectsOffPageConnectors()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    QList<TestBox*> targets{scene.box("t0", QPointF(550, 100)), scene.box("t1", QPointF(550, 300)),
        scene.box("t2", QPointF(550, 500))};
    scene.diagram.setMode(MODE_CONNECT);
    ConnectionEndpoint* start = DrawingScene::endpoint(cpu, "out")->getOffPageConnector();

    scene.click(QPointF(260, 140), Qt::ShiftModifier);
    QCOMPARE(scene.diagram.getStartEndpoint(), start);
    QVERIFY(start->isVisible());
    for (TestBox* target : targets)
    {
        // The "in" endpoint of the target; for t1 at (550, 300) this is (440, 340).
        scene.click(target->pos() + QPointF(-110, 40), Qt::ShiftModifier);
    }

    // After the last click a new line from the same start may already hang on the pointer. It is
    // among the connections found, so four items with a temporary line mean three real ones.
    QCOMPARE(scene.connections().size() - (scene.diagram.getTemporaryConnection() ? 1 : 0), 3);
    for (TestBox* target : targets)
    {
        ConnectionEndpoint* connector = DrawingScene::endpoint(target, "in")->getOffPageConnector();
        QCOMPARE(connector->getConnections().size(), 1);
        QCOMPARE(connector->getConnections().first()->endpoint1(), start);
    }
    QCOMPARE(undoSteps(*scene.diagram.provider()), 3);

    // Sent to the scene itself, so the test does not depend on the view having the keyboard focus.
    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&scene.diagram, &shiftUp);
    QVERIFY(!scene.diagram.getTemporaryConnection());
    // The connector stays visible because it now carries connections; the next test shows the
    // opposite case.
    QVERIFY(start->isVisible());
    QCOMPARE(scene.diagram.getInteractionState(), int(DesignDiagram::STATE_IDLE));
}

void tst_ComponentDesignDiagram::shiftReleaseHidesUnusedConnector()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    scene.diagram.setMode(MODE_CONNECT);
    ConnectionEndpoint* start = DrawingScene::endpoint(cpu, "out")->getOffPageConnector();
    scene.click(QPointF(260, 140), Qt::ShiftModifier);
    QVERIFY(start->isVisible());

    QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
    QApplication::sendEvent(&scene.diagram, &shiftUp);

    // Only the Shift click had made this connector visible. Released without a connection, it has
    // to disappear again and must not remain as the start.
    QVERIFY(!start->isVisible());
    QVERIFY(!scene.diagram.getStartEndpoint());
    QVERIFY(scene.connections().isEmpty());
}

void tst_ComponentDesignDiagram::offPageConnectorToEndpointJoinsConnectors()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    TestBox* timer = scene.box("timer", QPointF(550, 100));
    ConnectionEndpoint* connector = DrawingScene::endpoint(cpu, "out")->getOffPageConnector();
    // A connector is hidden until it is used, and a hidden item cannot be hit by the click below.
    connector->show();
    scene.diagram.setMode(MODE_CONNECT);

    scene.click(connector->scenePos());
    // A plain click on the ordinary endpoint, without Shift. Since the line began at an off-page
    // connector, it ends at the connector of this endpoint and not at the endpoint itself.
    scene.click(QPointF(440, 140));

    QCOMPARE(scene.connections().size(), 1);
    QCOMPARE(scene.connections().first()->endpoint1(), connector);
    QCOMPARE(scene.connections().first()->endpoint2(), DrawingScene::endpoint(timer, "in")->getOffPageConnector());
}

void tst_ComponentDesignDiagram::rightClickCancelsDrawing()
{
    DrawingScene scene;
    scene.box("cpu", QPointF(150, 100));
    scene.diagram.setMode(MODE_CONNECT);
    // Created after the change to the connect mode, so the single signal counted below is the
    // return to the select mode.
    QSignalSpy modes(&scene.diagram, &DesignDiagram::modeChanged);
    scene.click(QPointF(260, 140));
    QVERIFY(scene.diagram.getTemporaryConnection());

    // The point is on empty space: the cancel does not depend on what lies under the pointer.
    scene.rightPress(QPointF(500, 500));

    QVERIFY(!scene.diagram.getTemporaryConnection());
    QVERIFY(!scene.diagram.getStartEndpoint());
    QVERIFY(scene.connections().isEmpty());
    QCOMPARE(scene.diagram.getMode(), MODE_SELECT);
    QCOMPARE(modes.count(), 1);
    QCOMPARE(scene.diagram.getInteractionState(), int(DesignDiagram::STATE_IDLE));
}

void tst_ComponentDesignDiagram::toolsAct_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QPointF>("point");
    QTest::addColumn<int>("interfaces");
    QTest::addColumn<int>("drafts");
    QTest::addColumn<int>("notes");

    // The x positions pick the column: 700 lies in the interface column, 100 in the first
    // component column, and 1100 beyond the last one. Each row also expects zero for the other
    // tools, so a tool that does too much fails as well.
    QTest::newRow("interface in an interface column") << int(MODE_INTERFACE) << QPointF(700, 400) << 1 << 0 << 0;
    QTest::newRow("interface in a component column") << int(MODE_INTERFACE) << QPointF(100, 400) << 0 << 0 << 0;
    QTest::newRow("interface outside the columns") << int(MODE_INTERFACE) << QPointF(1100, 400) << 0 << 0 << 0;
    QTest::newRow("draft") << int(MODE_DRAFT) << QPointF(100, 400) << 0 << 1 << 0;
    QTest::newRow("sticky note") << int(MODE_STICKY_NOTE) << QPointF(100, 400) << 0 << 0 << 1;
}

void tst_ComponentDesignDiagram::toolsAct()
{
    QFETCH(int, mode);
    QFETCH(QPointF, point);
    DrawingScene scene;
    // The mode travels through the test data as an int and is turned back into the enum here.
    scene.diagram.setMode(DrawMode(mode));

    scene.press(point);

    QTEST(scene.diagram.topLevelInterfaces.size(), "interfaces");
    QTEST(scene.diagram.drafts.size(), "drafts");
    // Interfaces and drafts are read from lists of the test diagram, whereas notes are real items
    // that have to be counted on the scene by their type.
    int notes = 0;
    for (QGraphicsItem* item : scene.diagram.items())
    {
        notes += item->type() == StickyNote::Type ? 1 : 0;
    }
    QTEST(notes, "notes");
}

void tst_ComponentDesignDiagram::lockedToolsDoNothing()
{
    DrawingScene scene;
    scene.box("cpu", QPointF(150, 100));
    // The protection is set before any tool is chosen, so the tools can still be selected and only
    // their presses must have no effect.
    scene.diagram.setProtection(true);
    for (DrawMode mode : {MODE_CONNECT, MODE_INTERFACE, MODE_DRAFT, MODE_TOGGLE_OFFPAGE, MODE_STICKY_NOTE})
    {
        scene.diagram.setMode(mode);
        // The connect tool is pressed on the "out" endpoint and the interface tool in its own
        // column, places where both act in an unlocked diagram. A press on empty space would prove
        // nothing for them.
        scene.press(mode == MODE_CONNECT ? QPointF(260, 140) : QPointF(700, 400));
    }
    QVERIFY(!scene.diagram.getTemporaryConnection());
    QVERIFY(scene.diagram.topLevelInterfaces.isEmpty());
    QVERIFY(scene.diagram.drafts.isEmpty());
    QVERIFY(!scene.diagram.provider()->canUndo());
}

void tst_ComponentDesignDiagram::dragMovesOnlyASingleSelection()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    TestBox* timer = scene.box("timer", QPointF(550, 100));
    cpu->setSelected(true);
    timer->setSelected(true);

    // Control keeps both boxes selected during the drag. The pointer travels 200 down, yet neither
    // box may move.
    scene.press(QPointF(150, 120), Qt::ControlModifier);
    scene.move(QPointF(150, 320), Qt::ControlModifier);
    scene.release(QPointF(150, 320), Qt::ControlModifier);
    QCOMPARE(cpu->pos(), QPointF(150, 100));
    QCOMPARE(timer->pos(), QPointF(550, 100));

    // The same drag again, now with cpu alone: its y goes from 100 to 300, which is the full way
    // of the pointer, and timer stays.
    scene.diagram.clearSelection();
    scene.hover(QPointF(150, 120));
    scene.press(QPointF(150, 120));
    scene.move(QPointF(150, 320));
    scene.release(QPointF(150, 320));
    QCOMPARE(cpu->pos(), QPointF(150, 300));
    QCOMPARE(timer->pos(), QPointF(550, 100));
}

void tst_ComponentDesignDiagram::altDragReplaces_data()
{
    // An empty target stands for empty space. The column asked says whether a question is
    // expected; in rows where it is false the answer is never used, so its 0 has no meaning.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("replacements");

    QTest::newRow("onto another instance, Yes") << "timer" << true << int(QMessageBox::Yes) << 1;
    QTest::newRow("onto another instance, No") << "timer" << true << int(QMessageBox::No) << 0;
    QTest::newRow("onto itself") << "cpu" << false << 0 << 0;
    QTest::newRow("onto empty space") << "" << false << 0 << 0;
    QTest::newRow("into a column not for components") << "io" << false << 0 << 0;
}

void tst_ComponentDesignDiagram::altDragReplaces()
{
    QFETCH(QString, target);
    QFETCH(bool, asked);
    QFETCH(int, answer);
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    // Unlike in the other tests, timer is at x 450, inside the second component column, and io at
    // 750, inside the interface column. The position decides whether a box is a valid target.
    TestBox* timer = scene.box("timer", QPointF(450, 100));
    TestBox* io = scene.box("io", QPointF(750, 100));
    // Each point lies 50 below the position of its box and so hits the box; the empty key leads to
    // (450, 600), below all of them.
    const QMap<QString, QPointF> points{{"cpu", QPointF(150, 150)}, {"timer", QPointF(450, 150)},
        {"io", QPointF(750, 150)}, {"", QPointF(450, 600)}};
    if (asked)
    {
        // The answer must be queued before the drag, because the question is asked while the
        // release is being handled. In the other rows none is queued, as no question may appear.
        ScriptedUserDialogs::current().answerButton(QMessageBox::StandardButton(answer));
    }

    scene.press(QPointF(150, 150), Qt::AltModifier);
    // The press alone enters the replace state. The pointer is still over the dragged box, which
    // is no valid target, hence the forbidden cursor.
    QCOMPARE(scene.diagram.getInteractionState(), int(DesignDiagram::STATE_REPLACE));
    QCOMPARE(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
    scene.move(points.value(target), Qt::AltModifier);
    // The cursor tells in advance whether a release here would lead to the question.
    QCOMPARE(QApplication::overrideCursor()->shape(), asked ? Qt::ClosedHandCursor : Qt::ForbiddenCursor);
    scene.release(points.value(target), Qt::AltModifier);

    // The cursor has to be removed on every way out: Yes, No and a release on an invalid target.
    QVERIFY(!QApplication::overrideCursor());
    QCOMPARE(scene.diagram.getInteractionState(), int(DesignDiagram::STATE_IDLE));
    QCOMPARE(ScriptedUserDialogs::current().requests().size(), asked ? 1 : 0);
    if (asked)
    {
        QCOMPARE(ScriptedUserDialogs::current().requests().first().message.text,
            QString("Component instance 'timer' is about to be switched in place with 'cpu'. Continue and replace?"));
        QCOMPARE(ScriptedUserDialogs::current().requests().first().message.buttons,
            QMessageBox::Yes | QMessageBox::No);
    }
    QTEST(scene.diagram.replacements.size(), "replacements");
    if (!scene.diagram.replacements.isEmpty())
    {
        // The order within the pair matters: first the instance that is replaced, then the one
        // that was dragged onto it.
        QCOMPARE(scene.diagram.replacements.first().first, timer);
        QCOMPARE(scene.diagram.replacements.first().second, cpu);
    }
    // An Alt drag never moves the dragged box itself, whatever the outcome, unlike a plain drag.
    QCOMPARE(cpu->pos(), QPointF(150, 100));
    // The box only has to be on the scene as a target; the test reaches it through its position
    // and not through this variable.
    Q_UNUSED(io);
}

void tst_ComponentDesignDiagram::togglesOffPageWithUndoStep()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    TestBox* timer = scene.box("timer", QPointF(550, 100));
    auto* connection = new GraphicsConnection(DrawingScene::endpoint(cpu, "out"),
        DrawingScene::endpoint(timer, "in"), true, QString(), QString(), &scene.diagram);
    scene.diagram.addItem(connection);
    scene.diagram.setMode(MODE_TOGGLE_OFFPAGE);

    // This is the "in" endpoint of cpu at (40, 140), which has no connection. A press that changes
    // nothing must not add an undo step.
    scene.press(QPointF(150 - 110, 140));
    QVERIFY(!scene.diagram.provider()->canUndo());

    // The "out" endpoint carries the connection, so this press switches it to off-page.
    scene.press(QPointF(260, 140));
    QVERIFY(connection->isOffPage());
    QCOMPARE(undoSteps(*scene.diagram.provider()), 1);
    // The count above left the step redone, so one undo takes the connection back to its normal
    // form.
    scene.diagram.provider()->undo();
    QVERIFY(!connection->isOffPage());
}

void tst_ComponentDesignDiagram::selectedConnectionComesForward()
{
    DrawingScene scene;
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    TestBox* timer = scene.box("timer", QPointF(550, 100));
    auto* connection = new GraphicsConnection(DrawingScene::endpoint(cpu, "out"),
        DrawingScene::endpoint(timer, "in"), true, QString(), QString(), &scene.diagram);
    scene.diagram.addItem(connection);

    connection->setSelected(true);
    // Selection lifts the line by 100, above unselected connections at -1000 but still below items
    // at Qt's default z value of 0.
    QCOMPARE(connection->zValue(), -900.0);
    QCOMPARE(scene.diagram.lastSelected, connection);
    scene.diagram.clearSelection();
    // The line must drop back to its old level, or lines selected earlier would keep covering the
    // others.
    cpu->setSelected(true);
    QCOMPARE(connection->zValue(), -1000.0);

    // A second item of another type does not join the selection.
    connection->setSelected(true);
    QCOMPARE(scene.diagram.selectedItems(), QList<QGraphicsItem*>{cpu});
}

void tst_ComponentDesignDiagram::contextMenu()
{
    DrawingScene scene;
    auto design = QSharedPointer<Design>::create();
    auto configuration = QSharedPointer<DesignConfiguration>::create();
    // The key must equal the instance name of the box below, since the active view is looked up by
    // instance.
    auto active = QSharedPointer<ViewConfiguration>::create("cpu");
    active->setViewReference("rtl_top");
    configuration->getViewConfigurations()->append(active);
    scene.diagram.setDesign(QSharedPointer<Component>::create(TOP), design, configuration);
    TestBox* cpu = scene.box("cpu", QPointF(150, 100));
    scene.diagram.setHierarchicalViews("cpu", {"structural", "rtl_top"});
    scene.diagram.setCanCopy(true);

    // The right press has to come first: it selects the box under the pointer, and without it no
    // menu is created.
    scene.rightPress(QPointF(150, 150));
    // The caller owns the menu, so the scoped pointer deletes it also when a check returns early.
    QScopedPointer<QMenu> menu(scene.diagram.createContextMenu(QPointF(150, 150)));

    QVERIFY(menu);
    QCOMPARE(scene.diagram.selectedItems(), QList<QGraphicsItem*>{cpu});
    QStringList texts;
    for (QAction* action : menu->actions())
    {
        // Separators are kept in the list, so positions here equal those in the menu: 2 is Add to
        // Library, 3 Open Component, 4 Open Design, 6 Copy and 7 Paste.
        texts.append(action->isSeparator() ? QString("-") : action->text());
    }
    QCOMPARE(texts, (QStringList{"Select All", "-", "Add to Library", "Open Component", "Open Design", "-",
        "Copy", "Paste"}));
    const QList<QAction*> actions = menu->actions();
    QVERIFY(!actions.at(2)->isEnabled());
    QVERIFY(actions.at(3)->isEnabled());
    QVERIFY(actions.at(4)->isEnabled());
    QVERIFY(actions.at(6)->isEnabled());
    QVERIFY(!actions.at(7)->isEnabled());

    QMenu* designs = actions.at(4)->menu();
    QStringList entries;
    QStringList data;
    for (QAction* action : designs->actions())
    {
        entries.append(action->text());
        // The text of the active view carries the suffix " (active)", while the data holds the
        // bare view name. Opening has to use the data, or it would look for a view called "rtl_top
        // (active)".
        data.append(action->data().toString());
    }
    QCOMPARE(entries, (QStringList{"structural", "rtl_top (active)"}));
    QCOMPARE(data, (QStringList{"structural", "rtl_top"}));

    // Triggers the entry with the suffix on purpose, to show that the plain name reaches the
    // diagram.
    designs->actions().at(1)->trigger();
    QCOMPARE(scene.diagram.openedDesigns.size(), 1);
    QCOMPARE(scene.diagram.openedDesigns.first().second, QString("rtl_top"));
}

void tst_ComponentDesignDiagram::contextMenuOnlyAfterRightPressInSelect()
{
    DrawingScene scene;
    scene.box("cpu", QPointF(150, 100));
    // The box is under the point, but no right press has come before, so there is no menu.
    QVERIFY(!scene.diagram.createContextMenu(QPointF(150, 150)));

    // On empty space the menu clears the selection; it is built in any case.
    scene.rightPress(QPointF(900, 800));
    QScopedPointer<QMenu> menu(scene.diagram.createContextMenu(QPointF(900, 800)));
    QVERIFY(menu);
    QVERIFY(scene.diagram.selectedItems().isEmpty());
    // Action 3 is Open Component, which needs a selected instance.
    QVERIFY(!menu->actions().at(3)->isEnabled());

    scene.diagram.setMode(MODE_CONNECT);
    // The earlier right press does not carry over: outside the select mode there is no menu.
    QVERIFY(!scene.diagram.createContextMenu(QPointF(150, 150)));
}

void tst_ComponentDesignDiagram::openInstanceDesign_data()
{
    // In the column design, "(active)" is a marker for opening through the active view; any other
    // text is the name of the view to open, and an empty one means that no design opens.
    QTest::addColumn<bool>("activeView");
    QTest::addColumn<QStringList>("hierarchical");
    QTest::addColumn<bool>("hasViews");
    QTest::addColumn<QString>("notice");
    QTest::addColumn<int>("components");
    QTest::addColumn<QString>("design");

    QTest::newRow("active view") << true << QStringList{"structural"} << true << QString() << 0 << "(active)";
    QTest::newRow("no active view, flat component") << false << QStringList() << true
        << "No active view was selected for instance cpu, opening component editor." << 1 << QString();
    // Without any views there is nothing to choose from, so neither a notice nor the component
    // editor is expected.
    QTest::newRow("no active view, no views") << false << QStringList() << false << QString() << 0 << QString();
    QTest::newRow("no active view, hierarchical") << false << QStringList{"structural", "other"} << true
        << "No active view was selected for instance cpu, opening the only hierarchical view of the component."
        << 0 << "structural";
}

void tst_ComponentDesignDiagram::openInstanceDesign()
{
    QFETCH(bool, activeView);
    QFETCH(QStringList, hierarchical);
    QFETCH(bool, hasViews);
    QFETCH(QString, notice);
    QFETCH(QString, design);
    TestDiagram diagram;
    auto configuration = QSharedPointer<DesignConfiguration>::create();
    if (activeView)
    {
        // The configuration names the instance cpu, so that the diagram finds an active view for
        // the box created below.
        auto view = QSharedPointer<ViewConfiguration>::create("cpu");
        view->setViewReference("structural");
        configuration->getViewConfigurations()->append(view);
    }
    diagram.setDesign(QSharedPointer<Component>::create(TOP), QSharedPointer<Design>::create(), configuration);
    TestBox* cpu = TestBox::create("cpu");
    diagram.addItem(cpu);
    if (hasViews)
    {
        // One plain view makes the view list non-empty. It is not among the hierarchical views, so
        // by itself it gives no design to open.
        cpu->getComponentModel()->getViews()->append(QSharedPointer<View>::create("rtl"));
    }
    diagram.setHierarchicalViews("cpu", hierarchical);
    // Both spies are attached before the call, as they record only signals sent after their
    // construction.
    QSignalSpy notices(&diagram, &DesignDiagram::noticeMessage);
    QSignalSpy components(&diagram, &DesignDiagram::openComponent);

    diagram.openInstanceDesign(cpu);

    // first() must not be called on an empty list, so no notice is compared as an empty string.
    QCOMPARE(notices.isEmpty() ? QString() : notices.first().first().toString(), notice);
    QTEST(int(components.count()), "components");
    // The two ways of opening are recorded in separate lists. A row fails if the right design is
    // opened in the wrong way, for instance by view name when an active view exists.
    QCOMPARE(diagram.openedActiveDesigns.size(), design == "(active)" ? 1 : 0);
    QCOMPARE(diagram.openedDesigns.isEmpty() ? QString() : diagram.openedDesigns.first().second,
        design == "(active)" ? QString() : design);
}

// Supplies main() with a QApplication, which widgets and the view require. The moc output is
// included below because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_MAIN(tst_ComponentDesignDiagram)
#include "tst_ComponentDesignDiagram.moc"
