/*
 * Checks the table model behind a remap condition without any editor widgets. On construction the
 * model groups the stored entries into rows: bits of one port that fit its bounds share a row
 * whose value has one part per bit, and an entry that does not fit keeps a row of its own.
 * setData() writes the rows back into the same list. The model reports ids whose references go
 * through decreaseReferences, and the ports still free through newAvailablePorts.
 */
#include "RemapFixture.h"

#include <componenteditor/remapStates/RemapConditionModel.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QtTest>

class tst_RemapConditionModel : public QObject
{
    Q_OBJECT

private slots:
    void convertsStoredPortsToRowsAndBack_data();
    void convertsStoredPortsToRowsAndBack();
    void storesEditedValues_data();
    void storesEditedValues();
    void validatesCells_data();
    void validatesCells();
    void showsBoundsGreyAndReadOnly();
    void removingRowReleasesEachReferenceAndFreesPort();
    void clearingValueReleasesReferencesFirst();
    void offersUnusedPortsInPortOrder();

private:
    static QModelIndex valueIndex(const RemapConditionModel& model, int row)
    {
        return model.index(row, RemapConditionModel::VALUE);
    }
};

void tst_RemapConditionModel::convertsStoredPortsToRowsAndBack_data()
{
    QTest::addColumn<QString>("stored");
    // Each row as "port|edit text|shown text".
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("storedBack");

    // The edit text starts at index 0, the shown text at index 7. Bit 0 is thus the first part in
    // one and the last in the other, and bit 3 the fourth and the fifth.
    QTest::newRow("bits 0 and 3 of 7..0") << "data@0=1;data@3=0"
        << QStringList{"data|{1,,,0,,,,}|{,,,,0,,,1}"} << "data@0=1;data@3=0";
    QTest::newRow("bounds 0..7 read as 7..0") << "rev@0=1;rev@3=0"
        << QStringList{"rev|{1,,,0,,,,}|{,,,,0,,,1}"} << "rev@0=1;rev@3=0";
    // 'h10 is 16 and 'h17 is 23, so bit 16 goes into the first part and bit 19 into the fourth.
    QTest::newRow("mended: hex bounds count by value") << "hex@16=1;hex@19=0"
        << QStringList{"hex|{1,,,0,,,,}|{,,,,0,,,1}"} << "hex@16=1;hex@19=0";
    QTest::newRow("whole port") << "data=8'hFF" << QStringList{"data|8'hFF|8'hFF"} << "data=8'hFF";
    // ctl has indexes 3 to 0 and no part for 6, so that bit keeps its bare value in a second row
    // and its index for storing.
    QTest::newRow("mended: bit past the width keeps its own row") << "ctl@1=1;ctl@6=0"
        << QStringList{"ctl|{,1,,}|{,,1,}", "ctl|0|0"} << "ctl@1=1;ctl@6=0";
    // Cut to 32 bits this index would read as -1, so it must be handled in a wider type.
    QTest::newRow("mended: bit 2^32-1 keeps its own row") << "data@4294967295=1"
        << QStringList{"data|1|1"} << "data@4294967295=1";
    // upper starts at 4, so bit 2 would be place -2.
    QTest::newRow("mended: bit below the lowest index") << "upper@2=1"
        << QStringList{"upper|1|1"} << "upper@2=1";
    // A value for the whole port and a text per bit cannot share a cell.
    QTest::newRow("mended: whole port and a bit") << "data=3;data@1=1"
        << QStringList{"data|3|3", "data|{,1,,,,,,}|{,,,,,,1,}"} << "data=3;data@1=1";
    // The part for bit 1 holds one value, so the second entry gets a row of its own instead of
    // overwriting the first.
    QTest::newRow("mended: one bit twice") << "data@1=1;data@1=0"
        << QStringList{"data|{,1,,,,,,}|{,,,,,,1,}", "data|0|0"} << "data@1=0;data@1=1";
    // Without the port there are no bounds to place bit 2 in; the entry is kept as it stands.
    QTest::newRow("port the component lacks") << "ghost@2=1" << QStringList{"ghost|1|1"} << "ghost@2=1";
    QTest::newRow("index that is no number") << "data@x=1" << QStringList{"data|1|1"} << "data@x=1";
    // Rows stand in the order in which their ports first appear, and data@7 joins the row that
    // data@0 opened.
    QTest::newRow("two ports interleaved") << "data@0=1;ctl=2;data@7=0"
        << QStringList{"data|{1,,,,,,,0}|{0,,,,,,,1}", "ctl|2|2"} << "ctl=2;data@0=1;data@7=0";
}

void tst_RemapConditionModel::convertsStoredPortsToRowsAndBack()
{
    QFETCH(QString, stored);
    QFETCH(QStringList, rows);
    QFETCH(QString, storedBack);

    RemapFixture fixture;
    auto remapPorts = RemapFixture::remapPorts(stored);
    RemapConditionModel model(remapPorts, fixture.component->getPorts(), fixture.parser, fixture.finder,
        fixture.formatter);
    // Checks the model's indexes and signals as it changes and reports a breach as a test failure.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(model.rowCount(), rows.size());
    for (int row = 0; row < rows.size(); ++row)
    {
        const QStringList expected = rows.at(row).split(QLatin1Char('|'));
        QCOMPARE(model.index(row, RemapConditionModel::NAME).data().toString(), expected.at(0));
        QCOMPARE(valueIndex(model, row).data(Qt::EditRole).toString(), expected.at(1));
        QCOMPARE(valueIndex(model, row).data(Qt::DisplayRole).toString(), expected.at(2));
    }

    // Storing the unedited rows again gives what was read.
    QVERIFY(model.setData(valueIndex(model, 0), valueIndex(model, 0).data(Qt::EditRole)));
    // Only row 0 was set, yet the entries of the other rows must still be in the list with their
    // indexes.
    QCOMPARE(RemapFixture::text(*remapPorts), storedBack);
}

void tst_RemapConditionModel::storesEditedValues_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QString>("stored");

    QTest::newRow("bits lowest first") << "data" << "{1,,,0,,,,}" << "data@0=1;data@3=0";
    // No part is filled, so the list ends up empty; not even an entry for the whole port remains.
    QTest::newRow("empty parts store nothing") << "data" << "{,,,,,,,}" << "";
    QTest::newRow("whole value of a vector") << "data" << "5" << "data=5";
    // The first part is bit 16 and the eighth 16 + 7 = 23.
    QTest::newRow("mended: hex port from its lowest bit") << "hex" << "{1,,,,,,,1}" << "hex@16=1;hex@23=1";
    QTest::newRow("port with lowest bit 4") << "upper" << "{,1,,}" << "upper@5=1";
}

void tst_RemapConditionModel::storesEditedValues()
{
    QFETCH(QString, port);
    QFETCH(QString, edited);
    QFETCH(QString, stored);

    RemapFixture fixture;
    auto remapPorts = RemapFixture::remapPorts(port + QStringLiteral("=0"));
    RemapConditionModel model(remapPorts, fixture.component->getPorts(), fixture.parser, fixture.finder,
        fixture.formatter);
    QSignalSpy changes(&model, &RemapConditionModel::contentChanged);

    QVERIFY(model.setData(valueIndex(model, 0), edited));
    QCOMPARE(RemapFixture::text(*remapPorts), stored);
    // One edit gives one signal, also when it stores two entries or none.
    QCOMPARE(changes.count(), 1);
}

void tst_RemapConditionModel::validatesCells_data()
{
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("nameValid");
    QTest::addColumn<bool>("valueValid");

    // Four bits need three commas; {1,0,1} has two and is red even though each part is a valid
    // expression.
    QTest::newRow("two commas on 3..0") << "ctl" << "{1,0,1}" << true << false;
    QTest::newRow("three commas on 3..0") << "ctl" << "{1,0,1,0}" << true << true;
    QTest::newRow("three commas, parts empty") << "ctl" << "{1,,,}" << true << true;
    QTest::newRow("part no expression") << "ctl" << "{1,+,,}" << true << false;
    QTest::newRow("whole value") << "ctl" << "4'b1010" << true << true;
    QTest::newRow("whole value no expression") << "ctl" << "1 +" << true << false;
    QTest::newRow("mended: hex bounds, seven commas") << "hex" << "{1,,,,,,,}" << true << true;
    // Port names are compared with case, so Ctl is not ctl. The value is judged apart from the
    // name and stays valid.
    QTest::newRow("name differs in case") << "Ctl" << "1" << false << true;
    QTest::newRow("no such port") << "ghost" << "1" << false << true;
}

void tst_RemapConditionModel::validatesCells()
{
    QFETCH(QString, port);
    QFETCH(QString, value);
    QFETCH(bool, nameValid);
    QFETCH(bool, valueValid);

    RemapFixture fixture;
    auto remapPorts = QSharedPointer<QList<QSharedPointer<RemapPort>>>::create();
    auto remapPort = QSharedPointer<RemapPort>::create(port);
    // The text goes in as the value of one entry without an index, so the model gets it whole,
    // even with a wrong number of parts.
    remapPort->setValue(value);
    remapPorts->append(remapPort);
    RemapConditionModel model(remapPorts, fixture.component->getPorts(), fixture.parser, fixture.finder,
        fixture.formatter);

    const QColor black(Qt::black);
    const QColor red(Qt::red);
    QCOMPARE(model.index(0, RemapConditionModel::NAME).data(Qt::ForegroundRole).value<QColor>(),
        nameValid ? black : red);
    QCOMPARE(valueIndex(model, 0).data(Qt::ForegroundRole).value<QColor>(), valueValid ? black : red);
    // Invalid values stay as typed.
    QCOMPARE(remapPorts->first()->getValue(), value);
}

void tst_RemapConditionModel::showsBoundsGreyAndReadOnly()
{
    RemapFixture fixture;
    RemapConditionModel model(RemapFixture::remapPorts("data=1;ghost=1"), fixture.component->getPorts(),
        fixture.parser, fixture.finder, fixture.formatter);

    for (int column : {RemapConditionModel::LEFT_BOUND, RemapConditionModel::RIGHT_BOUND})
    {
        const QModelIndex bound = model.index(0, column);
        QCOMPARE(bound.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::darkGray));
        QVERIFY(!(bound.flags() & Qt::ItemIsEditable));
        // Refused here too, because a caller can use setData() without asking for the flags.
        QVERIFY(!model.setData(bound, QStringLiteral("9")));
        // A port that is not there has no bounds.
        QVERIFY(model.index(1, column).data().toString().isEmpty());
    }
    QCOMPARE(model.index(0, RemapConditionModel::LEFT_BOUND).data().toString(), QStringLiteral("7"));
    QVERIFY(model.index(0, RemapConditionModel::NAME).flags() & Qt::ItemIsEditable);
    QVERIFY(valueIndex(model, 0).flags() & Qt::ItemIsEditable);
}

void tst_RemapConditionModel::removingRowReleasesEachReferenceAndFreesPort()
{
    RemapFixture fixture;
    fixture.useWidth(3);
    auto remapPorts = RemapFixture::remapPorts("ctl@0=uuid_w;ctl@1=uuid_w-1;data=1");
    RemapConditionModel model(remapPorts, fixture.component->getPorts(), fixture.parser, fixture.finder, fixture.formatter);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The model announces the ids and the counter lowers the count through this connection,
    // without which it would stay at 3.
    connect(&model, &RemapConditionModel::decreaseReferences, fixture.counter.data(),
        &ParameterReferenceCounter::decreaseReferenceCount);
    QSignalSpy available(&model, &RemapConditionModel::newAvailablePorts);

    // Bit 1 holds uuid_w-1 and bit 0 uuid_w, shown from bit 3 down with the name W in place of the
    // id.
    QCOMPARE(valueIndex(model, 0).data().toString(), QStringLiteral("{,,W-1,W}"));
    model.onRemoveItem(model.index(0, 0));

    QCOMPARE(fixture.width->getUsageCount(), 1);
    QCOMPARE(RemapFixture::text(*remapPorts), QStringLiteral("data=1"));
    QCOMPARE(available.count(), 1);
    QVERIFY(available.first().first().toStringList().contains(QStringLiteral("ctl")));
}

void tst_RemapConditionModel::clearingValueReleasesReferencesFirst()
{
    RemapFixture fixture;
    fixture.useWidth(2);
    // One expression can hold an id twice, and each occurrence counts, so both uses have to go.
    auto remapPorts = RemapFixture::remapPorts("data=uuid_w+uuid_w");
    RemapConditionModel model(remapPorts, fixture.component->getPorts(), fixture.parser, fixture.finder,
        fixture.formatter);
    connect(&model, &RemapConditionModel::decreaseReferences, fixture.counter.data(),
        &ParameterReferenceCounter::decreaseReferenceCount);

    // An invalid variant clears the cell. The old text has to be searched for ids before it is
    // overwritten, since afterwards none are left to find.
    QVERIFY(model.setData(valueIndex(model, 0), QVariant()));
    QCOMPARE(fixture.width->getUsageCount(), 0);
    // Clearing keeps the entry with an empty value, unlike a text of empty parts, which stores
    // nothing.
    QCOMPARE(RemapFixture::text(*remapPorts), QStringLiteral("data="));
}

void tst_RemapConditionModel::offersUnusedPortsInPortOrder()
{
    RemapFixture fixture;
    RemapConditionModel model(RemapFixture::remapPorts("hex=1"), fixture.component->getPorts(), fixture.parser,
        fixture.finder, fixture.formatter);
    QSignalSpy available(&model, &RemapConditionModel::newAvailablePorts);

    model.onAddItem(QModelIndex());
    QVERIFY(model.setData(model.index(1, RemapConditionModel::NAME), QStringLiteral("data")));

    QCOMPARE(available.count(), 1);
    // hex and data are used, and the other four follow in component order. Adding the row and
    // naming it gave one signal together.
    QCOMPARE(available.first().first().toStringList(), (QStringList{"rev", "ctl", "upper", "en"}));
}

QTEST_MAIN(tst_RemapConditionModel)
#include "tst_RemapConditionModel.moc"
