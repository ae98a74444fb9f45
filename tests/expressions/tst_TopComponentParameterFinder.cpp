/*
 * Checks where the finder looks for parameters: first in its component, then in the component
 * instantiation that the active view names, and not in bus interfaces or registers. The tests take
 * a component from the shared fixture, look a view up in that component's model, hand both to a
 * finder and compare lookups by id with the listed ids. Component and view are set separately, so
 * a test can change one and watch what the other still contributes.
 */
#include "ComponentFixture.h"

#include <expressions/TopComponentParameterFinder.h>

#include <QtTest>

namespace
{
// An empty name serves the data rows that run without a view.
QSharedPointer<const View> viewOf(const QSharedPointer<Component>& component, const QString& name)
{
    return component->getModel()->findView(name);
}
}

class tst_TopComponentParameterFinder : public QObject
{
    Q_OBJECT

private slots:
    void withoutComponentAnswersEmptyParameters();
    void searchesComponentThenActiveInstantiation_data();
    void searchesComponentThenActiveInstantiation();
    void listsIdsWithDuplicatesAndEmptyIds();
    void newComponentKeepsTheActiveView();
};

void tst_TopComponentParameterFinder::withoutComponentAnswersEmptyParameters()
{
    TopComponentParameterFinder finder{QSharedPointer<Component>()};
    // A view is set all the same, so the empty answers below come from the null component and not
    // from a view left out.
    finder.setActiveView(viewOf(ComponentFixture::component(), "view_a"));

    QVERIFY(!finder.hasId("uuid_inst_a"));
    QVERIFY(finder.getAllParameterIds().isEmpty());
    QCOMPARE(finder.getNumberOfParameters(), 0);
    // An unknown id yields an empty parameter, not a null pointer, so callers may read name and
    // value without a check.
    const QSharedPointer<Parameter> parameter = finder.getParameterWithID("uuid_inst_a");
    QVERIFY(parameter);
    QVERIFY(parameter->name().isEmpty());
    QVERIFY(parameter->getValue().isEmpty());
    QVERIFY(finder.nameForId("uuid_inst_a").isEmpty());
}

void tst_TopComponentParameterFinder::searchesComponentThenActiveInstantiation_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");

    // An empty expected name marks an id that must not be found. A row with INST_A expects hasId()
    // to be true and the value INST_A_value.
    QTest::newRow("component parameter without view") << "" << "uuid_component" << "COMPONENT";
    QTest::newRow("no instantiation without view") << "" << "uuid_inst_a" << "";
    QTest::newRow("instantiation parameter") << "view_a" << "uuid_inst_a" << "INST_A";
    QTest::newRow("module parameter") << "view_a" << "uuid_inst_a_module" << "INST_A_MODULE";
    QTest::newRow("other view's instantiation") << "view_a" << "uuid_inst_b" << "";
    QTest::newRow("view naming no instantiation") << "view_none" << "uuid_inst_a" << "";
    QTest::newRow("bus interfaces not searched") << "view_a" << "uuid_bus" << "";
    QTest::newRow("registers not searched") << "view_a" << "uuid_register" << "";
}

void tst_TopComponentParameterFinder::searchesComponentThenActiveInstantiation()
{
    QFETCH(QString, view);
    QFETCH(QString, id);
    QFETCH(QString, name);
    const QSharedPointer<Component> component = ComponentFixture::component();
    TopComponentParameterFinder finder(component);
    finder.setActiveView(viewOf(component, view));

    QCOMPARE(finder.hasId(id), !name.isEmpty());
    QCOMPARE(finder.nameForId(id), name);
    QCOMPARE(finder.valueForId(id), name.isEmpty() ? QString() : name + "_value");
    QVERIFY(finder.getParameterWithID(id));
}

void tst_TopComponentParameterFinder::listsIdsWithDuplicatesAndEmptyIds()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    QSharedPointer<ComponentInstantiation> instantiation = component->getModel()->findComponentInstantiation("inst_a");
    instantiation->getParameters()->append(ComponentFixture::parameter("SHADOWED", "uuid_component"));
    instantiation->getModuleParameters()->append(ComponentFixture::parameter<ModuleParameter>("NO_ID", ""));
    TopComponentParameterFinder finder(component);
    finder.setActiveView(viewOf(component, "view_a"));

    // Component parameters come first, then the instantiation's, then its module parameters. The
    // second uuid_component is the appended SHADOWED and the empty entry is NO_ID: neither is
    // dropped, which gives six.
    const QStringList expected({"uuid_component", "uuid_shared", "uuid_inst_a", "uuid_component",
        "uuid_inst_a_module", ""});
    QCOMPARE(finder.getAllParameterIds(), expected);
    QCOMPARE(finder.getNumberOfParameters(), expected.size());
    // Of two parameters with one id the component's wins, because it is searched first.
    QCOMPARE(finder.nameForId("uuid_component"), QString("COMPONENT"));

    finder.setActiveView(QSharedPointer<View>());
    QVERIFY(!finder.hasId("uuid_inst_a_module"));
    // Without a view only the component's own uuid_component and uuid_shared remain.
    QCOMPARE(finder.getNumberOfParameters(), 2);
}

void tst_TopComponentParameterFinder::newComponentKeepsTheActiveView()
{
    const QSharedPointer<Component> first = ComponentFixture::component();
    TopComponentParameterFinder finder(first);
    finder.setActiveView(viewOf(first, "view_b"));

    const QSharedPointer<Component> second(new Component());
    // The instantiation has the same name as one in the first component but another parameter.
    // Finding uuid_other shows that the kept view's reference is resolved by name in the new
    // component.
    second->getComponentInstantiations()->append(ComponentFixture::instantiation("inst_b", "OTHER"));
    finder.setComponent(second);

    QVERIFY(!finder.hasId("uuid_inst_b"));
    QVERIFY(finder.hasId("uuid_other"));
    QVERIFY(!finder.hasId("uuid_component"));
}

QTEST_GUILESS_MAIN(tst_TopComponentParameterFinder)

#include "tst_TopComponentParameterFinder.moc"
