/*
 * Declares a writer with a single public entry point that emits one whole address space; the
 * private helpers each emit one part of it and rely on the entry point having opened the enclosing
 * element.
 */
#pragma once

#include "AddressSpace.h"

#include <docmodel/common/CommonItemsWriter.h>
#include <docmodel/common/DocmodelExport.h>

#include <QMap>
#include <QSharedPointer>
#include <QXmlStreamWriter>

// Writes an ipxact:addressSpace element.
class DOCMODEL_EXPORT AddressSpaceWriter : public CommonItemsWriter
{
    Q_OBJECT

public:
    explicit AddressSpaceWriter(QObject* parent = nullptr);
    ~AddressSpaceWriter() override;

    void writeAddressSpace(QXmlStreamWriter& writer, QSharedPointer<AddressSpace> space) const;

private:
    // The helpers are const and receive the stream by reference, so they must be called in
    // document order: what is written cannot be moved afterwards.
    void writeBlockSize(QXmlStreamWriter& writer, QSharedPointer<AddressSpace> space) const;
    void writeSegments(QXmlStreamWriter& writer, QSharedPointer<AddressSpace> space) const;
    void writeSingleSegment(QXmlStreamWriter& writer, QSharedPointer<Segment> segment) const;
    void writeAttributeMap(QXmlStreamWriter& writer, const QMap<QString, QString>& attributes) const;
    void writeAddressUnitBits(QXmlStreamWriter& writer, QSharedPointer<AddressSpace> space) const;
    void writeExecutableImages(QXmlStreamWriter& writer, QSharedPointer<AddressSpace> space) const;
    void writeLocalMemoryMap(QXmlStreamWriter& writer, QSharedPointer<AddressSpace> space) const;
};
