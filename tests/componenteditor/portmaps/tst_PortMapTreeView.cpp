/*
 * Drives the port map tree as a user would and checks the outcome in the model and in the bus
 * interface's list of port maps. Each tree test builds a TreeUnderTest, turns row names into proxy
 * indexes, selects cells and sends menu actions, keys or mouse events to the view. The view's
 * signals are connected to the model there, so a change runs from view to model to port map list
 * and shows again through the proxy. The last test needs no tree: it checks the text that a port
 * table puts into a drag.
 */
#include "PortMapFixture.h"

#include <componenteditor/portmaps/PhysicalPortMappingTableModel.h>
#include <componenteditor/portmaps/PortMapHeaderView.h>
#include <componenteditor/portmaps/PortMapTreeDelegate.h>
#include <componenteditor/portmaps/PortMapTreeModel.h>
#include <componenteditor/portmaps/PortMapTreeSortProxyModel.h>
#include <componenteditor/portmaps/PortMapTreeView.h>
#include <componenteditor/portmaps/PortMappingTableView.h>

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QStyle>
#include <QtTest>

namespace
{
// The tree as the port maps tab builds it: model, sort proxy, view, header and delegate.
struct TreeUnderTest : PortMapFixture
{
    // Members are built in this order and destroyed in reverse, so the view goes before the proxy
    // and the proxy before the model it reads. The fixture base exists before all of them and
    // supplies their arguments.
    PortMapTreeModel model{busInterface, component, &library, expressions.parser, expressions.formatter,
        expressions.finder, validator};
    PortMapTreeSortProxyModel proxy{busInterface};
    PortMapTreeView view;
    // setItemDelegate() takes no ownership, so the delegate can be a plain member here.
    PortMapTreeDelegate delegate{component, nullptr, expressions.finder, component->getPortNames(), &library};

    explicit TreeUnderTest(const QList<QSharedPointer<PortMap>>& maps)
    {
        // Appending to this list notifies nobody, so it is filled before the models are joined and
        // the definition is set.
        portMaps()->append(maps);
        proxy.setSourceModel(&model);
        view.setModel(&proxy);
        view.setHeader(new PortMapHeaderView(Qt::Horizontal, &view));
        view.setItemDelegate(&delegate);
        view.sortByColumn(0, Qt::AscendingOrder);
        QObject::connect(&view, &PortMapTreeView::addItem, &model, &PortMapTreeModel::onAddPortMap);
        QObject::connect(&view, &PortMapTreeView::removeItem, &model, &PortMapTreeModel::onRemovePort);
        QObject::connect(&view, &PortMapTreeView::removeAllChildItemsFromIndex, &model,
            &PortMapTreeModel::onRemoveAllChildItemsFrom);
        // The model and the delegate are told separately. With different definitions or modes, the
        // rows and the names offered in the editors would no longer agree.
        model.setAbstractionDefinition(definitionVLNV, General::MASTER);
        delegate.setAbstractionDefinition(definitionVLNV, General::MASTER);
        view.resize(1000, 500);
        // A cell under a collapsed parent has an empty visualRect(), so the rows are expanded
        // before any test aims the mouse or a menu at one.
        view.expandAll();
        view.show();
    }

    // Finds a top-level row by its exact name through the proxy, so the index suits the view but
    // not the source model. An unknown name gives an invalid index.
    QModelIndex top(const QString& name, int column = 0) const
    {
        const QModelIndexList found = proxy.match(proxy.index(0, 0), Qt::DisplayRole, name, 1, Qt::MatchExactly);
        return found.isEmpty() ? QModelIndex() : found.first().sibling(found.first().row(), column);
    }

    // Here row counts in the proxy's current order below that parent. The name must be one that is
    // shown: an invalid parent means the root, and the index would then be a top-level cell.
    QModelIndex child(const QString& name, int row, int column = 0) const
    {
        return proxy.index(row, column, top(name));
    }

    QStringList shownNames() const
    {
        QStringList names;
        for (int row = 0; row < proxy.rowCount(); ++row)
        {
            names << proxy.index(row, 0).data().toString();
        }
        return names;
    }

    // Selects just the given cells, not their whole rows, and adds them one at a time in the given
    // order, so tests can choose several columns of one row.
    void select(const QList<QModelIndex>& cells)
    {
        view.selectionModel()->clearSelection();
        for (const QModelIndex& cell : cells)
        {
            view.selectionModel()->select(cell, QItemSelectionModel::Select);
        }
    }

    // Opens no menu on screen: it asks the view for the menu at the middle of the cell and
    // triggers the action directly, so the effect is complete on return. QFAIL records the failure
    // but leaves only this function; the calling test goes on.
    void trigger(const QModelIndex& at, const QString& actionText)
    {
        QScopedPointer<QMenu> menu(view.createContextMenu(view.visualRect(at).center()));
        for (QAction* action : menu->actions())
        {
            if (action->text() == actionText)
            {
                action->trigger();
                return;
            }
        }
        QFAIL(qPrintable(QStringLiteral("No action ") + actionText));
    }

    // Shifts the middle of the cell by the style's focus margin plus one pixel, so that presses
    // and moves land on the box in any style's metrics.
    QPoint checkBoxCentre(const QModelIndex& cell) const
    {
        const int margin = QApplication::style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
        return view.visualRect(cell).center() + QPoint(margin, 0);
    }
};

// Takes over the menu and deletes it, so a caller can pass the result of createContextMenu()
// straight in. Separators become "|", which lets one comparison cover the grouping as well.
QStringList menuTexts(QMenu* menu)
{
    QStringList texts;
    for (const QAction* action : menu->actions())
    {
        texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
    }
    delete menu;
    return texts;
}

QStringList comboItems(QComboBox* box)
{
    QStringList items;
    for (int i = 0; i < box->count(); ++i)
    {
        items << box->itemText(i);
    }
    return items;
}
}

class tst_PortMapTreeView : public QObject
{
    Q_OBJECT

private slots:
    void proxyHidesUnmappedStrangersAndSortsIllegalLast();
    void contextMenuFitsTheRow();
    void actionsWorkOnTheSelection();
    void deleteClearsEverySelectedCellOfAMovingPortMap();
    void removeAllOverSeveralCellsOfOneRow();
    void checkBoxDragSetsEveryBoxAlike();
    void cellEditorsOfferThePorts();
    void portNameTableDragsNamesInSelectionOrder();
};

void tst_PortMapTreeView::proxyHidesUnmappedStrangersAndSortsIllegalLast()
{
    // The transactional TRANS shows in the master mode it defines, SLAVEONLY nowhere.
    TreeUnderTest test({makePortMap("stray", "data_o")});
    // Stays attached to the proxy for the whole test, so inconsistent signals during the later
    // sorting, removal and moves fail it too.
    QAbstractItemModelTester tester(&test.proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // Capitals sort before small letters, which puts "stray" after "TRANS". ENABLE is last in the
    // descending list as well, so its place does not follow from its name.
    QCOMPARE(test.shownNames(), QStringList({"BIDIR", "DATA", "GHOST", "RESETn", "TRANS", "stray", "ENABLE"}));
    test.view.sortByColumn(0, Qt::DescendingOrder);
    QCOMPARE(test.shownNames(), QStringList({"stray", "TRANS", "RESETn", "GHOST", "DATA", "BIDIR", "ENABLE"}));

    // The row disappears with its last port map; "Unknown" appears with its first.
    test.model.onRemovePort(test.model.index(0, 0, test.model.index(6, 0)));
    QVERIFY(!test.shownNames().contains("stray"));
    QVERIFY(!test.shownNames().contains("Unknown"));
    // Writing column 4, the physical port, on the RESETn row creates its first port map. Emptying
    // column 0 of that child, the logical name, then moves it under "Unknown".
    test.model.setData(test.model.index(1, 4), "rst_n");
    test.model.setData(test.model.index(0, 0, test.model.index(1, 0)), "");
    QVERIFY(test.shownNames().contains("Unknown"));
}

void tst_PortMapTreeView::contextMenuFitsTheRow()
{
    TreeUnderTest test({makePortMap("DATA", "data_o")});
    // The point lies below the last row, so only the actions that need no row are offered.
    QCOMPARE(menuTexts(test.view.createContextMenu(QPoint(5, 480))), QStringList({"Expand all", "Collapse all"}));
    QCOMPARE(menuTexts(test.view.createContextMenu(test.view.visualRect(test.top("DATA", 2)).center())),
        QStringList({"Add port map", "Remove all port maps", "Auto connect", "|", "Expand all", "Collapse all"}));
    QCOMPARE(menuTexts(test.view.createContextMenu(test.view.visualRect(test.child("DATA", 0, 4)).center())),
        QStringList({"Add port map", "Remove port map", "|", "Expand all", "Collapse all"}));
}

void tst_PortMapTreeView::actionsWorkOnTheSelection()
{
    TreeUnderTest test({makePortMap("DATA", "data_o"), makePortMap("DATA", "bidir")});
    QSignalSpy autoConnect(&test.view, &PortMapTreeView::autoConnecteLogicalSignals);

    // Three rows selected: three port maps, all to the first of them.
    test.select({test.top("GHOST", 3), test.top("BIDIR", 0), test.top("DATA", 1)});
    test.trigger(test.top("BIDIR"), "Add port map");
    QCOMPARE(test.model.rowCount(test.model.index(3, 0)), 3);
    QCOMPARE(test.portMaps()->size(), 5);

    // Both children are selected, yet only one port map goes, 5 - 1 = 4. "bidir" is then first in
    // the list, so the removed one is "data_o", on the row where the menu was opened.
    test.select({test.child("DATA", 1, 4), test.child("DATA", 0, 4)});
    test.trigger(test.child("DATA", 0), "Remove port map");
    QCOMPARE(test.portMaps()->size(), 4);
    QCOMPARE(test.portMaps()->first()->getPhysicalPort()->name, QStringLiteral("bidir"));

    // Four cells give three names: the two cells of the top DATA row count once, and its child row
    // adds "DATA" again. The names are sorted because their order is not part of the check.
    test.select({test.top("DATA", 0), test.top("DATA", 4), test.top("GHOST", 2), test.child("DATA", 0, 0)});
    test.trigger(test.top("DATA"), "Auto connect");
    QCOMPARE(autoConnect.count(), 1);
    QStringList names = autoConnect.first().first().toStringList();
    names.sort();
    QCOMPARE(names, QStringList({"DATA", "DATA", "GHOST"}));
}

void tst_PortMapTreeView::deleteClearsEverySelectedCellOfAMovingPortMap()
{
    TreeUnderTest test({makePortMap("DATA", "data_o", "1"), makePortMap("RESETn", "rst_n")});
    QSharedPointer<PortMap> cleared = test.portMaps()->first();
    // The logical name goes first, which moves the port map under "Unknown", a row the proxy
    // shows only from then on; the other two cells must still reach the same port map.
    test.select({test.child("DATA", 0, 0), test.child("DATA", 0, 4), test.child("DATA", 0, 8), test.top("RESETn", 4)});
    test.view.setFocus();
    QTest::keyClick(&test.view, Qt::Key_Delete);

    QVERIFY(!cleared->getLogicalPort());
    QVERIFY(!cleared->getPhysicalPort());
    QVERIFY(cleared->getLogicalTieOff().isEmpty());
    // The port map now hangs under the last source row, and its index still carries the same
    // object: it was moved, not replaced.
    QCOMPARE(test.model.index(0, 0, test.model.index(test.model.rowCount() - 1, 0)).internalPointer(),
        static_cast<void*>(cleared.data()));
    // The selected cell of the top RESETn row is passed over: Delete empties cells of port map
    // rows and removes no port map.
    QCOMPARE(test.portMaps()->at(1)->getPhysicalPort()->name, QStringLiteral("rst_n"));
    QCOMPARE(test.portMaps()->size(), 2);

    test.view.selectionModel()->clearSelection();
    QTest::keyClick(&test.view, Qt::Key_Delete);
    QCOMPARE(test.portMaps()->size(), 2);
}

void tst_PortMapTreeView::removeAllOverSeveralCellsOfOneRow()
{
    TreeUnderTest test({makePortMap("stray", "data_o"), makePortMap("DATA", "data_o"), makePortMap("RESETn", "rst_n")});
    // Emptying "stray" hides it from the proxy while cells after it are still to come.
    test.select({test.top("stray", 0), test.top("stray", 4), test.top("RESETn", 1), test.child("DATA", 0, 1)});
    test.trigger(test.top("stray"), "Remove all port maps");
    // Of three port maps, those of "stray" and RESETn go. The selected DATA cell belongs to a
    // child row, so DATA keeps its own.
    QCOMPARE(test.portMaps()->size(), 1);
    QCOMPARE(test.portMaps()->first()->getLogicalPort()->name, QStringLiteral("DATA"));
    QVERIFY(!test.shownNames().contains("stray"));
}

void tst_PortMapTreeView::checkBoxDragSetsEveryBoxAlike()
{
    QSharedPointer<PortMap> first = makePortMap("DATA", "data_o");
    QSharedPointer<PortMap> second = makePortMap("DATA", "bidir");
    QSharedPointer<PortMap> third = makePortMap("DATA", "ghost");
    // Starts checked, so the drag must give each box the value set by the press; toggling each one
    // would clear this box.
    third->setInvert(true);
    TreeUnderTest test({first, second, third});
    QSignalSpy changed(&test.model, &PortMapTreeModel::contentChanged);
    QWidget* viewport = test.view.viewport();

    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, test.checkBoxCentre(test.child("DATA", 0, 7)));
    QVERIFY(first->getInvert().toBool());
    for (int row : {1, 2})
    {
        // A move has no button of its own, but the held left button must be in the buttons state
        // for it to count as a drag.
        QMouseEvent move(QEvent::MouseMove, test.checkBoxCentre(test.child("DATA", row, 7)), Qt::NoButton,
            Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
    }
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, test.checkBoxCentre(test.child("DATA", 2, 7)));
    QVERIFY(second->getInvert().toBool());
    QVERIFY(third->getInvert().toBool());
    // One change for the press and one for the second row. The third box already had the value, so
    // it reports nothing.
    QCOMPARE(changed.count(), 2);

    // After the release moves write nothing.
    QMouseEvent move(QEvent::MouseMove, test.checkBoxCentre(test.child("DATA", 0, 7)), Qt::NoButton, Qt::LeftButton,
        Qt::NoModifier);
    QApplication::sendEvent(viewport, &move);
    QVERIFY(first->getInvert().toBool());
}

void tst_PortMapTreeView::cellEditorsOfferThePorts()
{
    // Two port maps make the RESETn row a "[multiple]" one, and the port map without a logical
    // name lands under "Unknown".
    TreeUnderTest test({makePortMap("RESETn", "rst_n"), makePortMap("RESETn", "bidir"), makePortMap(QString(), "ghost")});
    QStyleOptionViewItem option;

    // The editor is made without a parent, so the scoped pointer is its only owner.
    QScopedPointer<QComboBox> logical(qobject_cast<QComboBox*>(
        test.delegate.createEditor(nullptr, option, test.child("RESETn", 1, 0))));
    QVERIFY(logical);
    QCOMPARE(comboItems(logical.data()), QStringList({"DATA", "RESETn", "ENABLE", "BIDIR", "GHOST", "TRANS"}));
    test.delegate.setEditorData(logical.data(), test.child("RESETn", 1, 0));
    QCOMPARE(logical->currentText(), QStringLiteral("RESETn"));
    test.delegate.setEditorData(logical.data(), test.child("Unknown", 0, 0));
    // "Unknown" is a row but not a name on offer, so nothing is selected.
    QCOMPARE(logical->currentIndex(), -1);

    QScopedPointer<QComboBox> physical(qobject_cast<QComboBox*>(
        test.delegate.createEditor(nullptr, option, test.top("RESETn", 4))));
    QVERIFY(physical);
    QCOMPARE(comboItems(physical.data()), QStringList({"", "data_o", "rst_n", "bidir", "ghost", "trans"}));
    // QIcon has no equality operator, so the icons are compared as rendered images. Item 0 is the
    // empty choice, which makes item 2 "rst_n" and item 4 "ghost".
    const QImage cross = QIcon(":icons/common/graphics/cross.png").pixmap(16).toImage();
    QCOMPARE(physical->itemIcon(4).pixmap(16).toImage(), cross);
    QCOMPARE(physical->itemIcon(2).pixmap(16).toImage(), QIcon(":icons/common/graphics/control-180.png").pixmap(16).toImage());
    test.delegate.setEditorData(physical.data(), test.top("RESETn", 4));
    QCOMPARE(physical->currentIndex(), -1);

    // Choosing a port on the "[multiple]" row adds a port map there.
    physical->setCurrentIndex(1);
    test.delegate.setModelData(physical.data(), &test.proxy, test.top("RESETn", 4));
    QCOMPARE(test.portMaps()->size(), 4);
    QCOMPARE(test.portMaps()->last()->getPhysicalPort()->name, QStringLiteral("data_o"));

    QVERIFY(!qobject_cast<QComboBox*>(test.delegate.createEditor(&test.view, option, test.top("RESETn", 0))));
}

void tst_PortMapTreeView::portNameTableDragsNamesInSelectionOrder()
{
    PortMapFixture fixture;
    PhysicalPortMappingTableModel model(fixture.component, fixture.expressions.parser);
    PortMappingTableView table;
    table.setModel(&model);
    // Row 2 is selected before row 0, so the expected text "bidir;data_o" runs against the table's
    // order.
    table.selectionModel()->select(model.index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    table.selectionModel()->select(model.index(0, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
    QScopedPointer<QMimeData> data(table.createPortDragData());
    QCOMPARE(data->text(), QStringLiteral("bidir;data_o"));
    QVERIFY(data->hasFormat(QStringLiteral("text/plain")));

    table.selectionModel()->clearSelection();
    // An empty selection must still yield a data object, one with empty text.
    data.reset(table.createPortDragData());
    QCOMPARE(data->text(), QString());
}

// The main function creates the QApplication that widgets need. The moc output is included because
// the Q_OBJECT class is declared in this source file.
QTEST_MAIN(tst_PortMapTreeView)
#include "tst_PortMapTreeView.moc"
