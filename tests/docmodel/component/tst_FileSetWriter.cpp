/*
 * Checks FileSetWriter by reading XML into a FileSet, writing it out and comparing the text
 * exactly, indentation and attribute order included. One large literal in the writer's own form
 * serves both the round trip and the schema test, while a table of small inputs shows what is left
 * out or normalised. The last test wraps written sets in a component and passes it to the schema
 * check, since the fragments alone are not complete documents.
 */
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileSetReader.h>
#include <docmodel/component/FileSetWriter.h>
#include <docmodel/component/Function.h>

#include <docmodel/common/XmlParser.h>

#include "SchemaCheck.h"

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QtTest>

namespace
{
    QSharedPointer<FileSet> readFileSet(const QString& xml)
    {
        QDomDocument document;
        XmlParser::parse(xml.toUtf8(), document);
        return FileSetReader().createFileSetFrom(document.documentElement());
    }

    // Line breaks that auto formatting places outside the root element are trimmed, so the result
    // can be compared with literals that start and end at its tags. The indent of four must match
    // those literals.
    QString writeFileSet(QSharedPointer<FileSet> fileSet)
    {
        QString output;
        QXmlStreamWriter writer(&output);
        writer.setAutoFormatting(true);
        writer.setAutoFormattingIndent(4);
        FileSetWriter().writeFileSet(writer, fileSet);
        return output.trimmed();
    }

    // Every element and attribute of a file set, in the writer's form; the files are not in
    // name order.
    const QString FULL_FILE_SET = QStringLiteral(R"(<ipxact:fileSet>
    <ipxact:name>rtl</ipxact:name>
    <ipxact:displayName>RTL</ipxact:displayName>
    <ipxact:description>Sources</ipxact:description>
    <ipxact:group>sources</ipxact:group>
    <ipxact:group>vhdl</ipxact:group>
    <ipxact:file fileId="pkg">
        <ipxact:name>rtl/z_pkg.vhd</ipxact:name>
        <ipxact:fileType>vhdlSource</ipxact:fileType>
        <ipxact:logicalName>work</ipxact:logicalName>
        <ipxact:dependency>rtl/types.vhd</ipxact:dependency>
    </ipxact:file>
    <ipxact:file fileId="top" x:origin="generated">
        <ipxact:name>rtl/a_top.vhd</ipxact:name>
        <ipxact:isPresent>1</ipxact:isPresent>
        <ipxact:fileType>vhdlSource-93</ipxact:fileType>
        <ipxact:fileType user="lintRules">user</ipxact:fileType>
        <ipxact:isStructural>true</ipxact:isStructural>
        <ipxact:isIncludeFile externalDeclarations="true">true</ipxact:isIncludeFile>
        <ipxact:logicalName default="true">work</ipxact:logicalName>
        <ipxact:exportedName>top</ipxact:exportedName>
        <ipxact:buildCommand>
            <ipxact:command>vcom</ipxact:command>
            <ipxact:flags append="true">-93</ipxact:flags>
            <ipxact:replaceDefaultFlags>1</ipxact:replaceDefaultFlags>
            <ipxact:targetName>work/top</ipxact:targetName>
        </ipxact:buildCommand>
        <ipxact:dependency>rtl/z_pkg.vhd</ipxact:dependency>
        <ipxact:define>
            <ipxact:name>WIDTH</ipxact:name>
            <ipxact:value>8</ipxact:value>
            <ipxact:vendorExtensions>
                <x:note>n</x:note>
            </ipxact:vendorExtensions>
        </ipxact:define>
        <ipxact:imageType>bit</ipxact:imageType>
        <ipxact:description>Top level</ipxact:description>
        <ipxact:vendorExtensions>
            <corvena:hash>abc</corvena:hash>
            <x:tool version="2">on</x:tool>
        </ipxact:vendorExtensions>
    </ipxact:file>
    <ipxact:file>
        <ipxact:name>sw/main.c</ipxact:name>
        <ipxact:fileType>cSource</ipxact:fileType>
        <ipxact:buildCommand/>
    </ipxact:file>
    <ipxact:defaultFileBuilder>
        <ipxact:fileType>vhdlSource</ipxact:fileType>
        <ipxact:command>vcom</ipxact:command>
        <ipxact:flags>-quiet</ipxact:flags>
        <ipxact:replaceDefaultFlags>0</ipxact:replaceDefaultFlags>
    </ipxact:defaultFileBuilder>
    <ipxact:defaultFileBuilder>
        <ipxact:fileType user="lintRules">user</ipxact:fileType>
        <ipxact:command>lint</ipxact:command>
    </ipxact:defaultFileBuilder>
    <ipxact:dependency>include</ipxact:dependency>
    <ipxact:function replicate="true">
        <ipxact:entryPoint>main</ipxact:entryPoint>
        <ipxact:fileRef>top</ipxact:fileRef>
        <ipxact:returnType>int</ipxact:returnType>
        <ipxact:argument dataType="int" xml:id="arg1">
            <ipxact:name>count</ipxact:name>
            <ipxact:value>4</ipxact:value>
        </ipxact:argument>
        <ipxact:disabled x:why="debug">0</ipxact:disabled>
        <ipxact:sourceFile>
            <ipxact:sourceName>sw/main.c</ipxact:sourceName>
            <ipxact:fileType>cSource</ipxact:fileType>
        </ipxact:sourceFile>
        <ipxact:sourceFile>
            <ipxact:sourceName>sw/boot.s</ipxact:sourceName>
            <ipxact:fileType user="bootScript">user</ipxact:fileType>
        </ipxact:sourceFile>
    </ipxact:function>
    <ipxact:function>
        <ipxact:fileRef>pkg</ipxact:fileRef>
    </ipxact:function>
    <ipxact:vendorExtensions>
        <corvena:fileSetId>fs-1</corvena:fileSetId>
        <x:tag>t</x:tag>
    </ipxact:vendorExtensions>
</ipxact:fileSet>)");

    // A minimal component around the file sets. A plain literal: a raw one here confuses moc.
    QByteArray inComponent(const QString& fileSets)
    {
        // The written fragments use the three prefixes without declaring them, so the declarations
        // on this root are what make the result namespace-correct. Text is encoded as UTF-8 to
        // agree with the XML declaration. With a single arg() call, percent signs inside the
        // inserted file sets are not treated as further place markers.
        return QString("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\"\n"
            "    xmlns:corvena=\"http://corvena.example/vendorExtensions\" xmlns:x=\"urn:x\">\n"
            "<ipxact:vendor>example.org</ipxact:vendor>\n"
            "<ipxact:library>lib</ipxact:library>\n"
            "<ipxact:name>files</ipxact:name>\n"
            "<ipxact:version>1.0</ipxact:version>\n"
            "<ipxact:fileSets>\n%1\n</ipxact:fileSets>\n"
            "</ipxact:component>\n").arg(fileSets).toUtf8();
    }
}

class tst_FileSetWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEveryPart();
    void writesOnlyWhatIsSet_data();
    void writesOnlyWhatIsSet();
    void writtenFileSetsPassTheSchema();
};

void tst_FileSetWriter::roundTripKeepsEveryPart()
{
    // The literal is already in the writer's form, so reading and writing it must give back the
    // same string. Any element the reader misses or the writer omits or moves shows up as a text
    // difference. A new part of a file set has to be added to the literal to be covered here.
    QSharedPointer<FileSet> first = readFileSet(FULL_FILE_SET);
    const QString written = writeFileSet(first);
    QCOMPARE(written, FULL_FILE_SET);

    QSharedPointer<FileSet> second = readFileSet(written);
    QCOMPARE(writeFileSet(second), FULL_FILE_SET);
    // Sorted by name, rtl/a_top.vhd would come first; the expected list keeps the order of the
    // document.
    QCOMPARE(second->getFilePaths(), QStringList({ "rtl/z_pkg.vhd", "rtl/a_top.vhd", "sw/main.c" }));
    QCOMPARE(second->getFileSetId(), QString("fs-1"));
    // Text equality alone would also hold if reader and writer shared a matching mistake, so
    // values are checked on the object too. This source file is written with the text "user" and a
    // user attribute, while the object holds just "bootScript".
    QCOMPARE(second->getFunctions()->first()->getSourceFiles()->at(1)->fileType, QString("bootScript"));
}

void tst_FileSetWriter::writesOnlyWhatIsSet_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("output");

    // The name element is written even though the input has none, whereas the empty
    // vendorExtensions element is not written back.
    QTest::newRow("only the name group")
        << "<ipxact:fileSet><ipxact:vendorExtensions/></ipxact:fileSet>"
        << "<ipxact:fileSet>\n    <ipxact:name></ipxact:name>\n</ipxact:fileSet>";
    // Groups and dependencies are list entries, so empty ones count and come back, as a pair of
    // tags and not as a self-closed element.
    QTest::newRow("empty group and dependency written")
        << "<ipxact:fileSet><ipxact:name>n</ipxact:name><ipxact:group/><ipxact:dependency/></ipxact:fileSet>"
        << "<ipxact:fileSet>\n    <ipxact:name>n</ipxact:name>\n    <ipxact:group></ipxact:group>\n"
           "    <ipxact:dependency></ipxact:dependency>\n</ipxact:fileSet>";
    // Several rules meet in this row. A replicate attribute stated as false is kept, the missing
    // fileRef is written as an empty element, and so is the missing sourceName. The return type
    // float and the empty disabled element both vanish.
    QTest::newRow("function: stated false replicate, empty file reference, source without name")
        << "<ipxact:fileSet><ipxact:name>n</ipxact:name><ipxact:function replicate=\"false\">"
           "<ipxact:returnType>float</ipxact:returnType><ipxact:disabled/>"
           "<ipxact:sourceFile><ipxact:fileType>asmSource</ipxact:fileType></ipxact:sourceFile>"
           "</ipxact:function></ipxact:fileSet>"
        << "<ipxact:fileSet>\n    <ipxact:name>n</ipxact:name>\n    <ipxact:function replicate=\"false\">\n"
           "        <ipxact:fileRef></ipxact:fileRef>\n        <ipxact:sourceFile>\n"
           "            <ipxact:sourceName></ipxact:sourceName>\n"
           "            <ipxact:fileType>asmSource</ipxact:fileType>\n        </ipxact:sourceFile>\n"
           "    </ipxact:function>\n</ipxact:fileSet>";
    // With the empty id and the hash both gone, no extension remains, and the vendorExtensions
    // element itself is dropped as well.
    QTest::newRow("empty id and other own extensions dropped")
        << "<ipxact:fileSet><ipxact:name>n</ipxact:name><ipxact:vendorExtensions><corvena:fileSetId/>"
           "<corvena:hash>h</corvena:hash></ipxact:vendorExtensions></ipxact:fileSet>"
        << "<ipxact:fileSet>\n    <ipxact:name>n</ipxact:name>\n</ipxact:fileSet>";
}

void tst_FileSetWriter::writesOnlyWhatIsSet()
{
    QFETCH(QString, input);
    // Both steps run in one expression, so a failing row may stem from the reader or the writer;
    // the FileSetReader tests help to tell which.
    QTEST(writeFileSet(readFileSet(input)), "output");
}

void tst_FileSetWriter::writtenFileSetsPassTheSchema()
{
    SKIP_WITHOUT_SCHEMA();

    // This set is built in code, so it reaches the writer without having passed through the reader
    // first.
    QSharedPointer<FileSet> built(new FileSet("generated", "sources"));
    QSharedPointer<File> file = built->createFile();
    // A blank in the file name, a file type of several words and a hash that is still pending are
    // cases the large literal does not contain. The schema has to accept the form in which the
    // writer puts each of them.
    file->setName("a b/c.v");
    file->addFileType("verilogSource");
    file->addFileType("my own type");
    file->setPendingHash("1234");
    built->setFileSetId("id-2");

    // Both sets go into one component, so they are given different names, "rtl" and "generated",
    // and different ids, "fs-1" and "id-2".
    const QString fileSets = writeFileSet(readFileSet(FULL_FILE_SET)) + "\n" + writeFileSet(built);
    QString report;
    // The report is handed over as the failure description, so a failed run prints what the schema
    // check recorded.
    QVERIFY2(SchemaCheck::validate(inComponent(fileSets), &report), qPrintable(report));
}

QTEST_GUILESS_MAIN(tst_FileSetWriter)

#include "tst_FileSetWriter.moc"
