/*
 * Checks how RetainedElements keeps XML elements that a reader does not know, so that they can be
 * written back in place. Each kept element is tied to an anchor, the name of the known sibling
 * before it, or an empty name when there is none. retainFrom() collects the unknown children and
 * written() puts out those of one anchor. The kept elements must survive the parsed document,
 * copying and assignment.
 */
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/XmlParser.h>

#include <QDomDocument>
#include <QtTest>

class tst_RetainedElements : public QObject
{
    Q_OBJECT

private slots:
    void anchorsUnknownChildren();
    void retainsSingleElements();
    void copiesOutliveTheParsedDocument();
    void equality();
};

namespace
{
// The document is local, so the returned object is used after it has gone out of scope.
RetainedElements retainFrom(const QString& xml, const QStringList& known)
{
    QDomDocument document;
    const bool parsed = XmlParser::parse(xml.toUtf8(), document);
    Q_ASSERT(parsed);
    RetainedElements retained;
    retained.retainUnknownChildren(document.documentElement(), known);
    return retained;
}

QString written(const RetainedElements& retained, const QString& anchor)
{
    QString text;
    QXmlStreamWriter writer(&text);
    retained.write(writer, anchor);
    // Empty text makes the stream writer finish a start tag it still holds open. Without this the
    // end of a last empty element could be absent from the string.
    writer.writeCharacters(QString());
    return text;
}
}

void tst_RetainedElements::anchorsUnknownChildren()
{
    const RetainedElements retained = retainFrom(
        "<r><u1/><ipxact:a/><!-- c --><u2 k='v'>t</u2><u3/><ipxact:b/><ipxact:a/><u4/></r>",
        {"ipxact:a", "ipxact:b"});

    QVERIFY(!retained.isEmpty());
    QCOMPARE(written(retained, QString()), QString("<u1/>"));
    // The second ipxact:a shares its anchor with the first, so u4 joins u2 and u3. The comment
    // between the siblings is not kept.
    QCOMPARE(written(retained, "ipxact:a"), QString(R"(<u2 k="v">t</u2><u3/><u4/>)"));
    QCOMPARE(written(retained, "ipxact:b"), QString());
    QCOMPARE(written(retained, "ipxact:c"), QString());
    QVERIFY(retainFrom("<r><ipxact:a/><!-- c --></r>", {"ipxact:a"}).isEmpty());
}

void tst_RetainedElements::retainsSingleElements()
{
    QDomDocument document;
    QVERIFY(XmlParser::parse("<r><x:e a='1'><!-- kept --></x:e></r>", document));
    RetainedElements retained;
    retained.retain(document.documentElement().firstChildElement(), "ipxact:name");
    // A null element must add nothing, as the single element in the result shows.
    retained.retain(QDomElement(), "ipxact:name");
    // Unlike a comment between siblings, one inside a kept element stays.
    QCOMPARE(written(retained, "ipxact:name"), QString(R"(<x:e a="1"><!-- kept --></x:e>)"));
}

void tst_RetainedElements::copiesOutliveTheParsedDocument()
{
    RetainedElements copy;
    {
        const RetainedElements original = retainFrom("<r><u a='1'><v/></u></r>", {});
        copy = original;
    }
    // Starts with an element of its own, to show that assignment replaces the contents and does
    // not add to them.
    RetainedElements assigned = retainFrom("<r><old/></r>", {});
    assigned = copy;
    QCOMPARE(written(assigned, QString()), QString(R"(<u a="1"><v/></u>)"));
}

void tst_RetainedElements::equality()
{
    const RetainedElements first = retainFrom("<r><u a='1'/><k/><w/></r>", {"k"});
    QVERIFY(first == retainFrom("<r><u a='1'/><k/><w/></r>", {"k"}));
    QVERIFY(first != retainFrom("<r><u a='2'/><k/><w/></r>", {"k"}));
    // The elements are the same, but w now stands before k and so has the empty anchor instead of
    // "k". Position counts in the comparison.
    QVERIFY(first != retainFrom("<r><u a='1'/><w/><k/></r>", {"k"}));
    QVERIFY(first != retainFrom("<r><u a='1'/><k/></r>", {"k"}));
    QVERIFY(RetainedElements() == RetainedElements());
}

QTEST_GUILESS_MAIN(tst_RetainedElements)
#include "tst_RetainedElements.moc"
