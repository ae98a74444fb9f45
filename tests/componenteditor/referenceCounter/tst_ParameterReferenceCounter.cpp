/*
 * Checks how ParameterReferenceCounter moves the usage count of one parameter, found by its id
 * through a ParameterCache over a small component. The count lives as text in the attribute
 * usageCount, and each case checks that text after a run of calls. A count that falls to zero is
 * expected to take the attribute with it, so no zero is ever left by a decrease.
 */
#include <componenteditor/referenceCounter/ParameterReferenceCounter.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/component/Component.h>
#include <expressions/ParameterCache.h>

#include <QtTest>

class tst_ParameterReferenceCounter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls counts() once for each row that counts_data() adds.
    void counts_data();
    void counts();
    void unknownIdChangesNothing();
};

void tst_ParameterReferenceCounter::counts_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("increases");
    QTest::addColumn<int>("decreases");
    QTest::addColumn<QString>("expected");

    QTest::newRow("first reference counts 1") << QString() << 1 << 0 << "1";
    // Text that is no number counts as 0, so one increase stores 0 + 1 = 1.
    QTest::newRow("not a number counts 0") << "many" << 1 << 0 << "1";
    QTest::newRow("decrease above 1") << "3" << 0 << 1 << "2";
    QTest::newRow("decrease at 1 removes") << "1" << 0 << 1 << QString();
    QTest::newRow("decrease at 0 removes") << "0" << 0 << 1 << QString();
    QTest::newRow("decrease without count stays absent") << QString() << 0 << 1 << QString();
    // Runs absent, 1, 2, 1, absent; the third decrease finds no count and leaves it absent.
    QTest::newRow("two up, three down") << QString() << 2 << 3 << QString();
}

void tst_ParameterReferenceCounter::counts()
{
    QFETCH(QString, stored);
    QFETCH(int, increases);
    QFETCH(int, decreases);
    QSharedPointer<Component> component(new Component());
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValueId("id_width");
    parameter->setName("width");
    parameter->setAttribute("usageCount", stored);
    component->getParameters()->append(parameter);
    ParameterReferenceCounter counter(QSharedPointer<ParameterFinder>(new ParameterCache(component)));

    for (int i = 0; i < increases; ++i)
    {
        counter.increaseReferenceCount("id_width");
    }
    for (int i = 0; i < decreases; ++i)
    {
        counter.decreaseReferenceCount("id_width");
    }

    QTEST(parameter->getAttribute("usageCount"), "expected");
    // Comparing the text alone would miss an attribute left behind with an empty value, so its
    // presence is checked as well.
    QCOMPARE(parameter->getAttributeNames().contains("usageCount"), !parameter->getAttribute("usageCount").isEmpty());
}

void tst_ParameterReferenceCounter::unknownIdChangesNothing()
{
    QSharedPointer<Component> component(new Component());
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setValueId("id_width");
    parameter->setAttribute("usageCount", "2");
    component->getParameters()->append(parameter);
    ParameterReferenceCounter counter(QSharedPointer<ParameterFinder>(new ParameterCache(component)));

    // If the id were ignored, 2 would go to 1, 2 and then 3.
    counter.decreaseReferenceCount("id_depth");
    counter.increaseReferenceCount("id_depth");
    counter.increaseReferenceCount(QString());

    QCOMPARE(parameter->getAttribute("usageCount"), QString("2"));
}

QTEST_GUILESS_MAIN(tst_ParameterReferenceCounter)
#include "tst_ParameterReferenceCounter.moc"
