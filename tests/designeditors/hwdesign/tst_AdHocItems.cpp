/*
 * Tests the ad-hoc port items of a hardware design: ports on a component instance's box and ports
 * at the top level of the diagram. Most tests build their component with portsComponent() and hang
 * port items on a TestBox, which as parent item deletes them with itself. Top-level items instead
 * share a placeholder record with the test, so stored places and names can be read back after a
 * move or rename. The last two tests send mouse events through a shown view, first in a plain
 * scene without undo, then in a diagram with columns and an edit provider.
 */
#include "HWFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/diagramkit/TestBox.h"

#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/AdHocTieOffResolver.h>
#include <designeditors/hwdesign/BusPortItem.h>

#include <common/GenericEditProvider.h>

#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/design/ComponentInstance.h>

#include <QGraphicsTextItem>
#include <QtTest>

using namespace HWFixtures;

Q_DECLARE_METATYPE(DirectionTypes::Direction)

namespace
{
// Returns an unowned box: the caller puts it in a QScopedPointer or hands it to a scene, which
// then deletes it.
TestBox* box(QSharedPointer<Component> component)
{
    auto instance = QSharedPointer<ComponentInstance>::create("u1",
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    return new TestBox(instance, component);
}

// The list keeps the polygon's order, so an outline drawn with the same corners but another
// starting point compares as different.
QList<QPointF> corners(const QPolygonF& polygon)
{
    return QList<QPointF>(polygon.cbegin(), polygon.cend());
}

// Without x the record has no place at all, and y is then ignored. The test is for a null string,
// so a caller wanting a place passes both values.
QSharedPointer<CorvenaPlaceholder> visibility(const QString& x = QString(), const QString& y = QString())
{
    auto data = QSharedPointer<CorvenaPlaceholder>::create("corvena:adHocVisible");
    if (!x.isNull())
    {
        data->setAttribute("x", x);
        data->setAttribute("y", y);
    }
    return data;
}

// A component with an input, an output, an inout and a phantom port, a port "rst" defaulting to
// 1 and a parameter WIDTH of 8.
QSharedPointer<Component> portsComponent()
{
    auto component = HWFixtures::component({{"in", DirectionTypes::IN}, {"out", DirectionTypes::OUT},
        {"inout", DirectionTypes::INOUT}, {"phantom", DirectionTypes::PHANTOM}, {"rst", DirectionTypes::IN}});
    component->getPort("rst")->setDefaultValue("1");
    auto width = QSharedPointer<Parameter>::create();
    width->setName("WIDTH");
    // Tie-offs refer to a parameter by this id, while its name is what the label's tool tip shows.
    width->setValueId("uuid_width");
    width->setValue("8");
    component->getParameters()->append(width);
    return component;
}
}

// Qt Test runs each private slot as a test. A slot ending in _data fills the table for the slot of
// the same name, which then runs once per row.
class tst_AdHocItems : public QObject
{
    Q_OBJECT

private slots:
    void directionsConnect_data();
    void directionsConnect();
    void shapesAndFill();
    void tieOffLabel_data();
    void tieOffLabel();
    void tieOffLabelCutAndRemoved();
    void topLevelPlaceStored();
    void previewDragStoresDefaultPosition();
    void topLevelDragInColumn();
};

// Two instance ports need opposite directions, but an instance port and a top-level port need
// equal ones, since a top-level input drives inputs inside. So "in" with "in" is refused in one
// row and accepted when the other port is top-level. An inout partner is accepted in both cases.
void tst_AdHocItems::directionsConnect_data()
{
    QTest::addColumn<QString>("instancePort");
    QTest::addColumn<QString>("otherPort");
    QTest::addColumn<bool>("otherTopLevel");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("in to out") << "in" << "out" << false << true;
    QTest::newRow("in to in") << "in" << "in" << false << false;
    QTest::newRow("out to inout") << "out" << "inout" << false << true;
    QTest::newRow("phantom to out") << "phantom" << "out" << false << false;
    QTest::newRow("phantom to inout") << "phantom" << "inout" << false << true;
    QTest::newRow("in to top-level in") << "in" << "in" << true << true;
    QTest::newRow("in to top-level out") << "in" << "out" << true << false;
    QTest::newRow("out to top-level inout") << "out" << "inout" << true << true;
}

void tst_AdHocItems::directionsConnect()
{
    QFETCH(QString, instancePort);
    QFETCH(QString, otherPort);
    QFETCH(bool, otherTopLevel);
    QFETCH(bool, accepted);

    auto component = portsComponent();
    QScopedPointer<TestBox> first(box(component));
    QScopedPointer<TestBox> second(box(component));
    // The box becomes the parent item and deletes the port, which is why the raw pointer is not
    // deleted here.
    auto* port = new AdHocPortItem(component->getPort(instancePort), first.data());
    // Built in every row, even those comparing two instance ports, because the closing checks use
    // it too.
    AdHocInterfaceItem top(component, component->getPort(otherPort), visibility());
    if (otherTopLevel)
    {
        QCOMPARE(port->canConnect(&top), accepted);
    }
    else
    {
        auto* other = new AdHocPortItem(component->getPort(otherPort), second.data());
        QCOMPARE(port->canConnect(other), accepted);
        // Between two instance ports the answer has to be the same from either side.
        QCOMPARE(other->canConnect(port), accepted);
    }

    // A top-level ad-hoc port leaves the direction to the instance's side; a bus port it refuses.
    QVERIFY(top.canConnect(port));
    auto* busPort = new BusPortItem(bus("b", General::MASTER), nullptr, second.data());
    QVERIFY(!top.canConnect(busPort));
    QVERIFY(!port->canConnect(busPort));
}

void tst_AdHocItems::shapesAndFill()
{
    auto component = portsComponent();
    QScopedPointer<TestBox> owner(box(component));
    // Corners are in item coordinates with y growing downwards: the first outline has its tip at
    // (0, 6), the second at (0, -6), the third at both ends. A top-level port uses the opposite
    // outline of an instance port with the same direction.
    const QList<QPointF> down {{-3, 3}, {-3, -3}, {3, -3}, {3, 3}, {0, 6}};
    const QList<QPointF> up {{-3, 3}, {-3, -3}, {0, -6}, {3, -3}, {3, 3}};
    const QList<QPointF> both {{-3, 3}, {-3, -3}, {0, -6}, {3, -3}, {3, 3}, {0, 6}};

    QCOMPARE(corners((new AdHocPortItem(component->getPort("in"), owner.data()))->polygon()), down);
    QCOMPARE(corners((new AdHocPortItem(component->getPort("out"), owner.data()))->polygon()), up);
    QCOMPARE(corners((new AdHocPortItem(component->getPort("phantom"), owner.data()))->polygon()), both);
    AdHocInterfaceItem topIn(component, component->getPort("in"), visibility());
    AdHocInterfaceItem topOut(component, component->getPort("out"), visibility());
    QCOMPARE(corners(topIn.polygon()), up);
    QCOMPARE(corners(topOut.polygon()), down);
    // The stored record holds no direction, so the item starts out facing right.
    QCOMPARE(topIn.getDirection(), QVector2D(1, 0));

    auto* present = new AdHocPortItem(component->getPort("in"), owner.data());
    QCOMPARE(present->brush().color(), QColor(Qt::black));
    QCOMPARE(present->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_ADHOC));
    // Ad-hoc ports report the enum's count value, which is none of the real bus modes.
    QCOMPARE(present->getInterfaceMode(), General::INTERFACE_MODE_COUNT);
    // A port the component lacks, shown from a stored visibility.
    auto* missing = new AdHocPortItem(QSharedPointer<Port>::create("gone", DirectionTypes::IN), owner.data());
    QVERIFY(!missing->portExistsInComponent());
    QCOMPARE(missing->brush().color(), QColor(Qt::red));

    // Top-level labels stand across the item, by the side the direction leaves open.
    QGraphicsTextItem* label = nullptr;
    // Keeps the first text child; the cast yields null for children of other kinds.
    for (QGraphicsItem* child : topIn.childItems())
    {
        label = label ? label : dynamic_cast<QGraphicsTextItem*>(child);
    }
    QVERIFY(label);
    // The offset depends on the text width. For a label 40 wide, y is 7.5 + 20 = 27.5 facing right
    // and 7.5 - 20 = -12.5 facing left.
    QCOMPARE(label->pos(), QPointF(0, 7.5 + label->boundingRect().width() / 2));
    topIn.setDirection(QVector2D(-1, 0));
    QCOMPARE(label->pos(), QPointF(0, 7.5 - label->boundingRect().width() / 2));
    // A child inherits its parent's rotation, so turning the label by the opposite angle keeps the
    // text level.
    QCOMPARE(label->rotation(), -topIn.rotation());
}

// The shown text is the resolved value, while the tool tip keeps the tie-off as entered, or the
// parameter's name for a parameter id. A tie-off that gives no whole number, such as 1.5, shows
// "n/a" in red. "open" is no error: it is shown as typed, in black.
void tst_AdHocItems::tieOffLabel_data()
{
    QTest::addColumn<QString>("portName");
    QTest::addColumn<QString>("tieOff");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("colour");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("default") << "rst" << "default" << "1" << "#000000" << "default";
    QTest::newRow("open in capitals") << "rst" << "OPEN" << "OPEN" << "#000000" << "OPEN";
    QTest::newRow("parameter") << "rst" << "uuid_width" << "8" << "#000000" << "WIDTH";
    QTest::newRow("not a number") << "rst" << "\"text\"" << "n/a" << "#FF0000" << "\"text\"";
    QTest::newRow("real number") << "rst" << "1.5" << "n/a" << "#FF0000" << "1.5";
    QTest::newRow("default of a missing port") << "gone" << "default" << "n/a" << "#FF0000" << "default";
}

void tst_AdHocItems::tieOffLabel()
{
    QFETCH(QString, portName);
    QFETCH(QString, tieOff);
    QFETCH(QString, shown);
    QFETCH(QString, colour);
    QFETCH(QString, toolTip);

    auto component = portsComponent();
    QScopedPointer<TestBox> owner(box(component));
    QSharedPointer<Port> port = component->getPort(portName);
    // getPort() finds nothing for "gone", so that row gets a port of its own which the component
    // does not contain and which therefore has no default to resolve.
    auto* item = new AdHocPortItem(port ? port : QSharedPointer<Port>::create(portName), owner.data());

    AdHocTieOffResolver resolver;
    // An empty tie-off and a null item must both do nothing. This has to come before the real
    // call, as afterwards a label would exist anyway.
    resolver.applyTieOff(QString(), item);
    resolver.applyTieOff(tieOff, nullptr);
    QVERIFY(!item->getTieOffLabel());

    resolver.applyTieOff(tieOff, item);
    QGraphicsTextItem* label = item->getTieOffLabel();
    QVERIFY(label);
    QCOMPARE(label->toPlainText(), shown);
    QCOMPARE(label->toolTip(), toolTip);
    // Either letter case of the colour is accepted, because the table writes #FF0000 and the HTML
    // may hold #ff0000.
    QVERIFY(label->toHtml().contains("color:" + colour.toLower()) || label->toHtml().contains("color:" + colour));
    QCOMPARE(label->font().pointSize(), 8);
}

void tst_AdHocItems::tieOffLabelCutAndRemoved()
{
    auto component = portsComponent();
    QScopedPointer<TestBox> owner(box(component));
    auto* item = new AdHocPortItem(component->getPort("in"), owner.data());
    item->setPos(150, 20);

    item->changeTieOffLabel("123456", "123456", true);
    QGraphicsTextItem* label = item->getTieOffLabel();
    // Six characters are too long for the label: the first four stay and three dots follow.
    QCOMPARE(label->toPlainText(), QString("1234..."));
    // The offset follows the text height: for a label 20 high the position is (-10, -10).
    QCOMPARE(label->pos(), QPointF(-label->boundingRect().height() / 2, -10));
    QCOMPARE(label->rotation(), -item->rotation());
    QGraphicsPathItem* path = nullptr;
    for (QGraphicsItem* child : item->childItems())
    {
        path = path ? path : dynamic_cast<QGraphicsPathItem*>(child);
    }
    QVERIFY(path);
    // The connecting line runs from the item's origin 15 units towards negative y, and is 1 unit
    // wide.
    QCOMPARE(path->path().boundingRect(), QRectF(0, -15, 1, 15));

    // Label and line are separate children, so removal has to take away both; a leftover line
    // would still be drawn.
    item->removeTieOffLabel();
    QVERIFY(!item->getTieOffLabel());
    for (QGraphicsItem* child : item->childItems())
    {
        QVERIFY(!dynamic_cast<QGraphicsPathItem*>(child));
    }

    AdHocTieOffResolver resolver;
    // The keywords match in any letter case. "open" resolves to an empty value, and so does a
    // default when there is no component to look the port up in.
    QCOMPARE(resolver.resolveTieOffValue("Default", "rst", component), QString("1"));
    QCOMPARE(resolver.resolveTieOffValue("oPeN", "rst", component), QString());
    QCOMPARE(resolver.resolveTieOffValue("default", "rst", QSharedPointer<Component>()), QString());
    QCOMPARE(resolver.parseExpression(QString()), QString());
}

void tst_AdHocItems::topLevelPlaceStored()
{
    auto component = portsComponent();
    // The item writes to this same shared record, so the test sees its changes through the pointer
    // it kept.
    auto stored = visibility("100", "200");
    AdHocInterfaceItem item(component, component->getPort("in"), stored);
    QCOMPARE(item.pos(), QPointF(100, 200));
    QCOMPARE(stored->getAttributeValue("portName"), QString("in"));

    QGraphicsScene scene;
    scene.addItem(&item);
    // Places snap to a grid of 10 before they are stored: 123.4 becomes 120 and 56 becomes 60.
    item.setPos(123.4, 56);
    QCOMPARE(item.pos(), QPointF(120, 60));
    QCOMPARE(stored->getAttributeValue("x"), QString("120"));
    QCOMPARE(stored->getAttributeValue("y"), QString("60"));
    // The scene is destroyed before the item and deletes the items it still holds. The item lives
    // on the stack, so it must be taken out first.
    scene.removeItem(&item);

    item.setName("renamed");
    QCOMPARE(stored->getAttributeValue("portName"), QString("renamed"));

    // "1e3" is not read as 1000: text that is not a plain number leaves the item at the origin.
    AdHocInterfaceItem notNumbers(component, component->getPort("out"), visibility("1e3", "x"));
    QCOMPARE(notNumbers.pos(), QPointF(0, 0));
}

// In a plain scene, outside any design diagram, a drag writes the port's new place into the
// component's port as its default position.
void tst_AdHocItems::previewDragStoresDefaultPosition()
{
    auto component = portsComponent();
    QGraphicsScene scene(0, 0, 600, 400);
    QGraphicsView view(&scene);
    // The view is larger than the 600 by 400 scene, so the scene is pinned to the top left instead
    // of being centred.
    view.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view.resize(620, 420);
    TestBox* owner = box(component);
    scene.addItem(owner);
    owner->setPos(300, 100);
    auto* port = new AdHocPortItem(component->getPort("in"), owner);
    port->setPos(110, 20);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    SceneMouse mouse(view);
    // Attached after the port is placed, so it counts the drag alone.
    QSignalSpy moved(port, &ConnectionEndpoint::moved);

    // The box at (300, 100) plus the port at (110, 20) gives the scene point (410, 120). Releasing
    // at y 150 leaves the port at 150 - 100 = 50 within the box.
    mouse.press(QPointF(410, 120));
    mouse.move(QPointF(410, 135));
    mouse.move(QPointF(410, 150));
    mouse.release(QPointF(410, 150));
    QCOMPARE(port->pos(), QPointF(110, 50));
    QCOMPARE(component->getPort("in")->getDefaultPos(), QPointF(110, 50));
    // Two mouse moves still make one signal, so it marks the finished drag and not each step.
    QCOMPARE(moved.count(), 1);

    mouse.press(QPointF(410, 150));
    mouse.release(QPointF(410, 150));
    QCOMPARE(moved.count(), 1);
}

void tst_AdHocItems::topLevelDragInColumn()
{
    ColumnScene scene;
    TestColumn* io = scene.addColumn("IO", ColumnTypes::IO, 199);
    TestColumn* other = scene.addColumn("Other IO", ColumnTypes::IO, 199);
    auto component = portsComponent();
    auto firstData = visibility();
    auto* first = new AdHocInterfaceItem(component, component->getPort("in"), firstData);
    auto secondData = visibility();
    auto* second = new AdHocInterfaceItem(component, component->getPort("out"), secondData);
    io->addItem(first, false);
    io->addItem(second, false);
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();
    // The starting places are read back after the columns have taken the items, rather than
    // written down as fixed numbers.
    const QPointF firstStart = first->scenePos();
    const QPointF secondStart = second->scenePos();

    // The later item lies on top of the earlier one's label: it is the one dragged.
    scene.diagram.setProtection(true);
    mouse.press(secondStart);
    // A press raises the item even in a protected diagram, and the release has to lower it again
    // although the item never moved.
    QCOMPARE(second->zValue(), 1001.0);
    mouse.move(secondStart + QPointF(0, 200));
    mouse.release(secondStart + QPointF(0, 200));
    QCOMPARE(second->scenePos(), secondStart);
    QCOMPARE(second->zValue(), 0.0);
    QVERIFY(!provider->canUndo());
    scene.diagram.setProtection(false);

    // A click without movement must not leave an empty step on the undo stack.
    mouse.press(secondStart);
    mouse.release(secondStart);
    QVERIFY(!provider->canUndo());

    // Into the next column: one step puts the item back into its column and place.
    const QPointF target = secondStart + QPointF(200, 40);
    mouse.press(secondStart);
    mouse.move(secondStart + QPointF(100, 20));
    // Columns are 199 wide, so a shift of 200 to the right ends in the neighbouring one.
    mouse.move(target);
    mouse.release(target);
    QCOMPARE(second->parentItem(), other);
    QVERIFY(provider->canUndo());
    // The record holds coordinates as text, so the expected value is formatted with the same six
    // digits.
    QCOMPARE(secondData->getAttributeValue("x"), QString::number(second->scenePos().x(), 'g', 6));

    provider->undo();
    QCOMPARE(second->parentItem(), io);
    QCOMPARE(second->scenePos().x(), secondStart.x());
    QCOMPARE(secondData->getAttributeValue("x"), QString::number(secondStart.x(), 'g', 6));
    QCOMPARE(firstData->getAttributeValue("y"), QString::number(first->scenePos().y(), 'g', 6));
    // One undo empties the stack, which shows that the change of column and the new place were
    // stored as a single step.
    QVERIFY(!provider->canUndo());
    provider->redo();
    QCOMPARE(second->parentItem(), other);
}

QTEST_MAIN(tst_AdHocItems)
#include "tst_AdHocItems.moc"
