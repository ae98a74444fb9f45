/*
 * Reads component documents, writes them back and compares the two. The helpers read() and write()
 * run the reader and the writer, and content() reduces a document to the canonical text of what is
 * inside its root, so layout does not decide a comparison. A table of short inputs covers the
 * cases where the output differs from the input on purpose, or must not. The large fixture and the
 * standard's sample cover whole documents; checks that need the schema or the sample are left out
 * where these are not available.
 */
#include "SchemaCheck.h"
#include "XmlFixture.h"

#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/component/ComponentWriter.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/DesignInstantiation.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/Port.h>

#include <QFile>
#include <QtTest>

// Reading and writing whole component documents: order, omissions, what is kept and what is
// not read, the schema and the standard's sample.
class tst_ComponentWriter : public QObject
{
    Q_OBJECT

private slots:
    void fullComponentComesBack();
    void secondWriteIsIdentical();
    void writtenComponentPassesSchema();
    void emptyComponentWritesOnlyIdentifier();
    void nullComponentAndEntriesAreSkipped();
    void readingRules_data();
    void readingRules();
    void sampleComponentComesBack();
};

namespace
{
// The opening tag alone; whoever uses it adds the content and the closing tag.
const QByteArray OPEN = "<ipxact:component xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" "
                        "xmlns:x=\"http://example.org/x\">";
// All four identifier elements in the order they are written, so rows that use them see no
// difference from the identifier.
const QByteArray VLNV_ELEMENTS = "<ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>"
                                 "<ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>";

// A file that cannot be opened gives an empty array, which fullComponentComesBack checks for
// before it compares anything.
QByteArray fixture()
{
    QFile file(QFINDTESTDATA("data/fullComponent.xml"));
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

QSharedPointer<Component> read(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    return ComponentReader().createComponentFrom(document);
}

QByteArray write(QSharedPointer<Component> component)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    // In Qt a negative indent stands for tabs, so each level is indented by one tab.
    writer.setAutoFormattingIndent(-1);
    ComponentWriter().writeComponent(writer, component);
    return text;
}

// The root's content as written, in canonical form, without the root's own attributes.
QString content(const QByteArray& xml)
{
    QString text;
    QDomDocument document;
    const QDomElement root = XmlFixture::parse(xml, document);
    for (QDomNode child = root.firstChild(); !child.isNull(); child = child.nextSibling())
        text += XmlFixture::canonical(child);
    return text;
}
}

void tst_ComponentWriter::fullComponentComesBack()
{
    const QByteArray source = fixture();
    QVERIFY(!source.isEmpty());
    const QByteArray written = write(read(source));

    QCOMPARE(content(written), content(source));
    // Either spelling passes, with or without blanks inside the comment marks.
    QVERIFY(written.contains("<!--Every section of a component, two items each-->") ||
            written.contains("<!-- Every section of a component, two items each -->"));
    QVERIFY(written.contains("<?tool setting=\"on\"?>"));
    // The root's attributes are searched for in the raw text because content() leaves them out of
    // the comparison above.
    QVERIFY(written.contains("xmlns:x=\"http://example.org/x\""));
    QVERIFY(written.contains("xsi:schemaLocation="));
}

void tst_ComponentWriter::secondWriteIsIdentical()
{
    const QByteArray first = write(read(fixture()));
    // Compares bytes and not canonical text, so layout and attributes must be stable too. The
    // first output serves as the reference because it already has the writer's own layout, which
    // the fixture need not have.
    QCOMPARE(write(read(first)), first);
}

void tst_ComponentWriter::writtenComponentPassesSchema()
{
    SKIP_WITHOUT_SCHEMA();
    QString report;
    // What is validated is the writer's output and not the fixture.
    QVERIFY2(SchemaCheck::validate(write(read(fixture())), &report), qPrintable(report));
}

void tst_ComponentWriter::emptyComponentWritesOnlyIdentifier()
{
    QSharedPointer<Component> component(new Component());
    const QByteArray written = write(component);

    // The identifier elements are written even when they are empty; every other section is left
    // out.
    QCOMPARE(content(written), QStringLiteral("<ipxact:vendor></ipxact:vendor><ipxact:library></ipxact:library>"
                                              "<ipxact:name></ipxact:name><ipxact:version></ipxact:version>"));
    QVERIFY(written.startsWith("<?xml version=\"1.0\""));
}

void tst_ComponentWriter::nullComponentAndEntriesAreSkipped()
{
    // For a null component not even the XML declaration is written.
    QCOMPARE(write(QSharedPointer<Component>()), QByteArray());

    QSharedPointer<Component> component = read(OPEN + VLNV_ELEMENTS + "<ipxact:cpus><ipxact:cpu><ipxact:name>c"
        "</ipxact:name><ipxact:addressSpaceRef addressSpaceRef=\"a\"/></ipxact:cpu></ipxact:cpus></ipxact:component>");
    // The null entry stands before the real CPU, so the writer has to skip it and go on.
    component->getCpus()->prepend(QSharedPointer<Cpu>());
    // These two lists hold nothing but a null entry, and the expected text has neither a
    // busInterfaces nor a model element. Whether a wrapper is written therefore depends on usable
    // entries and not on the list's size.
    component->getBusInterfaces()->append(QSharedPointer<BusInterface>());
    component->getPorts()->append(QSharedPointer<Port>());

    QCOMPARE(content(write(component)), content(OPEN + VLNV_ELEMENTS + "<ipxact:cpus><ipxact:cpu><ipxact:name>c"
        "</ipxact:name><ipxact:addressSpaceRef addressSpaceRef=\"a\"/></ipxact:cpu></ipxact:cpus></ipxact:component>"));
}

void tst_ComponentWriter::readingRules_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray port = "<ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire><ipxact:direction>in"
                            "</ipxact:direction></ipxact:wire></ipxact:port>";
    const QByteArray cpu = "<ipxact:cpu><ipxact:name>c</ipxact:name><ipxact:addressSpaceRef addressSpaceRef=\"a\"/>"
                           "</ipxact:cpu>";
    const QByteArray close = "</ipxact:component>";
    const QByteArray empty = "<ipxact:vendor/><ipxact:library/><ipxact:name/><ipxact:version/>";

    // Input without an element still gives a component and not a null pointer; its four identifier
    // fields are empty.
    QTest::newRow("no element at all") << QByteArray("<!-- nothing -->") << QByteArray(OPEN + empty + close);
    QTest::newRow("another root name is read alike")
        << QByteArray("<other>" + VLNV_ELEMENTS + "<ipxact:cpus>" + cpu + "</ipxact:cpus></other>")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:cpus>" + cpu + "</ipxact:cpus>" + close);
    // The stray CPU disappears altogether: it is neither taken as a CPU nor carried over as
    // unknown content.
    QTest::newRow("items outside their wrapper are not read")
        << QByteArray(OPEN + VLNV_ELEMENTS + cpu + close) << QByteArray(OPEN + VLNV_ELEMENTS + close);
    // One CPU is expected out of two. The first wrapper's CPU is found inside x:deep, which is
    // itself not written back, and the second wrapper is ignored.
    QTest::newRow("only the first wrapper, items at any depth")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:cpus><x:deep>" + cpu + "</x:deep></ipxact:cpus><ipxact:cpus>" +
                      cpu + "</ipxact:cpus>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:cpus>" + cpu + "</ipxact:cpus>" + close);
    // The element CPUs is not taken for cpus but comes back unchanged, in contrast to the stray
    // CPU two rows above.
    QTest::newRow("names are case-sensitive")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:CPUs>" + cpu + "</ipxact:CPUs>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:CPUs>" + cpu + "</ipxact:CPUs>" + close);
    // A wrapper that holds nothing but a comment counts as empty too, so the comment is lost with
    // it.
    QTest::newRow("empty wrappers and an empty model are not written")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:busInterfaces/><ipxact:model><ipxact:views/></ipxact:model>"
                      "<ipxact:cpus><!-- none --></ipxact:cpus>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + close);
    // One filled part is enough for the model to be written, and its empty parts leave no wrappers
    // behind.
    QTest::newRow("model with ports only")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:model><ipxact:ports>" + port + "</ipxact:ports></ipxact:model>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:model><ipxact:ports>" + port + "</ipxact:ports></ipxact:model>" + close);
    // The component keeps each kind in a list of its own, so writing list after list could not
    // preserve this order. The design instantiation has to stay ahead of the component
    // instantiation.
    QTest::newRow("instantiations in the file's order, not grouped by kind")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:model><ipxact:instantiations><ipxact:designInstantiation>"
                      "<ipxact:name>d</ipxact:name><ipxact:designRef vendor=\"v\" library=\"l\" name=\"d\" version=\"1\"/>"
                      "</ipxact:designInstantiation><ipxact:componentInstantiation><ipxact:name>c</ipxact:name>"
                      "</ipxact:componentInstantiation></ipxact:instantiations></ipxact:model>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:model><ipxact:instantiations><ipxact:designInstantiation>"
                      "<ipxact:name>d</ipxact:name><ipxact:designRef vendor=\"v\" library=\"l\" name=\"d\" version=\"1\"/>"
                      "</ipxact:designInstantiation><ipxact:componentInstantiation><ipxact:name>c</ipxact:name>"
                      "</ipxact:componentInstantiation></ipxact:instantiations></ipxact:model>" + close);
    // The input has description, CPUs, identifier, model; the output has identifier, model, CPUs,
    // description.
    QTest::newRow("sections written in the standard's order")
        << QByteArray(OPEN + "<ipxact:description>d</ipxact:description><ipxact:cpus>" + cpu + "</ipxact:cpus>" +
                      VLNV_ELEMENTS + "<ipxact:model><ipxact:ports>" + port + "</ipxact:ports></ipxact:model>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:model><ipxact:ports>" + port + "</ipxact:ports></ipxact:model>"
                      "<ipxact:cpus>" + cpu + "</ipxact:cpus><ipxact:description>d</ipxact:description>" + close);
    // Three fates in one group: the unrecognised corvena element is dropped, the known but empty
    // one is not written, and the foreign x:tag stays, which keeps the vendorExtensions wrapper
    // alive.
    QTest::newRow("unknown own extension dropped, foreign kept, empty group removed")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:vendorExtensions><corvena:unknown>u</corvena:unknown>"
                      "<corvena:sourceDirectories/><x:tag>t</x:tag></ipxact:vendorExtensions>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:vendorExtensions><x:tag>t</x:tag></ipxact:vendorExtensions>" + close);
    // The content b replaces a and is not added to it, but the group keeps the place of its first
    // occurrence, ahead of the author. The comment inside the second group is not kept.
    QTest::newRow("a group read twice keeps its last content")
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:vendorExtensions><corvena:ignoredFiles><corvena:ignoredFile>a"
                      "</corvena:ignoredFile></corvena:ignoredFiles><corvena:author>me</corvena:author>"
                      "<corvena:ignoredFiles><!-- c --><corvena:ignoredFile>b</corvena:ignoredFile>"
                      "</corvena:ignoredFiles></ipxact:vendorExtensions>" + close)
        << QByteArray(OPEN + VLNV_ELEMENTS + "<ipxact:vendorExtensions><corvena:ignoredFiles>"
                      "<corvena:ignoredFile>b</corvena:ignoredFile></corvena:ignoredFiles>"
                      "<corvena:author>me</corvena:author></ipxact:vendorExtensions>" + close);
}

void tst_ComponentWriter::readingRules()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const QSharedPointer<Component> component = read(input);
    QVERIFY(component);
    // The expected text passes through content() as well, so a self-closed element equals one
    // written as an empty pair of tags.
    QCOMPARE(content(write(component)), content(expected));
}

void tst_ComponentWriter::sampleComponentComesBack()
{
    const QString path = SchemaCheck::findSample(QStringLiteral("SampleComponent.xml"));
    if (path.isEmpty())
        QSKIP("The standard's sample component is not available");

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray source = file.readAll();
    const QByteArray written = write(read(source));

    // One known difference: module parameters without an id get one.
    const QString expected = content(source);
    QString actual = content(written);
    // Removes just the ids that start with uuid_ and stand first in the tag. For example, a
    // parameterId of uuid_12 vanishes while the attributes after it stay. An id of another form is
    // left in place and compared as usual.
    actual.replace(QRegularExpression(QStringLiteral("<ipxact:moduleParameter parameterId=\"uuid_[^\"]*\"")),
        QStringLiteral("<ipxact:moduleParameter"));
    QCOMPARE(actual, expected);
    // Without the schema this last step is passed over and the comparison above still counts. The
    // text checked is the writer's own, with the added ids still in it.
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
    }
}

QTEST_GUILESS_MAIN(tst_ComponentWriter)
#include "tst_ComponentWriter.moc"
