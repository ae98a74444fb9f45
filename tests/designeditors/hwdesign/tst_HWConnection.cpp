#include "ExampleSoc.h"
#include "HWDesignScene.h"
#include "SavedRoutes.h"
#include "SocFixture.h"
#include "WiredDesigns.h"

#include "designeditors/framework/DesignText.h"
#include "support/ScriptedUserDialogs.h"

#include <common/IEditProvider.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/HWComponentItem.h>

#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>
#include <docmodel/design/MonitorInterface.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QDomDocument>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsRectItem>
#include <QSignalSpy>
#include <QtTest>

using namespace HWFixtures;

namespace
{
QStringList activeReferences(const QSharedPointer<Interconnection>& interconnection)
{
    QStringList references;
    references.append(interconnection->getStartInterface()->getComponentReference() + "." +
        interconnection->getStartInterface()->getBusReference());
    for (const QSharedPointer<ActiveInterface>& active : *interconnection->getActiveInterfaces())
    {
        references.append(active->getComponentReference() + "." + active->getBusReference());
    }
    for (const QSharedPointer<HierInterface>& hierarchical : *interconnection->getHierInterfaces())
    {
        references.append("top:" + hierarchical->getBusReference());
    }
    return references;
}

QSharedPointer<Design> reread(const QSharedPointer<Design>& design)
{
    QDomDocument document;
    document.setContent(designText(design));
    return DesignReader().createDesignFrom(document);
}

// Drops the connection's second end on the endpoint, as releasing a dragged end does.
bool dropSecondEnd(GraphicsConnection* connection, ConnectionEndpoint* endpoint)
{
    QList<QPointF> route = connection->route();
    route.last() = endpoint->scenePos();
    connection->GraphicsConnection::setRoute(route);
    return connection->connectEnds();
}

const VLNV DROPS = TestLibrary::component("acme.example:drops:drops:1.0");
const VLNV DROPS_DESIGN = TestLibrary::design("acme.example:drops:drops.design:1.0");

// The hub's master joined by the interconnection net to the slaves of leaf_1, leaf_2 and, with
// three lines, leaf_3, and its output b by the ad-hoc connection wire to their inputs a; the mesh
// joins the top's outputs x and y to the outputs b of leaf_1 and leaf_2, a line between each two.
// The monitor interconnection of leaf_4's master, and the ad-hoc connection of leaf_4's b and
// leaf_3's a, bear the name the line from leaf_4's master to leaf_1 would take: the ad-hoc
// connection's name may stand beside an interconnection's, the monitor's may not.
bool addDrops(TestLibrary& library, int lines)
{
    auto design = QSharedPointer<Design>::create(DROPS_DESIGN);
    for (const QString& name : {"hub", "leaf_1", "leaf_2", "leaf_3", "leaf_4"})
    {
        design->getComponentInstances()->append(WiredDesigns::instance(name, HWDeletionFixture::LEAF));
    }
    auto net = HWDeletionFixture::connection("net", "hub.m", "leaf_1.s");
    QStringList wired {"hub.b"};
    for (int i = 1; i <= lines; ++i)
    {
        if (i > 1)
        {
            net->getActiveInterfaces()->append(
                QSharedPointer<ActiveInterface>::create(QStringLiteral("leaf_%1").arg(i), "s"));
        }
        wired.append(QStringLiteral("leaf_%1.a").arg(i));
    }
    design->getInterconnections()->append(net);
    auto monitor = QSharedPointer<MonitorInterconnection>::create("leaf_4_m_to_leaf_1_s",
        QSharedPointer<MonitorInterface>::create("leaf_4", "m"));
    monitor->getMonitorInterfaces()->append(QSharedPointer<MonitorInterface>::create("leaf_3", "s"));
    design->getMonitorInterconnecions()->append(monitor);
    design->getAdHocConnections()->append({HWDeletionFixture::adHocConnection("wire", wired),
        HWDeletionFixture::adHocConnection("mesh", {"leaf_1.b", "leaf_2.b"}, {"x", "y"}),
        HWDeletionFixture::adHocConnection("leaf_4_m_to_leaf_1_s", {"leaf_4.b", "leaf_3.a"})});
    QSharedPointer<Component> top = WiredDesigns::top(DROPS, DROPS_DESIGN);
    top->getPorts()->append({HWDeletionFixture::port("x", DirectionTypes::OUT),
        HWDeletionFixture::port("y", DirectionTypes::OUT)});
    return library.add(HWDeletionFixture::leafComponent()) && library.add(top) && library.add(design);
}

// Each connection of the design with its ends, one line of text each, sorted.
QStringList connectionsOf(const Design& design)
{
    QStringList result;
    for (const QSharedPointer<Interconnection>& interconnection : *design.getInterconnections())
    {
        result.append(interconnection->name() + ": " + activeReferences(interconnection).join(' '));
    }
    result.append(HWDeletionFixture::adHocEnds(design));
    result.sort();
    return result;
}

}

class tst_HWConnection : public QObject
{
    Q_OBJECT

private slots:
    void builtUnjoinedOrJoined();
    void renameWritesThreePlaces();
    void routeAndOffPageGoToTheRecord();
    void instanceRenameChangesOwnReferences();
    void endDroppedElsewhereIsSaved_data();
    void endDroppedElsewhereIsSaved();
    void connectionFollowsItsPortAndBox_data();
    void connectionFollowsItsPortAndBox();
    void droppedEndIsWhatTheFileHolds_data();
    void droppedEndIsWhatTheFileHolds();
};

void tst_HWConnection::builtUnjoinedOrJoined()
{
    HWDesignScene fixture;
    QSharedPointer<ConnectionRoute> stored = QSharedPointer<ConnectionRoute>::create("stored");
    stored->setRoute({QPointF(210, 140), QPointF(300, 140), QPointF(300, 140), QPointF(390, 140)});
    auto interconnection = QSharedPointer<Interconnection>(new Interconnection("stored",
        QSharedPointer<ActiveInterface>::create("u1", "a")));
    HWConnection bus(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("b"), interconnection, stored,
        &fixture.diagram);
    QCOMPARE(bus.type(), QGraphicsItem::UserType + 2);
    QVERIFY(fixture.u1->getBusPort("a")->getConnections().isEmpty());
    // Shown as stored, not written back simplified.
    QCOMPARE(stored->getRoute().size(), 4);
    QCOMPARE(bus.route().size(), 4);

    auto record = QSharedPointer<AdHocConnection>::create();
    auto adHocRoute = QSharedPointer<ConnectionRoute>::create(QString());
    auto* clk = fixture.u1->getAdHocPort("clk");
    auto* rst = fixture.u1->getAdHocPort("rst");
    AdHocConnectionItem adHoc(clk, rst, record, adHocRoute, &fixture.diagram);
    QCOMPARE(adHoc.type(), QGraphicsItem::UserType + 8);
    QVERIFY(clk->getConnections().contains(&adHoc));
    QCOMPARE(adHoc.pen().width(), 1);
    // A record without a name takes the default one, so the saved design names it.
    QVERIFY(!record->name().isEmpty());
    QCOMPARE(record->name(), adHoc.createDefaultName());
}

void tst_HWConnection::renameWritesThreePlaces()
{
    HWDesignScene fixture;
    HWConnection* bus = fixture.busConnection(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("b"), "first");
    QSignalSpy changed(bus, &GraphicsConnection::contentChanged);

    bus->setName("renamed");
    QCOMPARE(changed.count(), 2);
    QCOMPARE(bus->name(), QString("renamed"));
    QCOMPARE(bus->getInterconnection()->name(), QString("renamed"));
    QCOMPARE(bus->getConnectionRoute()->name(), QString("renamed"));

    // Written as given: the dock checks the text.
    bus->setDescription("  <odd> ");
    QCOMPARE(bus->getInterconnection()->description(), QString("  <odd> "));
    QCOMPARE(changed.count(), 3);
}

void tst_HWConnection::routeAndOffPageGoToTheRecord()
{
    HWDesignScene fixture;
    HWConnection* bus = fixture.busConnection(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("b"), "link");
    QVERIFY(bus->connectEnds());
    QCOMPARE(bus->getConnectionRoute()->getRoute(), bus->route());

    ConnectionEndpoint* a = fixture.u1->getBusPort("a");
    bus->toggleOffPage();
    QVERIFY(bus->getConnectionRoute()->isOffpage());
    QVERIFY(a->getOffPageConnector()->getConnections().contains(bus));
    bus->toggleOffPage();
    QVERIFY(!bus->getConnectionRoute()->isOffpage());
    QVERIFY(a->getConnections().contains(bus));
}

void tst_HWConnection::instanceRenameChangesOwnReferences()
{
    HWDesignScene fixture;
    HWConnection* bus = fixture.busConnection(fixture.u1->getBusPort("a"), fixture.u3->getBusPort("d"), "bus");
    AdHocConnectionItem* adHoc =
        fixture.adHocConnection(fixture.u1->getAdHocPort("clk"), fixture.u1->getAdHocPort("rst"), "wire");
    adHoc->getInterconnection()->getExternalPortReferences()->append(QSharedPointer<PortReference>::create("p"));
    adHoc->getInterconnection()->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("x", "U1"));

    bus->changeConnectionComponentReference("u1", "u2");
    adHoc->changeConnectionComponentReference("u1", "u2");
    QCOMPARE(activeReferences(bus->getInterconnection()), QStringList({"u2.a", "u3.d"}));
    QStringList internal;
    for (const QSharedPointer<PortReference>& reference : *adHoc->getInterconnection()->getInternalPortReferences())
    {
        internal.append(reference->getComponentRef());
    }
    QCOMPARE(internal, QStringList({"u2", "u2", "U1"}));
    QCOMPARE(adHoc->getInterconnection()->getExternalPortReferences()->first()->getComponentRef(), QString());
}

void tst_HWConnection::endDroppedElsewhereIsSaved_data()
{
    QTest::addColumn<QString>("target");
    // The interconnection also joins u2.c, drawn as a second line from u1.a.
    QTest::addColumn<bool>("secondLine");
    QTest::addColumn<QStringList>("references");

    QTest::newRow("another port of the same instance") << "u2.c" << false << QStringList({"u1.a", "u2.c"});
    QTest::newRow("a port of another instance") << "u3.d" << false << QStringList({"u1.a", "u3.d"});
    QTest::newRow("the design's own interface") << "top" << false << QStringList({"u1.a", "top:top"});
    QTest::newRow("a port of another instance, beside a second line")
        << "u3.d" << true << QStringList({"u1.a", "u3.d", "u2.c"});
    QTest::newRow("the design's own interface, beside a second line")
        << "top" << true << QStringList({"u1.a", "u2.c", "top:top"});
}

void tst_HWConnection::endDroppedElsewhereIsSaved()
{
    QFETCH(QString, target);
    QFETCH(bool, secondLine);
    QFETCH(QStringList, references);

    HWDesignScene fixture;
    HWConnection* bus = fixture.busConnection(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("b"), "link");
    bus->getInterconnection()->setDescription("kept");
    QVERIFY(bus->connectEnds());
    QCOMPARE(activeReferences(bus->getInterconnection()), QStringList({"u1.a", "u2.b"}));
    if (secondLine)
    {
        bus->getInterconnection()->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("u2", "c"));
        auto route = QSharedPointer<ConnectionRoute>::create("link");
        fixture.design->addRoute(route);
        auto* second = new HWConnection(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("c"),
            bus->getInterconnection(), route, &fixture.diagram);
        fixture.diagram.addItem(second);
        QVERIFY(second->connectEnds());
    }

    ConnectionEndpoint* endpoint = target == "u2.c" ? static_cast<ConnectionEndpoint*>(fixture.u2->getBusPort("c"))
        : target == "u3.d" ? static_cast<ConnectionEndpoint*>(fixture.u3->getBusPort("d"))
                           : static_cast<ConnectionEndpoint*>(fixture.top);
    QVERIFY(dropSecondEnd(bus, endpoint));
    QCOMPARE(activeReferences(bus->getInterconnection()), references);

    QSharedPointer<Design> reloaded = reread(fixture.design);
    QCOMPARE(reloaded->getInterconnections()->size(), 1);
    QCOMPARE(activeReferences(reloaded->getInterconnections()->first()), references);
    QCOMPARE(reloaded->getInterconnections()->first()->description(), QString("kept"));
}

void tst_HWConnection::connectionFollowsItsPortAndBox_data()
{
    QTest::addColumn<bool>("adHoc");
    QTest::addColumn<bool>("offPage");
    QTest::newRow("bus port") << false << false;
    QTest::newRow("ad hoc port") << true << false;
    QTest::newRow("bus port's off-page connector") << false << true;
    QTest::newRow("ad hoc port's off-page connector") << true << true;
}

void tst_HWConnection::connectionFollowsItsPortAndBox()
{
    QFETCH(bool, adHoc);
    QFETCH(bool, offPage);
    HWDesignScene fixture;
    HWConnectionEndpoint* port = adHoc ? static_cast<HWConnectionEndpoint*>(fixture.u1->getAdHocPort("clk"))
                                       : fixture.u1->getBusPort("a");
    HWConnectionEndpoint* other = adHoc ? static_cast<HWConnectionEndpoint*>(fixture.u1->getAdHocPort("rst"))
                                        : fixture.u2->getBusPort("b");
    auto* start = offPage ? static_cast<HWConnectionEndpoint*>(port->getOffPageConnector()) : port;
    auto* end = offPage ? static_cast<HWConnectionEndpoint*>(other->getOffPageConnector()) : other;
    GraphicsConnection* connection = adHoc ? static_cast<GraphicsConnection*>(fixture.adHocConnection(start, end, "w"))
                                           : fixture.busConnection(start, end, "c");
    connection->connectEnds();
    QCOMPARE(connection->route().first(), start->scenePos());

    // Its own move along the box's side, then the box's move.
    port->setPos(port->pos() + QPointF(0, 20));
    QCOMPARE(connection->route().first(), start->scenePos());
    fixture.u1->setPos(fixture.u1->pos() + QPointF(40, 100));
    QCOMPARE(connection->route().first(), start->scenePos());

    // A port added while the box stands in the scene, then the box's holder moves.
    auto* holder = new QGraphicsRectItem;
    fixture.diagram.addItem(holder);
    fixture.u1->setParentItem(holder);
    new BusPortItem(HWFixtures::bus("late", General::MASTER), nullptr, fixture.u1);
    holder->setPos(holder->pos() + QPointF(30, 30));
    QCOMPARE(connection->route().first(), start->scenePos());
}

void tst_HWConnection::droppedEndIsWhatTheFileHolds_data()
{
    QTest::addColumn<int>("lines");
    // The line that ends at that port, its end on the hub's side (or the top's) or its other one.
    QTest::addColumn<QString>("line");
    QTest::addColumn<bool>("sharedEnd");
    QTest::addColumn<QString>("target");
    // The connections that differ from the design's, each by its name, or the empty list for a
    // drop put back.
    QTest::addColumn<QStringList>("changed");

    QTest::newRow("the start end of one of two bus lines: an interconnection of its own, its name numbered")
        << 2 << "leaf_1.s" << true << "leaf_4.m"
        << QStringList {"leaf_4_m_to_leaf_1_s_1: leaf_4.m leaf_1.s", "net: hub.m leaf_2.s"};
    QTest::newRow("the start end of one of three bus lines: an interconnection of its own")
        << 3 << "leaf_2.s" << true << "leaf_4.m"
        << QStringList {"leaf_4_m_to_leaf_2_s: leaf_4.m leaf_2.s", "net: hub.m leaf_1.s leaf_3.s"};
    QTest::newRow("the far end of one of two bus lines: the interface it stood for renamed")
        << 2 << "leaf_1.s" << false << "leaf_4.s" << QStringList {"hub_m_to_leaf_4_s: hub.m leaf_4.s leaf_2.s"};
    QTest::newRow("the start end of an only bus line: the start renamed, its name numbered")
        << 1 << "leaf_1.s" << true << "leaf_4.m" << QStringList {"leaf_4_m_to_leaf_1_s_1: leaf_4.m leaf_1.s"};
    QTest::newRow("the shared end of one of three ad-hoc lines: a connection of its own")
        << 3 << "leaf_2.a" << true << "leaf_4.b"
        << QStringList {"leaf_4_b_to_leaf_2_a: leaf_4.b leaf_2.a", "wire: hub.b leaf_1.a leaf_3.a"};
    QTest::newRow("the far end of one of two ad-hoc lines: the port it stood for renamed")
        << 2 << "leaf_1.a" << false << "leaf_4.a" << QStringList {"hub_b_to_leaf_4_a: hub.b leaf_4.a leaf_2.a"};
    QTest::newRow("the far end of an only ad-hoc line: the port renamed")
        << 1 << "leaf_1.a" << false << "leaf_4.a" << QStringList {"hub_b_to_leaf_4_a: hub.b leaf_4.a"};
    QTest::newRow("an end of a line between two of the top's ports and two others: put back")
        << 2 << "leaf_1.b" << false << "leaf_4.b" << QStringList();
}

// A dragged end of a line of a connection drawn as several lines is dropped on another port: the
// design holds what the picture then shows, undo gives back the design and the lines exactly in
// one step and redo the drop, and the saved design opens drawing the same lines. A drop no record
// can follow is put back, with a message.
void tst_HWConnection::droppedEndIsWhatTheFileHolds()
{
    QFETCH(int, lines);
    QFETCH(QString, line);
    QFETCH(bool, sharedEnd);
    QFETCH(QString, target);
    QFETCH(QStringList, changed);

    ScriptedUserDialogs::current().reset();
    TestLibrary library;
    QVERIFY(addDrops(library, lines));
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library, DROPS);
    QVERIFY(tab);
    HWDesignDiagram* diagram = ExampleSoc::diagram(*tab);
    const QSharedPointer<Design> design = diagram->getDesign();
    const QString designBefore = designText(design);
    const QStringList linesBefore = SocFixture::lines(*diagram);
    const QStringList connectionsBefore = connectionsOf(*design);

    auto* moved = static_cast<RecordedConnection*>(ExampleSoc::line(*tab, line));
    QVERIFY(moved);
    const QStringList targetEnd = target.split('.');
    HWComponentItem* targetInstance = ExampleSoc::instance(*tab, targetEnd.first());
    ConnectionEndpoint* endpoint = targetInstance->getBusPort(targetEnd.last());
    if (!endpoint)
    {
        endpoint = targetInstance->getAdHocPort(targetEnd.last());
    }
    QVERIFY(endpoint);
    const QString former = moved->name();
    const bool lineStartsThere = RecordedConnection::ownerName(moved->endpoint2()) == line.section('.', 0, 0);
    const bool firstEnd = sharedEnd == lineStartsThere;
    if (changed.isEmpty())
    {
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    ExampleSoc::dragLineEnd(moved, firstEnd, endpoint);

    if (changed.isEmpty())
    {
        QStringList told;
        for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
        {
            if (request.kind == ScriptedUserDialogs::MessageBox)
            {
                told.append(request.message.text);
                QVERIFY(request.message.parent);
            }
        }
        QCOMPARE(told.size(), 1);
        QVERIFY2(told.first().contains("mesh"), qPrintable(told.first()));
        QCOMPARE(designText(design), designBefore);
        QCOMPARE(SocFixture::lines(*diagram), linesBefore);
        QVERIFY(!tab->getEditProvider()->canUndo());
        return;
    }
    QVERIFY(moved->endpoint1() == endpoint || moved->endpoint2() == endpoint);
    QStringList expected = changed;
    for (const QString& connection : connectionsBefore)
    {
        if (connection.section(':', 0, 0) != former)
        {
            expected.append(connection);
        }
    }
    expected.sort();
    QCOMPARE(connectionsOf(*design), expected);
    const QString designAfter = designText(design);
    const QStringList linesAfter = SocFixture::lines(*diagram);
    QCOMPARE(ExampleSoc::unrecordedRoutes(*tab), QStringList());

    tab->getEditProvider()->undo();
    QVERIFY(!tab->getEditProvider()->canUndo());
    QCOMPARE(designText(design), designBefore);
    QCOMPARE(SocFixture::lines(*diagram), linesBefore);
    tab->getEditProvider()->redo();
    QCOMPARE(designText(design), designAfter);
    QCOMPARE(SocFixture::lines(*diagram), linesAfter);

    SavedRoutes::saveAndReopen(tab, library, DROPS, DROPS_DESIGN);
    QCOMPARE(SocFixture::lines(*ExampleSoc::diagram(*tab)), linesAfter);
    QCOMPARE(connectionsOf(*ExampleSoc::diagram(*tab)->getDesign()), connectionsOf(*design));
}

QTEST_MAIN(tst_HWConnection)
#include "tst_HWConnection.moc"
