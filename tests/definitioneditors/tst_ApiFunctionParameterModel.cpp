/*
 * Checks the parameter table of a function through its model, and the combo boxes its delegate
 * creates for the cells. The model edits the ApiFunction it is given, so the cases compare both
 * the displayed cells and the stored parameters. Columns 3 to 5, the COM ones, depend on column 2,
 * the content source: without a source they show defaults and cannot be edited. The delegate cases
 * pass model indexes to createEditor() and read the offered items, with a ComDefinition set on the
 * delegate where properties and transfer types are wanted.
 */
#include "support/WidgetTexts.h"

#include <definitioneditors/ApiFunctionParameterDelegate.h>
#include <definitioneditors/ApiFunctionParameterModel.h>

#include <docmodel/designconfiguration/ApiFunction.h>
#include <docmodel/designconfiguration/ApiFunctionParameter.h>
#include <docmodel/designconfiguration/ComDefinition.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include <QSignalSpy>
#include <QStyleOptionViewItem>
#include <QtTest>

namespace
{
// Sets names only, so the other fields keep the defaults of a new parameter; a test that needs a
// content source has to set it itself.
QSharedPointer<ApiFunction> functionWith(const QStringList& parameterNames)
{
    auto function = QSharedPointer<ApiFunction>::create();
    for (const QString& name : parameterNames)
    {
        auto parameter = QSharedPointer<ApiFunctionParameter>::create();
        parameter->setName(name);
        function->addParam(parameter);
    }
    return function;
}

QStringList row(const ApiFunctionParameterModel& model, int rowNumber)
{
    QStringList cells;
    for (int column = 0; column < model.columnCount(); ++column)
    {
        cells.append(model.index(rowNumber, column).data().toString());
    }
    return cells;
}

// Reads the function rather than the model, so a move is checked in the stored order and not just
// in what the table shows.
QStringList parameterNames(const ApiFunction& function)
{
    QStringList names;
    for (int index = 0; index < function.getParamCount(); ++index)
    {
        names.append(function.getParam(index)->name());
    }
    return names;
}
}

// The parameter table of an API function: what each column shows and stores, when the COM
// columns apply, moves, and the editors the delegate offers.
class tst_ApiFunctionParameterModel : public QObject
{
    Q_OBJECT

private slots:
    void newParameterShowsDefaults();
    void edits_data();
    void edits();
    void clearingTheSourceResetsTheComColumns();
    void moves_data();
    void moves();
    void noFunctionNoRows();
    void editors_data();
    void editors();
    void typesSortedOnce();
    void typedValueOutsideTheListKept();
};

void tst_ApiFunctionParameterModel::newParameterShowsDefaults()
{
    ApiFunctionParameterModel model;
    model.setFunction(functionWith({}));
    QSignalSpy changed(&model, &ApiFunctionParameterModel::contentChanged);
    model.onAddItem(QModelIndex());
    QCOMPARE(changed.count(), 1);
    // Unset COM values are displayed as words, "any", "any" and "no", while the other unset cells
    // stay empty.
    QCOMPARE(row(model, 0), QStringList({"", "", "", "any", "any", "no", ""}));
    QCOMPARE(model.headerData(0, Qt::Vertical).toInt(), 1);
    QCOMPARE(model.headerData(3, Qt::Horizontal).toString(), QStringLiteral("COM transfer type"));
    // Comparing the whole flag value rules out enabled and editable as well. The source in column
    // 2 stays editable, since filling it is what opens these three columns.
    for (int column = 3; column <= 5; ++column)
    {
        QCOMPARE(model.flags(model.index(0, column)), Qt::ItemIsSelectable);
    }
    QVERIFY(model.flags(model.index(0, 2)).testFlag(Qt::ItemIsEditable));
}

void tst_ApiFunctionParameterModel::edits_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("name") << 0 << "port" << "port";
    QTest::newRow("type") << 1 << "port_t*" << "port_t*";
    QTest::newRow("transfer type any is empty") << 3 << "any" << "any";
    QTest::newRow("transfer type") << 3 << "packet" << "packet";
    QTest::newRow("direction") << 4 << "out" << "out";
    // An unknown word is accepted by setData() but stored as DIRECTION_INVALID, which is displayed
    // as "any".
    QTest::newRow("unknown direction is any") << 4 << "sideways" << "any";
    // The table counts parameters from 1 and the parameter stores an index from 0, so "2" is
    // stored as 1 and shown as "2" again; "no" is stored as -1.
    QTest::newRow("dependent 2 is index 1") << 5 << "2" << "2";
    QTest::newRow("no dependency") << 5 << "no" << "no";
    QTest::newRow("description") << 6 << "the port" << "the port";
}

void tst_ApiFunctionParameterModel::edits()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    const auto function = functionWith({"a", "b", "c"});
    // Without a content source the COM columns would be disabled and the check for the enabled
    // flag below would fail. Row 2 is used because it has two rows above it to depend on.
    function->getParam(2)->setContentSource("Name");
    ApiFunctionParameterModel model;
    model.setFunction(function);

    QSignalSpy changed(&model, &ApiFunctionParameterModel::contentChanged);
    const QModelIndex cell = model.index(2, column);
    QVERIFY(cell.flags().testFlag(Qt::ItemIsEnabled));
    QVERIFY(!model.setData(cell, text, Qt::DisplayRole));
    QVERIFY(model.setData(cell, text));
    QCOMPARE(changed.count(), 1);
    QTEST(cell.data().toString(), "shown");

    const QSharedPointer<ApiFunctionParameter> parameter = function->getParam(2);
    if (column == 3)
    {
        // The word "any" exists in the display only; the parameter keeps an empty transfer type.
        QCOMPARE(parameter->getComTransferType(), text == "any" ? QString() : text);
    }
    else if (column == 4 && text == "sideways")
    {
        QCOMPARE(parameter->getComDirection(), DirectionTypes::DIRECTION_INVALID);
    }
    else if (column == 5)
    {
        QCOMPARE(parameter->getDependentParameterIndex(), text == "no" ? -1 : 1);
    }
}

void tst_ApiFunctionParameterModel::clearingTheSourceResetsTheComColumns()
{
    const auto function = functionWith({"a"});
    const QSharedPointer<ApiFunctionParameter> parameter = function->getParam(0);
    parameter->setContentSource("node_id");
    parameter->setComTransferType("packet");
    parameter->setComDirection(DirectionTypes::OUT);
    ApiFunctionParameterModel model;
    model.setFunction(function);
    // mid(2, 4) cuts out columns 2 to 5: the source and the three COM cells that hang on it.
    QCOMPARE(row(model, 0).mid(2, 4), QStringList({"node_id", "packet", "out", "no"}));

    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    QVERIFY(model.setData(model.index(0, 2), QString()));
    // The second argument of dataChanged is the bottom right corner. It has to reach column 5, or
    // a view would go on painting the old COM values after an edit of column 2.
    QCOMPARE(changed.first().at(1).toModelIndex(), model.index(0, 5));
    QCOMPARE(row(model, 0).mid(2, 4), QStringList({"", "any", "any", "no"}));
    QCOMPARE(parameter->getComDirection(), DirectionTypes::DIRECTION_INVALID);
    QCOMPARE(model.flags(model.index(0, 4)), Qt::ItemIsSelectable);
}

void tst_ApiFunctionParameterModel::moves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::addColumn<QStringList>("after");

    // The dragged row is taken out and put in at the target, so b and c close up. The function
    // list treats the same drop as a swap and would give c, b, a.
    QTest::newRow("down moves, the rows between shift up") << 0 << 2 << QStringList{"b", "c", "a"};
    QTest::newRow("up") << 2 << 0 << QStringList{"c", "a", "b"};
    QTest::newRow("below the rows sends to the end") << 0 << -1 << QStringList{"b", "c", "a"};
    QTest::newRow("from nowhere") << -1 << 0 << QStringList{"a", "b", "c"};
}

void tst_ApiFunctionParameterModel::moves()
{
    QFETCH(int, from);
    QFETCH(int, to);
    const auto function = functionWith({"a", "b", "c"});
    ApiFunctionParameterModel model;
    model.setFunction(function);
    model.onMoveItem(from < 0 ? QModelIndex() : model.index(from, 0), to < 0 ? QModelIndex() : model.index(to, 0));
    QTEST(parameterNames(*function), "after");

    // Adding on row 1 puts a nameless parameter before it; removing that row again must restore
    // the order, so the same expected list serves twice.
    model.onAddItem(model.index(1, 0));
    QCOMPARE(function->getParam(1)->name(), QString());
    model.onRemoveItem(model.index(1, 0));
    QTEST(parameterNames(*function), "after");
}

// A model that was given no function has no rows, and adding or removing must neither fail nor
// report a change.
void tst_ApiFunctionParameterModel::noFunctionNoRows()
{
    ApiFunctionParameterModel model;
    QCOMPARE(model.rowCount(), 0);
    QSignalSpy changed(&model, &ApiFunctionParameterModel::contentChanged);
    model.onAdd();
    model.onRemoveItem(model.index(0, 0));
    QCOMPARE(changed.count(), 0);
}

void tst_ApiFunctionParameterModel::editors_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("withComDefinition");
    QTest::addColumn<QStringList>("items");

    QTest::newRow("source without COM definition") << 0 << 2 << false << QStringList{"", "Name"};
    QTest::newRow("source with its properties") << 0 << 2 << true << QStringList{"", "Name", "node_id", "port_id"};
    QTest::newRow("transfer types without COM definition") << 0 << 3 << false << QStringList{"any"};
    QTest::newRow("transfer types") << 0 << 3 << true << QStringList{"any", "packet", "stream"};
    QTest::newRow("directions") << 0 << 4 << false << QStringList{"any", "in", "out", "inout"};
    // A parameter can depend only on rows above it, counted from 1: row 0 gets just "no", row 2
    // gets "no", "1" and "2".
    QTest::newRow("first row depends on nothing") << 0 << 5 << false << QStringList{"no"};
    QTest::newRow("third row on the two above") << 2 << 5 << false << QStringList{"no", "1", "2"};
}

void tst_ApiFunctionParameterModel::editors()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(bool, withComDefinition);

    ApiFunctionParameterModel model;
    model.setFunction(functionWith({"a", "b", "c"}));
    ApiFunctionParameterDelegate delegate;
    if (withComDefinition)
    {
        auto com = QSharedPointer<ComDefinition>::create();
        com->setTransferTypes({"packet", "stream"});
        for (const char* name : {"node_id", "port_id"})
        {
            auto property = QSharedPointer<ComProperty>::create();
            property->setName(name);
            com->addProperty(property);
        }
        delegate.setComDefinition(com);
    }
    // Declared before the editor so that it is destroyed after it. In the other order the parent
    // would delete its child first and the scoped pointer would delete it a second time.
    QWidget parent;
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(row, column)));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(combo);
    QTEST(itemTexts(*combo), "items");
}

void tst_ApiFunctionParameterModel::typesSortedOnce()
{
    ApiFunctionParameterDelegate delegate;
    delegate.setCustomTypes({"port_t", "int", "Packet"});
    const QStringList types = delegate.typeList();
    QCOMPARE(types.count("int"), 1);
    // "int" is both a built-in and a custom type and is listed once, so three custom types add
    // only two entries.
    QCOMPARE(types.size(), ApiFunctionParameterDelegate::BUILT_IN_TYPES.size() + 2);
    // Capitals sort before small letters, which puts Packet first and port_t between long and
    // short.
    QCOMPARE(types.first(), QStringLiteral("Packet"));
    QVERIFY(types.indexOf("port_t") > types.indexOf("long"));
    QVERIFY(types.indexOf("port_t") < types.indexOf("short"));
}

void tst_ApiFunctionParameterModel::typedValueOutsideTheListKept()
{
    const auto function = functionWith({"a"});
    function->getParam(0)->setType("my_handle_t");
    ApiFunctionParameterModel model;
    model.setFunction(function);
    ApiFunctionParameterDelegate delegate;
    QWidget parent;
    const QModelIndex typeCell = model.index(0, 1);
    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), typeCell));
    // Loading the editor and storing it back without typing must return the type even though the
    // list does not offer it; otherwise merely opening the cell would change the parameter.
    delegate.setEditorData(editor.data(), typeCell);
    delegate.setModelData(editor.data(), &model, typeCell);
    QCOMPARE(function->getParam(0)->getType(), QStringLiteral("my_handle_t"));

    function->getParam(0)->setType("int");
    delegate.setEditorData(editor.data(), typeCell);
    QCOMPARE(qobject_cast<QComboBox*>(editor.data())->currentText(), QStringLiteral("int"));
}

QTEST_MAIN(tst_ApiFunctionParameterModel)
#include "tst_ApiFunctionParameterModel.moc"
