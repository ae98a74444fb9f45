/*
 * Drives a table model of bus port maps over small design scenes and checks texts, colours, flags
 * and written exclusions. A test builds its scene, adds port maps and ports to the component
 * behind the endpoint, and only then hands the endpoint to the model with setInterface, together
 * with the active interfaces whose excluded-port lists the boxes in column 2 edit. The data
 * functions feed rows and flags one case at a time; the other two tests follow one model through a
 * sequence of changes. No scene is shared between tests.
 */
#include "DockScene.h"

#include <designeditors/docks/InterfacePortMapModel.h>

#include <QSignalSpy>
#include <QtTest>

using namespace DockFixtures;

// The port maps of a bus endpoint with their widths checked, and the exclusion boxes that write
// into the design's excluded-port lists.
class tst_InterfacePortMapModel : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void flags_data();
    void flags();
    void exclusionsAcrossInterconnections();
    void destroyedEndpointIsForgotten();
};

void tst_InterfacePortMapModel::rows_data()
{
    // Range and part select each hold a left and a right bound, or are empty when the port map has
    // none.
    QTest::addColumn<QStringList>("range");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<QStringList>("partSelect");
    QTest::addColumn<bool>("withDefinition");
    QTest::addColumn<QString>("logicalText");
    QTest::addColumn<QString>("physicalText");
    QTest::addColumn<bool>("logicalRed");
    QTest::addColumn<bool>("physicalRed");

    const QStringList none;
    // DATA[7..0] is 8 bits and phys, declared 3..0, is 4, so the widths disagree and both cells
    // turn red.
    QTest::newRow("wider logical range") << QStringList{"7", "0"} << "phys" << none << true << "DATA[7..0]"
                                         << "phys[3..0]" << true << true;
    // A logical port without a range is shown bare and matches the single bit of bit[0..0], so
    // neither cell is red.
    QTest::newRow("one bit, no range") << none << "bit" << none << true << "DATA" << "bit[0..0]" << false << false;
    // The component has no port called ghost, so the bounds in the text can come only from the
    // part select. The widths agree at 4 bits, which leaves just the physical cell red.
    QTest::newRow("missing port with part select") << QStringList{"3", "0"} << "ghost" << QStringList{"3", "0"}
                                                   << true << "DATA[3..0]" << "ghost[3..0]" << false << true;
    // Both sides are 4 bits wide here; the logical cell is red because the library holds no
    // definition that names DATA.
    QTest::newRow("no definition") << QStringList{"3", "0"} << "phys" << none << false << "DATA[3..0]"
                                   << "phys[3..0]" << true << false;
}

void tst_InterfacePortMapModel::rows()
{
    QFETCH(QStringList, range);
    QFETCH(QString, physical);
    QFETCH(QStringList, partSelect);
    QFETCH(bool, withDefinition);

    HWDesignScene scene;
    FakeLibrary library;
    if (withDefinition)
    {
        library.add(definition({"DATA"}, false));
    }
    auto component = scene.u1->getComponentModel();
    component->getPorts()->append(wire("phys", "3", "0"));
    component->getPorts()->append(wire("bit", "0", "0"));
    // value() with a default gives a null string for an empty range, where plain indexing would
    // run out of bounds.
    auto map = portMap("DATA", physical, range.value(0, QString()), range.value(1, QString()));
    if (!partSelect.isEmpty())
    {
        map->getPhysicalPort()->partSelect = QSharedPointer<PartSelect>::create(partSelect[0], partSelect[1]);
    }
    auto maps = component->getBusInterface("a")->getPortMaps();
    // This map names no physical port and comes first, so a single row that shows DATA proves it
    // was left out rather than merely sorted behind.
    maps->append(portMap("TIE", QString()));
    maps->append(map);

    InterfacePortMapModel model(&library, nullptr);
    model.setInterface(scene.u1->getBusPort("a"), {});

    QCOMPARE(model.rowCount(), 1);
    QTEST(model.index(0, 0).data().toString(), "logicalText");
    QTEST(model.index(0, 1).data().toString(), "physicalText");
    // Red is tested as the presence of a foreground value; the colour itself is not compared.
    QTEST(model.index(0, 0).data(Qt::ForegroundRole).isValid(), "logicalRed");
    QTEST(model.index(0, 1).data(Qt::ForegroundRole).isValid(), "physicalRed");
}

void tst_InterfacePortMapModel::flags_data()
{
    QTest::addColumn<bool>("topLevel");
    QTest::addColumn<bool>("used");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("greyBackground");

    const int checkable = Qt::ItemIsUserCheckable;
    QTest::newRow("used, unlocked") << false << true << false << (checkable | Qt::ItemIsEnabled) << false;
    // Locking takes away the enabled flag but keeps the box checkable, and the background does not
    // turn grey.
    QTest::newRow("used, locked") << false << true << true << checkable << false;
    QTest::newRow("unused instance port") << false << false << false << int(Qt::NoItemFlags) << true;
    // An active interface is supplied here too, so the missing flags come from the endpoint being
    // top-level and not from an empty list.
    QTest::newRow("top-level interface") << true << true << false << int(Qt::NoItemFlags) << true;
}

void tst_InterfacePortMapModel::flags()
{
    QFETCH(bool, topLevel);
    QFETCH(bool, used);
    QFETCH(bool, locked);

    HWDesignScene scene;
    // The cast gives both branches of the conditional a common pointer type.
    ConnectionEndpoint* endpoint = topLevel ? static_cast<ConnectionEndpoint*>(scene.top) : scene.u1->getBusPort("a");
    endpoint->getBusInterface()->getPortMaps()->append(portMap("DATA", "phys"));
    endpoint->getOwnerComponent()->getPorts()->append(wire("phys", "0", "0"));
    QList<QSharedPointer<ActiveInterface>> active;
    if (used)
    {
        active << QSharedPointer<ActiveInterface>::create("u1", "a");
    }

    InterfacePortMapModel model(nullptr, nullptr);
    model.setLocked(locked);
    model.setInterface(endpoint, active);

    const QModelIndex box = model.index(0, 2);
    QTEST(int(model.flags(box)), "flags");
    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    QTEST(box.data(Qt::BackgroundRole).value<QColor>() == QColor("whiteSmoke"), "greyBackground");
    // Acceptance follows the lock alone: the unused and top-level rows also expect true, although
    // their boxes carry no flags.
    QCOMPARE(model.setData(box, Qt::Checked, Qt::CheckStateRole), !locked);
}

void tst_InterfacePortMapModel::exclusionsAcrossInterconnections()
{
    HWDesignScene scene;
    BusPortItem* a = scene.u1->getBusPort("a");
    a->getBusInterface()->getPortMaps()->append(portMap("DATA", "phys"));
    a->getBusInterface()->getPortMaps()->append(portMap("CLK", "clk"));
    scene.busConnection(a, scene.u2->getBusPort("b"), "a_b");
    scene.busConnection(scene.u3->getBusPort("d"), a, "d_a");
    const auto first = scene.design->getInterconnections()->at(0)->getStartInterface();
    const auto second = scene.design->getInterconnections()->at(1)->getActiveInterfaces()->first();
    // The first list starts with phys twice and the second without it. One listing is enough for
    // the box to read as checked.
    first->getExcludePorts()->append({"phys", "phys"});

    InterfacePortMapModel model(nullptr, nullptr);
    model.setLocked(false);
    model.setInterface(a, {first, second});
    QSignalSpy changes(&model, &InterfacePortMapModel::contentChanged);
    QCOMPARE(model.index(0, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.index(1, 2).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));

    QVERIFY(model.setData(model.index(0, 2), Qt::Checked, Qt::CheckStateRole));
    // Checking a checked box again must leave one entry in each list, so the duplicate collapses
    // and the second list gains the missing name.
    QVERIFY(model.setData(model.index(0, 2), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(*first->getExcludePorts(), QStringList{"phys"});
    QCOMPARE(*second->getExcludePorts(), QStringList{"phys"});

    QVERIFY(model.setData(model.index(1, 2), Qt::Checked, Qt::CheckStateRole));
    // Both lists hold phys and clk by now; unchecking row 0 removes phys from each and leaves clk
    // untouched.
    QVERIFY(model.setData(model.index(0, 2), Qt::Unchecked, Qt::CheckStateRole));
    QCOMPARE(*first->getExcludePorts(), QStringList{"clk"});
    QCOMPARE(*second->getExcludePorts(), QStringList{"clk"});
    // One signal for each of the four accepted setData calls, including the repeated one that had
    // nothing left to change.
    QCOMPARE(changes.count(), 4);
}

void tst_InterfacePortMapModel::destroyedEndpointIsForgotten()
{
    HWDesignScene scene;
    BusPortItem* a = scene.u1->getBusPort("a");
    a->getBusInterface()->getPortMaps()->append(portMap("DATA", "phys"));
    InterfacePortMapModel model(nullptr, nullptr);
    model.setInterface(a, {QSharedPointer<ActiveInterface>::create("u1", "a")});
    QCOMPARE(model.rowCount(), 1);

    // The port item goes with its component item, so the pointer given to setInterface dangles
    // from here on. The model must notice this by itself, as nobody calls setInterface again.
    delete scene.u1;
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.flags(model.index(0, 2)), Qt::NoItemFlags);
}

QTEST_MAIN(tst_InterfacePortMapModel)

#include "tst_InterfacePortMapModel.moc"
