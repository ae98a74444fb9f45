/*
 * Writes a Channel as one XML element, weaving the kept content between the known children. Each
 * call to retained.write passes the name of the known element that has just had its turn, so
 * unknown children return near where they stood. The order of these calls therefore fixes the
 * order of the output.
 */
#include "ChannelWriter.h"

#include "Channel.h"

#include <docmodel/common/NameGroupWriter.h>

ChannelWriter::ChannelWriter(QObject* parent) : CommonItemsWriter(parent)
{
}

ChannelWriter::~ChannelWriter() = default;

void ChannelWriter::writeChannel(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const
{
    const RetainedElements& retained = channel->getRetainedElements();

    writer.writeStartElement(QStringLiteral("ipxact:channel"));
    retained.attachTo(writer);
    // Nothing has been written inside the element yet, hence the empty name.
    retained.write(writer, QString());
    writeNameGroup(writer, channel);
    writeIsPresent(writer, channel);
    // Called whether or not a presence was written, so content kept under that name is not lost
    // when the expression is empty.
    retained.write(writer, QStringLiteral("ipxact:isPresent"));
    writeReferences(writer, channel);
    retained.write(writer, QStringLiteral("ipxact:busInterfaceRef"));
    writer.writeEndElement();
}

void ChannelWriter::writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const
{
    const RetainedElements& retained = channel->getRetainedElements();
    NameGroupWriter nameWriter;
    nameWriter.writeNameGroup(writer, channel);
    // The name group is written in one call, so content kept under these three names follows the
    // whole group and cannot go between its parts.
    retained.write(writer, QStringLiteral("ipxact:name"));
    retained.write(writer, QStringLiteral("ipxact:displayName"));
    retained.write(writer, QStringLiteral("ipxact:description"));
}

void ChannelWriter::writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const
{
    if (!channel->getIsPresent().isEmpty()) {
        writer.writeTextElement(QStringLiteral("ipxact:isPresent"), channel->getIsPresent());
    }
}

void ChannelWriter::writeReferences(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const
{
    const QStringList references = channel->getInterfaces();
    const QVector<RetainedElements>& retained = channel->getReferenceRetainedElements();
    for (int i = 0; i < references.size(); ++i) {
        writer.writeStartElement(QStringLiteral("ipxact:busInterfaceRef"));
        // Names may have been added since reading. With three names and two kept entries, the
        // third reference is written with its name alone.
        if (i < retained.size()) {
            retained.at(i).write(writer, QString());
        }
        writer.writeTextElement(QStringLiteral("ipxact:localName"), references.at(i));
        // The second half of the kept content, filed under the name element that has just been
        // written.
        if (i < retained.size()) {
            retained.at(i).write(writer, QStringLiteral("ipxact:localName"));
        }
        writer.writeEndElement();
    }
}
