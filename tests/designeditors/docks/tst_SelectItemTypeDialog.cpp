/*
 * Checks a small dialog that offers an interface or the other allowed item kinds as two radio
 * buttons. One data-driven test passes different bit masks and compares the second button's text;
 * the other clicks a button and reads the resulting item type.
 */
#include <designeditors/docks/SelectItemTypeDialog.h>

#include <QGroupBox>
#include <QRadioButton>
#include <QtTest>

class tst_SelectItemTypeDialog : public QObject
{
    Q_OBJECT

private slots:
    void secondButtonNamesTheOtherKinds_data();
    void secondButtonNamesTheOtherKinds();
    void choiceGivesTheItemType_data();
    void choiceGivesTheItemType();
};

void tst_SelectItemTypeDialog::secondButtonNamesTheOtherKinds_data()
{
    QTest::addColumn<unsigned int>("allowed");
    QTest::addColumn<QString>("text");
    // The mask adds 1 for interfaces, 2 for components, 4 for channels and 8 for bridges; 3 is
    // therefore 1 + 2, and only Component is left for the second button.
    QTest::newRow("interfaces and components") << 3u << "Component";
    QTest::newRow("interfaces, channels and bridges") << 1u + 4u + 8u << "Channel/Bridge";
    QTest::newRow("everything") << 15u << "Component/Channel/Bridge";
    QTest::newRow("components and bridges") << 1u + 2u + 8u << "Component/Bridge";
}

void tst_SelectItemTypeDialog::secondButtonNamesTheOtherKinds()
{
    QFETCH(unsigned int, allowed);
    QFETCH(QString, text);
    SelectItemTypeDialog dialog(allowed, nullptr);
    QCOMPARE(dialog.windowTitle(), QString("Add Item"));
    QCOMPARE(dialog.findChild<QGroupBox*>()->title(), QString("Item Type"));
    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons.at(0)->text(), QString("Interface"));
    QCOMPARE(buttons.at(1)->text(), text);
}

void tst_SelectItemTypeDialog::choiceGivesTheItemType_data()
{
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("type");
    // The value -1 stands for no click at all.
    QTest::newRow("nothing chosen") << -1 << int(ColumnTypes::NONE);
    QTest::newRow("interface") << 0 << int(ColumnTypes::INTERFACE);
    // The second button yields COMPONENT even though the mask used, 1 + 4 + 8 = 13, has no
    // component bit.
    QTest::newRow("other kinds") << 1 << int(ColumnTypes::COMPONENT);
}

void tst_SelectItemTypeDialog::choiceGivesTheItemType()
{
    QFETCH(int, clicked);
    QFETCH(int, type);
    SelectItemTypeDialog dialog(1u + 4u + 8u, nullptr);
    const QList<QRadioButton*> buttons = dialog.findChildren<QRadioButton*>();
    // Nothing may be preselected, or the row without a click could not expect NONE.
    QVERIFY(!buttons.at(0)->isChecked() && !buttons.at(1)->isChecked());
    if (clicked >= 0)
    {
        buttons.at(clicked)->click();
    }
    QCOMPARE(int(dialog.getSelectedItemType()), type);
}

QTEST_MAIN(tst_SelectItemTypeDialog)
#include "tst_SelectItemTypeDialog.moc"
