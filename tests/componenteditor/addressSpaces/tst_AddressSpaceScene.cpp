/*
 * The layout tests build an address space from small tables of ranges, let the scene arrange it
 * and compare the items, flattened by describe() into one text row each, with the expected rows.
 * Segments stand in the column at x 0 and local blocks in the one at x 200; unused addresses
 * become gap items named "...", and heights are shared so that equal addresses meet at the same y.
 * Items appear with refresh(), which the tests call on a bare scene and which the pane triggers
 * when shown.
 */
#include <componenteditor/addressSpaces/AddressSpaceScene.h>
#include <componenteditor/addressSpaces/AddressSpaceVisualizationItem.h>
#include <componenteditor/addressSpaces/AddressSpaceVisualizer.h>
#include <componenteditor/addressSpaces/LocalAddrBlockGraphItem.h>

#include <common/UiColors.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMapBase.h>
#include <docmodel/component/Segment.h>

#include <TestExpressionParser.h>

#include <QLabel>
#include <QtTest>

namespace
{
// One segment or block. The addresses are expression texts, not numbers, so that a data row can
// also pass a text that does not evaluate.
struct Range
{
    QString name;
    QString first;
    QString range;
};
using Ranges = QList<Range>;

QSharedPointer<AddressSpace> space(const QString& range, const QString& width, const Ranges& segments,
    const Ranges& blocks, bool withLocalMap)
{
    QSharedPointer<AddressSpace> addressSpace(new AddressSpace(QStringLiteral("cpu"), range, width));
    for (const Range& r : segments)
        addressSpace->getSegments()->append(QSharedPointer<Segment>(new Segment(r.name, r.first, r.range)));
    // Without a local map the blocks argument is ignored, and the block column has nothing but a
    // gap to show.
    if (withLocalMap)
    {
        QSharedPointer<MemoryMapBase> local(new MemoryMapBase(QStringLiteral("local")));
        for (const Range& r : blocks)
        {
            QSharedPointer<AddressBlock> block(new AddressBlock(r.name, r.first));
            block->setRange(r.range);
            local->getMemoryBlocks()->append(block);
        }
        addressSpace->setLocalMemoryMap(local);
    }
    return addressSpace;
}

// name at x,y height: top..bottom address of its column's side, then c (conflicted), h (hidden).
QStringList describe(const AddressSpaceScene& scene)
{
    QList<AddressSpaceVisualizationItem*> items;
    for (QGraphicsItem* graphics : scene.items())
    {
        if (auto* item = dynamic_cast<AddressSpaceVisualizationItem*>(graphics))
            items << item;
    }
    // QGraphicsScene::items() lists by stacking order, so the rows are sorted by place. The offset
    // decides between items at one position, as with the hidden "inner" at offset 16 and the gap
    // at offset 0, both at 0,0.
    std::sort(items.begin(), items.end(), [](const AddressSpaceVisualizationItem* a, const AddressSpaceVisualizationItem* b)
        { return std::make_tuple(a->x(), a->y(), a->getOffset()) < std::make_tuple(b->x(), b->y(), b->getOffset()); });

    QStringList rows;
    for (const AddressSpaceVisualizationItem* item : items)
    {
        // Segments carry their addresses on the right edge and blocks on the left, so the column
        // tells which labels to read.
        const bool rightSide = item->x() == 0;
        const QString top = (rightSide ? item->rightTopLabel() : item->leftTopLabel()).text().trimmed();
        const QString bottom = (rightSide ? item->rightBottomLabel() : item->leftBottomLabel()).text().trimmed();
        QString row = QStringLiteral("%1 %2,%3 %4: %5..%6").arg(item->getName()).arg(item->x()).arg(item->y())
            .arg(item->rect().height()).arg(top, bottom);
        if (item->brush().color() == UiColors::INVALID_ITEM)
            row += QStringLiteral(" c");
        if (!item->isVisible())
            row += QStringLiteral(" h");
        rows << row;
    }
    return rows;
}
}

// QFETCH and addColumn need a registered type, and the macro has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Ranges)

class tst_AddressSpaceScene : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void everyRefreshRebuildsAllItems();
    void toolTips();
    void rangeZeroBlockEndsBelowItsBase();
    void paneShowsTwoHeadingsAndRefreshesWhenShown();
};

void tst_AddressSpaceScene::layout_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("width");
    QTest::addColumn<Ranges>("segments");
    QTest::addColumn<Ranges>("blocks");
    QTest::addColumn<bool>("withLocalMap");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("empty space: one gap a column")
        << "256" << "8" << Ranges{} << Ranges{} << false
        << QStringList{"... 0,0 46: 00..FF", "... 200,0 46: 00..FF"};
    // The block spans both segments: 46 + 48 = 94. The boundary at 128 lets s0 end at 7F and s1
    // start at 80.
    QTest::newRow("two segments beside one block")
        << "256" << "8" << Ranges{{"s0", "0", "128"}, {"s1", "128", "128"}} << Ranges{{"b", "0", "256"}} << true
        << QStringList{"s0 0,0 46: 00..7F", "s1 0,46 48: 80..FF", "b 200,0 94: 00..FF"};
    // Here s1 covers address 80 alone, so it has no bottom label. The block of 129 addresses ends
    // there too, at height 46 + 24 = 70, where both gaps begin.
    QTest::newRow("one-address segment: stretch of 24")
        << "256" << "8" << Ranges{{"s0", "0", "128"}, {"s1", "128", "1"}} << Ranges{{"b", "0", "129"}} << true
        << QStringList{"s0 0,0 46: 00..7F", "s1 0,46 24: 80..", "... 0,70 46: 81..FF",
            "b 200,0 70: 00..80", "... 200,70 46: 81..FF"};
    // The segments cover 00..7F and 40..BF. The shared 40..7F gets an item of its own, each
    // segment shows just the part it has alone, and the three are marked.
    QTest::newRow("overlapping segments")
        << "256" << "8" << Ranges{{"s0", "0", "128"}, {"s1", "64", "128"}} << Ranges{} << false
        << QStringList{"s0 0,0 46: 00..3F c", "Conflicted 0,46 46: 40..7F c", "s1 0,92 46: 80..BF c",
            "... 0,138 48: C0..FF", "... 200,0 186: 00..FF"};
    // The hidden block stays at 0,0, so describe() takes it for the segment column and reads right
    // labels, which are empty. The outer block is marked as well.
    QTest::newRow("block inside a block is hidden")
        << "256" << "8" << Ranges{} << Ranges{{"outer", "0", "256"}, {"inner", "16", "16"}} << true
        << QStringList{"... 0,0 46: 00..FF", "inner 0,0 46: .. c h", "outer 200,0 46: 00..FF c"};
    QTest::newRow("segment beyond the space is listed below")
        << "256" << "8" << Ranges{{"far", "512", "16"}} << Ranges{} << false
        << QStringList{"... 0,0 46: 00..FF", "far 0,56 46: 200..20F c", "... 200,0 46: 00..FF"};
    // A range of 0 is drawn as one address: the segment takes 10, and the gap resumes at 11.
    QTest::newRow("range 0 segment covers its offset")
        << "256" << "8" << Ranges{{"s", "16", "0"}} << Ranges{} << false
        << QStringList{"... 0,0 46: 00..0F", "s 0,46 22: 10..", "... 0,68 48: 11..FF", "... 200,0 116: 00..FF"};
    // Thirty bits give seven whole hex digits, to which small addresses are padded; the last
    // address, 3FFF FFFF, needs eight and is written in full.
    QTest::newRow("30-bit width: seven digits")
        << "'h4000_0000" << "30" << Ranges{{"s", "0", "16"}} << Ranges{} << false
        << QStringList{"s 0,0 46: 000 0000..000 000F", "... 0,46 48: 000 0010..3FFF FFFF",
            "... 200,0 94: 000 0000..3FFF FFFF"};
    QTest::newRow("no range and no width")
        << "" << "" << Ranges{{"s", "0", "16"}} << Ranges{} << false
        << QStringList{"s 0,0 46: 0..F c"};
    // Texts without a value count as 0, so both items sit at address 0 with range 0 and, unlike in
    // the row above, are not marked.
    QTest::newRow("expressions that do not evaluate")
        << "nonsense" << "x" << Ranges{{"s", "nonsense", "nonsense"}} << Ranges{{"b", "", ""}} << true
        << QStringList{"s 0,0 22: 0..", "b 200,0 22: 0.."};
}

void tst_AddressSpaceScene::layout()
{
    QFETCH(QString, range);
    QFETCH(QString, width);
    QFETCH(Ranges, segments);
    QFETCH(Ranges, blocks);
    QFETCH(bool, withLocalMap);
    QFETCH(QStringList, expected);

    AddressSpaceScene scene(space(range, width, segments, blocks, withLocalMap),
        QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    scene.refresh();
    QCOMPARE(describe(scene), expected);
}

void tst_AddressSpaceScene::everyRefreshRebuildsAllItems()
{
    QSharedPointer<AddressSpace> addressSpace = space(QStringLiteral("256"), QStringLiteral("8"),
        Ranges{{"s0", "0", "128"}}, Ranges{{"b", "0", "64"}}, true);
    AddressSpaceScene scene(addressSpace, QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    scene.refresh();
    const QStringList first = describe(scene);
    QPointer<QObject> anItem = dynamic_cast<QObject*>(scene.items().first());
    scene.refresh();
    QVERIFY(anItem.isNull());
    QCOMPARE(describe(scene), first);
    // Each column holds one item and the gap after it. A refresh that kept the old items would
    // raise these counts.
    QCOMPARE(scene.segmentColumn().size(), 2);
    QCOMPARE(scene.blockColumn().size(), 2);
}

void tst_AddressSpaceScene::toolTips()
{
    AddressSpaceScene scene(space(QStringLiteral("256"), QStringLiteral("8"), Ranges{{"s0", "0", "128"},
        {"s1", "64", "128"}}, Ranges{{"b", "16", "32"}}, true),
        QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    scene.refresh();
    QStringList tips;
    // The tips give a segment's own addresses, not the part drawn: s1 reads 40..BF although its
    // item starts at 80.
    for (const AddressSpaceVisualizationItem* item : scene.segmentColumn())
        tips << item->toolTip();
    // The block starts at 10, so the gap 00..0F comes first in the column and the block second.
    // Its last address is 16 + 32 - 1 = 47, or 2F.
    tips << scene.blockColumn().values().at(1)->toolTip();
    QCOMPARE(tips, (QStringList{
        "<b>Name: </b>s0<br><b>Offset: </b>00 <br><b>Last address: </b>7F <br><b>Size [AUB]: </b>128",
        "<b>Two or more memory blocks are mapped to these addresses.<br>First address: </b>40 <br>"
        "<b>Last address: </b>7F ",
        "<b>Name: </b>s1<br><b>Offset: </b>40 <br><b>Last address: </b>BF <br><b>Size [AUB]: </b>128",
        "This memory block is unassigned.",
        "<b>Name: </b>b<br><b>Base address: </b>10 <br><b>Last address: </b>2F <br><b>Size [AUB]: </b>32"}));
}

void tst_AddressSpaceScene::rangeZeroBlockEndsBelowItsBase()
{
    QSharedPointer<AddressBlock> block(new AddressBlock(QStringLiteral("b"), QStringLiteral("'h10")));
    block->setRange(QStringLiteral("0"));
    LocalAddrBlockGraphItem item(block, QStringLiteral("8"), QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    // The last address is base + range - 1, here 16 + 0 - 1 = 15. With base 0 the unsigned result
    // would wrap round, and 0 is returned instead. The second call also shows that the item reads
    // the block anew.
    QCOMPARE(item.getLastAddress(), quint64(0x0F));
    block->setBaseAddress(QStringLiteral("0"));
    QCOMPARE(item.getLastAddress(), quint64(0));
}

void tst_AddressSpaceScene::paneShowsTwoHeadingsAndRefreshesWhenShown()
{
    AddressSpaceVisualizer pane(space(QStringLiteral("256"), QStringLiteral("8"), Ranges{}, Ranges{}, false),
        QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QCOMPARE(pane.sizeHint(), QSize(403, 240));
    QVERIFY(pane.scene()->items().isEmpty());
    pane.show();
    // One gap in each column, since the space has neither segments nor a local map.
    QCOMPARE(describe(*pane.scene()).size(), 2);
    QStringList headings;
    for (const QLabel* label : pane.findChildren<QLabel*>())
        headings << label->text();
    QCOMPARE(headings, (QStringList{"Segments", "Address blocks"}));
}

QTEST_MAIN(tst_AddressSpaceScene)
#include "tst_AddressSpaceScene.moc"
