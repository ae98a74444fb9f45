#include "DocumentKinds.h"

#include <docmodel/common/DomNodeWriter.h>

#include <CarriageReturns.h>
#include <MixedTexts.h>
#include <SchemaCheck.h>
#include <XmlLeaves.h>
#include <XmlTexts.h>

#include <QDirIterator>
#include <QDomDocument>
#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>
#include <QtTest>

// Documents of every kind read and written back: nothing added, lost or moved, and a second save
// gives the same bytes.
class tst_DocumentFidelity : public QObject
{
    Q_OBJECT

private:
    // Read and written: leaf for leaf the input, and the same bytes when saved a second time.
    static void verifyComesBack(const QByteArray& input, bool schemaValid);

private slots:
    // One document per cause of loss, compared leaf by leaf with what is written.
    void documentsComeBackLeafForLeaf_data();
    void documentsComeBackLeafForLeaf();
    // A list element of the design, the design configuration or the component holding, among its
    // items, an element of another kind (one a file may hold where the standard has no place for
    // it): the element comes back where it stood and no item is made of it.
    void strangersInListsComeBackInPlace_data();
    void strangersInListsComeBackInPlace();
    // Comments, CDATA and processing instructions beside a text, alone or side by side: the whole
    // text is read, each node is written back where it stood, and another reader takes the text
    // written as it took the text read.
    void textsAreReadWholeAndWrittenAsRead_data();
    void textsAreReadWholeAndWrittenAsRead();
    // Carriage returns as references, as line ends and alone, in texts, attribute values and a
    // comment, of the model and of another tool, through every road of the parse: other readers
    // read the written document as they read the file, and a second save gives the same bytes.
    void carriageReturnsReadAsOtherReadersReadThem_data();
    void carriageReturnsReadAsOtherReadersReadThem();
    // Per reader, another tool's extension holding the items the reader collects at any depth:
    // kept as it stands, read as no item.
    void foreignExtensionsHoldNoItems_data();
    void foreignExtensionsHoldNoItems();
    // Per document kind, an xml:id and another tool's attribute on a number of element kinds.
    void unmodelledAttributesStayOnTheirElements_data();
    void unmodelledAttributesStayOnTheirElements();
    // What an item retained goes with it: a copy keeps it, an item the program creates has none,
    // whatever place in the list it takes.
    void copiesKeepRetainedContentNewItemsHaveNone_data();
    void copiesKeepRetainedContentNewItemsHaveNone();
    void topCommentsOfTheProgramStayWellFormed();
    // The DOM keeps no attribute order: the declarations on the root come back as the file had them.
    void rootDeclarationsKeepTheFileOrder_data();
    void rootDeclarationsKeepTheFileOrder();

    void samplesComeBack_data();
    void samplesComeBack();
    void annotatedSamplesKeepEveryAttribute_data();
    void annotatedSamplesKeepEveryAttribute();
    // The samples and the example library with a comment, a processing instruction, a CDATA
    // section, or two or three of them side by side inside every text: each text read whole, each
    // node written back where it stood, and each text as another reader takes it unchanged.
    void documentsWithNodesInsideTheirTextsComeBack_data();
    void documentsWithNodesInsideTheirTextsComeBack();
    // The samples and the example library as laid out, with blanks between two comments inside
    // the text of another tool's extension: those blanks are kept, and the blanks that lay out
    // the rest of the file are no part of anything read.
    void layoutStaysOutOfValuesWhereTextsKeepTheirBlanks_data();
    void layoutStaysOutOfValuesWhereTextsKeepTheirBlanks();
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

// Another tool's vendor extension holding a copy of the given items.
QByteArray foreign(const QByteArray& items)
{
    return "<ipxact:vendorExtensions><trace:copy xmlns:trace=\"urn:vendor.test:trace\">" + items +
        "</trace:copy></ipxact:vendorExtensions>";
}

// Puts a copy of the list's first item at its end and a new item at its front.
template <typename T>
void copyFirstAndPrepend(const QSharedPointer<QList<QSharedPointer<T>>>& list, const QSharedPointer<T>& created)
{
    list->append(QSharedPointer<T>(new T(*list->first())));
    list->prepend(created);
}

using Edit = std::function<void(const QSharedPointer<Document>&)>;

// The edits of the copy test, one per element kind.
const QVector<Edit>& edits()
{
    static const QVector<Edit> all = {
        [](const QSharedPointer<Document>& document) {
            copyFirstAndPrepend(document.dynamicCast<Component>()->getModel()->getPorts(),
                QSharedPointer<Port>(new Port(QStringLiteral("new"))));
        },
        [](const QSharedPointer<Document>& document) {
            const auto block = document.dynamicCast<Component>()->getMemoryMaps()->first()->getMemoryBlocks()->first();
            const auto target = block.dynamicCast<AddressBlock>()->getRegisterData()->first().dynamicCast<Register>();
            copyFirstAndPrepend(target->getFields(), QSharedPointer<Field>(new Field(QStringLiteral("new"))));
        },
        [](const QSharedPointer<Document>& document) {
            copyFirstAndPrepend(document.dynamicCast<Component>()->getFileSets()->first()->getFiles(),
                QSharedPointer<File>(new File(QStringLiteral("new.v"))));
        },
        [](const QSharedPointer<Document>& document) {
            copyFirstAndPrepend(document.dynamicCast<Design>()->getComponentInstances(),
                QSharedPointer<ComponentInstance>(new ComponentInstance(QStringLiteral("new"),
                    QSharedPointer<ConfigurableVLNVReference>(new ConfigurableVLNVReference()))));
        },
        [](const QSharedPointer<Document>& document) {
            copyFirstAndPrepend(document.dynamicCast<AbstractionDefinition>()->getLogicalPorts(),
                QSharedPointer<PortAbstraction>(new PortAbstraction()));
        },
        [](const QSharedPointer<Document>& document) {
            copyFirstAndPrepend(document.dynamicCast<DesignConfiguration>()->getViewConfigurations(),
                QSharedPointer<ViewConfiguration>(new ViewConfiguration(QStringLiteral("new"))));
        },
        [](const QSharedPointer<Document>& document) {
            copyFirstAndPrepend(document.dynamicCast<ApiDefinition>()->getFunctions(),
                QSharedPointer<ApiFunction>(new ApiFunction()));
        }};
    return all;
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

// The document with the nodes of the kinds given, side by side, in the middle of every element's
// text, or at its start where one half would be only blanks: the parser drops a text of nothing
// but blanks. A CDATA section takes in the part of the text beside it: the first when it comes
// first of two or more, the second otherwise.
QByteArray withNodesInsideTexts(const QByteArray& xml, const QStringList& kinds)
{
    QDomDocument dom;
    XmlParser::parse(xml, dom);
    QVector<QDomElement> elements{dom.documentElement()};
    while (!elements.isEmpty())
    {
        QDomElement element = elements.takeLast();
        const QDomNode only = element.firstChild();
        if (only.isText() && only.nextSibling().isNull())
        {
            const QString text = only.nodeValue();
            int middle = text.size() / 2;
            if (text.left(middle).trimmed().isEmpty() || text.mid(middle).trimmed().isEmpty())
            {
                middle = 0;
            }
            QString halves[2] = {text.left(middle), text.mid(middle)};
            element.removeChild(only);
            QVector<QDomNode> nodes;
            for (int i = 0; i < kinds.size(); ++i)
            {
                if (kinds.at(i) == "cdata")
                {
                    QString& half = halves[i == 0 && kinds.size() > 1 ? 0 : 1];
                    nodes.append(dom.createCDATASection(half));
                    half.clear();
                }
                else if (kinds.at(i) == "comment")
                {
                    nodes.append(dom.createComment(QStringLiteral(" in the text ")));
                }
                else
                {
                    nodes.append(dom.createProcessingInstruction("mark", "in the text"));
                }
            }
            element.appendChild(dom.createTextNode(halves[0]));
            for (const QDomNode& node : nodes)
            {
                element.appendChild(node);
            }
            element.appendChild(dom.createTextNode(halves[1]));
            continue;
        }
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement())
        {
            elements.append(child);
        }
    }
    // Written as the tree stands: the tree's own writer puts line breaks after instructions.
    QByteArray written;
    QXmlStreamWriter writer(&written);
    DomNodeWriter::write(writer, dom);
    return written;
}

// The document with every CDATA section turned into the text it holds, joined to the text beside it.
QByteArray withTextsJoined(const QByteArray& xml)
{
    QDomDocument dom;
    XmlParser::parse(xml, dom);
    QVector<QDomNode> nodes{dom.documentElement()};
    while (!nodes.isEmpty())
    {
        QDomNode node = nodes.takeLast();
        for (QDomNode child = node.firstChild(); !child.isNull();)
        {
            const QDomNode next = child.nextSibling();
            if (child.isCDATASection())
            {
                node.replaceChild(dom.createTextNode(child.nodeValue()), child);
            }
            else
            {
                nodes.append(child);
            }
            child = next;
        }
    }
    dom.normalize();
    QByteArray written;
    QXmlStreamWriter writer(&written);
    DomNodeWriter::write(writer, dom);
    return written;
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

// Every text another reader takes from the input, it takes unchanged from what was written: the
// writer's layout adds no character to a text.
void verifyTextsUnchanged(const QByteArray& input, const QByteArray& written)
{
    const QStringList changed = XmlLeaves::missing(XmlTexts::of(input), XmlTexts::of(written));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("read otherwise: ") + changed.join(QLatin1Char('\n')) +
        QStringLiteral("\nwritten:\n") + QString::fromUtf8(written)));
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
    QTest::newRow("a required driver of no stated type")
        << document("ipxact:abstractionDefinition",
                    "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                    "<ipxact:ports><ipxact:port><ipxact:logicalName>clk</ipxact:logicalName><ipxact:wire>"
                    "<ipxact:onMaster><ipxact:presence>required</ipxact:presence></ipxact:onMaster>"
                    "<ipxact:requiresDriver>true</ipxact:requiresDriver></ipxact:wire></ipxact:port>"
                    "<ipxact:port><ipxact:logicalName>rst</ipxact:logicalName><ipxact:wire>"
                    "<ipxact:requiresDriver driverType=\"any\">true</ipxact:requiresDriver></ipxact:wire>"
                    "</ipxact:port></ipxact:ports>") << true;
    QTest::newRow("default file builders without a command")
        << component("<ipxact:model><ipxact:instantiations><ipxact:componentInstantiation>"
                     "<ipxact:name>rtl</ipxact:name><ipxact:defaultFileBuilder>"
                     "<ipxact:fileType>verilogSource</ipxact:fileType><ipxact:flags>-sv</ipxact:flags>"
                     "</ipxact:defaultFileBuilder></ipxact:componentInstantiation></ipxact:instantiations>"
                     "</ipxact:model><ipxact:fileSets><ipxact:fileSet><ipxact:name>files</ipxact:name>"
                     "<ipxact:defaultFileBuilder><ipxact:fileType>vhdlSource</ipxact:fileType>"
                     "</ipxact:defaultFileBuilder></ipxact:fileSet></ipxact:fileSets>") << true;
    QTest::newRow("instantiations of the three kinds interleaved")
        << component("<ipxact:model><ipxact:instantiations><ipxact:designInstantiation>"
                     "<ipxact:name>top</ipxact:name>"
                     "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>"
                     "</ipxact:designInstantiation><ipxact:componentInstantiation><ipxact:name>rtl</ipxact:name>"
                     "</ipxact:componentInstantiation><ipxact:designConfigurationInstantiation>"
                     "<ipxact:name>config</ipxact:name><ipxact:designConfigurationRef vendor=\"corvena.org\" "
                     "library=\"test\" name=\"c\" version=\"1.0\"/></ipxact:designConfigurationInstantiation>"
                     "<ipxact:componentInstantiation><ipxact:name>sim</ipxact:name>"
                     "</ipxact:componentInstantiation></ipxact:instantiations></ipxact:model>") << true;
    QTest::newRow("the system's own extensions among another tool's, in the file's order")
        << component("<ipxact:vendorExtensions><corvena:author>someone</corvena:author>"
                     "<x:tool xmlns:x=\"urn:vendor.test:tool\">t</x:tool><corvena:cvn_attributes>"
                     "<corvena:cvn_implementation>HW</corvena:cvn_implementation></corvena:cvn_attributes>"
                     "<corvena:sourceDirectories><corvena:sourceDirectory>rtl</corvena:sourceDirectory>"
                     "</corvena:sourceDirectories><corvena:version>3,4,0,0</corvena:version>"
                     "</ipxact:vendorExtensions>") << true;
    QTest::newRow("comments in a COM definition")
        << document("corvena:comDefinition", "<corvena:transferTypes><!-- bytes only -->"
                    "<corvena:transferType name=\"byte\"/></corvena:transferTypes><corvena:properties/>") << false;
}

void tst_DocumentFidelity::documentsComeBackLeafForLeaf()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, schemaValid);
    verifyComesBack(input, schemaValid);
}

void tst_DocumentFidelity::strangersInListsComeBackInPlace_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("items");

    // The stranger between two items, and alone, in the list that stands for "@" in the frame.
    const auto rows = [](const char* name, const QByteArray& frame, const QString& list, const QByteArray& first,
        const QByteArray& second, const QByteArray& stranger) {
        const QByteArray open = "<" + list.toUtf8() + ">";
        const QByteArray close = "</" + list.toUtf8() + ">";
        QTest::addRow("%s, between two items", name)
            << QByteArray(frame).replace("@", open + first + stranger + second + close) << list << 2;
        QTest::addRow("%s, alone", name) << QByteArray(frame).replace("@", open + stranger + close) << list << 0;
    };
    const QByteArray adHoc = "<ipxact:adHocConnection><ipxact:name>tie</ipxact:name><ipxact:portReferences>"
        "<ipxact:internalPortReference componentRef=\"u0\" portRef=\"irq\"/></ipxact:portReferences>"
        "</ipxact:adHocConnection>";
    const auto interconnection = [](const QByteArray& name) {
        return "<ipxact:interconnection><ipxact:name>" + name + "</ipxact:name>"
            "<ipxact:activeInterface componentRef=\"u0\" busRef=\"m\"/>"
            "<ipxact:activeInterface componentRef=\"u1\" busRef=\"s\"/></ipxact:interconnection>";
    };
    const auto instance = [](const QByteArray& name) {
        return "<ipxact:componentInstance><ipxact:instanceName>" + name + "</ipxact:instanceName>"
            "<ipxact:componentRef vendor=\"corvena.org\" library=\"test\" name=\"cell\" version=\"1.0\"/>"
            "</ipxact:componentInstance>";
    };
    const QByteArray design = document("ipxact:design", "<ipxact:componentInstances>" + instance("u0") +
        instance("u1") + "</ipxact:componentInstances>@");
    rows("design: an ad-hoc connection in the interconnections", design, "ipxact:interconnections",
        interconnection("a"), interconnection("b"), adHoc);
    rows("design: an interconnection in the component instances", document("ipxact:design", "@"),
        "ipxact:componentInstances", instance("u0"), instance("u1"), interconnection("a"));
    rows("design: an interconnection in the ad-hoc connections", design, "ipxact:adHocConnections", adHoc,
        QByteArray(adHoc).replace(">tie<", ">wake<"), interconnection("a"));

    const auto value = [](const QByteArray& id) {
        return "<ipxact:configurableElementValue referenceId=\"" + id + "\">1</ipxact:configurableElementValue>";
    };
    rows("design: an interface reference in an instance's values",
        document("ipxact:design", "<ipxact:componentInstances><ipxact:componentInstance>"
            "<ipxact:instanceName>u0</ipxact:instanceName><ipxact:componentRef vendor=\"corvena.org\" "
            "library=\"test\" name=\"cell\" version=\"1.0\">@</ipxact:componentRef></ipxact:componentInstance>"
            "</ipxact:componentInstances>"),
        "ipxact:configurableElementValues", value("a"), value("b"),
        "<ipxact:interfaceRef componentRef=\"u0\" busRef=\"m\"/>");
    rows("design configuration: an interface reference in a view's values",
        document("ipxact:designConfiguration",
            "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>"
            "<ipxact:viewConfiguration><ipxact:instanceName>u0</ipxact:instanceName><ipxact:view viewRef=\"rtl\">@"
            "</ipxact:view></ipxact:viewConfiguration>"),
        "ipxact:configurableElementValues", value("a"), value("b"),
        "<ipxact:interfaceRef componentRef=\"u0\" busRef=\"m\"/>");

    const QByteArray abstractor = "<ipxact:abstractorInstance><ipxact:instanceName>a</ipxact:instanceName>"
        "<ipxact:abstractorRef vendor=\"corvena.org\" library=\"test\" name=\"a\" version=\"1.0\"/>"
        "<ipxact:viewName>v</ipxact:viewName></ipxact:abstractorInstance>";
    rows("design configuration: a view name in an abstractor group",
        document("ipxact:designConfiguration",
            "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>"
            "<ipxact:interconnectionConfiguration><ipxact:interconnectionRef>c</ipxact:interconnectionRef>@"
            "</ipxact:interconnectionConfiguration>"),
        "ipxact:abstractorInstances", "<ipxact:interfaceRef componentRef=\"u0\" busRef=\"m\"/>", abstractor,
        "<ipxact:viewName>x</ipxact:viewName>");
    QTest::newRow("design configuration: a view name among an interconnection configuration's groups")
        << document("ipxact:designConfiguration",
               "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>"
               "<ipxact:interconnectionConfiguration><ipxact:interconnectionRef>c</ipxact:interconnectionRef>"
               "<ipxact:viewName>x</ipxact:viewName><ipxact:abstractorInstances>" + abstractor +
               "</ipxact:abstractorInstances></ipxact:interconnectionConfiguration>")
        << "ipxact:interconnectionConfiguration" << 2;

    struct ComponentList
    {
        const char* name;
        QString wrapper;
        QByteArray first;
        QByteArray second;
    };
    const auto named = [](const QByteArray& item, const QByteArray& name, const QByteArray& rest = "") {
        return "<" + item + "><ipxact:name>" + name + "</ipxact:name>" + rest + "</" + item + ">";
    };
    const auto clockDriver = [](const QByteArray& name) {
        return "<ipxact:otherClockDriver clockName=\"" + name + "\"><ipxact:clockPeriod>10</ipxact:clockPeriod>"
            "<ipxact:clockPulseOffset>0</ipxact:clockPulseOffset><ipxact:clockPulseValue>1</ipxact:clockPulseValue>"
            "<ipxact:clockPulseDuration>5</ipxact:clockPulseDuration></ipxact:otherClockDriver>";
    };
    const QByteArray busType =
        "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>";
    const QByteArray space = "<ipxact:range>4096</ipxact:range><ipxact:width>32</ipxact:width>";
    const QByteArray wire = "<ipxact:wire><ipxact:direction>in</ipxact:direction></ipxact:wire>";
    const QByteArray spaceRef = "<ipxact:addressSpaceRef addressSpaceRef=\"s\"/>";
    const QVector<ComponentList> lists{
        {"bus interfaces", "ipxact:busInterfaces", named("ipxact:busInterface", "a", busType + "<ipxact:slave/>"),
            named("ipxact:busInterface", "b", busType + "<ipxact:master/>")},
        {"channels", "ipxact:channels", named("ipxact:channel", "a"), named("ipxact:channel", "b")},
        {"remap states", "ipxact:remapStates", named("ipxact:remapState", "a"), named("ipxact:remapState", "b")},
        {"address spaces", "ipxact:addressSpaces", named("ipxact:addressSpace", "a", space),
            named("ipxact:addressSpace", "b", space)},
        {"memory maps", "ipxact:memoryMaps", named("ipxact:memoryMap", "a"), named("ipxact:memoryMap", "b")},
        {"component generators", "ipxact:componentGenerators",
            named("ipxact:componentGenerator", "a", "<ipxact:generatorExe>a.sh</ipxact:generatorExe>"),
            named("ipxact:componentGenerator", "b", "<ipxact:generatorExe>b.sh</ipxact:generatorExe>")},
        {"choices", "ipxact:choices", named("ipxact:choice", "a", "<ipxact:enumeration>1</ipxact:enumeration>"),
            named("ipxact:choice", "b", "<ipxact:enumeration>2</ipxact:enumeration>")},
        {"file sets", "ipxact:fileSets", named("ipxact:fileSet", "a"), named("ipxact:fileSet", "b")},
        {"cpus", "ipxact:cpus", named("ipxact:cpu", "a", spaceRef), named("ipxact:cpu", "b", spaceRef)},
        {"other clock drivers", "ipxact:otherClockDrivers", clockDriver("a"), clockDriver("b")},
        {"views", "ipxact:views", named("ipxact:view", "a"), named("ipxact:view", "b")},
        {"instantiations", "ipxact:instantiations", named("ipxact:componentInstantiation", "a"),
            named("ipxact:componentInstantiation", "b")},
        {"ports", "ipxact:ports", named("ipxact:port", "a", wire), named("ipxact:port", "b", wire)}};
    for (const ComponentList& list : lists)
    {
        const bool inModel = list.wrapper == "ipxact:views" || list.wrapper == "ipxact:instantiations" ||
            list.wrapper == "ipxact:ports";
        const QByteArray stranger = named(list.wrapper == "ipxact:channels" ? "ipxact:cpu" : "ipxact:channel",
            "stray");
        rows(qPrintable(QString("component: a stray item in the ") + list.name),
            component(inModel ? "<ipxact:model>@</ipxact:model>" : "@"), list.wrapper, list.first, list.second,
            stranger);
    }
}

void tst_DocumentFidelity::strangersInListsComeBackInPlace()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, list);
    QFETCH(int, items);
    verifyComesBack(input, false);
    if (QTest::currentTestFailed())
    {
        return;
    }
    QDomDocument written;
    QVERIFY(XmlParser::parse(DocumentKinds::write(DocumentKinds::read(input)), written));
    QCOMPARE(written.elementsByTagName(list).size(), 1);
    QCOMPARE(written.elementsByTagName(list).at(0).childNodes().size(), items + 1);
}

void tst_DocumentFidelity::textsAreReadWholeAndWrittenAsRead_data()
{
    MixedTexts::addRows();
}

void tst_DocumentFidelity::textsAreReadWholeAndWrittenAsRead()
{
    QFETCH(QString, field);
    QFETCH(QByteArray, text);
    QFETCH(QString, value);
    QFETCH(QString, written);

    const QSharedPointer<Component> read =
        DocumentKinds::read(MixedTexts::component(field, text)).dynamicCast<Component>();
    QVERIFY(read);
    QCOMPARE(MixedTexts::valueOf(read, field), value);

    const QByteArray first = DocumentKinds::write(read);
    QVERIFY2(QString::fromUtf8(first).contains(written), first.constData());
    verifyTextsUnchanged(MixedTexts::component(field, text), first);
    const QSharedPointer<Component> again = DocumentKinds::read(first).dynamicCast<Component>();
    QCOMPARE(MixedTexts::valueOf(again, field), value);
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(again)), QString::fromUtf8(first));
    // An empty value, or a name with blanks, is none the schema takes, in the file read either.
    const bool isName = QStringList({"name", "port name", "parameter name"}).contains(field);
    if (!value.isEmpty() && !(isName && value.contains(QRegularExpression(QStringLiteral("\\s")))))
    {
        verifySchemaValid(first);
    }
}

void tst_DocumentFidelity::carriageReturnsReadAsOtherReadersReadThem_data()
{
    using Shape = CarriageReturns::Shape;
    CarriageReturns::addRows({{"", Shape::Plain}, {", where texts keep their blanks", Shape::KeepingBlanks},
        {", with a document type", Shape::DocumentType}, {", in UTF-16", Shape::Utf16}});
}

void tst_DocumentFidelity::carriageReturnsReadAsOtherReadersReadThem()
{
    QFETCH(QString, place);
    QFETCH(QByteArray, form);
    QFETCH(int, shape);

    const QByteArray input = CarriageReturns::component(place, form, CarriageReturns::Shape(shape));
    const QSharedPointer<Document> read = DocumentKinds::read(input);
    QVERIFY(read);
    const QByteArray first = DocumentKinds::write(read);
    CarriageReturns::verifyReadAlike(input, first, place);
    if (!QTest::currentTestFailed())
    {
        QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
    }
}

void tst_DocumentFidelity::foreignExtensionsHoldNoItems_data()
{
    QTest::addColumn<QByteArray>("input");

    const QByteArray copiedPort = "<ipxact:port><ipxact:name>copy</ipxact:name><ipxact:wire>"
        "<ipxact:direction>out</ipxact:direction></ipxact:wire></ipxact:port>";
    QTest::newRow("component: ports")
        << port("<ipxact:wire><ipxact:direction>in</ipxact:direction></ipxact:wire>" + foreign(copiedPort));
    QTest::newRow("component: bus interfaces")
        << component("<ipxact:busInterfaces><ipxact:busInterface><ipxact:name>s</ipxact:name>"
                     "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                     "<ipxact:slave/>" + foreign("<ipxact:busInterface><ipxact:name>copy</ipxact:name>"
                     "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                     "<ipxact:master/></ipxact:busInterface>") + "</ipxact:busInterface></ipxact:busInterfaces>");
    QTest::newRow("file: types, defines, dependencies")
        << file(foreign("<ipxact:fileType>cSource</ipxact:fileType><ipxact:dependency>inc</ipxact:dependency>"
                        "<ipxact:define><ipxact:name>D</ipxact:name><ipxact:value>1</ipxact:value></ipxact:define>"));
    QTest::newRow("file set: groups, files, functions")
        << component("<ipxact:fileSets><ipxact:fileSet><ipxact:name>files</ipxact:name>" +
                     foreign("<ipxact:group>g</ipxact:group><ipxact:file><ipxact:name>b.v</ipxact:name>"
                             "<ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file>") +
                     "</ipxact:fileSet></ipxact:fileSets>");
    QTest::newRow("memory map: remaps")
        << memoryMap(block("b") + "<ipxact:addressUnitBits>8</ipxact:addressUnitBits>" +
                     foreign("<ipxact:memoryRemap state=\"s\"><ipxact:name>r</ipxact:name></ipxact:memoryRemap>"));
    const QByteArray field = "<ipxact:field><ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset>"
        "<ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>";
    const QByteArray groups = "<ipxact:alternateGroups><ipxact:alternateGroup>g</ipxact:alternateGroup>"
        "</ipxact:alternateGroups>";
    QTest::newRow("register: alternate registers")
        << memoryMap("<ipxact:addressBlock><ipxact:name>b</ipxact:name><ipxact:baseAddress>0</ipxact:baseAddress>"
                     "<ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width><ipxact:register>"
                     "<ipxact:name>r</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset>"
                     "<ipxact:size>32</ipxact:size>" + field + "<ipxact:alternateRegisters><ipxact:alternateRegister>"
                     "<ipxact:name>alt</ipxact:name>" + groups + field +
                     foreign("<ipxact:alternateRegister><ipxact:name>copy</ipxact:name>" + groups + field +
                             "</ipxact:alternateRegister>") +
                     "</ipxact:alternateRegister></ipxact:alternateRegisters></ipxact:register>"
                     "</ipxact:addressBlock>");
    QTest::newRow("instantiation: file builders and file set references")
        << component("<ipxact:model><ipxact:instantiations><ipxact:componentInstantiation>"
                     "<ipxact:name>rtl</ipxact:name>" +
                     foreign("<ipxact:defaultFileBuilder><ipxact:fileType>cSource</ipxact:fileType>"
                             "</ipxact:defaultFileBuilder><ipxact:fileSetRef><ipxact:localName>f</ipxact:localName>"
                             "</ipxact:fileSetRef>") +
                     "</ipxact:componentInstantiation></ipxact:instantiations></ipxact:model>"
                     "<ipxact:fileSets><ipxact:fileSet><ipxact:name>f</ipxact:name></ipxact:fileSet>"
                     "</ipxact:fileSets>");
    QTest::newRow("component generator: groups")
        << component("<ipxact:componentGenerators><ipxact:componentGenerator><ipxact:name>gen</ipxact:name>"
                     "<ipxact:generatorExe>gen.sh</ipxact:generatorExe>" + foreign("<ipxact:group>g</ipxact:group>") +
                     "</ipxact:componentGenerator></ipxact:componentGenerators>");
    QTest::newRow("cpu: address space references")
        << component("<ipxact:addressSpaces><ipxact:addressSpace><ipxact:name>as</ipxact:name>"
                     "<ipxact:range>4096</ipxact:range><ipxact:width>32</ipxact:width></ipxact:addressSpace>"
                     "</ipxact:addressSpaces><ipxact:cpus><ipxact:cpu><ipxact:name>cpu</ipxact:name>"
                     "<ipxact:addressSpaceRef addressSpaceRef=\"as\"/>" +
                     foreign("<ipxact:addressSpaceRef addressSpaceRef=\"as\"/>") + "</ipxact:cpu></ipxact:cpus>");
    QTest::newRow("design configuration: every configuration kind")
        << document("ipxact:designConfiguration",
                    "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>"
                    "<ipxact:viewConfiguration><ipxact:instanceName>cpu</ipxact:instanceName>"
                    "<ipxact:view viewRef=\"rtl\"/></ipxact:viewConfiguration>" +
                    foreign("<ipxact:generatorChainConfiguration vendor=\"corvena.org\" library=\"test\" "
                            "name=\"chain\" version=\"1.0\"/><ipxact:interconnectionConfiguration>"
                            "<ipxact:interconnectionRef>c</ipxact:interconnectionRef><ipxact:abstractorInstances>"
                            "<ipxact:abstractorInstance><ipxact:instanceName>a</ipxact:instanceName>"
                            "<ipxact:abstractorRef vendor=\"corvena.org\" library=\"test\" name=\"a\" "
                            "version=\"1.0\"/><ipxact:viewName>v</ipxact:viewName></ipxact:abstractorInstance>"
                            "</ipxact:abstractorInstances></ipxact:interconnectionConfiguration>"
                            "<ipxact:viewConfiguration><ipxact:instanceName>copy</ipxact:instanceName>"
                            "<ipxact:view viewRef=\"rtl\"/></ipxact:viewConfiguration>"));
    QTest::newRow("catalog: entries")
        << document("ipxact:catalog", "<ipxact:components><ipxact:ipxactFile>"
                    "<ipxact:vlnv vendor=\"corvena.org\" library=\"test\" name=\"cpu\" version=\"1.0\"/>"
                    "<ipxact:name>cpu.xml</ipxact:name>" + foreign("<ipxact:ipxactFile>"
                    "<ipxact:vlnv vendor=\"corvena.org\" library=\"test\" name=\"copy\" version=\"1.0\"/>"
                    "<ipxact:name>copy.xml</ipxact:name></ipxact:ipxactFile>") +
                    "</ipxact:ipxactFile></ipxact:components>");
    QTest::newRow("abstraction definition: logical ports")
        << document("ipxact:abstractionDefinition",
                    "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
                    "<ipxact:ports><ipxact:port><ipxact:logicalName>clk</ipxact:logicalName><ipxact:wire>"
                    "<ipxact:onMaster><ipxact:presence>required</ipxact:presence></ipxact:onMaster></ipxact:wire>" +
                    foreign(copiedPort) +
                    "</ipxact:port></ipxact:ports>");
    QTest::newRow("design: interface graphics and notes")
        << document("ipxact:design", foreign("<corvena:interfaceGraphics><corvena:name>bus</corvena:name>"
                    "<corvena:position x=\"10\" y=\"20\"/><corvena:direction x=\"1\" y=\"0\"/>"
                    "</corvena:interfaceGraphics><corvena:note><corvena:text>kept</corvena:text></corvena:note>"));
}

void tst_DocumentFidelity::foreignExtensionsHoldNoItems()
{
    QFETCH(QByteArray, input);
    verifyComesBack(input, true);
}

void tst_DocumentFidelity::unmodelledAttributesStayOnTheirElements_data()
{
    QTest::addColumn<QByteArray>("input");
    // False where the schema allows neither attribute: they are still kept.
    QTest::addColumn<bool>("schemaValid");
    const QByteArray trace = " xmlns:trace=\"urn:vendor.test:trace\"";
    const QByteArray vlnv = "vendor=\"corvena.org\" library=\"test\" name=\"x\" version=\"1.0\"";

    QTest::newRow("component") << document("ipxact:component",
        "<ipxact:busInterfaces><ipxact:busInterface xml:id=\"bi\" trace:mark=\"1\"><ipxact:name>s</ipxact:name>"
        "<ipxact:busType " + vlnv + "/><ipxact:slave/></ipxact:busInterface></ipxact:busInterfaces>"
        "<ipxact:memoryMaps><ipxact:memoryMap xml:id=\"mm\"><ipxact:name>map</ipxact:name>"
        "<ipxact:addressBlock xml:id=\"ab\"><ipxact:name>b</ipxact:name>"
        "<ipxact:baseAddress trace:mark=\"2\">0</ipxact:baseAddress><ipxact:range>16</ipxact:range>"
        "<ipxact:width>32</ipxact:width><ipxact:register xml:id=\"r\"><ipxact:name>r</ipxact:name>"
        "<ipxact:addressOffset>0</ipxact:addressOffset><ipxact:size>32</ipxact:size>"
        "<ipxact:field xml:id=\"f\"><ipxact:name>f</ipxact:name><ipxact:bitOffset>0</ipxact:bitOffset>"
        "<ipxact:bitWidth trace:mark=\"3\">1</ipxact:bitWidth><ipxact:enumeratedValues>"
        "<ipxact:enumeratedValue xml:id=\"ev\"><ipxact:name>on</ipxact:name><ipxact:value>1</ipxact:value>"
        "</ipxact:enumeratedValue></ipxact:enumeratedValues></ipxact:field></ipxact:register>"
        "</ipxact:addressBlock></ipxact:memoryMap></ipxact:memoryMaps>"
        "<ipxact:model><ipxact:views><ipxact:view><ipxact:name>rtl</ipxact:name></ipxact:view>"
        "</ipxact:views><ipxact:instantiations><ipxact:componentInstantiation xml:id=\"ci\">"
        "<ipxact:name>rtl</ipxact:name></ipxact:componentInstantiation></ipxact:instantiations>"
        "<ipxact:ports><ipxact:port xml:id=\"p\"><ipxact:name>p</ipxact:name><ipxact:wire>"
        "<ipxact:direction>in</ipxact:direction></ipxact:wire></ipxact:port></ipxact:ports></ipxact:model>"
        "<ipxact:fileSets><ipxact:fileSet xml:id=\"fs\"><ipxact:name>files</ipxact:name>"
        "<ipxact:file xml:id=\"file\" trace:mark=\"4\"><ipxact:name>a.v</ipxact:name>"
        "<ipxact:fileType>verilogSource</ipxact:fileType></ipxact:file></ipxact:fileSet></ipxact:fileSets>"
        "<ipxact:parameters><ipxact:parameter parameterId=\"w\" xml:id=\"par\" trace:mark=\"5\">"
        "<ipxact:name>w</ipxact:name><ipxact:value trace:mark=\"6\">8</ipxact:value></ipxact:parameter>"
        "</ipxact:parameters>", trace) << true;
    QTest::newRow("design") << document("ipxact:design",
        "<ipxact:componentInstances><ipxact:componentInstance xml:id=\"i\">"
        "<ipxact:instanceName>cpu</ipxact:instanceName><ipxact:componentRef " + vlnv + "/>"
        "</ipxact:componentInstance></ipxact:componentInstances><ipxact:interconnections>"
        "<ipxact:interconnection xml:id=\"c\"><ipxact:name>c</ipxact:name>"
        "<ipxact:activeInterface componentRef=\"cpu\" busRef=\"m\" xml:id=\"a\"/>"
        "<ipxact:hierInterface busRef=\"top\" xml:id=\"h\"/></ipxact:interconnection>"
        "</ipxact:interconnections><ipxact:adHocConnections><ipxact:adHocConnection xml:id=\"ah\">"
        "<ipxact:name>tie</ipxact:name><ipxact:tiedValue trace:mark=\"1\">0</ipxact:tiedValue>"
        "<ipxact:portReferences><ipxact:internalPortReference componentRef=\"cpu\" portRef=\"irq\" "
        "xml:id=\"pr\"/></ipxact:portReferences></ipxact:adHocConnection></ipxact:adHocConnections>", trace)
        << true;
    QTest::newRow("design configuration") << document("ipxact:designConfiguration",
        "<ipxact:designRef " + vlnv + "/><ipxact:interconnectionConfiguration xml:id=\"ic\">"
        "<ipxact:interconnectionRef>c</ipxact:interconnectionRef><ipxact:abstractorInstances>"
        "<ipxact:abstractorInstance xml:id=\"ai\"><ipxact:instanceName>a</ipxact:instanceName>"
        "<ipxact:abstractorRef " + vlnv + "/><ipxact:viewName>v</ipxact:viewName>"
        "</ipxact:abstractorInstance></ipxact:abstractorInstances></ipxact:interconnectionConfiguration>"
        "<ipxact:viewConfiguration xml:id=\"vc\"><ipxact:instanceName>cpu</ipxact:instanceName>"
        "<ipxact:view viewRef=\"rtl\"><ipxact:configurableElementValues>"
        "<ipxact:configurableElementValue referenceId=\"w\" xml:id=\"cev\" trace:mark=\"1\">8"
        "</ipxact:configurableElementValue></ipxact:configurableElementValues></ipxact:view>"
        "</ipxact:viewConfiguration>", trace) << true;
    QTest::newRow("bus definition") << document("ipxact:busDefinition",
        "<ipxact:directConnection>true</ipxact:directConnection><ipxact:isAddressable>true</ipxact:isAddressable>"
        "<ipxact:systemGroupNames><ipxact:systemGroupName xml:id=\"g\">sys</ipxact:systemGroupName>"
        "</ipxact:systemGroupNames><ipxact:parameters><ipxact:parameter parameterId=\"d\" xml:id=\"par\">"
        "<ipxact:name>d</ipxact:name><ipxact:value trace:mark=\"1\">4</ipxact:value></ipxact:parameter>"
        "</ipxact:parameters>", trace) << true;
    QTest::newRow("abstraction definition") << document("ipxact:abstractionDefinition",
        "<ipxact:busType " + vlnv + "/><ipxact:ports><ipxact:port xml:id=\"lp\">"
        "<ipxact:logicalName>clk</ipxact:logicalName><ipxact:wire><ipxact:onSystem xml:id=\"sys\">"
        "<ipxact:group>g</ipxact:group><ipxact:presence>optional</ipxact:presence></ipxact:onSystem>"
        "<ipxact:onMaster><ipxact:presence>required</ipxact:presence>"
        "<ipxact:width trace:mark=\"1\">1</ipxact:width></ipxact:onMaster></ipxact:wire></ipxact:port>"
        "</ipxact:ports>", trace) << true;
    QTest::newRow("catalog") << document("ipxact:catalog",
        "<ipxact:components><ipxact:ipxactFile xml:id=\"entry\"><ipxact:vlnv " + vlnv + "/>"
        "<ipxact:name>x.xml</ipxact:name></ipxact:ipxactFile></ipxact:components>", trace) << false;
    QTest::newRow("API definition") << document("corvena:apiDefinition",
        "<corvena:comDefinitionRef vendor=\"\" library=\"\" name=\"\" version=\"\"/>"
        "<corvena:dataTypes><corvena:dataType name=\"int\" xml:id=\"t\"/></corvena:dataTypes>"
        "<corvena:functions><corvena:function name=\"run\" description=\"\" xml:id=\"fn\" trace:mark=\"1\">"
        "<corvena:returnValue type=\"int\" description=\"\"/><corvena:functionParameter name=\"n\" "
        "type=\"int\" transferType=\"\" contentSource=\"\" dependentParamIndex=\"-1\" description=\"\" "
        "xml:id=\"arg\"/></corvena:function></corvena:functions>", trace) << false;
    QTest::newRow("COM definition") << document("corvena:comDefinition",
        "<corvena:transferTypes><corvena:transferType name=\"byte\" trace:mark=\"1\"/></corvena:transferTypes>"
        "<corvena:properties><corvena:property name=\"rate\" required=\"false\" propertyType=\"int\" "
        "defaultValue=\"1\" description=\"\" xml:id=\"prop\" trace:mark=\"2\"/></corvena:properties>", trace)
        << false;
}

void tst_DocumentFidelity::unmodelledAttributesStayOnTheirElements()
{
    QFETCH(QByteArray, input);
    QFETCH(bool, schemaValid);
    verifyComesBack(input, schemaValid);
}

void tst_DocumentFidelity::copiesKeepRetainedContentNewItemsHaveNone_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<int>("edit");
    QTest::addColumn<QString>("itemName");

    const QByteArray kept = "<!--kept-->";
    QTest::newRow("port") << port("<ipxact:wire><ipxact:direction>in</ipxact:direction></ipxact:wire>")
            .replace("<ipxact:port>", kept + "<ipxact:port xml:id=\"keep\">") << 0 << "ipxact:port";
    QTest::newRow("field") << memoryMap("<ipxact:addressBlock><ipxact:name>b</ipxact:name>"
            "<ipxact:baseAddress>0</ipxact:baseAddress><ipxact:range>16</ipxact:range><ipxact:width>32</ipxact:width>"
            "<ipxact:register><ipxact:name>r</ipxact:name><ipxact:addressOffset>0</ipxact:addressOffset>"
            "<ipxact:size>32</ipxact:size>" + kept + "<ipxact:field xml:id=\"keep\"><ipxact:name>f</ipxact:name>"
            "<ipxact:bitOffset>0</ipxact:bitOffset><ipxact:bitWidth>1</ipxact:bitWidth></ipxact:field>"
            "</ipxact:register></ipxact:addressBlock>") << 1 << "ipxact:field";
    QTest::newRow("file") << file("").replace("<ipxact:file>", kept + "<ipxact:file xml:id=\"keep\">")
        << 2 << "ipxact:file";
    QTest::newRow("component instance") << document("ipxact:design", "<ipxact:componentInstances>" + kept +
            "<ipxact:componentInstance xml:id=\"keep\"><ipxact:instanceName>cpu</ipxact:instanceName>"
            "<ipxact:componentRef vendor=\"corvena.org\" library=\"test\" name=\"cpu\" version=\"1.0\"/>"
            "</ipxact:componentInstance></ipxact:componentInstances>") << 3 << "ipxact:componentInstance";
    QTest::newRow("logical port") << document("ipxact:abstractionDefinition",
            "<ipxact:busType vendor=\"corvena.org\" library=\"test\" name=\"bus\" version=\"1.0\"/>"
            "<ipxact:ports>" + kept + "<ipxact:port xml:id=\"keep\"><ipxact:logicalName>clk</ipxact:logicalName>"
            "</ipxact:port></ipxact:ports>") << 4 << "ipxact:port";
    QTest::newRow("view configuration") << document("ipxact:designConfiguration",
            "<ipxact:designRef vendor=\"corvena.org\" library=\"test\" name=\"d\" version=\"1.0\"/>" + kept +
            "<ipxact:viewConfiguration xml:id=\"keep\"><ipxact:instanceName>cpu</ipxact:instanceName>"
            "<ipxact:view viewRef=\"rtl\"/></ipxact:viewConfiguration>") << 5 << "ipxact:viewConfiguration";
    QTest::newRow("API function") << document("corvena:apiDefinition", "<corvena:functions>" + kept +
            "<corvena:function name=\"run\" description=\"\" xml:id=\"keep\"><corvena:returnValue type=\"int\" "
            "description=\"\"/></corvena:function></corvena:functions>") << 6 << "corvena:function";
}

void tst_DocumentFidelity::copiesKeepRetainedContentNewItemsHaveNone()
{
    QFETCH(QByteArray, input);
    QFETCH(int, edit);
    QFETCH(QString, itemName);

    const QSharedPointer<Document> model = DocumentKinds::read(input);
    QVERIFY(model);
    edits().at(edit)(model);

    QDomDocument written;
    QVERIFY(XmlParser::parse(DocumentKinds::write(model), written));
    const QDomNodeList items = written.elementsByTagName(itemName);
    QCOMPARE(items.count(), 3);
    const QStringList ids = {items.at(0).toElement().attribute(QStringLiteral("xml:id")),
        items.at(1).toElement().attribute(QStringLiteral("xml:id")),
        items.at(2).toElement().attribute(QStringLiteral("xml:id"))};
    QCOMPARE(ids, QStringList({QString(), QStringLiteral("keep"), QStringLiteral("keep")}));
    QVERIFY(!items.at(0).previousSibling().isComment());
    QCOMPARE(items.at(1).previousSibling().nodeValue(), QStringLiteral("kept"));
    QCOMPARE(items.at(2).previousSibling().nodeValue(), QStringLiteral("kept"));
}

void tst_DocumentFidelity::topCommentsOfTheProgramStayWellFormed()
{
    const QSharedPointer<Document> model = DocumentKinds::read(component(""));
    model->setTopComments({QStringLiteral("generated -- do not edit-")});

    const QByteArray first = DocumentKinds::write(model);
    QDomDocument parsed;
    QVERIFY(XmlParser::parse(first, parsed));
    QCOMPARE(DocumentKinds::read(first)->getTopComments(), QStringList("generated - - do not edit- "));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
}

void tst_DocumentFidelity::rootDeclarationsKeepTheFileOrder_data()
{
    QTest::addColumn<QByteArray>("root");
    QTest::addColumn<QStringList>("written");
    const QByteArray ipxact = R"(xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" )";
    const QByteArray xsi = R"(xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" )";
    const QByteArray corvena = R"(xmlns:corvena="http://corvena.org/xmlns/1.0" )";
    const QByteArray other = R"(xmlns:x="urn:vendor.test:x" )";
    QTest::newRow("another tool's order, without the system's prefix")
        << ipxact + xsi << QStringList({"ipxact", "xsi", "corvena"});
    QTest::newRow("a foreign prefix first, the system's own last")
        << other + xsi + ipxact + corvena << QStringList({"x", "xsi", "ipxact", "corvena"});
    QTest::newRow("the program's own order") << xsi + ipxact + corvena + other
                                             << QStringList({"xsi", "ipxact", "corvena", "x"});
}

void tst_DocumentFidelity::rootDeclarationsKeepTheFileOrder()
{
    QFETCH(QByteArray, root);
    QFETCH(QStringList, written);
    const QByteArray input = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<ipxact:component " + root +
        SCHEMA_LOCATION + "><ipxact:vendor>corvena.org</ipxact:vendor><ipxact:library>test</ipxact:library>"
        "<ipxact:name>order</ipxact:name><ipxact:version>1.0</ipxact:version></ipxact:component>";
    const auto prefixesOf = [](const QByteArray& xml) {
        QXmlStreamReader reader(xml);
        reader.setNamespaceProcessing(false);
        QStringList prefixes;
        while (!reader.atEnd() && reader.readNext() != QXmlStreamReader::StartElement)
        {
        }
        for (const QXmlStreamAttribute& attribute : reader.attributes())
        {
            if (attribute.qualifiedName().startsWith(QLatin1String("xmlns:")))
            {
                prefixes.append(attribute.qualifiedName().mid(6).toString());
            }
        }
        return prefixes;
    };
    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    QCOMPARE(prefixesOf(first), written);
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
    verifySchemaValid(first);
}

void tst_DocumentFidelity::verifyComesBack(const QByteArray& input, bool schemaValid)
{
    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    const QStringList expected = XmlLeaves::of(input);
    const QStringList actual = XmlLeaves::of(first);
    QVERIFY2(actual == expected, qPrintable(difference(expected, actual)));
    verifyTextsUnchanged(input, first);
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
    verifyTextsUnchanged(input, first);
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

namespace
{
struct SampleOrExample
{
    QString name;
    QString path;
    // The standard's samples are checked against the schema; the example library holds the
    // system's own kinds, which the schema does not know.
    bool schemaValid;
};

// The standard's samples of every kind and the example library's documents.
QVector<SampleOrExample> samplesAndExamples()
{
    QVector<SampleOrExample> documents;
    for (const char* name : {"SampleAbstractionDefinition_RTL.xml", "SampleAbstractionDefinition_TLM.xml",
             "SampleBusDefinitionExtension.xml", "SampleCatalog.xml", "SampleComponent.xml", "SampleDesign.xml",
             "SampleDesignConfiguration.xml"})
    {
        documents.append({name, SchemaCheck::findSample(name), true});
    }
    QStringList examples;
    QDirIterator found(QFINDTESTDATA("../../examples"), {"*.xml"}, QDir::Files, QDirIterator::Subdirectories);
    while (found.hasNext())
    {
        examples.append(found.next());
    }
    examples.sort();
    for (const QString& path : examples)
    {
        documents.append({QFileInfo(path).fileName(), path, false});
    }
    return documents;
}

// The document with the element given as the last of its own vendor extensions, its bytes
// otherwise as they were. The document's vendor extensions are the last child of its root.
QByteArray withDocumentExtension(const QByteArray& xml, const QString& extension)
{
    QDomDocument dom;
    XmlParser::parse(xml, dom);
    const QString text = QString::fromUtf8(xml);
    const int rootEnd = text.lastIndexOf(QStringLiteral("</") + dom.documentElement().tagName());
    const QString extensionsEnd = QStringLiteral("</ipxact:vendorExtensions>");
    const int last = text.lastIndexOf(extensionsEnd, rootEnd);
    if (last >= 0 && text.mid(last + extensionsEnd.size(), rootEnd - last - extensionsEnd.size()).trimmed().isEmpty())
    {
        return (text.left(last) + extension + text.mid(last)).toUtf8();
    }
    return (text.left(rootEnd) + QStringLiteral("<ipxact:vendorExtensions>") + extension + extensionsEnd +
        text.mid(rootEnd)).toUtf8();
}

// Parameter ids that a read made up anew.
QString withoutMadeUpIds(QString xml)
{
    return xml.replace(QRegularExpression(QStringLiteral("uuid_[0-9a-f_]+")), QStringLiteral("uuid"));
}
}

void tst_DocumentFidelity::documentsWithNodesInsideTheirTextsComeBack_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("schemaValid");
    for (const SampleOrExample& document : samplesAndExamples())
    {
        for (const char* kind : {"comment", "instruction", "cdata", "comment, instruction",
                 "instruction, comment, cdata"})
        {
            QTest::newRow(qPrintable(document.name + ", " + kind))
                << document.path << QString(kind) << document.schemaValid;
        }
    }
}

void tst_DocumentFidelity::documentsWithNodesInsideTheirTextsComeBack()
{
    QFETCH(QString, path);
    QFETCH(QString, kind);
    QFETCH(bool, schemaValid);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    {
        QSKIP("The standard's samples are not available");
    }

    const QByteArray input = withNodesInsideTexts(file.readAll(), kind.split(QStringLiteral(", ")));
    const QByteArray first = DocumentKinds::write(DocumentKinds::read(input));
    // The model writes a CDATA section as the text it holds.
    const QStringList lost = XmlLeaves::missing(withoutSchemaLocation(XmlLeaves::of(withTextsJoined(input))),
        XmlLeaves::of(withTextsJoined(first)));
    QVERIFY2(lost.isEmpty(), qPrintable(lost.join(QLatin1Char('\n'))));
    verifyTextsUnchanged(input, first);
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(first))), QString::fromUtf8(first));
    if (schemaValid)
    {
        verifySchemaValid(first);
    }
}

void tst_DocumentFidelity::layoutStaysOutOfValuesWhereTextsKeepTheirBlanks_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("schemaValid");
    for (const SampleOrExample& document : samplesAndExamples())
    {
        QTest::newRow(qPrintable(document.name)) << document.path << document.schemaValid;
    }
}

void tst_DocumentFidelity::layoutStaysOutOfValuesWhereTextsKeepTheirBlanks()
{
    QFETCH(QString, path);
    QFETCH(bool, schemaValid);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
    {
        QSKIP("The standard's samples are not available");
    }
    const QByteArray original = file.readAll();
    const QString note = QStringLiteral("<x:note xmlns:x=\"urn:vendor.test:note\">a<!--b-->%1<!--c-->d</x:note>");
    const QString blanks = QStringLiteral(" \n\t");

    const QByteArray input = withDocumentExtension(original, note.arg(blanks));
    QVERIFY(input != original);
    const QByteArray written = DocumentKinds::write(DocumentKinds::read(input));
    verifyTextsUnchanged(input, written);
    QVERIFY2(QString::fromUtf8(written).contains(note.arg(blanks)), written.constData());
    // Without the blanks in the note, the document goes through the tree's own parse: both read
    // alike but for the note.
    const QByteArray without = DocumentKinds::write(DocumentKinds::read(withDocumentExtension(original, note.arg(""))));
    QCOMPARE(withoutMadeUpIds(QString::fromUtf8(written).replace(note.arg(blanks), note.arg(""))),
        withoutMadeUpIds(QString::fromUtf8(without)));
    QCOMPARE(QString::fromUtf8(DocumentKinds::write(DocumentKinds::read(written))), QString::fromUtf8(written));
    if (schemaValid)
    {
        verifySchemaValid(written);
    }
}

QTEST_GUILESS_MAIN(tst_DocumentFidelity)
#include "tst_DocumentFidelity.moc"
