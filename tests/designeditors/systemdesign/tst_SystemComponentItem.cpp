/*
 * Checks how a component box on the system diagram turns a software component and its instance
 * into ports, and how it keeps both in step afterwards. Apart from the label width table, the
 * cases set up component and instance first and construct the SWComponentItem after that, because
 * the constructor creates and places the ports. Positions are read in box coordinates, with x =
 * -110 for the left edge and x = 110 for the right. Later cases move, add, remove or look up ports
 * and read the result from the instance's API and COM positions or from the component's interface
 * lists.
 */
#include "SystemFixtures.h"

#include "designeditors/diagramkit/TestDiagram.h"

#include <designeditors/systemdesign/SWPortItem.h>

#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/designconfiguration/ComProperty.h>

#include <QSignalSpy>
#include <QtTest>

using namespace SystemFixtures;

// QtTest runs the private slots as cases; labelWidths_data is not a case itself but fills the
// table over which labelWidths runs, once per row.
class tst_SystemComponentItem : public QObject
{
    Q_OBJECT

private slots:
    void firstPositionByPrecedence();
    void draftGetsUntypedPortsFromStoredNames();
    void storedPositionsOfMissingInterfacesAreIgnored();
    void labelWidths_data();
    void labelWidths();
    void labelsFacingEachOtherAreShortened();
    void newPortNames();
    void movedPortSettlesAndIsStored();
    void heights();
    void shiftPortsDown();
    void findsPorts();
    void portsComeAndGoThroughTheInterfaceLists();
    void requiredPropertiesAreCompleted();
};

// A port takes its place from the first source that has one: the interface's default position,
// then the position stored in the instance, then an automatic slot. So byDefault lands at (110,
// 90) although the instance holds (-110, 200) for it.
void tst_SystemComponentItem::firstPositionByPrecedence()
{
    auto sw = component();
    auto byDefault = api("byDefault", DEPENDENCY_PROVIDER);
    byDefault->setDefaultPos(QPointF(110, 90));
    auto stored = com("stored", DirectionTypes::IN);
    auto automatic1 = api("auto1", DEPENDENCY_REQUESTER);
    auto automatic2 = api("auto2", DEPENDENCY_REQUESTER);
    auto automatic3 = api("auto3", DEPENDENCY_REQUESTER);
    sw->setApiInterfaces({byDefault, automatic1, automatic2, automatic3});
    sw->setComInterfaces({stored});
    auto instance = swInstance(sw);
    instance->updateApiInterfacePosition("byDefault", QPointF(-110, 200));
    instance->updateComInterfacePosition("stored", QPointF(110, 160));

    SWComponentItem box(nullptr, sw, instance);

    QCOMPARE(box.getSWPort("byDefault", 1)->pos(), QPointF(110, 90));
    // Equal counts go left (top + 40, then + 30); a longer left side sends the next one right.
    QCOMPARE(box.getSWPort("auto1", 1)->pos(), QPointF(-110, 40));
    QCOMPARE(box.getSWPort("auto2", 1)->pos(), QPointF(-110, 70));
    // The left side has two ports and the right one only byDefault, so auto3 goes right, 30 below
    // it: 90 + 30 = 120. The stored COM port does not count yet; with it both sides would have two
    // and auto3 would go left.
    QCOMPARE(box.getSWPort("auto3", 1)->pos(), QPointF(110, 120));
    QCOMPARE(box.getSWPort("stored", 2)->pos(), QPointF(110, 160));
    QCOMPARE(box.leftPorts().size(), 2);
    QCOMPARE(box.rightPorts().size(), 3);
    QCOMPARE(box.rect(), QRectF(-110, 0, 220, 190));
}

// A draft's ports come from the names in its stored positions, and the component's interface list
// is left aside, so "ignored" gets no port. The ports are untyped (type 0), whichever list held
// the name.
void tst_SystemComponentItem::draftGetsUntypedPortsFromStoredNames()
{
    auto sw = component();
    sw->setApiInterfaces({api("ignored", DEPENDENCY_PROVIDER)});
    auto instance = swInstance(sw);
    instance->setDraft(true);
    instance->updateApiInterfacePosition("b", QPointF(110, 40));
    instance->updateApiInterfacePosition("a", QPointF(-110, 40));
    instance->updateComInterfacePosition("c", QPointF(-110, 80));

    SWComponentItem box(nullptr, sw, instance);

    QStringList names;
    for (ConnectionEndpoint* endpoint : box.getEndpoints())
    {
        names << endpoint->name();
        QCOMPARE(endpoint->getType(), 0);
    }
    QCOMPARE(names, QStringList({"a", "b", "c"}));
    QCOMPARE(box.getSWPort("c", 2)->pos(), QPointF(-110, 80));
    QVERIFY(!box.getSWPort("ignored", 0));
}

// Without the draft flag the interface lists decide which ports exist, and a stored position can
// only place them. An API and a COM interface may share a name, so the lookup needs the type (1
// for API, 2 for COM) to tell them apart.
void tst_SystemComponentItem::storedPositionsOfMissingInterfacesAreIgnored()
{
    auto sw = component();
    sw->setApiInterfaces({api("same", DEPENDENCY_PROVIDER)});
    sw->setComInterfaces({com("same", DirectionTypes::OUT)});
    auto instance = swInstance(sw);
    instance->updateApiInterfacePosition("gone", QPointF(-110, 40));

    SWComponentItem box(nullptr, sw, instance);

    QCOMPARE(box.getEndpoints().size(), 2);
    QCOMPARE(box.getSWPort("same", 1)->getType(), 1);
    QCOMPARE(box.getSWPort("same", 2)->getType(), 2);
    QVERIFY(!box.getSWPort("gone", 0));
}

// The inputs are the text widths of two labels facing each other in a box 220 wide; -1 for the
// other one means that nothing faces the label. In the results, -1 goes to a label that needs no
// limit.
void tst_SystemComponentItem::labelWidths_data()
{
    QTest::addColumn<qreal>("own");
    QTest::addColumn<qreal>("other");
    QTest::addColumn<qreal>("ownWidth");
    QTest::addColumn<qreal>("otherWidth");

    QTest::newRow("no partner") << 150.0 << -1.0 << 220.0 << -1.0;
    // The short label keeps its 40 and the long one gets the rest less a gap of 16: 220 - 40 - 16
    // = 164.
    QTest::newRow("own longer") << 150.0 << 40.0 << 164.0 << -1.0;
    QTest::newRow("other longer") << 40.0 << 150.0 << -1.0 << 164.0;
    QTest::newRow("both long") << 100.0 << 120.0 << 110.0 << 110.0;
    // 94 + 16 = 110 is exactly half of the box, so this label still counts as short. In the row
    // before, 100 + 16 exceeds the half, so both labels are held to 110.
    QTest::newRow("one just fits") << 94.0 << 200.0 << -1.0 << 110.0;
}

void tst_SystemComponentItem::labelWidths()
{
    QFETCH(qreal, own);
    QFETCH(qreal, other);
    QFETCH(qreal, ownWidth);
    QFETCH(qreal, otherWidth);

    const QPair<qreal, qreal> widths = SystemComponentItem::fittedLabelWidths(own, other);
    QCOMPARE(widths.first, ownWidth);
    QCOMPARE(widths.second, otherWidth);
}

void tst_SystemComponentItem::labelsFacingEachOtherAreShortened()
{
    auto sw = component();
    auto left = api(QString(40, 'l'), DEPENDENCY_PROVIDER);
    left->setDefaultPos(QPointF(-110, 40));
    auto right = api(QString(40, 'r'), DEPENDENCY_REQUESTER);
    right->setDefaultPos(QPointF(110, 40));
    auto alone = api(QString(10, 'a'), DEPENDENCY_REQUESTER);
    alone->setDefaultPos(QPointF(110, 100));
    sw->setApiInterfaces({left, right, alone});
    SWComponentItem box(nullptr, sw, swInstance(sw));

    SWPortItem* leftPort = box.getSWPort(left->name(), 1);
    SWPortItem* rightPort = box.getSWPort(right->name(), 1);
    // Guards the test itself: if the font were so narrow that the names fit into 110, the checks
    // below would pass without any shortening.
    QVERIFY(leftPort->getNameLength() > 110 && rightPort->getNameLength() > 110);
    for (SWPortItem* port : {leftPort, rightPort})
    {
        QVERIFY2(getTextWidth(port->nameLabel().toPlainText(), port->nameLabel().font()) <= 110,
            "two long names at one height share the width");
    }
    QCOMPARE(box.getSWPort(alone->name(), 1)->nameLabel().toPlainText(), alone->name());
    // Shortening changes the shown text only; name() has to stay whole because getSWPort looks
    // ports up by it.
    QCOMPARE(leftPort->name(), left->name());
}

// A new port on a draft gets the first free name, and a name used by a COM port counts as taken
// for the API side too: "interface" is in the COM positions, so numbering starts at "interface_1".
void tst_SystemComponentItem::newPortNames()
{
    TestDiagram diagram;
    auto sw = component(QString());
    auto instance = swInstance(sw);
    instance->setDraft(true);
    instance->updateComInterfacePosition("interface", QPointF(110, 40));
    auto* box = new SWComponentItem(nullptr, sw, instance);
    // The scene takes ownership of the box, so this one is allocated with new, while the other
    // cases keep theirs on the stack.
    diagram.addItem(box);
    box->setPos(200, 100);

    // addPort takes scene coordinates. With the box at (200, 100), the point (80, 160) is (-120,
    // 60) inside it and settles on the left edge at (-110, 60).
    SWPortItem* first = box->addPort(QPointF(80, 160));
    SWPortItem* second = box->addPort(QPointF(80, 200));

    QCOMPARE(first->name(), QStringLiteral("interface_1"));
    QCOMPARE(second->name(), QStringLiteral("interface_2"));
    QCOMPARE(first->getType(), 0);
    QCOMPARE(first->pos(), QPointF(-110, 60));
    QCOMPARE(instance->getApiInterfacePositions().value("interface_1"), QPointF(-110, 60));
    QVERIFY(!instance->getComInterfacePositions().contains("interface_1"));
    QCOMPARE(box->leftPorts(), QList<SWPortItem*>({first, second}));
}

// onMovePort corrects the place a port has been given: x goes to a side edge, y onto the grid (84
// becomes 80) and no higher than 40 (3 becomes 40). The result is stored in the list of the port's
// own kind, here COM.
void tst_SystemComponentItem::movedPortSettlesAndIsStored()
{
    auto sw = component();
    sw->setComInterfaces({com("c", DirectionTypes::OUT)});
    auto instance = swInstance(sw);
    SWComponentItem box(nullptr, sw, instance);
    SWPortItem* port = box.getSWPort("c", 2);
    QCOMPARE(port->boundingRect().top(), -5.0);

    port->setPos(-110, 3);
    box.onMovePort(port);
    QCOMPARE(port->pos(), QPointF(-110, 40));
    QCOMPARE(instance->getComInterfacePositions().value("c"), QPointF(-110, 40));

    // x = 40 lies right of the middle, so the port changes sides and has to leave leftPorts as it
    // enters rightPorts.
    port->setPos(40, 84);
    box.onMovePort(port);
    QCOMPARE(port->pos(), QPointF(110, 80));
    QCOMPARE(box.rightPorts(), QList<SWPortItem*>({port}));
    QVERIFY(box.leftPorts().isEmpty());
    QCOMPARE(instance->getComInterfacePositions().value("c"), QPointF(110, 80));
    QVERIFY(instance->getApiInterfacePositions().isEmpty());
}

// The height is the y of the lowest port on either side plus 30, here 120 + 30 = 150. A box
// without ports is 70 high.
void tst_SystemComponentItem::heights()
{
    auto empty = component();
    SWComponentItem bare(nullptr, empty, swInstance(empty));
    QCOMPARE(bare.getHeight(), 70.0);

    auto sw = component("ported");
    auto left = api("l", DEPENDENCY_PROVIDER);
    left->setDefaultPos(QPointF(-110, 90));
    auto right = api("r", DEPENDENCY_PROVIDER);
    right->setDefaultPos(QPointF(110, 120));
    sw->setApiInterfaces({left, right});
    SWComponentItem box(nullptr, sw, swInstance(sw));
    QCOMPARE(box.getHeight(), 150.0);
    QCOMPARE(box.rect().height(), 150.0);
}

// The argument is the y from which ports may start. A port already below it stays: "low" keeps its
// 300, where the shift of 182 applied to "top" would have put it at 482.
void tst_SystemComponentItem::shiftPortsDown()
{
    auto sw = component();
    auto top = api("top", DEPENDENCY_PROVIDER);
    top->setDefaultPos(QPointF(-110, 40));
    auto low = api("low", DEPENDENCY_PROVIDER);
    low->setDefaultPos(QPointF(110, 300));
    sw->setApiInterfaces({top, low});
    SWComponentItem box(nullptr, sw, swInstance(sw));

    // 40 + 182, onto the grid.
    box.shiftPortsDown(222);
    QCOMPARE(box.getSWPort("top", 1)->pos(), QPointF(-110, 220));
    QCOMPARE(box.getSWPort("low", 1)->pos(), QPointF(110, 300));
}

// getSWPort goes by name and type, where type 0 in the request, or an untyped port, fits any type.
// getSWPortMatchingEndpoint disregards names and compares kind, direction and API type.
void tst_SystemComponentItem::findsPorts()
{
    auto sw = component();
    sw->setApiInterfaces({api("a", DEPENDENCY_PROVIDER, apiType("x")), api("b", DEPENDENCY_REQUESTER, apiType("x"))});
    sw->setComInterfaces({com("c", DirectionTypes::IN)});
    SWComponentItem box(nullptr, sw, swInstance(sw));
    auto* untyped = new SWPortItem(QStringLiteral("free"), &box);

    QCOMPARE(box.getSWPort("a", 1)->name(), QStringLiteral("a"));
    QVERIFY(!box.getSWPort("a", 2));
    QCOMPARE(box.getSWPort("a", 0)->name(), QStringLiteral("a"));
    QCOMPARE(box.getSWPort("free", 2), untyped);
    QVERIFY(!box.getSWPort("none", 0));

    auto other = component("other");
    // Has to be declared before the ports below. Locals are destroyed in reverse order, so the
    // ports leave their parent first; the other way round the box would delete child items that
    // live on the stack.
    SWComponentItem otherBox(nullptr, other, swInstance(other));
    SWPortItem requester(api("renamed", DEPENDENCY_REQUESTER, apiType("x")), &otherBox);
    SWPortItem wrongType(api("a", DEPENDENCY_PROVIDER, apiType("y")), &otherBox);
    SWPortItem comIn(com("other", DirectionTypes::IN), &otherBox);
    SWPortItem comOut(com("c", DirectionTypes::OUT), &otherBox);
    SWPortItem free(QStringLiteral("x"), &otherBox);
    QCOMPARE(box.getSWPortMatchingEndpoint(&requester)->name(), QStringLiteral("b"));
    QVERIFY(!box.getSWPortMatchingEndpoint(&wrongType));
    QCOMPARE(box.getSWPortMatchingEndpoint(&comIn)->name(), QStringLiteral("c"));
    // Neither the equal name "c" nor the untyped port "free" makes up for the different direction.
    QVERIFY(!box.getSWPortMatchingEndpoint(&comOut));
    QCOMPARE(box.getSWPortMatchingEndpoint(&free), untyped);
}

// removePort takes the interface out of the component's list but leaves the port item alive, so
// comPort can be handed back to addPort below, which restores the list entry and stores the item's
// current position.
void tst_SystemComponentItem::portsComeAndGoThroughTheInterfaceLists()
{
    auto sw = component();
    sw->setApiInterfaces({api("a", DEPENDENCY_PROVIDER)});
    sw->setComInterfaces({com("c", DirectionTypes::IN)});
    auto instance = swInstance(sw);
    SWComponentItem box(nullptr, sw, instance);
    SWPortItem* apiPort = box.getSWPort("a", 1);
    SWPortItem* comPort = box.getSWPort("c", 2);

    box.removePort(apiPort);
    box.removePort(comPort);
    QVERIFY(sw->getApiInterfaces().isEmpty());
    QVERIFY(sw->getComInterfaces().isEmpty());
    QVERIFY(box.leftPorts().isEmpty() && box.rightPorts().isEmpty());

    comPort->setPos(110, 90);
    box.addPort(comPort);
    QCOMPARE(sw->getComInterfaces(), QList<QSharedPointer<ComInterface>>({comPort->getComInterface()}));
    QCOMPARE(instance->getComInterfacePositions().value("c"), QPointF(110, 90));
    QCOMPARE(box.rightPorts(), QList<SWPortItem*>({comPort}));
}

// setPropertyValues adds the default of a required property that the given map lacks, leaves the
// optional "q" out, and emits the completed map. A given value wins over the default, so "7"
// stays.
void tst_SystemComponentItem::requiredPropertiesAreCompleted()
{
    auto sw = component();
    auto required = QSharedPointer<ComProperty>::create();
    required->setName("p");
    required->setRequired(true);
    required->setDefaultValue("1");
    auto optional = QSharedPointer<ComProperty>::create();
    optional->setName("q");
    optional->setRequired(false);
    optional->setDefaultValue("2");
    sw->setSWProperties({required, optional});
    SWComponentItem box(nullptr, sw, swInstance(sw));
    qRegisterMetaType<QMap<QString, QString>>();
    QSignalSpy changes(&box, &SystemComponentItem::propertyValuesChanged);

    box.setPropertyValues({});
    QMap<QString, QString> expected;
    expected.insert("p", "1");
    QCOMPARE(box.getPropertyValues(), expected);
    QCOMPARE(changes.count(), 1);
    using Values = QMap<QString, QString>;
    // The alias keeps the comma of QMap<QString, QString> out of the macro, where it would split
    // the arguments.
    QCOMPARE(changes.first().first().value<Values>(), expected);

    expected.insert("p", "7");
    box.setPropertyValues(expected);
    QCOMPARE(box.getPropertyValues(), expected);
}

QTEST_MAIN(tst_SystemComponentItem)
#include "tst_SystemComponentItem.moc"
