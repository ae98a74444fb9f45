/*
 * Checks that the user name is taken from the settings or else from the login name, stored on
 * apply, and refused when empty. Message boxes are answered by a script, so answers must be queued
 * before the call that opens the box.
 */
#include "ScriptedUserDialogs.h"

#include <settings/GeneralSettingsPage.h>

#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QtTest>

class tst_GeneralSettingsPage : public QObject
{
    Q_OBJECT

private slots:
    // Runs once, before the first init(), so the fallback name does not depend on who runs the
    // tests.
    void initTestCase() { qputenv("USERNAME", "tester"); }
    void init();

    void nameShownAndStored_data();
    void nameShownAndStored();
    void emptyNameIsRefused();
};

void tst_GeneralSettingsPage::init()
{
    QSettings().clear();
    ScriptedUserDialogs::current().reset();
}

void tst_GeneralSettingsPage::nameShownAndStored_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("shown");

    QTest::newRow("the login name when none is stored") << QVariant() << "tester";
    QTest::newRow("the stored name") << QVariant("alice") << "alice";
    // Only an empty name is refused; three blanks are neither trimmed nor rejected.
    QTest::newRow("blanks only pass unchanged") << QVariant("   ") << "   ";
}

void tst_GeneralSettingsPage::nameShownAndStored()
{
    QFETCH(QVariant, stored);
    QFETCH(QString, shown);
    QSettings settings;
    // An invalid variant leaves the key absent, which is what triggers the login name.
    if (stored.isValid())
    {
        settings.setValue("General/Username", stored);
    }
    GeneralSettingsPage page(settings);
    QCOMPARE(page.findChild<QLineEdit*>()->text(), shown);

    QStringList labels;
    for (const QLabel* label : page.findChildren<QLabel*>())
    {
        labels.append(label->text());
    }
    // The page also shows where its settings are stored.
    QVERIFY(labels.contains(settings.fileName()));

    QVERIFY(page.validate());
    page.apply();
    QCOMPARE(settings.value("General/Username").toString(), shown);
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

void tst_GeneralSettingsPage::emptyNameIsRefused()
{
    QSettings settings;
    GeneralSettingsPage page(settings);
    page.findChild<QLineEdit*>()->clear();

    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!page.validate());
    // Each refusal opens a box of its own, so a second answer is needed; the two recorded requests
    // confirm this.
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    QVERIFY(!page.onPageChange());

    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 2);
    QCOMPARE(requests.first().message.icon, QMessageBox::Warning);
    QCOMPARE(requests.first().message.title, QString("Corvena"));
    QCOMPARE(requests.first().message.text, QString("The user name must be set."));
    QVERIFY(!settings.contains("General/Username"));
}

QTEST_MAIN(tst_GeneralSettingsPage)
#include "tst_GeneralSettingsPage.moc"
