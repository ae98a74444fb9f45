/*
 * Checks that DocumentHead::read(), which takes a document's raw bytes, agrees with XmlParser and
 * with DocumentHead::fromDocument(), which takes the parsed tree. Three pairs of data and test
 * functions cover content both accept with the same VLNV, content both call malformed, and content
 * refused for exceeding the parser's limits. The tests share no state: each row carries its own
 * bytes, and the parser's verdict on them is the measure for read().
 */
#include <library/DocumentHead.h>

#include <docmodel/common/XmlParser.h>

#include <HostileXml.h>

#include <QDomDocument>
#include <QtTest>

class tst_DocumentHead : public QObject
{
    Q_OBJECT

private slots:
    void agreesWithTheDocumentTree_data();
    void agreesWithTheDocumentTree();
    void readsToTheEnd_data();
    void readsToTheEnd();
    void refusesWhatTheParserRefuses_data();
    void refusesWhatTheParserRefuses();
};

namespace
{
// Gives 5000 attributes, a0="0" up to a4999="4999". The names must differ, since a repeated
// attribute is malformed XML and would fail a row for the wrong reason. The leading blank lets
// callers append the text straight after an element name or another attribute.
QByteArray manyAttributes()
{
    QByteArray attributes;
    for (int i = 0; i < 5000; ++i)
    {
        attributes += " a" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    }
    return attributes;
}
}

void tst_DocumentHead::agreesWithTheDocumentTree_data()
{
    QTest::addColumn<QByteArray>("content");
    // Vendor, library, name and version joined by colons; a missing or empty part leaves its place
    // empty.
    QTest::addColumn<QString>("expected");

    const QByteArray head = "<ipxact:component xmlns:ipxact=\"x\">";
    QTest::newRow("plain") << head + "<ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>"
        "<ipxact:name>n</ipxact:name><ipxact:version>1.0</ipxact:version></ipxact:component>"
        << "v:l:n:1.0";
    // The ends are trimmed and inner runs of white space become one blank.
    QTest::newRow("white space simplified") << head + "<ipxact:vendor>\n  my   vendor \n</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "my vendor:l:n:1";
    QTest::newRow("first of two vendors") << head + "<ipxact:vendor>first</ipxact:vendor>"
        "<ipxact:vendor>second</ipxact:vendor><ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name>"
        "<ipxact:version>1</ipxact:version></ipxact:component>" << "first:l:n:1";
    // Mended: the first child node was taken, so a comment gave its own text or cut the text.
    QTest::newRow("mended: a comment first is no part of the text")
        << head + "<ipxact:vendor><!--note-->v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "v:l:n:1";
    QTest::newRow("white space before a comment is simplified away") << head + "<ipxact:vendor> <!--c-->v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "v:l:n:1";
    // The pieces are joined first and simplified afterwards: "a", a blank with a tab, and "b" give
    // "a b". Dropping the blank piece between the comments would give "ab".
    QTest::newRow("mended: blanks between two comments are part of the text")
        << head + "<ipxact:vendor>a<!--c--> \t<!--d-->b</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "a b:l:n:1";
    QTest::newRow("mended: text around a comment and a processing instruction")
        << head + "<ipxact:vendor>a<!--c-->b<?p d?>c</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "abc:l:n:1";
    // The parser turns the raw line ends into newlines, while the character reference stays a
    // carriage return. All are white space, so one blank remains at each place.
    QTest::newRow("carriage returns as references, as line ends and between two comments")
        << head + "<ipxact:vendor>a&#13;b\r\nc\rd<!--e-->\r\n<!--f-->g</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "a b c d g:l:n:1";
    QTest::newRow("entities in text") << head + "<ipxact:vendor>a&amp;b</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "a&b:l:n:1";
    QTest::newRow("cdata") << head + "<ipxact:vendor><![CDATA[c d]]></ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "c d:l:n:1";
    // The b in angle brackets is plain text inside CDATA and is kept. In the next row it is a real
    // element, and the text it holds is left out.
    QTest::newRow("mended: cdata beside text") << head + "<ipxact:vendor>a<![CDATA[<b>]]> c</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "a<b> c:l:n:1";
    QTest::newRow("what an element child holds is no text") << head + "<ipxact:vendor>a<b>v</b>c</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "</ipxact:component>" << "ac:l:n:1";
    // Direct children of the root count, so vendor stays empty instead of becoming "deep".
    QTest::newRow("deeper vendor is not the root's") << head + "<ipxact:model><ipxact:vendor>deep</ipxact:vendor>"
        "</ipxact:model><ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name>"
        "<ipxact:version>1</ipxact:version></ipxact:component>" << ":l:n:1";
    QTest::newRow("missing and empty") << head + "<ipxact:vendor/><ipxact:name>n</ipxact:name>"
        "</ipxact:component>" << "::n:";
    // The parts are read although the root is unknown. The prefix is not declared here, and the
    // document still counts as well formed.
    QTest::newRow("unknown root") << QByteArray("<thing><ipxact:vendor>v</ipxact:vendor></thing>") << "v:::";
    // Read through the tree: the stream reader takes minutes over tens of thousands.
    QTest::newRow("a start tag of very many attributes") << head + "<ipxact:vendor>v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "<ipxact:vendorExtensions><x:cells xmlns:x=\"urn:x\"" + manyAttributes() + "/></ipxact:vendorExtensions>"
        "</ipxact:component>" << "v:l:n:1";
}

void tst_DocumentHead::agreesWithTheDocumentTree()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, expected);

    QDomDocument document;
    // The parser has to accept the content first, otherwise there would be no tree to compare
    // with.
    QVERIFY(XmlParser::parse(content, document));
    const DocumentHead fromTree = DocumentHead::fromDocument(document);
    const DocumentHead streamed = DocumentHead::read(content);

    QVERIFY(streamed.wellFormed);
    QCOMPARE(streamed.rootName, fromTree.rootName);
    QCOMPARE(streamed.vlnv.toString(":"), fromTree.vlnv.toString(":"));
    // Compared on its own, because the joined text holds the four parts and not the type.
    QCOMPARE(streamed.vlnv.getType(), fromTree.vlnv.getType());
    // The fixed text catches a mistake that both readers share, which the comparisons above would
    // let pass.
    QCOMPARE(streamed.vlnv.toString(":"), expected);
}

void tst_DocumentHead::readsToTheEnd_data()
{
    QTest::addColumn<QByteArray>("content");

    // All four VLNV parts come before the mismatched end tag, so a reader that stopped once it had
    // them would miss the fault.
    QTest::newRow("fault after the head") << QByteArray("<ipxact:component><ipxact:vendor>v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "<ipxact:model></ipxact:mode></ipxact:component>");
    QTest::newRow("unclosed root") << QByteArray("<ipxact:component><ipxact:vendor>v</ipxact:vendor>");
    QTest::newRow("empty") << QByteArray();
    // The length is given because the first byte is zero: without it the array would end there and
    // repeat the empty row.
    QTest::newRow("binary") << QByteArray("\x00\x01\x02\xff\xfe", 5);
    QTest::newRow("two roots") << QByteArray("<a/><b/>");
    QTest::newRow("fault after a start tag of very many attributes")
        << QByteArray("<ipxact:component><x:cells" + manyAttributes() + "/></ipxact:componen>");
}

void tst_DocumentHead::readsToTheEnd()
{
    QFETCH(QByteArray, content);

    QDomDocument document;
    QVERIFY(!XmlParser::parse(content, document));
    QVERIFY(!DocumentHead::read(content).wellFormed);
}

void tst_DocumentHead::refusesWhatTheParserRefuses_data()
{
    // The limits lie in XmlParser; the rows have to exceed them, which checkLimits() confirms in
    // the test.
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("nested 25,000 levels") << HostileXml::deepComponent();
    QTest::newRow("entities expanding to 1.2 G characters") << HostileXml::expandingComponent();
}

// Refused with the parser's own reason, before the stream reader could expand anything.
void tst_DocumentHead::refusesWhatTheParserRefuses()
{
    QFETCH(QByteArray, content);

    const QString source = QStringLiteral("/library/hostile.xml");
    XmlParser::Error error;
    QVERIFY(!XmlParser::checkLimits(content, source, &error));
    const DocumentHead head = DocumentHead::read(content, source);
    QVERIFY(!head.wellFormed);
    // Equal texts show that the parser's message is passed on unchanged, and the source path in it
    // tells which document was refused.
    QCOMPARE(head.refusal, error.message);
    QVERIFY(head.refusal.contains(source));
}

// No widget is used, so an application object without a GUI is enough.
QTEST_GUILESS_MAIN(tst_DocumentHead)
#include "tst_DocumentHead.moc"
