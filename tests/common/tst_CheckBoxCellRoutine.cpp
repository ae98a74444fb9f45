/*
 * Drives check box cells in a real QTableView and compares the check states of the whole column
 * afterwards. CheckTable ties model, view and CheckDelegate together and sends mouse events to the
 * viewport; the view passes them to the delegate, which hands them to its CheckBoxCellRoutine. So
 * the view's own choice of which events reach a delegate is part of what the tests see. The
 * routine also remembers a running drag between events, which the tests read through isPainting().
 */
#include <common/CheckBoxCellRoutine.h>

#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QtTest>

namespace
{
// One delegate, and so one routine, serves all rows of the column, which lets a drag begun in one
// row carry on in the next.
class CheckDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Painting is a static call that is given the delegate, so it doesn't touch the drag state
        // held in the routine member.
        CheckBoxCellRoutine::paint(*this, painter, option, index, Qt::white);
    }

    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
        const QModelIndex& index) override
    {
        return routine.editorEvent(event, model, option, index);
    }

    // Public so that the tests can ask isPainting() between two events.
    CheckBoxCellRoutine routine;
};

// One check column of five rows, wide cells so that a click beside the indicator misses it.
struct CheckTable
{
    explicit CheckTable(const QList<Qt::CheckState>& states)
    {
        for (Qt::CheckState state : states)
        {
            auto* item = new QStandardItem();
            // Setting the flags outright drops the editable flag a new item has by default, so no
            // key or click opens a text editor over the check box.
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
            item->setCheckState(state);
            model.appendRow(item);
        }
        view.setModel(&model);
        view.setItemDelegate(delegate);
        view.setColumnWidth(0, 200);
        view.resize(300, 300);
        view.show();
    }

    // The point is in viewport coordinates, which is what mouse() expects. The tests use the
    // centre of the cell as a hit on the indicator.
    QPoint centre(int row) const { return view.visualRect(model.index(row, 0)).center(); }

    void mouse(QEvent::Type type, const QPoint& pos, Qt::MouseButtons buttons)
    {
        // The event names the left button for all types; what tells them apart is the held
        // buttons, so callers pass LeftButton for a press or a move and NoButton for a release.
        QMouseEvent event(type, pos, view.viewport()->mapToGlobal(pos), Qt::LeftButton, buttons, Qt::NoModifier);
        // The event is handled before this call returns, so a test can check the result on its
        // next line without running the event loop.
        QApplication::sendEvent(view.viewport(), &event);
    }

    QList<Qt::CheckState> states() const
    {
        QList<Qt::CheckState> result;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            result << model.item(row)->checkState();
        }
        return result;
    }

    // Members are destroyed in reverse order, so the view goes before the model it shows.
    QStandardItemModel model;
    QTableView view;
    // The view does not own a delegate that is set on it; being its child is what gets this one
    // deleted.
    CheckDelegate* delegate = new CheckDelegate(&view);
};
}

class tst_CheckBoxCellRoutine : public QObject
{
    Q_OBJECT

private slots:
    void pressOnIndicatorFlipsAndBesideItDoesNothing();
    void dragGivesPassedRowsTheFirstState();
    void keysToggle_data();
    void keysToggle();
    void uncheckableOrDisabledCellsAreLeftAlone();
};

void tst_CheckBoxCellRoutine::pressOnIndicatorFlipsAndBesideItDoesNothing()
{
    // A release over the pressed cell ends the drag.
    CheckTable table({Qt::Checked, Qt::Unchecked});
    table.mouse(QEvent::MouseButtonPress, table.centre(0), Qt::LeftButton);
    QVERIFY(table.delegate->routine.isPainting());
    table.mouse(QEvent::MouseButtonRelease, table.centre(0), Qt::NoButton);
    QVERIFY(!table.delegate->routine.isPainting());
    table.mouse(QEvent::MouseButtonPress, table.centre(1), Qt::LeftButton);
    table.mouse(QEvent::MouseButtonRelease, table.centre(1), Qt::NoButton);
    // Row 0 went from checked to unchecked and row 1 the other way, one flip per click. A second
    // flip on the release would bring back the starting states.
    QCOMPARE(table.states(), (QList<Qt::CheckState> {Qt::Unchecked, Qt::Checked}));

    const QRect cell = table.view.visualRect(table.model.index(0, 0));
    // Two pixels inside the left edge of a cell 200 wide, far from the indicator in the middle.
    // Neither a flip nor a drag may come of it.
    table.mouse(QEvent::MouseButtonPress, QPoint(cell.left() + 2, cell.center().y()), Qt::LeftButton);
    QVERIFY(!table.delegate->routine.isPainting());
    QCOMPARE(table.states(), (QList<Qt::CheckState> {Qt::Unchecked, Qt::Checked}));
}

void tst_CheckBoxCellRoutine::dragGivesPassedRowsTheFirstState()
{
    // Pressing row 0 ticks it, and rows 1 to 3 then take that state. Row 1 is ticked from the
    // start, so flipping the passed rows instead of setting them would untick it. Row 4 is not
    // passed.
    CheckTable table({Qt::Unchecked, Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Checked});
    table.mouse(QEvent::MouseButtonPress, table.centre(0), Qt::LeftButton);
    QVERIFY(table.delegate->routine.isPainting());
    table.mouse(QEvent::MouseMove, table.centre(1), Qt::LeftButton);
    table.mouse(QEvent::MouseMove, table.centre(2), Qt::LeftButton);
    table.mouse(QEvent::MouseMove, table.centre(3), Qt::LeftButton);
    // The view passes a release on to the delegate only over the pressed cell, so the drag ends
    // for sure at the next press: one beside the indicator paints nothing.
    table.mouse(QEvent::MouseButtonRelease, table.centre(3), Qt::NoButton);
    // Row 2 is the probe: unticked by hand here, it would be ticked again by the later move over
    // it if the first drag were still running.
    table.model.item(2)->setCheckState(Qt::Unchecked);
    const QRect cell = table.view.visualRect(table.model.index(3, 0));
    table.mouse(QEvent::MouseButtonPress, QPoint(cell.left() + 2, cell.center().y()), Qt::LeftButton);
    QVERIFY(!table.delegate->routine.isPainting());
    table.mouse(QEvent::MouseMove, table.centre(2), Qt::LeftButton);
    table.mouse(QEvent::MouseButtonRelease, table.centre(2), Qt::NoButton);
    QCOMPARE(table.states(),
        (QList<Qt::CheckState> {Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Checked, Qt::Checked}));

    // A drag that starts by unticking unticks what it passes.
    table.mouse(QEvent::MouseButtonPress, table.centre(4), Qt::LeftButton);
    // Row 4 was ticked, so the press unticks it, and row 3, ticked by the first drag, follows.
    table.mouse(QEvent::MouseMove, table.centre(3), Qt::LeftButton);
    table.mouse(QEvent::MouseButtonRelease, table.centre(3), Qt::NoButton);
    QCOMPARE(table.states(),
        (QList<Qt::CheckState> {Qt::Checked, Qt::Checked, Qt::Unchecked, Qt::Unchecked, Qt::Unchecked}));
}

void tst_CheckBoxCellRoutine::keysToggle_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("toggles");
    QTest::newRow("space") << int(Qt::Key_Space) << true;
    QTest::newRow("select") << int(Qt::Key_Select) << true;
    QTest::newRow("other key") << int(Qt::Key_X) << false;
}

void tst_CheckBoxCellRoutine::keysToggle()
{
    QFETCH(int, key);
    QFETCH(bool, toggles);
    CheckTable table({Qt::Unchecked, Qt::Unchecked});
    // The view sends a key to the delegate for the current cell. Making row 1 current shows that
    // the key acts there and not on the first row.
    table.view.setCurrentIndex(table.model.index(1, 0));
    // Only the press is sent, so the toggle cannot wait for the key's release.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(&table.view, &press);
    QCOMPARE(table.states(), (QList<Qt::CheckState> {Qt::Unchecked, toggles ? Qt::Checked : Qt::Unchecked}));
    // A toggle by key must not start a drag, or the next mouse move would paint rows.
    QVERIFY(!table.delegate->routine.isPainting());
}

void tst_CheckBoxCellRoutine::uncheckableOrDisabledCellsAreLeftAlone()
{
    CheckTable table({Qt::Checked, Qt::Checked});
    // Row 0 is enabled but not checkable, row 1 checkable but not enabled. Either lack alone has
    // to keep the click from changing the state or starting a drag.
    table.model.item(0)->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    table.model.item(1)->setFlags(Qt::ItemIsUserCheckable);
    for (int row : {0, 1})
    {
        table.mouse(QEvent::MouseButtonPress, table.centre(row), Qt::LeftButton);
        table.mouse(QEvent::MouseButtonRelease, table.centre(row), Qt::NoButton);
    }
    QCOMPARE(table.states(), (QList<Qt::CheckState> {Qt::Checked, Qt::Checked}));
    QVERIFY(!table.delegate->routine.isPainting());
}

QTEST_MAIN(tst_CheckBoxCellRoutine)
#include "tst_CheckBoxCellRoutine.moc"
