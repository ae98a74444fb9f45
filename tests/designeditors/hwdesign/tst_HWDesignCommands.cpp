/*
 * Tests the undo commands of the hardware design editor by calling redo and undo on them directly,
 * with no undo stack in between. A test sets up a small scene or a few records, hands them to a
 * command, and then looks at the items, the records or the saved design text. Texts read around a
 * step show whether undo puts back what redo changed. Some tests also end a command's life in its
 * done or undone state, because that state decides whether the command deletes the item it holds.
 * The set-up order inside a test matters, since a command is built on the state it finds.
 */
#include "HWDesignScene.h"
#include "HWDiagramFixture.h"

#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestEndpoint.h"
#include "designeditors/framework/DesignText.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/AddPhysicalPortCommand.h>
#include <designeditors/hwdesign/AdHocBoundsChangeCommand.h>
#include <designeditors/hwdesign/AdHocConnectionDeleteCommand.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/AdHocTieOffChangeCommand.h>
#include <designeditors/hwdesign/ComponentItemMoveCommand.h>
#include <designeditors/hwdesign/HWComponentAddCommand.h>
#include <designeditors/hwdesign/ReplaceComponentCommand.h>
#include <designeditors/hwdesign/ComponentChangeDescriptionNameCommand.h>
#include <designeditors/hwdesign/ComponentChangeDisplayNameCommand.h>
#include <designeditors/hwdesign/ComponentChangeNameCommand.h>
#include <designeditors/hwdesign/ComponentConfElementChangeCommand.h>
#include <designeditors/hwdesign/ComponentPacketizeCommand.h>
#include <designeditors/hwdesign/ConnectionAddCommand.h>
#include <designeditors/hwdesign/DeletePhysicalPortCommand.h>
#include <designeditors/hwdesign/EndPointPortMapCommand.h>
#include <designeditors/hwdesign/EndPointTypesCommand.h>
#include <designeditors/hwdesign/EndpointChangeCommand.h>
#include <designeditors/hwdesign/EndpointNameChangeCommand.h>
#include <designeditors/hwdesign/HWColumn.h>
#include <designeditors/hwdesign/PortAddCommand.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/component/Channel.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include "designeditors/diagramkit/TestColumn.h"

#include <designeditors/framework/Association.h>
#include <designeditors/framework/StickyNote.h>
#include <docmodel/common/CorvenaPosition.h>

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>

#include <algorithm>
#include <QtTest>

using namespace HWFixtures;

namespace
{
using Values = QMap<QString, QString>;

// Makes an instance u9 that holds the given values as configurable elements. QMap walks its keys
// in sorted order, so the elements are appended by key however the caller wrote them: {b: 2, a: 1}
// gives a=1, then b=2. The expected lists of the tests rely on that order.
QSharedPointer<ComponentInstance> instanceWith(const Values& values)
{
    auto instance = QSharedPointer<ComponentInstance>::create("u9",
        QSharedPointer<ConfigurableVLNVReference>::create(component()->getVlnv()));
    for (auto value = values.cbegin(); value != values.cend(); ++value)
    {
        // The element takes its value first and its reference id second, the reverse of the map's
        // key and value. The entry with key a and value 1 is created from "1", "a" and comes back
        // from elementsOf as a=1.
        instance->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create(value.value(), value.key()));
    }
    return instance;
}

// The elements in list order, as "id=value".
QStringList elementsOf(const QSharedPointer<ComponentInstance>& instance)
{
    QStringList elements;
    for (const QSharedPointer<ConfigurableElementValue>& element : *instance->getConfigurableElementValues())
    {
        elements.append(element->getReferenceId() + "=" + element->getConfigurableValue());
    }
    return elements;
}

// Gives the lines of a design text in sorted order, for comparisons where undo may put a record
// back at another place in its list. Repeated lines are kept, so a lost or doubled record still
// shows, but a line that moved under another parent does not.
QStringList sortedDesignLines(const QString& text)
{
    QStringList lines = text.split('\n');
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Creates a bus connection and attaches its ends at once, so that a command built afterwards works
// on a joined connection. An empty name leaves the connection with a default name that contains
// the instance's name, which renameRipples depends on.
HWConnection* joinedConnection(HWDesignScene& scene, ConnectionEndpoint* from, ConnectionEndpoint* to,
    const QString& name)
{
    HWConnection* connection = scene.busConnection(from, to, name);
    connection->connectEnds();
    return connection;
}
}

// Qt Test calls the private slots one after another. They share no member variables, and a test
// builds its own scene or records, so a test can be changed or run alone.
class tst_HWDesignCommands : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data fills the table for the slot of the same name without that ending,
    // which then runs once per row. Renaming one of the pair without the other separates them.
    void designTextRoundTrip_data();
    void designTextRoundTrip();
    void renameRipples();
    void packagingCountsTheDocument();
    void connectionAddLeavesDesignOnRefusal();
    void portAddKeepsItsPort();
    void physicalPorts();
    void columnAllowsItems_data();
    void columnAllowsItems();
    void typesCommand();
    void portMapCommandNeedsAList();
    void confElementsUndo_data();
    void confElementsUndo();
    void confElementsRedo_data();
    void confElementsRedo();
    void boundsKeepTheirPartSelect();
    void tieOff_data();
    void tieOff();
    void adHocDeletionTakesItsNoteLine();
    void addedInstanceOwnedOnlyWhileUndone();
    void moveReaddsToTheSameColumn();
    void replaceSwapsNamesPlacesAndConnections();
};

// The rows carry a keyword instead of a command, because the commands need the scene that exists
// only inside the test function. The keyword bounds is not compared there but taken by the last
// else, so a further keyword needs a branch of its own before it.
void tst_HWDesignCommands::designTextRoundTrip_data()
{
    QTest::addColumn<QString>("command");

    QTest::newRow("instance name") << "name";
    QTest::newRow("instance display name") << "displayName";
    QTest::newRow("instance description") << "description";
    QTest::newRow("bus connection added") << "connectionAdd";
    QTest::newRow("port added to a draft") << "portAdd";
    QTest::newRow("configurable elements") << "confElements";
    QTest::newRow("ad-hoc bound") << "bounds";
}

// Redo changes what the design writer saves, undo brings the text back exactly, redo again
// gives the changed text once more.
void tst_HWDesignCommands::designTextRoundTrip()
{
    QFETCH(QString, command);

    HWDesignScene scene;
    HWConnection* link = joinedConnection(scene, scene.u1->getBusPort("a"), scene.u3->getBusPort("d"), "link");
    // The tie-off refers to u1.clk with a part select of 0 to 0. The bounds row moves its left
    // bound from 0 to 7, while the name row meets it as one more reference to the renamed
    // instance.
    auto tieOff = QSharedPointer<AdHocConnection>::create("u1_clk_to_tiedValue", QString(), QString(), "1");
    tieOff->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    tieOff->getInternalPortReferences()->first()->setPartSelect(QSharedPointer<PartSelect>::create("0", "0"));
    scene.design->getAdHocConnections()->append(tieOff);

    // Declared after the scene and therefore destroyed before it, so the items and the design
    // still exist while the command is being deleted.
    QScopedPointer<QUndoCommand> undoable;
    if (command == "name")
    {
        undoable.reset(new ComponentChangeNameCommand(scene.u1, "core", scene.design));
    }
    else if (command == "displayName")
    {
        undoable.reset(new ComponentChangeDisplayNameCommand(scene.u1, "The core"));
    }
    else if (command == "description")
    {
        undoable.reset(new ComponentChangeDescriptionNameCommand(scene.u1, "Runs the show"));
    }
    else if (command == "connectionAdd")
    {
        // The record has to name the same ends as the graphical connection below: u1.a goes in as
        // the start interface, u2.b is appended as the active interface at the other end.
        auto interconnection = QSharedPointer<Interconnection>(
            new Interconnection("extra", QSharedPointer<ActiveInterface>::create("u1", "a")));
        interconnection->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("u2", "b"));
        auto* connection = new HWConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), interconnection,
            QSharedPointer<ConnectionRoute>::create("extra"), &scene.diagram);
        undoable.reset(new ConnectionAddCommand(&scene.diagram, connection, scene.design));
    }
    else if (command == "portAdd")
    {
        scene.u2->setDraft();
        // A forgotten place leaves its group in the instance: the group is there beforehand.
        scene.u2->onMovePort(scene.u2->getBusPort("b"));
        // The command takes a scene position, hence the sum with scenePos(): the point lies 104
        // units left of the origin of u2 and 96 below it.
        undoable.reset(new PortAddCommand(scene.u2, scene.u2->scenePos() + QPointF(-104, 96)));
    }
    else if (command == "confElements")
    {
        QSharedPointer<ComponentInstance> instance = scene.u1->getComponentInstance();
        // The instance starts with w=8 and the command brings w=16 and d=2, so redo has to change
        // one element and add another. Undo must then set w back to 8 and drop d. The empty second
        // argument means that no view configuration takes part.
        instance->getConfigurableElementValues()->append(QSharedPointer<ConfigurableElementValue>::create("8", "w"));
        undoable.reset(new ComponentConfElementChangeCommand(instance, {}, {{"w", "16"}, {"d", "2"}}, {}));
    }
    else
    {
        // With false the command changes the left bound, with true the right one, as
        // boundsKeepTheirPartSelect shows.
        undoable.reset(new AdHocBoundsChangeCommand(tieOff->getInternalPortReferences()->first(), false, "7"));
    }

    // The text is read after the command was built, so a change made by a constructor would count
    // as part of the starting state here.
    const QString before = designText(scene.design);
    undoable->redo();
    const QString after = designText(scene.design);
    // Without this check a command whose redo does nothing would pass the two comparisons that
    // follow.
    QVERIFY(after != before);
    undoable->undo();
    QCOMPARE(designText(scene.design), before);
    // The second redo shows that undo left the values stored in the command intact; a command that
    // swapped or consumed them would give another text.
    undoable->redo();
    QCOMPARE(designText(scene.design), after);
    QVERIFY(link);
}

// Renames u1 to u2x and follows the name through what refers to it. References to the instance
// change in connections, wires and tie-offs alike. Names change only where they were derived from
// the instance name: u1_rst_to_tiedValue becomes u2x_rst_to_tiedValue, while chosen and pull stay.
void tst_HWDesignCommands::renameRipples()
{
    HWDesignScene scene;
    HWConnection* byDefault = joinedConnection(scene, scene.u1->getBusPort("a"), scene.u3->getBusPort("d"), "");
    const QString defaultName = byDefault->name();
    // Makes sure the default name holds the instance name at all, as otherwise the rename would
    // have nothing to replace in it.
    QVERIFY(defaultName.contains("u1"));
    HWConnection* byUser = joinedConnection(scene, scene.u1->getBusPort("a"), scene.top, "");
    // Setting a name by hand turns this into the connection whose name must survive, although it
    // hangs on the same port u1.a as the one with the default name.
    byUser->setName("chosen");
    // Both ends of this wire sit on u1, so its two port references must both change. A command
    // that stopped after the first match would leave the reference at index 1 on u1.
    AdHocConnectionItem* inside =
        scene.adHocConnection(scene.u1->getAdHocPort("clk"), scene.u1->getAdHocPort("rst"), "inside");
    auto tied = QSharedPointer<AdHocConnection>::create("u1_rst_to_tiedValue", QString(), QString(), "0");
    tied->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("rst", "u1"));
    // Its name does not follow the pattern of instance, port and _to_tiedValue, so only the
    // reference inside it may change.
    auto tiedOther = QSharedPointer<AdHocConnection>::create("pull", QString(), QString(), "1");
    tiedOther->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    scene.design->getAdHocConnections()->append({tied, tiedOther});
    const QString before = designText(scene.design);

    ComponentChangeNameCommand rename(scene.u1, "u2x", scene.design);
    rename.redo();
    QCOMPARE(scene.u1->name(), QString("u2x"));
    // The expected name is worked out anew from the ends after the rename, so the check does not
    // fix the format of default names. The next line rules out that both sides still say u1.
    QCOMPARE(byDefault->name(), byDefault->createDefaultName());
    QVERIFY(byDefault->name().contains("u2x"));
    // The interconnection record is what the design saves, apart from the name shown by the item,
    // so its start interface is checked separately.
    QCOMPARE(byDefault->getInterconnection()->getStartInterface()->getComponentReference(), QString("u2x"));
    QCOMPARE(byUser->name(), QString("chosen"));
    QCOMPARE(inside->getInterconnection()->getInternalPortReferences()->at(0)->getComponentRef(), QString("u2x"));
    QCOMPARE(inside->getInterconnection()->getInternalPortReferences()->at(1)->getComponentRef(), QString("u2x"));
    QCOMPARE(tied->name(), QString("u2x_rst_to_tiedValue"));
    QCOMPARE(tiedOther->name(), QString("pull"));
    QCOMPARE(tiedOther->getInternalPortReferences()->first()->getComponentRef(), QString("u2x"));

    rename.undo();
    QCOMPARE(byDefault->name(), defaultName);
    QCOMPARE(tied->name(), QString("u1_rst_to_tiedValue"));
    QCOMPARE(designText(scene.design), before);
}

// Packaging gives a draft its first VLNV. Three places have to agree afterwards: the component
// model, the reference in the instance and the tab's list of related documents. The list counts
// its entries, and the second half of the test traces that count through repeated steps.
void tst_HWDesignCommands::packagingCountsTheDocument()
{
    TestDesignTab tab;
    // An empty VLNV together with the draft flag on the instance is the state that undo has to
    // return to.
    auto model = QSharedPointer<Component>::create(VLNV());
    auto instance = QSharedPointer<ComponentInstance>::create("draft0",
        QSharedPointer<ConfigurableVLNVReference>::create(VLNV()));
    instance->setDraft(true);
    HWComponentItem item(nullptr, instance, model);
    const VLNV vlnv(VLNV::COMPONENT, "corvena.org", "ip", "packed", "1.0");

    ComponentPacketizeCommand packetize(tab.diagram(), &item, vlnv);
    packetize.redo();
    QCOMPARE(model->getVlnv(), vlnv);
    QCOMPARE(VLNV(*instance->getComponentRef()), vlnv);
    QVERIFY(!item.isDraft());
    QVERIFY(tab.getRelatedVLNVs().contains(vlnv));

    packetize.undo();
    QVERIFY(item.isDraft());
    QVERIFY(model->getVlnv().isEmpty());
    QVERIFY(!tab.getRelatedVLNVs().contains(vlnv));
    packetize.redo();
    QVERIFY(tab.getRelatedVLNVs().contains(vlnv));
    // Counted once: one undo removes it, a further one finds nothing to remove.
    packetize.undo();
    QVERIFY(!tab.getRelatedVLNVs().contains(vlnv));
    // The count is 0 here and must stay there. The two redos below then raise it to 2 and the last
    // undo leaves 1, so the VLNV is still listed. Had this undo taken the count to -1, the same
    // steps would end at 0 and the last check would fail.
    packetize.undo();
    QVERIFY(!tab.getRelatedVLNVs().contains(vlnv));
    packetize.redo();
    packetize.redo();
    packetize.undo();
    QVERIFY(tab.getRelatedVLNVs().contains(vlnv));
}

// One end refuses the connection. The item then still enters the scene, so that undo has something
// to take out, but neither an interconnection nor a route reaches the design.
void tst_HWDesignCommands::connectionAddLeavesDesignOnRefusal()
{
    HWDesignScene scene;
    auto* refusing = new TestEndpoint("refusing");
    refusing->setRefusing(true);
    // The scene takes ownership of the endpoint with addItem, so the test does not delete it.
    scene.diagram.addItem(refusing);
    refusing->setPos(700, 600);
    auto interconnection = QSharedPointer<Interconnection>(
        new Interconnection("refused", QSharedPointer<ActiveInterface>::create("u2", "b")));
    auto* connection = new HWConnection(scene.u2->getBusPort("b"), refusing, interconnection,
        QSharedPointer<ConnectionRoute>::create("refused"), &scene.diagram);
    // A QPointer turns null when its object is destroyed, which lets the test see the deletion
    // after the block without touching freed memory.
    QPointer<HWConnection> watch(connection);
    {
        // The block bounds the command's life: it ends right after the undo, while the connection
        // is in no scene and the command is its only holder.
        ConnectionAddCommand add(&scene.diagram, connection, scene.design);
        add.redo();
        QCOMPARE(connection->scene(), &scene.diagram);
        QVERIFY(scene.design->getInterconnections()->isEmpty());
        QVERIFY(scene.design->getRoutes().isEmpty());
        add.undo();
        QVERIFY(!connection->scene());
    }
    // Destroyed while undone: the command held the connection.
    QVERIFY(watch.isNull());
}

// Follows the new port through three endings of its command. Destroyed while undone, the command
// deletes the port; destroyed while done, it leaves the port to the component; and a redo brings
// back the same object instead of making another.
void tst_HWDesignCommands::portAddKeepsItsPort()
{
    HWDesignScene scene;
    scene.u2->setDraft();
    QPointer<BusPortItem> port;
    {
        // The drop point is 113, 148 relative to u2 and the port ends up at 110, 150. The expected
        // values are therefore the adjusted position, not the one handed in.
        PortAddCommand add(scene.u2, scene.u2->scenePos() + QPointF(113, 148));
        add.redo();
        port = scene.u2->getBusPort("bus");
        QVERIFY(port);
        QCOMPARE(port->pos(), QPointF(110, 150));
        add.undo();
        // Undo has to clear three places: the scene, the bus interfaces of the component model and
        // the positions stored for the instance. An entry left in one of them would make the
        // design disagree with what is drawn.
        QVERIFY(!port->scene());
        QVERIFY(!scene.u2->getComponentModel()->getBusInterfaceNames().contains("bus"));
        QVERIFY(!scene.u2->getBusInterfacePositions().contains("bus"));
        add.redo();
        // Comparing the pointers proves that the port was reused. Code that kept a pointer to it
        // from the first redo can go on using it.
        QCOMPARE(scene.u2->getBusPort("bus"), port.data());
        QCOMPARE(scene.u2->getBusInterfacePositions().value("bus"), QPointF(110, 150));
        // Leaves the command undone, so that the end of the block must destroy the port.
        add.undo();
    }
    QVERIFY(port.isNull());

    // The name bus is free again because the first command ended undone, so this port gets it. The
    // one added after it finds the name taken and becomes bus_1.
    PortAddCommand done(scene.u2, scene.u2->scenePos() + QPointF(110, 200));
    done.redo();
    QPointer<BusPortItem> kept = scene.u2->getBusPort("bus");
    {
        PortAddCommand dropped(scene.u2, scene.u2->scenePos() + QPointF(110, 250));
        // This command goes out of scope while done. Both ports must outlive it, the earlier one
        // because it was never its own, the new one because it now belongs to u2.
        dropped.redo();
    }
    QVERIFY(kept);
    QVERIFY(scene.u2->getBusPort("bus_1"));
}

void tst_HWDesignCommands::physicalPorts()
{
    QSharedPointer<Component> model = component({{"a", DirectionTypes::IN}, {"b", DirectionTypes::OUT}});
    auto extra = QSharedPointer<Port>::create("extra");
    AddPhysicalPortCommand add(model, extra);
    add.redo();
    // A repeated redo must not add the port twice. If it did, and undo took out one entry, the
    // count would run 1, 2, 1, 2 instead of ending at 1.
    add.redo();
    add.undo();
    add.redo();
    QCOMPARE(model->getPorts()->count(extra), 1);

    QSharedPointer<Port> first = model->getPorts()->first();
    DeletePhysicalPortCommand remove(model, first);
    remove.redo();
    QVERIFY(!model->getPorts()->contains(first));
    remove.undo();
    // Undo appends the port instead of putting it back at its old index: a list of a, b, extra
    // becomes b, extra, a. Code that relies on the order of ports has to allow for this.
    QCOMPARE(model->getPorts()->last(), first);
}

// The flags are a set of bits, and the row names tell them apart: 1 for interfaces, 2 for
// components, 4 for channels and 8 for bridges. An item is allowed when the bit of its own kind is
// set.
void tst_HWDesignCommands::columnAllowsItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<bool>("allowed");

    // The u suffix is needed, because Qt Test checks that the type of the value matches the
    // unsigned int the column was declared with.
    QTest::newRow("interface, interface column") << "interface" << 1u << true;
    QTest::newRow("interface, component column") << "interface" << 2u << false;
    QTest::newRow("component, interface column") << "component" << 1u << false;
    QTest::newRow("component, component column") << "component" << 2u << true;
    QTest::newRow("channel, channel column") << "channel" << 4u << true;
    QTest::newRow("channel, component column") << "channel" << 2u << false;
    QTest::newRow("draft, bridge column") << "draft" << 8u << true;
    QTest::newRow("draft, interface column") << "draft" << 1u << false;
    QTest::newRow("component, no flags") << "component" << 0u << false;
    // 15 is 1 + 2 + 4 + 8, so a port is refused even where the four kinds are allowed; with 0, in
    // the row above, a component is refused too.
    QTest::newRow("a port") << "port" << 15u << false;
}

void tst_HWDesignCommands::columnAllowsItems()
{
    QFETCH(QString, item);
    QFETCH(unsigned int, flags);
    QFETCH(bool, allowed);

    HWDesignScene scene;
    GraphicsColumnLayout layout(&scene.diagram);
    // The column is always described as one for components, yet an interface passes with flag 1.
    // The answer thus comes from the flags handed in and not from the column's own description.
    HWColumn column(QSharedPointer<ColumnDesc>::create("c", ColumnTypes::COMPONENTS), &layout);
    QCOMPARE(column.type(), QGraphicsItem::UserType + 5);

    QSharedPointer<Component> model = component();
    // The kind of the box follows from its model alone: a channel in it makes a channel, an empty
    // VLNV makes a draft, and otherwise it is a plain component. The instance record is the same
    // in these cases.
    if (item == "channel")
    {
        auto channel = QSharedPointer<Channel>::create();
        model->getChannels()->append(channel);
    }
    if (item == "draft")
    {
        model = QSharedPointer<Component>::create(VLNV());
    }
    HWComponentItem box(nullptr, scene.u1->getComponentInstance(), model);
    // The interface and the port come from the scene. Other keywords fall through to the box,
    // whose model was prepared above.
    QGraphicsItem* candidate = item == "interface" ? static_cast<QGraphicsItem*>(scene.top)
        : item == "port"                           ? static_cast<QGraphicsItem*>(scene.u1->getBusPort("a"))
                                                   : static_cast<QGraphicsItem*>(&box);
    QCOMPARE(column.isItemAllowed(candidate, flags), allowed);
}

// Runs four commands in turn on port d, partly on top of each other: the types are cleared and not
// restored before the mode and the name are changed, so those two must work on a port without a
// type.
void tst_HWDesignCommands::typesCommand()
{
    HWDesignScene scene;
    BusPortItem* d = scene.u3->getBusPort("d");
    joinedConnection(scene, scene.u1->getBusPort("a"), d, "");
    const VLNV newType = busType("ahb");

    EndPointTypesCommand change(d, newType, VLNV());
    change.redo();
    QCOMPARE(VLNV(d->getBusInterface()->getBusType()), newType);
    // A bus type without an abstraction still leaves one abstraction type in the list, with an
    // empty reference, instead of an empty list. Port maps hang on that entry.
    QCOMPARE(d->getBusInterface()->getAbstractionTypes()->size(), 1);
    QVERIFY(d->getBusInterface()->getAbstractionTypes()->first()->getAbstractionRef()->isEmpty());
    QVERIFY(d->isTypeLocked());

    change.undo();
    // Undo has to restore both halves, the bus type and the abstraction, although the command was
    // given no abstraction to set.
    QCOMPARE(VLNV(d->getBusInterface()->getBusType()), busType());
    QCOMPARE(*d->getBusInterface()->getAbstractionTypes()->first()->getAbstractionRef(), abstraction());

    // Two empty VLNVs take the types away, and with them the lock on the port's type.
    EndPointTypesCommand clear(d, VLNV(), VLNV());
    clear.redo();
    QVERIFY(!d->isTypeLocked());

    EndpointChangeCommand mode(d, General::MIRROREDSLAVE);
    mode.redo();
    QCOMPARE(d->getBusInterface()->getInterfaceMode(), General::MIRROREDSLAVE);
    mode.undo();
    QCOMPARE(d->getBusInterface()->getInterfaceMode(), General::SLAVE);

    auto hierarchical = QSharedPointer<HierInterface>::create("d");
    // The interfaces that refer to the port by name are handed to the command, which moves them
    // along: the bus reference goes from d to e and back with the port.
    EndpointNameChangeCommand rename(d, "e", {hierarchical});
    rename.redo();
    QCOMPARE(d->name(), QString("e"));
    QCOMPARE(hierarchical->getBusReference(), QString("e"));
    rename.undo();
    QCOMPARE(hierarchical->getBusReference(), QString("d"));
}

// Port maps are reached through an abstraction type, so there are three states: a filled list, an
// empty list and no list. The command must cope with the last one without creating anything.
void tst_HWDesignCommands::portMapCommandNeedsAList()
{
    HWDesignScene scene;
    BusPortItem* d = scene.u3->getBusPort("d");
    QSharedPointer<BusInterface> busInterface = d->getBusInterface();
    auto portMap = QSharedPointer<PortMap>::create();

    EndPointPortMapCommand mapped(d, {portMap});
    mapped.redo();
    QCOMPARE(*busInterface->getPortMaps(), QList<QSharedPointer<PortMap>>({portMap}));
    mapped.undo();
    QVERIFY(busInterface->getPortMaps()->isEmpty());

    // With no abstraction type left, getPortMaps() gives null. Redo has to check for that before
    // it writes, and the list must still be null afterwards.
    busInterface->getAbstractionTypes()->clear();
    EndPointPortMapCommand withoutList(d, {portMap});
    withoutList.redo();
    QVERIFY(!busInterface->getPortMaps());
}

// Undo has to give back exactly the old elements, whichever way redo changed them. In the last row
// redo turns a=1 into a=1, b=2, since the sizes are equal, so undo must drop b and not just reset
// a.
void tst_HWDesignCommands::confElementsUndo_data()
{
    QTest::addColumn<Values>("before");
    QTest::addColumn<Values>("after");
    QTest::addColumn<QStringList>("undone");

    QTest::newRow("an added value goes") << Values({{"a", "1"}}) << Values({{"a", "1"}, {"b", "2"}})
                                         << QStringList({"a=1"});
    QTest::newRow("a removed value comes back") << Values({{"a", "1"}, {"b", "2"}}) << Values({{"a", "5"}})
                                                << QStringList({"a=1", "b=2"});
    QTest::newRow("same size, another key") << Values({{"a", "1"}}) << Values({{"b", "2"}}) << QStringList({"a=1"});
}

void tst_HWDesignCommands::confElementsUndo()
{
    QFETCH(Values, before);
    QFETCH(Values, after);
    QFETCH(QStringList, undone);

    QSharedPointer<ComponentInstance> instance = instanceWith(before);
    ComponentConfElementChangeCommand change(instance, {}, after, {});
    change.redo();
    change.undo();
    QCOMPARE(elementsOf(instance), undone);
}

// Redo drops missing keys only when fewer values come in than there were. Two values replaced by
// b=3 leave b alone, but one value replaced by one other leaves both a and b.
void tst_HWDesignCommands::confElementsRedo_data()
{
    QTest::addColumn<Values>("before");
    QTest::addColumn<Values>("after");
    QTest::addColumn<QStringList>("done");

    QTest::newRow("fewer values drop the rest") << Values({{"a", "1"}, {"b", "2"}}) << Values({{"b", "3"}})
                                                << QStringList({"b=3"});
    QTest::newRow("as many values keep the missing key") << Values({{"a", "1"}}) << Values({{"b", "2"}})
                                                         << QStringList({"a=1", "b=2"});
    // The existing b is updated in place and a is appended after it, so the result is b, a
    // although the map yields a first.
    QTest::newRow("more values are appended") << Values({{"b", "1"}}) << Values({{"a", "0"}, {"b", "2"}})
                                              << QStringList({"b=2", "a=0"});
}

void tst_HWDesignCommands::confElementsRedo()
{
    QFETCH(Values, before);
    QFETCH(Values, after);
    QFETCH(QStringList, done);

    QSharedPointer<ComponentInstance> instance = instanceWith(before);
    auto view = QSharedPointer<ViewConfiguration>::create("u9");
    // The view has an element of its own, g, which goes from 4 to 5 and back. It must not turn up
    // among the elements of the instance, whose expected list has no g.
    view->getViewConfigurableElements()->append(QSharedPointer<ConfigurableElementValue>::create("4", "g"));
    ComponentConfElementChangeCommand change(instance, view, after, {{"g", "5"}});
    change.redo();
    QCOMPARE(elementsOf(instance), done);
    QCOMPARE(view->getViewConfigurableElements()->first()->getConfigurableValue(), QString("5"));
    change.undo();
    QCOMPARE(view->getViewConfigurableElements()->first()->getConfigurableValue(), QString("4"));
}

// Setting a bound creates the part select where the reference has none, and undo then empties the
// bound but keeps the part select. The second half undoes a command that was never redone: with no
// old bound to write, no part select may appear.
void tst_HWDesignCommands::boundsKeepTheirPartSelect()
{
    auto reference = QSharedPointer<PortReference>::create("clk", "u1");
    AdHocBoundsChangeCommand right(reference, true, "3");
    right.redo();
    QVERIFY(reference->getPartSelect());
    QCOMPARE(reference->getPartSelect()->getRightRange(), QString("3"));
    QCOMPARE(reference->getPartSelect()->getLeftRange(), QString());
    right.undo();
    QVERIFY(reference->getPartSelect());
    QCOMPARE(reference->getPartSelect()->getRightRange(), QString());

    auto bare = QSharedPointer<PortReference>::create("rst", "u1");
    AdHocBoundsChangeCommand left(bare, false, "1");
    left.undo();
    QVERIFY(!bare->getPartSelect());
}

// The last column is the text of the label, which can differ from the tied value. 8589934592 is 2
// to the power of 33, too large for 32 bits, and is cut to its first four digits and three dots;
// 'h1F is not decimal and shows n/a.
void tst_HWDesignCommands::tieOff_data()
{
    QTest::addColumn<bool>("onInstance");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("shown");

    QTest::newRow("open on a top port") << false << "open" << "open";
    QTest::newRow("instance port, value past 32 bits") << true << "8589934592" << "8589...";
    QTest::newRow("instance port, not a decimal number") << true << "'h1F" << "n/a";
}

// A first value makes the tie-off connection, named after the port (and its instance), adds it
// to the design and shows the label; undo takes both away and redo brings them back.
void tst_HWDesignCommands::tieOff()
{
    QFETCH(bool, onInstance);
    QFETCH(QString, value);
    QFETCH(QString, shown);

    HWDiagramFixture fixture;
    fixture.top->getPorts()->append(QSharedPointer<Port>::create("enable"));
    // The flag has to be set before open(), which builds the items from the components; the port
    // item fetched below depends on it. last() is the port appended just above.
    fixture.top->getPorts()->last()->setAdHocVisible(true);
    QSharedPointer<Component> leaf = component({{"clk", DirectionTypes::IN}});
    leaf->getPorts()->first()->setAdHocVisible(true);
    fixture.addInstance("u1", leaf, QPointF(600, 100));
    fixture.open();
    auto* port = static_cast<AdHocItem*>(onInstance ? fixture.instanceItem("u1")->getAdHocPort("clk")
                                                    : fixture.diagram.getDiagramAdHocPort("enable"));
    QVERIFY(port);
    const QString before = designText(fixture.design);

    // A null connection tells the command that the port has no tie-off yet. It creates the record
    // in its constructor, so the record can be read before the first redo, but only redo puts it
    // into the design.
    AdHocTieOffChangeCommand command(port, QSharedPointer<AdHocConnection>(), value, value, value, 10, "", "", "",
        0, &fixture.diagram);
    QSharedPointer<AdHocConnection> connection = command.getTieOffConnection();
    QVERIFY(connection);
    QCOMPARE(connection->name(), onInstance ? QString("u1_clk_to_tiedValue") : QString("enable_to_tiedValue"));
    // A port of an instance is recorded as an internal reference with the instance's name, a port
    // of the top component as an external one. The other list stays empty.
    QCOMPARE(connection->getInternalPortReferences()->size(), onInstance ? 1 : 0);
    QCOMPARE(connection->getExternalPortReferences()->size(), onInstance ? 0 : 1);
    if (onInstance)
    {
        QCOMPARE(connection->getInternalPortReferences()->first()->getComponentRef(), QString("u1"));
    }

    command.redo();
    QVERIFY(fixture.design->getAdHocConnections()->contains(connection));
    // The record keeps the text as entered, even where the label shortens it or shows n/a.
    QCOMPARE(connection->getTiedValue(), value);
    QVERIFY(port->getTieOffLabel());
    QCOMPARE(port->getTieOffLabel()->toPlainText(), shown);
    const QString after = designText(fixture.design);

    command.undo();
    QVERIFY(!fixture.design->getAdHocConnections()->contains(connection));
    QVERIFY(!port->getTieOffLabel());
    QCOMPARE(designText(fixture.design), before);
    command.redo();
    QCOMPARE(designText(fixture.design), after);
    QVERIFY(port->getTieOffLabel());
}

// The wire between u1's clk and rst carries a note line: both go and come back, the wire under
// its own name.
void tst_HWDesignCommands::adHocDeletionTakesItsNoteLine()
{
    HWDiagramFixture fixture;
    QSharedPointer<Component> leaf = component({{"clk", DirectionTypes::IN}, {"rst", DirectionTypes::OUT}});
    leaf->getPorts()->at(0)->setAdHocVisible(true);
    leaf->getPorts()->at(1)->setAdHocVisible(true);
    fixture.addInstance("u1", leaf, QPointF(600, 100));
    auto record = QSharedPointer<AdHocConnection>::create("wire");
    record->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    record->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("rst", "u1"));
    // The record goes into the design before open(), so that the wire is built from it like one
    // read from a saved design.
    fixture.design->getAdHocConnections()->append(record);
    fixture.open();
    AdHocConnectionItem* wire = nullptr;
    for (QGraphicsItem* item : fixture.diagram.items())
    {
        // The type is compared before the cast, since the scene also holds other kinds of items.
        // The design has one wire, so it does not matter that the loop keeps the last match.
        wire = item->type() == AdHocConnectionItem::TYPE ? static_cast<AdHocConnectionItem*>(item) : wire;
    }
    QVERIFY(wire);
    auto* note = new StickyNote();
    fixture.diagram.addItem(note);
    auto* line = new Association(note, wire, QSharedPointer<CorvenaPosition>::create(QPointF()));
    fixture.diagram.addItem(line);
    // The line is entered at both of its ends, which keep their own lists; the wire's entry ties
    // the line to the deletion of the wire.
    note->addAssociation(line);
    wire->addAssociation(line);
    const QString before = designText(fixture.design);

    auto* command = new AdHocConnectionDeleteCommand(&fixture.diagram, wire);
    command->redo();
    QVERIFY(!wire->scene() && !line->scene());
    QVERIFY(fixture.design->getAdHocConnections()->isEmpty());
    command->undo();
    QCOMPARE(wire->scene(), &fixture.diagram);
    QCOMPARE(line->scene(), &fixture.diagram);
    QCOMPARE(wire->name(), QString("wire"));
    QCOMPARE(sortedDesignLines(designText(fixture.design)), sortedDesignLines(before));
    // The command dies while undone, when wire and line are back in the scene and no longer its to
    // delete.
    delete command;
    QCOMPARE(wire->scene(), &fixture.diagram);
}

// Undone and dropped, the addition deletes its item; redone, the design gets the same instance.
void tst_HWDesignCommands::addedInstanceOwnedOnlyWhileUndone()
{
    HWDesignScene scene;
    auto* column = TestColumn::create("Components", ColumnTypes::COMPONENTS, 300, scene.diagram.getLayout().data());
    scene.diagram.getLayout()->addColumn(column);
    auto instance = QSharedPointer<ComponentInstance>::create("u9",
        QSharedPointer<ConfigurableVLNVReference>::create(component()->getVlnv()));
    QPointer<HWComponentItem> item = new HWComponentItem(nullptr, instance, component());
    auto* command = new HWComponentAddCommand(scene.design, column, item);
    // The spies are set up before the first redo, so they see each signal. Up to the counts below
    // there are two redos and one undo, hence 2 and 1; the final undo comes later.
    QSignalSpy added(command, &HWComponentAddCommand::componentInstantiated);
    QSignalSpy removed(command, &HWComponentAddCommand::componentInstanceRemoved);
    command->redo();
    QCOMPARE(scene.design->getComponentInstances()->count(instance), 1);
    command->undo();
    QCOMPARE(scene.design->getComponentInstances()->count(instance), 0);
    QVERIFY(!item->scene());
    command->redo();
    QCOMPARE(scene.design->getComponentInstances()->last(), instance);
    QCOMPARE(added.count(), 2);
    QCOMPARE(removed.count(), 1);
    command->undo();
    delete command;
    // The item was out of the scene when the command was deleted, so the command had to delete it,
    // and the QPointer has turned null.
    QVERIFY(!item);
}

void tst_HWDesignCommands::moveReaddsToTheSameColumn()
{
    HWDesignScene scene;
    auto* column = TestColumn::create("Components", ColumnTypes::COMPONENTS, 300, scene.diagram.getLayout().data());
    scene.diagram.getLayout()->addColumn(column);
    column->addItem(scene.u2, false);
    const QPointF oldPosition = scene.u2->scenePos();
    // The item is moved before the command is built, as after a drag by the user. The command is
    // given only the old position, and the test therefore begins with undo.
    scene.u2->setPos(scene.u2->pos() + QPointF(0, 200));
    ComponentItemMoveCommand command(scene.u2, oldPosition, column);
    const QPointF newPosition = scene.u2->scenePos();

    command.undo();
    QCOMPARE(scene.u2->getParentStack(), static_cast<IGraphicsItemStack*>(column));
    // The stored position is compared with wherever the item ended up and not with a fixed point,
    // so the column may arrange its items without breaking the test.
    QCOMPARE(scene.u2->getComponentInstance()->getPosition(), scene.u2->scenePos());
    command.redo();
    QCOMPARE(scene.u2->getParentStack(), static_cast<IGraphicsItemStack*>(column));
    QCOMPARE(scene.u2->getComponentInstance()->getPosition(), scene.u2->scenePos());
    QVERIFY(column->childItems().contains(scene.u2));
    Q_UNUSED(newPosition);
}

// u3 takes the place of u2: its port b is exchanged once, names swap, undo brings all back.
void tst_HWDesignCommands::replaceSwapsNamesPlacesAndConnections()
{
    HWDesignScene scene;
    scene.u3->getComponentModel()->getBusInterfaces()->append(HWFixtures::bus("b", General::SLAVE));
    // The replacing item is u4. Its port has the same name as the port of u2, b, so the connection
    // can pass from one to the other.
    HWComponentItem* replacement = scene.instance("u4", {{"b", General::SLAVE}}, QPointF(900, 100));
    HWConnection* link = joinedConnection(scene, scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "link");
    const QPointF oldPlace = scene.u2->scenePos();
    const QString before = designText(scene.design);

    ReplaceComponentCommand command(scene.u2, replacement, scene.design);
    command.redo();
    QCOMPARE(replacement->scenePos(), oldPlace);
    QCOMPARE(replacement->name(), QString("u2"));
    QCOMPARE(scene.u2->name(), QString("u4"));
    // Either end may hold the port, so the check does not depend on the direction in which the
    // connection was drawn.
    QVERIFY(link->endpoint1() == replacement->getBusPort("b") || link->endpoint2() == replacement->getBusPort("b"));
    QCOMPARE(replacement->getBusPort("b")->pos(), scene.u2->getBusPort("b")->pos());

    command.undo();
    QCOMPARE(replacement->name(), QString("u4"));
    QCOMPARE(scene.u2->name(), QString("u2"));
    QVERIFY(link->endpoint1() == scene.u2->getBusPort("b") || link->endpoint2() == scene.u2->getBusPort("b"));
    // Undoing the port moves stores the ports' places, which the instances did not hold before.
    QStringList restored = sortedDesignLines(designText(scene.design)).filter(QRegularExpression("^(?!.*portPosition)"));
    // The pattern keeps only lines without portPosition, and the sorting ignores the order in
    // which undo puts records back. The rest of the design has to match line for line.
    QCOMPARE(restored, sortedDesignLines(before).filter(QRegularExpression("^(?!.*portPosition)")));
}

// The class is declared in a .cpp file, so its moc file has to be included here, after the class.
QTEST_MAIN(tst_HWDesignCommands)
#include "tst_HWDesignCommands.moc"
