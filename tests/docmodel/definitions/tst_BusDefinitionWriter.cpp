/*
 * Writes bus definitions to XML, reads them back and checks that nothing changed on the way. The
 * read and write helpers join BusDefinitionReader and BusDefinitionWriter to text, so a test can
 * go from text to object and back as often as it needs. DefinitionComparison judges the objects,
 * the child element names show what was written and in which order, and the text is validated
 * against the schema where one is available.
 */
#include <docmodel/definitions/BusDefinitionReader.h>
#include <docmodel/definitions/BusDefinitionWriter.h>

#include "DefinitionComparison.h"
#include "DocumentText.h"
#include "SchemaCheck.h"

#include <QtTest>

class tst_BusDefinitionWriter : public QObject
{
    Q_OBJECT

private slots:
    void fullDefinitionComesBackUnchanged();
    void newDefinitionIsWrittenWithItsDefaults();
    void extendsWithOnlyAVendor();
    void standardSample();
};

namespace
{
// The values are picked apart from what a loss would produce: isAddressable is true because a
// missing element reads false, and broadcast is false because a missing one reads as unspecified.
// The tool element checks content from a foreign namespace, whose prefix is declared on the root.
const QByteArray FULL_DEFINITION = R"(<?xml version="1.0" encoding="UTF-8"?>
<ipxact:busDefinition xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014" xmlns:xsi="http://www.w3.org/2001/XMLSchema-instance" xmlns:x="urn:example:x">
  <ipxact:vendor>corvena.org</ipxact:vendor>
  <ipxact:library>test</ipxact:library>
  <ipxact:name>full</ipxact:name>
  <ipxact:version>1.0</ipxact:version>
  <ipxact:directConnection>false</ipxact:directConnection>
  <ipxact:broadcast>false</ipxact:broadcast>
  <ipxact:isAddressable>true</ipxact:isAddressable>
  <ipxact:extends vendor="corvena.org" library="test" name="base" version="1.0"/>
  <ipxact:maxMasters>1</ipxact:maxMasters>
  <ipxact:maxSlaves>2*8</ipxact:maxSlaves>
  <ipxact:systemGroupNames>
    <ipxact:systemGroupName>a</ipxact:systemGroupName>
    <ipxact:systemGroupName>b</ipxact:systemGroupName>
  </ipxact:systemGroupNames>
  <ipxact:description>Every element</ipxact:description>
  <ipxact:parameters>
    <ipxact:parameter parameterId="count" resolve="immediate">
      <ipxact:name>count</ipxact:name>
      <ipxact:value>4</ipxact:value>
    </ipxact:parameter>
  </ipxact:parameters>
  <ipxact:assertions>
    <ipxact:assertion>
      <ipxact:name>some</ipxact:name>
      <ipxact:assert>1</ipxact:assert>
    </ipxact:assertion>
  </ipxact:assertions>
  <ipxact:vendorExtensions>
    <x:tool x:kind="k">v</x:tool>
  </ipxact:vendorExtensions>
</ipxact:busDefinition>
)";

QSharedPointer<BusDefinition> read(const QByteArray& xml)
{
    BusDefinitionReader reader;
    return reader.createBusDefinitionFrom(DocumentText::parse(xml));
}

QByteArray write(QSharedPointer<BusDefinition> definition)
{
    return DocumentText::written([&](QXmlStreamWriter& writer) {
        BusDefinitionWriter().writeBusDefinition(writer, definition);
    });
}

// Without a schema this passes silently. QVERIFY2 returns from this helper alone, so after a
// failure the calling test would carry on; the tests here call it as their last step.
void verifySchemaValid(const QByteArray& text)
{
    if (SchemaCheck::isAvailable())
    {
        QString report;
        QVERIFY2(SchemaCheck::validate(text, &report), qPrintable(report));
    }
}
}

void tst_BusDefinitionWriter::fullDefinitionComesBackUnchanged()
{
    const QSharedPointer<BusDefinition> first = read(FULL_DEFINITION);
    const QByteArray firstText = write(first);
    const QSharedPointer<BusDefinition> second = read(firstText);
    QCOMPARE(DefinitionComparison::differences(*first, *second), QStringList());
    // Writing the definition that was read back must give the same text again, so the output is
    // stable after one pass.
    QCOMPARE(QString::fromUtf8(write(second)), QString::fromUtf8(firstText));
    // Comparing first with second cannot reveal an element that the first read already dropped,
    // since both would lack it. The list of names written catches that, and it also fixes their
    // order.
    QCOMPARE(DocumentText::childElementNames(DocumentText::parse(firstText).documentElement()),
        QStringList({"ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version", "ipxact:directConnection",
            "ipxact:broadcast", "ipxact:isAddressable", "ipxact:extends", "ipxact:maxMasters", "ipxact:maxSlaves",
            "ipxact:systemGroupNames", "ipxact:description", "ipxact:parameters", "ipxact:assertions",
            "ipxact:vendorExtensions"}));
    QCOMPARE(second->getSystemGroupNames(), QStringList({"a", "b"}));
    QCOMPARE(second->getBroadcast().toString(), QString("false"));
    verifySchemaValid(firstText);
}

void tst_BusDefinitionWriter::newDefinitionIsWrittenWithItsDefaults()
{
    QSharedPointer<BusDefinition> definition(new BusDefinition());
    definition->setVlnv(VLNV(VLNV::BUSDEFINITION, "v", "l", "n", "1"));
    const QByteArray text = write(definition);
    // Broadcast is unset and therefore left out, but the two flags are written even at their
    // defaults. The reader takes a missing flag as false, so omitting them would turn true into
    // false on the way back.
    QCOMPARE(DocumentText::childElementNames(DocumentText::parse(text).documentElement()),
        QStringList({"ipxact:vendor", "ipxact:library", "ipxact:name", "ipxact:version", "ipxact:directConnection",
            "ipxact:isAddressable"}));

    const QSharedPointer<BusDefinition> back = read(text);
    QVERIFY(back->getDirectConnection());
    QVERIFY(back->getIsAddressable());
    QCOMPARE(back->getBroadcast().toString(), QString());
    QCOMPARE(DefinitionComparison::differences(*definition, *back), QStringList());
    verifySchemaValid(text);
}

void tst_BusDefinitionWriter::extendsWithOnlyAVendor()
{
    QSharedPointer<BusDefinition> definition(new BusDefinition());
    // One filled part is enough for the extends element to be written, with the other three
    // attributes present but empty. Read back, it is still too incomplete to count as a
    // dependency.
    definition->setExtends(VLNV(VLNV::BUSDEFINITION, "v", "", "", ""));
    const QByteArray text = write(definition);
    QVERIFY2(text.contains(R"(<ipxact:extends vendor="v" library="" name="" version=""/>)"), text.constData());
    QVERIFY(read(text)->getDependentVLNVs().isEmpty());
}

void tst_BusDefinitionWriter::standardSample()
{
    const QString path = SchemaCheck::findSample("SampleBusDefinitionExtension.xml");
    // An empty path means the sample was not found, which skips the test instead of failing it.
    if (path.isEmpty())
    {
        QSKIP("the standard's samples are not available");
    }
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));

    const QSharedPointer<BusDefinition> sample = read(file.readAll());
    // These values prove that the sample was really read. Without them an empty definition could
    // pass the round trip below.
    QCOMPARE(sample->getExtends().getName(), QString("SampleBusDefinitionBase"));
    QCOMPARE(sample->getSystemGroupNames(), QStringList{"SystemSignals"});
    const QByteArray text = write(sample);
    QCOMPARE(DefinitionComparison::differences(*sample, *read(text)), QStringList());
    verifySchemaValid(text);
}

QTEST_GUILESS_MAIN(tst_BusDefinitionWriter)

#include "tst_BusDefinitionWriter.moc"
