/*
 * Checks which parameters a ComponentParameterFinder reaches in a component, in what order, and
 * how an active view narrows the search. Most tests run on the component built by
 * ComponentFixture, so its ids, names and values are repeated here as expectations. The lookup
 * test takes one id per row, while the listing test pins the complete order, and a parameter added
 * to the fixture has to be added to that list too. The last test reads a component from XML
 * instead and evaluates an expression through the finder.
 */
#include "ComponentFixture.h"

#include <docmodel/component/ComponentReader.h>
#include <expressions/ComponentParameterFinder.h>
#include <expressions/IPXactSystemVerilogParser.h>

#include <QDomDocument>

#include <QtTest>

class tst_ComponentParameterFinder : public QObject
{
    Q_OBJECT

private slots:
    void withoutComponentKnowsNothing();
    // Qt Test feeds a test from the slot of the same name ending in _data. Renaming one without
    // the other leaves QFETCH with no columns to read.
    void searchesEveryPlaceInOrder_data();
    void searchesEveryPlaceInOrder();
    void listsIdsInSearchOrder();
    void activeViewLimitsTheInstantiations_data();
    void activeViewLimitsTheInstantiations();
    void newComponentKeepsTheActiveView();
    void skipsNullEntriesAndEmptyIds();
    void findsWhatSubspaceMapsAndBanksDeclare();
};

void tst_ComponentParameterFinder::withoutComponentKnowsNothing()
{
    // The braces matter: with parentheses the line would declare a function instead of a finder.
    ComponentParameterFinder finder{QSharedPointer<Component>()};
    finder.setActiveView("view_a");

    // An unknown id gives a null pointer here, not the empty parameter that ListParameterFinder
    // hands out, so callers have to test the result before using it.
    QVERIFY(finder.getParameterWithID("uuid_component").isNull());
    QVERIFY(!finder.hasId("uuid_component"));
    QVERIFY(finder.nameForId("uuid_component").isEmpty());
    QVERIFY(finder.valueForId("uuid_component").isEmpty());
    QVERIFY(finder.getAllParameterIds().isEmpty());
    QCOMPARE(finder.getNumberOfParameters(), 0);
}

void tst_ComponentParameterFinder::searchesEveryPlaceInOrder_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<QString>("name");

    QTest::newRow("component parameter") << "uuid_component" << "COMPONENT";
    // Both the component and a bus interface declare uuid_shared. Lookup stops at the first, while
    // listsIdsInSearchOrder still expects the id twice.
    QTest::newRow("component parameter hides bus interface one") << "uuid_shared" << "SHARED";
    QTest::newRow("module parameter of first view") << "uuid_inst_a_module" << "INST_A_MODULE";
    QTest::newRow("parameter of second view") << "uuid_inst_b" << "INST_B";
    QTest::newRow("bus interface parameter") << "uuid_bus" << "BUS";
    QTest::newRow("register directly in block") << "uuid_register" << "REGISTER";
    QTest::newRow("register file directly in block") << "uuid_file" << "FILE";
    QTest::newRow("register inside register file") << "uuid_inner" << "INNER";
    QTest::newRow("address block parameter") << "uuid_block" << "BLOCK";
    QTest::newRow("field parameter") << "uuid_field" << "FIELD";
    QTest::newRow("register of a remap") << "uuid_remapped" << "REMAPPED";
    QTest::newRow("address space parameter") << "uuid_space" << "SPACE";
    QTest::newRow("block of a local memory map") << "uuid_local" << "LOCAL";
    // From here on the empty name marks an id that must not be found. The test derives its
    // expectations for hasId, the value and the null pointer from that.
    QTest::newRow("unknown id") << "uuid_missing" << "";
    QTest::newRow("ids compare with case") << "UUID_COMPONENT" << "";
    QTest::newRow("empty id") << "" << "";
}

void tst_ComponentParameterFinder::searchesEveryPlaceInOrder()
{
    QFETCH(QString, id);
    QFETCH(QString, name);
    ComponentParameterFinder finder(ComponentFixture::component());

    QCOMPARE(finder.hasId(id), !name.isEmpty());
    QCOMPARE(finder.nameForId(id), name);
    // Fixture values follow the names, so BUS has the value BUS_value. An unknown id gives empty
    // text.
    QCOMPARE(finder.valueForId(id), name.isEmpty() ? QString() : name + "_value");
    const QSharedPointer<Parameter> parameter = finder.getParameterWithID(id);
    QCOMPARE(parameter.isNull(), name.isEmpty());
}

void tst_ComponentParameterFinder::listsIdsInSearchOrder()
{
    ComponentParameterFinder finder(ComponentFixture::component());

    // Module parameters come before those of their instantiation. Within a block, direct registers
    // and register files come first, then the block's own parameters, then fields and the
    // registers inside files. Memory maps come before address spaces.
    const QStringList expected({"uuid_component", "uuid_shared", "uuid_inst_a_module", "uuid_inst_a",
        "uuid_inst_b_module", "uuid_inst_b", "uuid_bus", "uuid_shared", "uuid_register", "uuid_file", "uuid_block",
        "uuid_field", "uuid_inner", "uuid_remapped", "uuid_space", "uuid_local"});
    QCOMPARE(finder.getAllParameterIds(), expected);
    // The count takes in duplicates: uuid_shared stands twice among the 16 entries and is counted
    // twice.
    QCOMPARE(finder.getNumberOfParameters(), expected.size());
}

void tst_ComponentParameterFinder::activeViewLimitsTheInstantiations_data()
{
    QTest::addColumn<QString>("viewName");
    QTest::addColumn<bool>("byObject");
    QTest::addColumn<bool>("findsA");
    QTest::addColumn<bool>("findsB");

    QTest::newRow("view by name") << "view_b" << false << false << true;
    QTest::newRow("view object") << "view_a" << true << true << false;
    // This view exists but leads to no instantiation, so neither is searched. A name that matches
    // no view is a different case and puts no limit on the search.
    QTest::newRow("view naming no instantiation") << "view_none" << false << false << false;
    QTest::newRow("unknown name searches all views") << "no_such_view" << false << true << true;
    QTest::newRow("empty name searches all views") << "" << false << true << true;
    QTest::newRow("null view searches all views") << "no_such_view" << true << true << true;
}

void tst_ComponentParameterFinder::activeViewLimitsTheInstantiations()
{
    QFETCH(QString, viewName);
    QFETCH(bool, byObject);
    QFETCH(bool, findsA);
    QFETCH(bool, findsB);
    const QSharedPointer<Component> component = ComponentFixture::component();
    ComponentParameterFinder finder(component);

    // A view chosen before must not linger.
    finder.setActiveView("view_a");
    if (byObject)
    {
        // A name that finds no view makes this a null pointer, which is how the last row clears
        // the view set above.
        finder.setActiveView(QSharedPointer<const View>(component->getModel()->findView(viewName)));
    }
    else
    {
        finder.setActiveView(viewName);
    }

    QCOMPARE(finder.hasId("uuid_inst_a"), findsA);
    QCOMPARE(finder.hasId("uuid_inst_a_module"), findsA);
    QCOMPARE(finder.hasId("uuid_inst_b"), findsB);
    // The view limits instantiations only; parameters of the component itself and of its registers
    // stay visible.
    QVERIFY(finder.hasId("uuid_component"));
    QVERIFY(finder.hasId("uuid_register"));
    // Listing and counting have to apply the same limit as lookup, or callers would be offered ids
    // that hasId denies.
    QCOMPARE(finder.getAllParameterIds().contains("uuid_inst_b"), findsB);
    QCOMPARE(finder.getNumberOfParameters(), finder.getAllParameterIds().size());
}

void tst_ComponentParameterFinder::newComponentKeepsTheActiveView()
{
    const QSharedPointer<Component> first = ComponentFixture::component();
    ComponentParameterFinder finder(first);
    finder.setActiveView("view_b");

    const QSharedPointer<Component> second(new Component());
    // The second component is given an instantiation but no view. Its parameter is still found
    // through inst_b, which the view chosen on the first component refers to.
    second->getComponentInstantiations()->append(ComponentFixture::instantiation("inst_b", "OTHER"));
    finder.setComponent(second);

    QVERIFY(!finder.hasId("uuid_component"));
    QVERIFY(finder.hasId("uuid_other"));
    // This instantiation is not the one view_b refers to. Looking the name up again in a component
    // without such a view would lift the limit and make uuid_unused visible.
    second->getComponentInstantiations()->append(ComponentFixture::instantiation("inst_a", "UNUSED"));
    QVERIFY(!finder.hasId("uuid_unused"));
}

void tst_ComponentParameterFinder::skipsNullEntriesAndEmptyIds()
{
    const QSharedPointer<Component> component = ComponentFixture::component();
    // Null entries go to the front, so the search has to step over them to reach the real ones.
    component->getParameters()->prepend(QSharedPointer<Parameter>());
    component->getParameters()->append(ComponentFixture::parameter("NO_ID", ""));
    component->getViews()->prepend(QSharedPointer<View>());
    component->getBusInterfaces()->prepend(QSharedPointer<BusInterface>());
    component->getMemoryMaps()->prepend(QSharedPointer<MemoryMap>());
    // Index 1 is the first real memory map, because the line above has just put a null one at
    // index 0.
    component->getMemoryMaps()->at(1)->getMemoryBlocks()->prepend(QSharedPointer<MemoryBlockBase>());
    ComponentParameterFinder finder(component);

    // Neither the null entries nor the parameter without an id may show up in the list or shift
    // its order.
    QCOMPARE(finder.getAllParameterIds(), ComponentParameterFinder(ComponentFixture::component()).getAllParameterIds());
    QCOMPARE(finder.nameForId("uuid_file"), QString("FILE"));
}

namespace
{
// One parameter sits in a subspace map and the other in an address block inside a bank. The second
// refers to the first, so evaluating it needs both to be found.
const char* const RETAINED_COMPONENT = R"(<ipxact:component xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>ip</ipxact:library>
  <ipxact:name>retained</ipxact:name><ipxact:version>1.0</ipxact:version>
  <ipxact:memoryMaps><ipxact:memoryMap><ipxact:name>map</ipxact:name>
    <ipxact:subspaceMap masterRef="m"><ipxact:name>sub</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>
      <ipxact:parameters><ipxact:parameter parameterId="uuid_offset" resolve="user">
        <ipxact:name>OFFSET</ipxact:name><ipxact:value>'h100</ipxact:value></ipxact:parameter></ipxact:parameters>
    </ipxact:subspaceMap>
    <ipxact:bank bankAlignment="serial"><ipxact:name>k</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>
      <ipxact:addressBlock><ipxact:name>b</ipxact:name><ipxact:range>4</ipxact:range><ipxact:width>32</ipxact:width>
        <ipxact:parameters><ipxact:parameter parameterId="uuid_depth">
          <ipxact:name>DEPTH</ipxact:name><ipxact:value>uuid_offset*2</ipxact:value></ipxact:parameter></ipxact:parameters>
      </ipxact:addressBlock>
    </ipxact:bank>
  </ipxact:memoryMap></ipxact:memoryMaps>
</ipxact:component>)";
}

// The model keeps subspace maps and banks only as read; what they declare is still found, so a
// reference to it is no unknown id.
void tst_ComponentParameterFinder::findsWhatSubspaceMapsAndBanksDeclare()
{
    QDomDocument document;
    // False turns namespace processing off, so the prefix stays part of each tag name.
    QVERIFY(document.setContent(QByteArray(RETAINED_COMPONENT), false));
    QSharedPointer<ParameterFinder> finder(new ComponentParameterFinder(ComponentReader().createComponentFrom(document)));

    QCOMPARE(finder->getAllParameterIds(), QStringList({"uuid_offset", "uuid_depth"}));
    QCOMPARE(finder->nameForId("uuid_depth"), QString("DEPTH"));
    // 'h100 is 256, so uuid_depth is 256*2 = 512 and the sum is 513.
    QCOMPARE(IPXactSystemVerilogParser(finder).parseExpression("uuid_depth + 1"), QString("513"));
}

// Needs no GUI, only a QCoreApplication. The moc include has to follow because the Q_OBJECT class
// is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_ComponentParameterFinder)

#include "tst_ComponentParameterFinder.moc"
