/*
 * Checks InterconnectionConfigurationValidator against one small design and a library of two
 * components. Helper functions turn short texts into interface references, abstractor instances
 * and groups, from which the table rows build their configurations. Each row is run through
 * findErrorsIn() for the messages and through validate() for the verdict. The validator looks
 * names up in the design handed to designChanged(), so that call has to come before a check that
 * is meant to succeed.
 */
#include "ConfigurationFixture.h"

#include <docmodel/common/InterfaceRef.h>
#include <docmodel/designconfiguration/AbstractorInstance.h>
#include <docmodel/designconfiguration/InterconnectionConfiguration.h>
#include <docmodel/designconfiguration/InterconnectionConfigurationValidator.h>
#include <docmodel/designconfiguration/MultipleAbstractorInstances.h>

#include <QtTest>

using ConfigurationPointer = QSharedPointer<InterconnectionConfiguration>;
Q_DECLARE_METATYPE(ConfigurationPointer)

class tst_InterconnectionConfigurationValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checks_data();
    void checks();
    void withoutDesignNothingIsKnown();
    void libraryListsStayUntouched();

private:
    // Filled once in initTestCase() and shared by all tests, as is the design. A validator that
    // altered either of them would disturb the tests that run later.
    FakeLibrary library_;
    QSharedPointer<Design> design_;
};

namespace
{
const QString WITHIN = " within interconnection configuration link";

// Instance text "name|abstractor name|view"; an abstractor name "-" gives a component reference.
QSharedPointer<AbstractorInstance> abstractor(const QString& text)
{
    // "a1|tlm2rtl|rtl" gives the instance name a1, the abstractor v, l, tlm2rtl, 1 and the view
    // rtl. A part left empty stays empty, which is how " ||\t" sets a blank name, no abstractor
    // name and a tab as view.
    QSharedPointer<AbstractorInstance> instance(new AbstractorInstance());
    instance->setInstanceName(text.section('|', 0, 0));
    const QString name = text.section('|', 1, 1);
    instance->getAbstractorRef()->setVLNV(name == "-" ? ConfigurationFixture::vlnv(VLNV::COMPONENT, "cpu")
                                                      : VLNV(VLNV::ABSTRACTOR, "v", "l", name, "1"));
    instance->setViewName(text.section('|', 2, 2));
    return instance;
}

// Interface reference text "component.bus" with an optional "?isPresent".
QSharedPointer<InterfaceRef> interfaceRef(const QString& text)
{
    // "cpu0.master?2" would split into cpu0, master and the isPresent text 2. Without a question
    // mark section() gives an empty string, so isPresent is unset.
    const QString reference = text.section('?', 0, 0);
    return QSharedPointer<InterfaceRef>(
        new InterfaceRef(reference.section('.', 0, 0), reference.section('.', 1), text.section('?', 1)));
}

QSharedPointer<MultipleAbstractorInstances> group(const QStringList& interfaceRefs, const QStringList& abstractors,
    const QString& isPresent = QString())
{
    QSharedPointer<MultipleAbstractorInstances> result(new MultipleAbstractorInstances());
    result->setIsPresent(isPresent);
    for (const QString& reference : interfaceRefs)
    {
        result->getInterfaceReferences()->append(interfaceRef(reference));
    }
    for (const QString& instance : abstractors)
    {
        result->getAbstractorInstances()->append(abstractor(instance));
    }
    return result;
}

ConfigurationPointer configuration(const QString& reference,
    const QList<QSharedPointer<MultipleAbstractorInstances>>& groups, const QString& isPresent = QString())
{
    ConfigurationPointer result(new InterconnectionConfiguration());
    result->setInterconnectionReference(reference);
    result->setIsPresent(isPresent);
    result->getAbstractorInstances()->append(groups);
    return result;
}

QSharedPointer<MultipleAbstractorInstances> goodGroup()
{
    return group({"cpu0.master"}, {"a1|tlm2rtl|rtl"});
}
}

void tst_InterconnectionConfigurationValidator::initTestCase()
{
    using namespace ConfigurationFixture;
    // The names given here decide what the rows may refer to. "orphan" is an instance whose
    // component is not in the library, and "twin" occurs twice in the design, first without a
    // component name and then as a bus.
    library_.add(component("cpu", {}, {"master", "slave"}));
    library_.add(component("bus", {}, {"s0"}));
    design_ = design("top", {instance("cpu0", "cpu"), instance("orphan", "missing"), instance("twin", ""),
        instance("twin", "bus")}, {"link"}, {"watch"});
}

void tst_InterconnectionConfigurationValidator::checks_data()
{
    QTest::addColumn<ConfigurationPointer>("configuration");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    // This local name hides the helper function, which is why the rows call it as ::group.
    const QString group = "abstractor instance group";

    QTest::newRow("valid") << configuration("link", {goodGroup()}) << true << QStringList();
    QTest::newRow("interface references are optional") << configuration("link", {::group({}, {"a1|x|rtl"}, "1")})
        << true << QStringList();
    QTest::newRow("monitor interconnection") << configuration("watch", {goodGroup()}) << true << QStringList();
    QTest::newRow("reference differs in letter case") << configuration("LINK", {goodGroup()}) << false
        << QStringList("Invalid interconnection reference 'LINK' given for interconnection configuration within ctx.");
    // The rows accept an empty isPresent and 1, while 2, -1 and a quoted string are refused.
    QTest::newRow("isPresent 2") << configuration("link", {goodGroup()}, "2") << false
        << QStringList("Invalid isPresent set for interconnection configuration link within ctx");
    QTest::newRow("no groups") << configuration("link", {}) << false
        << QStringList("No abstractor instances found in interconnection configuration 'link' within ctx");
    // Messages are compared in order: the isPresent of a group is reported before its lack of
    // instances.
    QTest::newRow("group without instances, isPresent -1") << configuration("link", {::group({"cpu0.slave"}, {}, "-1")})
        << false << QStringList({"Invalid isPresent set for " + group + WITHIN,
                                 "No abstractor instances found in " + group + WITHIN});
    // An unknown instance leads to no component, so its bus interface cannot be found either and a
    // second message follows.
    QTest::newRow("wrong component reference gives both messages")
        << configuration("link", {::group({"cpu1.master"}, {"a1|x|rtl"})}) << false
        << QStringList({"Invalid component instance reference 'cpu1' set for " + group + WITHIN,
                        "Invalid bus interface reference 'master' set for " + group + WITHIN});
    // Here the instance itself exists in the design, so only the bus interface is reported.
    QTest::newRow("instance without component") << configuration("link", {::group({"orphan.master"}, {"a1|x|rtl"})})
        << false << QStringList("Invalid bus interface reference 'master' set for " + group + WITHIN);
    QTest::newRow("bus differs in letter case") << configuration("link", {::group({"cpu0.Master"}, {"a1|x|rtl"})})
        << false << QStringList("Invalid bus interface reference 'Master' set for " + group + WITHIN);
    // The first "twin" offers no s0; the row passes only if the bus behind the second one is used.
    QTest::newRow("a later instance of the name gives the bus interfaces")
        << configuration("link", {::group({"twin.s0"}, {"a1|x|rtl"})}) << true << QStringList();
    QTest::newRow("interface isPresent no integer") << configuration("link", {::group({"cpu0.master?\"a\""}, {"a1|x|rtl"})})
        << false << QStringList("Invalid isPresent set for interface reference in " + group + WITHIN);
    // Three of the four instances are called a1, yet one message is expected. A1 counts as a
    // different name, since case matters.
    QTest::newRow("repeated abstractor names reported once")
        << configuration("link", {::group({}, {"a1|x|rtl", "a1|y|rtl", "A1|z|rtl", "a1|w|rtl"})}) << false
        << QStringList("Abstractor instance name 'a1' within interconnection configuration link is not unique.");
    // The doubled blanks in the expected texts come from the instance name, which is itself a
    // single blank.
    QTest::newRow("abstractor instance fields") << configuration("link", {::group({}, {" ||\t"})}) << false
        << QStringList({"Invalid instance name ' ' set for abstractor instance" + WITHIN,
                        "No name specified for vlnv within abstractor instance  ",
                        "Invalid view name '\t' set for abstractor instance  " + WITHIN});
    // The one row where the verdict is false and the message list is empty, so the messages alone
    // do not tell whether a configuration is valid.
    QTest::newRow("abstractor reference of another type is not reported")
        << configuration("link", {::group({}, {"a1|-|rtl"})}) << false << QStringList();
    QTest::newRow("every group is checked")
        << configuration("link", {goodGroup(), ::group({"cpu0.none"}, {"a1|x|rtl"})}) << false
        << QStringList("Invalid bus interface reference 'none' set for " + group + WITHIN);
}

void tst_InterconnectionConfigurationValidator::checks()
{
    QFETCH(ConfigurationPointer, configuration);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    // A new validator for each row keeps anything it stores during a check from reaching the next
    // row.
    InterconnectionConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    validator.designChanged(design_);

    QVector<QString> errors;
    validator.findErrorsIn(errors, configuration, "ctx");
    QCOMPARE(QStringList(errors.toList()), messages);
    QCOMPARE(validator.validate(configuration), valid);
}

void tst_InterconnectionConfigurationValidator::withoutDesignNothingIsKnown()
{
    const auto checked = configuration("link", {goodGroup()});
    InterconnectionConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    QVERIFY(!validator.validate(checked));

    validator.designChanged(design_);
    QVERIFY(validator.validate(checked));

    // A null design takes back everything known before. The three errors are the interconnection
    // reference and then, as for the unknown cpu1 in the table, the component instance and the bus
    // interface of cpu0.master.
    validator.designChanged({});
    QVector<QString> errors;
    validator.findErrorsIn(errors, checked, "ctx");
    QCOMPARE(errors.size(), 3);
    QVERIFY(errors.first().startsWith("Invalid interconnection reference 'link'"));
}

void tst_InterconnectionConfigurationValidator::libraryListsStayUntouched()
{
    // The order of the two references matters: cpu0 yields a list of bus interfaces and orphan
    // yields none. If the validator emptied the list it had just obtained, and that list belonged
    // to the component, the cpu would drop from 2 interfaces to 0. The 4 instances of the design
    // are counted for the same reason.
    InterconnectionConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    validator.designChanged(design_);
    // The second reference finds no component after the first found one.
    QVERIFY(!validator.validate(configuration("link", {::group({"cpu0.master", "orphan.x"}, {"a1|x|rtl"})})));

    const auto cpu = library_.getModelReadOnly(ConfigurationFixture::vlnv(VLNV::COMPONENT, "cpu"))
        .dynamicCast<const Component>();
    QCOMPARE(cpu->getBusInterfaces()->size(), 2);
    QCOMPARE(design_->getComponentInstances()->size(), 4);
}

QTEST_GUILESS_MAIN(tst_InterconnectionConfigurationValidator)
#include "tst_InterconnectionConfigurationValidator.moc"
