/*
 * Exercises the box that stands for a CPU and stacks SW boxes inside itself: geometry, fill,
 * admission rules, restacking, mouse drags and undo. The geometry, fill and admission tests build
 * boxes without a scene, while the drag tests start from MappingScene, which puts a mapping box
 * and a SW box into one column. There SceneMouse sends press, move and release at scene
 * coordinates, and the checks read the parent item, the stored mapping and the undo list. Each
 * drag is expected to leave one undo step that covers all its effects.
 */
#include "SystemFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "support/FakeLibrary.h"

#include <designeditors/systemdesign/SWPortItem.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/ItemMoveCommand.h>

#include <QtTest>

using namespace SystemFixtures;

namespace
{
// A box of any height that a mapping box takes for a SW box.
class SizedBox : public ComponentItem
{
public:
    // The rectangle and height_ come from the same argument, so the drawn box and getHeight()
    // cannot disagree.
    SizedBox(qreal height, QSharedPointer<Component> of)
        : ComponentItem(QRectF(-110, 0, 220, height), nullptr, swInstance(of), of), height_(height)
    {
    }

    // Reports the SW box's type number although the class derives only from ComponentItem. Code
    // that casts to SWComponentItem on the strength of this number must not be given a SizedBox.
    int type() const override { return SWComponentItem::TYPE; }
    qreal getHeight() const override { return height_; }
    void setPackaged() override {}
    void setDraft() override {}

private:
    qreal height_;
};

// The steps on the undo list; the list is left as it was.
int undoDepth(GenericEditProvider& provider)
{
    // The count is taken by really undoing every step, so items move and change parents on the
    // way. Redoing the same number restores the state: with one step done and one already undone,
    // it undoes one, redoes one and returns 1, and the undone step can still be redone.
    int depth = 0;
    while (provider.canUndo())
    {
        provider.undo();
        ++depth;
    }
    for (int i = 0; i < depth; ++i)
    {
        provider.redo();
    }
    return depth;
}

// A column with a mapping box of a CPU and a SW box below it, shown in a view.
struct MappingScene
{
    MappingScene()
    {
        column = new BoxColumn(QStringLiteral("SW"), scene.layout.data());
        scene.layout->addColumn(column, true);
        mapping = new HWMappingItem(nullptr, hw, hwInstance(hw));
        scene.diagram.addItem(mapping);
        column->addItem(mapping, false);
        swBox = new SWComponentItem(nullptr, sw, software);
        scene.diagram.addItem(swBox);
        // The box has no parent at this point, so its position is in scene coordinates and the
        // column's point has to be mapped. It must be set before addItem, which makes the box a
        // child of the column.
        swBox->setPos(column->mapToScene(QPointF(150, 400)));
        column->addItem(swBox, false);
    }

    // Declaration order matters: software is built from sw, and the constructor body needs all
    // four objects ready. The scene comes first and is therefore destroyed last; it owns the items
    // behind the raw pointers, which are not deleted here.
    ColumnScene scene;
    QSharedPointer<Component> hw = cpu();
    QSharedPointer<Component> sw = component();
    QSharedPointer<SWInstance> software = swInstance(sw);
    BoxColumn* column = nullptr;
    HWMappingItem* mapping = nullptr;
    SWComponentItem* swBox = nullptr;
};
}

class tst_HWMappingItem : public QObject
{
    Q_OBJECT

private slots:
    void newBoxGeometry();
    void fills_data();
    void fills();
    void acceptsOnlySWBoxesOnACpu();
    void stackHeightAndPortsBelowIt();
    void loadingInsertsAddingAppends();
    void dragIntoAndOutOfTheBox();
    void importedBoxStays();
    void movingTheBoxMakesOneCommand();
};

void tst_HWMappingItem::newBoxGeometry()
{
    auto hw = cpu();
    HWMappingItem box(nullptr, hw, hwInstance(hw));

    // The number is QGraphicsItem::UserType, 65536, plus 23. Written out, it makes the test fail
    // if the type constant changes.
    QCOMPARE(box.type(), 65559);
    QCOMPARE(box.rect(), QRectF(-120, 0, 240, 100));
    QCOMPARE(box.getComponentStackHeight(), 60.0);
    QCOMPARE(box.getMappingItem(), &box);
    QCOMPARE(box.getContentType(), ColumnTypes::COMPONENTS);
}

void tst_HWMappingItem::fills_data()
{
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("inLibrary");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("invalid VLNV") << false << false << QColor(217, 217, 217);
    QTest::newRow("missing from the library") << true << false << QColor(232, 197, 197);
    QTest::newRow("in the library") << true << true << QColor(165, 195, 239);
}

void tst_HWMappingItem::fills()
{
    QFETCH(bool, valid);
    QFETCH(bool, inLibrary);
    QFETCH(QColor, fill);

    auto hw = valid ? cpu() : component(QString());
    FakeLibrary library;
    if (inLibrary)
    {
        // The entry has to be in the library before the box is built, because no updateComponent()
        // call follows to renew the fill.
        library.add(hw->getVlnv());
    }
    HWMappingItem box(&library, hw, hwInstance(hw));
    QCOMPARE(box.brush().color(), fill);
}

void tst_HWMappingItem::acceptsOnlySWBoxesOnACpu()
{
    auto core = cpu();
    auto plain = component("plain");
    auto sw = component("sw");
    HWMappingItem onCpu(nullptr, core, hwInstance(core));
    HWMappingItem onPlain(nullptr, plain, hwInstance(plain));
    SWComponentItem swBox(nullptr, sw, swInstance(sw));

    // Admission depends on both sides: a CPU's box refuses another mapping box, and a mapping box
    // whose component is not a CPU refuses even a SW box.
    QVERIFY(onCpu.isItemAllowed(&swBox));
    QVERIFY(!onCpu.isItemAllowed(&onPlain));
    QVERIFY(!onPlain.isItemAllowed(&swBox));
}

void tst_HWMappingItem::stackHeightAndPortsBelowIt()
{
    auto hw = cpu();
    auto port = api("hwPort", DEPENDENCY_PROVIDER);
    // The default place is set before the box is built, since the port is expected to be there
    // straight after construction.
    port->setDefaultPos(QPointF(-120, 40));
    hw->setApiInterfaces({port});
    HWMappingItem box(nullptr, hw, hwInstance(hw));
    SWPortItem* hwPort = box.getSWPort("hwPort", 1);
    // The empty stack height of 60 plus 10 gives 70, so the port is pushed down from its default y
    // of 40 and keeps its x.
    QCOMPARE(hwPort->pos(), QPointF(-120, 70));

    auto sw = component();
    auto* upper = new SizedBox(61, sw);
    auto* lower = new SizedBox(81, sw);
    QCOMPARE(upper->boundingRect().height(), 61.0);
    QCOMPARE(lower->boundingRect().height(), 81.0);
    lower->setPos(0, 300);
    box.addItem(upper, false);
    box.addItem(lower, false);

    QCOMPARE(box.heldItems(), QList<ComponentItem*>({upper, lower}));
    // The sum uses the real heights, not the grid steps: 60 for the empty box + 61 + a gap of 10 +
    // 81 = 212.
    QCOMPARE(box.getComponentStackHeight(), 212.0);
    // Grid steps from 40: the 61 high box takes 70, the gap 10.
    QCOMPARE(upper->pos(), QPointF(0, 40));
    QCOMPARE(lower->pos(), QPointF(0, 120));
    // Below the stack at 222, onto the grid.
    QCOMPARE(hwPort->pos(), QPointF(-120, 220));
    // The bottom edge follows the port: 220 + 30 = 250. For the empty box the same margin gives 70
    // + 30 = 100.
    QCOMPARE(box.rect().height(), 250.0);

    // Removal closes the gap, so the lower box moves up to the first slot and the height falls to
    // 60 + 81 = 141. The removed box has no parent any more and must be deleted by the caller; the
    // lower one is still a child and goes with the mapping box.
    box.removeItem(upper);
    QVERIFY(!upper->parentItem());
    QCOMPARE(lower->pos(), QPointF(0, 40));
    QCOMPARE(box.getComponentStackHeight(), 141.0);
    delete upper;
}

void tst_HWMappingItem::loadingInsertsAddingAppends()
{
    TestDiagram diagram;
    auto hw = cpu();
    auto* box = new HWMappingItem(nullptr, hw, hwInstance(hw));
    diagram.addItem(box);
    auto sw = component();
    auto* low = new SWComponentItem(nullptr, sw, swInstance(sw, "low"));
    auto* high = new SWComponentItem(nullptr, sw, swInstance(sw, "high"));
    auto* added = new SWComponentItem(nullptr, sw, swInstance(sw, "added"));
    for (SWComponentItem* item : {low, high, added})
    {
        diagram.addItem(item);
    }
    // The boxes are still without a parent, so places meant in the mapping box's coordinates are
    // mapped to the scene. The lower box is added first, which shows that loading orders by
    // position and not by the order of the calls.
    low->setPos(box->mapToScene(QPointF(0, 120)));
    high->setPos(box->mapToScene(QPointF(0, 40)));
    added->setPos(box->mapToScene(QPointF(0, 500)));

    box->addItem(low, true);
    box->addItem(high, true);
    QCOMPARE(box->heldItems(), QList<ComponentItem*>({high, low}));
    QCOMPARE(low->pos(), QPointF(0, 120));
    // With this flag set, Qt would paint the child behind the mapping box's fill and hide it.
    QVERIFY(!(low->flags() & QGraphicsItem::ItemStacksBehindParent));

    box->addItem(added, false);
    QCOMPARE(box->heldItems().last(), added);
    // Boxes without ports are 70 high: one grid step each, gaps of 10.
    QCOMPARE(high->pos(), QPointF(0, 40));
    QCOMPARE(low->pos(), QPointF(0, 120));
    // The slot is 120 + 70 + 10 = 200; the y of 500 at which the box was placed is not kept.
    QCOMPARE(added->pos(), QPointF(0, 200));
}

void tst_HWMappingItem::dragIntoAndOutOfTheBox()
{
    MappingScene fixture;
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);
    QSharedPointer<GenericEditProvider> provider = fixture.scene.diagram.provider();
    HWMappingItem* mapping = fixture.mapping;
    SWComponentItem* swBox = fixture.swBox;
    QCOMPARE(swBox->parentItem(), fixture.column);
    const QPointF startScene = swBox->scenePos();

    const QPointF grab = swBox->sceneBoundingRect().center();
    // The cursor holds the box at its centre, so the offset from origin to centre is added; the
    // box's origin then lands at (0, 60) in the mapping box.
    const QPointF into = mapping->mapToScene(QPointF(0, 60)) + (grab - swBox->scenePos());
    mouse.press(grab);
    mouse.move((grab + into) / 2);
    mouse.move(into);
    // The parent and the stored mapping change during the move, before the button is released. The
    // mapping box is raised meanwhile because Qt draws a child together with its parent, so the
    // child's own z value could not lift it over the column's other boxes.
    QCOMPARE(swBox->parentItem(), mapping);
    QCOMPARE(fixture.software->getMapping(), fixture.mapping->getComponentInstance()->getUuid());
    QCOMPARE(mapping->zValue(), 1001.0);
    mouse.release(into);
    QCOMPARE(mapping->zValue(), 0.0);
    QCOMPARE(swBox->pos(), QPointF(0, 40));
    QCOMPARE(mapping->heldItems(), QList<ComponentItem*>({swBox}));
    // Parent, position and mapping are one step. undoDepth has undone and redone it, so the undo
    // below starts from the dropped state.
    QCOMPARE(undoDepth(*provider), 1);

    provider->undo();
    QCOMPARE(swBox->parentItem(), fixture.column);
    QVERIFY(fixture.software->getMapping().isEmpty());
    QCOMPARE(swBox->scenePos(), startScene);
    QVERIFY(mapping->heldItems().isEmpty());
    provider->redo();
    QCOMPARE(swBox->parentItem(), mapping);
    QCOMPARE(fixture.software->getMapping(), fixture.mapping->getComponentInstance()->getUuid());

    // The grab point is taken anew, since the box now sits in its slot and not where the cursor
    // let it go.
    const QPointF grabInside = swBox->sceneBoundingRect().center();
    const QPointF out = QPointF(grabInside.x(), mapping->sceneBoundingRect().bottom() + 200);
    mouse.press(grabInside);
    mouse.move((grabInside + out) / 2);
    mouse.move(out);
    mouse.release(out);
    QCOMPARE(swBox->parentItem(), fixture.column);
    QVERIFY(fixture.software->getMapping().isEmpty());
    QVERIFY(mapping->heldItems().isEmpty());
    QVERIFY(swBox->flags() & QGraphicsItem::ItemStacksBehindParent);
    QCOMPARE(undoDepth(*provider), 2);

    // Only the second drag is taken back, so the box returns to the mapping box and not to its
    // first place in the column.
    provider->undo();
    QCOMPARE(swBox->parentItem(), mapping);
    QCOMPARE(fixture.software->getMapping(), fixture.mapping->getComponentInstance()->getUuid());
}

void tst_HWMappingItem::importedBoxStays()
{
    MappingScene fixture;
    fixture.swBox->setImported(true);
    fixture.mapping->addItem(fixture.swBox, false);
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);

    // The gesture is the one that pulls an ordinary SW box out into the column; the imported flag
    // alone makes the box return to its slot.
    const QPointF grab = fixture.swBox->sceneBoundingRect().center();
    const QPointF out = QPointF(grab.x(), fixture.mapping->sceneBoundingRect().bottom() + 200);
    mouse.press(grab);
    mouse.move((grab + out) / 2);
    mouse.move(out);
    mouse.release(out);

    QCOMPARE(fixture.swBox->parentItem(), fixture.mapping);
    QCOMPARE(fixture.swBox->pos(), QPointF(0, 40));
    QCOMPARE(fixture.software->getMapping(), fixture.mapping->getComponentInstance()->getUuid());
}

void tst_HWMappingItem::movingTheBoxMakesOneCommand()
{
    MappingScene fixture;
    fixture.mapping->addItem(fixture.swBox, false);
    QVERIFY(fixture.scene.show());
    SceneMouse mouse(fixture.scene.view);
    QSharedPointer<GenericEditProvider> provider = fixture.scene.diagram.provider();
    HWMappingItem* mapping = fixture.mapping;

    // The point lies 5 above the bottom edge, beneath the stacked SW box, so the press takes hold
    // of the mapping box and not of its child.
    const QPointF edge = mapping->mapToScene(QPointF(-100, mapping->rect().bottom() - 5));
    mouse.press(edge);
    mouse.release(edge);
    QCOMPARE(undoDepth(*provider), 0);

    auto sw = component("second");
    auto* other = new SWComponentItem(nullptr, sw, swInstance(sw, "other"));
    fixture.scene.diagram.addItem(other);
    // A second box further down gives the mapping box something to pass, so that the drag changes
    // its place in the column.
    other->setPos(fixture.column->mapToScene(QPointF(150, 600)));
    fixture.column->addItem(other, false);
    const QPointF before = mapping->scenePos();
    const QPointF below = other->sceneBoundingRect().bottom() > edge.y() ?
        QPointF(edge.x(), other->sceneBoundingRect().bottom() + 40) : edge;
    mouse.press(edge);
    mouse.move((edge + below) / 2);
    mouse.move(below);
    mouse.release(below);
    QCOMPARE(undoDepth(*provider), 1);
    QVERIFY(mapping->scenePos() != before);
    QCOMPARE(fixture.swBox->parentItem(), mapping);
    // The instance stores the scene position, not the position within the column.
    QCOMPARE(mapping->getComponentInstance()->getPosition(), mapping->scenePos());

    provider->undo();
    QCOMPARE(mapping->scenePos(), before);
}

QTEST_MAIN(tst_HWMappingItem)
#include "tst_HWMappingItem.moc"
