/*
 * Checks how SWInstance reads, writes and copies a software instance. The tests build their
 * objects from XML text and mostly judge them by the text they write again. The element table
 * covers what is written and what is left out, and the reading table covers repeated, oddly named
 * and unusual children. The last two tests deal with the identifier, which is not part of the XML,
 * and with the independence of copies.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/designconfiguration/ComInterface.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_SWInstance : public QObject
{
    Q_OBJECT

private slots:
    void element_data();
    void element();
    void readingRules_data();
    void readingRules();
    void everyReadMakesNewIdentifier();
    void copiesOwnTheirComInterfaces();
};

namespace
{
QString written(const SWInstance& instance)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { instance.write(writer); });
}

SWInstance read(const QString& xml)
{
    return SWInstance(XmlFixture::root(XmlFixture::parse(xml)));
}

// Serves as input and as expected output at once, so its children stand in exactly the order in
// which they are written, without blanks between them. For the same reason the com interface
// spells out its empty references and its empty transfer type.
const QString fullElement = R"(<corvena:swInstance><corvena:instanceName>app</corvena:instanceName><corvena:displayName>App</corvena:displayName><corvena:description>the main loop</corvena:description><corvena:componentRef vendor="v" library="sw" name="app" version="1"><ipxact:configurableElementValues><ipxact:configurableElementValue referenceId="id_1">4</ipxact:configurableElementValue></ipxact:configurableElementValues></corvena:componentRef><corvena:fileSetRef>sources</corvena:fileSetRef><corvena:mapping hwRef="{0f0e0d0c-0000-0000-0000-000000000001}"/><corvena:position x="10" y="-4"/><corvena:imported importRef="cpu_app"/><corvena:draft/><corvena:comInterfaces><corvena:comInterface><ipxact:name>tx</ipxact:name><corvena:comType vendor="" library="" name="" version=""/><corvena:transferType></corvena:transferType><corvena:comDirection>out</corvena:comDirection><corvena:propertyValues/><corvena:comImplementationRef vendor="" library="" name="" version=""/></corvena:comInterface></corvena:comInterfaces><corvena:propertyValues><corvena:propertyValue name="a" value="1"/><corvena:propertyValue name="b" value="2"/></corvena:propertyValues><corvena:apiInterfacePositions><corvena:apiInterfacePosition apiRef="io" x="3" y="4"/></corvena:apiInterfacePositions><corvena:comInterfacePositions><corvena:comInterfacePosition comRef="tx" x="-5" y="6"/></corvena:comInterfacePositions></corvena:swInstance>)";
}

void tst_SWInstance::element_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    // Mapping and position are written even when nothing was read for them, whereas the display
    // name, component reference, file set and the lists are left out.
    QTest::newRow("only a name: mapping and position always")
        << "<corvena:swInstance><corvena:instanceName>a</corvena:instanceName></corvena:swInstance>"
        << R"(<corvena:swInstance><corvena:instanceName>a</corvena:instanceName><corvena:mapping hwRef=""/><corvena:position x="0" y="0"/></corvena:swInstance>)";
    QTest::newRow("every child, configurable values kept") << fullElement << fullElement;
    // The imported element itself marks the instance as imported, so it is written again with an
    // empty importRef. A component reference with four empty fields disappears.
    QTest::newRow("imported without reference, empty reference not written")
        << R"(<corvena:swInstance><corvena:componentRef vendor="" library="" name="" version=""/><corvena:imported/></corvena:swInstance>)"
        << R"(<corvena:swInstance><corvena:instanceName></corvena:instanceName><corvena:mapping hwRef=""/><corvena:position x="0" y="0"/><corvena:imported importRef=""/></corvena:swInstance>)";
    // One filled field is enough to keep the reference; the absent library and version come back
    // as empty attributes.
    QTest::newRow("incomplete component reference kept")
        << R"(<corvena:swInstance><corvena:componentRef vendor="v" name="app"/></corvena:swInstance>)"
        << R"(<corvena:swInstance><corvena:instanceName></corvena:instanceName><corvena:componentRef vendor="v" library="" name="app" version=""/><corvena:mapping hwRef=""/><corvena:position x="0" y="0"/></corvena:swInstance>)";
}

void tst_SWInstance::element()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);

    const SWInstance instance = read(input);
    QCOMPARE(written(instance), expected);
    // The expected text must also reproduce itself, which shows that the defaults added by the
    // first write are read back without further change.
    QCOMPARE(written(read(expected)), expected);
    QCOMPARE(instance.type(), QString("corvena:swInstance"));
}

void tst_SWInstance::readingRules_data()
{
    QTest::addColumn<QString>("children");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QString>("propertyB");
    QTest::addColumn<QPointF>("apiPosition");

    // The second position replaces the first completely. Its x, "10.9", is not a whole number and
    // gives 0, neither 10 nor the earlier 1, so the result is 0, -4.
    QTest::newRow("later text and position win")
        << R"(<corvena:instanceName>a</corvena:instanceName><corvena:instanceName>b</corvena:instanceName>
              <corvena:position x="1" y="2"/><corvena:position x="10.9" y="-4"/>)"
        << "b" << QPointF(0, -4) << "" << QPointF();
    QTest::newRow("names compared with case")
        << "<corvena:InstanceName>a</corvena:InstanceName><!-- note -->" << "" << QPointF() << "" << QPointF();
    QTest::newRow("later property value of a name wins")
        << R"(<corvena:propertyValues><corvena:propertyValue name="b" value="1"/>
              <corvena:propertyValue name="b" value="2"/></corvena:propertyValues>)"
        << "" << QPointF() << "2" << QPointF();
    // The tag x:pos is accepted because the element name is not looked at inside this list. Both
    // entries use the key io, so one entry remains, holding 7, 8.
    QTest::newRow("any element is an interface position, a later one wins")
        << R"(<corvena:apiInterfacePositions><x:pos apiRef="io" x="1" y="1"/><!-- c -->
              <corvena:apiInterfacePosition apiRef="io" x="7" y="8"/></corvena:apiInterfacePositions>)"
        << "" << QPointF() << "" << QPointF(7, 8);
}

void tst_SWInstance::readingRules()
{
    QFETCH(QString, children);
    QFETCH(QString, name);
    QFETCH(QPointF, position);
    QFETCH(QString, propertyB);
    QFETCH(QPointF, apiPosition);

    const SWInstance instance = read("<corvena:swInstance>" + children + "</corvena:swInstance>");
    QCOMPARE(instance.getInstanceName(), name);
    QCOMPARE(instance.getPosition(), position);
    QCOMPARE(instance.getPropertyValues().value("b"), propertyB);
    // A null point in the column means that no entry is expected. A row could therefore not expect
    // an entry at 0, 0, as it would be counted as none.
    QCOMPARE(instance.getApiInterfacePositions().size(), apiPosition.isNull() ? 0 : 1);
    QCOMPARE(instance.getApiInterfacePositions().value("io"), apiPosition);
    QVERIFY(!instance.isImported());
    QVERIFY(!instance.isDraft());
}

void tst_SWInstance::everyReadMakesNewIdentifier()
{
    const SWInstance first = read(fullElement);
    const SWInstance second = read(fullElement);
    // The identifier is made on reading, as the text holds none. Two reads of the same element
    // give two different ones, and writing does not reveal it.
    QVERIFY(!first.getUuid().isEmpty());
    QVERIFY(first.getUuid() != second.getUuid());
    QVERIFY(!written(first).contains("uuid"));

    const QScopedPointer<SWInstance> clone(first.clone());
    // A clone, unlike a second read, keeps the identifier. It also has to carry the configurable
    // values that hang on the component reference.
    QCOMPARE(clone->getUuid(), first.getUuid());
    QCOMPARE(clone->getComponentRef()->getConfigurableElementValues()->size(), 1);
    QCOMPARE(clone->getComponentRef()->getSingleConfigurableElementValue("id_1"), QString("4"));
}

void tst_SWInstance::copiesOwnTheirComInterfaces()
{
    const SWInstance original = read(fullElement);
    SWInstance assigned;
    assigned = original;
    const SWInstance copied(original);
    // The written text includes the com interfaces, so this comparison also shows that the
    // assignment took them over.
    QCOMPARE(written(assigned), written(original));
    QCOMPARE(assigned.getMapping(), QString("{0f0e0d0c-0000-0000-0000-000000000001}"));
    QCOMPARE(copied.getFileSetRef(), QString("sources"));

    // The only way into the interfaces is through the element: change the copy's by reading.
    assigned = read(QString(fullElement).replace("<ipxact:name>tx</ipxact:name>", "<ipxact:name>rx</ipxact:name>"));
    // The search includes the name tags because "tx" still occurs in the changed element, as the
    // comRef of a com interface position.
    QVERIFY(written(original).contains("<ipxact:name>tx</ipxact:name>"));
    QVERIFY(written(assigned).contains("<ipxact:name>rx</ipxact:name>"));
    QVERIFY(!written(assigned).contains("<ipxact:name>tx</ipxact:name>"));
}

QTEST_GUILESS_MAIN(tst_SWInstance)
#include "tst_SWInstance.moc"
