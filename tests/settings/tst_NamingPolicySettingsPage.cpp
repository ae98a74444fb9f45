/*
 * Checks the naming policy page, where one selector switches between a format text for instance
 * names and value lists for three kinds of views. The helpers fetch the page's widgets by type,
 * and the tests switch categories, edit and compare. The value list is a single widget reused by
 * several categories, so the page has to keep each category's edits while another is shown. The
 * settings change only on apply().
 */
#include "WidgetTexts.h"

#include <settings/NamingPolicySettingsPage.h>

#include <common/ListManager.h>
#include <common/ListManagerModel.h>
#include <common/SnippetTextEdit.h>

#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QMenu>
#include <QSettings>
#include <QtTest>

namespace
{
QComboBox* selector(NamingPolicySettingsPage& page)
{
    return page.findChild<QComboBox*>();
}

SnippetTextEdit* formatEditor(NamingPolicySettingsPage& page)
{
    return page.findChild<SnippetTextEdit*>();
}

ListManager* valueList(NamingPolicySettingsPage& page)
{
    return page.findChild<ListManager*>();
}

// The words are in the submenu of the "Insert" entry. Without such an entry the result is an empty
// list, which fails the comparison in the caller.
QStringList insertedWords(SnippetTextEdit& editor)
{
    QScopedPointer<QMenu> menu(editor.createContextMenu());
    QStringList words;
    for (QAction* action : menu->actions())
    {
        if (action->menu() && action->text() == "Insert")
        {
            for (QAction* word : action->menu()->actions())
            {
                words.append(word->text());
            }
        }
    }
    return words;
}
}

class tst_NamingPolicySettingsPage : public QObject
{
    Q_OBJECT

private slots:
    void init() { QSettings().clear(); }

    void opensOnTheInstanceNameFormat();
    void editsSurviveSwitchingCategories();
    void formatIsStoredAsOneText_data();
    void formatIsStoredAsOneText();
};

void tst_NamingPolicySettingsPage::opensOnTheInstanceNameFormat()
{
    QSettings settings;
    settings.setValue("Policies/InstanceNames", QStringList{"$ComponentName$_$InstanceNumber$"});
    settings.setValue("Policies/SWViewNames", QStringList{"sw", "firmware"});
    NamingPolicySettingsPage page(settings);
    // isVisible() is false for any child of a window that is not shown, so the visibility checks
    // below need this.
    page.show();

    QCOMPARE(itemTexts(*selector(page)),
             (QStringList{"Component Instance Names", "HW View Names", "SW View Names", "System View Names"}));
    QCOMPARE(selector(page)->currentIndex(), 0);
    QVERIFY(formatEditor(page)->isVisible());
    QVERIFY(!valueList(page)->isVisible());
    QCOMPARE(formatEditor(page)->toPlainText(), QString("$ComponentName$_$InstanceNumber$"));
    QCOMPARE(insertedWords(*formatEditor(page)), (QStringList{"ComponentName", "InstanceNumber"}));

    selector(page)->setCurrentIndex(2);
    QVERIFY(!formatEditor(page)->isVisible());
    QVERIFY(valueList(page)->isVisible());
    QCOMPARE(valueList(page)->items(), (QStringList{"sw", "firmware"}));
    // Nothing is stored for this category, so the list must be empty and not keep the "sw" and
    // "firmware" of the one shown before.
    selector(page)->setCurrentIndex(1);
    QCOMPARE(valueList(page)->items(), QStringList());
}

void tst_NamingPolicySettingsPage::editsSurviveSwitchingCategories()
{
    QSettings settings;
    settings.setValue("Policies/HWViewNames", QStringList{"rtl"});
    NamingPolicySettingsPage page(settings);

    formatEditor(page)->setPlainText("u_$InstanceNumber$");
    selector(page)->setCurrentIndex(1);
    valueList(page)->model()->appendItem("structural");
    // Leaves index 1 with an unsaved "structural" in it. The same list widget now serves index 3,
    // so returning to index 1 shows whether the page kept the two apart.
    selector(page)->setCurrentIndex(3);
    valueList(page)->model()->appendItem("top");
    selector(page)->setCurrentIndex(0);
    QCOMPARE(formatEditor(page)->toPlainText(), QString("u_$InstanceNumber$"));
    selector(page)->setCurrentIndex(1);
    QCOMPARE(valueList(page)->items(), (QStringList{"rtl", "structural"}));
    // Switching categories must not write anything: the format key is still absent and the stored
    // list still holds just "rtl".
    QVERIFY(!settings.contains("Policies/InstanceNames"));
    QCOMPARE(settings.value("Policies/HWViewNames").toStringList(), QStringList("rtl"));

    page.apply();
    QCOMPARE(settings.value("Policies/InstanceNames").toStringList(), QStringList("u_$InstanceNumber$"));
    QCOMPARE(settings.value("Policies/HWViewNames").toStringList(), (QStringList{"rtl", "structural"}));
    // This category was never opened, and apply() must not give it values from its neighbours.
    QCOMPARE(settings.value("Policies/SWViewNames").toStringList(), QStringList());
    QCOMPARE(settings.value("Policies/SysViewNames").toStringList(), QStringList("top"));
}

// A null edited text leaves the editor as the page filled it, while "" empties it. In the expected
// column QStringList("") is a list with one empty text, not an empty list.
void tst_NamingPolicySettingsPage::formatIsStoredAsOneText_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("edited");
    QTest::addColumn<QStringList>("expected");

    // From the stored pair only "a_$InstanceNumber$" reaches the editor, so applying without an
    // edit drops "b".
    QTest::newRow("several texts keep the first") << QVariant(QStringList{"a_$InstanceNumber$", "b"}) << QString()
                                                  << QStringList("a_$InstanceNumber$");
    QTest::newRow("an empty format is one empty text") << QVariant(QStringList{"x"}) << "" << QStringList("");
    QTest::newRow("no key starts empty") << QVariant() << QString() << QStringList("");
}

void tst_NamingPolicySettingsPage::formatIsStoredAsOneText()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, edited);
    QSettings settings;
    if (stored.isValid())
    {
        settings.setValue("Policies/InstanceNames", stored);
    }
    NamingPolicySettingsPage page(settings);
    // Testing for null keeps the row that empties the format apart from the rows that leave it
    // alone.
    if (!edited.isNull())
    {
        formatEditor(page)->setPlainText(edited);
    }
    page.apply();
    QTEST(settings.value("Policies/InstanceNames").toStringList(), "expected");
}

QTEST_MAIN(tst_NamingPolicySettingsPage)
#include "tst_NamingPolicySettingsPage.moc"
