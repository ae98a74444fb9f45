#include "ScriptedUserDialogs.h"

#include <settings/VersionHelper.h>

#include <docmodel/common/FileTypes.h>
#include <mainwindow/shared/HighlightStyleDesc.h>

#include <QFont>
#include <QSize>
#include <QtTest>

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
    void commandBlocks();
    void missingCommandFile();
    void shippedDefaults();
};

void tst_VersionHelper::initTestCase()
{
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

    QTest::newRow("parts compare as numbers") << "3.9.0.0" << "3.10.0.0" << true;
    QTest::newRow("newer") << "3.10.0.0" << "3.9.0.0" << false;
    QTest::newRow("equal") << "3.4.0.0" << "3.4.0.0" << false;
    QTest::newRow("a fifth part is not looked at") << "3.4.0.0.7" << "3.4.0.0" << false;
    QTest::newRow("missing parts count as 0") << "3.4" << "3.4.0.1" << true;
    QTest::newRow("before the first block") << "1.5.0.0" << "" << false;
}

void tst_VersionHelper::olderVersion()
{
    QFETCH(QString, version);
    QFETCH(QString, reference);
    QTEST(isOlderVersion(version, reference), "older");
}

void tst_VersionHelper::typedValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QVariant>("value");

    QTest::newRow("string list keeps empty items") << "StringList a,,b " << QVariant(QStringList{"a", "", "b "});
    QTest::newRow("string is the rest of the line") << "String  v;vh x" << QVariant(QString("v;vh x"));
    QTest::newRow("integer takes its base from the prefix") << "Integer 0x10" << QVariant(16);
    QTest::newRow("integer that is none") << "Integer many" << QVariant(0);
    QTest::newRow("boolean exactly true") << "Boolean true" << QVariant(true);
    QTest::newRow("boolean True is false") << "Boolean True" << QVariant(false);
    QTest::newRow("size") << "Size 640 480" << QVariant(QSize(640, 480));
    QTest::newRow("byte array") << "ByteArray abc" << QVariant(QByteArray("abc"));
    QTest::newRow("type names with case") << "string x" << QVariant();
}

void tst_VersionHelper::typedValue()
{
    QFETCH(QString, text);
    QTextStream stream(&text, QIODevice::ReadOnly);
    QTEST(readTypedValue(stream), "value");
}

void tst_VersionHelper::commandBlocks()
{
    QSettings settings;
    settings.setValue("Kept", "mine");
    settings.setValue("Old", "moved");
    settings.setValue("Gone", "x");
    QString text = "add Early String before every block\n"
                   "version 1.6.0.0\n"
                   "add Skipped String too old\n"
                   "VERSION 2.1.0.0\n"
                   "// add Commented String no\n"
                   "ADD Kept String theirs\n"
                   "add New Boolean true\n"
                   "add Style HighlightStyle #ff0000,bold\n"
                   "add Plain HighlightStyle #ff0000, bold\n"
                   "add Font Font Courier,9\n"
                   "rename Old Renamed\n"
                   "rename Missing Target\n"
                   "copy Renamed Copied\n"
                   "remove Gone\n"
                   "unknown Gone\n";
    QTextStream commands(&text, QIODevice::ReadOnly);
    applyUpgradeCommands(settings, commands, "2.0.0.0");

    QVERIFY(!settings.contains("Early"));
    QVERIFY(!settings.contains("Skipped"));
    QVERIFY(!settings.contains("Commented"));
    QCOMPARE(settings.value("Kept").toString(), QString("mine"));
    QCOMPARE(settings.value("New"), QVariant(true));
    const HighlightStyleDesc style = HighlightStyleDesc::fromVariant(settings.value("Style"));
    QCOMPARE(style.color, QColor(255, 0, 0));
    QVERIFY(style.bold && !style.italic);
    QVERIFY(!HighlightStyleDesc::fromVariant(settings.value("Plain")).bold);
    const QFont font = settings.value("Font").value<QFont>();
    QCOMPARE(font.family(), QString("Courier"));
    QCOMPARE(font.pointSize(), 9);
    QVERIFY(!settings.contains("Old"));
    QCOMPARE(settings.value("Renamed").toString(), QString("moved"));
    QCOMPARE(settings.value("Copied").toString(), QString("moved"));
    QVERIFY(settings.contains("Target"));
    QVERIFY(!settings.value("Target").isValid());
    QVERIFY(!settings.contains("Gone"));
}

void tst_VersionHelper::missingCommandFile()
{
    QTemporaryDir folder;
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    upgradeSettings(nullptr, folder.filePath("upgrade.cfg"));
    const QList<ScriptedUserDialogs::Request> requests = ScriptedUserDialogs::current().requests();
    QCOMPARE(requests.size(), 1);
    QCOMPARE(requests.first().message.icon, QMessageBox::Critical);
    QCOMPARE(requests.first().message.text,
             QString("Settings upgrade configuration file was not found. Please reinstall Corvena."));
    QVERIFY(!QSettings().contains("Platform/Version"));

    // Settings of this version are not upgraded, so the file is not needed.
    ScriptedUserDialogs::current().reset();
    QSettings().setValue("Platform/Version", "3.4.0.0");
    upgradeSettings(nullptr, folder.filePath("upgrade.cfg"));
    QVERIFY(ScriptedUserDialogs::current().requests().isEmpty());
}

// The command file beside the program fills new settings with the standard's file types, so
// that a generated file is never recorded without a type.
void tst_VersionHelper::shippedDefaults()
{
    ScriptedUserDialogs::current().answerButton(QMessageBox::Ok);
    upgradeSettings(nullptr);
    QCOMPARE(ScriptedUserDialogs::current().pendingAnswers(), 1);

    QSettings settings;
    QCOMPARE(settings.value("Platform/Version").toString(), QString("3.4.0.0"));
    QCOMPARE(FileTypes::getFileTypes(settings, "v"), QStringList("verilogSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "sv"), QStringList("systemVerilogSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "vhd"), QStringList("vhdlSource"));
    QCOMPARE(FileTypes::getFileTypes(settings, "VHDL"), QStringList("vhdlSource"));
}

QTEST_MAIN(tst_VersionHelper)
#include "tst_VersionHelper.moc"
