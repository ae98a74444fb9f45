/*
 * Checks the table of module parameters at two levels: the bare ModuleParameterModel, whose slots
 * are called directly, and the ModuleParameterEditor box, driven through the signals and the
 * delegate of its view. The tests keep the shared parameter list they hand over, so they see each
 * edit in the elements themselves. Questions to the user go through the scripted dialogs, which
 * init() resets before every run.
 */
#include "InstantiationFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/EditableTableView.h>
#include <componenteditor/instantiations/ModuleParameterColumns.h>
#include <componenteditor/instantiations/ModuleParameterEditor.h>
#include <componenteditor/instantiations/ModuleParameterModel.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QHeaderView>
#include <QSignalSpy>
#include <QtTest>

using namespace ModuleParameterColumns;

namespace
{
// The library's scan shows its progress dialog; only the questions count here.
int questions()
{
    int count = 0;
    for (const ScriptedUserDialogs::Request& request : ScriptedUserDialogs::current().requests())
    {
        count += request.kind == ScriptedUserDialogs::MessageBox ? 1 : 0;
    }
    return count;
}
}

class tst_ModuleParameterEditor : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row as well, so questions() starts from zero and no scripted answer
    // is carried over.
    void init() { ScriptedUserDialogs::current().reset(); }

    void columnsAndTitles();
    void ownColumnsReportOnlyThroughTheBox_data();
    void ownColumnsReportOnlyThroughTheBox();
    void readOnlyTableOffersNothing();
    void newRowIsAnEmptyModuleParameter();
    void removalOfAReferencedParameterAsksFirst_data();
    void removalOfAReferencedParameterAsksFirst();
    void usageCountOpensTheReferenceTree();
    void replacingTheListResetsAndReports();
    void badIndexesChangeNothing();
};

void tst_ModuleParameterEditor::columnsAndTitles()
{
    InstantiationFixture fixture;
    ModuleParameterModel model(QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create(),
        fixture.component->getChoices(), fixture.parser, fixture.finder, fixture.formatter);
    // The tester examines the model now and again on its later signals, and turns any breach of
    // the item model rules into a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The character is given by its code point, so the expected title does not depend on the
    // encoding of the source file. Five titles, the value and the four bounds, carry this suffix.
    const QString suffix = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
    // The position in this list is the column number, 0 to 16, so moving a column shows up here as
    // well as renaming one.
    const QStringList expected = {"Name", "Display\nname", "Description", "Parameter id", "Data\ntype", "Type",
        "Value" + suffix, "Choice", "Min", "Max", "OO usage", "Resolve", "Bit vector\nleft" + suffix,
        "Bit vector\nright" + suffix, "Array\nleft" + suffix, "Array\nright" + suffix, "Usage\ncount"};
    QCOMPARE(model.columnCount(), 17);
    QStringList titles;
    for (int column = 0; column < model.columnCount(); ++column)
    {
        titles << model.headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(titles, expected);
}

void tst_ModuleParameterEditor::ownColumnsReportOnlyThroughTheBox_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("data type") << int(DATA_TYPE) << "logic";
    QTest::newRow("usage type") << int(USAGE_TYPE) << "nontyped";
}

// An edit of the data type or the usage type is stored by the model but announced only by the box.
void tst_ModuleParameterEditor::ownColumnsReportOnlyThroughTheBox()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    InstantiationFixture fixture;
    auto parameters = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    parameters->append(InstantiationFixture::moduleParameter("g", "1"));
    ModuleParameterEditor editor(parameters, fixture.component->getChoices(), fixture.finder, fixture.formatter);
    ModuleParameterModel* model = editor.model();
    QSignalSpy modelChanged(model, &ModuleParameterModel::contentChanged);
    QSignalSpy boxChanged(&editor, &ModuleParameterEditor::contentChanged);

    QVERIFY(model->setData(model->index(0, column), text));
    QCOMPARE(model->index(0, column).data().toString(), text);
    const QSharedPointer<ModuleParameter> stored = parameters->first();
    // The data row decides which getter is read, so a value stored under the wrong property fails
    // even if the cell shows the right text.
    QCOMPARE(column == DATA_TYPE ? stored->getDataType() : stored->getUsageType(), text);
    // Code that listens to the model's contentChanged alone does not hear of edits in these two
    // columns. The box must report them, and exactly once.
    QCOMPARE(modelChanged.count(), 0);
    QCOMPARE(boxChanged.count(), 1);
}

void tst_ModuleParameterEditor::readOnlyTableOffersNothing()
{
    InstantiationFixture fixture;
    auto parameters = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    parameters->append(InstantiationFixture::moduleParameter("g", "1"));
    // The empty name makes this second parameter invalid, to show that errors stay marked in a
    // read-only table.
    parameters->append(InstantiationFixture::moduleParameter("", "1"));
    ModuleParameterEditor editor(parameters, fixture.component->getChoices(), fixture.finder, fixture.formatter);
    editor.disableEditing();
    ModuleParameterModel* model = editor.model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QModelIndex valid = model->index(0, NAME);
    QVERIFY(!(model->flags(valid) & Qt::ItemIsEditable));
    QVERIFY(model->flags(valid) & Qt::ItemIsSelectable);
    // A valid cell turns grey when editing is off, but red for an invalid one takes precedence
    // over the grey.
    QCOMPARE(valid.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
    QCOMPARE(model->index(1, NAME).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    // Missing edit flags only keep the view from opening an editor. The model must also refuse a
    // direct write.
    QVERIFY(!model->setData(valid, "renamed"));

    // The view's signals can still be emitted in this state, so adding and removing must be
    // ignored by whoever receives them, leaving both rows in place.
    emit editor.view()->addItem(QModelIndex());
    emit editor.view()->removeItem(model->index(0, 0));
    QCOMPARE(parameters->size(), 2);
    QCOMPARE(parameters->first()->name(), QStringLiteral("g"));
    QCOMPARE(questions(), 0);
}

void tst_ModuleParameterEditor::newRowIsAnEmptyModuleParameter()
{
    InstantiationFixture fixture;
    auto parameters = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    ModuleParameterModel model(parameters, fixture.component->getChoices(), fixture.parser, fixture.finder,
        fixture.formatter);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &ModuleParameterModel::contentChanged);
    // The invalid index stands for no selected row. One call must add one element and give one
    // report.
    model.onAddItem(QModelIndex());

    QCOMPARE(parameters->size(), 1);
    QCOMPARE(changed.count(), 1);
    // A new parameter gets its id at once, so that other values can refer to it, while its name
    // stays empty and is therefore red. The two types stay blank instead of taking a default.
    QVERIFY(parameters->first()->getValueId().startsWith(QStringLiteral("uuid_")));
    QCOMPARE(model.index(0, ID).data().toString(), parameters->first()->getValueId());
    QCOMPARE(model.index(0, NAME).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(model.index(0, DATA_TYPE).data().toString().isEmpty());
    QVERIFY(model.index(0, USAGE_TYPE).data().toString().isEmpty());
}

// NoButton means that no question is expected, so no answer is scripted for that row.
void tst_ModuleParameterEditor::removalOfAReferencedParameterAsksFirst_data()
{
    QTest::addColumn<int>("usageCount");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("rowsLeft");
    QTest::newRow("unused goes at once") << 0 << int(QMessageBox::NoButton) << 0;
    QTest::newRow("used, answered No") << 2 << int(QMessageBox::No) << 1;
    QTest::newRow("used, answered Yes") << 2 << int(QMessageBox::Yes) << 0;
}

void tst_ModuleParameterEditor::removalOfAReferencedParameterAsksFirst()
{
    QFETCH(int, usageCount);
    QFETCH(int, answer);
    QFETCH(int, rowsLeft);
    InstantiationFixture fixture;
    auto parameters = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    parameters->append(InstantiationFixture::moduleParameter("g", "1"));
    // The count is raised by hand, as nothing in this test refers to the parameter. The value 2
    // makes it look referenced twice.
    for (int i = 0; i < usageCount; ++i)
    {
        parameters->first()->increaseUsageCount();
    }
    ModuleParameterEditor editor(parameters, fixture.component->getChoices(), fixture.finder, fixture.formatter);
    auto& dialogs = ScriptedUserDialogs::current();
    if (answer != QMessageBox::NoButton)
    {
        dialogs.answerButton(static_cast<QMessageBox::StandardButton>(answer));
    }

    emit editor.view()->removeItem(editor.model()->index(0, 0));
    QCOMPARE(parameters->size(), rowsLeft);
    // Two uses still bring only one question. No pending answer afterwards means that the scripted
    // one was really taken, so the rows left follow from it.
    QCOMPARE(questions(), usageCount > 0 ? 1 : 0);
    QCOMPARE(dialogs.pendingAnswers(), 0);
}

void tst_ModuleParameterEditor::usageCountOpensTheReferenceTree()
{
    InstantiationFixture fixture;
    auto parameters = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    parameters->append(InstantiationFixture::moduleParameter("g", "1"));
    ModuleParameterEditor editor(parameters, fixture.component->getChoices(), fixture.finder, fixture.formatter);
    // The id has a column in the model but is hidden from the user in the view.
    QVERIFY(editor.view()->isColumnHidden(ID));
    QSignalSpy opened(&editor, &ModuleParameterEditor::openReferenceTree);

    const QModelIndex usage = editor.view()->model()->index(0, USAGE_COUNT);
    // The usage count cell works like a button: asking for its editor yields none and instead
    // emits openReferenceTree with the parameter's id.
    QWidget* cellEditor = editor.view()->itemDelegate()->createEditor(editor.view()->viewport(),
        QStyleOptionViewItem(), usage);
    QVERIFY(!cellEditor);
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(), parameters->first()->getValueId());

    // The usage type is chosen from a fixed list of two. The scoped pointer deletes this editor
    // before the box that holds the viewport.
    QScopedPointer<QWidget> usageEditor(editor.view()->itemDelegate()->createEditor(editor.view()->viewport(),
        QStyleOptionViewItem(), editor.view()->model()->index(0, USAGE_TYPE)));
    auto* usageChoice = qobject_cast<QComboBox*>(usageEditor.data());
    QVERIFY(usageChoice);
    QCOMPARE(usageChoice->count(), 2);
    QCOMPARE(usageChoice->itemText(0), QStringLiteral("typed"));
    QCOMPARE(usageChoice->itemText(1), QStringLiteral("nontyped"));
}

void tst_ModuleParameterEditor::replacingTheListResetsAndReports()
{
    InstantiationFixture fixture;
    ModuleParameterEditor editor(QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create(),
        fixture.component->getChoices(), fixture.finder, fixture.formatter);
    QSignalSpy reset(editor.model(), &QAbstractItemModel::modelReset);
    QSignalSpy changed(&editor, &ModuleParameterEditor::contentChanged);
    auto other = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    // The list is deliberately out of order, b before a, to show the sorting in the view.
    other->append({InstantiationFixture::moduleParameter("b", "2"), InstantiationFixture::moduleParameter("a", "1")});

    // Swapping the whole list must come as a single model reset and a single report, whatever the
    // number of rows.
    editor.setModuleParameters(other);
    QCOMPARE(reset.count(), 1);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(editor.view()->model()->rowCount(), 2);
    // The view's model puts a first although it is second in the list, and the row header moves
    // with it. A row of the view is thus not a position in the list.
    QCOMPARE(editor.view()->model()->index(0, NAME).data().toString(), QStringLiteral("a"));
    QCOMPARE(editor.view()->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("a"));
}

void tst_ModuleParameterEditor::badIndexesChangeNothing()
{
    InstantiationFixture fixture;
    auto parameters = QSharedPointer<QList<QSharedPointer<ModuleParameter>>>::create();
    parameters->append(InstantiationFixture::moduleParameter("g", "1"));
    ModuleParameterModel model(parameters, fixture.component->getChoices(), fixture.parser, fixture.finder,
        fixture.formatter);
    QSignalSpy changed(&model, &ModuleParameterModel::contentChanged);

    QVERIFY(!model.setData(QModelIndex(), "x"));
    // The same cell takes text in the edit role, as the other test shows, but a write in the
    // display role must be refused.
    QVERIFY(!model.setData(model.index(0, DATA_TYPE), "x", Qt::DisplayRole));
    QVERIFY(!model.data(QModelIndex()).isValid());
    // A valid check state would make the standard delegate draw a check box in the cell.
    QVERIFY(!model.data(model.index(0, DATA_TYPE), Qt::CheckStateRole).isValid());
    model.onRemoveItem(QModelIndex());
    // The only row is 0, so row 5 does not exist. Both removals must leave the list alone and stay
    // silent.
    model.onRemoveItem(model.index(5, 0));
    QCOMPARE(parameters->size(), 1);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.flags(QModelIndex()), Qt::NoItemFlags);
}

// The test class is defined in this source file, so its moc code is included here.
QTEST_MAIN(tst_ModuleParameterEditor)
#include "tst_ModuleParameterEditor.moc"
