/*
 * Checks the table of library errors, the dialog that shows it and the two ways a handler opens
 * that dialog: for one document, and as an integrity report over the whole library. The first two
 * tests use the model and dialog alone. The others work on a library with one bus definition and
 * two abstraction definitions, scanned afresh for each test, and find the open dialogs as children
 * of the handler. Closed dialogs are deleted late, so the tests deliver the pending deletions
 * themselves before counting again.
 */
#include "LibraryViewsFixture.h"

#include <library/LibraryErrorModel.h>
#include <library/LibraryHandler.h>
#include <library/TableViewDialog.h>

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

using namespace LibraryFixture;
using namespace LibraryViewsFixture;

namespace
{
// Both abstraction definitions refer to this bus. The tests rely on each of the two having at
// least one error and on the bus having none.
const VLNV BUS(VLNV::BUSDEFINITION, "acme", "bus", "bus", "1.0");
const VLNV ABS(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "bus.abs", "1.0");
const VLNV ABS2(VLNV::ABSTRACTIONDEFINITION, "acme", "bus", "bus.other", "1.0");
}

class tst_LibraryErrorModel : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void rowsCountFromZeroAndCannotBeSelected();
    void dialogShowsTheModelSorted();
    void errorsOfOneDocument();
    void noListingWithoutADocument();
    void oneIntegrityReportAtATime();

private:
    QList<TableViewDialog*> dialogs() const;

    QTemporaryDir settingsDir_;
    QScopedPointer<QTemporaryDir> libraryDir_;
    QScopedPointer<LibraryHandler> handler_;
};

void tst_LibraryErrorModel::initTestCase()
{
    useTemporarySettings(settingsDir_.path());
}

void tst_LibraryErrorModel::init()
{
    libraryDir_.reset(new QTemporaryDir);
    write(libraryDir_->path(), BUS, busDefinition(BUS));
    write(libraryDir_->path(), ABS, abstraction(ABS, BUS));
    write(libraryDir_->path(), ABS2, abstraction(ABS2, BUS));
    setActiveLocations({libraryDir_->path()});
    handler_.reset(new LibraryHandler(nullptr, nullptr));
    handler_->rescanLibrary();
}

void tst_LibraryErrorModel::cleanup()
{
    // The listings are children of the handler, so deleting it also deletes the dialogs a test
    // left open.
    handler_.reset();
}

QList<TableViewDialog*> tst_LibraryErrorModel::dialogs() const
{
    return handler_->findChildren<TableViewDialog*>();
}

void tst_LibraryErrorModel::rowsCountFromZeroAndCannotBeSelected()
{
    LibraryErrorModel model;
    // The tester follows the model's signals from here on and turns a breach of the item model
    // rules into a test failure, which is why it is attached before any errors are added.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy resets(&model, &QAbstractItemModel::modelReset);
    model.addErrors({"first", "second"}, "a:b:c:1");
    model.addErrors({"third"}, "d:e:f:2");
    // One reset per call of addErrors, not one per error: three errors arrive in two calls.
    QCOMPARE(resets.count(), 2);

    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.columnCount(), 3);
    // The table is flat, so a cell must report neither rows nor columns below it.
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
    QCOMPARE(model.columnCount(model.index(0, 0)), 0);
    QCOMPARE(model.index(0, 0).data(), QVariant(0));
    // Numbering runs on across calls: the only error of the second call gets number 2, and its
    // document column shows the text given with that call.
    QCOMPARE(model.index(2, 0).data(), QVariant(2));
    QCOMPARE(model.index(1, 1).data().toString(), QString("second"));
    QCOMPARE(model.index(1, 2).data().toString(), QString("a:b:c:1"));
    QCOMPARE(model.index(2, 2).data().toString(), QString("d:e:f:2"));
    // Other roles must yield an invalid value, otherwise each cell would get a tool tip.
    QVERIFY(!model.index(1, 1).data(Qt::ToolTipRole).isValid());
    QCOMPARE(model.flags(model.index(1, 1)), Qt::ItemFlags(Qt::ItemIsEnabled));
    QCOMPARE(model.flags(QModelIndex()), Qt::ItemFlags(Qt::NoItemFlags));

    const QStringList headers = {"#", "Description", "Document"};
    for (int section = 0; section < 3; ++section)
    {
        QCOMPARE(model.headerData(section, Qt::Horizontal).toString(), headers.at(section));
    }
    QVERIFY(!model.headerData(0, Qt::Vertical).isValid());
}

void tst_LibraryErrorModel::dialogShowsTheModelSorted()
{
    TableViewDialog dialog;
    LibraryErrorModel model;
    model.addErrors({"b", "a"}, "doc");
    dialog.setModel(&model);
    // Read through the view's own model, since that is where sorting shows; b was added before a,
    // and sorting by description must bring a to the top.
    QCOMPARE(dialog.view()->model()->rowCount(), 2);
    QVERIFY(dialog.view()->isSortingEnabled());
    QVERIFY(dialog.view()->verticalHeader()->isHidden());
    QCOMPARE(dialog.view()->columnWidth(1), 500);
    dialog.view()->sortByColumn(1, Qt::AscendingOrder);
    QCOMPARE(dialog.view()->model()->index(0, 1).data().toString(), QString("a"));
}

void tst_LibraryErrorModel::errorsOfOneDocument()
{
    handler_->onShowErrors(ABS);
    QCOMPARE(dialogs().size(), 1);
    TableViewDialog* dialog = dialogs().first();
    QCOMPARE(dialog->windowTitle(), QString("Errors in acme:bus:bus.abs:1.0"));
    QCOMPARE(dialog->descriptionLabel()->text(), QString("The following errors were found:"));
    // Not modal, so the user can go on working in the library while the list is open.
    QVERIFY(dialog->isVisible() && !dialog->isModal());
    const QAbstractItemModel* rows = dialog->view()->model();
    QVERIFY(rows->rowCount() >= 1);
    QCOMPARE(rows->index(0, 2).data().toString(), QString("acme:bus:bus.abs:1.0"));

    // A second listing opens beside the first; closing one frees it.
    handler_->onShowErrors(ABS2);
    QCOMPARE(dialogs().size(), 2);
    dialog->close();
    // A closed dialog is deleted through a DeferredDelete event. No event loop delivers it inside
    // the test, so it is sent by hand; without this the closed dialog would still be counted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCOMPARE(dialogs().size(), 1);
}

void tst_LibraryErrorModel::noListingWithoutADocument()
{
    // Two cases that must open nothing: an empty identifier, and a complete one that the library
    // does not hold.
    handler_->onShowErrors(VLNV());
    handler_->onShowErrors(VLNV(VLNV::COMPONENT, "none", "such", "thing", "1.0"));
    QVERIFY(dialogs().isEmpty());
}

void tst_LibraryErrorModel::oneIntegrityReportAtATime()
{
    handler_->onGenerateIntegrityReport();
    TableViewDialog* report = handler_->integrityReport();
    QVERIFY(report);
    QCOMPARE(report->windowTitle(), QString("Library Integrity Report"));
    QCOMPARE(report->size(), QSize(1000, 800));
    const QAbstractItemModel* rows = report->view()->model();
    QStringList documents;
    for (int row = 0; row < rows->rowCount(); ++row)
    {
        documents << rows->index(row, 2).data().toString();
    }
    // One document can have several errors and so several rows. With the repeats removed just the
    // two abstraction definitions remain, which also shows that the bus added no row.
    documents.removeDuplicates();
    documents.sort();
    QCOMPARE(documents, QStringList({"acme:bus:bus.abs:1.0", "acme:bus:bus.other:1.0"}));

    handler_->onGenerateIntegrityReport();
    // While the report is open, a second request must return the same dialog instead of opening
    // another.
    QCOMPARE(handler_->integrityReport(), report);
    QCOMPARE(dialogs().size(), 1);

    // Closed, the next request builds it anew from the library as it is then.
    report->close();
    // The handler forgets the report as soon as it is closed, before the deferred deletion runs,
    // so this check stands ahead of the delivery below.
    QVERIFY(!handler_->integrityReport());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QFile::remove(pathOf(libraryDir_->path(), ABS2));
    // The library changes only with the rescan; deleting the file alone would leave the second
    // abstraction definition registered.
    handler_->rescanLibrary();
    handler_->onGenerateIntegrityReport();
    QVERIFY(handler_->integrityReport());
    // Counts the new report alone, which also shows that the closed one has been freed.
    QCOMPARE(dialogs().size(), 1);
    const QAbstractItemModel* fresh = handler_->integrityReport()->view()->model();
    for (int row = 0; row < fresh->rowCount(); ++row)
    {
        QCOMPARE(fresh->index(row, 2).data().toString(), QString("acme:bus:bus.abs:1.0"));
    }
}

QTEST_MAIN(tst_LibraryErrorModel)
#include "tst_LibraryErrorModel.moc"
