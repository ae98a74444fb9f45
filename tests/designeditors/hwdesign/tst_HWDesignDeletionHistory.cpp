#include "ExampleSoc.h"
#include "HWDeletionFixture.h"
#include "ShownDrawing.h"
#include "SocFixture.h"
#include "designeditors/framework/DesignText.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/CrossingIndex.h>

#include <QGraphicsView>
#include <QImage>
#include <QPointer>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>

using namespace HWDeletionFixture;

// Deletions in the HW design tab's undo history: what undo gives back after the items around it
// moved, a long edit undone to the saved design, the tab closed with what the history holds, and
// the crossing marks after an undo.
class tst_HWDesignDeletionHistory : public QObject
{
    Q_OBJECT

private slots:
    void connectionFollowsAnEndThatMoved();
    void undoGivesConnectionsTheirOwnEnds();
    void undoGivesTheNeighboursLinesTheirRoutes_data();
    void undoGivesTheNeighboursLinesTheirRoutes();
    void undoToTheSavedDesignLeavesTheTabUnmodified();
    void editedSequenceUndoesToTheSavedDesign();
    void tabClosesWithItsHistory_data();
    void tabClosesWithItsHistory();
    void undoRestoresTheCrossingMarks_data();
    void undoRestoresTheCrossingMarks();
    void undoGivesBackTheDrawingBefore_data();
    void undoGivesBackTheDrawingBefore();
};

// An end that moved away meanwhile is still the connection's end on undo: the connection follows
// it and its interconnection is back in the design.
void tst_HWDesignDeletionHistory::connectionFollowsAnEndThatMoved()
{
    DeletionTab fixture;
    HWConnection* link = fixture.item<HWConnection>("c0");
    ConnectionEndpoint* first = link->endpoint1();
    ConnectionEndpoint* second = link->endpoint2();
    const int connections = fixture.design->getInterconnections()->size();
    fixture.select({"connection:c0"});
    QTest::keyClick(&fixture.tab, Qt::Key_Delete);
    QCOMPARE(fixture.design->getInterconnections()->size(), connections - 1);

    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_1");
    leaf->setPos(leaf->pos() + QPointF(2000, 2000));

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(link->scene(), fixture.diagram());
    QCOMPARE(link->endpoint1(), first);
    QCOMPARE(link->endpoint2(), second);
    QCOMPARE(link->route().last(), second->scenePos());
    QCOMPARE(fixture.design->getInterconnections()->size(), connections);
    QVERIFY(fixture.design->getInterconnections()->contains(link->getInterconnection()));
}

// Ports dragged onto each other's places: whatever lies under the route ends on undo, each
// connection comes back on the very ends it had, bus to bus and ad hoc to ad hoc.
void tst_HWDesignDeletionHistory::undoGivesConnectionsTheirOwnEnds()
{
    DeletionTab fixture;
    HWComponentItem* leaf = fixture.item<HWComponentItem>("leaf_1");
    QMap<GraphicsConnection*, QPair<ConnectionEndpoint*, ConnectionEndpoint*>> ends;
    for (GraphicsConnection* connection : fixture.all<HWConnection>())
    {
        ends.insert(connection, qMakePair(connection->endpoint1(), connection->endpoint2()));
    }
    for (GraphicsConnection* connection : fixture.all<AdHocConnectionItem>())
    {
        ends.insert(connection, qMakePair(connection->endpoint1(), connection->endpoint2()));
    }
    const QString textBefore = designText(fixture.design);
    fixture.select({"instance:leaf_1"});
    QTest::keyClick(&fixture.tab, Qt::Key_Delete);

    // While the instance is out, its ports trade places: the bus port m stands where the ad-hoc
    // port a stood, and s where m stood.
    auto* m = leaf->getBusPort("m");
    auto* s = leaf->getBusPort("s");
    HWConnectionEndpoint* a = leaf->getAdHocPort("a");
    const QPointF placeOfM = m->pos();
    m->setPos(a->pos());
    a->setPos(s->pos());
    s->setPos(placeOfM);

    fixture.tab.getEditProvider()->undo();

    for (auto i = ends.cbegin(); i != ends.cend(); ++i)
    {
        QCOMPARE(i.key()->endpoint1(), i.value().first);
        QCOMPARE(i.key()->endpoint2(), i.value().second);
    }
    QCOMPARE(sortedLines(designText(fixture.design)), sortedLines(textBefore));
}

void tst_HWDesignDeletionHistory::undoGivesTheNeighboursLinesTheirRoutes_data()
{
    // Delete with the key, or copy and paste with the keys at the point.
    QTest::addColumn<bool>("paste");
    QTest::addColumn<QString>("item");
    // The processor moves up level with the second timer, and its line to it straightens.
    QTest::newRow("an instance deleted, the one below it moving up") << false << "timer_0";
    // The second timer moves left past its line's end, and the line is routed anew.
    QTest::newRow("an empty column deleted, the columns right of it moving left") << false << "Buses";
    // The second timer moves down level with the processor, and its line straightens.
    QTest::newRow("an instance pasted above the second timer, pushing it down") << true << "timer_1";
}

// An edit that takes an item out of a stack or puts one in moves the items the stack held around
// it, and their lines with them: undo gives every line the route it had, the second timer's line
// its own track, and redo the routes the edit left. The keys go to the shown tab.
void tst_HWDesignDeletionHistory::undoGivesTheNeighboursLinesTheirRoutes()
{
    QFETCH(bool, paste);
    QFETCH(QString, item);

    SocFixture::SocTab fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.shown);
    const QStringList before = fixture.lines();
    QVERIFY(before.contains("cpu_0_bus_to_timer_1_ctrl cpu_0.bus timer_1.ctrl: 500,220 1060,220 1060,100 1020,100"));
    // Every route in the design, as a tool that stores them all leaves it.
    for (QGraphicsItem* line : fixture.diagram()->items())
    {
        if (auto* connection = dynamic_cast<GraphicsConnection*>(line))
        {
            connection->setRoute(connection->route());
        }
    }
    const QStringList saved = canonicalDesign(fixture.diagram()->getDesign());

    fixture.select(item);
    if (paste)
    {
        // The tab's own shortcuts answer in the active window; a click on the free place above the
        // second timer leaves the selection and points where the copy goes.
        QVERIFY(QTest::qWaitForWindowActive(&fixture.tab));
        QTest::keyClick(&fixture.tab, Qt::Key_C, Qt::ControlModifier);
        SceneMouse mouse(*fixture.tab.getView());
        mouse.hover(QPointF(910, 40));
        mouse.press(QPointF(910, 40));
        mouse.release(QPointF(910, 40));
        QTest::keyClick(&fixture.tab, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture.diagram()->getInstances().size(), 4);
    }
    else
    {
        QTest::keyClick(&fixture.tab, Qt::Key_Delete);
    }
    const QStringList afterEdit = fixture.lines();
    QVERIFY(afterEdit != before);

    fixture.tab.getEditProvider()->undo();
    QCOMPARE(fixture.lines(), before);
    QCOMPARE(canonicalDesign(fixture.diagram()->getDesign()), saved);

    fixture.tab.getEditProvider()->redo();
    QCOMPARE(fixture.lines(), afterEdit);
}

// The tab is modified exactly while its history stands away from the design it opened or saved
// last: a deletion by the shown tab's key, undone, redone, saved, undone and redone; undone past
// the save and followed by another deletion, no undo leads back to the saved design.
void tst_HWDesignDeletionHistory::undoToTheSavedDesignLeavesTheTabUnmodified()
{
    SocFixture::SocTab fixture;
    QVERIFY(fixture.opened);
    QVERIFY(fixture.shown);
    HWDesignWidget& tab = fixture.tab;
    QSharedPointer<IEditProvider> history = tab.getEditProvider();
    QVERIFY(!tab.isModified());

    fixture.select("timer_0");
    QTest::keyClick(&tab, Qt::Key_Delete);
    QVERIFY(tab.isModified());
    QVERIFY(tab.getTitle().endsWith('*'));
    history->undo();
    QVERIFY(!tab.isModified());
    QVERIFY(!tab.getTitle().endsWith('*'));
    history->redo();
    QVERIFY(tab.isModified());

    QVERIFY(tab.save());
    QVERIFY(!tab.isModified());
    history->undo();
    QVERIFY(tab.isModified());
    history->redo();
    QVERIFY(!tab.isModified());

    history->undo();
    fixture.select("timer_1");
    QTest::keyClick(&tab, Qt::Key_Delete);
    history->undo();
    QVERIFY(tab.isModified());
    QVERIFY(!history->canUndo());
}

// Drags of instances, ports and top-level interfaces, deletions and undos in a seeded random
// order; undoing all that is left gives the design saved before, element by element.
void tst_HWDesignDeletionHistory::editedSequenceUndoesToTheSavedDesign()
{
    DeletionTab fixture;
    QVERIFY(fixture.show());
    // The layout as a tool that stores all of it leaves it: every route and port place is in the
    // design, so that the comparison below sees each of them.
    for (GraphicsConnection* connection : fixture.allOf<GraphicsConnection, HWConnection, AdHocConnectionItem>())
    {
        connection->setRoute(connection->route());
    }
    for (ConnectionEndpoint* port : fixture.allOf<ConnectionEndpoint, BusPortItem, AdHocPortItem>())
    {
        port->getOwnerItem()->onMovePort(port);
    }
    SceneMouse mouse(*fixture.tab.getView());
    QSharedPointer<IEditProvider> history = fixture.tab.getEditProvider();
    const QStringList saved = canonicalDesign(fixture.design);
    QRandomGenerator random(90);

    // One of the items, or null when there is none.
    auto pick = [&random](const auto& items) {
        return items.isEmpty() ? nullptr : items.at(random.bounded(items.size()));
    };
    auto drag = [&mouse](const QPointF& from, const QPointF& to) {
        mouse.press(from);
        mouse.move((from + to) / 2);
        mouse.move(to);
        mouse.release(to);
    };
    for (int step = 0; step < 60; ++step)
    {
        const QPointF offset(random.bounded(-20, 21) * 10, random.bounded(-20, 21) * 10);
        switch (random.bounded(6))
        {
        case 0:
        {
            if (HWComponentItem* instance = pick(fixture.all<HWComponentItem>()))
            {
                const QPointF grip = instance->mapToScene(QPointF(-60, 45));
                drag(grip, grip + offset);
            }
            break;
        }
        case 1:
        {
            if (ConnectionEndpoint* port = pick(fixture.allOf<ConnectionEndpoint, BusPortItem, AdHocPortItem>()))
            {
                drag(port->scenePos(), port->scenePos() + QPointF(random.bounded(2) * offset.x(), offset.y()));
            }
            break;
        }
        case 2:
        {
            const QList<ConnectionEndpoint*> interfaces =
                fixture.allOf<ConnectionEndpoint, BusInterfaceItem, AdHocInterfaceItem>();
            if (ConnectionEndpoint* item = pick(interfaces))
            {
                drag(item->scenePos(), item->scenePos() + QPointF(0, offset.y()));
            }
            break;
        }
        case 3:
        {
            QStringList deletable;
            for (HWComponentItem* item : fixture.all<HWComponentItem>())
            {
                deletable.append("instance:" + item->name());
            }
            for (HWConnection* item : fixture.all<HWConnection>())
            {
                deletable.append("connection:" + item->name());
            }
            for (AdHocConnectionItem* item : fixture.all<AdHocConnectionItem>())
            {
                deletable.append("adhoc:" + item->name());
            }
            for (BusInterfaceItem* item : fixture.all<BusInterfaceItem>())
            {
                deletable.append("interface:" + item->name());
            }
            if (deletable.isEmpty())
            {
                break;
            }
            const QString chosen = pick(deletable);
            ScriptedUserDialogs::current().reset();
            // The interfaces' ports stay in the top component.
            if (chosen.startsWith("interface:"))
            {
                ScriptedUserDialogs::current().answerButton(QMessageBox::No);
            }
            fixture.select({chosen});
            QTest::keyClick(&fixture.tab, Qt::Key_Delete);
            break;
        }
        case 4:
            history->undo();
            break;
        default:
            history->redo();
            break;
        }
    }
    while (history->canUndo())
    {
        history->undo();
    }

    QCOMPARE(canonicalDesign(fixture.design), saved);
}

void tst_HWDesignDeletionHistory::tabClosesWithItsHistory_data()
{
    QTest::addColumn<QStringList>("selection");
    QTest::addColumn<QStringList>("drawn");
    QTest::addColumn<bool>("undone");

    QTest::newRow("bus connection deleted") << QStringList {"connection:c0"} << QStringList {} << false;
    QTest::newRow("ad-hoc connection deleted") << QStringList {"adhoc:w0"} << QStringList {} << false;
    QTest::newRow("instance with connections deleted") << QStringList {"instance:leaf_0"} << QStringList {} << false;
    QTest::newRow("column with its contents deleted") << QStringList {"column:2"} << QStringList {} << false;
    QTest::newRow("top interface with its connection deleted")
        << QStringList {"interface:up"} << QStringList {} << false;
    QTest::newRow("deletion undone") << QStringList {"instance:leaf_1"} << QStringList {} << true;
    QTest::newRow("bus connection drawn and undone")
        << QStringList {} << QStringList {"port:leaf_0.s", "port:leaf_1.m"} << true;
    QTest::newRow("ad-hoc connection drawn and undone")
        << QStringList {} << QStringList {"adhocport:leaf_0.a", "toport:ext_in"} << true;
    QTest::newRow("bus connection drawn") << QStringList {} << QStringList {"port:leaf_0.s", "port:leaf_1.m"} << false;
}

// The tab is closed with everything the edit left in its history: each connection, instance and
// interface is deleted exactly once, whoever holds it.
void tst_HWDesignDeletionHistory::tabClosesWithItsHistory()
{
    QFETCH(QStringList, selection);
    QFETCH(QStringList, drawn);
    QFETCH(bool, undone);

    QScopedPointer<DeletionTab> fixture(new DeletionTab);
    QVERIFY(fixture->show());
    QList<QPointer<QObject>> watched;
    for (const QString& spec : selection)
    {
        watched.append(dynamic_cast<QObject*>(fixture->named(spec)));
    }
    if (!drawn.isEmpty())
    {
        auto* from = dynamic_cast<ConnectionEndpoint*>(fixture->named(drawn.first()));
        auto* to = dynamic_cast<ConnectionEndpoint*>(fixture->named(drawn.last()));
        QVERIFY(from && to);
        const int before = from->getConnections().size();
        fixture->draw(from, to);
        QCOMPARE(from->getConnections().size(), before + 1);
        watched.append(from->getConnections().last());
    }
    else
    {
        fixture->select(selection);
        ScriptedUserDialogs::current().answerButton(QMessageBox::Yes);
        QTest::keyClick(&fixture->tab, Qt::Key_Delete);
        ScriptedUserDialogs::current().reset();
    }
    QVERIFY(fixture->tab.getEditProvider()->canUndo());
    if (undone)
    {
        fixture->tab.getEditProvider()->undo();
    }

    fixture.reset();

    for (const QPointer<QObject>& object : watched)
    {
        QVERIFY(!object);
    }
}

// The crossing marks the lines keep between paints follow a deletion and its undo: the picture
// then is the one that marks found anew give, and after the undo the one before the deletion.
void tst_HWDesignDeletionHistory::undoRestoresTheCrossingMarks_data()
{
    QTest::addColumn<QString>("instance");
    QTest::newRow("the upper instance, the lower one moving up and back") << "leaf_1";
    QTest::newRow("the lower instance") << "leaf_0";
}

void tst_HWDesignDeletionHistory::undoRestoresTheCrossingMarks()
{
    QFETCH(QString, instance);

    DeletionTab fixture;
    auto picture = [&fixture]() { return ShownDrawing::picture(*fixture.diagram()); };
    auto crossingPixels = [](const QImage& image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
        {
            for (int x = 0; x < image.width(); ++x)
            {
                count += image.pixel(x, y) == qRgb(160, 160, 160) ? 1 : 0;
            }
        }
        return count;
    };
    const QImage before = picture();
    QVERIFY(crossingPixels(before) > 0);

    fixture.select({"instance:" + instance});
    QTest::keyClick(&fixture.tab, Qt::Key_Delete);
    const QImage deleted = picture();
    QVERIFY(deleted != before);
    CrossingIndex::changed();
    QCOMPARE(picture(), deleted);

    fixture.tab.getEditProvider()->undo();
    const QImage undone = picture();
    QVERIFY(crossingPixels(undone) > 0);
    CrossingIndex::changed();
    QCOMPARE(picture(), undone);
    QCOMPARE(undone, before);
}

void tst_HWDesignDeletionHistory::undoGivesBackTheDrawingBefore_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<bool>("secondTimer");

    // The clock's lines run on the bus line's track, crossing and meeting it at the ports.
    QTest::newRow("soc.design's processor") << "cpu_0" << false;
    QTest::newRow("soc.design's timer") << "timer_0" << false;
    QTest::newRow("the processor, with a second timer joined by a drag") << "cpu_0" << true;
    QTest::newRow("the second timer, joined by a drag") << "timer_1" << true;
}

// An instance of the example library's soc.design deleted by the shown tab's key and undone: the
// drawing is the one before pixel for pixel, every line on its route and above or below the lines
// it overlaps as it was, so that the crossing gaps and junction dots are where they were.
void tst_HWDesignDeletionHistory::undoGivesBackTheDrawingBefore()
{
    QFETCH(QString, instance);
    QFETCH(bool, secondTimer);
    TestLibrary library;
    QVERIFY(ExampleSoc::addExamples(library));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library);
    QVERIFY(tab);
    HWDesignDiagram* diagram = ExampleSoc::diagram(*tab);
    if (secondTimer)
    {
        ExampleSoc::drop(*tab, ExampleSoc::TIMER, QPointF(600, 400));
        QVERIFY(ExampleSoc::instance(*tab, "timer_1"));
        ExampleSoc::drawConnection(*tab, ExampleSoc::instance(*tab, "cpu_0")->getBusPort("bus")->scenePos(),
            ExampleSoc::instance(*tab, "timer_1")->getBusPort("ctrl")->scenePos());
        QCOMPARE(SocFixture::lines(*diagram).size(), 5);
    }
    diagram->clearSelection();
    const QStringList lines = SocFixture::lines(*diagram);
    const QImage before = ShownDrawing::picture(*diagram);

    ExampleSoc::instance(*tab, instance)->setSelected(true);
    QTest::keyClick(tab.get(), Qt::Key_Delete);
    QVERIFY(ShownDrawing::picture(*diagram) != before);
    tab->getEditProvider()->undo();

    diagram->clearSelection();
    QCOMPARE(SocFixture::lines(*diagram), lines);
    QCOMPARE(ShownDrawing::picture(*diagram), before);
}

QTEST_MAIN(tst_HWDesignDeletionHistory)
#include "tst_HWDesignDeletionHistory.moc"
