/*
 * Builds small components in memory, wraps them in the model that the Verilog writers read, and
 * checks the names, parameters, port bounds and remap states the model gives. Constructing the
 * model settles the module name and copies the parameters; a formatting step then replaces
 * parameter ids by names and fills the ports and remap states. The tests format either through the
 * fixture's format() or through formatComponent(), and several check afterwards that the document
 * still holds its own text. Expected texts depend on whether a view is given, since the view
 * selects the instantiation that adds module parameters.
 */
#include "ComponentFixture.h"

#include <plugins/VerilogWriterPlugin/MetaComponent.h>
#include <plugins/VerilogWriterPlugin/MetaInstance.h>
#include <plugins/VerilogWriterPlugin/ModuleParameterVerilogWriter.h>

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/RemapPort.h>
#include <docmodel/component/RemapState.h>
#include <docmodel/component/View.h>
#include <docmodel/design/ComponentInstance.h>

#include <QtTest>

using namespace ComponentFixture;

class tst_MetaComponent : public QObject
{
    Q_OBJECT

private slots:
    void sortParameters_data();
    void sortParameters();
    void moduleNameAndParameters_data();
    void moduleNameAndParameters();
    void formattedParameters_data();
    void formattedParameters();
    void formatsWithNamesAndKeepsCopiesPrivate();
    void valuesAsDeclared_data();
    void valuesAsDeclared();
    void remapStates();
    void formatComponent_data();
    void formatComponent();
    void formatComponentCallsThroughTheVirtualTable();
    void nullComponentBuildsNothing();
};

// Each parameter is written "name=value"; its id is "id_" + name, except "E" whose id is empty.
void tst_MetaComponent::sortParameters_data()
{
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QStringList>("expected");

    // Z=id_Y+1 needs Y declared before it. Y is expected in front of X as well, although X has
    // nothing to do with either.
    QTest::newRow("X, Y, Z with Z referring to Y") << QStringList{"X=1", "Y=2", "Z=id_Y+1"}
        << QStringList{"Y", "X", "Z"};
    QTest::newRow("referred parameter moves in front") << QStringList{"P2=id_P1*2", "P1=8"}
        << QStringList{"P1", "P2"};
    // Both links have to be turned round: B needs A and C needs B, so one move is not enough for
    // this list.
    QTest::newRow("chain stored backwards") << QStringList{"C=id_B", "B=id_A", "A=1"}
        << QStringList{"A", "B", "C"};
    // S holds both id_R and its own id. Only the reference to R asks for an order, which the list
    // already has, so nothing moves.
    QTest::newRow("own id: its own referrer keeps its place") << QStringList{"R=1", "S=id_R+id_S", "T=1"}
        << QStringList{"R", "S", "T"};
    QTest::newRow("empty id is referred to by all") << QStringList{"A=1", "E=2"}
        << QStringList{"E", "A"};
}

void tst_MetaComponent::sortParameters()
{
    QFETCH(QStringList, parameters);
    QFETCH(QStringList, expected);

    auto list = QSharedPointer<QList<QSharedPointer<Parameter>>>::create();
    for (const QString& text : parameters)
    {
        const QString name = text.section('=', 0, 0);
        // section('=', 1) takes everything after the first equals sign, so a value may hold
        // further equals signs.
        list->append(parameter(name, name == "E" ? QString() : "id_" + name, text.section('=', 1)));
    }
    // This copies the list but shares the parameters, so the contains() check below compares
    // pointers: sorting must move the same objects and not replace them by copies.
    const QList<QSharedPointer<Parameter>> before = *list;

    MetaComponent::sortParameters(list);

    QStringList names;
    for (const QSharedPointer<Parameter>& sorted : *list)
    {
        names.append(sorted->name());
        QVERIFY(before.contains(sorted));
    }
    QCOMPARE(names, expected);
}

void tst_MetaComponent::moduleNameAndParameters_data()
{
    QTest::addColumn<QString>("vlnvName");
    QTest::addColumn<QString>("viewReference");
    QTest::addColumn<QString>("moduleName");
    QTest::addColumn<QString>("expectedModule");
    QTest::addColumn<QStringList>("expectedParameters");
    // When true, the model must give back the refused text: the row's module name, or the VLNV
    // name if the row has no module name. When false, it must give an empty string.
    QTest::addColumn<bool>("reported");

    QTest::newRow("module name of the instantiation") << "chip" << "inst" << "uart_top" << "uart_top"
        << QStringList{"OWN", "MOD"} << false;
    QTest::newRow("empty module name gives the VLNV name") << "chip" << "inst" << "" << "chip"
        << QStringList{"OWN", "MOD"} << false;
    // The instantiation is in the document, but the view's reference does not reach it. So its
    // module name is passed over and its parameter MOD is missing from the model.
    QTest::newRow("view naming no instantiation") << "chip" << "missing" << "uart_top" << "chip"
        << QStringList{"OWN"} << false;
    QTest::newRow("no view") << "chip" << "" << "uart_top" << "chip" << QStringList{"OWN"} << false;
    // Mended: a module name that Verilog refuses named the module, its file and its instances.
    QTest::newRow("mended: VHDL entity(architecture)") << "chip" << "inst" << "uart(rtl)" << "chip"
        << QStringList{"OWN", "MOD"} << true;
    // A keyword is a name: the writers escape it, and the module keeps its file.
    QTest::newRow("a keyword") << "chip" << "inst" << "interconnect" << "interconnect"
        << QStringList{"OWN", "MOD"} << false;
    // ic(rtl) is refused and the VLNV name takes its place. That name is a Verilog keyword, which
    // is no reason to change it.
    QTest::newRow("mended: refused, a keyword VLNV name") << "interconnect" << "inst" << "ic(rtl)" << "interconnect"
        << QStringList{"OWN", "MOD"} << true;
    // The dot becomes an underscore. With no module name in the row, the refused text reported is
    // the VLNV name cpu.comp itself.
    QTest::newRow("mended: dotted VLNV name") << "cpu.comp" << "" << "" << "cpu_comp" << QStringList{"OWN"} << true;
    // The fallback 2nd starts with a digit, so it gets an underscore in front. Only the module
    // name a(b) is reported, not the VLNV name as well.
    QTest::newRow("mended: both refused") << "2nd" << "inst" << "a(b)" << "_2nd" << QStringList{"OWN", "MOD"} << true;
}

void tst_MetaComponent::moduleNameAndParameters()
{
    QFETCH(QString, vlnvName);
    QFETCH(QString, viewReference);
    QFETCH(QString, moduleName);
    QFETCH(QString, expectedModule);
    QFETCH(QStringList, expectedParameters);
    QFETCH(bool, reported);

    QSharedPointer<Component> document = component(vlnvName);
    document->getParameters()->append(parameter("OWN", "id_own", "1"));
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create("inst");
    instantiation->setModuleName(moduleName);
    QSharedPointer<ModuleParameter> moduleParameter = QSharedPointer<ModuleParameter>::create();
    moduleParameter->setName("MOD");
    moduleParameter->setValue("2");
    instantiation->getModuleParameters()->append(moduleParameter);
    // The instantiation is added for every row, so the view alone decides whether its name and
    // parameter are used.
    document->getComponentInstantiations()->append(instantiation);

    QSharedPointer<View> view;
    // An empty reference leaves the view null, which stands for a model built without an active
    // view.
    if (!viewReference.isEmpty())
    {
        view = QSharedPointer<View>::create("rtl");
        view->setComponentInstantiationRef(viewReference);
        document->getViews()->append(view);
    }

    // Nothing is formatted in this test: the module name and the parameter copies have to be ready
    // once the constructor returns.
    MetaComponent model(nullptr, document, view);
    QCOMPARE(model.getModuleName(), expectedModule);
    QStringList names;
    for (const QSharedPointer<Parameter>& copy : *model.getParameters())
    {
        names.append(copy->name());
        // The model must hold an object of its own, or formatting would rewrite the values in the
        // document.
        QVERIFY(copy != document->getParameters()->first());
        // MOD comes from a ModuleParameter but is expected as a plain Parameter, the same type as
        // the component's own parameters.
        QVERIFY(copy.dynamicCast<ModuleParameter>().isNull());
    }
    QCOMPARE(names, expectedParameters);
    // The writer factory reports it, once for all instances of the component.
    QCOMPARE(model.getRefusedModuleName(), reported ? (moduleName.isEmpty() ? vlnvName : moduleName) : QString());
}

// Parameters are written "NAME=value" with the id "id_" + the lower-case name; every one of the
// rows is mended: duplicate names, self references and undeclared names failed to compile.
void tst_MetaComponent::formattedParameters_data()
{
    QTest::addColumn<QStringList>("componentParameters");
    QTest::addColumn<QStringList>("moduleParameters");
    QTest::addColumn<QStringList>("busParameters");
    QTest::addColumn<QString>("portLeft");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QString>("expectedLeft");

    // Component and module parameter share the name WIDTH and, built from that name, the id
    // id_width. One declaration may remain, and the module's value would refer to itself, so the
    // component's 8 takes its place.
    QTest::newRow("one name, the module's value referring to the component's") << QStringList{"WIDTH=8"}
        << QStringList{"WIDTH=id_width"} << QStringList() << "id_width - 1" << QStringList{"WIDTH=8"} << "WIDTH - 1";
    // The component's 8 is put in for id_width inside the module's value, giving 8 * 2. N still
    // refers to the declared name WIDTH, and the port bound id_n becomes N.
    QTest::newRow("one name, the reference written in place") << QStringList{"WIDTH=8", "N=id_width"}
        << QStringList{"WIDTH=id_width * 2"} << QStringList() << "id_n" << QStringList{"WIDTH=8 * 2", "N=WIDTH"}
        << "N";
    // Here the module parameter has a value without a reference, so 16 replaces the component's 8.
    QTest::newRow("one name, the module's own value") << QStringList{"WIDTH=8"} << QStringList{"WIDTH=16"}
        << QStringList() << "id_width" << QStringList{"WIDTH=16"} << "WIDTH";
    // The bus interface's parameter is absent from the expected declarations, so the bound cannot
    // name it: id_bus_w - 1 becomes 4 - 1.
    QTest::newRow("bus interface parameter written as its value") << QStringList() << QStringList()
        << QStringList{"BUS_W=4"} << "id_bus_w - 1" << QStringList() << "4 - 1";
    // The value put in is an expression, so it gets parentheses and stays one operand wherever it
    // lands. The plain 4 of the row above gets none.
    QTest::newRow("its value refers to a declared parameter") << QStringList{"WIDTH=8"} << QStringList()
        << QStringList{"BUS_W=id_width + 1"} << "id_bus_w" << QStringList{"WIDTH=8"} << "(WIDTH + 1)";
    // The replacement also has to reach parameter values: MP=id_bus_w * 2 becomes 4 * 2, while the
    // port bound may name MP because MP is declared.
    QTest::newRow("a module parameter refers to it") << QStringList() << QStringList{"MP=id_bus_w * 2"}
        << QStringList{"BUS_W=4"} << "id_mp" << QStringList{"MP=4 * 2"} << "MP";
}

void tst_MetaComponent::formattedParameters()
{
    QFETCH(QStringList, componentParameters);
    QFETCH(QStringList, moduleParameters);
    QFETCH(QStringList, busParameters);
    QFETCH(QString, portLeft);

    // The flag chooses the class of the created object, while the list holds the base type for
    // both. Callers that pass true may cast the entries back.
    const auto fill = [](QList<QSharedPointer<Parameter>>& list, const QStringList& texts, bool module) {
        for (const QString& text : texts)
        {
            const QString name = text.section('=', 0, 0);
            const QString id = "id_" + name.toLower();
            QSharedPointer<Parameter> created = module ? QSharedPointer<ModuleParameter>::create()
                                                       : QSharedPointer<Parameter>::create();
            created->setName(name);
            created->setValueId(id);
            created->setValue(text.section('=', 1));
            list.append(created);
        }
    };

    QSharedPointer<Component> document = component();
    fill(*document->getParameters(), componentParameters, false);
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create("inst");
    QList<QSharedPointer<Parameter>> modules;
    fill(modules, moduleParameters, true);
    for (const QSharedPointer<Parameter>& created : modules)
    {
        // The static cast is valid because fill() was called with true for this list, so each
        // entry was created as a ModuleParameter.
        instantiation->getModuleParameters()->append(created.staticCast<ModuleParameter>());
    }
    document->getComponentInstantiations()->append(instantiation);
    QSharedPointer<View> view = QSharedPointer<View>::create("rtl");
    view->setComponentInstantiationRef("inst");
    document->getViews()->append(view);
    // The interface maps no ports; it is there only to carry parameters.
    QSharedPointer<BusInterface> bus = addInterface(document, "bus", {});
    fill(*bus->getParameters(), busParameters, false);
    addPort(document, "data", DirectionTypes::OUT, portLeft, "0");

    QSharedPointer<MetaComponent> model = QSharedPointer<MetaComponent>::create(nullptr, document, view);
    model->formatComponent();

    QStringList written;
    for (const QSharedPointer<Parameter>& copy : *model->getParameters())
    {
        written.append(copy->name() + "=" + copy->getValue());
    }
    // QTEST reads the expected column by its name, which is why this column and expectedLeft are
    // not fetched above.
    QTEST(written, "expected");
    QTEST(model->getPorts()->value("data")->vectorBounds.first, "expectedLeft");
}

void tst_MetaComponent::formatsWithNamesAndKeepsCopiesPrivate()
{
    QSharedPointer<Component> document = component();
    // P2 is stored before the P1 it refers to, so this document also needs the declarations put in
    // order: P1 is expected first below.
    document->getParameters()->append(parameter("P2", "id_p2", "id_p1 * 2"));
    document->getParameters()->append(parameter("P1", "id_p1", "8"));
    addPort(document, "data", DirectionTypes::OUT, "id_p2 - 1", "0");
    // A second port of the same name takes the place of the first, because the model keeps its
    // ports by name. Its left bound names an id that no parameter has.
    addPort(document, "data", DirectionTypes::IN, "id_unknown", "0");

    QSharedPointer<MetaComponent> model = QSharedPointer<MetaComponent>::create(nullptr, document, QSharedPointer<View>());
    format(*model);

    QCOMPARE(model->getParameters()->at(0)->name(), QString("P1"));
    QCOMPARE(model->getParameters()->at(1)->getValue(), QString("P1 * 2"));
    // The model now reads "P1 * 2" while the document keeps the id, which shows that formatting
    // worked on a copy.
    QCOMPARE(document->getParameters()->first()->getValue(), QString("id_p1 * 2"));

    // The later of two equally named ports stays; unknown ids are kept.
    QCOMPARE(model->getPorts()->size(), 1);
    QSharedPointer<MetaPort> port = model->getPorts()->value("data");
    QCOMPARE(port->port, document->getPorts()->last());
    // After format() the unknown id remains as text. formatComponent() treats such a bound
    // differently and gives 0, as its own rows below show.
    QCOMPARE(port->vectorBounds, qMakePair(QString("id_unknown"), QString("0")));
    // The port has no default value, and no design connects it, so the default and both assignment
    // maps stay empty.
    QVERIFY(port->defaultValue.isEmpty());
    QVERIFY(port->upperAssignments.isEmpty());
    QVERIFY(port->lowerAssignments.isEmpty());
}

// The value of P as its declaration writes it, in a module of the component alone and in a design
// level, where values are evaluated. Beside P the component holds W (id W, 8), type (4), FLAG
// (a bit, false) and FILE (boot.tbl). Mended: booleans, file names and words were written as
// they stand, which Verilog reads as undeclared names.
void tst_MetaComponent::valuesAsDeclared_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("alone");
    QTest::addColumn<QString>("inDesign");

    QTest::newRow("boolean") << "false" << "" << "1'b0" << "1'b0";
    QTest::newRow("boolean in any case") << "TRUE" << "" << "1'b1" << "1'b1";
    QTest::newRow("bit holding a boolean") << "True" << "bit" << "1'b1" << "1'b1";
    // Alone, the declaration may name FLAG. In a design level the reference is evaluated, and
    // FLAG's false is written as a one-bit constant.
    QTest::newRow("bit referring to a boolean") << "id_flag" << "bit" << "FLAG" << "1'b0";
    QTest::newRow("file name") << "master.tbl" << "" << "\"master.tbl\"" << "\"master.tbl\"";
    QTest::newRow("file name of mixed case") << "apbmstMapFile.map" << "" << "\"apbmstMapFile.map\""
        << "\"apbmstMapFile.map\"";
    QTest::newRow("word naming no parameter") << "TLM_BIG_ENDIAN" << "" << "\"TLM_BIG_ENDIAN\""
        << "\"TLM_BIG_ENDIAN\"";
    // FILE is a declared parameter, so alone its name is written without quotes. Evaluated, the
    // reference yields its text boot.tbl, which needs them.
    QTest::newRow("reference to a text") << "id_file" << "" << "FILE" << "\"boot.tbl\"";
    QTest::newRow("string parameter") << "ram" << "string" << "\"ram\"" << "\"ram\"";
    // The string type decides before the word does: without it, false would be written as 1'b0, as
    // in the first row.
    QTest::newRow("string parameter holding a boolean word") << "false" << "string" << "\"false\"" << "\"false\"";
    QTest::newRow("string literal keeps its blanks") << "\"a b\"" << "" << "\"a b\"" << "\"a b\"";
    QTest::newRow("number") << "32" << "" << "32" << "32";
    // The base is kept while the text is only formatted. Evaluation gives the decimal number: 15 *
    // 16 + 15 = 255.
    QTest::newRow("based number") << "8'hFF" << "" << "8'hFF" << "255";
    // A number with an unknown digit has no integer value, and the evaluated result is 0.
    QTest::newRow("unknown digit of a based number") << "4'b10x1" << "" << "4'b10x1" << "0";
    // W is both the name and the id of its parameter, so the plain word is a reference. Formatting
    // drops the blanks around the operator; evaluation gives 8 * 2 = 16.
    QTest::newRow("expression of another parameter") << "W * 2" << "" << "W*2" << "16";
    // type is a keyword, so its name is written with a leading backslash. The blank after it must
    // stay, since only white space ends an escaped identifier in Verilog. Evaluated, it is 4 + 1 =
    // 5.
    QTest::newRow("expression of a keyword parameter") << "id_type + 1" << "" << "\\type +1" << "5";
    QTest::newRow("a Verilog escape in a string") << "\"a\\tb\"" << "string" << "\"a\\tb\"" << "\"a\\tb\"";
    // Mended: the backslashes of a path escaped the closing quote, and a control ended the line.
    QTest::newRow("mended: a backslash before the closing quote") << "\"C:\\dir\\\"" << "string"
        << "\"C:\\\\dir\\\\\"" << "\"C:\\\\dir\\\\\"";
    // The carriage return has code 13, which is 015 in octal. Written as that escape, the text
    // stays on one line of the declaration.
    QTest::newRow("mended: a carriage return in a text") << "boot\r.hex" << "" << "\"boot\\015.hex\""
        << "\"boot\\015.hex\"";
    // The blank before the first minus is dropped, but the one between the two signs stays, so
    // they are not joined. Evaluated, 8 - (-1) = 9.
    QTest::newRow("mended: a sign after an operator") << "W - -1" << "" << "W- -1" << "9";
}

void tst_MetaComponent::valuesAsDeclared()
{
    QFETCH(QString, value);
    QFETCH(QString, type);

    QSharedPointer<Component> document = component("leaf");
    document->getParameters()->append(parameter("W", "W", "8"));
    document->getParameters()->append(parameter("type", "id_type", "4"));
    document->getParameters()->append(parameter("FLAG", "id_flag", "false"));
    // last() is the parameter appended on the line before, so the type has to be set before the
    // next one is added.
    document->getParameters()->last()->setType("bit");
    document->getParameters()->append(parameter("FILE", "id_file", "boot.tbl"));
    // P goes in last: both the type set on the next line and the final check of the document find
    // it with last().
    document->getParameters()->append(parameter("P", "id_p", value));
    document->getParameters()->last()->setType(type);

    // P is looked up by name and not by position, because the model may reorder its parameters.
    // The text after the first " = " of the written declaration is its value.
    const auto declaredValue = [](const QSharedPointer<QList<QSharedPointer<Parameter>>>& parameters) {
        for (const QSharedPointer<Parameter>& declared : *parameters)
        {
            if (declared->name() == "P")
            {
                QString text;
                QTextStream stream(&text);
                ModuleParameterVerilogWriter(declared).write(stream);
                stream.flush();
                return text.section(" = ", 1);
            }
        }
        // This text matches no expected value, so a lost parameter fails the comparison with a
        // readable result.
        return QString("no P");
    };

    auto alone = QSharedPointer<MetaComponent>::create(nullptr, document, QSharedPointer<View>());
    alone->formatComponent();
    QTEST(declaredValue(alone->getParameters()), "alone");

    auto level = QSharedPointer<MetaInstance>::create(nullptr, nullptr, document, QSharedPointer<View>());
    // The instance, the finder of the level above and the configured values are all null, so P is
    // evaluated from the component's own parameters only.
    level->parseInstance(QSharedPointer<ComponentInstance>(), QSharedPointer<ParameterFinder>(),
                         QSharedPointer<QList<QSharedPointer<ConfigurableElementValue>>>());
    QTEST(declaredValue(level->getParameters()), "inDesign");
    // Two models were built and formatted from this document, and its last parameter still has the
    // text of the row.
    QCOMPARE(document->getParameters()->last()->getValue(), value);
}

void tst_MetaComponent::remapStates()
{
    QSharedPointer<Component> document = component();
    document->getParameters()->append(parameter("ON", "id_on", "1"));
    addPort(document, "a", DirectionTypes::IN);
    QSharedPointer<RemapState> state = QSharedPointer<RemapState>::create("S1");
    QSharedPointer<RemapPort> known = QSharedPointer<RemapPort>::create("a");
    known->setValue("id_on");
    state->getRemapPorts()->append(known);
    // No port of the component has this name. The entry must be kept in the remap state all the
    // same.
    state->getRemapPorts()->append(QSharedPointer<RemapPort>::create("missing"));
    document->getRemapStates()->append(state);

    MetaComponent model(nullptr, document, QSharedPointer<View>());
    // Remap states are filled by formatting, not by the constructor, so the list is still empty
    // here.
    QVERIFY(model.getRemapStates()->isEmpty());
    format(model);

    QCOMPARE(model.getRemapStates()->size(), 1);
    const QSharedPointer<MetaRemapState> metaState = model.getRemapStates()->first();
    QCOMPARE(metaState->state, state);
    // Both entries remain and keep their positions; a reader tells the unresolved one by its null
    // port, so a port has to be tested before it is used.
    QCOMPARE(metaState->ports.size(), 2);
    QCOMPARE(metaState->ports.at(0)->port, document->getPorts()->first());
    // The value is formatted like any expression: id_on becomes the parameter's name ON, not its
    // value 1.
    QCOMPARE(metaState->ports.at(0)->value, QString("ON"));
    QVERIFY(metaState->ports.at(1)->port.isNull());
}

namespace
{
// A component whose view's instantiation adds the module parameter MP, whose value refers to
// the component's WIDTH; a port and a remap state refer to both.
QSharedPointer<Component> componentWithModuleParameter(QSharedPointer<View>& view)
{
    QSharedPointer<Component> document = component();
    document->getParameters()->append(parameter("WIDTH", "id_w", "8"));
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create("inst");
    QSharedPointer<ModuleParameter> moduleParameter = QSharedPointer<ModuleParameter>::create();
    moduleParameter->setName("MP");
    moduleParameter->setValueId("id_mp");
    moduleParameter->setValue("id_w + 1");
    instantiation->getModuleParameters()->append(moduleParameter);
    document->getComponentInstantiations()->append(instantiation);
    // The view is handed back through the reference parameter, so a caller can choose to give it
    // to the model or leave it out. The document holds it either way.
    view = QSharedPointer<View>::create("rtl");
    view->setComponentInstantiationRef("inst");
    document->getViews()->append(view);

    // The left bound needs the module parameter. The right bound mixes the known id_w with
    // id_gone, which nothing declares.
    addPort(document, "data", DirectionTypes::OUT, "id_mp - 1", "id_w - id_gone");
    QSharedPointer<RemapState> state = QSharedPointer<RemapState>::create("S1");
    QSharedPointer<RemapPort> remapPort = QSharedPointer<RemapPort>::create("data");
    remapPort->setValue("id_mp");
    state->getRemapPorts()->append(remapPort);
    document->getRemapStates()->append(state);
    return document;
}

// Overrides two formatting steps with versions that only note their names. The base class's work
// on parameters and ports is thereby left out, and what the model still contains must come from
// elsewhere.
struct RecordingModel : MetaComponent
{
    using MetaComponent::MetaComponent;

    void formatParameters(QSharedPointer<ExpressionFormatter>) override { calls.append("parameters"); }
    void formatPorts(QSharedPointer<ExpressionFormatter>) override { calls.append("ports"); }

    QStringList calls;
};
}

// Mended: a bound naming an id that the finder does not know was kept as it stands, an undeclared
// name in the module; it is no valid expression, and 0 stands for it.
void tst_MetaComponent::formatComponent_data()
{
    QTest::addColumn<bool>("withView");
    QTest::addColumn<QStringList>("parameters");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("remapValue");

    // MP is declared in the module, so bounds and remap values may use its name. The right bound
    // id_w - id_gone becomes 0 as a whole, not WIDTH - 0.
    QTest::newRow("with the view") << true << QStringList{"WIDTH=8", "MP=WIDTH + 1"}
        << "MP - 1" << "0" << "MP";
    // Mended: without active view the finder names the view's module parameter, which the module
    // does not declare; its value stands in its place.
    QTest::newRow("mended: without view") << false << QStringList{"WIDTH=8"}
        << "(WIDTH + 1) - 1" << "0" << "(WIDTH + 1)";
}

void tst_MetaComponent::formatComponent()
{
    QFETCH(bool, withView);
    QFETCH(QStringList, parameters);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, remapValue);

    QSharedPointer<View> view;
    QSharedPointer<Component> document = componentWithModuleParameter(view);
    // Only the model goes without the view in the second row; the document contains the view and
    // its instantiation in both.
    QSharedPointer<MetaComponent> model =
        QSharedPointer<MetaComponent>::create(nullptr, document, withView ? view : QSharedPointer<View>());
    model->formatComponent();

    QStringList formatted;
    for (const QSharedPointer<Parameter>& copy : *model->getParameters())
    {
        formatted.append(copy->name() + "=" + copy->getValue());
    }
    QCOMPARE(formatted, parameters);
    QCOMPARE(model->getPorts()->value("data")->vectorBounds, qMakePair(left, right));
    QCOMPARE(model->getRemapStates()->first()->ports.first()->value, remapValue);
    // The module parameter in the instantiation still has its id text, although the model
    // formatted a copy of it.
    QCOMPARE(document->getComponentInstantiations()->first()->getModuleParameters()->first()->getValue(),
             QString("id_w + 1"));
}

void tst_MetaComponent::formatComponentCallsThroughTheVirtualTable()
{
    QSharedPointer<View> view;
    // The arguments may be evaluated in either order. create() takes the view by reference, and
    // the helper has filled it before the model is constructed.
    QSharedPointer<RecordingModel> model =
        QSharedPointer<RecordingModel>::create(nullptr, componentWithModuleParameter(view), view);
    model->formatComponent();

    // The base class's formatComponent() has to reach the overrides, parameters first and then
    // ports.
    QCOMPARE(model->calls, QStringList({"parameters", "ports"}));
    // The override built no ports, so the map stays empty. The remap state is there because that
    // step was not overridden.
    QVERIFY(model->getPorts()->isEmpty());
    QCOMPARE(model->getRemapStates()->size(), 1);
}

void tst_MetaComponent::nullComponentBuildsNothing()
{
    MetaComponent model(nullptr, QSharedPointer<Component>(), QSharedPointer<View>());
    // The getters are dereferenced at once, so even without a component they must give a list that
    // exists and is empty.
    QVERIFY(model.getParameters()->isEmpty());
    QVERIFY(model.getPorts()->isEmpty());
    QVERIFY(model.getModuleName().isEmpty());
    // Formatting a model without a component must do nothing and return normally.
    model.formatComponent();
    QVERIFY(model.getPorts()->isEmpty());
}

QTEST_GUILESS_MAIN(tst_MetaComponent)
#include "tst_MetaComponent.moc"
