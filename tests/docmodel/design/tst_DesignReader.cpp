#include "DesignFixtures.h"

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/PartSelect.h>
#include <docmodel/common/VendorExtension.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>
#include <docmodel/design/PortReference.h>

#include "support/SchemaCheck.h"

#include <QFile>
#include <QtTest>

namespace
{

QStringList extensionTypes(const Extendable& element)
{
    QStringList types;
    for (const auto& extension : *element.getVendorExtensions())
    {
        types.append(extension->type());
    }
    return types;
}
}

class tst_DesignReader : public QObject
{
    Q_OBJECT

private slots:
    void commentsAreNoItems();
    void standardSampleComesBackValid();
    void readsEveryField();
    void badInputGivesAnEmptyDesign_data();
    void badInputGivesAnEmptyDesign();
    void missingPartsReadAsEmpty();
    void coordinates_data();
    void coordinates();
    void vendorExtensionsOfConnections();
};

void tst_DesignReader::commentsAreNoItems()
{
    const QSharedPointer<Design> design = DesignFixtures::read(DesignFixtures::COMMENTED_DESIGN);
    QCOMPARE(design->getComponentInstances()->size(), 2);
    QCOMPARE(design->getInterconnections()->size(), 1);
    QCOMPARE(design->getMonitorInterconnecions()->size(), 1);
    QCOMPARE(design->getAdHocConnections()->size(), 2);
    QCOMPARE(design->getAdHocConnections()->first()->getInternalPortReferences()->size(), 2);
    QCOMPARE(*design->getInterconnections()->first()->getStartInterface()->getExcludePorts(), QStringList({"irq"}));
    QCOMPARE(design->getTopComments(), QStringList({" top comment "}));
}

void tst_DesignReader::standardSampleComesBackValid()
{
    SKIP_WITHOUT_SCHEMA();
    const QString path = SchemaCheck::findSample("SampleDesign.xml");
    if (path.isEmpty())
    {
        QSKIP("the standard's sample design is not available");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray original = file.readAll();

    const QSharedPointer<Design> design = DesignFixtures::read(original);
    QCOMPARE(design->getComponentInstances()->size(), 3);
    QCOMPARE(design->getInterconnections()->size(), 3);
    QCOMPARE(design->getMonitorInterconnecions()->size(), 1);
    QCOMPARE(design->getAdHocConnections()->size(), 3);

    QString report;
    const QByteArray written = DesignFixtures::write(design);
    QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
    QCOMPARE(DesignFixtures::describe(written), DesignFixtures::describe(original));
}

void tst_DesignReader::readsEveryField()
{
    const QSharedPointer<Design> design = DesignFixtures::read(DesignFixtures::FULL_DESIGN);
    QCOMPARE(design->getVlnv(), VLNV(VLNV::DESIGN, "acme", "soc", "top", "1.0"));
    QCOMPARE(design->getVlnv().getType(), VLNV::DESIGN);

    const auto cpu = design->getComponentInstances()->first();
    QCOMPARE(cpu->getUuid(), QString("{0b7a3f2e-1111-2222-3333-444455556666}"));
    QCOMPARE(cpu->getPosition(), QPointF(120, 12.5));
    QVERIFY(cpu->isDraft());
    QCOMPARE(cpu->getImportRef(), QString("legacy"));
    QCOMPARE(cpu->getPropertyValues().value("speed"), QString("fast"));
    QCOMPARE(cpu->getComponentRef()->getType(), VLNV::COMPONENT);
    QVERIFY(design->getComponentInstances()->at(1)->getUuid().isEmpty());

    const auto bus = design->getInterconnections()->first();
    QCOMPARE(bus->getStartInterface()->getComponentReference(), QString("cpu0"));
    QCOMPARE(bus->getStartInterface()->getRoute(), QList<QPointF>({QPointF(1, 2), QPointF(3, -4)}));
    QCOMPARE(bus->getActiveInterfaces()->size(), 2);
    QCOMPARE(bus->getActiveInterfaces()->at(1)->getBusReference(), QString("slave2"));
    QCOMPARE(bus->getHierInterfaces()->size(), 2);
    QVERIFY(bus->isOffPage());

    const auto watch = design->getMonitorInterconnecions()->first();
    QCOMPARE(watch->getMonitoredActiveInterface()->getPath(), QString("/top/mem0"));
    QCOMPARE(watch->getMonitorInterfaces()->first()->getIsPresent(), QString("1"));

    const auto clocks = design->getAdHocConnections()->first();
    QCOMPARE(clocks->getTiedValue(), QString("0"));
    QCOMPARE(clocks->getRoute(), QList<QPointF>({QPointF(10, -3)}));
    const auto bank = clocks->getInternalPortReferences()->at(1);
    QCOMPARE(bank->getComponentRef(), QString("mem0"));
    QCOMPARE(*bank->getPartSelect()->getIndices(), QStringList({"1", "2"}));
    QVERIFY(clocks->getExternalPortReferences()->first()->getComponentRef().isEmpty());
}

void tst_DesignReader::badInputGivesAnEmptyDesign_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::newRow("nothing") << QByteArray();
    QTest::newRow("not XML") << QByteArray("<ipxact:design><unclosed>");
    QTest::newRow("another prefix") << QByteArray(R"(<spirit:design xmlns:spirit="urn:x">
        <spirit:vendor>v</spirit:vendor><spirit:componentInstances><spirit:componentInstance/>
        </spirit:componentInstances></spirit:design>)");
}

void tst_DesignReader::badInputGivesAnEmptyDesign()
{
    QFETCH(QByteArray, xml);
    const QSharedPointer<Design> design = DesignFixtures::read(xml);
    QVERIFY(design);
    QVERIFY(design->getVlnv().isEmpty());
    QCOMPARE(design->getVlnv().getType(), VLNV::DESIGN);
    QVERIFY(design->getComponentInstances()->isEmpty());
    QVERIFY(design->getInterconnections()->isEmpty());
    QVERIFY(design->getAdHocConnections()->isEmpty());
}

void tst_DesignReader::missingPartsReadAsEmpty()
{
    const QSharedPointer<Design> design = DesignFixtures::read(R"(<ipxact:design>
        <ipxact:componentInstances><ipxact:componentInstance/></ipxact:componentInstances>
        <ipxact:interconnections>
            <ipxact:interconnection/>
            <ipxact:monitorInterconnection/>
        </ipxact:interconnections>
        <ipxact:adHocConnections><ipxact:adHocConnection/></ipxact:adHocConnections>
        </ipxact:design>)");

    const auto instance = design->getComponentInstances()->first();
    QVERIFY(instance->getComponentRef());
    QVERIFY(instance->getComponentRef()->isEmpty());
    QVERIFY(instance->getVendorExtensions()->isEmpty());
    const auto start = design->getInterconnections()->first()->getStartInterface();
    QVERIFY(start);
    QVERIFY(start->getComponentReference().isEmpty());
    QVERIFY(design->getMonitorInterconnecions()->first()->getMonitoredActiveInterface());
    QVERIFY(design->getAdHocConnections()->first()->getInternalPortReferences()->isEmpty());
}

void tst_DesignReader::coordinates_data()
{
    QTest::addColumn<QString>("x");
    QTest::addColumn<QString>("y");
    QTest::addColumn<QPointF>("position");
    QTest::addColumn<QList<QPointF>>("route");

    QTest::newRow("whole numbers") << "120" << "-40" << QPointF(120, -40) << QList<QPointF>({QPointF(120, -40)});
    QTest::newRow("fractions and exponents are numbers") << "12.5" << "1.23457e+06" << QPointF(12.5, 1234570)
        << QList<QPointF>({QPointF(12.5, 1234570)});
    QTest::newRow("words read as zero") << "left" << "7" << QPointF(0, 7) << QList<QPointF>({QPointF(0, 7)});
    QTest::newRow("a zero position is not kept") << "0" << "" << QPointF() << QList<QPointF>({QPointF()});
}

void tst_DesignReader::coordinates()
{
    QFETCH(QString, x);
    QFETCH(QString, y);
    QFETCH(QPointF, position);
    QFETCH(QList<QPointF>, route);

    const QString xml = QString(R"(<ipxact:design>
        <ipxact:componentInstances><ipxact:componentInstance><ipxact:vendorExtensions>
            <corvena:position x="%1" y="%2"/>
        </ipxact:vendorExtensions></ipxact:componentInstance></ipxact:componentInstances>
        <ipxact:adHocConnections><ipxact:adHocConnection><ipxact:vendorExtensions>
            <corvena:route><corvena:position x="%1" y="%2"/></corvena:route>
        </ipxact:vendorExtensions></ipxact:adHocConnection></ipxact:adHocConnections>
        </ipxact:design>)").arg(x, y);
    const QSharedPointer<Design> design = DesignFixtures::read(xml.toUtf8());
    QCOMPARE(design->getComponentInstances()->first()->getPosition(), position);
    QCOMPARE(design->getAdHocConnections()->first()->getRoute(), route);
}

void tst_DesignReader::vendorExtensionsOfConnections()
{
    const QSharedPointer<Design> design = DesignFixtures::read(R"(<ipxact:design>
        <ipxact:interconnections>
            <ipxact:interconnection>
                <ipxact:activeInterface componentRef="u1" busRef="m"/>
                <ipxact:vendorExtensions>
                    <other:first/><corvena:unknown/><corvena:offPage/><other:second/>
                </ipxact:vendorExtensions>
            </ipxact:interconnection>
            <ipxact:monitorInterconnection>
                <ipxact:vendorExtensions><other:lost/></ipxact:vendorExtensions>
            </ipxact:monitorInterconnection>
        </ipxact:interconnections>
        <ipxact:componentInstances><ipxact:componentInstance><ipxact:vendorExtensions>
            <other:first/><corvena:position x="1" y="1"/><corvena:unknown/><corvena:uuid>id</corvena:uuid>
        </ipxact:vendorExtensions></ipxact:componentInstance></ipxact:componentInstances>
        </ipxact:design>)");

    QCOMPARE(extensionTypes(*design->getInterconnections()->first()),
        QStringList({"corvena:offPage", "other:first", "other:second"}));
    QCOMPARE(extensionTypes(*design->getComponentInstances()->first()),
        QStringList({"corvena:uuid", "corvena:position", "other:first"}));
    QVERIFY(!DesignFixtures::write(design).contains("other:lost"));
}

QTEST_GUILESS_MAIN(tst_DesignReader)

#include "tst_DesignReader.moc"
