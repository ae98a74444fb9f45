/*
 * Checks the box drawn for a SW instance: its fill and icons, file set reference, context menu and
 * dragging. State tests change the instance, the library or the box and then read the result, with
 * updateComponent() called where the box has to reread its sources. Drag tests need a real view,
 * and they contrast a plain graphics scene, where the box stays put, with a diagram that has
 * columns, where one drag makes one undo step.
 */
#include "SystemFixtures.h"

#include "designeditors/diagramkit/ColumnScene.h"
#include "designeditors/diagramkit/SceneMouse.h"
#include "support/FakeLibrary.h"

#include <common/GenericEditProvider.h>

#include <QGraphicsPixmapItem>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

using namespace SystemFixtures;

namespace
{
// Looks only at direct children and keeps the pixmap items, so other kinds of child do not disturb
// the counts.
QList<QGraphicsPixmapItem*> icons(const SWComponentItem& box)
{
    QList<QGraphicsPixmapItem*> result;
    for (QGraphicsItem* child : box.childItems())
    {
        if (auto* icon = dynamic_cast<QGraphicsPixmapItem*>(child))
        {
            result.append(icon);
        }
    }
    return result;
}
}

class tst_SWComponentItem : public QObject
{
    Q_OBJECT

private slots:
    void fillByLibraryAndDraft();
    void iconsFollowTheirConditions();
    void fileSetReference();
    void openSourceMenu();
    void previewCannotDragTheBox();
    void dragBetweenColumnsMakesOneCommand();
};

void tst_SWComponentItem::fillByLibraryAndDraft()
{
    FakeLibrary library;
    auto sw = component();
    SWComponentItem box(&library, sw, swInstance(sw));
    // QGraphicsItem::UserType, 65536, plus 24.
    QCOMPARE(box.type(), 65560);
    QCOMPARE(box.rect(), QRectF(-110, 0, 220, 70));
    QVERIFY(box.flags() & QGraphicsItem::ItemIsMovable);
    QCOMPARE(box.brush().color(), QColor(232, 197, 197));
    QVERIFY(!box.getMappingItem());

    library.add(sw->getVlnv());
    // Adding to the library does not recolour an existing box; the fill changes when the box is
    // updated.
    box.updateComponent();
    QCOMPARE(box.brush().color(), QColor(197, 255, 171));

    // The draft fill wins over the library state. Since the component is still in the library,
    // setPackaged() brings back the green without another update.
    box.setDraft();
    QCOMPARE(box.brush().color(), QColor(217, 217, 217));
    box.setPackaged();
    QCOMPARE(box.brush().color(), QColor(197, 255, 171));
}

void tst_SWComponentItem::iconsFollowTheirConditions()
{
    auto sw = component();
    auto view = QSharedPointer<View>::create(QStringLiteral("hierarchical"));
    // The icon asks for a hierarchical view that refers to a design, so the reference is set
    // before the box is built.
    view->setDesignInstantiationRef(QStringLiteral("design"));
    sw->getViews()->append(view);
    SWComponentItem box(nullptr, sw, swInstance(sw));
    box.setImported(true);
    box.updateComponent();
    // The second update must replace the icons and not add to them: two conditions hold, so two
    // icons remain.
    box.updateComponent();

    QList<QGraphicsPixmapItem*> shown = icons(box);
    QCOMPARE(shown.size(), 2);
    // Keyed by tooltip, so the checks do not depend on the order of the child items.
    QMap<QString, QPointF> places;
    for (QGraphicsPixmapItem* icon : shown)
    {
        places.insert(icon->toolTip(), icon->pos());
        QVERIFY(!icon->pixmap().isNull());
    }
    QCOMPARE(places.value("Hierarchical"), QPointF(58, 6));
    QCOMPARE(places.value("Auto-synced"), QPointF(-75, 6));

    box.setImported(false);
    box.updateComponent();
    shown = icons(box);
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first()->toolTip(), QStringLiteral("Hierarchical"));
}

void tst_SWComponentItem::fileSetReference()
{
    auto sw = component();
    auto instance = swInstance(sw);
    SWComponentItem box(nullptr, sw, instance);
    QSignalSpy changes(&box, &SWComponentItem::fileSetRefChanged);

    box.setFileSetRef(QStringLiteral("sources"));
    QCOMPARE(instance->getFileSetRef(), QStringLiteral("sources"));
    QCOMPARE(changes.count(), 1);
    // Setting the value already held emits nothing, so the count stays at 1.
    box.setFileSetRef(QStringLiteral("sources"));
    QCOMPARE(changes.count(), 1);
}

void tst_SWComponentItem::openSourceMenu()
{
    ColumnScene scene;
    // The diagram is protected, yet the menu still offers the source, as its only action.
    scene.diagram.setProtection(true);
    auto sw = component();
    auto* box = new SWComponentItem(nullptr, sw, swInstance(sw));
    scene.diagram.addItem(box);
    QSignalSpy opens(box, qOverload<ComponentItem*>(&SWComponentItem::openCSource));

    // The returned menu belongs to the caller, hence the scoped pointer.
    QScopedPointer<QMenu> menu(box->createContextMenu());
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Open Source..."));
    QVERIFY(menu->actions().first()->shortcut().isEmpty());
    menu->actions().first()->trigger();
    QCOMPARE(opens.count(), 1);
    QCOMPARE(opens.first().first().value<ComponentItem*>(), box);
}

void tst_SWComponentItem::previewCannotDragTheBox()
{
    // This is a plain QGraphicsScene and not a design diagram, so the box has neither a column nor
    // an edit provider to work with. It must ignore the drag even though its movable flag is set.
    QGraphicsScene scene;
    auto sw = component();
    auto* box = new SWComponentItem(nullptr, sw, swInstance(sw));
    scene.addItem(box);
    QGraphicsView view(&scene);
    view.setSceneRect(-200, -100, 400, 300);
    view.resize(420, 320);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    SceneMouse mouse(view);

    mouse.press(QPointF(0, 30));
    mouse.move(QPointF(40, 90));
    mouse.release(QPointF(40, 90));
    QCOMPARE(box->pos(), QPointF(0, 0));
    QCOMPARE(box->zValue(), 0.0);
}

void tst_SWComponentItem::dragBetweenColumnsMakesOneCommand()
{
    qRegisterMetaType<ComponentItem*>();
    ColumnScene scene;
    auto* left = new BoxColumn(QStringLiteral("left"), scene.layout.data());
    auto* right = new BoxColumn(QStringLiteral("right"), scene.layout.data());
    scene.layout->addColumn(left, true);
    scene.layout->addColumn(right, true);
    auto sw = component();
    auto instance = swInstance(sw);
    auto* box = new SWComponentItem(nullptr, sw, instance);
    scene.diagram.addItem(box);
    left->addItem(box, false);
    QVERIFY(scene.show());
    SceneMouse mouse(scene.view);
    QSharedPointer<GenericEditProvider> provider = scene.diagram.provider();
    const QPointF start = box->scenePos();

    const QPointF grab = box->sceneBoundingRect().center();
    mouse.press(grab);
    mouse.release(grab);
    // Press and release at one point change nothing, so no empty step may land on the undo list.
    QVERIFY2(!provider->canUndo(), "a click makes no command");

    const QPointF target = right->sceneBoundingRect().center();
    mouse.press(grab);
    mouse.move((grab + target) / 2);
    mouse.move(target);
    mouse.release(target);
    QCOMPARE(box->parentItem(), right);
    // The drop also writes the new scene position to the instance.
    QCOMPARE(instance->getPosition(), box->scenePos());
    QVERIFY(provider->canUndo());

    provider->undo();
    // One undo empties the list, which proves that leaving the left column and entering the right
    // one were a single command.
    QVERIFY(!provider->canUndo());
    QCOMPARE(box->parentItem(), left);
    QCOMPARE(box->scenePos(), start);
    provider->redo();
    QCOMPARE(box->parentItem(), right);
}

QTEST_MAIN(tst_SWComponentItem)
#include "tst_SWComponentItem.moc"
