/*
 * Checks that the factory makes formatters which show the parameter names of the component they
 * were made for. The expressions use ids from ComponentFixture, and a second component reuses one
 * of those ids to show that formatters do not share their source of names.
 */
#include "ComponentFixture.h"

#include <expressions/ExpressionFormatter.h>
#include <expressions/ExpressionFormatterFactoryImplementation.h>

#include <QtTest>

#include <memory>

class tst_ExpressionFormatterFactoryImplementation : public QObject
{
    Q_OBJECT

private slots:
    void formatsWithTheComponentsParameters_data();
    void formatsWithTheComponentsParameters();
    void eachFormatterKeepsItsComponent();
};

void tst_ExpressionFormatterFactoryImplementation::formatsWithTheComponentsParameters_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("shown");

    QTest::newRow("component and register ids") << "uuid_component*uuid_register" << "COMPONENT*REGISTER";
    // No view is chosen for the formatter, so ids from the instantiations of both views get their
    // names.
    QTest::newRow("every view's instantiation") << "{uuid_inst_a, uuid_inst_b_module}" << "{INST_A, INST_B_MODULE}";
    QTest::newRow("unknown id unchanged") << "uuid_missing+1" << "uuid_missing+1";
}

void tst_ExpressionFormatterFactoryImplementation::formatsWithTheComponentsParameters()
{
    QFETCH(QString, expression);
    QFETCH(QString, shown);
    ExpressionFormatterFactoryImplementation factory;
    // Calls go through the base class, as they do from code that knows only the interface.
    ExpressionFormatterFactory& asInterface = factory;

    // The unique_ptr takes ownership of the new formatter and deletes it when the test ends.
    const std::unique_ptr<ExpressionFormatter> formatter(
        asInterface.makeExpressionFormatter(ComponentFixture::component()));

    QCOMPARE(formatter->replaceIdsWithNames(expression), shown);
}

void tst_ExpressionFormatterFactoryImplementation::eachFormatterKeepsItsComponent()
{
    ExpressionFormatterFactoryImplementation factory;
    const QSharedPointer<Component> other(new Component());
    // Same id as in the fixture, but another name, so the text shows which component answered.
    other->getParameters()->append(ComponentFixture::parameter("OTHER", "uuid_component"));

    const std::unique_ptr<ExpressionFormatter> first(factory.makeExpressionFormatter(ComponentFixture::component()));
    const std::unique_ptr<ExpressionFormatter> second(factory.makeExpressionFormatter(other));
    // A null component still gives a usable formatter, one that knows no names and leaves ids
    // unchanged.
    const std::unique_ptr<ExpressionFormatter> none(factory.makeExpressionFormatter(QSharedPointer<Component>()));

    // Compared only after all three exist, so a later call that disturbed an earlier formatter
    // would show.
    QCOMPARE(first->replaceIdsWithNames("uuid_component"), QString("COMPONENT"));
    QCOMPARE(second->replaceIdsWithNames("uuid_component"), QString("OTHER"));
    QCOMPARE(none->replaceIdsWithNames("uuid_component"), QString("uuid_component"));
}

QTEST_GUILESS_MAIN(tst_ExpressionFormatterFactoryImplementation)

#include "tst_ExpressionFormatterFactoryImplementation.moc"
