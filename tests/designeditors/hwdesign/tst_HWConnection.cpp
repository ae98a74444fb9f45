/*
 * Tests the connections of a hardware design from two sides. The first tests build connection
 * items by hand in a small scene and check the records behind them, while the later ones open a
 * design made for the purpose in a tab and drag line ends and ports with simulated mouse events.
 * The helpers turn both sides into sorted text: connectionsOf tells what the records hold,
 * recordedLines which lines those records call for, and drawnLines which lines the scene has. The
 * mouse tests find lines and ports by the same port names, act on them, and compare the texts with
 * those taken earlier.
 */
#include "ExampleSoc.h"
#include "HWDesignScene.h"
#include "SavedRoutes.h"
#include "SocFixture.h"
#include "WiredDesigns.h"

#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/framework/DesignText.h"
#include "support/SchemaCheck.h"
#include "support/ScriptedUserDialogs.h"

#include <common/IEditProvider.h>
#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/OffPageConnectorItem.h>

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
// Keeps the record's own order, start first, instead of sorting, so that a test can see which
// place a new end took. The interfaces of the top come last with the prefix "top:", as in "u1.a",
// "u2.c", "top:top". The interconnection must have a start interface, because it is used without a
// check.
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

// Writes the design to text and parses that text into a new Design, so whatever a test reads from
// the result has been through the file format and is not the object in memory.
QSharedPointer<Design> reread(const QSharedPointer<Design>& design)
{
    QDomDocument document;
    document.setContent(designText(design));
    return DesignReader().createDesignFrom(document);
}

// Drops the connection's second end on the endpoint, as releasing a dragged end does.
bool dropSecondEnd(GraphicsConnection* connection, ConnectionEndpoint* endpoint)
{
    // This is a copy of the route, so moving its last point changes nothing on the connection
    // until setRoute is called. The route must have at least one point.
    QList<QPointF> route = connection->route();
    route.last() = endpoint->scenePos();
    // The qualified name calls the GraphicsConnection version even if the connection's own class
    // overrides it. The route has to be in place before connectEnds, which then finds the second
    // end on the new endpoint.
    connection->GraphicsConnection::setRoute(route);
    return connection->connectEnds();
}

// These names tie the helpers together: addDrops stores objects under them, openDrops opens DROPS,
// and verifySavedDesign asks for the path of DROPS_DESIGN. Being namespace constants they are
// built before main runs, so no application object exists yet at that point.
const VLNV DROPS = TestLibrary::component("acme.example:drops:drops:1.0");
const VLNV DROPS_DESIGN = TestLibrary::design("acme.example:drops:drops.design:1.0");
const VLNV PAD = TestLibrary::component("acme.example:drops:pad:1.0");

// The hub's master joined by the interconnection net to the slaves of leaf_1, leaf_2 and, with
// three lines, leaf_3, and its output b by the ad-hoc connection wire to their inputs a; the mesh
// joins the top's outputs x and y to the outputs b of leaf_1 and leaf_2, a line between each two.
// The monitor interconnection of leaf_4's master, and the ad-hoc connection of leaf_4's b and
// leaf_3's a, bear the name the line from leaf_4's master to leaf_1 would take: the ad-hoc
// connection's name may stand beside an interconnection's, the monitor's may not. The uplink
// joins leaf_3's master to the top's master up, and the ring the two-way ports p of pad_0,
// pad_1 and pad_2, drawn as lines from pad_0.
bool addDrops(TestLibrary& library, int lines)
{
    // The argument lines says how many leaves, counted from leaf_1, both net and wire reach. With
    // 2, net joins hub.m to leaf_1.s and leaf_2.s, and wire joins hub.b to leaf_1.a and leaf_2.a.
    // All five instances exist whatever the number, so leaf_4 can serve as a drop target that
    // neither of them uses.
    auto design = QSharedPointer<Design>::create(DROPS_DESIGN);
    for (const QString& name : {"hub", "leaf_1", "leaf_2", "leaf_3", "leaf_4"})
    {
        design->getComponentInstances()->append(WiredDesigns::instance(name, HWDeletionFixture::LEAF));
    }
    for (const QString& name : {"pad_0", "pad_1", "pad_2"})
    {
        design->getComponentInstances()->append(WiredDesigns::instance(name, PAD));
    }
    auto net = HWDeletionFixture::connection("net", "hub.m", "leaf_1.s");
    QStringList wired {"hub.b"};
    for (int i = 1; i <= lines; ++i)
    {
        // The interconnection was created with leaf_1.s already in it, so only the further leaves
        // are appended. The ad-hoc list starts with hub.b alone and therefore takes leaf_1 here
        // too.
        if (i > 1)
        {
            net->getActiveInterfaces()->append(
                QSharedPointer<ActiveInterface>::create(QStringLiteral("leaf_%1").arg(i), "s"));
        }
        wired.append(QStringLiteral("leaf_%1.a").arg(i));
    }
    // A bare name such as up, with no instance and dot before it, stands for the top's own
    // interface, in the same way as x and y stand for its ports below.
    design->getInterconnections()->append({net, HWDeletionFixture::connection("uplink", "leaf_3.m", "up")});
    // This name is what makes the drop rows with leaf_4.m and leaf_1.s expect
    // "leaf_4_m_to_leaf_1_s_1". Renaming or removing the monitor interconnection would change
    // those expected names.
    auto monitor = QSharedPointer<MonitorInterconnection>::create("leaf_4_m_to_leaf_1_s",
        QSharedPointer<MonitorInterface>::create("leaf_4", "m"));
    monitor->getMonitorInterfaces()->append(QSharedPointer<MonitorInterface>::create("leaf_3", "s"));
    design->getMonitorInterconnecions()->append(monitor);
    design->getAdHocConnections()->append({HWDeletionFixture::adHocConnection("wire", wired),
        HWDeletionFixture::adHocConnection("mesh", {"leaf_1.b", "leaf_2.b"}, {"x", "y"}),
        HWDeletionFixture::adHocConnection("leaf_4_m_to_leaf_1_s", {"leaf_4.b", "leaf_3.a"}),
        HWDeletionFixture::adHocConnection("ring", {"pad_0.p", "pad_1.p", "pad_2.p"})});
    // The top needs the ports x and y and the interface up, since mesh and uplink refer to them by
    // name.
    QSharedPointer<Component> top = WiredDesigns::top(DROPS, DROPS_DESIGN);
    top->getPorts()->append({HWDeletionFixture::port("x", DirectionTypes::OUT),
        HWDeletionFixture::port("y", DirectionTypes::OUT)});
    top->getBusInterfaces()->append(HWDeletionFixture::busInterface("up", General::MASTER));
    QSharedPointer<Component> pad = WiredDesigns::component(PAD);
    pad->getPorts()->append(HWDeletionFixture::port("p", DirectionTypes::INOUT));
    // The chain stops at the first object the library does not take. The false result makes
    // openDrops return a null tab, which the tests catch with QVERIFY before they use it.
    return library.add(HWDeletionFixture::leafComponent()) && library.add(pad) && library.add(top) &&
        library.add(design);
}

// The drops design in a tab at 1:1, so that the view's pixels are the scene's units.
std::unique_ptr<HWDesignWidget> openDrops(TestLibrary& library, int lines)
{
    if (!addDrops(library, lines))
    {
        return nullptr;
    }
    std::unique_ptr<HWDesignWidget> tab = ExampleSoc::open(library, DROPS);
    if (tab)
    {
        tab->setZoomLevel(100);
    }
    return tab;
}

// Each connection of the design with its ends, one line of text each, sorted.
QStringList connectionsOf(const Design& design)
{
    // Only whole lines are sorted, because a drop can add a record or rename one and so change
    // their order. Inside a line the ends keep the record's order: "net: hub.m leaf_4.s leaf_2.s"
    // would differ from the same ends listed the other way round. Monitor interconnections are not
    // listed.
    QStringList result;
    for (const QSharedPointer<Interconnection>& interconnection : *design.getInterconnections())
    {
        result.append(interconnection->name() + ": " + activeReferences(interconnection).join(' '));
    }
    result.append(HWDeletionFixture::adHocEnds(design));
    result.sort();
    return result;
}

// The name of the port the end stands for, drawn off page or not.
QString endName(ConnectionEndpoint* end)
{
    // An off-page connector is a child item of its port, so the name is taken from the parent. A
    // line thus has the same text whether it ends at the port or at the connector.
    if (end->type() == OffPageConnectorItem::TYPE)
    {
        end = dynamic_cast<ConnectionEndpoint*>(end->parentItem());
    }
    return HWDeletionFixture::DeletionTab::nameOf(end);
}

// Puts the two ends in alphabetical order, so a line reads the same from either side: hub.m with
// leaf_1.s and leaf_1.s with hub.m both give "net: hub.m leaf_1.s". The ends are passed by value
// because they may be swapped.
QString pairText(const QString& name, QString a, QString b)
{
    if (b < a)
    {
        std::swap(a, b);
    }
    return name + ": " + a + " " + b;
}

// Each line the diagram draws, by its name and the ports it joins.
QStringList drawnLines(const QGraphicsScene& scene)
{
    // Duplicates are kept. If a scene drew the same line twice, the list would be longer than that
    // of recordedLines and the comparison would fail.
    QStringList lines;
    for (QGraphicsItem* item : scene.items())
    {
        if (auto* line = dynamic_cast<RecordedConnection*>(item))
        {
            lines.append(pairText(line->name(), endName(line->endpoint1()), endName(line->endpoint2())));
        }
    }
    lines.sort();
    return lines;
}

// Each line the design's records have drawn when the design opens: an interconnection from its
// start to each further interface, an ad-hoc connection without ports of the top from its first
// port to each further one, and one with them from each port of the top to each other port.
QStringList recordedLines(const Design& design)
{
    // Works out the expected picture from the records alone, without looking at the scene, so
    // comparing it with drawnLines shows whether the two have drifted apart. Both go through
    // pairText and are sorted, hence neither the direction of a line nor the order of the items
    // matters.
    QStringList lines;
    for (const QSharedPointer<Interconnection>& interconnection : *design.getInterconnections())
    {
        const QSharedPointer<ActiveInterface> start = interconnection->getStartInterface();
        const QString from = start->getComponentReference() + "." + start->getBusReference();
        for (const QSharedPointer<ActiveInterface>& active : *interconnection->getActiveInterfaces())
        {
            lines.append(pairText(interconnection->name(), from,
                active->getComponentReference() + "." + active->getBusReference()));
        }
        for (const QSharedPointer<HierInterface>& hierarchical : *interconnection->getHierInterfaces())
        {
            // The bare name, without the "top:" that activeReferences adds, matches what endName
            // gives for the top's interface.
            lines.append(pairText(interconnection->name(), from, hierarchical->getBusReference()));
        }
    }
    for (const QSharedPointer<AdHocConnection>& connection : *design.getAdHocConnections())
    {
        QStringList internals;
        for (const QSharedPointer<PortReference>& reference : *connection->getInternalPortReferences())
        {
            internals.append(reference->getComponentRef() + "." + reference->getPortRef());
        }
        QStringList froms;
        for (const QSharedPointer<PortReference>& reference : *connection->getExternalPortReferences())
        {
            froms.append(reference->getPortRef());
        }
        // Without a port of the top, the first port becomes the common start. It is taken out of
        // the list so that it is not paired with itself: ring gives "ring: pad_0.p pad_1.p" and
        // "ring: pad_0.p pad_2.p".
        if (froms.isEmpty() && !internals.isEmpty())
        {
            froms.append(internals.takeFirst());
        }
        // With ports of the top, every pairing is drawn. For mesh, x and y against leaf_1.b and
        // leaf_2.b make four lines, and no record of this shape can describe just three of them.
        for (const QString& from : froms)
        {
            for (const QString& to : internals)
            {
                lines.append(pairText(connection->name(), from, to));
            }
        }
    }
    lines.sort();
    return lines;
}

// The design's file, as the tab saved it, is one the schema takes.
void verifySavedDesign(TestLibrary& library)
{
    // Where no schema check is available the function returns quietly and the test can still pass.
    // A check that fails here leaves only this function; the calling test is marked as failed but
    // carries on.
    if (!SchemaCheck::isAvailable())
    {
        return;
    }
    QFile file(library.handler()->getPath(DROPS_DESIGN));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QString report;
    QVERIFY2(SchemaCheck::validate(file.readAll(), &report), qPrintable(report));
}

// The endpoint of that name: "instance.port" for an instance's port, the bare name for the top's.
ConnectionEndpoint* endpointNamed(HWDesignDiagram& diagram, const QString& name)
{
    for (QGraphicsItem* item : diagram.items())
    {
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        // Off-page connectors are passed over because endName gives them the name of their port,
        // so a search by name alone could return the connector instead of the port.
        if (endpoint && endpoint->type() != OffPageConnectorItem::TYPE && endName(endpoint) == name)
        {
            return endpoint;
        }
    }
    return nullptr;
}

// The line between the two endpoints named, as "first second".
RecordedConnection* lineBetween(HWDesignDiagram& diagram, const QString& ends)
{
    // The two names may come in either order, since both sides of the comparison go through
    // pairText with an empty name. The connection's own name is left out: in the drops design no
    // two connections join the same pair of ports, so the pair is enough to find one line.
    const QStringList names = ends.split(' ');
    for (QGraphicsItem* item : diagram.items())
    {
        auto* line = dynamic_cast<RecordedConnection*>(item);
        if (line && pairText(QString(), endName(line->endpoint1()), endName(line->endpoint2())) ==
                pairText(QString(), names.first(), names.last()))
        {
            return line;
        }
    }
    return nullptr;
}

// The route's end at the endpoint.
QPointF endAt(const GraphicsConnection& line, const ConnectionEndpoint* end)
{
    // The first point of a route belongs to endpoint1 and the last to endpoint2. An endpoint that
    // is neither of them also gets the last point, so the caller has to pass one of the line's own
    // ends, and while the line is joined.
    return line.endpoint1() == end ? line.route().first() : line.route().last();
}

// A point near the scene point but farther than a drop's reach from every endpoint.
QPointF awayFromEndpoints(QGraphicsScene* scene, const QPointF& near)
{
    // Tries the four directions at distance 30, then 40, and so on up to 190, so the nearest free
    // point wins. The candidate is snapped first, so that a dragged end can be compared with it
    // exactly. If nothing is free the starting point comes back, which the caller must check for.
    for (qreal distance = 30; distance < 200; distance += 10)
    {
        for (const QPointF& direction : {QPointF(1, 0), QPointF(-1, 0), QPointF(0, 1), QPointF(0, -1)})
        {
            const QPointF candidate = snapPointToGrid(near + direction * distance);
            if (!findEndpointAt(candidate, scene, 20))
            {
                return candidate;
            }
        }
    }
    return near;
}
}

// QtTest runs the private slots as tests, and a slot ending in _data supplies the rows for the
// slot it is named after. The class has no fields and no setup slot: each test builds its own
// scene or library, so none depends on what an earlier one left behind.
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
    void pressTakesEveryEndOfASelectedLine_data();
    void pressTakesEveryEndOfASelectedLine();
    void pressMovesAPortWhoseLinesAreNotSelected_data();
    void pressMovesAPortWhoseLinesAreNotSelected();
};

// Contrasts the two constructors: a bus connection does not enter itself in its port's connections
// until its ends are connected, while an ad-hoc connection is attached as soon as it exists. Both
// items are local variables declared after the fixture, so they are destroyed before the ports
// they point to.
void tst_HWConnection::builtUnjoinedOrJoined()
{
    HWDesignScene fixture;
    QSharedPointer<ConnectionRoute> stored = QSharedPointer<ConnectionRoute>::create("stored");
    // The four points lie on one straight line and the middle one is doubled, so any
    // simplification would shorten the route. A size of 4 on both the record and the item shows
    // that neither was touched.
    stored->setRoute({QPointF(210, 140), QPointF(300, 140), QPointF(300, 140), QPointF(390, 140)});
    auto interconnection = QSharedPointer<Interconnection>(new Interconnection("stored",
        QSharedPointer<ActiveInterface>::create("u1", "a")));
    HWConnection bus(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("b"), interconnection, stored,
        &fixture.diagram);
    // Qt leaves the type values from UserType upwards to applications, and qgraphicsitem_cast
    // relies on them. The test fixes the actual numbers, here and for the ad-hoc item below, so a
    // change of either value shows up.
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

// The name lives on the item, on the interconnection and on the route record, and setName has to
// keep all three equal.
void tst_HWConnection::renameWritesThreePlaces()
{
    HWDesignScene fixture;
    HWConnection* bus = fixture.busConnection(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("b"), "first");
    QSignalSpy changed(bus, &GraphicsConnection::contentChanged);

    bus->setName("renamed");
    // The count runs on through the test: setName raises the signal twice, and setDescription once
    // more, which makes 3 at the end. The spy has to exist before the first change to see them
    // all.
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
    // Going off page takes the connection from the port over to the port's off-page connector and
    // sets the flag on the route record. The second toggle must undo both, so that the port lists
    // the connection again.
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
    // These two references must not change. The port of the top has no component reference at all,
    // and "U1" differs from the renamed "u1" only in case, which shows that the names are compared
    // exactly.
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
    // The first two are the references of clk and rst, both on u1, and have been renamed. The
    // third is the one added by hand and keeps its capital letter.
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
    // The first "top" is the prefix from activeReferences, the second the name of the interface
    // itself.
    QTest::newRow("the design's own interface") << "top" << false << QStringList({"u1.a", "top:top"});
    // Here u3.d takes the place of u2.b, ahead of u2.c, so the reference is changed where it
    // stands and not removed and appended.
    QTest::newRow("a port of another instance, beside a second line")
        << "u3.d" << true << QStringList({"u1.a", "u3.d", "u2.c"});
    // An interface of the top is kept in a different list from those of instances. The dropped end
    // therefore leaves the active interfaces, where u2.c remains, and turns up among the
    // hierarchical ones, which are listed last.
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
    // The description is a marker. Finding it again after the drop and the reload shows that the
    // interconnection was altered and not replaced by a new one.
    bus->getInterconnection()->setDescription("kept");
    QVERIFY(bus->connectEnds());
    QCOMPARE(activeReferences(bus->getInterconnection()), QStringList({"u1.a", "u2.b"}));
    if (secondLine)
    {
        bus->getInterconnection()->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("u2", "c"));
        auto route = QSharedPointer<ConnectionRoute>::create("link");
        // Two lines of one interconnection share the Interconnection object, but each has a route
        // record of its own. Both routes carry the same name.
        fixture.design->addRoute(route);
        auto* second = new HWConnection(fixture.u1->getBusPort("a"), fixture.u2->getBusPort("c"),
            bus->getInterconnection(), route, &fixture.diagram);
        fixture.diagram.addItem(second);
        QVERIFY(second->connectEnds());
    }

    // The casts give the three branches one common type, which the conditional operator needs. Any
    // target other than the first two names means the top's interface.
    ConnectionEndpoint* endpoint = target == "u2.c" ? static_cast<ConnectionEndpoint*>(fixture.u2->getBusPort("c"))
        : target == "u3.d" ? static_cast<ConnectionEndpoint*>(fixture.u3->getBusPort("d"))
                           : static_cast<ConnectionEndpoint*>(fixture.top);
    QVERIFY(dropSecondEnd(bus, endpoint));
    QCOMPARE(activeReferences(bus->getInterconnection()), references);

    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(designText(fixture.design).toUtf8(), &report), qPrintable(report));
    }
    QSharedPointer<Design> reloaded = reread(fixture.design);
    // One interconnection after the reload shows that the drop did not split the record, not even
    // in the rows with a second line.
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
    // In the ad-hoc case both ends sit on u1 and move together, whereas in the bus case the other
    // end stays behind on u2. The checks look only at the first end, which is on u1 either way.
    HWConnectionEndpoint* other = adHoc ? static_cast<HWConnectionEndpoint*>(fixture.u1->getAdHocPort("rst"))
                                        : fixture.u2->getBusPort("b");
    // When the line is drawn off page its end is the connector, so the route has to meet the
    // connector's scene position and not the port's.
    auto* start = offPage ? static_cast<HWConnectionEndpoint*>(port->getOffPageConnector()) : port;
    auto* end = offPage ? static_cast<HWConnectionEndpoint*>(other->getOffPageConnector()) : other;
    GraphicsConnection* connection = adHoc ? static_cast<GraphicsConnection*>(fixture.adHocConnection(start, end, "w"))
                                           : fixture.busConnection(start, end, "c");
    connection->connectEnds();
    QCOMPARE(connection->route().first(), start->scenePos());

    // Its own move along the box's side, then the box's move.
    port->setPos(port->pos() + QPointF(0, 20));
    // A route is in scene coordinates, but a port's position is relative to its box. The route
    // thus has to be brought up to date for every kind of move that shifts the port in the scene,
    // and the test goes through them one by one: the port, the box, and the item that holds the
    // box.
    QCOMPARE(connection->route().first(), start->scenePos());
    fixture.u1->setPos(fixture.u1->pos() + QPointF(40, 100));
    QCOMPARE(connection->route().first(), start->scenePos());

    // A port added while the box stands in the scene, then the box's holder moves.
    auto* holder = new QGraphicsRectItem;
    fixture.diagram.addItem(holder);
    // Once the box has a parent, moving that parent changes the box's scene position but not its
    // own pos(). An update that relied only on the box's own position changing would miss this
    // move.
    fixture.u1->setParentItem(holder);
    // The new port is owned by u1, its parent item, so the pointer need not be kept.
    new BusPortItem(HWFixtures::bus("late", General::MASTER), nullptr, fixture.u1);
    holder->setPos(holder->pos() + QPointF(30, 30));
    QCOMPARE(connection->route().first(), start->scenePos());
}

void tst_HWConnection::droppedEndIsWhatTheFileHolds_data()
{
    QTest::addColumn<int>("lines");
    // The line, by the ports it joins, the end pressed and the port it is dropped on.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("pressed");
    QTest::addColumn<QString>("target");
    // The connections that differ from the design's, each by its name, or the empty list for a
    // drop put back.
    QTest::addColumn<QStringList>("changed");
    // The connection the message of a drop put back names; empty for none.
    QTest::addColumn<QString>("told");

    // Both lines start at hub.m, so the start of net cannot be renamed without dragging the line
    // to leaf_2 along. The moved line gets an interconnection of its own and net keeps the rest.
    // The plain default name is held by the monitor interconnection, hence the "_1".
    QTest::newRow("the start end of one of two bus lines: an interconnection of its own, its name numbered")
        << 2 << "hub.m leaf_1.s" << "hub.m" << "leaf_4.m"
        << QStringList {"leaf_4_m_to_leaf_1_s_1: leaf_4.m leaf_1.s", "net: hub.m leaf_2.s"} << "";
    // The same split with a default name that is free, so no number is added. Net keeps both
    // remaining lines, leaf_1 and leaf_3, in their order.
    QTest::newRow("the start end of one of three bus lines: an interconnection of its own")
        << 3 << "hub.m leaf_2.s" << "hub.m" << "leaf_4.m"
        << QStringList {"leaf_4_m_to_leaf_2_s: leaf_4.m leaf_2.s", "net: hub.m leaf_1.s leaf_3.s"} << "";
    // The far end belongs to this line alone, so the record can be changed in place: leaf_4.s
    // stands where leaf_1.s stood, before leaf_2.s. The whole interconnection takes the new
    // default name, which is why no net is left.
    QTest::newRow("the far end of one of two bus lines: the interface it stood for renamed")
        << 2 << "hub.m leaf_1.s" << "leaf_1.s" << "leaf_4.s"
        << QStringList {"hub_m_to_leaf_4_s: hub.m leaf_4.s leaf_2.s"} << "";
    // With a single line no other one depends on the start, so it is renamed in place instead of
    // being split off as in the first row.
    QTest::newRow("the start end of an only bus line: the start renamed, its name numbered")
        << 1 << "hub.m leaf_1.s" << "hub.m" << "leaf_4.m" << QStringList {"leaf_4_m_to_leaf_1_s_1: leaf_4.m leaf_1.s"}
        << "";
    QTest::newRow("the top's end of a bus line: the interface of the top named anew")
        << 1 << "leaf_3.m up" << "up" << "leaf_4.s" << QStringList {"leaf_3_m_to_leaf_4_s: leaf_3.m leaf_4.s"} << "";
    QTest::newRow("the shared end of one of three ad-hoc lines: a connection of its own")
        << 3 << "hub.b leaf_2.a" << "hub.b" << "leaf_4.b"
        << QStringList {"leaf_4_b_to_leaf_2_a: leaf_4.b leaf_2.a", "wire: hub.b leaf_1.a leaf_3.a"} << "";
    QTest::newRow("the far end of one of two ad-hoc lines: the port it stood for renamed")
        << 2 << "hub.b leaf_1.a" << "leaf_1.a" << "leaf_4.a"
        << QStringList {"hub_b_to_leaf_4_a: hub.b leaf_4.a leaf_2.a"} << "";
    QTest::newRow("the far end of an only ad-hoc line: the port renamed")
        << 1 << "hub.b leaf_1.a" << "leaf_1.a" << "leaf_4.a" << QStringList {"hub_b_to_leaf_4_a: hub.b leaf_4.a"}
        << "";
    // The port leaf_2.b carries a line to x and one to y. Renaming it would move both, and the
    // three lines left over cannot be recorded, as a connection with ports of the top is drawn
    // with every pairing.
    QTest::newRow("an end of a line between two of the top's ports and two others: put back")
        << 2 << "y leaf_2.b" << "leaf_2.b" << "leaf_4.b" << QStringList() << "mesh";
    // Following this drop would list leaf_1.s twice in net, with two lines between the same ports.
    QTest::newRow("mended: the far end of a bus line on the port another of its lines ends at: put back")
        << 2 << "hub.m leaf_2.s" << "leaf_2.s" << "leaf_1.s" << QStringList() << "net";
    QTest::newRow("mended: the far end of an ad-hoc line on the port another of its lines ends at: put back")
        << 2 << "hub.b leaf_2.a" << "leaf_2.a" << "leaf_1.a" << QStringList() << "wire";
    QTest::newRow("mended: the top's end of a line of the mesh on the top's other port: put back")
        << 2 << "y leaf_2.b" << "y" << "x" << QStringList() << "mesh";
    // The line would join pad_0.p to itself. This is the one row put back without a message, so
    // the name of the connection told is empty.
    QTest::newRow("mended: the far end of an ad-hoc line on the port of its other end: put back")
        << 2 << "pad_0.p pad_2.p" << "pad_2.p" << "pad_0.p" << QStringList() << "";
    QTest::newRow("mended: the far end of an ad-hoc line on the far port of another of its lines: put back")
        << 2 << "pad_0.p pad_2.p" << "pad_2.p" << "pad_1.p" << QStringList() << "ring";
    // The target is the same as in the row before, but the end pressed is the shared one. The line
    // can leave the ring and become a connection from pad_1.p to pad_2.p, with pad_0.p to pad_1.p
    // staying behind.
    QTest::newRow("mended: the shared end of an ad-hoc line on the far port of another: a connection of its own")
        << 2 << "pad_0.p pad_2.p" << "pad_0.p" << "pad_1.p"
        << QStringList {"pad_1_p_to_pad_2_p: pad_1.p pad_2.p", "ring: pad_0.p pad_1.p"} << "";
}

// A dragged end of a line is dropped on another port with the mouse on the view: the design holds
// what the picture then shows, undo gives back the design and the lines exactly in one step and
// redo the drop, and the saved design, one the schema takes, opens drawing the same lines. A drop
// no record can follow is put back, with a message that says why.
void tst_HWConnection::droppedEndIsWhatTheFileHolds()
{
    QFETCH(int, lines);
    QFETCH(QString, line);
    QFETCH(QString, pressed);
    QFETCH(QString, target);
    QFETCH(QStringList, changed);
    QFETCH(QString, told);

    // The scripted dialogs are shared by all rows, so requests and answers from an earlier row
    // have to be cleared before the messages are counted.
    ScriptedUserDialogs::current().reset();
    TestLibrary library;
    std::unique_ptr<HWDesignWidget> tab = openDrops(library, lines);
    QVERIFY(tab);
    HWDesignDiagram* diagram = ExampleSoc::diagram(*tab);
    const QSharedPointer<Design> design = diagram->getDesign();
    // The texts of the design and of the lines are taken before anything is selected or pressed;
    // both undo and a drop that is put back are measured against them.
    const QString designBefore = designText(design);
    const QStringList linesBefore = SocFixture::lines(*diagram);
    const QStringList connectionsBefore = connectionsOf(*design);
    QCOMPARE(drawnLines(*diagram), recordedLines(*design));

    RecordedConnection* moved = lineBetween(*diagram, line);
    QVERIFY(moved);
    ConnectionEndpoint* pressedEnd = endpointNamed(*diagram, pressed);
    ConnectionEndpoint* endpoint = endpointNamed(*diagram, target);
    QVERIFY(pressedEnd && endpoint);
    const QString former = moved->name();
    // The line must be selected before the press, because a press on a port whose lines are not
    // selected moves the port instead.
    QVERIFY(ExampleSoc::selectLine(*tab, moved));
    if (!told.isEmpty())
    {
        // The answer is queued before the mouse moves, since the message box appears while the
        // drop is being handled and the test cannot step in at that moment.
        ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    }
    const QPointF from = endAt(*moved, pressedEnd);
    SceneMouse mouse(*tab->getView());
    mouse.press(from);
    mouse.move((from + endpoint->scenePos()) / 2);
    mouse.move(endpoint->scenePos());
    mouse.release(endpoint->scenePos());

    // An empty list marks a drop that is put back. Such a drop must leave the design and the lines
    // as they were and add no undo step, and it shows one message, or none if no name is expected.
    if (changed.isEmpty())
    {
        QStringList messages;
        for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
        {
            if (request.kind == ScriptedUserDialogs::MessageBox)
            {
                messages.append(request.message.text);
                QVERIFY(request.message.parent);
            }
        }
        QCOMPARE(messages.size(), told.isEmpty() ? 0 : 1);
        if (!told.isEmpty())
        {
            QVERIFY2(messages.first().contains(told), qPrintable(messages.first()));
        }
        QCOMPARE(designText(design), designBefore);
        QCOMPARE(SocFixture::lines(*diagram), linesBefore);
        QVERIFY(!tab->getEditProvider()->canUndo());
        return;
    }
    QVERIFY(moved->endpoint1() == endpoint || moved->endpoint2() == endpoint);
    QStringList expected = changed;
    for (const QString& connection : connectionsBefore)
    {
        // The text before the first colon is the connection's name. All connections but the one
        // the line belonged to must be unchanged, so they are carried over. The former one is left
        // out, which is why a row has to list what remains of it: after the first row's drop, net
        // appears only as "net: hub.m leaf_2.s".
        if (connection.section(':', 0, 0) != former)
        {
            expected.append(connection);
        }
    }
    expected.sort();
    QCOMPARE(connectionsOf(*design), expected);
    QCOMPARE(drawnLines(*diagram), recordedLines(*design));
    const QString designAfter = designText(design);
    const QStringList linesAfter = SocFixture::lines(*diagram);
    QCOMPARE(ExampleSoc::unrecordedRoutes(*tab), QStringList());

    tab->getEditProvider()->undo();
    // Nothing left to undo after a single undo shows that the record, the route and any new
    // connection were all changed in one step.
    QVERIFY(!tab->getEditProvider()->canUndo());
    QCOMPARE(designText(design), designBefore);
    QCOMPARE(SocFixture::lines(*diagram), linesBefore);
    QCOMPARE(drawnLines(*diagram), recordedLines(*design));
    tab->getEditProvider()->redo();
    QCOMPARE(designText(design), designAfter);
    QCOMPARE(SocFixture::lines(*diagram), linesAfter);
    QCOMPARE(drawnLines(*diagram), recordedLines(*design));

    SavedRoutes::saveAndReopen(tab, library, DROPS, DROPS_DESIGN);
    verifySavedDesign(library);
    // The diagram is fetched again because the design has been opened anew. The earlier design is
    // held by a shared pointer and linesAfter is plain text, so both can still be compared with
    // the reopened one.
    HWDesignDiagram* reopened = ExampleSoc::diagram(*tab);
    QCOMPARE(SocFixture::lines(*reopened), linesAfter);
    QCOMPARE(connectionsOf(*reopened->getDesign()), connectionsOf(*design));
    QCOMPARE(drawnLines(*reopened), recordedLines(*reopened->getDesign()));
}

void tst_HWConnection::pressTakesEveryEndOfASelectedLine_data()
{
    // The line, by the ports it joins, and the end pressed.
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("pressed");

    QTest::newRow("the start end of an only bus line") << "leaf_3.m up" << "leaf_3.m";
    // Two route ends lie on hub.m here, one for each line of net. The press must take the end of
    // the selected line, not simply one that happens to be at that point.
    QTest::newRow("the start end two bus lines share") << "hub.m leaf_1.s" << "hub.m";
    QTest::newRow("the far end of a bus line") << "hub.m leaf_1.s" << "leaf_1.s";
    QTest::newRow("the end of a bus line at the top's interface") << "leaf_3.m up" << "up";
    QTest::newRow("the start end of an only ad-hoc line") << "leaf_4.b leaf_3.a" << "leaf_4.b";
    QTest::newRow("the end two ad-hoc lines share") << "hub.b leaf_1.a" << "hub.b";
    QTest::newRow("the far end of an ad-hoc line") << "hub.b leaf_1.a" << "leaf_1.a";
    QTest::newRow("the top's port two lines share") << "y leaf_2.b" << "y";
    QTest::newRow("an instance's port two lines of the top share") << "y leaf_2.b" << "leaf_2.b";
}

// Mended: the ports lie over the ends of their lines, so that a press at an end of the selected
// line went to the port. At every point of the view that snaps to the end the press now takes the
// end: the end follows the mouse, and dropped where no port is it goes back, changing nothing.
void tst_HWConnection::pressTakesEveryEndOfASelectedLine()
{
    QFETCH(QString, line);
    QFETCH(QString, pressed);

    TestLibrary library;
    std::unique_ptr<HWDesignWidget> tab = openDrops(library, 2);
    QVERIFY(tab);
    HWDesignDiagram* diagram = ExampleSoc::diagram(*tab);
    const QString designBefore = designText(diagram->getDesign());
    const QStringList linesBefore = SocFixture::lines(*diagram);
    RecordedConnection* taken = lineBetween(*diagram, line);
    ConnectionEndpoint* pressedEnd = endpointNamed(*diagram, pressed);
    QVERIFY(taken && pressedEnd);
    // Which end is pressed has to be noted now, since both endpoints are null while the end is
    // being dragged and could not tell it any more.
    const bool first = taken->endpoint1() == pressedEnd;
    const QPointF end = endAt(*taken, pressedEnd);
    const QPointF away = awayFromEndpoints(diagram, end);
    QVERIFY(away != end);
    QVERIFY(ExampleSoc::selectLine(*tab, taken));

    SceneMouse mouse(*tab->getView());
    QStringList missed;
    // Covers the 100 offsets from -5 to 4 in both directions, all of which snap to the end itself.
    // The check on snapPointToGrid guards that range: a point that snapped elsewhere would test
    // something different. As the view is at 1:1, each offset is one pixel.
    for (int dx = -5; dx < 5; ++dx)
    {
        for (int dy = -5; dy < 5; ++dy)
        {
            const QPointF point = end + QPointF(dx, dy);
            QCOMPARE(snapPointToGrid(point), end);
            mouse.press(point);
            mouse.move((point + away) / 2);
            mouse.move(away);
            const QPointF dragged = first ? taken->route().first() : taken->route().last();
            // While an end is dragged the line is attached to no port and its end follows the
            // mouse. If either fails, the press went elsewhere. The offsets are collected, for
            // example "-5,3", so that one run shows them all.
            if (taken->endpoint1() || taken->endpoint2() || dragged != away)
            {
                missed.append(QStringLiteral("%1,%2").arg(dx).arg(dy));
            }
            // Released where there is no port, the end goes back. Each round therefore starts from
            // the same picture, with the line still selected from before the loop.
            mouse.release(away);
        }
    }
    QCOMPARE(missed, QStringList());
    QVERIFY(taken->endpoint1() == pressedEnd || taken->endpoint2() == pressedEnd);
    QCOMPARE(designText(diagram->getDesign()), designBefore);
    QCOMPARE(SocFixture::lines(*diagram), linesBefore);
    QVERIFY(!tab->getEditProvider()->canUndo());
}

void tst_HWConnection::pressMovesAPortWhoseLinesAreNotSelected_data()
{
    QTest::addColumn<QString>("port");
    // The line selected before the press, by the ports it joins; empty for none.
    QTest::addColumn<QString>("selected");

    QTest::newRow("an instance's bus port, nothing selected") << "leaf_1.s" << "";
    QTest::newRow("an instance's bus port, a line elsewhere selected") << "leaf_1.s" << "hub.b leaf_2.a";
    // The selected line ends on another port of the same instance, so it is the pressed port's own
    // lines that decide, not those of the instance.
    QTest::newRow("an instance's ad-hoc port, a line of its instance selected") << "leaf_1.a" << "hub.m leaf_1.s";
    QTest::newRow("the top's bus interface, nothing selected") << "up" << "";
    QTest::newRow("the top's ad-hoc port, a line elsewhere selected") << "x" << "hub.m leaf_1.s";
}

// A press on a port whose lines are not selected takes the port, which follows the mouse with its
// lines attached.
void tst_HWConnection::pressMovesAPortWhoseLinesAreNotSelected()
{
    QFETCH(QString, port);
    QFETCH(QString, selected);

    TestLibrary library;
    std::unique_ptr<HWDesignWidget> tab = openDrops(library, 2);
    QVERIFY(tab);
    HWDesignDiagram* diagram = ExampleSoc::diagram(*tab);
    ConnectionEndpoint* endpoint = endpointNamed(*diagram, port);
    QVERIFY(endpoint);
    if (!selected.isEmpty())
    {
        RecordedConnection* line = lineBetween(*diagram, selected);
        QVERIFY(line);
        QVERIFY(ExampleSoc::selectLine(*tab, line));
    }
    const QList<GraphicsConnection*> attached = endpoint->getConnections();
    // Without this check a port with no lines would pass, as the loop over the attached lines
    // below would have nothing to compare.
    QVERIFY(!attached.isEmpty());
    const QPointF before = endpoint->scenePos();

    SceneMouse mouse(*tab->getView());
    mouse.press(before);
    mouse.move(before + QPointF(0, 10));
    mouse.move(before + QPointF(0, 20));
    // The positions are checked before the release, so the lines must keep up during the drag and
    // not only once it ends.
    QCOMPARE(endpoint->scenePos(), before + QPointF(0, 20));
    QCOMPARE(endpoint->getConnections(), attached);
    for (const GraphicsConnection* line : attached)
    {
        QCOMPARE(endAt(*line, endpoint), endpoint->scenePos());
    }
    mouse.release(before + QPointF(0, 20));
}

// Supplies the main function that runs the tests. The moc output is included after it because a
// class with Q_OBJECT that is defined in a source file needs its generated code in the same file.
QTEST_MAIN(tst_HWConnection)
#include "tst_HWConnection.moc"
