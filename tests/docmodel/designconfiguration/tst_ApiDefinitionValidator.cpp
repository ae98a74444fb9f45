/*
 * Runs ApiDefinitionValidator over small API definitions and compares the messages word for word
 * and in order. A data row carries a function that changes a definition with no errors, so the row
 * shows only the defect it adds. messages() builds that definition, applies the change, collects
 * the messages and then checks that validate() agrees with them.
 */
#include <docmodel/designconfiguration/ApiDefinition.h>
#include <docmodel/designconfiguration/ApiDefinitionValidator.h>
#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>

#include <QtTest>

class tst_ApiDefinitionValidator : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls messages() once for each row added here; the _data suffix ties the two slots
    // together.
    void messages_data();
    void messages();
};

namespace
{
using Change = std::function<void(ApiDefinition&)>;

// The default return type keeps a function free of the missing type message, so a row asks for
// that message by passing an empty string.
QSharedPointer<ApiFunction> function(const QString& name, const QString& returnType = "void")
{
    QSharedPointer<ApiFunction> function(new ApiFunction());
    function->setName(name);
    function->setReturnValueType(returnType);
    return function;
}

QSharedPointer<ApiFunctionParameter> parameter(const QString& name, const QString& type)
{
    QSharedPointer<ApiFunctionParameter> parameter(new ApiFunctionParameter());
    parameter->setName(name);
    parameter->setType(type);
    return parameter;
}
}

// Lets a QVariant carry the std::function from a data row to QFETCH. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Change)

void tst_ApiDefinitionValidator::messages_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVector<QString>>("expected");

    QTest::newRow("sound definition") << Change([](ApiDefinition& d) { d.getFunctions()->append(function("f")); })
                                      << QVector<QString>();
    QTest::newRow("repeated data type: context quoted inside the quotes")
        << Change([](ApiDefinition& d) { d.setDataTypes({"t", "t"}); })
        << QVector<QString>({"Data type 't' defined multiple times in 'API definition 'v:l:n:1''"});
    QTest::newRow("incomplete COM reference")
        << Change([](ApiDefinition& d) { d.setComDefinitionRef(VLNV(VLNV::COMDEFINITION, "v", "", "n", "1")); })
        << QVector<QString>({"No library specified for vlnv within API definition 'v:l:n:1'"});
    // The second "f" is both a repeat and without a return type. The repeat is reported first,
    // then the function's own defect.
    QTest::newRow("repeated function, then its messages")
        << Change([](ApiDefinition& d) {
               d.getFunctions()->append(function("f"));
               d.getFunctions()->append(function("f", ""));
           })
        << QVector<QString>({"Function with name 'f' defined multiple times in API definition 'v:l:n:1'",
               "No return value type specified for API function 'f'"});
    // Messages follow the parameter order. The second "p" gives two, first the repeat and then the
    // missing type; the unnamed third one comes last. The nameless function is quoted as ''.
    QTest::newRow("function and parameter messages")
        << Change([](ApiDefinition& d) {
               const auto f = function("");
               f->addParam(parameter("p", "int"));
               f->addParam(parameter("p", ""));
               f->addParam(parameter("", "int"));
               d.getFunctions()->append(f);
           })
        << QVector<QString>({"No name specified for an API function in API definition 'v:l:n:1'",
               "Multiple definitions of function parameter 'p' in API function ''",
               "No type specified for function parameter 'p'",
               "No name specified for a function parameter in API function ''"});
    // An incomplete VLNV cannot serve as a label, so both messages say "the containing API
    // definition" instead of quoting v:l:n.
    QTest::newRow("without version the context stays general")
        << Change([](ApiDefinition& d) {
               d.setVlnv(VLNV(VLNV::APIDEFINITION, "v", "l", "n", ""));
               d.getFunctions()->append(function(""));
           })
        << QVector<QString>({"No version specified for vlnv within the containing API definition",
               "No name specified for an API function in the containing API definition"});
}

void tst_ApiDefinitionValidator::messages()
{
    QFETCH(Change, change);
    QFETCH(QVector<QString>, expected);

    // These four texts form the 'v:l:n:1' quoted in the expected messages.
    QSharedPointer<ApiDefinition> definition(new ApiDefinition(VLNV(VLNV::APIDEFINITION, "v", "l", "n", "1")));
    change(*definition);

    const ApiDefinitionValidator validator;
    QVector<QString> errors;
    validator.findErrorsIn(errors, definition);
    // Comparing the whole vector also fails on an extra message or a changed order.
    QCOMPARE(errors, expected);
    QCOMPARE(validator.validate(definition), expected.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ApiDefinitionValidator)
#include "tst_ApiDefinitionValidator.moc"
