/*
 * Checks a DesignConfiguration: active views, the values kept in its vendor extensions, the VLNVs
 * it depends on and the depth of its copies. View overrides and configurable element values live
 * as trees in one vendor-extension list, shared with foreign entries, so many checks write that
 * whole list out through extensionsOf and compare text, order included. valueMap and instanceTree
 * turn the same short a=1 b=2 notation into a map for the setters and into the expected tree.
 * Slots build their own objects and need no order among themselves.
 */
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/CorvenaGroup.h>
#include <docmodel/common/CorvenaPlaceholder.h>
#include <docmodel/common/CorvenaValue.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/designconfiguration/AbstractorInstance.h>
#include <docmodel/designconfiguration/DesignConfiguration.h>
#include <docmodel/designconfiguration/InterconnectionConfiguration.h>
#include <docmodel/designconfiguration/MultipleAbstractorInstances.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include "support/XmlFixture.h"

#include <QtTest>

class tst_DesignConfiguration : public QObject
{
    Q_OBJECT

private slots:
    void vlnvTypeIsDesignConfiguration();
    void activeViewAnswersFromTheFirstExactMatch_data();
    void activeViewAnswersFromTheFirstExactMatch();
    void addingNeverReplacesAndRemovingTakesEveryMatch();
    void viewOverrides();
    void settingInstanceValues_data();
    void settingInstanceValues();
    void emptyValueMapChangesNothing();
    void gettingValuesMergesEveryGroupAndCreatesNothing();
    void valueEntriesOfAnotherClassArePassedOver();
    void dependentVlnvs();
    void copiesAreDeep();
    void smallClassesCopyAndAssignDeeply();
};

namespace
{
using ConfigurationPointer = QSharedPointer<DesignConfiguration>;

// Builds the entry directly, as addViewConfiguration ignores an empty view name and so could not
// produce the dma entry used below.
QSharedPointer<ViewConfiguration> view(const QString& instance, const QString& viewName)
{
    QSharedPointer<ViewConfiguration> configuration(new ViewConfiguration(instance));
    configuration->setViewReference(viewName);
    return configuration;
}

// The vendor-extension list as written, so that trees and their order can be compared whole.
QString extensionsOf(const DesignConfiguration& configuration)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        for (const auto& extension : *configuration.getVendorExtensions())
        {
            extension->write(writer);
        }
    });
}

QSharedPointer<VendorExtension> foreignExtension()
{
    return QSharedPointer<VendorExtension>(
        new GenericVendorExtension(XmlFixture::root(XmlFixture::parse("<other:note/>"))));
}

QMap<QString, QString> valueMap(const QString& pairs)
{
    QMap<QString, QString> map;
    for (const QString& pair : pairs.split(' ', Qt::SkipEmptyParts))
    {
        // The first = ends the key and the rest is the value, so a=1=2 would give the value 1=2.
        // insert replaces, so a repeated key keeps its last value.
        map.insert(pair.section('=', 0, 0), pair.section('=', 1));
    }
    return map;
}

// Keeps the pairs in the order given, whereas valueMap sorts them by key; that lets a row state
// the document order it expects. An empty pairs string leaves just the uuid.
QString instanceTree(const QString& uuid, const QString& pairs)
{
    QString text = "<corvena:componentInstance><corvena:uuid>" + uuid + "</corvena:uuid>";
    for (const QString& pair : pairs.split(' ', Qt::SkipEmptyParts))
    {
        // arg with two strings replaces both markers in one pass, so a % sequence in the key is
        // not taken for a marker.
        text += QString("<corvena:configurableElementValue referenceId=\"%1\" value=\"%2\"/>")
            .arg(pair.section('=', 0, 0), pair.section('=', 1));
    }
    return text + "</corvena:componentInstance>";
}
}

void tst_DesignConfiguration::vlnvTypeIsDesignConfiguration()
{
    // The type passed in does not count: the constructor and setVlnv both force
    // DESIGNCONFIGURATION, while the new name is taken over.
    DesignConfiguration configuration(VLNV(VLNV::COMPONENT, "v", "l", "n", "1"));
    QCOMPARE(configuration.getVlnv().getType(), VLNV::DESIGNCONFIGURATION);
    configuration.setVlnv(VLNV(VLNV::DESIGN, "v", "l", "m", "2"));
    QCOMPARE(configuration.getVlnv().getType(), VLNV::DESIGNCONFIGURATION);
    QCOMPARE(configuration.getVlnv().getName(), QString("m"));
    // An unset design reference is of type INVALID, not an empty VLNV of type DESIGN.
    QCOMPARE(DesignConfiguration().getDesignRef().getType(), VLNV::INVALID);
}

void tst_DesignConfiguration::activeViewAnswersFromTheFirstExactMatch_data()
{
    QTest::addColumn<QString>("instance");
    QTest::addColumn<QString>("activeView");
    QTest::addColumn<bool>("found");

    // cpu appears as rtl and later as gate; the lookup answers with the earlier one.
    QTest::newRow("first of two entries") << "cpu" << "rtl" << true;
    QTest::newRow("letter case counts") << "CPU" << "tlm" << true;
    // The dma entry exists, so getViewConfiguration finds it, yet its empty reference makes
    // hasActiveView false. The found column keeps these two answers apart.
    QTest::newRow("empty view reference is no active view") << "dma" << "" << true;
    QTest::newRow("unknown instance") << "uart" << "" << false;
}

void tst_DesignConfiguration::activeViewAnswersFromTheFirstExactMatch()
{
    QFETCH(QString, instance);
    QFETCH(QString, activeView);
    QFETCH(bool, found);

    DesignConfiguration configuration;
    configuration.getViewConfigurations()->append(view("cpu", "rtl"));
    configuration.getViewConfigurations()->append(view("CPU", "tlm"));
    configuration.getViewConfigurations()->append(view("cpu", "gate"));
    configuration.getViewConfigurations()->append(view("dma", ""));

    QCOMPARE(configuration.getActiveView(instance), activeView);
    QCOMPARE(configuration.hasActiveView(instance), !activeView.isEmpty());
    QCOMPARE(!configuration.getViewConfiguration(instance).isNull(), found);
}

void tst_DesignConfiguration::addingNeverReplacesAndRemovingTakesEveryMatch()
{
    DesignConfiguration configuration;
    // An empty view name is not stored at all, so the list stays empty.
    configuration.addViewConfiguration("cpu", "");
    QVERIFY(configuration.getViewConfigurations()->isEmpty());

    configuration.addViewConfiguration("cpu", "tlm");
    configuration.addViewConfiguration("dma", "rtl");
    configuration.addViewConfiguration("cpu", "rtl");
    QCOMPARE(configuration.getViewConfigurations()->size(), 3);
    // The later cpu entry with rtl is stored as well, but the lookup still answers with the
    // earlier tlm. Changing a view therefore takes a removal before the addition, or a change to
    // the stored entry.
    QCOMPARE(configuration.getActiveView("cpu"), QString("tlm"));
    QVERIFY(configuration.getViewConfigurations()->last()->getIsPresent().isEmpty());
    QVERIFY(configuration.getViewConfigurations()->last()->getViewConfigurableElements()->isEmpty());

    configuration.addViewConfiguration("uart", "rtl");
    // Both cpu entries, first and third of four, go in one call; dma and uart keep their order.
    configuration.removeViewConfiguration("cpu");
    QCOMPARE(configuration.getViewConfigurations()->size(), 2);
    QCOMPARE(configuration.getViewConfigurations()->at(0)->getInstanceName(), QString("dma"));
    QCOMPARE(configuration.getViewConfigurations()->at(1)->getInstanceName(), QString("uart"));
    QVERIFY(!configuration.hasActiveView("cpu"));
}

void tst_DesignConfiguration::viewOverrides()
{
    DesignConfiguration configuration;
    configuration.getVendorExtensions()->append(foreignExtension());
    // u2 is given first, but the map hands its keys over sorted, which puts u1 first in the
    // written group.
    configuration.setCorvenaViewOverrides(valueMap("u2=rtl u1=tlm"));
    QCOMPARE(extensionsOf(configuration), QString("<other:note/><corvena:viewOverrides>"
        "<corvena:instanceView id=\"u1\" viewName=\"tlm\"/><corvena:instanceView id=\"u2\" viewName=\"rtl\"/>"
        "</corvena:viewOverrides>"));
    QCOMPARE(configuration.getCorvenaViewOverrides(), valueMap("u1=tlm u2=rtl"));

    // A new map replaces the group, which moves to the end.
    configuration.getVendorExtensions()->append(foreignExtension());
    configuration.setCorvenaViewOverrides(valueMap("u3=gate"));
    QCOMPARE(extensionsOf(configuration), QString("<other:note/><other:note/><corvena:viewOverrides>"
        "<corvena:instanceView id=\"u3\" viewName=\"gate\"/></corvena:viewOverrides>"));

    // An empty map removes the whole group, unlike setConfigurableElementValues, where an empty
    // map changes nothing.
    configuration.setCorvenaViewOverrides({});
    QCOMPARE(extensionsOf(configuration), QString("<other:note/><other:note/>"));
    QVERIFY(configuration.getCorvenaViewOverrides().isEmpty());

    // An overrides entry that is no group is passed over by the getter.
    configuration.getVendorExtensions()->prepend(QSharedPointer<VendorExtension>(
        new CorvenaValue("corvena:viewOverrides", "x")));
    QVERIFY(configuration.getCorvenaViewOverrides().isEmpty());
}

void tst_DesignConfiguration::settingInstanceValues_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("expected");

    // b is stored but not given, so it goes; a stays in its place and changes from 0 to 1.
    QTest::newRow("stale entry removed, kept one updated in place") << "a=0 b=2" << "a=1" << "a=1";
    // a is updated, b is dropped, and c, which was not stored, is added behind the kept entry.
    QTest::newRow("new keys appended in key order") << "a=0 b=2" << "c=3 a=1" << "a=1 c=3";
    // The stored order b, a survives the update. The new key 0 sorts before both, yet it is
    // appended, since sorting applies among new keys alone.
    QTest::newRow("existing entries keep their place") << "b=2 a=0" << "a=1 b=5 0=9" << "b=5 a=1 0=9";
    // The first a takes 4; the second a and b are removed, so one entry is left for the key.
    QTest::newRow("first duplicate takes the value") << "a=0 a=7 b=1" << "a=4" << "a=4";
    // The slot has already made the instance group, which here holds just its uuid; both keys are
    // new and follow in key order.
    QTest::newRow("no group yet") << "" << "z=1 y=2" << "y=2 z=1";
}

void tst_DesignConfiguration::settingInstanceValues()
{
    QFETCH(QString, stored);
    QFETCH(QString, given);
    QFETCH(QString, expected);

    DesignConfiguration configuration;
    // The group returned is the one inside the configuration, so entries added below are stored at
    // once. They are made by hand because a map cannot hold a=0 a=7 or keep b before a.
    const auto group = configuration.findOrCreateInstanceExtension("{u1}").staticCast<CorvenaGroup>();
    for (const QString& pair : stored.split(' ', Qt::SkipEmptyParts))
    {
        QSharedPointer<CorvenaPlaceholder> entry(new CorvenaPlaceholder("corvena:configurableElementValue"));
        entry->setAttribute("referenceId", pair.section('=', 0, 0));
        entry->setAttribute("value", pair.section('=', 1));
        group->addToGroup(entry);
    }

    configuration.setConfigurableElementValues("{u1}", valueMap(given));
    // Comparing the whole list also catches a second container or a second group for {u1}.
    QCOMPARE(extensionsOf(configuration),
        "<corvena:configurableElementValues>" + instanceTree("{u1}", expected) + "</corvena:configurableElementValues>");
    QCOMPARE(configuration.getConfigurableElementValues("{u1}"), valueMap(given));
}

void tst_DesignConfiguration::emptyValueMapChangesNothing()
{
    DesignConfiguration configuration;
    // An empty map does not even create the container.
    configuration.setConfigurableElementValues("{u1}", {});
    QVERIFY(configuration.getVendorExtensions()->isEmpty());

    configuration.setConfigurableElementValues("{u1}", valueMap("a=1"));
    // Stored values stay too, so an empty map cannot be used to clear an instance.
    configuration.setConfigurableElementValues("{u1}", {});
    QCOMPARE(configuration.getConfigurableElementValues("{u1}"), valueMap("a=1"));
}

void tst_DesignConfiguration::gettingValuesMergesEveryGroupAndCreatesNothing()
{
    DesignConfiguration configuration;
    configuration.setConfigurableElementValues("{u1}", valueMap("a=1 b=2"));
    configuration.setConfigurableElementValues("{u2}", valueMap("a=5"));

    // A second value container, as foreign edits may leave: its values merge, later ones win.
    QSharedPointer<CorvenaGroup> second(new CorvenaGroup("corvena:configurableElementValues"));
    QSharedPointer<CorvenaGroup> instance(new CorvenaGroup("corvena:componentInstance"));
    // The uuid entry is what ties a group to its instance, as the groups of different instances
    // share one type name.
    instance->addToGroup(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:uuid", "{u1}")));
    QSharedPointer<CorvenaPlaceholder> entry(new CorvenaPlaceholder("corvena:configurableElementValue"));
    entry->setAttribute("referenceId", "b");
    entry->setAttribute("value", "9");
    instance->addToGroup(entry);
    second->addToGroup(instance);
    configuration.getVendorExtensions()->append(second);

    // b is 2 in the first container and 9 in the second, so 9 results; a comes from the first
    // alone.
    QCOMPARE(configuration.getConfigurableElementValues("{u1}"), valueMap("a=1 b=9"));
    QCOMPARE(configuration.getConfigurableElementValues("{u2}"), valueMap("a=5"));

    const QString before = extensionsOf(configuration);
    // Instance ids are compared with regard to case, and a lookup that finds nothing must leave
    // the tree as it was.
    QVERIFY(configuration.getConfigurableElementValues("{U1}").isEmpty());
    QCOMPARE(extensionsOf(configuration), before);

    // Setting works on the first container only.
    configuration.setConfigurableElementValues("{u3}", valueMap("c=3"));
    QCOMPARE(configuration.getVendorExtensions()->size(), 2);
    QCOMPARE(configuration.getConfigurableElementValues("{u3}"), valueMap("c=3"));
}

void tst_DesignConfiguration::valueEntriesOfAnotherClassArePassedOver()
{
    DesignConfiguration configuration;
    // This entry has the container's type name but holds plain text. Finding by name alone and
    // casting to a group would treat it as something it is not, so the class has to be checked as
    // well.
    configuration.getVendorExtensions()->append(QSharedPointer<VendorExtension>(
        new CorvenaValue("corvena:configurableElementValues", "x")));

    // The container that is no group is passed over: a new one is appended once and then used.
    configuration.setConfigurableElementValues("{u1}", valueMap("a=1"));
    QCOMPARE(configuration.getVendorExtensions()->size(), 2);
    QCOMPARE(extensionsOf(configuration), "<corvena:configurableElementValues>x</corvena:configurableElementValues>"
        "<corvena:configurableElementValues>" + instanceTree("{u1}", "a=1") + "</corvena:configurableElementValues>");
    QCOMPARE(configuration.getConfigurableElementValues("{u1}"), valueMap("a=1"));

    // An instance entry that is no group is passed over.
    const auto group = configuration.getVendorExtensions()->last().staticCast<CorvenaGroup>();
    group->addToGroup(QSharedPointer<VendorExtension>(new CorvenaValue("corvena:componentInstance", "{u2}")));
    configuration.setConfigurableElementValues("{u2}", valueMap("b=2"));
    // Three entries now carry the name: the group for {u1}, the plain value {u2} and the new group
    // for {u2}.
    QCOMPARE(group->getByType("corvena:componentInstance").size(), 3);
    QCOMPARE(configuration.getVendorExtensions()->size(), 2);

    // A stale value must go, not linger in an older container.
    configuration.setConfigurableElementValues("{u1}", valueMap("c=3"));
    // If each call appended its own container, the getter would merge a=1 from the older one with
    // c=3.
    QCOMPARE(configuration.getConfigurableElementValues("{u1}"), valueMap("c=3"));
    QCOMPARE(configuration.getConfigurableElementValues("{u2}"), valueMap("b=2"));
}

void tst_DesignConfiguration::dependentVlnvs()
{
    DesignConfiguration configuration;
    QVERIFY(configuration.getDependentVLNVs().isEmpty());

    // Without a version the design reference is incomplete and is left out of the first result
    // below.
    configuration.setDesignRef(VLNV(VLNV::DESIGN, "v", "l", "design", ""));
    auto chains = configuration.getGeneratorChainConfs();
    chains->append(QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(VLNV::GENERATORCHAIN, "v", "l", "chain", "1")));
    chains->append(QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(VLNV::GENERATORCHAIN, "v", "l", "", "1")));

    QSharedPointer<MultipleAbstractorInstances> group(new MultipleAbstractorInstances());
    // Abstractor references are taken over unfiltered: the empty name and the repeated abs both
    // stay in the result.
    for (const char* name : {"abs", "", "abs"})
    {
        QSharedPointer<AbstractorInstance> instance(new AbstractorInstance());
        instance->getAbstractorRef()->setVLNV(VLNV(VLNV::ABSTRACTOR, "v", "l", name, "1"));
        group->getAbstractorInstances()->append(instance);
    }
    QSharedPointer<InterconnectionConfiguration> interconnection(new InterconnectionConfiguration());
    interconnection->getAbstractorInstances()->append(group);
    configuration.getInterconnectionConfs()->append(interconnection);

    QList<VLNV> dependencies = configuration.getDependentVLNVs();
    // One chain and three abstractors make four; the design and the unnamed chain are left out.
    QCOMPARE(dependencies.size(), 4);
    QCOMPARE(dependencies.at(0).toString(), QString("v:l:chain:1"));
    QCOMPARE(dependencies.at(0).getType(), VLNV::GENERATORCHAIN);
    QCOMPARE(dependencies.at(1).toString(), QString("v:l:abs:1"));
    QCOMPARE(dependencies.at(1).getType(), VLNV::ABSTRACTOR);
    QCOMPARE(dependencies.at(2).toString(), QString("v:l::1"));
    QCOMPARE(dependencies.at(3).toString(), QString("v:l:abs:1"));

    // With the version filled in, the design counts and stands ahead of the chain, giving five.
    configuration.setDesignRef(VLNV(VLNV::DESIGN, "v", "l", "design", "1"));
    QCOMPARE(configuration.getDependentVLNVs().first().toString(), QString("v:l:design:1"));
    QCOMPARE(configuration.getDependentVLNVs().size(), 5);
}

void tst_DesignConfiguration::copiesAreDeep()
{
    ConfigurationPointer source(new DesignConfiguration(VLNV(VLNV::DESIGNCONFIGURATION, "v", "l", "n", "1")));
    source->setDesignRef(VLNV(VLNV::DESIGN, "v", "l", "d", "1"));
    source->getGeneratorChainConfs()->append(QSharedPointer<ConfigurableVLNVReference>(
        new ConfigurableVLNVReference(VLNV::GENERATORCHAIN, "v", "l", "chain", "1")));
    QSharedPointer<MultipleAbstractorInstances> group(new MultipleAbstractorInstances());
    group->getInterfaceReferences()->append(QSharedPointer<InterfaceRef>(new InterfaceRef("cpu", "bus")));
    group->getAbstractorInstances()->append(QSharedPointer<AbstractorInstance>(new AbstractorInstance()));
    QSharedPointer<InterconnectionConfiguration> interconnection(new InterconnectionConfiguration());
    interconnection->getAbstractorInstances()->append(group);
    source->getInterconnectionConfs()->append(interconnection);
    source->addViewConfiguration("cpu", "rtl");
    source->setConfigurableElementValues("{u1}", valueMap("a=1"));
    source->setDesignConfigImplementation(CorvenaAttribute::SYSTEM);

    const ConfigurationPointer cloned = source->clone().dynamicCast<DesignConfiguration>();
    DesignConfiguration assigned;
    // The old entry has to vanish: assignment replaces the lists, so the size check below expects
    // 1, not 2.
    assigned.addViewConfiguration("old", "view");
    assigned = *source;

    for (DesignConfiguration* copy : {cloned.data(), &assigned})
    {
        QCOMPARE(copy->getDesignRef().toString(), QString("v:l:d:1"));
        QCOMPARE(copy->getDesignConfigImplementation(), CorvenaAttribute::SYSTEM);
        QCOMPARE(extensionsOf(*copy), extensionsOf(*source));
        QCOMPARE(copy->getViewConfigurations()->size(), 1);

        // Each copy is changed at several depths, from the view entry to objects nested in
        // interconnection groups. A pointer still shared would carry the change into source, which
        // is examined after the loop.
        copy->getViewConfiguration("cpu")->setViewReference("tlm");
        copy->getGeneratorChainConfs()->first()->setName("other");
        copy->getInterconnectionConfs()->first()->getAbstractorInstances()->first()
            ->getInterfaceReferences()->first()->setBusRef("changed");
        copy->getInterconnectionConfs()->first()->getAbstractorInstances()->first()
            ->getAbstractorInstances()->first()->getAbstractorRef()->setName("changed");
        // This changes the stored value entry in place, so a shared vendor extension would show
        // a=2 in source.
        copy->setConfigurableElementValues("{u1}", valueMap("a=2"));
    }
    QCOMPARE(source->getActiveView("cpu"), QString("rtl"));
    QCOMPARE(source->getGeneratorChainConfs()->first()->getName(), QString("chain"));
    // group is the object held by source, not a copy, so it shows the source's state.
    QCOMPARE(group->getInterfaceReferences()->first()->getBusRef(), QString("bus"));
    // This reference was created without a name; it would read changed if a copy shared it.
    QVERIFY(group->getAbstractorInstances()->first()->getAbstractorRef()->getName().isEmpty());
    QCOMPARE(source->getConfigurableElementValues("{u1}"), valueMap("a=1"));
}

void tst_DesignConfiguration::smallClassesCopyAndAssignDeeply()
{
    QSharedPointer<ConfigurableElementValue> value(new ConfigurableElementValue("8", "width"));
    // Attributes beyond the reference id have to be copied as well, including one with a foreign
    // prefix.
    value->insertAttribute("xml:id", "v1");
    value->insertAttribute("other:flag", "yes");
    ViewConfiguration source("cpu");
    source.setIsPresent("1");
    source.setViewReference("rtl");
    source.getViewConfigurableElements()->append(value);

    ViewConfiguration copied(source);
    ViewConfiguration assigned;
    assigned = source;
    for (ViewConfiguration* copy : {&copied, &assigned})
    {
        QCOMPARE(copy->getInstanceName(), QString("cpu"));
        QCOMPARE(copy->getIsPresent(), QString("1"));
        QCOMPARE(copy->getViewReference(), QString("rtl"));
        QCOMPARE(copy->getViewConfigurableElements()->size(), 1);
        // Both the list and its entries must be separate: a shared list would let an append
        // through one object appear in the other.
        QVERIFY(copy->getViewConfigurableElements() != source.getViewConfigurableElements());
        const auto copiedValue = copy->getViewConfigurableElements()->first();
        QVERIFY(copiedValue != value);
        QCOMPARE(copiedValue->getAttributes(), value->getAttributes());
        QCOMPARE(copiedValue->getConfigurableValue(), QString("8"));
    }

    MultipleAbstractorInstances group;
    group.setIsPresent("0");
    group.getInterfaceReferences()->append(QSharedPointer<InterfaceRef>(new InterfaceRef("cpu", "bus", "1")));
    QSharedPointer<AbstractorInstance> instance(new AbstractorInstance());
    instance->setInstanceName("abs");
    instance->setViewName("rtl");
    instance->getAbstractorRef()->getConfigurableElementValues()->append(value);
    group.getAbstractorInstances()->append(instance);
    InterconnectionConfiguration interconnection;
    interconnection.setInterconnectionReference("link");
    // The group goes in as a copy, so the assignment below copies a copy; the content must survive
    // both steps.
    interconnection.getAbstractorInstances()->append(
        QSharedPointer<MultipleAbstractorInstances>(new MultipleAbstractorInstances(group)));

    InterconnectionConfiguration assignedInterconnection;
    assignedInterconnection = interconnection;
    QCOMPARE(assignedInterconnection.getInterconnectionReference(), QString("link"));
    const auto assignedGroup = assignedInterconnection.getAbstractorInstances()->first();
    QVERIFY(assignedGroup != interconnection.getAbstractorInstances()->first());
    QCOMPARE(assignedGroup->getIsPresent(), QString("0"));
    QCOMPARE(assignedGroup->getInterfaceReferences()->first()->getIsPresent(), QString("1"));

    MultipleAbstractorInstances assignedMultiple;
    assignedMultiple = group;
    QVERIFY(assignedMultiple.getInterfaceReferences() != group.getInterfaceReferences());
    QVERIFY(assignedMultiple.getInterfaceReferences()->first() != group.getInterfaceReferences()->first());
    QVERIFY(assignedMultiple.getAbstractorInstances()->first() != instance);

    AbstractorInstance assignedInstance;
    assignedInstance = *instance;
    QCOMPARE(assignedInstance.getInstanceName(), QString("abs"));
    QCOMPARE(assignedInstance.getViewName(), QString("rtl"));
    QVERIFY(assignedInstance.getAbstractorRef() != instance->getAbstractorRef());
    QCOMPARE(assignedInstance.getAbstractorRef()->getConfigurableElementValues()->first()->getAttributes(),
        value->getAttributes());

    // A null pointer does not remove the reference: the getter still returns an object, so calls
    // chained on getAbstractorRef keep working.
    assignedInstance.setAbstractorRef({});
    QVERIFY(assignedInstance.getAbstractorRef());
}

QTEST_GUILESS_MAIN(tst_DesignConfiguration)
#include "tst_DesignConfiguration.moc"
