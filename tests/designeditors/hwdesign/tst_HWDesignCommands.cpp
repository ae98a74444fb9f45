#include "HWDesignScene.h"

#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestEndpoint.h"
#include "designeditors/framework/DesignText.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/hwdesign/AddPhysicalPortCommand.h>
#include <designeditors/hwdesign/AdHocBoundsChangeCommand.h>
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

#include <QPointer>
#include <QtTest>

using namespace HWFixtures;

namespace
{
using Values = QMap<QString, QString>;

QSharedPointer<ComponentInstance> instanceWith(const Values& values)
{
    auto instance = QSharedPointer<ComponentInstance>::create("u9",
        QSharedPointer<ConfigurableVLNVReference>::create(component()->getVlnv()));
    for (auto value = values.cbegin(); value != values.cend(); ++value)
    {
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

HWConnection* joinedConnection(HWDesignScene& scene, ConnectionEndpoint* from, ConnectionEndpoint* to,
    const QString& name)
{
    HWConnection* connection = scene.busConnection(from, to, name);
    connection->connectEnds();
    return connection;
}
}

class tst_HWDesignCommands : public QObject
{
    Q_OBJECT

private slots:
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
};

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
    auto tieOff = QSharedPointer<AdHocConnection>::create("u1_clk_to_tiedValue", QString(), QString(), "1");
    tieOff->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    tieOff->getInternalPortReferences()->first()->setPartSelect(QSharedPointer<PartSelect>::create("0", "0"));
    scene.design->getAdHocConnections()->append(tieOff);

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
        undoable.reset(new PortAddCommand(scene.u2, scene.u2->scenePos() + QPointF(-104, 96)));
    }
    else if (command == "confElements")
    {
        QSharedPointer<ComponentInstance> instance = scene.u1->getComponentInstance();
        instance->getConfigurableElementValues()->append(QSharedPointer<ConfigurableElementValue>::create("8", "w"));
        undoable.reset(new ComponentConfElementChangeCommand(instance, {}, {{"w", "16"}, {"d", "2"}}, {}));
    }
    else
    {
        undoable.reset(new AdHocBoundsChangeCommand(tieOff->getInternalPortReferences()->first(), false, "7"));
    }

    const QString before = designText(scene.design);
    undoable->redo();
    const QString after = designText(scene.design);
    QVERIFY(after != before);
    undoable->undo();
    QCOMPARE(designText(scene.design), before);
    undoable->redo();
    QCOMPARE(designText(scene.design), after);
    QVERIFY(link);
}

void tst_HWDesignCommands::renameRipples()
{
    HWDesignScene scene;
    HWConnection* byDefault = joinedConnection(scene, scene.u1->getBusPort("a"), scene.u3->getBusPort("d"), "");
    const QString defaultName = byDefault->name();
    QVERIFY(defaultName.contains("u1"));
    HWConnection* byUser = joinedConnection(scene, scene.u1->getBusPort("a"), scene.top, "");
    byUser->setName("chosen");
    AdHocConnectionItem* inside =
        scene.adHocConnection(scene.u1->getAdHocPort("clk"), scene.u1->getAdHocPort("rst"), "inside");
    auto tied = QSharedPointer<AdHocConnection>::create("u1_rst_to_tiedValue", QString(), QString(), "0");
    tied->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("rst", "u1"));
    auto tiedOther = QSharedPointer<AdHocConnection>::create("pull", QString(), QString(), "1");
    tiedOther->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    scene.design->getAdHocConnections()->append({tied, tiedOther});
    const QString before = designText(scene.design);

    ComponentChangeNameCommand rename(scene.u1, "u2x", scene.design);
    rename.redo();
    QCOMPARE(scene.u1->name(), QString("u2x"));
    QCOMPARE(byDefault->name(), byDefault->createDefaultName());
    QVERIFY(byDefault->name().contains("u2x"));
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

void tst_HWDesignCommands::packagingCountsTheDocument()
{
    TestDesignTab tab;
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
    packetize.undo();
    QVERIFY(!tab.getRelatedVLNVs().contains(vlnv));
    packetize.redo();
    packetize.redo();
    packetize.undo();
    QVERIFY(tab.getRelatedVLNVs().contains(vlnv));
}

void tst_HWDesignCommands::connectionAddLeavesDesignOnRefusal()
{
    HWDesignScene scene;
    auto* refusing = new TestEndpoint("refusing");
    refusing->setRefusing(true);
    scene.diagram.addItem(refusing);
    refusing->setPos(700, 600);
    auto interconnection = QSharedPointer<Interconnection>(
        new Interconnection("refused", QSharedPointer<ActiveInterface>::create("u2", "b")));
    auto* connection = new HWConnection(scene.u2->getBusPort("b"), refusing, interconnection,
        QSharedPointer<ConnectionRoute>::create("refused"), &scene.diagram);
    QPointer<HWConnection> watch(connection);
    {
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

void tst_HWDesignCommands::portAddKeepsItsPort()
{
    HWDesignScene scene;
    scene.u2->setDraft();
    QPointer<BusPortItem> port;
    {
        PortAddCommand add(scene.u2, scene.u2->scenePos() + QPointF(113, 148));
        add.redo();
        port = scene.u2->getBusPort("bus");
        QVERIFY(port);
        QCOMPARE(port->pos(), QPointF(110, 150));
        add.undo();
        QVERIFY(!port->scene());
        QVERIFY(!scene.u2->getComponentModel()->getBusInterfaceNames().contains("bus"));
        QVERIFY(!scene.u2->getBusInterfacePositions().contains("bus"));
        add.redo();
        QCOMPARE(scene.u2->getBusPort("bus"), port.data());
        QCOMPARE(scene.u2->getBusInterfacePositions().value("bus"), QPointF(110, 150));
        add.undo();
    }
    QVERIFY(port.isNull());

    PortAddCommand done(scene.u2, scene.u2->scenePos() + QPointF(110, 200));
    done.redo();
    QPointer<BusPortItem> kept = scene.u2->getBusPort("bus");
    {
        PortAddCommand dropped(scene.u2, scene.u2->scenePos() + QPointF(110, 250));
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
    add.redo();
    add.undo();
    add.redo();
    QCOMPARE(model->getPorts()->count(extra), 1);

    QSharedPointer<Port> first = model->getPorts()->first();
    DeletePhysicalPortCommand remove(model, first);
    remove.redo();
    QVERIFY(!model->getPorts()->contains(first));
    remove.undo();
    QCOMPARE(model->getPorts()->last(), first);
}

void tst_HWDesignCommands::columnAllowsItems_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<unsigned int>("flags");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("interface, interface column") << "interface" << 1u << true;
    QTest::newRow("interface, component column") << "interface" << 2u << false;
    QTest::newRow("component, interface column") << "component" << 1u << false;
    QTest::newRow("component, component column") << "component" << 2u << true;
    QTest::newRow("channel, channel column") << "channel" << 4u << true;
    QTest::newRow("channel, component column") << "channel" << 2u << false;
    QTest::newRow("draft, bridge column") << "draft" << 8u << true;
    QTest::newRow("draft, interface column") << "draft" << 1u << false;
    QTest::newRow("component, no flags") << "component" << 0u << false;
    QTest::newRow("a port") << "port" << 15u << false;
}

void tst_HWDesignCommands::columnAllowsItems()
{
    QFETCH(QString, item);
    QFETCH(unsigned int, flags);
    QFETCH(bool, allowed);

    HWDesignScene scene;
    GraphicsColumnLayout layout(&scene.diagram);
    HWColumn column(QSharedPointer<ColumnDesc>::create("c", ColumnTypes::COMPONENTS), &layout);
    QCOMPARE(column.type(), QGraphicsItem::UserType + 5);

    QSharedPointer<Component> model = component();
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
    QGraphicsItem* candidate = item == "interface" ? static_cast<QGraphicsItem*>(scene.top)
        : item == "port"                           ? static_cast<QGraphicsItem*>(scene.u1->getBusPort("a"))
                                                   : static_cast<QGraphicsItem*>(&box);
    QCOMPARE(column.isItemAllowed(candidate, flags), allowed);
}

void tst_HWDesignCommands::typesCommand()
{
    HWDesignScene scene;
    BusPortItem* d = scene.u3->getBusPort("d");
    joinedConnection(scene, scene.u1->getBusPort("a"), d, "");
    const VLNV newType = busType("ahb");

    EndPointTypesCommand change(d, newType, VLNV());
    change.redo();
    QCOMPARE(VLNV(d->getBusInterface()->getBusType()), newType);
    QCOMPARE(d->getBusInterface()->getAbstractionTypes()->size(), 1);
    QVERIFY(d->getBusInterface()->getAbstractionTypes()->first()->getAbstractionRef()->isEmpty());
    QVERIFY(d->isTypeLocked());

    change.undo();
    QCOMPARE(VLNV(d->getBusInterface()->getBusType()), busType());
    QCOMPARE(*d->getBusInterface()->getAbstractionTypes()->first()->getAbstractionRef(), abstraction());

    EndPointTypesCommand clear(d, VLNV(), VLNV());
    clear.redo();
    QVERIFY(!d->isTypeLocked());

    EndpointChangeCommand mode(d, General::MIRROREDSLAVE);
    mode.redo();
    QCOMPARE(d->getBusInterface()->getInterfaceMode(), General::MIRROREDSLAVE);
    mode.undo();
    QCOMPARE(d->getBusInterface()->getInterfaceMode(), General::SLAVE);

    auto hierarchical = QSharedPointer<HierInterface>::create("d");
    EndpointNameChangeCommand rename(d, "e", {hierarchical});
    rename.redo();
    QCOMPARE(d->name(), QString("e"));
    QCOMPARE(hierarchical->getBusReference(), QString("e"));
    rename.undo();
    QCOMPARE(hierarchical->getBusReference(), QString("d"));
}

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

    busInterface->getAbstractionTypes()->clear();
    EndPointPortMapCommand withoutList(d, {portMap});
    withoutList.redo();
    QVERIFY(!busInterface->getPortMaps());
}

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

void tst_HWDesignCommands::confElementsRedo_data()
{
    QTest::addColumn<Values>("before");
    QTest::addColumn<Values>("after");
    QTest::addColumn<QStringList>("done");

    QTest::newRow("fewer values drop the rest") << Values({{"a", "1"}, {"b", "2"}}) << Values({{"b", "3"}})
                                                << QStringList({"b=3"});
    QTest::newRow("as many values keep the missing key") << Values({{"a", "1"}}) << Values({{"b", "2"}})
                                                         << QStringList({"a=1", "b=2"});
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
    view->getViewConfigurableElements()->append(QSharedPointer<ConfigurableElementValue>::create("4", "g"));
    ComponentConfElementChangeCommand change(instance, view, after, {{"g", "5"}});
    change.redo();
    QCOMPARE(elementsOf(instance), done);
    QCOMPARE(view->getViewConfigurableElements()->first()->getConfigurableValue(), QString("5"));
    change.undo();
    QCOMPARE(view->getViewConfigurableElements()->first()->getConfigurableValue(), QString("4"));
}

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

QTEST_MAIN(tst_HWDesignCommands)
#include "tst_HWDesignCommands.moc"
