/*
 * Tests the bus interface items of a hardware design: ports on an instance's box, top-level
 * interfaces and the off-page connector that each of them carries. The first tests ask
 * canConnect() from both sides, since the two answers may differ, with a fake library supplying
 * bus definitions where one is needed. The middle ones check how outline, fill, label and stored
 * records follow the bus interface and the item's place. The last ones toggle connections to the
 * off-page connectors and drag ports by mouse, where a SortingBox stands for the instance and the
 * diagram's edit provider for undo.
 */
#include "HWFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/diagramkit/TestBox.h"
#include "support/FakeLibrary.h"

#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/InterfaceDirection.h>
#include <designeditors/hwdesign/OffPageConnectorItem.h>
#include <designeditors/hwdesign/PortMoveCommand.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QGraphicsDropShadowEffect>
#include <QGraphicsTextItem>
#include <QtTest>

using namespace HWFixtures;

// Both enums are used as table columns, and Qt Test can only carry a type there that is known to
// the meta type system.
Q_DECLARE_METATYPE(General::InterfaceMode)
Q_DECLARE_METATYPE(DirectionTypes::Direction)

namespace
{
// A box that, as an instance's box, stores a dragged port's place and pushes a neighbour standing
// on the same place one grid step down.
class SortingBox : public TestBox
{
public:
    using TestBox::TestBox;

    void onMovePort(ConnectionEndpoint* port) override
    {
        // Counted before anything else, so a test can tell whether a drag reached the box at all.
        ++moves;
        getComponentInstance()->updateBusInterfacePosition(port->name(), port->pos());
        for (ConnectionEndpoint* other : getEndpoints())
        {
            // Exact comparison works because ports sit on whole grid steps. With both ports at
            // (-110, 60) the neighbour goes to (-110, 70). It is compared with the moved port
            // only, in a single pass.
            if (other != port && other->pos() == port->pos())
            {
                other->setPos(other->pos() + QPointF(0, 10));
            }
        }
    }

    int moves = 0;
};

// The box comes back unowned; the caller wraps it in a QScopedPointer or adds it to a diagram. The
// name matters when a test needs two distinct instances.
SortingBox* box(QSharedPointer<Component> component, const QString& name = QStringLiteral("u1"))
{
    auto instance = QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    return new SortingBox(instance, component);
}

// Corner order and starting point are kept, so both count in the comparison.
QList<QPointF> corners(const QPolygonF& polygon)
{
    return QList<QPointF>(polygon.cbegin(), polygon.cend());
}

// The enum's count value serves as the mode of an interface whose mode is not set.
const General::InterfaceMode UNDEFINED = General::INTERFACE_MODE_COUNT;
}

// Tests with a _data slot run once per row of that table, each time with freshly built items.
class tst_BusPortItem : public QObject
{
    Q_OBJECT

private slots:
    void instancePortsConnect_data();
    void instancePortsConnect();
    void portAndTopLevelConnect_data();
    void portAndTopLevelConnect();
    void refusesBrokenPartners();

    void shapeFollowsMappedPorts_data();
    void shapeFollowsMappedPorts();
    void fillFollowsMode_data();
    void fillFollowsMode();
    void labelsAndSides();
    void renameMovesStoredPlace();
    void temporaryUnlocksType();
    void topLevelKeepsItsRecord();

    void offPageConnectorForwards();
    void offPageConnectorTurnsParent_data();
    void offPageConnectorTurnsParent();
    void offPageToggle();

    void dragMakesOneCommand();
    void dragNothingWhenUnmovedOrLocked();
};

// The two accept columns are separate because the rule is not symmetric: a master accepts a system
// port, while the system port refuses the master. Bus type and abstraction type both have to match
// as well, which the "other" rows show by changing one of them from the accepted first row.
void tst_BusPortItem::instancePortsConnect_data()
{
    QTest::addColumn<General::InterfaceMode>("first");
    QTest::addColumn<General::InterfaceMode>("second");
    QTest::addColumn<bool>("sameBus");
    QTest::addColumn<bool>("sameAbstraction");
    QTest::addColumn<bool>("direct");
    QTest::addColumn<bool>("secondTypeValid");
    QTest::addColumn<bool>("firstAccepts");
    QTest::addColumn<bool>("secondAccepts");

    QTest::newRow("master, mirrored master") << General::MASTER << General::MIRROREDMASTER << true << true << false << true << true << true;
    QTest::newRow("slave, mirrored slave") << General::SLAVE << General::MIRROREDSLAVE << true << true << false << true << true << true;
    QTest::newRow("master, slave without direct") << General::MASTER << General::SLAVE << true << true << false << true << false << false;
    // Differs from the row before only in the definition's direct-connection flag, which alone
    // decides whether a master may meet a slave.
    QTest::newRow("master, slave with direct") << General::MASTER << General::SLAVE << true << true << true << true << true << true;
    QTest::newRow("system, system") << General::SYSTEM << General::SYSTEM << true << true << false << true << true << true;
    QTest::newRow("system, mirrored system") << General::SYSTEM << General::MIRROREDSYSTEM << true << true << false << true << true << true;
    QTest::newRow("master, system") << General::MASTER << General::SYSTEM << true << true << false << true << true << false;
    QTest::newRow("monitor, monitor") << General::MONITOR << General::MONITOR << true << true << false << true << false << false;
    QTest::newRow("monitor, master") << General::MONITOR << General::MASTER << true << true << false << true << false << false;
    QTest::newRow("undefined, system") << UNDEFINED << General::SYSTEM << true << true << false << true << true << false;
    QTest::newRow("undefined, master") << UNDEFINED << General::MASTER << true << true << false << true << false << false;
    QTest::newRow("other bus") << General::MASTER << General::MIRROREDMASTER << false << true << false << true << false << false;
    QTest::newRow("other abstraction") << General::MASTER << General::MIRROREDMASTER << true << false << false << true << false << false;
    // A bus type that is not valid overrides the mode rules: two monitors refuse each other above,
    // yet are accepted here.
    QTest::newRow("invalid bus type, monitors") << General::MONITOR << General::MONITOR << false << true << false << false << true << true;
}

void tst_BusPortItem::instancePortsConnect()
{
    QFETCH(General::InterfaceMode, first);
    QFETCH(General::InterfaceMode, second);
    QFETCH(bool, sameBus);
    QFETCH(bool, sameAbstraction);
    QFETCH(bool, direct);
    QFETCH(bool, secondTypeValid);
    QFETCH(bool, firstAccepts);
    QFETCH(bool, secondAccepts);

    // Declared before the box, so it is destroyed after the ports that were given its address.
    FakeLibrary library;
    auto definition = QSharedPointer<BusDefinition>::create();
    definition->setVlnv(busType());
    definition->setDirectConnection(direct);
    library.add(definition);

    // An invalid type takes precedence over the same-bus flag: the last row has both set to false
    // and gets the empty reference, not "ahb".
    const VLNV secondType = !secondTypeValid ? VLNV() : sameBus ? busType() : busType("ahb");
    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));
    // Both ports hang on the same box, so the accepted rows also show that sharing an owner is no
    // reason to refuse.
    auto* a = new BusPortItem(bus("a", first), &library, owner.data());
    auto* b = new BusPortItem(bus("b", second, secondType, sameAbstraction ? abstraction() : abstraction("other")),
        &library, owner.data());

    QCOMPARE(a->canConnect(b), firstAccepts);
    QCOMPARE(b->canConnect(a), secondAccepts);
}

// The two sides judge by different things. The port looks at the mode, so it refuses a slave for a
// master but accepts another bus type; the top-level item looks at the bus type and does the
// reverse. A top-level interface without a mode is accepted and accepts, whatever the type.
void tst_BusPortItem::portAndTopLevelConnect_data()
{
    QTest::addColumn<General::InterfaceMode>("portMode");
    QTest::addColumn<General::InterfaceMode>("topMode");
    QTest::addColumn<bool>("sameBus");
    QTest::addColumn<bool>("portAccepts");
    QTest::addColumn<bool>("topAccepts");

    QTest::newRow("equal modes") << General::MASTER << General::MASTER << true << true << true;
    QTest::newRow("different modes") << General::MASTER << General::SLAVE << true << false << true;
    QTest::newRow("undefined top level") << General::MONITOR << UNDEFINED << false << true << true;
    QTest::newRow("other bus") << General::MASTER << General::MASTER << false << true << false;
}

void tst_BusPortItem::portAndTopLevelConnect()
{
    QFETCH(General::InterfaceMode, portMode);
    QFETCH(General::InterfaceMode, topMode);
    QFETCH(bool, sameBus);
    QFETCH(bool, portAccepts);
    QFETCH(bool, topAccepts);

    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));
    auto* port = new BusPortItem(bus("p", portMode), nullptr, owner.data());
    BusInterfaceItem top(HWFixtures::component(), bus("t", topMode, sameBus ? busType() : busType("ahb")),
        QSharedPointer<InterfaceGraphicsData>::create("t", QPointF(), QVector2D()));
    // Has the same mode as the first top-level item, which shows that two top-level interfaces
    // refuse each other even when they would otherwise fit.
    BusInterfaceItem otherTop(HWFixtures::component(), bus("o", topMode),
        QSharedPointer<InterfaceGraphicsData>::create("o", QPointF(), QVector2D()));

    QCOMPARE(port->canConnect(&top), portAccepts);
    QCOMPARE(top.canConnect(port), topAccepts);
    QVERIFY(!top.canConnect(&otherTop));
}

// Goes through partners with missing or unusable data. The steps build on each other: ports made
// early are used again later, and the library starts empty and is filled on the way.
void tst_BusPortItem::refusesBrokenPartners()
{
    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));

    // No abstraction type on one side compares as an empty reference; none on both sides match.
    auto* plain = new BusPortItem(bus("plain", General::MASTER, busType(), VLNV()), nullptr, owner.data());
    auto* mapped = new BusPortItem(bus("mapped", General::MIRROREDMASTER), nullptr, owner.data());
    auto* alsoPlain = new BusPortItem(bus("alsoPlain", General::MIRROREDMASTER, busType(), VLNV()), nullptr,
        owner.data());
    QVERIFY(!plain->canConnect(mapped));
    QVERIFY(plain->canConnect(alsoPlain));

    // A first abstraction type without reference counts as empty too.
    auto unset = bus("unset", General::MASTER, busType(), VLNV(), {"x"});
    auto* unsetItem = new BusPortItem(unset, nullptr, owner.data());
    // Both compare as having an empty abstraction type, so they match; the port with a real
    // abstraction type refuses the same partner.
    QVERIFY(alsoPlain->canConnect(unsetItem));
    QVERIFY(!mapped->canConnect(unsetItem));

    // A master of a bus the library lacks gets no direct-connection partner.
    FakeLibrary library;
    auto* master = new BusPortItem(bus("m", General::MASTER), &library, owner.data());
    auto* slave = new BusPortItem(bus("s", General::SLAVE), &library, owner.data());
    // Whether master and slave may meet is written in the bus definition, so without one the
    // answer is no.
    QVERIFY(!master->canConnect(slave));
    // Nor of a document of another kind under the bus type's name.
    library.add(QSharedPointer<Component>::create(busType()));
    QVERIFY(!master->canConnect(slave));

    // A top-level interface without bus interface is refused, and refuses.
    BusInterfaceItem draft(HWFixtures::component(), QSharedPointer<BusInterface>(),
        QSharedPointer<InterfaceGraphicsData>::create("draft", QPointF(), QVector2D()));
    QVERIFY(!master->canConnect(&draft));
    QVERIFY(!draft.canConnect(master));
    // A null partner has to be answered with a refusal, not dereferenced.
    QVERIFY(!master->canConnect(nullptr));

    // A temporary port of a packaged component is invalid and refuses everything.
    mapped->setTemporary(true);
    QVERIFY(mapped->isInvalid());
    QVERIFY(!mapped->canConnect(plain));
}

// The interface's direction is gathered from the component ports it maps to. Names the component
// lacks are skipped, so "none" followed by "i1" still gives an input. One output and one input
// make inout, and with no port found the direction is invalid.
void tst_BusPortItem::shapeFollowsMappedPorts_data()
{
    QTest::addColumn<QStringList>("mapped");
    QTest::addColumn<DirectionTypes::Direction>("direction");

    QTest::newRow("outputs") << QStringList {"o1", "o2"} << DirectionTypes::OUT;
    QTest::newRow("input") << QStringList {"i1"} << DirectionTypes::IN;
    QTest::newRow("missing first, then input") << QStringList {"none", "i1"} << DirectionTypes::IN;
    QTest::newRow("output and input") << QStringList {"o1", "i1"} << DirectionTypes::INOUT;
    QTest::newRow("nothing found") << QStringList {"none"} << DirectionTypes::DIRECTION_INVALID;
    QTest::newRow("no port maps") << QStringList() << DirectionTypes::DIRECTION_INVALID;
}

void tst_BusPortItem::shapeFollowsMappedPorts()
{
    QFETCH(QStringList, mapped);
    QFETCH(DirectionTypes::Direction, direction);

    auto component = HWFixtures::component(
        {{"o1", DirectionTypes::OUT}, {"o2", DirectionTypes::OUT}, {"i1", DirectionTypes::IN}});
    // Both items below are built on this one interface, so any difference in outline comes from
    // the kind of item.
    auto busInterface = bus("b", General::MASTER, busType(), abstraction(), mapped);
    QCOMPARE(getInterfaceDirection(busInterface, component), direction);

    // An instance port and a top-level interface point opposite ways for the same direction: the
    // input's tip is at (0, 5) on a port and at (0, -10) on a top-level item.
    const QList<QPointF> portIn {{-5, 0}, {-5, -5}, {5, -5}, {5, 0}, {0, 5}};
    const QList<QPointF> portOut {{-5, 5}, {-5, 0}, {0, -5}, {5, 0}, {5, 5}};
    const QList<QPointF> portBoth {{-5, 5}, {-5, 0}, {0, -5}, {5, 0}, {5, 5}, {0, 10}};
    const QList<QPointF> topIn {{-5, 10}, {-5, -5}, {0, -10}, {5, -5}, {5, 10}};
    const QList<QPointF> topOut {{-5, 5}, {-5, -10}, {5, -10}, {5, 5}, {0, 10}};
    const QList<QPointF> topBoth {{-5, 5}, {-5, -5}, {0, -10}, {5, -5}, {5, 5}, {0, 10}};

    QScopedPointer<SortingBox> owner(box(component));
    auto* port = new BusPortItem(busInterface, nullptr, owner.data());
    BusInterfaceItem top(component, busInterface, QSharedPointer<InterfaceGraphicsData>::create("b", QPointF(), QVector2D()));
    const bool in = direction == DirectionTypes::IN;
    const bool out = direction == DirectionTypes::OUT;
    // An invalid direction has no outline of its own and falls through to the two-way one, as
    // inout does.
    QCOMPARE(corners(port->polygon()), in ? portIn : out ? portOut : portBoth);
    QCOMPARE(corners(top.polygon()), in ? topIn : out ? topOut : topBoth);

    // The expected ports follow the order of the mapping with unknown names left out, so "none"
    // and "i1" leave a list with "i1" alone.
    QList<QSharedPointer<Port>> expectedPorts;
    for (const QString& name : mapped)
    {
        if (component->getPort(name))
        {
            expectedPorts.append(component->getPort(name));
        }
    }
    QCOMPARE(top.getPhysicalPorts(), expectedPorts);
}

void tst_BusPortItem::fillFollowsMode_data()
{
    QTest::addColumn<General::InterfaceMode>("mode");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("master") << General::MASTER << QColor(50, 203, 203);
    QTest::newRow("slave") << General::SLAVE << QColor(50, 153, 100);
    QTest::newRow("system") << General::SYSTEM << QColor(165, 74, 170);
    QTest::newRow("mirrored master") << General::MIRROREDMASTER << QColor(203, 253, 253);
    QTest::newRow("mirrored slave") << General::MIRROREDSLAVE << QColor(0, 253, 0);
    QTest::newRow("mirrored system") << General::MIRROREDSYSTEM << QColor(201, 189, 233);
    QTest::newRow("monitor") << General::MONITOR << QColor(253, 253, 253);
    // An interface without a mode stands out in red instead of taking one of the mode colours.
    QTest::newRow("undefined") << UNDEFINED << QColor(Qt::red);
}

void tst_BusPortItem::fillFollowsMode()
{
    QFETCH(General::InterfaceMode, mode);
    QFETCH(QColor, fill);

    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));
    // Starts as a master in every row. The "master" row thus sets the mode it already has and
    // still expects one change signal.
    auto* port = new BusPortItem(bus("b", General::MASTER), nullptr, owner.data());
    QSignalSpy changes(port, &ConnectionEndpoint::contentChanged);
    port->setInterfaceMode(mode);
    QCOMPARE(port->brush().color(), fill);
    QCOMPARE(changes.count(), 1);
    // The connector takes its owner's fill.
    QCOMPARE(static_cast<OffPageConnectorItem*>(port->getOffPageConnector())->brush().color(), fill);
}

// Covers the name label and the edge a port snaps to. Moving the port changes its direction, its
// rotation and the label's place together, so the checks after each move belong to that move.
void tst_BusPortItem::labelsAndSides()
{
    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));
    auto* port = new BusPortItem(bus("clk_domain_interface", General::MASTER), nullptr, owner.data());

    QGraphicsTextItem* label = nullptr;
    for (QGraphicsItem* child : port->childItems())
    {
        if (auto* text = dynamic_cast<QGraphicsTextItem*>(child))
        {
            label = text;
        }
    }
    QVERIFY(label);
    QCOMPARE(label->font().pointSize(), 8);
    // The label is a child of the port, and children are drawn on top unless this flag is set.
    QVERIFY(label->flags() & QGraphicsItem::ItemStacksBehindParent);
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(label->graphicsEffect());
    QVERIFY(shadow);
    QCOMPARE(shadow->blurRadius(), 5.0);
    // With no offset the blur spreads evenly round the letters and works as a halo, not as a
    // shadow to one side.
    QCOMPARE(shadow->offset(), QPointF(0, 0));
    QVERIFY(label->toHtml().contains("clk_domain_interface"));

    // Left of the centre: the left edge, facing left, the label inside at (h/2, 10).
    port->setPos(-40, 23);
    // The sign of x picks the edge, so -40 ends at -110. Only y is rounded to the grid, from 23 to
    // 20.
    QCOMPARE(port->pos(), QPointF(-110, 20));
    QCOMPARE(port->getDirection(), QVector2D(-1, 0));
    // Cancels the rotation the label inherits from the port, so the name stays level on both
    // edges.
    QCOMPARE(label->rotation(), -port->rotation());
    QCOMPARE(label->pos(), QPointF(label->boundingRect().height() / 2, 10));

    // Past the middle: the right edge, facing right.
    port->setPos(5, 47);
    // Even 5 units right of the centre is enough for the right edge, and y goes from 47 to 50.
    QCOMPARE(port->pos(), QPointF(110, 50));
    QCOMPARE(port->getDirection(), QVector2D(1, 0));
    QCOMPARE(label->rotation(), -port->rotation());
    // On this side the width counts too: a label 60 wide and 20 high goes to (-10, 70).
    QCOMPARE(label->pos(), QPointF(-label->boundingRect().height() / 2, label->boundingRect().width() + 10));

    // A short width cuts the name.
    port->shortenNameLabel(40);
    QVERIFY(label->toPlainText().endsWith("..."));
    // The reported length is not limited to the width given for the cut: it still has to exceed
    // 40.
    QVERIFY(port->getNameLength() > 40);
}

// The instance keeps port places under the interface's name, so renaming a port has to carry its
// entry over to the new name.
void tst_BusPortItem::renameMovesStoredPlace()
{
    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));
    auto* port = new BusPortItem(bus("a", General::MASTER), nullptr, owner.data());
    port->setPos(110, 30);
    QSharedPointer<ComponentInstance> instance = owner->getComponentInstance();
    instance->updateBusInterfacePosition("a", QPointF(110, 30));

    QSignalSpy changes(port, &ConnectionEndpoint::contentChanged);
    // The names differ in letter case only. Map keys are case-sensitive, so this is a real rename:
    // the entry moves from "a" to "A" and nothing stays under the old key.
    port->setName("A");
    QCOMPARE(port->getBusInterface()->name(), QString("A"));
    QCOMPARE(instance->getBusInterfacePositions(), (QMap<QString, QPointF> {{"A", QPointF(110, 30)}}));
    QCOMPARE(changes.count(), 1);

    instance->updateBusInterfacePosition("A", QPointF(110, 70));
    // Renaming to the current name must keep the entry. Removing the old key after writing the new
    // one would lose the place here, as both are the same.
    port->setName("A");
    QCOMPARE(instance->getBusInterfacePositions(), (QMap<QString, QPointF> {{"A", QPointF(110, 70)}}));
}

// Temporary is a state of its own: it makes a port of the packaged component invalid until it is
// switched off. A top-level item starts in it when it has no bus interface, not when the mode is
// merely unset.
void tst_BusPortItem::temporaryUnlocksType()
{
    auto component = HWFixtures::component();
    QScopedPointer<SortingBox> owner(box(component));
    auto* port = new BusPortItem(bus("a", General::MASTER), nullptr, owner.data());
    port->setTemporary(true);
    QVERIFY(port->isTemporary());
    QVERIFY(port->isInvalid());
    port->updateInterface();
    // The red outline is read after updateInterface(), the call that refreshes the item's look.
    QCOMPARE(port->pen().color(), QColor(Qt::red));
    port->setTemporary(false);
    QVERIFY(!port->isInvalid());

    BusInterfaceItem undefinedTop(component, bus("u", UNDEFINED),
        QSharedPointer<InterfaceGraphicsData>::create("u", QPointF(), QVector2D()));
    QVERIFY(!undefinedTop.isTemporary());
    BusInterfaceItem draft(component, QSharedPointer<BusInterface>(),
        QSharedPointer<InterfaceGraphicsData>::create("kept", QPointF(), QVector2D()));
    QVERIFY(draft.isTemporary());
    QCOMPARE(draft.name(), QString());
    // With no interface the item's own name is empty, but the name already in the record must
    // survive the construction.
    QCOMPARE(draft.getInterfaceGraphicsData()->getName(), QString("kept"));
    QVERIFY(draft.getPhysicalPorts().isEmpty());
    // Six corners mean the two-way outline, as the one-way outlines of a top-level item have five.
    QCOMPARE(draft.polygon().size(), 6);
}

// The record passed in gives the item its place and direction, and from then on the item writes
// its moves, turns and renames back to it.
void tst_BusPortItem::topLevelKeepsItsRecord()
{
    auto component = HWFixtures::component();
    auto stored = QSharedPointer<InterfaceGraphicsData>::create("old", QPointF(40, 60), QVector2D(-1, 0));
    BusInterfaceItem item(component, bus("cfg", General::SLAVE), stored);
    QCOMPARE(item.pos(), QPointF(40, 60));
    QCOMPARE(item.getDirection(), QVector2D(-1, 0));
    // The interface's name wins over the one stored in the record, which is replaced during
    // construction.
    QCOMPARE(stored->getName(), QString("cfg"));

    auto fresh = QSharedPointer<InterfaceGraphicsData>::create("new", QPointF(), QVector2D());
    BusInterfaceItem unplaced(component, bus("new", General::SLAVE), fresh);
    // A zero direction counts as not set: the item takes the default, facing right, and writes it
    // to the record.
    QCOMPARE(fresh->getDirection(), QVector2D(1, 0));

    QGraphicsScene scene;
    scene.addItem(&item);
    item.setPos(74, 128);
    // Both coordinates are rounded to the grid of 10, 74 to 70 and 128 to 130, and the record gets
    // the rounded place.
    QCOMPARE(item.pos(), QPointF(70, 130));
    QCOMPARE(stored->getPosition(), QPointF(70, 130));
    item.setDirection(QVector2D(1, 0));
    QCOMPARE(stored->getDirection(), QVector2D(1, 0));
    // The item is on the stack and outlives the scene, which would otherwise delete it on
    // destruction.
    scene.removeItem(&item);

    item.setName("renamed");
    QCOMPARE(stored->getName(), QString("renamed"));
}

// The connector is a child of its port and holds little of its own: name, interface, mode, owner
// and type are those of the port. It stays hidden until a connection uses it.
void tst_BusPortItem::offPageConnectorForwards()
{
    auto component = HWFixtures::component({{"p", DirectionTypes::IN}});
    QScopedPointer<SortingBox> owner(box(component));
    auto busInterface = bus("a", General::MASTER);
    auto* port = new BusPortItem(busInterface, nullptr, owner.data());
    auto* connector = dynamic_cast<OffPageConnectorItem*>(port->getOffPageConnector());
    QVERIFY(connector);

    QCOMPARE(connector->type(), QGraphicsItem::UserType + 9);
    QCOMPARE(connector->parentItem(), port);
    QCOMPARE(connector->pos(), QPointF(0, -30));
    QVERIFY(!connector->isVisible());
    QVERIFY(connector->flags() & QGraphicsItem::ItemStacksBehindParent);
    QCOMPARE(corners(connector->polygon()), (QList<QPointF> {{-5, 5}, {-5, -5}, {5, -5}, {5, 5}}));
    // A connector has no further connector, which ends the chain for code that asks any endpoint
    // for one.
    QCOMPARE(connector->getOffPageConnector(), nullptr);
    QCOMPARE(connector->name(), QString("a"));
    QCOMPARE(connector->getBusInterface(), busInterface);
    QCOMPARE(connector->getOwnerItem(), owner.data());
    QCOMPARE(connector->getOwnerComponent(), component);
    QCOMPARE(connector->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_BUS));
    QVERIFY(connector->isBus());
    QCOMPARE(connector->getInterfaceMode(), General::MASTER);
    // The length is a fixed small value of the connector itself, not the width of the port's name.
    QCOMPARE(connector->getNameLength(), 1.0);
    // Renaming through the connector reaches the port's bus interface, the same object the test
    // holds.
    connector->setName("b");
    QCOMPARE(busInterface->name(), QString("b"));
}

// Only the sign of x decides. (0, 1) has no leftward part and gives right, while (-0.5, 3) gives
// left although it points mostly down.
void tst_BusPortItem::offPageConnectorTurnsParent_data()
{
    QTest::addColumn<QVector2D>("asked");
    QTest::addColumn<QVector2D>("parentDirection");

    QTest::newRow("down") << QVector2D(0, 1) << QVector2D(1, 0);
    QTest::newRow("left and down") << QVector2D(-0.5f, 3) << QVector2D(-1, 0);
}

void tst_BusPortItem::offPageConnectorTurnsParent()
{
    QFETCH(QVector2D, asked);
    QFETCH(QVector2D, parentDirection);

    // Starts facing left, so the "down" row has to turn it round to pass.
    BusInterfaceItem top(HWFixtures::component(), bus("t", General::MASTER),
        QSharedPointer<InterfaceGraphicsData>::create("t", QPointF(), QVector2D(-1, 0)));
    ConnectionEndpoint* connector = top.getOffPageConnector();
    connector->setDirection(asked);
    QCOMPARE(top.getDirection(), parentDirection);
    QCOMPARE(top.getInterfaceGraphicsData()->getDirection(), parentDirection);
    // The connector has no direction of its own: it reports that of its parent, which has also
    // stored it in its record.
    QCOMPARE(connector->getDirection(), parentDirection);
    QVERIFY(!connector->isDirectionFixed());
}

void tst_BusPortItem::offPageToggle()
{
    // Takes over both boxes through addItem(), so they are not wrapped in scoped pointers.
    TestDiagram diagram;
    auto component = HWFixtures::component();
    SortingBox* first = box(component, "u1");
    SortingBox* second = box(component, "u2");
    diagram.addItem(first);
    diagram.addItem(second);
    second->setPos(400, 0);
    auto* a = new BusPortItem(bus("a", General::MASTER), nullptr, first);
    auto* b = new BusPortItem(bus("b", General::MIRROREDMASTER), nullptr, second);
    auto* other = new BusPortItem(bus("c", General::MIRROREDMASTER), nullptr, second);
    a->setPos(110, 20);
    b->setPos(-110, 20);
    other->setPos(-110, 60);

    auto* connection = new GraphicsConnection(a, b, true, "a_to_b", QString(), &diagram);
    // Shares the first port with the other connection, which leaves that port's connector in use
    // after one of the two is switched back.
    auto* kept = new GraphicsConnection(a, other, true, "a_to_c", QString(), &diagram);
    ConnectionEndpoint* connectorA = a->getOffPageConnector();
    ConnectionEndpoint* connectorB = b->getOffPageConnector();

    connection->toggleOffPage();
    kept->toggleOffPage();
    // Toggling moves each end from the port to that port's own connector and changes the routing
    // mode from 0 to 1.
    QCOMPARE(connection->endpoint1(), connectorA);
    QCOMPARE(connection->endpoint2(), connectorB);
    QCOMPARE(int(connection->getRoutingMode()), 1);
    QVERIFY(connectorA->isVisible());
    QVERIFY(connectorB->isVisible());
    // On an instance port the direction is given by the edge of the box, unlike on a top-level
    // interface.
    QVERIFY(connectorA->isDirectionFixed());
    QCOMPARE(connectorA->getConnections().size(), 2);

    connection->toggleOffPage();
    QCOMPARE(connection->endpoint1(), a);
    QCOMPARE(connection->endpoint2(), b);
    QCOMPARE(int(connection->getRoutingMode()), 0);
    QVERIFY(connection->isVisible());
    // Its one connection has left, so this connector is hidden again.
    QVERIFY(!connectorB->isVisible());
    // Still holding the other connection.
    QVERIFY(connectorA->isVisible());
}

// Drags one port onto its neighbour's place. The drag moves two ports, because the box pushes the
// neighbour on, and a single undo step has to cover both.
void tst_BusPortItem::dragMakesOneCommand()
{
    ColumnScene scene;
    auto component = HWFixtures::component();
    SortingBox* owner = box(component);
    scene.diagram.addItem(owner);
    owner->setPos(300, 100);
    auto* dragged = new BusPortItem(bus("dragged", General::MASTER), nullptr, owner);
    auto* neighbour = new BusPortItem(bus("neighbour", General::MASTER), nullptr, owner);
    dragged->setPos(-110, 20);
    neighbour->setPos(-110, 60);
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();

    // The box at (300, 100) plus the port at (-110, 20) gives the scene point (190, 120).
    mouse.press(QPointF(190, 120));
    // The sideways 5 units have no effect on the result, as the port stays on its edge; only y
    // counts, and 160 - 100 = 60 is where the neighbour stands.
    mouse.move(QPointF(195, 140));
    mouse.move(QPointF(190, 160));
    mouse.release(QPointF(190, 160));

    QCOMPARE(dragged->pos(), QPointF(-110, 60));
    QCOMPARE(neighbour->pos(), QPointF(-110, 70));
    QVERIFY(provider->canUndo());
    // The new place has to reach the instance's stored positions as well as the item, otherwise
    // the two would disagree.
    QCOMPARE(owner->getComponentInstance()->getBusInterfacePositions().value("dragged"), QPointF(-110, 60));

    provider->undo();
    QCOMPARE(dragged->pos(), QPointF(-110, 20));
    // The neighbour was moved by the box and not by the mouse, yet undo has to bring it back too.
    QCOMPARE(neighbour->pos(), QPointF(-110, 60));
    QCOMPARE(owner->getComponentInstance()->getBusInterfacePositions().value("dragged"), QPointF(-110, 20));
    // Nothing is left to undo, so the whole drag made one command.
    QVERIFY(!provider->canUndo());
    provider->redo();
    QCOMPARE(dragged->pos(), QPointF(-110, 60));
    QCOMPARE(neighbour->pos(), QPointF(-110, 70));
}

// A click without movement and a drag in a protected diagram must both leave the port, the box and
// the undo stack untouched.
void tst_BusPortItem::dragNothingWhenUnmovedOrLocked()
{
    ColumnScene scene;
    auto component = HWFixtures::component();
    SortingBox* owner = box(component);
    scene.diagram.addItem(owner);
    owner->setPos(300, 100);
    auto* port = new BusPortItem(bus("p", General::MASTER), nullptr, owner);
    port->setPos(-110, 20);
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();

    mouse.press(QPointF(190, 120));
    mouse.release(QPointF(190, 120));
    QVERIFY(!provider->canUndo());

    // Set after the click, so that the first half runs in an editable diagram and is not refused
    // for being locked.
    scene.diagram.setProtection(true);
    mouse.press(QPointF(190, 120));
    mouse.move(QPointF(190, 170));
    mouse.release(QPointF(190, 170));
    QCOMPARE(port->pos(), QPointF(-110, 20));
    // Covers both halves of the test: neither the click nor the locked drag told the box about a
    // move.
    QCOMPARE(owner->moves, 0);
    QVERIFY(!provider->canUndo());
}

// Supplies main() with the application object that graphics items and views need. The test class
// is declared in this source file, so its moc output has to be included below.
QTEST_MAIN(tst_BusPortItem)
#include "tst_BusPortItem.moc"
