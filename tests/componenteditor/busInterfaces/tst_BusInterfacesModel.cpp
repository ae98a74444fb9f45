/*
 * Checks the table of a component's bus interfaces: texts, colours and flags of its cells, writes,
 * drops, removal, CSV export and import, and moves that the component tree has to follow. init()
 * builds the model on a component that has no interfaces yet; tests then append to the component's
 * list directly, which works because the model reads that list live and no view is attached. The
 * last two tests leave this model aside and build a whole page or tree on the same component.
 * Spies on the model catch released references and the numbers of removed rows.
 */
#include "BusInterfaceFixture.h"

#include <common/EditableTableView.h>
#include <componenteditor/ItemEditor.h>
#include <componenteditor/busInterfaces/BusInterfacesEditor.h>
#include <componenteditor/busInterfaces/BusInterfacesModel.h>
#include <componenteditor/treeStructure/ComponentEditorBusInterfacesItem.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MirroredSlaveInterface.h>

#include <QAbstractItemModelTester>
#include <QMimeData>
#include <QTemporaryDir>
#include <QtTest>

namespace
{
QMimeData* documentDrag(const VLNV& vlnv)
{
    auto* data = new QMimeData();
    data->setImageData(QVariant::fromValue(vlnv));
    return data;
}

QString text(const VLNV& vlnv)
{
    // Four parts joined by three colons, the form in which the table shows an identifier and takes
    // it back. An unset one reads ":::".
    return vlnv.toString(QStringLiteral(":"));
}
}

class tst_BusInterfacesModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void roles_data();
    void roles();
    void cellWrites_data();
    void cellWrites();
    void drops_data();
    void drops();
    void removalReleasesReferences_data();
    void removalReleasesReferences();
    void csvRoundTripKeepsModes();
    void movesKeepTreeRowsInListOrder_data();
    void movesKeepTreeRowsInListOrder();

private:
    // The model is built on the fixture's component, library handler and finder. Declared second,
    // it is destroyed first, and cleanup() resets the two in the same order.
    QScopedPointer<BusInterfaceFixture> fixture_;
    QScopedPointer<BusInterfacesModel> model_;
};

void tst_BusInterfacesModel::init()
{
    fixture_.reset(new BusInterfaceFixture());
    model_.reset(new BusInterfacesModel(fixture_->handler(), fixture_->component, fixture_->validator(),
        fixture_->finder));
}

void tst_BusInterfacesModel::cleanup()
{
    model_.reset();
    fixture_.reset();
}

void tst_BusInterfacesModel::roles_data()
{
    QTest::addColumn<bool>("complete");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QVariant>("tooltip");
    QTest::addColumn<QColor>("foreground");
    QTest::addColumn<QColor>("background");

    // The background tells whether a column is mandatory and stays the same once it is filled. The
    // text colour tells whether the value is acceptable: red in a new row for the name, bus type
    // and mode, black after valid input.
    const QColor mandatory("LemonChiffon");
    const QColor red(Qt::red);
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    QTest::newRow("new name") << false << 0 << "" << QVariant() << red << mandatory;
    QTest::newRow("new bus type") << false << 1 << ":::" << QVariant() << red << mandatory;
    // A row without an abstraction type shows an empty text, unlike the unset bus type, which
    // shows its bare separators.
    QTest::newRow("new abstraction") << false << 2 << "" << QVariant() << black << white;
    QTest::newRow("new mode") << false << 3 << "undefined" << QVariant() << red << mandatory;
    // An empty string is still a valid QVariant. The description therefore has a tooltip even when
    // empty, whereas the other columns return an invalid one.
    QTest::newRow("new description") << false << 4 << "" << QVariant(QString()) << black << white;
    QTest::newRow("name") << true << 0 << "apb_slave" << QVariant() << black << mandatory;
    QTest::newRow("bus type") << true << 1 << text(TestLibrary::busDefinition("apb")) << QVariant() << black
                              << mandatory;
    QTest::newRow("abstraction") << true << 2 << text(TestLibrary::abstractionDefinition("apb.absDef"))
                                 << QVariant() << black << white;
    QTest::newRow("mode") << true << 3 << "slave" << QVariant() << black << mandatory;
    // The cell shows the first of the three lines followed by "...", and the tooltip holds the
    // whole text.
    QTest::newRow("first line of description")
        << true << 4 << "Register access..." << QVariant("Register access\nthrough the bridge\nonly") << black
        << white;
}

void tst_BusInterfacesModel::roles()
{
    QFETCH(bool, complete);
    QFETCH(int, column);

    model_->onAddItem(QModelIndex());
    if (complete)
    {
        const QModelIndex row = model_->index(0, 0);
        QVERIFY(model_->setData(row.siblingAtColumn(0), "apb_slave"));
        // Columns 1 and 2 take this write although their flags do not include editing. Flags steer
        // what a view offers to the user; they do not stop a direct setData().
        QVERIFY(model_->setData(row.siblingAtColumn(1), text(TestLibrary::busDefinition("apb"))));
        QVERIFY(model_->setData(row.siblingAtColumn(2), text(TestLibrary::abstractionDefinition("apb.absDef"))));
        QVERIFY(model_->setData(row.siblingAtColumn(3), "slave"));
        QVERIFY(model_->setData(row.siblingAtColumn(4), "Register access\nthrough the bridge\nonly"));
    }
    const QModelIndex cell = model_->index(0, column);
    QTEST(cell.data(Qt::DisplayRole).toString(), "display");
    QTEST(cell.data(Qt::ToolTipRole), "tooltip");
    QTEST(cell.data(Qt::ForegroundRole).value<QColor>(), "foreground");
    QTEST(cell.data(Qt::BackgroundRole).value<QColor>(), "background");
    // Identifiers come in by dropping and the other columns by typing, so a cell has one of the
    // two flags but not both.
    QCOMPARE(bool(model_->flags(cell) & Qt::ItemIsEditable), column != 1 && column != 2);
    QCOMPARE(bool(model_->flags(cell) & Qt::ItemIsDropEnabled), column == 1 || column == 2);
    // There is one row, so row 1 gives an invalid index, whose data is an invalid QVariant.
    QVERIFY(!model_->index(1, column).data().isValid());
}

void tst_BusInterfacesModel::cellWrites_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("abstractionTypes");

    // An identifier needs exactly four parts. Text with three or five is not refused: the write
    // succeeds and leaves the reference unset.
    QTest::newRow("bus type of three parts") << 1 << "acme:buses:apb" << ":::" << 1;
    QTest::newRow("bus type of five parts") << 1 << "acme:buses:apb:1.0:x" << ":::" << 1;
    QTest::newRow("abstraction of three parts") << 2 << "acme:buses:apb" << ":::" << 1;
    // Two types exist beforehand. The write replaces the reference of the first and leaves the
    // count at two.
    QTest::newRow("abstraction keeps later types") << 2 << "acme:b:new.absDef:2.0" << "acme:b:new.absDef:2.0" << 2;
    // "undefined" is a mode name in its own right and does not fall back to master as an unknown
    // word does.
    QTest::newRow("undefined stays undefined") << 3 << "undefined" << "undefined" << 1;
    QTest::newRow("unknown mode gives master") << 3 << "sideways" << "master" << 1;
    QTest::newRow("mode by name") << 3 << "mirroredSlave" << "mirroredSlave" << 1;
}

void tst_BusInterfacesModel::cellWrites()
{
    QFETCH(int, column);
    QFETCH(QString, written);
    QFETCH(int, abstractionTypes);

    QSharedPointer<BusInterface> busInterface = fixture_->addInterface("bus", General::MASTER);
    ConfigurableVLNVReference busType(TestLibrary::busDefinition("apb"));
    // The element value is there to be lost: it shows whether a write makes a new reference or
    // just changes the identifier in the old one.
    busType.getConfigurableElementValues()->append(QSharedPointer<ConfigurableElementValue>::create("8", "width"));
    busInterface->setBusType(busType);
    // The same number serves as the count built here and the count expected after the write, since
    // no row may add or remove a type.
    for (int i = 0; i < abstractionTypes; ++i)
    {
        auto abstraction = QSharedPointer<AbstractionType>::create();
        auto reference = QSharedPointer<ConfigurableVLNVReference>::create(
            TestLibrary::abstractionDefinition("apb.absDef"));
        reference->getConfigurableElementValues()->append(
            QSharedPointer<ConfigurableElementValue>::create("1", "lanes"));
        abstraction->setAbstractionRef(reference);
        busInterface->getAbstractionTypes()->append(abstraction);
    }
    busInterface->getMaster()->setBaseAddress("id_a");
    fixture_->add("id_a", "a");
    QSignalSpy released(model_.data(), &BusInterfacesModel::decreaseReferences);
    QSignalSpy changed(model_.data(), &BusInterfacesModel::contentChanged);

    // Writes with malformed text or an unknown mode are also reported as successful and count as
    // one change.
    QVERIFY(model_->setData(model_->index(0, column), written));
    QTEST(model_->index(0, column).data().toString(), "shown");
    QCOMPARE(changed.count(), 1);
    QCOMPARE(busInterface->getAbstractionTypes()->size(), abstractionTypes);
    // A new reference starts without the element values of the one it replaced.
    if (column == 1)
    {
        QVERIFY(busInterface->getBusType().getConfigurableElementValues()->isEmpty());
    }
    if (column == 2)
    {
        QVERIFY(busInterface->getAbstractionTypes()->first()->getAbstractionRef()->getConfigurableElementValues()
                    ->isEmpty());
    }
    if (column == 3)
    {
        // A mode written in the table is expected to emit no releases, including the row that
        // leaves master while the base address holds id_a.
        QCOMPARE(released.count(), 0);
        QCOMPARE(bool(busInterface->getMirroredSlave()), written == "mirroredSlave");
    }
}

void tst_BusInterfacesModel::drops_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("payload");
    QTest::addColumn<bool>("onCell");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("busType");
    QTest::addColumn<QString>("abstraction");

    const QString unset = ":::";
    const QVariant apb = QVariant::fromValue(TestLibrary::busDefinition("apb"));
    const QVariant axi = QVariant::fromValue(TestLibrary::busDefinition("axi"));
    const QVariant gpio = QVariant::fromValue(TestLibrary::busDefinition("gpio"));
    const QVariant apbAbstraction = QVariant::fromValue(TestLibrary::abstractionDefinition("apb.absDef"));
    // With exactly one matching abstraction the drop fills column 2 as well. With two, as for axi,
    // or none, as for gpio, it is left empty.
    QTest::newRow("bus with one abstraction") << 1 << apb << true << true << text(TestLibrary::busDefinition("apb"))
                                              << text(TestLibrary::abstractionDefinition("apb.absDef"));
    QTest::newRow("bus with two abstractions")
        << 1 << axi << true << true << text(TestLibrary::busDefinition("axi")) << "";
    QTest::newRow("bus without abstraction")
        << 1 << gpio << true << true << text(TestLibrary::busDefinition("gpio")) << "";
    // The type inside the identifier has to suit the column. A mismatch is refused and the row
    // stays as it was.
    QTest::newRow("abstraction on bus column") << 1 << apbAbstraction << true << false << unset << "";
    QTest::newRow("bus on abstraction column") << 2 << apb << true << false << unset << "";
    QTest::newRow("abstraction") << 2 << apbAbstraction << true << true << unset
                                 << text(TestLibrary::abstractionDefinition("apb.absDef"));
    // The payload is a plain string, not a VLNV, so the drop is refused although the text is a bus
    // name.
    QTest::newRow("no identifier") << 1 << QVariant(QStringLiteral("apb")) << true << false << unset << "";
    QTest::newRow("between rows") << 1 << apb << false << false << unset << "";
    // Accepted does not mean changed: on the name column the drop returns true, yet both reference
    // cells stay unset.
    QTest::newRow("on the name") << 0 << apb << true << true << unset << "";
}

void tst_BusInterfacesModel::drops()
{
    QFETCH(int, column);
    QFETCH(QVariant, payload);
    QFETCH(bool, onCell);

    fixture_->addInterface("bus", General::SLAVE);
    QScopedPointer<QMimeData> data(new QMimeData());
    // Qt files image data under the type "application/x-qt-image". The model has to list that
    // type, as checked at the end, because by default a view asks mimeTypes() before it lets a
    // drop through.
    data->setImageData(payload);
    // Qt's convention for the two cases: row and column -1 with the cell as parent means a drop
    // right on that cell, while a row and column with an invalid parent means a place between
    // rows.
    const bool accepted = onCell ? model_->dropMimeData(data.data(), Qt::CopyAction, -1, -1, model_->index(0, column))
                                 : model_->dropMimeData(data.data(), Qt::CopyAction, 0, column, QModelIndex());
    QTEST(accepted, "accepted");
    QTEST(model_->index(0, 1).data().toString(), "busType");
    QTEST(model_->index(0, 2).data().toString(), "abstraction");
    QVERIFY(model_->mimeTypes().contains("application/x-qt-image"));
}

void tst_BusInterfacesModel::removalReleasesReferences_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("released");

    // The base address "id_a + id_a" gives id_a twice; the parameter gives id_b from its left
    // array bound, id_c from its left vector bound and id_d from its value.
    QTest::newRow("master") << int(General::MASTER) << QStringList({"id_a", "id_a", "id_b", "id_c", "id_d"});
    QTest::newRow("mirrored master") << int(General::MIRROREDMASTER)
                                     << QStringList({"id_a", "id_a", "id_b", "id_c", "id_d"});
    // id_c comes twice, from the remap address "id_c * 2" and the parameter's left vector bound,
    // and id_e comes from the range.
    QTest::newRow("mirrored slave") << int(General::MIRROREDSLAVE)
                                    << QStringList({"id_b", "id_c", "id_c", "id_d", "id_e"});
    // Just the three ids of the parameter: a master element left behind in a slave is not
    // released, unlike in a mirrored master.
    QTest::newRow("slave") << int(General::SLAVE) << QStringList({"id_b", "id_c", "id_d"});
}

void tst_BusInterfacesModel::removalReleasesReferences()
{
    QFETCH(int, mode);
    for (const QString& name : {"a", "b", "c", "d", "e"})
    {
        fixture_->add("id_" + QString(name), name);
    }
    // Takes row 0, so the interface to remove is row 1 and a wrong row number would show in both
    // the signal and the remaining name.
    fixture_->addInterface("kept", General::SLAVE);
    QSharedPointer<BusInterface> removed = fixture_->addInterface("removed", General::MASTER);
    removed->getMaster()->setBaseAddress("id_a + id_a");
    if (mode == General::MIRROREDSLAVE)
    {
        removed->setInterfaceMode(General::MIRROREDSLAVE);
        removed->getMirroredSlave()->setRange("id_e");
        removed->getMirroredSlave()->setRemapAddress("id_c * 2");
    }
    else if (mode != General::MASTER)
    {
        // The master element stays while the mode names another.
        const QSharedPointer<MasterInterface> master = removed->getMaster();
        removed->setInterfaceMode(General::InterfaceMode(mode));
        removed->setMaster(master);
    }
    auto parameter = QSharedPointer<Parameter>::create();
    // The parameter's own id is no reference to something else, so "id_own" appears in none of the
    // expected lists. The bounds of "0" add nothing either.
    parameter->setValueId("id_own");
    parameter->setValue("id_d");
    parameter->setVectorLeft("id_c");
    parameter->setVectorRight("0");
    parameter->setArrayLeft("id_b");
    parameter->setArrayRight("0");
    removed->getParameters()->append(parameter);

    QSignalSpy released(model_.data(), &BusInterfacesModel::decreaseReferences);
    QSignalSpy removedRows(model_.data(), &BusInterfacesModel::busifRemoved);
    model_->onRemoveItem(model_->index(1, 0));

    QTEST(spiedIds(released), "released");
    QCOMPARE(removedRows.count(), 1);
    // The signal carries the row number as its first argument.
    QCOMPARE(removedRows.first().first().toInt(), 1);
    QCOMPARE(fixture_->component->getBusInterfaces()->size(), 1);
    QCOMPARE(fixture_->component->getBusInterfaces()->first()->name(), QString("kept"));

    // Row 5 does not exist, so the index is invalid and the call has to do nothing: the count
    // stays at one.
    model_->onRemoveItem(model_->index(5, 0));
    QCOMPARE(removedRows.count(), 1);
}

void tst_BusInterfacesModel::csvRoundTripKeepsModes()
{
    // The undefined mode is the delicate one. It has to come back from the file as undefined, not
    // as the master that an unknown mode name gives.
    fixture_->addInterface("first", General::INTERFACE_MODE_COUNT);
    fixture_->addInterface("second", General::MIRROREDSYSTEM);
    BusInterfacesEditor page(fixture_->handler(), fixture_->component, fixture_->validator(), fixture_->finder);
    auto* view = page.findChild<EditableTableView*>();
    QVERIFY(view);
    QTemporaryDir folder;
    const QString path = folder.filePath("busIfListing.csv");

    view->onCSVExport(path);
    // The import appends and does not replace: two interfaces plus two read back make four, with
    // the copies at positions 2 and 3 in their old order. A name that already exists does not stop
    // a row from being added.
    view->onCSVImport(path);

    const QSharedPointer<QList<QSharedPointer<BusInterface>>> interfaces = fixture_->component->getBusInterfaces();
    QCOMPARE(interfaces->size(), 4);
    QCOMPARE(interfaces->at(2)->name(), QString("first"));
    QCOMPARE(interfaces->at(2)->getInterfaceMode(), General::INTERFACE_MODE_COUNT);
    QCOMPARE(interfaces->at(3)->getInterfaceMode(), General::MIRROREDSYSTEM);
}

void tst_BusInterfacesModel::movesKeepTreeRowsInListOrder_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("target");
    QTest::addColumn<QStringList>("order");

    // For neighbours an exchange and a shift give the same result; the next two rows tell them
    // apart.
    QTest::newRow("neighbours") << 0 << 1 << QStringList({"b", "a", "c", "d"});
    // Source and target change places and the rows between stay: moving 0 onto 2 turns a, b, c, d
    // into c, b, a, d, where a shift would give b, c, a, d.
    QTest::newRow("down over rows") << 0 << 2 << QStringList({"c", "b", "a", "d"});
    QTest::newRow("up over rows") << 3 << 0 << QStringList({"d", "b", "c", "a"});
    // Without a target row the interface goes to the end and the later ones move up: b leaves
    // position 1, giving a, c, d, b.
    QTest::newRow("onto no row") << 1 << -1 << QStringList({"a", "c", "d", "b"});
}

void tst_BusInterfacesModel::movesKeepTreeRowsInListOrder()
{
    QFETCH(int, source);
    QFETCH(int, target);
    for (const QString& name : {"a", "b", "c", "d"})
    {
        fixture_->addInterface(name, General::SLAVE);
    }
    ComponentEditorTreeModel treeModel(nullptr);
    QSharedPointer<ComponentEditorRootItem> root(
        new ComponentEditorRootItem(fixture_->handler(), fixture_->component, &treeModel));
    auto* item = new ComponentEditorBusInterfacesItem(&treeModel, fixture_->handler(), fixture_->component,
        QSharedPointer<ReferenceCounter>(), fixture_->finder, fixture_->formatter, fixture_->parser, root.data(),
        nullptr);
    // From here the shared pointer owns the item. The raw pointer stays usable because the root
    // keeps the child.
    root->addChildItem(QSharedPointer<ComponentEditorItem>(item));
    treeModel.setRootItem(root);
    // Attached once the tree is complete, the tester watches the signals sent during the move and
    // fails the test if they do not fit the model's rows.
    QAbstractItemModelTester tester(&treeModel, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // The page has to come from the tree item, so that a move made in its table can reach the
    // tree.
    ItemEditor* page = item->editor();
    QVERIFY(page);
    page->refresh();
    auto* view = page->findChild<EditableTableView*>();
    // The indexes are taken from the view's own model, whichever model the page put there, since
    // the receiver of moveItem expects indexes of that model.
    QAbstractItemModel* table = view->model();
    // Emitting the view's signal stands in for the user's move. The connections are direct within
    // one thread, so list and tree can be read right after.
    emit view->moveItem(table->index(source, 0), target < 0 ? QModelIndex() : table->index(target, 0));

    QStringList listed;
    QStringList rows;
    for (const QSharedPointer<BusInterface>& busInterface : *fixture_->component->getBusInterfaces())
    {
        listed.append(busInterface->name());
    }
    for (int i = 0; i < item->childCount(); ++i)
    {
        rows.append(item->child(i)->text());
    }
    QTEST(listed, "order");
    // Comparing whole lists catches a tree row that is missing or doubled as well as one in the
    // wrong place.
    QCOMPARE(rows, listed);
}

QTEST_MAIN(tst_BusInterfacesModel)
#include "tst_BusInterfacesModel.moc"
