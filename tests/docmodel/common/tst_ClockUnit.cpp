/*
 * Checks how ClockUnit turns a unit text into its enumeration and back, one data row per text,
 * while the clock's value stays as it was.
 */
#include <docmodel/common/ClockUnit.h>

#include <QtTest>

class tst_ClockUnit : public QObject
{
    Q_OBJECT

private slots:
    void timeUnit_data();
    void timeUnit();
};

void tst_ClockUnit::timeUnit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QString>("written");

    QTest::newRow("ns") << "ns" << int(ClockUnit::NS) << "ns";
    QTest::newRow("ps") << "ps" << int(ClockUnit::PS) << "ps";
    QTest::newRow("upper case is not given") << "NS" << int(ClockUnit::TIMEUNIT_UNSPECIFIED) << "";
    QTest::newRow("empty") << "" << int(ClockUnit::TIMEUNIT_UNSPECIFIED) << "";
}

void tst_ClockUnit::timeUnit()
{
    QFETCH(QString, text);
    QFETCH(int, unit);
    QFETCH(QString, written);

    ClockUnit clock("10");
    QCOMPARE(int(clock.getTimeUnit()), int(ClockUnit::TIMEUNIT_UNSPECIFIED));
    // Puts a known unit in place first, so that a text which is not recognised has to clear it:
    // "NS" must end as TIMEUNIT_UNSPECIFIED, not as the PS left from this call.
    clock.setTimeUnit(ClockUnit::PS);
    clock.setTimeUnit(text);
    QCOMPARE(int(clock.getTimeUnit()), unit);
    QCOMPARE(clock.timeUnitToString(), written);
    QCOMPARE(clock.getValue(), QString("10"));
}

QTEST_GUILESS_MAIN(tst_ClockUnit)
#include "tst_ClockUnit.moc"
