/*
 * Checks how Function filters its return type and how it is duplicated. The return type test runs
 * once per data row and tries a text on an object already set to void. The copying test fills one
 * source object, sends it through the copy constructor and then through assignment, and compares
 * the results with the source.
 */
#include <docmodel/component/Function.h>
#include <docmodel/component/FunctionArgument.h>

#include <docmodel/common/NameValuePair.h>

#include <QtTest>

class tst_Function : public QObject
{
    Q_OBJECT

private slots:
    void returnTypeTakesOnlyKnownTexts_data();
    void returnTypeTakesOnlyKnownTexts();
    void copiesShareNothing();
};

void tst_Function::returnTypeTakesOnlyKnownTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("int") << "int" << "int";
    QTest::newRow("void") << "void" << "void";
    QTest::newRow("empty clears") << "" << "";
    // Unknown text leaves the earlier value in place, so float yields the void set beforehand,
    // whereas the empty text is accepted and clears it.
    QTest::newRow("float ignored") << "float" << "void";
    QTest::newRow("case counts") << "Int" << "void";
}

void tst_Function::returnTypeTakesOnlyKnownTexts()
{
    QFETCH(QString, text);

    Function function;
    function.setReturnType("void");
    function.setReturnType(text);
    QTEST(function.getReturnType(), "expected");
}

void tst_Function::copiesShareNothing()
{
    Function source("main_c");
    source.setReplicate(true);
    source.setDisabled("0");
    source.setDisabledAttributes({ { "id", "d1" } });
    // The list mixes a derived argument, a plain pair and a null pointer; the copy is expected to
    // hold the first two and drop the null.
    QSharedPointer<FunctionArgument> typed(new FunctionArgument("count", "4"));
    typed->setAttributes({ { "dataType", "int" } });
    *source.getArguments() << typed << QSharedPointer<NameValuePair>(new NameValuePair("plain", "p"))
                           << QSharedPointer<NameValuePair>();
    source.getSourceFiles()->append(QSharedPointer<Function::SourceFile>(new Function::SourceFile("m.c", "cSource")));

    Function copy(source);
    QCOMPARE(copy.getArguments()->size(), 2);
    QSharedPointer<FunctionArgument> copied = copy.getArguments()->first().dynamicCast<FunctionArgument>();
    // The cast shows that the derived type survived copying, and the pointer comparison that a
    // separate object was made.
    QVERIFY(copied && copied != typed);
    QCOMPARE(copied->getAttributes().value("dataType"), QString("int"));
    copied->setValue("8");
    copy.getSourceFiles()->first()->fileType = "cppSource";

    QCOMPARE(typed->getValue(), QString("4"));
    QCOMPARE(source.getSourceFiles()->first()->fileType, QString("cSource"));

    Function target("other");
    // This argument has to vanish on assignment: two entries from the source remain, not three.
    target.getArguments()->append(QSharedPointer<NameValuePair>(new NameValuePair("x", "y")));
    target = source;
    QCOMPARE(target.getFileRef(), QString("main_c"));
    QVERIFY(target.getReplicate());
    QCOMPARE(target.getDisabled(), QString("0"));
    QCOMPARE(target.getDisabledAttributes().value("id"), QString("d1"));
    QCOMPARE(target.getArguments()->size(), 2);
    QCOMPARE(target.getArguments()->at(1)->name(), QString("plain"));
}

QTEST_GUILESS_MAIN(tst_Function)

#include "tst_Function.moc"
