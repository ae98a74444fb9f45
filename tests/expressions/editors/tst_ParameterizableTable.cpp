/*
 * Checks what ParameterizableTable gives a table model: formatted values, font and colour of a
 * cell, and the signals that release parameter references. ExpressionTable is a minimal model that
 * joins it with ReferencingTableModel and answers their questions from a list of strings. Each
 * test fills an EditorFixture with parameters and hands its finder to the table; the tests that
 * format values or ask for fonts and colours also set its parser.
 */
#include "EditorFixture.h"

#include <expressions/editors/ParameterizableTable.h>
#include <expressions/editors/ReferencingTableModel.h>

#include <QFont>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// One column of expressions, one row per text; a cell is valid when it is not "bad".
class ExpressionTable : public ReferencingTableModel, public ParameterizableTable
{
public:
    ExpressionTable(QSharedPointer<ParameterFinder> finder, const QStringList& texts) :
        ReferencingTableModel(finder, nullptr),
        ParameterizableTable(finder),
        texts_(texts)
    {
    }

    int rowCount(const QModelIndex& = QModelIndex()) const override { return texts_.size(); }
    // The second column exists so that a test can ask about a cell that isValidExpressionColumn
    // rejects.
    int columnCount(const QModelIndex& = QModelIndex()) const override { return 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role == Qt::FontRole)
        {
            // The font and colour come from ParameterizableTable, which leaves it to the overrides
            // below to say which cells hold expressions and which are valid.
            return getFontForExpressionCell(index);
        }
        return role == Qt::ForegroundRole ? getValidityColor(index) : QVariant();
    }
    int getAllReferencesToIdInItemOnRow(const int& row, const QString& id) const override
    {
        // A plain substring count, so "p10" would also count for p1. The one row released in these
        // tests holds just "uuid_a", where the count is 1.
        return texts_.at(row).count(id);
    }
    bool isValidExpressionColumn(const QModelIndex& index) const override { return index.column() == 0; }
    QVariant expressionOrValueForIndex(const QModelIndex& index) const override { return texts_.at(index.row()); }
    // Validity depends on the row alone; the column is ignored.
    bool validateIndex(const QModelIndex& index) const override { return texts_.at(index.row()) != "bad"; }

private:
    QStringList texts_;
};

}

class tst_ParameterizableTable : public QObject
{
    Q_OBJECT

private slots:
    void formatValue_data();
    void formatValue();
    void expressionSymbolIsSixCharacters();
    void fontAndColourFollowTheCell();
    void releasesCountWholeIdsOnce();
};

void tst_ParameterizableTable::formatValue_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("formatted");

    // The size in front of the quote is dropped and the digits become lower case, while the base
    // stays.
    QTest::newRow("hexadecimal keeps its base") << "8'hFF" << "'hff";
    QTest::newRow("binary keeps its base") << "4'b1010" << "'b1010";
    QTest::newRow("decimal") << "10" << "10";
    QTest::newRow("string") << "\"word\"" << "\"word\"";
    QTest::newRow("unknown word") << "foo" << "n/a";
    // The parameter's value is 'h10, and the result keeps that base instead of turning into 16.
    QTest::newRow("reference evaluated in its base") << "uuid_a" << "'h10";
    QTest::newRow("array naming parameters, element by element") << "{uuid_a,2}" << "{'h10,2}";
    // Inside an array an unknown word becomes x and the other elements survive, whereas the same
    // word alone gives n/a.
    QTest::newRow("array with a word that has no value") << "{foo,1}" << "{x,1}";
}

void tst_ParameterizableTable::formatValue()
{
    QFETCH(QString, value);
    QFETCH(QString, formatted);

    EditorFixture fixture;
    fixture.add("uuid_a", "A", "'h10");
    // No rows are needed, as formatValue works on the text passed to it.
    ExpressionTable table(fixture.finder, {});
    table.setExpressionParser(fixture.parser);

    QCOMPARE(table.formatValue(value), formatted);
}

void tst_ParameterizableTable::expressionSymbolIsSixCharacters()
{
    const QString symbol = ParameterizableTable::getExpressionSymbol();
    // Two characters for the comma and space, one for the letter U+0192 and three for "(x)" make
    // six.
    QCOMPARE(symbol.size(), 6);
    QCOMPARE(symbol, QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)"));
}

void tst_ParameterizableTable::fontAndColourFollowTheCell()
{
    EditorFixture fixture;
    fixture.add("uuid_a", "A", "2");
    ExpressionTable table(fixture.finder, {"uuid_a+1", "5", "bad"});
    table.setExpressionParser(fixture.parser);

    // Row 0 is italic because its text refers to a parameter. The plain 5 gets no font, and
    // neither does column 1 of row 0, although that row's text has a reference.
    QVERIFY(table.data(table.index(0, 0), Qt::FontRole).value<QFont>().italic());
    QCOMPARE(table.data(table.index(1, 0), Qt::FontRole), QVariant());
    QCOMPARE(table.data(table.index(0, 1), Qt::FontRole), QVariant());
    QCOMPARE(table.data(table.index(1, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(table.data(table.index(2, 0), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

// One signal is expected for each occurrence of a whole id in the expression, however many
// parameters the finder lists under that id.
void tst_ParameterizableTable::releasesCountWholeIdsOnce()
{
    EditorFixture fixture;
    fixture.add("uuid_a", "A");
    fixture.add("p1", "one");
    fixture.add("p10", "ten");
    fixture.add("", "no id");
    // The id is present twice from here on. Two occurrences in the expression must still give two
    // signals, not four.
    fixture.add("uuid_a", "A again");
    ExpressionTable table(fixture.finder, {"uuid_a"});
    QSignalSpy decreased(&table, &ReferencingTableModel::decreaseReferences);

    table.releaseReferencesInExpression("uuid_a+uuid_a");
    QCOMPARE(spiedIds(decreased), QStringList({"uuid_a", "uuid_a"}));

    decreased.clear();
    // p1 is contained in p10 but must not be released with it.
    table.releaseReferencesInExpression("p10*2");
    QCOMPARE(spiedIds(decreased), QStringList({"p10"}));

    decreased.clear();
    table.releaseReferencesInExpression("8+3");
    QVERIFY(decreased.isEmpty());

    // No clear is needed before this step, since the spy was just found empty.
    table.releaseReferencesInRow(0);
    QCOMPARE(spiedIds(decreased), QStringList({"uuid_a"}));
}

QTEST_MAIN(tst_ParameterizableTable)
#include "tst_ParameterizableTable.moc"
