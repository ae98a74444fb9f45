/*
 * Checks which texts count as IP-XACT kinds and initiatives, where letter case matters and an
 * empty text is refused, and which entries stand at fixed places in the name lists.
 */
#include <docmodel/common/TransactionalTypes.h>

#include <QtTest>

class tst_TransactionalTypes : public QObject
{
    Q_OBJECT

private slots:
    void names();
};

void tst_TransactionalTypes::names()
{
    QVERIFY(TransactionalTypes::isIpXactKindType("custom"));
    QVERIFY(TransactionalTypes::isIpXactKindType("tlm_port"));
    QVERIFY(!TransactionalTypes::isIpXactKindType("Custom"));
    QVERIFY(!TransactionalTypes::isIpXactKindType("provides"));
    QVERIFY(TransactionalTypes::isIpXactInitiativeType("phantom"));
    QVERIFY(!TransactionalTypes::isIpXactInitiativeType("Both"));
    QVERIFY(!TransactionalTypes::isIpXactInitiativeType(""));
    // Adding or moving a name before these entries would shift their indexes and fail here.
    QCOMPARE(TransactionalTypes::INITIATIVE_NAMES[2], QString("both"));
    QCOMPARE(TransactionalTypes::KIND_NAMES[4], QString("custom"));
}

QTEST_GUILESS_MAIN(tst_TransactionalTypes)
#include "tst_TransactionalTypes.moc"
