/*
 * Feeds XML text to ConfigurationXml::read and compares the resulting DesignConfiguration with
 * expected values, covering the standard elements, the corvena vendor extensions and input with
 * little or no usable content. The whole-document tests look at the model through its getters. The
 * vendor extension rows compare text instead: withExtensions wraps a fragment into a document, and
 * extensionsOf writes the parsed extensions back out. Tests share no state, since each parses its
 * own input, so they can run alone or in another order.
 */
#include "ConfigurationXml.h"

#include <docmodel/common/Assertion.h>
#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/common/Parameter.h>
#include <docmodel/designconfiguration/AbstractorInstance.h>
#include <docmodel/designconfiguration/InterconnectionConfiguration.h>
#include <docmodel/designconfiguration/MultipleAbstractorInstances.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include "support/SchemaCheck.h"
#include "support/XmlFixture.h"

#include <QtTest>

// Qt Test runs the private slots as tests and takes a slot ending in _data as the row source for
// the slot it is named after. Renaming one of such a pair without the other breaks the link.
class tst_DesignConfigurationReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEveryElement();
    void readsTheStandardSample();
    void collectsConfigurationsAnywhereButGroupsOnlyAsChildren();
    void vendorTrees_data();
    void vendorTrees();
    void systemImplementation();
    void anyDocumentReads_data();
    void anyDocumentReads();
};

namespace
{
using ConfigurationPointer = QSharedPointer<DesignConfiguration>;

// The fragment goes in without escaping or namespace declarations, so it has to be well-formed XML
// by itself, and reading has to accept undeclared prefixes such as corvena and other.
QByteArray withExtensions(const QString& extensions)
{
    return QString("<ipxact:designConfiguration><ipxact:vendorExtensions>%1</ipxact:vendorExtensions>"
                   "</ipxact:designConfiguration>").arg(extensions).toUtf8();
}

// Writes the extensions in list order through one writer, so a comparison covers their order as
// well as their content. No enclosing element is written, which is why the expected strings hold
// no vendorExtensions tag.
QString extensionsOf(ConfigurationPointer configuration)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        for (const auto& extension : *configuration->getVendorExtensions())
        {
            extension->write(writer);
        }
    });
}

// Builds one componentInstance from pairs separated by spaces. For "u1" and "b=2 a=1" it gives the
// uuid u1, then an element for b with value 2, then one for a with value 1, in the order given.
// Keys and values can't contain spaces and are not escaped.
QString values(const QString& uuid, const QString& pairs)
{
    QString text = "<corvena:componentInstance><corvena:uuid>" + uuid + "</corvena:uuid>";
    // Skipping empty parts makes an empty pair list run the loop zero times. Otherwise split would
    // return one empty string, and an element with an empty id and value would be added.
    for (const QString& pair : pairs.split(' ', Qt::SkipEmptyParts))
    {
        // The key ends at the first equals sign and the value is all that follows, so "a=b=c"
        // would give a and b=c. Passing both strings to one arg call fills the markers in a single
        // pass, so a %2 inside a key stays as it is.
        text += QString("<corvena:configurableElementValue referenceId=\"%1\" value=\"%2\"/>")
            .arg(pair.section('=', 0, 0), pair.section('=', 1));
    }
    return text + "</corvena:componentInstance>";
}
}

// QCOMPARE returns from the function on a mismatch, so a size compared ahead of at() or first()
// also keeps a short list from being indexed past its end. Keep that order when adding checks.
void tst_DesignConfigurationReader::readsEveryElement()
{
    const auto configuration = ConfigurationXml::read(ConfigurationXml::fileContent(
        QFINDTESTDATA("data/fullConfiguration.xml")));

    QCOMPARE(configuration->getVlnv().toString(), QString("corvena.org:test:platform.designcfg:1.0"));
    // The type needs its own check because toString shows just vendor, library, name and version.
    // A reference of the wrong type would pass the text comparison above.
    QCOMPARE(configuration->getVlnv().getType(), VLNV::DESIGNCONFIGURATION);
    QCOMPARE(configuration->getTopComments(), QStringList("Configuration of the test platform"));
    QCOMPARE(configuration->getDesignRef().toString(), QString("corvena.org:test:platform.design:1.0"));
    QCOMPARE(configuration->getDesignRef().getType(), VLNV::DESIGN);
    QCOMPARE(configuration->getDescription(), QString("Test platform configuration"));
    QCOMPARE(configuration->getParameters()->size(), 1);
    QCOMPARE(configuration->getAssertions()->size(), 1);
    QCOMPARE(configuration->getVersion(), QString("3"));

    const auto chains = configuration->getGeneratorChainConfs();
    QCOMPARE(chains->size(), 2);
    QCOMPARE(chains->at(0)->getType(), VLNV::GENERATORCHAIN);
    // The value is looked up by its reference id, while the element behind it keeps further
    // attributes under their full prefixed name, here xml:id.
    QCOMPARE(chains->at(0)->getSingleConfigurableElementValue("genParm1"), QString("7"));
    QCOMPARE(chains->at(0)->getConfigurableElementValues()->first()->getAttributes().value("xml:id"), QString("g1"));
    QCOMPARE(chains->at(1)->toString(), QString("corvena.org:test:plain:2.0"));

    QCOMPARE(configuration->getInterconnectionConfs()->size(), 1);
    const auto interconnection = configuration->getInterconnectionConfs()->first();
    QCOMPARE(interconnection->getIsPresent(), QString("1"));
    QCOMPARE(interconnection->getInterconnectionReference(), QString("cpu_to_bus"));
    QCOMPARE(interconnection->getAbstractorInstances()->size(), 2);

    const auto group = interconnection->getAbstractorInstances()->first();
    QCOMPARE(group->getIsPresent(), QString("1"));
    QCOMPARE(group->getInterfaceReferences()->size(), 2);
    QCOMPARE(group->getInterfaceReferences()->at(0)->getComponentRef(), QString("bus"));
    QCOMPARE(group->getInterfaceReferences()->at(0)->getBusRef(), QString("slave0"));
    QCOMPARE(group->getInterfaceReferences()->at(0)->getIsPresent(), QString("1"));
    QCOMPARE(group->getInterfaceReferences()->at(1)->getBusRef(), QString("slave1"));
    // The second reference has an empty isPresent, so the 1 of its neighbour must not carry over
    // from one interfaceRef to the next.
    QVERIFY(group->getInterfaceReferences()->at(1)->getIsPresent().isEmpty());
    QCOMPARE(group->getAbstractorInstances()->size(), 2);

    const auto abstractor = group->getAbstractorInstances()->first();
    QCOMPARE(abstractor->getInstanceName(), QString("tlm2rtl"));
    QCOMPARE(abstractor->getDisplayName(), QString("TLM to RTL"));
    QCOMPARE(abstractor->getDescription(), QString("Bridges the two levels"));
    QCOMPARE(abstractor->getAbstractorRef()->toString(), QString("corvena.org:test:tlm2rtl:1.0"));
    QCOMPARE(abstractor->getAbstractorRef()->getType(), VLNV::ABSTRACTOR);
    QCOMPARE(abstractor->getAbstractorRef()->getSingleConfigurableElementValue("depth"), QString("4"));
    QCOMPARE(abstractor->getViewName(), QString("tlm"));
    QCOMPARE(group->getAbstractorInstances()->at(1)->getInstanceName(), QString("rtl2gate"));

    const auto views = configuration->getViewConfigurations();
    QCOMPARE(views->size(), 2);
    QCOMPARE(views->at(0)->getInstanceName(), QString("cpu"));
    QCOMPARE(views->at(0)->getIsPresent(), QString("1"));
    QCOMPARE(views->at(0)->getViewReference(), QString("rtl"));
    QCOMPARE(views->at(0)->getViewConfigurableElements()->size(), 2);
    const auto width = views->at(0)->getViewConfigurableElements()->first();
    QCOMPARE(width->getConfigurableValue(), QString("32"));
    QCOMPARE(width->getReferenceId(), QString("width"));
    QCOMPARE(width->getAttributes().value("xml:id"), QString("w1"));
    QCOMPARE(configuration->getActiveView("bus"), QString("tlm"));

    // Both maps come from the vendor extensions and are keyed by the instance uuid, braces
    // included. The parentheses around the expected maps are required: the preprocessor would
    // otherwise split the macro arguments at the commas inside the template list and the braces.
    QCOMPARE(configuration->getConfigurableElementValues("{00000000-0000-0000-0000-00000000000a}"),
        (QMap<QString, QString>{{"width", "16"}, {"depth", "2"}}));
    QCOMPARE(configuration->getCorvenaViewOverrides(), (QMap<QString, QString>{
        {"{00000000-0000-0000-0000-00000000000a}", "tlm"}, {"{00000000-0000-0000-0000-00000000000b}", "rtl"}}));
}

void tst_DesignConfigurationReader::readsTheStandardSample()
{
    // An empty path means no sample was found, and sampleShape then supplies the document. The
    // checks below have to hold for both sources, so an expected value can't be changed for one of
    // them alone.
    const QString path = SchemaCheck::findSample("SampleDesignConfiguration.xml");
    const auto configuration = ConfigurationXml::read(
        path.isEmpty() ? ConfigurationXml::sampleShape() : ConfigurationXml::fileContent(path));

    QCOMPARE(configuration->getVlnv().toString(), QString("accellera.org:Sample:SampleDesignConfiguration:1.0"));
    QVERIFY(configuration->getDesignRef().isEmpty());
    QCOMPARE(configuration->getViewConfigurations()->size(), 3);
    // U1 and U3 expect different views, so a lookup that ignored the instance name could not
    // satisfy both lines.
    QCOMPARE(configuration->getActiveView("U1"), QString("RTLview"));
    QCOMPARE(configuration->getActiveView("U3"), QString("TLMview"));
    QCOMPARE(configuration->getViewConfiguration("U3")->getViewConfigurableElements()->size(), 1);

    const auto groups = configuration->getInterconnectionConfs()->first()->getAbstractorInstances();
    QCOMPARE(configuration->getInterconnectionConfs()->first()->getInterconnectionReference(), QString("ExportTLM"));
    QCOMPARE(groups->size(), 1);
    QCOMPARE(groups->first()->getAbstractorInstances()->size(), 1);
    QCOMPARE(groups->first()->getAbstractorInstances()->first()->getInstanceName(), QString("U_tlm2rtl"));

    QCOMPARE(configuration->getGeneratorChainConfs()->size(), 1);
    QCOMPARE(configuration->getGeneratorChainConfs()->first()->getSingleConfigurableElementValue("genParm1"),
        QString("7"));
}

// Fixes which elements are found at any depth and which count only as direct children. View and
// generator chain configurations are collected even from inside a foreign wrapper, whereas
// abstractor groups and their interface references are not. Using one kind of search for both
// would either lose "deep" or bring in "hidden".
void tst_DesignConfigurationReader::collectsConfigurationsAnywhereButGroupsOnlyAsChildren()
{
    const auto configuration = ConfigurationXml::read(R"(<ipxact:designConfiguration>
        <other:wrapper>
          <ipxact:viewConfiguration>
            <ipxact:instanceName>deep</ipxact:instanceName>
            <ipxact:view viewRef="rtl"/>
          </ipxact:viewConfiguration>
          <ipxact:generatorChainConfiguration vendor="v" library="l" name="n" version="1"/>
        </other:wrapper>
        <ipxact:interconnectionConfiguration>
          <ipxact:interconnectionRef>link</ipxact:interconnectionRef>
          <other:wrapper>
            <ipxact:abstractorInstances>
              <ipxact:abstractorInstance><ipxact:instanceName>hidden</ipxact:instanceName></ipxact:abstractorInstance>
            </ipxact:abstractorInstances>
          </other:wrapper>
          <ipxact:abstractorInstances>
            <other:wrapper><ipxact:interfaceRef componentRef="a" busRef="b"/></other:wrapper>
            <ipxact:abstractorInstance><ipxact:instanceName>shown</ipxact:instanceName></ipxact:abstractorInstance>
          </ipxact:abstractorInstances>
        </ipxact:interconnectionConfiguration>
      </ipxact:designConfiguration>)");

    QCOMPARE(configuration->getActiveView("deep"), QString("rtl"));
    QCOMPARE(configuration->getGeneratorChainConfs()->size(), 1);

    const auto groups = configuration->getInterconnectionConfs()->first()->getAbstractorInstances();
    // Of the two abstractorInstances elements, the one inside other:wrapper is skipped, which
    // leaves one group and keeps "hidden" out.
    QCOMPARE(groups->size(), 1);
    // The interfaceRef for a and b sits in a wrapper within the group, so it is not picked up,
    // while the abstractorInstance beside that wrapper is.
    QVERIFY(groups->first()->getInterfaceReferences()->isEmpty());
    QCOMPARE(groups->first()->getAbstractorInstances()->size(), 1);
    const auto instance = groups->first()->getAbstractorInstances()->first();
    QCOMPARE(instance->getInstanceName(), QString("shown"));
    // "shown" has no abstractorRef element, yet the getter still hands out a reference object,
    // empty but already typed as an abstractor. Code that uses it can rely on the type before a
    // VLNV is filled in.
    QVERIFY(instance->getAbstractorRef()->isEmpty());
    QCOMPARE(instance->getAbstractorRef()->getType(), VLNV::ABSTRACTOR);
}

// A row holds the extensions as read and the text expected after one pass through the model. Where
// the two differ, the row records what reading reorders, merges or drops; the row with equal
// columns records what passes through unchanged.
void tst_DesignConfigurationReader::vendorTrees_data()
{
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QString>("expected");

    const QString valuesStart = "<corvena:configurableElementValues>";
    const QString valuesEnd = "</corvena:configurableElementValues>";

    QTest::newRow("values come back in key order")
        << valuesStart + values("u1", "b=2 a=1") + valuesEnd
        << valuesStart + values("u1", "a=1 b=2") + valuesEnd;
    QTest::newRow("a repeated reference id keeps the last value")
        << valuesStart + values("u1", "a=1 a=5") + valuesEnd
        << valuesStart + values("u1", "a=5") + valuesEnd;
    // The later entry for u1 replaces the earlier one as a whole and is not merged with it: a=1
    // disappears and b becomes 3.
    QTest::newRow("a repeated uuid replaces the values")
        << valuesStart + values("u1", "a=1 b=2") + values("u1", "b=3 c=4") + valuesEnd
        << valuesStart + values("u1", "b=3 c=4") + valuesEnd;
    // An empty pair list gives an instance with just its uuid. It leaves no trace in the output,
    // so after reading it can't be told apart from an instance that was never listed.
    QTest::newRow("an instance without values is not kept")
        << valuesStart + values("u1", "") + values("u2", "a=1") + valuesEnd
        << valuesStart + values("u2", "a=1") + valuesEnd;
    // The corvena:list element is searched through but not written back; the instance comes out
    // directly under the group.
    QTest::newRow("entries found at any depth")
        << valuesStart + "<corvena:list>" + values("u1", "a=1") + "</corvena:list>" + valuesEnd
        << valuesStart + values("u1", "a=1") + valuesEnd;
    // u1 is listed twice and ends up with view b. The output is ordered by id, so u1 comes before
    // u2 although u2 was first in the input.
    QTest::newRow("overrides by id, the later one wins")
        << R"(<corvena:viewOverrides><corvena:instanceView id="u2" viewName="rtl"/>)"
           R"(<corvena:instanceView id="u1" viewName="a"/><corvena:instanceView id="u1" viewName="b"/></corvena:viewOverrides>)"
        << R"(<corvena:viewOverrides><corvena:instanceView id="u1" viewName="b"/>)"
           R"(<corvena:instanceView id="u2" viewName="rtl"/></corvena:viewOverrides>)";
    // The overrides stand ahead of the version and the values here, next to a foreign element, and
    // the output must keep that sequence. Writing the groups in a fixed order of their own would
    // break this row.
    QTest::newRow("groups, document data and foreign extensions in the file's order")
        << R"(<other:tool>x</other:tool><corvena:viewOverrides><corvena:instanceView id="u1" viewName="rtl"/></corvena:viewOverrides>)"
           "<corvena:version>2</corvena:version>" + valuesStart + values("u1", "a=1") + valuesEnd
        << R"(<other:tool>x</other:tool><corvena:viewOverrides><corvena:instanceView id="u1" viewName="rtl"/></corvena:viewOverrides>)"
           "<corvena:version>2</corvena:version>" + valuesStart + values("u1", "a=1") + valuesEnd;
    // Only the first group of a kind counts. The second values group takes u2 with it, and the
    // empty viewOverrides shadows the one after it, so the override for u1 is lost and an empty
    // group writes nothing.
    QTest::newRow("unknown own records and second groups are dropped")
        << "<corvena:unknown/>" + valuesStart + values("u1", "a=1") + valuesEnd +
           valuesStart + values("u2", "b=1") + valuesEnd +
           R"(<corvena:viewOverrides/><corvena:viewOverrides><corvena:instanceView id="u1" viewName="rtl"/></corvena:viewOverrides>)"
        << valuesStart + values("u1", "a=1") + valuesEnd;
}

void tst_DesignConfigurationReader::vendorTrees()
{
    QFETCH(QString, extensions);
    QFETCH(QString, expected);

    // The whole text is compared, so tag names, attribute order and the absence of whitespace
    // between elements all matter.
    QCOMPARE(extensionsOf(ConfigurationXml::read(withExtensions(extensions))), expected);
}

void tst_DesignConfigurationReader::systemImplementation()
{
    const auto configuration = ConfigurationXml::read(withExtensions(
        "<corvena:cvn_attributes><corvena:cvn_implementation>SYS</corvena:cvn_implementation></corvena:cvn_attributes>"));
    // SYS is checked in the model and again in the written document, so both the reading and the
    // writing side have to know the code.
    QCOMPARE(configuration->getDesignConfigImplementation(), CorvenaAttribute::SYSTEM);
    QVERIFY(ConfigurationXml::write(configuration).contains(
        "<corvena:cvn_implementation>SYS</corvena:cvn_implementation>"));
    // Without any vendor extensions the implementation falls back to HW.
    QCOMPARE(ConfigurationXml::read("<ipxact:designConfiguration/>")->getDesignConfigImplementation(),
        CorvenaAttribute::HW);
}

// Rows of poor input that must still give a configuration. The text ":::" is a VLNV with four
// empty parts, where just the three separators remain.
void tst_DesignConfigurationReader::anyDocumentReads_data()
{
    QTest::addColumn<QByteArray>("xml");
    QTest::addColumn<QString>("vlnv");
    QTest::addColumn<int>("views");

    QTest::newRow("not XML") << QByteArray("<unclosed") << ":::" << 0;
    QTest::newRow("empty root") << QByteArray("<ipxact:designConfiguration/>") << ":::" << 0;
    // The name of the root element is not checked: an ipxact:design root still yields v:l:n:1 and
    // its one view configuration.
    QTest::newRow("root of another name") << QByteArray(
        "<ipxact:design><ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>"
        "<ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>"
        "<ipxact:viewConfiguration><ipxact:view/></ipxact:viewConfiguration></ipxact:design>") << "v:l:n:1" << 1;
    // An empty viewConfiguration still counts as a view, hence the 1. The other empty elements
    // lead the reader into each nested level without the attributes or children it looks for
    // there.
    QTest::newRow("elements without content") << QByteArray(
        "<ipxact:designConfiguration><ipxact:designRef/><ipxact:interconnectionConfiguration>"
        "<ipxact:abstractorInstances><ipxact:interfaceRef/><ipxact:abstractorInstance><ipxact:abstractorRef/>"
        "</ipxact:abstractorInstance></ipxact:abstractorInstances></ipxact:interconnectionConfiguration>"
        "<ipxact:viewConfiguration/><ipxact:vendorExtensions><corvena:configurableElementValues>"
        "<corvena:componentInstance><corvena:configurableElementValue/></corvena:componentInstance>"
        "</corvena:configurableElementValues><corvena:viewOverrides><corvena:instanceView/></corvena:viewOverrides>"
        "</ipxact:vendorExtensions></ipxact:designConfiguration>") << ":::" << 1;
}

void tst_DesignConfigurationReader::anyDocumentReads()
{
    QFETCH(QByteArray, xml);
    QFETCH(QString, vlnv);
    QFETCH(int, views);

    const auto configuration = ConfigurationXml::read(xml);
    // This has to come first because the lines below dereference the pointer. Even text that is
    // not XML must give an object and not null.
    QVERIFY(configuration);
    QCOMPARE(configuration->getVlnv().toString(), vlnv);
    // The type does not follow the root element, since the ipxact:design row expects
    // DESIGNCONFIGURATION too. Likewise the design reference has the type DESIGN even while it is
    // empty.
    QCOMPARE(configuration->getVlnv().getType(), VLNV::DESIGNCONFIGURATION);
    QCOMPARE(configuration->getViewConfigurations()->size(), views);
    QVERIFY(configuration->getDesignRef().isEmpty());
    QCOMPARE(configuration->getDesignRef().getType(), VLNV::DESIGN);
    for (const auto& view : *configuration->getViewConfigurations())
    {
        // No row sets a viewRef, so the reference must be empty both when the view element lacks
        // the attribute and when there is no view element.
        QVERIFY(view->getViewReference().isEmpty());
    }
}

// The guiless main creates a QCoreApplication, so the test runs without a display. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(tst_DesignConfigurationReader)
#include "tst_DesignConfigurationReader.moc"
