/*
 * Checks the box that shows a component instance in a hardware diagram: where its ports and labels
 * go, how it is coloured, and how dragging it or its ports is stored and undone. Most tests build
 * a box on the stack without a scene and compare it with its component and instance models. The
 * drag tests use HWScene, which adds two columns, an optional connection and a simulated mouse,
 * and follow the diagram's edit provider. Much of the expected geometry rests on a box 220 wide,
 * with ports on its edges at x -110 and 110 and on steps of 10 in y.
 */
#include "HWFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/diagramkit/TestDiagram.h"
#include "designeditors/diagramkit/TestEndpoint.h"
#include "support/FakeLibrary.h"

#include <common/GenericEditProvider.h>
#include <common/UiColors.h>
#include <designeditors/docks/AdHocVisibilityEditor.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWColumn.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/PortMoveCommand.h>

#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QRandomGenerator>
#include <QGraphicsTextItem>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

using namespace HWFixtures;

namespace
{
// A port whose name has a set length, recording the label width it was cut to.
class MeasuredPort : public HWConnectionEndpoint
{
public:
    // The name length is given instead of measured, so the expected label widths do not depend on
    // the fonts of the machine.
    MeasuredPort(const QString& name, qreal nameLength, QGraphicsItem* parent)
        : HWConnectionEndpoint(parent, QVector2D(1.0f, 0.0f)), name_(name), nameLength_(nameLength)
    {
        // A square of 10 by 10 centred on the port's position, so half of it reaches over the edge
        // of the box.
        setPolygon(QPolygonF(QRectF(-5, -5, 10, 10)));
    }

    QString name() const override { return name_; }
    void setName(const QString& name) override { name_ = name; }
    QString description() const override { return QString(); }
    void setDescription(const QString&) override {}
    bool onConnect(const ConnectionEndpoint*) override { return true; }
    void onDisconnect(const ConnectionEndpoint*) override {}
    // Gives null for a port without a parent box, which portMoveSnapsAndStores() uses to move a
    // port that has no owner.
    ComponentItem* getOwnerItem() const override { return dynamic_cast<ComponentItem*>(parentItem()); }
    QSharedPointer<Component> getOwnerComponent() const override { return {}; }
    bool isHierarchical() const override { return false; }
    void setInterfaceMode(General::InterfaceMode) override {}
    General::InterfaceMode getInterfaceMode() const override { return General::MASTER; }
    qreal getNameLength() override { return nameLength_; }
    // Records the width and cuts nothing; a later call overwrites an earlier one, so the tests see
    // the last decision.
    void shortenNameLabel(qreal width) override { labelWidth = width; }
    bool isExclusive() const override { return false; }

    // -1 means that shortenNameLabel() was never called, which differs from being given the full
    // width.
    qreal labelWidth = -1;

private:
    QString name_;
    qreal nameLength_;
};

// The instance refers to the component by VLNV alone, so the component object has to be handed to
// the box separately.
QSharedPointer<ComponentInstance> instanceOf(const QSharedPointer<Component>& component,
    const QString& name = QStringLiteral("u1"))
{
    return QSharedPointer<ComponentInstance>::create(name,
        QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
}

// The order of the names matters: ports without a stored place are laid out in that order.
QSharedPointer<Component> withInterfaces(const QStringList& names)
{
    QSharedPointer<Component> result = component();
    for (const QString& name : names)
    {
        result->getBusInterfaces()->append(bus(name, General::MASTER));
    }
    return result;
}

// A missing port gives (-1, -1), a place that no expected list holds, so the comparison fails with
// readable lists instead of a null access.
QList<QPointF> busPortPlaces(const HWComponentItem& item, const QStringList& names)
{
    QList<QPointF> places;
    for (const QString& name : names)
    {
        places.append(item.getBusPort(name) ? item.getBusPort(name)->pos() : QPointF(-1, -1));
    }
    return places;
}

// A test diagram holding two HW columns that take components, an instance of a component with
// bus interface a in the first, and a connection from a to an endpoint further down.
struct HWScene
{
    // Without an interface named a no connection is made and the pointer stays null; tests that
    // pass an empty list must not use it.
    HWScene(const QStringList& interfaces = {"a"})
    {
        for (const QString& name : {QStringLiteral("left"), QStringLiteral("right")})
        {
            auto desc = QSharedPointer<ColumnDesc>::create(name, ColumnTypes::COMPONENTS, ColumnTypes::COMPONENT, 259);
            auto* column = new HWColumn(desc, scene.layout.data());
            scene.layout->addColumn(column, true);
            columns.append(column);
        }
        QSharedPointer<Component> model = withInterfaces(interfaces);
        // The library is null, as in most tests here; fillByState() is the one that needs a real
        // lookup.
        item = new HWComponentItem(nullptr, instanceOf(model), model);
        // The box goes into its column before the connection is made, so the connection starts
        // from the port's settled place.
        columns.first()->addItem(item);
        if (interfaces.contains("a"))
        {
            auto* other = new TestEndpoint("other");
            scene.diagram.addItem(other);
            other->setPos(700, 500);
            connection = new GraphicsConnection(item->getBusPort("a"), other, true, "", "", &scene.diagram);
            scene.diagram.addItem(connection);
        }
    }

    ColumnScene scene;
    // Keeps the order of creation even when the layout reorders its columns, which lets
    // columnDragTakesRoutesAlong() compare the two.
    QList<HWColumn*> columns;
    HWComponentItem* item;
    GraphicsConnection* connection = nullptr;
};
}

class tst_HWComponentItem : public QObject
{
    Q_OBJECT

private slots:
    void newPortsAlternateSides_data();
    void newPortsAlternateSides();
    void storedPlacesPickTheSide();
    void madeUpPortsStillShow();
    void portLabelsKeepOffTheName_data();
    void portLabelsKeepOffTheName();
    void fitsFacingLabels_data();
    void fitsFacingLabels();
    void fillByState_data();
    void fillByState();
    void newBusInterfaceNames_data();
    void newBusInterfaceNames();
    void removeAndAddBackPort();
    void draftInterfacesFromStoredPlaces();
    void portMoveSnapsAndStores();
    void destructorTakesBusConnectionsOnly();
    void adHocVisibility();
    void attachIsUnique();
    void dragMovesWithOneUndoStep();
    void dragNothingUnmovedOrLocked();
    void columnDragTakesRoutesAlong();
    void portDragsBesideAdHocPortsUndoExactly();
};

// New ports go right, left, right, left, with 30 between rows. The box ends 20 below its lowest
// port but is at least 60 high: one port at y 40 gives 60, four ports with the lowest at 70 give
// 90, and none still gives 60.
void tst_HWComponentItem::newPortsAlternateSides_data()
{
    QTest::addColumn<QStringList>("interfaces");
    QTest::addColumn<QList<QPointF>>("places");
    QTest::addColumn<qreal>("height");

    QTest::newRow("none") << QStringList() << QList<QPointF>() << qreal(60);
    QTest::newRow("one") << QStringList({"a"}) << QList<QPointF>({{110, 40}}) << qreal(60);
    QTest::newRow("four") << QStringList({"a", "b", "c", "d"})
                          << QList<QPointF>({{110, 40}, {-110, 40}, {110, 70}, {-110, 70}}) << qreal(90);
}

void tst_HWComponentItem::newPortsAlternateSides()
{
    QFETCH(QStringList, interfaces);
    QFETCH(QList<QPointF>, places);
    QFETCH(qreal, height);

    HWComponentItem item(nullptr, instanceOf(withInterfaces(interfaces)), withInterfaces(interfaces));
    QCOMPARE(busPortPlaces(item, interfaces), places);
    // The origin lies in the middle of the top edge, so a port's side can be read from the sign of
    // its x.
    QCOMPARE(item.rect(), QRectF(-110, 0, 220, height));
    // qgraphicsitem_cast relies on this number, so it has to stay distinct from the types of other
    // items.
    QCOMPARE(item.type(), QGraphicsItem::UserType + 1);
    QVERIFY(item.flags() & QGraphicsItem::ItemIsMovable);
}

void tst_HWComponentItem::storedPlacesPickTheSide()
{
    QSharedPointer<Component> model = withInterfaces({"centre", "low", "defaulted"});
    // The place kept in the component serves where the instance has stored none for that
    // interface.
    model->getBusInterfaces()->at(2)->setDefaultPos(QPointF(-110, 50));
    QSharedPointer<ComponentInstance> instance = instanceOf(model);
    // Set before the box is built, because the constructor reads the stored places.
    instance->updateBusInterfacePosition("centre", QPointF(0, 60));
    instance->updateBusInterfacePosition("low", QPointF(-110, 150));

    HWComponentItem item(nullptr, instance, model);
    // x 0 belongs to the right edge; the box reaches 20 below its lowest port.
    QCOMPARE(busPortPlaces(item, {"centre", "low", "defaulted"}),
        QList<QPointF>({{110, 60}, {-110, 150}, {-110, 50}}));
    // The lowest port is at y 150, and 150 + 20 gives 170.
    QCOMPARE(item.getHeight(), qreal(170));
}

void tst_HWComponentItem::madeUpPortsStillShow()
{
    QSharedPointer<Component> model = component({{"clk", DirectionTypes::IN}});
    model->getPorts()->first()->setAdHocVisible(true);
    QSharedPointer<ComponentInstance> instance = instanceOf(model);
    // Neither gone nor also_gone exists in the component. The ad-hoc place still gives an item,
    // the bus interface place does not.
    instance->updateAdHocPortPosition("gone", QPointF(-110, 40));
    instance->updateBusInterfacePosition("also_gone", QPointF(110, 40));

    HWComponentItem item(nullptr, instance, model);
    auto* gone = dynamic_cast<AdHocPortItem*>(item.getAdHocPort("gone"));
    QVERIFY(gone);
    // The item can tell that no port stands behind it, and the component's port list must not grow
    // because of it.
    QVERIFY(!gone->portExistsInComponent());
    QCOMPARE(gone->pos(), QPointF(-110, 40));
    QCOMPARE(model->getPorts()->size(), 1);
    // The component's own visible port is placed as a new one.
    QVERIFY(item.getAdHocPort("clk"));
    // The first place on the right is free for clk: gone sits on the left, and the unused place
    // stored for also_gone blocks nothing.
    QCOMPARE(item.getAdHocPort("clk")->pos(), QPointF(110, 40));
    // Not a draft: a stored place alone makes no interface.
    QVERIFY(!item.getBusPort("also_gone"));
    QCOMPARE(model->getBusInterfaces()->size(), 0);
}

// No port label paints over the instance's name: a port stored or dragged above the first row of
// ports goes to it, and a name of two lines moves the first row below it.
void tst_HWComponentItem::portLabelsKeepOffTheName_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<QPointF>("stored");
    QTest::addColumn<QPointF>("dragged");

    QTest::newRow("stored at y 30, as another tool keeps it")
        << QString() << QPointF(-110, 30) << QPointF();
    QTest::newRow("dragged into the name") << QString() << QPointF() << QPointF(-110, 12);
    QTest::newRow("under a name of two lines")
        << "Inter-IC bus subsystem with its own reset" << QPointF() << QPointF();
}

void tst_HWComponentItem::portLabelsKeepOffTheName()
{
    QFETCH(QString, displayName);
    QFETCH(QPointF, stored);
    QFETCH(QPointF, dragged);

    QSharedPointer<Component> model = component({{"i_i2c_rst_an", DirectionTypes::IN}});
    model->getPorts()->first()->setAdHocVisible(true);
    model->getBusInterfaces()->append(bus("ctrl", General::SLAVE));
    QSharedPointer<ComponentInstance> instance = instanceOf(model, "ui2cSubSystem");
    instance->setDisplayName(displayName);
    if (!stored.isNull())
    {
        // Has to happen before the box is built, since the constructor takes up the stored places.
        instance->updateAdHocPortPosition("i_i2c_rst_an", stored);
    }
    TestDiagram scene;
    auto* item = new HWComponentItem(nullptr, instance, model);
    scene.addItem(item);
    HWConnectionEndpoint* port = item->getAdHocPort("i_i2c_rst_an");
    if (!dragged.isNull())
    {
        // The two calls stand for the end of a drag: setPos() leaves the port at the raw place,
        // and onMovePort() lets the box correct it.
        port->setPos(dragged);
        item->onMovePort(port);
    }

    // The painted text of a label, inside its document's margins.
    const auto textArea = [](const QGraphicsTextItem* label) {
        // A text item's bounding rectangle includes the margin of its document, so two rectangles
        // may overlap while the letters do not. Taking the margin off compares what is painted.
        const qreal margin = label->document()->documentMargin();
        return label->sceneBoundingRect().adjusted(margin, margin, -margin, -margin);
    };
    const QGraphicsTextItem* name = nullptr;
    QList<const QGraphicsTextItem*> portLabels;
    // The name is a direct text child of the box, while port labels are children of the ports; the
    // level in the item tree is what tells them apart.
    for (QGraphicsItem* child : item->childItems())
    {
        if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(child))
        {
            name = text;
        }
        for (QGraphicsItem* grandchild : child->childItems())
        {
            if (auto* text = qgraphicsitem_cast<QGraphicsTextItem*>(grandchild))
            {
                portLabels.append(text);
            }
        }
    }
    QVERIFY(name);
    // One label for the ad-hoc port and one for ctrl. The count guards against a loop that passes
    // because it found nothing to compare.
    QCOMPARE(portLabels.size(), 2);
    for (const QGraphicsTextItem* label : portLabels)
    {
        QVERIFY2(!textArea(label).intersects(textArea(name)), qPrintable(label->toPlainText()));
    }
    // Moving the port clear of the name must still leave it on the grid of 10.
    QCOMPARE(int(port->y()) % 10, 0);
}

// Two ports at the same height share the 220 of the box. Where one name is long, that label is cut
// to 140 and the short one is left as it was; where both are long, 100 and 95, each gets half,
// 110.
void tst_HWComponentItem::fitsFacingLabels_data()
{
    QTest::addColumn<qreal>("left");
    QTest::addColumn<qreal>("right");
    QTest::addColumn<qreal>("leftWidth");
    QTest::addColumn<qreal>("rightWidth");

    // -1: the label was never cut; the left port, alone at first, had its full 220.
    QTest::newRow("the earlier one longer") << qreal(150) << qreal(60) << qreal(140) << qreal(-1);
    QTest::newRow("the later one longer") << qreal(60) << qreal(150) << qreal(220) << qreal(140);
    QTest::newRow("both long") << qreal(100) << qreal(95) << qreal(110) << qreal(110);
}

void tst_HWComponentItem::fitsFacingLabels()
{
    QFETCH(qreal, left);
    QFETCH(qreal, right);
    QFETCH(qreal, leftWidth);
    QFETCH(qreal, rightWidth);

    QSharedPointer<Component> model = component();
    HWComponentItem item(nullptr, instanceOf(model), model);
    auto* leftPort = new MeasuredPort("left", left, &item);
    leftPort->setPos(-110, 40);
    // With no port on the other side yet, the label gets the whole width.
    item.addPort(leftPort);
    QCOMPARE(leftPort->labelWidth, qreal(220));

    auto* rightPort = new MeasuredPort("right", right, &item);
    rightPort->setPos(110, 40);
    // Adding the second port also fits the first one again, which is why leftPort is checked once
    // more.
    item.addPort(rightPort);
    QCOMPARE(leftPort->labelWidth, leftWidth);
    QCOMPARE(rightPort->labelWidth, rightWidth);

    // Facing nothing: a full label, however long the name.
    auto* alone = new MeasuredPort("alone", 300, &item);
    // At y 100 it is level with neither port at y 40, so it keeps the full 220 although its name
    // is 300 long.
    alone->setPos(110, 100);
    item.addPort(alone);
    QCOMPARE(alone->labelWidth, qreal(220));
}

// The rows also fix which state wins: being a draft outranks being in the library, and missing
// from the library outranks being a bus component.
void tst_HWComponentItem::fillByState_data()
{
    QTest::addColumn<bool>("draft");
    QTest::addColumn<bool>("inLibrary");
    QTest::addColumn<bool>("busComponent");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("draft, though in the library") << true << true << false << QColor(217, 217, 217);
    QTest::newRow("bus component") << false << true << true << QColor(206, 223, 255);
    QTest::newRow("library component") << false << true << false << QColor(165, 195, 239);
    QTest::newRow("missing") << false << false << true << QColor(232, 197, 197);
}

void tst_HWComponentItem::fillByState()
{
    QFETCH(bool, draft);
    QFETCH(bool, inLibrary);
    QFETCH(bool, busComponent);
    QFETCH(QColor, fill);

    QSharedPointer<Component> model = component();
    if (busComponent)
    {
        // One channel is enough for the component to count as a bus component.
        auto channel = QSharedPointer<Channel>::create();
        channel->setName("ch");
        model->getChannels()->append(channel);
    }
    // In the missing row the library stays empty, so looking up the instance's reference finds
    // nothing.
    FakeLibrary library;
    if (inLibrary)
    {
        library.add(model);
    }
    QSharedPointer<ComponentInstance> instance = instanceOf(model);
    instance->setDraft(draft);

    HWComponentItem item(&library, instance, model);
    QCOMPARE(item.brush().color(), fill);
    QCOMPARE(item.isDraft(), draft);

    // The draft state is set twice and one more draft extension is appended by hand below. A
    // single setPackaged() must clear the lot, or isDraft() would stay true.
    item.setDraft();
    QCOMPARE(item.brush().color(), UiColors::DRAFT_COMPONENT);
    item.setDraft();
    instance->getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaPlaceholder("corvena:draft")));
    item.setPackaged();
    QVERIFY(!item.isDraft());
    // The colour is worked out again after packaging. In the draft row the component is in the
    // library and has no channel, so it becomes HW_COMPONENT; the other rows return to the fill
    // they started with.
    QCOMPARE(item.brush().color(), draft ? UiColors::HW_COMPONENT : fill);
}

// The first candidate is the plain bus, then bus_1, bus_2 and so on until a name is free. Bus does
// not block bus.
void tst_HWComponentItem::newBusInterfaceNames_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("name");

    QTest::newRow("first") << QStringList() << "bus";
    QTest::newRow("next free number") << QStringList({"bus", "bus_1"}) << "bus_2";
    QTest::newRow("case-sensitive") << QStringList({"Bus"}) << "bus";
}

void tst_HWComponentItem::newBusInterfaceNames()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, name);

    QSharedPointer<Component> model = withInterfaces(existing);
    HWComponentItem item(nullptr, instanceOf(model), model);
    item.setPos(200, 100);

    // The point is in scene coordinates: with the box at (200, 100), (91, 163) is (-109, 63)
    // inside it, so the port snaps to the left edge. Read as a place in the box, x 91 would have
    // gone to the right.
    BusPortItem* port = item.addPort(QPointF(91, 163));
    QCOMPARE(port->name(), name);
    // A port added this way starts as a draft: temporary and with its mode unset.
    QVERIFY(port->isTemporary());
    QCOMPARE(port->getInterfaceMode(), General::INTERFACE_MODE_COUNT);
    // The component holds the very object that the port shows, so later edits through the port
    // reach the model.
    QCOMPARE(model->getBusInterfaces()->last(), port->getBusInterface());
    QCOMPARE(port->pos().x(), qreal(-110));
    // The snapped place is stored at once, without waiting for a move.
    QCOMPARE(item.getBusInterfacePositions().value(name), port->pos());
}

void tst_HWComponentItem::removeAndAddBackPort()
{
    QSharedPointer<Component> model = withInterfaces({"a", "b"});
    // The same object twice: only its first entry goes.
    model->getBusInterfaces()->append(model->getBusInterfaces()->first());
    HWComponentItem item(nullptr, instanceOf(model), model);
    BusPortItem* port = item.getBusPort("b");
    // Moving a port is what stores its place; ports laid out by the constructor are moved here
    // first so that there is an entry to look for.
    item.onMovePort(port);
    QVERIFY(item.getBusInterfacePositions().contains("b"));

    // A null port is ignored and leaves the list at three entries.
    item.removePort(nullptr);
    QCOMPARE(model->getBusInterfaces()->size(), 3);

    BusPortItem* first = item.getBusPort("a");
    item.onMovePort(first);
    item.removePort(first);
    // From a, b, a the first entry goes, which leaves b, a. Removing by value throughout would
    // have left b alone.
    QCOMPARE(model->getBusInterfaceNames(), QStringList({"b", "a"}));
    QVERIFY(!item.getBusInterfacePositions().contains("a"));
    // The removed port keeps its parent, so the same item can be added back, as an undo would do.
    QCOMPARE(first->parentItem(), &item);

    item.addPort(first);
    // Adding back appends to the end and does not look for an entry that is already there.
    QCOMPARE(model->getBusInterfaceNames(), QStringList({"b", "a", "a"}));
    QVERIFY(item.getBusInterfacePositions().contains("a"));
}

void tst_HWComponentItem::draftInterfacesFromStoredPlaces()
{
    // A draft has no component document yet, hence the empty VLNV. Its interfaces are known just
    // from the places stored in the instance.
    QSharedPointer<Component> model = QSharedPointer<Component>::create(VLNV());
    QSharedPointer<ComponentInstance> instance = instanceOf(model, "draft");
    instance->setDraft(true);
    instance->updateBusInterfacePosition("slave", QPointF(-110, 70));
    instance->updateBusInterfacePosition("master", QPointF(110, 40));

    HWComponentItem item(nullptr, instance, model);
    // In contrast to madeUpPortsStillShow(), a draft turns stored places into interfaces of the
    // model. The list comes out as master, slave although slave was stored first.
    QCOMPARE(model->getBusInterfaceNames(), QStringList({"master", "slave"}));
    QCOMPARE(busPortPlaces(item, {"master", "slave"}), QList<QPointF>({{110, 40}, {-110, 70}}));
    QVERIFY(item.getBusPort("master")->isTemporary());

    // A pasted draft carries its interfaces already: none is made twice.
    HWComponentItem pasted(nullptr, instance, model);
    QCOMPARE(model->getBusInterfaceNames(), QStringList({"master", "slave"}));
    QCOMPARE(busPortPlaces(pasted, {"master", "slave"}), QList<QPointF>({{110, 40}, {-110, 70}}));
}

void tst_HWComponentItem::portMoveSnapsAndStores()
{
    QSharedPointer<Component> model = withInterfaces({"a", "b"});
    HWComponentItem item(nullptr, instanceOf(model), model);
    BusPortItem* a = item.getBusPort("a");
    const QPointF oldPosition = a->pos();

    // Across the middle and up out of the box: onto the left edge, at the lowest allowed place.
    a->setPos(-37, 3);
    // With two places left to the command, the current one counts as the new one, so setPos() has
    // to come first and the old place must have been saved before it.
    PortMoveCommand move(a, oldPosition);
    move.redo();
    QCOMPARE(a->pos().x(), qreal(-110));
    QVERIFY(a->mapRectToParent(a->boundingRect()).top() >= 30);
    QCOMPARE(int(a->pos().y()) % 10, 0);
    // The instance's copy of the place must follow the snapped one and not the raw (-37, 3).
    QCOMPARE(item.getBusInterfacePositions().value("a"), a->pos());

    move.undo();
    QCOMPARE(a->pos(), oldPosition);
    // Undo puts back the item and the stored entry together; otherwise the box would open
    // differently the next time.
    QCOMPARE(item.getBusInterfacePositions().value("a"), oldPosition);

    // Given both places; a port outside an instance box only moves.
    PortMoveCommand given(a, oldPosition, QPointF(110, 120));
    given.redo();
    QCOMPARE(item.getBusInterfacePositions().value("a"), QPointF(110, 120));
    // The port now at y 120 is the lowest, so the box grows to 120 + 20 = 140.
    QCOMPARE(item.getHeight(), qreal(140));

    // With no parent there is no owner box, so nothing snaps or stores the place and (17, 23)
    // stays off the grid.
    MeasuredPort loose("loose", 10, nullptr);
    PortMoveCommand looseMove(&loose, QPointF(3, 4), QPointF(17, 23));
    looseMove.redo();
    QCOMPARE(loose.pos(), QPointF(17, 23));
}

void tst_HWComponentItem::destructorTakesBusConnectionsOnly()
{
    TestDiagram scene;
    QSharedPointer<Component> model = withInterfaces({"a"});
    model->getPorts()->append(QSharedPointer<Port>::create("clk"));
    model->getPorts()->last()->setAdHocVisible(true);
    auto* item = new HWComponentItem(nullptr, instanceOf(model), model);
    scene.addItem(item);
    auto* other = new TestEndpoint("other");
    scene.addItem(other);

    auto* busConnection = new GraphicsConnection(item->getBusPort("a"), other, true, "", "", &scene);
    auto* adHocConnection = new GraphicsConnection(item->getAdHocPort("clk"), other, true, "", "", &scene);
    scene.addItem(busConnection);
    scene.addItem(adHocConnection);
    // A QPointer turns null when its object is destroyed, so it can be asked about a connection
    // that may be gone.
    QPointer<GraphicsConnection> busWatch(busConnection);
    QPointer<GraphicsConnection> adHocWatch(adHocConnection);

    // Deleting the box takes the connection at its bus port along, but leaves the one at its
    // ad-hoc port, which the test then deletes itself.
    delete item;
    QVERIFY(busWatch.isNull());
    QVERIFY(!adHocWatch.isNull());
    delete adHocConnection;
}

void tst_HWComponentItem::adHocVisibility()
{
    QSharedPointer<Component> model = component({{"clk", DirectionTypes::IN}, {"rst", DirectionTypes::IN}});
    QSharedPointer<ComponentInstance> instance = instanceOf(model);
    HWComponentItem item(nullptr, instance, model);
    QSignalSpy changed(&item, &HWComponentItem::adHocVisibilitiesChanged);

    // Made for a command to show later: nothing stored, nothing told.
    HWConnectionEndpoint* made = item.createAdhocItem("clk");
    QVERIFY(made);
    QCOMPARE(item.createAdhocItem("clk"), made);
    QVERIFY(instance->getAdHocPortPositions().isEmpty());
    QCOMPARE(changed.count(), 0);

    // Showing is the step that writes the place into the instance and tells the listeners.
    item.setPortAdHocVisible("clk", static_cast<AdHocItem*>(made), true);
    QCOMPARE(instance->getAdHocPortPositions().value("clk"), made->pos());
    QCOMPARE(changed.count(), 1);

    item.setPortAdHocVisible("clk", static_cast<AdHocItem*>(made), false);
    QCOMPARE(changed.count(), 2);
    QVERIFY(!instance->getAdHocPortPositions().contains("clk"));
    // A hidden item is no longer found by name but is still a child of the box, so a later undo
    // can show the same object.
    QVERIFY(!item.getAdHocPort("clk"));
    QCOMPARE(made->parentItem(), &item);

    // Hidden by name: the item stays for undo, the stored entry goes even without an item.
    item.onAdHocVisibilityChanged("rst", true);
    QCOMPARE(changed.count(), 3);
    HWConnectionEndpoint* rst = item.getAdHocPort("rst");
    QVERIFY(rst);
    QVERIFY(instance->getAdHocPortPositions().contains("rst"));
    item.onAdHocVisibilityChanged("rst", false);
    QCOMPARE(changed.count(), 4);
    QVERIFY(!item.getAdHocPort("rst"));
    QCOMPARE(rst->parentItem(), &item);
    // An entry with no item or port behind it must be removable too, or it would come back as a
    // made-up port when the box is next built.
    instance->updateAdHocPortPosition("stale", QPointF(110, 40));
    item.onAdHocVisibilityChanged("stale", false);
    QVERIFY(!instance->getAdHocPortPositions().contains("stale"));

    // Bus ports are not ad-hoc items of the box.
    item.onHideAdHocPort(nullptr);
    // The count went from 4 to 5 over the hiding of stale and this call together, so they emitted
    // one signal between them.
    QCOMPARE(changed.count(), 5);
    QCOMPARE(item.adHocIdentifier(), QString("u1"));
}

void tst_HWComponentItem::attachIsUnique()
{
    QSharedPointer<Component> model = component();
    HWComponentItem item(nullptr, instanceOf(model), model);
    AdHocVisibilityEditor editor(nullptr);
    // disconnect() returns whether it removed anything, which makes it a probe for an existing
    // connection. The probe is destructive: after a true result the connection is gone, so
    // attach() has to run again before detach() can be tested.
    const auto disconnectChange = [&item, &editor]()
    {
        return QObject::disconnect(&item, SIGNAL(adHocVisibilitiesChanged()), &editor, SLOT(onContentChanged()));
    };

    item.attach(&editor);
    item.attach(&editor);
    QVERIFY(disconnectChange());
    QVERIFY(!disconnectChange());

    item.attach(&editor);
    item.detach(&editor);
    QVERIFY(!disconnectChange());
}

void tst_HWComponentItem::dragMovesWithOneUndoStep()
{
    HWScene fixture;
    HWComponentItem* item = fixture.item;
    GraphicsConnection* connection = fixture.connection;
    // Taken before the drag, to check afterwards that the route has changed and that undo brings
    // back the same points.
    const QList<QPointF> routeBefore = connection->route();
    const QPointF before = item->scenePos();
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);
    QSharedPointer<GenericEditProvider> provider = fixture.scene.diagram.provider();

    // Inside the box but left of its middle, well away from port a on the right edge, so the press
    // takes the box and not the port.
    const QPointF grip = before + QPointF(-60, 50);
    mouse.press(grip);
    // While held, the box is raised above the other items; the release puts it back to 0.
    QCOMPARE(item->zValue(), qreal(1001));
    // A shift of 300 is more than one column's width of 259, so the box leaves the first column
    // for the second.
    mouse.move(grip + QPointF(300, 40));
    mouse.move(grip + QPointF(300, 120));
    mouse.release(grip + QPointF(300, 120));

    QCOMPARE(item->zValue(), qreal(0));
    QCOMPARE(item->parentItem(), fixture.columns.last());
    QVERIFY(connection->route() != routeBefore);
    // The instance stores the place in scene coordinates, not the place within the column.
    QCOMPARE(item->getComponentInstance()->getPosition(), item->scenePos());

    // One undo must leave the stack empty. That proves that the change of column, the move, the
    // stored place and the route were pushed as a single step.
    provider->undo();
    QVERIFY(!provider->canUndo());
    QCOMPARE(item->parentItem(), fixture.columns.first());
    QCOMPARE(item->scenePos(), before);
    QCOMPARE(connection->route(), routeBefore);
    QCOMPARE(item->getComponentInstance()->getPosition(), before);
    provider->redo();
    QCOMPARE(item->parentItem(), fixture.columns.last());
}

void tst_HWComponentItem::dragNothingUnmovedOrLocked()
{
    // No interfaces, so there is no connection and no route that could add an undo step.
    HWScene fixture(QStringList {});
    HWComponentItem* item = fixture.item;
    const QPointF before = item->scenePos();
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);
    QSharedPointer<GenericEditProvider> provider = fixture.scene.diagram.provider();
    const QPointF grip = before + QPointF(-60, 45);

    // A click without movement must push nothing, or undo would have empty steps.
    mouse.press(grip);
    mouse.release(grip);
    QVERIFY(!provider->canUndo());

    // Dragged away and dropped where it began, the item settles into its own slot again.
    mouse.press(grip);
    mouse.move(grip + QPointF(20, 40));
    mouse.release(grip + QPointF(20, 40));
    QCOMPARE(item->scenePos(), before);
    QVERIFY(!provider->canUndo());

    // A protected diagram can still be looked at: the press selects and raises the box, but the
    // moves are ignored, even though the shift of 300 would reach the next column.
    fixture.scene.diagram.setProtection(true);
    mouse.press(grip);
    QVERIFY(item->isSelected());
    QCOMPARE(item->zValue(), qreal(1001));
    mouse.move(grip + QPointF(300, 100));
    mouse.release(grip + QPointF(300, 100));
    QCOMPARE(item->scenePos(), before);
    QVERIFY(!provider->canUndo());
}

void tst_HWComponentItem::columnDragTakesRoutesAlong()
{
    HWScene fixture;
    GraphicsConnection* connection = fixture.connection;
    const QList<QPointF> routeBefore = connection->route();
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);
    QSharedPointer<GenericEditProvider> provider = fixture.scene.diagram.provider();

    // A point in the upper strip of the column, where a press takes hold of the column instead of
    // a box in it.
    const QPointF header = fixture.columns.first()->scenePos() + QPointF(60, 15);
    mouse.press(header);
    mouse.move(header + QPointF(150, 0));
    // 320 is beyond the 259 of one column, so the first column passes the second and ends up last.
    mouse.move(header + QPointF(320, 0));
    mouse.release(header + QPointF(320, 0));
    // fixture.columns still has the order of creation, so its first entry is the column that was
    // dragged.
    QCOMPARE(fixture.scene.layout->getColumns().last(), fixture.columns.first());
    QVERIFY(connection->route() != routeBefore);

    // One step takes the column and the route back.
    provider->undo();
    QVERIFY(!provider->canUndo());
    QCOMPARE(fixture.scene.layout->getColumns().first(), fixture.columns.first());
    QCOMPARE(connection->route(), routeBefore);
}

// Bus ports a and c on the right, b and d on the left, the ad-hoc ports p (in) and q (out) below
// them: a seeded run of drags along and across the sides. Undo and redo of each drag, and of all
// of them, bring back every port's place and the box's height exactly.
void tst_HWComponentItem::portDragsBesideAdHocPortsUndoExactly()
{
    QSharedPointer<Component> model = withInterfaces({"a", "b", "c", "d"});
    model->getPorts()->append(QSharedPointer<Port>::create("p", DirectionTypes::IN));
    model->getPorts()->append(QSharedPointer<Port>::create("q", DirectionTypes::OUT));
    for (const QSharedPointer<Port>& port : *model->getPorts())
    {
        // Set before the box is built, since the constructor makes items for the ports that are
        // visible.
        port->setAdHocVisible(true);
    }
    HWScene fixture(QStringList {});
    // Swaps the fixture's plain box for one with all six ports. removeItem() hands ownership back,
    // so the old box is deleted here; from now on the local item must be used, not fixture.item.
    fixture.scene.diagram.removeItem(fixture.item);
    delete fixture.item;
    auto* item = new HWComponentItem(nullptr, instanceOf(model), model);
    fixture.columns.first()->addItem(item);
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);
    QSharedPointer<GenericEditProvider> provider = fixture.scene.diagram.provider();

    QList<ConnectionEndpoint*> ports;
    for (const QString& name : QStringList {"a", "b", "c", "d"})
    {
        ports.append(item->getBusPort(name));
    }
    ports.append({item->getAdHocPort("p"), item->getAdHocPort("q")});
    // Writes name, x and y of each port plus the height as text, so a failed comparison shows
    // which port is off. The height counts too because the lowest port decides it.
    auto places = [&ports, item]() {
        QStringList result;
        for (ConnectionEndpoint* port : ports)
        {
            result.append(QString("%1 %2,%3").arg(port->name()).arg(port->x()).arg(port->y()));
        }
        result.append(QString("height %1").arg(item->rect().height()));
        return result;
    };
    const QStringList initial = places();

    // A fixed seed gives the same run of drags each time, so a failure can be repeated.
    QRandomGenerator random(1);
    for (int step = 0; step < 40; ++step)
    {
        ConnectionEndpoint* port = ports.at(random.bounded(ports.size()));
        // About one drag in four goes to the other side, 220 being the distance between the edges:
        // from x -110 to 110, or back.
        const qreal across = random.bounded(4) == 0 ? (port->x() < 0 ? 220 : -220) : 0;
        const QPointF grip = port->scenePos();
        // The upper limit of bounded() is excluded, so the shift is between -80 and 80 in steps of
        // 10.
        const QPointF target = grip + QPointF(across, random.bounded(-8, 9) * 10);
        const QStringList before = places();
        mouse.press(grip);
        mouse.move((grip + target) / 2);
        mouse.move(target);
        mouse.release(target);
        const QStringList after = places();
        // A drag that ends where it began is skipped, because undoing here would take back an
        // earlier drag and compare the wrong states.
        if (after == before)
        {
            continue;
        }

        provider->undo();
        // The other ports are compared as well: a drag may push its neighbours aside, and those
        // shifts have to be in the same undo step.
        QCOMPARE(places(), before);
        provider->redo();
        QCOMPARE(places(), after);
    }

    const QStringList final = places();
    // After the single steps the whole history is walked back and forth, which would reveal small
    // errors that add up over many drags.
    while (provider->canUndo())
    {
        provider->undo();
    }
    QCOMPARE(places(), initial);
    while (provider->canRedo())
    {
        provider->redo();
    }
    QCOMPARE(places(), final);
}

QTEST_MAIN(tst_HWComponentItem)
#include "tst_HWComponentItem.moc"
