/*
 * Tests the wizard's views page: its list, its add and remove buttons and its editor tabs must
 * stay in step with the component's views. ViewsFixture builds a wizard but does not show it, and
 * calls initializePage() on the page itself, as entering it would. The tests then click, select
 * and type, and read the result from the component, the list model and the tabs. A view's row in
 * the list and the position of its tab can differ, which several tests rely on.
 */
#include "support/TestLibrary.h"

#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>
#include <library/LibraryHandler.h>
#include <pluginhost/PluginManager.h>
#include <wizards/ComponentWizard.h>
#include <wizards/ComponentWizardViewsPage.h>
#include <wizards/ViewListModel.h>

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

namespace
{
// The views page of a wizard over a hardware component with the given views; a name ending in
// "*" names a hierarchical view.
struct ViewsFixture
{
    explicit ViewsFixture(const QStringList& views)
        : component(QSharedPointer<Component>::create(VLNV(VLNV::COMPONENT, "vendor.test", "ip", "dma", "1.0")))
    {
        component->setImplementation(CorvenaAttribute::HW);
        // Taken by value because remove('*') below changes the string in place.
        for (QString name : views)
        {
            auto view = QSharedPointer<View>::create(name.remove('*'));
            // The name has lost its star by now, so the original list is asked: for "structure*"
            // the view is called "structure" and "structure*" is found. A list must not hold a
            // name both with and without the star, or both views become hierarchical.
            if (views.contains(name + '*'))
            {
                view->setDesignInstantiationRef("design");
            }
            component->getViews()->append(view);
        }
        wizard.reset(new ComponentWizard(component, library.path(), plugins, library.handler(), nullptr));
        // The page belongs to the wizard, so this pointer is valid only as long as the wizard
        // lives.
        page = static_cast<ComponentWizardViewsPage*>(wizard->page(ComponentWizard::VIEWS));
        page->initializePage();
    }

    QStringList tabTitles() const
    {
        QStringList titles;
        for (int tab = 0; tab < page->editorTabs()->count(); ++tab)
        {
            titles.append(page->editorTabs()->tabText(tab));
        }
        return titles;
    }

    QAbstractItemModel* list() const { return page->viewList()->model(); }
    QVariant listData(int row, int role) const { return list()->data(list()->index(row, 0), role); }

    void select(int row)
    {
        // Replaces any earlier selection. Selecting this way does not emit the view's clicked()
        // signal; a test that needs it must emit it.
        page->viewList()->selectionModel()->select(list()->index(row, 0), QItemSelectionModel::ClearAndSelect);
    }

    // Types a new name into the name field of the tab's view editor.
    void rename(int tab, const QString& name)
    {
        QWidget* editor = page->editorTabs()->widget(tab);
        // Relies on the name field being the first line edit in the view editor.
        QLineEdit* nameField = editor->findChildren<QLineEdit*>().first();
        nameField->selectAll();
        // Keys are used because setText() would not emit textEdited(), as typing does. With an
        // empty name the next call types nothing and the field stays empty.
        QTest::keyClick(nameField, Qt::Key_Delete);
        QTest::keyClicks(nameField, name);
    }

    // The wizard is declared after the library, plugins and component it was given, so it is
    // destroyed before them.
    TestLibrary library;
    PluginManager plugins;
    QSharedPointer<Component> component;
    QScopedPointer<ComponentWizard> wizard;
    ComponentWizardViewsPage* page = nullptr;
};
}

class tst_ComponentWizardViewsPage : public QObject
{
    Q_OBJECT

private slots:
    void oneViewThenAnAddedOne();
    void listMarksNames_data();
    void listMarksNames();
    void removingASharedNameClosesBothTabs();
    void removingWithNothingSelectedChangesNothing();
    void renameFollowsTheEditedView();
    void reentryShowsOneEditorPerView();
};

void tst_ComponentWizardViewsPage::oneViewThenAnAddedOne()
{
    ViewsFixture fixture({"rtl"});
    // With a single view there is nothing to remove; the button becomes available once a second
    // view is added.
    QVERIFY(!fixture.page->removeButton()->isEnabled());
    QCOMPARE(fixture.page->nextId(), int(ComponentWizard::CONCLUSION));
    QVERIFY(fixture.page->isComplete());

    fixture.page->addButton()->click();

    QVERIFY(fixture.page->removeButton()->isEnabled());
    QCOMPARE(fixture.component->getViews()->size(), 2);
    // The placeholder appears only in the list; the tab title of the same view stays empty.
    QCOMPARE(fixture.listData(1, Qt::DisplayRole).toString(), QString("<unnamed>"));
    QCOMPARE(fixture.listData(1, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    QCOMPARE(fixture.tabTitles(), QStringList({"rtl", ""}));
    // An unnamed view is invalid.
    QVERIFY(!fixture.page->editorTabs()->tabIcon(1).isNull());
    QVERIFY(fixture.page->editorTabs()->tabIcon(0).isNull());
}

void tst_ComponentWizardViewsPage::listMarksNames_data()
{
    QTest::addColumn<QStringList>("views");
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<bool>("red");
    QTest::addColumn<bool>("hierarchyIcon");
    QTest::newRow("plain") << QStringList{"rtl", "gate"} << 1 << "gate" << false << false;
    QTest::newRow("shared name") << QStringList{"rtl", "rtl"} << 0 << "rtl" << true << false;
    QTest::newRow("names differing in case are not shared") << QStringList{"rtl", "RTL"} << 0 << "rtl" << false
                                                            << false;
    QTest::newRow("hierarchical") << QStringList{"rtl", "structure*"} << 1 << "structure" << false << true;
    // Row 1 of a one-row model is out of range, so the index is invalid and the model must answer
    // with empty data.
    QTest::newRow("past the last row") << QStringList{"rtl"} << 1 << "" << false << false;
}

void tst_ComponentWizardViewsPage::listMarksNames()
{
    QFETCH(QStringList, views);
    QFETCH(int, row);
    ViewsFixture fixture(views);
    ViewListModel model;
    model.setComponent(fixture.component);
    const QModelIndex index = model.index(row, 0);

    QTEST(model.data(index, Qt::DisplayRole).toString(), "shown");
    QFETCH(bool, red);
    // Past the last row there is no colour to compare: an empty QVariant gives an invalid QColor,
    // which does not equal black.
    if (row < views.size())
    {
        QCOMPARE(model.data(index, Qt::ForegroundRole).value<QColor>(), red ? QColor(Qt::red) : QColor(Qt::black));
    }
    QTEST(!model.data(index, Qt::DecorationRole).value<QIcon>().isNull(), "hierarchyIcon");
    QVERIFY(!model.data(index, Qt::ToolTipRole).isValid());
}

void tst_ComponentWizardViewsPage::removingASharedNameClosesBothTabs()
{
    ViewsFixture fixture({"rtl", "gate", "rtl"});
    // Row 2 is the second "rtl". Only that view leaves the component, but both tabs titled "rtl"
    // close, so the first "rtl" stays in the list without a tab.
    fixture.select(2);

    fixture.page->removeButton()->click();

    QCOMPARE(fixture.component->getViewNames(), QStringList({"rtl", "gate"}));
    QCOMPARE(fixture.tabTitles(), QStringList({"gate"}));
    QCOMPARE(fixture.list()->rowCount(), 2);
    // Two views remain, so removal is still allowed although only one tab is open.
    QVERIFY(fixture.page->removeButton()->isEnabled());
}

void tst_ComponentWizardViewsPage::removingWithNothingSelectedChangesNothing()
{
    ViewsFixture fixture({"rtl", "gate"});
    // The button is enabled because there are two views, so the click does reach the page, which
    // must ignore it without a selection.
    fixture.page->removeButton()->click();
    QCOMPARE(fixture.component->getViewNames(), QStringList({"rtl", "gate"}));
    QCOMPARE(fixture.tabTitles(), QStringList({"rtl", "gate"}));
}

void tst_ComponentWizardViewsPage::renameFollowsTheEditedView()
{
    // After the tabs of the shared name are closed, the only tab shows the second view: title and
    // icon must come from that view, not from the first one at the tab's position.
    ViewsFixture fixture({"rtl", "rtl", "gate"});
    // Removes the first "rtl" and leaves the views "rtl" and "gate": tab 0 now belongs to row 1.
    fixture.select(0);
    fixture.page->removeButton()->click();
    QCOMPARE(fixture.tabTitles(), QStringList({"gate"}));

    fixture.rename(0, "");
    QCOMPARE(fixture.tabTitles(), QStringList({""}));
    QVERIFY(!fixture.page->editorTabs()->tabIcon(0).isNull());

    fixture.rename(0, "synth");
    // Had the tab position been used as the row, "rtl" would have been renamed and "gate" would
    // remain.
    QCOMPARE(fixture.component->getViewNames(), QStringList({"rtl", "synth"}));
    QCOMPARE(fixture.tabTitles(), QStringList({"synth"}));
    QVERIFY(fixture.page->editorTabs()->tabIcon(0).isNull());

    fixture.select(1);
    // Sent by hand because select() causes no click. Row 1 must lead to tab 0, as there is no tab
    // 1.
    emit fixture.page->viewList()->clicked(fixture.list()->index(1, 0));
    QCOMPARE(fixture.page->editorTabs()->currentIndex(), 0);
}

void tst_ComponentWizardViewsPage::reentryShowsOneEditorPerView()
{
    ViewsFixture fixture({"rtl", "gate"});
    // The fixture has already entered the page once, so this is a second entry; editors added
    // without clearing the old ones would give four tabs.
    fixture.page->initializePage();
    QCOMPARE(fixture.tabTitles(), QStringList({"rtl", "gate"}));
    // Changes the component without the page's buttons, so the next entry must read the views anew
    // and also update the remove button for the single view left.
    fixture.component->getViews()->removeLast();
    fixture.page->initializePage();
    QCOMPARE(fixture.tabTitles(), QStringList({"rtl"}));
    QVERIFY(!fixture.page->removeButton()->isEnabled());
}

QTEST_MAIN(tst_ComponentWizardViewsPage)
#include "tst_ComponentWizardViewsPage.moc"
