#include <docmodel/common/Qualifier.h>

#include <QtTest>

class tst_Qualifier : public QObject
{
    Q_OBJECT

private slots:
    void setTypeOverwritesAllFlags_data();
    void setTypeOverwritesAllFlags();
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
    QTest::newRow("out of range") << 17 << "0000";
}

void tst_Qualifier::setTypeOverwritesAllFlags()
{
    QFETCH(int, type);
    QFETCH(QString, flags);

    Qualifier qualifier;
    QVERIFY(!qualifier.isSet());
    qualifier.setType(Qualifier::DATA_ADDRESS);
    qualifier.setType(Qualifier::CLOCK);
    qualifier.setType(static_cast<Qualifier::Type>(type));

    const Qualifier copy(qualifier);
    QString actual;
    for (bool flag : {copy.isAddress(), copy.isData(), copy.isClock(), copy.isReset()})
    {
        actual += flag ? '1' : '0';
    }
    QCOMPARE(actual, flags);
    QCOMPARE(qualifier.isSet(), flags != "0000");
}

QTEST_GUILESS_MAIN(tst_Qualifier)
#include "tst_Qualifier.moc"
