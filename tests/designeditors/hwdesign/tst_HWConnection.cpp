#include "HWDesignScene.h"

#include "designeditors/framework/DesignText.h"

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
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QDomDocument>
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

QTEST_MAIN(tst_HWConnection)
#include "tst_HWConnection.moc"
