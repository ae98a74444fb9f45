/*
 * Runs the validator on small drivers and compares the full message list, so wording and order
 * both count. Each row of the table sets a name, a period and a pulse value, while the test itself
 * fills in the other two units. The same driver is then passed to validate, which must accept it
 * exactly when no messages were found. A separate test covers a clock period that is a null
 * pointer.
 */
#include "TestExpressionParser.h"

#include <docmodel/common/ClockUnit.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/OtherClockDriverValidator.h>

#include <QtTest>

// The checks of one other clock driver and their messages, in order.
class tst_OtherClockDriverValidator : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
    void missingUnitIsInvalid();
};

void tst_OtherClockDriverValidator::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("period");
    QTest::addColumn<QString>("pulseValue");
    QTest::addColumn<QStringList>("messages");

    // A period may have a fraction, whereas a pulse value such as 1.5 is rejected further down.
    QTest::newRow("valid, fractional period") << "clk" << "0.5" << "1" << QStringList();
    QTest::newRow("pulse value two is valid") << "clk" << "10" << "2" << QStringList();
    QTest::newRow("negative pulse value") << "clk" << "10" << "-1"
        << QStringList{ "Invalid clock pulse value -1 set for other clock driver clk within c" };
    QTest::newRow("pulse value not an integer") << "clk" << "10" << "1.5"
        << QStringList{ "Invalid clock pulse value 1.5 set for other clock driver clk within c" };
    // Empty values are put into the text as they are, which gives the double space before "set".
    // The messages come in the order period, offset, duration, value.
    QTest::newRow("nothing but a name") << "clk" << "" << ""
        << QStringList{ "Invalid clock period  set for other clock driver clk within c",
                        "Invalid clock pulse offset  set for other clock driver clk within c",
                        "Invalid clock pulse duration  set for other clock driver clk within c",
                        "Invalid clock pulse value  set for other clock driver clk within c" };
    // A name made only of spaces counts as missing. It is quoted in the message so that the blanks
    // can be seen.
    QTest::newRow("blank name") << "  " << "10" << "0"
        << QStringList{ "Invalid name '  ' set for other clock driver within c" };
}

void tst_OtherClockDriverValidator::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, period);
    QFETCH(QString, pulseValue);
    QFETCH(QStringList, messages);

    QSharedPointer<OtherClockDriver> driver(new OtherClockDriver(name));
    driver->getClockPeriod()->setValue(period);
    driver->setClockPulseValue(pulseValue);
    // An empty period also leaves offset and duration unset, which the row with only a name needs
    // for its four messages. Other rows get valid values here, so their messages stem from the
    // columns alone.
    if (!period.isEmpty())
    {
        driver->getClockPulseOffset()->setValue(QStringLiteral("0"));
        driver->getClockPulseDuration()->setValue(QStringLiteral("5"));
    }

    OtherClockDriverValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QVector<QString> errors;
    validator.findErrorsIn(errors, driver, QStringLiteral("c"));
    QCOMPARE(QStringList(errors.toList()), messages);
    QCOMPARE(validator.validate(driver), messages.isEmpty());
}

void tst_OtherClockDriverValidator::missingUnitIsInvalid()
{
    QSharedPointer<OtherClockDriver> driver(new OtherClockDriver(QStringLiteral("clk")));
    // Replaces the unit made by the constructor with null, which must be reported and not
    // followed.
    driver->setClockPeriod(QSharedPointer<ClockUnit>());

    OtherClockDriverValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QVERIFY(!validator.hasValidClockValue(driver->getClockPeriod()));
    QVector<QString> errors;
    validator.findErrorsIn(errors, driver, QStringLiteral("c"));
    // Only the first message is compared, because the unset offset, duration and pulse value add
    // their own after it. The text is the same as for an empty period.
    QCOMPARE(errors.first(), QStringLiteral("Invalid clock period  set for other clock driver clk within c"));
}

QTEST_GUILESS_MAIN(tst_OtherClockDriverValidator)
#include "tst_OtherClockDriverValidator.moc"
