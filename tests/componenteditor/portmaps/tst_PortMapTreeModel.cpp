/*
 * Drives PortMapTreeModel through its public calls and slots and compares rows, roles, signals and
 * the bus interface's own port map list. Test functions build a fresh ModelUnderTest, so no state
 * passes from one to the next. Rows are found by logical name, because their numbers depend on
 * both the definition and the port maps. Column numbers in the tests mean: 0 logical name, 1 and 2
 * logical bounds, 3 requirement, 4 physical port, 5 and 6 physical bounds, 7 invert, 8 tie-off.
 * Child indexes carry the address of a PortMap, which lets a test check identity as well as
 * content.
 */
#include "PortMapFixture.h"

#include <componenteditor/portmaps/PortMapTreeModel.h>
#include <componenteditor/portmaps/PortMapTreeSortProxyModel.h>

#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>

#include <QAbstractItemModelTester>
#include <QIcon>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

namespace
{
struct ModelUnderTest : PortMapFixture
{
    // The initialiser reads members inherited from the fixture. A base is constructed before the
    // members of the derived struct and destroyed after them, so these objects outlive the model.
    PortMapTreeModel model{busInterface, component, &library, expressions.parser, expressions.formatter,
        expressions.finder, validator};

    // The model already exists when the body runs, and the maps go straight into the bus
    // interface's list without the model being told. Setting the definition therefore comes last,
    // when the expression and the maps are in place. An empty VLNV stands for "no definition".
    explicit ModelUnderTest(const QList<QSharedPointer<PortMap>>& maps = {}, bool withDefinition = true)
    {
        expressions.add(QStringLiteral("uuid_w"), QStringLiteral("WIDTH"), QStringLiteral("8"));
        portMaps()->append(maps);
        model.setAbstractionDefinition(withDefinition ? definitionVLNV : VLNV(), General::MASTER);
    }

    // Takes the first row whose text matches exactly, case included, and answers -1 when there is
    // none.
    int rowOf(const QString& logicalName) const
    {
        for (int row = 0; row < model.rowCount(); ++row)
        {
            if (model.index(row, 0).data().toString() == logicalName)
            {
                return row;
            }
        }
        return -1;
    }

    // The row is looked up anew at each call, so the result stays right after rows were added or
    // moved. Keep the returned index only while the model does not change.
    QModelIndex top(const QString& logicalName, int column = 0) const
    {
        return model.index(rowOf(logicalName), column);
    }

    // The name must belong to an existing row: an invalid parent index stands for the root, and
    // childRow would then count top rows instead of children.
    QModelIndex child(const QString& logicalName, int childRow, int column = 0) const
    {
        return model.index(childRow, column, top(logicalName));
    }

    // Names come in row order, so comparing the list checks the order as well as the contents.
    QStringList topNames() const
    {
        QStringList names;
        for (int row = 0; row < model.rowCount(); ++row)
        {
            names << model.index(row, 0).data().toString();
        }
        return names;
    }
};

// Both ports of the map must exist, since they are dereferenced unchecked. The map passed in is
// itself changed, not a copy, and is returned so that the call can stand inside a list
// initialiser.
QSharedPointer<PortMap> withRanges(QSharedPointer<PortMap> portMap, const QString& logicalLeft,
    const QString& logicalRight, const QString& physicalLeft, const QString& physicalRight)
{
    portMap->getLogicalPort()->range = QSharedPointer<Range>(new Range(logicalLeft, logicalRight));
    portMap->getPhysicalPort()->partSelect = QSharedPointer<PartSelect>(new PartSelect(physicalLeft, physicalRight));
    return portMap;
}

// Sets the flag explicitly even when it is false, which lets two maps of one port differ in it.
QSharedPointer<PortMap> inverted(QSharedPointer<PortMap> portMap, bool invert)
{
    portMap->setInvert(invert);
    return portMap;
}

// Port maps of every shape: a whole map with ranges, two maps to one port with one tie-off,
// two maps to different ports, tie-offs without ports, a name the definition lacks, a map
// without a logical port and a map of an illegal port.
QList<QSharedPointer<PortMap>> everyShape()
{
    // Tests rely on these positions: item 0 is the sole DATA map, items 1 and 2 belong to RESETn,
    // and ENABLE is last although its row is not. Changing the order or the number of maps changes
    // the expected child rows and counts below.
    return {withRanges(makePortMap("DATA", "data_o"), "7", "0", "7", "0"),
        makePortMap("RESETn", "rst_n"), makePortMap("RESETn", "rst_n", "1"),
        inverted(makePortMap("BIDIR", "bidir"), true), inverted(makePortMap("BIDIR", "ghost"), false),
        makePortMap("GHOST", QString(), "1"), makePortMap("GHOST", QString(), "0"),
        makePortMap("TRANS", QString(), "uuid_w"),
        makePortMap("stray", "data_o"),
        makePortMap(QString(), "rst_n"),
        makePortMap("ENABLE", "rst_n")};
}

// A cell without a colour yields an invalid QColor, which is unequal to any named colour, so a
// missing answer fails the comparison.
QColor colourOf(const QModelIndex& index, int role)
{
    return index.data(role).value<QColor>();
}
}

// Qt Test runs the private slots as tests. A slot whose name ends in _data fills the table for the
// slot with the same name without that ending, which then runs once per table row; renaming one
// without the other breaks the pair.
class tst_PortMapTreeModel : public QObject
{
    Q_OBJECT

private slots:
    void rowsFollowTheDefinitionThenThePortMaps();
    void withoutDefinitionOnlyThePortMapsRowsShowAllRed();
    void modelAndProxyStayConsistentThroughEveryChange();

    void displayRole_data();
    void displayRole();
    void backgroundRole_data();
    void backgroundRole();
    void validity_data();
    void validity();
    void otherRolesHeadersAndFlags();

    void writingATopRowMakesAPortMap_data();
    void writingATopRowMakesAPortMap();
    void renamingAChildMovesIt_data();
    void renamingAChildMovesIt();
    void clearedPortsAndRangesAreDropped();
    void checkStateWritesAnswerFalse();
    void addRemoveAndConnectKeepTheBusInterfaceList();
    void droppedNamesBecomePortMaps();
    void staleIndexesChangeNothing();
};

// ENABLE shows that the definition sets the order: its map is the last in the list, yet its row is
// third. "stray" is known from a port map alone and follows the definition's rows, and the map
// without a logical port falls under "Unknown". Children have no children, so the tree is two
// levels deep.
void tst_PortMapTreeModel::rowsFollowTheDefinitionThenThePortMaps()
{
    ModelUnderTest test(everyShape());
    QCOMPARE(test.topNames(), QStringList({"DATA", "RESETn", "ENABLE", "BIDIR", "GHOST", "TRANS", "stray", "Unknown"}));
    QCOMPARE(test.model.rowCount(test.top("RESETn")), 2);
    QCOMPARE(test.model.rowCount(test.top("Unknown")), 1);
    QCOMPARE(test.model.rowCount(test.child("RESETn", 0)), 0);

    // The rows hold the bus interface's own objects, and parents are found by lookup.
    const QModelIndex child = test.child("RESETn", 1, 4);
    // Item 2 of the list is the second RESETn map, hence child row 1: children keep the order of
    // the list.
    QCOMPARE(child.internalPointer(), static_cast<void*>(test.portMaps()->at(2).data()));
    // Index equality includes the column, so the parent of a child in column 4 must be reported in
    // column 0.
    QCOMPARE(test.model.parent(child), test.top("RESETn"));
    QVERIFY(!test.model.parent(test.top("DATA")).isValid());

    // "Unknown" stays last, also when empty.
    ModelUnderTest empty;
    QCOMPARE(empty.topNames().last(), QStringLiteral("Unknown"));
    QCOMPARE(empty.model.rowCount(empty.top("Unknown")), 0);
}

// With no definition to check against, even a map between matching names counts as invalid, on its
// own row and on its parent. The requirement column keeps its light gray.
void tst_PortMapTreeModel::withoutDefinitionOnlyThePortMapsRowsShowAllRed()
{
    ModelUnderTest test({makePortMap("DATA", "data_o"), makePortMap(QString(), "rst_n")}, false);
    QCOMPARE(test.topNames(), QStringList({"DATA", "Unknown"}));
    for (int column = 0; column < PortMapTreeModel::COLUMN_COUNT; ++column)
    {
        const QColor expected = column == PortMapTreeModel::REQUIREMENT ? QColor(Qt::lightGray) : QColor(Qt::red);
        QCOMPARE(colourOf(test.top("DATA", column), Qt::ForegroundRole), expected);
        QCOMPARE(colourOf(test.child("DATA", 0, column), Qt::ForegroundRole), expected);
    }
    // The role has three answers: true or false when a definition is set, and an invalid value
    // when there is none.
    QVERIFY(!test.top("DATA").data(PortMapTreeModel::LOGICAL_PORT_IN_DEFINITION_ROLE).isValid());
    const QIcon icon = test.top("DATA").data(Qt::DecorationRole).value<QIcon>();
    // QIcon has no equality operator, so icons are compared as rendered images.
    QCOMPARE(icon.pixmap(16).toImage(), QIcon(":icons/common/graphics/cross.png").pixmap(16).toImage());

    // A document of another kind counts as no definition.
    QSharedPointer<Component> other(new Component(VLNV(VLNV::COMPONENT, "acme.example", "test", "other", "1.0")));
    // The component goes into the library so that the lookup finds a document, just not one that
    // can serve as a definition.
    test.library.add(other);
    test.model.setAbstractionDefinition(other->getVlnv(), General::MASTER);
    QCOMPARE(test.topNames(), QStringList({"DATA", "Unknown"}));
}

// The two testers do most of the checking here. They listen to the signals of the model and the
// proxy and verify indexes, parents and row counts after changes, reporting trouble as test
// failures. They must be attached before the first change, and the steps below build on one
// another, so their order matters.
void tst_PortMapTreeModel::modelAndProxyStayConsistentThroughEveryChange()
{
    ModelUnderTest test(everyShape());
    PortMapTreeSortProxyModel proxy(test.busInterface);
    proxy.setSourceModel(&test.model);
    proxy.sort(0, Qt::AscendingOrder);
    QAbstractItemModelTester modelTester(&test.model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    test.model.onAddPortMap(test.top("RESETn", 3));
    test.model.onRemovePort(test.child("BIDIR", 1));
    test.model.onRemoveAllChildItemsFrom(test.top("GHOST"));
    // Moves the DATA child to RESETn, as names match in any case. The next line sends the first
    // RESETn child on to "Unknown", since no row is called "nothing".
    test.model.setData(test.child("DATA", 0), "resetn");
    test.model.setData(test.child("RESETn", 0), "nothing");
    // "Unknown" now holds the map without a logical port and the one just moved there, so the last
    // row is 2 - 1 = 1. Renaming that child to another unknown name must leave it where it is.
    const int lastUnknown = test.model.rowCount(test.top("Unknown")) - 1;
    test.model.setData(test.child("Unknown", lastUnknown), "still nothing");
    QMimeData names;
    names.setText(QStringLiteral("bidir;ghost"));
    test.model.dropMimeData(&names, Qt::CopyAction, -1, -1, test.top("BIDIR"));
    test.model.onAddConnectedPortMap(makePortMap("GHOST", "ghost"));
    test.model.refresh();
    test.model.onRemoveAllPortMappings();
    QVERIFY(test.portMaps()->isEmpty());
    // Switching the mode rebuilds the rows from what the definition holds for a slave. With the
    // port maps gone, nothing else can contribute a name.
    test.model.setAbstractionDefinition(test.definitionVLNV, General::SLAVE);
    QCOMPARE(test.topNames(), QStringList({"SLAVEONLY", "Unknown"}));
}

// A childRow of -1 means the top row itself. Top rows take their logical bounds from the
// definition and sum up their children in the physical, invert and tie-off columns, while a child
// shows the values of its own port map.
void tst_PortMapTreeModel::displayRole_data()
{
    QTest::addColumn<QString>("logicalRow");
    QTest::addColumn<int>("childRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("expected");

    QTest::newRow("logical name") << "DATA" << -1 << 0 << QVariant("DATA");
    QTest::newRow("width - 1") << "DATA" << -1 << 1 << QVariant("7");
    QTest::newRow("right 0") << "DATA" << -1 << 2 << QVariant("0");
    QTest::newRow("no width, no left") << "RESETn" << -1 << 1 << QVariant("");
    QTest::newRow("no width, no right") << "RESETn" << -1 << 2 << QVariant("");
    QTest::newRow("required") << "DATA" << -1 << 3 << QVariant("required");
    QTest::newRow("illegal") << "ENABLE" << -1 << 3 << QVariant("illegal");
    QTest::newRow("unknown presence reads optional") << "BIDIR" << -1 << 3 << QVariant("optional");
    QTest::newRow("one port map's part select") << "DATA" << -1 << 5 << QVariant("7");
    // Both RESETn maps name rst_n, so the summary shows it once; the BIDIR maps name bidir and
    // ghost, which gives "[multiple]".
    QTest::newRow("same port twice shows once") << "RESETn" << -1 << 4 << QVariant("rst_n");
    QTest::newRow("two ports") << "BIDIR" << -1 << 4 << QVariant("[multiple]");
    QTest::newRow("no port") << "GHOST" << -1 << 4 << QVariant("");
    QTest::newRow("common invert") << "RESETn" << -1 << 7 << QVariant(false);
    QTest::newRow("differing invert") << "BIDIR" << -1 << 7 << QVariant("[multiple]");
    QTest::newRow("no port maps, no invert") << "Unknown" << -1 << 8 << QVariant("");
    // Empty tie-offs are passed over: RESETn has none on its first map and "1" on the second, so
    // "1" is shown. GHOST has "1" and "0", two real values that differ, hence "[multiple]".
    QTest::newRow("first non-empty tie-off") << "RESETn" << -1 << 8 << QVariant("1");
    QTest::newRow("differing tie-offs") << "GHOST" << -1 << 8 << QVariant("[multiple]");
    // The top row shows the stored text uuid_w, whereas the child further down shows the name
    // WIDTH that the test's constructor registered for it.
    QTest::newRow("tie-off shown raw") << "TRANS" << -1 << 8 << QVariant("uuid_w");
    QTest::newRow("child name") << "RESETn" << 1 << 0 << QVariant("RESETn (1)");
    QTest::newRow("child without logical port") << "Unknown" << 0 << 0 << QVariant("Undefined (0)");
    QTest::newRow("child logical left") << "DATA" << 0 << 1 << QVariant("7");
    QTest::newRow("child requirement") << "DATA" << 0 << 3 << QVariant();
    QTest::newRow("child physical") << "BIDIR" << 1 << 4 << QVariant("ghost");
    QTest::newRow("child part select right") << "DATA" << 0 << 6 << QVariant("0");
    QTest::newRow("child tie-off by name") << "TRANS" << 0 << 8 << QVariant("WIDTH");
    QTest::newRow("name only port maps give") << "stray" << -1 << 0 << QVariant("stray");
}

void tst_PortMapTreeModel::displayRole()
{
    QFETCH(QString, logicalRow);
    QFETCH(int, childRow);
    QFETCH(int, column);
    QFETCH(QVariant, expected);

    ModelUnderTest test(everyShape());
    const QModelIndex index = childRow < 0 ? test.top(logicalRow, column) : test.child(logicalRow, childRow, column);
    QVERIFY(index.isValid());
    const QVariant shown = index.data(Qt::DisplayRole);
    // As text, a boolean false and the string "false" look alike, so the type is checked first for
    // rows that expect a boolean.
    if (expected.isValid() && expected.type() == QVariant::Bool)
    {
        QCOMPARE(shown.type(), QVariant::Bool);
    }
    // An invalid QVariant converts to an empty string, so a blank cell may answer with either one.
    QCOMPARE(shown.toString(), expected.toString());
    QCOMPARE(shown.isValid() && !shown.toString().isEmpty(), !expected.toString().isEmpty());
}

// Lemon marks cells that need a value. For a child, the physical port and the tie-off are
// alternatives: RESETn child 1 has a tie-off, so its physical cell turns white; GHOST child 0 has
// no physical port, so its tie-off cell is lemon; DATA child 0 has a port and no tie-off, so the
// colours are the other way round.
void tst_PortMapTreeModel::backgroundRole_data()
{
    QTest::addColumn<QString>("logicalRow");
    QTest::addColumn<int>("childRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<QColor>("expected");

    const QColor lemon("LemonChiffon");
    const QColor alice("aliceblue");
    QTest::newRow("required physical cell") << "DATA" << -1 << 4 << lemon;
    QTest::newRow("optional physical cell") << "RESETn" << -1 << 4 << alice;
    QTest::newRow("logical row") << "DATA" << -1 << 0 << alice;
    QTest::newRow("child logical name") << "DATA" << 0 << 0 << lemon;
    QTest::newRow("child physical without tie-off") << "DATA" << 0 << 4 << lemon;
    QTest::newRow("child physical with tie-off") << "RESETn" << 1 << 4 << QColor(Qt::white);
    QTest::newRow("child tie-off with physical") << "DATA" << 0 << 8 << QColor(Qt::white);
    QTest::newRow("child tie-off without physical") << "GHOST" << 0 << 8 << lemon;
    QTest::newRow("child other cell") << "DATA" << 0 << 5 << QColor(Qt::white);
}

void tst_PortMapTreeModel::backgroundRole()
{
    QFETCH(QString, logicalRow);
    QFETCH(int, childRow);
    QFETCH(int, column);
    QFETCH(QColor, expected);

    ModelUnderTest test(everyShape());
    const QModelIndex index = childRow < 0 ? test.top(logicalRow, column) : test.child(logicalRow, childRow, column);
    QCOMPARE(colourOf(index, Qt::BackgroundRole), expected);
}

// Each row describes a single port map and one cell of it. A null physical name stands for a map
// without a physical port.
void tst_PortMapTreeModel::validity_data()
{
    QTest::addColumn<QString>("logical");
    QTest::addColumn<QString>("physical");
    QTest::addColumn<QString>("tieOff");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("valid");

    QTest::newRow("same direction") << "DATA" << "data_o" << "" << 0 << true;
    // A direction conflict marks both ends, the logical name and the physical port, as this row
    // and the next show. The inout and phantom ports after them are accepted on the same kind of
    // check.
    QTest::newRow("directions differ") << "DATA" << "rst_n" << "" << 0 << false;
    QTest::newRow("directions differ, physical cell") << "DATA" << "rst_n" << "" << 4 << false;
    QTest::newRow("inout physical exempt") << "RESETn" << "bidir" << "" << 0 << true;
    QTest::newRow("phantom physical exempt") << "RESETn" << "ghost" << "" << 0 << true;
    // A transactional port is refused for DATA but accepted for TRANS: it needs a logical port
    // that is transactional too.
    QTest::newRow("transactional physical") << "DATA" << "trans" << "" << 0 << false;
    QTest::newRow("transactional pair, logical") << "TRANS" << "trans" << "" << 0 << true;
    QTest::newRow("transactional pair, physical") << "TRANS" << "trans" << "" << 4 << true;
    QTest::newRow("port the component lacks") << "DATA" << "nosuch" << "" << 4 << false;
    // A port and a tie-off exclude each other, and when both are given both cells are invalid,
    // since either one could be the mistake.
    QTest::newRow("port and tie-off, physical") << "DATA" << "data_o" << "1" << 4 << false;
    QTest::newRow("port and tie-off, tie-off") << "DATA" << "data_o" << "1" << 8 << false;
    QTest::newRow("tie-off alone") << "DATA" << QString() << "1" << 8 << true;
    QTest::newRow("no physical port") << "DATA" << QString() << "1" << 5 << true;
    QTest::newRow("name the definition lacks") << "stray" << "data_o" << "" << 4 << false;
    QTest::newRow("invert always valid") << "DATA" << "data_o" << "" << 7 << true;
}

// The verdict and the text colour are checked together, because they must agree: black for a valid
// cell and red for an invalid one.
void tst_PortMapTreeModel::validity()
{
    QFETCH(QString, logical);
    QFETCH(QString, physical);
    QFETCH(QString, tieOff);
    QFETCH(int, column);
    QFETCH(bool, valid);

    ModelUnderTest test({makePortMap(logical, physical, tieOff)});
    QCOMPARE(test.model.validateIndex(test.child(logical, 0, column)), valid);
    QCOMPARE(colourOf(test.child(logical, 0, column), Qt::ForegroundRole),
        valid ? QColor(Qt::black) : QColor(Qt::red));
}

void tst_PortMapTreeModel::otherRolesHeadersAndFlags()
{
    ModelUnderTest test(everyShape());
    // An illegal port with port maps is red on its own row; without maps it is not.
    QVERIFY(!test.model.validateIndex(test.top("ENABLE", 4)));
    // The ENABLE row comes from the definition and survives the removal of its maps, so it can be
    // looked up again below.
    test.model.onRemoveAllChildItemsFrom(test.top("ENABLE"));
    QVERIFY(test.model.validateIndex(test.top("ENABLE", 4)));

    QCOMPARE(colourOf(test.top("DATA", 3), Qt::ForegroundRole), QColor(Qt::lightGray));
    QCOMPARE(test.child("DATA", 0, 6).data(Qt::SizeHintRole).toSize(), QSize(100, 20));
    QCOMPARE(test.top("DATA").data(PortMapTreeModel::LOGICAL_PORT_IN_DEFINITION_ROLE), QVariant(true));
    QCOMPARE(test.top("stray").data(PortMapTreeModel::LOGICAL_PORT_IN_DEFINITION_ROLE), QVariant(false));
    // A transactional port counts as present in the mode it defines, with its presence.
    QCOMPARE(test.top("TRANS").data(PortMapTreeModel::LOGICAL_PORT_IN_DEFINITION_ROLE), QVariant(true));
    QCOMPARE(test.top("TRANS", 3).data().toString(), QStringLiteral("optional"));
    // In the first model the TRANS row could owe its existence to a port map. Without maps it can
    // come from the definition alone, and the slave's port must be absent because the mode is
    // master.
    ModelUnderTest unmapped;
    QVERIFY(unmapped.topNames().contains("TRANS"));
    QVERIFY(!unmapped.topNames().contains("SLAVEONLY"));
    QCOMPARE(test.child("BIDIR", 0, 7).data(Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(test.child("BIDIR", 1, 7).data(Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // The check box belongs to a single port map. A top row sums up several and offers none,
    // showing text instead.
    QVERIFY(!test.top("BIDIR", 7).data(Qt::CheckStateRole).isValid());
    // One tie-off has three readings: the edit role gives the stored uuid_w, the tool tip its
    // value 8, and the display role the name WIDTH. Editing must see the stored form, or writing
    // it back would change the reference.
    QCOMPARE(test.child("TRANS", 0, 8).data(Qt::EditRole).toString(), QStringLiteral("uuid_w"));
    QCOMPARE(test.child("TRANS", 0, 8).data(Qt::ToolTipRole).toString(), QStringLiteral("8"));
    // The requirement cell displays "optional" but has no expression or value behind it, so the
    // answer here is blank.
    QCOMPARE(test.model.expressionOrValueForIndex(test.top("BIDIR", 3)).toString(), QString());

    auto iconImage = [](const QModelIndex& index) {
        return index.data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage();
    };
    auto resourceImage = [](const char* name) {
        return QIcon(QStringLiteral(":icons/common/graphics/%1.png").arg(name)).pixmap(16).toImage();
    };
    QCOMPARE(iconImage(test.top("DATA")), resourceImage("control"));
    QCOMPARE(iconImage(test.top("RESETn")), resourceImage("control-180"));
    QCOMPARE(iconImage(test.top("BIDIR")), resourceImage("control-dual"));
    QCOMPARE(iconImage(test.top("GHOST")), resourceImage("draw-triangle3"));
    QCOMPARE(iconImage(test.child("BIDIR", 1, 4)), resourceImage("draw-triangle3"));
    // Two different physical ports share this row, so there is no single direction to draw.
    QVERIFY(!test.top("BIDIR", 4).data(Qt::DecorationRole).isValid());

    // The non-ASCII character is written as escaped UTF-8 bytes, which keeps the check independent
    // of the source file's encoding; fromUtf8 is needed to turn them back into one character.
    QCOMPARE(test.model.headerData(1, Qt::Horizontal).toString(), QString::fromUtf8("Logical left, \xc6\x92(x)"));
    QCOMPARE(test.model.headerData(7, Qt::Horizontal).toString(), QStringLiteral("Invert"));
    QCOMPARE(test.model.headerData(0, Qt::Horizontal, Qt::TextAlignmentRole).toInt(), 132);
    QVERIFY(!test.model.headerData(0, Qt::Vertical).isValid());

    // On a top row the physical port is the one editable cell. On a child the requirement is
    // read-only and the invert cell is ticked rather than edited. The casts to bool let QCOMPARE
    // see two values of one type. Drops are accepted on children too, which
    // droppedNamesBecomePortMaps makes use of.
    for (int column = 0; column < PortMapTreeModel::COLUMN_COUNT; ++column)
    {
        QCOMPARE(bool(test.model.flags(test.top("DATA", column)) & Qt::ItemIsEditable), column == 4);
        const Qt::ItemFlags childFlags = test.model.flags(test.child("DATA", 0, column));
        QCOMPARE(bool(childFlags & Qt::ItemIsEditable), column != 3 && column != 7);
        QCOMPARE(bool(childFlags & Qt::ItemIsUserCheckable), column == 7);
        QVERIFY(childFlags & Qt::ItemIsDropEnabled);
    }
    QCOMPARE(test.model.flags(QModelIndex()), Qt::NoItemFlags);
}

// A new map is made when the text is not empty and differs from what the cell shows. So rst_n on
// RESETn adds nothing, while bidir on BIDIR does, although it is already mapped there, because
// that cell reads "[multiple]". The new map gets a logical port just for rows the definition
// knows.
void tst_PortMapTreeModel::writingATopRowMakesAPortMap_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("added");
    QTest::addColumn<bool>("withLogicalPort");

    QTest::newRow("new name") << "DATA" << "data_o" << 1 << true;
    QTest::newRow("the name shown") << "RESETn" << "rst_n" << 0 << false;
    QTest::newRow("empty") << "DATA" << "" << 0 << false;
    QTest::newRow("a name on a [multiple] row") << "BIDIR" << "bidir" << 1 << true;
    QTest::newRow("row the definition lacks") << "stray" << "rst_n" << 1 << false;
    QTest::newRow("Unknown row") << "Unknown" << "bidir" << 1 << false;
}

void tst_PortMapTreeModel::writingATopRowMakesAPortMap()
{
    QFETCH(QString, row);
    QFETCH(QString, text);
    QFETCH(int, added);
    QFETCH(bool, withLogicalPort);

    QList<QSharedPointer<PortMap>> shapes = everyShape();
    // Drops the DATA map. With it the DATA row would already show data_o, and writing that name
    // again would add nothing.
    shapes.removeFirst();
    ModelUnderTest test(shapes);
    const int before = test.portMaps()->size();
    const int childrenBefore = test.model.rowCount(test.top(row));
    QSignalSpy changed(&test.model, &PortMapTreeModel::contentChanged);
    QSignalSpy connected(&test.model, &PortMapTreeModel::portConnected);

    // The write succeeds and contentChanged is sent once even where no map is added, so neither
    // tells a caller that the list grew. portConnected does follow the number added.
    QVERIFY(test.model.setData(test.top(row, 4), text));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(test.portMaps()->size(), before + added);
    QCOMPARE(test.model.rowCount(test.top(row)), childrenBefore + added);
    QCOMPARE(connected.count(), added);
    if (added)
    {
        QSharedPointer<PortMap> made = test.portMaps()->last();
        // The new map goes last both in the list and under its row, so the old child count is its
        // row number.
        QCOMPARE(test.child(row, childrenBefore).internalPointer(), static_cast<void*>(made.data()));
        QCOMPARE(made->getPhysicalPort()->name, text);
        // Writing a name says nothing about bounds, so the new map has neither a part select nor a
        // logical range.
        QVERIFY(!made->getPhysicalPort()->partSelect);
        QCOMPARE(bool(made->getLogicalPort()), withLogicalPort);
        if (withLogicalPort)
        {
            QCOMPARE(made->getLogicalPort()->name, row);
            QVERIFY(!made->getLogicalPort()->range);
        }
    }
}

// Names are matched without regard to case. "data" still means DATA, so the child stays and keeps
// its stored name; "resetn" finds RESETn and moves. Clearing the name drops the logical port, as
// this map has no range to hold on to it.
void tst_PortMapTreeModel::renamingAChildMovesIt_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QString>("expectedRow");
    QTest::addColumn<bool>("moves");
    QTest::addColumn<bool>("keepsLogicalPort");

    QTest::newRow("other case, same port") << "data" << "DATA" << false << true;
    QTest::newRow("to another port, any case") << "resetn" << "RESETn" << true << true;
    QTest::newRow("to no row") << "nothing" << "Unknown" << true << true;
    QTest::newRow("cleared") << "" << "Unknown" << true << false;
}

void tst_PortMapTreeModel::renamingAChildMovesIt()
{
    QFETCH(QString, newName);
    QFETCH(QString, expectedRow);
    QFETCH(bool, moves);
    QFETCH(bool, keepsLogicalPort);

    ModelUnderTest test({makePortMap("DATA", "data_o"), makePortMap("RESETn", "rst_n")});
    QSharedPointer<PortMap> renamed = test.portMaps()->first();
    QSignalSpy moved(&test.model, &QAbstractItemModel::rowsMoved);

    QVERIFY(test.model.setData(test.child("DATA", 0), newName));
    QCOMPARE(moved.count(), moves ? 1 : 0);
    // A moved child arrives last under its new parent: RESETn then has two children, so the row is
    // 1, and "Unknown" has one, so the row is 0.
    const int last = test.model.rowCount(test.top(expectedRow)) - 1;
    QCOMPARE(test.child(expectedRow, last).internalPointer(), static_cast<void*>(renamed.data()));
    QCOMPARE(bool(renamed->getLogicalPort()), keepsLogicalPort);
    if (keepsLogicalPort)
    {
        // After a move the name is stored as typed, "resetn" rather than the definition's
        // "RESETn".
        QCOMPARE(renamed->getLogicalPort()->name, moves ? newName : QStringLiteral("DATA"));
    }
    QCOMPARE(test.portMaps()->size(), 2);

    // Renaming the last child of "Unknown" to another unknown name is a move onto its own place.
    if (expectedRow == QLatin1String("Unknown"))
    {
        // Qt's beginMoveRows rejects a destination that equals the source position, so no move may
        // be announced here, though the name does change.
        QSignalSpy aboutToMove(&test.model, &QAbstractItemModel::rowsAboutToBeMoved);
        QVERIFY(test.model.setData(test.child("Unknown", last), "elsewhere"));
        QCOMPARE(aboutToMove.count(), 0);
        QCOMPARE(test.child("Unknown", last).internalPointer(), static_cast<void*>(renamed.data()));
    }
}

void tst_PortMapTreeModel::clearedPortsAndRangesAreDropped()
{
    ModelUnderTest test({withRanges(makePortMap("DATA", "data_o"), "7", "0", "7", "0"), makePortMap("RESETn", QString())});
    QSharedPointer<PortMap> ranged = test.portMaps()->at(0);
    QSharedPointer<PortMap> bare = test.portMaps()->at(1);
    QSignalSpy disconnected(&test.model, &PortMapTreeModel::portDisconnected);
    QSignalSpy connected(&test.model, &PortMapTreeModel::portConnected);

    // A part select lasts while one bound is left: clearing the left one keeps "0" on the right,
    // and clearing that too removes the object. Clearing the port name afterwards removes the
    // whole physical port and reports the old name, data_o.
    QVERIFY(test.model.setData(test.child("DATA", 0, 5), ""));
    QVERIFY(ranged->getPhysicalPort()->partSelect);
    QVERIFY(test.model.setData(test.child("DATA", 0, 6), ""));
    QVERIFY(!ranged->getPhysicalPort()->partSelect);
    QVERIFY(test.model.setData(test.child("DATA", 0, 4), ""));
    QVERIFY(!ranged->getPhysicalPort());
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(disconnected.first().first().toString(), QStringLiteral("data_o"));

    // Without a physical port an empty write is refused; a name makes one.
    QSignalSpy changed(&test.model, &PortMapTreeModel::contentChanged);
    QVERIFY(!test.model.setData(test.child("RESETn", 0, 5), ""));
    QCOMPARE(changed.count(), 0);
    QVERIFY(test.model.setData(test.child("RESETn", 0, 4), "rst_n"));
    QCOMPARE(bare->getPhysicalPort()->name, QStringLiteral("rst_n"));
    QCOMPARE(connected.last().first().toString(), QStringLiteral("rst_n"));

    // A range whose name was cleared goes with its logical port once both bounds are empty.
    QVERIFY(test.model.setData(test.child("DATA", 0, 0), ""));
    // The index is taken after the move, because the old one named a place under DATA. Clearing
    // the bounds leaves the child under "Unknown", so its siblings remain usable.
    const QModelIndex moved = test.child("Unknown", 0);
    QVERIFY(ranged->getLogicalPort());
    QVERIFY(test.model.setData(moved.sibling(0, 1), ""));
    QVERIFY(ranged->getLogicalPort());
    QVERIFY(test.model.setData(moved.sibling(0, 2), ""));
    QVERIFY(!ranged->getLogicalPort());

    // A tie-off also repaints its parent row.
    QSignalSpy dataChanged(&test.model, &QAbstractItemModel::dataChanged);
    QVERIFY(test.model.setData(test.child("RESETn", 0, 8), "0"));
    QCOMPARE(bare->getLogicalTieOff(), QStringLiteral("0"));
    // The parent's signal comes first, for the same column, because its text is summed up from the
    // children.
    QCOMPARE(dataChanged.first().first().toModelIndex(), test.top("RESETn", 8));
}

// Ticking the box changes the invert flag and sends contentChanged, yet setData returns false, so
// the result must not be read as "nothing happened". On a top row there is no flag to set: the
// count stays at 2.
void tst_PortMapTreeModel::checkStateWritesAnswerFalse()
{
    ModelUnderTest test({makePortMap("DATA", "data_o")});
    QSignalSpy changed(&test.model, &PortMapTreeModel::contentChanged);
    QVERIFY(!test.model.setData(test.child("DATA", 0, 7), Qt::Checked, Qt::CheckStateRole));
    QVERIFY(test.portMaps()->first()->getInvert().toBool());
    QCOMPARE(changed.count(), 1);
    QVERIFY(!test.model.setData(test.child("DATA", 0, 7), Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!test.portMaps()->first()->getInvert().toBool());
    QVERIFY(!test.model.setData(test.top("DATA", 7), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(changed.count(), 2);
}

void tst_PortMapTreeModel::addRemoveAndConnectKeepTheBusInterfaceList()
{
    ModelUnderTest test({makePortMap("DATA", "data_o"), makePortMap("DATA", "bidir")});
    QSignalSpy disconnected(&test.model, &PortMapTreeModel::portDisconnected);
    QSignalSpy connected(&test.model, &PortMapTreeModel::portConnected);

    // Given a child in any column, the new map is added beside it under the same parent.
    test.model.onAddPortMap(test.child("DATA", 1, 6));
    QCOMPARE(test.model.rowCount(test.top("DATA")), 3);
    QCOMPARE(test.portMaps()->last()->getLogicalPort()->name, QStringLiteral("DATA"));
    QCOMPARE(test.child("DATA", 2).internalPointer(), static_cast<void*>(test.portMaps()->last().data()));
    test.model.onAddPortMap(test.top("Unknown"));
    // Adding on the "Unknown" row creates a logical port literally named "Unknown". This differs
    // from writing a physical name on that row, which makes a map without a logical port.
    QCOMPARE(test.portMaps()->last()->getLogicalPort()->name, QStringLiteral("Unknown"));
    test.model.onAddPortMap(QModelIndex());
    QCOMPARE(test.portMaps()->size(), 4);

    // The extra reference allows an identity check: once the first map is gone, this one must have
    // moved to the front of the list.
    QSharedPointer<PortMap> second = test.portMaps()->at(1);
    test.model.onRemovePort(test.child("DATA", 0));
    QCOMPARE(disconnected.count(), 1);
    QCOMPARE(test.portMaps()->size(), 3);
    QCOMPARE(test.portMaps()->first(), second);
    // Removing one map takes a child index, and removing all maps takes a top index. Each call
    // ignores the other kind, so the size stays 3 in both cases.
    test.model.onRemovePort(test.top("DATA"));
    QCOMPARE(test.portMaps()->size(), 3);

    test.model.onRemoveAllChildItemsFrom(test.child("DATA", 0));
    QCOMPARE(test.portMaps()->size(), 3);
    // Two maps go, 3 - 2 = 1, but portDisconnected rises by just one: they are the map to bidir
    // and the one onAddPortMap made without a port name. The map named "Unknown" is left.
    test.model.onRemoveAllChildItemsFrom(test.top("DATA", 5));
    QCOMPARE(test.portMaps()->size(), 1);
    QCOMPARE(disconnected.count(), 2);

    // Nothing is added without a physical port, nor for a logical name that has no row. Unlike a
    // rename, the second case does not fall back to "Unknown".
    test.model.onAddConnectedPortMap(makePortMap("RESETn", QString()));
    test.model.onAddConnectedPortMap(makePortMap("nothing", "rst_n"));
    QCOMPARE(test.portMaps()->size(), 1);
    test.model.onAddConnectedPortMap(makePortMap("RESETn", "rst_n"));
    QCOMPARE(test.model.rowCount(test.top("RESETn")), 1);
    QCOMPARE(test.portMaps()->size(), 2);
    QCOMPARE(connected.last().first().toString(), QStringLiteral("rst_n"));
}

void tst_PortMapTreeModel::droppedNamesBecomePortMaps()
{
    ModelUnderTest test;
    QMimeData names;
    names.setText(QStringLiteral("data_o;bidir"));
    // In Qt, row and column -1 mean the drop landed on the parent item itself. The text is split
    // at the semicolons, and each name gives one port map.
    QVERIFY(test.model.dropMimeData(&names, Qt::MoveAction, -1, -1, test.top("DATA")));
    QCOMPARE(test.model.rowCount(test.top("DATA")), 2);
    QCOMPARE(test.top("DATA", 4).data().toString(), QStringLiteral("[multiple]"));

    QMimeData again;
    again.setText(QStringLiteral("data_o"));
    // A drop on a child counts for the child's parent row. Repeated names are not filtered: DATA
    // already has a map to data_o and still gets a third child.
    QVERIFY(test.model.dropMimeData(&again, Qt::CopyAction, 0, 0, test.child("DATA", 1)));
    QCOMPARE(test.model.rowCount(test.top("DATA")), 3);

    QMimeData emptyParts;
    // Splitting this text yields empty parts alone, and these make no port maps. An ignored action
    // and a drop outside the rows add nothing either, so the total stays 3.
    emptyParts.setText(QStringLiteral(";;"));
    test.model.dropMimeData(&emptyParts, Qt::CopyAction, -1, -1, test.top("RESETn"));
    test.model.dropMimeData(&again, Qt::IgnoreAction, -1, -1, test.top("RESETn"));
    test.model.dropMimeData(&again, Qt::CopyAction, -1, -1, QModelIndex());
    QCOMPARE(test.model.rowCount(test.top("RESETn")), 0);
    QCOMPARE(test.portMaps()->size(), 3);
    QVERIFY(test.model.mimeTypes().contains(QStringLiteral("text/plain")));
}

// An index keeps the address of its port map, which may be gone after a removal. The calls made
// with such an index must have no effect, and reading it must give an invalid value.
void tst_PortMapTreeModel::staleIndexesChangeNothing()
{
    ModelUnderTest test({makePortMap("DATA", "data_o")});
    const QModelIndex stale = test.child("DATA", 0, 4);
    test.model.refresh();
    test.model.onRemovePort(test.child("DATA", 0));
    QVERIFY(!test.model.setData(stale, "rst_n"));
    QVERIFY(!stale.data().isValid());
    test.model.onRemovePort(stale);
    test.model.onAddPortMap(stale);
    QVERIFY(test.portMaps()->isEmpty());
    QVERIFY(!test.model.index(99, 0).isValid());
    // Columns run from 0 to 8, so 9 is the first one outside.
    QVERIFY(!test.model.index(0, 9).isValid());
    QVERIFY(!test.model.setData(test.top("DATA", 1), "3"));

    // An interface without an abstraction type has no list to add to.
    QSharedPointer<BusInterface> bare = makeBusInterface(QStringLiteral("bare"), VLNV());
    PortMapTreeModel model(bare, test.component, &test.library, test.expressions.parser,
        test.expressions.formatter, test.expressions.finder, test.validator);
    // This model borrows objects owned by test, which is declared earlier and therefore destroyed
    // later.
    model.setAbstractionDefinition(test.definitionVLNV, General::MASTER);
    model.onAddPortMap(model.index(0, 0));
    // The write reports success although there is no list to store the map in; the child count is
    // what shows that nothing was added.
    QVERIFY(model.setData(model.index(0, 4), "data_o"));
    QCOMPARE(model.rowCount(model.index(0, 0)), 0);
}

// QTEST_MAIN creates the application object that pixmaps need before the tests run. The moc file
// is included after the class because a Q_OBJECT class defined in a source file needs its
// generated code compiled along with it.
QTEST_MAIN(tst_PortMapTreeModel)
#include "tst_PortMapTreeModel.moc"
