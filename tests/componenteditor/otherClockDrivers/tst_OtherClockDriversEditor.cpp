/*
 * Checks the page that lists a component's clock drivers, at three levels: the table model, the
 * sorted view over it, and the delegate that creates the cell editors. Values are stored as text,
 * so a period may be a number or an expression, and the delegate picks a number box or a text line
 * by what the cell holds. Much of the testing is about not damaging a value by merely opening and
 * closing its editor. The model keeps the component's order, so model rows are fixed by the order
 * of appending, while the view sorts by name.
 */
#include "expressions/editors/EditorFixture.h"

#include <componenteditor/otherClockDrivers/ClockDriversDelegate.h>
#include <componenteditor/otherClockDrivers/OtherClockDriversEditor.h>
#include <componenteditor/otherClockDrivers/OtherClockDriversModel.h>

#include <common/EditableTableView.h>
#include <docmodel/common/ClockUnit.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/OtherClockDriverValidator.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QSortFilterProxyModel>
#include <QSpinBox>
#include <QtTest>

namespace
{
using M = OtherClockDriversModel;

// Makes a driver whose period has the unit ns. The units of offset and duration are left as
// created, which the tests rely on for cells without a unit.
QSharedPointer<OtherClockDriver> driver(const QString& name, const QString& period, const QString& pulse)
{
    auto result = QSharedPointer<OtherClockDriver>::create(name);
    result->getClockPeriod()->setValue(period);
    result->getClockPeriod()->setTimeUnit(QStringLiteral("ns"));
    result->getClockPulseOffset()->setValue(QStringLiteral("0"));
    result->setClockPulseValue(pulse);
    result->getClockPulseDuration()->setValue(QStringLiteral("5"));
    return result;
}

// The page over a component with a driver named in lower case, its period an expression, and
// one in upper case with a period of 100.
struct PageUnderTest
{
    EditorFixture fixture;
    QSharedPointer<Component> component{new Component(VLNV(VLNV::COMPONENT, "acme.example", "ip", "pll", "1.0"))};
    QSharedPointer<OtherClockDriverValidator> validator{new OtherClockDriverValidator(fixture.parser)};
    // With uuid_p at 5 this period comes to 10, but the cell is expected to show the expression
    // itself.
    QSharedPointer<OtherClockDriver> ref = driver("ref", "uuid_p*2", "1");
    QSharedPointer<OtherClockDriver> aux = driver("Aux", "100", "0");
    QScopedPointer<OtherClockDriversEditor> page;

    PageUnderTest()
    {
        // The parameter is added before the page is built, so the period that refers to it can be
        // evaluated from the start.
        fixture.add("uuid_p", "PERIOD", "5");
        // This order fixes the model rows used throughout the tests: ref is row 0 and Aux is row
        // 1.
        component->getOtherClockDrivers()->append({ref, aux});
        page.reset(new OtherClockDriversEditor(component, nullptr, validator));
    }

    EditableTableView* view() const { return page->findChild<EditableTableView*>(); }
    // The unsorted model. Its row numbers differ from those of the view, where Aux comes first.
    M* model() const { return page->findChild<M*>(); }
};
}

class tst_OtherClockDriversEditor : public QObject
{
    Q_OBJECT

private slots:
    void frame();
    void cells_data();
    void cells();
    void setData_data();
    void setData();
    void addAndRemove();
    void editorsLeaveUntouchedValues_data();
    void editorsLeaveUntouchedValues();
    void editedNumbersAreWritten();
    void unitCommitsOnChoice();
};

void tst_OtherClockDriversEditor::frame()
{
    PageUnderTest test;
    QSignalSpy help(test.page.data(), &ItemEditor::helpUrlRequested);
    test.page->show();
    QCOMPARE(help.last().first().toString(), QString("componenteditor/otherclockdrivers.html"));

    QAbstractItemModelTester tester(test.model(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList headers;
    for (int column = 0; column < test.model()->columnCount(); ++column)
    {
        headers << test.model()->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({"Clock\nname", "Clock\nsource", "Clock\nperiod", "Period\nunit", "Pulse\noffset",
        "Offset\nunit", "Pulse\nvalue", "Pulse\nduration", "Duration\nunit"}));

    // Sorted by name ignoring case; the component keeps its order.
    QCOMPARE(test.view()->model()->index(0, 0).data().toString(), QString("Aux"));
    QCOMPARE(test.component->getOtherClockDrivers()->first(), test.ref);
}

void tst_OtherClockDriversEditor::cells_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("mandatory");

    // The enumerators are cast because the test data checks that each value has exactly the type
    // of its column.
    QTest::newRow("name") << 0 << int(M::NAME) << "ref" << false << true;
    QTest::newRow("source") << 0 << int(M::SOURCE) << "" << false << false;
    QTest::newRow("period expression") << 0 << int(M::PERIOD) << "uuid_p*2" << false << true;
    QTest::newRow("period unit") << 0 << int(M::PERIOD_UNIT) << "ns" << false << false;
    // A unit that was never set shows as empty, and is neither an error nor mandatory.
    QTest::newRow("offset unit none") << 0 << int(M::OFFSET_UNIT) << "" << false << false;
    QTest::newRow("pulse value 1") << 0 << int(M::PULSE_VALUE) << "1" << false << true;
    QTest::newRow("pulse value 0") << 1 << int(M::PULSE_VALUE) << "0" << false << true;
    QTest::newRow("duration") << 1 << int(M::PULSE_DURATION) << "5" << false << true;
}

void tst_OtherClockDriversEditor::cells()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, red);
    QFETCH(bool, mandatory);
    PageUnderTest test;
    const QModelIndex cell = test.model()->index(row, column);

    QCOMPARE(cell.data().toString(), text);
    // The edit role returns nothing, so an editor has to be filled from the displayed text.
    QVERIFY(!cell.data(Qt::EditRole).isValid());
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), red ? QColor(Qt::red) : QColor(Qt::black));
    QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), mandatory ? QColor("LemonChiffon") : QColor(Qt::white));
}

void tst_OtherClockDriversEditor::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");

    // The value arrives as a double, as a spin box delivers it, and is stored as text without
    // needless decimals: 10.0 becomes "10".
    QTest::newRow("period from a spin box") << int(M::PERIOD) << QVariant(10.0) << "10" << false;
    QTest::newRow("period with decimals") << int(M::PERIOD) << QVariant(0.125) << "0.125" << false;
    // Text that is no valid expression is stored all the same and marked red, so the user's input
    // is not lost.
    QTest::newRow("period no number") << int(M::PERIOD) << QVariant("fast") << "fast" << true;
    QTest::newRow("period empty") << int(M::PERIOD) << QVariant("") << "" << true;
    QTest::newRow("unit ps") << int(M::PERIOD_UNIT) << QVariant("ps") << "ps" << false;
    // A unit other than the known ones is accepted as a write but leaves the cell without a unit.
    QTest::newRow("unit other") << int(M::PERIOD_UNIT) << QVariant("us") << "" << false;
    QTest::newRow("pulse value empty") << int(M::PULSE_VALUE) << QVariant("") << "" << true;
    QTest::newRow("name empty") << int(M::NAME) << QVariant("") << "" << true;
}

void tst_OtherClockDriversEditor::setData()
{
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, shown);
    QFETCH(bool, red);
    PageUnderTest test;
    QSignalSpy changed(test.page.data(), &ItemEditor::contentChanged);
    const QModelIndex cell = test.model()->index(0, column);

    QVERIFY(test.model()->setData(cell, value));

    QCOMPARE(cell.data().toString(), shown);
    QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), red ? QColor(Qt::red) : QColor(Qt::black));
    // Only asks for at least one signal, not for an exact number.
    QVERIFY(changed.count() > 0);
    QVERIFY(!test.model()->setData(cell, value, Qt::DisplayRole));
    // The model has two rows, so row 5 gives an invalid index and the write is refused.
    QVERIFY(!test.model()->setData(test.model()->index(5, column), value));
}

void tst_OtherClockDriversEditor::addAndRemove()
{
    PageUnderTest test;
    M* model = test.model();
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(test.page.data(), &ItemEditor::contentChanged);

    // Inserts before the given row: the new driver takes position 1, between ref and Aux.
    model->onAddItem(model->index(1, 0));
    const QSharedPointer<OtherClockDriver> added = test.component->getOtherClockDrivers()->at(1);
    QVERIFY(added->getClockName().isEmpty());
    // A new driver starts with its five mandatory cells empty, so they are red until filled in.
    for (int column : {M::NAME, M::PERIOD, M::OFFSET, M::PULSE_VALUE, M::PULSE_DURATION})
    {
        QCOMPARE(model->index(1, column).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    }
    QCOMPARE(model->index(1, M::DURATION_UNIT).data().toString(), QString());
    model->onAddRow();
    QCOMPARE(test.component->getOtherClockDrivers()->size(), 4);

    // These three calls name no existing row: an invalid index, -1, and 4 where the last of four
    // rows is 3. They must change nothing.
    model->onRemoveItem(QModelIndex());
    model->onRemoveRow(-1);
    model->onRemoveRow(4);
    // The last row goes first, so the row removed next still has its number, 1.
    model->onRemoveRow(3);
    model->onRemoveItem(model->index(1, 0));
    QCOMPARE(*test.component->getOtherClockDrivers(), QList<QSharedPointer<OtherClockDriver>>({test.ref, test.aux}));
    // Two additions and two removals make four; the three ignored calls reported nothing.
    QCOMPARE(changed.count(), 4);
}

void tst_OtherClockDriversEditor::editorsLeaveUntouchedValues_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("stored");
    // Whether the editor is a line holding the text, where a number box would show 0.
    QTest::addColumn<bool>("asText");

    // A double spin box left at Qt's defaults ends at 99.99 and rounds to two decimals. It would
    // spoil both 100 and 0.125, so these rows need a wider range and finer precision.
    QTest::newRow("large period") << int(M::PERIOD) << "100" << false;
    QTest::newRow("fine period") << int(M::PERIOD) << "0.125" << false;
    QTest::newRow("expression period") << int(M::PERIOD) << "uuid_p*2" << true;
    QTest::newRow("offset named after a parameter") << int(M::OFFSET) << "VirtualClockPulseOffset" << true;
    QTest::newRow("large offset") << int(M::OFFSET) << "2500" << false;
    // This is a valid number, yet it gets a text line, because a number box would cut it to its
    // maximum.
    QTest::newRow("duration too large for the box") << int(M::PULSE_DURATION) << "1e20" << true;
    // With uuid_p at 5 this gives 1, an allowed pulse value, but the expression must survive and
    // not be replaced by its result.
    QTest::newRow("pulse expression") << int(M::PULSE_VALUE) << "uuid_p-4" << true;
    // The number box for pulse values ends at 1, so a stored 2 is edited as text instead of being
    // clipped.
    QTest::newRow("pulse value of 2") << int(M::PULSE_VALUE) << "2" << true;
    QTest::newRow("unit none") << int(M::PERIOD_UNIT) << "" << false;
}

void tst_OtherClockDriversEditor::editorsLeaveUntouchedValues()
{
    QFETCH(int, column);
    QFETCH(QString, stored);
    PageUnderTest test;
    M* model = test.model();
    const QModelIndex cell = model->index(0, column);
    // Stored before the spy is created, so this write is not counted as a change below.
    QVERIFY(model->setData(cell, stored));
    ClockDriversDelegate delegate;
    QSignalSpy changed(model, &QAbstractItemModel::dataChanged);

    QScopedPointer<QWidget> editor(delegate.createEditor(nullptr, QStyleOptionViewItem(), cell));
    delegate.setEditorData(editor.data(), cell);
    // Commits without any edit. Neither the text nor the number of change signals may move.
    delegate.setModelData(editor.data(), model, cell);

    QCOMPARE(cell.data().toString(), stored);
    QCOMPARE(changed.count(), 0);
    if (auto* combo = qobject_cast<QComboBox*>(editor.data()))
    {
        // Only the unit row gets here: with no unit stored nothing is selected, so no first entry
        // can slip in on commit.
        QCOMPARE(combo->currentIndex(), -1);
    }

    auto* line = qobject_cast<QLineEdit*>(editor.data());
    QFETCH(bool, asText);
    QCOMPARE(line != nullptr, asText);
    if (line)
    {
        QCOMPARE(line->text(), stored);
        // The same editor must still write when the text really differs: "uuid_p*2" becomes
        // "uuid_p*2+1".
        line->setText(stored + "+1");
        delegate.setModelData(line, model, cell);
        QCOMPARE(cell.data().toString(), stored + "+1");
    }
}

void tst_OtherClockDriversEditor::editedNumbersAreWritten()
{
    PageUnderTest test;
    M* model = test.model();
    ClockDriversDelegate delegate;
    // Row 1 is Aux, whose period is the plain number 100, so the delegate offers a number box; the
    // expression in row 0 would get a text line.
    const QModelIndex period = model->index(1, M::PERIOD);

    QScopedPointer<QWidget> editor(delegate.createEditor(nullptr, QStyleOptionViewItem(), period));
    auto* spinBox = qobject_cast<QDoubleSpinBox*>(editor.data());
    QVERIFY(spinBox);
    delegate.setEditorData(spinBox, period);
    QCOMPARE(spinBox->value(), 100.0);
    // Well above 100 and with a fraction, so both range and decimals are used; it is stored as
    // "1250.5" with no padding zeros.
    spinBox->setValue(1250.5);
    delegate.setModelData(spinBox, model, period);
    QCOMPARE(period.data().toString(), QString("1250.5"));

    const QModelIndex pulse = model->index(1, M::PULSE_VALUE);
    QScopedPointer<QWidget> pulseEditor(delegate.createEditor(nullptr, QStyleOptionViewItem(), pulse));
    auto* pulseBox = qobject_cast<QSpinBox*>(pulseEditor.data());
    QVERIFY(pulseBox);
    // A pulse value is 0 or 1, so the box must not go higher.
    QCOMPARE(pulseBox->maximum(), 1);
    delegate.setEditorData(pulseBox, pulse);
    pulseBox->setValue(1);
    delegate.setModelData(pulseBox, model, pulse);
    QCOMPARE(pulse.data().toString(), QString("1"));

    const QModelIndex name = model->index(1, M::NAME);
    QScopedPointer<QWidget> nameEditor(delegate.createEditor(nullptr, QStyleOptionViewItem(), name));
    auto* line = qobject_cast<QLineEdit*>(nameEditor.data());
    QVERIFY(line);
    delegate.setEditorData(line, name);
    QCOMPARE(line->text(), QString("Aux"));
}

void tst_OtherClockDriversEditor::unitCommitsOnChoice()
{
    PageUnderTest test;
    M* model = test.model();
    ClockDriversDelegate delegate;
    const QModelIndex unit = model->index(0, M::OFFSET_UNIT);
    QScopedPointer<QWidget> editor(delegate.createEditor(nullptr, QStyleOptionViewItem(), unit));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(combo);
    // The editor is filled before the spies exist, so only the choice made below is counted.
    delegate.setEditorData(combo, unit);
    QSignalSpy committed(&delegate, &QAbstractItemDelegate::commitData);
    QSignalSpy closed(&delegate, &QAbstractItemDelegate::closeEditor);
    QCOMPARE(combo->currentIndex(), -1);

    // Picking an entry commits and closes at once, so the user need not leave the cell to store
    // the unit.
    combo->setCurrentIndex(1);

    QCOMPARE(committed.count(), 1);
    QCOMPARE(closed.count(), 1);
    // The delegate works without a view here, so nothing answers commitData and the test performs
    // the write itself. Entry 1 is ps.
    delegate.setModelData(combo, model, unit);
    QCOMPARE(test.ref->getClockPulseOffset()->timeUnitToString(), QString("ps"));
}

QTEST_MAIN(tst_OtherClockDriversEditor)
#include "tst_OtherClockDriversEditor.moc"
