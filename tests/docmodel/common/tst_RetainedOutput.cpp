/*
 * Each document is parsed and read under a RetentionScope, which fills a RetainedElements record,
 * and a small writer function is then run through RetainedOutput::write. The writer attaches the
 * record to the element it has just started and knows nothing of the comments, instructions and
 * foreign attributes the record holds. The text that comes out is compared with an expected one.
 * Most cases are rows of data tables that carry the writer itself as a function, so a row outlives
 * the code that built it. Other cases check nested scopes, the words of booleans, writers used
 * without an output, and content that cannot be read back.
 */
#include <docmodel/common/DomNodeWriter.h>
#include <docmodel/common/RetainedElements.h>
#include <docmodel/common/RetainedOutput.h>
#include <docmodel/common/RetentionScope.h>
#include <docmodel/common/XmlBoolean.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/common/XmlUtils.h>

#include <XmlTexts.h>

#include <QDomDocument>
#include <QtTest>

#include <functional>

// What a reading scope gathers and a retained output puts back, with writers that write more,
// less or other than was read.
class tst_RetainedOutput : public QObject
{
    Q_OBJECT

private slots:
    void putsBackWhatWasGathered_data();
    void putsBackWhatWasGathered();
    void innerScopesAndKeptElementsAreLeftToThemselves();
    void booleansComeBackInTheirWordsWhileTheirValuesStay_data();
    void booleansComeBackInTheirWordsWhileTheirValuesStay();
    void writersOutsideAnOutputWriteNothingRetained();
    void forbiddenCharactersAmongManyKeptAttributesLeaveTheWriterClean();
    void outputThatDoesNotReadBackIsWrittenAsItStands_data();
    void outputThatDoesNotReadBackIsWrittenAsItStands();
};

namespace
{
using Write = std::function<void(QXmlStreamWriter&, const RetainedElements&)>;
// What a writer writes inside an element.
using Content = std::function<void(QXmlStreamWriter&)>;

// The inner block closes the scope before the record is returned, so callers get a record that no
// reading scope is still working on. The parse stands outside the assertion because Q_ASSERT does
// not evaluate its condition in release builds, where the document would otherwise stay empty.
RetainedElements gather(const QByteArray& xml)
{
    QDomDocument document;
    const bool parsed = XmlParser::parse(xml, document);
    Q_ASSERT(parsed);
    RetainedElements retained;
    {
        const RetentionScope scope(document.documentElement(), retained);
    }
    return retained;
}

// Written as given, or laid out with line breaks and tabs as the library writes its files.
QString output(const Content& write, bool laidOut = false)
{
    QString text;
    QXmlStreamWriter writer(&text);
    // A negative indent means one tab for each level in QXmlStreamWriter. It has no effect while
    // auto formatting is off, so it can be set in both cases.
    writer.setAutoFormatting(laidOut);
    writer.setAutoFormattingIndent(-1);
    // The function is handed the writer to use as its argument, which need not be the one made
    // here. Callbacks must write to that argument and never to a writer they captured.
    RetainedOutput::write(writer, write);
    return text;
}

// The root with the record attached, then the rest of the writer's content.
Write root(const Content& content)
{
    // The content is captured by value, since the returned function is stored in a test row and
    // called long after the argument has gone.
    return [content](QXmlStreamWriter& writer, const RetainedElements& retained) {
        writer.writeStartElement(QStringLiteral("ipxact:r"));
        // The record is attached while the start tag is still open, so that retained attributes
        // can join it. After the first child or text it would be too late for them.
        retained.attachTo(writer);
        content(writer);
        writer.writeEndElement();
    };
}
}

// Qt needs both function types declared as metatypes before they can be test columns and be
// fetched again. The macro has to stand at global scope, so it comes after the unnamed namespace
// has closed.
Q_DECLARE_METATYPE(Write)
Q_DECLARE_METATYPE(Content)

void tst_RetainedOutput::putsBackWhatWasGathered_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<Write>("write");
    QTest::addColumn<QString>("expected");

    // Writes the two elements and nothing else, so whatever more the first two rows expect must
    // come from the record.
    const auto nameAndValue = root([](QXmlStreamWriter& writer) {
        writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("n"));
        writer.writeTextElement(QStringLiteral("ipxact:value"), QStringLiteral("v"));
    });
    QTest::newRow("comments, instructions and attributes in their places")
        << QByteArray("<ipxact:r xml:id=\"r\"><!--a--><ipxact:name x:y=\"1\">n</ipxact:name><?t d?>"
                      "<ipxact:value><!--b-->v</ipxact:value><!--c--></ipxact:r>")
        << nameAndValue
        << QString("<ipxact:r xml:id=\"r\"><!--a--><ipxact:name x:y=\"1\">n</ipxact:name><?t d?>"
                   "<ipxact:value><!--b-->v</ipxact:value><!--c--></ipxact:r>");
    // The comment stood before ipxact:displayName, which this writer leaves out. With that
    // neighbour gone its place is lost, so it follows ipxact:value as the last child of the same
    // parent.
    QTest::newRow("a comment whose element is not written goes to the end of its parent")
        << QByteArray("<ipxact:r><ipxact:name>n</ipxact:name><!--gone--><ipxact:displayName>d</ipxact:displayName>"
                      "<ipxact:value>v</ipxact:value></ipxact:r>")
        << nameAndValue
        << QString("<ipxact:r><ipxact:name>n</ipxact:name><ipxact:value>v</ipxact:value><!--gone--></ipxact:r>");
    // Here the whole ipxact:list is left out, so the comment moves one level up and ends the
    // nearest element that is still written.
    QTest::newRow("a comment whose parent is gone goes to the end of the element")
        << QByteArray("<ipxact:r><ipxact:name>n</ipxact:name><ipxact:list><!--gone--><ipxact:item/></ipxact:list>"
                      "</ipxact:r>")
        << root([](QXmlStreamWriter& writer) { writer.writeTextElement(QStringLiteral("ipxact:name"), "n"); })
        << QString("<ipxact:r><ipxact:name>n</ipxact:name><!--gone--></ipxact:r>");
    // Unlike a comment, an attribute does not move to the parent: xml:id="d" names the element
    // that disappeared and would be wrong on ipxact:r.
    QTest::newRow("an attribute of an element no longer written goes with it")
        << QByteArray("<ipxact:r><ipxact:displayName xml:id=\"d\">d</ipxact:displayName></ipxact:r>")
        << root([](QXmlStreamWriter&) {})
        << QString("<ipxact:r/>");
    QTest::newRow("what the writer writes itself wins")
        << QByteArray("<ipxact:r xml:id=\"old\" x:a=\"1\"/>")
        << Write([](QXmlStreamWriter& writer, const RetainedElements& retained) {
               // The writer's own xml:id comes before the attaching, so the retained "old" has to
               // give way, or the tag would hold the attribute twice. The retained x:a does not
               // clash and is still added.
               writer.writeStartElement(QStringLiteral("ipxact:r"));
               writer.writeAttribute(QStringLiteral("xml:id"), QStringLiteral("new"));
               retained.attachTo(writer);
               writer.writeEndElement();
           })
        << QString("<ipxact:r xml:id=\"new\" x:a=\"1\"/>");
    // A reader sees a start and end tag with nothing between them as the same thing as an
    // empty-element tag. Comparing the text shows that the form the writer chose survives, here
    // beside a retained comment.
    QTest::newRow("an element written with an end tag keeps it")
        << QByteArray("<ipxact:r><!--a--><ipxact:name></ipxact:name></ipxact:r>")
        << root([](QXmlStreamWriter& writer) { writer.writeTextElement(QStringLiteral("ipxact:name"), QString()); })
        << QString("<ipxact:r><!--a--><ipxact:name></ipxact:name></ipxact:r>");
    // Only q:b with the declaration of its prefix, and xml:id, come back. The unprefixed
    // attributes and those with the corvena prefix are not written by this writer, and their
    // absence from the result shows that the record does not restore them.
    QTest::newRow("typed, own and frame attributes are left to the writers")
        << QByteArray("<ipxact:r><ipxact:wire allLogicalDirectionsAllowed=\"true\" xmlns:q=\"urn:q\" q:b=\"2\"/>"
                      "<corvena:route corvena:connRef=\"c\" corvena:x=\"1\" other=\"o\" xml:id=\"i\"/></ipxact:r>")
        << root([](QXmlStreamWriter& writer) {
               writer.writeEmptyElement(QStringLiteral("ipxact:wire"));
               writer.writeEmptyElement(QStringLiteral("corvena:route"));
           })
        << QString("<ipxact:r><ipxact:wire q:b=\"2\" xmlns:q=\"urn:q\"/><corvena:route xml:id=\"i\"/></ipxact:r>");
    QTest::newRow("one element written twice gets its content twice")
        << QByteArray("<ipxact:r xml:id=\"r\"><!--a--><ipxact:name>n</ipxact:name></ipxact:r>")
        << Write([](QXmlStreamWriter& writer, const RetainedElements& retained) {
               writer.writeStartElement(QStringLiteral("ipxact:list"));
               // The same record is attached to two elements in turn. Attaching does not use it
               // up, so the attribute and the comment appear under both.
               for (int i = 0; i < 2; ++i)
               {
                   writer.writeStartElement(QStringLiteral("ipxact:r"));
                   retained.attachTo(writer);
                   writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("n"));
                   writer.writeEndElement();
               }
               writer.writeEndElement();
           })
        << QString("<ipxact:list><ipxact:r xml:id=\"r\"><!--a--><ipxact:name>n</ipxact:name></ipxact:r>"
                   "<ipxact:r xml:id=\"r\"><!--a--><ipxact:name>n</ipxact:name></ipxact:r></ipxact:list>");
    // Without its nodes the text reads "abcd", the CDATA section counting as its c. Comment 1
    // stands at offset 1, the instruction at 2, comment 2 at 3 and the last comment after the
    // whole text.
    const QByteArray withinText("<ipxact:r><ipxact:name>a<!--1-->b<?t d?><![CDATA[c]]><!--2-->d<!--end-->"
                                "</ipxact:name></ipxact:r>");
    // The writer gives "abcd" again, so each node can return to its offset. The c comes back as
    // plain text, since the section itself is not retained.
    QTest::newRow("mended: comments and instructions inside a text stay where they stood")
        << withinText
        << root([](QXmlStreamWriter& writer) { writer.writeTextElement(QStringLiteral("ipxact:name"), "abcd"); })
        << QString("<ipxact:r><ipxact:name>a<!--1-->b<?t d?>c<!--2-->d<!--end--></ipxact:name></ipxact:r>");
    // With "ab" instead of "abcd" the offsets no longer mean anything, so the three inner nodes go
    // before the text in their old order. The last comment stood at the end and needs no offset,
    // so it stays there.
    QTest::newRow("those inside a text that changed go before it")
        << withinText
        << root([](QXmlStreamWriter& writer) { writer.writeTextElement(QStringLiteral("ipxact:name"), "ab"); })
        << QString("<ipxact:r><ipxact:name><!--1--><?t d?><!--2-->ab<!--end--></ipxact:name></ipxact:r>");
    // The text of the name is "ab", with two nodes before it, two at offset 1 and two after it.
    // The value holds two nodes and no text at all.
    const QByteArray sideBySide("<ipxact:r><ipxact:name><!--1--><?t d?>a<!--2--><!--3-->b<?t e?><!--4-->"
                                "</ipxact:name><ipxact:value><?t f?><!--5--></ipxact:value></ipxact:r>");
    // Taking the name as a parameter lets the next two rows share one writer, once with the text
    // that was read and once with a changed one. The value is written empty both times.
    const auto nameAndEmptyValue = [](const QString& name) {
        return root([name](QXmlStreamWriter& writer) {
            writer.writeTextElement(QStringLiteral("ipxact:name"), name);
            writer.writeTextElement(QStringLiteral("ipxact:value"), QString());
        });
    };
    // The text is unchanged, so the output has to equal the input, including the order within each
    // pair of neighbours.
    QTest::newRow("nodes side by side at the start, inside and at the end of a text, and as all it holds")
        << sideBySide << nameAndEmptyValue("ab") << QString(sideBySide);
    // Only comments 2 and 3 stood inside the text, so only they move, and they line up behind the
    // nodes already at its start. The instruction and comment 4 stay at the end.
    QTest::newRow("nodes side by side inside a text that changed go before it, side by side")
        << sideBySide << nameAndEmptyValue("c")
        << QString("<ipxact:r><ipxact:name><!--1--><?t d?><!--2--><!--3-->c<?t e?><!--4--></ipxact:name>"
                   "<ipxact:value><?t f?><!--5--></ipxact:value></ipxact:r>");
    // The text read is "a " and comment 1 sits at offset 1 with a blank still to follow, so it is
    // not a node at the end. In the value the instruction stands before two blanks that must not
    // be taken for layout.
    QTest::newRow("a CDATA section of blanks after nodes is text, which the nodes stay before")
        << QByteArray("<ipxact:r><ipxact:name>a<!--1--><![CDATA[ ]]></ipxact:name>"
                      "<ipxact:value><?t d?><![CDATA[  ]]></ipxact:value></ipxact:r>")
        << root([](QXmlStreamWriter& writer) {
               writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("a "));
               writer.writeTextElement(QStringLiteral("ipxact:value"), QStringLiteral("  "));
           })
        << QString("<ipxact:r><ipxact:name>a<!--1--> </ipxact:name><ipxact:value><?t d?>  </ipxact:value></ipxact:r>");
    // Kept whole, these go through the copy as the buffer holds them.
    const QString keptTexts = "<x:notes xmlns:x=\"urn:x\"><x:origin><!--1--><?t d?>corvena<!--2--><?t e?>.org"
                              "<![CDATA[!]]><!--3--></x:origin><x:only><?t f?><!--4--></x:only>"
                              "<x:mixed><x:b>bold</x:b><x:i>italic</x:i> and plain<!--5--><x:b>bold</x:b></x:mixed>"
                              "<x:list><!--6--><x:item>1</x:item><x:item>2</x:item></x:list></x:notes>";
    // The writers run after this function has returned, so the parsed document is held by a shared
    // pointer that the lambda copies into its row.
    const auto keptTextsDocument = QSharedPointer<QDomDocument>::create();
    XmlParser::parse(keptTexts.toUtf8(), *keptTextsDocument);
    // The comment in the input gives the record something to put back, which sends the document
    // through the copy. The kept element must pass through it unchanged, its CDATA section
    // included, although a section in a retained text comes back as plain characters.
    QTest::newRow("a kept element whose texts hold nodes and elements side by side")
        << QByteArray("<ipxact:r><!--a--><ipxact:name>n</ipxact:name></ipxact:r>")
        << root([keptTextsDocument](QXmlStreamWriter& writer) {
               writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("n"));
               DomNodeWriter::write(writer, keptTextsDocument->documentElement());
           })
        << QString("<ipxact:r><!--a--><ipxact:name>n</ipxact:name>" + keptTexts + "</ipxact:r>");
    // The copy takes the attributes of a kept element of many aside, and puts them back in order.
    QString cells = "<x:cells xmlns:x=\"urn:x\"";
    QStringList names;
    // Builds c0="0" to c299="299" in numeric order, while the names are collected to build the
    // expected text.
    for (int i = 0; i < 300; ++i)
    {
        names.append(QString("c%1").arg(i));
        cells += QString(" c%1=\"%2\"").arg(i).arg(i);
    }
    // The kept element is expected with its attributes ordered by name, compared as text: c1, c10,
    // c100 and so on, with c2 only after c199. Numeric order, as in the input, would not match.
    names.sort();
    QString sortedCells = "<x:cells xmlns:x=\"urn:x\"";
    for (const QString& name : names)
    {
        // The value is the name without its leading c, so c17 gets "17" wherever sorting has put
        // it.
        sortedCells += QString(" %1=\"%2\"").arg(name, name.mid(1));
    }
    const auto keptDocument = QSharedPointer<QDomDocument>::create();
    XmlParser::parse((cells + "/>").toUtf8(), *keptDocument);
    QTest::newRow("a kept element of many attributes keeps them in their order")
        << QByteArray("<ipxact:r><!--a--><ipxact:name>n</ipxact:name></ipxact:r>")
        << root([keptDocument](QXmlStreamWriter& writer) {
               writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("n"));
               DomNodeWriter::write(writer, keptDocument->documentElement());
           })
        << QString("<ipxact:r><!--a--><ipxact:name>n</ipxact:name>" + sortedCells + "/></ipxact:r>");
    // Other readers read a carriage return written as it stands as a line feed.
    QTest::newRow("mended: carriage returns in texts are written as references")
        << QByteArray("<ipxact:r/>")
        << root([](QXmlStreamWriter& writer) {
               // Each return becomes a reference and the line feed of the pair stays, so
               // "a\rb\r\nc" gives a&#13;b&#13; followed by a line feed and c. The record is empty
               // here, so this does not depend on anything retained. The same holds in attributes
               // and in a text that is nothing but a return.
               writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("a\rb\r\nc"));
               writer.writeStartElement(QStringLiteral("ipxact:value"));
               writer.writeAttribute(QStringLiteral("x:a"), QStringLiteral("d\re"));
               writer.writeCharacters(QStringLiteral("\r"));
               writer.writeEndElement();
           })
        << QString("<ipxact:r><ipxact:name>a&#13;b&#13;\nc</ipxact:name>"
                   "<ipxact:value x:a=\"d&#13;e\">&#13;</ipxact:value></ipxact:r>");
    // The reference is read as one character, so the comment stands at offset 2 of "a\rb". The
    // return written by the writer has to count as one character too for the comment to land
    // between it and b.
    QTest::newRow("mended: a carriage return in a text with a comment inside stays beside it")
        << QByteArray("<ipxact:r><ipxact:name>a&#13;<!--1-->b</ipxact:name></ipxact:r>")
        << root([](QXmlStreamWriter& writer) { writer.writeTextElement(QStringLiteral("ipxact:name"), "a\rb"); })
        << QString("<ipxact:r><ipxact:name>a&#13;<!--1-->b</ipxact:name></ipxact:r>");
    // An XML reader turns a literal return and line feed into one line feed but leaves a return
    // given as a reference alone. The document therefore holds returns in the attribute and the
    // first text, and line feeds in the comment and the CDATA section.
    const auto keptReturnsDocument = QSharedPointer<QDomDocument>::create();
    XmlParser::parse("<x:o xmlns:x=\"urn:x\" x:a=\"1&#13;2\">3&#13;4<!--5\r\n6--><![CDATA[7\r\n8]]></x:o>",
        *keptReturnsDocument);
    QTest::newRow("mended: carriage returns in a kept element")
        << QByteArray("<ipxact:r/>")
        << root([keptReturnsDocument](QXmlStreamWriter& writer) {
               DomNodeWriter::write(writer, keptReturnsDocument->documentElement());
           })
        << QString("<ipxact:r><x:o xmlns:x=\"urn:x\" x:a=\"1&#13;2\">3&#13;4<!--5\n6--><![CDATA[7\n8]]></x:o>"
                   "</ipxact:r>");
    // No reference can stand in a comment, an instruction or a CDATA section.
    QTest::newRow("mended: carriage returns in comments, instructions and CDATA are written as the line feeds read")
        << QByteArray("<ipxact:r/>")
        << root([](QXmlStreamWriter& writer) {
               // A return followed by a line feed becomes one line feed and a lone return becomes
               // one as well, so "a\r\nb\rc" ends up on three lines, not four.
               XmlUtils::writeComment(writer, QStringLiteral("a\r\nb\rc"));
               XmlUtils::writeProcessingInstruction(writer, QStringLiteral("t"), QStringLiteral("d\r\ne"));
               writer.writeStartElement(QStringLiteral("ipxact:name"));
               writer.writeCDATA(QStringLiteral("f\r\ng"));
               writer.writeEndElement();
           })
        << QString("<ipxact:r><!--a\nb\nc--><?t d\ne?><ipxact:name><![CDATA[f\ng]]></ipxact:name></ipxact:r>");
    QTest::newRow("characters XML forbids are dropped, from what was kept too")
        << QByteArray("<ipxact:r xml:id=\"r&#12;\"><!--a\x0c--><ipxact:name>n</ipxact:name><?t d\x05?>"
                      "<ipxact:value>v</ipxact:value></ipxact:r>")
        << root([](QXmlStreamWriter& writer) {
               // Both sources are covered: the record brings control characters in the attribute,
               // the comment and the instruction, and the writer adds a form feed and a lone
               // surrogate, 0xD800. Just those characters vanish, and the nodes keep their places.
               writer.writeTextElement(QStringLiteral("ipxact:name"), QString("n") + QChar(0x0C));
               writer.writeTextElement(QStringLiteral("ipxact:value"), QString("v") + QChar(0xD800));
           })
        << QString("<ipxact:r xml:id=\"r\"><!--a--><ipxact:name>n</ipxact:name><?t d?>"
                   "<ipxact:value>v</ipxact:value></ipxact:r>");
}

// Each row is written twice from one record, first plainly for an exact comparison and then laid
// out.
void tst_RetainedOutput::putsBackWhatWasGathered()
{
    QFETCH(QByteArray, input);
    QFETCH(Write, write);
    QFETCH(QString, expected);

    const RetainedElements retained = gather(input);
    const Content content = [&](QXmlStreamWriter& writer) { write(writer, retained); };
    QCOMPARE(output(content), expected);
    // The layout goes between elements only: another reader takes every text as it stands above.
    const QString laidOut = output(content, true);
    // Laying out adds white space between elements, so the strings themselves differ. The
    // comparison is made on what XmlTexts takes from each, and a failure prints the laid out
    // document.
    QVERIFY2(XmlTexts::of(laidOut.toUtf8()) == XmlTexts::of(expected.toUtf8()), qPrintable(laidOut));
}

void tst_RetainedOutput::booleansComeBackInTheirWordsWhileTheirValuesStay_data()
{
    // The five entries are used by index in the test, so each row must have exactly this many,
    // with empty ones for elements to leave out.
    QTest::addColumn<QStringList>("written");
    QTest::addColumn<QString>("expected");

    // What the writer writes for the root's flag, the two flags, the one in the list and the one
    // beside a comment; an empty text leaves the element out.
    QTest::newRow("the values read come back in the file's words")
        << QStringList({"true", "false", "true", "true", "false"})
        << "<ipxact:r flag=\"1\"><ipxact:f>0</ipxact:f><ipxact:f>true</ipxact:f><ipxact:list><ipxact:f>1</ipxact:f>"
           "</ipxact:list><ipxact:g><!--c-->0</ipxact:g></ipxact:r>";
    // Every value is the opposite of the one read. The word "1" stood for true and must not
    // replace "false", so the writer's words remain.
    QTest::newRow("changed values are written as the writer writes them")
        << QStringList({"false", "true", "false", "false", "true"})
        << "<ipxact:r flag=\"false\"><ipxact:f>true</ipxact:f><ipxact:f>false</ipxact:f><ipxact:list><ipxact:f>false"
           "</ipxact:f></ipxact:list><ipxact:g><!--c-->true</ipxact:g></ipxact:r>";
    // Neither flag before the list is written, so the list holds the only ipxact:f left. Its "on"
    // has no boolean value to compare with the one read, and neither have "yes" and "x".
    QTest::newRow("texts other than a boolean's are written as they are")
        << QStringList({"yes", "", "", "on", "x"})
        << "<ipxact:r flag=\"yes\"><ipxact:list><ipxact:f>on</ipxact:f></ipxact:list><ipxact:g><!--c-->x</ipxact:g>"
           "</ipxact:r>";
}

// The reader notes the words the booleans were read in; the writer writes "true" or "false".
void tst_RetainedOutput::booleansComeBackInTheirWordsWhileTheirValuesStay()
{
    QFETCH(QStringList, written);
    QFETCH(QString, expected);

    QDomDocument document;
    QVERIFY(XmlParser::parse("<ipxact:r flag=\" 1 \"><ipxact:f>0</ipxact:f><ipxact:f>true</ipxact:f><ipxact:list>"
                             "<ipxact:f>1</ipxact:f></ipxact:list><ipxact:g><!--c--> 0</ipxact:g></ipxact:r>",
        document));
    const QDomElement rootElement = document.documentElement();
    RetainedElements retained;
    {
        // The booleans are read while the scope is open, because that is when their words reach
        // the record. gather() reads no values, so it cannot serve here.
        const RetentionScope scope(rootElement, retained);
        QVERIFY(XmlBoolean::of(rootElement, QStringLiteral("flag")).isTrue());
        // The search covers all descendants, so it finds the two flags under the root and the one
        // inside the list.
        const QDomNodeList flags = rootElement.elementsByTagName(QStringLiteral("ipxact:f"));
        for (int i = 0; i < flags.size(); ++i)
        {
            QVERIFY(XmlBoolean::of(flags.at(i).toElement()).isStated());
        }
        QVERIFY(XmlBoolean::of(rootElement.firstChildElement(QStringLiteral("ipxact:g"))).isFalse());
    }

    const auto text = [&written](QXmlStreamWriter& writer, const char* name, int index) {
        if (!written.at(index).isEmpty())
        {
            writer.writeTextElement(QLatin1String(name), written.at(index));
        }
    };
    const QString result = output([&](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("ipxact:r"));
        // The flag is written before the record is attached, and "true" still turns into "1" when
        // the value is the one read. The blanks around the 1 in the input are not brought back.
        writer.writeAttribute(QStringLiteral("flag"), written.at(0));
        retained.attachTo(writer);
        text(writer, "ipxact:f", 1);
        text(writer, "ipxact:f", 2);
        writer.writeStartElement(QStringLiteral("ipxact:list"));
        text(writer, "ipxact:f", 3);
        writer.writeEndElement();
        text(writer, "ipxact:g", 4);
        writer.writeEndElement();
    });
    QCOMPARE(result, expected);
}

// Two records are filled from one document and written together. If the outer one also gathered
// what lies inside the item or the kept element, those comments would appear twice.
void tst_RetainedOutput::innerScopesAndKeptElementsAreLeftToThemselves()
{
    QDomDocument document;
    QVERIFY(XmlParser::parse("<ipxact:r><!--before item--><ipxact:item xml:id=\"i\"><!--in item--></ipxact:item>"
                             "<!--before kept--><other:kept a=\"1\"><!--in kept--></other:kept></ipxact:r>",
        document));
    const QDomElement rootElement = document.documentElement();
    RetainedElements outer;
    RetainedElements inner;
    {
        const RetentionScope outerScope(rootElement, outer);
        // The kept element is stored whole under the name ipxact:item, and the write call below
        // must use the same name to get it out again.
        outer.retain(rootElement.firstChildElement(QStringLiteral("other:kept")), QStringLiteral("ipxact:item"));
        // Opened last, the inner scope is also the first to close, so the two are properly nested.
        const RetentionScope innerScope(rootElement.firstChildElement(QStringLiteral("ipxact:item")), inner);
    }

    const QString written = output([&](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("ipxact:r"));
        outer.attachTo(writer);
        writer.writeStartElement(QStringLiteral("ipxact:item"));
        inner.attachTo(writer);
        writer.writeEndElement();
        // Called once the item has ended, which puts the kept element behind it. The comment that
        // stood before the kept element is then placed between the two.
        outer.write(writer, QStringLiteral("ipxact:item"));
        writer.writeEndElement();
    });
    QCOMPARE(written, QString("<ipxact:r><!--before item--><ipxact:item xml:id=\"i\"><!--in item--></ipxact:item>"
                              "<!--before kept--><other:kept a=\"1\"><!--in kept--></other:kept></ipxact:r>"));
}

// Nothing retained, so the document goes straight to the writer, unless the buffer dropped
// something: a character XML forbids in one of many kept attributes must make it drop them.
void tst_RetainedOutput::forbiddenCharactersAmongManyKeptAttributesLeaveTheWriterClean()
{
    // The reference gives the attribute a control character between a and b, which the parser lets
    // through into the document.
    QByteArray cells = "<x:cells xmlns:x=\"urn:x\" bad=\"a&#1;b\"";
    for (int i = 0; i < 300; ++i)
    {
        cells += " c" + QByteArray::number(i) + "=\"" + QByteArray::number(i) + "\"";
    }
    QDomDocument kept;
    QVERIFY(XmlParser::parse(cells + "/>", kept));

    QString text;
    QXmlStreamWriter writer(&text);
    // The writer is made here and not by output(), because its error state is checked afterwards.
    RetainedOutput::write(writer, [&kept](QXmlStreamWriter& into) { DomNodeWriter::write(into, kept); });

    QVERIFY(!writer.hasError());
    // The character has gone and its neighbours have joined. A failure prints only the start of
    // the text, as the element has more than 300 attributes.
    QVERIFY2(text.contains(" bad=\"ab\""), qPrintable(text.left(200)));
    // The attribute added last to the input shows that the dropping did not cut the list short.
    QVERIFY(text.contains(" c299=\"299\""));
}

void tst_RetainedOutput::writersOutsideAnOutputWriteNothingRetained()
{
    const RetainedElements retained = gather("<ipxact:r xml:id=\"r\"><!--a--></ipxact:r>");
    // An empty record would also give the bare element, so the test first makes sure there is
    // something that could have been written.
    QVERIFY(retained.hasContent());

    QString text;
    QXmlStreamWriter writer(&text);
    writer.writeStartElement(QStringLiteral("ipxact:r"));
    // No RetainedOutput is at work on this writer, so attaching must leave no trace, neither the
    // attribute and comment nor any mark of its own.
    retained.attachTo(writer);
    writer.writeEndElement();
    QCOMPARE(text, QString("<ipxact:r/>"));
}

void tst_RetainedOutput::outputThatDoesNotReadBackIsWrittenAsItStands_data()
{
    QTest::addColumn<Content>("content");

    // The reference can be written without trouble, but a reader cannot resolve it in a document
    // that declares no such entity.
    QTest::newRow("an entity without its declaration")
        << Content([](QXmlStreamWriter& writer) { writer.writeEntityReference(QStringLiteral("undeclared")); });
    // The content runs right after the record is attached, so the start tag is still open and
    // takes both attributes. QXmlStreamWriter does not reject the repetition, but a reader does.
    QTest::newRow("an attribute written twice") << Content([](QXmlStreamWriter& writer) {
        writer.writeAttribute(QStringLiteral("a"), QStringLiteral("1"));
        writer.writeAttribute(QStringLiteral("a"), QStringLiteral("2"));
        writer.writeTextElement(QStringLiteral("ipxact:name"), QStringLiteral("n"));
    });
}

// The copy would end where its reading stops, so the whole document is written as it stands.
void tst_RetainedOutput::outputThatDoesNotReadBackIsWrittenAsItStands()
{
    QFETCH(Content, content);

    // The xml:id gives the output something to put back, so it has a reason to make the copy that
    // then fails.
    const RetainedElements retained = gather("<ipxact:r xml:id=\"r\"/>");
    const auto write = [&](QXmlStreamWriter& writer) {
        writer.writeStartElement(QStringLiteral("ipxact:r"));
        retained.attachTo(writer);
        content(writer);
        writer.writeEndElement();
    };

    QString direct;
    QXmlStreamWriter directWriter(&direct);
    // Run directly, the same function writes nothing retained, so the text has no xml:id. The
    // output must equal it: the whole document without the retained attribute, not a part of it
    // with one.
    write(directWriter);
    QCOMPARE(output(write), direct);
}

// Runs on a QCoreApplication, so no display is needed. The moc file is included below because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(tst_RetainedOutput)
#include "tst_RetainedOutput.moc"
