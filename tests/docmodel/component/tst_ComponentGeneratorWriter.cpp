#include "XmlFixture.h"

#include <docmodel/common/Parameter.h>
#include <docmodel/component/ComponentGenerator.h>
#include <docmodel/component/ComponentGeneratorReader.h>
#include <docmodel/component/ComponentGeneratorWriter.h>

#include <QtTest>

// Reading and writing back "ipxact:componentGenerator": omission rules, attribute order, copies.
class tst_ComponentGeneratorWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readsOnlyParameterAndMethodElements();
    void assignmentRefillsOwnParameterList();
};

namespace
{
QSharedPointer<ComponentGenerator> read(const QByteArray& xml)
{
    QDomDocument document;
    return ComponentGeneratorReader().createComponentGeneratorFrom(XmlFixture::parse(xml, document));
}

QByteArray write(QSharedPointer<ComponentGenerator> generator)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) {
        ComponentGeneratorWriter().writeComponentGenerator(writer, generator);
    });
}

QByteArray generator(const QByteArray& attributes, const QByteArray& content)
{
    return "<ipxact:componentGenerator" + attributes + "><ipxact:name>gen</ipxact:name>" + content +
        "<ipxact:generatorExe>run.sh</ipxact:generatorExe></ipxact:componentGenerator>";
}
}

void tst_ComponentGeneratorWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("attributes come out hidden first, then scope")
        << generator(" scope=\"entity\" hidden=\"true\"", "") << generator(" hidden=\"true\" scope=\"entity\"", "");
    QTest::newRow("hidden false and instance scope are kept")
        << generator(" hidden=\"false\" scope=\"instance\"", "") << generator(" hidden=\"false\" scope=\"instance\"", "");
    QTest::newRow("unknown attribute texts are dropped")
        << generator(" hidden=\"True\" scope=\"Entity\"", "") << generator("", "");
    QTest::newRow("a stated base api type is kept")
        << generator("", "<ipxact:apiType>TGI_2014_BASE</ipxact:apiType>")
        << generator("", "<ipxact:apiType>TGI_2014_BASE</ipxact:apiType>");
    QTest::newRow("other api types are kept")
        << generator("", "<ipxact:apiType>none</ipxact:apiType>")
        << generator("", "<ipxact:apiType>none</ipxact:apiType>");
    QTest::newRow("empty transport method list is left out")
        << generator("", "<ipxact:transportMethods/>") << generator("", "");
    QTest::newRow("phase and transport methods in fixed order")
        << generator("", "<ipxact:transportMethods><ipxact:transportMethod>file</ipxact:transportMethod>"
                         "</ipxact:transportMethods><ipxact:phase>1.5</ipxact:phase>"
                         "<ipxact:apiType>TGI_2009</ipxact:apiType>")
        << generator("", "<ipxact:phase>1.5</ipxact:phase><ipxact:apiType>TGI_2009</ipxact:apiType>"
                         "<ipxact:transportMethods><ipxact:transportMethod>file</ipxact:transportMethod>"
                         "</ipxact:transportMethods>");
    QTest::newRow("groups at any depth, written last")
        << QByteArray("<ipxact:componentGenerator><ipxact:group>a</ipxact:group><ipxact:name>gen</ipxact:name>"
                      "<x:wrap><ipxact:group>b</ipxact:group></x:wrap></ipxact:componentGenerator>")
        << QByteArray("<ipxact:componentGenerator><ipxact:name>gen</ipxact:name><ipxact:group>a</ipxact:group>"
                      "<ipxact:group>b</ipxact:group></ipxact:componentGenerator>");
    QTest::newRow("other tools' extensions are kept before the groups")
        << QByteArray("<ipxact:componentGenerator><ipxact:name>gen</ipxact:name><ipxact:vendorExtensions>"
                      "<x:note>n</x:note></ipxact:vendorExtensions><ipxact:group>a</ipxact:group>"
                      "</ipxact:componentGenerator>")
        << QByteArray("<ipxact:componentGenerator><ipxact:name>gen</ipxact:name><ipxact:vendorExtensions>"
                      "<x:note>n</x:note></ipxact:vendorExtensions><ipxact:group>a</ipxact:group>"
                      "</ipxact:componentGenerator>");
}

void tst_ComponentGeneratorWriter::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(write(read(input)), expected);
}

void tst_ComponentGeneratorWriter::readsOnlyParameterAndMethodElements()
{
    const QSharedPointer<ComponentGenerator> generator = read(
        "<ipxact:componentGenerator><ipxact:name>gen</ipxact:name>"
        "<ipxact:parameters><!-- width --><ipxact:parameter parameterId=\"p\"><ipxact:name>p</ipxact:name>"
        "<ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"
        "<ipxact:transportMethods><!-- only one --><ipxact:transportMethod>file</ipxact:transportMethod>"
        "</ipxact:transportMethods></ipxact:componentGenerator>");

    QCOMPARE(generator->getParameters()->size(), 1);
    QCOMPARE(generator->getParameters()->first()->name(), QStringLiteral("p"));
    QCOMPARE(generator->getTransportMethods(), QStringList{ QStringLiteral("file") });
    QVERIFY(!write(generator).contains("<!--"));
}

void tst_ComponentGeneratorWriter::assignmentRefillsOwnParameterList()
{
    QSharedPointer<ComponentGenerator> source = read(generator(" hidden=\"true\" scope=\"entity\"",
        "<ipxact:phase>2</ipxact:phase><ipxact:parameters><ipxact:parameter parameterId=\"p\">"
        "<ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"
        "<ipxact:apiType>TGI_2009</ipxact:apiType><ipxact:transportMethods><ipxact:transportMethod>file"
        "</ipxact:transportMethod></ipxact:transportMethods>"));
    source->setGroups({ QStringLiteral("g") });

    ComponentGenerator target;
    const auto targetParameters = target.getParameters();
    target = *source;

    QCOMPARE(target.getParameters(), targetParameters);
    QCOMPARE(targetParameters->size(), 1);
    QVERIFY(targetParameters->first() != source->getParameters()->first());
    QCOMPARE(write(QSharedPointer<ComponentGenerator>(new ComponentGenerator(target))), write(source));
}

QTEST_GUILESS_MAIN(tst_ComponentGeneratorWriter)
#include "tst_ComponentGeneratorWriter.moc"
