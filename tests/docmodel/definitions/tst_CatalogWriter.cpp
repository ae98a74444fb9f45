/*
 * Sends catalogs through CatalogWriter and CatalogReader and checks that nothing the model keeps
 * is lost on the way. The input is XML text built here, a Catalog filled by hand, or a sample of
 * the standard. write() and read() are each other's counterpart, so most checks compare a catalog
 * with the one read back from its own text. Element order is checked on the parsed result, and
 * verifySchemaValid() adds a schema check where one can be run.
 */
#include <docmodel/common/Assertion.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/definitions/CatalogReader.h>
#include <docmodel/definitions/CatalogWriter.h>

#include "DefinitionComparison.h"
#include "DocumentText.h"
#include "SchemaCheck.h"

#include <QtTest>

class tst_CatalogWriter : public QObject
{
    Q_OBJECT

private slots:
    void fullCatalogComesBackUnchanged();
    void catalogWithoutEntriesHasTheFrameOnly();
    void entryWithAnEmptyName();
    void standardSample();
};

namespace
{
QSharedPointer<Catalog> read(const QByteArray& xml)
{
    CatalogReader reader;
    return reader.createCatalogFrom(DocumentText::parse(xml));
}

QByteArray write(QSharedPointer<Catalog> catalog)
{
    return DocumentText::written([&](QXmlStreamWriter& writer) { CatalogWriter().writeCatalog(writer, catalog); });
}

// Makes one group element with two entries: the first has a description and vendor extensions, the
// second just the VLNV and name. The x prefix is declared on the root in fullCatalog(), so this
// piece is not a namespace-correct document by itself. The raw strings end right before each
// inserted name, which puts the name between the quotes of the attribute.
QByteArray group(const QByteArray& name)
{
    return "  <ipxact:" + name + R"(>
    <ipxact:ipxactFile>
      <ipxact:vlnv vendor="v" library="l" name=")" + name + R"(" version="1.0"/>
      <ipxact:name>)" + name + R"(.xml</ipxact:name>
      <ipxact:description>Listed</ipxact:description>
      <ipxact:vendorExtensions>
        <x:mark>1</x:mark>
      </ipxact:vendorExtensions>
    </ipxact:ipxactFile>
    <ipxact:ipxactFile>
      <ipxact:vlnv vendor="v" library="l" name="second" version="1.0"/>
      <ipxact:name>second.xml</ipxact:name>
    </ipxact:ipxactFile>
  </ipxact:)" + name + ">\n";
}

QByteArray fullCatalog()
{
    QByteArray groups;
    // Eight groups of two entries give the 16 dependent files that the round trip test expects.
    // The names stand in the order in which the writer is expected to put the groups.
    for (const QByteArray& name : QList<QByteArray>{"catalogs", "busDefinitions", "abstractionDefinitions", "components",
             "abstractors", "designs", "designConfigurations", "generatorChains"})
    {
        groups += group(name);
    }
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<ipxact:catalog xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" xmlns:x="urn:example:x">
  <ipxact:vendor>v</ipxact:vendor>
  <ipxact:library>l</ipxact:library>
  <ipxact:name>all</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:description>Every group</ipxact:description>
)" + groups + R"(  <ipxact:parameters>
    <ipxact:parameter parameterId="p"><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>
  </ipxact:parameters>
  <ipxact:vendorExtensions>
    <x:tool>v</x:tool>
  </ipxact:vendorExtensions>
</ipxact:catalog>
)";
}

// QVERIFY2 returns from this helper and not from its caller, so the calling test would run on
// after a failure. The callers therefore have it as their last step. Where no schema check is
// available the text passes unchecked.
void verifySchemaValid(const QByteArray& text)
{
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(text, &report), qPrintable(report));
    }
}
}

void tst_CatalogWriter::fullCatalogComesBackUnchanged()
{
    const QSharedPointer<Catalog> first = read(fullCatalog());
    // The source text does have a parameter, but the reader does not take it over. This is why the
    // comparison below is between two catalogs that were read, and not between the source text and
    // the written one.
    QVERIFY(first->getParameters()->isEmpty());
    const QByteArray firstText = write(first);
    const QSharedPointer<Catalog> second = read(firstText);
    QCOMPARE(DefinitionComparison::differences(*first, *second), QStringList());
    // The entry named "second" occurs in all eight groups and is counted each time, so equal
    // entries are not merged.
    QCOMPARE(second->getDependentFiles().size(), 16);
    // Writing the catalog that was read back must give the same text again, which also covers
    // layout and order that a comparison of the models could miss.
    QCOMPARE(QString::fromUtf8(write(second)), QString::fromUtf8(firstText));

    const QDomDocument written = DocumentText::parse(firstText);
    // The schema fixes this order, so the list is compared as a sequence. No parameters element
    // stands before the vendor extensions, as the reader dropped it.
    QCOMPARE(DocumentText::childElementNames(written.documentElement()),
        QStringList({"ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version", "ipxact:description",
            "ipxact:catalogs", "ipxact:busDefinitions", "ipxact:abstractionDefinitions", "ipxact:components",
            "ipxact:abstractors", "ipxact:designs", "ipxact:designConfigurations", "ipxact:generatorChains",
            "ipxact:vendorExtensions"}));
    QCOMPARE(DocumentText::childElementNames(DocumentText::firstElement(written, "ipxact:ipxactFile")),
        QStringList({"ipxact:vlnv", "ipxact:name", "ipxact:description", "ipxact:vendorExtensions"}));
    // Index 1 picks the second entry of the first group, which has no description or extensions.
    // Missing optional parts must leave no empty elements behind.
    QCOMPARE(DocumentText::childElementNames(DocumentText::firstElement(written, "ipxact:ipxactFile", 1)),
        QStringList({"ipxact:vlnv", "ipxact:name"}));
    verifySchemaValid(firstText);
}

void tst_CatalogWriter::catalogWithoutEntriesHasTheFrameOnly()
{
    QSharedPointer<Catalog> catalog(new Catalog(VLNV(VLNV::CATALOG, "v", "l", "n", "1")));
    QSharedPointer<Parameter> parameter(new Parameter());
    parameter->setName("p");
    parameter->setValue("1");
    catalog->getParameters()->append(parameter);
    // The parameter and the assertion are put into the model directly, past the reader, to show
    // that the writer leaves them out as well. No group element may appear for an empty list
    // either.
    catalog->getAssertions()->append(QSharedPointer<Assertion>(new Assertion()));
    const QByteArray text = write(catalog);
    QCOMPARE(DocumentText::childElementNames(DocumentText::parse(text).documentElement()),
        QStringList({"ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version"}));
    verifySchemaValid(text);
}

void tst_CatalogWriter::entryWithAnEmptyName()
{
    // Nothing is set on the catalog or its entry, so the text has empty values that a reader must
    // still accept. The schema check is left out here.
    QSharedPointer<Catalog> catalog(new Catalog());
    catalog->getComponents()->append(QSharedPointer<IpxactFile>(new IpxactFile()));
    const QByteArray text = write(catalog);
    // The empty parts are written as empty attributes, and the name as an empty element. An entry
    // dropped for lack of content would make the last check find 0 components.
    QVERIFY2(text.contains(R"(<ipxact:vlnv vendor="" library="" name="" version=""/>)"), text.constData());
    QVERIFY(text.contains("<ipxact:name></ipxact:name>"));
    QCOMPARE(read(text)->getComponents()->size(), 1);
}

void tst_CatalogWriter::standardSample()
{
    const QString path = SchemaCheck::findSample("SampleCatalog.xml");
    if (path.isEmpty())
    {
        QSKIP("the standard's samples are not available");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    const QSharedPointer<Catalog> sample = read(file.readAll());
    // Guards the comparison below: two empty catalogs would also show no differences.
    QVERIFY(sample->getBusDefinitions()->size() >= 2);
    const QByteArray text = write(sample);
    QCOMPARE(DefinitionComparison::differences(*sample, *read(text)), QStringList());
    verifySchemaValid(text);
}

QTEST_GUILESS_MAIN(tst_CatalogWriter)

#include "tst_CatalogWriter.moc"
