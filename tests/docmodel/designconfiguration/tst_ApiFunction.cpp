/*
 * Checks ApiFunction's tool tip text, its parameter list and its copies, along with the copies and
 * data type list of ApiDefinition. Most tests start from sendFunction(), a function with two
 * described parameters. The copy tests compare pointers to prove that nothing is shared, and the
 * definition test also changes the source afterwards to see that the assigned copy stays as it
 * was.
 */
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>

#include <QtTest>

class tst_ApiFunction : public QObject
{
    Q_OBJECT

private slots:
    void toolTip_data();
    void toolTip();
    void addAndRemoveParams();
    void copiesAreDeep();
    void definitionCopiesAreDeep();
    void dataTypes();
};

namespace
{
QSharedPointer<ApiFunctionParameter> parameter(const QString& name, const QString& type,
    const QString& description = QString())
{
    QSharedPointer<ApiFunctionParameter> parameter(new ApiFunctionParameter());
    parameter->setName(name);
    parameter->setType(type);
    parameter->setDescription(description);
    return parameter;
}

// The expected tool tips and the copy checks depend on these texts and on the order h, size.
ApiFunction sendFunction()
{
    ApiFunction function;
    function.setName("send");
    function.setReturnValueType("int");
    function.setDescription("Sends data");
    function.addParam(parameter("h", "handle_t", "the target"));
    function.addParam(parameter("size", "size_t", "bytes"));
    return function;
}
}

void tst_ApiFunction::toolTip_data()
{
    QTest::addColumn<int>("paramIndex");
    QTest::addColumn<QString>("expected");

    const QString head = "<p style='white-space:pre'>int send(";
    // The index selects the parameter set in bold and the description put after "Parameter:".
    // Index 0 marks h and shows "the target".
    QTest::newRow("first parameter") << 0
                                     << head + "<b>handle_t h</b>, size_t size)<br>Sends data"
                                               "<br><b>Parameter:</b> the target";
    QTest::newRow("last parameter") << 1
                                    << head + "handle_t h, <b>size_t size</b>)<br>Sends data"
                                              "<br><b>Parameter:</b> bytes";
    // With two parameters, 2 is just past the end. The signature is still written, but without
    // bold text or a parameter line.
    QTest::newRow("index equal to count") << 2 << head + "handle_t h, size_t size)<br>Sends data";
    QTest::newRow("negative index") << -1 << head + "handle_t h, size_t size)<br>Sends data";
}

void tst_ApiFunction::toolTip()
{
    QFETCH(int, paramIndex);
    QFETCH(QString, expected);

    // Text already in the output argument must be replaced, not added to.
    QString text = "old text";
    sendFunction().generateToolTipText(paramIndex, text);
    QCOMPARE(text, expected);
}

void tst_ApiFunction::addAndRemoveParams()
{
    ApiFunction function;
    QString text;
    function.setName("f");
    function.setDescription("a < b");
    // Index 0 is out of range here, as there are no parameters yet. The description is escaped, so
    // "<" becomes "&lt;" and cannot start a tag, and a function with no return type set shows
    // void.
    function.generateToolTipText(0, text);
    QCOMPARE(text, QString("<p style='white-space:pre'>void f()<br>a &lt; b"));

    // The list grows as b; then a, b; then a, b, c; then a, b, c, d. An index of -1 or one past
    // the end, such as 10, appends.
    function.addParam(parameter("b", "int"));
    function.addParam(parameter("a", "int"), 0);
    function.addParam(parameter("c", "int"), -1);
    function.addParam(parameter("d", "int"), 10);
    QCOMPARE(function.getParamCount(), 4);
    QCOMPARE(function.getParam(0)->name(), QString("a"));
    QCOMPARE(function.getParam(3)->name(), QString("d"));

    // Index 4 equals the count and -1 is below the range; both calls must leave the list alone.
    function.removeParam(4);
    function.removeParam(-1);
    QCOMPARE(function.getParamCount(), 4);
    // Removing b at index 1 moves c from index 2 into its place.
    function.removeParam(1);
    QCOMPARE(function.getParam(1)->name(), QString("c"));
}

void tst_ApiFunction::copiesAreDeep()
{
    const ApiFunction source = sendFunction();
    ApiFunction assigned;
    // Assignment must drop this parameter: the count checked below is 2, where adding to the list
    // would give 3.
    assigned.addParam(parameter("old", "int"));
    assigned = source;
    const ApiFunction copied(source);

    // The cast gives both pointers the same type, which the braced list needs for its element type
    // to be deduced.
    for (const ApiFunction* copy : {static_cast<const ApiFunction*>(&assigned), &copied})
    {
        QCOMPARE(copy->getParamCount(), 2);
        // Shared pointers compare by address, so this shows that the parameter object itself was
        // duplicated.
        QVERIFY(copy->getParam(0) != source.getParam(0));
        QCOMPARE(copy->getParam(0)->name(), QString("h"));
    }
}

void tst_ApiFunction::definitionCopiesAreDeep()
{
    ApiDefinition source(VLNV(VLNV::APIDEFINITION, "v", "l", "n", "1"));
    source.setLanguage("C");
    source.setComDefinitionRef(VLNV(VLNV::COMDEFINITION, "v", "l", "c", "1"));
    source.setDataTypes({"t"});
    source.getFunctions()->append(QSharedPointer<ApiFunction>(new ApiFunction(sendFunction())));

    ApiDefinition assigned;
    assigned = source;
    const auto clone = source.clone().dynamicCast<ApiDefinition>();
    for (const ApiDefinition* copy : {static_cast<const ApiDefinition*>(&assigned), static_cast<const ApiDefinition*>(clone.data())})
    {
        QCOMPARE(copy->getLanguage(), QString("C"));
        QCOMPARE(copy->getComDefinitionRef(), source.getComDefinitionRef());
        // The getters return pointers to the lists, so these checks compare the identity of the
        // lists, and the next but one that of the function inside.
        QVERIFY(copy->getDataTypes() != source.getDataTypes());
        QVERIFY(copy->getFunctions() != source.getFunctions());
        QVERIFY(copy->getFunctions()->at(0) != source.getFunctions()->at(0));
    }
    // If the assigned copy shared a list with the source, it would now hold "later" or have lost
    // its function.
    source.addDataType("later");
    source.removeFunctions();
    QCOMPARE(*assigned.getDataTypes(), QStringList({"t"}));
    QCOMPARE(assigned.getFunctions()->size(), 1);
}

void tst_ApiFunction::dataTypes()
{
    ApiDefinition definition;
    definition.addDataType("t");
    // Adding a text already present changes nothing, while "T" is kept because the comparison
    // respects case.
    definition.addDataType("t");
    definition.addDataType("T");
    QCOMPARE(*definition.getDataTypes(), QStringList({"t", "T"}));

    // Setting the whole list keeps repeats, unlike adding one by one. Removal takes only the first
    // match, so a, b, a becomes b, a.
    definition.setDataTypes({"a", "b", "a"});
    definition.removeDataType("a");
    QCOMPARE(*definition.getDataTypes(), QStringList({"b", "a"}));
}

QTEST_GUILESS_MAIN(tst_ApiFunction)
#include "tst_ApiFunction.moc"
