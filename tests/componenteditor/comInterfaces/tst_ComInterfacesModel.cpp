/*
 * Checks the table model of a component's COM interfaces and the combo box delegate that edits its
 * transfer type and direction columns. Each test builds its own ComFixture, so no edit reaches
 * another test. The fixture's component starts with one interface, shown as row 0, and results are
 * read back both through model indexes and through that shared interface object. A change made
 * directly on the object shows in the model's next answer, which the transfer type editor test
 * relies on.
 */
#include "ComFixture.h"

#include <componenteditor/comInterfaces/ComInterfacesDelegate.h>
#include <componenteditor/comInterfaces/ComInterfacesModel.h>

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QMimeData>
#include <QSignalSpy>
#include <QtTest>

class tst_ComInterfacesModel : public QObject
{
    Q_OBJECT

private slots:
    void newRowShowsDefaults();
    void offersTransferTypesOfPresentDefinitionsOnly_data();
    void offersTransferTypesOfPresentDefinitionsOnly();
    void storesEditedCells_data();
    void storesEditedCells();
    void takesDropsOfDefinitionsOnDefinitionColumn_data();
    void takesDropsOfDefinitionsOnDefinitionColumn();
    void transferTypeEditorStartsEmptyAndMatchesExactly();
    void directionEditorOfPhantomHasNoChoice();
    void removingRowHandsListBack();
};

void tst_ComInterfacesModel::newRowShowsDefaults()
{
    ComFixture fixture;
    ComInterfacesModel model(fixture.handler(), fixture.component);
    // The tester listens to the model's signals, so it has to exist before the row is inserted.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy added(&model, &ComInterfacesModel::comIfAdded);
    QSignalSpy changes(&model, &ComInterfacesModel::contentChanged);

    model.onAddItem(QModelIndex());
    // value() on a spy that caught nothing gives an invalid variant, which reads as 0, so a
    // missing signal fails the comparison instead of indexing past the end.
    QCOMPARE(added.value(0).value(0).toInt(), 1);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(fixture.component->getComInterfaces().size(), 2);

    // An identifier is shown as four fields joined by colons, so an empty one reads ":::". An
    // invalid variant also converts to an empty string, so the blank entries do not tell an empty
    // text from no value.
    const QStringList shown{"", ":::", "", "inout", ""};
    for (int column = 0; column < shown.size(); ++column)
    {
        const QModelIndex cell = model.index(1, column);
        QCOMPARE(cell.data().toString(), shown.at(column));
        QCOMPARE(cell.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
        const bool mandatory = column == 0 || column == 3;
        QCOMPARE(cell.data(Qt::BackgroundRole).value<QColor>(), mandatory ? QColor("LemonChiffon") : QColor(Qt::white));
        // The definition column offers no typing in the view and is filled by drops, although
        // setData() still takes text for it.
        QCOMPARE(bool(cell.flags() & Qt::ItemIsEditable), column != 1);
    }
    QVERIFY(model.index(1, 1).flags() & Qt::ItemIsDropEnabled);
    QVERIFY(!model.index(1, 0).data(Qt::EditRole).isValid());
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
}

void tst_ComInterfacesModel::offersTransferTypesOfPresentDefinitionsOnly_data()
{
    QTest::addColumn<QString>("comType");
    QTest::addColumn<QStringList>("transferTypes");

    QTest::newRow("present definition") << "acme.example:com:serial:1.0" << QStringList{"byte", "packet"};
    QTest::newRow("missing definition") << "acme.example:com:gone:1.0" << QStringList();
    // split() keeps empty parts, so this text still yields the four fields the test indexes, the
    // third one empty.
    QTest::newRow("partial reference") << "acme.example:com::1.0" << QStringList();
    QTest::newRow("document of another kind") << "corvena.org:hw:cpu:1.0" << QStringList();
}

void tst_ComInterfacesModel::offersTransferTypesOfPresentDefinitionsOnly()
{
    QFETCH(QString, comType);
    QFETCH(QStringList, transferTypes);

    ComFixture fixture;
    // The library holds this document as a component, while the reference below has the same four
    // fields but the COM definition kind. Equal fields alone must not be enough to offer transfer
    // types.
    auto other = QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "corvena.org", "hw", "cpu", "1.0"));
    fixture.library.add(other, QStringLiteral("hw"));
    const QStringList fields = comType.split(QLatin1Char(':'));
    // A reference written as if it named a COM definition.
    fixture.comInterface->setComType(VLNV(VLNV::COMDEFINITION, fields.at(0), fields.at(1), fields.at(2),
        fields.at(3)));
    ComInterfacesModel model(fixture.handler(), fixture.component);

    for (int column = 0; column < model.columnCount(); ++column)
    {
        QCOMPARE(model.index(0, column).data(Qt::UserRole).toStringList(), transferTypes);
    }
}

void tst_ComInterfacesModel::storesEditedCells_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");

    QTest::newRow("four fields") << 1 << "acme.example:com:serial:1.0" << "acme.example:com:serial:1.0";
    // An incomplete identifier is not stored in part: three fields leave an empty identifier
    // instead of the first three.
    QTest::newRow("three fields clear all") << 1 << "acme.example:com:serial" << ":::";
    // The offered transfer types do not limit what can be stored, so an unlisted text is kept as
    // typed.
    QTest::newRow("transfer type not listed") << 2 << "burst" << "burst";
    QTest::newRow("phantom") << 3 << "phantom" << "phantom";
    // A direction name that is not known falls back to "in" and still counts as a stored edit.
    QTest::newRow("unknown direction") << 3 << "sideways" << "in";
    QTest::newRow("description") << 4 << "console" << "console";
}

void tst_ComInterfacesModel::storesEditedCells()
{
    QFETCH(int, column);
    QFETCH(QString, text);
    QFETCH(QString, shown);

    ComFixture fixture;
    // The property values have no column here, so they show whether editing a cell leaves the rest
    // of the interface alone.
    fixture.comInterface->setPropertyValues({{"baud", "115200"}});
    ComInterfacesModel model(fixture.handler(), fixture.component);
    QSignalSpy changes(&model, &ComInterfacesModel::contentChanged);

    QVERIFY(model.setData(model.index(0, column), text));
    QCOMPARE(model.index(0, column).data().toString(), shown);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(fixture.comInterface->getPropertyValues().value("baud"), QStringLiteral("115200"));
    if (column == 1)
    {
        // The kind is kept even when the text cleared the identifier, as in the row with three
        // fields.
        QCOMPARE(fixture.comInterface->getComType().getType(), VLNV::COMDEFINITION);
    }
    QVERIFY(!model.setData(model.index(0, column), text, Qt::DisplayRole));
}

void tst_ComInterfacesModel::takesDropsOfDefinitionsOnDefinitionColumn_data()
{
    QTest::addColumn<QVariant>("image");
    QTest::addColumn<int>("column");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("comType");

    const VLNV definition(VLNV::COMDEFINITION, "acme.example", "com", "stream", "1.0");
    const VLNV component(VLNV::COMPONENT, "acme.example", "hw", "cpu", "1.0");
    QTest::newRow("definition on its column") << QVariant::fromValue(definition) << 1 << true
        << "acme.example:com:stream:1.0";
    QTest::newRow("component on definition column") << QVariant::fromValue(component) << 1 << false << ":::";
    // A definition dropped on another column is reported as taken, yet the definition cell stays
    // empty and no change is signalled.
    QTest::newRow("definition elsewhere") << QVariant::fromValue(definition) << 0 << true << ":::";
    QTest::newRow("no identifier") << QVariant(QStringLiteral("text")) << 1 << false << ":::";
}

void tst_ComInterfacesModel::takesDropsOfDefinitionsOnDefinitionColumn()
{
    QFETCH(QVariant, image);
    QFETCH(int, column);
    QFETCH(bool, accepted);
    QFETCH(QString, comType);

    ComFixture fixture;
    ComInterfacesModel model(fixture.handler(), fixture.component);
    QSignalSpy changes(&model, &ComInterfacesModel::contentChanged);
    QMimeData data;
    data.setImageData(image);

    // Row and column -1 with a valid parent is how Qt reports a drop on the cell itself; the
    // parent index names the target.
    QCOMPARE(model.dropMimeData(&data, Qt::CopyAction, -1, -1, model.index(0, column)), accepted);
    QCOMPARE(model.index(0, 1).data().toString(), comType);
    // A drop that stores a definition signals the change twice, whereas one setData() call signals
    // it once.
    QCOMPARE(changes.count(), comType == QLatin1String(":::") ? 0 : 2);
    // Drops land on cells only.
    QVERIFY(!model.dropMimeData(&data, Qt::CopyAction, 0, 1, QModelIndex()));
    QVERIFY(model.dropMimeData(&data, Qt::IgnoreAction, 0, 1, QModelIndex()));
    // QMimeData keeps image data under this format name, so the model has to list it for a view to
    // let the drag in.
    QVERIFY(model.mimeTypes().contains(QStringLiteral("application/x-qt-image")));
}

void tst_ComInterfacesModel::transferTypeEditorStartsEmptyAndMatchesExactly()
{
    ComFixture fixture;
    fixture.comInterface->setComType(fixture.serial);
    fixture.comInterface->setTransferType(QStringLiteral("Packet"));
    ComInterfacesModel model(fixture.handler(), fixture.component);
    ComInterfacesDelegate delegate;
    QWidget parent;
    const QModelIndex cell = model.index(0, 2);

    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    delegate.setEditorData(combo, cell);
    // Three entries are the blank one plus "byte" and "packet". The stored "Packet" differs from
    // an entry in case only, and that is enough to leave nothing selected.
    QCOMPARE(combo->count(), 3);
    QVERIFY(combo->itemText(0).isEmpty());
    QCOMPARE(combo->currentIndex(), -1);

    // Filling the editor again replaces its entries. This reference yields no transfer types, so
    // just the blank entry is left, and choosing it clears the stored text.
    fixture.comInterface->setComType(fixture.missing);
    delegate.setEditorData(combo, cell);
    QCOMPARE(combo->count(), 1);
    combo->setCurrentIndex(0);
    delegate.setModelData(combo, &model, cell);
    QVERIFY(fixture.comInterface->getTransferType().isEmpty());
    QVERIFY(!delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 1)));
}

void tst_ComInterfacesModel::directionEditorOfPhantomHasNoChoice()
{
    ComFixture fixture;
    fixture.comInterface->setDirection(DirectionTypes::PHANTOM);
    ComInterfacesModel model(fixture.handler(), fixture.component);
    ComInterfacesDelegate delegate;
    QWidget parent;
    const QModelIndex cell = model.index(0, 3);
    QCOMPARE(cell.data().toString(), QStringLiteral("phantom"));

    QScopedPointer<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), cell));
    auto* combo = qobject_cast<QComboBox*>(editor.data());
    // Phantom is not among the three offered directions, so the editor has nothing to select for
    // it.
    QCOMPARE(combo->count(), 3);
    delegate.setEditorData(combo, cell);
    QCOMPARE(combo->currentIndex(), -1);
    // Committing with no selection passes on no known direction, and IN is stored, as for the
    // unknown text in storesEditedCells.
    delegate.setModelData(combo, &model, cell);
    QCOMPARE(fixture.comInterface->getDirection(), DirectionTypes::IN);
}

void tst_ComInterfacesModel::removingRowHandsListBack()
{
    ComFixture fixture;
    ComInterfacesModel model(fixture.handler(), fixture.component);
    QSignalSpy removed(&model, &ComInterfacesModel::comIfRemoved);

    // There is no row 3, so index() returns an invalid index and the removal is ignored without a
    // signal.
    model.onRemoveItem(model.index(3, 0));
    QCOMPARE(removed.count(), 0);
    model.onRemoveItem(model.index(0, 0));
    QCOMPARE(removed.value(0).value(0).toInt(), 0);
    QVERIFY(fixture.component->getComInterfaces().isEmpty());
}

QTEST_MAIN(tst_ComInterfacesModel)
#include "tst_ComInterfacesModel.moc"
