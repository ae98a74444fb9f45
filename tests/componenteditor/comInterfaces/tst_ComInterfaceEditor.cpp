/*
 * Checks how the COM interface editor loads a definition from the library and when it writes to
 * the interface. Page builds the editor over a ComFixture and digs out its inner widgets; a test
 * sets up the interface, calls refresh(), and then compares the widgets with the interface.
 * Loading must not alter the interface, whereas a user's edit must reach it. The last test covers
 * the summary page, which lists the component's COM interfaces.
 */
#include "ComFixture.h"

#include <common/VLNVEditor.h>
#include <componenteditor/comInterfaces/ComInterfaceEditor.h>
#include <componenteditor/comInterfaces/ComInterfacesEditor.h>
#include <componenteditor/software/PropertyValueEditor.h>

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QSignalSpy>
#include <QTableView>
#include <QtTest>

class tst_ComInterfaceEditor : public QObject
{
    Q_OBJECT

private slots:
    void refreshLoadsDefinitionWithoutWritingBack_data();
    void refreshLoadsDefinitionWithoutWritingBack();
    void changedDefinitionKeepsListedTransferType_data();
    void changedDefinitionKeepsListedTransferType();
    void editsReachInterface();
    void summaryPageTakesDrops();

private:
    // The fixture is declared before the editor, so the library, component and interface outlive
    // the editor that works on them.
    struct Page
    {
        ComFixture fixture;
        QScopedPointer<ComInterfaceEditor> editor;
        QComboBox* transferTypes = nullptr;
        QComboBox* direction = nullptr;
        VLNVEditor* definition = nullptr;

        Page()
        {
            editor.reset(new ComInterfaceEditor(fixture.handler(), fixture.component, fixture.comInterface));
            QGroupBox* details = nullptr;
            // The boxes are told apart by title, so renaming "Details" in the editor breaks this
            // lookup.
            for (QGroupBox* box : editor->findChildren<QGroupBox*>())
            {
                details = box->title() == QLatin1String("Details") ? box : details;
            }
            // findChildren returns the combo boxes in child order, so the transfer type has to
            // come before the direction in the editor; swapping them there would swap these two
            // pointers.
            const QList<QComboBox*> combos = details->findChildren<QComboBox*>();
            transferTypes = combos.at(0);
            direction = combos.at(1);
            definition = editor->findChildren<VLNVEditor*>().first();
        }

        QStringList transferTypeItems() const
        {
            QStringList items;
            for (int i = 0; i < transferTypes->count(); ++i)
            {
                items.append(transferTypes->itemText(i));
            }
            return items;
        }

        QAbstractItemModel* propertyTable() const
        {
            return editor->findChild<PropertyValueEditor*>()->findChild<QTableView*>()->model();
        }
    };
};

// An error is expected just for a complete VLNV that the library lacks; a partial or empty one is
// passed over silently. For "serial" the table has 2 rows: "host", which the interface has a value
// for, and the required "baud" from the definition. Without a definition the "host" row alone is
// left, and the transfer type list holds its empty entry.
void tst_ComInterfaceEditor::refreshLoadsDefinitionWithoutWritingBack_data()
{
    QTest::addColumn<QString>("comType");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<QString>("current");
    QTest::addColumn<int>("propertyRows");
    QTest::addColumn<bool>("error");

    QTest::newRow("present") << "serial" << QStringList{"", "byte", "packet"} << "packet" << 2 << false;
    QTest::newRow("missing keeps what was there") << "gone" << QStringList{""} << "" << 1 << true;
    QTest::newRow("partial changes nothing") << "partial" << QStringList{""} << "" << 1 << false;
    QTest::newRow("empty clears") << "" << QStringList{""} << "" << 1 << false;
}

void tst_ComInterfaceEditor::refreshLoadsDefinitionWithoutWritingBack()
{
    QFETCH(QString, comType);
    QFETCH(QStringList, items);
    QFETCH(QString, current);
    QFETCH(int, propertyRows);
    QFETCH(bool, error);

    Page page;
    // Stays a default VLNV for the empty row, which matches none of the branches below.
    VLNV reference;
    if (comType == QLatin1String("serial"))
        reference = page.fixture.serial;
    else if (comType == QLatin1String("gone"))
        reference = page.fixture.missing;
    else if (comType == QLatin1String("partial"))
        reference = VLNV(VLNV::COMDEFINITION, "acme.example", "com", "", "1.0");
    // Set directly on the interface, so the editor learns of these values from refresh() and not
    // through a signal.
    page.fixture.comInterface->setComType(reference);
    page.fixture.comInterface->setTransferType(QStringLiteral("packet"));
    page.fixture.comInterface->setPropertyValues({{"host", "10.0.0.1"}});
    QSignalSpy errors(page.editor.data(), &ItemEditor::errorMessage);
    QSignalSpy changes(page.editor.data(), &ItemEditor::contentChanged);

    page.editor->refresh();

    QCOMPARE(page.transferTypeItems(), items);
    QCOMPARE(page.transferTypes->currentText(), current);
    QCOMPARE(page.propertyTable()->rowCount(), propertyRows);
    QCOMPARE(errors.count(), error ? 1 : 0);
    if (error)
    {
        QCOMPARE(errors.first().first().toString(), QStringLiteral("COM definition with the given VLNV does not exist"));
    }
    // Filling the widgets must not look like an edit. The interface keeps "packet" even where the
    // combo box shows nothing, and still has one property value, as the default of "baud" appears
    // in the table without being stored.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(page.fixture.comInterface->getTransferType(), QStringLiteral("packet"));
    QCOMPARE(page.fixture.comInterface->getPropertyValues().size(), 1);
}

// The switch goes from "serial" to "stream". "packet" is in both and stays selected; "byte" is
// missing from "stream", so the combo box goes blank, but the interface keeps "byte" until the
// user picks something else.
void tst_ComInterfaceEditor::changedDefinitionKeepsListedTransferType_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("shown");

    QTest::newRow("listed by the new definition") << "packet" << "packet";
    QTest::newRow("not listed") << "byte" << "";
}

void tst_ComInterfaceEditor::changedDefinitionKeepsListedTransferType()
{
    QFETCH(QString, chosen);
    QFETCH(QString, shown);

    Page page;
    page.fixture.comInterface->setComType(page.fixture.serial);
    page.fixture.comInterface->setTransferType(chosen);
    page.editor->refresh();
    // Created after refresh(), so the count covers the switch of definitions and nothing before
    // it.
    QSignalSpy changes(page.editor.data(), &ItemEditor::contentChanged);

    page.definition->setVLNV(page.fixture.stream);
    // Raises the signal a user's edit would send, because the editor reacts to that and the test
    // sets the VLNV from code.
    QMetaObject::invokeMethod(page.definition, "vlnvEdited");

    QCOMPARE(page.fixture.comInterface->getComType(), page.fixture.stream);
    QCOMPARE(page.transferTypeItems(), (QStringList{"", "packet", "frame"}));
    QCOMPARE(page.transferTypes->currentText(), shown);
    QCOMPARE(page.fixture.comInterface->getTransferType(), chosen);
    // Reloading the transfer types and properties belongs to the same edit and must not add
    // signals of its own.
    QCOMPARE(changes.count(), 1);

    // The required property of the new definition comes with its default, in bold; the old one
    // stays, in red.
    QAbstractItemModel* table = page.propertyTable();
    QCOMPARE(table->rowCount(), 2);
    // value(0) gives an invalid index when there is no match, so a missing row shows up as a
    // failed comparison and not as an out-of-range access.
    const QModelIndex baud = table->match(table->index(0, 0), Qt::DisplayRole, QStringLiteral("baud")).value(0);
    const QModelIndex depth = table->match(table->index(0, 0), Qt::DisplayRole, QStringLiteral("depth")).value(0);
    QCOMPARE(baud.data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QVERIFY(depth.data(Qt::FontRole).value<QFont>().bold());
    QCOMPARE(depth.siblingAtColumn(1).data().toString(), QStringLiteral("4"));
}

void tst_ComInterfaceEditor::editsReachInterface()
{
    Page page;
    page.fixture.comInterface->setComType(page.fixture.serial);
    // The direction box has no entry for this value, so it shows no selection, index -1, and any
    // choice made below is a real change.
    page.fixture.comInterface->setDirection(DirectionTypes::PHANTOM);
    page.editor->refresh();
    QCOMPARE(page.direction->currentIndex(), -1);
    QVERIFY(page.direction->property("mandatoryField").toBool());

    page.direction->setCurrentIndex(1);
    QCOMPARE(page.fixture.comInterface->getDirection(), DirectionTypes::OUT);
    // Entry 0 is the empty one, so 1 is "byte", the first type of "serial". Going back to 0 clears
    // the type in the interface.
    page.transferTypes->setCurrentIndex(1);
    QCOMPARE(page.fixture.comInterface->getTransferType(), QStringLiteral("byte"));
    page.transferTypes->setCurrentIndex(0);
    QVERIFY(page.fixture.comInterface->getTransferType().isEmpty());

    QAbstractItemModel* table = page.propertyTable();
    const QModelIndex baud = table->match(table->index(0, 0), Qt::DisplayRole, QStringLiteral("baud")).value(0);
    QVERIFY(table->setData(baud.siblingAtColumn(1), QStringLiteral("19200")));
    // "baud" was in the table as a required property before it had a stored value; writing to its
    // cell is what puts it into the interface. "host" has no value and does not appear.
    QCOMPARE(page.fixture.comInterface->getPropertyValues(), (QMap<QString, QString>{{"baud", "19200"}}));
}

void tst_ComInterfaceEditor::summaryPageTakesDrops()
{
    ComFixture fixture;
    ComInterfacesEditor page(fixture.handler(), fixture.component);
    auto* view = page.findChild<QTableView*>();
    // Drop events of a scroll area arrive at its viewport, so that is the widget that has to
    // accept them.
    QVERIFY(view->viewport()->acceptDrops());
    QCOMPARE(view->dragDropMode(), QAbstractItemView::DropOnly);
    QSignalSpy help(&page, &ItemEditor::helpUrlRequested);
    page.show();
    QCOMPARE(help.value(0).value(0).toString(), QStringLiteral("componenteditor/cominterfaces.html"));
}

QTEST_MAIN(tst_ComInterfaceEditor)
#include "tst_ComInterfaceEditor.moc"
