/*
 * Parses "ipxact:cpu" fragments into Cpu objects, writes them out again and compares the bytes.
 * The helpers form a chain: cpu() wraps content in an element with a fixed name, read() turns the
 * XML into a Cpu and write() turns that back into XML. Two more tests hold on to the list pointers
 * of a Cpu and check that setting references and assigning refill those same lists instead of
 * replacing them.
 */
#include "XmlFixture.h"

#include <docmodel/component/CPUReader.h>
#include <docmodel/component/CPUWriter.h>
#include <docmodel/component/Cpu.h>

#include <QtTest>

// Reading and writing back "ipxact:cpu", and the copies of its two lists.
class tst_CPUWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void setAddressSpaceRefsDropsPresence();
    void assignmentRefillsOwnLists();
};

namespace
{
QSharedPointer<Cpu> read(const QByteArray& xml)
{
    // Kept as a local so that the parsed tree is still alive while the reader walks it.
    QDomDocument document;
    return CPUReader().createCPUFrom(XmlFixture::parse(xml, document));
}

QByteArray write(QSharedPointer<Cpu> cpu)
{
    return XmlFixture::written([&](QXmlStreamWriter& writer) { CPUWriter().writeCPU(writer, cpu); });
}

QByteArray cpu(const QByteArray& content)
{
    return "<ipxact:cpu><ipxact:name>cpu0</ipxact:name>" + content + "</ipxact:cpu>";
}
}

void tst_CPUWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    const QByteArray reference = "<ipxact:addressSpaceRef addressSpaceRef=\"as\"/>";
    // Presence belongs to the reference alone. Were it taken for the CPU's own, the output would
    // gain an "ipxact:isPresent" ahead of the reference.
    QTest::newRow("reference presence stays inside its reference")
        << cpu("<ipxact:addressSpaceRef addressSpaceRef=\"as\"><ipxact:isPresent>1</ipxact:isPresent>"
               "</ipxact:addressSpaceRef>")
        << cpu("<ipxact:addressSpaceRef addressSpaceRef=\"as\"><ipxact:isPresent>1</ipxact:isPresent>"
               "</ipxact:addressSpaceRef>");
    // A missing attribute reads as an empty reference, and the writer puts the attribute out even
    // when it is empty.
    QTest::newRow("reference without attribute gets an empty one")
        << cpu("<ipxact:addressSpaceRef/>") << cpu("<ipxact:addressSpaceRef addressSpaceRef=\"\"/>");
    // An empty presence can't be told from an unset one after reading, so the reference comes back
    // in its short, childless form.
    QTest::newRow("empty reference presence is left out")
        << cpu("<ipxact:addressSpaceRef addressSpaceRef=\"as\"><ipxact:isPresent/></ipxact:addressSpaceRef>")
        << cpu(reference);
    // The input has the CPU presence between two references. The output follows the writer's fixed
    // order, presence first, while "as" stays ahead of "bs".
    QTest::newRow("cpu presence before the references, order kept")
        << cpu(reference + "<ipxact:isPresent>1</ipxact:isPresent>"
                           "<ipxact:addressSpaceRef addressSpaceRef=\"bs\"/>")
        << cpu("<ipxact:isPresent>1</ipxact:isPresent>" + reference +
               "<ipxact:addressSpaceRef addressSpaceRef=\"bs\"/>");
    QTest::newRow("display name, description and foreign extensions kept")
        << QByteArray("<ipxact:cpu><ipxact:name>cpu0</ipxact:name><ipxact:displayName>Core</ipxact:displayName>"
                      "<ipxact:description>main</ipxact:description>" + reference +
                      "<ipxact:vendorExtensions><x:tag>t</x:tag></ipxact:vendorExtensions></ipxact:cpu>")
        << QByteArray("<ipxact:cpu><ipxact:name>cpu0</ipxact:name><ipxact:displayName>Core</ipxact:displayName>"
                      "<ipxact:description>main</ipxact:description>" + reference +
                      "<ipxact:vendorExtensions><x:tag>t</x:tag></ipxact:vendorExtensions></ipxact:cpu>");
}

void tst_CPUWriter::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    // A byte comparison, so element order, blanks and the short form of empty elements all count.
    QCOMPARE(write(read(input)), expected);
}

void tst_CPUWriter::setAddressSpaceRefsDropsPresence()
{
    // The leading "::" is needed: the local variable cpu is already in scope in its own
    // initialiser and hides the helper function.
    QSharedPointer<Cpu> cpu = read(::cpu("<ipxact:addressSpaceRef addressSpaceRef=\"as\">"
                                         "<ipxact:isPresent>1</ipxact:isPresent></ipxact:addressSpaceRef>"));
    // Fetched before the change. Comparing shared pointers compares addresses, so the later check
    // fails if the setter installs a new list.
    const auto references = cpu->getAddressSpaceReferences();

    // Setting the very names the CPU already has still rebuilds the references, and the presence
    // "1" is lost on the way.
    cpu->setAddressSpaceRefs(cpu->getAddressSpaceRefs());

    QCOMPARE(cpu->getAddressSpaceReferences(), references);
    QCOMPARE(cpu->getAddressSpaceRefs(), QStringList{ QStringLiteral("as") });
    // QCOMPARE above leaves the test on failure, so first() is reached only with one reference in
    // the list.
    QVERIFY(references->first()->isPresent_.isEmpty());
}

void tst_CPUWriter::assignmentRefillsOwnLists()
{
    QSharedPointer<Cpu> source = read(::cpu("<ipxact:isPresent>1</ipxact:isPresent>"
        "<ipxact:addressSpaceRef addressSpaceRef=\"as\"><ipxact:isPresent>0</ipxact:isPresent>"
        "</ipxact:addressSpaceRef><ipxact:parameters><!-- c --><ipxact:parameter parameterId=\"p\">"
        "<ipxact:name>p</ipxact:name><ipxact:value>1</ipxact:value></ipxact:parameter></ipxact:parameters>"));
    // The XML comment inside "ipxact:parameters" must not be taken for a parameter.
    QCOMPARE(source->getParameters()->size(), 1);

    QSharedPointer<Cpu> target(new Cpu());
    // Both lists are fetched before the assignment, to show that holders of these pointers see the
    // new content afterwards.
    const auto references = target->getAddressSpaceReferences();
    const auto parameters = target->getParameters();
    *target = *source;

    QCOMPARE(target->getAddressSpaceReferences(), references);
    QCOMPARE(target->getParameters(), parameters);
    // The lists are refilled with copies. Shared elements would let a change to one CPU's
    // reference show up in the other.
    QVERIFY(references->first() != source->getAddressSpaceReferences()->first());
    // Covers what the pointer checks leave open, such as the name, both presences and the
    // parameter.
    QCOMPARE(write(target), write(source));
}

QTEST_GUILESS_MAIN(tst_CPUWriter)
#include "tst_CPUWriter.moc"
