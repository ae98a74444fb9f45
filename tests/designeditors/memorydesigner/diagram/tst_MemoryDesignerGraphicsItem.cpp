/*
 * Checks the boxes of the memory designer diagram one behaviour at a time: padded address labels,
 * tool tips, context menu, colours, height changes, compression, eliding of names and the
 * registration of connections. A slot ending in _data fills a table, and QtTest runs the slot of
 * the same name once per row, which fetches its columns with QFETCH. The cases build their own
 * boxes, call the method under test and read the outcome back through getters, so they share no
 * state. Heights rest on one rule: an address takes a row 15 units high.
 */
#include "MemoryTestBoxes.h"

#include <common/UiColors.h>
#include <designeditors/memorydesigner/diagram/MemoryConnectionItem.h>
#include <designeditors/memorydesigner/diagram/MemoryExtensionGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QAction>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace MemoryTestBoxes;

class tst_MemoryDesignerGraphicsItem : public QObject
{
    Q_OBJECT

private slots:
    void rangeLabelsArePaddedToWholeWords_data();
    void rangeLabelsArePaddedToWholeWords();
    void toolTipCopiesNamesAndLabels_data();
    void toolTipCopiesNamesAndLabels();
    void menuOpensTheComponentAndTheEditor_data();
    void menuOpensTheComponentAndTheEditor();
    void subItemRangeDecidesTheLabels_data();
    void subItemRangeDecidesTheLabels();
    void changeHeightKeepsTheWidth();
    void compressingCutsTheGapsBeyondTheModifier_data();
    void compressingCutsTheGapsBeyondTheModifier();
    void connectionHidesRedundantRangeLabels_data();
    void connectionHidesRedundantRangeLabels();
    void emptySubItemsAreGreyed();
    void extensionBoxStandsBehindItsParent();
    void longNamesAreElided();
    void connectionsUnderOneKeyAreAllKept();
};

// The rows expect 4, 8 or 16 digits. 0x12345 has five and is therefore shown with eight, as
// 00012345.
void tst_MemoryDesignerGraphicsItem::rangeLabelsArePaddedToWholeWords_data()
{
    QTest::addColumn<quint64>("first");
    QTest::addColumn<quint64>("last");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("lastText");

    QTest::newRow("zero and a byte") << quint64(0) << quint64(255) << "0000" << "00FF";
    QTest::newRow("zero and a digit") << quint64(0) << quint64(0xF) << "0000" << "000F";
    QTest::newRow("five digits") << quint64(0x12345) << quint64(0x12346) << "00012345" << "00012346";
    QTest::newRow("short first, long last") << quint64(0x10000) << quint64(0x1FFFF) << "00010000" << "0001FFFF";
    QTest::newRow("four digits exactly") << quint64(0xABCD) << quint64(0xABCD) << "ABCD" << "ABCD";
    // ~quint64(0) is 2^64 - 1, which takes sixteen digits. The zero beside it needs one but gets
    // sixteen, so the longer label sets the width of both.
    QTest::newRow("64 bits") << quint64(0) << ~quint64(0) << "0000000000000000" << "FFFFFFFFFFFFFFFF";
}

void tst_MemoryDesignerGraphicsItem::rangeLabelsArePaddedToWholeWords()
{
    QFETCH(quint64, first);
    QFETCH(quint64, last);
    QFETCH(QString, firstText);
    QFETCH(QString, lastText);

    PlainBox box(QStringLiteral("box"), QString(), {}, {});
    // An own range unlike the shown ranges in the table, so that a getter reading the wrong pair
    // would be caught.
    box.setOwnRange(7, 8);
    box.setupLabels(first, last);

    QCOMPARE(box.getFirstAddressLabel()->toPlainText(), firstText);
    QCOMPARE(box.getLastAddressLabel()->toPlainText(), lastText);
    QCOMPARE(box.getShownFirstAddress(), first);
    QCOMPARE(box.getShownLastAddress(), last);
    // The own range is not the shown range.
    QCOMPARE(box.getFirstAddress(), quint64(7));
    QCOMPARE(box.getLastAddress(), quint64(8));

    // The offset goes onto the own range and the result becomes the shown one: 7 + 0x10 = 0x17 and
    // 8 + 0x10 = 0x18. The range given to setupLabels() above is replaced, not shifted.
    box.changeAddressRange(0x10);
    QCOMPARE(box.getShownFirstAddress(), quint64(0x17));
    QCOMPARE(box.getLastAddressLabel()->toPlainText(), QStringLiteral("0018"));
}

// The display name gets a line only when there is one, whereas the instance line stays without an
// instance and is then left blank after its heading. The box itself shows the display name if set,
// else the plain name.
void tst_MemoryDesignerGraphicsItem::toolTipCopiesNamesAndLabels_data()
{
    QTest::addColumn<QString>("displayName");
    QTest::addColumn<bool>("withInstance");
    QTest::addColumn<QString>("nameShown");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("plain") << QString() << true << "regs"
                           << "<b>Address Block:</b> regs<br><b>Component Instance:</b> cpu_0<br><br>"
                              "<b>Generic Base Address:</b> 0010<br><b>Generic Last Address:</b> 001F";
    QTest::newRow("display name") << "Registers" << true << "Registers"
                                  << "<b>Address Block:</b> regs<br><b>Display Name:</b> Registers<br>"
                                     "<b>Component Instance:</b> cpu_0<br><br>"
                                     "<b>Generic Base Address:</b> 0010<br><b>Generic Last Address:</b> 001F";
    QTest::newRow("no instance") << QString() << false << "regs"
                                 << "<b>Address Block:</b> regs<br><b>Component Instance:</b> <br><br>"
                                    "<b>Generic Base Address:</b> 0010<br><b>Generic Last Address:</b> 001F";
}

void tst_MemoryDesignerGraphicsItem::toolTipCopiesNamesAndLabels()
{
    QFETCH(QString, displayName);
    QFETCH(bool, withInstance);
    QFETCH(QString, nameShown);
    QFETCH(QString, toolTip);

    PlainBox box(QStringLiteral("regs"), displayName, {},
        withInstance ? instance(QStringLiteral("cpu_0"), QStringLiteral("acme.example:cpu:core:1.0")) :
                       QSharedPointer<ConnectivityInstance>());
    // Labels come before the tool tip: the expected tip carries their padded texts, 0010 and 001F,
    // so they have to be filled in by then.
    box.setupLabels(0x10, 0x1F);
    box.setupToolTip(QStringLiteral("Address Block"));

    QCOMPARE(box.getNameLabel()->toPlainText(), nameShown);
    // 75 is bold on QFont's weight scale of 0 to 99.
    QCOMPARE(box.getNameLabel()->font().weight(), 75);
    QCOMPARE(box.toolTip(), toolTip);
}

// The name is appended to the given chain, and the result is both the box's identifier chain and
// what the editor entry sends. An empty name adds no link and takes the editor entry out of the
// menu.
void tst_MemoryDesignerGraphicsItem::menuOpensTheComponentAndTheEditor_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QVector<QString>>("chain");
    QTest::addColumn<QString>("instanceVlnv");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QVector<QString>>("editorChain");
    QTest::addColumn<bool>("vlnvValid");

    const QString vlnv = QStringLiteral("acme.example:cpu:core:1.0");
    QTest::newRow("chain gains the name")
        << "regs" << QVector<QString>{"Memory maps", "map"} << vlnv
        << QStringList{"Open containing component", "Open editor for regs"}
        << QVector<QString>{"Memory maps", "map", "regs"} << true;
    QTest::newRow("empty given chain") << "regs" << QVector<QString>() << vlnv
                                       << QStringList{"Open containing component", "Open editor for regs"}
                                       << QVector<QString>{"regs"} << true;
    QTest::newRow("no name, no chain") << QString() << QVector<QString>() << vlnv
                                       << QStringList{"Open containing component"} << QVector<QString>() << true;
    // A VLNV has four parts: vendor, library, name and version. Without the version it is invalid,
    // but the menu keeps both entries.
    QTest::newRow("three-part VLNV") << "regs" << QVector<QString>() << "acme.example:cpu:core"
                                     << QStringList{"Open containing component", "Open editor for regs"}
                                     << QVector<QString>{"regs"} << false;
    QTest::newRow("no instance") << "regs" << QVector<QString>() << QString()
                                 << QStringList{"Open containing component", "Open editor for regs"}
                                 << QVector<QString>{"regs"} << false;
}

void tst_MemoryDesignerGraphicsItem::menuOpensTheComponentAndTheEditor()
{
    QFETCH(QString, name);
    QFETCH(QVector<QString>, chain);
    QFETCH(QString, instanceVlnv);
    QFETCH(QVector<QString>, editorChain);
    QFETCH(bool, vlnvValid);
    QFETCH(QStringList, entries);

    QSharedPointer<ConnectivityInstance> owner;
    // An empty text stands for a box without an instance: the owner stays null, and the box later
    // emits an invalid VLNV.
    if (!instanceVlnv.isEmpty())
    {
        owner = instance(QStringLiteral("cpu_0"), instanceVlnv);
    }
    PlainBox box(name, QString(), chain, owner);
    QCOMPARE(box.getIdentifierChain(), editorChain);

    // The caller owns the returned menu. The scoped pointer deletes it on the early return of a
    // failed QCOMPARE too.
    QScopedPointer<QMenu> menu(box.createContextMenu());
    QStringList shown;
    for (QAction* action : menu->actions())
    {
        shown.append(action->text());
    }
    QCOMPARE(shown, entries);

    // The spy has to exist before the first trigger, as it records emissions from then on.
    QSignalSpy opened(&box, &MemoryDesignerGraphicsItem::openComponentDocument);
    menu->actions().first()->trigger();
    // The signal is sent for an invalid VLNV as well, so a receiver has to check isValid() itself.
    QCOMPARE(opened.count(), 1);
    const VLNV emitted = opened.first().at(0).value<VLNV>();
    QCOMPARE(emitted.isValid(), vlnvValid);
    if (vlnvValid)
    {
        QCOMPARE(emitted.toString(), instanceVlnv);
        QCOMPARE(emitted.getType(), VLNV::COMPONENT);
    }
    // An empty chain asks for the component as a whole; the editor entry below sends the same
    // signal with the path to the item.
    QVERIFY(opened.first().at(1).value<QVector<QString>>().isEmpty());

    // A box without a name has a single entry, so index 1 must not be read there.
    if (menu->actions().size() > 1)
    {
        menu->actions().at(1)->trigger();
        QCOMPARE(opened.count(), 2);
        QCOMPARE(opened.last().at(1).value<QVector<QString>>(), editorChain);
    }
}

// A range of n addresses gives n rows and a last address of base + n - 1: for 16 that is 240 units
// and 0x20 + 16 - 1 = 0x2F. Where first and last are the same address, the first label is hidden,
// since the last one carries the same text.
void tst_MemoryDesignerGraphicsItem::subItemRangeDecidesTheLabels_data()
{
    QTest::addColumn<QString>("identifier");
    QTest::addColumn<QString>("range");
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<qreal>("height");
    QTest::addColumn<QString>("firstText");
    QTest::addColumn<QString>("lastText");

    QTest::newRow("sixteen addresses") << "Block" << "16" << true << 240.0 << "0020" << "002F";
    QTest::newRow("one address") << "Block" << "1" << false << 15.0 << "0020" << "0020";
    // No wrap to 2^64 - 1: one address row.
    QTest::newRow("range zero") << "Block" << "0" << false << 15.0 << "0020" << "0020";
    // toULongLong() turns text that is no number into 0, so this row ends up in the same case as a
    // range of zero.
    QTest::newRow("not a number") << "Block" << "lots" << false << 15.0 << "0020" << "0020";
    // Under this identifier the box leaves the label texts and the tool tip empty, while height
    // and label visibility follow the range as usual.
    QTest::newRow("field sets its own labels") << "Field" << "16" << true << 240.0 << "" << "";
}

void tst_MemoryDesignerGraphicsItem::subItemRangeDecidesTheLabels()
{
    QFETCH(QString, identifier);
    QFETCH(QString, range);
    QFETCH(qreal, height);
    QFETCH(bool, firstShown);
    QFETCH(QString, firstText);
    QFETCH(QString, lastText);

    QSharedPointer<MemoryItem> item = memory(QStringLiteral("sub"), QStringLiteral("block"), 0x20, range);
    SubBox sub(item, identifier, 0x20, item->getRange().toULongLong(), 100, {}, {}, nullptr);

    // isVisibleTo() ignores whether the box itself is visible, so the label's own state can be
    // read without a scene or a view.
    QCOMPARE(sub.getFirstAddressLabel()->isVisibleTo(&sub), firstShown);
    QCOMPARE(sub.rect(), QRectF(-50, 0, 100, height));
    QCOMPARE(sub.getFirstAddressLabel()->toPlainText(), firstText);
    QCOMPARE(sub.getLastAddressLabel()->toPlainText(), lastText);
    QCOMPARE(sub.toolTip().isEmpty(), identifier == QLatin1String("Field"));
    if (identifier != QLatin1String("Field"))
    {
        // Turns rows back into addresses: 240 / 15 - 1 = 15, the distance from 0x20 to 0x2F, and
        // 15 / 15 - 1 = 0 for a single row.
        QCOMPARE(sub.getLastAddress() - sub.getFirstAddress(), quint64(height / 15) - 1);
    }
}

// The width survives a change of height, but the left edge may move. With a pen of width 1 the
// bounding rectangle is 101 + 1 = 102 wide, so the new rectangle is again 101 wide, yet starts at
// -51 instead of -50.5.
void tst_MemoryDesignerGraphicsItem::changeHeightKeepsTheWidth()
{
    PlainBox box(QStringLiteral("box"), QString(), {}, {});
    box.setRect(-50.5, 0, 101, 30);
    const qreal boundingWidth = box.boundingRect().width();

    box.changeHeight(90);

    // The bounding rectangle holds the pen: its width is what the new rectangle keeps.
    QCOMPARE(box.rect(), QRectF(-51, 0, boundingWidth - box.pen().widthF(), 90));
    QCOMPARE(box.boundingRect().width(), boundingWidth);
}

// A gap between neighbouring addresses in the list is cut down to the modifier, 2, and the rows
// beyond it are lost. From 0 to 10 that is 10 - 2 = 8 rows, so two such gaps cost 16 * 15 = 240
// units.
void tst_MemoryDesignerGraphicsItem::compressingCutsTheGapsBeyondTheModifier_data()
{
    QTest::addColumn<quint64>("shownFirst");
    QTest::addColumn<quint64>("shownLast");
    QTest::addColumn<QVector<quint64>>("unCut");
    QTest::addColumn<qreal>("heightLost");

    QTest::newRow("two gaps of ten") << quint64(0) << quint64(20) << QVector<quint64>{0, 10, 20} << 240.0;
    QTest::newRow("gaps of two cut nothing") << quint64(0) << quint64(20) << QVector<quint64>{0, 2, 4, 5} << 0.0;
    // 100 lies past the last shown address, 20, so the gap from 10 to 100 is left alone and the
    // loss is that of the first gap: 8 * 15 = 120.
    QTest::newRow("stops past the last") << quint64(0) << quint64(20) << QVector<quint64>{0, 10, 100} << 120.0;
    // 0 and 40 lie below the first shown address, 50, and the gaps starting there cost nothing.
    // The gap from 60 to 80 loses 20 - 2 = 18 rows.
    QTest::newRow("gaps before the first are passed") << quint64(50) << quint64(80)
                                                      << QVector<quint64>{0, 40, 60, 80} << 18.0 * 15;
}

void tst_MemoryDesignerGraphicsItem::compressingCutsTheGapsBeyondTheModifier()
{
    QFETCH(quint64, shownFirst);
    QFETCH(quint64, shownLast);
    QFETCH(QVector<quint64>, unCut);
    QFETCH(qreal, heightLost);

    PlainBox box(QStringLiteral("box"), QString(), {}, {});
    // Both ends are inclusive, hence the + 1: 0 to 20 makes 21 rows, 315 units. The height has to
    // match the range passed to setupLabels(), because compressing takes rows off this height.
    box.setRect(-50, 0, 100, (shownLast - shownFirst + 1) * 15.0);
    box.setupLabels(shownFirst, shownLast);
    const qreal before = box.rect().height();

    box.compressToUnCutAddresses(unCut, 2);

    QCOMPARE(before - box.rect().height(), heightLost);
}

// Neighbouring addresses count too. The first label goes when the connection starts at 0x100 or
// 0x101, or ends at 0xFF; the last label goes when it ends at 0x1FF or 0x1FE, or starts at 0x1FF.
void tst_MemoryDesignerGraphicsItem::connectionHidesRedundantRangeLabels_data()
{
    QTest::addColumn<quint64>("base");
    QTest::addColumn<quint64>("last");
    QTest::addColumn<bool>("firstShown");
    QTest::addColumn<bool>("lastShown");

    // The box shows 0x100 to 0x1FF.
    QTest::newRow("whole range") << quint64(0x100) << quint64(0x1FF) << false << false;
    QTest::newRow("one above the first") << quint64(0x101) << quint64(0x180) << false << true;
    QTest::newRow("inside") << quint64(0x120) << quint64(0x180) << true << true;
    // The connection ends directly below the box's first address, 0x100, which is enough to hide
    // the first label although its base is far lower.
    QTest::newRow("last next to the first") << quint64(0x80) << quint64(0xFF) << false << true;
    // The same address 0xFF hides nothing as a base: one below the first address counts for the
    // end of a connection, not for its start.
    QTest::newRow("base below the first") << quint64(0xFF) << quint64(0x180) << true << true;
    QTest::newRow("ends one short") << quint64(0x120) << quint64(0x1FE) << true << false;
    QTest::newRow("starts at the last") << quint64(0x1FF) << quint64(0x2FF) << true << false;
}

void tst_MemoryDesignerGraphicsItem::connectionHidesRedundantRangeLabels()
{
    QFETCH(quint64, base);
    QFETCH(quint64, last);
    QFETCH(bool, firstShown);
    QFETCH(bool, lastShown);

    PlainBox box(QStringLiteral("box"), QString(), {}, {});
    box.setupLabels(0x100, 0x1FF);

    box.hideMemoryRangeLabels(base, last);

    QCOMPARE(box.getFirstAddressLabel()->isVisibleTo(&box), firstShown);
    QCOMPARE(box.getLastAddressLabel()->isVisibleTo(&box), lastShown);
}

// Both boxes are built on one item named Empty, and one of them still gets its real colour. The
// flag passed to setColors() decides, not the name of the memory item.
void tst_MemoryDesignerGraphicsItem::emptySubItemsAreGreyed()
{
    QSharedPointer<MemoryItem> item = memory(QStringLiteral("Empty"), QStringLiteral("block"), 0, 4);
    SubBox filler(item, QStringLiteral("Block"), 0, 4, 100, {}, {}, nullptr);
    SubBox real(item, QStringLiteral("Block"), 0, 4, 100, {}, {}, nullptr);

    filler.setColors(Qt::cyan, true);
    real.setColors(Qt::cyan, false);

    QCOMPARE(filler.brush(), QBrush(QColor("whiteSmoke"), Qt::SolidPattern));
    QCOMPARE(filler.getNameLabel()->defaultTextColor(), QColor(180, 180, 180));
    QCOMPARE(filler.getFirstAddressLabel()->defaultTextColor(), QColor(180, 180, 180));
    QCOMPARE(filler.getLastAddressLabel()->defaultTextColor(), QColor(180, 180, 180));
    QCOMPARE(real.brush(), QBrush(Qt::cyan, Qt::SolidPattern));
    // Compared with a fresh text item rather than a fixed colour, since the default text colour
    // can depend on the palette in use.
    QCOMPARE(real.getNameLabel()->defaultTextColor(), QGraphicsTextItem().defaultTextColor());
}

void tst_MemoryDesignerGraphicsItem::extensionBoxStandsBehindItsParent()
{
    QSharedPointer<MemoryItem> mapMemory = memory(QStringLiteral("map"), QStringLiteral("memoryMap"), 0, 0);
    MemoryMapGraphicsItem map(mapMemory, {}, true, true, true, {});
    PlainBox plain(QStringLiteral("box"), QString(), {}, {});

    // The parent passed last owns the extension: a QGraphicsItem deletes its children, so neither
    // pointer is deleted here and both go with the boxes on the stack.
    auto* onMap = new MemoryExtensionGraphicsItem(-10, 15, 20, 45, {}, &map);
    auto* onPlain = new MemoryExtensionGraphicsItem(0, 0, 20, 45, {}, &plain);

    // QGraphicsItem::UserType is 65536, so 65566 equals the UserType + 30 of the next line: the
    // type does not depend on the kind of parent.
    QCOMPARE(onMap->type(), 65566);
    QCOMPARE(onPlain->type(), QGraphicsItem::UserType + 30);
    QCOMPARE(onMap->rect(), QRectF(-10, 15, 20, 45));
    QCOMPARE(onMap->pen().style(), Qt::DashLine);
    QCOMPARE(onMap->brush(), QBrush(QColor("whiteSmoke"), Qt::SolidPattern));
    // A negative z value alone would not put the extension behind the map, because z orders
    // siblings and children are drawn over their parent by default. The ItemStacksBehindParent
    // flag checked next does that.
    QCOMPARE(onMap->zValue(), -10.0);
    QVERIFY(onMap->flags() & QGraphicsItem::ItemStacksBehindParent);
    QVERIFY(!onMap->getFirstAddressLabel()->isVisibleTo(onMap));
    QVERIFY(!onMap->getLastAddressLabel()->isVisibleTo(onMap));
    QVERIFY(onMap->getIdentifierChain().isEmpty());
}

void tst_MemoryDesignerGraphicsItem::longNamesAreElided()
{
    QGraphicsScene scene;
    // Declared after the scene and so destroyed before it: a QGraphicsItem leaves its scene in its
    // destructor. The other way round the scene would delete an item on the stack.
    PlainBox box(QStringLiteral("a_rather_long_name_for_a_small_register_block"), QString(), {}, {});
    scene.addItem(&box);
    box.setRect(-50, 0, 100, 300);
    box.setupLabels(0, 19);
    // The range labels sit at the top and near the bottom of a box 300 high. The name at 140
    // touches neither, so it may use the item width less 6.
    box.getFirstAddressLabel()->setPos(-50, 0);
    box.getLastAddressLabel()->setPos(-50, 280);
    QGraphicsTextItem* name = box.getNameLabel();
    name->setPos(-40, 140);
    const QFontMetricsF metrics(name->font());
    // Measured before fitLabel() replaces the text, as the expected position is worked out from
    // the full width afterwards.
    const qreal fullWidth = metrics.horizontalAdvance(name->toPlainText());

    box.fitLabel(name);

    const QString fitted = name->toPlainText();
    QVERIFY(fitted.endsWith(QChar(0x2026)));
    QVERIFY(metrics.horizontalAdvance(fitted) <= box.getItemWidth() - 6);
    // A label left of the centre keeps its right edge.
    QCOMPARE(name->x(), -40 + fullWidth - metrics.horizontalAdvance(fitted));

    // A label over a range label loses that label's width besides.
    PlainBox crowded(QStringLiteral("mid"), QString(), {}, {});
    scene.addItem(&crowded);
    // Two rows are 30 units high, so the name at y 2 is bound to overlap the first label at y 0.
    crowded.setRect(-50, 0, 100, 30);
    crowded.setupLabels(0, 1);
    crowded.getFirstAddressLabel()->setPos(-50, 0);
    crowded.getNameLabel()->setPos(-30, 2);
    crowded.fitLabel(crowded.getNameLabel());
    // For a pen of width 1 this is 100 + 1 - 6 = 95, less the width of the range label. The
    // expected text is elided with the same font metrics instead of being written out, because
    // font widths differ between machines.
    const qreal room = 100 + crowded.pen().widthF() - 6 - crowded.getFirstAddressLabel()->boundingRect().width();
    QCOMPARE(crowded.getNameLabel()->toPlainText(),
        QFontMetricsF(crowded.getNameLabel()->font()).elidedText(QStringLiteral("mid"), Qt::ElideRight, int(room)));
}

void tst_MemoryDesignerGraphicsItem::connectionsUnderOneKeyAreAllKept()
{
    QGraphicsScene scene;
    // addItem() hands both boxes to the scene, which deletes them.
    auto* start = new MainBox(memory(QStringLiteral("space"), QStringLiteral("space"), 0, 0x100), 0, 0xFF);
    auto* end = new MainBox(memory(QStringLiteral("map"), QStringLiteral("map"), 0, 0x100), 0, 0xFF);
    scene.addItem(start);
    scene.addItem(end);
    end->setPos(500, 0);

    // The constructor registers the connection with both of its end items, so no further call is
    // needed before getMemoryConnections() finds it. The key is the start address, here shared by
    // two connections, which is why the container must hold several values per key.
    auto* first = new MemoryConnectionItem(start, 0x10, 0x1F, end, &scene, 16);
    auto* second = new MemoryConnectionItem(start, 0x10, 0x2F, end, &scene, 16);
    // Created last but with the lowest start address, so it comes first in key order. Under 0x10
    // the connection ending at 0x1F is expected ahead of the one ending at 0x2F.
    auto* third = new MemoryConnectionItem(start, 0x0, 0x2F, end, &scene, 0);

    const QList<MemoryConnectionItem*> held = start->getMemoryConnections().values();
    QCOMPARE(held, (QList<MemoryConnectionItem*>{third, first, second}));
    QCOMPARE(end->getMemoryConnections().values(quint64(0x10)).size(), 2);
}

// QTEST_MAIN sets up the application object that fonts, menus and text items need before a case
// runs. The moc file is included because the class with Q_OBJECT is defined in a .cpp file and not
// in a header.
QTEST_MAIN(tst_MemoryDesignerGraphicsItem)
#include "tst_MemoryDesignerGraphicsItem.moc"
