/*
 * Runs a port sorter over small components built from text rows and compares the returned names
 * with an expected order. The table test turns each row into ports and bus interfaces of one
 * component and asks the sorter through its base class. A second test passes a null component and
 * expects empty results.
 */
#include "ComponentFixture.h"

#include <plugins/VerilogWriterPlugin/InterfaceDirectionNameSorter.h>

#include <QtTest>

using namespace ComponentFixture;

class tst_InterfaceDirectionNameSorter : public QObject
{
    Q_OBJECT

private slots:
    void order_data();
    void order();
    void nullComponentGivesNothing();
};

// Each port is written "name:direction:interfaces", direction one of i, o, b, p, t
// (transactional) and interfaces joined by "+".
void tst_InterfaceDirectionNameSorter::order_data()
{
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("groups: upper case first, several, then none")
        << QStringList{"n:i:", "s:i:B+a", "x:i:a", "y:i:B"} << QStringList{"y", "x", "s", "n"};
    QTest::newRow("interfaces named none and several join those groups")
        << QStringList{"n1:i:", "n2:i:none", "s1:i:several", "s2:i:A+B", "a:i:A"}
        << QStringList{"a", "s1", "s2", "n1", "n2"};
    // z is listed twice by B yet counts as having one interface, so it comes before a, which has
    // two. Sorted by name alone, a would be first.
    QTest::newRow("a port mapped twice by one interface is in that one")
        << QStringList{"z:i:B+B", "a:i:A+C"} << QStringList{"z", "a"};
    QTest::newRow("directions in, out, inout, phantom, then none")
        << QStringList{"t:t:", "p:p:", "b:b:", "o:o:", "i:i:"} << QStringList{"i", "o", "b", "p", "t"};
    QTest::newRow("names without regard to case") << QStringList{"b:i:", "A:i:"} << QStringList{"A", "b"};
    QTest::newRow("equal names keep list order, none dropped")
        << QStringList{"clk:i:", "CLK:i:", "clk:i:"} << QStringList{"clk", "CLK", "clk"};
}

void tst_InterfaceDirectionNameSorter::order()
{
    QFETCH(QStringList, ports);
    QFETCH(QStringList, expected);

    QSharedPointer<Component> document = component();
    QMap<QString, QStringList> interfacePorts;
    // QMap iterates by key, so the order of first mention is kept apart to add the interfaces in
    // the order the row gives them.
    QStringList interfaceOrder;
    for (const QString& description : ports)
    {
        // Empty parts are kept here: "n:i:" gives "n", "i" and "", so a row needs both colons for
        // parts.at(2) to exist.
        const QStringList parts = description.split(':');
        const QChar direction = parts.at(1).at(0);
        if (direction == 't')
        {
            addTransactionalPort(document, parts.at(0));
        }
        else
        {
            const DirectionTypes::Direction value = direction == 'i' ? DirectionTypes::IN
                : direction == 'o' ? DirectionTypes::OUT
                : direction == 'b' ? DirectionTypes::INOUT : DirectionTypes::PHANTOM;
            addPort(document, parts.at(0), value);
        }
        for (const QString& interface : parts.at(2).split('+', Qt::SkipEmptyParts))
        {
            if (!interfaceOrder.contains(interface))
            {
                interfaceOrder.append(interface);
            }
            // A repeated name is appended again, so "z:i:B+B" gives interface B the port list z,
            // z.
            interfacePorts[interface].append(parts.at(0));
        }
    }
    for (const QString& interface : interfaceOrder)
    {
        addInterface(document, interface, interfacePorts.value(interface));
    }

    InterfaceDirectionNameSorter sorter;
    const PortSorter& base = sorter;
    QCOMPARE(base.sortedPortNames(document), expected);
    // The names are compared above; the size shows that sortedPorts() also keeps equally named
    // ports.
    QCOMPARE(base.sortedPorts(document).size(), ports.size());
}

void tst_InterfaceDirectionNameSorter::nullComponentGivesNothing()
{
    InterfaceDirectionNameSorter sorter;
    QVERIFY(sorter.sortedPorts(QSharedPointer<Component>()).isEmpty());
    QVERIFY(sorter.sortedPortNames(QSharedPointer<Component>()).isEmpty());
}

QTEST_GUILESS_MAIN(tst_InterfaceDirectionNameSorter)
#include "tst_InterfaceDirectionNameSorter.moc"
