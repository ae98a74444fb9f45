/*
 * Connects an instance's bus port to a freshly drawn top-level interface that has no mode or type
 * yet, and checks what that interface takes over: name, mode, bus type, port maps and copied
 * ports. The first tests go through simulated clicks, so the answers to the dialogs must be queued
 * in ScriptedUserDialogs::current() before the connection is drawn. The later tests skip the mouse
 * and call the completion or the diagram directly, with a bare QUndoCommand as parent where
 * changes are recorded. The fixture names are picked so that copying meets turned directions and
 * name clashes.
 */
#include "HWDiagramFixture.h"

#include <designeditors/hwdesign/DraftInterfaceCompletion.h>
#include <designeditors/hwdesign/HWConnection.h>

#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QDialog>

namespace
{
// Shared by the definition in the library and the bus interface that refers to it; if the two
// differed, the port copies would keep their directions instead of taking the master's.
const VLNV ABSTRACTION(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bus", "dut.absDef", "1.0");

// Logical ports driven by a master, and CLK into it.
QSharedPointer<AbstractionDefinition> abstractionDefinition()
{
    auto definition = QSharedPointer<AbstractionDefinition>::create();
    definition->setVlnv(ABSTRACTION);
    definition->setBusType(HWFixtures::busType());
    // The DAT* signals leave a master, while the physical ports they are mapped to in
    // sourceComponent() are inputs. That mismatch is what makes a copy turn to OUT; CLK and CLK2
    // agree with their port and turn nothing.
    const QList<QPair<QString, DirectionTypes::Direction>> logicals{{"DATA", DirectionTypes::OUT},
        {"DATB", DirectionTypes::OUT}, {"DATC", DirectionTypes::OUT}, {"CLK", DirectionTypes::IN},
        {"CLK2", DirectionTypes::IN}};
    for (const auto& logical : logicals)
    {
        auto port = QSharedPointer<PortAbstraction>::create();
        port->setLogicalName(logical.first);
        auto wire = QSharedPointer<WireAbstraction>::create();
        auto onMaster = QSharedPointer<WirePort>::create();
        onMaster->setDirection(logical.second);
        // Only the master side is described, which is enough because clk_if is a master.
        wire->setMasterPort(onMaster);
        port->setWire(wire);
        definition->getLogicalPorts()->append(port);
    }
    return definition;
}

QSharedPointer<PortMap> portMap(const QString& logical, const QString& physical)
{
    auto map = QSharedPointer<PortMap>::create();
    map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(logical));
    map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(physical));
    return map;
}

// An instance whose master clk_if maps d_in, d_i, din and, twice, clk.
QSharedPointer<Component> sourceComponent()
{
    // d_in and d_i lose their endings and meet at d_out when turned; din has no underscore ending
    // and must stay as it is.
    auto component = HWFixtures::component({{"d_in", DirectionTypes::IN}, {"d_i", DirectionTypes::IN},
        {"din", DirectionTypes::IN}, {"clk", DirectionTypes::IN}});
    component->setVlnv(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "source", "1.0"));
    auto busInterface = HWFixtures::bus("clk_if", General::MASTER, HWFixtures::busType(), ABSTRACTION);
    // Five maps over four physical ports: CLK and CLK2 share clk, so a full copy adds four ports,
    // not five.
    for (const auto& map : {portMap("DATA", "d_in"), portMap("DATB", "d_i"), portMap("DATC", "din"),
             portMap("CLK", "clk"), portMap("CLK2", "clk")})
    {
        busInterface->getPortMaps()->append(map);
    }
    component->getBusInterfaces()->append(busInterface);
    return component;
}

// A diagram with one source instance and a top component that already has a port clk. The two
// pointers are null until connectDraft() has run.
struct DraftScene : HWDiagramFixture
{
    DraftScene()
    {
        library.add(abstractionDefinition());
        // Takes the name clk in advance, so the copy of the instance's clk has to become clk_1.
        top->getPorts()->append(QSharedPointer<Port>::create("clk", DirectionTypes::IN));
        addInstance("u1", sourceComponent(), QPointF(580, 200));
        // Comes last, so the library, the top port and the instance are in place when the diagram
        // opens.
        open();
    }

    // A new top-level interface in the first IO column, then a connection clicked to it.
    void connectDraft()
    {
        // Press and release at one point make a click, which in this mode places an interface with
        // the default name bus.
        diagram.setMode(MODE_INTERFACE);
        mouse.press(QPointF(60, 300));
        mouse.release(QPointF(60, 300));
        draft = topItem("bus");
        // Without the change of mode the next clicks would go on placing interfaces. The first
        // click starts the connection at the instance port, the second ends it at the draft; the
        // question to the user comes up inside this sequence, not after it.
        diagram.setMode(MODE_CONNECT);
        source = instanceItem("u1")->getBusPort("clk_if");
        mouse.press(source->scenePos());
        mouse.release(source->scenePos());
        mouse.hover(QPointF(300, 300));
        mouse.press(draft->scenePos());
        mouse.release(draft->scenePos());
    }

    BusInterfaceItem* draft = nullptr;
    BusPortItem* source = nullptr;
};
}

class tst_DraftInterfaceCompletion : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each data row too, so requests().first() and pendingAnswers() see just the
    // dialogs of the current row.
    void init() { ScriptedUserDialogs::current().reset(); }

    void draftTakesOverTheConnectedInterface_data();
    void draftTakesOverTheConnectedInterface();
    void copiedPortsOfOneCallGetDistinctNamesAndUndoTogether();
    void portCopyIsRenamedByItsDirection_data();
    void portCopyIsRenamedByItsDirection();
    void modeBetweenInstancePortsIsTheCompatibleOne();
    void portMapsWithoutDefinitionOrPortsAreCopiedSafely();
};

// A dialogResult of -1 means that no second dialog is expected: just the manual setup opens one.
void tst_DraftInterfaceCompletion::draftTakesOverTheConnectedInterface_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("dialogResult");
    QTest::addColumn<bool>("connected");

    QTest::newRow("copy") << "Copy" << -1 << true;
    QTest::newRow("manual setup accepted") << "Manual Setup" << int(QDialog::Accepted) << true;
    QTest::newRow("manual setup rejected") << "Manual Setup" << int(QDialog::Rejected) << false;
    QTest::newRow("cancel") << "Cancel" << -1 << false;
}

void tst_DraftInterfaceCompletion::draftTakesOverTheConnectedInterface()
{
    QFETCH(QString, answer);
    QFETCH(int, dialogResult);
    QFETCH(bool, connected);

    DraftScene scene;
    QVERIFY(scene.show());
    auto& dialogs = ScriptedUserDialogs::current();
    dialogs.answerCustomButton(answer);
    // QDialog::Rejected is 0 and Accepted is 1, so both pass this test and -1 does not.
    if (dialogResult >= 0)
    {
        // Called later, from within connectDraft(), while the captured locals are still alive.
        // done() closes the dialog with the row's result.
        dialogs.answerDialog([&](QDialog& dialog) {
            QCOMPARE(QString(dialog.metaObject()->className()), QStringLiteral("PortmapDialog"));
            dialog.done(dialogResult);
        });
    }
    scene.connectDraft();
    QVERIFY(scene.draft);

    // The question comes first; in the manual rows the port map dialog follows it.
    const UserDialogs::Message question = dialogs.requests().first().message;
    QCOMPARE(question.text, QStringLiteral("Do you want to auto-copy the port maps or perform a manual setup "
                                           "using the existing ports instead?"));
    QCOMPARE(question.customButtons.size(), 3);
    // The order of the roles matters as much as the texts: copy is the yes, manual setup the no,
    // and cancel rejects.
    QCOMPARE(question.customButtons.at(0).role, QMessageBox::YesRole);
    QCOMPARE(question.customButtons.at(1).role, QMessageBox::NoRole);
    QCOMPARE(question.customButtons.at(2).role, QMessageBox::RejectRole);
    // Shows that the queued answers were used up, so in the manual rows the second dialog did
    // open.
    QCOMPARE(dialogs.pendingAnswers(), 0);

    // Cancelling and rejecting the manual setup end alike: no interconnection, no connection item,
    // and a draft still named bus whose mode is INTERFACE_MODE_COUNT, the value for a mode not yet
    // set.
    QCOMPARE(scene.design->getInterconnections()->size(), connected ? 1 : 0);
    QCOMPARE(scene.countOf<HWConnection>(), connected ? 1 : 0);
    QCOMPARE(scene.draft->name(), connected ? QStringLiteral("clk_if") : QStringLiteral("bus"));
    QCOMPARE(scene.draft->getInterfaceMode(), connected ? General::MASTER : General::INTERFACE_MODE_COUNT);
    if (connected)
    {
        QCOMPARE(scene.draft->getBusInterface()->getBusType(), HWFixtures::busType());
        // The design must refer to the interface by the name it has taken over; a reference left
        // at bus would point to nothing.
        QCOMPARE(scene.design->getInterconnections()->first()->getHierInterfaces()->first()->getBusReference(),
            QStringLiteral("clk_if"));
    }
    // Manual setup works with the existing ports, so even when accepted it leaves the count at 1;
    // copying gives 1 + 4 = 5.
    const int copiedPorts = answer == "Copy" ? 4 : 0;
    QCOMPARE(scene.top->getPorts()->size(), 1 + copiedPorts);
}

void tst_DraftInterfaceCompletion::copiedPortsOfOneCallGetDistinctNamesAndUndoTogether()
{
    DraftScene scene;
    QVERIFY(scene.show());
    ScriptedUserDialogs::current().answerCustomButton("Copy");
    scene.connectDraft();

    // d_in and d_i both become d_out in the master's direction; clk is taken; din keeps its name.
    QCOMPARE(scene.top->getPortNames(), QStringList({"clk", "d_out", "d_out_1", "din", "clk_1"}));
    QCOMPARE(scene.top->getPort("d_out")->getDirection(), DirectionTypes::OUT);
    QList<QPair<QString, QString>> maps;
    // Reads the maps in their stored order, which follows the order in the source interface.
    for (const auto& map : *scene.draft->getBusInterface()->getPortMaps())
    {
        maps.append(qMakePair(map->getLogicalPort()->name, map->getPhysicalPort()->name));
    }
    // CLK and CLK2 both point to clk_1: a physical port used by two maps is copied once and the
    // copy is shared.
    QCOMPARE(maps, (QList<QPair<QString, QString>>{{"DATA", "d_out"}, {"DATB", "d_out_1"}, {"DATC", "din"},
                        {"CLK", "clk_1"}, {"CLK2", "clk_1"}}));

    // One step: the connection, the new name, mode, types and ports go together.
    scene.provider->undo();
    // The name falls back to bus but the draft itself stays, since placing it was a step of its
    // own. So scene.draft can still be used here and after the redo.
    QCOMPARE(scene.top->getPortNames(), QStringList({"clk"}));
    QCOMPARE(scene.draft->name(), QStringLiteral("bus"));
    QVERIFY(scene.design->getInterconnections()->isEmpty());
    scene.provider->redo();
    QCOMPARE(scene.top->getPorts()->size(), 5);
    QCOMPARE(scene.draft->name(), QStringLiteral("clk_if"));
}

// The source port is an input in these rows, so OUT means a turned copy. A clash appends a number,
// d_in to d_in_1, but a number already at the end is replaced by counting from 1 again, x_3 to x_1
// and not x_3_1.
void tst_DraftInterfaceCompletion::portCopyIsRenamedByItsDirection_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QStringList>("taken");
    QTest::addColumn<QString>("expected");

    QTest::newRow("_in turned out") << "d_in" << int(DirectionTypes::OUT) << QStringList() << "d_out";
    QTest::newRow("_i turned out") << "d_i" << int(DirectionTypes::OUT) << QStringList() << "d_out";
    QTest::newRow("no ending kept") << "din" << int(DirectionTypes::OUT) << QStringList() << "din";
    QTest::newRow("same direction kept") << "d_in" << int(DirectionTypes::IN) << QStringList() << "d_in";
    QTest::newRow("taken gets _1") << "d_in" << int(DirectionTypes::IN) << QStringList({"d_in"}) << "d_in_1";
    QTest::newRow("taken number replaced") << "x_3" << int(DirectionTypes::IN) << QStringList({"x_3"}) << "x_1";
}

void tst_DraftInterfaceCompletion::portCopyIsRenamedByItsDirection()
{
    QFETCH(QString, name);
    QFETCH(int, direction);
    QFETCH(QStringList, taken);
    QFETCH(QString, expected);

    HWDiagramFixture fixture;
    DraftInterfaceCompletion completion(&fixture.diagram);
    auto source = QSharedPointer<Port>::create(name, DirectionTypes::IN);
    // A property unrelated to name and direction, to show that the rest of the port is carried
    // over.
    source->setLeftBound("7");
    const QSharedPointer<Port> copy =
        completion.derivePortCopy(source, static_cast<DirectionTypes::Direction>(direction), taken);
    QCOMPARE(copy->name(), expected);
    QCOMPARE(int(copy->getDirection()), direction);
    QCOMPARE(copy->getLeftBound(), QStringLiteral("7"));
    // The renaming must touch the copy alone; the source belongs to another component.
    QCOMPARE(source->name(), name);
}

void tst_DraftInterfaceCompletion::modeBetweenInstancePortsIsTheCompatibleOne()
{
    DraftScene scene;
    // Made as a child of the same instance box, so both ends are instance ports and neither is a
    // top-level interface.
    auto* draftPort = new BusPortItem(QSharedPointer<BusInterface>::create(), nullptr, scene.instanceItem("u1"));
    draftPort->getBusInterface()->setInterfaceMode(General::INTERFACE_MODE_COUNT);
    QUndoCommand parent;
    scene.diagram.adoptInterfaceMode(scene.instanceItem("u1")->getBusPort("clk_if"), draftPort, &parent);
    // Between two instance ports a master faces a mirrored master, whereas a top-level draft takes
    // over MASTER unchanged.
    QCOMPARE(draftPort->getInterfaceMode(), General::MIRROREDMASTER);
    // The mode change hangs on the given parent as one child command, so it is undone together
    // with whatever else that parent holds.
    QCOMPARE(parent.childCount(), 1);
}

void tst_DraftInterfaceCompletion::portMapsWithoutDefinitionOrPortsAreCopiedSafely()
{
    HWDiagramFixture fixture;
    fixture.open();
    auto source = HWFixtures::component({{"d_in", DirectionTypes::IN}});
    // An abstraction definition that the library does not hold: the ports keep their directions.
    auto busInterface = HWFixtures::bus("src", General::MASTER, HWFixtures::busType(),
        VLNV(VLNV::ABSTRACTIONDEFINITION, "corvena.org", "bus", "gone.absDef", "1.0"));
    // Two half-filled maps, one without a physical and one without a logical port. Neither has a
    // counterpart in the result.
    auto noPhysical = QSharedPointer<PortMap>::create();
    noPhysical->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create("A"));
    auto noLogical = QSharedPointer<PortMap>::create();
    noLogical->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create("d_in"));
    for (const auto& map : {noPhysical, noLogical, portMap("DATA", "d_in"), portMap("LOST", "absent")})
    {
        busInterface->getPortMaps()->append(map);
    }
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("draft", General::SLAVE));
    auto graphics = QSharedPointer<InterfaceGraphicsData>::create("draft", QPointF(), QVector2D());
    auto* target = new BusInterfaceItem(fixture.top, fixture.top->getBusInterfaces()->last(), graphics);
    // The scene owns the item from here on.
    fixture.diagram.addItem(target);

    QUndoCommand parent;
    // The changes take effect during the call, before the parent command is redone or pushed; the
    // checks below rely on that.
    fixture.diagram.copyPortMaps(source, busInterface, target, &parent);

    // The name absent matches no port of the source component, so no port is made for it.
    QCOMPARE(fixture.top->getPortNames(), QStringList({"d_in"}));
    QCOMPARE(fixture.top->getPort("d_in")->getDirection(), DirectionTypes::IN);
    QList<QPair<QString, QString>> maps;
    for (const auto& map : *target->getBusInterface()->getPortMaps())
    {
        maps.append(qMakePair(map->getLogicalPort()->name, map->getPhysicalPort()->name));
    }
    // The map for LOST survives with an empty physical name, so its logical port is still listed.
    // The loop above may read both sides because a copied map has both.
    QCOMPARE(maps, (QList<QPair<QString, QString>>{{"DATA", "d_in"}, {"LOST", ""}}));
    parent.undo();
    QVERIFY(fixture.top->getPortNames().isEmpty());
}

// The test class has Q_OBJECT and is defined in a .cpp, so the moc output is included below it.
QTEST_MAIN(tst_DraftInterfaceCompletion)
#include "tst_DraftInterfaceCompletion.moc"
