#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/ComponentInstanceReader.h>
#include <docmodel/design/ComponentInstanceWriter.h>

#include "support/XmlFixture.h"

#include <QtTest>

namespace
{
QSharedPointer<ComponentInstance> read(const QString& extensions)
{
    const QDomDocument document = XmlFixture::parse(R"(<ipxact:componentInstance>
        <ipxact:instanceName>u1</ipxact:instanceName>
        <ipxact:componentRef vendor="acme" library="ip" name="cpu" version="1.0"/>
        <ipxact:vendorExtensions>)" + extensions + R"(</ipxact:vendorExtensions>
        </ipxact:componentInstance>)");
    return ComponentInstanceReader().createComponentInstanceFrom(XmlFixture::root(document));
}

QString written(QSharedPointer<ComponentInstance> instance)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        ComponentInstanceWriter().writeComponentInstance(writer, instance);
    });
}
}

class tst_ComponentInstanceReader : public QObject
{
    Q_OBJECT

private slots:
    void ownDataComeBackInTheFixedOrder();
    void positionEntries_data();
    void positionEntries();
    void writesTheLeastInstance();
};

void tst_ComponentInstanceReader::ownDataComeBackInTheFixedOrder()
{
    const auto instance = read(R"(<other:first/>
        <corvena:propertyValues><corvena:group><corvena:propertyValue name="n" value="v"/></corvena:group>
        </corvena:propertyValues>
        <corvena:unknown/>
        <corvena:position x="10" y="20"/>
        <corvena:uuid>id</corvena:uuid>)");

    QCOMPARE(written(instance), QString("<ipxact:componentInstance><ipxact:instanceName>u1</ipxact:instanceName>"
        R"(<ipxact:componentRef vendor="acme" library="ip" name="cpu" version="1.0"/><ipxact:vendorExtensions>)"
        R"(<corvena:uuid>id</corvena:uuid><corvena:position x="10" y="20"/><corvena:propertyValues>)"
        R"(<corvena:propertyValue name="n" value="v"/></corvena:propertyValues><other:first/>)"
        "</ipxact:vendorExtensions></ipxact:componentInstance>"));
}

void tst_ComponentInstanceReader::positionEntries_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("expected");

    QTest::newRow("older nested point") << R"(<corvena:portPositions><corvena:portPosition busRef="m">
        <corvena:position x="3" y="4"/></corvena:portPosition></corvena:portPositions>)"
        << R"(<corvena:portPositions><corvena:portPosition busRef="m" x="3" y="4"/></corvena:portPositions>)";
    QTest::newRow("the later of one name wins") << R"(<corvena:portPositions>
        <corvena:portPosition busRef="m" x="1" y="1"/><corvena:portPosition busRef="m" x="2" y="2"/>
        </corvena:portPositions>)"
        << R"(<corvena:portPositions><corvena:portPosition busRef="m" x="2" y="2"/></corvena:portPositions>)";
    QTest::newRow("ad-hoc port without coordinates is not visible") << R"(<corvena:adHocVisibilities>
        <corvena:adHocVisible portName="clk"/></corvena:adHocVisibilities>)" << "";
    QTest::newRow("zero position is dropped") << R"(<corvena:position x="0" y="0"/>)" << "";
}

void tst_ComponentInstanceReader::positionEntries()
{
    QFETCH(QString, group);
    QFETCH(QString, expected);

    const auto instance = read(group);
    const QString extensions = XmlFixture::written([&](QXmlStreamWriter& writer) {
        for (const auto& extension : *instance->getVendorExtensions())
        {
            extension->write(writer);
        }
    });
    QCOMPARE(extensions, expected);
}

void tst_ComponentInstanceReader::writesTheLeastInstance()
{
    QSharedPointer<ComponentInstance> instance(new ComponentInstance("", QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference())));
    QCOMPARE(written(instance), QString("<ipxact:componentInstance><ipxact:instanceName></ipxact:instanceName>"
        R"(<ipxact:componentRef vendor="" library="" name="" version=""/></ipxact:componentInstance>)"));

    const auto reread = ComponentInstanceReader().createComponentInstanceFrom(
        XmlFixture::root(XmlFixture::parse(written(instance))));
    QVERIFY(reread->getInstanceName().isEmpty());
    QVERIFY(reread->getUuid().isEmpty());
}

QTEST_GUILESS_MAIN(tst_ComponentInstanceReader)

#include "tst_ComponentInstanceReader.moc"
