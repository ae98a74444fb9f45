/*
 * Checks that memory maps survive the way from XML to the model and back. Elements are read with
 * MemoryMapReader, written with MemoryMapWriter and compared in canonical form with what went in
 * or with what is expected to come out. The written bytes are then read and written a second time
 * and must not change any more. The tests use a fixture file, the sample component of the standard
 * if it can be found, and small snippets, each for one rule of the reader or writer. Content the
 * model has no type for must come back too, and null nodes must give usable empty elements.
 */
#include "MemoryTestXml.h"
#include "SchemaCheck.h"

#include <docmodel/component/AddressBlock.h>
#include <docmodel/component/AddressBlockReader.h>
#include <docmodel/component/FieldReader.h>
#include <docmodel/component/RegisterReader.h>
#include <docmodel/component/MemoryMapReader.h>
#include <docmodel/component/MemoryMapWriter.h>
#include <docmodel/component/Register.h>

#include <QFile>
#include <QtTest>

class tst_MemoryMapReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryPart();
    void ownFixtureComesBackUnchanged();
    void sampleComponentComesBackUnchanged();

    // Qt Test calls the slot with the _data suffix first and then runs writtenBack() once for each
    // row it added.
    void writtenBack_data();
    void writtenBack();

    void nullNodesGiveEmptyElements();

private:
    // Visits only the direct ipxact:memoryMap children, in document order, with one reader for all
    // of them. A null element has no children and gives an empty list.
    static QList<QSharedPointer<MemoryMap>> readMaps(const QDomElement& memoryMapsElement)
    {
        QList<QSharedPointer<MemoryMap>> maps;
        MemoryMapReader reader;
        for (QDomElement map = memoryMapsElement.firstChildElement("ipxact:memoryMap"); !map.isNull();
             map = map.nextSiblingElement("ipxact:memoryMap"))
        {
            maps.append(reader.createMemoryMapFrom(map));
        }
        return maps;
    }

    static QList<QSharedPointer<MemoryMap>> readMaps(const QByteArray& content)
    {
        return readMaps(MemoryTestXml::parse(content).documentElement());
    }

    // Puts the maps back under an ipxact:memoryMaps root, so that the result can be fed to
    // readMaps() again for the second pass.
    static QByteArray writeMaps(const QList<QSharedPointer<MemoryMap>>& maps)
    {
        return MemoryTestXml::write("ipxact:memoryMaps", [&](QXmlStreamWriter& writer)
        {
            for (const QSharedPointer<MemoryMap>& map : maps)
                MemoryMapWriter().writeMemoryMap(writer, map);
        });
    }

    // Gives empty bytes if the file cannot be found or opened.
    static QByteArray fixture()
    {
        QFile file(QFINDTESTDATA("data/memoryMaps.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Makes two comparisons: the first against the original in canonical form, the second byte for
    // byte between two written results, which shows that writing has settled after one pass. A
    // failing QCOMPARE returns from this helper only, not from the calling test, so callers have
    // it as their last statement.
    static void checkRoundTrip(const QDomElement& memoryMapsElement)
    {
        const QByteArray written = writeMaps(readMaps(memoryMapsElement));
        QCOMPARE(MemoryTestXml::canonicalContent(MemoryTestXml::parse(written).documentElement()),
                 MemoryTestXml::canonicalContent(memoryMapsElement));
        QCOMPARE(writeMaps(readMaps(written)), written);

        // Schema validation is an extra where it is available; without it the comparisons above
        // still count.
        if (SchemaCheck::isAvailable())
        {
            QString report;
            QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
        }
    }
};

void tst_MemoryMapReader::readsEveryPart()
{
    const QList<QSharedPointer<MemoryMap>> maps = readMaps(fixture());
    // The size is checked before first() and last(), which must not be called on an empty list.
    QCOMPARE(maps.size(), 2);

    const QSharedPointer<MemoryMap> map = maps.first();
    QCOMPARE(map->name(), QString("registers"));
    QCOMPARE(map->displayName(), QString("Register map"));
    QCOMPARE(map->getIsPresent(), QString("1"));
    QCOMPARE(map->getAddressUnitBits(), QString("8"));
    // The model holds "true" or "false" here. These are not the words used in the XML:
    // writtenBack_data() has a row where the text "true" is dropped.
    QCOMPARE(map->getShared(), QString("true"));
    QCOMPARE(map->getVendorExtensions()->size(), 1);
    QCOMPARE(maps.last()->getShared(), QString("false"));

    // The bank and the subspace map are no address blocks: they are kept, not modelled.
    QCOMPARE(map->getMemoryBlocks()->size(), 1);
    QVERIFY(!map->getRetainedElements().isEmpty());
    const QSharedPointer<AddressBlock> block = map->getMemoryBlocks()->first().dynamicCast<AddressBlock>();
    // A failed cast gives a null pointer, and this check ends the test before it is dereferenced.
    QVERIFY(block);
    QCOMPARE(block->getRegisterData()->size(), 3);
    // Attributes of the range and width elements are kept in maps of their own, beside the values.
    QCOMPARE(block->getRangeAttributes().value("maximum"), QString("4096"));
    QCOMPARE(block->getWidthAttributes().value("minimum"), QString("8"));

    QCOMPARE(map->getMemoryRemaps()->size(), 1);
    const QSharedPointer<MemoryRemap> remap = map->getMemoryRemaps()->first();
    QCOMPARE(remap->getRemapState(), QString("boot"));
    QCOMPARE(remap->name(), QString("bootLayout"));
    QCOMPARE(remap->getMemoryBlocks()->size(), 1);
    QVERIFY(!remap->getRetainedElements().isEmpty());
}

void tst_MemoryMapReader::ownFixtureComesBackUnchanged()
{
    checkRoundTrip(MemoryTestXml::parse(fixture()).documentElement());
}

void tst_MemoryMapReader::sampleComponentComesBackUnchanged()
{
    const QString path = SchemaCheck::findSample("SampleComponent.xml");
    // The sample is looked up at run time, so a missing file skips the test instead of failing it.
    if (path.isEmpty())
        QSKIP("The standard's sample component is not available");

    QDomDocument document;
    QVERIFY(XmlParser::parseFile(path, document));
    const QDomElement memoryMaps = document.documentElement().firstChildElement("ipxact:memoryMaps");
    QVERIFY(!memoryMaps.isNull());

    // The field with a default and a SOFT reset keeps both.
    const QSharedPointer<MemoryMap> map = readMaps(memoryMaps).first();
    // Relies on the first map of the sample starting with an address block whose first entry is a
    // register; neither cast is checked.
    const QSharedPointer<Register> basic = map->getMemoryBlocks()->first().dynamicCast<AddressBlock>()
                                               ->getRegisterData()->first().dynamicCast<Register>();
    QCOMPARE(basic->getFields()->first()->getResets()->size(), 2);

    checkRoundTrip(memoryMaps);
}

// Each row holds the content of the root element before and after one pass. Where both columns are
// equal, the content must be kept; where they differ, the row shows how the reader and writer
// normalise it.
void tst_MemoryMapReader::writtenBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray block = "<ipxact:addressBlock><ipxact:name>b</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>"
                             "<ipxact:range>4</ipxact:range><ipxact:width>8</ipxact:width></ipxact:addressBlock>";
    const QByteArray bank = "<ipxact:bank bankAlignment=\"serial\"><ipxact:name>k</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>" + block + "</ipxact:bank>";
    // Wraps the content in a map named m, so that a row spells out only what follows the name.
    auto map = [](const QByteArray& content) { return "<ipxact:memoryMap><ipxact:name>m</ipxact:name>" + content + "</ipxact:memoryMap>"; };

    QTest::newRow("an empty map writes only its name") << map("") << map("");
    // The state attribute is written even when it was absent from the input, with an empty value.
    QTest::newRow("a remap without state gets an empty one")
        << map("<ipxact:memoryRemap><ipxact:name>r</ipxact:name></ipxact:memoryRemap>")
        << map("<ipxact:memoryRemap state=\"\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap>");
    // Remaps are found below other elements as well. The wrapper is lost and the remap becomes a
    // direct child of the map.
    QTest::newRow("a remap nested deeper is still a remap of the map")
        << map("<other:wrapper><ipxact:memoryRemap state=\"s\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap></other:wrapper>")
        << map("<ipxact:memoryRemap state=\"s\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap>");
    // A word that is not recognised leaves shared unset, and an unset value is not written at all.
    // The next row shows that the match is case-sensitive.
    QTest::newRow("shared true is no word of the schema")
        << map("<ipxact:shared>true</ipxact:shared>") << map("");
    QTest::newRow("shared in capitals")
        << map("<ipxact:shared>YES</ipxact:shared>") << map("");
    // Banks are retained as XML, so their place among the modelled blocks has to be remembered;
    // this row and the next two cover a bank before, between and after them.
    QTest::newRow("a bank before the blocks stays there")
        << map(bank + block) << map(bank + block);
    QTest::newRow("a bank between blocks stays between them")
        << map(block + bank + block) << map(block + bank + block);
    // Remaps are written after the blocks and the elements retained among them. A bank that
    // followed a remap therefore ends up behind the last block and in front of the remap.
    QTest::newRow("a bank after the remaps moves to the blocks")
        << map(block + "<ipxact:memoryRemap state=\"s\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap>" + bank)
        << map(block + bank + "<ipxact:memoryRemap state=\"s\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap>");
    QTest::newRow("address unit bits, presence and names")
        << map("<ipxact:displayName>M</ipxact:displayName><ipxact:description>d</ipxact:description><ipxact:isPresent>1</ipxact:isPresent><ipxact:addressUnitBits>16</ipxact:addressUnitBits>")
        << map("<ipxact:displayName>M</ipxact:displayName><ipxact:description>d</ipxact:description><ipxact:isPresent>1</ipxact:isPresent><ipxact:addressUnitBits>16</ipxact:addressUnitBits>");
}

void tst_MemoryMapReader::writtenBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const QByteArray written = writeMaps(readMaps(MemoryTestXml::document("ipxact:memoryMaps", input)));
    QCOMPARE(MemoryTestXml::canonical(written),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:memoryMaps", expected)));
    // Reading the normalised output again must not alter it, even for rows whose input was changed
    // by the first pass.
    QCOMPARE(writeMaps(readMaps(written)), written);
}

// The readers return an object even for a null node, and its lists exist but are empty. The calls
// below use the results without a null check, so a null return would crash here.
void tst_MemoryMapReader::nullNodesGiveEmptyElements()
{
    const QSharedPointer<MemoryMap> map = MemoryMapReader().createMemoryMapFrom(QDomNode());
    QVERIFY(map);
    QCOMPARE(map->name(), QString());
    QVERIFY(map->getMemoryBlocks()->isEmpty());
    QVERIFY(map->getMemoryRemaps()->isEmpty());
    QVERIFY(AddressBlockReader().createAddressBlockFrom(QDomNode())->getRegisterData()->isEmpty());
    QVERIFY(RegisterReader().createRegisterfrom(QDomNode())->getFields()->isEmpty());
    QVERIFY(RegisterReader().createRegisterFileFrom(QDomNode())->getRegisterData()->isEmpty());
    QVERIFY(FieldReader().createFieldFrom(QDomNode())->getResets()->isEmpty());
}

QTEST_GUILESS_MAIN(tst_MemoryMapReader)
#include "tst_MemoryMapReader.moc"
