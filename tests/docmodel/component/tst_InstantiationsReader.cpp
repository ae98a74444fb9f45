/*
 * Feeds small XML fragments to InstantiationsReader and checks the component, design and design
 * configuration instantiations it builds. A fragment goes through the local parse helper, which
 * stores the owning document in a shared list, and the resulting element is handed to one of the
 * three create methods. The tests cover absent children, repeated children, flag texts and null or
 * odd nodes. The expected outcome for poor input is a usable object with defaults, not a null
 * result.
 */
#include "XmlFixture.h"

#include <docmodel/component/InstantiationsReader.h>

#include <QtTest>

// Reading the three instantiation kinds: defaults, flags, references and bad input.
class tst_InstantiationsReader : public QObject
{
    Q_OBJECT

private slots:
    void componentInstantiationWithOnlyName();
    void componentInstantiation();
    void flags_data();
    void flags();
    void designInstantiationAlwaysHoldsReference();
    void designConfigurationInstantiation();
    void badInput();
};

namespace
{
// Each fixture keeps its own document alive for the whole run.
QList<QDomDocument> documents;

// The new document is put in the list first and then filled through last(), so the document behind
// the returned element is the stored one. The list only grows, which keeps elements from earlier
// calls usable as well.
QDomElement parse(const QByteArray& xml)
{
    documents.append(QDomDocument());
    return XmlFixture::parse(xml, documents.last());
}
}

void tst_InstantiationsReader::componentInstantiationWithOnlyName()
{
    const auto instantiation = InstantiationsReader().createComponentInstantiationFrom(
        parse("<ipxact:componentInstantiation><ipxact:name>rtl</ipxact:name></ipxact:componentInstantiation>"));
    QCOMPARE(instantiation->name(), QStringLiteral("rtl"));
    QVERIFY(!instantiation->isVirtual());
    QVERIFY(!instantiation->isLanguageStrict());
    QCOMPARE(instantiation->getLanguage(), QString());
    QCOMPARE(instantiation->getModuleName(), QString());
    // The lists must exist even when their elements are absent, since callers dereference them
    // without a null check, as these lines do.
    QVERIFY(instantiation->getModuleParameters()->isEmpty());
    QVERIFY(instantiation->getDefaultFileBuilders()->isEmpty());
    QVERIFY(instantiation->getFileSetReferences()->isEmpty());
    QVERIFY(instantiation->getParameters()->isEmpty());
}

void tst_InstantiationsReader::componentInstantiation()
{
    const auto instantiation = InstantiationsReader().createComponentInstantiationFrom(parse(R"(
        <ipxact:componentInstantiation>
          <ipxact:name>rtl</ipxact:name>
          <ipxact:language>vhdl</ipxact:language>
          <ipxact:language strict="true">verilog</ipxact:language>
          <ipxact:libraryName>work</ipxact:libraryName>
          <ipxact:packageName>pkg</ipxact:packageName>
          <ipxact:moduleName>top</ipxact:moduleName>
          <ipxact:architectureName>rtl</ipxact:architectureName>
          <ipxact:configurationName></ipxact:configurationName>
          <ipxact:moduleParameters>
            <ipxact:moduleParameter><ipxact:name>WIDTH</ipxact:name><ipxact:value>8</ipxact:value></ipxact:moduleParameter>
          </ipxact:moduleParameters>
          <ipxact:defaultFileBuilder><ipxact:fileType>vhdlSource</ipxact:fileType></ipxact:defaultFileBuilder>
          <ipxact:fileSetRef><ipxact:localName>sources</ipxact:localName></ipxact:fileSetRef>
          <ipxact:fileSetRef><ipxact:isPresent>1</ipxact:isPresent></ipxact:fileSetRef>
          <ipxact:parameters>
            <ipxact:parameter><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>
          </ipxact:parameters>
        </ipxact:componentInstantiation>)"));

    // The fragment has two language elements, vhdl without strict and verilog with strict="true".
    // Both the text and the flag must come from the first one; mixing them would give a strict
    // vhdl.
    QCOMPARE(instantiation->getLanguage(), QStringLiteral("vhdl"));
    QVERIFY2(!instantiation->isLanguageStrict(), "the first language counts");
    QCOMPARE(instantiation->getLibraryName(), QStringLiteral("work"));
    QCOMPARE(instantiation->getPackageName(), QStringLiteral("pkg"));
    QCOMPARE(instantiation->getArchitectureName(), QStringLiteral("rtl"));
    QCOMPARE(instantiation->getModuleParameters()->size(), 1);
    QCOMPARE(instantiation->getModuleParameters()->first()->name(), QStringLiteral("WIDTH"));
    QCOMPARE(instantiation->getDefaultFileBuilders()->first()->getFileType(), QStringLiteral("vhdlSource"));
    // The second fileSetRef has no localName, only isPresent, yet it still gives an entry. Two
    // elements therefore lead to two strings, the last of them empty.
    QCOMPARE(*instantiation->getFileSetReferences(), (QStringList{"sources", ""}));
    QCOMPARE(instantiation->getParameters()->first()->getValue(), QStringLiteral("1"));
}

void tst_InstantiationsReader::flags_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("expected");

    QTest::newRow("true") << QByteArray("true") << true;
    QTest::newRow("one") << QByteArray("1") << true;
    QTest::newRow("false") << QByteArray("false") << false;
    QTest::newRow("zero") << QByteArray("0") << false;
    // Just the texts false and 0 in this table switch a flag off. A flag that is present with
    // unknown or empty text is read as true.
    QTest::newRow("other text counts as set") << QByteArray("maybe") << true;
    QTest::newRow("empty counts as set") << QByteArray() << true;
}

void tst_InstantiationsReader::flags()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, expected);

    InstantiationsReader reader;
    // One text is used both as the content of isVirtual and as the strict attribute, so the same
    // rule is checked for an element and for an attribute. With the row "zero" the fragment holds
    // 0 in both places and both flags must be false.
    const auto instantiation = reader.createComponentInstantiationFrom(parse(
        "<ipxact:componentInstantiation><ipxact:name>i</ipxact:name><ipxact:isVirtual>" + text +
        "</ipxact:isVirtual><ipxact:language strict=\"" + text + "\">vhdl</ipxact:language>"
        "</ipxact:componentInstantiation>"));
    QCOMPARE(instantiation->isVirtual(), expected);
    QCOMPARE(instantiation->isLanguageStrict(), expected);

    // The design configuration instantiation has a strict flag of its own, which has to follow the
    // same rule as the one above.
    const auto configuration = reader.createDesignConfigurationInstantiationFrom(parse(
        "<ipxact:designConfigurationInstantiation><ipxact:name>c</ipxact:name><ipxact:language strict=\"" + text +
        "\">vhdl</ipxact:language></ipxact:designConfigurationInstantiation>"));
    QCOMPARE(configuration->isLangugageStrict(), expected);
}

void tst_InstantiationsReader::designInstantiationAlwaysHoldsReference()
{
    InstantiationsReader reader;
    const auto missing = reader.createDesignInstantiationFrom(
        parse("<ipxact:designInstantiation><ipxact:name>d</ipxact:name></ipxact:designInstantiation>"));
    // Without a designRef element the reference object is still there but empty, so a caller has
    // to test isEmpty() and not just the pointer.
    QVERIFY(missing->getDesignReference());
    QVERIFY(missing->getDesignReference()->isEmpty());

    const auto given = reader.createDesignInstantiationFrom(parse(R"(
        <ipxact:designInstantiation>
          <ipxact:name>d</ipxact:name>
          <ipxact:designRef vendor="v" library="l" name="top.design" version="1.0">
            <ipxact:configurableElementValues>
              <ipxact:configurableElementValue referenceId="p1">8</ipxact:configurableElementValue>
            </ipxact:configurableElementValues>
          </ipxact:designRef>
        </ipxact:designInstantiation>)"));
    const auto reference = given->getDesignReference();
    QCOMPARE(reference->toString(QStringLiteral(":")), QStringLiteral("v:l:top.design:1.0"));
    // The fragment names no document type; the reader has to supply DESIGN because it came from a
    // designRef element.
    QCOMPARE(reference->getType(), VLNV::DESIGN);
    QCOMPARE(reference->getSingleConfigurableElementValue(QStringLiteral("p1")), QStringLiteral("8"));
}

void tst_InstantiationsReader::designConfigurationInstantiation()
{
    const auto instantiation = InstantiationsReader().createDesignConfigurationInstantiationFrom(parse(R"(
        <ipxact:designConfigurationInstantiation>
          <ipxact:name>cfg</ipxact:name>
          <ipxact:language>systemc</ipxact:language>
          <ipxact:designConfigurationRef vendor="v" library="l" name="top.cfg" version="1.0"/>
          <ipxact:parameters>
            <ipxact:parameter><ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter>
          </ipxact:parameters>
        </ipxact:designConfigurationInstantiation>)"));
    QCOMPARE(instantiation->getLanguage(), QStringLiteral("systemc"));
    // A language without a strict attribute is not strict. This differs from an attribute that is
    // present but empty, which counts as set.
    QVERIFY(!instantiation->isLangugageStrict());
    QCOMPARE(instantiation->getDesignConfigurationReference()->getType(), VLNV::DESIGNCONFIGURATION);
    QCOMPARE(instantiation->getDesignConfigurationReference()->getName(), QStringLiteral("top.cfg"));
    QCOMPARE(instantiation->getParameters()->size(), 1);
}

void tst_InstantiationsReader::badInput()
{
    InstantiationsReader reader;
    // A null node has no children to read, and each create method must still return an object. The
    // two kinds that point to another document must hold their reference object too.
    QVERIFY(reader.createComponentInstantiationFrom(QDomNode()));
    QVERIFY(reader.createDesignInstantiationFrom(QDomNode())->getDesignReference());
    QVERIFY(reader.createDesignConfigurationInstantiationFrom(QDomNode())->getDesignConfigurationReference());

    // The element is named view and has a comment as its first child, so the reader must go by the
    // child elements and not depend on the outer tag name. The empty isVirtual counts as true, and
    // the comment inside parameters must not become a parameter.
    const auto instantiation = reader.createComponentInstantiationFrom(parse(
        "<ipxact:view><!-- c --><ipxact:moduleParameters/><ipxact:fileSetRef/><ipxact:isVirtual/>"
        "<ipxact:parameters><!-- p --></ipxact:parameters></ipxact:view>"));
    QVERIFY(instantiation->isVirtual());
    // The empty fileSetRef gives a list of one empty string, not an empty list.
    QCOMPARE(*instantiation->getFileSetReferences(), QStringList{QString()});
    QVERIFY(instantiation->getParameters()->isEmpty());
}

QTEST_GUILESS_MAIN(tst_InstantiationsReader)

#include "tst_InstantiationsReader.moc"
