/*
 * Tests collecting the processors of a hardware hierarchy, generating a system design from it, and
 * updating that design later. init() fills a FakeLibrary with components, designs and
 * configurations that refer to one another by VLNV, and the functions under test follow these
 * references. The update tests start from generatedPlatform(), which holds imported hardware only,
 * and call updateSystemDesign() to bring in software and API connections. Results are compared
 * mostly as lists of names, in order, with an asterisk after imported software and connections.
 */
#include "LibraryViewsFixture.h"

#include "support/FakeLibrary.h"

#include <library/DocumentIO.h>
#include <library/SystemDesignGeneration.h>

#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include <QDomDocument>
#include <QtTest>

using namespace LibraryViewsFixture;

namespace
{
// Vendor, library and version are fixed, so documents of the same type differ by name alone.
VLNV hw(VLNV::IPXactType type, const QString& name)
{
    return VLNV(type, "acme", "hw", name, "1.0");
}

const VLNV CPU = hw(VLNV::COMPONENT, "cpu");
const VLNV RAM = hw(VLNV::COMPONENT, "ram");
const VLNV SUB = hw(VLNV::COMPONENT, "sub");
const VLNV COM_HIER = hw(VLNV::COMPONENT, "comhier");
const VLNV HIER_CPU = hw(VLNV::COMPONENT, "hiercpu");
const VLNV LOOP = hw(VLNV::COMPONENT, "loop");
const VLNV PROC = hw(VLNV::COMPONENT, "proc");
// Never added to the library: an instance of it cannot be resolved.
const VLNV LOST = hw(VLNV::COMPONENT, "lost");
const VLNV TOP = hw(VLNV::DESIGN, "top");
const VLNV TOP_CFG = hw(VLNV::DESIGNCONFIGURATION, "top.cfg");
const VLNV SUB_DESIGN = hw(VLNV::DESIGN, "sub.design");
const VLNV SUB_CFG = hw(VLNV::DESIGNCONFIGURATION, "sub.cfg");
const VLNV MIX = hw(VLNV::DESIGN, "mix");
const VLNV MIX_CFG = hw(VLNV::DESIGNCONFIGURATION, "mix.cfg");
const VLNV LOOP_DESIGN = hw(VLNV::DESIGN, "loop.design");
const VLNV LOOP_CFG = hw(VLNV::DESIGNCONFIGURATION, "loop.cfg");
const VLNV PLATFORM = hw(VLNV::DESIGN, "platform");
const VLNV PLATFORM_CFG = hw(VLNV::DESIGNCONFIGURATION, "platform.cfg");
const VLNV SOFTWARE = hw(VLNV::DESIGN, "software");

const QString COM_INTERFACE = "<corvena:comInterfaces><corvena:comInterface><ipxact:name>link</ipxact:name>"
    "</corvena:comInterface></corvena:comInterfaces>";
const QByteArray CPUS = "<ipxact:cpus><ipxact:cpu><ipxact:name>core</ipxact:name>"
    "<ipxact:addressSpaceRef addressSpaceRef=\"space\"/></ipxact:cpu></ipxact:cpus>\n";

// Components are parsed from XML text through DocumentIO, unlike the designs and configurations
// below, which are built as objects.
QSharedPointer<Document> readComponent(const QByteArray& text)
{
    QDomDocument dom;
    dom.setContent(text);
    return DocumentIO::read(VLNV::COMPONENT, dom);
}

// Processors and COM interfaces can be switched on separately, because either one can make an
// instance count as hardware for software to run on. The views carry the references to the next
// level of the hierarchy.
QSharedPointer<Document> componentOf(const VLNV& vlnv, bool cpu, bool com, const QList<View>& views = {})
{
    QByteArray text = component(vlnv, "HW", views, {}, com ? COM_INTERFACE : QString());
    if (cpu)
    {
        // Relies on component() having written the opening tag: without it replace() changes
        // nothing and the component gets no processor.
        text.replace("<ipxact:vendorExtensions>", CPUS + "<ipxact:vendorExtensions>");
    }
    return readComponent(text);
}

// The UUID follows from the name, so a test can predict it: "proc" gets "{uuid-proc}", the value
// that software mapped to it must carry.
QSharedPointer<ComponentInstance> instance(const QString& name, const VLNV& component, bool draft = false)
{
    QSharedPointer<ComponentInstance> made(
        new ComponentInstance(name, QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(component))));
    made->setUuid("{uuid-" + name + "}");
    made->setDraft(draft);
    return made;
}

QSharedPointer<Design> designOf(const VLNV& vlnv, const QList<QSharedPointer<ComponentInstance>>& instances)
{
    QSharedPointer<Design> made(new Design(vlnv));
    made->setComponentInstances(QSharedPointer<Design::InstanceList>(new Design::InstanceList(instances)));
    return made;
}

// Each pair names an instance and its active view. An instance without a pair has no active view
// in this configuration.
QSharedPointer<DesignConfiguration> configurationOf(const VLNV& vlnv, const VLNV& design,
    const QList<QPair<QString, QString>>& activeViews = {})
{
    QSharedPointer<DesignConfiguration> made(new DesignConfiguration(vlnv));
    made->setDesignRef(design);
    for (const auto& view : activeViews)
    {
        made->addViewConfiguration(view.first, view.second);
    }
    return made;
}

// The component reference is made up from the name and is not in the library; the tests need only
// the instance.
QSharedPointer<SWInstance> software(const QString& name)
{
    QSharedPointer<SWInstance> made(new SWInstance);
    made->setInstanceName(name);
    made->setComponentRef(QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(VLNV(VLNV::COMPONENT, "acme", "sw", name, "1.0"))));
    return made;
}

// The start always uses the interface "out" and the end "in": ("link", "app", "os") runs from
// app.out to os.in.
QSharedPointer<ApiInterconnection> apiConnection(const QString& name, const QString& from, const QString& to)
{
    return QSharedPointer<ApiInterconnection>(new ApiInterconnection(name, QString(), QString(),
        QSharedPointer<ActiveInterface>(new ActiveInterface(from, "out")),
        QSharedPointer<ActiveInterface>(new ActiveInterface(to, "in"))));
}

QStringList namesOf(const QList<QSharedPointer<ComponentInstance>>& instances)
{
    QStringList names;
    for (const auto& instance : instances)
    {
        names << instance->getInstanceName();
    }
    return names;
}

// An asterisk marks an imported instance, so one comparison covers name, order and origin:
// "proc_os*" is imported, "tool" is the design's own.
QStringList swNames(const Design& design)
{
    QStringList names;
    for (const auto& instance : design.getSWInstances())
    {
        names << instance->getInstanceName() + (instance->isImported() ? "*" : "");
    }
    return names;
}

QStringList apiNames(const Design& design)
{
    QStringList names;
    for (const auto& connection : design.getApiConnections())
    {
        names << connection->name() + (connection->isImported() ? "*" : "");
    }
    return names;
}
}

class tst_SystemDesignGeneration : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void collectHWInstances_data();
    void collectHWInstances();
    void generateImportsOnlyHardware();
    void firstUpdateImportsSoftwareAndConnections();
    void secondUpdateKeepsTheImports();
    void ownItemsStayAndLostHardwareTakesItsImports();
    void unresolvableReferenceLeavesTheDesign();

private:
    // Starting point of the update tests: a system design with the hardware of PLATFORM and no
    // software.
    QSharedPointer<Design> generatedPlatform();

    QScopedPointer<FakeLibrary> library_;
    // Kept outside the library and handed to updateSystemDesign() directly. It selects the view
    // "sw" for the instance "proc".
    QSharedPointer<DesignConfiguration> systemConfiguration_;
};

void tst_SystemDesignGeneration::init()
{
    library_.reset(new FakeLibrary);
    library_->add(componentOf(CPU, true, false));
    library_->add(componentOf(RAM, false, false));
    // SUB, COM_HIER and HIER_CPU lead to the same SUB_CFG and differ only in having a COM
    // interface, a processor or neither. What is collected from them therefore depends on that
    // difference.
    library_->add(componentOf(SUB, false, false, {{"rtl", SUB_CFG}}));
    library_->add(componentOf(COM_HIER, false, true, {{"rtl", SUB_CFG}}));
    library_->add(componentOf(HIER_CPU, true, false, {{"rtl", SUB_CFG}}));
    // LOOP leads to a design that holds an instance of LOOP again, which makes the hierarchy
    // endless unless the search stops itself.
    library_->add(componentOf(LOOP, false, false, {{"rtl", LOOP_CFG}}));
    // PROC has no processor and counts through its COM interface. Its view refers to a design with
    // software.
    library_->add(componentOf(PROC, false, true, {{"sw", SOFTWARE}}));

    library_->add(designOf(TOP, {instance("cpu", CPU), instance("sub_0", SUB), instance("sub_1", SUB)}));
    library_->add(configurationOf(TOP_CFG, TOP, {{"sub_0", "rtl"}, {"sub_1", "rtl"}}));
    // Only "cpu" is to be collected from here: "ram" has no processor, "draft" is a draft although
    // its component has one, and "lost" refers to nothing in the library.
    library_->add(designOf(SUB_DESIGN, {instance("cpu", CPU), instance("ram", RAM), instance("draft", CPU, true),
        instance("lost", LOST)}));
    library_->add(configurationOf(SUB_CFG, SUB_DESIGN));
    library_->add(designOf(MIX, {instance("comhier_0", COM_HIER), instance("hiercpu_0", HIER_CPU)}));
    library_->add(configurationOf(MIX_CFG, MIX, {{"comhier_0", "rtl"}, {"hiercpu_0", "rtl"}}));
    library_->add(designOf(LOOP_DESIGN, {instance("loop_0", LOOP), instance("cpu", CPU)}));
    library_->add(configurationOf(LOOP_CFG, LOOP_DESIGN, {{"loop_0", "rtl"}}));

    library_->add(designOf(PLATFORM, {instance("proc", PROC), instance("cpu", CPU)}));
    // No active view is given for "proc" here; the choice of its software comes from
    // systemConfiguration_.
    library_->add(configurationOf(PLATFORM_CFG, PLATFORM));
    QSharedPointer<Design> softwareDesign = designOf(SOFTWARE, {});
    softwareDesign->setSWInstances({software("os"), software("app")});
    // Both ends name instances of the software design, so an import has to rename them together
    // with the instances.
    softwareDesign->setApiConnections({apiConnection("link", "app", "os")});
    library_->add(softwareDesign);

    systemConfiguration_ = configurationOf(hw(VLNV::DESIGNCONFIGURATION, "system.cfg"), hw(VLNV::DESIGN, "system"),
        {{"proc", "sw"}});
}

void tst_SystemDesignGeneration::collectHWInstances_data()
{
    QTest::addColumn<VLNV>("reference");
    QTest::addColumn<QStringList>("names");

    // TOP holds one "cpu", and the active views of sub_0 and sub_1 each lead to the "cpu" of
    // SUB_DESIGN. The three equal names become cpu, cpu_1 and cpu_2.
    QTest::newRow("processors named alike are numbered; drafts, plain and unreadable parts skipped") << TOP_CFG
        << QStringList({"cpu", "cpu_1", "cpu_2"});
    // Without the configuration sub_0 and sub_1 have no active view, so only the processor placed
    // in TOP itself is found.
    QTest::newRow("a design referenced directly is searched one level deep") << TOP << QStringList({"cpu"});
    // Both instances have an active view to SUB_CFG. The COM interface makes comhier_0 count as it
    // is, while hiercpu_0 is replaced by the "cpu" found below it.
    QTest::newRow("COM component taken itself, hierarchical processor descended") << MIX_CFG
        << QStringList({"comhier_0", "cpu"});
    // The active view of loop_0 leads back to LOOP_CFG; the second visit must add nothing, which
    // leaves the single "cpu".
    QTest::newRow("a hierarchy holding itself ends") << LOOP_CFG << QStringList({"cpu"});
    QTest::newRow("a component is no hierarchy") << CPU << QStringList();
    QTest::newRow("an unknown reference") << hw(VLNV::DESIGN, "none") << QStringList();
}

void tst_SystemDesignGeneration::collectHWInstances()
{
    QFETCH(VLNV, reference);
    QFETCH(QStringList, names);

    // The call below needs its leading "::", since the slot of the same name hides the free
    // function.
    QList<QSharedPointer<ComponentInstance>> instances;
    ::collectHWInstances(library_.data(), reference, instances);
    QCOMPARE(namesOf(instances), names);
}

QSharedPointer<Design> tst_SystemDesignGeneration::generatedPlatform()
{
    QSharedPointer<Design> system(new Design(hw(VLNV::DESIGN, "system")));
    // Put there to be removed: generating must clear the software the design already had.
    system->setSWInstances({software("stale")});
    generateSystemDesign(library_.data(), PLATFORM_CFG, system);
    return system;
}

void tst_SystemDesignGeneration::generateImportsOnlyHardware()
{
    const QSharedPointer<Design> system = generatedPlatform();
    const auto instances = *system->getComponentInstances();
    QCOMPARE(namesOf(instances), QStringList({"proc", "cpu"}));
    for (const auto& imported : instances)
    {
        QVERIFY(imported->isImported());
        // The UUID is taken over from the source design, as later updates and software mappings
        // have to find the same hardware again.
        QCOMPARE(imported->getUuid(), "{uuid-" + imported->getInstanceName() + "}");
    }
    // Reduced to a plain VLNV so that both sides of the comparison have the same type.
    QCOMPARE(VLNV(*instances.first()->getComponentRef()), PROC);
    QVERIFY(system->getSWInstances().isEmpty());
    QVERIFY(system->getApiConnections().isEmpty());
}

void tst_SystemDesignGeneration::firstUpdateImportsSoftwareAndConnections()
{
    const QSharedPointer<Design> system = generatedPlatform();
    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);

    // Imported names are prefixed with the hardware instance: "os" below "proc" becomes "proc_os".
    // "cpu" has no active view in systemConfiguration_ and brings nothing.
    QCOMPARE(swNames(*system), QStringList({"proc_os*", "proc_app*"}));
    const QSharedPointer<SWInstance> os = system->getSWInstances().first();
    // The import reference keeps the unprefixed name, which ties the copy to its source in the
    // software design.
    QCOMPARE(os->getImportRef(), QString("os"));
    QCOMPARE(os->getDisplayName(), QString("os"));
    QCOMPARE(os->getMapping(), QString("{uuid-proc}"));
    QCOMPARE(os->getPosition(), QPointF(0, 0));

    QCOMPARE(apiNames(*system), QStringList({"proc_link*"}));
    const QSharedPointer<ApiInterconnection> link = system->getApiConnections().first();
    // The component references follow the renamed instances, from "app" to "proc_app", while the
    // interface names "out" and "in" stay.
    QCOMPARE(link->getStartInterface()->getComponentReference(), QString("proc_app"));
    QCOMPARE(link->getStartInterface()->getBusReference(), QString("out"));
    // The cast gives null for another kind of end, hence the check before it is used.
    const auto end = link->getEndInterface().dynamicCast<ActiveInterface>();
    QVERIFY(end);
    QCOMPARE(end->getComponentReference(), QString("proc_os"));
    QCOMPARE(end->getBusReference(), QString("in"));
}

void tst_SystemDesignGeneration::secondUpdateKeepsTheImports()
{
    const QSharedPointer<Design> system = generatedPlatform();
    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);
    const QSharedPointer<SWInstance> os = system->getSWInstances().first();
    // A position differing from the default (0, 0) shows whether the update keeps the instance or
    // replaces it.
    os->setPosition(QPointF(50, 60));
    const QSharedPointer<ApiInterconnection> link = system->getApiConnections().first();

    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);
    QCOMPARE(swNames(*system), QStringList({"proc_os*", "proc_app*"}));
    // Compares shared pointers: the very same object must remain, not an equal copy. The
    // connections below are compared in the same way.
    QCOMPARE(system->getSWInstances().first(), os);
    QCOMPARE(os->getPosition(), QPointF(50, 60));
    QCOMPARE(system->getApiConnections(), QList<QSharedPointer<ApiInterconnection>>({link}));
}

void tst_SystemDesignGeneration::ownItemsStayAndLostHardwareTakesItsImports()
{
    const QSharedPointer<Design> system = generatedPlatform();
    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);
    system->getComponentInstances()->append(instance("mine", RAM));
    system->setSWInstances(system->getSWInstances() << software("tool"));
    // Placed in front of the imported connection on purpose for the check of the order below.
    system->setApiConnections(QList<QSharedPointer<ApiInterconnection>>({apiConnection("own", "tool", "tool")})
        + system->getApiConnections());

    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);
    QCOMPARE(namesOf(*system->getComponentInstances()), QStringList({"proc", "cpu", "mine"}));
    // The update orders the lists anew. "tool", appended last, comes before the imported software,
    // and "own", put first, comes after the imported connection.
    QCOMPARE(swNames(*system), QStringList({"tool", "proc_os*", "proc_app*"}));
    QCOMPARE(apiNames(*system), QStringList({"proc_link*", "own"}));

    // Stands in for the earlier design under the same VLNV, so PLATFORM_CFG now leads to hardware
    // without "proc".
    library_->add(designOf(PLATFORM, {instance("cpu", CPU)}));
    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);
    QCOMPARE(namesOf(*system->getComponentInstances()), QStringList({"cpu", "mine"}));
    // With "proc" gone, the software mapped to it and the connection between its instances go too;
    // items the design owns remain.
    QCOMPARE(swNames(*system), QStringList({"tool"}));
    QCOMPARE(apiNames(*system), QStringList({"own"}));
}

void tst_SystemDesignGeneration::unresolvableReferenceLeavesTheDesign()
{
    const QSharedPointer<Design> system = generatedPlatform();
    updateSystemDesign(library_.data(), PLATFORM_CFG, system, systemConfiguration_);
    // Would be lost if the failed update cleared the design and built it again.
    system->getSWInstances().first()->setPosition(QPointF(5, 5));

    // "gone" is in no document of the library. The update must then keep the imports rather than
    // treat all hardware as removed.
    updateSystemDesign(library_.data(), hw(VLNV::DESIGNCONFIGURATION, "gone"), system, systemConfiguration_);
    QCOMPARE(namesOf(*system->getComponentInstances()), QStringList({"proc", "cpu"}));
    QCOMPARE(swNames(*system), QStringList({"proc_os*", "proc_app*"}));
    QCOMPARE(system->getSWInstances().first()->getPosition(), QPointF(5, 5));
    QCOMPARE(apiNames(*system), QStringList({"proc_link*"}));
}

QTEST_MAIN(tst_SystemDesignGeneration)
#include "tst_SystemDesignGeneration.moc"
