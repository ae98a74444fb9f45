/*
 * Drives the port map tab through its widgets and checks what its list of physical ports shows and
 * what ends up in the bus interface. TabUnderTest stores a definition and a component in a test
 * library, fetches the component back and opens the tab on its first interface; the tests then
 * find the tab's child objects by type or button text and act on them. The tab edits the
 * component's own objects, so a test reads results straight from busInterface. The last test
 * leaves the tab out and checks the list's table model and filter directly.
 */
#include "PortMapFixture.h"
#include "support/TestLibrary.h"

#include <componenteditor/portmaps/BusInterfacePortMapTab.h>
#include <componenteditor/portmaps/PhysicalPortMappingTableModel.h>
#include <componenteditor/portmaps/PhysicalPortMappingTableView.h>
#include <componenteditor/portmaps/PortDirectionIcon.h>
#include <componenteditor/portmaps/PortListSortProxyModel.h>
#include <componenteditor/portmaps/PortMapTreeModel.h>
#include <componenteditor/portmaps/PortMapTreeView.h>

#include <docmodel/common/PartSelect.h>
#include <docmodel/common/Range.h>
#include <library/LibraryHandler.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// The tab over a component of the test library with two interfaces of one abstraction
// definition: this one maps data_o, the other rst_n.
struct TabUnderTest
{
    // The tab is declared last and so destroyed first, while the library, parser, formatter and
    // finder it was given still exist.
    EditorFixture expressions;
    TestLibrary library;
    VLNV definitionVLNV{VLNV::ABSTRACTIONDEFINITION, "acme.example", "test", "bus.absDef", "1.0"};
    VLNV componentVLNV{VLNV::COMPONENT, "acme.example", "test", "chip", "1.0"};
    QSharedPointer<Component> component;
    QSharedPointer<BusInterface> busInterface;
    QScopedPointer<BusInterfacePortMapTab> tab;

    TabUnderTest()
    {
        // The fixture only supplies contents and goes when the constructor ends; the tab must
        // therefore use this struct's own parser and library, not the fixture's.
        PortMapFixture shapes;
        library.add(shapes.definition);
        shapes.busInterface->getPortMaps()->append(makePortMap("DATA", "data_o"));
        QSharedPointer<BusInterface> other = makeBusInterface(QStringLiteral("other"), definitionVLNV);
        other->getPortMaps()->append(makePortMap("RESETn", "rst_n"));
        shapes.component->getBusInterfaces()->append(other);
        shapes.component->getBusInterfaces()->append(makeBusInterface(QStringLiteral("bare"), VLNV()));
        library.add(shapes.component);

        // The component is taken from the library rather than from the fixture, so the tab, the
        // validator and the tests work on the object the handler hands out. Its first interface is
        // the fixture's bus, since the other two were appended after it.
        component = library.handler()->getModel(componentVLNV).dynamicCast<Component>();
        busInterface = component->getBusInterfaces()->first();
        QSharedPointer<PortMapValidator> validator(
            new PortMapValidator(expressions.parser, component->getPorts(), library.handler()));
        tab.reset(new BusInterfacePortMapTab(library.handler(), component, busInterface, expressions.parser,
            expressions.formatter, expressions.finder, validator));
        tab->setAbstractionDefinition(definitionVLNV, General::MASTER);
        tab->resize(1200, 800);
    }

    QAbstractItemModel* listed() const { return tab->findChild<PhysicalPortMappingTableView*>()->model(); }

    QStringList listedNames() const
    {
        QStringList names;
        for (int row = 0; row < listed()->rowCount(); ++row)
        {
            names << listed()->index(row, 0).data().toString();
        }
        // Sorting makes the expected lists independent of the order in which the view shows its
        // rows.
        names.sort();
        return names;
    }

    PortMapTreeModel* tree() const { return tab->findChild<PortMapTreeModel*>(); }

    QPushButton* button(const QString& text) const
    {
        // The exact button text is the key, so renaming a button in the tab means changing the
        // tests too; no match gives null.
        for (QPushButton* candidate : tab->findChildren<QPushButton*>())
        {
            if (candidate->text() == text)
            {
                return candidate;
            }
        }
        return nullptr;
    }

    void chooseDirection(const QString& text) const
    {
        QComboBox* box = tab->findChild<QComboBox*>();
        box->setCurrentIndex(box->findText(text));
    }
};
}

class tst_BusInterfacePortMapTab : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs these slots as tests in declared order, except that iconsShip_data() only fills
    // the table of rows that iconsShip() runs through.
    void iconsShip_data();
    void iconsShip();
    void connectedPortsStayHiddenWhileAnyInterfaceMapsThem();
    void directionAndNameFilters();
    void autoConnectAllIsWrittenAndReadBack();
    void physicalPortList();
};

void tst_BusInterfacePortMapTab::iconsShip_data()
{
    QTest::addColumn<QString>("path");
    for (const char* name : {"control-180", "control", "control-dual", "draw-triangle3", "cross", "connect", "cleanup"})
    {
        QTest::newRow(name) << QStringLiteral(":icons/common/graphics/%1.png").arg(name);
    }
}

void tst_BusInterfacePortMapTab::iconsShip()
{
    QFETCH(QString, path);
    QVERIFY(!QPixmap(path).isNull());
    // The same icon must load by both spellings of a resource path, such as
    // :icons/common/graphics/cross.png and :/icons/common/graphics/cross.png.
    QVERIFY(!QPixmap(QString(path).replace(":icons", ":/icons")).isNull());
}

void tst_BusInterfacePortMapTab::connectedPortsStayHiddenWhileAnyInterfaceMapsThem()
{
    TabUnderTest test;
    // Five ports less data_o, mapped by this interface, and rst_n, mapped by the other one, leave
    // three.
    QCOMPARE(test.listedNames(), QStringList({"bidir", "ghost", "trans"}));
    test.tab->findChild<QCheckBox*>()->setChecked(false);
    QCOMPARE(test.listedNames(), QStringList({"bidir", "data_o", "ghost", "rst_n", "trans"}));
    test.tab->findChild<QCheckBox*>()->setChecked(true);

    PortMapTreeModel* tree = test.tree();
    // Row 1 is RESETn, the second port of the definition. Setting column 4 maps rst_n to it in
    // this interface as well, so taking that map away leaves the other interface's and the port
    // must stay hidden.
    const QModelIndex resetRow = tree->index(1, 0);
    QVERIFY(tree->setData(resetRow.sibling(1, 4), "rst_n"));
    tree->onRemovePort(tree->index(0, 0, resetRow));
    QVERIFY(!test.listedNames().contains("rst_n"));

    // data_o has no other map, so removing its only one, the first child of the DATA row, brings
    // it back to the list.
    tree->onRemovePort(tree->index(0, 0, tree->index(0, 0)));
    QCOMPARE(test.listedNames(), QStringList({"bidir", "data_o", "ghost", "trans"}));
    QVERIFY(test.busInterface->getPortMaps()->isEmpty());
}

void tst_BusInterfacePortMapTab::directionAndNameFilters()
{
    TabUnderTest test;
    test.tab->findChild<QCheckBox*>()->setChecked(false);
    test.chooseDirection("InOut");
    QCOMPARE(test.listedNames(), QStringList({"bidir"}));
    test.chooseDirection("In");
    QCOMPARE(test.listedNames(), QStringList({"rst_n"}));
    test.chooseDirection("");
    QCOMPARE(test.listedNames().size(), 5);

    // The names are joined with | into one pattern that matches parts of names in any case: DATA
    // finds data_o and Bid finds bidir.
    test.tab->setPhysicalPorts({"DATA", "Bid"});
    QCOMPARE(test.tab->findChild<QLineEdit*>()->text(), QStringLiteral("DATA|Bid"));
    QCOMPARE(test.listedNames(), QStringList({"bidir", "data_o"}));

    // Typing selects the shown name that compares lowest with the text.
    test.tab->findChild<QLineEdit*>()->setText(QStringLiteral("_"));
    // Both data_o and rst_n contain the underscore, and data_o sorts first.
    const QModelIndexList selected = test.tab->findChild<PhysicalPortMappingTableView*>()->selectionModel()->selectedRows();
    QCOMPARE(selected.size(), 1);
    QCOMPARE(selected.first().data().toString(), QStringLiteral("data_o"));

    // A port gone since the last refresh passes no direction filter and breaks nothing.
    test.tab->findChild<QLineEdit*>()->clear();
    // This takes data_o from the component but not from the list, which keeps its five rows until
    // refresh() brings it down to four.
    test.component->getPorts()->removeFirst();
    test.chooseDirection("Out");
    QCOMPARE(test.listedNames(), QStringList());
    test.chooseDirection("");
    QCOMPARE(test.listedNames().size(), 5);
    test.tab->refresh();
    QCOMPARE(test.listedNames().size(), 4);
}

void tst_BusInterfacePortMapTab::autoConnectAllIsWrittenAndReadBack()
{
    TabUnderTest test;
    // The spies have to exist before show(), which must ask for the help page exactly once.
    QSignalSpy changed(test.tab.data(), &BusInterfacePortMapTab::contentChanged);
    QSignalSpy help(test.tab.data(), &BusInterfacePortMapTab::helpUrlRequested);
    test.tab->show();
    QCOMPARE(help.count(), 1);
    QCOMPARE(help.first().first().toString(), QStringLiteral("componenteditor/portmaps.html"));

    QTest::mouseClick(test.button("Auto connect all"), Qt::LeftButton);
    QVERIFY(changed.count() >= 1);
    // DATA was mapped already; RESETn takes rst_n, which the other interface maps too. The
    // transactional TRANS has its row in the master mode it defines and takes trans.
    QStringList made;
    for (const QSharedPointer<PortMap>& portMap : *test.busInterface->getPortMaps())
    {
        // Map order is checked as well: the existing DATA map stays first and the new ones follow
        // in the order of the definition.
        made << portMap->getLogicalPort()->name + "->" + portMap->getPhysicalPort()->name;
    }
    QCOMPARE(made, QStringList({"DATA->data_o", "RESETn->rst_n", "BIDIR->bidir", "GHOST->ghost", "TRANS->trans"}));
    QCOMPARE(test.listedNames(), QStringList());

    // Pressed again, it maps no port twice.
    QTest::mouseClick(test.button("Auto connect all"), Qt::LeftButton);
    QCOMPARE(test.busInterface->getPortMaps()->size(), made.size());

    // The tab changed this component in place, so writing it out takes the new maps along.
    QVERIFY(test.library.handler()->writeModelToFile(test.component));
    QSharedPointer<Component> reread = test.library.handler()->getModel(test.componentVLNV).dynamicCast<Component>();
    QVERIFY(reread);
    QSharedPointer<QList<QSharedPointer<PortMap>>> readMaps = reread->getBusInterfaces()->first()->getPortMaps();
    QCOMPARE(readMaps->size(), test.busInterface->getPortMaps()->size());
    for (int i = 0; i < readMaps->size(); ++i)
    {
        const QSharedPointer<PortMap> written = test.busInterface->getPortMaps()->at(i);
        const QSharedPointer<PortMap> read = readMaps->at(i);
        QCOMPARE(read->getLogicalPort()->name, written->getLogicalPort()->name);
        QCOMPARE(read->getPhysicalPort()->name, written->getPhysicalPort()->name);
        QCOMPARE(bool(read->getLogicalPort()->range), bool(written->getLogicalPort()->range));
        QCOMPARE(bool(read->getPhysicalPort()->partSelect), bool(written->getPhysicalPort()->partSelect));
        // The check on the part select also stands for the logical range, as the maps made here
        // carry both or neither.
        if (written->getPhysicalPort()->partSelect)
        {
            QCOMPARE(read->getPhysicalPort()->partSelect->getLeftRange(),
                written->getPhysicalPort()->partSelect->getLeftRange());
            QCOMPARE(read->getLogicalPort()->range->getLeft(), written->getLogicalPort()->range->getLeft());
        }
    }

    QTest::mouseClick(test.button("Remove all"), Qt::LeftButton);
    QVERIFY(test.busInterface->getPortMaps()->isEmpty());
    // rst_n stays hidden: the other interface still maps it.
    QCOMPARE(test.listedNames(), QStringList({"bidir", "data_o", "ghost", "trans"}));
}

void tst_BusInterfacePortMapTab::physicalPortList()
{
    PortMapFixture fixture;
    // Two more ports and a second entry for data_o make eight entries but seven rows, as a
    // repeated name is listed once.
    fixture.component->getPorts()->append({makePort(QStringLiteral("odd"), DirectionTypes::IN, "x", "0"),
        makePort(QStringLiteral("reverse"), DirectionTypes::OUT, "0", "15")});
    fixture.component->getPorts()->append(fixture.component->getPorts()->first());
    PhysicalPortMappingTableModel model(fixture.component, fixture.expressions.parser);
    QCOMPARE(model.rowCount(), 7);
    QCOMPARE(model.columnCount(), 5);
    QCOMPARE(model.headerData(4, Qt::Horizontal).toString(), QStringLiteral("Size"));
    QCOMPARE(model.index(0, 1).data().toString(), QStringLiteral("out"));
    QCOMPARE(model.index(0, 4).data().toInt(), 8);
    // odd has the left bound x, which is no number: the cell stays blank and the size falls back
    // to 1. For reverse, bounds 0 and 15 give 16 whichever comes first.
    QCOMPARE(model.index(5, 2).data().toString(), QString());
    QCOMPARE(model.index(5, 4).data().toInt(), 1);
    QCOMPARE(model.index(6, 4).data().toInt(), 16);
    QCOMPARE(model.index(3, 1).data().toString(), QStringLiteral("phantom"));
    // QIcon has no equality operator, so both icons are rendered at the same size and compared as
    // images.
    QCOMPARE(model.index(3, 1).data(Qt::DecorationRole).value<QIcon>().pixmap(16).toImage(),
        PortDirectionIcon::iconFor(DirectionTypes::PHANTOM).pixmap(16).toImage());
    QVERIFY(!(model.flags(model.index(0, 0)) & Qt::ItemIsEditable));
    QVERIFY(!model.index(7, 0).data().isValid());

    // Neither call adds a row: rst_n is listed already and the component has no port nosuch.
    model.addPort(QStringLiteral("rst_n"));
    model.addPort(QStringLiteral("nosuch"));
    QCOMPARE(model.rowCount(), 7);

    PortListSortProxyModel filter(fixture.component);
    filter.setSourceModel(&model);
    filter.setFilterPorts({"odd", "rst_n"});
    QCOMPARE(filter.rowCount(), 2);
    // Connections are not counted: after two reports for odd a single disconnect shows it again.
    filter.onPortConnected(QStringLiteral("odd"));
    filter.onPortConnected(QStringLiteral("odd"));
    QCOMPARE(filter.rowCount(), 1);
    filter.onPortDisconnected(QStringLiteral("odd"));
    QCOMPARE(filter.rowCount(), 2);
    filter.setFilterPortName(QStringLiteral("D|ST"));
    QCOMPARE(filter.rowCount(), 2);
    // Each call covers one warning and fails the test if it does not come. Two are expected,
    // matching the two names that pass the port filter; a broken pattern then matches nothing.
    QTest::ignoreMessage(QtWarningMsg, "QString::contains: invalid QRegularExpression object");
    QTest::ignoreMessage(QtWarningMsg, "QString::contains: invalid QRegularExpression object");
    filter.setFilterPortName(QStringLiteral("["));
    QCOMPARE(filter.rowCount(), 0);
}

QTEST_MAIN(tst_BusInterfacePortMapTab)
#include "tst_BusInterfacePortMapTab.moc"
