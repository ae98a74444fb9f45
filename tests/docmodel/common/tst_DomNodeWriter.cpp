#include <docmodel/common/DomNodeWriter.h>
#include <docmodel/common/XmlParser.h>

#include <XmlTexts.h>

#include <QDomDocument>
#include <QThread>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_DomNodeWriter : public QObject
{
    Q_OBJECT

private slots:
    void writesNodesAsRead_data();
    void writesNodesAsRead();
    void deepTreeOnASmallStack();
};

namespace
{
// Written as given, or laid out with line breaks and tabs as the library writes its files.
QString written(const QDomNode& node, bool laidOut = false)
{
    QString text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(laidOut);
    writer.setAutoFormattingIndent(-1);
    DomNodeWriter::write(writer, node);
    return text;
}
}

// The whole root, and its first child alone, which leaves the siblings out.
void tst_DomNodeWriter::writesNodesAsRead_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("root");
    QTest::addColumn<QString>("firstChild");

    QTest::newRow("attributes in a fixed order") << QByteArray("<a z=\"1\" xmlns:v=\"u\" b=\"2\" xmlns=\"d\"/>")
        << "<a xmlns=\"d\" xmlns:v=\"u\" b=\"2\" z=\"1\"/>" << QString();
    QTest::newRow("every kind of child") << QByteArray("<a><!--c-->t<?p d?><![CDATA[<x>]]><e/>&amp;</a>")
        << "<a><!--c-->t<?p d?><![CDATA[<x>]]><e/>&amp;</a>" << "<!--c-->";
    // Read in one pass rather than by index, which walked the attributes from the start each time.
    QByteArray many = "<a";
    QStringList names;
    for (int i = 299; i >= 0; --i)
    {
        many += " v:n" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
        names.append(QString("v:n%1").arg(i));
    }
    names.sort();
    QString manyWritten = "<a xmlns:v=\"u\"";
    for (const QString& name : names)
    {
        manyWritten += QString(" %1=\"%2\"").arg(name, name.mid(3));
    }
    QTest::newRow("many attributes in the same fixed order") << many + " xmlns:v=\"u\"><b/></a>"
        << manyWritten + "><b/></a>" << "<b/>";
    QTest::newRow("nodes and elements side by side in texts")
        << QByteArray("<a><b><!--c--><?p d?>t<!--e--><!--f-->u<?p g?><!--h--></b><c><!--i--><?p j?></c>"
                      "<d><e>1</e><f>2</f> tail<!--k--><e>3</e></d><g><!--l--><h/><h/></g></a>")
        << "<a><b><!--c--><?p d?>t<!--e--><!--f-->u<?p g?><!--h--></b><c><!--i--><?p j?></c>"
           "<d><e>1</e><f>2</f> tail<!--k--><e>3</e></d><g><!--l--><h/><h/></g></a>"
        << "<b><!--c--><?p d?>t<!--e--><!--f-->u<?p g?><!--h--></b>";
    QTest::newRow("siblings after a subtree") << QByteArray("<a><b><c><d/></c>x</b><e>1</e>2<f/></a>")
        << "<a><b><c><d/></c>x</b><e>1</e>2<f/></a>" << "<b><c><d/></c>x</b>";
}

void tst_DomNodeWriter::writesNodesAsRead()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, root);
    QFETCH(QString, firstChild);

    QDomDocument document;
    QVERIFY(XmlParser::parse(content, document));
    QCOMPARE(written(document.documentElement()), root);
    QCOMPARE(written(document), root);
    QCOMPARE(written(document.documentElement().firstChild()), firstChild);
    // The layout goes between elements only: another reader takes every text as it was read.
    const QString laidOut = written(document, true);
    QVERIFY2(XmlTexts::of(laidOut.toUtf8()) == XmlTexts::of(content), qPrintable(laidOut));
}

// Far deeper than the parser lets a document be, on a stack that recursion would overflow.
void tst_DomNodeWriter::deepTreeOnASmallStack()
{
    const int levels = 10000;
    QDomDocument document(QStringLiteral("deep"));
    QDomNode parent = document;
    for (int i = 0; i < levels; ++i)
    {
        parent = parent.appendChild(document.createElement(QStringLiteral("a")));
    }
    parent.appendChild(document.createTextNode(QStringLiteral("leaf")));

    QString text;
    QThread* thread = QThread::create([&text, &document]() { text = written(document); });
    thread->setStackSize(256 * 1024);
    thread->start();
    QVERIFY(thread->wait(60000));
    delete thread;

    QCOMPARE(text, QString("<a>").repeated(levels) + "leaf" + QString("</a>").repeated(levels));
}

QTEST_GUILESS_MAIN(tst_DomNodeWriter)
#include "tst_DomNodeWriter.moc"
