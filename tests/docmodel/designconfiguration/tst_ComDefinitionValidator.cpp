/*
 * Feeds small variations of one valid COM definition to ComDefinitionValidator and compares the
 * messages word for word and in order. Each data row carries a function that alters the definition
 * v:l:n:1 and the messages expected afterwards. The slot messages builds a fresh definition per
 * row, applies the function, collects the errors and then requires validate to be true exactly
 * when none are expected.
 */
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComDefinitionValidator.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QtTest>

class tst_ComDefinitionValidator : public QObject
{
    Q_OBJECT

private slots:
    void messages_data();
    void messages();
};

namespace
{
using Change = std::function<void(ComDefinition&)>;

QSharedPointer<ComProperty> makeProperty(const QString& name, const QString& type)
{
    QSharedPointer<ComProperty> property(new ComProperty());
    property->setName(name);
    property->setType(type);
    return property;
}
}

// A QTest column needs the std::function type known to Qt's meta-type system; the macro has to
// stand at global scope, ahead of the first use as a column.
Q_DECLARE_METATYPE(Change)

void tst_ComDefinitionValidator::messages_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QVector<QString>>("expected");

    QTest::newRow("sound definition") << Change([](ComDefinition&) {}) << QVector<QString>();
    // Of the three a entries the first is accepted and each later one is reported, which makes two
    // messages; b is unique.
    QTest::newRow("repeated transfer type, once per repetition")
        << Change([](ComDefinition& d) { d.setTransferTypes({"a", "b", "a", "a"}); })
        << QVector<QString>({"Data type 'a' defined multiple times in 'COM definition 'v:l:n:1''",
               "Data type 'a' defined multiple times in 'COM definition 'v:l:n:1''"});
    QTest::newRow("transfer types differing in case")
        << Change([](ComDefinition& d) { d.setTransferTypes({"a", "A"}); }) << QVector<QString>();
    // The second p lacks a type: its duplicate message comes first, then the missing type.
    QTest::newRow("repeated property, then its own messages")
        << Change([](ComDefinition& d) {
               d.addProperty(makeProperty("p", "int"));
               d.addProperty(makeProperty("p", ""));
           })
        << QVector<QString>({"Property 'p' defined multiple times in COM definition 'v:l:n:1'",
               "No type specified for COM property 'p'"});
    QTest::newRow("unnamed property")
        << Change([](ComDefinition& d) { d.addProperty(makeProperty("", "int")); })
        << QVector<QString>({"No name specified for a COM property in COM definition 'v:l:n:1'"});
    QTest::newRow("without version the context stays general")
        << Change([](ComDefinition& d) {
               // With an incomplete VLNV the later message does not name the definition but falls
               // back to the general wording.
               d.setVlnv(VLNV(VLNV::COMDEFINITION, "v", "l", "n", ""));
               d.addProperty(makeProperty("", "int"));
           })
        << QVector<QString>({"No version specified for vlnv within the containing COM definition",
               "No name specified for a COM property in the containing COM definition"});
}

void tst_ComDefinitionValidator::messages()
{
    QFETCH(Change, change);
    QFETCH(QVector<QString>, expected);

    QSharedPointer<ComDefinition> definition(new ComDefinition(VLNV(VLNV::COMDEFINITION, "v", "l", "n", "1")));
    change(*definition);

    const ComDefinitionValidator validator;
    QVector<QString> errors;
    validator.findErrorsIn(errors, definition);
    QCOMPARE(errors, expected);
    QCOMPARE(validator.validate(definition), expected.isEmpty());
}

QTEST_GUILESS_MAIN(tst_ComDefinitionValidator)
#include "tst_ComDefinitionValidator.moc"
