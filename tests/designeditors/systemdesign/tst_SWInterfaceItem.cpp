/*
 * Tests how the top-level interface items of a system design accept ports, derive and drop
 * interface definitions, draw themselves and store their place in a layout record. Partners are SW
 * ports made by portOn(). The compatibility tests ask canConnect() directly, while the derivation
 * tests build a GraphicsConnection, which connects its ends on construction and releases them on
 * deletion. Derived interfaces land in the top component, so the tests read that as well as the
 * item. The drag and off-page tests place the items in a SystemColumn, which stacks them.
 */
#include "SystemFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"

#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemColumn.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QSignalSpy>
#include <QtTest>

using namespace SystemFixtures;

// Test data columns travel as QVariant, so addColumn() and QFETCH need these enums declared as
// meta types.
Q_DECLARE_METATYPE(DirectionTypes::Direction)
Q_DECLARE_METATYPE(DependencyDirection)

namespace
{
// With the defaults the record has no name, lies at the origin and holds the null vector as its
// direction. An item built on such a record fills in the name and the direction (1, 0) itself.
QSharedPointer<InterfaceGraphicsData> record(const QString& name = QString(), QPointF at = QPointF(),
    QVector2D direction = QVector2D())
{
    return QSharedPointer<InterfaceGraphicsData>::create(name, at, direction);
}

// A SW box carrying one port of the interface.
template <typename Interface>
SWPortItem* portOn(QGraphicsScene& scene, QSharedPointer<Interface> interface, QPointF at = QPointF(300, 200))
{
    // Each call adds at least a box to the scene, so the item count gives a second call on the
    // same scene a different component name.
    auto owner = component(QStringLiteral("driver") + QString::number(scene.items().size()));
    // Must be if constexpr: the setter for the other kind of interface would not compile with this
    // list.
    if constexpr (std::is_same<Interface, ApiInterface>::value)
    {
        owner->setApiInterfaces({interface});
    }
    else
    {
        owner->setComInterfaces({interface});
    }
    auto* box = new SWComponentItem(nullptr, owner, swInstance(owner));
    scene.addItem(box);
    box->setPos(at);
    for (QGraphicsItem* child : box->childItems())
    {
        if (child->type() == SWPortItem::TYPE)
        {
            return static_cast<SWPortItem*>(child);
        }
    }
    return nullptr;
}
}

class tst_SWInterfaceItem : public QObject
{
    Q_OBJECT

private slots:
    void constructionFollowsLayoutRecord();
    void recordFollowsNamePositionAndDirection();
    // A slot whose name ends in _data fills the table for the slot of the same name without it; Qt
    // Test then runs that test once for each row.
    void apiCompatibility_data();
    void apiCompatibility();
    void comCompatibility_data();
    void comCompatibility();
    void neverTwoTopLevelInterfaces();
    void exclusiveForComAndApiProviders_data();
    void exclusiveForComAndApiProviders();
    void untypedDerivesAndDropsInterface();
    void typeDefinitionWithoutRevalidation();
    void outlineByKind_data();
    void outlineByKind();
    void labelBelowOrAboveByDirection();
    void dragRecordsOneStepWithRestackedInterfaces();
    void offPageLineFollowsTheInterface_data();
    void offPageLineFollowsTheInterface();
};

void tst_SWInterfaceItem::constructionFollowsLayoutRecord()
{
    auto top = component(QStringLiteral("top"));
    // Position and direction go from the record to the item, but the name goes the other way:
    // "stale" is overwritten with the interface's "uart".
    auto placed = record(QStringLiteral("stale"), QPointF(40, 80), QVector2D(-1, 0));
    SWInterfaceItem fromRecord(top, api(QStringLiteral("uart"), DEPENDENCY_PROVIDER), placed);
    QCOMPARE(fromRecord.pos(), QPointF(40, 80));
    QCOMPARE(fromRecord.getDirection(), QVector2D(-1, 0));
    QCOMPARE(placed->getName(), QStringLiteral("uart"));
    QCOMPARE(fromRecord.getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_API));
    // An item built on a ready interface has a locked type, while one built from a bare name, as
    // below, stays open to whatever it is connected to.
    QVERIFY(fromRecord.isTypeLocked());

    auto empty = record(QStringLiteral("x"));
    SWInterfaceItem unplaced(top, QStringLiteral("free"), empty);
    QCOMPARE(unplaced.pos(), QPointF());
    // A null direction counts as not set, and the default, pointing right, is written back into
    // the record.
    QCOMPARE(empty->getDirection(), QVector2D(1, 0));
    QCOMPARE(empty->getName(), QStringLiteral("free"));
    QCOMPARE(unplaced.name(), QStringLiteral("free"));
    QCOMPARE(unplaced.getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED));
    QVERIFY(!unplaced.isTypeLocked());
    QVERIFY(!unplaced.isTemporary());
}

void tst_SWInterfaceItem::recordFollowsNamePositionAndDirection()
{
    QGraphicsScene scene;
    auto top = component(QStringLiteral("top"));
    auto layout = record();
    auto comInterface = com(QStringLiteral("rx"), DirectionTypes::IN);
    auto* item = new SWInterfaceItem(top, comInterface, layout);
    scene.addItem(item);

    // Coordinates are rounded to tens: 33 goes down to 30 and 47 up to 50. The record must hold
    // the rounded point, or the item would come back elsewhere when built from it.
    item->setPos(33, 47);
    QCOMPARE(item->pos(), QPointF(30, 50));
    QCOMPARE(layout->getPosition(), QPointF(30, 50));

    item->setDirection(QVector2D(-1, 0));
    QCOMPARE(layout->getDirection(), QVector2D(-1, 0));

    // A rename has two targets, the interface in the component and the layout record; if they
    // drifted apart, the record would no longer name its interface.
    item->setName(QStringLiteral("input"));
    QCOMPARE(comInterface->name(), QStringLiteral("input"));
    QCOMPARE(layout->getName(), QStringLiteral("input"));
}

// A top-level interface passes an inner port through to the outside, so the roles must be equal,
// where two ports need opposite ones. In the last row the roles agree, which leaves the API type
// as the sole reason for the refusal.
void tst_SWInterfaceItem::apiCompatibility_data()
{
    QTest::addColumn<DependencyDirection>("top");
    QTest::addColumn<DependencyDirection>("inner");
    QTest::addColumn<bool>("sameType");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("provider accepts a provider port") << DEPENDENCY_PROVIDER << DEPENDENCY_PROVIDER << true << true;
    QTest::newRow("provider refuses a requester port") << DEPENDENCY_PROVIDER << DEPENDENCY_REQUESTER << true << false;
    QTest::newRow("requester accepts a requester port") << DEPENDENCY_REQUESTER << DEPENDENCY_REQUESTER << true << true;
    QTest::newRow("other API type refused") << DEPENDENCY_PROVIDER << DEPENDENCY_PROVIDER << false << false;
}

void tst_SWInterfaceItem::apiCompatibility()
{
    QFETCH(DependencyDirection, top);
    QFETCH(DependencyDirection, inner);
    QFETCH(bool, sameType);
    QFETCH(bool, accepted);

    QGraphicsScene scene;
    auto* item = new SWInterfaceItem(component(QStringLiteral("top")), api(QStringLiteral("t"), top), record());
    scene.addItem(item);
    SWPortItem* port = portOn(scene, api(QStringLiteral("p"), inner, sameType ? apiType() : apiType("other.api")));

    QCOMPARE(item->canConnect(port), accepted);
}

// Directions must be exactly equal here. INOUT gives no leeway: it refuses IN, and IN refuses it,
// although between two ports INOUT meets either direction.
void tst_SWInterfaceItem::comCompatibility_data()
{
    QTest::addColumn<DirectionTypes::Direction>("top");
    QTest::addColumn<DirectionTypes::Direction>("inner");
    QTest::addColumn<QString>("transfer");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("inout with inout") << DirectionTypes::INOUT << DirectionTypes::INOUT << "int" << true;
    QTest::newRow("inout refuses in") << DirectionTypes::INOUT << DirectionTypes::IN << "int" << false;
    QTest::newRow("in with in") << DirectionTypes::IN << DirectionTypes::IN << "int" << true;
    QTest::newRow("in refuses out") << DirectionTypes::IN << DirectionTypes::OUT << "int" << false;
    QTest::newRow("in refuses inout") << DirectionTypes::IN << DirectionTypes::INOUT << "int" << false;
    QTest::newRow("other transfer type refused") << DirectionTypes::IN << DirectionTypes::IN << "float" << false;
}

void tst_SWInterfaceItem::comCompatibility()
{
    QFETCH(DirectionTypes::Direction, top);
    QFETCH(DirectionTypes::Direction, inner);
    QFETCH(QString, transfer);
    QFETCH(bool, accepted);

    QGraphicsScene scene;
    // The item takes the fixture's default transfer type. The accepted rows give the port "int",
    // so the "float" row differs in nothing but the transfer type.
    auto* item = new SWInterfaceItem(component(QStringLiteral("top")), com(QStringLiteral("t"), top), record());
    scene.addItem(item);
    SWPortItem* port = portOn(scene, com(QStringLiteral("p"), inner, transfer));

    QCOMPARE(item->canConnect(port), accepted);
}

void tst_SWInterfaceItem::neverTwoTopLevelInterfaces()
{
    auto top = component(QStringLiteral("top"));
    SWInterfaceItem first(top, api(QStringLiteral("a"), DEPENDENCY_PROVIDER), record());
    SWInterfaceItem second(top, api(QStringLiteral("b"), DEPENDENCY_PROVIDER), record());
    SWInterfaceItem untyped(top, QStringLiteral("c"), record());
    // A provider item would accept a port with this same provider interface, so the refusal comes
    // from both ends being top-level items. The untyped item below shows that having no interface
    // yet does not lift the rule.
    QVERIFY(!first.canConnect(&second));
    QVERIFY(!untyped.canConnect(&first));
}

// The kind column carries the role too: 2 is COM, 1 an API provider, 0 an API requester and -1 an
// item with no interface. The numbers are local to this test; outlineByKind() uses others.
void tst_SWInterfaceItem::exclusiveForComAndApiProviders_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("exclusive");
    QTest::newRow("COM") << 2 << true;
    QTest::newRow("API provider") << 1 << true;
    QTest::newRow("API requester") << 0 << false;
    QTest::newRow("untyped") << -1 << false;
}

void tst_SWInterfaceItem::exclusiveForComAndApiProviders()
{
    QFETCH(int, kind);
    QFETCH(bool, exclusive);
    auto top = component(QStringLiteral("top"));
    QScopedPointer<SWInterfaceItem> item;
    if (kind == 2)
    {
        item.reset(new SWInterfaceItem(top, com(QStringLiteral("c"), DirectionTypes::OUT), record()));
    }
    else if (kind >= 0)
    {
        // Reached for kinds 0 and 1 alone, so one comparison is enough to pick the role.
        item.reset(new SWInterfaceItem(
            top, api(QStringLiteral("a"), kind == 1 ? DEPENDENCY_PROVIDER : DEPENDENCY_REQUESTER), record()));
    }
    else
    {
        item.reset(new SWInterfaceItem(top, QStringLiteral("u"), record()));
    }
    QCOMPARE(item->isExclusive(), exclusive);
}

void tst_SWInterfaceItem::untypedDerivesAndDropsInterface()
{
    QGraphicsScene scene;
    auto top = component(QStringLiteral("top"));
    auto* item = new SWInterfaceItem(top, QStringLiteral("link"), record());
    scene.addItem(item);
    // Kept for the end of the test, when the item must have gone back from the COM outline to this
    // one.
    const QPolygonF hexagon = item->polygon();
    SWPortItem* port = portOn(scene, com(QStringLiteral("tx"), DirectionTypes::OUT, QStringLiteral("bytes")));

    // Constructing the connection is what connects the ends; the item already has its COM type on
    // the next check, without any further call.
    auto* connection = new GraphicsConnection(item, port, true, QString(), QString(), nullptr);
    scene.addItem(connection);
    QCOMPARE(item->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_COM));
    QCOMPARE(top->getComInterfaces().size(), 1);
    const QSharedPointer<ComInterface> derived = top->getComInterfaces().first();
    // The name stays the item's own "link" and is not taken from the port's "tx". COM type,
    // transfer type and direction come from the port, and the direction is copied as it is, since
    // a top-level interface needs the same one as its port.
    QCOMPARE(derived->name(), QStringLiteral("link"));
    QCOMPARE(derived->getComType(), comType());
    QCOMPARE(derived->getTransferType(), QStringLiteral("bytes"));
    QCOMPARE(derived->getDirection(), DirectionTypes::OUT);
    // A derived type is not locked, which is why it can go again with the connection.
    QVERIFY(!item->isTypeLocked());

    // With its only connection gone, the item gives the derived interface back: it leaves the
    // component, and the item is untyped again with its old name and outline.
    delete connection;
    QVERIFY(top->getComInterfaces().isEmpty());
    QCOMPARE(item->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED));
    QCOMPARE(item->name(), QStringLiteral("link"));
    QCOMPARE(item->polygon(), hexagon);
}

// Changes the type of an item that is already connected. The connection stays valid here, whereas
// the same step on a SWPortItem makes its connection invalid, so the two kinds of item must not be
// assumed to behave alike.
void tst_SWInterfaceItem::typeDefinitionWithoutRevalidation()
{
    QGraphicsScene scene;
    auto top = component(QStringLiteral("top"));
    auto* item = new SWInterfaceItem(top, QStringLiteral("ctl"), record());
    scene.addItem(item);
    SWPortItem* port = portOn(scene, com(QStringLiteral("tx"), DirectionTypes::OUT));
    auto* connection = new GraphicsConnection(item, port, true, QString(), QString(), nullptr);
    scene.addItem(connection);
    QVERIFY(!connection->isInvalid());

    // Now API on a COM connection: the connection is not validated again.
    item->setTypeDefinition(apiType());
    QCOMPARE(item->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_API));
    // A type set by hand is locked, unlike the COM type that the connection had given the item a
    // moment earlier.
    QVERIFY(item->isTypeLocked());
    // The new API interface replaces the derived COM one in the component and keeps the name
    // "ctl"; the component must not end up with both.
    QCOMPARE(top->getApiInterfaces().size(), 1);
    QCOMPARE(top->getApiInterfaces().first()->name(), QStringLiteral("ctl"));
    QVERIFY(top->getComInterfaces().isEmpty());
    QVERIFY(!connection->isInvalid());

    // An empty VLNV clears the definition even while the connection still exists: the interface
    // leaves the component and the lock is lifted.
    item->setTypeDefinition(VLNV());
    QVERIFY(top->getApiInterfaces().isEmpty());
    QCOMPARE(item->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED));
    QVERIFY(!item->isTypeLocked());
    // Deleted here, the connection lets go of its ends while both of them still exist.
    delete connection;
}

void tst_SWInterfaceItem::outlineByKind_data()
{
    QTest::addColumn<int>("kind");
    // Holds an API role or a COM direction as a plain int, since one column has to serve two
    // enums. The test casts it back according to kind, and the untyped row's 0 is not used.
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPolygonF>("outline");

    // Scene coordinates grow downwards, so a point at y = -10 is at the top. The hexagon is
    // pointed at both ends, the provider flat at the top and pointed at the bottom. The requester
    // has a notch at the bottom, its middle point at 5 lying above the corners at 10. COM out
    // shares the provider's outline and COM inout the untyped one.
    const QPolygonF hexagon({{-5, 5}, {-5, -5}, {0, -10}, {5, -5}, {5, 5}, {0, 10}});
    const QPolygonF provider({{-5, 5}, {-5, -10}, {5, -10}, {5, 5}, {0, 10}});
    QTest::newRow("untyped") << 0 << 0 << hexagon;
    QTest::newRow("API provider") << 1 << int(DEPENDENCY_PROVIDER) << provider;
    QTest::newRow("API requester") << 1 << int(DEPENDENCY_REQUESTER)
                                   << QPolygonF({{-5, 10}, {-5, -10}, {5, -10}, {5, 10}, {0, 5}});
    QTest::newRow("COM in") << 2 << int(DirectionTypes::IN)
                            << QPolygonF({{-5, 10}, {-5, -5}, {0, -10}, {5, -5}, {5, 10}});
    QTest::newRow("COM out") << 2 << int(DirectionTypes::OUT) << provider;
    QTest::newRow("COM inout") << 2 << int(DirectionTypes::INOUT) << hexagon;
}

void tst_SWInterfaceItem::outlineByKind()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QPolygonF, outline);
    auto top = component(QStringLiteral("top"));
    QScopedPointer<SWInterfaceItem> item;
    if (kind == 1)
    {
        item.reset(new SWInterfaceItem(top, api("a", DependencyDirection(direction)), record()));
    }
    else if (kind == 2)
    {
        item.reset(new SWInterfaceItem(top, com("c", DirectionTypes::Direction(direction)), record()));
    }
    else
    {
        item.reset(new SWInterfaceItem(top, QStringLiteral("u"), record()));
    }
    QCOMPARE(item->polygon(), outline);
}

void tst_SWInterfaceItem::labelBelowOrAboveByDirection()
{
    SWInterfaceItem item(component(QStringLiteral("top")), QStringLiteral("a_rather_long_name"), record());
    // The width depends on the fonts of the machine, so it is measured instead of being written as
    // a number.
    const qreal halfWidth = item.nameLabel().boundingRect().width() / 2;
    // The label is shifted along y by half its width from 7.5, downwards for an item pointing
    // right and upwards for one pointing left. A label 100 wide would stand at 57.5 and at -42.5.
    // The empty record gives the item its default direction, right.
    QCOMPARE(item.nameLabel().pos(), QPointF(0, 7.5 + halfWidth));
    item.setDirection(QVector2D(-1, 0));
    QCOMPARE(item.nameLabel().pos(), QPointF(0, 7.5 - halfWidth));
}

void tst_SWInterfaceItem::dragRecordsOneStepWithRestackedInterfaces()
{
    ColumnScene scene;
    auto* column = new SystemColumn(
        QSharedPointer<ColumnDesc>::create(QStringLiteral("Out"), ColumnTypes::IO, 0, 200), scene.layout.data());
    scene.layout->addColumn(column, true);
    auto top = component(QStringLiteral("top"));
    QList<SWInterfaceItem*> items;
    QList<QSharedPointer<InterfaceGraphicsData>> records;
    for (const QString& name : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
    {
        // Appended first, so that records.last() is this item's own record and both lists share
        // one index.
        records.append(record());
        items.append(new SWInterfaceItem(top, api(name, DEPENDENCY_REQUESTER), records.last()));
        column->addItem(items.last(), false);
    }
    // Mouse events need a visible view, and the positions read below are to be those of the
    // stacked items on show.
    QVERIFY(scene.show());
    // Attached after the items are in the column, so that it counts the drag alone.
    QSignalSpy steps(scene.diagram.provider().data(), &GenericEditProvider::modified);
    QList<QPointF> before;
    for (SWInterfaceItem* item : items)
    {
        before.append(item->scenePos());
    }

    // The last one goes to the top; the other two move down.
    SceneMouse(scene.view).drag(before.at(2), QPointF(before.at(0).x(), before.at(0).y() - 20));
    // Three items moved, yet the provider reports one modification: restacking the neighbours
    // belongs to the same step as the drag.
    QCOMPARE(steps.count(), 1);
    QVERIFY(items.at(2)->scenePos().y() < items.at(0)->scenePos().y());
    QVERIFY(before.at(0) != items.at(0)->scenePos());
    // Item "a" was pushed, not dragged. Its record must follow as well, or the saved layout would
    // show it at its old place.
    QCOMPARE(records.at(0)->getPosition(), items.at(0)->scenePos());

    // One undo must bring back all three items together with their records.
    scene.diagram.provider()->undo();
    for (int i = 0; i < items.size(); ++i)
    {
        QCOMPARE(items.at(i)->scenePos(), before.at(i));
        QCOMPARE(records.at(i)->getPosition(), before.at(i));
    }
    // An undo step left over would mean that the neighbours' moves, or the setup, had been
    // recorded separately.
    QVERIFY(!scene.diagram.provider()->canUndo());
}

void tst_SWInterfaceItem::offPageLineFollowsTheInterface_data()
{
    QTest::addColumn<bool>("columnMoved");
    QTest::newRow("interface moved") << false;
    QTest::newRow("interface's column moved") << true;
}

// The interface is told of its moves, its own and its column's, and its off-page connector hears
// of them through it: the off-page line starts where the connector stands after either.
void tst_SWInterfaceItem::offPageLineFollowsTheInterface()
{
    QFETCH(bool, columnMoved);

    ColumnScene scene;
    auto* column = new SystemColumn(
        QSharedPointer<ColumnDesc>::create(QStringLiteral("Out"), ColumnTypes::IO, 0, 200), scene.layout.data());
    scene.layout->addColumn(column, true);
    auto* item = new SWInterfaceItem(component(QStringLiteral("top")), api(QStringLiteral("uart"),
        DEPENDENCY_REQUESTER), record());
    column->addItem(item, false);
    SWPortItem* port = portOn(scene.diagram, api(QStringLiteral("uart"), DEPENDENCY_PROVIDER));
    // portOn() returns nullptr when the box made no port, so this must come before the port is
    // used.
    QVERIFY(port);
    ConnectionEndpoint* connector = item->getOffPageConnector();
    // Both ends are the off-page connectors and not the port and the item themselves, so the line
    // has to follow children of the things that move.
    auto* line = new GraphicsConnection(port->getOffPageConnector(), connector, true, QStringLiteral("uart"),
        QString(), &scene.diagram);
    scene.diagram.addItem(line);
    // The connection is in this mode from the start because of its ends; nothing has switched it
    // over.
    QCOMPARE(int(line->getRoutingMode()), 1);

    const QPointF before = connector->scenePos();
    if (columnMoved)
    {
        // This leaves the item's pos() within the column alone and changes its scene position
        // only. A line that listened just for the item's own position changes would stay behind.
        column->setPos(column->pos() + QPointF(100, 0));
    }
    else
    {
        item->setPos(item->pos() + QPointF(0, 200));
    }
    // Without a real move, the two comparisons below would pass even for a line that never
    // follows.
    QVERIFY(connector->scenePos() != before);
    // The port's end has not moved, but it is checked too, since updating one end must not pull
    // the other away.
    QCOMPARE(line->route().first(), line->endpoint1()->scenePos());
    QCOMPARE(line->route().last(), connector->scenePos());
}

QTEST_MAIN(tst_SWInterfaceItem)

#include "tst_SWInterfaceItem.moc"
