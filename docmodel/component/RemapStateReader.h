#pragma once

#include <docmodel/common/CommonItemsReader.h>
#include <docmodel/common/DocmodelExport.h>

#include <QDomNode>
#include <QSharedPointer>

class RemapPort;
class RemapState;

// Reads one "ipxact:remapState" element.
class DOCMODEL_EXPORT RemapStateReader : public CommonItemsReader
{
    Q_OBJECT
public:
    explicit RemapStateReader(QObject* parent = nullptr);
    ~RemapStateReader() override;

    // Never null.
    QSharedPointer<RemapState> createRemapStateFrom(const QDomNode& remapStateNode) const;

private:
    void parseNameGroup(const QDomNode& remapStateNode, QSharedPointer<RemapState> remapState) const;
    void parseRemapPorts(const QDomNode& remapStateNode, QSharedPointer<RemapState> remapState) const;
    void parseRemapPortIndex(const QDomNode& remapPortNode, QSharedPointer<RemapPort> remapPort) const;
    void parseRemapPortValue(const QDomNode& remapPortNode, QSharedPointer<RemapPort> remapPort) const;
};
