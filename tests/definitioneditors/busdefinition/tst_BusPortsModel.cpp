/*
 * Drives the signal table model through its item model interface and checks both what the cells
 * show and what reaches the abstraction definition. The tests hold the same definition object as
 * the model, so they can tell changes that arrive at once, such as added, renamed or removed
 * signals, from the modes of a signal, which are settled by save(). Rows are addressed by number:
 * 0 and 1 are CLK, 2 and 3 IRQ, 4 ADDR, 5 LONE, and an added row comes after them. The last test
 * writes the saved definition to XML, reads it back and compares the two tables.
 */
#include "SignalFixture.h"

#include <common/UiColors.h>
#include <definitioneditors/busdefinition/BusPortsModel.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/definitions/AbstractionDefinitionReader.h>
#include <docmodel/definitions/AbstractionDefinitionWriter.h>

#include <QDomDocument>
#include <QSignalSpy>
#include <QtTest>

using namespace SignalFixture;

Q_DECLARE_METATYPE(General::InterfaceMode)

namespace
{
// A cell without display data contributes an empty string, so the list has one entry for each
// column.
QStringList rowTexts(const BusPortsModel& model, int row)
{
    QStringList texts;
    for (int column = 0; column < BusPortsModel::COLUMN_COUNT; ++column)
    {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}

// Without a foreground the variant converts to an invalid colour, which differs from red, so a
// plain cell gives false.
bool isRed(const BusPortsModel& model, int row, int column)
{
    return model.index(row, column).data(Qt::ForegroundRole).value<QColor>() == QColor(Qt::red);
}

// Gives an invalid colour when the cell has no background of its own.
QColor background(const BusPortsModel& model, int row, int column)
{
    return model.index(row, column).data(Qt::BackgroundRole).value<QColor>();
}

QSharedPointer<PortAbstraction> portNamed(const QSharedPointer<AbstractionDefinition>& definition,
    const QString& name)
{
    return definition->getPort(name);
}
}

// The signal table: a row per signal and mode, its texts, colours and flags, and how renames,
// new signals, added modes and removals reach the abstraction definition at save.
class tst_BusPortsModel : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void rows_data();
    void rows();
    void headersAndCounts();
    void equalRowsShowTheirModeInRed();
    void cellEdits_data();
    void cellEdits();
    void refusedEdits();
    void rowEquality_data();
    void rowEquality();
    void rowCopiesAreDeep();
    void wirePortsAreSharedUntilSave();

    void rename_data();
    void rename();
    void addSignal();
    void addSignalOptions();
    void removeRow();
    void saveRoundTrip();

private:
    QSharedPointer<AbstractionDefinition> definition_;
    QSharedPointer<BusDefinition> bus_;
    QScopedPointer<BusPortsModel> model_;
};

void tst_BusPortsModel::init()
{
    definition_ = abstraction();
    bus_ = bus();
    model_.reset(new BusPortsModel);
    model_->setBusDef(bus_);
    model_->setAbsDef(definition_);
}

void tst_BusPortsModel::rows_data()
{
    // The flags cover the two cells that can warn: the mode and the system group. The group's
    // background has a column of its own because it can differ from the background of the rest of
    // the row.
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<bool>("groupEditable");
    QTest::addColumn<bool>("modeRed");
    QTest::addColumn<bool>("groupRed");
    QTest::addColumn<QColor>("groupBackground");
    QTest::addColumn<QColor>("runBackground");

    // White and alice blue alternate from one signal's run of rows to the next: CLK white, IRQ
    // blue, ADDR white, LONE blue. TXN has no row and so doesn't take a turn. Lemon marks the name
    // cells and the group cells of system rows.
    const QColor white(Qt::white);
    const QColor alice("aliceblue");
    const QColor lemon("LemonChiffon");
    // The group cell counts as red although it is empty, because the empty text is not one of the
    // bus's groups.
    QTest::newRow("master of the first signal") << 0
        << QStringList{"CLK", "master", "required", "in", "1", "", "clock", "clock", "", "Clock in"} << false
        << false << true << white << white;
    QTest::newRow("slave of the same signal, same run") << 1
        << QStringList{"CLK", "slave", "required", "in", "1", "", "clock", "clock", "", "Clock in"} << false
        << false << true << white << white;
    QTest::newRow("system row of a known group") << 2
        << QStringList{"IRQ", "system", "optional", "out", "1", "", "", "", "sys", ""} << true << false << false
        << lemon << alice;
    QTest::newRow("system row of a group the bus lacks") << 3
        << QStringList{"IRQ", "system", "optional", "out", "1", "", "", "", "other", ""} << true << false << true
        << lemon << alice;
    // Outside system mode the group cell is editable only while it holds text, so that a stray
    // group can be cleared; its background stays that of the run.
    QTest::newRow("master carrying a group: red, editable to clear") << 4
        << QStringList{"ADDR", "master", "required", "out", "8", "0", "", "address", "stray", ""} << true << false
        << true << white << white;
    // A wire that defines no mode still gets a row, otherwise the signal could not be given one in
    // the table.
    QTest::newRow("a wire without modes") << 5
        << QStringList{"LONE", "undefined", "", "", "", "", "", "", "", ""} << false << true << true << alice
        << alice;
}

void tst_BusPortsModel::rows()
{
    QFETCH(int, row);
    QFETCH(QStringList, texts);
    QFETCH(bool, groupEditable);

    // Two rows for CLK, two for IRQ, one each for ADDR and LONE, none for TXN.
    QCOMPARE(model_->rowCount(), 6);
    QCOMPARE(rowTexts(*model_, row), texts);
    QCOMPARE(bool(model_->flags(model_->index(row, BusPortsModel::SYSTEM_GROUP)) & Qt::ItemIsEditable),
        groupEditable);
    QVERIFY(model_->flags(model_->index(row, BusPortsModel::NAME)) & Qt::ItemIsEditable);
    QVERIFY(!isRed(*model_, row, BusPortsModel::NAME));
    // QTEST compares with the data column of the given name, which is why these columns are not
    // fetched above.
    QTEST(isRed(*model_, row, BusPortsModel::MODE), "modeRed");
    QTEST(isRed(*model_, row, BusPortsModel::SYSTEM_GROUP), "groupRed");
    QCOMPARE(background(*model_, row, BusPortsModel::NAME), QColor("LemonChiffon"));
    QTEST(background(*model_, row, BusPortsModel::SYSTEM_GROUP), "groupBackground");
    QTEST(background(*model_, row, BusPortsModel::QUALIFIER), "runBackground");
    // A cell with nothing to warn about returns no foreground at all, leaving the text colour to
    // the view.
    QVERIFY(!model_->index(row, BusPortsModel::WIDTH).data(Qt::ForegroundRole).isValid());
    // Copying cells takes what they hold.
    QCOMPARE(model_->index(row, BusPortsModel::NAME).data(Qt::EditRole).toString(), texts.first());
}

void tst_BusPortsModel::headersAndCounts()
{
    QStringList headers;
    for (int column = 0; column < model_->columnCount(); ++column)
    {
        headers << model_->headerData(column, Qt::Horizontal).toString();
    }
    QCOMPARE(headers, QStringList({"Name", "Mode", "Presence", "Direction", "Width", "Default value", "Driver",
                          "Qualifier", "System group", "Description"}));
    // Row headers and roles other than display get no answer from the model.
    QVERIFY(!model_->headerData(0, Qt::Vertical).isValid());
    QVERIFY(!model_->headerData(0, Qt::Horizontal, Qt::ToolTipRole).isValid());
    // The table is flat: a cell used as parent has neither rows nor columns beneath it.
    QCOMPARE(model_->rowCount(model_->index(0, 0)), 0);
    QCOMPARE(model_->columnCount(model_->index(0, 0)), 0);
    QCOMPARE(model_->flags(QModelIndex()), Qt::NoItemFlags);

    // Without a bus definition no group is known: every group shows red.
    BusPortsModel withoutBus;
    withoutBus.setAbsDef(definition_);
    QVERIFY(isRed(withoutBus, 2, BusPortsModel::SYSTEM_GROUP));
}

void tst_BusPortsModel::equalRowsShowTheirModeInRed()
{
    // Row 1 was CLK's slave row and now equals row 0 in name and mode. Both turn red, although
    // only one was edited.
    QVERIFY(model_->setData(model_->index(1, BusPortsModel::MODE), "master"));
    QVERIFY(isRed(*model_, 0, BusPortsModel::MODE));
    QVERIFY(isRed(*model_, 1, BusPortsModel::MODE));

    // IRQ's rows differed in their group alone, so moving "other" to "sys" makes them equal;
    // ADDR's row shows that the mark stays with the rows concerned.
    QVERIFY(model_->setData(model_->index(3, BusPortsModel::SYSTEM_GROUP), "sys"));
    QVERIFY(isRed(*model_, 2, BusPortsModel::MODE));
    QVERIFY(!isRed(*model_, 4, BusPortsModel::MODE));
}

void tst_BusPortsModel::cellEdits_data()
{
    // The checked column differs from the edited one where an edit has an effect on another cell
    // of the row.
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("input");
    QTest::addColumn<int>("checkedColumn");
    QTest::addColumn<QString>("expected");

    QTest::newRow("mode, any case") << 5 << int(BusPortsModel::MODE) << "SLAVE" << int(BusPortsModel::MODE) << "slave";
    // Unknown text is accepted and stored as undefined; setData still returns true, so the edit
    // replaces the old mode instead of keeping it.
    QTest::newRow("unknown mode: undefined") << 0 << int(BusPortsModel::MODE) << "bogus" << int(BusPortsModel::MODE)
                                            << "undefined";
    QTest::newRow("unknown presence: none") << 0 << int(BusPortsModel::PRESENCE) << "maybe"
                                           << int(BusPortsModel::PRESENCE) << "";
    QTest::newRow("phantom direction") << 0 << int(BusPortsModel::DIRECTION) << "phantom"
                                       << int(BusPortsModel::DIRECTION) << "phantom";
    QTest::newRow("width") << 0 << int(BusPortsModel::WIDTH) << "16" << int(BusPortsModel::WIDTH) << "16";
    // Default value and driver exclude each other. CLK starts with the driver "clock" and no
    // default, so writing "1" leaves its driver empty.
    QTest::newRow("default value drops the driver") << 0 << int(BusPortsModel::DEFAULT_VALUE) << "1"
                                                    << int(BusPortsModel::DRIVER) << "";
    // Writing the empty text over an empty default is no change, so it must not cost the signal
    // its driver, yet the edit still counts as successful.
    QTest::newRow("an unchanged default keeps the driver") << 0 << int(BusPortsModel::DEFAULT_VALUE) << ""
                                                           << int(BusPortsModel::DRIVER) << "clock";
    // "none" is a choice in the editor but not a text in the table: the cell reads empty
    // afterwards.
    QTest::newRow("driver none stores none") << 0 << int(BusPortsModel::DRIVER) << "none"
                                             << int(BusPortsModel::DRIVER) << "";
    QTest::newRow("driver singleShot") << 4 << int(BusPortsModel::DRIVER) << "singleShot"
                                       << int(BusPortsModel::DRIVER) << "singleShot";
    // The opposite direction: ADDR starts with the default "0" and no driver, and choosing a
    // driver empties the default.
    QTest::newRow("a driver drops the default value") << 4 << int(BusPortsModel::DRIVER) << "any"
                                                      << int(BusPortsModel::DEFAULT_VALUE) << "";
    QTest::newRow("qualifier data/address") << 0 << int(BusPortsModel::QUALIFIER) << "data/address"
                                            << int(BusPortsModel::QUALIFIER) << "data/address";
    QTest::newRow("qualifier reset") << 0 << int(BusPortsModel::QUALIFIER) << "reset"
                                     << int(BusPortsModel::QUALIFIER) << "reset";
    // As with the driver's "none", the choice "any" leaves the cell empty.
    QTest::newRow("qualifier any stores none") << 0 << int(BusPortsModel::QUALIFIER) << "any"
                                               << int(BusPortsModel::QUALIFIER) << "";
    QTest::newRow("clearing the stray group") << 4 << int(BusPortsModel::SYSTEM_GROUP) << ""
                                              << int(BusPortsModel::SYSTEM_GROUP) << "";
    QTest::newRow("description of every row of the signal") << 0 << int(BusPortsModel::DESCRIPTION) << "tick"
                                                            << int(BusPortsModel::DESCRIPTION) << "tick";
}

void tst_BusPortsModel::cellEdits()
{
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, input);
    QFETCH(int, checkedColumn);
    QSignalSpy changed(model_.data(), &BusPortsModel::dataChanged);

    QVERIFY(model_->setData(model_->index(row, column), input));
    QTEST(model_->index(row, checkedColumn).data().toString(), "expected");
    // Only the first notification is checked, and its first argument must be the edited cell; an
    // edit that touches other cells may send more.
    QCOMPARE(changed.first().first().value<QModelIndex>(), model_->index(row, column));
    if (column == BusPortsModel::DESCRIPTION)
    {
        // Row 1 is CLK's slave row. The description belongs to the signal and not to the mode, so
        // the edit made in row 0 must show there too.
        QCOMPARE(model_->index(1, column).data().toString(), input);
    }
    if (column == BusPortsModel::SYSTEM_GROUP)
    {
        // Once cleared, a group outside system mode is read-only.
        QVERIFY(!(model_->flags(model_->index(row, column)) & Qt::ItemIsEditable));
    }
}

void tst_BusPortsModel::refusedEdits()
{
    // Three reasons for refusal: a role other than edit, an invalid index, and row 6, one past the
    // last. The first one targets an existing cell, whose old width must survive.
    QVERIFY(!model_->setData(model_->index(0, BusPortsModel::WIDTH), "4", Qt::DisplayRole));
    QVERIFY(!model_->setData(QModelIndex(), "4"));
    QVERIFY(!model_->setData(model_->index(6, 0), "4"));
    QCOMPARE(model_->index(0, BusPortsModel::WIDTH).data().toString(), QString("1"));
}

void tst_BusPortsModel::rowEquality_data()
{
    // Modes travel as int and are cast back in the test, which keeps the data column a plain type.
    QTest::addColumn<QString>("otherName");
    QTest::addColumn<int>("otherMode");
    QTest::addColumn<QString>("otherGroup");
    QTest::addColumn<bool>("equal");

    // Against CLK, system, group "a", width 1.
    QTest::newRow("same name, mode and group") << "CLK" << int(General::SYSTEM) << "a" << true;
    QTest::newRow("name differs in case") << "clk" << int(General::SYSTEM) << "a" << false;
    QTest::newRow("other mode") << "CLK" << int(General::MASTER) << "a" << false;
    QTest::newRow("system rows of other groups") << "CLK" << int(General::SYSTEM) << "b" << false;
}

void tst_BusPortsModel::rowEquality()
{
    QFETCH(QString, otherName);
    QFETCH(int, otherMode);
    QFETCH(QString, otherGroup);

    // The two rows differ in direction, width and presence and hold separate signal objects, so an
    // equal result shows that none of these counts. The signals are compared by name and not by
    // pointer.
    const BusPortsModel::SignalRow row(wireSignal("CLK", QSharedPointer<WireAbstraction>::create()), General::SYSTEM,
        side(DirectionTypes::IN, "1", PresenceTypes::REQUIRED, "a"));
    const BusPortsModel::SignalRow other(wireSignal(otherName, QSharedPointer<WireAbstraction>::create()),
        General::InterfaceMode(otherMode), side(DirectionTypes::OUT, "2", PresenceTypes::OPTIONAL, otherGroup));
    QTEST(row == other, "equal");

    // Outside system mode the groups play no part.
    const BusPortsModel::SignalRow master(row.abstraction, General::MASTER, side(DirectionTypes::IN, "1",
        PresenceTypes::REQUIRED, "x"));
    // Same signal and mode with groups "x" and "y": as master rows they are equal, whereas two
    // system rows with these groups would not be.
    const BusPortsModel::SignalRow otherMaster(row.abstraction, General::MASTER, side(DirectionTypes::IN, "1",
        PresenceTypes::REQUIRED, "y"));
    QVERIFY(master == otherMaster);
}

void tst_BusPortsModel::rowCopiesAreDeep()
{
    // A default row has both objects in place, so its fields can be used without a null check, and
    // its mode is the enum's count value, which is not one of the real modes.
    const BusPortsModel::SignalRow fresh;
    QVERIFY(fresh.abstraction && fresh.wirePort);
    QCOMPARE(fresh.mode, General::INTERFACE_MODE_COUNT);

    const BusPortsModel::SignalRow row(definition_->getLogicalPorts()->first(), General::MASTER,
        side(DirectionTypes::IN, "3", PresenceTypes::REQUIRED));
    BusPortsModel::SignalRow copy(row);
    // A copy shares the signal but gets a wire port of its own. Rows of one signal thus see the
    // same name and description, while a change to the width of a copy leaves the source row
    // alone.
    QCOMPARE(copy.abstraction, row.abstraction);
    QVERIFY(copy.wirePort != row.wirePort);
    QCOMPARE(copy.wirePort->getWidth(), QString("3"));
    // Assignment must copy the port just as the copy constructor does, or two rows would end up
    // editing the same one.
    copy = fresh;
    QVERIFY(copy.wirePort != fresh.wirePort);
}

void tst_BusPortsModel::wirePortsAreSharedUntilSave()
{
    // Held from before the edit to show that the row works on the definition's own port at first:
    // the width "4" arrives here without a save.
    const QSharedPointer<WirePort> master = portNamed(definition_, "CLK")->getWire()->getMasterPort();
    QVERIFY(model_->setData(model_->index(0, BusPortsModel::WIDTH), "4"));
    QCOMPARE(master->getWidth(), QString("4"));

    model_->save();
    const QSharedPointer<WirePort> saved = portNamed(definition_, "CLK")->getWire()->getMasterPort();
    // Saving puts another port object into the definition and so parts it from the row. The later
    // edit to "2" stays in the table, and the saved port keeps "4" until the next save.
    QVERIFY(saved != master);
    QVERIFY(model_->setData(model_->index(0, BusPortsModel::WIDTH), "2"));
    QCOMPARE(saved->getWidth(), QString("4"));
}

void tst_BusPortsModel::rename_data()
{
    // "before" names a preparation step, "ports" lists the names right after the rename, and
    // "renames" counts the portRenamed signals. An empty savedModes skips the check after saving.
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("newName");
    QTest::addColumn<QStringList>("ports");
    QTest::addColumn<int>("renames");
    QTest::addColumn<QString>("savedModes");

    // CLK has two rows but is a single signal, so editing one row changes one port and sends one
    // signal.
    QTest::newRow("a new name renames every row of the signal") << "" << 0 << "CK"
        << QStringList{"CK", "IRQ", "ADDR", "TXN", "LONE"} << 1 << "CK=master,slave";
    // Only wires compete for a name here, so LONE becomes a second port called TXN. The name then
    // stands for two ports, and no saved modes are looked up.
    QTest::newRow("a transactional port's name is free for a wire") << "" << 5 << "TXN"
        << QStringList{"CLK", "IRQ", "ADDR", "TXN", "TXN"} << 1 << "";
    // The row joins CLK instead of renaming ADDR, so no rename is reported. ADDR had no other row
    // and leaves the port list. Both row 0 and row 4 are then CLK masters, but a wire has one
    // master port, so the saved modes list it once.
    QTest::newRow("onto another signal: its only mode takes the signal along") << "" << 4 << "CLK"
        << QStringList{"CLK", "IRQ", "TXN", "LONE"} << 0 << "CLK=master,slave";
    // The added slave and system rows keep ADDR alive when its master row moves to CLK. Those two
    // modes exist in the table alone until save, which is why the decision has to look at the rows
    // and not at the definition.
    QTest::newRow("mended: a signal whose added modes are unsaved stays") << "options" << 4 << "CLK"
        << QStringList{"CLK", "IRQ", "ADDR", "TXN", "LONE"} << 0 << "ADDR=slave,system:";
    // With the slave row gone, row 0 is CLK's last row. Moving it to IRQ removes CLK and gives IRQ
    // a master beside its two system ports.
    QTest::newRow("mended: a signal without other rows goes, whatever it defined") << "remove slave" << 0
        << "IRQ" << QStringList{"IRQ", "ADDR", "TXN", "LONE"} << 0 << "IRQ=master,system:sys,system:other";
}

void tst_BusPortsModel::rename()
{
    QFETCH(QString, before);
    QFETCH(int, row);
    QFETCH(QString, newName);
    QFETCH(QString, savedModes);
    if (before == "options")
    {
        model_->addSignalOptions({model_->index(row, 0)});
    }
    else if (before == "remove slave")
    {
        model_->onRemoveItem(model_->index(1, 0));
    }
    // Created after the preparation, so it counts the signals of the rename alone.
    QSignalSpy renamed(model_.data(), &BusPortsModel::portRenamed);

    QVERIFY(model_->setData(model_->index(row, BusPortsModel::NAME), newName));
    // Checked before saving: names and the presence of signals change at once, while modes are
    // compared only after save().
    QTEST(portNames(definition_), "ports");
    QTEST(int(renamed.count()), "renames");
    // The row stays where it was even when it now belongs to another signal.
    QCOMPARE(model_->index(row, BusPortsModel::NAME).data().toString(), newName);
    if (!renamed.isEmpty())
    {
        QCOMPARE(renamed.first().at(1).toString(), newName);
    }

    model_->save();
    if (!savedModes.isEmpty())
    {
        // Splits an entry such as "CK=master,slave": the part before the equals sign is the port
        // to look up, and the whole text is rebuilt from the saved port for the comparison.
        const QString name = savedModes.section('=', 0, 0);
        QCOMPARE(name + "=" + modesOf(portNamed(definition_, name)), savedModes);
    }
}

void tst_BusPortsModel::addSignal()
{
    QSignalSpy changed(model_.data(), &BusPortsModel::contentChanged);
    QSignalSpy inserted(model_.data(), &BusPortsModel::rowsInserted);
    model_->addSignal();

    QCOMPARE(changed.count(), 1);
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(model_->rowCount(), 7);
    // The port list grows from five to six immediately, without a save, and the new port already
    // has a wire, since a port without one would have no row.
    QCOMPARE(definition_->getLogicalPorts()->size(), 6);
    QVERIFY(definition_->getLogicalPorts()->last()->hasWire());
    // "unnamed" is a placeholder for display only. The edit role stays empty, so an editor does
    // not offer it as a real name.
    QCOMPARE(model_->index(6, BusPortsModel::NAME).data().toString(), QString("unnamed"));
    QVERIFY(model_->index(6, BusPortsModel::NAME).data(Qt::EditRole).toString().isEmpty());
    QVERIFY(isRed(*model_, 6, BusPortsModel::NAME));
    QCOMPARE(model_->index(6, BusPortsModel::MODE).data().toString(), QString("undefined"));
    QVERIFY(isRed(*model_, 6, BusPortsModel::MODE));
    QVERIFY(!(model_->flags(model_->index(6, BusPortsModel::SYSTEM_GROUP)) & Qt::ItemIsEditable));

    // Saved without a mode, the signal keeps none.
    model_->save();
    QCOMPARE(modesOf(definition_->getLogicalPorts()->last()), QString());
}

void tst_BusPortsModel::addSignalOptions()
{
    QSignalSpy changed(model_.data(), &BusPortsModel::contentChanged);
    QSignalSpy reset(model_.data(), &BusPortsModel::modelReset);

    // Two cells of one row count once; the slave row adds nothing the master did not.
    model_->addSignalOptions({model_->index(0, 0), model_->index(0, 3), model_->index(1, 0), model_->index(9, 0)});
    QCOMPARE(model_->rowCount(), 7);
    // The new row takes presence, direction and width from the row it was asked for; the other
    // texts come from the signal they share.
    QCOMPARE(rowTexts(*model_, 6), QStringList({"CLK", "system", "required", "in", "1", "", "clock", "clock", "",
                                       "Clock in"}));
    // A run of its own after LONE's.
    QCOMPARE(background(*model_, 5, BusPortsModel::WIDTH), QColor("aliceblue"));
    QCOMPARE(background(*model_, 6, BusPortsModel::WIDTH), QColor(Qt::white));

    // CLK now has all three modes, so nothing is added, yet the model still resets and reports a
    // change, which brings both counts to two.
    model_->addSignalOptions({model_->index(6, 0)});
    QCOMPARE(model_->rowCount(), 7);
    QCOMPARE(changed.count(), 2);
    QCOMPARE(reset.count(), 2);

    // The stray group is not copied into the new rows.
    model_->addSignalOptions({model_->index(4, 0)});
    // ADDR defined only a master, so it gains a slave row (7) and a system row (8).
    QCOMPARE(model_->rowCount(), 9);
    QCOMPARE(model_->index(7, BusPortsModel::MODE).data().toString(), QString("slave"));
    QVERIFY(model_->index(7, BusPortsModel::SYSTEM_GROUP).data().toString().isEmpty());
    model_->save();
    // The new system row has an empty group, which is saved as a system port without a name after
    // the colon.
    QCOMPARE(modesOf(portNamed(definition_, "ADDR")), QString("master,slave,system:"));
}

void tst_BusPortsModel::removeRow()
{
    // Both signals write to one list, so the test sees their order and not just their number.
    QStringList order;
    connect(model_.data(), &BusPortsModel::contentChanged, [&order]() { order << "changed"; });
    connect(model_.data(), &BusPortsModel::portRemoved, [&order](const QString& name, General::InterfaceMode mode) {
        order << name + ":" + General::interfaceMode2Str(mode);
    });

    // Removing CLK's master leaves its slave row, so the signal stays in the definition. The slave
    // row moves up to row 0, and the second call with the same numbers removes it and with it the
    // signal.
    model_->onRemoveItem(model_->index(0, 0));
    QCOMPARE(portNames(definition_), QStringList({"CLK", "IRQ", "ADDR", "TXN", "LONE"}));
    model_->onRemoveItem(model_->index(0, 0));
    QCOMPARE(portNames(definition_), QStringList({"IRQ", "ADDR", "TXN", "LONE"}));
    // contentChanged comes before portRemoved for each row, and portRemoved names the mode of the
    // removed row even when the signal itself remains.
    QCOMPARE(order, QStringList({"changed", "CLK:master", "changed", "CLK:slave"}));

    // Four rows are left, numbered 0 to 3, so row 4 is out of range. Neither call may remove a row
    // or send a signal.
    model_->onRemoveItem(model_->index(4, 0));
    model_->onRemoveItem(QModelIndex());
    QCOMPARE(model_->rowCount(), 4);
    QCOMPARE(order.size(), 4);
}

void tst_BusPortsModel::saveRoundTrip()
{
    const QSharedPointer<PortAbstraction> transaction = portNamed(definition_, "TXN");
    // A group outside system mode has no place in the file.
    QVERIFY(model_->setData(model_->index(4, BusPortsModel::SYSTEM_GROUP), ""));
    QVERIFY(model_->setData(model_->index(2, BusPortsModel::DIRECTION), "in"));
    // Turns IRQ's second system port into a slave. The mode changes first and the group is cleared
    // afterwards, which is still possible because a group outside system mode is editable until it
    // is empty.
    QVERIFY(model_->setData(model_->index(3, BusPortsModel::MODE), "slave"));
    QVERIFY(model_->setData(model_->index(3, BusPortsModel::SYSTEM_GROUP), ""));
    model_->addSignal();
    QVERIFY(model_->setData(model_->index(6, BusPortsModel::NAME), "NEW"));
    QVERIFY(model_->setData(model_->index(6, BusPortsModel::MODE), "master"));
    QVERIFY(model_->setData(model_->index(6, BusPortsModel::QUALIFIER), "data"));
    model_->save();

    QCOMPARE(modesOf(portNamed(definition_, "IRQ")), QString("slave,system:sys"));
    QCOMPARE(modesOf(portNamed(definition_, "LONE")), QString());
    // Compares pointers: saving must leave a transactional port as the same object, since the
    // table has no row from which it could be rebuilt.
    QCOMPARE(portNamed(definition_, "TXN"), transaction);
    QVERIFY(transaction->hasTransactional());

    QByteArray text;
    QXmlStreamWriter writer(&text);
    AbstractionDefinitionWriter().writeAbstractionDefinition(writer, definition_);
    QDomDocument document;
    QVERIFY(document.setContent(text));
    const QSharedPointer<AbstractionDefinition> reread = AbstractionDefinitionReader().createAbstractionDefinitionFrom(document);
    QVERIFY(reread);

    BusPortsModel rereadModel;
    rereadModel.setBusDef(bus_);
    rereadModel.setAbsDef(reread);
    // Seven rows on both sides: the six from the fixture and the signal "NEW".
    QCOMPARE(rereadModel.rowCount(), model_->rowCount());
    QStringList saved;
    QStringList read;
    for (int row = 0; row < model_->rowCount(); ++row)
    {
        // Joining each row into one string keeps its cells together when the lists are sorted.
        saved << rowTexts(*model_, row).join('|');
        read << rowTexts(rereadModel, row).join('|');
    }
    // Row order is not part of the comparison. IRQ's slave row stands after its system row in the
    // edited table, but the definition stores the slave port apart from the system ports and does
    // not record that order.
    saved.sort();
    read.sort();
    QCOMPARE(read, saved);
}

QTEST_MAIN(tst_BusPortsModel)
#include "tst_BusPortsModel.moc"
