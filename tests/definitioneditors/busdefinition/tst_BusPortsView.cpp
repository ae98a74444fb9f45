/*
 * Drives the signal table through a real AbsDefGroup and checks what its view shows, what the
 * definition holds and which signals are sent. Qt Test runs init() before each test, which builds
 * a new definition and group, and cleanup() after it. The view's model is sorted, so a row number
 * taken from the view is not the row number in BusPortsModel, and each test has to use the index
 * of the model it addresses. File dialogs are answered from a script, which has to be filled
 * before the call that opens the dialog.
 */
#include "SignalFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <definitioneditors/busdefinition/AbsDefGroup.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <definitioneditors/busdefinition/BusPortsView.h>

#include <QMenu>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

// QSignalSpy keeps arguments as QVariant, so an enum in a spied signal needs this declaration and
// the runtime registration in init().
Q_DECLARE_METATYPE(General::InterfaceMode)

namespace
{
// Takes ownership of the menu: the texts are copied out first, then the menu is deleted, so
// callers can pass createContextMenu() directly and must not use the menu afterwards.
QStringList menuTexts(QMenu* menu)
{
    QStringList entries;
    for (QAction* action : menu->actions())
    {
        entries << (action->isSeparator() ? QStringLiteral("-") : action->text());
    }
    delete menu;
    return entries;
}

// Stands in for the user's click on a row action. The text must match exactly, and without a match
// nothing happens, so the caller has to check the effect.
void trigger(QWidget* view, const QString& text)
{
    for (QAction* action : view->actions())
    {
        if (action->text() == text)
        {
            action->trigger();
        }
    }
}

// Every row's texts, in the order the view shows them.
QStringList shownRows(const BusPortsView& view)
{
    QStringList rows;
    for (int row = 0; row < view.model()->rowCount(); ++row)
    {
        QStringList cells;
        for (int column = 0; column < view.model()->columnCount(); ++column)
        {
            cells << view.model()->index(row, column).data().toString();
        }
        // Empty cells keep their separators, so section('|', n, n) finds column n in any row.
        rows << cells.join('|');
    }
    return rows;
}
}

// The signal table as its group shows it: sorted by name, its context menu, row actions and the
// CSV files it writes and reads.
class tst_BusPortsView : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void sortedByName();
    void renamedSignalsMoveInTheSortedView();
    void coloursAnnouncedOnceAfterEdits();
    void contextMenu();
    void addSignalOptionsOfTheSelection();
    void removeTheSelectedRowsOfASortedTable();
    void csvRoundTrip();
    void csvLinesShortAndLong();

private:
    // Takes row numbers of the sorted view, both ends included, and replaces the selection that
    // was there.
    void select(int firstRow, int lastRow);

    // Shared with the group, so tests can read here what an edit in the table did to the
    // definition.
    QSharedPointer<AbstractionDefinition> definition_;
    QScopedPointer<AbsDefGroup> group_;
};

void tst_BusPortsView::init()
{
    qRegisterMetaType<General::InterfaceMode>();
    // The dialog script is one object for the whole program; answers left by an earlier test would
    // otherwise be used here.
    ScriptedUserDialogs::current().reset();
    definition_ = SignalFixture::abstraction();
    group_.reset(new AbsDefGroup);
    group_->setBusDef(SignalFixture::bus());
    group_->setAbsDef(definition_);
    group_->resize(900, 400);
}

void tst_BusPortsView::cleanup()
{
    // An answer still waiting means that a dialog the test expected never opened.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
}

void tst_BusPortsView::select(int firstRow, int lastRow)
{
    BusPortsView* view = group_->view();
    view->selectionModel()->select(QItemSelection(view->model()->index(firstRow, 0),
                                       view->model()->index(lastRow, BusPortsModel::COLUMN_COUNT - 1)),
        QItemSelectionModel::ClearAndSelect);
}

void tst_BusPortsView::sortedByName()
{
    QCOMPARE(group_->title(), QString("Signals (Abstraction Definition)"));
    const QStringList rows = shownRows(*group_->view());
    QStringList names;
    for (const QString& row : rows)
    {
        names << row.section('|', 0, 1);
    }
    // A signal has one row per mode, so CLK appears twice. IRQ has two system rows for its two
    // groups, and LONE, which has no mode, shows as undefined.
    QCOMPARE(names, QStringList({"ADDR|master", "CLK|master", "CLK|slave", "IRQ|system", "IRQ|system", "LONE|undefined"}));
}

// Every row of a renamed signal shows the new name and moves to it in the sorted view.
void tst_BusPortsView::renamedSignalsMoveInTheSortedView()
{
    QAbstractItemModel* shown = group_->view()->model();
    // View row 1 is CLK|master; the CLK|slave row has to take the new name as well.
    QVERIFY(shown->setData(shown->index(1, BusPortsModel::NAME), "ZERO"));
    // Row 0 is still ADDR here, because the rename moved rows from 1 on only.
    QVERIFY(shown->setData(shown->index(0, BusPortsModel::DESCRIPTION), "first"));

    QStringList names;
    for (const QString& row : shownRows(*group_->view()))
    {
        names << row.section('|', 0, 1) + '|' + row.section('|', BusPortsModel::DESCRIPTION);
    }
    QCOMPARE(names, QStringList({"ADDR|master|first", "IRQ|system|", "IRQ|system|", "LONE|undefined|",
                        "ZERO|master|Clock in", "ZERO|slave|Clock in"}));
}

// An import sets thousands of names: the rows' colours are announced once, after the edits.
void tst_BusPortsView::coloursAnnouncedOnceAfterEdits()
{
    BusPortsModel* model = group_->model();
    QSignalSpy changed(model, &BusPortsModel::dataChanged);
    // Counts the announcements that reach from the first cell to the last and name the background
    // role. The smaller ones sent for single cells don't match, and the last row is looked up at
    // the time of the call.
    const auto wholeTable = [&]() {
        return std::count_if(changed.cbegin(), changed.cend(), [&](const QList<QVariant>& arguments) {
            return arguments.at(0).toModelIndex() == model->index(0, 0)
                && arguments.at(1).toModelIndex() == model->index(model->rowCount() - 1, BusPortsModel::COLUMN_COUNT - 1)
                && arguments.at(2).value<QVector<int>>().contains(Qt::BackgroundRole);
        });
    };
    // These rows are those of the unsorted model, not of the view.
    QVERIFY(model->setData(model->index(0, BusPortsModel::NAME), "ADDR"));
    QVERIFY(model->setData(model->index(2, BusPortsModel::MODE), "master"));
    QVERIFY(model->setData(model->index(3, BusPortsModel::SYSTEM_GROUP), "sys"));
    // Still none straight after three edits: the announcement waits for the event loop, which
    // QTRY_COMPARE then runs.
    QCOMPARE(wholeTable(), 0);
    QTRY_COMPARE(wholeTable(), 1);
    // Another round of events would deliver a second announcement, if one had been queued.
    QCoreApplication::processEvents();
    QCOMPARE(wholeTable(), 1);
}

void tst_BusPortsView::contextMenu()
{
    BusPortsView* view = group_->view();
    // Makes the view taller than its six rows, so that the point near the lower edge lies on no
    // cell.
    view->resize(900, 600);
    const QPoint onCell = view->visualRect(view->model()->index(0, 0)).center();
    const QPoint empty(5, view->viewport()->height() - 5);

    QCOMPARE(menuTexts(view->createContextMenu(onCell)),
        QStringList({"Add signal options", "-", "Add row", "Remove row", "Clear", "Copy", "Paste", "-",
            "Import csv-file", "Export csv-file"}));
    QCOMPARE(menuTexts(view->createContextMenu(empty)),
        QStringList({"Add row", "Paste", "-", "Import csv-file", "Export csv-file"}));
    // Without import and export their separator goes too, leaving no "-" at the end of the menu.
    view->setImportExportEnabled(false);
    QCOMPARE(menuTexts(view->createContextMenu(empty)), QStringList({"Add row", "Paste"}));
}

void tst_BusPortsView::addSignalOptionsOfTheSelection()
{
    QSignalSpy changed(group_.data(), &AbsDefGroup::contentChanged);
    select(0, 0);
    trigger(group_->view(), "Add signal options");
    QCOMPARE(changed.count(), 1);
    // ADDR had a master row only; the two missing modes are added in one step, with a single
    // contentChanged.
    QVERIFY(shownRows(*group_->view()).filter(QRegularExpression("^ADDR\\|(slave|system)\\|")).size() == 2);
}

// Rows next to each other on screen lie apart in the model (ADDR is its fourth row): each
// selected row goes, and no other.
void tst_BusPortsView::removeTheSelectedRowsOfASortedTable()
{
    QSignalSpy removed(group_.data(), &AbsDefGroup::portRemoved);
    // Selects ADDR|master and CLK|master.
    select(0, 1);
    trigger(group_->view(), "Remove row");

    QCOMPARE(removed.count(), 2);
    // ADDR loses its only row and leaves the definition, while CLK stays through its slave row.
    // TXN is in the definition although the table doesn't show it, and must survive the removal.
    QCOMPARE(SignalFixture::portNames(definition_), QStringList({"CLK", "IRQ", "TXN", "LONE"}));
    QCOMPARE(group_->model()->rowCount(), 4);
    QVERIFY(shownRows(*group_->view()).first().startsWith("CLK|slave|"));
}

void tst_BusPortsView::csvRoundTrip()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("signals.csv");
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // Queued before the export, which asks for the path while it runs.
    dialogs.answerPath(path);
    group_->view()->onCSVExport();
    QCOMPARE(dialogs.requests().last().kind, ScriptedUserDialogs::SaveFile);

    // The import goes into an empty definition, so the rows found there can only come from the
    // file.
    auto empty = QSharedPointer<AbstractionDefinition>::create();
    AbsDefGroup target;
    target.setBusDef(SignalFixture::bus());
    target.setAbsDef(empty);
    QSignalSpy changed(&target, &AbsDefGroup::contentChanged);
    dialogs.answerPath(path);
    target.view()->onCSVImport();
    QCOMPARE(dialogs.requests().last().kind, ScriptedUserDialogs::OpenFile);

    QVERIFY(changed.count() > 0);
    QCOMPARE(shownRows(*target.view()), shownRows(*group_->view()));
    // Rows of one name became one signal.
    QCOMPARE(SignalFixture::portNames(empty), QStringList({"ADDR", "CLK", "IRQ", "LONE"}));
    // The modes are compared after save(), which brings the rows' modes into the definition; both
    // IRQ groups must come through.
    target.model()->save();
    QCOMPARE(SignalFixture::modesOf(empty->getPort("IRQ")), QString("system:sys,system:other"));
}

void tst_BusPortsView::csvLinesShortAndLong()
{
    QTemporaryDir folder;
    QFile file(folder.filePath("lines.csv"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    // A header, a line of two cells and a line of twelve, for a table of ten columns.
    file.write("Name;Mode\nSHORT;slave\nLONG;master;required;out;4;;;;;text;extra;cells\n");
    // Closing writes out the buffered text before the import opens the same file.
    file.close();

    auto empty = QSharedPointer<AbstractionDefinition>::create();
    group_->setAbsDef(empty);
    // With a path given no dialog is needed, so no answer is queued.
    group_->view()->onCSVImport(file.fileName());
    // The short line is filled up with empty cells, the long one loses "extra" and "cells", and
    // sorting puts LONG first.
    QCOMPARE(shownRows(*group_->view()),
        QStringList({"LONG|master|required|out|4|||||text", "SHORT|slave||||||||"}));
}

// QTEST_MAIN supplies main() and the application object that widgets need. The moc include follows
// because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(tst_BusPortsView)
#include "tst_BusPortsView.moc"
