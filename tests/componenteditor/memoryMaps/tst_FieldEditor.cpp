/*
 * Checks the enumerated value table of a field: how it is set up, how its usage column is edited
 * and how rows are copied. A helper struct builds the editor on a list of values, and the tests
 * act through the view's menu, its model or the delegate, then look at that same list to see what
 * was stored. Dialog answers and the clipboard are shared by the whole process, so both are
 * cleared before each test.
 */
#include "EditorTableFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <componenteditor/memoryMaps/EnumeratedValueDelegate.h>
#include <componenteditor/memoryMaps/EnumeratedValueModel.h>
#include <componenteditor/memoryMaps/ExpressionProxyModel.h>
#include <componenteditor/memoryMaps/FieldEditor.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QStandardItemModel>
#include <QtTest>

namespace
{
using M = EnumeratedValueModel;
using ValueList = QList<QSharedPointer<EnumeratedValue>>;

// Owns all that one editor needs. Members are destroyed in reverse order, so the editor, declared
// last, goes before the value list and the fixture it was built on.
struct FieldEditorUnderTest
{
    EditorTableFixture fixture;
    QSharedPointer<ValueList> values{new ValueList()};
    QScopedPointer<FieldEditor> editor;

    // Fills the list before the editor is created, so the table starts with these rows; each value
    // is "1".
    explicit FieldEditorUnderTest(const QStringList& names = {})
    {
        for (const QString& name : names)
        {
            values->append(QSharedPointer<EnumeratedValue>(new EnumeratedValue(name, "1")));
        }
        editor.reset(new FieldEditor(values, fixture.enumeratedValueValidator, fixture.component, &fixture.library));
    }

    EditableTableView* view() const { return viewOf(editor.data()); }
    // Rows here are those of the view's proxy model, which can differ from positions in the value
    // list once the table is sorted.
    QModelIndex cell(int row, int column) const { return view()->model()->index(row, column); }
    // Reads the list itself and not the table, so it shows what has reached the data and in which
    // order.
    QStringList names() const
    {
        QStringList names;
        for (const QSharedPointer<EnumeratedValue>& value : *values)
        {
            names << value->name();
        }
        return names;
    }
};
}

class tst_FieldEditor : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void buildsTheTable();
    void usageEditor_data();
    void usageEditor();
    void copyAndPasteThroughTheClipboard();
};

void tst_FieldEditor::init()
{
    ScriptedUserDialogs::current().reset();
    QApplication::clipboard()->clear();
}

void tst_FieldEditor::buildsTheTable()
{
    FieldEditorUnderTest test({"b", "a", "c"});
    QCOMPARE(test.editor->title(), QStringLiteral("Enumerated values"));

    EditableTableView* view = test.view();
    QVERIFY(qobject_cast<QSortFilterProxyModel*>(view->model()));
    // A plain sort proxy is expected here: the cells are not compared as expressions.
    QVERIFY(!qobject_cast<ExpressionProxyModel*>(view->model()));
    QVERIFY(view->isSortingEnabled());
    QVERIFY(view->verticalHeader()->isHidden());
    // No initial sort: the values keep the field's order.
    QCOMPARE(QStringList({test.cell(0, 0).data().toString(), test.cell(1, 0).data().toString(),
                 test.cell(2, 0).data().toString()}),
        QStringList({"b", "a", "c"}));

    showBox(test.editor.data());
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // The answer has to be queued before the menu entry opens the dialog. Only the path the dialog
    // suggests is of interest here.
    dialogs.answerPath(QString());
    QVERIFY(triggerMenuEntry(view, test.cell(0, 0), "Export csv-file"));
    QCOMPARE(dialogs.requests().last().directory,
        QStringLiteral("/library/corvena.org/ip/timer/1.0/enumListing.csv"));

    // Created after the export, so the count of 2 below covers just the added row and the edited
    // cell.
    QSignalSpy changed(test.editor.data(), &FieldEditor::contentChanged);
    QVERIFY(triggerMenuEntry(view, QModelIndex(), "Add row"));
    // The new row is the fourth, index 3, and has no name yet, hence the empty last name below.
    QVERIFY(view->model()->setData(test.cell(3, M::VALUE), "0"));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(test.names(), QStringList({"b", "a", "c", ""}));
}

// The items are read-write 0, read 1, write 2 and an empty one 3. shownIndex is what the cell text
// selects, chosenIndex is what is then picked, and stored is the usage the value must end up with.
// For "WRITE" item 2 is shown, item 0 is picked and READ_WRITE is stored.
void tst_FieldEditor::usageEditor_data()
{
    QTest::addColumn<QString>("cellText");
    QTest::addColumn<int>("shownIndex");
    QTest::addColumn<int>("chosenIndex");
    QTest::addColumn<int>("stored");

    QTest::newRow("read-write") << "read-write" << 0 << 1 << int(EnumeratedValue::READ);
    QTest::newRow("matched ignoring case") << "WRITE" << 2 << 0 << int(EnumeratedValue::READ_WRITE);
    QTest::newRow("empty item unspecified") << "read" << 1 << 3 << int(EnumeratedValue::USAGE_UNSET);
    // With no matching item the index is -1, yet a later choice is still written.
    QTest::newRow("unknown text selects nothing") << "both" << -1 << 2 << int(EnumeratedValue::WRITE);
}

void tst_FieldEditor::usageEditor()
{
    QFETCH(QString, cellText);
    QFETCH(int, shownIndex);
    QFETCH(int, chosenIndex);
    QFETCH(int, stored);

    // The texts the cell shows come from any model; the values' model writes them back.
    QStandardItemModel shown(1, M::COLUMN_COUNT);
    shown.setData(shown.index(0, M::USAGE), cellText);
    EnumeratedValueDelegate delegate;
    QWidget parent;
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), shown.index(0, M::USAGE)));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(combo);
    QVERIFY(!combo->isEditable());
    QCOMPARE(QStringList({combo->itemText(0), combo->itemText(1), combo->itemText(2), combo->itemText(3)}),
        QStringList({"read-write", "read", "write", ""}));
    QCOMPARE(combo->count(), 4);

    delegate.setEditorData(combo, shown.index(0, M::USAGE));
    QCOMPARE(combo->currentIndex(), shownIndex);

    FieldEditorUnderTest test({"A"});
    combo->setCurrentIndex(chosenIndex);
    // Written through the view's proxy, so the result has to pass down to the value object checked
    // next.
    delegate.setModelData(combo, test.view()->model(), test.cell(0, M::USAGE));
    QCOMPARE(int(test.values->first()->getUsage()), stored);

    // The delegate chooses the editor by column: the name column gets no combo box.
    QScopedPointer<QWidget> nameEditor(delegate.createEditor(&parent, QStyleOptionViewItem(), shown.index(0, M::NAME)));
    QVERIFY(!qobject_cast<QComboBox*>(nameEditor.data()));
}

void tst_FieldEditor::copyAndPasteThroughTheClipboard()
{
    FieldEditorUnderTest test({"A"});
    showBox(test.editor.data());

    // Started from the value cell, yet the whole element is copied. The clipboard keeps it, so it
    // can be pasted twice, and each copy gets the next free suffix.
    QVERIFY(triggerMenuEntry(test.view(), test.cell(0, M::VALUE), "Copy element"));
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Paste element"));
    QVERIFY(triggerMenuEntry(test.view(), QModelIndex(), "Paste element"));
    QCOMPARE(test.names(), QStringList({"A", "A_1", "A_2"}));
}

// Widgets and the clipboard need a QApplication, which the guiless main would not create.
QTEST_MAIN(tst_FieldEditor)
#include "tst_FieldEditor.moc"
