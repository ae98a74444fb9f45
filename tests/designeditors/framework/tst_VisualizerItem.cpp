/*
 * Checks the rectangle items of a visualizer: the total area with children, the shortening and
 * placing of the name and corner labels, and the expanding and collapsing of items that have
 * children. Labels are laid out from the item's width and from one another, so a test sets texts
 * and width and then reads the label positions. For expandable items, a press on the control
 * changes the state, and the children's visibility, the arrow and the control's height follow it.
 */
#include <designeditors/framework/ExpandableItem.h>
#include <designeditors/framework/GraphicsExpandCollapseItem.h>
#include <designeditors/framework/VisualizerItem.h>

#include <QFontMetrics>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// A concrete item with an empty refresh(), so its state is just what the test sets.
class PlainItem : public VisualizerItem
{
public:
    explicit PlainItem(QGraphicsItem* parent = nullptr) : VisualizerItem(parent) {}
    void refresh() override {}
};

class PlainExpandable : public ExpandableItem
{
public:
    explicit PlainExpandable(QGraphicsItem* parent = nullptr) : ExpandableItem(parent) {}
    void refresh() override {}
};

const QString RIGHT_ARROW = QStringLiteral(":/icons/common/graphics/triangle_arrow_right.png");
const QString DOWN_ARROW = QStringLiteral(":/icons/common/graphics/triangle_arrow_down.png");

// Scales in the same way as is expected of the marker; another transformation mode could give
// different pixels. It returns an image because QPixmap has no comparison by content.
QImage arrow(const QString& path)
{
    return QPixmap(path).scaled(16, 16, Qt::KeepAspectRatio, Qt::FastTransformation).toImage();
}

// Sends the event straight to the item, so no view or hit test is involved. No release follows, so
// whatever the item does must happen on the press.
void press(QGraphicsScene& scene, QGraphicsItem* item, Qt::MouseButton button)
{
    QGraphicsSceneMouseEvent event(QEvent::GraphicsSceneMousePress);
    event.setButton(button);
    event.setButtons(button);
    event.setScenePos(item->mapToScene(item->boundingRect().center()));
    scene.sendEvent(item, &event);
}
}

class tst_VisualizerItem : public QObject
{
    Q_OBJECT

private slots:
    void newItemIsAnEmptySelectableRectangle();
    void totalRectCountsVisibleVisualizerChildrenRecursively();
    void shortening_data();
    void shortening();
    void rightLabelsKeepToTheirLimit_data();
    void rightLabelsKeepToTheirLimit();
    void widerItemShowsTheFullCornerTextsAgain();
    void namePositions_data();
    void namePositions();
    void settingNameMovesOnlyUnlessLeftPlaced();

    void arrowsShipWithTheProgram();
    void expandableStartsCollapsedWithHiddenMarker();
    void leftPressTogglesChildrenAndMarker();
    void defaultBrushReachesTheControl();
};

void tst_VisualizerItem::newItemIsAnEmptySelectableRectangle()
{
    PlainItem item;
    QCOMPARE(item.rect(), QRectF(0, 0, 200, 40));
    QCOMPARE(item.flags(), QGraphicsItem::GraphicsItemFlags(QGraphicsItem::ItemIsSelectable));
    QCOMPARE(item.nameLabel().font().pointSize(), 10);
    QCOMPARE(item.rightBottomLabel().font().pointSize(), 10);
    QVERIFY(item.nameLabel().toPlainText().isEmpty());
    QVERIFY(item.leftTopLabel().text().isEmpty());
    QCOMPARE(item.leftTopLabel().pos(), QPointF(4, 4));
    QCOMPARE(item.itemTotalWidth(), 200.0);
}

void tst_VisualizerItem::totalRectCountsVisibleVisualizerChildrenRecursively()
{
    PlainItem parent;
    auto* child = new PlainItem(&parent);
    child->setPos(16, 40);
    auto* grandChild = new PlainItem(child);
    grandChild->setPos(16, 40);
    // A plain graphics item is not a visualizer item, so its 1000 by 1000 must not count.
    new QGraphicsRectItem(0, 0, 1000, 1000, &parent);

    // The child reaches 16 + 200 = 216 and 40 + 40 = 80; the grandchild, offset once more, reaches
    // 232 and 120.
    QCOMPARE(parent.itemTotalRect(), QRectF(0, 0, 232, 120));
    grandChild->hide();
    QCOMPARE(parent.itemTotalRect(), QRectF(0, 0, 216, 80));
    child->hide();
    QCOMPARE(parent.itemTotalRect(), parent.rect());
}

void tst_VisualizerItem::shortening_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("characters");
    QTest::addColumn<QString>("expected");

    const QString name = QStringLiteral("memory_map_0");
    QTest::newRow("fits exactly") << name << 12 << name;
    QTest::newRow("more room than text") << name << 40 << name;
    // The dots count towards the limit: two letters and three dots make five.
    QTest::newRow("five characters") << name << 5 << QStringLiteral("me...");
    QTest::newRow("three give the dots alone") << name << 3 << QStringLiteral("...");
    // Below three characters the dots exceed the limit and are still used; from one character down
    // the result is empty.
    QTest::newRow("two give the dots alone") << name << 2 << QStringLiteral("...");
    QTest::newRow("one gives nothing") << name << 1 << QString();
    QTest::newRow("negative space gives nothing") << name << -7 << QString();
    QTest::newRow("empty text") << QString() << 0 << QString();
}

void tst_VisualizerItem::shortening()
{
    QFETCH(QString, text);
    QFETCH(int, characters);
    QFETCH(QString, expected);
    QCOMPARE(VisualizerItem::shortenText(text, characters), expected);
}

void tst_VisualizerItem::rightLabelsKeepToTheirLimit_data()
{
    QTest::addColumn<bool>("withLeftText");
    QTest::addColumn<qreal>("limit");
    QTest::newRow("no left texts: 30 percent") << false << 200 * 0.3;
    // Half of the default width of 200, plus 2.
    QTest::newRow("left texts: middle plus 2") << true << 102.0;
}

void tst_VisualizerItem::rightLabelsKeepToTheirLimit()
{
    QFETCH(bool, withLeftText);
    QFETCH(qreal, limit);

    PlainItem item;
    if (withLeftText)
        item.setLeftTopCorner(QStringLiteral("0000 0000 "));
    // Long enough to need cutting in both cases, so the label has to stop at its limit.
    const QString address = QStringLiteral("FFFF FFFF FFFF FFFF FFFF FFFF ");
    item.setRightTopCorner(address);
    item.setRightBottomCorner(address);
    item.updateLabelPositions();

    // Allows 1 for positions rounded to whole pixels.
    QVERIFY(item.rightTopLabel().x() >= limit - 1);
    QVERIFY(item.rightTopLabel().text().endsWith(QStringLiteral("...")));
    QVERIFY(item.rightBottomLabel().text().endsWith(QStringLiteral("...")));
    const qreal rightEdge = item.rightTopLabel().x() + item.rightTopLabel().boundingRect().width();
    QVERIFY(rightEdge <= item.rect().right());
    if (withLeftText)
    {
        const qreal leftEdge = item.leftTopLabel().x() + item.leftTopLabel().boundingRect().width();
        // The left text and the shortened right text must not overlap.
        QVERIFY(leftEdge <= item.rightTopLabel().x());
    }
}

void tst_VisualizerItem::widerItemShowsTheFullCornerTextsAgain()
{
    PlainItem item;
    const QString address = QStringLiteral("0123 4567 89AB CDEF ");
    item.setLeftTopCorner(address);
    item.setRightTopCorner(address);
    item.setWidth(120);
    QVERIFY(item.rightTopLabel().text().endsWith(QStringLiteral("...")));

    item.setWidth(1000);
    // The item must keep the full text apart from the label, since the shortened label could not
    // give it back.
    QCOMPARE(item.rightTopLabel().text(), address);
    QCOMPARE(item.leftTopLabel().text(), address);
}

void tst_VisualizerItem::namePositions_data()
{
    QTest::addColumn<int>("horizontal");
    QTest::addColumn<int>("vertical");
    QTest::newRow("left, top") << 0 << 0;
    QTest::newRow("centre, middle") << 1 << 1;
    QTest::newRow("right, bottom") << 2 << 2;
    // Neither number is a known mode, so the expected values below keep their defaults.
    QTest::newRow("unknown modes act as left and middle") << 7 << 9;
}

void tst_VisualizerItem::namePositions()
{
    QFETCH(int, horizontal);
    QFETCH(int, vertical);

    PlainItem item;
    item.setNamePosition(horizontal, vertical);
    item.setLeftTopCorner(QStringLiteral("00 "));
    item.setRightTopCorner(QStringLiteral("FF "));
    item.setName(QStringLiteral("ctrl"));
    // Comes last, so the positions are worked out with the texts in place. The width of 400 also
    // leaves room for them without cutting.
    item.setWidth(400);

    const QGraphicsTextItem& name = item.nameLabel();
    const QRectF n = name.boundingRect();
    // A left-placed name starts 20 after the left corner text and a right-placed one ends 20
    // before the right text. A centred name ignores both and uses the middle, 400 / 2.
    qreal x = item.leftTopLabel().x() + item.leftTopLabel().boundingRect().width() + 20;
    if (horizontal == 1)
        x = 200 - n.width() / 2;
    else if (horizontal == 2)
        x = item.rightTopLabel().x() - n.width() - 20;
    qreal y = (40 - n.height()) / 2;
    if (vertical == 0)
        y = 4;
    else if (vertical == 2)
        y = 18;
    // Positions are cut to whole pixels, not rounded.
    QCOMPARE(name.pos(), QPointF(static_cast<int>(x), static_cast<int>(y)));
    QCOMPARE(name.toPlainText(), QStringLiteral("ctrl"));
}

void tst_VisualizerItem::settingNameMovesOnlyUnlessLeftPlaced()
{
    PlainItem left;
    left.setWidth(400);
    const QPointF before = left.nameLabel().pos();
    left.setName(QStringLiteral("a rather long register name"));
    // A left-placed name is anchored at its start, so a longer text grows to the right and nothing
    // moves.
    QCOMPARE(left.nameLabel().pos(), before);

    PlainItem centred;
    centred.setNamePosition(1, 1);
    centred.setWidth(400);
    centred.setName(QStringLiteral("a rather long register name"));
    const qreal middle = centred.nameLabel().x() + centred.nameLabel().boundingRect().width() / 2;
    // The tolerance covers the cut to whole pixels.
    QVERIFY(qAbs(middle - 200) <= 1);
}

void tst_VisualizerItem::arrowsShipWithTheProgram()
{
    // A missing resource gives a null pixmap without an error, so this is checked on its own.
    QVERIFY(!QPixmap(RIGHT_ARROW).isNull());
    QVERIFY(!QPixmap(DOWN_ARROW).isNull());
}

void tst_VisualizerItem::expandableStartsCollapsedWithHiddenMarker()
{
    PlainExpandable item;
    GraphicsExpandCollapseItem* control = item.expandCollapseControl();
    // QGraphicsItem::UserType is 65536, so this is UserType + 34.
    QCOMPARE(control->type(), 65570);
    QVERIFY(control->isCollapsed());
    QVERIFY(!item.isExpanded());
    QVERIFY(control->isVisibleTo(&item));
    // The control lies outside the item's own rectangle, in a strip 16 wide to its left.
    QCOMPARE(control->rect(), QRectF(-16, 0, 16, 40));

    QGraphicsPixmapItem* marker = item.collapseMarker();
    QVERIFY(!marker->isVisibleTo(&item));
    // Centred in the item's height: (40 - 16) / 2 = 12.
    QCOMPARE(marker->pos(), QPointF(-16, 12));
    QCOMPARE(marker->zValue(), 1.0);
    QCOMPARE(marker->pixmap().size(), QSize(16, 16));
    QCOMPARE(marker->pixmap().toImage(), arrow(RIGHT_ARROW));
}

void tst_VisualizerItem::leftPressTogglesChildrenAndMarker()
{
    QGraphicsScene scene;
    auto* item = new PlainExpandable();
    scene.addItem(item);
    auto* child = new PlainItem(item);
    child->setPos(16, 40);
    // A new child is visible, so it is hidden by hand to match the item's collapsed start.
    child->hide();
    QSignalSpy changes(item, &ExpandableItem::expandStateChanged);

    press(scene, item->expandCollapseControl(), Qt::LeftButton);
    QVERIFY(item->isExpanded());
    QVERIFY(child->isVisible());
    QCOMPARE(item->collapseMarker()->pixmap().toImage(), arrow(DOWN_ARROW));
    // The control grows with the total height: the child at y 40 is 40 high, so it reaches 80.
    QCOMPARE(item->expandCollapseControl()->rect(), QRectF(-16, 0, 16, 80));
    QCOMPARE(changes.count(), 1);

    press(scene, item->expandCollapseControl(), Qt::RightButton);
    QVERIFY(item->isExpanded());

    press(scene, item->expandCollapseControl(), Qt::LeftButton);
    QVERIFY(!item->isExpanded());
    QVERIFY(!child->isVisible());
    QCOMPARE(item->collapseMarker()->pixmap().toImage(), arrow(RIGHT_ARROW));
    QCOMPARE(item->expandCollapseControl()->rect(), QRectF(-16, 0, 16, 40));
    // Two changes for three presses: the right button neither toggles nor signals.
    QCOMPARE(changes.count(), 2);
}

void tst_VisualizerItem::defaultBrushReachesTheControl()
{
    PlainExpandable item;
    const QBrush brush(QColor(194, 214, 244));
    item.setDefaultBrush(brush);
    QCOMPARE(item.getDefaultBrush(), brush);
    QCOMPARE(item.brush(), brush);
    // Setting the brush on the item alone must colour the control too, so the two look like one
    // piece.
    QCOMPARE(item.expandCollapseControl()->brush(), brush);
}

QTEST_MAIN(tst_VisualizerItem)
#include "tst_VisualizerItem.moc"
