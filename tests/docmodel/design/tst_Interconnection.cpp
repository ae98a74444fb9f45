/*
 * Builds interconnections, monitor interconnections and their interface ends in memory and checks
 * how they compare, store vendor extensions, follow component renames and copy themselves. A route
 * and the off-page mark are kept as vendor extensions, so the tests judge the setters by the
 * ordered list of extension types on the element as well as by the getters. The tests share no
 * state: each one creates its own objects, so their order does not matter.
 */
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>

#include <QtTest>

namespace
{
// Stands for an extension the route code does not own, which setting or clearing a route must
// leave in place.
QSharedPointer<VendorExtension> foreign(const QString& name)
{
    return QSharedPointer<VendorExtension>(new CorvenaPlaceholder(name));
}

// Keeps the order of the extensions and any duplicates, so comparing the whole list also reveals a
// second or moved entry.
QStringList extensionTypes(const Extendable& element)
{
    QStringList types;
    for (const auto& extension : *element.getVendorExtensions())
    {
        types.append(extension->type());
    }
    return types;
}
}

class tst_Interconnection : public QObject
{
    Q_OBJECT

private slots:
    void comparisons();
    void routesAreWholeNumbersAtTheEnd();
    void offPageMark();
    void componentReferences();
    void copiesAreDeep();
};

void tst_Interconnection::comparisons()
{
    QVERIFY(HierInterface("Bus1") == HierInterface("bus1"));
    QVERIFY(HierInterface("a") < HierInterface("B"));

    ActiveInterface cpu("CPU", "Bus1");
    // Looking up a reference respects case, while equality two lines below ignores it. The two
    // must not be swapped for one another.
    QVERIFY(!cpu.references("cpu", "Bus1"));
    QVERIFY(cpu.references("CPU", "Bus1"));
    QVERIFY(cpu == ActiveInterface("cpu", "bus1"));

    QVERIFY(ActiveInterface("a", "x") < ActiveInterface("b", "x"));
    QVERIFY(!(ActiveInterface("b", "x") < ActiveInterface("a", "x")));
    // The bus reference weighs more than the component: b/x sorts before a/y because x comes
    // before y. The component decides when the buses are equal, as in the two lines above.
    QVERIFY(ActiveInterface("b", "x") < ActiveInterface("a", "y"));
    QVERIFY(MonitorInterface("u1", "m") != MonitorInterface("u1", "n"));
}

void tst_Interconnection::routesAreWholeNumbersAtTheEnd()
{
    HierInterface hier("bus");
    hier.getVendorExtensions()->append(foreign("other:a"));
    hier.setRoute({QPointF(1, 1)});
    // Appended after the first route, so the list is other:a, route, other:b. The next setRoute
    // must take the old route out of the middle and put the new one last.
    hier.getVendorExtensions()->append(foreign("other:b"));

    // Coordinates lose their fraction towards zero: 10.9 becomes 10 and -3.2 becomes -3. Rounding
    // would give 11, and rounding down would give -4.
    hier.setRoute({QPointF(10.9, -3.2), QPointF(0, 4)});
    QCOMPARE(extensionTypes(hier), QStringList({"other:a", "other:b", "corvena:route"}));
    QCOMPARE(hier.getRoute(), QList<QPointF>({QPointF(10, -3), QPointF(0, 4)}));

    // An empty route removes the extension altogether instead of leaving an empty one behind.
    hier.setRoute({});
    QVERIFY(hier.getRoute().isEmpty());
    QCOMPARE(extensionTypes(hier), QStringList({"other:a", "other:b"}));
}

void tst_Interconnection::offPageMark()
{
    Interconnection interconnection;
    interconnection.setOffPage(true);
    // Setting the mark twice must still leave a single extension.
    interconnection.setOffPage(true);
    QCOMPARE(extensionTypes(interconnection), QStringList({"corvena:offPage"}));
    interconnection.setOffPage(false);
    QVERIFY(!interconnection.isOffPage());
}

void tst_Interconnection::componentReferences()
{
    Interconnection interconnection("c", QSharedPointer<ActiveInterface>(new ActiveInterface("cpu", "m")));
    interconnection.getActiveInterfaces()->append(QSharedPointer<ActiveInterface>(new ActiveInterface("CPU", "s")));
    interconnection.getActiveInterfaces()->append(QSharedPointer<ActiveInterface>(new ActiveInterface("cpu", "s")));

    QVERIFY(interconnection.hasInterfaceReferencingComponent("cpu", "m"));
    QVERIFY(interconnection.hasInterfaceReferencingComponent("CPU", "s"));
    QVERIFY(!interconnection.hasInterfaceReferencingComponent("cpu", "M"));

    // The rename matches with case: the start interface and the second active interface change,
    // while CPU keeps its name.
    interconnection.changeInterfaceComponentReferences("cpu", "cpu_0");
    QCOMPARE(interconnection.getStartInterface()->getComponentReference(), QString("cpu_0"));
    QCOMPARE(interconnection.getActiveInterfaces()->at(0)->getComponentReference(), QString("CPU"));
    QCOMPARE(interconnection.getActiveInterfaces()->at(1)->getComponentReference(), QString("cpu_0"));

    // A default interconnection has a null start interface, so lookup, rename and copying must all
    // cope with that.
    Interconnection empty;
    QVERIFY(!empty.getStartInterface());
    empty.getActiveInterfaces()->append(QSharedPointer<ActiveInterface>(new ActiveInterface("u", "b")));
    QVERIFY(empty.hasInterfaceReferencingComponent("u", "b"));
    empty.changeInterfaceComponentReferences("u", "v");
    QVERIFY(!Interconnection(empty).getStartInterface());
}

void tst_Interconnection::copiesAreDeep()
{
    QSharedPointer<ActiveInterface> start(new ActiveInterface("u1", "m"));
    start->getExcludePorts()->append("p1");
    Interconnection source("c", start);
    source.setOffPage(true);
    source.getActiveInterfaces()->append(QSharedPointer<ActiveInterface>(new ActiveInterface("u2", "s")));
    // A null entry is skipped by the copy, which is why two appended interfaces give a size of 1
    // there.
    source.getActiveInterfaces()->append(QSharedPointer<ActiveInterface>());
    QSharedPointer<HierInterface> hier(new HierInterface("top"));
    hier->setRoute({QPointF(1, 2)});
    source.getHierInterfaces()->append(hier);

    Interconnection copy(source);
    // Comparing shared pointers compares addresses, so inequality here means that a separate
    // object was made.
    QVERIFY(copy.getStartInterface() != start);
    QVERIFY(copy.getStartInterface()->getExcludePorts() != start->getExcludePorts());
    QCOMPARE(*copy.getStartInterface()->getExcludePorts(), QStringList({"p1"}));
    QCOMPARE(copy.getActiveInterfaces()->size(), 1);
    QVERIFY(copy.getHierInterfaces()->first() != hier);
    QCOMPARE(copy.getHierInterfaces()->first()->getRoute(), hier->getRoute());
    QVERIFY(copy.isOffPage());

    ActiveInterface target("x", "y");
    // The target starts with two ports of its own, so the assignment has to replace the list:
    // merging would leave p1, p2 and p3.
    target.getExcludePorts()->append({"p2", "p3"});
    target = *start;
    QCOMPARE(*target.getExcludePorts(), QStringList({"p1"}));

    MonitorInterconnection monitor;
    // Unlike the start interface of a default interconnection, the monitored interface exists from
    // the start, with an empty component reference.
    QVERIFY(monitor.getMonitoredActiveInterface());
    QVERIFY(monitor.getMonitoredActiveInterface()->getComponentReference().isEmpty());
    monitor.getMonitorInterfaces()->append(QSharedPointer<MonitorInterface>(new MonitorInterface("u", "b")));
    MonitorInterconnection monitorCopy(monitor);
    QVERIFY(monitorCopy.getMonitoredActiveInterface() != monitor.getMonitoredActiveInterface());
    QVERIFY(monitorCopy.getMonitorInterfaces()->first() != monitor.getMonitorInterfaces()->first());
}

QTEST_GUILESS_MAIN(tst_Interconnection)

#include "tst_Interconnection.moc"
