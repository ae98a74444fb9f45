/*
 * Checks which file types a suffix or a file name is given, reading from INI files written into a
 * temporary folder. The tests get a fresh numbered INI file from iniFile, open it with a settings
 * object of their own and compare the list the lookup returns. The table fileTypes feeds the two
 * data-driven tests, while the last test writes no types. The lookup must also leave the current
 * group of the settings as it found it.
 */
#include <docmodel/common/FileTypes.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

// The lookup of file types by suffix, from an INI file as the program writes it.
class tst_FileTypes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void bySuffix_data();
    void bySuffix();
    void byFileInformation_data();
    void byFileInformation();
    void withoutFileTypes();

private:
    QString iniFile(const QList<QPair<QString, QString>>& types);

    QTemporaryDir folder_;
    // Raised before each use, so the first file is settings1.ini and no test reads what an earlier
    // row wrote.
    int files_ = 0;
};

namespace
{
// Type, extensions; written through QSettings as the settings dialog does.
const QList<QPair<QString, QString>> fileTypes = {{"vhdlSource", "vhd;VHDL;"},
    {"verilogSource", "v;vh"}, {"cSource", "c;h;;c"}, {"empty", ""}, {"padded", " vhd ;x"},
    {"systemVerilogSource", "sv;h"}};
}

void tst_FileTypes::initTestCase()
{
    QVERIFY(folder_.isValid());
}

// Besides the given types it writes two entries that must not count: an Extensions key outside the
// FileTypes group, and a type group that has no Extensions key. A lookup that read either wrongly
// would add to the expected lists.
QString tst_FileTypes::iniFile(const QList<QPair<QString, QString>>& types)
{
    const QString path = folder_.filePath(QString("settings%1.ini").arg(++files_));
    QSettings settings(path, QSettings::IniFormat);
    settings.setValue("General/Extensions", "vhd");
    settings.setValue("FileTypes/noKey/Executable", "/bin/true");
    for (const auto& type : types)
    {
        settings.setValue("FileTypes/" + type.first + "/Extensions", type.second);
    }
    settings.sync();
    return path;
}

void tst_FileTypes::bySuffix_data()
{
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("types");

    QTest::newRow("case ignored") << "vhd" << QStringList({"vhdlSource"});
    QTest::newRow("upper-case entry") << "vhdl" << QStringList({"vhdlSource"});
    QTest::newRow("asked in capitals") << "V" << QStringList({"verilogSource"});
    // The types are written in another order than the alphabet gives, but cSource comes before
    // systemVerilogSource in both.
    QTest::newRow("shared suffix, in group order")
        << "h" << QStringList({"cSource", "systemVerilogSource"});
    // The entry "c;h;;c" splits into c, h, an empty part and c, and each matching part adds its
    // type once more.
    QTest::newRow("listed twice, given twice") << "c" << QStringList({"cSource", "cSource"});
    // The entry " vhd ;x" is not trimmed, which is also why the first row, asking for "vhd", does
    // not list this type.
    QTest::newRow("padded part matches only as written") << " vhd " << QStringList({"padded"});
    QTest::newRow("unlisted") << "py" << QStringList();
    // One entry has an empty part between two semicolons and another is wholly empty, yet an empty
    // suffix matches neither.
    QTest::newRow("empty suffix") << "" << QStringList();
}

void tst_FileTypes::bySuffix()
{
    QFETCH(QString, suffix);
    QFETCH(QStringList, types);

    QSettings settings(iniFile(fileTypes), QSettings::IniFormat);
    QCOMPARE(FileTypes::getFileTypes(settings, suffix), types);
    // An empty group shows that any group the lookup opened has been closed again.
    QCOMPARE(settings.group(), QString());
}

void tst_FileTypes::byFileInformation_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QStringList>("types");

    // The files need not exist, since the suffix comes from the name alone: "top.tb.sv" gives
    // "sv", not "tb.sv".
    QTest::newRow("suffix after last dot") << "top.tb.sv" << QStringList({"systemVerilogSource"});
    QTest::newRow("upper-case suffix") << "/src/TOP.VHD" << QStringList({"vhdlSource"});
    QTest::newRow("no suffix") << "Makefile" << QStringList();
}

void tst_FileTypes::byFileInformation()
{
    QFETCH(QString, fileName);
    QFETCH(QStringList, types);

    QSettings settings(iniFile(fileTypes), QSettings::IniFormat);
    QCOMPARE(FileTypes::getFileTypes(settings, QFileInfo(fileName)), types);
}

void tst_FileTypes::withoutFileTypes()
{
    QSettings settings(iniFile({}), QSettings::IniFormat);
    QCOMPARE(FileTypes::getFileTypes(settings, "vhd"), QStringList());

    // With a group open, relative keys would be looked up below it. The caller's group must still
    // be open after the lookup.
    settings.beginGroup("Library");
    QCOMPARE(FileTypes::getFileTypes(settings, "vhd"), QStringList());
    QCOMPARE(settings.group(), QString("Library"));
}

QTEST_GUILESS_MAIN(tst_FileTypes)
#include "tst_FileTypes.moc"
