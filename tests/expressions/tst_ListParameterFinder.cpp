/*
 * Checks lookup by id in a ListParameterFinder, which works on a list shared with the caller. The
 * first entry with an id answers, an unknown id gives a new empty parameter instead of null, and
 * later changes to the list show at once. A missing list and null entries have to be tolerated.
 */
#include <expressions/ListParameterFinder.h>

#include <docmodel/common/Parameter.h>

#include <QtTest>

namespace
{
using ParameterList = QList<QSharedPointer<Parameter>>;

QSharedPointer<Parameter> parameterOf(const QString& id, const QString& name, const QString& value)
{
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValueId(id);
    parameter->setName(name);
    parameter->setValue(value);
    return parameter;
}
}

class tst_ListParameterFinder : public QObject
{
    Q_OBJECT

private slots:
    void findsParametersOfTheList();
    void unknownIdGivesNewEmptyParameter();
    void seesChangesOfTheList();
    void toleratesMissingListAndEntries();
};

void tst_ListParameterFinder::findsParametersOfTheList()
{
    const QSharedPointer<Parameter> width = parameterOf("uuid_w", "WIDTH", "8");
    // The list holds an entry without an id and a second uuid_w, to show how lookup, listing and
    // counting each treat them.
    QSharedPointer<ParameterList> parameters(new ParameterList(
        {width, parameterOf("", "NO_ID", "1"), parameterOf("uuid_w", "SHADOWED", "9"), parameterOf("uuid_d", "DEPTH", "4")}));
    ListParameterFinder finder;
    finder.setParameterList(parameters);

    // Compares pointers: the finder hands out the parameter from the list, not a copy.
    QCOMPARE(finder.getParameterWithID("uuid_w"), width);
    QVERIFY(finder.hasId("uuid_w"));
    QCOMPARE(finder.nameForId("uuid_w"), QString("WIDTH"));
    QCOMPARE(finder.valueForId("uuid_w"), QString("8"));
    QCOMPARE(finder.valueForId("uuid_d"), QString("4"));
    QVERIFY(!finder.hasId("UUID_W"));
    // The entry without an id is left out, but the repeated id stays in. The count below is 4, so
    // it is not the length of this list.
    QCOMPARE(finder.getAllParameterIds(), QStringList({"uuid_w", "uuid_w", "uuid_d"}));
    QCOMPARE(finder.getNumberOfParameters(), 4);
}

void tst_ListParameterFinder::unknownIdGivesNewEmptyParameter()
{
    ListParameterFinder finder;
    finder.setParameterList(QSharedPointer<ParameterList>(new ParameterList({parameterOf("uuid_w", "WIDTH", "8")})));

    const QSharedPointer<Parameter> missing = finder.getParameterWithID("uuid_x");
    // Callers may use the result without a null check, which makes hasId the way to tell an
    // unknown id from a parameter with empty texts.
    QVERIFY(missing);
    QVERIFY(missing->name().isEmpty());
    QVERIFY(missing->getValue().isEmpty());
    QVERIFY(!finder.hasId("uuid_x"));
    QVERIFY(finder.nameForId("uuid_x").isEmpty());
    QVERIFY(finder.valueForId("uuid_x").isEmpty());
    // A failed lookup must not add its empty parameter to the list.
    QCOMPARE(finder.getNumberOfParameters(), 1);
}

void tst_ListParameterFinder::seesChangesOfTheList()
{
    QSharedPointer<ParameterList> parameters(new ParameterList());
    ListParameterFinder finder;
    finder.setParameterList(parameters);
    QVERIFY(!finder.hasId("uuid_w"));

    const QSharedPointer<Parameter> width = parameterOf("uuid_w", "WIDTH", "8");
    parameters->append(width);
    // Both the entry and its value change after the list was handed over, so the finder has to
    // read them at lookup and keep no copies.
    width->setValue("16");
    QCOMPARE(finder.valueForId("uuid_w"), QString("16"));

    parameters->clear();
    QVERIFY(!finder.hasId("uuid_w"));
}

void tst_ListParameterFinder::toleratesMissingListAndEntries()
{
    ListParameterFinder finder;
    // No list has been set yet, which has to act like an empty one.
    QCOMPARE(finder.getNumberOfParameters(), 0);
    QVERIFY(finder.getAllParameterIds().isEmpty());

    finder.setParameterList(QSharedPointer<ParameterList>());
    QVERIFY(!finder.hasId("uuid_w"));
    QVERIFY(finder.getParameterWithID("uuid_w"));

    finder.setParameterList(QSharedPointer<ParameterList>(
        new ParameterList({QSharedPointer<Parameter>(), parameterOf("uuid_w", "WIDTH", "8")})));
    QCOMPARE(finder.nameForId("uuid_w"), QString("WIDTH"));
    QCOMPARE(finder.getAllParameterIds(), QStringList({"uuid_w"}));
    // A null entry is not counted, whereas an entry that merely lacks an id is, as the first test
    // shows.
    QCOMPARE(finder.getNumberOfParameters(), 1);
}

QTEST_GUILESS_MAIN(tst_ListParameterFinder)
#include "tst_ListParameterFinder.moc"
