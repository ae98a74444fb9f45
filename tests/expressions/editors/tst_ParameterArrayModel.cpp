/*
 * Checks a two-column table model in which column 0 counts indexes and column 1 holds the elements
 * of a text such as {a,b}. Each test builds its own fixture, whose parser, finder and formatter go
 * into the model's constructor together with the row count, an optional choice, a colour and the
 * start index. Text goes in through setArrayData, or through setData for a single cell, and comes
 * back by role from the cells or as a whole from getArrayData. Two tests are table-driven: a slot
 * ending in _data supplies the rows that the test of the same name fetches.
 */
#include "EditorFixture.h"

#include <common/UiColors.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/Enumeration.h>
#include <expressions/editors/ParameterArrayModel.h>

#include <QtTest>

namespace
{
// Builds a choice from pairs of value and text, in the order given. A text may be empty, which one
// test uses to see what a cell shows when there is nothing to show for a value.
QSharedPointer<Choice> choiceOf(const QString& name, const QList<QPair<QString, QString>>& valuesAndTexts)
{
    QSharedPointer<Choice> choice(new Choice());
    choice->setName(name);
    for (const auto& valueAndText : valuesAndTexts)
    {
        QSharedPointer<Enumeration> enumeration(new Enumeration());
        enumeration->setValue(valueAndText.first);
        enumeration->setText(valueAndText.second);
        choice->enumerations()->append(enumeration);
    }
    return choice;
}
}

class tst_ParameterArrayModel : public QObject
{
    Q_OBJECT

private slots:
    void loadAndSave_data();
    void loadAndSave();
    void indexColumnCountsFromStart_data();
    void indexColumnCountsFromStart();
    void indexColumnCannotBeEdited();
    void elementsShowEnumerationTextsByExactMatch();
    void elementsShowNamesAndEvaluate();
    void invalidCellsAnswerNothing();
};

// The saved text has as many elements as there are rows or loaded parts, whichever is more: 3 rows
// with {a,b} are padded to {a,b,}, while 2 rows with {a,b,c,d} keep four elements.
void tst_ParameterArrayModel::loadAndSave_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<QString>("loaded");
    QTest::addColumn<QString>("saved");

    QTest::newRow("fewer elements than rows") << 3 << "{a,b}" << "{a,b,}";
    QTest::newRow("one element") << 1 << "{x}" << "{x}";
    // The whole text becomes element 0 and gains braces on saving; the second row adds the empty
    // part after the comma.
    QTest::newRow("text without braces is the first element") << 2 << "5" << "{5,}";
    // An empty part holds its place. If it were skipped, b would move from row 1 to row 0.
    QTest::newRow("empty parts kept") << 3 << "{,b,}" << "{,b,}";
    QTest::newRow("mended: surplus kept after the rows") << 2 << "{a,b,c,d}" << "{a,b,c,d}";
    QTest::newRow("no rows still keeps one element") << 0 << "{q}" << "{q}";
}

void tst_ParameterArrayModel::loadAndSave()
{
    QFETCH(int, rows);
    QFETCH(QString, loaded);
    QFETCH(QString, saved);

    EditorFixture fixture;
    ParameterArrayModel model(rows, fixture.parser, fixture.finder, fixture.formatter, QSharedPointer<Choice>(),
        UiColors::MANDATORY_FIELD, 0);
    model.setArrayData(loaded);

    QCOMPARE(model.rowCount(), rows);
    QCOMPARE(model.getArrayData(), saved);
    // The second read shows that getArrayData leaves the elements as they are; padding appended
    // during a read would make this text longer.
    QCOMPARE(model.getArrayData(), saved);

    // Saved text loaded into a fresh model of the same size must come back unchanged, so that
    // opening and saving repeatedly does not make it grow.
    ParameterArrayModel again(rows, fixture.parser, fixture.finder, fixture.formatter, QSharedPointer<Choice>(),
        UiColors::MANDATORY_FIELD, 0);
    again.setArrayData(saved);
    QCOMPARE(again.getArrayData(), saved);
}

void tst_ParameterArrayModel::indexColumnCountsFromStart_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("start");
    QTest::addColumn<QStringList>("indexes");

    QTest::newRow("bounds 3 and 0") << 4 << 0 << QStringList{"0", "1", "2", "3"};
    // Bounds 2 and 5 span 5 - 2 + 1 = 4 rows. The start is added to the row number, so row 3 shows
    // 2 + 3 = 5.
    QTest::newRow("bounds 2 and 5") << 4 << 2 << QStringList{"2", "3", "4", "5"};
    QTest::newRow("mended: negative bounds stay negative") << 3 << -1 << QStringList{"-1", "0", "1"};
}

void tst_ParameterArrayModel::indexColumnCountsFromStart()
{
    QFETCH(int, rows);
    QFETCH(int, start);
    QFETCH(QStringList, indexes);

    EditorFixture fixture;
    ParameterArrayModel model(rows, fixture.parser, fixture.finder, fixture.formatter, QSharedPointer<Choice>(),
        UiColors::MANDATORY_FIELD, start);
    QStringList shown;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        shown.append(model.data(model.index(row, 0)).toString());
    }
    QCOMPARE(shown, indexes);
    QCOMPARE(model.data(model.index(0, 0), Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
}

void tst_ParameterArrayModel::indexColumnCannotBeEdited()
{
    EditorFixture fixture;
    ParameterArrayModel model(2, fixture.parser, fixture.finder, fixture.formatter, QSharedPointer<Choice>(),
        UiColors::MANDATORY_FIELD, 0);

    QCOMPARE(model.flags(model.index(0, 0)), Qt::NoItemFlags);
    // Flags merely advise a view, so setData has to refuse the index column itself.
    QVERIFY(!model.setData(model.index(0, 0), "7"));
    QCOMPARE(model.flags(model.index(0, 1)), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QVERIFY(model.setData(model.index(1, 1), "7"));
    // Nothing was loaded, so row 0 is still empty. This also shows that the refused write above
    // did not end up in row 0's element.
    QCOMPARE(model.getArrayData(), QStringLiteral("{,7}"));
    QCOMPARE(model.headerData(0, Qt::Horizontal).toString(), QStringLiteral("Index"));
    QCOMPARE(model.headerData(1, Qt::Horizontal).toString(), QStringLiteral("Value, ") + QChar(0x0192) + "(x)");
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant());
}

void tst_ParameterArrayModel::elementsShowEnumerationTextsByExactMatch()
{
    EditorFixture fixture;
    ParameterArrayModel model(3, fixture.parser, fixture.finder, fixture.formatter,
        choiceOf("modes", {{"1", "ONE"}, {"0", ""}}), UiColors::MANDATORY_FIELD, 0);
    model.setArrayData("{1,0,0+1}");

    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("ONE"));
    // A match with an empty text falls back to the value, as the cell would otherwise look blank.
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("0"));
    // 0+1 equals 1, whose text is ONE, but the match compares the written expression and not its
    // result.
    QCOMPARE(model.data(model.index(2, 1)).toString(), QStringLiteral("0+1"));
    QCOMPARE(model.data(model.index(2, 1), Qt::ToolTipRole).toString(), QStringLiteral("0+1"));
    // The edit role gives the stored value, so that an editor starts from 1 and the text ONE does
    // not get into the data.
    QCOMPARE(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("1"));
}

void tst_ParameterArrayModel::elementsShowNamesAndEvaluate()
{
    EditorFixture fixture;
    fixture.add("uuid_a", "A", "4");
    ParameterArrayModel model(2, fixture.parser, fixture.finder, fixture.formatter, QSharedPointer<Choice>(),
        UiColors::MANDATORY_FIELD, 0);
    model.setArrayData("{uuid_a*2,foo}");
    model.setParameterType("int");

    // The stored id is replaced by its name for display, while the edit role further down still
    // returns the id. The tooltip evaluates the expression: A is 4, so A*2 gives 8.
    QCOMPARE(model.data(model.index(0, 1)).toString(), QStringLiteral("A*2"));
    QCOMPARE(model.data(model.index(0, 1), Qt::ToolTipRole).toString(), QStringLiteral("8"));
    QCOMPARE(model.data(model.index(0, 1), Qt::EditRole).toString(), QStringLiteral("uuid_a*2"));
    QCOMPARE(model.data(model.index(0, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    // The name foo belongs to nothing this test adds, so the element cannot be resolved and turns
    // red.
    QCOMPARE(model.data(model.index(1, 1), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(model.data(model.index(0, 1), Qt::BackgroundRole).value<QColor>(), UiColors::MANDATORY_FIELD);
    QCOMPARE(model.data(model.index(0, 0), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // References are counted per row and by id, although the cell shows the name.
    QCOMPARE(model.getAllReferencesToIdInItemOnRow(0, "uuid_a"), 1);
    QCOMPARE(model.getAllReferencesToIdInItemOnRow(1, "uuid_a"), 0);
}

void tst_ParameterArrayModel::invalidCellsAnswerNothing()
{
    EditorFixture fixture;
    ParameterArrayModel model(2, fixture.parser, fixture.finder, fixture.formatter, QSharedPointer<Choice>(),
        UiColors::MANDATORY_FIELD, 0);

    // With two rows, row 2 is the first one past the end.
    QCOMPARE(model.data(model.index(2, 1)), QVariant());
    QCOMPARE(model.data(QModelIndex()), QVariant());
    QVERIFY(!model.setData(model.index(5, 1), "x"));
    // In a flat table a cell has no children, so a valid parent has to yield 0. Otherwise a view
    // or proxy could take the cell for a branch of a tree.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
}

QTEST_MAIN(tst_ParameterArrayModel)
#include "tst_ParameterArrayModel.moc"
