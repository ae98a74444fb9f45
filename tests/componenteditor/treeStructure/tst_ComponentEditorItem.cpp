/*
 * Tests the base class of the component editor's tree items through a subclass that logs the calls
 * it receives and makes counting pages. A small tree of root, top item and added children is
 * connected to a real tree model, so an action on one item can be followed through the shared log,
 * the model's signals and the state of the pages. It also covers who owns a page when a slot
 * widget displays it: the item does, and the slot merely borrows it.
 */
#include <componenteditor/ComponentEditorGroupSlot.h>
#include <componenteditor/ItemEditor.h>
#include <componenteditor/treeStructure/ComponentEditorItem.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <docmodel/component/Component.h>

#include <QApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QtTest>

namespace
{
class CountingPage : public ItemEditor
{
public:
    explicit CountingPage(QSharedPointer<Component> component) : ItemEditor(component, nullptr) {}
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

// An item whose validity, graphics calls and page the test watches.
class WatchedItem : public ComponentEditorItem
{
public:
    WatchedItem(const QString& name, ComponentEditorTreeModel* model, QSharedPointer<Component> component,
        ComponentEditorItem* parent, QStringList* log) :
        ComponentEditorItem(model, nullptr, component, parent), name_(name), log_(log)
    {
    }

    QString text() const override { return name_; }
    QString getTooltip() const override { return name_; }
    // Logs before asking the base class, so the log shows the order of the visit. When the flag is
    // false the base class is not called and the children are not asked.
    bool isValid() const override
    {
        log_->append("valid? " + name_);
        return valid && ComponentEditorItem::isValid();
    }
    ItemEditor* editor() override
    {
        // The page is made on the first request and connected once; later calls return the same
        // page and leave pagesMade at 1.
        if (!editor_)
        {
            editor_ = new CountingPage(component_);
            connectPage(editor_);
            ++pagesMade;
        }
        return editor_;
    }
    void updateGraphics() override
    {
        // An override cursor is set while the application shows a wait cursor, so the suffix
        // records whether the update ran under it.
        log_->append("update " + name_ + (QApplication::overrideCursor() ? " waiting" : ""));
    }
    // The parent's child count tells whether this item was still in the list when its graphics
    // were dropped.
    void removeGraphicsItem() override { log_->append("remove " + name_ + " of " + QString::number(parent_->childCount())); }

    WatchedItem* addChild(const QString& name)
    {
        // The parent's list owns the child and the returned pointer is for the test's use. The
        // model is not told about the new row.
        auto added = new WatchedItem(name, model_, component_, this, log_);
        childItems_.append(QSharedPointer<ComponentEditorItem>(added));
        return added;
    }
    bool locked() const { return locked_; }
    // Needs an earlier call of editor(), since editor_ is used without a check.
    void changePage() { emit editor_->contentChanged(); }
    void changeGraphics() { onGraphicsChanged(); }

    bool valid = true;
    int pagesMade = 0;

private:
    QString name_;
    QStringList* log_;
};

// Members are constructed in the order of their declaration, so component, log and model exist by
// the time the root and the top item take them. The root owns top; the pointer here just gives
// quick access.
struct Tree
{
    Tree() : model(nullptr), root(new ComponentEditorRootItem(nullptr, component, &model))
    {
        top = new WatchedItem("top", &model, component, root.data(), &log);
        root->addChildItem(QSharedPointer<ComponentEditorItem>(top));
        model.setRootItem(root);
    }

    QSharedPointer<Component> component = QSharedPointer<Component>::create();
    QStringList log;
    ComponentEditorTreeModel model;
    QSharedPointer<ComponentEditorRootItem> root;
    WatchedItem* top;
};
}

class tst_ComponentEditorItem : public QObject
{
    Q_OBJECT

private slots:
    void locksWithoutMakingPages();
    void childOutOfRangeIsNull();
    void validityStopsAtTheFirstInvalidChild();
    void pageChangeRepaintsParentSelfAndChildren();
    void pageConnectionsAreUnique();
    void graphicsChangeUpdatesUnderTheWaitCursor();
    void removedChildDropsItsGraphicsFirst();
    void movesKeepOutOfRangeSources();
    void pageIsDeletedOnceWithItsItem();
    void slotShowsWithoutOwning();
};

void tst_ComponentEditorItem::locksWithoutMakingPages()
{
    Tree tree;
    WatchedItem* child = tree.top->addChild("child");
    // New items start out locked.
    QVERIFY(tree.top->locked() && child->locked());

    // A page made while its item is locked comes up disabled.
    QVERIFY(tree.top->editor()->isEnabled() == false);
    tree.model.setLocked(false);
    // Unlocking goes down to the child without making a page for it. The page made later takes
    // over the state its item has by then.
    QCOMPARE(child->pagesMade, 0);
    QVERIFY(!child->locked());
    QVERIFY(tree.top->editor()->isEnabled());
    QVERIFY(child->editor()->isEnabled());

    tree.top->refreshEditor();
    QCOMPARE(static_cast<CountingPage*>(tree.top->editor())->refreshes, 1);
    tree.model.setLocked(true);
    // Pages that already exist must follow when the model is locked again.
    QVERIFY(!child->editor()->isEnabled());
}

void tst_ComponentEditorItem::childOutOfRangeIsNull()
{
    Tree tree;
    tree.top->addChild("only");
    QVERIFY(tree.top->child(0));
    QVERIFY(!tree.top->child(1));
    QVERIFY(!tree.top->child(-1));
    // An item is not among its own children, so the search finds nothing.
    QCOMPARE(tree.top->indexOf(tree.top), -1);
}

void tst_ComponentEditorItem::validityStopsAtTheFirstInvalidChild()
{
    Tree tree;
    tree.top->addChild("first");
    tree.top->addChild("second")->valid = false;
    tree.top->addChild("third");

    QVERIFY(!tree.top->isValid());
    // The search ends at second, so third never appears in the log.
    QCOMPARE(tree.log, QStringList({"valid? top", "valid? first", "valid? second"}));
    // An item without children is valid. The temporary tree lives until the end of the full
    // expression, so top is still there when isValid runs.
    QVERIFY(QSharedPointer<Tree>::create()->top->isValid());
}

void tst_ComponentEditorItem::pageChangeRepaintsParentSelfAndChildren()
{
    Tree tree;
    WatchedItem* middle = tree.top->addChild("middle");
    WatchedItem* third = middle->addChild("third");
    third->addChild("a");
    third->addChild("b");
    // The page must exist before changePage emits its signal.
    third->editor();
    QSignalSpy repainted(&tree.model, &QAbstractItemModel::dataChanged);
    QSignalSpy changed(&tree.model, &ComponentEditorTreeModel::contentChanged);

    third->changePage();

    QStringList rows;
    for (const QList<QVariant>& arguments : repainted)
    {
        // The first argument of dataChanged is the top left index, whose display text names the
        // repainted row.
        rows.append(arguments.first().toModelIndex().data().toString());
    }
    // The parent comes first, then the item and its children. The grandparent top is not
    // repainted.
    QCOMPARE(rows, QStringList({"middle", "third", "a", "b"}));
    QCOMPARE(changed.count(), 0);
}

void tst_ComponentEditorItem::pageConnectionsAreUnique()
{
    Tree tree;
    ItemEditor* page = tree.top->editor();
    // If asking again for the page connected it a second time, the counts below would be 2.
    QCOMPARE(tree.top->editor(), page);
    QSignalSpy repainted(&tree.model, &QAbstractItemModel::dataChanged);
    QSignalSpy help(&tree.model, &ComponentEditorTreeModel::helpUrlRequested);

    tree.top->changePage();
    emit page->helpUrlRequested("componenteditor/general.html");

    // The top row's parent is the root, which has no row.
    QCOMPARE(repainted.count(), 1);
    QCOMPARE(help.count(), 1);
    QCOMPARE(tree.top->pagesMade, 1);
}

void tst_ComponentEditorItem::graphicsChangeUpdatesUnderTheWaitCursor()
{
    Tree tree;
    tree.top->addChild("a");
    tree.top->addChild("b");

    tree.top->changeGraphics();

    // Children are updated before the item itself, all under the wait cursor, which must be gone
    // afterwards.
    QCOMPARE(tree.log, QStringList({"update a waiting", "update b waiting", "update top waiting"}));
    QVERIFY(!QApplication::overrideCursor());
}

void tst_ComponentEditorItem::removedChildDropsItsGraphicsFirst()
{
    Tree tree;
    tree.top->addChild("a");
    tree.top->addChild("b");

    // With two children the rows are 0 and 1, so neither call may touch the tree or its graphics.
    tree.top->removeChildItem(2);
    tree.top->removeChildItem(-1);
    QVERIFY(tree.log.isEmpty());
    tree.top->removeChildItem(0);

    // The text "of 2" shows that the child was still in the list when its graphics were removed.
    QCOMPARE(tree.log, QStringList({"remove a of 2"}));
    QCOMPARE(tree.top->childCount(), 1);
    QCOMPARE(tree.top->child(0)->text(), QString("b"));
}

void tst_ComponentEditorItem::movesKeepOutOfRangeSources()
{
    Tree tree;
    for (const QString& name : {"a", "b", "c"})
    {
        tree.top->addChild(name);
    }
    // Row 3 is past the end of three children, so the order stays abc. The next move takes a from
    // row 0 to row 2, giving bca.
    tree.top->moveChildItem(3, 0);
    tree.top->moveChildItem(0, 2);
    QCOMPARE(tree.top->child(0)->text() + tree.top->child(1)->text() + tree.top->child(2)->text(), QString("bca"));
}

void tst_ComponentEditorItem::pageIsDeletedOnceWithItsItem()
{
    QPointer<ItemEditor> page;
    QPointer<ItemEditor> childPage;
    {
        Tree tree;
        WatchedItem* child = tree.top->addChild("child");
        page = tree.top->editor();
        childPage = child->editor();
        // The slot is declared after the tree and so goes first. As the page's parent widget it
        // would delete the page with itself unless it let go, and the item would then delete it a
        // second time.
        ComponentEditorGroupSlot slot(nullptr);
        slot.setWidget(page);
        QCOMPARE(page->parentWidget(), &slot);
    }
    // QPointer becomes null when its object is deleted, so both pages are gone, including the one
    // that was never put in a slot.
    QVERIFY(!page);
    QVERIFY(!childPage);
}

void tst_ComponentEditorItem::slotShowsWithoutOwning()
{
    Tree tree;
    ItemEditor* first = tree.top->editor();
    ItemEditor* second = tree.top->addChild("second")->editor();
    QWidget window;
    auto slot = new ComponentEditorGroupSlot(&window);
    // A child widget counts as visible only while its window is shown, so the checks below need
    // this.
    window.show();

    slot->setWidget(first);
    // Setting the same page twice must not hide it or detach it.
    slot->setWidget(first);
    QVERIFY(first->isVisible());
    slot->setWidget(second);
    QVERIFY(!first->isVisible());
    QVERIFY(!first->parentWidget());
    QCOMPARE(slot->getWidget(), second);

    // The page has to outlive the slot, since its item still owns it.
    delete slot;
    QVERIFY(!second->parentWidget());
    QVERIFY(!second->isVisible());
}

QTEST_MAIN(tst_ComponentEditorItem)
#include "tst_ComponentEditorItem.moc"
