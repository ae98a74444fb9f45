/*
 * Walks one BooleanValue through its unspecified, true and false states and back to unspecified.
 * The text is what separates unspecified from false, since toBool returns false for both.
 */
#include <docmodel/common/BooleanValue.h>

#include <QtTest>

class tst_BooleanValue : public QObject
{
    Q_OBJECT

private slots:
    void states();
};

void tst_BooleanValue::states()
{
    BooleanValue value;
    QCOMPARE(value.toString(), QString());
    QVERIFY(!value.toBool());

    value.setValue(true);
    QCOMPARE(value.toString(), QString("true"));
    QVERIFY(value.toBool());

    value.setValue(false);
    QCOMPARE(value.toString(), QString("false"));
    QVERIFY(!value.toBool());

    value.setUnspecified();
    QCOMPARE(value.toString(), QString());
    QVERIFY(!value.toBool());
}

QTEST_GUILESS_MAIN(tst_BooleanValue)
#include "tst_BooleanValue.moc"
