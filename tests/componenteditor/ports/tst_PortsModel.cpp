/*
 * Checks the ports table model without a view: what data() gives for each kind of cell and role,
 * what setData() changes beyond the edited cell, and what locked cells refuse. Each test, and each
 * data row, starts from a new PortsUnderTest, whose five ports sit in rows 0 to 4, so a row number
 * always stands for the same port at the start. Calls go to the model, and the outcome is read
 * from the Port objects or from signal spies. Two tests put a sort proxy on top, where shown rows
 * and model rows differ.
 */
#include "expressions/editors/EditorFixture.h"

#include <componenteditor/ports/PortsModel.h>

#include <common/UiColors.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/PortValidator.h>
#include <docmodel/component/View.h>

#include <QAbstractItemModelTester>
#include <QSortFilterProxyModel>
#include <QtTest>

namespace
{
using M = PortsModel;

// Ports over two parameters: a new one, a byte bus, one bounded by parameters, an output with a
// default value and a two-line description, and one whose bounds an import could not read.
struct PortsUnderTest
{
    // Comes first because the validator's initialiser uses its parser, and it outlives the model,
    // which is deleted in the destructor body.
    EditorFixture fixture;
    QSharedPointer<Model> model{new Model()};
    QSharedPointer<PortValidator> validator{
        new PortValidator(fixture.parser, QSharedPointer<QList<QSharedPointer<View>>>(new QList<QSharedPointer<View>>()))};
    // Left as constructed: no name, no type and no bounds, with the direction "in". Several rows
    // below test exactly these defaults.
    QSharedPointer<Port> fresh{new Port()};
    QSharedPointer<Port> data{new Port(QStringLiteral("data"))};
    QSharedPointer<Port> sized{new Port(QStringLiteral("sized"))};
    QSharedPointer<Port> output{new Port(QStringLiteral("irq"), DirectionTypes::OUT)};
    QSharedPointer<Port> unread{new Port(QStringLiteral("unread"))};
    // Created last in the constructor, when the list of ports is complete, and deleted by this
    // struct.
    PortsModel* ports = nullptr;

    PortsUnderTest()
    {
        // With WIDTH = 8 and ZERO = 0, the port sized runs from 8-1 = 7 down to 0, so it is 8 bits
        // wide, like data, but by way of parameters.
        fixture.add(QStringLiteral("uuid_w"), QStringLiteral("WIDTH"), QStringLiteral("8"));
        fixture.add(QStringLiteral("uuid_z"), QStringLiteral("ZERO"), QStringLiteral("0"));
        data->setLeftBound(QStringLiteral("7"));
        data->setRightBound(QStringLiteral("0"));
        data->setTypeName(QStringLiteral("std_logic_vector"));
        // A definition is stored under the name of its type, which is why the type name is passed
        // again here and in the getters.
        data->setTypeDefinition(QStringLiteral("std_logic_vector"), QStringLiteral("IEEE.std_logic_1164.all"));
        sized->setLeftBound(QStringLiteral("uuid_w-1"));
        sized->setRightBound(QStringLiteral("uuid_z"));
        sized->setArrayLeft(QStringLiteral("uuid_w"));
        sized->setArrayRight(QStringLiteral("uuid_z"));
        output->setDefaultValue(QStringLiteral("1"));
        output->setDescription(QStringLiteral("Raised on overflow\nCleared by reading"));
        output->setPortTags(QStringLiteral("irq, status"));
        output->setAdHocVisible(true);
        // Written to the port directly, as an import would leave it, so the model meets the raw
        // "n/a" when it is first asked for the cell.
        unread->setLeftBound(QStringLiteral("n/a"));
        unread->setRightBound(QStringLiteral("n/a"));
        // This order gives the row numbers of the data tables: 0 fresh, 1 data, 2 sized, 3 output,
        // 4 unread.
        model->getPorts()->append({fresh, data, sized, output, unread});
        ports = new PortsModel(model, fixture.parser, fixture.finder, fixture.formatter, validator);
    }
    ~PortsUnderTest() { delete ports; }

    QModelIndex at(int row, int column) const { return ports->index(row, column); }
};
}

class tst_PortsModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs roles_data() with roles() and setData_data() with setData() by name, so a
    // renamed test needs its data function renamed too.
    void roles_data();
    void roles();
    void headers();
    void notAvailableBoundsAreCleared();
    void setData_data();
    void setData();
    void numericBoundFixesTheWidth();
    void clearingAnExpressionReleasesItsReferences();
    void rowsOutsideTheListAreRefused();
    void addAndRemove();
    void locksAfterANewModel();
    void removalUnderASortedProxyRemovesTheShownPort();
    void sortingIgnoresCase();
};

void tst_PortsModel::roles_data()
{
    // Columns are given as plain numbers: 0 row number, 1 name, 2 direction, 3 and 4 bounds, 5
    // width, 6 type, 7 definition, 8 default value, 9 and 10 array bounds, 11 tags, 12 ad-hoc, 13
    // description.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    // The backgrounds tell the user what a cell accepts: a mandatory value, an optional one, or
    // none because the cell does not apply or is derived.
    const QVariant white = QColor(UiColors::REGULAR_FIELD);
    const QVariant mandatory = QColor(UiColors::MANDATORY_FIELD);
    const QVariant notApplicable = QColor(UiColors::NOT_APPLICABLE_FIELD);
    const QVariant black = QColor(Qt::black);
    const QVariant red = QColor(Qt::red);

    // The shown number counts from 1, so row 0 shows 1.
    QTest::newRow("row number") << 0 << 0 << int(Qt::DisplayRole) << QVariant(1);
    QTest::newRow("row number aligned") << 0 << 0 << int(Qt::TextAlignmentRole)
                                        << QVariant(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("row number background") << 0 << 0 << int(Qt::BackgroundRole) << notApplicable;
    QTest::newRow("new: empty name") << 0 << 1 << int(Qt::DisplayRole) << QVariant(QString());
    QTest::newRow("new: name mandatory") << 0 << 1 << int(Qt::BackgroundRole) << mandatory;
    QTest::newRow("new: name red") << 0 << 1 << int(Qt::ForegroundRole) << red;
    QTest::newRow("new: direction in") << 0 << 2 << int(Qt::DisplayRole) << QVariant("in");
    // Without bounds a port is one bit wide, and since no number fixes that width, the cell can be
    // edited.
    QTest::newRow("new: width 1") << 0 << 5 << int(Qt::DisplayRole) << QVariant(1);
    QTest::newRow("new: width editable") << 0 << 5 << int(Qt::BackgroundRole) << mandatory;
    QTest::newRow("new: no type, no definition") << 0 << 7 << int(Qt::BackgroundRole) << notApplicable;
    QTest::newRow("new: default of an input") << 0 << 8 << int(Qt::BackgroundRole) << white;
    QTest::newRow("new: ad-hoc unchecked") << 0 << 12 << int(Qt::CheckStateRole) << QVariant(Qt::Unchecked);
    QTest::newRow("byte: width 8") << 1 << 5 << int(Qt::DisplayRole) << QVariant(8);
    // Both bounds are plain numbers, so the width follows from them, 7 - 0 + 1 = 8, and the cell
    // is greyed out.
    QTest::newRow("byte: width derived") << 1 << 5 << int(Qt::BackgroundRole) << notApplicable;
    QTest::newRow("byte: definition applies") << 1 << 7 << int(Qt::BackgroundRole) << white;
    QTest::newRow("byte: name valid") << 1 << 1 << int(Qt::ForegroundRole) << black;
    // The same cell is read in three roles: display puts the name in place of the id, edit keeps
    // the id so that references survive renaming, and the tool tip evaluates 8-1 to 7.
    QTest::newRow("parameters: names shown") << 2 << 3 << int(Qt::DisplayRole) << QVariant("WIDTH-1");
    QTest::newRow("parameters: ids edited") << 2 << 3 << int(Qt::EditRole) << QVariant("uuid_w-1");
    QTest::newRow("parameters: value as tip") << 2 << 3 << int(Qt::ToolTipRole) << QVariant("7");
    QTest::newRow("parameters: width evaluated") << 2 << 5 << int(Qt::DisplayRole) << QVariant(8);
    // The width is evaluated from parameters but may still be overwritten, unlike that of row 1;
    // setData_data() shows what becomes of the bounds then.
    QTest::newRow("parameters: width editable") << 2 << 5 << int(Qt::BackgroundRole) << mandatory;
    QTest::newRow("parameters: array left") << 2 << 9 << int(Qt::DisplayRole) << QVariant("WIDTH");
    // An output takes no default value. This one has "1" all the same, so the cell is both greyed
    // out and red.
    QTest::newRow("output: default not applicable") << 3 << 8 << int(Qt::BackgroundRole) << notApplicable;
    QTest::newRow("output: default red") << 3 << 8 << int(Qt::ForegroundRole) << red;
    // The trailing dots mark that lines were cut off. The edit role must return the full text, or
    // an edit would store the shortened one.
    QTest::newRow("output: first line of description") << 3 << 13 << int(Qt::DisplayRole)
                                                       << QVariant("Raised on overflow...");
    QTest::newRow("output: whole description edited") << 3 << 13 << int(Qt::EditRole)
                                                      << QVariant("Raised on overflow\nCleared by reading");
    QTest::newRow("output: whole description as tip") << 3 << 13 << int(Qt::ToolTipRole)
                                                      << QVariant("Raised on overflow\nCleared by reading");
    QTest::newRow("output: tags") << 3 << 11 << int(Qt::DisplayRole) << QVariant("irq, status");
    QTest::newRow("output: ad-hoc checked") << 3 << 12 << int(Qt::CheckStateRole) << QVariant(Qt::Checked);
    QTest::newRow("unread: bound empty") << 4 << 3 << int(Qt::DisplayRole) << QVariant(QString());
    QTest::newRow("unread: width from nothing") << 4 << 5 << int(Qt::DisplayRole) << QVariant(1);
    // Rows end at 4 and columns at 13, so in this row and the next index() returns an invalid
    // index, for which data() must give an empty variant.
    QTest::newRow("past the end") << 5 << 1 << int(Qt::DisplayRole) << QVariant();
    QTest::newRow("unknown column") << 0 << 14 << int(Qt::DisplayRole) << QVariant();
}

void tst_PortsModel::roles()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);
    PortsUnderTest test;
    // Watches the model from here on and turns a breach of the item model contract into a failure
    // of this test.
    QAbstractItemModelTester tester(test.ports, QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QVariant actual = test.ports->data(test.ports->index(row, column), role);
    if (expected.type() == QVariant::Color)
    {
        // Compared as colours, so a failure does not hinge on how the two variants compare.
        QCOMPARE(actual.value<QColor>(), expected.value<QColor>());
    }
    else if (role == Qt::CheckStateRole || role == Qt::TextAlignmentRole)
    {
        // These roles may carry an enum or flags instead of an int, and variants of different
        // types need not compare equal. As numbers they do.
        QCOMPARE(actual.toInt(), expected.toInt());
    }
    else
    {
        QCOMPARE(actual, expected);
    }
}

void tst_PortsModel::headers()
{
    PortsUnderTest test;
    // Marks the five columns that take expressions: both bounds, the default value and both array
    // bounds.
    const QString suffix = QStringLiteral(", \u0192(x)");
    const QStringList expected = {"#", "Name", "Direction", "Left (higher)\nbound" + suffix,
        "Right (lower)\nbound" + suffix, "Width", "Type", "Type\ndefinition", "Default\nvalue" + suffix,
        "Array\nleft" + suffix, "Array\nright" + suffix, "Port\ntags", "Ad-hoc", "Description"};
    // Equal to the length of the expected list, so the loop below leaves no column unchecked.
    QCOMPARE(test.ports->columnCount(), 14);
    for (int column = 0; column < expected.size(); ++column)
    {
        QCOMPARE(test.ports->headerData(column, Qt::Horizontal).toString(), expected.at(column));
    }
    // The vertical header shows the port's name, not its number, which has column 0 to itself.
    QCOMPARE(test.ports->headerData(1, Qt::Vertical).toString(), QString("data"));
    QVERIFY(!test.ports->headerData(1, Qt::Horizontal, Qt::ToolTipRole).isValid());
    QCOMPARE(test.ports->flags(test.at(0, 0)), Qt::NoItemFlags);
    // The width of data is derived from its bounds, so it can be selected but not edited. The
    // ad-hoc cell below is toggled, not edited, so it lacks the editable flag as well.
    QCOMPARE(test.ports->flags(test.at(1, 5)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(test.ports->flags(test.at(1, 12)), Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
}

void tst_PortsModel::notAvailableBoundsAreCleared()
{
    PortsUnderTest test;
    // Reading is what clears the bound: data() changes the port here. Only the bound that was read
    // is affected, so the right one keeps its "n/a".
    test.at(4, 3).data(Qt::DisplayRole);
    QCOMPARE(test.unread->getLeftBound(), QString());
    QCOMPARE(test.unread->getRightBound(), QString("n/a"));
}

void tst_PortsModel::setData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("left");
    QTest::addColumn<QString>("right");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("definition");
    // True if the edit must also announce the type and definition cells, as one dataChanged range
    // from column 6 to column 7.
    QTest::addColumn<bool>("typeReported");

    const QString logic = "IEEE.std_logic_1164.all";
    // Going from 7..0 to 0..0 leaves a single bit, so the vector type turns into its scalar form,
    // and both type cells are reported.
    QTest::newRow("left bound back to 0: std_logic") << 1 << 3 << QVariant("0") << "0" << "0" << "std_logic" << logic
                                                     << true;
    // 3..0 is still 4 bits wide, so the type stays and no change of it may be reported.
    QTest::newRow("left bound 3 keeps the vector") << 1 << 3 << QVariant("3") << "3" << "0" << "std_logic_vector"
                                                   << logic << false;
    // Setting the width replaces both expressions by numbers: right becomes 0 and left becomes 4 -
    // 1 = 3. The references to WIDTH and ZERO in the bounds are gone after that.
    QTest::newRow("width 4 over parameters") << 2 << 5 << QVariant(4) << "3" << "0" << "" << "" << false;
    QTest::newRow("width 1") << 2 << 5 << QVariant(1) << "0" << "0" << "" << "" << false;
    // The left bound does not drop to -1: a width of 0 ends up like a width of 1, and so does text
    // that is not a number.
    QTest::newRow("width 0") << 2 << 5 << QVariant(0) << "0" << "0" << "" << "" << false;
    QTest::newRow("width not a number") << 2 << 5 << QVariant("wide") << "0" << "0" << "" << "" << false;
    QTest::newRow("type sets its library") << 0 << 6 << QVariant("unsigned") << "" << "" << "unsigned"
                                           << "IEEE.numeric_std.all" << true;
    // A type with no known library gets an empty definition, but the cells are reported just the
    // same.
    QTest::newRow("type without library") << 0 << 6 << QVariant("wire") << "" << "" << "wire" << "" << true;
}

void tst_PortsModel::setData()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QVariant, value);
    QFETCH(QString, left);
    QFETCH(QString, right);
    QFETCH(QString, type);
    QFETCH(QString, definition);
    QFETCH(bool, typeReported);
    PortsUnderTest test;
    QSignalSpy changed(test.ports, &QAbstractItemModel::dataChanged);

    // True is expected in every row, the unusable widths included; they are corrected, not
    // refused.
    QVERIFY(test.ports->setData(test.at(row, column), value));

    const QSharedPointer<Port> port = test.model->getPorts()->at(row);
    // The edit role is used because display would show parameter names in place of ids.
    QCOMPARE(test.at(row, 3).data(Qt::EditRole).toString(), left);
    QCOMPARE(test.at(row, 4).data(Qt::EditRole).toString(), right);
    QCOMPARE(port->getTypeName(), type);
    QCOMPARE(port->getTypeDefinition(type), definition);
    bool typeCells = false;
    // One edit can emit several dataChanged signals, so the whole record is searched for the exact
    // range of the type cells.
    for (const QList<QVariant>& arguments : changed)
    {
        typeCells |= arguments.at(0).toModelIndex() == test.at(row, 6) &&
            arguments.at(1).toModelIndex() == test.at(row, 7);
    }
    QCOMPARE(typeCells, typeReported);
}

void tst_PortsModel::numericBoundFixesTheWidth()
{
    PortsUnderTest test;
    // Refused because the bounds 7 and 0 already fix the width at 8. The left bound must come
    // through unchanged.
    QVERIFY(!test.ports->setData(test.at(1, 5), 16));
    QCOMPARE(test.data->getLeftBound(), QString("7"));

    // A bus widened from one bit becomes a vector.
    test.fresh->setTypeName("std_logic");
    // The right bound is still empty here, yet a left bound of 7 is enough to turn std_logic into
    // the vector type, along with its library.
    QVERIFY(test.ports->setData(test.at(0, 3), "7"));
    QCOMPARE(test.fresh->getTypeName(), QString("std_logic_vector"));
    QCOMPARE(test.fresh->getTypeDefinition("std_logic_vector"), QString("IEEE.std_logic_1164.all"));
    // The same cell was editable while the bounds were empty; a numeric bound takes the flag away.
    QVERIFY(!(test.ports->flags(test.at(0, 5)) & Qt::ItemIsEditable));

    // Entering one array bound fills the empty other one with "0", so the array has both ends.
    QVERIFY(test.ports->setData(test.at(0, 9), "3"));
    QCOMPARE(test.fresh->getArrayRight(), QString("0"));
    // An unknown direction is accepted and stored as invalid, so setData() returns true. An import
    // depends on the same leniency.
    QVERIFY(test.ports->setData(test.at(0, 2), "sideways"));
    QCOMPARE(test.fresh->getDirection(), DirectionTypes::DIRECTION_INVALID);
}

void tst_PortsModel::clearingAnExpressionReleasesItsReferences()
{
    PortsUnderTest test;
    QSignalSpy released(test.ports, &ReferencingTableModel::decreaseReferences);

    // An invalid variant stands for clearing the cell. Its one reference is released, and the
    // other array bound is left alone.
    QVERIFY(test.ports->setData(test.at(2, 9), QVariant()));
    QCOMPARE(spiedIds(released), QStringList({"uuid_w"}));
    QCOMPARE(test.sized->getArrayLeft(), QString());
    QCOMPARE(test.sized->getArrayRight(), QString("uuid_z"));

    // Emptied so that the next check sees the references released by the removal and not the one
    // released above.
    released.clear();
    test.ports->onRemoveItem(test.at(2, 0));
    // Ids are released once per use: uuid_w from the left bound, uuid_z from the right bound and
    // again from the right array bound. The array's uuid_w is missing because it was already
    // released; a second release would make the count too low.
    QCOMPARE(spiedIds(released), QStringList({"uuid_w", "uuid_z", "uuid_z"}));
}

void tst_PortsModel::rowsOutsideTheListAreRefused()
{
    PortsUnderTest test;
    QSignalSpy changed(test.ports, &QAbstractItemModel::dataChanged);
    QSignalSpy content(test.ports, &PortsModel::contentChanged);

    // Three ways to be refused: no valid index, the row number column, and a role that is not for
    // editing.
    QVERIFY(!test.ports->setData(QModelIndex(), "x"));
    QVERIFY(!test.ports->setData(test.at(0, 0), "x"));
    QVERIFY(!test.ports->setData(test.at(0, 1), "x", Qt::DecorationRole));
    test.ports->onRemoveItem(QModelIndex());
    // The fixture has five rows, so 7 is past the end. The call must do nothing and send no
    // contentChanged.
    test.ports->onRemoveRow(7);
    QVERIFY(!test.ports->data(QModelIndex()).isValid());
    QCOMPARE(changed.count(), 0);
    QCOMPARE(content.count(), 0);
    QCOMPARE(test.model->getPorts()->size(), 5);
}

void tst_PortsModel::addAndRemove()
{
    // No model tester here: the row numbers of column 0 move with every insertion, by design.
    PortsUnderTest test;
    QSignalSpy content(test.ports, &PortsModel::contentChanged);

    // The new port goes in before the given row, so it takes row 1 and pushes data to row 2.
    test.ports->onAddItem(test.at(1, 3));
    QCOMPARE(test.model->getPorts()->size(), 6);
    QCOMPARE(test.model->getPorts()->at(1)->name(), QString());
    QCOMPARE(test.model->getPorts()->at(2), test.data);
    // With an invalid index the port is appended instead of inserted.
    test.ports->onAddItem(QModelIndex());
    QCOMPARE(test.model->getPorts()->last()->getDirection(), DirectionTypes::IN);
    test.ports->onRemoveItem(test.at(2, 1));
    QVERIFY(!test.model->getPorts()->contains(test.data));
    // Two additions and one removal, each reported exactly once.
    QCOMPARE(content.count(), 3);
}

void tst_PortsModel::locksAfterANewModel()
{
    PortsUnderTest test;
    QSharedPointer<Model> imported(new Model());
    QSharedPointer<Port> clock(new Port("clk"));
    QSharedPointer<Port> phantom(new Port("spare", DirectionTypes::PHANTOM));
    // clk becomes row 0 and gets locked; the phantom port in row 1 stays free, so the two rows can
    // be compared cell by cell.
    imported->getPorts()->append({clock, phantom});
    QSignalSpy reset(test.ports, &QAbstractItemModel::modelReset);

    test.ports->setModelAndLockPorts(imported);

    QCOMPARE(reset.count(), 1);
    // Name, direction and type are the locked columns. In these the grey text takes the place of
    // the usual black or red.
    for (int column : {1, 2, 6})
    {
        QVERIFY(test.ports->isLocked(test.at(0, column)));
        QCOMPARE(test.at(0, column).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
        QCOMPARE(test.ports->flags(test.at(0, column)), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        QVERIFY(!test.ports->setData(test.at(0, column), "renamed"));
        QVERIFY(!test.ports->isLocked(test.at(1, column)));
    }
    QVERIFY(test.ports->setData(test.at(0, 13), "still editable"));
    QVERIFY(test.ports->setData(test.at(0, 12), Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(clock->name(), QString("clk"));

    // A locked port can't be removed by index or by row number, so both ports are still there
    // afterwards.
    test.ports->onRemoveItem(test.at(0, 0));
    test.ports->onRemoveRow(0);
    QCOMPARE(imported->getPorts()->size(), 2);

    // The locks follow their rows.
    test.ports->onAddItem(test.at(0, 0));
    // The insertion moved clk from row 0 to row 1. A lock tied to the row number would now sit on
    // the new port and leave clk open.
    QVERIFY(test.ports->isLocked(test.at(1, 1)));
    QVERIFY(!test.ports->isLocked(test.at(0, 1)));
    // The phantom port has moved to row 2 and is not locked, so this removal succeeds: 3 - 1 = 2.
    test.ports->onRemoveItem(test.at(2, 0));
    QCOMPARE(imported->getPorts()->size(), 2);
}

void tst_PortsModel::removalUnderASortedProxyRemovesTheShownPort()
{
    PortsUnderTest test;
    QSortFilterProxyModel proxy;
    proxy.setSourceModel(test.ports);
    // Descending by name puts unread first, although it is row 4 of the model.
    proxy.sort(1, Qt::DescendingOrder);

    const QModelIndex shown = proxy.index(0, 1);
    QCOMPARE(shown.data().toString(), QString("unread"));
    // The model expects its own indexes, so the shown row 0 is mapped back to row 4 first. Used
    // directly, row 0 would stand for the unnamed port.
    test.ports->onRemoveItem(proxy.mapToSource(shown));

    QVERIFY(!test.model->getPorts()->contains(test.unread));
    QCOMPARE(test.model->getPorts()->size(), 4);
}

void tst_PortsModel::sortingIgnoresCase()
{
    PortsUnderTest test;
    // An empty name would sort ahead of the others, so row 0 gets one that belongs before "data".
    test.fresh->setName("Bus");
    QSortFilterProxyModel proxy;
    // The proxy compares case-sensitively unless told otherwise; the page makes the same setting
    // on its own proxy.
    proxy.setSortCaseSensitivity(Qt::CaseInsensitive);
    proxy.setSourceModel(test.ports);
    proxy.sort(1, Qt::AscendingOrder);
    QCOMPARE(proxy.index(0, 1).data().toString(), QString("Bus"));
    QCOMPARE(proxy.index(1, 1).data().toString(), QString("data"));
}

// The class is declared in this source file, so the moc output included below is part of the build
// of this test.
QTEST_MAIN(tst_PortsModel)
#include "tst_PortsModel.moc"
