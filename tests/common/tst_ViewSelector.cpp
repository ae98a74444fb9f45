/*
 * Checks which views of a component a ViewSelector lists and when it reports a choice. The
 * component is shared with the selector and may change after construction; the list follows only
 * when refresh() is called. A change of the current item is reported by viewSelected, while
 * refresh() and selectView() work silently.
 */
#include "support/WidgetTexts.h"

#include <common/ViewSelector.h>

#include <docmodel/component/Component.h>
#include <docmodel/component/View.h>

#include <QSignalSpy>
#include <QtTest>

namespace
{
// The hierarchical view is put in first on purpose: a list with flat views first then shows the
// selector's own order and not that of the component.
QSharedPointer<Component> componentWithViews()
{
    auto component = QSharedPointer<Component>::create();
    auto add = [&](const QString& name, bool hierarchical) {
        auto view = QSharedPointer<View>::create();
        view->setName(name);
        if (hierarchical)
        {
            // The reference to a design instantiation is all that sets a hierarchical view apart
            // from a flat one here.
            view->setDesignInstantiationRef(name + "_design");
        }
        component->getViews()->append(view);
    };
    add("structure", true);
    add("rtl", false);
    add("sim", false);
    return component;
}

}

class tst_ViewSelector : public QObject
{
    Q_OBJECT

private slots:
    void listsByType_data();
    void listsByType();
    void userChoiceEmitsEmptyNameToo();
    void programmaticChangesEmitNothing();
};

void tst_ViewSelector::listsByType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("allowEmpty");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("flat") << int(ViewSelector::FLAT_VIEWS) << false << QStringList{"rtl", "sim"};
    QTest::newRow("hierarchical") << int(ViewSelector::HIER_VIEWS) << false << QStringList{"structure"};
    QTest::newRow("both, flat first") << int(ViewSelector::BOTH_HW_VIEWS) << false
                                      << QStringList{"rtl", "sim", "structure"};
    QTest::newRow("empty item first") << int(ViewSelector::BOTH_HW_VIEWS) << true
                                      << QStringList{"", "rtl", "sim", "structure"};
    // None of the component's views is a system view, so the list stays empty instead of falling
    // back to the others.
    QTest::newRow("no system views") << int(ViewSelector::SYSTEM_VIEWS) << false << QStringList();
}

void tst_ViewSelector::listsByType()
{
    QFETCH(int, type);
    QFETCH(bool, allowEmpty);
    QFETCH(QStringList, expected);

    ViewSelector selector(ViewSelector::ViewType(type), componentWithViews(), nullptr, allowEmpty);
    // The constructor only stores what to show. Whoever creates a selector has to call refresh()
    // to fill it.
    QCOMPARE(selector.count(), 0);
    selector.refresh();
    QCOMPARE(itemTexts(selector), expected);
}

void tst_ViewSelector::userChoiceEmitsEmptyNameToo()
{
    ViewSelector selector(ViewSelector::BOTH_HW_VIEWS, componentWithViews(), nullptr, true);
    selector.refresh();
    QSignalSpy spy(&selector, &ViewSelector::viewSelected);
    // A change of the index stands in for the user's choice. With the empty item at 0 and rtl at
    // 1, index 2 is sim.
    selector.setCurrentIndex(2);
    selector.setCurrentIndex(0);
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("sim"));
    // Going back to the empty item is a choice as well and is reported with an empty name.
    QCOMPARE(spy.at(1).at(0).toString(), QString());
}

void tst_ViewSelector::programmaticChangesEmitNothing()
{
    auto component = componentWithViews();
    ViewSelector selector(ViewSelector::FLAT_VIEWS, component, nullptr, false);
    QSignalSpy spy(&selector, &ViewSelector::viewSelected);

    selector.refresh();
    selector.selectView("sim");
    QCOMPARE(selector.currentText(), QStringLiteral("sim"));
    // Names are compared with case, so SIM is unknown. It is added at the end and selected, which
    // keeps a name visible that the component does not have.
    selector.selectView("SIM");
    QCOMPARE(itemTexts(selector), QStringList({"rtl", "sim", "SIM"}));
    QCOMPARE(selector.currentText(), QStringLiteral("SIM"));

    // Takes out structure and then rtl, leaving only sim in the component.
    component->getViews()->removeFirst();
    component->getViews()->removeFirst();
    selector.refresh();
    // The refresh builds the list from the component alone, so the added SIM is gone, although it
    // was the current item.
    QCOMPARE(itemTexts(selector), QStringList({"sim"}));
    // The spy has watched since before the first refresh(), so this covers filling, both
    // selections and the loss of the current item.
    QCOMPARE(spy.count(), 0);
}

QTEST_MAIN(tst_ViewSelector)
#include "tst_ViewSelector.moc"
