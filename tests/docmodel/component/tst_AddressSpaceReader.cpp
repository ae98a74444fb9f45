/*
 * Reads address spaces from XML, writes them back and compares the two, so reader and writer are
 * tested as a pair. One slot checks the values read from the fixture file directly; the others
 * push XML through readSpaces and writeSpaces. Comparisons with the input use canonical XML, while
 * a second pass over the written bytes must reproduce them exactly. The helpers are static and the
 * class has no data members, so the tests pass no state to each other.
 */
#include "MemoryTestXml.h"
#include "SchemaCheck.h"

#include <docmodel/component/AddressSpaceReader.h>
#include <docmodel/component/AddressSpaceWriter.h>

#include <QFile>
#include <QtTest>

class tst_AddressSpaceReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryPart();
    void ownFixtureComesBackUnchanged();
    void sampleComponentComesBackUnchanged();

    void writtenBack_data();
    void writtenBack();

private:
    // Visits direct children in document order with one reader. A null or childless element ends
    // the loop at once and gives an empty list.
    static QList<QSharedPointer<AddressSpace>> readSpaces(const QDomElement& spacesElement)
    {
        QList<QSharedPointer<AddressSpace>> spaces;
        AddressSpaceReader reader;
        for (QDomElement space = spacesElement.firstChildElement("ipxact:addressSpace"); !space.isNull();
             space = space.nextSiblingElement("ipxact:addressSpace"))
        {
            spaces.append(reader.createAddressSpaceFrom(space));
        }
        return spaces;
    }

    // The parsed document is a temporary that lives until the whole return expression is done, so
    // the tree exists throughout the inner read.
    static QList<QSharedPointer<AddressSpace>> readSpaces(const QByteArray& content)
    {
        return readSpaces(MemoryTestXml::parse(content).documentElement());
    }

    static QByteArray writeSpaces(const QList<QSharedPointer<AddressSpace>>& spaces)
    {
        // A fresh writer for each space keeps writer state from carrying over to the next one.
        return MemoryTestXml::write("ipxact:addressSpaces", [&](QXmlStreamWriter& writer)
        {
            for (const QSharedPointer<AddressSpace>& space : spaces)
                AddressSpaceWriter().writeAddressSpace(writer, space);
        });
    }

    static QByteArray fixture()
    {
        QFile file(QFINDTESTDATA("data/addressSpaces.xml"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static void checkRoundTrip(const QDomElement& spacesElement)
    {
        // The source may be formatted differently from the writer's output, so this comparison is
        // canonical. The next one is byte for byte, as both sides come from the writer.
        const QByteArray written = writeSpaces(readSpaces(spacesElement));
        QCOMPARE(MemoryTestXml::canonicalContent(MemoryTestXml::parse(written).documentElement()),
                 MemoryTestXml::canonicalContent(spacesElement));
        QCOMPARE(writeSpaces(readSpaces(written)), written);

        // Without the schema this step is passed over and the round trip alone decides.
        if (SchemaCheck::isAvailable())
        {
            QString report;
            QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
        }
    }
};

void tst_AddressSpaceReader::readsEveryPart()
{
    const QSharedPointer<AddressSpace> space = readSpaces(fixture()).first();
    QCOMPARE(space->name(), QString("cpuSpace"));
    QCOMPARE(space->getIsPresent(), QString("1"));
    // Expressions stay as the text in the file: 'h10000 is not turned into 65536.
    QCOMPARE(space->getRange(), QString("'h10000"));
    QCOMPARE(space->getWidth(), QString("32"));
    QCOMPARE(space->getAddressUnitBits(), QString("8"));
    QCOMPARE(space->getParameters()->size(), 1);
    QCOMPARE(space->getVendorExtensions()->size(), 1);
    QVERIFY(!space->getRetainedElements().isEmpty());

    QCOMPARE(space->getSegments()->size(), 2);
    const QSharedPointer<Segment> code = space->getSegments()->first();
    QCOMPARE(code->getAddressOffset(), QString("0"));
    // The parentheses around the map keep its commas from splitting the macro's arguments.
    QCOMPARE(code->getOffsetAttributes(), (QMap<QString, QString>{{"minimum", "0"}, {"maximum", "16"}}));
    QCOMPARE(code->getRange(), QString("'h8000"));
    QCOMPARE(code->getRangeAttributes(), (QMap<QString, QString>{{"minimum", "1"}}));

    // A failed QVERIFY leaves the slot, so the lines below never dereference a missing map.
    QVERIFY(space->hasLocalMemoryMap());
    QCOMPARE(space->getLocalMemoryMap()->name(), QString("local"));
    QCOMPARE(space->getLocalMemoryMap()->getMemoryBlocks()->size(), 1);
}

void tst_AddressSpaceReader::ownFixtureComesBackUnchanged()
{
    checkRoundTrip(MemoryTestXml::parse(fixture()).documentElement());
}

void tst_AddressSpaceReader::sampleComponentComesBackUnchanged()
{
    const QString path = SchemaCheck::findSample("SampleComponent.xml");
    if (path.isEmpty())
        QSKIP("The standard's sample component is not available");

    QDomDocument document;
    QVERIFY(XmlParser::parseFile(path, document));
    const QDomElement spaces = document.documentElement().firstChildElement("ipxact:addressSpaces");
    // A null element would be read as zero spaces, and the sample's content would go unchecked.
    QVERIFY(!spaces.isNull());
    checkRoundTrip(spaces);
}

void tst_AddressSpaceReader::writtenBack_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    auto space = [](const QByteArray& content) { return "<ipxact:addressSpace><ipxact:name>s</ipxact:name>" + content + "</ipxact:addressSpace>"; };
    const QByteArray image = "<ipxact:executableImage imageId=\"i\"><ipxact:name>image</ipxact:name></ipxact:executableImage>";

    // Empty content still yields both elements, empty.
    QTest::newRow("range and width written even when missing")
        << space("") << space("<ipxact:range/><ipxact:width/>");
    // The offset has an attribute but no text, so the element goes and minimum="1" goes with it;
    // the range 4 stays.
    QTest::newRow("a segment without offset writes no offset nor its attributes")
        << space("<ipxact:segments><ipxact:segment><ipxact:name>g</ipxact:name><ipxact:addressOffset minimum=\"1\"/><ipxact:range>4</ipxact:range></ipxact:segment></ipxact:segments>")
        << space("<ipxact:range/><ipxact:width/><ipxact:segments><ipxact:segment><ipxact:name>g</ipxact:name><ipxact:range>4</ipxact:range></ipxact:segment></ipxact:segments>");
    // The wrapping other:group is not written back: "deep" ends up directly under the segments,
    // and "outside" is lost.
    QTest::newRow("segments nested deeper inside segments are read, others not")
        << space("<ipxact:segments><other:group><ipxact:segment><ipxact:name>deep</ipxact:name></ipxact:segment></other:group></ipxact:segments>"
                 "<other:elsewhere><ipxact:segment><ipxact:name>outside</ipxact:name></ipxact:segment></other:elsewhere>")
        << space("<ipxact:range/><ipxact:width/><ipxact:segments><ipxact:segment><ipxact:name>deep</ipxact:name></ipxact:segment></ipxact:segments>");
    // With no address unit bits here, the image directly follows the width.
    QTest::newRow("an executable image goes after the address unit bits")
        << space("<ipxact:range>4</ipxact:range><ipxact:width>8</ipxact:width>" + image)
        << space("<ipxact:range>4</ipxact:range><ipxact:width>8</ipxact:width>" + image);
    // Of the map's four children just the name l survives.
    QTest::newRow("a local memory map drops what only memory maps have")
        << space("<ipxact:localMemoryMap><ipxact:name>l</ipxact:name><ipxact:memoryRemap state=\"s\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap>"
                 "<ipxact:addressUnitBits>8</ipxact:addressUnitBits><ipxact:vendorExtensions><other:x/></ipxact:vendorExtensions></ipxact:localMemoryMap>")
        << space("<ipxact:range/><ipxact:width/><ipxact:localMemoryMap><ipxact:name>l</ipxact:name></ipxact:localMemoryMap>");
}

void tst_AddressSpaceReader::writtenBack()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    const QByteArray written = writeSpaces(readSpaces(MemoryTestXml::document("ipxact:addressSpaces", input)));
    QCOMPARE(MemoryTestXml::canonical(written),
             MemoryTestXml::canonical(MemoryTestXml::document("ipxact:addressSpaces", expected)));
    // What the first pass adds or drops must be settled after it: an added empty range has to read
    // back and be written the same way.
    QCOMPARE(writeSpaces(readSpaces(written)), written);
}

// The guiless main needs no display. The moc file is included because the Q_OBJECT class is
// defined in this source file.
QTEST_GUILESS_MAIN(tst_AddressSpaceReader)
#include "tst_AddressSpaceReader.moc"
