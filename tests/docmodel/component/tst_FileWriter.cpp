/*
 * Checks FileWriter by comparing its text exactly, mostly after reading the input with FileReader.
 * A full literal in the writer's form covers the round trip, and a table of small inputs shows
 * what is dropped, normalised or reordered. The last test covers the pending hash, where writing
 * changes the File as well as the output.
 */
#include <docmodel/component/BuildCommand.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileReader.h>
#include <docmodel/component/FileWriter.h>

#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/NameValuePair.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QtTest>

namespace
{
    QSharedPointer<File> readFile(const QString& xml)
    {
        QDomDocument document;
        XmlParser::parse(xml.toUtf8(), document);
        return FileReader().createFileFrom(document.documentElement());
    }

    // Only the ends of the whole output are trimmed. White space inside elements survives, so the
    // leading blank in the name within the full literal is still compared.
    QString writeFile(QSharedPointer<File> file)
    {
        QString output;
        QXmlStreamWriter writer(&output);
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(4);
        FileWriter().writeFile(writer, file);
        return output.trimmed();
    }

    // Every element and attribute of a file, in the order and form the writer gives them.
    const QString FULL_FILE = QStringLiteral(R"(<ipxact:file fileId="f1" Zeta="z" alpha="a">
    <ipxact:name> rtl/top.vhd</ipxact:name>
    <ipxact:isPresent>1</ipxact:isPresent>
    <ipxact:fileType>vhdlSource</ipxact:fileType>
    <ipxact:fileType user="myType">user</ipxact:fileType>
    <ipxact:fileType user="">user</ipxact:fileType>
    <ipxact:isStructural>true</ipxact:isStructural>
    <ipxact:isIncludeFile externalDeclarations="true">true</ipxact:isIncludeFile>
    <ipxact:logicalName default="true">work</ipxact:logicalName>
    <ipxact:exportedName>top</ipxact:exportedName>
    <ipxact:exportedName></ipxact:exportedName>
    <ipxact:buildCommand>
        <ipxact:command>vcom</ipxact:command>
        <ipxact:flags append="false">-93</ipxact:flags>
        <ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>
        <ipxact:targetName>work/top</ipxact:targetName>
    </ipxact:buildCommand>
    <ipxact:dependency>rtl/pkg.vhd</ipxact:dependency>
    <ipxact:define>
        <ipxact:name>WIDTH</ipxact:name>
        <ipxact:displayName>Width</ipxact:displayName>
        <ipxact:description>Bus width</ipxact:description>
        <ipxact:value>8</ipxact:value>
        <ipxact:vendorExtensions>
            <x:note>n</x:note>
        </ipxact:vendorExtensions>
    </ipxact:define>
    <ipxact:define>
        <ipxact:name>EMPTY</ipxact:name>
        <ipxact:value></ipxact:value>
    </ipxact:define>
    <ipxact:imageType>elf</ipxact:imageType>
    <ipxact:description>Top level</ipxact:description>
    <ipxact:vendorExtensions>
        <corvena:hash>abc</corvena:hash>
        <x:tool version="2">
            <x:setting>on</x:setting>
        </x:tool>
    </ipxact:vendorExtensions>
</ipxact:file>)");
}

class tst_FileWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryPart();
    void writesOnlyWhatIsSet_data();
    void writesOnlyWhatIsSet();
    void pendingHashBecomesStoredHash_data();
    void pendingHashBecomesStoredHash();
};

void tst_FileWriter::roundTripKeepsEveryPart()
{
    // The literal includes easily lost details: a name with a leading blank, a user type with an
    // empty attribute, an empty exportedName and a define with an empty value. Its attributes run
    // fileId, Zeta, alpha, because capitals sort before small letters by character code.
    QSharedPointer<File> first = readFile(FULL_FILE);
    const QString written = writeFile(first);
    QCOMPARE(written, FULL_FILE);

    QSharedPointer<File> second = readFile(written);
    QCOMPARE(writeFile(second), FULL_FILE);
    // The user type with an empty attribute stays in the list as an empty entry. Dropping it would
    // lose the third fileType element on the next write.
    QCOMPARE(*second->getFileTypes(), QStringList({ "vhdlSource", "myType", QString() }));
    // The append setting is held as text, so a stated "false" stays distinct from no statement at
    // all.
    QCOMPARE(second->getBuildCommand()->getFlagsAppend(), QString("false"));
    QCOMPARE(second->getLastHash(), QString("abc"));
}

void tst_FileWriter::writesOnlyWhatIsSet_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // The name is the one child element written for a file that has nothing set.
    QTest::newRow("name always")
        << "<ipxact:file/>"
        << "<ipxact:file>\n    <ipxact:name></ipxact:name>\n</ipxact:file>";
    // fileId leads whatever its place in the input. The rest are sorted by character code: B, a,
    // z, although z came first in the source.
    QTest::newRow("fileId first, then the other attributes by name")
        << R"(<ipxact:file z="3" fileId="f" B="2" a="1"><ipxact:name>n</ipxact:name></ipxact:file>)"
        << "<ipxact:file fileId=\"f\" B=\"2\" a=\"1\" z=\"3\">\n    <ipxact:name>n</ipxact:name>\n</ipxact:file>";
    // A flag stated as false is written, not left out. The text "0" is normalised to "false", and
    // externalDeclarations is kept even though the flag itself is false.
    QTest::newRow("stated false flags are written back false")
        << "<ipxact:file><ipxact:name>n</ipxact:name><ipxact:isStructural>false</ipxact:isStructural>"
           "<ipxact:isIncludeFile externalDeclarations=\"true\">0</ipxact:isIncludeFile></ipxact:file>"
        << "<ipxact:file>\n    <ipxact:name>n</ipxact:name>\n    <ipxact:isStructural>false</ipxact:isStructural>\n"
           "    <ipxact:isIncludeFile externalDeclarations=\"true\">false</ipxact:isIncludeFile>\n</ipxact:file>";
    // The default attribute has no element to sit on when the logical name is empty, so it is lost
    // with it.
    QTest::newRow("logical name default without logical name")
        << "<ipxact:file><ipxact:name>n</ipxact:name><ipxact:logicalName default=\"true\"/></ipxact:file>"
        << "<ipxact:file>\n    <ipxact:name>n</ipxact:name>\n</ipxact:file>";
    // That a build command exists is information in itself, so an empty one is written as a
    // self-closed element.
    QTest::newRow("empty build command")
        << "<ipxact:file><ipxact:name>n</ipxact:name><ipxact:buildCommand/></ipxact:file>"
        << "<ipxact:file>\n    <ipxact:name>n</ipxact:name>\n    <ipxact:buildCommand/>\n</ipxact:file>";
    // Without flag text the flags element is not written and its append attribute goes with it.
    // The build command still remains, though now empty.
    QTest::newRow("append without flags")
        << "<ipxact:file><ipxact:name>n</ipxact:name><ipxact:buildCommand>"
           "<ipxact:flags append=\"true\"/></ipxact:buildCommand></ipxact:file>"
        << "<ipxact:file>\n    <ipxact:name>n</ipxact:name>\n    <ipxact:buildCommand/>\n</ipxact:file>";
    // Boolean text is normalised here too: "1" in the input becomes "true" in the output.
    QTest::newRow("append read as 1")
        << "<ipxact:file><ipxact:name>n</ipxact:name><ipxact:buildCommand>"
           "<ipxact:flags append=\"1\">-g</ipxact:flags></ipxact:buildCommand></ipxact:file>"
        << "<ipxact:file>\n    <ipxact:name>n</ipxact:name>\n    <ipxact:buildCommand>\n"
           "        <ipxact:flags append=\"true\">-g</ipxact:flags>\n    </ipxact:buildCommand>\n</ipxact:file>";
    // Neither extension survives, so no vendorExtensions container is written around nothing.
    QTest::newRow("empty hash and other own extensions dropped")
        << "<ipxact:file><ipxact:name>n</ipxact:name><ipxact:vendorExtensions><corvena:hash/>"
           "<corvena:other>o</corvena:other></ipxact:vendorExtensions></ipxact:file>"
        << "<ipxact:file>\n    <ipxact:name>n</ipxact:name>\n</ipxact:file>";
}

void tst_FileWriter::writesOnlyWhatIsSet()
{
    QFETCH(QString, input);
    QTEST(writeFile(readFile(input)), "output");
}

void tst_FileWriter::pendingHashBecomesStoredHash_data()
{
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("pending");
    QTest::addColumn<QString>("written");

    // The new value replaces the old one at the same position, ahead of x:a; no second hash is
    // added.
    QTest::newRow("stored hash updated in its place") << "<corvena:hash>old</corvena:hash><x:a/>" << "new"
        << "<corvena:hash>new</corvena:hash><x:a/>";
    // With no stored hash to replace, a new element is appended after the extensions already
    // there.
    QTest::newRow("new hash after foreign extensions") << "<x:a/>" << "new"
        << "<x:a/><corvena:hash>new</corvena:hash>";
    // An empty pending hash means that there is nothing to store, and it must not erase the old
    // value.
    QTest::newRow("no pending hash keeps the stored one") << "<corvena:hash>old</corvena:hash>" << ""
        << "<corvena:hash>old</corvena:hash>";
}

void tst_FileWriter::pendingHashBecomesStoredHash()
{
    QFETCH(QString, extensions);
    QFETCH(QString, pending);
    QFETCH(QString, written);

    QSharedPointer<File> file = readFile(QString("<ipxact:file><ipxact:name>n</ipxact:name>"
        "<ipxact:vendorExtensions>%1</ipxact:vendorExtensions></ipxact:file>").arg(extensions));
    file->setPendingHash(pending);

    QString output;
    // Auto formatting stays off, so the output is a single line and can be compared with the same
    // wrapper text used for the input, with only the extensions exchanged.
    QXmlStreamWriter writer(&output);
    FileWriter().writeFile(writer, file);
    QCOMPARE(output, QString("<ipxact:file><ipxact:name>n</ipxact:name><ipxact:vendorExtensions>%1"
        "</ipxact:vendorExtensions></ipxact:file>").arg(written));

    // Writing has a side effect: the pending hash is also stored as the last hash. It is not
    // cleared, so both getters give the same value afterwards. The row with no pending hash is
    // left out because its last hash is still "old", which differs from the empty pending value.
    if (!pending.isEmpty())
    {
        QCOMPARE(file->getLastHash(), pending);
        QCOMPARE(file->getPendingHash(), pending);
    }
}

QTEST_GUILESS_MAIN(tst_FileWriter)

#include "tst_FileWriter.moc"
