/*
 * Checks a parameter table model against a parameter list that its fixture also holds. Each test
 * builds a fresh ModelUnderTest, acts through the model's public calls and then compares up to
 * three things: the model's answers, the parameters themselves and the signals caught by spies.
 * Larger sets of cases sit in data slots and run one row at a time. The later tests follow the
 * reference bookkeeping, where dropping an id from an expression has to be announced once per
 * occurrence. Questions to the user go to scripted dialogs, so no run waits for a click.
 */
#include "ParameterTableFixture.h"
#include "support/ScriptedUserDialogs.h"

#include <common/UiColors.h>

#include <QFont>
#include <QSignalSpy>
#include <QtTest>

namespace
{
using M = ParametersModel;

// Members are built in the order declared: the model takes parts of the fixture, and the spies
// attach to the finished model. Moving the fixture below the model would hand over members that do
// not exist yet.
struct ModelUnderTest
{
    ParameterTableFixture fixture;
    ParametersModel model{fixture.parameters, fixture.choices, fixture.validator, fixture.parser, fixture.finder,
        fixture.formatter};
    QSignalSpy decreased{&model, &ParametersModel::decreaseReferences};
    QSignalSpy changed{&model, &ParametersModel::contentChanged};

    QModelIndex cell(const QString& name, int column) const { return model.index(fixture.rowOf(name), column); }
};

}

class tst_AbstractParameterModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as tests and feeds a slot from the one with the same name
    // plus _data. Renaming one of a pair alone leaves QFETCH without its columns.
    void roles_data();
    void roles();
    void headers();
    void invalidIndexesAnswerNothing();
    void setData_data();
    void setData();
    void clearingValueReleasesItsReferences();
    void referencesOfRowAreCountedByWholeIds();
    void removal_data();
    void removal();
    void addedRowsGetFreshIds();
};

void tst_AbstractParameterModel::roles_data()
{
    QTest::addColumn<QString>("parameter");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("expected");

    const int display = Qt::DisplayRole;
    const int edit = Qt::EditRole;
    const int tip = Qt::ToolTipRole;
    const int font = Qt::FontRole;
    const int back = Qt::BackgroundRole;
    const int fore = Qt::ForegroundRole;
    // Marks that an italic font is expected and is no font itself: for the font role, roles()
    // checks that this value is valid and then asks the model's answer for italic().
    const QVariant italic(true);

    QTest::newRow("name shown") << "WIDTH" << int(M::NAME) << display << QVariant("WIDTH");
    QTest::newRow("name is mandatory") << "WIDTH" << int(M::NAME) << back << QVariant(UiColors::MANDATORY_FIELD);
    QTest::newRow("value is mandatory") << "WIDTH" << int(M::VALUE) << back << QVariant(UiColors::MANDATORY_FIELD);
    // Which bounds apply depends on the type: WIDTH, an int, takes a minimum but no bit width,
    // bits is the reverse, and a parameter without a type takes neither.
    QTest::newRow("int: range applies") << "WIDTH" << int(M::MINIMUM) << back << QVariant(UiColors::REGULAR_FIELD);
    QTest::newRow("int: vector does not") << "WIDTH" << int(M::BITWIDTH_LEFT) << back
                                          << QVariant(UiColors::NOT_APPLICABLE_FIELD);
    QTest::newRow("bit: range does not") << "bits" << int(M::MAXIMUM) << back
                                         << QVariant(UiColors::NOT_APPLICABLE_FIELD);
    QTest::newRow("bit: vector applies") << "bits" << int(M::BITWIDTH_RIGHT) << back
                                         << QVariant(UiColors::REGULAR_FIELD);
    QTest::newRow("no type: range does not") << "typeless" << int(M::MINIMUM) << back
                                             << QVariant(UiColors::NOT_APPLICABLE_FIELD);
    QTest::newRow("no type: vector does not") << "typeless" << int(M::BITWIDTH_LEFT) << back
                                              << QVariant(UiColors::NOT_APPLICABLE_FIELD);
    QTest::newRow("other columns white") << "WIDTH" << int(M::DESCRIPTION) << back << QVariant(UiColors::REGULAR_FIELD);
    // The display role cuts at the first line break and adds dots. Edit and tooltip roles keep
    // both lines; an editor filled from the short form would lose the second line on saving.
    QTest::newRow("description: first line") << "WIDTH" << int(M::DESCRIPTION) << display
                                              << QVariant("First line...");
    QTest::newRow("description: whole to edit") << "WIDTH" << int(M::DESCRIPTION) << edit
                                                << QVariant("First line\nsecond line");
    QTest::newRow("description: whole as tip") << "WIDTH" << int(M::DESCRIPTION) << tip
                                               << QVariant("First line\nsecond line");
    QTest::newRow("one-line description unchanged") << "bits" << int(M::DESCRIPTION) << display << QVariant("One line");
    // One stored value, uuid_w*2, in three forms. Display swaps the id for its name, edit hands
    // out the id itself, and the tooltip gives the result: WIDTH is 8, so 8*2 is 16.
    QTest::newRow("value: names shown") << "bits" << int(M::VALUE) << display << QVariant("WIDTH*2");
    QTest::newRow("value: ids edited") << "bits" << int(M::VALUE) << edit << QVariant("uuid_w*2");
    QTest::newRow("value: evaluated tip") << "bits" << int(M::VALUE) << tip << QVariant("16");
    QTest::newRow("value: expression in italics") << "bits" << int(M::VALUE) << font << italic;
    QTest::newRow("value: literal upright") << "WIDTH" << int(M::VALUE) << font << QVariant();
    QTest::newRow("name never italic") << "bits" << int(M::NAME) << font << QVariant();
    QTest::newRow("vector left: names shown") << "bits" << int(M::BITWIDTH_LEFT) << display << QVariant("WIDTH-1");
    QTest::newRow("vector left: evaluated tip") << "bits" << int(M::BITWIDTH_LEFT) << tip << QVariant("7");
    QTest::newRow("array right from the attribute") << "bits" << int(M::ARRAY_RIGHT) << display << QVariant("3");
    QTest::newRow("usage count") << "bits" << int(M::USAGE_COUNT) << display << QVariant(2u);
    QTest::newRow("id") << "bits" << int(M::ID) << display << QVariant("uuid_v");
    // The stored 1 is shown as the text of its enumeration. In an array the lookup goes element by
    // element, and 0, which has no such text, stays as it is.
    QTest::newRow("choice: enumeration text") << "mode" << int(M::VALUE) << display << QVariant("ONE");
    QTest::newRow("choice: raw value as tip") << "mode" << int(M::VALUE) << tip << QVariant("1");
    QTest::newRow("choice: array, 0 has no text") << "modes" << int(M::VALUE) << display << QVariant("{ONE,0}");
    QTest::newRow("choice column") << "mode" << int(M::CHOICE) << display << QVariant("modes");
    QTest::newRow("valid value black") << "WIDTH" << int(M::VALUE) << fore << QVariant(QColor(Qt::black));
    QTest::newRow("invalid value red") << "typeless" << int(M::VALUE) << fore << QVariant(QColor(Qt::red));
    QTest::newRow("invalid value: n/a tip") << "typeless" << int(M::VALUE) << tip << QVariant("n/a");
    QTest::newRow("minimum below value valid") << "WIDTH" << int(M::MINIMUM) << fore << QVariant(QColor(Qt::black));
    QTest::newRow("no status role") << "WIDTH" << int(M::NAME) << int(Qt::StatusTipRole) << QVariant();
}

void tst_AbstractParameterModel::roles()
{
    QFETCH(QString, parameter);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, expected);

    ModelUnderTest test;
    const QVariant actual = test.model.data(test.cell(parameter, column), role);
    // An expected empty font falls through to the last branch, which demands that the model
    // answers nothing. Reading italic() for it would accept an upright font as well as a missing
    // one.
    if (role == Qt::FontRole && expected.isValid())
    {
        QVERIFY(actual.value<QFont>().italic());
    }
    else if (expected.userType() == QMetaType::QColor)
    {
        QCOMPARE(actual.value<QColor>(), expected.value<QColor>());
    }
    else
    {
        QCOMPARE(actual, expected);
    }
}

void tst_AbstractParameterModel::headers()
{
    ModelUnderTest test;
    // The sign is built from its code point, so the title does not depend on how the source is
    // encoded. The suffix is 2 + 1 + 3 = 6 characters long, as the last check confirms.
    const QString f = QStringLiteral(", ") + QChar(0x0192) + QStringLiteral("(x)");
    const QStringList titles = {"Name", "Display\nname", "Description", "Parameter id", "Type", "Value" + f,
        "Choice", "Min", "Max", "Resolve", "Bit vector\nleft" + f, "Bit vector\nright" + f, "Array\nleft" + f,
        "Array\nright" + f, "Usage\ncount"};
    QCOMPARE(test.model.columnCount(), titles.size());
    // The position in titles is the column number, so the loop fixes the order of the columns too.
    // They run from 0 to 14, which makes 15 the first section without a title.
    for (int column = 0; column < titles.size(); ++column)
    {
        QCOMPARE(test.model.headerData(column, Qt::Horizontal).toString(), titles.at(column));
    }
    QCOMPARE(test.model.headerData(15, Qt::Horizontal), QVariant());
    QCOMPARE(test.model.headerData(1, Qt::Vertical).toString(), QStringLiteral("bits"));
    QCOMPARE(test.model.headerData(99, Qt::Vertical), QVariant());
    QCOMPARE(test.model.headerData(0, Qt::Horizontal, Qt::ToolTipRole), QVariant());
    QCOMPARE(f.size(), 6);
}

void tst_AbstractParameterModel::invalidIndexesAnswerNothing()
{
    ModelUnderTest test;
    QCOMPARE(test.model.data(QModelIndex()), QVariant());
    QCOMPARE(test.model.data(test.model.index(99, 0)), QVariant());
    QVERIFY(!test.model.setData(QModelIndex(), "x"));
    QCOMPARE(test.model.flags(QModelIndex()), Qt::NoItemFlags);
    QCOMPARE(test.model.flags(test.model.index(0, M::USAGE_COUNT)),
        Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
}

// Both lists of bounds hold vector left, vector right, array left and array right, in that order.
// The written column also decides how many contentChanged signals setData() expects.
void tst_AbstractParameterModel::setData_data()
{
    QTest::addColumn<QStringList>("initialBounds");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("role");
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("bounds");

    const int edit = Qt::EditRole;
    const QStringList none = {"", "", "", ""};

    // Writing one bound of an empty pair fills its partner with 0: left 7 alone becomes 7 and 0. A
    // partner already set is kept, so with right at 3 the result is 7 and 3. The other pair stays
    // untouched.
    QTest::newRow("lone vector left gets right 0") << none << int(M::BITWIDTH_LEFT) << edit << QVariant("7") << true
                                                   << QStringList{"7", "0", "", ""};
    QTest::newRow("vector left keeps right") << QStringList{"", "3", "", ""} << int(M::BITWIDTH_LEFT) << edit
                                             << QVariant("7") << true << QStringList{"7", "3", "", ""};
    QTest::newRow("lone vector right gets left 0") << none << int(M::BITWIDTH_RIGHT) << edit << QVariant("2") << true
                                                   << QStringList{"0", "2", "", ""};
    QTest::newRow("lone array left gets right 0") << none << int(M::ARRAY_LEFT) << edit << QVariant("4") << true
                                                  << QStringList{"", "", "4", "0"};
    QTest::newRow("lone array right gets left 0") << none << int(M::ARRAY_RIGHT) << edit << QVariant("4") << true
                                                  << QStringList{"", "", "0", "4"};
    // Clearing counts as a successful write but must not trigger the fill with 0, or emptying the
    // last bound would leave a lone 0 behind.
    QTest::newRow("clearing left writes no 0") << QStringList{"5", "", "", ""} << int(M::BITWIDTH_LEFT) << edit
                                               << QVariant() << true << QStringList{"", "", "", ""};
    QTest::newRow("empty text writes no 0") << none << int(M::ARRAY_LEFT) << edit << QVariant("") << true << none;
    QTest::newRow("id refused") << none << int(M::ID) << edit << QVariant("new") << false << none;
    QTest::newRow("usage count refused") << none << int(M::USAGE_COUNT) << edit << QVariant(5) << false << none;
    QTest::newRow("display role refused") << none << int(M::BITWIDTH_LEFT) << int(Qt::DisplayRole) << QVariant("7")
                                          << false << none;
    QTest::newRow("column past the end refused") << none << 15 << edit << QVariant("7") << false << none;
}

void tst_AbstractParameterModel::setData()
{
    QFETCH(QStringList, initialBounds);
    QFETCH(int, column);
    QFETCH(int, role);
    QFETCH(QVariant, value);
    QFETCH(bool, written);
    QFETCH(QStringList, bounds);

    ModelUnderTest test;
    const QSharedPointer<Parameter> parameter = test.fixture.parameters->at(0);
    parameter->setVectorLeft(initialBounds.at(0));
    parameter->setVectorRight(initialBounds.at(1));
    parameter->setAttribute("corvena:arrayLeft", initialBounds.at(2));
    parameter->setAttribute("corvena:arrayRight", initialBounds.at(3));
    const QString id = parameter->getValueId();

    QCOMPARE(test.model.setData(test.model.index(0, column), value, role), written);

    QCOMPARE(QStringList({parameter->getVectorLeft(), parameter->getVectorRight(),
                 parameter->getAttribute("corvena:arrayLeft"), parameter->getAttribute("corvena:arrayRight")}),
        bounds);
    QCOMPARE(parameter->getValueId(), id);
    QCOMPARE(test.changed.size(), written ? 1 : 0);
}

void tst_AbstractParameterModel::clearingValueReleasesItsReferences()
{
    ModelUnderTest test;
    const int row = test.fixture.rowOf("bits");
    // Both uses of the id have to be released, since usage is counted by occurrence. The left
    // vector bound of bits uses WIDTH as well, but it is not part of the value and must not show
    // up as a third release.
    test.fixture.parameters->at(row)->setValue("uuid_w+uuid_w");
    QSignalSpy dataChanged(&test.model, &QAbstractItemModel::dataChanged);

    QVERIFY(test.model.setData(test.model.index(row, M::VALUE), QVariant()));

    QCOMPARE(spiedIds(test.decreased), QStringList({"uuid_w", "uuid_w"}));
    QCOMPARE(test.fixture.parameters->at(row)->getValue(), QString());
    // The first announcement must span the usage count column over all rows, because the released
    // id can belong to a parameter on another row. The second is counted but not looked into.
    QCOMPARE(dataChanged.size(), 2);
    const QModelIndex top = dataChanged.first().at(0).value<QModelIndex>();
    const QModelIndex bottom = dataChanged.first().at(1).value<QModelIndex>();
    QCOMPARE(top, test.model.index(0, M::USAGE_COUNT));
    QCOMPARE(bottom, test.model.index(test.model.rowCount() - 1, M::USAGE_COUNT));
}

void tst_AbstractParameterModel::referencesOfRowAreCountedByWholeIds()
{
    ModelUnderTest test;
    test.fixture.add("p1", "one");
    // The text p1 also starts p10, so a plain search in "p10+p1+p1" would find it three times. As
    // whole ids there are two, and the left vector bound set below adds one, which makes 3.
    test.fixture.add("p10", "ten", "p10+p1+p1");
    const int row = test.fixture.rowOf("ten");
    test.fixture.parameters->at(row)->setVectorLeft("p1");

    QCOMPARE(test.model.getAllReferencesToIdInItemOnRow(row, "p1"), 3);
    QCOMPARE(test.model.getAllReferencesToIdInItemOnRow(row, "p10"), 1);
    QCOMPARE(test.model.getAllReferencesToIdInItemOnRow(row, ""), 0);
    QCOMPARE(test.model.getAllReferencesToIdInItemOnRow(test.fixture.rowOf("bits"), "uuid_w"), 2);
}

void tst_AbstractParameterModel::removal_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("removed");
    QTest::addColumn<QStringList>("released");

    QTest::newRow("No keeps the parameter") << int(QMessageBox::No) << false << QStringList();
    // The ids released are those the removed row uses, uuid_w in its value and in its left vector
    // bound, and not the references that others hold to bits.
    QTest::newRow("Yes releases the row's own references") << int(QMessageBox::Yes) << true
                                                           << QStringList({"uuid_w", "uuid_w"});
}

void tst_AbstractParameterModel::removal()
{
    QFETCH(int, answer);
    QFETCH(bool, removed);
    QFETCH(QStringList, released);

    ModelUnderTest test;
    // The dialogs are reached through a static call and outlive a single test, so they are reset
    // before the requests are counted. The answer must be in place before onRemoveItem(), which
    // asks while it runs.
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    dialogs.reset();
    dialogs.answerButton(static_cast<QMessageBox::StandardButton>(answer));
    const int rows = test.model.rowCount();

    test.model.onRemoveItem(test.cell("bits", M::NAME));

    QCOMPARE(dialogs.requests().size(), 1);
    const UserDialogs::Message& question = dialogs.requests().first().message;
    QCOMPARE(question.text, QStringLiteral("Are you sure you want to remove bits? There are 2 references to it. "
                                           "\n\nTo see where bits has been referenced, double click its usage count."));
    QCOMPARE(question.icon, QMessageBox::Warning);
    QCOMPARE(question.title, QString());
    QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No);
    QCOMPARE(question.defaultButton, QMessageBox::No);
    QCOMPARE(spiedIds(test.decreased), released);
    QCOMPARE(test.model.rowCount(), removed ? rows - 1 : rows);
    QCOMPARE(test.changed.size(), removed ? 1 : 0);
    QCOMPARE(test.fixture.rowOf("bits") < 0, removed);
    // Whatever the answer was, no override cursor may remain, since it would cover the whole
    // application.
    QVERIFY(!QApplication::overrideCursor());
}

void tst_AbstractParameterModel::addedRowsGetFreshIds()
{
    ModelUnderTest test;
    ScriptedUserDialogs::current().reset();
    // WIDTH goes without a question, unlike bits. This removal is also the first of the three
    // content changes counted at the end; the two additions are the others.
    test.model.onRemoveItem(test.cell("WIDTH", M::NAME));
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());

    // An invalid index appends the new row, while a valid one inserts at its row, here the top.
    // The checks below therefore read last() and first().
    test.model.onAddItem(QModelIndex());
    test.model.onAddItem(test.model.index(0, 0));
    QCOMPARE(test.model.rowCount(), test.fixture.parameters->size());
    const QString appended = test.fixture.parameters->last()->getValueId();
    const QString inserted = test.fixture.parameters->first()->getValueId();
    QVERIFY(appended.startsWith("uuid_"));
    QVERIFY(inserted != appended);
    QCOMPARE(test.fixture.parameters->last()->name(), QString());
    QCOMPARE(test.changed.size(), 3);
}

QTEST_MAIN(tst_AbstractParameterModel)
#include "tst_AbstractParameterModel.moc"
