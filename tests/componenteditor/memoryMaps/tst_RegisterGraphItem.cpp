/*
 * Checks where a register's fields and the gaps between them are drawn, and how they are labelled
 * and coloured. The fixture nests field items in a register item in a block item and makes the
 * register 320 wide, so one bit takes 320 divided by the register's size. row() turns the laid out
 * children into texts from left to right for the table of expected rows. The other tests look at
 * single items and at the elements of a register array, which are added to the block one after the
 * other.
 */
#include <componenteditor/memoryMaps/AddressBlockGraphItem.h>
#include <componenteditor/memoryMaps/FieldGapItem.h>
#include <componenteditor/memoryMaps/FieldGraphItem.h>
#include <componenteditor/memoryMaps/RegisterGraphItem.h>

#include <common/UiColors.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/Field.h>
#include <docmodel/component/Register.h>

#include <TestExpressionParser.h>

#include <QtTest>

namespace
{
QSharedPointer<Field> field(const QString& name, const QString& offset, const QString& width)
{
    QSharedPointer<Field> f(new Field(name));
    f->setBitOffset(offset);
    f->setBitWidth(width);
    return f;
}

using FieldList = QList<QSharedPointer<Field>>;

// A block with one register item and its field items, made as the tree items make them.
struct RegisterFixture
{
    // The block starts at 'h1000 and the register lies at 'h10 in it, which gives the address 1010
    // seen in the array tests. The address unit only matters for the step between array elements.
    RegisterFixture(const QString& size, const FieldList& fields, unsigned int addressUnitBits = 8)
        : block(new AddressBlock(QStringLiteral("block"), QStringLiteral("'h1000"))),
          reg(new Register(QStringLiteral("ctrl"), QStringLiteral("'h10"), size))
    {
        block->setRange(QStringLiteral("'h100"));
        block->setWidth(QStringLiteral("32"));
        blockItem = new AddressBlockGraphItem(block, expressions);
        blockItem->setAddressUnitBits(addressUnitBits);
        registerItem = new RegisterGraphItem(reg, expressions, blockItem);
        blockItem->addChild(registerItem);
        for (const QSharedPointer<Field>& f : fields)
            registerItem->addChild(new FieldGraphItem(f, expressions, registerItem));
        registerItem->setWidth(320);
        registerItem->expandCollapseControl()->expand();
    }
    // Deleting the block item is enough: a graphics item deletes its child items, here the
    // register item and through it the fields. Deleting those as well would free them twice.
    ~RegisterFixture() { delete blockItem; }

    // name [left-top..right-top] x width, then c (conflicted) and / (half transparent).
    QStringList row() const
    {
        QList<const MemoryVisualizationItem*> items;
        for (const MemoryVisualizationItem* child : registerItem->getChildMap())
            items << child;
        // Items can share a left edge, as byte and nibble do at 240. A stable sort leaves them in
        // the order of the child map, so the expected text is the same on every run.
        std::stable_sort(items.begin(), items.end(),
            [](const MemoryVisualizationItem* a, const MemoryVisualizationItem* b) { return a->x() < b->x(); });
        QStringList described;
        for (const MemoryVisualizationItem* item : items)
        {
            QString text = QStringLiteral("%1 [%2..%3] %4+%5").arg(item->getName(),
                item->leftTopLabel().text().trimmed(), item->rightTopLabel().text().trimmed())
                .arg(item->x()).arg(item->rect().width());
            // A conflict is recognised by its colour alone, so a gap or a valid field must not use
            // this colour.
            if (item->brush().color() == UiColors::INVALID_ITEM)
                text += QStringLiteral(" c");
            if (item->opacity() < 1)
                text += QStringLiteral(" /");
            described << text;
        }
        return described;
    }

    QSharedPointer<ExpressionParser> expressions{new TestExpressionParser()};
    QSharedPointer<AddressBlock> block;
    QSharedPointer<Register> reg;
    AddressBlockGraphItem* blockItem;
    RegisterGraphItem* registerItem;
};
}

// QtTest keeps table values in a QVariant, which needs the list type to be declared. The macro has
// to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(FieldList)

class tst_RegisterGraphItem : public QObject
{
    Q_OBJECT

private slots:
    void fieldRow_data();
    void fieldRow();
    void fieldsStandDirectlyBelowTheRegister();
    void registerWithoutFieldsHasNoArrow();
    void arrayElementsFollowEachOther_data();
    void arrayElementsFollowEachOther();
    void conflictedFieldIgnoresParentOpacity();
    void fieldGapIsReserved();
};

void tst_RegisterGraphItem::fieldRow_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<FieldList>("fields");
    QTest::addColumn<QStringList>("expected");

    // Bit 31 is at the left edge. With 10 pixels a bit, low ends at bit 7 and so starts at (31 -
    // 7) * 10 = 240, while the free bits 15 to 8 fill the 80 pixels before it.
    QTest::newRow("two fields and a gap, 10 pixels a bit")
        << "32" << FieldList{field("high", "16", "16"), field("low", "0", "8")}
        << QStringList{"high [31..16] 0+160", "Reserved [15..8] 160+80", "low [7..0] 240+80"};
    QTest::newRow("reserved upper half")
        << "32" << FieldList{field("low", "0", "16")}
        << QStringList{"Reserved [31..16] 0+160", "low [15..0] 160+160"};
    // Both end at bit 7 and start at 240, but nibble has 4 bits and is 40 wide, so it covers the
    // left half of byte.
    QTest::newRow("same last bit: both conflicted")
        << "32" << FieldList{field("byte", "0", "8"), field("nibble", "4", "4")}
        << QStringList{"Reserved [31..8] 0+240", "byte [7..0] 240+80 c /", "nibble [7..4] 240+40 c /"};
    QTest::newRow("field above the size: at the left edge, no width")
        << "32" << FieldList{field("above", "32", "9"), field("low", "0", "32")}
        << QStringList{"low [31..0] 0+320", "above [..] 0+0 c /"};
    // Labels of a field without width are shortened away.
    QTest::newRow("size 0 divides nothing")
        << "0" << FieldList{field("a", "0", "8")}
        << QStringList{"a [..] 0+0 c /"};
    // Offset and width both become 0, so the field has no bits: it sits at bit 0, at (31 - 0) * 10
    // = 310, with no width. It takes nothing from the gap, which still spans all 32 bits, and is
    // not a conflict.
    QTest::newRow("expressions that do not evaluate count as 0")
        << "32" << FieldList{field("broken", "nonsense", "also nonsense")}
        << QStringList{"Reserved [31..0] 0+320", "broken [..] 310+0"};
    // Mended: widths were held at the largest int, and a gap of more bits wrapped to none.
    QTest::newRow("mended: register of 2^40 bits")
        << "1099511627776" << FieldList{field("low", "0", "4")}
        << QStringList{"Reserved [1 0995 1162 7775..4] 0+320", "low [..] 320+1.16415e-09"};
    // The last bit is 2^40 - 1 = 1099511627775, beyond 32 bits, and is shown in groups of four
    // digits from the right. The field fills the whole 320 pixels and leaves no gap.
    QTest::newRow("mended: field over all of 2^40 bits")
        << "1099511627776" << FieldList{field("all", "0", "1099511627776")}
        << QStringList{"all [1 0995 1162 7775..0] 0+320"};
    // The label keeps the true last bit, 99999999998, while the drawing stops at the 8 bits of the
    // register, at 40 pixels each. Reaching past the size makes the field a conflict.
    QTest::newRow("huge width is cut at the register's size")
        << "8" << FieldList{field("wide", "0", "99999999999")}
        << QStringList{"wide [999 9999 9998..0] 0+320 c /"};
}

void tst_RegisterGraphItem::fieldRow()
{
    QFETCH(QString, size);
    QFETCH(FieldList, fields);
    QFETCH(QStringList, expected);

    RegisterFixture fixture(size, fields);
    QCOMPARE(fixture.row(), expected);
}

void tst_RegisterGraphItem::fieldsStandDirectlyBelowTheRegister()
{
    RegisterFixture fixture(QStringLiteral("32"), FieldList{field("high", "16", "16")});
    // The children are the field and the gap for bits 15 to 0; both must start at 40, right under
    // the register's own 40 pixels. Together the two rows give the total of 80.
    for (const MemoryVisualizationItem* child : fixture.registerItem->getChildMap())
        QCOMPARE(child->y(), 40.0);
    QCOMPARE(fixture.registerItem->itemTotalRect().height(), 80.0);
    QVERIFY(fixture.registerItem->collapseMarker()->isVisibleTo(fixture.registerItem));
}

void tst_RegisterGraphItem::registerWithoutFieldsHasNoArrow()
{
    RegisterFixture fixture(QStringLiteral("32"), FieldList{});
    // A register without fields gets no gap either, although all of its 32 bits are free.
    QVERIFY(fixture.registerItem->getChildMap().isEmpty());
    QCOMPARE(fixture.registerItem->itemTotalRect().height(), 40.0);
    QVERIFY(!fixture.registerItem->collapseMarker()->isVisibleTo(fixture.registerItem));
}

void tst_RegisterGraphItem::arrayElementsFollowEachOther_data()
{
    QTest::addColumn<unsigned int>("addressUnitBits");
    QTest::addColumn<QString>("dimension");
    QTest::addColumn<QStringList>("expected");

    // A register of 32 bits takes 32 / 8 = 4 addresses, so the elements follow in steps of 4 from
    // 1010.
    QTest::newRow("dimension 4, bytes") << 8u << "4"
        << QStringList{"ctrl[0] 0000 1010 ", "ctrl[1] 0000 1014 ", "ctrl[2] 0000 1018 ", "ctrl[3] 0000 101C "};
    // Counting the unit as 1 avoids a division by zero: the step is 32 / 1 = 32 addresses,
    // hexadecimal 20, which leads from 1010 to 1030.
    QTest::newRow("address unit bits 0 count as 1") << 0u << "2"
        << QStringList{"ctrl[0] 0000 1010 ", "ctrl[1] 0000 1030 "};
    QTest::newRow("negative dimension: no index") << 8u << "-3" << QStringList{"ctrl 0000 1010 "};
}

void tst_RegisterGraphItem::arrayElementsFollowEachOther()
{
    QFETCH(unsigned int, addressUnitBits);
    QFETCH(QString, dimension);
    QFETCH(QStringList, expected);

    RegisterFixture fixture(QStringLiteral("32"), FieldList{}, addressUnitBits);
    fixture.reg->setDimension(dimension);
    // The fixture's own item was built before the dimension was set, so it makes way for the
    // elements. It must leave the block before it is deleted, or the block would keep a pointer to
    // it. After this registerItem is not valid, so row() can't be used here.
    fixture.blockItem->removeChild(fixture.registerItem);
    delete fixture.registerItem;

    QStringList names;
    for (int i = 0; i < expected.size(); ++i)
    {
        auto* element = new RegisterGraphItem(fixture.reg, fixture.expressions, fixture.blockItem);
        // Name and address both depend on the index, so it is set before the refresh that works
        // them out.
        element->setDimensionIndex(i);
        element->refresh();
        fixture.blockItem->addChild(element);
        // The label is not trimmed as it is in row(), which is why the expected texts end in a
        // space.
        names << element->getName() + QLatin1Char(' ') + element->leftTopLabel().text();
    }
    QCOMPARE(names, expected);
}

void tst_RegisterGraphItem::conflictedFieldIgnoresParentOpacity()
{
    RegisterFixture fixture(QStringLiteral("8"), FieldList{field("over", "4", "8")});
    // The last child is the one with the highest bits: here the field over bits 11 to 4, which
    // passes the end of the 8 bit register, and in the next test the gap.
    const MemoryVisualizationItem* over = fixture.registerItem->getChildMap().last();
    // Opacity is normally multiplied down the item tree, so inside a half transparent parent the
    // field would fade to 0.5 * 0.5 = 0.25.
    QVERIFY(over->flags() & QGraphicsItem::ItemIgnoresParentOpacity);
    QCOMPARE(over->opacity(), 0.5);
    QVERIFY(!over->collapseMarker()->isVisibleTo(over));
    QVERIFY(!over->expandCollapseControl()->isVisibleTo(over));
    QCOMPARE(over->toolTip(), QStringLiteral("<b>over</b> [11..4]"));
}

void tst_RegisterGraphItem::fieldGapIsReserved()
{
    RegisterFixture fixture(QStringLiteral("16"), FieldList{field("low", "0", "4")});
    const MemoryVisualizationItem* gap = fixture.registerItem->getChildMap().last();
    QVERIFY(dynamic_cast<const FieldGapItem*>(gap));
    QCOMPARE(gap->toolTip(), QStringLiteral("<b>Reserved</b> [15..4]"));
    // White and opaque tell a gap from a conflicted field, which row() marks by its colour and its
    // opacity below 1.
    QCOMPARE(gap->brush().color(), QColor(Qt::white));
    QCOMPARE(gap->opacity(), 1.0);
}

QTEST_MAIN(tst_RegisterGraphItem)
#include "tst_RegisterGraphItem.moc"
