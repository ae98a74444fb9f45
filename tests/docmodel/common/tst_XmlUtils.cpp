/*
 * Checks the XmlUtils helpers that clean up white space and forbidden characters, read points and
 * attributes, and write attributes, comments and instructions. Most tests run over the rows of the
 * _data() method of the same name. What is written as a comment or an instruction is parsed again,
 * so that output which is not well-formed fails even if it matches the expected text. The
 * attributes found are compared with those in the element's own map.
 */
#include <docmodel/common/XmlParser.h>
#include <docmodel/common/XmlUtils.h>

#include <QDomDocument>
#include <QDomNamedNodeMap>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_XmlUtils : public QObject
{
    Q_OBJECT

private slots:
    void removeWhiteSpace_data();
    void removeWhiteSpace();
    // As the schema collapses a token's white space: XML's four blanks only.
    void collapseWhiteSpace_data();
    void collapseWhiteSpace();
    void parsePoint_data();
    void parsePoint();
    void attributesRoundTrip();
    void attributesOfAnElementAreAllItHolds_data();
    void attributesOfAnElementAreAllItHolds();
    void forbiddenCharactersAreRemoved_data();
    void forbiddenCharactersAreRemoved();
    void commentsStayWellFormed_data();
    void commentsStayWellFormed();
    void processingInstructionsStayWellFormed_data();
    void processingInstructionsStayWellFormed();
};

void tst_XmlUtils::removeWhiteSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // The leading blank goes altogether, while the two inside become a single underscore.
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

void tst_XmlUtils::collapseWhiteSpace_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    QTest::newRow("a word alone") << "out" << "out";
    QTest::newRow("blanks around") << "  out " << "out";
    QTest::newRow("tabs, line feeds and carriage returns around") << "\t\r\n out\r\n\t" << "out";
    QTest::newRow("a run inside made one space") << "a \t\n b  c" << "a b c";
    QTest::newRow("one space inside kept") << "a b" << "a b";
    QTest::newRow("blanks only") << " \t\n" << "";
    QTest::newRow("empty") << "" << "";
    // QChar::isSpace() accepts both U+00A0 and the form feed, so QString::simplified() would strip
    // them. Here only the ordinary space at the end goes.
    QTest::newRow("a no-break space is no blank") << QString::fromUtf8("\xc2\xa0out ")
                                                  << QString::fromUtf8("\xc2\xa0out");
    QTest::newRow("a form feed is no blank") << "\fout" << "\fout";
}

void tst_XmlUtils::collapseWhiteSpace()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QCOMPARE(XmlUtils::collapseWhiteSpace(text), expected);
}

void tst_XmlUtils::parsePoint_data()
{
    QTest::addColumn<QString>("element");
    QTest::addColumn<QPointF>("point");

    QTest::newRow("both") << R"(<p x="10" y="-4"/>)" << QPointF(10, -4);
    QTest::newRow("no y") << R"(<p x="10"/>)" << QPointF(10, 0);
    // 1.5 gives 0 and not 1: a coordinate has to be a whole number, and a text that is none counts
    // as 0, like a missing attribute.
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
    // The prefix ipxact is declared nowhere; the document has to parse all the same, and the
    // prefix stays part of the attribute's name.
    QVERIFY(XmlParser::parse(R"(<e zeta="1" ipxact:id="a" alpha=""/>)", document));

    const QMap<QString, QString> attributes = XmlUtils::parseAttributes(document.documentElement());
    // QMap keeps its keys sorted, so the order zeta, ipxact:id, alpha of the document is lost and
    // the attributes are written by name. The empty alpha is kept.
    QCOMPARE(attributes.keys(), QStringList({"alpha", "ipxact:id", "zeta"}));
    QCOMPARE(attributes.value("ipxact:id"), QString("a"));

    QByteArray output;
    QXmlStreamWriter writer(&output);
    writer.writeStartElement("e");
    XmlUtils::writeAttributes(writer, attributes);
    writer.writeEndElement();
    QCOMPARE(output, QByteArray(R"(<e alpha="" ipxact:id="a" zeta="1"/>)"));
}

namespace
{
// The attributes as the element's map gives them by index, sorted.
QVector<QPair<QString, QString>> byIndex(const QDomNode& node)
{
    QVector<QPair<QString, QString>> attributes;
    const QDomNamedNodeMap map = node.attributes();
    for (int i = 0; i < map.count(); ++i)
    {
        attributes.append({map.item(i).nodeName(), map.item(i).nodeValue()});
    }
    // The map's order is not fixed, so the pairs are sorted here and in the test before they are
    // compared.
    std::sort(attributes.begin(), attributes.end());
    return attributes;
}
}

// Few attributes are looked up by index; many are read in one pass, which must give the same.
void tst_XmlUtils::attributesOfAnElementAreAllItHolds_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withNamespaces");

    QTest::newRow("few, as parsed") << 3 << false;
    QTest::newRow("many, as parsed") << 300 << false;
    QTest::newRow("many, of namespaces the tree resolved") << 300 << true;
}

void tst_XmlUtils::attributesOfAnElementAreAllItHolds()
{
    QFETCH(int, count);
    QFETCH(bool, withNamespaces);

    // Values the tree writes as entities or as they are, a quote and a closing bracket among them.
    const QStringList values = {
        "", "a\"b", "<&>", "it's", "line\nbreak\ttab", QString::fromUtf8("é€𝄞"), "x=\"y\""};
    QDomDocument document;
    QDomElement element;
    if (withNamespaces)
    {
        // The NS calls give the nodes a namespace besides their name. In the parsed text below,
        // the prefix x is not declared, so those attributes have nothing but their written names.
        element = document.createElementNS("urn:vendor.test:e", "e:cells");
        for (int i = 0; i < count; ++i)
        {
            // The seven values are used in turn: attribute 7 is empty again, like attribute 0. In
            // the row with 3 attributes only the first three values occur.
            element.setAttributeNS("urn:vendor.test:a", QString("a:cell%1").arg(i), values.at(i % values.size()));
        }
        element.setAttribute("plain", "p");
        document.appendChild(element);
    }
    else
    {
        QString text = "<e:cells xmlns:e=\"urn:vendor.test:e\"";
        for (int i = 0; i < count; ++i)
        {
            QString value = values.at(i % values.size());
            // The ampersand has to be replaced first, or those of the other replacements would be
            // escaped a second time. Line break and tab go in as character references because a
            // parser turns literal ones in an attribute value into spaces.
            value.replace("&", "&amp;").replace("<", "&lt;").replace("\"", "&quot;").replace("\n", "&#10;")
                .replace("\t", "&#9;");
            text += QString(" x:cell%1=\"%2\"").arg(i).arg(value);
        }
        // The attribute of the child and the text behind it must not show up among the element's
        // own attributes.
        QVERIFY(XmlParser::parse((text + "><child a=\"1\"/>text</e:cells>").toUtf8(), document));
        element = document.documentElement();
    }

    QVector<QPair<QString, QString>> attributes = XmlUtils::attributesOf(element);
    std::sort(attributes.begin(), attributes.end());
    QCOMPARE(attributes, byIndex(element));
    QCOMPARE(attributes.size(), element.attributes().count());
}

void tst_XmlUtils::forbiddenCharactersAreRemoved_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // This character lies beyond 16 bits, so the string holds it as the pair D83D DE00. The rows
    // below use the two halves on their own.
    const QString smile = QString::fromUcs4(U"\U0001F600");
    QTest::newRow("tab, line feed and carriage return stay") << "a\tb\nc\rd" << "a\tb\nc\rd";
    // QChar(0) is added separately because a zero inside the literal would end it, and "b" because
    // \x1fb would be read as a single escape.
    QTest::newRow("other controls go") << QString("a") + QChar(0) + "\x01\x08\x0b\x0c\x0e\x1f" + "b" << "ab";
    QTest::newRow("U+FFFE and U+FFFF go, U+FFFD stays")
        << QString("a") + QChar(0xFFFE) + QChar(0xFFFD) + QChar(0xFFFF) << QString("a") + QChar(0xFFFD);
    QTest::newRow("a surrogate pair stays") << "a" + smile + "b" << "a" + smile + "b";
    QTest::newRow("a high surrogate without its low one goes")
        << QString("a") + QChar(0xD83D) + "b" + QChar(0xD83D) << "ab";
    QTest::newRow("a low surrogate without its high one goes") << QString(QChar(0xDE00)) + "a" << "a";
    // Each half is there, but the low one comes first, so neither has its partner in the right
    // place and both go.
    QTest::newRow("a pair in the wrong order goes") << QString(QChar(0xDE00)) + QChar(0xD83D) << "";
    // In D83D D83D DE00 the first unit has no low half directly behind it and goes; the second
    // forms a pair with DE00 and stays.
    QTest::newRow("a pair after a lone high surrogate stays")
        << QString(QChar(0xD83D)) + smile << smile;
}

void tst_XmlUtils::forbiddenCharactersAreRemoved()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);

    QString removed = text;
    // The string is changed in place, hence the copy, and the result tells whether anything was
    // removed.
    QCOMPARE(XmlUtils::removeForbiddenCharacters(removed), expected != text);
    QCOMPARE(removed, expected);
    QCOMPARE(XmlUtils::withoutForbiddenCharacters(text), expected);
}

void tst_XmlUtils::commentsStayWellFormed_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain text as it stands") << " a - b " << "<!-- a - b -->";
    // XML allows neither two hyphens in a row inside a comment nor one at its end. A space after
    // the hyphen solves both: three hyphens become three with a space behind each.
    QTest::newRow("two hyphens apart") << "a--b" << "<!--a- -b-->";
    QTest::newRow("a run of hyphens") << "---" << "<!--- - - -->";
    QTest::newRow("a final hyphen") << "end-" << "<!--end- -->";
    QTest::newRow("empty") << "" << "<!---->";
    // Removal has to come before the spacing: without the form feed the text is a--b, and only
    // then do the two hyphens meet.
    QTest::newRow("a forbidden character between two hyphens") << "a-\x0c-b" << "<!--a- -b-->";
    QTest::newRow("a forbidden character after a final hyphen") << QString("a-") + QChar(0xFFFF) << "<!--a- -->";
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
    // For a--b the text read back is a- -b, which has nothing left to separate, so a second pass
    // must add no further space.
    XmlUtils::writeComment(againWriter, document.documentElement().firstChild().nodeValue());
    QCOMPARE(again, written);
}

void tst_XmlUtils::processingInstructionsStayWellFormed_data()
{
    QTest::addColumn<QString>("data");
    QTest::addColumn<QString>("written");

    QTest::newRow("plain data as it stands") << "href=\"a.xsl\" type=\"text/xsl\"" << "<?t href=\"a.xsl\" type=\"text/xsl\"?>";
    // Without the form feed, the question mark and the bracket would join into the mark that ends
    // an instruction, and the rest would spill out as text. A space is put between them instead.
    QTest::newRow("a forbidden character between the marks that end it") << "a?\x0c>b" << "<?t a? >b?>";
}

void tst_XmlUtils::processingInstructionsStayWellFormed()
{
    QFETCH(QString, data);
    QFETCH(QString, written);

    QString xml;
    QXmlStreamWriter writer(&xml);
    XmlUtils::writeProcessingInstruction(writer, "t", data);
    QCOMPARE(xml, written);
    QDomDocument document;
    QVERIFY(XmlParser::parse(("<r>" + xml + "</r>").toUtf8(), document));
}

QTEST_GUILESS_MAIN(tst_XmlUtils)
#include "tst_XmlUtils.moc"
