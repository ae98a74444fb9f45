/*
 * Checks what the component preview draws for library entries and for a component handed over
 * directly, and which points the grid behind it uses. One test library is built before the first
 * test and shared by the others, while most tests make their own preview box on its handler. The
 * tests then look into the preview's scene, where small helpers hide the difference between the
 * hardware item and the plain box. Since the library is shared, a test must leave its models
 * unchanged.
 */
#include "support/TestLibrary.h"

#include <common/GridScene.h>
#include <common/SWComponentItem.h>
#include <common/UiColors.h>
#include <designeditors/hwdesign/BusPortItem.h>
#include <designeditors/hwdesign/HWComponentItem.h>
#include <designeditors/preview/ComponentPreviewBox.h>

#include <library/LibraryHandler.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/design/ComponentInstance.h>

#include <QSignalSpy>
#include <QtTest>

class tst_ComponentPreviewBox : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void previewByImplementation_data();
    void previewByImplementation();
    void previewWorksOnPrivateCopy();
    void componentFills();
    void drawsTheDesignsInstanceItem();
    void gridOnMultiplesOfTen_data();
    void gridOnMultiplesOfTen();

private:
    // Filled in initTestCase and freed with the test object. The data functions use just the
    // static helpers of TestLibrary, not this instance.
    QScopedPointer<TestLibrary> library_;
};

namespace
{
// The scene lists child items as well, so those with a parent are skipped and a component with its
// ports counts as one. The scene must not be null.
QList<QGraphicsItem*> topLevelItems(const QGraphicsScene* scene)
{
    QList<QGraphicsItem*> items;
    for (QGraphicsItem* item : scene->items())
    {
        if (!item->parentItem())
        {
            items.append(item);
        }
    }
    return items;
}

// The HW box is the design's own instance item; the SW box still the plain one.
QString boxName(QGraphicsItem* item)
{
    if (auto* hw = dynamic_cast<HWComponentItem*>(item))
    {
        return hw->name();
    }
    auto* box = dynamic_cast<ComponentBoxItem*>(item);
    return box ? box->name() : QString();
}

// An item of neither kind, or a null one, gives an invalid colour.
QColor boxFill(QGraphicsItem* item)
{
    if (auto* hw = dynamic_cast<HWComponentItem*>(item))
    {
        return hw->brush().color();
    }
    auto* box = dynamic_cast<ComponentBoxItem*>(item);
    return box ? box->fill() : QColor();
}

// QGraphicsItem is not a QObject, so the cast goes through the concrete classes to reach the meta
// object, and with it the class name. The result is null for other items.
QObject* boxObject(QGraphicsItem* item)
{
    if (auto* hw = dynamic_cast<HWComponentItem*>(item))
    {
        return hw;
    }
    return dynamic_cast<ComponentBoxItem*>(item);
}
}

void tst_ComponentPreviewBox::initTestCase()
{
    library_.reset(new TestLibrary);
}

void tst_ComponentPreviewBox::previewByImplementation_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<QString>("itemClass");
    QTest::addColumn<QColor>("fill");

    QTest::newRow("HW component") << TestLibrary::component("acme:ip:cpu.comp:1.0") << "HWComponentItem"
                                  << UiColors::HW_COMPONENT;
    QTest::newRow("SW component") << TestLibrary::component("acme:sw:stack:1.0") << "SWComponentItem"
                                  << UiColors::SW_COMPONENT;
    // An empty class name marks a row whose scene must stay empty; the colour in such a row is
    // never compared.
    QTest::newRow("system component") << TestLibrary::component("acme:sys:platform:1.0") << "" << QColor();
    QTest::newRow("bus definition") << TestLibrary::busDefinition("apb") << "" << QColor();
    QTest::newRow("not in the library") << TestLibrary::component("acme:ip:none:1.0") << "" << QColor();
}

void tst_ComponentPreviewBox::previewByImplementation()
{
    QFETCH(VLNV, vlnv);
    QFETCH(QString, itemClass);
    QFETCH(QColor, fill);

    ComponentPreviewBox preview(library_->handler());
    QCOMPARE(preview.minimumHeight(), 120);
    QVERIFY(!preview.isInteractive());
    // Another component is shown first, so the rows that expect nothing prove that the old drawing
    // is removed, and the others that it is replaced rather than added to.
    preview.setComponent(TestLibrary::component("acme:ip:timer:1.0"));
    QCOMPARE(topLevelItems(preview.scene()).size(), 1);

    preview.setComponent(vlnv);
    QVERIFY(qobject_cast<GridScene*>(preview.scene()));
    const QList<QGraphicsItem*> items = topLevelItems(preview.scene());
    if (itemClass.isEmpty())
    {
        // Asks for all items, not just the top-level ones, so leftover children would fail too.
        QVERIFY(preview.scene()->items().isEmpty());
        return;
    }
    QCOMPARE(items.size(), 1);
    QGraphicsItem* item = items.first();
    QVERIFY(boxObject(item));
    // The helper casts a software box to its base class, but the meta object still reports the
    // actual class, here SWComponentItem.
    QCOMPARE(QString(boxObject(item)->metaObject()->className()), itemClass);
    QCOMPARE(boxName(item), vlnv.getName());
    QCOMPARE(boxFill(item), fill);
    QCOMPARE(item->pos(), QPointF(0, 0));
}

void tst_ComponentPreviewBox::previewWorksOnPrivateCopy()
{
    const VLNV cpu = TestLibrary::component("acme:ip:cpu.comp:1.0");
    ComponentPreviewBox preview(library_->handler());
    // The spy is attached before the component is set, so the count of one below also shows that
    // setting it does not emit the signal.
    QSignalSpy rearranged(&preview, &ComponentPreviewBox::endpointsRearranged);
    preview.setComponent(cpu);
    QVERIFY(preview.component());
    QVERIFY(preview.component() != library_->handler()->getModelReadOnly(cpu));
    preview.component()->setDescription("changed by the preview");
    // Relies on the library's component having no description of its own.
    QVERIFY(library_->handler()->getModelReadOnly(cpu)->getDescription().isEmpty());

    auto* item = dynamic_cast<HWComponentItem*>(topLevelItems(preview.scene()).first());
    QVERIFY(item);
    // Stands in for a user moving an endpoint: the preview has to pass the item's signal on
    // exactly once.
    emit item->endpointMoved(nullptr);
    QCOMPARE(rearranged.count(), 1);
}

void tst_ComponentPreviewBox::componentFills()
{
    auto component = QSharedPointer<Component>::create(TestLibrary::component("acme:ip:cpu.comp:1.0"));
    ComponentInstance instance("cpu0", QSharedPointer<ConfigurableVLNVReference>::create(component->getVlnv()));
    QCOMPARE(HWComponentItem::fillFor(library_->handler(), instance, *component), UiColors::HW_COMPONENT);

    // The instance still refers to cpu.comp, so the invalid colour can come only from the
    // component argument, whose VLNV the library lacks. The valid one above is a new object too,
    // not the library's model.
    auto missing = QSharedPointer<Component>::create(TestLibrary::component("acme:ip:removed:1.0"));
    QCOMPARE(HWComponentItem::fillFor(library_->handler(), instance, *missing), UiColors::INVALID_ITEM);
    QCOMPARE(UiColors::INVALID_ITEM, QColor(232, 197, 197));
}

void tst_ComponentPreviewBox::drawsTheDesignsInstanceItem()
{
    auto component = QSharedPointer<Component>::create(TestLibrary::component("acme:ip:cpu.comp:1.0"));
    component->setImplementation(CorvenaAttribute::HW);
    for (const QString& name : {QStringLiteral("ahb"), QStringLiteral("apb")})
    {
        // Neither interface is given a position, so the places checked below come from the item's
        // own layout: the first goes to the right edge at x 110, the second to the left at -110,
        // both at y 40.
        auto busInterface = QSharedPointer<BusInterface>::create();
        busInterface->setName(name);
        component->getBusInterfaces()->append(busInterface);
    }
    ComponentPreviewBox preview(library_->handler());
    preview.setComponent(component);

    auto* item = dynamic_cast<HWComponentItem*>(topLevelItems(preview.scene()).first());
    QVERIFY(item);
    QVERIFY(item->getBusPort("ahb") && item->getBusPort("apb"));
    QCOMPARE(item->getBusPort("ahb")->pos(), QPointF(110, 40));
    QCOMPARE(item->getBusPort("apb")->pos(), QPointF(-110, 40));
    // Drawing adds nothing to the component.
    QCOMPARE(component->getBusInterfaces()->size(), 2);
}

void tst_ComponentPreviewBox::gridOnMultiplesOfTen_data()
{
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<int>("count");
    QTest::addColumn<QPoint>("first");

    // Starts are cut towards zero to a multiple of ten: -15 gives -10, and the right edge at 15
    // allows -10, 0 and 10, so three by three points.
    QTest::newRow("around the origin") << QRectF(-15, -15, 30, 30) << 9 << QPoint(-10, -10);
    // Here x runs from -40 to below -27.5, giving -40 and -30, and y from -20 to below -13, giving
    // one row.
    QTest::newRow("negative only") << QRectF(-47.5, -23, 20, 10) << 2 << QPoint(-40, -20);
    // The start 3 is cut to 0, so the first point lies outside the rectangle; x takes 0, 10 and
    // 20.
    QTest::newRow("positive") << QRectF(3, 3, 25, 5) << 3 << QPoint(0, 0);
}

void tst_ComponentPreviewBox::gridOnMultiplesOfTen()
{
    QFETCH(QRectF, rect);
    QFETCH(int, count);
    QFETCH(QPoint, first);

    const QVector<QPoint> points = GridScene::gridPoints(rect);
    // Comes before first(), which must not be called on an empty vector.
    QCOMPARE(points.size(), count);
    QCOMPARE(points.first(), first);
    for (const QPoint& point : points)
    {
        QCOMPARE(point.x() % 10, 0);
        QCOMPARE(point.y() % 10, 0);
        // Only the right and bottom limits are checked, because points may lie left of or above
        // the rectangle.
        QVERIFY(point.x() < rect.right() && point.y() < rect.bottom());
    }
}

// The preview is a widget, so this needs the full QApplication that QTEST_MAIN creates.
QTEST_MAIN(tst_ComponentPreviewBox)
#include "tst_ComponentPreviewBox.moc"
