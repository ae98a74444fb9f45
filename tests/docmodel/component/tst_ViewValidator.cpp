/*
 * Checks ViewValidator from two sides on the same view: validate() gives a yes or no,
 * findErrorsIn() gives the messages, and both have to match the table. A data row holds plain
 * values, from which the validate() slot builds a View. The validator gets a test expression
 * parser and a model that the references are looked up in. Two further tests deal with the model
 * itself, once null and once replaced after construction.
 */
#include "TestExpressionParser.h"

#include <docmodel/component/ViewValidator.h>

#include <QtTest>

// Validity of views and the messages for their faults, in the order they are reported.
class tst_ViewValidator : public QObject
{
    Q_OBJECT

private slots:
    void validate_data();
    void validate();
    void withoutModelReferencesFail();
    void componentChangeReplacesModel();

private:
    // Builds a new model on each call, with one instantiation of each kind, named "rtl", "design"
    // and "config". The reference rows of the table depend on these names.
    static QSharedPointer<Model> model();
};

namespace
{
// Plain values for the three parts of an environment identifier, so that table rows can be written
// as brace lists. The validate() slot turns each one into a View::EnvironmentIdentifier.
struct Identifier
{
    QString language;
    QString tool;
    QString vendorSpecific;
};
}
// The test table stores its cells as metatypes, so the list type has to be declared as one. The
// macro must stand at global scope, after Identifier is defined.
Q_DECLARE_METATYPE(QList<Identifier>)

QSharedPointer<Model> tst_ViewValidator::model()
{
    auto result = QSharedPointer<Model>::create();
    result->getComponentInstantiations()->append(QSharedPointer<ComponentInstantiation>::create(QStringLiteral("rtl")));
    result->getDesignInstantiations()->append(QSharedPointer<DesignInstantiation>::create(QStringLiteral("design")));
    result->getDesignConfigurationInstantiations()->append(
        QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("config")));
    return result;
}

void tst_ViewValidator::validate_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("isPresent");
    QTest::addColumn<QList<Identifier>>("identifiers");
    // Holds exactly three entries, in the order component, design and design configuration
    // instantiation. The test reads them by index, so a shorter list would run past its end.
    QTest::addColumn<QStringList>("references");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QStringList>("messages");

    // An empty reference counts as not given, so it is valid although the model has no
    // instantiation with an empty name.
    const QStringList noReferences{"", "", ""};

    QTest::newRow("plain view") << "v" << "" << QList<Identifier>() << noReferences << true << QStringList();
    // The name goes into the message as it is, so its three blanks stand between the two blanks of
    // the text itself. "component c" is the context that the test passes to findErrorsIn().
    QTest::newRow("blank name") << "   " << "" << QList<Identifier>() << noReferences << false
        << QStringList{"Invalid name specified for view     within component c"};
    // The presence is an expression and is judged by its value: 2-1 gives 1 and passes, while 1+1
    // gives 2 and fails. The message quotes the expression, not the value.
    QTest::newRow("presence 1") << "v" << "2-1" << QList<Identifier>() << noReferences << true << QStringList();
    QTest::newRow("presence 0") << "v" << "0" << QList<Identifier>() << noReferences << true << QStringList();
    QTest::newRow("presence 2") << "v" << "1+1" << QList<Identifier>() << noReferences << false
        << QStringList{"The presence 1+1 is invalid in view v"};
    QTest::newRow("negative presence") << "v" << "-1" << QList<Identifier>() << noReferences << false
        << QStringList{"The presence -1 is invalid in view v"};
    // Empty parts are allowed, and letters, digits, "_", "+", "*" and "." may appear within a
    // part.
    QTest::newRow("identifier with empty parts") << "v" << ""
        << QList<Identifier>{{"verilog", "", ""}, {"a_1+*.", "Tool", "x"}} << noReferences << true << QStringList();
    // One bad part makes its whole identifier bad, and the message shows all three parts joined by
    // colons. The valid "ok" between them and the start of the list adds no message.
    QTest::newRow("identifier parts with blank and hyphen") << "v" << ""
        << QList<Identifier>{{"ok", "", ""}, {"my tool", "", ""}, {"", "", "a-b"}} << noReferences << false
        << QStringList{"The env identifier my tool:: is invalid in view v",
                       "The env identifier ::a-b is invalid in view v"};
    QTest::newRow("existing references") << "v" << "" << QList<Identifier>()
        << QStringList{"rtl", "design", "config"} << true << QStringList();
    // Names are matched with regard to case: "RTL" is missing although the model has "rtl".
    QTest::newRow("missing references") << "v" << "" << QList<Identifier>()
        << QStringList{"RTL", "nodesign", "noconfig"} << false
        << QStringList{"Referring non-existing component instantiation RTL in view v",
                       "Referring non-existing design instantiation nodesign in view v",
                       "Referring non-existing design configuration instantiation noconfig in view v"};
    // A fault does not end the search: name, presence, identifiers and references are all
    // reported, in this order. The name is empty here, so the messages end in a blank or have two
    // in a row.
    QTest::newRow("every fault in order") << "" << "7" << QList<Identifier>{{"a b", "", ""}}
        << QStringList{"x", "", ""} << false
        << QStringList{"Invalid name specified for view  within component c", "The presence 7 is invalid in view ",
                       "The env identifier a b:: is invalid in view ",
                       "Referring non-existing component instantiation x in view "};
}

void tst_ViewValidator::validate()
{
    QFETCH(QString, name);
    QFETCH(QString, isPresent);
    QFETCH(QList<Identifier>, identifiers);
    QFETCH(QStringList, references);
    QFETCH(bool, valid);
    QFETCH(QStringList, messages);

    auto view = QSharedPointer<View>::create(name);
    view->setIsPresent(isPresent);
    for (const Identifier& part : identifiers)
    {
        auto identifier = QSharedPointer<View::EnvironmentIdentifier>::create();
        identifier->language = part.language;
        identifier->tool = part.tool;
        identifier->vendorSpecific = part.vendorSpecific;
        view->addEnvIdentifier(identifier);
    }
    view->setComponentInstantiationRef(references.at(0));
    view->setDesignInstantiationRef(references.at(1));
    view->setDesignConfigurationInstantiationRef(references.at(2));

    ViewValidator validator(QSharedPointer<TestExpressionParser>::create(), model());
    QCOMPARE(validator.validate(view), valid);

    // Starts empty, so the comparison below covers the exact number and order of the messages.
    QVector<QString> errors;
    validator.findErrorsIn(errors, view, QStringLiteral("component c"));
    QCOMPARE(QStringList(errors.toList()), messages);
}

void tst_ViewValidator::withoutModelReferencesFail()
{
    auto view = QSharedPointer<View>::create(QStringLiteral("v"));
    ViewValidator validator(QSharedPointer<TestExpressionParser>::create(), nullptr);
    // A view without references is valid even when there is no model to look in.
    QVERIFY(validator.validate(view));

    view->setDesignInstantiationRef(QStringLiteral("design"));
    QVERIFY(!validator.validate(view));
    // With a null model a given design reference is reported just like a name that the model does
    // not have.
    QVector<QString> errors;
    validator.findErrorsIn(errors, view, QStringLiteral("c"));
    QCOMPARE(errors, QVector<QString>{"Referring non-existing design instantiation design in view v"});
}

void tst_ViewValidator::componentChangeReplacesModel()
{
    auto view = QSharedPointer<View>::create(QStringLiteral("v"));
    view->setComponentInstantiationRef(QStringLiteral("rtl"));

    // Starts with a model that has no instantiations, so "rtl" cannot be found. After the change
    // the same validator has to accept the same view, which shows that the lookup uses the new
    // model.
    ViewValidator validator(QSharedPointer<TestExpressionParser>::create(), QSharedPointer<Model>::create());
    QVERIFY(!validator.validate(view));
    validator.componentChange(model());
    QVERIFY(validator.validate(view));
}

QTEST_GUILESS_MAIN(tst_ViewValidator)

#include "tst_ViewValidator.moc"
