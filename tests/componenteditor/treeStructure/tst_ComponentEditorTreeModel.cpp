/*
 * Tests the component editor's tree from the model up: row data and structure, changes to the
 * rows, lookup by text, the sorting and filtering proxy, and the view with its double clicks and
 * context menus. Before each test, init builds a fresh component, model and root; the test then
 * hangs items under the root and sets the root again so that the model starts from the finished
 * tree. Most items are plain ones with settable state, while the tests of system views and views
 * use the real items, which make their children from the component.
 */
#include "support/FakeLibrary.h"

#include <componenteditor/ItemEditor.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorSystemViewsItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <componenteditor/treeStructure/ComponentEditorTreeProxyModel.h>
#include <componenteditor/treeStructure/ComponentEditorViewsItem.h>
#include <componenteditor/treeStructure/ComponentTreeView.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <docmodel/designconfiguration/SystemView.h>
#include <expressions/SystemVerilogExpressionParser.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QColor>
#include <QMenu>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// A row whose text, validity, highlight and icon the test sets.
class PlainItem : public ComponentEditorItem
{
public:
    // Works without library or component: both are null, and what the row shows comes from the
    // public fields.
    PlainItem(const QString& name, ComponentEditorTreeModel* model, ComponentEditorItem* parent) :
        ComponentEditorItem(model, nullptr, QSharedPointer<Component>(), parent), name(name)
    {
    }
    QString text() const override { return name; }
    QString getTooltip() const override { return "about " + name; }
    bool isValid() const override { return valid && ComponentEditorItem::isValid(); }
    ItemEditor* editor() override { return nullptr; }
    bool hasIcon() const override { return !icon.isNull(); }
    QIcon getIcon() const override { return icon; }
    bool canBeOpened() const override { return openable; }
    QList<QAction*> getActions() const override { return {action}; }
    void openItem() override { ++opened; }

    // Returns the new child, so calls can be chained to build deeper levels. The model is not
    // told, so the tests add children before they set the root again.
    PlainItem* add(const QString& childName)
    {
        auto added = new PlainItem(childName, model_, this);
        childItems_.append(QSharedPointer<ComponentEditorItem>(added));
        return added;
    }
    // Calls the handler for page edits directly, since this item has no page that could signal
    // one. Setting valid alone notifies nobody.
    void changed() { onEditorChanged(); }

    QString name;
    bool valid = true;
    bool openable = false;
    int opened = 0;
    QIcon icon;
    // The item is the action's parent object and deletes it, so the menus that list it do not own
    // it.
    QAction* action = new QAction("Edit", this);
};

QSharedPointer<SystemView> systemView(const QString& name)
{
    auto view = QSharedPointer<SystemView>::create();
    view->setName(name);
    return view;
}

// Reads the rows through the abstract interface, so it serves both the tree model and the proxy.
QStringList childTexts(const QAbstractItemModel& model, const QModelIndex& parent)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(parent); ++row)
    {
        texts.append(model.index(row, 0, parent).data().toString());
    }
    return texts;
}
}

class tst_ComponentEditorTreeModel : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and before each row of a data-driven one, so no
    // state carries over.
    void init();

    void rowData_data();
    void rowData();
    void structure();
    void systemViewRowsFollowTheList();
    void outOfRangeRowsAnnounceNothing();
    void findsRowsByTextIgnoringCase_data();
    void findsRowsByTextIgnoringCase();
    void filterHidesValidRowsAtAnyDepth();
    void hierarchicalViewsSortFirst();
    void doubleClickOpensWithoutExpanding();
    void contextMenuOffersActionsOfOpenableRows();

private:
    PlainItem* addTop(const QString& name);

    QSharedPointer<Component> component_;
    FakeLibrary library_;
    QScopedPointer<ComponentEditorTreeModel> model_;
    QSharedPointer<ComponentEditorRootItem> root_;
};

void tst_ComponentEditorTreeModel::init()
{
    component_ = QSharedPointer<Component>::create(
        VLNV(VLNV::COMPONENT, "acme.example", "ip", "timer", "1.0"));
    model_.reset(new ComponentEditorTreeModel(nullptr));
    // The root takes the model's pointer, so the model has to be made first.
    root_.reset(new ComponentEditorRootItem(&library_, component_, model_.data()));
    model_->setRootItem(root_);
}

PlainItem* tst_ComponentEditorTreeModel::addTop(const QString& name)
{
    auto item = new PlainItem(name, model_.data(), root_.data());
    // The root owns the item from here on; the returned pointer stays usable as long as the item
    // is in the tree.
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(item));
    return item;
}

void tst_ComponentEditorTreeModel::rowData_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("highlight");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QColor>("colour");

    QTest::newRow("valid is black") << "Ports" << true << false << "Ports" << QColor(Qt::black);
    QTest::newRow("invalid is red") << "Ports" << false << false << "Ports" << QColor(Qt::red);
    QTest::newRow("highlighted valid is blue") << "bus" << true << true << "bus" << QColor(Qt::blue);
    // Both conditions hold here, and the error colour must not be hidden by the highlight.
    QTest::newRow("invalid wins over highlight") << "bus" << false << true << "bus" << QColor(Qt::red);
    // The replacement text is for display: the tooltip is still built from the empty name.
    QTest::newRow("empty name") << "" << true << false << "unnamed" << QColor(Qt::black);
}

void tst_ComponentEditorTreeModel::rowData()
{
    QFETCH(QString, name);
    QFETCH(bool, valid);
    QFETCH(bool, highlight);
    PlainItem* item = addTop(name);
    item->valid = valid;
    item->setHighlight(highlight);
    model_->setRootItem(root_);
    const QModelIndex index = model_->index(0, 0);

    // QTEST compares with the named column of the current data row, so these two need no QFETCH.
    QTEST(index.data(Qt::DisplayRole).toString(), "shown");
    QTEST(index.data(Qt::ForegroundRole).value<QColor>(), "colour");
    QCOMPARE(index.data(Qt::ToolTipRole).toString(), "about " + name);
    QCOMPARE(index.data(Qt::FontRole).value<QFont>(), item->getFont());
    QVERIFY(!index.data(Qt::DecorationRole).isValid());
    QVERIFY(!index.data(Qt::EditRole).isValid());
    // Rows can be selected but not edited, in line with the empty edit role above.
    QCOMPARE(model_->flags(index), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model_->flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!model_->data(QModelIndex()).isValid());
}

void tst_ComponentEditorTreeModel::structure()
{
    PlainItem* top = addTop("Memory maps");
    // Builds three levels: the top row holds map, and map holds block.
    top->add("map")->add("block");
    model_->setRootItem(root_);
    QAbstractItemModelTester tester(model_.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);

    const QModelIndex topIndex = model_->index(0, 0);
    const QModelIndex block = model_->index(0, 0, model_->index(0, 0, topIndex));
    QCOMPARE(block.data().toString(), QString("block"));
    QCOMPARE(block.parent().parent(), topIndex);
    QVERIFY(!topIndex.parent().isValid());
    QCOMPARE(model_->rowCount(topIndex), 1);
    QCOMPARE(model_->columnCount(topIndex), 1);
    // There is one top row and one column, so row 1 and column 1 are both out of range.
    QVERIFY(!model_->index(1, 0).isValid());
    QVERIFY(!model_->index(0, 1).isValid());
    // The root is not a row itself, so its index is the invalid one that stands for the top level.
    QCOMPARE(model_->getIndexOfItem(root_.data()), QModelIndex());
    QCOMPARE(model_->getIndexOfItem(top), topIndex);
}

void tst_ComponentEditorTreeModel::systemViewRowsFollowTheList()
{
    component_->setSystemViews({systemView("a"), systemView("b"), systemView("c")});
    auto systemViews = new ComponentEditorSystemViewsItem(model_.data(), &library_, component_, root_.data());
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(systemViews));
    model_->setRootItem(root_);
    ComponentEditorTreeProxyModel proxy(nullptr);
    proxy.setSourceModel(model_.data());
    proxy.sort(0);
    QAbstractItemModelTester modelTester(model_.data(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    QAbstractItemModelTester proxyTester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);
    // A plain index can be kept here because the rows change below this item, while the item stays
    // at row 0 of the top level.
    const QModelIndex parent = model_->index(0, 0);
    QStringList events;
    // Both signals write into one list, so their order can be checked and not just their number.
    connect(model_.data(), &QAbstractItemModel::rowsInserted, this, [&events] { events.append("inserted"); });
    connect(model_.data(), &ComponentEditorTreeModel::expandItem, this,
        [&events, parent](const QModelIndex& index) { events.append(index == parent ? "expand" : "expand other"); });

    // The component's list is changed first and the model is told the row afterwards: the new
    // child gets its name from entry 1 of the list.
    component_->setSystemViews({systemView("a"), systemView("new"), systemView("b"), systemView("c")});
    systemViews->setLocked(false);
    model_->addItem(systemViews, 1);
    // The row must exist before a view is asked to expand its parent, otherwise there would be
    // nothing new to show.
    QCOMPARE(events, QStringList({"inserted", "expand"}));
    QCOMPARE(childTexts(*model_, parent), QStringList({"a", "new", "b", "c"}));
    // Made after the parent was unlocked, the new row is unlocked too.
    QVERIFY(static_cast<ComponentEditorItem*>(model_->index(1, 0, parent).internalPointer())->editor()->isEnabled());

    component_->setSystemViews({systemView("a"), systemView("b"), systemView("c")});
    model_->removeItem(systemViews, 1);
    QCOMPARE(childTexts(*model_, parent), QStringList({"a", "b", "c"}));

    // A move takes the old row and the row where the item ends up: 0 to 2 turns a, b, c into b, c,
    // a, and 2 to 0 turns it back.
    model_->moveItem(systemViews, 0, 2);
    QCOMPARE(childTexts(*model_, parent), QStringList({"b", "c", "a"}));
    model_->moveItem(systemViews, 2, 0);
    QCOMPARE(childTexts(*model_, parent), QStringList({"a", "b", "c"}));
    QCOMPARE(childTexts(proxy, proxy.index(0, 0)), QStringList({"a", "b", "c"}));
}

void tst_ComponentEditorTreeModel::outOfRangeRowsAnnounceNothing()
{
    PlainItem* top = addTop("System views");
    top->add("a");
    top->add("b");
    model_->setRootItem(root_);
    // The spies watch the signals that open a change. One of these sent for a refused change, with
    // nothing following it, would leave views and proxies waiting for its end.
    QSignalSpy inserting(model_.data(), &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy removing(model_.data(), &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy moving(model_.data(), &QAbstractItemModel::rowsAboutToBeMoved);

    // With two children a new row can go in at 0, 1 or 2, so 3 and -1 are refused, as is a null
    // parent.
    model_->addItem(top, 3);
    model_->addItem(top, -1);
    model_->addItem(nullptr, 0);
    model_->removeItem(top, 2);
    model_->removeItem(top, -1);
    // A move onto the same row changes nothing, and 2 is no valid target because the last row is
    // 1.
    model_->moveItem(top, 1, 1);
    model_->moveItem(top, 0, 2);
    model_->moveItem(top, -1, 0);

    QCOMPARE(inserting.count() + removing.count() + moving.count(), 0);
    QCOMPARE(top->childCount(), 2);
}

void tst_ComponentEditorTreeModel::findsRowsByTextIgnoringCase_data()
{
    QTest::addColumn<QStringList>("chain");
    QTest::addColumn<QString>("found");

    QTest::newRow("nested, other case") << QStringList({"MEMORY MAPS", "main"}) << "main";
    // The text "nothing" matches no child of Memory maps, so the search stays there and goes on to
    // find main below it.
    QTest::newRow("no match keeps the level") << QStringList({"Memory maps", "nothing", "main"}) << "main";
    // Neither text names a top row, so the result is an index without text, although main exists
    // one level down.
    QTest::newRow("first text unknown") << QStringList({"Views", "main"}) << "";
    QTest::newRow("top row") << QStringList({"ports"}) << "Ports";
}

void tst_ComponentEditorTreeModel::findsRowsByTextIgnoringCase()
{
    QFETCH(QStringList, chain);
    addTop("Ports");
    addTop("Memory maps")->add("main");
    model_->setRootItem(root_);

    const QModelIndex index = model_->findIndexByIdentifierChain(chain.toVector());

    QTEST(index.data().toString(), "found");
}

void tst_ComponentEditorTreeModel::filterHidesValidRowsAtAnyDepth()
{
    addTop("Ports");
    PlainItem* broken = addTop("Channels");
    PlainItem* maps = addTop("Memory maps");
    maps->add("Ports");
    model_->setRootItem(root_);
    ComponentEditorTreeProxyModel proxy(nullptr);
    proxy.setSourceModel(model_.data());
    QAbstractItemModelTester tester(&proxy, QAbstractItemModelTester::FailureReportingMode::QtTest);

    broken->valid = false;
    // The names listed are those to hide. Channels stays because it is invalid, and Memory maps
    // because it is not listed.
    proxy.setRowVisibility({"Ports", "Channels"});
    QCOMPARE(childTexts(proxy, QModelIndex()), QStringList({"Channels", "Memory maps"}));
    // Row 1 is now Memory maps. Its valid child Ports is hidden as well, so the names apply below
    // the top level too.
    QCOMPARE(proxy.rowCount(proxy.index(1, 0)), 0);

    broken->valid = true;
    // The proxy filters the row again when the model reports a change; with the flag set but no
    // report, Channels would still be shown.
    broken->changed();
    QCOMPARE(childTexts(proxy, QModelIndex()), QStringList({"Memory maps"}));

    // The new list replaces the old one and is compared with case, so "ports" hides nothing and
    // all three rows return.
    proxy.setRowVisibility({"ports"});
    QCOMPARE(childTexts(proxy, QModelIndex()), QStringList({"Ports", "Channels", "Memory maps"}));
}

void tst_ComponentEditorTreeModel::hierarchicalViewsSortFirst()
{
    for (const QString& name : {"b", "A", "z", "B"})
    {
        auto view = QSharedPointer<View>::create(name);
        if (name == "z")
        {
            // The reference to a design instantiation is what makes z hierarchical; the other
            // three have none.
            view->setDesignInstantiationRef("z_design");
        }
        component_->getViews()->append(view);
    }
    // The counter, finder and formatter are null pointers; just the parser is a real object.
    auto views = new ComponentEditorViewsItem(model_.data(), &library_, component_, QSharedPointer<ReferenceCounter>(),
        QSharedPointer<ParameterFinder>(), QSharedPointer<ExpressionFormatter>(),
        QSharedPointer<ExpressionParser>(new SystemVerilogExpressionParser()), root_.data());
    root_->addChildItem(QSharedPointer<ComponentEditorItem>(views));
    addTop("After");
    model_->setRootItem(root_);
    ComponentEditorTreeProxyModel proxy(nullptr);
    proxy.setSourceModel(model_.data());
    proxy.sort(0);

    // The top level keeps the order of the model, since sorting by name would put After first.
    QCOMPARE(childTexts(proxy, QModelIndex()), QStringList({"Views", "After"}));
    // The hierarchical z leads despite its name. The rest are sorted by name, and B comes before b
    // although b was added earlier.
    QCOMPARE(childTexts(proxy, proxy.index(0, 0)), QStringList({"z", "A", "B", "b"}));
    // The icon marks the hierarchical view; the flat view A in row 1 has none.
    QVERIFY(proxy.index(0, 0, proxy.index(0, 0)).data(Qt::DecorationRole).isValid());
    QVERIFY(!proxy.index(1, 0, proxy.index(0, 0)).data(Qt::DecorationRole).isValid());
}

void tst_ComponentEditorTreeModel::doubleClickOpensWithoutExpanding()
{
    PlainItem* top = addTop("System views");
    // The child makes the row expandable, so the check that it stays collapsed means something: a
    // tree view expands such a row on double click by default.
    top->add("soc");
    model_->setRootItem(root_);
    ComponentEditorTreeProxyModel proxy(nullptr);
    proxy.setSourceModel(model_.data());
    ComponentTreeView view(&library_, component_->getVlnv(), nullptr);
    view.setModel(&proxy);
    view.show();
    // The view must be on screen and laid out before row rectangles are read and mouse events
    // sent.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const QRect row = view.visualRect(proxy.index(0, 0));

    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
    // Aims below the single row, where there is no item to open, so the count must stay at 1.
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(row.center().x(), 300));

    QCOMPARE(top->opened, 1);
    QVERIFY(!view.isExpanded(proxy.index(0, 0)));
    QCOMPARE(view.objectName(), QString("ComponentTreeView"));
    QVERIFY(view.isHeaderHidden());
}

void tst_ComponentEditorTreeModel::contextMenuOffersActionsOfOpenableRows()
{
    PlainItem* closed = addTop("closed");
    PlainItem* openable = addTop("openable");
    openable->openable = true;
    model_->setRootItem(root_);
    ComponentEditorTreeProxyModel proxy(nullptr);
    proxy.setSourceModel(model_.data());
    ComponentTreeView view(&library_, component_->getVlnv(), nullptr);
    view.setModel(&proxy);
    // The fixed height keeps the point at y 290 inside the view but below its two rows.
    view.resize(200, 300);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));

    // The scoped pointers delete the menus, and no menu at all is made where there is no row.
    QScopedPointer<QMenu> none(view.createContextMenu(QPoint(10, 290)));
    QVERIFY(!none);
    QScopedPointer<QMenu> closedMenu(view.createContextMenu(view.visualRect(proxy.index(0, 0)).center()));
    // A row that cannot be opened still gets a menu, but an empty one, even though its item
    // returns an action.
    QVERIFY(closedMenu && closedMenu->actions().isEmpty());
    // Asking for the menu also makes the row under the point the current one.
    QCOMPARE(view.currentItem(), closed);
    QScopedPointer<QMenu> openMenu(view.createContextMenu(view.visualRect(proxy.index(1, 0)).center()));
    QCOMPARE(openMenu->actions(), QList<QAction*>({openable->action}));
}

QTEST_MAIN(tst_ComponentEditorTreeModel)
#include "tst_ComponentEditorTreeModel.moc"
