/*
 * Checks ComponentItem, the box drawn for a component instance, along with the free helpers
 * snapPointToGrid() and elideName(). Most tests build a TestBox, change it through its setters and
 * read the result back from the child text item, the signal spies or the ComponentInstance behind
 * the box. A slot ending in _data fills a table, and Qt Test runs the slot of the same name once
 * for each row. No box outlives its test: it is held by a scoped pointer, owned by a parent item
 * or deleted by hand.
 */
#include "designeditors/diagramkit/TestBox.h"

#include <designeditors/framework/DiagramUtilities.h>
#include <designeditors/framework/IGraphicsItemStack.h>

#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// A stack that only counts how often it was asked to re-lay its items.
class CountingStack : public QGraphicsRectItem, public IGraphicsItemStack
{
public:
    void addItem(QGraphicsItem*, bool) override {}
    void removeItem(QGraphicsItem*) override {}
    void onMoveItem(QGraphicsItem*) override {}
    void onReleaseItem(QGraphicsItem*) override {}
    // Adding, moving and releasing items leave the count alone, so it tells how often new
    // positions were asked for and nothing else.
    void updateItemPositions() override { ++relayouts; }
    QPointF mapStackToScene(const QPointF& pos) const override { return mapToScene(pos); }
    QPointF mapStackFromScene(const QPointF& pos) const override { return mapFromScene(pos); }
    bool isItemAllowed(QGraphicsItem*) const override { return true; }
    ColumnTypes::ColumnContentType getContentType() const override { return ColumnTypes::COMPONENTS; }

    int relayouts = 0;
};

// Finds the label by its type among the direct children. Children of other types fail the cast and
// are passed over, the first text item wins, and a box without one gives null.
QGraphicsTextItem* labelOf(const ComponentItem& item)
{
    for (QGraphicsItem* child : item.childItems())
    {
        if (auto* label = dynamic_cast<QGraphicsTextItem*>(child))
        {
            return label;
        }
    }
    return nullptr;
}

// The label's text without its markup.
QString labelText(const ComponentItem& item)
{
    // The item must have a label, since the pointer is used unchecked; buildsFromInstance()
    // verifies that a new box has one.
    return labelOf(item)->toPlainText();
}
}

class tst_ComponentItem : public QObject
{
    Q_OBJECT

private slots:
    void buildsFromInstance();
    void toolTip_data();
    void toolTip();
    void labelFollowsDisplayName();
    void namesDescriptionsSignal();
    void snapsToGrid_data();
    void snapsToGrid();
    void sceneMovesWrittenToInstance();
    void endpointsAndStack();
    void destroyedComesFirst();
    void elideName_data();
    void elideName();
};

void tst_ComponentItem::buildsFromInstance()
{
    // The box is in no scene and has no parent item, so the scoped pointer is what deletes it.
    QScopedPointer<TestBox> box(TestBox::create("cpu_0", QPointF(40, 70)));
    QCOMPARE(box->pos(), QPointF(40, 70));
    // The origin is the middle of the top edge: x runs from -110 to 110 and y from 0 to 80. The
    // label, 200 wide, starts at x = -100 and so leaves 10 free on both sides.
    QCOMPARE(box->rect(), QRectF(-110, 0, 220, 80));
    QCOMPARE(box->pen().widthF(), 0.0);
    QCOMPARE(box->pen().color(), QColor(Qt::black));
    QVERIFY(box->flags() & QGraphicsItem::ItemIsSelectable);
    // Qt reports an item's own moves to itemChange() only with the first of these two flags, and
    // moves caused by an ancestor only with the second. sceneMovesWrittenToInstance() covers both
    // kinds of move.
    QVERIFY(box->flags() & QGraphicsItem::ItemSendsGeometryChanges);
    QVERIFY(box->flags() & QGraphicsItem::ItemSendsScenePositionChanges);

    QGraphicsTextItem* label = labelOf(*box);
    QVERIFY(label);
    QCOMPARE(label->font().weight(), 75);
    QCOMPARE(label->textWidth(), 200.0);
    QCOMPARE(label->pos(), QPointF(-100, 10));
    QVERIFY(label->toHtml().contains("align=\"center\""));
    QCOMPARE(labelText(*box), QString("cpu_0"));
    // The point passed in has no influence: (999, 999) still gives the box position (40, 70) plus
    // the centre of the rectangle (0, 40), which is (40, 110).
    QCOMPARE(box->connectionPoint(QPointF(999, 999)), QPointF(40, 110));
    QCOMPARE(box->getHeight(), 80.0);
    QCOMPARE(box->getWidth(), 220.0);
}

void tst_ComponentItem::toolTip_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");

    const VLNV timer(VLNV::COMPONENT, "corvena.org", "ip", "timer", "1.0");
    // Without a description the tool tip ends at the instance name; no empty description heading
    // is left behind.
    QTest::newRow("packaged, no description")
        << timer << QString()
        << "<b>Vendor:</b> corvena.org<br><b>Library:</b> ip<br><b>Name:</b> timer<br><b>Version:</b> 1.0"
           "<br><br><b>Instance name:</b> timer_0";
    QTest::newRow("packaged, described")
        << timer << "Counts down."
        << "<b>Vendor:</b> corvena.org<br><b>Library:</b> ip<br><b>Name:</b> timer<br><b>Version:</b> 1.0"
           "<br><br><b>Instance name:</b> timer_0<br><br><b>Description:</b><br>Counts down.";
    // An empty VLNV replaces the four identification lines by one sentence, but the instance name
    // still follows.
    QTest::newRow("unpackaged") << VLNV() << QString()
                                << "Unpackaged component. No VLNV assigned!<br><br><b>Instance name:</b> timer_0";
}

void tst_ComponentItem::toolTip()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, description);
    QFETCH(QString, expected);

    QScopedPointer<TestBox> box(TestBox::create("timer_0", QPointF(), vlnv));
    box->setDescription(description);
    QCOMPARE(box->toolTip(), expected);
}

void tst_ComponentItem::labelFollowsDisplayName()
{
    QScopedPointer<TestBox> box(TestBox::create("cpu_0"));
    QSignalSpy displayNames(box.data(), &ComponentItem::displayNameChanged);

    box->setDisplayName("Main processor");
    QCOMPARE(labelText(*box), QString("Main processor"));
    // While a display name is set, a new instance name neither shows in the label nor sends
    // displayNameChanged, which is why the count below is 2 and not 3.
    box->setName("cpu_1");
    QCOMPARE(labelText(*box), QString("Main processor"));
    // Clearing the display name brings back the current instance name, cpu_1, not the cpu_0 the
    // box was built with. The signal carries the empty name itself, not the text that the label
    // falls back to.
    box->setDisplayName(QString());
    QCOMPARE(labelText(*box), QString("cpu_1"));
    QCOMPARE(displayNames.count(), 2);
    QCOMPARE(displayNames.last().first().toString(), QString());
    QCOMPARE(box->getComponentInstance()->getDisplayName(), QString());
}

void tst_ComponentItem::namesDescriptionsSignal()
{
    QScopedPointer<TestBox> box(TestBox::create("cpu_0"));
    QSignalSpy names(box.data(), &ComponentItem::nameChanged);
    QSignalSpy descriptions(box.data(), &ComponentItem::descriptionChanged);

    box->setName("cpu_7");
    QCOMPARE(names.count(), 1);
    // The signal carries the new name first and the old one second.
    QCOMPARE(names.first().at(0).toString(), QString("cpu_7"));
    QCOMPARE(names.first().at(1).toString(), QString("cpu_0"));
    QCOMPARE(box->name(), QString("cpu_7"));
    QCOMPARE(labelText(*box), QString("cpu_7"));
    // There is no description yet, so the instance name must be the very end of the rebuilt tool
    // tip.
    QVERIFY(box->toolTip().endsWith("<b>Instance name:</b> cpu_7"));

    box->setDescription("Runs the firmware.");
    QCOMPARE(descriptions.count(), 1);
    QCOMPARE(box->description(), QString("Runs the firmware."));
    QVERIFY(box->toolTip().endsWith("<br><br><b>Description:</b><br>Runs the firmware."));
    QCOMPARE(box->getUuid(), box->getComponentInstance()->getUuid());
}

void tst_ComponentItem::snapsToGrid_data()
{
    QTest::addColumn<QPointF>("proposed");
    QTest::addColumn<QPointF>("snapped");

    QTest::newRow("nearest multiple of 10") << QPointF(123, 47) << QPointF(120, 50);
    QTest::newRow("positive halves round up") << QPointF(125, 45) << QPointF(130, 50);
    // Halves go towards positive infinity, as in floor((v + 5) / 10) * 10: 125 gives 130, -125
    // gives -120 and -45 gives -40. Rounding away from zero would give -130 and -50 and fail this
    // row.
    QTest::newRow("negative halves round up too") << QPointF(-125, -45) << QPointF(-120, -40);
    QTest::newRow("on the grid stays") << QPointF(-30, 60) << QPointF(-30, 60);
}

void tst_ComponentItem::snapsToGrid()
{
    QFETCH(QPointF, proposed);
    QFETCH(QPointF, snapped);

    // Helper and box are held to the same row, so a box that rounded by a rule of its own would
    // show up on the halves.
    QCOMPARE(snapPointToGrid(proposed), snapped);
    QScopedPointer<TestBox> box(TestBox::create("cpu_0"));
    box->setPos(proposed);
    QCOMPARE(box->pos(), snapped);
}

void tst_ComponentItem::sceneMovesWrittenToInstance()
{
    QGraphicsScene scene;
    // The scene owns the holder and the holder owns the box, so nothing here is deleted by hand.
    auto* holder = new QGraphicsRectItem(0, 0, 500, 500);
    holder->setPos(100, 0);
    scene.addItem(holder);
    TestBox* box = TestBox::create("cpu_0", QPointF(10, 20));
    box->setParentItem(holder);

    box->setPos(40, 60);
    // The instance stores scene coordinates, not those relative to the parent: 100 + 40 gives 140.
    QCOMPARE(box->getComponentInstance()->getPosition(), QPointF(140, 60));
    // Only the parent moves now. The box keeps its own position (40, 60), yet the instance must
    // follow to (200 + 40, 30 + 60).
    holder->setPos(200, 30);
    QCOMPARE(box->getComponentInstance()->getPosition(), QPointF(240, 90));
}

void tst_ComponentItem::endpointsAndStack()
{
    auto* stack = new CountingStack;
    TestBox* box = TestBox::create("cpu_0");
    box->setParentItem(stack);
    TestEndpoint* first = box->addEndpoint("clk", QPointF(-110, 20));
    // A child that is no endpoint stands between the two, so getEndpoints() has to filter the
    // children and still keep their order.
    new QGraphicsRectItem(0, 0, 5, 5, box);
    TestEndpoint* second = box->addEndpoint("rst", QPointF(110, 20));

    QCOMPARE(box->getEndpoints(), (QList<ConnectionEndpoint*>{first, second}));
    QCOMPARE(box->getParentStack(), stack);

    // A wrong rectangle is forced on the box first. updateSize() keeps its top edge at 15 and
    // restores the left edge, the width of 220 and the height of 80, then has the stack re-lay its
    // items once.
    box->setRect(-50, 15, 100, 40);
    box->updateSize();
    QCOMPARE(box->rect(), QRectF(-110, 15, 220, 80));
    QCOMPARE(stack->relayouts, 1);
    // Deletes the box and its children too, so box, first and second must not be used after this.
    delete stack;

    QScopedPointer<TestBox> alone(TestBox::create("cpu_1"));
    QCOMPARE(alone->getParentStack(), nullptr);
}

void tst_ComponentItem::destroyedComesFirst()
{
    TestBox* box = TestBox::create("cpu_0");
    TestEndpoint* endpoint = box->addEndpoint("clk", QPointF(-110, 20));
    QList<ComponentItem*> boxes;
    int endpointsWhenBoxWent = -1;
    // This signal hands over a ComponentItem that can still be queried. Its two children, the
    // label and the endpoint, are counted inside the slot because they are gone once the delete
    // returns.
    connect(box, &ComponentItem::destroyed, this, [&](ComponentItem* item) {
        boxes.append(item);
        endpointsWhenBoxWent = item->childItems().size();
    });
    bool endpointWent = false;
    connect(endpoint, &ConnectionEndpoint::destroyed, this, [&](ConnectionEndpoint* which) {
        endpointWent = which == endpoint;
    });

    delete box;
    // The pointer is compared by value here; the object it named no longer exists.
    QCOMPARE(boxes, QList<ComponentItem*>{box});
    QCOMPARE(endpointsWhenBoxWent, 2);
    QVERIFY(endpointWent);
}

void tst_ComponentItem::elideName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("widthOf");
    QTest::addColumn<int>("extra");
    QTest::addColumn<QString>("expected");

    QTest::newRow("fits with room to spare") << "abcdef" << "abcdef" << 1000 << "abcdef";
    // Text counts as fitting when its width plus 20 is no more than the width given, so the limit
    // itself still passes.
    QTest::newRow("exactly 20 to spare") << "abcdef" << "abcdef" << 20 << "abcdef";
    // The full text is too wide. The longest beginning that fits with its 20 to spare is abcd; its
    // last two characters make way for the dots, which gives ab...
    QTest::newRow("the first candidate that fits, less two, and dots") << "abcdef" << "abcd" << 21 << "ab...";
    QTest::newRow("a two-character candidate leaves the dots") << "abcdef" << "ab" << 21 << "...";
    // Two characters cannot be taken from a single one, so it is kept whole and the dots are added
    // after it.
    QTest::newRow("a one-character candidate stands before the dots") << "abcdef" << "a" << 21 << "a...";
    // The width is negative here, so not even one character fits; the result is the first
    // character without dots.
    QTest::newRow("no candidate fits: its first character alone") << "abcdef" << "" << -1000 << "a";
    QTest::newRow("one character stays") << "a" << "" << -1000 << "a";
    QTest::newRow("empty stays") << "" << "" << -1000 << "";
}

void tst_ComponentItem::elideName()
{
    QFETCH(QString, text);
    QFETCH(QString, widthOf);
    QFETCH(int, extra);
    QFETCH(QString, expected);

    const QFont font;
    // The colons pick the free function, which the test slot of the same name would otherwise
    // hide. Measuring widthOf in the same font keeps the rows independent of the font installed.
    QCOMPARE(::elideName(text, font, getTextWidth(widthOf, font) + extra), expected);
}

// The class is defined in this source file, so the moc output has to be included below it; without
// that the meta-object is missing at link time.
QTEST_MAIN(tst_ComponentItem)

#include "tst_ComponentItem.moc"
