/*
 * Feeds small XML snippets through the parser and FileReader and compares the resulting File with
 * expected values. One helper does both steps, so a change in how the parser treats blanks,
 * comments or prefixes can fail these tests as well as a change in the reader. Where a test has a
 * slot ending in _data, that slot fills a table and the test body runs once per row. The tests
 * share no state, because each run parses its own text.
 */
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileReader.h>

#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/NameValuePair.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

namespace
{
    // The snippets must be well formed: the outcome of the parse is not examined here, so a typo
    // in one shows up later as missing values. The snippets also use prefixes such as ipxact and x
    // without declaring them, so parsing has to accept undeclared prefixes.
    QSharedPointer<File> readFile(const QString& xml)
    {
        QDomDocument document;
        XmlParser::parse(xml.toUtf8(), document);
        return FileReader().createFileFrom(document.documentElement());
    }
}

// Qt Test finds the private slots through the meta object. A slot ending in _data is not a test of
// its own; it is paired by name with the slot it feeds, so both must be renamed together.
class tst_FileReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryPart();
    void flagsAreXmlBooleans_data();
    void flagsAreXmlBooleans();
    void appendAttribute_data();
    void appendAttribute();
    void fileTypes_data();
    void fileTypes();
    void repeatedChildrenAtAnyDepth();
    void vendorExtensions_data();
    void vendorExtensions();
    void badInputGivesDefaults_data();
    void badInputGivesDefaults();
};

void tst_FileReader::readsEveryPart()
{
    // The define is given twice, and isIncludeFile and the file's own vendorExtensions are left
    // out, so that repeated and absent children are covered in the same run.
    QSharedPointer<File> file = readFile(R"(
        <ipxact:file fileId="f1" b="2" a="1">
            <ipxact:name> rtl/top.vhd </ipxact:name>
            <ipxact:isPresent>p == 1</ipxact:isPresent>
            <ipxact:fileType>vhdlSource</ipxact:fileType>
            <ipxact:isStructural>true</ipxact:isStructural>
            <ipxact:logicalName>work</ipxact:logicalName>
            <ipxact:exportedName>top</ipxact:exportedName>
            <ipxact:buildCommand>
                <ipxact:command>vcom</ipxact:command>
                <ipxact:flags>-93</ipxact:flags>
                <ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>
                <ipxact:targetName>lib/top</ipxact:targetName>
            </ipxact:buildCommand>
            <ipxact:dependency>pkg</ipxact:dependency>
            <ipxact:define>
                <ipxact:name>WIDTH</ipxact:name>
                <ipxact:displayName>Width</ipxact:displayName>
                <ipxact:value>8</ipxact:value>
                <ipxact:vendorExtensions><x:a>1</x:a></ipxact:vendorExtensions>
            </ipxact:define>
            <ipxact:define><ipxact:name>EMPTY</ipxact:name></ipxact:define>
            <ipxact:imageType>elf</ipxact:imageType>
            <ipxact:description>Top</ipxact:description>
        </ipxact:file>)");

    QCOMPARE(file->getFileId(), QString("f1"));
    // The fileId has its own getter and must not appear again among the general attributes. QMap
    // orders by key, so b standing before a in the XML makes no difference.
    QCOMPARE(file->getAttributes(), (QMap<QString, QString>{ { "a", "1" }, { "b", "2" } }));
    // The text is not trimmed. The file name is the part after the last slash, so " rtl/top.vhd "
    // gives "top.vhd " with its trailing blank.
    QCOMPARE(file->name(), QString(" rtl/top.vhd "));
    QCOMPARE(file->getFileName(), QString("top.vhd "));
    QCOMPARE(file->getIsPresent(), QString("p == 1"));
    QCOMPARE(*file->getFileTypes(), QStringList("vhdlSource"));
    QVERIFY(file->isStructural());
    QVERIFY(!file->isIncludeFile());
    QVERIFY(!file->hasExternalDeclarations());
    QCOMPARE(file->getLogicalName(), QString("work"));
    QVERIFY(!file->isLogicalNameDefault());
    QCOMPARE(*file->getExportedNames(), QStringList("top"));
    QCOMPARE(file->getCommand(), QString("vcom"));
    QCOMPARE(file->getBuildCommand()->getFlags(), QString("-93"));
    // This value stays the text that was written, "1", and is not turned into a boolean word as
    // the append attribute is.
    QCOMPARE(file->getBuildCommand()->getReplaceDefaultFlags(), QString("1"));
    QCOMPARE(file->getBuildCommand()->getTargetName(), QString("lib/top"));
    // The flags element has no append attribute, which reads as an empty string and not as
    // "false". QString comparison treats null and empty as equal.
    QCOMPARE(file->getBuildCommand()->getFlagsAppend(), QString());
    QCOMPARE(*file->getDependencies(), QStringList("pkg"));
    QCOMPARE(file->getDefines()->size(), 2);
    QCOMPARE(file->getDefines()->at(0)->name(), QString("WIDTH"));
    QCOMPARE(file->getDefines()->at(0)->displayName(), QString("Width"));
    QCOMPARE(file->getDefines()->at(0)->getValue(), QString("8"));
    // An extension nested in a define belongs to that define. The check on the file's own
    // extensions at the end shows that it does not leak upwards.
    QCOMPARE(file->getDefines()->at(0)->getVendorExtensions()->size(), 1);
    QCOMPARE(file->getDefines()->at(1)->getValue(), QString());
    QCOMPARE(*file->getImageTypes(), QStringList("elf"));
    QCOMPARE(file->getDescription(), QString("Top"));
    QVERIFY(file->getVendorExtensions()->isEmpty());
}

// Only "false" and "0", with surrounding blanks ignored, switch a flag off. Any other text in the
// table, even an empty one, means true because the element or attribute is present.
void tst_FileReader::flagsAreXmlBooleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << "true" << true;
    QTest::newRow("1") << "1" << true;
    QTest::newRow("false") << "false" << false;
    QTest::newRow("0") << "0" << false;
    QTest::newRow("blanks around false") << " false " << false;
    // The comparison is case sensitive, so "FALSE" is not recognised as false and falls into the
    // present case.
    QTest::newRow("other text counts as present") << "FALSE" << true;
    QTest::newRow("empty counts as present") << "" << true;
}

void tst_FileReader::flagsAreXmlBooleans()
{
    QFETCH(QString, text);
    QFETCH(bool, expected);

    // arg() replaces each occurrence of %1, so one row tests the same text as content of two
    // elements and as value of two attributes.
    QSharedPointer<File> file = readFile(QString(R"(
        <ipxact:file>
            <ipxact:isStructural>%1</ipxact:isStructural>
            <ipxact:isIncludeFile externalDeclarations="%1">%1</ipxact:isIncludeFile>
            <ipxact:logicalName default="%1">work</ipxact:logicalName>
        </ipxact:file>)").arg(text));

    QCOMPARE(file->isStructural(), expected);
    QCOMPARE(file->isIncludeFile(), expected);
    QCOMPARE(file->hasExternalDeclarations(), expected);
    QCOMPARE(file->isLogicalNameDefault(), expected);
}

// The append attribute has three outcomes: "true", "false" or empty for unspecified. "1" is
// normalised to "true".
void tst_FileReader::appendAttribute_data()
{
    QTest::addColumn<QString>("flags");
    QTest::addColumn<QString>("expected");

    QTest::newRow("true") << R"(<ipxact:flags append="true">-g</ipxact:flags>)" << "true";
    QTest::newRow("1") << R"(<ipxact:flags append="1">-g</ipxact:flags>)" << "true";
    QTest::newRow("false") << R"(<ipxact:flags append="false">-g</ipxact:flags>)" << "false";
    // The rule is the reverse of the one for the element flags: here unrecognised text such as
    // "TRUE" means false, there it means true.
    QTest::newRow("upper case is false") << R"(<ipxact:flags append="TRUE">-g</ipxact:flags>)" << "false";
    QTest::newRow("no attribute is unspecified") << "<ipxact:flags>-g</ipxact:flags>" << "";
    QTest::newRow("no flags") << "" << "";
}

void tst_FileReader::appendAttribute()
{
    QFETCH(QString, flags);

    QSharedPointer<File> file = readFile(
        QString("<ipxact:file><ipxact:buildCommand>%1</ipxact:buildCommand></ipxact:file>").arg(flags));
    // An empty buildCommand element must still create the object. QVERIFY leaves the test on
    // failure, so the next line does not dereference a null pointer.
    QVERIFY(file->getBuildCommand());
    QTEST(file->getBuildCommand()->getFlagsAppend(), "expected");
}

void tst_FileReader::fileTypes_data()
{
    QTest::addColumn<QString>("types");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("standard and unknown") << "<ipxact:fileType>vhdlSource</ipxact:fileType>"
        "<ipxact:fileType>unknown</ipxact:fileType>" << QStringList({ "vhdlSource", "unknown" });
    // The word "user" is only a marker; the type stored is the value of the attribute.
    QTest::newRow("user type from the attribute")
        << R"(<ipxact:fileType user="myTool">user</ipxact:fileType>)" << QStringList("myTool");
    // The expected list holds one empty string, which differs from an empty list: the element
    // still counts as an entry.
    QTest::newRow("user without attribute is empty") << "<ipxact:fileType>user</ipxact:fileType>"
        << QStringList(QString());
    QTest::newRow("empty element") << "<ipxact:fileType/>" << QStringList(QString());
    QTest::newRow("blanks kept") << "<ipxact:fileType> cSource</ipxact:fileType>" << QStringList(" cSource");
    // The comment is the first child node of the element, so reading just the first child's value
    // would give the wrong text.
    QTest::newRow("comment is no text") << "<ipxact:fileType><!-- c -->cSource</ipxact:fileType>"
        << QStringList("cSource");
}

void tst_FileReader::fileTypes()
{
    QFETCH(QString, types);

    QSharedPointer<File> file = readFile(QString("<ipxact:file>%1</ipxact:file>").arg(types));
    QTEST(*file->getFileTypes(), "expected");
}

// Elements that may repeat are collected from any depth below the file, while single ones are read
// from its direct children. The foreign wrapper holds both kinds to show the difference.
void tst_FileReader::repeatedChildrenAtAnyDepth()
{
    QSharedPointer<File> file = readFile(R"(
        <ipxact:file>
            <x:wrapper>
                <ipxact:fileType>cSource</ipxact:fileType>
                <ipxact:exportedName>e</ipxact:exportedName>
                <ipxact:dependency>d</ipxact:dependency>
                <ipxact:define><ipxact:name>D</ipxact:name></ipxact:define>
                <ipxact:imageType>i</ipxact:imageType>
                <ipxact:isStructural>true</ipxact:isStructural>
            </x:wrapper>
            <ipxact:dependency>e</ipxact:dependency>
        </ipxact:file>)");

    QCOMPARE(*file->getFileTypes(), QStringList("cSource"));
    QCOMPARE(*file->getExportedNames(), QStringList("e"));
    // Results follow document order, so the nested "d" comes before the direct child "e".
    QCOMPARE(*file->getDependencies(), QStringList({ "d", "e" }));
    QCOMPARE(file->getDefines()->size(), 1);
    QCOMPARE(*file->getImageTypes(), QStringList("i"));
    QVERIFY2(!file->isStructural(), "a single child is a direct child only");
}

void tst_FileReader::vendorExtensions_data()
{
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("hash");
    QTest::addColumn<QStringList>("types");

    // The hash stands third in the XML but first in the list, and its text is also available from
    // getLastHash(). Foreign elements keep their order, and corvena:position is not kept.
    QTest::newRow("hash first, foreign kept, other own dropped")
        << "<x:a/><corvena:position x='1' y='2'/><corvena:hash>h1</corvena:hash><y:b>t</y:b>"
        << "h1" << QStringList({ "corvena:hash", "x:a", "y:b" });
    QTest::newRow("first hash only") << "<corvena:hash>h1</corvena:hash><corvena:hash>h2</corvena:hash>"
        << "h1" << QStringList("corvena:hash");
    // An empty hash element leaves no entry in the list, so only the foreign element remains.
    QTest::newRow("empty hash is no hash") << "<corvena:hash/><x:a/>" << "" << QStringList("x:a");
}

void tst_FileReader::vendorExtensions()
{
    QFETCH(QString, extensions);
    QFETCH(QStringList, types);

    QSharedPointer<File> file = readFile(
        QString("<ipxact:file><ipxact:vendorExtensions>%1</ipxact:vendorExtensions></ipxact:file>").arg(extensions));
    QTEST(file->getLastHash(), "hash");

    // Collecting the types in list order makes the comparison check order as well as content.
    QStringList found;
    for (const QSharedPointer<VendorExtension>& extension : *file->getVendorExtensions())
    {
        found.append(extension->type());
    }
    QCOMPARE(found, types);
}

void tst_FileReader::badInputGivesDefaults_data()
{
    QTest::addColumn<QString>("xml");

    // A root element of another name is not an error: the reader returns a File with default
    // values.
    QTest::newRow("another element") << "<ipxact:port><ipxact:wire/></ipxact:port>";
    QTest::newRow("empty file") << "<ipxact:file/>";
    QTest::newRow("empty children")
        << "<ipxact:file><ipxact:name/><ipxact:logicalName/><ipxact:description/><ipxact:vendorExtensions/>"
           "</ipxact:file>";
    // Comment nodes must count neither as children of the file nor as text of the logical name.
    QTest::newRow("comments only")
        << "<ipxact:file><!-- c --><ipxact:logicalName><!-- n --></ipxact:logicalName></ipxact:file>";
}

void tst_FileReader::badInputGivesDefaults()
{
    QFETCH(QString, xml);

    QSharedPointer<File> file = readFile(xml);
    // Callers get an object even for unusable input, never null in these cases, so the getters
    // below can be called directly.
    QVERIFY(file);
    QCOMPARE(file->name(), QString());
    QCOMPARE(file->getFileId(), QString());
    QVERIFY(file->getAttributes().isEmpty());
    QVERIFY(file->getFileTypes()->isEmpty());
    QCOMPARE(file->getLogicalName(), QString());
    QVERIFY(!file->getBuildCommand());
    QVERIFY(file->getDefines()->isEmpty());
    QVERIFY(file->getVendorExtensions()->isEmpty());

    // A null node is a separate case from an element of the wrong name, and it too must yield an
    // object.
    QVERIFY(FileReader().createFileFrom(QDomNode()));
}

// Generates a main() with a core application only, so no display is needed. The class is declared
// in a source file, hence the moc output has to be included below.
QTEST_GUILESS_MAIN(tst_FileReader)

#include "tst_FileReader.moc"
