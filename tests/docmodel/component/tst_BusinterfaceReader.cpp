/*
 * Feeds small XML fragments to BusinterfaceReader and checks the model objects that come out,
 * without writing anything back. The helpers wrap a fragment in a bus interface, or in the chain
 * of elements around a port map, so a test states just the part it is about. The tests fix the
 * reader's tolerance for missing and malformed parts, its choice among several mode elements, its
 * reading of flags and enumerated words, and its treatment of names. The remaining ones go through
 * the records for master, slave and mirrored slave, port maps, references and vendor extensions.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/BusinterfaceReader.h>
#include <docmodel/component/MasterInterface.h>
#include <docmodel/component/MirroredSlaveInterface.h>
#include <docmodel/component/PortMap.h>
#include <docmodel/component/SlaveInterface.h>

#include <QDomDocument>
#include <QtTest>

// The test data tables store the mode in a QVariant, which requires the type to be known to the
// meta-type system. The macro has to stand at global scope and before the first addColumn or
// QFETCH of the type.
Q_DECLARE_METATYPE(General::InterfaceMode)

namespace
{
// The fragments declare no namespaces. Elements are recognised by their prefixed tag name as
// written, so the ipxact prefix in the test data is significant.
QSharedPointer<BusInterface> read(const QString& content)
{
    QDomDocument document;
    XmlParser::parse(content.toUtf8(), document);
    BusinterfaceReader reader;
    return reader.createbusinterfaceFrom(document.documentElement());
}

// The content follows the name directly and need not be valid against the schema, which lets tests
// leave out the bus type or give elements in an unusual order.
QString busInterfaceWith(const QString& content)
{
    return QStringLiteral("<ipxact:busInterface><ipxact:name>bus</ipxact:name>%1</ipxact:busInterface>").arg(content);
}

// The caller passes the whole portMap element, including its own tag, so that it can set
// attributes on it.
QSharedPointer<PortMap> firstPortMap(const QString& portMap)
{
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        QStringLiteral("<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:portMaps>%1</ipxact:portMaps>"
                       "</ipxact:abstractionType></ipxact:abstractionTypes>").arg(portMap)));
    // Taking the first entry requires that the fragment holds at least one portMap element; an
    // empty list has no first item. The abstraction type here names no view and has no reference,
    // and its port maps are still found.
    return busInterface->getPortMaps()->first();
}
}

class tst_BusinterfaceReader : public QObject
{
    Q_OBJECT

private slots:
    void readsAnyElement_data();
    void readsAnyElement();

    void modeElementByFixedOrder_data();
    void modeElementByFixedOrder();

    void booleans_data();
    void booleans();

    void bitSteeringAndEndianness_data();
    void bitSteeringAndEndianness();

    void monitorMode_data();
    void monitorMode();

    void referencesAreNormalised();
    void masterAddressSpaceReference_data();
    void masterAddressSpaceReference();
    void slaveRecord();
    void mirroredSlaveRecord();
    void portMapContent();
    void abstractionReferenceAndBusTypeKeepTheirValues();
    void vendorExtensions();
};

// The rows leave out or spoil what the reader looks for. The only demand is that an object comes
// back, so a new tolerance case needs no expected values.
void tst_BusinterfaceReader::readsAnyElement_data()
{
    QTest::addColumn<QString>("content");

    QTest::newRow("empty element") << "<ipxact:busInterface/>";
    // The tag name of the element passed in is not checked; a port is read as if it were a bus
    // interface.
    QTest::newRow("other element") << "<ipxact:port><ipxact:name>p</ipxact:name></ipxact:port>";
    QTest::newRow("empty mode elements") << busInterfaceWith("<ipxact:master/><ipxact:monitor/>");
    QTest::newRow("port map without ports") << busInterfaceWith(
        "<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:portMaps><ipxact:portMap/></ipxact:portMaps>"
        "</ipxact:abstractionType></ipxact:abstractionTypes>");
    // Neither a letter nor an empty text is a number, and neither may stop the reading.
    QTest::newRow("non-numeric position") << busInterfaceWith(
        "<ipxact:vendorExtensions><corvena:position x=\"a\" y=\"\"/></ipxact:vendorExtensions>");
    // The part select exists but has neither indices nor range, so the reader must cope with both
    // missing at once.
    QTest::newRow("part select without range") << busInterfaceWith(
        "<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:portMaps><ipxact:portMap><ipxact:physicalPort>"
        "<ipxact:partSelect/></ipxact:physicalPort></ipxact:portMap></ipxact:portMaps></ipxact:abstractionType>"
        "</ipxact:abstractionTypes>");
}

void tst_BusinterfaceReader::readsAnyElement()
{
    QFETCH(QString, content);
    QVERIFY(read(content));

    BusinterfaceReader reader;
    // A null node is what a failed lookup in a DOM gives, and it too yields an object instead of a
    // null pointer.
    QVERIFY(reader.createbusinterfaceFrom(QDomNode()));
}

void tst_BusinterfaceReader::modeElementByFixedOrder_data()
{
    QTest::addColumn<QString>("modeElements");
    QTest::addColumn<General::InterfaceMode>("mode");

    // INTERFACE_MODE_COUNT, the value after the real modes, serves as the mark for no mode.
    QTest::newRow("none") << "" << General::INTERFACE_MODE_COUNT;
    // The slave comes first in the text and master still wins, so the reader goes by its own fixed
    // order of modes and not by position in the document.
    QTest::newRow("master after slave") << "<ipxact:slave/><ipxact:master/>" << General::MASTER;
    // The same holds at the other end: a monitor gives way to a mirrored slave even when it comes
    // first.
    QTest::newRow("mirrored slave after monitor") << "<ipxact:monitor interfaceMode=\"master\"/><ipxact:mirroredSlave/>"
                                                  << General::MIRROREDSLAVE;
    QTest::newRow("system") << "<ipxact:system><ipxact:group>g</ipxact:group></ipxact:system>" << General::SYSTEM;
    QTest::newRow("mirrored master") << "<ipxact:mirroredMaster/>" << General::MIRROREDMASTER;
    QTest::newRow("mirrored system") << "<ipxact:mirroredSystem><ipxact:group>g</ipxact:group></ipxact:mirroredSystem>"
                                     << General::MIRROREDSYSTEM;
    QTest::newRow("monitor") << "<ipxact:monitor interfaceMode=\"slave\"/>" << General::MONITOR;
    // The local name alone is not enough; master under a different prefix leaves the interface
    // without a mode.
    QTest::newRow("other prefix is no mode") << "<spirit:master/>" << General::INTERFACE_MODE_COUNT;
}

void tst_BusinterfaceReader::modeElementByFixedOrder()
{
    QFETCH(QString, modeElements);
    QFETCH(General::InterfaceMode, mode);

    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(modeElements));
    QCOMPARE(busInterface->getInterfaceMode(), mode);
    // The rows for both system modes use the group g, and any row added for them must do the same.
    if (mode == General::SYSTEM || mode == General::MIRROREDSYSTEM) {
        QCOMPARE(busInterface->getSystem(), QStringLiteral("g"));
    }
    // Even without a mode element there is a master record, so code that asks for it gets an
    // object. The mode, not the presence of this record, tells whether the interface is a master.
    if (mode == General::INTERFACE_MODE_COUNT) {
        QVERIFY(busInterface->getMaster());
    }
}

// The value column holds text instead of a bool because there are three outcomes: true, false and,
// for an absent element, empty.
void tst_BusinterfaceReader::booleans_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("value");

    QTest::newRow("true") << "<ipxact:connectionRequired>true</ipxact:connectionRequired>" << "true";
    QTest::newRow("1") << "<ipxact:connectionRequired>1</ipxact:connectionRequired>" << "true";
    QTest::newRow("0") << "<ipxact:connectionRequired>0</ipxact:connectionRequired>" << "false";
    // The comparison respects case, so True is not the word true and ends up as false.
    QTest::newRow("capital True") << "<ipxact:connectionRequired>True</ipxact:connectionRequired>" << "false";
    // Blanks around the word are cut before comparing, but a blank inside it, as in the next row,
    // makes it a different word.
    QTest::newRow("blanks around the word") << "<ipxact:connectionRequired> true </ipxact:connectionRequired>" << "true";
    QTest::newRow("a blank inside the word") << "<ipxact:connectionRequired>tr ue</ipxact:connectionRequired>" << "false";
    // An element that is present but empty counts as false. Only a missing element, in the row
    // after this one, leaves the value unset.
    QTest::newRow("empty") << "<ipxact:connectionRequired/>" << "false";
    QTest::newRow("absent") << "" << "";
}

void tst_BusinterfaceReader::booleans()
{
    QFETCH(QString, text);
    QFETCH(QString, value);

    QCOMPARE(read(busInterfaceWith(text))->getConnectionRequired(), value);

    // The flags of port maps read the same words.
    QString portMapFlags = text;
    // Renaming changes both the start and the end tag, so the same row can be used for a port map.
    // The absent row contains no tag and gives an empty portMap.
    portMapFlags.replace(QStringLiteral("connectionRequired"), QStringLiteral("isInformative"));
    // The flag is turned into text so that unset, which reads as an empty string, can be told from
    // false.
    QCOMPARE(firstPortMap(QStringLiteral("<ipxact:portMap>%1</ipxact:portMap>").arg(portMapFlags))
                 ->getIsInformative().toString(), value);
}

// The enumerators are stored as int, which spares declaring them as meta-types. The last column
// counts the attributes found on the bitSteering element.
void tst_BusinterfaceReader::bitSteeringAndEndianness_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<int>("bitSteering");
    QTest::addColumn<int>("endianness");
    QTest::addColumn<int>("bitSteeringAttributes");

    QTest::newRow("on, little") << "<ipxact:bitSteering>on</ipxact:bitSteering><ipxact:endianness>little</ipxact:endianness>"
                                << int(BusInterface::BITSTEERING_ON) << int(BusInterface::LITTLE) << 0;
    QTest::newRow("off, big") << "<ipxact:bitSteering a=\"1\">off</ipxact:bitSteering><ipxact:endianness>big</ipxact:endianness>"
                              << int(BusInterface::BITSTEERING_OFF) << int(BusInterface::BIG) << 1;
    // On and Little differ from the known words only in case and are therefore unspecified. The
    // attributes are read regardless of whether the text was understood, hence the count of 2.
    QTest::newRow("unknown texts keep attributes") << "<ipxact:bitSteering a=\"1\" b=\"2\">On</ipxact:bitSteering>"
                                                      "<ipxact:endianness>Little</ipxact:endianness>"
                                                   << int(BusInterface::BITSTEERING_UNSPECIFIED)
                                                   << int(BusInterface::ENDIANNESS_UNSPECIFIED) << 2;
    QTest::newRow("absent") << "" << int(BusInterface::BITSTEERING_UNSPECIFIED)
                            << int(BusInterface::ENDIANNESS_UNSPECIFIED) << 0;
}

void tst_BusinterfaceReader::bitSteeringAndEndianness()
{
    QFETCH(QString, content);
    QFETCH(int, bitSteering);
    QFETCH(int, endianness);
    QFETCH(int, bitSteeringAttributes);

    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(content));
    QCOMPARE(int(busInterface->getBitSteering()), bitSteering);
    QCOMPARE(int(busInterface->getEndianness()), endianness);
    QCOMPARE(busInterface->getBitSteeringAttributes().size(), bitSteeringAttributes);
}

void tst_BusinterfaceReader::monitorMode_data()
{
    QTest::addColumn<QString>("attribute");
    QTest::addColumn<General::InterfaceMode>("watched");

    // Unlike the flags and the bit steering words, the mode name is matched without regard to
    // case.
    QTest::newRow("slave in capitals") << "SLAVE" << General::SLAVE;
    QTest::newRow("blanks around") << "  mirroredMaster " << General::MIRROREDMASTER;
    // The watched mode falls back to MONITOR when the attribute names no usable mode. The word
    // undefined gets the same treatment as the unknown word in the next row.
    QTest::newRow("undefined") << "undefined" << General::MONITOR;
    QTest::newRow("no mode name") << "watcher" << General::MONITOR;
}

void tst_BusinterfaceReader::monitorMode()
{
    QFETCH(QString, attribute);
    QFETCH(General::InterfaceMode, watched);

    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        QStringLiteral("<ipxact:monitor interfaceMode=\"%1\"><ipxact:group> g </ipxact:group></ipxact:monitor>")
            .arg(attribute)));
    // This is the mode being watched, taken from the attribute. The mode of the bus interface
    // itself is MONITOR in each of these rows.
    QCOMPARE(busInterface->getMonitor()->interfaceMode, watched);
    // The monitor's group is kept as written, blanks included, in contrast to the group of a file
    // set reference, which is normalised.
    QCOMPARE(busInterface->getMonitor()->group, QStringLiteral(" g "));
}

// Puts blanks into five kinds of name at once: view reference, logical and physical port, master
// reference and file set group.
void tst_BusinterfaceReader::referencesAreNormalised()
{
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        "<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:viewRef> rtl  view </ipxact:viewRef>"
        "<ipxact:portMaps><ipxact:portMap><ipxact:logicalPort><ipxact:name> my  port </ipxact:name></ipxact:logicalPort>"
        "<ipxact:physicalPort><ipxact:name>\tphys </ipxact:name></ipxact:physicalPort></ipxact:portMap>"
        "</ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes>"
        "<ipxact:slave><ipxact:transparentBridge masterRef=\" to  master\"/>"
        "<ipxact:fileSetRefGroup><ipxact:group> a group</ipxact:group></ipxact:fileSetRefGroup></ipxact:slave>"));

    // The text has one blank in front, two in the middle and one at the end. The outer ones go and
    // the middle pair becomes a single underscore, giving rtl_view.
    QCOMPARE(busInterface->getAbstractionTypes()->first()->getViewRef(), QStringLiteral("rtl_view"));
    QCOMPARE(busInterface->getLogicalPortNames(), QStringList({ "my_port" }));
    // A tab counts as a blank like any other and is cut from the front.
    QCOMPARE(busInterface->getPhysicalPortNames(), QStringList({ "phys" }));
    QCOMPARE(busInterface->getSlave()->getMasterReferences(), QStringList({ "to_master" }));
    QCOMPARE(busInterface->getSlave()->getFileSetRefGroup()->first()->group, QStringLiteral("a_group"));
}

void tst_BusinterfaceReader::masterAddressSpaceReference_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<QString>("reference");

    QTest::newRow("plain attribute") << "addressSpaceRef=\"cpu space\"" << "cpu_space";
    QTest::newRow("prefixed attribute") << "ipxact:addressSpaceRef=\"cpu\"" << "cpu";
    // The plain attribute wins although the prefixed one is written first, so precedence does not
    // depend on attribute order.
    QTest::newRow("plain before prefixed") << "ipxact:addressSpaceRef=\"b\" addressSpaceRef=\"a\"" << "a";
    // Without a reference the presence, base address and prompt are still read, as the checks
    // shared by the rows show.
    QTest::newRow("none") << "" << "";
}

void tst_BusinterfaceReader::masterAddressSpaceReference()
{
    QFETCH(QString, attributes);
    QFETCH(QString, reference);

    // The rows vary only the attributes of addressSpaceRef; its children stay the same throughout.
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(QStringLiteral(
        "<ipxact:master><ipxact:addressSpaceRef %1><ipxact:isPresent>1</ipxact:isPresent>"
        "<ipxact:baseAddress ipxact:prompt=\"Base:\" other=\"o\">'h1000 + 4</ipxact:baseAddress>"
        "</ipxact:addressSpaceRef></ipxact:master>").arg(attributes)));

    QSharedPointer<MasterInterface> master = busInterface->getMaster();
    QCOMPARE(master->getAddressSpaceRef(), reference);
    QCOMPARE(master->getIsPresent(), QStringLiteral("1"));
    // The expression is stored as text and not evaluated, so 'h1000 + 4 does not become a number.
    QCOMPARE(master->getBaseAddress(), QStringLiteral("'h1000 + 4"));
    QCOMPARE(master->getPrompt(), QStringLiteral("Base:"));
    // The prompt counts among the attributes together with other, which makes two, although it
    // also has a getter of its own. Code that writes both has to avoid repeating it.
    QCOMPARE(master->getBaseAttributes().size(), 2);
}

void tst_BusinterfaceReader::slaveRecord()
{
    // The second bridge has no presence element, and the second file set reference has one, so
    // both optional parts are tried with and without.
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        "<ipxact:slave><ipxact:memoryMapRef memoryMapRef=\"map\"/>"
        "<ipxact:transparentBridge masterRef=\"m1\"><ipxact:isPresent>p</ipxact:isPresent></ipxact:transparentBridge>"
        "<ipxact:transparentBridge masterRef=\"m2\"/>"
        "<ipxact:fileSetRefGroup><ipxact:group>g</ipxact:group>"
        "<ipxact:fileSetRef><ipxact:localName>fs1</ipxact:localName></ipxact:fileSetRef>"
        "<ipxact:fileSetRef><ipxact:localName>fs2</ipxact:localName><ipxact:isPresent>1</ipxact:isPresent>"
        "</ipxact:fileSetRef></ipxact:fileSetRefGroup></ipxact:slave>"));

    QSharedPointer<SlaveInterface> slave = busInterface->getSlave();
    QCOMPARE(slave->getMemoryMapRef(), QStringLiteral("map"));
    // The order is that of the document.
    QCOMPARE(slave->getMasterReferences(), QStringList({ "m1", "m2" }));
    QCOMPARE(slave->getBridges()->first()->isPresent, QStringLiteral("p"));
    QCOMPARE(slave->getFileSetRefGroup()->size(), 1);
    // Each file set reference is reduced to its local name; the presence given for fs2 does not
    // show up as an entry.
    QCOMPARE(slave->getFileSetRefGroup()->first()->fileSetRefs, QStringList({ "fs1", "fs2" }));
}

void tst_BusinterfaceReader::mirroredSlaveRecord()
{
    // The second address has no state and no attributes, and must still be counted.
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        "<ipxact:mirroredSlave><ipxact:baseAddresses>"
        "<ipxact:remapAddress state=\"boot\" z=\"1\">0x1000</ipxact:remapAddress>"
        "<ipxact:remapAddress>0x2000</ipxact:remapAddress>"
        "<ipxact:range>4096</ipxact:range></ipxact:baseAddresses></ipxact:mirroredSlave>"));

    QSharedPointer<MirroredSlaveInterface> mirroredSlave = busInterface->getMirroredSlave();
    QCOMPARE(mirroredSlave->getRange(), QStringLiteral("4096"));
    // The range is a sibling of the remap addresses but not one of them, so the count is 2 and not
    // 3.
    QCOMPARE(mirroredSlave->getRemapAddresses()->size(), 2);
    QSharedPointer<MirroredSlaveInterface::RemapAddress> first = mirroredSlave->getRemapAddresses()->first();
    QCOMPARE(first->remapAddress, QStringLiteral("0x1000"));
    QCOMPARE(first->state, QStringLiteral("boot"));
    // The state has its own field and is left out of the map, which holds only z. The prompt of a
    // master's base address is handled the other way and stays in its map.
    QCOMPARE(first->remapAttributes, (QMap<QString, QString>{ { "z", "1" } }));
}

void tst_BusinterfaceReader::portMapContent()
{
    // The range stands before the indices in the part select, to show that the reader finds each
    // by name and not by position.
    QSharedPointer<PortMap> full = firstPortMap(
        "<ipxact:portMap invert=\"1\"><ipxact:isPresent/><ipxact:logicalPort><ipxact:name>D</ipxact:name>"
        "<ipxact:range><ipxact:left>7</ipxact:left><ipxact:right>0</ipxact:right></ipxact:range></ipxact:logicalPort>"
        "<ipxact:physicalPort><ipxact:name>d</ipxact:name><ipxact:partSelect><ipxact:range><ipxact:left>8</ipxact:left>"
        "<ipxact:right>1</ipxact:right></ipxact:range><ipxact:indices><ipxact:index>2</ipxact:index>"
        "<ipxact:index>3</ipxact:index></ipxact:indices></ipxact:partSelect></ipxact:physicalPort>"
        "<ipxact:logicalTieOff>5</ipxact:logicalTieOff></ipxact:portMap>");
    // The attribute follows the same rule as the flag elements: 1 is read as true and reported as
    // the word.
    QCOMPARE(full->getInvert().toString(), QStringLiteral("true"));
    QCOMPARE(full->getLogicalPort()->range->getLeft(), QStringLiteral("7"));
    QCOMPARE(full->getLogicalPort()->range->getRight(), QStringLiteral("0"));
    QCOMPARE(full->getPhysicalPort()->partSelect->getLeftRange(), QStringLiteral("8"));
    QCOMPARE(full->getPhysicalPort()->partSelect->getRightRange(), QStringLiteral("1"));
    // The getter hands out a pointer to the list, so it is dereferenced to compare the contents.
    QCOMPARE(*full->getPhysicalPort()->partSelect->getIndices(), QStringList({ "2", "3" }));
    QCOMPARE(full->getLogicalTieOff(), QStringLiteral("5"));

    QSharedPointer<PortMap> bare = firstPortMap("<ipxact:portMap/>");
    // A logical port is created even if the element is missing, so its name can be asked for
    // without a null check. Its range and the physical port stay null, and code using those has to
    // test first.
    QVERIFY(bare->getLogicalPort());
    QVERIFY(bare->getLogicalPort()->name.isEmpty());
    QVERIFY(!bare->getLogicalPort()->range);
    QVERIFY(!bare->getPhysicalPort());
    // With no invert attribute the flag is unset, which is not the same as false.
    QCOMPARE(bare->getInvert().toString(), QString());
}

void tst_BusinterfaceReader::abstractionReferenceAndBusTypeKeepTheirValues()
{
    // The two references carry different configurable values, w with 8 and p with 1, so mixing
    // them up would be noticed. The second abstraction type is empty on purpose.
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        "<ipxact:busType vendor=\"v\" library=\"l\" name=\"bus\" version=\"1.0\">"
        "<ipxact:configurableElementValues><ipxact:configurableElementValue referenceId=\"w\">8"
        "</ipxact:configurableElementValue></ipxact:configurableElementValues></ipxact:busType>"
        "<ipxact:abstractionTypes><ipxact:abstractionType>"
        "<ipxact:abstractionRef vendor=\"v\" library=\"l\" name=\"rtl\" version=\"1.0\">"
        "<ipxact:configurableElementValues><ipxact:configurableElementValue referenceId=\"p\">1"
        "</ipxact:configurableElementValue></ipxact:configurableElementValues></ipxact:abstractionRef>"
        "</ipxact:abstractionType><ipxact:abstractionType/></ipxact:abstractionTypes>"));

    const ConfigurableVLNVReference busType = busInterface->getBusType();
    QCOMPARE(busType.toString(QStringLiteral(":")), QStringLiteral("v:l:bus:1.0"));
    // The XML does not say what kind of document a reference points to. The reader sets the type
    // by the element it came from: bus definition here, abstraction definition below.
    QCOMPARE(busType.getType(), VLNV::BUSDEFINITION);
    QCOMPARE(busType.getSingleConfigurableElementValue(QStringLiteral("w")), QStringLiteral("8"));

    QCOMPARE(busInterface->getAbstractionTypes()->size(), 2);
    QSharedPointer<ConfigurableVLNVReference> abstractionRef =
        busInterface->getAbstractionTypes()->first()->getAbstractionRef();
    QCOMPARE(abstractionRef->getType(), VLNV::ABSTRACTIONDEFINITION);
    QCOMPARE(abstractionRef->getSingleConfigurableElementValue(QStringLiteral("p")), QStringLiteral("1"));

    // An abstraction type without the element still gets an (empty) reference.
    QVERIFY(busInterface->getAbstractionTypes()->last()->getAbstractionRef());
    // The reference object has to exist, while its being empty is the sign that none was given.
    QVERIFY(busInterface->getAbstractionTypes()->last()->getAbstractionRef()->isEmpty());
}

void tst_BusinterfaceReader::vendorExtensions()
{
    // The position stands third, behind a foreign extension and another corvena one, so that both
    // sorting and filtering have an effect.
    QSharedPointer<BusInterface> busInterface = read(busInterfaceWith(
        "<ipxact:vendorExtensions><x:tool a=\"1\"/><corvena:portTags/><corvena:position x=\"12\" y=\"-3\"/>"
        "<y:other/></ipxact:vendorExtensions>"));

    // The position is available as the default position of the interface as well as in the
    // extension list.
    QCOMPARE(busInterface->getDefaultPos(), QPointF(12, -3));
    QStringList types;
    for (const QSharedPointer<VendorExtension>& extension : *busInterface->getVendorExtensions()) {
        types << extension->type();
    }
    // The position has moved to the front, portTags is gone, and the foreign extensions keep their
    // order among themselves.
    QCOMPARE(types, QStringList({ "corvena:position", "x:tool", "y:other" }));

    // The coordinate 0.5 is not a whole number and reads as 0, so the position is the origin. That
    // counts as having no position, and no extension is created for it.
    QSharedPointer<BusInterface> atOrigin = read(busInterfaceWith(
        "<ipxact:vendorExtensions><corvena:position x=\"0.5\" y=\"0\"/></ipxact:vendorExtensions>"));
    QVERIFY(atOrigin->getVendorExtensions()->isEmpty());
}

// The reader needs no display, so the test runs on a core application. The moc include after this
// line is needed because the class is declared in a source file.
QTEST_GUILESS_MAIN(tst_BusinterfaceReader)

#include "tst_BusinterfaceReader.moc"
