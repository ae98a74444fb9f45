/*
 * Checks the dialog that picks an interface mode, reading its radio buttons and getSelectedMode().
 * One test looks at a dialog that was offered no mode; the other offers the modes of a data row
 * through addMode() and then clicks a button. Both tests tie a button's position among the radio
 * buttons to a mode's number, so the buttons must keep the order of General::InterfaceMode.
 */
#include <designeditors/docks/BusInterfaceDialog.h>

#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

// The enum is a data column, so it travels in a QVariant between addColumn and QFETCH.
Q_DECLARE_METATYPE(General::InterfaceMode)

class tst_BusInterfaceDialog : public QObject
{
    Q_OBJECT

private slots:
    void modesHiddenUntilOffered();
    void lastOfferedModeIsSelected_data();
    void lastOfferedModeIsSelected();
};

void tst_BusInterfaceDialog::modesHiddenUntilOffered()
{
    BusInterfaceDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Define Bus Interface"));
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QString("Select Interface Mode"));
    QStringList texts;
    for (QRadioButton* button : dialog.findChildren<QRadioButton*>())
    {
        texts << button->text();
        // The dialog is never shown, so isVisible() would be false for a hidden and an offered
        // button alike.
        QVERIFY(!button->isVisibleTo(&dialog));
        QVERIFY(button->autoExclusive());
    }
    QCOMPARE(texts, (QStringList {"Master", "Slave", "System", "MirroredMaster", "MirroredSlave",
                        "MirroredSystem", "Monitor"}));
    QCOMPARE(dialog.getSelectedMode(), General::MASTER);

    QStringList buttons;
    for (QPushButton* button : dialog.findChildren<QPushButton*>())
    {
        buttons << button->text();
    }
    QCOMPARE(buttons, (QStringList {"&OK", "&Cancel"}));
}

void tst_BusInterfaceDialog::lastOfferedModeIsSelected_data()
{
    QTest::addColumn<QList<int>>("offered");
    QTest::addColumn<General::InterfaceMode>("selected");

    // The drop of a bus definition offers these, so that master is preselected.
    QTest::newRow("drop order") << QList<int> {General::MIRROREDMASTER, General::SLAVE, General::MIRROREDSLAVE,
        General::SYSTEM, General::MIRROREDSYSTEM, General::MASTER} << General::MASTER;
    QTest::newRow("one mode") << QList<int> {General::MIRROREDSLAVE} << General::MIRROREDSLAVE;
    QTest::newRow("monitor last") << QList<int> {General::SLAVE, General::MONITOR} << General::MONITOR;
}

void tst_BusInterfaceDialog::lastOfferedModeIsSelected()
{
    QFETCH(QList<int>, offered);
    QFETCH(General::InterfaceMode, selected);

    BusInterfaceDialog dialog(nullptr);
    for (int mode : offered)
    {
        dialog.addMode(General::InterfaceMode(mode));
    }
    QCOMPARE(dialog.getSelectedMode(), selected);

    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    int checked = 0;
    for (int mode = 0; mode < buttons.size(); ++mode)
    {
        // The loop index serves as the mode: in the row "one mode" the button at position
        // MIRROREDSLAVE must show and the others must not.
        QCOMPARE(buttons.at(mode)->isVisibleTo(&dialog), offered.contains(mode));
        checked += buttons.at(mode)->isChecked() ? 1 : 0;
    }
    QCOMPARE(checked, 1);

    // The user's choice among the offered modes wins.
    buttons.at(offered.first())->click();
    // In "drop order" the click moves the choice from MASTER to MIRROREDMASTER.
    QCOMPARE(int(dialog.getSelectedMode()), offered.first());
}

QTEST_MAIN(tst_BusInterfaceDialog)
#include "tst_BusInterfaceDialog.moc"
