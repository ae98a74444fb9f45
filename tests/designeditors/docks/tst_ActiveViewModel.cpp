/*
 * Checks the table of active views against a design tab opened on the component "core", with a
 * fresh library, tab and dock editor set up before each test. A pick enters through the model's
 * setData(), becomes a command of the tab's edit provider and ends up in the design configuration,
 * so the tests read both the row and the stored configuration after it. In the other direction,
 * diagram signals, item renames and item deletions have to reach the rows. Rows are looked up by
 * instance name throughout, as their positions shift when instances come and go.
 */
#include "ConfigurationFixture.h"

#include "designeditors/diagramkit/TestBox.h"
#include "designeditors/diagramkit/TestDesignTab.h"
#include "designeditors/diagramkit/TestDiagram.h"

#include <common/IEditProvider.h>
#include <designeditors/docks/ActiveViewEditor.h>
#include <docmodel/common/ConfigurableElementValue.h>

#include <QComboBox>
#include <QSignalSpy>
#include <QtTest>

using namespace ConfigurationFixture;

// The active views of the configuration dock: the rows a design's instances give, picks recorded
// with undo, and the rows and view configurations following the diagram's instances.
class tst_ActiveViewModel : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void rowsAfterOpening();
    void pickIsRecordedAndStoredOnce();
    void undoAndRedoComeBackThroughTheModel();
    void placedInstanceTakesAnOnlyView_data();
    void placedInstanceTakesAnOnlyView();
    void renameKeepsTheInstanceValues_data();
    void renameKeepsTheInstanceValues();
    void removedInstanceComesBackWithItsView();
    void deletedItemLeavesTheConfiguration();
    void tableEnabledOnlyWithConfigurationAndUnlocked_data();
    void tableEnabledOnlyWithConfigurationAndUnlocked();
    void delegatePicksAmongTheComponentViews();

private:
    ActiveViewModel* model() { return editor_->model(); }
    QSharedPointer<DesignConfiguration> configuration() const { return tab_->diagram()->getDesignConfiguration(); }
    int rowOf(const QString& instanceName);
    QString viewOf(const QString& instanceName);
    ComponentItem* itemNamed(const QString& instanceName) const;
    int viewConfigurationsOf(const QString& instanceName) const;

    QScopedPointer<TestLibrary> library_;
    QScopedPointer<TestDesignTab> tab_;
    QScopedPointer<ActiveViewEditor> editor_;
};

// Builds from the bottom up: the library must be filled before the tab opens "core" from it, and
// the tab must hold a design before the editor reads its rows.
void tst_ActiveViewModel::init()
{
    library_.reset(new TestLibrary);
    writeCore(*library_);
    tab_.reset(new TestDesignTab(library_->handler()));
    QVERIFY(tab_->setDesign(component("core"), "A"));
    editor_.reset(new ActiveViewEditor(nullptr));
    editor_->setDesign(tab_.data());
}

// Tears down in the reverse order of init(), so that the editor goes before the tab it shows, and
// the tab before the library whose handler it was given.
void tst_ActiveViewModel::cleanup()
{
    editor_.reset();
    tab_.reset();
    library_.reset();
}

// Gives the first row whose name matches exactly, or -1 if none does. Look the row up again after
// a change rather than keeping the number.
int tst_ActiveViewModel::rowOf(const QString& instanceName)
{
    for (int row = 0; row < model()->rowCount(); ++row)
    {
        if (model()->index(row, 0).data().toString() == instanceName)
        {
            return row;
        }
    }
    return -1;
}

// An empty result does not prove that the instance has a row: for an unknown name the row is -1,
// and an invalid index also reads as an empty string. Check rowOf() or the row count too where the
// difference matters.
QString tst_ActiveViewModel::viewOf(const QString& instanceName)
{
    return model()->index(rowOf(instanceName), 1).data().toString();
}

ComponentItem* tst_ActiveViewModel::itemNamed(const QString& instanceName) const
{
    for (ComponentItem* item : tab_->getInstances())
    {
        if (item->name() == instanceName)
        {
            return item;
        }
    }
    return nullptr;
}

// Counts over the whole list, because a lookup by name returns one object and would hide a
// duplicate entry for the same instance.
int tst_ActiveViewModel::viewConfigurationsOf(const QString& instanceName) const
{
    int count = 0;
    for (const QSharedPointer<ViewConfiguration>& view : *configuration()->getViewConfigurations())
    {
        count += view->getInstanceName() == instanceName ? 1 : 0;
    }
    return count;
}

void tst_ActiveViewModel::rowsAfterOpening()
{
    QCOMPARE(model()->rowCount(), 3);
    QCOMPARE(model()->columnCount(), 2);
    QCOMPARE(model()->headerData(0, Qt::Horizontal).toString(), QString("Instance name"));
    QCOMPARE(model()->headerData(1, Qt::Horizontal).toString(), QString("Active view"));
    QVERIFY(!model()->headerData(0, Qt::Vertical).isValid());

    QCOMPARE(viewOf("alu_0"), QString("rtl"));
    QCOMPARE(viewOf("reg_0"), QString());
    // A view of an instance the design lacks is neither listed nor dropped.
    QCOMPARE(rowOf("gone_9"), -1);
    QCOMPARE(configuration()->getActiveView("gone_9"), QString("rtl"));
    QCOMPARE(model()->index(rowOf("alu_0"), 1).data(Qt::UserRole).toStringList(), QStringList({"rtl", "sim"}));
    // The library lacks the component of ghost_0: no views to offer.
    QCOMPARE(model()->index(rowOf("ghost_0"), 1).data(Qt::UserRole).toStringList(), QStringList());
    // The list of choices belongs to the view column; the name column answers this role with an
    // invalid variant, not with an empty list.
    QVERIFY(!model()->index(0, 0).data(Qt::UserRole).isValid());

    const QModelIndex name = model()->index(0, 0);
    const QModelIndex view = model()->index(0, 1);
    QCOMPARE(model()->flags(name), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(model()->flags(view), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QCOMPARE(model()->flags(QModelIndex()), Qt::NoItemFlags);
    QVERIFY(!model()->setData(name, "x"));
    // Both refusals matter: the first shows that the name column is read-only, the second that a
    // write to the view column must come with the edit role, which setData() uses by default.
    QVERIFY(!model()->setData(view, "x", Qt::DisplayRole));
}

void tst_ActiveViewModel::pickIsRecordedAndStoredOnce()
{
    QSignalSpy changed(editor_.data(), &ActiveViewEditor::contentChanged);
    const QModelIndex regView = model()->index(rowOf("reg_0"), 1);

    QVERIFY(model()->setData(regView, "rtl"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(viewOf("reg_0"), QString("rtl"));
    QCOMPARE(configuration()->getActiveView("reg_0"), QString("rtl"));
    QCOMPARE(viewConfigurationsOf("reg_0"), 1);

    // The same pick again is recorded again and still updates the one view configuration.
    QVERIFY(model()->setData(regView, "rtl"));
    QCOMPARE(viewConfigurationsOf("reg_0"), 1);
    // Two picks mean two commands. The first undo goes back to the value before the second pick,
    // which was "rtl" as well; the second goes back to no view. That nothing is left to undo shows
    // that no further command was recorded.
    tab_->getEditProvider()->undo();
    QCOMPARE(configuration()->getActiveView("reg_0"), QString("rtl"));
    tab_->getEditProvider()->undo();
    QCOMPARE(configuration()->getActiveView("reg_0"), QString());
    QVERIFY(!tab_->getEditProvider()->canUndo());
}

void tst_ActiveViewModel::undoAndRedoComeBackThroughTheModel()
{
    QVERIFY(model()->setData(model()->index(rowOf("alu_0"), 1), "sim"));
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("sim"));

    tab_->getEditProvider()->undo();
    QCOMPARE(viewOf("alu_0"), QString("rtl"));
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("rtl"));

    tab_->getEditProvider()->redo();
    QCOMPARE(viewOf("alu_0"), QString("sim"));
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("sim"));
    QCOMPARE(viewConfigurationsOf("alu_0"), 1);

    // Undoing a first pick back to no view adds no empty view configuration.
    QVERIFY(model()->setData(model()->index(rowOf("ghost_0"), 1), "x"));
    // Taken out of the configuration directly, so that the undo below finds no entry to update.
    // Restoring the empty view must not create one.
    configuration()->removeViewConfiguration("ghost_0");
    tab_->getEditProvider()->undo();
    QCOMPARE(viewOf("ghost_0"), QString());
    QCOMPARE(viewConfigurationsOf("ghost_0"), 0);
}

void tst_ActiveViewModel::placedInstanceTakesAnOnlyView_data()
{
    QTest::addColumn<QString>("componentName");
    QTest::addColumn<QString>("view");

    // The component "reg" has a single view, which leaves nothing to choose, so it is taken at
    // once. With the two views of "alu" the choice is left to the user and the row stays empty.
    QTest::newRow("one view") << "reg" << "rtl";
    QTest::newRow("two views") << "alu" << "";
}

void tst_ActiveViewModel::placedInstanceTakesAnOnlyView()
{
    QFETCH(QString, componentName);
    QFETCH(QString, view);
    auto instance = QSharedPointer<ComponentInstance>::create("new_0",
        QSharedPointer<ConfigurableVLNVReference>::create(component(componentName)));
    auto* box = new TestBox(instance, stored<Component>(*library_, component(componentName)));
    // The diagram takes over the box here, so the test does not delete it.
    tab_->diagram()->addItem(box);

    emit tab_->diagram()->componentInstantiated(box);
    // The same box is announced a second time on purpose. The row count must go from 3 to 4 and
    // not to 5, and the view must be stored once.
    emit tab_->diagram()->componentInstantiated(box);

    QCOMPARE(model()->rowCount(), 4);
    QCOMPARE(rowOf("new_0"), 3);
    QCOMPARE(viewOf("new_0"), view);
    QCOMPARE(configuration()->getActiveView("new_0"), view);
    // Without a chosen view there must be no entry at all, rather than one with an empty view.
    QCOMPARE(viewConfigurationsOf("new_0"), view.isEmpty() ? 0 : 1);
}

void tst_ActiveViewModel::renameKeepsTheInstanceValues_data()
{
    QTest::addColumn<QString>("newName");
    QTest::addColumn<bool>("valuesKept");

    QTest::newRow("free name") << "alu_main" << true;
    // Another view configuration carries the new name already: the instance's own is replaced.
    QTest::newRow("taken name") << "stale" << false;
}

void tst_ActiveViewModel::renameKeepsTheInstanceValues()
{
    QFETCH(QString, newName);
    QFETCH(bool, valuesKept);
    // Held for the identity check further down. The element value appended next lives in this
    // object, so it survives a rename only if the object itself is carried over.
    const QSharedPointer<ViewConfiguration> own = configuration()->getViewConfiguration("alu_0");
    own->getViewConfigurableElements()->append(QSharedPointer<ConfigurableElementValue>::create("8", "width"));
    // Uses a name that already has an entry. After the rename nothing may be left under "alu_0",
    // and under a free name exactly one entry may remain.
    configuration()->addViewConfiguration("alu_0", "sim");
    configuration()->addViewConfiguration("stale", "old");

    itemNamed("alu_0")->setName(newName);

    QCOMPARE(rowOf("alu_0"), -1);
    QCOMPARE(viewOf(newName), QString("rtl"));
    QCOMPARE(viewConfigurationsOf("alu_0"), 0);
    // Compares the pointers, not the contents: a new entry with the same view would lose the
    // "width" value and must not pass as the old one.
    QCOMPARE(configuration()->getViewConfiguration(newName) == own, valuesKept);
    if (valuesKept)
    {
        QCOMPARE(viewConfigurationsOf(newName), 1);
        QCOMPARE(own->getViewConfigurableElements()->size(), 1);
    }
    else
    {
        // With a taken name the entries are not merged: two carry it afterwards, and the lookup by
        // name gives an object other than the instance's own.
        QCOMPARE(viewConfigurationsOf(newName), 2);
    }
}

void tst_ActiveViewModel::removedInstanceComesBackWithItsView()
{
    ComponentItem* alu = itemNamed("alu_0");
    // Keeping this reference means the object outlives its removal from the configuration, so the
    // later comparison cannot match a new object that happens to get the same address.
    const QSharedPointer<ViewConfiguration> own = configuration()->getViewConfiguration("alu_0");
    own->getViewConfigurableElements()->append(QSharedPointer<ConfigurableElementValue>::create("8", "width"));

    // The signal alone plays the removal. The item stays alive, as it would in the hands of an
    // undo command, and can be announced again below.
    emit tab_->diagram()->componentInstanceRemoved(alu);
    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(rowOf("alu_0"), -1);
    QCOMPARE(viewConfigurationsOf("alu_0"), 0);

    // The undo of the deletion brings the same item back.
    emit tab_->diagram()->componentInstantiated(alu);
    QCOMPARE(viewOf("alu_0"), QString("rtl"));
    QCOMPARE(configuration()->getViewConfiguration("alu_0"), own);
    QCOMPARE(own->getViewConfigurableElements()->size(), 1);

    // Once back, it is followed again.
    alu->setName("alu_1");
    QCOMPARE(viewOf("alu_1"), QString("rtl"));
}

void tst_ActiveViewModel::deletedItemLeavesTheConfiguration()
{
    ComponentItem* alu = itemNamed("alu_0");
    // No removal signal is sent by the test here, so the model has to notice the destruction
    // itself and drop the row without touching the dead item.
    delete alu;

    QCOMPARE(model()->rowCount(), 2);
    QCOMPARE(rowOf("alu_0"), -1);
    // The scene went, not the instance: its view stays.
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("rtl"));
    // The remaining rows must still be paired with their own components: reg_0 offers "rtl" alone,
    // whereas the list of the deleted alu_0 would also hold "sim".
    QCOMPARE(model()->index(rowOf("reg_0"), 1).data(Qt::UserRole).toStringList(), QStringList({"rtl"}));

    // Reloading the tab replaces the rows and deletes the old items without a trace.
    QVERIFY(tab_->setDesign(component("core"), "B"));
    editor_->setDesign(tab_.data());
    QCOMPARE(model()->rowCount(), 3);
    // An "rtl" here would be left over from the configuration of view "A".
    QCOMPARE(viewOf("alu_0"), QString());
}

void tst_ActiveViewModel::tableEnabledOnlyWithConfigurationAndUnlocked_data()
{
    QTest::addColumn<bool>("withConfiguration");
    QTest::addColumn<bool>("locked");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("rows");

    // The row count sets the two disabled cases apart: a lock keeps the three rows readable, while
    // a missing configuration empties the table.
    QTest::newRow("configuration, unlocked") << true << false << true << 3;
    QTest::newRow("configuration, locked") << true << true << false << 3;
    QTest::newRow("no configuration") << false << false << false << 0;
}

void tst_ActiveViewModel::tableEnabledOnlyWithConfigurationAndUnlocked()
{
    QFETCH(bool, withConfiguration);
    QFETCH(bool, locked);
    if (!withConfiguration)
    {
        // Opens the same component and design again with a null configuration, so the
        // configuration is the one thing that differs from init().
        QVERIFY(tab_->open(stored<Component>(*library_, component("core")), "A",
            stored<Design>(*library_, design("core.design")), QSharedPointer<DesignConfiguration>()));
    }
    tab_->setProtection(locked);

    editor_->setDesign(tab_.data());

    QTEST(editor_->view()->isEnabled(), "enabled");
    QTEST(model()->rowCount(), "rows");
    QCOMPARE(model()->hasConfiguration(), withConfiguration);

    // A null tab is a valid argument and must leave the editor empty and disabled, whichever state
    // it was in before.
    editor_->setDesign(nullptr);
    QVERIFY(!editor_->view()->isEnabled());
    QCOMPARE(model()->rowCount(), 0);
}

void tst_ActiveViewModel::delegatePicksAmongTheComponentViews()
{
    QTableView* view = editor_->view();
    QModelIndex aluView = view->model()->index(rowOf("alu_0"), 1);
    QStyleOptionViewItem option;
    // The delegate is driven by hand in the order a view uses: create the editor, fill it from the
    // index, write it back. The scoped pointer deletes the box before the viewport, its parent,
    // goes.
    QScopedPointer<QWidget> editor(view->itemDelegate()->createEditor(view->viewport(), option, aluView));
    auto* box = qobject_cast<QComboBox*>(editor.data());
    QVERIFY(box);
    QVERIFY(!box->isEditable());

    view->itemDelegate()->setEditorData(box, aluView);
    QCOMPARE(box->count(), 2);
    QCOMPARE(box->currentText(), QString("rtl"));

    box->setCurrentText("sim");
    view->itemDelegate()->setModelData(box, view->model(), aluView);
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("sim"));

    // A view the component does not offer is shown unselected; committing the box left so keeps
    // the view, and picking a view of the component then stores it.
    configuration()->getViewConfiguration("alu_0")->setViewReference("gone");
    model()->setActiveView("alu_0", "gone");
    // A plain QModelIndex is not meant to be kept across model changes, so it is fetched again.
    aluView = view->model()->index(rowOf("alu_0"), 1);
    view->itemDelegate()->setEditorData(box, aluView);
    QCOMPARE(box->currentIndex(), -1);
    // With no current entry, the text of a box that is not editable is empty. Writing that back
    // would wipe the stored "gone", so the commit must leave the model alone.
    view->itemDelegate()->setModelData(box, view->model(), aluView);
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("gone"));
    box->setCurrentText("rtl");
    view->itemDelegate()->setModelData(box, view->model(), aluView);
    QCOMPARE(configuration()->getActiveView("alu_0"), QString("rtl"));
}

// The moc include has to follow the class, since a class with Q_OBJECT defined in a source file
// gets its meta-object code from there.
QTEST_MAIN(tst_ActiveViewModel)
#include "tst_ActiveViewModel.moc"
