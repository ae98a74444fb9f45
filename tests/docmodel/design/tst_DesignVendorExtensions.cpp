/*
 * Checks that the vendor extensions of a design survive being read, changed through Design's
 * accessors, cloned and written again. Most tests parse SYSTEM_DESIGN or a small fragment into a
 * Design, then look at the typed records, the sequence of extension types or the text written
 * back. The list behind getVendorExtensions is the state they share: groups such as columns,
 * routes and software instances show up there as single entries, which the setters, adders and
 * removers create, move or drop. Comparing the types in that list therefore shows effects that the
 * typed getters alone would not.
 */
#include <docmodel/common/ConfigurableVLNVReference.h>
#include <docmodel/common/GenericVendorExtension.h>
#include <docmodel/common/XmlParser.h>
#include <docmodel/design/ActiveInterface.h>
#include <docmodel/design/ComponentInstance.h>
#include <docmodel/design/Design.h>
#include <docmodel/design/DesignReader.h>
#include <docmodel/design/DesignWriter.h>
#include <docmodel/designconfiguration/ApiInterconnection.h>
#include <docmodel/designconfiguration/ColumnDesc.h>
#include <docmodel/designconfiguration/ComInterconnection.h>
#include <docmodel/designconfiguration/ConnectionRoute.h>
#include <docmodel/designconfiguration/InterfaceGraphicsData.h>
#include <docmodel/designconfiguration/SWInstance.h>

#include "support/SchemaCheck.h"

#include <QDomDocument>
#include <QtTest>

class tst_DesignVendorExtensions : public QObject
{
    Q_OBJECT

private slots:
    void orderAfterReading();
    void recordsAfterReading();
    void saveCyclesChangeNothing();
    void writtenDesignPassesSchema();
    void columnReading_data();
    void columnReading();
    void emptyContainers_data();
    void emptyContainers();
    void settersMoveGroupsToTheEnd();
    void columnsAndRoutes();
    void interfaceGraphics();
    void dependentVlnvsIncludeSoftware();
    void copiesAreDeep();
};

namespace
{
// Every design-level record, out of the written order, with comments, foreign extensions and
// records hidden inside elements that are kept whole.
const char* const SYSTEM_DESIGN = R"(<?xml version="1.0" encoding="UTF-8"?>
<ipxact:design xmlns:corvena="http://corvena.example/extensions" xmlns:other="http://other.example/tool"
    xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014"
    xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance">
  <ipxact:vendor>acme</ipxact:vendor>
  <ipxact:library>sys</ipxact:library>
  <ipxact:name>product</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:componentInstances>
    <ipxact:componentInstance>
      <ipxact:instanceName>cpu0</ipxact:instanceName>
      <ipxact:componentRef vendor="acme" library="ip" name="cpu" version="1.0"/>
      <ipxact:vendorExtensions>
        <corvena:uuid>{0b7a3f2e-1111-2222-3333-444455556666}</corvena:uuid>
      </ipxact:vendorExtensions>
    </ipxact:componentInstance>
  </ipxact:componentInstances>
  <ipxact:vendorExtensions>
    <corvena:routes>
      <!-- drawn by hand -->
      <corvena:route corvena:connRef="c1" corvena:offPage="false">
        <corvena:position x="12.5" y="40"/>
        <corvena:position x="1.23457e+06" y="-3"/>
      </corvena:route>
      <corvena:route corvena:connRef="c2" corvena:offPage="true"/>
    </corvena:routes>
    <corvena:version>2</corvena:version>
    <other:tool a="1"><corvena:interfaceGraphics><corvena:name>hidden</corvena:name></corvena:interfaceGraphics></other:tool>
    <corvena:columnLayout>
      <corvena:column name="IO" contentType="0" allowedItems="1" minWidth="119" width="119" x="0"/>
      <!-- the next one -->
      <corvena:column name="SW" contentType="2" allowedItems="2" minWidth="200" width="250" x="200"/>
    </corvena:columnLayout>
    <corvena:swInstances>
      <corvena:swInstance>
        <corvena:instanceName>app</corvena:instanceName>
        <corvena:componentRef vendor="acme" library="sw" name="app" version="1.0"/>
        <corvena:mapping hwRef="{0b7a3f2e-1111-2222-3333-444455556666}"/>
        <corvena:position x="100" y="60"/>
      </corvena:swInstance>
      <corvena:swInstance>
        <corvena:instanceName>drv</corvena:instanceName>
        <corvena:componentRef vendor="ACME" library="IP" name="CPU" version="1.0"/>
        <corvena:mapping hwRef=""/>
        <corvena:position x="0" y="0"/>
      </corvena:swInstance>
    </corvena:swInstances>
    <corvena:adHocVisibilities>
      <corvena:adHocVisible portName="irq" x="10.5" y="20"/>
    </corvena:adHocVisibilities>
    <corvena:apiConnections>
      <!-- one connection -->
      <corvena:apiConnection>
        <ipxact:name>c1</ipxact:name>
        <corvena:activeApiInterface componentRef="app" apiRef="io"/>
        <corvena:activeApiInterface componentRef="drv" apiRef="io"/>
      </corvena:apiConnection>
    </corvena:apiConnections>
    <corvena:comConnections>
      <corvena:comConnection>
        <ipxact:name>m1</ipxact:name>
        <corvena:activeComInterface componentRef="app" comRef="tx"/>
        <corvena:hierComInterface comRef="rx"/>
      </corvena:comConnection>
    </corvena:comConnections>
    <corvena:interfaceGraphics>
      <corvena:name>clk</corvena:name>
      <corvena:position x="5" y="6"/>
      <corvena:direction x="-1" y="0"/>
    </corvena:interfaceGraphics>
    <corvena:note><corvena:interfaceGraphics><corvena:name>in note</corvena:name></corvena:interfaceGraphics>remember</corvena:note>
    <corvena:someday/>
  </ipxact:vendorExtensions>
</ipxact:design>
)";

QSharedPointer<Design> read(const QByteArray& xml)
{
    QDomDocument document;
    XmlParser::parse(xml, document);
    return DesignReader().createDesignFrom(document);
}

// A negative indent makes QXmlStreamWriter use tabs, one for each level here. The settings are
// fixed so that two writes of equal designs can be compared byte for byte.
QByteArray write(QSharedPointer<Design> design)
{
    QByteArray text;
    QXmlStreamWriter writer(&text);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(-1);
    DesignWriter().writeDesign(writer, design);
    return text;
}

// Returns the types in list order, which lets a test check position, number and absence of a group
// at once.
QStringList types(const Design& design)
{
    QStringList names;
    for (const auto& extension : *design.getVendorExtensions())
    {
        names.append(extension->type());
    }
    return names;
}

QSharedPointer<SWInstance> softwareInstance(const QString& name, const VLNV& component)
{
    QSharedPointer<SWInstance> instance(new SWInstance());
    instance->setInstanceName(name);
    instance->setComponentRef(QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference(component)));
    return instance;
}
}

// In the XML the routes come first, yet after reading they stand right behind the column layout.
// The other entries keep their sequence, and the empty corvena:someday is gone.
void tst_DesignVendorExtensions::orderAfterReading()
{
    const auto design = read(SYSTEM_DESIGN);
    QCOMPARE(types(*design), QStringList({"corvena:version", "other:tool", "corvena:columnLayout", "corvena:routes",
                                 "corvena:swInstances", "corvena:adHocVisibilities", "corvena:apiConnections",
                                 "corvena:comConnections", "corvena:interfaceGraphics", "corvena:note"}));
}

void tst_DesignVendorExtensions::recordsAfterReading()
{
    const auto design = read(SYSTEM_DESIGN);

    const auto columns = design->getColumns();
    QCOMPARE(columns.size(), 2);
    QCOMPARE(columns.at(1)->name(), QString("SW"));
    // The width given, 250, is above the column's minimum of 200 and is kept as it is.
    QCOMPARE(columns.at(1)->getWidth(), 250u);

    const auto routes = design->getRoutes();
    QCOMPARE(routes.size(), 2);
    QCOMPARE(routes.at(0)->name(), QString("c1"));
    // The coordinate 1.23457e+06 is in exponent form and must come back as 1234570.
    QCOMPARE(routes.at(0)->getRoute(), QList<QPointF>({QPointF(12.5, 40), QPointF(1234570, -3)}));
    QVERIFY(routes.at(1)->isOffpage());

    const auto instances = design->getSWInstances();
    QCOMPARE(instances.size(), 2);
    QCOMPARE(instances.at(0)->getMapping(), QString("{0b7a3f2e-1111-2222-3333-444455556666}"));
    QCOMPARE(instances.at(0)->getPosition(), QPointF(100, 60));

    // The positions are fetched after one more write and read, so this also shows that the group
    // is still recognised in the written form. The values 10.5 and 20 are checked in the text
    // below.
    const auto adHoc = read(write(design))->getAdHocPortPositions();
    QVERIFY(write(design).contains(R"(<corvena:adHocVisible portName="irq" x="10.5" y="20"/>)"));
    QVERIFY(adHoc);

    const auto api = design->getApiConnections();
    QCOMPARE(api.size(), 1);
    QCOMPARE(api.at(0)->getStartInterface()->getComponentReference(), QString("app"));
    // The apiRef and comRef attributes are both reached through getBusReference, whatever the kind
    // of connection.
    QCOMPARE(api.at(0)->getEndInterface()->getBusReference(), QString("io"));

    const auto com = design->getComConnections();
    QCOMPARE(com.size(), 1);
    // A hierComInterface becomes an end interface that is not an ActiveInterface, because it has
    // no component to refer to. The cast is what tells the two apart.
    QVERIFY(!com.at(0)->getEndInterface().dynamicCast<ActiveInterface>());
    QCOMPARE(com.at(0)->getEndInterface()->getBusReference(), QString("rx"));

    // Only the record outside any element that is kept whole.
    const auto graphics = design->getInterfaceGraphicsData();
    QCOMPARE(graphics.size(), 1);
    QCOMPARE(graphics.at(0)->getName(), QString("clk"));
    QCOMPARE(graphics.at(0)->getDirection(), QVector2D(-1, 0));

    // An unknown extension with neither attributes nor content is not carried through to the
    // written file.
    QVERIFY(!write(design).contains("corvena:someday"));
}

// The first save may differ from SYSTEM_DESIGN, since reading reorders the routes and drops an
// entry. From then on the text has to be stable, so the later saves are compared with the first
// one and not with the source.
void tst_DesignVendorExtensions::saveCyclesChangeNothing()
{
    const QByteArray first = write(read(SYSTEM_DESIGN));
    const QByteArray second = write(read(first));
    const QByteArray third = write(read(second));
    QCOMPARE(second, first);
    QCOMPARE(third, first);

    // The hidden records stay where they were, once.
    QCOMPARE(first.count("<corvena:name>hidden</corvena:name>"), 1);
    QCOMPARE(first.count("<corvena:name>in note</corvena:name>"), 1);
    // One record belongs to the design itself, one sits inside other:tool and one inside
    // corvena:note. A hidden record that was also lifted out to the design would raise this count.
    QCOMPARE(first.count("<corvena:interfaceGraphics>"), 3);
    QVERIFY(first.indexOf("corvena:columnLayout") < first.indexOf("corvena:routes"));
}

void tst_DesignVendorExtensions::writtenDesignPassesSchema()
{
    SKIP_WITHOUT_SCHEMA();
    QString report;
    // It is the written text that is validated, not the source, and the report is printed if
    // validation fails.
    QVERIFY2(SchemaCheck::validate(write(read(SYSTEM_DESIGN)), &report), qPrintable(report));
}

// Each row gives the attributes as read, the content type and width expected from them, and the
// full attribute list as written. Writing always uses the same attribute order and fills in what
// was left out.
void tst_DesignVendorExtensions::columnReading_data()
{
    QTest::addColumn<QString>("attributes");
    QTest::addColumn<int>("contentType");
    QTest::addColumn<unsigned int>("width");
    QTest::addColumn<QString>("written");

    QTest::newRow("no attributes") << "" << 0 << 119u
                                   << R"(name="" contentType="0" allowedItems="0" minWidth="119" width="119" x="0")";
    // A given width is raised to the minimum: 150 against 200 becomes 200.
    QTest::newRow("width below minimum") << R"(contentType="2" minWidth="200" width="150")" << 2 << 200u
                                         << R"(name="" contentType="2" allowedItems="0" minWidth="200" width="200" x="0")";
    // With content type 2 a missing width stays at 119, even though the minimum is 200. Raising to
    // the minimum applies to a width that was given.
    QTest::newRow("components without width keep the default")
        << R"(contentType="2" minWidth="200")" << 2 << 119u
        << R"(name="" contentType="2" allowedItems="0" minWidth="200" width="119" x="0")";
    // With content type 0 a missing width takes the minimum instead, here 200 and not 119. The
    // attributes are also out of order, which must not matter for reading.
    QTest::newRow("IO without width takes the minimum")
        << R"(contentType="0" minWidth="200" x="40" allowedItems="1" name="IO")" << 0 << 200u
        << R"(name="IO" contentType="0" allowedItems="1" minWidth="200" width="200" x="40")";
    // Text that is not a number counts as 0 for the content type and as missing for the width. The
    // negative x comes out as 0.
    QTest::newRow("unparsable numbers") << R"(contentType="two" width="wide" x="-5")" << 0 << 119u
                                        << R"(name="" contentType="0" allowedItems="0" minWidth="119" width="119" x="0")";
    // The number 9 is neither rejected nor replaced, so it is written back unchanged. The width of
    // 150 lies above the default minimum of 119 and stays.
    QTest::newRow("unknown content type kept") << R"(contentType="9" width="150")" << 9 << 150u
                                               << R"(name="" contentType="9" allowedItems="0" minWidth="119" width="150" x="0")";
}

void tst_DesignVendorExtensions::columnReading()
{
    QFETCH(QString, attributes);
    QFETCH(int, contentType);
    QFETCH(unsigned int, width);
    QFETCH(QString, written);

    // Neither prefix is declared in this XML, so reading has to find the elements by their
    // prefixed names and not by namespace.
    const QString xml = "<ipxact:design><ipxact:vendorExtensions><corvena:columnLayout><corvena:column " + attributes
        + "/></corvena:columnLayout></ipxact:vendorExtensions></ipxact:design>";
    const auto columns = read(xml.toUtf8())->getColumns();
    QCOMPARE(columns.size(), 1);
    // Compared as a number, so that a row can use a value like 9 without naming an enumerator.
    QCOMPARE(int(columns.first()->getContentType()), contentType);
    QCOMPARE(columns.first()->getWidth(), width);
    // The match runs from the element name to the closing "/>", so an additional, missing or
    // reordered attribute makes it fail.
    QVERIFY(write(read(xml.toUtf8())).contains("<corvena:column " + written.toUtf8() + "/>"));
}

// A container that yields no records must leave no entry in the extension list, whether it is
// empty or holds just comments or white space.
void tst_DesignVendorExtensions::emptyContainers_data()
{
    QTest::addColumn<QString>("extensions");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("layout with only a comment") << "<corvena:columnLayout><!-- c --></corvena:columnLayout>"
                                                << QStringList();
    QTest::newRow("routes with only a comment") << "<corvena:routes><!-- c --></corvena:routes>" << QStringList();
    QTest::newRow("routes without children") << "<corvena:routes/>" << QStringList();
    // Children of corvena:routes are taken as routes whatever they are called, so corvena:path
    // keeps the group alive. The last row shows the opposite for software instances, where the
    // element name does matter.
    QTest::newRow("route of another name still a route")
        << R"(<corvena:routes><corvena:path corvena:connRef="x"/></corvena:routes>)"
        << QStringList("corvena:routes");
    QTest::newRow("connection groups with only comments")
        << "<corvena:apiConnections><!-- c --></corvena:apiConnections><corvena:comConnections> </corvena:comConnections>"
        << QStringList();
    QTest::newRow("software instances of another name skipped")
        << "<corvena:swInstances><corvena:instance/></corvena:swInstances>" << QStringList();
}

void tst_DesignVendorExtensions::emptyContainers()
{
    QFETCH(QString, extensions);
    QFETCH(QStringList, expected);

    const QString xml = "<ipxact:design><ipxact:vendorExtensions>" + extensions + "</ipxact:vendorExtensions></ipxact:design>";
    QCOMPARE(types(*read(xml.toUtf8())), expected);
}

void tst_DesignVendorExtensions::settersMoveGroupsToTheEnd()
{
    const auto design = read(SYSTEM_DESIGN);
    // Setting a group to its own contents still moves it: the old entry is taken out and a new one
    // goes to the end, behind corvena:note. The count of 1 below shows that the old entry does not
    // stay behind.
    design->setSWInstances(design->getSWInstances());
    QCOMPARE(types(*design).last(), QString("corvena:swInstances"));
    QCOMPARE(types(*design).count("corvena:swInstances"), 1);

    // An empty list removes the whole group and does not leave an empty container.
    design->setApiConnections({});
    design->setComConnections({});
    design->setSWInstances({});
    QVERIFY(!types(*design).contains("corvena:swInstances"));
    QVERIFY(!types(*design).contains("corvena:apiConnections"));
    QVERIFY(design->getComConnections().isEmpty());

    const QSharedPointer<ComInterconnection> connection(new ComInterconnection());
    design->setComConnections({connection});
    // The pointers are compared, so the getter must hand back the very object that was set and not
    // a copy.
    QCOMPARE(design->getComConnections().first(), connection);
    QCOMPARE(types(*design).last(), QString("corvena:comConnections"));
}

void tst_DesignVendorExtensions::columnsAndRoutes()
{
    Design design;
    const QSharedPointer<ColumnDesc> column(new ColumnDesc("IO", ColumnTypes::IO, ColumnTypes::INTERFACE, 119));
    design.addColumn(column);
    // Adding a column that is already there has no effect, hence the size of 1.
    design.addColumn(column);
    QCOMPARE(design.getColumns().size(), 1);
    design.removeColumn(column);
    QVERIFY(design.getColumns().isEmpty());
    // The layout entry stays when its last column is removed. Routes behave differently: their
    // entry disappears with the last route, as the check after removing second shows.
    QCOMPARE(types(design), QStringList("corvena:columnLayout"));

    const QSharedPointer<ConnectionRoute> first(new ConnectionRoute("a"));
    const QSharedPointer<ConnectionRoute> second(new ConnectionRoute("b"));
    design.addRoute(first);
    design.addRoute(second);
    design.removeRoute(first);
    QCOMPARE(design.getRoutes(), QList<QSharedPointer<ConnectionRoute>>({second}));
    design.removeRoute(second);
    QCOMPARE(types(design), QStringList("corvena:columnLayout"));
    // By now there is no routes entry at all, and removing from it must still do nothing.
    design.removeRoute(second);
}

void tst_DesignVendorExtensions::interfaceGraphics()
{
    const auto design = read(SYSTEM_DESIGN);
    // Appended straight to the extension list, past any setter. The getter has to find it there,
    // next to the record with the same name that was read from the XML.
    design->getVendorExtensions()->append(QSharedPointer<VendorExtension>(
        new InterfaceGraphicsData("clk", QPointF(1, 1), QVector2D(1, 0))));
    QCOMPARE(design->getInterfaceGraphicsData().size(), 2);

    // Names are matched with regard to letter case, so "CLK" removes nothing.
    design->removeInterfaceGraphicsData("CLK");
    QCOMPARE(design->getInterfaceGraphicsData().size(), 2);
    // One call removes one record, the first that matches. The one read from the XML at (5, 6)
    // goes, and the appended one at (1, 1) remains.
    design->removeInterfaceGraphicsData("clk");
    QCOMPARE(design->getInterfaceGraphicsData().size(), 1);
    QCOMPARE(design->getInterfaceGraphicsData().first()->getPosition(), QPointF(1, 1));
}

// The design names three components, through cpu0, app and drv. The one of drv counts as a repeat
// of cpu0's, which leaves two entries, with the hardware component ahead of the software one.
void tst_DesignVendorExtensions::dependentVlnvsIncludeSoftware()
{
    const auto design = read(SYSTEM_DESIGN);
    // drv's component equals the hardware one but for letter case.
    QCOMPARE(design->getDependentVLNVs(), QList<VLNV>({VLNV(VLNV::COMPONENT, "acme", "ip", "cpu", "1.0"),
                                              VLNV(VLNV::COMPONENT, "acme", "sw", "app", "1.0")}));
    // Checked as a string because the spelling tells which of the two equal entries was kept:
    // "cpu" from the hardware instance and not "CPU" from drv.
    QCOMPARE(design->getDependentVLNVs().first().getName(), QString("cpu"));

    // This replaces app and drv by an instance whose component has no name. Such an incomplete
    // reference is left out, so only the component of cpu0 remains.
    design->setSWInstances({softwareInstance("partial", VLNV(VLNV::COMPONENT, "acme", "sw", "", "1.0"))});
    QCOMPARE(design->getDependentVLNVs().size(), 1);
}

void tst_DesignVendorExtensions::copiesAreDeep()
{
    const auto design = read(SYSTEM_DESIGN);
    const auto copy = design->clone().dynamicCast<Design>();
    QCOMPARE(write(copy), write(design));
    QVERIFY(copy->getSWInstances().first() != design->getSWInstances().first());
    // The uuid is copied and not generated anew, so a clone is still the same instance to whatever
    // refers to it by uuid.
    QCOMPARE(copy->getSWInstances().first()->getUuid(), design->getSWInstances().first()->getUuid());

    // The changes go to the clone and the checks to the original, so a record shared between the
    // two would show up here.
    copy->getRoutes().first()->setName("renamed");
    copy->getInterfaceGraphicsData().first()->setPosition(QPointF(50, 50));
    QCOMPARE(design->getRoutes().first()->name(), QString("c1"));
    QCOMPARE(design->getInterfaceGraphicsData().first()->getPosition(), QPointF(5, 6));
}

QTEST_GUILESS_MAIN(tst_DesignVendorExtensions)
#include "tst_DesignVendorExtensions.moc"
