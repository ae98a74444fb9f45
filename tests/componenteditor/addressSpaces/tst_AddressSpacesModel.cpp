/*
 * These tests check the table model of a component's address spaces through its data, the signals
 * it emits and the parameter usage counts. ModelUnderTest joins the fixture, the model, a model
 * tester and a signal log, so that a test makes one change and compares the whole event list,
 * order included. The reference signals also drive the fixture's counter, which makes a missing or
 * doubled release show up in usageCounts(). Copy and paste go through the application's clipboard,
 * which init() empties before each run. The double click is tested on the full page, since the
 * jump is a signal of the editor, not of the model.
 */
#include "AddressSpacesFixture.h"

#include <common/UiColors.h>
#include <componenteditor/addressSpaces/AddressSpacesEditor.h>
#include <componenteditor/addressSpaces/AddressSpacesModel.h>
#include <componenteditor/memoryMaps/MemoryMapModel.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QtTest>

#include <functional>

using ClipboardSetup = std::function<void()>;
// Test data columns need a registered type. The alias also gives the clipboard column a short
// name.
Q_DECLARE_METATYPE(ClipboardSetup)

namespace
{
using M = AddressSpacesModel;

// The fixture is a base class, so its constructor has filled the component with "cpu" and "dsp"
// before the model member is built on it.
struct ModelUnderTest : AddressSpacesFixture
{
    AddressSpacesModel model{component, finder, formatter, spaceValidator};
    // The tester watches the model during each test and reports a broken model rule, such as wrong
    // row counts around an insertion, as a failure of the running test.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    SignalLog log{&model};

    ModelUnderTest()
    {
        model.setExpressionParser(parser);
        // This links the model's reference signals to the counter. Without it, usageCounts() would
        // stay at 3 and 2 whatever the model released.
        countReferencesOf(&model);
        log.watchReferences(&model);
        log.watchRows(&model, &M::addrSpaceAdded, &M::addrSpaceRemoved);
        QObject::connect(&model, &M::aubChangedOnRow, [this](int row) {
            events << "aub " + QString::number(row);
        });
    }

    QStringList events;

    QStringList allEvents()
    {
        // The log's events come first and the "aub" ones after them, whatever the order of
        // emission. Both lists are left empty, so the next call returns just what happened since.
        QStringList taken = log.takeEvents();
        taken << events;
        events.clear();
        return taken;
    }
};

// The end of the titles of expression columns. The character is the hooked f, U+0192, not the
// plain f in the labels of the single address space page.
const QString F_OF_X = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
}

class tst_AddressSpacesModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void shapeAndHeaders();
    void data_data();
    void data();
    void validity_data();
    void validity();
    void setData_data();
    void setData();
    void addressUnitBitsEditAnnouncesTheRowFirst();
    void clearedExpressionReleasesItsReferences();
    void addInsertsAtTheRowOrAppends_data();
    void addInsertsAtTheRowOrAppends();
    void removeReleasesEveryReferenceBeforeTheRowGoes();
    void pasteCopiesWithUniqueNamesInOneInsertion();
    void pasteIgnoresForeignClipboards_data();
    void pasteIgnoresForeignClipboards();
    void doubleClickJumpsOnlyForOneBinding_data();
    void doubleClickJumpsOnlyForOneBinding();
};

void tst_AddressSpacesModel::init()
{
    // The clipboard belongs to the application, not to a test: rows copied by one test would
    // otherwise still be there for the next paste.
    QApplication::clipboard()->clear();
}

void tst_AddressSpacesModel::shapeAndHeaders()
{
    ModelUnderTest t;
    QCOMPARE(t.model.rowCount(), 2);
    QCOMPARE(t.model.columnCount(), 7);
    // The table is flat: a valid index has neither rows nor columns below it.
    QCOMPARE(t.model.rowCount(t.model.index(0, 0)), 0);
    QCOMPARE(t.model.columnCount(t.model.index(0, 0)), 0);
    const QStringList titles{"Name", "Addressable\nunit bits (AUB)", "Range\n[AUB]" + F_OF_X, "Width\n [bits]" + F_OF_X,
        "Master interface\nbinding(s)", "Is present" + F_OF_X, "Description"};
    for (int column = 0; column < titles.size(); ++column)
    {
        QCOMPARE(t.model.headerData(column, Qt::Horizontal).toString(), titles.at(column));
        // The first four columns, name to width, have the yellow background; bindings, presence
        // and description are white.
        QCOMPARE(t.model.data(t.model.index(0, column), Qt::BackgroundRole).value<QColor>(),
            column <= 3 ? QColor("LemonChiffon") : QColor(Qt::white));
    }
    QVERIFY(!t.model.headerData(0, Qt::Vertical).isValid());
    QVERIFY(!t.model.headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(t.model.mimeTypes().last(), QStringLiteral("text/xml/ipxact:addressSpace"));
    QVERIFY(t.model.mimeTypes().size() > 1);

    // The bindings are gathered from the component's bus interfaces, so their cell can be selected
    // but not edited.
    QCOMPARE(t.model.flags(t.model.index(0, M::MASTER_BINDING)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QVERIFY(t.model.flags(t.model.index(0, M::IS_PRESENT)) & Qt::ItemIsEditable);
    QVERIFY(!t.model.data(t.model.index(2, 0)).isValid());
}

void tst_AddressSpacesModel::data_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int display = Qt::DisplayRole;
    // The same cell answers three ways: the parameter's name for display, its id for editing and
    // its value as the tool tip. Showing the id or editing the name would break the link to the
    // parameter.
    QTest::newRow("range shows names") << 0 << int(M::RANGE) << display << QVariant("SIZE");
    QTest::newRow("range edits ids") << 0 << int(M::RANGE) << int(Qt::EditRole) << QVariant("uuid_size");
    QTest::newRow("range tool tip is the value") << 0 << int(M::RANGE) << int(Qt::ToolTipRole) << QVariant("4096");
    QTest::newRow("presence shows names") << 0 << int(M::IS_PRESENT) << display << QVariant("ON");
    QTest::newRow("description first line") << 0 << int(M::DESCRIPTION) << display
                                            << QVariant("Seen by the core...");
    QTest::newRow("description tool tip whole") << 0 << int(M::DESCRIPTION) << int(Qt::ToolTipRole)
                                                << QVariant("Seen by the core\nand its debugger");
    // Mirrored masters count, and CPU is not cpu.
    QTest::newRow("bindings in component order") << 0 << int(M::MASTER_BINDING) << display << QVariant("m0, m1");
    // The user role gives the names as a list, so a caller need not split the displayed text at
    // its commas.
    QTest::newRow("binding list") << 0 << int(M::MASTER_BINDING) << int(Qt::UserRole)
                                  << QVariant(QStringList({"m0", "m1"}));
    QTest::newRow("no binding") << 1 << int(M::MASTER_BINDING) << display << QVariant("No binding");
    QTest::newRow("binding grey") << 0 << int(M::MASTER_BINDING) << int(Qt::ForegroundRole)
                                  << QVariant(QColor(Qt::lightGray));
    QTest::newRow("aub as written") << 1 << int(M::ADDRESS_UNIT_BITS) << display << QVariant("16");
    QTest::newRow("other role") << 0 << int(M::NAME) << int(Qt::DecorationRole) << QVariant();
}

void tst_AddressSpacesModel::data()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    ModelUnderTest t;
    const QVariant value = t.model.data(t.model.index(row, column), role);
    if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(value.value<QColor>(), expected.value<QColor>());
    }
    else if (expected.userType() == QMetaType::QStringList)
    {
        QCOMPARE(value.toStringList(), expected.toStringList());
    }
    else
    {
        QCOMPARE(value.toString(), expected.toString());
        // An invalid variant and an empty text both convert to an empty string; this check tells
        // them apart for the "other role" row.
        QCOMPARE(value.isValid(), expected.isValid());
    }
}

void tst_AddressSpacesModel::validity_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");

    QTest::newRow("range 0") << int(M::RANGE) << "0" << false;
    QTest::newRow("range empty") << int(M::RANGE) << "" << false;
    // Zero is accepted for the width but not for the range, and the empty unit bits below are
    // accepted while a word is not.
    QTest::newRow("width 0") << int(M::WIDTH) << "0" << true;
    QTest::newRow("aub empty") << int(M::ADDRESS_UNIT_BITS) << "" << true;
    QTest::newRow("aub no number") << int(M::ADDRESS_UNIT_BITS) << "eight" << false;
    QTest::newRow("presence empty") << int(M::IS_PRESENT) << "" << true;
    QTest::newRow("presence 1") << int(M::IS_PRESENT) << "1" << true;
    // The presence may be empty or 1, but a value of 2 is an error.
    QTest::newRow("presence 2") << int(M::IS_PRESENT) << "2" << false;
    QTest::newRow("name empty") << int(M::NAME) << "" << false;
}

void tst_AddressSpacesModel::validity()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(bool, valid);
    ModelUnderTest t;
    // In this row "dsp" starts with a name and plain numbers, so the colour depends on the text
    // written by the test.
    const QModelIndex cell = t.model.index(1, column);
    // The model takes an invalid text too and returns true; the fault is shown by the red colour,
    // not by a refusal.
    QVERIFY(t.model.setData(cell, text));
    QCOMPARE(t.model.data(cell, Qt::ForegroundRole).value<QColor>(), valid ? QColor(Qt::black) : QColor(Qt::red));
}

void tst_AddressSpacesModel::setData_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("name") << int(M::NAME) << int(Qt::EditRole) << true;
    QTest::newRow("width") << int(M::WIDTH) << int(Qt::EditRole) << true;
    QTest::newRow("description") << int(M::DESCRIPTION) << int(Qt::EditRole) << true;
    // Bindings cannot be written through the model, even with the edit role.
    QTest::newRow("binding never") << int(M::MASTER_BINDING) << int(Qt::EditRole) << false;
    QTest::newRow("display role") << int(M::NAME) << int(Qt::DisplayRole) << false;
    QTest::newRow("column past the last") << 7 << int(Qt::EditRole) << false;
}

void tst_AddressSpacesModel::setData()
{
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(bool, accepted);
    ModelUnderTest t;
    // Column 7 is no column: its index is invalid.
    const QModelIndex cell = t.model.index(1, column);
    QCOMPARE(t.model.setData(cell, "x", role), accepted);
    // An accepted edit gives one data change for the cell and then one content change. A refused
    // edit must stay silent, or the component would count as changed without a reason.
    QCOMPARE(t.allEvents(), accepted ? QStringList({QStringLiteral("data 1,%1").arg(column), "content"})
                                     : QStringList());
    if (accepted)
    {
        QCOMPARE(t.model.data(cell, Qt::EditRole).toString(), QStringLiteral("x"));
    }
}

void tst_AddressSpacesModel::addressUnitBitsEditAnnouncesTheRowFirst()
{
    ModelUnderTest t;
    QVERIFY(t.model.setData(t.model.index(1, M::ADDRESS_UNIT_BITS), "32"));
    QCOMPARE(t.dsp->getAddressUnitBits(), QStringLiteral("32"));
    // The signal carries the row, here 1 for "dsp", so that a receiver can tell which space has
    // the new unit.
    QCOMPARE(t.events, QStringList({"aub 1"}));
    t.events.clear();
    QCOMPARE(t.log.takeEvents(), QStringList({"data 1,1", "content"}));
    // Nothing for a row past the last space.
    QVERIFY(!t.model.setData(t.model.index(2, M::ADDRESS_UNIT_BITS), "32"));
    QVERIFY(t.events.isEmpty());
}

void tst_AddressSpacesModel::clearedExpressionReleasesItsReferences()
{
    ModelUnderTest t;
    // The clear action writes an invalid value.
    QVERIFY(t.model.setData(t.model.index(0, M::RANGE), QVariant()));
    QVERIFY(t.model.setData(t.model.index(0, M::IS_PRESENT), QVariant()));
    // Each release comes before the data change of its cell, because the ids can be read only from
    // the old text. One clear releases one use here, taking SIZE from 3 to 2 and ON from 2 to 1.
    QCOMPARE(t.log.takeEvents(), QStringList({"-uuid_size", "data 0,2", "content", "-uuid_on", "data 0,5", "content"}));
    QCOMPARE(t.usageCounts(), qMakePair(2, 1));
    // A typed text is counted by the cell's editor, not by the model.
    QVERIFY(t.model.setData(t.model.index(0, M::WIDTH), "uuid_size"));
    // The text is stored, yet the counts stay: if the model counted it as well, each typed
    // reference would be counted twice.
    QCOMPARE(t.usageCounts(), qMakePair(2, 1));
}

void tst_AddressSpacesModel::addInsertsAtTheRowOrAppends_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("row");
    QTest::newRow("no current row appends") << -1 << 2;
    QTest::newRow("current row") << 1 << 1;
}

void tst_AddressSpacesModel::addInsertsAtTheRowOrAppends()
{
    QFETCH(int, at);
    QFETCH(int, row);
    ModelUnderTest t;
    // An invalid index stands for no current row. With two spaces present the new one then goes to
    // row 2, while index 1 puts it at row 1 and moves "dsp" down.
    t.model.onAddItem(at < 0 ? QModelIndex() : t.model.index(at, 0));
    // The "added" signal comes after the insertion has ended, so a receiver already finds the new
    // row in the model.
    QCOMPARE(t.allEvents(), QStringList({QStringLiteral("insert %1-%1").arg(row),
                                QStringLiteral("inserted %1-%1").arg(row), QStringLiteral("added %1").arg(row),
                                "content"}));
    const QSharedPointer<AddressSpace> added = t.component->getAddressSpaces()->at(row);
    // A new space has no defaults at all. Its empty name is invalid, which is why the name cell
    // checked below is red at once.
    QVERIFY(added->name().isEmpty() && added->getRange().isEmpty() && added->getWidth().isEmpty());
    QVERIFY(added->getAddressUnitBits().isEmpty() && added->getIsPresent().isEmpty());
    QVERIFY(!added->hasLocalMemoryMap() && added->getSegments()->isEmpty());
    QCOMPARE(t.model.data(t.model.index(row, M::NAME), Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void tst_AddressSpacesModel::removeReleasesEveryReferenceBeforeTheRowGoes()
{
    ModelUnderTest t;
    // There are two rows, so this index is invalid and the removal must do nothing, not even
    // report a change.
    t.model.onRemoveItem(t.model.index(5, 0));
    QVERIFY(t.allEvents().isEmpty());

    // SIZE in the range, the segment's range and the block's range; ON in both presence texts.
    t.model.onRemoveItem(t.model.index(0, M::WIDTH));
    // The references are released while the space is still there to be read: "remove 0 of 2" shows
    // that the model still had two rows after the five releases. The counts fall from 3 and 2 to
    // 0.
    QCOMPARE(t.allEvents(), QStringList({"-uuid_on", "-uuid_on", "-uuid_size", "-uuid_size", "-uuid_size",
                                "remove 0 of 2", "removed 0", "removed row 0", "content"}));
    QCOMPARE(t.usageCounts(), qMakePair(0, 0));
    QCOMPARE(t.component->getAddressSpaces()->size(), 1);
}

void tst_AddressSpacesModel::pasteCopiesWithUniqueNamesInOneInsertion()
{
    ModelUnderTest t;
    t.model.onCopyRows({t.model.index(0, 0), t.model.index(1, 0)});
    // Removing the copied space shows that the clipboard holds a copy of its own, and it also
    // frees the name "cpu" for the paste.
    t.model.onRemoveItem(t.model.index(0, 0));
    t.allEvents();
    QCOMPARE(t.usageCounts(), qMakePair(0, 0));

    // The removed space comes back whole: its references are those it took away.
    t.model.onPasteRows();
    // The remaining "dsp" is row 0, so the two copies arrive as rows 1 and 2 in a single
    // insertion, with one content change. The references are raised before the insertion ends. The
    // five belong to "cpu"; the copy of "dsp" holds plain numbers and adds none.
    QCOMPARE(t.allEvents(), QStringList({"insert 1-2", "+uuid_on", "+uuid_on", "+uuid_size", "+uuid_size",
                                "+uuid_size", "added 1", "added 2", "inserted 1-2", "content"}));
    QCOMPARE(t.usageCounts(), qMakePair(3, 2));
    // The name "cpu" is free again and is kept, while "dsp" is taken and its copy becomes "dsp_1".
    QCOMPARE(t.component->getAddressSpaceNames(), QStringList({"dsp", "cpu", "dsp_1"}));

    const QSharedPointer<AddressSpace> copy = t.component->getAddressSpaces()->at(1);
    // The copy is deep: the space, its segment and its local map are new objects, so editing the
    // pasted space leaves the copied one alone.
    QVERIFY(copy != t.cpu);
    QCOMPARE(copy->getIsPresent(), QStringLiteral("uuid_on"));
    QCOMPARE(copy->getSegments()->first()->getIsPresent(), QStringLiteral("uuid_on"));
    QVERIFY(copy->getSegments()->first() != t.boot);
    QVERIFY(copy->getLocalMemoryMap() && copy->getLocalMemoryMap() != t.local);
    QCOMPARE(copy->getLocalMemoryMap()->getMemoryBlocks()->size(), 1);
}

void tst_AddressSpacesModel::pasteIgnoresForeignClipboards_data()
{
    // The column holds functions because the data rows are built before init() runs: a clipboard
    // filled here directly would be emptied again before the test.
    QTest::addColumn<ClipboardSetup>("setup");
    QTest::newRow("empty") << ClipboardSetup([]() {});
    // The text looks like the element's tag but is offered as plain text, not under the model's
    // own MIME type.
    QTest::newRow("text") << ClipboardSetup([]() { QApplication::clipboard()->setText("<ipxact:addressSpace/>"); });
    // Copied memory blocks come from another model of the editor. The clipboard keeps its data
    // after the local fixture and model are gone.
    QTest::newRow("blocks") << ClipboardSetup([]() {
        AddressSpacesFixture other;
        MemoryMapModel blocks(other.local, other.parser, other.finder, other.formatter, other.blockValidator, "8");
        blocks.onCopyRows({blocks.index(0, 0)});
    });
}

void tst_AddressSpacesModel::pasteIgnoresForeignClipboards()
{
    QFETCH(ClipboardSetup, setup);
    setup();
    ModelUnderTest t;
    t.model.onPasteRows();
    QVERIFY(t.allEvents().isEmpty());
    QCOMPARE(t.component->getAddressSpaces()->size(), 2);
}

void tst_AddressSpacesModel::doubleClickJumpsOnlyForOneBinding_data()
{
    QTest::addColumn<QString>("m1Space");
    QTest::addColumn<int>("column");
    QTest::addColumn<QStringList>("jumps");
    // Moving m1 to another space leaves m0 as the one binding of "cpu", and so the jump has a
    // single target.
    QTest::newRow("one binding") << "elsewhere" << int(M::MASTER_BINDING) << QStringList({"m0"});
    QTest::newRow("two bindings") << "cpu" << int(M::MASTER_BINDING) << QStringList();
    QTest::newRow("other column") << "elsewhere" << int(M::NAME) << QStringList();
}

void tst_AddressSpacesModel::doubleClickJumpsOnlyForOneBinding()
{
    QFETCH(QString, m1Space);
    QFETCH(int, column);
    QFETCH(QStringList, jumps);
    AddressSpacesFixture f;
    // Interface 1 is m1. The change is made before the page is built, so the page finds the wanted
    // bindings from the start.
    f.component->getBusInterfaces()->at(1)->getMaster()->setAddressSpaceRef(m1Space);
    AddressSpacesEditor page(f.component, &f.library, f.finder, f.formatter, f.parser, f.spaceValidator);
    QStringList jumped;
    connect(&page, &AddressSpacesEditor::selectBusInterface, [&jumped](const QString& name) { jumped << name; });
    auto* view = page.findChild<QTableView*>();
    QVERIFY(view);
    // The view shows the rows through the sorting proxy: the cell of the space "cpu".
    const QModelIndexList cells = view->model()->match(view->model()->index(0, 0), Qt::DisplayRole, "cpu");
    QCOMPARE(cells.size(), 1);
    // The signal is emitted directly, so the page need not be shown or clicked. The match found
    // the name cell, and sibling() moves along the same proxy row to the column under test.
    emit view->doubleClicked(cells.first().sibling(cells.first().row(), column));
    QCOMPARE(jumped, jumps);
}

QTEST_MAIN(tst_AddressSpacesModel)

#include "tst_AddressSpacesModel.moc"
