/*
 * Checks the helpers of Utils against tables of input and expected output: number parsing, the
 * name of the current user, and the splitting of text into comment lines. For a slot with a
 * _data() partner, QtTest calls the partner first and then runs the slot once per row, where
 * QFETCH reads the row's values by column name. The user name tests work through environment
 * variables, which belong to the whole process and outlive a row, so each test sets or unsets the
 * ones it depends on before it asks Utils.
 */
#include <common/Utils.h>

#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

class tst_Utils : public QObject
{
    Q_OBJECT

private slots:
    void str2Int_data();
    void str2Int();
    void currentUserIsTheLoginName_data();
    void currentUserIsTheLoginName();
    void currentUserWithoutVariablesIsTheAccount();
    void userNameOfTheSettings_data();
    void userNameOfTheSettings();
    void lineBreaks_data();
    void lineBreaks();
    void longLinesAreBroken_data();
    void longLinesAreBroken();
};

void tst_Utils::str2Int_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint64>("unsignedValue");
    QTest::addColumn<qint64>("signedValue");

    QTest::newRow("hexadecimal") << "0x1F" << quint64(31) << qint64(31);
    QTest::newRow("hexadecimal, capital prefix") << "0X1f" << quint64(31) << qint64(31);
    QTest::newRow("kilo") << "4K" << quint64(4096) << qint64(4096);
    QTest::newRow("kilo in lower case") << "4k" << quint64(4096) << qint64(4096);
    QTest::newRow("mega") << "2M" << quint64(2) * (1 << 20) << qint64(2) * (1 << 20);
    // The factor is built in 64 bits, since 1 << 50 would overflow an int.
    QTest::newRow("peta") << "1P" << (quint64(1) << 50) << (qint64(1) << 50);
    QTest::newRow("giga only in capitals") << "1g" << quint64(0) << qint64(0);
    QTest::newRow("decimal") << "12" << quint64(12) << qint64(12);
    QTest::newRow("no number") << "abc" << quint64(0) << qint64(0);
    QTest::newRow("empty") << "" << quint64(0) << qint64(0);
    QTest::newRow("bad hexadecimal") << "0xZZ" << quint64(0) << qint64(0);
    // 16777216 is 2^24 and T multiplies by 2^40, so the product is 2^64, which leaves 0 in 64
    // bits.
    QTest::newRow("overflow wraps") << "16777216T" << quint64(0) << qint64(0);
    // In the rows with a minus sign the unsigned column is only a filler: str2Int() does not
    // compare it there.
    QTest::newRow("negative kilo") << "-4K" << quint64(0) << qint64(-4096);
    QTest::newRow("negative hexadecimal") << "-0x10" << quint64(0) << qint64(-16);
}

void tst_Utils::str2Int()
{
    QFETCH(QString, text);
    QFETCH(quint64, unsignedValue);
    QFETCH(qint64, signedValue);
    QCOMPARE(Utils::str2Int(text), signedValue);
    if (!text.startsWith(QLatin1Char('-')))
    {
        QCOMPARE(Utils::str2Uint(text), unsignedValue);
    }
}

void tst_Utils::currentUserIsTheLoginName_data()
{
    QTest::addColumn<QString>("username");
    QTest::addColumn<QString>("user");
    QTest::addColumn<QString>("logname");
    QTest::addColumn<QString>("expected");

    QTest::newRow("USERNAME, as Windows sets it") << "Jürgen" << "" << "" << "Jürgen";
    QTest::newRow("USERNAME before USER") << "win" << "unix" << "" << "win";
    QTest::newRow("USER, as Unix sessions set it") << "" << "alice" << "alice2" << "alice";
    QTest::newRow("LOGNAME when USER is not set") << "" << "" << "bob" << "bob";
}

void tst_Utils::currentUserIsTheLoginName()
{
    QFETCH(QString, username);
    QFETCH(QString, user);
    QFETCH(QString, logname);
    QFETCH(QString, expected);
    // An empty cell means the variable is absent, not present with an empty value. All three are
    // handled in every row, because a value left from the row before, or from the session running
    // the test, could win over the one under test.
    const auto setOrUnset = [](const char* variable, const QString& value) {
        value.isEmpty() ? qunsetenv(variable) : qputenv(variable, value.toUtf8());
    };
    setOrUnset("USERNAME", username);
    setOrUnset("USER", user);
    setOrUnset("LOGNAME", logname);
    QCOMPARE(Utils::getCurrentUser(), expected);
}

// A Linux session without any of the variables still has an account with a name.
void tst_Utils::currentUserWithoutVariablesIsTheAccount()
{
#ifndef Q_OS_UNIX
    QSKIP("The account's name is read on Unix only.");
#endif
    QProcess id;
    // The expected name comes from the system's own id command, so the test holds for whichever
    // account runs it.
    id.start(QStringLiteral("id"), {QStringLiteral("-un")});
    // QSKIP leaves the function, so a system where id does not start, does not finish in time or
    // fails skips the comparison instead of failing it.
    if (!id.waitForFinished() || id.exitCode() != 0)
    {
        QSKIP("id -un cannot name the account.");
    }
    // id ends its output with a line feed, which trimmed() takes off.
    const QString account = QString::fromUtf8(id.readAllStandardOutput()).trimmed();
    qunsetenv("USERNAME");
    qunsetenv("USER");
    qunsetenv("LOGNAME");
    QCOMPARE(Utils::getCurrentUser(), account);
}

// Settings never saved hold no name: the login name stands in, as the settings page shows it.
void tst_Utils::userNameOfTheSettings_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::addColumn<QString>("expected");

    QTest::newRow("saved name") << QVariant("alice") << "alice";
    // A QVariant around a null string is still valid, so this row writes the key with an empty
    // name, while the next row writes no key at all. The two must give different results.
    QTest::newRow("saved empty name") << QVariant(QString()) << "";
    QTest::newRow("never saved") << QVariant() << "login";
}

void tst_Utils::userNameOfTheSettings()
{
    QFETCH(QVariant, stored);
    // Declared before the settings, so it is destroyed after them: QSettings writes pending
    // changes in its destructor and needs the folder to be there still.
    QTemporaryDir folder;
    QSettings settings(folder.filePath("settings.ini"), QSettings::IniFormat);
    if (stored.isValid())
    {
        settings.setValue("General/Username", stored);
    }
    // USERNAME is looked up before USER, so "login" is the login name whatever else the session
    // has set.
    qputenv("USERNAME", "login");
    QTEST(Utils::getUserName(settings), "expected");
}

void tst_Utils::lineBreaks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("none") << "a b" << QStringList{"a b"};
    QTest::newRow("line feed") << "a\nb" << QStringList{"a", "b"};
    QTest::newRow("carriage return") << "a\rb" << QStringList{"a", "b"};
    QTest::newRow("carriage return and line feed is one") << "a\r\nb" << QStringList{"a", "b"};
    // Only the order \r\n counts as one break. Here the line feed ends "a" and the carriage return
    // ends an empty line, so commentLine() gives "a", two blanks and "b".
    QTest::newRow("line feed and carriage return are two") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("vertical tab and form feed") << "a\vb\fc" << QStringList{"a", "b", "c"};
    QTest::newRow("next line") << QString("a") + QChar(0x85) + "b" << QStringList{"a", "b"};
    QTest::newRow("line and paragraph separators") << QString("a") + QChar(0x2028) + "b" + QChar(0x2029) + "c"
                                                   << QStringList{"a", "b", "c"};
    QTest::newRow("a break at the end leaves an empty line") << "a\n" << QStringList{"a", ""};
    // The zero character is added as a QChar because it would end a string literal. It goes, as do
    // the escape character and 0x9b, without leaving a blank behind.
    QTest::newRow("controls dropped, tabs kept") << QString("a") + QChar(0) + "\x1b\tb" + QChar(0x9b)
                                                 << QStringList{"a\tb"};
    QTest::newRow("empty") << "" << QStringList{""};
}

void tst_Utils::lineBreaks()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    QCOMPARE(Utils::commentLines(text), lines);
    QCOMPARE(Utils::commentLine(text), lines.join(' '));
}

// Mended: a line was as long as its text, and iverilog refuses a line of 16 KB.
void tst_Utils::longLinesAreBroken_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");

    const int length = Utils::COMMENT_LINE_LENGTH;
    const QString word(length, QLatin1Char('w'));
    // One character to the reader, but two QChars in a QString, a surrogate pair.
    const QString face = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("a line of the length stays") << word << QStringList{word};
    QTest::newRow("a long word is broken at the length") << word + word + "xy" << QStringList{word, word, "xy"};
    // The first piece is 2 + (length - 2) characters, exactly a full line, and the blank that
    // follows it is the break. It appears in neither line.
    QTest::newRow("at the last blank within the length, which goes")
        << "a " + word.left(length - 2) + " b" << QStringList{"a " + word.left(length - 2), "b"};
    // Breaking at the leading blank would give a line without text, so the cut falls at the full
    // length: the blank and length - 1 letters, then the one letter left.
    QTest::newRow("a blank only at the start breaks the word")
        << " " + word << QStringList{" " + word.left(length - 1), "w"};
    // The text is length + 1 QChars long and a cut at the length would fall between the two halves
    // of the pair, so the first line ends one QChar early.
    QTest::newRow("a character beyond the basic plane stays whole")
        << word.left(length - 1) + face << QStringList{word.left(length - 1), face};
    QTest::newRow("each line of the text on its own") << word + "x\n" + word << QStringList{word, "x", word};
}

void tst_Utils::longLinesAreBroken()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);

    QCOMPARE(Utils::commentLines(text), lines);
    // A define keeps the whole text.
    QCOMPARE(Utils::singleLine(text), QString(text).replace('\n', ' '));
    const QString line = Utils::commentLine(text);
    QVERIFY(line.size() <= Utils::COMMENT_LINE_LENGTH);
    // Only the row with exactly one full line gets here. It has no line break, so commentLine()
    // must return it unchanged.
    if (text.size() <= Utils::COMMENT_LINE_LENGTH)
    {
        QCOMPARE(line, text);
    }
    else
    {
        QVERIFY(line.endsWith("..."));
        // Without its three dots, the shortened line must be an unaltered start of the text, with
        // line breaks turned into blanks.
        QVERIFY(QString(text).replace('\n', ' ').startsWith(line.chopped(3)));
    }
}

// The helpers need no widgets, so the test runs on a core application without a display.
QTEST_GUILESS_MAIN(tst_Utils)
#include "tst_Utils.moc"
