/*
 * Feeds short XML snippets through XmlParser and FileSetReader and compares the resulting FileSet
 * with literal expectations. Each test parses its own document, so the slots share no state and
 * may run in any order. Expectations cover document order, the depth at which children are picked
 * up, the handling of own and foreign extensions, and the defaults left by absent or unsuitable
 * input.
 */
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/FileSetReader.h>
#include <docmodel/component/Function.h>
#include <docmodel/component/FunctionArgument.h>

#include <docmodel/common/FileBuilder.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

namespace
{
    QSharedPointer<FileSet> readFileSet(const QString& xml)
    {
        QDomDocument document;
        // The snippets use prefixes such as ipxact: and x: without declaring them, so these tests
        // depend on XmlParser accepting undeclared prefixes. If parsing leaves no root,
        // documentElement() is a null element and the reader receives that.
        XmlParser::parse(xml.toUtf8(), document);
        return FileSetReader().createFileSetFrom(document.documentElement());
    }

    QStringList extensionTypes(const FileSet& fileSet)
    {
        QStringList types;
        // Types are collected in stored order, so a comparison with the result checks the sequence
        // of the extensions as well as their presence.
        for (const QSharedPointer<VendorExtension>& extension : *fileSet.getVendorExtensions())
        {
            types.append(extension->type());
        }
        return types;
    }
}

// Qt Test runs the private slots as tests. A slot that has a partner with the suffix _data runs
// once for each row of that partner's table, and the partner is not a test itself.
class tst_FileSetReader : public QObject
{
    Q_OBJECT

private slots:
    void filesKeepDocumentOrder();
    void dependenciesAreDirectChildrenOnly();
    void repeatedChildrenAtAnyDepth();
    void readsFunctions();
    void replicate_data();
    void replicate();
    void vendorExtensions_data();
    void vendorExtensions();
    void badInputGivesDefaults_data();
    void badInputGivesDefaults();
};

void tst_FileSetReader::filesKeepDocumentOrder()
{
    // The order given here differs from both likely ascending sorts: by text it would be a10, a2,
    // z_pkg, and with numbers compared as numbers a2, a10, z_pkg. A reader that sorted either way
    // would fail.
    QSharedPointer<FileSet> fileSet = readFileSet(R"(
        <ipxact:fileSet>
            <ipxact:name>rtl</ipxact:name>
            <ipxact:file><ipxact:name>rtl/z_pkg.vhd</ipxact:name></ipxact:file>
            <ipxact:file><ipxact:name>rtl/a10.vhd</ipxact:name></ipxact:file>
            <ipxact:file><ipxact:name>rtl/a2.vhd</ipxact:name></ipxact:file>
        </ipxact:fileSet>)");

    QCOMPARE(fileSet->name(), QString("rtl"));
    QCOMPARE(fileSet->getFilePaths(), QStringList({ "rtl/z_pkg.vhd", "rtl/a10.vhd", "rtl/a2.vhd" }));
}

void tst_FileSetReader::dependenciesAreDirectChildrenOnly()
{
    // One dependency sits inside a file, one is empty and one has a comment ahead of its text.
    // These are the three places where collecting dependencies by tag name or by first child node
    // would go wrong.
    QSharedPointer<FileSet> fileSet = readFileSet(R"(
        <ipxact:fileSet>
            <ipxact:dependency>first</ipxact:dependency>
            <ipxact:file>
                <ipxact:name>a.c</ipxact:name>
                <ipxact:dependency>of the file</ipxact:dependency>
            </ipxact:file>
            <ipxact:dependency></ipxact:dependency>
            <ipxact:dependency><!-- a comment is no text -->last</ipxact:dependency>
        </ipxact:fileSet>)");

    // The empty element keeps its place as an entry, so the list has three items and not two.
    // QString equality treats null and empty as equal, so this comparison does not tell which of
    // the two the reader stores.
    QCOMPARE(*fileSet->getDependencies(), QStringList({ "first", QString(), "last" }));
    // The file's dependency belongs to the file alone: it is found here and is absent from the
    // set's list above.
    QCOMPARE(*fileSet->getFiles()->first()->getDependencies(), QStringList("of the file"));
}

void tst_FileSetReader::repeatedChildrenAtAnyDepth()
{
    // Most parts of the set lie inside a foreign wrapper element, and the function's argument and
    // source file lie one foreign element deeper. The wrapper also holds a dependency, which is
    // the one kind expected not to be found there.
    QSharedPointer<FileSet> fileSet = readFileSet(R"(
        <ipxact:fileSet>
            <ipxact:group>g1</ipxact:group>
            <x:wrapper>
                <ipxact:group>g2</ipxact:group>
                <ipxact:file><ipxact:name>nested.c</ipxact:name></ipxact:file>
                <ipxact:defaultFileBuilder><ipxact:fileType>cSource</ipxact:fileType></ipxact:defaultFileBuilder>
                <ipxact:function>
                    <ipxact:fileRef>f</ipxact:fileRef>
                    <x:inner>
                        <ipxact:argument dataType="int"><ipxact:name>a</ipxact:name></ipxact:argument>
                        <ipxact:sourceFile><ipxact:sourceName>s.c</ipxact:sourceName></ipxact:sourceFile>
                    </x:inner>
                </ipxact:function>
                <ipxact:dependency>not direct</ipxact:dependency>
            </x:wrapper>
        </ipxact:fileSet>)");

    // Groups from both depths end up in one list in document order: g1 from the set itself, then
    // g2 from the wrapper.
    QCOMPARE(*fileSet->getGroups(), QStringList({ "g1", "g2" }));
    QCOMPARE(fileSet->getFilePaths(), QStringList("nested.c"));
    QCOMPARE(fileSet->getDefaultFileBuilders()->size(), 1);
    QCOMPARE(fileSet->getFunctions()->size(), 1);
    QCOMPARE(fileSet->getFunctions()->first()->getArguments()->size(), 1);
    QCOMPARE(fileSet->getFunctions()->first()->getSourceFiles()->size(), 1);
    // Dependencies are the exception to the deep search. Files have dependency elements of their
    // own, so a deep search here would mix those into the set's list.
    QVERIFY(fileSet->getDependencies()->isEmpty());
}

void tst_FileSetReader::readsFunctions()
{
    QSharedPointer<FileSet> fileSet = readFileSet(R"(
        <ipxact:fileSet>
            <ipxact:function>
                <ipxact:entryPoint>main</ipxact:entryPoint>
                <ipxact:fileRef>f1</ipxact:fileRef>
                <ipxact:returnType>int</ipxact:returnType>
                <ipxact:argument dataType="char *" xml:id="a1">
                    <ipxact:name>argv</ipxact:name>
                    <ipxact:description>Arguments</ipxact:description>
                    <ipxact:value>0</ipxact:value>
                </ipxact:argument>
                <ipxact:disabled x:why="debug">1</ipxact:disabled>
                <ipxact:sourceFile>
                    <ipxact:sourceName>main.c</ipxact:sourceName>
                    <ipxact:fileType>cSource</ipxact:fileType>
                </ipxact:sourceFile>
                <ipxact:sourceFile>
                    <ipxact:fileType user="script">user</ipxact:fileType>
                </ipxact:sourceFile>
            </ipxact:function>
            <ipxact:function>
                <ipxact:returnType>float</ipxact:returnType>
            </ipxact:function>
        </ipxact:fileSet>)");

    QCOMPARE(fileSet->getFunctions()->size(), 2);
    QSharedPointer<Function> function = fileSet->getFunctions()->first();
    // The first function has no replicate attribute, which reads as false.
    QVERIFY(!function->getReplicate());
    QCOMPARE(function->getEntryPoint(), QString("main"));
    QCOMPARE(function->getFileRef(), QString("f1"));
    QCOMPARE(function->getReturnType(), QString("int"));
    QCOMPARE(function->getDisabled(), QString("1"));
    // The extra parentheses keep the preprocessor from splitting the macro argument at the commas
    // inside the map type and its initialiser.
    QCOMPARE(function->getDisabledAttributes(), (QMap<QString, QString>{ { "x:why", "debug" } }));

    // The argument list is typed on a more general class, so the cast yields null if the reader
    // created some other type. The check that follows ends the test before such a null is
    // dereferenced.
    QSharedPointer<FunctionArgument> argument = function->getArguments()->first().dynamicCast<FunctionArgument>();
    QVERIFY(argument);
    QCOMPARE(argument->name(), QString("argv"));
    QCOMPARE(argument->description(), QString("Arguments"));
    QCOMPARE(argument->getValue(), QString("0"));
    // The map holds every attribute of the argument under its name as written, prefix included,
    // and dataType is in it like the others.
    QCOMPARE(argument->getAttributes(), (QMap<QString, QString>{ { "dataType", "char *" }, { "xml:id", "a1" } }));

    QCOMPARE(function->getSourceFiles()->size(), 2);
    QCOMPARE(function->getSourceFiles()->at(0)->sourceName, QString("main.c"));
    QCOMPARE(function->getSourceFiles()->at(0)->fileType, QString("cSource"));
    // A source file without a sourceName still becomes an entry, with an empty name.
    QCOMPARE(function->getSourceFiles()->at(1)->sourceName, QString());
    // When the element's text is "user", the type is taken from the user attribute, so the result
    // is "script" and not "user".
    QCOMPARE(function->getSourceFiles()->at(1)->fileType, QString("script"));

    // The second function states only a return type of float, and that reads back as empty,
    // whereas int was kept for the first function.
    QSharedPointer<Function> bare = fileSet->getFunctions()->at(1);
    QCOMPARE(bare->getFileRef(), QString());
    QCOMPARE(bare->getReturnType(), QString());
}

void tst_FileSetReader::replicate_data()
{
    // The column holds raw attribute text that is pasted into the start tag, so an empty string
    // produces a function without the attribute.
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << R"(replicate="true")" << true;
    QTest::newRow("1") << R"(replicate="1")" << true;
    QTest::newRow("false") << R"(replicate="false")" << false;
    QTest::newRow("0") << R"(replicate="0")" << false;
    // Only "false" and "0" switch replication off among the stated values; "yes" is no XML boolean
    // and still gives true.
    QTest::newRow("other text counts as present") << R"(replicate="yes")" << true;
    QTest::newRow("absent") << "" << false;
}

void tst_FileSetReader::replicate()
{
    QFETCH(QString, attribute);

    QSharedPointer<FileSet> fileSet = readFileSet(
        QString("<ipxact:fileSet><ipxact:function %1/></ipxact:fileSet>").arg(attribute));
    // QTEST compares with the named column of the current row, which is why "expected" is not
    // fetched above.
    QTEST(fileSet->getFunctions()->first()->getReplicate(), "expected");
}

void tst_FileSetReader::vendorExtensions_data()
{
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("id");
    QTest::addColumn<QStringList>("types");

    // The input order is x:a, hash, id, y:b. The id moves to the front, the two foreign extensions
    // follow in their own order, and the hash disappears because it is not an extension a file set
    // keeps.
    QTest::newRow("id first, foreign kept, other own dropped")
        << "<x:a/><corvena:hash>h</corvena:hash><corvena:fileSetId>fs-1</corvena:fileSetId><y:b/>"
        << "fs-1" << QStringList({ "corvena:fileSetId", "x:a", "y:b" });
    // An empty id element must not leave an extension behind, so x:a is the only type expected.
    QTest::newRow("empty id is no id") << "<corvena:fileSetId/><x:a/>" << "" << QStringList("x:a");
    QTest::newRow("none") << "" << "" << QStringList();
}

void tst_FileSetReader::vendorExtensions()
{
    QFETCH(QString, extensions);

    // The container element is present in each row, so "none" tests an empty vendorExtensions
    // element, not a missing one.
    QSharedPointer<FileSet> fileSet = readFileSet(QString(
        "<ipxact:fileSet><ipxact:vendorExtensions>%1</ipxact:vendorExtensions></ipxact:fileSet>").arg(extensions));
    QTEST(fileSet->getFileSetId(), "id");
    QTEST(extensionTypes(*fileSet), "types");
}

void tst_FileSetReader::badInputGivesDefaults_data()
{
    QTest::addColumn<QString>("xml");

    QTest::newRow("another element") << "<ipxact:view><ipxact:name/></ipxact:view>";
    QTest::newRow("empty") << "<ipxact:fileSet/>";
    // Comments are child nodes too. They must not be taken for groups, files or extensions,
    // neither directly in the set nor inside a foreign element.
    QTest::newRow("comments") << "<ipxact:fileSet><!-- a --><x:y><!-- b --></x:y></ipxact:fileSet>";
}

void tst_FileSetReader::badInputGivesDefaults()
{
    QFETCH(QString, xml);

    QSharedPointer<FileSet> fileSet = readFileSet(xml);
    // The reader returns an object even for an element that is no file set. Checking that first
    // keeps the calls below from dereferencing null.
    QVERIFY(fileSet);
    QCOMPARE(fileSet->name(), QString());
    QVERIFY(fileSet->getGroups()->isEmpty());
    QVERIFY(fileSet->getFiles()->isEmpty());
    QVERIFY(fileSet->getDefaultFileBuilders()->isEmpty());
    QVERIFY(fileSet->getDependencies()->isEmpty());
    QVERIFY(fileSet->getFunctions()->isEmpty());
    QVERIFY(fileSet->getVendorExtensions()->isEmpty());

    // A null node is a different case from an unsuitable element: there is no tag name or child to
    // look at, and an object is still expected.
    QVERIFY(FileSetReader().createFileSetFrom(QDomNode()));
}

// The guiless main creates a QCoreApplication, so the test needs no display. The .moc include
// below is required because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(tst_FileSetReader)

#include "tst_FileSetReader.moc"
