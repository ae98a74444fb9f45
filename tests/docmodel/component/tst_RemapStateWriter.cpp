/*
 * Feeds remap state XML through the reader and the writer and compares the resulting bytes, which
 * pins down element order, empty elements and what is dropped. The same helpers then serve to
 * compare an assigned object with its source. That last test also checks that assignment and copy
 * construction duplicate the remap ports instead of sharing them.
 */
#include "XmlFixture.h"

#include <docmodel/component/RemapState.h>
#include <docmodel/component/RemapStateReader.h>
#include <docmodel/component/RemapStateWriter.h>

#include <QtTest>

// Reading and writing back "ipxact:remapState", and the copies of its remap ports.
class tst_RemapStateWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void assignmentRefillsOwnList();
};

namespace
{
QSharedPointer<RemapState> read(const QByteArray& xml)
{
    // The document is a local variable so that it lives until the reader has finished with the
    // parsed element.
    QDomDocument document;
    return RemapStateReader().createRemapStateFrom(XmlFixture::parse(xml, document));
}

QByteArray write(QSharedPointer<RemapState> remapState)
{
    // The lambda captures by reference, which suits a call that finishes before this function
    // returns.
    return XmlFixture::written([&](QXmlStreamWriter& writer) { RemapStateWriter().writeRemapState(writer, remapState); });
}

// Both input and expected output go through this wrapper, so a row spells out just what follows
// the name.
QByteArray state(const QByteArray& content)
{
    return "<ipxact:remapState><ipxact:name>boot</ipxact:name>" + content + "</ipxact:remapState>";
}
}

void tst_RemapStateWriter::roundTrip_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("expected");

    // An empty wrapper in the input is not written back, so a state without remap ports has no
    // trace of one.
    QTest::newRow("no remap ports, no wrapper") << state("<ipxact:remapPorts/>") << state("");
    // Port reference and value are written even when empty, while the absent index is left out.
    // The value needs separate start and end tags, as the comparison is on text.
    QTest::newRow("missing attribute and value are written empty")
        << state("<ipxact:remapPorts><ipxact:remapPort/></ipxact:remapPorts>")
        << state("<ipxact:remapPorts><ipxact:remapPort portRef=\"\"><ipxact:value></ipxact:value>"
                 "</ipxact:remapPort></ipxact:remapPorts>");
    // Input order does not decide output order within a port: the value of a comes first here but
    // is written after its index. Port b is found inside a foreign group element, keeps its place
    // after a, and the group itself is not written.
    QTest::newRow("index before value, ports at any depth in order")
        << state("<ipxact:remapPorts><ipxact:remapPort portRef=\"a\"><ipxact:value>1</ipxact:value>"
                 "<ipxact:portIndex>3</ipxact:portIndex></ipxact:remapPort><x:group><ipxact:remapPort portRef=\"b\">"
                 "<ipxact:value>0</ipxact:value></ipxact:remapPort></x:group></ipxact:remapPorts>")
        << state("<ipxact:remapPorts><ipxact:remapPort portRef=\"a\"><ipxact:portIndex>3</ipxact:portIndex>"
                 "<ipxact:value>1</ipxact:value></ipxact:remapPort><ipxact:remapPort portRef=\"b\">"
                 "<ipxact:value>0</ipxact:value></ipxact:remapPort></ipxact:remapPorts>");
    QTest::newRow("other tools' extensions kept after the remap ports")
        << state("<ipxact:vendorExtensions><x:note>n</x:note></ipxact:vendorExtensions>")
        << state("<ipxact:vendorExtensions><x:note>n</x:note></ipxact:vendorExtensions>");
}

void tst_RemapStateWriter::roundTrip()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, expected);

    QCOMPARE(write(read(input)), expected);
}

void tst_RemapStateWriter::assignmentRefillsOwnList()
{
    QSharedPointer<RemapState> source = read(state("<ipxact:remapPorts><ipxact:remapPort portRef=\"a\">"
        "<ipxact:portIndex>3</ipxact:portIndex><ipxact:value>1</ipxact:value></ipxact:remapPort>"
        "</ipxact:remapPorts><ipxact:vendorExtensions><x:note>n</x:note></ipxact:vendorExtensions>"));
    // A null entry makes the source list two long. The copy below has one port, so nulls are
    // skipped when copying, and the equal output shows that the writer passes over them too.
    source->getRemapPorts()->append(QSharedPointer<RemapPort>());

    QSharedPointer<RemapState> target(new RemapState());
    // The list is fetched before the assignment because code holding this pointer must see the new
    // contents. Assignment has to refill the list, not replace it.
    const auto ports = target->getRemapPorts();
    *target = *source;

    QCOMPARE(target->getRemapPorts(), ports);
    QCOMPARE(ports->size(), 1);
    // The pointers must differ: sharing the port would let a change in one state show up in the
    // other.
    QVERIFY(ports->first() != source->getRemapPorts()->first());
    // Comparing the written text covers name, index, value and vendor extensions in one step.
    QCOMPARE(write(target), write(source));

    // Copy construction is tested apart from assignment. Setting the value to 0 in the copy must
    // leave 1 in the source.
    QSharedPointer<RemapState> copy(new RemapState(*source));
    copy->getRemapPorts()->first()->setValue(QStringLiteral("0"));
    QCOMPARE(source->getRemapPorts()->first()->getValue(), QStringLiteral("1"));
}

QTEST_GUILESS_MAIN(tst_RemapStateWriter)
#include "tst_RemapStateWriter.moc"
