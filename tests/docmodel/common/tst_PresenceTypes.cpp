/*
 * Checks the conversion between presence words and PresenceTypes values in both directions, with
 * each row's text turned into a value and back.
 */
#include <docmodel/common/PresenceTypes.h>

#include <QtTest>

class tst_PresenceTypes : public QObject
{
    Q_OBJECT

private slots:
    void texts_data();
    void texts();
};

void tst_PresenceTypes::texts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("presence");

    QTest::newRow("illegal") << "illegal" << int(PresenceTypes::ILLEGAL);
    QTest::newRow("optional") << "optional" << int(PresenceTypes::OPTIONAL);
    QTest::newRow("required") << "required" << int(PresenceTypes::REQUIRED);
    QTest::newRow("empty") << "" << int(PresenceTypes::UNSPECIFIED);
    // Matching depends on letter case, so this falls back to the default like an unknown word.
    QTest::newRow("upper case") << "Required" << int(PresenceTypes::UNSPECIFIED);
}

void tst_PresenceTypes::texts()
{
    QFETCH(QString, text);
    QFETCH(int, presence);

    const auto value = PresenceTypes::str2Presence(text, PresenceTypes::UNSPECIFIED);
    QCOMPARE(int(value), presence);
    // The fallback value has no word of its own, so "Required" comes back as an empty string.
    QCOMPARE(PresenceTypes::presence2Str(value), presence == PresenceTypes::UNSPECIFIED ? QString() : text);
}

QTEST_GUILESS_MAIN(tst_PresenceTypes)
#include "tst_PresenceTypes.moc"
