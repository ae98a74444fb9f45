/*
 * Feeds ChoiceValidator choices built from table rows and compares the complete list of messages,
 * including their order. Each choice is also passed to validate and hasValidName, whose answers
 * must fit the messages and the name.
 */
#include <docmodel/common/ChoiceValidator.h>

#include "support/TestExpressionParser.h"

#include <QtTest>

class tst_ChoiceValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
};

void tst_ChoiceValidator::validate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QVector<QString>>("errors");

    // Accepted values include a plain number, a based number, a quoted string and an array in
    // braces.
    QTest::newRow("valid") << "mode" << QStringList({"1", "'h2", "\"fast\"", "{1,2}"})
                           << QVector<QString>();
    QTest::newRow("no enumerations, no per-value messages") << "mode" << QStringList()
        << QVector<QString>({"No enumerations found in choice 'mode' within component c"});
    // The two blanks of the name are inserted unchanged between the blanks of the message, which
    // makes four in a row before "within".
    QTest::newRow("blank name")
        << "  " << QStringList({"1"})
        << QVector<QString>({"Invalid name set for choice    within component c"});
    // The name message comes first, followed by one message per invalid value in list order. The
    // valid 1 in the middle adds nothing, and an empty value counts as invalid.
    QTest::newRow("empty name and two invalid values")
        << "" << QStringList({"a", "1", ""})
        << QVector<QString>({"Invalid name set for choice  within component c",
               "Invalid value 'a' set for enumeration in choice '' within component c",
               "Invalid value '' set for enumeration in choice '' within component c"});
    QTest::newRow("empty name, no enumerations")
        << "" << QStringList()
        << QVector<QString>({"Invalid name set for choice  within component c",
               "No enumerations found in choice '' within component c"});
}

void tst_ChoiceValidator::validate()
{
    QFETCH(QString, name);
    QFETCH(QStringList, values);
    QFETCH(QVector<QString>, errors);

    QSharedPointer<Choice> choice(new Choice());
    choice->setName(name);
    for (const QString& value : values)
    {
        QSharedPointer<Enumeration> enumeration(new Enumeration());
        enumeration->setValue(value);
        choice->enumerations()->append(enumeration);
    }

    const ChoiceValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QVector<QString> found;
    validator.findErrorsIn(found, choice, "component c");
    QCOMPARE(found, errors);
    // validate must be true exactly when findErrorsIn reports nothing, so the two cannot drift
    // apart unnoticed.
    QCOMPARE(validator.validate(choice), errors.isEmpty());
    // A name needs at least one character that is not white space. Blanks alone fail just as an
    // empty name does.
    QCOMPARE(validator.hasValidName(choice), !name.trimmed().isEmpty());
}

QTEST_GUILESS_MAIN(tst_ChoiceValidator)
#include "tst_ChoiceValidator.moc"
