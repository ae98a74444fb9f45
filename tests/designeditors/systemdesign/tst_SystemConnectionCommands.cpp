/*
 * Runs the undo commands for connections, top interfaces and ports of a system design through redo
 * and undo and compares the design around them. The main case is a table: a row pairs a function
 * that builds a design with one that creates a command on the loaded diagram and applies it,
 * followed by the differences expected after the command and after undo. The helpers before the
 * class build draft designs and give a new command its first redo. The remaining cases hold on to
 * items and commands to check object identity, scene membership and attached lines. One test
 * library, set up before the first case, serves them all.
 */
#include "SystemCommandFixtures.h"

#include <designeditors/systemdesign/ApiConnectionAddCommand.h>
#include <designeditors/systemdesign/ApiConnectionDeleteCommand.h>
#include <designeditors/systemdesign/ApiConnectionExchangeCommand.h>
#include <designeditors/systemdesign/ComConnectionAddCommand.h>
#include <designeditors/systemdesign/ComConnectionDeleteCommand.h>
#include <designeditors/systemdesign/ComConnectionExchangeCommand.h>
#include <designeditors/systemdesign/SWInterfaceAddCommand.h>
#include <designeditors/systemdesign/SWInterfaceDeleteCommand.h>
#include <designeditors/systemdesign/SWInterfaceMoveCommand.h>
#include <designeditors/systemdesign/SWPortAddCommand.h>
#include <designeditors/systemdesign/SWPortDeleteCommand.h>
#include <designeditors/systemdesign/SWPortMoveCommand.h>

#include <designeditors/framework/Association.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/common/CorvenaPosition.h>
#include <library/LibraryHandler.h>

#include <QtTest>

#include <memory>

using namespace SystemCommandFixtures;

namespace
{
// Gives null if the connection is of another kind, where a static_cast would return a wrong
// pointer.
template <typename Connection> Connection* as(GraphicsConnection* connection)
{
    return dynamic_cast<Connection*>(connection);
}

// A draft instance whose untyped port "p" is kept in the COM or the API position list.
void addDraft(Design& design, const QString& name, QPointF at, bool comPosition)
{
    // The draft flag and the position are set while the design is being built, before it is
    // loaded, because the box creates a draft's untyped ports from the stored names.
    QSharedPointer<SWInstance> instance = addSW(design, name, QString(), QString(), at);
    instance->setDraft(true);
    if (comPosition)
    {
        instance->updateComInterfacePosition("p", QPointF(110, 40));
    }
    else
    {
        instance->updateApiInterfacePosition("p", QPointF(0, 40));
    }
}

void draftPair(Design& design)
{
    addDraft(design, "d1", QPointF(100, 100), false);
    addDraft(design, "d2", QPointF(100, 300), false);
}

// Hands back a command that has been done once, as after a push on an undo stack, so the next step
// on it is undo().
QSharedPointer<QUndoCommand> applied(QSharedPointer<QUndoCommand> command)
{
    command->redo();
    return command;
}

// Takes ownership of the raw command.
QSharedPointer<QUndoCommand> applied(QUndoCommand* command)
{
    return applied(QSharedPointer<QUndoCommand>(command));
}

// The diagram chooses the command from the line, so this one helper serves API, COM and untyped
// ends. An end is named "instance.port", or by the bare interface name if it is a top interface.
QSharedPointer<QUndoCommand> drawn(LoadedDesign& loaded, const QString& from, const QString& to)
{
    GraphicsConnection* line = loaded.diagram->createConnection(loaded.end(from), loaded.end(to));
    return applied(loaded.diagram->createAddCommandForConnection(line));
}

QSharedPointer<InterfaceGraphicsData> layoutRecord(const QString& name)
{
    return QSharedPointer<InterfaceGraphicsData>::create(name, QPointF(), QVector2D());
}
}

class tst_SystemConnectionCommands : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTrip_data();
    void roundTrip();
    void addRedoneWhileInSceneAddsOnce();
    void deleteTakesAssociationLinesAlong();
    void offPageExchangeNamesConnectorOwners();
    void firstFormPortAdditionKeepsItsPort();

private:
    // Shared by all cases; they use its handler to load a design of their own, so no case sees
    // changes made by another.
    QScopedPointer<TestLibrary> library_;
};

void tst_SystemConnectionCommands::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
    // The rescan has to follow addComponents, so that the handler knows the components before a
    // design is loaded.
    library_->handler()->rescanLibrary();
}

// An entry reads "section before -> after", and a section that stays the same is not listed, so an
// empty list means that nothing differs. The undone column compares with the design before the
// command, not with the state after redo.
void tst_SystemConnectionCommands::roundTrip_data()
{
    QTest::addColumn<DesignBuilder>("build");
    QTest::addColumn<CommandMaker>("make");
    QTest::addColumn<QStringList>("applied");
    // What undo leaves different from the design before the command: records come back at the end.
    QTest::addColumn<QStringList>("undone");
    // Whether undo gives back the written design: a maker's own moves, the interfaces a new one
    // pushed aside, the routes of re-attached ends and the places of ports are not restored.
    QTest::addColumn<bool>("exact");

    const QStringList same;
    // The new record is named after its ends, drv2.uart and a giving drv2_uart_to_a, and goes to
    // the end of both the connection list and the routes.
    QTest::newRow("API drawn from a port to a top interface") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) { return drawn(l, "drv2.uart", "a"); })
        << QStringList{"api up: drv.uart - a -> api up: drv.uart - a, drv2_uart_to_a: drv2.uart - a",
               "routes up, down -> routes up, down, drv2_uart_to_a"} << same << true;
    QTest::newRow("COM drawn from a port to a top interface") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) { return drawn(l, "drv2.tx", "c"); })
        << QStringList{"com down: drv.tx - c -> com down: drv.tx - c, drv2_tx_to_c: drv2.tx - c",
               "routes up, down -> routes up, down, drv2_tx_to_c"} << same << true;
    // Two untyped ends make an API connection, so port p of d1 moves from the COM to the API list
    // and keeps its place (110, 40). Undo removes the connection but not that move, hence the
    // entry in the undone column and exact = false.
    QTest::newRow("untyped ports: the first end's place moves to the API list") << DesignBuilder([](Design& d) {
               addDraft(d, "d1", QPointF(100, 100), true);
               addDraft(d, "d2", QPointF(100, 300), false);
           })
        << CommandMaker([](LoadedDesign& l) { return drawn(l, "d1.p", "d2.p"); })
        << QStringList{"api  -> api d1_p_to_d2_p: d1.p - d2.p", "routes  -> routes d1_p_to_d2_p",
               "sw d1> api[] com[p@110,40], d2> api[p@0,40] com[] -> sw d1> api[p@110,40] com[], d2> api[p@0,40] com[]"}
        << QStringList{"sw d1> api[] com[p@110,40], d2> api[p@0,40] com[] -> sw d1> api[p@110,40] com[], d2> api[p@0,40] com[]"} << false;
    // The interface is moved by 500 after the line was created to its old place. That move belongs
    // to the maker, not to the command, so undo does not take it back and exact is false.
    QTest::newRow("attach refused: the design is untouched") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               GraphicsConnection* line = l.diagram->createConnection(l.end("drv2.uart"), l.end("a"));
               l.end("a")->moveBy(0, 500);
               return applied(l.diagram->createAddCommandForConnection(line));
           })
        << same << same << false;
    // The second API connection makes the order visible: "up" was first and returns behind "up2",
    // and among the routes behind "down" as well.
    QTest::newRow("API deleted: back at the end of the list") << DesignBuilder([](Design& d) {
               connectedStack(d);
               addApi(d, "up2", "drv2.uart", "a");
           })
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ApiConnectionDeleteCommand(as<ApiGraphicsConnection>(l.connection("up")), l.design));
           })
        << QStringList{"api up: drv.uart - a, up2: drv2.uart - a -> api up2: drv2.uart - a",
               "routes up, up2, down -> routes up2, down"}
        << QStringList{"api up: drv.uart - a, up2: drv2.uart - a -> api up2: drv2.uart - a, up: drv.uart - a",
               "routes up, up2, down -> routes up2, down, up"} << true;
    // "down" is the sole COM connection and the last route, so putting it back at the end gives
    // the old order and undo leaves no difference.
    QTest::newRow("COM deleted") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ComConnectionDeleteCommand(as<ComGraphicsConnection>(l.connection("down")), l.design));
           })
        << QStringList{"com down: drv.tx - c -> com ", "routes up, down -> routes up"} << same << true;
    // An exchange keeps the record's place, first among the routes here, but renames it after its
    // new ends. Undo brings back the name "up" along with the old end.
    QTest::newRow("API end exchanged to another instance's port") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ApiConnectionExchangeCommand(as<ApiGraphicsConnection>(l.connection("up")),
                   l.end("drv.uart"), l.end("drv2.uart")));
           })
        << QStringList{"api up: drv.uart - a -> api drv2_uart_to_a: drv2.uart - a",
               "routes up, down -> routes drv2_uart_to_a, down"} << same << false;
    QTest::newRow("COM end exchanged to another instance's port") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ComConnectionExchangeCommand(as<ComGraphicsConnection>(l.connection("down")),
                   l.end("drv.tx"), l.end("drv2.tx")));
           })
        << QStringList{"com down: drv.tx - c -> com drv2_tx_to_c: drv2.tx - c",
               "routes up, down -> routes up, drv2_tx_to_c"} << same << false;
    // The old end is a port and the new one an off-page connector. Such a mixed exchange has to
    // leave record, name and route alone, so the written design stays the same too.
    QTest::newRow("exchange to an endpoint of another kind changes nothing") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new ApiConnectionExchangeCommand(as<ApiGraphicsConnection>(l.connection("up")),
                   l.end("drv.uart"), l.end("drv2.uart")->getOffPageConnector()));
           })
        << same << same << true;
    // A typed interface enters the top component's API list as well as the layouts, while the
    // untyped one in the next row gets a layout record only.
    QTest::newRow("typed top interface added") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               auto* item = new SWInterfaceItem(l.top, SystemFixtures::api("x", DEPENDENCY_PROVIDER), layoutRecord("x"));
               return applied(new SWInterfaceAddCommand(l.column("Out"), item, l.design));
           })
        << QStringList{"layouts a, c -> layouts a, c, x", "top api a -> top api a, x"} << same << false;
    QTest::newRow("untyped top interface added") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               auto* item = new SWInterfaceItem(l.top, QStringLiteral("x"), layoutRecord("x"));
               return applied(new SWInterfaceAddCommand(l.column("Out"), item, l.design));
           })
        << QStringList{"layouts a, c -> layouts a, c, x"} << same << false;
    // "up" goes with its interface, while the COM connection "down" stays. After undo the route
    // and the layout record are last in their lists; the two API lists show no difference because
    // each held a single entry.
    QTest::newRow("API interface deleted with its API connections only") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SWInterfaceDeleteCommand(static_cast<SWInterfaceItem*>(l.end("a")), l.design, l.top));
           })
        << QStringList{"api up: drv.uart - a -> api ", "routes up, down -> routes down", "layouts a, c -> layouts c",
               "top api a -> top api "}
        << QStringList{"routes up, down -> routes down, up", "layouts a, c -> layouts c, a"} << true;
    // The interface c, its connection and its route were each last in their lists, so here the
    // order survives undo.
    QTest::newRow("COM interface deleted with its COM connections") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SWInterfaceDeleteCommand(static_cast<SWInterfaceItem*>(l.end("c")), l.design, l.top));
           })
        << QStringList{"com down: drv.tx - c -> com ", "routes up, down -> routes up", "layouts a, c -> layouts a",
               "top com c -> top com "}
        << same << true;
    // "loose" has a layout record but no interface in the top component, so it is loaded as an
    // untyped interface and its deletion leaves the interface lists alone.
    QTest::newRow("untyped interface deleted: only its layout record goes") << DesignBuilder([](Design& d) {
               connectedStack(d);
               d.getVendorExtensions()->append(layoutRecord("loose"));
           })
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SWInterfaceDeleteCommand(static_cast<SWInterfaceItem*>(l.end("loose")), l.design, l.top));
           })
        << QStringList{"layouts loose, a, c -> layouts a, c"} << QStringList{"layouts loose, a, c -> layouts a, c, loose"} << true;
    // The layouts text gives names without places, so the move shows in neither list; exact = true
    // is what checks that undo puts the record back. The item has already moved when the command
    // is built, so the command is given the old place.
    QTest::newRow("interface moved: its layout record follows") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               ConnectionEndpoint* item = l.end("a");
               const QPointF before = item->scenePos();
               item->moveBy(0, 200);
               return applied(new SWInterfaceMoveCommand(static_cast<SWInterfaceItem*>(item), before,
                   l.column("Out")));
           })
        << same << same << true;
    // The command takes a scene position, hence mapToScene. The port gets the free name
    // "interface" at the right edge (110) and y = 80, and undo removes its stored place again.
    QTest::newRow("draft port added") << DesignBuilder(draftPair)
        << CommandMaker([](LoadedDesign& l) {
               SystemComponentItem* box = l.box("d1");
               return applied(new SWPortAddCommand(box, box->mapToScene(QPointF(box->rect().right(), 80))));
           })
        << QStringList{"sw d1> api[p@0,40] com[], d2> api[p@0,40] com[] -> sw d1> api[interface@110,80 p@0,40] com[], d2> api[p@0,40] com[]"}
        << same << true;
    // The design stores no place for tx at first, so deleting the port changes nothing in the "sw"
    // section. Undo adds the port again and writes (110, 40) to both lists, which leaves more
    // stored than before.
    QTest::newRow("COM port deleted with its connection; undo stores an API place too")
        << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               return applied(new SWPortDeleteCommand(static_cast<SWPortItem*>(l.end("drv.tx")), l.design));
           })
        << QStringList{"com down: drv.tx - c -> com ", "routes up, down -> routes up"}
        << QStringList{"sw drv> api[] com[], drv2> api[] com[] -> sw drv> api[tx@110,40] com[tx@110,40], drv2> api[] com[]"} << false;
    // uart goes from y = 40 to 100. The design had no stored place for it, and undo writes (-110,
    // 40) instead of removing the entry: the port is back where it was, but the design now holds a
    // position for it.
    QTest::newRow("port moved") << DesignBuilder(connectedStack)
        << CommandMaker([](LoadedDesign& l) {
               auto* port = static_cast<SWPortItem*>(l.end("drv.uart"));
               const QPointF before = port->pos();
               port->moveBy(0, 60);
               return applied(new SWPortMoveCommand(port, before));
           })
        << QStringList{"sw drv> api[] com[], drv2> api[] com[] -> sw drv> api[uart@-110,100] com[], drv2> api[] com[]"}
        << QStringList{"sw drv> api[] com[], drv2> api[] com[] -> sw drv> api[uart@-110,40] com[], drv2> api[] com[]"} << false;
}

// The names given to QFETCH have to equal the column names of the data function. In this scope the
// fetched list "applied" hides the helper functions of the same name.
void tst_SystemConnectionCommands::roundTrip()
{
    QFETCH(DesignBuilder, build);
    QFETCH(CommandMaker, make);
    QFETCH(QStringList, applied);
    QFETCH(QStringList, undone);
    QFETCH(bool, exact);
    checkRoundTrip(library_->handler(), true, build, make, applied, undone, exact);
}

// drawn() has already done the first redo, so the second one meets a line that is in the scene and
// attached. It must not add another scene entry, record or endpoint link; the counts of 2 are "up"
// plus the new connection.
void tst_SystemConnectionCommands::addRedoneWhileInSceneAddsOnce()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    QSharedPointer<QUndoCommand> command = drawn(loaded, "drv2.uart", "a");
    GraphicsConnection* line = loaded.connection("drv2_uart_to_a");
    QVERIFY(line);
    command->redo();
    QCOMPARE(loaded.diagram->items().count(line), 1);
    QCOMPARE(loaded.design->getApiConnections().size(), 3 - 1);
    QCOMPARE(loaded.end("a")->getConnections().size(), 2);
}

// A connection can itself be the end of an association line from a note. Deleting the connection
// has to take that line out of the scene too, and undo has to bring both back, still linked.
void tst_SystemConnectionCommands::deleteTakesAssociationLinesAlong()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    auto* line = as<ApiGraphicsConnection>(loaded.connection("up"));
    auto* note = new StickyNote();
    loaded.diagram->addItem(note);
    auto* association = new Association(note, line, QSharedPointer<CorvenaPosition>::create(QPointF()));
    loaded.diagram->addItem(association);
    // The association is registered with both of its ends by hand; the connection's list is the
    // one read again after undo.
    note->addAssociation(association);
    line->addAssociation(association);

    auto command = std::make_unique<ApiConnectionDeleteCommand>(line, loaded.design);
    // The single child command stands for the one association.
    QCOMPARE(command->childCount(), 1);
    command->redo();
    QVERIFY(!line->scene());
    QVERIFY(!association->scene());
    command->undo();
    // QCOMPARE needs the same type on both sides, hence the cast to the base class that scene()
    // returns.
    QCOMPARE(line->scene(), static_cast<QGraphicsScene*>(loaded.diagram.get()));
    QCOMPARE(association->scene(), static_cast<QGraphicsScene*>(loaded.diagram.get()));
    QCOMPARE(line->getAssociations(), QList<Association*>{association});
    QCOMPARE(loaded.design->getApiConnections().size(), 1);
    // The command is then destroyed in its redone state, with line and association outside the
    // scene and the diagram still alive.
    command->redo();
    command.reset();
}

// An off-page line ends at connectors instead of ports. The record still has to name the ports
// that own them, so exchanging one connector for another gives drv2.uart, just as exchanging the
// ports would.
void tst_SystemConnectionCommands::offPageExchangeNamesConnectorOwners()
{
    LoadedDesign loaded(library_->handler(), true, connectedStack);
    auto* line = as<ApiGraphicsConnection>(loaded.connection("up"));
    // Has to come before the command is created: the toggle makes the port's connector the line's
    // endpoint1, which is the end to be exchanged.
    line->toggleOffPage();
    ConnectionEndpoint* from = loaded.end("drv.uart")->getOffPageConnector();
    ConnectionEndpoint* to = loaded.end("drv2.uart")->getOffPageConnector();
    QCOMPARE(line->endpoint1(), from);

    ApiConnectionExchangeCommand command(line, from, to);
    command.redo();
    QCOMPARE(line->endpoint1(), to);
    QCOMPARE(recordText(line->getApiInterconnection()), QStringLiteral("drv2_uart_to_a: drv2.uart - a"));
    command.undo();
    QCOMPARE(line->endpoint1(), from);
    QCOMPARE(recordText(line->getApiInterconnection()), QStringLiteral("up: drv.uart - a"));
}

// A redo after undo has to put back the same port object under the same name. If it built a new
// one, pointers taken from port() earlier would no longer refer to the port in the box.
void tst_SystemConnectionCommands::firstFormPortAdditionKeepsItsPort()
{
    LoadedDesign loaded(library_->handler(), true, draftPair);
    SystemComponentItem* box = loaded.box("d1");
    SWPortAddCommand command(box, box->mapToScene(QPointF(box->rect().right(), 80)));
    command.redo();
    SWPortItem* port = command.port();
    QVERIFY(port);
    const QString name = port->name();
    command.undo();
    // Undo takes the port out of the scene without deleting it, so the pointer can still be used
    // here.
    QVERIFY(!port->scene());
    command.redo();
    QCOMPARE(command.port(), port);
    QCOMPARE(port->name(), name);
    QCOMPARE(port->parentItem(), box);
    // Being a child item is not enough: the box also has to find the port by name again.
    QCOMPARE(box->getSWPort(name, ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED), port);
}

QTEST_MAIN(tst_SystemConnectionCommands)
#include "tst_SystemConnectionCommands.moc"
