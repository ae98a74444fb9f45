/*
 * Checks the limits XmlParser sets on nesting and entity expansion, the messages about entities
 * and definitions it does not read, and which blanks and line ends reach the tree. Most tests run
 * over the rows of the _data() method of the same name, with contents built by the small byte
 * helpers. To judge blanks, the tree is written out again and compared as text; to judge line
 * ends, readByStream() and readByTree() turn the stream reader's view and the tree into lists of
 * one form, which must be equal.
 */
#include <docmodel/common/DomNodeWriter.h>
#include <docmodel/common/XmlParser.h>

#include <HostileXml.h>

#include <QDomDocument>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QUrl>
#include <QXmlStreamWriter>
#include <QtTest>

class tst_XmlParser : public QObject
{
    Q_OBJECT

private slots:
    void limits_data();
    void limits();
    void entitiesWithinTheLimitAreExpanded_data();
    void entitiesWithinTheLimitAreExpanded();
    void refusalNamesTheFileAndTheDepth();
    void unreadEntitiesAreNamedAndNothingIsFetched_data();
    void unreadEntitiesAreNamedAndNothingIsFetched();
    // Runs of blanks inside texts are kept, whatever blanks they hold and however the document is
    // encoded; those between child elements of elements without text, and those that are all an
    // element holds, are not.
    void blanksInsideTextsAreKeptLayoutIsNot_data();
    void blanksInsideTextsAreKeptLayoutIsNot();
    // Line ends and blanks in every form, in a text, an attribute value, comments, an instruction
    // and a CDATA section, through every road of the parse and in every encoding: the tree holds
    // what a stream reader reads, a carriage return only where a reference gives one.
    void lineEndsAndBlanksOfValuesReadAsXmlDefinesThem_data();
    void lineEndsAndBlanksOfValuesReadAsXmlDefinesThem();
};

namespace
{
QByteArray repeated(const QByteArray& text, int times)
{
    QByteArray result;
    // The final size is known, so the rows that repeat a text 25,000 times and more do not make
    // the array grow step by step.
    result.reserve(text.size() * times);
    for (int i = 0; i < times; ++i)
    {
        result += text;
    }
    return result;
}

// The open tags come first and then as many end tags, so the nesting reaches exactly the given
// number of levels in the middle.
QByteArray nested(const QByteArray& open, const QByteArray& close, int levels)
{
    return repeated(open, levels) + repeated(close, levels);
}

QByteArray utf16WithMark(const QByteArray& utf8)
{
    const QString text = QString::fromUtf8(utf8);
    // FF FE marks the low byte first. The code units are then copied as they lie in memory, which
    // agrees with the mark on a little-endian host; size() counts code units, hence two bytes for
    // each.
    QByteArray bytes("\xFF\xFE");
    bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    return bytes;
}

QByteArray utf16BigEndianWithMark(const QByteArray& utf8)
{
    QByteArray bytes("\xFE\xFF");
    // Splitting each code unit by shifting puts the high byte first whatever the host: U+0041
    // becomes 00 41.
    for (const QChar c : QString::fromUtf8(utf8))
    {
        bytes.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
    }
    return bytes;
}

QByteArray utf16WithoutMark(const QByteArray& utf8)
{
    // Cuts off the two bytes of the mark, so that the encoding has to be told from the content
    // itself.
    return utf16WithMark(utf8).mid(2);
}

// The texts, attribute values, comments, instructions and CDATA sections of a document, in order,
// as a stream reader reads them; text beside a CDATA section is a text of its own, and the blanks
// outside the document element are none.
QStringList readByStream(const QByteArray& content)
{
    QXmlStreamReader reader(content);
    // Without namespace processing, a prefix that is not declared is no error, and names are taken
    // as they are written.
    reader.setNamespaceProcessing(false);
    QStringList read;
    int depth = 0;
    while (!reader.atEnd())
    {
        switch (reader.readNext())
        {
        case QXmlStreamReader::StartElement:
        {
            ++depth;
            QStringList attributes;
            for (const QXmlStreamAttribute& attribute : reader.attributes())
            {
                attributes.append("@" + attribute.qualifiedName().toString() + "=" + attribute.value().toString());
            }
            // The order of attributes has no meaning in XML and the tree's map need not keep it,
            // so both lists are sorted by name before they are compared.
            attributes.sort();
            read += attributes;
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        case QXmlStreamReader::Characters:
            if (reader.isCDATA())
            {
                read.append("cdata:" + reader.text().toString());
            }
            else if (depth > 0 && !read.isEmpty() && read.last().startsWith("text:"))
            {
                // The reader may report one text in several pieces, which are joined here into one
                // entry. An element without attributes leaves no entry of its own, so the texts of
                // two neighbouring elements would be joined as well; the test documents keep a
                // comment, an instruction or a CDATA section between them.
                read.last() += reader.text();
            }
            else if (depth > 0)
            {
                read.append("text:" + reader.text().toString());
            }
            break;
        case QXmlStreamReader::Comment:
            read.append("comment:" + reader.text().toString());
            break;
        case QXmlStreamReader::ProcessingInstruction:
            read.append("instruction:" + reader.processingInstructionData().toString());
            break;
        default:
            break;
        }
    }
    // An error replaces everything read by a single entry beginning with "(not", which the test
    // looks for before it compares.
    return reader.hasError() ? QStringList{"(not well-formed: " + reader.errorString() + ")"} : read;
}

// The same, as the tree holds them.
QStringList readByTree(const QDomDocument& document)
{
    QStringList read;
    QVector<QDomNode> nodes;
    // The vector serves as a stack: children are pushed from last to first, so that takeLast()
    // returns them in document order without recursion.
    for (QDomNode child = document.lastChild(); !child.isNull(); child = child.previousSibling())
    {
        nodes.append(child);
    }
    while (!nodes.isEmpty())
    {
        const QDomNode node = nodes.takeLast();
        if (node.isEntityReference())
        {
            // A reference gets no entry of its own. Its children take its place on the stack, so
            // the expansion is read where the reference stood.
            for (QDomNode child = node.lastChild(); !child.isNull(); child = child.previousSibling())
            {
                nodes.append(child);
            }
        }
        else if (node.isElement())
        {
            QStringList attributes;
            const QDomNamedNodeMap map = node.attributes();
            for (int i = 0; i < map.count(); ++i)
            {
                attributes.append("@" + map.item(i).nodeName() + "=" + map.item(i).nodeValue());
            }
            attributes.sort();
            read += attributes;
            for (QDomNode child = node.lastChild(); !child.isNull(); child = child.previousSibling())
            {
                nodes.append(child);
            }
        }
        else if (node.isCDATASection())
        {
            // isText() is true for a CDATA section too, so this branch has to come before that
            // one.
            read.append("cdata:" + node.nodeValue());
        }
        else if (node.isText())
        {
            read.append("text:" + node.nodeValue());
        }
        else if (node.isComment())
        {
            read.append("comment:" + node.nodeValue());
        }
        else if (node.isProcessingInstruction() && node.nodeName() != "xml")
        {
            // The tree holds the XML declaration as an instruction named xml, while the stream
            // reader reports it as the start of the document; the condition leaves it out so that
            // both lists agree.
            read.append("instruction:" + node.nodeValue());
        }
    }
    return read;
}

QString shown(QString text)
{
    // Used on both sides of a comparison, so that a failure shows which line end differs instead
    // of breaking the message into lines.
    return text.replace('\r', "\\r").replace('\n', "\\n").replace('\t', "\\t");
}

// Each entity holds ten of the one before: the last expands to ten billion characters.
QByteArray nestedEntities()
{
    // Level i refers ten times to level i - 1: e1 stands for 100 characters, e2 for 1,000. The
    // document itself stays below a kilobyte, so its size gives no hint of what it expands to.
    QByteArray declarations = "<!ENTITY e0 \"xxxxxxxxxx\">\n";
    for (int i = 1; i < 10; ++i)
    {
        declarations += "<!ENTITY e" + QByteArray::number(i) + " \""
            + repeated("&e" + QByteArray::number(i - 1) + ";", 10) + "\">\n";
    }
    return "<!DOCTYPE a [\n" + declarations + "]>\n<a>&e9;</a>";
}
}

void tst_XmlParser::limits_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("parses");
    QTest::addColumn<bool>("overLimit");

    using namespace HostileXml;
    // The rows at limit and at limit + 1 fix the boundary: the deepest nesting allowed still
    // parses. They follow the parser's constant and need no change when it does.
    const int limit = XmlParser::MAX_DEPTH;
    QTest::newRow("nested 25,000 levels") << deepComponent() << false << true;
    QTest::newRow("nested as deep as allowed") << deepComponent(limit) << true << false;
    QTest::newRow("one level deeper") << deepComponent(limit + 1) << false << true;
    // The missing end tags make this malformed as well, but the depth has to be the reason given,
    // so overLimit is expected.
    QTest::newRow("opened 25,000 levels and never closed")
        << componentHead("open") + repeated("<a>", 25000) << false << true;
    // The values hold a slash and closing brackets between quotes. A scan that ended the tag there
    // would take each element for an empty one and never see the depth.
    QTest::newRow("quoted markup ends no tag")
        << nested("<a v=\"/>\" w='>'>", "</a>", limit + 1) << false << true;
    QTest::newRow("nested with a document type")
        << "<!DOCTYPE a>\n" + nested("<a>", "</a>", limit + 1) << false << true;
    // Each character takes two bytes here, so a search for single-byte markup would miscount the
    // levels.
    QTest::newRow("nested in UTF-16") << utf16WithMark(nested("<a>", "</a>", limit + 1)) << false << true;
    // Counting these 25,000 tags would refuse a document that is one level deep; the next row asks
    // the same for a CDATA section.
    QTest::newRow("markup in a comment is no element")
        << "<r><!--" + repeated("<a>", 25000) + "--></r>" << true << false;
    QTest::newRow("markup in character data is no element")
        << "<r><![CDATA[" + repeated("<a>", 25000) + "]]></r>" << true << false;
    // 100,000 elements, none deeper than the second level: both the empty form and the pair of
    // tags must bring the count back to where it was.
    QTest::newRow("siblings stay shallow") << "<r>" + repeated("<a/><b x='1'></b>", 50000) + "</r>" << true << false;
    // The scan's depth stays far below the limit, the elements it follows beside the text do not.
    QTest::newRow("end tags ahead of nesting deeper than allowed")
        << repeated("</a>", 25000) + nested("<a>W<!--x--> <!--y-->", "</a>", limit + 10) << false << false;
    QTest::newRow("entity referred to 300,000 times") << expandingComponent() << false << true;
    QTest::newRow("entities nested ten deep") << nestedEntities() << false << true;
    // The expansion of e contains e again and has no end, so it counts as over the limit and not
    // merely as malformed.
    QTest::newRow("entity referring to itself")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \"x&e;\">]><a>&e;</a>") << false << true;
    // The entity is short and the nesting shallow; only the wrong end tag is the reason, so
    // overLimit stays false.
    QTest::newRow("malformed after a document type")
        << QByteArray("<!DOCTYPE a [<!ENTITY e \"x\">]><a>&e;</b>") << false << false;
    QTest::newRow("malformed") << QByteArray("<a><b></a>") << false << false;
}

void tst_XmlParser::limits()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, parses);
    QFETCH(bool, overLimit);

    QDomDocument document;
    XmlParser::Error error;
    QCOMPARE(XmlParser::parse(content, document, &error), parses);
    QCOMPARE(error.overLimit, overLimit);
    // A message is present exactly when the parse failed.
    QCOMPARE(error.message.isEmpty(), parses);
    // A document that fails without being over a limit is left out, since its parse result does
    // not tell what checkLimits() should answer.
    if (parses || overLimit)
    {
        QCOMPARE(XmlParser::checkLimits(content, QString()), parses);
    }
}

void tst_XmlParser::entitiesWithinTheLimitAreExpanded_data()
{
    QTest::addColumn<int>("references");
    QTest::addColumn<int>("entityLength");

    // The expansions come to 400,000 and 200,000 characters, both far below the 8388608 named in
    // refusalNamesTheFileAndTheDepth().
    QTest::newRow("a short entity often") << 100 << 4000;
    QTest::newRow("one long entity") << 2 << 100000;
}

void tst_XmlParser::entitiesWithinTheLimitAreExpanded()
{
    QFETCH(int, references);
    QFETCH(int, entityLength);

    QDomDocument document;
    XmlParser::Error error;
    QVERIFY2(XmlParser::parse(HostileXml::expandingComponent(references, entityLength), document, &error),
        qPrintable(error.message));
    const QDomElement description = document.documentElement().firstChildElement("ipxact:description");
    // The product is the exact length, so each reference must be replaced in full and nothing else
    // may be added to the text.
    QCOMPARE(description.text().size(), references * entityLength);
}

void tst_XmlParser::refusalNamesTheFileAndTheDepth()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("deep.xml");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(HostileXml::deepComponent());
    // Closing writes out what is still buffered; parseFile() opens the file anew and would
    // otherwise find less.
    file.close();

    QDomDocument document;
    XmlParser::Error error;
    QVERIFY(!XmlParser::parseFile(path, document, &error));
    // The limits are spelled out here, 512 and further down 8388608 (8 x 1024 x 1024), so these
    // texts have to follow when a limit changes.
    QCOMPARE(error.message, QString("File %1 is nested more than 512 levels deep at line 4 and was not read.").arg(path));
    QCOMPARE(error.line, 4);
    // A refused file leaves the caller's document empty, not filled up to the level where reading
    // stopped.
    QVERIFY(document.documentElement().isNull());

    XmlParser::Error expansion;
    // The path only lends its name to the message: the bytes checked come from memory, while the
    // file on disk holds the deeply nested document.
    QVERIFY(!XmlParser::checkLimits(HostileXml::expandingComponent(), path, &expansion));
    QCOMPARE(expansion.message, QString("The entity references of file %1 expand to more than 8388608 characters; "
        "it was not read.").arg(path));
}

void tst_XmlParser::unreadEntitiesAreNamedAndNothingIsFetched_data()
{
    QTest::addColumn<QByteArray>("documentType");
    QTest::addColumn<QByteArray>("description");
    QTest::addColumn<bool>("fromFile");
    QTest::addColumn<QStringList>("messages");

    // %F is the file read, %T a text file and %D a definition that declares the entity und; both
    // hold a text that must not reach the document.
    const QByteArray external = "<!DOCTYPE c [<!ENTITY ext SYSTEM \"%T\">]>";
    // The common end of the messages about entities that are used. Those about entities only
    // declared stop after "not read".
    const QString left = " the text it stands for is left out of the document.";
    // Mended: the text that held the reference was dropped without a word.
    QTest::newRow("mended: external entity in a description") << external << QByteArray("Before &ext; after")
        << true << QStringList("%F uses the external entity ext (%T) at line 4, which is not read:" + left);
    // Two uses give one message with their count and the first line, not one message each.
    QTest::newRow("used in two places") << external << QByteArray("&ext; and &ext;") << true
        << QStringList("%F uses the external entity ext (%T) 2 times, first at line 4, which is not read:" + left);
    QTest::newRow("in a text of no file") << external << QByteArray("&ext;") << false
        << QStringList("The document uses the external entity ext (%T) at line 4, which is not read:" + left);
    QTest::newRow("declared, not used") << external << QByteArray("plain") << true
        << QStringList("%F declares the external entity ext (%T), which is not read.");
    // What looks like a reference inside a comment or a CDATA section is plain text, so the entity
    // counts as declared only.
    QTest::newRow("in a comment and in character data") << external
        << QByteArray("<!-- &ext; --><![CDATA[&ext;]]>") << true
        << QStringList("%F declares the external entity ext (%T), which is not read.");
    // The description names only w, and ext is reached through it. The line is 4, where w is
    // referred to, not 2, where both are declared.
    QTest::newRow("through an internal entity")
        << QByteArray("<!DOCTYPE c [<!ENTITY ext SYSTEM \"%T\"><!ENTITY w \"a &ext; b\">]>") << QByteArray("&w;")
        << true << QStringList("%F uses the external entity ext (%T) at line 4, which is not read:" + left);
    // Since the definition is not read, nothing is known of und except its use. Two messages are
    // expected, the definition's before the entity's.
    QTest::newRow("declared in an external definition") << QByteArray("<!DOCTYPE c SYSTEM \"%D\">")
        << QByteArray("&und;") << true
        << QStringList({"%F names the external document type definition %D, which is not read.",
               "%F uses the entity und at line 4, whose declaration is not read:" + left});
    // The %p here is XML's own notation for a parameter entity; the test replaces %F, %T and %D
    // and leaves it alone.
    QTest::newRow("declared in an external parameter entity")
        << QByteArray("<!DOCTYPE c [<!ENTITY % p SYSTEM \"%D\"> %p;]>") << QByteArray("&und;") << true
        << QStringList({"%F declares the external entity %p (%D), which is not read.",
               "%F uses the entity und at line 4, whose declaration is not read:" + left});
    QTest::newRow("internal entity") << QByteArray("<!DOCTYPE c [<!ENTITY i \"inner\">]>") << QByteArray("&i;")
        << true << QStringList();
    QTest::newRow("no document type") << QByteArray() << QByteArray("plain") << true << QStringList();
}

void tst_XmlParser::unreadEntitiesAreNamedAndNothingIsFetched()
{
    QFETCH(QByteArray, documentType);
    QFETCH(QByteArray, description);
    QFETCH(bool, fromFile);
    QFETCH(QStringList, messages);

    QTemporaryDir folder;
    // The file is closed when the lambda ends, so its content is on disk before the parser looks
    // for it.
    const auto write = [&folder](const QString& name, const QByteArray& content) {
        QFile file(folder.filePath(name));
        file.open(QIODevice::WriteOnly);
        file.write(content);
        return file.fileName();
    };
    // Both files exist and can be read, so the word FETCHED would turn up in the tree if the
    // parser followed either address.
    const QString text = QUrl::fromLocalFile(write("notes.txt", "FETCHED")).toString();
    const QString definition = QUrl::fromLocalFile(write("defs.dtd", "<!ENTITY und \"FETCHED\">")).toString();
    documentType.replace("%T", text.toUtf8()).replace("%D", definition.toUtf8());
    const QString path = write("doc.xml", "<?xml version=\"1.0\"?>\n" + documentType + "\n<c>\n<description>"
        + description + "</description>\n</c>\n");

    QDomDocument document;
    QStringList unread;
    if (fromFile)
    {
        QVERIFY(XmlParser::parseFile(path, document, nullptr, &unread));
    }
    else
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The file name is left empty, which is why the message for this row speaks of the
        // document and not of a file.
        QVERIFY(XmlParser::parse(file.readAll(), document, nullptr, QString(), &unread));
    }

    for (QString& message : messages)
    {
        message.replace("%F", "File " + path).replace("%T", text).replace("%D", definition);
    }
    QCOMPARE(unread, messages);
    QVERIFY(!document.toString().contains("FETCHED"));
    // An empty tree would pass the check above as well, so the document element has to be there.
    QVERIFY(!document.documentElement().isNull());
}

void tst_XmlParser::blanksInsideTextsAreKeptLayoutIsNot_data()
{
    QTest::addColumn<QByteArray>("content");
    // The document element as the tree holds it, written node for node without layout.
    QTest::addColumn<QString>("tree");

    // The blank between the comments belongs to the text of a and stays. The line breaks and the
    // tab around a go, because r has no text of its own.
    QTest::newRow("mended: a blank between two comments") << QByteArray("<r>\n\t<a>W1<!--x--> <!--y-->W2</a>\n</r>")
        << "<r><a>W1<!--x--> <!--y-->W2</a></r>";
    QTest::newRow("mended: a line break between two CDATA sections as all the text")
        << QByteArray("<r><a><![CDATA[x]]>\n<![CDATA[y]]></a></r>") << "<r><a><![CDATA[x]]>\n<![CDATA[y]]></a></r>";
    QTest::newRow("mended: blanks before a first instruction and after a last comment")
        << QByteArray("<r><a> \t<?p q?>W<!--x-->\n</a></r>") << "<r><a> \t<?p q?>W<!--x-->\n</a></r>";
    // Here a has neither text nor child elements, but it has comments, and its blanks stay.
    // Without the comments they would be all it holds and would go, as in the last row.
    QTest::newRow("mended: blanks between comments in an element without text or elements")
        << QByteArray("<r>\n <a>\n  <!--x-->\n  <!--y-->\n </a>\n</r>") << "<r><a>\n  <!--x-->\n  <!--y-->\n </a></r>";
    // C2 A0 is U+00A0 in UTF-8. It is none of XML's four blanks, yet QChar::isSpace() accepts it,
    // so a check by that method would take this text for layout.
    QTest::newRow("mended: a no-break space in UTF-8") << QByteArray("<r><a>W<!--x-->\xc2\xa0<!--y-->W</a></r>")
        << QString::fromUtf8("<r><a>W<!--x-->\xc2\xa0<!--y-->W</a></r>");
    // E9 and A0 are single bytes in the declared encoding and not valid UTF-8, so the declaration
    // has to be followed; the expected text holds the same characters in UTF-8.
    QTest::newRow("mended: a no-break space in ISO 8859-1, with other text beyond ASCII")
        << QByteArray("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a>\xe9<!--x-->\xa0<!--y-->\xe9</a></r>")
        << QString::fromUtf8("<r><a>\xc3\xa9<!--x-->\xc2\xa0<!--y-->\xc3\xa9</a></r>");
    QTest::newRow("mended: a character reference to a blank") << QByteArray("<r><a>W<!--x-->&#32;<!--y-->W</a></r>")
        << "<r><a>W<!--x--> <!--y-->W</a></r>";
    QTest::newRow("mended: UTF-16") << utf16WithMark("<r>\n <a>W<!--x-->\t<?p q?>W</a>\n</r>")
        << "<r><a>W<!--x-->\t<?p q?>W</a></r>";
    // p has the text "a " of its own, so the blank between b and i and the line break before its
    // end tag count as text. The line breaks directly inside r are layout.
    QTest::newRow("mended: blanks between the child elements of an element with text")
        << QByteArray("<r>\n <x:p xmlns:x=\"urn:x\">a <x:b>b</x:b> <x:i>i</x:i>\n</x:p>\n</r>")
        << "<r><x:p xmlns:x=\"urn:x\">a <x:b>b</x:b> <x:i>i</x:i>\n</x:p></r>";
    // The runs that lay the document out go, in a document whose texts keep theirs.
    QTest::newRow("comments and instructions between child elements")
        << QByteArray("<r>\n\t<!--x-->\n\t<a>W<!--x--> <!--y-->W</a>\n\t<?p q?>\n\t<b>\n\t\t<c/>\n\t</b>\n</r>")
        << "<r><!--x--><a>W<!--x--> <!--y-->W</a><?p q?><b><c/></b></r>";
    QTest::newRow("elements of nothing but blanks")
        << QByteArray("<r>\n\t<a> </a>\n\t<b>\n\t</b>\n\t<c>W<!--x--> <!--y-->W</c>\n</r>")
        << "<r><a/><b/><c>W<!--x--> <!--y-->W</c></r>";
}

void tst_XmlParser::blanksInsideTextsAreKeptLayoutIsNot()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, tree);

    QDomDocument document;
    QVERIFY(XmlParser::parse(content, document));
    QString written;
    QXmlStreamWriter writer(&written);
    // Writing starts at the document element, so a declaration such as that of the ISO 8859-1 row
    // is not part of the comparison.
    DomNodeWriter::write(writer, document.documentElement());
    QCOMPARE(written, tree);
}

void tst_XmlParser::lineEndsAndBlanksOfValuesReadAsXmlDefinesThem_data()
{
    QTest::addColumn<QByteArray>("content");

    // A parser reads a literal carriage return, with or without a line feed behind it, as one line
    // feed, so \r\r\n gives two. A carriage return given by a reference stays one. In attribute
    // values literal tabs and line ends become spaces, while those given by references stay.
    const QVector<QPair<const char*, QByteArray>> forms = {{"&#13;", "&#13;"}, {"&#xD;", "&#xD;"},
        {"&#13;&#10;", "&#13;&#10;"}, {"&#9;", "&#9;"}, {"a line end as it stands", "\r\n"},
        {"a carriage return alone", "\r"}, {"a carriage return before a line end", "\r\r\n"},
        {"a line feed", "\n"}, {"a tab", "\t"}, {"&#13;&#10; beside a line end as it stands", "&#13;&#10;\r\n"}};
    // Every blank of an attribute value stands between its other characters, every line end of a
    // text as well as at its end; the instruction's data starts after the blanks behind its target.
    const QByteArray element = "<!--p%1q--><r a=\"%1A%1B%1\" b='%1'><t>T%1U%1</t><!--C%1D--><?p P%1Q?>"
                               "<c><![CDATA[X%1Y]]></c>%2</r>\r\n";
    // One setting in which every form is tried: what stands before the first comment, what is
    // added inside the document element, and how the bytes are encoded. The name is appended to
    // that of the form to make the row's title.
    struct Road
    {
        const char* name;
        QByteArray prologue;
        // Inside the document element, after the others.
        QByteArray more;
        std::function<QByteArray(const QByteArray&)> encoded;
    };
    const auto asItStands = [](const QByteArray& utf8) { return utf8; };
    // The document type holds an apostrophe in a comment, a closing bracket in a quoted value and
    // a bracket pair in an instruction, none of which ends it. The ISO 8859-1 content already
    // consists of bytes in that encoding and goes through as it stands; the UTF-16 roads start
    // from UTF-8 and are converted by their helper.
    const QVector<Road> roads = {{"", "<?xml version=\"1.0\"?>\r\n", "", asItStands},
        {", with blanks kept inside a text", "", "<k>W<!--x--> <!--y-->W</k>", asItStands},
        {", with a document type", "<!DOCTYPE r [<!-- it's > --><!ENTITY e \"a>'\r\nb\"><?p ]>?>]>\r\n",
            "<e>&e;</e>", asItStands},
        {", in ISO 8859-1", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n", "<l>\xe9\r\n\xe9</l>",
            asItStands},
        {", in UTF-16", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n", "<k>W<!--x-->\r\n<!--y-->W</k>",
            utf16WithMark},
        {", in UTF-16 with the high byte first", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n", "",
            utf16BigEndianWithMark},
        {", in UTF-16 without a byte order mark", "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n", "",
            utf16WithoutMark}};
    // Seven roads with ten forms each make 70 rows.
    for (const Road& road : roads)
    {
        for (const auto& form : forms)
        {
            QByteArray document = road.prologue + element;
            // The placeholders are filled in before the encoding, since in UTF-16 their two
            // characters would no longer be adjacent bytes.
            document.replace("%1", form.second).replace("%2", road.more);
            QTest::newRow(qPrintable(QString("%1%2").arg(form.first, road.name))) << road.encoded(document);
        }
    }
}

void tst_XmlParser::lineEndsAndBlanksOfValuesReadAsXmlDefinesThem()
{
    QFETCH(QByteArray, content);

    QDomDocument document;
    QVERIFY(XmlParser::parse(content, document));
    const QStringList expected = readByStream(content);
    // An empty list or a reader's error would leave nothing sound to compare with. value(0) gives
    // an empty string for an empty list, where first() must not be called.
    QVERIFY2(!expected.isEmpty() && !expected.first().startsWith("(not"), qPrintable(expected.value(0)));
    QCOMPARE(shown(readByTree(document).join(" | ")), shown(expected.join(" | ")));
}

QTEST_GUILESS_MAIN(tst_XmlParser)
#include "tst_XmlParser.moc"
