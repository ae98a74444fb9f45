/*
 * Tests the upgrade of stored settings from the smallest part up. Version comparison and the
 * reading of typed values are checked alone with tables of inputs. The upgrade is then run on
 * short command files written to a temporary folder, over three preset keys, and judged by the
 * keys left behind. The last two tests take the command file beside the program, first for its
 * form and then for the settings it produces. Tests start from empty settings and a reset dialog
 * script.
 */
#include "ScriptedUserDialogs.h"

#include <settings/VersionHelper.h>

#include <docmodel/common/FileTypes.h>
#include <mainwindow/shared/HighlightStyleDesc.h>
#include <mainwindow/shared/LanguageHighlighter.h>

#include <QColor>
#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QPoint>
#include <QRegularExpression>
#include <QSettings>
#include <QSize>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace
{
// Lets a test compare the settings file byte for byte. sync() comes first because a changed value
// may still be held in memory.
QByteArray settingsFileBytes()
{
    QSettings settings;
    settings.sync();
    QFile file(settings.fileName());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A value read back for comparison: styles and fonts as texts, since their variants do not
// compare.
QVariant comparable(const QVariant& value)
{
    if (value.userType() == qMetaTypeId<HighlightStyleDesc>())
    {
        // An invalid QColor gives the same name as black, so the word "invalid" keeps the two
        // apart. The flags print as 1 or 0: a bold red style becomes "#ff0000 bold 1 italic 0".
        const HighlightStyleDesc style = HighlightStyleDesc::fromVariant(value);
        return QStringLiteral("%1 bold %2 italic %3")
            .arg(style.color.isValid() ? style.color.name() : QStringLiteral("invalid"))
            .arg(style.bold)
            .arg(style.italic);
    }
    if (value.type() == QVariant::Font)
    {
        // Family and point size are what the tests look at; other font properties do not take part
        // in the comparison.
        const QFont font = value.value<QFont>();
        return QStringLiteral("%1 %2").arg(font.family()).arg(font.pointSize());
    }
    return value;
}
}

// QtTest runs a test once per row of the slot that has the same name with _data added, and calls
// init() before each of these runs.
class tst_VersionHelper : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void versionTexts();
    void olderVersion_data();
    void olderVersion();
    void typedValue_data();
    void typedValue();
    void upgrade_data();
    void upgrade();
    void missingCommandFile();
    void shippedFileUsesOnlyKnownWords();
    void shippedFileFillsAnEmptySettingsFile();
};

void tst_VersionHelper::initTestCase()
{
    // Done once ahead of the tests, so the type is registered before a highlight style is parsed,
    // stored or read back.
    registerHighlightStyleType();
}

void tst_VersionHelper::init()
{
    QSettings().clear();
    ScriptedUserDialogs::current().reset();
}

void tst_VersionHelper::versionTexts()
{
    QCOMPARE(getDottedVersionString(), QString("3.4.0.0"));
    QCOMPARE(getVersionWithBits(), QString("3.4.0 64-bit"));
    QCOMPARE(getDocumentVersionString(), QString("3,4,0,0"));
}

void tst_VersionHelper::olderVersion_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<QString>("reference");
    QTest::addColumn<bool>("older");

    // As text "3.10" would sort before "3.9"; compared as numbers, 9 is less than 10.
    QTest::newRow("parts compare as numbers") << "3.9.0.0" << "3.10.0.0" << true;
    QTest::newRow("newer") << "3.10.0.0" << "3.9.0.0" << false;
    QTest::newRow("equal") << "3.4.0.0" << "3.4.0.0" << false;
    QTest::newRow("a fifth part is not looked at") << "3.4.0.0.7" << "3.4.0.0" << false;
    QTest::newRow("missing parts count as 0") << "3.4" << "3.4.0.1" << true;
    QTest::newRow("a part that is no number counts as 0") << "3.x.0.0" << "3.1.0.0" << true;
    QTest::newRow("the empty block version is 0.0.0.0") << "1.5.0.0" << "" << false;
    QTest::newRow("nothing is older than 0.0.0.0") << "" << "0.0.0.0" << false;
}

void tst_VersionHelper::olderVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, reference);
    // QTEST compares with the column named "older" of the current row.
    QTEST(isOlderVersion(version, reference), "older");
}

void tst_VersionHelper::typedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");

    // Splitting at the commas leaves "a", an empty item and " b " with both of its blanks.
    QTest::newRow("string list keeps empty untrimmed items") << "StringList a,, b " << QVariant(QStringList{"a", "", " b "});
    // The blanks between type and value are dropped, while the one inside the value stays.
    QTest::newRow("string is the rest of the line") << "String  v;vh x" << QVariant(QString("v;vh x"));
    // The prefix selects the base, as in C: 0x10 is 16, 0b101 is 5 and 010 is 8, not 10.
    QTest::newRow("hexadecimal integer") << "Integer 0x10" << QVariant(16);
    QTest::newRow("binary integer") << "Integer 0b101" << QVariant(5);
    QTest::newRow("octal integer") << "Integer 010" << QVariant(8);
    // A word that is no number gives 0, not an invalid value.
    QTest::newRow("integer that is none") << "Integer many" << QVariant(0);
    QTest::newRow("boolean exactly true") << "Boolean true" << QVariant(true);
    QTest::newRow("boolean True is false") << "Boolean True" << QVariant(false);
    QTest::newRow("size") << "Size 640 480" << QVariant(QSize(640, 480));
    // A missing second number counts as 0.
    QTest::newRow("size without height") << "Size 640" << QVariant(QSize(640, 0));
    QTest::newRow("point") << "Point -3 0x7" << QVariant(QPoint(-3, 7));
    QTest::newRow("byte array") << "ByteArray abc" << QVariant(QByteArray("abc"));
    // The family may contain blanks, since the parts are separated by commas. The third part has
    // no effect on the family and size compared here.
    QTest::newRow("font of family and size") << "Font Courier New,9,bold" << QVariant("Courier New 9");
    // The expected size is taken from the running application, as it differs between systems.
    QTest::newRow("font without size takes the application's")
        << "Font Courier" << QVariant(QStringLiteral("Courier %1").arg(QGuiApplication::font().pointSize()));
    QTest::newRow("bold style") << "HighlightStyle #ff0000,bold" << QVariant("#ff0000 bold 1 italic 0");
    // The style ends at the first blank, so "bold" is not seen and the flag stays 0.
    QTest::newRow("a blank before bold is another word")
        << "HighlightStyle #ff0000, bold" << QVariant("#ff0000 bold 0 italic 0");
    QTest::newRow("named colour, italic") << "HighlightStyle darkmagenta,italic" << QVariant("#8b008b bold 0 italic 1");
    QTest::newRow("unknown colour is invalid") << "HighlightStyle nocolour" << QVariant("invalid bold 0 italic 0");
    // A type name in the wrong case is an unknown type and gives an invalid value.
    QTest::newRow("type names with case") << "string x" << QVariant();
    QTest::newRow("no type") << "" << QVariant();
}

void tst_VersionHelper::typedValue()
{
    QFETCH(QString, text);
    // The stream starts at the type name and works on the local string, which has to outlive it.
    QTextStream stream(&text, QIODevice::ReadOnly);
    QTEST(comparable(readTypedValue(stream)), "value");
}

void tst_VersionHelper::upgrade_data()
{
    QTest::addColumn<QString>("storedVersion");
    QTest::addColumn<QString>("commands");
    // Each expectation is "key=value", or "key" for an invalid value, or "!key" for no key.
    QTest::addColumn<QStringList>("expected");

    const QString kept = "version 3.0.0.0\nadd Kept String theirs\n";
    // The block is newer than the stored version, yet it does not run: settings that already have
    // the program's version are left alone.
    QTest::newRow("a current version runs nothing") << "3.4.0.0" << "version 3.5.0.0\nadd New String x\n"
                                                     << QStringList{"!New", "Platform/Version=3.4.0.0"};
    // Settings of a newer program keep their version; it is not set back to 3.4.0.0.
    QTest::newRow("a newer version runs nothing") << "3.10.0.0" << "version 3.11.0.0\nadd New String x\n"
                                                   << QStringList{"!New", "Platform/Version=3.10.0.0"};
    QTest::newRow("no version runs every block after 1.5.0.0")
        << "" << "add Early String x\nversion 1.5.0.0\nadd Older String x\nversion 1.6.0.0\nadd New String x\n"
        << QStringList{"!Early", "!Older", "New=x", "Platform/Version=3.4.0.0"};
    QTest::newRow("only blocks newer than the stored version")
        << "2.0.0.0" << "version 1.6.0.0\nadd Older String x\nversion 2.1.0.0\nadd New String x\n"
        << QStringList{"!Older", "New=x"};
    QTest::newRow("the stored version stays fixed for the run")
        << "2.0.0.0"
        << "version 2.1.0.0\nremove Platform/Version\nadd Platform/Version String 3.0.0.0\n"
           "version 2.5.0.0\nadd Later String yes\n"
        << QStringList{"Later=yes", "Platform/Version=3.4.0.0"};
    QTest::newRow("add never overwrites") << "2.0.0.0" << kept << QStringList{"Kept=mine"};
    // Command words are matched in any case, unlike the type names in the next row.
    QTest::newRow("commands without regard to case")
        << "2.0.0.0" << "VERSION 3.0.0.0\nAdd New String x\nREMOVE Gone\n" << QStringList{"New=x", "!Gone"};
    // The key is created all the same, but with an invalid value.
    QTest::newRow("type names with case") << "2.0.0.0" << "version 3.0.0.0\nadd New string x\n" << QStringList{"New"};
    // The slashes mark a comment with or without a blank after them.
    QTest::newRow("comment lines are skipped")
        << "2.0.0.0" << "version 3.0.0.0\n//add New String x\n// remove Gone\n" << QStringList{"!New", "Gone=x"};
    QTest::newRow("unknown commands do nothing")
        << "2.0.0.0" << "version 3.0.0.0\ndelete Gone\nadd\n\n  \n" << QStringList{"Gone=x", "Kept=mine"};
    // A command that lacks its key or its target is skipped as a whole, so "rename Gone" does not
    // remove the key.
    QTest::newRow("short lines do nothing")
        << "2.0.0.0" << "version 3.0.0.0\nremove\nrename Gone\ncopy\nadd\n"
        << QStringList{"Gone=x", "Kept=mine", "Old=moved"};
    // Commands take effect in file order: the copy reads the key that the rename has just created.
    QTest::newRow("rename and copy")
        << "2.0.0.0" << "version 3.0.0.0\nrename Old Renamed\ncopy Renamed Copied\n"
        << QStringList{"!Old", "Renamed=moved", "Copied=moved"};
    // The target key exists afterwards although there was no value to move.
    QTest::newRow("rename of a missing key stores an invalid value")
        << "2.0.0.0" << "version 3.0.0.0\nrename Missing Target\n" << QStringList{"Target", "!Missing"};
    QTest::newRow("remove of a missing key") << "2.0.0.0" << "version 3.0.0.0\nremove Missing\n"
                                             << QStringList{"!Missing", "Gone=x"};
    QTest::newRow("an unknown type stores an invalid value")
        << "2.0.0.0" << "version 3.0.0.0\nadd New Colour red\n" << QStringList{"New"};
}

void tst_VersionHelper::upgrade()
{
    QFETCH(QString, storedVersion);
    QFETCH(QString, commands);
    QFETCH(QStringList, expected);

    // This object lives through the upgrade. QSettings objects of one process on the same file
    // share their values, so it sees the changes made there.
    QSettings settings;
    settings.setValue("Kept", "mine");
    settings.setValue("Old", "moved");
    settings.setValue("Gone", "x");
    // An empty text in the table stands for settings with no version key at all.
    if (!storedVersion.isEmpty())
    {
        settings.setValue("Platform/Version", storedVersion);
    }
    QTemporaryDir folder;
    QFile file(folder.filePath("upgrade.cfg"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(commands.toUtf8());
    // Closing writes the buffered commands out before the upgrade opens the file.
    file.close();

    upgradeSettings(nullptr, file.fileName());

    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
    for (const QString& expectation : expected)
    {
        if (expectation.startsWith('!'))
        {
            QVERIFY2(!settings.contains(expectation.mid(1)), qPrintable(expectation));
        }
        else if (expectation.contains('='))
        {
            const QString key = expectation.section('=', 0, 0);
            // The value is all that follows the first equals sign, so it may contain further ones.
            QCOMPARE(settings.value(key).toString(), expectation.section('=', 1));
        }
        else
        {
            // Two checks are needed, because value() gives an invalid result for a missing key as
            // well.
            QVERIFY2(settings.contains(expectation), qPrintable(expectation));
            QVERIFY2(!settings.value(expectation).isValid(), qPrintable(expectation));
        }
    }
}

void tst_VersionHelper::missingCommandFile()
{
    QTemporaryDir folder;
    QWidget window;
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    // The temporary folder is empty, so the named file does not exist.
    upgradeSettings(&window, folder.filePath("upgrade.cfg"));
    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().message.icon, QMessageBox::Critical);
    QCOMPARE(requests.first().message.title, QString("Corvena"));
    QCOMPARE(requests.first().message.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(requests.first().message.parent, &window);
    QCOMPARE(requests.first().message.text,
             QString("Settings upgrade configuration file was not found. Please reinstall Corvena."));
    // No version is stored after the failure, so the settings still count as not upgraded.
    QVERIFY(!QSettings().contains("Platform/Version"));

    // Settings of this version are not upgraded, so the file is not needed.
    ScriptedUserDialogs::current().reset();
    QSettings().setValue("Platform/Version", "3.4.0.0");
    upgradeSettings(&window, folder.filePath("upgrade.cfg"));
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

// Every line of the command file beside the program is a comment, a version of four numbers
// or a command with the words its table asks for.
void tst_VersionHelper::shippedFileUsesOnlyKnownWords()
{
    // The checks are stricter than the upgrade itself, which passes over unknown commands and
    // short lines in silence. A slip in the shipped file would go unnoticed there and fails here.
    QFile file(QCoreApplication::applicationDirPath() + "/upgrade.cfg");
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QRegularExpression version("^\\d+\\.\\d+\\.\\d+\\.\\d+$");
    const QStringList types{"StringList", "String", "Size", "Point", "Integer", "Boolean", "Font",
                            "HighlightStyle", "ByteArray"};
    int commands = 0;
    while (!file.atEnd())
    {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        const QStringList words = line.split(QRegularExpression("\\s+"), Qt::SkipEmptyParts);
        if (words.isEmpty() || words.first().startsWith("//"))
        {
            continue;
        }
        const QString command = words.first();
        // Only lower-case command words pass, though the upgrade takes other cases too.
        QVERIFY2(QStringList({"version", "add", "remove", "rename", "copy"}).contains(command), qPrintable(line));
        if (command == "version")
        {
            QVERIFY2(words.size() == 2 && version.match(words.at(1)).hasMatch(), qPrintable(line));
            continue;
        }
        ++commands;
        if (command != "add")
        {
            // "remove" is followed by one key, "rename" and "copy" by two, which makes 2 or 3
            // words.
            QVERIFY2(words.size() == (command == "remove" ? 2 : 3), qPrintable(line));
            continue;
        }
        QVERIFY2(words.size() >= 4 && types.contains(words.at(2)), qPrintable(line));
        // Fields count from 0: command, key and type are 0 to 2, and the value is the rest with
        // its inner blanks. "add A Font Courier New,9" gives "Courier New,9".
        const QString value = line.section(QRegularExpression("\\s+"), 3);
        if (words.at(2) == "Integer")
        {
            bool ok = false;
            // Base 0 accepts prefixed numbers such as 0x10.
            value.toInt(&ok, 0);
            QVERIFY2(ok, qPrintable(line));
        }
        else if (words.at(2) == "Boolean")
        {
            // The upgrade reads a text other than "true" as false, so a misspelled "true" would
            // quietly switch a setting off.
            QVERIFY2(value == "true" || value == "false", qPrintable(line));
        }
        else if (words.at(2) == "Font")
        {
            bool ok = false;
            // The second comma part must be a number; without one the font size would depend on
            // the application's font.
            value.section(',', 1, 1).toInt(&ok);
            QVERIFY2(ok, qPrintable(line));
        }
        else if (words.at(2) == "HighlightStyle")
        {
            const QStringList items = value.split(',');
            QVERIFY2(QColor::isValidColor(items.first()), qPrintable(line));
            for (const QString& item : items.mid(1))
            {
                // Items are not trimmed here, so a blank after a comma is refused; the upgrade
                // would drop the flag behind it.
                QVERIFY2(item == "bold" || item == "italic", qPrintable(line));
            }
        }
    }
    // A file of nothing but comments and version lines would otherwise pass.
    QVERIFY(commands > 0);
}

// The shipped file gives a new settings file the defaults of the settings pages; a second start
// changes nothing.
void tst_VersionHelper::shippedFileFillsAnEmptySettingsFile()
{
    // With no path given, the upgrade takes the shipped command file.
    upgradeSettings(nullptr);
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());

    QSettings settings;
    QCOMPARE(settings.value("Platform/Version").toString(), QString("3.4.0.0"));
    QCOMPARE(settings.value("Platform/PluginsPath").toStringList(), QStringList("Plugins"));
    QCOMPARE(settings.value("Editor/IndentWidth").toInt(), 4);
    QCOMPARE(settings.value("Editor/IndentStyle").toInt(), 1);
    QCOMPARE(comparable(settings.value("Editor/Font")), QVariant("Courier New 10"));
    // The identifiers and the default styles are parallel arrays under one index. A change to a
    // default style therefore needs the same change in the shipped file.
    for (int i = 0; i < LanguageHighlighter::STYLE_COUNT; ++i)
    {
        const QString key = "Editor/Highlight/" + LanguageHighlighter::STYLE_IDS[i];
        const HighlightStyleDesc style = HighlightStyleDesc::fromVariant(settings.value(key));
        const HighlightStyleDesc& standard = LanguageHighlighter::DEFAULT_STYLES[i];
        QCOMPARE(style.color, standard.color);
        QCOMPARE(style.bold, standard.bold);
        QCOMPARE(style.italic, standard.italic);
    }
    QCOMPARE(settings.value("Policies/InstanceNames").toStringList(), QStringList("$ComponentName$_$InstanceNumber$"));
    for (const char* key : {"Policies/HWViewNames", "Policies/SWViewNames", "Policies/SysViewNames"})
    {
        QVERIFY2(!settings.value(key).toStringList().isEmpty(), qPrintable(key));
    }
    QCOMPARE(FileTypes::getFileTypes(settings, "v"), QStringList("verilogSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "vh"), QStringList("verilogSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "sv"), QStringList("systemVerilogSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "VHDL"), QStringList("vhdlSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "h"), QStringList("cSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "hpp"), QStringList("cppSource"));
    // Splitting first makes "png" match as a whole entry and not as part of another extension.
    QVERIFY(settings.value("FileTypes/IgnoredExtensions").toString().split(';').contains("png"));

    const QByteArray upgraded = settingsFileBytes();
    // The settings now carry the program's version, so this run has nothing to do and must not
    // rewrite a byte.
    upgradeSettings(nullptr);
    QCOMPARE(settingsFileBytes(), upgraded);
}

QTEST_MAIN(tst_VersionHelper)
#include "tst_VersionHelper.moc"
