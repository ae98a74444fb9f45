#include "FrameDocument.h"

#include <QtTest>

class tst_DocumentWriter : public QObject
{
    Q_OBJECT

private slots:
    void bareDocument();
    void assertions();
    void topCommentsStayReadable_data();
    void topCommentsStayReadable();
};

namespace
{
QString written(QSharedPointer<FrameDocument::Kind> document)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    FrameDocument::Writer().write(writer, document);
    return QString::fromUtf8(text);
}
}

void tst_DocumentWriter::bareDocument()
{
    QSharedPointer<FrameDocument::Kind> document(new FrameDocument::Kind());
    document->setVlnv(VLNV(VLNV::DESIGN, "v", "l", "n", "1"));
    document->addXmlProcessingInstructions("tool", "");
    document->getParameters()->append(QSharedPointer<Parameter>());
    document->getAssertions()->append(QSharedPointer<Assertion>());

    QCOMPARE(written(document), QString(
        R"(<?xml version="1.0" encoding="UTF-8"?><?tool ?><ipxact:design xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        R"(xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" xmlns:corvena="http://corvena.org/xmlns/1.0" )"
        R"(xsi:schemaLocation="http://www.accellera.org/XMLSchema/IPXACT/1685-2014 http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd">)"
        "<ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name>"
        "<ipxact:version>1</ipxact:version></ipxact:design>\n"));
}

void tst_DocumentWriter::assertions()
{
    QSharedPointer<FrameDocument::Kind> document(new FrameDocument::Kind());
    QSharedPointer<Assertion> bare(new Assertion());
    bare->setName("a");
    document->getAssertions()->append(bare);
    QSharedPointer<Assertion> full(new Assertion());
    full->setName("b");
    full->setDisplayName("B");
    full->setDescription("d");
    full->setAssert("1 == 1");
    document->getAssertions()->append(full);

    QVERIFY(written(document).contains(
        "<ipxact:assertions><ipxact:assertion><ipxact:name>a</ipxact:name><ipxact:assert></ipxact:assert>"
        "</ipxact:assertion><ipxact:assertion><ipxact:name>b</ipxact:name><ipxact:displayName>B</ipxact:displayName>"
        "<ipxact:description>d</ipxact:description><ipxact:assert>1 == 1</ipxact:assert></ipxact:assertion>"
        "</ipxact:assertions>"));
}

void tst_DocumentWriter::topCommentsStayReadable_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("comment");

    QTest::newRow("plain") << "Copyright acme.example" << "Copyright acme.example";
    QTest::newRow("empty") << "" << "";
    QTest::newRow("double hyphen") << "a--b" << "a- -b";
    QTest::newRow("rule") << "----" << "- - - - ";
    QTest::newRow("final hyphen") << "ends with -" << "ends with - ";
    QTest::newRow("single hyphen") << "-" << "- ";
}

void tst_DocumentWriter::topCommentsStayReadable()
{
    QFETCH(QString, line);
    QFETCH(QString, comment);
    QSharedPointer<FrameDocument::Kind> document(new FrameDocument::Kind());
    document->setVlnv(VLNV(VLNV::DESIGN, "v", "l", "n", "1"));
    document->setTopComments(QStringList({line, "second"}));

    QDomDocument parsed;
    QString error;
    QVERIFY2(parsed.setContent(written(document), &error), qPrintable(error));
    QStringList comments;
    for (QDomNode node = parsed.firstChild(); !node.isNull(); node = node.nextSibling())
    {
        if (node.isComment())
        {
            comments.append(node.toComment().data());
        }
    }
    QCOMPARE(comments, QStringList({comment, "second"}));
    QCOMPARE(document->getTopComments().first(), line);
}

QTEST_GUILESS_MAIN(tst_DocumentWriter)
#include "tst_DocumentWriter.moc"
