/*
 * Runs AssertionValidator on one assertion per data row and compares the exact messages it
 * reports. The same assertion then goes through validate, which has to agree with the message
 * list. Expressions are evaluated by the parser from TestExpressionParser.h.
 */
#include "TestExpressionParser.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/AssertionValidator.h>

#include <QtTest>

class tst_AssertionValidator : public QObject
{
    Q_OBJECT

private slots:
    void findErrorsIn_data();
    void findErrorsIn();
};

void tst_AssertionValidator::findErrorsIn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("assert");
    QTest::addColumn<QStringList>("messages");

    // The validator puts the assertion's name into the message, while "document" is the context
    // passed to findErrorsIn. For the name a this gives "Invalid name set for assertion a within
    // document".
    const QString badName = "Invalid name set for assertion %1 within document";
    const QString badAssert = "Invalid assert set for assertion %1 within document";
    QTest::newRow("true comparison") << "a" << "1 == 1" << QStringList();
    QTest::newRow("evaluates to one") << "a" << "3-2" << QStringList();
    // Being nonzero is not enough: 1+1 gives 2 and is reported, while 3-2 gives 1 and passes. The
    // 1.0 from 1.5-0.5 is expected to pass too.
    QTest::newRow("evaluates to two") << "a" << "1+1" << QStringList{badAssert.arg("a")};
    QTest::newRow("false comparison") << "a" << "2 < 1" << QStringList{badAssert.arg("a")};
    QTest::newRow("real one is no whole one") << "a" << "1.5-0.5" << QStringList();
    QTest::newRow("no value") << "a" << "width" << QStringList{badAssert.arg("a")};
    QTest::newRow("empty assert") << "a" << "" << QStringList{badAssert.arg("a")};
    // Both parts are wrong here, so the row fixes the order of the messages, name before assert.
    // The blank name appears in them untrimmed.
    QTest::newRow("blank name first") << "  " << "0" << QStringList{badName.arg("  "), badAssert.arg("  ")};
    QTest::newRow("empty name") << "" << "1" << QStringList{badName.arg("")};
}

void tst_AssertionValidator::findErrorsIn()
{
    QFETCH(QString, name);
    QFETCH(QString, assert);
    QFETCH(QStringList, messages);

    QSharedPointer<Assertion> assertion(new Assertion());
    assertion->setName(name);
    assertion->setAssert(assert);
    const AssertionValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));

    QVector<QString> errors;
    validator.findErrorsIn(errors, assertion, "document");
    QCOMPARE(QStringList(errors.toList()), messages);
    QCOMPARE(validator.validate(assertion), messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_AssertionValidator)
#include "tst_AssertionValidator.moc"
