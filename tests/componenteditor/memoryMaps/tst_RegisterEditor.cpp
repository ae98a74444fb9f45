/*
 * Drives the register editor through its table: sorting, cell editors, menu entries, copy and
 * paste. Each test fills a register with fields, builds an editor on it and then works on the
 * view's model, whose row order follows the sorting and not the order in the register. The
 * scripted dialogs and the clipboard outlive a single test, so init() empties them before each
 * one.
 */
#include "EditorTableFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/memoryMaps/RegisterEditor.h>
#include <componenteditor/memoryMaps/RegisterTableModel.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QtTest>

namespace
{
using M = RegisterTableModel;

// The editor gets a pointer to the fixture's library, so the fixture has to outlive it. Members
// are destroyed in reverse order, which is why the editor is declared last.
struct RegisterEditorUnderTest
{
    EditorTableFixture fixture;
    QSharedPointer<Register> reg = makeRegister("reg", "0");
    QScopedPointer<RegisterEditor> editor;

    explicit RegisterEditorUnderTest(const QList<QSharedPointer<Field>>& fields = {})
    {
        // The fields go in before the editor is built, so the table has its rows from the start
        // and no signal about added rows is involved.
        reg->getFields()->append(fields);
        editor.reset(new RegisterEditor(reg, fixture.component, &fixture.library, fixture.cache,
            fixture.cacheFormatter, fixture.fieldValidator));
    }

    EditableTableView* view() const { return viewOf(editor.data()); }
    QModelIndex cell(int row, int column) const { return view()->model()->index(row, column); }
    // Reads through the view's model, so the texts come in the order shown on screen. That is what
    // lets the tests compare sorting.
    QStringList column(int column) const
    {
        QStringList texts;
        for (int row = 0; row < view()->model()->rowCount(); ++row)
        {
            texts << cell(row, column).data().toString();
        }
        return texts;
    }
};
}

class tst_RegisterEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void buildsTheTable();
    void sorting_data();
    void sorting();
    void delegateEditors_data();
    void delegateEditors();
    void aCellEditIsReportedTwice();
    void removeThenPasteKeepsUsageCounts();
};

void tst_RegisterEditor::init()
{
    ScriptedUserDialogs::current().reset();
    QApplication::clipboard()->clear();
}

void tst_RegisterEditor::buildsTheTable()
{
    RegisterEditorUnderTest test({makeField("high", "8", "1"), makeField("low", "'h4", "1")});
    QCOMPARE(test.editor->title(), QStringLiteral("Fields summary"));

    EditableTableView* view = test.view();
    QVERIFY(!view->verticalHeader()->isHidden());
    QCOMPARE(view->verticalHeader()->maximumWidth(), 300);
    QCOMPARE(view->verticalHeader()->sectionResizeMode(0), QHeaderView::Fixed);
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(M::OFFSET));
    // The fields were given as high, low; the initial sorting by offset turns them round, as 'h4
    // is 4 and lies below 8. The row header has to move along with its row.
    QCOMPARE(test.column(M::NAME), QStringList({"low", "high"}));
    QCOMPARE(view->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("low"));

    showBox(test.editor.data());
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The answer is queued first because the dialog is asked for while the menu entry runs. What
    // counts here is the folder and file name suggested in the request, not the answer.
    dialogs.answerPath(QString());
    QVERIFY(triggerMenuEntry(view, test.cell(0, 0), "Export csv-file"));
    QCOMPARE(dialogs.requests().last().directory,
        QStringLiteral("/library/corvena.org/ip/timer/1.0/fieldListing.csv"));
}

void tst_RegisterEditor::sorting_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<QStringList>("sorted");

    QTest::newRow("offset by value") << int(M::OFFSET) << QStringList({"8", "'h4"}) << QStringList({"'h4", "8"});
    QTest::newRow("width by value") << int(M::WIDTH) << QStringList({"10", "9"}) << QStringList({"9", "10"});
    QTest::newRow("presence by value") << int(M::IS_PRESENT) << QStringList({"1", "0"}) << QStringList({"0", "1"});
    // The reset columns compare as text, where "10" comes before "9" because 1 sorts before 9. The
    // width row above holds the same two values and expects 9 first.
    QTest::newRow("reset value as text") << int(M::RESET_VALUE) << QStringList({"9", "10"})
                                         << QStringList({"10", "9"});
    QTest::newRow("reset mask as text") << int(M::RESET_MASK) << QStringList({"9", "10"})
                                        << QStringList({"10", "9"});
}

void tst_RegisterEditor::sorting()
{
    QFETCH(int, column);
    QFETCH(QStringList, values);
    QFETCH(QStringList, sorted);

    RegisterEditorUnderTest test({makeField("a", "0", "1"), makeField("b", "1", "1")});
    // Sorting by name keeps rows 0 and 1 in place while the loop writes the values. Under the
    // initial sorting by offset, a first written offset of 8 would put its row behind the other
    // one, and the second write could hit the wrong field.
    test.view()->sortByColumn(M::NAME, Qt::AscendingOrder);
    for (int row = 0; row < values.size(); ++row)
    {
        QVERIFY(test.view()->model()->setData(test.cell(row, column), values.at(row)));
    }
    test.view()->sortByColumn(column, Qt::AscendingOrder);
    QCOMPARE(test.column(column), sorted);
}

void tst_RegisterEditor::delegateEditors_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<QString>("editorClass");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<QString>("stored");

    // An index of -1 marks an editor that is no combo box. Such rows only check that the text
    // comes back unchanged after a round trip through the editor.
    QTest::newRow("name: no validator") << int(M::NAME) << "1st" << "QLineEdit" << -1 << -1 << "1st";
    QTest::newRow("reset value") << int(M::RESET_VALUE) << "'h1" << "ExpressionEditor" << -1 << -1 << "'h1";
    QTest::newRow("description") << int(M::DESCRIPTION) << "a\nb" << "QTextEdit" << -1 << -1 << "a\nb";
    // Combo rows start from one item and choose another, so the stored text proves that the choice
    // was written and not the old value. Item 0 stands for true, 1 for false and 2 for no value,
    // which is stored as an empty text.
    QTest::newRow("volatile: true is 0") << int(M::VOLATILE) << "true" << "BooleanComboBox" << 0 << 2 << "";
    QTest::newRow("testable: false is 1") << int(M::TESTABLE) << "false" << "BooleanComboBox" << 1 << 0 << "true";
    QTest::newRow("testable: not given is 2") << int(M::TESTABLE) << "" << "BooleanComboBox" << 2 << 1 << "false";
    QTest::newRow("access") << int(M::ACCESS) << "read-only" << "AccessComboBox" << 1 << 5 << "";
    QTest::newRow("modified write") << int(M::MODIFIED_WRITE) << "zeroToSet" << "ModWriteComboBox" << 4 << 8
                                    << "modify";
    // The empty item comes last, at index 9, after modify at 8. The indexes are fixed numbers
    // here, so a new or moved item in the combo box means changing these rows.
    QTest::newRow("modified write: empty item") << int(M::MODIFIED_WRITE) << "" << "ModWriteComboBox" << 9 << 0
                                                << "oneToClear";
    QTest::newRow("read action") << int(M::READ_ACTION) << "set" << "ReadActionComboBox" << 1 << 3 << "";
    QTest::newRow("test constraint") << int(M::TEST_CONSTRAINT) << "writeAsRead" << "TestConstraintComboBox" << 2
                                     << 3 << "readOnly";
}

void tst_RegisterEditor::delegateEditors()
{
    QFETCH(int, column);
    QFETCH(QString, cellText);
    QFETCH(QString, editorClass);
    QFETCH(int, shownIndex);
    QFETCH(int, chosenIndex);
    QFETCH(QString, stored);

    QSharedPointer<Field> field = makeField("f", "0", "1");
    // The test constraint cell is enabled only for a testable field, so the last row of the table
    // depends on this.
    field->setTestable(true);
    RegisterEditorUnderTest test({field});
    EditableTableView* view = test.view();
    const QModelIndex cell = test.cell(0, column);
    QVERIFY(view->model()->setData(cell, cellText));

    QAbstractItemDelegate* delegate = view->itemDelegate();
    // The delegate is called directly, without the view opening an editor. The pointer is declared
    // after the fixture, so the editor widget goes before the viewport that is its parent and is
    // not deleted twice.
    QScopedPointer<QWidget> editor(delegate->createEditor(view->viewport(), QStyleOptionViewItem(), cell));
    // Comparing by class name needs no headers of the editor classes; on failure the message gives
    // the class that was really created.
    QVERIFY2(editor->inherits(editorClass.toLatin1().constData()), editor->metaObject()->className());
    delegate->setEditorData(editor.data(), cell);
    if (auto* combo = qobject_cast<QComboBox*>(editor.data()))
    {
        QCOMPARE(combo->currentIndex(), shownIndex);
        combo->setCurrentIndex(chosenIndex);
    }
    if (auto* lineEdit = qobject_cast<QLineEdit*>(editor.data()))
    {
        // Without a validator the name "1st" can be typed and stored although it begins with a
        // digit.
        QVERIFY(!lineEdit->validator());
    }
    delegate->setModelData(editor.data(), view->model(), cell);
    QCOMPARE(cell.data(Qt::EditRole).toString(), stored);
}

void tst_RegisterEditor::aCellEditIsReportedTwice()
{
    RegisterEditorUnderTest test({makeField("f", "0", "1")});
    QSignalSpy changed(test.editor.data(), &RegisterEditor::contentChanged);
    QSignalSpy drawn(test.editor.data(), &RegisterEditor::graphicsChanged);

    QVERIFY(test.view()->model()->setData(test.cell(0, M::WIDTH), "2"));
    // One edit reaches listeners of contentChanged twice but asks for a single redraw, so whoever
    // listens has to cope with the repeat. The exact numbers are held here: a connection added or
    // dropped in the editor changes them.
    QCOMPARE(changed.size(), 2);
    QCOMPARE(drawn.size(), 1);
}

void tst_RegisterEditor::removeThenPasteKeepsUsageCounts()
{
    // uuid_p1 is used twice, as offset and presence, and uuid_p10 three times, as width, reset
    // value and largest write value. As one id begins with the other, counting by substring would
    // find uuid_p1 five times.
    QSharedPointer<Field> field = makeField("f", "uuid_p1", "uuid_p10");
    field->setResetValue("uuid_p10");
    field->setIsPresent("uuid_p1");
    QSharedPointer<WriteValueConstraint> constraint(new WriteValueConstraint());
    constraint->setMaximum("uuid_p10");
    field->setWriteConstraint(constraint);
    RegisterEditorUnderTest test({field});
    const QSharedPointer<Parameter> p1 = test.fixture.addToComponent("uuid_p1", "p1", 2);
    const QSharedPointer<Parameter> p10 = test.fixture.addToComponent("uuid_p10", "p10", 3);
    // Has to be connected before the row is removed, or the usage counts would stay at 2 and 3.
    test.fixture.countReferencesOf(test.editor.data());
    QSignalSpy added(test.editor.data(), &RegisterEditor::childAdded);
    QSignalSpy removed(test.editor.data(), &RegisterEditor::childRemoved);
    showBox(test.editor.data());

    QVERIFY(triggerMenuEntry(test.view(), test.cell(0, M::NAME), "Copy element"));
    QVERIFY(triggerMenuEntry(test.view(), test.cell(0, M::NAME), "Remove row"));
    QCOMPARE(p1->getUsageCount(), 0);
    QCOMPARE(p10->getUsageCount(), 0);
    // The table is empty by now, so there is no cell to open the menu on. The counts must climb
    // from 0 back to 2 and 3, including the write constraint, which has no column of its own in
    // the table.
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Paste element"));
    QCOMPARE(p1->getUsageCount(), 2);
    QCOMPARE(p10->getUsageCount(), 3);
    QCOMPARE(removed.size(), 1);
    QCOMPARE(added.size(), 1);
    // The name comes back without a suffix because the removed field no longer occupies it.
    QCOMPARE(test.reg->getFields()->first()->name(), QStringLiteral("f"));
}

QTEST_MAIN(tst_RegisterEditor)
#include "tst_RegisterEditor.moc"
