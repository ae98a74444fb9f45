#include "HWDiagramFixture.h"

#include <designeditors/hwdesign/HWColumn.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

namespace
{
QSharedPointer<Component> componentNamed(const QString& name)
{
    auto component = HWFixtures::component();
    component->setVlnv(VLNV(VLNV::COMPONENT, "corvena.org", "ip", name, "1.0"));
    component->getBusInterfaces()->append(HWFixtures::bus("m", General::MASTER));
    return component;
}

QString clipboardTypeName()
{
    const QMimeData* data = QApplication::clipboard()->mimeData();
    return data && data->hasImage() ? QString(QMetaType::typeName(data->imageData().userType())) : QString();
}

struct ClipboardScene : HWDiagramFixture
{
    ClipboardScene()
    {
        top->getBusInterfaces()->append(HWFixtures::bus("a", General::MASTER));
        top->getBusInterfaces()->append(HWFixtures::bus("b", General::SLAVE));
        addInstance("u1", componentNamed("cpu"), QPointF(580, 100));
        addInstance("u2", componentNamed("ram"), QPointF(580, 300));
        open();
        QApplication::clipboard()->clear();
    }

    void select(const QList<QGraphicsItem*>& items)
    {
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
    void init() { ScriptedUserDialogs::current().reset(); }

    void copiedInstancesPasteAsNewInstancesInOneStep();
    void copiedTopInterfacesPasteWithUniqueNamesIntoAnIOColumn();
    void recordsAreMadeOnlyForTheirItemKind();
    void copiedColumnsPasteSideBySide();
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
    QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), 4);
    for (ComponentItem* item : scene.diagram.getInstances())
    {
        QCOMPARE(item->parentItem(), static_cast<QGraphicsItem*>(scene.column(2)));
    }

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
    QCOMPARE(records.size(), 2);
    QVERIFY(records.at(0).topLevel && records.at(1).topLevel);

    // Over the Buses column: the interfaces go into the first IO column.
    scene.diagram.clearSelection();
    scene.pointAt(QPointF(300, 500));
    scene.diagram.onPasteAction();
    QVERIFY(scene.topItem("a_1"));
    QVERIFY(scene.topItem("b_1"));
    QCOMPARE(scene.topItem("a_1")->parentItem(), static_cast<QGraphicsItem*>(scene.column(0)));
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
    QCOMPARE(interfaces.size(), 2);
    QVERIFY(interfaces.at(0).topLevel);
    QVERIFY(!interfaces.at(1).topLevel);
    QCOMPARE(interfaces.at(1).sourceComponent, scene.instanceItem("u1")->getComponentModel());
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
    QCOMPARE(records.at(0).columnDesc->name(), QStringLiteral("IO"));
    QCOMPARE(records.at(1).columnDesc->name(), QStringLiteral("Components"));
    QCOMPARE(records.at(1).instances.size(), 2);

    scene.diagram.clearSelection();
    scene.pointAt(QPointF(900, 500));
    scene.diagram.onPasteAction();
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
    scene.select({situation == "library instance" ? static_cast<QGraphicsItem*>(scene.topItem("a"))
                                                   : scene.instanceItem("u1")});
    scene.diagram.onCopyAction();
    if (situation == "foreign")
    {
        auto* foreign = new QMimeData();
        foreign->setText("u1");
        foreign->setImageData(QVariant::fromValue(QStringLiteral("not a copy")));
        QApplication::clipboard()->setMimeData(foreign);
    }
    scene.diagram.clearSelection();
    scene.pointAt(situation == "outside" ? QPointF(1150, 500) : QPointF(600, 600));
    if (situation == "locked")
    {
        scene.diagram.setProtection(true);
    }
    if (situation == "library instance")
    {
        scene.instanceItem("u1")->setSelected(true);
    }

    const bool offered = scene.diagram.canPaste();
    scene.diagram.onPasteAction();
    QVERIFY(!offered);
    QCOMPARE(scene.design->getComponentInstances()->size(), 2);
    QCOMPARE(scene.top->getBusInterfaces()->size(), 2);
    QCOMPARE(scene.instanceItem("u1")->getComponentModel()->getBusInterfaces()->size(), 1);
    QVERIFY(!scene.provider->canUndo());
}

QTEST_MAIN(tst_HWDesignClipboard)
#include "tst_HWDesignClipboard.moc"
