/*
 * Checks a dialog that shows a component hierarchy as a tree and lets a view be chosen per
 * instance. Each test writes a small library with writeSoc, opens the dialog on what is stored
 * there, changes item texts or clicks buttons, and compares the tree, the button states and the
 * stored view overrides. The fixture keeps the library and the dialog as members: init makes a new
 * library, and cleanup destroys the dialog before it. Scripted message answers are shared state
 * too, so they are reset before each test.
 */
#include "ConfigurationFixture.h"

#include "support/ScriptedUserDialogs.h"

#include <designeditors/docks/ViewConfigurer.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QDir>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyledItemDelegate>
#include <QTreeWidget>
#include <QtTest>

using namespace ConfigurationFixture;

namespace
{
const QString HIER_ICON = ":/icons/common/graphics/hier-hw-component.png";
const QString PLAIN_ICON = ":/icons/common/graphics/hw-component.png";

bool hasIcon(const QTreeWidgetItem* item, const QString& path)
{
    // QIcon has no equality operator, so both icons are rendered at the same size and compared as
    // images.
    return item->icon(0).pixmap(16).toImage() == QIcon(path).pixmap(16).toImage();
}

// One line per item: indentation by depth, instance, view, and "!" for a red view.
void outline(const QTreeWidgetItem* item, int depth, QStringList& lines)
{
    // An item at depth 2 gets four spaces, as in "    reg_s rtl"; a red view ends in " !", as in "
    // ghost_0 rtl !".
    lines.append(QString(depth * 2, ' ') + item->text(1) + " " + item->text(2)
        + (item->foreground(2).color() == Qt::red ? " !" : ""));
    for (int i = 0; i < item->childCount(); ++i)
    {
        outline(item->child(i), depth + 1, lines);
    }
}
}

// The view configurer: the instance tree below the top component with the views of each
// hierarchy level, view overrides saved by instance uuid, cycles and missing views blocking Save.
class tst_ViewConfigurer : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void treeShowsTheHierarchy();
    void cycleIsShownAndBlocksSaving();
    void cycleWithStoredOverridesEnds_data();
    void cycleWithStoredOverridesEnds();
    void changedViewRebuildsTheSubtree_data();
    void changedViewRebuildsTheSubtree();
    void savedOverridesReopen();
    void instanceWithoutUuidIsNeverKeyed();
    void clearWritesAndStaysOpen();
    void closeWritesNothing();
    void failedWriteIsReportedAndKeepsTheDialogOpen_data();
    void failedWriteIsReportedAndKeepsTheDialogOpen();
    void componentTabChoosesTheTopView();
    void delegateEditsTheViewColumn();

private:
    // The top component chip: its view "top" leads to chip.design, whose instance sub_0 has the
    // hierarchical view "structure" of its own.
    void writeSoc(bool withLoop);
    ViewConfigurer* openConfigurer();
    // Looks the tree up in the current dialog on each call, so it stays right after openConfigurer
    // has replaced the dialog. Item pointers taken from the earlier tree do not.
    QTreeWidget* tree() const { return configurer_->findChild<QTreeWidget*>(); }
    QStringList treeOutline() const;
    QTreeWidgetItem* itemNamed(const QString& instanceName) const;
    QPushButton* button(const QString& text) const;
    QSharedPointer<DesignConfiguration> storedConfiguration() const;

    // Declared before the dialog, and so destroyed after it, because the dialog is given this
    // library's handler.
    QScopedPointer<TestLibrary> library_;
    QScopedPointer<ViewConfigurer> configurer_;
};

void tst_ViewConfigurer::init()
{
    ScriptedUserDialogs::current().reset();
    library_.reset(new TestLibrary);
}

void tst_ViewConfigurer::cleanup()
{
    // An answer left in the queue means that an expected message was never requested.
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 0);
    // The dialog goes first, as it was constructed with the handler of the library released next.
    configurer_.reset();
    library_.reset();
}

void tst_ViewConfigurer::writeSoc(bool withLoop)
{
    library_->add(makeComponent("reg", {"rtl"}));
    library_->add(makeComponent("alu", {"rtl", "sim"}));
    library_->add(makeDesign("sub.design", {{"reg_s", "reg", "uuid-reg-s"}, {"alu_s", "alu", "uuid-alu-s"}}));
    // The sub-design's own configuration picks sim for alu_s; tests that override it with rtl can
    // thereby tell an override from the configured view.
    library_->add(makeConfiguration("sub.designcfg", "sub.design", {{"reg_s", "rtl"}, {"alu_s", "sim"}}));
    // The three views of sub cover the cases: flat has no hierarchy, structure reaches the design
    // through a configuration, and direct names the design itself.
    library_->add(makeComponent("sub", {"flat"},
        {{"structure", configuration("sub.designcfg")}, {"direct", design("sub.design")}}));

    // No component called ghost is ever added, and the extra true marks draft_0 as a draft. The
    // order matters: one test takes reg_0 by its index 1, another finds alu_0 at row 3 once the
    // draft is left out.
    QList<Instance> instances{{"sub_0", "sub", "uuid-sub"}, {"reg_0", "reg", "uuid-reg"},
        {"ghost_0", "ghost", "uuid-ghost"}, {"draft_0", "reg", "uuid-draft", true}, {"alu_0", "alu", "uuid-alu"}};
    QList<QPair<QString, QString>> views{{"sub_0", "structure"}, {"reg_0", "rtl"}, {"ghost_0", "rtl"},
        {"alu_0", "rtl"}};
    if (withLoop)
    {
        // An instance of chip inside chip's own design closes the cycle.
        instances.append(Instance{"loop_0", "chip", "uuid-loop"});
        views.append(qMakePair(QString("loop_0"), QString("top")));
    }
    library_->add(makeDesign("chip.design", instances));
    library_->add(makeConfiguration("chip.designcfg", "chip.design", views));
    library_->add(makeComponent("chip", {}, {{"top", configuration("chip.designcfg")}}));
}

ViewConfigurer* tst_ViewConfigurer::openConfigurer()
{
    // Component, design and configuration are fetched from the library again on each call, so a
    // reopened dialog starts from what was last written. The previous dialog is deleted along with
    // its tree items.
    configurer_.reset(new ViewConfigurer(stored<Component>(*library_, component("chip")),
        stored<Design>(*library_, design("chip.design")), storedConfiguration(), library_->handler(), "top"));
    return configurer_.data();
}

QStringList tst_ViewConfigurer::treeOutline() const
{
    QStringList lines;
    for (int i = 0; i < tree()->topLevelItemCount(); ++i)
    {
        outline(tree()->topLevelItem(i), 0, lines);
    }
    return lines;
}

QTreeWidgetItem* tst_ViewConfigurer::itemNamed(const QString& instanceName) const
{
    // Searches column 1, the instance name, through the whole tree. With several matches the first
    // is returned, with none a null pointer.
    const QList<QTreeWidgetItem*> found = tree()->findItems(instanceName, Qt::MatchExactly | Qt::MatchRecursive, 1);
    return found.value(0);
}

QPushButton* tst_ViewConfigurer::button(const QString& text) const
{
    for (QPushButton* candidate : configurer_->findChildren<QPushButton*>())
    {
        if (candidate->text() == text)
        {
            return candidate;
        }
    }
    // A null result lets a test check that a button exists; tests that click do so without
    // checking, so the text must match exactly.
    return nullptr;
}

QSharedPointer<DesignConfiguration> tst_ViewConfigurer::storedConfiguration() const
{
    return stored<DesignConfiguration>(*library_, configuration("chip.designcfg"));
}

void tst_ViewConfigurer::treeShowsTheHierarchy()
{
    writeSoc(false);
    openConfigurer();

    QCOMPARE(configurer_->windowTitle(), QString("Configure view overrides"));
    QCOMPARE(tree()->columnCount(), 4);
    QVERIFY(tree()->isColumnHidden(3));
    QCOMPARE(tree()->headerItem()->text(2), QString("View"));
    // Drafts are left out; the sub-design's views come from its own configuration; the missing
    // component's view is red and has nothing below it.
    QCOMPARE(treeOutline(), QStringList({"chip top", "  sub_0 structure", "    reg_s rtl", "    alu_s sim",
        "  reg_0 rtl", "  ghost_0 rtl !", "  alu_0 rtl"}));

    QTreeWidgetItem* top = tree()->topLevelItem(0);
    QCOMPARE(top->text(0), QString("acme:ip:chip:1.0"));
    // The top view is fixed when the dialog is opened with a design and configuration, unlike in
    // componentTabChoosesTheTopView.
    QVERIFY(!(top->flags() & Qt::ItemIsEditable));
    QVERIFY(hasIcon(top, HIER_ICON));
    QVERIFY(hasIcon(itemNamed("sub_0"), HIER_ICON));
    QVERIFY(hasIcon(itemNamed("reg_0"), PLAIN_ICON));
    // The hidden fourth column carries the instance uuid, the key under which overrides are saved.
    QCOMPARE(itemNamed("sub_0")->text(3), QString("uuid-sub"));
    QCOMPARE(itemNamed("reg_s")->flags(), Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled);
    QVERIFY(itemNamed("sub_0")->isExpanded());

    QVERIFY(button("Save")->isEnabled());
    // Nothing has been stored yet, so there is nothing to clear.
    QVERIFY(!button("Clear")->isEnabled());
    QVERIFY(button("Close"));
    QVERIFY(configurer_->minimumSize() == QSize(600, 400));
}

void tst_ViewConfigurer::cycleIsShownAndBlocksSaving()
{
    writeSoc(true);
    openConfigurer();

    QTreeWidgetItem* loop = itemNamed("loop_0");
    QCOMPARE(loop->text(2), QString("Cyclic instantiation"));
    for (int column = 0; column < 3; ++column)
    {
        QCOMPARE(loop->foreground(column).color(), QColor(Qt::red));
    }
    // The editable flag is missing, so no other view can be picked on the cyclic item.
    QCOMPARE(loop->flags(), Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    QCOMPARE(loop->childCount(), 0);
    QVERIFY(!button("Save")->isEnabled());
    // The component is no cycle where it is not below itself.
    QCOMPARE(itemNamed("reg_s")->text(2), QString("rtl"));
}

void tst_ViewConfigurer::cycleWithStoredOverridesEnds_data()
{
    // Tells whether the cycle runs through sub_0 and back_0, or directly from chip to loop_0.
    QTest::addColumn<bool>("throughSub");
    QTest::addColumn<QStringList>("overrides");
    QTest::addColumn<QString>("cyclic");

    // Each override is written as uuid=view and split apart in the test.
    QTest::newRow("top below itself, its view overridden") << false << QStringList {"uuid-loop=top"} << "loop_0";
    QTest::newRow("top below its sub-design, without overrides") << true << QStringList {} << "back_0";
    QTest::newRow("top below its sub-design, both views overridden") << true
        << QStringList {"uuid-sub=structure", "uuid-back=top"} << "back_0";
}

// The overrides name the same instances again below a cycle; the cycle ends the branch all the
// same, shown as such.
void tst_ViewConfigurer::cycleWithStoredOverridesEnds()
{
    QFETCH(bool, throughSub);
    QFETCH(QStringList, overrides);
    QFETCH(QString, cyclic);
    // Exactly one cycle exists per row: loop_0 in chip's design, or back_0 added to the sub-design
    // below.
    writeSoc(!throughSub);
    if (throughSub)
    {
        QSharedPointer<Design> sub = stored<Design>(*library_, design("sub.design"));
        auto back = QSharedPointer<ComponentInstance>::create("back_0",
            QSharedPointer<ConfigurableVLNVReference>::create(component("chip")));
        back->setUuid("uuid-back");
        sub->getComponentInstances()->append(back);
        QVERIFY(library_->handler()->writeModelToFile(sub));
        QSharedPointer<DesignConfiguration> subConfiguration =
            stored<DesignConfiguration>(*library_, configuration("sub.designcfg"));
        // The added instance also needs a view in the sub-design's configuration, since that is
        // where its view comes from when a row has no overrides.
        subConfiguration->addViewConfiguration("back_0", "top");
        QVERIFY(library_->handler()->writeModelToFile(subConfiguration));
    }
    QMap<QString, QString> overrideMap;
    for (const QString& entry : overrides)
    {
        // For "uuid-loop=top" the first section gives the key uuid-loop and the rest gives the
        // view top.
        overrideMap.insert(entry.section('=', 0, 0), entry.section('=', 1));
    }
    QSharedPointer<DesignConfiguration> top = storedConfiguration();
    top->setCorvenaViewOverrides(overrideMap);
    QVERIFY(library_->handler()->writeModelToFile(top));

    openConfigurer();

    QTreeWidgetItem* loop = itemNamed(cyclic);
    QVERIFY(loop);
    QCOMPARE(loop->text(2), QString("Cyclic instantiation"));
    QCOMPARE(loop->foreground(2).color(), QColor(Qt::red));
    QCOMPARE(loop->childCount(), 0);
    // A single match shows that the branch was not unrolled for another round before it stopped.
    QCOMPARE(tree()->findItems(cyclic, Qt::MatchExactly | Qt::MatchRecursive, 1).size(), 1);
    QVERIFY(!button("Save")->isEnabled());
}

void tst_ViewConfigurer::changedViewRebuildsTheSubtree_data()
{
    QTest::addColumn<QString>("view");
    QTest::addColumn<int>("children");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("saveEnabled");

    QTest::newRow("plain view") << "flat" << 0 << false << true;
    QTest::newRow("hierarchical view") << "structure" << 2 << false << true;
    // A view naming the design directly has no configuration to take views from.
    QTest::newRow("design named directly") << "direct" << 0 << false << true;
    // Only this row disables Save. The next one is red as well, but it still names a view and so
    // may be saved.
    QTest::newRow("no view") << "No view selected" << 0 << true << false;
    QTest::newRow("view the component lacks") << "gone" << 0 << true << true;
}

void tst_ViewConfigurer::changedViewRebuildsTheSubtree()
{
    QFETCH(QString, view);
    writeSoc(false);
    openConfigurer();
    QTreeWidgetItem* sub = itemNamed("sub_0");

    // Setting the text stands in for an edit by the user. The checks follow at once, so the
    // subtree has to be rebuilt before setText returns.
    sub->setText(2, view);

    QTEST(sub->childCount(), "children");
    QTEST(sub->foreground(2).color() == Qt::red, "red");
    QTEST(button("Save")->isEnabled(), "saveEnabled");
    QFETCH(int, children);
    // The icon follows the children actually shown: "direct" names a design but lists none, so it
    // gets the plain icon.
    QVERIFY(hasIcon(sub, children > 0 ? HIER_ICON : PLAIN_ICON));
}

void tst_ViewConfigurer::savedOverridesReopen()
{
    writeSoc(false);
    openConfigurer();
    // Changes alu_s from the configured sim to rtl, the one entry in the expected map that differs
    // from the configurations.
    itemNamed("alu_s")->setText(2, "rtl");
    QSignalSpy accepted(configurer_.data(), &QDialog::accepted);

    button("Save")->click();

    QCOMPARE(accepted.count(), 1);
    // Every listed descendant, also where the view is the configuration's own.
    const QMap<QString, QString> expected{{"uuid-sub", "structure"}, {"uuid-reg", "rtl"}, {"uuid-ghost", "rtl"},
        {"uuid-alu", "rtl"}, {"uuid-reg-s", "rtl"}, {"uuid-alu-s", "rtl"}};
    QCOMPARE(storedConfiguration()->getCorvenaViewOverrides(), expected);

    openConfigurer();
    QCOMPARE(itemNamed("alu_s")->text(2), QString("rtl"));
    QVERIFY(button("Clear")->isEnabled());
}

void tst_ViewConfigurer::instanceWithoutUuidIsNeverKeyed()
{
    writeSoc(false);
    QSharedPointer<Design> chip = stored<Design>(*library_, design("chip.design"));
    // Index 1 is reg_0, which now has no uuid. It must still show rtl from the configuration and
    // not pick up a stored override.
    chip->getComponentInstances()->at(1)->setUuid(QString());
    QVERIFY(library_->handler()->writeModelToFile(chip));
    // Overrides as another tool may leave them: one keyed by an empty ID.
    QSharedPointer<DesignConfiguration> configuration = storedConfiguration();
    configuration->setCorvenaViewOverrides({{"", "flat"}, {"uuid-sub", "flat"}});
    QVERIFY(library_->handler()->writeModelToFile(configuration));

    openConfigurer();

    QCOMPARE(tree()->topLevelItem(0)->text(2), QString("top"));
    QCOMPARE(itemNamed("reg_0")->text(2), QString("rtl"));
    QCOMPARE(itemNamed("sub_0")->text(2), QString("flat"));
    // The override moved sub_0 from structure to flat, which has no hierarchy, so its two children
    // are gone.
    QCOMPARE(itemNamed("sub_0")->childCount(), 0);

    button("Save")->click();
    const QMap<QString, QString> saved = storedConfiguration()->getCorvenaViewOverrides();
    QVERIFY(!saved.contains(QString()));
    QCOMPARE(saved.value("uuid-sub"), QString("flat"));
}

void tst_ViewConfigurer::clearWritesAndStaysOpen()
{
    writeSoc(false);
    QSharedPointer<DesignConfiguration> configuration = storedConfiguration();
    configuration->setCorvenaViewOverrides({{"uuid-alu-s", "rtl"}});
    QVERIFY(library_->handler()->writeModelToFile(configuration));
    openConfigurer();
    // Confirms that the override is in effect before it is cleared; without it alu_s would show
    // sim.
    QCOMPARE(itemNamed("alu_s")->text(2), QString("rtl"));
    QSignalSpy finished(configurer_.data(), &QDialog::finished);

    button("Clear")->click();

    // Clear writes the configuration at once but must neither accept nor reject the dialog.
    QCOMPARE(finished.count(), 0);
    QVERIFY(storedConfiguration()->getCorvenaViewOverrides().isEmpty());
    // With the override gone, the view falls back to the one in the sub-design's configuration.
    QCOMPARE(itemNamed("alu_s")->text(2), QString("sim"));
    QVERIFY(!button("Clear")->isEnabled());
    QVERIFY(button("Save")->isEnabled());
}

void tst_ViewConfigurer::closeWritesNothing()
{
    writeSoc(false);
    openConfigurer();
    // An unsaved edit, so that an empty override map afterwards proves that Close discarded it.
    itemNamed("alu_s")->setText(2, "rtl");
    QSignalSpy rejected(configurer_.data(), &QDialog::rejected);

    button("Close")->click();

    QCOMPARE(rejected.count(), 1);
    QVERIFY(storedConfiguration()->getCorvenaViewOverrides().isEmpty());
}

void tst_ViewConfigurer::failedWriteIsReportedAndKeepsTheDialogOpen_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("save") << "Save";
    QTest::newRow("clear") << "Clear";
}

void tst_ViewConfigurer::failedWriteIsReportedAndKeepsTheDialogOpen()
{
    QFETCH(QString, action);
    writeSoc(false);
    QSharedPointer<DesignConfiguration> configuration = storedConfiguration();
    configuration->setCorvenaViewOverrides({{"uuid-alu-s", "rtl"}});
    QVERIFY(library_->handler()->writeModelToFile(configuration));
    openConfigurer();
    // A folder in the configuration file's place.
    const QString path = library_->handler()->getPath(configuration->getVlnv());
    // The file is removed only after the dialog has opened. A directory under the same path then
    // makes the write fail for Save and Clear alike.
    QVERIFY(QFile::remove(path));
    QVERIFY(QDir().mkpath(path));
    ScriptedUserDialogs& dialogs = ScriptedUserDialogs::current();
    // Queued before the click, which asks for the answer while it is still being handled.
    dialogs.answerButton(QMessageBox::Ok);
    QSignalSpy finished(configurer_.data(), &QDialog::finished);

    button(action)->click();

    QCOMPARE(finished.count(), 0);
    const ScriptedUserDialogs::Request report = dialogs.requests().last();
    QCOMPARE(report.message.icon, QMessageBox::Warning);
    QVERIFY(report.message.text.contains("acme:ip:chip.designcfg:1.0"));
    // The overrides are still stored, so Clear stays available.
    QVERIFY(button("Clear")->isEnabled());
}

void tst_ViewConfigurer::componentTabChoosesTheTopView()
{
    writeSoc(false);
    QSharedPointer<DesignConfiguration> configuration = storedConfiguration();
    configuration->setCorvenaViewOverrides({{"uuid-alu", "sim"}});
    QVERIFY(library_->handler()->writeModelToFile(configuration));
    // Without a design, configuration or view name the dialog starts at the bare component, and
    // the top item becomes editable.
    configurer_.reset(new ViewConfigurer(stored<Component>(*library_, component("chip")), QSharedPointer<Design>(),
        QSharedPointer<DesignConfiguration>(), library_->handler(), QString()));
    QTreeWidgetItem* top = tree()->topLevelItem(0);
    QVERIFY(top->flags() & Qt::ItemIsEditable);
    QVERIFY(hasIcon(top, PLAIN_ICON));
    QCOMPARE(treeOutline(), QStringList({"chip No view selected !"}));
    QVERIFY(!button("Save")->isEnabled());

    // Choosing the view brings in its configuration with the stored overrides: alu_0 appears as
    // sim, although the configuration itself says rtl.
    top->setText(2, "top");

    QCOMPARE(treeOutline(), QStringList({"chip top", "  sub_0 structure", "    reg_s rtl", "    alu_s sim",
        "  reg_0 rtl", "  ghost_0 rtl !", "  alu_0 sim"}));
    QVERIFY(button("Clear")->isEnabled());
    QVERIFY(button("Save")->isEnabled());

    button("Save")->click();
    QCOMPARE(storedConfiguration()->getCorvenaViewOverrides().value("uuid-reg-s"), QString("rtl"));
}

void tst_ViewConfigurer::delegateEditsTheViewColumn()
{
    writeSoc(false);
    openConfigurer();
    QAbstractItemDelegate* delegate = tree()->itemDelegate();
    QTreeWidgetItem* alu = itemNamed("alu_0");
    // Row 3 below the top item is alu_0, after sub_0, reg_0 and ghost_0; the draft takes no row.
    // The next line verifies this.
    const QModelIndex view = tree()->model()->index(3, 2, tree()->model()->index(0, 0));
    QCOMPARE(view.sibling(view.row(), 1).data().toString(), QString("alu_0"));
    QStyleOptionViewItem option;
    // A column other than the view gets no editor.
    QVERIFY(!delegate->createEditor(tree()->viewport(), option, view.sibling(view.row(), 1)));

    // The editor is owned here and deleted when the test ends, before cleanup destroys the
    // viewport that is its parent.
    QScopedPointer<QWidget> editor(delegate->createEditor(tree()->viewport(), option, view));
    auto* selector = qobject_cast<ReferenceSelector*>(editor.data());
    QVERIFY(selector);
    // An empty entry comes first, followed by alu's two views rtl and sim.
    QCOMPARE(selector->count(), 3);
    QCOMPARE(selector->itemText(0), QString());

    delegate->setEditorData(selector, view);
    QCOMPARE(selector->currentText(), QString("rtl"));
    selector->setCurrentIndex(0);
    // The empty entry is stored as the text "No view selected", which blocks Save; reading it back
    // into the editor below gives the empty entry again.
    delegate->setModelData(selector, tree()->model(), view);
    QCOMPARE(alu->text(2), QString("No view selected"));
    QVERIFY(!button("Save")->isEnabled());

    delegate->setEditorData(selector, view);
    QCOMPARE(selector->currentText(), QString());
    // Rows are 5 pixels taller than those of the standard delegate.
    QCOMPARE(delegate->sizeHint(option, view).height(), QStyledItemDelegate().sizeHint(option, view).height() + 5);
}

QTEST_MAIN(tst_ViewConfigurer)
#include "tst_ViewConfigurer.moc"
