/*
 * Fills QSettings with two workspaces of filter keys, builds a ComponentEditorSettingsPage on them
 * and checks its tables of check boxes and what apply() writes back. Each workspace has a hardware
 * table with one column per hierarchy and a software table with a single column. Clicks on headers
 * are simulated by emitting the header's signal, and they act on the workspace chosen in the
 * selector, so the tests select it first. Nothing reaches the settings before apply().
 */
#include "WidgetTexts.h"

#include <settings/ComponentEditorSettingsPage.h>

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QSettings>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>

namespace
{
// This is also the order of the hardware columns, which the tests address by number: 0 is Flat, 3
// is Chip, 5 is IP.
const QStringList HIERARCHIES{"Flat", "Product", "Board", "Chip", "SoC", "IP"};

// For example "Work", "Chip" and "Memory_maps" give
// "Workspaces/Work/ComponentEditorFilters/HW/Chip/Memory_maps". The row label shows a space for
// the underscore.
QString hwKey(const QString& workspace, const QString& hierarchy, const QString& item)
{
    return "Workspaces/" + workspace + "/ComponentEditorFilters/HW/" + hierarchy + "/" + item;
}

// Software keys have no hierarchy level, hence the single column "Global".
QString swKey(const QString& workspace, const QString& item)
{
    return "Workspaces/" + workspace + "/ComponentEditorFilters/SW/" + item;
}

// Two items shown in every hierarchy and for software, as a new workspace has them.
void writeWorkspace(QSettings& settings, const QString& name)
{
    for (const QString& hierarchy : HIERARCHIES)
    {
        settings.setValue(hwKey(name, hierarchy, "File_sets"), true);
        settings.setValue(hwKey(name, hierarchy, "Memory_maps"), true);
    }
    settings.setValue(swKey(name, "API_interfaces"), true);
    settings.setValue(swKey(name, "File_sets"), true);
}

// Workspace 0 is "Default" and 1 is "Work"; tab 0 is hardware and 1 is software. The workspace
// must exist, because the cast result is used at once.
QTableWidget* table(ComponentEditorSettingsPage& page, int workspace, int tab)
{
    auto* stack = page.findChild<QStackedWidget*>();
    return qobject_cast<QTableWidget*>(qobject_cast<QTabWidget*>(stack->widget(workspace))->widget(tab));
}

// Returns null for a cell without a widget, which is how a key that does not exist shows up in the
// table.
QCheckBox* box(QTableWidget* table, int row, int column)
{
    QWidget* cell = table->cellWidget(row, column);
    return cell ? cell->findChild<QCheckBox*>() : nullptr;
}

QStringList rowLabels(QTableWidget* table)
{
    QStringList labels;
    for (int row = 0; row < table->rowCount(); ++row)
    {
        labels.append(table->verticalHeaderItem(row)->text());
    }
    return labels;
}
}

class tst_ComponentEditorSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void tablesOfEveryWorkspace();
    void headerClicks_data();
    void headerClicks();
    void editsOfTwoWorkspacesAreStored();
    void groupsOfOtherCountsAreLeftAlone();
    void workspacesOfDifferentKeys();
    void currentWorkspaceWithoutAGroup();
};

// "Work" is made to differ from "Default" in one unchecked hardware box and one software key less,
// so that mixing up the two would be noticed.
void tst_ComponentEditorSettingsPage::init()
{
    QSettings settings;
    settings.clear();
    writeWorkspace(settings, "Default");
    writeWorkspace(settings, "Work");
    settings.setValue("Workspaces/CurrentWorkspace", "Work");
    settings.setValue(hwKey("Work", "Chip", "Memory_maps"), false);
    settings.remove(swKey("Work", "File_sets"));
}

void tst_ComponentEditorSettingsPage::tablesOfEveryWorkspace()
{
    QSettings settings;
    ComponentEditorSettingsPage page(settings);

    QComboBox* selector = page.findChild<QComboBox*>();
    QCOMPARE(itemTexts(*selector), (QStringList{"Default", "Work"}));
    // "Work" is the current workspace, and the selector and the stack must agree on its index.
    QCOMPARE(selector->currentIndex(), 1);
    QCOMPARE(page.findChild<QStackedWidget*>()->currentIndex(), 1);

    auto* tabs = qobject_cast<QTabWidget*>(page.findChild<QStackedWidget*>()->widget(1));
    QCOMPARE(tabs->tabText(0), QString("Hardware"));
    QCOMPARE(tabs->tabText(1), QString("Software"));
    QTableWidget* hardware = table(page, 1, 0);
    QCOMPARE(hardware->columnCount(), 6);
    for (int column = 0; column < 6; ++column)
    {
        QCOMPARE(hardware->horizontalHeaderItem(column)->text(), HIERARCHIES.at(column));
    }
    QCOMPARE(rowLabels(hardware), (QStringList{"File sets", "Memory maps"}));
    // Row 1, column 3 is "Memory maps" for Chip, the key that init() set to false; its neighbour
    // for Board stays checked.
    QVERIFY(!box(hardware, 1, 3)->isChecked());
    QVERIFY(box(hardware, 1, 2)->isChecked());
    QVERIFY(!hardware->isCornerButtonEnabled());
    QCOMPARE(hardware->selectionMode(), QAbstractItemView::NoSelection);
    QCOMPARE(hardware->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);

    QTableWidget* software = table(page, 1, 1);
    QCOMPARE(software->horizontalHeaderItem(0)->text(), QString("Global"));
    // init() removed the key for "File sets", so that row is absent, not merely unchecked.
    QCOMPARE(rowLabels(software), (QStringList{"API interfaces"}));
    QVERIFY(box(software, 0, 0)->isChecked());
}

void tst_ComponentEditorSettingsPage::headerClicks_data()
{
    QTest::addColumn<int>("tab");
    QTest::addColumn<Qt::Orientation>("header");
    QTest::addColumn<int>("section");
    // The boxes of the table, row by row, after one click and after a second one.
    QTest::addColumn<QString>("afterOne");
    QTest::addColumn<QString>("afterTwo");

    // The whole column is checked, so the first click clears it; the second finds unchecked boxes
    // and checks both. The Chip box in row 1 is not touched and stays 0.
    QTest::newRow("all checked column unchecks") << 0 << Qt::Horizontal << 0 << "011111 011011" << "111111 111011";
    // Chip starts as 1 and 0. A mixed column is first filled, and only a full one is cleared.
    QTest::newRow("column with an unchecked box checks") << 0 << Qt::Horizontal << 3 << "111111 111111"
                                                         << "111011 111011";
    // Row 1 goes from "111011" to full to empty, while row 0 keeps its six checks.
    QTest::newRow("row with an unchecked box checks six") << 0 << Qt::Vertical << 1 << "111111 111111"
                                                          << "111111 000000";
    QTest::newRow("software column") << 1 << Qt::Horizontal << 0 << "1 1" << "0 0";
    // Row 1 is "File sets", which starts unchecked; with one box, filling or clearing the row
    // amounts to a toggle.
    QTest::newRow("software row toggles one box") << 1 << Qt::Vertical << 1 << "1 1" << "1 0";
}

void tst_ComponentEditorSettingsPage::headerClicks()
{
    QFETCH(int, tab);
    QFETCH(Qt::Orientation, header);
    QFETCH(int, section);
    QFETCH(QString, afterOne);
    QFETCH(QString, afterTwo);

    QSettings settings;
    // These keys are set before the page is built, so the tables start as "111111 111011" for
    // hardware and "1 0" for software.
    settings.setValue(swKey("Default", "File_sets"), false);
    settings.setValue(hwKey("Default", "Chip", "Memory_maps"), false);
    settings.setValue("Workspaces/CurrentWorkspace", "Default");
    ComponentEditorSettingsPage page(settings);
    QTableWidget* shown = table(page, 0, tab);
    QHeaderView* clicked = header == Qt::Horizontal ? shown->horizontalHeader() : shown->verticalHeader();
    auto boxes = [shown]() {
        QStringList rows;
        for (int row = 0; row < shown->rowCount(); ++row)
        {
            QString states;
            for (int column = 0; column < shown->columnCount(); ++column)
            {
                states += box(shown, row, column)->isChecked() ? '1' : '0';
            }
            rows.append(states);
        }
        return rows.join(' ');
    };

    // Emitting the signal directly needs neither a visible page nor a mouse position.
    emit clicked->sectionClicked(section);
    QCOMPARE(boxes(), afterOne);
    emit clicked->sectionClicked(section);
    QCOMPARE(boxes(), afterTwo);
    // The other workspace is not the current one.
    QVERIFY(box(table(page, 1, 0), 0, 0)->isChecked());
}

void tst_ComponentEditorSettingsPage::editsOfTwoWorkspacesAreStored()
{
    QSettings settings;
    ComponentEditorSettingsPage page(settings);
    QComboBox* selector = page.findChild<QComboBox*>();

    // Header clicks apply to the current workspace, so the selector has to move before each one.
    // The edit in "Default" must survive the change to "Work".
    selector->setCurrentIndex(0);
    emit table(page, 0, 0)->horizontalHeader()->sectionClicked(0);
    selector->setCurrentIndex(1);
    emit table(page, 1, 1)->verticalHeader()->sectionClicked(0);
    // Both keys still hold their old values, since the clicks changed only the boxes.
    QVERIFY(settings.value(hwKey("Default", "Flat", "File_sets")).toBool());
    QVERIFY(settings.value(swKey("Work", "API_interfaces")).toBool());

    page.apply();
    QVERIFY(!settings.value(hwKey("Default", "Flat", "File_sets")).toBool());
    QVERIFY(!settings.value(hwKey("Default", "Flat", "Memory_maps")).toBool());
    // Only column 0 was clicked, so Product keeps its value.
    QVERIFY(settings.value(hwKey("Default", "Product", "File_sets")).toBool());
    QVERIFY(!settings.value(swKey("Work", "API_interfaces")).toBool());
    QVERIFY(!settings.value(hwKey("Work", "Chip", "Memory_maps")).toBool());
    // apply() must not create a key for an item that had no row.
    QVERIFY(!settings.contains(swKey("Work", "File_sets")));
}

void tst_ComponentEditorSettingsPage::groupsOfOtherCountsAreLeftAlone()
{
    QSettings settings;
    ComponentEditorSettingsPage page(settings);
    // Clears the Flat and Product columns of "Work", of which only Product will be stored.
    emit table(page, 1, 0)->horizontalHeader()->sectionClicked(0);
    emit table(page, 1, 0)->horizontalHeader()->sectionClicked(1);
    // The Flat group now has three keys against the two the page was built with. apply() leaves
    // such a group alone, so its "File_sets" stays true, while Product still matches and becomes
    // false.
    settings.setValue(hwKey("Work", "Flat", "Ports"), true);

    page.apply();
    QVERIFY(settings.value(hwKey("Work", "Flat", "File_sets")).toBool());
    QVERIFY(!settings.value(hwKey("Work", "Product", "File_sets")).toBool());
}

// Each workspace shows its own keys; a hierarchy without a key has no box in that row.
void tst_ComponentEditorSettingsPage::workspacesOfDifferentKeys()
{
    QSettings settings;
    // "Ports" exists for IP alone, so "Work" gets a third row with a box only in column 5, and
    // "Default" does not get that row.
    settings.setValue(hwKey("Work", "IP", "Ports"), false);
    settings.remove("Workspaces/Default/ComponentEditorFilters/HW/Flat/Memory_maps");
    ComponentEditorSettingsPage page(settings);

    QCOMPARE(rowLabels(table(page, 0, 0)), (QStringList{"File sets", "Memory maps"}));
    QVERIFY(!box(table(page, 0, 0), 1, 0));
    QCOMPARE(rowLabels(table(page, 1, 0)), (QStringList{"File sets", "Memory maps", "Ports"}));
    QVERIFY(!box(table(page, 1, 0), 2, 0));
    QVERIFY(!box(table(page, 1, 0), 2, 5)->isChecked());

    // The click has to pass over the five cells without a box. The one in column 5 was unchecked
    // and becomes checked, and apply() adds no key for the others.
    emit table(page, 1, 0)->verticalHeader()->sectionClicked(2);
    page.apply();
    QVERIFY(settings.value(hwKey("Work", "IP", "Ports")).toBool());
    QVERIFY(!settings.contains(hwKey("Work", "Flat", "Ports")));
}

void tst_ComponentEditorSettingsPage::currentWorkspaceWithoutAGroup()
{
    QSettings settings;
    // No workspace has this name, so the page falls back to the first one, and header clicks must
    // work on that.
    settings.setValue("Workspaces/CurrentWorkspace", "Gone");
    {
        ComponentEditorSettingsPage page(settings);
        QCOMPARE(page.findChild<QComboBox*>()->currentIndex(), 0);
        emit table(page, 0, 1)->horizontalHeader()->sectionClicked(0);
        QVERIFY(!box(table(page, 0, 1), 0, 0)->isChecked());
    }

    // With the whole group gone the page has no workspace and no table. The slots are called
    // directly, as there is no header to click; they must return without a table, and apply() must
    // write nothing.
    settings.remove("Workspaces");
    ComponentEditorSettingsPage empty(settings);
    QCOMPARE(empty.findChild<QComboBox*>()->count(), 0);
    empty.onHwVerticalSelectAll(0);
    empty.onHwHorizonSelectAll(0);
    empty.onSwVerticalSelectAll();
    empty.onSwHorizonSelectAll(0);
    empty.apply();
    QVERIFY(settings.childGroups().isEmpty());
}

QTEST_MAIN(tst_ComponentEditorSettingsPage)
#include "tst_ComponentEditorSettingsPage.moc"
