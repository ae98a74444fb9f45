/*
 * Checks the XML that DesignConfigurationWriter produces, both for documents read from a file and
 * for models built in memory. The file-based tests go through ConfigurationXml, and two of them
 * read and write their own output once more, so that a loss in either direction shows up as a
 * difference. The table-driven test skips the reader: it fills a DesignConfiguration by hand and
 * compares only what the root holds after its version element. That comparison is exact, so
 * element order, attribute order and empty elements all count.
 */
#include "ConfigurationXml.h"

#include <docmodel/common/ConfigurableElementValue.h>
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/InterfaceRef.h>
#include <docmodel/designconfiguration/AbstractorInstance.h>
#include <docmodel/designconfiguration/InterconnectionConfiguration.h>
#include <docmodel/designconfiguration/MultipleAbstractorInstances.h>
#include <docmodel/designconfiguration/ViewConfiguration.h>

#include "support/SchemaCheck.h"

#include <QtTest>

using ConfigurationPointer = QSharedPointer<DesignConfiguration>;
// Lets a QTest data column carry the pointer. QFETCH has to name the same type as addColumn, so
// both use this alias.
Q_DECLARE_METATYPE(ConfigurationPointer)

class tst_DesignConfigurationWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTripKeepsEverything();
    void writesInSchemaOrder();
    void sampleRoundTrip();
    void writesWhatTheModelHolds_data();
    void writesWhatTheModelHolds();
};

namespace
{
QByteArray fullFixture()
{
    return ConfigurationXml::fileContent(QFINDTESTDATA("data/fullConfiguration.xml"));
}

// The root's content, unformatted.
QString body(ConfigurationPointer configuration)
{
    QString text;
    // QXmlStreamWriter adds no line breaks or indentation unless told to, which is why the
    // expected strings are written without any.
    QXmlStreamWriter writer(&text);
    DesignConfigurationWriter().writeDesignConfiguration(writer, configuration);
    // Skips past the first closing version tag, so the identification of the document does not
    // appear in the expected strings. For a model without content the closing root tag follows at
    // once, the length passed to mid() is 0 and the result is "".
    const int start = text.indexOf("</ipxact:version>") + int(qstrlen("</ipxact:version>"));
    return text.mid(start, text.lastIndexOf("</ipxact:designConfiguration>") - start);
}

ConfigurationPointer named()
{
    return ConfigurationPointer(new DesignConfiguration(VLNV(VLNV::DESIGNCONFIGURATION, "v", "l", "n", "1")));
}

// Does nothing where no schema check is available, so the tests still run there. A failing
// QVERIFY2 marks the test as failed but returns only from this helper, not from the caller; both
// callers therefore use it as their last step.
void verifySchemaValid(const QByteArray& written)
{
    if (!SchemaCheck::isAvailable())
    {
        return;
    }
    QString report;
    QVERIFY2(SchemaCheck::validate(written, &report), qPrintable(report));
}
}

void tst_DesignConfigurationWriter::roundTripKeepsEverything()
{
    const QByteArray fixture = fullFixture();
    const QByteArray first = ConfigurationXml::write(ConfigurationXml::read(fixture));
    const auto reread = ConfigurationXml::read(first);
    // The second pass compares output with output, so it also covers the vendor extensions, which
    // need not match the fixture byte for byte.
    const QByteArray second = ConfigurationXml::write(reread);
    QCOMPARE(QString::fromUtf8(second), QString::fromUtf8(first));

    // Up to the vendor extensions the fixture is written as it was read, byte for byte.
    const QByteArray frameEnd("<ipxact:vendorExtensions>");
    QCOMPARE(QString::fromUtf8(first.left(first.indexOf(frameEnd))),
        QString::fromUtf8(fixture.left(fixture.indexOf(frameEnd))));
    QVERIFY(first.contains("<other:tool other:mode=\"fast\">kept as it is</other:tool>"));
    // Foreign extensions such as other:tool survive, while this record is dropped.
    QVERIFY(!first.contains("unknownRecord"));
    // An identifier ending in 0b} does have a view override, as writesInSchemaOrder() shows, but
    // no uuid element is written for it among the configurable values.
    QVERIFY(!first.contains("0b}</corvena:uuid>"));
    verifySchemaValid(first);
}

void tst_DesignConfigurationWriter::writesInSchemaOrder()
{
    const QString written = QString::fromUtf8(ConfigurationXml::write(ConfigurationXml::read(fullFixture())));
    const QStringList order = {"<ipxact:version>", "<ipxact:designRef ", "name=\"chain\"", "name=\"plain\"",
        "<ipxact:interconnectionConfiguration>", "<ipxact:interconnectionRef>", "<ipxact:abstractorInstances>",
        "busRef=\"slave0\"", "busRef=\"slave1\"", "<ipxact:instanceName>tlm2rtl", "<ipxact:instanceName>rtl2gate",
        "<ipxact:instanceName>monitor", "<ipxact:instanceName>cpu", "<ipxact:instanceName>bus",
        "<ipxact:description>Test platform", "<ipxact:parameters>", "<ipxact:assertions>",
        // The extensions stand as in the file.
        "<other:tool", "<corvena:viewOverrides>", "0a}\" viewName=\"tlm\"", "0b}\" viewName=\"rtl\"",
        "<corvena:version>", "<corvena:configurableElementValues>", "referenceId=\"depth\" value=\"2\"",
        "referenceId=\"width\" value=\"16\""};
    // Starting at -1 makes the first search begin at index 0. Each later search begins one
    // character past the previous match, so an item that occurs only earlier in the text is not
    // found. indexOf() then gives -1, which is never greater than previous, and the failure
    // message names the item.
    int previous = -1;
    for (const QString& item : order)
    {
        const int at = written.indexOf(item, previous + 1);
        QVERIFY2(at > previous, qPrintable(item));
        previous = at;
    }
}

void tst_DesignConfigurationWriter::sampleRoundTrip()
{
    // An empty path means that the sample was not found; the shape built into ConfigurationXml
    // then takes its place, so the same checks run either way.
    const QString path = SchemaCheck::findSample("SampleDesignConfiguration.xml");
    const auto configuration = ConfigurationXml::read(
        path.isEmpty() ? ConfigurationXml::sampleShape() : ConfigurationXml::fileContent(path));
    const QByteArray written = ConfigurationXml::write(configuration);

    QVERIFY(!written.contains("ipxact:designRef"));
    QVERIFY(!written.contains("ipxact:vendorExtensions"));
    QCOMPARE(ConfigurationXml::write(ConfigurationXml::read(written)), written);
    verifySchemaValid(written);
}

// Each row pairs a hand-built model with the exact text that body() must return for it.
void tst_DesignConfigurationWriter::writesWhatTheModelHolds_data()
{
    QTest::addColumn<ConfigurationPointer>("configuration");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty document") << named() << "";

    ConfigurationPointer incomplete = named();
    // The empty version makes the reference incomplete, and the element is then left out as a
    // whole instead of being written with an empty attribute.
    incomplete->setDesignRef(VLNV(VLNV::DESIGN, "v", "l", "d", ""));
    QTest::newRow("incomplete design reference is left out") << incomplete << "";

    ConfigurationPointer valid = named();
    valid->setDesignRef(VLNV(VLNV::DESIGN, "v", "l", "d", "1"));
    valid->setDescription("text");
    QTest::newRow("design reference, description after it all") << valid
        << R"(<ipxact:designRef vendor="v" library="l" name="d" version="1"/><ipxact:description>text</ipxact:description>)";

    ConfigurationPointer emptyView = named();
    emptyView->getViewConfigurations()->append(QSharedPointer<ViewConfiguration>(new ViewConfiguration("cpu")));
    QTest::newRow("view reference always written") << emptyView
        << R"(<ipxact:viewConfiguration><ipxact:instanceName>cpu</ipxact:instanceName><ipxact:view viewRef=""/></ipxact:viewConfiguration>)";

    ConfigurationPointer bare = named();
    // Default-constructed objects show which parts are written even when empty. The getters hand
    // out the model's own lists, so appending to them changes the model. The generator chain is
    // added last here but is expected first, because the writer sets the order and not the
    // sequence of calls.
    QSharedPointer<MultipleAbstractorInstances> group(new MultipleAbstractorInstances());
    group->getInterfaceReferences()->append(QSharedPointer<InterfaceRef>(new InterfaceRef()));
    group->getAbstractorInstances()->append(QSharedPointer<AbstractorInstance>(new AbstractorInstance()));
    QSharedPointer<InterconnectionConfiguration> interconnection(new InterconnectionConfiguration());
    interconnection->getAbstractorInstances()->append(group);
    bare->getInterconnectionConfs()->append(interconnection);
    bare->getGeneratorChainConfs()->append(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference()));
    QTest::newRow("references and names always written") << bare
        << R"(<ipxact:generatorChainConfiguration vendor="" library="" name="" version=""/>)"
           R"(<ipxact:interconnectionConfiguration><ipxact:interconnectionRef></ipxact:interconnectionRef>)"
           R"(<ipxact:abstractorInstances><ipxact:interfaceRef componentRef="" busRef=""/><ipxact:abstractorInstance>)"
           R"(<ipxact:instanceName></ipxact:instanceName><ipxact:abstractorRef vendor="" library="" name="" version=""/>)"
           R"(<ipxact:viewName></ipxact:viewName></ipxact:abstractorInstance></ipxact:abstractorInstances>)"
           R"(</ipxact:interconnectionConfiguration>)";

    ConfigurationPointer valueAttributes = named();
    QSharedPointer<ViewConfiguration> view(new ViewConfiguration("cpu"));
    view->setViewReference("rtl");
    QSharedPointer<ConfigurableElementValue> value(new ConfigurableElementValue("8", "width"));
    // The attributes are inserted as xml:id, then a:first, and come out as a:first, referenceId,
    // xml:id. The reference identifier "width" takes its place in that sorting like the others,
    // while "8" becomes the element text.
    value->insertAttribute("xml:id", "v1");
    value->insertAttribute("a:first", "x");
    view->getViewConfigurableElements()->append(value);
    valueAttributes->getViewConfigurations()->append(view);
    QTest::newRow("values carry every attribute in name order") << valueAttributes
        << R"(<ipxact:viewConfiguration><ipxact:instanceName>cpu</ipxact:instanceName><ipxact:view viewRef="rtl">)"
           R"(<ipxact:configurableElementValues><ipxact:configurableElementValue a:first="x" referenceId="width" xml:id="v1">8)"
           R"(</ipxact:configurableElementValue></ipxact:configurableElementValues></ipxact:view></ipxact:viewConfiguration>)";

    ConfigurationPointer vendorData = named();
    // Both setters use the key u1, but the two trees store it differently: as the id attribute of
    // an instanceView and as the text of a uuid element.
    vendorData->setCorvenaViewOverrides({{"u1", "rtl"}});
    vendorData->setConfigurableElementValues("u1", {{"a", "1"}});
    QTest::newRow("vendor trees in list order") << vendorData
        << R"(<ipxact:vendorExtensions><corvena:viewOverrides><corvena:instanceView id="u1" viewName="rtl"/>)"
           R"(</corvena:viewOverrides><corvena:configurableElementValues><corvena:componentInstance>)"
           R"(<corvena:uuid>u1</corvena:uuid><corvena:configurableElementValue referenceId="a" value="1"/>)"
           R"(</corvena:componentInstance></corvena:configurableElementValues></ipxact:vendorExtensions>)";
}

void tst_DesignConfigurationWriter::writesWhatTheModelHolds()
{
    QFETCH(ConfigurationPointer, configuration);
    QFETCH(QString, expected);

    QCOMPARE(body(configuration), expected);
}

QTEST_GUILESS_MAIN(tst_DesignConfigurationWriter)
#include "tst_DesignConfigurationWriter.moc"
