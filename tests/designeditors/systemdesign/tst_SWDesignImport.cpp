/*
 * Checks importing a SW design that is dropped into a column of an open system design. Each test
 * opens a design in a diagram, builds a second one with a DesignBuilder and passes it to
 * importSWDesign() along with a column and a drop point. Results are read back from the scene as
 * sorted text, while error messages are collected in messages_ in the order they arrive. The
 * import is expected to touch the scene alone: the open design, the undo list and the change
 * signals stay as they were.
 */
#include "SystemDesignFixtures.h"

#include <designeditors/systemdesign/SWComponentItem.h>
#include <designeditors/systemdesign/SWPortItem.h>
#include <designeditors/systemdesign/SystemDesignDiagram.h>

#include <common/GenericEditProvider.h>
#include <designeditors/framework/GraphicsColumn.h>
#include <designeditors/framework/GraphicsColumnLayout.h>
#include <designeditors/framework/GraphicsConnection.h>
#include <library/LibraryHandler.h>

#include <QSignalSpy>
#include <QtTest>

using namespace SystemDesignFixtures;

namespace
{
// "name: end - end", sorted; hidden and imported connections say so.
QStringList connectionsText(SystemDesignDiagram& diagram)
{
    // An off-page API connection reads "calls: ~x.uart - ~y.uart hidden". Sorting is needed
    // because items() follows the stacking order, which says nothing about the import.
    QStringList result;
    for (QGraphicsItem* item : diagram.items())
    {
        if (auto* connection = dynamic_cast<GraphicsConnection*>(item))
        {
            result.append(connection->name() + QStringLiteral(": ") + endText(connection->endpoint1()) +
                QStringLiteral(" - ") + endText(connection->endpoint2()) +
                (connection->isVisible() ? QString() : QStringLiteral(" hidden")) +
                (connection->isImported() ? QStringLiteral(" imported") : QString()));
        }
    }
    result.sort();
    return result;
}

// The type number is compared before the cast, as the scene holds many kinds of item. The first
// match is returned, so the name should be unique in the scene; with no match the result is null,
// which callers have to check.
SWComponentItem* box(SystemDesignDiagram& diagram, const QString& name)
{
    for (QGraphicsItem* item : diagram.items())
    {
        if (item->type() == SWComponentItem::TYPE && static_cast<SWComponentItem*>(item)->name() == name)
        {
            return static_cast<SWComponentItem*>(item);
        }
    }
    return nullptr;
}

// The SW design in the library: "x" and "y" of the driver, stored away from the drop and x below y.
void twoDrivers(Design& design)
{
    // x is first in the list but stored lower than y, so a test can tell whether list order or
    // stored position decides the stacking.
    addSW(design, "x", "driver", QString(), QPointF(900, 2000));
    addSW(design, "y", "driver", QString(), QPointF(20, 10));
}
}

class tst_SWDesignImport : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void import_data();
    void import();
    void secondImportTakesFreshNames();
    void instancesStackedAtTheDrop();
    void missingComponentStoodIn();
    void missingApiPortAtStoredPosition();
    void itemsTakeTheInstanceData();
    void sceneChangesOnly();
    void refusedWithoutDesignOrColumn_data();
    void refusedWithoutDesignOrColumn();

private:
    // A SW design holding the builder's instances is opened; messages are recorded from then on.
    void open(const DesignBuilder& build);
    QSharedPointer<Design> dropped(const DesignBuilder& build) const;
    void importInto(int column, const QSharedPointer<Design>& design);
    // The instance names in the layout's column, sorted.
    QStringList columnText(int column) const;

    // Members are destroyed in reverse order, so the diagram goes before the library whose handler
    // it was given. Keep library_ declared ahead of diagram_.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<SystemDesignDiagram> diagram_;
    QSharedPointer<GenericEditProvider> provider_;
    QSharedPointer<Design> design_;
    QStringList messages_;
};

void tst_SWDesignImport::initTestCase()
{
    // QSignalSpy can record a ComponentItem* argument only if the type is known to the meta-type
    // system.
    qRegisterMetaType<ComponentItem*>();
    library_.reset(new TestLibrary);
    addComponents(*library_);
}

void tst_SWDesignImport::init()
{
    // Every test starts with a fresh diagram on an empty design, which still has columns to import
    // into. Tests that need boxes already present call open() again, and that replaces this
    // diagram.
    open([](Design&) {});
}

void tst_SWDesignImport::open(const DesignBuilder& build)
{
    provider_ = QSharedPointer<GenericEditProvider>::create(20);
    diagram_.reset(new SystemDesignDiagram(true, library_->handler(), provider_, nullptr));
    design_ = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "stack.swdesign"));
    // The design is filled before setDesign(), so its instances are in the scene when the import
    // starts.
    build(*design_);
    // A failing QVERIFY returns from open() only; the calling test is marked as failed but runs
    // on.
    QVERIFY(diagram_->setDesign(topComponent("stack"), design_, QSharedPointer<DesignConfiguration>()));
    // Cleared, and connected only after the design is loaded, so messages_ holds nothing but what
    // the import reports.
    messages_.clear();
    connect(diagram_.data(), &DesignDiagram::errorMessage, this,
        [this](const QString& text) { messages_.append(text); });
}

QSharedPointer<Design> tst_SWDesignImport::dropped(const DesignBuilder& build) const
{
    auto design = QSharedPointer<Design>::create(vlnv(VLNV::DESIGN, "drivers.swdesign"));
    build(*design);
    return design;
}

void tst_SWDesignImport::importInto(int column, const QSharedPointer<Design>& design)
{
    // The index must be an existing column. The drop point is given in the column's coordinates
    // and mapped to the scene, so the same call works for each column wherever the layout puts it.
    GraphicsColumn* target = diagram_->getLayout()->getColumns().at(column);
    diagram_->importSWDesign(design, target, target->mapToScene(QPointF(100, 120)));
}

QStringList tst_SWDesignImport::columnText(int column) const
{
    QStringList names;
    for (QGraphicsItem* item : diagram_->getLayout()->getColumns().at(column)->getItems())
    {
        auto* instance = dynamic_cast<ComponentItem*>(item);
        // An item that is not a component shows up as "other", so an unexpected item in the column
        // fails the comparison instead of being passed over.
        names.append(instance ? instance->name() : QStringLiteral("other"));
    }
    names.sort();
    return names;
}

void tst_SWDesignImport::import_data()
{
    // "scene" fills the open design and "build" the dropped one. The other three are expected
    // results: names and connections are sorted, but messages are compared in the order they were
    // reported.
    QTest::addColumn<DesignBuilder>("scene");
    QTest::addColumn<DesignBuilder>("build");
    QTest::addColumn<QStringList>("column");
    QTest::addColumn<QStringList>("connections");
    QTest::addColumn<QStringList>("messages");

    const DesignBuilder empty = [](Design&) {};
    const QStringList none;

    QTest::newRow("no clash, everything present: no message") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "y.uart");
               addCom(d, "data", "x.tx", "y.tx");
           })
        << QStringList{"x", "y"} << QStringList{"calls: x.uart - y.uart", "data: x.tx - y.tx"} << none;
    // The name x is taken, so the imported instance becomes x_0, and connection ends written as x
    // are led to x_0. The free name y is kept. Ends left untranslated would attach to the box that
    // was there before.
    QTest::newRow("clash: the import is renamed and keeps its connections")
        << DesignBuilder([](Design& d) { addSW(d, "x", "driver"); })
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "y.uart");
               addCom(d, "data", "y.tx", "x.tx");
           })
        << QStringList{"x", "x_0", "y"} << QStringList{"calls: x_0.uart - y.uart", "data: y.tx - x_0.tx"} << none;
    // The list is x, y, x. The first x keeps its name and the last becomes x_0, and from then on
    // "x" in a connection means x_0; the first x is left without a connection.
    QTest::newRow("two imported instances of one name: the later takes the connections")
        << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addSW(d, "x", "driver");
               addApi(d, "calls", "x.uart", "y.uart");
           })
        << QStringList{"x", "x_0", "y"} << QStringList{"calls: x_0.uart - y.uart"} << none;
    // An API end without an interface is still connected: a port named boot is added to the box
    // and the message reports it. A COM end in the same position loses its connection.
    QTest::newRow("missing API interface: a port is made") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "y.boot");
           })
        << QStringList{"x", "y"} << QStringList{"calls: x.uart - y.boot"}
        << QStringList{"API interface 'boot' was not found in the component 'y'"};
    // The message uses the name in the imported design, y, although the box in the scene is called
    // y_0.
    QTest::newRow("renamed instance lacking an API interface: named as written")
        << DesignBuilder([](Design& d) { addSW(d, "y", "driver"); })
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "y.boot");
           })
        << QStringList{"x", "y", "y_0"} << QStringList{"calls: x.uart - y_0.boot"}
        << QStringList{"API interface 'boot' was not found in the component 'y'"};
    // Only the connection with the missing end is lost; "more", which comes after it, is still
    // made.
    QTest::newRow("missing COM interface at the start: no connection") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addCom(d, "data", "x.rx", "y.tx");
               addCom(d, "more", "y.tx", "x.tx");
           })
        << QStringList{"x", "y"} << QStringList{"more: y.tx - x.tx"}
        << QStringList{"COM interface 'rx' was not found in the component 'x'"};
    QTest::newRow("missing COM interface at the end: no connection") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addCom(d, "data", "x.tx", "y.rx");
           })
        << QStringList{"x", "y"} << none << QStringList{"COM interface 'rx' was not found in the component 'y'"};
    // The unknown instance costs only its own connection, and "later" still arrives.
    QTest::newRow("end instance not in the imported design: reported twice, skipped") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "z.uart");
               addApi(d, "later", "y.uart", "x.uart");
           })
        << QStringList{"x", "y"} << QStringList{"later: y.uart - x.uart"}
        << QStringList{"Component  was not found in the design", "Component '' was not found in the design"};
    // An end without a dot names an interface of the imported design itself and not of an
    // instance. That interface has no counterpart in the open design, so the connection is dropped
    // with a message of its own.
    QTest::newRow("end at the imported design's own interface: skipped") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "a");
               addCom(d, "data", "c", "y.tx");
           })
        << QStringList{"x", "y"} << none
        << QStringList{"Connection 'calls' ends at the top-level interface 'a' of the imported design and was not "
                       "imported",
               "Connection 'data' ends at the top-level interface 'c' of the imported design and was not imported"};
    // The "~" marks an off-page connector as the end. Only "plain" carries the imported flag, and
    // only it shows up as imported, so the import copies the flag and does not set it by itself.
    QTest::newRow("off-page: between the off-page connectors, hidden; imported flag kept") << empty
        << DesignBuilder([](Design& d) {
               twoDrivers(d);
               addApi(d, "calls", "x.uart", "y.uart")->setOffPage(true);
               addApi(d, "plain", "y.uart", "x.uart")->setImported(true);
               addCom(d, "data", "x.tx", "y.tx")->setOffPage(true);
           })
        << QStringList{"x", "y"}
        << QStringList{"calls: ~x.uart - ~y.uart hidden", "data: ~x.tx - ~y.tx hidden",
               "plain: y.uart - x.uart imported"}
        << none;
}

void tst_SWDesignImport::import()
{
    QFETCH(DesignBuilder, scene);
    QFETCH(DesignBuilder, build);
    QFETCH(QStringList, column);
    QFETCH(QStringList, connections);
    QFETCH(QStringList, messages);

    // Replaces the empty diagram from init(), so the names in "scene" are already taken when the
    // drop happens.
    open(scene);
    importInto(0, dropped(build));

    QCOMPARE(columnText(0), column);
    QCOMPARE(connectionsText(*diagram_), connections);
    QCOMPARE(messages_, messages);
}

void tst_SWDesignImport::secondImportTakesFreshNames()
{
    // The design does not hold the first import's boxes, so its names alone would give x_0 twice.
    const DesignBuilder build = [](Design& d) {
        twoDrivers(d);
        addApi(d, "calls", "x.uart", "y.uart");
    };
    open([](Design& d) { addSW(d, "x", "driver"); });
    importInto(0, dropped(build));
    importInto(0, dropped(build));

    // In the first import x is taken and becomes x_0, while y is free. In the second, x and x_0
    // are taken, giving x_1, and y becomes y_0. Each connection joins the two boxes of its own
    // import.
    QCOMPARE(columnText(0), (QStringList{"x", "x_0", "x_1", "y", "y_0"}));
    QCOMPARE(connectionsText(*diagram_), (QStringList{"calls: x_0.uart - y.uart", "calls: x_1.uart - y_0.uart"}));
    QVERIFY(messages_.isEmpty());
}

void tst_SWDesignImport::instancesStackedAtTheDrop()
{
    importInto(1, dropped(twoDrivers));

    GraphicsColumn* column = diagram_->getLayout()->getColumns().at(1);
    SWComponentItem* x = box(*diagram_, "x");
    SWComponentItem* y = box(*diagram_, "y");
    QVERIFY(x && y);
    QCOMPARE(x->parentItem(), column);
    QCOMPARE(y->parentItem(), column);
    // The stored x values are 900 and 20, so equal ones show that the column decides the
    // horizontal place.
    QCOMPARE(x->scenePos().x(), y->scenePos().x());
    QVERIFY(x->sceneBoundingRect().bottom() < y->sceneBoundingRect().top());
    // x was stored at a y of 2000. With y beneath it and still above 400, the stack must have
    // started near the drop point and not at the stored places.
    QVERIFY(y->scenePos().y() < 400);
}

void tst_SWDesignImport::missingComponentStoodIn()
{
    importInto(0, dropped([](Design& d) { addSW(d, "x", "ghost"); }));

    // The missing component is reported, but the instance is imported all the same. Its box gets a
    // substitute component with the requested VLNV, marked as SW and without API interfaces.
    QCOMPARE(messages_,
        QStringList{"SW component corvena.org:sys:ghost:1.0 instantiated in the imported design was not found in the "
                    "library"});
    SWComponentItem* x = box(*diagram_, "x");
    QVERIFY(x);
    QCOMPARE(x->getComponentModel()->getVlnv(), vlnv(VLNV::COMPONENT, "ghost"));
    QCOMPARE(x->getComponentModel()->getImplementation(), CorvenaAttribute::SW);
    QVERIFY(x->getComponentModel()->getApiInterfaces().isEmpty());
}

void tst_SWDesignImport::missingApiPortAtStoredPosition()
{
    // The made port stands where the imported design kept its API interface; without a stored
    // place it would go to the right side.
    importInto(0, dropped([](Design& d) {
        twoDrivers(d);
        // Index 1 is y, which twoDrivers() adds second. An x of -110 is the left edge of a SW box,
        // so the position cannot be mistaken for the default on the right side.
        d.getSWInstances().at(1)->updateApiInterfacePosition("boot", QPointF(-110, 100));
        addApi(d, "calls", "x.uart", "y.boot");
    }));

    SWPortItem* boot = box(*diagram_, "y")->getSWPort("boot", ConnectionEndpoint::ENDPOINT_TYPE_API);
    QVERIFY(boot);
    // The made port is found when asked for as an API port, yet its own type is undefined, since
    // no interface stands behind it.
    QCOMPARE(boot->getType(), int(ConnectionEndpoint::ENDPOINT_TYPE_UNDEFINED));
    QCOMPARE(boot->pos(), QPointF(-110, 100));
}

void tst_SWDesignImport::itemsTakeTheInstanceData()
{
    const QSharedPointer<Design> design = dropped([](Design& d) {
        const QSharedPointer<SWInstance> x = addSW(d, "x", "driver");
        x->setImported(true);
        x->setImportRef("platform");
        x->setFileSetRef("sources");
        x->setPropertyValues({{"priority", "3"}});
        x->setDraft(true);
    });
    importInto(0, design);

    SWComponentItem* x = box(*diagram_, "x");
    QVERIFY(x);
    QVERIFY(x->isImported());
    QCOMPARE(x->getImportRef(), QStringLiteral("platform"));
    QCOMPARE(x->getFileSetRef(), QStringLiteral("sources"));
    QCOMPARE(x->getPropertyValues().value("priority"), QStringLiteral("3"));
    // The draft mark is the one value set above that the box does not take over.
    QVERIFY(!x->isDraft());

    // The import must also connect the new box to the diagram: its request to open a source and
    // its error messages have to come out as the diagram's own signals.
    QSignalSpy sources(diagram_.data(), &DesignDiagram::openCSource);
    x->openCSource();
    QCOMPARE(sources.count(), 1);
    emit x->errorMessage("from the box");
    QCOMPARE(messages_, QStringList{"from the box"});
}

void tst_SWDesignImport::sceneChangesOnly()
{
    open([](Design& d) { addSW(d, "x", "driver"); });
    // The spies are created after open(), so signals sent while loading are not counted.
    QSignalSpy changed(diagram_.data(), &DesignDiagram::contentChanged);
    QSignalSpy instantiated(diagram_.data(), &DesignDiagram::componentInstantiated);
    importInto(0, dropped([](Design& d) {
        twoDrivers(d);
        addApi(d, "calls", "x.uart", "y.uart");
        addCom(d, "data", "x.tx", "y.tx");
    }));

    // The one instance is the x that was there before the import; neither the new boxes nor their
    // connections are written to the design.
    QCOMPARE(design_->getSWInstances().size(), 1);
    QVERIFY(design_->getApiConnections().isEmpty());
    QVERIFY(design_->getComConnections().isEmpty());
    QVERIFY(!provider_->canUndo());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(instantiated.count(), 0);
    // Shows that the import did take place, so the zero counts above do not come from a drop that
    // did nothing.
    QCOMPARE(columnText(0), (QStringList{"x", "x_0", "y"}));
}

void tst_SWDesignImport::refusedWithoutDesignOrColumn_data()
{
    QTest::addColumn<bool>("withDesign");
    QTest::addColumn<bool>("withColumn");
    QTest::addColumn<QString>("message");

    // Without a design there is no name to report, so this message is general, while the one for a
    // missing column can name the design.
    QTest::newRow("no design") << false << true
                               << QStringLiteral("The dropped SW design could not be read from the library");
    QTest::newRow("no column") << true << false
                               << QStringLiteral("The SW design corvena.org:sys:drivers.swdesign:1.0 can only be "
                                                 "imported into a column");
}

void tst_SWDesignImport::refusedWithoutDesignOrColumn()
{
    QFETCH(bool, withDesign);
    QFETCH(bool, withColumn);
    QFETCH(QString, message);

    // A refusal must come before anything is added, so the number of scene items is compared with
    // the one before the call.
    const int itemsBefore = diagram_->items().size();
    const QSharedPointer<Design> design = withDesign ? dropped(twoDrivers) : QSharedPointer<Design>();
    IGraphicsItemStack* column = withColumn ? diagram_->getLayout()->getColumns().first() : nullptr;
    diagram_->importSWDesign(design, column, QPointF(100, 100));

    QCOMPARE(messages_, QStringList{message});
    QCOMPARE(diagram_->items().size(), itemsBefore);
}

QTEST_MAIN(tst_SWDesignImport)
#include "tst_SWDesignImport.moc"
