#include "../instantiations/InstantiationFixture.h"

#include <common/EditableTableView.h>
#include <componenteditor/instantiations/ComponentInstantiationsEditor.h>
#include <componenteditor/instantiations/InstantiationsEditor.h>
#include <componenteditor/treeStructure/ComponentEditorRootItem.h>
#include <componenteditor/treeStructure/ComponentEditorTreeModel.h>
#include <componenteditor/treeStructure/ComponentEditorViewItem.h>
#include <componenteditor/treeStructure/ComponentEditorViewsItem.h>
#include <componenteditor/treeStructure/InstantiationsItem.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// The instantiations and views rows of a component below the root of a tree model.
struct TreeFixture : InstantiationFixture
{
    ComponentEditorTreeModel model{nullptr};
    QSharedPointer<ComponentEditorRootItem> root;
    InstantiationsItem* instantiations = nullptr;
    ComponentEditorViewsItem* views = nullptr;

    void build()
    {
        root.reset(new ComponentEditorRootItem(library.handler(), component, &model));
        instantiations = new InstantiationsItem(&model, library.handler(), component, counter, finder, formatter,
            parser, root.data());
        views = new ComponentEditorViewsItem(&model, library.handler(), component, counter, finder, formatter, parser,
            root.data());
        root->addChildItem(QSharedPointer<ComponentEditorItem>(instantiations));
        root->addChildItem(QSharedPointer<ComponentEditorItem>(views));
        model.setRootItem(root);
    }

    QStringList rowTexts(ComponentEditorItem* parent) const
    {
        QStringList texts;
        for (int i = 0; i < parent->childCount(); ++i)
        {
            texts << parent->child(i)->text();
        }
        return texts;
    }
};
}

class tst_InstantiationItems : public QObject
{
    Q_OBJECT

private slots:
    void rowTextsAndTips();
    void boldRules_data();
    void boldRules();
    void viewsOpenTheirDesign_data();
    void viewsOpenTheirDesign();
    void rowsFollowTheInstantiationsPage();
    void pagesAndReferenceTreesAreChained();
};

void tst_InstantiationItems::rowTextsAndTips()
{
    TreeFixture fixture;
    fixture.addInstantiation("impl");
    fixture.component->getDesignConfigurationInstantiations()->append(
        QSharedPointer<DesignConfigurationInstantiation>::create("cfg"));
    fixture.component->getDesignInstantiations()->append(QSharedPointer<DesignInstantiation>::create("dsg"));
    fixture.build();
    QAbstractItemModelTester tester(&fixture.model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(fixture.instantiations->text(), QStringLiteral("Instantiations"));
    QCOMPARE(fixture.instantiations->getTooltip(), QStringLiteral("Contains the instantiations of the component"));
    QCOMPARE(fixture.rowTexts(fixture.instantiations),
        QStringList({"Component instantiations", "Design configuration instantiations", "Design instantiations"}));
    const QStringList tips = {"Contains the component instantiations of the component",
        "Contains the design configuration instantiations of the component",
        "Contains the design instantiations of the component"};
    const QStringList singles = {"impl", "cfg", "dsg"};
    for (int group = 0; group < 3; ++group)
    {
        const QSharedPointer<ComponentEditorItem> groupItem = fixture.instantiations->child(group);
        QCOMPARE(groupItem->getTooltip(), tips.at(group));
        QVERIFY(!groupItem->getFont().bold());
        QCOMPARE(fixture.rowTexts(groupItem.data()), QStringList({singles.at(group)}));
        QCOMPARE(groupItem->child(0)->getTooltip(), tips.first());
        QVERIFY(groupItem->child(0)->editor());
    }
    QVERIFY(fixture.instantiations->editor());
    QVERIFY(fixture.views->editor());
    QCOMPARE(fixture.views->getTooltip(), QStringLiteral("Contains the views of the component"));
}

void tst_InstantiationItems::boldRules_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("instantiationsBold");
    QTest::newRow("nothing") << -1 << false;
    QTest::newRow("component instantiation") << 0 << true;
    QTest::newRow("design instantiation only") << 2 << true;
}

void tst_InstantiationItems::boldRules()
{
    QFETCH(int, kind);
    QFETCH(bool, instantiationsBold);
    TreeFixture fixture;
    if (kind == 0)
    {
        fixture.addInstantiation("impl");
    }
    if (kind == 2)
    {
        fixture.component->getDesignInstantiations()->append(QSharedPointer<DesignInstantiation>::create("dsg"));
    }
    fixture.build();
    QCOMPARE(fixture.instantiations->getFont().bold(), instantiationsBold);
    for (int group = 0; group < 3; ++group)
    {
        QVERIFY(!fixture.instantiations->child(group)->getFont().bold());
    }
    QVERIFY(!fixture.views->getFont().bold());
}

void tst_InstantiationItems::viewsOpenTheirDesign_data()
{
    QTest::addColumn<QString>("designReference");
    QTest::addColumn<QString>("configurationReference");
    QTest::addColumn<bool>("hierarchical");
    QTest::addColumn<bool>("openable");
    QTest::newRow("design instantiation") << "dsg" << "" << true << true;
    QTest::newRow("configuration instantiation") << "" << "cfg" << true << true;
    QTest::newRow("missing configuration") << "" << "lost" << true << false;
    QTest::newRow("missing design, present configuration") << "lost" << "cfg" << true << true;
    QTest::newRow("flat") << "" << "" << false << false;
}

void tst_InstantiationItems::viewsOpenTheirDesign()
{
    QFETCH(QString, designReference);
    QFETCH(QString, configurationReference);
    QFETCH(bool, hierarchical);
    QFETCH(bool, openable);
    TreeFixture fixture;
    auto configuration = QSharedPointer<DesignConfigurationInstantiation>::create("cfg");
    configuration->getDesignConfigurationReference()->setVLNV(
        TestLibrary::designConfiguration("acme.example:ip:top.cfg:1.0"));
    fixture.component->getDesignConfigurationInstantiations()->append(configuration);
    auto design = QSharedPointer<DesignInstantiation>::create("dsg");
    design->getDesignReference()->setVLNV(TestLibrary::design("acme.example:ip:top.design:1.0"));
    fixture.component->getDesignInstantiations()->append(design);
    auto view = QSharedPointer<View>::create("structure");
    view->setDesignInstantiationRef(designReference);
    view->setDesignConfigurationInstantiationRef(configurationReference);
    fixture.component->getViews()->append(view);
    fixture.build();

    auto* viewItem = qobject_cast<ComponentEditorViewItem*>(fixture.views->child(0).data());
    QVERIFY(viewItem);
    QCOMPARE(viewItem->isHierarchical(), hierarchical);
    QCOMPARE(viewItem->hasIcon(), hierarchical);
    QCOMPARE(viewItem->canBeOpened(), openable);
    QCOMPARE(viewItem->getActions().size(), 1);
    QCOMPARE(viewItem->getActions().first()->text(), QStringLiteral("Edit"));
    QVERIFY(fixture.views->getFont().bold());

    QSignalSpy opened(viewItem, &ComponentEditorItem::openDesign);
    viewItem->openItem();
    QCOMPARE(opened.count(), openable ? 1 : 0);
    if (openable)
    {
        QCOMPARE(opened.first().at(0).value<VLNV>(), fixture.component->getVlnv());
        QCOMPARE(opened.first().at(1).toString(), QStringLiteral("structure"));
    }
}

void tst_InstantiationItems::rowsFollowTheInstantiationsPage()
{
    TreeFixture fixture;
    fixture.addInstantiation("first");
    fixture.addInstantiation("last");
    fixture.build();
    fixture.root->setLocked(false);
    QAbstractItemModelTester tester(&fixture.model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    // A group's own page is made before the row is added elsewhere, so that it must catch up.
    ComponentEditorItem* group = fixture.instantiations->child(0).data();
    auto* groupPage = qobject_cast<ComponentInstantiationsEditor*>(group->editor());
    QVERIFY(groupPage);
    auto* page = qobject_cast<InstantiationsEditor*>(fixture.instantiations->editor());
    QVERIFY(page);
    EditableTableView* table = page->componentInstantiations()->view();
    const QModelIndex last = table->model()->index(1, 0);
    QCOMPARE(last.data().toString(), QStringLiteral("last"));
    emit table->addItem(last);
    fixture.component->getComponentInstantiations()->at(1)->setName("middle");

    QCOMPARE(fixture.rowTexts(group), QStringList({"first", "middle", "last"}));
    QVERIFY(group->child(1)->editor()->isEnabled());
    const QModelIndex groupIndex = fixture.model.index(0, 0, fixture.model.index(0, 0));
    QCOMPARE(fixture.model.rowCount(groupIndex), 3);
    for (int row = 0; row < 3; ++row)
    {
        QCOMPARE(fixture.model.index(row, 0, groupIndex).data().toString(),
            fixture.component->getComponentInstantiations()->at(row)->name());
    }

    group->refreshEditor();
    QCOMPARE(groupPage->view()->model()->rowCount(), 3);

    emit table->removeItem(table->model()->index(0, 0));
    QCOMPARE(fixture.rowTexts(group), QStringList({"middle", "last"}));

    fixture.root->setLocked(true);
    emit table->addItem(QModelIndex());
    QVERIFY(!group->child(2)->editor()->isEnabled());
}

void tst_InstantiationItems::pagesAndReferenceTreesAreChained()
{
    TreeFixture fixture;
    fixture.addInstantiation("impl")->getModuleParameters()->append(
        InstantiationFixture::moduleParameter("g", "1"));
    fixture.component->getViews()->append(QSharedPointer<View>::create("rtl"));
    fixture.build();
    QSignalSpy instantiationTrees(fixture.instantiations, &ComponentEditorItem::openReferenceTree);
    QSignalSpy viewTrees(fixture.views, &ComponentEditorItem::openReferenceTree);

    ItemEditor* single = fixture.instantiations->child(0)->child(0)->editor();
    emit single->openReferenceTree("uuid_g");
    QCOMPARE(instantiationTrees.count(), 1);
    QCOMPARE(instantiationTrees.first().first().toString(), QStringLiteral("uuid_g"));

    ItemEditor* viewPage = fixture.views->child(0)->editor();
    emit viewPage->openReferenceTree("uuid_width");
    QCOMPARE(viewTrees.count(), 1);

    emit single->increaseReferences("uuid_width");
    QCOMPARE(fixture.width->getUsageCount(), 1);
}

QTEST_MAIN(tst_InstantiationItems)
#include "tst_InstantiationItems.moc"
