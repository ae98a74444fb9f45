/*
 * Tests the layout that memory items share, using a small subclass with fixed addresses in place
 * of real maps, blocks and registers. Children are given to a parent with addChild, and expanding
 * the parent sorts them by address, fills holes with gap items and marks overlaps. The tests turn
 * the resulting child map into lines of text, or measure positions and widths directly. Others
 * check address formatting, and that items can be removed or destroyed in different orders without
 * leaving stale entries behind. Passing the parent to a child's constructor makes it the graphics
 * owner, so items made with new are deleted along with it.
 */
#include <componenteditor/memoryMaps/MemoryGapItem.h>
#include <componenteditor/memoryMaps/MemoryVisualizationItem.h>

#include <common/UiColors.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>

#include <QGraphicsScene>
#include <QPointer>
#include <QtTest>

#include <limits>

namespace
{
// A child of fixed addresses, made and given to its parent as the tree items do.
class FixedItem : public MemoryVisualizationItem
{
public:
    // The expression parser is null, as the addresses are plain numbers and nothing here is
    // evaluated. updateDisplay is called from the constructor so that name and labels are filled
    // in before the item is given to a parent; at this point the call reaches the version in this
    // class.
    FixedItem(const QString& name, quint64 first, quint64 last, QGraphicsItem* parent = nullptr, bool present = true)
        : MemoryVisualizationItem(QSharedPointer<ExpressionParser>(), parent),
          name_(name), first_(first), last_(last), present_(present)
    {
        setDefaultBrush(QBrush(UiColors::ADDRESS_BLOCK));
        updateDisplay();
    }

    // Own labels come first, then the children are laid out again, which is when gaps and
    // conflicts are worked out anew.
    void refresh() override
    {
        updateDisplay();
        reorganizeChildren();
    }
    // Puts the item's true range back on the labels. The parent's layout may then shorten what is
    // displayed where children overlap, while getOffset and getLastAddress keep the true range.
    void updateDisplay() override
    {
        setName(name_);
        setDisplayOffset(first_);
        setDisplayLastAddress(last_);
    }
    quint64 getOffset() const override { return first_; }
    quint64 getLastAddress() const override { return last_; }
    qint64 getBitWidth() const override { return bitWidth_; }
    unsigned int getAddressUnitSize() const override { return 8; }
    bool isPresent() const override { return present_; }

    // Changes only the value; labels already written keep their old number of digits.
    void setBitWidth(qint64 bits) { bitWidth_ = bits; }

private:
    QString name_;
    quint64 first_;
    quint64 last_;
    bool present_;
    // 8 bits give two hexadecimal digits, which is why the expected rows read "00..0F".
    qint64 bitWidth_ = 8;
};

struct ChildRange
{
    QString name;
    quint64 first;
    quint64 last;
    bool present;
};

// name first..last, then c (conflict fill), o (completely overlapped), h (hidden).
QString describe(const MemoryVisualizationItem* item)
{
    QString flags;
    if (item->brush().color() == UiColors::INVALID_ITEM)
        flags += QLatin1Char('c');
    if (item->isCompletelyOverlapped())
        flags += QLatin1Char('o');
    if (!item->isVisible())
        flags += QLatin1Char('h');
    // The labels are trimmed of the space that ends each digit group. An item of one address has
    // an empty second label and reads "a 10..", and a completely overlapped one has two empty
    // labels and reads "b ..".
    QString text = item->getName() + QLatin1Char(' ') + item->leftTopLabel().text().trimmed() + QStringLiteral("..")
        + item->leftBottomLabel().text().trimmed();
    return flags.isEmpty() ? text : text + QLatin1Char(' ') + flags;
}

// The rows come in the order of the child map, gap items included, so a test checks order,
// addresses and flags in one comparison.
QStringList describeChildren(const MemoryVisualizationItem& parent)
{
    QStringList rows;
    for (const MemoryVisualizationItem* child : parent.getChildMap())
        rows << describe(child);
    return rows;
}
}

// Lets QVariant carry the list, which the data columns need. The macro has to stand outside the
// unnamed namespace.
Q_DECLARE_METATYPE(QList<ChildRange>)

class tst_MemoryVisualizationItem : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void childrenStackBelowWithoutSpacing();
    void gapsAreMadeAnewOnEveryLayout();
    void hexadecimalText_data();
    void hexadecimalText();
    void displayAddressesOfOneAddressItem();
    void removingAChildMergesTheGaps();
    void destroyingAChildStillInTheMapIsHarmless();
    void destroyingAnExpandedParentTakesItsChildren();
    void widthNarrowsEachLevel();
    void gapItemLooksReserved();
};

void tst_MemoryVisualizationItem::layout_data()
{
    QTest::addColumn<quint64>("parentLast");
    QTest::addColumn<QList<ChildRange>>("children");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("gaps around and between")
        << quint64(0x4F) << QList<ChildRange>{{"a", 0x10, 0x1F, true}, {"b", 0x30, 0x3F, true}}
        << QStringList{"Reserved 00..0F", "a 10..1F", "Reserved 20..2F", "b 30..3F", "Reserved 40..4F"};
    // The shared part, 0x10 to 0x1F, gets a row of its own, and each child shows only what it has
    // for itself: a up to 0x0F and b from 0x20.
    QTest::newRow("partial overlap")
        << quint64(0x2F) << QList<ChildRange>{{"a", 0x00, 0x1F, true}, {"b", 0x10, 0x2F, true}}
        << QStringList{"a 00..0F c", "conflicted 10..1F c", "b 20..2F c"};
    // An inner child that lies wholly within another gets no extra conflict row. Both keep their
    // full addresses and only the colour tells of the conflict.
    QTest::newRow("child inside a child")
        << quint64(0x1F) << QList<ChildRange>{{"outer", 0x00, 0x1F, true}, {"inner", 0x10, 0x13, true}}
        << QStringList{"outer 00..1F c", "inner 10..13 c"};
    // b covers 0x10 to 0x2F, but a reaches 0x1F and c starts at 0x18, so no address is left to b
    // alone and its labels are empty. The two conflict rows themselves share 0x18 to 0x1F.
    QTest::newRow("middle child completely overlapped")
        << quint64(0x3F)
        << QList<ChildRange>{{"a", 0x00, 0x1F, true}, {"b", 0x10, 0x2F, true}, {"c", 0x18, 0x3F, true}}
        << QStringList{"a 00..0F c", "conflicted 10..1F c", "b .. co", "conflicted 18..2F c", "c 30..3F c"};
    // The shorter child comes first although it was added last. It keeps its full range, and the
    // long one shows what remains from 0x10 on.
    QTest::newRow("equal first addresses ordered by last address")
        << quint64(0x2F) << QList<ChildRange>{{"long", 0x00, 0x2F, true}, {"short", 0x00, 0x0F, true}}
        << QStringList{"conflicted 00..0F c", "short 00..0F c", "long 10..2F c"};
    // The child is not cut at the parent's last address, 0x1F. It shows its true end and is
    // coloured as a conflict.
    QTest::newRow("child past the parent's end")
        << quint64(0x1F) << QList<ChildRange>{{"a", 0x10, 0x2F, true}}
        << QStringList{"Reserved 00..0F", "a 10..2F c"};
    // An absent child stays in the child map but is hidden, and the gap runs over its addresses up
    // to the next present child.
    QTest::newRow("absent first child")
        << quint64(0x3F) << QList<ChildRange>{{"a", 0x00, 0x0F, false}, {"b", 0x20, 0x2F, true}}
        << QStringList{"Reserved 00..1F", "a 00..0F h", "b 20..2F", "Reserved 30..3F"};
    QTest::newRow("all children absent")
        << quint64(0x3F) << QList<ChildRange>{{"a", 0x10, 0x1F, false}}
        << QStringList{"Reserved 00..3F", "a 10..1F h"};
    // The parent ends at 0x10 as well, so no gap follows the child.
    QTest::newRow("child of one address")
        << quint64(0x10) << QList<ChildRange>{{"a", 0x10, 0x10, true}}
        << QStringList{"Reserved 00..0F", "a 10.."};
}

void tst_MemoryVisualizationItem::layout()
{
    QFETCH(quint64, parentLast);
    QFETCH(QList<ChildRange>, children);
    QFETCH(QStringList, expected);

    FixedItem parent(QStringLiteral("map"), 0, parentLast);
    for (const ChildRange& range : children)
        parent.addChild(new FixedItem(range.name, range.first, range.last, &parent, range.present));
    // The children were added while the parent was collapsed; expanding makes the rows that are
    // compared below.
    parent.expandCollapseControl()->expand();

    QCOMPARE(describeChildren(parent), expected);
    for (const MemoryVisualizationItem* child : parent.getChildMap())
    {
        // Rows for conflicts have the conflict colour, so only those named Reserved are expected
        // to be white.
        if (MemoryVisualizationItem::isGapItem(child) && child->getName() == QStringLiteral("Reserved"))
            QCOMPARE(child->brush().color(), QColor(Qt::white));
    }
}

void tst_MemoryVisualizationItem::childrenStackBelowWithoutSpacing()
{
    FixedItem parent(QStringLiteral("map"), 0, 0x4F);
    auto* block = new FixedItem(QStringLiteral("a"), 0x10, 0x1F, &parent);
    parent.addChild(block);
    auto* registerItem = new FixedItem(QStringLiteral("r"), 0x10, 0x13, block);
    block->addChild(registerItem);
    parent.addChild(new FixedItem(QStringLiteral("b"), 0x30, 0x3F, &parent));
    // The inner block is expanded before its parent, so the parent has to take up the block's full
    // height when it lays out its rows.
    block->expandCollapseControl()->expand();
    parent.expandCollapseControl()->expand();

    QList<qreal> tops;
    for (const MemoryVisualizationItem* child : parent.getChildMap())
    {
        QCOMPARE(child->x(), 16.0);
        tops << child->y();
    }
    // The expanded block holds its register and a gap below its own 40 pixels.
    QCOMPARE(tops, (QList<qreal>{40, 80, 200, 240, 280}));
    QCOMPARE(registerItem->pos(), QPointF(16, 40));
    QCOMPARE(parent.itemTotalRect().height(), 320.0);
    QCOMPARE(parent.expandCollapseControl()->rect().height(), 320.0);
    QVERIFY(parent.collapseMarker()->isVisibleTo(&parent));
}

void tst_MemoryVisualizationItem::gapsAreMadeAnewOnEveryLayout()
{
    FixedItem parent(QStringLiteral("map"), 0, 0x4F);
    parent.addChild(new FixedItem(QStringLiteral("a"), 0x10, 0x1F, &parent));
    parent.expandCollapseControl()->expand();
    // Guarded pointers show whether the old gap items were really deleted or merely dropped from
    // the child map.
    QList<QPointer<MemoryVisualizationItem>> firstGaps;
    for (MemoryVisualizationItem* child : parent.getChildMap())
    {
        if (MemoryVisualizationItem::isGapItem(child))
            firstGaps << child;
    }
    QCOMPARE(firstGaps.size(), 2);

    parent.refresh();
    for (const QPointer<MemoryVisualizationItem>& gap : firstGaps)
        QVERIFY(gap.isNull());
    // One child and two new gaps: had the old gaps stayed in the map, there would be five entries.
    QCOMPARE(parent.getChildMap().size(), 3);
}

void tst_MemoryVisualizationItem::hexadecimalText_data()
{
    QTest::addColumn<qint64>("bitWidth");
    QTest::addColumn<quint64>("address");
    QTest::addColumn<QString>("expected");
    QTest::newRow("32 bits") << qint64(32) << quint64(1000) << QStringLiteral("0000 03E8 ");
    // Four bits make a digit and a partial digit counts as a whole one: 30 bits need 8 digits.
    // Spaces are set from the right, after groups of four.
    QTest::newRow("30 bits round up") << qint64(30) << quint64(0x10) << QStringLiteral("0000 0010 ");
    // A width of 0 or less adds no leading zeros, and the value is still written in full.
    QTest::newRow("no width, no zeros") << qint64(0) << quint64(0xABCDE) << QStringLiteral("A BCDE ");
    QTest::newRow("negative width") << qint64(-8) << quint64(0) << QStringLiteral("0 ");
    QTest::newRow("wider than the value") << qint64(12) << quint64(0xF) << QStringLiteral("00F ");
    QTest::newRow("64-bit address") << qint64(64) << quint64(0x100000000) << QStringLiteral("0000 0001 0000 0000 ");
    // Padding stops at 16 digits, which is what a 64-bit address can fill, however large the
    // width.
    QTest::newRow("huge width keeps 16 digits") << qint64(1 << 30) << quint64(0) << QStringLiteral("0000 0000 0000 0000 ");
    // Mended: widths from 2^31 - 3 on overflowed the rounding up to whole digits.
    QTest::newRow("mended: block of 2^31 bits") << qint64(2147483648) << quint64(0x10)
                                              << QStringLiteral("0000 0000 0000 0010 ");
    QTest::newRow("mended: largest width") << std::numeric_limits<qint64>::max() << quint64(0x10)
                                         << QStringLiteral("0000 0000 0000 0010 ");
}

void tst_MemoryVisualizationItem::hexadecimalText()
{
    QFETCH(qint64, bitWidth);
    QFETCH(quint64, address);
    QFETCH(QString, expected);
    FixedItem item(QStringLiteral("a"), 0, 0);
    item.setBitWidth(bitWidth);
    QCOMPARE(item.toHexString(address), expected);
}

void tst_MemoryVisualizationItem::displayAddressesOfOneAddressItem()
{
    FixedItem item(QStringLiteral("a"), 0x20, 0x20);
    QCOMPARE(item.leftTopLabel().text(), QStringLiteral("20 "));
    // First and last address are equal, so the second one is left out; it appears once a different
    // last address is set.
    QVERIFY(item.leftBottomLabel().text().isEmpty());

    item.setDisplayLastAddress(0x2F);
    QCOMPARE(item.leftBottomLabel().text(), QStringLiteral("2F "));
}

void tst_MemoryVisualizationItem::removingAChildMergesTheGaps()
{
    FixedItem parent(QStringLiteral("map"), 0, 0x4F);
    auto* a = new FixedItem(QStringLiteral("a"), 0x10, 0x1F, &parent);
    parent.addChild(a);
    parent.addChild(new FixedItem(QStringLiteral("b"), 0x30, 0x3F, &parent));
    parent.expandCollapseControl()->expand();

    // removeChild takes the item out of the child map and lays out the rest, but the item still
    // has its graphics parent. It is detached and then deleted by the test.
    parent.removeChild(a);
    a->setParentItem(nullptr);
    delete a;

    QCOMPARE(describeChildren(parent), (QStringList{"Reserved 00..2F", "b 30..3F", "Reserved 40..4F"}));
}

void tst_MemoryVisualizationItem::destroyingAChildStillInTheMapIsHarmless()
{
    FixedItem parent(QStringLiteral("map"), 0, 0x4F);
    auto* a = new FixedItem(QStringLiteral("a"), 0x10, 0x1F, &parent);
    parent.addChild(a);
    parent.addChild(new FixedItem(QStringLiteral("b"), 0x30, 0x3F, &parent));
    parent.expandCollapseControl()->expand();

    // Deleted without removeChild. The destructor has to take the item out of its parent's map, or
    // the comparison below would read a deleted item.
    delete a;
    QCOMPARE(describeChildren(parent), (QStringList{"Reserved 00..2F", "b 30..3F", "Reserved 40..4F"}));
}

void tst_MemoryVisualizationItem::destroyingAnExpandedParentTakesItsChildren()
{
    auto* scene = new QGraphicsScene();
    auto* map = new FixedItem(QStringLiteral("map"), 0, 0xFF);
    scene->addItem(map);
    for (int i = 0; i < 4; ++i)
    {
        // Each block covers 0x20 of every 0x40 addresses, so the map holds gaps between the blocks
        // and each block holds one behind its register.
        auto* block = new FixedItem(QString::number(i), i * 0x40, i * 0x40 + 0x1F, map);
        map->addChild(block);
        block->addChild(new FixedItem(QStringLiteral("r"), i * 0x40, i * 0x40 + 3, block));
        block->expandCollapseControl()->expand();
    }
    map->expandCollapseControl()->expand();

    QPointer<MemoryVisualizationItem> firstBlock = map->getChildMap().first();
    // Deletes map, blocks, registers and gaps in one go, while children being destroyed still have
    // a parent that is itself on its way out.
    delete map;
    QVERIFY(firstBlock.isNull());
    QVERIFY(scene->items().isEmpty());

    auto* other = new FixedItem(QStringLiteral("other"), 0, 0xFF);
    scene->addItem(other);
    auto* block = new FixedItem(QStringLiteral("b"), 0, 0xF, other);
    other->addChild(block);
    other->expandCollapseControl()->expand();
    // The other way round: here the scene destroys the expanded tree. No comparison follows; the
    // test passes if the deletion runs through.
    delete scene;
}

void tst_MemoryVisualizationItem::widthNarrowsEachLevel()
{
    FixedItem parent(QStringLiteral("map"), 0, 0x4F);
    auto* block = new FixedItem(QStringLiteral("a"), 0x10, 0x1F, &parent);
    parent.addChild(block);
    auto* registerItem = new FixedItem(QStringLiteral("r"), 0x10, 0x13, block);
    block->addChild(registerItem);

    // Set once on the top item, the width is handed down, and each level is 16 narrower, as much
    // as its children are indented.
    parent.setWidth(500);
    QCOMPARE(parent.rect().width(), 500.0);
    QCOMPARE(block->rect().width(), 484.0);
    QCOMPARE(registerItem->rect().width(), 468.0);
}

void tst_MemoryVisualizationItem::gapItemLooksReserved()
{
    FixedItem parent(QStringLiteral("map"), 0, 0x4F);
    // Declared after the parent, so it is destroyed first and leaves the parent's graphics
    // children before the parent would delete them. It is not passed to addChild, so only its own
    // defaults are tested.
    MemoryGapItem gap(QSharedPointer<ExpressionParser>(), &parent);
    QCOMPARE(gap.getName(), QStringLiteral("Reserved"));
    QCOMPARE(gap.getDefaultBrush().color(), QColor(Qt::white));
    QCOMPARE(gap.toolTip(), QStringLiteral("This memory block is reserved for future use."));
    QCOMPARE(gap.getBitWidth(), qint64(8));
    QVERIFY(!gap.collapseMarker()->isVisibleTo(&gap));
}

QTEST_MAIN(tst_MemoryVisualizationItem)
#include "tst_MemoryVisualizationItem.moc"
