/*
 * Checks a ViewConfigurationValidator on single view configurations: the instance name, the
 * isPresent value and the view reference. The library and the instance list are filled once in
 * initTestCase() and only read afterwards, while each test makes its own validator. That validator
 * learns the instances through changeComponentInstances(), which has to come before a
 * configuration can pass. To check a view it goes from the instance name to the component in the
 * library and on to its views.
 */
#include "ConfigurationFixture.h"

#include <docmodel/designconfiguration/ViewConfiguration.h>
#include <docmodel/designconfiguration/ViewConfigurationValidator.h>

#include <QtTest>

using ViewPointer = QSharedPointer<ViewConfiguration>;
// Needed for the data column that holds the configuration.
Q_DECLARE_METATYPE(ViewPointer)

class tst_ViewConfigurationValidator : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void checks_data();
    void checks();
    void withoutInstancesNothingIsValid();

private:
    FakeLibrary library_;
    // Null until initTestCase() fills it; the validators are handed this same list.
    QSharedPointer<QList<QSharedPointer<ComponentInstance>>> instances_;
};

namespace
{
QSharedPointer<ViewConfiguration> view(const QString& instance, const QString& isPresent, const QString& reference)
{
    QSharedPointer<ViewConfiguration> configuration(new ViewConfiguration(instance));
    configuration->setIsPresent(isPresent);
    configuration->setViewReference(reference);
    return configuration;
}

QString nameMessage(const QString& name)
{
    return QString("Invalid name '%1' set for view configuration within context").arg(name);
}

QString isPresentMessage(const QString& name)
{
    return QString("Invalid isPresent set for view configuration %1 within context").arg(name);
}

QString viewMessage(const QString& reference, const QString& name)
{
    return QString("Invalid view reference '%1' set for view configuration %2 within context").arg(reference, name);
}
}

void tst_ViewConfigurationValidator::initTestCase()
{
    using namespace ConfigurationFixture;
    library_.add(component("cpu", {"rtl", "tlm"}));
    library_.add(component("dma", {"gate"}));
    library_.add(design("notComponent", {}));
    // Each entry after cpu0 stands for one way the lookup can go: a component absent from the
    // library, an empty component name, one name used twice with a component only at the second, a
    // reference to a design, and a name that is a single blank.
    instances_.reset(new QList<QSharedPointer<ComponentInstance>>({instance("cpu0", "cpu"), instance("orphan", "missing"),
        instance("noRef", ""), instance("twin", ""), instance("twin", "dma"), instance("wrongKind", "notComponent"),
        instance(" ", "cpu")}));
}

void tst_ViewConfigurationValidator::checks_data()
{
    QTest::addColumn<ViewPointer>("configuration");
    QTest::addColumn<QStringList>("messages");

    // An empty isPresent counts as not set and gives no message.
    QTest::newRow("valid") << view("cpu0", "", "tlm") << QStringList();
    QTest::newRow("isPresent 1") << view("cpu0", "1", "rtl") << QStringList();
    // As a value, isPresent may be 1 but not 2, and the quoted text in the next row is no integer.
    QTest::newRow("isPresent 2") << view("cpu0", "2", "rtl") << QStringList(isPresentMessage("cpu0"));
    QTest::newRow("isPresent no integer") << view("cpu0", "\"a\"", "rtl") << QStringList(isPresentMessage("cpu0"));
    QTest::newRow("view differs in letter case") << view("cpu0", "", "RTL") << QStringList(viewMessage("RTL", "cpu0"));
    QTest::newRow("empty view reference") << view("cpu0", "", "") << QStringList(viewMessage("", "cpu0"));
    QTest::newRow("view of another component") << view("cpu0", "", "gate") << QStringList(viewMessage("gate", "cpu0"));
    // The instance is in the list, so its name is accepted. Its component cannot be found, so no
    // view is valid for it, and the view alone is reported.
    QTest::newRow("component not in the library") << view("orphan", "", "rtl") << QStringList(viewMessage("rtl", "orphan"));
    QTest::newRow("no component reference") << view("noRef", "", "rtl") << QStringList(viewMessage("rtl", "noRef"));
    QTest::newRow("reference to another kind") << view("wrongKind", "", "rtl")
        << QStringList(viewMessage("rtl", "wrongKind"));
    // The first twin has no component and the second is of dma, which has gate. A lookup that
    // stopped at the first match would report the view.
    QTest::newRow("a later instance of the name gives the views") << view("twin", "", "gate") << QStringList();
    // Names are compared with case. CPU0 matches no instance, so there is no component either and
    // both messages follow.
    QTest::newRow("instance name differs in letter case") << view("CPU0", "", "rtl")
        << QStringList({nameMessage("CPU0"), viewMessage("rtl", "CPU0")});
    // An instance with this very name exists and its component has rtl, so the view passes; the
    // name is refused for being blank.
    QTest::newRow("white space name") << view(" ", "", "rtl") << QStringList(nameMessage(" "));
    // Fixes the order of the messages as well: name, then isPresent, then view.
    QTest::newRow("everything wrong") << view("", "3", "") << QStringList({nameMessage(""), isPresentMessage(""),
        viewMessage("", "")});
}

void tst_ViewConfigurationValidator::checks()
{
    QFETCH(ViewPointer, configuration);
    QFETCH(QStringList, messages);

    ViewConfigurationValidator validator(&library_, ConfigurationFixture::parser());
    validator.changeComponentInstances(instances_);

    QVector<QString> errors;
    validator.findErrorsIn(errors, configuration, "context");
    QCOMPARE(QStringList(errors.toList()), messages);
    // validate() takes no context and has to give the verdict that the error list implies.
    QCOMPARE(validator.validate(configuration), messages.isEmpty());
}

void tst_ViewConfigurationValidator::withoutInstancesNothingIsValid()
{
    ViewConfigurationValidator validator(&library_, ConfigurationFixture::parser());
    const auto configuration = view("cpu0", "", "rtl");
    QVector<QString> errors;
    // No instances have been set yet. The validator has to cope with that and treat each name as
    // unknown, even though cpu0 and rtl would be valid with the list.
    validator.findErrorsIn(errors, configuration, "context");
    QCOMPARE(QStringList(errors.toList()), QStringList({nameMessage("cpu0"), viewMessage("rtl", "cpu0")}));

    validator.changeComponentInstances(instances_);
    QVERIFY(validator.validate(configuration));
    // The empty braces take the list away again, so the configuration accepted just before is
    // refused by the same validator.
    validator.changeComponentInstances({});
    QVERIFY(!validator.validate(configuration));
}

QTEST_GUILESS_MAIN(tst_ViewConfigurationValidator)
#include "tst_ViewConfigurationValidator.moc"
