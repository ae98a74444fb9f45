/*
 * Declares the reader that makes a Channel from one DOM node. The public method creates the object
 * and the private helpers fill it; they share no state apart from that object.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/CommonItemsReader.h>

#include <QDomNode>
#include <QSharedPointer>

class Channel;

// Reads one "ipxact:channel" element.
class DOCMODEL_EXPORT ChannelReader : public CommonItemsReader
{
    Q_OBJECT

public:
    explicit ChannelReader(QObject* parent = nullptr);
    ~ChannelReader() override;

    // Never null.
    QSharedPointer<Channel> createChannelFrom(const QDomNode& channelNode) const;

private:
    void parseIsPresent(const QDomNode& channelNode, QSharedPointer<Channel> channel) const;
    void parseNameGroup(const QDomNode& channelNode, QSharedPointer<Channel> channel) const;
    void parseReferences(const QDomNode& channelNode, QSharedPointer<Channel> channel) const;
};
