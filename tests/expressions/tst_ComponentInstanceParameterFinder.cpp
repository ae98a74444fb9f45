/*
 * Tests a parameter finder that overlays the values configured on a component instance on the
 * parameters of its component. instanceWith makes the instance from short strings, and the finder
 * is then asked directly, through an expression parser, or as one of several in a
 * MultipleParameterFinder. Configured values affect what valueForId returns; names, known ids and
 * the count still come from the component.
 */
#include "ComponentFixture.h"

#include <expressions/ComponentInstanceParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>
#include <expressions/MultipleParameterFinder.h>
#include <expressions/TopComponentParameterFinder.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/design/ComponentInstance.h>

#include <QtTest>

namespace
{
// An instance of the fixture component with the given "referenceId=value" pairs, in order.
QSharedPointer<ComponentInstance> instanceWith(const QStringList& values)
{
    QSharedPointer<ComponentInstance> instance(new ComponentInstance(
        "instance", QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference())));
    for (const QString& value : values)
    {
        // Each string needs exactly one equals sign: without it there is no second part to read,
        // and text after another one would be lost. The constructor takes the value first and the
        // id second, the reverse of the string.
        const QStringList parts = value.split('=');
        instance->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>(new ConfigurableElementValue(parts.at(1), parts.at(0))));
    }
    return instance;
}
}

class tst_ComponentInstanceParameterFinder : public QObject
{
    Q_OBJECT

private slots:
    void configuredValuesReplaceComponentValues_data();
    void configuredValuesReplaceComponentValues();
    void namesAndIdsStayTheComponents();
    void nullInstanceConfiguresNothing();
    void parserEvaluatesConfiguredValues();
    void instanceEditorCombination();
};

void tst_ComponentInstanceParameterFinder::configuredValuesReplaceComponentValues_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("value");

    QTest::newRow("configured") << "uuid_component" << "42";
    // The finder returns the configured text as it stands; evaluating uuid_component+1 is left to
    // a parser.
    QTest::newRow("configured, unevaluated") << "uuid_bus" << "uuid_component+1";
    QTest::newRow("not configured") << "uuid_register" << "REGISTER_value";
    // The instance configures UUID_INST_A, which does not match this id, so the component's own
    // value is returned instead of 9.
    QTest::newRow("id differing in case falls back") << "uuid_inst_a" << "INST_A_value";
    QTest::newRow("first of two with one id") << "uuid_shared" << "first";
    // A configured value is returned even if the component has no such parameter, although hasId
    // denies that id in the next test.
    QTest::newRow("configured, unknown to the component") << "uuid_gone" << "7";
    // An id known to neither side gives an empty string.
    QTest::newRow("neither") << "uuid_none" << "";
}

void tst_ComponentInstanceParameterFinder::configuredValuesReplaceComponentValues()
{
    QFETCH(QString, id);
    QFETCH(QString, value);
    ComponentInstanceParameterFinder finder(instanceWith({"uuid_component=42", "uuid_bus=uuid_component+1",
        "UUID_INST_A=9", "uuid_shared=first", "uuid_shared=second", "uuid_gone=7"}),
        ComponentFixture::component());

    QCOMPARE(finder.valueForId(id), value);
}

void tst_ComponentInstanceParameterFinder::namesAndIdsStayTheComponents()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    ComponentInstanceParameterFinder finder(instanceWith({"uuid_component=42", "uuid_gone=7"}), component);

    QCOMPARE(finder.nameForId("uuid_component"), QString("COMPONENT"));
    QCOMPARE(finder.nameForId("uuid_register"), QString("REGISTER"));
    // The parameter object is the component's own, so its value is the original one and not the
    // configured 42. Callers who need the configured value have to use valueForId.
    QCOMPARE(finder.getParameterWithID("uuid_component")->getValue(), QString("COMPONENT_value"));
    QVERIFY(!finder.hasId("uuid_gone"));
    QVERIFY(finder.nameForId("uuid_gone").isEmpty());
    // uuid_gone is configured but not counted: the number equals that of a ParameterCache over the
    // component alone.
    QCOMPARE(finder.getNumberOfParameters(), ParameterCache(component).getNumberOfParameters());
}

void tst_ComponentInstanceParameterFinder::nullInstanceConfiguresNothing()
{
    // A null instance is a valid argument; each value then falls back to the component.
    ComponentInstanceParameterFinder finder(QSharedPointer<ComponentInstance>(), ComponentFixture::component());

    QCOMPARE(finder.valueForId("uuid_component"), QString("COMPONENT_value"));
}

void tst_ComponentInstanceParameterFinder::parserEvaluatesConfiguredValues()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    component->getParameters()->at(0)->setValue("uuid_shared*2");
    component->getParameters()->at(1)->setValue("1");
    IPXactSystemVerilogParser parser(QSharedPointer<ParameterFinder>(
        new ComponentInstanceParameterFinder(instanceWith({"uuid_shared=5"}), component)));

    // uuid_component leads to uuid_shared*2, and uuid_shared is configured as 5, so the result is
    // 10. The configured value thus also applies to references inside another parameter's value.
    QCOMPARE(parser.parseExpression("uuid_component"), QString("10"));
}

// The instance editor asks the instance's own parameters first, then the design's top component.
void tst_ComponentInstanceParameterFinder::instanceEditorCombination()
{
    const QSharedPointer<Component> instanceComponent(new Component());
    instanceComponent->getParameters()->append(ComponentFixture::parameter("WIDTH"));
    // The configured value is itself an id of the top component. This finder knows only WIDTH, so
    // the name of uuid_component has to come from the second one.
    QSharedPointer<ParameterFinder> instanceFinder(
        new ComponentInstanceParameterFinder(instanceWith({"uuid_width=uuid_component"}), instanceComponent));
    QSharedPointer<TopComponentParameterFinder> top(new TopComponentParameterFinder(ComponentFixture::component()));

    MultipleParameterFinder finder;
    finder.addFinder(instanceFinder);
    finder.addFinder(top);
    // Adding the same finder again must not change the outcome: the count below is 3, one for
    // WIDTH and two for the top component.
    finder.addFinder(top);

    QCOMPARE(finder.valueForId("uuid_width"), QString("uuid_component"));
    QCOMPARE(finder.nameForId("uuid_width"), QString("WIDTH"));
    QCOMPARE(finder.nameForId("uuid_component"), QString("COMPONENT"));
    QCOMPARE(finder.getNumberOfParameters(), 3);

    // One removal is enough in spite of the two additions; only the id from the instance finder
    // remains.
    finder.removeFinder(top);
    QVERIFY(!finder.hasId("uuid_component"));
    QCOMPARE(finder.getAllParameterIds(), QStringList({"uuid_width"}));
}

// The finders and the parser need no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(tst_ComponentInstanceParameterFinder)

#include "tst_ComponentInstanceParameterFinder.moc"
