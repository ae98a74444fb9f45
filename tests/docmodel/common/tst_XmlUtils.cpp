#include <docmodel/common/XmlParser.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomDocument>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_XmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void removeWhiteSpace_data();
    void removeWhiteSpace();
    void parsePoint_data();
    void parsePoint();
    void attributesRoundTrip();
    void commentsStayWellFormed_data();
    void commentsStayWellFormed();
};

void tst_XmlUtils::removeWhiteSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("runs collapsed") << " my  bus" << "my_bus";
    QTest::newRow("tabs and newlines") << "\tmy\n\nbus \n" << "my_bus";
    QTest::newRow("blanks only") << "   " << "";
    QTest::newRow("untouched") << "my_bus" << "my_bus";
}

void tst_XmlUtils::removeWhiteSpace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(XmlUtils::removeWhiteSpace(text), expected);
}

void tst_XmlUtils::parsePoint_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPointF>("point");

    QTest::newRow("both") << R"(<p x="10" y="-4"/>)" << QPointF(10, -4);
    QTest::newRow("no y") << R"(<p x="10"/>)" << QPointF(10, 0);
    QTest::newRow("malformed") << R"(<p x="1.5" y="a"/>)" << QPointF(0, 0);
}

void tst_XmlUtils::parsePoint()
{
    QFETCH(QString, element);
    QFETCH(QPointF, point);

    QDomDocument document;
    QVERIFY(XmlParser::parse(element.toUtf8(), document));
    QCOMPARE(XmlUtils::parsePoint(document.documentElement()), point);
}

void tst_XmlUtils::attributesRoundTrip()
{
    QDomDocument document;
    QVERIFY(XmlParser::parse(R"(<e zeta="1" ipxact:id="a" alpha=""/>)", document));

    const QMap<QString, QString> attributes = XmlUtils::parseAttributes(document.documentElement());
    QCOMPARE(attributes.keys(), QStringList({"alpha", "ipxact:id", "zeta"}));
    QCOMPARE(attributes.value("ipxact:id"), QString("a"));

    QByteArray output;
    QXmlStreamWriter writer(&output);
    writer.writeStartElement("e");
    XmlUtils::writeAttributes(writer, attributes);
    writer.writeEndElement();
    QCOMPARE(output, QByteArray(R"(<e alpha="" ipxact:id="a" zeta="1"/>)"));
}


void tst_XmlUtils::commentsStayWellFormed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain text as it stands") << " a - b " << "<!-- a - b -->";
    QTest::newRow("two hyphens apart") << "a--b" << "<!--a- -b-->";
    QTest::newRow("a run of hyphens") << "---" << "<!--- - - -->";
    QTest::newRow("a final hyphen") << "end-" << "<!--end- -->";
    QTest::newRow("empty") << "" << "<!---->";
}

void tst_XmlUtils::commentsStayWellFormed()
{
    QFETCH(QString, text);
    QFETCH(QString, written);

    QString xml;
    QXmlStreamWriter writer(&xml);
    XmlUtils::writeComment(writer, text);
    QCOMPARE(xml, written);

    // Read back and written again, the text stays as it was written the first time.
    QDomDocument document;
    QVERIFY(XmlParser::parse(("<r>" + xml + "</r>").toUtf8(), document));
    QString again;
    QXmlStreamWriter againWriter(&again);
    XmlUtils::writeComment(againWriter, document.documentElement().firstChild().nodeValue());
    QCOMPARE(again, written);
}

QTEST_GUILESS_MAIN(tst_XmlUtils)
#include "tst_XmlUtils.moc"
