/*
 * Parses catalog documents and checks which file entries CatalogReader puts into which group of
 * the Catalog. The first test covers the eight groups with one generated entry each, the second
 * covers nested entries and a repeated group, and the last covers missing parts and text that is
 * not XML. Each test builds its own reader and document.
 */
#include <docmodel/definitions/CatalogReader.h>

#include "DocumentText.h"

#include <QtTest>

class tst_CatalogReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryGroup();
    void entriesAtAnyDepth();
    void missingPartsGiveEmptyValues();
};

void tst_CatalogReader::readsEveryGroup()
{
    QByteArray groups;
    // Each name serves as group element, VLNV name and file name, so designs holds an entry named
    // designs with the file designs.xml. An entry that lands in the wrong group then shows up as a
    // wrong name.
    const QStringList names{"catalogs", "busDefinitions", "abstractionDefinitions", "components", "abstractors",
        "designs", "designConfigurations", "generatorChains"};
    for (const QString& name : names)
    {
        groups += "<ipxact:" + name.toUtf8() + R"(><ipxact:ipxactFile>
            <ipxact:vlnv vendor="v" library="l" name=")" + name.toUtf8() + R"(" version="1"/>
            <ipxact:name>)" + name.toUtf8() + R"(.xml</ipxact:name></ipxact:ipxactFile></ipxact:)" + name.toUtf8() + ">";
    }

    CatalogReader reader;
    const QSharedPointer<Catalog> catalog = reader.createCatalogFrom(DocumentText::parse(
        R"(<ipxact:catalog xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library><ipxact:name>n</ipxact:name>
  <ipxact:version>1</ipxact:version><ipxact:description>listed</ipxact:description>)" + groups +
        "</ipxact:catalog>"));

    QCOMPARE(catalog->getVlnv().getType(), VLNV::CATALOG);
    QCOMPARE(catalog->getDescription(), QString("listed"));
    // The lists must stand in the same order as names, because the loop below pairs them by index.
    const QList<Catalog::FileList> lists{catalog->getCatalogs(), catalog->getBusDefinitions(),
        catalog->getAbstractionDefinitions(), catalog->getComponents(), catalog->getAbstractors(),
        catalog->getDesigns(), catalog->getDesignConfigurations(), catalog->getGeneratorChains()};
    for (int i = 0; i < names.size(); ++i)
    {
        // The size is checked first because QCOMPARE leaves the test on a mismatch, so first() is
        // not called on an empty list.
        QCOMPARE(lists.at(i)->size(), 1);
        const QSharedPointer<IpxactFile> file = lists.at(i)->first();
        QCOMPARE(file->getVlnv().getName(), names.at(i));
        // Entries get the type CATALOG whatever their group; one listed under components is not
        // typed as a component.
        QCOMPARE(file->getVlnv().getType(), VLNV::CATALOG);
        QCOMPARE(file->getName(), names.at(i) + ".xml");
    }
}

void tst_CatalogReader::entriesAtAnyDepth()
{
    CatalogReader reader;
    // The entry inside x:folder is found although it is not a direct child of the group. The
    // second components element is ignored, since the first one with that name is the one read.
    const QSharedPointer<Catalog> catalog = reader.createCatalogFrom(DocumentText::parse(R"(<ipxact:catalog>
  <ipxact:components>
    <ipxact:ipxactFile><ipxact:name>first.xml</ipxact:name></ipxact:ipxactFile>
    <x:folder><ipxact:ipxactFile><ipxact:name>nested.xml</ipxact:name></ipxact:ipxactFile></x:folder>
  </ipxact:components>
  <ipxact:components><ipxact:ipxactFile><ipxact:name>ignored.xml</ipxact:name></ipxact:ipxactFile></ipxact:components>
</ipxact:catalog>)"));

    QCOMPARE(catalog->getDependentFiles(), QStringList({"first.xml", "nested.xml"}));
}

void tst_CatalogReader::missingPartsGiveEmptyValues()
{
    CatalogReader reader;
    const QSharedPointer<Catalog> catalog = reader.createCatalogFrom(DocumentText::parse(R"(<ipxact:catalog>
  <ipxact:designs><ipxact:ipxactFile><ipxact:vlnv vendor="v"/></ipxact:ipxactFile></ipxact:designs>
  <ipxact:abstractors/>
</ipxact:catalog>)"));

    const QSharedPointer<IpxactFile> file = catalog->getDesigns()->first();
    // Missing attributes become empty parts, which leaves the vendor followed by three colons.
    QCOMPARE(file->getVlnv().toString(), QString("v:::"));
    QVERIFY(file->getName().isEmpty());
    QVERIFY(file->getDescription().isEmpty());
    QVERIFY(file->getVendorExtensions()->isEmpty());
    QVERIFY(catalog->getAbstractors()->isEmpty());

    // Text that is not XML still has to give a catalog without entries, not a null pointer.
    const QSharedPointer<Catalog> broken = reader.createCatalogFrom(DocumentText::parse("garbage"));
    QVERIFY(broken);
    QVERIFY(broken->getDependentFiles().isEmpty());
}

QTEST_GUILESS_MAIN(tst_CatalogReader)

#include "tst_CatalogReader.moc"
