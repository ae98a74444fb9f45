#include "FrameDocument.h"

#include <QtTest>

class tst_DocumentWriter : public QObject
{
    Q_OBJECT

private slots:
    void bareDocument();
    void assertions();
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

QTEST_GUILESS_MAIN(tst_DocumentWriter)
#include "tst_DocumentWriter.moc"
