/*
 * Tests the tree model of memory maps and their remaps through Qt's model interface, the model's
 * own signals and the clipboard. A test builds a fresh ModelUnderTest, acts on its model, then
 * compares the component's objects, the recorded signals and often the usage counts of the
 * parameters referred to. Signals land in two lists, the fixture's log and a list for AUB and
 * remap signals, so order is proved within a list but not between the two. The wide cases are
 * tables, in which a row gives the cell, the input and the expected outcome.
 */
#include "MemoryMapsFixture.h"

#include <componenteditor/memoryMaps/MemoryMapModel.h>
#include <componenteditor/memoryMaps/MemoryTableRules.h>
#include <componenteditor/memoryMaps/MemoryMapsModel.h>

#include <common/UiColors.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QtTest>

#include <functional>

using ClipboardSetup = std::function<void()>;
// Lets a function travel in a QVariant, which addColumn and QFETCH need for a table column holding
// an action. The macro specialises a Qt template, so it has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(ClipboardSetup)

namespace
{
using M = MemoryMapsModel;

// The fixture is a base class and not a member, so the component, finder and the rest exist before
// the model that takes them and outlive it.
struct ModelUnderTest : MemoryMapsFixture
{
    // Declared ahead of tester and log, as both take its address. Moving it below them would hand
    // them a model not yet built.
    MemoryMapsModel model{component, finder, parser, formatter, mapValidator};
    // Checks the model's consistency whenever it signals a change and reports a breach as a
    // failure of the running test. A row inserted without its begin and end calls can thus fail a
    // test that compares nothing about it.
    QAbstractItemModelTester tester{&model, QAbstractItemModelTester::FailureReportingMode::QtTest};
    SignalLog log{&model};

    ModelUnderTest()
    {
        countReferencesOf(&model);
        log.watchGraphics(&model);
        log.watchReferences(&model);
        log.watchRows(&model, &M::memoryMapAdded, &M::memoryMapRemoved);
        QObject::connect(&model, &M::aubChangedOnRow, [this](int row) { events << "aub " + QString::number(row); });
        // The parent's name is part of the text because a remap's row counts within its own map:
        // row 1 of "map" and row 1 of "other" would otherwise read alike.
        QObject::connect(&model, &M::memoryRemapAdded, [this](int row, QSharedPointer<MemoryMap> parent) {
            events << QStringLiteral("remap added %1 of %2").arg(row).arg(parent->name());
        });
        QObject::connect(&model, &M::memoryRemapRemoved, [this](int row, QSharedPointer<MemoryMap> parent) {
            events << QStringLiteral("remap removed %1 of %2").arg(row).arg(parent->name());
        });
    }

    // Reading this list does not empty it, unlike log.takeEvents(), so a test that wants only the
    // later entries clears it by hand.
    QStringList events;

    QModelIndex mapIndex(int row, int column = 0) const { return model.index(row, column); }
    // Hangs under column 0 of the first map, whichever map that is at the time. For remaps of
    // another map, call model.index with that map's index as the parent.
    QModelIndex remapIndex(int row, int column = 0) const { return model.index(row, column, mapIndex(0)); }
};

// The map's block holds WIDTH twice, its presence ON once; the remap's block WIDTH once.
constexpr int WIDTH_IN_MAP_BLOCKS = 2;
// Reports are counted per occurrence, not per parameter: a whole map with its remap gives 2 + 1 =
// 3 reports of uuid_width.
constexpr int WIDTH_IN_REMAP = 1;
}

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row with a new ModelUnderTest, so rows cannot affect each other through the component.
class tst_MemoryMapsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void treeShapeAndHeaders();
    void data_data();
    void data();
    void flags_data();
    void flags();
    void setData_data();
    void setData();
    void clearingThePresenceReleasesItsReferences();
    void addedMapGoesToTheIndexRowWhateverItsLevel_data();
    void addedMapGoesToTheIndexRowWhateverItsLevel();
    void newMapShowsItsState();
    void removeReleasesReferencesBeforeTheRowGoes_data();
    void removeReleasesReferencesBeforeTheRowGoes();
    void addRemapRaisesReferencesAndClonesBlocks();
    void addRemapIgnoresRemapsAndStrayIndexes();
    void copyKeepsOneEntryPerObject_data();
    void copyKeepsOneEntryPerObject();
    void pasteMapIsUniqueAmongMaps();
    void pasteRemapIsUniqueWithinItsTarget();
    void remapsWithoutATargetAreSkipped();
    void pasteIgnoresForeignClipboards_data();
    void pasteIgnoresForeignClipboards();
    void removeAndPasteKeepUsageCountsBalanced();
};

// Qt Test calls this before each test function and each table row. The clipboard outlives a
// ModelUnderTest, so without the clearing a paste could pick up what an earlier row copied.
void tst_MemoryMapsModel::init()
{
    QApplication::clipboard()->clear();
}

// Fixes the shape of the tree: two maps, the first with one remap, and nothing below a remap.
void tst_MemoryMapsModel::treeShapeAndHeaders()
{
    ModelUnderTest t;
    QCOMPARE(t.model.rowCount(), 2);
    QCOMPARE(t.model.rowCount(t.mapIndex(0)), 1);
    QCOMPARE(t.model.rowCount(t.mapIndex(1)), 0);
    QCOMPARE(t.model.rowCount(t.remapIndex(0)), 0);
    for (const QModelIndex& parent : {QModelIndex(), t.mapIndex(0), t.remapIndex(0)})
    {
        QCOMPARE(t.model.columnCount(parent), 6);
    }
    // A remap's index carries the address of the remap object itself, also in columns other than
    // the first.
    QCOMPARE(t.remapIndex(0, 3).internalPointer(), static_cast<void*>(t.remap.data()));
    // The parent of a cell is column 0 of the map's row, whatever the column of the cell: column 4
    // is asked here and mapIndex(0) defaults to column 0.
    QCOMPARE(t.model.parent(t.remapIndex(0, 4)), t.mapIndex(0));
    QVERIFY(!t.model.parent(t.mapIndex(1)).isValid());
    // A remap holds no rows, and a remap index as a parent is no map.
    QVERIFY(!t.model.index(0, 0, t.remapIndex(0)).isValid());
    QVERIFY(!t.model.index(2, 0).isValid());

    // The line breaks are part of the titles and are compared too. The one character outside ASCII
    // is given by its code, so the test does not depend on the encoding of the source.
    const QStringList titles{"Memory map\nname", "Remap state", "Address unit\nbits (AUB)", "Slave interface\nbinding",
        QStringLiteral("Is present, ") + QChar(0x0192) + "(x)", "Description"};
    for (int column = 0; column < 6; ++column)
    {
        QCOMPARE(t.model.headerData(column, Qt::Horizontal).toString(), titles.at(column));
        QCOMPARE(t.model.headerData(column, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), int(Qt::AlignCenter));
    }
    QVERIFY(!t.model.headerData(0, Qt::Vertical).isValid());

    const QStringList types = t.model.mimeTypes();
    // Only the last two types are compared, which leaves room for others in front of them. These
    // two are the markers that the copy tests look for on the clipboard.
    QCOMPARE(types.mid(types.size() - 2), QStringList({"text/xml/ipxact:memoryMap", "text/xml/ipxact:memoryRemap"}));
}

// The expected value is a QVariant so that one table can hold texts, lists, colours and the
// invalid value that stands for an unsupported role.
void tst_MemoryMapsModel::data_data()
{
    QTest::addColumn<bool>("remapRow");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const QColor grey = UiColors::DISABLED_TEXT;
    QTest::newRow("map name") << false << 0 << 0 << int(Qt::DisplayRole) << QVariant("map");
    QTest::newRow("map state reads Default") << false << 0 << 1 << int(Qt::DisplayRole) << QVariant("Default");
    QTest::newRow("map state is grey") << false << 0 << 1 << int(Qt::ForegroundRole) << QVariant(grey);
    QTest::newRow("remap state") << true << 0 << 1 << int(Qt::DisplayRole) << QVariant("low");
    QTest::newRow("known remap state in black") << true << 0 << 1 << int(Qt::ForegroundRole)
                                                << QVariant(QColor(Qt::black));
    QTest::newRow("remap shows the map's AUB") << true << 0 << 2 << int(Qt::DisplayRole) << QVariant("8");
    QTest::newRow("remap AUB is grey") << true << 0 << 2 << int(Qt::ForegroundRole) << QVariant(grey);
    QTest::newRow("one binding") << false << 0 << 3 << int(Qt::DisplayRole) << QVariant("bus");
    QTest::newRow("two bindings joined") << false << 1 << 3 << int(Qt::DisplayRole) << QVariant("s1, s2");
    QTest::newRow("binding list") << false << 1 << 3 << int(Qt::UserRole) << QVariant(QStringList{"s1", "s2"});
    // A remap gives this list at column 0, while the map rows above ask for it at column 3.
    QTest::newRow("remap lists its map's binding") << true << 0 << 0 << int(Qt::UserRole)
                                                   << QVariant(QStringList{"bus"});
    QTest::newRow("binding is grey") << false << 0 << 3 << int(Qt::ForegroundRole) << QVariant(grey);
    QTest::newRow("presence by name") << false << 0 << 4 << int(Qt::DisplayRole) << QVariant("ON");
    // One stored reference shows three faces: the name ON for display, the raw id uuid_on for
    // editing and the evaluated 1 as the tip. Handing the name to an editor would lose the id.
    QTest::newRow("presence edited as id") << false << 0 << 4 << int(Qt::EditRole) << QVariant("uuid_on");
    QTest::newRow("presence tip evaluated") << false << 0 << 4 << int(Qt::ToolTipRole) << QVariant("1");
    QTest::newRow("description first line") << false << 0 << 5 << int(Qt::DisplayRole)
                                            << QVariant("Registers...");
    QTest::newRow("description tip in full") << false << 0 << 5 << int(Qt::ToolTipRole)
                                             << QVariant("Registers\nof the timer");
    QTest::newRow("name is mandatory") << false << 0 << 0 << int(Qt::BackgroundRole)
                                       << QVariant(UiColors::MANDATORY_FIELD);
    QTest::newRow("AUB background") << false << 0 << 2 << int(Qt::BackgroundRole)
                                    << QVariant(UiColors::REGULAR_FIELD);
    QTest::newRow("other roles") << false << 0 << 0 << int(Qt::DecorationRole) << QVariant();
}

void tst_MemoryMapsModel::data()
{
    QFETCH(bool, remapRow);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    ModelUnderTest t;
    const QModelIndex index = remapRow ? t.remapIndex(row, column) : t.mapIndex(row, column);
    const QVariant value = t.model.data(index, role);
    // Colours are converted before the comparison, so a variant of another type that converts to
    // the same QColor passes too. Other values have to match as variants, with an invalid one
    // expected where the role is not served.
    if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(value.value<QColor>(), expected.value<QColor>());
    }
    else
    {
        QCOMPARE(value, expected);
    }
}

void tst_MemoryMapsModel::flags_data()
{
    QTest::addColumn<bool>("remapRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("editable");

    for (int column = 0; column < 6; ++column)
    {
        // The binding in column 3 is editable in neither kind of row. Beyond that a map has a
        // fixed state in column 1, and a remap shows its map's AUB in column 2.
        const bool mapEditable = column != 1 && column != 3;
        const bool remapEditable = column != 2 && column != 3;
        QTest::addRow("map column %d", column) << false << column << mapEditable;
        QTest::addRow("remap column %d", column) << true << column << remapEditable;
    }
}

void tst_MemoryMapsModel::flags()
{
    QFETCH(bool, remapRow);
    QFETCH(int, column);
    QFETCH(bool, editable);

    ModelUnderTest t;
    const QModelIndex index = remapRow ? t.remapIndex(0, column) : t.mapIndex(0, column);
    // The whole set of flags is compared, so an additional flag fails the test just as a missing
    // one does.
    const Qt::ItemFlags expected = Qt::ItemIsSelectable | Qt::ItemIsEnabled | (editable ? Qt::ItemIsEditable : Qt::NoItemFlags);
    QCOMPARE(t.model.flags(index), expected);
    QCOMPARE(t.model.flags(QModelIndex()), Qt::NoItemFlags);
}

void tst_MemoryMapsModel::setData_data()
{
    QTest::addColumn<bool>("remapRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("events");
    // Joins six fields in the order map name, remap name, remap state, AUB, presence and
    // description. A row therefore also proves that the fields it did not write kept their values.
    QTest::addColumn<QString>("nameStateAubPresenceDescription");

    const QString untouched = "map|rmp|low|8|uuid_on|";
    QTest::newRow("map name") << false << 0 << "core" << QStringList{"graphics", "data 0,0", "content"}
                              << "core|rmp|low|8|uuid_on|";
    QTest::newRow("remap name") << true << 0 << "alt" << QStringList{"graphics", "data 0,0", "content"}
                                << "map|alt|low|8|uuid_on|";
    QTest::newRow("remap state") << true << 1 << "high" << QStringList{"data 0,1", "content"}
                                 << "map|rmp|high|8|uuid_on|";
    // In the read-only rows setData still returns true and signals the cell and the content
    // change; only the joined fields show that nothing was written. Row numbers in the log count
    // within the parent, so "data 0,1" can mean a map or a remap.
    QTest::newRow("map state is read-only, still signals") << false << 1 << "high"
                                                           << QStringList{"data 0,1", "content"} << untouched;
    QTest::newRow("map AUB") << false << 2 << "16" << QStringList{"aub 0", "data 0,2", "content"}
                             << "map|rmp|low|16|uuid_on|";
    QTest::newRow("remap AUB is read-only, still signals") << true << 2 << "16"
                                                           << QStringList{"data 0,2", "content"} << untouched;
    QTest::newRow("binding is read-only, still signals") << false << 3 << "x" << QStringList{"data 0,3", "content"}
                                                         << untouched;
    QTest::newRow("map presence") << false << 4 << "0" << QStringList{"graphics", "data 0,4", "content"}
                                  << "map|rmp|low|8|0|";
    QTest::newRow("description") << false << 5 << "text" << QStringList{"data 0,5", "content"}
                                 << "map|rmp|low|8|uuid_on|text";
}

void tst_MemoryMapsModel::setData()
{
    QFETCH(bool, remapRow);
    QFETCH(int, column);
    QFETCH(QString, value);
    QFETCH(QStringList, events);
    QFETCH(QString, nameStateAubPresenceDescription);

    ModelUnderTest t;
    // The fixture's description would otherwise end the joined text in the rows that do not write
    // it. Setting it on the object bypasses the model, so it adds no entry to the log.
    t.map->setDescription(QString());
    const QModelIndex index = remapRow ? t.remapIndex(0, column) : t.mapIndex(0, column);
    QVERIFY(t.model.setData(index, value));
    // The AUB entries come first because the lists are joined that way, which says nothing about
    // their order against the data signal.
    QCOMPARE(t.events + t.log.takeEvents(), events);
    QCOMPARE(QStringList({t.map->name(), t.remap->name(), t.remap->getRemapState(), t.map->getAddressUnitBits(),
                 t.map->getIsPresent(), t.map->description()})
                 .join('|'),
        nameStateAubPresenceDescription);

    // The call above used the default edit role. The display role is refused, and so is an index
    // asked for below a remap, which is invalid.
    QVERIFY(!t.model.setData(index, value, Qt::DisplayRole));
    QVERIFY(!t.model.setData(t.model.index(0, column, t.remapIndex(0)), value));
}

void tst_MemoryMapsModel::clearingThePresenceReleasesItsReferences()
{
    ModelUnderTest t;
    // Stands for the reference the map already holds, since the counts start at zero here. One
    // release then has to bring it back to 0.
    t.on->increaseUsageCount();
    // An invalid variant is how a cell gets cleared, and in that case the model itself releases
    // the references. The release has to be the first log entry, ahead of the change of the cell.
    QVERIFY(t.model.setData(t.mapIndex(0, 4), QVariant()));
    QCOMPARE(t.map->getIsPresent(), QString());
    QCOMPARE(t.on->getUsageCount(), 0);
    QVERIFY(t.log.takeEvents().startsWith("-uuid_on"));

    // A text written over it comes from an editor, which counts its own references.
    QVERIFY(t.model.setData(t.remapIndex(0, 4), QStringLiteral("uuid_on")));
    QVERIFY(!t.log.takeEvents().contains("+uuid_on"));
}

// The row number of the index is used as a position among the maps, even when the index is a
// remap, and is limited to the end of the list. With two maps, remap row 1 gives map row 1 and
// remap row 2 gives row 2, which appends.
void tst_MemoryMapsModel::addedMapGoesToTheIndexRowWhateverItsLevel_data()
{
    QTest::addColumn<int>("remapRows");
    QTest::addColumn<int>("indexRow");
    QTest::addColumn<bool>("remapIndex");
    QTest::addColumn<int>("expectedRow");

    QTest::newRow("no index appends") << 0 << -1 << false << 2;
    QTest::newRow("map row") << 0 << 1 << false << 1;
    QTest::newRow("remap row number among the maps") << 2 << 1 << true << 1;
    QTest::newRow("remap row beyond the maps appends") << 3 << 2 << true << 2;
}

void tst_MemoryMapsModel::addedMapGoesToTheIndexRowWhateverItsLevel()
{
    QFETCH(int, remapRows);
    QFETCH(int, indexRow);
    QFETCH(bool, remapIndex);
    QFETCH(int, expectedRow);

    ModelUnderTest t;
    // Starts at 1 because the map already has a remap: 3 asks for two more, while 0 and 1 both
    // leave the single one.
    for (int i = 1; i < remapRows; ++i)
    {
        t.map->getMemoryRemaps()->append(QSharedPointer<MemoryRemap>(new MemoryRemap(QString("r%1").arg(i))));
    }
    t.log.takeEvents();
    const QModelIndex index = indexRow < 0 ? QModelIndex() : remapIndex ? t.remapIndex(indexRow, 2) : t.mapIndex(indexRow, 5);
    t.model.onAddItem(index);
    // For an added map, the model's own signal follows the end of the insertion, so a receiver
    // already finds the row in place.
    QCOMPARE(t.log.takeEvents(), QStringList({QString("insert %1-%1").arg(expectedRow),
                                     QString("inserted %1-%1").arg(expectedRow),
                                     QString("added %1").arg(expectedRow), "content"}));
    QCOMPARE(t.component->getMemoryMaps()->at(expectedRow)->name(), QString());
}

// Contrasts the empty fields: a missing name or remap state turns red, while an empty AUB stays
// black. The new map has row 2, as the fixture holds two maps.
void tst_MemoryMapsModel::newMapShowsItsState()
{
    ModelUnderTest t;
    t.model.onAddItem(QModelIndex());
    const auto colour = [&t](int column) { return t.mapIndex(2, column).data(Qt::ForegroundRole).value<QColor>(); };
    QCOMPARE(colour(0), QColor(Qt::red));
    QCOMPARE(t.mapIndex(2, 1).data().toString(), QStringLiteral("Default"));
    QCOMPARE(colour(1), UiColors::DISABLED_TEXT);
    QCOMPARE(t.mapIndex(2, 2).data().toString(), QString());
    QCOMPARE(colour(2), QColor(Qt::black));
    QCOMPARE(t.mapIndex(2, 3).data().toString(), QStringLiteral("No binding"));

    t.remap->setRemapState(QString());
    QCOMPARE(t.remapIndex(0, 1).data().toString(), QStringLiteral("No remap state selected."));
    QCOMPARE(t.remapIndex(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
}

void tst_MemoryMapsModel::removeReleasesReferencesBeforeTheRowGoes_data()
{
    QTest::addColumn<bool>("remapRow");
    QTest::addColumn<QStringList>("events");

    // The map's blocks and presence, then its remap's block and presence.
    QStringList mapReleases;
    for (int i = 0; i < WIDTH_IN_MAP_BLOCKS + WIDTH_IN_REMAP; ++i)
    {
        mapReleases << "-uuid_width";
    }
    // One uuid_on comes from the map's presence and one from the presence that the test gives its
    // remap. Both are expected ahead of the three releases of uuid_width.
    QStringList mapEvents = QStringList{"-uuid_on", "-uuid_on"} + mapReleases;
    // The 2 is the number of maps, still complete when the removal is announced; it is the same
    // for the remap row, although the map has just one remap.
    mapEvents << "remove 0 of 2" << "removed 0" << "removed row 0" << "content";
    QTest::newRow("map with a remap") << false << mapEvents;
    QTest::newRow("remap") << true
                           << QStringList{"-uuid_on", "-uuid_width", "remove 0 of 2", "removed 0", "content"};
}

void tst_MemoryMapsModel::removeReleasesReferencesBeforeTheRowGoes()
{
    QFETCH(bool, remapRow);
    QFETCH(QStringList, events);

    ModelUnderTest t;
    t.remap->setIsPresent(QStringLiteral("uuid_on"));
    // Kept to be used again after the removal. Row 0 then belongs to the map "other", so a model
    // that went by the row alone would remove that one too. The fixture still holds the removed
    // object, so no new map can take over its address.
    const QModelIndex removed = remapRow ? t.remapIndex(0, 3) : t.mapIndex(0, 3);
    t.model.onRemoveItem(removed);
    QCOMPARE(t.log.takeEvents(), events);
    if (remapRow)
    {
        QCOMPARE(t.events, QStringList{"remap removed 0 of map"});
        QVERIFY(t.map->getMemoryRemaps()->isEmpty());
    }
    else
    {
        QCOMPARE(t.mapNames(), QStringList{"other"});
    }

    // The index of the removed row now names nothing.
    t.model.onRemoveItem(removed);
    t.model.onRemoveItem(QModelIndex());
    QVERIFY(t.log.takeEvents().isEmpty());
}

// The references come from the copied blocks: two in the first, one in "two" and none in "three",
// whose base is a literal, which makes 3. The new remap does not take over the map's presence,
// hence no uuid_on. The references are reported before the insertion begins, not inside it as on
// pasting a map.
void tst_MemoryMapsModel::addRemapRaisesReferencesAndClonesBlocks()
{
    ModelUnderTest t;
    t.map->getMemoryBlocks()->append(makeBlock("two", "uuid_width", "4"));
    t.map->getMemoryBlocks()->append(makeBlock("three", "'h0", "4"));
    t.model.onAddMemoryRemap(t.mapIndex(0, 4));

    QCOMPARE(t.log.takeEvents(), QStringList({"+uuid_width", "+uuid_width", "+uuid_width", "insert 1-1",
                                     "inserted 1-1", "content"}));
    QCOMPARE(t.events, QStringList{"remap added 1 of map"});
    QCOMPARE(t.width->getUsageCount(), 3);

    const QSharedPointer<MemoryRemap> added = t.map->getMemoryRemaps()->at(1);
    QCOMPARE(added->name(), QString());
    QCOMPARE(added->getRemapState(), QString());
    QCOMPARE(added->getMemoryBlocks()->size(), 3);
    for (int i = 0; i < 3; ++i)
    {
        // The blocks have to be new objects with the same names. Sharing them would let an edit in
        // the remap change the map as well.
        QVERIFY(added->getMemoryBlocks()->at(i) != t.map->getMemoryBlocks()->at(i));
        QCOMPARE(added->getMemoryBlocks()->at(i)->name(), t.map->getMemoryBlocks()->at(i)->name());
    }
}

void tst_MemoryMapsModel::addRemapIgnoresRemapsAndStrayIndexes()
{
    ModelUnderTest t;
    t.model.onAddMemoryRemap(t.remapIndex(0));
    t.model.onAddMemoryRemap(QModelIndex());
    t.model.onAddMemoryRemap(t.model.index(7, 0));
    QVERIFY(t.log.takeEvents().isEmpty());
    QCOMPARE(t.map->getMemoryRemaps()->size(), 1);
}

// In the cells, m is the first map, r its remap, and the digit the column. In "m0 r0 m5" the map's
// cells are not adjacent, so comparing neighbours alone would yield three entries instead of two.
void tst_MemoryMapsModel::copyKeepsOneEntryPerObject_data()
{
    QTest::addColumn<QString>("cells");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("mapMarker");
    QTest::addColumn<bool>("remapMarker");

    QTest::newRow("all cells of one map row") << "m0 m1 m2 m3 m4 m5" << 1 << true << false;
    QTest::newRow("a remap row") << "r0 r3" << 1 << false << true;
    QTest::newRow("a map and a remap") << "m0 r0 m5" << 2 << true << true;
}

void tst_MemoryMapsModel::copyKeepsOneEntryPerObject()
{
    QFETCH(QString, cells);
    QFETCH(int, entries);
    QFETCH(bool, mapMarker);
    QFETCH(bool, remapMarker);

    ModelUnderTest t;
    QModelIndexList indexes;
    for (const QString& cell : cells.split(' '))
    {
        const int column = cell.mid(1).toInt();
        indexes << (cell.startsWith('m') ? t.mapIndex(0, column) : t.remapIndex(0, column));
    }
    t.model.onCopyRows(indexes);

    const QMimeData* mimeData = QApplication::clipboard()->mimeData();
    QCOMPARE(mimeData->hasFormat("text/xml/ipxact:memoryMap"), mapMarker);
    QCOMPARE(mimeData->hasFormat("text/xml/ipxact:memoryRemap"), remapMarker);
    // The objects travel as a list of shared pointers in the image slot of the mime data, while
    // the two formats only mark which kinds are present.
    const auto copied = mimeData->imageData().value<QList<QSharedPointer<MemoryMapBase>>>();
    QCOMPARE(copied.size(), entries);
    // The pointers are the same, so the clipboard holds the component's own objects and not
    // copies. Copies have to be made on pasting.
    QVERIFY(copied.first() == (mapMarker ? t.map.staticCast<MemoryMapBase>() : t.remap.staticCast<MemoryMapBase>()));
}

void tst_MemoryMapsModel::pasteMapIsUniqueAmongMaps()
{
    ModelUnderTest t;
    // Occupies the first free name in advance: "map" and "map_1" are both taken, so the pasted map
    // becomes "map_2". It also makes three maps, which puts the paste at row 3.
    t.component->getMemoryMaps()->append(QSharedPointer<MemoryMap>(new MemoryMap(QStringLiteral("map_1"))));
    t.model.onCopyRows({t.mapIndex(0, 1)});
    t.log.takeEvents();
    t.events.clear();
    // Set after the copying, yet the paste reports uuid_on twice: the clipboard refers to the live
    // remap, so later changes are pasted too.
    t.remap->setIsPresent(QStringLiteral("uuid_on"));
    // Connected to the same list as the AUB signal, so that "aub 3" ahead of "inserted" proves
    // that the AUB is reported before the insertion ends.
    QObject::connect(&t.model, &QAbstractItemModel::rowsInserted, [&t]() { t.events << "inserted"; });

    t.model.onPasteRows(QModelIndex());

    QCOMPARE(t.mapNames(), QStringList({"map", "other", "map_1", "map_2"}));
    const QSharedPointer<MemoryMap> copy = t.component->getMemoryMaps()->last();
    QVERIFY(copy != t.map);
    QCOMPARE(copy->getMemoryRemaps()->size(), 1);
    QVERIFY(copy->getMemoryRemaps()->first() != t.remap);
    // References of the blocks and presences of map and remap, all reported inside the bracket.
    QStringList expected{"insert 3-3", "+uuid_on", "+uuid_on"};
    for (int i = 0; i < WIDTH_IN_MAP_BLOCKS + WIDTH_IN_REMAP; ++i)
    {
        expected << "+uuid_width";
    }
    // Here the model's own signal comes before the end of the insertion, the reverse of the order
    // when an empty map is added.
    expected << "added 3" << "inserted 3-3" << "content";
    QCOMPARE(t.log.takeEvents(), expected);
    QCOMPARE(t.events, QStringList({"aub 3", "inserted"}));
    QCOMPARE(t.width->getUsageCount(), WIDTH_IN_MAP_BLOCKS + WIDTH_IN_REMAP);
    QCOMPARE(t.on->getUsageCount(), 2);
}

void tst_MemoryMapsModel::pasteRemapIsUniqueWithinItsTarget()
{
    ModelUnderTest t;
    t.other->getMemoryRemaps()->append(QSharedPointer<MemoryRemap>(new MemoryRemap(QStringLiteral("spare"))));
    t.model.onCopyRows({t.remapIndex(0, 0)});

    // The remap's own map holds its name already; the other map's remap names do not matter.
    t.model.onPasteRows(t.remapIndex(0, 2));
    // The first paste has a remap as its index and goes to that remap's map, where "rmp" is taken
    // and becomes "rmp_1". This one goes to the other map, which holds only "spare", so the name
    // stays.
    t.model.onPasteRows(t.mapIndex(1, 4));

    QCOMPARE(MemoryTableRules::namesOf(*t.map->getMemoryRemaps()), QStringList({"rmp", "rmp_1"}));
    QCOMPARE(MemoryTableRules::namesOf(*t.other->getMemoryRemaps()), QStringList({"spare", "rmp"}));
    QCOMPARE(t.other->getMemoryRemaps()->last()->getRemapState(), QStringLiteral("low"));
    QCOMPARE(t.events, QStringList({"remap added 1 of map", "remap added 1 of other"}));
    QCOMPARE(t.width->getUsageCount(), 2 * WIDTH_IN_REMAP);
}

// Without an index a remap has no map to go to and is left out, while the map copied along with it
// is still pasted. The remap is not attached to that new map either.
void tst_MemoryMapsModel::remapsWithoutATargetAreSkipped()
{
    ModelUnderTest t;
    t.model.onCopyRows({t.remapIndex(0), t.mapIndex(1)});
    t.model.onPasteRows(QModelIndex());

    QCOMPARE(t.mapNames(), QStringList({"map", "other", "other_1"}));
    QCOMPARE(t.map->getMemoryRemaps()->size(), 1);
    QVERIFY(!t.events.contains("remap added 1 of map"));
}

void tst_MemoryMapsModel::pasteIgnoresForeignClipboards_data()
{
    // The table stores actions, not contents, because it is filled before init() clears the
    // clipboard for a row. Anything put there while building the table would be gone.
    QTest::addColumn<ClipboardSetup>("setup");

    QTest::newRow("empty") << ClipboardSetup([]() { QApplication::clipboard()->clear(); });
    QTest::newRow("text") << ClipboardSetup([]() { QApplication::clipboard()->setText("map\t8"); });
    QTest::newRow("a picture") << ClipboardSetup([]() {
        auto* mimeData = new QMimeData();
        mimeData->setImageData(QImage(4, 4, QImage::Format_RGB32));
        // The marker fits but the image data is a real picture, so the marker alone must not be
        // taken as proof of the type of the contents.
        mimeData->setData("text/xml/ipxact:memoryMap", QByteArray());
        QApplication::clipboard()->setMimeData(mimeData);
    });
    QTest::newRow("address blocks") << ClipboardSetup([]() {
        auto* mimeData = new QMimeData();
        QList<QSharedPointer<MemoryBlockBase>> blocks{makeBlock("blk", "0", "4")};
        // The reverse case: a list of shared pointers as expected, but of another element type and
        // under another marker. The clipboard takes ownership of the mime data, so the test does
        // not delete it.
        mimeData->setImageData(QVariant::fromValue(blocks));
        mimeData->setData("text/xml/ipxact:addressBlock", QByteArray());
        QApplication::clipboard()->setMimeData(mimeData);
    });
}

void tst_MemoryMapsModel::pasteIgnoresForeignClipboards()
{
    QFETCH(ClipboardSetup, setup);

    ModelUnderTest t;
    setup();
    // Both targets are tried because remaps need a map to go to, while maps can be pasted without
    // an index.
    t.model.onPasteRows(t.mapIndex(0));
    t.model.onPasteRows(QModelIndex());
    QCOMPARE(t.mapNames(), QStringList({"map", "other"}));
    QCOMPARE(t.map->getMemoryRemaps()->size(), 1);
    QVERIFY(t.log.takeEvents().isEmpty());
}

void tst_MemoryMapsModel::removeAndPasteKeepUsageCountsBalanced()
{
    ModelUnderTest t;
    t.remap->setIsPresent(QStringLiteral("uuid_on"));
    // What the component held when the editor opened.
    for (int i = 0; i < WIDTH_IN_MAP_BLOCKS + WIDTH_IN_REMAP; ++i)
    {
        t.width->increaseUsageCount();
    }
    t.on->increaseUsageCount();
    t.on->increaseUsageCount();

    t.model.onCopyRows({t.mapIndex(0)});
    // Takes away 3 references to WIDTH and 2 to ON, which leaves exactly 0. The name "map" becomes
    // free as well, so the later paste keeps it without a suffix.
    t.model.onRemoveItem(t.mapIndex(0));
    QCOMPARE(t.width->getUsageCount(), 0);
    QCOMPARE(t.on->getUsageCount(), 0);

    // The clipboard keeps the removed map, which pastes back with every reference.
    t.model.onPasteRows(QModelIndex());
    QCOMPARE(t.mapNames(), QStringList({"other", "map"}));
    QCOMPARE(t.width->getUsageCount(), WIDTH_IN_MAP_BLOCKS + WIDTH_IN_REMAP);
    QCOMPARE(t.on->getUsageCount(), 2);

    // The map is now in row 1 and its copied remap in row 0 below it, so the new remap gets row 1.
    // Its cloned block raises WIDTH from 3 to 5, and the removal has to bring it back to 3.
    t.model.onAddMemoryRemap(t.mapIndex(1));
    t.model.onRemoveItem(t.model.index(1, 0, t.mapIndex(1)));
    QCOMPARE(t.width->getUsageCount(), WIDTH_IN_MAP_BLOCKS + WIDTH_IN_REMAP);
}

// Creates the application object that the clipboard needs. The moc output is included below
// because a class with Q_OBJECT is defined in this source file and not in a header.
QTEST_MAIN(tst_MemoryMapsModel)
#include "tst_MemoryMapsModel.moc"
