/*
 * Drives the hardware design diagram as a user or a dock would and compares three views of the
 * result: the graphics items in the scene, the design document behind them and the undo history. A
 * test fills the fixture's design and top component, then calls open(), which builds the scene
 * from both and may write defaults and records back into the design. Tests that send mouse input
 * through a view also need a shown window and a diagram mode set before the first press. Each test
 * and each data row works on a fixture of its own, so that documents, items and history start
 * afresh.
 */
#include "HWDiagramFixture.h"

#include "designeditors/docks/ColumnEditDialog.h"
#include "support/SchemaCheck.h"

#include <designeditors/framework/StickyNote.h>
#include <designeditors/hwdesign/AdHocConnectionItem.h>
#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <designeditors/hwdesign/AdHocPortItem.h>
#include <designeditors/hwdesign/AdHocVisibilityChangeCommand.h>
#include <designeditors/hwdesign/EndpointNameChangeCommand.h>
#include <designeditors/hwdesign/HWColumn.h>
#include <designeditors/hwdesign/HWConnection.h>
#include <designeditors/hwdesign/TopAdHocPortIndex.h>

#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QComboBox>
#include <QGraphicsSceneMouseEvent>
#include <QLineEdit>
#include <QMainWindow>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QStatusBar>

Q_DECLARE_METATYPE(ConnectionEndpoint*)
Q_DECLARE_METATYPE(ComponentItem*)
Q_DECLARE_METATYPE(GraphicsConnection*)

namespace
{
// Every component made here has the input clk, a master m and a mirrored master s. The m of one
// instance can therefore be joined to the s of another, while m to m is refused, which the gesture
// rows rely on. The name goes into the VLNV, so two names give two separate components.
QSharedPointer<Component> masterAndMirroredComponent(const QString& name)
{
    auto component = HWFixtures::component({{"clk", DirectionTypes::IN}});
    component->setVlnv(VLNV(VLNV::COMPONENT, "corvena.org", "ip", name, "1.0"));
    component->getBusInterfaces()->append(HWFixtures::bus("m", General::MASTER));
    component->getBusInterfaces()->append(HWFixtures::bus("s", General::MIRROREDMASTER));
    return component;
}

// The names come in the layout's own order, so a comparison with the result checks order as well
// as content.
QStringList columnNames(const HWDesignDiagram& diagram)
{
    QStringList names;
    for (GraphicsColumn* column : diagram.getLayout()->getColumns())
    {
        names.append(column->name());
    }
    return names;
}

// The event goes straight to the scene, without a view and without the press and release that come
// before a real double click. sendEvent is synchronous: whatever the double click sets off, a
// modal dialog included, has finished when this returns.
void doubleClick(QGraphicsScene& scene, const QPointF& point)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMouseDoubleClick);
    event.setScenePos(point);
    event.setButton(Qt::LeftButton);
    event.setButtons(Qt::LeftButton);
    QApplication::sendEvent(&scene, &event);
}

// Gives null when the design holds no ad-hoc positions, and also when what it holds is not a
// CorvenaGroup, so a caller can test the result for "nothing stored".
QSharedPointer<CorvenaGroup> adHocGroup(const Design& design)
{
    return design.getAdHocPortPositions().dynamicCast<CorvenaGroup>();
}
}

// Qt Test runs the private slots as tests. A slot whose name ends in _data runs before its
// namesake and supplies the rows that QFETCH reads there.
class tst_HWDesignDiagram : public QObject
{
    Q_OBJECT

private slots:
    // Runs before each test and each data row. The scripted dialogs are reached through a shared
    // current() object that outlives a fixture, so without the reset an answer or a request count
    // would carry over into the next row.
    void init() { ScriptedUserDialogs::current().reset(); }

    void designWithoutColumnsGetsTheFourDefaultsAndNoUndo();
    void storedColumnsFollowTheirPositionsLaterFirstOnTies();
    void topInterfacesGetRecordsAndSaveWritesOnlyValidItems();
    void instancesAndConnectionsAreLoadedAndMissingOnesReported();
    void selectionEmitsSignalAndHelpPage_data();
    void selectionEmitsSignalAndHelpPage();
    void hiddenTopLevelAdHocPortIsUndoneAndRedone();
    void topLevelAdHocPortsAreFoundAfterEveryChange_data();
    void topLevelAdHocPortsAreFoundAfterEveryChange();
    void offPageLinesFollowTheTopLevelItemsTheyLeave_data();
    void offPageLinesFollowTheTopLevelItemsTheyLeave();
    void connectionDrawnWithTheMouseRecordsOneUndoStep();
    void connectionGestureEndsOrSaysWhy_data();
    void connectionGestureEndsOrSaysWhy();
    void draftClickFollowsTheColumnFlags_data();
    void draftClickFollowsTheColumnFlags();
    void draftClickOnDraftInstanceAddsBusPort();
    void columnDoubleClickKeepsOrSetsTheWidth_data();
    void columnDoubleClickKeepsOrSetsTheWidth();
    void savedDesignPassesTheSchema();
};

void tst_HWDesignDiagram::designWithoutColumnsGetsTheFourDefaultsAndNoUndo()
{
    HWDiagramFixture fixture;
    fixture.open();

    // Both outer columns are named IO, so tests tell them apart by index: column(0) and column(3).
    QCOMPARE(columnNames(fixture.diagram), QStringList({"IO", "Buses", "Components", "IO"}));
    QList<unsigned int> widths;
    for (GraphicsColumn* column : fixture.diagram.getLayout()->getColumns())
    {
        widths.append(column->getColumnDesc()->getWidth());
    }
    QCOMPARE(widths, QList<unsigned int>({119, 319, 319, 119}));
    // The defaults are stored in the design and not just drawn. Opening is no edit, so it must
    // leave no undo step even though it changed the document.
    QCOMPARE(fixture.design->getColumns().size(), 4);
    QVERIFY(!fixture.provider->canUndo());
}

void tst_HWDesignDiagram::storedColumnsFollowTheirPositionsLaterFirstOnTies()
{
    HWDiagramFixture fixture;
    auto right = QSharedPointer<ColumnDesc>::create("right", ColumnTypes::IO);
    right->setPosition(400);
    auto first = QSharedPointer<ColumnDesc>::create("first", ColumnTypes::COMPONENTS, 0, 319);
    auto second = QSharedPointer<ColumnDesc>::create("second", ColumnTypes::COMPONENTS, 0, 319);
    // Stored as right, first, second. Position 400 sends right to the end although it was added
    // first. The other two share a position, and of such a pair the one added later stands in
    // front, which gives second, first, right.
    for (const auto& column : {right, first, second})
    {
        fixture.design->addColumn(column);
    }
    fixture.open();

    QCOMPARE(columnNames(fixture.diagram), QStringList({"second", "first", "right"}));
    // Three columns and not seven: the four defaults are added just when the design has no column
    // of its own.
    QCOMPARE(fixture.design->getColumns().size(), 3);
    QVERIFY(!fixture.provider->canUndo());
}

void tst_HWDesignDiagram::topInterfacesGetRecordsAndSaveWritesOnlyValidItems()
{
    HWDiagramFixture fixture;
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("keep", General::MASTER));
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("gone", General::SLAVE));
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("temporary", General::SLAVE));
    fixture.open();

    // The design was given no graphics records, so the three found here were made by opening, in
    // the order of the component's bus interfaces.
    QStringList recorded;
    for (const auto& record : fixture.design->getInterfaceGraphicsData())
    {
        recorded.append(record->getName());
    }
    QCOMPARE(recorded, QStringList({"keep", "gone", "temporary"}));
    QCOMPARE(fixture.topItem("keep")->parentItem(), static_cast<QGraphicsItem*>(fixture.column(0)));

    BusInterfaceItem* gone = fixture.topItem("gone");
    // The column keeps a list of its items besides the parent link of the graphics scene. The item
    // leaves that list before it is deleted, because the base destructor of a graphics item
    // detaches it from scene and parent but knows nothing of the column's list.
    fixture.column(0)->removeItem(gone);
    delete gone;
    // Temporary on a component already in the library: invalid, not written.
    fixture.topItem("temporary")->setTemporary(true);

    // The component's interface list is made to match the items. Of the three, "gone" has no item
    // any more and "temporary" has an invalid one, so "keep" alone remains.
    fixture.diagram.updateTopComponentInterfaces();
    QCOMPARE(fixture.top->getBusInterfaceNames(), QStringList({"keep"}));
}

void tst_HWDesignDiagram::instancesAndConnectionsAreLoadedAndMissingOnesReported()
{
    HWDiagramFixture fixture;
    fixture.addInstance("u1", masterAndMirroredComponent("cpu"), QPointF(580, 100));
    fixture.addInstance("u2", masterAndMirroredComponent("ram"), QPointF(580, 300));
    // This instance refers to a component that the library does not hold. It still counts as an
    // item below, so that a design with a missing component can be opened and shown whole.
    auto lost = QSharedPointer<ComponentInstance>::create("lost",
        QSharedPointer<ConfigurableVLNVReference>::create(VLNV(VLNV::COMPONENT, "corvena.org", "ip", "none", "1.0")));
    fixture.design->getComponentInstances()->append(lost);
    auto interconnection = QSharedPointer<Interconnection>(new Interconnection("u1_m_to_u2_s",
        QSharedPointer<ActiveInterface>::create("u1", "m")));
    interconnection->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("u2", "s"));
    fixture.design->getInterconnections()->append(interconnection);
    // One end names an instance that the design does not have. The interconnection stays in the
    // document while no line is drawn for it, hence two interconnections but one HWConnection
    // below.
    auto dangling = QSharedPointer<Interconnection>(new Interconnection("dangling",
        QSharedPointer<ActiveInterface>::create("u1", "s")));
    dangling->getActiveInterfaces()->append(QSharedPointer<ActiveInterface>::create("nobody", "s"));
    fixture.design->getInterconnections()->append(dangling);

    // The spy has to exist before open(), since the messages are emitted while the design is being
    // loaded.
    QSignalSpy errors(&fixture.diagram, &DesignDiagram::errorMessage);
    fixture.open();

    QCOMPARE(fixture.countOf<HWComponentItem>(), 3);
    // With default widths of 119, 319 and 319 side by side, the third column covers roughly x 438
    // to 757, so an instance stored at x 580 belongs to column(2).
    QCOMPARE(fixture.instanceItem("u1")->parentItem(), static_cast<QGraphicsItem*>(fixture.column(2)));
    QCOMPARE(fixture.countOf<HWConnection>(), 1);
    // The test stores no route. This one was made during loading, for the line that could be
    // drawn.
    QCOMPARE(fixture.design->getRoutes().size(), 1);
    QStringList messages;
    for (const auto& arguments : errors)
    {
        messages.append(arguments.first().toString());
    }
    QVERIFY(messages.contains("Component none instantiated within design top.design was not found in the library"));
    QVERIFY(messages.contains("Component nobody was not found within design"));
    QVERIFY(!fixture.provider->canUndo());
}

void tst_HWDesignDiagram::selectionEmitsSignalAndHelpPage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("page");

    // An empty kind leaves the item null, which stands for an emptied selection. The sticky note
    // expects the same signal and page: it is an item, but neither a component, an endpoint nor a
    // connection.
    QTest::newRow("nothing") << "" << "clear" << "hwdesign/hwdesign.html";
    QTest::newRow("instance") << "instance" << "component" << "hwdesign/hwinstance.html";
    QTest::newRow("bus port") << "port" << "interface" << "hwdesign/busport.html";
    QTest::newRow("top-level interface") << "top" << "interface" << "hwdesign/busport.html";
    QTest::newRow("ad-hoc port") << "adhoc" << "interface" << "hwdesign/adhocport.html";
    QTest::newRow("bus connection") << "connection" << "connection" << "hwdesign/connection.html";
    QTest::newRow("sticky note") << "note" << "clear" << "hwdesign/hwdesign.html";
}

void tst_HWDesignDiagram::selectionEmitsSignalAndHelpPage()
{
    QFETCH(QString, kind);
    QFETCH(QString, signal);
    QFETCH(QString, page);

    HWDiagramFixture fixture;
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("top", General::MASTER));
    fixture.addInstance("u1", masterAndMirroredComponent("cpu"), QPointF(580, 100));
    // Joins the instance's m to the top-level interface, so that m has a line for the "connection"
    // row to select.
    auto interconnection = QSharedPointer<Interconnection>(new Interconnection("link",
        QSharedPointer<ActiveInterface>::create("u1", "m")));
    interconnection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("top"));
    fixture.design->getInterconnections()->append(interconnection);
    fixture.open();
    HWComponentItem* instance = fixture.instanceItem("u1");
    instance->showAdHocPort("clk");

    QGraphicsItem* item = nullptr;
    if (kind == "instance")
    {
        item = instance;
    }
    else if (kind == "port")
    {
        item = instance->getBusPort("m");
    }
    else if (kind == "top")
    {
        item = fixture.topItem("top");
    }
    else if (kind == "adhoc")
    {
        item = instance->getAdHocPort("clk");
    }
    else if (kind == "connection")
    {
        // value(0) yields a null pointer when the port has no line, so the QVERIFY below reports
        // the failure instead of an out-of-range access.
        item = instance->getBusPort("m")->getConnections().value(0);
    }
    else if (kind == "note")
    {
        item = new StickyNote();
        fixture.diagram.addItem(item);
    }
    if (!kind.isEmpty())
    {
        QVERIFY(item);
    }

    // The signals and the help page are logged in one list, in the order they are emitted.
    // Comparing it with exactly two entries catches a missing signal, an extra one and a page
    // requested before the selection was announced.
    QStringList order;
    connect(&fixture.diagram, &DesignDiagram::clearItemSelection, [&] { order << "clear"; });
    // A failing QCOMPARE in this lambda returns from the lambda alone, not from the test. The
    // entry is then not appended, so the final comparison of the order fails as well.
    connect(&fixture.diagram, &DesignDiagram::componentSelected, [&](ComponentItem* selected) {
        QCOMPARE(static_cast<QGraphicsItem*>(selected), item);
        order << "component";
    });
    connect(&fixture.diagram, &DesignDiagram::interfaceSelected, [&](ConnectionEndpoint* selected) {
        QCOMPARE(static_cast<QGraphicsItem*>(selected), item);
        order << "interface";
    });
    connect(&fixture.diagram, &DesignDiagram::connectionSelected, [&](GraphicsConnection* selected) {
        QCOMPARE(static_cast<QGraphicsItem*>(selected), item);
        order << "connection";
    });
    connect(&fixture.diagram, &DesignDiagram::helpUrlRequested, [&](const QString& url) { order << url; });

    fixture.diagram.onSelected(item);
    QCOMPARE(order, QStringList({signal, page}));
}

void tst_HWDesignDiagram::hiddenTopLevelAdHocPortIsUndoneAndRedone()
{
    HWDiagramFixture fixture;
    fixture.top->getPorts()->append(QSharedPointer<Port>::create("irq", DirectionTypes::OUT));
    // Set before open(), so that loading makes the item and records the visibility in the design.
    fixture.top->getPorts()->last()->setAdHocVisible(true);
    fixture.open();

    auto* item = qobject_cast<AdHocInterfaceItem*>(fixture.diagram.getDiagramAdHocPort("irq"));
    QVERIFY(item);
    QCOMPARE(item->parentItem(), static_cast<QGraphicsItem*>(fixture.column(0)));
    // value() gives false for an absent name, so this checks both that the port is recorded and
    // that it is recorded as visible.
    QVERIFY(fixture.design->getPortAdHocVisibilities().value("irq"));

    // Constructing the command changes nothing by itself here; the first redo() does the hiding.
    // The command is kept out of the provider so that undo and redo can be called on it directly.
    QSharedPointer<QUndoCommand> hide(new AdHocVisibilityChangeCommand(&fixture.diagram, "irq", false));
    hide->redo();
    QVERIFY(!item->isVisible());
    QVERIFY(!fixture.column(0)->getItems().contains(item));
    // irq was the one port with a stored position, so hiding it removes the whole group from the
    // design instead of leaving an empty one behind.
    QVERIFY(!adHocGroup(*fixture.design));

    hide->undo();
    // The same pointer is looked for as before the hiding: undo puts the old item back and does
    // not make a new one, so pointers held elsewhere stay valid through hide and undo.
    QVERIFY(fixture.column(0)->getItems().contains(item));
    QVERIFY(item->isVisible());
    QVERIFY(fixture.design->getPortAdHocVisibilities().value("irq"));

    hide->redo();
    QVERIFY(!fixture.column(0)->getItems().contains(item));
    QVERIFY(fixture.design->getPortAdHocVisibilities().isEmpty());

    // A port the component lacks still gets an item when it is shown.
    fixture.diagram.showAdHocPort("ghost");
    QVERIFY(fixture.diagram.getDiagramAdHocPort("ghost"));
    QVERIFY(fixture.design->getPortAdHocVisibilities().value("ghost"));
}

void tst_HWDesignDiagram::topLevelAdHocPortsAreFoundAfterEveryChange_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed fixes the whole random sequence, so a row that fails can be run again by its name
    // and takes the same steps.
    for (quint32 seed = 1; seed <= 8; ++seed)
    {
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
    }
}

// The docks ask the diagram for the item of every port of the top on each repaint. Whatever
// happens to the items meanwhile (shown and hidden as the ad-hoc visibility dock does, undone,
// redone, renamed, moved to the other column, raised, or all made anew by a reopen), the diagram
// answers as a look through the whole scene does: the topmost item of the name, hidden ones
// included, or none. Last, two items are given one name: which is the topmost follows their moves.
void tst_HWDesignDiagram::topLevelAdHocPortsAreFoundAfterEveryChange()
{
    QFETCH(quint32, seed);
    HWDiagramFixture fixture;
    // Holds every name ever used, not just the current ones. Renames append to it and the old
    // names stay, so that the diagram is also asked for names whose item has moved on and must not
    // answer with a stale pointer.
    QStringList names {"p0", "p1", "p2", "p3", "p4"};
    for (const QString& name : names)
    {
        fixture.top->getPorts()->append(QSharedPointer<Port>::create(name, DirectionTypes::IN));
    }
    fixture.top->getPorts()->first()->setAdHocVisible(true);
    fixture.open();

    QRandomGenerator random(seed);
    // Runs the command first and then hands it to the history, so that the undo and redo steps of
    // the random walk have something to act on.
    auto record = [&fixture](QUndoCommand* made) {
        QSharedPointer<QUndoCommand> command(made);
        command->redo();
        fixture.provider->addCommand(command);
    };
    auto toggle = [&fixture, &record](const QString& name) {
        const bool visible = !fixture.diagram.isPortAdHocVisible(name);
        record(new AdHocVisibilityChangeCommand(&fixture.diagram, name, visible));
        return (visible ? "shown " : "hidden ") + name;
    };
    // Uses the plain look through the scene and not the diagram's own answer, so that a wrong
    // answer cannot influence which items are changed. As that search counts hidden items, the
    // list may hold some too.
    auto shownItems = [&fixture, &names]() {
        QList<HWConnectionEndpoint*> shown;
        for (const QString& name : names)
        {
            if (HWConnectionEndpoint* item = TopAdHocPortIndex::lookUp(fixture.diagram, name))
            {
                shown.append(item);
            }
        }
        return shown;
    };
    // An item whose parent is not a column can only be raised, since it has no column to leave.
    // Otherwise half the calls move it between the two outer columns. The z values are just 0, 1
    // and 2, so that equal heights come up often and the choice of the topmost is tested on ties
    // too.
    auto moveOrRaise = [&fixture, &random](HWConnectionEndpoint* item) -> QString {
        auto* column = dynamic_cast<GraphicsColumn*>(item->parentItem());
        if (column && random.bounded(2) == 0)
        {
            (column == fixture.column(0) ? fixture.column(3) : fixture.column(0))->addItem(item);
            return "moved to the other column";
        }
        // As a drag raises it.
        item->setZValue(random.bounded(3));
        return "raised";
    };
    // Compares pointers, so another item of the same name counts as a mismatch. Returns the first
    // name that differs, or an empty string when all agree.
    auto mismatch = [&fixture, &names]() {
        for (const QString& name : names)
        {
            if (fixture.diagram.getDiagramAdHocPort(name) != TopAdHocPortIndex::lookUp(fixture.diagram, name))
            {
                return name;
            }
        }
        return QString();
    };

    for (int step = 0; step < 150; ++step)
    {
        // Fetched anew at each step: a reopen destroys all items, and a pointer kept from an
        // earlier step would dangle.
        const QList<HWConnectionEndpoint*> shown = shownItems();
        HWConnectionEndpoint* item = shown.isEmpty() ? nullptr : shown.at(random.bounded(shown.size()));
        QString done;
        // Of seven equally likely kinds, 0 and 1 toggle a port, 2 undoes, 3 redoes, 4 renames and
        // 5 moves or raises. Kind 6 reopens one time in four, so 1 step in 28, or about five in
        // the 150. Kinds 4 and 5 do nothing when no item was found, but the answers are still
        // compared.
        const int kind = random.bounded(7);
        if (kind < 2)
        {
            // A port of the top as the dock lists it.
            done = toggle(fixture.top->getPorts()->at(random.bounded(fixture.top->getPorts()->size()))->name());
        }
        else if (kind == 2 || kind == 3)
        {
            kind == 2 ? fixture.provider->undo() : fixture.provider->redo();
            done = kind == 2 ? "undone" : "redone";
        }
        else if (kind == 4 && item)
        {
            // The step number makes the name unique, "r7" at step 7, so no two items share a name
            // in this loop. Shared names are left to the twins below.
            names.append(QStringLiteral("r%1").arg(step));
            record(new EndpointNameChangeCommand(item, names.last(), {}));
            done = "renamed to " + names.last();
        }
        else if (kind == 5 && item)
        {
            done = moveOrRaise(item);
        }
        else if (kind == 6 && random.bounded(4) == 0)
        {
            fixture.open();
            done = "reopened";
        }
        QVERIFY2(mismatch().isEmpty(),
            qPrintable(QStringLiteral("step %1 (%2): port %3").arg(step).arg(done, mismatch())));
    }

    // Starts the second part from newly made items, with no pointers left from the random walk.
    fixture.open();
    QList<HWConnectionEndpoint*> twins;
    for (int port = 0; port < 2; ++port)
    {
        const QString name = fixture.top->getPorts()->at(port)->name();
        if (!fixture.diagram.isPortAdHocVisible(name))
        {
            toggle(name);
        }
        // Both items are fetched before either is renamed. Once they share a name, the diagram
        // answers with the topmost and the other could no longer be reached this way.
        twins.append(fixture.diagram.getDiagramAdHocPort(name));
        QVERIFY(twins.last());
    }
    // Without this entry mismatch() would not ask for the shared name at all.
    names.append("twin");
    for (HWConnectionEndpoint* twin : twins)
    {
        record(new EndpointNameChangeCommand(twin, "twin", {}));
    }
    for (int step = 0; step < 30; ++step)
    {
        const QString done = moveOrRaise(twins.at(random.bounded(2)));
        QVERIFY2(mismatch().isEmpty(), qPrintable(QStringLiteral("twins, step %1 (%2)").arg(step).arg(done)));
    }
}

void tst_HWDesignDiagram::offPageLinesFollowTheTopLevelItemsTheyLeave_data()
{
    QTest::addColumn<int>("lineType");
    QTest::addColumn<bool>("columnMoved");
    QTest::newRow("bus interface moved") << HWConnection::TYPE << false;
    QTest::newRow("bus interface's column moved") << HWConnection::TYPE << true;
    QTest::newRow("ad-hoc port moved") << AdHocConnectionItem::TYPE << false;
    QTest::newRow("ad-hoc port's column moved") << AdHocConnectionItem::TYPE << true;
}

// An off-page line of a top-level item runs from the item's off-page connector. The item is told
// of its moves, its own and its column's, and the connector hears of them through it: the line
// starts where the connector stands after either.
void tst_HWDesignDiagram::offPageLinesFollowTheTopLevelItemsTheyLeave()
{
    QFETCH(int, lineType);
    QFETCH(bool, columnMoved);

    // The instance's master m to the top's bus interface, its clk to the top's shown port pin.
    HWDiagramFixture fixture;
    fixture.addInstance("u1", masterAndMirroredComponent("cpu"), QPointF(580, 100));
    auto wire = QSharedPointer<AdHocConnection>::create("wire");
    wire->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    wire->getExternalPortReferences()->append(QSharedPointer<PortReference>::create("pin"));
    fixture.design->getAdHocConnections()->append(wire);
    // The pin is made visible so that there is a top-level item for the wire to end on.
    auto pin = QSharedPointer<Port>::create("pin", DirectionTypes::IN);
    pin->setAdHocVisible(true);
    fixture.top->getPorts()->append(pin);
    auto link = QSharedPointer<Interconnection>(new Interconnection("link",
        QSharedPointer<ActiveInterface>::create("u1", "m")));
    link->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("top"));
    fixture.design->getInterconnections()->append(link);
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("top", General::MASTER));
    fixture.open();

    GraphicsConnection* line = nullptr;
    for (QGraphicsItem* item : fixture.diagram.items())
    {
        // Keeps the last item of the wanted type. The design has one bus connection and one ad-hoc
        // connection, so the type alone decides which line is taken.
        line = item->type() == lineType ? static_cast<GraphicsConnection*>(item) : line;
    }
    QVERIFY(line);
    line->toggleOffPage();
    QCOMPARE(int(line->getRoutingMode()), 1);
    // An end on an instance has an owner item and a top-level one has none. So if endpoint1 has an
    // owner, the connector is endpoint2, and the other way round. The parent of the connector is
    // the top-level item itself, which the next checks confirm.
    ConnectionEndpoint* connector = line->endpoint1()->getOwnerItem() ? line->endpoint2() : line->endpoint1();
    auto* top = dynamic_cast<ConnectionEndpoint*>(connector->parentItem());
    QVERIFY(top && !top->getOwnerItem());
    QCOMPARE(connector, top->getOffPageConnector());

    // Kept to prove that the connector really moved; if nothing had moved, the comparisons of the
    // route ends would hold without testing anything.
    const QPointF before = connector->scenePos();
    if (columnMoved)
    {
        QGraphicsItem* column = top->parentItem();
        QVERIFY(dynamic_cast<GraphicsColumn*>(column));
        // The item's own position is relative to its column and does not change here, just its
        // place in the scene. The line can follow this case only if the item also hears of its
        // column's moves.
        column->setPos(column->pos() + QPointF(100, 0));
    }
    else
    {
        top->setPos(top->pos() + QPointF(0, 200));
    }
    QVERIFY(connector->scenePos() != before);
    // Both ends are compared, as the moved one may be either endpoint.
    QCOMPARE(line->route().first(), line->endpoint1()->scenePos());
    QCOMPARE(line->route().last(), line->endpoint2()->scenePos());
}

void tst_HWDesignDiagram::connectionDrawnWithTheMouseRecordsOneUndoStep()
{
    HWDiagramFixture fixture;
    fixture.addInstance("u1", masterAndMirroredComponent("cpu"), QPointF(580, 100));
    fixture.addInstance("u2", masterAndMirroredComponent("ram"), QPointF(580, 400));
    fixture.open();
    QVERIFY(fixture.show());
    // The same press and release would select or drag in another mode, so the mode is set before
    // the first click.
    fixture.diagram.setMode(MODE_CONNECT);

    BusPortItem* from = fixture.instanceItem("u1")->getBusPort("m");
    BusPortItem* to = fixture.instanceItem("u2")->getBusPort("s");
    // One click at the start, one at the end.
    fixture.mouse.press(from->scenePos());
    fixture.mouse.release(from->scenePos());
    // The pointer moves with no button held, so the unfinished line follows it between the two
    // clicks.
    fixture.mouse.hover(QPointF(700, 300));
    fixture.mouse.press(to->scenePos());
    fixture.mouse.release(to->scenePos());

    QCOMPARE(fixture.design->getInterconnections()->size(), 1);
    QSharedPointer<Interconnection> interconnection = fixture.design->getInterconnections()->first();
    QCOMPARE(interconnection->getStartInterface()->getComponentReference(), QStringLiteral("u1"));
    QCOMPARE(interconnection->getStartInterface()->getBusReference(), QStringLiteral("m"));
    QCOMPARE(interconnection->getActiveInterfaces()->size(), 1);
    QCOMPARE(interconnection->getActiveInterfaces()->first()->getComponentReference(), QStringLiteral("u2"));
    QVERIFY(!interconnection->name().isEmpty());
    QCOMPARE(interconnection->name(), from->getConnections().value(0)->createDefaultName());
    QCOMPARE(fixture.design->getRoutes().size(), 1);
    // Routes are tied to their interconnection by name, so the two names have to agree for the
    // route to be found again.
    QCOMPARE(fixture.design->getRoutes().first()->name(), interconnection->name());

    QCOMPARE(fixture.provider->canUndo(), true);
    fixture.provider->undo();
    QVERIFY(fixture.design->getInterconnections()->isEmpty());
    QVERIFY(from->getConnections().isEmpty());
    // After a single undo the history is empty: the interconnection, its name and its route belong
    // to one command, and no part of the gesture adds a step of its own.
    QVERIFY(!fixture.provider->canUndo());
}

// Pressing on a port, dragging and releasing on another connects as two clicks do; a line that
// ends nowhere connectable is dropped, and the window's status line says why.
void tst_HWDesignDiagram::connectionGestureEndsOrSaysWhy_data()
{
    QTest::addColumn<bool>("dragged");
    QTest::addColumn<QString>("endInstance");
    QTest::addColumn<QString>("endPort");
    QTest::addColumn<int>("connections");
    QTest::addColumn<QString>("status");

    // An empty endInstance means that the line ends on empty space. In the refused row both ends
    // are masters, u1.m and u2.m. An expected status of "" means that the status line was cleared.
    QTest::newRow("drag released on a valid end") << true << "u2" << "s" << 1 << "";
    QTest::newRow("drag released on empty space")
        << true << "" << "" << 0
        << "No connection was made: the line from u1.m did not end on a port or an interface.";
    QTest::newRow("drag released on an end that refuses it")
        << true << "u2" << "m" << 0 << "No connection was made: u2.m cannot be connected to u1.m.";
    QTest::newRow("second click on empty space")
        << false << "" << "" << 0
        << "No connection was made: the line from u1.m did not end on a port or an interface.";
    QTest::newRow("second click on a valid end") << false << "u2" << "s" << 1 << "";
}

void tst_HWDesignDiagram::connectionGestureEndsOrSaysWhy()
{
    QFETCH(bool, dragged);
    QFETCH(QString, endInstance);
    QFETCH(QString, endPort);
    QFETCH(int, connections);
    QFETCH(QString, status);

    HWDiagramFixture fixture;
    fixture.addInstance("u1", masterAndMirroredComponent("cpu"), QPointF(580, 100));
    fixture.addInstance("u2", masterAndMirroredComponent("ram"), QPointF(580, 400));
    fixture.open();
    // The diagram's view in a window with a status line, as in the program.
    QMainWindow window;
    // The window takes ownership of the view. It is declared after the fixture and so destroyed
    // before it, which means that the view goes before the diagram it shows.
    auto* view = new QGraphicsView(&fixture.diagram);
    view->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    window.setCentralWidget(view);
    // Old text is put there on purpose. With it, the rows that expect an empty status prove that a
    // successful connection clears the line, not merely that it writes nothing.
    window.statusBar()->showMessage("earlier text");
    window.resize(1400, 1000);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    SceneMouse mouse(*view);
    fixture.diagram.setMode(MODE_CONNECT);

    const QPointF from = fixture.instanceItem("u1")->getBusPort("m")->scenePos();
    // The spot at x 350 lies left of both instances, which stand at x 580, and y 700 is well below
    // them, so no port is near.
    const QPointF to = endInstance.isEmpty() ? QPointF(350, 700)
                                             : fixture.instanceItem(endInstance)->getBusPort(endPort)->scenePos();
    mouse.press(from);
    // Both ways start with the press on u1.m. A drag keeps the button down until the far end; two
    // clicks release it at once and reach the end by hovering.
    if (dragged)
    {
        mouse.move(QPointF(700, 300));
        mouse.move(to);
        mouse.release(to);
    }
    else
    {
        mouse.release(from);
        mouse.hover(QPointF(700, 300));
        mouse.hover(to);
        mouse.press(to);
        mouse.release(to);
    }

    QCOMPARE(fixture.design->getInterconnections()->size(), connections);
    QCOMPARE(fixture.countOf<HWConnection>(), connections);
    QCOMPARE(window.statusBar()->currentMessage(), status);
    // A line that was dropped must leave no undo step, or the user's next undo would seem to do
    // nothing.
    QCOMPARE(fixture.provider->canUndo(), connections > 0);
}

void tst_HWDesignDiagram::draftClickFollowsTheColumnFlags_data()
{
    QTest::addColumn<int>("contentType");
    QTest::addColumn<unsigned int>("allowedItems");
    QTest::addColumn<int>("interfaces");
    QTest::addColumn<int>("instances");

    // The column type travels as an int and is cast back in the test, so the enum needs no
    // meta-type declaration. The flags decide the outcome: 1 lets an interface in, 2 a component
    // and 0 neither.
    QTest::newRow("interfaces only: a top-level interface") << int(ColumnTypes::IO) << 1u << 1 << 0;
    QTest::newRow("components only: a draft instance") << int(ColumnTypes::COMPONENTS) << 2u << 0 << 1;
    QTest::newRow("nothing allowed: nothing") << int(ColumnTypes::CUSTOM) << 0u << 0 << 0;
}

void tst_HWDesignDiagram::draftClickFollowsTheColumnFlags()
{
    QFETCH(int, contentType);
    QFETCH(unsigned int, allowedItems);
    QFETCH(int, interfaces);
    QFETCH(int, instances);

    HWDiagramFixture fixture;
    fixture.design->addColumn(QSharedPointer<ColumnDesc>::create("only",
        static_cast<ColumnTypes::ColumnContentType>(contentType), allowedItems, 319));
    fixture.open();
    QVERIFY(fixture.show());
    // Set again after opening, so that the flags of the row are the ones in force at the click,
    // whatever opening the design did with the column.
    fixture.column(0)->getColumnDesc()->setAllowedItems(allowedItems);
    fixture.diagram.setMode(MODE_DRAFT);

    fixture.mouse.press(QPointF(153, 207));
    fixture.mouse.release(QPointF(153, 207));

    QCOMPARE(fixture.countOf<BusInterfaceItem>(), interfaces);
    QCOMPARE(fixture.countOf<HWComponentItem>(), instances);
    QCOMPARE(fixture.provider->canUndo(), interfaces + instances > 0);
    if (interfaces)
    {
        // The interface gets the name "bus" and lands at x 160 although the click was at x 153: it
        // does not simply take over the clicked position.
        QCOMPARE(fixture.topItem("bus")->scenePos().x(), 160.0);
        QCOMPARE(fixture.design->getInterfaceGraphicsData().size(), 1);
    }
    if (instances)
    {
        QCOMPARE(fixture.design->getComponentInstances()->size(), 1);
        // The new instance has to be marked as a draft in the document too, and one undo must take
        // it out again.
        QVERIFY(fixture.design->getComponentInstances()->first()->isDraft());
        fixture.provider->undo();
        QVERIFY(fixture.design->getComponentInstances()->isEmpty());
    }
}

void tst_HWDesignDiagram::draftClickOnDraftInstanceAddsBusPort()
{
    HWDiagramFixture fixture;
    fixture.open();
    QVERIFY(fixture.show());
    fixture.diagram.setMode(MODE_DRAFT);
    fixture.mouse.press(QPointF(600, 200));
    fixture.mouse.release(QPointF(600, 200));
    QCOMPARE(fixture.countOf<HWComponentItem>(), 1);
    auto* draft = static_cast<HWComponentItem*>(fixture.diagram.getInstances().first());

    // Taken from the item's own rectangle, since the draft need not stand exactly where the click
    // was. The point is 2 units inside the right edge and 50 down in item coordinates, so the
    // click hits the instance near its border and not the column behind it.
    const QPointF edge = draft->mapToScene(QPointF(draft->rect().right() - 2, 50));
    fixture.mouse.press(edge);
    fixture.mouse.release(edge);
    QVERIFY(draft->getBusPort("bus"));
    // The port must exist in the component model as well as in the scene; an item alone would not
    // reach the component.
    QCOMPARE(draft->getComponentModel()->getBusInterfaceNames(), QStringList({"bus"}));
}

void tst_HWDesignDiagram::columnDoubleClickKeepsOrSetsTheWidth_data()
{
    QTest::addColumn<QString>("newType");
    QTest::addColumn<unsigned int>("width");

    // The column starts as IO with width 150. Kept as IO it keeps that width; changed to
    // Components it takes 319 and drops the 150.
    QTest::newRow("IO kept: own width") << "IO" << 150u;
    QTest::newRow("to components: 319") << "Components" << 319u;
}

void tst_HWDesignDiagram::columnDoubleClickKeepsOrSetsTheWidth()
{
    QFETCH(QString, newType);
    QFETCH(unsigned int, width);

    HWDiagramFixture fixture;
    fixture.design->addColumn(QSharedPointer<ColumnDesc>::create("ports", ColumnTypes::IO, 0, 150));
    fixture.open();
    QVERIFY(fixture.show());

    // The answer is registered before the double click, because the dialog opens and closes within
    // that call. If no combo box is found, the QVERIFY leaves the lambda before accept().
    ScriptedUserDialogs::current().answerDialog([&](QDialog& dialog) {
        auto* types = dialog.findChild<QComboBox*>();
        QVERIFY(types);
        types->setCurrentText(newType);
        dialog.accept();
    });
    doubleClick(fixture.diagram, QPointF(70, 15));

    QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
    QCOMPARE(fixture.column(0)->getColumnDesc()->getWidth(), width);
    // Holds for both rows: accepting the dialog records a step even when type and width stay as
    // they were.
    QVERIFY(fixture.provider->canUndo());

    // Double clicking an empty spot outside any column does nothing.
    doubleClick(fixture.diagram, QPointF(1100, 600));
    // The count is still 1, so the second double click asked for no dialog.
    QCOMPARE(ScriptedUserDialogs::current().requests().size(), 1);
}

void tst_HWDesignDiagram::savedDesignPassesTheSchema()
{
    SKIP_WITHOUT_SCHEMA();
    HWDiagramFixture fixture;
    fixture.top->getBusInterfaces()->append(HWFixtures::bus("top", General::MASTER));
    fixture.top->getPorts()->append(QSharedPointer<Port>::create("irq", DirectionTypes::OUT));
    fixture.top->getPorts()->last()->setAdHocVisible(true);
    fixture.addInstance("u1", masterAndMirroredComponent("cpu"), QPointF(580, 100));
    auto interconnection = QSharedPointer<Interconnection>(new Interconnection("link",
        QSharedPointer<ActiveInterface>::create("u1", "m")));
    interconnection->getHierInterfaces()->append(QSharedPointer<HierInterface>::create("top"));
    fixture.design->getInterconnections()->append(interconnection);
    // Written after opening, so the XML also covers what opening adds to the design, such as
    // default columns, interface records, routes and port visibilities, and not just what the test
    // put in.
    fixture.open();

    QByteArray xml;
    QXmlStreamWriter writer(&xml);
    DesignWriter().writeDesign(writer, fixture.design);
    QString report;
    // The validator's report becomes the failure message, so that a failing run shows what the
    // schema rejected.
    QVERIFY2(SchemaCheck::validate(xml, &report), qPrintable(report));
}

// Provides a main() with a QApplication, which the views and dialogs need. The moc file is
// included below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(tst_HWDesignDiagram)
#include "tst_HWDesignDiagram.moc"
