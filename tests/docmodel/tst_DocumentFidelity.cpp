#include "DocumentKinds.h"

#include <SchemaCheck.h>
#include <XmlLeaves.h>

#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QtTest>

// Documents of every kind read and written back: nothing added, lost or moved, and a second save
// gives the same bytes.
class tst_DocumentFidelity : public QObject
{
    Q_OBJECT

private slots:
    // One document per cause of loss, compared leaf by leaf with what is written.
    void documentsComeBackLeafForLeaf_data();
    void documentsComeBackLeafForLeaf();

    void samplesComeBack_data();
    void samplesComeBack();
    void annotatedSamplesKeepEveryAttribute_data();
    void annotatedSamplesKeepEveryAttribute();
};

namespace
{
const QByteArray NAMESPACES = R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )"
    R"(xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" )"
    R"(xmlns:corvena="http://corvena.org/xmlns/1.0" )";
const QByteArray SCHEMA_LOCATION = R"(xsi:schemaLocation="http://www.accellera.org/XMLSchema/IPXACT/1685-2014 )"
    R"(http://www.accellera.org/XMLSchema/IPXACT/1685-2014/index.xsd")";

// A document of the kind named by root, with the frame every writer writes around the content.
QByteArray document(const QByteArray& root, const QByteArray& content, const QByteArray& rootAttributes = "")
{
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<" + root + " " + NAMESPACES + rootAttributes + " " +
        SCHEMA_LOCATION + "><ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>test</ipxact:library>"
        "<ipxact:name>fidelity</ipxact:name><ipxact:version>1.0</ipxact:version>" + content + "</" + root + ">";
}

QByteArray component(const QByteArray& content)
{
    return document("ipxact:component", content);
}

QByteArray port(const QByteArray& body)
{
    return component("<ipxact:model><ipxact:ports><ipxact:port><ipxact:name>p</ipxact:name>" + body +
        "</ipxact:port></ipxact:ports></ipxact:model>");
}

QByteArray memoryMap(const QByteArray& content)
{
    return component("<ipxact:memoryMaps><ipxact:memoryMap><ipxact:name>map</ipxact:name>" + content +
        "</ipxact:memoryMap></ipxact:memoryMaps>");
}

QByteArray block(const QByteArray& name, const QByteArray& baseAddressAttributes = "")
{
    return "<ipxact:addressBlock><ipxact:name>" + name + "</ipxact:name><ipxact:baseAddress" +
        baseAddressAttributes + ">0</ipxact:baseAddress><ipxact:range>16</ipxact:range>"
        "<ipxact:width>32</ipxact:width></ipxact:addressBlock>";
}

QByteArray bank()
{
    return "<ipxact:bank bankAlignment=\"serial\"><ipxact:name>bank</ipxact:name>"
        "<ipxact:baseAddress>64</ipxact:baseAddress><ipxact:addressBlock><ipxact:name>inner</ipxact:name>"
        "<ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width></ipxact:addressBlock></ipxact:bank>";
}

QByteArray file(const QByteArray& content)
{
    return component("<ipxact:fileSets><ipxact:fileSet><ipxact:name>files</ipxact:name><ipxact:file>"
        "<ipxact:name>a.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType>" + content +
        "</ipxact:file></ipxact:fileSet></ipxact:fileSets>");
}

QByteArray sample(const QString& fileName)
{
    QFile sampleFile(SchemaCheck::findSample(fileName));
    return sampleFile.open(QIODevice::ReadOnly) ? sampleFile.readAll() : QByteArray();
}

// The document with an xml:id and an attribute of another tool on every element, the way
// traceability flows annotate documents.
QByteArray annotated(const QByteArray& xml)
{
    QDomDocument dom;
    XmlParser::parse(xml, dom);
    QDomElement root = dom.documentElement();
    root.setAttribute(QStringLiteral("xmlns:trace"), QStringLiteral("urn:vendor.test:trace"));
    int count = 0;
    QVector<QDomElement> elements{root};
    while (!elements.isEmpty())
    {
        QDomElement element = elements.takeLast();
        const QString number = QString::number(count++);
        element.setAttribute(QStringLiteral("xml:id"), QStringLiteral("e") + number);
        element.setAttribute(QStringLiteral("trace:mark"), number);
        for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        {
            elements.append(child);
        }
    }
    return dom.toByteArray();
}

// The frame writes its one schema location, whatever the file gave.
QStringList withoutSchemaLocation(QStringList leaves)
{
    const QRegularExpression rootSchemaLocation(QStringLiteral("^/[^/]+@xsi:schemaLocation="));
    leaves.erase(std::remove_if(leaves.begin(), leaves.end(),
                     [&](const QString& leaf) { return rootSchemaLocation.match(leaf).hasMatch(); }),
        leaves.end());
    return leaves;
}

QString difference(const QStringList& expected, const QStringList& actual)
{
    int first = 0;
    while (first < expected.size() && first < actual.size() && expected.at(first) == actual.at(first))
    {
        ++first;
    }
    return QStringLiteral("lost:\n") + XmlLeaves::missing(expected, actual).join(QLatin1Char('\n')) +
        QStringLiteral("\nadded:\n") + XmlLeaves::missing(actual, expected).join(QLatin1Char('\n')) +
        QStringLiteral("\nfirst difference in order: ") + expected.value(first) + QStringLiteral(" / ") +
        actual.value(first);
}

void verifySchemaValid(const QByteArray& xml)
{
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(xml, &report), qPrintable(report));
    }
}
}

void tst_DocumentFidelity::documentsComeBackLeafForLeaf_data()
{
    QTest::addColumn<QByteArray>("input");
    // False for the system's own document kinds and for attributes the standard does not know.
    QTest::addColumn<bool>("schemaValid");

    QTest::newRow("a transaction type keeps the definitions of its type parameters to them")
        << port("<ipxact:transactional><ipxact:initiative>requires</ipxact:initiative><ipxact:transTypeDefs>"
                "<ipxact:transTypeDef><ipxact:typeName>payload</ipxact:typeName>"
                "<ipxact:typeDefinition>payload.h</ipxact:typeDefinition><ipxact:typeParameters>"
                "<ipxact:serviceTypeDef><ipxact:typeName>inner</ipxact:typeName>"
                "<ipxact:typeDefinition>inner.h</ipxact:typeDefinition></ipxact:serviceTypeDef>"
                "</ipxact:typeParameters></ipxact:transTypeDef></ipxact:transTypeDefs></ipxact:transactional>")
        << true;
    QTest::newRow("the range of a mirrored slave keeps its bounds")
        << component("<ipxact:busInterfaces><ipxact:busInterface><ipxact:name>mirror</ipxact:name>"
                     "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                     "<ipxact:mirroredSlave><ipxact:baseAddresses><ipxact:remapAddress>0</ipxact:remapAddress>"
                     "<ipxact:range minimum=\"4\" maximum=\"4096\">256</ipxact:range></ipxact:baseAddresses>"
                     "</ipxact:mirroredSlave></ipxact:busInterface></ipxact:busInterfaces>") << true;
    QTest::newRow("a logical name stated not default")
        << file("<ipxact:logicalName default=\"false\">work</ipxact:logicalName>") << true;
    QTest::newRow("a wire stated not to allow all logical directions")
        << port("<ipxact:wire allLogicalDirectionsAllowed=\"false\"><ipxact:direction>in</ipxact:direction>"
                "</ipxact:wire>") << true;
    QTest::newRow("memory values stated as their defaults")
        << memoryMap("<ipxact:addressBlock><ipxact:name>b</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>"
                     "<ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>"
                     "<ipxact:volatile>false</ipxact:volatile><ipxact:register><ipxact:name>r</ipxact:name>"
                     "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>32</ipxact:size>"
                     "<ipxact:volatile>false</ipxact:volatile><ipxact:field><ipxact:name>f</ipxact:name>"
                     "<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth>"
                     "<ipxact:volatile>false</ipxact:volatile>"
                     "<ipxact:testable testConstraint=\"unconstrained\">true</ipxact:testable>"
                     "<ipxact:reserved>false</ipxact:reserved></ipxact:field></ipxact:register></ipxact:addressBlock>"
                     "<ipxact:shared>no</ipxact:shared>") << true;
    QTest::newRow("port values stated as their defaults")
        << port("<ipxact:transactional allLogicalInitiativesAllowed=\"false\"><ipxact:initiative>requires"
                "</ipxact:initiative><ipxact:protocol><ipxact:protocolType>tlm</ipxact:protocolType>"
                "<ipxact:payload><ipxact:type>generic</ipxact:type>"
                "<ipxact:extension mandatory=\"false\">x</ipxact:extension></ipxact:payload></ipxact:protocol>"
                "</ipxact:transactional>") << true;
    QTest::newRow("file values stated as their defaults")
        << component("<ipxact:fileSets><ipxact:fileSet><ipxact:name>files</ipxact:name><ipxact:file fileId=\"a\">"
                     "<ipxact:name>a.v</ipxact:name><ipxact:fileType>verilogSource</ipxact:fileType>"
                     "<ipxact:isStructural>false</ipxact:isStructural>"
                     "<ipxact:isIncludeFile externalDeclarations=\"false\">false</ipxact:isIncludeFile>"
                     "<ipxact:buildCommand><ipxact:flags append=\"false\">-O</ipxact:flags></ipxact:buildCommand>"
                     "</ipxact:file><ipxact:function replicate=\"false\"><ipxact:fileRef>a</ipxact:fileRef>"
                     "</ipxact:function></ipxact:fileSet></ipxact:fileSets>") << true;
    QTest::newRow("interface values stated as their defaults")
        << component("<ipxact:busInterfaces><ipxact:busInterface><ipxact:name>s</ipxact:name>"
                     "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                     "<ipxact:abstractionTypes><ipxact:abstractionType><ipxact:abstractionRef vendor=\"corvena.org\" "
                     "library=\"test\" name=\"bus.absDef\" version=\"1.0\"/><ipxact:portMaps>"
                     "<ipxact:portMap invert=\"false\"><ipxact:logicalPort><ipxact:name>l</ipxact:name>"
                     "</ipxact:logicalPort><ipxact:physicalPort><ipxact:name>p</ipxact:name></ipxact:physicalPort>"
                     "<ipxact:isInformative>false</ipxact:isInformative></ipxact:portMap></ipxact:portMaps>"
                     "</ipxact:abstractionType></ipxact:abstractionTypes><ipxact:slave/>"
                     "<ipxact:connectionRequired>false</ipxact:connectionRequired>"
                     "<ipxact:bitSteering>off</ipxact:bitSteering><ipxact:endianness>little</ipxact:endianness>"
                     "</ipxact:busInterface></ipxact:busInterfaces><ipxact:model><ipxact:ports><ipxact:port>"
                     "<ipxact:name>p</ipxact:name><ipxact:wire><ipxact:direction>in</ipxact:direction></ipxact:wire>"
                     "</ipxact:port></ipxact:ports></ipxact:model>") << true;
    QTest::newRow("instantiation, type and generator values stated as their defaults")
        << component("<ipxact:model><ipxact:instantiations><ipxact:componentInstantiation>"
                     "<ipxact:name>rtl</ipxact:name><ipxact:isVirtual>false</ipxact:isVirtual>"
                     "</ipxact:componentInstantiation></ipxact:instantiations><ipxact:ports><ipxact:port>"
                     "<ipxact:name>p</ipxact:name><ipxact:wire><ipxact:direction>in</ipxact:direction>"
                     "<ipxact:wireTypeDefs><ipxact:wireTypeDef><ipxact:typeName constrained=\"false\">logic"
                     "</ipxact:typeName></ipxact:wireTypeDef></ipxact:wireTypeDefs></ipxact:wire></ipxact:port>"
                     "</ipxact:ports></ipxact:model><ipxact:componentGenerators>"
                     "<ipxact:componentGenerator hidden=\"false\" scope=\"instance\"><ipxact:name>gen</ipxact:name>"
                     "<ipxact:generatorExe>gen.sh</ipxact:generatorExe></ipxact:componentGenerator>"
                     "</ipxact:componentGenerators>") << true;
    QTest::newRow("a language stated not strict")
        << component("<ipxact:model><ipxact:instantiations><ipxact:componentInstantiation>"
                     "<ipxact:name>rtl</ipxact:name><ipxact:language strict=\"false\">verilog</ipxact:language>"
                     "</ipxact:componentInstantiation></ipxact:instantiations></ipxact:model>") << true;
    QTest::newRow("a generator stating the base interface")
        << component("<ipxact:componentGenerators><ipxact:componentGenerator><ipxact:name>gen</ipxact:name>"
                     "<ipxact:apiType>TGI_2014_BASE</ipxact:apiType><ipxact:generatorExe>gen.sh</ipxact:generatorExe>"
                     "</ipxact:componentGenerator></ipxact:componentGenerators>") << true;
    QTest::newRow("an attribute no model field holds, on the base address of a block")
        << memoryMap(block("regs", " name=\"origin\"")) << false;
    QTest::newRow("a bank between two blocks")
        << memoryMap(block("first") + bank() + block("last")) << true;
    QTest::newRow("comments among the items and the values of a component")
        << component("<!-- the interfaces --><ipxact:busInterfaces><!-- before the first -->"
                     "<ipxact:busInterface><ipxact:name>slave</ipxact:name><!-- after the name -->"
                     "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                     "<ipxact:slave/><!-- at the end --></ipxact:busInterface></ipxact:busInterfaces>"
                     "<ipxact:model><ipxact:ports><ipxact:port><ipxact:name>p</ipxact:name><ipxact:wire>"
                     "<ipxact:direction><!-- inside a value -->in</ipxact:direction></ipxact:wire></ipxact:port>"
                     "<!-- after the last port --></ipxact:ports></ipxact:model><?tool keep?>") << true;
    QTest::newRow("comments in a design")
        << document("ipxact:design", "<ipxact:componentInstances><!-- the processor --><ipxact:componentInstance>"
                    "<ipxact:instanceName>cpu</ipxact:instanceName>"
                    "<ipxact:componentRef vendor=\"corvena.org\" library=\"test\" name=\"cpu\" version=\"1.0\"/>"
                    "</ipxact:componentInstance></ipxact:componentInstances><!-- no connections yet -->") << true;
    QTest::newRow("comments in a design configuration")
        << document("ipxact:designConfiguration", "<!-- the design -->"
                    "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>"
                    "<ipxact:viewConfiguration><ipxact:instanceName>cpu</ipxact:instanceName>"
                    "<!-- the view --><ipxact:view viewRef=\"rtl\"/></ipxact:viewConfiguration>") << true;
    QTest::newRow("comments in a bus definition")
        << document("ipxact:busDefinition", "<!-- point to point --><ipxact:directConnection>true"
                    "</ipxact:directConnection><ipxact:isAddressable>false</ipxact:isAddressable>"
                    "<!-- the end -->") << true;
    QTest::newRow("comments in an abstraction definition")
        << document("ipxact:abstractionDefinition",
                    "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                    "<ipxact:ports><ipxact:port><!-- the clock --><ipxact:logicalName>clk</ipxact:logicalName>"
                    "<ipxact:wire><ipxact:onMaster><ipxact:presence>required</ipxact:presence></ipxact:onMaster>"
                    "</ipxact:wire></ipxact:port></ipxact:ports>") << true;
    QTest::newRow("comments in a catalog")
        << document("ipxact:catalog", "<ipxact:components><!-- the processor --><ipxact:ipxactFile>"
                    "<ipxact:vlnv vendor=\"corvena.org\" library=\"test\" name=\"cpu\" version=\"1.0\"/>"
                    "<ipxact:name>cpu.xml</ipxact:name></ipxact:ipxactFile></ipxact:components>") << true;
    QTest::newRow("comments in an API definition")
        << document("corvena:apiDefinition",
                    "<corvena:comDefinitionRef vendor=\"\" library=\"\" name=\"\" version=\"\"/>"
                    "<corvena:dataTypes><!-- the one type --><corvena:dataType name=\"int\"/></corvena:dataTypes>"
                    "<corvena:functions><!-- the entry -->"
                    "<corvena:function name=\"run\" description=\"\"><corvena:returnValue type=\"int\" "
                    "description=\"\"/></corvena:function></corvena:functions>") << false;
    QTest::newRow("comments in a COM definition")
        << document("corvena:comDefinition", "<corvena:transferTypes><!-- bytes only -->"
                    "<corvena:transferType name=\"byte\"/></corvena:transferTypes><corvena:properties/>") << false;
}

void tst_DocumentFidelity::documentsComeBackLeafForLeaf()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, schemaValid);

    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    const QStringList expected = XmlLeaves::of(input);
    const QStringList actual = XmlLeaves::of(first);
    QVERIFY2(actual == expected, qPrintable(difference(expected, actual)));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
    if (schemaValid)
    {
        verifySchemaValid(first);
    }
}

void tst_DocumentFidelity::samplesComeBack_data()
{
    QTest::addColumn<QString>("fileName");
    for (const char* name : {"SampleAbstractionDefinition_RTL.xml", "SampleAbstractionDefinition_TLM.xml",
             "SampleBusDefinitionExtension.xml", "SampleCatalog.xml", "SampleComponent.xml", "SampleDesign.xml",
             "SampleDesignConfiguration.xml"})
    {
        QTest::newRow(name) << QString(name);
    }
}

void tst_DocumentFidelity::samplesComeBack()
{
    QFETCH(QString, fileName);
    const QByteArray input = sample(fileName);
    if (input.isEmpty())
    {
        QSKIP("The standard's samples are not available");
    }

    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    const QStringList lost = XmlLeaves::missing(withoutSchemaLocation(XmlLeaves::of(input)), XmlLeaves::of(first));
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
    verifySchemaValid(first);
}

void tst_DocumentFidelity::annotatedSamplesKeepEveryAttribute_data()
{
    samplesComeBack_data();
}

void tst_DocumentFidelity::annotatedSamplesKeepEveryAttribute()
{
    QFETCH(QString, fileName);
    const QByteArray plain = sample(fileName);
    if (plain.isEmpty())
    {
        QSKIP("The standard's samples are not available");
    }

    const QByteArray input = annotated(plain);
    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    const QStringList lost = XmlLeaves::missing(withoutSchemaLocation(XmlLeaves::of(input)), XmlLeaves::of(first));
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
}

QTEST_GUILESS_MAIN(tst_DocumentFidelity)
#include "tst_DocumentFidelity.moc"
