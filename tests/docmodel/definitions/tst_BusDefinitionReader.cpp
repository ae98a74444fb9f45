/*
 * Feeds small XML documents to BusDefinitionReader and checks the BusDefinition that comes out:
 * flags, text values, the extends reference, group names and unsuitable input. All tests but the
 * last go through readBody, which supplies the root and the identifier v:l:n:1 around a fragment.
 * Qt Test runs flags once for each row that flags_data adds.
 */
#include <docmodel/definitions/BusDefinitionReader.h>

#include "DocumentText.h"

#include <QtTest>

class tst_BusDefinitionReader : public QObject
{
    Q_OBJECT

private slots:
    void flags_data();
    void flags();
    void valuesAndReferences();
    void systemGroupNamesAreElementsOnly();
    void anyRootAndBadInput();
};

namespace
{
// The fragment is spliced in after the version element and has to be well-formed, since a stray
// tag would spoil the whole document. An empty body is fine and leaves a definition with nothing
// but its identifier.
QSharedPointer<BusDefinition> readBody(const QByteArray& body)
{
    BusDefinitionReader reader;
    return reader.createBusDefinitionFrom(DocumentText::parse(
        R"(<ipxact:busDefinition xmlns:ipxact="http://www.accellera.org/XMLSchema/IPXACT/1685-2014">
  <ipxact:vendor>v</ipxact:vendor><ipxact:library>l</ipxact:library>
  <ipxact:name>n</ipxact:name><ipxact:version>1</ipxact:version>)" + body + "</ipxact:busDefinition>"));
}
}

void tst_BusDefinitionReader::flags_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("directConnection");
    QTest::addColumn<QString>("broadcast");
    QTest::addColumn<bool>("isAddressable");

    // Broadcast has three states, so it is compared as text: an empty string means unspecified,
    // which is distinct from "false".
    QTest::newRow("missing elements read false, broadcast unspecified") << QByteArray() << false << "" << false;
    QTest::newRow("all true")
        << QByteArray("<ipxact:directConnection>true</ipxact:directConnection><ipxact:broadcast>true</ipxact:broadcast>"
                      "<ipxact:isAddressable>true</ipxact:isAddressable>")
        << true << "true" << true;
    QTest::newRow("broadcast false is specified") << QByteArray("<ipxact:broadcast>false</ipxact:broadcast>") << false
                                                  << "false" << false;
    // Matching is case sensitive, so "True" reads as false. An unknown word in broadcast still
    // counts as specified and gives "false", not an empty string.
    QTest::newRow("words other than a boolean's are false")
        << QByteArray("<ipxact:directConnection>True</ipxact:directConnection><ipxact:broadcast>yes</ipxact:broadcast>"
                      "<ipxact:isAddressable>yes</ipxact:isAddressable>")
        << false << "false" << false;
    QTest::newRow("digits are booleans")
        << QByteArray("<ipxact:directConnection>1</ipxact:directConnection><ipxact:broadcast> 1 </ipxact:broadcast>"
                      "<ipxact:isAddressable>0</ipxact:isAddressable>")
        << true << "true" << false;
    // Spaces, tabs and newlines around the word are dropped, and a comment inside the element adds
    // nothing to its text.
    QTest::newRow("blanks around the words")
        << QByteArray("<ipxact:directConnection> true</ipxact:directConnection><ipxact:broadcast>\n\ttrue\n"
                      "</ipxact:broadcast><ipxact:isAddressable>true <!-- addressed --></ipxact:isAddressable>")
        << true << "true" << true;
    QTest::newRow("empty broadcast is specified false") << QByteArray("<ipxact:broadcast/>") << false << "false"
                                                        << false;
}

void tst_BusDefinitionReader::flags()
{
    QFETCH(QByteArray, body);
    QFETCH(bool, directConnection);
    QFETCH(QString, broadcast);
    QFETCH(bool, isAddressable);

    const QSharedPointer<BusDefinition> definition = readBody(body);
    QCOMPARE(definition->getDirectConnection(), directConnection);
    QCOMPARE(definition->getBroadcast().toString(), broadcast);
    QCOMPARE(definition->getIsAddressable(), isAddressable);
}

void tst_BusDefinitionReader::valuesAndReferences()
{
    const QSharedPointer<BusDefinition> definition = readBody(R"(
  <ipxact:extends vendor="v" library="l" name="base"/>
  <ipxact:maxMasters>1</ipxact:maxMasters>
  <ipxact:maxSlaves>N * 2</ipxact:maxSlaves>
  <ipxact:description>described</ipxact:description>)");

    QCOMPARE(definition->getVlnv().toString(), QString("v:l:n:1"));
    QCOMPARE(definition->getVlnv().getType(), VLNV::BUSDEFINITION);
    // The extends element has no version attribute, so the last part is empty and the text ends in
    // a colon.
    QCOMPARE(definition->getExtends().toString(), QString("v:l:base:"));
    QCOMPARE(definition->getExtends().getType(), VLNV::BUSDEFINITION);
    QCOMPARE(definition->getMaxMasters(), QString("1"));
    // The maximum is kept as the expression's text. Nothing evaluates N * 2 here.
    QCOMPARE(definition->getMaxSlaves(), QString("N * 2"));
    QCOMPARE(definition->getDescription(), QString("described"));
}

void tst_BusDefinitionReader::systemGroupNamesAreElementsOnly()
{
    // The comment and the processing instruction are sibling nodes of the names. A reader that
    // took child nodes of any kind would return extra entries besides a and b.
    const QSharedPointer<BusDefinition> definition = readBody(R"(
  <ipxact:systemGroupNames>
    <!-- the first group -->
    <ipxact:systemGroupName>a</ipxact:systemGroupName>
    <?tool hint?>
    <ipxact:systemGroupName>b</ipxact:systemGroupName>
  </ipxact:systemGroupNames>)");
    QCOMPARE(definition->getSystemGroupNames(), QStringList({"a", "b"}));
}

void tst_BusDefinitionReader::anyRootAndBadInput()
{
    BusDefinitionReader reader;
    // The root is a catalog, yet vendor and maxMasters are still picked up: the reader goes by the
    // child elements and does not insist on the root's name.
    const QSharedPointer<BusDefinition> otherRoot = reader.createBusDefinitionFrom(DocumentText::parse(
        "<ipxact:catalog><ipxact:vendor>v</ipxact:vendor><ipxact:maxMasters>4</ipxact:maxMasters></ipxact:catalog>"));
    QCOMPARE(otherRoot->getVlnv().getVendor(), QString("v"));
    QCOMPARE(otherRoot->getMaxMasters(), QString("4"));

    // Text that fails to parse must still give an object, not null, because callers such as flags
    // use the result without checking it. Its direct connection reads false, as for a missing
    // element, and not the true of a newly constructed definition.
    const QSharedPointer<BusDefinition> broken = reader.createBusDefinitionFrom(DocumentText::parse("<unclosed>"));
    QVERIFY(broken);
    QVERIFY(broken->getVlnv().isEmpty());
    QVERIFY(!broken->getDirectConnection());
}

QTEST_GUILESS_MAIN(tst_BusDefinitionReader)

#include "tst_BusDefinitionReader.moc"
