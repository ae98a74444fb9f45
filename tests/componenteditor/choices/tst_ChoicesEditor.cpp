/*
 * Drives the choices page, its two table models and the delegate that nests one table in a cell of
 * the other, and checks colours, edits, signals and geometry. PageUnderTest builds a component
 * with one choice, and the tests keep pointers to the same Choice objects the models edit, so a
 * change made through a model can be read back from the document. Slots ending in _data supply
 * rows to the test of the same name. EnumerationModel is tested alone first and then inside the
 * editor widget that ChoicesDelegate creates, where edits reach the choice before setModelData
 * runs.
 */
#include "expressions/editors/EditorFixture.h"

#include <componenteditor/choices/ChoicesDelegate.h>
#include <componenteditor/choices/ChoicesEditor.h>
#include <componenteditor/choices/ChoicesModel.h>
#include <componenteditor/choices/EnumerationModel.h>

#include <common/EditableTableView.h>
#include <docmodel/common/Choice.h>
#include <docmodel/common/ChoiceValidator.h>
#include <docmodel/common/Enumeration.h>
#include <docmodel/component/Component.h>

#include <QAbstractItemModelTester>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace
{
// Leaving out the text gives an enumeration that is shown by its value, which is why the fixture's
// choice reads "fast, 2" and not "fast, " in the table.
QSharedPointer<Enumeration> enumeration(const QString& value, const QString& text = QString())
{
    auto result = QSharedPointer<Enumeration>::create();
    result->setValue(value);
    result->setText(text);
    return result;
}

QSharedPointer<Choice> choice(const QString& name, const QList<QSharedPointer<Enumeration>>& enumerations)
{
    auto result = QSharedPointer<Choice>::create();
    result->setName(name);
    result->enumerations()->append(enumerations);
    return result;
}

// The choices page over a component with a choice of two enumerations, the first with a text.
struct PageUnderTest
{
    EditorFixture fixture;
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "mux", "1.0"))};
    QSharedPointer<ChoiceValidator> validator{new ChoiceValidator(fixture.parser)};
    QSharedPointer<Choice> modes = choice("modes", {enumeration("1", "fast"), enumeration("2")});
    // Declared last, so it is built after the objects it is given and destroyed before them; the
    // validator likewise has to follow the fixture whose parser it takes.
    QScopedPointer<ChoicesEditor> page;

    PageUnderTest()
    {
        // The choice is in the component before the page is made, so the page's model starts with
        // it as row 0.
        component->getChoices()->append(modes);
        page.reset(new ChoicesEditor(component, validator));
    }

    EditableTableView* view() const { return page->findChild<EditableTableView*>(); }
    ChoicesModel* model() const { return page->findChild<ChoicesModel*>(); }
};
}

class tst_ChoicesEditor : public QObject
{
    Q_OBJECT

private slots:
    void choicesTable();
    void validity_data();
    void validity();
    void addAndRemoveChoices();
    void enumerationTable();
    void typingIntoTheAddRow_data();
    void typingIntoTheAddRow();
    void removingEnumerations();
    void nestedEditor();
    void nestedEditorGeometry_data();
    void nestedEditorGeometry();
};

// Checks the single row of the fixture: what each role returns, then which writes are taken.
// Column 1 has no edit value and refuses setData, because enumerations are edited through the
// delegate's nested table and not as a string.
void tst_ChoicesEditor::choicesTable()
{
    PageUnderTest test;
    // The spy has to exist before show(), since showing the page is what sends the help address.
    QSignalSpy help(test.page.data(), &ItemEditor::helpUrlRequested);
    test.page->show();
    QCOMPARE(help.last().first().toString(), QString("componenteditor/choices.html"));

    ChoicesModel* model = test.model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model->headerData(0, Qt::Horizontal).toString(), QString("Name"));
    QCOMPARE(model->headerData(1, Qt::Horizontal).toString(), QString("Enumeration(s)"));
    QCOMPARE(model->index(0, 1).data().toString(), QString("fast, 2"));
    QVERIFY(!model->index(0, 1).data(Qt::EditRole).isValid());
    QCOMPARE(model->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(model->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));

    QSignalSpy changed(test.page.data(), &ItemEditor::contentChanged);
    QVERIFY(model->setData(model->index(0, 0), "speeds"));
    QCOMPARE(test.modes->name(), QString("speeds"));
    QVERIFY(changed.count() > 0);
    QVERIFY(!model->setData(model->index(0, 1), "3, 4"));
    QVERIFY(!model->setData(model->index(0, 0), "x", Qt::DisplayRole));
    // The model has one row, so index(4, 0) is an invalid index and the write must be refused
    // rather than reach into the list.
    QVERIFY(!model->setData(model->index(4, 0), "x"));
    QVERIFY(test.view()->isSortingEnabled());
}

// secondRed is the expected colour of the second choice's enumerations cell, while pageValid
// covers the whole page, and the two can differ. Two choices called "modes" make the page invalid
// yet leave that cell black. A missing name turns the cell red although its value 8 is a good
// expression. "Modes" beside "modes" passes, as names are compared with case.
void tst_ChoicesEditor::validity_data()
{
    QTest::addColumn<QString>("secondName");
    QTest::addColumn<QString>("secondValue");
    QTest::addColumn<bool>("secondRed");
    QTest::addColumn<bool>("pageValid");

    QTest::newRow("distinct") << "sizes" << "8" << false << true;
    QTest::newRow("same name") << "modes" << "8" << false << false;
    QTest::newRow("same name in other case") << "Modes" << "8" << false << true;
    QTest::newRow("without name") << "" << "8" << true << false;
    QTest::newRow("value no expression") << "sizes" << "8 +" << true << false;
}

void tst_ChoicesEditor::validity()
{
    QFETCH(QString, secondName);
    QFETCH(QString, secondValue);
    QFETCH(bool, secondRed);
    QFETCH(bool, pageValid);
    PageUnderTest test;
    // Goes straight into the component's list, past the model and without its row signals. The
    // check below finds the new choice at row 1 because the model reads the list as it stands; a
    // model tester attached here would not be told of the row.
    test.component->getChoices()->append(choice(secondName, {enumeration(secondValue)}));

    QCOMPARE(test.model()->index(1, 1).data(Qt::ForegroundRole).value<QColor>(),
        secondRed ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(test.page->isValid(), pageValid);
}

// Follows the list through its sizes: 1 at the start, 2 after an add without an index, 3 after an
// add at row 0, and 2 after the removal.
void tst_ChoicesEditor::addAndRemoveChoices()
{
    PageUnderTest test;
    ChoicesModel* model = test.model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(test.page.data(), &ItemEditor::contentChanged);

    // Emits the view's own signal, so the connection from view to model is covered too. An invalid
    // index means append, hence the new choice is last.
    emit test.view()->addItem(QModelIndex());
    QCOMPARE(test.component->getChoices()->size(), 2);
    const QSharedPointer<Choice> added = test.component->getChoices()->last();
    QVERIFY(added->name().isEmpty());
    QVERIFY(added->enumerations()->isEmpty());
    QCOMPARE(model->index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));

    // With a valid index the new choice goes in front of that row, which pushes "modes" from row 0
    // to row 1.
    model->onAddItem(model->index(0, 0));
    QCOMPARE(test.component->getChoices()->at(1), test.modes);
    // An invalid index removes nothing and sends no contentChanged; the total of 3 below is two
    // adds and one removal.
    model->onRemoveItem(QModelIndex());
    model->onRemoveItem(model->index(1, 0));
    QCOMPARE(test.component->getChoices()->size(), 2);
    QVERIFY(!test.component->getChoices()->contains(test.modes));
    QCOMPARE(changed.count(), 3);
}

// The model shows one row more than the list holds, the add row, which carries the prompt in its
// first column. Its edit value is invalid, so the prompt text does not become the starting content
// of an editor, and its other columns are empty but editable.
void tst_ChoicesEditor::enumerationTable()
{
    QSharedPointer<Choice> empty = choice("empty", {});
    EnumerationModel model(empty->enumerations());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.index(0, 0).data().toString(), QString("Add new enumeration"));
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor("LemonChiffon"));
    QVERIFY(!model.index(0, 0).data(Qt::EditRole).isValid());
    QVERIFY(!model.index(0, 1).data().isValid());
    QVERIFY(model.flags(model.index(0, 1)) & Qt::ItemIsEditable);

    EnumerationModel filled(choice("c", {enumeration("", "no value"), enumeration("4")})->enumerations());
    QCOMPARE(filled.index(0, 1).data(Qt::EditRole).toString(), QString("no value"));
    // The first enumeration has a text but no value, and the red reaches column 2 as well, so the
    // colour stands for the whole enumeration and not for the faulty cell.
    QCOMPARE(filled.index(0, 2).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(filled.index(1, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
    QCOMPARE(filled.index(1, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QVERIFY(!filled.index(1, 1).data(Qt::BackgroundRole).isValid());
    // Two enumerations take rows 0 and 1 and the add row is row 2, so row 3 lies outside the
    // model.
    QVERIFY(!filled.setData(filled.index(3, 0), "x"));
}

// The fixture's choice already has the values 1 and 2. Typing into column 1 or 2 creates an
// enumeration that needs a value of its own and gets 3, while typing into column 0 supplies the
// value itself. Empty input creates nothing, so the last enumeration is still 2 and the size stays
// 2.
void tst_ChoicesEditor::typingIntoTheAddRow_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("text") << 1 << "slow" << 3 << "3" << "slow";
    QTest::newRow("value") << 0 << "7" << 3 << "7" << "";
    QTest::newRow("help") << 2 << "reserved" << 3 << "3" << "";
    QTest::newRow("nothing") << 0 << "" << 2 << "2" << "";
}

void tst_ChoicesEditor::typingIntoTheAddRow()
{
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(int, count);
    QFETCH(QString, value);
    QFETCH(QString, text);
    PageUnderTest test;
    EnumerationModel model(test.modes->enumerations());
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);

    // Row 2 is the add row behind the two enumerations. setData reports success even for the empty
    // string, and dataChanged is expected once in either case.
    QVERIFY(model.setData(model.index(2, column), typed));

    QCOMPARE(test.modes->enumerations()->size(), count);
    QCOMPARE(test.modes->enumerations()->last()->getValue(), value);
    QCOMPARE(test.modes->enumerations()->last()->getText(), text);
    QCOMPARE(changed.count(), 1);
    // A new add row follows the enumeration just made, so typing can go on: 3 enumerations give 4
    // rows.
    QCOMPARE(model.rowCount(), count + 1);
}

void tst_ChoicesEditor::removingEnumerations()
{
    PageUnderTest test;
    EnumerationModel model(test.modes->enumerations());
    QSignalSpy changed(&model, &EnumerationModel::contentChanged);

    // Row 2 is the add row, which has no enumeration behind it, so the removal is ignored and does
    // not count as a change.
    model.onRemoveItem(model.index(2, 0));
    QCOMPARE(test.modes->enumerations()->size(), 2);
    model.onRemoveItem(model.index(0, 0));
    QCOMPARE(test.modes->getEnumerationValues(), QStringList({"2"}));
    // Unlike ChoicesModel, which inserts in front of the given row, this leaves "2" in first
    // place. The removal and this add make up the two signals counted below.
    model.onAddItem(model.index(0, 0));
    QCOMPARE(test.modes->enumerations()->first()->getValue(), QString("2"));
    QCOMPARE(changed.count(), 2);
}

// Walks through the delegate calls a view makes while editing a cell: create, load, edit, store,
// and then a second load into the same widget.
void tst_ChoicesEditor::nestedEditor()
{
    PageUnderTest test;
    test.page->show();
    auto* delegate = qobject_cast<ChoicesDelegate*>(test.view()->itemDelegate());
    QVERIFY(delegate);
    const QModelIndex cell = test.view()->model()->index(0, 1);
    QSignalSpy changed(test.page.data(), &ItemEditor::contentChanged);

    // The scoped pointer deletes the editor before the page goes, which also takes it out of the
    // viewport's children, so it is not deleted twice.
    QScopedPointer<QWidget> editor(delegate->createEditor(test.view()->viewport(), QStyleOptionViewItem(), cell));
    auto* scrollArea = qobject_cast<QScrollArea*>(editor.data());
    QVERIFY(scrollArea && scrollArea->widgetResizable());
    auto* nested = qobject_cast<EditableTableView*>(scrollArea->widget());
    QVERIFY(nested && !nested->alternatingRowColors());
    delegate->setEditorData(editor.data(), cell);
    auto* proxy = qobject_cast<QSortFilterProxyModel*>(nested->model());
    QVERIFY(proxy);
    QCOMPARE(proxy->sortRole(), int(Qt::EditRole));
    // Two enumerations and the add row.
    QCOMPARE(nested->model()->rowCount(), 3);

    QVERIFY(nested->model()->setData(nested->model()->index(1, 1), "normal"));
    QCOMPARE(test.modes->enumerations()->at(1)->getText(), QString("normal"));
    QVERIFY(changed.count() > 0);
    emit nested->addItem(QModelIndex());
    QCOMPARE(test.modes->enumerations()->size(), 3);

    delegate->setModelData(editor.data(), test.view()->model(), cell);
    // The edits were in the choice already, so storing must leave them as they are. Each
    // enumeration is listed by its text if it has one, otherwise by its value: "fast" for 1,
    // "normal" for 2, and "3" for the one added without a text.
    QCOMPARE(test.modes->getEnumerationValues(), QStringList({"fast", "normal", "3"}));

    // Every load makes a fresh model over the current list.
    delegate->setEditorData(editor.data(), cell);
    // The earlier proxy is compared by address here and not used again, as the load replaced it.
    QVERIFY(nested->model() != proxy);
    QCOMPARE(nested->model()->rowCount(), 4);
}

// The viewport is 300 high. A cell at y 20 leaves 300 - 20 = 280 below its top, and the editor
// takes that. At y 230 it starts at the top of the view and ends with the cell, whose last pixel
// row is 230 + 20 - 1 = 249. At y 150 neither side is used alone and the editor covers the full
// 300.
void tst_ChoicesEditor::nestedEditorGeometry_data()
{
    QTest::addColumn<QRect>("cell");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<int>("height");

    QTest::newRow("room below") << QRect(10, 20, 100, 20) << QPoint(10, 20) << 280;
    QTest::newRow("near the bottom of a tall view") << QRect(10, 230, 100, 20) << QPoint(10, 0) << 249;
    QTest::newRow("near the bottom of a short view") << QRect(10, 150, 100, 20) << QPoint(10, 0) << 300;
}

void tst_ChoicesEditor::nestedEditorGeometry()
{
    QFETCH(QRect, cell);
    QFETCH(QPoint, position);
    QFETCH(int, height);
    PageUnderTest test;
    ChoicesDelegate delegate(test.component->getChoices());
    QWidget viewport;
    viewport.resize(400, 300);
    // The viewport is passed as parent and by Qt's delegate convention owns the editor, so the
    // test does not delete it.
    QWidget* editor = delegate.createEditor(&viewport, QStyleOptionViewItem(), test.model()->index(0, 1));
    QStyleOptionViewItem option;
    option.rect = cell;

    delegate.updateEditorGeometry(editor, option, test.model()->index(0, 1));

    QCOMPARE(editor->pos(), position);
    QCOMPARE(editor->height(), height);
}

// The .moc include below is needed because the Q_OBJECT class is defined in a source file and not
// in a header.
QTEST_MAIN(tst_ChoicesEditor)
#include "tst_ChoicesEditor.moc"
