/*
 * Reads whole documents through the minimal kind, checks the resulting objects, writes them and
 * often reads them once more. Fixture and sample files cover complete documents, while the frame
 * helper builds small ones around the fragment that a data row supplies. The tests fix what
 * reading normalises, such as namespace URIs, repeated extensions and blanks, and then that a
 * further round changes nothing more. Comparisons use the line list from FrameDocument::describe
 * or the written bytes.
 */
#include "FrameDocument.h"
#include "SchemaCheck.h"
#include "XmlFixture.h"

#include <docmodel/common/CorvenaAttribute.h>

#include <QFile>
#include <QtTest>

// The document frame read and written back, with a minimal document kind.
class tst_DocumentReader : public QObject
{
    Q_OBJECT

private slots:
    void roundTripIsStable();
    void matchesGoldenOutput();
    void writtenFrameIsSchemaValid();
    void standardSamplesSurvive_data();
    void standardSamplesSurvive();
    void prolog_data();
    void prolog();
    void namespaceDeclarations();
    void documentExtensions_data();
    void documentExtensions();
    void documentAttributes_data();
    void documentAttributes();
    void badInput_data();
    void badInput();
};

namespace
{
// A file that cannot be opened gives an empty array, the same as an empty file, so callers have to
// test for emptiness where it matters.
QByteArray fileContent(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Builds a design with the identifier v:l:n:1. The prolog goes before the root, the content after
// the version element and the attributes into the root's start tag. Prefixes stay undeclared
// unless rootAttributes declares them.
QByteArray frame(const QByteArray& prolog, const QByteArray& content, const QByteArray& rootAttributes = "")
{
    return prolog + "<ipxact:design " + rootAttributes + "><ipxact:vendor>v</ipxact:vendor>"
        "<ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>" +
        content + "</ipxact:design>";
}

QStringList extensionLines(QSharedPointer<Document> document)
{
    // The pattern is anchored and ends in a blank, so only lines that begin with the word
    // "extension" pass.
    return FrameDocument::describe(document).filter(QRegularExpression("^extension "));
}
}

void tst_DocumentReader::roundTripIsStable()
{
    const QByteArray fixture = fileContent(QFINDTESTDATA("data/frame.xml"));
    // Two reads of nothing would also agree with each other, so an empty fixture has to fail here.
    QVERIFY(!fixture.isEmpty());

    const auto first = FrameDocument::read(fixture);
    const QByteArray firstWrite = FrameDocument::write(first);
    const auto second = FrameDocument::read(firstWrite);
    QCOMPARE(FrameDocument::describe(second), FrameDocument::describe(first));
    // The retained content is compared on its own, in addition to the description.
    QVERIFY(second->retained == first->retained);
    // The first output may differ from the fixture, since reading and writing normalise it. From
    // then on the bytes must stay the same.
    QCOMPARE(FrameDocument::write(second), firstWrite);

    // The clone has to be cast back to the concrete kind before the writer can take it; its output
    // must match byte for byte, so cloning may lose nothing that is written.
    const auto copy = first->clone().staticCast<FrameDocument::Kind>();
    QCOMPARE(FrameDocument::write(copy), firstWrite);
}

void tst_DocumentReader::matchesGoldenOutput()
{
    const QByteArray fixture = fileContent(QFINDTESTDATA("data/frame.xml"));
    const QByteArray golden = fileContent(QFINDTESTDATA("data/frame.golden.xml"));
    QVERIFY(!golden.isEmpty());

    const auto document = FrameDocument::read(fixture);
    const QString written = FrameDocument::write(document);
    // Both sides are decoded as UTF-8 before comparison, so a change in layout or line breaks in
    // the output fails this test as much as a change in content.
    QCOMPARE(written, QString::fromUtf8(golden));
}

void tst_DocumentReader::writtenFrameIsSchemaValid()
{
    SKIP_WITHOUT_SCHEMA();
    const auto document = FrameDocument::read(fileContent(QFINDTESTDATA("data/frame.xml")));
    QString report;
    QVERIFY2(SchemaCheck::validate(FrameDocument::write(document), &report), qPrintable(report));
}

void tst_DocumentReader::standardSamplesSurvive_data()
{
    QTest::addColumn<QString>("fileName");

    // Kinds whose own elements all stand between the identifier and the description.
    QTest::newRow("component") << "SampleComponent.xml";
    QTest::newRow("design") << "SampleDesign.xml";
    QTest::newRow("abstraction definition") << "SampleAbstractionDefinition_RTL.xml";
    QTest::newRow("bus definition") << "SampleBusDefinitionExtension.xml";
}

void tst_DocumentReader::standardSamplesSurvive()
{
    QFETCH(QString, fileName);
    const QString path = SchemaCheck::findSample(fileName);
    // A missing sample skips the row instead of failing it, as the files are looked up outside the
    // test's own data directory.
    if (path.isEmpty())
    {
        QSKIP("the standard's samples are not available");
    }

    const QByteArray sample = fileContent(path);
    const auto document = FrameDocument::read(sample);
    const QDomDocument dom = XmlFixture::parse(sample);
    // Counts the parameters in a separate DOM parse so that the reader is not measured against
    // itself. Without the container this is a null element, the loop does not run and the expected
    // count is 0.
    const QDomElement parameters = dom.documentElement().firstChildElement("ipxact:parameters");
    int parameterElements = 0;
    // Visits only direct children of the root's own parameters element; parameters nested deeper
    // in the sample do not belong to the count.
    for (QDomElement e = parameters.firstChildElement("ipxact:parameter"); !e.isNull();
         e = e.nextSiblingElement("ipxact:parameter"))
    {
        ++parameterElements;
    }
    QCOMPARE(document->getParameters()->size(), parameterElements);
    QVERIFY(!document->getTopComments().isEmpty());

    const QByteArray written = FrameDocument::write(document);
    // The output need not equal the sample's bytes, but reading it again must give the same
    // description.
    QCOMPARE(FrameDocument::describe(FrameDocument::read(written)), FrameDocument::describe(document));
    // Stands after the round trip, so that part is still checked where validation is skipped.
    SKIP_WITHOUT_SCHEMA();
    QString report;
    QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
}

void tst_DocumentReader::prolog_data()
{
    QTest::addColumn<QByteArray>("prolog");
    QTest::addColumn<QStringList>("comments");
    QTest::addColumn<QStringList>("instructions");
    QTest::addColumn<QByteArray>("written");

    // The XML declaration does not count as a processing instruction: it is not listed, and the
    // writer puts out its own.
    QTest::newRow("declaration is written anew")
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>)") << QStringList() << QStringList()
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><ipxact:design)");
    // In the input the instruction precedes the comments, in the output it follows them. Each
    // group keeps its inner order, but the order between the groups is not kept. The declaration
    // also gains the encoding that the input left out.
    QTest::newRow("comments before instructions")
        << QByteArray(R"(<?xml version="1.0"?><?xml-stylesheet href="a.xsl"?><!--one--><!--two-->)")
        << QStringList{"one", "two"} << QStringList{R"(xml-stylesheet href="a.xsl")"}
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><!--one--><!--two--><?xml-stylesheet href="a.xsl"?><ipxact:design)");
    // The data looks like that of an XML declaration, so only the target, "tool" and not "xml",
    // tells the two apart.
    QTest::newRow("instruction whose data begins with version is kept")
        << QByteArray(R"(<?tool version="2"?>)") << QStringList() << QStringList{R"(tool version="2")"}
        << QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?><?tool version="2"?><ipxact:design)");
}

void tst_DocumentReader::prolog()
{
    QFETCH(QByteArray, prolog);
    QFETCH(QStringList, comments);
    QFETCH(QStringList, instructions);
    QFETCH(QByteArray, written);

    // The comment behind the root must not be taken for a top comment; the last check makes sure
    // it is not written either.
    const auto document = FrameDocument::read(frame(prolog, "") + "<!--after the root-->");
    QCOMPARE(document->getTopComments(), comments);
    QStringList actual;
    for (const auto& instruction : document->getXmlProcessingInstructions())
    {
        actual.append(instruction.first + " " + instruction.second);
    }
    QCOMPARE(actual, instructions);

    QByteArray text;
    // Auto-formatting is off by default in QXmlStreamWriter, so the expected texts run on without
    // line breaks.
    QXmlStreamWriter writer(&text);
    FrameDocument::Writer().write(writer, document);
    // The expected text stops after the root's name, which keeps this test independent of the
    // namespace declarations that follow.
    QVERIFY2(text.startsWith(written), text.constData());
    QVERIFY(!text.contains("after the root"));
}

void tst_DocumentReader::namespaceDeclarations()
{
    // The root declares foreign URIs for ipxact and corvena, two prefixes of its own and a default
    // namespace, but no xsi. The default namespace is dropped, as it appears neither in the
    // expected list nor in the written tag.
    const auto document = FrameDocument::read(frame("", "",
        R"(xmlns:z="urn:z" xmlns:ipxact="urn:other" xmlns:x="urn:x" xmlns="urn:default" xmlns:corvena="urn:mine")"));

    // The file's order, the system's own URIs in place of others, and a default the file left out
    // after them.
    QVector<QPair<QString, QString>> expected{
        {"z", "urn:z"},
        {"ipxact", "http://www.accellera.org/XMLSchema/IPXACT/1685-2014"},
        {"x", "urn:x"},
        {"corvena", "http://corvena.org/xmlns/1.0"},
        {"xsi", "http://www.w3.org/2001/XMLSchema-instance"}};
    QCOMPARE(document->getXmlNameSpaces(), expected);

    QByteArray text;
    QXmlStreamWriter writer(&text);
    FrameDocument::Writer().write(writer, document);
    // The schema location follows the declarations and holds a pair separated by a blank: the
    // namespace and the place of its schema.
    const QByteArray root =
        R"(<ipxact:design xmlns:z="urn:z" xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" )"
        R"(xmlns:x="urn:x" xmlns:corvena="http://corvena.org/xmlns/1.0" )"
        R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
        R"(xsi:schemaLocation="http://www.accellera.org/XMLSchema/IPXACT/1685-2014 )"
        R"(http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd">)";
    QVERIFY2(text.contains(root), text.constData());
}

void tst_DocumentReader::documentExtensions_data()
{
    QTest::addColumn<QByteArray>("extensions");
    QTest::addColumn<QStringList>("lines");

    // Own and foreign extensions share one list, so their mixed order survives. The attribute
    // record is listed under the type "corvena:extensions" although its element is cvn_attributes,
    // and "sw" comes back in the canonical form "SW".
    QTest::newRow("the file's order, the system's own among the others")
        << QByteArray("<y:b/><corvena:license>L</corvena:license><x:a k='v'/>"
                      "<corvena:cvn_attributes><corvena:cvn_implementation>sw</corvena:cvn_implementation>"
                      "</corvena:cvn_attributes><corvena:version>2</corvena:version>")
        << QStringList{"extension y:b <y:b/>", "extension corvena:license <corvena:license>L</corvena:license>",
               R"(extension x:a <x:a k="v"/>)",
               "extension corvena:extensions <corvena:cvn_attributes><corvena:cvn_implementation>SW"
               "</corvena:cvn_implementation></corvena:cvn_attributes>",
               "extension corvena:version <corvena:version>2</corvena:version>"};
    // Repeats are dropped on reading, leaving version 1 and licence A.
    QTest::newRow("first of repeated own extensions wins")
        << QByteArray("<corvena:version>1</corvena:version><corvena:version>2</corvena:version>"
                      "<corvena:license>A</corvena:license><corvena:license>B</corvena:license>")
        << QStringList{"extension corvena:version <corvena:version>1</corvena:version>",
               "extension corvena:license <corvena:license>A</corvena:license>"};
    // The two are treated differently: an empty version still makes an entry, an empty licence
    // makes none.
    QTest::newRow("empty version comes back, empty licence does not")
        << QByteArray("<corvena:version/><corvena:license/>")
        << QStringList{"extension corvena:version <corvena:version></corvena:version>"};
    QTest::newRow("unknown own extension dropped, capital prefix kept")
        << QByteArray("<corvena:other>1</corvena:other><CORVENA:other>2</CORVENA:other>")
        << QStringList{"extension CORVENA:other <CORVENA:other>2</CORVENA:other>"};
    // A child with an unknown name is not enough to create the record.
    QTest::newRow("attributes without any child make no record")
        << QByteArray("<corvena:cvn_attributes><corvena:other/></corvena:cvn_attributes>") << QStringList();
    // The known child creates the record, but "Wafer" matches no hierarchy. What remains is a
    // record without values, written as an empty element.
    QTest::newRow("unknown attribute texts leave an empty record")
        << QByteArray("<corvena:cvn_attributes><corvena:cvn_productHier>Wafer</corvena:cvn_productHier>"
                      "</corvena:cvn_attributes>")
        << QStringList{"extension corvena:extensions <corvena:cvn_attributes/>"};
}

void tst_DocumentReader::documentExtensions()
{
    QFETCH(QByteArray, extensions);
    QFETCH(QStringList, lines);

    const auto document = FrameDocument::read(frame("", "<ipxact:vendorExtensions>" + extensions +
        "</ipxact:vendorExtensions>"));
    QCOMPARE(extensionLines(document), lines);

    // An empty record is written as an element without children, which makes no record.
    const bool emptyRecord = lines.contains("extension corvena:extensions <corvena:cvn_attributes/>");
    const auto again = FrameDocument::read(FrameDocument::write(document));
    QCOMPARE(extensionLines(again), emptyRecord ? QStringList() : lines);
}

void tst_DocumentReader::documentAttributes_data()
{
    QTest::addColumn<QByteArray>("attributes");
    QTest::addColumn<QString>("flags"); // has hierarchy, has firmness, has implementation
    QTest::addColumn<int>("hierarchy");
    QTest::addColumn<int>("firmness");
    QTest::addColumn<int>("implementation");

    // The flags read hierarchy, firmness, implementation, so "010" means firmness alone. The unset
    // hierarchy gives its count value, while the unset implementation gives HW.
    QTest::newRow("firmness only, any case")
        << QByteArray("<corvena:cvn_firmness>fixed</corvena:cvn_firmness>") << "010"
        << int(CorvenaAttribute::HIERARCHY_COUNT) << int(CorvenaAttribute::FIXED) << int(CorvenaAttribute::HW);
    QTest::newRow("all three")
        << QByteArray("<corvena:cvn_productHier>IP</corvena:cvn_productHier>"
                      "<corvena:cvn_implementation>SYS</corvena:cvn_implementation>"
                      "<corvena:cvn_firmness>Template</corvena:cvn_firmness>")
        << "111" << int(CorvenaAttribute::IP) << int(CorvenaAttribute::TEMPLATE) << int(CorvenaAttribute::SYSTEM);
    // The line break, tab, comment and trailing blank are removed before matching, so the
    // remaining "Board" is recognised.
    QTest::newRow("blanks and a comment around a word")
        << QByteArray("<corvena:cvn_productHier>\n\t<!-- the board -->Board </corvena:cvn_productHier>") << "100"
        << int(CorvenaAttribute::BOARD) << int(CorvenaAttribute::FIRMNESS_COUNT) << int(CorvenaAttribute::HW);
    // The bytes c2 a0 are a no-break space in UTF-8, which XML does not count as white space.
    // QString::trimmed would remove it and wrongly let the text match, so the reader has to trim
    // XML blanks only.
    QTest::newRow("a no-break space is no blank: the text matches nothing")
        << QByteArray("<corvena:cvn_productHier>Board\xc2\xa0</corvena:cvn_productHier>") << "000"
        << int(CorvenaAttribute::HIERARCHY_COUNT) << int(CorvenaAttribute::FIRMNESS_COUNT) << int(CorvenaAttribute::HW);
    // An empty child sets no value, yet its known name is enough for the record to exist, as the
    // test below requires for each row.
    QTest::newRow("empty child") << QByteArray("<corvena:cvn_firmness/>") << "000"
        << int(CorvenaAttribute::HIERARCHY_COUNT) << int(CorvenaAttribute::FIRMNESS_COUNT) << int(CorvenaAttribute::HW);
}

void tst_DocumentReader::documentAttributes()
{
    QFETCH(QByteArray, attributes);
    QFETCH(QString, flags);
    QFETCH(int, hierarchy);
    QFETCH(int, firmness);
    QFETCH(int, implementation);

    const auto document = FrameDocument::read(frame("",
        "<ipxact:vendorExtensions><corvena:cvn_attributes>" + attributes +
        "</corvena:cvn_attributes></ipxact:vendorExtensions>"));
    QVERIFY(document->hasCorvenaAttributes());
    // Joins the three answers into one text such as "010", so a failure shows them together.
    QCOMPARE(QString("%1%2%3").arg(int(document->hasProductHierarchy())).arg(int(document->hasFirmness()))
        .arg(int(document->hasImplementation())), flags);
    QCOMPARE(int(document->getHierarchy()), hierarchy);
    QCOMPARE(int(document->getFirmness()), firmness);
    QCOMPARE(int(document->getImplementation()), implementation);
}

void tst_DocumentReader::badInput_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("vlnv");

    // Input that cannot be parsed gives a document with an empty identifier and not a null
    // pointer; the test dereferences the result at once.
    QTest::newRow("not XML") << QByteArray("<ipxact:design") << ":::";
    QTest::newRow("no root") << QByteArray("<?xml version='1.0'?>") << ":::";
    // The root's name is not checked, so the name element inside is still read and gives "::n:".
    QTest::newRow("unknown root name") << QByteArray("<other><ipxact:name>n</ipxact:name></other>") << "::n:";
    // A name made only of blanks counts as empty, and empty containers add nothing to the
    // identifier, description or vendor extensions.
    QTest::newRow("empty and blank elements")
        << QByteArray("<ipxact:design><ipxact:vendor/><ipxact:name>   </ipxact:name><ipxact:description/>"
                      "<ipxact:parameters/><ipxact:assertions><ipxact:assertion/></ipxact:assertions>"
                      "<ipxact:vendorExtensions/></ipxact:design>")
        << ":::";
    // The only row with a parameter. Its empty parameterId is replaced by a generated one and its
    // empty type attribute is dropped.
    QTest::newRow("empty attribute values")
        << QByteArray(R"(<ipxact:design xmlns:x=""><ipxact:parameters><ipxact:parameter parameterId="" type="">)"
                      "</ipxact:parameter></ipxact:parameters></ipxact:design>")
        << ":::";
}

void tst_DocumentReader::badInput()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, vlnv);

    const auto document = FrameDocument::read(xml);
    QCOMPARE(document->getVlnv().toString(":"), vlnv);
    QCOMPARE(document->getDescription(), QString());
    QVERIFY(document->getVendorExtensions()->isEmpty());
    // Passes trivially for rows without parameters.
    for (const auto& parameter : *document->getParameters())
    {
        QVERIFY(parameter->getValueId().startsWith("uuid_"));
        QVERIFY(!parameter->hasAttribute("type"));
    }
    const auto again = FrameDocument::read(FrameDocument::write(document));
    // The first line of each description is left out of the comparison. The generated identifier
    // must match in the rest, because the first write stores it and the second read keeps it.
    QCOMPARE(FrameDocument::describe(again).mid(1), FrameDocument::describe(document).mid(1));
}

QTEST_GUILESS_MAIN(tst_DocumentReader)
#include "tst_DocumentReader.moc"
