/*
 * Checks the conversion between access texts and AccessTypes values in both directions. Each row's
 * text is converted to a value, and that value is converted back.
 */
#include <docmodel/common/AccessTypes.h>

#include <QtTest>

class tst_AccessTypes : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void tst_AccessTypes::texts_data()
{
    // The values travel as int, which spares the enumeration a metatype registration.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("access");

    QTest::newRow("read-write") << "read-write" << int(AccessTypes::READ_WRITE);
    QTest::newRow("read-writeOnce") << "read-writeOnce" << int(AccessTypes::READ_WRITEONCE);
    QTest::newRow("writeOnce") << "writeOnce" << int(AccessTypes::WRITEONCE);
    QTest::newRow("letter case counts") << "Read-Write" << int(AccessTypes::ACCESS_COUNT);
    QTest::newRow("empty") << "" << int(AccessTypes::ACCESS_COUNT);
}

void tst_AccessTypes::texts()
{
    QFETCH(QString, text);
    QFETCH(int, access);

    // ACCESS_COUNT is passed as the fallback, so getting it back means the text was not
    // recognised. "Read-Write" ends there, and turning the fallback into text gives an empty
    // string, not the input.
    const auto value = AccessTypes::str2Access(text, AccessTypes::ACCESS_COUNT);
    QCOMPARE(int(value), access);
    QCOMPARE(AccessTypes::access2Str(value), access == AccessTypes::ACCESS_COUNT ? QString() : text);
}

QTEST_GUILESS_MAIN(tst_AccessTypes)
#include "tst_AccessTypes.moc"
