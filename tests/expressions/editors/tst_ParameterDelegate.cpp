/*
 * Checks the delegate that chooses an editor for each table column, fills it from the model and
 * writes it back, together with a header that draws matching column separators. A shared helper
 * joins the parameter fixture, models, completer, delegate and a visible table view. Some tests
 * call the delegate's methods directly, in the order in which a view would; others open a cell
 * through the view and send keys, so that focus, completion list and commit take part. Results are
 * read through the model or straight from the fixture's parameters, which shows what was really
 * stored.
 */
#include "ParameterTableFixture.h"

#include <docmodel/common/NameValidator.h>
#include <expressions/editors/ArrayView.h>
#include <expressions/editors/ComponentParameterModel.h>
#include <expressions/editors/ExpressionEditor.h>
#include <expressions/editors/ParameterArrayModel.h>
#include <expressions/editors/ParameterCompleter.h>
#include <expressions/editors/ParameterDelegate.h>
#include <expressions/editors/ParameterEditorHeaderView.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QSignalSpy>
#include <QTableView>
#include <QTextEdit>
#include <QtTest>

namespace
{
using M = ParametersModel;

// The order of the members matters. The fixture comes first because the models and the delegate
// are built from its parts, and the completer precedes the delegate that receives its address. The
// view is declared after everything it points to, so it is destroyed before its model and
// delegate.
struct DelegateUnderTest
{
    DelegateUnderTest()
    {
        completionModel.setExpressionParser(fixture.parser);
        completer.setModel(&completionModel);
        view.setModel(&model);
        view.setItemDelegate(&delegate);
        view.resize(900, 400);
        view.show();
        view.activateWindow();
        // The outcome is kept and not checked here, because a failed check in a constructor would
        // not end the test. Tests that depend on keyboard focus verify it themselves.
        windowActive = QTest::qWaitForWindowActive(&view);
    }

    QModelIndex cell(const QString& name, int column) const { return model.index(fixture.rowOf(name), column); }

    // Calls createEditor without the view's own edit handling, so the caller has to delete the
    // result. The viewport is its parent: the scoped pointer holding the editor must be declared
    // after the helper, so that the editor goes first and is not deleted twice.
    QWidget* editorFor(const QModelIndex& index)
    {
        QStyleOptionViewItem option;
        option.rect = QRect(0, 50, 100, 20);
        return delegate.createEditor(view.viewport(), option, index);
    }

    ParameterTableFixture fixture;
    ParametersModel model{fixture.parameters, fixture.choices, fixture.validator, fixture.parser, fixture.finder,
        fixture.formatter};
    ComponentParameterModel completionModel{fixture.finder};
    ParameterCompleter completer;
    ParameterDelegate delegate{fixture.choices, &completer, fixture.finder, fixture.formatter};
    QTableView view;
    bool windowActive = false;
};

// Makes the protected paintSection callable, so that a single section can be painted into an image
// without showing a header.
class ExposedHeader : public ParameterEditorHeaderView
{
public:
    using ParameterEditorHeaderView::ParameterEditorHeaderView;
    using ParameterEditorHeaderView::paintSection;
};

QStringList itemsOf(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
    {
        items.append(box->itemText(i));
    }
    return items;
}

// Paints a cell 50 pixels wide, covering x from 0 to 49, and looks at x = 50 halfway down, the
// first pixel to its right. Light grey there counts as a separator. The image is wider than the
// cell, so that this pixel exists.
bool separatorAfter(const std::function<void(QPainter&, const QRect&)>& paint)
{
    QImage image(80, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter, QRect(0, 0, 50, 20));
    painter.end();
    return image.pixelColor(50, 10) == QColor(Qt::lightGray);
}
}

class tst_ParameterDelegate : public QObject
{
    Q_OBJECT

private slots:
    void editorPerColumn_data();
    void editorPerColumn();
    void usageCountAsksForReferenceTree();
    void expressionCellCommitsOnReturn();
    void returnInTheCompletionList_data();
    void returnInTheCompletionList();
    void comboBoxesStoreTheirTexts_data();
    void comboBoxesStoreTheirTexts();
    void missingChoiceSelectsNothing();
    void valueIsArray_data();
    void valueIsArray();
    void arrayEditorLoadsSizesAndSaves();
    void arrayEditorOpensUpwardsWithoutRoom();
    void arrayEditorSwallowsTableKeys();
    void descriptionReturnCommitsShiftReturnAddsLine();
    // The description cell shows the stored text as it stands; closed with nothing typed it
    // changes nothing, and an edit keeps what the lines left alone held.
    void descriptionCellKeepsWhatItShows_data();
    void descriptionCellKeepsWhatItShows();
    // A cell's editor opened and closed with nothing typed writes nothing and reports no change.
    void cellLeftAsShownChangesNothing_data();
    void cellLeftAsShownChangesNothing();
    void separatorsCloseColumnGroups_data();
    void separatorsCloseColumnGroups();
};

void tst_ParameterDelegate::editorPerColumn_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("editorClass");

    QTest::newRow("display name: line edit") << int(M::DISPLAY_NAME) << "QLineEdit";
    QTest::newRow("description: text edit") << int(M::DESCRIPTION) << "QTextEdit";
    QTest::newRow("type: combo box") << int(M::TYPE) << "QComboBox";
    QTest::newRow("value: expression editor") << int(M::VALUE) << "ExpressionEditor";
    QTest::newRow("choice: combo box") << int(M::CHOICE) << "QComboBox";
    QTest::newRow("minimum: plain line edit") << int(M::MINIMUM) << "QLineEdit";
    QTest::newRow("maximum: plain line edit") << int(M::MAXIMUM) << "QLineEdit";
    QTest::newRow("resolve: combo box") << int(M::RESOLVE) << "QComboBox";
    QTest::newRow("vector left: expression editor") << int(M::BITWIDTH_LEFT) << "ExpressionEditor";
    QTest::newRow("vector right: expression editor") << int(M::BITWIDTH_RIGHT) << "ExpressionEditor";
    QTest::newRow("array left: expression editor") << int(M::ARRAY_LEFT) << "ExpressionEditor";
    QTest::newRow("array right: expression editor") << int(M::ARRAY_RIGHT) << "ExpressionEditor";
}

void tst_ParameterDelegate::editorPerColumn()
{
    QFETCH(int, column);
    QFETCH(QString, editorClass);

    DelegateUnderTest test;
    QScopedPointer<QWidget> editor(test.editorFor(test.cell("WIDTH", column)));
    QVERIFY(editor);
    // The check by class name accepts subclasses too, which is why the line edits are also tested
    // below for not being expression editors.
    QVERIFY2(editor->inherits(editorClass.toLatin1()), editor->metaObject()->className());
    if (editorClass == QLatin1String("QLineEdit"))
    {
        QVERIFY(!editor->inherits("ExpressionEditor"));
    }

    // The name column is checked apart from the table, because besides the class its validator
    // matters.
    QScopedPointer<QWidget> nameEditor(test.editorFor(test.cell("WIDTH", M::NAME)));
    auto* lineEdit = qobject_cast<QLineEdit*>(nameEditor.data());
    QVERIFY(lineEdit);
    QVERIFY(qobject_cast<const NameValidator*>(lineEdit->validator()));
}

// This column has no editor: asking for one yields null and emits the parameter's id instead. The
// direct call and the view's edit must both get there, hence the count of 1 and then 2.
void tst_ParameterDelegate::usageCountAsksForReferenceTree()
{
    DelegateUnderTest test;
    QSignalSpy asked(&test.delegate, &ParameterDelegate::openReferenceTree);

    QCOMPARE(test.editorFor(test.cell("bits", M::USAGE_COUNT)), nullptr);
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().first().toString(), QStringLiteral("uuid_v"));

    const QModelIndex usage = test.cell("WIDTH", M::USAGE_COUNT);
    test.view.edit(usage);
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.last().first().toString(), QStringLiteral("uuid_w"));
    // No widget may stay behind on the cell after the refused edit.
    QCOMPARE(test.view.indexWidget(usage), nullptr);
}

void tst_ParameterDelegate::expressionCellCommitsOnReturn()
{
    DelegateUnderTest test;
    QSignalSpy increased(&test.delegate, &ParameterDelegate::increaseReferences);
    const QModelIndex index = test.cell("typeless", M::VALUE);
    QVERIFY(test.windowActive);
    test.view.edit(index);
    auto* editor = test.view.viewport()->findChild<ExpressionEditor*>();
    QVERIFY(editor);
    // Lets pending events run, so that the editor has the focus before keys are sent.
    QApplication::processEvents();
    QVERIFY(editor->hasFocus());
    QCOMPARE(editor->toPlainText(), QStringLiteral("foo"));

    // With the old text selected, typing replaces it; otherwise WIDTH would be added to foo.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("WIDTH"));
    QTest::keyClick(editor, Qt::Key_Return);

    // The user types a name, but the id is stored, so the formula does not depend on how the
    // parameter is called.
    QCOMPARE(test.fixture.parameters->at(index.row())->getValue(), QStringLiteral("uuid_w"));
    // The old text foo referred to nothing, so the commit reports exactly one new reference.
    QCOMPARE(spiedIds(increased), QStringList({"uuid_w"}));
    QVERIFY(!test.completer.popup()->isVisible());
}

void tst_ParameterDelegate::returnInTheCompletionList_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("stored");

    // WI fits WIDTH alone, so Return completes it and the commit stores its id. The letters mo fit
    // two proposals and Return picks neither; they name no parameter either, so they are stored as
    // typed.
    QTest::newRow("one proposal: Return takes it") << "WI" << "WIDTH" << "uuid_w";
    QTest::newRow("two proposals: Return closes the list, the text stays") << "mo" << "mo" << "mo";
}

// Keys go where the application sends them: to the list while it is shown. The first Return
// answers the list and stores nothing; the second commits what the cell shows.
void tst_ParameterDelegate::returnInTheCompletionList()
{
    QFETCH(QString, typed);
    DelegateUnderTest test;
    QVERIFY(test.windowActive);
    const QModelIndex index = test.cell("typeless", M::VALUE);
    test.view.edit(index);
    auto* editor = test.view.viewport()->findChild<ExpressionEditor*>();
    QVERIFY(editor);
    QApplication::processEvents();
    editor->selectAll();
    QTest::keyClicks(editor, typed);
    QVERIFY(test.completer.popup()->isVisible());
    // No row is highlighted, so Return has to go by the number of proposals.
    QVERIFY(!test.completer.popup()->currentIndex().isValid());

    QTest::keyClick(test.view.windowHandle(), Qt::Key_Return);
    QVERIFY(!test.completer.popup()->isVisible());
    // The same pointer means that the first Return closed the list without closing the editor. The
    // stored foo below confirms that nothing was committed yet.
    QCOMPARE(test.view.viewport()->findChild<ExpressionEditor*>(), editor);
    QTEST(editor->toPlainText(), "shown");
    QCOMPARE(test.fixture.parameters->at(index.row())->getValue(), QStringLiteral("foo"));

    // With the list gone, the same key now reaches the editor and commits.
    QTest::keyClick(test.view.windowHandle(), Qt::Key_Return);
    QTEST(test.fixture.parameters->at(index.row())->getValue(), "stored");
}

// Here chosen is a position in items and stored is the text expected in the model. Position 7
// among the types is real, because the empty type takes position 0.
void tst_ParameterDelegate::comboBoxesStoreTheirTexts_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<QString>("stored");

    const QStringList types = {"", "bit", "byte", "shortint", "int", "longint", "shortreal", "real", "string"};
    QTest::newRow("choice <none> stores empty") << int(M::CHOICE) << QStringList{"<none>", "modes"} << 0 << "";
    QTest::newRow("choice stores its name") << int(M::CHOICE) << QStringList{"<none>", "modes"} << 1 << "modes";
    QTest::newRow("empty type first") << int(M::TYPE) << types << 0 << "";
    QTest::newRow("type") << int(M::TYPE) << types << 7 << "real";
    QTest::newRow("resolve") << int(M::RESOLVE) << QStringList{"immediate", "user", "generated"} << 2 << "generated";
}

void tst_ParameterDelegate::comboBoxesStoreTheirTexts()
{
    QFETCH(int, column);
    QFETCH(QStringList, items);
    QFETCH(int, chosen);
    QFETCH(QString, stored);

    DelegateUnderTest test;
    const QModelIndex index = test.cell("mode", column);
    QScopedPointer<QWidget> editor(test.editorFor(index));
    auto* box = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(box);
    QCOMPARE(itemsOf(box), items);

    box->setCurrentIndex(chosen);
    // The box is written to the model and then loaded from it again, so both directions have to
    // agree on the same text.
    test.delegate.setModelData(box, &test.model, index);
    QCOMPARE(index.data(Qt::EditRole).toString(), stored);

    test.delegate.setEditorData(box, index);
    QCOMPARE(box->currentIndex(), stored.isEmpty() && column == M::CHOICE ? -1 : chosen);
}

void tst_ParameterDelegate::missingChoiceSelectsNothing()
{
    DelegateUnderTest test;
    const QModelIndex index = test.cell("mode", M::CHOICE);
    // Refers to a choice that is not in the list, as may happen when one has been removed.
    test.fixture.parameters->at(index.row())->setChoiceRef("gone");
    QScopedPointer<QWidget> editor(test.editorFor(index));
    auto* box = qobject_cast<QComboBox*>(editor.data());

    test.delegate.setEditorData(box, index);
    QCOMPARE(box->currentIndex(), -1);
    test.delegate.setModelData(box, &test.model, index);
    // A box without a selection has an empty current text, so committing the cell clears the
    // reference to the missing choice.
    QCOMPARE(test.fixture.parameters->at(index.row())->getChoiceRef(), QString());
}

// Covers which bounds make a value an array to be edited by element. The order of the bounds does
// not matter and negative ones count, but both must be integers and the size must stay within a
// cap.
void tst_ParameterDelegate::valueIsArray_data()
{
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<bool>("array");

    QTest::newRow("0 to 3") << "0" << "3" << true;
    QTest::newRow("swapped bounds") << "3" << "0" << true;
    QTest::newRow("negative bound") << "-2" << "1" << true;
    QTest::newRow("one element") << "4" << "4" << true;
    // A bound may be a reference: it is its value that has to be an integer, not its spelling.
    QTest::newRow("referenced bound") << "uuid_w" << "0" << true;
    // The same range as in the first row, but a bound written with a base keeps the value in the
    // text editor.
    QTest::newRow("hexadecimal bound shows its base") << "'h0" << "3" << false;
    QTest::newRow("no bounds") << "" << "" << false;
    QTest::newRow("bound that is no integer") << "foo" << "1" << false;
    // From 0 to 65535 makes 65536 elements, which is still accepted.
    QTest::newRow("mended: size at the cap") << "0" << "65535" << true;
    // Both bounds fit into 32 bits, so it is the size that rules this array out: an element editor
    // would need a billion rows.
    QTest::newRow("mended: a billion rows edited as text") << "0" << "1000000000" << false;
    // The distance is 18000000000 and does not fit into 32 bits. Computed in a narrower type it
    // could wrap round to a size that looks acceptable.
    QTest::newRow("mended: 64-bit distance") << "-9000000000" << "9000000000" << false;
}

void tst_ParameterDelegate::valueIsArray()
{
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(bool, array);

    DelegateUnderTest test;
    const QModelIndex index = test.cell("WIDTH", M::VALUE);
    // The bounds are set on the parameter behind the model's back, so the delegate must read them
    // when asked and not rely on a change signal.
    test.fixture.parameters->at(index.row())->setAttribute("corvena:arrayLeft", left);
    test.fixture.parameters->at(index.row())->setAttribute("corvena:arrayRight", right);

    QCOMPARE(test.delegate.valueIsArray(index), array);
    QScopedPointer<QWidget> editor(test.editorFor(index));
    // The scroll area wraps the element editor. Exactly one of the two editor kinds must appear,
    // in step with valueIsArray.
    QCOMPARE(qobject_cast<QScrollArea*>(editor.data()) != nullptr, array);
    QCOMPARE(qobject_cast<ExpressionEditor*>(editor.data()) != nullptr, !array);
}

void tst_ParameterDelegate::arrayEditorLoadsSizesAndSaves()
{
    DelegateUnderTest test;
    const QModelIndex index = test.cell("bits", M::VALUE);
    // Five elements for an array of four rows, so that the surplus one can be followed through
    // editing and saving.
    test.fixture.parameters->at(index.row())->setValue("{uuid_w,2,3,4,5}");

    QStyleOptionViewItem option;
    option.rect = QRect(10, 50, 100, 20);
    // Create, load, then place: the same three steps a view takes when it opens an editor.
    QScopedPointer<QWidget> editor(test.delegate.createEditor(test.view.viewport(), option, index));
    test.delegate.setEditorData(editor.data(), index);
    test.delegate.updateEditorGeometry(editor.data(), option, index);

    auto* arrayView = qobject_cast<ArrayView*>(qobject_cast<QScrollArea*>(editor.data())->widget());
    QVERIFY(arrayView);
    auto* arrayModel = qobject_cast<ParameterArrayModel*>(arrayView->model());
    QVERIFY(arrayModel);
    QCOMPARE(arrayModel->rowCount(), 4);
    QCOMPARE(arrayModel->data(arrayModel->index(0, 1)).toString(), QStringLiteral("WIDTH"));
    // The editor has a size of its own, 300 by 120, and takes just the position from the 100 by 20
    // cell.
    QCOMPARE(editor->width(), 300);
    QCOMPARE(editor->height(), 120);
    QCOMPARE(editor->pos(), QPoint(10, 50));

    arrayModel->setData(arrayModel->index(1, 1), "7");
    test.delegate.setModelData(editor.data(), &test.model, index);
    // Element 1 changed from 2 to 7. Element 0 was shown as WIDTH but is saved as its id, and the
    // fifth element survives although it has no row.
    QCOMPARE(test.fixture.parameters->at(index.row())->getValue(), QStringLiteral("{uuid_w,7,3,4,5}"));
}

void tst_ParameterDelegate::arrayEditorOpensUpwardsWithoutRoom()
{
    DelegateUnderTest test;
    test.view.resize(900, 160);
    const QModelIndex index = test.cell("bits", M::VALUE);
    // Measured and not assumed, because the header and frame take a part of the 160 pixels that
    // depends on the style.
    const int available = test.view.viewport()->height();

    QStyleOptionViewItem option;
    // The cell starts 30 pixels above the lower edge, too close for an editor of 120 pixels to
    // open downwards.
    option.rect = QRect(10, available - 30, 100, 20);
    QScopedPointer<QWidget> editor(test.delegate.createEditor(test.view.viewport(), option, index));
    test.delegate.setEditorData(editor.data(), index);
    test.delegate.updateEditorGeometry(editor.data(), option, index);

    // The editor moves up until its lower edge meets that of the viewport, and shrinks if even
    // this is not enough. A viewport of 130 gives height 120 at y = 10; one of 100 gives height
    // 100 at y = 0.
    QCOMPARE(editor->height(), qMin(120, available));
    QCOMPARE(editor->pos(), QPoint(10, qMax(available - 120, 0)));
}

void tst_ParameterDelegate::arrayEditorSwallowsTableKeys()
{
    DelegateUnderTest test;
    // Installed first, so it sees only what the filters installed later let through.
    int deliveredKeys = 0;
    // Counts the key presses that reach it and returns false, so that it does not hold back events
    // itself.
    struct KeyCounter : QObject
    {
        int* count;
        explicit KeyCounter(int* counter) : count(counter) {}
        bool eventFilter(QObject*, QEvent* event) override
        {
            *count += event->type() == QEvent::KeyPress;
            return false;
        }
    } counter(&deliveredKeys);
    test.view.viewport()->installEventFilter(&counter);

    QScopedPointer<QWidget> editor(test.editorFor(test.cell("bits", M::VALUE)));
    auto* arrayView = qobject_cast<ArrayView*>(qobject_cast<QScrollArea*>(editor.data())->widget());
    QKeyEvent key(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // This is the pointer entering a widget, not the Enter key. It stands for events that the
    // filter has to let pass.
    QEvent other(QEvent::Enter);
    // True means the event is consumed. While the element editor is open, Delete must not reach
    // the table beneath it, where it could act on the table's own rows.
    QVERIFY(arrayView->eventFilter(test.view.viewport(), &key));
    QVERIFY(!arrayView->eventFilter(test.view.viewport(), &other));

    QTest::keyClick(test.view.viewport(), Qt::Key_Delete);
    QCOMPARE(deliveredKeys, 0);

    // Qt drops an event filter when its object is destroyed, so after the editor has gone the same
    // key gets through and is counted.
    editor.reset();
    QTest::keyClick(test.view.viewport(), Qt::Key_Delete);
    QCOMPARE(deliveredKeys, 1);
}

void tst_ParameterDelegate::descriptionReturnCommitsShiftReturnAddsLine()
{
    DelegateUnderTest test;
    const QModelIndex index = test.cell("bits", M::DESCRIPTION);
    test.view.edit(index);
    auto* editor = test.view.viewport()->findChild<QTextEdit*>();
    QVERIFY(editor);
    editor->moveCursor(QTextCursor::End);

    // Shift with Return breaks the line and keeps the editor open, so the parameter still holds
    // the old text below.
    QTest::keyClick(editor, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(editor, QStringLiteral("two"));
    QVERIFY(editor->toPlainText().contains(QLatin1Char('\n')));
    QCOMPARE(test.fixture.parameters->at(index.row())->description(), QStringLiteral("One line"));

    QTest::keyClick(editor, Qt::Key_Return);
    QCOMPARE(test.fixture.parameters->at(index.row())->description(), QStringLiteral("One line\ntwo"));
    // The table shows the first line, with dots standing for the rest; the full text is in the
    // parameter.
    QCOMPARE(index.data(Qt::DisplayRole).toString(), QStringLiteral("One line..."));
}

void tst_ParameterDelegate::descriptionCellKeepsWhatItShows_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");

    const QString returns = QStringLiteral("one\r\ntwo\rthree");
    const QString markUp = QStringLiteral("<b>bold</b> &amp; <i>more</i>");
    QTest::newRow("carriage returns, nothing typed") << returns << "" << returns;
    QTest::newRow("mark-up, nothing typed") << markUp << "" << markUp;
    // The editor shows plain line feeds, yet an edit to the last line must not turn the \r\n and
    // \r of the lines before it into \n.
    QTest::newRow("carriage returns, the last line typed into") << returns << "!" << returns + "!";
    // Mark-up is ordinary text here: tags and &amp; must neither be rendered nor escaped a second
    // time.
    QTest::newRow("mark-up typed after") << markUp << "!" << markUp + "!";
}

void tst_ParameterDelegate::descriptionCellKeepsWhatItShows()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    DelegateUnderTest test;
    const QModelIndex index = test.cell("bits", M::DESCRIPTION);
    // Set directly and before the spy exists, so that the preparation is not counted as a change.
    test.fixture.parameters->at(index.row())->setDescription(stored);
    QSignalSpy changed(&test.model, &ParametersModel::contentChanged);
    test.view.edit(index);
    auto* editor = test.view.viewport()->findChild<QTextEdit*>();
    QVERIFY(editor);
    // The pair has to be replaced first. Replacing single \r first would turn \r\n into two line
    // feeds and expect an empty line between one and two.
    QCOMPARE(editor->toPlainText(), QString(stored).replace("\r\n", "\n").replace('\r', '\n'));
    editor->moveCursor(QTextCursor::End);
    // An empty text sends no keys, so the Return below then follows right after opening.
    QTest::keyClicks(editor, typed);
    QTest::keyClick(editor, Qt::Key_Return);

    QTEST(test.fixture.parameters->at(index.row())->description(), "kept");
    // The change signal must come exactly when something was typed.
    QCOMPARE(changed.isEmpty(), typed.isEmpty());
}

// Each row opens a cell whose editor has its own way of turning stored data into text and back,
// which is where an untouched cell could come back altered.
void tst_ParameterDelegate::cellLeftAsShownChangesNothing_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("column");
    QTest::newRow("display name: line edit") << "bits" << int(M::DISPLAY_NAME);
    QTest::newRow("value: expression editor") << "typeless" << int(M::VALUE);
    QTest::newRow("value of an array: element editor") << "bits" << int(M::VALUE);
    // The bound is shown with a name but stored with an id, so translating there and back has to
    // yield the same text.
    QTest::newRow("left bound with a reference: expression editor") << "bits" << int(M::BITWIDTH_LEFT);
    QTest::newRow("minimum: plain line edit") << "bits" << int(M::MINIMUM);
    QTest::newRow("description: text edit") << "bits" << int(M::DESCRIPTION);
}

void tst_ParameterDelegate::cellLeftAsShownChangesNothing()
{
    QFETCH(QString, parameter);
    QFETCH(int, column);
    DelegateUnderTest test;
    QVERIFY(test.windowActive);
    // Gives the display name and the minimum some content, so that a commit which wiped the cell
    // would be noticed.
    test.fixture.parameters->at(test.fixture.rowOf("bits"))->setDisplayName("Bits");
    test.fixture.parameters->at(test.fixture.rowOf("bits"))->setMinimumValue("0");
    const QModelIndex index = test.cell(parameter, column);
    const QVariant before = index.data(Qt::EditRole);
    QSignalSpy changed(&test.model, &ParametersModel::contentChanged);
    QSignalSpy cells(&test.model, &QAbstractItemModel::dataChanged);

    test.view.edit(index);
    QApplication::processEvents();
    // The widget is found by focus, because its class differs by column and an array's editor may
    // have the focus on a widget inside it.
    QWidget* editor = QApplication::focusWidget();
    QVERIFY(editor && test.view.viewport()->isAncestorOf(editor));
    QTest::keyClick(editor, Qt::Key_Return);
    // The focus has left the viewport's children, so Return really ended the editing and the
    // checks below see a finished commit.
    QVERIFY(!test.view.viewport()->isAncestorOf(QApplication::focusWidget()));

    QCOMPARE(index.data(Qt::EditRole), before);
    // Equal data is not enough: rewriting the same value would leave the cell alike but still
    // report a change, so both signals must stay silent.
    QCOMPARE(changed.count(), 0);
    QCOMPARE(cells.count(), 0);
}

// Value, maximum and array right end a group of columns and carry a separator at their right edge;
// name and minimum lie within a group.
void tst_ParameterDelegate::separatorsCloseColumnGroups_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("separated");

    QTest::newRow("value") << int(M::VALUE) << true;
    QTest::newRow("maximum") << int(M::MAXIMUM) << true;
    QTest::newRow("array right") << int(M::ARRAY_RIGHT) << true;
    QTest::newRow("name") << int(M::NAME) << false;
    QTest::newRow("minimum") << int(M::MINIMUM) << false;
}

void tst_ParameterDelegate::separatorsCloseColumnGroups()
{
    QFETCH(int, column);
    QFETCH(bool, separated);

    DelegateUnderTest test;
    const QModelIndex index = test.cell("WIDTH", column);
    // The delegate gets the plain cell and has to draw just outside it, at x = 50.
    QCOMPARE(separatorAfter([&](QPainter& painter, const QRect& rect) {
        QStyleOptionViewItem option;
        option.rect = rect;
        test.delegate.paint(&painter, option, index);
    }),
        separated);

    ExposedHeader header(Qt::Horizontal);
    header.setModel(&test.model);
    QCOMPARE(separatorAfter([&](QPainter& painter, const QRect& rect) {
        // A section is one pixel wider than the cell below it, which leaves room for the grid
        // line. With width 51 its last pixel is x = 50, so header and cells must draw the
        // separator in the same place to form one line.
        header.paintSection(&painter, QRect(rect.left(), rect.top(), rect.width() + 1, rect.height()), column);
    }),
        separated);
}

QTEST_MAIN(tst_ParameterDelegate)
#include "tst_ParameterDelegate.moc"
