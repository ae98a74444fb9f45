/*
 * Builds small hardware designs in memory, loads them through HWDesignDiagram::setDesign and
 * checks the items, the messages and the records that the load leaves in the design. The free
 * functions build components, instances and connections or look up items in the scene, and load()
 * replaces the diagram, the message spy and the top component while the library lives for the
 * whole run. Several tests load one design object twice: they read places and routes from the
 * first load, edit the design's records and check what the second load draws. Item pointers die
 * with the diagram they came from, so only the design, its records and copied points may be
 * carried from one load to the next.
 */
#include "support/ScriptedUserDialogs.h"
#include "support/TestLibrary.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/ConnectionChangeCommand.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/BusInterfaceItem.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/HWDesignDiagram.h>
#include <designeditors/hwdesign/OffPageConnectorItem.h>
#include <designeditors/hwdesign/RecordedConnection.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/Port.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/HierInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>
#include <library/LibraryHandler.h>

#include <QSignalSpy>
#include <QtTest>

#include <functional>

using DesignBuilder = std::function<void(Design&)>;
// QTest::addColumn and QFETCH carry row values by their metatype, so the std::function has to be
// declared as one. The macro must stand at global scope, outside the unnamed namespace below.
Q_DECLARE_METATYPE(DesignBuilder)

namespace
{
// The leaf is the one component the tests put into the library. The top is handed straight to
// setDesign and is not looked up there by these tests.
const VLNV LEAF = TestLibrary::component("acme:ip:leaf:1.0");
const VLNV TOP = TestLibrary::component("acme:ip:top.comp:1.0");

// Returns a new object on each call, so no two components share an interface.
QSharedPointer<BusInterface> busInterface(const QString& name, General::InterfaceMode mode)
{
    auto bus = QSharedPointer<BusInterface>::create();
    bus->setName(name);
    bus->setInterfaceMode(mode);
    return bus;
}

// Bus interfaces m (master) and s (slave), ports a (in) and b (out).
QSharedPointer<Component> leafComponent()
{
    auto leaf = QSharedPointer<Component>::create(LEAF);
    leaf->setImplementation(CorvenaAttribute::HW);
    // The tests reach these by name, and names the leaf lacks, such as nope, drive the error
    // cases. draftAndMissingComponents counts exactly two bus interfaces on leaf_0, so a third one
    // here breaks it.
    leaf->getBusInterfaces()->append({busInterface("m", General::MASTER), busInterface("s", General::SLAVE)});
    leaf->getPorts()->append({QSharedPointer<Port>::create("a", DirectionTypes::IN),
        QSharedPointer<Port>::create("b", DirectionTypes::OUT)});
    return leaf;
}

// Bus interface up (mirrored slave); port ext_in shown ad hoc by its own flag, port ext_out not.
QSharedPointer<Component> topComponent()
{
    auto top = QSharedPointer<Component>::create(TOP);
    top->setImplementation(CorvenaAttribute::HW);
    top->getBusInterfaces()->append(busInterface("up", General::MIRROREDSLAVE));
    auto shown = QSharedPointer<Port>::create("ext_in", DirectionTypes::IN);
    shown->setAdHocVisible(true);
    // The flagged port must stay first: topAdHocPortsAndTheirRecords clears the flag through
    // getPorts()->first().
    top->getPorts()->append({shown, QSharedPointer<Port>::create("ext_out", DirectionTypes::OUT)});
    return top;
}

// Sets no position, which the load takes as not yet placed. Only the tests of components the
// library lacks pass a VLNV of their own.
QSharedPointer<ComponentInstance> instance(const QString& name, const VLNV& component = LEAF)
{
    return QSharedPointer<ComponentInstance>::create(name, QSharedPointer<ConfigurableVLNVReference>::create(component));
}

// leaf_0, leaf_1 and leaf_2, all without a stored position.
QSharedPointer<Design> threeLeaves()
{
    auto design = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0"));
    for (const QString& name : {"leaf_0", "leaf_1", "leaf_2"})
    {
        // The order counts: some tests take leaf_0 as the first instance, and the layout stacks
        // unplaced instances by their load order.
        design->getComponentInstances()->append(instance(name));
    }
    return design;
}

// The given interface is the start of the connection, from which its lines are drawn. Alone it
// gives no line; callers add the further ends as active or hierarchical interfaces.
QSharedPointer<Interconnection> busConnection(const QString& name, const QString& instanceName,
    const QString& busName)
{
    return QSharedPointer<Interconnection>::create(name, QSharedPointer<ActiveInterface>::create(instanceName, busName));
}

// Adds one further end. Two calls after busConnection("c", "leaf_0", "m") make a connection of
// three interfaces, which loads as two lines from leaf_0.
void addActive(Interconnection& connection, const QString& instanceName, const QString& busName)
{
    connection.getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create(instanceName, busName));
}

// c: from leaf_0's slave s to the top's up and to leaf_1's master m, drawn as two lines.
QSharedPointer<Interconnection> toTheTopAndAnInstance()
{
    auto connection = busConnection("c", "leaf_0", "s");
    // twoLinesOf lists the line to up first and the line to leaf_1 second, so the expectations by
    // index depend on these two ends.
    connection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("up"));
    addActive(*connection, "leaf_1", "m");
    return connection;
}

// Internal ends are written as "instance.port" and external ends as the bare name of a top port.
// The first internal end is the one the lines start from.
QSharedPointer<AdHocConnection> adHocConnection(const QString& name, const QStringList& internals,
    const QStringList& externals = QStringList(), const QString& tiedValue = QString())
{
    auto connection = QSharedPointer<AdHocConnection>::create(name);
    // Set even when the caller gives no value. The connections built without one are drawn as
    // lines, while those tied to "1" are expected to draw none.
    connection->setTiedValue(tiedValue);
    for (const QString& reference : internals)
    {
        const QStringList parts = reference.split('.');
        // The reference takes the port before the instance, so "leaf_0.a" becomes the pair a,
        // leaf_0. A text without a dot has no second part, and at(1) would then be out of range.
        connection->getInternalPortReferences()->append(QSharedPointer<PortReference>::create(parts.at(1), parts.at(0)));
    }
    for (const QString& port : externals)
    {
        // A reference without an instance names a port of the top component.
        connection->getExternalPortReferences()->append(QSharedPointer<PortReference>::create(port));
    }
    return connection;
}

// Compares type() with the class's TYPE before the static_cast, so it finds items of exactly that
// type and relies on the number being unique to the class. QGraphicsScene::items() sorts by
// stacking and not by load order, so callers count the result, search it by name or sort it.
// Hidden items are included, which the off-page test needs.
template <typename ItemType>
QList<ItemType*> itemsOf(const QGraphicsScene& scene)
{
    QList<ItemType*> found;
    for (QGraphicsItem* item : scene.items())
    {
        if (item->type() == ItemType::TYPE)
        {
            found.append(static_cast<ItemType*>(item));
        }
    }
    return found;
}

// Looks at endpoints of every kind, on instances and at the top, so it goes by dynamic_cast and
// not by a single TYPE. Items that are no endpoint cast to null and count 0.
int temporaryEndpoints(const QGraphicsScene& scene)
{
    int count = 0;
    for (QGraphicsItem* item : scene.items())
    {
        auto* endpoint = dynamic_cast<ConnectionEndpoint*>(item);
        count += endpoint && endpoint->isTemporary() ? 1 : 0;
    }
    return count;
}

// Null when the design has no such group, which is how the tests tell a dropped group from an
// empty one.
QSharedPointer<CorvenaGroup> visibilityGroup(const Design& design)
{
    return design.getAdHocPortPositions().dynamicCast<CorvenaGroup>();
}

// Gives the port names in the order of their records. The list is empty both without a group and
// with an empty one, so a test that cares about the difference must ask visibilityGroup too.
QStringList recordedPorts(const Design& design)
{
    QStringList names;
    if (const QSharedPointer<CorvenaGroup> group = visibilityGroup(design))
    {
        for (const QSharedPointer<VendorExtension>& record : group->getByType("corvena:adHocVisible"))
        {
            // The cast is used unchecked: a record of this type has to be a CorvenaPlaceholder.
            names.append(record.dynamicCast<CorvenaPlaceholder>()->getAttributeValue("portName"));
        }
    }
    return names;
}

// A connection drawn as two lines: the ad-hoc w, from leaf_0.a to leaf_1.b and to leaf_2.b, or the
// interconnection c, from leaf_0.s to the top's up and to leaf_1.m.
enum class TwoLines
{
    AD_HOC,
    BUS
};

// Must agree with the names that addTwoLines uses, because storedRoutesGoToTheLinesTheyRunBetween
// gives its route records this name to tie them to the connection.
QString twoLinesName(TwoLines kind)
{
    return kind == TwoLines::AD_HOC ? QStringLiteral("w") : QStringLiteral("c");
}

void addTwoLines(Design& design, TwoLines kind)
{
    if (kind == TwoLines::AD_HOC)
    {
        // Three ends give two lines, and both start at leaf_0.a.
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a", "leaf_1.b", "leaf_2.b"}));
    }
    else
    {
        design.getInterconnections()->append(toTheTopAndAnInstance());
    }
}

// The lines of the connection, in the order the load draws them.
QList<RecordedConnection*> twoLinesOf(const QGraphicsScene& scene, TwoLines kind)
{
    // The line to the top ends at no instance.
    const QStringList secondEnds =
        kind == TwoLines::AD_HOC ? QStringList{"leaf_1", "leaf_2"} : QStringList{"", "leaf_1"};
    // Both places start as null, so a line that was not drawn leaves a gap at its own index and
    // the other keeps its place. Callers therefore check each pointer before they use it.
    QList<RecordedConnection*> lines {nullptr, nullptr};
    for (QGraphicsItem* item : scene.items())
    {
        auto* line = dynamic_cast<RecordedConnection*>(item);
        // Tells the lines apart by the owner of their second end and not by the connection's name,
        // so the lookup still works after a rename. Items that are no such line, and lines to
        // other owners, give -1 and are passed over.
        const int index = line ? secondEnds.indexOf(RecordedConnection::ownerName(line->endpoint2())) : -1;
        if (index >= 0)
        {
            lines[index] = line;
        }
    }
    return lines;
}

// A route from the line's first end to its last, turning at x = track.
QList<QPointF> alongTrack(const GraphicsConnection& line, qreal track)
{
    // The ends are kept and only the turn is chosen, so the route still runs between the line's
    // ends. From (100, 50) to (300, 90) with track 200 it gives (100, 50), (200, 50), (200, 90),
    // (300, 90). The line must already have a route, since first() and last() need at least one
    // point.
    const QPointF start = line.route().first();
    const QPointF end = line.route().last();
    return {start, QPointF(track, start.y()), QPointF(track, end.y()), end};
}

// Returns null when no column has the name, so the caller has to check the result.
GraphicsColumn* columnNamed(const HWDesignDiagram& diagram, const QString& name)
{
    for (GraphicsColumn* column : diagram.getLayout()->getColumns())
    {
        if (column->name() == name)
        {
            return column;
        }
    }
    return nullptr;
}
}

// Lets TwoLines be a data column. It stands here because the macro needs global scope and the type
// must be declared first.
Q_DECLARE_METATYPE(TwoLines)

// The load steps of a HW design: which items a design gives, what it reports, in which order,
// and which records the load adds to the design.
class tst_HWDesignLoader : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void loading_data();
    void loading();
    void instancePlacement_data();
    void instancePlacement();
    void unplacedInstancesStackLastLoadedOnTop();
    void draftAndMissingComponents();
    void itemsNoColumnTakesStayInTheScene();
    void temporaryPortShowsItsStoredPosition();
    void temporaryTopInterfaceAddsOnlyARecord();
    void offPageConnectionsJoinTheConnectors();
    void ownRouteOfAnAdHocConnectionIsDrawnOnlyWithoutARecordOfTheLine_data();
    void ownRouteOfAnAdHocConnectionIsDrawnOnlyWithoutARecordOfTheLine();
    void eachLineOfAConnectionKeepsItsOwnRoute_data();
    void eachLineOfAConnectionKeepsItsOwnRoute();
    void storedRoutesGoToTheLinesTheyRunBetween_data();
    void storedRoutesGoToTheLinesTheyRunBetween();
    void topAdHocPortsAndTheirRecords();
    void manyTopItemsStandWhereTheirRecordsAndLinesSay();
    void tieOffsLabelPortsAndDrawNoConnection();
    void hidingTheLastTopPortDropsTheGroup();

private:
    // Loads the design into a fresh diagram; messages go to the spy.
    void load(QSharedPointer<Design> design);

    // Declared first and so destroyed last, because the diagram works on this library's handler.
    // It is filled once and shared by all tests, so nothing a test does may change the leaf
    // component in it.
    QScopedPointer<TestLibrary> library_;
    // Replaced by every load(), which deletes the former scene and its items.
    QScopedPointer<HWDesignDiagram> diagram_;
    // Declared after the diagram, so it is destroyed before the object it listens to.
    QScopedPointer<QSignalSpy> errors_;
    // The top component of the latest load(), kept so that a test can check what the load or a
    // save did to it.
    QSharedPointer<Component> top_;
};

void tst_HWDesignLoader::initTestCase()
{
    library_.reset(new TestLibrary);
    // Qt Test runs no test function when initTestCase fails, so a leaf that could not be added
    // shows up as one failure here and not as wrong messages in every test.
    QVERIFY(library_->add(leafComponent()));
}

// Qt Test calls this before each test function and again before each data row, so state of the
// shared ScriptedUserDialogs object does not pass from one to the next.
void tst_HWDesignLoader::init()
{
    ScriptedUserDialogs::current().reset();
}

void tst_HWDesignLoader::load(QSharedPointer<Design> design)
{
    // The old spy goes first, while the diagram it is connected to still exists.
    errors_.reset();
    // A new edit provider comes with each diagram, so its undo history is empty before the load
    // and loading() can check that it stays so.
    diagram_.reset(new HWDesignDiagram(library_->handler(), QSharedPointer<GenericEditProvider>::create(50)));
    // Connected before setDesign, because the messages are emitted during the load and would
    // otherwise be missed.
    errors_.reset(new QSignalSpy(diagram_.data(), &DesignDiagram::errorMessage));
    // Built anew each time, so changes to one top component cannot reach the next load.
    top_ = topComponent();
    // A failing QVERIFY returns from load() only. The calling test goes on with the failure
    // already recorded.
    QVERIFY(diagram_->setDesign(top_, design, QSharedPointer<DesignConfiguration>()));
}

void tst_HWDesignLoader::loading_data()
{
    // Each row changes the design of three leaves through build; the other columns are what the
    // load must give. The values follow the order of these columns, so a row ending in 2, 0, 2, 0
    // expects two bus lines, no ad hoc line, two route records and no temporary endpoint.
    QTest::addColumn<DesignBuilder>("build");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("busConnections");
    QTest::addColumn<int>("adHocConnections");
    QTest::addColumn<int>("routes");
    QTest::addColumn<int>("temporaries");

    QTest::newRow("connection between instances") << DesignBuilder([](Design& design) {
        auto connection = busConnection("c", "leaf_0", "m");
        addActive(*connection, "leaf_1", "s");
        design.getInterconnections()->append(connection);
    }) << QStringList() << 1 << 0 << 1 << 0;
    QTest::newRow("three instances' interfaces: a line and a route to each further one")
        << DesignBuilder([](Design& design) {
               auto connection = busConnection("c", "leaf_0", "m");
               addActive(*connection, "leaf_1", "s");
               // Both lines start at leaf_0.m, one to leaf_1.s and one to leaf_2.s. The ends are
               // not chained from one to the next.
               addActive(*connection, "leaf_2", "s");
               design.getInterconnections()->append(connection);
           })
        << QStringList() << 2 << 0 << 2 << 0;
    QTest::newRow("a further instance missing: the lines to the others") << DesignBuilder([](Design& design) {
        auto connection = busConnection("c", "leaf_0", "m");
        // The end on ghost is reported and passed over, which leaves the line from leaf_0.m to
        // leaf_2.s: one line and one route. The single unknown instance gives two messages, in
        // this order.
        addActive(*connection, "ghost", "s");
        addActive(*connection, "leaf_2", "s");
        design.getInterconnections()->append(connection);
    }) << QStringList{"Component ghost was not found within design", "Component ghost was not found in the design"}
       << 1 << 0 << 1 << 0;
    QTest::newRow("hierarchical and active interfaces: a route for each line") << DesignBuilder([](Design& design) {
        design.getInterconnections()->append(toTheTopAndAnInstance());
    }) << QStringList() << 2 << 0 << 2 << 0;
    QTest::newRow("start instance missing") << DesignBuilder([](Design& design) {
        // Every line would start at ghost, so nothing is drawn even though leaf_1.s exists.
        auto connection = busConnection("c", "ghost", "m");
        addActive(*connection, "leaf_1", "s");
        design.getInterconnections()->append(connection);
    }) << QStringList{"Component ghost was not found within design", "Component ghost was not found in the design"}
       << 0 << 0 << 0 << 0;
    QTest::newRow("further instance missing") << DesignBuilder([](Design& design) {
        auto connection = busConnection("c", "leaf_0", "m");
        // Here the start exists but no further end is left, so the result equals that of a missing
        // start.
        addActive(*connection, "ghost", "s");
        design.getInterconnections()->append(connection);
    }) << QStringList{"Component ghost was not found within design", "Component ghost was not found in the design"}
       << 0 << 0 << 0 << 0;
    QTest::newRow("bus interface the instance lacks") << DesignBuilder([](Design& design) {
        // An unknown interface on a known instance does not stop the line. A temporary endpoint
        // takes its place, hence one message, one line and one temporary, unlike the rows with an
        // unknown instance.
        auto connection = busConnection("c", "leaf_0", "nope");
        addActive(*connection, "leaf_1", "s");
        design.getInterconnections()->append(connection);
    }) << QStringList{"Bus interface nope was not found in the component leaf_0"} << 1 << 0 << 1 << 1;
    QTest::newRow("bus interface the top lacks") << DesignBuilder([](Design& design) {
        auto connection = busConnection("c", "leaf_0", "m");
        // The same rule holds at the top: the line is drawn to a temporary interface item.
        connection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("gone"));
        design.getInterconnections()->append(connection);
    }) << QStringList{"Bus interface gone was not found in the top-component"} << 1 << 0 << 1 << 1;
    QTest::newRow("ad hoc between instances") << DesignBuilder([](Design& design) {
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a", "leaf_1.b", "leaf_2.b"}));
    }) << QStringList() << 0 << 2 << 2 << 0;
    QTest::newRow("ad hoc to the top") << DesignBuilder([](Design& design) {
        // The top port counts as a further end, so three ends give two lines from leaf_0.a. The
        // port ext_out serves as an end although its own flag does not show it.
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a", "leaf_1.a"}, {"ext_out"}));
    }) << QStringList() << 0 << 2 << 2 << 0;
    QTest::newRow("ad hoc: first port missing") << DesignBuilder([](Design& design) {
        // Ports are treated differently from bus interfaces: no temporary endpoint is made, and
        // without the first port there is no line at all.
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.nope", "leaf_1.b"}));
    }) << QStringList{"Port nope was not found in the component leaf_0"} << 0 << 0 << 0 << 0;
    QTest::newRow("ad hoc: further port missing, no message") << DesignBuilder([](Design& design) {
        // The unknown port on leaf_1 is passed over silently, and the line to leaf_2.b is still
        // drawn.
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a", "leaf_1.nope", "leaf_2.b"}));
    }) << QStringList() << 0 << 1 << 1 << 0;
    QTest::newRow("ad hoc: instance missing") << DesignBuilder([](Design& design) {
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a", "ghost.b"}));
    }) << QStringList{"Component ghost was not found within design", "Component ghost was not found in the design"}
       << 0 << 0 << 0 << 0;
    QTest::newRow("ad hoc: top port missing stops the rest") << DesignBuilder([](Design& design) {
        // The ends are taken in order: ext_out gets its line, ghost_port is reported and ends the
        // connection, and ext_in gets no line although the top has it. That makes one line, not
        // two.
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a"}, {"ext_out", "ghost_port", "ext_in"}));
    }) << QStringList{"Port ghost_port was not found in the top-level component"} << 0 << 1 << 1 << 0;
    QTest::newRow("tie-off on a missing instance") << DesignBuilder([](Design& design) {
        // A tie-off reports only the first of the two messages that a drawn connection gives for
        // the same instance.
        design.getAdHocConnections()->append(adHocConnection("t", {"ghost.a"}, {}, "1"));
    }) << QStringList{"Component ghost was not found within design"} << 0 << 0 << 0 << 0;
    QTest::newRow("messages in design order") << DesignBuilder([](Design& design) {
        design.getComponentInstances()->append(instance("lost_0", TestLibrary::component("acme:ip:lost:1.0")));
        auto connection = busConnection("c", "leaf_0", "nope");
        // leaf_0 lacks nope, but the expected list has no message about it and the row expects no
        // temporary: with the other end on an unknown instance, the interface is not reported or
        // replaced.
        addActive(*connection, "ghost", "s");
        design.getInterconnections()->append(connection);
        // Added last and reported last: instances come first, then interconnections, then ad hoc
        // connections.
        design.getAdHocConnections()->append(adHocConnection("w", {"leaf_0.a"}, {"gone_port"}));
    }) << QStringList{"Component lost instantiated within design top.design was not found in the library",
                      "Component ghost was not found within design", "Component ghost was not found in the design",
                      "Port gone_port was not found in the top-level component"}
       << 0 << 0 << 0 << 0;
}

void tst_HWDesignLoader::loading()
{
    QFETCH(DesignBuilder, build);
    const QSharedPointer<Design> design = threeLeaves();
    build(*design);

    load(design);

    QStringList messages;
    for (const QList<QVariant>& arguments : *errors_)
    {
        // Each entry of the spy holds the arguments of one signal, and the first of them is the
        // message text.
        messages.append(arguments.first().toString());
    }
    QTEST(messages, "messages");
    QTEST(itemsOf<HWConnection>(*diagram_).size(), "busConnections");
    QTEST(itemsOf<AdHocConnectionItem>(*diagram_).size(), "adHocConnections");
    QTEST(design->getRoutes().size(), "routes");
    QTEST(temporaryEndpoints(*diagram_), "temporaries");
    // An instance gets a box even when its component is unknown, so the row that adds lost_0
    // expects four boxes and the others three.
    QCOMPARE(itemsOf<HWComponentItem>(*diagram_).size(), design->getComponentInstances()->size());
    for (const QSharedPointer<ConnectionRoute>& route : design->getRoutes())
    {
        // A route record carries the name of its connection, and the rows that draw lines use only
        // c and w.
        QVERIFY(route->name() == "c" || route->name() == "w");
    }
    // The load recorded nothing.
    QVERIFY(!diagram_->getEditProvider()->canUndo());
}

void tst_HWDesignLoader::instancePlacement_data()
{
    QTest::addColumn<QString>("storedColumn");
    QTest::addColumn<QString>("topmost");

    // leaf_0 is stored at y 400, leaf_1 at y 200, both in the named column. Added by the layout,
    // the column stacks them where it finds room.
    QTest::newRow("origin: placed by the layout") << QString() << QString();
    // Both are stored in the same column, leaf_1 at y 200 and leaf_0 at y 400. Scene y grows
    // downwards, so leaf_1 must stand above leaf_0 although it loads second.
    QTest::newRow("in the components column: in the order of their y") << "Components" << "leaf_1";
    // The stored IO column does not accept components, so both must end up in Components. Their
    // order there is left open by the empty last value.
    QTest::newRow("in an IO column: the first column that takes them") << "IO" << QString();
}

void tst_HWDesignLoader::instancePlacement()
{
    QFETCH(QString, storedColumn);
    // The default columns' places, from an empty load.
    load(QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0")));
    qreal x = 0;
    if (!storedColumn.isEmpty())
    {
        GraphicsColumn* column = columnNamed(*diagram_, storedColumn);
        QVERIFY(column);
        // Taken from a real layout, so the test does not depend on column widths. The centre is
        // well away from the borders to the neighbouring columns.
        x = column->sceneBoundingRect().center().x();
    }
    auto design = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0"));
    design->getComponentInstances()->append({instance("leaf_0"), instance("leaf_1")});
    if (!storedColumn.isEmpty())
    {
        // Without a stored column both instances keep their default position, the origin, which
        // makes the layout choose a place.
        design->getComponentInstances()->at(0)->setPosition(QPointF(x, 400));
        design->getComponentInstances()->at(1)->setPosition(QPointF(x, 200));
    }

    load(design);

    HWComponentItem* first = diagram_->findInstanceItem("leaf_0");
    HWComponentItem* second = diagram_->findInstanceItem("leaf_1");
    for (HWComponentItem* item : {first, second})
    {
        // An item taken by a column is its child, so the parent shows which column took it.
        auto* column = dynamic_cast<GraphicsColumn*>(item->parentItem());
        QVERIFY(column);
        QCOMPARE(column->name(), QString("Components"));
    }
    QFETCH(QString, topmost);
    if (!topmost.isEmpty())
    {
        QCOMPARE(first->scenePos().y() < second->scenePos().y() ? QString("leaf_0") : QString("leaf_1"), topmost);
    }
    // Nothing stays at the origin.
    QVERIFY(first->scenePos() != QPointF() && second->scenePos() != QPointF());
}

void tst_HWDesignLoader::unplacedInstancesStackLastLoadedOnTop()
{
    // Stand-ins of a missing component among them.
    auto design = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0"));
    const VLNV lost = TestLibrary::component("acme:ip:lost:1.0");
    // Known and unknown components alternate, so the expected order also proves that both kinds
    // are placed by the same rule.
    design->getComponentInstances()->append({instance("leaf_0"), instance("lost_0", lost), instance("leaf_1"),
        instance("leaf_2"), instance("lost_1", lost)});

    load(design);

    QStringList places;
    for (GraphicsColumn* column : diagram_->getLayout()->getColumns())
    {
        for (QGraphicsItem* item : column->getItems())
        {
            // Columns also hold items that are no component boxes; those cast to null and are
            // skipped.
            auto* box = dynamic_cast<HWComponentItem*>(item);
            if (!box)
            {
                continue;
            }
            // The call with two strings fills %1 and %2, and the next one fills %3 with the y. The
            // expected values run from 60 in steps of 90: leaf_0 loads first and is pushed down by
            // four later boxes to 60 + 4 * 90 = 420, while lost_1 loads last and stands at 60.
            places.append(QString("%1 %2 %3").arg(column->name(), box->name()).arg(box->scenePos().y()));
            // The instance stores where its box stands.
            QCOMPARE(box->getComponentInstance()->getPosition(), box->scenePos());
        }
    }
    // Each one the layout places goes on top of those before it.
    QCOMPARE(places, QStringList({"Components lost_1 60", "Components leaf_2 150", "Components leaf_1 240",
        "Components lost_0 330", "Components leaf_0 420"}));
}

void tst_HWDesignLoader::draftAndMissingComponents()
{
    auto design = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0"));
    const VLNV lost = TestLibrary::component("acme:ip:lost:1.0");
    auto draft = instance("draft_0", lost);
    // The flag is all that sets draft_0 apart from lost_0 besides the name; both refer to the same
    // unknown component.
    draft->setDraft(true);
    design->getComponentInstances()->append({draft, instance("lost_0", lost), instance("leaf_0")});

    load(design);

    // The draft asks the library nothing and reports nothing; the missing one is reported once.
    QCOMPARE(errors_->count(), 1);
    for (HWComponentItem* item : itemsOf<HWComponentItem>(*diagram_))
    {
        const QSharedPointer<Component> component = item->getComponentModel();
        if (item->name() == "leaf_0")
        {
            // The two interfaces prove that leaf_0 got the library's component and not an empty
            // one.
            QCOMPARE(component->getBusInterfaces()->size(), 2);
            continue;
        }
        // Both other instances get an empty hardware component that keeps the VLNV they asked for,
        // so the reference is not lost.
        QCOMPARE(component->getVlnv(), lost);
        QCOMPARE(component->getImplementation(), CorvenaAttribute::HW);
        QVERIFY(component->getBusInterfaces()->isEmpty());
    }
}

void tst_HWDesignLoader::itemsNoColumnTakesStayInTheScene()
{
    const QSharedPointer<Design> design = threeLeaves();
    // The one column the design describes is of the IO kind, which does not accept component
    // boxes. The boxes must still be in the scene, or the connection would have no ends to join.
    design->addColumn(QSharedPointer<ColumnDesc>::create("Ports only", ColumnTypes::IO, 1, 119));
    auto connection = busConnection("c", "leaf_0", "m");
    addActive(*connection, "leaf_1", "s");
    design->getInterconnections()->append(connection);

    load(design);

    QCOMPARE(errors_->count(), 0);
    QCOMPARE(itemsOf<HWComponentItem>(*diagram_).size(), 3);
    QCOMPARE(itemsOf<HWConnection>(*diagram_).size(), 1);
}

void tst_HWDesignLoader::temporaryPortShowsItsStoredPosition()
{
    const QSharedPointer<Design> design = threeLeaves();
    // Stored for an interface that the leaf lacks. The negative x puts it on the left side of the
    // box.
    design->getComponentInstances()->first()->updateBusInterfacePosition("nope", QPointF(-40, 73));
    auto connection = busConnection("c", "leaf_0", "nope");
    addActive(*connection, "leaf_1", "s");
    design->getInterconnections()->append(connection);

    load(design);

    HWComponentItem* item = diagram_->findInstanceItem("leaf_0");
    BusPortItem* port = item->getBusPort("nope");
    QVERIFY(port);
    QVERIFY(port->isTemporary());
    // Joined to the instance's private component, on the left side where it was stored.
    QVERIFY(item->getComponentModel()->getBusInterface("nope"));
    QVERIFY(!library_->handler()->getModel(LEAF).dynamicCast<Component>()->getBusInterface("nope"));
    QVERIFY(port->pos().x() < 0);
    // Compared with the place the port took and not with (-40, 73), so the load may adjust the
    // stored point as long as the instance and the item agree.
    QCOMPARE(design->getComponentInstances()->first()->getBusInterfacePositions().value("nope"), port->pos());
    // The line was joined to the temporary port itself.
    QCOMPARE(port->getConnections().size(), 1);
}

void tst_HWDesignLoader::temporaryTopInterfaceAddsOnlyARecord()
{
    const QSharedPointer<Design> design = threeLeaves();
    auto connection = busConnection("c", "leaf_0", "m");
    connection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("gone"));
    design->getInterconnections()->append(connection);

    load(design);

    // Unlike an instance, whose component gains the temporary interface, the top component is left
    // as it was. The design's graphics record alone remembers gone.
    QVERIFY(!top_->getBusInterface("gone"));
    QStringList records;
    for (const QSharedPointer<InterfaceGraphicsData>& record : design->getInterfaceGraphicsData())
    {
        records.append(record->getName());
    }
    // up has a record because the top component has that interface; gone follows because its
    // connection is loaded later.
    QCOMPARE(records, (QStringList{"up", "gone"}));
    BusInterfaceItem* gone = nullptr;
    for (BusInterfaceItem* item : itemsOf<BusInterfaceItem>(*diagram_))
    {
        // Keeps the earlier match when the current item has another name, so the result stays null
        // only if no item is called gone.
        gone = item->name() == "gone" ? item : gone;
    }
    QVERIFY(gone);
    QVERIFY(gone->isTemporary());
    QVERIFY(dynamic_cast<GraphicsColumn*>(gone->parentItem()));
    QCOMPARE(gone->getConnections().size(), 1);

    // Saving writes only the interfaces the top component has.
    diagram_->updateTopComponentInterfaces();
    QVERIFY(!top_->getBusInterface("gone"));
}

void tst_HWDesignLoader::offPageConnectionsJoinTheConnectors()
{
    const QSharedPointer<Design> design = threeLeaves();
    auto bus = busConnection("c", "leaf_0", "m");
    addActive(*bus, "leaf_1", "s");
    design->getInterconnections()->append(bus);
    auto adHoc = adHocConnection("w", {"leaf_0.a", "leaf_1.b"});
    // The ad hoc connection carries the flag itself as well as on its route record; the
    // interconnection has it on the record only. Both must load the same way.
    adHoc->setOffPage(true);
    design->getAdHocConnections()->append(adHoc);
    for (const QString& name : {"c", "w"})
    {
        // The record has a name and the flag but no points. The name is what ties it to its
        // connection.
        auto route = QSharedPointer<ConnectionRoute>::create(name);
        route->setOffpage(true);
        design->addRoute(route);
    }

    load(design);

    // value(0) gives null on an empty list where at(0) would be out of range, so a line that was
    // not drawn fails the check in the loop.
    const QList<GraphicsConnection*> connections = {itemsOf<HWConnection>(*diagram_).value(0),
        itemsOf<AdHocConnectionItem>(*diagram_).value(0)};
    for (GraphicsConnection* connection : connections)
    {
        QVERIFY(connection);
        QVERIFY(!connection->isVisible());
        for (ConnectionEndpoint* end : {connection->endpoint1(), connection->endpoint2()})
        {
            QCOMPARE(end->type(), int(OffPageConnectorItem::TYPE));
            // The connector of a port, never the connector of a connector.
            QVERIFY(end->parentItem()->type() != OffPageConnectorItem::TYPE);
            // The line is hidden, yet its two connectors stay visible and show that the ports are
            // joined off the page.
            QVERIFY(end->isVisible());
        }
    }
    // The two records given above are reused, not joined by new ones.
    QCOMPARE(design->getRoutes().size(), 2);
}

void tst_HWDesignLoader::ownRouteOfAnAdHocConnectionIsDrawnOnlyWithoutARecordOfTheLine_data()
{
    QTest::addColumn<QStringList>("ends");
    // The connection's own route: none, "point" for a single point, or "line" for a route of the
    // line from leaf_0.a to leaf_1.b turning at x 790.
    QTest::addColumn<QString>("ownRoute");
    // Its route record: none, "line" for a route of that line turning at x 760, or "stale" for a
    // route between other points.
    QTest::addColumn<QString>("record");
    // Where the line turns.
    QTest::addColumn<int>("track");

    const QStringList line {"leaf_0.a", "leaf_1.b"};
    QTest::newRow("no own route: the record's") << line << QString() << "line" << 760;
    QTest::newRow("an own route of one point: the record's") << line << "point" << "line" << 760;
    // The conflict case: the own route turns at 790, the record at 760, and the record wins.
    QTest::newRow("an own route beside a record of the line: the record's") << line << "line" << "line" << 760;
    QTest::newRow("an own route and no record: the own route") << line << "line" << QString() << 790;
    QTest::newRow("an own route beside a record of other points: the own route") << line << "line" << "stale" << 790;
    QTest::newRow("three ends, the own route of one line, no record: the own route")
        << QStringList{"leaf_0.a", "leaf_2.b", "leaf_1.b"} << "line" << QString() << 790;
}

// An ad-hoc connection that keeps a route among its own extensions, as earlier releases and other
// tools store it, loaded with or without a route record: its line from leaf_0.a to leaf_1.b is
// drawn on the record when the record runs between the line's ends, else on the connection's own
// route when it has two points or more. The line's record holds what is drawn, and so does the
// own route it stands for, so that no reader is given a stale one; an own route of one point is
// left alone.
void tst_HWDesignLoader::ownRouteOfAnAdHocConnectionIsDrawnOnlyWithoutARecordOfTheLine()
{
    QFETCH(QStringList, ends);
    QFETCH(QString, ownRoute);
    QFETCH(QString, record);
    const QSharedPointer<Design> design = threeLeaves();
    auto connection = adHocConnection("w", ends);
    design->getAdHocConnections()->append(connection);
    // Reads diagram_ on each call, so after the second load the same lambda finds the new item and
    // not the deleted one.
    auto lineToLeaf1 = [this]() -> AdHocConnectionItem* {
        for (AdHocConnectionItem* item : itemsOf<AdHocConnectionItem>(*diagram_))
        {
            if (RecordedConnection::ownerName(item->endpoint2()) == "leaf_1")
            {
                return item;
            }
        }
        return nullptr;
    };
    // Loaded once, the instances and ports keep where they stand.
    load(design);
    QVERIFY(lineToLeaf1());
    // Copied as values, because the second load deletes the items they come from.
    const QPointF start = lineToLeaf1()->endpoint1()->scenePos();
    const QPointF end = lineToLeaf1()->endpoint2()->scenePos();
    // Routes built here begin and end exactly where the ports stand, which makes them routes of
    // this line. Only the x of the turn tells one from another.
    auto turningAt = [&start, &end](qreal x) {
        return QList<QPointF> {start, QPointF(x, start.y()), QPointF(x, end.y()), end};
    };
    for (const QSharedPointer<ConnectionRoute>& loaded : design->getRoutes())
    {
        // The first load made records of its own. They are removed so that the second load sees
        // only what the row asks for.
        design->removeRoute(loaded);
    }
    const QList<QPointF> own = ownRoute == "line" ? turningAt(790) :
        ownRoute == "point" ? QList<QPointF> {start} : QList<QPointF>();
    // Set in every row, also with an empty list, so that a route from the first load cannot remain
    // on the connection.
    connection->setRoute(own);
    if (!record.isEmpty())
    {
        auto route = QSharedPointer<ConnectionRoute>::create("w");
        // The other route starts at (5, 5), away from the line's ports, so it runs between the
        // ends of no line.
        route->setRoute(record == "line" ? turningAt(760) : QList<QPointF> {{5, 5}, {905, 5}, {905, 405}});
        design->addRoute(route);
    }

    load(design);

    AdHocConnectionItem* line = lineToLeaf1();
    QVERIFY(line);
    QFETCH(int, track);
    QCOMPARE(line->route(), turningAt(track));
    QCOMPARE(line->getConnectionRoute()->getRoute(), line->route());
    // With an own route at 790 and a record at 760, the line is drawn at 760 and the own route
    // must have become the one at 760 too. A single point or an empty route must come back
    // unchanged.
    QCOMPARE(connection->getRoute(), own.size() >= 2 ? line->route() : own);
}

void tst_HWDesignLoader::eachLineOfAConnectionKeepsItsOwnRoute_data()
{
    QTest::addColumn<TwoLines>("kind");

    QTest::newRow("an ad-hoc connection with three ends") << TwoLines::AD_HOC;
    QTest::newRow("an interconnection to the top and to an instance") << TwoLines::BUS;
}

// The two lines of a connection drawn as two each keep a route of their own, moved by hand, and
// renamed with the connection through one of them; a load gives each line the record that runs
// between its ends, whatever the records' order in the design.
void tst_HWDesignLoader::eachLineOfAConnectionKeepsItsOwnRoute()
{
    QFETCH(TwoLines, kind);
    const QSharedPointer<Design> design = threeLeaves();
    addTwoLines(*design, kind);
    load(design);
    QList<QList<QPointF>> placed;
    for (RecordedConnection* line : twoLinesOf(*diagram_, kind))
    {
        QVERIFY(line);
        // The size grows with the loop, so the first line turns at x 1000 and the second at 1040.
        // Different tracks make swapped routes visible.
        placed.append(alongTrack(*line, 1000 + 40 * placed.size()));
        line->setRoute(placed.last());
    }
    // Run directly, without the edit provider, and through the first line only. Both records must
    // still take the new name, or the second line would lose its route on the next load.
    ConnectionChangeCommand(twoLinesOf(*diagram_, kind).first(), "clock", QString()).redo();
    // The list holds shared pointers, so the records outlive their removal from the design and can
    // be put back.
    QList<QSharedPointer<ConnectionRoute>> records = design->getRoutes();
    QCOMPARE(records.size(), 2);
    for (const QSharedPointer<ConnectionRoute>& record : records)
    {
        QCOMPARE(record->name(), QString("clock"));
        design->removeRoute(record);
    }
    // Reversed, the first record belongs to the second line. A load that dealt out records by
    // position would swap the routes.
    std::reverse(records.begin(), records.end());
    for (const QSharedPointer<ConnectionRoute>& record : records)
    {
        design->addRoute(record);
    }

    load(design);

    const QList<RecordedConnection*> lines = twoLinesOf(*diagram_, kind);
    for (int i = 0; i < lines.size(); ++i)
    {
        QVERIFY(lines.at(i));
        QCOMPARE(lines.at(i)->route(), placed.at(i));
        // Drawing the right route is not enough: the line must also hold the record with it, or a
        // later move would be stored in the other line's record.
        QCOMPARE(lines.at(i)->getConnectionRoute()->getRoute(), placed.at(i));
    }
    // Both records found their lines, so the load had no reason to add another.
    QCOMPARE(design->getRoutes().size(), 2);
}

void tst_HWDesignLoader::storedRoutesGoToTheLinesTheyRunBetween_data()
{
    QTest::addColumn<TwoLines>("kind");
    // The records of the connection, in the design's order: the route of its first or second line
    // moved by hand, or a route that runs between no line's ends.
    QTest::addColumn<QStringList>("records");
    // For the first and the second line: the record whose route each draws, or "new" for a record
    // the load made.
    QTest::addColumn<QStringList>("drawn");

    for (const TwoLines kind : {TwoLines::AD_HOC, TwoLines::BUS})
    {
        // Each kind gets the same four cases, and the prefix keeps the row names distinct.
        const QString prefix = kind == TwoLines::AD_HOC ? "ad hoc: " : "to the top and an instance: ";
        // The only record belongs to the second line. The first line loads earlier but must not
        // take it, and gets a new one.
        QTest::newRow(qPrintable(prefix + "one record, of the line loaded last"))
            << kind << QStringList{"second"} << QStringList{"new", "second"};
        QTest::newRow(qPrintable(prefix + "one record, of the line loaded first"))
            << kind << QStringList{"first"} << QStringList{"first", "new"};
        // The second line claims its own record by its ends, which leaves the stale one for the
        // first line.
        QTest::newRow(qPrintable(prefix + "a record of no line goes to the line without one"))
            << kind << QStringList{"stale", "second"} << QStringList{"stale", "second"};
        // The spare record runs between the ends of the second line, so the first line must not
        // use it and gets a new one. The spare stays in the design.
        QTest::newRow(qPrintable(prefix + "a second record of one line goes to no other line"))
            << kind << QStringList{"second", "second"} << QStringList{"new", "second"};
    }
}

// The two lines of w or of c, loaded from a design whose records do not match its lines one to
// one, as an earlier release wrote them with one record for all. Each line draws the record that
// runs between its ends; a record that runs between none goes to a line left without one; every
// record stays in the design unless a line drew it, and each line's record holds the route it
// draws.
void tst_HWDesignLoader::storedRoutesGoToTheLinesTheyRunBetween()
{
    QFETCH(TwoLines, kind);
    QFETCH(QStringList, records);
    QFETCH(QStringList, drawn);
    const QSharedPointer<Design> design = threeLeaves();
    addTwoLines(*design, kind);
    load(design);
    QMap<QString, QList<QPointF>> moved;
    const QStringList order {"first", "second"};
    const QList<RecordedConnection*> loaded = twoLinesOf(*diagram_, kind);
    for (int i = 0; i < loaded.size(); ++i)
    {
        QVERIFY(loaded.at(i));
        // Turns at x 1000 for the first line and 1040 for the second. The routes are stored by
        // name, so the rows can refer to them without knowing any coordinates.
        moved.insert(order.at(i), alongTrack(*loaded.at(i), 1000 + 40 * i));
    }
    moved.insert("stale", {QPointF(5, 5), QPointF(905, 5), QPointF(905, 405)});
    for (const QSharedPointer<ConnectionRoute>& record : design->getRoutes())
    {
        // Only the end points of the first load are of use; its records would hide the cases that
        // the row sets up.
        design->removeRoute(record);
    }
    QList<QSharedPointer<ConnectionRoute>> stored;
    for (const QString& which : records)
    {
        // A new object for each entry, even when a row names the same route twice, so the two can
        // be told apart by pointer. stored keeps the order of records, and the last loop relies on
        // equal indexes.
        auto record = QSharedPointer<ConnectionRoute>::create(twoLinesName(kind));
        record->setRoute(moved.value(which));
        design->addRoute(record);
        stored.append(record);
    }

    load(design);

    const QList<RecordedConnection*> lines = twoLinesOf(*diagram_, kind);
    QSet<const ConnectionRoute*> drawnRecords;
    for (int i = 0; i < lines.size(); ++i)
    {
        RecordedConnection* line = lines.at(i);
        QVERIFY(line);
        const QString which = drawn.at(i);
        const QSharedPointer<ConnectionRoute> record = line->getConnectionRoute();
        QCOMPARE(record->getRoute(), line->route());
        QVERIFY(design->getRoutes().contains(record));
        // Compares pointers, not points: a record expected as new must be an object that the load
        // created.
        QCOMPARE(stored.contains(record), which != "new");
        // A line that takes the stale record cannot draw its points, as they do not meet its ends.
        // Its route is therefore only checked to differ from the stale one.
        if (which != "new" && which != "stale")
        {
            QCOMPARE(line->route(), moved.value(which));
        }
        QVERIFY(line->route() != moved.value("stale"));
        drawnRecords.insert(record.data());
    }
    // Two distinct pointers prove that the lines do not share a record.
    QCOMPARE(drawnRecords.size(), 2);
    for (int i = 0; i < records.size(); ++i)
    {
        QVERIFY(design->getRoutes().contains(stored.at(i)));
        if (!drawnRecords.contains(stored.at(i).data()))
        {
            // A record that no line drew must keep its points. One that a line took may have been
            // rewritten to the drawn route, as happens with the stale one.
            QCOMPARE(stored.at(i)->getRoute(), moved.value(records.at(i)));
        }
    }
    // For the records second, second and the drawn new, second this is 2 + 1 = 3; for stale,
    // second with nothing new it is 2 + 0 = 2.
    QCOMPARE(design->getRoutes().size(), records.size() + drawn.count("new"));
}

void tst_HWDesignLoader::topAdHocPortsAndTheirRecords()
{
    // A design without the group gets an empty one.
    load(QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0")));
    auto withoutPorts = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0"));
    top_ = topComponent();
    // Clears the flag of ext_in, the only port shown by itself, so the load has nothing to record.
    // setDesign is called directly because load() would bring back the flagged port.
    top_->getPorts()->first()->setAdHocVisible(false);
    diagram_->setDesign(top_, withoutPorts, QSharedPointer<DesignConfiguration>());
    QVERIFY(visibilityGroup(*withoutPorts));
    QVERIFY(recordedPorts(*withoutPorts).isEmpty());

    // A record of a port the top lacks still gives an item; the port shown by its own flag gets a
    // record with its name only.
    auto design = QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0"));
    auto group = QSharedPointer<CorvenaGroup>::create("corvena:adHocVisibilities");
    auto record = QSharedPointer<CorvenaPlaceholder>::create("corvena:adHocVisible");
    record->setAttribute("portName", "vanished");
    // The design keeps this same group object, so the records that the load adds can be read
    // through the local pointer afterwards.
    group->addToGroup(record);
    design->getVendorExtensions()->append(group);

    load(design);

    // The stored record keeps its place and the one for ext_in is appended.
    QCOMPARE(recordedPorts(*design), (QStringList{"vanished", "ext_in"}));
    const auto added = group->getByType("corvena:adHocVisible").last().dynamicCast<CorvenaPlaceholder>();
    QVERIFY(added);
    // A record whose port is gone from the component is shown without any message.
    QCOMPARE(errors_->count(), 0);
    QStringList shown;
    for (AdHocInterfaceItem* item : itemsOf<AdHocInterfaceItem>(*diagram_))
    {
        shown.append(item->name());
        QVERIFY(dynamic_cast<GraphicsColumn*>(item->parentItem()));
        // The item of vanished must know that the component has no such port.
        QCOMPARE(item->portExistsInComponent(), item->name() == "ext_in");
    }
    // The scene lists items by stacking, so the names are sorted before the comparison.
    shown.sort();
    QCOMPARE(shown, (QStringList{"ext_in", "vanished"}));
}

// A top level as other tools write it: bus interfaces without a place, ports shown by their own
// flag and ports that only their lines show. Each item joins a column where it stands apart from
// the others, its record holds where it stands and its lines end at it.
void tst_HWDesignLoader::manyTopItemsStandWhereTheirRecordsAndLinesSay()
{
    // Gives a fresh diagram and spy. The top component that comes with it is replaced by the
    // setDesign call further down.
    load(QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0")));
    auto top = QSharedPointer<Component>::create(TOP);
    top->setImplementation(CorvenaAttribute::HW);
    const QSharedPointer<Design> design = threeLeaves();
    for (int i = 0; i < 4; ++i)
    {
        top->getBusInterfaces()->append(busInterface(QStringLiteral("up_%1").arg(i), General::MIRROREDSLAVE));
        // With three leaves the fourth round wraps around: i = 3 gives leaf_0 again, so its slave
        // interface carries both c0 and c3.
        auto toTop = busConnection(QStringLiteral("c%1").arg(i), QStringLiteral("leaf_%1").arg(i % 3), "s");
        toTop->getHierInterfaces()->append(QSharedPointer<HierInterface>::create(QStringLiteral("up_%1").arg(i)));
        design->getInterconnections()->append(toTop);

        auto flagged = QSharedPointer<Port>::create(QStringLiteral("shown_%1").arg(i), DirectionTypes::IN);
        flagged->setAdHocVisible(true);
        // Each round adds one port shown by its flag and one that only the connection w shows,
        // which makes eight port items from four rounds.
        top->getPorts()->append({flagged, QSharedPointer<Port>::create(QStringLiteral("wired_%1").arg(i))});
        design->getAdHocConnections()->append(adHocConnection(QStringLiteral("w%1").arg(i),
            {QStringLiteral("leaf_%1.b").arg(i % 3)}, {QStringLiteral("wired_%1").arg(i)}));
    }
    QVERIFY(diagram_->setDesign(top, design, QSharedPointer<DesignConfiguration>()));

    const QList<BusInterfaceItem*> interfaces = itemsOf<BusInterfaceItem>(*diagram_);
    const QList<AdHocInterfaceItem*> ports = itemsOf<AdHocInterfaceItem>(*diagram_);
    QCOMPARE(interfaces.size(), 4);
    QCOMPARE(ports.size(), 8);
    // Interfaces and ports are gathered as plain endpoints, because the checks for columns,
    // overlap and lines hold across both kinds.
    QList<ConnectionEndpoint*> tops(interfaces.cbegin(), interfaces.cend());
    for (AdHocInterfaceItem* port : ports)
    {
        tops.append(port);
        const QSharedPointer<CorvenaPlaceholder> record = port->getDataGroup();
        // The record keeps its coordinates as text, so they are parsed before the comparison with
        // the item's scene position.
        QCOMPARE(QPointF(record->getAttributeValue("x").toDouble(), record->getAttributeValue("y").toDouble()),
            port->scenePos());
    }
    for (BusInterfaceItem* interface : interfaces)
    {
        QCOMPARE(diagram_->findOrCreateInterfaceGraphicsData(design, interface->name())->getPosition(),
            interface->scenePos());
    }
    for (ConnectionEndpoint* end : tops)
    {
        auto* column = dynamic_cast<GraphicsColumn*>(end->parentItem());
        // Being a child of the column is not enough: the column's own list must contain the item
        // as well, since the layout works from it.
        QVERIFY2(column && column->getItems().contains(end), qPrintable(end->name()));
        for (ConnectionEndpoint* other : tops)
        {
            // Compares every pair, so an interface lying over a port is found too. An item is not
            // compared with itself, as it would always overlap.
            QVERIFY2(other == end || !end->sceneBoundingRect().intersects(other->sceneBoundingRect()),
                qPrintable(end->name() + " over " + other->name()));
        }
        for (GraphicsConnection* line : end->getConnections())
        {
            // The item may be either end of the line, so a match at the first or the last point
            // will do.
            QVERIFY(line->route().first() == end->scenePos() || line->route().last() == end->scenePos());
        }
    }
    // Four rounds with one interconnection and one ad hoc connection each.
    QCOMPARE(itemsOf<AdHocConnectionItem>(*diagram_).size() + itemsOf<HWConnection>(*diagram_).size(), 8);
}

void tst_HWDesignLoader::tieOffsLabelPortsAndDrawNoConnection()
{
    const QSharedPointer<Design> design = threeLeaves();
    // Tied to "1", with one end on an instance and one at the top. The same two ends without a
    // value would be drawn as a line.
    design->getAdHocConnections()->append(adHocConnection("t", {"leaf_0.a"}, {"ext_out"}, "1"));

    load(design);

    QVERIFY(itemsOf<AdHocConnectionItem>(*diagram_).isEmpty());
    auto* port = dynamic_cast<AdHocItem*>(diagram_->findInstanceItem("leaf_0")->getAdHocPort("a"));
    QVERIFY(port);
    // The label on the port is what shows the tie-off in place of a line.
    QVERIFY(port->getTieOffLabel());
    // The top port without an item gets a record, but no item in the scene.
    QVERIFY(recordedPorts(*design).contains("ext_out"));
    for (AdHocInterfaceItem* item : itemsOf<AdHocInterfaceItem>(*diagram_))
    {
        QVERIFY(item->name() != "ext_out");
    }

    // Loading again frees the items of the first load.
    load(design);
    QVERIFY(itemsOf<AdHocConnectionItem>(*diagram_).isEmpty());
}

void tst_HWDesignLoader::hidingTheLastTopPortDropsTheGroup()
{
    load(QSharedPointer<Design>::create(TestLibrary::design("acme:ip:top.design:1.0")));
    // The design was created in the call above, so it is fetched back from the diagram.
    const QSharedPointer<Design> design = diagram_->getDesign();
    QCOMPARE(recordedPorts(*design), QStringList{"ext_in"});
    auto* item = static_cast<AdHocItem*>(diagram_->getDiagramAdHocPort("ext_in"));
    QVERIFY(item);

    // Remembered before hiding, because the item leaves its column then and its parent no longer
    // leads back.
    auto* column = dynamic_cast<GraphicsColumn*>(item->parentItem());
    QVERIFY(column);

    diagram_->onHideAdHocPort(item);

    QVERIFY(!column->getItems().contains(item));
    // The record of ext_in was the only one, so removing it removes the group as well. A load, by
    // contrast, leaves an empty group in a design without shown ports.
    QVERIFY(!visibilityGroup(*design));

    // Showing it again puts it back into a column.
    diagram_->onShowAdHocPort(item);
    // Hiding did not delete the item: the same object is passed to the show call and must return
    // to the same column.
    QVERIFY(column->getItems().contains(item));
}

// The generated moc code has to be included after the class, because the Q_OBJECT class is defined
// in this source file and not in a header.
QTEST_MAIN(tst_HWDesignLoader)
#include "tst_HWDesignLoader.moc"
