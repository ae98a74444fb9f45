/*
 * Checks the conversions between enumerations and their texts, the small port structures, and the
 * functions that turn paths into relative or absolute ones. The enumeration tests read a text,
 * compare the value and in part write it back, with a default value showing when nothing matched.
 * The tests of relative paths need real files, so a small tree is built once in a temporary folder
 * and then only read. The rows give paths relative to that tree, and path() puts the folder in
 * front of them.
 */
#include <docmodel/common/General.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class tst_General : public QObject
{
    Q_OBJECT

private slots:
    void interfaceMode_data();
    void interfaceMode();
    void compatibleInterfaceMode_data();
    void compatibleInterfaceMode();
    void fieldEnumerations_data();
    void fieldEnumerations();
    void exactEnumerations_data();
    void exactEnumerations();
    void notGivenValuesWriteEmptyText();
    void portBoundsCompareNamesOnly();
    void portAlignmentStartsUnknown();
    void port2String();

    // Qt Test runs this slot before the other tests wherever it is declared, so the tree is there
    // when the path tests start.
    void initTestCase();
    void relativePath_data();
    void relativePath();
    void relativeSavePath_data();
    void relativeSavePath();
    void absolutePath_data();
    void absolutePath();
    void absolutePathOfFolderUsesItsParent();

private:
    // Joins the text by hand without cleaning it, so a trailing slash as in "lib/a/" reaches the
    // tested function.
    QString path(const QString& relative) const { return folder_.path() + '/' + relative; }

    QTemporaryDir folder_;
};

void tst_General::interfaceMode_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("mode");

    // The modes travel through the table as int, a type that Qt's meta-type system knows without a
    // declaration.
    QTest::newRow("exact") << "mirroredSlave" << int(General::MIRROREDSLAVE);
    QTest::newRow("capitals") << "MASTER" << int(General::MASTER);
    QTest::newRow("mixed case") << "MonItor" << int(General::MONITOR);
    // "undefined" is the text written for INTERFACE_MODE_COUNT, but it is not read back as that
    // value: the default comes back instead.
    QTest::newRow("undefined is never read") << "undefined" << int(General::SYSTEM);
    QTest::newRow("unknown") << "sideways" << int(General::SYSTEM);
    QTest::newRow("empty") << "" << int(General::SYSTEM);
}

void tst_General::interfaceMode()
{
    QFETCH(QString, text);
    QFETCH(int, mode);

    // SYSTEM is the default here, so a row that expects SYSTEM stands for a text that matched no
    // mode.
    QCOMPARE(int(General::str2Interfacemode(text, General::SYSTEM)), mode);
}

// A mode and its mirrored partner map to each other, so applying the function twice gives the
// first mode again. Monitor and the count value have no partner and map to themselves.
void tst_General::compatibleInterfaceMode_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("compatible");

    QTest::newRow("master") << int(General::MASTER) << int(General::MIRROREDMASTER);
    QTest::newRow("mirroredMaster") << int(General::MIRROREDMASTER) << int(General::MASTER);
    QTest::newRow("slave") << int(General::SLAVE) << int(General::MIRROREDSLAVE);
    QTest::newRow("mirroredSlave") << int(General::MIRROREDSLAVE) << int(General::SLAVE);
    QTest::newRow("system") << int(General::SYSTEM) << int(General::MIRROREDSYSTEM);
    QTest::newRow("mirroredSystem") << int(General::MIRROREDSYSTEM) << int(General::SYSTEM);
    QTest::newRow("monitor") << int(General::MONITOR) << int(General::MONITOR);
    QTest::newRow("undefined") << int(General::INTERFACE_MODE_COUNT)
                               << int(General::INTERFACE_MODE_COUNT);
}

void tst_General::compatibleInterfaceMode()
{
    QFETCH(int, mode);
    QFETCH(int, compatible);

    QCOMPARE(int(General::getCompatibleInterfaceMode(General::InterfaceMode(mode))), compatible);
}

// Modified write, read action and test constraint are read ignoring case.
void tst_General::fieldEnumerations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");
    QTest::addColumn<QString>("written");

    // The values are plain numbers, so the rows also pin the order of the enumerators: inserting
    // one in the middle shifts those after it. The value for a text that is empty or unknown is 9
    // for modified write, 3 for read action and 4 for test constraint, and it is written as empty
    // text.
    QTest::newRow("modified write exact") << "modifiedWrite" << "zeroToToggle" << 5 << "zeroToToggle";
    QTest::newRow("modified write capital") << "modifiedWrite" << "OneToClear" << 0 << "oneToClear";
    QTest::newRow("modified write modify") << "modifiedWrite" << "MODIFY" << 8 << "modify";
    QTest::newRow("modified write empty") << "modifiedWrite" << "" << 9 << "";
    // "toggle" is only the end of "zeroToToggle", and a part of a name is no match.
    QTest::newRow("modified write unknown") << "modifiedWrite" << "toggle" << 9 << "";
    QTest::newRow("read action") << "readAction" << "Set" << 1 << "set";
    QTest::newRow("read action unknown") << "readAction" << "reset" << 3 << "";
    // Writing gives the fixed spelling and not the one that was read: "unconstrained" comes back
    // as "unConstrained".
    QTest::newRow("test constraint") << "testConstraint" << "unconstrained" << 0 << "unConstrained";
    QTest::newRow("test constraint read only") << "testConstraint" << "readOnly" << 3 << "readOnly";
    QTest::newRow("test constraint empty") << "testConstraint" << "" << 4 << "";
}

// The kind picks the pair of functions. The value read is the one handed to the writer, so a row
// checks both directions.
void tst_General::fieldEnumerations()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, value);
    QFETCH(QString, written);

    if (kind == "modifiedWrite")
    {
        const General::ModifiedWrite read = General::str2ModifiedWrite(text);
        QCOMPARE(int(read), value);
        QCOMPARE(General::modifiedWrite2Str(read), written);
    }
    else if (kind == "readAction")
    {
        const General::ReadAction read = General::str2ReadAction(text);
        QCOMPARE(int(read), value);
        QCOMPARE(General::readAction2Str(read), written);
    }
    else
    {
        const General::TestConstraint read = General::str2TestConstraint(text);
        QCOMPARE(int(read), value);
        QCOMPARE(General::testConstraint2Str(read), written);
    }
}

// Usage, driver type and bool must match exactly; the default marks a miss.
void tst_General::exactEnumerations_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("value");

    QTest::newRow("usage") << "usage" << "register" << int(General::REGISTER);
    // The value -1 marks a miss. It is no enumerator; the test replaces it by whatever default it
    // passed in.
    QTest::newRow("usage capital") << "usage" << "Memory" << -1;
    QTest::newRow("usage empty") << "usage" << "" << -1;
    QTest::newRow("driver") << "driver" << "singleShot" << int(General::SINGLESHOT);
    QTest::newRow("driver none") << "driver" << "none" << int(General::NO_DRIVER);
    QTest::newRow("driver capital") << "driver" << "Clock" << -1;
    QTest::newRow("driver empty") << "driver" << "" << -1;
    QTest::newRow("bool true") << "bool" << "true" << 1;
    QTest::newRow("bool false") << "bool" << "false" << 0;
    QTest::newRow("bool capital") << "bool" << "True" << -1;
    QTest::newRow("bool digit") << "bool" << "1" << -1;
}

void tst_General::exactEnumerations()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    QFETCH(int, value);

    if (kind == "usage")
    {
        const General::Usage read = General::str2Usage(text, General::USAGE_COUNT);
        QCOMPARE(int(read), value < 0 ? int(General::USAGE_COUNT) : value);
        // Reads again with another default. RESERVED comes back exactly on a miss, which is
        // conclusive because no row uses the text "reserved".
        QCOMPARE(General::str2Usage(text, General::RESERVED) == General::RESERVED, value < 0);
    }
    else if (kind == "driver")
    {
        // Two defaults, expected as 0 and 1, prove that a miss returns the default and not a fixed
        // value. "Clock" gives 0 here and 1 in the next line, so it was not taken for "clock".
        QCOMPARE(int(General::str2DriverType(text, General::ANY)), value < 0 ? 0 : value);
        QCOMPARE(int(General::str2DriverType(text, General::CLOCK)), value < 0 ? 1 : value);
    }
    else
    {
        // Both defaults are tried. For a miss, -1 differs from 0, so true is expected, and in the
        // next line -1 is not 1, so false is expected: each time the default itself.
        QCOMPARE(General::str2Bool(text, true), value != 0);
        QCOMPARE(General::str2Bool(text, false), value == 1);
    }
}

void tst_General::notGivenValuesWriteEmptyText()
{
    QCOMPARE(General::usage2Str(General::USAGE_COUNT), QString());
    QCOMPARE(General::usage2Str(General::RESERVED), QString("reserved"));
    // The text "none" is read as NO_DRIVER, but NO_DRIVER is written as empty text, which in turn
    // reads as a miss. This value therefore does not survive writing and reading.
    QCOMPARE(General::driverType2Str(General::NO_DRIVER), QString());
    QCOMPARE(General::driverType2Str(General::SINGLESHOT), QString("singleShot"));
    QCOMPARE(General::interfaceMode2Str(General::INTERFACE_MODE_COUNT), QString("undefined"));
    QCOMPARE(General::interfaceMode2Str(General::MIRROREDSYSTEM), QString("mirroredSystem"));
    QCOMPARE(General::bool2Str(false), QString("false"));
}

// Equality and order look at the name and ignore the bounds, so a sorted container with these as
// keys holds one entry for a name, whatever its bounds are.
void tst_General::portBoundsCompareNamesOnly()
{
    const General::PortBounds clock("clk", 7, 0);

    QVERIFY(clock == General::PortBounds("clk", 3, 1));
    QVERIFY(!(clock != General::PortBounds("clk")));
    // The bounds are the same here, so only the capital letter makes the two differ.
    QVERIFY(clock != General::PortBounds("Clk", 7, 0));
    // The bounds 9 and 9 are larger than 7 and 0, yet "a" comes first, as the name alone decides.
    QVERIFY(General::PortBounds("a", 9, 9) < clock);
    QVERIFY(!(clock < General::PortBounds("clk", 8, 0)));
    QCOMPARE(General::PortBounds().left, 0);
}

// The texts start as the single character U+FFFF, a Unicode noncharacter, so a side that has not
// been set can be told from one holding an empty text. A fresh alignment counts as misaligned
// until something else is stored.
void tst_General::portAlignmentStartsUnknown()
{
    const General::PortAlignment alignment;

    QCOMPARE(alignment.firstLeft, QString(QChar(0xFFFF)));
    QCOMPARE(alignment.secondRight, QString(QChar(0xFFFF)));
    QVERIFY(alignment.misaligned);
}

void tst_General::port2String()
{
    QCOMPARE(General::port2String("clk", 7, 0), QString("clk[7..0]"));
    // The bounds are written in the order given, without sorting them, and a negative one keeps
    // its sign.
    QCOMPARE(General::port2String("d", -1, 12), QString("d[-1..12]"));
}

// The tree: lib/a/comp.xml, lib/a/src/x.v, lib/b/y.v.
void tst_General::initTestCase()
{
    QVERIFY(folder_.isValid());
    QVERIFY(QDir(folder_.path()).mkpath("lib/a/src"));
    QVERIFY(QDir(folder_.path()).mkpath("lib/b"));
    for (const char* file : {"lib/a/comp.xml", "lib/a/src/x.v", "lib/b/y.v"})
    {
        // Opening for writing is enough to create an empty file, and the destructor closes it. The
        // files must exist because getRelativePath gives an empty text for a missing target.
        QFile created(path(file));
        QVERIFY(created.open(QIODevice::WriteOnly));
    }
}

// The base is the folder that holds the first path, or that path itself when it names an existing
// folder. From lib/a/comp.xml the base is lib/a, so lib/b/y.v takes one step up and then down into
// b: "../b/y.v".
void tst_General::relativePath_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");

    QTest::newRow("file below") << "lib/a/comp.xml" << "lib/a/src/x.v" << "src/x.v";
    QTest::newRow("own folder") << "lib/a/comp.xml" << "lib/a" << ".";
    QTest::newRow("own folder with slash") << "lib/a/comp.xml" << "lib/a/" << ".";
    QTest::newRow("sibling folder") << "lib/a/comp.xml" << "lib/b/y.v" << "../b/y.v";
    QTest::newRow("folder below") << "lib/a/comp.xml" << "lib/a/src/" << "src";
    QTest::newRow("from names a folder") << "lib/a" << "lib/b/y.v" << "../b/y.v";
    // The file itself may be absent as long as its folder exists. Two rows below, lib/c does not
    // exist and the result is empty.
    QTest::newRow("from an absent file") << "lib/a/none.xml" << "lib/a/src/x.v" << "src/x.v";
    QTest::newRow("target missing") << "lib/a/comp.xml" << "lib/a/src/none.v" << "";
    QTest::newRow("base folder missing") << "lib/c/comp.xml" << "lib/b/y.v" << "";
    QTest::newRow("empty from") << "" << "lib/b/y.v" << "";
    QTest::newRow("empty to") << "lib/a/comp.xml" << "" << "";
}

void tst_General::relativePath()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);

    // Empty texts are passed on as they are. Through path() they would become the temporary folder
    // itself, which exists, and the rows for empty input would test something else.
    QCOMPARE(General::getRelativePath(from.isEmpty() ? from : path(from), to.isEmpty() ? to : path(to)),
        expected);
}

void tst_General::relativeSavePath_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("expected");

    // The folder lib/a/out does not exist either. Unlike getRelativePath, this function accepts a
    // target that has yet to be saved, but the base folder must still be there.
    QTest::newRow("file not yet there") << "lib/a/comp.xml" << "lib/a/out/z.v" << "out/z.v";
    QTest::newRow("existing file") << "lib/a/comp.xml" << "lib/b/y.v" << "../b/y.v";
    QTest::newRow("own folder") << "lib/a/comp.xml" << "lib/a" << ".";
    QTest::newRow("base folder missing") << "lib/c/comp.xml" << "lib/a/out/z.v" << "";
    QTest::newRow("empty to") << "lib/a/comp.xml" << "" << "";
}

void tst_General::relativeSavePath()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, expected);

    QCOMPARE(General::getRelativeSavePath(path(from), to.isEmpty() ? to : path(to)), expected);
}

// These paths lie outside the temporary tree, as the expected results follow from the text alone.
// The folder of the original and the relative path are joined as written, so "..", "." and the
// like stay in the result.
void tst_General::absolutePath_data()
{
    QTest::addColumn<QString>("original");
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("expected");

    QTest::newRow("not cleaned") << "/lib/a/comp.xml" << "../b/y.v" << "/lib/a/../b/y.v";
    QTest::newRow("dot kept") << "/lib/a/comp.xml" << "./x.v" << "/lib/a/./x.v";
    // A second path that is already absolute wins, and the original plays no part in it.
    QTest::newRow("absolute unchanged") << "/lib/a/comp.xml" << "/tmp/q.v" << "/tmp/q.v";
    QTest::newRow("empty original") << "" << "x.v" << "";
    QTest::newRow("empty relative") << "/lib/a/comp.xml" << "" << "";
}

void tst_General::absolutePath()
{
    QFETCH(QString, original);
    QFETCH(QString, relative);
    QFETCH(QString, expected);

    QCOMPARE(General::getAbsolutePath(original, relative), expected);
}

// The first argument is taken as a document, so an existing folder is not the base.
void tst_General::absolutePathOfFolderUsesItsParent()
{
    // The last part of the path is dropped even though it is a folder: lib/a gives the base lib.
    // getRelativePath treats the same path the other way round and takes lib/a as its base.
    QCOMPARE(General::getAbsolutePath(path("lib/a"), "src/x.v"), path("lib/src/x.v"));
    // The doubled slash stays, as the result is not cleaned.
    QCOMPARE(General::getAbsolutePath(path("lib/a/comp.xml"), "src//x.v"), path("lib/a/src//x.v"));
}

QTEST_GUILESS_MAIN(tst_General)
#include "tst_General.moc"
