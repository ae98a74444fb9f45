/*
 * Runs BusDefinitionValidator over a table of definitions and checks that its verdict and its
 * messages agree with each row. The data slot gives the varying parts, and the test slot builds
 * v:l:n with the row's version, then calls validate and findErrorsIn on the same object. Message
 * lists are compared whole, so wording, order and the closing full stop, which some messages have
 * and others lack, all count.
 */
#include <docmodel/common/Parameter.h>
#include <docmodel/definitions/BusDefinitionValidator.h>

#include "TestExpressionParser.h"

#include <QtTest>

class tst_BusDefinitionValidator : public QObject
{
    Q_OBJECT

private slots:
    void judgesTheDefinition_data();
    void judgesTheDefinition();
};

void tst_BusDefinitionValidator::judgesTheDefinition_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("maxMasters");
    QTest::addColumn<QString>("maxSlaves");
    QTest::addColumn<QString>("parameterResolve");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("valid, empty maximums") << "1" << "" << "" << "" << true << QStringList();
    // The number 2 is accepted while N is rejected by the test parser, so just the MaxSlaves
    // message is expected.
    QTest::newRow("identifiers the parser does not know") << "1" << "2" << "N" << "" << false
                                    << QStringList{"MaxSlaves 'N' is not a valid expression within bus definition v:l:n:1."};
    QTest::newRow("bad maximums") << "1" << "2*" << "(3" << "" << false
                                  << QStringList{"MaxMasters '2*' is not a valid expression within bus definition v:l:n:1.",
                                         "MaxSlaves '(3' is not a valid expression within bus definition v:l:n:1."};
    // Without a version the messages say "containing bus definition" instead of v:l:n:1. Checking
    // goes on after the identifier fails, so the bad maximum is reported too, in second place.
    QTest::newRow("missing version keeps the containing context")
        << "" << "2*" << "" << "" << false
        << QStringList{"No version specified for vlnv within containing bus definition",
               "MaxMasters '2*' is not a valid expression within containing bus definition."};
    QTest::newRow("parameters judged in full")
        << "1" << "" << "" << "bogus" << false
        << QStringList{"Invalid resolve bogus specified for parameter p within bus definition v:l:n:1"};
}

void tst_BusDefinitionValidator::judgesTheDefinition()
{
    QFETCH(QString, version);
    QFETCH(QString, maxMasters);
    QFETCH(QString, maxSlaves);
    QFETCH(QString, parameterResolve);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    QSharedPointer<BusDefinition> definition(new BusDefinition());
    definition->setVlnv(VLNV(VLNV::BUSDEFINITION, "v", "l", "n", version));
    definition->setMaxMasters(maxMasters);
    definition->setMaxSlaves(maxSlaves);
    // An empty resolve means the row has no parameter at all. Otherwise p gets a name, an id and a
    // value, which leaves the resolve as the one thing to complain about.
    if (!parameterResolve.isEmpty())
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setName("p");
        parameter->setValueId("p");
        parameter->setValue("8");
        parameter->setValueResolve(parameterResolve);
        definition->getParameters()->append(parameter);
    }

    const BusDefinitionValidator validator(QSharedPointer<ExpressionParser>(new TestExpressionParser()));
    QCOMPARE(validator.validate(definition), valid);
    QVector<QString> errors;
    validator.findErrorsIn(errors, definition);
    QCOMPARE(QStringList(errors.toList()), messages);
}

QTEST_GUILESS_MAIN(tst_BusDefinitionValidator)

#include "tst_BusDefinitionValidator.moc"
