/*
 * Drives the memory map pane and its graphics items through their public calls and checks the
 * resulting labels, colours, positions and widths. MapFixture builds a memory map model and the
 * matching item tree side by side, so a test can change the model and see what the items make of
 * it. Tests of a single map work on the bare item and delete it themselves, while tests of
 * stacking, width, scrolling and lifetime hand the item to a scene or a pane, which then owns it.
 * Expanding an item lays out its children, so the checks of child rows and positions come after an
 * expand.
 */
#include <componenteditor/memoryMaps/AddressBlockGraphItem.h>
#include <componenteditor/memoryMaps/LocalMemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapGraphItem.h>
#include <componenteditor/memoryMaps/MemoryMapScene.h>
#include <componenteditor/memoryMaps/MemoryMapView.h>
#include <componenteditor/memoryMaps/MemoryMapsVisualizer.h>
#include <componenteditor/memoryMaps/RegisterGraphItem.h>

#include <common/UiColors.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Register.h>

#include <TestExpressionParser.h>

#include <QFontMetricsF>
#include <QGraphicsSceneWheelEvent>
#include <QTextDocument>
#include <QScrollBar>
#include <QSignalSpy>
#include <QtTest>

namespace
{
QSharedPointer<ExpressionParser> parser()
{
    return QSharedPointer<ExpressionParser>(new TestExpressionParser());
}

// Base, range and width stay expression strings, so a test can pass a number such as 'h1000 as
// well as text that does not evaluate. The width sets how many hexadecimal digits an address
// shows: 32 bits give eight.
QSharedPointer<AddressBlock> block(const QString& name, const QString& base, const QString& range,
    const QString& width = QStringLiteral("32"))
{
    QSharedPointer<AddressBlock> addressBlock(new AddressBlock(name, base));
    addressBlock->setRange(range);
    addressBlock->setWidth(width);
    return addressBlock;
}

// A memory map item with its block items, made as the tree items make them.
struct MapFixture
{
    // The address unit is set to 8 bits on the model before the item is made, so the item finds it
    // there from the start. The fixture has no destructor that frees the item: a test must delete
    // it or give it to a scene.
    explicit MapFixture(const QString& name = QStringLiteral("map"))
        : map(new MemoryMap(name))
    {
        map->setAddressUnitBits(QStringLiteral("8"));
        item = new MemoryMapGraphItem(map, map, expressions);
    }

    // Keeps model and items in step: the block goes into the map's list first, then its item is
    // made with the map item as graphics parent and registered with addChild. The parent link
    // alone would not enter it among the children that the map lays out. The address unit has to
    // be given to the block item separately.
    AddressBlockGraphItem* add(QSharedPointer<AddressBlock> addressBlock)
    {
        map->getMemoryBlocks()->append(addressBlock);
        auto* blockItem = new AddressBlockGraphItem(addressBlock, expressions, item);
        blockItem->setAddressUnitBits(8);
        item->addChild(blockItem);
        return blockItem;
    }

    QSharedPointer<ExpressionParser> expressions = parser();
    QSharedPointer<MemoryMap> map;
    // A plain pointer, because ownership passes to the scene once the item is added to one.
    // Deleting it also deletes the block items, which are its graphics children.
    MemoryMapGraphItem* item;
};

// Joins the first and last address as "first|last". Each label ends in a space after its last
// digit group, so an item at 0x10 to 0x1F of 8 bits reads "10 |1F ". Nothing after the bar means
// that the last address is not shown.
QString corners(const VisualizerItem* item)
{
    return item->leftTopLabel().text() + QLatin1Char('|') + item->leftBottomLabel().text();
}

// Sends the event straight to the scene, past the view, so no window has to be shown. sendEvent
// returns after the event is handled, so the caller can check the width at once.
void wheel(QGraphicsScene& scene, int delta, Qt::KeyboardModifiers modifiers)
{
    QGraphicsSceneWheelEvent event(QEvent::GraphicsSceneWheel);
    event.setDelta(delta);
    event.setModifiers(modifiers);
    event.setOrientation(Qt::Vertical);
    QCoreApplication::sendEvent(&scene, &event);
}
}

class tst_MemoryMapsVisualizer : public QObject
{
    Q_OBJECT

private slots:
    void blockAddresses_data();
    void blockAddresses();
    void blockToolTipShowsSizeInDecimal();
    void emptyMapIsOneRectangleAtZero();
    void mapSpansItsBlocksWithGapsBetween();
    void absentMapIsGreyAndAbsentBlockHidden();
    void localMapWithoutNameIsNamed();
    void mapsStack10PixelsApartAndRestackOnExpansion();
    void removingTheFirstMapMovesTheOthersUp();
    void ctrlWheelWidensTheScene();
    void viewResizeSetsTheWidth();
    void backAndForwardButtonsScroll();
    void showingRefreshesUnderTheWaitCursor();
    void deletingThePaneWithExpandedMaps();
    void namesAreWholeOrShortenedInsideTheirItems();
};

void tst_MemoryMapsVisualizer::blockAddresses_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("expected");

    // Last address is base + range - 1. At base 0 with range 0 that would fall below zero; the
    // item then stays at address 0 and the lower label is empty, as for an item of one address.
    QTest::newRow("range 0 at 0") << "0" << "0" << "32" << "0000 0000 |";
    // 0x10 + 0 - 1 = 0xF, so here the last address lies below the first.
    QTest::newRow("range 0 at 0x10 ends one below") << "'h10" << "0" << "32" << "0000 0010 |0000 000F ";
    QTest::newRow("at 2^31") << "'h8000_0000" << "'h10" << "32" << "8000 0000 |8000 000F ";
    // Read as 64-bit: a 32-bit reading would have put it at 0.
    QTest::newRow("mended: above 4 GiB") << "'h1_0000_0000" << "'h10" << "32" << "1 0000 0000 |1 0000 000F ";
    // The base counts as 0, so the range 0x10 still gives the last address 0x0F. A width of 8 bits
    // shows two digits.
    QTest::newRow("expression that does not evaluate") << "nonsense" << "'h10" << "8" << "00 |0F ";
    // Neither number fits in 64 bits and both count as 0, which gives the same picture as range 0
    // at 0.
    QTest::newRow("beyond 64 bits") << "99999999999999999999" << "99999999999999999999" << "8" << "00 |";
    QTest::newRow("width 0 adds no zeros") << "'h10" << "'h10" << "0" << "10 |1F ";
}

void tst_MemoryMapsVisualizer::blockAddresses()
{
    QFETCH(QString, base);
    QFETCH(QString, range);
    QFETCH(QString, width);
    QFETCH(QString, expected);

    MapFixture fixture;
    AddressBlockGraphItem* blockItem = fixture.add(block(QStringLiteral("regs"), base, range, width));
    blockItem->refresh();
    QCOMPARE(corners(blockItem), expected);
    // Laying out the map would recolour a block that it finds in conflict, so the normal block
    // colour after expanding shows that none of these address pairs counts as one.
    fixture.item->expandCollapseControl()->expand();
    QCOMPARE(blockItem->brush().color(), UiColors::ADDRESS_BLOCK);
    delete fixture.item;
}

void tst_MemoryMapsVisualizer::blockToolTipShowsSizeInDecimal()
{
    MapFixture fixture;
    AddressBlockGraphItem* blockItem = fixture.add(block(QStringLiteral("regs"), QStringLiteral("'h1000"),
        QStringLiteral("'h1000")));
    // The addresses are hexadecimal and the size decimal: 0x1000 + 0x1000 - 1 = 0x1FFF, and 0x1000
    // address units are 4096. No refresh comes first, so the tool tip must be filled in by the
    // time the block has been added.
    QCOMPARE(blockItem->toolTip(), QStringLiteral("<b>Name: </b>regs<br><b>Offset: </b>0000 1000 <br>"
        "<b>Last address: </b>0000 1FFF <br><b>Size [AUB]: </b>4096"));
    delete fixture.item;
}

void tst_MemoryMapsVisualizer::emptyMapIsOneRectangleAtZero()
{
    MapFixture fixture;
    fixture.item->refresh();
    // 200 by 40 pixels is the size of a lone item before a scene sets its width. Other tests build
    // on the height of 40.
    QCOMPARE(fixture.item->itemTotalRect(), QRectF(0, 0, 200, 40));
    // Without blocks the address is a single unpadded 0, and with first and last equal the lower
    // label stays empty.
    QCOMPARE(corners(fixture.item), QStringLiteral("0 |"));
    QCOMPARE(fixture.item->brush().color(), UiColors::MEMORY_MAP);
    QVERIFY(!fixture.item->collapseMarker()->isVisible());
    delete fixture.item;
}

void tst_MemoryMapsVisualizer::mapSpansItsBlocksWithGapsBetween()
{
    MapFixture fixture;
    fixture.add(block(QStringLiteral("low"), QStringLiteral("'h1000"), QStringLiteral("'h1000")));
    fixture.add(block(QStringLiteral("high"), QStringLiteral("'h3000"), QStringLiteral("'h1000")));
    fixture.item->expandCollapseControl()->expand();
    fixture.item->recursiveRefresh();

    // The map runs from the first address of its lowest block to the last address of its highest
    // one, padded to the eight digits of the 32-bit blocks.
    QCOMPARE(corners(fixture.item), QStringLiteral("0000 1000 |0000 3FFF "));
    QStringList rows;
    for (const MemoryVisualizationItem* child : fixture.item->getChildMap())
        rows << child->getName() + QLatin1Char(' ') + corners(child);
    // The hole from 0x2000 to 0x2FFF becomes a row of its own. There is none before "low" or after
    // "high", because the map itself starts and ends with them.
    QCOMPARE(rows, (QStringList{"low 0000 1000 |0000 1FFF ", "Reserved 0000 2000 |0000 2FFF ",
        "high 0000 3000 |0000 3FFF "}));
    QVERIFY(fixture.item->toolTip().contains(QStringLiteral("<b>AUB: </b>8<br>")));
    delete fixture.item;
}

void tst_MemoryMapsVisualizer::absentMapIsGreyAndAbsentBlockHidden()
{
    MapFixture fixture;
    fixture.map->setIsPresent(QStringLiteral("0"));
    QSharedPointer<AddressBlock> hidden = block(QStringLiteral("hidden"), QStringLiteral("0"), QStringLiteral("16"));
    // An expression that evaluates to 0, which shows that presence is calculated and not compared
    // as text.
    hidden->setIsPresent(QStringLiteral("1 - 1"));
    AddressBlockGraphItem* hiddenItem = fixture.add(hidden);
    AddressBlockGraphItem* shown = fixture.add(block(QStringLiteral("shown"), QStringLiteral("16"), QStringLiteral("16")));
    fixture.item->expandCollapseControl()->expand();
    fixture.item->refresh();

    QCOMPARE(fixture.item->brush().color(), QColor(Qt::lightGray));
    QVERIFY(!hiddenItem->isVisible());
    QVERIFY(shown->isVisible());
    // The map's range starts at its lowest block, present or not.
    QCOMPARE(fixture.item->getChildMap().first()->getName(), QStringLiteral("Reserved"));
    // The reserved row takes the 40 pixels below the map's own 40, so the shown block starts at
    // 80. The hidden block takes up no height. Children are indented by 16.
    QCOMPARE(shown->pos(), QPointF(16, 80));
    delete fixture.item;
}

void tst_MemoryMapsVisualizer::localMapWithoutNameIsNamed()
{
    QSharedPointer<AddressSpace> space(new AddressSpace(QStringLiteral("cpu"), QStringLiteral("256"),
        QStringLiteral("32")));
    space->setAddressUnitBits(QStringLiteral("16"));
    QSharedPointer<MemoryMapBase> local(new MemoryMapBase());
    // Lives on the stack, as it is neither given to a scene nor made a child of another item that
    // would delete it.
    LocalMemoryMapGraphItem item(space, local, parser());
    item.refresh();
    QCOMPARE(item.getName(), QStringLiteral("Local memory map"));
    // The address unit comes from the address space, as the local map itself was given none.
    QCOMPARE(item.getAddressUnitSize(), 16u);
    QVERIFY(item.toolTip().startsWith(QStringLiteral("<b>Name: </b>Local memory map<br><b>AUB: </b>16")));
}

void tst_MemoryMapsVisualizer::mapsStack10PixelsApartAndRestackOnExpansion()
{
    MemoryMapsVisualizer pane;
    MapFixture first(QStringLiteral("first"));
    first.add(block(QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("16")));
    MapFixture second(QStringLiteral("second"));
    pane.addMemoryMapItem(first.item);
    pane.addMemoryMapItem(second.item);

    // The first map is 40 high while collapsed, and 40 + 10 = 50.
    QCOMPARE(second.item->pos(), QPointF(0, 50));
    first.item->expandCollapseControl()->expand();
    // The single block fills the map's range 0 to 15, so expanding adds one row of 40 and no gap:
    // 40 + 40 + 10 = 90. The test asks for no new layout, so the change of size alone has to
    // trigger it.
    QCOMPARE(second.item->pos(), QPointF(0, 90));
    first.item->expandCollapseControl()->collapse();
    QCOMPARE(second.item->pos(), QPointF(0, 50));
}

void tst_MemoryMapsVisualizer::removingTheFirstMapMovesTheOthersUp()
{
    MemoryMapsVisualizer pane;
    MapFixture first(QStringLiteral("first"));
    MapFixture second(QStringLiteral("second"));
    second.add(block(QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("16")));
    MapFixture third(QStringLiteral("third"));
    pane.addMemoryMapItem(first.item);
    pane.addMemoryMapItem(second.item);
    pane.addMemoryMapItem(third.item);
    // The second map is expanded so that the third one's place depends on a height other than the
    // default.
    second.item->expandCollapseControl()->expand();

    // Removal comes before deletion: the pane lets go of the item and moves the others up, and the
    // test, now the owner, deletes it.
    pane.removeMemoryMapItem(first.item);
    delete first.item;
    QCOMPARE(second.item->pos(), QPointF(0, 0));
    // Stated twice on purpose: first through the item's own height, then as the number 80 + 10 =
    // 90, which would also catch a wrong height.
    QCOMPARE(third.item->pos(), QPointF(0, second.item->itemTotalRect().bottom() + 10));
    QCOMPARE(third.item->y(), 90.0);
}

void tst_MemoryMapsVisualizer::ctrlWheelWidensTheScene()
{
    MemoryMapScene scene;
    MapFixture fixture;
    AddressBlockGraphItem* blockItem = fixture.add(block(QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("16")));
    scene.addMemoryMapItem(fixture.item);
    scene.setWidth(400);
    // A map is 16 narrower than the scene and a block another 16 narrower than its map: 400, 384,
    // 368.
    QCOMPARE(fixture.item->rect().width(), 384.0);
    QCOMPARE(blockItem->rect().width(), 368.0);

    // A delta of 120 adds 20 to the scene width, so one pixel stands for a delta of 6.
    wheel(scene, 120, Qt::ControlModifier);
    QCOMPARE(scene.sceneRect().width(), 420.0);
    QCOMPARE(fixture.item->rect().width(), 404.0);

    wheel(scene, 120, Qt::NoModifier);
    QCOMPARE(scene.sceneRect().width(), 420.0);

    // A width is taken only when it is above 200. Exactly 200 is ignored, whether it is set
    // directly or reached by the wheel, where -1320 / 6 = -220 would bring 420 down to 200.
    scene.setWidth(200);
    QCOMPARE(fixture.item->rect().width(), 404.0);
    wheel(scene, -1320, Qt::ControlModifier);
    QCOMPARE(fixture.item->rect().width(), 404.0);
    // -1200 / 6 = -200 leaves 220, which is above the limit, and the map becomes 204 wide.
    wheel(scene, -1200, Qt::ControlModifier);
    QCOMPARE(fixture.item->rect().width(), 204.0);
    // The smallest whole width accepted: 201 - 16 = 185.
    scene.setWidth(201);
    QCOMPARE(fixture.item->rect().width(), 185.0);
}

void tst_MemoryMapsVisualizer::viewResizeSetsTheWidth()
{
    MemoryMapsVisualizer pane;
    MapFixture fixture;
    pane.addMemoryMapItem(fixture.item);
    pane.resize(600, 300);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    const int viewWidth = pane.view()->viewport()->width();
    // Guards the comparisons below: a viewport that had not yet taken its size from the window
    // could otherwise match by chance.
    QVERIFY(viewWidth > 500);
    QCOMPARE(pane.scene()->itemWidth(), viewWidth - 16);
    QCOMPARE(fixture.item->rect().width(), viewWidth - 16.0);
    pane.resize(700, 300);
    QCOMPARE(pane.scene()->itemWidth(), pane.view()->viewport()->width() - 16);
}

void tst_MemoryMapsVisualizer::backAndForwardButtonsScroll()
{
    MemoryMapsVisualizer pane;
    MapFixture fixture;
    pane.addMemoryMapItem(fixture.item);
    pane.resize(300, 200);
    pane.show();
    // Set after show, because resizing the view sets the scene width too. 3000 is far wider than
    // the window of 300, so the bar gets a range to scroll in.
    pane.scene()->setWidth(3000);
    QScrollBar* bar = pane.view()->horizontalScrollBar();
    QVERIFY(bar->maximum() > 0);
    bar->setValue(100);

    // The click goes to the viewport, which is the widget that receives a scroll area's mouse
    // events. Back moves one single step left; two clicks forward then end one step to the right
    // of 100.
    QTest::mouseClick(pane.view()->viewport(), Qt::XButton1);
    QCOMPARE(bar->value(), 100 - bar->singleStep());
    QTest::mouseClick(pane.view()->viewport(), Qt::XButton2);
    QTest::mouseClick(pane.view()->viewport(), Qt::XButton2);
    QCOMPARE(bar->value(), 100 + bar->singleStep());
}

void tst_MemoryMapsVisualizer::showingRefreshesUnderTheWaitCursor()
{
    MemoryMapsVisualizer pane;
    MapFixture fixture;
    AddressBlockGraphItem* blockItem = fixture.add(block(QStringLiteral("a"), QStringLiteral("0"), QStringLiteral("16")));
    pane.addMemoryMapItem(fixture.item);
    QSignalSpy displayed(&pane, &ItemVisualizer::displayed);

    // Changes the model behind the item's back. The item can learn the new name only through the
    // refresh that showing the pane starts.
    fixture.map->getMemoryBlocks()->first().dynamicCast<AddressBlock>()->setName(QStringLiteral("renamed"));
    pane.show();
    QCOMPARE(displayed.count(), 1);
    QCOMPARE(blockItem->getName(), QStringLiteral("renamed"));
    // The override cursor must be gone again after the refresh; left on the stack, it would cover
    // the whole application.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_MemoryMapsVisualizer::deletingThePaneWithExpandedMaps()
{
    auto* pane = new MemoryMapsVisualizer();
    MapFixture fixture;
    // Blocks of 16 addresses at 0, 64 and 128 leave gaps between them, so the tree being destroyed
    // holds gap items as well. They are expanded before their map is.
    for (int i = 0; i < 3; ++i)
    {
        fixture.add(block(QString::number(i), QString::number(i * 64), QStringLiteral("16")))
            ->expandCollapseControl()->expand();
    }
    pane->addMemoryMapItem(fixture.item);
    fixture.item->expandCollapseControl()->expand();
    pane->show();

    // A guarded pointer becomes null when its object is destroyed, so it tells whether the scene
    // went together with the pane.
    QPointer<MemoryMapScene> scene = pane->scene();
    delete pane;
    QVERIFY(scene.isNull());
}

// On a laptop the pane is about 280 pixels wide. Names of wide letters take more room than the
// characters that the width of an "x" counts.
void tst_MemoryMapsVisualizer::namesAreWholeOrShortenedInsideTheirItems()
{
    MemoryMapsVisualizer pane;
    MapFixture fixture(QStringLiteral("WATCHDOG_REGISTERS"));
    AddressBlockGraphItem* blockItem = fixture.add(block(QStringLiteral("control"), QStringLiteral("0"),
        QStringLiteral("16")));
    QList<QSharedPointer<Register>> registers;
    for (const QString& name : {QStringLiteral("watchdogCounter"), QStringLiteral("WATCHDOG_COUNTER"),
             QStringLiteral("ctrl")})
    {
        // The offset is worked out before the register is appended, so the three registers get 0,
        // 4 and 8. Each one goes into the block's data as well as into an item.
        registers.append(QSharedPointer<Register>::create(name, QString::number(4 * registers.size()), "32"));
        fixture.map->getMemoryBlocks()->first().dynamicCast<AddressBlock>()->getRegisterData()->append(registers.last());
        blockItem->addChild(new RegisterGraphItem(registers.last(), fixture.expressions, blockItem));
    }
    pane.addMemoryMapItem(fixture.item);
    pane.resize(280, 400);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    fixture.item->expandCollapseControl()->expand();
    blockItem->expandCollapseControl()->expand();

    int shortened = 0;
    for (QGraphicsItem* graphicsItem : pane.scene()->items())
    {
        auto* item = dynamic_cast<VisualizerItem*>(graphicsItem);
        // The scene also returns labels and other parts that are not visualizer items, and rows
        // inside collapsed items are hidden. Neither has a name to measure.
        if (!item || !item->isVisible() || item->getName().isEmpty())
        {
            continue;
        }
        const QString full = item->getName();
        const QString shown = item->nameLabel().toPlainText();
        // The right end of the text is the label's position, plus the margin that a text document
        // keeps around its content, plus the measured width of the text. Measuring is what catches
        // wide capitals, which counting characters would miss.
        const qreal textEnd = item->nameLabel().x() + item->nameLabel().document()->documentMargin() +
            QFontMetricsF(item->nameLabel().font()).horizontalAdvance(shown);
        QVERIFY2(textEnd <= item->rect().right(), qPrintable(QString("%1 ends at %2 in %3").arg(shown).arg(textEnd)
            .arg(item->rect().right())));
        if (shown != full)
        {
            // A shortened name must be the beginning of the full one followed by three dots, and
            // the full name must remain readable in the tool tip.
            QVERIFY2(shown.endsWith(QStringLiteral("...")) && full.startsWith(shown.chopped(3)) &&
                item->toolTip().contains(full), qPrintable(shown));
            ++shortened;
        }
    }
    // Without at least one shortened name the checks above would pass without having tested any
    // shortening.
    QVERIFY(shortened > 0);
}

QTEST_MAIN(tst_MemoryMapsVisualizer)
#include "tst_MemoryMapsVisualizer.moc"
