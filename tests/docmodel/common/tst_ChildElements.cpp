/*
 * Compares ChildElements with Qt's own DOM lookup on a small fixture that mixes elements with
 * text, a comment and a processing instruction. One test looks up single names, the other walks
 * the children by index.
 */
#include <docmodel/common/ChildElements.h>

#include <QDomDocument>
#include <QtTest>

// The one-walk lookup must find exactly what firstChildElement finds, so that readers using it
// read the same documents as before.
class tst_ChildElements : public QObject
{
    Q_OBJECT

private slots:
    void firstMatchesFirstChildElement_data();
    void firstMatchesFirstChildElement();
    void listsElementChildrenInOrder();
};

namespace
{
// The name occurs twice at the top level and once inside ipxact:wire, so a lookup that takes the
// last match or descends into children would give a different text.
const char* const FIXTURE = R"(<ipxact:port xmlns:ipxact="x">
    <!-- a comment -->
    text before
    <ipxact:name>first</ipxact:name>
    <?target data?>
    <ipxact:wire><ipxact:name>nested</ipxact:name></ipxact:wire>
    <ipxact:name>second</ipxact:name>
    <ipxact:empty/>
</ipxact:port>)";

QDomDocument fixture()
{
    QDomDocument document;
    document.setContent(QByteArray(FIXTURE));
    return document;
}
}

void tst_ChildElements::firstMatchesFirstChildElement_data()
{
    QTest::addColumn<QString>("tagName");
    QTest::addColumn<QString>("text");

    QTest::newRow("repeated: the first") << "ipxact:name" << "first";
    // The expected text is empty although the wire holds a nested name. Only the element's direct
    // text counts, whereas QDomElement::text() would return "nested".
    QTest::newRow("not below other children") << "ipxact:wire" << "";
    QTest::newRow("empty element") << "ipxact:empty" << "";
    QTest::newRow("missing") << "ipxact:description" << "";
    QTest::newRow("prefix counts") << "name" << "";
}

void tst_ChildElements::firstMatchesFirstChildElement()
{
    QFETCH(QString, tagName);
    QFETCH(QString, text);

    const QDomDocument document = fixture();
    const QDomElement root = document.documentElement();
    const ChildElements children(root);

    // Comparing QDomElement objects asks whether both are the same node, not whether their content
    // is alike. Two null elements are equal, which covers the rows that find nothing.
    QCOMPARE(children.first(tagName), root.firstChildElement(tagName));
    QCOMPARE(children.first(tagName).isNull(), root.firstChildElement(tagName).isNull());
    QCOMPARE(children.text(tagName), text);
}

void tst_ChildElements::listsElementChildrenInOrder()
{
    const QDomDocument document = fixture();
    const ChildElements children(document.documentElement());

    QStringList names;
    for (int i = 0; i < children.count(); ++i)
    {
        QCOMPARE(children.at(i).tagName(), children.tagName(i));
        names.append(children.tagName(i));
    }
    // Four entries remain: the comment, the loose text and the instruction are skipped, and the
    // nested name is not listed.
    QCOMPARE(names, QStringList({"ipxact:name", "ipxact:wire", "ipxact:name", "ipxact:empty"}));

    // A null node counts as one without children, and looking up a name in it gives a null
    // element.
    QCOMPARE(ChildElements(QDomNode()).count(), 0);
    QVERIFY(ChildElements(QDomNode()).first("ipxact:name").isNull());
}

QTEST_GUILESS_MAIN(tst_ChildElements)
#include "tst_ChildElements.moc"
