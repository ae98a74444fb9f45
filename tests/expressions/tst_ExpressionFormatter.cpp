/*
 * Checks how ExpressionFormatter swaps parameter ids for names and how it counts an id in an
 * expression. Replacement asks a ParameterFinder for the names, here a ListParameterFinder filled
 * from id and name pairs, while counting is static and works on the text alone. Both have to match
 * complete ids, never a part of a longer word.
 */
#include <expressions/ExpressionFormatter.h>
#include <expressions/ListParameterFinder.h>

#include <docmodel/common/Parameter.h>

#include <QtTest>

namespace
{
using ParameterList = QList<QSharedPointer<Parameter>>;

QSharedPointer<ParameterFinder> finderOf(const QList<QPair<QString, QString>>& idsAndNames)
{
    QSharedPointer<ParameterList> parameters(new ParameterList());
    for (const auto& idAndName : idsAndNames)
    {
        QSharedPointer<Parameter> parameter(new Parameter());
        parameter->setValueId(idAndName.first);
        parameter->setName(idAndName.second);
        parameters->append(parameter);
    }
    QSharedPointer<ListParameterFinder> finder(new ListParameterFinder());
    finder->setParameterList(parameters);
    return finder;
}
}

class tst_ExpressionFormatter : public QObject
{
    Q_OBJECT

private slots:
    void replaceIdsWithNames_data();
    void replaceIdsWithNames();
    void withoutFinderChangesNothing();
    void countIdOccurrences_data();
    void countIdOccurrences();
};

void tst_ExpressionFormatter::replaceIdsWithNames_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("formatted");

    QTest::newRow("id in arithmetic") << "uuid_a*2" << "WIDTH*2";
    QTest::newRow("id in an array") << "{uuid_a, 4}" << "{WIDTH, 4}";
    // Ids inside quoted text are replaced as well, whereas IPXactSystemVerilogParser leaves quoted
    // text as it is.
    QTest::newRow("ids in a call and a string") << "$clog2(uuid_a) + \"uuid_b\"" << "$clog2(WIDTH) + \"DEPTH\"";
    QTest::newRow("no ids") << "8'hFF + 1" << "8'hFF + 1";
    QTest::newRow("unknown id") << "uuid_zz - 1" << "uuid_zz - 1";
    QTest::newRow("two ids, one twice") << "uuid_a*uuid_b+uuid_a" << "WIDTH*DEPTH+WIDTH";
    // Only p1 is known. Plain text replacement would also hit the start of p10 and give N0+N.
    QTest::newRow("mended: id inside a longer word stays") << "p10+p1" << "p10+N";
    // The name of uuid_c is itself a known id. Replacing in repeated passes would go on to WIDTH.
    QTest::newRow("mended: a name is not formatted again") << "uuid_c" << "uuid_a";
    // A known id with an empty name disappears from the text; only an unknown id is left standing.
    QTest::newRow("empty name hides the id") << "uuid_e+1" << "+1";
    QTest::newRow("ids in a condition") << "uuid_a?uuid_b:uuid_c" << "WIDTH?DEPTH:uuid_a";
    QTest::newRow("ids beside the new operators") << "uuid_a%2&&!uuid_b||~uuid_a<<1" << "WIDTH%2&&!DEPTH||~WIDTH<<1";
    // The colon belongs to the id here, although it separates two operands in the condition above.
    // Cutting the text at each colon would miss this id.
    QTest::newRow("id holding a colon") << "vlnv:id+1" << "COLON+1";
    QTest::newRow("empty") << "" << "";
}

void tst_ExpressionFormatter::replaceIdsWithNames()
{
    QFETCH(QString, expression);
    QFETCH(QString, formatted);

    const ExpressionFormatter formatter(finderOf({{"uuid_a", "WIDTH"}, {"uuid_b", "DEPTH"}, {"p1", "N"},
        {"uuid_c", "uuid_a"}, {"uuid_e", ""}, {"vlnv:id", "COLON"}}));

    QCOMPARE(formatter.replaceIdsWithNames(expression), formatted);
}

void tst_ExpressionFormatter::withoutFinderChangesNothing()
{
    // No finder means no names, so the text has to come back unchanged.
    const ExpressionFormatter formatter{QSharedPointer<ParameterFinder>()};

    QCOMPARE(formatter.replaceIdsWithNames("uuid_a*2"), QString("uuid_a*2"));
}

void tst_ExpressionFormatter::countIdOccurrences_data()
{
    QTest::addColumn<QString>("expression");
    QTest::addColumn<QString>("id");
    QTest::addColumn<int>("count");

    QTest::newRow("twice") << "uuid_a+uuid_a" << "uuid_a" << 2;
    // p10 begins with p1 but is another id, so only the two factors count.
    QTest::newRow("not inside a longer id") << "p10+p1*p1" << "p1" << 2;
    QTest::newRow("longer id") << "p10+p1" << "p10" << 1;
    QTest::newRow("not as a prefix") << "uuid_ab" << "uuid_a" << 0;
    QTest::newRow("in an array and a call") << "{$clog2(uuid_a),uuid_a}" << "uuid_a" << 2;
    QTest::newRow("letter case counts") << "UUID_A" << "uuid_a" << 0;
    // The minus is part of the id here, so an id may hold characters that are operators elsewhere.
    QTest::newRow("id of other characters") << "my-id+1" << "my-id" << 1;
    QTest::newRow("both sides of a condition's colon") << "c?uuid_a:uuid_a" << "uuid_a" << 2;
    // Empty text could be matched at every position, so it is defined to occur zero times.
    QTest::newRow("empty id never") << "uuid_a" << "" << 0;
    QTest::newRow("empty expression") << "" << "uuid_a" << 0;
}

void tst_ExpressionFormatter::countIdOccurrences()
{
    QFETCH(QString, expression);
    QFETCH(QString, id);
    QFETCH(int, count);

    QCOMPARE(ExpressionFormatter::countIdOccurrences(expression, id), count);
}

QTEST_GUILESS_MAIN(tst_ExpressionFormatter)
#include "tst_ExpressionFormatter.moc"
