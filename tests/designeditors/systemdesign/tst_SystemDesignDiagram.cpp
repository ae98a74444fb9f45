/*
 * Loads designs into a system design diagram and checks the columns, connections, messages and
 * stored records that result, then the diagram's editing calls and their undo. The loading tests
 * go through open(), which writes a built design to the test library, reads it back and shows it
 * in diagram_; the tests of drawing, naming and draft items build a LoadedDesign of their own
 * instead. Small text helpers turn the scene into strings, so that one comparison covers the
 * order, nesting and state of many items. Expected values are mostly rows of the _data()
 * functions, matched to their tests by column name.
 */
#include "SystemCommandFixtures.h"
#include "designeditors/diagramkit/TestBox.h"

#include "support/ScriptedUserDialogs.h"

#include <designeditors/systemdesign/ApiGraphicsConnection.h>
#include <designeditors/systemdesign/ComGraphicsConnection.h>
#include <designeditors/systemdesign/HWMappingItem.h>
#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWInterfaceItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemColumn.h>
#include <designeditors/systemdesign/SystemDesignDiagram.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <library/LibraryHandler.h>

#include <QSignalSpy>
#include <QtTest>

using namespace SystemDesignFixtures;

namespace
{
// Tests the type before each cast and gives one short text per item. A mapping box lists the
// software it holds, as in "cpu[mapped]", or "gone[]" when empty. A top interface gets "?" while
// its type is undefined and "!" when it is temporary, so "ghost?!" is both.
QString itemText(QGraphicsItem* item)
{
    if (item->type() == HWMappingItem::TYPE)
    {
        auto* box = static_cast<HWMappingItem*>(item);
        QStringList held;
        for (ComponentItem* software : box->heldItems())
        {
            held.append(software->name());
        }
        return box->name() + QLatin1Char('[') + held.join(QLatin1Char(',')) + QLatin1Char(']');
    }
    if (item->type() == SWComponentItem::TYPE)
    {
        return static_cast<SWComponentItem*>(item)->name();
    }
    if (item->type() == SWInterfaceItem::TYPE)
    {
        auto* top = static_cast<SWInterfaceItem*>(item);
        QString text = top->name();
        if (top->getType() == ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED)
        {
            text += QLatin1Char('?');
        }
        if (top->isTemporary())
        {
            text += QLatin1Char('!');
        }
        return text;
    }
    return QStringLiteral("other");
}

// "column: item, item" in layout order, items in stack order.
QStringList columnsText(SystemDesignDiagram& diagram)
{
    // The topmost item comes first, so "left: three, one" means that "three" lies above "one". An
    // empty column keeps its trailing blank, as in "High-level: ", and the expected rows must
    // spell it that way.
    QStringList result;
    for (GraphicsColumn* column : diagram.getLayout()->getColumns())
    {
        QStringList items;
        for (QGraphicsItem* item : column->getItems())
        {
            items.append(itemText(item));
        }
        result.append(column->name() + QStringLiteral(": ") + items.join(QStringLiteral(", ")));
    }
    return result;
}

// "API name: end - end", sorted.
QStringList connectionsText(SystemDesignDiagram& diagram)
{
    QStringList result;
    for (QGraphicsItem* item : diagram.items())
    {
        // The scene also holds boxes, ports and columns; the cast to the common base class keeps
        // connections of both kinds and skips the rest.
        auto* connection = dynamic_cast<GraphicsConnection*>(item);
        if (!connection)
        {
            continue;
        }
        const QString kind = item->type() == ApiGraphicsConnection::TYPE ? QStringLiteral("API") : QStringLiteral("COM");
        // endText() marks an off-page end with "~", while " hidden" is added here from the
        // visibility of the line itself. The two are separate states: a connection can have "~"
        // ends and still be visible.
        result.append(kind + QLatin1Char(' ') + connection->name() + QStringLiteral(": ") +
            endText(connection->endpoint1()) + QStringLiteral(" - ") + endText(connection->endpoint2()) +
            (connection->isVisible() ? QString() : QStringLiteral(" hidden")));
    }
    // The scene's stacking order says nothing about the order of the connections in the design, so
    // sorting makes the result stable.
    result.sort();
    return result;
}
}

// The members from diagram_ to messages_ belong to the design opened last, and open() replaces
// them on each call. Tests that use a LoadedDesign leave them untouched and share just the
// library.
class tst_SystemDesignDiagram : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void load_data();
    void load();
    void defaultColumnsAreStored_data();
    void defaultColumnsAreStored();
    void layoutRecordsAddedForTopInterfaces();
    void offPageRouteDrawnOffPage();
    void connectionWithoutRouteGetsStoredRoute();
    void usedInstanceNamesHardwareFirst();
    void sharedNameResolvesToTopmostBox();
    void addColumnWithUndo();
    void temporaryConnection_data();
    void temporaryConnection();
    void connectionBetween_data();
    void connectionBetween();
    void plainConnectionGetsEmptyCommand();
    void interfaceName_data();
    void interfaceName();
    void newInterfaceSnapsToGrid_data();
    void newInterfaceSnapsToGrid();
    void draftClick_data();
    void draftClick();
    void replacementOfOtherItemsDoesNothing();

private:
    // Loads the design built by the builder; the messages are recorded.
    // Marks the design file keeps no place for are made on the design read back.
    void open(bool onlySW, const DesignBuilder& build, const DesignBuilder& afterRead = DesignBuilder());

    // Declared before the diagram because members are destroyed in reverse order: the diagram goes
    // first, while the library whose handler it was given still exists.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<SystemDesignDiagram> diagram_;
    QSharedPointer<GenericEditProvider> provider_;
    QSharedPointer<Design> design_;
    QStringList messages_;
};

void tst_SystemDesignDiagram::initTestCase()
{
    library_.reset(new TestLibrary);
    addComponents(*library_);
}

// Sets up a fresh undo provider, diagram and message list, sends the design through the library
// and shows what came back. A failed check in here ends open() but not the calling test, which
// then goes on with whatever state was reached.
void tst_SystemDesignDiagram::open(bool onlySW, const DesignBuilder& build, const DesignBuilder& afterRead)
{
    provider_ = QSharedPointer<GenericEditProvider>::create(20);
    diagram_.reset(new SystemDesignDiagram(onlySW, library_->handler(), provider_, nullptr));
    messages_.clear();
    // Must be connected before setDesign(), since the messages the tests look for are sent while
    // the design is loading.
    connect(diagram_.data(), &DesignDiagram::errorMessage, this, [this](const QString& text) { messages_.append(text); });

    // Each design goes through the library's file under a version of its own and is loaded as read back.
    static int written = 0;
    VLNV designVLNV = vlnv(VLNV::DESIGN, onlySW ? "stack.swdesign" : "board.sysdesign");
    // The counter is static because the library lives through all tests. The first design becomes
    // version 1, the next version 2, so no two designs are added under the same VLNV.
    designVLNV.setVersion(QString::number(++written));
    auto design = QSharedPointer<Design>::create(designVLNV);
    build(*design);
    QVERIFY(library_->add(design, QStringLiteral("designs/") + designVLNV.getVersion()));
    // From here on the tests work with the object the handler returns, not with the one that was
    // built. The diagram gets this same object, so what loading adds to the design can be read
    // from design_.
    design_ = library_->handler()->getModel(designVLNV).dynamicCast<Design>();
    QVERIFY(design_);
    // The default argument is an empty builder, which must be skipped. A given one runs before
    // setDesign(), so its marks are already there when the diagram reads the design.
    if (afterRead)
    {
        afterRead(*design_);
    }
    QVERIFY(diagram_->setDesign(topComponent(onlySW ? "stack" : "board"), design_, QSharedPointer<DesignConfiguration>()));
}

// Each row gives a builder and the three texts expected after loading it. The messages are
// compared in the order they were sent, so a row with several also fixes which problem is reported
// first.
void tst_SystemDesignDiagram::load_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<DesignBuilder>("build");
    QTest::addColumn<QStringList>("columns");
    QTest::addColumn<QStringList>("connections");
    QTest::addColumn<QStringList>("messages");

    const QStringList none;
    const QString notFound = QStringLiteral("The SW component '%1' instantiated in the design '%2' was not found in the library");

    // The interfaces come from the top component, not from the empty design. "a" is placed first
    // and "c" on top of it, hence "c, a".
    QTest::newRow("SW design without columns: defaults, top interfaces in the IO column") << true
        << DesignBuilder([](Design&) {})
        << QStringList{"Low-level: ", "Middle-level: ", "High-level: ", "Out: c, a"} << none << none;
    QTest::newRow("system design without columns: two alike") << false << DesignBuilder([](Design&) {})
        << QStringList{"SW Components: ", "SW Components: "} << none << none;
    // Columns are sorted by position, not by the order of their descriptions: "zero" is described
    // last but stands first. With equal positions the newcomer goes before the one already there,
    // so "second" precedes "first".
    QTest::newRow("equal positions: the later description stands left") << false
        << DesignBuilder([](Design& d) {
               addColumn(d, "first", ColumnTypes::COMPONENTS, 1);
               addColumn(d, "second", ColumnTypes::COMPONENTS, 1);
               addColumn(d, "zero", ColumnTypes::COMPONENTS, 0);
           })
        << QStringList{"zero: ", "second: ", "first: "} << none << none;
    // An item placed by its column goes on top of the column.
    QTest::newRow("unplaced instances dealt round the columns") << false
        << DesignBuilder([](Design& d) {
               // The instances take turns: "one" goes left, "two" right, and "three" starts the
               // next round on the left, above "one".
               addColumn(d, "left", ColumnTypes::COMPONENTS, 0);
               addColumn(d, "right", ColumnTypes::COMPONENTS, 1);
               addSW(d, "one", "driver");
               addSW(d, "two", "driver");
               addSW(d, "three", "driver");
           })
        << QStringList{"left: three, one", "right: two"} << none << none;
    // The hardware instance takes the first turn and goes left, so "free" gets the second and goes
    // right. "mapped" names the UUID of "cpu" and is held by that box instead of a column.
    QTest::newRow("HW and SW instances share the counter; mapped SW goes into its box") << false
        << DesignBuilder([](Design& d) {
               addColumn(d, "left", ColumnTypes::COMPONENTS, 0);
               addColumn(d, "right", ColumnTypes::COMPONENTS, 1);
               addHW(d, "cpu", "core");
               addSW(d, "free", "driver");
               addSW(d, "mapped", "driver", "{uuid-cpu}");
           })
        << QStringList{"left: cpu[mapped]", "right: free"} << none << none;
    // x = 300 lies in the second column. "unplaced" still goes into the first one, which shows
    // that an instance with a stored position does not use up a turn.
    QTest::newRow("stored position picks the column under it") << false
        << DesignBuilder([](Design& d) {
               addColumn(d, "left", ColumnTypes::COMPONENTS, 0);
               addColumn(d, "right", ColumnTypes::COMPONENTS, 1);
               addSW(d, "placed", "driver", QString(), QPointF(300, 100));
               addSW(d, "unplaced", "driver");
           })
        << QStringList{"left: unplaced", "right: placed"} << none << none;
    // A broken mapping must not lose the instance: after the message it is placed like an unmapped
    // one.
    QTest::newRow("mapping to an unknown UUID: reported, put in a column") << false
        << DesignBuilder([](Design& d) { addSW(d, "lost", "driver", "{uuid-nowhere}"); })
        << QStringList{"SW Components: lost", "SW Components: "} << none
        << QStringList{"Component with UUID {uuid-nowhere} was not found in the design"};
    // Boxes are drawn even when their component is missing. Hardware is placed first, so "gone"
    // goes left, "absent" right and "blank" left again, on top of "gone". An empty reference is
    // how a draft instance looks and is no error.
    QTest::newRow("missing components: HW and valid SW references reported, empty one not") << false
        << DesignBuilder([](Design& d) {
               addHW(d, "gone", "ghost");
               addSW(d, "absent", "phantom");
               addSW(d, "blank", QString());
           })
        << QStringList{"SW Components: blank, gone[]", "SW Components: absent"} << none
        << QStringList{"The component 'ghost' instantiated in the design 'board.sysdesign' was not found in the library",
               notFound.arg("phantom", "board.sysdesign")};
    // One bad end produces two messages, first about the instance, then about the connection.
    // "good" is listed after "broken" to show that loading goes on past the failure.
    QTest::newRow("connection to a missing instance: two messages, the next still loads") << true
        << DesignBuilder([](Design& d) {
               addSW(d, "drv", "driver");
               addApi(d, "broken", "nobody.uart", "a");
               addApi(d, "good", "drv.uart", "a");
           })
        << QStringList{"Low-level: drv", "Middle-level: ", "High-level: ", "Out: c, a"}
        << QStringList{"API good: drv.uart - a"}
        << QStringList{"Component nobody was not found in the design",
               "Component 'nobody' containing interface 'uart' in connection 'broken' was not found in the design."};
    // Unlike a missing instance, a missing port does not cost the connection: the box exists, so
    // an end can be made on it and the line is drawn to "rx".
    QTest::newRow("connection to a missing port: reported, untyped port made") << true
        << DesignBuilder([](Design& d) {
               addSW(d, "drv", "driver");
               addCom(d, "wire", "drv.rx", "c");
           })
        << QStringList{"Low-level: drv", "Middle-level: ", "High-level: ", "Out: c, a"}
        << QStringList{"COM wire: drv.rx - c"}
        << QStringList{"COM interface 'rx' was not found in the component 'drv'"};
    // The record names "b", which the top component does not have. The interface is drawn anyway,
    // and the "?" in "b?" shows that its type is undefined.
    QTest::newRow("layout record without interface: untyped top interface") << true
        << DesignBuilder([](Design& d) {
               d.getVendorExtensions()->append(
                   QSharedPointer<InterfaceGraphicsData>::create(QStringLiteral("b"), QPointF(), QVector2D()));
           })
        << QStringList{"Low-level: ", "Middle-level: ", "High-level: ", "Out: b?, c, a"} << none << none;
    // The connection names an interface the top component lacks. It gets an undefined type and the
    // temporary mark, giving "ghost?!", and the connection can still end there.
    QTest::newRow("top interface the component lacks: reported, drawn for the design only") << true
        << DesignBuilder([](Design& d) {
               addSW(d, "drv", "driver");
               addApi(d, "up", "drv.uart", "ghost");
           })
        << QStringList{"Low-level: drv", "Middle-level: ", "High-level: ", "Out: ghost?!, c, a"}
        << QStringList{"API up: drv.uart - ghost"}
        << QStringList{"API interface 'ghost' was not found within the top component"};
    // "a" and "c" appear in no column here, yet the connection finds its end at "a". Lookup of top
    // interfaces must therefore not depend on a column holding them.
    QTest::newRow("no column for interfaces: the top interfaces stay in the scene") << true
        << DesignBuilder([](Design& d) {
               addColumn(d, "only", ColumnTypes::COMPONENTS, 0);
               addSW(d, "drv", "driver");
               addApi(d, "up", "drv.uart", "a");
           })
        << QStringList{"only: drv"} << QStringList{"API up: drv.uart - a"} << none;
    QTest::newRow("top-level end in a system design: reported and skipped") << false
        << DesignBuilder([](Design& d) {
               addSW(d, "drv", "driver");
               addApi(d, "up", "drv.uart", "a");
           })
        << QStringList{"SW Components: drv", "SW Components: "} << none
        << QStringList{"Connection 'up' names the top-level interface 'a', which a system design cannot show; the "
                       "connection was not loaded."};
}

void tst_SystemDesignDiagram::load()
{
    QFETCH(bool, onlySW);
    QFETCH(DesignBuilder, build);
    open(onlySW, build);

    // QTEST fetches the expected value from the named column of the current row, so these three
    // need no QFETCH.
    QTEST(columnsText(*diagram_), "columns");
    QTEST(connectionsText(*diagram_), "connections");
    QTEST(messages_, "messages");
    // Loading may add default columns, layout records and routes to the design, but none of that
    // may become a step the user could undo.
    QVERIFY(!provider_->canUndo());
}

void tst_SystemDesignDiagram::defaultColumnsAreStored_data()
{
    QTest::addColumn<bool>("onlySW");
    // Widths and types are parallel lists with one entry per default column, from left to right.
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("types");
    QTest::newRow("SW design") << true << QList<int>{319, 319, 319, 119}
                               << QList<int>{ColumnTypes::COMPONENTS, ColumnTypes::COMPONENTS, ColumnTypes::COMPONENTS,
                                      ColumnTypes::IO};
    QTest::newRow("system design") << false << QList<int>{379, 379}
                                   << QList<int>{ColumnTypes::COMPONENTS, ColumnTypes::COMPONENTS};
}

void tst_SystemDesignDiagram::defaultColumnsAreStored()
{
    QFETCH(bool, onlySW);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, types);
    open(onlySW, [](Design&) {});
    const QList<QSharedPointer<ColumnDesc>> stored = design_->getColumns();
    // Has to come before the loop, which uses the index of the stored columns to read the expected
    // lists.
    QCOMPARE(stored.size(), widths.size());
    for (int i = 0; i < stored.size(); ++i)
    {
        // QCOMPARE needs both sides to have the same type, hence the conversions to int.
        QCOMPARE(int(stored.at(i)->getWidth()), widths.at(i));
        QCOMPARE(int(stored.at(i)->getContentType()), types.at(i));
    }
}

// Starts with a record for "a" alone. Loading must keep it and append one for "c", the other
// interface of the top component, so that both have a place in the design.
void tst_SystemDesignDiagram::layoutRecordsAddedForTopInterfaces()
{
    open(true, [](Design& d) {
        d.getVendorExtensions()->append(
            QSharedPointer<InterfaceGraphicsData>::create(QStringLiteral("a"), QPointF(500, 200), QVector2D(-1, 0)));
    });
    QStringList names;
    for (const QSharedPointer<InterfaceGraphicsData>& record : design_->getInterfaceGraphicsData())
    {
        names.append(record->getName());
    }
    QCOMPARE(names, QStringList({"a", "c"}));
    // The stored place and facing of "a" are kept; "c" is placed by its column.
    SWInterfaceItem* a = nullptr;
    for (QGraphicsItem* item : diagram_->items())
    {
        if (item->type() == SWInterfaceItem::TYPE && static_cast<SWInterfaceItem*>(item)->name() == "a")
        {
            a = static_cast<SWInterfaceItem*>(item);
        }
    }
    QVERIFY(a);
    QCOMPARE(a->getDirection(), QVector2D(-1, 0));
    // The name check above has shown that the first record belongs to "a". Its position must agree
    // with where the item really stands in the scene.
    QCOMPARE(design_->getInterfaceGraphicsData().first()->getPosition(), a->scenePos());
}

// Covers two sources of the off-page state: a stored route with the flag set, and a mark on the
// connection itself. The file keeps no place for the mark, so the second builder sets it after the
// design is read back.
void tst_SystemDesignDiagram::offPageRouteDrawnOffPage()
{
    open(true, [](Design& d) {
        addSW(d, "drv", "driver");
        addSW(d, "peer", "driver");
        auto route = QSharedPointer<ConnectionRoute>::create(QStringLiteral("hidden"));
        route->setOffpage(true);
        d.addRoute(route);
        addCom(d, "hidden", "drv.tx", "c");
        addApi(d, "jumps", "drv.uart", "a");
    }, [](Design& d) { d.getApiConnections().first()->setOffPage(true); });
    // Both connections have off-page ends, but just the one with the off-page route is hidden; the
    // one marked on the connection stays visible.
    QCOMPARE(connectionsText(*diagram_),
        QStringList({"API jumps: ~drv.uart - ~a", "COM hidden: ~drv.tx - ~c hidden"}));
    QCOMPARE(messages_, QStringList());

    GraphicsConnection* hidden = nullptr;
    for (QGraphicsItem* item : diagram_->items())
    {
        if (item->type() == ComGraphicsConnection::TYPE)
        {
            hidden = static_cast<GraphicsConnection*>(item);
        }
    }
    QVERIFY(design_->getRoutes().first()->isOffpage());
    // Toggling must write through to the stored route as well as change the drawing: the flag is
    // cleared and the end loses its "~". The second toggle sets the flag again.
    hidden->toggleOffPage();
    QVERIFY(!design_->getRoutes().first()->isOffpage());
    QCOMPARE(endText(hidden->endpoint1()), QStringLiteral("drv.tx"));
    hidden->toggleOffPage();
    QVERIFY(design_->getRoutes().first()->isOffpage());
}

// A connection loaded without a route gets one in the design, named after the connection. Without
// that record a path drawn later would have nowhere to be stored.
void tst_SystemDesignDiagram::connectionWithoutRouteGetsStoredRoute()
{
    open(true, [](Design& d) {
        addSW(d, "drv", "driver");
        addApi(d, "up", "drv.uart", "a");
    });
    QCOMPARE(design_->getRoutes().size(), 1);
    // The route is taken before the line is changed, so the last check shows that the line writes
    // into this very object and does not put another in its place.
    const QSharedPointer<ConnectionRoute> route = design_->getRoutes().first();
    QCOMPARE(route->name(), QStringLiteral("up"));
    GraphicsConnection* connection = nullptr;
    for (QGraphicsItem* item : diagram_->items())
    {
        if (item->type() == ApiGraphicsConnection::TYPE)
        {
            connection = static_cast<GraphicsConnection*>(item);
        }
    }
    const QList<QPointF> drawn{QPointF(10, 10), QPointF(10, 40), QPointF(60, 40)};
    connection->setRoute(drawn);
    QCOMPARE(route->getRoute(), drawn);
}

// The software instance "twin" is added first but listed last, because hardware names come first.
// The name appears twice, so callers must not expect a list without duplicates.
void tst_SystemDesignDiagram::usedInstanceNamesHardwareFirst()
{
    open(false, [](Design& d) {
        addSW(d, "twin", "driver");
        addHW(d, "twin", "core");
        addHW(d, "cpu", "core");
    });
    QCOMPARE(diagram_->getUsedInstanceNames(), QStringList({"twin", "cpu", "twin"}));
}

// Instance names need not be unique, so a connection that says "twin.uart" fits two boxes. It must
// attach to the one higher in the stacking order.
void tst_SystemDesignDiagram::sharedNameResolvesToTopmostBox()
{
    open(true, [](Design& d) {
        addColumn(d, "left", ColumnTypes::COMPONENTS, 0);
        addColumn(d, "right", ColumnTypes::COMPONENTS, 1);
        addColumn(d, "Out", ColumnTypes::IO, 2);
        addSW(d, "twin", "driver", QString(), QPointF(100, 100));
        addSW(d, "twin", "driver", QString(), QPointF(300, 100));
        addApi(d, "up", "twin.uart", "a");
    });
    QList<QGraphicsItem*> twins;
    // Descending order puts the topmost item first, so the first entry of the list is the box the
    // connection should end at.
    for (QGraphicsItem* item : diagram_->items(Qt::DescendingOrder))
    {
        if (item->type() == SWComponentItem::TYPE)
        {
            twins.append(item);
        }
    }
    QCOMPARE(twins.size(), 2);
    GraphicsConnection* connection = nullptr;
    for (QGraphicsItem* item : diagram_->items())
    {
        connection = connection ? connection : dynamic_cast<GraphicsConnection*>(item);
    }
    QVERIFY(connection);
    // Both sides are compared as QGraphicsItem pointers, since QCOMPARE needs one common type.
    QCOMPARE(static_cast<QGraphicsItem*>(connection->endpoint1()->getOwnerItem()), twins.first());
}

// The design starts with the two default columns. Adding a third must change the layout and the
// design together, and a single undo must take it out of both.
void tst_SystemDesignDiagram::addColumnWithUndo()
{
    open(false, [](Design&) {});
    diagram_->addColumn(QSharedPointer<ColumnDesc>::create(QStringLiteral("extra"), ColumnTypes::COMPONENTS, 0, 379));
    QCOMPARE(diagram_->getLayout()->getColumns().size(), 3);
    QCOMPARE(diagram_->getLayout()->getColumns().last()->type(), SystemColumn::TYPE);
    QCOMPARE(design_->getColumns().size(), 3);
    provider_->undo();
    QCOMPARE(diagram_->getLayout()->getColumns().size(), 2);
    QCOMPARE(design_->getColumns().size(), 2);
}

namespace
{
using SystemCommandFixtures::LoadedDesign;

// The stack with "drv", the draft instances "d1" and "d2" (untyped port "p") and "stack", an
// instance named like the top component.
void drawingStack(Design& design)
{
    addSW(design, "drv", "driver");
    addSW(design, "stack", "driver");
    for (const QString& name : {QStringLiteral("d1"), QStringLiteral("d2")})
    {
        QSharedPointer<SWInstance> draft = addSW(design, name, QString());
        draft->setDraft(true);
        // A draft instance has no packaged component to declare its ports. The stored position is
        // what makes "p" known, and as nothing gives it a type it stays untyped.
        draft->updateApiInterfacePosition("p", QPointF(0, 40));
    }
}

// A plain GraphicsConnection gives "other", so a connection of the wrong class cannot pass for API
// or COM.
QString kindOf(QGraphicsItem* item)
{
    return item->type() == ApiGraphicsConnection::TYPE ? QStringLiteral("API")
        : item->type() == ComGraphicsConnection::TYPE  ? QStringLiteral("COM")
                                                         : QStringLiteral("other");
}
}

void tst_SystemDesignDiagram::temporaryConnection_data()
{
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("kind");
    QTest::newRow("from a COM port") << "drv.tx" << "COM";
    QTest::newRow("from an API port") << "drv.uart" << "API";
    QTest::newRow("from an untyped port") << "d1.p" << "API";
    QTest::newRow("from a COM top interface") << "c" << "COM";
}

// Checks the line shown while the user is still dragging. It runs from the start to the given
// point and takes the kind of the start, API if that is untyped, but is attached to nothing and
// leaves the design unchanged.
void tst_SystemDesignDiagram::temporaryConnection()
{
    QFETCH(QString, start);
    QFETCH(QString, kind);
    LoadedDesign loaded(library_->handler(), true, drawingStack);
    ConnectionEndpoint* from = loaded.end(start);
    QVERIFY(from);
    // The test owns the temporary line. Destroying a graphics item also takes it out of its scene,
    // so nothing remains in the diagram.
    std::unique_ptr<GraphicsConnection> line(loaded.diagram->createConnection(from, QPointF(500, 500)));
    QCOMPARE(kindOf(line.get()), kind);
    QCOMPARE(line->zValue(), 1000.0);
    QVERIFY(!line->endpoint1() && !line->endpoint2());
    QCOMPARE(line->route().first(), from->scenePos());
    QCOMPARE(line->route().last(), QPointF(500, 500));
    QVERIFY(loaded.design->getApiConnections().size() + loaded.design->getComConnections().size() == 0);
}

// The expected record combines name and ends. The name joins the parts of both ends with
// underscores around "to": "drv.tx" and "c" give "drv_tx_to_c". One typed end is enough to decide
// the kind, and two untyped ones give API.
void tst_SystemDesignDiagram::connectionBetween_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("record");

    QTest::newRow("API port to API top interface") << "drv.uart" << "a" << "API" << "drv_uart_to_a: drv.uart - a";
    QTest::newRow("COM port to COM top interface") << "drv.tx" << "c" << "COM" << "drv_tx_to_c: drv.tx - c";
    QTest::newRow("untyped to COM is COM") << "d1.p" << "c" << "COM" << "d1_p_to_c: d1.p - c";
    QTest::newRow("untyped to untyped is API") << "d1.p" << "d2.p" << "API" << "d1_p_to_d2_p: d1.p - d2.p";
    // Decided by the endpoint, not by the instance's name.
    QTest::newRow("port of an instance named like the top") << "a" << "stack.uart" << "API"
        << "stack_uart_to_a: stack.uart - a";
}

// Follows a finished connection in three steps: the line is created, a command is made for it, and
// redo() writes the record. The expected kind selects which list of the design is read.
void tst_SystemDesignDiagram::connectionBetween()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, kind);
    QFETCH(QString, record);
    LoadedDesign loaded(library_->handler(), true, drawingStack);
    GraphicsConnection* line = loaded.diagram->createConnection(loaded.end(from), loaded.end(to));
    QCOMPARE(kindOf(line), kind);
    QSharedPointer<QUndoCommand> command = loaded.diagram->createAddCommandForConnection(line);
    // Creating the line and the command must leave the design alone. The record appears with
    // redo(), so the command can be handed to the undo stack, which calls redo() itself.
    QVERIFY(loaded.design->getApiConnections().isEmpty() && loaded.design->getComConnections().isEmpty());
    command->redo();

    const QStringList recorded = kind == "API"
        ? QStringList{SystemCommandFixtures::recordText(loaded.design->getApiConnections().value(0))}
        : QStringList{SystemCommandFixtures::recordText(loaded.design->getComConnections().value(0))};
    QCOMPARE(recorded, QStringList{record});
    // The route must carry the same name as the connection, since that is how a route is matched
    // to its connection when the design is loaded.
    QCOMPARE(static_cast<SWGraphicsConnection*>(line)->getRouteExtension()->name(), line->name());
    QVERIFY(line->endpoint1() && line->endpoint2());
}

// A connection that is neither API nor COM has no kind of record in the design. The caller still
// gets a usable command, but one without children, so running it forwards and back changes neither
// the design nor the scene.
void tst_SystemDesignDiagram::plainConnectionGetsEmptyCommand()
{
    LoadedDesign loaded(library_->handler(), true, drawingStack);
    auto* line = new GraphicsConnection(loaded.end("drv.uart"), loaded.end("a"), false, "plain", QString(),
        loaded.diagram.get());
    loaded.diagram->addItem(line);
    const QString before = SystemCommandFixtures::designText(loaded.design);
    QSharedPointer<QUndoCommand> command = loaded.diagram->createAddCommandForConnection(line);
    QCOMPARE(command->childCount(), 0);
    command->redo();
    command->undo();
    QCOMPARE(SystemCommandFixtures::designText(loaded.design), before);
    QCOMPARE(line->scene(), loaded.diagram.get());
}

// A name is taken if an API interface, a COM interface or a layout record uses it. The base name
// is tried first, then numbers from 0: with "interface" and "interface_0" in use the result is
// "interface_1".
void tst_SystemDesignDiagram::interfaceName_data()
{
    QTest::addColumn<QStringList>("apiNames");
    QTest::addColumn<QStringList>("comNames");
    QTest::addColumn<QStringList>("records");
    QTest::addColumn<QString>("name");

    const QStringList none;
    QTest::newRow("free base name") << QStringList{"a"} << QStringList{"c"} << none << "interface";
    QTest::newRow("base used by an API interface") << QStringList{"interface"} << none << none << "interface_0";
    QTest::newRow("base and number 0 used") << QStringList{"interface"} << QStringList{"interface_0"} << none
        << "interface_1";
    QTest::newRow("a layout record alone blocks the name") << none << none << QStringList{"interface"} << "interface_0";
    QTest::newRow("names compare with case") << QStringList{"Interface"} << none << none << "interface";
}

void tst_SystemDesignDiagram::interfaceName()
{
    QFETCH(QStringList, apiNames);
    QFETCH(QStringList, comNames);
    QFETCH(QStringList, records);
    QFETCH(QString, name);
    LoadedDesign loaded(library_->handler(), true, [&records](Design& d) {
        for (const QString& record : records)
        {
            d.getVendorExtensions()->append(QSharedPointer<InterfaceGraphicsData>::create(record, QPointF(), QVector2D()));
        }
    });
    QList<QSharedPointer<ApiInterface>> apis;
    for (const QString& apiName : apiNames)
    {
        apis.append(SystemFixtures::api(apiName, DEPENDENCY_PROVIDER));
    }
    // The interfaces are replaced after the design was loaded, so the name has to be worked out
    // from the component as it is at the call, not from what loading found.
    loaded.top->setApiInterfaces(apis);
    QList<QSharedPointer<ComInterface>> coms;
    for (const QString& comName : comNames)
    {
        coms.append(SystemFixtures::com(comName, DirectionTypes::OUT));
    }
    loaded.top->setComInterfaces(coms);
    QCOMPARE(loaded.diagram->createInterfaceName("interface"), name);
}

// Positions snap to steps of 10 and halves go up: 14.9 becomes 10, 15 becomes 20 and 24.9 becomes
// 20 again.
void tst_SystemDesignDiagram::newInterfaceSnapsToGrid_data()
{
    QTest::addColumn<QPointF>("click");
    QTest::addColumn<QPointF>("placed");
    QTest::newRow("below the halves") << QPointF(14.9, 25.1) << QPointF(10, 30);
    QTest::newRow("halves go upwards") << QPointF(15, 25) << QPointF(20, 30);
    QTest::newRow("just below a half goes down") << QPointF(24.9, 44.9) << QPointF(20, 40);
}

void tst_SystemDesignDiagram::newInterfaceSnapsToGrid()
{
    QFETCH(QPointF, click);
    QFETCH(QPointF, placed);
    LoadedDesign loaded(library_->handler(), true, [](Design& d) { addColumn(d, "Out", ColumnTypes::IO, 0); });
    GraphicsColumn* column = loaded.column("Out");
    // The click is moved 200 down into the column. That is a whole number of grid steps, so it
    // does not affect the rounding, and the offset can be subtracted again below: a y of 25.1 must
    // come out as 30.
    const QPointF offset = column->scenePos() + QPointF(0, 200);
    loaded.diagram->addTopLevelInterface(column, offset + click);
    ConnectionEndpoint* added = loaded.end("interface");
    QVERIFY(added);
    QCOMPARE(added->scenePos().y() - offset.y(), placed.y());
    QVERIFY(loaded.provider->canUndo());
    loaded.provider->undo();
    QVERIFY(!loaded.end("interface"));
}

// Targets and results are written "kind:name". An empty result means that the click must add
// nothing and leave nothing to undo.
void tst_SystemDesignDiagram::draftClick_data()
{
    QTest::addColumn<bool>("onlySW");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("added");

    QTest::newRow("packaged instance: nothing") << true << "box:drv" << "";
    QTest::newRow("draft instance: a port") << true << "box:d1" << "port:d1.interface";
    QTest::newRow("mapping box: a draft instance inside") << false << "box:cpu0" << "box:instance_0";
    QTest::newRow("IO column: a top interface") << true << "column:Out" << "top:interface";
    QTest::newRow("column header: nothing") << true << "header:Low" << "";
}

// Turns the target into a point in the scene, clicks there and checks what was added. The same
// item must then vanish on undo and return on redo.
void tst_SystemDesignDiagram::draftClick()
{
    QFETCH(bool, onlySW);
    QFETCH(QString, target);
    QFETCH(QString, added);
    LoadedDesign loaded(library_->handler(), onlySW, [onlySW](Design& d) {
        if (onlySW)
        {
            addColumn(d, "Low", ColumnTypes::COMPONENTS, 0);
            addColumn(d, "Out", ColumnTypes::IO, 1);
            drawingStack(d);
        }
        else
        {
            addHW(d, "cpu0", "core");
        }
    });
    const QString kind = target.section(':', 0, 0);
    // Takes everything after the first colon, so "port:d1.interface" gives "d1.interface", the
    // form in which end() looks up a port.
    const QString name = target.section(':', 1);
    QPointF point;
    if (kind == "box")
    {
        SystemComponentItem* box = loaded.box(name);
        QVERIFY(box);
        // The point is worked out in the box's own coordinates, 20 below its centre, and then
        // mapped to the scene, so it holds wherever loading placed the box.
        point = box->mapToScene(box->rect().center() + QPointF(0, 20));
    }
    else
    {
        GraphicsColumn* column = loaded.column(name);
        // The centre of the column's rectangle counts as its header. A click into the column
        // itself is therefore made 400 further down.
        point = column->mapToScene(column->rect().center() + (kind == "column" ? QPointF(0, 400) : QPointF()));
    }

    loaded.diagram->addDraftItemAt(point);
    QCOMPARE(loaded.provider->canUndo(), !added.isEmpty());
    if (added.isEmpty())
    {
        return;
    }
    const QString addedKind = added.section(':', 0, 0);
    const QString addedName = added.section(':', 1);
    // Looks the item up anew on each call instead of keeping a pointer, because undo takes the
    // item away between the calls.
    auto present = [&]() -> bool {
        if (addedKind == "box")
        {
            SystemComponentItem* box = loaded.box(addedName);
            // Existing is not enough for a new draft instance: it must also be held by the box
            // "cpu0" that was clicked, not stand in the column beside it.
            return box && box->getMappingItem() == loaded.box("cpu0");
        }
        return loaded.end(addedKind == "port" ? addedName : addedName) != nullptr;
    };
    QVERIFY(present());
    loaded.provider->undo();
    QVERIFY(!present());
    loaded.provider->redo();
    QVERIFY(present());
}

// Replacement works between component items. With another kind of item on either side, as the old
// or the new one, no command may reach the undo stack.
void tst_SystemDesignDiagram::replacementOfOtherItemsDoesNothing()
{
    LoadedDesign loaded(library_->handler(), true, drawingStack);
    std::unique_ptr<TestBox> other(TestBox::create("other"));
    loaded.diagram->replaceComponentItem(loaded.box("drv"), other.get());
    loaded.diagram->replaceComponentItem(other.get(), loaded.box("drv"));
    QVERIFY(!loaded.provider->canUndo());
}

QTEST_MAIN(tst_SystemDesignDiagram)

#include "tst_SystemDesignDiagram.moc"
