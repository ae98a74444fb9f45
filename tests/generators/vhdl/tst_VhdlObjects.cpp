/*
 * Checks the VHDL generators' naming, type, default value, comment and alignment helpers, and the
 * text their port, generic, declaration and instance classes write, against literal expected
 * results. Many checks are table driven: a slot ending in _data fills rows, and Qt Test runs the
 * slot of the same name once per row, where QFETCH reads the columns by name. Small builder
 * functions make the model objects, and a capture helper turns whatever is streamed into one
 * string to compare. No slot leaves state behind for another. The declaration and instance tests
 * share one sample component, so a change to it shifts several expected texts.
 */
#include <generators/vhdl/VhdlComponentDeclaration.h>
#include <generators/vhdl/VhdlComponentInstance.h>
#include <generators/vhdl/VhdlConnectionEndPoint.h>
#include <generators/vhdl/VhdlGeneral.h>
#include <generators/vhdl/VhdlGeneric.h>
#include <generators/vhdl/VhdlGenerator2.h>
#include <generators/vhdl/VhdlPort.h>
#include <generators/vhdl/VhdlPortMap.h>
#include <generators/vhdl/VhdlPortSorter.h>
#include <generators/vhdl/VhdlSignal.h>

#include <docmodel/common/ModuleParameter.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentInstantiation.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/View.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QSignalSpy>
#include <QTextStream>
#include <QtTest>

#include <limits>

namespace
{
// Takes a callable that writes to a QTextStream and returns all it wrote, so that a whole text,
// with blanks and line ends, can be compared at once.
template <typename Writer>
QString written(Writer write)
{
    QString text;
    QTextStream stream(&text);
    write(stream);
    // The stream is still alive when the string is returned, so the flush makes sure that nothing
    // it may hold back is missing from the result.
    stream.flush();
    return text;
}

QSharedPointer<Port> makePort(const QString& name, DirectionTypes::Direction direction, const QString& type,
    const QString& defaultValue = QString())
{
    QSharedPointer<Port> port = QSharedPointer<Port>::create(name, direction);
    port->setTypeName(type);
    port->setDefaultValue(defaultValue);
    return port;
}

QSharedPointer<ModuleParameter> makeParameter(const QString& name, const QString& type, const QString& value)
{
    QSharedPointer<ModuleParameter> parameter = QSharedPointer<ModuleParameter>::create();
    parameter->setName(name);
    parameter->setDataType(type);
    parameter->setValue(value);
    return parameter;
}

// A component with ports in two interfaces and outside them, and one instantiation with a generic.
QSharedPointer<Component> makeComponent()
{
    // The VLNV shows up in expected texts: "part" is the component name in the declaration and the
    // instances, and all four parts form "v:l:part:1.0".
    QSharedPointer<Component> component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "v", "l", "part", "1.0"));
    // The ports are appended out of alphabetical order on purpose of the checks: b_out before
    // a_in, and z, y, x. An expected text that lists them in another order then proves sorting,
    // not mere insertion order.
    auto ports = component->getPorts();
    ports->append(makePort("b_out", DirectionTypes::OUT, "std_logic"));
    // The one port with a default value. The instance test relies on it to get "a_in => '1'"
    // without mapping the port itself.
    ports->append(makePort("a_in", DirectionTypes::IN, "std_logic", "1"));
    ports->append(makePort("z_free", DirectionTypes::IN, "std_logic"));
    ports->append(makePort("y_free", DirectionTypes::INOUT, "std_logic"));
    ports->append(makePort("x_free", DirectionTypes::OUT, "std_logic"));
    // A phantom port has no hardware counterpart. The declaration tests expect it to be treated
    // like a port that does not exist.
    ports->append(makePort("ghost", DirectionTypes::PHANTOM, "std_logic"));
    // "Beta" comes first here and also by character code, as capitals sort before small letters.
    // The expected text puts alpha first, so only an order that ignores case passes.
    const QList<QPair<QString, QStringList>> interfaces = {{"Beta", {"b_out", "a_in"}}, {"alpha", {"z_free"}}};
    for (const auto& busPorts : interfaces)
    {
        QSharedPointer<BusInterface> bus = QSharedPointer<BusInterface>::create();
        bus->setName(busPorts.first);
        QSharedPointer<AbstractionType> abstraction = QSharedPointer<AbstractionType>::create();
        auto maps = QSharedPointer<QList<QSharedPointer<PortMap>>>::create();
        for (const QString& portName : busPorts.second)
        {
            QSharedPointer<PortMap> map = QSharedPointer<PortMap>::create();
            // The logical name is the port name in capitals, such as B_OUT for b_out, so the two
            // sides of a map stay distinguishable.
            map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create(portName.toUpper()));
            map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create(portName));
            maps->append(map);
        }
        abstraction->setPortMaps(maps);
        bus->getAbstractionTypes()->append(abstraction);
        component->getBusInterfaces()->append(bus);
    }
    // The last interface is alpha, because it was appended second. Beta stays without a
    // description, so both forms of a group heading occur in the written declaration.
    component->getBusInterfaces()->last()->setDescription("First group.");
    // There is exactly one instantiation, which lets a declaration without a view find its
    // generics. Adding a second one here would take them away.
    QSharedPointer<ComponentInstantiation> instantiation = QSharedPointer<ComponentInstantiation>::create("only");
    instantiation->getModuleParameters()->append(makeParameter("WIDTH", "integer", "8"));
    component->getComponentInstantiations()->append(instantiation);
    return component;
}
}

// Qt Test finds the tests through the meta-object, so a test runs only if it is declared under
// private slots. A table and its test are tied by name alone: renaming one without the other
// separates them.
class tst_VhdlObjects : public QObject
{
    Q_OBJECT

private slots:
    void legalName_data();
    void legalName();
    void portTypeFollowsTheView_data();
    void portTypeFollowsTheView();
    void viewsOfARunWithoutView();
    void genericText_data();
    void genericText();
    void typeWithRange_data();
    void typeWithRange();
    void typeForBoundsAndSignalBounds();
    void defaultValue_data();
    void defaultValue();
    void comment_data();
    void comment();
    void portMapOrder_data();
    void portMapOrder();
    void endPointOrderIsAStrictWeakOrder();
    void portSorterGroupsByInterfaceDirectionName();
    void alignment_data();
    void alignment();
    void arithmeticAtTheEndsOfTheIntegers();
    void declarationTakesTheGenericsOfTheView();
    void declarationWritesGroupsAndSeparators();
    void declarationWithoutLivePortsHasNoPortClause();
    void instanceReportsRepeatedMappings();
    void instanceMapsDefaultsAndCommentsRepeatedWholeAssociations();
};

void tst_VhdlObjects::legalName_data()
{
    // The rows show two ways to a legal name. Dots, colons, dashes and underscores shrink to
    // single underscores and vanish at the ends; whatever still cannot be a basic identifier is
    // put between backslashes.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("legal");
    QTest::newRow("dots become one underscore") << "a..b" << "a_b";
    QTest::newRow("underscores at both ends go") << "__x__" << "x";
    QTest::newRow("colon and dash") << "bus:if-1" << "bus_if_1";
    QTest::newRow("a blank makes an extended identifier") << "a b" << "\\a b\\";
    // The dash counts as a separator and goes from the front, which leaves "1". A basic identifier
    // cannot start with a digit, so the result is \1\.
    QTest::newRow("leading dash, then a digit first") << "-1" << "\\1\\";
    QTest::newRow("quotes and brackets") << "q\"u'o<te>" << "\\q\"u'o<te>\\";
    // After the C++ escapes are read, the name is a\b and the result is \a\\b\. Inside an extended
    // identifier a backslash has to be doubled, since a single one ends it.
    QTest::newRow("a backslash inside is doubled") << "a\\b" << "\\a\\\\b\\";
    // The p stays, and each of the other three letters becomes U and its four hexadecimal digits:
    // U+043E gives U043E.
    QTest::newRow("letters beyond ISO 8859-1 by their codes") << QString::fromUtf8("p\u043E\u0440\u0442")
        << "pU043EU0440U0442";
    QTest::newRow("Latin-1 letters are letters") << QString::fromUtf8("caf\u00e9") << QString::fromUtf8("caf\u00e9");
    // VHDL ignores case in reserved words, so "Signal" clashes with signal. The spelling of the
    // name is kept inside the backslashes.
    QTest::newRow("reserved word, any case, as extended identifier") << "Signal" << "\\Signal\\";
    // The underscores have to go before the check for reserved words; checked first, "_in_" would
    // pass and then turn into the bare word in.
    QTest::newRow("reserved word after the separators") << "_in_" << "\\in\\";
    // The dot is not replaced here, because a name already between backslashes is legal as it
    // stands.
    QTest::newRow("extended identifier stays") << "\\a.b\\" << "\\a.b\\";
}

void tst_VhdlObjects::legalName()
{
    QFETCH(QString, name);
    QFETCH(QString, legal);
    QCOMPARE(vhdlLegalName(name), legal);
    QCOMPARE(vhdlLegalName(legal), legal);
    QCOMPARE(VhdlPortMap(name).getMappingText(), legal);
    // A literal actual is never taken for a name.
    QCOMPARE(VhdlPortMap::literal(name).getMappingText(), name);
}

void tst_VhdlObjects::portTypeFollowsTheView_data()
{
    QTest::addColumn<QStringList>("typeDefs");
    QTest::addColumn<QString>("type");
    // A definition as "type" or "type@view,view".
    QTest::newRow("no definition") << QStringList() << "";
    QTest::newRow("a definition for every view") << QStringList{"std_logic"} << "std_logic";
    QTest::newRow("for another view only") << QStringList{"sc_logic@tlm"} << "";
    QTest::newRow("for this view among others") << QStringList{"sc_logic@tlm", "std_ulogic@tlm,rtl"} << "std_ulogic";
    // The definition for every view stands first in the list and still loses, so the choice goes
    // by how specific a definition is and not by position.
    QTest::newRow("this view's before one for every view") << QStringList{"std_logic", "word_t@rtl"} << "word_t";
}

void tst_VhdlObjects::portTypeFollowsTheView()
{
    QFETCH(QStringList, typeDefs);
    QFETCH(QString, type);
    QSharedPointer<Port> port = QSharedPointer<Port>::create("p", DirectionTypes::IN);
    for (const QString& text : typeDefs)
    {
        QSharedPointer<WireTypeDef> typeDef = QSharedPointer<WireTypeDef>::create(text.section('@', 0, 0));
        // Without an "@" the section is empty, and SkipEmptyParts turns it into an empty list,
        // which stands for every view. A plain split would give a list holding one empty view name
        // instead.
        typeDef->setViewRefs(text.section('@', 1).split(',', Qt::SkipEmptyParts));
        // The definition text is made from the type's own name, so std_ulogic carries
        // "pkg_std_ulogic.all". This lets the check below see whether type and definitions came
        // from the same entry.
        typeDef->setTypeDefinitions({"pkg_" + typeDef->getTypeName() + ".all"});
        port->getWire()->getWireTypeDefs()->append(typeDef);
    }
    QCOMPARE(vhdlPortTypeName(*port, {"rtl"}), type);
    QCOMPARE(VhdlPort(port, {"rtl"}).getType(), type);
    const QStringList definitions = vhdlPortTypeDefinitions(*port, {"rtl"});
    // With no type for the view there must be no definitions either; otherwise the first one must
    // belong to the type that was chosen.
    QVERIFY(type.isEmpty() ? definitions.isEmpty() : definitions.first() == "pkg_" + type + ".all");
}

void tst_VhdlObjects::viewsOfARunWithoutView()
{
    QSharedPointer<Component> component = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "acme.example", "ip", "views", "1.0"));
    // The braces hold C strings. Converting each to a QString in the loop variable is what makes
    // the + with a suffix below possible.
    for (const QString language : {"VHDL", "systemc", "verilog", "vhdl-93"})
    {
        QSharedPointer<ComponentInstantiation> instantiation =
            QSharedPointer<ComponentInstantiation>::create(language + "_impl");
        instantiation->setLanguage(language);
        component->getComponentInstantiations()->append(instantiation);
        QSharedPointer<View> view = QSharedPointer<View>::create(language + "_view");
        view->setComponentInstantiationRef(instantiation->name());
        component->getViews()->append(view);
    }
    // With an empty view name, the views whose instantiation language is VHDL are expected, in the
    // component's order. Capitals and a suffix as in "vhdl-93" count as VHDL, while "verilog" and
    // "systemc" do not.
    QCOMPARE(vhdlViewNames(*component, QString()), QStringList({"VHDL_view", "vhdl-93_view"}));
    // A view asked for by name is returned alone, whatever its language.
    QCOMPARE(vhdlViewNames(*component, "systemc_view"), QStringList("systemc_view"));
}

void tst_VhdlObjects::genericText_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");
    // WIDTH has 5 characters and is filled with 11 blanks to 16; one more blank stands before the
    // colon. The expected strings depend on this exact count.
    QTest::newRow("field of 16") << "WIDTH" << "integer" << "8" << "WIDTH            : integer := 8";
    QTest::newRow("long name is not cut") << "A_VERY_LONG_NAME_20C" << "natural" << "1"
                                          << "A_VERY_LONG_NAME_20C : natural := 1";
    // The type is recognised as a string whatever its case, but written as the model spells it.
    QTest::newRow("string is quoted") << "NAME" << "String" << "abc" << "NAME             : String := \"abc\"";
    QTest::newRow("quoted string stays") << "NAME" << "string" << "\"abc\"" << "NAME             : string := \"abc\"";
    // Without a value the ":=" is left out as well, since VHDL does not allow it with nothing
    // after it.
    QTest::newRow("empty value") << "N" << "integer" << "" << "N                : integer";
}

void tst_VhdlObjects::genericText()
{
    QFETCH(QString, name);
    QFETCH(QString, type);
    QFETCH(QString, value);
    QFETCH(QString, text);
    // The expected text has no indent, semicolon or line end. In the full declaration these stand
    // around the generic's own text.
    const VhdlGeneric generic(makeParameter(name, type, value));
    QCOMPARE(written([&generic](QTextStream& stream) { generic.write(stream); }), text);
}

void tst_VhdlObjects::typeWithRange_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("text");
    // An integer range is written ascending, so bounds 7 and 0 become "0 to 7", whereas vectors
    // keep the left bound first with downto.
    QTest::newRow("integer range, right bound first") << "integer" << 7 << 0 << "integer range 0 to 7";
    QTest::newRow("capitals kept") << "STD_LOGIC_VECTOR" << 3 << 0 << "STD_LOGIC_VECTOR(3 downto 0)";
    QTest::newRow("std_logic ignores bounds") << "std_logic" << 7 << 0 << "std_logic";
    QTest::newRow("mended: unsigned gets its range") << "unsigned" << 7 << 0 << "unsigned(7 downto 0)";
    QTest::newRow("mended: signed gets its range") << "signed" << 3 << 0 << "signed(3 downto 0)";
    // Equal bounds 0 and 0 are what a scalar port has. A range of "0 to 0" would allow the value 0
    // only, so none is written.
    QTest::newRow("mended: integer of a scalar port") << "integer" << 0 << 0 << "integer";
    QTest::newRow("mended: real with equal bounds") << "real" << 0 << 0 << "real";
    QTest::newRow("unknown type alone") << "my_type" << 3 << 0 << "my_type";
}

void tst_VhdlObjects::typeWithRange()
{
    QFETCH(QString, type);
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QString, text);
    QCOMPARE(getVhdlTypeWithRange(type, left, right), text);
}

void tst_VhdlObjects::typeForBoundsAndSignalBounds()
{
    QCOMPARE(getVhdlTypeForBounds(0, 0), QString("std_logic"));
    // An ascending range of eight bits is a vector as much as a descending one.
    QCOMPARE(getVhdlTypeForBounds(0, 7), QString("std_logic_vector"));
    // Only whether the bounds are equal matters, not their size or direction: 1 and 0 make two
    // bits and so a vector.
    QCOMPARE(getVhdlTypeForBounds(1, 0), QString("std_logic_vector"));

    // Setting bounds may change the type of a signal. Unequal bounds turn std_logic into
    // std_logic_vector, and equal ones, such as 2 and 2, turn the vector back into std_logic.
    VhdlSignal logic("s", "std_logic", 0, 0);
    logic.setBounds(0, 3);
    QCOMPARE(logic.getType(), QString("std_logic_vector"));
    VhdlSignal vector("v", "std_logic_vector", 3, 0);
    vector.setBounds(2, 2);
    QCOMPARE(vector.getType(), QString("std_logic"));
    // The switch applies to the lower case spelling; "Std_Logic" keeps its type even with bounds 3
    // and 0.
    VhdlSignal capitals("c", "Std_Logic", 0, 0);
    capitals.setBounds(3, 0);
    QCOMPARE(capitals.getType(), QString("Std_Logic"));
    // An empty type is filled in from the bounds, already in the constructor.
    QCOMPARE(VhdlSignal("e", "", 3, 0).getType(), QString("std_logic_vector"));

    // Unlike the switch of a signal's type, the library lookup ignores case. The empty result for
    // integer fits VHDL, where that type is visible without any use clause.
    QCOMPARE(getVhdlTypeLibrary("UNSIGNED"), QString("IEEE.numeric_std.all"));
    QCOMPARE(getVhdlTypeLibrary("std_ulogic"), QString("IEEE.std_logic_1164.all"));
    QCOMPARE(getVhdlTypeLibrary("integer"), QString());
    QVERIFY(isScalarVhdlType("Natural"));
    QVERIFY(!isScalarVhdlType("time"));
}

void tst_VhdlObjects::defaultValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("type");
    // Rows with -1 give no usable width, so their values are quoted as they stand, without
    // padding. A positive width allows a number to be spread over that many bits.
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("text");
    QTest::newRow("one character quoted") << "1" << "std_logic" << -1 << "'1'";
    QTest::newRow("quoted stays") << "'1'" << "std_logic" << -1 << "'1'";
    QTest::newRow("blanks around") << "  1 " << "std_logic" << -1 << "'1'";
    QTest::newRow("bits in double quotes") << "0101" << "std_logic_vector" << -1 << "\"0101\"";
    QTest::newRow("based literal stays") << "x\"0F\"" << "std_logic_vector" << 8 << "x\"0F\"";
    QTest::newRow("integer unchanged") << "5" << "integer" << -1 << "5";
    // Quoting depends on the lower case type name, so the same value that becomes '1' for
    // std_logic stays bare here.
    QTest::newRow("type in capitals unchanged") << "1" << "STD_LOGIC" << -1 << "1";
    QTest::newRow("mended: 0 on an 8-bit port") << "0" << "std_logic_vector" << 8 << "\"00000000\"";
    // The decimal 5 is 101 in binary and is filled with zeros on the left to eight bits. Quoted as
    // it stands, "5" would not be a bit string at all.
    QTest::newRow("mended: 5 on an 8-bit port") << "5" << "unsigned" << 8 << "\"00000101\"";
    // The value has exactly as many binary digits as the port has bits, so it is read as bits and
    // not as the decimal number 101.
    QTest::newRow("mended: bits of the width stay") << "0101" << "std_logic_vector" << 4 << "\"0101\"";
}

void tst_VhdlObjects::defaultValue()
{
    QFETCH(QString, value);
    QFETCH(QString, type);
    QFETCH(int, width);
    QFETCH(QString, text);
    QCOMPARE(convertToVhdlDefaultValue(value, type, width), text);
}

void tst_VhdlObjects::comment_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("lines");
    const QString word = "abcdefghij";
    QStringList tenWords;
    for (int i = 0; i < 10; ++i)
    {
        tenWords.append(word);
    }
    // An empty text gives a bare line end, without prefix or dashes. This differs from an empty
    // line within a text, which keeps both.
    QTest::newRow("empty text, one empty line") << "" << "  " << "\n";
    QTest::newRow("two lines, empty prefix") << "one\ntwo" << "" << "-- one\n-- two\n";
    QTest::newRow("empty line of the text") << "a\n\nb" << "  " << "  -- a\n  -- \n  -- b\n";
    // Six words of ten letters with their blanks make 65 characters, seven make 76. The break
    // comes after the seventh, so the word that crosses the limit stays on its line.
    QTest::newRow("break after the seventh word") << tenWords.join(' ') << "" <<
        "-- " + QStringList(tenWords.mid(0, 7)).join(' ') + "\n-- " + QStringList(tenWords.mid(7)).join(' ') + "\n";
    // The same seven words cross the limit with nothing left to follow. The break is still
    // written, and the empty rest ends in a line of its own without dashes.
    QTest::newRow("crossing last word gives an empty line") << QStringList(tenWords.mid(0, 7)).join(' ') << "" <<
        "-- " + QStringList(tenWords.mid(0, 7)).join(' ') + "\n\n";
    QTest::newRow("mended: CR ends a comment line") << "a\rb" << "" << "-- a\n-- b\n";
    // If each of the two characters broke the line, an empty "-- " line would appear between a and
    // b.
    QTest::newRow("mended: CR LF is one break") << "a\r\nb" << "" << "-- a\n-- b\n";
    QTest::newRow("mended: VT and FF break") << "a\vb\fc" << "" << "-- a\n-- b\n-- c\n";
}

void tst_VhdlObjects::comment()
{
    QFETCH(QString, text);
    QFETCH(QString, prefix);
    QFETCH(QString, lines);
    QCOMPARE(written([&](QTextStream& stream) { writeVhdlComment(text, stream, prefix); }), lines);
}

void tst_VhdlObjects::portMapOrder_data()
{
    QTest::addColumn<QString>("leftName");
    QTest::addColumn<QString>("leftLow");
    QTest::addColumn<QString>("rightName");
    QTest::addColumn<QString>("rightLow");
    QTest::addColumn<bool>("equal");
    // The names are the model's ports, which differ in case too.
    QTest::newRow("names differing in case are ports of their own") << "Data" << "" << "data" << "" << false;
    QTest::newRow("one name") << "data" << "" << "data" << "" << true;
    // An empty bound in a row selects the constructor that takes only a name. Such a map must not
    // be equal to one with bounds of -1, so -1 cannot serve as a hidden mark for "no bounds".
    QTest::newRow("name only differs from -1 bounds") << "d" << "" << "d" << "-1" << false;
    QTest::newRow("bounds compare as texts") << "d" << "10" << "d" << "9" << false;
}

void tst_VhdlObjects::portMapOrder()
{
    QFETCH(QString, leftName);
    QFETCH(QString, leftLow);
    QFETCH(QString, rightName);
    QFETCH(QString, rightLow);
    QFETCH(bool, equal);
    const VhdlPortMap first = leftLow.isEmpty() ? VhdlPortMap(leftName) : VhdlPortMap(leftName, leftLow, leftLow);
    const VhdlPortMap second =
        rightLow.isEmpty() ? VhdlPortMap(rightName) : VhdlPortMap(rightName, rightLow, rightLow);
    // Two keys count as one in a sorted map when neither is less than the other, so equality is
    // checked through the order alone.
    QCOMPARE(!(first < second) && !(second < first), equal);
    // As texts, "10" comes before "9" because '1' is less than '9'. Comparing as numbers would
    // reverse the order of the associations.
    QCOMPARE(VhdlPortMap("d", "10", "10") < VhdlPortMap("d", "9", "9"), true);
}

void tst_VhdlObjects::endPointOrderIsAStrictWeakOrder()
{
    // The lambda varies one bound, the fifth argument, and keeps the others fixed, so a difference
    // in order comes from the instance, the port or that bound.
    const auto point = [](const QString& instance, const QString& port, const QString& left = "0") {
        return VhdlConnectionEndPoint(instance, port, "3", "0", left, "0");
    };
    // Blanks of either side make no difference; signal bounds take no part. Letter case does:
    // names of the model that differ in it are instances and ports of their own.
    const VhdlConnectionEndPoint a = point("U1", "p");
    const VhdlConnectionEndPoint b = point(" U1 ", "p ");
    QVERIFY(!(a < b) && !(b < a));
    QVERIFY(point("U1", "p") < point("u1", "p") && point("u1", "P") < point("u1", "p"));
    QVERIFY(!(VhdlConnectionEndPoint("x", "p", "7", "0", "0", "0") < VhdlConnectionEndPoint("x", "p", "3", "0", "0", "0")));

    // Mended: "U1", "t0" and "u1" used to compare in a circle.
    const QList<VhdlConnectionEndPoint> points = {point("U1", "p"), point("t0", "p"), point("u1", "p"),
        point("t0", "p", "10"), point("t0", "p", "9")};
    // All 125 triples of the five points are tried: no point is less than itself, no two are less
    // than each other, and the order carries over from x to y to z. Sorted containers need this,
    // or they lose or repeat keys.
    for (const VhdlConnectionEndPoint& x : points)
    {
        QVERIFY(!(x < x));
        for (const VhdlConnectionEndPoint& y : points)
        {
            QVERIFY(!(x < y && y < x));
            for (const VhdlConnectionEndPoint& z : points)
            {
                if (x < y && y < z)
                {
                    QVERIFY(x < z);
                }
            }
        }
    }
    // Names are first compared without case, so t0 precedes U1 although 'U' has the lower
    // character code. Case decides only between names that are otherwise alike, as with U1 and u1
    // above.
    QVERIFY(point("t0", "p") < point("U1", "p"));
}

void tst_VhdlObjects::portSorterGroupsByInterfaceDirectionName()
{
    // The map's values are the positions expected for the keys, so reading them in key order shows
    // the sorting directly.
    QMap<VhdlPortSorter, int> ports;
    ports.insert(VhdlPortSorter("none", "b", DirectionTypes::IN), 4);
    ports.insert(VhdlPortSorter("Beta", "z", DirectionTypes::OUT), 3);
    ports.insert(VhdlPortSorter("beta", "a", DirectionTypes::IN), 2);
    ports.insert(VhdlPortSorter("alpha", "q", DirectionTypes::INOUT), 1);
    // The interface counts first, without regard to case: the OUT port of Beta comes before the IN
    // port of "none". Within an interface the direction is next, with IN before OUT, although the
    // names a and z would give the same order.
    QCOMPARE(ports.values(), QList<int>({1, 2, 3, 4}));
    // Names that differ in case only are ports of their own; one name is one port.
    ports.insert(VhdlPortSorter("BETA", "A", DirectionTypes::IN), 5);
    // This key equals one already there, so QMap replaces the value 2 with 6 and does not grow.
    // The key in capitals before it was new, and sorts just ahead of it.
    ports.insert(VhdlPortSorter("beta", "a", DirectionTypes::IN), 6);
    QCOMPARE(ports.values(), QList<int>({1, 5, 6, 3, 4}));
    QVERIFY(!containsUncommentedPort(QMap<VhdlPortSorter, QSharedPointer<VhdlPort>>()));
}

namespace
{
// "DATA[7:0] -> data[15:8]" as "7:0/15:8"; an empty logical range is left out.
QSharedPointer<PortMap> alignmentMap(const QString& logical, const QString& select)
{
    QSharedPointer<PortMap> map = QSharedPointer<PortMap>::create();
    map->setLogicalPort(QSharedPointer<PortMap::LogicalPort>::create("DATA"));
    if (!logical.isEmpty())
    {
        map->getLogicalPort()->range = QSharedPointer<Range>::create(logical.section(':', 0, 0), logical.section(':', 1, 1));
    }
    map->setPhysicalPort(QSharedPointer<PortMap::PhysicalPort>::create("p"));
    // With an empty text no part select is set, and the port bounds passed next to the map have to
    // tell which bits are meant.
    if (!select.isEmpty())
    {
        map->getPhysicalPort()->partSelect =
            QSharedPointer<PartSelect>::create(select.section(':', 0, 0), select.section(':', 1, 1));
    }
    return map;
}
}

void tst_VhdlObjects::alignment_data()
{
    QTest::addColumn<QString>("logical1");
    QTest::addColumn<QString>("select1");
    QTest::addColumn<QString>("port1");
    QTest::addColumn<QString>("logical2");
    QTest::addColumn<QString>("port2");
    QTest::addColumn<QString>("bounds");
    // The logical bits common to both sides are 3 to 0. On the first side logical bit 0 lies on
    // physical bit 8, so they are bits 8+3=11 down to 8+0=8; on the second they are 3 to 0.
    QTest::newRow("7..0 on 15..8 against 3..0") << "7:0" << "15:8" << "15:0" << "3:0" << "3:0" << "11:8 3:0";
    QTest::newRow("no logical ranges: physical bounds") << "" << "" << "7:0" << "" << "7:0" << "7:0 7:0";
    // Without logical ranges the port bounds are all there is to compare, and eight bits cannot be
    // laid on four.
    QTest::newRow("different widths without ranges") << "" << "" << "7:0" << "" << "3:0" << "misaligned";
    // Both ports are 3 to 0 and would match by their bounds, but logical bits 7 to 4 and 3 to 0
    // have none in common.
    QTest::newRow("left open: logical ranges apart") << "7:4" << "" << "3:0" << "3:0" << "3:0" << "misaligned";
}

void tst_VhdlObjects::alignment()
{
    QFETCH(QString, logical1);
    QFETCH(QString, select1);
    QFETCH(QString, port1);
    QFETCH(QString, logical2);
    QFETCH(QString, port2);
    QFETCH(QString, bounds);
    const QSharedPointer<ExpressionParser> parser = QSharedPointer<SystemVerilogExpressionParser>::create();
    const General::PortAlignment alignment = alignPortMaps(alignmentMap(logical1, select1),
        port1.section(':', 0, 0), port1.section(':', 1, 1), parser, alignmentMap(logical2, QString()),
        port2.section(':', 0, 0), port2.section(':', 1, 1), parser);
    // The four bounds are put into the result only when the maps align, so a misaligned row says
    // nothing about what they hold.
    const QString result = alignment.misaligned ? QString("misaligned") :
        alignment.firstLeft + ":" + alignment.firstRight + " " + alignment.secondLeft + ":" + alignment.secondRight;
    QCOMPARE(result, bounds);
}

// Mended: the width of the full 64-bit range, and a logical range that wide, overflowed.
void tst_VhdlObjects::arithmeticAtTheEndsOfTheIntegers()
{
    const qint64 lowest = std::numeric_limits<qint64>::min();
    const qint64 highest = std::numeric_limits<qint64>::max();
    QCOMPARE(vhdlBitCount(7, 0), qint64(8));
    // The count does not depend on the direction: -3 to 3 holds seven bits, zero included.
    QCOMPARE(vhdlBitCount(-3, 3), qint64(7));
    QCOMPARE(vhdlBitCount(highest, highest - 7), qint64(8));
    // The full range holds 2^64 bits, more than a qint64 can express, so the count stops at the
    // highest value. One bit fewer, as two lines below, is still too many.
    QCOMPARE(vhdlBitCount(highest, lowest), highest);
    QCOMPARE(vhdlBitCount(lowest, highest), highest);
    QCOMPARE(vhdlBitCount(highest - 1, lowest), highest);

    // A bit of a shifted port is written at its index; one that no index reaches, at the end.
    QCOMPARE(vhdlSliceText(highest, highest - 7, highest - 7, false), QString("(7 downto 0)"));
    // Indices are shifted by the third argument, so the check above gives 7 downto 0. Here the
    // shift would leave the range of qint64 downwards, and the lowest value is expected in its
    // place. Equal bounds are written as a single index.
    QCOMPARE(vhdlSliceText(lowest, lowest, highest - 7, false), QString("(%1)").arg(lowest));

    const QSharedPointer<ExpressionParser> parser = QSharedPointer<SystemVerilogExpressionParser>::create();
    // The logical range holds 2^64 bits against the eight of the part select. Wrapped round to a
    // small number, that width could pass as a fit.
    const General::PortAlignment alignment = alignPortMaps(
        alignmentMap("9223372036854775807:-9223372036854775808", "15:8"), "15", "0", parser,
        alignmentMap("3:0", QString()), "3", "0", parser);
    QVERIFY(alignment.misaligned);
}

void tst_VhdlObjects::declarationTakesTheGenericsOfTheView()
{
    QSharedPointer<Component> component = makeComponent();
    QSharedPointer<ComponentInstantiation> other = QSharedPointer<ComponentInstantiation>::create("other");
    // The two parameters share a name, and the declaration keeps its generics by name. One entry
    // remains, and the checks below expect the later value, 3.
    other->getModuleParameters()->append(makeParameter("DEPTH", "natural", "2"));
    other->getModuleParameters()->append(makeParameter("DEPTH", "natural", "3"));
    component->getComponentInstantiations()->append(other);
    QSharedPointer<View> view = QSharedPointer<View>::create("v");
    view->setComponentInstantiationRef("other");
    component->getViews()->append(view);

    // View "v" refers to the instantiation "other", so the WIDTH of the first instantiation must
    // not appear among the keys.
    const VhdlComponentDeclaration byView(component, "v");
    QCOMPARE(byView.generics().keys(), QStringList("DEPTH"));
    QCOMPARE(byView.generics().value("DEPTH")->getDefaultValue(), QString("3"));
    // With two instantiations and no view, nothing tells which one: no generics.
    QVERIFY(VhdlComponentDeclaration(component, "").generics().isEmpty());
}

void tst_VhdlObjects::declarationWritesGroupsAndSeparators()
{
    QSharedPointer<Component> component = makeComponent();
    component->setDescription("Part.");
    VhdlComponentDeclaration declaration(component, "");
    // The component's only instantiation declares the generics when no view names one.
    QCOMPARE(declaration.generics().keys(), QStringList("WIDTH"));
    // The phantom port gets the same answer as a name the component does not have, so callers
    // cannot tell the two apart.
    QCOMPARE(declaration.portType("ghost"), QString("undefined port"));
    QCOMPARE(declaration.portType("nothing"), QString("undefined port"));
    QCOMPARE(declaration.portLeftBound("nothing"), QString());

    for (const QSharedPointer<VhdlPort>& port : declaration.ports())
    {
        // Every port but x_free and y_free is commented out, which leaves two live ports in the
        // last group and none in the interface groups.
        port->setCommented(port->getName() != "x_free" && port->getName() != "y_free");
    }
    // A semicolon separates ports in VHDL and must not follow the last, so y_free goes without
    // one. The commented lines keep theirs, as they do not count for the syntax. Ghost is missing,
    // and the default of a_in is not written here.
    QCOMPARE(written([&declaration](QTextStream& stream) { declaration.write(stream); }), QString(
        "  -- Part.\n"
        "  -- IP-XACT VLNV: v:l:part:1.0\n"
        "  component part\n"
        "    generic (\n"
        "      WIDTH            : integer := 8\n"
        "    );\n"
        "    port (\n"
        "\n"
        "      -- Interface: alpha\n"
        "      -- First group.\n"
        "      -- z_free           : in std_logic;\n"
        "\n"
        "      -- Interface: Beta\n"
        "      -- a_in             : in std_logic;\n"
        "      -- b_out            : out std_logic;\n"
        "\n"
        "      -- These ports are not in any interface\n"
        "      x_free           : out std_logic;\n"
        "      y_free           : inout std_logic\n"
        "    );\n"
        "  end component;\n"));
}

void tst_VhdlObjects::declarationWithoutLivePortsHasNoPortClause()
{
    // No port is set live here, so the ports are in their initial, commented state.
    QSharedPointer<Component> component = makeComponent();
    VhdlComponentDeclaration declaration(component, "");
    const QString text = written([&declaration](QTextStream& stream) { declaration.write(stream); });
    // Comments alone would leave the parentheses of the clause empty, which VHDL does not allow,
    // so the whole clause has to go.
    QVERIFY(!text.contains("port ("));
    QVERIFY(text.contains("generic ("));
}

void tst_VhdlObjects::instanceReportsRepeatedMappings()
{
    // The instance gets the declaration as a bare pointer. Declaring it first keeps it alive until
    // after the instance is destroyed.
    VhdlComponentDeclaration declaration(makeComponent(), "");
    VhdlComponentInstance instance(nullptr, &declaration, "u1", "", "");
    // The spy records only signals sent after it was made, so it has to come before the first
    // mapping.
    QSignalSpy notices(&instance, &VhdlComponentInstance::noticeMessage);

    instance.addGenericMap("WIDTH", "8");
    instance.addGenericMap("WIDTH", "16");
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.at(0).at(0).toString(), QString("The instance part:u1 already contained generic mapping "
        "\"WIDTH => 8\" but \"WIDTH => 16\" replaced it."));

    instance.addPortMap(VhdlPortMap("a_in"), VhdlPortMap("first"));
    instance.addPortMap(VhdlPortMap("a_in"), VhdlPortMap("second"));
    // The repeated port mapping adds two notices to the one for the generic, one naming the old
    // association and one the new. A generic is replaced, while both associations of a port are
    // kept.
    QCOMPARE(notices.size(), 3);
    QCOMPARE(notices.at(1).at(0).toString(), QString("The instance part:u1 already contains mapping "
        "\"a_in => first\""));
    QCOMPARE(notices.at(2).at(0).toString(), QString("Instance part:u1 now has also port mapping "
        "\"a_in => second\""));
    // Of the two associations of a_in, the later one is expected first. The written instance
    // follows the same order and keeps the later one live.
    QCOMPARE(instance.portMap().values().first().getName(), QString("second"));
}

void tst_VhdlObjects::instanceMapsDefaultsAndCommentsRepeatedWholeAssociations()
{
    QSharedPointer<Component> component = makeComponent();
    VhdlComponentDeclaration declaration(component, "");
    VhdlComponentInstance lonely(nullptr, &declaration, "u0", "", "");
    // Without any mappings both map clauses are left out, down to the line end after the name, and
    // only the semicolon follows.
    QCOMPARE(written([&lonely](QTextStream& stream) { lonely.write(stream); }), QString(" u0 : part;\n"));

    VhdlComponentInstance instance(nullptr, &declaration, "u1", "", "An instance.");
    instance.addGenericMap("WIDTH", "4");
    instance.addGenericMap("DEPTH", "2");
    // The component declares WIDTH only. DEPTH is reported here and does not appear in the written
    // generic map below.
    QCOMPARE(instance.undeclaredGenerics(), QStringList("DEPTH"));
    instance.addPortMap(VhdlPortMap("x_free"), VhdlPortMap("s1"));
    instance.addPortMap(VhdlPortMap("x_free"), VhdlPortMap("s2"));
    // The explicit mappings are made first, and x_free keeps them. Of the other ports only a_in
    // has a default value, so it is the only one added; b_out, y_free and z_free do not appear in
    // the text.
    instance.useDefaultsForOtherPorts();
    // Connecting a whole port twice is not legal VHDL, so the earlier association to s1 is written
    // as a comment. The comma belongs after each live association but the last, hence none after
    // s2.
    QCOMPARE(written([&instance](QTextStream& stream) { instance.write(stream); }), QString(
        "    -- An instance.\n"
        " u1 : part\n"
        "    generic map (\n"
        "      WIDTH            => 4\n"
        "    )\n"
        "    port map (\n"
        "      a_in             => '1',\n"
        "      x_free           => s2\n"
        "      -- x_free           => s1\n"
        "    );\n"));
}

// This main function creates a QCoreApplication, so the tests run without a display. The .moc file
// has to be included after it because the class with Q_OBJECT is declared in a source file and not
// in a header.
QTEST_GUILESS_MAIN(tst_VhdlObjects)
#include "tst_VhdlObjects.moc"
