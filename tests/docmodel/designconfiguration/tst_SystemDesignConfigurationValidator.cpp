/*
 * Runs the system validator and the base DesignConfigurationValidator over the same documents and
 * compares their messages. The system validator also accepts the software instances of the design,
 * while the base one knows the hardware instances alone. init() fills a library with two
 * components and one design, document() builds a configuration pointing at that design, and
 * errorsOf() collects what a validator finds. The expected texts come from nameMessage() and
 * viewMessage(), so wording, order and number of messages are all fixed here.
 */
#include "ConfigurationFixture.h"

#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>
#include <docmodel/designconfiguration/SystemDesignConfigurationValidator.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include <QtTest>

using ConfigurationPointer = QSharedPointer<DesignConfiguration>;
Q_DECLARE_METATYPE(ConfigurationPointer)

class tst_SystemDesignConfigurationValidator : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this before each test function and before each data row, so what one test adds
    // to the library is gone in the next.
    void init();
    void viewConfigurations_data();
    void viewConfigurations();
    void repeatedSoftwareInstanceIsReportedOnceAndStillChecked();
    void reusedValidatorJudgesEachDocumentAlone();

private:
    // The validators get the address of this member, so it has to outlive each of them; they are
    // locals of the test functions.
    FakeLibrary library_;
};

namespace
{
// Has to spell the same identifier that document() gives its configuration. Renaming system.cfg in
// one place alone makes the message comparisons fail.
const QString CONTEXT = "design configuration corvena.org:test:system.cfg:1.0";

QSharedPointer<SWInstance> softwareInstance(const QString& name, const QString& componentName)
{
    QSharedPointer<SWInstance> instance(new SWInstance());
    instance->setInstanceName(name);
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(ConfigurationFixture::vlnv(VLNV::COMPONENT, componentName))));
    return instance;
}

// Takes a list of pairs rather than a map, so that one instance name can occur several times and
// the order of the messages can be foreseen. The default design name is the one init() puts in the
// library; another name leads the validator to another document.
ConfigurationPointer document(const QList<QPair<QString, QString>>& views, const QString& designName = "system")
{
    ConfigurationPointer result(new DesignConfiguration(ConfigurationFixture::vlnv(VLNV::DESIGNCONFIGURATION, "system.cfg")));
    result->setDesignConfigImplementation(CorvenaAttribute::SYSTEM);
    result->setDesignRef(ConfigurationFixture::vlnv(VLNV::DESIGN, designName));
    for (const auto& view : views)
    {
        result->addViewConfiguration(view.first, view.second);
    }
    return result;
}

QString nameMessage(const QString& name)
{
    // The two-argument form of arg() fills both places in one pass, so a percent sign in a name is
    // not taken for a place marker.
    return QString("Invalid name '%1' set for view configuration within %2").arg(name, CONTEXT);
}

QString viewMessage(const QString& reference, const QString& name)
{
    return QString("Invalid view reference '%1' set for view configuration %2 within %3").arg(reference, name, CONTEXT);
}

// Takes the base type so that one helper serves both validators. The list starts empty on each
// call, so it holds the findings of this call alone.
QStringList errorsOf(DesignConfigurationValidator& validator, ConfigurationPointer configuration)
{
    QVector<QString> errors;
    validator.findErrorsIn(errors, configuration);
    return errors.toList();
}
}

void tst_SystemDesignConfigurationValidator::init()
{
    using namespace ConfigurationFixture;
    library_ = FakeLibrary();
    library_.add(component("cpu", {"rtl"}, {}, {"cpuSystem"}));
    library_.add(component("app", {"code"}, {}, {"deployed"}));
    QSharedPointer<Design> system = design("system", {instance("cpu0", "cpu")});
    // The name cpu0 stands for a hardware instance of cpu and for a software instance of app. The
    // row about a software instance of a hardware name needs this clash to show which of the two
    // decides.
    system->setSWInstances({softwareInstance("task", "app"), softwareInstance("cpu0", "app")});
    library_.add(system);
}

void tst_SystemDesignConfigurationValidator::viewConfigurations_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("view");
    QTest::addColumn<QStringList>("systemMessages");
    QTest::addColumn<QStringList>("hardwareMessages");

    // The base validator does not know task, so it reports the name and, having no component to
    // take views from, the view as well.
    QTest::newRow("software instance, view") << "task" << "code" << QStringList()
        << QStringList({nameMessage("task"), viewMessage("code", "task")});
    QTest::newRow("software instance, system view") << "task" << "deployed" << QStringList()
        << QStringList({nameMessage("task"), viewMessage("deployed", "task")});
    // The name is found, but rtl is a view of cpu and not of app, so the system validator reports
    // the view alone.
    QTest::newRow("software instance, unknown view") << "task" << "rtl" << QStringList(viewMessage("rtl", "task"))
        << QStringList({nameMessage("task"), viewMessage("rtl", "task")});
    QTest::newRow("hardware instance, view") << "cpu0" << "rtl" << QStringList() << QStringList();
    // A system view counts for software instances only: deployed passes for task above, while
    // cpuSystem is refused for cpu0 by both validators although its component has it.
    QTest::newRow("hardware instance, system view") << "cpu0" << "cpuSystem"
        << QStringList(viewMessage("cpuSystem", "cpu0")) << QStringList(viewMessage("cpuSystem", "cpu0"));
    // The software cpu0 is of app, which has the view code. The message is expected all the same,
    // because the hardware instance takes precedence and cpu has no such view.
    QTest::newRow("software instance of a hardware name is checked as hardware") << "cpu0" << "code"
        << QStringList(viewMessage("code", "cpu0")) << QStringList(viewMessage("code", "cpu0"));
    QTest::newRow("neither kind") << "ghost" << "code" << QStringList({nameMessage("ghost"), viewMessage("code", "ghost")})
        << QStringList({nameMessage("ghost"), viewMessage("code", "ghost")});
}

void tst_SystemDesignConfigurationValidator::viewConfigurations()
{
    QFETCH(QString, instance);
    QFETCH(QString, view);
    QFETCH(QStringList, systemMessages);
    QFETCH(QStringList, hardwareMessages);

    const ConfigurationPointer configuration = document({{instance, view}});
    SystemDesignConfigurationValidator system(ConfigurationFixture::parser(), &library_);
    QCOMPARE(errorsOf(system, configuration), systemMessages);
    // Asked of the validator that has just listed the errors: the verdict has to be true exactly
    // when that list was empty.
    QCOMPARE(system.validate(configuration), systemMessages.isEmpty());

    DesignConfigurationValidator hardware(ConfigurationFixture::parser(), &library_);
    QCOMPARE(errorsOf(hardware, configuration), hardwareMessages);
    QCOMPARE(hardware.validate(configuration), hardwareMessages.isEmpty());
}

void tst_SystemDesignConfigurationValidator::repeatedSoftwareInstanceIsReportedOnceAndStillChecked()
{
    const ConfigurationPointer configuration = document({{"task", "code"}, {"task", "deployed"}, {"task", "none"}});
    SystemDesignConfigurationValidator validator(ConfigurationFixture::parser(), &library_);
    // Three configurations of task give one message about uniqueness, placed before the view
    // message. The views of the repeats are still looked up: code and deployed exist in app, none
    // does not.
    QCOMPARE(errorsOf(validator, configuration), QStringList({
        "View configuration name 'task' within " + CONTEXT + " is not unique.", viewMessage("none", "task")}));
    // Both views are valid here, so the repeated name alone makes the document invalid.
    QVERIFY(!validator.validate(document({{"task", "code"}, {"task", "deployed"}})));
}

// A validator takes its known instances from the design of the document at hand. This test makes
// sure that those of an earlier document do not linger when the next one yields no design.
void tst_SystemDesignConfigurationValidator::reusedValidatorJudgesEachDocumentAlone()
{
    // The second document names this component as its design. It has no instances to offer, so
    // both of its configurations are expected to fail in name and view.
    library_.add(ConfigurationFixture::component("notDesign", {}));
    const ConfigurationPointer first = document({{"cpu0", "rtl"}, {"task", "code"}});
    const ConfigurationPointer second = document({{"cpu0", "rtl"}, {"task", "code"}}, "notDesign");

    SystemDesignConfigurationValidator fresh(ConfigurationFixture::parser(), &library_);
    const QStringList freshErrors = errorsOf(fresh, second);
    QCOMPARE(freshErrors, QStringList({nameMessage("cpu0"), viewMessage("rtl", "cpu0"), nameMessage("task"),
        viewMessage("code", "task")}));

    SystemDesignConfigurationValidator reused(ConfigurationFixture::parser(), &library_);
    // This call comes first on purpose of the test: it makes cpu0 and task known. Were they kept,
    // the next line would find fewer errors than the fresh validator did.
    QVERIFY(reused.validate(first));
    QCOMPARE(errorsOf(reused, second), freshErrors);
    QVERIFY(!reused.validate(second));
}

QTEST_GUILESS_MAIN(tst_SystemDesignConfigurationValidator)
#include "tst_SystemDesignConfigurationValidator.moc"
