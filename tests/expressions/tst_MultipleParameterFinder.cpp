/*
 * Checks how MultipleParameterFinder joins several finders into one. They are asked in the order
 * they were added, and the first one that knows an id supplies the parameter, name and value.
 * Listing and counting take in the parameters of every finder, repeated ids included. Further
 * tests cover adding a finder twice, adding null or the finder itself, and removal.
 */
#include <expressions/ListParameterFinder.h>
#include <expressions/MultipleParameterFinder.h>

#include <docmodel/common/Parameter.h>

#include <QtTest>

namespace
{
using ParameterList = QList<QSharedPointer<Parameter>>;

// One parameter per "id=name=value".
QSharedPointer<ListParameterFinder> finderOf(const QStringList& definitions)
{
    QSharedPointer<ParameterList> parameters(new ParameterList());
    for (const QString& definition : definitions)
    {
        // Splits at every equals sign, so a value cannot contain one, and all three parts must be
        // present for at(2) to be in range.
        const QStringList parts = definition.split('=');
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(parts.at(0));
        parameter->setName(parts.at(1));
        parameter->setValue(parts.at(2));
        parameters->append(parameter);
    }
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    return finder;
}

// Answers its own value for every id it knows, as a finder of an instance's overrides does.
class OverridingFinder : public ListParameterFinder
{
public:
    QString valueForId(const QString& id) const override
    {
        // Ignores the value stored in the parameter, so a test can see whether it was the finder
        // that was asked.
        return hasId(id) ? QStringLiteral("override") : QString();
    }
};
}

class tst_MultipleParameterFinder : public QObject
{
    Q_OBJECT

private slots:
    void firstFinderThatKnowsAnIdAnswers();
    void valueComesFromTheAnsweringFinder();
    void unknownIdGivesNewEmptyParameter();
    void addsEachFinderOnce();
    void removesEveryOccurrence();
};

void tst_MultipleParameterFinder::firstFinderThatKnowsAnIdAnswers()
{
    const QSharedPointer<ListParameterFinder> instance = finderOf({"uuid_a=INSTANCE_A=1"});
    const QSharedPointer<ListParameterFinder> top = finderOf({"uuid_a=TOP_A=2", "uuid_b=TOP_B=3"});
    MultipleParameterFinder finder;
    // The order of these calls sets the priority: the instance is added first and so hides uuid_a
    // of the top.
    finder.addFinder(instance);
    finder.addFinder(top);

    QCOMPARE(finder.getParameterWithID("uuid_a"), instance->getParameterWithID("uuid_a"));
    QCOMPARE(finder.nameForId("uuid_a"), QString("INSTANCE_A"));
    QCOMPARE(finder.valueForId("uuid_a"), QString("1"));
    QCOMPARE(finder.nameForId("uuid_b"), QString("TOP_B"));
    QVERIFY(finder.hasId("uuid_b"));
    // Hidden parameters are still listed, so uuid_a appears once for each finder and the count is
    // 1+2 = 3.
    QCOMPARE(finder.getAllParameterIds(), QStringList({"uuid_a", "uuid_a", "uuid_b"}));
    QCOMPARE(finder.getNumberOfParameters(), 3);
}

void tst_MultipleParameterFinder::valueComesFromTheAnsweringFinder()
{
    QSharedPointer<OverridingFinder> overriding(new OverridingFinder());
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValueId("uuid_a");
    parameter->setValue("own");
    overriding->setParameterList(QSharedPointer<ParameterList>(new ParameterList({parameter})));

    MultipleParameterFinder finder;
    finder.addFinder(overriding);
    finder.addFinder(finderOf({"uuid_a=LATER=later"}));

    // "own" would mean the value was read from the parameter found, and "later" that the second
    // finder had answered. The value has to come from valueForId of the first finder that knows
    // the id.
    QCOMPARE(finder.valueForId("uuid_a"), QString("override"));
}

void tst_MultipleParameterFinder::unknownIdGivesNewEmptyParameter()
{
    MultipleParameterFinder finder;
    QVERIFY(!finder.hasId("uuid_a"));
    // Even with no finders added, the result is an empty parameter and not null.
    QVERIFY(finder.getParameterWithID("uuid_a"));

    finder.addFinder(finderOf({"uuid_a=A=1"}));
    const QSharedPointer<Parameter> missing = finder.getParameterWithID("uuid_x");
    QVERIFY(missing);
    QVERIFY(missing->name().isEmpty());
    QVERIFY(missing->getValue().isEmpty());
    QVERIFY(finder.nameForId("uuid_x").isEmpty());
    QVERIFY(finder.valueForId("uuid_x").isEmpty());
}

void tst_MultipleParameterFinder::addsEachFinderOnce()
{
    const QSharedPointer<ListParameterFinder> list = finderOf({"uuid_a=A=1"});
    QSharedPointer<MultipleParameterFinder> finder(new MultipleParameterFinder());
    finder->addFinder(list);
    finder->addFinder(list);
    finder->addFinder(QSharedPointer<ParameterFinder>());
    // A finder that contained itself would ask itself without end for an id nobody knows, and its
    // shared pointer would keep it alive for good. The call must have no effect.
    finder->addFinder(finder);

    QCOMPARE(finder->getAllParameterIds(), QStringList({"uuid_a"}));
    // An unknown id makes the search go through all the finders, so this would not return if the
    // finder had been added to itself.
    QVERIFY(!finder->hasId("uuid_x"));
}

void tst_MultipleParameterFinder::removesEveryOccurrence()
{
    const QSharedPointer<ListParameterFinder> first = finderOf({"uuid_a=FIRST=1"});
    const QSharedPointer<ListParameterFinder> second = finderOf({"uuid_a=SECOND=2"});
    MultipleParameterFinder finder;
    finder.addFinder(first);
    finder.addFinder(second);

    finder.removeFinder(first);
    // With the first finder gone, the id it was hiding shows through from the second.
    QCOMPARE(finder.nameForId("uuid_a"), QString("SECOND"));

    // Removing a finder that is no longer there, or a null one, has to do nothing.
    finder.removeFinder(first);
    finder.removeFinder(QSharedPointer<ParameterFinder>());
    finder.removeFinder(second);
    QVERIFY(!finder.hasId("uuid_a"));
    // Once the last finder is removed, the result is the same as for one that never had any.
    QCOMPARE(finder.getNumberOfParameters(), 0);
}

QTEST_GUILESS_MAIN(tst_MultipleParameterFinder)
#include "tst_MultipleParameterFinder.moc"
