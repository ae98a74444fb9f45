/*
 * Reads channels from XML, writes them back and compares the text. Test input is wrapped in
 * "ipxact:channels" by channels(), read() picks the channel out of it, write() serialises the
 * channel alone, and channelOf() cuts the matching part out of the input for comparison. When the
 * schema is at hand, the output is wrapped again and validated too. Further tests cover odd input,
 * the copy operations of Channel and the channel of a sample component.
 */
#include <docmodel/common/XmlParser.h>
#include <docmodel/component/Channel.h>
#include <docmodel/component/ChannelReader.h>
#include <docmodel/component/ChannelWriter.h>

#include "SchemaCheck.h"

#include <QDomDocument>
#include <QRegularExpression>
#include <QtTest>

namespace
{
// Declared on the wrapping element only, so the channel text that gets compared carries no
// namespace declarations.
const QString NAMESPACES = QStringLiteral(
    "xmlns:ipxact=\"http://www.accellera.org/XMLSchema/IPXACT/1685-2014\" xmlns:x=\"urn:x\"");

// Removes blanks that lie between two tags, so that indented literals match the writer's
// unindented output. Text with other characters is kept: "<n> a </n>" stays as it is, but "<n>
// </n>" becomes "<n></n>".
QString compact(const QString& xml)
{
    return QString(xml).replace(QRegularExpression(QStringLiteral(">\\s+<")), QStringLiteral("><")).trimmed();
}

QSharedPointer<Channel> read(const QString& xml)
{
    QDomDocument document;
    XmlParser::parse(xml.toUtf8(), document);
    ChannelReader reader;
    // Takes the first channel directly below the root. The lookup goes by the full tag name, so
    // the prefix in the input has to be "ipxact".
    return reader.createChannelFrom(document.documentElement().firstChildElement(QStringLiteral("ipxact:channel")));
}

// Writes the bare element without an XML declaration, which is why the result must be wrapped
// before the schema can judge it.
QString write(QSharedPointer<Channel> channel)
{
    QString output;
    QXmlStreamWriter writer(&output);
    ChannelWriter channelWriter;
    channelWriter.writeChannel(writer, channel);
    return output;
}

// One channel inside "ipxact:channels", the smallest element of a channel that the schema knows.
QString channels(const QString& channel)
{
    // Both places are filled by one arg() call, so a "%1" inside the channel text would not be
    // replaced in turn.
    return compact(QStringLiteral("<ipxact:channels %1>%2</ipxact:channels>").arg(NAMESPACES, channel));
}

// Returns the text from the first channel up to the closing tag of the wrapper. The ">" in the
// search text keeps it from matching "<ipxact:channels", and it also means that the channel's
// opening tag must carry no attributes.
QString channelOf(const QString& xml)
{
    const int start = xml.indexOf(QStringLiteral("<ipxact:channel>"));
    const int end = xml.lastIndexOf(QStringLiteral("</ipxact:channels>"));
    return xml.mid(start, end - start);
}
}

class tst_ChannelWriter : public QObject
{
    Q_OBJECT

private slots:
    void roundTrip_data();
    void roundTrip();
    void readsReferencesUnchanged();
    void copiesCarryEverything();
    void sampleChannel();
};

void tst_ChannelWriter::roundTrip_data()
{
    QTest::addColumn<QString>("xml");

    QTest::newRow("plain") << channels(R"(
<ipxact:channel>
  <ipxact:name>link</ipxact:name>
  <ipxact:busInterfaceRef><ipxact:localName>a</ipxact:localName></ipxact:busInterfaceRef>
  <ipxact:busInterfaceRef><ipxact:localName>b</ipxact:localName></ipxact:busInterfaceRef>
</ipxact:channel>)");
    // Only the first reference has a presence, so one that slipped to the second reference or to
    // the channel would show.
    QTest::newRow("names, presence and presence of references") << channels(R"(
<ipxact:channel>
  <ipxact:name>link</ipxact:name>
  <ipxact:displayName>Link</ipxact:displayName>
  <ipxact:description>Joins a and b</ipxact:description>
  <ipxact:isPresent>1</ipxact:isPresent>
  <ipxact:busInterfaceRef><ipxact:localName>a</ipxact:localName><ipxact:isPresent>0</ipxact:isPresent></ipxact:busInterfaceRef>
  <ipxact:busInterfaceRef><ipxact:localName>b</ipxact:localName></ipxact:busInterfaceRef>
</ipxact:channel>)");
}

void tst_ChannelWriter::roundTrip()
{
    QFETCH(QString, xml);
    const QString written = write(read(xml));
    // The rows already list their elements in the writer's order, so input and output must be the
    // same text.
    QCOMPARE(written, channelOf(xml));

    // Where the schema isn't available, the test rests on the text comparison alone and still
    // passes.
    if (SchemaCheck::isAvailable()) {
        QString report;
        QVERIFY2(SchemaCheck::validate(channels(written).toUtf8(), &report), qPrintable(report));
    }
}

// Reading neither trims nor drops references, so their number and order survive even when a name
// is blank or missing.
void tst_ChannelWriter::readsReferencesUnchanged()
{
    QSharedPointer<Channel> channel = read(channels(
        "<ipxact:channel><ipxact:name>c</ipxact:name><ipxact:isPresent></ipxact:isPresent>"
        "<ipxact:busInterfaceRef><ipxact:localName> a </ipxact:localName></ipxact:busInterfaceRef>"
        "<ipxact:busInterfaceRef/></ipxact:channel>"));
    // The blanks around "a" are part of the name, and a reference without "ipxact:localName"
    // becomes an empty string.
    QCOMPARE(channel->getInterfaces(), QStringList({ " a ", "" }));
    QVERIFY(channel->getIsPresent().isEmpty());
    // The empty channel presence is left out, while the bare reference gains an empty
    // "ipxact:localName". compact() leaves " a " alone, since that text isn't made of blanks only.
    QCOMPARE(write(channel), compact("<ipxact:channel><ipxact:name>c</ipxact:name>"
                                     "<ipxact:busInterfaceRef><ipxact:localName> a </ipxact:localName></ipxact:busInterfaceRef>"
                                     "<ipxact:busInterfaceRef><ipxact:localName></ipxact:localName></ipxact:busInterfaceRef>"
                                     "</ipxact:channel>"));

    // For a default channel the name element is still written, empty; the optional elements are
    // not.
    QCOMPARE(write(QSharedPointer<Channel>::create()),
             QStringLiteral("<ipxact:channel><ipxact:name></ipxact:name></ipxact:channel>"));
}

void tst_ChannelWriter::copiesCarryEverything()
{
    Channel source;
    source.setName(QStringLiteral("c"));
    source.setIsPresent(QStringLiteral("1"));
    source.setInterfaces({ "a", "b" });

    Channel copy(source);
    Channel assigned;
    // Kept apart from the declaration on purpose: "Channel assigned = source" would call the copy
    // constructor again and leave operator= untested.
    assigned = source;
    // Both copies go through the same checks, by pointer so that the loop makes no further copies.
    for (const Channel* target : { &copy, &assigned }) {
        QCOMPARE(target->name(), QStringLiteral("c"));
        QCOMPARE(target->getIsPresent(), QStringLiteral("1"));
        QCOMPARE(target->getInterfaces(), QStringList({ "a", "b" }));
    }
}

void tst_ChannelWriter::sampleChannel()
{
    const QString path = SchemaCheck::findSample(QStringLiteral("SampleComponent.xml"));
    if (path.isEmpty()) {
        // QSKIP leaves the function, so everything below can count on a path that was found.
        QSKIP("The standard's sample component is not available");
    }

    QDomDocument sample;
    QVERIFY(XmlParser::parseFile(path, sample));
    // Only the first channel of the component is looked at.
    const QDomElement channelElement = sample.documentElement()
        .firstChildElement(QStringLiteral("ipxact:channels")).firstChildElement(QStringLiteral("ipxact:channel"));
    ChannelReader reader;
    QSharedPointer<Channel> channel = reader.createChannelFrom(channelElement);
    // Checked before writing, so a reading fault shows up here and not as a difference in the
    // output text.
    QCOMPARE(channel->name(), QStringLiteral("theChannel"));
    QCOMPARE(channel->getInterfaces(), QStringList({ "MirroredMaster", "MirroredSlave" }));

    const QString written = write(channel);
    // The expected text is spelled out, not cut from the sample, so the comparison doesn't depend
    // on how the sample is indented.
    QCOMPARE(written, compact(QStringLiteral(R"(
<ipxact:channel>
  <ipxact:name>theChannel</ipxact:name>
  <ipxact:busInterfaceRef><ipxact:localName>MirroredMaster</ipxact:localName></ipxact:busInterfaceRef>
  <ipxact:busInterfaceRef><ipxact:localName>MirroredSlave</ipxact:localName></ipxact:busInterfaceRef>
</ipxact:channel>)")));
    if (SchemaCheck::isAvailable()) {
        QString report;
        // The report holds the validator's findings and becomes the failure message.
        QVERIFY2(SchemaCheck::validate(channels(written).toUtf8(), &report), qPrintable(report));
    }
}

QTEST_GUILESS_MAIN(tst_ChannelWriter)

#include "tst_ChannelWriter.moc"
