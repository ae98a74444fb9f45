/*
 * Feeds source text to one completion matcher and compares its offers, the index where the offered
 * word starts and the parameter hint with expected values. The matcher is filled once with two API
 * definitions and a component, and the tests share it, so the expected offers depend on that data.
 * Outside a call the matcher offers type and function names; inside one it offers values taken
 * from the component's interfaces. fillCompletions also leaves a state behind by which canComplete
 * judges later text, so the tests call the two in that order.
 */
#include <definitioneditors/CSourceContentMatcher.h>

#include <docmodel/component/Component.h>
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ComInterface.h>

#include <QListWidget>
#include <QtTest>

namespace
{
// One parameter as plain values, so that initTestCase can list a function's parameters in place.
struct ParameterSpec
{
    QString name;
    QString type;
    // Name of the interface property that supplies the values; "Name" stands for the interface's
    // own name, and an empty string means that nothing is offered.
    QString source;
    DirectionTypes::Direction direction;
    QString transferType;
    // Index, within the same function, of the argument that names the interface to read from; -1
    // when the parameter depends on none.
    int dependsOn;
};

ParameterSpec spec(const QString& name, const QString& type, const QString& source,
    DirectionTypes::Direction direction = DirectionTypes::DIRECTION_INVALID, const QString& transferType = QString(),
    int dependsOn = -1)
{
    return ParameterSpec{name, type, source, direction, transferType, dependsOn};
}

QSharedPointer<ApiFunction> function(const QString& name, const QList<ParameterSpec>& parameters)
{
    auto apiFunction = QSharedPointer<ApiFunction>::create();
    apiFunction->setName(name);
    for (const ParameterSpec& spec : parameters)
    {
        auto parameter = QSharedPointer<ApiFunctionParameter>::create();
        parameter->setName(spec.name);
        parameter->setType(spec.type);
        parameter->setContentSource(spec.source);
        parameter->setComDirection(spec.direction);
        parameter->setComTransferType(spec.transferType);
        parameter->setDependentParameterIndex(spec.dependsOn);
        apiFunction->addParam(parameter);
    }
    return apiFunction;
}

QSharedPointer<ApiDefinition> definition(const QString& name, const QStringList& dataTypes,
    const QList<QSharedPointer<ApiFunction>>& functions)
{
    auto api = QSharedPointer<ApiDefinition>::create(VLNV(VLNV::APIDEFINITION, "corvena.org", "sw", name, "1.0"));
    api->setDataTypes(dataTypes);
    // getFunctions gives access to the definition's own list, so appending here changes the
    // definition itself.
    api->getFunctions()->append(functions);
    return api;
}

QSharedPointer<ComInterface> comInterface(const QString& name, DirectionTypes::Direction direction,
    const QString& transferType, const QString& node, const QString& port)
{
    auto com = QSharedPointer<ComInterface>::create();
    com->setName(name);
    com->setDirection(direction);
    com->setTransferType(transferType);
    // These two keys are what a parameter's content source refers to: a parameter with the source
    // "node_id" is offered the node values.
    com->setPropertyValues({{"node_id", node}, {"port_id", port}});
    return com;
}

// Keeps the row order, so comparing the result also checks how the offers are sorted.
QStringList texts(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
    {
        items.append(list.item(row)->text());
    }
    return items;
}
}

// The offers of C source completion for the text before the cursor.
class tst_CSourceContentMatcher : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void offers_data();
    void offers();
    void offersKeepTheirIcons();
    void canCompleteKeepsTheKind_data();
    void canCompleteKeepsTheKind();
    void splitArguments_data();
    void splitArguments();

private:
    // Holds the definitions and the component for all tests, and also the kind of the last
    // completion. A test of canComplete must therefore call fillCompletions itself first.
    CSourceContentMatcher matcher_;
};

// Changing a name, direction, transfer type or property here changes the expected rows of
// offers_data.
void tst_CSourceContentMatcher::initTestCase()
{
    using namespace DirectionTypes;
    // An invalid direction and the transfer type "any" exclude no interface, so all four names are
    // offered.
    const ParameterSpec port = spec("port", "port_t*", "Name", DIRECTION_INVALID, "any");
    // Only ctrl is both OUT and "packet" among the interfaces with a set transfer type: data fails
    // on the direction and nav on the type. The offer is its node, "1".
    const ParameterSpec node = spec("node", "int", "node_id", OUT, "packet");
    // Depends on argument 0, so its value comes from the interface named there: ctrl gives "10".
    const ParameterSpec portId = spec("id", "int", "port_id", DIRECTION_INVALID, QString(), 0);
    // The function close_port depends on index 5 although it has a single parameter, which tests
    // an index out of range. The types "port" and "port_t" test a word that is complete and still
    // the beginning of another.
    matcher_.addApiDefinition(definition("mcapi", {"port_t", "Packet", "port"},
        {function("open_port", {port, node, portId}), function("open_node", {spec("node", "int", "node_id")}),
            function("send", {spec("port", "port_t*", "Name", OUT, "packet"), spec("data", "char*", QString())}),
            function("close_port", {spec("id", "int", "port_id", DIRECTION_INVALID, QString(), 5)}),
            function("write", {spec("data", "char*", QString())})}));
    // A later definition's function of the same name is the one completed.
    matcher_.addApiDefinition(definition("override", {}, {function("send", {spec("x", "int", "Name", IN)})}));

    auto component = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "sw", "app", "1.0"));
    // The interfaces ctrl and debug share node "1", which lets a test see that equal values are
    // listed once.
    component->setComInterfaces({comInterface("ctrl", OUT, "packet", "1", "10"),
        comInterface("data", IN, "packet", "2", "20"), comInterface("debug", INOUT, QString(), "1", "30"),
        comInterface("nav", OUT, "stream", "3", "40")});
    matcher_.setComponent(component);
}

void tst_CSourceContentMatcher::offers_data()
{
    QTest::addColumn<QString>("text");
    // 2 marks rows that offer names, 1 rows that offer argument values and 0 rows with nothing to
    // complete. The test itself only tells 0 from the rest.
    QTest::addColumn<int>("kind");
    // Where the word or argument being typed begins: in "x = op" the word starts at 4. It is -1
    // where there is no word at all.
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<QStringList>("offers");
    QTest::addColumn<QString>("hintedParameter");
    // Index just after the call's opening parenthesis, hence 10 for "open_port(" whichever
    // argument is being typed.
    QTest::addColumn<int>("hintIndex");

    const int none = -1;
    QTest::newRow("names by prefix, sorted") << "x = op" << 2 << 4 << QStringList{"open_node", "open_port"}
        << QString() << none;
    QTest::newRow("letter case ignored, upper case first") << "P" << 2 << 0
        << QStringList{"Packet", "port", "port_t"} << QString() << none;
    // The list still holds the word, but the answer is false because accepting the sole candidate
    // would change nothing.
    QTest::newRow("the only candidate typed out") << "x = open_port" << 0 << 4 << QStringList{"open_port"}
        << QString() << none;
    QTest::newRow("typed out with a longer candidate") << "port" << 2 << 0 << QStringList{"port", "port_t"}
        << QString() << none;
    QTest::newRow("no candidate") << "x = zz" << 0 << 4 << QStringList() << QString() << none;
    QTest::newRow("empty text") << "" << 0 << none << QStringList() << QString() << none;
    QTest::newRow("a line break ends the word") << "op\n" << 0 << none << QStringList() << QString() << none;
    QTest::newRow("a closed call before") << "f(x); open_" << 2 << 6 << QStringList{"open_node", "open_port"}
        << QString() << none;

    QTest::newRow("first argument: pointers take the address") << "open_port(" << 1 << 10
        << QStringList{"&ctrl", "&data", "&debug", "&nav"} << "port_t* port" << 10;
    QTest::newRow("typed ampersand and letter") << "open_port(&d" << 1 << 10 << QStringList{"&data", "&debug"}
        << "port_t* port" << 10;
    // The ampersand is part of the offered text, so "d" is no beginning of "&data". The hint is
    // shown even so.
    QTest::newRow("letter without ampersand") << "open_port(d" << 0 << 10 << QStringList() << "port_t* port" << 10;
    // Unlike a name typed out in full, an argument that equals its sole candidate still counts as
    // completable.
    QTest::newRow("unfinished argument is the current one") << "open_port(&ctrl" << 1 << 10
        << QStringList{"&ctrl"} << "port_t* port" << 10;
    QTest::newRow("call over lines") << "y;\nopen_port(\n    &c" << 1 << 18 << QStringList{"&ctrl"} << "port_t* port"
        << 13;
    QTest::newRow("second argument: property of fitting interfaces") << "open_port(a, " << 1 << 13
        << QStringList{"1"} << "int node" << 10;
    // The ampersand does not keep the first argument from naming ctrl, whose port_id is "10".
    QTest::newRow("dependent: the interface the first argument named") << "open_port(&ctrl, 1, " << 1 << 20
        << QStringList{"10"} << "int id" << 10;
    QTest::newRow("dependent on a name no interface has") << "open_port(&ghost, 1, " << 0 << 21
        << QStringList() << "int id" << 10;
    QTest::newRow("dependent index past the parameters") << "close_port(" << 0 << 11 << QStringList()
        << "int id" << 11;
    QTest::newRow("no source offers nothing") << "write(" << 0 << 6 << QStringList() << "char* data" << 6;
    // The later send has one parameter, so a second argument gets neither offer nor hint, though
    // the earlier definition had one.
    QTest::newRow("the later definition's parameter count") << "send(&ctrl, " << 0 << 12 << QStringList()
        << QString() << none;
    // The parameter is an int, so the name comes without an ampersand. It asks for IN, which data
    // has; debug is INOUT and is left out.
    QTest::newRow("the later definition's function") << "send(" << 1 << 5 << QStringList{"data"} << "int x" << 5;
    QTest::newRow("all arguments given") << "open_node(1, " << 0 << 13 << QStringList() << QString() << none;
    QTest::newRow("same value listed once") << "open_node(" << 1 << 10 << QStringList{"1", "2", "3"}
        << "int node" << 10;
    // Outside a call "op" would offer two functions. Inside parentheses names are not offered,
    // even when the function is unknown.
    QTest::newRow("unknown function: not even names") << "unknown(op" << 0 << 8 << QStringList() << QString()
        << none;
    QTest::newRow("nested call: the inner one") << "open_port(open_node(" << 1 << 20
        << QStringList{"1", "2", "3"} << "int node" << 20;
    QTest::newRow("unbalanced parentheses") << "open_port(a))(" << 0 << none << QStringList() << QString()
        << none;
    QTest::newRow("argument after a closed inner call") << "open_port(open_node(1), " << 0 << none
        << QStringList() << QString() << none;
}

void tst_CSourceContentMatcher::offers()
{
    QFETCH(QString, text);
    QFETCH(int, kind);
    QFETCH(QString, hintedParameter);
    QFETCH(int, hintIndex);

    QListWidget list;
    int startIndex = -1;
    // Starts with a text that no row expects, so a row without a hint passes only if
    // fillCompletions clears it.
    QString hint = QStringLiteral("stale");
    int shownHintIndex = -1;
    QCOMPARE(matcher_.fillCompletions(text, list, startIndex, hint, shownHintIndex), kind != 0);
    QTEST(startIndex, "startIndex");
    QTEST(texts(list), "offers");
    QCOMPARE(shownHintIndex, hintIndex);
    if (hintedParameter.isEmpty())
    {
        QVERIFY(hint.isEmpty());
    }
    else
    {
        // The bold part marks the current parameter; the rest of the hint is left unchecked.
        QVERIFY2(hint.contains("<b>" + hintedParameter + "</b>"), qPrintable(hint));
    }
    // Asked about the very text just filled, canComplete must give the same answer as
    // fillCompletions.
    QCOMPARE(matcher_.canComplete(text), kind != 0);
}

void tst_CSourceContentMatcher::offersKeepTheirIcons()
{
    QListWidget list;
    int startIndex = -1;
    QString hint;
    int hintIndex = -1;
    QVERIFY(matcher_.fillCompletions("po", list, startIndex, hint, hintIndex));
    QCOMPARE(texts(list), QStringList({"port", "port_t"}));
    const QIcon type(QStringLiteral(":icons/common/graphics/mcapi-type.png"));
    // Without the resource both images below could be empty and compare equal.
    QVERIFY(!type.isNull());
    QCOMPARE(list.item(0)->icon().pixmap(16).toImage(), type.pixmap(16).toImage());

    // After this, item 0 can only come from the second fill.
    list.clear();
    QVERIFY(matcher_.fillCompletions("open_node(", list, startIndex, hint, hintIndex));
    const QIcon endpoint(QStringLiteral(":icons/common/graphics/mcapi-endpoint.png"));
    QCOMPARE(list.item(0)->icon().pixmap(16).toImage(), endpoint.pixmap(16).toImage());
}

// The text in "filled" sets the kind of completion, then "typed" is judged against it: "op" to
// "ope" stays a name, while "op(" begins an argument.
void tst_CSourceContentMatcher::canCompleteKeepsTheKind_data()
{
    QTest::addColumn<QString>("filled");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("stillMatches");

    QTest::newRow("a name goes on") << "op" << "ope" << true;
    QTest::newRow("a call starts") << "op" << "op(" << false;
    QTest::newRow("a blank ends the name") << "op" << "op " << false;
    QTest::newRow("an argument goes on") << "open_port(&" << "open_port(&c" << true;
    QTest::newRow("the call closes") << "open_port(&" << "open_port(&)" << false;
    QTest::newRow("nothing was offered") << "zz" << "zzz" << false;
}

void tst_CSourceContentMatcher::canCompleteKeepsTheKind()
{
    QFETCH(QString, filled);
    QFETCH(QString, typed);

    QListWidget list;
    int startIndex = -1;
    QString hint;
    int hintIndex = -1;
    // The result is ignored because the last row fills with a text that has no offers.
    matcher_.fillCompletions(filled, list, startIndex, hint, hintIndex);
    QTEST(matcher_.canComplete(typed), "stillMatches");
}

// Only arguments closed by a comma are returned, so their count is the index of the one being
// typed: "a, b" gives one entry, and b is argument 1.
void tst_CSourceContentMatcher::splitArguments_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("arguments");

    QTest::newRow("none") << "" << QStringList();
    QTest::newRow("one being typed") << "a" << QStringList();
    QTest::newRow("one closed") << "a, " << QStringList{"a"};
    QTest::newRow("second being typed") << "a, b" << QStringList{"a"};
    QTest::newRow("leading ampersand left out") << "&x, y, " << QStringList{"x", "y"};
    // Blanks before an argument are dropped, but those between it and its comma stay: "a , b,"
    // gives "a " and "b".
    QTest::newRow("trailing blank kept") << "a , b," << QStringList{"a ", "b"};
}

void tst_CSourceContentMatcher::splitArguments()
{
    QFETCH(QString, text);
    QTEST(CSourceContentMatcher::splitArguments(text), "arguments");
}

// The list widgets and icons need an application object, which this macro creates before it runs
// the tests.
QTEST_MAIN(tst_CSourceContentMatcher)
#include "tst_CSourceContentMatcher.moc"
