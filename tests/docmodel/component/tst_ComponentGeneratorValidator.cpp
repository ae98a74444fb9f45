#include "TestExpressionParser.h"

#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/ComponentGenerator.h>
#include <docmodel/component/ComponentGeneratorValidator.h>

#include <QtTest>

// The checks of one component generator and their messages.
class tst_ComponentGeneratorValidator : public QObject
{
    Q_OBJECT

private slots:
    void checks_data();
    void checks();
};

void tst_ComponentGeneratorValidator::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("phase");
    QTest::addColumn<QString>("exe");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("complete generator") << "gen" << "" << "run.sh" << QStringList();
    QTest::newRow("real phase") << "gen" << "1.5" << "run.sh" << QStringList();
    QTest::newRow("phase naming nothing")
        << "gen" << "undefinedId" << "run.sh"
        << QStringList{ "Invalid phase value set for component generator 'gen' within component c" };
    QTest::newRow("blank name and no executable, name first")
        << "   " << "" << ""
        << QStringList{ "Invalid name specified for component generator " + QString("   ") + " within component c",
                        "Invalid generator exe set for component generator '   ' within component c" };
}

void tst_ComponentGeneratorValidator::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, phase);
    QFETCH(QString, exe);
    QFETCH(QStringList, messages);

    QSharedPointer<ExpressionParser> parser(new TestExpressionParser());
    ComponentGeneratorValidator validator(parser, QSharedPointer<ParameterValidator2014>(
        new ParameterValidator2014(parser, QSharedPointer<QList<QSharedPointer<Choice>>>())));

    QSharedPointer<ComponentGenerator> generator(new ComponentGenerator());
    generator->setName(name);
    generator->setPhase(phase);
    generator->setGeneratorExe(exe);

    QVector<QString> errors;
    validator.findErrorsIn(errors, generator, QStringLiteral("component c"));
    QCOMPARE(QStringList(errors.toList()), messages);
    QCOMPARE(validator.validate(generator), messages.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ComponentGeneratorValidator)
#include "tst_ComponentGeneratorValidator.moc"
