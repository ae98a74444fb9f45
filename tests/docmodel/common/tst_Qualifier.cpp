/*
 * Checks the four flags of Qualifier: address, data, clock and reset. The first test shows that
 * setting a type replaces the flags set before. The second combines flags stated false with a type
 * and checks which are written as true, as false or not at all. Both read the results from a copy,
 * so copying has to carry the flags and the false statements along.
 */
#include <docmodel/common/Qualifier.h>

#include <QtTest>

class tst_Qualifier : public QObject
{
    Q_OBJECT

private slots:
    void setTypeOverwritesAllFlags_data();
    void setTypeOverwritesAllFlags();
    void flagsStatedFalseAreWrittenWhereTheyFit_data();
    void flagsStatedFalseAreWrittenWhereTheyFit();
};

void tst_Qualifier::setTypeOverwritesAllFlags_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QString>("flags"); // address, data, clock, reset

    QTest::newRow("data") << int(Qualifier::DATA) << "0100";
    QTest::newRow("address") << int(Qualifier::ADDRESS) << "1000";
    QTest::newRow("clock") << int(Qualifier::CLOCK) << "0010";
    QTest::newRow("reset") << int(Qualifier::RESET) << "0001";
    QTest::newRow("data and address") << int(Qualifier::DATA_ADDRESS) << "1100";
    QTest::newRow("none") << int(Qualifier::NONE) << "0000";
    // A number cast to the enum without matching a type clears the flags like NONE does.
    QTest::newRow("out of range") << 17 << "0000";
}

void tst_Qualifier::setTypeOverwritesAllFlags()
{
    QFETCH(int, type);
    QFETCH(QString, flags);

    Qualifier qualifier;
    QVERIFY(!qualifier.isSet());
    // Two earlier types leave flags behind if setType() only adds to them: the "reset" row would
    // then read "1111" instead of "0001".
    qualifier.setType(Qualifier::DATA_ADDRESS);
    qualifier.setType(Qualifier::CLOCK);
    qualifier.setType(static_cast<Qualifier::Type>(type));

    const Qualifier copy(qualifier);
    QString actual;
    // The order gives the digits their meaning and must match the strings in the rows.
    for (bool flag : {copy.isAddress(), copy.isData(), copy.isClock(), copy.isReset()})
    {
        actual += flag ? '1' : '0';
    }
    QCOMPARE(actual, flags);
    // With all flags false the qualifier counts as not set, even though setType() was called.
    QCOMPARE(qualifier.isSet(), flags != "0000");
}

void tst_Qualifier::flagsStatedFalseAreWrittenWhereTheyFit_data()
{
    QTest::addColumn<int>("type");
    // Address, data, clock and reset: "0" for a flag stated false.
    QTest::addColumn<QString>("statedFalse");
    // As written: "1" true, "0" false, "-" not written.
    QTest::addColumn<QString>("written");

    QTest::newRow("nothing stated") << int(Qualifier::DATA) << "----" << "-1--";
    // Address and data may stand together, so the false address is written beside the true data.
    QTest::newRow("address stated false beside data") << int(Qualifier::DATA) << "0---" << "01--";
    QTest::newRow("both stated false, neither set") << int(Qualifier::NONE) << "00--" << "00--";
    QTest::newRow("clock stated false alone") << int(Qualifier::NONE) << "--0-" << "--0-";
    QTest::newRow("reset stated false alone") << int(Qualifier::NONE) << "---0" << "---0";
    // The type is set after the false statement and wins over it.
    QTest::newRow("a flag set again is true") << int(Qualifier::ADDRESS) << "0---" << "1---";
    // The schema takes address and data, a clock or a reset: a false flag that does not fit
    // beside what is set is left out.
    QTest::newRow("clock stated false beside data") << int(Qualifier::DATA) << "--0-" << "-1--";
    QTest::newRow("address stated false beside a clock") << int(Qualifier::CLOCK) << "0---" << "--1-";
    QTest::newRow("reset stated false beside a clock") << int(Qualifier::CLOCK) << "---0" << "--1-";
    // When only false flags compete, data comes before clock, so the clock is dropped.
    QTest::newRow("data stated false and a clock stated false") << int(Qualifier::NONE) << "-00-" << "-0--";
    // Clock and reset exclude each other, and the clock is the one kept.
    QTest::newRow("clock and reset stated false") << int(Qualifier::NONE) << "--00" << "--0-";
}

void tst_Qualifier::flagsStatedFalseAreWrittenWhereTheyFit()
{
    QFETCH(int, type);
    QFETCH(QString, statedFalse);
    QFETCH(QString, written);

    const Qualifier::Flag flags[] = {
        Qualifier::Flag::ADDRESS, Qualifier::Flag::DATA, Qualifier::Flag::CLOCK, Qualifier::Flag::RESET};
    Qualifier qualifier;
    for (int i = 0; i < 4; ++i)
    {
        // Flags marked "-" are passed with false, which states nothing about them.
        qualifier.setStatedFalse(flags[i], statedFalse.at(i) == '0');
    }
    // Has to come after the loop, as the row for a flag set again relies on this order.
    qualifier.setType(static_cast<Qualifier::Type>(type));

    const Qualifier copy(qualifier);
    QString actual;
    for (const Qualifier::Flag flag : flags)
    {
        const QString word = copy.written(flag).toString();
        // An empty word means that the flag is not written, which is different from being written
        // as "false".
        actual += word.isEmpty() ? '-' : (word == "true" ? '1' : '0');
    }
    QCOMPARE(actual, written);
}

QTEST_GUILESS_MAIN(tst_Qualifier)
#include "tst_Qualifier.moc"
