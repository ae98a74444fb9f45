/*
 * Builds small memory designs from fixture hierarchies or hand-made graphs, loads them into a
 * diagram and checks the columns, boxes, bands, labels, zoom and notices that result. Most tests
 * share one path: a fixture fills the hierarchy, filters are set on the item handler, the load
 * sets the link options and draws, and the scene is then read back. Small helpers turn columns and
 * bands into lines of text, so that one comparison covers names, places and addresses together.
 * Expected heights follow from a scale of 15 scene units per uncondensed address, and a bounding
 * rectangle adds one unit for the pen. Filters and link options have to be in place before the
 * load, as the drawing is made from them.
 */
#include "MemoryDesignFixtures.h"
#include "ShownMemoryDesign.h"

#include <designeditors/framework/GraphicsColumnLayout.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <designeditors/memorydesigner/diagram/AddressSpaceGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryColumn.h>
#include <designeditors/memorydesigner/diagram/MemoryColumnArranger.h>
#include <designeditors/memorydesigner/diagram/MemoryConnectionItem.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerChildGraphicsItem.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignConstructor.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignDocument.h>
#include <designeditors/memorydesigner/diagram/MemoryDesignerDiagram.h>
#include <designeditors/memorydesigner/diagram/MemoryGraphicsItemHandler.h>
#include <designeditors/memorydesigner/diagram/MemoryLinkBuilder.h>
#include <designeditors/memorydesigner/diagram/MemoryMapGraphicsItem.h>

#include <QGraphicsSceneWheelEvent>
#include <QFontMetricsF>
#include <QGraphicsView>
#include <QImage>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTextDocument>
#include <QtTest>

#include <limits>

using namespace MemoryDesignFixtures;

namespace
{
// Lists the columns in the arranger's own order, which the expected lists give from left to right,
// so a column in the wrong place fails as surely as one of the wrong width.
QStringList columnList(MemoryDesignerDiagram& diagram)
{
    QStringList lines;
    for (MemoryColumn* column : diagram.getConstructor()->getColumnArranger()->getMemoryColumns())
    {
        lines.append(QStringLiteral("%1 x=%2 w=%3").arg(column->name()).arg(column->scenePos().x())
            .arg(column->getColumnDesc()->getWidth()));
    }
    return lines;
}

// Both names are needed to pick a box, as several fixtures give every memory map the same name,
// "mm", and only the instance tells them apart. The result is null when nothing matches, so
// callers check it before they use it. Hidden boxes are found as well, because the scene's item
// list includes them.
MainMemoryGraphicsItem* box(MemoryDesignerDiagram& diagram, const QString& instance, const QString& name)
{
    for (QGraphicsItem* item : diagram.items())
    {
        auto* main = dynamic_cast<MainMemoryGraphicsItem*>(item);
        if (main && main->getName() == name && main->getContainingInstance() &&
            main->getContainingInstance()->getName() == instance)
        {
            return main;
        }
    }
    return nullptr;
}

// Only the direct parent counts: a box nested in another box, or a null item, gives an empty
// string. A comparison with a column name then fails with a readable message instead of a crash.
QString columnOf(QGraphicsItem* item)
{
    auto* column = item ? dynamic_cast<MemoryColumn*>(item->parentItem()) : nullptr;
    return column ? column->name() : QString();
}

// Bands come in the link builder's order, which the expected lists rely on. A line reads like
// "cpu.as -> ram.mm [4096..4111] transfer 61440": start box, end box, inclusive address range, and
// the scene distance by which the range is moved down.
QStringList bandList(MemoryDesignerDiagram& diagram)
{
    QStringList lines;
    for (MemoryConnectionItem* band : diagram.getConstructor()->getLinkBuilder()->getConnections())
    {
        // The four names go in with one call, so a percent sign inside a name is not taken for a
        // later placeholder. The transfer is written in fixed notation, as the default format
        // turns large values into exponents.
        lines.append(QStringLiteral("%1.%2 -> %3.%4 [%5..%6] transfer %7")
            .arg(band->getConnectionStartItem()->getContainingInstance()->getName(),
                band->getConnectionStartItem()->getName(),
                band->getConnectionEndItem()->getContainingInstance()->getName(),
                band->getConnectionEndItem()->getName())
            .arg(band->getFirstAddress()).arg(band->getLastAddress())
            .arg(QString::number(band->getYTransfer(), 'f', 0)));
    }
    return lines;
}

// Every band starts inside its address space, when the space covers its addresses, and meets its
// map at the map's first address.
void verifyBandsMeetTheirMaps(MemoryDesignerDiagram& diagram)
{
    // A failed check returns from this helper only. The failure is recorded, but the calling test
    // runs on, so callers must not count on the bands being right after the call.
    for (MemoryConnectionItem* band : diagram.getConstructor()->getLinkBuilder()->getConnections())
    {
        const QRectF bandRect = band->sceneBoundingRect();
        const QRectF spaceRect = band->getConnectionStartItem()->sceneBoundingRect();
        const QRectF mapRect = band->getConnectionEndItem()->sceneBoundingRect();
        const QString what = band->getConnectionEndItem()->getContainingInstance()->getName();
        // The tops are compared for exact equality, with no tolerance, so band and map must come
        // out of the same position arithmetic even for addresses near the top of the 64-bit range.
        QVERIFY2(bandRect.top() == mapRect.top(), qPrintable(QStringLiteral("%1: band at %2, map at %3")
            .arg(what).arg(bandRect.top(), 0, 'f', 1).arg(mapRect.top(), 0, 'f', 1)));
        QVERIFY2(band->isVisible() && !band->isDetached(), qPrintable(what));
        // A band whose last address lies past the space's shown end cannot fit inside the space,
        // so containment is checked for the others only. The one unit allowed at the bottom leaves
        // room for the pen.
        if (band->getLastAddress() <= band->getConnectionStartItem()->getShownLastAddress())
        {
            QVERIFY2(bandRect.top() >= spaceRect.top() && bandRect.bottom() <= spaceRect.bottom() + 1,
                qPrintable(what));
        }
    }
}

// Where the label's glyphs lie in the scene: a line of the font is taller than a box of one
// address, its glyphs are not.
QRectF inkOf(const QGraphicsTextItem& label)
{
    // A text document puts its first line one margin below the item's top, and the baseline one
    // ascent below that. The tight rectangle is relative to the baseline, so moving it there gives
    // scene coordinates. This holds for a label of one line without scaling.
    const QFontMetricsF metrics(label.font());
    const qreal baseline = label.scenePos().y() + label.document()->documentMargin() + metrics.ascent();
    return metrics.tightBoundingRect(label.toPlainText()).translated(label.scenePos().x(), baseline);
}

// Sends the event straight to the scene, without a view. The call is synchronous, so the widths or
// the zoom level can be read as soon as it returns. One notch of a common wheel is a delta of 120.
void wheel(QGraphicsScene& scene, int delta, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setDelta(delta);
    event.setModifiers(modifiers);
    event.setOrientation(Qt::Vertical);
    // Starts the event as ignored, so it counts as accepted only if a handler takes it.
    event.setAccepted(false);
    QApplication::sendEvent(&scene, &event);
}

// A diagram loaded from a hierarchy with the chosen link settings.
struct Loaded
{
    // The hierarchy is declared before the diagram because the diagram is built with a pointer to
    // the hierarchy's library. Members are destroyed in reverse order, so the library also
    // outlives the diagram.
    Hierarchy hierarchy;
    MemoryDesignerDiagram diagram{&hierarchy.library, nullptr};

    // Call this after the fixture has filled the hierarchy and the filters are set. The link
    // options go in first, since the drawing made by the load depends on them. By default items
    // are drawn uncondensed and chains of address spaces are filtered. The result is that of the
    // load, so callers verify it.
    bool load(bool condense = false, bool filterChains = true)
    {
        diagram.getConstructor()->getLinkBuilder()->setCondenseMemoryItems(condense);
        diagram.getConstructor()->getLinkBuilder()->setFilterAddressSpaceChains(filterChains);
        return diagram.loadDesign(hierarchy.top, QStringLiteral("structural"));
    }
};
}

// Qt Test runs each private slot as a test, in the order of declaration. A slot with the suffix
// _data is not a test itself: it fills the table for the slot of the same name, which then runs
// once per row. A helper must therefore not be declared among these slots.
class tst_MemoryDesignerDiagram : public QObject
{
    Q_OBJECT

private slots:
    void memoryMapWidthFollowsFilters_data();
    void memoryMapWidthFollowsFilters();
    void freshBuildHasThreeColumns();
    void numberedColumnsAndWidthChanges();
    void overlapRule_data();
    void overlapRule();
    void wideningEndsInNine_data();
    void wideningEndsInNine();

    void masterAtBaseReachesMap();
    void addressSpaceChains();
    void mirroredSlaveRemapsTheBand();
    void twoMastersOnOneMap();
    void overlappingMapsGoToOverlapColumn();
    void localMapAndUnconnectedItems();
    void thirtyTwoBitSpaceDrawsTrue();
    void handlerChainsAndTypes();

    void altWheelWidensAndNarrows();
    void ctrlWheelZooms();
    void fieldWidthOperations();
    void clearedSceneForgetsItems();

    void bandsMeetTheirMapsFarUp_data();
    void bandsMeetTheirMapsFarUp();
    void bandsMeetTheirMapsToTheTopOfTheRange_data();
    void bandsMeetTheirMapsToTheTopOfTheRange();
    void mirroredWindowWithoutAddressesDrawsNoBand_data();
    void mirroredWindowWithoutAddressesDrawsNoBand();
    void sceneHoldsItsItems();
    void textsAreWholeOrElidedWithTheirToolTip_data();
    void textsAreWholeOrElidedWithTheirToolTip();
    void columnHeadersStayAboveBands();
};

// A true flag hides that kind of item. The widths come from a base of 519, plus 130 when blocks
// and registers are both shown, plus 920 when registers and fields are both shown. With nothing
// filtered that is 519 + 130 + 920 = 1569; with blocks filtered it is 519 + 920 = 1439. Once
// registers are filtered, showing blocks or fields adds nothing.
void tst_MemoryDesignerDiagram::memoryMapWidthFollowsFilters_data()
{
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<bool>("fields");
    QTest::addColumn<bool>("segments");
    QTest::addColumn<int>("width");

    QTest::newRow("every filter set") << true << true << true << true << 519;
    QTest::newRow("registers filtered") << false << true << false << false << 519;
    QTest::newRow("blocks and fields filtered") << true << false << true << false << 519;
    QTest::newRow("fields filtered") << false << false << true << true << 649;
    QTest::newRow("blocks filtered") << true << false << false << true << 1439;
    QTest::newRow("nothing filtered") << false << false << false << false << 1569;
    QTest::newRow("segments never count") << false << false << false << true << 1569;
}

void tst_MemoryDesignerDiagram::memoryMapWidthFollowsFilters()
{
    QFETCH(bool, blocks);
    QFETCH(bool, registers);
    QFETCH(bool, fields);
    QFETCH(bool, segments);
    QFETCH(int, width);

    // No fixture fills this hierarchy: the columns and their widths depend on the filters, not on
    // there being any memory to draw.
    Loaded loaded;
    QSharedPointer<MemoryGraphicsItemHandler> handler = loaded.diagram.getConstructor()->getItemHandler();
    handler->setFilterAddressBlocks(blocks);
    handler->setFilterAddressBlockRegisters(registers);
    handler->setFilterFields(fields);
    handler->setFilterAddressSpaceSegments(segments);
    QVERIFY(loaded.load());

    // A column starts one unit after the end of the one before it, so with a width of 1569 the
    // overlap column stands at 520 + 1569 + 1 = 2090. The overlap column has the same width as the
    // map column, while the address space column keeps 519 under every filter.
    QCOMPARE(columnList(loaded.diagram), QStringList({QStringLiteral("Address Space x=0 w=519"),
        QStringLiteral("Memory Maps x=520 w=%1").arg(width),
        QStringLiteral("Memory Map Overlap x=%1 w=%2").arg(520 + width + 1).arg(width)}));
}

void tst_MemoryDesignerDiagram::freshBuildHasThreeColumns()
{
    Loaded loaded;
    QVERIFY(loaded.load());
    QSharedPointer<MemoryColumnArranger> arranger = loaded.diagram.getConstructor()->getColumnArranger();

    // Lookup by name needs the whole name in its exact case: neither a shortened name nor a
    // lower-case one finds a column. The search for columns containing a text, used below, ignores
    // case.
    QVERIFY(!arranger->findColumnByName(QStringLiteral("Memory Map")));
    QVERIFY(!arranger->findColumnByName(QStringLiteral("address space")));
    // The overlap column counts as a memory map column too, which makes two.
    QCOMPARE(arranger->getMemoryMapColumns().size(), 2);
    QCOMPARE(arranger->getColumnsContaining(QStringLiteral("memory map overlap")).size(), 1);
    QCOMPARE(arranger->getAddressSpaceColumns().size(), 1);
}

// A further address space column is added on the left and pushes the others to the right, while a
// further overlap column is added at the right end. Both get a numbered name, as the plain name is
// taken.
void tst_MemoryDesignerDiagram::numberedColumnsAndWidthChanges()
{
    Loaded loaded;
    QVERIFY(loaded.load());
    QSharedPointer<MemoryColumnArranger> arranger = loaded.diagram.getConstructor()->getColumnArranger();

    arranger->createAddressSpaceColumn();
    arranger->createMemoryMapOverlapColumn();
    // The changes add up, and they reach the map column and both overlap columns: 519 + 50 + 50 =
    // 619. The address space columns are left alone.
    arranger->changeMemoryMapColumnWidth(50);
    arranger->changeMemoryMapColumnWidth(50);

    // Columns stand side by side, each as wide as its box with the pen.
    QCOMPARE(columnList(loaded.diagram), QStringList({QStringLiteral("Address Space_1 x=0 w=519"),
        QStringLiteral("Address Space x=520 w=519"), QStringLiteral("Memory Maps x=1040 w=619"),
        QStringLiteral("Memory Map Overlap x=1660 w=619"), QStringLiteral("Memory Map Overlap_1 x=2280 w=619")}));
    // The arranger's own map column width stays at the base of 519. It is not the current width of
    // the columns, which has to be read from their descriptions.
    QCOMPARE(arranger->getMemoryMapColumnWidth(), 519);
}

void tst_MemoryDesignerDiagram::overlapRule_data()
{
    QTest::addColumn<QRectF>("first");
    QTest::addColumn<QRectF>("second");
    QTest::addColumn<bool>("overlaps");

    QTest::newRow("identical") << QRectF(0, 100, 10, 50) << QRectF(0, 100, 10, 50) << true;
    QTest::newRow("touching below") << QRectF(0, 100, 10, 50) << QRectF(0, 150, 10, 50) << false;
    // The first rectangle ends at 151 and the second starts at 150, yet this is no overlap: with
    // pens one unit wide, neighbouring boxes share that much of their outlines. Without the
    // allowance, maps at adjoining addresses would be sent to the overlap column.
    QTest::newRow("touching once pens count") << QRectF(0, 100, 10, 51) << QRectF(0, 150, 10, 50) << false;
    QTest::newRow("reaching in") << QRectF(0, 100, 10, 60) << QRectF(0, 150, 10, 50) << true;
    QTest::newRow("inside") << QRectF(0, 110, 10, 10) << QRectF(0, 100, 10, 50) << true;
    QTest::newRow("around") << QRectF(0, 90, 10, 100) << QRectF(0, 100, 10, 50) << true;
    QTest::newRow("apart") << QRectF(0, 0, 10, 50) << QRectF(0, 100, 10, 50) << false;
}

void tst_MemoryDesignerDiagram::overlapRule()
{
    QFETCH(QRectF, first);
    QFETCH(QRectF, second);
    QFETCH(bool, overlaps);
    // Asked in both orders, as the answer must not depend on which item was placed first. The
    // argument after each rectangle is its pen width.
    QCOMPARE(MemoryColumn::rectanglesOverlap(first, 1, second, 1), overlaps);
    QCOMPARE(MemoryColumn::rectanglesOverlap(second, 1, first, 1), overlaps);
}

// The widening is rounded up until the new column width ends in 9. For 1569 and a need of 37 the
// sum is 1606, the next width ending in 9 is 1609, and the widening is 40. For 519 and a need of 1
// the sum is 520, which goes up to 529, so the widening is 10. A sum that already ends in 9 is
// kept.
void tst_MemoryDesignerDiagram::wideningEndsInNine_data()
{
    QTest::addColumn<int>("columnWidth");
    QTest::addColumn<qreal>("needed");
    QTest::addColumn<qreal>("widening");

    QTest::newRow("already ends in 9") << 1569 << qreal(100) << qreal(100);
    QTest::newRow("rounded up") << 1569 << qreal(37) << qreal(40);
    QTest::newRow("one short") << 1569 << qreal(9) << qreal(10);
    QTest::newRow("narrow column") << 519 << qreal(1) << qreal(10);
}

void tst_MemoryDesignerDiagram::wideningEndsInNine()
{
    QFETCH(int, columnWidth);
    QFETCH(qreal, needed);
    QTEST(MemoryDesignConstructor::roundedWidening(columnWidth, needed), "widening");
}

// Fixes the uncondensed scale: a map at base address 4096 lies 15 * 4096 = 61440 units below the
// start of its space, and the band's transfer is that same distance.
void tst_MemoryDesignerDiagram::masterAtBaseReachesMap()
{
    Loaded loaded;
    singleMaster(loaded.hierarchy, QStringLiteral("4096"));
    QVERIFY(loaded.load());

    QCOMPARE(bandList(loaded.diagram),
        QStringList({QStringLiteral("cpu.as -> ram.mm [4096..4111] transfer 61440")}));
    MainMemoryGraphicsItem* space = box(loaded.diagram, "cpu", "as");
    MainMemoryGraphicsItem* map = box(loaded.diagram, "ram", "mm");
    QVERIFY(space && map);
    QCOMPARE(columnOf(space), QStringLiteral("Address Space"));
    QCOMPARE(columnOf(map), QStringLiteral("Memory Maps"));
    QCOMPARE(space->scenePos().y(), qreal(MemoryLinkBuilder::ITEM_SPACING));
    QCOMPARE(map->scenePos().y() - space->scenePos().y(), qreal(15 * 4096));
    // The map shows addresses as the master sees them, with the base address added, not counted
    // from its own zero.
    QCOMPARE(map->getShownFirstAddress(), quint64(4096));
}

void tst_MemoryDesignerDiagram::addressSpaceChains()
{
    // Both settings are tried on the same design, each with a new hierarchy and diagram, so
    // nothing from the first drawing can carry over into the second.
    for (const bool filter : {true, false})
    {
        Loaded loaded;
        bridged(loaded.hierarchy, QStringLiteral("256"));
        QVERIFY(loaded.load(false, filter));

        MainMemoryGraphicsItem* bridgeSpace = box(loaded.diagram, "br", "bas");
        QVERIFY(bridgeSpace);
        // The filtered space in the middle of the chain is hidden, not removed, so it can still be
        // found in the scene. Code that walks the scene's items has to test for visibility.
        QCOMPARE(bridgeSpace->isVisible(), !filter);
        if (filter)
        {
            // With the middle space filtered, one band joins the two ends of the chain, and its
            // transfer is 15 * 256 = 3840.
            QCOMPARE(bandList(loaded.diagram),
                QStringList({QStringLiteral("cpu.as -> ram.mm [256..271] transfer 3840")}));
        }
        else
        {
            const QStringList bands = bandList(loaded.diagram);
            QCOMPARE(bands.size(), 2);
            QVERIFY2(bands.first().startsWith(QStringLiteral("cpu.as -> br.bas")), qPrintable(bands.join('\n')));
            QVERIFY2(bands.last().startsWith(QStringLiteral("br.bas -> ram.mm [256..271]")),
                qPrintable(bands.join('\n')));
            // The space next to the maps keeps the first column, and the master that reaches the
            // maps through it moves one column further to the left.
            QCOMPARE(columnOf(bridgeSpace), QStringLiteral("Address Space"));
            QCOMPARE(columnOf(box(loaded.diagram, "cpu", "as")), QStringLiteral("Address Space_1"));
        }
    }
}

void tst_MemoryDesignerDiagram::mirroredSlaveRemapsTheBand()
{
    Loaded loaded;
    mirrored(loaded.hierarchy);
    QVERIFY(loaded.load());

    // The band covers the remapped window, not the map's own 16 addresses; the map hangs below
    // the window's start by its own first address.
    QCOMPARE(bandList(loaded.diagram),
        QStringList({QStringLiteral("cpu.as -> ram.mm [4096..4351] transfer 61440")}));
    QCOMPARE(columnList(loaded.diagram), QStringList({QStringLiteral("Address Space x=0 w=519"),
        QStringLiteral("Memory Maps x=520 w=519"), QStringLiteral("Memory Map Overlap x=1040 w=519")}));
    MainMemoryGraphicsItem* space = box(loaded.diagram, "cpu", "as");
    MainMemoryGraphicsItem* map = box(loaded.diagram, "ram", "mm");
    QVERIFY(space && map);
    QCOMPARE(columnOf(map), QStringLiteral("Memory Maps"));
    QCOMPARE(space->sceneBoundingRect(), QRectF(133, 79.5, 252, 983041));
    // The window starts at 4096, which gives 61440 units. The map's own first address is 16, so it
    // hangs another 15 * 16 = 240 units lower.
    QCOMPARE(map->scenePos().y() - space->scenePos().y(), qreal(61440 + 15 * 16));
    // The space stands at 80, so the map stands at 80 + 61680 = 61760, and half a pen brings the
    // top to 61759.5. The height is 16 addresses at 15 units plus the pen, 241.
    QCOMPARE(map->sceneBoundingRect(), QRectF(653.5, 61759.5, 251, 241));
    // The window reaches beyond the map's own rows: the map is extended to meet the band.
    QVERIFY(map->getExtensionItem());
    // The window's start plus the map's own addresses: 4096 + 16 = 4112 up to 4096 + 31 = 4127.
    QCOMPARE(map->getShownFirstAddress(), quint64(4112));
    QCOMPARE(map->getShownLastAddress(), quint64(4127));
    QVERIFY(loaded.diagram.getConstructor()->getLinkBuilder()->getCollisions().isEmpty());
}

void tst_MemoryDesignerDiagram::twoMastersOnOneMap()
{
    Loaded loaded;
    twoMasters(loaded.hierarchy);
    QVERIFY(loaded.load());

    MainMemoryGraphicsItem* first = box(loaded.diagram, "cpu0", "as");
    MainMemoryGraphicsItem* second = box(loaded.diagram, "cpu1", "as");
    QVERIFY(first && second);
    QCOMPARE(columnOf(first), QStringLiteral("Address Space"));
    // The two spaces are wanted at the same height beside the same map, so the second gets a
    // column of its own instead of being drawn over the first.
    QCOMPARE(columnOf(second), QStringLiteral("Address Space_1"));
    QCOMPARE(bandList(loaded.diagram).size(), 2);
    // Both bands enter the map at the same height.
    const QVector<MemoryConnectionItem*> bands = loaded.diagram.getConstructor()->getLinkBuilder()->getConnections();
    QCOMPARE(bands.first()->sceneBoundingRect().top(), bands.last()->sceneBoundingRect().top());
}

void tst_MemoryDesignerDiagram::overlappingMapsGoToOverlapColumn()
{
    Loaded loaded;
    overlappingMaps(loaded.hierarchy);
    QVERIFY(loaded.load());

    // Both maps cover addresses 0 to 15. The one connected first keeps the main column and the
    // other moves to the overlap column; their bands still have the same range and transfer.
    QCOMPARE(columnOf(box(loaded.diagram, "ram0", "mm")), QStringLiteral("Memory Maps"));
    QCOMPARE(columnOf(box(loaded.diagram, "ram1", "mm")), QStringLiteral("Memory Map Overlap"));
    QCOMPARE(bandList(loaded.diagram), QStringList({QStringLiteral("cpu.as -> ram0.mm [0..15] transfer 0"),
        QStringLiteral("cpu.as -> ram1.mm [0..15] transfer 0")}));
}

void tst_MemoryDesignerDiagram::localMapAndUnconnectedItems()
{
    Loaded loaded;
    localAndUnconnected(loaded.hierarchy);
    QVERIFY(loaded.load());

    MainMemoryGraphicsItem* local = box(loaded.diagram, "dsp", "lm");
    MainMemoryGraphicsItem* spare = box(loaded.diagram, "spare", "mm");
    QVERIFY(local && spare);
    // The chain names the path from the kind of item down to the item itself. A local map is
    // listed below its address space, while a map of the component stands directly under the
    // memory maps.
    QCOMPARE(local->getIdentifierChain(), QVector<QString>({"Address spaces", "as", "lm"}));
    QCOMPARE(spare->getIdentifierChain(), QVector<QString>({"Memory maps", "mm"}));
    // The local map is joined to its own space within the same instance. The spare map has no band
    // at all.
    QCOMPARE(bandList(loaded.diagram), QStringList({QStringLiteral("dsp.as -> dsp.lm [0..15] transfer 0")}));

    const qreal lowest = local->sceneBoundingRect().bottom();
    // An item that no route reaches is placed a fixed gap below the lowest connected item, here
    // the local map. The cast drops the half unit that the pen adds to the bounding rectangle, so
    // the position is a whole number.
    QCOMPARE(spare->scenePos().y(), qreal(qint64(lowest) + MemoryColumn::UNCONNECTED_GAP));
}

void tst_MemoryDesignerDiagram::thirtyTwoBitSpaceDrawsTrue()
{
    // Uncondensed a 4 GB space is 6.4e10 units tall, beyond what a view scrolls through: it is
    // drawn condensed with either setting.
    for (const bool condense : {true, false})
    {
        Loaded loaded;
        system32(loaded.hierarchy);
        // The spy has to exist before the load, since the notice is sent while the design is being
        // drawn.
        QSignalSpy notices(&loaded.diagram, &MemoryDesignerDiagram::noticeMessage);
        QVERIFY(loaded.load(condense));
        // The notice appears only when the setting asked for something that could not be drawn.
        // With condensing already on there is nothing to tell.
        QCOMPARE(notices.count(), condense ? 0 : 1);
        if (!condense)
        {
            QCOMPARE(notices.first().first().toString(), QStringLiteral("The memory design is too tall to draw "
                "uncondensed, so its memory items are drawn condensed."));
        }

        // The addresses remain the true ones, and only the distances are condensed: maps 2^30
        // addresses apart are drawn 60 units apart, which is four rows of 15. Both settings must
        // give these same lines.
        QCOMPARE(bandList(loaded.diagram), QStringList({
            QStringLiteral("cpu.as -> ram.mm [0..4095] transfer 0"),
            QStringLiteral("cpu.as -> uart.mm [1073741824..1073741855] transfer 60"),
            QStringLiteral("cpu.as -> timer.mm [2147483648..2147483663] transfer 120")}));
        verifyBandsMeetTheirMaps(loaded.diagram);
        MainMemoryGraphicsItem* space = box(loaded.diagram, "cpu", "as");
        for (const QString& name : {QStringLiteral("uart"), QStringLiteral("timer")})
        {
            MainMemoryGraphicsItem* map = box(loaded.diagram, name, "mm");
            // The band's transfer and the map's place are set separately, so they are compared
            // with each other and not with a fixed number.
            QCOMPARE(map->scenePos().y() - space->scenePos().y(), map->getFirstConnection()->getYTransfer());
        }
    }
}

// Runs the item handler by itself on a graph made by hand. It checks that the type of a memory
// item is matched without regard to case, that a map nested in an address space goes to the map
// column, and that a remap gets no top-level box.
void tst_MemoryDesignerDiagram::handlerChainsAndTypes()
{
    QSharedPointer<ConnectivityInstance> instance(new ConnectivityInstance(QStringLiteral("u")));
    instance->setVlnv(QStringLiteral("corvena.org:ip:u:1.0"));
    QSharedPointer<MemoryItem> space(new MemoryItem(QStringLiteral("as"), QStringLiteral("addressSpace")));
    space->setDisplayName(QStringLiteral("as"));
    space->setRange(QStringLiteral("16"));
    QSharedPointer<MemoryItem> local(new MemoryItem(QStringLiteral("lm"), QStringLiteral("MEMORYMAP")));
    space->addChildItem(local);
    QSharedPointer<MemoryItem> map(new MemoryItem(QStringLiteral("mm"), QStringLiteral("MemoryMap")));
    QSharedPointer<MemoryItem> remap(new MemoryItem(QStringLiteral("r"), QStringLiteral("memoryRemap")));
    instance->addMemory(space);
    instance->addMemory(map);
    instance->addMemory(remap);
    QSharedPointer<MemoryGraph> graph(new MemoryGraph());
    graph->addInstance(instance);

    for (const bool withMaps : {true, false})
    {
        MemoryDesignerDiagram diagram(nullptr, nullptr);
        QSharedPointer<MemoryColumnArranger> arranger = diagram.getConstructor()->getColumnArranger();
        arranger->createAddressSpaceColumn();
        arranger->createMemoryMapColumn();
        MemoryColumn* spaces = arranger->findColumnByName(QStringLiteral("Address Space"));
        // A null map column means that no map boxes are made, neither for the component's own map
        // nor for the local one; address spaces are still drawn.
        MemoryColumn* maps = withMaps ? arranger->findColumnByName(QStringLiteral("Memory Maps")) : nullptr;

        MemoryGraphicsItemHandler handler;
        handler.createMemoryItems(graph, spaces, maps);

        QStringList chains;
        for (MemoryColumn* column : arranger->getMemoryColumns())
        {
            for (MainMemoryGraphicsItem* item : column->getMainMemoryItems())
            {
                chains.append(column->name() + ": " + QStringList(item->getIdentifierChain().toList()).join('/'));
            }
        }
        const QStringList expected = withMaps ?
            QStringList({"Address Space: Address spaces/as", "Memory Maps: Address spaces/as/lm",
                "Memory Maps: Memory maps/mm"}) : QStringList({"Address Space: Address spaces/as"});
        // Sorted because the order in which the handler makes the boxes is no part of what is
        // checked.
        chains.sort();
        QCOMPARE(chains, expected);
        QCOMPARE(handler.getMemoryMapItems().size(), withMaps ? 2 : 0);
    }
}

// Turning the wheel down widens by 120 per notch and turning it up takes the same amount away
// again. Address block registers and fields have to be shown, as the extra width serves the field
// items.
void tst_MemoryDesignerDiagram::altWheelWidensAndNarrows()
{
    Loaded loaded;
    singleMaster(loaded.hierarchy, QStringLiteral("0"));
    loaded.diagram.getConstructor()->getItemHandler()->setFilterAddressBlockRegisters(false);
    loaded.diagram.getConstructor()->getItemHandler()->setFilterFields(false);
    QVERIFY(loaded.load());
    const auto width = [&loaded] {
        return int(loaded.diagram.getConstructor()->getColumnArranger()
            ->findColumnByName(QStringLiteral("Memory Maps"))->getColumnDesc()->getWidth());
    };
    const auto extra = [&loaded] { return int(loaded.diagram.getConstructor()->getExtraWidth()); };

    // Each pair holds a wheel delta and the extra width expected after it. The last two steps turn
    // up when nothing is left to take away: the extra width stops at 0, so the column never gets
    // narrower than 1439.
    const QVector<QPair<int, int>> steps = {{-120, 120}, {-120, 240}, {120, 120}, {120, 0}, {120, 0}, {120, 0}};
    for (const auto& step : steps)
    {
        wheel(loaded.diagram, step.first, Qt::AltModifier);
        QCOMPARE(extra(), step.second);
        // Address blocks stay filtered: the column starts at 1439.
        QCOMPARE(width(), 1439 + step.second);
    }

    // With fields filtered the wheel leaves the widths alone.
    loaded.diagram.getConstructor()->getItemHandler()->setFilterFields(true);
    wheel(loaded.diagram, -120, Qt::AltModifier);
    QCOMPARE(extra(), 0);
}

// A full notch changes the level by 10 points and half a notch by 5, so 100 goes to 110 and then
// to 105. The level is kept between 30 and 300, whether it comes from the wheel or from a direct
// call.
void tst_MemoryDesignerDiagram::ctrlWheelZooms()
{
    Hierarchy hierarchy;
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QSignalSpy zooms(&document, &MemoryDesignDocument::zoomChanged);

    wheel(*document.getDiagram(), 120, Qt::ControlModifier);
    QCOMPARE(document.getZoomLevel(), 110);
    wheel(*document.getDiagram(), -60, Qt::ControlModifier);
    QCOMPARE(document.getZoomLevel(), 105);
    document.setZoomLevel(300);
    wheel(*document.getDiagram(), 120, Qt::ControlModifier);
    QCOMPARE(document.getZoomLevel(), 300);
    document.setZoomLevel(5);
    QCOMPARE(document.getZoomLevel(), 30);
    // The view's scale is the level divided by 100, which shows that the level kept inside the
    // limits, and not the requested 5, reached the view.
    QCOMPARE(document.getView()->transform().m11(), 0.3);
    // Five changes were asked for, and the signal count includes the wheel turn at the ceiling,
    // where the level stayed at 300. A listener cannot take the signal as proof of a new level.
    QCOMPARE(zooms.count(), 5);
}

void tst_MemoryDesignerDiagram::fieldWidthOperations()
{
    Loaded loaded;
    singleMaster(loaded.hierarchy, QStringLiteral("0"));
    MemoryDesignConstructor* constructor = loaded.diagram.getConstructor();
    constructor->getItemHandler()->setFilterAddressBlockRegisters(false);
    constructor->getItemHandler()->setFilterFields(false);
    QVERIFY(loaded.load());

    // Two notches give an extra width of 240, so the condensing below has something to take back.
    wheel(loaded.diagram, -120, Qt::AltModifier);
    wheel(loaded.diagram, -120, Qt::AltModifier);
    constructor->condenseFieldItems();
    QCOMPARE(constructor->getExtraWidth(), qreal(0));
    QCOMPARE(constructor->getColumnArranger()->findColumnByName("Memory Maps")->getColumnDesc()->getWidth(), 1439U);
    // Condensing a second time changes nothing: the width taken off is the extra width, which is
    // already 0.
    constructor->condenseFieldItems();
    QCOMPARE(constructor->getColumnArranger()->findColumnByName("Memory Maps")->getColumnDesc()->getWidth(), 1439U);
}

// The link builder, the item handler and the constructor keep their own lists and widths beside
// the scene. Clearing the scene deletes the items, so those lists must be emptied with it, or
// later wheel turns and field operations would follow pointers to deleted items.
void tst_MemoryDesignerDiagram::clearedSceneForgetsItems()
{
    Loaded loaded;
    singleMaster(loaded.hierarchy, QStringLiteral("0"));
    MemoryDesignConstructor* constructor = loaded.diagram.getConstructor();
    constructor->getItemHandler()->setFilterAddressBlockRegisters(false);
    constructor->getItemHandler()->setFilterFields(false);
    QVERIFY(loaded.load());
    // Gives the constructor an extra width above 0 and the builder a band, so that the checks
    // after clearing do not pass just because there was nothing to clear.
    wheel(loaded.diagram, -120, Qt::AltModifier);
    QVERIFY(!constructor->getLinkBuilder()->getConnections().isEmpty());

    loaded.diagram.clearScene();

    QVERIFY(loaded.diagram.items().isEmpty());
    QVERIFY(constructor->getLinkBuilder()->getConnections().isEmpty());
    QVERIFY(constructor->getLinkBuilder()->getCollisions().isEmpty());
    QVERIFY(constructor->getItemHandler()->getMemoryMapItems().isEmpty());
    QCOMPARE(constructor->getExtraWidth(), qreal(0));
    // Nothing left to widen or redraw, and nothing deleted is touched.
    wheel(loaded.diagram, 120, Qt::AltModifier);
    wheel(loaded.diagram, -120, Qt::AltModifier);
    constructor->extendFieldItems();
    constructor->condenseFieldItems();
    QVERIFY(constructor->getLinkBuilder()->getConnections().isEmpty());
}

void tst_MemoryDesignerDiagram::bandsMeetTheirMapsFarUp_data()
{
    QTest::addColumn<bool>("condense");
    QTest::newRow("condensed") << true;
    QTest::newRow("condensing off") << false;
}

void tst_MemoryDesignerDiagram::bandsMeetTheirMapsFarUp()
{
    // The maps at 2^40 and beyond 2^59, 16.5e12 and 13e18 scene units down before condensing.
    QFETCH(bool, condense);
    Loaded loaded;
    system64(loaded.hierarchy);
    QSignalSpy notices(&loaded.diagram, &MemoryDesignerDiagram::noticeMessage);
    QVERIFY(loaded.load(condense));

    // The last map starts at 2^59 + 2^58. At 15 units per address that is about 1.3e19, where
    // neighbouring doubles lie 2048 apart, so single rows could not be told apart there.
    // Condensed, the three maps stand 60 units from each other.
    QCOMPARE(bandList(loaded.diagram), QStringList({QStringLiteral("cpu.as -> ram.mm [0..4095] transfer 0"),
        QStringLiteral("cpu.as -> wide.mm [1099511627776..1099511627807] transfer 60"),
        QStringLiteral("cpu.as -> far.mm [864691128455135232..864691128455135247] transfer 120")}));
    verifyBandsMeetTheirMaps(loaded.diagram);
    // Thirteen condensed rows of 15 units plus the pen make 196 units for the whole space.
    QCOMPARE(box(loaded.diagram, "cpu", "as")->sceneBoundingRect().height(), qreal(13 * 15 + 1));

    // Uncondensed the space alone is 2^60 rows tall: it is condensed all the same, and said so.
    QCOMPARE(notices.count(), condense ? 0 : 1);
    // The builder reports the setting as it was asked for, not how the design was drawn: it stays
    // off even though the design was condensed to fit.
    QCOMPARE(loaded.diagram.getConstructor()->getLinkBuilder()->memoryItemsAreCondensed(), condense);
    QVERIFY(loaded.diagram.sceneRect().contains(loaded.diagram.drawnItemsRect()));
}

// Each row gives the range of the space, the base address and range of the second map, and the
// band expected for it. In the third row the space holds 16 addresses and the map lies far beyond
// it, so the containment check of the band helper does not apply to that band.
void tst_MemoryDesignerDiagram::bandsMeetTheirMapsToTheTopOfTheRange_data()
{
    QTest::addColumn<QString>("spaceRange");
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("mapRange");
    QTest::addColumn<QString>("band");

    // No expression of a document reaches these: the graphs are made by hand.
    QTest::newRow("map at 2^62") << "9223372036854775808" << "4611686018427387904" << "16"
        << "cpu.as -> map1.mm [4611686018427387904..4611686018427387919] transfer 60";
    QTest::newRow("map at 'hFFFF_FFFF_FFFF_F000") << "18446744073709551615" << "18446744073709547520" << "16"
        << "cpu.as -> map1.mm [18446744073709547520..18446744073709547535] transfer 60";
    QTest::newRow("beyond a small space") << "16" << "18446744073709547520" << "16"
        << "cpu.as -> map1.mm [18446744073709547520..18446744073709547535] transfer 60";
    // Mended: the map's and its block's last addresses wrapped round to 'hF.
    QTest::newRow("mended: map running past the top ends there") << "18446744073709551615"
        << "18446744073709551600" << "32"
        << "cpu.as -> map1.mm [18446744073709551600..18446744073709551615] transfer 60";
}

void tst_MemoryDesignerDiagram::bandsMeetTheirMapsToTheTopOfTheRange()
{
    QFETCH(QString, spaceRange);
    QFETCH(QString, base);
    QFETCH(QString, mapRange);
    const quint64 first = base.toULongLong();
    // Takes a range of at least 1. Text that is not a number would read as 0, and subtracting 1
    // would wrap round to the largest value.
    const quint64 span = mapRange.toULongLong() - 1;
    // The test is made by subtraction because the sum itself could wrap. For a base of 2^64 - 16
    // and a range of 32 the span is 31; the base is above 2^64 - 1 - 31, so the last address is
    // the largest 64-bit value. For a base of 2^64 - 4096 and a range of 16 the plain sum fits.
    const quint64 last = first > std::numeric_limits<quint64>::max() - span ? std::numeric_limits<quint64>::max() :
                                                                            first + span;
    for (const bool condense : {true, false})
    {
        HandGraph hand(spaceRange);
        // A first map at address 0 comes before the one under test, so the tested map is "map1"
        // and its band is the last of two.
        hand.addMap(QStringLiteral("0"), QStringLiteral("16"));
        hand.addMap(base, mapRange);
        // The graph is drawn directly, without looking up a design, so the diagram needs no
        // library.
        MemoryDesignerDiagram diagram(nullptr, nullptr);
        diagram.getConstructor()->getLinkBuilder()->setCondenseMemoryItems(condense);
        // Blocks are shown so that their addresses can be checked too; they have to end where
        // their map ends.
        diagram.getConstructor()->getItemHandler()->setFilterAddressBlocks(false);
        QVERIFY(diagram.drawGraph(hand.graph));

        const QStringList bands = bandList(diagram);
        QCOMPARE(bands.size(), 2);
        QTEST(bands.last(), "band");
        verifyBandsMeetTheirMaps(diagram);
        // Drawn uncondensed, these spaces would be far taller, so a height below 1000 shows that
        // condensing took place with either setting.
        QVERIFY(diagram.drawnItemsRect().height() < 1000);

        MainMemoryGraphicsItem* map = box(diagram, "map1", "mm");
        QVERIFY(map);
        QCOMPARE(map->getShownFirstAddress(), first);
        QCOMPARE(map->getShownLastAddress(), last);
        const auto blocks = map->getSubMemoryItems();
        QCOMPARE(blocks.size(), 1);
        QCOMPARE(blocks.first()->getShownFirstAddress(), first);
        QCOMPARE(blocks.first()->getShownLastAddress(), last);
    }
}

void tst_MemoryDesignerDiagram::mirroredWindowWithoutAddressesDrawsNoBand_data()
{
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("notice");
    QTest::newRow("range 0") << "0" << "The mirrored slave interface ms of bus remaps a window of range 0, which "
        "holds no address: no connection is drawn through it.";
    QTest::newRow("range not a number") << "window_size" << "The remap range of the mirrored slave interface ms "
        "of bus is not a number, so its window holds no address: no connection is drawn through it.";
}

// Goes through the document instead of a bare diagram, so it also checks that a notice from the
// drawing reaches the document's own signal, and does so once. The load still succeeds: a window
// without addresses costs the band, not the design.
void tst_MemoryDesignerDiagram::mirroredWindowWithoutAddressesDrawsNoBand()
{
    QFETCH(QString, range);
    Hierarchy hierarchy;
    mirrored(hierarchy, range);
    MemoryDesignDocument document(&hierarchy.library, nullptr);
    QSignalSpy notices(&document, &TabDocument::noticeMessage);
    QVERIFY(document.setDesign(hierarchy.topVlnv(), QStringLiteral("structural")));

    MemoryDesignerDiagram& diagram = *document.getDiagram();
    QVERIFY(bandList(diagram).isEmpty());
    QCOMPARE(notices.count(), 1);
    QTEST(notices.first().first().toString(), "notice");
    // Nothing reaches the map: it is stacked with the items no route reaches.
    MainMemoryGraphicsItem* map = box(diagram, "ram", "mm");
    QVERIFY(map && map->getMemoryConnections().isEmpty());
    // Nothing is connected, so the stack of unreached items begins at the normal top spacing and
    // not below other items.
    QCOMPARE(map->scenePos().y(), qreal(MemoryLinkBuilder::ITEM_SPACING));
}

void tst_MemoryDesignerDiagram::sceneHoldsItsItems()
{
    // A 64 KB space is 983,040 units tall uncondensed, its map half way down.
    ShownUncondensedMaster shown(QStringLiteral("32768"), QSize(800, 600));
    QVERIFY(shown.load());
    MemoryDesignDocument& document = shown.document;
    QVERIFY(!document.memoryItemsAreCondensed());

    MemoryDesignerDiagram& diagram = *document.getDiagram();
    QVERIFY(diagram.sceneRect().contains(diagram.drawnItemsRect()));
    MainMemoryGraphicsItem* map = box(diagram, "ram", "mm");
    // The map starts at 15 * 32768 = 491520 units below the top of its space, so it really is far
    // down and not drawn condensed.
    QVERIFY(map && map->scenePos().y() > 490000);

    QGraphicsView* view = document.getView();
    view->centerOn(map);
    const QPointF centre = view->mapToScene(view->viewport()->rect().center());
    // Scroll bars move in whole pixels, so the centre may be off by a fraction; two units of
    // leeway are enough for that.
    QVERIFY2(qAbs(centre.y() - map->sceneBoundingRect().center().y()) < 2, qPrintable(QString::number(centre.y())));
    // At the end of the scroll range the bottom of the view must reach the bottom of the space. If
    // the scene rectangle were too small, the last addresses could not be scrolled to.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QVERIFY(view->mapToScene(view->viewport()->rect().bottomLeft()).y() >=
        box(diagram, "cpu", "as")->sceneBoundingRect().bottom());
}

void tst_MemoryDesignerDiagram::textsAreWholeOrElidedWithTheirToolTip_data()
{
    // Here true means that the items are shown, the opposite of the handler's filters; the test
    // turns the flags round when it sets them.
    QTest::addColumn<bool>("platformMaps");
    QTest::addColumn<bool>("blocks");
    QTest::addColumn<bool>("registers");
    QTest::addColumn<bool>("condense");
    QTest::newRow("blocks") << false << true << false << true;
    QTest::newRow("blocks, condensing off") << false << true << false << false;
    QTest::newRow("blocks and registers") << false << true << true << true;
    QTest::newRow("registers without blocks") << false << false << true << true;
    QTest::newRow("maps of one and two addresses") << true << false << false << true;
}

void tst_MemoryDesignerDiagram::textsAreWholeOrElidedWithTheirToolTip()
{
    QFETCH(bool, platformMaps);
    QFETCH(bool, blocks);
    QFETCH(bool, registers);
    QFETCH(bool, condense);
    Loaded loaded;
    if (platformMaps)
    {
        platform(loaded.hierarchy);
    }
    else
    {
        shortBlocks(loaded.hierarchy);
    }
    QSharedPointer<MemoryGraphicsItemHandler> handler = loaded.diagram.getConstructor()->getItemHandler();
    handler->setFilterAddressBlocks(!blocks);
    handler->setFilterAddressBlockRegisters(!registers);
    QVERIFY(loaded.load(condense));

    int elided = 0;
    for (QGraphicsItem* item : loaded.diagram.items())
    {
        // Hides the helper function of the same name inside this loop. Nested boxes are checked as
        // well as top-level ones, and those hidden or without a name are skipped.
        auto* box = dynamic_cast<MemoryDesignerGraphicsItem*>(item);
        if (!box || !box->isVisible() || box->getName().isEmpty())
        {
            continue;
        }
        // The two range labels never share a line.
        QGraphicsTextItem* first = box->getFirstAddressLabel();
        QGraphicsTextItem* last = box->getLastAddressLabel();
        if (first->isVisible() && last->isVisible())
        {
            // The distance between the two labels must be at least one line of the font, as a box
            // of very few addresses is lower than two lines of text.
            QVERIFY2(last->y() - first->y() >= QFontMetricsF(last->font()).height(), qPrintable(box->getName()));
        }
        // A name is whole, or elided with the whole of it in the box's tool tip; so is the
        // name of the instance a top-level box belongs to.
        QVector<QPair<QString, QString>> texts = {{box->getNameLabel()->toPlainText(),
            box->getDisplayName().isEmpty() ? box->getName() : box->getDisplayName()}};
        if (auto* main = dynamic_cast<MainMemoryGraphicsItem*>(box))
        {
            texts.append({main->getInstanceNameLabel()->toPlainText(), main->getContainingInstance()->getName()});
            // The box's edges do not cross its names, however few addresses it holds.
            for (QGraphicsTextItem* label : {main->getNameLabel(), main->getInstanceNameLabel()})
            {
                const QRectF ink = inkOf(*label);
                QVERIFY2(ink.top() >= main->sceneBoundingRect().top() && ink.bottom() <= main->sceneBoundingRect().bottom(),
                    qPrintable(QString("%1 from %2 to %3 in %4 to %5").arg(label->toPlainText()).arg(ink.top())
                        .arg(ink.bottom()).arg(main->sceneBoundingRect().top()).arg(main->sceneBoundingRect().bottom())));
            }
        }
        for (const auto& text : texts)
        {
            const QString& shown = text.first;
            const QString& full = text.second;
            if (shown != full)
            {
                // An elided text ends in the ellipsis character U+2026. Without that character it
                // must be the beginning of the full name, and the tool tip must hold the full
                // name: "contr…" passes for "control" if the tip contains "control".
                QVERIFY2(shown.endsWith(QChar(0x2026)) && full.startsWith(shown.chopped(1)) &&
                        box->toolTip().contains(full), qPrintable(shown));
                ++elided;
            }
        }
    }
    // The long names of the register file do not fit their strips: eliding is what keeps them
    // apart from the addresses.
    QVERIFY(platformMaps || elided > 0);
}

void tst_MemoryDesignerDiagram::columnHeadersStayAboveBands()
{
    // Scrolled until the band's top line runs under the column headers.
    ShownUncondensedMaster shown(QStringLiteral("0"), QSize(900, 600));
    QVERIFY(shown.load());
    MemoryDesignDocument& document = shown.document;
    QGraphicsView* view = document.getView();
    const MemoryConnectionItem* band = document.getDiagram()->getConstructor()->getLinkBuilder()->getConnections().first();
    // The first path element is taken as the band's top line, and its height is used as a scene
    // height directly, which relies on the band item having no offset of its own.
    const qreal bandTop = band->path().elementAt(0).y;
    // Scrolls by the line's present distance from the top of the viewport less 10, which leaves
    // the line about 10 pixels below the top edge, within the strip of the headers.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() +
        int(view->mapFromScene(0, bandTop).y()) - 10);
    // Lets pending events run, so that whatever reacts to the scrolling has settled before the
    // picture is taken.
    QCoreApplication::processEvents();

    // Forty units in from the left edge, so that the point lies on the band's top line and not on
    // its side. The check that follows makes sure that the point is under the headers; otherwise
    // the colour would prove nothing.
    const QPoint lineAt = view->mapFromScene(band->sceneBoundingRect().left() + 40, bandTop);
    QVERIFY2(lineAt.y() > 0 && lineAt.y() < 30, qPrintable(QString::number(lineAt.y())));
    const QImage picture = view->viewport()->grab().toImage();
    // The colour is that of the column header. Any other colour at this point means that the band
    // was painted over it.
    QCOMPARE(picture.pixelColor(lineAt), QColor(210, 210, 210));
}

// The tests use widgets and send events through the application object, which this macro creates
// before it runs them. The class with Q_OBJECT is defined in this source file, so the generated
// moc code is included after it, where the class is complete.
QTEST_MAIN(tst_MemoryDesignerDiagram)
#include "tst_MemoryDesignerDiagram.moc"
