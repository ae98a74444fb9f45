/*
 * Tests a combo box that offers names to refer to and shows by text colour whether the selected
 * one exists. The states table covers selection from code, with and without disabling; the last
 * test changes the index as a user's choice would. Only the latter may emit itemSelected.
 */
#include <expressions/editors/ReferenceSelector.h>

#include <QSignalSpy>
#include <QtTest>

class tst_ReferenceSelector : public QObject
{
    Q_OBJECT

private slots:
    void states_data();
    void states();
    void choosingAnExistingNameTurnsBlack();
};

namespace
{
QColor textColour(const ReferenceSelector& selector)
{
    return selector.palette().color(QPalette::Text);
}
}

void tst_ReferenceSelector::states_data()
{
    QTest::addColumn<QString>("selected");
    QTest::addColumn<bool>("disable");
    QTest::addColumn<int>("items");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QColor>("colour");

    // The count is 3 for two names because refresh puts an empty item first. A missing name is
    // appended as a fourth item at index 3.
    QTest::newRow("existing name, black") << "map2" << false << 3 << "map2" << QColor(Qt::black);
    QTest::newRow("empty name selects the empty item") << "" << false << 3 << "" << QColor(Qt::black);
    QTest::newRow("missing name added in red") << "map3" << false << 4 << "map3" << QColor(Qt::red);
    QTest::newRow("names compared with case") << "MAP1" << false << 4 << "MAP1" << QColor(Qt::red);
    QTest::newRow("disabled existing name, gray") << "map1" << true << 3 << "map1" << QColor(Qt::gray);
    // Red for a missing name takes precedence over the gray of a disabled selector.
    QTest::newRow("disabled missing name stays red") << "map3" << true << 4 << "map3" << QColor(Qt::red);
}

void tst_ReferenceSelector::states()
{
    QFETCH(QString, selected);
    QFETCH(bool, disable);
    QFETCH(int, items);
    QFETCH(QString, current);
    QFETCH(QColor, colour);

    ReferenceSelector selector;
    QSignalSpy chosen(&selector, &ReferenceSelector::itemSelected);
    selector.refresh({"map1", "map2"});
    selector.selectItem(selected);
    selector.setDisabled(disable);

    QCOMPARE(selector.count(), items);
    QCOMPARE(selector.currentText(), current);
    QCOMPARE(textColour(selector), colour);
    // Three items mean that the name was found, so the current item has no icon; a missing name
    // must have one.
    QCOMPARE(selector.itemIcon(selector.currentIndex()).isNull(), items == 3);
    if (items == 4)
    {
        QCOMPARE(selector.itemData(3, Qt::ForegroundRole).value<QColor>(), QColor(Qt::red));
    }
    QVERIFY(chosen.isEmpty());

    // Enabling again must bring back the colour that fits the name, not leave the text gray.
    selector.setDisabled(false);
    QCOMPARE(textColour(selector), items == 4 ? QColor(Qt::red) : QColor(Qt::black));
}

void tst_ReferenceSelector::choosingAnExistingNameTurnsBlack()
{
    ReferenceSelector selector;
    QSignalSpy chosen(&selector, &ReferenceSelector::itemSelected);
    selector.refresh({"map1", "map2"});
    selector.selectItem("map3");

    // Index 1 is map1, after the empty item. The red map3 stays in the list and is selected again
    // below.
    selector.setCurrentIndex(1);
    QCOMPARE(chosen.size(), 1);
    QCOMPARE(chosen.first().first().toString(), QStringLiteral("map1"));
    QCOMPARE(textColour(selector), QColor(Qt::black));

    selector.setCurrentIndex(3);
    QCOMPARE(textColour(selector), QColor(Qt::red));

    selector.setCurrentIndex(0);
    QCOMPARE(chosen.last().first().toString(), QString());
    selector.refresh({"other"});
    // Three signals come from the three setCurrentIndex calls. refresh replaces the items without
    // adding a fourth.
    QCOMPARE(chosen.size(), 3);
}

QTEST_MAIN(tst_ReferenceSelector)
#include "tst_ReferenceSelector.moc"
