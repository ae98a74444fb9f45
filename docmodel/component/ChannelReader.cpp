/*
 * Builds a Channel from one DOM node. Unknown children are set aside first, then presence, name
 * group and bus interface references are read into the same object. For each reference both its
 * name and its remaining content are stored, at the same index, so that ChannelWriter can put them
 * together again.
 */
#include "ChannelReader.h"

#include "Channel.h"

#include <docmodel/common/ChildText.h>
#include <docmodel/common/ItemElements.h>
#include <docmodel/common/NameGroupReader.h>
#include <docmodel/common/RetentionScope.h>

#include <QDomElement>

ChannelReader::ChannelReader(QObject* parent) : CommonItemsReader(parent)
{
}

ChannelReader::~ChannelReader() = default;

QSharedPointer<Channel> ChannelReader::createChannelFrom(const QDomNode& channelNode) const
{
    QSharedPointer<Channel> channel(new Channel());
    // Lives until the function returns and so covers all the parsing below.
    const RetentionScope retention(channelNode.toElement(), channel->getRetainedElements());
    // Kept first: the references are collected at any depth, but not from inside what is kept.
    channel->getRetainedElements().retainUnknownChildren(channelNode,
        { QStringLiteral("ipxact:name"), QStringLiteral("ipxact:displayName"), QStringLiteral("ipxact:description"),
          QStringLiteral("ipxact:isPresent"), QStringLiteral("ipxact:busInterfaceRef") });
    parseIsPresent(channelNode, channel);
    parseNameGroup(channelNode, channel);
    parseReferences(channelNode, channel);
    return channel;
}

void ChannelReader::parseIsPresent(const QDomNode& channelNode, QSharedPointer<Channel> channel) const
{
    const QString isPresent = childText(channelNode, QStringLiteral("ipxact:isPresent"));
    // Absent or empty text leaves the presence of the new channel unset.
    if (!isPresent.isEmpty()) {
        channel->setIsPresent(isPresent);
    }
}

void ChannelReader::parseNameGroup(const QDomNode& channelNode, QSharedPointer<Channel> channel) const
{
    NameGroupReader nameReader;
    nameReader.parseNameGroup(channelNode, channel);
}

void ChannelReader::parseReferences(const QDomNode& channelNode, QSharedPointer<Channel> channel) const
{
    QStringList references;
    QVector<RetainedElements> retained;
    for (const QDomElement& referenceNode : ItemElements::find(channelNode, QStringLiteral("ipxact:busInterfaceRef"))) {
        // Appended even when the text is empty, so a reference without a name keeps its place and
        // shows up as not found in validation.
        references.append(childText(referenceNode, QStringLiteral("ipxact:localName")));

        RetainedElements referenceContent;
        referenceContent.retainUnknownChildren(referenceNode, { QStringLiteral("ipxact:localName") });
        // Appended for every reference, even if nothing was kept. With references a, b and c where
        // only c has extra content, index 2 must still belong to c.
        retained.append(referenceContent);
    }
    // Replaces both lists together, which keeps them the same length after reading.
    channel->setInterfaces(references);
    channel->getReferenceRetainedElements() = retained;
}
