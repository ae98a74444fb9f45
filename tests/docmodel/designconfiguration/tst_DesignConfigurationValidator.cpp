/*
 * Runs DesignConfigurationValidator on documents built in code and compares its error lists, in
 * order and word for word, with the expected ones. The validator looks up designs and components
 * in a FakeLibrary that init refills before a test or data row runs. The helpers start from a bare
 * document and append one element at a time, and validDocument combines them into a document that
 * passes. Later tests keep one validator across several documents or change the library between
 * checks, so that anything remembered from an earlier check would show.
 */
#include "ConfigurationFixture.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/designconfiguration/AbstractorInstance.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/DesignConfigurationValidator.h>
#include <docmodel/designconfiguration/InterconnectionConfiguration.h>
#include <docmodel/designconfiguration/MultipleAbstractorInstances.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QtTest>

using ConfigurationPointer = QSharedPointer<DesignConfiguration>;
// Lets the shared pointer be a column type for QTest::addColumn and QFETCH. The macro must stand
// outside any namespace, so the alias has to be visible at file scope too.
Q_DECLARE_METATYPE(ConfigurationPointer)

class tst_DesignConfigurationValidator : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void everyMessageInCheckOrder();
    void singleChecks_data();
    void singleChecks();
    void reusedValidatorJudgesEachDocumentAlone_data();
    void reusedValidatorJudgesEachDocumentAlone();
    void designIsFetchedOnEveryCheck();

private:
    // Validators receive the address of this object, so a test can change its content while a
    // validator is alive and the validator sees the change.
    FakeLibrary library_;
};

namespace
{
// How the messages name the document under test. It has to match the VLNV that document() sets, so
// the two must be changed together.
const QString CONTEXT = "design configuration corvena.org:test:top.cfg:1.0";

VLNV designVlnv(const QString& name)
{
    return ConfigurationFixture::vlnv(VLNV::DESIGN, name);
}

// Gives a document with only a name and a design reference. The default refers to the design that
// init adds; passing VLNV() leaves the document without a design reference.
ConfigurationPointer document(const VLNV& designRef = designVlnv("top"))
{
    ConfigurationPointer result(new DesignConfiguration(ConfigurationFixture::vlnv(VLNV::DESIGNCONFIGURATION, "top.cfg")));
    result->setDesignRef(designRef);
    return result;
}

// The type is a parameter so that a test can pass a wrong one. The other parts are fixed, so two
// calls with the same name give equal references: "g" is v:l:g:1 both times.
void addChain(ConfigurationPointer configuration, VLNV::IPXactType type, const QString& name)
{
    configuration->getGeneratorChainConfs()->append(QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(type, "v", "l", name, "1")));
}

// Only the reference varies. The group inside is valid against the library from init, where top
// has the instance cpu0 and its component cpu has the bus interface master. The abstractor
// v:l:abs:1 is not in that library, and no test expects a message about it.
void addInterconnection(ConfigurationPointer configuration, const QString& reference)
{
    QSharedPointer<AbstractorInstance> abstractor(new AbstractorInstance());
    abstractor->setInstanceName("a1");
    abstractor->getAbstractorRef()->setVLNV(VLNV(VLNV::ABSTRACTOR, "v", "l", "abs", "1"));
    abstractor->setViewName("rtl");
    QSharedPointer<MultipleAbstractorInstances> group(new MultipleAbstractorInstances());
    group->getInterfaceReferences()->append(QSharedPointer<InterfaceRef>(new InterfaceRef("cpu0", "master")));
    group->getAbstractorInstances()->append(abstractor);
    QSharedPointer<InterconnectionConfiguration> interconnection(new InterconnectionConfiguration());
    interconnection->setInterconnectionReference(reference);
    interconnection->getAbstractorInstances()->append(group);
    configuration->getInterconnectionConfs()->append(interconnection);
}

// The value is filled in so that a repeated name is the only thing these tests find wrong with a
// parameter.
void addParameter(ConfigurationPointer configuration, const QString& name)
{
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setName(name);
    parameter->setValue("1");
    configuration->getParameters()->append(parameter);
}

void addAssertion(ConfigurationPointer configuration, const QString& name)
{
    QSharedPointer<Assertion> assertion(new Assertion());
    assertion->setName(name);
    assertion->setAssert("1");
    configuration->getAssertions()->append(assertion);
}

// Holds one element of each checked kind, with link, cpu0, master and rtl all matching what init
// puts into the library. With another design reference the contents stay the same, so those names
// then point at nothing.
ConfigurationPointer validDocument(const VLNV& designRef = designVlnv("top"))
{
    ConfigurationPointer configuration = document(designRef);
    addChain(configuration, VLNV::GENERATORCHAIN, "chain");
    addInterconnection(configuration, "link");
    configuration->addViewConfiguration("cpu0", "rtl");
    addParameter(configuration, "p");
    addAssertion(configuration, "a");
    return configuration;
}

// Starts from an empty vector on each call, so messages from an earlier check can't mix in. The
// validator is taken by reference, which lets a test carry the same one from document to document.
QStringList errorsOf(DesignConfigurationValidator& validator, ConfigurationPointer configuration)
{
    QVector<QString> errors;
    validator.findErrorsIn(errors, configuration);
    return errors.toList();
}
}

// Qt Test calls this before each test function and data row, so a design changed by one test does
// not reach the next. The _data slots run ahead of it and therefore build documents without
// touching library_.
void tst_DesignConfigurationValidator::init()
{
    using namespace ConfigurationFixture;
    library_ = FakeLibrary();
    library_.add(component("cpu", {"rtl", "tlm"}, {"master"}));
    // Found in the library, but as a component: it serves the case where a design reference
    // resolves to something that is not a design.
    library_.add(component("notDesign", {}));
    library_.add(design("top", {instance("cpu0", "cpu")}, {"link"}));
}

// Breaks several rules in one document, so the expected list fixes both the order of the checks
// and how often a repeated element is reported.
void tst_DesignConfigurationValidator::everyMessageInCheckOrder()
{
    ConfigurationPointer configuration = document();
    configuration->setVlnv(VLNV(VLNV::DESIGNCONFIGURATION, "", "test", "top.cfg", "1.0"));
    addChain(configuration, VLNV::COMPONENT, "c");
    // Three equal chains give three messages, one per chain, whereas the three views of cpu0 below
    // give a single one about their name.
    for (int i = 0; i < 3; ++i)
    {
        addChain(configuration, VLNV::GENERATORCHAIN, "g");
    }
    addInterconnection(configuration, "link");
    addInterconnection(configuration, "link");
    // Differs from the design's "link" only in letter case. It counts as an unknown reference and
    // not as a further duplicate.
    addInterconnection(configuration, "LINK");
    configuration->addViewConfiguration("cpu0", "rtl");
    configuration->addViewConfiguration("cpu0", "tlm");
    // cpu offers the views rtl and tlm, so gate adds an invalid view message to the one about the
    // repeated name.
    configuration->addViewConfiguration("cpu0", "gate");
    addParameter(configuration, "p");
    addParameter(configuration, "p");
    addAssertion(configuration, "a");
    addAssertion(configuration, "a");

    // The vendor is empty in this document, so the name in the messages starts with a colon and
    // CONTEXT can't be used.
    const QString context = "design configuration :test:top.cfg:1.0";
    DesignConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    QCOMPARE(errorsOf(validator, configuration), QStringList({
        "No vendor specified for vlnv within design configuration",
        "The type of the generator chain configuration is invalid within " + context + ".",
        "Generator chain configuration v:l:g:1 is not unique within " + context + ".",
        "Generator chain configuration v:l:g:1 is not unique within " + context + ".",
        "Generator chain configuration v:l:g:1 is not unique within " + context + ".",
        "Interconnection reference 'link' set for interconnection configuration within " + context + " is not unique.",
        "Invalid interconnection reference 'LINK' given for interconnection configuration within " + context + ".",
        "View configuration name 'cpu0' within " + context + " is not unique.",
        "Invalid view reference 'gate' set for view configuration cpu0 within " + context,
        "Parameter name p within " + context + " is not unique.",
        "Assertion name a within " + context + " is not unique."}));
    QVERIFY(!validator.validate(configuration));
}

void tst_DesignConfigurationValidator::singleChecks_data()
{
    QTest::addColumn<ConfigurationPointer>("configuration");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    QTest::newRow("valid") << validDocument() << true << QStringList();
    QTest::newRow("no design reference and nothing to check") << document(VLNV()) << true << QStringList();

    // With no design to compare against, cpu0 and rtl are accepted as they stand.
    ConfigurationPointer unreferenced = document(VLNV());
    unreferenced->addViewConfiguration("cpu0", "rtl");
    QTest::newRow("no design reference: configurations checked against nothing") << unreferenced << true
        << QStringList();

    QTest::newRow("design reference not in the library") << document(designVlnv("absent")) << false
        << QStringList("Design reference corvena.org:test:absent:1.0 within " + CONTEXT + " was not found in the library");
    // An empty version gives two messages, the failed lookup first and the missing version second.
    // The name printed in the first ends in a colon because nothing follows it.
    QTest::newRow("incomplete design reference") << document(VLNV(VLNV::DESIGN, "corvena.org", "test", "top", ""))
        << false << QStringList({"Design reference corvena.org:test:top: within " + CONTEXT + " was not found in the library",
                                 "No version specified for vlnv within design reference"});
    // Here validate returns false while findErrorsIn reports nothing, so an empty error list alone
    // does not show that a document is valid.
    QTest::newRow("design reference of another type") << document(ConfigurationFixture::vlnv(VLNV::COMPONENT, "cpu"))
        << false << QStringList();

    // INVALID draws two messages, one about the chain configuration and one about the VLNV itself.
    // COMPONENT in the test above draws just the first.
    ConfigurationPointer chainType = document();
    addChain(chainType, VLNV::INVALID, "g");
    QTest::newRow("generator chain without type") << chainType << false << QStringList({
        "The type of the generator chain configuration is invalid within " + CONTEXT + ".",
        "The type of the vlnv is invalid within generator chain configuration"});

    ConfigurationPointer cases = document();
    addInterconnection(cases, "link");
    addInterconnection(cases, "Link");
    QTest::newRow("interconnection references differing in letter case")
        << cases << false
        << QStringList("Invalid interconnection reference 'Link' given for interconnection configuration within " +
               CONTEXT + ".");

    ConfigurationPointer views = document();
    for (int i = 0; i < 3; ++i)
    {
        views->addViewConfiguration("cpu0", "rtl");
    }
    QTest::newRow("three views of one instance") << views << false
        << QStringList("View configuration name 'cpu0' within " + CONTEXT + " is not unique.");

    ConfigurationPointer parameters = document();
    addParameter(parameters, "p");
    addParameter(parameters, "p");
    QTest::newRow("parameters of one name") << parameters << false
        << QStringList("Parameter name p within " + CONTEXT + " is not unique.");
}

void tst_DesignConfigurationValidator::singleChecks()
{
    QFETCH(ConfigurationPointer, configuration);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    DesignConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    QCOMPARE(errorsOf(validator, configuration), messages);
    // Uses the validator that has just listed the errors, so the verdict must not depend on being
    // the first check it runs.
    QCOMPARE(validator.validate(configuration), valid);
}

// Both names fail to give a design, but only the missing one gets a message of its own. The
// messages that follow from having no design are the same for both rows.
void tst_DesignConfigurationValidator::reusedValidatorJudgesEachDocumentAlone_data()
{
    QTest::addColumn<QString>("designName");
    QTest::addColumn<QStringList>("referenceMessages");

    QTest::newRow("design missing") << "absent" << QStringList(
        "Design reference corvena.org:test:absent:1.0 within " + CONTEXT + " was not found in the library");
    QTest::newRow("reference names no design") << "notDesign" << QStringList();
}

// Takes the errors of a fresh validator as the reference, then sends another one through a valid,
// a failing and again the valid document. Names kept from one design must not affect the verdict
// on the next.
void tst_DesignConfigurationValidator::reusedValidatorJudgesEachDocumentAlone()
{
    QFETCH(QString, designName);
    QFETCH(QStringList, referenceMessages);

    const ConfigurationPointer first = validDocument();
    const ConfigurationPointer second = validDocument(designVlnv(designName));

    DesignConfigurationValidator fresh(ConfigurationFixture::parser(), &library_);
    const QStringList freshErrors = errorsOf(fresh, second);
    const QString within = " within interconnection configuration link";
    // The names that pass against top all fail once there is no design. The generator chain, the
    // parameter and the assertion don't depend on a design and add no message.
    QCOMPARE(freshErrors, referenceMessages + QStringList({
        "Invalid interconnection reference 'link' given for interconnection configuration within " + CONTEXT + ".",
        "Invalid component instance reference 'cpu0' set for abstractor instance group" + within,
        "Invalid bus interface reference 'master' set for abstractor instance group" + within,
        "Invalid name 'cpu0' set for view configuration within " + CONTEXT,
        "Invalid view reference 'rtl' set for view configuration cpu0 within " + CONTEXT}));
    QVERIFY(!fresh.validate(second));

    DesignConfigurationValidator reused(ConfigurationFixture::parser(), &library_);
    // The valid document has to come first: it makes the validator load the names of top, and if
    // these were kept, the second document would wrongly pass.
    QVERIFY(reused.validate(first));
    QVERIFY(errorsOf(reused, first).isEmpty());
    QCOMPARE(errorsOf(reused, second), freshErrors);
    QVERIFY(!reused.validate(second));
    // Checked on its own, the second document's configurations fail too.
    QVERIFY(!reused.hasValidInterconnectionConfigurations(second));
    QVERIFY(!reused.hasValidViewConfigurations(second));
    // Returning to the first document shows that the failed one left no emptied lists behind.
    QVERIFY(reused.validate(first));
}

void tst_DesignConfigurationValidator::designIsFetchedOnEveryCheck()
{
    const ConfigurationPointer configuration = validDocument();
    DesignConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    QVERIFY(validator.validate(configuration));

    // Takes the place of the design under the same name. Just the interconnection changes, from
    // link to renamed, while cpu0 stays, so the document's reference to link is the single error
    // expected below.
    library_.add(ConfigurationFixture::design("top", {ConfigurationFixture::instance("cpu0", "cpu")}, {"renamed"}));
    QVERIFY(!validator.validate(configuration));
    QCOMPARE(errorsOf(validator, configuration).size(), 1);
}

QTEST_GUILESS_MAIN(tst_DesignConfigurationValidator)
#include "tst_DesignConfigurationValidator.moc"
