/*
 * Declares the writer that puts a Channel out as one XML element. The private helpers expect
 * writeChannel to have opened that element, and they write to the stream in the order in which it
 * calls them.
 */
#pragma once

#include <docmodel/common/DocmodelExport.h>
#include <docmodel/common/CommonItemsWriter.h>

#include <QSharedPointer>
#include <QXmlStreamWriter>

class Channel;

// Writes one "ipxact:channel" element.
class DOCMODEL_EXPORT ChannelWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit ChannelWriter(QObject* parent = nullptr);
    ~ChannelWriter() override;

    void writeChannel(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const;
    void writeIsPresent(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const;
    void writeReferences(QXmlStreamWriter& writer, QSharedPointer<Channel> channel) const;
};
