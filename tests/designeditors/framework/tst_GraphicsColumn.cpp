/*
 * Exercises a diagram column by itself and inside a layout: its look, which items it accepts,
 * where it places them, and how mouse drags resize it, move it or carry items between columns. The
 * tests fill a ColumnScene with kit boxes or small local items and compare positions in plain
 * numbers. Two facts explain many of them: a width of 199 puts the next column at 200, and items
 * stand at half the width rounded to the grid. Mouse tests show the scene before sending events
 * and check undo through the diagram's edit provider.
 */
#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestEndpoint.h"
#include "designeditors/diagramkit/TestStackBox.h"

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <designeditors/framework/VCollisionLayout.h>

#include <QGraphicsTextItem>
#include <QtTest>

namespace
{
QGraphicsTextItem* labelOf(GraphicsColumn* column)
{
    for (QGraphicsItem* child : column->childItems())
    {
        if (auto* label = dynamic_cast<QGraphicsTextItem*>(child))
        {
            return label;
        }
    }
    return nullptr;
}

// An interface of an IO column: any item that is no kit box.
QGraphicsRectItem* interfaceItem()
{
    auto* item = new QGraphicsRectItem(-20, 0, 40, 40);
    // A pen would widen the bounding rectangle by half its width on each side; without one the
    // item measures exactly 40 by 40.
    item->setPen(Qt::NoPen);
    return item;
}

// A top-level interface as the design editors draw one: it rounds its place to the grid and notes
// where the scene last told it that it stands, as its record does.
class PlacedInterface : public TestEndpoint
{
public:
    explicit PlacedInterface(qreal height) : TestEndpoint(QStringLiteral("p"))
    {
        // The shape is centred on the item's position: a height of 20 at y 60 covers 50 to 70.
        setPolygon(QPolygonF(QRectF(-10, -height / 2, 20, height)));
        // Qt sends these position changes to itemChange() only for items with the two flags;
        // without them nothing would be rounded and noticed would stay at (0, 0).
        setFlag(ItemSendsGeometryChanges);
        setFlag(ItemSendsScenePositionChanges);
    }

    QPointF noticed;

protected:
    QVariant itemChange(GraphicsItemChange change, const QVariant& value) override
    {
        if (change == ItemPositionChange)
        {
            const QPointF position = value.toPointF();
            // The returned point replaces the one asked for. For example, x 59.5 becomes 60, and y
            // 205 becomes 210 because qRound(20.5) is 21.
            return QPointF(qRound(position.x() / 10) * 10, qRound(position.y() / 10) * 10);
        }
        if (change == ItemScenePositionHasChanged)
        {
            // Sent also when a parent moves, so the value is a scene position and can be compared
            // with scenePos().
            noticed = value.toPointF();
        }
        return TestEndpoint::itemChange(change, value);
    }
};

// A column of the kind holding items at the given places, and new items at theirs, of the given
// heights and turns; a negative height makes an item that is no endpoint.
struct Batch
{
    // heights and turns are read at each newcomer's index, so they need at least as many entries
    // as newcomers. Two batches built from the same arguments start out alike, which lets the test
    // compare ways of adding.
    Batch(ColumnTypes::ColumnContentType type, const QList<qreal>& held, const QList<QPointF>& newcomers,
        const QList<qreal>& heights, const QList<qreal>& turns)
    {
        // Takes up 0 to 200, so the tested column starts at x 200 and its local coordinates differ
        // from the scene's.
        scene.addColumn("Left", ColumnTypes::COMPONENTS, 199);
        column = scene.addColumn("Ports", type, 119);
        // A CUSTOM column keeps the mask of its description, so it has to be told to take
        // interfaces.
        column->getColumnDesc()->setAllowedItems(ColumnTypes::INTERFACE);
        for (const qreal y : held)
        {
            auto* item = new PlacedInterface(20);
            scene.diagram.addItem(item);
            // 60 is the middle of a width of 119, 59.5, rounded to the grid.
            item->setPos(column->mapToScene(60, y));
            column->addItem(item, true);
            items.append(item);
        }
        for (int i = 0; i < newcomers.size(); ++i)
        {
            QGraphicsItem* item = nullptr;
            if (heights.at(i) < 0)
            {
                item = interfaceItem();
            }
            else
            {
                item = new PlacedInterface(heights.at(i));
            }
            item->setRotation(turns.at(i));
            item->setPos(newcomers.at(i));
            // As the load leaves them: some in the scene already, none in a column.
            if (i % 2 == 1)
            {
                scene.diagram.addItem(item);
            }
            items.append(item);
            added.append(item);
        }
    }

    // Each item's place, its column and the column's order, and where it was last told it stands.
    QStringList places() const
    {
        QStringList result;
        for (QGraphicsItem* item : items)
        {
            auto* placed = dynamic_cast<PlacedInterface*>(item);
            // The fourth value is 1 when the item is a child of the column, and the fifth is 1
            // when the last position it was told is its present one. For an item that is no
            // PlacedInterface the fifth is 0.
            result.append(QStringLiteral("%1,%2 at %3 in %4, noticed %5")
                              .arg(item->scenePos().x())
                              .arg(item->scenePos().y())
                              .arg(column->getItems().indexOf(item))
                              .arg(item->parentItem() == column)
                              .arg(placed && placed->noticed == item->scenePos()));
        }
        return result;
    }

    ColumnScene scene;
    TestColumn* column;
    QList<QGraphicsItem*> items;
    QList<QGraphicsItem*> added;
};
}

// Has no data members: every test builds its own scene or column, so they do not depend on the
// order in which they run.
class tst_GraphicsColumn : public QObject
{
    Q_OBJECT

private slots:
    void looksAndLabel_data();
    void looksAndLabel();
    void descriptionSetsAllowedItems_data();
    void descriptionSetsAllowedItems();
    void layoutFollowsContentType();
    void addsAndLoadsItems();
    void addingInOneGoPlacesAsOneAtATime_data();
    void addingInOneGoPlacesAsOneAtATime();
    void childLeavingLeavesList();
    void resizesWithMouse();
    void movesWithMouse();
    void lockedColumnStays();
    void dragsItemToOtherColumn_data();
    void dragsItemToOtherColumn();
    void dragsItemIntoNestedStack_data();
    void dragsItemIntoNestedStack();
    void columnDragUndoesRoutes();
};

void tst_GraphicsColumn::looksAndLabel_data()
{
    QTest::addColumn<unsigned int>("width");
    QTest::addColumn<qreal>("labelX");
    QTest::addColumn<qreal>("labelWidth");
    // The label is 140 wide here and the column 100, so it starts at (100 - 140) / 2 = -20.
    QTest::newRow("narrow: centred in a wider label") << 100u << -20.0 << 140.0;
    QTest::newRow("wide: as wide as the column") << 299u << 0.0 << 299.0;
}

void tst_GraphicsColumn::looksAndLabel()
{
    QFETCH(unsigned int, width);
    QFETCH(qreal, labelX);
    QFETCH(qreal, labelWidth);

    ColumnScene scene;
    auto desc = QSharedPointer<ColumnDesc>::create("Blocks", ColumnTypes::COMPONENTS, 0, width);
    TestColumn column(desc, scene.layout.data());

    QCOMPARE(column.brush().color(), QColor(210, 210, 210));
    QCOMPARE(column.pen().width(), 1);
    QCOMPARE(column.rect(), QRectF(0, 0, width, 30));
    QVERIFY(column.flags() & QGraphicsItem::ItemIsMovable);
    QVERIFY(column.flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(column.acceptHoverEvents());

    QGraphicsTextItem* label = labelOf(&column);
    QCOMPARE(label->toPlainText(), QString("Blocks"));
    QVERIFY(label->font().bold());
    QCOMPARE(label->textWidth(), labelWidth);
    QCOMPARE(label->pos(), QPointF(labelX, 5));

    // The offset moves the header down as a whole: its top goes to 40 and the label stays 5 below
    // it, at 45.
    column.setOffsetY(40);
    QCOMPARE(column.rect(), QRectF(0, 40, width, 30));
    QCOMPARE(label->pos(), QPointF(labelX, 45));
}

void tst_GraphicsColumn::descriptionSetsAllowedItems_data()
{
    QTest::addColumn<int>("contentType");
    QTest::addColumn<unsigned int>("storedMask");
    QTest::addColumn<unsigned int>("allowed");
    // In the first three rows the stored mask differs from the expected one, so a column that left
    // it alone would fail.
    QTest::newRow("IO") << int(ColumnTypes::IO) << 6u << 1u;
    QTest::newRow("Buses") << int(ColumnTypes::BUSES) << 1u << 12u;
    QTest::newRow("Components") << int(ColumnTypes::COMPONENTS) << 13u << 2u;
    QTest::newRow("Memory keeps its mask") << int(ColumnTypes::MEMORY) << 5u << 5u;
    QTest::newRow("Custom keeps its mask") << int(ColumnTypes::CUSTOM) << 3u << 3u;
    QTest::newRow("unknown kind keeps its mask") << 9 << 6u << 6u;
}

void tst_GraphicsColumn::descriptionSetsAllowedItems()
{
    QFETCH(int, contentType);
    QFETCH(unsigned int, storedMask);
    QFETCH(unsigned int, allowed);

    auto desc = QSharedPointer<ColumnDesc>::create("c", ColumnTypes::ColumnContentType(contentType), storedMask, 200);
    TestColumn column(desc, nullptr);
    // Read from the description, not the column: building the column writes the mask into the
    // description they share.
    QCOMPARE(desc->getAllowedItems(), allowed);
    QCOMPARE(int(column.getContentType()), contentType);
}

void tst_GraphicsColumn::layoutFollowsContentType()
{
    // Removing an item re-lays a stacked column but leaves an interface column as it is.
    ColumnScene scene;
    TestColumn* io = scene.addColumn("IO", ColumnTypes::IO, 199);
    TestColumn* blocks = scene.addColumn("Blocks", ColumnTypes::CUSTOM, 199);
    blocks->getColumnDesc()->setAllowedItems(ColumnTypes::INTERFACE);

    for (TestColumn* column : {io, blocks})
    {
        QGraphicsRectItem* first = interfaceItem();
        QGraphicsRectItem* second = interfaceItem();
        scene.diagram.addItem(first);
        scene.diagram.addItem(second);
        first->setPos(column->mapToScene(0, 60));
        second->setPos(column->mapToScene(0, 300));
        column->addItem(first, true);
        column->addItem(second, true);
        column->removeItem(first);
        // Without first, the stacked column draws second up from 300 to 60, the place of a topmost
        // item; the IO column leaves the gap.
        QCOMPARE(second->y(), column == io ? 300.0 : 60.0);
    }

    // A derived column may arrange its items its own way.
    blocks->setItemLayout(QSharedPointer<IVGraphicsLayout<QGraphicsItem>>(new VCollisionLayout<QGraphicsItem>(0)));
    QGraphicsRectItem* kept = interfaceItem();
    scene.diagram.addItem(kept);
    kept->setPos(blocks->mapToScene(0, 400));
    blocks->addItem(kept, true);
    // second still fills 60 to 100, so a stacked layout would pull kept up below it; staying at
    // 400 shows that the new layout is in use.
    blocks->updateItemPositions();
    QCOMPARE(kept->y(), 400.0);
}

void tst_GraphicsColumn::addsAndLoadsItems()
{
    ColumnScene scene;
    TestColumn* first = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestColumn* second = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);

    // Loading keeps the stored places and orders by y, equal y after.
    TestBox* low = TestBox::create("low");
    TestBox* high = TestBox::create("high");
    TestBox* same = TestBox::create("same");
    for (TestBox* box : {low, high, same})
    {
        scene.diagram.addItem(box);
    }
    low->setPos(50, 400);
    high->setPos(50, 100);
    same->setPos(50, 400);
    first->addItem(low, true);
    first->addItem(high, true);
    first->addItem(same, true);
    // low came first but high has the smaller y; low and same both lie at 400 and keep the order
    // in which they were added.
    QCOMPARE(first->getItems(), (QList<QGraphicsItem*> {high, low, same}));
    // x is half the width (99.5), which the box snaps to its grid.
    QCOMPARE(low->pos(), QPointF(100, 400));
    QVERIFY(low->flags() & QGraphicsItem::ItemStacksBehindParent);

    // Adding moves the item out of its former column and lays it out at width / 2.
    second->addItem(high, false);
    QCOMPARE(high->parentItem(), second);
    QCOMPARE(first->getItems(), (QList<QGraphicsItem*> {low, same}));
    QCOMPARE(high->pos(), QPointF(100, 60));

    // A parent that is no stack is only left.
    QGraphicsRectItem plain;
    scene.diagram.addItem(&plain);
    TestBox* stray = TestBox::create("stray");
    stray->setParentItem(&plain);
    second->addItem(stray, false);
    QCOMPARE(stray->parentItem(), second);
    QCOMPARE(second->getItems().size(), 2);
    scene.diagram.removeItem(&plain);

    // A box no column accepts stays outside.
    TestColumn* io = TestColumn::create("IO", ColumnTypes::IO, 199, scene.layout.data());
    GraphicsColumnLayout onlyIo(&scene.diagram);
    onlyIo.addColumn(io, true);
    TestBox* outside = TestBox::create("outside");
    scene.diagram.addItem(outside);
    onlyIo.addItem(outside);
    QCOMPARE(outside->parentItem(), nullptr);
    scene.layout->addItem(outside);
    QCOMPARE(outside->parentItem(), first);
}

void tst_GraphicsColumn::addingInOneGoPlacesAsOneAtATime_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QList<qreal>>("held");
    QTest::addColumn<QList<QPointF>>("newcomers");
    QTest::addColumn<QList<qreal>>("heights");
    QTest::addColumn<QList<qreal>>("turns");

    // The lists in these rows have six entries for the newcomers; Batch puts those at odd indexes
    // in the scene beforehand, the others not.
    const QList<QPointF> oneSpot {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}};
    const QList<qreal> same {20, 20, 20, 20, 20, 20};
    const QList<qreal> straight {0, 0, 0, 0, 0, 0};
    QTest::newRow("ports column, all at one spot") << int(ColumnTypes::IO) << QList<qreal>() << oneSpot << same
                                                   << straight;
    // With a height of 20, the ports at 300, 310 and 320 cover 290 to 310, 300 to 320 and 310 to
    // 330, so each overlaps the next.
    QTest::newRow("ports column, places that overlap")
        << int(ColumnTypes::IO) << QList<qreal>()
        << QList<QPointF> {{300, 300}, {300, 310}, {300, 100}, {300, 320}, {300, 90}, {300, 600}} << same << straight;
    // The held 205 is rounded to 210, so it and the port at 200 overlap from the start. A quarter
    // turn swaps a port's sides: the one of height 45 then takes up 20 in y.
    QTest::newRow("ports column, beside ports it holds, of other heights and turns")
        << int(ColumnTypes::IO) << QList<qreal> {60, 200, 205}
        << QList<QPointF> {{0, 0}, {300, 210}, {300, 190}, {0, 0}, {300, 75}, {300, 900}}
        << QList<qreal> {20, 45, 5, 33, 20, 20} << QList<qreal> {0, 90, 180, -90, 0, 90};
    // The negative heights sit at indexes 1 and 4, so one plain item is in the scene beforehand
    // and the other is not.
    QTest::newRow("ports column, with an item that is no endpoint")
        << int(ColumnTypes::IO) << QList<qreal> {100} << oneSpot << QList<qreal> {20, -1, 20, 20, -1, 20}
        << straight;
    QTest::newRow("stacked column") << int(ColumnTypes::CUSTOM) << QList<qreal> {100}
                                    << QList<QPointF> {{0, 0}, {300, 500}, {300, 30}, {0, 0}, {300, 75}, {300, 90}}
                                    << QList<qreal> {20, 45, 5, 33, 20, -1} << straight;
}

// A load adds many top-level items at once: together they stand where adding one after the other
// puts them, in the column's order, each told where it stands.
void tst_GraphicsColumn::addingInOneGoPlacesAsOneAtATime()
{
    QFETCH(int, type);
    QFETCH(QList<qreal>, held);
    QFETCH(QList<QPointF>, newcomers);
    QFETCH(QList<qreal>, heights);
    QFETCH(QList<qreal>, turns);
    const auto contentType = ColumnTypes::ColumnContentType(type);

    Batch oneByOne(contentType, held, newcomers, heights, turns);
    for (QGraphicsItem* item : oneByOne.added)
    {
        // addItem() is called on items already in the scene here, whereas addItems() gets them as
        // they are and has to bring in the rest itself.
        if (!item->scene())
        {
            oneByOne.scene.diagram.addItem(item);
        }
        oneByOne.column->addItem(item, false);
    }
    Batch together(contentType, held, newcomers, heights, turns);
    together.column->addItems(together.added);

    const QStringList places = oneByOne.places();
    QCOMPARE(together.places(), places);
    // Guards against both ways failing alike: equal texts would prove little if an item had ended
    // outside the column.
    QVERIFY(!places.join('\n').contains("in 0"));
    for (QGraphicsItem* item : together.added)
    {
        QCOMPARE(item->scene(), &together.scene.diagram);
        QVERIFY(item->flags() & QGraphicsItem::ItemStacksBehindParent);
    }

    // The layout finds each item's column.
    Batch byLayout(contentType, held, newcomers, heights, turns);
    byLayout.scene.layout->addItems(byLayout.added);
    QCOMPARE(byLayout.places(), places);
}

void tst_GraphicsColumn::childLeavingLeavesList()
{
    ColumnScene scene;
    TestColumn* column = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestBox* box = TestBox::create("box");
    scene.diagram.addItem(box);
    column->addItem(box, false);
    QCOMPARE(column->getItems().size(), 1);

    // The box is taken out through Qt and not by removeItem(); the column has to notice the loss,
    // or its list would keep an item that is no longer its child.
    box->setParentItem(nullptr);
    QVERIFY(column->getItems().isEmpty());
}

void tst_GraphicsColumn::resizesWithMouse()
{
    ColumnScene scene;
    TestColumn* column = scene.addColumn("A", ColumnTypes::COMPONENTS, 299);
    TestColumn* next = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();

    mouse.hover(QPointF(150, 15));
    mouse.hover(QPointF(292, 15));
    // The next column starts at 300, so a press at 292 is close enough to the edge to resize; a
    // press at 50 in movesWithMouse() drags the column instead.
    mouse.press(QPointF(292, 15));
    mouse.move(QPointF(205, 15));
    // The width changes while the button is still down, and the neighbour moves along: 199 + 1 =
    // 200.
    QCOMPARE(column->getColumnDesc()->getWidth(), 199u);
    QCOMPARE(next->x(), 200.0);
    mouse.move(QPointF(225, 15));
    QCOMPARE(column->getColumnDesc()->getWidth(), 219u);
    // Width 0 asked, the description's minimum taken.
    mouse.move(QPointF(4, 15));
    QCOMPARE(column->getColumnDesc()->getWidth(), 119u);
    QCOMPARE(column->x(), 0.0);
    mouse.release(QPointF(4, 15));
    QVERIFY(provider->canUndo());
    // One undo goes from 119 straight back to 299: the moves within a drag count as a single step.
    provider->undo();
    QCOMPARE(column->getColumnDesc()->getWidth(), 299u);
    QCOMPARE(next->x(), 300.0);

    // A resize ending at the old width records nothing: the redo stays.
    mouse.hover(QPointF(150, 15));
    mouse.hover(QPointF(295, 15));
    mouse.press(QPointF(295, 15));
    mouse.move(QPointF(305, 15));
    mouse.move(QPointF(295, 15));
    mouse.release(QPointF(295, 15));
    QCOMPARE(column->getColumnDesc()->getWidth(), 299u);
    QVERIFY(provider->canRedo());
    QVERIFY(!provider->canUndo());
    mouse.hover(QPointF(150, 400));
}

void tst_GraphicsColumn::movesWithMouse()
{
    ColumnScene scene;
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    TestColumn* b = scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();

    // Clamped at the left end, always at y 0.
    mouse.press(QPointF(50, 15));
    mouse.move(QPointF(-30, 60));
    QCOMPARE(a->pos(), QPointF(0, 0));
    QCOMPARE(a->zValue(), 1001.0);
    mouse.release(QPointF(-30, 60));
    QCOMPARE(a->zValue(), 0.0);
    QVERIFY(!provider->canUndo());

    // Clamped at the right end, then taking the last slot.
    mouse.press(QPointF(50, 15));
    mouse.move(QPointF(750, 15));
    // The pointer went 700 to the right, but two columns of 200 leave 200 as the last place; b has
    // already moved to 0 before the button is released.
    QCOMPARE(a->x(), 200.0);
    QCOMPARE(b->x(), 0.0);
    QCOMPARE(a->getColumnDesc()->getPosition(), 200u);
    mouse.release(QPointF(750, 15));
    QCOMPARE(scene.layout->getColumns(), (QList<GraphicsColumn*> {b, a}));
    QVERIFY(provider->canUndo());

    provider->undo();
    QCOMPARE(a->pos(), QPointF(0, 0));
    QCOMPARE(b->pos(), QPointF(200, 0));
    QCOMPARE(a->getColumnDesc()->getPosition(), 0u);
    provider->redo();
    QCOMPARE(a->pos(), QPointF(200, 0));
}

void tst_GraphicsColumn::lockedColumnStays()
{
    ColumnScene scene;
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 199);
    scene.addColumn("B", ColumnTypes::COMPONENTS, 199);
    QVERIFY(scene.show());
    scene.diagram.setProtection(true);
    SceneMouse mouse(scene.view);

    mouse.hover(QPointF(150, 15));
    mouse.hover(QPointF(195, 15));
    mouse.press(QPointF(195, 15));
    mouse.move(QPointF(400, 15));
    mouse.release(QPointF(400, 15));
    // The press was at 195, near the right edge, so position and width are both checked: the lock
    // must stop a resize as well as a move.
    QCOMPARE(a->pos(), QPointF(0, 0));
    QCOMPARE(a->getColumnDesc()->getWidth(), 199u);
    QVERIFY(!scene.diagram.provider()->canUndo());
}

void tst_GraphicsColumn::dragsItemToOtherColumn_data()
{
    QTest::addColumn<int>("targetType");
    QTest::addColumn<bool>("moves");
    QTest::newRow("accepting column") << int(ColumnTypes::COMPONENTS) << true;
    QTest::newRow("refusing column") << int(ColumnTypes::IO) << false;
}

void tst_GraphicsColumn::dragsItemToOtherColumn()
{
    QFETCH(int, targetType);
    QFETCH(bool, moves);

    ColumnScene scene;
    TestColumn* source = scene.addColumn("A", ColumnTypes::COMPONENTS, 239);
    TestColumn* target = scene.addColumn("B", ColumnTypes::ColumnContentType(targetType), 199);
    TestBox* box = TestBox::create("box");
    scene.diagram.addItem(box);
    source->addItem(box, false);
    QCOMPARE(box->pos(), QPointF(120, 60));
    QVERIFY(scene.show());

    SceneMouse mouse(scene.view);
    mouse.press(QPointF(120, 100));
    mouse.move(QPointF(290, 100));
    // The box changes its parent during the drag, not at the release: it is carried 170 to x 290,
    // past the border at 240.
    QCOMPARE(box->parentItem(), moves ? static_cast<QGraphicsItem*>(target) : source);
    // The source column is raised while the box in it is dragged, and lowered as soon as the box
    // has gone to the other column.
    QCOMPARE(source->zValue(), moves ? 0.0 : 1001.0);
    mouse.release(QPointF(290, 100));

    QCOMPARE(source->zValue(), 0.0);
    QCOMPARE(source->getItems().isEmpty(), moves);
    QCOMPARE(target->getItems().contains(box), moves);
    // After the release the box stands in the middle of its column: 99.5 rounded to 100 in the
    // target, 119.5 rounded to 120 when it was refused.
    QCOMPARE(box->x(), moves ? 100.0 : 120.0);
}

void tst_GraphicsColumn::dragsItemIntoNestedStack_data()
{
    QTest::addColumn<qreal>("stackHeight");
    QTest::addColumn<qreal>("overlap");
    QTest::addColumn<bool>("nested");
    // The stack stands at 60, so its bottom is 60 + 200 = 260 and a box dragged to 230 overlaps it
    // by 30; with 199 the bottom is 259 and the overlap 29.
    QTest::newRow("30 moves it in") << 200.0 << 30.0 << true;
    QTest::newRow("29 keeps it in the column") << 199.0 << 29.0 << false;
}

void tst_GraphicsColumn::dragsItemIntoNestedStack()
{
    QFETCH(qreal, stackHeight);
    QFETCH(qreal, overlap);
    QFETCH(bool, nested);

    ColumnScene scene;
    TestColumn* column = scene.addColumn("A", ColumnTypes::COMPONENTS, 239);
    TestStackBox* stack = TestStackBox::create("cpu");
    stack->setRect(-110, 0, 220, stackHeight);
    TestBox* box = TestBox::create("task");
    scene.diagram.addItem(stack);
    scene.diagram.addItem(box);
    column->addItem(stack, false);
    box->setPos(0, 400);
    column->addItem(box, false);
    QCOMPARE(stack->y(), 60.0);
    QCOMPARE(box->y(), 290.0);
    QVERIFY(scene.show());

    // The box snaps to the grid; dragged to y 230 it overlaps the stack by the given height.
    const qreal targetY = 230;
    QCOMPARE(stack->sceneBoundingRect().bottom() - (targetY + box->boundingRect().top()), overlap);
    SceneMouse mouse(scene.view);
    mouse.press(QPointF(120, 340));
    mouse.move(QPointF(120, 340 - (290 - targetY)));
    QCOMPARE(stack->y(), 60.0);
    mouse.release(QPointF(120, 340 - (290 - targetY)));

    QCOMPARE(box->parentItem(), nested ? static_cast<QGraphicsItem*>(stack) : column);
    QCOMPARE(stack->stacked.contains(box), nested);
    QCOMPARE(column->getItems().contains(box), !nested);
    // The flag marks an item held by the column; inside the stack it is cleared, so that the box
    // is drawn in front of its new parent.
    QCOMPARE(bool(box->flags() & QGraphicsItem::ItemStacksBehindParent), !nested);
}

void tst_GraphicsColumn::columnDragUndoesRoutes()
{
    ColumnScene scene;
    TestColumn* a = scene.addColumn("A", ColumnTypes::COMPONENTS, 239, true);
    TestColumn* b = scene.addColumn("B", ColumnTypes::COMPONENTS, 239, true);
    TestBox* cpu = TestBox::create("cpu");
    TestBox* timer = TestBox::create("timer");
    // The boxes stand at 120 in their columns, so out lies at 230 and in at 240 + 120 - 110 = 250.
    // Once the columns are swapped the two are at 470 and 10, which calls for another route.
    TestEndpoint* out = cpu->addEndpoint("out", QPointF(110, 40));
    TestEndpoint* in = timer->addEndpoint("in", QPointF(-110, 40));
    scene.diagram.addItem(cpu);
    scene.diagram.addItem(timer);
    a->addItem(cpu, false);
    b->addItem(timer, false);
    auto* connection = new GraphicsConnection(out, in, true, QString(), QString(), &scene.diagram);
    scene.diagram.addItem(connection);
    const QList<QPointF> routeBefore = connection->route();
    const QPointF cpuBefore = cpu->scenePos();
    QVERIFY(scene.show());

    // The boxes' own items re-route their connections as they move.
    SceneMouse mouse(scene.view);
    mouse.press(QPointF(50, 15));
    mouse.move(QPointF(450, 15));
    // Comes before the release so that the new route is in place when the drag ends and its undo
    // step is recorded.
    connection->updatePosition();
    mouse.release(QPointF(450, 15));
    QCOMPARE(a->x(), 240.0);
    QVERIFY(connection->route() != routeBefore);
    const QList<QPointF> routeAfter = connection->route();

    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();
    QVERIFY(provider->canUndo());
    provider->undo();
    QCOMPARE(a->x(), 0.0);
    QCOMPARE(b->x(), 240.0);
    QCOMPARE(cpu->scenePos(), cpuBefore);
    QCOMPARE(connection->route(), routeBefore);
    // Columns, box and route came back with one undo, so they were recorded as a single step.
    QVERIFY(!provider->canUndo());
    provider->redo();
    QCOMPARE(connection->route(), routeAfter);
}

QTEST_MAIN(tst_GraphicsColumn)
#include "tst_GraphicsColumn.moc"
