/*
 * Pins the texts of six enumeration combo boxes and their order. One test builds each box through
 * a factory held in its data row and compares the whole item list. The other walks two of the
 * boxes and compares each text with what the document model's own conversion gives for the same
 * number, so that box and enumeration cannot drift apart unnoticed.
 */
#include "support/WidgetTexts.h"

#include <common/AccessComboBox.h>
#include <common/BooleanComboBox.h>
#include <common/ModWriteComboBox.h>
#include <common/ReadActionComboBox.h>
#include <common/TestConstraintComboBox.h>
#include <common/UsageComboBox.h>

#include <docmodel/common/AccessTypes.h>
#include <docmodel/common/General.h>

#include <QtTest>

#include <functional>
#include <memory>

using BoxFactory = std::function<QComboBox*()>;
// QFETCH reads the factory back out of a QVariant, which needs the type declared to Qt's meta-type
// system.
Q_DECLARE_METATYPE(BoxFactory)

// Callers store the item index as the model's enumeration value, so the order is the contract.
class tst_EnumerationComboBoxes : public QObject
{
    Q_OBJECT

private slots:
    void itemsInEnumerationOrder_data();
    void itemsInEnumerationOrder();
    void indexMatchesModelText();
};

void tst_EnumerationComboBoxes::itemsInEnumerationOrder_data()
{
    QTest::addColumn<BoxFactory>("create");
    QTest::addColumn<QStringList>("expected");

    // The lambda is wrapped because the row takes the type from its argument, and a bare lambda
    // would not match the column's type.
    QTest::newRow("usage") << BoxFactory([] { return new UsageComboBox; })
                           << QStringList{"memory", "register", "reserved", ""};
    QTest::newRow("access") << BoxFactory([] { return new AccessComboBox; })
                            << QStringList{"read-write", "read-only", "write-only", "read-writeOnce", "writeOnce", ""};
    QTest::newRow("modified write") << BoxFactory([] { return new ModWriteComboBox; })
                                    << QStringList{"oneToClear", "oneToSet", "oneToToggle", "zeroToClear",
                                           "zeroToSet", "zeroToToggle", "clear", "set", "modify", ""};
    QTest::newRow("read action") << BoxFactory([] { return new ReadActionComboBox; })
                                 << QStringList{"clear", "set", "modify", ""};
    QTest::newRow("test constraint") << BoxFactory([] { return new TestConstraintComboBox; })
                                     << QStringList{"unConstrained", "restore", "writeAsRead", "readOnly", ""};
    QTest::newRow("boolean") << BoxFactory([] { return new BooleanComboBox; })
                             << QStringList{"true", "false", ""};
}

void tst_EnumerationComboBoxes::itemsInEnumerationOrder()
{
    QFETCH(BoxFactory, create);
    QFETCH(QStringList, expected);

    // The factory makes a box without a parent, so the test has to delete it itself.
    std::unique_ptr<QComboBox> box(create());
    QVERIFY(!box->isEditable());
    QCOMPARE(itemTexts(*box), expected);
}

void tst_EnumerationComboBoxes::indexMatchesModelText()
{
    UsageComboBox usage;
    AccessComboBox access;
    // The bound comes from the box, so this loop alone would pass on an empty one; the list test
    // fixes the count, 4 for usage.
    for (int i = 0; i < usage.count(); ++i)
    {
        QCOMPARE(usage.itemText(i), General::usage2Str(General::Usage(i)));
    }
    for (int i = 0; i < access.count(); ++i)
    {
        QCOMPARE(access.itemText(i), AccessTypes::access2Str(AccessTypes::Access(i)));
    }
}

QTEST_MAIN(tst_EnumerationComboBoxes)
#include "tst_EnumerationComboBoxes.moc"
