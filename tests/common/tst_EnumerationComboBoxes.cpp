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
Q_DECLARE_METATYPE(BoxFactory)

namespace
{
QStringList items(const QComboBox& box)
{
    QStringList texts;
    for (int i = 0; i < box.count(); ++i)
    {
        texts << box.itemText(i);
    }
    return texts;
}
}

// Callers store the item index as the model's enumeration value, so the order is the contract.
class tst_EnumerationComboBoxes : public QObject
{
    Q_OBJECT

private slots:
    void itemsInEnumerationOrder_data();
    void itemsInEnumerationOrder();
    void indexMatchesModelText();
    void booleanValueByExactText_data();
    void booleanValueByExactText();
};

void tst_EnumerationComboBoxes::itemsInEnumerationOrder_data()
{
    QTest::addColumn<BoxFactory>("create");
    QTest::addColumn<QStringList>("expected");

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

    std::unique_ptr<QComboBox> box(create());
    QVERIFY(!box->isEditable());
    QCOMPARE(items(*box), expected);
}

void tst_EnumerationComboBoxes::indexMatchesModelText()
{
    UsageComboBox usage;
    AccessComboBox access;
    for (int i = 0; i < usage.count(); ++i)
    {
        QCOMPARE(usage.itemText(i), General::usage2Str(General::Usage(i)));
    }
    for (int i = 0; i < access.count(); ++i)
    {
        QCOMPARE(access.itemText(i), AccessTypes::access2Str(AccessTypes::Access(i)));
    }
}

void tst_EnumerationComboBoxes::booleanValueByExactText_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("readBack");

    QTest::newRow("true") << "true" << 0 << "true";
    QTest::newRow("false") << "false" << 1 << "false";
    QTest::newRow("capital T is not set") << "True" << 2 << "";
    QTest::newRow("empty") << "" << 2 << "";
}

void tst_EnumerationComboBoxes::booleanValueByExactText()
{
    QFETCH(QString, value);
    QFETCH(int, index);
    QFETCH(QString, readBack);

    BooleanComboBox box;
    box.setCurrentValue(value);
    QCOMPARE(box.currentIndex(), index);
    QCOMPARE(box.getCurrentValue(), readBack);
}

QTEST_MAIN(tst_EnumerationComboBoxes)
#include "tst_EnumerationComboBoxes.moc"
