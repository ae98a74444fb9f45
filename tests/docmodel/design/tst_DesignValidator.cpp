/*
 * Checks what DesignValidator accepts and what it reports, through its two entry points: validate,
 * which answers yes or no, and findErrorsIn, which appends messages to a vector. The tests build
 * their designs in memory from the helpers below and the shared fixtures, then put the same design
 * through one or both entry points. A validator takes its parser and a pointer to the component
 * library when it is constructed, and tests whose instances refer to CPU fill that library first.
 * Message texts, and often their order, are compared literally, so rewording a message in the
 * validator means changing it here as well.
 */
#include "ValidatorFixtures.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/DesignValidator.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/PortReference.h>

#include <QtTest>

using namespace ValidatorFixtures;

namespace
{
// Remembers every expression it was asked to evaluate.
class RecordingParser : public TestExpressionParser
{
public:
    // Notes the expression and then lets the base class evaluate it, so results stay those of
    // TestExpressionParser and only the trace is added.
    QString parseExpression(const QString& expression) const override
    {
        seen.append(expression);
        return TestExpressionParser::parseExpression(expression);
    }
    // Mutable because parseExpression is const. It is never cleared, so a check that something was
    // not evaluated has to come before any call that does evaluate it.
    mutable QStringList seen;
};

const VLNV TOP(VLNV::DESIGN, "acme", "soc", "top", "1.0");

QSharedPointer<Design> design(const VLNV& vlnv = TOP)
{
    QSharedPointer<Design> created(new Design());
    created->setVlnv(vlnv);
    return created;
}

QSharedPointer<ComponentInstance> presentAs(const QString& name, const QString& isPresent)
{
    QSharedPointer<ComponentInstance> created = instance(name, CPU);
    created->setIsPresent(isPresent);
    return created;
}

// Gives the connection two ends: interface "master" on the instance called from, and a
// hierarchical interface "top".
QSharedPointer<Interconnection> connection(const QString& name, const QString& from)
{
    QSharedPointer<Interconnection> created(new Interconnection(name,
        QSharedPointer<ActiveInterface>(new ActiveInterface(from, "master"))));
    created->getHierInterfaces()->append(QSharedPointer<HierInterface>(new HierInterface("top")));
    return created;
}

// Starts with an empty vector each time, because findErrorsIn adds to what it is given and
// repeated calls would otherwise pile up messages.
QStringList messagesOf(const DesignValidator& validator, QSharedPointer<Design> tested)
{
    QVector<QString> errors;
    validator.findErrorsIn(errors, tested);
    return errors.toList();
}
}

class tst_DesignValidator : public QObject
{
    Q_OBJECT

private slots:
    void emptyDesignIsValid();
    void identifier_data();
    void identifier();
    void repeatedNameReportedOnceAtItsSecondOccurrence();
    void namesAreUniqueWithinEachListOnly();
    void connectionsResolveAgainstTheDesignsInstances();
    void validateStopsAtTheFirstProblem();
    void parametersGetNoChoices();
};

void tst_DesignValidator::emptyDesignIsValid()
{
    FakeLibrary library;
    const DesignValidator validator(parser(), &library);
    QVERIFY(validator.validate(design()));
    QVERIFY(messagesOf(validator, design()).isEmpty());
}

void tst_DesignValidator::identifier_data()
{
    QTest::addColumn<VLNV>("vlnv");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    // The identifier is complete but of the wrong type. No messages are listed, so this row pins
    // down the result of validate alone.
    QTest::newRow("a component's type") << VLNV(VLNV::COMPONENT, "acme", "soc", "top", "1.0") << false
        << QStringList();
    // With an empty version the design is called "acme:soc:top:" in later messages, the last
    // separator staying in place.
    QTest::newRow("no version") << VLNV(VLNV::DESIGN, "acme", "soc", "top", "") << false
        << QStringList({"No version specified for vlnv within design",
               "Component instance name 'u1' within design acme:soc:top: is not unique."});
}

void tst_DesignValidator::identifier()
{
    QFETCH(VLNV, vlnv);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    FakeLibrary library;
    fill(library);
    const DesignValidator validator(parser(), &library);
    QSharedPointer<Design> tested(new Design(vlnv));
    // The design still has no contents here, so the identifier alone decides the result. The two
    // instances named u1 added below are a problem of their own and would hide that.
    if (!vlnv.getVersion().isEmpty())
    {
        QCOMPARE(validator.validate(tested), valid);
    }
    tested->getComponentInstances()->append({instance("u1", CPU), instance("u1", CPU)});
    QCOMPARE(validator.validate(tested), false);
    // The reported list is cut to the length of the expected one, so a row gives just the leading
    // messages. An empty expectation compares two empty lists.
    QCOMPARE(messagesOf(validator, tested).mid(0, messages.size()), messages);
}

// Each instance is checked for its name first and its presence second. The first u1 gives one
// message, the second u1 two, the third u1 only its presence message because the repeat is already
// reported, and U1 one, since names differ by letter case: 1 + 2 + 1 + 1 = 5.
void tst_DesignValidator::repeatedNameReportedOnceAtItsSecondOccurrence()
{
    FakeLibrary library;
    fill(library);
    const DesignValidator validator(parser(), &library);
    const QSharedPointer<Design> tested = design();
    // Each of these presence values is rejected, so every instance leaves a message that marks its
    // place in the sequence.
    tested->getComponentInstances()->append({presentAs("u1", "2"), presentAs("u1", "3"), presentAs("u1", "4"),
        presentAs("U1", "5")});

    const QString context = " within design acme:soc:top:1.0";
    QCOMPARE(messagesOf(validator, tested), QStringList({
        "Invalid isPresent set for component instance u1" + context,
        "Component instance name 'u1'" + context + " is not unique.",
        "Invalid isPresent set for component instance u1" + context,
        "Invalid isPresent set for component instance u1" + context,
        "Invalid isPresent set for component instance U1" + context}));
    QCOMPARE(messagesOf(validator, tested).size(), 5);
}

// An interconnection and an ad hoc connection may share the name "same". Only a second entry in
// the same list makes it a duplicate, which the second half adds to both lists.
void tst_DesignValidator::namesAreUniqueWithinEachListOnly()
{
    FakeLibrary library;
    fill(library);
    const DesignValidator validator(parser(), &library);
    const QSharedPointer<Design> tested = design();
    tested->getComponentInstances()->append(instance("u1", CPU));
    tested->getInterconnections()->append(connection("same", "u1"));
    QSharedPointer<AdHocConnection> wire(new AdHocConnection("same"));
    wire->getInternalPortReferences()->append(QSharedPointer<PortReference>(new PortReference("clk", "u1")));
    tested->getAdHocConnections()->append(wire);
    QVERIFY(validator.validate(tested));

    tested->getInterconnections()->append(connection("same", "u1"));
    tested->getAdHocConnections()->append(QSharedPointer<AdHocConnection>(new AdHocConnection(*wire)));
    QVERIFY(!validator.validate(tested));
    const QStringList messages = messagesOf(validator, tested);
    QVERIFY(messages.contains("Interconnection name same within design acme:soc:top:1.0 is not unique"));
    QVERIFY(messages.contains("Ad hoc connection name same within design acme:soc:top:1.0 is not unique"));
}

void tst_DesignValidator::connectionsResolveAgainstTheDesignsInstances()
{
    FakeLibrary library;
    fill(library);
    const DesignValidator validator(parser(), &library);
    const QSharedPointer<Design> tested = design();
    tested->getInterconnections()->append(connection("c", "u7"));
    // A missing instance gives exactly one message; there is no follow-up about the interface that
    // could not be looked up.
    QCOMPARE(messagesOf(validator, tested), QStringList({"Component instance 'u7' referenced by the active interface "
                                                         "in interconnection 'c' within design acme:soc:top:1.0 was "
                                                         "not found"}));
    QVERIFY(!validator.validate(tested));

    // The same validator is used again after the instance is added, so instance names must be
    // taken from the design at each call and not kept from an earlier one.
    tested->getComponentInstances()->append(instance("u7", CPU));
    QVERIFY(validator.validate(tested));
    QVERIFY(messagesOf(validator, tested).isEmpty());
}

void tst_DesignValidator::validateStopsAtTheFirstProblem()
{
    FakeLibrary library;
    fill(library);
    // The test keeps its own pointer to the parser so that it can read the trace after the
    // validator has used it.
    QSharedPointer<RecordingParser> recording(new RecordingParser());
    const DesignValidator validator(recording, &library);
    const QSharedPointer<Design> tested = design();
    tested->getComponentInstances()->append(instance("u1", CPU));
    tested->getInterconnections()->append({connection("c", "u1"), connection("c", "u1")});
    // This is the second "c", whose repeated name is the first problem. "77" belongs to its
    // presence and "99" to an assertion, so finding either in the trace shows that checking went
    // on past the name.
    tested->getInterconnections()->last()->setIsPresent("77");
    QSharedPointer<Assertion> assertion(new Assertion());
    assertion->setName("a");
    assertion->setAssert("99");
    tested->getAssertions()->append(assertion);

    QVERIFY(!validator.validate(tested));
    QVERIFY(!recording->seen.contains("77"));
    QVERIFY(!recording->seen.contains("99"));

    // Collecting messages does not stop early, so both later expressions now appear in the trace,
    // while the repeated name still comes first.
    const QStringList messages = messagesOf(validator, tested);
    QCOMPARE(messages.first(), QString("Interconnection name c within design acme:soc:top:1.0 is not unique"));
    QVERIFY(recording->seen.contains("77"));
    QVERIFY(recording->seen.contains("99"));
}

// The design supplies no choices, so a parameter that refers to one is an error, reported once.
void tst_DesignValidator::parametersGetNoChoices()
{
    FakeLibrary library;
    const DesignValidator validator(parser(), &library);
    const QSharedPointer<Design> tested = design();
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setName("mode");
    parameter->setValue("1");
    parameter->setChoiceRef("modes");
    tested->getParameters()->append(parameter);

    QVERIFY(!validator.validate(tested));
    const QStringList messages = messagesOf(validator, tested);
    QVERIFY2(messages.filter("Choice modes referenced in").size() == 1, qPrintable(messages.join('\n')));
}

QTEST_GUILESS_MAIN(tst_DesignValidator)

#include "tst_DesignValidator.moc"
