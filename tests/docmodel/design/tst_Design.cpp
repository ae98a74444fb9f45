#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/design/AdHocConnection.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/Interconnection.h>
#include <docmodel/design/MonitorInterconnection.h>
#include <docmodel/design/PortReference.h>

#include "support/XmlFixture.h"

#include <QtTest>

namespace
{
QSharedPointer<ComponentInstance> instance(const QString& name, const QString& vendor,
    const QString& version = "1.0")
{
    QSharedPointer<ComponentInstance> created(new ComponentInstance(name, QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(VLNV::COMPONENT, vendor, "ip", "cpu", version))));
    created->setDescription(name + " described");
    return created;
}

QSharedPointer<Design> sampleDesign()
{
    QSharedPointer<Design> design(new Design(VLNV(VLNV::DESIGN, "acme", "ip", "top", "1.0")));
    design->getComponentInstances()->append(instance("Cpu0", "acme"));
    design->getComponentInstances()->append(instance("cpu0", "ACME"));
    design->getComponentInstances()->append(instance("noVersion", "acme", ""));
    design->getComponentInstances()->first()->getConfigurableElementValues()->append(
        QSharedPointer<ConfigurableElementValue>(new ConfigurableElementValue("8", "Width")));

    QSharedPointer<Interconnection> bus(new Interconnection("bus",
        QSharedPointer<ActiveInterface>(new ActiveInterface("Cpu0", "master"))));
    design->getInterconnections()->append(bus);
    design->getMonitorInterconnecions()->append(QSharedPointer<MonitorInterconnection>(new MonitorInterconnection()));
    QSharedPointer<AdHocConnection> wire(new AdHocConnection("wire"));
    wire->getInternalPortReferences()->append(QSharedPointer<PortReference>(new PortReference("clk", "Cpu0")));
    design->getAdHocConnections()->append(wire);
    return design;
}
}

class tst_Design : public QObject
{
    Q_OBJECT

private slots:
    void instanceQueries();
    void dependentVlnvsOncePerComponent();
    void identifierType();
    void copiesAreIndependent();
    void assignmentKeepsTheListObjects();
    void topAdHocPorts();
};

void tst_Design::instanceQueries()
{
    const QSharedPointer<Design> design = sampleDesign();
    QCOMPARE(design->findComponentInstance("Cpu0"), design->getComponentInstances()->first());
    QCOMPARE(design->findComponentInstance("cpu0"), design->getComponentInstances()->at(1));
    QVERIFY(!design->findComponentInstance("CPU0"));

    QVERIFY(design->containsHWInstance("CPU0"));
    QVERIFY(!design->containsHWInstance("cpu1"));
    QCOMPARE(design->getHWInstanceDescription("CPU0"), QString("Cpu0 described"));
    QCOMPARE(design->getHWComponentVLNV("CPU0").getVendor(), QString("acme"));
    QCOMPARE(design->getHWComponentVLNV("CPU0").getType(), VLNV::COMPONENT);
    QCOMPARE(design->getHWComponentVLNV("none").getType(), VLNV::INVALID);
    QVERIFY(design->hasConfElementValue("cpu0", "width"));
    QCOMPARE(design->getConfElementValue("cpu0", "width"), QString("8"));
    QVERIFY(design->getConfElementValue("noVersion", "width").isEmpty());

    QVERIFY(design->hasInterconnection("Cpu0", "master"));
    QVERIFY(!design->hasInterconnection("cpu0", "master"));
}

void tst_Design::dependentVlnvsOncePerComponent()
{
    const QList<VLNV> dependencies = sampleDesign()->getDependentVLNVs();
    QCOMPARE(dependencies.size(), 1);
    QCOMPARE(dependencies.first().getVendor(), QString("acme"));
    QVERIFY(sampleDesign()->getDependentFiles().isEmpty());
}

void tst_Design::identifierType()
{
    const VLNV component(VLNV::COMPONENT, "acme", "ip", "top", "1.0");
    QCOMPARE(Design(component).getVlnv().getType(), VLNV::COMPONENT);
    Design design;
    design.setVlnv(component);
    QCOMPARE(design.getVlnv().getType(), VLNV::DESIGN);
}

void tst_Design::copiesAreIndependent()
{
    const QSharedPointer<Design> source = sampleDesign();
    source->setAdHocPortPositions({{"top_clk", QPointF(1, 2)}});
    const QSharedPointer<Design> copy = source->clone().dynamicCast<Design>();
    QVERIFY(copy);

    copy->getComponentInstances()->first()->setInstanceName("renamed");
    copy->getComponentInstances()->first()->getComponentRef()->setName("other");
    copy->getInterconnections()->first()->getStartInterface()->setBusReference("slave");
    copy->getMonitorInterconnecions()->first()->setName("changed");
    copy->getAdHocConnections()->first()->getInternalPortReferences()->first()->setPortRef("rst");
    copy->setAdHocPortPositions({});

    QCOMPARE(source->getComponentInstances()->first()->getInstanceName(), QString("Cpu0"));
    QCOMPARE(source->getComponentInstances()->first()->getComponentRef()->getName(), QString("cpu"));
    QCOMPARE(source->getInterconnections()->first()->getStartInterface()->getBusReference(), QString("master"));
    QVERIFY(source->getMonitorInterconnecions()->first()->name().isEmpty());
    QCOMPARE(source->getAdHocConnections()->first()->getInternalPortReferences()->first()->getPortRef(),
        QString("clk"));
    QVERIFY(source->getPortAdHocVisibilities().contains("top_clk"));
    QCOMPARE(copy->getComponentInstances()->size(), 3);
}

void tst_Design::assignmentKeepsTheListObjects()
{
    Design target;
    const auto instances = target.getComponentInstances();
    const auto adHocs = target.getAdHocConnections();
    target = *sampleDesign();
    QCOMPARE(target.getComponentInstances(), instances);
    QCOMPARE(instances->size(), 3);
    QCOMPARE(adHocs->size(), 1);
    QCOMPARE(target.getVlnv().getName(), QString("top"));
}

void tst_Design::topAdHocPorts()
{
    Design design;
    QVERIFY(design.getPortAdHocVisibilities().isEmpty());
    QVERIFY(!design.getAdHocPortPositions());

    design.setAdHocPortPositions({{"b", QPointF(12.5, 1234567)}, {"a", QPointF(1, 2)}});
    QCOMPARE(design.getPortAdHocVisibilities(), (QMap<QString, bool>{{"a", true}, {"b", true}}));
    const QString written = XmlFixture::written([&](QXmlStreamWriter& writer) {
        design.getAdHocPortPositions()->write(writer);
    });
    QCOMPARE(written, QString(R"(<corvena:adHocVisibilities><corvena:adHocVisible portName="a" x="1" y="2"/>)"
                              R"(<corvena:adHocVisible portName="b" x="12.5" y="1.23457e+06"/>)"
                              "</corvena:adHocVisibilities>"));

    design.setAdHocPortPositions({});
    QVERIFY(!design.getAdHocPortPositions());
}

QTEST_GUILESS_MAIN(tst_Design)

#include "tst_Design.moc"
