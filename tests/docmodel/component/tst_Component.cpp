#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/component/AbstractionType.h>
#include <docmodel/component/AddressSpace.h>
#include <docmodel/component/BusInterface.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/Component.h>
#include <docmodel/component/ComponentReader.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/ComponentGenerator.h>
#include <docmodel/component/Cpu.h>
#include <docmodel/component/File.h>
#include <docmodel/component/FileSet.h>
#include <docmodel/component/MemoryMap.h>
#include <docmodel/component/Model.h>
#include <docmodel/component/OtherClockDriver.h>
#include <docmodel/component/Port.h>
#include <docmodel/component/RemapState.h>

#include <docmodel/common/Choice.h>
#include <docmodel/designconfiguration/SystemView.h>

#include <QtTest>

#include <functional>

// The component document: list setters, system data among the vendor extensions, copies and
// the questions asked of a component.
class tst_Component : public QObject
{
    Q_OBJECT

private slots:
    void setters_data();
    void setters();
    void setModelKeepsOldModel();
    void vendorData_data();
    void vendorData();
    void authorIsOneEntryAtTheEnd();
    void objectGroupsHoldEachObjectOnce();
    void systemViewQueries();
    void copiesAreDeep();
    void assignmentRefillsOwnLists();
    void dependentFilesAndReferences();
    void nameQueries();
    void interfaceQueries();
    void fileQueries();
    void portsOfInterfaceFollowPortOrder();
};

namespace
{
template <typename T>
QSharedPointer<QList<QSharedPointer<T>>> listOf(const QStringList& names)
{
    QSharedPointer<QList<QSharedPointer<T>>> list(new QList<QSharedPointer<T>>());
    for (const QString& name : names)
    {
        QSharedPointer<T> item(new T());
        item->setName(name);
        list->append(item);
    }
    return list;
}

// Replaces one list of the component with a new one; answers whether the old list went empty.
using Replace = std::function<bool(Component&, bool passSameList)>;

template <typename T>
Replace replacing(QSharedPointer<QList<QSharedPointer<T>>> (Component::*get)() const,
    void (Component::*set)(QSharedPointer<QList<QSharedPointer<T>>>))
{
    return [=](Component& component, bool passSameList) {
        const auto old = (component.*get)();
        old->append(QSharedPointer<T>(new T()));
        (component.*set)(passSameList ? old : listOf<T>({ QStringLiteral("new") }));
        if (passSameList && ((component.*get)() != old || old->size() != 1))
            return false;
        return old->isEmpty();
    };
}

QSharedPointer<Component> component()
{
    return QSharedPointer<Component>(new Component(VLNV(VLNV::COMPONENT, "v", "l", "c", "1")));
}

QStringList extensionTypes(const Component& component)
{
    QStringList types;
    for (const auto& extension : *component.getVendorExtensions())
        types.append(extension->type());
    return types;
}
}

Q_DECLARE_METATYPE(Replace)

void tst_Component::setters_data()
{
    QTest::addColumn<Replace>("replace");
    QTest::addColumn<bool>("emptiesOld");

    QTest::newRow("bus interfaces") << replacing(&Component::getBusInterfaces, &Component::setBusInterfaces) << false;
    QTest::newRow("channels") << replacing(&Component::getChannels, &Component::setChannels) << true;
    QTest::newRow("remap states") << replacing(&Component::getRemapStates, &Component::setRemapStates) << false;
    QTest::newRow("address spaces") << replacing(&Component::getAddressSpaces, &Component::setAddressSpaces) << true;
    QTest::newRow("memory maps") << replacing(&Component::getMemoryMaps, &Component::setMemoryMaps) << true;
    QTest::newRow("component generators")
        << replacing(&Component::getComponentGenerators, &Component::setComponentGenerators) << true;
    QTest::newRow("choices") << replacing(&Component::getChoices, &Component::setChoices) << false;
    QTest::newRow("file sets") << replacing(&Component::getFileSets, &Component::setFileSets) << true;
    QTest::newRow("cpus") << replacing(&Component::getCpus, &Component::setCpus) << true;
}

void tst_Component::setters()
{
    QFETCH(Replace, replace);
    QFETCH(bool, emptiesOld);

    Component target;
    QCOMPARE(replace(target, false), emptiesOld);

    Component same;
    QVERIFY2(!replace(same, true), "passing the held list back must change nothing");
}

void tst_Component::setModelKeepsOldModel()
{
    Component target;
    const QSharedPointer<Model> old = target.getModel();
    old->getPorts()->append(QSharedPointer<Port>(new Port(QStringLiteral("p"))));

    target.setModel(QSharedPointer<Model>(new Model()));
    QCOMPARE(old->getPorts()->size(), 1);
    QVERIFY(target.getPorts()->isEmpty());

    // Clock drivers empty the old list as well; they carry no name group.
    const auto drivers = target.getOtherClockDrivers();
    drivers->append(QSharedPointer<OtherClockDriver>(new OtherClockDriver()));
    target.setOtherClockDrivers(QSharedPointer<QList<QSharedPointer<OtherClockDriver>>>(
        new QList<QSharedPointer<OtherClockDriver>>()));
    QVERIFY(drivers->isEmpty());
}

void tst_Component::vendorData_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QStringList>("directories");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("readBack");

    const QString group = QStringLiteral("corvena:sourceDirectories");
    QTest::newRow("a replaced group moves last")
        << QStringList{ "x:a", group, "x:b" } << QStringList{ "rtl", "sim" } << QStringList{ "x:a", "x:b", group }
        << QStringList{ "rtl", "sim" };
    QTest::newRow("an empty list removes the group")
        << QStringList{ "x:a", group } << QStringList() << QStringList{ "x:a" } << QStringList();
    QTest::newRow("only the first group of the name is replaced")
        << QStringList{ group, "x:a", group } << QStringList{ "rtl" } << QStringList{ "x:a", group, group }
        << QStringList();
    QTest::newRow("equal texts stay two items")
        << QStringList() << QStringList{ "rtl", "rtl" } << QStringList{ group }
        << QStringList{ "rtl", "rtl" };
}

void tst_Component::vendorData()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, directories);
    QFETCH(QStringList, after);
    QFETCH(QStringList, readBack);

    Component target;
    for (const QString& type : before)
    {
        if (type.startsWith(QLatin1String("corvena:")))
            target.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaGroup(type)));
        else
            target.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue(type, "t")));
    }

    target.setSourceDirectories(directories);
    QCOMPARE(extensionTypes(target), after);
    // Only the first group of the name is read: here the older one, still empty.
    QCOMPARE(target.getSourceDirectories(), readBack);
    QVERIFY(target.getIgnoredFiles().isEmpty());
}

void tst_Component::authorIsOneEntryAtTheEnd()
{
    Component target;
    QVERIFY(target.getAuthor().isEmpty());
    target.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:author", "a")));
    target.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("x:a", "t")));
    target.getVendorExtensions()->append(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:author", "b")));
    QCOMPARE(target.getAuthor(), QStringLiteral("a"));

    target.setAuthor(QStringLiteral("c"));
    QCOMPARE(extensionTypes(target), (QStringList{ "x:a", "corvena:author" }));
    QCOMPARE(target.getAuthor(), QStringLiteral("c"));

    target.setAuthor(QString());
    QCOMPARE(extensionTypes(target), QStringList{ "x:a" });
}

void tst_Component::objectGroupsHoldEachObjectOnce()
{
    Component target;
    QSharedPointer<SystemView> view(new SystemView(QStringLiteral("sys")));
    target.setSystemViews({ view, view, QSharedPointer<SystemView>() });
    QCOMPARE(target.getSystemViews(), QList<QSharedPointer<SystemView>>{ view });

    target.setSystemViews(target.getSystemViews());
    QCOMPARE(target.getSystemViewNames(), QStringList{ "sys" });

    target.setSystemViews({});
    QVERIFY(!target.hasSystemViews());
    QVERIFY(target.getVendorExtensions()->isEmpty());
}

void tst_Component::systemViewQueries()
{
    Component target;
    const VLNV design(VLNV::DESIGN, "Vendor", "lib", "sys", "1.0");
    QSharedPointer<SystemView> withReference(new SystemView(QStringLiteral("first")));
    withReference->setHierarchyRef(design);
    QSharedPointer<SystemView> unnamed(new SystemView(QString()));
    target.setSystemViews({ withReference, unnamed });

    QCOMPARE(target.findSystemView(VLNV(VLNV::COMPONENT, "vendor", "LIB", "sys", "1.0")), withReference);
    QVERIFY(target.findSystemView(QStringLiteral("First")).isNull());
    QCOMPARE(target.getHierSystemRef(QString()), design);
    QCOMPARE(target.getHierSystemRefs(), QList<VLNV>{ design });

    // An earlier view without a name answers an empty argument, empty reference and all.
    target.setSystemViews({ unnamed, withReference });
    QVERIFY(target.getHierSystemRef(QString()).isEmpty());
    QCOMPARE(target.getHierSystemRef(QStringLiteral("first")), design);
    QCOMPARE(target.getDependentVLNVs(), QList<VLNV>{ design });
}

void tst_Component::copiesAreDeep()
{
    QSharedPointer<Component> source = component();
    source->getBusInterfaces()->append(listOf<BusInterface>({ "bus" })->first());
    source->getBusInterfaces()->append(QSharedPointer<BusInterface>());
    source->getCpus()->append(listOf<Cpu>({ "cpu" })->first());
    source->getPorts()->append(QSharedPointer<Port>(new Port(QStringLiteral("p"))));
    source->setIgnoredFiles({ QStringLiteral("old.v") });

    const QSharedPointer<Component> copy = source->clone().dynamicCast<Component>();
    QVERIFY(copy);
    QCOMPARE(copy->getBusInterfaceNames(), QStringList{ "bus" });
    QVERIFY(copy->getBusInterfaces()->first() != source->getBusInterfaces()->first());
    QVERIFY(copy->getModel() != source->getModel());
    QCOMPARE(copy->getPortNames(), QStringList{ "p" });

    copy->getBusInterfaces()->append(listOf<BusInterface>({ "more" })->first());
    copy->getCpus()->first()->setName(QStringLiteral("renamed"));
    copy->setIgnoredFiles({ QStringLiteral("new.v") });
    QCOMPARE(source->getBusInterfaces()->size(), 2);
    QCOMPARE(source->getCpuNames(), QStringList{ "cpu" });
    QCOMPARE(source->getIgnoredFiles(), QStringList{ "old.v" });
    QCOMPARE(copy->getVlnv().toString(":"), QStringLiteral("v:l:c:1"));
}

void tst_Component::assignmentRefillsOwnLists()
{
    QSharedPointer<Component> source = component();
    source->getBusInterfaces()->append(listOf<BusInterface>({ "bus" })->first());
    source->getChannels()->append(listOf<Channel>({ "ch" })->first());

    Component target;
    target.getBusInterfaces()->append(listOf<BusInterface>({ "old" })->first());
    const auto heldInterfaces = target.getBusInterfaces();
    const QSharedPointer<Model> oldModel = target.getModel();
    oldModel->getPorts()->append(QSharedPointer<Port>(new Port(QStringLiteral("kept"))));

    target = *source;
    QCOMPARE(target.getBusInterfaces(), heldInterfaces);
    QCOMPARE(target.getBusInterfaceNames(), QStringList{ "bus" });
    QVERIFY(heldInterfaces->first() != source->getBusInterfaces()->first());
    QCOMPARE(target.getChannels()->size(), 1);
    QVERIFY(target.getModel() != oldModel);
    QCOMPARE(oldModel->getPorts()->size(), 1);

    target = target;
    QCOMPARE(target.getBusInterfaceNames(), QStringList{ "bus" });
}

void tst_Component::dependentFilesAndReferences()
{
    QSharedPointer<Component> target = component();
    QSharedPointer<FileSet> fileSet(new FileSet(QStringLiteral("fs")));
    fileSet->getFiles()->append(QSharedPointer<File>(new File(QStringLiteral("a.v"))));
    fileSet->getFiles()->append(QSharedPointer<File>(new File(QStringLiteral("b.v"))));
    fileSet->getDependencies()->append(QStringLiteral("include"));
    target->getFileSets()->append(fileSet);
    target->getComponentGenerators()->append(QSharedPointer<ComponentGenerator>(new ComponentGenerator()));

    QCOMPARE(target->getDependentFiles(), (QStringList{ "a.v", "b.v", "" }));
    QCOMPARE(target->getDependentDirs(), QStringList{ "include" });

    // An invalid bus type is left out, a valid abstraction reference of the same interface is not.
    const VLNV abstraction(VLNV::ABSTRACTIONDEFINITION, "v", "l", "bus.absDef", "1");
    QSharedPointer<BusInterface> first(new BusInterface());
    QSharedPointer<AbstractionType> type(new AbstractionType());
    type->setAbstractionRef(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(abstraction)));
    first->getAbstractionTypes()->append(type);
    target->getBusInterfaces()->append(first);
    const VLNV bus(VLNV::BUSDEFINITION, "v", "l", "bus", "1");
    for (int i = 0; i < 2; ++i)
    {
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setBusType(ConfigurableVLNVReference(bus));
        target->getBusInterfaces()->append(busInterface);
    }
    QCOMPARE(target->getDependentVLNVs(), (QList<VLNV>{ abstraction, bus, bus }));
}

void tst_Component::nameQueries()
{
    QSharedPointer<Component> target = component();
    QVERIFY(!target->hasInterfaces());
    QVERIFY(target->getBusInterface(QStringLiteral("bus")).isNull());
    QVERIFY(target->getPorts(QStringLiteral("bus")).isEmpty());

    target->setBusInterfaces(listOf<BusInterface>({ "bus", "bus", "" }));
    QCOMPARE(target->getBusInterface(QStringLiteral("bus")), target->getBusInterfaces()->first());
    QVERIFY(target->getBusInterface(QStringLiteral("BUS")).isNull());
    QCOMPARE(target->getBusInterface(QString()), target->getBusInterfaces()->at(2));
    QCOMPARE(target->getBusInterfaceNames(), (QStringList{ "bus", "bus", "" }));

    QVERIFY(!target->isBus());
    target->getChannels()->append(listOf<Channel>({ "ch" })->first());
    QVERIFY(target->isChannel() && target->isBus() && !target->isBridge());
    QVERIFY(!target->isCpu());
}

void tst_Component::interfaceQueries()
{
    QSharedPointer<Component> target = component();
    const QList<General::InterfaceMode> modes{ General::MASTER, General::MIRROREDMASTER, General::SLAVE,
        General::MIRROREDSLAVE };
    const QStringList names{ "master", "mirroredMaster", "slave", "mirroredSlave" };
    for (int i = 0; i < modes.size(); ++i)
    {
        QSharedPointer<BusInterface> busInterface(new BusInterface());
        busInterface->setName(names.at(i));
        busInterface->setInterfaceMode(modes.at(i));
        target->getBusInterfaces()->append(busInterface);
    }
    QCOMPARE(target->getMasterInterfaces(), (QStringList{ "master", "mirroredMaster" }));
    QVERIFY(target->getSlaveInterfaces(QStringLiteral("nothing")).isEmpty());
}

void tst_Component::fileQueries()
{
    QSharedPointer<Component> target = component();
    for (const QString& setName : { QStringLiteral("rtl"), QStringLiteral("sim") })
    {
        QSharedPointer<FileSet> fileSet(new FileSet(setName));
        QSharedPointer<File> file(new File(QStringLiteral("top.v")));
        file->getFileTypes()->append({ QStringLiteral("verilogSource"), QStringLiteral("systemVerilogSource") });
        fileSet->getFiles()->append(file);
        target->getFileSets()->append(fileSet);
    }

    QCOMPARE(target->getFiles(QStringLiteral("top.v")).size(), 2);
    QVERIFY(target->hasFile(QStringLiteral("top.v")) && !target->hasFile(QStringLiteral("TOP.v")));
    QCOMPARE(target->getFilesFromFileSets({ "rtl" }, { "systemVerilogSource", "verilogSource" }),
        QStringList{ "top.v" });
    QCOMPARE(target->getFilesFromFileSets({ "rtl", "sim" }, { "verilogSource" }), (QStringList{ "top.v", "top.v" }));
    QCOMPARE(target->findFilesByFileType(QStringLiteral("vhdlSource")), QStringList());
}

void tst_Component::portsOfInterfaceFollowPortOrder()
{
    QDomDocument document;
    XmlParser::parse(R"(<ipxact:component><ipxact:busInterfaces>
        <ipxact:busInterface><ipxact:name>bus</ipxact:name><ipxact:abstractionTypes><ipxact:abstractionType>
          <ipxact:portMaps>
            <ipxact:portMap><ipxact:logicalPort><ipxact:name>X</ipxact:name></ipxact:logicalPort>
              <ipxact:physicalPort><ipxact:name>B</ipxact:name></ipxact:physicalPort></ipxact:portMap>
            <ipxact:portMap><ipxact:logicalPort><ipxact:name>Y</ipxact:name></ipxact:logicalPort>
              <ipxact:physicalPort><ipxact:name>A</ipxact:name></ipxact:physicalPort></ipxact:portMap>
            <ipxact:portMap><ipxact:logicalPort><ipxact:name>Z</ipxact:name></ipxact:logicalPort>
              <ipxact:physicalPort><ipxact:name>B</ipxact:name></ipxact:physicalPort></ipxact:portMap>
          </ipxact:portMaps></ipxact:abstractionType></ipxact:abstractionTypes>
          <ipxact:slave><ipxact:memoryMapRef memoryMapRef="map"/></ipxact:slave></ipxact:busInterface>
        <ipxact:busInterface><ipxact:name>mirror</ipxact:name><ipxact:mirroredSlave/></ipxact:busInterface>
      </ipxact:busInterfaces><ipxact:model><ipxact:ports>
        <ipxact:port><ipxact:name>A</ipxact:name></ipxact:port><ipxact:port><ipxact:name>B</ipxact:name></ipxact:port>
        <ipxact:port><ipxact:name>C</ipxact:name></ipxact:port>
      </ipxact:ports></ipxact:model></ipxact:component>)", document);
    const QSharedPointer<Component> target = ComponentReader().createComponentFrom(document);

    const QList<QSharedPointer<Port>> ports = target->getPorts(QStringLiteral("bus"));
    QCOMPARE(ports.size(), 2);
    QCOMPARE(ports.at(0)->name(), QStringLiteral("A"));
    QCOMPARE(ports.at(1)->name(), QStringLiteral("B"));
    QCOMPARE(target->getInterfaceForPort(QStringLiteral("B")), target->getBusInterface(QStringLiteral("bus")));
    QCOMPARE(target->getInterfacesUsedByPort(QStringLiteral("C"))->size(), 0);
    QCOMPARE(target->getSlaveInterfaces(QStringLiteral("map")), QStringList{ "bus" });
    QVERIFY(target->getSlaveInterfaces(QString()).isEmpty());
}

QTEST_GUILESS_MAIN(tst_Component)
#include "tst_Component.moc"
