/*
 * Exercises the component editor's handling of views on three levels: the summary table, the table
 * of environment identifiers and the page for a single view. Each test builds its own ViewFixture,
 * writes names or references into the shared View and then constructs the model or editor on top
 * of it. Edits go through model calls or through the page's selectors, and the results are read
 * back both from the View and from what the widgets show. Signal spies are created after the
 * editor, so their counts cover later changes only, and they add up over a test.
 */
#include "../instantiations/InstantiationFixture.h"

#include <common/EditableTableView.h>
#include <common/VLNVDisplayer.h>
#include <componenteditor/instantiations/ComponentInstantiationDisplayer.h>
#include <componenteditor/instantiations/ModuleParameterEditor.h>
#include <componenteditor/instantiations/ModuleParameterModel.h>
#include <componenteditor/views/EnvIdentifiersModel.h>
#include <componenteditor/views/ViewEditor.h>
#include <componenteditor/views/ViewsEditor.h>
#include <componenteditor/views/ViewsModel.h>
#include <docmodel/component/DesignConfigurationInstantiation.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/View.h>
#include <docmodel/component/ViewValidator.h>
#include <expressions/editors/ReferenceSelector.h>

#include <QAbstractItemModelTester>
#include <QGroupBox>
#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace
{
// A component with an instantiation of each kind, one view and the view validator.
struct ViewFixture : InstantiationFixture
{
    // The component holds this same pointer once the constructor has run, so whatever a test sets
    // here is what the editors read from the component.
    QSharedPointer<View> view{new View(QStringLiteral("rtl"))};
    QSharedPointer<ViewValidator> viewValidator{new ViewValidator(parser, component->getModel())};

    // The names impl, cfg and dsg are the texts that tests use as references. They must stay in
    // step with the tests, as must the single parameter on impl, which is counted as one row.
    ViewFixture()
    {
        auto implementation = addInstantiation(QStringLiteral("impl"));
        implementation->setLanguage(QStringLiteral("vhdl"));
        implementation->getModuleParameters()->append(moduleParameter(QStringLiteral("g"), QStringLiteral("1")));
        auto configuration = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("cfg"));
        configuration->getDesignConfigurationReference()->setVLNV(
            TestLibrary::designConfiguration("acme.example:ip:top.cfg:1.0"));
        component->getDesignConfigurationInstantiations()->append(configuration);
        auto design = QSharedPointer<DesignInstantiation>::create(QStringLiteral("dsg"));
        design->getDesignReference()->setVLNV(TestLibrary::design("acme.example:ip:top.design:1.0"));
        component->getDesignInstantiations()->append(design);
        component->getViews()->append(view);
    }
};

// Selects by text as a user would. An empty name picks the empty choice, and a name that is
// already current leaves the index alone, so it triggers no change.
void choose(ReferenceSelector* selector, const QString& name)
{
    selector->setCurrentIndex(selector->findText(name));
}

// Reads the display texts in the model's own row order, so passing a table's model gives the order
// on screen.
QStringList column(const QAbstractItemModel& model, int column)
{
    QStringList texts;
    for (int row = 0; row < model.rowCount(); ++row)
    {
        texts << model.index(row, column).data().toString();
    }
    return texts;
}
}

class tst_ViewPages : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs the private slots as tests, except those ending in _data, which supply the rows
    // for the slot of the same name.
    void viewRows_data();
    void viewRows();
    void hierarchicalViewsSortFirst();
    void identifiersAreEditedApart();

    void hierarchyBoxes_data();
    void hierarchyBoxes();
    void componentInstantiationShowsItsImplementation();
    void onlyChangedReferencesReport();
    void missingReferencesStayInTheView();
    void lastOfTwoNamesakesIsShown();
};

void tst_ViewPages::viewRows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("designReference");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QString>("nameColour");
    // An empty name is displayed as a red placeholder, and an empty design reference makes the
    // view non-hierarchical.
    QTest::newRow("new view") << "" << "" << "" << QStringList({"unnamed", "non-hierarchical", ""}) << "red";
    // Only the first line of a description reaches the cell: "a\nb\nc" is shown as "a...", while
    // the edit role still returns all three lines.
    QTest::newRow("hierarchical, three lines") << "top" << "dsg" << "a\nb\nc"
                                                << QStringList({"top", "hierarchical", "a..."}) << "black";
}

void tst_ViewPages::viewRows()
{
    QFETCH(QString, name);
    QFETCH(QString, designReference);
    QFETCH(QString, description);
    QFETCH(QStringList, shown);
    QFETCH(QString, nameColour);
    ViewFixture fixture;
    fixture.view->setName(name);
    fixture.view->setDesignInstantiationRef(designReference);
    fixture.view->setDescription(description);
    ViewsModel model(fixture.component, fixture.viewValidator);
    // Stays alive during the edits below, so an inconsistent index or signal from the model fails
    // the test too.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);

    QCOMPARE(QStringList({model.index(0, 0).data().toString(), model.index(0, 1).data().toString(),
                 model.index(0, 2).data().toString()}),
        shown);
    QCOMPARE(model.index(0, 2).data(Qt::EditRole).toString(), description);
    // The editor starts with the text shown, so for an empty name it receives "unnamed" and not
    // the empty string.
    QCOMPARE(model.index(0, 0).data(Qt::EditRole).toString(), shown.first());
    QCOMPARE(model.index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(nameColour));
    QCOMPARE(model.index(0, 1).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));
    QCOMPARE(model.index(0, 0).data(Qt::BackgroundRole).value<QColor>(), QColor("LemonChiffon"));
    // The hierarchy column is derived from the view's references, so it is neither editable nor
    // writable through setData.
    QVERIFY(!(model.flags(model.index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!model.setData(model.index(0, 1), "hierarchical"));
    QVERIFY(!model.data(model.index(0, 0), Qt::DecorationRole).isValid());

    // Writing the unchanged editor text back is accepted and stores it: the view whose name was
    // empty is really called "unnamed" afterwards.
    QVERIFY(model.setData(model.index(0, 0), model.index(0, 0).data(Qt::EditRole)));
    QCOMPARE(fixture.view->name(), shown.first());
}

void tst_ViewPages::hierarchicalViewsSortFirst()
{
    ViewFixture fixture;
    // The component's own order becomes b_flat, c_flat, a_flat, which differs from the sorted
    // order expected in the table.
    fixture.view->setName("b_flat");
    for (const QString& name : {"c_flat", "a_flat"})
    {
        fixture.component->getViews()->append(QSharedPointer<View>::create(name));
    }
    ViewsEditor summary(fixture.component, fixture.library.handler(), fixture.viewValidator);
    QSignalSpy added(&summary, &ItemEditor::childAdded);
    QAbstractItemModel* shown = summary.view()->model();
    QCOMPARE(column(*shown, 0), QStringList({"a_flat", "b_flat", "c_flat"}));

    // Position 1 counts in the component's list, where sorting the table has moved nothing, so
    // this page edits c_flat and not the b_flat shown in the second row.
    ViewEditor page(fixture.component, fixture.component->getViews()->at(1), fixture.library.handler(),
        fixture.finder, fixture.formatter);
    choose(page.designInstantiationSelector(), "dsg");
    QCOMPARE(fixture.component->getViews()->at(1)->getDesignInstantiationRef(), QStringLiteral("dsg"));
    // The page wrote to the View directly, so the summary is refreshed before its order is
    // compared. As the only hierarchical view, c_flat now precedes a_flat and b_flat.
    summary.refresh();
    QCOMPARE(column(*shown, 0), QStringList({"c_flat", "a_flat", "b_flat"}));
    QCOMPARE(column(*shown, 1), QStringList({"hierarchical", "non-hierarchical", "non-hierarchical"}));

    emit summary.view()->addItem(QModelIndex());
    QCOMPARE(added.count(), 1);
    // The three existing views occupy positions 0 to 2, so the signal reports the new one at 3.
    QCOMPARE(added.first().first().toInt(), 3);
    QCOMPARE(column(*shown, 0), QStringList({"c_flat", "a_flat", "b_flat", "unnamed"}));
}

void tst_ViewPages::identifiersAreEditedApart()
{
    ViewFixture fixture;
    EnvIdentifiersModel model(fixture.view);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy changed(&model, &EnvIdentifiersModel::contentChanged);

    model.onAddItem(QModelIndex());
    QCOMPARE(fixture.view->getEnvIdentifiers()->size(), 1);
    QVERIFY(model.setData(model.index(0, 0), "vhdl"));
    QVERIFY(model.setData(model.index(0, 2), "acme"));
    // The middle field was never filled, which leaves the two separators next to each other.
    QCOMPARE(fixture.view->getEnvIdentifiers()->first()->toString(), QStringLiteral("vhdl::acme"));
    QVERIFY(!model.setData(model.index(0, 1), "tool", Qt::DisplayRole));
    QVERIFY(!model.setData(model.index(4, 0), "x"));
    // Adding the row and setting two fields make three changes. The write with the display role
    // and the write to the absent row 4 are refused and not counted.
    QCOMPARE(changed.count(), 3);
    QCOMPARE(model.headerData(2, Qt::Horizontal).toString(), QStringLiteral("Vendor specific"));

    model.onRemoveItem(QModelIndex());
    // Any cell identifies its row, so the middle column serves to remove the whole identifier.
    model.onRemoveItem(model.index(0, 1));
    QVERIFY(fixture.view->getEnvIdentifiers()->isEmpty());
}

void tst_ViewPages::hierarchyBoxes_data()
{
    QTest::addColumn<QString>("configuration");
    QTest::addColumn<QString>("design");
    QTest::addColumn<bool>("groupShown");
    QTest::addColumn<bool>("configurationShown");
    QTest::addColumn<bool>("designShown");
    // The group is expected whenever at least one reference is set, while each inner box follows
    // its own reference: "cfg" alone shows the group and the configuration box, but not the design
    // box.
    QTest::newRow("both empty") << "" << "" << false << false << false;
    QTest::newRow("configuration only") << "cfg" << "" << true << true << false;
    QTest::newRow("design only") << "" << "dsg" << true << false << true;
    QTest::newRow("both") << "cfg" << "dsg" << true << true << true;
}

void tst_ViewPages::hierarchyBoxes()
{
    QFETCH(QString, configuration);
    QFETCH(QString, design);
    QFETCH(bool, groupShown);
    QFETCH(bool, configurationShown);
    QFETCH(bool, designShown);
    ViewFixture fixture;
    // Both references start out filled, so the rows with empty texts really clear something
    // through the selectors.
    fixture.view->setDesignConfigurationInstantiationRef("cfg");
    fixture.view->setDesignInstantiationRef("dsg");
    ViewEditor page(fixture.component, fixture.view, fixture.library.handler(), fixture.finder, fixture.formatter);

    // Emptied last, so that each selector's rule sees the other's final text.
    choose(page.designInstantiationSelector(), design);
    choose(page.designConfigurationInstantiationSelector(), configuration);
    choose(page.designInstantiationSelector(), design);
    QCOMPARE(fixture.view->getDesignConfigurationInstantiationRef(), configuration);
    QCOMPARE(fixture.view->getDesignInstantiationRef(), design);
    // The page is never shown, so isVisible() would be false for every widget. isHidden() tells
    // whether the widget itself was hidden, whatever its parents' state.
    QCOMPARE(!page.hierarchyGroup()->isHidden(), groupShown);
    QCOMPARE(!page.designConfigurationDisplayer()->isHidden(), configurationShown);
    QCOMPARE(!page.designDisplayer()->isHidden(), designShown);
    QCOMPARE(fixture.view->isHierarchical(), groupShown);
}

void tst_ViewPages::componentInstantiationShowsItsImplementation()
{
    ViewFixture fixture;
    fixture.view->setComponentInstantiationRef("impl");
    ViewEditor page(fixture.component, fixture.view, fixture.library.handler(), fixture.finder, fixture.formatter);
    ModuleParameterEditor* parameters = page.moduleParameterEditor();
    QVERIFY(!page.componentInstantiationDisplayer()->isHidden());
    QVERIFY(!parameters->isHidden());
    QCOMPARE(parameters->model()->rowCount(), 1);
    // The parameters belong to the instantiation and are only displayed here, hence the read-only
    // model and the grey text.
    QVERIFY(parameters->model()->isReadOnly());
    QCOMPARE(parameters->model()->index(0, 0).data(Qt::ForegroundRole).value<QColor>(), QColor(Qt::lightGray));

    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    QSignalSpy parameterChanged(parameters, &ModuleParameterEditor::contentChanged);
    choose(page.componentInstantiationSelector(), "");
    QVERIFY(page.componentInstantiationDisplayer()->isHidden());
    QVERIFY(parameters->isHidden());
    QCOMPARE(changed.count(), 1);

    choose(page.componentInstantiationSelector(), "impl");
    QCOMPARE(changed.count(), 2);
    // Clearing and choosing again make two page changes, but the parameter editor reports just
    // once over both steps.
    QCOMPARE(parameterChanged.count(), 1);
    QVERIFY(!parameters->isHidden());
}

void tst_ViewPages::onlyChangedReferencesReport()
{
    ViewFixture fixture;
    fixture.view->setDesignInstantiationRef("dsg");
    ViewEditor page(fixture.component, fixture.view, fixture.library.handler(), fixture.finder, fixture.formatter);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);

    page.refresh();
    QCOMPARE(changed.count(), 0);
    // Choosing "dsg" again in the selector would emit nothing, so the slot is invoked by name with
    // the value the view already holds. On the same thread the call runs at once, and the count
    // can be read straight after it.
    QMetaObject::invokeMethod(&page, "onDesignInstanceChanged", Q_ARG(QString, "dsg"));
    QCOMPARE(changed.count(), 0);
    choose(page.designConfigurationInstantiationSelector(), "cfg");
    QCOMPARE(changed.count(), 1);
}

void tst_ViewPages::missingReferencesStayInTheView()
{
    ViewFixture fixture;
    // No instantiation in the fixture has these names, so both references point nowhere.
    fixture.view->setComponentInstantiationRef("gone");
    fixture.view->setDesignInstantiationRef("lost");
    ViewEditor page(fixture.component, fixture.view, fixture.library.handler(), fixture.finder, fixture.formatter);
    QSignalSpy changed(&page, &ItemEditor::contentChanged);
    page.refresh();

    QCOMPARE(fixture.view->getComponentInstantiationRef(), QStringLiteral("gone"));
    QCOMPARE(fixture.view->getDesignInstantiationRef(), QStringLiteral("lost"));
    ReferenceSelector* selector = page.componentInstantiationSelector();
    QCOMPARE(selector->currentText(), QStringLiteral("gone"));
    // The missing name remains selectable text, and an icon marks it.
    QVERIFY(!selector->itemIcon(selector->currentIndex()).isNull());
    QVERIFY(page.componentInstantiationDisplayer()->isHidden());
    QVERIFY(page.moduleParameterEditor()->isHidden());
    QVERIFY(page.designDisplayer()->isHidden());
    // The design box has nothing to display, yet the group stays because the view still has a
    // design reference.
    QVERIFY(!page.hierarchyGroup()->isHidden());
    QCOMPARE(changed.count(), 0);
}

void tst_ViewPages::lastOfTwoNamesakesIsShown()
{
    ViewFixture fixture;
    // Shares the name cfg with the fixture's configuration and differs in its VLNV, which is how
    // the labels reveal which of the two was picked.
    auto namesake = QSharedPointer<DesignConfigurationInstantiation>::create(QStringLiteral("cfg"));
    namesake->getDesignConfigurationReference()->setVLNV(
        TestLibrary::designConfiguration("acme.example:ip:second.cfg:1.0"));
    fixture.component->getDesignConfigurationInstantiations()->append(namesake);
    fixture.view->setDesignConfigurationInstantiationRef("cfg");
    ViewEditor page(fixture.component, fixture.view, fixture.library.handler(), fixture.finder, fixture.formatter);

    QStringList shown;
    for (QLabel* label : page.designConfigurationDisplayer()->findChildren<QLabel*>())
    {
        shown << label->text();
    }
    QVERIFY(shown.contains(QStringLiteral("second.cfg")));
    QVERIFY(!shown.contains(QStringLiteral("top.cfg")));
    // Both namesakes keep an entry of their own beside the empty one.
    QCOMPARE(page.designConfigurationInstantiationSelector()->count(), 3);
}

// Supplies main() with the application object that widgets need. The moc file is included after it
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(tst_ViewPages)
#include "tst_ViewPages.moc"
