/*
 * Builds small CPUs by hand, runs them through a CPUValidator and compares both of its answers:
 * the messages from findErrorsIn() and the verdict from validate(). QtTest calls init() ahead of
 * each test function and each data row, so the parser, the parameter validator and the address
 * space list start fresh and one case can't leak into the next. The list begins with a single
 * space named "as"; references in the cases are judged against that name. One further test swaps
 * the list while the validator is in use.
 */
#include "TestExpressionParser.h"

#include <docmodel/common/Parameter.h>
#include <docmodel/common/ParameterValidator2014.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/CPUValidator.h>
#include <docmodel/component/Cpu.h>

#include <QtTest>

// The checks of one CPU against the address spaces of its component.
class tst_CPUValidator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void checks_data();
    void checks();
    void parameterFaultsFailBothWays();
    void componentChangeBindsNewSpaces();

private:
    QSharedPointer<ExpressionParser> parser_;
    QSharedPointer<ParameterValidator2014> parameterValidator_;
    // The same list object goes to the validators under test, and one test appends to it before
    // passing it on.
    QSharedPointer<QList<QSharedPointer<AddressSpace>>> spaces_;
};

namespace
{
QStringList messagesOf(const CPUValidator& validator, QSharedPointer<Cpu> cpu)
{
    QVector<QString> errors;
    validator.findErrorsIn(errors, cpu, QStringLiteral("component c"));
    return errors.toList();
}
}

void tst_CPUValidator::init()
{
    parser_.reset(new TestExpressionParser());
    // The parser has to be set by now, as it is handed over here. The choice list is a null
    // pointer, which is enough because the one parameter used below names no choice.
    parameterValidator_.reset(new ParameterValidator2014(parser_, QSharedPointer<QList<QSharedPointer<Choice>>>()));
    spaces_.reset(new QList<QSharedPointer<AddressSpace>>());
    QSharedPointer<AddressSpace> space(new AddressSpace());
    space->setName(QStringLiteral("as"));
    spaces_->append(space);
}

// QtTest runs this before init() for the rows, so the rows hold plain values and don't touch the
// members.
void tst_CPUValidator::checks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("isPresent");
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<QString>("referencePresence");
    // Expected messages in the order they are reported. An empty list also means that validate()
    // must accept the CPU.
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("valid cpu") << "cpu0" << "1" << QStringList{ "as" } << "" << QStringList();
    QTest::newRow("no reference") << "cpu0" << "" << QStringList() << ""
        << QStringList{ "No address space reference set for CPU cpu0 within component c." };
    // Names are matched by case, so "AS" misses "as". An empty reference still counts as a
    // reference: it is reported as not found, and the "No address space reference" message stays
    // away.
    QTest::newRow("reference differing in case, empty reference") << "cpu0" << "" << QStringList{ "AS", "" } << ""
        << QStringList{ "Address space 'AS' referenced within cpu cpu0 not found.",
                        "Address space '' referenced within cpu cpu0 not found." };
    // The name is one blank, so "in cpu   is" holds three: the one before the name, the name
    // itself and the one after it.
    QTest::newRow("blank name and bad presences") << " " << "nothing" << QStringList{ "as" } << "nothing"
        << QStringList{ "Invalid name ' ' set for CPU within component c.",
                        "Is present expression 'nothing' in cpu   is invalid.",
                        "Is present expression 'nothing' for address space reference as in cpu   is invalid." };
}

void tst_CPUValidator::checks()
{
    QFETCH(QString, name);
    QFETCH(QString, isPresent);
    QFETCH(QStringList, references);
    QFETCH(QString, referencePresence);
    QFETCH(QStringList, messages);

    QSharedPointer<Cpu> cpu(new Cpu(name));
    cpu->setIsPresent(isPresent);
    cpu->setAddressSpaceRefs(references);
    // The reference objects exist only once setAddressSpaceRefs() has run, so their presence is
    // set afterwards, through the shared pointers.
    for (const auto& reference : *cpu->getAddressSpaceReferences())
        reference->isPresent_ = referencePresence;

    CPUValidator validator(parameterValidator_, parser_, spaces_);
    QCOMPARE(messagesOf(validator, cpu), messages);
    QCOMPARE(validator.validate(cpu), messages.isEmpty());
}

void tst_CPUValidator::parameterFaultsFailBothWays()
{
    // A fine value under an invalid name: the value check alone would let it pass.
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setName(QStringLiteral(" "));
    parameter->setValueId(QStringLiteral("p"));
    parameter->setValue(QStringLiteral("1"));

    QSharedPointer<Cpu> cpu(new Cpu(QStringLiteral("cpu0")));
    cpu->setAddressSpaceRefs({ QStringLiteral("as") });
    cpu->getParameters()->append(parameter);

    // The expected messages come from the parameter validator itself, with "cpu cpu0" as context.
    // This pins that they are passed on unchanged, without fixing their wording here.
    QVector<QString> expected;
    parameterValidator_->findErrorsIn(expected, parameter, QStringLiteral("cpu cpu0"));
    // Without this check, two empty lists would compare equal and prove little.
    QVERIFY(!expected.isEmpty());

    CPUValidator validator(parameterValidator_, parser_, spaces_);
    QCOMPARE(messagesOf(validator, cpu), QStringList(expected.toList()));
    QVERIFY(!validator.validate(cpu));
}

void tst_CPUValidator::componentChangeBindsNewSpaces()
{
    QSharedPointer<Cpu> cpu(new Cpu(QStringLiteral("cpu0")));
    cpu->setAddressSpaceRefs({ QStringLiteral("other") });

    // With a null list the reference "other" can't be resolved, and the check has to answer false.
    CPUValidator validator(parameterValidator_, parser_, QSharedPointer<QList<QSharedPointer<AddressSpace>>>());
    QVERIFY(!validator.hasValidAddressSpaceReferences(cpu));

    QSharedPointer<AddressSpace> other(new AddressSpace());
    other->setName(QStringLiteral("other"));
    // Appended before the hand-over, so the result doesn't depend on whether the validator keeps
    // the list or copies it.
    spaces_->append(other);
    validator.componentChange(spaces_);
    QVERIFY(validator.validate(cpu));
}

QTEST_GUILESS_MAIN(tst_CPUValidator)
#include "tst_CPUValidator.moc"
