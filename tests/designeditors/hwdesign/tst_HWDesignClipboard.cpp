/*
 * Drives copy and paste in the hardware design diagram through the system clipboard and checks the
 * design model, the scene items and the undo stack after each step. Each test builds its own
 * scene, selects items, copies, moves the pointer and pastes, then usually undoes. The pointer
 * step has to come before the paste, because the target column follows from it. The clipboard is
 * shared by the whole process, so building a scene also empties it. A few tests skip the clipboard
 * and call the record, naming, command or endpoint functions directly.
 */
#include "HWDiagramFixture.h"

#include <designeditors/hwdesign/ComponentInstancePasteCommand.h>
#include <designeditors/hwdesign/HWColumn.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace
{
// The name goes into the VLNV, so cpu and ram count as different components. Both carry exactly
// one interface, the master "m", and later checks rely on that count of one.
QSharedPointer<Component> componentNamed(const QString& name)
{
    auto component = HWFixtures::component();
    component->setVlnv(VLNV(VLNV::COMPONENT, "corvena.org", "ip", name, "1.0"));
    component->getBusInterfaces()->append(HWFixtures::bus("m", General::MASTER));
    return component;
}

QString clipboardTypeName()
{
    // Copies travel in the image slot of the mime data as a QVariant of a custom type, so the type
    // name tells which kind of collection was copied. Without such data the result is a null
    // string.
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage() ? QString(QMetaType::typeName(data->imageData().userType())) : QString();
}

// Starting point for the counts in the tests: top interfaces a and b, and instances u1 and u2.
// Changing this setup shifts the expected sizes throughout, such as 2 instances becoming 4 after
// both are pasted.
struct ClipboardScene : HWDiagramFixture
{
    ClipboardScene()
    {
        top->getBusInterfaces()->append(HWFixtures::bus("a", General::MASTER));
        top->getBusInterfaces()->append(HWFixtures::bus("b", General::SLAVE));
        addInstance("u1", componentNamed("cpu"), QPointF(580, 100));
        addInstance("u2", componentNamed("ram"), QPointF(580, 300));
        open();
        // Data copied by an earlier test would otherwise still be there, and a paste could succeed
        // without a copy in the current one.
        QApplication::clipboard()->clear();
    }

    void select(const QList<QGraphicsItem*>& items)
    {
        // Drops whatever was selected before, so that a following copy sees just the given items.
        diagram.clearSelection();
        for (QGraphicsItem* item : items)
        {
            item->setSelected(true);
        }
    }

    // The paste position follows the pointer.
    void pointAt(const QPointF& scenePoint)
    {
        mouse.hover(scenePoint);
    }
};
}

class tst_HWDesignClipboard : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before every test function and every data row, so dialog answers scripted
    // by one cannot reach the next.
    void init() { ScriptedUserDialogs::current().reset(); }

    void copiedInstancesPasteAsNewInstancesInOneStep();
    void copiedTopInterfacesPasteWithUniqueNamesIntoAnIOColumn();
    void recordsAreMadeOnlyForTheirItemKind();
    void copiedColumnsPasteSideBySide();
    void uniqueNames_data();
    void uniqueNames();
    void pasteTakesLiveObjectsAndGivesFreshIdentifiers();
    void pastedColumnRecordsItsInterfacesOnce();
    void instanceNoColumnTakesLeavesNoItem();
    void nearestEndpointIsStrictlyNearerOrOnTop();
    void nothingIsPastedWithoutSuitableDataOrPlace_data();
    void nothingIsPastedWithoutSuitableDataOrPlace();
};

void tst_HWDesignClipboard::copiedInstancesPasteAsNewInstancesInOneStep()
{
    ClipboardScene scene;
    QVERIFY(scene.show());
    scene.select({scene.instanceItem("u1"), scene.instanceItem("u2")});
    QVERIFY(scene.diagram.canCopy());
    scene.diagram.onCopyAction();
    QCOMPARE(clipboardTypeName(), QStringLiteral("HWDesignDiagram::ComponentCollectionCopyData"));

    scene.diagram.clearSelection();
    scene.pointAt(QPointF(600, 600));
    QVERIFY(scene.diagram.canPaste());
    scene.diagram.onPasteAction();

    QCOMPARE(scene.design->getComponentInstances()->size(), 4);
    QCOMPARE(scene.countOf<HWComponentItem>(), 4);
    QStringList names;
    for (const auto& instance : *scene.design->getComponentInstances())
    {
        names.append(instance->getInstanceName());
    }
    // A set drops duplicates, so a size of 4 proves that no pasted instance shares a name with
    // another one or with its source.
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 4);
    for (ComponentItem* item : scene.diagram.getInstances())
    {
        // The loop covers old and new instances alike: x = 600 lies in the same column as the
        // sources at x = 580. The cast is there because QCOMPARE wants the same type on both
        // sides.
        QCOMPARE(item->parentItem(), static_cast<QGraphicsItem*>(scene.column(2)));
    }

    // A single undo must remove both pasted instances. If each had its own step on the stack, 3
    // would be left here.
    scene.provider->undo();
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    QCOMPARE(scene.countOf<HWComponentItem>(), 2);
}

void tst_HWDesignClipboard::copiedTopInterfacesPasteWithUniqueNamesIntoAnIOColumn()
{
    ClipboardScene scene;
    QVERIFY(scene.show());
    scene.select({scene.topItem("a"), scene.topItem("b")});
    scene.diagram.onCopyAction();
    QCOMPARE(clipboardTypeName(), QStringLiteral("HWDesignDiagram::BusInterfaceCollectionCopyData"));
    const auto records = QApplication::clipboard()->mimeData()->imageData()
        .value<HWDesignDiagram::BusInterfaceCollectionCopyData>();
    // value() yields an empty list when the stored type differs. The size check returns from the
    // test in that case, before at() could index past the end.
    QCOMPARE(records.size(), 2);
    QVERIFY(records.at(0).topLevel && records.at(1).topLevel);

    // Over the Buses column: the interfaces go into the first IO column.
    scene.diagram.clearSelection();
    scene.pointAt(QPointF(300, 500));
    scene.diagram.onPasteAction();
    // These checks also guard the dereference of the item below, since a failing QVERIFY leaves
    // the test.
    QVERIFY(scene.topItem("a_1"));
    QVERIFY(scene.topItem("b_1"));
    QCOMPARE(scene.topItem("a_1")->parentItem(), static_cast<QGraphicsItem*>(scene.column(0)));
    // Sorted first, so the order in which the two copies were added does not matter. After the
    // undo the names are compared unsorted, which also pins the original order.
    QStringList names = scene.top->getBusInterfaceNames();
    names.sort();
    QCOMPARE(names, QStringList({"a", "a_1", "b", "b_1"}));
    QCOMPARE(scene.topItem("a_1")->getInterfaceMode(), General::MASTER);

    scene.provider->undo();
    QCOMPARE(scene.top->getBusInterfaceNames(), QStringList({"a", "b"}));
    QVERIFY(!scene.topItem("a_1"));
}

void tst_HWDesignClipboard::recordsAreMadeOnlyForTheirItemKind()
{
    ClipboardScene scene;
    BusPortItem* port = scene.instanceItem("u1")->getBusPort("m");
    const QList<QGraphicsItem*> mixed{scene.topItem("a"), port, scene.instanceItem("u1")};

    HWDesignDiagram::BusInterfaceCollectionCopyData interfaces;
    HWDesignDiagram::copyInterfaces(mixed, interfaces);
    // The instance itself adds no record, not even for its interface "m"; only the top interface
    // and the port do, in list order.
    QCOMPARE(interfaces.size(), 2);
    QVERIFY(interfaces.at(0).topLevel);
    QVERIFY(!interfaces.at(1).topLevel);
    QCOMPARE(interfaces.at(1).sourceComponent, scene.instanceItem("u1")->getComponentModel());
    // The recorded position is pos(), relative to the port's parent item, not a scene position.
    QCOMPARE(interfaces.at(1).position, port->pos());

    HWDesignDiagram::ComponentCollectionCopyData instances;
    HWDesignDiagram::copyComponents(mixed, instances);
    QCOMPARE(instances.size(), 1);
    QCOMPARE(instances.first().instance, scene.instanceItem("u1")->getComponentInstance());
}

void tst_HWDesignClipboard::copiedColumnsPasteSideBySide()
{
    ClipboardScene scene;
    QVERIFY(scene.show());
    scene.select({scene.column(2), scene.column(0)});
    scene.diagram.onCopyAction();
    const auto records = QApplication::clipboard()->mimeData()->imageData()
        .value<HWDesignDiagram::ColumnCollectionCopyData>();
    QCOMPARE(records.size(), 2);
    // The columns were selected as 2, then 0, yet the records start with the IO column, so their
    // order does not follow the order of selection.
    QCOMPARE(records.at(0).columnDesc->name(), QStringLiteral("IO"));
    QCOMPARE(records.at(1).columnDesc->name(), QStringLiteral("Components"));
    QCOMPARE(records.at(1).instances.size(), 2);

    scene.diagram.clearSelection();
    scene.pointAt(QPointF(900, 500));
    scene.diagram.onPasteAction();
    // Two columns join the existing four, and their contents come along: instances go from 2 to 4
    // and top interfaces from 2 to 4, all taken back by one undo.
    QCOMPARE(scene.diagram.getLayout()->getColumns().size(), 6);
    QCOMPARE(scene.design->getColumns().size(), 6);
    QCOMPARE(scene.design->getComponentInstances()->size(), 4);
    QCOMPARE(scene.top->getBusInterfaces()->size(), 4);

    scene.provider->undo();
    QCOMPARE(scene.diagram.getLayout()->getColumns().size(), 4);
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    QCOMPARE(scene.top->getBusInterfaces()->size(), 2);
}

void tst_HWDesignClipboard::nothingIsPastedWithoutSuitableDataOrPlace_data()
{
    QTest::addColumn<QString>("situation");

    QTest::newRow("foreign clipboard data") << "foreign";
    QTest::newRow("outside every column") << "outside";
    QTest::newRow("locked diagram") << "locked";
    QTest::newRow("interfaces onto a library instance") << "library instance";
}

void tst_HWDesignClipboard::nothingIsPastedWithoutSuitableDataOrPlace()
{
    QFETCH(QString, situation);

    ClipboardScene scene;
    QVERIFY(scene.show());
    // Both branches need the common base type, as the two item classes do not convert to each
    // other. Interfaces are copied just for the library instance row; the others copy u1.
    scene.select({situation == "library instance" ? static_cast<QGraphicsItem*>(scene.topItem("a"))
                                                   : scene.instanceItem("u1")});
    scene.diagram.onCopyAction();
    if (situation == "foreign")
    {
        auto* foreign = new QMimeData();
        foreign->setText("u1");
        // A QString in the image slot makes hasImage() true, so the data can be told from a real
        // copy only by its type. The clipboard takes ownership of the object.
        foreign->setImageData(QVariant::fromValue(QStringLiteral("not a copy")));
        QApplication::clipboard()->setMimeData(foreign);
    }
    scene.diagram.clearSelection();
    // Apart from the outside row, the pointer rests where an instance paste works in other tests,
    // so a refusal comes from the situation under test and not from the place.
    scene.pointAt(situation == "outside" ? QPointF(1150, 500) : QPointF(600, 600));
    if (situation == "locked")
    {
        // Locked after the copy, so that the clipboard already holds suitable data.
        scene.diagram.setProtection(true);
    }
    if (situation == "library instance")
    {
        scene.instanceItem("u1")->setSelected(true);
    }

    // The paste is triggered even though it was not offered: the action has to refuse by itself,
    // without relying on a caller that asks canPaste() first.
    const bool offered = scene.diagram.canPaste();
    scene.diagram.onPasteAction();
    QVERIFY(!offered);
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    QCOMPARE(scene.top->getBusInterfaces()->size(), 2);
    QCOMPARE(scene.instanceItem("u1")->getComponentModel()->getBusInterfaces()->size(), 1);
    QVERIFY(!scene.provider->canUndo());
}

void tst_HWDesignClipboard::uniqueNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QString>("unique");

    QTest::newRow("free") << "clk" << QStringList {"rst"} << "clk";
    QTest::newRow("counter skips names in use") << "clk" << QStringList {"clk", "clk_1"} << "clk_2";
    // The suffix is cut off and counting restarts at 1: data_3 becomes data, and data_1 is free.
    // In the last row "_1x" is no pure number, so the whole name stays and gets "_1".
    QTest::newRow("trailing number replaced") << "data_3" << QStringList {"data_3"} << "data_1";
    QTest::newRow("case matters") << "Clk" << QStringList {"clk"} << "Clk";
    QTest::newRow("only a trailing number") << "bus_1x" << QStringList {"bus_1x"} << "bus_1x_1";
}

void tst_HWDesignClipboard::uniqueNames()
{
    QFETCH(QString, name);
    QFETCH(QStringList, used);
    QFETCH(QString, unique);
    QCOMPARE(HWDesignDiagram::createUniqueName(name, used), unique);
}

// The clipboard refers to the live instance: a rename after the copy shows in the paste, while
// the pasted copy gets an identifier of its own. One undo takes it away.
void tst_HWDesignClipboard::pasteTakesLiveObjectsAndGivesFreshIdentifiers()
{
    ClipboardScene scene;
    QVERIFY(scene.show());
    QSharedPointer<ComponentInstance> original = scene.instanceItem("u1")->getComponentInstance();
    scene.select({scene.instanceItem("u1")});
    scene.diagram.onCopyAction();
    // Renamed between copy and paste. A name stored at copy time would give a paste based on "u1"
    // and fail the "core_" check below.
    original->setInstanceName("core");

    scene.diagram.clearSelection();
    scene.pointAt(QPointF(600, 600));
    scene.diagram.onPasteAction();

    QCOMPARE(scene.design->getComponentInstances()->size(), 3);
    // The new instance is expected at the end of the list. The shared pointer keeps it alive after
    // the undo, when its name is still needed for the last check.
    QSharedPointer<ComponentInstance> pasted = scene.design->getComponentInstances()->last();
    QVERIFY(pasted != original);
    QVERIFY(pasted->getInstanceName().startsWith("core_"));
    QVERIFY(!pasted->getUuid().isEmpty());
    QVERIFY(pasted->getUuid() != original->getUuid());

    scene.provider->undo();
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    QVERIFY(!scene.instanceItem(pasted->getInstanceName()));
}

void tst_HWDesignClipboard::pastedColumnRecordsItsInterfacesOnce()
{
    ClipboardScene scene;
    QVERIFY(scene.show());
    auto graphicsRecords = [&scene] {
        int count = 0;
        for (const QSharedPointer<VendorExtension>& extension : *scene.design->getVendorExtensions())
        {
            // dynamicCast gives null for vendor extensions of other kinds, which then count as 0.
            count += extension.dynamicCast<InterfaceGraphicsData>() ? 1 : 0;
        }
        return count;
    };
    const int recordsBefore = graphicsRecords();
    scene.select({scene.column(0)});
    scene.diagram.onCopyAction();
    scene.diagram.clearSelection();
    scene.pointAt(QPointF(900, 500));
    scene.diagram.onPasteAction();

    QCOMPARE(scene.top->getBusInterfaces()->size(), 4);
    // One record for each of the two pasted interfaces. If both the column and the interface wrote
    // one, the difference would be 4. The redo at the end must not add extra ones either.
    QCOMPARE(graphicsRecords(), recordsBefore + 2);
    QCOMPARE(scene.countOf<BusInterfaceItem>(), 4);
    scene.provider->undo();
    QCOMPARE(scene.top->getBusInterfaces()->size(), 2);
    QCOMPARE(graphicsRecords(), recordsBefore);
    scene.provider->redo();
    QCOMPARE(scene.top->getBusInterfaces()->size(), 4);
    QCOMPARE(graphicsRecords(), recordsBefore + 2);
}

// Only IO columns are left: the paste command gets no addition and no item is left behind.
void tst_HWDesignClipboard::instanceNoColumnTakesLeavesNoItem()
{
    ClipboardScene scene;
    HWComponentItem* source = scene.instanceItem("u1");
    for (GraphicsColumn* column : scene.diagram.getLayout()->getColumns())
    {
        if (column->getContentType() != ColumnTypes::IO)
        {
            // Columns stay in the layout but accept nothing, so neither the IO column passed to
            // the command nor any other can take the instance.
            column->getColumnDesc()->setAllowedItems(ColumnTypes::NONE);
        }
    }
    const int instanceItems = scene.countOf<HWComponentItem>();
    {
        // The inner scope destroys the command before the final counts, so they also cover what
        // its redo and its destructor do.
        ComponentInstancePasteCommand command(source->getComponentModel(), source->getComponentInstance(),
            QPointF(600, 600), scene.column(0), &scene.diagram);
        QCOMPARE(command.childCount(), 0);
        QCOMPARE(scene.countOf<HWComponentItem>(), instanceItems);
        command.redo();
    }
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    QCOMPARE(scene.countOf<HWComponentItem>(), instanceItems);
}

void tst_HWDesignClipboard::nearestEndpointIsStrictlyNearerOrOnTop()
{
    ClipboardScene scene;
    BusInterfaceItem* a = scene.topItem("a");
    BusInterfaceItem* b = scene.topItem("b");
    // b exactly over a: at equal distance the one drawn on top wins.
    b->setParentItem(a->parentItem());
    // pos() is relative to the parent, and z values rank siblings, so both the overlap and the
    // stacking depend on the shared parent set just before.
    b->setPos(a->pos());
    b->setZValue(a->zValue() + 1);
    const QRectF rect = a->sceneBoundingRect();
    QCOMPARE(scene.diagram.findNearestEndpoint(rect.center(), 10), b);
    // On the right edge both are still equally near, so again only the z value decides. Raising a
    // above b then turns the result round.
    QCOMPARE(scene.diagram.findNearestEndpoint(QPointF(rect.right(), rect.center().y()), 10), b);
    a->setZValue(b->zValue() + 1);
    QCOMPARE(scene.diagram.findNearestEndpoint(rect.center(), 10), a);
    // With a radius of 10, a point 10.5 past the edge is out of reach for both. The result may be
    // null or some other endpoint, just not a or b.
    HWConnectionEndpoint* farther = scene.diagram.findNearestEndpoint(QPointF(rect.right() + 10.5, rect.center().y()), 10);
    QVERIFY(farther != a && farther != b);
}

QTEST_MAIN(tst_HWDesignClipboard)
#include "tst_HWDesignClipboard.moc"
