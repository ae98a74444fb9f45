/*
 * Builds small designs from the shared dock fixtures, hands one connection to a ConnectionEditor
 * and checks what its child widgets then show. The widgets are looked up by type, since the tests
 * use no accessor of the editor for them. A bus connection is expected to fill the port table, an
 * ad-hoc one the bounds view, and a bare drawn line leaves the dock empty. Where edits matter, the
 * diagram is built with a RecordingProvider, so an edit can be counted as a command and its effect
 * read from the connection or its record. The scene is declared ahead of the dock in each test, so
 * the editor is destroyed while the diagram still exists.
 */
#include "DockScene.h"
#include "support/HeaderTexts.h"

#include <designeditors/docks/ConnectionEditor.h>
#include <designeditors/hwdesign/AdHocInterfaceItem.h>
#include <docmodel/common/CorvenaPlaceholder.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSortFilterProxyModel>
#include <QTableWidget>
#include <QDockWidget>
#include <QtTest>

using namespace DockFixtures;

namespace
{
// Takes the first QTableWidget below the editor, so the lookup is unambiguous only while the
// editor holds a single one.
QTableWidget* portsOf(ConnectionEditor& editor)
{
    return editor.findChild<QTableWidget*>();
}

// QTableWidget derives from QTableView, so a plain findChild for a QTableView could return the
// port table. The cast skips that one and leaves the view with a model of its own. The callers use
// the result unchecked, so a null return would crash the test instead of failing it.
QTableView* boundsTable(ConnectionEditor& editor)
{
    for (QTableView* view : editor.findChildren<QTableView*>())
    {
        if (!qobject_cast<QTableWidget*>(view))
        {
            return view;
        }
    }
    return nullptr;
}

// A dock widget stand-in whose height the editor limits.
struct Dock
{
    // The address of frame goes to the editor's constructor, so frame must stay declared ahead of
    // editor: members are built in declaration order. The library may be null, as in the tests
    // that look up no definition.
    Dock(FakeLibrary* library) : editor(new ConnectionEditor(library, &frame)) {}
    QDockWidget frame;
    ConnectionEditor* editor;
};
}

// The connection dock: the physical ports a bus connection pairs, the bounds of ad-hoc wiring, and
// name and description edits as undo commands.
class tst_ConnectionEditor : public QObject
{
    Q_OBJECT

private slots:
    void portTable_data();
    void portTable();
    void headersAndHierarchy();
    void editsAreCommands();
    void lockedDisablesEdits();
    void boundsEditedThroughTheView();
    void boundsFollowTheNamedEndpoint();
    void destroyedConnectionEmptiesTheDock();
    void connectionWithoutEndShowsNothing();
};

// An empty range list stands for a port map without a logical range, and an empty cells list for a
// table without rows. The red column holds the expected mark of the left and the right cell.
void tst_ConnectionEditor::portTable_data()
{
    QTest::addColumn<QStringList>("range1");
    QTest::addColumn<QStringList>("range2");
    QTest::addColumn<QString>("physical2");
    QTest::addColumn<QStringList>("partSelect2");
    QTest::addColumn<int>("definition");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QList<bool>>("red");

    const QStringList none;
    // definition: 0 none, 1 the logical port on both sides, 2 on the master side only.
    QTest::newRow("same logical range") << QStringList{"7", "0"} << QStringList{"7", "0"} << "b" << none << 1
                                        << QStringList{"a[7..0]", "b[7..0]"} << QList<bool>{false, false};
    // Bits 7..0 of a and 3..0 of c share 3..0, so the eight bit port a is listed as a[3..0] and
    // both sides match.
    QTest::newRow("narrowed to the overlap") << QStringList{"7", "0"} << QStringList{"3", "0"} << "c" << none << 1
                                             << QStringList{"a[3..0]", "c[3..0]"} << QList<bool>{false, false};
    // 7..4 and 3..0 have no bit in common, so the pair is dropped instead of being listed in red.
    QTest::newRow("no overlap, no row") << QStringList{"7", "4"} << QStringList{"3", "0"} << "c" << none << 1
                                        << QStringList() << QList<bool>();
    QTest::newRow("known in one mode only") << QStringList{"7", "0"} << QStringList{"7", "0"} << "b" << none << 2
                                            << QStringList{"a[7..0]", "b[7..0]"} << QList<bool>{true, true};
    QTest::newRow("no definition") << QStringList{"7", "0"} << QStringList{"7", "0"} << "b" << none << 0
                                   << QStringList{"a[7..0]", "b[7..0]"} << QList<bool>{true, true};
    // Component 2 has no port named ghost, so its bounds can come only from the part select 7..0.
    // Only that side turns red: a exists and the widths agree.
    QTest::newRow("port missing on one side") << none << none << "ghost" << QStringList{"7", "0"} << 1
                                              << QStringList{"a[7..0]", "ghost[7..0]"} << QList<bool>{false, true};
    // Without logical ranges both ports keep their own bounds. Eight bits against four marks both
    // cells, as neither side alone is at fault.
    QTest::newRow("widths differ") << none << none << "c" << none << 1
                                   << QStringList{"a[7..0]", "c[3..0]"} << QList<bool>{true, true};
    // The bounds WIDTH and zero do not parse as numbers and are shown as 0, which makes n one bit
    // wide against the eight of a.
    QTest::newRow("bounds that are no numbers") << none << none << "n" << none << 1
                                                << QStringList{"a[7..0]", "n[0..0]"} << QList<bool>{true, true};
}

void tst_ConnectionEditor::portTable()
{
    QFETCH(QStringList, range1);
    QFETCH(QStringList, range2);
    QFETCH(QString, physical2);
    QFETCH(QStringList, partSelect2);
    QFETCH(int, definition);
    QFETCH(QStringList, cells);
    QFETCH(QList<bool>, red);

    HWDesignScene scene;
    FakeLibrary library;
    // With definition 0 the library stays empty, so the editor finds nothing for the bus type and
    // the row is expected in red.
    if (definition != 0)
    {
        library.add(DockFixtures::definition({"DATA"}, definition == 1));
    }
    auto component1 = scene.u1->getComponentModel();
    component1->getPorts()->append(wire("a", "7", "0"));
    // value() with a default turns an empty range list into null strings, where an index into the
    // list would assert.
    component1->getBusInterface("a")->getPortMaps()->append(
        portMap("DATA", "a", range1.value(0, QString()), range1.value(1, QString())));
    auto component2 = scene.u2->getComponentModel();
    component2->getPorts()->append(wire("b", "7", "0"));
    component2->getPorts()->append(wire("c", "3", "0"));
    component2->getPorts()->append(wire("n", "WIDTH", "zero"));
    auto map2 = portMap("DATA", physical2, range2.value(0, QString()), range2.value(1, QString()));
    if (!partSelect2.isEmpty())
    {
        // Only the row with the missing port sets a part select. The other rows leave the physical
        // port without one, so that their bounds come from the component's port.
        map2->getPhysicalPort()->partSelect = QSharedPointer<PartSelect>::create(partSelect2[0], partSelect2[1]);
    }
    component2->getBusInterface("b")->getPortMaps()->append(map2);
    // A tie-off pairs with nothing.
    component2->getBusInterface("b")->getPortMaps()->append(portMap("DATA", QString()));

    HWConnection* connection = scene.busConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "a_b");
    Dock dock(&library);
    dock.editor->setConnection(connection, &scene.diagram);

    QTableWidget* table = portsOf(*dock.editor);
    // The second map of component 2 carries the same logical name but an empty physical one. A
    // count of 1 therefore also proves that it added no row.
    QCOMPARE(table->rowCount(), cells.isEmpty() ? 0 : 1);
    // A sorting QTableWidget may move a row while its cells are being set, so code that fills one
    // usually switches sorting off. This checks that it is on again afterwards. With one row at
    // most, the index 0 used below is not affected by the order.
    QVERIFY(table->isSortingEnabled());
    for (int column = 0; column < cells.size(); ++column)
    {
        QCOMPARE(table->item(0, column)->text(), cells.at(column));
        // An item without a foreground of its own also passes as black, because a default QBrush
        // carries that colour.
        QCOMPARE(table->item(0, column)->foreground().color(), red.at(column) ? QColor(Qt::red) : QColor(Qt::black));
    }
}

// A connection to an interface of the top component has no name or description to edit here: both
// fields are hidden and a label shows the text instead. The column headers name the two sides, the
// instance u1 and the top level dut.
void tst_ConnectionEditor::headersAndHierarchy()
{
    HWDesignScene scene;
    HWConnection* toTop = scene.busConnection(scene.u1->getBusPort("a"), scene.top, "a_top");
    Dock dock(nullptr);
    dock.editor->setConnection(toTop, &scene.diagram);

    QTableWidget* table = portsOf(*dock.editor);
    QCOMPARE(table->horizontalHeaderItem(0)->text(), QString("u1"));
    QCOMPARE(table->horizontalHeaderItem(1)->text(), QString("dut"));
    // isHidden() reports an explicit hide even though the dock is never shown. isVisible() would
    // be false for all these widgets and prove nothing.
    QVERIFY(!table->isHidden());
    QVERIFY(dock.editor->findChild<QLineEdit*>()->isHidden());
    QVERIFY(dock.editor->findChild<QPlainTextEdit*>()->isHidden());
    QVERIFY(boundsTable(*dock.editor)->isHidden());
    // 16777215 is Qt's QWIDGETSIZE_MAX, the value of a widget without a height limit. The empty
    // dock is held at 20 instead.
    QCOMPARE(dock.frame.maximumHeight(), 16777215);

    const QStringList labels = [&] {
        QStringList texts;
        for (QLabel* label : dock.editor->findChildren<QLabel*>())
        {
            texts << label->text();
        }
        return texts;
    }();
    QVERIFY(labels.contains("a - top"));
}

// Checks that typing and renaming go through the diagram's edit provider. The scene's own diagram
// is not used for the connection, because the provider has to be given when a diagram is
// constructed.
void tst_ConnectionEditor::editsAreCommands()
{
    HWDesignScene scene;
    auto provider = QSharedPointer<RecordingProvider>::create();
    TestDiagram diagram(nullptr, provider, nullptr);
    HWComponentItem* u1 = scene.u1;
    // removeItem() hands ownership to the caller and addItem() passes it on, so from here the
    // second diagram owns both components.
    scene.diagram.removeItem(u1);
    scene.diagram.removeItem(scene.u2);
    diagram.addItem(u1);
    diagram.addItem(scene.u2);
    auto* connection = new HWConnection(u1->getBusPort("a"), scene.u2->getBusPort("b"),
        QSharedPointer<Interconnection>(new Interconnection("a_b", QSharedPointer<ActiveInterface>::create("u1", "a"))),
        QSharedPointer<ConnectionRoute>::create("a_b"), &diagram);
    diagram.addItem(connection);

    Dock dock(nullptr);
    dock.editor->setConnection(connection, &diagram);
    // Filling the fields from the connection must not count as editing. Otherwise selecting a
    // connection would already change the design.
    QVERIFY(provider->commands.isEmpty());

    auto* description = dock.editor->findChild<QPlainTextEdit*>();
    QTest::keyClicks(description, "abc");
    // Each key press in the description is a command of its own, so three letters give three. The
    // connection holds the text at once, which shows that the commands were also carried out.
    QCOMPARE(provider->commands.size(), 3);
    QCOMPARE(connection->description(), QString("abc"));

    // Leaving the name field unchanged is no command: it would mark the design changed.
    auto* name = dock.editor->findChild<QLineEdit*>();
    const QString before = name->text();
    emit name->editingFinished();
    QCOMPARE(provider->commands.size(), 3);
    QCOMPARE(connection->name(), before);
    // setText() does not emit editingFinished, and no focus change or Return key occurs in this
    // unshown dock, so the signal is emitted by hand.
    name->setText("renamed");
    emit name->editingFinished();
    QCOMPARE(provider->commands.size(), 4);
    QCOMPARE(connection->name(), QString("renamed"));
    // The rename must carry the description along unchanged and not reset it.
    QCOMPARE(connection->description(), QString("abc"));
}

void tst_ConnectionEditor::lockedDisablesEdits()
{
    HWDesignScene scene;
    HWConnection* connection = scene.busConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "a_b");
    // The protection is set before the connection is handed over, so the editor meets a diagram
    // that is already locked.
    scene.diagram.setProtection(true);
    Dock dock(nullptr);
    dock.editor->setConnection(connection, &scene.diagram);

    auto* name = dock.editor->findChild<QLineEdit*>();
    QVERIFY(!name->isHidden());
    QVERIFY(!name->isEnabled());
    QVERIFY(!dock.editor->findChild<QPlainTextEdit*>()->isEnabled());
    // The bounds view is disabled although a bus connection keeps it hidden: the lock applies
    // whichever part of the dock is showing.
    QVERIFY(!boundsTable(*dock.editor)->isEnabled());
    QVERIFY(boundsTable(*dock.editor)->isHidden());
}

// Joins the clk ports of two instances and edits through the model the view uses, so that a proxy
// in between is tested as well. Column 0 is the port name, columns 1 and 2 are the left and right
// bound.
void tst_ConnectionEditor::boundsEditedThroughTheView()
{
    HWDesignScene scene;
    auto provider = QSharedPointer<RecordingProvider>::create();
    TestDiagram diagram(nullptr, provider, nullptr);
    scene.diagram.removeItem(scene.u1);
    diagram.addItem(scene.u1);
    HWComponentItem* u4 = scene.instance("u4", {}, QPointF(500, 100), {"clk"});
    scene.diagram.removeItem(u4);
    diagram.addItem(u4);
    // Set before the dock reads the port: neither reference has a part select, so the view falls
    // back to this bound and shows 3 in the first row.
    scene.u1->getComponentModel()->getPort("clk")->setLeftBound("3");
    auto record = QSharedPointer<AdHocConnection>::create("clk_clk");
    record->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    record->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u4"));
    auto* connection = new AdHocConnectionItem(scene.u1->getAdHocPort("clk"), u4->getAdHocPort("clk"), record,
        QSharedPointer<ConnectionRoute>::create("clk_clk"), &diagram);
    diagram.addItem(connection);

    Dock dock(nullptr);
    dock.editor->setConnection(connection, &diagram);
    QTableView* view = boundsTable(*dock.editor);
    QVERIFY(!view->isHidden());
    QVERIFY(portsOf(*dock.editor)->isHidden());
    QAbstractItemModel* model = view->model();
    QCOMPARE(model->rowCount(), 2);
    QCOMPARE(model->headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(model->index(0, 1).data().toString(), QString("3"));

    // Bounds are text and may be expressions, so WIDTH-1 is accepted and shown as typed.
    QVERIFY(model->setData(model->index(0, 1), "WIDTH-1"));
    QVERIFY(model->setData(model->index(1, 2), "2"));
    QCOMPARE(provider->commands.size(), 2);
    QCOMPARE(model->index(0, 1).data().toString(), QString("WIDTH-1"));
    // The edit in row 1 must reach the second reference of the record. Until then that reference
    // was built with a port and an instance name only.
    QCOMPARE(record->getInternalPortReferences()->at(1)->getPartSelect()->getRightRange(), QString("2"));
    // The name column refuses the edit, and a refused edit must leave no command behind.
    QVERIFY(!model->setData(model->index(0, 0), "renamed"));
    QCOMPARE(provider->commands.size(), 2);

    // In a dock as narrow as a laptop's, the bounds' headers show whole and the port names' one
    // ends in "…", each whole in its tool tip.
    dock.frame.setWidget(dock.editor);
    dock.frame.resize(260, 600);
    dock.frame.show();
    // Header sections get their final widths only once the window is laid out and shown, so
    // measuring earlier would test default sizes.
    QVERIFY(QTest::qWaitForWindowExposed(&dock.frame));
    QVERIFY2(cutHeaderTexts(*view->horizontalHeader()).isEmpty(),
        qPrintable(cutHeaderTexts(*view->horizontalHeader()).join('\n')));
    for (int column : {1, 2})
    {
        const QString title = model->headerData(column, Qt::Horizontal).toString();
        // A section at least as wide as its size hint shows its title uncut.
        QVERIFY2(view->columnWidth(column) >= view->horizontalHeader()->sectionSizeHint(column), qPrintable(title));
        QCOMPARE(model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString(), title);
    }
}

// A connection drawn from a top-level port lists the instance's reference first: each row shows
// the bounds of the port its reference names.
void tst_ConnectionEditor::boundsFollowTheNamedEndpoint()
{
    // The connection starts at the top-level port while the record lists clk first. Pairing rows
    // with endpoints by position would give clk the bound 9 of sys_clk, so the row must be matched
    // by name.
    HWDesignScene scene;
    scene.u1->getComponentModel()->getPort("clk")->setLeftBound("3");
    auto topPort = wire("sys_clk", "9", "0");
    scene.topComponent->getPorts()->append(topPort);
    auto data = QSharedPointer<CorvenaPlaceholder>::create("corvena:adHocVisible");
    auto* top = new AdHocInterfaceItem(scene.topComponent, topPort, data);
    scene.diagram.addItem(top);

    auto record = QSharedPointer<AdHocConnection>::create("top_clk");
    auto* connection = new AdHocConnectionItem(top, static_cast<HWConnectionEndpoint*>(scene.u1->getAdHocPort("clk")),
        record, QSharedPointer<ConnectionRoute>::create("top_clk"), &scene.diagram);
    scene.diagram.addItem(connection);
    // As a loaded record stores them, with a reference no endpoint of the connection carries.
    record->getInternalPortReferences()->clear();
    record->getExternalPortReferences()->clear();
    record->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("clk", "u1"));
    record->getExternalPortReferences()->append(QSharedPointer<PortReference>::create("sys_clk"));
    record->getInternalPortReferences()->append(QSharedPointer<PortReference>::create("rst", "elsewhere"));

    Dock dock(nullptr);
    dock.editor->setConnection(connection, &scene.diagram);
    // Reads the source model behind the proxy, so the rows come in the model's own order and not
    // in a sorted one.
    QAbstractItemModel* model = qobject_cast<QSortFilterProxyModel*>(boundsTable(*dock.editor)->model())->sourceModel();
    QCOMPARE(model->rowCount(), 3);
    QCOMPARE(model->index(0, 0).data().toString(), QString("clk"));
    QCOMPARE(model->index(0, 1).data().toString(), QString("3"));
    // Internal references come ahead of external ones, so rst takes row 1 although it was appended
    // after sys_clk. No endpoint carries it, so its bound is null and not borrowed from another
    // port.
    QCOMPARE(model->index(1, 0).data().toString(), QString("rst"));
    QVERIFY(model->index(1, 1).data().isNull());
    QCOMPARE(model->index(2, 0).data().toString(), QString("sys_clk (external)"));
    QCOMPARE(model->index(2, 1).data().toString(), QString("9"));
}

void tst_ConnectionEditor::destroyedConnectionEmptiesTheDock()
{
    HWDesignScene scene;
    HWConnection* connection = scene.busConnection(scene.u1->getBusPort("a"), scene.u2->getBusPort("b"), "a_b");
    Dock dock(nullptr);
    dock.editor->setConnection(connection, &scene.diagram);
    QVERIFY(!portsOf(*dock.editor)->isHidden());

    // The connection is deleted without a call to the editor, which has to notice by itself and
    // drop back to the empty state.
    delete connection;
    QVERIFY(portsOf(*dock.editor)->isHidden());
    QCOMPARE(dock.frame.maximumHeight(), 20);
    // A refresh after the deletion must not reach for the connection that is gone.
    dock.editor->refresh();
    QVERIFY(portsOf(*dock.editor)->isHidden());
}

void tst_ConnectionEditor::connectionWithoutEndShowsNothing()
{
    HWDesignScene scene;
    // A line drawn between two points, with no endpoint at either side. It lives on the stack
    // between scene and dock, so it outlives the editor and is gone before the diagram.
    GraphicsConnection drawn(QPointF(0, 0), QVector2D(1, 0), QPointF(50, 0), QVector2D(-1, 0), &scene.diagram);
    Dock dock(nullptr);
    dock.editor->setConnection(&drawn, &scene.diagram);
    QVERIFY(portsOf(*dock.editor)->isHidden());
    QVERIFY(dock.editor->findChild<QLineEdit*>()->isHidden());
    QCOMPARE(dock.frame.maximumHeight(), 20);
}

// Supplies main() with an application object, which the widgets need. The moc output is included
// below it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ConnectionEditor)

#include "tst_ConnectionEditor.moc"
