/*
 * Tests SW ports: how they look, what they may connect to, how an untyped port derives an
 * interface from its partner and gives it up, how its off-page connector behaves, and how it moves
 * along the edge of its box. Ports are either constructed directly on a SWComponentItem or made by
 * the box from its component's interfaces and then fetched with firstPort(). A derived interface
 * is also written into the box's component, so the tests check port and component together. Short
 * text codes such as "api:r" describe the ends in the table-driven tests, and the drag tests send
 * mouse events to a visible view.
 */
#include "SystemFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "support/FakeLibrary.h"

#include <designeditors/systemdesign/SWOffPageConnectorItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SWPortMoveCommand.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsConnection.h>

#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>

#include <QDomDocument>
#include <QSignalSpy>
#include <QXmlStreamWriter>
#include <QtTest>

using namespace SystemFixtures;

Q_DECLARE_METATYPE(DirectionTypes::Direction)
Q_DECLARE_METATYPE(DependencyDirection)

namespace
{
// A SW box of its own component in the diagram.
SWComponentItem* addBox(TestDiagram& diagram, QSharedPointer<Component> of, const QString& name, QPointF at)
{
    auto* box = new SWComponentItem(nullptr, of, swInstance(of, name));
    diagram.addItem(box);
    box->setPos(at);
    return box;
}

// Takes the first port in child order, which identifies it for certain only on a box with a single
// port. Returns nullptr for a box without ports, as a static_cast on another kind of child would
// not be valid.
SWPortItem* firstPort(SystemComponentItem* box)
{
    for (QGraphicsItem* child : box->childItems())
    {
        if (child->type() == SWPortItem::TYPE)
        {
            return static_cast<SWPortItem*>(child);
        }
    }
    return nullptr;
}

// Sends the component through its XML form in memory. The result is a separate object that holds
// just what the writer stored and the reader understood, so anything lost in saving shows up as
// missing. Check it for null before use.
QSharedPointer<Component> reread(const QSharedPointer<Component>& component)
{
    QString xml;
    QXmlStreamWriter writer(&xml);
    ComponentWriter().writeComponent(writer, component);
    QDomDocument document;
    document.setContent(xml);
    return ComponentReader().createComponentFrom(document);
}
}

class tst_SWPortItem : public QObject
{
    Q_OBJECT

private slots:
    void fillsByKind();
    void shapesByKind_data();
    void shapesByKind();
    void canConnect_data();
    void canConnect();
    void apiOnlyWithinOneMappingBox();
    void derivesInterfaceOnConnect_data();
    void derivesInterfaceOnConnect();
    void derivedInterfaceSurvivesSaveAndGoesOnDisconnect();
    void invalidPortIsRedAndRefuses();
    void typeDefinitionLocksAndClears();
    void offPageConnector();
    void snapsToEdgesWithUprightLabel();
    void stubReachesTheMappingBoxEdge();
    void connectionFollowsPortBoxAndMappingBox_data();
    void connectionFollowsPortBoxAndMappingBox();
    void dragMakesOneCommand();
    void previewReleaseStoresDefaultPosition();
};

void tst_SWPortItem::fillsByKind()
{
    // The box and its ports are locals; the ports are declared later and so destroyed first, which
    // takes them off the box before it could delete them as its children.
    auto owner = component();
    SWComponentItem box(nullptr, owner, swInstance(owner));
    SWPortItem untyped(QStringLiteral("free"), nullptr);
    SWPortItem apiPort(api("a", DEPENDENCY_PROVIDER), &box);
    SWPortItem comInt(com("c", DirectionTypes::IN, "int"), &box);
    SWPortItem comInt2(com("d", DirectionTypes::OUT, "int"), &box);
    SWPortItem comFloat(com("e", DirectionTypes::OUT, "float"), &box);

    QCOMPARE(untyped.brush().color(), QColor(Qt::red));
    QCOMPARE(apiPort.brush().color(), QColor(203, 253, 253));
    // The fill follows the transfer type and not the direction: IN and OUT with "int" look the
    // same, "float" looks different.
    QCOMPARE(comInt.brush().color(), comInt2.brush().color());
    QVERIFY(comInt.brush().color() != comFloat.brush().color());

    // Rebuilds the colour a COM port should get. The low 24 bits of the hash give three bytes:
    // blue is the lowest, green is 255 minus the middle one, and red is the third byte of the sum.
    // With h = 0x123456 the sum is 0x21647378, so red is 0x64 = 100, green 255 - 0x34 = 203 and
    // blue 0x56 = 86. The fixed seed 0 keeps the colour the same from run to run.
    const uint h = qHash(QStringLiteral("int"), 0) & 0xFFFFFF;
    const QColor expected(((h + 559038242u) >> 16) & 0xFF, 255 - ((h >> 8) & 0xFF), h & 0xFF);
    QCOMPARE(comInt.brush().color(), expected);
    // The stub shows the kind of interface, one colour for COM and black for API, while the
    // transfer type shows in the fill alone.
    QCOMPARE(comInt.connectionStub().pen().color(), QColor(49, 132, 61));
    QCOMPARE(apiPort.connectionStub().pen().color(), QColor(Qt::black));
    QCOMPARE(comInt.connectionStub().pen().width(), 3);
}

void tst_SWPortItem::shapesByKind_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QPolygonF>("shape");

    // With y growing downwards, the tip at (0, -5) points up. COM in is this shape turned upside
    // down, with its tip at (0, 5), and the requester has a notch where the others have a tip. COM
    // inout adds a second tip at (0, 10), so unlike on a top-level item it differs from the
    // untyped shape.
    const QPolygonF up({QPointF(-5, 5), QPointF(-5, 0), QPointF(0, -5), QPointF(5, 0), QPointF(5, 5)});
    QTest::newRow("untyped") << 0 << 0 << up;
    QTest::newRow("API provider") << 1 << int(DEPENDENCY_PROVIDER) << up;
    QTest::newRow("API requester") << 1 << int(DEPENDENCY_REQUESTER)
                                   << QPolygonF({QPointF(-5, 5), QPointF(-5, -5), QPointF(0, 0), QPointF(5, -5),
                                          QPointF(5, 5)});
    QTest::newRow("COM in") << 2 << int(DirectionTypes::IN)
                            << QPolygonF({QPointF(-5, 0), QPointF(-5, -5), QPointF(5, -5), QPointF(5, 0),
                                   QPointF(0, 5)});
    QTest::newRow("COM out") << 2 << int(DirectionTypes::OUT) << up;
    QTest::newRow("COM inout") << 2 << int(DirectionTypes::INOUT)
                               << QPolygonF({QPointF(-5, 5), QPointF(-5, 0), QPointF(0, -5), QPointF(5, 0),
                                      QPointF(5, 5), QPointF(0, 10)});
}

void tst_SWPortItem::shapesByKind()
{
    QFETCH(int, kind);
    QFETCH(int, direction);
    QFETCH(QPolygonF, shape);

    // No parent and no scene takes these ports, so the scoped pointer has to delete them.
    QScopedPointer<SWPortItem> port(kind == 0 ? new SWPortItem(QStringLiteral("p"), nullptr) :
            kind == 1 ? new SWPortItem(api("p", DependencyDirection(direction)), nullptr) :
                        new SWPortItem(com("p", DirectionTypes::Direction(direction)), nullptr));
    QCOMPARE(port->polygon(), shape);
    // The same for each kind of port; it is QGraphicsItem::UserType, 65536, plus 25. Helpers such
    // as firstPort() rely on it to tell ports from other children.
    QCOMPARE(port->type(), 65561);
}

// "hierarchical" says whether the other end is a top-level interface or a port. Between two ports
// the roles have to complete each other, requester with provider or in with out, and INOUT meets
// any direction. Towards a top-level interface they have to be equal. Types are compared on top of
// that, and an empty type matches any other.
void tst_SWPortItem::canConnect_data()
{
    QTest::addColumn<QString>("mine");
    QTest::addColumn<QString>("theirs");
    QTest::addColumn<bool>("hierarchical");
    QTest::addColumn<bool>("allowed");

    // Kinds: "-" untyped, "api:<p|r>[:type]", "com:<in|out|inout>[:transfer[:type]]".
    QTest::newRow("requester meets provider") << "api:r" << "api:p" << false << true;
    QTest::newRow("two providers") << "api:p" << "api:p" << false << false;
    QTest::newRow("provider to top provider") << "api:p" << "api:p" << true << true;
    QTest::newRow("provider to top requester") << "api:p" << "api:r" << true << false;
    QTest::newRow("differing API types") << "api:r:a" << "api:p:b" << false << false;
    // The trailing colon matters: "api:r:" means an empty type, whereas "api:r" would mean the
    // default type, which is not "b".
    QTest::newRow("empty API type accepts any") << "api:r:" << "api:p:b" << false << true;
    QTest::newRow("in meets out") << "com:in" << "com:out" << false << true;
    QTest::newRow("in meets in") << "com:in" << "com:in" << false << false;
    QTest::newRow("inout meets in") << "com:inout" << "com:in" << false << true;
    QTest::newRow("inout meets out") << "com:inout" << "com:out" << false << true;
    QTest::newRow("inout meets inout") << "com:inout" << "com:inout" << false << true;
    QTest::newRow("in to top in") << "com:in" << "com:in" << true << true;
    QTest::newRow("in to top out") << "com:in" << "com:out" << true << false;
    // Both COM types are empty and so agree, which leaves "int" against "float" as the reason for
    // the refusal.
    QTest::newRow("differing transfer types, empty COM types") << "com:in:int:" << "com:out:float:" << false << false;
    QTest::newRow("empty transfer type accepts any") << "com:in::" << "com:out:float:" << false << true;
    QTest::newRow("differing COM types") << "com:in:int:a" << "com:out:int:b" << false << false;
    QTest::newRow("API and COM") << "api:p" << "com:in" << false << false;
    // A port without an interface has nothing that could clash, so either kind is accepted. This
    // holds for a port on a draft; invalidPortIsRedAndRefuses() shows the other case.
    QTest::newRow("untyped meets API") << "-" << "api:p" << false << true;
    QTest::newRow("untyped meets COM") << "-" << "com:in" << false << true;
}

namespace
{
// Reads the fields of an "api" code. A missing third field gives the default type, an empty one
// the empty VLNV: "api:r" splits into two fields and "api:r:" into three, the last of them empty.
QSharedPointer<ApiInterface> apiOf(const QStringList& fields)
{
    const VLNV type = fields.size() > 2 ? (fields.at(2).isEmpty() ? VLNV() : apiType(fields.at(2))) : apiType();
    return api("p", fields.at(1) == "p" ? DEPENDENCY_PROVIDER : DEPENDENCY_REQUESTER, type);
}

// Reads the fields of a "com" code. Each direction other than "in" and "out" is taken as INOUT. A
// missing transfer field means "int", while an empty one stays empty; the type field follows the
// same rule as in apiOf(). So "com:in::" has neither a transfer type nor a COM type.
QSharedPointer<ComInterface> comOf(const QStringList& fields)
{
    const DirectionTypes::Direction direction = fields.at(1) == "in" ? DirectionTypes::IN :
        fields.at(1) == "out"                                       ? DirectionTypes::OUT :
                                                                      DirectionTypes::INOUT;
    const QString transfer = fields.size() > 2 ? fields.at(2) : QStringLiteral("int");
    const VLNV type = fields.size() > 3 ? (fields.at(3).isEmpty() ? VLNV() : comType(fields.at(3))) : comType();
    return com("p", direction, transfer, type);
}

// Makes the port a code describes; a code that starts with neither "api" nor "com", such as "-",
// gives an untyped port. With a parent, the box owns the port, unless the caller deletes it first.
SWPortItem* portOf(const QString& kind, QGraphicsItem* parent)
{
    const QStringList fields = kind.split(':');
    if (fields.first() == "api")
    {
        return new SWPortItem(apiOf(fields), parent);
    }
    if (fields.first() == "com")
    {
        return new SWPortItem(comOf(fields), parent);
    }
    return new SWPortItem(QStringLiteral("p"), parent);
}

// Makes a top-level end, which the caller must delete. Pass typed codes only: "-" would go to
// comOf(), which reads a second field that this code does not have.
SWConnectionEndpoint* topOf(const QString& kind)
{
    const QStringList fields = kind.split(':');
    return fields.first() == "api" ? new TopInterface(apiOf(fields)) : new TopInterface(comOf(fields));
}
}

void tst_SWPortItem::canConnect()
{
    QFETCH(QString, mine);
    QFETCH(QString, theirs);
    QFETCH(bool, hierarchical);
    QFETCH(bool, allowed);

    // Draft boxes: their untyped ports are valid.
    auto first = component(QString());
    auto second = component(QString());
    SWComponentItem box1(nullptr, first, swInstance(first, "a"));
    SWComponentItem box2(nullptr, second, swInstance(second, "b"));
    // Declared after the boxes on purpose. The scoped pointers then go first, and a port deleted
    // this way leaves its box; in the opposite order the box would delete the port and the pointer
    // would delete it again.
    QScopedPointer<SWPortItem> port(portOf(mine, &box1));
    QScopedPointer<SWConnectionEndpoint> other(hierarchical ? topOf(theirs) : portOf(theirs, &box2));

    QCOMPARE(port->canConnect(other.data()), allowed);
}

void tst_SWPortItem::apiOnlyWithinOneMappingBox()
{
    ColumnScene scene;
    auto hw = cpu();
    // Both mapping boxes use the same hardware component, so in the steps below it is the box that
    // counts and not the component behind it.
    auto* mapping1 = new HWMappingItem(nullptr, hw, hwInstance(hw, "hw1"));
    auto* mapping2 = new HWMappingItem(nullptr, hw, hwInstance(hw, "hw2"));
    scene.diagram.addItem(mapping1);
    scene.diagram.addItem(mapping2);
    auto driver = component();
    driver->setApiInterfaces({api("use", DEPENDENCY_REQUESTER)});
    auto stack = component("stack");
    stack->setApiInterfaces({api("offer", DEPENDENCY_PROVIDER)});
    auto* user = new SWComponentItem(nullptr, driver, swInstance(driver, "user"));
    auto* provider = new SWComponentItem(nullptr, stack, swInstance(stack, "provider"));
    scene.diagram.addItem(user);
    scene.diagram.addItem(provider);
    SWPortItem* use = firstPort(user);
    SWPortItem* offer = firstPort(provider);

    // Neither SW box is in a mapping box yet, and the rule does not stand in the way.
    QVERIFY(use->canConnect(offer));
    auto* connection = new GraphicsConnection(use, offer, true, QString(), QString(), &scene.diagram);
    scene.diagram.addItem(connection);
    QVERIFY(!connection->isInvalid());

    // The user is now inside "hw1" and the provider still outside, which is enough for a refusal.
    mapping1->addItem(user, false);
    QVERIFY(!use->canConnect(offer));
    QVERIFY2(connection->isInvalid(), "re-parenting re-validates the connections");
    QCOMPARE(use->connectionStub().pen().color(), QColor(Qt::red));

    // Both are in "hw1" again together. The connection must become valid without being redrawn.
    mapping1->addItem(provider, false);
    QVERIFY(use->canConnect(offer));
    QVERIFY(!connection->isInvalid());

    // Now each one is in a mapping box, but not in the same one.
    mapping2->addItem(provider, false);
    QVERIFY(!use->canConnect(offer));
}

// derivedType uses the numbers of getType(): 1 is API and 2 is COM. The derived role is the one
// canConnect() would accept: the opposite of a partner port's, the same as a top-level partner's,
// and INOUT for INOUT.
void tst_SWPortItem::derivesInterfaceOnConnect_data()
{
    QTest::addColumn<QString>("partner");
    QTest::addColumn<bool>("hierarchical");
    QTest::addColumn<int>("derivedType");
    QTest::addColumn<int>("derivedDirection");

    QTest::newRow("API provider gives requester") << "api:p" << false << 1 << int(DEPENDENCY_REQUESTER);
    QTest::newRow("API requester gives provider") << "api:r" << false << 1 << int(DEPENDENCY_PROVIDER);
    QTest::newRow("top API provider gives provider") << "api:p" << true << 1 << int(DEPENDENCY_PROVIDER);
    QTest::newRow("COM in gives out") << "com:in" << false << 2 << int(DirectionTypes::OUT);
    QTest::newRow("COM out gives in") << "com:out" << false << 2 << int(DirectionTypes::IN);
    QTest::newRow("COM inout gives inout") << "com:inout" << false << 2 << int(DirectionTypes::INOUT);
    QTest::newRow("top COM in gives in") << "com:in" << true << 2 << int(DirectionTypes::IN);
}

void tst_SWPortItem::derivesInterfaceOnConnect()
{
    QFETCH(QString, partner);
    QFETCH(bool, hierarchical);
    QFETCH(int, derivedType);
    QFETCH(int, derivedDirection);

    // Components without a name are drafts, and a port can add its derived interface only there.
    // The partner's box has a named component, which nothing is written to.
    auto draft = component(QString());
    auto library = component("lib");
    SWComponentItem box(nullptr, draft, swInstance(draft, "draft"));
    SWComponentItem other(nullptr, library, swInstance(library, "lib"));
    // Owned by the box, so it needs no scoped pointer.
    auto* port = new SWPortItem(QStringLiteral("link"), &box);
    QScopedPointer<SWConnectionEndpoint> end(hierarchical ? topOf(partner) : portOf(partner, &other));

    // Called directly, with no GraphicsConnection involved, so the test sees the derivation alone
    // and nothing disconnects the port afterwards.
    QVERIFY(port->onConnect(end.data()));
    QCOMPARE(port->getType(), derivedType);
    QCOMPARE(port->name(), QStringLiteral("link"));
    if (derivedType == 1)
    {
        QCOMPARE(int(port->getApiInterface()->getDependencyDirection()), derivedDirection);
        QCOMPARE(port->getApiInterface()->getApiType(), end->getApiInterface()->getApiType());
        // Shared pointers compare by address: the component must hold the very object the port
        // uses, not an equal copy, or later changes to one would miss the other.
        QCOMPARE(draft->getApiInterfaces(), QList<QSharedPointer<ApiInterface>>({port->getApiInterface()}));
    }
    else
    {
        QCOMPARE(int(port->getComInterface()->getDirection()), derivedDirection);
        QCOMPARE(port->getComInterface()->getTransferType(), end->getComInterface()->getTransferType());
        QCOMPARE(draft->getComInterfaces(), QList<QSharedPointer<ComInterface>>({port->getComInterface()}));
    }
}

void tst_SWPortItem::derivedInterfaceSurvivesSaveAndGoesOnDisconnect()
{
    TestDiagram diagram;
    auto draft = component(QString());
    auto instance = swInstance(draft, "draft");
    instance->setDraft(true);
    // The draft has no interfaces, but the position stored under "link" is enough for the box to
    // make an untyped port of that name. It has to be set before the box is built.
    instance->updateApiInterfacePosition("link", QPointF(-110, 40));
    auto stack = component("stack");
    stack->setApiInterfaces({api("offer", DEPENDENCY_PROVIDER)});
    auto* box = new SWComponentItem(nullptr, draft, instance);
    diagram.addItem(box);
    SWComponentItem* provider = addBox(diagram, stack, "provider", QPointF(400, 0));
    SWPortItem* link = firstPort(box);
    QVERIFY(link);
    QCOMPARE(link->getType(), 0);

    auto* connection = new GraphicsConnection(link, firstPort(provider), true, QString(), QString(), &diagram);
    diagram.addItem(connection);
    QCOMPARE(link->getType(), 1);
    QCOMPARE(link->getApiInterface()->getDependencyDirection(), DEPENDENCY_REQUESTER);

    // Packaged into the library, the draft keeps what the connection made.
    draft->setVlnv(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "packaged", "1.0"));
    // Read back while the connection still exists, as the derived interface would be gone after
    // it.
    QSharedPointer<Component> saved = reread(draft);
    // Takes the name away again, so that the disconnection below works on a draft once more.
    draft->setVlnv(VLNV());
    QVERIFY(saved);
    QCOMPARE(saved->getApiInterfaces().size(), 1);
    QCOMPARE(saved->getApiInterfaces().first()->name(), QStringLiteral("link"));
    QCOMPARE(saved->getApiInterfaces().first()->getDependencyDirection(), DEPENDENCY_REQUESTER);

    connection->disconnectEnds();
    delete connection;
    // The port is back where it began: untyped, red and still called "link". The interface must
    // have left the draft too, or a later save would carry an interface that no port shows.
    QCOMPARE(link->getType(), 0);
    QVERIFY(link->getApiInterface().isNull());
    QVERIFY(draft->getApiInterfaces().isEmpty());
    QCOMPARE(link->name(), QStringLiteral("link"));
    QCOMPARE(link->brush().color(), QColor(Qt::red));
}

void tst_SWPortItem::invalidPortIsRedAndRefuses()
{
    auto library = component("inlib");
    auto other = component("other");
    other->setComInterfaces({com("c", DirectionTypes::OUT)});
    SWComponentItem box(nullptr, library, swInstance(library, "a"));
    SWComponentItem otherBox(nullptr, other, swInstance(other, "b"));
    // The component is a named one and has no interface called "stray", so the port has nothing to
    // stand for and cannot define anything either.
    auto* port = new SWPortItem(QStringLiteral("stray"), &box);
    port->updateInterface();

    QVERIFY(port->isInvalid());
    QCOMPARE(port->brush().color(), QColor(Qt::red));
    QCOMPARE(port->pen().color(), QColor(Qt::red));
    QCOMPARE(port->connectionStub().pen().color(), QColor(Qt::red));
    QVERIFY(!port->canConnect(firstPort(&otherBox)));
    // onConnect() returns true although nothing is derived, so its result must not be read as a
    // sign that the port now has an interface.
    QVERIFY(port->onConnect(firstPort(&otherBox)));
    QCOMPARE(port->getType(), 0);
    QVERIFY(library->getComInterfaces().isEmpty());

    // Clearing the definition must not touch the library component either.
    port->setTypeDefinition(VLNV());
    QVERIFY(library->getComInterfaces().isEmpty());
}

void tst_SWPortItem::typeDefinitionLocksAndClears()
{
    TestDiagram diagram;
    auto draft = component(QString());
    auto stack = component("stack");
    stack->setComInterfaces({com("in", DirectionTypes::IN)});
    auto* box = new SWComponentItem(nullptr, draft, swInstance(draft, "d"));
    diagram.addItem(box);
    SWComponentItem* provider = addBox(diagram, stack, "s", QPointF(400, 0));
    auto* port = new SWPortItem(QStringLiteral("p"), box);
    auto* connection = new GraphicsConnection(port, firstPort(provider), true, QString(), QString(), &diagram);
    diagram.addItem(connection);
    // The type comes from the partner here, as no definition has been set.
    QCOMPARE(port->getType(), 2);

    // Replaces the derived COM interface with an API one while the port is connected to a COM
    // port. The connection is validated again and becomes invalid, since the two kinds never
    // match.
    port->setTypeDefinition(apiType());
    QCOMPARE(port->getType(), 1);
    QCOMPARE(port->getTypeDefinition(), apiType());
    QCOMPARE(draft->getApiInterfaces(), QList<QSharedPointer<ApiInterface>>({port->getApiInterface()}));
    QVERIFY2(draft->getComInterfaces().isEmpty(), "the replaced interface leaves the component");
    QVERIFY(connection->isInvalid());

    connection->disconnectEnds();
    delete connection;
    // A derived interface would have gone with the connection; one defined by hand stays until it
    // is cleared.
    QCOMPARE(port->getType(), 1);

    // An empty VLNV clears the definition, and the port keeps its name through every one of these
    // changes.
    port->setTypeDefinition(VLNV());
    QCOMPARE(port->getType(), 0);
    QVERIFY(draft->getApiInterfaces().isEmpty());
    QCOMPARE(port->name(), QStringLiteral("p"));
}

void tst_SWPortItem::offPageConnector()
{
    TestDiagram diagram;
    auto first = component(QString());
    auto second = component("second");
    second->setComInterfaces({com("c", DirectionTypes::OUT), com("d", DirectionTypes::IN)});
    auto* box = new SWComponentItem(nullptr, first, swInstance(first, "d"));
    diagram.addItem(box);
    SWComponentItem* other = addBox(diagram, second, "s", QPointF(400, 0));
    auto* port = new SWPortItem(QStringLiteral("p"), box);
    // getOffPageConnector() returns the general endpoint type, so the cast is needed to reach this
    // item's own methods.
    auto* connector = static_cast<SWOffPageConnectorItem*>(port->getOffPageConnector());

    QCOMPARE(connector->type(), 65545);
    // Given in the port's coordinates, so the connector moves along with its port, cannot be
    // dragged by itself, and stays hidden until a connection uses it.
    QCOMPARE(connector->pos(), QPointF(0, -30));
    QVERIFY(!connector->isVisible());
    QVERIFY(!(connector->flags() & QGraphicsItem::ItemIsMovable));
    QVERIFY(connector->flags() & QGraphicsItem::ItemIsSelectable);
    QCOMPARE(connector->getType(), 0);

    SWPortItem* out = firstPort(other);
    auto* connection = new GraphicsConnection(port, out, true, QString(), QString(), &diagram);
    diagram.addItem(connection);
    // The connection was made on the port, but the connector reports the type the port derived
    // from it.
    QCOMPARE(connector->getType(), 2);
    connector->updateInterface();
    QCOMPARE(connector->brush().color(), port->brush().color());

    QVERIFY2(!port->isConnectionAllowed(out), "a COM port is exclusive");
    QVERIFY2(connector->isConnectionAllowed(out), "the connector counts only its own connections");

    // Going off-page moves the connection from the ports to their connectors. The connector now
    // has a connection of its own, and being COM it refuses another.
    connection->toggleOffPage();
    QCOMPARE(connection->getRoutingMode(), GraphicsConnection::ROUTING_MODE_OFFPAGE);
    QVERIFY(connector->isVisible());
    QVERIFY(out->getOffPageConnector()->isVisible());
    QVERIFY(!connector->isConnectionAllowed(out));

    // Toggling back returns the connection to the ports, and a connector that has no connection
    // left hides again.
    connection->toggleOffPage();
    QCOMPARE(connection->getRoutingMode(), GraphicsConnection::ROUTING_MODE_NORMAL);
    QVERIFY(!connector->isVisible());
    QVERIFY(connection->isVisible());

    // The connector hands the direction on to its port, where the sign of x alone decides: (-0.5,
    // 3) becomes left, and x = 0 counts as right.
    connector->setDirection(QVector2D(-0.5f, 3.0f));
    QCOMPARE(port->getDirection(), QVector2D(-1.0f, 0.0f));
    connector->setDirection(QVector2D(0.0f, -1.0f));
    QCOMPARE(port->getDirection(), QVector2D(1.0f, 0.0f));
    connector->setName(QStringLiteral("renamed"));
    QCOMPARE(port->name(), QStringLiteral("renamed"));
}

void tst_SWPortItem::snapsToEdgesWithUprightLabel()
{
    auto owner = component();
    SWComponentItem box(nullptr, owner, swInstance(owner));
    auto* port = new SWPortItem(api("p", DEPENDENCY_PROVIDER), &box);

    // The sign of x picks the edge and y is rounded to tens: (-0.1, 43) lands at (-110, 40) on the
    // left, and (3, 47) below at (110, 50) on the right. The size of x makes no difference.
    port->setPos(-0.1, 43);
    QCOMPARE(port->pos(), QPointF(-110, 40));
    QCOMPARE(port->getDirection(), QVector2D(-1.0f, 0.0f));
    // The port turns with its edge, so the label is turned back by the same angle to stay
    // readable.
    QCOMPARE(port->nameLabel().rotation(), -port->rotation());
    const QRectF label = port->nameLabel().boundingRect();
    // The label's place depends on its measured size, since turning it back moves its corner. A
    // label 40 wide and 16 high would be at (8, 10) on the left edge and at (-8, 50) on the right
    // one.
    QCOMPARE(port->nameLabel().pos(), QPointF(label.height() / 2, 10));

    port->setPos(3, 47);
    QCOMPARE(port->pos(), QPointF(110, 50));
    QCOMPARE(port->getDirection(), QVector2D(1.0f, 0.0f));
    QCOMPARE(port->nameLabel().rotation(), -port->rotation());
    QCOMPARE(port->nameLabel().pos(), QPointF(-label.height() / 2, label.width() + 10));
    QCOMPARE(port->nameLabel().font().pointSize(), 8);
    QVERIFY(port->nameLabel().toHtml().contains("background-color:#eeeeee"));
}

void tst_SWPortItem::stubReachesTheMappingBoxEdge()
{
    TestDiagram diagram;
    auto hw = cpu();
    auto* mapping = new HWMappingItem(nullptr, hw, hwInstance(hw));
    diagram.addItem(mapping);
    auto sw = component();
    sw->setApiInterfaces({api("left", DEPENDENCY_PROVIDER)});
    auto* box = new SWComponentItem(nullptr, sw, swInstance(sw));
    diagram.addItem(box);
    SWPortItem* port = firstPort(box);
    // Outside a mapping box the stub has its basic length of 10.
    QCOMPARE(port->connectionStub().line(), QLineF(0, 0, 0, -10));

    // Straight after being added, the SW box leaves its left port 10 inside the mapping box's
    // edge, so the length does not change yet.
    mapping->addItem(box, false);
    QCOMPARE(port->connectionStub().line(), QLineF(0, 0, 0, -10));
    // Dragged 20 to the right inside the mapping box: the left port stands 30 inside its edge.
    box->setX(20);
    // 10 + 20 = 30. The line is in the port's own coordinates, where negative y leads away from
    // the SW box.
    QCOMPARE(port->connectionStub().line(), QLineF(0, 0, 0, -30));
}

void tst_SWPortItem::connectionFollowsPortBoxAndMappingBox_data()
{
    QTest::addColumn<bool>("offPage");
    QTest::newRow("on the ports") << false;
    QTest::newRow("on their off-page connectors") << true;
}

void tst_SWPortItem::connectionFollowsPortBoxAndMappingBox()
{
    QFETCH(bool, offPage);
    TestDiagram diagram;
    auto hw = cpu();
    auto* mapping = new HWMappingItem(nullptr, hw, hwInstance(hw));
    diagram.addItem(mapping);
    auto sw = component();
    sw->setApiInterfaces({api("left", DEPENDENCY_PROVIDER)});
    auto* box = new SWComponentItem(nullptr, sw, swInstance(sw));
    diagram.addItem(box);
    // Two levels of parents are needed here: the port sits on the SW box, and that in the mapping
    // box.
    mapping->addItem(box, false);
    auto other = component("other");
    other->setApiInterfaces({api("use", DEPENDENCY_REQUESTER)});
    // This box stays outside the mapping box, an arrangement apiOnlyWithinOneMappingBox() shows to
    // be refused between API ports. The route has to follow regardless.
    SWComponentItem* far = addBox(diagram, other, "far", QPointF(600, 0));
    SWPortItem* port = firstPort(box);
    // An off-page connector is a child of its port and so one level deeper, which gives the moves
    // one more step to get through.
    ConnectionEndpoint* start = offPage ? port->getOffPageConnector() : port;
    ConnectionEndpoint* end = offPage ? firstPort(far)->getOffPageConnector() : firstPort(far);
    auto* connection = new GraphicsConnection(start, end, true, QString(), QString(), &diagram);
    diagram.addItem(connection);
    QCOMPARE(connection->route().first(), start->scenePos());

    // Its own move along the edge, its box's move inside the mapping box, the mapping box's move.
    port->setPos(port->pos() + QPointF(0, 20));
    QCOMPARE(connection->route().first(), start->scenePos());
    // From here on the port's own pos() stays the same and only its scene position changes, so the
    // port has to be told of the moves of the boxes around it.
    box->setX(box->x() + 20);
    QCOMPARE(connection->route().first(), start->scenePos());
    mapping->setPos(mapping->pos() + QPointF(40, 100));
    QCOMPARE(connection->route().first(), start->scenePos());
}

void tst_SWPortItem::dragMakesOneCommand()
{
    ColumnScene scene;
    auto sw = component();
    sw->setApiInterfaces({api("moved", DEPENDENCY_PROVIDER), api("pushed", DEPENDENCY_PROVIDER)});
    // Set before the box is built, because its ports start at these default positions.
    sw->getApiInterfaces().at(0)->setDefaultPos(QPointF(-110, 40));
    sw->getApiInterfaces().at(1)->setDefaultPos(QPointF(-110, 70));
    SWComponentItem* box = addBox(scene.diagram, sw, "u", QPointF(300, 100));
    SWPortItem* moved = box->getSWPort("moved", 1);
    SWPortItem* pushed = box->getSWPort("pushed", 1);
    QCOMPARE(moved->pos(), QPointF(-110, 40));
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();

    // The box is at (300, 100) and the port at (-110, 40) in it, so the port is at (190, 140) in
    // the scene.
    mouse.press(QPointF(190, 140));
    mouse.release(QPointF(190, 140));
    QVERIFY2(!provider->canUndo(), "a click makes no command");

    mouse.press(QPointF(190, 140));
    mouse.move(QPointF(190, 160));
    // Ends 30 below the start, which is 40 + 30 = 70 within the box, exactly where "pushed"
    // stands.
    mouse.move(QPointF(190, 170));
    mouse.release(QPointF(190, 170));
    QCOMPARE(moved->pos(), QPointF(-110, 70));
    QVERIFY2(pushed->pos() == QPointF(-110, 40), "the neighbour jumps above the dragged port");
    const QPointF pushedTo = pushed->pos();
    // The position is also stored in the component instance, the record behind the box, and undo
    // has to reset it there as well.
    QCOMPARE(box->getComponentInstance()->getApiInterfacePositions().value("moved"), QPointF(-110, 70));
    QVERIFY(provider->canUndo());

    // A single undo restores both ports, so the neighbour's jump is part of the same command as
    // the drag.
    provider->undo();
    QVERIFY(!provider->canUndo());
    QCOMPARE(moved->pos(), QPointF(-110, 40));
    QCOMPARE(pushed->pos(), QPointF(-110, 70));
    QCOMPARE(box->getComponentInstance()->getApiInterfacePositions().value("moved"), QPointF(-110, 40));
    // Redo must put the pushed neighbour back at the place it had after the drag, not just the
    // dragged port.
    provider->redo();
    QCOMPARE(moved->pos(), QPointF(-110, 70));
    QCOMPARE(pushed->pos(), pushedTo);

    // Protection is switched on after the redo, so exactly one command is on the stack when the
    // next drag is tried.
    scene.diagram.setProtection(true);
    mouse.press(QPointF(190, 170));
    mouse.move(QPointF(190, 230));
    mouse.release(QPointF(190, 230));
    QCOMPARE(moved->pos(), QPointF(-110, 70));
    // Takes back that one command. If the drag on the locked diagram had added another, there
    // would still be something to undo.
    provider->undo();
    QVERIFY2(!provider->canUndo(), "a locked diagram adds no command");
}

void tst_SWPortItem::previewReleaseStoresDefaultPosition()
{
    // A plain scene has no edit provider, so there is no undo stack to take a command. The
    // position then goes straight to the interface's default, from which later boxes of this
    // component place the port.
    QGraphicsScene scene;
    auto sw = component();
    sw->setComInterfaces({com("c", DirectionTypes::OUT)});
    auto* box = new SWComponentItem(nullptr, sw, swInstance(sw));
    scene.addItem(box);
    QGraphicsView view(&scene);
    view.setSceneRect(-200, -100, 400, 300);
    view.resize(420, 320);
    view.show();
    // Mouse events are sent to the view, which must be on screen before they can reach the port.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    SWPortItem* port = firstPort(box);
    // The spy stores signal arguments as QVariant and can record this pointer type only once it is
    // registered.
    qRegisterMetaType<ConnectionEndpoint*>();
    QSignalSpy boxMoves(box, &ComponentItem::endpointMoved);
    SceneMouse mouse(view);

    const QPointF start = port->scenePos();
    mouse.drag(start, start + QPointF(0, 40));
    QCOMPARE(port->getComInterface()->getDefaultPos(), port->pos());
    // Moved 40 down the left edge, from 40 to 80, with x unchanged.
    QCOMPARE(port->pos(), QPointF(-110, 80));
    // The signal comes once for the whole drag and not for each mouse move.
    QCOMPARE(boxMoves.count(), 1);

    // A press and release on the same spot is a click: it must send no further signal.
    mouse.drag(port->scenePos(), port->scenePos());
    QCOMPARE(boxMoves.count(), 1);
}

QTEST_MAIN(tst_SWPortItem)
#include "tst_SWPortItem.moc"
