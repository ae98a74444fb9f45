/*
 * Checks how a ComInterface is written to XML, read back, given a COM type and validated. The
 * helpers written and read are thin wrappers over XmlFixture, and the element slot chains them:
 * write, compare with the exact text, read that text and write it again. The reading slot takes
 * input that needs a decision, such as an unknown direction or a repeated property name. The
 * remaining slots work on the object itself and its error messages.
 */
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/ComProperty.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_ComInterface : public QObject
{
    Q_OBJECT

private slots:
    void element_data();
    void element();
    void reading_data();
    void reading();
    void setComTypeWithProperties();
    void validity();
};

namespace
{
QString written(const ComInterface& interface)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { interface.write(writer); });
}

ComInterface read(const QString& xml)
{
    return ComInterface(XmlFixture::root(XmlFixture::parse(xml)));
}

QSharedPointer<ComProperty> makeProperty(const QString& name, const QString& defaultValue)
{
    QSharedPointer<ComProperty> property(new ComProperty());
    property->setName(name);
    property->setDefaultValue(defaultValue);
    return property;
}
}

Q_DECLARE_METATYPE(ComInterface)

void tst_ComInterface::element_data()
{
    QTest::addColumn<ComInterface>("interface");
    QTest::addColumn<QString>("expected");

    // Even a new interface writes its name, type, transfer type, direction, values and
    // implementation elements; display name, description and position appear once they are set.
    QTest::newRow("new interface")
        << ComInterface()
        << R"(<corvena:comInterface><ipxact:name></ipxact:name><corvena:comType vendor="" library="" name="" version=""/><corvena:transferType></corvena:transferType><corvena:comDirection>inout</corvena:comDirection><corvena:propertyValues/><corvena:comImplementationRef vendor="" library="" name="" version=""/></corvena:comInterface>)";

    ComInterface full;
    full.setName("tx");
    full.setDisplayName("TX");
    full.setDescription("sends");
    full.setComType(VLNV(VLNV::COMDEFINITION, "v", "l", "mcapi", "1"));
    full.setTransferType("packet");
    full.setDirection(DirectionTypes::PHANTOM);
    // QMap sorts its keys by character code, so Node is written before port although it is listed
    // second: N is 78, p is 112.
    full.setPropertyValues({{"port", "2"}, {"Node", "1"}});
    full.setComImplementation(VLNV(VLNV::COMPONENT, "v", "l", "impl", "1"));
    // The coordinates are written as whole numbers with the fraction cut off: 5.9 becomes 5, not
    // 6.
    full.setDefaultPos(QPointF(5.9, 8));
    QTest::newRow("every field, values in key order")
        << full
        << R"(<corvena:comInterface><ipxact:name>tx</ipxact:name><ipxact:displayName>TX</ipxact:displayName><ipxact:description>sends</ipxact:description><corvena:comType vendor="v" library="l" name="mcapi" version="1"/><corvena:transferType>packet</corvena:transferType><corvena:comDirection>phantom</corvena:comDirection><corvena:propertyValues><corvena:propertyValue name="Node" value="1"/><corvena:propertyValue name="port" value="2"/></corvena:propertyValues><corvena:comImplementationRef vendor="v" library="l" name="impl" version="1"/><corvena:position x="5" y="8"/></corvena:comInterface>)";
}

void tst_ComInterface::element()
{
    QFETCH(ComInterface, interface);
    QFETCH(QString, expected);

    QCOMPARE(written(interface), expected);
    QCOMPARE(interface.type(), QString("corvena:comInterface"));
    QCOMPARE(written(read(expected)), expected);
    // The XML carries no type for the implementation reference, so reading has to supply
    // COMPONENT.
    QCOMPARE(read(expected).getComImplementation().getType(), VLNV::COMPONENT);
}

void tst_ComInterface::reading_data()
{
    QTest::addColumn<QString>("xml");
    QTest::addColumn<int>("direction");
    QTest::addColumn<QString>("portValue");

    QTest::newRow("invalid direction written empty reads inout") << "<c><corvena:comDirection/></c>"
                                                                 << int(DirectionTypes::INOUT) << "";
    // Direction names are matched with regard to case, so IN is unknown and falls back to inout.
    QTest::newRow("unknown direction") << "<c><corvena:comDirection>IN</corvena:comDirection></c>"
                                       << int(DirectionTypes::INOUT) << "";
    QTest::newRow("later value of a name wins")
        << R"(<c><corvena:comDirection>out</corvena:comDirection><corvena:propertyValues>
              <corvena:propertyValue name="port" value="1"/><!-- again -->
              <corvena:propertyValue name="port" value="2"/></corvena:propertyValues></c>)"
        << int(DirectionTypes::OUT) << "2";
}

void tst_ComInterface::reading()
{
    QFETCH(QString, xml);
    QFETCH(int, direction);
    QFETCH(QString, portValue);

    const ComInterface interface = read(xml);
    QCOMPARE(int(interface.getDirection()), direction);
    QCOMPARE(interface.getPropertyValues().value("port"), portValue);
    QVERIFY(interface.getPropertyValues().size() <= 1);

    // DIRECTION_INVALID is written as empty text, which the first data row reads as inout: an
    // invalid direction does not survive writing and reading.
    ComInterface invalid;
    invalid.setDirection(DirectionTypes::DIRECTION_INVALID);
    QVERIFY(written(invalid).contains("<corvena:comDirection></corvena:comDirection>"));
}

void tst_ComInterface::setComTypeWithProperties()
{
    ComInterface interface;
    interface.setPropertyValues({{"port", "5"}, {"other", "kept"}});
    const VLNV type(VLNV::COMDEFINITION, "v", "l", "n", "1");

    interface.setComType(type);
    QCOMPARE(interface.getPropertyValues().value("port"), QString("5"));

    const QList<QSharedPointer<ComProperty>> properties({makeProperty("port", ""), makeProperty("node", "3")});
    // With a property list, each listed name takes its default even over a stored value: port goes
    // from 5 to empty, node arrives with 3, and other, which is not listed, stays.
    interface.setComType(type, &properties);
    QCOMPARE(interface.getComType(), type);
    const QMap<QString, QString> expected({{"port", ""}, {"node", "3"}, {"other", "kept"}});
    QCOMPARE(interface.getPropertyValues(), expected);
}

void tst_ComInterface::validity()
{
    ComInterface interface;
    // The library is empty here and the vendor is empty below; one empty part is enough to make a
    // partly filled reference invalid.
    interface.setComType(VLNV(VLNV::COMDEFINITION, "v", "", "n", "1"));
    interface.setPropertyValues({{"", "x"}});
    interface.setComImplementation(VLNV(VLNV::COMPONENT, "", "l", "n", "1"));

    // The messages quote the interface name, here empty, as '' and come in a fixed order: name,
    // type, property values, implementation.
    QStringList errors;
    QVERIFY(!interface.isValid(errors, "component c"));
    QCOMPARE(errors, QStringList({"No name specified for a COM interface in component c",
                         "Invalid COM type set in COM interface ''",
                         "No name specified for a property value in COM interface ''",
                         "Invalid COM implementation reference in COM interface ''"}));
    QVERIFY(!interface.isValid());

    ComInterface sound;
    // A name alone is enough: completely empty COM type and implementation references count as not
    // set and give no error.
    sound.setName("rx");
    errors.clear();
    QVERIFY(sound.isValid(errors, "component c"));
    QVERIFY(errors.isEmpty());
    QVERIFY(sound.isValid());
}

QTEST_GUILESS_MAIN(tst_ComInterface)
#include "tst_ComInterface.moc"
