/*
 * Drives the bus interface editing widgets and the bridges model against a component held in
 * memory, and checks both what they show and what ends up in the stored interface. init() builds a
 * new fixture whose library also holds a system bus with two groups and an abstraction with one
 * port for either side. The tests add an interface to that component, build a page on it, act
 * through a widget, model or setter, and compare. The scripted dialogs are reached through a
 * static accessor and so outlive a single test: init() resets them, a test queues its answer
 * before the action that asks, and cleanup() demands that nothing unscripted was requested.
 */
#include "BusInterfaceFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/InterfaceModeSelector.h>
#include <common/VLNVEditor.h>
#include <componenteditor/busInterfaces/BridgesModel.h>
#include <componenteditor/busInterfaces/BusIfGeneralTab.h>
#include <componenteditor/busInterfaces/BusIfInterfaceMonitor.h>
#include <componenteditor/busInterfaces/BusIfInterfaceSystem.h>
#include <componenteditor/busInterfaces/BusInterfaceEditor.h>
#include <componenteditor/busInterfaces/InterfaceModeStack.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <docmodel/component/SlaveInterface.h>
#include <componenteditor/portmaps/PortMapTreeModel.h>
#include <docmodel/definitions/AbstractionDefinition.h>
#include <docmodel/definitions/BusDefinition.h>
#include <docmodel/definitions/PortAbstraction.h>
#include <docmodel/definitions/WireAbstraction.h>
#include <docmodel/definitions/WirePort.h>

#include <docmodel/component/Port.h>
#include <docmodel/component/PortMap.h>

#include <QComboBox>
#include <QPushButton>
#include <QTabWidget>
#include <QDropEvent>
#include <QMimeData>
#include <QtTest>

namespace
{
// init() adds a bus and an abstraction under these two identifiers, and the abstraction names the
// bus as its type.
const VLNV systemBus = TestLibrary::busDefinition("sysbus");
const VLNV sidedAbstraction = TestLibrary::abstractionDefinition("sysbus.absDef");

// A logical port present on one side of the bus only.
QSharedPointer<PortAbstraction> sidedPort(const QString& name, bool onMaster)
{
    auto wire = QSharedPointer<WireAbstraction>::create();
    auto side = QSharedPointer<WirePort>::create();
    side->setDirection(DirectionTypes::IN);
    // One setter runs, so the wire has no WirePort for the other side. That gap is what lets the
    // port map tests tell a tree built for a master from one built for a slave.
    onMaster ? wire->setMasterPort(side) : wire->setSlavePort(side);
    auto port = QSharedPointer<PortAbstraction>::create();
    port->setLogicalName(name);
    port->setWire(wire);
    return port;
}

// A drop follows the drag entering, as in a real drag.
void dropOn(QWidget* target, const VLNV& vlnv)
{
    // The events keep a bare pointer to the data. It can live on the stack because sendEvent()
    // returns only after delivery.
    QMimeData data;
    data.setImageData(QVariant::fromValue(vlnv));
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // QApplication remembers the widget that accepted the drag enter event and hands the drop to
    // that one. Without the event sent above, the drop would have no current target and the editor
    // would not see it.
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
}

VLNVEditor* editorTitled(QWidget* page, const QString& title)
{
    // The comparison is exact, so the title has to be the caption the page gives its editor. The
    // first match wins, and nullptr means that no editor carries the title.
    for (VLNVEditor* editor : page->findChildren<VLNVEditor*>())
    {
        if (editor->title() == title)
        {
            return editor;
        }
    }
    return nullptr;
}
}

// Qt Test runs init() and cleanup() around every data row, not just around every function, so rows
// of one table do not see each other's component.
class tst_BusInterfaceEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void modeSwitching_data();
    void modeSwitching();
    void systemPageReportsUnreadableBusTypes_data();
    void systemPageReportsUnreadableBusTypes();
    void monitorWatchesAMode();
    void openingThePageChangesNothing();
    void droppedBusDefinitionFillsAbstraction_data();
    void droppedBusDefinitionFillsAbstraction();
    void bridgesFollowTheSlaveElement();
    void portMapsFollowTheGeneralTab_data();
    void portMapsFollowTheGeneralTab();
    void refreshOnThePortMapsTabTakesTheCurrentMode();

private:
    QSharedPointer<InterfaceModeStack> stackFor(QSharedPointer<BusInterface> busInterface);

    // Members are destroyed in reverse order of declaration, so the widgets under parent_ go
    // before the component and library they were built on. cleanup() keeps that order by hand.
    QScopedPointer<BusInterfaceFixture> fixture_;
    QScopedPointer<QWidget> parent_;
};

void tst_BusInterfaceEditor::init()
{
    // A failed QVERIFY below makes Qt Test skip the test function, so the tests can take both
    // library additions for granted.
    fixture_.reset(new BusInterfaceFixture());
    auto bus = QSharedPointer<BusDefinition>::create();
    bus->setVlnv(systemBus);
    // The order counts: the monitor test picks index 1 and expects "beta".
    bus->setSystemGroupNames({"alpha", "beta"});
    QVERIFY(fixture_->library.add(bus));
    auto abstraction = QSharedPointer<AbstractionDefinition>::create();
    abstraction->setVlnv(sidedAbstraction);
    abstraction->setBusType(systemBus);
    // MONLY exists on the master side and SONLY on the slave side, so one name in a port map tree
    // is enough to show which side was used.
    abstraction->getLogicalPorts()->append({sidedPort("MONLY", true), sidedPort("SONLY", false)});
    QVERIFY(fixture_->library.add(abstraction));
    auto space = QSharedPointer<AddressSpace>::create();
    space->setName("space");
    fixture_->component->getAddressSpaces()->append(space);
    // Expressions in modeSwitching() are written with these ids, and the same ids are expected
    // back from the decreaseReferences signal.
    fixture_->add("id_a", "a");
    fixture_->add("id_b", "b");
    parent_.reset(new QWidget());
    ScriptedUserDialogs::current().reset();
}

void tst_BusInterfaceEditor::cleanup()
{
    // Catches a dialog that no test scripted, even where the checks of the test itself passed.
    QCOMPARE(ScriptedUserDialogs::current().unexpectedRequests(), 0);
    parent_.reset();
    fixture_.reset();
}

QSharedPointer<InterfaceModeStack> tst_BusInterfaceEditor::stackFor(QSharedPointer<BusInterface> busInterface)
{
    // The shared pointer owns the stack although parent_ is also given as its parent. The pointer
    // has to go first: a destroyed child leaves its parent's list, while a parent destroyed first
    // would delete the stack under the pointer. Callers keep the pointer in a local, which ends
    // before cleanup() resets parent_.
    QSharedPointer<InterfaceModeStack> stack(new InterfaceModeStack(busInterface, fixture_->component,
        fixture_->finder, fixture_->handler(), fixture_->parser, parent_.data()));
    // Loading is finished before the caller attaches its spies, so they count what a later
    // setMode() causes and nothing from the first fill.
    stack->refresh();
    return stack;
}

void tst_BusInterfaceEditor::modeSwitching_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("released");
    QTest::addColumn<QString>("group");

    // One entry per use of an id, not per id: the base address "id_a + id_a" names id_a twice and
    // has to release it twice. The mirrored slave holds id_b in its range and id_a in its remap
    // address, which gives one release for each.
    const QStringList master({"id_a", "id_a"});
    const QStringList mirrored({"id_a", "id_b"});
    QTest::newRow("master to slave") << int(General::MASTER) << int(General::SLAVE) << 1 << master << "";
    QTest::newRow("master to system") << int(General::MASTER) << int(General::SYSTEM) << 2 << master << "default";
    QTest::newRow("master to monitor") << int(General::MASTER) << int(General::MONITOR) << 6 << master << "";
    // INTERFACE_MODE_COUNT stands for the undefined mode here and has a page of its own, index 7.
    QTest::newRow("master to undefined")
        << int(General::MASTER) << int(General::INTERFACE_MODE_COUNT) << 7 << master << "";
    // Both rows that end in a system mode come from a mode without a group, and expect the group
    // "default" to be filled in.
    QTest::newRow("mirrored slave to mirrored system")
        << int(General::MIRROREDSLAVE) << int(General::MIRROREDSYSTEM) << 5 << mirrored << "default";
    // The slave is left without expressions, so leaving it has nothing to release.
    QTest::newRow("slave to master") << int(General::SLAVE) << int(General::MASTER) << 0 << QStringList() << "";
}

void tst_BusInterfaceEditor::modeSwitching()
{
    QFETCH(int, from);
    QFETCH(int, to);
    QSharedPointer<BusInterface> busInterface =
        fixture_->addInterface("bus", General::InterfaceMode(from));
    if (from == General::MASTER)
    {
        // Relies on setInterfaceMode(), called in addInterface(), having made the element for the
        // mode; the pointer is used unchecked.
        busInterface->getMaster()->setAddressSpaceRef("space");
        busInterface->getMaster()->setBaseAddress("id_a + id_a");
    }
    else if (from == General::MIRROREDSLAVE)
    {
        busInterface->getMirroredSlave()->setRange("id_b");
        busInterface->getMirroredSlave()->setRemapAddress("id_a");
    }
    QSharedPointer<InterfaceModeStack> stack = stackFor(busInterface);
    QSignalSpy released(stack.data(), &InterfaceModeStack::decreaseReferences);
    QSignalSpy changed(stack.data(), &InterfaceModeStack::contentChanged);

    stack->setMode(General::InterfaceMode(to));

    QCOMPARE(busInterface->getInterfaceMode(), General::InterfaceMode(to));
    QTEST(stack->currentIndex(), "page");
    QTEST(spiedIds(released), "released");
    // Dropping the old element and making the new one counts as a single change.
    QCOMPARE(changed.count(), 1);
    // Each comparison works both ways: the element of the new mode has to exist, and that of a
    // mode not chosen has to be null.
    QCOMPARE(bool(busInterface->getSlave()), to == General::SLAVE);
    QCOMPARE(bool(busInterface->getMonitor()), to == General::MONITOR);
    // An undefined interface keeps a master element, as a new one has.
    QCOMPARE(bool(busInterface->getMaster()), to == General::MASTER || to == General::INTERFACE_MODE_COUNT);
    // One row starts as a mirrored slave but none ends as one, so a leftover element would show
    // here.
    QCOMPARE(bool(busInterface->getMirroredSlave()), false);
    QTEST(busInterface->getSystem(), "group");
    // The master element kept for an undefined interface must not carry over the old values. Its
    // ids were already released, so a base address still reading "id_a + id_a" would name
    // references that are no longer counted.
    if (to == General::INTERFACE_MODE_COUNT)
    {
        QVERIFY(busInterface->getMaster()->getBaseAddress().isEmpty());
    }
}

void tst_BusInterfaceEditor::systemPageReportsUnreadableBusTypes_data()
{
    QTest::addColumn<VLNV>("busType");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("readable") << systemBus << QStringList() << QStringList({"alpha", "beta"});
    QTest::newRow("missing") << TestLibrary::busDefinition("nowhere")
                             << QStringList({"The selected bus type does not exist in library."}) << QStringList();
    // The identifier is that of an abstraction definition but is labelled as a bus definition. The
    // library therefore finds a document, only of another kind, which has to give a different
    // message from a missing one.
    QTest::newRow("not a bus definition")
        << VLNV(VLNV::BUSDEFINITION, TestLibrary::abstractionDefinition("apb.absDef").toString(), ":")
        << QStringList({"Bus type VLNV was wrong type"}) << QStringList();
    // An empty bus type is not an error to report, although it offers no groups either.
    QTest::newRow("unset") << VLNV() << QStringList() << QStringList();
}

void tst_BusInterfaceEditor::systemPageReportsUnreadableBusTypes()
{
    QFETCH(VLNV, busType);
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::SYSTEM);
    busInterface->setBusType(ConfigurableVLNVReference(busType));
    // The name is neither "alpha" nor "beta", so it matches no offered group even when the bus
    // type can be read. That is why the two checks at the end hold for all four rows.
    busInterface->setSystem("sideband");
    BusIfInterfaceSystem page(General::SYSTEM, fixture_->handler(), busInterface, fixture_->component);
    // The spy covers refresh() and saveModeSpecific() together. A message repeated by the save
    // would make the list longer than the single entry expected.
    QSignalSpy errors(&page, &BusIfInterfaceSystem::errorMessage);

    page.refresh();
    // Saving straight after loading, with no choice made, is the moment at which an empty
    // selection could overwrite the stored group.
    page.saveModeSpecific();

    QTEST(spiedIds(errors), "messages");
    auto* groups = page.findChild<QComboBox*>();
    QStringList offered;
    for (int i = 0; i < groups->count(); ++i)
    {
        offered.append(groups->itemText(i));
    }
    QTEST(offered, "offered");
    // A group that cannot be shown stays as stored.
    QCOMPARE(busInterface->getSystem(), QString("sideband"));
    QVERIFY(!page.isValid());
}

void tst_BusInterfaceEditor::monitorWatchesAMode()
{
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::SLAVE);
    busInterface->setBusType(ConfigurableVLNVReference(systemBus));
    QSharedPointer<InterfaceModeStack> stack = stackFor(busInterface);
    // The switch goes through the stack, so the monitor element is a new one with no watched mode
    // yet.
    stack->setMode(General::MONITOR);
    auto* page = qobject_cast<BusIfInterfaceMonitor*>(stack->page(General::MONITOR));
    QVERIFY(page);
    auto* selector = page->findChild<InterfaceModeSelector*>();
    auto* groups = page->findChild<QComboBox*>(QString(), Qt::FindDirectChildrenOnly);
    // The mode selector is a combo box as well, so a plain lookup may return it. The loop settles
    // on the box that is not a selector.
    for (QComboBox* box : page->findChildren<QComboBox*>())
    {
        if (!qobject_cast<InterfaceModeSelector*>(box))
        {
            groups = box;
        }
    }
    // A watched mode that is not set appears as no selection at all, next to six real choices, and
    // makes the page invalid.
    QCOMPARE(selector->currentIndex(), -1);
    QCOMPARE(selector->count(), 6);
    QVERIFY(!page->isValid());
    QVERIFY(!groups->isEnabled());

    selector->setMode(QStringLiteral("system"));
    QVERIFY(groups->isEnabled());
    QCOMPARE(groups->count(), 2);
    // Index 1 is "beta", the second group that init() gave the bus.
    groups->setCurrentIndex(1);
    QCOMPARE(busInterface->getMonitor()->interfaceMode, General::SYSTEM);
    QCOMPARE(busInterface->getMonitor()->group, QString("beta"));
    QVERIFY(page->isValid());

    // A group means something only while a system mode is watched. Leaving that mode has to clear
    // the stored "beta" and disable the box, and the page is then valid without a group.
    selector->setMode(QStringLiteral("slave"));
    QVERIFY(busInterface->getMonitor()->group.isEmpty());
    QVERIFY(!groups->isEnabled());
    QVERIFY(page->isValid());
}

void tst_BusInterfaceEditor::openingThePageChangesNothing()
{
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::MIRROREDMASTER);
    busInterface->setBusType(ConfigurableVLNVReference(TestLibrary::busDefinition("apb")));
    // The values are set explicitly so that a widget writing its own initial state back during
    // loading would alter them or emit a change.
    busInterface->setEndianness(BusInterface::BIG);
    busInterface->setBitSteering(BusInterface::BITSTEERING_ON);
    busInterface->setConnectionRequired(true);
    busInterface->setBitsInLau("8");

    QScopedPointer<BusInterfaceEditor> page(new BusInterfaceEditor(fixture_->handler(), fixture_->component,
        busInterface, fixture_->finder, fixture_->formatter, fixture_->parser, fixture_->validator(), nullptr));
    // Signals sent by the constructor come too early for this spy. The stored values compared
    // below cover that time too.
    QSignalSpy changed(page.data(), &BusInterfaceEditor::contentChanged);
    page->setProtection(true);
    page->refresh();
    page->show();

    QCOMPARE(changed.count(), 0);
    QCOMPARE(busInterface->getEndianness(), BusInterface::BIG);
    QCOMPARE(busInterface->getBitSteering(), BusInterface::BITSTEERING_ON);
    QCOMPARE(busInterface->getConnectionRequired(), QString("true"));
    // Bit steering means nothing to a mirrored master.
    QComboBox* bitSteering = nullptr;
    // The box is recognised by its contents: three entries, the first of them "on".
    for (QComboBox* box : page->findChildren<QComboBox*>())
    {
        if (box->count() == 3 && box->itemText(0) == "on")
        {
            bitSteering = box;
        }
    }
    QVERIFY(bitSteering);
    // The red text marks a value that does not suit the mode, while the check above shows that the
    // value itself stays stored.
    QCOMPARE(bitSteering->palette().color(QPalette::Text), QColor(Qt::red));
}

void tst_BusInterfaceEditor::droppedBusDefinitionFillsAbstraction_data()
{
    QTest::addColumn<VLNV>("bus");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<VLNV>("abstraction");

    QTest::newRow("one abstraction") << TestLibrary::busDefinition("apb") << false
                                     << TestLibrary::abstractionDefinition("apb.absDef");
    // With two candidates the tab asks one question. After the scripted Close answer, axi.absDef
    // is still expected as the abstraction.
    QTest::newRow("two abstractions") << TestLibrary::busDefinition("axi") << true
                                      << TestLibrary::abstractionDefinition("axi.absDef");
}

void tst_BusInterfaceEditor::droppedBusDefinitionFillsAbstraction()
{
    QFETCH(VLNV, bus);
    QFETCH(bool, asked);
    QFETCH(VLNV, abstraction);
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::SLAVE);
    BusIfGeneralTab tab(fixture_->handler(), busInterface, fixture_->component, fixture_->finder,
        fixture_->formatter, fixture_->parser, parent_.data(), parent_.data());
    tab.refresh();
    QSignalSpy changed(&tab, &BusIfGeneralTab::contentChanged);
    if (asked)
    {
        // The answer has to be queued first, because the drop is handled, question included,
        // before dropOn() returns.
        ScriptedUserDialogs::current().answerButton(QMessageBox::Close);
    }

    dropOn(editorTitled(&tab, "Bus definition"), bus);

    // The conversion to VLNV leaves the identifier to compare, without the element values a
    // configurable reference can carry.
    QCOMPARE(VLNV(busInterface->getBusType()), bus);
    // The test added no abstraction type, so the drop has to create the one entry.
    QCOMPARE(busInterface->getAbstractionTypes()->size(), 1);
    const QSharedPointer<ConfigurableVLNVReference> reference =
        busInterface->getAbstractionTypes()->first()->getAbstractionRef();
    QVERIFY(reference);
    // What was dropped is a bus definition, so the type of the new reference is checked apart from
    // its identifier.
    QCOMPARE(reference->getType(), VLNV::ABSTRACTIONDEFINITION);
    QCOMPARE(VLNV(*reference), abstraction);
    QCOMPARE(tab.getAbsType(), abstraction);
    QVERIFY(changed.count() > 0);
    QCOMPARE(ScriptedUserDialogs::current().requests().size(), asked ? 1 : 0);
}

void tst_BusInterfaceEditor::bridgesFollowTheSlaveElement()
{
    auto first = QSharedPointer<SlaveInterface>::create();
    auto second = QSharedPointer<SlaveInterface>::create();
    auto bridge = QSharedPointer<SlaveInterface::Bridge>::create();
    bridge->masterRef = "cpu";
    second->getBridges()->append(bridge);
    // The model gets a slave element and no component, so it has nothing to look up a master name
    // in: "dma" counts as filled in although no such interface exists.
    BridgesModel model(first);
    QSignalSpy changed(&model, &BridgesModel::contentChanged);

    model.onAddItem(QModelIndex());
    QCOMPARE(first->getBridges()->size(), 1);
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(model.setData(model.index(0, 0), "dma"));
    QCOMPARE(first->getBridges()->first()->masterRef, QString("dma"));
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    // A write under another role than the edit role is refused, even with the same value.
    QVERIFY(!model.setData(model.index(0, 0), "dma", Qt::DisplayRole));
    // Two changes: the added row and the accepted "dma". The refused write adds none.
    QCOMPARE(changed.count(), 2);

    // After refresh() the model has to work on the second element alone. The removal empties that
    // list, while the first keeps its "dma" row.
    model.refresh(second);
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QString("cpu"));
    model.onRemoveItem(model.index(0, 0));
    QVERIFY(second->getBridges()->isEmpty());
    QCOMPARE(first->getBridges()->size(), 1);
}

void tst_BusInterfaceEditor::portMapsFollowTheGeneralTab_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("hidden");

    QTest::newRow("master") << int(General::MASTER) << "MONLY" << "SONLY";
    QTest::newRow("slave") << int(General::SLAVE) << "SONLY" << "MONLY";
    // A monitor has no side of its own; the ports follow the mode it watches, set to slave in the
    // test.
    QTest::newRow("monitor watching slaves") << int(General::MONITOR) << "SONLY" << "MONLY";
}

void tst_BusInterfaceEditor::portMapsFollowTheGeneralTab()
{
    QFETCH(int, mode);
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::InterfaceMode(mode));
    busInterface->setBusType(ConfigurableVLNVReference(systemBus));
    if (mode == General::MONITOR)
    {
        // Has to be set before the page is built, since the test does not call refresh()
        // afterwards.
        busInterface->getMonitor()->interfaceMode = General::SLAVE;
    }
    // The port maps follow the first abstraction type only.
    for (const VLNV& reference : {sidedAbstraction, TestLibrary::abstractionDefinition("apb.absDef")})
    {
        auto abstraction = QSharedPointer<AbstractionType>::create();
        abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(reference));
        busInterface->getAbstractionTypes()->append(abstraction);
    }
    BusInterfaceEditor page(fixture_->handler(), fixture_->component, busInterface, fixture_->finder,
        fixture_->formatter, fixture_->parser, fixture_->validator(), nullptr);
    auto* tree = page.findChild<PortMapTreeModel*>();
    QVERIFY(tree);

    // Changing to the port maps tab is the one step between construction and the checks, so it has
    // to bring the mode and abstraction over from the general tab.
    page.findChild<QTabWidget*>()->setCurrentIndex(1);

    QStringList rows;
    for (int row = 0; row < tree->rowCount(); ++row)
    {
        rows.append(tree->index(row, 0).data().toString());
    }
    QFETCH(QString, shown);
    QFETCH(QString, hidden);
    // filter() looks for a case-sensitive substring, so a row text may hold more than the port
    // name. The rows are printed on failure.
    QVERIFY2(!rows.filter(shown).isEmpty(), qPrintable(rows.join(", ")));
    QVERIFY2(rows.filter(hidden).isEmpty(), qPrintable(rows.join(", ")));
    // Guards against rows from apb.absDef, the second abstraction type.
    QVERIFY(rows.filter("clk").isEmpty());
}

void tst_BusInterfaceEditor::refreshOnThePortMapsTabTakesTheCurrentMode()
{
    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::MASTER);
    busInterface->setBusType(ConfigurableVLNVReference(systemBus));
    auto abstraction = QSharedPointer<AbstractionType>::create();
    abstraction->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>::create(sidedAbstraction));
    busInterface->getAbstractionTypes()->append(abstraction);
    // The names equal those of the logical ports but for case, and the direction matches, so both
    // could be paired. If the page kept the master mode, auto connect would have "monly" to offer
    // for MONLY and the list at the end would differ.
    fixture_->component->getPorts()->append({QSharedPointer<Port>::create("monly", DirectionTypes::IN),
        QSharedPointer<Port>::create("sonly", DirectionTypes::IN)});
    BusInterfaceEditor page(fixture_->handler(), fixture_->component, busInterface, fixture_->finder,
        fixture_->formatter, fixture_->parser, fixture_->validator(), nullptr);
    // The tab has to be open before the mode changes. Opened later, the tab change itself could
    // load the new mode, and refresh() would not be put to the test.
    page.findChild<QTabWidget*>()->setCurrentIndex(1);
    auto* tree = page.findChild<PortMapTreeModel*>();

    // The summary page makes the interface a slave; the editor refreshes the page on its return.
    busInterface->setInterfaceMode(General::SLAVE);
    page.refresh();
    QStringList rows;
    for (int row = 0; row < tree->rowCount(); ++row)
    {
        rows.append(tree->index(row, 0).data().toString());
    }
    // contains() compares whole strings, so the row text has to be exactly the port name.
    QVERIFY2(rows.contains("SONLY") && !rows.contains("MONLY"), qPrintable(rows.join(", ")));

    QPushButton* autoConnect = nullptr;
    for (QPushButton* button : page.findChildren<QPushButton*>())
    {
        if (button->text() == "Auto connect all")
        {
            autoConnect = button;
        }
    }
    QVERIFY(autoConnect);
    QTest::mouseClick(autoConnect, Qt::LeftButton);
    QStringList made;
    for (const QSharedPointer<PortMap>& portMap : *busInterface->getPortMaps())
    {
        // Each map is written as logical->physical, so the comparison covers the number of maps as
        // well as the pairing.
        made << portMap->getLogicalPort()->name + "->" + portMap->getPhysicalPort()->name;
    }
    QCOMPARE(made, QStringList({"SONLY->sonly"}));
}

// The main() made here creates the QApplication that the widgets need.
QTEST_MAIN(tst_BusInterfaceEditor)
#include "tst_BusInterfaceEditor.moc"
