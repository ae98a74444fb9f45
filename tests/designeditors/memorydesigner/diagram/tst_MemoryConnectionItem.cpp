/*
 * Checks the band that joins a start box to an end box: its labels, its path, and how it follows
 * moves and cuts. A connection registers at both boxes, takes its sides from their scene
 * rectangles and its height from its address range, and breaks its lines where boxes of other
 * columns stand in between. Columns and boxes must therefore be in place before it is constructed.
 * Expected paths are rebuilt from the same rectangles and compared step by step. The condensing
 * calls share a list that collects the boxes they have already handled.
 */
#include "MemoryTestBoxes.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/memorydesigner/diagram/AddressSpaceGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryColumn.h>
#include <designeditors/memorydesigner/diagram/MemoryExtensionGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemorySceneTexts.h>
#include <docmodel/designconfiguration/ColumnDesc.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QtTest>

using namespace MemoryTestBoxes;

namespace
{
// Three columns side by side: address spaces, a middle column and memory maps.
struct ThreeColumns
{
    // Members are destroyed in reverse order, so the layout goes before the scene it was given.
    // Tests likewise declare the diagram before their connections, which then leave the scene
    // while it still exists.
    QGraphicsScene scene;
    // With a layout the bands find the boxes they cross through its columns, else through the scene.
    QScopedPointer<GraphicsColumnLayout> layout;
    MemoryColumn* spaces;
    MemoryColumn* middle;
    MemoryColumn* maps;

    explicit ThreeColumns(bool withLayout = false)
    {
        if (withLayout)
        {
            // This has to happen before the first call of column(), which chooses how to build a
            // column by whether a layout is set.
            layout.reset(new GraphicsColumnLayout(&scene));
        }
        spaces = column(QStringLiteral("Address Space"), 0);
        middle = column(QStringLiteral("Middle"), 400);
        maps = column(QStringLiteral("Memory Maps"), 800);
        // The layout stacks each new column against the others: set the places once all are in.
        spaces->setPos(0, 0);
        middle->setPos(400, 0);
        maps->setPos(800, 0);
    }

    // With a layout the x is not used here. The constructor sets the places itself once all three
    // columns exist.
    MemoryColumn* column(const QString& name, qreal x)
    {
        if (!layout)
        {
            return addColumn(scene, name, x);
        }
        QSharedPointer<ColumnDesc> description(new ColumnDesc());
        description->setName(name);
        // A width of 300 puts the middle of the column at x 150, where space() and map() place
        // their boxes.
        description->setMinimumWidth(300);
        description->setWidth(300);
        auto* created = new MemoryColumn(description, layout.data());
        layout->addColumn(created);
        return created;
    }

    AddressSpaceGraphicsItem* space(QSharedPointer<MemoryItem> item, MemoryColumn* into, qreal y)
    {
        auto* created = new AddressSpaceGraphicsItem(item, {QStringLiteral("Address spaces")},
            instance(QStringLiteral("cpu_0"), QStringLiteral("acme.example:ip:cpu:1.0")), true);
        // The box is placed after the column has taken it, because x and y are meant in the
        // column's coordinates and not in those of the scene.
        into->addItem(created, false);
        created->setPos(150, y);
        return created;
    }

    MemoryMapGraphicsItem* map(QSharedPointer<MemoryItem> item, MemoryColumn* into, qreal y)
    {
        auto* created = new MemoryMapGraphicsItem(item, {QStringLiteral("Memory maps")}, false, true, false,
            instance(QStringLiteral("ram_0"), QStringLiteral("acme.example:ip:ram:1.0")));
        into->addItem(created, false);
        created->setPos(150, y);
        return created;
    }
};

QSharedPointer<MemoryItem> spaceMemory(const QString& name, quint64 range)
{
    return memory(name, QStringLiteral("addressSpace"), 0, range);
}

QSharedPointer<MemoryItem> mapMemory(const QString& name, quint64 blockAddress, quint64 blockRange)
{
    // The map has range 0 of its own and its block supplies the addresses: a block at 0x10 with
    // range 0x10 covers 0x10 to 0x1F.
    QSharedPointer<MemoryItem> map = memory(name, QStringLiteral("memoryMap"), 0, 0);
    map->addChildItem(memory(QStringLiteral("block"), QStringLiteral("addressBlock"), blockAddress, blockRange));
    return map;
}

// The expected path: each line from start to end, with the given inner points, as path steps.
QStringList lines(const QVector<QVector<QPointF>>& polylines)
{
    // Building a real QPainterPath gives the expected steps the same form as those of the band.
    // Each polyline needs at least one point, since first() must not be called on an empty vector.
    QPainterPath path;
    for (const QVector<QPointF>& line : polylines)
    {
        path.moveTo(line.first());
        for (int i = 1; i < line.size(); ++i)
        {
            path.lineTo(line.at(i));
        }
    }
    return pathSteps(path);
}
}

class tst_MemoryConnectionItem : public QObject
{
    Q_OBJECT

private slots:
    void labelsShowTheRange_data();
    void labelsShowTheRange();
    void labelsSitAtTheCorners();
    void bandShapeFollowsTheEndItem_data();
    void bandShapeFollowsTheEndItem();
    void bandBreaksOverBoxesOfOtherColumns_data();
    void bandBreaksOverBoxesOfOtherColumns();
    void groupMoveBreaksBandsWhereTheBoxesNowStand_data();
    void groupMoveBreaksBandsWhereTheBoxesNowStand();
    void rangeLabelsAreSeparated_data();
    void rangeLabelsAreSeparated();
    void bandFarUpInALargeSpaceStaysAtItsAddress();
    void condensingCutsTheBandAndItsBoxes();
    void lowPointsAndLabelCollisions();
};

void tst_MemoryConnectionItem::labelsShowTheRange_data()
{
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("last");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("lastText");
    QTest::addColumn<bool>("lastShown");
    QTest::addColumn<qreal>("height");

    QTest::newRow("sixteen bits") << quint64(0) << quint64(0xFFFF) << "0000" << "FFFF" << true << 65536.0 * 15;
    // 0x1FFFF has five digits, so both labels are padded to eight. The height counts both ends:
    // 0x1FFFF - 0x100 + 1 = 0x1FF00 rows.
    QTest::newRow("mixed lengths") << quint64(0x100) << quint64(0x1FFFF) << "00000100" << "0001FFFF" << true
                                   << qreal(0x1FF00) * 15;
    // For one address the last label would repeat the first. It keeps its text but is hidden, and
    // the band is a single row high.
    QTest::newRow("single address") << quint64(0x42) << quint64(0x42) << "0042" << "0042" << false << 15.0;
}

void tst_MemoryConnectionItem::labelsShowTheRange()
{
    QFETCH(quint64, first);
    QFETCH(quint64, last);
    QFETCH(QString, firstText);
    QFETCH(QString, lastText);
    QFETCH(bool, lastShown);
    QFETCH(qreal, height);

    ThreeColumns diagram;
    // The range of 0x20000 is chosen to hold 0x1FFFF, the largest last address of the data rows.
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x20000), diagram.spaces, 0);
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), first, last - first + 1), diagram.maps, 0);
    MemoryConnectionItem connection(space, first, last, map, &diagram.scene, first);

    // The order of the labels is fixed and the other tests index by it: 0 and 1 are the first and
    // last address at the start box, 2 and 3 the same at the end box.
    const QVector<QGraphicsTextItem*> labels = connection.getRangeLabels();
    QCOMPARE(labels.at(0)->toPlainText(), firstText);
    QCOMPARE(labels.at(2)->toPlainText(), firstText);
    QCOMPARE(labels.at(1)->toPlainText(), lastText);
    QCOMPARE(labels.at(3)->toPlainText(), lastText);
    QCOMPARE(labels.at(1)->isVisibleTo(&connection), lastShown);
    QCOMPARE(labels.at(3)->isVisibleTo(&connection), lastShown);
    QCOMPARE(connection.getConnectionHeight(), height);
    QCOMPARE(connection.zValue(), 10000.0);
    // The type is that of a plain path item, so qgraphicsitem_cast cannot tell a connection from
    // any other path in the scene.
    QCOMPARE(connection.type(), int(QGraphicsPathItem::Type));
    // Registered at both ends.
    QCOMPARE(space->getMemoryConnections().values(first), {&connection});
    // The end box files the connection under the same key as the start box, the first address of
    // the range.
    QCOMPARE(map->getMemoryConnections().values(first), {&connection});
}

void tst_MemoryConnectionItem::labelsSitAtTheCorners()
{
    ThreeColumns diagram;
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x100), diagram.spaces, 0);
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), 0x10, 0x10), diagram.maps, 0);
    MemoryConnectionItem connection(space, 0x10, 0x1F, map, &diagram.scene, 16);

    connection.repositionLabels();

    const QRectF bounds = connection.boundingRect();
    const QVector<QGraphicsTextItem*> labels = connection.getRangeLabels();
    const qreal width = labels.at(0)->boundingRect().width();
    // The labels at the start box stand outside the band and are moved left by the width of the
    // first one, so that they end at the band's edge.
    QCOMPARE(labels.at(0)->pos(), QPointF(bounds.left() - width, bounds.top()));
    // The lower labels start a fixed 20 units above the bottom, whatever the height of their text.
    QCOMPARE(labels.at(1)->pos(), QPointF(bounds.left() - width, bounds.top() + bounds.height() - 20));
    QCOMPARE(labels.at(2)->pos(), QPointF(bounds.right(), bounds.top()));
    QCOMPARE(labels.at(3)->pos(), QPointF(bounds.right(), bounds.top() + bounds.height() - 20));
    for (QGraphicsTextItem* label : labels)
    {
        QCOMPARE(label->font().weight(), 75);
    }
}

void tst_MemoryConnectionItem::bandShapeFollowsTheEndItem_data()
{
    QTest::addColumn<QString>("end");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("another memory map is straight") << "map" << QColor(Qt::black);
    QTest::newRow("the local map is stepped") << "local" << QColor(0, 128, 255);
    QTest::newRow("an address space is inset") << "space" << QColor(60, 153, 60);
}

void tst_MemoryConnectionItem::bandShapeFollowsTheEndItem()
{
    QFETCH(QString, end);
    QFETCH(QColor, colour);

    ThreeColumns diagram;
    QSharedPointer<MemoryItem> cpu = spaceMemory(QStringLiteral("cpu"), 0x100);
    QSharedPointer<MemoryItem> local = mapMemory(QStringLiteral("local"), 0x10, 0x10);
    cpu->addChildItem(local);
    auto* space = diagram.space(cpu, diagram.spaces, 100);

    MainMemoryGraphicsItem* endItem = nullptr;
    if (end == QLatin1String("space"))
    {
        // The end box stands at 340, which is the space's 100 plus 16 rows of 15, so it is level
        // with the band.
        endItem = diagram.space(spaceMemory(QStringLiteral("dsp"), 0x10), diagram.maps, 340);
    }
    else
    {
        // An equal map that is not the space's own child is another map.
        endItem = diagram.map(end == QLatin1String("local") ? local : mapMemory(QStringLiteral("local"), 0x10, 0x10),
            diagram.maps, 340);
    }

    MemoryConnectionItem connection(space, 0x10, 0x1F, endItem, &diagram.scene, 16);

    const qreal x0 = space->sceneBoundingRect().right();
    const qreal x1 = endItem->sceneBoundingRect().left();
    // Row 16 lies 240 below the top of the box. The bounding rectangle starts half a pen width
    // above the box, at 99.5, so adding 240 and 0.5 gives 340.
    const qreal top = space->sceneBoundingRect().top() + 240 + 0.5;
    const qreal bottom = top + 16 * 15;
    QStringList expected;
    if (end == QLatin1String("map"))
    {
        expected = lines({{{x0, top}, {x1, top}}, {{x0, bottom}, {x1, bottom}}});
    }
    else
    {
        // A bend of 20 puts the turn at the same x as the inner line, so the band steps straight
        // in by 10. A bend of 10 makes it slant from x0 + 10 to x0 + 20. The upper line moves down
        // and the lower one up, leaving 220 of the 240 units between them.
        const qreal bend = end == QLatin1String("local") ? 20 : 10;
        expected = lines({{{x0, top}, {x0 + bend, top}, {x0 + 20, top + 10}, {x1 - 20, top + 10}, {x1 - bend, top},
                              {x1, top}},
            {{x0, bottom}, {x0 + bend, bottom}, {x0 + 20, bottom - 10}, {x1 - 20, bottom - 10}, {x1 - bend, bottom},
                {x1, bottom}}});
    }
    QCOMPARE(pathSteps(connection.path()), expected);
    QCOMPARE(connection.pen().color(), colour);
    QCOMPARE(connection.pen().width(), 1);
    QCOMPARE(connection.isLocalMapConnection(), end == QLatin1String("local"));
}

void tst_MemoryConnectionItem::bandBreaksOverBoxesOfOtherColumns_data()
{
    QTest::addColumn<QString>("column");
    QTest::addColumn<bool>("asExtension");
    QTest::addColumn<bool>("gap");
    QTest::addColumn<bool>("withLayout");

    // Each kind of obstacle is tried with and without a layout, because the band looks for
    // crossing boxes in a different way in each case. Only boxes of the middle column may cause a
    // gap.
    for (const bool withLayout : {false, true})
    {
        const char* how = withLayout ? ", through the layout" : ", through the scene";
        QTest::addRow("middle column box%s", how) << "middle" << false << true << withLayout;
        QTest::addRow("middle column box's extension%s", how) << "middle" << true << true << withLayout;
        QTest::addRow("start column box%s", how) << "spaces" << false << false << withLayout;
        QTest::addRow("end column box%s", how) << "maps" << false << false << withLayout;
    }
    // This box is put into the middle column as well, so only its visibility sets it apart from
    // the first row.
    QTest::newRow("hidden middle column box") << "hidden" << false << false << true;
}

void tst_MemoryConnectionItem::bandBreaksOverBoxesOfOtherColumns()
{
    QFETCH(QString, column);
    QFETCH(bool, asExtension);
    QFETCH(bool, gap);
    QFETCH(bool, withLayout);

    ThreeColumns diagram(withLayout);
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x100), diagram.spaces, 0);
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), 0x10, 0x10), diagram.maps, 240);

    MemoryColumn* holder = column == QLatin1String("middle") || column == QLatin1String("hidden") ? diagram.middle :
        column == QLatin1String("spaces")                    ? diagram.spaces :
                                                               diagram.maps;
    // A box whose scene rectangle spans the band horizontally at x 475 to 625, whatever its column.
    auto* crossing = diagram.space(spaceMemory(QStringLiteral("dsp"), 0x4), holder, 0);
    // The scene x of 550 is converted for the column that holds the box: in the maps column at 800
    // it becomes -250. The box then reaches far outside its column, so only its membership can
    // keep it from breaking the band.
    crossing->setPos(holder->mapFromScene(QPointF(550, 0)).x(), asExtension ? 0 : 200);
    QGraphicsItem* obstacle = crossing;
    if (asExtension)
    {
        // The box now covers 0 to 60 and stays clear of the band at 240 to 480. Only its
        // extension, from 60 to 660, crosses the band, so the gap must come from the extension.
        crossing->setRect(-75, 0, 150, 60);
        obstacle = new MemoryExtensionGraphicsItem(-75, 60, 150, 600, {}, crossing);
    }
    else
    {
        // The box spans 200 to 800 and so crosses both the upper line at 240 and the lower one at
        // 480.
        crossing->setRect(-75, 0, 150, 600);
    }
    // Visibility is set before the connection is constructed, since the path compared below is the
    // one laid out then.
    crossing->setVisible(column != QLatin1String("hidden"));

    MemoryConnectionItem connection(space, 0x10, 0x1F, map, &diagram.scene, 16);

    const qreal x0 = space->sceneBoundingRect().right();
    const qreal x1 = map->sceneBoundingRect().left();
    const qreal top = space->sceneBoundingRect().top() + 240 + 0.5;
    const qreal bottom = top + 240;
    const QRectF box = obstacle->sceneBoundingRect();
    QStringList expected;
    if (gap)
    {
        // Both lines stop at the box's left edge and go on from its right edge. The upper line
        // with its two parts comes first, and the order counts because the steps are compared one
        // by one.
        expected = lines({{{x0, top}, {box.left(), top}}, {{box.right(), top}, {x1, top}},
            {{x0, bottom}, {box.left(), bottom}}, {{box.right(), bottom}, {x1, bottom}}});
    }
    else
    {
        expected = lines({{{x0, top}, {x1, top}}, {{x0, bottom}, {x1, bottom}}});
    }
    QCOMPARE(pathSteps(connection.path()), expected);
}

void tst_MemoryConnectionItem::groupMoveBreaksBandsWhereTheBoxesNowStand_data()
{
    QTest::addColumn<bool>("withLayout");
    QTest::newRow("through the layout") << true;
    QTest::newRow("through the scene") << false;
}

void tst_MemoryConnectionItem::groupMoveBreaksBandsWhereTheBoxesNowStand()
{
    // The band to the map crosses a box of the middle column that a later band of the group
    // reaches: the whole group moves by more than that box is high.
    QFETCH(bool, withLayout);
    ThreeColumns diagram(withLayout);
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x100), diagram.spaces, 0);
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), 0x10, 0x10), diagram.maps, 240);
    auto* crossing = diagram.space(spaceMemory(QStringLiteral("dsp"), 0x4), diagram.middle, 0);
    crossing->setPos(diagram.middle->mapFromScene(QPointF(550, 0)).x(), 200);
    crossing->setRect(-75, 0, 150, 600);
    MemoryConnectionItem toMap(space, 0x10, 0x1F, map, &diagram.scene, 16);
    // This connection makes the crossing box part of the group, so it moves along with the space.
    // It starts at 0x20, after the range of the band being checked.
    MemoryConnectionItem toCrossing(space, 0x20, 0x23, crossing, &diagram.scene, 0x20);
    // Four lines of one move and one line step each make 8 elements, while an unbroken band has 4.
    // The gap is therefore there before the move.
    QCOMPARE(toMap.path().elementCount(), 8);

    // The box goes from 200 to 800 down to 1200 to 1800, and the band ends up at 1240 to 1480. Had
    // the band been drawn while the box still stood at its old place, it would have found nothing
    // in its way and lost its gap, so the final path has to be laid out after all boxes have
    // moved.
    space->moveConnectedItems(1000);

    const qreal x0 = space->sceneBoundingRect().right();
    const qreal x1 = map->sceneBoundingRect().left();
    const qreal top = space->sceneBoundingRect().top() + 240 + 0.5;
    const qreal bottom = top + 240;
    const QRectF box = crossing->sceneBoundingRect();
    // 200 plus 1000, less the half pen width of the bounding rectangle. A box moved twice would
    // show up here.
    QCOMPARE(box.top(), 1199.5);
    QCOMPARE(pathSteps(toMap.path()), lines({{{x0, top}, {box.left(), top}}, {{box.right(), top}, {x1, top}},
        {{x0, bottom}, {box.left(), bottom}}, {{box.right(), bottom}, {x1, bottom}}}));
}

void tst_MemoryConnectionItem::rangeLabelsAreSeparated_data()
{
    QTest::addColumn<QString>("otherText");
    QTest::addColumn<qreal>("offset");
    QTest::addColumn<qreal>("labelMove");
    QTest::addColumn<qreal>("otherMove");
    QTest::addColumn<QString>("topText");
    QTest::addColumn<bool>("textList");

    // The label reads 0010. A top text lies on the neighbour, stacked above it.
    for (const bool textList : {false, true})
    {
        const char* how = textList ? ", from the text list" : ", from the scene";
        // The neighbour lies 2 lower and has the larger address, so the label goes up by 6 and the
        // neighbour down by 7. Their tops are then 15 apart, one row.
        QTest::addRow("larger neighbour%s", how) << "0020" << 2.0 << -6.0 << 7.0 << QString() << textList;
        // Read as hexadecimal, 000A is 10 and the label's 0010 is 16. The neighbour is the smaller
        // one, so neither moves.
        QTest::addRow("hexadecimal comparison%s", how) << "000A" << 2.0 << 0.0 << 0.0 << QString() << textList;
        QTest::addRow("smaller neighbour%s", how) << "0008" << 2.0 << 0.0 << 0.0 << QString() << textList;
        QTest::addRow("narrowed bands apart%s", how) << "0020" << 100.0 << 0.0 << 0.0 << QString() << textList;
        // The 0020 below would be pushed away if it were alone. The 0008 on top of it is the one
        // compared, and being smaller it leaves all in place.
        QTest::addRow("the topmost neighbour counts%s", how) << "0020" << 2.0 << 0.0 << 0.0 << "0008" << textList;
    }
}

void tst_MemoryConnectionItem::rangeLabelsAreSeparated()
{
    QFETCH(QString, otherText);
    QFETCH(qreal, offset);
    QFETCH(qreal, labelMove);
    QFETCH(qreal, otherMove);
    QFETCH(QString, topText);
    QFETCH(bool, textList);

    ThreeColumns diagram;
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x100), diagram.spaces, 0);
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), 0x10, 0x10), diagram.maps, 240);
    MemoryConnectionItem connection(space, 0x10, 0x1F, map, &diagram.scene, 16);
    connection.repositionLabels();
    // Label 2 shows the first address at the end box, 0010.
    QGraphicsTextItem* label = connection.getRangeLabels().at(2);
    const QPointF labelAt = label->pos();

    auto* other = new QGraphicsTextItem(otherText);
    diagram.scene.addItem(other);
    // The label is placed relative to the connection and the new text relative to the scene, so
    // the label's scene position is used. The shift of 4 keeps the two overlapping sideways, and
    // the offset decides whether they meet in height.
    other->setPos(label->scenePos() + QPointF(4, offset));
    const QPointF otherAt = other->pos();
    if (!topText.isEmpty())
    {
        // Items of equal z value stack in the order they were added, so this later text lies above
        // the other one at the same place.
        auto* top = new QGraphicsTextItem(topText);
        diagram.scene.addItem(top);
        top->setPos(other->pos());
    }

    // The list is created when all texts are in the scene and placed, so that it knows the
    // neighbours before the label is separated from them.
    MemorySceneTexts texts(&diagram.scene);
    connection.separateRangeLabel(label, textList ? &texts : nullptr);

    QCOMPARE(label->pos(), labelAt + QPointF(0, labelMove));
    QCOMPARE(other->pos(), otherAt + QPointF(0, otherMove));
    // The list follows the labels it moved.
    const auto isLabel = [label](QGraphicsTextItem* text) { return text == label; };
    QCOMPARE(texts.firstMeeting(label->sceneBoundingRect(), isLabel), label);
    if (textList && labelMove != 0)
    {
        // Where only the label's old rectangle reached, below its new one.
        const QRectF now = label->sceneBoundingRect();
        // For a move of -6 the strip begins 0.5 below the label's new bottom and is 5 high. It
        // ends 5.5 below, within the old rectangle, which reached 6 below, and outside the new
        // one. Finding the label there would mean that the list still holds its old place.
        QVERIFY(!texts.firstMeeting(QRectF(now.left(), now.bottom() + 0.5, now.width(), -labelMove - 1), isLabel));
    }
}

void tst_MemoryConnectionItem::bandFarUpInALargeSpaceStaysAtItsAddress()
{
    // A 4 GB space reaching a peripheral at 'h4000_0000: the band lies 16,106,127,360 units below
    // the space's top, beyond the range of an int.
    ThreeColumns diagram;
    // The 1 is widened before the shift, because shifting a 32-bit int by 32 is undefined.
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), quint64(1) << 32), diagram.spaces, 100);
    // The product is formed as a qreal, which holds 16,106,127,360 exactly. In 32-bit integers it
    // would overflow.
    const qreal yTransfer = qreal(0x40000000) * 15;
    auto* map = diagram.map(mapMemory(QStringLiteral("uart"), 0x40000000, 0x1000), diagram.maps,
        100 + yTransfer);

    MemoryConnectionItem connection(space, 0x40000000, 0x40000FFF, map, &diagram.scene, 0x40000000);

    QCOMPARE(space->getLastAddressLabel()->toPlainText(), QStringLiteral("FFFFFFFF"));
    QCOMPARE(connection.getYTransfer(), yTransfer);
    const qreal top = space->sceneBoundingRect().top() + yTransfer + 0.5;
    QCOMPARE(connection.path().elementAt(0).y, top);
    // Elements 0 and 1 are the upper line, so element 2 begins the lower one, 0x1000 rows or 61440
    // units further down.
    QCOMPARE(connection.path().elementAt(2).y, top + 0x1000 * 15);

    // A cut above the band moves it up by whole rows, still in 64 bits.
    MainMemoryGraphicsItem::ItemList moved(new QVector<MainMemoryGraphicsItem*>());
    const qreal mapTop = map->y();
    // A cut from 0x0 to 0x10 keeps two rows and removes 14, which is 210 units. The end box moves
    // up with the band and is added to the list, while the space passed in is the one being cut
    // and is not listed.
    connection.compressConnectionAtCut(moved, space, 0x0, 0x10, -(0x10 - 2) * 15.0);
    QCOMPARE(connection.getYTransfer(), yTransfer - 210);
    QCOMPARE(connection.getYTransferRows(), quint64(0x40000000 - 14));
    QCOMPARE(map->y(), mapTop - 210);
    QCOMPARE(*moved, (QVector<MainMemoryGraphicsItem*>{map}));
    QCOMPARE(connection.path().elementAt(0).y, top - 210);

    // A cut at or past the band's first address leaves it alone.
    moved->clear();
    connection.compressConnectionAtCut(moved, space, 0x40000000, 0x40000001, -15.0);
    QCOMPARE(connection.getYTransfer(), yTransfer - 210);
    QVERIFY(moved->isEmpty());
}

void tst_MemoryConnectionItem::condensingCutsTheBandAndItsBoxes()
{
    ThreeColumns diagram;
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x100), diagram.spaces, 0);
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), 0x0, 0x100), diagram.maps, 0);
    MemoryConnectionItem connection(space, 0x0, 0xFF, map, &diagram.scene, 0);
    const qreal spaceHeight = space->rect().height();

    MainMemoryGraphicsItem::ItemList condensed(new QVector<MainMemoryGraphicsItem*>());
    // Between neighbouring un-cut addresses two rows are kept: 0x10 - 0x0 - 2 = 14 and 0xFF - 0x10
    // - 2 = 237 rows go. That is 251 rows of 15 units, or 3765, and 5 of the 256 rows remain.
    connection.condenseToUnCutAddresses(condensed, {0x0, 0x10, 0xFF});

    QCOMPARE(256 * 15.0 - connection.getConnectionHeight(), 3765.0);
    QCOMPARE(connection.path().elementAt(2).y - connection.path().elementAt(0).y, 256 * 15.0 - 3765);
    // The end box is entered before the start box. The same list is passed on below, so the second
    // call finds both boxes already in it.
    QCOMPARE(*condensed, (QVector<MainMemoryGraphicsItem*>{map, space}));
    QVERIFY(space->isCompressed());
    QVERIFY(map->isCompressed());
    QCOMPARE(spaceHeight - space->rect().height(), 3765.0);

    // Already condensed boxes are not condensed again.
    connection.compressEndItems(condensed, {0x0, 0x80, 0xFF});
    QCOMPARE(spaceHeight - space->rect().height(), 3765.0);
}

void tst_MemoryConnectionItem::lowPointsAndLabelCollisions()
{
    ThreeColumns diagram;
    auto* space = diagram.space(spaceMemory(QStringLiteral("cpu"), 0x100), diagram.spaces, 0);
    // Both boxes start at y 0, but the map has 0x400 rows against the space's 0x100. Its bottom at
    // about 15360 is therefore the lowest point, with the space ending at about 3840.
    auto* map = diagram.map(mapMemory(QStringLiteral("ram"), 0x0, 0x400), diagram.maps, 0);
    MemoryConnectionItem connection(space, 0x0, 0xF, map, &diagram.scene, 0);
    connection.repositionLabels();

    QCOMPARE(connection.getConnectionLowPoint(), quint64(map->sceneBoundingRect().bottom()));
    QCOMPARE(connection.getMaximumBottom(nullptr), map->sceneBoundingRect().bottom());
    // The argument names a box to leave out. Without the map the space reaches lowest, well below
    // the band, which is only 240 high.
    QCOMPARE(connection.getMaximumBottom(map), space->sceneBoundingRect().bottom());

    // The probe lives on the stack and is declared after the diagram, so it leaves the scene
    // before the scene is destroyed.
    QGraphicsTextItem probe(QStringLiteral("probe"));
    diagram.scene.addItem(&probe);
    const qreal fontHeight = QFontMetricsF(probe.font()).height();
    probe.setPos(connection.getRangeLabels().at(2)->scenePos() + QPointF(0, 3));
    QVERIFY(connection.labelCollidesWithRanges(&probe, fontHeight, map));
    // The lower label at the end box starts about 220 below the upper one, the band's 240 less 20.
    // A probe 3 below the upper label meets it, while one 400 below is past both.
    probe.setPos(connection.getRangeLabels().at(2)->scenePos() + QPointF(0, 400));
    QVERIFY(!connection.labelCollidesWithRanges(&probe, fontHeight, map));
}

QTEST_MAIN(tst_MemoryConnectionItem)
#include "tst_MemoryConnectionItem.moc"
