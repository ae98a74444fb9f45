#pragma once

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QSharedPointer>

class RemapPort;
class RemapState;

// Writes one "ipxact:remapState" element.
class DOCMODEL_EXPORT RemapStateWriter : public CommonItemsWriter
{
    Q_OBJECT
public:
    explicit RemapStateWriter(QObject* parent = nullptr);
    ~RemapStateWriter() override;

    void writeRemapState(QXmlStreamWriter& writer, QSharedPointer<RemapState> remapState) const;

private:
    void writeNameGroup(QXmlStreamWriter& writer, QSharedPointer<RemapState> remapState) const;
    void writeRemapPorts(QXmlStreamWriter& writer, QSharedPointer<RemapState> remapState) const;
    void writeSingleRemapPort(QXmlStreamWriter& writer, QSharedPointer<RemapPort> remapPort) const;
};
