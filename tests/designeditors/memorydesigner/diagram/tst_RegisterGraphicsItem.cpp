/*
 * Builds small registers from lists of bit fields, places them in a QGraphicsScene and checks
 * where the fields land, how they look and how they react to width, height and mouse changes. Most
 * cases go through addRegister, which makes the memory item, its fields and the graphics item, and
 * then through describe, which turns the field items into short text lines that a data row can
 * state as expected. The usual width gives a bit 20 units, so expected positions read as bit
 * counts. Cases with extreme input use allFinite instead, to catch NaN or infinite geometry.
 */
#include "MemoryMapFixtures.h"

#include <designeditors/memorydesigner/diagram/FieldGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/FieldOverlapItem.h>
#include <designeditors/memorydesigner/diagram/RegisterGraphicsItem.h>

#include <QGraphicsPixmapItem>
#include <QGraphicsSceneHoverEvent>
#include <QGraphicsView>
#include <QtTest>

#include <cmath>

using namespace MemoryMapFixtures;
using namespace MemoryTestBoxes;

// Offset and width count bits, with offset 0 at the right end of the drawing: {"A", 16, 16} covers
// bits 1F down to 10.
struct FieldSpec
{
    QString name;
    quint64 offset;
    quint64 width;
};
using FieldSpecs = QVector<FieldSpec>;
// QTest::addColumn and QFETCH carry values in a QVariant, so the list must be a registered
// metatype. The macro has to stand at global scope, which is why it comes before the unnamed
// namespace.
Q_DECLARE_METATYPE(FieldSpecs)

namespace
{
// 135 for the label strip plus 20 per bit of a 32-bit register, with the pen.
constexpr qreal WIDTH_32_BY_20 = 135 + 32 * 20 - 1;

// Size and address unit are passed as text because some rows use zero or words that are not
// numbers. The scene takes ownership of the new item, so the returned pointer lives no longer than
// the scene.
RegisterGraphicsItem* addRegister(QGraphicsScene& scene, const FieldSpecs& fields, const QString& size = "32",
    const QString& addressUnitBits = "8", qreal width = WIDTH_32_BY_20, quint64 address = 0)
{
    QSharedPointer<MemoryItem> item = registerItem(QStringLiteral("ctrl"), address, size, addressUnitBits);
    for (const FieldSpec& spec : fields)
    {
        // Fields get the register's own address, so their offsets count from its bit 0. They are
        // added before the graphics item is built, and the tests read the field items straight
        // after construction.
        item->addChildItem(field(spec.name, address, spec.offset, spec.width));
    }
    auto* created = new RegisterGraphicsItem(item, false, width, {QStringLiteral("Default")}, false,
        instance(QStringLiteral("ip_0"), QStringLiteral("acme.example:ip:regs:1.0")), nullptr);
    scene.addItem(created);
    return created;
}

// "name bits left width [red]", the left edge and width counted in bits of 20 from the field area.
QStringList describe(const RegisterGraphicsItem* registerItem)
{
    // The field area begins 135 right of the bounding edge, not of the rectangle's edge, which
    // lies half a pen further in.
    const qreal fieldStart = registerItem->boundingRect().left() + 135;
    QStringList lines;
    for (FieldGraphicsItem* field : registerItem->getFieldItems())
    {
        // A field's rectangle is centred on its x, so half the width comes off to find the left
        // edge. B on bits 7..0 is 160 wide and starts 480 into the field area, which prints as 24
        // and 8.
        const qreal left = field->x() - field->rect().width() / 2;
        QString line = QStringLiteral("%1 %2 %3 %4")
                           .arg(field->getName(), field->getBitRangeText())
                           .arg((left - fieldStart) / 20)
                           .arg(field->rect().width() / 20);
        // This colour marks a field in conflict: one reaching past the register's top bit, or one
        // that overlaps another once createFieldOverlapItems has run.
        if (field->brush().color() == QColor(232, 197, 197))
        {
            line += QStringLiteral(" red");
        }
        lines.append(line);
    }
    return lines;
}

// Comparisons with NaN are false, so a size check could let one through unnoticed; isfinite
// rejects NaN and both infinities.
bool finite(const QRectF& rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width()) &&
        std::isfinite(rect.height());
}

// The labels are checked as well as the rectangles, since they are positioned from the field's
// width and would carry a bad value on.
bool allFinite(const RegisterGraphicsItem* registerItem)
{
    if (!finite(registerItem->sceneBoundingRect()))
    {
        return false;
    }
    for (FieldGraphicsItem* field : registerItem->getFieldItems())
    {
        if (!finite(field->sceneBoundingRect()) || !finite(field->getNameLabel()->sceneBoundingRect()) ||
            !finite(field->getBitRangeLabel()->sceneBoundingRect()))
        {
            return false;
        }
    }
    return true;
}
}

class tst_RegisterGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the slot without the suffix once for each row that its _data partner adds, so
    // the two names must stay in step.
    void fieldLayout_data();
    void fieldLayout();
    void registerAndFieldLooks();
    void neededChangePerBit();
    void changeWidthGrowsFieldsInPlace();
    void overlappingFieldsGetMarkers();
    void pressShowsMarkersAndLeavingRestores();
    void registersWithoutBitLayout_data();
    void registersWithoutBitLayout();
    void oddFieldsStayFinite_data();
    void oddFieldsStayFinite();
    void arrayItemSpansAllItsElements_data();
    void arrayItemSpansAllItsElements();
};

void tst_RegisterGraphicsItem::fieldLayout_data()
{
    QTest::addColumn<FieldSpecs>("fields");
    QTest::addColumn<QStringList>("expected");

    // Items come from the highest bit down, and uncovered bits become Reserved fillers. A takes
    // bits 31 to 16 and B bits 7 to 0, which leaves F..8: 16 bits from the left and 8 wide.
    QTest::newRow("two fields and a gap")
        << FieldSpecs({{"A", 16, 16}, {"B", 0, 8}})
        << QStringList({"A 1F..10 0 16", "Reserved F..8 16 8", "B 7..0 24 8"});
    QTest::newRow("no fields") << FieldSpecs() << QStringList({"Reserved 1F..0 0 32"});
    QTest::newRow("one bit") << FieldSpecs({{"x", 5, 1}})
                             << QStringList({"Reserved 1F..6 0 26", "x 5 26 1", "Reserved 4..0 27 5"});
    // A field of no bits gets no item, and the filler runs across the whole register as if the
    // field were not there.
    QTest::newRow("width 0") << FieldSpecs({{"z", 4, 0}}) << QStringList({"Reserved 1F..0 0 32"});
    // Bits 33 to 40 print as 28..21 and share nothing with the register, yet the field stays
    // visible: it is drawn two bits wide at the left edge, on top of a filler that still covers
    // all 32 bits.
    QTest::newRow("wholly past the top")
        << FieldSpecs({{"f", 33, 8}}) << QStringList({"f 28..21 0 2 red", "Reserved 1F..0 0 32"});
    // Bits 28 to 35 are cut to the four that lie inside the register, so the width is 4 while the
    // text keeps the full range 23..1C.
    QTest::newRow("across the top")
        << FieldSpecs({{"f", 28, 8}}) << QStringList({"f 23..1C 0 4 red", "Reserved 1B..0 4 28"});
    // No line ends in red here although the fields overlap, because fieldLayout never calls
    // createFieldOverlapItems.
    QTest::newRow("overlapping, no filler between")
        << FieldSpecs({{"a", 0, 8}, {"b", 0, 4}}) << QStringList({"Reserved 1F..8 0 24", "a 7..0 24 8", "b 3..0 28 4"});
    // Both fields end at bit 7, so the sort by last bit cannot separate them and p stays ahead of
    // q as it was added. The filler starts below p's bit 4, the lowest bit covered so far.
    QTest::newRow("equal last bits in register order")
        << FieldSpecs({{"p", 4, 4}, {"q", 6, 2}}) << QStringList({"Reserved 1F..8 0 24", "p 7..4 24 4", "q 7..6 24 2",
                                                      "Reserved 3..0 28 4"});
}

void tst_RegisterGraphicsItem::fieldLayout()
{
    QFETCH(FieldSpecs, fields);
    QFETCH(QStringList, expected);

    QGraphicsScene scene;
    QCOMPARE(describe(addRegister(scene, fields)), expected);
}

void tst_RegisterGraphicsItem::registerAndFieldLooks()
{
    QGraphicsScene scene;
    // Ordered by last bit, the items are far, the Reserved filler and enable, which is why
    // first(), at(1) and last() are used below.
    RegisterGraphicsItem* ctrl = addRegister(scene, {{"enable", 0, 1}, {"far", 33, 8}});

    QCOMPARE(ctrl->type(), 65566);
    QCOMPARE(ctrl->brush(), QBrush(QColor(216, 229, 248), Qt::SolidPattern));
    QCOMPARE(ctrl->rect().height(), 60.0);
    // The item width is the label strip alone; the 640 units of field area are not part of it.
    QCOMPARE(ctrl->getItemWidth(), 135.0);
    QGraphicsTextItem* name = ctrl->getNameLabel();
    // The name is right-aligned: its right edge meets the start of the field area.
    QCOMPARE(name->x() + name->boundingRect().width(), ctrl->boundingRect().left() + 135);

    FieldGraphicsItem* enable = ctrl->getFieldItems().last();
    QCOMPARE(enable->type(), 65566);
    QCOMPARE(enable->brush(), QBrush(QColor(235, 241, 251), Qt::SolidPattern));
    QCOMPARE(enable->rect().height(), 60.0);
    QCOMPARE(enable->getIdentifierChain(), QVector<QString>({"Default", "ctrl", "enable"}));
    QCOMPARE(enable->getNameLabel()->font().pointSizeF(), name->font().pointSizeF() - 1.6);
    // The field's origin is its horizontal centre, so a centred label starts at minus half its own
    // width.
    QCOMPARE(enable->getNameLabel()->x(), -enable->getNameLabel()->boundingRect().width() / 2);
    // isVisibleTo asks for the label's own state relative to the field, whatever the visibility of
    // the field's ancestors.
    QVERIFY(!enable->getFirstAddressLabel()->isVisibleTo(enable));
    QVERIFY(!enable->getLastAddressLabel()->isVisibleTo(enable));
    QVERIFY(!enable->getArrowIcon()->isVisibleTo(enable));
    QVERIFY(!enable->getArrowIcon()->pixmap().isNull());
    QVERIFY(enable->toolTip().startsWith(QStringLiteral("<b>Field:</b> enable")));

    FieldGraphicsItem* far = ctrl->getFieldItems().first();
    QVERIFY(far->toolTip().endsWith(
        QStringLiteral("<br><br><b><font color=\"red\">This field is not contained within register</font></b>")));
    QVERIFY(!ctrl->getFieldItems().at(1)->toolTip().contains(QStringLiteral("not contained")));

    // A Reserved filler has the empty look.
    QCOMPARE(ctrl->getFieldItems().at(1)->brush().color(), QColor("whiteSmoke"));

    // Condensing heights reach the fields.
    ctrl->changeHeight(30);
    // changeHeight takes the new height itself, not a difference: 60 becomes 30, not 90.
    QCOMPARE(enable->rect().height(), 30.0);
}

void tst_RegisterGraphicsItem::neededChangePerBit()
{
    const QString longName = QStringLiteral("interrupt_enable_mask");
    QGraphicsScene scene;
    // 5 per bit: the 4-bit field is 20 wide, 21 with its pen.
    RegisterGraphicsItem* ctrl = addRegister(scene, {{longName, 0, 4}}, "32", "8", 135 + 32 * 5 - 1);
    FieldGraphicsItem* narrow = ctrl->getFieldItems().last();
    QCOMPARE(narrow->boundingRect().width(), 21.0);
    // The elided name is checked before the maximum is asked for, because that call puts the full
    // name back.
    QVERIFY(narrow->getNameLabel()->toPlainText() != longName);

    QGraphicsTextItem reference(longName);
    reference.setFont(narrow->getNameLabel()->font());
    // The need is the full label width, less the present 21, plus a margin of 12, shared among the
    // field's 4 bits. A label 149 wide would give (149 - 21 + 12) / 4 = 35 per bit.
    const qreal expected = (reference.boundingRect().width() - 21 + 12) / 4;

    // The result is for the whole register, so it can be passed to changeWidth: 35 per bit would
    // become 35 * 32 = 1120.
    QCOMPARE(ctrl->getMaximumNeededChangeInFieldWidth(), expected * 32);
    QCOMPARE(narrow->getNameLabel()->toPlainText(), longName);
    // With the full name shown the field needs nothing more.
    QCOMPARE(narrow->getNeededChangeInWidthPerBit(), 0.0);
}

void tst_RegisterGraphicsItem::changeWidthGrowsFieldsInPlace()
{
    QGraphicsScene scene;
    RegisterGraphicsItem* ctrl = addRegister(scene, {{"A", 16, 16}, {"B", 0, 8}, {"b", 0, 4}});
    const QStringList before = describe(ctrl);
    const QRectF registerBefore = ctrl->sceneBoundingRect();

    // changeWidth takes a difference, unlike changeHeight, and spreads it over the 32 bits.
    ctrl->changeWidth(64);
    // 2 more per bit: every field widens and the next starts where the previous ends.
    const QVector<FieldGraphicsItem*> fields = ctrl->getFieldItems();
    QCOMPARE(fields.at(0)->rect().width(), 16.0 * 22);
    QCOMPARE(fields.at(0)->sceneBoundingRect().left(), registerBefore.left() + 135 - 0.5);
    // Neighbouring rectangles touch, so their bounding rectangles share two half pens, which is
    // the 1 taken off.
    QCOMPARE(fields.at(1)->sceneBoundingRect().left(), fields.at(0)->sceneBoundingRect().right() - 1);
    QCOMPARE(fields.at(2)->sceneBoundingRect().left(), fields.at(1)->sceneBoundingRect().right() - 1);
    // The overlapping field keeps ending at bit 0.
    QCOMPARE(fields.at(3)->sceneBoundingRect().right(), fields.at(2)->sceneBoundingRect().right());
    QCOMPARE(ctrl->sceneBoundingRect(), registerBefore);

    ctrl->changeWidth(-64);
    QCOMPARE(describe(ctrl), before);

    // Narrowing elides the names again.
    ctrl->changeWidth(-600);
    // Taking 600 from 32 bits removes 18.75 of the 20 per bit. At 1.25 per bit the 8-bit filler is
    // 10 wide, too little for its name.
    QVERIFY(fields.at(1)->getNameLabel()->toPlainText() != fields.at(1)->getFullName());
}

void tst_RegisterGraphicsItem::overlappingFieldsGetMarkers()
{
    QGraphicsScene scene;
    RegisterGraphicsItem* ctrl = addRegister(scene, {{"a", 0, 8}, {"b", 0, 6}, {"c", 0, 4}});
    ctrl->createFieldOverlapItems();

    const QVector<FieldGraphicsItem*> fields = ctrl->getFieldItems();
    FieldGraphicsItem* reserved = fields.at(0);
    FieldGraphicsItem* a = fields.at(1);
    QVERIFY(reserved->getOverlapEntries().isEmpty());
    QVERIFY(!reserved->getArrowIcon()->isVisibleTo(reserved));
    QCOMPARE(reserved->brush().color(), QColor("whiteSmoke"));

    QStringList named;
    // The Reserved filler comes first and overlaps nothing here, so it is skipped.
    for (FieldGraphicsItem* field : fields.mid(1))
    {
        QCOMPARE(field->brush(), QBrush(QColor(232, 197, 197), Qt::SolidPattern));
        QVERIFY(field->getArrowIcon()->isVisibleTo(field));
        QVERIFY(field->acceptHoverEvents());
        QStringList others;
        // An entry pairs a marker with the field it stands for, and overlaps are recorded from
        // both sides: a lists b, and b lists a.
        for (const auto& entry : field->getOverlapEntries())
        {
            QCOMPARE(entry.first->getNameLabel()->toPlainText(), entry.second->getName());
            QCOMPARE(entry.first->getBitRangeLabel()->toPlainText(), entry.second->getBitRangeText());
            QVERIFY(!entry.first->isVisible());
            QCOMPARE(entry.first->type(), 65566);
            // Without a parent the marker's position is in scene coordinates, which is why its y
            // is compared with a scene rectangle below.
            QCOMPARE(entry.first->parentItem(), nullptr);
            others.append(entry.second->getName());
        }
        named.append(field->getName() + ":" + others.join(","));
    }
    QCOMPARE(named, QStringList({"a:b,c", "b:a,c", "c:a,b"}));

    // a's markers stack downwards below it, in a white area.
    const auto entries = a->getOverlapEntries();
    const qreal bottom = a->sceneBoundingRect().bottom();
    QCOMPARE(entries.at(0).first->y(), bottom);
    QCOMPARE(entries.at(1).first->y(), bottom + entries.at(0).first->boundingRect().height());
    QGraphicsRectItem* area = a->getOverlapArea();
    QCOMPARE(area->opacity(), 0.9);
    QCOMPARE(area->brush(), QBrush(Qt::white, Qt::SolidPattern));
    QVERIFY(!area->isVisible());

    // A field past the top and the filler over the register are both drawn from the left edge.
    RegisterGraphicsItem* outside = addRegister(scene, {{"far", 33, 8}});
    outside->createFieldOverlapItems();
    // The bit ranges 28..21 and 1F..0 share no bit; the entries come from the drawn rectangles. A
    // filler can therefore have an overlap too.
    QCOMPARE(outside->getFieldItems().first()->getOverlapEntries().size(), 1);
    QCOMPARE(outside->getFieldItems().last()->getOverlapEntries().size(), 1);
}

void tst_RegisterGraphicsItem::pressShowsMarkersAndLeavingRestores()
{
    QGraphicsScene scene;
    RegisterGraphicsItem* ctrl = addRegister(scene, {{"a", 0, 8}, {"b", 0, 4}});
    ctrl->createFieldOverlapItems();
    FieldGraphicsItem* a = ctrl->getFieldItems().at(1);
    FieldGraphicsItem* b = ctrl->getFieldItems().at(2);
    FieldOverlapItem* marker = a->getOverlapEntries().first().first;

    QGraphicsView view(&scene);
    view.resize(1000, 400);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // a's left part, where b does not lie over it.
    const QPoint onA = view.mapFromScene(a->mapToScene(QPointF(a->rect().left() + 10, 30)));

    // The right button goes first, while the markers are still hidden, so a reaction to it would
    // show.
    QTest::mousePress(view.viewport(), Qt::RightButton, {}, onA);
    QTest::mouseRelease(view.viewport(), Qt::RightButton, {}, onA);
    QVERIFY(!marker->isVisible());

    QTest::mousePress(view.viewport(), Qt::LeftButton, {}, onA);
    QVERIFY(marker->isVisible());
    QVERIFY(a->getOverlapArea()->isVisible());
    // The overlapping field is hidden while a's markers are shown, and must come back on leaving.
    QVERIFY(!b->isVisible());
    QTest::mouseRelease(view.viewport(), Qt::LeftButton, {}, onA);

    // The leave event goes straight to the item, so the test does not depend on where the real
    // pointer is.
    QGraphicsSceneHoverEvent leave(QEvent::GraphicsSceneHoverLeave);
    scene.sendEvent(a, &leave);
    QVERIFY(!marker->isVisible());
    QVERIFY(!a->getOverlapArea()->isVisible());
    QVERIFY(b->isVisible());
}

void tst_RegisterGraphicsItem::registersWithoutBitLayout_data()
{
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("addressUnitBits");
    QTest::addColumn<QStringList>("expected");

    // The declared field f is in none of the expected lists: these registers show one filler for
    // their size, or nothing when the size is zero or unreadable.
    QTest::newRow("address unit bits 0") << "32" << "0" << QStringList({"Reserved 1F..0"});
    QTest::newRow("size 0") << "0" << "8" << QStringList();
    QTest::newRow("size below the address unit") << "4" << "8" << QStringList({"Reserved 3..0"});
    QTest::newRow("size 1") << "1" << "1" << QStringList({"Reserved 0"});
    QTest::newRow("no numbers") << "wide" << "many" << QStringList();
}

void tst_RegisterGraphicsItem::registersWithoutBitLayout()
{
    QFETCH(QString, size);
    QFETCH(QString, addressUnitBits);
    QFETCH(QStringList, expected);

    QGraphicsScene scene;
    RegisterGraphicsItem* odd = addRegister(scene, {{"f", 0, 8}}, size, addressUnitBits);
    // Such a register is 15 high instead of the usual 60.
    QCOMPARE(odd->rect().height(), 15.0);
    QStringList found;
    for (FieldGraphicsItem* field : odd->getFieldItems())
    {
        found.append(field->getName() + " " + field->getBitRangeText());
    }
    QCOMPARE(found, expected);
    QVERIFY(allFinite(odd));

    // Spreading a width change over zero bits would give infinity or NaN, so each resizing call is
    // made before the geometry is checked again.
    odd->changeWidth(50);
    odd->changeWidth(-50);
    odd->changeHeight(30);
    odd->createFieldOverlapItems();
    QVERIFY(std::isfinite(odd->getMaximumNeededChangeInFieldWidth()));
    QVERIFY(allFinite(odd));
}

void tst_RegisterGraphicsItem::oddFieldsStayFinite_data()
{
    QTest::addColumn<FieldSpecs>("fields");
    QTest::addColumn<quint64>("fieldAddress");

    const quint64 huge = std::numeric_limits<quint64>::max();
    QTest::newRow("below the register's address") << FieldSpecs({{"low", 0, 8}}) << quint64(0);
    // The last bit, offset + width - 1, does not fit in 64 bits: 3 + (2^64 - 1) - 1 wraps round to
    // 1.
    QTest::newRow("width to the top of the range") << FieldSpecs({{"all", 3, huge}}) << quint64(16);
    QTest::newRow("empty and very long names")
        << FieldSpecs({{QString(), 0, 4}, {QString(300, QChar('n')), 4, 4}}) << quint64(16);
    // The overlaps are not all mutual: b ends at bit 23 and never meets d, which starts at 30 and
    // also runs past the top bit 31.
    QTest::newRow("chain of overlaps") << FieldSpecs({{"a", 0, 32}, {"b", 8, 16}, {"c", 12, 20}, {"d", 30, 8}})
                                       << quint64(16);
}

void tst_RegisterGraphicsItem::oddFieldsStayFinite()
{
    QFETCH(FieldSpecs, fields);
    QFETCH(quint64, fieldAddress);

    QSharedPointer<MemoryItem> item = registerItem(QStringLiteral("ctrl"), 16, "32");
    for (const FieldSpec& spec : fields)
    {
        item->addChildItem(field(spec.name, fieldAddress, spec.offset, spec.width));
    }
    QGraphicsScene scene;
    auto* odd = new RegisterGraphicsItem(item, false, WIDTH_32_BY_20, {}, false, {}, nullptr);
    scene.addItem(odd);

    QVERIFY(!odd->getFieldItems().isEmpty());
    QVERIFY(allFinite(odd));
    odd->createFieldOverlapItems();
    QVERIFY(std::isfinite(odd->getMaximumNeededChangeInFieldWidth()));
    odd->changeWidth(odd->getMaximumNeededChangeInFieldWidth());
    QVERIFY(allFinite(odd));
    for (FieldGraphicsItem* field : odd->getFieldItems())
    {
        // A finite width can still be absurd: 2^64 - 1 bits at 20 each is about 3.7e20. This bound
        // requires fields to be cut to the register's size.
        QVERIFY(field->rect().width() <= odd->rect().width() + odd->getMaximumNeededChangeInFieldWidth() + 1);
    }
}

void tst_RegisterGraphicsItem::arrayItemSpansAllItsElements_data()
{
    QTest::addColumn<QString>("elementCount");
    QTest::addColumn<quint64>("last");
    QTest::addColumn<QString>("name");

    // A 32-bit element takes 4 addresses, so 2^40 elements take 2^42. Starting at 16, the last
    // address is 0x40000000000 + 0x10 - 1 = 0x4000000000F.
    QTest::newRow("2^40 elements of four addresses") << "1099511627776" << quint64(0x4000000000F)
                                                   << "ctrl[0..1099511627775]";
    // 2^63 - 1 elements of 4 addresses pass the 64-bit range, and the last address stops at the
    // highest value instead of wrapping.
    QTest::newRow("more than 64 bits address") << "9223372036854775807" << quint64(0xFFFFFFFFFFFFFFFF)
                                             << "ctrl[0..9223372036854775806]";
}

void tst_RegisterGraphicsItem::arrayItemSpansAllItsElements()
{
    QFETCH(QString, elementCount);
    QSharedPointer<MemoryItem> item = registerItem(QStringLiteral("ctrl"), 16, QStringLiteral("32"));
    item->setElementCount(elementCount);
    item->addChildItem(field(QStringLiteral("low"), 16, 0, 8));
    QGraphicsScene scene;
    auto* array = new RegisterGraphicsItem(item, false, WIDTH_32_BY_20, {QStringLiteral("Default")}, false,
        instance(QStringLiteral("ip_0"), QStringLiteral("acme.example:ip:regs:1.0")), nullptr);
    scene.addItem(array);

    QCOMPARE(array->getShownFirstAddress(), quint64(16));
    // QTEST compares with the current row's column of that name, so last and name need no QFETCH;
    // the types must match exactly.
    QTEST(array->getShownLastAddress(), "last");
    QTEST(array->getNameLabel()->toPlainText(), "name");
    QVERIFY(array->toolTip().endsWith(QStringLiteral("<b>Elements:</b> ") + elementCount));
    QCOMPARE(array->getIdentifierChain(), QVector<QString>({"Default", "ctrl"}));
    // The fields are laid out once, as for a single register, not once per element.
    QCOMPARE(describe(array), QStringList({"Reserved 1F..8 0 24", "low 7..0 24 8"}));
    for (FieldGraphicsItem* field : array->getFieldItems())
    {
        QCOMPARE(field->rect().height(), array->rect().height());
    }
    QVERIFY(allFinite(array));
}

// The moc file must be included after the class, because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(tst_RegisterGraphicsItem)
#include "tst_RegisterGraphicsItem.moc"
