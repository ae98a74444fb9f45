/*
 * Checks SegmentsModel, the table of an address space's segments, and at the end the SegmentEditor
 * that shows it sorted. ModelUnderTest puts the model on the fixture's space "cpu", which starts
 * with the segment "boot", and records signals in the order they arrive. Tests edit, add, remove
 * or paste rows and then compare that record, the space's segment list and the usage counts. The
 * order of signals is part of what is checked: the segment's signal comes before the cell's, and
 * references are released while the segment is still in the list.
 */
#include "AddressSpacesFixture.h"

#include <componenteditor/addressSpaces/SegmentEditor.h>
#include <componenteditor/addressSpaces/SegmentsModel.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QSortFilterProxyModel>
#include <QHeaderView>
#include <QTableView>
#include <QSignalSpy>
#include <QtTest>

namespace
{
using M = SegmentsModel;
using SegmentPlace = QPair<QString, QString>;

// The fixture is a base class so that cpu, finder and formatter exist before the model member that
// is built from them. The tester and the log refer to the model and must be declared after it.
struct ModelUnderTest : AddressSpacesFixture
{
    SegmentsModel model{cpu, finder, formatter};
    // Checks the model's consistency at each change it signals, such as row counts before and
    // after an insertion, and fails the running test on a breach.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    SignalLog log{&model};

    ModelUnderTest()
    {
        model.setExpressionParser(parser);
        countReferencesOf(&model);
        log.watchReferences(&model);
        QObject::connect(&model, &M::segmentAdded, [this](QSharedPointer<Segment> segment) {
            events << "segment added " + segment->name();
        });
        QObject::connect(&model, &M::segmentRemoved, [this](const QString& name) {
            // The list size is read at the moment of the signal. "of 1" in a test with one segment
            // therefore proves that the segment was still listed when the signal came.
            events << QStringLiteral("segment removed %1 of %2").arg(name).arg(cpu->getSegments()->size());
        });
        QObject::connect(&model, &M::segmentRenamed, [this](const QString& from, const QString& to) {
            events << QStringLiteral("renamed %1 to %2").arg(from, to);
        });
        QObject::connect(&model, &M::segmentChanged, [this](QSharedPointer<Segment> segment) {
            events << "changed " + segment->name();
        });
        // One log for the model's signals and the segment signals, in arrival order.
        QObject::connect(&model, &QAbstractItemModel::dataChanged, [this]() { events << "data"; });
        QObject::connect(&model, &M::contentChanged, [this]() { events << "content"; });
        // The announcement is recorded, not the finished removal, so an entry ahead of "remove"
        // came before the model began to take out the row.
        QObject::connect(&model, &QAbstractItemModel::rowsAboutToBeRemoved, [this]() { events << "remove"; });
        QObject::connect(&model, &M::decreaseReferences, [this](const QString& id) { events << "-" + id; });
    }

    QStringList events;

    void setSegments(const QList<SegmentPlace>& places)
    {
        // Replaces the segments behind the model's back, without row signals, so it belongs at the
        // start of a test, before the model is used. Each pair is an offset and a range; the names
        // stay empty.
        cpu->getSegments()->clear();
        for (const SegmentPlace& place : places)
        {
            cpu->getSegments()->append(QSharedPointer<Segment>(new Segment(QString(), place.first, place.second)));
        }
    }
};
}

// Lets the test tables carry such lists as column values. The alias is needed in this place
// because the comma of a written-out QPair would split the macro's argument.
Q_DECLARE_METATYPE(QList<SegmentPlace>)

class tst_SegmentsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shapeAndCells();
    void validity_data();
    void validity();
    void namesAreValidOnlyWhenUnique();
    void editsSignalTheSegmentBeforeTheCell_data();
    void editsSignalTheSegmentBeforeTheCell();
    void clearedExpressionReleasesItsReferences();
    void newSegmentStartsPastTheHighestLastAddress_data();
    void newSegmentStartsPastTheHighestLastAddress();
    void newSegmentGoesToTheCurrentRow();
    void noSegmentIsAddedAtTheTop_data();
    void noSegmentIsAddedAtTheTop();
    void removeReleasesReferencesWhileTheSegmentIsListed();
    void pasteCountsEveryTextAndNamesUniquely();
    void editorSortsByOffsetAndReportsEdits();
};

void tst_SegmentsModel::init()
{
    // The clipboard outlives a single test, so a segment copied by one could otherwise be pasted
    // by another.
    QApplication::clipboard()->clear();
}

void tst_SegmentsModel::shapeAndCells()
{
    ModelUnderTest t;
    t.boot->setDescription("First\nsecond");
    QCOMPARE(t.model.columnCount(), 5);
    QCOMPARE(t.model.rowCount(), 1);
    // U+0192 is the letter ƒ, so these headers end in ", ƒ(x)", the mark of columns that take
    // expressions.
    const QString fx = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
    QCOMPARE(t.model.headerData(M::OFFSET, Qt::Horizontal).toString(), "Offset [AUB]" + fx);
    QCOMPARE(t.model.headerData(M::RANGE, Qt::Horizontal).toString(), "Range [AUB]" + fx);
    QCOMPARE(t.model.headerData(M::IS_PRESENT, Qt::Horizontal).toString(), "Is present" + fx);
    QCOMPARE(t.model.mimeTypes().last(), QStringLiteral("text/xml/ipxact:segment"));

    // One cell, three texts: the display has the parameter's name, the edit role its id as stored
    // in the segment, and the tooltip the evaluated value.
    QCOMPARE(t.model.data(t.model.index(0, M::RANGE)).toString(), QStringLiteral("SIZE"));
    QCOMPARE(t.model.data(t.model.index(0, M::RANGE), Qt::EditRole).toString(), QStringLiteral("uuid_size"));
    QCOMPARE(t.model.data(t.model.index(0, M::RANGE), Qt::ToolTipRole).toString(), QStringLiteral("4096"));
    // Shown whole, unlike the other memory tables.
    QCOMPARE(t.model.data(t.model.index(0, M::DESCRIPTION)).toString(), QStringLiteral("First\nsecond"));
    QCOMPARE(t.model.data(t.model.index(0, M::RANGE), Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    QCOMPARE(t.model.data(t.model.index(0, M::IS_PRESENT), Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    QVERIFY(t.model.flags(t.model.index(0, M::NAME)) & Qt::ItemIsEditable);
    // Row 1 does not exist, so index() gives an invalid index, and data() must answer it with an
    // invalid QVariant.
    QVERIFY(!t.model.data(t.model.index(1, 0)).isValid());
}

void tst_SegmentsModel::validity_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("presence empty") << int(M::IS_PRESENT) << "" << true;
    QTest::newRow("presence 0") << int(M::IS_PRESENT) << "0" << true;
    QTest::newRow("presence 1") << int(M::IS_PRESENT) << "1" << true;
    // Presence may be empty or evaluate to 0 or 1; 2 is a proper number and still invalid. Offset
    // and range only need an expression that can be evaluated, so "uuid_size*2" passes with 8192.
    QTest::newRow("presence 2") << int(M::IS_PRESENT) << "2" << false;
    QTest::newRow("offset expression") << int(M::OFFSET) << "uuid_size*2" << true;
    QTest::newRow("offset no expression") << int(M::OFFSET) << "4 +" << false;
    QTest::newRow("range unknown word") << int(M::RANGE) << "foo" << false;
}

void tst_SegmentsModel::validity()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    ModelUnderTest t;
    const QModelIndex cell = t.model.index(0, column);
    // setData() accepts invalid text too and returns true. The fault shows in the colour of the
    // cell alone.
    QVERIFY(t.model.setData(cell, text));
    QCOMPARE(t.model.data(cell, Qt::ForegroundRole).value<QColor>(), valid ? QColor(Qt::black) : QColor(Qt::red));
}

void tst_SegmentsModel::namesAreValidOnlyWhenUnique()
{
    ModelUnderTest t;
    // The second "boot" is added without a signal, and both rows must turn red, not just the later
    // one.
    t.cpu->getSegments()->append(QSharedPointer<Segment>(new Segment("boot", "'h2000", "16")));
    const auto colour = [&t](int row) {
        return t.model.data(t.model.index(row, M::NAME), Qt::ForegroundRole).value<QColor>();
    };
    QCOMPARE(colour(0), QColor(Qt::red));
    QCOMPARE(colour(1), QColor(Qt::red));
    // Names are compared with case, so "BOOT" and "boot" are different. Renaming one row also
    // clears the other, whose own text was not touched.
    QVERIFY(t.model.setData(t.model.index(1, M::NAME), "BOOT"));
    QCOMPARE(colour(0), QColor(Qt::black));
    QCOMPARE(colour(1), QColor(Qt::black));
    // An empty name is a name like any other.
    QVERIFY(t.model.setData(t.model.index(1, M::NAME), ""));
    QCOMPARE(colour(1), QColor(Qt::black));
}

void tst_SegmentsModel::editsSignalTheSegmentBeforeTheCell_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("events");
    // Each row writes "x" over the cell. Overwriting an expression that way sends no
    // decreaseReferences, so no entry starts with "-", and the model does not send contentChanged
    // for a cell edit.
    QTest::newRow("name") << int(M::NAME) << QStringList({"renamed boot to x", "data"});
    QTest::newRow("offset") << int(M::OFFSET) << QStringList({"changed boot", "data"});
    QTest::newRow("range") << int(M::RANGE) << QStringList({"changed boot", "data"});
    QTest::newRow("presence") << int(M::IS_PRESENT) << QStringList({"changed boot", "data"});
    // A description edit has no segment signal, only the one for the cell.
    QTest::newRow("description") << int(M::DESCRIPTION) << QStringList({"data"});
}

void tst_SegmentsModel::editsSignalTheSegmentBeforeTheCell()
{
    QFETCH(int, column);
    QFETCH(QStringList, events);
    ModelUnderTest t;
    QVERIFY(t.model.setData(t.model.index(0, column), "x"));
    QCOMPARE(t.events, events);
    // Writing through a role other than the edit role is refused.
    QVERIFY(!t.model.setData(t.model.index(0, column), "y", Qt::DisplayRole));
}

void tst_SegmentsModel::clearedExpressionReleasesItsReferences()
{
    ModelUnderTest t;
    // An invalid QVariant clears the cell and, unlike new text, releases the references of the old
    // expression. The counts start at 3 and 2, so each loses one.
    QVERIFY(t.model.setData(t.model.index(0, M::RANGE), QVariant()));
    QVERIFY(t.model.setData(t.model.index(0, M::IS_PRESENT), QVariant()));
    QCOMPARE(t.usageCounts(), qMakePair(2, 1));
    QVERIFY(t.boot->getRange().isEmpty() && t.boot->getIsPresent().isEmpty());
}

void tst_SegmentsModel::newSegmentStartsPastTheHighestLastAddress_data()
{
    QTest::addColumn<QList<SegmentPlace>>("segments");
    QTest::addColumn<QString>("offset");
    // The offset is the highest last address plus one, where a segment's last address is offset +
    // range - 1 and a range of 0 counts as 1. Without segments it is 'h0.
    QTest::newRow("none") << QList<SegmentPlace>() << "'h0";
    // The first segment ends at 255, the second at 512 + 1 - 1 = 512, so the new one starts at
    // 513, which is 'h201.
    QTest::newRow("empty range counts as 1") << QList<SegmentPlace>({{"0", "256"}, {"512", ""}}) << "'h201";
    QTest::newRow("no number counts as 0") << QList<SegmentPlace>({{"foo", "16"}}) << "'h10";
    QTest::newRow("zero range counts as 1") << QList<SegmentPlace>({{"'hff", "0"}}) << "'h100";
    // The first segment ends at 'h10ff and the second at 15, so the list's last entry must not
    // decide the offset.
    QTest::newRow("highest, not last") << QList<SegmentPlace>({{"'h1000", "'h100"}, {"0", "16"}}) << "'h1100";
    QTest::newRow("expression") << QList<SegmentPlace>({{"uuid_size", "uuid_size"}}) << "'h2000";
    // The sum does not fit into 32 bits, so a narrower type anywhere in the calculation would show
    // here.
    QTest::newRow("above 4 GiB") << QList<SegmentPlace>({{"'h100000000", "'h10"}}) << "'h100000010";
    // This segment ends at 'hFFFFFFFFFFFFFFFE, which leaves exactly one 64-bit address, and that
    // one must still be handed out.
    QTest::newRow("the last address left") << QList<SegmentPlace>({{"'hFFFF_FFFF_FFFF_FFF0", "'hF"}})
                                           << "'hFFFFFFFFFFFFFFFF";
}

void tst_SegmentsModel::newSegmentStartsPastTheHighestLastAddress()
{
    QFETCH(QList<SegmentPlace>, segments);
    QFETCH(QString, offset);
    ModelUnderTest t;
    t.setSegments(segments);
    // An invalid index means no current row, so the segment is appended and last() finds it.
    t.model.onAddItem(QModelIndex());
    const QSharedPointer<Segment> added = t.cpu->getSegments()->last();
    QCOMPARE(added->getAddressOffset(), offset);
    QVERIFY(added->name().isEmpty() && added->getRange().isEmpty());
    // The second entry ends in a blank because the new segment has no name yet.
    QCOMPARE(t.events, QStringList({"content", "segment added "}));
}

void tst_SegmentsModel::newSegmentGoesToTheCurrentRow()
{
    ModelUnderTest t;
    t.setSegments({{"0", "16"}, {"'h40", "16"}});
    t.model.onAddItem(t.model.index(1, 0));
    QCOMPARE(t.cpu->getSegments()->size(), 3);
    // Row and offset are independent: the segment goes in at row 1, ahead of the one at 'h40, but
    // its offset follows the highest end, 'h40 + 16 = 'h50.
    QCOMPARE(t.cpu->getSegments()->at(1)->getAddressOffset(), QStringLiteral("'h50"));
}

void tst_SegmentsModel::noSegmentIsAddedAtTheTop_data()
{
    // Mended: the offset after them wrapped round to the bottom of the space.
    QTest::addColumn<QList<SegmentPlace>>("segments");
    // Offset plus range is exactly 2^64 here, one more than a 64-bit address can hold. The next
    // row goes well past that value.
    QTest::newRow("mended: ending at the top") << QList<SegmentPlace>({{"0", "16"}, {"'hFFFF_FFFF_FFFF_FFF0", "'h10"}});
    QTest::newRow("mended: running past it") << QList<SegmentPlace>({{"'hFFFF_FFFF_FFFF_FFF0", "'h100"}});
}

void tst_SegmentsModel::noSegmentIsAddedAtTheTop()
{
    QFETCH(QList<SegmentPlace>, segments);
    ModelUnderTest t;
    t.setSegments(segments);
    QSignalSpy errors(&t.model, &M::errorMessage);
    t.model.onAddItem(QModelIndex());
    // A refused addition must leave no trace: the list keeps its size, no content or segment
    // signal is sent, and the user gets a single error message.
    QCOMPARE(t.cpu->getSegments()->size(), segments.size());
    QVERIFY(t.events.isEmpty());
    QCOMPARE(errors.count(), 1);
    QCOMPARE(errors.first().first().toString(),
        QStringLiteral("No address offset is left above the highest segment for a new one."));
}

void tst_SegmentsModel::removeReleasesReferencesWhileTheSegmentIsListed()
{
    ModelUnderTest t;
    // Row 3 does not exist, so the index is invalid and the call must do nothing.
    t.model.onRemoveItem(t.model.index(3, 0));
    QVERIFY(t.events.isEmpty());
    // The column of the index does not matter; the whole row is removed.
    t.model.onRemoveItem(t.model.index(0, M::DESCRIPTION));
    QCOMPARE(t.events, QStringList({"-uuid_size", "-uuid_on", "segment removed boot of 1", "remove", "content"}));
    QCOMPARE(t.usageCounts(), qMakePair(2, 1));
}

void tst_SegmentsModel::pasteCountsEveryTextAndNamesUniquely()
{
    ModelUnderTest t;
    t.model.onCopyRows({t.model.index(0, 0)});
    t.model.onPasteRows();
    // The references are counted between the start and the end of the insertion, so the counts are
    // already right when views hear of the new row.
    QCOMPARE(t.log.takeEvents(), QStringList({"insert 1-1", "+uuid_on", "+uuid_size", "inserted 1-1", "content"}));
    // The name "boot" is taken, so the copy gets a suffix, which keeps names unique within the
    // space.
    QCOMPARE(t.cpu->getSegments()->at(1)->name(), QStringLiteral("boot_1"));
    QCOMPARE(t.usageCounts(), qMakePair(4, 3));
    // What the paste counted, the removal of the copy releases.
    t.model.onRemoveItem(t.model.index(1, 0));
    QCOMPARE(t.usageCounts(), qMakePair(3, 2));

    // Plain text on the clipboard is not a copied segment, even if it equals a segment's name, so
    // the paste adds nothing.
    QApplication::clipboard()->setText("boot");
    t.model.onPasteRows();
    QCOMPARE(t.cpu->getSegments()->size(), 1);
}

void tst_SegmentsModel::editorSortsByOffsetAndReportsEdits()
{
    AddressSpacesFixture f;
    // "early" is stored last but has the lower offset, 'h0 against 'h100 for "boot", so stored and
    // shown order differ.
    f.cpu->getSegments()->append(QSharedPointer<Segment>(new Segment("early", "'h0", "16")));
    f.boot->setOffset("'h100");
    SegmentEditor editor(f.cpu, f.component, "/tmp", f.finder, f.parser, f.formatter);
    QCOMPARE(editor.title(), QStringLiteral("Segments"));
    auto* view = editor.findChild<QTableView*>();
    QAbstractItemModel* shown = view->model();
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("early"));

    QStringList events;
    connect(&editor, &SegmentEditor::contentChanged, [&events]() { events << "content"; });
    // A description edit reaches the page as a content change too.
    QVERIFY(shown->setData(shown->index(1, SegmentsModel::DESCRIPTION), "text"));
    // The model alone sends just dataChanged for this edit, so it is the editor that turns it into
    // contentChanged.
    QCOMPARE(events, QStringList({"content"}));

    view->sortByColumn(SegmentsModel::NAME, Qt::DescendingOrder);
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("early"));
    // Descending by name puts "early" first, just as sorting by offset does. Only the ascending
    // order, with "boot" first, shows that the sort took effect.
    view->sortByColumn(SegmentsModel::NAME, Qt::AscendingOrder);
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("boot"));
    editor.refresh();
    QCOMPARE(shown->index(0, 0).data().toString(), QStringLiteral("early"));
    // refresh() has to reset the header's arrow along with the rows, or the view would name one
    // column as sorted while following another.
    QCOMPARE(view->horizontalHeader()->sortIndicatorSection(), int(SegmentsModel::OFFSET));
}

// The clipboard used by the tests needs the application object that QTEST_MAIN creates.
QTEST_MAIN(tst_SegmentsModel)

#include "tst_SegmentsModel.moc"
